#pragma once
// A drawer: a frame that slides a moving picture down over its closed picture until it is
// open, and back up until it is closed, 2 pixels every 20 ms tick (a 92-pixel drawer opens in
// 47 ticks, under a second), and reports each of its four states exactly once, so a caption that
// steps through four pictures at each report follows it. The reverb editors show and hide their
// parameter panel with it (showMenu). The ticks run on an IApiClock (the steady one unless
// setClock gives another). GUI thread only.

#include "widgets/toolkit/TAnimationTimer.h"

#include <QFrame>
#include <QPixmap>

class CAnimMenu : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QPixmap closeImage READ closeImage WRITE setCloseImage)
    Q_PROPERTY(QPixmap moveImage READ moveImage WRITE setMoveImage)
    Q_PROPERTY(QPixmap openImage READ openImage WRITE setOpenImage)

public:
    enum AnimWindowStatus { WindowClosed = 0, WindowOpening = 1, WindowOpen = 2, WindowClosing = 3 };
    Q_ENUM(AnimWindowStatus)

    static constexpr int kTickMs = 20;
    static constexpr int kStepPixels = 2;

    explicit CAnimMenu(QWidget* parent = nullptr, const char* name = nullptr);

    QPixmap closeImage() const { return m_close; }
    QPixmap moveImage() const { return m_move; }
    QPixmap openImage() const { return m_open; }
    AnimWindowStatus status() const { return m_status; }
    // How far the moving picture has come down, in pixels.
    int offset() const { return m_offset; }
    bool isAnimating() const { return m_timer.isActive(); }
    // The clock the ticks run on (tests step it).
    void setClock(IApiClock* clock) { m_timer.setClock(clock); }

public slots:
    void setCloseImage(const QPixmap& picture);
    void setMoveImage(const QPixmap& picture);
    void setOpenImage(const QPixmap& picture);
    // Opens a closed drawer, closes an open one; restarts the ticks while it moves.
    void startAnimation();
    void setOpen(bool open);
    void animProc();

signals:
    void stateChanged(CAnimMenu::AnimWindowStatus status);
    // True once the drawer has opened; false when it starts to close or is set closed.
    void showMenu(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setStatus(AnimWindowStatus status);
    // The picture set last decides the drawer's size.
    void takeSizeOf(const QPixmap& picture);

    QPixmap m_close;
    QPixmap m_move;
    QPixmap m_open;
    TAnimationTimer m_timer{[this] { animProc(); }};
    int m_offset = 0;
    AnimWindowStatus m_status = WindowClosed;
};
