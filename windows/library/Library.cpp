/*
 * Builds the Library window, with a file pane and an internal pane side by side under a row of
 * tabs and a column of operation keys, and carries out what those keys ask. Choosing a tab sets
 * both panes to one library kind. A key command first finds the list that has both the focus and a
 * selection, then runs its checks, then hands the work to that list. Both lists share one disk
 * data object as their undo manager, so it must outlive them. Until postInitialize supplies the
 * server, the key commands do nothing.
 */
#include "windows/library/Library.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/api/document/ISessionWindows.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "widgets/composite/CDecorationPanel.h"
#include "widgets/composite/CHXTabWidget.h"
#include "widgets/controls/COnOffButton.h"
#include "windows/library/CLibraryList.h"
#include "windows/library/CLibraryPanel.h"
#include "windows/library/LibraryResults.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

namespace {

constexpr char kNotSelectedText[] = "Library is not Selected.";
constexpr char kOfflineText[] = "This does not work when offline.";
constexpr char kStoreQuestion[] = "Storing. - Are you sure ?";
constexpr char kRecallQuestion[] = "Recalling No. %1 - Are you sure ?";
constexpr char kTabTitles[] = "Scene;Channel;Gate;Compressor;Equalizer;Input Patch;Output Patch;Effect;Automix";
constexpr int kKeySelectEffUnit = 5;
// The height of a key in a recess of the decoration panel.
constexpr int kRecessKeyHeight = 18;

// The file pages, one per kind, and the entries of each. The effect page, the effect file pane
// and the effect file's numbering (from 53) all use 76 entries, so every row shown is stored.
constexpr int kPageKinds[10] = {kLibraryScene,      kLibraryChannel,      kLibraryGate,   kLibraryCompressor,
                                kLibraryEqualizer,  kLibraryInputPatch,   kLibraryOutputPatch,
                                kLibraryEffect,     kLibraryGEQ,          kLibraryAutomix};
// Runs parallel to kPageKinds: the count at an index belongs to the kind at the same index, so a
// kind added to one needs its count in the other. The counts also match the file rows in kTabs,
// except that GEQ has no tab and no entries.
constexpr int kPageEntries[10] = {99, 127, 124, 92, 160, 32, 32, 76, 0, 16};

const QColor kLabelBackground(222, 223, 222);
const QColor kPlate(60, 60, 64);
const QColor kOrangePlate(232, 128, 32);
const QColor kRedPlate(208, 40, 32);

// Whether the console holds a current automix for a store to keep. The console stores its own
// take, and it may have recorded or dropped one since the last receive, so its reported figure
// decides, not the editor's copy of the take.
bool consoleHoldsAnAutomix(TMemAPIBasic& api)
{
    // Callers need not hold the lock for this single read; a figure of zero counts as no automix.
    return api.getValue(kAutomixInfo, AutomixInfoParam::kAutomixCurrentSize, 0) > 0;
}

// A button face: the caption in white block letters on a plate.
QPixmap buttonFace(QSize size, const QString& caption, const QColor& plate)
{
    // The first size tried is the plate's height less 6, but at least 7, and the last is 5. A 38 x
    // 18 plate starts at 12 pixels, a 40 x 14 one at 8. When nothing fits, the font stays at 5 and
    // the caption is drawn anyway.
    QPixmap face(size);
    face.fill(plate);
    QPainter painter(&face);
    painter.setPen(QColor(30, 30, 30));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    QFont font(QStringLiteral("Halvex Dot Font 1"));
    font.setBold(true);
    // The largest letters whose caption fits the plate.
    for (int pixels = std::max(7, size.height() - 6); pixels >= 5; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(caption) <= size.width() - 4)
            break;
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(face.rect(), Qt::AlignCenter, caption);
    return face;
}

} // namespace

