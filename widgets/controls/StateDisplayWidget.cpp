/*
 * Turns a number into one of nine preloaded pictures and paints it as the widget's background. A
 * new list or prefix refills the slots; a cell notification or a window's call arrives at
 * setValue, which maps the value to a slot and hands that picture over. Since setValue ignores a
 * repeated value, new pictures and a new booleanLogic take effect only at the next different
 * value. Mouse clicks stay apart from this path and only emit a signal.
 */
#include "widgets/controls/StateDisplayWidget.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TMemAPIBasic.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr QSize kEmptySize{15, 15};
const char* const kFallbackPicture = "varno.png";

} // namespace

StateDisplayWidget::StateDisplayWidget(QWidget* parent, const char* name) : TPictureWidget<QFrame>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setDisplayOnly();
}

void StateDisplayWidget::setImageList(const QString& list)
{
    if (m_names.setText(list))
        reload();
}

void StateDisplayWidget::setPathPrefix(const QString& prefix)
{
    if (m_names.setPathPrefix(prefix))
        reload();
}

void StateDisplayWidget::reload()
{
    // Clearing first keeps pictures of a longer former list out of the slots the new list leaves
    // empty, which the fallback then fills.
    m_pictures.fill(QPixmap());
    const std::vector<QPixmap> listed = m_names.load();
    std::copy_n(listed.begin(), std::min<size_t>(listed.size(), kListedPictures), m_pictures.begin());
    const QByteArray folder = m_names.pathPrefix().toLatin1();
    const QPixmap fallback = loadPixmap(QString::fromLatin1(kFallbackPicture),
                                        m_names.pathPrefix().isEmpty() ? nullptr : folder.constData());
    for (QPixmap& picture : m_pictures) {
        if (picture.isNull())
            picture = fallback;
    }
    // The pictures show from the next value on.
}

int StateDisplayWidget::pictureIndexOf(int value) const
{
    // Value 12 gives slot 8 and -3 gives slot 0; with boolean logic -3 gives slot 1.
    const int index = m_booleanLogic ? (value != 0 ? 1 : 0) : value;
    return std::clamp(index, 0, kPictureSlots - 1);
}

void StateDisplayWidget::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    setErasePixmap(m_pictures[size_t(pictureIndexOf(value))]);
}

void StateDisplayWidget::setValueFromData(int value)
{
    if (isBound())
        writeCell(value);
}

void StateDisplayWidget::registerObserver()
{
    if (!isBound())
        return;
    TBusyScope busy(*this);
    addSelfObserver(false);
    process(nullptr, kRefresh, 0);
}

void StateDisplayWidget::process(const UINT8*, int kind, UInt32)
{
    // A display neither sets defaults nor takes part in undo records.
    if (kind != kRefresh || !acceptNotification())
        return;
    setValue(m_api->getValue(cellElement(), parameter(), channel()));
}

QSize StateDisplayWidget::sizeHint() const
{
    // A slot is null before the first reload, or when neither its own picture nor the fallback
    // loaded.
    if (!m_pictures[0].isNull())
        return m_pictures[0].size();
    if (!m_pictures[1].isNull())
        return m_pictures[1].size();
    return kEmptySize;
}

void StateDisplayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void StateDisplayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only after a left press on this widget; where the pointer is by then is not
    // checked.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    emit clicked(base() + channel());
}

void StateDisplayWidget::paintEvent(QPaintEvent*)
{
    // The picture is the background; no frame is drawn.
    QPainter painter(this);
    paintErasePixmap(painter, rect());
}
