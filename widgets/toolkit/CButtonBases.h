#pragma once
// The toolkit's buttons as the controls expect them: a toggle state of three values (off 0,
// no change 1, on 2) announced by stateChanged(int) whenever it changes, ahead of every other
// connection (a bound key writes its cell in its own handler of it, and a form's slots on
// toggled(bool) or clicked() then see the memory already written); setOn(bool) for toggle
// buttons; and a backing picture (TPictureWidget). Order of the signals of a click on a toggle
// button: pressed() at the press; at the release toggled(bool), whose first receiver announces
// stateChanged(int), then released() and clicked().
//
// CRadioButtonBase keeps a radio button on when it is clicked again, and is not exclusive with
// its siblings: buttons bound to one cell turn each other off through the memory, and radio
// buttons of different cells may share a parent; an exclusive QButtonGroup (radios bound to no
// cell) still turns its previous button off. GUI thread only.

#include "widgets/toolkit/TPictureWidget.h"

#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace NS_Toolkit {
enum EToggleState : int { kOff = 0, kNoChange = 1, kOn = 2 };
}

class CToolButtonBase : public TPictureWidget<QToolButton>
{
    Q_OBJECT

public:
    explicit CToolButtonBase(QWidget* parent = nullptr, const char* name = nullptr);

    void setToggleButton(bool on) { setCheckable(on); }
    bool isToggleButton() const { return isCheckable(); }
    bool isOn() const { return isChecked(); }
    // kOn or kOff.
    int state() const { return isChecked() ? NS_Toolkit::kOn : NS_Toolkit::kOff; }

public slots:
    // Nothing on a button that is not a toggle button.
    void setOn(bool on) { setChecked(on); }

signals:
    void stateChanged(int state);
};

class CRadioButtonBase : public TPictureWidget<QRadioButton>
{
    Q_OBJECT

public:
    explicit CRadioButtonBase(QWidget* parent = nullptr, const char* name = nullptr);

    bool isOn() const { return isChecked(); }
    int state() const { return isChecked() ? NS_Toolkit::kOn : NS_Toolkit::kOff; }

public slots:
    void setOn(bool on) { setChecked(on); }

signals:
    void stateChanged(int state);

protected:
    // A click switches an off button on and leaves an on button on.
    void nextCheckState() override;
    // The whole widget is the button, not only its indicator and text.
    bool hitButton(const QPoint& pos) const override;
};

// (Re)starts a button's click delay: a single-shot timer made at its first use as a child of the
// button, its timeout connected to done; timer holds it between calls.
template <class Button>
void startClickDelay(QTimer*& timer, Button* button, int ms, void (Button::*done)())
{
    if (!timer) {
        timer = new QTimer(button);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, button, done);
    }
    timer->start(ms);
}
