#include "content/scene2_letters.hpp"

namespace titik::content {
namespace {

// Every word is spelled with Abakada letters only, so its letter tiles are letters the child
// meets in this presentation.
constexpr AbakadaLetter kLetters[] = {
    {"A", "a", "aso", "dog", "\U0001F415"},
    {"B", "b", "bola", "ball", "\u26BD"},
    {"K", "k", "kalabaw", "water buffalo", "\U0001F403"},
    {"D", "d", "dahon", "leaf", "\U0001F343"},
    {"E", "e", "eroplano", "airplane", "\u2708\uFE0F"},
    {"G", "g", "gatas", "milk", "\U0001F95B"},
    {"H", "h", "halaman", "plant", "\U0001FAB4"},
    {"I", "i", "isda", "fish", "\U0001F41F"},
    {"L", "l", "langgam", "ant", "\U0001F41C"},
    {"M", "m", "mangga", "mango", "\U0001F96D"},
    {"N", "n", "niyog", "coconut", "\U0001F965"},
    {"Ng", "ng", "ngipin", "tooth", "\U0001F9B7"},
    {"O", "o", "orasan", "clock", "\u23F0"},
    {"P", "p", "pusa", "cat", "\U0001F408"},
    {"R", "r", "relo", "watch", "\u231A"},
    {"S", "s", "saging", "banana", "\U0001F34C"},
    {"T", "t", "tasa", "cup", "\u2615"},
    {"U", "u", "ubas", "grapes", "\U0001F347"},
    {"W", "w", "watawat", "flag", "\U0001F1F5\U0001F1ED"},
    {"Y", "y", "yelo", "ice", "\U0001F9CA"},
};
static_assert(std::size(kLetters) == kAbakadaLetterCount);

}  // namespace

std::span<const AbakadaLetter, kAbakadaLetterCount> abakadaLetters() { return kLetters; }

}  // namespace titik::content
