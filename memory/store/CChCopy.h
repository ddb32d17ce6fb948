#pragma once
// The console's channel clipboard: copies the settings of one channel and pastes them onto
// another channel of the same kind, restricted by the console's paste preferences (23-30) to
// faders, on switches, pans, surround, sends or EQ. The copy is exactly a channel-library entry
// of the source channel and the paste a channel-library recall through the paste filter. While
// the console dials another scene than the last one recalled, the copy comes from, and the
// paste goes into, that stored scene instead of the live mix.
//
// CGlobalCopy is the same clipboard over the scene memory: it copies the whole current scene
// and pastes through the global paste selection. It also keeps twenty global paste buffers,
// which nothing fills; the scene memory drops them whenever stored scenes change.
//
// Owned by the memory image, built right after the libraries and initialised at once. No lock
// of its own: every caller holds the memory API's mutex.

#include "memory/model/MemoryServices.h"
#include "memory/model/StripNumbering.h"
#include "memory/store/CCollectionBase.h"
#include "memory/store/IStoredScenes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CLibraryBase;
class CMixerMemory;

// Console channels that have a clipboard kind: inputs 0-47, AUX 48-55, buses 56-63 and the
// stereo pair 64-65; everything from the remote strips on is refused.
inline constexpr int kCopyChannelEnd = kFirstRemoteStrip;

// Paste callback types: each is told (kind, index, 0) after a paste into the live mix.
inline constexpr uint32_t kPasteCallbackFirst = 1;
inline constexpr uint32_t kPasteCallbackSecond = 2;
using PasteCallback = std::function<void(uint32_t kind, uint32_t index, uint32_t)>;

class CChCopy : public IMemoryCopyBuffer
{
public:
    CChCopy(CMixerMemory& owner, uint32_t library, RecallFilter filter);
    ~CChCopy() override;
    CChCopy(const CChCopy&) = delete;
    CChCopy& operator=(const CChCopy&) = delete;

    // The copy buffer: one item image of the library, from the memory image's work region.
    void init() override;
    // The selected channel, from the dialled scene while one is dialled.
    virtual ModelStatus copySelected();
    virtual ModelStatus copy(int channel, bool fromScene);
    virtual ModelStatus pasteSelected();
    virtual ModelStatus paste(int channel, bool intoScene, uint32_t flags);
    // True with kind 0 when nothing is held; else false and the kind the copy was taken from.
    virtual bool isEmpty(uint32_t& kind) const;
    virtual bool hasData() const { return m_hasCopy; }
    // Types 1 and 2 set that paste callback; other types are refused.
    virtual bool setOption(uint32_t type, PasteCallback callback);
    // kStatusBadIndex for a channel without a clipboard kind.
    static ModelStatus channelKind(int channel, uint32_t& kind, uint32_t& index);
    // The console shows another scene number than the last one recalled or stored.
    virtual bool sceneDialled() const;
    virtual bool sceneDialledForPaste() const { return sceneDialled(); }
    int selectedChannel() const;

    ModelStatus copyCurrent(uint32_t kind, uint32_t index) { return copyFromCurrent(kind, index); }
    ModelStatus copyFromScene(uint32_t scene, uint32_t kind, uint32_t index);
    ModelStatus copyFromCurrent(uint32_t kind, uint32_t index);
    ModelStatus pasteToCurrent(uint32_t kind, uint32_t index, uint32_t flags);
    ModelStatus pasteIntoScene(uint32_t scene, uint32_t kind, uint32_t index);
    ModelStatus pasteCore(uint32_t kind, uint32_t index, uint32_t flags);

    // The cells a channel paste writes, by the console's paste preferences 23-30.
    static bool pasteFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel,
                            int32_t value, uint32_t flags);

    const uint8_t* buffer() const { return m_buffer; }
    uint32_t bufferSize() const { return m_bufferSize; }

protected:
    CMixerMemory& owner() const { return m_owner; }
    CLibraryBase* library() const;
    // The dialled scene: the number the console shows.
    uint32_t dialledScene() const;
    // Runs `work` with the memory image's scene image redirected to a copy of stored scene
    // `scene`, restores the scene image on every path and, when `work` succeeded, hands the
    // copy to `finish`.
    template <typename Work, typename Finish>
    ModelStatus withStoredScene(uint32_t scene, Work work, Finish finish);

private:
    CMixerMemory& m_owner;
    uint32_t m_library;
    RecallFilter m_filter;
    uint8_t* m_buffer = nullptr;
    uint32_t m_bufferSize = 0;
    bool m_hasCopy = false;
    PasteCallback m_callbacks[2];
};

class CGlobalCopy final : public CChCopy
{
public:
    static constexpr uint32_t kPasteBufferCount = 20;
    struct PasteBuffer
    {
        uint16_t number = 0;
        std::unique_ptr<uint8_t[]> image;
        uint32_t inUse = 0;
    };

    explicit CGlobalCopy(CMixerMemory& owner);

    // The whole current scene.
    ModelStatus copySelected() override;
    ModelStatus pasteSelected() override;
    bool isEmpty(uint32_t& kind) const override;
    bool sceneDialled() const override { return false; }
    bool sceneDialledForPaste() const override { return true; }
    // Releases every global paste buffer in use; called whenever stored scenes change.
    void dropBuffers() override;
    const PasteBuffer& pasteBuffer(uint32_t index) const { return m_pasteBuffers[index]; }

    static bool globalPasteRecallFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel,
                                        int32_t value, uint32_t flags);

private:
    std::array<PasteBuffer, kPasteBufferCount> m_pasteBuffers;
};
