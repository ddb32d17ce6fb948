#pragma once
// A button group without title or frame whose background is the part of its parent's
// background picture under it, so that groups of image buttons sit on the picture-painted
// effect editors without a visible box. The arrow keys move the focus between its buttons to
// the nearest one in the key's direction (a disabled button is never a candidate); moving onto
// a toggle button of an exclusive group (or from one radio button onto another) turns it on
// with an animated click and gives it the group's place in the Tab chain. GUI thread only.

#include "widgets/toolkit/TPictureWidget.h"

#include <QGroupBox>

class QAbstractButton;

class CButtonGroup : public TPictureWidget<QGroupBox>
{
    Q_OBJECT
    Q_PROPERTY(bool exclusive READ isExclusive WRITE setExclusive)

public:
    explicit CButtonGroup(QWidget* parent = nullptr, const char* name = nullptr);

    // Whether the group's toggle buttons are one-of-many (radio buttons always are): turning one
    // on turns the one that was on off, and the one that is on stays on when clicked.
    bool isExclusive() const { return m_exclusive; }
    void setExclusive(bool on);

    // The parent's background picture under the group, as a new picture of the group's size.
    QPixmap parentBackground() const;
    // The picture the group shows: the parent's background under it, drawn into a cleared one.
    void rebuildBackground();
    // Moves the focus for an arrow key; whether a button took it.
    bool moveFocus(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* candidateFor(QAbstractButton* focused, int key) const;
    void applyExclusive(QObject* child) const;

    bool m_exclusive = false;
};
