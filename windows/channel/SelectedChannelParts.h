#pragma once
// The building blocks of the Selected Channel window's form: its frames, keys, dials, value texts,
// captions, library buttons and popups in the looks the panels share. Used by the form's two
// files only (SelectedChannelForm.cpp, SelectedChannelPanels.cpp). GUI thread.

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class CDial;
class CLabelDisplay;
class COnOffButton;
class CPopup;
class QFrame;
class QLabel;
class QWidget;

namespace SelectedChannelParts {

inline const QColor kCaptionWhite(255, 255, 255);
inline const QColor kNameForeground(156, 197, 199);
inline const QColor kFieldBackground(31, 31, 34);
inline const QColor kChannelPopupText(255, 170, 0);
// The ground of the type names and of the order list's cover.
inline const QColor kPanelGround(83, 94, 116);
inline constexpr const char* kDialPath = "images/";
inline constexpr int kDialFrames = 31;
inline constexpr QSize kPanelKeySize{38, 14};
inline constexpr QSize kDialSize{27, 27};
inline constexpr QSize kBigDialSize{37, 37};
inline constexpr QSize kDisplaySize{32, 9};
inline constexpr QSize kAuxDisplaySize{35, 9};
inline constexpr QSize kAuxButtonSize{35, 13};
inline constexpr QSize kLabelSize{44, 13};

inline QString latinText(const char* text) { return QString::fromLatin1(text); }
// "auxDial3" and the like.
inline QByteArray numbered(const char* stem, int n) { return QByteArray(stem) + QByteArray::number(n); }

// A plain frame: no shape, line width 0, and a background picture when one is named.
QFrame* frame(QWidget* parent, const char* name, QRect geometry, const char* background = nullptr);
// A key without text.
COnOffButton* key(QWidget* parent, const char* name, QPoint at, QSize size = kPanelKeySize);
// A dial drawn as one frame of a 31-frame strip.
CDial* dial(QWidget* parent, const char* name, QRect geometry, const char* strip, int tableId);
// A value text in the label colours.
CLabelDisplay* display(QWidget* parent, const char* name, QRect geometry);
// A caption above a dial: white on black, centred.
QLabel* caption(QWidget* parent, const char* name, QRect geometry, const char* text);
// A library button and, at the same place, the picture a locked window shows instead.
COnOffButton* libraryButton(QWidget* parent, const char* name, QPoint at, QLabel*& twin);
// A flat popup of the patch and position lists: label colours, 44 x 15 cells.
CPopup* patchPopup(QWidget* parent, const char* name, QRect geometry, const char* text);

} // namespace SelectedChannelParts
