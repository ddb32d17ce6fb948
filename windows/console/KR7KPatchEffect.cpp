/*
 * Patches the outputs and inputs of the effect units through popup selectors laid over a picture.
 * The constructor builds and names the widgets; postInitialize must then fill the port maps,
 * attach the notifiers and load the menus. An output selector is given no cell address: its value
 * is found by searching the destination cells for the output's code, and selectEffOut writes a
 * choice back into those cells. Cell changes return through the notifiers and refresh all output
 * selectors, while a pair mode change first reloads and trims each menu.
 */
#include "windows/console/KR7KPatchEffect.h"

#include "effects/EffectStatus.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/console/ConsoleWindowSupport.h"
#include "windows/console/EffectPatchTable.h"

#include <QFrame>
#include <QLabel>

#include <memory>

using namespace EffectPatchData;
using namespace ConsoleWindows;

namespace {

const QColor kSelectorText(255, 170, 0);
const QColor kSelectorGround(31, 31, 34);
const QColor kNameText(200, 200, 200);
const QColor kNameGround(49, 50, 119);
constexpr QSize kSelectorSize{62, 13};
constexpr QSize kCellSize{60, 20};
constexpr int kSelectorColumns = 8;
constexpr int kRowStep = 20;
constexpr const char* kBackgroundPicture = "EffectPatch96.png";
constexpr QSize kPageSize{675, 510};

// The destination notifiers: every cell an effect output can be patched into.
constexpr const char* kDestinationAddresses[] = {
    "FEkChannelInput/kChannelIn",
    "FEkChannelInsertInput/kChannelInsert",
    "FEkBusInsertInput/kBusInsertIn",
    "FEkAUXInsertInput/kAUXInsertIn",
    "FEkMatrixInsertInput/kMatrixInsertIn",
    "FEkStereoInsertInput/kStereoInsertIn",
    "FEkEffectInput/kEffectIn1",
    "FEkEffectInput/kEffectIn2",
    "FEkEffectInput/kEffectIn3",
    "FEkEffectInput/kEffectIn4",
    "FEkEffectInput/kEffectIn5",
    "FEkEffectInput/kEffectIn6",
    "FEkEffectInput/kEffectIn7",
    "FEkEffectInput/kEffectIn8",
};

// The selectors of the form by port index; null where the port has none.
struct TPortSelector
{
    // Shared by both selectors of the row: it indexes kPortKind, is the key in m_inputs and, added
    // to kOutputCodeBase, the key in m_outputs.
    int port;
    // Object names that have to match those buildForm composes; a name findChild does not find
    // leaves the selector out of its map without any message.
    const char* output;
    const char* input;
    const char* inputAddress;
};
// Ports jump from 9 to 16, so a row's place in this table is not its port. The output names have
// gaps too: ep_ef2_out4 is port 16, because ep_ef2_out3 stands for no port.
constexpr TPortSelector kPortSelectors[] = {
    {0, "ep_ef1_out1", "ep_ef1_insert", "00kEffectInput/kEffectIn1"},
    {1, "ep_ef1_out2", "ep_ef2_insert", "00kEffectInput/kEffectIn2"},
    {2, "ep_ef1_out3", "ep_ef3_insert", "00kEffectInput/kEffectIn3"},
    {3, "ep_ef1_out4", "ep_ef4_insert", "00kEffectInput/kEffectIn4"},
    {4, "ep_ef1_out5", "ep_ef5_insert", "00kEffectInput/kEffectIn5"},
    {5, "ep_ef1_out6", "ep_ef6_insert", "00kEffectInput/kEffectIn6"},
    {6, "ep_ef1_out7", "ep_ef7_insert", "00kEffectInput/kEffectIn7"},
    {7, "ep_ef1_out8", "ep_ef8_insert", "00kEffectInput/kEffectIn8"},
    {8, "ep_ef2_out1", "ep_ef1_insert_2_2", "01kEffectInput/kEffectIn1"},
    {9, "ep_ef2_out2", "ep_ef1_insert_3_2", "01kEffectInput/kEffectIn2"},
    {16, "ep_ef2_out4", "ep_ef1_insert_4_2", "02kEffectInput/kEffectIn1"},
    {17, "ep_ef2_out5", "ep_ef1_insert_5_2", "02kEffectInput/kEffectIn2"},
    {18, "ep_ef2_out7", "ep_ef1_insert_6_2", "03kEffectInput/kEffectIn1"},
    {19, "ep_ef2_out8", "ep_ef1_insert_7_2", "03kEffectInput/kEffectIn2"},
};
// The two output selectors of the form that stand for no port of this console.
constexpr const char* kUnusedOutputSelectors[] = {"ep_ef2_out3", "ep_ef2_out6"};
constexpr const char* kNameLabels[kUnitCount] = {"effect1_name", "sorrel_effect2_name", "sorrel_effect3_name",
                                                 "sorrel_effect4_name"};

// The cell of entry k of a destination group.
struct TCell
{
    int element;
    int param;
    int channel;
};
// Parameters run fastest, then channels: in a group with 8 params, entry 10 is firstParam + 2 on
// firstChannel + 1. A group's params must not be 0.
TCell cellOf(const TDestinationGroup& group, int k)
{
    return {group.element, group.firstParam + k % group.params, group.firstChannel + k / group.params};
}

// Calls visit(cell, position) for every cell of the groups in list order, positions counted
// from first.
template <size_t N, class Visit>
void walkGroups(const std::array<TDestinationGroup, N>& groups, int first, Visit visit)
{
    // The count runs on across group borders, so each destination has one number, the same that
    // cellAt resolves.
    int position = first;
    for (const TDestinationGroup& group : groups)
        for (int k = 0; k < group.entries; ++k)
            visit(cellOf(group, k), position++);
}

// The cell at a position counted from the first group's first entry; false beyond the groups.
template <size_t N>
bool cellAt(const std::array<TDestinationGroup, N>& groups, int position, TCell& out)
{
    // Each group passed takes its entries off the position: with groups of 48 and 8 entries,
    // position 50 becomes entry 2 of the second. Callers have to rule out negative positions,
    // which would pass the test below.
    for (const TDestinationGroup& group : groups) {
        if (position < group.entries) {
            out = cellOf(group, position);
            return true;
        }
        position -= group.entries;
    }
    return false;
}

// A cell the console does not have holds no patch: reading it would give the parameter's
// default, which names no source.
int destinationValue(TMemAPIBasic& api, const TCell& cell)
{
    if (cell.channel >= api.channelCount(cell.element))
        return 0;
    return api.getValue(cell.element, cell.param, cell.channel);
}

// Offset added to the base menu table: mode a alone gives 1, mode b alone 2, both 3, when each
// mode is 0 or 1.
int pairModeTable(TMemAPIBasic& api)
{
    const TPairModes modes = readPairModes(api);
    return modes.a + 2 * modes.b;
}

// Runs include both ends and count downwards, so a removal does not shift the positions still to
// come: a run from 12 to 10 takes out 12, 11 and 10. A run whose from is below its to removes
// nothing.
void removeRuns(CPopup* selector, std::span<const TTrimRun> runs)
{
    for (const TTrimRun& run : runs)
        for (int position = run.from; position >= run.to; --position)
            selector->removeMenuEntry(position);
}

} // namespace

