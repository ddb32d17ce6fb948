/*
 * Builds a scrolling patch grid with two title strips, keeps their geometry in step, and turns
 * keys and console notifications into cell writes. The grid canvas and both title canvases read
 * one shared metrics object; setters change it or a canvas, then run the layout passes and
 * invalidate. Widgets are sized from the counts in the metrics, so a new count must be there
 * before the pass that uses it. Scrolling starts at the view's scroll bars and goes to the title
 * canvases and the matrix's own signals. An edit may first open a question, after which the matrix
 * itself may be gone.
 */
#include "widgets/composite/CPatchMatrix.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/model/ParamNameRegistry.h"
#include "widgets/composite/CMatrixCanvas.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/CMatrixTitleCanvas.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

const char* const CPatchMatrix::kPairFirstName = "cPatchMatrix3";
const char* const CPatchMatrix::kPairSecondName = "cPatchMatrix4";
const char* const CPatchMatrix::kDefaultRowTitles = "CH;16;NUM";
const char* const CPatchMatrix::kDefaultColTitles = "BUS;16;NUM";

namespace {

// Auto and a number outside the enum both take the default branch; the setters turn such numbers
// away with isScrollMode before they call this.
Qt::ScrollBarPolicy policyOf(CPatchMatrix::ScrollBarSwMode mode)
{
    switch (mode) {
    case CPatchMatrix::AlwaysOff: return Qt::ScrollBarAlwaysOff;
    case CPatchMatrix::AlwaysOn: return Qt::ScrollBarAlwaysOn;
    default: return Qt::ScrollBarAsNeeded;
    }
}

CPatchMatrix::ScrollBarSwMode modeOf(Qt::ScrollBarPolicy policy)
{
    switch (policy) {
    case Qt::ScrollBarAlwaysOff: return CPatchMatrix::AlwaysOff;
    case Qt::ScrollBarAlwaysOn: return CPatchMatrix::AlwaysOn;
    default: return CPatchMatrix::Auto;
    }
}

bool isScrollMode(int mode) { return mode >= CPatchMatrix::Auto && mode <= CPatchMatrix::AlwaysOn; }

// The hover of the matrix (and its sibling's) stands still for the length of a question.
class THoverPause
{
public:
    // With pause false the pointer stays null and neither end of the object's life touches the
    // timer, so a caller can declare it unconditionally.
    THoverPause(CMatrixCanvas* canvas, bool pause) : m_canvas(pause ? canvas : nullptr)
    {
        if (m_canvas)
            m_canvas->setTimerEnable(false);
    }
    ~THoverPause()
    {
        if (m_canvas)
            m_canvas->setTimerEnable(true);
    }
    THoverPause(const THoverPause&) = delete;
    THoverPause& operator=(const THoverPause&) = delete;

private:
    // Guarded, because the canvas may be deleted while the question is open; the destructor then
    // finds null and restarts nothing.
    QPointer<CMatrixCanvas> m_canvas;
};

} // namespace

// ---- CMatrixView

CMatrixView::CMatrixView(CMatrixMetrics* metrics, QWidget* parent) : QScrollArea(parent), m_metrics(metrics)
{
    setFrameShape(QFrame::NoFrame);
    // The canvas keeps the size layoutMatrix gives it. A resizable one would be fitted to the
    // viewport instead, and the scroll range would no longer follow the rows and columns.
    setWidgetResizable(false);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int x) { contentsXYMoving(x, verticalScrollBar()->value()); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int y) { contentsXYMoving(horizontalScrollBar()->value(), y); });
}

// Either bar announces both axes. Scrolling down to 48 with the horizontal bar at 0 emits (0, 48),
// then x 0, then y 48, so a receiver must bear being told an unchanged position again.
void CMatrixView::contentsXYMoving(int x, int y)
{
    emit contentsMoving(x, y);
    emit contentsXMoving(x);
    emit contentsYMoving(y);
}

// Qt delivers the viewport's resizes here, so this also runs when a scroll bar appears or goes and
// changes the room left for the grid.
void CMatrixView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    emit viewportResized();
}

