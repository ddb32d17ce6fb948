// The stand-in host's program left by its user while its pictures are still drawn in the
// background, on a core that a build or a DAW keeps busy: Project > Quit and the window's close
// end the process within two seconds, however little of the core a thread of a lower priority
// would get; and with every window of the Windows menu open, Quit ends it without hanging.

#include "tests/support/ProcessEnd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The end of the host child left as how says, busyThreads sharing its core from its end on, with
// every window open first or not. The leak check a sanitizer runs as the process ends is left out
// of the time: the time is what the end waits for.
std::optional<TChildEnd> runHostEnd(const char* how, int busyThreads, bool everyWindow)
{
    const std::string sanitizer = "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS").toStdString() + ":detect_leaks=0";
    return runChildTimingItsEnd(
        [&](const std::string& endFile) {
            std::vector<std::string> arguments{KR_HOST_END_CHILD, how, endFile, std::to_string(busyThreads)};
            if (everyWindow)
                arguments.emplace_back("every-window");
            return arguments;
        },
        {sanitizer});
}

} // namespace

// Each host starts on one core of its own and an empty picture cache, so that the fill is still
// running when the user leaves; six busy threads share that core from the end's start.
TEST(HostEnd, QuitAndTheWindowsCloseEndTheHostPromptlyOnABusyCoreWhileThePicturesAreDrawn)
{
    constexpr int kBusyThreads = 6;
    constexpr double kLongestEndMs = 2000;
    for (const char* how : {"quit", "close"}) {
        SCOPED_TRACE(how);
        const std::optional<TChildEnd> ended = runHostEnd(how, kBusyThreads, false);
        if (!ended)
            continue;
        EXPECT_GT(ended->inFlight, 0) << "the end came after the fill";
        std::printf("%s: ended %.0f ms after the user left\n", how, ended->endMs());
        EXPECT_LT(ended->endMs(), kLongestEndMs);
    }
}

// Quit with every window of the Windows menu open (the layers, the Selected Channels, the Library,
// the Patch and Surround Editors, the Timecode Counter, the effect editors, the Meter and the
// master section) and the session changed, answered Discard, on a core of its own: the windows'
// going adds little to the end.
TEST(HostEnd, QuitWithEveryWindowOpenEndsTheHostPromptly)
{
    // Only a hang fails here: a Release build ends in well under 0.5 s, a sanitizer build beside a
    // loaded machine's other runs in about 2 s (2.3 s seen at a load average of 17), and the
    // printed figure is the one to watch.
    constexpr double kLongestEndMs = 10000;
    for (const char* how : {"quit", "close"}) {
        SCOPED_TRACE(how);
        const std::optional<TChildEnd> ended = runHostEnd(how, 0, true);
        if (!ended)
            continue;
        std::printf("%s with every window open: ended %.0f ms after the user left\n", how, ended->endMs());
        EXPECT_LT(ended->endMs(), kLongestEndMs);
    }
}
