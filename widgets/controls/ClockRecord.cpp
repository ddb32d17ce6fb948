#include "widgets/controls/ClockRecord.h"

#include "memory/wire/SysexConstants.h"

namespace {

constexpr std::size_t kSelectorOffset = 4;
constexpr std::size_t kClockSelectOffset = 5;
constexpr int kYearHighFactor = 128;
// kTimeRefFrames codes 1 and 3: 29.97 frames per second, drop frame.
constexpr int kDropFrameA = 1;
constexpr int kDropFrameB = 3;

} // namespace

bool readClockRecord(const uint8_t* message, std::size_t length, TClockRecord& record)
{
    if (!message || length < TClockRecord::kMessageLength)
        return false;
    if (message[0] != NS_Sysex::kSysexStart || message[kSelectorOffset] != NS_Sysex::kSelectorGroups
        || message[kClockSelectOffset] != NS_Sysex::kSelectClock
        || message[TClockRecord::kMessageLength - 1] != NS_Sysex::kSysexEnd)
        return false;
    TClockRecord read;
    for (std::size_t i = 0; i < read.bytes.size(); ++i) {
        const uint8_t byte = message[TClockRecord::kModeOffset + i];
        if (byte > NS_Sysex::kDataBits)
            return false;
        read.bytes[i] = byte;
    }
    record = read;
    return true;
}

bool isDropFrameReference(int frameReference) { return frameReference == kDropFrameA || frameReference == kDropFrameB; }

QString clockText(const TClockRecord& record, int frameReference)
{
    const auto& b = record.bytes;
    if (record.isDate())
        return QString::asprintf("%04d.%02d.%02d", b[1] * kYearHighFactor + b[2], b[3], b[4]);
    return QString::asprintf(isDropFrameReference(frameReference) ? "%02d:%02d:%02d.%02d." : "%02d:%02d:%02d.%02d",
                             b[1], b[2], b[3], b[4]);
}
