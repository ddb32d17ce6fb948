/*
 * Checks how a textual address binds a control to memory cells. setNamedAddress turns the address
 * into a table of segments; attach picks the segment for a channel, registers an observer and
 * shows or hides the control, and later console writes reach the control through that observer. A
 * test therefore sets the address before it attaches, and calls settle after a write before it
 * looks at the control. The last tests cover TMemChange, the record of one changed cell, in its
 * stream form and its matching rule.
 */
#include "BindingTestSupport.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

// A main entry for the inputs, then segments that begin with a hex count and a channel code. FE
// lets the channel follow the attach position; 00 or 40 would fix it. The strips do not simply
// follow the text: BUS is written first but lies behind AUX, AUX says 0C and gets 8 strips, the
// matrix part gets none, and 60 (96) shrinks to 32.
const QString kFaderAddress = QStringLiteral(
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1;"
    "08FEkInFaderGrpMaster/kFader;04FEkOutFaderGrpMaster/kFader");

// Uses EXPECT because ASSERT returns without a value, which does not compile in a function that
// returns one. A null param is accepted for an element that is named without a parameter.
int paramOf(const char* element, const char* param)
{
    ParamAddress address;
    EXPECT_TRUE(resolveParamName(address, element, param)) << element << "/" << param;
    return address.param;
}

class WidgetBindingTest : public ::testing::Test
{
protected:
    // The control shows what the memory holds after a write to the cell it claims to be bound to.
    void expectFollowsCell(TestControl& control)
    {
        const int element = control.cellElement();
        const int param = control.parameter();
        const int channel = control.channel();
        const int current = f.api->getValue(element, param, channel);
        // Picks a value that differs from the current one, so that the write is a real change: a
        // cell at its maximum gets its minimum, any other its maximum.
        const int value = current != f.api->getMax(element, param, channel) ? f.api->getMax(element, param, channel)
                                                                            : f.api->getMin(element, param, channel);
        // The console write takes the channel as its bitwise complement, so channel 5 is passed as
        // ~5 = -6.
        f.api->setValueFromConsole(element, param, ~channel, value, TMemAPIBasic::allFlagsButTransmit());
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(f.settle());
        EXPECT_EQ(control.shown, value);
    }

    BindingFixture f;
};

