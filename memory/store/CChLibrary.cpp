#include "memory/store/CChLibrary.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/GroupOperations.h"
#include "memory/store/ItemImage.h"
#include "memory/store/StoreStatus.h"

#include <cstring>

namespace {

constexpr uint32_t kSlots = 130;
constexpr uint32_t kPresetsPerKind = 2;
constexpr uint32_t kKindMatrix = 3;
constexpr uint32_t kKindStereo = 4;
constexpr uint32_t kAutomixChLibLast = 0;

// Byte 21: bit 7 the pairing of AUX 1/2, bit 6 of AUX 3/4 ... bit 2 of AUX 11/12.
constexpr uint32_t kPairingAuxCount = 6;
constexpr uint32_t kPairingTopBit = 7;

// Gate link and key settings.
constexpr uint32_t kGateFirstProtected = 1;
constexpr uint32_t kGateLastProtected = 4;

constexpr const char* kPresetTitles[kPresetsPerKind] = {"Reset(-oodB)", "Reset (0dB)"};
// The fader of the second preset: unity on the input scale, full scale on the output ones.
constexpr int32_t kNominalOutputFader = 1023;

constexpr std::array<uint32_t, kChannelKindCount> kFaderElements = {kInputFader, kBusFader, kAUXFader, kMatrixFader,
                                                                    kStereoFader};

bool isCompressor(uint32_t element)
{
    return element == kInputComp || element == kBusComp || element == kAUXComp || element == kMatrixComp
        || element == kStereoComp;
}

LibrarySettings channelLibrary()
{
    LibrarySettings s;
    s.slotCount = kSlots;
    s.presetCount = kPresetsPerKind;
    s.firstNumber = 0;
    s.backupElement = kBackupMemoryChLibrary;
    s.titleElement = kBackupChLibraryTitle;
    return s;
}

} // namespace

bool CChLibrary::channelRecallFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t, int32_t,
                                     uint32_t)
{
    if (element == kInputGate)
        return param < kGateFirstProtected || param > kGateLastProtected;
    if (isCompressor(element))
        return param != CompParam::kCompLink;
    if (element == kInputAUXPan) {
        const CElement* panLink = elements[kScenePanLink];
        return !(panLink && param < panLink->paramCount() && panLink->getValue(0, param) != 0);
    }
    return true;
}

CChLibrary::CChLibrary(CMixerMemory& owner)
    : CPresetLibrary(
        owner,
        {channelLibrary(), kChannelLayoutVariants, kChannelCurrentVariant, kFaderElements, 0, 0, {}, kAutomixChLibLast})
{}

void CChLibrary::init()
{
    setDirectWriteAllowed(true);
    CPresetLibrary::init();
    // Two presets per kind, each the kind's reset state with its fader at the bottom or at unity.
    startPresets(kPresetsPerKind * kChannelKindCount);
    for (uint32_t kind = 0; kind < kChannelKindCount; ++kind) {
        selectKind(kind);
        for (uint32_t n = 0; n < kPresetsPerKind; ++n) {
            const uint32_t index = kind * kPresetsPerKind + n;
            uint8_t* image = presetImage(index);
            if (currentLayout())
                packDefaults(0, image);
            else
                std::memset(image, 0, itemSize());
            writeWord(image + kImageVariantOffset, currentVariant());
            image[kImageAttributeOffset] = 0;
            setPresetTitle(index, kPresetTitles[n]);
            setKindOfImage(kind, image);
            setIndexOfImage(0, image);
            image[kChannelImagePairingOffset] = 0;
            const uint32_t fader = kFaderElements[kind];
            const CElement* el = element(fader);
            const int32_t nominal = kind == 0 ? FaderParam::kNominalLevel : kNominalOutputFader;
            const int32_t level = n == 0 ? el->minValue(0) : nominal;
            setImageValue(fader, 0, 0, level, image, itemSize());
        }
    }
    finishPresets();
    selectKind(0);
}

ModelStatus CChLibrary::selectKind(uint32_t kind)
{
    const ModelStatus status = CPresetLibrary::selectKind(kind);
    if (status == kStatusOk)
        selectPresets(kind * kPresetsPerKind);
    return status;
}

bool CChLibrary::hasChannel(uint32_t kind, uint32_t index) const
{
    const CElement* fader = kind < kChannelKindCount ? element(kFaderElements[kind]) : nullptr;
    return fader && index < fader->channelCount();
}

ModelStatus CChLibrary::layoutsOfKind(uint32_t kind, VariantTable& table) const
{
    if (kind >= kChannelKindCount)
        return kStatusBadIndex;
    table = kChannelLayoutVariants[kind];
    return kStatusOk;
}

uint8_t CChLibrary::kindOfSlot(uint32_t slot) const
{
    const uint8_t* data;
    return slotData(slot, data) == kStatusOk ? kindOfImage(data) : 0;
}

uint8_t CChLibrary::indexOfSlot(uint32_t slot) const
{
    const uint8_t* data;
    return slotData(slot, data) == kStatusOk ? indexOfImage(data) : 0;
}

uint8_t CChLibrary::pairingOfSlot(uint32_t slot) const
{
    const uint8_t* data;
    return slotData(slot, data) == kStatusOk ? data[kChannelImagePairingOffset] : 0;
}

