#pragma once
// Which cells of a memory image a change read, and which it changed. The link rules decide from
// the changed cell and the cells they read, every read goes through CElement::getValue and every
// store through CElement::storeRaw, which tells whether it changed the cell (a read of its old
// value): the same rules, run on the same values of the cells read, change the same cells to the
// same values; a store that left its cell as it was is told too. A recording lasts for its
// scope, on the thread that made it, for one memory image; recordings nest, and an access is told
// to the innermost recording of its memory image. No locks: whoever records holds whatever guards
// the memory image.

#include <cstdint>

class CMixerMemory;

class ICellAccessRecorder
{
public:
    // The value as the reader got it.
    virtual void cellRead(uint32_t element, uint32_t param, uint32_t channel, int32_t value) = 0;
    // A store that changed the cell's value.
    virtual void cellChanged(uint32_t element, uint32_t param, uint32_t channel) = 0;
    // A cell an item image carries, compared with the image before it was written (or not).
    virtual void cellCarried(uint32_t, uint32_t, uint32_t) {}
    // A store asked for that did not change the cell itself: the value was there already, or
    // the cell's rule refused it (a refusing rule that wrote the cell on its own, as the solo
    // state's does, tells a change of it too); also a cell a pairing leaves on the settings it
    // read and writes on others (CElement::keepAsStored). The same store on other values of what
    // it read may change the cell.
    virtual void cellKept(uint32_t, uint32_t, uint32_t) {}

protected:
    ~ICellAccessRecorder() = default;
};

class CellAccessRecording
{
public:
    CellAccessRecording(const CMixerMemory& memory, ICellAccessRecorder& recorder);
    ~CellAccessRecording();
    CellAccessRecording(const CellAccessRecording&) = delete;
    CellAccessRecording& operator=(const CellAccessRecording&) = delete;

    // Whether this thread records at all: a store reads the cell's old value only then.
    static bool active() { return s_innermost != nullptr; }
    // A read of a cell inside its element's ranges, and a store that changed one.
    static void noteRead(const CMixerMemory* memory, uint32_t element, uint32_t param, uint32_t channel, int32_t value)
    {
        if (s_innermost)
            s_innermost->tell(memory, element, param, channel, Access::Read, value);
    }
    static void noteChange(const CMixerMemory* memory, uint32_t element, uint32_t param, uint32_t channel)
    {
        if (s_innermost)
            s_innermost->tell(memory, element, param, channel, Access::Change, 0);
    }
    static void noteCarried(const CMixerMemory* memory, uint32_t element, uint32_t param, uint32_t channel)
    {
        if (s_innermost)
            s_innermost->tell(memory, element, param, channel, Access::Carried, 0);
    }
    static void noteKept(const CMixerMemory* memory, uint32_t element, uint32_t param, uint32_t channel)
    {
        if (s_innermost)
            s_innermost->tell(memory, element, param, channel, Access::Kept, 0);
    }

    // No access is told on this thread for its length: upkeep that no rule decides from (the
    // scene's edit flag) would otherwise tie every edit to a cell the console changes on a store.
    class Pause
    {
    public:
        Pause() : m_paused(s_innermost) { s_innermost = nullptr; }
        ~Pause() { s_innermost = m_paused; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        CellAccessRecording* m_paused;
    };

private:
    enum class Access { Read, Change, Carried, Kept };
    void tell(const CMixerMemory* memory, uint32_t element, uint32_t param, uint32_t channel, Access access,
              int32_t value) const;

    static inline constinit thread_local CellAccessRecording* s_innermost = nullptr;
    const CMixerMemory& m_memory;
    ICellAccessRecorder& m_recorder;
    CellAccessRecording* m_outer;
};
