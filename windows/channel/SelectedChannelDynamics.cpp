// The Selected Channel window's own share of its gate, compressor and EQ panels: the type names,
// the output gain's scale, the gate's key-in list that stands for three cells, the cover of the
// compressor order and the time texts that follow the sampling rate. Everything else in these
// panels is a bound control.

#include "windows/channel/SelectedChannel.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CDial.h"
#include "windows/channel/SelectedChannelTable.h"

#include <QLabel>

#include <algorithm>
#include <array>

using namespace SelectedChannelData;

namespace {

// The key-in list: the channel itself, then the twelve inputs of its key-in group, then AUX 1-8.
enum EKeyIn : int { kKeyInSelf = 0, kKeyInChannel = 1, kKeyInAux = 2 };
enum EKeyInCell : size_t { kKeyInSource = 0, kKeyInCh = 1, kKeyInAuxCell = 2 };
constexpr int kKeyInGroup = 12;
constexpr int kKeyInAuxes = 8;
constexpr int kFirstKeyInAuxEntry = 1 + kKeyInGroup;
// Pair modes of inputs 1-32 and 33-48.
constexpr int kPairModeBlock = 32;

const char* const kGateTypeNames[] = {"GATE", "DUCKING"};
struct TCompType
{
    const char* name;
    int outGainText;
};
const TCompType kCompTypes[] = {
    {"COMP", kOutGainComp},
    {"EXPANDER", kOutGainComp},
    {"COMPANDER(H)", kOutGainCompander},
    {"COMPANDER(S)", kOutGainCompander},
};

// The compressor and insert elements of a channel and the element channel.
struct TDynamicsCells
{
    int comp;
    int insert;
    int channel;
};
TDynamicsCells dynamicsCells(int channel)
{
    if (channel >= 0 && channel < kFirstAUXStrip)
        return {kInputComp, kInputInsert, channel};
    if (channel >= kFirstAUXStrip && channel < kFirstBusStrip)
        return {kAUXComp, kAUXInsert, channel - kFirstAUXStrip};
    if (channel >= kFirstBusStrip && channel < kFirstStereoStrip)
        return {kBusComp, kBusInsert, channel - kFirstBusStrip};
    if (channel >= kFirstStereoStrip && channel < kFirstRemoteStrip)
        return {kStereoComp, kStereoInsert, channel - kFirstStereoStrip};
    return {kInputComp, kInputInsert, 0};
}

} // namespace

void SelectedChannel::makePanelNotifiers()
{
    m_gateTypeNotifier =
        createNotifier(m_api, this, QStringLiteral("FEkInputGate/kGateType"), -1, SLOT(handle_gateTypeChange(int)));
    m_compTypeNotifier = createNotifier(
        m_api, this,
        QStringLiteral("FEkInputComp/kCompType;08FEkBusComp/kCompType;0CFEkAUXComp/kCompType;"
                       "08FEkMatrixComp/kCompType;02FEkStereoComp/kCompType"),
        -1, SLOT(handle_compTypeChange(int)));
    const char* const keyIn[] = {"FEkInputGate/kGateKeyIn", "FEkInputGate/kGateKeyCh", "FEkInputGate/kGateKeyAUX"};
    for (size_t i = 0; i < m_keyInNotifiers.size(); ++i)
        m_keyInNotifiers[i] =
            createNotifier(m_api, this, QString::fromLatin1(keyIn[i]), -1, SLOT(handle_gateKeyInChange(int)));
    connect(popupMenu_2, qOverload<int, CPopup*>(&CPopup::selectionChanged), this,
            &SelectedChannel::handle_gateKeyInSelect);
}

// ---- type names

void SelectedChannel::handle_gateTypeChange(int type)
{
    sc_gate_type->setText(type >= 0 && type < int(std::size(kGateTypeNames)) ? QLatin1String(kGateTypeNames[type])
                                                                             : QStringLiteral("WRONG"));
}

