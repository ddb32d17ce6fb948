#include "memory/store/CChCopy.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/GroupTable.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/CChLibrary.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/RecallSafe.h"
#include "memory/store/StoreStatus.h"

#include <algorithm>
#include <cstring>

namespace {

// kBackupMemoryScene (channel 0): the number the console shows and the scene last recalled or
// stored.
constexpr uint32_t kMemSceneNow = 0;
constexpr uint32_t kMemSceneLast = 1;

// The console's paste preferences (kSetupPreference, parameter 0, at these channels).
namespace PastePreference {
enum : uint32_t {
    kWholeChannel = 23,
    kFaders = 24,
    kChannelOn = 25,
    kPans = 26,
    kSurround = 27,
    kSendLevels = 28,
    kSendOn = 29,
    kEQ = 30,
};
}

// Parameter 0 of each kind's fader, on switch and pan is the cell itself (the fade time and the
// like follow it).
constexpr uint32_t kMainParam = 0;
// kInputAUX: three parameters per AUX send, the on switch first.
constexpr uint32_t kAuxSendParams = 3;

bool preference(CElement* const* elements, uint32_t channel)
{
    const CElement* setup = elements[kSetupPreference];
    return setup && setup->getValue(channel, 0) != 0;
}

bool isOneOf(uint32_t element, std::initializer_list<uint32_t> set)
{
    return std::find(set.begin(), set.end(), element) != set.end();
}

bool isSendOn(uint32_t element, uint32_t param)
{
    if (element == kInputAUX)
        return param % kAuxSendParams == 0;
    return isOneOf(element, {kBusToMatrix, kAUXToMatrix, kStereoToMatrix}) && param % 2 == 0;
}

bool isSendLevel(uint32_t element, uint32_t param)
{
    if (element == kInputAUX)
        return param % kAuxSendParams != 0;
    if (isOneOf(element, {kBusToMatrix, kAUXToMatrix, kStereoToMatrix}))
        return param % 2 == 1;
    return isOneOf(element, {kBusToMatrixPan, kAUXToMatrixPan, kStereoToMatrixPan});
}

} // namespace

// ---- CChCopy

CChCopy::CChCopy(CMixerMemory& owner, uint32_t library, RecallFilter filter)
    : m_owner(owner),
      m_library(library),
      m_filter(filter)
{}

CChCopy::~CChCopy() { m_owner.release(m_buffer); }

CLibraryBase* CChCopy::library() const { return dynamic_cast<CLibraryBase*>(m_owner.library(m_library)); }

void CChCopy::init()
{
    const CLibraryBase* source = library();
    if (m_buffer || !source || source->itemSize() == 0)
        return;
    const uint32_t words = (source->itemSize() + 3) / 4;
    m_buffer = static_cast<uint8_t*>(m_owner.allocate(words, kAllocU32, regionTag(kRegionWork)));
    if (m_buffer) {
        m_bufferSize = source->itemSize();
        std::memset(m_buffer, 0, words * 4);
    }
}

ModelStatus CChCopy::channelKind(int channel, uint32_t& kind, uint32_t& index)
{
    struct Range
    {
        int first;
        int end;
        uint32_t kind;
    };
    static constexpr Range kRanges[] = {
        {0, kFirstAUXStrip, kInputKind},
        {kFirstAUXStrip, kFirstBusStrip, kAuxKind},
        {kFirstBusStrip, kFirstStereoStrip, kBusKind},
        {kFirstStereoStrip, kCopyChannelEnd, kStereoKind},
    };
    for (const Range& r : kRanges)
        if (channel >= r.first && channel < r.end) {
            kind = r.kind;
            index = uint32_t(channel - r.first);
            return kStatusOk;
        }
    return kStatusBadIndex;
}

int CChCopy::selectedChannel() const
{
    const CElement* keys = m_owner.element(kBackupKeySelect);
    return keys ? keys->getValue(0, KeySelectParam::kKeySelectSelCh) : -1;
}

bool CChCopy::sceneDialled() const
{
    const CElement* scene = m_owner.element(kBackupMemoryScene);
    return scene && scene->getValue(0, kMemSceneLast) != scene->getValue(0, kMemSceneNow);
}

