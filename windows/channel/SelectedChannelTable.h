#pragma once
// The fixed data of the Selected Channel window: which panels each kind of channel uses, the
// colours of the shields that cover the others, the places of the AUX send controls, the dials
// of the dynamics and EQ panels and the group keys.
// Rows (SelectedChannelTable.cpp) are one per line.

#include "memory/api/text/ValueText.h"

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

// The texts of the compressor's output gain: "0.0dB" ... "18.0dB" for COMP and EXPANDER,
// "-18.0dB" ... "0.0dB" for the two companders (the gain list read from its start).
inline constexpr int kOutGainComp = kFormatTenthDecibel;
inline constexpr int kOutGainCompander = kDisplayGain;

// A dial of the gate or compressor panel and its value text just above it. The parameter is
// named in the panel's address.
struct TDynamicsDial
{
    const char* name;
    const char* display;
    QPoint at;
    QPoint displayAt;
    int tableId;
    const char* param;
};
extern const std::array<TDynamicsDial, 5> kGateDials;
extern const std::array<TDynamicsDial, 6> kCompDials;

// One EQ band: its column, the places of its three value texts, the Q dial's lookup and the
// parameter its gain dial turns into a filter switch (-1: none).
struct TEqBand
{
    const char* name; // "low" gives "q_low", "f_low_display" and so on
    int x;
    int qDisplayX;
    int fDisplayX;
    int gDisplayX;
    int qLookup;
    int altParam;
    const char* qParam;
    const char* fParam;
    const char* gParam;
};
extern const std::array<TEqBand, 4> kEqBandRows;
// Rows of the band dials: y of the dials, y of their texts.
inline constexpr int kEqQY = 183;
inline constexpr int kEqFY = 239;
inline constexpr int kEqGY = 295;
inline constexpr int kEqTextAbove = 16;
// The attenuator's 31 pictures, -96 dB to +12 dB.
extern const char* const kAttenuatorPictures;

// The group keys, radioA ... radioX: where each lies and its pictures (off, pressed, on).
enum class EGroupPanel : uint8_t { kInputFaders, kInputMutes, kOutputs };
struct TGroupKey
{
    const char* name;
    EGroupPanel panel;
    QPoint at;
    const char* off;
    const char* tracking;
    const char* on;
};
inline constexpr int kGroupKeys = 24;
extern const std::array<TGroupKey, kGroupKeys> kGroupKeyRows;
// The rows of keys that one undo step holds: first key and count.
inline constexpr int kInputFaderRow = 0;
inline constexpr int kInputMuteRow = 8;
inline constexpr int kOutputFaderRow = 16;
inline constexpr int kOutputMuteRow = 20;
inline constexpr int kInputRowKeys = 8;
inline constexpr int kOutputRowKeys = 4;

} // namespace SelectedChannelData