// ---- TPatchEater

bool TPatchEater::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_matrix->parentWidget() && m_matrix->anchor())
        m_matrix->anchorResize();
    // The parent must still see its own event; returning true would swallow the resize.
    return false;
}

// ---- CPatchMatrix

CPatchMatrix::CPatchMatrix(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // paintEvent fills the whole rectangle before it draws, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    if (objectName() == QLatin1String(kPairFirstName))
        takeFocusPolicyFromTabContainer();
    m_eater = new TPatchEater(this);
    if (parent)
        parent->installEventFilter(m_eater);

    m_metrics = new CMatrixMetrics(this);
    // The second matrix of the pair starts with no column under the cursor; pressSpace toggles
    // nothing while the column is negative.
    if (objectName() == QLatin1String(kPairSecondName))
        m_metrics->cursorColumn = -1;
    m_colView = new CColTitleView(this);
    m_colCanvas = new CColTitleCanvas(m_metrics, m_colView);
    m_rowView = new CRowTitleView(this);
    m_rowCanvas = new CRowTitleCanvas(m_metrics, m_rowView);
    m_view = new CMatrixView(m_metrics, this);
    m_canvas = new CMatrixCanvas(m_metrics, nullptr);
    // The canvas is made without a parent because setWidget hands it to the scroll area; deleting
    // m_view therefore deletes the canvas too.
    m_view->setWidget(m_canvas);

    // layoutMatrix sizes first and counts afterwards, so the first passes leave the counts of the
    // default titles in the metrics and the later ones lay out with them. setColTitles is virtual,
    // but during construction the call reaches this class's version, not an override.
    m_rowCanvas->setTitleSpec(QString::fromLatin1(kDefaultRowTitles));
    layoutRowTitles();
    layoutMatrix();
    setColTitles(QString::fromLatin1(kDefaultColTitles));
    layoutColTitles();
    layoutRowTitles();
    layoutMatrix();

    // Connected after the first layout, so scrolling or resizing during the set-up above reaches
    // neither the titles nor the outside.
    connect(m_view, &CMatrixView::contentsXMoving, m_colCanvas, &CColTitleCanvas::sltHorScroll);
    connect(m_view, &CMatrixView::contentsXMoving, this, &CPatchMatrix::hScrollForInternal);
    connect(m_view, &CMatrixView::contentsYMoving, m_rowCanvas, &CRowTitleCanvas::sltVerScroll);
    connect(m_view, &CMatrixView::contentsYMoving, this, &CPatchMatrix::vScrollForInternal);
    connect(m_view, &CMatrixView::viewportResized, this, &CPatchMatrix::fitTitleViews);

    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
}

CPatchMatrix::~CPatchMatrix()
{
    // The canvases use the metrics until they go.
    delete m_view;
    delete m_colView;
    delete m_rowView;
    delete m_metrics;
    if (QWidget* parent = parentWidget())
        parent->removeEventFilter(m_eater);
    // The eater has no QObject parent, so it must be deleted here.
    delete m_eater;
}

// Called from the constructor, so it climbs the parents as they are at that moment; a tab
// container the matrix is moved into later is not reached.
void CPatchMatrix::takeFocusPolicyFromTabContainer()
{
    // The tab container of the pair's page would take Tab, which passes the focus between the
    // two matrices; it is looked up by type, and never beyond the matrix's own window (inside
    // a host's embedding the widgets above belong to the host).
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            tabs->setFocusPolicy(Qt::NoFocus);
            tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
            return;
        }
        if (w->isWindow())
            return;
    }
}

bool CPatchMatrix::isPairMember() const
{
    return objectName() == QLatin1String(kPairFirstName) || objectName() == QLatin1String(kPairSecondName);
}

