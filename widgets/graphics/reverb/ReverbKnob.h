#pragma once
// One of the ten handles of the reverb graph: a picture on a straight track, at the place its
// parameter's value gives in the graph (a time on the time axis, a frequency on a depth edge, a
// plain share for the diffusion), with a small value label beside it. Not a widget: a QObject
// child of its CReverbGraph, drawn by the graph and fed with the graph's mouse events.
//
// Binding: the graph gives the knob its named address ("FEkEffect/kEffectParam<i>") and attaches
// it at the graph's effect unit; the knob watches its own cell and takes the cell's range then.
// Each change of the parameter (from the user or the console) passes the new display value to
// the graph (CReverbGraph::setKnobValue), but only when it differs from the one shown. A drag
// turns the knob's new place back into a display value with the model's inverse mappings and
// writes it; the knob moves when the change comes back. Raw values are what the console stores:
// the initial delay maps its display range linearly onto the cell's range, the low-pass is
// display - 34, the ratios and the low frequency display - 1, the others the display value. A
// press on a knob is one undo step (the graph's proxyAt hands the knob to the editor's event
// filter).
//
// Threads: GUI thread; a notification that arrives elsewhere becomes one posted refresh.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

class CReverbGraph;
class QMouseEvent;
class QPainter;

class ReverbKnob : public QObject, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL

public:
    ReverbKnob(int code, const QPoint& trackStart, const QPoint& trackEnd, const QPoint& labelOffset, int labelWidth,
               const QString& picture, bool threeFrames, CReverbGraph* owner, const char* name);

    void setDisplayRange(float minimum, float maximum);
    int code() const { return m_code; }
    QPoint trackStart() const { return m_trackStart; }
    QPoint trackEnd() const { return m_trackEnd; }
    float displayMinimum() const { return m_displayMin; }
    float displayMaximum() const { return m_displayMax; }
    int rawMinimum() const { return m_rawMin; }
    int rawMaximum() const { return m_rawMax; }
    bool hasThreeFrames() const { return m_threeFrames; }
    const QPixmap& picture() const { return m_picture; }
    int frameHeight() const { return m_frameHeight; }

    // The last display value the memory brought (or a type preset set).
    int displayValue() const { return m_displayValue; }
    void setDisplayValue(int value) { m_displayValue = value; }
    // The display value of a raw value and back, truncated toward zero.
    float displayFromRaw(int raw) const;
    int rawFromDisplay(float display) const;

    // The knob's rectangle in the graph (both corners inside: the picture's size plus one).
    QRect knobRect() const;
    // A room-size or ratio knob is usable only while its smallest value still lies within the
    // shown time span; the others always.
    bool isUsable() const;
    bool isPressed() const { return m_pressed != 0; }
    bool isDragging() const { return m_dragging; }
    // The label text: the catalogue's text of the parameter's value, "None" unbound.
    QString labelText() const;
    // What draw shows: the picture's frame (normal 0, held 1, unusable 2) and the label's colour.
    int currentFrame() const;
    QColor labelColour() const;
    // The display value a drag that brought the knob's corner to newTopLeft (the pointer at
    // pointer) stands for, limited to the display range.
    float valueForPosition(QPoint newTopLeft, QPoint pointer) const;
    // Refreshes that reached the knob.
    int refreshCount() const { return m_refreshes; }

    // Draws the knob with its label, the painter's origin at the rectangle's corner.
    void draw(QPainter* painter) const;
    // The graph's mouse handlers hand on their events.
    void press(QMouseEvent* event);
    void drag(QMouseEvent* event);
    void release();

    void registerObserver() override;

public slots:
    // Writes a display value: nothing while unusable, unbound or refreshing.
    void setValue(float display);

private:
    // The frequency (Hz) of a frequency knob's value.
    float frequencyOfValue() const;

    CReverbGraph* m_graph;
    int m_code;
    QPoint m_trackStart;
    QPoint m_trackEnd;
    QPoint m_labelOffset;
    int m_labelWidth;
    bool m_threeFrames;
    QPixmap m_picture;
    int m_pictureWidth = 0;
    int m_frameHeight = 0;
    float m_displayMin = 0;
    float m_displayMax = 0;
    int m_rawMin = 0;
    int m_rawMax = 0;
    int m_displayValue = 0;
    int m_pressed = 0;
    bool m_dragging = false;
    QPoint m_pressPosition;
    QRect m_rectAtPress;
    // The graph's zoom level at the initial-delay knob's press (its drag shows 500 ms), -1 when
    // none is held.
    int m_savedZoom = -1;
    int m_refreshes = 0;
};