KR7KPatchEffect::KR7KPatchEffect(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "KR7KPatchEffect"));
    buildForm();
    // Looks the widgets up by name, so it has to follow buildForm.
    languageChange();
    resize(minimumSizeHint().expandedTo(kPageSize));
}

CPopup* KR7KPatchEffect::selector(QWidget* parent, const char* name, int x, int y)
{
    auto* popup = new CPopup(parent, name);
    popup->setGeometry(QRect(QPoint(x, y), kSelectorSize));
    setForeground(popup, kSelectorText);
    setPaletteBackgroundColor(popup, kSelectorGround);
    popup->setButtonTextColor(kSelectorText);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->setFlat(true);
    popup->setColumnsCount(kSelectorColumns);
    popup->setLabelSize(kCellSize);
    return popup;
}

void KR7KPatchEffect::buildForm()
{
    ep_effectPatch_background = new QFrame(this);
    ep_effectPatch_background->setObjectName(QStringLiteral("ep_effectPatch_background"));
    ep_effectPatch_background->setGeometry(0, 0, 675, 422);
    ep_effectPatch_background->setFrameShape(QFrame::NoFrame);
    setForeground(ep_effectPatch_background, Qt::black);

    open_effect_library_button = libraryButton(ep_effectPatch_background, "open_effect_library_button", {622, 17});

    for (int row = 0; row < 8; ++row) {
        const int y = 49 + kRowStep * row;
        const QByteArray out = "ep_ef1_out" + QByteArray::number(row + 1);
        selector(ep_effectPatch_background, out.constData(), 271, y)->setTableId(kOutputListTable);
        // Eight are made although the lower units use six; postInitialize deletes the third and
        // sixth, which lie in the gaps between the units.
        const QByteArray second = "ep_ef2_out" + QByteArray::number(row + 1);
        selector(ep_effectPatch_background, second.constData(), 271, 229 + kRowStep * row)
            ->setTableId(kOutputListTable);
        // The number in these names counts the inputs of the first unit, not units: ep_ef3_insert
        // is port 2, its third input.
        const QByteArray in = "ep_ef" + QByteArray::number(row + 1) + "_insert";
        selector(ep_effectPatch_background, in.constData(), 7, y)->setTableId(kInputListTable);
    }

    sorrel_unit2_4 = new QFrame(ep_effectPatch_background);
    sorrel_unit2_4->setObjectName(QStringLiteral("sorrel_unit2_4"));
    sorrel_unit2_4->setGeometry(1, 216, 261, 189);
    sorrel_unit2_4->setFrameShape(QFrame::NoFrame);
    sorrel_unit2_4->setLineWidth(0);
    // Pairs 60 apart, one per unit. With the frame's top at 216 they line up with the outputs
    // outside it: 216 + 73 is 289, the row of ep_ef2_out4.
    constexpr int kSorrelRows[] = {13, 33, 73, 93, 133, 153};
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "ep_ef1_insert_" + QByteArray::number(i + 2) + "_2";
        selector(sorrel_unit2_4, name.constData(), 6, kSorrelRows[i])->setTableId(kInputListTable);
    }

    const auto nameLabel = [](QWidget* parent, const char* name, QRect geometry) {
        auto* label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(geometry);
        setForeground(label, kNameText);
        setPaletteBackgroundColor(label, kNameGround);
        label->setAlignment(Qt::AlignCenter);
    };
    nameLabel(ep_effectPatch_background, kNameLabels[0], {125, 128, 90, 15});
    for (int unit = 1; unit < kUnitCount; ++unit)
        nameLabel(sorrel_unit2_4, kNameLabels[unit], {125, 30 + 60 * (unit - 1), 90, 15});
}

