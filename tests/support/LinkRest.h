#pragma once
// Waiting until the link between the editor and the console emulator rests, for tests and
// benchmarks that compare the two ends or time a stretch of edits.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <thread>

// Until `quiet` (every condition the caller can reach: the MIDI thread idle, the editor's change
// dispatcher idle, nothing on the console's wire, nothing waiting for the console) holds and
// `received` (the console's count of messages taken) stays the same, for `polls` polls in a row
// 1 ms apart. The GUI thread's posted work runs before each poll, as it may send more; one quiet
// look can fall between a message taken and the answer it brings, a run of them cannot. False
// when the link did not rest within `limit`; a zero limit waits as long as it takes.
inline bool untilTheLinkRests(const std::function<bool()>& quiet, const std::function<int()>& received,
                              int polls = 20, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    QElapsedTimer timer;
    timer.start();
    int inARow = 0;
    int lastReceived = -1;
    while (inARow < polls) {
        if (limit.count() > 0 && timer.elapsed() >= limit.count())
            return false;
        QCoreApplication::processEvents();
        const int now = received();
        inARow = quiet() && now == lastReceived ? inARow + 1 : 0;
        lastReceived = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
