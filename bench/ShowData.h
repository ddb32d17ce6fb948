#pragma once
// The data of the LZH benchmarks: one show's 99 scene images as the scene layout packs them,
// and their concatenation, which the comparison with Debian's lhasa decodes as well.

#include "memory/store/ItemLayouts.h"
#include "tests/memory/store/ShowScenes.h"
#include "tests/memory/store/StoreFixtures.h"

#include <vector>

inline constexpr uint32_t kShowSceneCount = 99;

struct ShowData
{
    std::vector<std::vector<uint8_t>> scenes;
    std::vector<uint8_t> all;

    ShowData()
    {
        BuiltMemory built;
        LayoutCollection scene(*built.memory, kSceneLayoutVariants, kSceneCurrentVariant, 1, true);
        scene.init();
        scenes = showScenes(*built.memory, scene, kShowSceneCount);
        for (const auto& image : scenes)
            all.insert(all.end(), image.begin(), image.end());
    }
};
