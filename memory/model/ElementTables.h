#pragma once
// The console's memory description as compiled-in data: the element description table
// (variable-length records of 32-bit words) and the parameter-type table. Read-only for
// the life of the process; CElementDescParser indexes the element records.

#include <cstddef>
#include <cstdint>

inline constexpr uint32_t kElementCount = 416;
inline constexpr uint32_t kParamTypeCount = 1007;
inline constexpr std::size_t kElementDescTableBytes = 18168;
inline constexpr std::size_t kElementDescTableWords = kElementDescTableBytes / 4;

// Storage kinds of a parameter type: the low bits are the width in bytes (0 for a bit),
// bit 31 marks a signed value.
inline constexpr uint32_t kStorageBit = 0;
inline constexpr uint32_t kStorageU8 = 1;
inline constexpr uint32_t kStorageU16 = 2;
inline constexpr uint32_t kStorageU32 = 4;
inline constexpr uint32_t kStorageSigned = 0x80000000u;
inline constexpr uint32_t kStorageS8 = kStorageSigned | 1;
inline constexpr uint32_t kStorageS16 = kStorageSigned | 2;
inline constexpr uint32_t kStorageS32 = kStorageSigned | 4;

struct ParamTypeDesc
{
    uint32_t storageKind;
    int32_t min;
    int32_t max;
    int32_t defaultValue;
    uint32_t id; // value-kind identifier; only its low 16 bits are ever used, for a kind name
};
static_assert(sizeof(ParamTypeDesc) == 20);

// Word 0 is the element count; then, per element in index order:
//   flags, channelCount | classId << 16, paramCount | groupCount << 16,
//   then one word per parameter: type index | parameter group << 16.
extern const uint32_t kElementDescTable[kElementDescTableWords];
extern const ParamTypeDesc kParamTypeTable[kParamTypeCount];
