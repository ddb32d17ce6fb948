// The Selected Channel window's own share of its insert, group and pair panels: the insert send
// (Insert OUT), which no cell holds but the patch points that carry it, the undo step of a whole
// group row, and pairing. Everything else in these panels is a bound control.

#include "windows/channel/SelectedChannel.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/InsertOutPoints.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/COnOffButton.h"
#include "windows/channel/SelectedChannelTable.h"

#include <QStringList>

#include <array>

using namespace SelectedChannelData;

namespace {

// The insert returns this console offers: the full list of insert sources, less the entries
// removed below (first and last position, highest first). The others keep their position as the
// source number the console stores.
constexpr std::array<std::pair<int, int>, 5> kInsertInRemoved = {{
    {153, 158}, // 2TD3L ... 2TA2R
    {141, 148}, // FX5-1 ... FX8-2
    {131, 136}, // FX2-3 ... FX2-8
    {57, 120},  // S3-1 ... S6-16
    {21, 24},   // AD21 ... AD24
}};
constexpr int kPairableStrips = 96;
constexpr int kInsertInPopupKind = 200;

QString insertInLabels()
{
    QStringList labels{QStringLiteral("NONE")};
    for (int i = 1; i <= 16; ++i)
        labels << QStringLiteral("AD%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        labels << QStringLiteral("OMNI%1").arg(i);
    for (int i = 21; i <= 24; ++i)
        labels << QStringLiteral("AD%1").arg(i);
    for (int slot = 1; slot <= 6; ++slot) {
        for (int i = 1; i <= 16; ++i)
            labels << QStringLiteral("S%1-%2").arg(slot).arg(i);
    }
    for (int unit = 1; unit <= 2; ++unit) {
        for (int i = 1; i <= 8; ++i)
            labels << QStringLiteral("FX%1-%2").arg(unit).arg(i);
    }
    for (int unit = 3; unit <= 8; ++unit)
        labels << QStringLiteral("FX%1-1").arg(unit) << QStringLiteral("FX%1-2").arg(unit);
    for (const char* name : {"2TD1L", "2TD1R", "2TD2L", "2TD2R", "2TD3L", "2TD3R", "2TA1L", "2TA1R", "2TA2L", "2TA2R"})
        labels << QLatin1String(name);
    return labels.join(QLatin1Char(';'));
}

// "NONE", then the patch points in code order.
QString insertOutLabels()
{
    QStringList labels{QStringLiteral("NONE")};
    for (int slot = 1; slot <= 2; ++slot) {
        for (int i = 1; i <= 16; ++i)
            labels << QStringLiteral("S%1-%2").arg(slot).arg(i);
    }
    for (int i = 1; i <= 12; ++i)
        labels << QStringLiteral("OMNI%1").arg(i);
    labels << QStringLiteral("2TD1L") << QStringLiteral("2TD1R") << QStringLiteral("2TD2L") << QStringLiteral("2TD2R");
    for (int i = 1; i <= 8; ++i)
        labels << QStringLiteral("FX1-%1").arg(i);
    for (int unit = 2; unit <= 4; ++unit)
        labels << QStringLiteral("FX%1-1").arg(unit) << QStringLiteral("FX%1-2").arg(unit);
    return labels.join(QLatin1Char(';'));
}

} // namespace

void SelectedChannel::setUpInsertPopups()
{
    popupMenu_2_3->setLabels(insertOutLabels());
    popupMenu_2_3->popupKind = int(PopupKind::kInsertOut);
    popupMenu_2_4->setLabels(insertInLabels());
    for (const auto& [first, last] : kInsertInRemoved) {
        for (int p = last; p >= first; --p)
            popupMenu_2_4->removeMenuEntry(p);
    }
    popupMenu_2_4->popupKind = kInsertInPopupKind;
}

// ---- the insert send

int SelectedChannel::scanInsertOut(int channel, int* second) const
{
    int first = InsertOutPoints::kNone;
    for (int code = 1; code <= InsertOutPoints::kLastCode; ++code) {
        const InsertOutPoints::TPoint at = InsertOutPoints::point(code);
        if (!InsertOutPoints::carries(at, m_api->getValue(at.element, at.param, at.channel), channel))
            continue;
        if (first == InsertOutPoints::kNone) {
            first = code;
            continue;
        }
        if (second)
            *second = code;
        break;
    }
    return first;
}

int SelectedChannel::getInsertOutPatch()
{
    if (!m_api || m_editedChannel < 0)
        return InsertOutPoints::kNone;
    int second = InsertOutPoints::kNone;
    const int first = scanInsertOut(m_editedChannel, &second);
    return second != InsertOutPoints::kNone ? -first : first;
}

bool SelectedChannel::clearInsertOutPatch(int keep)
{
    if (!m_api || m_editedChannel < 0)
        return false;
    bool written = false;
    for (int code = 1; code <= InsertOutPoints::kLastCode; ++code) {
        if (code == keep)
            continue;
        const InsertOutPoints::TPoint at = InsertOutPoints::point(code);
        if (!InsertOutPoints::carries(at, m_api->getValue(at.element, at.param, at.channel), m_editedChannel))
            continue;
        m_api->setValue(at.element, at.param, at.channel, 0, TMemAPIBasic::allCellFlags(), 1);
        written = true;
    }
    return written;
}

void SelectedChannel::handle_InsertOutChange(int)
{
    if (!m_api)
        return;
    // With several patch points the first shows.
    popupMenu_2_3->setSelectText(std::abs(getInsertOutPatch()));
}

void SelectedChannel::handle_InsertOutSelect(int index, CPopup* popup)
{
    if (!m_api || !popup || m_editedChannel < 0)
        return;
    const int code = popup->valueCodeAt(index);
    int channel = 0;
    int param = 0;
    const int element = decodeInsertOutCode(code, channel, param);
    if (element == 0 && index != 0)
        return;
    const int current = getInsertOutPatch();
    // A point that carries the send already keeps it: unpatching it first would cut a live send
    // for a moment. Only the other carriers go.
    if (index != 0) {
        const InsertOutPoints::TPoint at = InsertOutPoints::point(code);
        if (InsertOutPoints::carries(at, m_api->getValue(at.element, at.param, at.channel), m_editedChannel)) {
            clearInsertOutPatch(code);
            handle_InsertOutChange(0);
            return;
        }
    }
    if (current != InsertOutPoints::kNone || index == 0)
        clearInsertOutPatch();
    if (index != 0) {
        m_api->setValue(element, param, channel, InsertOutPoints::insertOutSource(m_editedChannel, element == kEffectInput),
                        TMemAPIBasic::allCellFlags(), 1);
    }
    // The list shows what the patch points hold, also when a write was refused.
    handle_InsertOutChange(0);
}

// ---- groups and pairs

void SelectedChannel::pushGroupUndo(int first, int count)
{
    if (!m_api)
        return;
    std::array<TMemProxy*, kGroupKeyCount> row{};
    for (int i = 0; i < count; ++i)
        row[size_t(i)] = groupKeys[size_t(first + i)];
    // Taken on the press, before the key writes: the group rule may clear other keys of the row.
    m_api->pushUndoBuffer(snapshotProxiesToBuffer(row.data(), count, 0), true, true, false);
}

void SelectedChannel::pushUndo_InFaderGrp() { pushGroupUndo(kInputFaderRow, kInputRowKeys); }

void SelectedChannel::pushUndo_InMuteGrp() { pushGroupUndo(kInputMuteRow, kInputRowKeys); }

void SelectedChannel::pushUndo_OutFaderGrp() { pushGroupUndo(kOutputFaderRow, kOutputRowKeys); }

void SelectedChannel::pushUndo_OutMuteGrp() { pushGroupUndo(kOutputMuteRow, kOutputRowKeys); }

void SelectedChannel::doPairing(int key)
{
    if (!m_api || key < 0 || key >= kPairableStrips)
        return;
    // The channel the window shows: the pair key's own binding follows a channel change only a
    // moment later (kAssignDelayMs), and a click in between is meant for the channel shown. Only
    // inputs, buses and AUX buses have a live pair key: the stereo pair is fixed and remote strips
    // have none, so a click left over from the channel before does nothing there.
    int index = 0;
    const EStripKind kind = TMemAPIBasic::stripKind(m_editedChannel, &index);
    if (kind != kStripInput && kind != kStripBus && kind != kStripAUX)
        return;
    const int strip = m_editedChannel;
    // Window keys of the console wait while a question is open.
    const WindowCommandBlock block(*m_api);
    if (kind == kStripAUX && m_api->getValue(kAUXPair, PairParam::kPairFS, index) != 0) {
        const int odd = (index & ~1) + 1;
        askMessageBox(m_api->dialogRunner(), this, QMessageBox::Critical, m_api->windowTitle(),
                      tr("AUX%1 and AUX%2 are Follow Surround.").arg(odd).arg(odd + 1), QMessageBox::Ok,
                      QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (IEditorShell* shell = m_api->editorShell())
        shell->doPairingDialog(strip, this);
}
