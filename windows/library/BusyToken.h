#pragma once
// A list's one-token guard, taken without waiting: a data command or drop arriving while another
// runs (from a message box's event loop) is dropped. GUI thread.

#include <QSemaphore>

class BusyToken
{
public:
    explicit BusyToken(QSemaphore& token) : m_token(token), m_taken(token.tryAcquire()) {}
    ~BusyToken()
    {
        if (m_taken)
            m_token.release();
    }
    BusyToken(const BusyToken&) = delete;
    BusyToken& operator=(const BusyToken&) = delete;
    explicit operator bool() const { return m_taken; }

private:
    QSemaphore& m_token;
    bool m_taken;
};
