#include "widgets/controls/CAux.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QMouseEvent>
#include <QPainter>

CAux::CAux(QWidget* parent, const char* name)
    : TPictureWidget<QWidget>(parent),
      TRangeControl(0, kDefaultMaximum, 1, 10, 0)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setBackgroundMode(EBackgroundMode::kNoBackground);
    TMemProxy::setNumDefaultKind(2);
}

CAux::~CAux() = default;

void CAux::setThumbImage(const QPixmap& picture)
{
    if (!picture.isNull())
        setFixedSize(picture.size());
    m_thumbImage = picture;
    updateGeometry();
    buildPicture();
}

void CAux::registerObserver()
{
    if (!isBound())
        return;
    {
        TBusyScope busy(*this);
        const int element = cellElement();
        setRange(m_api->getMin(element, parameter(), channel()), m_api->getMax(element, parameter(), channel()));
        addSelfObserver(false);
    }
    buildPicture();
}

void CAux::process(const UINT8* data, int kind, UInt32)
{
    // A nominal request without a nominal level leaves the bar where it is.
    int value = 0;
    if (kind == kSetNominal) {
        if (!acceptNotification() || !valueForKind(data, kind, value))
            return;
    } else if (!valueToShow(data, kind, value)) {
        return;
    }
    TUpdateGuard guard(kind, *this);
    setValue(value);
}

void CAux::valueChange()
{
    writeIfIdle(value());
    emit valueChanged(value());
    if (m_showingValue && m_api) {
        QString text;
        QPixmap picture;
        m_api->valueToText(channel() + base(), m_tableId, text, &picture, value() - minValue(), 0);
        if (!picture.isNull())
            emit pixmapValueChange(picture);
        else
            emit textualValueChange(text);
    }
    buildPicture();
}

void CAux::buildPicture()
{
    QPixmap& face = ensureErasePixmap();
    // Pseudo-transparent: the form's picture behind the bar, else the plain background.
    face.fill(palette().color(backgroundRole()));
    QPainter painter(&face);
    drawParentBackground(painter, this);
    const int length = positionFromValue(value(), width());
    if (length >= 1 && !m_thumbImage.isNull()) {
        painter.setClipRect(QRect(0, 0, length, height()));
        painter.drawPixmap(0, 0, m_thumbImage);
    }
    painter.end();
    update();
}

void CAux::paintEvent(QPaintEvent*)
{
    if (!hasErasePixmap() || erasePixmap().size() != size())
        buildPicture();
    QPainter painter(this);
    paintErasePixmap(painter, rect());
}

void CAux::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_showingValue = true;
    emit alternativeDisplayBegin();
    setValueAt(event->position().toPoint().x());
}

void CAux::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed)
        setValueAt(event->position().toPoint().x());
}

void CAux::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The last step is not published: the value label returns to its own text.
    m_showingValue = false;
    if (!m_pressed)
        return;
    setValueAt(event->position().toPoint().x());
    m_pressed = false;
    emit alternativeDisplayEnd();
}
