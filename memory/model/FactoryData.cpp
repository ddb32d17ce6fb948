#include "memory/model/FactoryData.h"

#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/FactoryDataTable.h"
#include "memory/model/FactoryLockPassword.h"
#include "memory/model/MonitorRules.h"

#include <array>
#include <string>

namespace {

using NameParam::kLongFirst;
using NameParam::kLongLength;
using NameParam::kShortLength;

// Factory writes store through setValueCore and leave no mark; Mark::Yes writes through
// setValue, which also marks the cell with every kind.
enum class Mark { No, Yes };

void write(CElement* element, uint32_t channel, uint32_t param, int32_t value, Mark mark = Mark::No)
{
    if (mark == Mark::Yes)
        element->setValue(channel, param, value, kFlagsAll);
    else
        element->setValueCore(channel, param, value, kFlagsAll);
}

// Writes text into length consecutive character cells, blank-padded.
void writeText(CElement* element, uint32_t channel, uint32_t firstParam, uint32_t length, const std::string& text,
               Mark mark)
{
    for (uint32_t i = 0; i < length; ++i)
        write(element, channel, firstParam + i, i < text.size() ? text[i] : NameParam::kBlank, mark);
}

void writeName(CElement* element, uint32_t channel, const std::string& shortName, const std::string& longName,
               Mark mark = Mark::No)
{
    writeText(element, channel, NameParam::kShortFirst, kShortLength, shortName, mark);
    writeText(element, channel, kLongFirst, kLongLength, longName, mark);
}

void writePortNameRun(CElement* const* elements, const PortNameRun& run)
{
    for (uint32_t i = 0; i < run.count; ++i) {
        const std::string number = std::to_string(i + 1);
        const std::string shortName = (i + 1 < 10 ? run.shortPrefix : run.shortPrefixTwoDigits) + number;
        writeName(elements[run.element], run.firstChannel + i, shortName, run.longPrefix + number + run.longSuffix);
    }
}

void write2TrackNames(CElement* const* elements, uint32_t element, const char (&longNames)[k2TrackPortCount][17])
{
    for (uint32_t i = 0; i < k2TrackPortCount; ++i)
        writeName(elements[element], i, k2TrackShortNames[i], longNames[i]);
}

// Remote message templates: 256 stands for the control's value, 257 for an empty position,
// 258 ends the template.
constexpr int32_t kTemplateValue = 256;
constexpr int32_t kTemplateEmpty = 257;
constexpr int32_t kTemplateEnd = 258;
constexpr uint32_t kTemplateLength = 16;
constexpr uint32_t kOnSwitchTemplate = 0;
constexpr uint32_t kFaderTemplate = 16;
constexpr uint32_t kEncoderTemplate = 32;
constexpr uint32_t kRemoteSwOnLatch = 16;
constexpr int32_t kControlChange = 0xB0;
constexpr int32_t kSysexStart = 0xF0;
constexpr int32_t kSysexEnd = 0xF7;

void writeTemplate(CElement* form, uint32_t channel, uint32_t firstParam, RemoteTemplate remote, uint32_t midiChannel)
{
    std::array<int32_t, kTemplateLength> values;
    values.fill(kTemplateEmpty);
    uint32_t length = 0;
    const auto append = [&](std::initializer_list<int32_t> bytes) {
        for (int32_t b : bytes)
            values[length++] = b;
    };
    switch (remote.message) {
    case RemoteMessage::ControlChange:
        append({kControlChange + int32_t(midiChannel), remote.number, kTemplateValue});
        break;
    case RemoteMessage::ParameterChange:
        append({kSysexStart, kParameterChangeMaker});
        for (int32_t b : kParameterChangePrefix)
            append({b});
        append({int32_t(midiChannel), remote.number, kTemplateValue, kSysexEnd});
        break;
    case RemoteMessage::None: break;
    }
    append({kTemplateEnd});
    for (uint32_t i = 0; i < kTemplateLength; ++i)
        write(form, channel, firstParam + i, values[i], Mark::Yes);
}

// The channel number left-aligned in a field of two characters.
std::string twoPlaces(uint32_t number)
{
    std::string text = std::to_string(number);
    text.resize(2, ' ');
    return text;
}

void writeRemoteBank(CElement* const* elements, uint32_t bank)
{
    const RemoteBankDefaults& defaults = kRemoteBankDefaults[bank];
    CElement* bankNames = elements[kSetupRemoteUDFBank];
    writeText(bankNames, bank, 0, kLongLength, defaults.name, Mark::Yes);
    for (uint32_t i = 0; i < kRemoteBankChannels; ++i) {
        const uint32_t channel = bank * kRemoteBankChannels + i;
        const std::string number = std::to_string(i + 1);
        writeName(elements[kSetupRemoteUDFBCName], channel, defaults.shortPrefix + number,
                  defaults.longPrefix + twoPlaces(i + 1) + defaults.longSuffix, Mark::Yes);
        CElement* form = elements[kSetupRemoteUDFBDForm];
        writeTemplate(form, channel, kOnSwitchTemplate, defaults.onSwitch, i);
        writeTemplate(form, channel, kFaderTemplate, defaults.fader, i);
        writeTemplate(form, channel, kEncoderTemplate, defaults.encoder, i);
    }
    if (bankNames->setValueCore(bank, kRemoteSwOnLatch, 1, kFlagsAll) == kStatusOk)
        bankNames->mark(bank, kRemoteSwOnLatch, kFlagsAll);
}

constexpr uint32_t kLibraryTitles[] = {
    kBackupInPatchTitle,    kBackupOutPatchTitle,   kBackupChLibraryTitle, kBackupEQLibraryTitle,
    kBackupGtLibraryTitle,  kBackupCoLibraryTitle,  kBackupEfLibraryTitle, kBackupGEQLibraryTitle,
    kBackupB2SLibraryTitle, kBackupMonLibraryTitle,
};

// kSetupUserDefine: key functions, key arguments and the bank name.
constexpr uint32_t kUserDefineBankCh1 = 0;
constexpr uint32_t kUserDefineBankMem1 = 16;
constexpr uint32_t kUserDefineBankMem12 = 27;
constexpr uint32_t kUserDefineBankName1 = 32;

// kSetupSurrBusAssign: the 3-1 format uses buses 0-3, 5.1 buses 0-5 and 6.1 buses 0-6.
void writeSurroundBusAssign(CElement* assign)
{
    for (uint32_t bus = 0; bus < 4; ++bus)
        write(assign, bus, 0, int32_t(bus));
    for (uint32_t bus = 0; bus < 6; ++bus) {
        write(assign, bus, 1, int32_t(bus));
        write(assign, bus, 2, int32_t(bus));
    }
    write(assign, 6, 2, 6);
}

// kSetupPGMChangeTable: program n recalls scene n + 1; 99 the initial scene 0, and every
// program above it scene 100.
void writeProgramChangeTable(CElement* table)
{
    for (uint32_t program = 0; program < table->channelCount(); ++program) {
        const int32_t scene = program < 99 ? int32_t(program) + 1 : program == 99 ? 0 : 100;
        write(table, program, 0, scene, Mark::Yes);
    }
}

void writeControlChangeTable(CElement* table)
{
    for (uint32_t bank = 0; bank < kControlChangeBanks; ++bank)
        for (uint32_t row = 0; row < kControlChangeRows; ++row)
            for (uint32_t b = 0; b < kControlChangeBytes; ++b)
                write(table, row, bank * kControlChangeBytes + b, kControlChangeTable[bank][row][b], Mark::Yes);
}

void writeAllChannels(CElement* element, uint32_t param, int32_t value)
{
    for (uint32_t c = 0; c < element->channelCount(); ++c)
        write(element, c, param, value);
}

} // namespace

