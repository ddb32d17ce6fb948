#pragma once
// The channel kinds of the channel libraries as the stores number them.

#include <cstdint>

inline constexpr uint32_t kInputKind = 0;
inline constexpr uint32_t kBusKind = 1;
inline constexpr uint32_t kAuxKind = 2;
inline constexpr uint32_t kMatrixKind = 3;
inline constexpr uint32_t kStereoKind = 4;
