#include "widgets/controls/COnOffButtonBase.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// The stereo pair's two strips; a select key of 64 stands for both.
constexpr int kStereoLeft = kFirstStereoStrip;
constexpr int kStereoRight = kFirstStereoStrip + 1;
// Select keys of paired channels below the stereo strips blink while the partner is selected.
constexpr int kFirstUnpairedSelect = kFirstStereoStrip;

} // namespace

COnOffButtonBase::COnOffButtonBase(QWidget* parent, const char* name) : CToolButtonBase(parent, name)
{
    setToggleButton(true);
    connect(this, &CToolButtonBase::stateChanged, this, &COnOffButtonBase::handleStateChanged);
    TMemProxy::setNumDefaultKind(0);
}

COnOffButtonBase::~COnOffButtonBase() = default;

bool COnOffButtonBase::blinkPhaseOn() const { return m_api && m_api->blinkPhase(); }

void COnOffButtonBase::drawFace(QPainter* painter) const
{
    const QPixmap face = currentPicture();
    if (painter && !face.isNull())
        painter->drawPixmap(0, 0, face);
}

// ---- reading

bool COnOffButtonBase::readsOn(int value) const
{
    if (m_bitMask != 0) {
        const int ownBit = 1 << (channel() % 32);
        value = ((value & m_bitMask) != 0 || m_bitMask == ownBit) ? 1 : 0;
    }
    const int onValue = m_selectMode ? m_selectChannel : (m_boolClipValue != 0 ? m_boolClipValue : 1);
    return (value == onValue) != m_invertedLogic;
}

int COnOffButtonBase::selectedStrip() const
{
    const int layer = m_api->getValue(kBackupKeySelect, kKeySelectLayer, 0);
    const int selected = m_api->getValue(kBackupKeySelect, kKeySelectSelCh, 0);
    if (layer < KeySelectParam::kFirstRemoteLayer)
        return selected;
    const int remote = layer - KeySelectParam::kFirstRemoteLayer;
    if (m_api->getValue(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, remote)
        == SetupRemoteParam::kTargetUserLayer)
        return selected;
    // The remote layer's first strip plus its selected position (66 and up for the first remote
    // layer, 82 and up for the second).
    return kFirstRemoteStrip + kStripsPerLayer * remote
        + m_api->getValue(kBackupKeySelect, kKeySelectSelRmt1 + remote, 0);
}

void COnOffButtonBase::process(const UINT8* data, int kind, UInt32)
{
    int value = 0;
    bool current = false;
    if (!valueToShow(data, kind, value, &current))
        return;
    // The current value is, for a select key, the selected strip.
    if (current && m_selectMode)
        value = selectedStrip();
    TUpdateGuard guard(kind, *this);
    setOn(readsOn(value));
}

// ---- writing

void COnOffButtonBase::handleStateChanged(int state)
{
    if (m_selectMode)
        handleSelectState(state);
    else
        writeState(state);
}

void COnOffButtonBase::handleStateChangedSilent(int state)
{
    TBusyScope busy(*this);
    handleStateChanged(state);
}

void COnOffButtonBase::writeState(int state)
{
    const int onValue = m_boolClipValue != 0 ? m_boolClipValue : 1;
    const bool on = state == NS_Toolkit::kOn;
    int value = on != m_invertedLogic ? onValue : 0;
    if (m_bitMask != 0 && isBound()) {
        // A linked unit's cell always carries its own bit.
        const int cell = m_api->getValue(cellElement(), parameter(), channel());
        value = (value != 0 ? cell | m_bitMask : cell & ~m_bitMask) | (1 << (channel() % 32));
    }
    writeIfIdle(value);
    showFace();
}

void COnOffButtonBase::handleSelectState(int state)
{
    // The state's own picture shows at once, even while the pressed look lasts.
    const bool pressed = m_pressed;
    m_pressed = false;
    if (m_api) {
        const bool stereo = m_selectChannel == kStereoLeft || m_selectChannel == kStereoRight;
        const int partner = m_selectChannel == kStereoLeft ? kStereoRight : -1;
        const int selected = stereo ? m_api->getValue(kBackupKeySelect, kKeySelectSelCh, 0) : selectedStrip();
        if (state == NS_Toolkit::kOn) {
            int target = m_selectChannel;
            if (stereo) {
                // Clicking the selected stereo key selects the other side of the pair.
                target = kStereoLeft + m_api->getValue(kBackupKeySelect, kKeySelectSelStereo, 0);
                if (target == selected)
                    target = target == kStereoLeft ? kStereoRight : kStereoLeft;
            }
            if (busyDepth() == 0)
                m_api->setSelectedChannel(target);
        } else if ((selected == m_selectChannel || (partner >= 0 && selected == partner)) && !isOn()) {
            // A select key cannot be switched off by clicking it.
            setOn(true);
        }
    }
    runBlinkRule();
    showFace();
    m_pressed = pressed;
}

// ---- binding

