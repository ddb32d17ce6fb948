/*
 * Wraps a CSceneMemory behind the ISceneMemory interface. The factory looks up the scene memory
 * inside the memory image and hands out an adapter bound to it by reference. Each call then goes
 * straight through with its arguments and returned status unchanged, so range checks and error
 * codes are those of the scene memory itself.
 */
#include "memory/api/cells/SceneMemoryLink.h"

#include "memory/model/CMixerMemory.h"
#include "memory/store/CSceneMemory.h"

namespace {

class SceneMemoryLink final : public ISceneMemory
{
public:
    explicit SceneMemoryLink(CSceneMemory& scenes) : m_scenes(scenes) {}

    uint32_t orderTableSize() const override { return m_scenes.orderTableSize(); }
    void getOrderTable(uint8_t* out) const override { m_scenes.getOrderTable(out); }
    // A table that is no reordering of the scenes changes nothing.
    void setOrderTable(const uint8_t* table) override { m_scenes.setOrderTable(table); }

    ModelStatus setInPatchLink(uint32_t scene, uint8_t link, uint32_t flags) override
    {
        return m_scenes.setInPatchLink(scene, link, flags);
    }
    ModelStatus setOutPatchLink(uint32_t scene, uint8_t link, uint32_t flags) override
    {
        return m_scenes.setOutPatchLink(scene, link, flags);
    }
    ModelStatus patchLinks(uint32_t scene, uint8_t& in, uint8_t& out) const override
    {
        return m_scenes.patchLinks(scene, in, out);
    }
    ModelStatus moveScene(uint32_t from, uint32_t to, uint32_t flags) override
    {
        return m_scenes.moveScene(from, to, flags);
    }

    // The length goes on by reference, so whatever the scene memory stores in it reaches the
    // caller directly.
    ModelStatus readCurrentCompressed(uint32_t kind, uint32_t channel, uint8_t* buffer, uint32_t& length) override
    {
        return m_scenes.readCurrentCompressed(kind, channel, buffer, length);
    }
    ModelStatus writeCurrentCompressed(uint32_t kind, uint32_t channel, uint32_t flags, const uint8_t* data,
                                       uint32_t length, bool asRecall) override
    {
        return m_scenes.writeCurrentCompressed(kind, channel, flags, data, length, asRecall);
    }

    ModelStatus checkCurrentCompressed(const uint8_t* data, uint32_t length) override
    {
        return m_scenes.checkCurrentCompressed(data, length);
    }

private:
    CSceneMemory& m_scenes;
};

} // namespace

std::unique_ptr<ISceneMemory> makeSceneMemoryLink(CMixerMemory& memory)
{
    // The cast gives null both when the image has no scene memory and when it has one of another
    // class. The caller gets a null pointer in either case and must test it before use.
    auto* scenes = dynamic_cast<CSceneMemory*>(memory.sceneMemory());
    return scenes ? std::make_unique<SceneMemoryLink>(*scenes) : nullptr;
}
