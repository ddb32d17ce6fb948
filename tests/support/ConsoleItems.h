#pragma once
// Items in the form the console keeps them, for tests that give the console or the editor data
// of their own: automix takes as the automix library checks them (tagged header, body length,
// title), with a body that compresses as a recorded mix does or one that no compression shrinks
// (for items of many blocks), and order tables that reorder slots.

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/CAutomixLibrary.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

// An expanded automix: the tag, the body length and a title in the header, then a body of
// events that repeat with small changes, as a recorded mix does.
inline std::vector<uint8_t> automixTake(uint32_t bodyLength, const char* title = "Show A          ", uint8_t seed = 0)
{
    std::vector<uint8_t> image(kAutomixHeaderBytes + bodyLength);
    std::memcpy(image.data() + kAutomixTagOffset, kAutomixTag, kAutomixTagBytes);
    writeLong(image.data() + kAutomixBodyLengthOffset, bodyLength);
    std::memcpy(image.data() + kAutomixTitleOffset, title, kAutomixTitleBytes);
    for (uint32_t i = 0; i < bodyLength; ++i)
        image[kAutomixHeaderBytes + i] = uint8_t((i % 7 == 0 ? i / 7 : i % 13) + seed);
    return image;
}

// The same with a body of noise: compressed it comes out a little longer than it is.
inline std::vector<uint8_t> noisyAutomixTake(uint32_t bodyLength, uint32_t seed = 1)
{
    std::vector<uint8_t> image = automixTake(bodyLength);
    uint32_t state = seed * 2654435761u + 1;
    for (uint32_t i = 0; i < bodyLength; ++i) {
        state = state * 1664525u + 1013904223u;
        image[kAutomixHeaderBytes + i] = uint8_t(state >> 24);
    }
    return image;
}

// The compressed form a library keeps and the console sends.
inline std::vector<uint8_t> compressedTake(const CAutomixLibrary& library, const std::vector<uint8_t>& image)
{
    std::vector<uint8_t> out(size_t(automixCompressedBound(image.size())));
    uint32_t length = 0;
    if (library.compress(image.data(), uint32_t(image.size()), out.data(), uint32_t(out.size()), length) != kStatusOk)
        return {};
    out.resize(length);
    return out;
}

// An order table of `entries` big-endian 16-bit entries in order, with the given pairs of
// entries swapped.
inline std::vector<uint8_t> orderTableWithSwaps(uint32_t entries, std::initializer_list<std::pair<int, int>> swaps)
{
    std::vector<uint16_t> order(entries);
    for (uint32_t i = 0; i < entries; ++i)
        order[i] = uint16_t(i);
    for (const auto& [a, b] : swaps)
        std::swap(order[size_t(a)], order[size_t(b)]);
    std::vector<uint8_t> raw(2 * size_t(entries));
    for (uint32_t i = 0; i < entries; ++i) {
        raw[2 * i] = uint8_t(order[i] >> 8);
        raw[2 * i + 1] = uint8_t(order[i]);
    }
    return raw;
}

// Scenes, library slots, automix memories and both order tables of a console's own: every store
// a transfer with all libraries moves holds something, the undo buffers too. The last scene
// operation is a recall of slot 3, which leaves the scene it replaced (the last stored, 100) in
// the undo slot.
inline void fillConsoleLibraries(CMixerMemory& memory, CAutomixLibrary& automix)
{
    auto* scenes = dynamic_cast<CSceneMemory*>(memory.sceneMemory());
    ASSERT_NE(scenes, nullptr);
    for (uint32_t slot : {2u, 3u, 50u, 100u}) {
        memory.element(kInputFader)->setValue(slot % 48, 0, int32_t(10 * slot), kFlagsAll);
        ASSERT_EQ(scenes->store(0, 0, slot, kFlagsAll), kStatusOk);
    }
    ASSERT_EQ(scenes->setOrderTable(orderTableWithSwaps(kSceneSlotCount, {{2, 50}, {4, 99}}).data()), kStatusOk);
    ASSERT_EQ(scenes->recall(0, 0, 3, kFlagsAll), kStatusOk);
    for (const auto& [kind, slot, channel] : {std::tuple{kLibraryEqualizer, 41u, 2u},
                                              {kLibraryEqualizer, 200u, 3u},
                                              {kLibraryGate, 5u, 4u},
                                              {kLibraryCompressor, 37u, 1u},
                                              {kLibraryChannel, 3u, 6u},
                                              {kLibraryEffect, 68u, 0u},
                                              {kLibraryBusToStereo, 2u, 0u},
                                              {kLibraryInputPatch, 33u, 0u},
                                              {kLibraryOutputPatch, 2u, 0u},
                                              {kLibrarySurroundMonitor, 5u, 0u}}) {
        auto* library = dynamic_cast<CLibraryBase*>(memory.library(kind));
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(library->store(0, channel, slot, kFlagsAll), kStatusOk) << kind;
    }
    for (const auto& [slot, body] : {std::pair{1, 3000u}, {4, 9000u}, {16, 500u}}) {
        const std::vector<uint8_t> take = compressedTake(automix, automixTake(body, "Take            ", uint8_t(slot)));
        ASSERT_EQ(automix.store(slot, take.data(), uint32_t(take.size())), kStatusOk);
    }
    ASSERT_EQ(automix.setOrderTable(orderTableWithSwaps(kAutomixSlotCount, {{2, 9}}).data()), kStatusOk);
}
