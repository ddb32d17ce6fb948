#pragma once
// Runs the host's start-up step (the first synchronisation with the console, or the project
// opened) once the editor's page has painted: its work on the GUI thread (the progress dialog,
// the memory received) would otherwise come before the first paint, which the user waits for. A
// page that never paints (kept off the screen, minimised) starts it after the latest wait.
//
// Made, run and destroyed on the GUI thread; a child of the given parent, it deletes itself once
// the step has run, and the step runs at most once.

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

class QWidget;

class StartUpAfterFirstPaint : public QObject
{
public:
    static constexpr std::chrono::milliseconds kLatest{3000};

    // page gives the widget whose first paint starts the step (none yet: not painted).
    StartUpAfterFirstPaint(QObject* parent, std::function<QWidget*()> page, std::function<void()> startUp,
                           std::chrono::milliseconds latest = kLatest);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    std::function<QWidget*()> m_page;
    QPointer<QWidget> m_pageFound; // asked for until there is one
    std::function<void()> m_startUp;
    bool m_ran = false;
};
