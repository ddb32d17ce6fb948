/*
 * Names are stored as one cell per character, and these tests follow them in both directions
 * through TNameObserver. A name that is set is written to the cells and announced at once; the
 * changed cells then queue a rebuild, which reads them back and announces the padded result. The
 * fixture attaches an observer through its receiver, lets the start-up traffic settle and empties
 * the record, so that a test counts its own announcements. Cell changes made from other threads
 * show up after the worker is idle and the GUI events have run.
 */
#include "BindingTestSupport.h"

#include "memory/api/binding/TNameObserver.h"
#include "memory/model/ElementIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace {

const QString kChannelName = QStringLiteral(
    "FEkInputChannelName;08FEkBusModuleName;0CFEkAUXModuleName;08FEkMatrixModuleName;02FEkStereoOutModuleName;"
    "60FEkSetupRemoteUDFBCName");
// Cells 0 to 3 hold the four characters of the short name and cells 4 to 19 the sixteen of the
// long one.
constexpr int kLongNameFirst = 4;

class NameObserverTest : public ::testing::Test
{
protected:
    TNameObserver* observe(const QString& address, int first, int last, int channel)
    {
        auto* observer = new TNameObserver(&receiver, address, first, last);
        QObject::connect(observer, &TNameObserver::nameChange, &receiver, &Receiver::nameChanged);
        // The receiver is what gets attached, and the observer created for it follows to that
        // channel. Attaching announces the current name, hence the clear after settling.
        f.api->attach(&receiver, channel);
        f.settle();
        receiver.names.clear();
        return observer;
    }
    int longNameEmissions() const
    {
        // A rebuild can announce the short name as well, so counting all the entries would
        // overstate how often the long name was rebuilt.
        int n = 0;
        for (const auto& [isShort, name] : receiver.names)
            n += !isShort;
        return n;
    }

    // The receiver is declared after the binding fixture and so is destroyed before it, while the
    // API it is attached to still exists.
    BindingFixture f;
    Receiver receiver;
};

TEST_F(NameObserverTest, SetNameWritesSixteenPaddedCharactersAndNotifiesOnce)
{
    TNameObserver* name = observe(kChannelName, 0, 19, 2);
    name->setName(false, QStringLiteral("Kik"));
    // The immediate announcement carries the text as given, without padding. The padded form of 3
    // + 13 = 16 characters follows with the rebuild, which makes two long announcements after
    // settling.
    ASSERT_EQ(receiver.names.size(), 1u);
    EXPECT_EQ(receiver.names[0], std::make_pair(false, QStringLiteral("Kik")));

    const QString expected = QStringLiteral("Kik") + QString(13, QChar(' '));
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.api->getValue(kInputChannelName, kLongNameFirst + k, 2), expected.at(k).unicode());
    }
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(longNameEmissions(), 2);
    EXPECT_EQ(receiver.names.back(), std::make_pair(false, expected));
    EXPECT_EQ(name->getName(), expected);
    EXPECT_EQ(name->getName(true).size(), 4);
}

TEST_F(NameObserverTest, EveryObserverOfTheNameRebuildsOnceAfterAWrite)
{
    TNameObserver* channelWindow = observe(kChannelName, 0, 19, 2);
    Receiver layerWindow;
    auto* layerName = new TNameObserver(&layerWindow, kChannelName, 0, 19);
    QObject::connect(layerName, &TNameObserver::nameChange, &layerWindow, &Receiver::nameChanged);
    f.api->attach(&layerWindow, 2);
    ASSERT_TRUE(f.settle());
    layerWindow.names.clear();

    channelWindow->setName(false, QStringLiteral("Bass"));
    ASSERT_TRUE(f.settle());
    // The writing window hears its own announcement plus the rebuild. The other window hears the
    // rebuild alone, recorded as two entries with the long name last.
    EXPECT_EQ(longNameEmissions(), 2);
    ASSERT_EQ(layerWindow.names.size(), 2u);
    EXPECT_EQ(layerWindow.names.back(), std::make_pair(false, QStringLiteral("Bass") + QString(12, QChar(' '))));

    layerName->setName(true, QStringLiteral("Gtr"));
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(channelWindow->getName(true), QStringLiteral("Gtr "));
}

