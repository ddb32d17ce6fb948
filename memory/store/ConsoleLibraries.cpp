#include "memory/store/ConsoleLibraries.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/FactoryDataTable.h"
#include "memory/model/MonitorRules.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"

#include <array>
#include <cstring>

namespace {

constexpr uint32_t kAutomixLibLast = 0;
// The backup record's slot of the operation the undo slot holds.
constexpr uint32_t kBackupUndoNumber = 5;
constexpr uint32_t kBusCount = 8;
// kBusToStereo: the bus's switch to the stereo bus and its level.
using BusToStereoParam::kBusToStereoLevel;
using BusToStereoParam::kBusToStereoOn;
// The SPL-85 calibration counts as reached at both ends of the level range from here on.
constexpr int32_t kSurroundLevelTop = 126;
// A surround monitor image of this length and version 0 was written under variant 1's layout.
constexpr uint32_t kOldSurroundImageBytes = 126;
constexpr uint16_t kOldSurroundVariant = 1;
// Monitor patch channels the older layouts carry in the plain patch only.
constexpr uint32_t kPlainPatchChannels = 6;
constexpr uint32_t kStereoPatchChannels = 2;
constexpr uint32_t k31PatchChannels = 4;
constexpr uint32_t kMonitorPatchChannels = 2;

// The factory stereo outputs; the factory data writes the same after every reset.
constexpr std::array<int32_t, 2> kFactoryStereoOut = {9, 10};

ConsoleLibrarySettings console(uint32_t backup, uint32_t title, const VariantTable& variants, uint16_t current,
                               bool direct, uint32_t automix)
{
    return {backup, title, &variants, current, direct, automix};
}

PresetLibrarySettings presetSettings(const ConsoleLibrarySettings& s)
{
    LibrarySettings library;
    library.slotCount = kConsoleLibrarySlots;
    library.presetCount = 1;
    library.firstNumber = 0;
    library.backupElement = s.backupElement;
    library.titleElement = s.titleElement;
    std::array<uint32_t, kChannelKindCount> none;
    none.fill(kNoElement);
    return {library, std::span(s.variants, 1), s.currentVariant, none, 0, 0, {}, kAutomixLibLast};
}

} // namespace

// ---- CConsoleLibrary

CConsoleLibrary::CConsoleLibrary(CMixerMemory& owner, const ConsoleLibrarySettings& settings)
    : CPresetLibrary(owner, presetSettings(settings)),
      m_console(settings)
{}

void CConsoleLibrary::init()
{
    setVariants(*m_console.variants, m_console.currentVariant);
    setItemCount(1);
    setDirectWriteAllowed(m_console.directWrite);
    finishInit();
    startPresets(1);
    setPresetTitle(0, kInitialDataPresetTitle);
    writeFactoryValues(presetImage(0));
    finishPresets();
}

void CConsoleLibrary::setPresetValue(uint8_t* image, uint32_t element, uint32_t param, uint32_t channel, int32_t value)
{
    setImageValue(element, param, channel, value, image, itemSize());
}

void CConsoleLibrary::recordAutomixLast(uint32_t, uint32_t channel, uint32_t slot)
{
    CElement* record = element(m_console.automixElement);
    if (record && record->setValueCore(channel, kAutomixLibLast, int32_t(slot), kFlagsAll) == kStatusOk)
        record->mark(channel, kAutomixLibLast, kFlagsAutomixLast);
}

// ---- patches

namespace {

ConsoleLibrarySettings patchSettings(CPatchLibrary::Side side)
{
    return side == CPatchLibrary::Side::Input
        ? console(kBackupMemoryInPatch, kBackupInPatchTitle, kInPatchLayoutVariants, kPatchCurrentVariant, true,
                  kAutomixInPatchLib)
        : console(kBackupMemoryOutPatch, kBackupOutPatchTitle, kOutPatchLayoutVariants, kPatchCurrentVariant, true,
                  kAutomixOutPatchLib);
}

} // namespace

CPatchLibrary::CPatchLibrary(CMixerMemory& owner, Side side) : CConsoleLibrary(owner, patchSettings(side)), m_side(side)
{}

int32_t CPatchLibrary::undoNumber() const
{
    const CElement* backup = element(settings().backupElement);
    return backup ? backup->getValue(0, kBackupUndoNumber) : 0;
}

