#pragma once
// A child program's end as the test that started it times it: the child notes when its end
// begins, with the monotonic clock that the test reads once the child is gone.

#include "platform/host/CImageDiskCache.h"
#include "platform/host/CImageServer.h"
#include "platform/win/WinRegistry.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/LoadedCore.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

// The system's monotonic clock in nanoseconds.
inline long long monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The end begins now: busyThreads threads spin at the normal priority on the caller's core until
// the process is gone, and the time and the given count (what was in flight) go to the file. An
// end that hangs is cut short with status 4 after a minute, long before the test run's bound.
inline void noteEndBegins(const char* path, int busyThreads, int inFlight)
{
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::minutes(1));
        std::fputs("the end did not finish within a minute\n", stderr);
        std::_Exit(4);
    }).detach();
    if (busyThreads > 0)
        new TLoadedCore(busyThreads);
    const long long now = monotonicNs();
    if (FILE* file = std::fopen(path, "w")) {
        std::fprintf(file, "%lld %d\n", now, inFlight);
        std::fclose(file);
    }
}

// How a child that noted its end's start (noteEndBegins) ended.
struct TChildEnd
{
    long long beganNs = 0; // as the child noted it
    int inFlight = 0;      // the count it noted with it
    long long endedNs = 0; // when the test saw the process gone

    double endMs() const { return double(endedNs - beganNs) / 1e6; }
};

// Runs a child on one core of its own, with its registry in a temporary folder and an empty
// picture cache whose background fill runs (so that it is drawing as the end begins); arguments
// are given the file the child notes its end's start in, and environment adds to the child's.
// Fails the calling test and answers nullopt when the child did not end with status 0 or noted
// no end.
inline std::optional<TChildEnd> runChildTimingItsEnd(
    const std::function<std::vector<std::string>(const std::string& endFile)>& arguments,
    std::vector<std::string> environment)
{
    QTemporaryDir dir;
    QTemporaryDir cold;
    if (!dir.isValid() || !cold.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return std::nullopt;
    }
    const QString endFile = dir.filePath(QStringLiteral("end"));
    environment.push_back(std::string(WinRegistry::kFileVariable) + '=' + dir.filePath(QStringLiteral("registry.json")).toStdString());
    environment.push_back(std::string(CImageDiskCache::kFolderVariable) + '=' + cold.path().toStdString());
    environment.push_back(std::string(CImageServer::kNoFillVariable) + "=1");
    int status = 0;
    TChildEnd ended;
    {
        const TPinnedToOneCore pinned;
        status = runChildProgram(arguments(endFile.toStdString()), environment);
        ended.endedNs = monotonicNs();
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "status " << status << ", signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return std::nullopt;
    }
    QFile file(endFile);
    const QList<QByteArray> noted = file.open(QIODevice::ReadOnly) ? file.readAll().simplified().split(' ') : QList<QByteArray>();
    if (noted.size() != 2) {
        ADD_FAILURE() << "the child noted no end";
        return std::nullopt;
    }
    ended.beganNs = noted[0].toLongLong();
    ended.inFlight = noted[1].toInt();
    return ended;
}
