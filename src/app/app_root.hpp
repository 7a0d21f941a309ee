#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/stage.hpp"

namespace titik {

// Collects the entry scripts of every feature, so the root can register them in one step in
// ascending global order.
class EntryScriptRegistry {
public:
    void add(int global, EntryScript script);
    void add(const FrameAddress& address, EntryScript script);
    // Throws std::logic_error when two features gave one frame a script.
    std::vector<std::pair<int, EntryScript>> inAscendingOrder() &&;

private:
    std::vector<std::pair<int, EntryScript>> scripts_;
};

// The whole system: the display it plays on, the practice quiz's counters and answer keys and the
// tracing board's drawing layer. The controls live in the stage, which gives the one shown under
// a name to whoever asks while a frame shows it.
class AppRoot {
public:
    static constexpr int kScoreCounterCount = 24;
    static constexpr int kAnswerKeyCount = 80;
    static constexpr double kFieldOfView = 81.890583;
    static constexpr Point kProjectionCentre{240, 400};

    AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    Stage& stage() { return stage_; }
    const Stage& stage() const { return stage_; }

    // Fields by the names the system writes them in (`ptescore`, `pti1`); nullopt for other names.
    std::optional<std::int32_t*> scoreCounter(std::string_view name);
    std::optional<std::optional<std::string>*> answerKey(std::string_view name);

    std::array<std::int32_t, kScoreCounterCount> scoreCounters{};
    std::array<std::optional<std::string>, kAnswerKeyCount> answerKeys{};
    // The tracing board's drawing layer in use: the one the display made last; none before.
    const DrawingLayer* drawingLine() const { return stage_.drawingLayer(); }

private:
    Stage stage_;
};

// Start-up after construction: the root arrives on the display, then showing begins at frame 1.
void startApplication(AppRoot& root);

}  // namespace titik
