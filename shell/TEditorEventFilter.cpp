/*
 * Turns events of bound controls and editor windows into window reports, resets, undo steps and
 * context menus. handleEditorEvent drops the event types it has no use for, gives context-menu
 * requests to channelMenu, events of a usable bound control to controlGesture and the rest to
 * reportWindow. Copy and paste chosen from the menu first pass the automix check of TEditorMenus,
 * while the open item goes to the shell. The constructor installs the filter on the memory API and
 * the destructor uses that API again, so the API must outlive this object.
 */
#include "shell/TEditorEventFilter.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"
#include "shell/IShellMessages.h"
#include "shell/MainMixerLayerWindow.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "windows/channel/ChannelStrip.h"

#include <QActionGroup>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <memory>
#include <mutex>

namespace {

// Window report values.
constexpr int kWindowHidden = 0;
constexpr int kWindowShown = 1;
constexpr int kWindowFocused = 2;

// The strips with a channel menu (Copy, Paste, Open): every one up to the stereo pair; the remote
// strips and the fader-group masters have none.
constexpr int kLastMenuStrip = kFirstRemoteStrip - 1;

// The position is the layer number: the item at index i calls setLayer(i), so the texts must stay
// in layer order.
constexpr const char* kLayerItems[MainMixerLayerWindow::kLayerCount] = {
    " 1-16 Layer", "17-32 Layer", "33-48 Layer", "Master Layer", "Remote Layer 1", "Remote Layer 2",
};

// Climbs the QObject parents, beginning with the object itself; a null object or a chain without a
// T gives null.
template <class T>
T* selfOrAncestor(QObject* object)
{
    for (; object; object = object->parent()) {
        if (auto* found = qobject_cast<T*>(object))
            return found;
    }
    return nullptr;
}

// Compares class names through the meta-object, so an object of a derived class matches too.
bool hasAncestorOfClass(QObject* object, const char* className)
{
    for (; object; object = object->parent()) {
        if (object->inherits(className))
            return true;
    }
    return false;
}

} // namespace

TEditorEventFilter::TEditorEventFilter(TMemAPIBasic& api, TEditorShell& shell, TEditorMenus& menus)
    : m_api(api),
      m_shell(shell),
      m_menus(menus)
{
    m_api.setEditorEventFilter(this);
}

TEditorEventFilter::~TEditorEventFilter()
{
    // Another filter may have been installed since; that one stays in place.
    if (m_api.editorEventFilter() == this)
        m_api.setEditorEventFilter(nullptr);
}

// Finds the bound control an event is meant for. Null sends handleEditorEvent on to the window
// report, so an unresolved control or one without a named address counts as no control.
TMemProxy* TEditorEventFilter::usableProxy(QObject* watched, QEvent* event) const
{
    // A state display shows a cell but is no control of it.
    if (watched->inherits("StateDisplayWidget"))
        return nullptr;
    auto* proxy = dynamic_cast<TMemProxy*>(watched);
    if (!proxy)
        return nullptr;
    // Only presses and releases go through proxyAt, which may pick another proxy than the widget's
    // own, or none; keys, wheel and focus stay with the widget itself.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: proxy = proxy->proxyAt(static_cast<QMouseEvent*>(event)); break;
    default: break;
    }
    if (!proxy || !proxy->isResolved() || proxy->namedAddress().isEmpty())
        return nullptr;
    return proxy;
}

bool TEditorEventFilter::handleEditorEvent(QObject* watched, QEvent* event, int extra)
{
    if (!watched || !event)
        return false;
    // Every event of every bound control passes here: the others go on at once.
    switch (event->type()) {
    case QEvent::ContextMenu:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide: break;
    default: return false;
    }
    // Tested before the control lookup, so a right click on a bound control reaches the menu as
    // well, even where that control is disabled.
    if (event->type() == QEvent::ContextMenu)
        return channelMenu(watched, static_cast<QContextMenuEvent*>(event));
    // Focus, show and hide events of a usable control end here too: controlGesture answers false
    // to them and no window is reported.
    if (TMemProxy* proxy = usableProxy(watched, event))
        return controlGesture(*proxy, watched, event, extra);
    switch (event->type()) {
    case QEvent::FocusIn: reportWindow(watched, kWindowFocused); break;
    // Losing the focus leaves the window on screen, so it goes from 2 back to 1, not to 0.
    case QEvent::FocusOut:
    case QEvent::Show: reportWindow(watched, kWindowShown); break;
    case QEvent::Hide: reportWindow(watched, kWindowHidden); break;
    default: break;
    }
    return false;
}

