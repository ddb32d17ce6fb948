#pragma once
// What the channel strip and the Selected Channel window do alike: the label colours of their
// value texts, the three pictures of a key, the look of the channel's ON switch under a solo, and
// the editing of the channel's name. GUI thread only.

#include <QColor>
#include <QRect>

#include <functional>

class CNameEditor;
class COnOffButton;
class QWidget;
class TNameObserver;

namespace ChannelWindows {

// "Label colours": light cyan text on dark blue.
inline const QColor kLabelForeground(165, 207, 211);
inline const QColor kLabelBackground(49, 50, 119);
void setLabelColours(QWidget* widget);
void setForeground(QWidget* widget, const QColor& colour);

template <class T>
T* place(T* widget, QRect geometry)
{
    widget->setGeometry(geometry);
    return widget;
}

// Off, pressed and on pictures by file name.
void setKeyPictures(COnOffButton* button, const char* off, const char* tracking, const char* on);

// The cells that decide how the channel's ON switch is drawn.
enum class ESoloCell { kTotalOn, kSafe, kDspOn, kSoloStatus, kSoloInOut, kCount };
// The switch is drawn grey while the channel's DSP is off, and for an input while a solo of the
// input kind (status 1, in/out mode 0 or 3) mutes it: neither soloed nor solo safe. read answers
// a cell's value; only the cells the answer needs are read.
bool onSwitchGreyed(bool inputChannel, const std::function<int(ESoloCell)>& read);

// Return or Enter in a name field: a changed text becomes the channel's name (short or long),
// and the focus leaves the field for focusTarget. Nothing without an observer.
void acceptNameEdit(TNameObserver* names, CNameEditor& field, bool shortName, QWidget& focusTarget);
// Escape: the stored name comes back and the focus leaves the field.
void abortNameEdit(TNameObserver* names, CNameEditor& field, bool shortName, QWidget& focusTarget);

} // namespace ChannelWindows
