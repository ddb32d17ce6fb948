#pragma once
// The dock window that carries the stereo window at the edge of the main window around the
// workspace. When it is closed (its close button, or hidden by the shell) it deletes itself
// later, and the stereo window inside it with it. Being covered, its main window being
// minimised, or being undocked or docked again is no close. GUI thread.

#include <QDockWidget>

class CDockWindow : public QDockWidget
{
    Q_OBJECT

public:
    explicit CDockWindow(const QString& title, QWidget* parent = nullptr);

public slots:
    void handle_visibilityChanged(bool visible);
};
