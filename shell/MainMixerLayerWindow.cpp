/*
 * Builds a scrolling row of channel strips that shows one layer. postInitialize creates the strips
 * and ties them to the memory API; from then on a layer change enters through setLayer or
 * setPrivateData, passes takeLayer and reaches the strips as layerChanged. A primary window is
 * also wired to the key-select-layer notifier in both directions and a slave is not, so
 * setSlaveWindow has to be called before postInitialize. One packed value carries the layer and
 * the strips' state through a close and reopen.
 */
#include "shell/MainMixerLayerWindow.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "platform/host/CAppServer.h"
#include "shell/EditorRegistry.h"
#include "windows/channel/ChannelStrip.h"

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVariant>

#include <algorithm>

template <>
inline constexpr EEditorWindowRole kEditorWindowRole<MainMixerLayerWindow> = EEditorWindowRole::kMixerLayer;

namespace {

constexpr const char* kLayerIdProperty = "layerId";

} // namespace

void joinMixerLayerWindow(TEditorShell& shell)
{
    shell.setWindowClass(kWindowMixerLayer, &openWindowOf<MainMixerLayerWindow>);
}

ChannelGroup::ChannelGroup(QWidget* parent, const char* name, int stripType, MainMixerLayerWindow* layerWindow)
    : QWidget(parent),
      m_stripType(stripType),
      m_layerWindow(layerWindow)
{
    setObjectName(QString::fromLatin1(name));
}

void ChannelGroup::addStrip(int index, TMemAPIBasic& api)
{
    const QByteArray name = QByteArray("ChannelStrip") + QByteArray::number(index);
    auto* strip = new ChannelStrip(this, name.constData());
    // The first strip added stands for the whole row when the sound mode is compared.
    if (!m_firstStrip)
        m_firstStrip = strip;
    strip->setStripType(m_stripType);
    connect(this, &ChannelGroup::layerUpdate, strip, &ChannelStrip::updateLayers);
    strip->postInitialize(&api);
    strip->setPosition(index);
    if (m_layerWindow)
        connect(m_layerWindow, &MainMixerLayerWindow::layerChanged, strip, &ChannelStrip::layerChanged);
    if (QLayout* row = layout())
        row->addWidget(strip);
}

QList<ChannelStrip*> ChannelGroup::strips() const
{
    return findChildren<ChannelStrip*>(QString(), Qt::FindDirectChildrenOnly);
}

void ChannelGroup::setSoundMode(int mode)
{
    for (ChannelStrip* strip : strips())
        strip->setSurroundShown(mode == kSoundSurround);
}

