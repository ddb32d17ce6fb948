/*
 * Edits the session's MIDI ports, console device number, yes/no options and level meter switch in
 * one dialog. postInitialize() has to supply the memory API first; execute() then loads the
 * controls from the options, lists the ports for both directions and runs the dialog. Only an
 * accepted run reaches apply(), which writes the options and hands the chosen ports to the MIDI
 * link. The two TPortChoice objects made in execute() tie the combo box rows to port ids from
 * loading through to chosenPort().
 */
#include "windows/console/SystemSetup.h"

#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/link/IMIDIPortAccessor.h"
#include "memory/api/link/TMIDIProxyInOut.h"
#include "windows/console/ConsoleWindowSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int kDeviceCount = 8;
constexpr QSize kSystemSetupMinimumSize{501, 410};
// Between a port's display name and its id while the names are sorted.
constexpr const char* kIdSeparator = "<;>";
// The markers sit inside port names; loadPortList() strips the one for its direction before a name
// is shown.
constexpr const char* kInputMarker = "<[Inp]>";
constexpr const char* kOutputMarker = "<[Out]>";
// Item data of a port's item: its place in the port list.
constexpr int kEntryRole = Qt::UserRole;

// The yes/no options and their check boxes, in the order they are loaded and stored.
struct TOptionBox
{
    // A pointer to member, so the constant table can serve whichever dialog applies it through
    // this->*box.
    int key;
    QCheckBox* SystemSetup::*box;
};
// execute() and apply() both walk this table, so a new row is loaded and stored without further
// code there. The level meter is absent because its state goes through the memory API's own calls,
// not through an option key.
constexpr TOptionBox kOptionBoxes[] = {
    {kSessionChSelectToConsole, &SystemSetup::cs_pc2console},
    {kSessionChSelectFromConsole, &SystemSetup::cs_console2pc},
    {kSessionLayerSelectToConsole, &SystemSetup::ls_pc2console},
    {kSessionLayerSelectFromConsole, &SystemSetup::ls_console2pc},
    {kSessionPatchConfirmation, &SystemSetup::confirmation_patch},
    {kSessionStoreConfirmation, &SystemSetup::confirmation_store},
    {kSessionRecallConfirmation, &SystemSetup::confirmation_recall},
    {kSessionWindowControl, &SystemSetup::window_control_from_console},
};

QCheckBox* optionBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QGroupBox* optionGroup(QWidget* parent, const char* name)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* dialogButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);
    return button;
}

} // namespace

