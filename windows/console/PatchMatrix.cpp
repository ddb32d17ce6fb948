/*
 * Builds the patch editor window: five tabbed pages of patch grids and effect selectors, with keys
 * for libraries, auto setup and clearing. The table kGrids configures five grids; 1, 2 and 5 have
 * a page each, 3 and 4 share the insert page and are wired to scroll and move their cursors
 * together, and the fourth page belongs to KR7KPatchEffect. The constructor builds and connects
 * everything, and postInitialize must follow to supply the API, without which the library and pair
 * mode slots do nothing. Pair mode changes are passed on to all the grids. The window also filters
 * the events of its workspace frame, so that maximising it covers the workspace instead.
 */
#include "windows/console/PatchMatrix.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/ConsoleLibraries.h"
#include "widgets/composite/CDecorationPanel.h"
#include "widgets/composite/CHXTabWidget.h"
#include "widgets/composite/CPatchMatrix.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/console/ConsoleWindowSupport.h"
#include "windows/console/KR7KPatchEffect.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

using namespace ConsoleWindows;

namespace {

const QColor kWindowGrey(170, 170, 170);
const QColor kCaptionFrame(33, 20, 66);
const QColor kCaptionText(222, 223, 222);
constexpr QSize kMinimumSize{736, 497};
constexpr QSize kPatchFormSize{737, 642};
// Fills the 694 by 577 page stack up to the margin of 1 that buildGridPage sets: 2 + 691 + 1 = 694
// and 50 + 526 + 1 = 577.
constexpr QRect kGridGeometry{2, 50, 691, 526};

// The grids: label lists of rows, columns and cells, named address, patch mark, direction and
// output-patch number.
struct TGridForm
{
    const char* name;
    int rows;
    int columns;
    int cells;
    const char* address;
    const char* mark;
    CPatchMatrix::ConnectDirection direction;
    int outputPatch;
};
// Row i describes grid i + 1, and the last column repeats that number. Grids 3 and 4 must use the
// same row list, 142, because they stand side by side and only the left one shows the row titles.
// The count of pages serves as the count of grids too, although the two do not match one to one:
// the insert page holds two grids and the effect page none.
constexpr TGridForm kGrids[PatchMatrix::kPageCount] = {
    {"cPatchMatrix1", 140, 150, 160, "00kChannelInput/kChannelIn", "patchballblue.png", CPatchMatrix::ColToRow, 1},
    {"cPatchMatrix2", 141, 151, 161, "00kSlotOutput/kSlotOut1", "patchballred.png", CPatchMatrix::RowToCol, 2},
    {"cPatchMatrix3", 142, 152, 162, "00kSlotOutput/kSlotOut1", "patchballred.png", CPatchMatrix::RowToCol, 3},
    {"cPatchMatrix4", 142, 153, 163, "00kChannelInsertInput/kChannelInsert", "patchballblue.png",
     CPatchMatrix::ColToRow, 4},
    {"cPatchMatrix5", 144, 151, 164, "00kDirectOut/kDirectOutIndex", "patchballred.png", CPatchMatrix::OneToOne, 5},
};

// Makes a holder that keeps its distance from the page's right edge. The margin has to agree with
// the geometry at the stack's built width of 694: x 410 + width 69 + margin 215 = 694, and
// likewise 490 + 69 + 135 and 590 + 46 + 58. Move a key and its margin must change with it.
CSwGuard* guard(QWidget* page, const char* name, QRect geometry, int marginRight)
{
    auto* g = new CSwGuard(page, name);
    g->setGeometry(geometry);
    g->setAnchorRight(true);
    g->setAnchorMarginRight(marginRight);
    return g;
}

COnOffButton* autoSetupKey(QWidget* parent, const char* name)
{
    return pushKey(parent, name, {4, 0, 61, 14}, "PM_AutoSetupOff.png", "PM_AutoSetupOn.png", "PM_AutoSetupOn.png");
}

COnOffButton* allClearKey(QWidget* parent, const char* name)
{
    return pushKey(parent, name, {4, 0, 61, 14}, "PM_AllClearOff.png", "PM_AllClearOn.png", "PM_AllClearOn.png");
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // The captions of the insert page stand in widths made for the console's narrow font.
    QFont font = l->font();
    font.setPointSize(7);
    l->setFont(font);
    return l;
}

// The dark caption box of the insert page with its library key.
QFrame* captionFrame(QWidget* parent, const char* name, const char* caption, const char* guardName, const char* keyName,
                     COnOffButton*& key)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setMinimumSize(140, 20);
    // The caption row keeps its height; the grids below take the rest.
    frame->setFixedHeight(20);
    frame->setFrameShape(QFrame::NoFrame);
    setPaletteBackgroundColor(frame, kCaptionFrame);
    QLabel* text = label(frame, caption);
    text->setGeometry(5, 1, 70, 20);
    setForeground(text, kCaptionText);
    auto* g = new CSwGuard(frame, guardName);
    g->setGeometry(80, 4, 45, 14);
    // Returned through the reference, so the caller's member points at the key while the Qt parent
    // owns it.
    key = libraryButton(g, keyName, {4, 0});
    return frame;
}

