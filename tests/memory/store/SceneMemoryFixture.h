#pragma once
// A memory image built and reset as the memory API builds it, with its scene memory, and one
// verb per scene operation for the tests.

#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemImage.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SceneMemoryTest : public ::testing::Test
{
protected:
    using Bytes = std::vector<uint8_t>;

    CSceneMemory& scenes() const { return *static_cast<CSceneMemory*>(memory.sceneMemory()); }
    CElement* el(uint32_t element) const { return memory.element(element); }

    ModelStatus store(uint32_t slot) { return scenes().store(0, 0, slot, kFlagsAll); }
    ModelStatus recall(uint32_t slot, uint32_t flags = kFlagsAll) { return scenes().recall(0, 0, slot, flags); }
    ModelStatus undo() { return recall(0); }

    // An edit by the user: through the element's setter, as the memory API writes.
    void setFader(uint32_t channel, int32_t value) { el(kInputFader)->setValue(channel, 0, value, kFlagsAll); }
    int32_t fader(uint32_t channel) const { return el(kInputFader)->getValue(channel, 0); }
    void setPreference(uint32_t channel, int32_t value)
    {
        el(kSetupPreference)->setValue(channel, 0, value, kFlagsAll);
    }
    void setLiveTitle(const char* title)
    {
        for (uint32_t p = 0; p < 16; ++p)
            el(kSceneTitle)->setValue(0, p, title[p], kFlagsAll);
    }
    std::string liveTitle() const
    {
        std::string text;
        for (uint32_t p = 0; p < 16; ++p)
            text += char(el(kSceneTitle)->getValue(0, p));
        return text;
    }
    int32_t backup(uint32_t param) const { return el(kBackupMemoryScene)->getValue(0, param); }

    std::string title(uint32_t slot) const
    {
        char text[kTitleTextBytes];
        scenes().title(slot, text);
        return text;
    }
    // The stored form of an item as it travels.
    Bytes item(uint32_t index) const
    {
        const uint8_t* data = nullptr;
        uint32_t length = 0;
        if (scenes().getItem(index, data, length) != kStatusOk)
            return {};
        return Bytes(data, data + length);
    }
    Bytes plain(uint32_t slot) const
    {
        Bytes image(kSceneWorkBufferBytes);
        EXPECT_EQ(scenes().readStoredScene(slot, image.data()), kStatusOk) << slot;
        image.resize(scenes().itemSize());
        return image;
    }
    // The live scene as the scene layout packs it, checksum word left out.
    Bytes live() const
    {
        Bytes image(scenes().itemSize());
        scenes().readItem(0, 0, image.data(), true);
        image.resize(image.size() - 2);
        return image;
    }
    int32_t slotFader(uint32_t slot, uint32_t channel)
    {
        int32_t value = -1;
        EXPECT_EQ(scenes().slotValueAt(slot, kInputFader, 0, channel, value), kStatusOk);
        return value;
    }

    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
};
