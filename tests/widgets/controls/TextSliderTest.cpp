// CTextSlider: the texts (printf formats, milliseconds of samples, text tables), a drag that
// moves faster where it starts further left, sample counts stepped in tenths of a millisecond,
// the wheel's single units, and the binding's echo rules.

#include "tests/support/ControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CTextSlider.h"

#include <QSignalSpy>

namespace {

constexpr int kTextSliderChannel = 6;
const QString kDelayAddress = QStringLiteral("FEkInputDelay/kInDelayTime");

class TextSliderTest : public ControlTest
{
protected:
    TextSliderTest() { editorSets(kBackupCurrentFs, CurrentFsParam::kCurrentFs, 0, 1); } // 48 kHz

    CTextSlider* makeSlider(const QString& address = kDelayAddress)
    {
        auto* slider = new CTextSlider(&window, "delay");
        slider->setGeometry(10, 10, 33, 14);
        slider->setNamedAddress(address);
        return slider;
    }
    int delay() { return cell(kInputDelay, delayParam, kTextSliderChannel); }
    void setDelay(int samples) { editorSets(kInputDelay, delayParam, kTextSliderChannel, samples); }

    const int delayParam = param("kInputDelay", "kInDelayTime");
};

TEST_F(TextSliderTest, TheTextIsTheFormattedNumberOrTheTablesText)
{
    struct Case
    {
        const char* what;
        int rangeDiv;
        const char* format;
        const char* unit;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {"samples at 48 kHz as milliseconds", -1, "%0.1f", "ms", 2400, "50.0ms"},
        {"tenths by default", 10, "%0.1f", "ms", 123, "12.3ms"},
        {"a whole number with its unit", 1, "%.0f", " Hz", 440, "440 Hz"},
        {"a format that is no number format shows the plain number", 1, "%s", "", 7, "7"},
    };
    CTextSlider* slider = makeSlider();
    attach(kTextSliderChannel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slider->setRangeDiv(c.rangeDiv);
        slider->setFormatLabel(QString::fromLatin1(c.format));
        slider->setValueLabel(QString::fromLatin1(c.unit));
        consoleSets(kInputDelay, delayParam, kTextSliderChannel, c.value);
        slider->reloadMemoryAPIValues();
        EXPECT_EQ(slider->valueText(), QString::fromLatin1(c.text));
    }
    EXPECT_TRUE(sent(kInputDelay, delayParam, kTextSliderChannel).empty()) << "refreshes never write";

    // From a text table: the memory's text of the value.
    slider->setUseTableId(true);
    slider->setTableId(5);
    slider->reloadMemoryAPIValues();
    QString expected;
    f.api->valueToText(kTextSliderChannel, 5, expected, nullptr, delay(), 0);
    EXPECT_EQ(slider->valueText(), expected);
}

TEST_F(TextSliderTest, ADragMovesFasterWhereItStartsFurtherLeft)
{
    struct Case
    {
        const char* what;
        int lo;
        int hi;
        int pressX;
        int dragY; // pixels upwards
        int moved;
    };
    const Case cases[] = {
        {"wide range, left third", 0, 100000, 2, 10, 500}, {"wide range, middle third", 0, 100000, 15, 10, 50},
        {"wide range, right third", 0, 100000, 30, 10, 5}, {"wide range, downwards", 0, 100000, 30, -10, -5},
        {"medium range, left half", 0, 500, 5, 10, 50},    {"medium range, right half", 0, 500, 25, 10, 5},
        {"narrow range, anywhere", 0, 99, 2, 10, 5},       {"an odd pixel is not a step", 0, 99, 2, 1, 0},
        {"clamped at the top", 0, 99, 2, 1000, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* slider = new CTextSlider(&window, "field");
        slider->setGeometry(0, 0, 33, 14);
        slider->setRange(c.lo, c.hi);
        slider->setValue(50);
        const QPoint at(c.pressX, 7);
        gestures::drag(slider, {at, at - QPoint(0, c.dragY)});
        EXPECT_EQ(slider->value(), 50 + c.moved);
        delete slider;
    }
}

TEST_F(TextSliderTest, ADragOfTheBoundFieldWritesAndSendsAndWithoutTrackingOnlyAtTheRelease)
{
    CTextSlider* slider = makeSlider();
    slider->setRangeDiv(-1);
    attach(kTextSliderChannel);
    ASSERT_GE(slider->maxValue() - slider->minValue(), 1000);
    setDelay(1000);
    forgetSent();
    QSignalSpy pressed(slider, &CTextSlider::dialPressed);
    QSignalSpy moved(slider, &CTextSlider::dialMoved);
    QSignalSpy released(slider, &CTextSlider::dialReleased);
    gestures::drag(slider, {{2, 7}, {2, 2}, {2, -3}});
    EXPECT_EQ(delay(), 1500);
    EXPECT_EQ(sent(kInputDelay, delayParam, kTextSliderChannel).back(), 1500);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(moved.count(), 3);
    EXPECT_EQ(released.count(), 1);

    slider->setTracking(false);
    gestures::press(slider, {30, 7});
    gestures::move(slider, {30, -13});
    EXPECT_EQ(delay(), 1500);
    gestures::release(slider, {30, -13});
    EXPECT_EQ(delay(), 1510);
}

TEST_F(TextSliderTest, AMillisecondFieldStepsSamplesInTenthsOfAMillisecond)
{
    CTextSlider* slider = makeSlider();
    slider->setRangeDiv(-1);
    attach(kTextSliderChannel);
    struct Case
    {
        const char* what;
        int key;
        int from;
        int to;
    };
    const Case cases[] = {
        {"100.0 ms up a tenth", Qt::Key_Up, 4800, 4804},
        {"and down again", Qt::Key_Down, 4804, 4800},
        {"a page of tenths", Qt::Key_PageUp, 4800, 4848},
        {"Home", Qt::Key_Home, 4800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDelay(c.from);
        EXPECT_TRUE(gestures::key(slider, c.key));
        EXPECT_EQ(delay(), c.to);
    }
    EXPECT_FALSE(gestures::key(slider, Qt::Key_Left));
    EXPECT_FALSE(gestures::key(slider, Qt::Key_Right));
    // With a divisor the range's own steps.
    slider->setRangeDiv(10);
    setDelay(4800);
    gestures::key(slider, Qt::Key_Up);
    EXPECT_EQ(delay(), 4801);
}

TEST_F(TextSliderTest, TheWheelMovesOneUnitANotchWhateverTheStep)
{
    CTextSlider* slider = makeSlider();
    attach(kTextSliderChannel);
    slider->setSteps(10, 100);
    setDelay(7);
    EXPECT_TRUE(gestures::wheel(slider, 120));
    EXPECT_EQ(delay(), 8);
    gestures::wheel(slider, -360);
    EXPECT_EQ(delay(), 5);
}

TEST_F(TextSliderTest, ANominalRequestChangesNothingAndADefaultIsWritten)
{
    CTextSlider* slider = makeSlider();
    attach(kTextSliderChannel);
    setDelay(333);
    forgetSent();
    slider->setToNominal(0);
    EXPECT_EQ(delay(), 333);
    EXPECT_EQ(slider->value(), 333);
    slider->setToDefault(0);
    const int defaultDelay = f.api->getDefault(kInputDelay, delayParam, kTextSliderChannel);
    EXPECT_EQ(delay(), defaultDelay);
    EXPECT_EQ(sent(kInputDelay, delayParam, kTextSliderChannel), std::vector<int32_t>{defaultDelay});
}

TEST_F(TextSliderTest, Gallery)
{
    CTextSlider* slider = makeSlider();
    slider->setRangeDiv(-1);
    QPalette palette = slider->palette();
    palette.setColor(QPalette::Window, QColor(0x20, 0x22, 0x28));
    palette.setColor(QPalette::WindowText, QColor(0xF0, 0xD0, 0x20));
    slider->setPalette(palette);
    QFont font = slider->font();
    font.setPixelSize(9);
    slider->setFont(font);
    attach(kTextSliderChannel);
    CGallerySheet sheet(QStringLiteral("controls/CTextSlider"));
    sheet.setZoom(3);
    for (int samples : {0, 2400, 48000}) {
        setDelay(samples);
        sheet.add(slider->valueText(), slider);
    }
    const QImage face = shown(slider);
    EXPECT_EQ(face.pixelColor(1, 1), QColor(0x20, 0x22, 0x28));
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