// clang-format off
const std::array<Library::TabLayout, Library::kTabCount> Library::kTabs = {{
    {"Scene",        kLibraryScene,       1,  99,  0, 100, true,  true},
    {"Channel",      kLibraryChannel,     2,  127, 0, 129, false, false},
    {"Gate",         kLibraryGate,        5,  124, 1, 128, false, false},
    {"Compressor",   kLibraryCompressor,  37, 92,  1, 128, false, false},
    {"Equalizer",    kLibraryEqualizer,   41, 160, 1, 200, false, false},
    {"Input Patch",  kLibraryInputPatch,  1,  32,  0, 33,  false, false},
    {"Output Patch", kLibraryOutputPatch, 1,  32,  0, 33,  false, false},
    {"Effect",       kLibraryEffect,      53, 76,  1, 128, false, false},
    {"Automix",      kLibraryAutomix,     1,  16,  1, 16,  true,  false},
}};
// clang-format on

Library::Library(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Library"));
    // Equal minimum and maximum widths fix the width, so only the height can be changed by the
    // user.
    setMinimumSize(kWidth, kMinimumHeight);
    setMaximumSize(kWidth, 5000);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(170, 170, 170));
    setPalette(colours);
    setFont(QFont(QStringLiteral("Halvex Dot Font 1")));
    // Has to come before the panes and keys are made, since they take their pictures from m_images
    // as they are built.
    buildImages();

    m_decoration = new CDecorationPanel(this, "cDecorationPanel1");
    m_decoration->setFocusPolicy(Qt::NoFocus);
    m_decoration->setAlignClient(true);
    m_decoration->setStoreSwVisible(true);

    m_tabs = new CHXTabWidget(m_decoration, "cHXTabWidget2");
    m_tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_tabs->setMinimumSize(0, 0);
    m_tabs->setFont(QFont(QStringLiteral("Halvex Dot Font 3")));
    m_tabs->setTabWidth(78);

    const auto makePanel = [&](const char* objectName, int marginRight, int rows) {
        auto* panel = new CLibraryPanel(m_tabs, objectName);
        panel->setMinimumWidth(380);
        panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        panel->setProtectShow(true);
        panel->setPatchLinkShow(true);
        panel->setListY(80);
        panel->setAnchorMarginRight(marginRight);
        panel->setAnchorMarginBottom(2);
        panel->setRowNumber(rows);
        panel->setTriMarkImg(m_images[27]);
        panel->setCrossMarkImg(m_images[28]);
        return panel;
    };
    m_filePanel = makePanel("librarypanel_left", 306, 99);
    m_filePanel->setFileInfoShow(true);
    m_internalPanel = makePanel("librarypanel_right", 1, 100);
    m_internalPanel->setIndexOrigin(0);

    // The image argument is the first of three consecutive pictures: off, tracking, on. RECALL
    // passes 15 and so uses 15, 16 and 17, the layout that buildImages produces.
    const auto makeButton = [&](QWidget* parent, const char* objectName, int image) {
        auto* button = new COnOffButton(parent, objectName);
        button->setOffState(m_images[size_t(image)]);
        button->setTrackingState(m_images[size_t(image) + 1]);
        button->setOnState(m_images[size_t(image) + 2]);
        button->setToggleButton(false);
        return button;
    };
    m_open = makeButton(m_filePanel, "cOnOffButton21", 0);
    m_close = makeButton(m_filePanel, "cOnOffButton22", 3);
    m_save = makeButton(m_filePanel, "cOnOffButton23", 6);
    m_saveAs = makeButton(m_filePanel, "cOnOffButton24", 9);
    // These four places fit between the marks that the file pane paints in its information box, so
    // the two sets of coordinates have to change together.
    m_open->setGeometry(11, 27, 40, 14);
    m_close->setGeometry(60, 27, 40, 14);
    m_save->setGeometry(109, 27, 40, 14);
    m_saveAs->setGeometry(158, 27, 40, 14);

    m_fileName = new QLabel(m_filePanel);
    m_fileName->setObjectName(QStringLiteral("textLabel1_7"));
    // Covers exactly the white field that the file pane paints at the same place.
    m_fileName->setGeometry(8, 9, 193, 14);
    m_fileName->setAutoFillBackground(true);
    QPalette labelColours = m_fileName->palette();
    labelColours.setColor(QPalette::Window, kLabelBackground);
    labelColours.setColor(QPalette::WindowText, Qt::black);
    m_fileName->setPalette(labelColours);

    m_unitLabel = new QLabel(m_decoration);
    m_unitLabel->setObjectName(QStringLiteral("textLabel_ch"));
    m_unitLabel->setFixedSize(38, 18);
    m_unitLabel->setAutoFillBackground(true);
    m_unitLabel->setPalette(labelColours);
    m_unitLabel->setFrameStyle(QFrame::Box);
    m_unitLabel->setLineWidth(2);
    m_unitLabel->setAlignment(Qt::AlignCenter);
    // Shown on the Effect tab only, the label keeps its place on the others: the keys below it
    // stay in the panel's recesses.
    QSizePolicy labelPolicy = m_unitLabel->sizePolicy();
    labelPolicy.setRetainSizeWhenHidden(true);
    m_unitLabel->setSizePolicy(labelPolicy);

    m_store = makeButton(m_decoration, "store_button", 12);
    m_recall = makeButton(m_decoration, "recall_button", 15);
    m_clear = makeButton(m_decoration, "clear_button", 18);
    m_undo = makeButton(m_decoration, "undo_button", 21);
    m_protect = makeButton(m_decoration, "protect_button", 24);
    // The one key of the column that keeps its state; it shows whether the selection is protected.
    m_protect->setToggleButton(true);
    // The column's keys are their pictures: the layout gives them no more room than those.
    for (COnOffButton* key : {m_store, m_recall, m_clear, m_undo, m_protect})
        key->setFixedSize(key->offState().size());

    // The decoration panel: the tab widget between two gaps, and the column of buttons.
    auto* grid = new QGridLayout(m_decoration);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addSpacing(16);
    left->addWidget(m_tabs);
    left->addSpacing(16);
    grid->addLayout(left, 0, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    const auto addRow = [&](QWidget* widget, int leftGap, int rightGap) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addSpacing(leftGap);
        row->addWidget(widget);
        row->addSpacing(rightGap);
        column->addLayout(row);
    };
    // STORE, RECALL, CLEAR and UNDO sit in the panel's recesses (placeRecessKeys); the column
    // keeps their rows' room so that the label and PROTECT stay where they are.
    column->addSpacing(52);
    addRow(m_unitLabel, 23, 9);
    // The sum is 189 pixels and stands in for four rows of keys that are placed by hand instead of
    // by this layout.
    column->addSpacing(12 + kRecessKeyHeight + 12 + kRecessKeyHeight + 54 + kRecessKeyHeight + 12 + kRecessKeyHeight + 27);
    // PROTECT stands where the panel's recesses stand, inside the column's border; its row keeps
    // the column's width (16 + 53 + 9).
    const int protectRight = CDecorationPanel::kArea2Width - 2 - m_protect->width();
    addRow(m_protect, 16 + 9 - protectRight, protectRight);
    column->addStretch(1);
    grid->addLayout(column, 0, 1);

    // The tab widget: the tab bar's gap, then the two panes side by side.
    auto* panes = new QGridLayout(m_tabs);
    panes->setContentsMargins(11, 11, 11, 11);
    panes->setSpacing(6);
    panes->addItem(new QSpacerItem(0, 22, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    auto* side = new QHBoxLayout;
    side->setSpacing(0);
    side->addWidget(m_filePanel);
    side->addSpacing(10);
    side->addWidget(m_internalPanel);
    panes->addLayout(side, 1, 0);
    panes->addItem(new QSpacerItem(0, 5, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);

    languageChange();
    resize(QSize(kWidth, kInitialHeight).expandedTo(minimumSizeHint()));

    for (QObject* sender : {static_cast<QObject*>(m_decoration), static_cast<QObject*>(m_filePanel),
                            static_cast<QObject*>(m_internalPanel)}) {
        // The cast gives null for the decoration panel, which is why that one is connected
        // separately after the loop.
        if (auto* panel = qobject_cast<CLibraryPanel*>(sender))
            connect(panel, &CLibraryPanel::mousePressed, this, &Library::mousePressed_bridge);
    }
    connect(m_decoration, &CDecorationPanel::mousePressed, this, &Library::mousePressed_bridge);
    // A press on any of the three backgrounds comes back as this one signal, so a title being
    // edited in either pane is finished no matter where the press fell.
    connect(this, &Library::mousePressedOnLibWindow, m_internalPanel, &CLibraryPanel::fixTitle);
    connect(this, &Library::mousePressedOnLibWindow, m_filePanel, &CLibraryPanel::fixTitle);
    connect(m_open, &COnOffButton::clicked, m_filePanel, &CLibraryPanel::btnOpenClick);
    connect(m_close, &COnOffButton::clicked, m_filePanel, &CLibraryPanel::btnCloseClick);
    connect(m_save, &COnOffButton::clicked, m_filePanel, &CLibraryPanel::btnSaveClick);
    connect(m_saveAs, &COnOffButton::clicked, m_filePanel, &CLibraryPanel::btnSaveAsClick);
    connect(m_store, &COnOffButton::clicked, this, &Library::btnStoreClick);
    connect(m_recall, &COnOffButton::clicked, this, &Library::btnRecallClick);
    connect(m_clear, &COnOffButton::clicked, this, &Library::btnClearClick);
    connect(m_undo, &COnOffButton::clicked, this, &Library::btnUndoClick);
    connect(m_protect, &COnOffButton::clicked, this, &Library::btnProtectClick);
    m_decoration->installEventFilter(this);
    connect(m_filePanel, &CLibraryPanel::titleChange, this, &Library::changeFileName);
    // These two connections form a circle: the tab widget reports a change, changeTab answers with
    // tabChanged, and that sets the tab widget again. The comparison at the top of changeTab is
    // what ends it.
    connect(m_tabs, &CHXTabWidget::tabChanged, this, &Library::changeTab);
    connect(this, &Library::tabChanged, m_tabs, &CHXTabWidget::changeTab);
    connect(m_filePanel, &CLibraryPanel::updateProtectControl, m_protect, &COnOffButton::setOn);
    connect(m_internalPanel, &CLibraryPanel::updateProtectControl, m_protect, &COnOffButton::setOn);
    // A click in the window that no control takes (a key, a pane's frame, the column), and the
    // window's activation, give the keyboard focus back to the list that had it last: its
    // selection, shown again, is the one the keys act on, whichever window had the focus
    // meanwhile.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(m_internalPanel->list());
    for (CLibraryPanel* panel : {m_filePanel, m_internalPanel}) {
        // Only gaining the focus moves the proxy. A loss is ignored, so the proxy still names the
        // last list used while another window is active.
        connect(panel->list(), &CLibraryList::getFocus, this, [this, panel](bool in) {
            if (in)
                setFocusProxy(panel->list());
        });
    }
    init();
}

Library::~Library()
{
    // Both offers need the lists and their data intact, so they come before anything is deleted.
    m_filePanel->list()->offerSaveOnClose();
    m_internalPanel->list()->offerSaveOnClose();
    // The lists go before the data they show.
    delete m_decoration;
    // Deleting the decoration panel takes the tab widget, panes and lists with it as its children.
    // m_diskData is a member and is destroyed only after this body, hence after the lists that
    // point to it.
    m_decoration = nullptr;
}

// Fills m_images in the order the constructor counts on: nine faces of three pictures each at 0 to
// 26, then the triangle at 27 and the cross at 28. Inserting a face shifts all later indices.
void Library::buildImages()
{
    struct Face
    {
        const char* caption;
        QSize size;
        bool red;
    };
    const Face faces[9] = {
        {"OPEN", {40, 14}, false},   {"CLOSE", {40, 14}, false},  {"SAVE", {40, 14}, false},
        {"SAVE AS...", {40, 14}, false}, {"STORE", {38, 18}, true}, {"RECALL", {38, 18}, true},
        {"CLEAR", {38, 18}, true},   {"UNDO", {38, 18}, false},   {"PROTECT", {53, 21}, false},
    };
    for (int i = 0; i < 9; ++i) {
        const QString caption = QString::fromLatin1(faces[i].caption);
        const QColor pressed = faces[i].red ? kRedPlate : kOrangePlate;
        m_images[size_t(i) * 3] = buttonFace(faces[i].size, caption, kPlate);
        m_images[size_t(i) * 3 + 1] = buttonFace(faces[i].size, caption, pressed);
        // The tracking and on pictures are the same, so a key looks alike in both states.
        m_images[size_t(i) * 3 + 2] = buttonFace(faces[i].size, caption, pressed);
    }
    QPixmap tri(11, 11);
    // A new QPixmap has undefined contents, so it is cleared before the shape is drawn.
    tri.fill(Qt::transparent);
    {
        QPainter painter(&tri);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(165, 207, 211));
        painter.drawPolygon(QPolygon({QPoint(1, 0), QPoint(10, 5), QPoint(1, 10)}));
    }
    QPixmap cross(12, 11);
    cross.fill(Qt::transparent);
    {
        QPainter painter(&cross);
        painter.setPen(QPen(QColor(165, 207, 211), 2));
        painter.drawLine(1, 1, 10, 9);
        painter.drawLine(10, 1, 1, 9);
    }
    m_images[27] = tri;
    m_images[28] = cross;
}

void Library::init()
{
    m_server = nullptr;
    // No tab has this index, so the first real tab passes the comparison in changeTab and
    // configures the panes.
    m_currentTab = -1;
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_StaticContents);
    m_filePanel->list()->setInternalMode(false);
    // Each list knows the other, which is what lets an operator reach the opposite pane.
    m_filePanel->list()->setPeerList(m_internalPanel->list());
    m_internalPanel->list()->setPeerList(m_filePanel->list());
    m_tabs->setTitleString(QString::fromLatin1(kTabTitles));
    // One object serves both lists, so their changes go to the same undo manager. This is why
    // btnUndoClick needs to call only one of them.
    m_diskData = std::make_unique<LibraryDiskData>(10, kPageEntries, kPageKinds);
    m_filePanel->list()->setUndoManager(m_diskData.get());
    m_internalPanel->list()->setUndoManager(m_diskData.get());
}

