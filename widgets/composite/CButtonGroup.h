#pragma once
// A button group without title or frame whose background is the part of its parent's
// background picture under it, so that groups of image buttons sit on the picture-painted
// effect editors without a visible box. The arrow keys move the focus between its buttons to
// the nearest one in the key's direction (a disabled button is never a candidate); moving onto
// a toggle button of an exclusive group (or from one radio button onto another) turns it on
// with an animated click and gives it the group's place in the Tab chain. Its buttons are
// numbered 0, 1, ... in the order they were created inside it; a click on one is told with that
// id (clicked(int)), and selectedId answers the id of the button that is on. GUI thread only.

#include "widgets/toolkit/TPictureWidget.h"

#include <QGroupBox>
#include <QList>

class QAbstractButton;

class CButtonGroup : public TPictureWidget<QGroupBox>
{
    Q_OBJECT
    Q_PROPERTY(bool exclusive READ isExclusive WRITE setExclusive)
    Q_PROPERTY(bool radioButtonExclusive READ isRadioButtonExclusive WRITE setRadioButtonExclusive)
    Q_PROPERTY(int selectedId READ selectedId WRITE setButton)

public:
    explicit CButtonGroup(QWidget* parent = nullptr, const char* name = nullptr);

    // Whether the group's toggle buttons are one-of-many (radio buttons always are): turning one
    // on turns the one that was on off, and the one that is on stays on when clicked.
    bool isExclusive() const { return m_exclusive; }
    void setExclusive(bool on);
    // Whether the group's radio buttons are one-of-many (on unless turned off); when off, a
    // radio button toggles on its own like a check box.
    bool isRadioButtonExclusive() const { return m_radioExclusive; }
    void setRadioButtonExclusive(bool on);

    // The group's buttons in id order (the order they were created in).
    QList<QAbstractButton*> buttons() const;
    // The button with the id, or null; the id of the button, or -1 for one not of the group.
    QAbstractButton* find(int id) const;
    int id(QAbstractButton* button) const;
    // The id of the first toggle button that is on; -1 when none is.
    int selectedId() const;
    // Turns the button with the id on; nothing for an id of no button (-1 leaves the group).
    void setButton(int id);

    // The parent's background picture under the group, as a new picture of the group's size.
    QPixmap parentBackground() const;
    // The picture the group shows: the parent's background under it, drawn into a cleared one.
    void rebuildBackground();
    // Moves the focus for an arrow key; whether a button took it.
    bool moveFocus(int key);

signals:
    // A button of the group was clicked (by the mouse, a key or click()): its id.
    void clicked(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* candidateFor(QAbstractButton* focused, int key) const;
    void applyExclusive(QObject* child) const;
    // Takes a built button into the group: its exclusiveness and its clicks. Once per button.
    void adopt(QObject* child);

    bool m_exclusive = false;
    bool m_radioExclusive = true;
};
