#pragma once
// Small services of the console memory model: memory primitives for images and bitmaps, byte
// order, the checksum that closes every stored item image, the blank kind names, and the
// automix status test.

#include <cstddef>
#include <cstdint>

class CElement;

void memCopy(const void* source, void* destination, std::size_t bytes);
void memFill(void* destination, std::size_t bytes, uint8_t value);
void memZero(void* destination, std::size_t bytes);
// False for zero bytes: an empty range never counts as equal.
bool memEqual(const void* a, const void* b, std::size_t bytes);

uint16_t byteSwap16(uint16_t value);
uint32_t byteSwap32(uint32_t value);

// The complement of the 16-bit sum of the big-endian words from byte `start` up to, not
// including, the last word of `length` bytes: the checksum that closes every item image. The
// one routine for it; the item images of the store layer use it too.
uint16_t complementedWordSum(const uint8_t* image, std::size_t start, std::size_t length);
// The same from byte 0, returned in big-endian byte order so that it can be copied into that
// last word as it is.
uint16_t itemChecksum(const uint8_t* image, std::size_t bytes);

// Kind names of elements and parameter types are not part of the module: every id gets eight
// blanks. out must hold nine characters.
void blankName8(uint32_t id, char* out);

void* heapAlloc(std::size_t bytes);
int heapFree(void* block);

// False while the automix sequencer runs (kAutomixSeqStatus bit 0 set and bit 7 clear).
bool isAutomixIdle(CElement* const* elements);
// The same for a kAutomixSeqStatus value.
bool isAutomixIdleStatus(int32_t status);

// The LCD cursor position limit: cursor values from this on mean "no cursor".
inline constexpr int32_t kLcdCursorLimit = 32000;
