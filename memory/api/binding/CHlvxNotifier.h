#pragma once
// The notifier of one host window command: every command from the console is acted on, so it
// emits valueChanged on every refresh, changed or not, and writes the cell even when the value
// did not change. It emits nothing when written.

#include "memory/api/binding/CSimpleNotifier.h"

class CHlvxNotifier : public CSimpleNotifier
{
    Q_OBJECT

public:
    explicit CHlvxNotifier(QObject* parent = nullptr, const char* name = nullptr);

public slots:
    void setValue(int value) override;
    void process(const UINT8* data, int kind, UInt32 extra) override;
};