CPatchMatrix* CPatchMatrix::sibling() const
{
    if (!isPairMember() || !parent())
        return nullptr;
    const QString other =
        QLatin1String(objectName() == QLatin1String(kPairFirstName) ? kPairSecondName : kPairFirstName);
    // The search stays among direct children, so a matrix of the same name deeper in the form is
    // not mistaken for the partner.
    return parent()->findChild<CPatchMatrix*>(other, Qt::FindDirectChildrenOnly);
}

// ---- properties

int CPatchMatrix::rowTitlesTableId() const { return m_rowCanvas->tableId(); }
int CPatchMatrix::colTitlesTableId() const { return m_colCanvas->tableId(); }
int CPatchMatrix::matrixTableId() const { return m_canvas->tableId(); }
QString CPatchMatrix::rowTitles() const { return m_rowCanvas->titleSpec(); }
QString CPatchMatrix::colTitles() const { return m_colCanvas->titleSpec(); }
QPixmap CPatchMatrix::ballImg() const { return m_canvas->ballPixmap(); }
CPatchMatrix::ConnectDirection CPatchMatrix::signalDirection() const
{
    return ConnectDirection(m_metrics->signalDirection);
}
QColor CPatchMatrix::colTitleFGColor() const { return m_colCanvas->colTitleFGColor(); }
QColor CPatchMatrix::colTitleBGColor() const { return m_colCanvas->colTitleBGColor(); }
QColor CPatchMatrix::rowTitle1BGColor() const { return m_rowCanvas->rowTitle1BGColor(); }
QColor CPatchMatrix::rowTitle1FGColor() const { return m_rowCanvas->rowTitle1FGColor(); }
QColor CPatchMatrix::rowTitle2BGColor() const { return m_rowCanvas->rowTitle2BGColor(); }
QColor CPatchMatrix::rowTitle2FGColor() const { return m_rowCanvas->rowTitle2FGColor(); }
int CPatchMatrix::cellSize() const { return m_metrics->cellSize; }
int CPatchMatrix::colTitleHeight() const { return m_metrics->colTitleHeight; }
int CPatchMatrix::rowTitle1Width() const { return m_metrics->rowTitle1Width; }
int CPatchMatrix::rowTitle2Width() const { return m_metrics->rowTitle2Width; }
CPatchMatrix::ScrollBarSwMode CPatchMatrix::vScrollBarSw() const { return modeOf(m_view->verticalScrollBarPolicy()); }
CPatchMatrix::ScrollBarSwMode CPatchMatrix::hScrollBarSw() const
{
    return modeOf(m_view->horizontalScrollBarPolicy());
}

void CPatchMatrix::setRowTitlesTableId(int id) { m_rowCanvas->setTableId(id); }
void CPatchMatrix::setColTitlesTableId(int id) { m_colCanvas->setTableId(id); }
void CPatchMatrix::setMatrixTableId(int id) { m_canvas->setTableId(id); }

void CPatchMatrix::setRowTitles(const QString& spec)
{
    m_rowCanvas->setTitleSpec(spec);
    layoutRowTitles();
    layoutMatrix();
    m_rowCanvas->invalidate();
    update();
}

void CPatchMatrix::setColTitles(const QString& spec)
{
    m_colCanvas->setTitleSpec(spec);
    // Counted before the layouts, since layoutColTitles takes the strip's width from the column
    // count in the metrics.
    countColumns();
    layoutRowTitles();
    layoutColTitles();
    layoutMatrix();
    sizeViewToFreeArea();
    m_colCanvas->invalidate();
    m_canvas->invalidate();
    update();
}

void CPatchMatrix::setBallImg(const QPixmap& ball)
{
    // The mask goes on a copy, so the caller's pixmap keeps its own. Qt guesses the background
    // from the image's edges, which makes the ball's surroundings transparent; a null pixmap is
    // passed on without a mask.
    QPixmap copy = ball;
    if (!copy.isNull())
        copy.setMask(ball.createHeuristicMask(true));
    m_canvas->setBallPixmap(copy);
}

