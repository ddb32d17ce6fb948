#pragma once
// The integer names of the observer and binding interfaces: notifications carry raw bytes and
// a 32-bit extra word.

#include <cstdint>

using UINT8 = std::uint8_t;
using UInt32 = std::uint32_t;
