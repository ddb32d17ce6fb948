#pragma once
// The progress counts of a running synchronisation, as the decoder adds to them while it
// receives bulk blocks: the blocks of a multi-block item to the total, each block taken to done.
// The synchronisation thread implements it and guards the counts with its own mutex.

class IBulkProgress
{
public:
    virtual void addToTotal(int count) = 0;
    virtual void addDone(int count) = 0;

protected:
    ~IBulkProgress() = default;
};
