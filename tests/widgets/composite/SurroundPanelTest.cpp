// CSurroundPanel and CSurroundPanel2: the picture of each mode and the 6.1 signal.

#include "tests/support/Gallery.h"

#include "widgets/composite/CSurroundPanel.h"

#include <QPainter>
#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// A single-colour picture makes the one pixel read by centre() enough to tell which picture is
// shown.
QPixmap filled(QSize size, const QColor& colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// A strip of three frames of 200 x 120: red, green, blue from the top.
QPixmap strip()
{
    QPixmap picture(200, 360);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 200, 120, Qt::red);
    painter.fillRect(0, 120, 200, 120, Qt::green);
    painter.fillRect(0, 240, 200, 120, Qt::blue);
    return picture;
}

// Rendering paints the widget, so a call to centre() also triggers the is61CH signal that goes
// with a repaint. The colour comes back as text like "#ff0000", which keeps a failed comparison
// readable.
std::string centre(QWidget* widget)
{
    return renderWidget(widget).pixelColor(widget->width() / 2, widget->height() / 2).name().toStdString();
}

TEST(SurroundPanel, EachModeShowsItsPictureAndSixOneIsAnnouncedAtTheRepaint)
{
    CSurroundPanel panel(nullptr, "surround");
    // The panel has its size before it gets any picture, and the test pictures are made to that
    // size, so the middle pixel lies inside each of them.
    EXPECT_EQ(panel.size(), QSize(430, 482));
    QSignalSpy is61(&panel, &CSurroundPanel::is61CH);
    renderWidget(&panel);
    ASSERT_EQ(is61.size(), 1) << "without pictures it paints nothing but still announces";
    EXPECT_FALSE(is61.last()[0].toBool());

    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    panel.setImageSt(filled(panel.size(), colours[0]));
    panel.setImage31(filled(panel.size(), colours[1]));
    panel.setImage51(filled(panel.size(), colours[2]));
    panel.setImage61(filled(panel.size(), colours[3]));
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        panel.changeSurroundMode(mode);
        EXPECT_EQ(centre(&panel), colours[mode].name().toStdString());
        // Read after centre(), as that call's repaint is what announces the mode; only mode 3 is
        // 6.1.
        EXPECT_EQ(is61.last()[0].toBool(), mode == 3);
    }
    // The loop ended in mode 3, so 6.1 and its yellow picture must both remain.
    panel.changeSurroundMode(4);
    EXPECT_EQ(panel.sorroundMode(), CSurroundPanel::T6_1Channel) << "an unknown mode changes nothing";
    EXPECT_EQ(centre(&panel), colours[3].name().toStdString());
}

TEST(SurroundPanel2, TheStripIsCutIntoFramesAndEachModeShowsItsFrame)
{
    CSurroundPanel2 panel(nullptr, "surround2");
    QSignalSpy is61(&panel, &CSurroundPanel2::is61CH);
    panel.setImage(strip());
    // The panel takes the size of one frame, not of the strip: 360 rows in three frames give 120.
    EXPECT_EQ(panel.size(), QSize(200, 120));
    struct Case
    {
        const char* what;
        int mode;
        QColor colour;
        bool sixOne;
    };
    // The order matters: the last case relies on the 6.1 mode set just before it. Mode 7 keeps
    // that frame on screen, yet the signal says false, as it follows the number asked for and not
    // the mode kept.
    const Case kCases[] = {
        {"stereo shows the middle frame (rows 120-239)", 0, Qt::green, false},
        {"3-1 shows the top frame", 1, Qt::red, false},
        {"5.1 shows the middle frame", 2, Qt::green, false},
        {"6.1 shows the bottom frame", 3, Qt::blue, true},
        {"an unknown mode keeps 6.1 and says it is not", 7, Qt::blue, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        panel.changeSurroundMode(c.mode);
        EXPECT_EQ(centre(&panel), c.colour.name().toStdString());
        EXPECT_EQ(is61.last()[0].toBool(), c.sixOne);
    }
    EXPECT_EQ(panel.sorroundMode(), CSurroundPanel::T6_1Channel);

    // The setter only stores the mode. The frame was cut by the last changeSurroundMode(), so a
    // repaint still shows blue, not the red top frame of 3-1.
    panel.setSorroundMode(CSurroundPanel::T3_1Channel);
    EXPECT_EQ(centre(&panel), "#0000ff") << "a mode written as a property shows at the next change";
    // The frame height comes from dividing by this count, so zero needs its own path: the old size
    // stays and the pixmap is transparent, checked at its middle (100, 60).
    panel.setnSubImages(0);
    EXPECT_EQ(panel.size(), QSize(200, 120)) << "zero frames keep the size";
    EXPECT_EQ(panel.erasePixmap().toImage().pixelColor(100, 60).alpha(), 0) << "and draw no frame";
}

// A speaker layout: one circle per speaker of the mode, on a dark room.
QPixmap layout(int speakers)
{
    QPixmap picture(430, 482);
    picture.fill(QColor(40, 44, 52));
    QPainter painter(&picture);
    painter.setBrush(QColor(200, 200, 80));
    // Spreads the circles clockwise from the top, 6.283 being about one full turn. With four
    // speakers, the first lies at (215, 41) and the second at (394, 241).
    for (int i = 0; i < speakers; ++i)
        painter.drawEllipse(
            QPoint(215 + int(180 * std::sin(6.283 * i / speakers)), 241 - int(200 * std::cos(6.283 * i / speakers))),
            14, 14);
    return picture;
}

TEST(SurroundPanel, Gallery)
{
    // Both panels stay alive and are reused: each mode is set and added to the sheet before the
    // next, giving four pictures from the single images and four from the strip, where stereo and
    // 5.1 look alike.
    CSurroundPanel panel(nullptr, "surround");
    panel.setImageSt(layout(2));
    panel.setImage31(layout(4));
    panel.setImage51(layout(6));
    panel.setImage61(layout(7));
    CSurroundPanel2 strip2(nullptr, "surround2");
    strip2.setImage(strip());
    CGallerySheet sheet(QStringLiteral("composite/CSurroundPanel"), 4);
    const char* const names[] = {"stereo", "3-1", "5.1", "6.1"};
    for (int mode = 0; mode < 4; ++mode) {
        panel.changeSurroundMode(mode);
        sheet.add(QString::fromLatin1(names[mode]), &panel);
    }
    for (int mode = 0; mode < 4; ++mode) {
        strip2.changeSurroundMode(mode);
        sheet.add(QStringLiteral("strip frame, ") + QString::fromLatin1(names[mode]), &strip2);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