void COnOffButtonBase::registerObserver()
{
    if (!isBound())
        return;
    TBusyScope busy(*this);
    if (m_selectMode) {
        // The key watches the console's selection, not a cell of its own channel.
        m_selectChannel = base() + channel();
        setCellChannel(0);
    }
    m_api->addObserver(this, observerKey(), nullptr, false);
    if (!m_selectMode)
        return;
    if (m_selectChannel == kStereoLeft)
        m_api->addObserver(this, makeMemAddress(cellElement(), parameter(), kStereoRight), nullptr, false);
    delete m_pairNotifier;
    m_pairNotifier = nullptr;
    const bool wasPaired = m_pairMode;
    m_pairNotifier =
        createNotifier(m_api, this, QString::fromLatin1(kPairModeAddress), m_selectChannel, SLOT(pairModeChanged(int)));
    m_pairMode = m_pairNotifier->value() != 0;
    if (m_pairMode != wasPaired)
        runBlinkRule();
    connect(m_api, &TMemAPIBasic::channelChanged, this, &COnOffButtonBase::channelChanged, Qt::UniqueConnection);
}

void COnOffButtonBase::removeObservers()
{
    if (m_selectMode && m_selectChannel == kStereoLeft)
        m_api->removeObserver(this, makeMemAddress(cellElement(), parameter(), kStereoRight));
    removeSelfObserver();
}

// ---- blinking

void COnOffButtonBase::pairModeChanged(int paired)
{
    const bool pairMode = paired != 0;
    if (pairMode == m_pairMode)
        return;
    m_pairMode = pairMode;
    runBlinkRule();
}

void COnOffButtonBase::channelChanged(int) { runBlinkRule(); }

void COnOffButtonBase::runBlinkRule()
{
    // The other channel of the pair is selected: only bit 0 differs.
    const bool blink = m_selectChannel >= 0 && m_selectChannel < kFirstUnpairedSelect && m_pairMode && m_api
        && (m_api->selectedChannel() ^ m_selectChannel) == 1;
    if (blink)
        startBlink();
    else
        stopBlink();
}

void COnOffButtonBase::startBlink()
{
    if (m_api->isClosing())
        return;
    m_blinking = true;
    if (QTimer* timer = m_api->startAutomixBlink()) {
        m_blinkTimer = timer;
        connect(timer, &QTimer::timeout, this, &COnOffButtonBase::doBlink, Qt::UniqueConnection);
    }
}

void COnOffButtonBase::stopBlink()
{
    m_blinking = false;
    if (m_blinkTimer && !(m_api && m_api->isClosing()))
        disconnect(m_blinkTimer, &QTimer::timeout, this, &COnOffButtonBase::doBlink);
    showFace();
}

void COnOffButtonBase::doBlink() { showFace(); }

// ---- pictures

void COnOffButtonBase::showFace()
{
    const QPixmap face = currentPicture();
    if (face.isNull()) {
        clearErasePixmap();
        return;
    }
    updateErasePixmapSlot();
    update();
}

void COnOffButtonBase::updateErasePixmapSlot()
{
    // A look's picture of the key's own size is the look as it stands: the key keeps the shared
    // picture itself rather than a drawn copy of it (and the copy's paint engine), one per key.
    if (const QPixmap look = currentPicture(); !look.isNull() && look.size() == size()) {
        setErasePixmap(look);
        return;
    }
    QPixmap& picture = ensureErasePixmap();
    // Cleared first: a look with transparent parts must not keep the previous look's pixels.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawFace(&painter);
}

void COnOffButtonBase::paintEvent(QPaintEvent* event)
{
    if (!hasErasePixmap() || erasePixmap().size() != size())
        showFace();
    // A key without a picture for its look is the toolkit's button, backing picture or not.
    if (!hasErasePixmap() || currentPicture().isNull()) {
        CToolButtonBase::paintEvent(event);
        return;
    }
    QPainter painter(this);
    paintErasePixmap(painter, event->rect());
}

// ---- mouse

void COnOffButtonBase::clickDelayDone()
{
    m_pressed = false;
    showFace();
}

void COnOffButtonBase::passRelease(QMouseEvent* event, bool switches)
{
    if (switches)
        CToolButtonBase::mouseReleaseEvent(event);
    else
        setDown(false);
}

void COnOffButtonBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || disabledUI() || m_pressed || !acceptsPress(event)) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_switchedAtPush = false;
    const TOnOffStateTrigger trigger = isOn() ? m_offTrigger : m_onTrigger;
    if (trigger == buttonPush) {
        m_pressed = false;
        showFace();
        CToolButtonBase::mousePressEvent(event);
        CToolButtonBase::mouseReleaseEvent(event);
        m_switchedAtPush = true;
        return;
    }
    showFace();
    CToolButtonBase::mousePressEvent(event);
}

void COnOffButtonBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool reaches = releaseReachesButton(event);
    if (m_switchedAtPush) {
        m_switchedAtPush = false;
        m_pressed = false;
        showFace();
        passRelease(event, reaches);
        return;
    }
    if (disabledUI() || !hasPressedLook()) {
        m_pressed = false;
        showFace();
        passRelease(event, reaches);
        return;
    }
    if (m_bitMask != 0 && rect().contains(event->position().toPoint())) {
        const bool yes =
            askConfirmation(m_api, this, isOn() ? QStringLiteral("Unlink GEQ?") : QStringLiteral("Link GEQ?"));
        clickDelayDone();
        passRelease(event, yes);
        return;
    }
    startClickDelay(m_clickTimer, this, m_clickDelay, &COnOffButtonBase::clickDelayDone);
    passRelease(event, reaches);
}
