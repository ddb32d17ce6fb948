#pragma once
// The response waiter: one request that waits for the console's answer. Constructing it makes
// it the memory API's current waiter (at most one exists); the decoder completes it when the
// answer it waits for arrives, a cancel completes it with the cancel's code. It belongs to the
// thread that made it, which sends the request and waits; destroying it withdraws it from the
// memory API.
//
// Lock order: API mutex, then the waiter's mutex. The decoder and the cancel complete the
// current waiter under the API mutex, and the destructor withdraws it under the API mutex, so
// a completion never reaches a destroyed waiter. The request goes out before the waiter's mutex
// is taken; an answer that comes before the wait starts is kept, and the wait returns at once.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class TMemAPIBasic;

class TParamChangeResponeHandler
{
public:
    // What answer completes the waiter, and its keys.
    enum EMode : int {
        kWaitParameterChange = 0, // element index, P byte as sent, C byte as sent
        kWaitBulkItem = 1,        // type letter, wire item number, 0
        kWaitOrderTable = 2,      // 0x13, the k byte, 0
    };

    TParamChangeResponeHandler(TMemAPIBasic* api, int key1, int key2, int key3, int mode);
    ~TParamChangeResponeHandler();
    TParamChangeResponeHandler(const TParamChangeResponeHandler&) = delete;
    TParamChangeResponeHandler& operator=(const TParamChangeResponeHandler&) = delete;

    // Sends the request through the memory API's port (an unsent request simply times out)
    // and waits on the memory API's clock. Answers the completion code: 0 answered, 1223
    // cancelled, another cancel code, or 1460 when the time ran out first.
    int sendAndWait(const uint8_t* message, int length, int timeoutMs);
    // The first completion counts; later ones are ignored. values: those of the parameter
    // change that answered, as the wire carried them (none for a cancel or another answer).
    void complete(int code, std::span<const int32_t> values = {});
    bool waitsFor(int mode, int key1, int key2, int key3) const;
    int result() const;
    // The values of the answer that completed the waiter; empty until then.
    std::vector<int32_t> values() const;

private:
    TMemAPIBasic* m_api;
    const int m_key1;
    const int m_key2;
    const int m_key3;
    const int m_mode;
    mutable std::mutex m_mutex;
    std::condition_variable m_answered;
    bool m_completed = false;
    int m_result;
    std::vector<int32_t> m_values;
};
