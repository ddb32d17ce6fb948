#pragma once
// Stands in for the desktop while it lives: every file the program hands to the desktop to
// open (QDesktopServices::openUrl) is recorded instead of opened. GUI thread.

#include <QList>
#include <QObject>
#include <QUrl>

class DesktopRecorder : public QObject
{
    Q_OBJECT

public:
    DesktopRecorder();
    ~DesktopRecorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};
