/*
 * Keeps one process-wide thread pointer in an atomic, so that a thread can compare itself with it
 * without a lock.
 */
#include "memory/api/gui/GuiThread.h"

#include <QThread>

#include <atomic>

namespace {

std::atomic<QThread*> g_guiThread{nullptr};

} // namespace

bool isGuiThread() { return QThread::currentThread() == g_guiThread.load(std::memory_order_acquire); }

QThread* guiThread() { return g_guiThread.load(std::memory_order_acquire); }

void recordGuiThread(QThread* thread) { g_guiThread.store(thread, std::memory_order_release); }

void recordGuiThreadIfUnset(QThread* thread)
{
    QThread* expected = nullptr;
    // Only null is replaced: with a thread already recorded the exchange fails and leaves it, in
    // one atomic step.
    g_guiThread.compare_exchange_strong(expected, thread, std::memory_order_acq_rel);
}

void sleepMilliseconds(unsigned long ms) { QThread::msleep(ms); }
