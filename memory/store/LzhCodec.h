#pragma once
// The compressor of stored scenes and automix memories: LZ77 over a 1024-byte window with
// static Huffman codes per block, the coding of LHA's -lh5- method with a smaller window
// (matches of 3 to 255 bytes, 509 literal/length codes, 11 position codes). A stream is the
// uncompressed length, 32-bit big-endian, then the bit stream; streams travel unchanged in
// bulk dumps and files, so the format is shared with the console, and the compressor's
// choices (parse, block limits, trees) reproduce the console's output byte for byte.
//
// No state between calls: each call allocates its work area and frees it before returning, so
// any thread may call at any time.

#include <cstdint>

inline constexpr uint32_t kLzhHeaderBytes = 4;

// Compresses `length` bytes into `output`, header included. Returns the stream length, or 0
// for an empty input or when the stream would not fit `capacity` (nothing past `capacity` is
// written either way).
uint32_t lzhCompress(const uint8_t* input, uint32_t length, uint8_t* output, uint32_t capacity);

enum class LzhStatus : uint8_t {
    Ok,
    NoHeader,    // fewer than four bytes
    NoRoom,      // the header's length exceeds the output capacity
    BadTable,    // code lengths that form no prefix code, or a table that overflows
    EmptyBlock,  // a block of no codes: a stream that would produce nothing more
    Truncated,   // the codes run past the end of the stream
    BeforeStart, // a match that reaches back before the first byte of the output
};

// The uncompressed length a stream announces; false when it has no complete header.
bool lzhStreamLength(const uint8_t* stream, uint32_t streamLength, uint32_t& length);

// Expands a stream of `streamLength` bytes into `output`. On Ok, `length` is the header's
// length and exactly that many bytes were written. Never writes past `capacity` and never
// reads past `streamLength`: the look-ahead past the end reads zero bits, and a stream whose
// codes need any of them is Truncated. A match reaching before the first byte (which a window
// filled with spaces would answer) is refused: the compressor never writes one, as it matches
// only bytes it has already coded. On failure the output may hold a partial expansion.
LzhStatus lzhDecompress(const uint8_t* stream, uint32_t streamLength, uint8_t* output, uint32_t capacity,
                        uint32_t& length);
