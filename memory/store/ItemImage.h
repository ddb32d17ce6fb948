#pragma once
// Byte-level access to item images: the complemented 16-bit checksum in the last word, and
// single values in the console's packing (bits from the least significant bit, 16- and 32-bit
// values big-endian, signed kinds sign-extended on reading).

#include <cstdint>

// Bytes one run of `channels` values of a storage kind takes in an image.
uint32_t runBytes(uint32_t storageKind, uint32_t channels);

// Complement of the 16-bit sum of the big-endian words from byte `start` up to, not including,
// the last word of `length` bytes.
uint16_t computeChecksum(const uint8_t* image, uint32_t start, uint32_t length);
void storeChecksum(uint16_t value, uint8_t* image, uint32_t length);
uint16_t storedChecksum(const uint8_t* image, uint32_t length);
bool verifyChecksum(const uint8_t* image, uint32_t start, uint32_t length);
void fixChecksum(uint8_t* image, uint32_t length);

uint16_t readWord(const uint8_t* bytes);
void writeWord(uint8_t* bytes, uint16_t value);
uint32_t readLong(const uint8_t* bytes);
void writeLong(uint8_t* bytes, uint32_t value);

// Channel `channel` of a run that starts at `run`.
int32_t readRunValue(const uint8_t* run, uint32_t storageKind, uint32_t channel);
void writeRunValue(uint8_t* run, uint32_t storageKind, uint32_t channel, int32_t value);
