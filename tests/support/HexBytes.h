#pragma once
// Byte strings for wire tests: "F0 mk 13 md ... F7", where mk, md and tag stand for the
// maker byte, the model byte and the eight bytes of the model tag.

#include "memory/wire/SysexConstants.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<uint8_t> bytes(const std::string& text)
{
    std::vector<uint8_t> out;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (word == "mk")
            out.push_back(NS_Sysex::kMakerByte);
        else if (word == "md")
            out.push_back(NS_Sysex::kModelByte);
        else if (word == "tag")
            out.insert(out.end(), NS_Sysex::kModelTag.begin(), NS_Sysex::kModelTag.end());
        else
            out.push_back(static_cast<uint8_t>(std::stoi(word, nullptr, 16)));
    }
    return out;
}

inline std::string hex(const uint8_t* data, std::size_t length)
{
    std::string out;
    char digits[8];
    for (std::size_t i = 0; i < length; ++i) {
        std::snprintf(digits, sizeof digits, i == 0 ? "%02X" : " %02X", data[i]);
        out += digits;
    }
    return out;
}

inline std::string hex(const std::vector<uint8_t>& data) { return hex(data.data(), data.size()); }

// The bytes a builder writes: build(out) returns the length it wrote.
template <class Build>
std::vector<uint8_t> built(Build build, std::size_t capacity = 4096)
{
    std::vector<uint8_t> out(capacity);
    out.resize(static_cast<std::size_t>(build(out.data())));
    return out;
}
