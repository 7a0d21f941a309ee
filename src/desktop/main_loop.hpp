#pragma once

// The desktop program: a window on the engine. Returns the process's exit status.

namespace titik::desktop {

enum class Run {
    UntilExit,        // until the application exits or the window is closed
    UntilFirstFrame,  // until the first frame is presented, for timing start-up
};

int runDesktop(Run run);

}  // namespace titik::desktop
