#pragma once
// What the console windows build alike: text colours, the keys drawn from three pictures, the
// library key. GUI thread only.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class COnOffButton;
class QGridLayout;
class QWidget;
class TMemAPIBasic;

namespace ConsoleWindows {

void setForeground(QWidget* widget, const QColor& colour);

// Off, pressed and on pictures by file name.
void setKeyPictures(COnOffButton* button, const char* off, const char* tracking, const char* on);

// A plain push key, bound to nothing, drawn from its three pictures over no background: the
// windows use its clicked() signal.
COnOffButton* pushKey(QWidget* parent, const char* name, QRect geometry, const char* off, const char* tracking,
                      const char* on);
// The library key (38 x 14) that opens a page of the Library window.
COnOffButton* libraryButton(QWidget* parent, const char* name, QPoint at);

// The grid of a dialog form (or of a frame or box inside one): named, with the forms' margin
// and spacing.
QGridLayout* formGrid(QWidget* parent, const char* name, int margin = 11, int spacing = 6);

// The scene pair modes: A is that of the first block of 32 channels, B of the second. A
// paired channel gets another name in the patch lists and titles.
struct TPairModes
{
    int a = 0;
    int b = 0;
};
TPairModes readPairModes(TMemAPIBasic& api);
// The named address of pair mode A (block 0) or B (block 1).
QString pairModeAddress(int block);

} // namespace ConsoleWindows
