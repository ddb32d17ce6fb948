/*
 * Holds one pixmap per frame and shows a frame by making it the label's pixmap. A changed list or
 * prefix reloads the pictures and shows the current state again; the base class then chooses the
 * indices and calls back here for drags and releases.
 */
#include "widgets/controls/CToggleControl.h"

CToggleControl::CToggleControl(QWidget* parent, const char* name) : CToggleControlBase(parent, name) {}

void CToggleControl::setImageList(const QString& list)
{
    if (m_names.setText(list))
        reload();
}

void CToggleControl::setPathPrefix(const QString& prefix)
{
    if (m_names.setPathPrefix(prefix))
        reload();
}

void CToggleControl::reload()
{
    // An empty prefix names the files themselves.
    m_pictures = m_names.load(TPictureList::kBareNames);
    showState();
}

bool CToggleControl::hasPicture(int index) const
{
    return index >= 0 && index < pictureCount() && !m_pictures[size_t(index)].isNull();
}

void CToggleControl::showPicture(int index)
{
    const QPixmap& picture = m_pictures[size_t(index)];
    m_shown = index;
    setPixmap(picture);
    setFixedSize(picture.size());
}

void CToggleControl::showHeldPicture()
{
    if (!trackingState().isNull())
        setPixmap(trackingState());
}

void CToggleControl::dragTo(int position)
{
    const int n = framesPerCategory();
    // With five frames, positions 1 to 3 are mid-throw, while 0 and 4 set the state.
    if (position <= 0 || position >= n - 1) {
        setState(position > 0);
        // A lever dragged back to the end it started from shows that end again.
        showState();
        return;
    }
    // The animation that finishes the throw starts from this frame.
    setCurrentFrame(position);
    showFrame(position);
}

bool CToggleControl::finishesThrow(QPoint) const
{
    const int n = framesPerCategory();
    const int at = position();
    // An end that disagrees with the state comes from a click there without a drag.
    return (at == 0 && isOn()) || (at == n - 1 && !isOn()) || (at > 0 && at < n - 1);
}