// Depth first in child order. A splitter keeps its panes in the order they were added, which
// its raised handles can change among its children.
CPatchMatrix* firstGrid(QObject* root)
{
    QObjectList children = root->children();
    if (auto* splitter = qobject_cast<QSplitter*>(root)) {
        children.clear();
        for (int i = 0; i < splitter->count(); ++i)
            children.append(splitter->widget(i));
    }
    // A direct child that is a grid is returned at once; otherwise its own subtree is searched
    // before the next sibling. On the insert page this finds the left grid, because it was added
    // to the splitter first.
    for (QObject* child : children) {
        if (auto* grid = qobject_cast<CPatchMatrix*>(child))
            return grid;
        if (CPatchMatrix* inner = firstGrid(child))
            return inner;
    }
    return nullptr;
}

} // namespace

// The order matters: buildForm creates what languageChange and the connections use. The effect
// page comes last, after languageChange has run, so the loop there that empties button texts does
// not reach its buttons at this point.
PatchMatrix::PatchMatrix(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "PatchMatrix"));
    setMinimumSize(kMinimumSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setPaletteBackgroundColor(this, kWindowGrey);
    setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
    setFocusPolicy(Qt::NoFocus);
    buildForm();
    languageChange();
    resize(sizeHint());

    connect(cHXTabWidget1, &CHXTabWidget::tabChanged, widgetStack1, &QStackedWidget::setCurrentIndex);
    // The first page shows from the start: the tab widget says so too, so that the window state
    // saved before any tab was clicked names that page rather than none.
    cHXTabWidget1->changeTab(0);
    // The insert grids show the same rows, so scrolling and cursor moves are passed on in both
    // directions, by this and the three similar connections further down. Dropping one would let
    // the rows of the two halves drift apart.
    connect(m_grids[3], &CPatchMatrix::vScrollSignal, m_grids[2], &CPatchMatrix::setVScroll);
    connect(cOnOffButton3, &COnOffButton::clicked, m_grids[0], &CPatchMatrix::openInPatchLib);
    connect(cOnOffButton6, &COnOffButton::clicked, m_grids[1], &CPatchMatrix::openOutPatchLib);
    connect(io_open_inpatch_library, &COnOffButton::clicked, m_grids[3], &CPatchMatrix::openInPatchLib);
    connect(io_open_outpatch_library, &COnOffButton::clicked, m_grids[2], &CPatchMatrix::openOutPatchLib);
    connect(cOnOffButton9, &COnOffButton::clicked, m_grids[4], &CPatchMatrix::openOutPatchLib);
    // This key and the two insert page keys are connected twice, to their grid and to this window.
    // Qt calls the slots in the order they were connected, so the grid comes first.
    connect(cOnOffButton9, &COnOffButton::clicked, this, &PatchMatrix::doLibOpen_OutputPatch);
    connect(io_open_inpatch_library, &COnOffButton::clicked, this, &PatchMatrix::doLibOpen_InputPatch);
    connect(io_open_outpatch_library, &COnOffButton::clicked, this, &PatchMatrix::doLibOpen_OutputPatch);
    connect(autoSetupInputButton, &COnOffButton::clicked, this, &PatchMatrix::autoSetupInput);
    connect(autoSetupOutputButton, &COnOffButton::clicked, this, &PatchMatrix::autoSetupOutput);
    // Connected after changeTab(0) above, so choosing the first page during construction does not
    // move the focus. When no page is current the index is -1 and the widget null, which
    // aboutToShowPage accepts.
    connect(widgetStack1, &QStackedWidget::currentChanged, this,
            [this](int index) { aboutToShowPage(widgetStack1->widget(index)); });
    connect(allClearInputButton, &COnOffButton::clicked, m_grids[0], &CPatchMatrix::clearPatch);
    connect(allClearOutputButton, &COnOffButton::clicked, m_grids[1], &CPatchMatrix::clearPatch);
    connect(m_grids[2], &CPatchMatrix::lineCursorMoveSignal, m_grids[3], &CPatchMatrix::moveVerticalCursor);
    connect(m_grids[3], &CPatchMatrix::lineCursorMoveSignal, m_grids[2], &CPatchMatrix::moveVerticalCursor);
    connect(m_grids[2], &CPatchMatrix::vScrollSignal, m_grids[3], &CPatchMatrix::setVScroll);

    patchEffect = new KR7KPatchEffect(widgetStack1->widget(3), "patchEffect");
    patchEffect->setGeometry(2, 10, 675, 422);
    // The effect page's library key opens the Library window on its Effect page.
    connect(patchEffect->open_effect_library_button, &COnOffButton::clicked, this, &PatchMatrix::doLibOpen_Effects);
}

