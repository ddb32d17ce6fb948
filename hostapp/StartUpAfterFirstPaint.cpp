#include "hostapp/StartUpAfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

StartUpAfterFirstPaint::StartUpAfterFirstPaint(QObject* parent, std::function<QWidget*()> page,
                                               std::function<void()> startUp, std::chrono::milliseconds latest)
    : QObject(parent),
      m_page(std::move(page)),
      m_startUp(std::move(startUp))
{
    qApp->installEventFilter(this);
    QTimer::singleShot(latest, this, [this] { run(); });
}

bool StartUpAfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    // Every widget's paint passes here before the first paint ends: the page is looked for only
    // until it is found.
    if (event->type() != QEvent::Paint)
        return false;
    if (!m_pageFound)
        m_pageFound = m_page();
    // The window and its children paint in one pass: it has ended when the loop runs again.
    if (m_pageFound && watched == m_pageFound)
        QTimer::singleShot(0, this, [this] { run(); });
    return false;
}

void StartUpAfterFirstPaint::run()
{
    if (m_ran)
        return;
    m_ran = true;
    qApp->removeEventFilter(this);
    m_startUp();
    deleteLater();
}
