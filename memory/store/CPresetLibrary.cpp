#include "memory/store/CPresetLibrary.h"

#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kAutomixLibElements[kChannelKindCount] = {kAutomixInputLib, kAutomixBusLib, kAutomixAUXLib,
                                                             kAutomixMatrixLib, kAutomixStereoLib};

constexpr std::array<uint32_t, kChannelKindCount> kCompElements = {kInputComp, kBusComp, kAUXComp, kMatrixComp,
                                                                   kStereoComp};
constexpr std::array<uint32_t, kChannelKindCount> kEQElements = {kInputEQ, kBusEQ, kAUXEQ, kMatrixEQ, kStereoEQ};
constexpr std::array<uint32_t, kChannelKindCount> kGateElements = {kInputGate, kInputGate, kInputGate, kInputGate,
                                                                   kInputGate};

constexpr uint32_t kGateFirstParam = 5; // kGateType
constexpr uint32_t kCompFirstParam = 3; // kCompType
constexpr uint32_t kEQFirstParam = 0;   // kEQMode
constexpr uint32_t kGateValues = 6;     // .. kGateThreshold
constexpr uint32_t kCompValues = 7;     // .. kCompThreshold
constexpr uint32_t kEQValues = 15;      // .. kEQLPFOn
constexpr uint32_t kAutomixEQLibLast = 1;
constexpr uint32_t kAutomixGtLibLast = 2;
constexpr uint32_t kAutomixCoLibLast = 3;

LibrarySettings blockLibrary(uint32_t slots, std::span<const LibraryPreset> presets, uint32_t backup, uint32_t title)
{
    LibrarySettings s;
    s.slotCount = slots;
    s.presetCount = uint32_t(presets.size());
    s.firstNumber = 1;
    s.backupElement = backup;
    s.titleElement = title;
    return s;
}

} // namespace

CPresetLibrary::CPresetLibrary(CMixerMemory& owner, const PresetLibrarySettings& settings)
    : CLibraryBase(owner),
      m_preset(settings)
{
    configure(settings.library);
}

void CPresetLibrary::init()
{
    setVariants(m_preset.kindVariants.front(), m_preset.currentVariant);
    finishInit();
    const std::span<const LibraryPreset> rows = m_preset.presets;
    if (rows.empty())
        return;
    startPresets(uint32_t(rows.size()));
    const uint32_t element = m_preset.kindElements.front();
    for (uint32_t i = 0; i < rows.size(); ++i) {
        setPresetTitle(i, rows[i].title);
        for (uint32_t k = 0; k < m_preset.valueCount; ++k)
            setImageValue(element, m_preset.firstParam + k, 0, rows[i].values[k], presetImage(i), itemSize());
    }
    finishPresets();
}

ModelStatus CPresetLibrary::selectKind(uint32_t kind)
{
    if (m_preset.kindVariants.size() == 1)
        return kStatusOk;
    if (kind >= m_preset.kindVariants.size())
        return kStatusBadIndex;
    setVariants(m_preset.kindVariants[kind], m_preset.currentVariant);
    return kStatusOk;
}

ModelStatus CPresetLibrary::putItem(uint32_t slot, const uint8_t* image, uint32_t length, uint32_t flags, bool force)
{
    selectKind(0);
    return CLibraryBase::putItem(slot, image, length, flags, force);
}

ModelStatus CPresetLibrary::slotValueAt(uint32_t slot, uint32_t element, uint32_t param, uint32_t channel,
                                        int32_t& value)
{
    selectKind(0);
    const auto& kinds = m_preset.kindElements;
    if (std::find(kinds.begin(), kinds.end(), element) != kinds.end())
        element = kinds.front();
    return CLibraryBase::slotValueAt(slot, element, param, channel, value);
}

void CPresetLibrary::recordAutomixLast(uint32_t kind, uint32_t channel, uint32_t slot)
{
    if (kind >= kChannelKindCount)
        return;
    CElement* record = element(kAutomixLibElements[kind]);
    if (record && record->setValueCore(channel, m_preset.automixParam, int32_t(slot), kFlagsAll) == kStatusOk)
        record->mark(channel, m_preset.automixParam, kFlagsAutomixLast);
}

void CPresetLibrary::startPresets(uint32_t count)
{
    m_presets.assign(count * itemSize(), 0);
    for (uint32_t i = 0; i < count; ++i) {
        packDefaults(0, presetImage(i));
        // Presets carry the layout variant and no attributes.
        writeWord(presetImage(i) + kImageVariantOffset, currentVariant());
        presetImage(i)[kImageAttributeOffset] = 0;
    }
}

void CPresetLibrary::setPresetTitle(uint32_t index, const char* title)
{
    uint8_t* image = presetImage(index);
    std::memset(image, ' ', kTitleChars);
    std::memcpy(image, title, std::min<size_t>(std::strlen(title), kTitleChars));
}

void CPresetLibrary::finishPresets()
{
    for (uint32_t i = 0; i < m_presets.size() / itemSize(); ++i)
        fixChecksum(presetImage(i), itemSize());
    setPresetData(m_presets.data());
}

void CPresetLibrary::selectPresets(uint32_t first)
{
    if (!m_presets.empty())
        setPresetData(presetImage(first));
}

CGateLibrary::CGateLibrary(CMixerMemory& owner)
    : CPresetLibrary(owner,
                     {blockLibrary(129, kGatePresets, kBackupMemoryGtLibrary, kBackupGtLibraryTitle),
                      std::span(&kGateLayoutVariants, 1), 0, kGateElements, kGateFirstParam, kGateValues, kGatePresets,
                      kAutomixGtLibLast})
{}

CCompLibrary::CCompLibrary(CMixerMemory& owner)
    : CPresetLibrary(owner,
                     {blockLibrary(129, kCompPresets, kBackupMemoryCoLibrary, kBackupCoLibraryTitle),
                      kCompLayoutVariants, 0, kCompElements, kCompFirstParam, kCompValues, kCompPresets,
                      kAutomixCoLibLast})
{}

CEQLibrary::CEQLibrary(CMixerMemory& owner)
    : CPresetLibrary(owner,
                     {blockLibrary(201, kEQPresets, kBackupMemoryEQLibrary, kBackupEQLibraryTitle), kEQLayoutVariants,
                      0, kEQElements, kEQFirstParam, kEQValues, kEQPresets, kAutomixEQLibLast})
{}
