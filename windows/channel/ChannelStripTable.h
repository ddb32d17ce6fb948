#pragma once
// The fixed data of the channel strip's form: its rows, the named addresses its controls are
// rebound to per channel class, and the labels and trims of its two patch popups.
// Rows (ChannelStripTable.cpp) are listed top to bottom as the form places them.

#include <array>
#include <cstdint>
#include <utility>

namespace ChannelStripData {

enum class ERowKind : uint8_t {
    kFixed,       // always stacked, never collapsed
    kCollapsible, // a section: the View menu collapses it
    kAuxText,     // fixed, but left out with the AUX sections
    kTypeZero,    // a section on strips of type 0 only (hidden on others)
};

struct TRow
{
    const char* name;
    int16_t height;
    int16_t formY;
    const char* background;
    // A picture per row image index (";"-joined); null for rows without one.
    const char* imageList;
    ERowKind kind;
};

inline constexpr int kRowCount = 15;
extern const std::array<TRow, kRowCount> kRows;
// Row indexes in kRows.
enum ERowIndex : int {
    kRowHiLight = 0,
    kRowSource,
    kRowRouting,
    kRowPhase,
    kRowInsert,
    kRowGate,
    kRowComp,
    kRowEQ,
    kRowDelay,
    kRowChId,
    kRowAuxTxt,
    kRowAux1to4,
    kRowAux5to8,
    kRowAux9to12,
    kRowFader,
};

// The "Fader" row's pictures; the form's list is replaced by the constructor.
extern const char* const kFaderRowImages;

// Row image index of each channel class.
inline constexpr int kRowImageInput = 0;
inline constexpr int kRowImageBus = 1;
inline constexpr int kRowImageAUX = 2;
inline constexpr int kRowImageStereo = 2;
inline constexpr int kRowImageMaster = 3;
inline constexpr int kRowImageRemote = 4;

// The popup kinds of the two patch popups: both ask "Change Patch?" (CPopup's patch kinds).
inline constexpr int kInputPatchPopupKind = 150;
inline constexpr int kDirectOutPopupKind = 650;

// Named addresses. "Form" lists are what the form sets; the others what a binding sets.
extern const char* const kSoloFormAddress;
extern const char* const kSoloAddress;
extern const char* const kAutoFormAddress;
extern const char* const kAutoAddress;
extern const char* const kOnFormAddress;
extern const char* const kOnAddress;
extern const char* const kFaderFormAddress;
extern const char* const kFaderAddress;
extern const char* const kSelectAddress;
extern const char* const kShortNameAddress;
extern const char* const kDspOnAddress;
// Per fader-group master n: "0%1..." with %1 = n (solo, automix, on, fader).
extern const std::array<const char*, 4> kInputMasterAddresses;
extern const std::array<const char*, 4> kOutputMasterAddresses;

// The input patch labels come from label list 19; these positions are dropped from it,
// highest first.
extern const std::array<std::pair<int16_t, int16_t>, 6> kSourceDroppedRanges;
// Of the direct-out patch labels (115, built by the strip's postInitialize), the positions
// dropped (highest first) and the two renumberings (from, to, start) that exchange the OMNI 9-12
// and the 2TD codes.
extern const std::array<std::pair<int16_t, int16_t>, 2> kDirectOutDroppedRanges;
extern const std::array<std::array<int16_t, 3>, 2> kDirectOutRenumbering;

} // namespace ChannelStripData