void CPatchMatrix::setSignalDirection(ConnectDirection direction) { m_metrics->signalDirection = direction; }
void CPatchMatrix::setColTitleFGColor(const QColor& colour) { m_colCanvas->setColTitleFGColor(colour); }
void CPatchMatrix::setColTitleBGColor(const QColor& colour) { m_colCanvas->setColTitleBGColor(colour); }
void CPatchMatrix::setRowTitle1BGColor(const QColor& colour) { m_rowCanvas->setRowTitle1BGColor(colour); }
void CPatchMatrix::setRowTitle1FGColor(const QColor& colour) { m_rowCanvas->setRowTitle1FGColor(colour); }
void CPatchMatrix::setRowTitle2BGColor(const QColor& colour) { m_rowCanvas->setRowTitle2BGColor(colour); }
void CPatchMatrix::setRowTitle2FGColor(const QColor& colour) { m_rowCanvas->setRowTitle2FGColor(colour); }

// Shared tail of the geometry setters: the metrics must hold the new measure before this is
// called. With false the row titles are placed again but not invalidated.
void CPatchMatrix::relayoutAll(bool repaintRowTitles)
{
    layoutRowTitles();
    layoutColTitles();
    layoutMatrix();
    m_colCanvas->invalidate();
    m_canvas->invalidate();
    if (repaintRowTitles)
        m_rowCanvas->invalidate();
    update();
}

void CPatchMatrix::setCellSize(int size)
{
    // The geometry divides by cells; a cell is at least one pixel.
    m_metrics->cellSize = std::max(1, size);
    relayoutAll(true);
}

void CPatchMatrix::setColTitleHeight(int height)
{
    m_metrics->colTitleHeight = height;
    relayoutAll(false);
}

void CPatchMatrix::setRowTitle1Width(int width)
{
    m_metrics->rowTitle1Width = width;
    // The view begins where the row titles end, so a wider strip leaves it less room: at a width
    // of 500, a strip of 120 leaves 380.
    sizeViewToFreeArea();
    relayoutAll(true);
}

void CPatchMatrix::setRowTitle2Width(int width)
{
    m_metrics->rowTitle2Width = width;
    sizeViewToFreeArea();
    relayoutAll(true);
}

void CPatchMatrix::setVScrollBarSw(ScrollBarSwMode mode)
{
    // A number outside the enum leaves the current policy in place.
    if (isScrollMode(mode))
        m_view->setVerticalScrollBarPolicy(policyOf(mode));
}

void CPatchMatrix::setHScrollBarSw(ScrollBarSwMode mode)
{
    if (isScrollMode(mode))
        m_view->setHorizontalScrollBarPolicy(policyOf(mode));
}

void CPatchMatrix::setAnchor(bool on)
{
    // Turning the anchor on resizes at once; turning it off keeps the present size and just stops
    // following the parent.
    m_anchor = on;
    if (on)
        anchorResize();
    update();
}

void CPatchMatrix::setAnchorMarginRight(int margin)
{
    m_anchorMarginRight = margin;
    if (m_anchor)
        anchorResize();
}

void CPatchMatrix::setAnchorMarginBottom(int margin)
{
    m_anchorMarginBottom = margin;
    if (m_anchor)
        anchorResize();
}

// ---- layout

void CPatchMatrix::layoutRowTitles()
{
    // The strip starts below the column titles and is given the full height of the rows here;
    // fitTitleViews later cuts it to what the viewport shows.
    const QRect area(0, m_metrics->colTitleStripHeight(), m_metrics->rowTitleStripWidth(),
                     m_metrics->rowsHeight(m_metrics->rowCount));
    m_rowView->setGeometry(area);
    m_rowCanvas->setGeometry(QRect(QPoint(0, 0), area.size()));
}

void CPatchMatrix::layoutColTitles()
{
    const QRect area(m_metrics->rowTitleStripWidth(), 0, m_metrics->columnsWidth(m_metrics->columnCount),
                     m_metrics->colTitleStripHeight());
    m_colView->setGeometry(area);
    m_colCanvas->setGeometry(QRect(QPoint(0, 0), area.size()));
}

