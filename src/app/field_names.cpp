#include "app/field_names.hpp"

namespace titik {

std::string scoreCounterName(Language language, Level level) {
    return std::string{'p', languageCode(language), levelCode(level)} + "score";
}

std::string answerKeyName(Language language, int question) {
    return std::string{'p', languageCode(language), 'i'} + std::to_string(question);
}

std::optional<int> scoreCounterIndex(std::string_view name) {
    for (int i = 0; i < kLanguageCount; ++i) {
        for (int v = 0; v < kLevelCount; ++v) {
            if (scoreCounterName(kQuizOrder[i], static_cast<Level>(v)) == name) {
                return i * kLevelCount + v;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> answerKeyIndex(std::string_view name) {
    for (int i = 0; i < kLanguageCount; ++i) {
        for (int q = 1; q <= 10; ++q) {
            if (answerKeyName(kQuizOrder[i], q) == name) return i * 10 + (q - 1);
        }
    }
    return std::nullopt;
}

}  // namespace titik
