// The stand-in host's program left by its user while its pictures are still drawn in the
// background, on a core that a build or a DAW keeps busy: Project > Quit and the window's close
// end the process within two seconds, however little of the core a thread of a lower priority
// would get.

#include "platform/host/CImageDiskCache.h"
#include "platform/host/CImageServer.h"
#include "platform/win/WinRegistry.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/LoadedCore.h"
#include "tests/support/ProcessEnd.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

// Each host starts on one core of its own and an empty picture cache, so that the fill is still
// running when the user leaves; six busy threads share that core from the end's start. The leak
// check a sanitizer runs as the process ends is left out of the time: the time is what the end
// waits for.
TEST(HostEnd, QuitAndTheWindowsCloseEndTheHostPromptlyOnABusyCoreWhileThePicturesAreDrawn)
{
    constexpr int kBusyThreads = 6;
    constexpr double kLongestEndMs = 2000;
    const std::string sanitizer = "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS").toStdString() + ":detect_leaks=0";
    for (const char* how : {"quit", "close"}) {
        SCOPED_TRACE(how);
        QTemporaryDir dir;
        QTemporaryDir cold;
        ASSERT_TRUE(dir.isValid() && cold.isValid());
        const QString endFile = dir.filePath(QStringLiteral("end"));
        const std::vector<std::string> environment{
            std::string(WinRegistry::kFileVariable) + '=' + dir.filePath(QStringLiteral("registry.json")).toStdString(),
            std::string(CImageDiskCache::kFolderVariable) + '=' + cold.path().toStdString(),
            std::string(CImageServer::kNoFillVariable) + "=1",
            sanitizer};
        int status = 0;
        long long endedNs = 0;
        {
            const TPinnedToOneCore pinned;
            status = runChildProgram({KR_HOST_END_CHILD, how, endFile.toStdString(), std::to_string(kBusyThreads)}, environment);
            endedNs = monotonicNs();
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "status " << status << ", signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        QFile file(endFile);
        const QList<QByteArray> noted = file.open(QIODevice::ReadOnly) ? file.readAll().simplified().split(' ') : QList<QByteArray>();
        ASSERT_EQ(noted.size(), 2) << "the host noted no end";
        EXPECT_GT(noted[1].toInt(), 0) << "the end came after the fill";
        const double endMs = double(endedNs - noted[0].toLongLong()) / 1e6;
        std::printf("%s: ended %.0f ms after the user left\n", how, endMs);
        EXPECT_LT(endMs, kLongestEndMs);
    }
}
