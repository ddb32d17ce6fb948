/*
 * Builds a form of radio buttons and check boxes and carries three settings between it and the
 * memory API's cells. The constructor leaves default choices on show; postInitialize then reads
 * the cells and records in m_loaded both the raw values and what the controls ended up showing.
 * handle_ok compares the controls with that record to decide which cells to write, so the record
 * has to be taken before the user touches anything. Until postInitialize has supplied the API, the
 * click slots and handle_ok return at once.
 */
#include "windows/console/consoleSetup.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ElementIndex.h"
#include "windows/console/ConsoleWindowSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QSize kConsoleSetupMinimumSize{500, 285};
constexpr int kSurroundModes = 4;
// Serves as button id and as cell value alike, so a checked id can be written to the pair mode
// cell without conversion.
constexpr int kPairVertical = 1;
constexpr int kSendToConsole = 1;
// Position of ALL in the flag arrays. The click slots loop over the other flags from index 1, so
// ALL has to stay first.
constexpr int kAllFlag = 0;

// Both tables run in cell order: entry i belongs to channel kFirstCopyFlag + i, so PAN, entry 3,
// is channel 26.
constexpr const char* kCopyFlagNames[consoleSetup::kCopyFlagCount] = {
    "cs_ch_copy_all", "cs_ch_copy_fader", "cs_ch_copy_on", "cs_ch_copy_pan",
    "cs_ch_copy_surr", "cs_ch_copy_aux", "cs_ch_copy_aux_on", "cs_ch_copy_eq"};
constexpr const char* kCopyFlagTexts[consoleSetup::kCopyFlagCount] = {"ALL : ", "Fader", "ON", "PAN",
                                                                      "SURR", "AUX", "AUX ON", "EQ"};

// The new layout attaches itself to the box and is found again through box->layout(), so buttons
// line up in the order in which they are added.
QGroupBox* setupGroup(QWidget* parent, const char* name)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    new QHBoxLayout(box);
    return box;
}

QRadioButton* setupRadio(QGroupBox* box, QButtonGroup* group, const char* name, int id)
{
    auto* button = new QRadioButton(box);
    button->setObjectName(QLatin1String(name));
    box->layout()->addWidget(button);
    if (group)
        group->addButton(button, id);
    return button;
}

} // namespace