void Library::languageChange()
{
    setWindowTitle(QStringLiteral("Library"));
    // The keys' captions are part of their pictures, so the text is kept empty.
    for (COnOffButton* button : {m_open, m_close, m_save, m_saveAs, m_store, m_recall, m_clear, m_undo, m_protect})
        button->setText(QString());
    m_fileName->setText(QString());
    m_internalPanel->setLibTitleString(QStringLiteral("INTERNAL DATA"));
    m_unitLabel->setText(QStringLiteral("?"));
    // It looks like a field, but only shows the unit: say where the unit is chosen.
    m_unitLabel->setToolTip(QStringLiteral("The effect unit that Store and Recall act on. Choose it with the EFFECT 1-4 "
                                           "keys in the Effect Editor."));
}

COnOffButton* Library::button(const char* objectName) const
{
    // Searches all descendants by object name and gives null when there is none.
    return findChild<COnOffButton*>(QString::fromLatin1(objectName));
}

TMemAPIBasic* Library::server() const { return m_server; }

void Library::postInitialize(TMemAPIBasic& api)
{
    // Only the first call takes effect; a later one with another server is ignored.
    if (m_server)
        return;
    m_server = &api;
    m_diskData->setLibraryChecks(&api);
    for (CLibraryPanel* panel : {m_filePanel, m_internalPanel}) {
        panel->setServer(&api);
        panel->list()->setServer(&api);
    }
    const QFont sans(QStringLiteral("MS Sans Serif"), 8);
    m_filePanel->setFont(sans);
    m_internalPanel->setFont(sans);
    m_fileName->setFont(sans);
    {
        // Shows the present unit at once; the notifier made below serves later changes.
        std::lock_guard lock(api);
        handle_unitChange(api.getValue(kBackupKeySelect, kKeySelectEffUnit, 0));
    }
    // The slot is named by a string, so renaming handle_unitChange or changing its argument would
    // still compile but break the link at run time.
    createNotifier(&api, this, QStringLiteral("00kBackupKeySelect/kKeySelectEffUnit"), 0,
                   SLOT(handle_unitChange(int)));
    enableControls();
}