TEST_F(WidgetBindingTest, CanonicalFaderAddressBindsOneCellPerStripAndHidesBeyond)
{
    struct Case
    {
        int strip;
        int element;
        const char* elementName;
        const char* paramName;
        int channel;
    };
    // The rows take the first and last strip of each part to pin both borders. The 32 remote
    // strips spread over two channels with 16 fader parameters each: strip 82 is 82 - 66 = 16
    // strips in, so it is kRemoteFader1 of channel 1.
    const Case cases[] = {
        {0, kInputFader, "kInputFader", nullptr, 0},
        {47, kInputFader, "kInputFader", nullptr, 47},
        {48, kAUXFader, "kAUXFader", nullptr, 0},
        {55, kAUXFader, "kAUXFader", nullptr, 7},
        {56, kBusFader, "kBusFader", nullptr, 0},
        {63, kBusFader, "kBusFader", nullptr, 7},
        {64, kStereoFader, "kStereoFader", nullptr, 0},
        {65, kStereoFader, "kStereoFader", nullptr, 1},
        {66, kRemote, "kRemote", "kRemoteFader1", 0},
        {81, kRemote, "kRemote", "kRemoteFader16", 0},
        {82, kRemote, "kRemote", "kRemoteFader1", 1},
        {97, kRemote, "kRemote", "kRemoteFader16", 1},
        {98, kInFaderGrpMaster, "kInFaderGrpMaster", "kFader", 0},
        {105, kInFaderGrpMaster, "kInFaderGrpMaster", "kFader", 7},
        {106, kOutFaderGrpMaster, "kOutFaderGrpMaster", "kFader", 0},
        {109, kOutFaderGrpMaster, "kOutFaderGrpMaster", "kFader", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        TestControl fader(nullptr, true);
        fader.setNamedAddress(kFaderAddress);
        f.api->attach(&fader, c.strip);
        EXPECT_EQ(fader.cellElement(), c.element);
        EXPECT_EQ(fader.parameter(), paramOf(c.elementName, c.paramName));
        EXPECT_EQ(fader.channel(), c.channel);
        EXPECT_TRUE(fader.isConnected());
        // A new QWidget starts hidden and this loop does not call show, so it is attach that made
        // the control visible.
        EXPECT_FALSE(fader.isHidden());
        expectFollowsCell(fader);
    }

    TestControl beyond;
    beyond.setNamedAddress(kFaderAddress);
    // Shown first, so that the hidden state checked below can only come from attach. The last part
    // starts at 106 and has 4 strips, which makes 110 the first position without a cell.
    beyond.show();
    f.api->attach(&beyond, 110);
    EXPECT_TRUE(beyond.isHidden());
    EXPECT_FALSE(beyond.isConnected());
    EXPECT_FALSE(beyond.isResolved());
}

TEST_F(WidgetBindingTest, SegmentTableOfTheCanonicalFaderAddress)
{
    TestControl fader;
    fader.setNamedAddress(kFaderAddress);
    const TSegmentTable& table = fader.segmentTable();
    struct Row
    {
        int start;
        int count;
        int element;
    };
    // Each start is the sum of the counts before it: the remote part starts at 48 + 8 + 8 + 2 =
    // 66, and 106 + 4 = 110 ends the table.
    const Row rows[] = {{0, 48, kInputFader},        {48, 8, kAUXFader}, {56, 8, kBusFader},
                        {64, 2, kStereoFader},       {66, 32, kRemote},  {98, 8, kInFaderGrpMaster},
                        {106, 4, kOutFaderGrpMaster}};
    // Has to be an ASSERT, as a longer table would run the loop past the end of rows.
    ASSERT_EQ(table.size, 7);
    for (int i = 0; i < table.size; ++i) {
        SCOPED_TRACE(i);
        const TAddressSegment& entry = table.entries[size_t(i)];
        EXPECT_EQ(entry.start, rows[i].start);
        EXPECT_EQ(entry.count, rows[i].count);
        EXPECT_EQ(TMemAPIBasic::elementIndex(entry.group, entry.element), rows[i].element);
    }
    // The # form packs its mode and its first parameter into one number, the base minus the
    // parameter.
    EXPECT_EQ(table.entries[4].parameter, kModeRemoteBase - paramOf("kRemote", "kRemoteFader1"));
}

TEST_F(WidgetBindingTest, ChannelRemapsAndFixedAddresses)
{
    struct Case
    {
        const char* address;
        int attachAt;
        int element;
        int channel;
        bool shown;
    };
    // A control without a cell reports channel -3. The prefix 40 is 4 x 16 = 64, yet channel()
    // gives 0 for it; the 64 is kept in base(), as the end of this test checks. For "0a", treating
    // the letter as if it were upper case gives 'a' - 'A' + 10 = 42.
    const Case cases[] = {
        // A balance control binds the right (odd) channel of its pair.
        {"FEkStereoBalance", 0, kStereoBalance, 1, true},
        {"FEkStereoBalance", 1, kStereoBalance, 1, true},
        // Solo master switches follow the console panel's order.
        {"FEkSetupSoloMasterOn", 3, kSetupSoloMasterOn, 11, true},
        {"FEkSetupSoloMasterOn", 11, kSetupSoloMasterOn, 3, true},
        {"FEkSetupSoloMasterOn", 16, kSetupSoloMasterOn, -3, false},
        // One part only: the main entry covers the element's channels.
        {"FEkEffect/kEffectTitle1", 3, kEffect, 3, true},
        {"FEkEffect/kEffectTitle1", 4, kEffect, -3, false},
        // Fixed addresses ignore the attach channel.
        {"00kMeterStereoRaw/kMeterChannel", 30, kMeterStereoRaw, 0, true},
        {"40kBackupKeySelect/kKeySelectSelCh", 12, kBackupKeySelect, 0, true},
        // Lower-case digits are no hex digits: "0a" reads as channel 42, not 10.
        {"0akInputFader", 5, kInputFader, 42, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " at " + std::to_string(c.attachAt));
        TestControl control;
        control.setNamedAddress(QString::fromLatin1(c.address));
        control.show();
        f.api->attach(&control, c.attachAt);
        EXPECT_EQ(control.isHidden(), !c.shown);
        EXPECT_EQ(control.channel(), c.channel);
        if (c.shown) {
            EXPECT_EQ(control.cellElement(), c.element);
            EXPECT_NE(f.api->findObserver(control.observerKey()), nullptr);
        }
    }

    TestControl keySelect;
    keySelect.setNamedAddress(QStringLiteral("40kBackupKeySelect/kKeySelectSelCh"));
    EXPECT_EQ(keySelect.base(), 64);
}

TEST_F(WidgetBindingTest, SegmentModesCountsAndFailedLookups)
{
    // After the forms' five kinds: a doubled pair segment, a 16-wide odd-parameter segment, a
    // 96-wide even-parameter segment (only the fifth segment's 96 becomes 32) and a fixed
    // channel; a final ";" is allowed.
    const char* const modes = "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;01FE=kStereoFader;"
                              "FDFE@kInputAUX;60FE^kInputAUX;0205kInFaderGrpMaster/kFader;";
    // Marks the rows whose control has to stay unbound. The loop does not read param and channel
    // for them.
    constexpr int kHidden = -1;
    struct Case
    {
        const char* address;
        int attachAt;
        int element;
        int param;
        int channel;
    };
    // In the modes address, = doubles its count, so stereo covers 64 and 65. The @ part starts at
    // 66 and gives parameter 2i + 1 on channel i: 70 is i = 4, parameter 9. The ^ part starts at
    // 82 and gives parameter 2i: 100 is i = 18, parameter 36. Its 96 strips end before 178, where
    // two strips fixed to channel 5 follow, so 180 is past the end.
    const Case cases[] = {
        {modes, 64, kStereoFader, 0, 0},
        {modes, 65, kStereoFader, 0, 1},
        {modes, 70, kInputAUX, 9, 4},
        {modes, 81, kInputAUX, 31, 15},
        {modes, 82, kInputAUX, 0, 0},
        {modes, 100, kInputAUX, 36, 18},
        {modes, 178, kInFaderGrpMaster, paramOf("kInFaderGrpMaster", "kFader"), 5},
        {modes, 180, kHidden, 0, 0},
        // A name that does not resolve leaves its own entry unbound and the others as they were.
        {"FEkInputFader/kNoSuchParam;08FEkBusFader", 0, kHidden, 0, 0},
        {"FEkInputFader/kNoSuchParam;08FEkBusFader", 48, kBusFader, 0, 0},
        {"FEkInputFader;08FEkBusFader/kNoSuchParam", 48, kHidden, 0, 0},
        {"FEkInputFader;08FEkBusFader/kNoSuchParam", 7, kInputFader, 0, 7},
        // A segment without an element, or with one nobody knows, keeps its place and binds
        // nothing; the AUX place of an empty ";;" segment still holds 8 channels.
        {"FEkInputFader;08FE", 7, kInputFader, 0, 7},
        {"FEkInputFader;08FE", 56, kHidden, 0, 0},
        {"FEkInputFader;08FEkNoSuchElement;08FEkAUXFader", 56, kHidden, 0, 0},
        {"FEkInputFader;08FEkNoSuchElement;08FEkAUXFader", 50, kAUXFader, 0, 2},
        {"FEkInputFader;08FEkBusFader;;02FE;02FEkStereoFader", 48, kHidden, 0, 0},
        {"FEkInputFader;08FEkBusFader;;02FE;02FEkStereoFader", 57, kBusFader, 0, 1},
        {"FEkInputFader;08FEkBusFader;;02FE;02FEkStereoFader", 65, kStereoFader, 0, 1},
        // A list for some channel kinds only leaves the inputs' part empty.
        {"FE;08FEkBusToStereo/kBusToStereoOn;OCFE;", 3, kHidden, 0, 0},
        {"FE;08FEkBusToStereo/kBusToStereoOn;OCFE;", 50, kHidden, 0, 0},
        {"FE;08FEkBusToStereo/kBusToStereoOn;OCFE;", 58, kBusToStereo, paramOf("kBusToStereo", "kBusToStereoOn"), 2},
        {"FE;08FE;0CFE;08FEkMatrixBalance/kBalance;02FEkStereoBalance/kBalance", 64, kStereoBalance, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " at " + std::to_string(c.attachAt));
        TestControl control;
        control.setNamedAddress(QString::fromLatin1(c.address));
        control.show();
        f.api->attach(&control, c.attachAt);
        if (c.element == kHidden) {
            EXPECT_TRUE(control.isHidden());
            EXPECT_FALSE(control.isResolved());
            continue;
        }
        EXPECT_FALSE(control.isHidden());
        EXPECT_EQ(control.cellElement(), c.element);
        EXPECT_EQ(control.parameter(), c.param);
        EXPECT_EQ(control.channel(), c.channel);
    }
}

TEST_F(WidgetBindingTest, UnreadableAddressBindsNothingAndWarnsOnce)
{
    // The main entry plus 16 segments makes 17 entries, one over kMaxAddressEntries; the next
    // string has exactly the 16 allowed.
    const QString tooMany = QStringLiteral("FEkInputFader") + QStringLiteral(";01FEkInputFader").repeated(16);
    const QString enough = QStringLiteral("FEkInputFader") + QStringLiteral(";01FEkInputFader").repeated(15);
    const QString cases[] = {
        QStringLiteral("F"),
        QStringLiteral("FE"),
        QStringLiteral("FE/kFader"),
        QStringLiteral("FE;"),
        QStringLiteral("FEkInputFader;08"),
        QStringLiteral("FEkInputFader;08F"),
        QStringLiteral("FEkNoSuchElement/kFader"),
        tooMany,
    };
    for (const QString& address : cases) {
        SCOPED_TRACE(address.toStdString());
        TestControl control;
        control.show();
        // Starts counting before the address is set, so the single warning has to cover parsing
        // and attaching together.
        WarningCounter warnings;
        control.setNamedAddress(address);
        f.api->attach(&control, 0);
        EXPECT_EQ(warnings.count(), 1);
        EXPECT_TRUE(warnings.last().contains(address));
        EXPECT_FALSE(control.isResolved());
        EXPECT_FALSE(control.isConnected());
        EXPECT_TRUE(control.isHidden());
    }

    WarningCounter warnings;
    TestControl control;
    control.setNamedAddress(enough);
    f.api->attach(&control, 0);
    EXPECT_EQ(warnings.count(), 0);
    EXPECT_EQ(control.segmentTable().size, kMaxAddressEntries);
    EXPECT_TRUE(control.isConnected());
}

TEST_F(WidgetBindingTest, AutoHideExceptions)
{
    TestControl keeps;
    // The flag changes visibility only; the control still gets no cell at 110.
    keeps.m_noAutoHide = true;
    keeps.setNamedAddress(kFaderAddress);
    keeps.show();
    f.api->attach(&keeps, 110);
    EXPECT_FALSE(keeps.isHidden());
    EXPECT_FALSE(keeps.isConnected());

    // A meter is shown and registered below channel 66 even where its address ends earlier.
    CMeter meter;
    meter.setNamedAddress(QStringLiteral("FEkInputFader"));
    meter.hide();
    f.api->attach(&meter, 60);
    EXPECT_FALSE(meter.isHidden());
    EXPECT_TRUE(meter.isConnected());
    CMeter remoteMeter;
    remoteMeter.setNamedAddress(QStringLiteral("FEkInputFader"));
    f.api->attach(&remoteMeter, 70);
    EXPECT_TRUE(remoteMeter.isHidden());
}

TEST_F(WidgetBindingTest, TreeAttachRefreshesEveryControlAndANewAddressUnregisters)
{
    QWidget window;
    auto* fader = new TestControl(&window, true);
    fader->setNamedAddress(kFaderAddress);
    auto* inner = new QWidget(&window);
    auto* pan = new TestControl(inner);
    pan->setNamedAddress(QStringLiteral("FEkInputChannelPan"));
    // Written and settled before attaching, so the one refresh counted below comes from attach and
    // not from a change still on its way.
    f.api->setValue(kInputFader, 0, 5, 700, TMemAPIBasic::allCellFlags(), 1);
    ASSERT_TRUE(f.settle());

    // The pan control sits inside a plain widget, so this also checks that attach descends through
    // widgets without an address.
    f.api->attach(&window, 5);
    EXPECT_EQ(fader->shown, 700);
    EXPECT_EQ(pan->shown, f.api->getValue(kInputChannelPan, 0, 5));
    EXPECT_EQ(fader->refreshes, 1);

    // A user edit goes to the console; the control's own refresh never writes back.
    f.port->clear();
    fader->edit(650);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.api->getValue(kInputFader, 0, 5), 650);
    EXPECT_EQ(f.port->valuesSentFor({kInputFader, 0, 5}), std::vector<int32_t>{650});
    f.port->clear();
    fader->reloadMemoryAPIValues();
    ASSERT_TRUE(f.settle());
    EXPECT_TRUE(f.port->sent().empty());

    // Read before the new address takes the control off this cell. The observer can still be found
    // under the key afterwards; only the control's connection to it goes.
    const UInt32 key = fader->observerKey();
    fader->setNamedAddress(QStringLiteral("FEkBusFader"));
    EXPECT_FALSE(fader->isConnected());
    const int before = fader->calls;
    f.api->setValueFromConsole(kInputFader, 0, ~5, 100, TMemAPIBasic::allFlagsButTransmit());
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(fader->calls, before);
    EXPECT_NE(f.api->findObserver(key), nullptr);
}

