#include "memory/model/ElementIndex.h"
#include "memory/store/ItemLayouts.h"

#include <array>
#include <cstddef>

// The libraries of console-wide settings that exist once: the input patch with the input
// channel names, the output patch with the output module names, the bus-to-stereo routing and
// the surround monitor setup. Each entry is element, channels, parameters, mode; the byte offset
// the packing rules give it is in the comment.

// A table keeps one row per line.
// clang-format off

namespace {

constexpr uint16_t kValues = 0xD000;     // packed and recalled, channels from 0
constexpr uint16_t kInfo = 0x9000;       // packed for information, never recalled
constexpr uint16_t kReserved = 0x1000;   // the checksum word

constexpr LayoutEntry kInPatchEntries[] = {
    layoutEntry(kBackupInPatchTitle, 1, 0, 15, kValues),    // 0
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),              // 16
    layoutEntry(kSceneAttribute, 1, 0, 0, kInfo),            // 18
    layoutEntry(kChannelInput, 48, 0, 0, kValues),           // 20
    layoutEntry(kChannelInsertInput, 48, 0, 0, kValues),     // 116
    layoutEntry(kEffectInput, 4, 0, 7, kValues),             // 212
    layoutEntry(kBusCascadeInput, 8, 0, 0, kValues),         // 276
    layoutEntry(kAUXCascadeInput, 8, 0, 0, kValues),         // 292
    layoutEntry(kStereoCascadeInput, 2, 0, 0, kValues),      // 308
    layoutEntry(kSoloCascadeInput, 2, 0, 0, kValues),        // 312
    layoutEntry(kInputChannelName, 48, 0, 19, kValues),      // 316
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),         // 1276
};

constexpr LayoutEntry kOutPatchEntries[] = {
    layoutEntry(kBackupOutPatchTitle, 1, 0, 15, kValues),   // 0
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),              // 16
    layoutEntry(kSceneAttribute, 1, 0, 0, kInfo),            // 18
    layoutEntry(kSlotOutput, 2, 0, 15, kValues),             // 20
    layoutEntry(kOmniOutput, 12, 0, 0, kValues),             // 84
    layoutEntry(kBusInsertInput, 8, 0, 0, kValues),          // 108
    layoutEntry(kAUXInsertInput, 8, 0, 0, kValues),          // 124
    layoutEntry(kStereoInsertInput, 2, 0, 0, kValues),       // 140
    layoutEntry(kDirectOut, 48, 0, 0, kValues),              // 144
    layoutEntry(kDigital2trOut, 4, 0, 0, kValues),           // 240
    layoutEntry(kStereoOut, 2, 0, 0, kValues),               // 248
    layoutEntry(kBusModuleName, 8, 0, 19, kValues),          // 252
    layoutEntry(kAUXModuleName, 8, 0, 19, kValues),          // 412
    layoutEntry(kStereoOutModuleName, 1, 0, 19, kValues),    // 572
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),         // 592
};

// Variant 0 kept the level in one byte on the 256-step scale; the conversion table says so.
constexpr LayoutEntry kBusToStereoEntries[] = {
    layoutEntry(kBackupB2SLibraryTitle, 1, 0, 15, kValues), // 0
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),              // 16
    layoutEntry(kSceneAttribute, 1, 0, 0, kInfo),            // 18
    layoutEntry(kBusPair, 8, 0, 0, kInfo),                   // 19
    layoutEntry(kBusToStereo, 8, 0, 2, kValues),             // 20
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),         // 46
};

// Variants 2-4 interleave the parameters added after variant 1 with the older ones; they differ
// only in how many surround channels the assignments and the monitor patch carry.
constexpr LayoutEntry kSurroundMonitorSetup[] = {
    layoutEntry(kBackupMonLibraryTitle, 1, 0, 15, kValues),  // 0
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),               // 16
    layoutEntry(kSceneAttribute, 1, 0, 0, kInfo),             // 18
    layoutEntry(kSetupSurrMonitor, 1, 0, 3, kValues),         // 19
    layoutEntry(kSetupSurrMonitor, 1, 30, 30, kValues),       // 23
    layoutEntry(kSetupSurrMonitor, 1, 4, 12, kValues),        // 24
    layoutEntry(kSetupSurrMonitor, 1, 31, 45, kValues),       // 33
    layoutEntry(kSetupSurrMonitor, 1, 13, 15, kValues),       // 48
    layoutEntry(kSetupSurrMonitor, 1, 46, 47, kValues),       // 51
    layoutEntry(kSetupSurrMonitor, 1, 16, 18, kValues),       // 53
    layoutEntry(kSetupSurrMonitor, 1, 48, 48, kValues),       // 56
    layoutEntry(kSetupSurrMonitor, 1, 19, 29, kValues),       // 57
    layoutEntry(kSetupSurrMonitor, 1, 49, 49, kValues),       // 68
};

