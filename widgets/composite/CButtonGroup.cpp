#include "widgets/composite/CButtonGroup.h"

#include "widgets/toolkit/WidgetBackground.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QVariant>

#include <cstdlib>

CButtonGroup::CButtonGroup(QWidget* parent, const char* name) : TPictureWidget<QGroupBox>(parent)
{
    setObjectName(QString::fromLatin1(name));
    setTitle(QString());
    setFlat(true);
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundMode(EBackgroundMode::kNoBackground);
    rebuildBackground();
}

QPixmap CButtonGroup::parentBackground() const
{
    QPixmap picture(size().expandedTo(QSize(1, 1)));
    picture.fill(Qt::transparent);
    const QWidget* parent = parentWidget();
    const QPixmap behind = parent ? backgroundPicture(parent) : QPixmap();
    if (behind.width() > 0) {
        QPainter painter(&picture);
        // Tiled from the parent's corner, so it lines up with the parent's own background.
        painter.drawTiledPixmap(picture.rect(), behind, pos());
    }
    return picture;
}

void CButtonGroup::rebuildBackground()
{
    QPixmap& picture = ensureErasePixmap();
    picture = parentBackground();
}

void CButtonGroup::paintEvent(QPaintEvent*)
{
    rebuildBackground();
    QPainter(this).drawPixmap(0, 0, erasePixmap());
}

void CButtonGroup::resizeEvent(QResizeEvent* event)
{
    QPixmap blank(size().expandedTo(QSize(1, 1)));
    blank.fill(Qt::transparent);
    ensureErasePixmap() = blank;
    QGroupBox::resizeEvent(event);
}

void CButtonGroup::setExclusive(bool on)
{
    m_exclusive = on;
    for (QObject* child : children())
        applyExclusive(child);
}

void CButtonGroup::setRadioButtonExclusive(bool on)
{
    m_radioExclusive = on;
    for (QObject* child : children())
        applyExclusive(child);
}

void CButtonGroup::applyExclusive(QObject* child) const
{
    // Buttons of one parent that are auto-exclusive form the one-of-many group; radio buttons
    // are so unless the group says otherwise.
    auto* button = qobject_cast<QAbstractButton*>(child);
    if (!button)
        return;
    if (qobject_cast<QRadioButton*>(button))
        button->setAutoExclusive(m_radioExclusive || m_exclusive);
    else
        button->setAutoExclusive(m_exclusive);
}

void CButtonGroup::adopt(QObject* child)
{
    auto* button = qobject_cast<QAbstractButton*>(child);
    if (!button || button->parent() != this || button->property("kr_buttonGroup").value<QObject*>() == this)
        return;
    button->setProperty("kr_buttonGroup", QVariant::fromValue<QObject*>(this));
    // Radio buttons follow the group (one-of-many unless it says otherwise), even those a
    // picture button class made free; other toggle buttons only in an exclusive group.
    if (m_exclusive || qobject_cast<QRadioButton*>(button))
        applyExclusive(button);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        const int clickedId = id(button);
        if (clickedId >= 0)
            emit clicked(clickedId);
    });
}

QList<QAbstractButton*> CButtonGroup::buttons() const
{
    QList<QAbstractButton*> list;
    for (QObject* child : children())
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            list.append(button);
    return list;
}

QAbstractButton* CButtonGroup::find(int id) const
{
    const QList<QAbstractButton*> list = buttons();
    return id >= 0 && id < list.size() ? list.at(id) : nullptr;
}

int CButtonGroup::id(QAbstractButton* button) const
{
    return int(buttons().indexOf(button));
}

int CButtonGroup::selectedId() const
{
    const QList<QAbstractButton*> list = buttons();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i)->isCheckable() && list.at(i)->isChecked())
            return i;
    return -1;
}

void CButtonGroup::setButton(int id)
{
    QAbstractButton* button = find(id);
    if (!button)
        return;
    adopt(button);
    button->setChecked(true);
}

void CButtonGroup::childEvent(QChildEvent* event)
{
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
        // Built by the time the event loop turns, even when it never gets an event of its own.
        QMetaObject::invokeMethod(this, [this, child = QPointer<QObject>(event->child())] {
            if (child)
                adopt(child);
        }, Qt::QueuedConnection);
    }
    // A button is a button only once built: it joins the group when it is polished. A group
    // that is not exclusive leaves what the form gave its buttons.
    if (event->polished()) {
        adopt(event->child());
        // Again here: a button class may have set its own exclusiveness after it was adopted.
        if (m_exclusive || qobject_cast<QRadioButton*>(event->child()))
            applyExclusive(event->child());
    }
    QGroupBox::childEvent(event);
}

bool CButtonGroup::eventFilter(QObject* watched, QEvent* event)
{
    // A button is one only once built; the first event it gets as one (its polish before it is
    // shown, a press on a button never shown) takes it into the group before it can be clicked.
    if (watched->parent() == this)
        adopt(watched);
    if (event->type() == QEvent::KeyPress && qobject_cast<QAbstractButton*>(watched) && watched->parent() == this) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            moveFocus(key);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

QAbstractButton* CButtonGroup::candidateFor(QAbstractButton* focused, int key) const
{
    const QPoint goal = focused->mapToGlobal(focused->rect().center());
    QAbstractButton* candidate = nullptr;
    long best = 0;
    for (QObject* child : children()) {
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (!button || button == focused || !button->isEnabled())
            continue;
        const QPoint p = button->mapToGlobal(button->rect().center());
        const long dx = p.x() - goal.x();
        const long dy = p.y() - goal.y();
        const long score = dx * dx + dy * dy;
        if (candidate && score >= best)
            continue;
        // Along the key's axis first; a button on the same row (column) counts as nearer.
        const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
        const long along = horizontal ? dx : dy;
        const long across = horizontal ? dy : dx;
        const bool ahead = (key == Qt::Key_Left || key == Qt::Key_Up) ? along < 0 : along > 0;
        if (!ahead)
            continue;
        if (std::labs(across) < std::labs(along)) {
            candidate = button;
            best = score;
        } else if (horizontal ? button->y() == focused->y() : button->x() == focused->x()) {
            candidate = button;
            best = score / 2;
        }
    }
    return candidate;
}

bool CButtonGroup::moveFocus(int key)
{
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!focused || focused->parent() != this)
        return false;
    QAbstractButton* candidate = candidateFor(focused, key);
    if (!candidate)
        return false;
    const bool bothRadio = qobject_cast<QRadioButton*>(focused) && qobject_cast<QRadioButton*>(candidate);
    const bool focusedOn = focused->isChecked();
    if (focusedOn && candidate->isCheckable() && (m_exclusive || bothRadio)) {
        if (focused->focusPolicy() & Qt::TabFocus) {
            focused->setFocusPolicy(Qt::FocusPolicy(focused->focusPolicy() & ~Qt::TabFocus));
            candidate->setFocusPolicy(Qt::FocusPolicy(candidate->focusPolicy() | Qt::TabFocus));
        }
        if (!candidate->isChecked()) {
            candidate->toggle();
            // An auto-exclusive button (a radio button, a button of an exclusive group) stays
            // on through its click; another toggle button would turn off again.
            if (candidate->autoExclusive())
                candidate->animateClick();
        }
    }
    const bool backwards = key == Qt::Key_Up || key == Qt::Key_Left;
    candidate->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}
