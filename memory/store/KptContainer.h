#pragma once
// The record container every binary image on disk travels in: the console file, the binary part
// of the session document and of the host project stream, and every library file. A container is
// a tree of records laid out depth first: a file record with its directory, then its children
// in directory order. A plain file lists data records of one kind; a container (kind 0) lists
// plain files, each with its kind as its directory number. Every value is big-endian.
//
// Record header, 8 bytes: type (1 file, 2 directory, 3 data), pad flag (1 when a data body was
// padded to even length), two reserved bytes, the body length (padded) as 32 bits.
// File body, 8 bytes: version, kind, flags (0x80 for a container), entry count, format id.
// Directory entry, 8 bytes: number (item number, or the child's kind), two reserved bytes, the
// offset of the child's record header from the container's first byte.
//
// Writer: CKptDataEncoder. Reader: CKptDataDecoder. Both are Qt-free and keep no global state.

#include <cstdint>
#include <optional>

inline constexpr uint8_t kKptTypeFile = 1;
inline constexpr uint8_t kKptTypeDirectory = 2;
inline constexpr uint8_t kKptTypeData = 3;

inline constexpr uint32_t kKptHeaderBytes = 8;
inline constexpr uint32_t kKptFileBodyBytes = 8;
inline constexpr uint32_t kKptEntryBytes = 8;
// File header, file body and directory header come before the first entry.
inline constexpr uint32_t kKptFileFixedBytes = 2 * kKptHeaderBytes + kKptFileBodyBytes;

inline constexpr uint16_t kKptVersion = 0x0100;
// What every writer of this editor puts in a file's format id.
inline constexpr uint16_t kKptFormatId = 0x0200;
inline constexpr uint8_t kKptContainerFlags = 0x80;

// Containers may hold containers; a reader follows at most this many files from the root down.
inline constexpr uint32_t kKptMaxDepth = 8;

// What the item images of a file are.
enum EKptKind : uint8_t {
    kKptContainer = 0,
    kKptScene = 16,
    kKptAutomix = 32,
    kKptEQLibrary = 49,
    kKptGateLibrary = 50,
    kKptCompLibrary = 51,
    kKptEffectLibrary = 52,
    kKptChannelLibrary = 53,
    kKptGEQLibrary = 54,
    kKptInPatchLibrary = 55,
    kKptOutPatchLibrary = 56,
    kKptBusToStereoLibrary = 57,
    kKptSurroundMonitorLibrary = 58,
    kKptUdefLayers = 65,
    kKptUnusedLayers = 66,
    kKptUdefKeys = 67,
    kKptAsgnLayers = 68,
    kKptSetup = 80,
    kKptProgramChange = 96,
    kKptControlChange = 112,
    kKptPluginCard = 240,
};

// The item number that stands for the current data of a library (the current scene, the current
// patch); the stored field has 16 bits, so some kinds store it as kKptStoredCurrent.
inline constexpr uint32_t kKptCurrentItem = 256;
inline constexpr uint16_t kKptStoredCurrent = 0xFFFE;

// Whether a writer accepts the kind (kind 0 only as the kind of a container file).
bool kptKnownKind(uint8_t kind);
// The 16-bit number an item of the kind is stored under; none when the kind does not take the
// number (or is not known, or is 0).
std::optional<uint16_t> kptStoredNumber(uint8_t kind, uint32_t number);
// The item number a stored number stands for; none when no item is stored that way (kinds that
// store the number plus one never store 0).
std::optional<uint32_t> kptItemNumber(uint8_t kind, uint16_t stored);