// ---- controls

void Library::updateKindControls(bool focus, int kind)
{
    // Only scenes and automixes have a protect key. For those two, a missing focus leaves the key
    // as it is instead of hiding it.
    if (kind != kLibraryScene && kind != kLibraryAutomix)
        m_protect->hide();
    else if (focus)
        m_protect->show();
}

void Library::enableControls()
{
    m_store->show();
    m_recall->show();
    m_decoration->setStoreSwVisible(true);
}

void Library::disableControls()
{
    // The keys and the recesses drawn for them are switched together, or empty recesses would
    // remain.
    m_store->hide();
    m_recall->hide();
    m_decoration->setStoreSwVisible(false);
}

// True means that the caller must not go on: changeTab then stays on its tab and closeEvent keeps
// the window open.
bool Library::maybeSaveFile(bool noCancel) { return m_filePanel->list()->maybeSave(noCancel); }

int Library::askFileBeforeHostCloses() { return m_filePanel->list()->askBeforeHostCloses(); }

void Library::letFileGo() { m_filePanel->list()->discardChanges(); }

bool Library::selectedPanel(CLibraryPanel*& panel, CLibraryList*& list) const
{
    // Both results are cleared first, so they are null whenever false is returned. The file pane
    // is tried first, and a pane needs the focus as well as at least one selected row.
    panel = nullptr;
    list = nullptr;
    if (!m_filePanel || !m_internalPanel)
        return false;
    for (CLibraryPanel* candidate : {m_filePanel, m_internalPanel}) {
        CLibraryList* candidateList = candidate->list();
        // The title editor open on a row holds the list's focus: the row is still the selection.
        if (candidateList && candidateList->hasFocusWithin() && candidateList->selectedCount() > 0) {
            panel = candidate;
            list = candidateList;
            return true;
        }
    }
    return false;
}