void TEditorEventFilter::reportWindow(QObject* watched, int value)
{
    // The notifier's name is what marks a widget as a window with a host command; without a
    // resolved and attached one there is no cell to write, and nothing is reported.
    auto* notifier = watched->findChild<CSimpleNotifier*>(QLatin1String(TEditorMenus::kCommandNotifierName));
    if (!notifier || !notifier->isResolved() || !notifier->isAttached())
        return;
    std::lock_guard lock(m_api);
    // Begin and end are a plain pair, not a scope: a return put between them would leave the shell
    // marked busy.
    m_shell.beginWindowBusy();
    {
        // The window's own notifier takes the value without writing it ...
        TMemProxy::TBusyScope quiet(*notifier);
        notifier->setValue(value);
    }
    // ... and the cell is stored without notifying: the console's window-key notifiers answer
    // every notification, and a report that reached them would open or close the window.
    m_api.setValue(notifier->cellElement(), notifier->parameter(), notifier->channel(), value,
                   TMemAPIBasic::allCellFlags() & ~TMemAPIBasic::notifyFlag(), 0);
    m_shell.endWindowBusy();
}

// Handles resets and undo steps for one control. It answers true for a reset made on a press, and
// for a key or wheel event that the widget handled when it was delivered from here.
bool TEditorEventFilter::controlGesture(TMemProxy& proxy, QObject* watched, QEvent* event, int extra)
{
    if (proxy.disabledUI())
        return false;
    // Gives the snapshot up to pushUndoBuffer and does not delete it here; a null snapshot adds no
    // step.
    const auto pushSnapshot = [&](QBuffer* snapshot) {
        if (snapshot)
            m_api.pushUndoBuffer(snapshot, true, true, false);
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool ctrl = mouse->modifiers() & Qt::ControlModifier;
        // A control without any default falls through to the ordinary press below, Ctrl or not.
        if (ctrl && proxy.numDefaultKind() > 0) {
            // The press already did the reset; its release must not do a second one or add a step.
            if (event->type() == QEvent::MouseButtonRelease)
                return false;
            // Taken before the value changes, so that undo returns to what the control held before
            // the reset.
            if (proxy.undoEnable())
                pushSnapshot(TMemProxy::snapshotToBuffer(&proxy, UInt32(extra)));
            // With two kinds, Ctrl+Shift gives the nominal value and Ctrl alone the default; with
            // one kind both give the default.
            if ((mouse->modifiers() & Qt::ShiftModifier) && proxy.numDefaultKind() > 1)
                proxy.setToNominal(0);
            else
                proxy.setToDefault(0);
            return true;
        }
        // The state at the press stands for the whole drag: the release adds nothing, so one undo
        // takes back the full movement.
        if (event->type() == QEvent::MouseButtonPress && proxy.undoEnable())
            pushSnapshot(TMemProxy::snapshotToBuffer(&proxy, UInt32(extra)));
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::Wheel: {
        // While this control stays the current undo action, later strokes only restart the
        // grouping. Five wheel steps in a row thus push at most one snapshot, the one taken before
        // the first step.
        if (m_api.currentUndoAction() == &proxy) {
            m_api.restartUndoGrouping();
            return false;
        }
        m_api.setCurrentUndoAction(&proxy);
        std::unique_ptr<QBuffer> before(TMemProxy::snapshotToBuffer(&proxy, UInt32(extra)));
        // Delivered here, once, so the step's "before" and "after" frame exactly this event.
        const bool handled = watched->event(event);
        if (handled && before) {
            std::unique_ptr<QBuffer> after(TMemProxy::snapshotToBuffer(&proxy, UInt32(extra)));
            // A key that leaves the control's data as it was adds no step; the unused snapshot is
            // freed with its unique_ptr.
            if (after && after->data() != before->data() && proxy.undoEnable())
                pushSnapshot(before.release());
        }
        return handled;
    }
    default: return false;
    }
}

// Numbers the channels below the AUX strips, reads the names of those from there up to the stereo
// strips from the label list, and answers STEREO for every other value, negative ones included.
QString TEditorEventFilter::channelName(int channel)
{
    if (channel >= 0 && channel < kFirstAUXStrip) {
        int n = channel;
        // In this pair mode even channels count 1 to 16 and odd ones 17 to 32: channel 4 becomes
        // CH3 and channel 5 becomes CH19. Otherwise, and from channel 32 on, the name is the index
        // plus one, so 5 is CH6.
        if (channel < 32 && m_api.getValue(kScenePairMode, 0, 0) == 1)
            n = channel % 2 == 0 ? channel / 2 : channel / 2 + 16;
        return QStringLiteral("CH%1").arg(n + 1);
    }
    if (channel >= kFirstAUXStrip && channel < kFirstStereoStrip) {
        QStringList labels;
        m_api.valueLabels(kDisplayChannelLabel, labels);
        // The list is indexed by console channel.
        return channel < labels.size() ? labels[channel] : QString();
    }
    return QStringLiteral("STEREO");
}

