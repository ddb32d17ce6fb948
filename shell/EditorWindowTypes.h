#pragma once
// The numbers and names by which editor windows are known outside the window itself: the type
// number every window carries in its object name and in the window-state block of a saved
// session (so a number never changes meaning), the console's window-command cells, and the
// effect types that have a dedicated editor.

// Window type numbers (editorWindowTypeId). 21 and 28 name no window.
enum EEditorWindowType : int {
    kWindowSetupDialog = 0, // both setup dialogs; never saved
    kWindowSceneLibrary = 1,
    kWindowChannelLibrary = 2,
    kWindowGateLibrary = 3,
    kWindowCompLibrary = 4,
    kWindowEqLibrary = 5,
    kWindowInPatchLibrary = 6,
    kWindowOutPatchLibrary = 7,
    kWindowEffectLibrary = 8,
    kWindowGEQLibrary = 9,
    kWindowAutomixLibrary = 10,
    kWindowGenericEditor = 11,
    kWindowSpoolard = 12,
    kWindowVeq = 13,
    kWindowGrellor = 14,
    kWindowGrellors = 15,
    kWindowLorkan = 16,
    kWindowLorkanSingle = 17,
    kWindowReverbHall = 18,
    kWindowReverbRoom = 19,
    kWindowReverbPlate = 20,
    kWindowStereo = 22,
    kWindowMixerLayer = 23,
    kWindowSelectedChannel = 24,
    kWindowPatch = 25,
    kWindowSurround = 26,
    kWindowTimecode = 27,
    kWindowMeter = 29,
    kWindowPelorum = 30,
    kWindowVorbeil = 31,
    kWindowTurnsonde = 32,
    kWindowZintel9 = 33,
    kWindowFerrowave = 34,
    kWindowTandrel = 35,
};
inline constexpr int kEditorWindowTypeCount = 36;

// The add-on effect editors: one window per effect unit, always a locked view.
inline constexpr bool isAddOnEditorType(int type)
{
    return (type >= kWindowSpoolard && type <= kWindowReverbPlate)
        || (type >= kWindowPelorum && type <= kWindowTandrel);
}

// The editor of the effect type loaded in a unit (low 8 bits of kEffect/kEffectType): the window
// type of its dedicated editor, or 0 when the generic editor shows it.
int addOnEditorOfEffectType(int effectType);

// The child of a window that carries its console window command.
inline constexpr const char* kCommandNotifierName = "Hlvx Notifier Object";

// Named addresses of the console's window-command cells (element kHlvxWindow, channel 0).
inline constexpr const char* kCommandAddressLayer = "00kHlvxWindow/kHlvxWinLayer";
inline constexpr const char* kCommandAddressSelectedChannel = "00kHlvxWindow/kHlvxWinSelCh";
inline constexpr const char* kCommandAddressSurround = "00kHlvxWindow/kHlvxWinSurround";
inline constexpr const char* kCommandAddressTimecode = "00kHlvxWindow/kHlvxWinTime";
inline constexpr const char* kCommandAddressPatch = "00kHlvxWindow/kHlvxWinPatch";
inline constexpr const char* kCommandAddressLibrary = "00kHlvxWindow/kHlvxWinLibrary";
inline constexpr const char* kCommandAddressEffect = "00kHlvxWindow/kHlvxWinEffect";
inline constexpr const char* kCommandAddressMeter = "00kHlvxWindow/kHlvxWinMeter";
inline constexpr const char* kCommandAddressMasterSection = "00kHlvxWindow/kHlvxWinMasterSection";

// The command value of a menu or an internal caller: open or raise, never close.
inline constexpr int kOpenOrRaise = -1;
