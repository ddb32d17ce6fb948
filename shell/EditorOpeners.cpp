// The opener slots of the shell: each builds the request of its window type and hands it to the
// class that joined for the type; and the two dispatchers above them, by effect type and by
// saved window type.

#include "memory/api/cells/ApiCells.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"
#include "platform/host/TMarshallEvent.h"
#include "shell/TEditorShell.h"
#include "shell/WindowUtilities.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace {

constexpr int kLayerCount = 6;                        // input layers 0-2, the output layer 3, remote layers 4-5
constexpr int kBoundChannelCount = kFirstRemoteStrip; // inputs, AUX, buses and the stereo pair
constexpr int kLastEffectUnit = kEffectUnitCount - 1;
constexpr int kEffectTypeMask = 0xFF;

// Needs at least one unit: std::clamp requires the upper bound not to be below 0.
int clampUnit(int unit) { return std::clamp(unit, 0, kLastEffectUnit); }

// The request identity of a bound request for value.
int boundId(int value) { return ~value; }

} // namespace

// Leaves the id unset, so the request concerns the primary window of its type. The address and
// slot go to ensureCommandNotifier once the window is open, which ties later commands to the same
// opener.
QWidget* TEditorShell::openCommandWindow(int typeId, int command, const char* commandAddress, TCommandSlot slot)
{
    return openWindowType(
        {.typeId = typeId, .command = command, .commandAddress = commandAddress, .commandSlot = slot});
}

QWidget* TEditorShell::editor_mixer(int command)
{
    return openCommandWindow(kWindowMixerLayer, command, kCommandAddressLayer,
                             qOverload<int>(&TEditorShell::editor_mixer));
}

QWidget* TEditorShell::editor_mixerDefault() { return editor_mixer(kOpenOrRaise); }

// Needed beside editor_mixer(int) for callers that have no command value to pass.
QWidget* TEditorShell::editor_mixer_additionalView()
{
    return editor_mixer_additionalViewAt(m_api.getValue(kBackupKeySelect, kKeySelectLayer, 0));
}

QWidget* TEditorShell::editor_mixer_additionalViewAt(int layer)
{
    return openAdditionalView(kWindowMixerLayer, layer, kLayerCount);
}

// Opens a window bound to value, or answers null when value is outside 0 to count - 1. The
// complement keeps even value 0 recognisable as bound: 0 becomes -1 and 2 becomes -3, and
// openEditor turns them back with the same operator. A plain minus sign would lose the 0.
QWidget* TEditorShell::openAdditionalView(int typeId, int value, int count)
{
    if (value < 0 || value >= count)
        return nullptr;
    return openWindowType({.typeId = typeId, .id = boundId(value)});
}

QWidget* TEditorShell::editor_selectedChannel(int command)
{
    return openCommandWindow(kWindowSelectedChannel, command, kCommandAddressSelectedChannel,
                             qOverload<int>(&TEditorShell::editor_selectedChannel));
}

// Opens or raises the primary window and moves the console's selected channel to the given one,
// since openEditor passes a non-negative id to setSelectedChannel. A negative channel leaves the
// id unset and the selection as it is.
QWidget* TEditorShell::editor_selectedChannelAt(int channel)
{
    TEditorRequest request{.typeId = kWindowSelectedChannel,
                           .commandAddress = kCommandAddressSelectedChannel,
                           .commandSlot = qOverload<int>(&TEditorShell::editor_selectedChannel)};
    // A negative id would be a request for a locked window of channel ~id.
    if (channel >= 0)
        request.id = channel;
    return openWindowType(request);
}

QWidget* TEditorShell::editor_selectedChannel_additionalView()
{
    return editor_selectedChannel_additionalViewAt(m_api.selectedChannel());
}

QWidget* TEditorShell::editor_selectedChannel_additionalViewAt(int channel)
{
    return openAdditionalView(kWindowSelectedChannel, channel, kBoundChannelCount);
}

QWidget* TEditorShell::editor_surround(int command)
{
    return openCommandWindow(kWindowSurround, command, kCommandAddressSurround,
                             qOverload<int>(&TEditorShell::editor_surround));
}

QWidget* TEditorShell::editor_timecode(int command)
{
    return openCommandWindow(kWindowTimecode, command, kCommandAddressTimecode,
                             qOverload<int>(&TEditorShell::editor_timecode));
}

QWidget* TEditorShell::editor_patch(int command)
{
    return openCommandWindow(kWindowPatch, command, kCommandAddressPatch, qOverload<int>(&TEditorShell::editor_patch));
}

QWidget* TEditorShell::editor_SceneLibrary(int command)
{
    return openCommandWindow(kWindowSceneLibrary, command, kCommandAddressLibrary,
                             qOverload<int>(&TEditorShell::editor_SceneLibrary));
}

QWidget* TEditorShell::openLibrary(int typeId) { return openWindowType({.typeId = typeId}); }

// Kinds without a case here open nothing.
void TEditorShell::openLibraryPage(ELibraryKind kind)
{
    switch (kind) {
    case kLibraryChannel: editor_ChannelLibrary(); break;
    case kLibraryGate: editor_GateLibrary(); break;
    case kLibraryCompressor: editor_CompLibrary(); break;
    case kLibraryEqualizer: editor_EqLibrary(); break;
    case kLibraryEffect: editor_EffectLibrary(); break;
    default: break;
    }
}

