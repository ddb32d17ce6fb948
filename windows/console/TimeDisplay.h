#pragma once
// The Timecode Counter: the console's time code, large, green on black. The window only lays out
// its time widget and repaints it when the console's frame reference changes (the trailing point
// of drop-frame references); the time itself reaches the widget through the memory API, which
// the editor shell hands the widget to once the window is open. Its size is the widget's, never
// below 418 x 78, and fixed.
//
// Threads: GUI thread only.

#include <QWidget>

class CTimeDisplay;
class QGridLayout;
class TMemAPIBasic;

class TimeDisplay : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{418, 78};
    static constexpr int kPointSize = 60;

    TimeDisplay(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    CTimeDisplay* timeDisplay() const { return cTimeDisplay1; }

public slots:
    // Watches the frame reference, once.
    virtual void postInitialize(TMemAPIBasic& api);
    virtual void handleRefFramesChange(int);
    virtual void languageChange();

private:
    QGridLayout* TimeDisplayLayout = nullptr;
    CTimeDisplay* cTimeDisplay1 = nullptr;
    bool m_hooked = false;
};
