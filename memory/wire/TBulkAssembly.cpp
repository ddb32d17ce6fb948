#include "memory/wire/TBulkAssembly.h"

#include <cstddef>

TBulkAssembly::Outcome TBulkAssembly::takeBlock(int wireItem, int thisBlock, int lastBlock, const uint8_t* data,
                                                int length, uint32_t largestItem)
{
    if (thisBlock == 0 && lastBlock == 0) {
        reset();
        return Outcome::Single;
    }
    if (thisBlock < 0 || thisBlock > lastBlock || length < 0)
        return Outcome::Dropped;
    if (thisBlock == 0) {
        reset();
        m_wireItem = wireItem;
        m_lastBlock = lastBlock;
    } else if (thisBlock != blocksReceived || wireItem != m_wireItem || lastBlock != m_lastBlock) {
        return Outcome::Dropped;
    }
    if (receiveBuffer.size() + static_cast<std::size_t>(length) > largestItem) {
        reset();
        return Outcome::Refused;
    }
    receiveBuffer.insert(receiveBuffer.end(), data, data + length);
    ++blocksReceived;
    return thisBlock == lastBlock ? Outcome::Complete : Outcome::Taken;
}

void TBulkAssembly::reset()
{
    receiveBuffer.clear();
    blocksReceived = 0;
    m_wireItem = -1;
    m_lastBlock = -1;
}
