#pragma once
// The memory API of the KR7310: owner of the console memory image, the library operations and
// the effect catalogue, and the implementation of every cell operation of TMemAPIBasic.

#include "memory/api/TMemAPIBasic.h"
#include "memory/store/CStoreServices.h"

#include <memory>
#include <vector>

class CElement;
class CLibraryBase;
class CMixerMemory;
class IAutomixLibrary;
class IChannelClipboard;
class IEffectCatalogue;
struct EffectParamInfo;

class TMemAPI : public TMemAPIBasic
{
    Q_OBJECT

public:
    explicit TMemAPI(void* hostData);
    ~TMemAPI() override;

    // Null when the memory image could not be created.
    CMixerMemory* memory() const { return m_memory.get(); }

    void resetMemory() override;

    int getValue(int element, int param, int channel) override;
    int getRawValue(int element, int param, int channel) override;
    int getMin(int element, int param, int channel) override;
    int getMax(int element, int param, int channel) override;
    int getDefault(int element, int param, int channel) override;
    bool getNominal(int element, int param, int channel, int& value) override;
    int setValue(int element, int param, int channel, int value, uint32_t flags, int sendMode) override;
    int setValueFromConsole(int element, int param, int channel, int value, uint32_t flags) override;
    bool testAndClearFlags(int element, int param, int channel, uint32_t flags, bool clear) override;
    bool elementHasFlags(int element, uint32_t flags) override;
    int pairChannels(int element, int channelA, int channelB, bool on) override;
    int elementCount() const override;
    int parameterCount(int element) override;
    int channelCount(int element) override;

    bool canPasteChannel(int strip) override;
    int copyChannel(int strip) override;
    int pasteChannel(int strip) override;

    int libraryRead(int library, int item, uint8_t* buffer, uint32_t size) override;
    int libraryWrite(int library, int item, const uint8_t* data, uint32_t size, uint32_t flags, bool notify,
                     bool automixOption) override;
    int libraryClear(int library, int item, uint32_t flags) override;
    bool libraryHasData(int library, int item) override;

    int selectedChannel() override;
    // Strips 0-97; the fader-group masters and out-of-range strips are never selected.
    void setSelectedChannel(int strip) override;
    void selectNextChannel() override;
    void selectPreviousChannel() override;
    QString channelDisplayName(int unit) override;

    void scanElement(int element, const std::atomic<bool>* stop = nullptr) override;
    void sweepElements(const std::atomic<bool>* stop) override;

    // The effect element kEffect (87), channel = effect unit, through the effect catalogue.
    bool getEffectParam(EffectParamInfo& out, int element, int param, int unit, uint32_t mask);
    bool setEffectParam(int element, int param, int unit, int value, uint32_t flags);
    // True when the effect type in the unit does not use the control.
    bool queryEffectParam(int unit, int control);
    int effectDependentLookup(int unit, int effectType);
    int effectParamLookup(int unit, int effectType, int typeInUnit0, int typeInUnit1, char* text);

    // The console's factory patch, written and sent.
    void writeCurrentDefaultsInputs();
    void writeCurrentDefaultsOutputs();

public slots:
    void setInternalLayer(int layer);

private:
    // The control of the unit's effect type that a kEffect parameter stands for.
    struct EffectControl
    {
        int control = 0;
        int firstParam = 0; // the first control's own parameter
        bool hasSecond = false;
    };

    CElement* elementAt(int element) const;
    // The cell value without locking; the effect element through the catalogue.
    int valueOf(int element, int param, int channel);
    bool effectControl(int element, int param, int unit, EffectControl& out);
    // One numeric field of an effect control, or fallback when the parameter maps to none.
    int effectField(int param, int unit, uint32_t mask, int fallback);
    bool transmitAllowed(int element, int param) const;
    // A library of the memory image by kind 0-10; null when the image has none there.
    CLibraryBase* libraryOf(int kind) const;
    int libraryPreset(int library, int item, int element, int param, int channel);
    void collectFlaggedCells(int element, const std::atomic<bool>* stop, std::vector<uint32_t>& cells);

    CStoreServices m_storeServices;
    std::unique_ptr<CMixerMemory> m_memory;
    std::unique_ptr<IChannelClipboard> m_clipboard;
    std::unique_ptr<IAutomixLibrary> m_automix;
    std::unique_ptr<IEffectCatalogue> m_effects;
};

// The only factory: a TMemAPI at 48 kHz whose document is not modified; null when it cannot be
// allocated.
TMemAPI* createMemAPI(void* hostData);