void writePortNamesIn(CElement* const* elements)
{
    for (const PortNameRun& run : kPortNameRunsIn)
        writePortNameRun(elements, run);
    write2TrackNames(elements, kSetupPortNameD2TrIn, k2TrackInLongNames);
}

void writePortNamesOut(CElement* const* elements)
{
    for (const PortNameRun& run : kPortNameRunsOut)
        writePortNameRun(elements, run);
    write2TrackNames(elements, kSetupPortNameD2TrOut, k2TrackOutLongNames);
}

void writeDefaultTitles(CElement* const* elements)
{
    for (uint32_t element : kLibraryTitles)
        writeText(elements[element], 0, 0, kLongLength, kDefaultLibraryTitle, Mark::No);
}

void writeUserKeyDefaults(CElement* const* elements, uint32_t bank)
{
    if (bank >= kUserKeyBankCount)
        return;
    const UserKeyBankDefaults& defaults = kUserKeyBankDefaults[bank];
    CElement* keys = elements[kSetupUserDefine];
    writeText(keys, bank, kUserDefineBankName1, kLongLength, defaults.name, Mark::Yes);
    for (uint32_t k = 0; k < kUserKeyFunctions; ++k)
        write(keys, bank, kUserDefineBankCh1 + k, defaults.functions[k], Mark::Yes);
    for (uint32_t k = 0; k < kUserKeyArguments; ++k)
        write(keys, bank, kUserDefineBankMem1 + k, defaults.arguments[k], Mark::Yes);
    write(keys, bank, kUserDefineBankMem12, defaults.lastArgument, Mark::Yes);
}