void Library::refreshLists()
{
    m_internalPanel->list()->viewport()->update();
    m_filePanel->list()->viewport()->update();
    // Both panes are asked, but only the one whose list has the focus sets the protect key.
    m_internalPanel->reloadProtectStatus();
    m_filePanel->reloadProtectStatus();
}

void Library::changeFileName(const QString& name) { m_fileName->setText(QLatin1Char(' ') + name); }

// Units count from 0 inside and from 1 on the label, so unit 0 shows as 1.
void Library::handle_unitChange(int unit) { m_unitLabel->setText(QString::number(unit + 1)); }

void Library::mousePressed_bridge() { emit mousePressedOnLibWindow(); }

void Library::changeTab(int tab)
{
    if (tab == m_currentTab)
        return;
    if (maybeSaveFile(false)) {
        // The user kept the unsaved file, so the tab widget is sent back to the old tab.
        // m_currentTab has not changed, so an echo of this signal returns at the first test.
        emit tabChanged(m_currentTab);
        return;
    }
    // Stored before the signal goes out. Going from tab 0 to 3, an echo from the tab widget
    // arrives with 3, finds 3 here and returns; with the order reversed it would run the whole
    // change again.
    m_currentTab = tab;
    emit tabChanged(tab);
    m_unitLabel->hide();
    // An index outside the table leaves the panes with their former setup.
    if (tab < 0 || tab >= kTabCount)
        return;
    // The origin is the number shown for row 0. On the Effect tab the file pane starts at 53 with
    // 76 rows, giving 53 to 128, while the internal pane runs from 1 to 128.
    const TabLayout& layout = kTabs[size_t(tab)];
    const auto configure = [&](CLibraryPanel* panel, int origin, int rows) {
        panel->setIndexOrigin(origin);
        panel->setRowNumber(rows);
        panel->setProtectShow(layout.protect);
        panel->setPatchLinkShow(layout.patchLink);
        panel->list()->setLibraryKind(layout.kind);
    };
    configure(m_filePanel, layout.fileOrigin, layout.fileRows);
    configure(m_internalPanel, layout.internalOrigin, layout.internalRows);
    if (layout.kind == kLibraryEffect)
        m_unitLabel->show();
    // Shown first without condition, because updateKindControls shows the key only when a list has
    // the focus. The call below then just has to hide it for the kinds without protection.
    m_protect->show();
    const bool focus = m_filePanel->list()->hasFocus() || m_internalPanel->list()->hasFocus();
    updateKindControls(focus, m_internalPanel->list()->libraryKind());
}

