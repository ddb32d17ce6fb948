// Linked into every program of a build with the leak check (tests, the programs they start, the
// host, benchmarks and fuzz targets); see cmake/KrLeakCheck.cmake.
//
// The leak check runs at exit(), after every exit handler registered later than the sanitizer's
// own. The toolkit's thread pools cannot be joined: a pool that is destroyed waits for its
// threads with QThread::wait(), which returns before a thread has released its per-thread data
// (the thread does that at its very end). A check made in that gap finds the data referenced by
// no live thread and reports it. The handler below is registered from a constructor of the
// first priority a program may use, so before every ordinary static initialiser of the program
// whatever the link order, and so before any of the toolkit's statics that the program's code
// makes lazily; exit handlers run in the reverse order, so it runs after their destructors (which
// destroy the global pool) and before the check, and waits while the process's pool threads are
// ending. It hides nothing: whatever is unreferenced once the threads are gone is still reported.

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The name the toolkit gives its pool threads (the kernel keeps 15 characters of it).
constexpr const char* kPoolThreadName = "Thread (pooled)";
// A pool thread whose owner has waited for it ends within microseconds, a little later on a
// busy machine. Pool threads that nobody ended (a pool left alive at exit(), whose idle threads
// stay for half a minute) do not matter to the check, as a live thread's data is referenced:
// once none has ended for kQuietMs the wait gives up, and it never lasts beyond kMostWaitMs.
constexpr int kQuietMs = 200;
constexpr int kMostWaitMs = 2000;
constexpr int kPollMs = 1;

int poolThreads()
{
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return 0;
    int count = 0;
    while (dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string path = std::string("/proc/self/task/") + entry->d_name + "/comm";
        if (std::FILE* comm = std::fopen(path.c_str(), "r")) {
            char name[32] = {};
            const bool read = std::fgets(name, sizeof name, comm) != nullptr;
            std::fclose(comm);
            if (read && std::strncmp(name, kPoolThreadName, std::strlen(kPoolThreadName)) == 0)
                ++count;
        }
    }
    ::closedir(tasks);
    return count;
}

void waitForEndingPoolThreads()
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kMostWaitMs);
    auto quietUntil = Clock::now() + std::chrono::milliseconds(kQuietMs);
    int left = poolThreads();
    while (left > 0 && Clock::now() < deadline && Clock::now() < quietUntil) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        const int now = poolThreads();
        if (now < left)
            quietUntil = Clock::now() + std::chrono::milliseconds(kQuietMs);
        left = now;
    }
}

[[gnu::constructor(101)]] void registerPoolThreadWait()
{
    std::atexit(waitForEndingPoolThreads);
}

} // namespace
