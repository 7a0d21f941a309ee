#include <gtest/gtest.h>

#include <functional>

#include "desktop/frame_clock.hpp"
#include "desktop/shown_state.hpp"

namespace titik::desktop {
namespace {

using Clock = FrameClock::Clock;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;

// The n-th of 24 deadlines a second, computed exactly.
Clock::time_point tickTime(Clock::time_point origin, long long n) {
    return origin +
           std::chrono::duration_cast<Clock::duration>(nanoseconds(n * 1'000'000'000LL / 24));
}

TEST(FrameClock, keeps_to_whole_seconds_however_long_it_runs) {
    const Clock::time_point origin{seconds(1000)};
    FrameClock clock(24);
    clock.start(origin);
    for (long long n = 1; n <= 24 * 600; ++n) {
        ASSERT_EQ(clock.due(tickTime(origin, n)), 1) << n;
    }
    EXPECT_EQ(clock.nextDeadline(), origin + seconds(600) + nanoseconds(1'000'000'000LL / 24));
}

TEST(FrameClock, catches_up_a_few_ticks_and_lets_a_long_pause_go) {
    const Clock::time_point origin{seconds(5)};
    struct Case {
        const char* what;
        Clock::time_point wake;
        int due;
        Clock::time_point next;
    };
    const Case cases[] = {
        {"early", origin + milliseconds(10), 0, tickTime(origin, 1)},
        {"on time", tickTime(origin, 1), 1, tickTime(origin, 2)},
        {"two and a half late", origin + milliseconds(104), 2, tickTime(origin, 3)},
        {"a second late", origin + seconds(1), 3,
         origin + seconds(1) + nanoseconds(1'000'000'000LL / 24)},
    };
    for (const Case& c : cases) {
        FrameClock clock(24);
        clock.start(origin);
        EXPECT_EQ(clock.due(c.wake), c.due) << c.what;
        EXPECT_EQ(clock.nextDeadline(), c.next) << c.what;
    }
}

TEST(FrameClock, waits_whole_milliseconds_never_ending_early) {
    const Clock::time_point origin{seconds(5)};
    FrameClock clock(24);
    clock.start(origin);
    EXPECT_EQ(clock.millisecondsUntilNext(origin), 42);  // 41.67 ms, rounded up
    EXPECT_EQ(clock.millisecondsUntilNext(tickTime(origin, 1) - nanoseconds(100)), 1);
    EXPECT_EQ(clock.millisecondsUntilNext(tickTime(origin, 1)), 0);
    EXPECT_EQ(clock.millisecondsUntilNext(origin + seconds(1)), 0);
}

TEST(FrameClock, gives_no_ticks_when_stopped) {
    FrameClock clock(24);
    EXPECT_EQ(clock.due(Clock::time_point{seconds(100)}), 0);
    clock.start(Clock::time_point{seconds(1)});
    clock.stop();
    EXPECT_EQ(clock.due(Clock::time_point{seconds(100)}), 0);
}

// --- Drawing again only when what shows changed

ControlPlacement placed(std::string name, ControlKind kind, Rect rect) {
    ControlPlacement p;
    p.name = std::move(name);
    p.kind = kind;
    p.lastGlobal = 2;
    p.rect = rect;
    p.look = "menu";
    return p;
}

constexpr Rect kButton{40, 100, 200, 80};
constexpr Rect kField{40, 300, 200, 60};

TEST(ShownState, changes_with_what_a_render_shows_and_only_then) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> change;
        render::Hover hover;
        bool shows;
    };
    const Case cases[] = {
        {"nothing", [](Stage&) {}, render::Hover::AtPointer, false},
        {"the pointer moves over nothing",
         [](Stage& s) {
             s.pointerMove({400, 700});
         },
         render::Hover::AtPointer, false},
        {"the pointer moves onto a button", [](Stage& s) { s.pointerMove(kButton.centre()); },
         render::Hover::AtPointer, true},
        {"the pointer leaves the window", [](Stage&) {}, render::Hover::None, true},
        {"a press", [](Stage& s) { s.pointerPress(kButton.centre()); }, render::Hover::AtPointer,
         true},
        {"typing into the focused field",
         [](Stage& s) {
             s.pointerPress(kField.centre());
             s.pointerRelease(kField.centre());
             s.typeText("a");
         },
         render::Hover::AtPointer, true},
        {"a tick while playing", [](Stage& s) { s.tick(); }, render::Hover::AtPointer, true},
        {"a drawing layer is made", [](Stage& s) { s.addDrawingLayer(); }, render::Hover::AtPointer,
         true},
    };
    for (const Case& c : cases) {
        Stage stage({placed("button", ControlKind::Button, kButton),
                     placed("field", ControlKind::TextField, kField)});
        stage.begin();
        const ShownState before = shownState(stage, render::Hover::AtPointer);
        c.change(stage);
        EXPECT_EQ(shownState(stage, c.hover) != before, c.shows) << c.what;
    }
}

TEST(ShownState, follows_the_drawing_layer_segment_by_segment) {
    Stage stage({});
    stage.begin();
    DrawingLayer& layer = stage.addDrawingLayer();
    layer.setLineStyle({4, 0x000000});
    ShownState last = shownState(stage, render::Hover::AtPointer);
    layer.moveTo({10, 10});
    EXPECT_EQ(shownState(stage, render::Hover::AtPointer), last);  // no segment yet
    layer.lineTo({20, 20});
    EXPECT_NE(shownState(stage, render::Hover::AtPointer), last);
    last = shownState(stage, render::Hover::AtPointer);
    layer.clear();
    EXPECT_NE(shownState(stage, render::Hover::AtPointer), last);
}

}  // namespace
}  // namespace titik::desktop