// ---- the operation buttons

void Library::warn(const QString& text)
{
    // The dialog runner and the window title come from the server, so without one the message is
    // dropped.
    if (!m_server)
        return;
    const WindowCommandBlock hold(*m_server);
    askMessageBox(m_server->dialogRunner(), this, QMessageBox::Warning, m_server->windowTitle(), text, QMessageBox::Ok,
                  QMessageBox::Ok, QMessageBox::Ok);
}

// No server counts as No. The caller picks the default button: STORE offers Yes, RECALL offers No.
bool Library::ask(const QString& text, bool yesIsDefault)
{
    if (!m_server)
        return false;
    const WindowCommandBlock hold(*m_server);
    return askMessageBox(m_server->dialogRunner(), this, QMessageBox::Question, m_server->windowTitle(), text,
                         QMessageBox::Yes | QMessageBox::No, yesIsDefault ? QMessageBox::Yes : QMessageBox::No,
                         QMessageBox::No)
        == QMessageBox::Yes;
}

bool Library::automixPlaybackAllows()
{
    if (!m_server)
        return false;
    ISessionWindows* windows = m_server->sessionWindows();
    // A server without session windows has nothing to object, so the command may go on; without a
    // server it may not.
    return !windows || windows->checkAutomixPlayback();
}

