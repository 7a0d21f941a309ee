#include <gtest/gtest.h>

#include "stage/timeline.hpp"

namespace titik {
namespace {

TEST(Timeline, resolves_addresses_with_and_without_a_scene) {
    struct Case {
        FrameAddress address;
        int current;
        int expected;
    };
    const Case cases[] = {
        {{1, "Scene 1"}, 600, 1},      {{1, "Scene 2"}, 1, 2},       {{591, "Scene 2"}, 1, 592},
        {{12, "Scene 3"}, 1, 604},     {{1, "Scene 10"}, 1, 607},    {{516, "Scene 8"}, 1, 1152},
        {{1, "Scene 7"}, 1, 4461},     {{530, "Scene 7"}, 1, 4990},  {{4}, 640, 640},
        {{4}, 596, 596},               {{1}, 4435, 4435},            {{26}, 4440, 4460},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Timeline::resolve(c.address, c.current), c.expected)
            << (c.address.scene ? c.address.scene->text() : "current scene") << " frame "
            << c.address.frame;
    }
}

TEST(Timeline, rejects_unknown_scenes_and_frames_outside_their_scene_by_name) {
    struct Case {
        FrameAddress address;
        const char* message;
    };
    const Case cases[] = {
        {{1, "Scene 11"}, "no scene named \"Scene 11\""},
        {{1, "scene 1"}, "no scene named \"scene 1\""},
        {{15, "Scene 3"}, "frame 15 is outside Scene 3 (frames 1 to 14)"},
        {{0, "Scene 8"}, "frame 0 is outside Scene 8 (frames 1 to 516)"},
        {{-3}, "frame -3 is outside Scene 1 (frames 1 to 1)"},
    };
    for (const Case& c : cases) {
        try {
            Timeline::resolve(c.address, 1);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const NavigationError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Timeline, describes_global_frames_in_local_numbers) {
    EXPECT_EQ(Timeline::describe(1), "Scene 1 frame 1");
    EXPECT_EQ(Timeline::describe(90), "Scene 2 frame 89");
    EXPECT_EQ(Timeline::describe(637), "Scene 8 frame 1");
    EXPECT_EQ(Timeline::describe(4990), "Scene 7 frame 530");
    EXPECT_THROW(Timeline::describe(4991), NavigationError);
    EXPECT_THROW(Timeline::describe(0), NavigationError);
}

}  // namespace
}  // namespace titik
