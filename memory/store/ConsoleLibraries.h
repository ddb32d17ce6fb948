#pragma once
// The four libraries of console-wide settings that exist once: the input patch with the input
// channel names (library 7), the output patch with the output module names (8), the bus-to-stereo
// routing and levels (9) and the surround monitor setup (10). Each has one item, 34 slots and
// one preset, "Initial Data", the console's factory state of those settings, in slot 1, shown
// as number 0; user slots 2-33 show 1-32.
//
// The patch libraries keep the current scene's patch link up to date; the bus-to-stereo library
// applies paired buses once more after a recall, so the pair ends as the entry stored it; the
// surround monitor library converts images of older layouts, never recalls the speaker
// oscillator switches and re-derives the SPL snap and bass management after a recall.
//
// No locking: callers hold the memory API's mutex.

#include "memory/store/CPresetLibrary.h"

inline constexpr uint32_t kConsoleLibrarySlots = 34;
inline constexpr char kInitialDataPresetTitle[] = "Initial Data    ";

struct ConsoleLibrarySettings
{
    uint32_t backupElement;
    uint32_t titleElement;
    const VariantTable* variants;
    uint16_t currentVariant;
    bool directWrite;
    uint32_t automixElement; // the "last" record the automix recorder reads
};

class CConsoleLibrary : public CPresetLibrary
{
public:
    CConsoleLibrary(CMixerMemory& owner, const ConsoleLibrarySettings& settings);

    // The layout, the buffers and the "Initial Data" preset.
    void init() override;
    void recordAutomixLast(uint32_t kind, uint32_t channel, uint32_t slot) override;

protected:
    // Lays the factory values that differ from the element defaults into the preset.
    virtual void writeFactoryValues(uint8_t*) {}
    void setPresetValue(uint8_t* image, uint32_t element, uint32_t param, uint32_t channel, int32_t value);

private:
    ConsoleLibrarySettings m_console;
};

// The patch libraries keep the current scene's patch link: after a store or a recall the scene
// names the entry it now uses, and recalling the undo slot names the entry in use before. The
// input and the output patch differ only in their elements, factory patch and scene link.
class CPatchLibrary final : public CConsoleLibrary
{
public:
    enum class Side { Input, Output };
    CPatchLibrary(CMixerMemory& owner, Side side);
    Side side() const { return m_side; }

    ModelStatus store(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags) override;
    ModelStatus recall(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags) override;

protected:
    void writeFactoryValues(uint8_t* image) override;

private:
    // The slot the scene uses after an operation on `slot`: the undo slot stands for the entry
    // that was in use before, which the backup record held before the operation.
    void linkScene(uint32_t slot, int32_t undoNumber);
    int32_t undoNumber() const;

    Side m_side;
};

class CBusToStereoLibrary final : public CConsoleLibrary
{
public:
    explicit CBusToStereoLibrary(CMixerMemory& owner);

    // After the entry is applied, a paired bus takes its own stored on switch and level once
    // more: the partner's values, applied after it, went to both sides of the pair.
    ModelStatus unpack(uint32_t item, uint32_t flags, bool apply, const uint8_t* image, uint32_t length) override;
};

class CSurroundMonitorLibrary final : public CConsoleLibrary
{
public:
    explicit CSurroundMonitorLibrary(CMixerMemory& owner);

    // A 126-byte image of version 0 was written under variant 1's layout.
    ModelStatus validateImage(const uint8_t* image, uint32_t length, uint8_t* out, uint32_t outLength, uint32_t item,
                              bool& converted) override;
    // Images of variants 0 and 1 lack the later monitor patches and bass-management filters:
    // they are filled from the plain monitor patch and the first filter.
    ModelStatus convertVariant(const uint8_t* image, uint32_t length, uint8_t* out, uint32_t outLength,
                               uint32_t item) override;
    ModelStatus unpack(uint32_t item, uint32_t flags, bool apply, const uint8_t* image, uint32_t length) override;

    // Refuses the speaker oscillator switches: a recall never starts or stops the oscillator.
    static bool surroundMonitorRecallFilter(CElement* const* elements, uint32_t element, uint32_t param,
                                            uint32_t channel, int32_t value, uint32_t flags);
};
