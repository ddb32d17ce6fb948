#pragma once
// A small pop-up read-out placed over or next to a control: hidden most of the time, it shows
// while the user works the control (between the absolute or alternative display's begin and end
// slots) and for displayTime ms after each value or property change. It shows one frame of an
// image strip chosen by the value, or the value as text - from the owning editor's formatter or
// printed with valueFormat from value / valueDiv + valueOffset - drawn with the glyphs of a font
// image where it has them. Not bound to the console memory: a form connects a control's signals
// to its slots.
//
// Threads: GUI thread only. The pop-up timers run on the indicator's clock (the steady clock
// unless a test sets another).

#include "widgets/toolkit/TPictureWidget.h"

#include <QFrame>

#include <memory>
#include <vector>

class IApiClock;
class IApiTimer;

class CIndicator : public TPictureWidget<QFrame>
{
    Q_OBJECT
    Q_PROPERTY(QPixmap image READ image WRITE setImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(bool ignoreFirstSet READ ignoreFirstSet WRITE setIgnoreFirstSet)
    Q_PROPERTY(QPixmap fontImage READ fontImage WRITE setFontImage)
    Q_PROPERTY(QString fontLetter READ fontLetter WRITE setFontLetter)
    Q_PROPERTY(QPoint fontOffset READ fontOffset WRITE setFontOffset)
    Q_PROPERTY(bool fontOffsetRight READ fontOffsetRight WRITE setFontOffsetRight)
    Q_PROPERTY(int displayTime READ displayTime WRITE setDisplayTime)
    Q_PROPERTY(QString valueFormat READ valueFormat WRITE setValueFormat)
    Q_PROPERTY(int valueDiv READ valueDiv WRITE setValueDiv)
    Q_PROPERTY(int valueOffset READ valueOffset WRITE setValueOffset)

public:
    // The owning editor's value formatter: fills the text for a value; false keeps the printed
    // number.
    using ValueToTextFunc = bool (*)(QString& text, int value);

    static constexpr int kDefaultDisplayTime = 700; // ms

    explicit CIndicator(QWidget* parent = nullptr, const char* name = nullptr);
    ~CIndicator() override;

    // The clock of the pop-up timers (not owned; the steady clock when null).
    void setClock(IApiClock* clock) { m_clock = clock; }

    QPixmap image() const { return m_image; }
    int nSubImages() const { return m_subImages; }
    bool ignoreFirstSet() const { return m_ignoreFirstSet; }
    QPixmap fontImage() const { return m_fontImage; }
    QString fontLetter() const { return m_fontLetter; }
    QPoint fontOffset() const { return m_fontOffset; }
    bool fontOffsetRight() const { return m_fontOffsetRight; }
    int displayTime() const { return m_displayTime; }
    QString valueFormat() const { return m_valueFormat; }
    int valueDiv() const { return m_valueDiv; }
    int valueOffset() const { return m_valueOffset; }
    int value() const { return m_value; }
    int displayCount() const { return m_displayCount; }
    // The text the value shows as (when no image frame shows it).
    QString valueText() const;

    void setImage(const QPixmap& strip);
    void setnSubImages(int frames);
    void setIgnoreFirstSet(bool on) { m_ignoreFirstSet = on; }
    void setFontImage(const QPixmap& glyphs);
    void setFontLetter(const QString& letters);
    void setFontOffset(const QPoint& offset);
    void setFontOffsetRight(bool on);
    void setDisplayTime(int ms) { m_displayTime = ms; }
    void setValueFormat(const QString& format);
    void setValueDiv(int divisor);
    void setValueOffset(int offset);
    // Stored; nothing is redrawn.
    void setValueToTextFunc(ValueToTextFunc function) { m_valueToText = function; }

    void setVisible(bool visible) override;

public slots:
    void setValue(int value);
    // Moves the indicator, keeping its size, to the last geometry's corner plus offset.
    void setPosition(const QPoint& offset);
    // Shows only while a display is requested: a form that shows its children leaves it hidden.
    void show();
    void setGeometry(const QRect& area);
    void setGeometry(int x, int y, int w, int h);
    void absDisplayBegin();
    void absDisplayEnd();
    void altDisplayBegin();
    void altDisplayEnd();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void startPopupTimer();
    void popupExpired();
    void lowerCount();
    void drawPicture();
    void repaintNow();
    void drawText(QPainter& painter, const QString& text);

    IApiClock* m_clock = nullptr;
    std::vector<std::unique_ptr<IApiTimer>> m_timers;
    ValueToTextFunc m_valueToText = nullptr;
    QPixmap m_image;
    QPixmap m_fontImage;
    QString m_fontLetter = QStringLiteral("0123456789 .,=/*-+><");
    QString m_valueFormat = QStringLiteral("%0.0f");
    QPoint m_fontOffset;
    QPoint m_origin;
    QPoint m_position;
    int m_subImages = 1;
    int m_displayTime = kDefaultDisplayTime;
    int m_valueDiv = 1;
    int m_valueOffset = 0;
    int m_value = 0;
    int m_displayCount = 0;
    bool m_ignoreFirstSet = false;
    bool m_fontOffsetRight = false;
    bool m_absActive = false;
    bool m_altActive = false;
    bool m_firstSeen = false;
    bool m_armed = false;
};
