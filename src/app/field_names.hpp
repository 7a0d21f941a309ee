#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/languages.hpp"

namespace titik {

enum class Level { Easy, Normal, Intermediate };
inline constexpr int kLevelCount = 3;

constexpr char levelCode(Level level) {
    return level == Level::Easy ? 'e' : level == Level::Normal ? 'n' : 'i';
}

// `p` + language + level + `score`: `ptescore` ... `pwiscore`.
std::string scoreCounterName(Language language, Level level);
// `p` + language + `i` + question: `pti1` ... `pwi10`.
std::string answerKeyName(Language language, int question);

// Index into the root's arrays, in the quiz's language order and within it by level or question.
std::optional<int> scoreCounterIndex(std::string_view name);
std::optional<int> answerKeyIndex(std::string_view name);

}  // namespace titik
