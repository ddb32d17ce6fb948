#pragma once
// The on/off key of the console windows, whatever it is drawn from: COnOffButton (three
// pictures) and COnOffButtonImages (one image strip) share everything here - binding, reading
// and writing the cell (or bits of it), the channel-select mode with its pair blink, the push
// and release triggers, the click delay of the pressed look and the "Link GEQ?" question of
// bit-mask keys. Subclasses say what the key looks like (currentPicture) and may filter the
// mouse.
//
// Threads: created, attached, clicked and destroyed on the GUI thread; process() may arrive on
// any thread and then only posts a refresh. Echo: a refresh (kind 0) shows the cell without
// writing it; a default (kind 1) or a restore (kind 2) that changes the state writes it as a
// click does; kind 3 appends the cell's change record; kind 4 is ignored.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/CButtonBases.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QPixmap>
#include <QPointer>

class CSimpleNotifier;
class QTimer;

class COnOffButtonBase : public CToolButtonBase, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(bool selectMode READ selectMode WRITE setSelectMode)
    Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
    Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
    Q_PROPERTY(int bitMask READ bitMask WRITE setBitMask)
    Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
    Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)
    Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
    Q_PROPERTY(TOnOffStateTrigger offStateTrigger READ offStateTrigger WRITE setOffStateTrigger)
    Q_PROPERTY(TOnOffStateTrigger onStateTrigger READ onStateTrigger WRITE setOnStateTrigger)

public:
    // Whether an off (on) key switches when it is released or already when it is pushed.
    enum TOnOffStateTrigger { buttonRelease = 0, buttonPush = 1 };
    Q_ENUM(TOnOffStateTrigger)

    static constexpr int kDefaultClickDelayMs = 100;
    // The pair parameter of every strip kind: a select key follows its channel's pair mode.
    static constexpr char kPairModeAddress[] =
        "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;02FEkStereoPair/kPair";

    // A toggle button, not bound, with numDefaultKind 0: a Ctrl+click resets an on/off key only
    // where its form asks for it.
    explicit COnOffButtonBase(QWidget* parent = nullptr, const char* name = nullptr);
    ~COnOffButtonBase() override;

    bool selectMode() const { return m_selectMode; }
    bool invertedLogic() const { return m_invertedLogic; }
    int boolClipValue() const { return m_boolClipValue; }
    int bitMask() const { return m_bitMask; }
    int clickDelay() const { return m_clickDelay; }
    bool disableAutoHide() const override { return m_disableAutoHide; }
    TOnOffStateTrigger onStateTrigger() const { return m_onTrigger; }
    TOnOffStateTrigger offStateTrigger() const { return m_offTrigger; }
    using TMemProxy::disabledUI;

    // Between a left press and the end of the click delay the key shows its pressed look.
    bool isPressedLook() const { return m_pressed; }
    bool isBlinking() const { return m_blinking; }
    bool pairMode() const { return m_pairMode; }
    // In select mode, the console channel the key stands for (-1 before it is registered).
    int selectChannel() const { return m_selectChannel; }

    // The picture the key shows now; null when it has none for its look.
    virtual QPixmap currentPicture() const = 0;
    // That picture at the painter's origin.
    void drawFace(QPainter* painter) const;

    void registerObserver() override;

public slots:
    // The write road: state is the toggle state (0 off, 2 on).
    virtual void handleStateChanged(int state);
    // The look follows the state; nothing is written.
    void handleStateChangedSilent(int state);
    void setSelectMode(bool on) { m_selectMode = on; }
    void setInvertedLogic(bool on) { m_invertedLogic = on; }
    void setBoolClipValue(int value) { m_boolClipValue = value; }
    void setBitMask(int mask) { m_bitMask = mask; }
    void setClickDelay(int ms) { m_clickDelay = ms; }
    void setDisabledUI(bool on) override { TMemProxy::setDisabledUI(on); }
    // Draws the current picture into the backing picture, made first (the widget's size) when
    // there is none; no repaint of its own: the next paint shows it.
    void updateErasePixmapSlot();
    void process_bridge() {}
    void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
    void setOnStateTrigger(TOnOffStateTrigger trigger) { m_onTrigger = trigger; }
    void setOffStateTrigger(TOnOffStateTrigger trigger) { m_offTrigger = trigger; }
    // The pair parameter of the select channel: not 0 when the channel is half of a pair.
    void pairModeChanged(int paired);
    void doBlink();
    // The console's selected strip changed.
    void channelChanged(int strip);
    void clickDelayDone();

protected:
    void removeObservers() override;
    // The reading rule: does this value (cell, default or record) show the key on?
    bool readsOn(int value) const;
    // The selected strip as a select key compares it, layer and remote target considered.
    int selectedStrip() const;
    // The look changed: the current picture becomes the backing picture, and the key repaints.
    void showFace();
    // Paints the backing picture, made from the current picture when there is none; the
    // toolkit's own button when the key has no picture.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Subclasses filter what reaches the key's own handling of the mouse.
    virtual bool acceptsPress(QMouseEvent*) const { return true; }
    virtual bool releaseReachesButton(QMouseEvent*) const { return true; }
    // Whether the key has a pressed look (without one it switches at once, with no delay and no
    // question).
    virtual bool hasPressedLook() const = 0;
    // The shared pieces of the look.
    bool blinkPhaseOn() const;

private:
    void writeState(int state);
    void handleSelectState(int state);
    void runBlinkRule();
    void startBlink();
    void stopBlink();
    // The base button's release, or only its down state undone when the release must not switch.
    void passRelease(QMouseEvent* event, bool switches);

    bool m_selectMode = false;
    bool m_invertedLogic = false;
    bool m_pressed = false;
    bool m_disableAutoHide = false;
    bool m_blinking = false;
    bool m_pairMode = false;
    // The press switched the key already (a push trigger); its release must not switch again.
    bool m_switchedAtPush = false;
    TOnOffStateTrigger m_onTrigger = buttonRelease;
    TOnOffStateTrigger m_offTrigger = buttonRelease;
    int m_selectChannel = -1;
    int m_boolClipValue = 0;
    int m_bitMask = 0;
    int m_clickDelay = kDefaultClickDelayMs;
    QTimer* m_clickTimer = nullptr;
    CSimpleNotifier* m_pairNotifier = nullptr;
    QPointer<QTimer> m_blinkTimer;
};
