/*
 * Makes the widgets of a window's form with their shared look already applied. Each function takes
 * the same path: it creates the widget as a child of the given parent, sets its rectangle through
 * place(), applies pictures, colours or fonts, and returns it. Under Qt's ownership rules the
 * parent deletes these widgets, so callers hold plain pointers and must not outlive the parent
 * with them. No state is kept between calls. One function, libraryButton, makes two widgets and
 * builds its key through key().
 */
#include "windows/channel/SelectedChannelParts.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/channel/ChannelWindowSupport.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

using namespace ChannelWindows;

namespace SelectedChannelParts {

QFrame* frame(QWidget* parent, const char* name, QRect geometry, const char* background)
{
    auto* f = place(new QFrame(parent), geometry);
    f->setObjectName(latinText(name));
    f->setFrameShape(QFrame::NoFrame);
    f->setLineWidth(0);
    // A null name leaves the frame without a picture; the header's default argument relies on
    // this.
    if (background)
        setPaletteBackgroundPixmap(f, loadPixmap(latinText(background)));
    return f;
}

COnOffButton* key(QWidget* parent, const char* name, QPoint at, QSize size)
{
    auto* button = place(new COnOffButton(parent, name), QRect(at, size));
    button->setText(QString());
    return button;
}

CDial* dial(QWidget* parent, const char* name, QRect geometry, const char* strip, int tableId)
{
    auto* d = place(new CDial(parent, name), geometry);
    d->setImageLookup(true);
    // The frame count must match the number of pictures in the strip, 31 here for every dial made
    // by this function.
    d->setnSubImages(kDialFrames);
    d->setImageList(latinText(strip));
    d->setPathPrefix(latinText(kDialPath));
    d->setTableId(tableId);
    return d;
}

CLabelDisplay* display(QWidget* parent, const char* name, QRect geometry)
{
    auto* label = place(new CLabelDisplay(parent, name), geometry);
    setLabelColours(label);
    label->setLineWidth(0);
    return label;
}

QLabel* caption(QWidget* parent, const char* name, QRect geometry, const char* text)
{
    auto* label = place(new QLabel(latinText(text), parent), geometry);
    label->setObjectName(latinText(name));
    // Qt hands out the palette as read-only, so a copy is changed and set back. The other colour
    // roles keep their values.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kCaptionWhite);
    label->setPalette(palette);
    setPaletteBackgroundColor(label, Qt::black);
    label->setFont(QFont(QStringLiteral("Halvex Dot Font 3"), 8));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

COnOffButton* libraryButton(QWidget* parent, const char* name, QPoint at, QLabel*& twin)
{
    // No size is passed, so the key gets the default of 38 x 14, the same size the twin label is
    // given below.
    COnOffButton* button = key(parent, name, at);
    button->setToggleButton(false);
    setKeyPictures(button, "4350_CHgt_4-1.png", "4351_CHgt_4-2.png", "4351_CHgt_4-2.png");
    twin = place(new QLabel(parent), QRect(at, kPanelKeySize));
    twin->setObjectName(latinText(name) + QStringLiteral("Disable"));
    twin->setPixmap(loadPixmap(QStringLiteral("4354_CHgt_4-5.png")));
    // The twin starts hidden under the caller's control: it lies on the same rectangle as the
    // button, so whoever shows one must hide the other.
    twin->hide();
    return button;
}

CPopup* patchPopup(QWidget* parent, const char* name, QRect geometry, const char* text)
{
    auto* popup = place(new CPopup(parent, name), geometry);
    popup->setFlat(true);
    setLabelColours(popup);
    popup->setButtonTextColor(kLabelForeground);
    popup->setFont(QFont(QStringLiteral("Halvex Dot Font 3"), 8));
    popup->setLabelSize(QSize(44, 15));
    popup->setCellMargin(2);
    popup->setCellSpacing(1);
    popup->setUndoEnable(false);
    popup->setText(latinText(text));
    return popup;
}

} // namespace SelectedChannelParts