TEST_F(WidgetBindingTest, BindingAgainKeepsOneConnectionPerWatchedCell)
{
    QWidget window;
    auto* fader = new TestControl(&window, true);
    fader->setNamedAddress(kFaderAddress);
    auto* fixed = new TestControl(&window);
    fixed->setNamedAddress(QStringLiteral("00kInputFader"));
    // How often the control hears of one console write.
    const auto heard = [&](TestControl& control, int channel, int value) {
        const int before = control.calls;
        // Successive calls for one cell pass different values, such as 300 and then 301 on channel
        // 5, so an unchanged value cannot be mistaken for a lost connection.
        f.api->setValueFromConsole(kInputFader, 0, ~channel, value, TMemAPIBasic::allFlagsButTransmit());
        EXPECT_TRUE(f.settle());
        return control.calls - before;
    };
    // If attach only added connections, three rounds on the same channel would make the control
    // hear one write three times.
    for (int round = 0; round < 3; ++round)
        f.api->attach(&window, 5);
    EXPECT_EQ(heard(*fader, 5, 300), 1);
    EXPECT_EQ(heard(*fixed, 0, 300), 1);

    f.api->attach(&window, 6);
    EXPECT_EQ(heard(*fader, 5, 301), 0) << "the cell of the channel left";
    EXPECT_EQ(heard(*fader, 6, 302), 1);
    EXPECT_EQ(heard(*fixed, 0, 301), 1) << "the fixed cell, still watched once";

    f.api->attach(&window, 110);
    // The window itself is not shown, so isVisible would be false either way; isVisibleTo asks
    // whether the control would appear once the window does.
    EXPECT_FALSE(fader->isVisibleTo(&window)) << "no fader at channel 110";
    EXPECT_EQ(heard(*fader, 6, 303), 0);
    EXPECT_EQ(heard(*fixed, 0, 302), 1);
}