void TEditorEventFilter::copyChannel(QWidget* parent, int channel)
{
    // The check shows its own warning, so a refusal needs no further box here.
    if (!m_menus.checkAutomixPlayback())
        return;
    const int code = m_api.copyChannel(channel);
    if (code != 0)
        m_menus.messages().warning(parent, m_shell.windowTitle(),
                                   QStringLiteral("Copy operation failure code: %1.").arg(code));
}

void TEditorEventFilter::pasteChannel(QWidget* parent, int channel)
{
    if (!m_menus.checkAutomixPlayback())
        return;
    const int code = m_api.pasteChannel(channel);
    if (code == 0) {
        // Only a paste that succeeded reaches killUndo; a failed one leaves the undo steps alone.
        m_api.killUndo();
        return;
    }
    // Stays for codes without a text of their own: -11 and -7 are explained, while -3 would show
    // this placeholder beside its number.
    QString detail = QStringLiteral("<code error>");
    if (code == kPasteProtected)
        detail = QString::fromLatin1(kProtectedDetail);
    else if (code == kPasteIncompatible)
        detail = QString::fromLatin1(kIncompatibleDetail);
    m_menus.messages().warning(parent, m_shell.windowTitle(),
                               QStringLiteral("Paste operation failure code: %1.\n\n  %2").arg(code).arg(detail));
}

// Builds one menu from two independent parts: copy, paste and open for a channel, layer and view
// for a layer window's strip group. Either part may be absent; with neither, no menu appears.
bool TEditorEventFilter::channelMenu(QObject* watched, QContextMenuEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    // Looks downwards first, for a click on the window around the group, then upwards, for a click
    // on something inside it.
    ChannelGroup* group = watched->findChild<ChannelGroup*>(QLatin1String(ChannelGroup::kGroupName));
    if (!group)
        group = selfOrAncestor<ChannelGroup>(watched);
    ChannelStrip* strip = selfOrAncestor<ChannelStrip>(watched);
    int channel = strip ? strip->currentChannel() : -1;
    const bool stereoPanel = hasAncestorOfClass(watched, "KR7KStereoPanel");
    // The stereo panel stands for the stereo channel where no strip with a channel was clicked.
    if (channel < 0 && stereoPanel)
        channel = kFirstStereoStrip;
    // A remote strip lies above the limit: it gets no channel items, but still the layer and view
    // items of its group.
    const bool hasChannel = channel >= 0 && channel <= kLastMenuStrip;
    if (!hasChannel && !group)
        return false;

    // The menu runs an event loop of its own, in which the widget may be deleted; the pointer then
    // turns null and a failure box has no parent.
    QPointer<QWidget> target(widget);
    auto menu = std::make_unique<QMenu>(widget);
    if (hasChannel) {
        menu->addAction(QStringLiteral("Copy"), [this, target, channel] { copyChannel(target, channel); });
        QAction* paste =
            menu->addAction(QStringLiteral("Paste"), [this, target, channel] { pasteChannel(target, channel); });
        paste->setEnabled(m_api.canPasteChannel(channel));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Open ") + channelName(channel),
                        [this, channel] { m_shell.editor_selectedChannelAt(channel); });
    }
    if (group) {
        if (hasChannel)
            menu->addSeparator();
        QMenu* layers = menu->addMenu(QStringLiteral("Layer"));
        // Held weakly for the same reason: with the layer window gone, choosing a layer does
        // nothing.
        QPointer<MainMixerLayerWindow> window = group->layerWindow();
        for (int layer = 0; layer < MainMixerLayerWindow::kLayerCount; ++layer) {
            QAction* item = layers->addAction(QString::fromLatin1(kLayerItems[layer]), [window, layer] {
                if (window)
                    window->setLayer(layer);
            });
            item->setCheckable(true);
            item->setChecked(window && window->layer() == layer);
        }
        menu->addSeparator();
        QMenu* view = menu->addMenu(QStringLiteral("View"));
        m_menus.populateViewMenu(group, *view);
    }
    menu->exec(event->globalPos());
    event->accept();
    // Asks for the strip's own channel rather than hasChannel: a remote strip's menu also answers
    // true, one opened on the layer window outside its strips false.
    return (strip && strip->currentChannel() >= 0) || stereoPanel;
}