MainMixerLayerWindow::MainMixerLayerWindow(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QScrollArea(parent)
{
    setWindowFlags(windowFlags() | flags);
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Closing destroys the window, so a pointer kept elsewhere dangles after a close.
    setAttribute(Qt::WA_DeleteOnClose);
}

ChannelGroup* MainMixerLayerWindow::channelGroup() const
{
    return findChild<ChannelGroup*>(QString::fromLatin1(ChannelGroup::kGroupName));
}

void MainMixerLayerWindow::postInitialize(TMemAPIBasic& api)
{
    // m_api doubles as the "already built" flag; a second pass would add another 16 strips and
    // connect the signals twice.
    if (m_api)
        return;
    m_api = &api;
    setWindowTitle(QStringLiteral("Layer"));

    auto* mainGroup = new QWidget;
    mainGroup->setObjectName(QStringLiteral("Main Group"));
    mainGroup->setAttribute(Qt::WA_StaticContents);
    auto* mainRow = new QHBoxLayout(mainGroup);
    mainRow->setContentsMargins(0, 0, 0, 0);
    mainRow->setSpacing(0);

    auto* group = new ChannelGroup(mainGroup, ChannelGroup::kGroupName, kStripType, this);
    // The strips size the row to their stacked height (ChannelStrip::updateLayers).
    auto* stripRow = new QHBoxLayout(group);
    stripRow->setContentsMargins(0, 0, 0, 0);
    stripRow->setSpacing(0);
    mainRow->addWidget(group, 0, Qt::AlignTop);
    mainRow->addStretch();
    for (int index = 0; index < ChannelGroup::kStripCount; ++index)
        group->addStrip(index, api);
    setWidget(mainGroup);
    setWidgetResizable(true);

    // The workspace framed the window before it had its strips.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->adjustSize();

    connect(&api, &TMemAPIBasic::surroundModeChanged, this, &MainMixerLayerWindow::setSoundMode);
    // The signal reports later changes only, so the mode in force now is read from the session
    // options and applied by hand.
    const bool surround = api.sessionOptions().has(kOptionSoundMode);
    if (ChannelStrip* first = group->firstStrip(); first && first->isSurroundShown() != surround)
        group->setSoundMode(surround ? kSoundSurround : kSoundStereo);
    // Sent once all strips exist and show the right sound mode, since their stacked height sets
    // the height of the row.
    emit group->layerUpdate();

    if (auto* notifier = qobject_cast<CSimpleNotifier*>(api.keySelectLayerNotifier())) {
        // The slave flag is read here only; setting it later would not undo these two connections.
        if (!m_slave) {
            connect(notifier, &CSimpleNotifier::valueChanged, this, &MainMixerLayerWindow::setLayer);
            connect(this, &MainMixerLayerWindow::layerChanged, notifier, &CSimpleNotifier::setValue);
        }
        // Every layer window connected to the notifier takes the current layer at once.
        const int current = notifier->value();
        // Emitted by hand because the value itself has not changed. A new primary window leaves
        // its initial layer -1 this way, while windows already on this layer return early in
        // setLayer.
        emit notifier->valueChanged(current);
        emit notifier->valueChangedObj(current, notifier);
    }
}

QSize MainMixerLayerWindow::sizeHint() const
{
    const QWidget* content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return content->sizeHint() + QSize(frame, frame);
}

void MainMixerLayerWindow::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Made shorter than its strips, the window shows their lower part, the faders and the SEL, SOLO
    // and ON keys the user reaches for most, and lets the knobs above them scroll out of sight.
    if (event->size().height() != event->oldSize().height())
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    // Cut below, the window keeps every strip in sight beside its scroll bar; whole, it has no
    // room to spare beside them, where a wider window would show a blank band.
    const ChannelGroup* group = channelGroup();
    // Until both the row and the window have a real maximum size there is nothing to derive a
    // width limit from.
    if (!group || group->maximumWidth() == QWIDGETSIZE_MAX || maximumHeight() == QWIDGETSIZE_MAX)
        return;
    // The bar's width counts only while the window is too short. With a row maximum of 800 and a
    // bar of 16, the limit is 816 plus kLayerWindowFrame, or 800 plus the frame at full height.
    const int bar = height() < sizeHint().height() ? verticalScrollBar()->sizeHint().width() : 0;
    const int most = group->maximumWidth() + ChannelStrip::kLayerWindowFrame + bar;
    // Also ends the recursion: the calls below can raise another resize event, which finds the
    // limit already set.
    if (maximumWidth() == most)
        return;
    setMaximumWidth(most);
    // The room its frame gave beyond the old maximum, taken now: the scroll bars are then laid out
    // once, for the final width.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame->widget() == this) {
        const int room = std::min(frame->contentsRect().width(), most);
        if (room > width())
            resize(room, height());
    }
}

void MainMixerLayerWindow::setSlaveWindow(bool slave)
{
    m_slave = slave;
    // An invalid QVariant removes the dynamic property, so a primary window ends up without one.
    setProperty(kLayerIdProperty, slave ? QVariant(m_layer) : QVariant());
}

void MainMixerLayerWindow::takeLayer(int layer)
{
    // Stored before the signal goes out: the notifier may send the same layer back, and setLayer
    // then sees no difference and stops the loop.
    m_layer = layer;
    if (m_slave)
        setProperty(kLayerIdProperty, m_layer);
    CAppServer::PrepareForBusyAction(nullptr);
    emit layerChanged(layer);
}

void MainMixerLayerWindow::setLayer(int layer)
{
    if (layer == m_layer)
        return;
    takeLayer(layer);
}

void MainMixerLayerWindow::setSoundMode(int mode)
{
    ChannelGroup* group = channelGroup();
    if (!group || !group->firstStrip())
        return;
    // Strips change mode together, so the first one tells whether there is anything to do.
    if (group->firstStrip()->isSurroundShown() != (mode == kSoundSurround))
        group->setSoundMode(mode);
}

void MainMixerLayerWindow::getPrivateData(QVariant& out)
{
    ChannelGroup* group = channelGroup();
    if (!group)
        return;
    const QList<ChannelStrip*> strips = group->strips();
    if (strips.isEmpty())
        return;
    // Layer 2 with strip state 0x5 packs to 0x02000005. Without strips, out is left untouched.
    out = QVariant::fromValue<uint>(uint(m_layer & 0xF) << 24 | strips.first()->getState());
}

void MainMixerLayerWindow::setPrivateData(const QVariant& value)
{
    ChannelGroup* group = channelGroup();
    if (!group)
        return;
    const uint data = value.toUInt();
    // 0x02000005 gives layer 2 here and state 0x5 below. A value that does not convert reads as 0,
    // meaning layer 0 and an empty state.
    const int layer = int((data >> 24) & 0xF);
    bool layerTaken = false;
    for (ChannelStrip* strip : group->strips()) {
        strip->setState(data & 0xFFFFFF);
        // Taken once, after the first strip has its state; layerChanged then reaches every strip
        // and, in a primary window, the notifier too.
        if (!layerTaken && layer != m_layer) {
            takeLayer(layer);
            layerTaken = true;
        }
    }
}