// Replaces its notifier at every registration, as a select key replaces its pair-mode notifier.
class ReplacingControl : public TestControl
{
public:
    using TestControl::TestControl;
    void registerObserver() override
    {
        // Runs while the outer attach is still binding the window's tree, so that attach sees one
        // of its objects deleted, a new one added and a nested attach in between. On the first
        // registration the pointer is null and the delete does nothing.
        delete notifier;
        notifier = new CSimpleNotifier(this);
        notifier->setNamedAddress(QStringLiteral("00kSceneSurroundMode/kSurroundMode"));
        m_api->attach(notifier, 0);
        TestControl::registerObserver();
    }
    CSimpleNotifier* notifier = nullptr;
};

TEST_F(WidgetBindingTest, AnObjectTheBindingReplacesIsNotVisitedAfterwards)
{
    QWidget window;
    auto* control = new ReplacingControl(&window);
    control->setNamedAddress(QStringLiteral("FEkInputChannelPan"));
    f.api->attach(&window, 2);
    // A QPointer turns null when its object is deleted, so it can still be asked after the second
    // attach, when a plain pointer would dangle.
    const QPointer<CSimpleNotifier> first = control->notifier;
    ASSERT_FALSE(first.isNull());
    // The first notifier is one of the tree's bound objects and goes while its parent binds.
    f.api->attach(&window, 3);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(control->notifier, nullptr);
    EXPECT_TRUE(control->notifier->isConnected());
    EXPECT_EQ(control->channel(), 3);
    expectFollowsCell(*control);
}