// Turns the accessor's id-to-text map into a list sorted by text. Each value is joined with its id
// into one string, the strings are sorted, and each is then split again, so the id travels with
// its name and settles the order of equal names. A list that already has entries is left alone,
// and a null accessor leaves it empty.
void buildPortList(const IMIDIPortAccessor* accessor, bool output, TPortList& list)
{
    if (!list.empty() || !accessor)
        return;
    const MIDIPortMap& map = accessor->portMap(output);
    QStringList texts;
    texts.reserve(map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        texts.append(it.value() + QLatin1String(kIdSeparator) + it.key().toString());
    // As text, character by character: the host's index is not compared as a number.
    std::sort(texts.begin(), texts.end());
    list.reserve(std::size_t(texts.size()));
    for (const QString& text : std::as_const(texts)) {
        // The id's text never holds the separator; a name may.
        const qsizetype cut = text.lastIndexOf(QLatin1String(kIdSeparator));
        // With "2;Port A<;>{id}" the cut is at 8: the display part is "2;Port A" and the id starts
        // at 11, after the three separator characters. The display part then gives order 2 and
        // name "Port A". Without a semicolon the name comes out empty, and loadPortList() passes
        // over such an entry.
        const QString display = text.left(cut);
        TPortEntry entry;
        entry.id = QUuid::fromString(QStringView(text).mid(cut + qsizetype(qstrlen(kIdSeparator))));
        entry.order = display.section(QLatin1Char(';'), 0, 0).toLongLong();
        entry.name = display.section(QLatin1Char(';'), 1, 1);
        list.push_back(std::move(entry));
    }
}

SystemSetup::SystemSetup(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "SystemSetup"));
    setModal(modal);
    setSizeGripEnabled(true);
    setMinimumSize(kSystemSetupMinimumSize);

    QGridLayout* layout = ConsoleWindows::formGrid(this, "SystemSetupLayout");

    textLabel2 = new QLabel(this);
    textLabel2->setObjectName(QStringLiteral("textLabel2"));
    combobox_inp_item = new QComboBox(this);
    combobox_inp_item->setObjectName(QStringLiteral("combobox_inp_item"));
    textLabel2_2 = new QLabel(this);
    textLabel2_2->setObjectName(QStringLiteral("textLabel2_2"));
    combobox_iout_tem = new QComboBox(this);
    combobox_iout_tem->setObjectName(QStringLiteral("combobox_iout_tem"));
    layout->addWidget(textLabel2, 0, 0);
    layout->addWidget(combobox_inp_item, 0, 1);
    layout->addWidget(textLabel2_2, 1, 0);
    layout->addWidget(combobox_iout_tem, 1, 1);

    m_deviceBox = optionGroup(this, "console_device_id_box");
    console_device_id = new QButtonGroup(this);
    console_device_id->setObjectName(QStringLiteral("console_device_id"));
    auto* devices = new QHBoxLayout(m_deviceBox);
    // Button ids run from 0 to 7 while object names and labels run from 1 to 8. The id is what the
    // session option holds, so the radio labelled 4 stands for a stored 3.
    for (int id = 0; id < kDeviceCount; ++id) {
        auto* radio = new QRadioButton(m_deviceBox);
        radio->setObjectName(QStringLiteral("radio_%1").arg(id + 1));
        console_device_id->addButton(radio, id);
        devices->addWidget(radio);
        m_deviceRadios.push_back(radio);
    }
    layout->addWidget(m_deviceBox, 2, 0, 1, 2);

    ChannelSelect = optionGroup(this, "ChannelSelect");
    cs_pc2console = optionBox(ChannelSelect, "cs_pc2console");
    cs_console2pc = optionBox(ChannelSelect, "cs_console2pc");
    auto* channels = new QVBoxLayout(ChannelSelect);
    channels->addWidget(cs_pc2console);
    channels->addWidget(cs_console2pc);
    LayerSelect = optionGroup(this, "LayerSelect");
    ls_pc2console = optionBox(LayerSelect, "ls_pc2console");
    ls_console2pc = optionBox(LayerSelect, "ls_console2pc");
    auto* layers = new QVBoxLayout(LayerSelect);
    layers->addWidget(ls_pc2console);
    layers->addWidget(ls_console2pc);
    auto* selections = new QVBoxLayout;
    selections->addWidget(ChannelSelect);
    selections->addWidget(LayerSelect);
    // Spans rows 3 to 6, so the two selection groups share the height of the three groups in the
    // right-hand column.
    layout->addLayout(selections, 3, 0, 4, 1);

    Confirmation = optionGroup(this, "Confirmation");
    confirmation_store = optionBox(Confirmation, "confirmation_store");
    confirmation_recall = optionBox(Confirmation, "confirmation_recall");
    confirmation_patch = optionBox(Confirmation, "confirmation_patch");
    auto* confirmations = new QVBoxLayout(Confirmation);
    confirmations->addWidget(confirmation_store);
    confirmations->addWidget(confirmation_recall);
    confirmations->addWidget(confirmation_patch);
    layout->addWidget(Confirmation, 3, 1);
    ss_wc_group = optionGroup(this, "ss_wc_group");
    window_control_from_console = optionBox(ss_wc_group, "window_control_from_console");
    (new QVBoxLayout(ss_wc_group))->addWidget(window_control_from_console);
    layout->addWidget(ss_wc_group, 5, 1);
    ss_lm_group = optionGroup(this, "ss_lm_group");
    level_meter = optionBox(ss_lm_group, "level_meter");
    (new QVBoxLayout(ss_lm_group))->addWidget(level_meter);
    layout->addWidget(ss_lm_group, 6, 1);

    // Its click is connected in postInitialize(), since help is reached through the memory API's
    // shell.
    buttonHelp = dialogButton(this, "buttonHelp");
    buttonOk = dialogButton(this, "buttonOk");
    buttonOk->setDefault(true);
    buttonCancel = dialogButton(this, "buttonCancel");
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("Layout1"));
    buttons->addWidget(buttonHelp);
    buttons->addStretch();
    buttons->addWidget(buttonOk);
    buttons->addWidget(buttonCancel);
    layout->addLayout(buttons, 7, 0, 1, 2);

    languageChange();
    // Follows languageChange() because the minimum size hint depends on the texts.
    resize(minimumSizeHint().expandedTo(kSystemSetupMinimumSize));
    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