// Serves two kinds of caller. With kOpenOrRaise, a unit of 0 or more asks for the window bound to
// that unit, and a negative one for the primary editor with the selected unit as its id. Other
// command values go to the primary window without an id.
QWidget* TEditorShell::editor_generic(int command, int unit)
{
    TEditorRequest request{.typeId = kWindowGenericEditor,
                           .command = command,
                           .commandAddress = kCommandAddressEffect,
                           .commandSlot = qOverload<int>(&TEditorShell::editor_generic)};
    // A command toggles the primary editor; its value is no unit.
    if (command == kOpenOrRaise)
        request.id = unit >= 0 ? boundId(std::min(unit, kLastEffectUnit)) : m_api.selectedEffectUnit();
    return openWindowType(request);
}

QWidget* TEditorShell::editor_meterWindow(int command)
{
    return openCommandWindow(kWindowMeter, command, kCommandAddressMeter,
                             qOverload<int>(&TEditorShell::editor_meterWindow));
}

QWidget* TEditorShell::editor_stereo(int command)
{
    return openCommandWindow(kWindowStereo, command, kCommandAddressMasterSection,
                             qOverload<int>(&TEditorShell::editor_stereo));
}

// These requests are always bound, so an open window of the class that already shows the unit is
// raised instead of a second one being built. A negative unit stands for the selected one.
QWidget* TEditorShell::openAddOnEditor(int typeId, int command, int unit)
{
    if (unit < 0)
        unit = m_api.selectedEffectUnit();
    return openWindowType({.typeId = typeId, .id = boundId(clampUnit(unit)), .command = command});
}

// Picks the editor by the effect loaded in the unit: its add-on editor if there is one, otherwise
// the generic editor, unless specialOnly is set, when nothing opens. On another thread the call is
// only posted and returns before a window exists.
void TEditorShell::openEffectEditor(bool specialOnly, int unit)
{
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &TEditorShell::openEffectEditorCallback, int(specialOnly), unit, 0);
        return;
    }
    int effectType = 0;
    {
        // One lock covers the choice of the unit and the read of its type, so both describe the
        // same moment.
        std::lock_guard lock(m_api);
        if (unit < 0)
            unit = m_api.selectedEffectUnit();
        unit = clampUnit(unit);
        // Only the low 8 bits name the type: a cell value of 0x105 is looked up as 5.
        effectType = m_api.getValue(kEffect, kEffectType, unit) & kEffectTypeMask;
    }
    // The editor is opened without the API mutex: a refusal for the window limit waits for the
    // user, and the console link must not wait with it.
    if (const int addOn = addOnEditorOfEffectType(effectType))
        openAddOnEditor(addOn, kOpenOrRaise, unit);
    else if (!specialOnly)
        editor_generic(kOpenOrRaise, unit);
}

// Runs the posted call again on the GUI thread, where it passes the thread check. The flag
// travelled as an int and becomes a bool again here.
void TEditorShell::openEffectEditorCallback(QObject* shell, int specialOnly, int unit, int)
{
    if (auto* self = qobject_cast<TEditorShell*>(shell))
        self->openEffectEditor(specialOnly != 0, unit);
}

// Here id is a plain number, not a complement: 0 or more asks for an additional or bound window,
// negative for the primary one. Types that have no such windows ignore it. Answers null for an
// unknown type or when nothing was opened.
QWidget* TEditorShell::openWindowByType(int typeId, const QRect* geometry, int id)
{
    // Only the upper end is limited, because a negative id must stay negative to keep its meaning
    // for the effect editors.
    const int unit = id < 0 ? id : std::min(id, kLastEffectUnit);
    // Guarded, because the event processing below may delete the window.
    QPointer<QWidget> window;
    switch (typeId) {
    case kWindowSceneLibrary: window = editor_SceneLibrary(kOpenOrRaise); break;
    case kWindowChannelLibrary:
    case kWindowGateLibrary:
    case kWindowCompLibrary:
    case kWindowEqLibrary:
    case kWindowInPatchLibrary:
    case kWindowOutPatchLibrary:
    case kWindowEffectLibrary:
    case kWindowGEQLibrary:
    case kWindowAutomixLibrary: window = openLibrary(typeId); break;
    case kWindowGenericEditor: window = editor_generic(kOpenOrRaise, unit); break;
    case kWindowStereo: window = editor_stereo(kOpenOrRaise); break;
    // A stored layer of 6 or more fails the range check in openAdditionalView and opens nothing.
    case kWindowMixerLayer: window = id < 0 ? editor_mixer(kOpenOrRaise) : editor_mixer_additionalViewAt(id); break;
    case kWindowSelectedChannel:
        window = id < 0 ? editor_selectedChannel(kOpenOrRaise) : editor_selectedChannel_additionalViewAt(id);
        break;
    case kWindowPatch: window = editor_patch(kOpenOrRaise); break;
    case kWindowSurround: window = editor_surround(kOpenOrRaise); break;
    case kWindowTimecode: window = editor_timecode(kOpenOrRaise); break;
    case kWindowMeter: window = editor_meterWindow(kOpenOrRaise); break;
    default:
        if (isAddOnEditorType(typeId))
            window = openAddOnEditor(typeId, kOpenOrRaise, unit);
        break;
    }
    if (!window)
        return nullptr;
    // The workspace gives a new window its frame when it gets to it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Tested a second time, since the window may have gone while events were processed.
    if (window && geometry) {
        window->updateGeometry();
        // Size and position belong to the workspace's frame around the window, not to the window
        // itself.
        QWidget* frame = window->parentWidget();
        // The docked stereo window keeps its dock's geometry.
        if (typeId != kWindowStereo && frame) {
            // These forms have a fixed size of their own.
            const bool ownSize = typeId == kWindowVeq || typeId == kWindowSelectedChannel || typeId == kWindowTimecode;
            if (!ownSize)
                frame->resize(geometry->size());
            // Fixed-size forms are moved too; only the stored size is skipped for them.
            frame->move(geometry->topLeft());
        }
    }
    return window;
}
