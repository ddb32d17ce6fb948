#pragma once
// The assembly of one bulk item that arrives in several blocks. Blocks are taken strictly in
// order; a block 0 always starts the item afresh, so one lost block costs only the item it
// belonged to. A block of another item, a duplicate or a block out of order is dropped; a block
// that would grow the item past the largest one the type holds is refused together with the
// partial item, as that item can never be taken. What is handed out as complete has every block
// from 0 to the last, of one item, in order; nothing partly assembled is ever handed out.
//
// Not locked: the owner guards it (the memory API's decoder under the API mutex, the console
// emulator under its own).

#include <cstdint>
#include <vector>

// The console's largest store, its automix memory in bytes: no bulk item can be larger.
inline constexpr uint32_t kLargestConsoleItem = 3106816;

class TBulkAssembly
{
public:
    enum class Outcome {
        Single,   // a one-block item: the caller takes the block's data as it is
        Dropped,  // nothing taken; the item may still arrive whole
        Refused,  // nothing taken, and the item can never be: it outgrew the largest item
        Taken,    // appended; the item waits for further blocks
        Complete, // appended as the last block: receiveBuffer holds the whole item
    };

    // largestItem bounds the assembled bytes of a multi-block item.
    Outcome takeBlock(int wireItem, int thisBlock, int lastBlock, const uint8_t* data, int length,
                      uint32_t largestItem);
    // Forgets a partial item.
    void reset();

    std::vector<uint8_t> receiveBuffer;
    int blocksReceived = 0;

private:
    int m_wireItem = -1;
    int m_lastBlock = -1;
};