SystemSetup::~SystemSetup() = default;

void SystemSetup::postInitialize(TMemAPIBasic& api)
{
    // A repeated call would connect the help button a second time and open help twice per click,
    // so only the first API is kept.
    if (m_api)
        return;
    m_api = &api;
    connect(buttonHelp, &QPushButton::clicked, this, [this] {
        // The shell is looked up at each click, and without one the click does nothing.
        if (IEditorShell* shell = m_api->editorShell())
            shell->doHelp();
    });
}

void SystemSetup::languageChange()
{
    setWindowTitle(tr("System Setup"));
    textLabel2->setText(tr("Input port"));
    textLabel2_2->setText(tr("Output port"));
    m_deviceBox->setTitle(tr("Console Device ID"));
    for (std::size_t i = 0; i < m_deviceRadios.size(); ++i)
        m_deviceRadios[i]->setText(QString::number(i + 1));
    ChannelSelect->setTitle(tr("Channel Select"));
    LayerSelect->setTitle(tr("Layer Select"));
    for (QCheckBox* box : {cs_pc2console, ls_pc2console})
        box->setText(tr("PC -> Console"));
    for (QCheckBox* box : {cs_console2pc, ls_console2pc})
        box->setText(tr("Console -> PC"));
    Confirmation->setTitle(tr("Confirmation"));
    confirmation_store->setText(tr("Store Confirmation"));
    confirmation_recall->setText(tr("Recall Confirmation"));
    confirmation_patch->setText(tr("Patch Confirmation"));
    ss_wc_group->setTitle(tr("Window Control From Console"));
    window_control_from_console->setText(tr("Enable"));
    ss_lm_group->setTitle(tr("Level Meter"));
    level_meter->setText(tr("Enable"));
    buttonHelp->setText(tr("&Help"));
    // Has to follow setText(), which resets the shortcut to the one given by the text's mnemonic.
    buttonHelp->setShortcut(QKeySequence(tr("F1")));
    buttonOk->setText(tr("&OK"));
    buttonCancel->setText(tr("&Cancel"));
}

// Fills one combo box and selects the port in use. The current id comes from the MIDI link, or
// from the session options when there is no link or it reports a null id. Row 0 means no port; the
// named ports follow, and a current id that matches none of them gets an extra row at the end.
void SystemSetup::loadPortList(QComboBox* box, TPortChoice& choice, bool output)
{
    TMIDIProxyInOut* port = m_api->midiPort();
    const TSessionOptions& options = m_api->sessionOptions();
    choice.current = port ? port->selectedPort(output) : QUuid();
    if (choice.current.isNull())
        choice.current = options.uuidValue(output);
    choice.storedName = options.value(output ? kSessionMidiOutputName : kSessionMidiInputName).toString();

    box->clear();
    box->addItem(QString::fromLatin1(kNotAssigned));
    box->setCurrentIndex(0);
    const QLatin1String marker(output ? kOutputMarker : kInputMarker);
    bool matched = false;
    for (std::size_t i = 0; i < choice.ports.size(); ++i) {
        const QString name = QString(choice.ports[i].name).remove(marker);
        // A port with nothing but the marker has no name to offer; the ports after it still
        // have theirs.
        if (name.isEmpty())
            continue;
        // The row carries the port's index because skipped ports make the two differ: with ports
        // "A", unnamed and "B", A is row 1 with index 0 and B is row 2 with index 2.
        box->addItem(name, int(i));
        if (!matched && choice.ports[i].id == choice.current) {
            matched = true;
            box->setCurrentIndex(box->count() - 1);
        }
    }
    // Keeps a port that is not listed now selectable, so pressing OK without touching the box does
    // not lose the assignment. The row shows the stored name, or the id when no name was stored.
    if (!matched && !choice.current.isNull()) {
        const QString shown = choice.storedName.isEmpty() ? choice.current.toString() : choice.storedName;
        box->addItem(QString::fromLatin1(kUnavailablePrefix) + shown);
        choice.unavailableItem = box->count() - 1;
        box->setCurrentIndex(choice.unavailableItem);
    }
}