void Library::wakeDispatcher()
{
    if (m_server)
        m_server->wakeDispatcher();
}

// Common start of STORE, RECALL and CLEAR. When it returns true, panel, list and m_server are all
// set, and the callers use them without testing again.
bool Library::beginSelectionCommand(CLibraryPanel*& panel, CLibraryList*& list)
{
    if (!selectedPanel(panel, list)) {
        warn(QString::fromLatin1(kNotSelectedText));
        return false;
    }
    // Ends an open title edit before the command looks at the entries. The selection is found
    // first, since it may rest on the focus that the title editor holds.
    list->editFocusOut();
    return m_server && automixPlaybackAllows();
}

void Library::btnStoreClick()
{
    CLibraryPanel* panel = nullptr;
    CLibraryList* list = nullptr;
    if (!beginSelectionCommand(panel, list))
        return;
    // Lasts for the whole command, including any question. warn and ask create another one inside
    // it, so these blocks have to nest.
    const WindowCommandBlock hold(*m_server);
    // An automix can be stored only with a console online and present, and only into one row; the
    // other kinds may store to several selected rows.
    if (list->libraryKind() == kLibraryAutomix) {
        if (!m_server->isOnline() || !m_server->isConsolePresent()) {
            warn(QString::fromLatin1(kOfflineText));
            return;
        }
        if (!list->requireSingleSelection())
            return;
    }
    if (!list->checkSelectionWritable())
        return;
    // Applies to the internal list alone; storing an automix into the file list skips this test.
    if (list->libraryKind() == kLibraryAutomix && list->internalMode() && !consoleHoldsAnAutomix(*m_server)) {
        list->showResult(kLibNoData, true);
        // A take the console has not reported yet is asked for, so the next STORE judges on it.
        m_server->requestAutomixInfo();
        return;
    }
    // Asked after all the checks, so the user is never asked to confirm a store that would be
    // refused. A setting of 0 skips the question.
    if (m_server->sessionOptions().value(kSessionStoreConfirmation).toInt() != 0
        && !ask(QString::fromLatin1(kStoreQuestion), true))
        return;
    list->storeEntries();
    wakeDispatcher();
}

void Library::btnRecallClick()
{
    CLibraryPanel* panel = nullptr;
    CLibraryList* list = nullptr;
    if (!beginSelectionCommand(panel, list))
        return;
    const WindowCommandBlock hold(*m_server);
    if (list->libraryKind() == kLibraryAutomix && (!m_server->isOnline() || !m_server->isConsolePresent())) {
        warn(QString::fromLatin1(kOfflineText));
        return;
    }
    // Comes before currentRow is read, so that row stands for the whole selection.
    if (!list->requireSingleSelection() || !list->checkSelectionHasData())
        return;
    const int row = list->currentRow();
    if (m_server->sessionOptions().value(kSessionRecallConfirmation).toInt() != 0
        && !ask(QString::fromLatin1(kRecallQuestion).arg(row + list->indexOrigin()), false))
        return;
    // Last gate before the recall, and only for effects, as the entry may take over units in use.
    // It goes through the pane that owns the list, so the row is read from the right library.
    if (list->libraryKind() == kLibraryEffect && !panel->confirmEffectSacrifice(row))
        return;
    list->recallEntry(row, TMemAPIBasic::allCellFlags());
    wakeDispatcher();
}

