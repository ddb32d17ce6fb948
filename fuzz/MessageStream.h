#pragma once
// Fuzz input as the console link delivers it: a stream of messages, each cut after its F7 (the
// last one may have none), handed one by one to a receiver in an exact-size copy, so the
// sanitizer sees any read beyond a message.

#include "memory/wire/SysexConstants.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

template <class Receiver>
void receiveEachMessage(const uint8_t* data, std::size_t size, Receiver&& receive)
{
    std::size_t start = 0;
    while (start < size) {
        std::size_t end = start;
        while (end < size && data[end] != NS_Sysex::kSysexEnd)
            ++end;
        const std::size_t length = end < size ? end - start + 1 : end - start;
        auto message = std::make_unique<uint8_t[]>(length);
        std::memcpy(message.get(), data + start, length);
        receive(static_cast<int>(length), message.get());
        start += length;
    }
}
