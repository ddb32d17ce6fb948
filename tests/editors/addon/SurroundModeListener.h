#pragma once
// Counts the calls of a notifier slot and keeps the last value it was given.

#include <QObject>

class CSurroundModeListener : public QObject
{
    Q_OBJECT

public:
    int calls = 0;
    int last = -1;

public slots:
    void surroundModeChanged(int value)
    {
        ++calls;
        last = value;
    }
};
