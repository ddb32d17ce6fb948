/*
 * Shows one of three pictures for a level meter: off, below the threshold, or at or above it.
 * Levels arrive through process(), while state, threshold and the online flag come through their
 * own callbacks; pictureOfRule() combines them and showPicture() draws the result.
 * chooseThresholdTable() must have run before the rule is evaluated, which the constructor
 * ensures. registerObserver() and unregisterObserver() set up and take down the meter link and the
 * two notifiers.
 */
#include "widgets/controls/CThresholdMeter.h"

#include "memory/api/binding/CSimpleNotifier.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

CThresholdMeter::CThresholdMeter(QWidget* parent, const char* name) : TPictureMeter(parent, name)
{
    setFocusPolicy(Qt::ClickFocus);
    chooseThresholdTable();
}

CThresholdMeter::~CThresholdMeter() { m_link.release(); }

// ---- pictures

// Fits the widget to the first picture and shows the off picture.
void CThresholdMeter::reloadPictures()
{
    m_pictures = m_imageList.load();
    if (!m_pictures.empty() && m_pictures.front().width() != 0)
        setFixedSize(m_pictures.front().size());
    // No picture has index -1, so if there is none to show, the next refresh sees a difference and
    // tries again.
    m_shown = -1;
    showPicture(kOffPicture);
}

void CThresholdMeter::showPicture(int picture)
{
    // With too few pictures loaded the old face and m_shown both stay as they were.
    if (picture < 0 || picture >= int(m_pictures.size()))
        return;
    m_shown = picture;
    // A pixmap with a side of 0 cannot be painted on, hence at least 1 by 1.
    QPixmap face(size().expandedTo(QSize(1, 1)));
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.drawPixmap(0, 0, m_pictures[size_t(picture)]);
    painter.end();
    setErasePixmap(face);
}

void CThresholdMeter::paintEvent(QPaintEvent* event) { paintWholePicture(this, event, erasePixmap()); }

// ---- the rule

int CThresholdMeter::pictureOfRule() const
{
    // Offline or state 0 wins over any level.
    if (!m_online || m_state == 0)
        return kOffPicture;
    // The threshold's magnitude is the table index, held to the last usable entry: with a highest
    // index of 60, -20 reads entry 20 and -80 reads entry 60.
    const int index = std::min(std::abs(m_threshold), m_highestThresholdIndex);
    const unsigned limit = m_table[index];
    // A level equal to the limit already counts as reached.
    return unsigned(m_level.load()) < limit ? kBelowPicture : kAtOrAbovePicture;
}

void CThresholdMeter::triggerUpdate()
{
    m_shown = -1;
    showPicture(pictureOfRule());
}

void CThresholdMeter::changeState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    showPicture(pictureOfRule());
}

void CThresholdMeter::changeThreshold(int threshold)
{
    if (threshold == m_threshold)
        return;
    m_threshold = threshold;
    showPicture(pictureOfRule());
}

void CThresholdMeter::onlineChange(bool on)
{
    m_online = on;
    // A level from before the change must not light the meter afterwards.
    m_level.store(0);
    showPicture(pictureOfRule());
}

void CThresholdMeter::resetMeter()
{
    m_level.store(0);
    showPicture(kOffPicture);
}

// ---- registration

void CThresholdMeter::chooseThresholdTable()
{
    // The fallback is a table of one entry, so pictureOfRule() needs no special case: every
    // threshold is held to index 0.
    m_singleThreshold = uint16_t(m_thresholdLevel);
    m_table = &m_singleThreshold;
    m_highestThresholdIndex = 0;
    int highest = 0;
    // The end marker is never compared with.
    if (const uint16_t* table = boundScaleTable(highest)) {
        m_table = table;
        // The last entry is the end marker, so the usable ones stop one before it.
        m_highestThresholdIndex = highest - 1;
    }
}

void CThresholdMeter::releaseNotifiers()
{
    // Either notifier may be absent, since deleting a null pointer does nothing.
    delete m_stateNotifier.data();
    delete m_thresholdNotifier.data();
}

void CThresholdMeter::registerObserver()
{
    chooseThresholdTable();
    m_threshold = 0;
    if (!isResolved() || !m_api)
        return;
    if (isConnected()) {
        m_link.registerMeter(m_api, this, cellElement(), parameter(), channel(), &CThresholdMeter::onlineChange);
        // Read once as the starting value; onlineChange() reports later changes.
        m_online = m_api->isOnline();
        // Attaching again replaces the notifiers, so no slot is called twice for one change.
        releaseNotifiers();
        const int index = base() + channel();
        if (!m_stateAddress.isEmpty())
            m_stateNotifier = createNotifier(m_api, this, m_stateAddress, index, SLOT(changeState(int)));
        if (!m_thresholdAddress.isEmpty())
            m_thresholdNotifier = createNotifier(m_api, this, m_thresholdAddress, index, SLOT(changeThreshold(int)));
    }
    m_level.store(0);
    if (!m_pictures.empty()) {
        m_shown = -1;
        showPicture(kOffPicture);
    }
}

void CThresholdMeter::unregisterObserver()
{
    if (isResolved() && m_api) {
        if (m_link.isRegistered()) {
            m_link.release();
            m_online = false;
            releaseNotifiers();
        }
        m_level.store(0);
        showPicture(kOffPicture);
    }
    // Cleared even when the address was not resolved and there was nothing to release.
    m_proxyFlags &= uint8_t(~kConnected);
}

// ---- values

void CThresholdMeter::process(const UINT8* data, int kind, UInt32)
{
    if (kind != kRefresh)
        return;
    // Stored before the acceptNotification() check, so a call that ends there still leaves its
    // level for the next redraw. A refresh without data keeps the last level.
    if (data)
        m_level.store(meterValue(data));
    if (!acceptNotification())
        return;
    const int picture = pictureOfRule();
    // Levels arrive far more often than the picture changes, so an equal result draws nothing.
    if (picture != m_shown)
        showPicture(picture);
}
