#pragma once
// The pop-up menu of a picture pull-down label (CPullDownMenu). It remembers the widget that
// opened it; a release outside the menu is dropped, so a press on the label released elsewhere
// leaves the menu open; and when the menu goes away it sends its owner one left-button release
// at (0, 0), so the label and the editor's event filter see the end of the click that opened
// it. GUI thread only.

#include <QMenu>
#include <QPointer>

class CMenuObject : public QMenu
{
    Q_OBJECT

public:
    explicit CMenuObject(QWidget* parent = nullptr, const char* name = nullptr);

    QWidget* owner() const { return m_owner; }
    void setOwner(QWidget* owner) { m_owner = owner; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> m_owner;
};
