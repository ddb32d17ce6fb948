#include "windows/channel/ChannelStrip.h"

#include "memory/api/TMemAPIBasic.h"

#include <QPainter>

#include <bit>

namespace {

constexpr const char* kSectionNames[ChannelStrip::kSectionCount] = {
    "Source", "Phase", "Insert", "Gate", "Comp", "Eq", "Delay", "AUX1_4", "AUX5_8",
};
constexpr unsigned kSectionMask = (1u << ChannelStrip::kSectionCount) - 1;
constexpr int kLayerCount = 6;

} // namespace

ChannelStrip::ChannelStrip(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChannelStrip::postInitialize(TMemAPIBasic& api)
{
    if (m_api)
        return;
    m_api = &api;
    // The memory API watches the strip (its channel context menu).
    installEventFilter(&api);
    rebind();
}

void ChannelStrip::setPosition(int position)
{
    m_position = position;
    rebind();
}

void ChannelStrip::layerChanged(int layer)
{
    m_layer = layer;
    rebind();
}

void ChannelStrip::rebind()
{
    int kind = kStripNone;
    const int strip = m_layer >= 0 && m_layer < kLayerCount
        ? TMemAPIBasic::stripFromLayerPosition(m_layer, m_position, &kind, nullptr)
        : -1;
    m_channel = kind == kStripNone ? -1 : strip;
    update();
}

void ChannelStrip::setSurroundShown(bool on)
{
    if (m_surroundShown == on)
        return;
    m_surroundShown = on;
    update();
}

void ChannelStrip::setState(unsigned mask)
{
    if (mask == m_collapsed)
        return;
    m_collapsed = mask;
    updateLayers();
}

const char* ChannelStrip::sectionName(int i) const { return i >= 0 && i < kSectionCount ? kSectionNames[i] : nullptr; }

bool ChannelStrip::isCollapsed(int i) const { return i >= 0 && i < 32 && (m_collapsed >> i) & 1u; }

void ChannelStrip::collapseLayer(int i, bool collapse)
{
    if (i < 0 || i >= kSectionCount)
        return;
    const unsigned bit = 1u << i;
    setState(collapse ? m_collapsed | bit : m_collapsed & ~bit);
}

QSize ChannelStrip::sizeHint() const
{
    const int shown = kSectionCount - std::popcount(m_collapsed & kSectionMask);
    return {kStripWidth, kHeaderHeight + shown * kSectionHeight + kFaderHeight};
}

void ChannelStrip::updateLayers()
{
    resize(sizeHint());
    updateGeometry();
    update();
}

QString ChannelStrip::channelLabel() const
{
    int index = 0;
    switch (TMemAPIBasic::stripKind(m_channel, &index)) {
    case kStripInput: return QStringLiteral("CH%1").arg(index + 1);
    case kStripAUX: return QStringLiteral("AUX%1").arg(index + 1);
    case kStripBus: return QStringLiteral("BUS%1").arg(index + 1);
    case kStripStereo: return QStringLiteral("ST");
    case kStripRemote: return QStringLiteral("RM%1").arg(index + 1);
    default: return QStringLiteral("-");
    }
}

void ChannelStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, QColor(0x3a, 0x3d, 0x42));
    painter.setPen(QColor(0x1e, 0x20, 0x23));
    painter.drawRect(all.adjusted(0, 0, -1, -1));

    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    int top = 0;
    const QRect header(2, top + 2, width() - 4, kHeaderHeight - 4);
    painter.fillRect(header, QColor(0x20, 0x5a, 0x8c));
    painter.setPen(Qt::white);
    painter.drawText(header, Qt::AlignCenter, channelLabel());
    top += kHeaderHeight;

    for (int i = 0; i < kSectionCount; ++i) {
        if (isCollapsed(i))
            continue;
        const QRect row(2, top + 1, width() - 4, kSectionHeight - 2);
        painter.fillRect(row, QColor(0x4a, 0x4e, 0x55));
        painter.setPen(QColor(0xd8, 0xd8, 0xd8));
        QString name = QString::fromLatin1(kSectionNames[i]).replace(QLatin1Char('_'), QLatin1Char('-'));
        painter.drawText(row, Qt::AlignCenter, name);
        top += kSectionHeight;
    }

    // Pan (or the surround panner) and the fader track.
    const QRect pan(2, top + 2, width() - 4, 22);
    painter.fillRect(pan, QColor(0x4a, 0x4e, 0x55));
    painter.setPen(QColor(0xd8, 0xd8, 0xd8));
    painter.drawText(pan, Qt::AlignCenter, m_surroundShown ? QStringLiteral("SURR") : QStringLiteral("PAN"));
    const int trackTop = pan.bottom() + 10;
    const int trackBottom = height() - 10;
    const int x = width() / 2;
    painter.fillRect(QRect(x - 2, trackTop, 4, trackBottom - trackTop), QColor(0x12, 0x12, 0x12));
    painter.fillRect(QRect(x - 14, trackBottom - 28, 28, 14), QColor(0xc8, 0xc8, 0xc8));
}