void Library::btnClearClick()
{
    CLibraryPanel* panel = nullptr;
    CLibraryList* list = nullptr;
    if (!beginSelectionCommand(panel, list))
        return;
    const WindowCommandBlock hold(*m_server);
    {
        // One lock spans the checks and the clearing, so another thread that takes the lock cannot
        // change the entries between them. It is released before the dispatcher is woken.
        std::lock_guard lock(*m_server);
        if (list->checkSelectionWritable() && list->checkSelectionHasData())
            list->clearSelectedEntries();
    }
    wakeDispatcher();
}

void Library::btnUndoClick()
{
    // Undo needs no selection, so it does not go through beginSelectionCommand.
    if (!m_server || !automixPlaybackAllows())
        return;
    const WindowCommandBlock hold(*m_server);
    m_internalPanel->list()->undo();
    // The step undone may belong to either pane, so both are redrawn.
    refreshLists();
}

void Library::btnProtectClick()
{
    CLibraryPanel* panel = nullptr;
    CLibraryList* list = nullptr;
    if (!selectedPanel(panel, list)) {
        // The click has already flipped this toggle key. With nothing selected it is flipped back,
        // which is why selectedPanel is called here directly instead of through
        // beginSelectionCommand.
        m_protect->toggle();
        warn(QString::fromLatin1(kNotSelectedText));
        return;
    }
    list->editFocusOut();
    if (!m_server || !automixPlaybackAllows())
        return;
    const WindowCommandBlock hold(*m_server);
    // The new state is the opposite of what the selection reports, not what the key shows, so a
    // protected selection becomes unprotected even if the key was out of step.
    if (list->checkSelectionHasData() && !list->selectionHasReadOnly())
        list->setProtectSelected(!list->selectionProtected());
}

// ---- window events

void Library::closeEvent(QCloseEvent* event)
{
    if (maybeSaveFile(false))
        event->ignore();
    else
        event->accept();
}

bool Library::event(QEvent* event)
{
    // The maximise request reaches the frame around this window, not the window itself, so each
    // new parent gets the filter. Qt keeps one entry per filter object, so a repeated install does
    // no harm.
    if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return QWidget::event(event);
}

void Library::placeRecessKeys()
{
    // The recess positions depend on the panel's width, so this runs again on each resize of the
    // decoration panel; the four keys belong to no layout that would move them.
    const int width = m_decoration->width();
    m_store->setGeometry(CDecorationPanel::recessSwitchRect(width, CDecorationPanel::kStoreRecessRows[1]));
    m_recall->setGeometry(CDecorationPanel::recessSwitchRect(width, CDecorationPanel::kStoreRecessRows[0]));
    m_clear->setGeometry(CDecorationPanel::recessSwitchRect(width, CDecorationPanel::kRecessRows[0]));
    m_undo->setGeometry(CDecorationPanel::recessSwitchRect(width, CDecorationPanel::kRecessRows[1]));
}

bool Library::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_decoration && event->type() == QEvent::Resize)
        placeRecessKeys();
    // The frame's maximise makes it as tall as the workspace only.
    if (watched == parentWidget() && event->type() == QEvent::WindowStateChange
        && parentWidget()->windowState().testFlag(Qt::WindowMaximized)) {
        maximiseHeight();
        // False lets the frame handle the event as well.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void Library::maximiseHeight()
{
    QWidget* frame = parentWidget();
    QWidget* area = frame ? frame->parentWidget() : nullptr;
    if (!frame || !area)
        return;
    // Clearing the flag causes another state change event, but the filter then finds the frame no
    // longer maximised and does not come back here.
    frame->setWindowState(frame->windowState() & ~Qt::WindowMaximized);
    // Read after the flag is cleared, so x and width are those of the normal frame. A frame 700
    // wide at x 40 in an area 900 high ends up at 40, 0 with a size of 700 x 900.
    const QRect before = frame->geometry();
    frame->setGeometry(before.x(), 0, before.width(), area->height());
}
