#pragma once
// Collects the warnings the toolkit prints while it lives (qWarning and Qt's own), instead of
// printing them. GUI thread tests only; one catcher at a time.

#include <QStringList>
#include <QtGlobal>

class WarningCatcher
{
public:
    WarningCatcher()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&WarningCatcher::handle);
    }
    ~WarningCatcher()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    // The warnings that contain the text.
    QStringList containing(const QString& text) const { return warnings.filter(text); }

    QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (s_current && type == QtWarningMsg)
            s_current->warnings << text;
    }
    static inline WarningCatcher* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};
