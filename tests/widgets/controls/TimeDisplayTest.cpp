// CTimeDisplay and the clock record reader: clock messages shaped as the console sends them
// (through the memory API's decoder, as the host's MIDI thread hands them over), short and
// hostile ones, the repaint period, the clock requests while shown, and the texts.

#include "tests/support/ControlFixture.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "widgets/controls/CTimeDisplay.h"
#include "widgets/controls/ClockRecord.h"

#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A clock data message as the console sends it.
Bytes clockMessage(int mode, std::array<uint8_t, 4> values)
{
    uint8_t out[NS_Sysex::kSysexShortCapacity];
    const int n = NS_Sysex::buildClockData(out, 0, NS_Sysex::ClockData{mode, values});
    return Bytes(out, out + n);
}

class TimeDisplayTest : public ControlTest
{
protected:
    TimeDisplayTest() { f.api->setApiClock(&clock); }
    ~TimeDisplayTest() override
    {
        delete display;
        f.api->setApiClock(nullptr);
    }

    CTimeDisplay* makeDisplay()
    {
        display = new CTimeDisplay(&window, "timeDisplay");
        display->resize(display->sizeHint());
        attach(0);
        window.show();
        return display;
    }
    // The console's message arrives as the decoder takes it.
    void receive(const Bytes& message)
    {
        f.api->receive(int(message.size()), message.data());
        runEvents();
    }
    // Time passes on the memory API's clock, and the API's refresh handling looks at the display.
    void after(int ms)
    {
        clock.advance(ms);
        display->updateIfNeeded();
    }
    int requestsSent() { return f.port->otherMessages(); }

    TManualApiClock clock;
    CTimeDisplay* display = nullptr;
};