template <uint16_t Channels>
constexpr LayoutEntry kSurroundMonitorChannels[] = {
    layoutEntry(kSetupSurrMoniAssign, Channels, 0, 1, kValues),     // 69
    layoutEntry(kSetupSurrMoniBus, 8, 0, 5, kValues),               // 72
    layoutEntry(kSetupSurrMonitorPatch, Channels, 0, 32, kValues),  // 108
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),                // 108 + 33 x channels
};

template <size_t N, size_t M>
constexpr std::array<LayoutEntry, N + M> joined(const LayoutEntry (&first)[N], const LayoutEntry (&second)[M])
{
    std::array<LayoutEntry, N + M> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] = first[i];
    for (size_t i = 0; i < M; ++i)
        out[N + i] = second[i];
    return out;
}

constexpr auto kSurroundMonitorV2Entries = joined(kSurroundMonitorSetup, kSurroundMonitorChannels<2>);
constexpr auto kSurroundMonitorV3Entries = joined(kSurroundMonitorSetup, kSurroundMonitorChannels<6>);
constexpr auto kSurroundMonitorV4Entries = joined(kSurroundMonitorSetup, kSurroundMonitorChannels<4>);

// Variants 0 and 1 keep the older parameters in order; they too differ only in how many
// surround channels the assignments and the monitor patch carry.
template <uint16_t Channels>
constexpr LayoutEntry kSurroundMonitorOldEntries[] = {
    layoutEntry(kBackupMonLibraryTitle, 1, 0, 15, kValues),        // 0
    layoutEntry(kSceneVersion, 1, 0, 0, kInfo),                     // 16
    layoutEntry(kSceneAttribute, 1, 0, 0, kInfo),                   // 18
    layoutEntry(kSetupSurrMonitor, 1, 0, 29, kValues),              // 19
    layoutEntry(kSetupSurrMoniAssign, Channels, 0, 1, kValues),     // 49
    layoutEntry(kSetupSurrMoniBus, 8, 0, 5, kValues),               // 52
    layoutEntry(kSetupSurrMonitorPatch, Channels, 0, 8, kValues),   // 88
    layoutEntry(kSceneCheckSum, 1, 0, 0, kReserved),                // 88 + 9 x channels
};

constexpr ItemLayout kInPatchLayout{kInPatchEntries};
constexpr ItemLayout kOutPatchLayout{kOutPatchEntries};
constexpr ItemLayout kBusToStereoLayout{kBusToStereoEntries};
constexpr ItemLayout kSurroundMonitorV0{kSurroundMonitorOldEntries<6>};
constexpr ItemLayout kSurroundMonitorV1{kSurroundMonitorOldEntries<4>};
constexpr ItemLayout kSurroundMonitorV2{kSurroundMonitorV2Entries};
constexpr ItemLayout kSurroundMonitorV3{kSurroundMonitorV3Entries};
constexpr ItemLayout kSurroundMonitorV4{kSurroundMonitorV4Entries};

// Only variant 2 of the patches has a layout; 3 is known by number and refused.
template <const ItemLayout* Layout>
constexpr LayoutVariant kPatchVariants[] = {
    {nullptr, nullptr},
    {nullptr, nullptr},
    {Layout, nullptr},
    {nullptr, nullptr},
};
constexpr LayoutVariant kBusToStereoVariants[] = {
    {&kBusToStereoLayout, &kLevelConversion8to10},
    {&kBusToStereoLayout, nullptr},
};
constexpr LayoutVariant kSurroundMonitorVariants[] = {
    {&kSurroundMonitorV0, nullptr},
    {&kSurroundMonitorV1, nullptr},
    {&kSurroundMonitorV2, nullptr},
    {&kSurroundMonitorV3, nullptr},
    {&kSurroundMonitorV4, nullptr},
};

} // namespace

// clang-format on

const VariantTable kInPatchLayoutVariants(kPatchVariants<&kInPatchLayout>);
const VariantTable kOutPatchLayoutVariants(kPatchVariants<&kOutPatchLayout>);
const VariantTable kBusToStereoLayoutVariants(kBusToStereoVariants);
const VariantTable kSurroundMonitorLayoutVariants(kSurroundMonitorVariants);
