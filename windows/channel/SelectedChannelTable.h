#pragma once
// The fixed data of the Selected Channel window: which panels each kind of channel uses, the
// colours of the shields that cover the others, and the places of the AUX send controls.
// Rows (SelectedChannelTable.cpp) are one per line.

#include <QColor>
#include <QPoint>

#include <array>
#include <cstdint>

namespace SelectedChannelData {

// What a kind of channel shows; the window applies a row when the kind of its channel changes.
struct TKindPanels
{
    bool gate;              // the gate panel is usable
    bool blankDelayGainMix; // the delay's feedback gain and mix are covered
    bool blankPhase;
    bool blankInputPatch;
    bool blankSolo;
    bool blankPair;
    bool outputGroups;      // the output groups Q-X stand in place of the input groups A-P
    bool tenDbScale;        // the fader scale reaches +10 dB
    bool blankLink;         // the compressor link is covered
    bool remote;            // the remote strip's picture stands in place of the panels
    bool directOut;
};
// By EChannelKind: input, bus, AUX, matrix (never on this console), stereo, remote.
extern const std::array<TKindPanels, 6> kKindPanels;

// Shields: the processing panels' colour, and the fader panel's grey.
inline const QColor kPanelShieldColour(83, 94, 116);
inline const QColor kFaderShieldColour(100, 100, 100);

// The three controls of one AUX send: its value text, its level dial and its pre switch (AUX
// 1-8 in the fader panel, 9-12 in the grey block that covers them).
struct TAuxPlace
{
    QPoint display;
    QPoint dial;
    QPoint button;
};
inline constexpr int kFormAuxSends = 12;
extern const std::array<TAuxPlace, kFormAuxSends> kAuxPlaces;
// The pair indicators of AUX 1/2, 3/4, 5/6, 7/8 (fader panel), 9/10 and 11/12 (grey block).
extern const std::array<QPoint, kFormAuxSends / 2> kAuxPairPlaces;

} // namespace SelectedChannelData