// Creates the pages in tab order, since the stack index is also the tab index. Page 3 stays empty
// here; the constructor puts the effect patch on it.
void PatchMatrix::buildForm()
{
    cDecorationPanel1 = new CDecorationPanel(this, "cDecorationPanel1");
    cDecorationPanel1->setGeometry(QRect(QPoint(0, 0), kPatchFormSize));
    cDecorationPanel1->setArea2visible(false);
    cDecorationPanel1->setAlignClient(true);

    cHXTabWidget1 = new CHXTabWidget(cDecorationPanel1, "cHXTabWidget1");
    cHXTabWidget1->setGeometry(10, 16, 717, 611);
    setPaletteBackgroundColor(cHXTabWidget1, kWindowGrey);
    cHXTabWidget1->setFont(QFont(QStringLiteral("Halvex Dot Font 3"), 8));

    widgetStack1 = new QStackedWidget(cHXTabWidget1);
    widgetStack1->setObjectName(QStringLiteral("widgetStack1"));
    widgetStack1->setGeometry(13, 24, 694, 577);
    widgetStack1->setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
    widgetStack1->setFocusPolicy(Qt::NoFocus);
    const char* const kPageNames[kPageCount] = {"page", "page_2", "page_3", "page_4", "page_5"};
    for (const char* name : kPageNames) {
        auto* page = new QWidget(widgetStack1);
        page->setObjectName(QLatin1String(name));
        widgetStack1->addWidget(page);
    }

    // Anchored once the stack has its pages: the anchors size them at once.
    cHXTabWidget1->setAnchor(true);
    // The margins agree with the built sizes: 16 + 611 + 15 is the form height of 642, and 24 +
    // 577 + 10 is the tab widget's height of 611.
    cHXTabWidget1->setAnchorMarginBottom(15);
    cHXTabWidget1->setWidgetStackAnchor(true);
    cHXTabWidget1->setWidgetStackMarginBottom(10);

    QWidget* input = widgetStack1->widget(0);
    autoSetupInputButton = autoSetupKey(guard(input, "cSwGuard1", {410, 20, 69, 14}, 215), "autoSetupInputButton");
    allClearInputButton = allClearKey(guard(input, "cSwGuard2", {490, 20, 69, 14}, 135), "allClearInputButton");
    cOnOffButton3 = libraryButton(guard(input, "cSwGuard3", {590, 20, 46, 14}, 58), "cOnOffButton3", {4, 0});
    buildGridPage(input, 1);
    // With tracking on, Qt delivers mouse moves even while no button is held.
    m_grids[0]->setMouseTracking(true);

    QWidget* output = widgetStack1->widget(1);
    autoSetupOutputButton = autoSetupKey(guard(output, "cSwGuard4", {410, 20, 69, 14}, 215), "autoSetupOutputButton");
    allClearOutputButton = allClearKey(guard(output, "cSwGuard5", {490, 20, 69, 14}, 135), "allClearOutputButton");
    cOnOffButton6 = libraryButton(guard(output, "cSwGuard6", {590, 20, 46, 14}, 58), "cOnOffButton6", {4, 0});
    buildGridPage(output, 2);

    buildInsertPage(widgetStack1->widget(2));

    QWidget* directOut = widgetStack1->widget(4);
    cOnOffButton9 = libraryButton(guard(directOut, "cSwGuard9", {590, 20, 46, 14}, 58), "cOnOffButton9", {4, 0});
    buildGridPage(directOut, 5);
}

// The number counts from 1 and is not checked. The grid is stored in m_grids, so each number has
// to be made once before languageChange and the constructor's connections use the array.
CPatchMatrix* PatchMatrix::makeGrid(QWidget* parent, int number)
{
    const TGridForm& form = kGrids[number - 1];
    auto* grid = new CPatchMatrix(parent, form.name);
    m_grids[number - 1] = grid;
    grid->setRowTitlesTableId(form.rows);
    grid->setColTitlesTableId(form.columns);
    grid->setMatrixTableId(form.cells);
    grid->setBallImg(loadPixmap(QLatin1String(form.mark)));
    grid->setSignalDirection(form.direction);
    grid->setOutputPatch(form.outputPatch);
    grid->setFocusPolicy(Qt::ClickFocus);
    return grid;
}