// Keeps the values of every editor-side write.
class WriteSpyApi : public TMemAPI
{
public:
    WriteSpyApi() : TMemAPI(nullptr) {}
    int setValue(int element, int param, int channel, int value, uint32_t flags, int sendMode) override
    {
        // Recording comes before forwarding, so the list holds the value as requested, not what
        // the cell keeps after its own limits are applied.
        writes.push_back({element, param, channel, value});
        return TMemAPI::setValue(element, param, channel, value, flags, sendMode);
    }
    std::vector<std::array<int, 4>> writes;
};

TEST(NameObserverWriteTest, CharacterCode200IsWrittenAsMinus56)
{
    // This test runs without the fixture, so it creates and releases the application server
    // itself. The inner block makes sure the API and the window are gone before the release.
    CAppServer::Instance();
    {
        WriteSpyApi api;
        Receiver window;
        auto* name = new TNameObserver(&window, kChannelName, 0, 19);
        api.attach(&window, 0);
        api.writes.clear();
        name->setShortName(QString(QChar(200)) + QStringLiteral("a") + QString(QChar(0x2026)));
        // Code 200 as a signed byte is 200 - 256 = -56. Character 0x2026 does not fit in one byte
        // and becomes 0, and the missing fourth character is padded with a space.
        const std::vector<std::array<int, 4>> expected = {{kInputChannelName, 0, 0, -56},
                                                          {kInputChannelName, 1, 0, 'a'},
                                                          {kInputChannelName, 2, 0, 0},
                                                          {kInputChannelName, 3, 0, ' '}};
        EXPECT_EQ(api.writes, expected);
        // The console keeps name characters in 32-122: what it cannot show reads as a space.
        EXPECT_EQ(api.getValue(kInputChannelName, 0, 0), ' ');
        EXPECT_EQ(api.getValue(kInputChannelName, 1, 0), 'a');
    }
    QCoreApplication::processEvents();
    CAppServer::release();
}

TEST_F(NameObserverTest, EffectTitleHasNoShortName)
{
    // The range has sixteen cells, all of them used for the long name, which therefore starts at
    // cell 0. Setting a short name does nothing, and asking for one returns the long name.
    TNameObserver* title = observe(QStringLiteral("FEkEffect/kEffectTitle1"), 0, 15, 3);
    title->setShortName(QStringLiteral("Rev"));
    EXPECT_TRUE(receiver.names.empty());
    title->setLongName(QStringLiteral("Hall"));
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.api->getValue(kEffect, 0, 3), 'H');
    EXPECT_EQ(title->getName(true), title->getName(false));
    EXPECT_TRUE(title->getName(true).startsWith(QStringLiteral("Hall")));
}

TEST_F(NameObserverTest, TenCharacterChangesFromTheConsoleGiveOneRebuild)
{
    observe(kChannelName, 0, 19, 5);
    // The console-side call takes the channel complemented, so ~5 addresses channel 5. The ten
    // changes all come before the GUI thread runs its events, which lets them share one rebuild.
    std::thread console([&] {
        for (int k = 0; k < 10; ++k)
            f.api->setValueFromConsole(kInputChannelName, kLongNameFirst + k, ~5, 'a' + k,
                                       TMemAPIBasic::allFlagsButTransmit());
    });
    console.join();
    ASSERT_TRUE(f.workerIdle());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(longNameEmissions(), 1);
    EXPECT_TRUE(receiver.names.back().second.startsWith(QStringLiteral("abcdefghij")));
}

TEST_F(NameObserverTest, ARebuildQueuedForAClosedWindowIsDropped)
{
    auto* window = new Receiver;
    auto* name = new TNameObserver(window, kChannelName, 0, 19);
    f.api->attach(window, 1);
    ASSERT_TRUE(f.settle());
    // Calling process() off the GUI thread queues the rebuild instead of running it. The window is
    // deleted before events run, so the test passes if the queued rebuild touches nothing that is
    // gone.
    std::thread([&] { name->process(nullptr, 0, 0); }).join();
    delete window;
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