void CPatchLibrary::linkScene(uint32_t slot, int32_t undoNumber)
{
    IMemorySceneMemory* scenes = owner().sceneMemory();
    if (!scenes)
        return;
    const auto link = uint8_t(slot == 0 ? undoNumber : int32_t(slot));
    if (m_side == Side::Input)
        scenes->setCurrentInLink(link);
    else
        scenes->setCurrentOutLink(link);
}

ModelStatus CPatchLibrary::store(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    const int32_t undo = undoNumber();
    const ModelStatus status = CConsoleLibrary::store(kind, index, slot, flags);
    // A refused store leaves the patch as it was, so the scene keeps naming the entry it uses.
    if (status == kStatusOk)
        linkScene(slot, undo);
    return status;
}

ModelStatus CPatchLibrary::recall(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    const int32_t undo = undoNumber();
    const ModelStatus status = CConsoleLibrary::recall(kind, index, slot, flags);
    // A recall into a redirected scene image works on a stored scene, not the current one.
    if (status == kStatusOk && !owner().isSceneRedirected())
        linkScene(slot, undo);
    return status;
}

void CPatchLibrary::writeFactoryValues(uint8_t* image)
{
    if (m_side == Side::Input) {
        for (uint32_t channel = 0; channel < kFactoryInputPatchCount; ++channel)
            setPresetValue(image, kChannelInput, PatchParam::kSource, channel, kFactoryInputPatch[channel]);
        return;
    }
    for (uint32_t slot = 0; slot < kFactorySlotCount; ++slot)
        for (uint32_t output = 0; output < kFactorySlotOutputs; ++output)
            setPresetValue(image, kSlotOutput, output, slot, factorySlotOutput(output));
    for (uint32_t channel = 0; channel < kFactoryOmniOutputCount; ++channel)
        setPresetValue(image, kOmniOutput, PatchParam::kSource, channel, kFactoryOmniOutputPatch[channel]);
    for (uint32_t channel = 0; channel < kFactoryDigital2trCount; ++channel)
        setPresetValue(image, kDigital2trOut, PatchParam::kSource, channel, factoryDigital2trOutput(channel));
    for (uint32_t channel = 0; channel < kFactoryStereoOut.size(); ++channel)
        setPresetValue(image, kStereoOut, PatchParam::kSource, channel, kFactoryStereoOut[channel]);
}

// ---- bus to stereo

CBusToStereoLibrary::CBusToStereoLibrary(CMixerMemory& owner)
    : CConsoleLibrary(owner,
                      console(kBackupMemoryB2SLibrary, kBackupB2SLibraryTitle, kBusToStereoLayoutVariants,
                              kBusToStereoCurrentVariant, false, kAutomixB2SLib))
{}

ModelStatus CBusToStereoLibrary::unpack(uint32_t item, uint32_t flags, bool apply, const uint8_t* image,
                                        uint32_t length)
{
    struct Stored
    {
        bool read;
        int32_t on;
        int32_t level;
    };
    std::array<Stored, kBusCount> stored{};
    for (uint32_t bus = 0; bus < kBusCount; ++bus) {
        Stored& s = stored[bus];
        s.read = imageValue(kBusToStereo, kBusToStereoOn, bus, s.on, image, length) == kStatusOk
            && imageValue(kBusToStereo, kBusToStereoLevel, bus, s.level, image, length) == kStatusOk;
    }
    const ModelStatus status = CConsoleLibrary::unpack(item, flags, apply, image, length);
    if (status != kStatusOk || !apply)
        return status;

    CElement* pair = element(kBusPair);
    CElement* toStereo = element(kBusToStereo);
    for (uint32_t bus = 0; bus < kBusCount; bus += 2) {
        if (!stored[bus].read || pair->getValue(bus, 0) != 1)
            continue;
        for (auto [param, value] : {std::pair{kBusToStereoOn, stored[bus].on}, {kBusToStereoLevel, stored[bus].level}})
            if (toStereo->setValueCore(bus, param, value, kFlagsAll) == kStatusOk)
                toStereo->mark(bus, param, flags);
    }
    return status;
}

// ---- surround monitor

CSurroundMonitorLibrary::CSurroundMonitorLibrary(CMixerMemory& owner)
    : CConsoleLibrary(owner,
                      console(kBackupMemoryMonLibrary, kBackupMonLibraryTitle, kSurroundMonitorLayoutVariants,
                              kSurroundMonitorCurrentVariant, false, kAutomixMonLib))
{
    setRecallFilter(&surroundMonitorRecallFilter);
}

