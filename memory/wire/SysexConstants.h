#pragma once
// The console's system-exclusive vocabulary, shared by the editor and the console emulator:
// identity bytes, status classes, selectors and the fixed field values of the messages.

#include <array>
#include <cstdint>

namespace NS_Sysex {

// Identity of the console on the wire. Every message carries the maker byte; data and request
// messages carry the model byte at offset 3, the two bulk messages the model tag at offset 4 or 6.
inline constexpr uint8_t kMakerByte = 0x3B;
inline constexpr uint8_t kModelByte = 0x73;
inline constexpr int kModelTagLength = 8;
using ModelTag = std::array<uint8_t, kModelTagLength>;
inline constexpr ModelTag kModelTag = {'K', 'R', '7', '3', '1', '0', 'L', 'M'};

inline constexpr uint8_t kSysexStart = 0xF0;
inline constexpr uint8_t kSysexEnd = 0xF7;
inline constexpr uint8_t kDataBits = 0x7F;
// F8-FF: MIDI real-time bytes, which may stand even inside a system-exclusive message.
inline constexpr uint8_t kFirstRealTimeByte = 0xF8;
// Stands at offset 3 of the bulk request and the bulk block, where the others have the model byte.
inline constexpr uint8_t kBulkMarker = 0x7E;

// High nibble of the status byte (offset 2); the low nibble is the console's device number.
inline constexpr uint8_t kStatusBulkBlock = 0x00;
inline constexpr uint8_t kStatusData = 0x10;
inline constexpr uint8_t kStatusBulkRequest = 0x20;
inline constexpr uint8_t kStatusRequest = 0x30;
inline constexpr uint8_t kStatusClassMask = 0xF0;
inline constexpr uint8_t kDeviceNumberMask = 0x0F;

// Offset 4: the group selector. Receivers accept either one for any group.
inline constexpr uint8_t kSelectorGroup1 = 0x7F;
inline constexpr uint8_t kSelectorGroups = 0x0C;

// Offset 5 behind the selector: a group number 1-5, or one of these message selectors.
inline constexpr uint8_t kSelectLibraryFunction = 0x10; // recall, store, title, clear
inline constexpr uint8_t kSelectPairFunction = 0x11;
inline constexpr uint8_t kSelectEffectTrigger = 0x12;    // behind 7F only
inline constexpr uint8_t kSelectOrderTable = 0x13;       // behind 0C only
inline constexpr uint8_t kSelectLibraryAttribute = 0x14; // protect, scene patch link, move
inline constexpr uint8_t kSelectIgnored = 0x1E;          // recognised and never acted on
inline constexpr uint8_t kSelectMeter = 0x21;            // behind 0C only
inline constexpr uint8_t kSelectClock = 0x22;            // behind 0C only
inline constexpr uint8_t kSelectHeartbeat = 0x7F;        // behind 0C only

// A DIN MIDI cable: 31,250 baud at ten bits per byte.
inline constexpr int kDinMidiBytesPerSecond = 3125;

// A P or C byte of 7F addresses every parameter or channel of an element of at most 127.
inline constexpr int kAllParameters = 0x7F;
inline constexpr int kAllChannels = 0x7F;

// Library function codes: the selector (10 or 14) << 8 | the function bits of the fn byte.
inline constexpr int kFunctionRecall = 0x1000;
inline constexpr int kFunctionStore = 0x1020;
inline constexpr int kFunctionTitle = 0x1040;
inline constexpr int kFunctionClear = 0x1060;
inline constexpr int kFunctionProtect = 0x1400;
inline constexpr int kFunctionPatchLink = 0x1420;
inline constexpr int kFunctionMove = 0x1440;
inline constexpr int kFunctionBitsMask = 0x60;
inline constexpr int kLibraryCodeMask = 0x1F;
inline constexpr int kLibraryTitleLength = 16;

// Library item and target numbering.
// Sub-codes of the effect trigger message: the freeze effect's play and record keys, the
// surround auto-pan's trigger and reset.
inline constexpr int kTriggerFreezePlay = 0;
inline constexpr int kTriggerFreezeRecord = 1;
inline constexpr int kTriggerAutoPan = 2;
inline constexpr int kTriggerAutoPanReset = 3;
inline constexpr int kEffectTriggerLength = 12;

inline constexpr int kWireUndoItem = 8192; // library slot 0, the undo buffer
inline constexpr int kNoLibraryTarget = 256;
inline constexpr int kStoredOnConsole = 0x3FFF; // store target: the console stored the item itself

// Channel bases of the pair function, by pair element.
inline constexpr int kPairBaseInput = 0;
inline constexpr int kPairBaseBus = 128;
inline constexpr int kPairBaseAux = 256;
inline constexpr int kPairBaseMatrix = 384;
inline constexpr int kPairBaseStereo = 512;

// Order tables, by their k byte.
inline constexpr int kOrderTableScene = 0x00;
inline constexpr int kOrderTableAutomix = 0x0B;

// Meter stop is a meter request whose group byte is 7F.
inline constexpr int kMeterStopGroup = 0x7F;

// Clock request bytes.
inline constexpr int kClockOn = 0x00;
inline constexpr int kClockOff = 0x7F;

// Bulk blocks: bytes counted and summed run from the model tag to the last data byte.
inline constexpr int kBulkBlockRawMax = 3072;
inline constexpr int kBulkBlockPackedMax = 3511;
inline constexpr int kBulkCountedFrom = 6;
inline constexpr char kBulkTypeAutomix = 'a';
inline constexpr char kBulkTypePluginCard = 'N';
inline constexpr char kBulkTypeScene = 'm';

} // namespace NS_Sysex
