#pragma once
// A bound control without a picture: counts the refreshes it gets.

#include "memory/api/binding/TMemProxyBasic.h"

#include <QObject>

#include <atomic>

class CountingWatcher : public QObject, public TMemProxyBasic
{
    Q_OBJECT

public:
    void attach(TMemAPIBasic* api, int) override { m_api = api; }

public slots:
    void process(const UINT8*, int, UInt32) override { refreshes.fetch_add(1, std::memory_order_relaxed); }

public:
    static inline std::atomic<int64_t> refreshes{0};
};
