#pragma once
// One cell and a value: the record of undo steps, of copy and paste of widget values and of
// pairing. In a QDataStream (big-endian) it is 12 bytes: i32 channel, i8 group, i16 element in
// group, i8 parameter, i32 value.

#include <cstdint>

class QDataStream;
class TMemProxy;

struct TMemChange
{
    static constexpr int kStreamSize = 12;

    int16_t element = 0; // within its group
    uint8_t param = 0;
    int8_t group = 0; // 1-5
    int32_t channel = 0;
    int32_t value = 0;

    // Fills the record from the stream; nothing with a null stream. False when the stream ran
    // short (the record is then left unchanged).
    bool read(QDataStream* stream);
    void write(QDataStream& stream) const;
    // The proxy's cell with the value; paramOverride replaces the proxy's parameter when it is
    // 0 or more. Written to the stream when one is given.
    void make(const TMemProxy& proxy, int value, QDataStream* stream, int paramOverride = -1);
    // A copy of the record, written to the stream when one is given.
    void copy(const TMemChange& record, QDataStream* stream);
    // Does the record serve a proxy on this element (within its group) and parameter? One
    // control shows the whole AUX send block of kInputAUX and all band gains of kGEQ.
    bool matches(int elementInGroup, int parameter) const;
    int elementIndex() const;
};