std::pair<QUuid, QString> SystemSetup::chosenPort(const QComboBox* box, const TPortChoice& choice)
{
    const int item = box->currentIndex();
    // Tested before the item data, since the unavailable row has none and would otherwise read as
    // no port. Requiring a row above 0 rules out the unassigned row and the -1 of an empty box.
    if (item > 0 && item == choice.unavailableItem)
        return {choice.current, choice.storedName};
    const QVariant entry = box->itemData(item, kEntryRole);
    if (item <= 0 || !entry.isValid())
        return {QUuid(), QString()};
    // The index holds only while choice.ports is unchanged since loadPortList() filled the box.
    const TPortEntry& port = choice.ports[std::size_t(entry.toInt())];
    return {port.id, port.name};
}

// Reloads every control on each run, so edits cancelled earlier do not linger in the port boxes or
// check boxes. A null portMapper is accepted: the boxes then offer no port beyond the current one.
void SystemSetup::execute(IMIDIPortAccessor* portMapper)
{
    if (!m_api) {
        reject();
        return;
    }
    TSessionOptions& options = m_api->sessionOptions();
    // button() returns null for a number that is not one of the ids 0 to 7, and no radio is set
    // then.
    if (QAbstractButton* radio = console_device_id->button(options.value(kSessionDeviceNumber).toInt()))
        radio->setChecked(true);
    for (const TOptionBox& option : kOptionBoxes)
        (this->*option.box)->setChecked(options.value(option.key).toInt() != 0);
    level_meter->setChecked(m_api->metersEnabled());

    // Fresh for each run, so buildPortList() finds them empty and reads the ports anew; apply()
    // needs the same objects to interpret the rows.
    TPortChoice input;
    TPortChoice output;
    buildPortList(portMapper, false, input.ports);
    buildPortList(portMapper, true, output.ports);
    loadPortList(combobox_inp_item, input, false);
    loadPortList(combobox_iout_tem, output, true);

    if (m_api->dialogRunner().exec(*this) == QDialog::Accepted)
        apply(input, output);
}

void SystemSetup::apply(const TPortChoice& input, const TPortChoice& output)
{
    TSessionOptions& options = m_api->sessionOptions();
    // No radio is checked when the stored number lies outside 1-8: it stays as it is.
    if (const int device = console_device_id->checkedId(); device >= 0)
        options.setValue(kSessionDeviceNumber, device);
    // Stores plain 1 or 0: an option loaded as 5 shows as checked and is written back as 1.
    for (const TOptionBox& option : kOptionBoxes)
        options.setValue(option.key, (this->*option.box)->isChecked() ? 1 : 0);
    m_api->setMetersEnabled(level_meter->isChecked());

    const auto [inputId, inputName] = chosenPort(combobox_inp_item, input);
    const auto [outputId, outputName] = chosenPort(combobox_iout_tem, output);
    // Id and name are stored together: the id finds the port again, and the name labels its row if
    // it is missing at the next run.
    options.setValue(kSessionMidiInputPort, inputId.toString());
    options.setValue(kSessionMidiInputName, inputName);
    options.setValue(kSessionMidiOutputPort, outputId.toString());
    options.setValue(kSessionMidiOutputName, outputName);
    // The options are written even without a MIDI link; with one, both directions are passed in a
    // single call, whether or not they changed.
    if (TMIDIProxyInOut* port = m_api->midiPort())
        port->setPorts(inputId, outputId);
}