// The canvas takes its size from the counts held on entry and the recount comes after, so a count
// that changes here reaches the canvas's size in the next pass. Callers that expect new titles run
// this twice.
void CPatchMatrix::layoutMatrix()
{
    m_view->move(m_metrics->rowTitleStripWidth(), m_metrics->colTitleStripHeight());
    m_canvas->resize(m_metrics->columnsWidth(m_metrics->columnCount), m_metrics->rowsHeight(m_metrics->rowCount));
    countColumns();
    countRows();
    // The blocked cells are those of the grid as it now is.
    m_canvas->rebuildBlockedCells();
}

void CPatchMatrix::countColumns() { m_metrics->columnCount = m_colCanvas->titleCount(); }

void CPatchMatrix::countRows() { m_metrics->rowCount = m_rowCanvas->titleCount(); }

void CPatchMatrix::sizeViewToFreeArea()
{
    m_view->resize(std::max(0, width() - m_metrics->rowTitleStripWidth()),
                   std::max(0, height() - m_metrics->colTitleStripHeight()));
}

void CPatchMatrix::anchorResize()
{
    // The matrix's top left corner stays put and the margins are kept free at the right and
    // bottom: in a parent 800 wide, at x 20 with a margin of 10, the width becomes 770.
    if (QWidget* parent = parentWidget())
        resize(parent->width() - x() - m_anchorMarginRight, parent->height() - y() - m_anchorMarginBottom);
}

void CPatchMatrix::fitTitleViews()
{
    // The viewport excludes the scroll bars, so titles cut to it end where the visible cells end.
    // Just one dimension of each strip follows; the other belongs to the layout passes.
    const QWidget* viewport = m_view->viewport();
    m_colView->resize(viewport->width(), m_colView->height());
    m_rowView->resize(m_rowView->width(), viewport->height());
}

void CPatchMatrix::resizeEvent(QResizeEvent*)
{
    // A few pixels short of the free area, as the matrix's forms were laid out.
    m_view->resize(std::max(0, width() - m_metrics->rowTitleStripWidth() - 3),
                   std::max(0, height() - m_metrics->colTitleStripHeight() - 2));
}

void CPatchMatrix::paintEvent(QPaintEvent*)
{
    // The layout passes give the strips their full length, so they are cut to the viewport again
    // before the corner is drawn.
    fitTitleViews();
    const int r = m_metrics->rowTitleStripWidth();
    const int t = m_metrics->colTitleStripHeight();
    const int s = m_metrics->cellSize;
    const QColor foreground = palette().color(QPalette::WindowText);
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(QRect(0, 0, r, t), m_colCanvas->colTitleBGColor());
    p.setPen(QPen(foreground, 0));
    // The two rectangles together make a frame two pixels thick at the top, right and bottom, and
    // one pixel at the left.
    p.drawRect(0, 0, r - 1, t - 1);
    p.drawRect(0, 1, r - 2, t - 3);
    // Two double lines split the corner by cell height; with cells of 16 they lie at 18 and 19,
    // and at 36 and 37.
    for (int y : {s + 2, s + 3, 2 * s + 4, 2 * s + 5})
        p.drawLine(0, y, r, y);
    p.setBrush(foreground);
    // Drawn last, the filled lower left half covers the lines beneath it, which stay visible in
    // the upper right half.
    const QPoint triangle[] = {QPoint(1, 1), QPoint(1, t - 2), QPoint(r, t - 2)};
    p.drawPolygon(triangle, 3);
}

// ---- binding

void CPatchMatrix::setNamedAddress(const QString& address)
{
    // The canvases hold bindings of their own, so the address has to be given to them as well as
    // to the matrix.
    TMemProxy::setNamedAddress(address);
    m_canvas->setNamedAddress(address);
    m_colCanvas->setNamedAddress(address);
    m_rowCanvas->setNamedAddress(address);
}