uint32_t CChCopy::dialledScene() const
{
    const CElement* scene = m_owner.element(kBackupMemoryScene);
    return scene ? uint32_t(scene->getValue(0, kMemSceneNow)) : 0;
}

ModelStatus CChCopy::copySelected() { return copy(selectedChannel(), sceneDialled()); }

ModelStatus CChCopy::copy(int channel, bool fromScene)
{
    if (!m_buffer)
        return kStatusNotInitialised;
    uint32_t kind = 0, index = 0;
    if (channelKind(channel, kind, index) != kStatusOk)
        return kStatusBadIndex;
    return fromScene ? copyFromScene(dialledScene(), kind, index) : copyFromCurrent(kind, index);
}

ModelStatus CChCopy::copyFromCurrent(uint32_t kind, uint32_t index)
{
    CLibraryBase* source = library();
    if (!m_buffer || !source)
        return kStatusNotInitialised;
    std::memset(m_buffer, 0, m_bufferSize);
    const ModelStatus status = source->readItem(kind, index, m_buffer, true);
    m_hasCopy = status == kStatusOk;
    return status;
}

template <typename Work, typename Finish>
ModelStatus CChCopy::withStoredScene(uint32_t scene, Work work, Finish finish)
{
    const CLibraryBase* scenes = dynamic_cast<const CLibraryBase*>(m_owner.library(kLibraryScene));
    IStoredScenes* stored = dynamic_cast<IStoredScenes*>(m_owner.sceneMemory());
    if (!scenes || !stored || !scenes->hasData(scene))
        return kStatusNotInitialised;
    std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[kSceneWorkBufferBytes]);
    if (!image)
        return kStatusBufferTooSmall;
    std::memcpy(image.get(), m_owner.sceneImageStart(), kSceneImageBytes);
    ModelStatus status = stored->readStoredScene(scene, image.get());
    if (status != kStatusOk)
        return status;
    uint8_t* const previous = m_owner.redirectedSceneImage();
    m_owner.setRedirectedSceneImage(image.get());
    status = work();
    m_owner.setRedirectedSceneImage(previous);
    return status == kStatusOk ? finish(image.get()) : status;
}

ModelStatus CChCopy::copyFromScene(uint32_t scene, uint32_t kind, uint32_t index)
{
    if (!m_buffer)
        return kStatusNotInitialised;
    return withStoredScene(
        scene, [&] { return copyFromCurrent(kind, index); }, [](const uint8_t*) { return kStatusOk; });
}

ModelStatus CChCopy::pasteSelected() { return paste(selectedChannel(), sceneDialled(), kFlagsAll); }

ModelStatus CChCopy::paste(int channel, bool intoScene, uint32_t flags)
{
    if (!m_buffer || !m_hasCopy)
        return kStatusNotInitialised;
    uint32_t kind = 0, index = 0;
    if (channelKind(channel, kind, index) != kStatusOk)
        return kStatusBadIndex;
    if (CChLibrary::kindOfImage(m_buffer) != kind)
        return kStatusWrongChannelKind;
    if (!intoScene)
        return pasteToCurrent(kind, index, flags);
    const ModelStatus status = pasteIntoScene(dialledScene(), kind, index);
    if (status == kStatusOk)
        if (IMemoryCopyBuffer* global = m_owner.globalCopy())
            global->dropBuffers();
    return status;
}

ModelStatus CChCopy::pasteCore(uint32_t kind, uint32_t index, uint32_t flags)
{
    CLibraryBase* target = library();
    if (!m_buffer || !target)
        return kStatusNotInitialised;
    const RecallFilter previous = target->recallFilter();
    target->setRecallFilter(m_filter);
    const ModelStatus status = target->recallItem(kind, index, flags, m_buffer, m_bufferSize);
    target->setRecallFilter(previous);
    return status;
}