void CChLibrary::setPairingOfImage(uint8_t* image) const
{
    const CElement* pairs = element(kAUXPair);
    uint8_t pairing = 0;
    for (uint32_t k = 0; k < kPairingAuxCount; ++k)
        if (2 * k < pairs->channelCount() && pairs->getValue(2 * k, PairParam::kPair) != 0)
            pairing = uint8_t(pairing | 1u << (kPairingTopBit - k));
    image[kChannelImagePairingOffset] = pairing;
}

ModelStatus CChLibrary::readItem(uint32_t kind, uint32_t index, uint8_t* out, bool withChecksum)
{
    if (!hasChannel(kind, index))
        return kStatusBadIndex;
    const ModelStatus status = CPresetLibrary::readItem(kind, index, out, false);
    if (status != kStatusOk)
        return status;
    setKindOfImage(kind, out);
    setIndexOfImage(index, out);
    setPairingOfImage(out);
    if (withChecksum)
        fixChecksum(out, itemSize());
    return kStatusOk;
}

ModelStatus CChLibrary::validateImage(const uint8_t* image, uint32_t length, uint8_t* out, uint32_t outLength,
                                      uint32_t item, bool& converted)
{
    converted = false;
    // The kind byte is read only once the image is known to reach past it.
    if (!image || length < kImageMinimumBytes)
        return kStatusBadImage;
    const ModelStatus selected = selectKind(kindOfImage(image));
    if (selected != kStatusOk)
        return selected;
    return CPresetLibrary::validateImage(image, length, out, outLength, item, converted);
}

ModelStatus CChLibrary::recallItem(uint32_t kind, uint32_t index, uint32_t flags, const uint8_t* image, uint32_t length)
{
    if (!image || length <= kChannelImagePairingOffset)
        return kStatusBadImage;
    if (kind >= kChannelKindCount)
        return kStatusBadIndex;
    // An image of another kind would land in the wrong cells.
    if (kindOfImage(image) != kind)
        return kStatusWrongChannelKind;
    preparePairSwap(kind, index, image);
    const ModelStatus status = CPresetLibrary::recallItem(kind, index, flags, image, length);
    setPairSwap(false);
    if (status == kStatusOk)
        finishChannelRecall(kind, index, flags);
    return status;
}

ModelStatus CChLibrary::slotValueAt(uint32_t slot, uint32_t element, uint32_t param, uint32_t channel, int32_t& value)
{
    if (!isPresetSlot(slot) && hasData(slot) && kindOfSlot(slot) < kChannelKindCount)
        selectKind(kindOfSlot(slot));
    return CLibraryBase::slotValueAt(slot, element, param, channel, value);
}

ModelStatus CChLibrary::recall(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    const ModelStatus selected = selectKind(kind);
    if (selected != kStatusOk)
        return selected;
    if (!hasData(slot))
        return slot == 0 ? kStatusNotInitialised : kStatusNoData;
    if (!isPresetSlot(slot) && kindOfSlot(slot) != kind)
        return kStatusWrongChannelKind;
    const RecallFilter previous = recallFilter();
    setRecallFilter(channelRecallFilter);
    const ModelStatus status = CPresetLibrary::recall(kind, index, slot, flags);
    setRecallFilter(previous);
    return status;
}

ModelStatus CChLibrary::recallCore(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags)
{
    const ModelStatus selected = selectKind(kind);
    if (selected != kStatusOk)
        return selected;
    prepareSlotRecall(kind, index, slot);
    const ModelStatus status = CPresetLibrary::recallCore(kind, index, slot, flags);
    setPairSwap(false);
    if (status == kStatusOk)
        finishChannelRecall(kind, index, flags);
    return status;
}

void CChLibrary::prepareSlotRecall(uint32_t kind, uint32_t index, uint32_t slot)
{
    const uint8_t* data;
    if (slotData(slot, data) == kStatusOk)
        preparePairSwap(kind, index, data);
}

void CChLibrary::preparePairSwap(uint32_t kind, uint32_t index, const uint8_t* image)
{
    setPairSwap(false);
    if ((kind == kKindMatrix || kind == kKindStereo) && (index & 1) != (indexOfImage(image) & 1u))
        setPairSwap(true);
}

void CChLibrary::finishChannelRecall(uint32_t kind, uint32_t index, uint32_t flags)
{
    if (kind >= kChannelKindCount)
        return;
    if (kind == 0) {
        const int group = faderGroupOfInput(elements(), index);
        if (group >= 0)
            captureInputFaderGroupLevels(elements(), uint32_t(group), flags);
        return;
    }
    const int group = faderGroupOfOutput(elements(), kFaderElements[kind], index);
    if (group >= 0)
        captureOutputFaderGroupLevels(elements(), uint32_t(group), flags);
}

ModelStatus CChLibrary::snapshotToUndoBuffer(uint32_t kind, uint32_t index, const uint8_t* image, uint32_t length)
{
    if (!image || length <= kChannelImageKindOffset)
        return kStatusBadImage;
    if (kindOfImage(image) != kind)
        return kStatusWrongChannelKind;
    return CPresetLibrary::snapshotToUndoBuffer(kind, index, image, length);
}

ModelStatus CChLibrary::resetToInitial(uint32_t slot)
{
    const ModelStatus status = CPresetLibrary::resetToInitial(slot);
    if (status != kStatusOk)
        return status;
    uint8_t* image = slotImage(slot);
    setKindOfImage(0, image);
    setIndexOfImage(0, image);
    setPairingOfImage(image);
    return kStatusOk;
}
