#include "memory/store/KptContainer.h"

namespace {

// How a kind stores its item numbers.
enum class NumberForm : uint8_t {
    Unknown,
    Current,   // 0-255 as they are, the current item 256 as 0xFFFE
    Byte,      // 0-255 as they are
    PlusOne,   // number + 1, so that the stored field is never 0
    Word,      // any 16-bit number as it is
    AlwaysOne, // one item, stored as 0 and read back as the current item
};

NumberForm formOf(uint8_t kind)
{
    switch (kind) {
    case kKptScene:
    case kKptAutomix:
    case kKptInPatchLibrary:
    case kKptOutPatchLibrary:
    case kKptBusToStereoLibrary:
    case kKptSurroundMonitorLibrary: return NumberForm::Current;
    case kKptEQLibrary:
    case kKptGateLibrary:
    case kKptCompLibrary:
    case kKptEffectLibrary:
    case kKptChannelLibrary:
    case kKptGEQLibrary: return NumberForm::Byte;
    case kKptUdefLayers:
    case kKptUnusedLayers:
    case kKptAsgnLayers: return NumberForm::PlusOne;
    case kKptUdefKeys:
    case kKptPluginCard: return NumberForm::Word;
    case kKptSetup:
    case kKptProgramChange:
    case kKptControlChange: return NumberForm::AlwaysOne;
    default: return NumberForm::Unknown;
    }
}

constexpr uint32_t kLastByteNumber = 255;
constexpr uint32_t kLastWordNumber = 0xFFFF;

} // namespace

bool kptKnownKind(uint8_t kind) { return kind == kKptContainer || formOf(kind) != NumberForm::Unknown; }

std::optional<uint16_t> kptStoredNumber(uint8_t kind, uint32_t number)
{
    switch (formOf(kind)) {
    case NumberForm::Current:
        if (number == kKptCurrentItem)
            return kKptStoredCurrent;
        [[fallthrough]];
    case NumberForm::Byte:
        if (number > kLastByteNumber)
            return std::nullopt;
        return uint16_t(number);
    case NumberForm::PlusOne:
        if (number >= kLastWordNumber)
            return std::nullopt;
        return uint16_t(number + 1);
    case NumberForm::Word:
        if (number > kLastWordNumber)
            return std::nullopt;
        return uint16_t(number);
    case NumberForm::AlwaysOne: return uint16_t(0);
    case NumberForm::Unknown: break;
    }
    return std::nullopt;
}

std::optional<uint32_t> kptItemNumber(uint8_t kind, uint16_t stored)
{
    switch (formOf(kind)) {
    case NumberForm::Current: return stored == kKptStoredCurrent ? kKptCurrentItem : stored;
    case NumberForm::PlusOne:
        if (stored == 0)
            return std::nullopt;
        return uint32_t(stored) - 1;
    case NumberForm::AlwaysOne: return kKptCurrentItem;
    case NumberForm::Byte:
    case NumberForm::Word:
    case NumberForm::Unknown: break;
    }
    return stored;
}
