#pragma once
// A number field drawn with the glyphs of a digit strip (the hour, minute, second and frame
// fields of a time position), edited by typing digits straight into the field: a double-click
// starts the edit, digits enter from the right and push the earlier ones left, Backspace drops
// the last one, Return (or leaving the field) commits and Escape cancels. There is no line
// editor. Dragging, the wheel and the keys outside an edit are the edit slider's; a drag moves
// 10 values a step in the left half of a 3-digit field, 100 and 10 in the left and middle thirds
// of a wider one.
//
// A refresh from the console during an edit leaves the digits being typed alone; the field
// shows the console's value once the edit is over. Threads and echo as CEditSlider.

#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/DigitStrip.h"

class CEditDigit : public CEditSlider
{
    Q_OBJECT
    Q_PROPERTY(QPixmap digitImage READ digitImage WRITE setDigitImage)
    Q_PROPERTY(int digits READ digits WRITE setDigits)
    Q_PROPERTY(int digitInterval READ digitInterval WRITE setDigitInterval)

public:
    static constexpr int kMin = -32768;
    static constexpr int kMax = 32767;

    explicit CEditDigit(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QPixmap digitImage() const { return m_strip.strip; }
    int digits() const { return m_strip.digits; }
    int digitInterval() const { return m_strip.interval; }
    void setDigitImage(const QPixmap& strip);
    void setDigits(int count);
    void setDigitInterval(int pixels);

protected:
    void updateValueText(const int& value) override;
    void drawValue(QPainter* painter) override;
    int valueFromPosition(const QPoint& pos, int rangeHint) override;
    void layoutEditor(QPainter* painter) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString digitText(int value) const;
    // Ends the edit; with commit the typed digits become the value.
    void finishEdit(bool commit);

    TDigitStrip m_strip;
    int m_typedCount = 0;
    int m_editValue = 0;
    bool m_editStarted = false;
    // A digit or Backspace was pressed in this edit: only then do its digits outlive a refresh.
    bool m_typed = false;
};
