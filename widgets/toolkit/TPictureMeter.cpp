/*
 * Reloads pictures through the derived meter's reloadPictures when the image list or folder
 * changes, and looks up the scale table for a bound meter.
 */
#include "widgets/toolkit/TPictureMeter.h"

TPictureMeter::TPictureMeter(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    setDisplayOnly();
}

void TPictureMeter::setImageList(const QString& list)
{
    if (m_imageList.setText(list))
        reloadPictures();
}

void TPictureMeter::setPathPrefix(const QString& prefix)
{
    if (m_imageList.setPathPrefix(prefix))
        reloadPictures();
}

const uint16_t* TPictureMeter::boundScaleTable(int& highest) const
{
    // Set before the checks so that the early return leaves the caller a defined highest index.
    highest = 0;
    if (!isResolved() || !m_api || m_tableId == 0)
        return nullptr;
    const uint16_t* table = m_api->scaleTable(m_tableId, highest);
    return table && highest > 0 ? table : nullptr;
}
