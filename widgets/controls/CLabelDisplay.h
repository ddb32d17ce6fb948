#pragma once
// The label beside a fader, knob or slider that shows the control's value text or picture. It
// keeps a normal and an alternative content: between the control's alternative-display begin
// and end (while the control is held) texts and pictures go to and are shown from the
// alternative content; 700 ms after the last end the normal content shows again. Not bound to
// the memory itself: the forms connect the control's signals to its slots.
//
// Threads: GUI thread only. The 700 ms return runs on the label's clock (the steady clock unless
// a test sets a manual one).

#include "widgets/toolkit/TPictureWidget.h"

#include <QLabel>

#include <array>
#include <memory>
#include <vector>

class IApiClock;
class IApiTimer;

class CLabelDisplay : public TPictureWidget<QLabel>
{
    Q_OBJECT

public:
    static constexpr int kReturnMs = 700;

    explicit CLabelDisplay(QWidget* parent = nullptr, const char* name = nullptr);
    ~CLabelDisplay() override;

    // The clock of the return to the normal content (not owned; the steady clock when null).
    void setClock(IApiClock* clock) { m_clock = clock; }

    // Nesting of alternative displays: 0 shows the normal content, any other value the
    // alternative one.
    int depth() const { return m_depth; }
    QString normalText() const { return m_texts[kNormal]; }
    QString alternativeText() const { return m_texts[kAlternative]; }
    bool showingPicture() const { return m_showingPicture; }

public slots:
    void altDisplayBegin();
    // The normal content returns 700 ms later; every end starts its own wait.
    void altDisplayEnd();
    // "INF" in the text shows as the infinity sign.
    virtual void setText(const QString& text);
    virtual void setPixmap(const QPixmap& picture);
    // The text without its last two characters (a two-letter unit such as "dB").
    virtual void setTextNoUnit(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum ESlot { kNormal = 0, kAlternative = 1 };
    ESlot currentSlot() const { return m_depth == 0 ? kNormal : kAlternative; }
    // Shows the current slot's text even when it equals what the label shows.
    void forceShowText();
    void returnExpired();
    // The background colour and the content into the backing picture.
    void redraw();

    int m_depth = 0;
    std::array<QString, 2> m_texts;
    std::array<QPixmap, 2> m_pictures;
    bool m_showingPicture = false;
    IApiClock* m_clock = nullptr;
    std::vector<std::unique_ptr<IApiTimer>> m_returnTimers;
};
