#pragma once
// The channel library: whole channel settings of any channel kind in one library of 130 slots.
// Each kind packs its own set of elements, so the layout and the preset set are switched by kind
// before every pack, unpack and validation. An image records the kind, the channel and the AUX
// pairing it was stored from (bytes 19-21); it recalls only onto a channel of its own kind,
// never overwrites the link and key settings of the target, moves the balance to the partner
// when a stereo entry lands on the other side of the pair, and leaves the target's fader group
// consistent. Every image is as long as the input kind's (200 bytes), its checksum last.
//
// No locking: callers hold the memory API's mutex.

#include "memory/store/CPresetLibrary.h"

// Bytes of a channel image beyond the attribute byte.
inline constexpr uint32_t kChannelImageKindOffset = 19;
inline constexpr uint32_t kChannelImageIndexOffset = 20;
inline constexpr uint32_t kChannelImagePairingOffset = 21;

class CChLibrary final : public CPresetLibrary
{
public:
    explicit CChLibrary(CMixerMemory& owner);

    void init() override;
    ModelStatus readItem(uint32_t kind, uint32_t index, uint8_t* out, bool withChecksum) override;
    // Refuses an image of another kind (0xFFF9) before anything is written.
    ModelStatus recallItem(uint32_t kind, uint32_t index, uint32_t flags, const uint8_t* image,
                           uint32_t length) override;
    ModelStatus validateImage(const uint8_t* image, uint32_t length, uint8_t* out, uint32_t outLength, uint32_t item,
                              bool& converted) override;
    ModelStatus slotValueAt(uint32_t slot, uint32_t element, uint32_t param, uint32_t channel, int32_t& value) override;
    ModelStatus recall(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags) override;
    ModelStatus recallCore(uint32_t kind, uint32_t index, uint32_t slot, uint32_t flags) override;
    ModelStatus selectKind(uint32_t kind) override;
    ModelStatus snapshotToUndoBuffer(uint32_t kind, uint32_t index, const uint8_t* image, uint32_t length) override;
    // The initial data of the input kind, with the live AUX pairing.
    ModelStatus resetToInitial(uint32_t slot) override;

    ModelStatus layoutsOfKind(uint32_t kind, VariantTable& table) const;
    static uint8_t kindOfImage(const uint8_t* image) { return image[kChannelImageKindOffset]; }
    uint8_t kindOfSlot(uint32_t slot) const;
    static uint8_t indexOfImage(const uint8_t* image) { return image[kChannelImageIndexOffset]; }
    uint8_t indexOfSlot(uint32_t slot) const;
    uint8_t pairingOfSlot(uint32_t slot) const;
    static void setKindOfImage(uint32_t kind, uint8_t* image) { image[kChannelImageKindOffset] = uint8_t(kind); }
    static void setIndexOfImage(uint32_t index, uint8_t* image) { image[kChannelImageIndexOffset] = uint8_t(index); }
    // Byte 21 from the live AUX pairing.
    void setPairingOfImage(uint8_t* image) const;
    void prepareSlotRecall(uint32_t kind, uint32_t index, uint32_t slot);
    // The pair swap for a stereo or matrix entry that lands on the other side of its pair.
    void preparePairSwap(uint32_t kind, uint32_t index, const uint8_t* image);
    // Re-captures the levels of the fader group the recalled channel follows.
    void finishChannelRecall(uint32_t kind, uint32_t index, uint32_t flags);

    // Cells a channel recall leaves alone: the gate link and keys, every compressor link, and the
    // AUX pans whose pair is pan-linked.
    static bool channelRecallFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel,
                                    int32_t value, uint32_t flags);

private:
    // The channel exists in the kind.
    bool hasChannel(uint32_t kind, uint32_t index) const;
};