// For pages with a single grid. The insert page leaves the sizing to a layout and a splitter
// instead.
void PatchMatrix::buildGridPage(QWidget* page, int number)
{
    CPatchMatrix* grid = makeGrid(page, number);
    grid->setGeometry(kGridGeometry);
    grid->setAnchorMarginRight(1);
    grid->setAnchorMarginBottom(1);
    grid->setAnchor(true);
}

// Puts a row of captions above a splitter that holds grids 3 and 4. The layout belongs to the
// page, so these two grids need no anchors.
void PatchMatrix::buildInsertPage(QWidget* page)
{
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setObjectName(QStringLiteral("pageLayout"));
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(6);
    pageLayout->addSpacing(24);

    auto* layout1 = new QHBoxLayout;
    layout1->setObjectName(QStringLiteral("layout1"));
    layout1->setContentsMargins(0, 0, 0, 0);
    layout1->setSpacing(6);
    layout1->addSpacing(160);
    QLabel* insertOutput = label(page, "textLabel1_2");
    insertOutput->setMaximumWidth(70);
    layout1->addWidget(insertOutput);
    layout1->addWidget(captionFrame(page, "frame1", "textLabel4_2", "cSwGuard8", "io_open_outpatch_library",
                                    io_open_outpatch_library));
    layout1->addWidget(label(page, "textLabel1_3"));
    layout1->addWidget(
        captionFrame(page, "frame2", "textLabel3_2", "cSwGuard7", "io_open_inpatch_library", io_open_inpatch_library));
    layout1->addWidget(label(page, "textLabel2_2"));
    layout1->addSpacing(20);
    pageLayout->addLayout(layout1);

    auto* splitter1 = new QSplitter(Qt::Horizontal, page);
    splitter1->setObjectName(QStringLiteral("splitter1"));
    // The stretch of 1 gives the splitter the spare height, while the caption frames above keep
    // their fixed height.
    pageLayout->addWidget(splitter1, 1);
    // The order of these two calls decides the sides: grid 3, the insert outputs, goes left and
    // grid 4, the insert inputs, goes right.
    makeGrid(splitter1, 3);
    makeGrid(splitter1, 4);
    // The left grid carries the row titles; the right one owns the scroll bar of both.
    m_grids[2]->setMinimumSize(0, 0);
    m_grids[2]->setVScrollBarSw(CPatchMatrix::AlwaysOff);
    // Zero widths hide the right grid's row titles, so its cells continue the rows whose titles
    // stand in the left grid.
    m_grids[3]->setRowTitle1Width(0);
    m_grids[3]->setRowTitle2Width(0);
}

// Without a layout on the window itself minimumSizeHint is invalid, so this comes to 737 by 642.
QSize PatchMatrix::sizeHint() const { return minimumSizeHint().expandedTo(kPatchFormSize); }

// Takes the grid number from 1, not the page index; 0 or a number past the last grid gives null.
CPatchMatrix* PatchMatrix::grid(int number) const
{
    return number >= 1 && number <= kPageCount ? m_grids[number - 1] : nullptr;
}

// Names the grids' cells as well as setting texts. The keys are pictures, so their texts are
// emptied.
void PatchMatrix::languageChange()
{
    setWindowTitle(tr("Patch Editor"));
    for (COnOffButton* button : findChildren<COnOffButton*>())
        button->setText(QString());
    const struct
    {
        const char* name;
        const char* text;
    } kLabels[] = {
        {"textLabel1_2", "INSERT OUTPUT"}, {"textLabel4_2", "OUTPUT PATCH"}, {"textLabel1_3", ""},
        {"textLabel3_2", "INPUT PATCH"},   {"textLabel2_2", "INSERT INPUT"},
    };
    for (const auto& row : kLabels)
        if (auto* l = findChild<QLabel*>(QLatin1String(row.name)))
            l->setText(tr(row.text));
    for (int i = 0; i < kPageCount; ++i)
        m_grids[i]->setNamedAddress(QLatin1String(kGrids[i].address));
}

