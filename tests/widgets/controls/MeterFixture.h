#pragma once
// The meter tests' fixture: the control fixture with a manual clock under the memory API, so
// the meter service's 100 ms update runs when a test moves time on, and meter data fed to the
// API's decoder as the console sends it.

#include "tests/support/ControlFixture.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/wire/SysexMessage.h"

#include <QPainter>

#include <array>

// Meter groups and points of the console's meter messages.
inline constexpr int kInputMeterGroup = 0;
inline constexpr int kMeterChannelPoint = 0;
inline constexpr int kMeterGateGRPoint = 5;

// (level, peak) as the meter service hands them to a widget: four 7-bit bytes.
inline std::array<UINT8, 4> meterBytes(int level, int peak = 0)
{
    return {UINT8(level >> 7 & 0x7F), UINT8(level & 0x7F), UINT8(peak >> 7 & 0x7F), UINT8(peak & 0x7F)};
}

// A picture of one colour, so that what a meter lit is easy to count.
inline QPixmap solidPicture(int width, int height, QColor colour = Qt::red)
{
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

class MeterTest : public ControlTest
{
protected:
    MeterTest()
    {
        f.api->setApiClock(&clock);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(0x20, 0x20, 0x28)));
    }
    ~MeterTest() override
    {
        // The widgets release their meters while the API (and its clock) still exist.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        f.api.reset();
    }

    // The console meters a level at one input channel; the widgets see it at the next update.
    void consoleMeters(int point, int channel, int level)
    {
        const uint8_t pair[2] = {uint8_t(level >> 7 & 0x7F), uint8_t(level & 0x7F)};
        uint8_t message[NS_Sysex::meterDataMessageLength(1)];
        const int length = NS_Sysex::buildMeterData(message, 0, kInputMeterGroup, point, channel, pair, 1);
        f.api->receive(length, message);
        nextMeterUpdate();
    }
    void nextMeterUpdate()
    {
        runEvents();
        clock.advance(TMeterObserverProxy::kRefreshPeriodMs);
        runEvents();
    }
    static void feed(TMemProxyBasic& meter, int level, int peak = 0)
    {
        const std::array<UINT8, 4> bytes = meterBytes(level, peak);
        meter.process(bytes.data(), TMemProxy::kRefresh, 0);
    }

    TManualApiClock clock;
};

// Rows (or columns) of the widget's picture whose middle pixel has the colour.
inline int countRows(const QImage& image, QColor colour)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += image.pixelColor(image.width() / 2, y) == colour ? 1 : 0;
    return rows;
}
inline int countColumns(const QImage& image, QColor colour)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x)
        columns += image.pixelColor(x, image.height() / 2) == colour ? 1 : 0;
    return columns;
}