ModelStatus CChCopy::pasteIntoScene(uint32_t scene, uint32_t kind, uint32_t index)
{
    const CLibraryBase* scenes = dynamic_cast<const CLibraryBase*>(m_owner.library(kLibraryScene));
    IStoredScenes* stored = dynamic_cast<IStoredScenes*>(m_owner.sceneMemory());
    if (!scenes || !stored || !scenes->hasData(scene))
        return kStatusNotInitialised;
    if (scenes->isReadOnlySlot(scene))
        return kStatusReadOnly;
    if (scenes->isProtected(scene))
        return kStatusProtected;
    // Flags 0: the cells of a stored scene are neither shown nor sent.
    return withStoredScene(
        scene, [&] { return pasteCore(kind, index, 0); },
        [&](const uint8_t* image) { return stored->storeImage(scene, image); });
}

ModelStatus CChCopy::pasteToCurrent(uint32_t kind, uint32_t index, uint32_t flags)
{
    const ModelStatus status = pasteCore(kind, index, flags);
    if (status == kStatusOk)
        for (const PasteCallback& callback : m_callbacks)
            if (callback)
                callback(kind, index, 0);
    return status;
}

bool CChCopy::isEmpty(uint32_t& kind) const
{
    kind = 0;
    if (!m_buffer || !m_hasCopy)
        return true;
    kind = CChLibrary::kindOfImage(m_buffer);
    return false;
}

bool CChCopy::setOption(uint32_t type, PasteCallback callback)
{
    if (type != kPasteCallbackFirst && type != kPasteCallbackSecond)
        return false;
    m_callbacks[type - kPasteCallbackFirst] = std::move(callback);
    return true;
}

bool CChCopy::pasteFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel, int32_t value,
                          uint32_t flags)
{
    using namespace PastePreference;
    if (preference(elements, kWholeChannel))
        return CChLibrary::channelRecallFilter(elements, element, param, channel, value, flags);
    if (preference(elements, kFaders) && param == kMainParam
        && isOneOf(element, {kInputFader, kBusFader, kAUXFader, kMatrixFader, kStereoFader}))
        return true;
    if (preference(elements, kChannelOn) && param == kMainParam
        && isOneOf(element, {kInputChannelOn, kBusChannelOn, kAUXChannelOn, kMatrixChannelOn, kStereoChannelOn}))
        return true;
    const bool pans = preference(elements, kPans);
    if (pans && param == kMainParam
        && isOneOf(element, {kInputChannelPan, kBusBalance, kAUXBalance, kMatrixBalance, kStereoBalance}))
        return true;
    if (preference(elements, kSurround) && element == kInputSurround)
        return true;
    if (preference(elements, kSendLevels)) {
        if (element == kInputAUXPan) {
            // A pan-linked AUX pair keeps the target's pan when pans are pasted on their own.
            const CElement* panLink = elements[kScenePanLink];
            return !(pans && panLink && param < panLink->paramCount() && panLink->getValue(0, param) != 0);
        }
        if (isSendLevel(element, param))
            return true;
    }
    if (preference(elements, kSendOn) && isSendOn(element, param))
        return true;
    if (preference(elements, kEQ) && isOneOf(element, {kInputEQ, kBusEQ, kAUXEQ, kMatrixEQ, kStereoEQ}))
        return true;
    return false;
}

// ---- CGlobalCopy

CGlobalCopy::CGlobalCopy(CMixerMemory& owner) : CChCopy(owner, kLibraryScene, &globalPasteRecallFilter) {}

bool CGlobalCopy::globalPasteRecallFilter(CElement* const* elements, uint32_t element, uint32_t param, uint32_t channel,
                                          int32_t, uint32_t)
{
    return globalPasteFilter(elements, element, param, channel);
}

ModelStatus CGlobalCopy::copySelected()
{
    if (!buffer())
        return kStatusNotInitialised;
    return copyCurrent(0, 0);
}

ModelStatus CGlobalCopy::pasteSelected() { return kStatusNotInitialised; }

bool CGlobalCopy::isEmpty(uint32_t& kind) const
{
    kind = 0;
    return !hasData();
}

void CGlobalCopy::dropBuffers()
{
    for (PasteBuffer& record : m_pasteBuffers)
        if (record.inUse)
            record = PasteBuffer{};
}
