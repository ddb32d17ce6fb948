#pragma once
// Time for synchronisation tests against the console emulator, and what they compare: the
// items, order tables and cells a synchronisation makes equal, read at both ends.

#include "emulator/CConsoleEmulator.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/store/ISceneMemory.h"
#include "tests/support/SyncCoverage.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Waits of up to kPauseLimitMs are the transfer's own pauses: they pass at once and are added
// up. Longer waits are waits for an answer and last until the test advances the clock.
class PacingClock final : public IApiClock
{
public:
    static constexpr int64_t kPauseLimitMs = 300;

    int64_t nowMs() const override { return m_manual.nowMs() + m_paused.load(); }
    std::unique_ptr<IApiTimer> createTimer(std::function<void()> expired) override
    {
        return m_manual.createTimer(std::move(expired));
    }
    bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, int64_t deadlineMs,
                   const std::function<bool()>& done) override
    {
        const int64_t left = deadlineMs - nowMs();
        if (left <= kPauseLimitMs) {
            if (!done() && left > 0)
                m_paused.fetch_add(left);
            return done();
        }
        while (!done()) {
            if (nowMs() >= deadlineMs)
                return false;
            condition.wait_for(lock, std::chrono::milliseconds(1));
        }
        return true;
    }
    // GUI thread.
    void advance(int64_t ms) { m_manual.advance(ms); }
    int64_t pausedMs() const { return m_paused.load(); }

private:
    TManualApiClock m_manual;
    std::atomic<int64_t> m_paused{0};
};

// ---- what a synchronisation makes equal, read at both ends

// The item as the editor would send it, read through its accessor; empty when it has none.
inline std::vector<uint8_t> editorItem(TMemAPI& api, char letter, int item)
{
    std::lock_guard lock(api);
    return api.bulkDescriptors(false).at(letter).heldImage(item);
}

// The cells a whole synchronisation carries, in the editor's memory image.
inline std::vector<SyncCell> synchronisedCells(TMemAPI& api)
{
    std::lock_guard lock(api);
    return synchronisedCells(*api.memory());
}

// One line for every item, order table and cell a synchronisation carries that differs between
// the editor and the console. The items of the types in `skipped` are left out: the setup memory
// packs cells its receiver does not take, so it is compared cell by cell.
inline std::vector<std::string> syncDifferences(TMemAPI& api, CConsoleEmulator& console, bool allLibraries,
                                                const char* skipped = "S")
{
    std::vector<std::string> out;
    const std::vector<std::pair<char, int>> items = synchronisedItems(allLibraries, skipped);
    for (const auto& [letter, item] : items) {
        const std::vector<uint8_t> mine = editorItem(api, letter, item);
        const std::vector<uint8_t> theirs = consoleItem(console, letter, item);
        if (mine != theirs)
            out.push_back(std::string("item ") + letter + " " + std::to_string(item) + ": "
                          + std::to_string(mine.size()) + " / " + std::to_string(theirs.size()) + " bytes");
    }
    if (allLibraries) {
        std::lock_guard lock(api);
        for (const auto& [table, size] : {std::pair{NS_Sysex::kOrderTableScene, api.sceneMemory()->orderTableSize()},
                                          std::pair{NS_Sysex::kOrderTableAutomix, api.automix()->orderTableSize()}}) {
            std::vector<uint8_t> mine(size);
            if (table == NS_Sysex::kOrderTableScene)
                api.sceneMemory()->getOrderTable(mine.data());
            else
                api.automix()->getOrderTable(mine.data());
            if (mine != console.orderTable(table))
                out.push_back("order table " + std::to_string(table));
        }
    }
    for (const SyncCell& cell : synchronisedCells(api)) {
        const int32_t mine = api.getRawValue(cell.element, cell.param, cell.channel);
        const int32_t theirs = console.value(uint32_t(cell.element), uint32_t(cell.param), uint32_t(cell.channel));
        if (mine != theirs)
            out.push_back("cell " + std::to_string(cell.element) + "/" + std::to_string(cell.param) + "/"
                          + std::to_string(cell.channel) + ": " + std::to_string(mine) + " / "
                          + std::to_string(theirs));
    }
    return out;
}