consoleSetup::consoleSetup(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "consoleSetup"));
    setModal(modal);
    setMinimumSize(kConsoleSetupMinimumSize);

    QGridLayout* layout = ConsoleWindows::formGrid(this, "consoleSetupLayout");
    frame4 = new QFrame(this);
    frame4->setObjectName(QStringLiteral("frame4"));
    frame4->setFrameShape(QFrame::NoFrame);
    frame4->setFrameShadow(QFrame::Raised);
    QGridLayout* rows = ConsoleWindows::formGrid(frame4, "frame4Layout");

    cs_surround_box = setupGroup(frame4, "cs_surround_box");
    cs_surround_item = new QButtonGroup(this);
    cs_surround_item->setObjectName(QStringLiteral("cs_surround_item"));
    // The id is the mode number, which makes checkedId() the value to store. The temporary name
    // bytes live until setupRadio returns, and the object name is a copy of them.
    for (int mode = 0; mode < kSurroundModes; ++mode)
        cs_radio[std::size_t(mode)] =
            setupRadio(cs_surround_box, cs_surround_item, QStringLiteral("cs_radio_%1").arg(mode).toLatin1().constData(),
                  mode);
    rows->addWidget(cs_surround_box, 0, 0);

    cs_pair_box = setupGroup(frame4, "cs_pair_box");
    cs_pair_item = new QButtonGroup(this);
    cs_pair_item->setObjectName(QStringLiteral("cs_pair_item"));
    cs_pair_Hor = setupRadio(cs_pair_box, cs_pair_item, "cs_pair_Hor", 0);
    cs_pair_Ver = setupRadio(cs_pair_box, cs_pair_item, "cs_pair_Ver", kPairVertical);
    rows->addWidget(cs_pair_box, 1, 0);

    // The pair mode of inputs 49-96, which this console does not have: the form carries it and
    // postInitialize removes it.
    cs_pair_kr9620 = setupGroup(frame4, "cs_pair_kr9620");
    // A child of the box, unlike the two groups above, so deleting the box takes this group and
    // its buttons along.
    auto* pairGroup2 = new QButtonGroup(cs_pair_kr9620);
    cs_pair_Hor_2 = setupRadio(cs_pair_kr9620, pairGroup2, "cs_pair_Hor_2", 0);
    cs_pair_Ver_2 = setupRadio(cs_pair_kr9620, pairGroup2, "cs_pair_Ver_2", kPairVertical);
    rows->addWidget(cs_pair_kr9620, 2, 0);

    cs_ch_copy = setupGroup(frame4, "cs_ch_copy");
    for (int i = 0; i < kCopyFlagCount; ++i) {
        auto* box = new QCheckBox(cs_ch_copy);
        box->setObjectName(QLatin1String(kCopyFlagNames[i]));
        box->setFocusPolicy(Qt::NoFocus);
        cs_ch_copy->layout()->addWidget(box);
        cs_ch_copy_flags[std::size_t(i)] = box;
        // Connected to clicked, which setChecked does not emit, so the two slots can set each
        // other's boxes without calling one another.
        connect(box, &QCheckBox::clicked, this,
                i == kAllFlag ? &consoleSetup::cs_ch_copy_all_clicked : &consoleSetup::cs_ch_copy_else_clicked);
    }
    rows->addWidget(cs_ch_copy, 3, 0);
    layout->addWidget(frame4, 0, 0);

    ok_item = new QPushButton(this);
    ok_item->setObjectName(QStringLiteral("ok_item"));
    ok_item->setDefault(true);
    cancel_item = new QPushButton(this);
    cancel_item->setObjectName(QStringLiteral("cancel_item"));
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("layout3"));
    buttons->addStretch();
    buttons->addWidget(ok_item);
    buttons->addWidget(cancel_item);
    layout->addLayout(buttons, 1, 0);
    setTabOrder(cancel_item, ok_item);

    cs_radio[0]->setChecked(true);
    cs_pair_Hor->setChecked(true);
    // Needs all the widgets in place, since it sets their texts through the member pointers. It
    // also comes before resize, because the size hint depends on those texts.
    languageChange();
    resize(minimumSizeHint().expandedTo(kConsoleSetupMinimumSize));

    // Slots run in the order they were connected: the dialog is accepted or rejected first, and
    // the handler follows within the same click, before a modal run returns to its caller. The
    // controls still hold the user's choices then.
    connect(cancel_item, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancel_item, &QPushButton::clicked, this, &consoleSetup::handle_cancel);
    connect(ok_item, &QPushButton::clicked, this, &QDialog::accept);
    connect(ok_item, &QPushButton::clicked, this, &consoleSetup::handle_ok);
}

consoleSetup::~consoleSetup() = default;

void consoleSetup::languageChange()
{
    setWindowTitle(tr("Console Setup"));
    cs_surround_box->setTitle(tr("Surround Mode:"));
    cs_radio[0]->setText(tr("Stereo"));
    cs_radio[1]->setText(tr("3-1"));
    cs_radio[2]->setText(tr("5.1"));
    cs_radio[3]->setText(tr("6.1"));
    // A set m_api means that postInitialize has run, so a later language change keeps the shorter
    // range in the title.
    cs_pair_box->setTitle(m_api ? tr("Pair Mode (1-32)") : tr("Pair Mode (1-48)"));
    cs_pair_Hor->setText(tr("Horizontal"));
    cs_pair_Ver->setText(tr("Vertical"));
    if (cs_pair_kr9620) {
        cs_pair_kr9620->setTitle(tr("Pair Mode (49-96)"));
        cs_pair_Hor_2->setText(tr("Horizontal"));
        cs_pair_Ver_2->setText(tr("Vertical"));
    }
    cs_ch_copy->setTitle(tr("Channel Copy Parameter"));
    for (int i = 0; i < kCopyFlagCount; ++i)
        cs_ch_copy_flags[std::size_t(i)]->setText(tr(kCopyFlagTexts[i]));
    ok_item->setText(tr("OK"));
    cancel_item->setText(tr("Cancel"));
}