void KR7KPatchEffect::languageChange()
{
    setWindowTitle(tr("Form1"));
    open_effect_library_button->setText(QString());
    for (CPopup* popup : findChildren<CPopup*>())
        popup->setText(QString());
    if (auto* first = findChild<CPopup*>(QStringLiteral("ep_ef1_insert")))
        first->setText(tr("NONE"));
    // Placeholders that stay until effectTypeChange puts in the titles of the loaded effects.
    const char* const kNames[kUnitCount] = {"EFFECT 1 NAME", "EFFECT 2 NAME", "EFFECT3 NAME", "EFFECT 4 NAME"};
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (auto* label = findChild<QLabel*>(QLatin1String(kNameLabels[unit])))
            label->setText(tr(kNames[unit]));
    for (const TPortSelector& row : kPortSelectors)
        if (auto* input = findChild<CPopup*>(QLatin1String(row.input)))
            input->setNamedAddress(QLatin1String(row.inputAddress));
}

void KR7KPatchEffect::postInitialize(TMemAPIBasic& api, PatchMatrix* window)
{
    m_api = &api;
    m_window = window;

    // If the picture cannot be loaded the pixmap is null, and the frame keeps its size from
    // buildForm instead of shrinking to nothing.
    const QPixmap background = loadPixmap(QLatin1String(kBackgroundPicture));
    setPaletteBackgroundPixmap(ep_effectPatch_background, background);
    // The frame of units 2-4 shows its part of the same picture.
    setPaletteBackgroundPixmap(sorrel_unit2_4, background.copy(sorrel_unit2_4->geometry()));
    if (!background.isNull())
        ep_effectPatch_background->resize(background.size());
    // The library button keeps its place on the page.

    for (const char* name : kUnusedOutputSelectors)
        delete findChild<CPopup*>(QLatin1String(name));
    // Has to come before the connections and first refreshes below, which go through the maps it
    // fills and would do nothing on empty ones.
    setupEffectWidgetMap();
    for (CPopup* output : std::as_const(m_outputs))
        connect(output, qOverload<int, CPopup*>(&CPopup::selectionChanged), this, &KR7KPatchEffect::selectEffOut);

    helpAssign(nullptr, "FEkEffect/kEffectType", &KR7KPatchEffect::effectTypeChange);
    // helpAssign connects the slot after attaching, so the first fill of the names is made by
    // hand.
    effectTypeChange(0, nullptr);
    for (const char* address : kDestinationAddresses)
        helpAssign(nullptr, address, &KR7KPatchEffect::setEffectOutLabel);

    for (int channel : {0, 1}) {
        CSimpleNotifier* notifier = createNotifier(m_api, this, pairModeAddress(channel), -1, nullptr);
        connect(notifier, &CSimpleNotifier::valueChanged, this, &KR7KPatchEffect::handle_pairModeChange);
        api.attach(notifier, channel);
    }
    // Loads the menus for the first time and shows the current patches; until then the selectors
    // have only their untrimmed tables.
    handle_pairModeChange(0);
}

