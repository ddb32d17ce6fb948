/*
 * Checks what a factory reset writes into the memory model and how the factory lock password is
 * chosen. The fixture resets the memory before each of its tests, which then read single cells
 * with get, runs of characters with text and change marks with testFlags. The password test runs
 * outside the fixture and changes an environment variable, which a guard object puts back after
 * each case.
 */
#include "LinkRuleFixture.h"

#include "memory/model/FactoryLockPassword.h"
#include "memory/model/LinkRuleTable.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

namespace {

// The factory data as the reset leaves them, marks included.
class FactoryData : public LinkRuleFixture
{
protected:
    // The base SetUp is not called, so the tests see the state that init and then resetAll leave.
    void SetUp() override
    {
        memory.init();
        memory.resetAll();
    }
};

TEST_F(FactoryData, PortNamesCountUp)
{
    struct Case
    {
        uint32_t element;
        uint32_t channel;
        const char* shortName;
        const char* longName;
    };
    // Channels count from 0 and the names from 1: slot channel 9 reads CH10, and channel 16 is the
    // first of slot 2. The padding spaces are compared too.
    const Case cases[] = {
        {kSetupPortNameSlotIn, 9, "S110", "Slot1 CH10 IN   "},  {kSetupPortNameSlotIn, 8, "S1-9", "Slot1 CH9 IN    "},
        {kSetupPortNameSlotIn, 16, "S2-1", "Slot2 CH1 IN    "}, {kSetupPortNameAD, 0, "AD1 ", "AD IN 1         "},
        {kSetupPortNameAD, 15, "AD16", "AD IN 16        "},     {kSetupPortNameAD, 19, "OMN4", "OMNI IN 4       "},
        {kSetupPortNameD2TrIn, 3, "2D2R", "2TR IN Dig2 R   "},  {kSetupPortNameSlotOut, 31, "S216", "Slot2 CH16 OUT  "},
        {kSetupPortNameOmniOut, 8, "OMN9", "OMNI OUT 9      "}, {kSetupPortNameOmniOut, 11, "OM12", "OMNI OUT 12     "},
        {kSetupPortNameD2TrOut, 1, "2D1R", "2TR OUT Dig 1R  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longName);
        EXPECT_EQ(text(c.element, c.channel, 0, 4), c.shortName);
        EXPECT_EQ(text(c.element, c.channel, 4, 16), c.longName);
    }
}

TEST_F(FactoryData, ProgramChangeTableRecallsScenes)
{
    struct Case
    {
        uint32_t program;
        int32_t scene;
    };
    // The cases sit on the edges of the mapping: program + 1 holds at 0 and 98, 99 gives scene 0,
    // and both 100 and 127 give 100.
    for (const Case c : {Case{0, 1}, Case{98, 99}, Case{99, 0}, Case{100, 100}, Case{127, 100}}) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(get(kSetupPGMChangeTable, c.program, 0), c.scene);
    }
}

TEST_F(FactoryData, RemoteBanksHoldTheirMessageTemplates)
{
    EXPECT_EQ(text(kSetupRemoteUDFBank, 0, 0, 16), "General MIDI 1  ");
    EXPECT_EQ(get(kSetupRemoteUDFBank, 3, 16), 1);
    EXPECT_EQ(text(kSetupRemoteUDFBCName, 0, 0, 20), "GM1 GM-CH1  VOL&PAN ");
    EXPECT_EQ(text(kSetupRemoteUDFBCName, 31, 0, 20), "GM16GM-CH16 VOL&EFF1");

    struct Case
    {
        const char* what;
        uint32_t channel;
        uint32_t firstParam;
        std::vector<int32_t> head;
    };
    // The channel is bank * 16 + strip, so 21 is strip 5 of bank 1, and 0xB5 is a control change
    // (0xB0) with the zero-based MIDI channel 5. Switch, fader and encoder messages start at
    // parameters 0, 16 and 32. Entries of 256 and above do not fit in a byte, so they cannot be
    // mistaken for message bytes.
    const Case cases[] = {
        {"bank 0 fader on MIDI channel 1", 0, 16, {0xB0, 7, 256, 258, 257}},
        {"bank 0 fader on MIDI channel 6", 5, 16, {0xB5, 7, 256, 258, 257}},
        {"bank 0 encoder sends pan", 5, 32, {0xB5, 10, 256, 258, 257}},
        {"bank 1 encoder sends the effect send", 21, 32, {0xB5, 91, 256, 258, 257}},
        {"banks 0-2 have no switch message", 5, 0, {258, 257, 257}},
        {"bank 3 switch", 53, 0, {0xB5, 64, 256, 258, 257}},
        {"bank 2 fader is a system-exclusive message", 37, 16, {0xF0, 0x3B, 0x10, 0x4C, 0x08, 5, 0x0B, 256, 0xF7, 258, 257}},
        {"bank 2 encoder is a system-exclusive message", 37, 32, {0xF0, 0x3B, 0x10, 0x4C, 0x08, 5, 0x0E, 256, 0xF7, 258, 257}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t i = 0; i < c.head.size(); ++i)
            EXPECT_EQ(get(kSetupRemoteUDFBDForm, c.channel, c.firstParam + i), c.head[i]) << i;
        // The last of the message's 16 cells must hold 257 as well, beyond the listed head.
        EXPECT_EQ(get(kSetupRemoteUDFBDForm, c.channel, c.firstParam + 15), 257);
    }
    // Written as edits: marked for the observers and the console.
    EXPECT_TRUE(el(kSetupRemoteUDFBDForm)->testFlags(0, 16, kFlagNotify, false));
}

TEST_F(FactoryData, SwitchesKeysTitlesAndPassword)
{
    EXPECT_EQ(get(kSetupPreference, 0, 0), 0); // switched on first, then off again
    EXPECT_EQ(get(kSetupPreference, 1, 0), 1);
    EXPECT_EQ(get(kSetupPreference, 23, 0), 1);
    EXPECT_EQ(get(kSetupPreference, 24, 0), 0);

    EXPECT_EQ(text(kSetupUserDefine, 7, 32, 16), "Program Change  ");
    EXPECT_EQ(get(kSetupUserDefine, 7, 27), 11);
    EXPECT_EQ(get(kSetupUserDefine, 6, 27), 0);
    EXPECT_EQ(get(kSetupUserDefine, 1, 10), 2);
    EXPECT_EQ(get(kSetupUserDefine, 1, 16), 2);
    EXPECT_EQ(text(kBackupMonLibraryTitle, 0, 0, 16), "   New Data     ");

    EXPECT_EQ(get(kStereoOut, 1, 0), 10);
    EXPECT_EQ(get(kSetupRemote, 1, 0), 1);
    EXPECT_EQ(get(kSetupSurrBusAssign, 6, 2), 6);
    EXPECT_EQ(get(kSetupSurrBusAssign, 4, 1), 4);

    const LockPassword& password = factoryLockPassword();
    EXPECT_EQ(text(kOperationLock, 0, 0, 4), std::string(password.begin(), password.end()));
}

TEST_F(FactoryData, TheResetLeavesTheSceneUnedited)
{
    EXPECT_EQ(get(kBackupMemoryScene, 0, 2), 0);
    EXPECT_FALSE(el(kBackupMemoryScene)->testFlags(0, 2, kFlagNotify, false));
    EXPECT_FALSE(el(kBackupMemoryScene)->testFlags(0, 2, kFlagTransmit, false));
}

TEST_F(FactoryData, ConsoleRuleTableHasOneEntryPerElement)
{
    std::set<uint64_t> elements;
    for (const LinkRuleEntry& entry : consoleLinkRules()) {
        // insert reports false for an element already seen, so a second entry for one element
        // fails here with its number. The total of 79 below has to change whenever an entry is
        // added or removed.
        EXPECT_TRUE(elements.insert(entry.element).second) << entry.element;
        EXPECT_NE(entry.rule, nullptr);
    }
    EXPECT_EQ(elements.size(), 79u);
}

// Sets the password variable for one scope and puts the previous state back.
class PasswordSetting
{
public:
    explicit PasswordSetting(const char* value)
    {
        // The old value is copied before setenv runs, since that call may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(kFactoryLockPasswordVariable))
            m_old = old;
        if (value)
            setenv(kFactoryLockPasswordVariable, value, 1);
        else
            unsetenv(kFactoryLockPasswordVariable);
    }
    ~PasswordSetting()
    {
        if (m_old)
            setenv(kFactoryLockPasswordVariable, m_old->c_str(), 1);
        else
            unsetenv(kFactoryLockPasswordVariable);
    }
    PasswordSetting(const PasswordSetting&) = delete;
    PasswordSetting& operator=(const PasswordSetting&) = delete;

private:
    // Empty when the variable was not set, so the destructor removes it again instead of leaving
    // an empty value.
    std::optional<std::string> m_old;
};

TEST(FactoryLockPassword, ComesFromTheSettingOrTheFactoryValue)
{
    struct Case
    {
        const char* setting;
        const char* password;
    };
    const Case cases[] = {
        {nullptr, "1234"}, {"4711", "4711"}, {"0000", "0000"}, {"12a4", "1234"}, // digits only
        {"12345", "1234"},                                                       // four of them
        {"", "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        // Must stay alive until the password has been read; the next case then starts from the
        // original environment.
        const PasswordSetting setting(c.setting);
        const LockPassword password = readFactoryLockPassword();
        EXPECT_EQ(std::string(password.begin(), password.end()), c.password);
    }
}

} // namespace