bool CSurroundMonitorLibrary::surroundMonitorRecallFilter(CElement* const*, uint32_t element, uint32_t param, uint32_t,
                                                          int32_t, uint32_t)
{
    return element != kSetupSurrMonitor
        || (param != SurrMonitorParam::kSpeakerOscOn && param != SurrMonitorParam::kSpeakerOscRotOn);
}

ModelStatus CSurroundMonitorLibrary::validateImage(const uint8_t* image, uint32_t length, uint8_t* out,
                                                   uint32_t outLength, uint32_t item, bool& converted)
{
    if (!image || length != kOldSurroundImageBytes || readWord(image + kImageVariantOffset) != 0)
        return CConsoleLibrary::validateImage(image, length, out, outLength, item, converted);
    std::array<uint8_t, kOldSurroundImageBytes> relabelled;
    std::memcpy(relabelled.data(), image, length);
    writeWord(relabelled.data() + kImageVariantOffset, kOldSurroundVariant);
    fixChecksum(relabelled.data(), length);
    return CConsoleLibrary::validateImage(relabelled.data(), length, out, outLength, item, converted);
}

ModelStatus CSurroundMonitorLibrary::convertVariant(const uint8_t* image, uint32_t length, uint8_t* out,
                                                    uint32_t outLength, uint32_t item)
{
    const ModelStatus status = CConsoleLibrary::convertVariant(image, length, out, outLength, item);
    uint16_t variant = 0;
    if (status != kStatusOk || imageVariant(image, length, variant) != kStatusOk || variant > kOldSurroundVariant
        || currentVariant() < kSurroundMonitorCurrentVariant)
        return status;

    // A source that cannot be read leaves its targets as the conversion base has them.
    const auto copy = [&](uint32_t element, uint32_t channel, uint32_t from, uint32_t to) {
        int32_t value = 0;
        if (imageValue(element, from, channel, value, out, itemSize()) == kStatusOk)
            setImageValue(element, to, channel, value, out, itemSize());
    };
    using namespace SurrMonitorParam;
    copy(kSetupSurrMonitor, 0, kBassManageHPF, kBassManageHPF2);
    copy(kSetupSurrMonitor, 0, kBassManageHPF, kBassManageHPF3);
    using namespace MonitorPatchParam;
    for (uint32_t channel = 0; channel < kMonitorPatchChannels; ++channel)
        for (uint32_t k = 0; k < kPlainPatchChannels; ++k) {
            const uint32_t source = kSurrMonitorPatchCh1 + k;
            if (k < kStereoPatchChannels)
                copy(kSetupSurrMonitorPatch, channel, source, kSurrStMonitorPatchCh1 + k);
            if (k < k31PatchChannels)
                copy(kSetupSurrMonitorPatch, channel, source, kSurr31MonitorPatchCh1 + k);
            copy(kSetupSurrMonitorPatch, channel, source, kSurr61MonitorPatchCh1 + k);
        }
    fixChecksum(out, itemSize());
    return status;
}

ModelStatus CSurroundMonitorLibrary::unpack(uint32_t item, uint32_t flags, bool apply, const uint8_t* image,
                                            uint32_t length)
{
    const ModelStatus status = CConsoleLibrary::unpack(item, flags, apply, image, length);
    if (status != kStatusOk || !apply)
        return status;
    using namespace SurrMonitorParam;
    CElement* setup = element(kSetupSurrMonitor);
    if (setup->getValue(0, kSurrMonitorSPL85) == 1) {
        const int32_t level = element(kBackupMonitor)->getValue(0, MonitorParam::kMonitorSurrLevel);
        const int32_t calibrated = setup->getValue(0, kMonitorSurrSPL85Level);
        if (level == calibrated || (level >= kSurroundLevelTop && calibrated >= kSurroundLevelTop))
            if (setup->setValueCore(0, kSnapToSPL85, 1, flags) == kStatusOk)
                setup->mark(0, kSnapToSPL85, flags);
    }
    setup->setDirect(kSetupSurrMonitor, 0, kSpeakerOscRotOn, 0, flags);
    refreshSurroundMonitor(elements(), flags);
    return status;
}
