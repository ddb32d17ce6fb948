#include "widgets/controls/CLabelDisplay.h"

#include "memory/api/cells/TApiClock.h"
#include "widgets/controls/TextSupport.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// The console's texts write an infinite level as "INF".
const QString kInfinityWord = QStringLiteral("INF");
const QChar kInfinitySign(0x221E);
// Stored in a slot before its text is shown again, so that showing it never counts as unchanged.
const QString kForceMark = QStringLiteral("DOH");
constexpr int kUnitLength = 2;

// A label that takes focus gets a rich-text document of its own from QLabel, plain text or not,
// some 16 kB each and laid out again on every new text. This label draws its face itself and
// offers nothing to select, so its text is set while it takes no focus and no document is made.
class TNoTextDocument
{
public:
    explicit TNoTextDocument(QWidget* label) : m_label(label), m_policy(label->focusPolicy())
    {
        label->setFocusPolicy(Qt::NoFocus);
    }
    ~TNoTextDocument() { m_label->setFocusPolicy(m_policy); }
    TNoTextDocument(const TNoTextDocument&) = delete;
    TNoTextDocument& operator=(const TNoTextDocument&) = delete;

private:
    QWidget* m_label;
    Qt::FocusPolicy m_policy;
};

} // namespace

CLabelDisplay::CLabelDisplay(QWidget* parent, const char* name) : TPictureWidget<QLabel>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setAlignment((alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignHCenter);
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
}

CLabelDisplay::~CLabelDisplay() = default;

void CLabelDisplay::setText(const QString& text)
{
    QString shown = text;
    const qsizetype infinity = shown.indexOf(kInfinityWord);
    if (infinity >= 0)
        shown.replace(infinity, kInfinityWord.size(), kInfinitySign);
    const ESlot slot = currentSlot();
    m_pictures[slot] = QPixmap();
    if (m_showingPicture || m_texts[slot] != shown) {
        m_texts[slot] = shown;
        const TNoTextDocument noDocument(this);
        QLabel::setText(shown);
        redraw();
    }
    m_showingPicture = false;
}

void CLabelDisplay::setPixmap(const QPixmap& picture)
{
    const ESlot slot = currentSlot();
    if (!m_showingPicture || picture.cacheKey() != m_pictures[slot].cacheKey()) {
        m_pictures[slot] = picture;
        QLabel::setPixmap(picture);
        redraw();
    }
    m_showingPicture = true;
}

void CLabelDisplay::setTextNoUnit(const QString& text)
{
    setText(text.left(std::max<qsizetype>(0, text.size() - kUnitLength)));
}

void CLabelDisplay::forceShowText()
{
    const ESlot slot = currentSlot();
    const QString text = m_texts[slot];
    m_texts[slot] = kForceMark;
    setText(text);
}

void CLabelDisplay::altDisplayBegin()
{
    ++m_depth;
    forceShowText();
}

void CLabelDisplay::altDisplayEnd()
{
    // Waits that ended are dropped here, never inside their own expiry.
    std::erase_if(m_returnTimers, [](const std::unique_ptr<IApiTimer>& timer) { return !timer->isActive(); });
    auto timer = (m_clock ? *m_clock : steadyApiClock()).createTimer([this] { returnExpired(); });
    timer->start(kReturnMs);
    m_returnTimers.push_back(std::move(timer));
}

void CLabelDisplay::returnExpired()
{
    --m_depth;
    forceShowText();
}

void CLabelDisplay::redraw()
{
    QPixmap& face = ensureErasePixmap();
    face.fill(palette().color(backgroundRole()));
    QPainter painter(&face);
    painter.setFont(font());
    const QRect area = contentsRect();
    if (m_showingPicture || !pixmap().isNull())
        style()->drawItemPixmap(&painter, area, int(alignment()), pixmap());
    else if (wordWrap())
        style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
    else
        style()->drawItemText(&painter, fitTextArea(painter, area, text()), int(alignment()), palette(), isEnabled(),
                              text(), foregroundRole());
    update();
}

void CLabelDisplay::paintEvent(QPaintEvent* event)
{
    if (!hasErasePixmap() || erasePixmap().size() != size())
        redraw();
    QPainter painter(this);
    paintErasePixmap(painter, event->rect());
    drawFrame(&painter);
}

void CLabelDisplay::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        redraw();
}

void CLabelDisplay::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (hasErasePixmap())
        redraw();
}
