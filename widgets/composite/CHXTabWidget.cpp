/*
 * Paints a row of equal-width tabs above a framed page area and turns a left click on a tab into a
 * page change. A click runs from the bar's hit test through its selected signal, which carries the
 * identifier stored with the tab, to changeTabWithInternalId and changeTab, where the current
 * index moves and tabChanged goes out. Sizes come from the parent: while anchor is on, its resize
 * reaches fitToParent through the event filter, and the resize event that follows lays out the bar
 * and the page stack. The titles sit in a list parallel to the toolkit's tabs, so the two have to
 * be rebuilt together.
 */
#include "widgets/composite/CHXTabWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStackedWidget>
#include <QWheelEvent>

const char* const CHXTabWidget::kDefaultTitles = "INPUT;OUTPUT;INSERT;EFFECT;DIRECT OUT";

namespace {

const QColor kOtherTabColour(49, 48, 49);
constexpr int kTitlePixels = 11;
constexpr int kSmallestTitlePixels = 8;

QPen outlinePen() { return QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

} // namespace

// ---- CHXTabBar

CHXTabBar::CHXTabBar(CHXTabWidget* owner) : QTabBar(owner), m_owner(owner)
{
    // This promises the toolkit that every pixel is painted; render keeps the promise by filling
    // its whole picture first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // Scroll buttons or stretched tabs would not agree with the fixed rectangles that hitRect and
    // render work from.
    setUsesScrollButtons(false);
    setExpanding(false);
    setDrawBase(false);
}

// Uses the same index times tabWidth as render, so a click lands on the tab that is seen there.
// With a width of 130, tab 2 covers x from 260 to 389.
QRect CHXTabBar::hitRect(int index) const { return QRect(index * tabWidth, 0, tabWidth, kHeight); }

int CHXTabBar::tabAtPoint(const QPoint& point) const
{
    for (int i = 0; i < count(); ++i)
        if (hitRect(i).contains(point))
            return i;
    return -1;
}

QSize CHXTabBar::tabSizeHint(int) const { return QSize(tabWidth, kHeight); }

// The base class is not called, so a click moves the current index only by way of selected and the
// owner's changeTab. Other buttons and clicks beside the tabs are accepted without effect.
void CHXTabBar::mousePressEvent(QMouseEvent* event)
{
    const int index = tabAtPoint(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0)
        emit selected(tabData(index).toInt());
    event->accept();
}

void CHXTabBar::wheelEvent(QWheelEvent* event) { event->ignore(); }

QPixmap CHXTabBar::render() const
{
    // A painter cannot work on an empty pixmap, so a bar without size still gets one pixel.
    QPixmap picture(size().expandedTo(QSize(1, 1)));
    picture.fill(kTabColour);
    QPainter painter(&picture);
    QFont small = font();
    small.setPixelSize(kTitlePixels);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(0, 18, width(), 18);
    painter.drawLine(0, 19, width(), 19);
    const int w = tabWidth;
    for (int i = 0; i < count(); ++i) {
        const int x0 = i * w;
        const bool current = i == currentIndex();
        // The current tab is filled from y 2 to 19, which covers both base lines drawn above and
        // opens it into the page. The others are filled from 6 to 18, so the line at 19 still
        // closes them off.
        const int t = current ? 0 : 4;
        const int h = current ? 18 : 13;
        // The current tab takes the brush colour of the page frame in the owner's paintEvent, so
        // tab and page look like one surface.
        const QColor fill = current ? m_owner->palette().color(QPalette::Window) : kOtherTabColour;
        painter.fillRect(QRect(QPoint(x0 + 4, t + 2), QPoint(x0 + w - 3, t + h + 1)), fill);
        painter.setPen(current ? m_owner->enblFontColor() : m_owner->disablFontColor());
        const QRect label(QPoint(x0 + 4, t + 4), QPoint(x0 + w - 3, t + h + 1));
        // The stand-in font is wider than the console's dot font: a title that does not fit its tab
        // is drawn smaller rather than cut.
        QFont fitted = small;
        // Tries 11, 10 and 9 pixels and then settles for 8 without measuring again, so a very long
        // title can still be wider than its label.
        while (fitted.pixelSize() > kSmallestTitlePixels
               && QFontMetrics(fitted).horizontalAdvance(titles.value(i)) > label.width())
            fitted.setPixelSize(fitted.pixelSize() - 1);
        painter.setFont(fitted);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, titles.value(i));
        painter.setFont(small);
        painter.setPen(outlinePen());
        // An open line with cut upper corners: it has no bottom edge, which would part the current
        // tab from its page.
        const QPoint outline[] = {{x0 + 3, 19},        {x0 + 3, t + 4},     {x0 + 6, t + 1},
                                  {x0 + w - 5, t + 1}, {x0 + w - 2, t + 4}, {x0 + w - 2, 19}};
        painter.drawPolyline(outline, 6);
    }
    return picture;
}

void CHXTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, render());
}

// ---- CHXTabWidget