TEST(TMemChangeTest, TwelveBytesInStreamOrder)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        TMemChange record;
        record.channel = 0x01020304;
        record.group = 2;
        record.element = 0x0506;
        record.param = 7;
        record.value = -2;
        record.write(stream);
    }
    // The fields take 4, 1, 2, 1 and 4 bytes, and QDataStream writes big-endian by default, so the
    // hex reads in field order: 01020304, 02, 0506, 07 and fffffffe, which is -2.
    EXPECT_EQ(bytes.toHex(), QByteArray("0102030402050607fffffffe"));
    QDataStream in(bytes);
    TMemChange back;
    ASSERT_TRUE(back.read(&in));
    EXPECT_EQ(back.channel, 0x01020304);
    EXPECT_EQ(back.group, 2);
    EXPECT_EQ(back.element, 0x0506);
    EXPECT_EQ(back.param, 7);
    EXPECT_EQ(back.value, -2);
    // The first read used up the twelve bytes, and a read at the end of the stream has to report
    // failure.
    EXPECT_FALSE(back.read(&in));
}

TEST(TMemChangeTest, MatchesWholeBlockControls)
{
    struct Case
    {
        const char* what;
        int recordElement;
        int recordParam;
        int proxyElement;
        int proxyParam;
        bool matches;
    };
    // For the GEQ and the aux sends, a change reaches controls across a whole range of parameters,
    // so band 10 matches a control on band 4. The range has an end: 35 and 36 fall outside. A
    // fader compares the parameter itself, so 0 and 1 differ.
    const Case cases[] = {
        {"a GEQ band reaches a control of every band", kGEQ, 10, kGEQ, 4, true},
        {"a GEQ band misses a parameter past the bands", kGEQ, 10, kGEQ, 35, false},
        {"an aux send reaches a control of every send", kInputAUX, 5, kInputAUX, 2, true},
        {"an aux send misses a parameter past the sends", kInputAUX, 5, kInputAUX, 36, false},
        {"another parameter of a fader misses", kInputFader, 0, kInputFader, 1, false},
        {"another element misses", kInputFader, 0, kBusFader, 0, false},
        {"the same cell matches", kBusFader, 3, kBusFader, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMemChange record;
        record.element = int16_t(c.recordElement);
        record.param = uint8_t(c.recordParam);
        EXPECT_EQ(record.matches(c.proxyElement, c.proxyParam), c.matches);
    }
}

} // namespace
