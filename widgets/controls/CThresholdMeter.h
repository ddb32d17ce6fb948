#pragma once
// A three-state lamp on a console meter: off, level at or above a threshold, level below it. The
// channel strip's gate lamp is one: off while the gate is off or the editor offline, green while
// the gate's gain reduction rests, red while the gate attenuates. Its on/off state and its
// threshold can each follow a further console parameter (stateNamedAddress,
// thresholdNamedAddress); the threshold's magnitude then indexes a scale table of the memory API.
// It registers with the meter service as CMeter does, without a channel mode.
//
// Threads: GUI thread; process() from another thread stores the level and posts one refresh.
// A lamp never writes: no undo snapshot, no default.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TPictureMeter.h"

#include <QPixmap>
#include <QPointer>

#include <atomic>
#include <vector>

class CSimpleNotifier;

class CThresholdMeter : public TPictureMeter
{
    Q_OBJECT
    KR_BOUND_CONTROL
    KR_PICTURE_METER
    Q_PROPERTY(int meterThresholdTableId READ meterThresholdTableId WRITE setMeterThresholdTableId)
    Q_PROPERTY(int thresholdLevel READ thresholdLevel WRITE setThresholdLevel)
    Q_PROPERTY(QString stateNamedAddress READ stateNamedAddress WRITE setStateNamedAddress)
    Q_PROPERTY(QString thresholdNamedAddress READ thresholdNamedAddress WRITE setThresholdNamedAddress)

public:
    // Pictures of the list: off, at or above the threshold, below it.
    enum EPicture { kOffPicture = 0, kAtOrAbovePicture = 1, kBelowPicture = 2 };

    explicit CThresholdMeter(QWidget* parent = nullptr, const char* name = nullptr);
    ~CThresholdMeter() override;

    int meterThresholdTableId() const { return m_tableId; }
    int thresholdLevel() const { return m_thresholdLevel; }
    QString stateNamedAddress() const { return m_stateAddress; }
    QString thresholdNamedAddress() const { return m_thresholdAddress; }

    int level() const { return m_level.load(); }
    int shownPicture() const { return m_shown; }
    int state() const { return m_state; }
    int threshold() const { return m_threshold; }
    bool isOnline() const { return m_online; }
    // The picture the rule asks for now (it may not exist in the list).
    int pictureOfRule() const;

public slots:
    // Shows the picture of the rule even when it shows already.
    void triggerUpdate();
    void changeState(int state);
    void changeThreshold(int threshold);
    // Take effect at the next registration.
    void setStateNamedAddress(const QString& address) { m_stateAddress = address; }
    void setThresholdNamedAddress(const QString& address) { m_thresholdAddress = address; }
    void setThresholdLevel(int level) { m_thresholdLevel = int16_t(level); }
    void setMeterThresholdTableId(int id) { m_tableId = id; }

private:
    // Shows the picture when the list holds it (render, erase pixmap, repaint).
    void showPicture(int picture);
    void releaseNotifiers();

    std::atomic<int> m_level{0};
    int m_shown = kOffPicture;
    QString m_stateAddress;
    QString m_thresholdAddress;
    QPointer<CSimpleNotifier> m_stateNotifier;
    QPointer<CSimpleNotifier> m_thresholdNotifier;
    int m_state = 0;
    int m_threshold = 0;
    int m_highestThresholdIndex = 0;
    bool m_online = false;
    int16_t m_thresholdLevel = 0;
    // The scale table of the memory API, or the single thresholdLevel.
    const uint16_t* m_table = nullptr;
    uint16_t m_singleThreshold = 0;
};