void KR7KPatchEffect::setupEffectWidgetMap()
{
    m_outputs.clear();
    m_inputs.clear();
    m_names.clear();
    for (const TPortSelector& row : kPortSelectors) {
        // Packs unit and port as unit * 10 + port, which handle_pairModeChange takes apart again.
        const int kind = kPortKind[size_t(row.port)];
        if (auto* output = findChild<CPopup*>(QLatin1String(row.output))) {
            output->popupIndex = row.port;
            output->setButtonTextColor(kSelectorText);
            if (kind != kNoPort)
                output->popupKind = kOutputSelectorKind + kind;
            // Keyed by output code while the inputs are keyed by port; setEffectOutLabel subtracts
            // the base to get back to the port.
            m_outputs.insert(kOutputCodeBase + row.port, output);
        }
        if (auto* input = findChild<CPopup*>(QLatin1String(row.input))) {
            input->popupIndex = row.port;
            input->setButtonTextColor(kSelectorText);
            if (kind != kNoPort)
                input->popupKind = kInputSelectorKind + kind;
            m_inputs.insert(row.port, input);
        }
    }
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (auto* label = findChild<QLabel*>(QLatin1String(kNameLabels[unit])))
            m_names.insert(unit, label);
}

// Attaches one notifier per channel of the address's element and connects them all to the same
// slot. Without an API it does nothing, so m_api has to be set first.
void KR7KPatchEffect::helpAssign(QObject* owner, const char* namedAddress, TNotifierSlot slot)
{
    if (!namedAddress || !m_api)
        return;
    int channels = 0;
    {
        // The element of the address's first segment, read off a notifier that binds nothing.
        CSimpleNotifier probe;
        // An address that does not resolve leaves the channel count at 0, and no notifier is made.
        probe.setNamedAddress(QLatin1String(namedAddress));
        if (probe.group() != 0 && probe.elementInGroup() >= 0)
            channels = m_api->channelCount(TMemAPIBasic::elementIndex(probe.group(), probe.elementInGroup()));
    }
    for (int channel = 0; channel < channels; ++channel) {
        auto* notifier = new CProxyNotifier(this, nullptr, 1);
        notifier->userData = owner;
        notifier->setNamedAddress(QLatin1String(namedAddress));
        m_api->attach(notifier, channel);
        connect(notifier, &CSimpleNotifier::valueChangedObj, this, slot);
    }
}

// Each stage works on the menu as the one before left it, so the order of the three belongs to the
// meaning of their positions.
void KR7KPatchEffect::removeEffOutEntries(int unit, int port, CPopup* selector)
{
    removeRuns(selector, outputTrimFirst());
    removeRuns(selector, outputTrim(unit, port));
    removeRuns(selector, outputTrimAfter());
}

// The value passed is ignored: both modes are read again, so either notifier, or a direct call,
// gives the same result.
void KR7KPatchEffect::handle_pairModeChange(int)
{
    if (!m_api)
        return;
    const int table = pairModeTable(*m_api);
    for (CPopup* output : std::as_const(m_outputs)) {
        // Trimming removes entries for good, so each change starts again from a full table;
        // trimming a trimmed menu would hit the wrong entries.
        output->clearValueCodes();
        output->setTableId(kOutputListTable + table);
        // A kind of 13, for example, is unit 1 and port 3.
        const int kind = output->popupKind - kOutputSelectorKind;
        removeEffOutEntries(kind / 10, kind % 10, output);
    }
    // Comes after the menus are rebuilt, because showCode checks the code against the entries that
    // are left.
    setEffectOutLabel(0, nullptr);
    for (CPopup* input : std::as_const(m_inputs)) {
        input->clearValueCodes();
        input->setTableId(kInputListTable + table);
        const int unit = (input->popupKind - kInputSelectorKind) / 10;
        removeRuns(input, inputTrimFirst());
        // The higher entry goes first so that the lower keeps its position: unit 1 removes 142,
        // then 141.
        input->removeMenuEntry(2 * unit + 140);
        input->removeMenuEntry(2 * unit + 139);
        removeRuns(input, inputTrimAfter());
    }
    setEffectInLabel(0, nullptr);
}

// A code whose entry was trimmed from this menu shows as entry 0 instead.
void KR7KPatchEffect::showCode(CPopup* selector, int code)
{
    selector->setSelectText(selector->indexOfValue(code) >= 0 ? code : 0);
}