void CPatchMatrix::registerObserver()
{
    // Without a complete binding the layout stays as it is. With one, the first passes and
    // countColumns refresh the counts, and the second passes size the strips and the grid from
    // them.
    if (!isResolved() || !isConnected())
        return;
    layoutRowTitles();
    layoutMatrix();
    countColumns();
    layoutRowTitles();
    layoutColTitles();
    layoutMatrix();
    sizeViewToFreeArea();
    m_canvas->invalidate();
    m_colCanvas->invalidate();
    m_rowCanvas->invalidate();
    update();
}

void CPatchMatrix::process(const UINT8* data, int kind, UInt32 extra)
{
    if (!isResolved() || !isConnected() || !m_api)
        return;
    // Just the widget is handed over: data, kind and extra do not travel to the GUI thread with
    // the refresh.
    if (!isGuiThread()) {
        m_api->postRefresh(this);
        return;
    }
    const int line = int(extra >> 16);
    MatrixCell cell;
    if (!MatrixSpec::lineCell(m_canvas->cellSpec(), line, cell))
        return;
    TUpdateGuard guard(kind, *this);
    const int current = m_api->getValue(cell.element, cell.param, cell.channel);
    // Starts as the current value, so a restore record that cannot be read or does not match
    // leaves the line's value unchanged.
    int value = current;
    // For restore and save the bytes are really a stream object passed through the data pointer;
    // it is dereferenced in those two cases alone, and after a null check.
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    switch (kind) {
    case kRefresh: return;
    case kSetDefault: value = m_api->getDefault(cellElement(), parameter(), channel()); break;
    case kRestore: {
        TMemChange record;
        if (stream && record.read(stream) && record.matches(elementInGroup(), parameter()))
            value = record.value;
        break;
    }
    case kSave: {
        ParamAddress address;
        // The cell's flat element index is split back into group, element and parameter for the
        // record. If it cannot be split, nothing goes to the stream.
        if (stream && TMemAPIBasic::splitElementIndex(cell.element, cell.param, address)) {
            TMemChange record;
            record.element = int16_t(address.element);
            record.param = uint8_t(address.param);
            record.group = int8_t(address.group);
            record.channel = cell.channel;
            record.value = current;
            TMemChange().copy(record, stream);
        }
        break;
    }
    default: break;
    }
    // A refresh has returned before this point, and a write is held back while an update is in
    // progress, so a notification does not echo to the console.
    if (busyDepth() == 0)
        m_api->setValue(cell.element, cell.param, cell.channel, value, TMemAPIBasic::allCellFlags(), 1);
}

void CPatchMatrix::matrixChanged(int, int value)
{
    // The same rule as in process: a change that arrives during an update is not written back.
    if (busyDepth() > 0 || !isResolved() || !m_api)
        return;
    m_api->setValue(cellElement(), parameter(), channel(), value, TMemAPIBasic::allCellFlags(), 1);
}

// ---- editing

bool CPatchMatrix::confirmPatchChange(QWidget* parent, bool pauseHover)
{
    if (!m_api)
        return false;
    // Both guards are locals, so they are undone on return whatever the answer: first the command
    // block, then the hover pause.
    const THoverPause pause(m_canvas, pauseHover);
    // Window commands from the console wait while the question is open.
    const WindowCommandBlock block(*m_api);
    return askConfirmation(m_api, parent, QCoreApplication::translate("CPatchMatrix", "Change Patch?"));
}

void CPatchMatrix::clearPatch()
{
    if (!m_api)
        return;
    const QPointer<CPatchMatrix> self(this);
    // The guarded pointer is tested after the question returns, because the matrix may have been
    // destroyed meanwhile and m_canvas with it. Focus is taken back after a refusal too.
    if (confirmPatchChange(this, false) && self) {
        const int lines = m_canvas->lineCount();
        for (int i = 0; i < lines; ++i)
            m_canvas->setLineValue(i, -1);
        m_canvas->invalidate();
    }
    if (self)
        takeFocus();
}

void CPatchMatrix::takeFocus()
{
    if (!hasFocus())
        setFocus();
}