void loadFactoryData(CElement* const* elements)
{
    for (const PreferenceDefault& p : kPreferenceDefaults)
        write(elements[kSetupPreference], p.channel, 0, p.value);
    writePortNamesIn(elements);
    writePortNamesOut(elements);
    for (uint32_t bank = 0; bank < kRemoteBankCount; ++bank)
        writeRemoteBank(elements, bank);
    writeDefaultTitles(elements);
    for (uint32_t bank = 0; bank < kUserKeyBankCount; ++bank)
        writeUserKeyDefaults(elements, bank);

    write(elements[kStereoOut], 0, 0, 9);
    write(elements[kStereoOut], 1, 0, 10);
    write(elements[kSetupEncoderFunc], 0, 0, 2);
    write(elements[kSetupRemote], 0, SetupRemoteParam::kSetupRemoteTarget, 2);
    write(elements[kSetupRemote], 1, SetupRemoteParam::kSetupRemoteTarget, 1);
    write(elements[kRemote], 0, RemoteParam::kRemoteTarget, 2);

    const LockPassword& password = factoryLockPassword();
    for (uint32_t i = 0; i < kLockPasswordLength; ++i)
        write(elements[kOperationLock], 0, i, password[i]);

    writeSurroundBusAssign(elements[kSetupSurrBusAssign]);
    writeProgramChangeTable(elements[kSetupPGMChangeTable]);
    writeControlChangeTable(elements[kSetupCntrlChangeTable]);

    // A reset is no edit of the scene: the default writes into the scene image set the
    // scene-edited record and its mark, and both go again.
    CElement* memoryScene = elements[kBackupMemoryScene];
    memoryScene->storeRaw(0, BackupMemoryParam::kEditFlag, 0, false);
    memoryScene->clearFlags(0, BackupMemoryParam::kEditFlag, kFlagsSceneEdited);
}

void initFactoryState(CElement* const* elements)
{
    using namespace SurrMonitorParam;
    elements[kBackupMonitor]->mark(0, MonitorParam::kMonitorSurrLevel, kFlagGroup);
    refreshSurroundMonitor(elements, kFlagsAll);
    write(elements[kSetupSurrMonitor], 0, kSpeakerOscOn, 0);
    write(elements[kSetupSurrMonitor], 0, kSpeakerOscRotOn, 0);

    // No solo survives a start.
    writeAllChannels(elements[kSetupSoloChOn], SoloOnParam::kOn, 0);
    writeAllChannels(elements[kSetupSoloChOn], SoloOnParam::kTotal, 0);
    for (uint32_t param : {SoloOnParam::kOn, SoloOnParam::kBackup, SoloOnParam::kTotal})
        writeAllChannels(elements[kSetupSoloMasterOn], param, 0);
    writeAllChannels(elements[kSetupGroupSoloChOn], SoloOnParam::kOn, 0);
    writeAllChannels(elements[kSetupGroupSoloMasterOn], SoloOnParam::kOn, 0);
    writeAllChannels(elements[kSetupGroupSoloMasterOn], SoloOnParam::kBackup, 0);
    write(elements[kSetupSurrMonitor], 0, kMonitorBusSolo, 0);
    write(elements[kTouchSenseSel], 0, 0, 0);

    for (uint32_t e = 0; e < kElementCount; ++e) {
        CElement* element = elements[e];
        if (!element->isRuntimeElement())
            continue;
        for (uint32_t p = 0; p < element->paramCount(); ++p)
            writeAllChannels(element, p, element->defaultValue(p));
    }
}