void consoleSetup::postInitialize(TMemAPIBasic& api)
{
    if (m_api)
        return;
    m_api = &api;
    TLoaded& loaded = m_loaded;
    loaded.surroundMode = api.getValue(kSceneSurroundMode, 0, 0);
    // An exclusive group refuses to uncheck its checked button. With 2 stored, the first pass
    // leaves Stereo checked and checking 5.1 then clears it; a value outside 0 to 3 leaves Stereo
    // on show. The shown id is therefore read back from the group.
    for (int mode = 0; mode < kSurroundModes; ++mode)
        cs_radio[std::size_t(mode)]->setChecked(mode == loaded.surroundMode);
    loaded.surroundShown = cs_surround_item->checkedId();

    loaded.pairMode = api.getValue(kScenePairMode, 0, 0);
    (loaded.pairMode == kPairVertical ? cs_pair_Ver : cs_pair_Hor)->setChecked(true);
    loaded.pairShown = cs_pair_item->checkedId();

    // Deleting the box deletes its child buttons too, so their pointers are cleared with it. The
    // null box pointer is what languageChange tests.
    delete cs_pair_kr9620;
    cs_pair_kr9620 = nullptr;
    cs_pair_Hor_2 = nullptr;
    cs_pair_Ver_2 = nullptr;
    cs_pair_box->setTitle(tr("Pair Mode (1-32)"));

    for (int i = 0; i < kCopyFlagCount; ++i)
        loaded.flags[std::size_t(i)] = api.getValue(kSetupPreference, kPreference, kFirstCopyFlag + i);
    // ALL carries everything: the others are shown cleared whatever they hold.
    const bool all = loaded.flags[kAllFlag] == 1;
    // Only an exact 1 counts as set. With ALL and PAN both stored as 1, PAN shows cleared, and the
    // record holds 1 beside false for it.
    for (int i = 0; i < kCopyFlagCount; ++i) {
        const bool on = i == kAllFlag ? all : !all && loaded.flags[std::size_t(i)] == 1;
        cs_ch_copy_flags[std::size_t(i)]->setChecked(on);
        loaded.flagsShown[std::size_t(i)] = on;
    }
}

void consoleSetup::handle_cancel() {}

// Uses m_api without a test; handle_ok has already returned if there is none.
void consoleSetup::write(int element, int param, int channel, int value)
{
    m_api->setValue(element, param, channel, value, m_api->allCellFlags(), kSendToConsole);
}

void consoleSetup::handle_ok()
{
    if (!m_api)
        return;
    const TLoaded& loaded = m_loaded;
    // A control the user left as it was loaded is written only when it could not show the stored
    // value as it is: the console may have changed the cell since, and its change stands.
    const int surround = cs_surround_item->checkedId();
    if (surround >= 0 && surround != loaded.surroundShown)
        write(kSceneSurroundMode, 0, 0, surround);
    const int pair = cs_pair_item->checkedId();
    // A stored 2 was shown as horizontal, id 0. Left alone, 0 equals pairShown, but 2 differs from
    // it, so 0 is written.
    if (pair >= 0 && (pair != loaded.pairShown || loaded.pairMode != loaded.pairShown))
        write(kScenePairMode, 0, 0, pair);
    // The second half of the test catches values other than the shown 0 or 1: a stored 5 appears
    // cleared and goes back as 0 even when untouched.
    for (int i = 0; i < kCopyFlagCount; ++i) {
        const bool on = cs_ch_copy_flags[std::size_t(i)]->isChecked();
        const bool shown = loaded.flagsShown[std::size_t(i)];
        if (on != shown || loaded.flags[std::size_t(i)] != (shown ? 1 : 0))
            write(kSetupPreference, kPreference, kFirstCopyFlag + i, on ? 1 : 0);
    }
}

void consoleSetup::cs_ch_copy_all_clicked()
{
    if (!m_api)
        return;
    // The click has already toggled the box when this runs, so clicking a checked ALL would clear
    // it. Setting it again means ALL gives way only when another flag is chosen.
    cs_ch_copy_flags[kAllFlag]->setChecked(true);
    for (int i = 1; i < kCopyFlagCount; ++i)
        cs_ch_copy_flags[std::size_t(i)]->setChecked(false);
}

void consoleSetup::cs_ch_copy_else_clicked()
{
    if (!m_api)
        return;
    bool any = false;
    for (int i = 1; i < kCopyFlagCount; ++i)
        any = any || cs_ch_copy_flags[std::size_t(i)]->isChecked();
    // Keeps at least one box checked. With Fader and EQ on, clearing Fader leaves ALL off;
    // clearing EQ as well brings ALL back.
    cs_ch_copy_flags[kAllFlag]->setChecked(!any);
}
