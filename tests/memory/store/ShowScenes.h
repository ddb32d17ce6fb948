#pragma once
// Scenes as a show stores them, for the tests, the benchmarks and the fuzz seeds: every input
// channel with its own fader, pan, EQ and send levels, and a title; each scene differs from
// the one before in a handful of channels, as a show's scenes do. The live memory is left
// holding the last scene.

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CCollectionBase.h"

#include <cstdio>
#include <random>
#include <vector>

inline void editShowChannel(CMixerMemory& memory, uint32_t channel, std::mt19937& random)
{
    const auto set = [&](uint32_t element, uint32_t param) {
        CElement* el = memory.element(element);
        const int32_t low = el->minValue(param);
        const int32_t high = el->maxValue(param);
        el->setValueCore(channel, param, low + int32_t(random() % uint32_t(high - low + 1)), kFlagsAll);
    };
    set(kInputFader, 0);
    set(kInputChannelPan, 0);
    for (uint32_t p = 0; p < 16; ++p)
        set(kInputEQ, p);
    for (uint32_t send = 0; send < 12; ++send)
        set(kInputAUX, 3 * send + 2);
}

inline void setLiveSceneTitle(CMixerMemory& memory, const char* title)
{
    CElement* el = memory.element(kSceneTitle);
    for (uint32_t p = 0; p < 16; ++p)
        el->setValueCore(0, p, title[p], kFlagsAll);
}

// Makes the live memory hold show scene `n` of a show started from the current state, one
// step after scene n - 1.
inline void stepShowScene(CMixerMemory& memory, uint32_t n, std::mt19937& random)
{
    const uint32_t changed = n == 0 ? 48 : 2 + random() % 6;
    for (uint32_t i = 0; i < changed; ++i)
        editShowChannel(memory, n == 0 ? i : random() % 48, random);
    char title[17];
    std::snprintf(title, sizeof title, "Show scene %-5u", n + 1);
    setLiveSceneTitle(memory, title);
}

// `count` packed scene images (with checksums) of one show.
inline std::vector<std::vector<uint8_t>> showScenes(CMixerMemory& memory, CCollectionBase& scene, uint32_t count,
                                                    uint32_t seed = 7)
{
    std::mt19937 random(seed);
    std::vector<std::vector<uint8_t>> scenes;
    for (uint32_t n = 0; n < count; ++n) {
        stepShowScene(memory, n, random);
        scenes.emplace_back(scene.itemSize());
        scene.readItem(0, 0, scenes.back().data(), true);
    }
    return scenes;
}
