#pragma once
// A meter widget as the meter hub sees it: a watcher whose process slot receives the current
// and held pair of its meter; and a receiver of a clock notifier's values.

#include "memory/api/binding/TMemProxy.h"

#include <QObject>

#include <array>
#include <vector>

class MeterWidget : public QObject, public TMemProxy
{
    Q_OBJECT

public:
    void registerObserver() override {}

    // (current m1, current m2, held m1, held m2) of every update.
    std::vector<std::array<UINT8, 4>> updates;

public slots:
    void process(const UINT8* data, int, UInt32) override
    {
        if (data)
            updates.push_back({data[0], data[1], data[2], data[3]});
    }
};

class ClockReceiver : public QObject
{
    Q_OBJECT

public:
    std::vector<int> values;

public slots:
    void changed(int value) { values.push_back(value); }
};