void SelectedChannel::handle_compTypeChange(int type)
{
    const bool known = type >= 0 && type < int(std::size(kCompTypes));
    // The same gain reads on the scale of the new type; nothing is written.
    comp_outgain->setTableId(known ? kCompTypes[type].outGainText : kOutGainComp);
    comp_outgain->updateValueDisplay(false);
    sc_comp_type->setText(known ? QLatin1String(kCompTypes[type].name) : QStringLiteral("WRONG"));
}

// ---- key-in

void SelectedChannel::handle_gateKeyInChange(int)
{
    const int c = m_editedChannel;
    // Another kind of channel has no gate: the list keeps the last input's.
    if (!m_api || c < 0 || c >= kFirstAUXStrip)
        return;
    CSimpleNotifier* pairMode = m_pairModeNotifiers[c < kPairModeBlock ? 0 : 1];
    const bool paired = pairMode && pairMode->value() > 0;
    popupMenu_2->setTableId(kDisplayKeyIn + c / kKeyInGroup + (paired ? kDisplayKeyInPaired : 0));
    int entry = kKeyInSelf;
    if (std::ranges::all_of(m_keyInNotifiers, [](const CSimpleNotifier* n) { return n != nullptr; })) {
        switch (m_keyInNotifiers[kKeyInSource]->value()) {
        case kKeyInChannel: entry = 1 + m_keyInNotifiers[kKeyInCh]->value(); break;
        case kKeyInAux: entry = kFirstKeyInAuxEntry + m_keyInNotifiers[kKeyInAuxCell]->value(); break;
        default: break;
        }
    }
    popupMenu_2->setSelectText(entry);
}

void SelectedChannel::handle_gateKeyInSelect(int index, CPopup*)
{
    const int c = m_editedChannel;
    if (!m_api || c < 0 || c >= kFirstAUXStrip)
        return;
    if (!std::ranges::all_of(m_keyInNotifiers, [](const CSimpleNotifier* n) { return n && n->isResolved() && n->isAttached(); }))
        return;
    CSimpleNotifier* source = m_keyInNotifiers[kKeyInSource];
    CSimpleNotifier* keyChannel = m_keyInNotifiers[kKeyInCh];
    CSimpleNotifier* keyAux = m_keyInNotifiers[kKeyInAuxCell];
    // The list holds the twelve channels of the group, whatever range the cell allows.
    const int channels = std::min(
        m_api->getMax(keyChannel->cellElement(), keyChannel->parameter(), keyChannel->channel()) + 1, kKeyInGroup);
    if (index > channels + kKeyInAuxes)
        return;
    // The three cells are one choice: one undo step restores them together.
    std::array<TMemProxy*, 3> cells{source, keyChannel, keyAux};
    m_api->pushUndoBuffer(snapshotProxiesToBuffer(cells.data(), int(cells.size()), 0), true, true, false);
    if (index <= 0) {
        source->setValue(kKeyInSelf);
    } else if (index <= channels) {
        source->setValue(kKeyInChannel);
        keyChannel->setValue(index - 1);
    } else {
        source->setValue(kKeyInAux);
        keyAux->setValue(index - channels - 1);
    }
}

// ---- compressor order

void SelectedChannel::updateOrderPopup()
{
    if (CPopupItem* open = popupMenu_2_2_2->popupItem())
        open->cancelClose();
    if (!m_api)
        return;
    const TDynamicsCells cells = dynamicsCells(m_editedChannel);
    const bool samePlace = m_api->getValue(cells.comp, CompParam::kCompLocComp, cells.channel)
                        == m_api->getValue(cells.insert, InsertParam::kInsertLocInsert, cells.channel);
    order_disable->setVisible(!samePlace);
}

// ---- sampling rate

void SelectedChannel::handle_sampleFreqChanged(int)
{
    // The same time codes read anew at the current rate.
    for (CDial* dial : {inut_delay_time, gate_attack, gate_decay, gate_hold, comp_attack, comp_release})
        dial->updateValueDisplay(false);
}