void PatchMatrix::postInitialize(TMemAPIBasic& api)
{
    m_api = &api;
    // The pair modes come in two blocks, each with its own cell. The notifiers are made without a
    // slot and connected by member pointer, then each is attached at the number of its block.
    for (int block : {0, 1}) {
        CSimpleNotifier* notifier = createNotifier(m_api, this, pairModeAddress(block), -1, nullptr);
        connect(notifier, &CSimpleNotifier::valueChanged, this, &PatchMatrix::handle_pairModeChange);
        api.attach(notifier, block);
    }
    // Gives the grids the present modes at once; the argument is ignored.
    handle_pairModeChange(0);
    patchEffect->postInitialize(api, this);
}

void PatchMatrix::handle_pairModeChange(int)
{
    if (!m_api)
        return;
    // Reads both modes whichever one changed, because the grids take them together.
    const TPairModes modes = readPairModes(*m_api);
    for (CPatchMatrix* grid : m_grids)
        grid->handlePairModeChange(modes.a, modes.b);
}

void PatchMatrix::doLibOpen_Effects()
{
    if (m_api)
        m_api->editor_EffectLibrary(-1);
}

void PatchMatrix::doLibOpen_InputPatch()
{
    if (m_api)
        m_api->editor_InPatchLibrary(-1);
}

void PatchMatrix::doLibOpen_OutputPatch()
{
    if (m_api)
        m_api->editor_OutPatchLibrary(-1);
}

void PatchMatrix::autoSetupInput() { autoSetup(true); }
void PatchMatrix::autoSetupOutput() { autoSetup(false); }

// Replaces the current input or output patch with the defaults once the user agrees. It goes no
// further unless the API is a full TMemAPI and holds a patch library of the matching side; a null
// m_api fails the first cast.
void PatchMatrix::autoSetup(bool inputs)
{
    auto* api = dynamic_cast<TMemAPI*>(m_api);
    if (!api)
        return;
    auto* library = dynamic_cast<CPatchLibrary*>(api->libraryOf(inputs ? kLibraryInputPatch : kLibraryOutputPatch));
    if (!library || library->side() != (inputs ? CPatchLibrary::Side::Input : CPatchLibrary::Side::Output))
        return;
    // The question can let other events run, and one of them may delete this window. The guarded
    // pointer then turns null and the function leaves without touching a member or writing
    // anything, even after a yes.
    const QPointer<PatchMatrix> self(this);
    bool yes = false;
    {
        // Window commands from the console wait while the question is open.
        const WindowCommandBlock block(*api);
        yes = askConfirmation(api, this, tr(kChangePatchText));
    }
    if (!self)
        return;
    if (yes) {
        if (inputs)
            api->writeCurrentDefaultsInputs();
        else
            api->writeCurrentDefaultsOutputs();
    }
    // The focus goes back to the page's grid after a no as well as after a yes.
    CPatchMatrix* grid = m_grids[inputs ? 0 : 1];
    if (!grid->hasFocus())
        grid->setFocus();
}

// Puts the keyboard focus on the page's first grid. A null page, or one that contains no grid,
// leaves the focus where it is.
void PatchMatrix::aboutToShowPage(QWidget* page)
{
    if (!page)
        return;
    if (CPatchMatrix* grid = firstGrid(page))
        grid->setFocus();
}

// Does for a given index what a page change does. An index outside the stack yields a null page
// and nothing happens.
void PatchMatrix::initTabs(int index) { aboutToShowPage(widgetStack1->widget(index)); }

// The filter has to leave the old parent before the change and join the new one after it, which is
// why the base handler runs between the two steps. Otherwise a former frame would go on sending
// its events here.
bool PatchMatrix::event(QEvent* event)
{
    // The frame the workspace puts around the window is watched for its maximise.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return handled;
}

bool PatchMatrix::eventFilter(QObject* watched, QEvent* event)
{
    // The frame may be null, but the watched object is not, so the first comparison already fails
    // then and the later tests never dereference it.
    QWidget* frame = parentWidget();
    if (watched != frame || event->type() != QEvent::WindowStateChange || !frame->isWidgetType() || frame->isWindow())
        return QWidget::eventFilter(watched, event);
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    // Only the step into the maximised state is handled; other state changes go through to the
    // frame.
    if (!frame->windowState().testFlag(Qt::WindowMaximized) || old.testFlag(Qt::WindowMaximized))
        return false;
    // The window never enters the maximised state: its frame covers the workspace instead.
    frame->setWindowState(old & ~Qt::WindowMinimized);
    coverWorkspace(frame);
    // Returning true keeps the original maximise event from the frame.
    return true;
}

// Uses the workspace's size at this moment, in the workspace's own coordinates. A frame without a
// parent is left as it is.
void PatchMatrix::coverWorkspace(QWidget* frame)
{
    if (QWidget* workspace = frame->parentWidget())
        frame->setGeometry(0, 0, workspace->width(), workspace->height());
}
