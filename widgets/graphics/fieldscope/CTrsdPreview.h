#pragma once
// The small animated picture of the Turnsonde editor: it plays, without the console, the
// movement the effect's parameters describe (CTrsdPreviewModel): the sound image, an ellipse
// with its direction line, moving and changing between its two keys and turning, with the two
// key positions marked and the offset's path between them. It steps every 45 ms, or after a
// cycle's one-second pause, on an IApiClock: the process's steady clock unless setClock gives
// another. No mouse or key handling.
//
// Binding: the named address kNamedAddress attaches the preview at its effect unit;
// registration makes one notifier per parameter it plays (23), replacing those of an earlier
// registration. Every slot fed by a notifier ignores its argument and reads its cell. The
// editor sets the degree step.
//
// Threads: GUI thread.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/graphics/fieldscope/CTrsdPreviewModel.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class CSimpleNotifier;
class IApiClock;
class IApiTimer;

class CTrsdPreview : public TPictureWidget<QWidget>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES

public:
    static constexpr const char* kNamedAddress = "FEkEffect/";

    explicit CTrsdPreview(QWidget* parent = nullptr, const char* name = nullptr);
    ~CTrsdPreview() override;

    QSize sizeHint() const override { return {112, 109}; }
    void registerObserver() override;
    // The clock of the steps (null: the steady clock); the next step comes a tick from now.
    void setClock(IApiClock* clock);

    // Draws the picture into the erase picture, as a paint does, and returns it.
    const QPixmap& render();
    const CTrsdPreviewModel& model() const { return m_model; }
    // The delay the step timer was last started with.
    int nextStepMs() const { return m_nextStep; }
    int paintCount() const { return m_paints; }
    int stepCount() const { return m_steps; }

public slots:
    // Every kind is ignored: the preview writes nothing and has nothing to save.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
    void setIpModeOffset(int ignored);
    void setRotMode(int ignored);
    void setRadiusKey1(int ignored);
    void setRadiusKey2(int ignored);
    void setRratioKey1(int ignored);
    void setRratioKey2(int ignored);
    void setOffsetXKey1(int ignored);
    void setOffsetXKey2(int ignored);
    void setOffsetYKey1(int ignored);
    void setOffsetYKey2(int ignored);
    void setSpRadius(int ignored);
    void setSpRRatio(int ignored);
    void setSpOffset(int ignored);
    void setSpDegree(int ignored);
    void setPbModeRadius(int ignored);
    void setPbModeRRatio(int ignored);
    void setPbModeOffset(int ignored);
    void setPbModeDegree(int ignored);
    void setRadius(int ignored);
    void setRratio(int ignored);
    void setOffsetX(int ignored);
    void setOffsetY(int ignored);
    void setDegree(int ignored);
    // Degrees, at least 1.
    void setDegreeStep(int step);
    void rateTimerSlot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int read(int param) const;
    // Repaints and restarts the step timer as a setter of the model asks.
    void follow(int after);
    void startStep(int ms);
    void paintPreview(QPainter& painter);

    CTrsdPreviewModel m_model;
    IApiClock* m_clock = nullptr;
    std::unique_ptr<IApiTimer> m_stepTimer;
    int m_nextStep = 0;
    QList<QPointer<CSimpleNotifier>> m_notifiers;
    int m_paints = 0;
    int m_steps = 0;
};