TEST_F(TimeDisplayTest, ClockMessagesShowAsTimeCodeOrDate)
{
    struct Case
    {
        const char* what;
        int frameReference;
        int mode;
        std::array<uint8_t, 4> values;
        const char* text;
    };
    const Case cases[] = {
        {"time code at 30 frames", 0, 0, {1, 2, 3, 4}, "01:02:03.04"},
        {"drop frame, code 1", 1, 0, {1, 2, 3, 5}, "01:02:03.05."},
        {"drop frame, code 3", 3, 0, {1, 2, 3, 6}, "01:02:03.06."},
        {"frame code 2", 2, 0, {23, 59, 59, 24}, "23:59:59.24"},
        {"a date", 0, 1, {15, 80, 12, 31}, "2000.12.31"},
        {"a date with the drop-frame reference", 1, 2, {15, 81, 1, 2}, "2001.01.02"},
        {"the largest values", 0, 0, {127, 127, 127, 127}, "127:127:127.127"},
    };
    makeDisplay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editorSets(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0, c.frameReference);
        receive(clockMessage(c.mode, c.values));
        after(display->updatePeriodMs() + 1);
        EXPECT_EQ(display->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(TimeDisplayTest, ShortAndHostileMessagesChangeNothing)
{
    const Bytes good = clockMessage(0, {1, 2, 3, 4});
    auto with = [&](size_t at, uint8_t byte) {
        Bytes bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    struct Case
    {
        const char* what;
        Bytes message;
    };
    const Case cases[] = {
        {"empty", {}},
        {"the header only", Bytes(good.begin(), good.begin() + 6)},
        {"one value short",
         [&] {
             Bytes b(good.begin(), good.begin() + 10);
             b.push_back(0xF7);
             return b;
         }()},
        {"cut before its end byte", Bytes(good.begin(), good.end() - 1)},
        {"a value with its top bit set", with(8, 0x85)},
        {"a meter selector", with(5, 0x21)},
        {"no start byte", with(0, 0x00)},
        {"a byte where the end belongs", with(11, 0x00)},
        {"longer than a clock message",
         [&] {
             Bytes b = good;
             b.back() = 0x01;
             b.push_back(0xF7);
             return b;
         }()},
    };
    makeDisplay();
    receive(clockMessage(0, {9, 8, 7, 6}));
    after(201);
    const TClockRecord shown = display->clockRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TClockRecord record;
        EXPECT_FALSE(readClockRecord(c.message.data(), c.message.size(), record));
        EXPECT_EQ(record, TClockRecord{});
        receive(c.message);
        after(201);
        EXPECT_EQ(display->clockRecord(), shown);
        EXPECT_EQ(display->text(), QStringLiteral("09:08:07.06"));
    }
    TClockRecord record;
    EXPECT_FALSE(readClockRecord(nullptr, TClockRecord::kMessageLength, record));
    ASSERT_TRUE(readClockRecord(good.data(), good.size(), record));
    EXPECT_EQ(record.bytes, (std::array<uint8_t, 5>{0, 1, 2, 3, 4}));
}

TEST_F(TimeDisplayTest, RepaintsAtMostOncePerPeriod)
{
    makeDisplay();
    receive(clockMessage(0, {0, 0, 1, 0}));
    after(201);
    ASSERT_EQ(display->text(), QStringLiteral("00:00:01.00"));
    // The same clock again is no change.
    receive(clockMessage(0, {0, 0, 1, 0}));
    EXPECT_EQ(display->repaintNeeded(), 0);

    clock.advance(50);
    receive(clockMessage(0, {0, 0, 1, 1}));
    EXPECT_EQ(display->repaintNeeded(), 1);
    after(0);
    EXPECT_EQ(display->text(), QStringLiteral("00:00:01.00")) << "50 ms after a repaint";
    after(150);
    EXPECT_EQ(display->text(), QStringLiteral("00:00:01.00")) << "200 ms after it";
    after(1);
    EXPECT_EQ(display->text(), QStringLiteral("00:00:01.01"));
    EXPECT_EQ(display->repaintNeeded(), 0);
}

TEST_F(TimeDisplayTest, TheUpdatePeriodNeverDividesByZero)
{
    struct Case
    {
        const char* what;
        int frequency;
        int periodMs;
    };
    const Case cases[] = {
        {"the default", 20, 200},         {"25 per second", 25, 166},  {"0 reads as 25", 0, 166},
        {"below 0 reads as 25", -3, 166}, {"1 per second", 1, 1000},   {"3 per second", 3, 1000},
        {"4 per second", 4, 1000},        {"100 per second", 100, 40},
    };
    CTimeDisplay local;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        local.setUpdateFrequency(c.frequency);
        EXPECT_EQ(local.updatePeriodMs(), c.periodMs);
    }
    local.setUpdateFrequency(0);
    EXPECT_EQ(local.updateFrequency(), 25);
}

TEST_F(TimeDisplayTest, WhileShownTheClockIsAskedForAgainEveryEightSeconds)
{
    makeDisplay();
    runEvents();
    f.port->clear();
    receive(clockMessage(0, {1, 1, 1, 1}));
    after(CTimeDisplay::kRequestRepeatMs);
    EXPECT_EQ(requestsSent(), 0);
    after(1);
    EXPECT_EQ(requestsSent(), 1);
    after(CTimeDisplay::kRequestRepeatMs + 1);
    EXPECT_EQ(requestsSent(), 2);

    // Hidden: the clock is switched off, and nothing repaints or asks again.
    display->hide();
    EXPECT_EQ(requestsSent(), 3);
    const QString before = display->text();
    receive(clockMessage(0, {2, 2, 2, 2}));
    display->reloadMemoryAPIValues();
    after(CTimeDisplay::kRequestRepeatMs + 1);
    EXPECT_EQ(display->text(), before);
    EXPECT_EQ(requestsSent(), 3);
    // Shown again, it asks at once.
    display->show();
    EXPECT_EQ(requestsSent(), 4);
}

TEST_F(TimeDisplayTest, AMessageOnTheMidiThreadIsDrawnOnTheGuiThread)
{
    makeDisplay();
    const Bytes message = clockMessage(0, {4, 3, 2, 1});
    std::thread midi([&] { f.api->receive(int(message.size()), message.data()); });
    midi.join();
    EXPECT_EQ(display->clockRecord().bytes[1], 4) << "stored where it arrived";
    clock.advance(201);
    runEvents();
    EXPECT_EQ(display->text(), QStringLiteral("04:03:02.01")) << "drawn by the refresh it asked for";
}

TEST_F(TimeDisplayTest, GalleryShowsTimeCodeAndDate)
{
    makeDisplay();
    CGallerySheet sheet(QStringLiteral("controls/CTimeDisplay"));
    sheet.setZoom(2);
    const struct
    {
        const char* caption;
        int reference;
        int mode;
        std::array<uint8_t, 4> values;
    } shots[] = {{"time code", 0, 0, {10, 21, 32, 13}},
                 {"drop frame", 1, 0, {10, 21, 32, 14}},
                 {"date", 0, 1, {15, 80, 12, 31}}};
    for (const auto& s : shots) {
        editorSets(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0, s.reference);
        receive(clockMessage(s.mode, s.values));
        after(201);
        sheet.add(QString::fromLatin1(s.caption), display);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