void KR7KPatchEffect::setEffectInLabel(int, CSimpleNotifier*)
{
    if (!m_api)
        return;
    // The running position serves as the port, so the groups have to list the inputs in port
    // order. Ports without a selector, such as 10 to 15, are skipped.
    walkGroups(kEffectInputGroups, 0, [&](const TCell& cell, int port) {
        if (CPopup* input = m_inputs.value(port))
            showCode(input, destinationValue(*m_api, cell));
    });
}

// Works backwards from destinations to outputs. An output can feed several cells, but its selector
// shows one: the first in list order, with effect inputs coming after all other destinations.
void KR7KPatchEffect::setEffectOutLabel(int, CSimpleNotifier*)
{
    if (!m_api)
        return;
    // The first destination in list order of each output code.
    std::array<int, kPortCount> first;
    // -1 marks an output not found yet, since 0 is a valid position.
    first.fill(-1);
    walkGroups(kPatchGroups, 0, [&](const TCell& cell, int position) {
        const int value = destinationValue(*m_api, cell);
        if (value >= kOutputCodeBase && value <= kLastOutputCode && first[size_t(value - kOutputCodeBase)] < 0)
            first[size_t(value - kOutputCodeBase)] = position;
    });
    walkGroups(kEffectInputGroups, kPatchDestinations, [&](const TCell& cell, int position) {
        // Effect inputs hold codes from a range of their own, so the port comes from a table and
        // not from a subtraction.
        const int m = destinationValue(*m_api, cell) - kEffectInputCodeBase;
        if (m < 0 || m >= kEffectInputCodes)
            return;
        const int port = kPortOfEffectInput[size_t(m)];
        if (first[size_t(port)] < 0)
            first[size_t(port)] = position;
    });
    for (auto it = m_outputs.cbegin(); it != m_outputs.cend(); ++it) {
        const int position = first[size_t(it.key() - kOutputCodeBase)];
        // Menu codes are one above the position because 0 means no patch: a destination at
        // position 5 shows as code 6.
        showCode(it.value(), position < 0 ? 0 : position + 1);
    }
}

// Moves the output rather than adding a destination: every cell holding its code is cleared first,
// then the chosen one is written.
void KR7KPatchEffect::selectEffOut(int index, CPopup* selector)
{
    if (!selector)
        return;
    const int port = selector->popupIndex;
    const int code = kOutputCodeBase + port;
    // Read before any cell is written, as the writes can set off setEffectOutLabel, which changes
    // the selection.
    const int value = selector->valueCodeAt(index);
    if (!m_api)
        return;
    TMemAPIBasic& api = *m_api;
    const auto write = [&](const TCell& cell, int v) {
        api.setValue(cell.element, cell.param, cell.channel, v, TMemAPIBasic::allCellFlags(), 1);
    };
    walkGroups(kPatchGroups, 0, [&](const TCell& cell, int) {
        if (destinationValue(api, cell) == code)
            write(cell, 0);
    });
    const bool ported = port >= 0 && port < kPortCount;
    // The same output has a second code when it feeds an effect input; kNoPort means it has none,
    // and the effect inputs are then left alone.
    const int m = ported ? kEffectInputOfPort[size_t(port)] : kNoPort;
    if (m != kNoPort) {
        walkGroups(kEffectInputGroups, 0, [&](const TCell& cell, int) {
            if (destinationValue(api, cell) == kEffectInputCodeBase + m)
                write(cell, 0);
        });
    }
    // Choosing no destination ends here, with the old patches already cleared.
    if (value <= 0)
        return;
    // Undoes the + 1 of setEffectOutLabel: value 1 is the first patch destination, and
    // kPatchDestinations + 1 the first effect input.
    const int position = value - 1;
    TCell cell{};
    if (position < kPatchDestinations) {
        if (cellAt(kPatchGroups, position, cell))
            write(cell, code);
    } else if (m != kNoPort && cellAt(kEffectInputGroups, position - kPatchDestinations, cell)) {
        write(cell, kEffectInputCodeBase + m);
    }
}

void KR7KPatchEffect::effectTypeChange(int, CSimpleNotifier*)
{
    if (!m_api)
        return;
    // Refreshes every unit's name, whichever unit changed; the map's key is the unit number.
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
        char title[32] = {};
        // A type the catalogue does not know leaves the buffer as it was: the unit cannot run it.
        const bool known = m_api->effectTitleText(it.key(), title) == kEffectResultOk;
        it.value()->setText(known ? QString::fromLatin1(title).simplified() : QString::fromLatin1(kNotWorkingText));
    }
}