void CPatchMatrix::handlePairModeChange(int mode0, int mode1)
{
    // The modes go into the shared metrics and the title strips are redrawn; the grid is not
    // invalidated.
    m_metrics->pairMode0 = mode0;
    m_metrics->pairMode1 = mode1;
    m_colCanvas->invalidate();
    m_rowCanvas->invalidate();
}

void CPatchMatrix::openInPatchLib()
{
    if (m_api)
        m_api->editor_InPatchLibrary(-1);
}

void CPatchMatrix::openOutPatchLib()
{
    if (m_api)
        m_api->editor_OutPatchLibrary(-1);
}

// When two matrices drive each other's scrolling, the loop ends here: a scroll bar given the value
// it already has emits no change.
void CPatchMatrix::setVScroll(int value) { m_view->verticalScrollBar()->setValue(value); }
void CPatchMatrix::setHScroll(int value) { m_view->horizontalScrollBar()->setValue(value); }
void CPatchMatrix::moveVerticalCursor(int row) { m_canvas->followLineCursor(row); }
void CPatchMatrix::h_vc(int) { m_canvas->invalidate(); }

bool CPatchMatrix::event(QEvent* event)
{
    // In the pair, Tab passes the focus to the sibling before the focus chain can take it.
    if (event->type() == QEvent::KeyPress && isPairMember()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            // Tab is consumed even when there is no sibling to go to. Tab with a modifier falls
            // through to Qt's normal handling.
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void CPatchMatrix::pressSpace(QKeyEvent* event)
{
    // A held key would otherwise toggle the patch, or ask the question, over and over.
    if (event->isAutoRepeat())
        return;
    const QPointer<CPatchMatrix> self(this);
    bool go = m_api != nullptr;
    // An option that reads as 0 skips the question and toggles at once.
    if (go && m_api->sessionOptions().value(kSessionPatchConfirmation).toInt() != 0)
        go = confirmPatchChange(this, true);
    if (!self)
        return;
    if (go && m_metrics->cursorColumn >= 0)
        m_canvas->togglePatch(m_metrics->cursorColumn, m_metrics->cursorRow);
    takeFocus();
}

void CPatchMatrix::keyPressEvent(QKeyEvent* event)
{
    // Keys without a case are accepted as well, so they do not travel on to the parent widgets.
    event->accept();
    const int s = m_metrics->cellSize;
    // Functions rather than values, because they must read the cursor after moveCursor has changed
    // it.
    const auto left = [this] { return m_metrics->columnX(m_metrics->cursorColumn); };
    const auto top = [this] { return m_metrics->rowY(m_metrics->cursorRow); };
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: pressSpace(event); break;
    case Qt::Key_Tab:
        if (CPatchMatrix* other = sibling())
            other->setFocus(Qt::TabFocusReason);
        break;
    case Qt::Key_Left:
        m_canvas->moveCursor(-1, 0, true);
        m_view->ensureVisible(left(), top());
        break;
    case Qt::Key_Up:
        m_canvas->moveCursor(0, -1, true);
        m_view->ensureVisible(left(), top());
        break;
    case Qt::Key_Right:
        m_canvas->moveCursor(1, 0, true);
        // Going right or down, the far edge of the cell is brought into view: a cell at x 96 and
        // 16 wide asks for 112. Left and up use the near edge.
        m_view->ensureVisible(left() + s, top());
        break;
    case Qt::Key_Down:
        m_canvas->moveCursor(0, 1, true);
        m_view->ensureVisible(left(), top() + s);
        break;
    default: break;
    }
}

void CPatchMatrix::focusInEvent(QFocusEvent*)
{
    // Brings back the column stored when the focus left: if it was 4 and the cursor has since gone
    // to -1, it is 4 again. The grid is invalidated here just when the column differs.
    if (m_metrics->cursorColumn != m_metrics->savedColumn) {
        m_metrics->cursorColumn = m_metrics->savedColumn;
        m_canvas->invalidate();
    }
    m_canvas->moveCursor(0, 0, false);
}

void CPatchMatrix::focusOutEvent(QFocusEvent*) { m_metrics->savedColumn = m_metrics->cursorColumn; }
