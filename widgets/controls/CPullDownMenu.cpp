/*
 * Keeps one chosen index in step between a picture label, a text menu with check marks and a bound
 * cell. Menu clicks, steps and cell values pass through setCurrentImage, which refuses bad or
 * unchanged indexes, and then choose, which writes, repaints and reports. The check mark is moved
 * separately by checkOnly. m_ids and m_actions are filled in the same order, so one position
 * serves both.
 */
#include "widgets/controls/CPullDownMenu.h"

#include "widgets/controls/CMenuObject.h"
#include "widgets/toolkit/PictureCache.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CPullDownMenu::CPullDownMenu(QWidget* parent, const char* name) : QLabel(parent), m_menu(new CMenuObject(this, "popup"))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setDisplayOnly();
    m_menu->setMouseTracking(true);
    m_menu->hide();
}

// With one frame and no pictures loaded the limit is 0, so setCurrentImage refuses each index and
// nothing is written or reported.
int CPullDownMenu::pictureLimit() const { return m_frames == 1 ? int(m_pictures.size()) : m_frames; }

// ---- choosing

void CPullDownMenu::setCurrentImage(int index)
{
    // Refusing the unchanged index also ends the loop when two widgets feed each other's choice
    // back through indexChanged.
    if (index < 0 || index >= pictureLimit() || index == m_current)
        return;
    choose(index);
}

void CPullDownMenu::choose(int index)
{
    m_current = index;
    writeIfIdle(index);
    fitSize();
    update();
    // Sent last, so a receiver that asks for current() gets the new index.
    emit valueChanged(m_current);
}

// Wraps round: three pictures go 0, 1, 2, 0. incMenu and decMenu stop at the ends instead.
void CPullDownMenu::toggleImage() { setCurrentImage(m_current + 1 >= pictureLimit() ? 0 : m_current + 1); }

void CPullDownMenu::indexChanged(int index)
{
    if (index < 0 || index >= int(m_ids.size()))
        return;
    setCurrentImage(index);
    checkPosition(index);
}

void CPullDownMenu::incMenu()
{
    // Without pictures this is -1, which both calls below ignore.
    const int index = std::min(m_current + 1, pictureLimit() - 1);
    setCurrentImage(index);
    checkPosition(index);
}

void CPullDownMenu::decMenu()
{
    const int index = std::max(m_current - 1, 0);
    setCurrentImage(index);
    checkPosition(index);
}

void CPullDownMenu::changedTheMenu(int id)
{
    // Qt flips a checkable action when it is clicked, so choosing the current item again would
    // clear its mark. This sets it back, before setCurrentImage ignores the unchanged index.
    checkOnly(id);
    if (const int position = positionOf(id); position >= 0)
        setCurrentImage(position);
}

void CPullDownMenu::process(const UINT8* data, int kind, UInt32)
{
    int value = 0;
    if (!valueToShow(data, kind, value))
        return;
    // Lives to the end of the call, so the write inside choose runs under it and a refresh is not
    // written back to the cell.
    TUpdateGuard guard(kind, *this);
    // The cell holds a position, not an id; a value outside the menu leaves the choice as it is.
    if (value >= 0 && value < int(m_ids.size()))
        changedTheMenu(m_ids[size_t(value)]);
}

// ---- the menu

void CPullDownMenu::setMenuItemList(const QString& list)
{
    if (list == menuItemList())
        return;
    const QStringList items = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A list without items, such as ";", keeps the old menu.
    if (items.isEmpty())
        return;
    m_items = items;
    m_menu->clear();
    m_ids.clear();
    // These point to the old menu's actions, so they are dropped together with it.
    m_actions.clear();
    for (const QString& text : m_items) {
        // Ids are not used twice: after a first list of three items (0 to 2) the next list starts
        // at 3, so an old id finds no position.
        const int id = m_nextId++;
        QAction* action = m_menu->addAction(text);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, id] { changedTheMenu(id); });
        m_ids.push_back(id);
        m_actions.push_back(action);
    }
    checkOnly(m_ids.front());
    setCurrentImage(0);
}

void CPullDownMenu::checkOnly(int id)
{
    for (QAction* action : m_actions)
        action->setChecked(false);
    if (const int position = positionOf(id); position >= 0)
        m_actions[size_t(position)]->setChecked(true);
}

void CPullDownMenu::checkPosition(int index)
{
    if (index >= 0 && index < int(m_ids.size()))
        checkOnly(m_ids[size_t(index)]);
}

int CPullDownMenu::positionOf(int id) const
{
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    return found == m_ids.end() ? -1 : int(found - m_ids.begin());
}

int CPullDownMenu::checkedItem() const
{
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i]->isChecked())
            return int(i);
    }
    return -1;
}

void CPullDownMenu::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_menu->setOwner(this);
    m_menu->popup(mapToGlobal(QPoint(rect().left(), rect().bottom())));
    m_menu->setFocus();
}

// ---- pictures

void CPullDownMenu::setImageList(const QString& list)
{
    if (m_names.setText(list))
        reloadPictures();
}

void CPullDownMenu::setPathPrefix(const QString& prefix)
{
    if (m_names.setPathPrefix(prefix))
        reloadPictures();
}

void CPullDownMenu::setnSubImages(int frames)
{
    if (frames == m_frames)
        return;
    m_frames = frames;
    fitSize();
}

void CPullDownMenu::reloadPictures()
{
    m_pictures = m_names.load(TPictureList::kBareNames);
    // New pictures send a choice other than 0 back to 0, and this is written and reported as a
    // click would be.
    if (pictureLimit() > 0 && m_current != 0)
        choose(0);
}

void CPullDownMenu::fitSize()
{
    if (m_pictures.empty() || m_pictures.front().isNull())
        return;
    const QPixmap& first = m_pictures.front();
    setFixedWidth(first.width());
    // The first picture sets the size for all choices: a strip 90 high with 3 bands makes the
    // label 30 high.
    setFixedHeight(m_frames > 1 ? first.height() / m_frames : first.height());
}

void CPullDownMenu::paintEvent(QPaintEvent*)
{
    QPixmap picture;
    if (m_frames == 1 && m_current < int(m_pictures.size()))
        picture = m_pictures[size_t(m_current)];
    else if (m_frames > 1 && !m_pictures.empty())
        picture = stripFrame(m_pictures.front(), m_frames, m_current);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