CHXTabWidget::CHXTabWidget(QWidget* parent, const char* name) : QWidget(requireParent(parent, "CHXTabWidget"))
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // The flag is read at each parent resize, so anchor can be switched without touching the
    // filter.
    m_eater = new THXTabEater(this, [this] {
        if (m_anchor)
            fitToParent();
    });
    m_bar = new CHXTabBar(this);
    m_bar->move(5, 0);
    m_bar->resize(width(), CHXTabBar::kHeight);
    m_enabledColour = palette().color(QPalette::WindowText);
    m_disabledColour = palette().color(QPalette::Window);
    // Has to come after the bar is created, since it fills the bar.
    setTitleString(QString::fromLatin1(kDefaultTitles));
    connect(m_bar, &CHXTabBar::selected, this, &CHXTabWidget::changeTabWithInternalId);
}

// Empty parts are dropped, so "A;;B" gives two tabs with the identifiers 0 and 1.
void CHXTabWidget::setTitleString(const QString& titles)
{
    m_titleString = titles;
    m_bar->titles.clear();
    while (m_bar->count() > 0)
        m_bar->removeTab(0);
    // The toolkit's tabs only give identifiers and hit areas; the bar paints the titles.
    for (const QString& title : titles.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int index = m_bar->addTab(QStringLiteral("_"));
        m_bar->setTabData(index, index);
        m_bar->titles.append(title);
    }
    m_bar->update();
}

void CHXTabWidget::setTabWidth(int width)
{
    m_bar->tabWidth = width;
    m_bar->update();
}

void CHXTabWidget::setEnblFontColor(const QColor& colour)
{
    m_enabledColour = colour;
    m_bar->update();
}

void CHXTabWidget::setDisablFontColor(const QColor& colour)
{
    m_disabledColour = colour;
    m_bar->update();
}

void CHXTabWidget::setAnchor(bool on)
{
    m_anchor = on;
    fitToParent();
}

void CHXTabWidget::setAnchorMarginRight(int margin)
{
    m_anchorRight = margin;
    fitToParent();
}

void CHXTabWidget::setAnchorMarginBottom(int margin)
{
    m_anchorBottom = margin;
    fitToParent();
}

void CHXTabWidget::setWidgetStackAnchor(bool on)
{
    m_stackAnchor = on;
    layOutStack();
}

void CHXTabWidget::setWidgetStackMarginRight(int margin)
{
    m_stackRight = margin;
    layOutStack();
}

void CHXTabWidget::setWidgetStackMarginBottom(int margin)
{
    m_stackBottom = margin;
    layOutStack();
}

// The top left corner stays and only the size follows. In an 800 x 600 parent, at (5, 20) with
// margins of 10, the widget becomes 785 x 570.
void CHXTabWidget::fitToParent()
{
    const QWidget* parent = parentWidget();
    resize(parent->width() - m_anchorRight - x(), parent->height() - m_anchorBottom - y());
}

QStackedWidget* CHXTabWidget::findPageStack() const
{
    for (QObject* child : children())
        if (auto* stack = qobject_cast<QStackedWidget*>(child))
            return stack;
    return nullptr;
}

void CHXTabWidget::changeTab(int index)
{
    // m_current starts at -1, so a first call with 0 still gets through and emits tabChanged,
    // although the toolkit's bar already has its first tab current.
    if (index == m_current)
        return;
    m_current = index;
    m_bar->setCurrentIndex(index);
    update();
    emit tabChanged(index);
}

// An identifier that no tab carries changes nothing.
void CHXTabWidget::changeTabWithInternalId(int id)
{
    for (int i = 0; i < m_bar->count(); ++i)
        if (m_bar->tabData(i).toInt() == id) {
            changeTab(i);
            return;
        }
}

void CHXTabWidget::layOutStack()
{
    // The bar starts at x 5, so taking off 10 leaves 5 pixels free on either side.
    m_bar->resize(width() - 10, CHXTabBar::kHeight);
    m_bar->repaint();
    QStackedWidget* stack = findPageStack();
    if (m_stackAnchor && stack)
        stack->resize(width() - m_stackRight - stack->x(), height() - m_stackBottom - stack->y());
}

void CHXTabWidget::resizeEvent(QResizeEvent* event)
{
    layOutStack();
    QWidget::resizeEvent(event);
}

void CHXTabWidget::paintEvent(QPaintEvent*)
{
    // Drawn straight onto the widget, whose paints the toolkit buffers already: an off-screen
    // picture of the whole page cost a page-sized allocation and copy on every paint.
    QPainter painter(this);
    // Covers the whole widget, as the opaque paint attribute requires; the frame below leaves
    // margins and cut corners open.
    painter.fillRect(rect(), kTabColour);
    painter.setPen(outlinePen());
    painter.setBrush(palette().color(QPalette::Window));
    const int w = width();
    const int h = height();
    // The top edge lies at y 19, the last row of the bar, so the tabs stand directly on the frame.
    const QPoint frame[] = {{3, 19},        {w - 4, 19}, {w - 2, 21}, {w - 2, h - 4},
                            {w - 4, h - 2}, {3, h - 2},  {1, h - 4},  {1, 21}};
    painter.drawPolygon(frame, 8);
}
