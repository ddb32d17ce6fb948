/*
 * Packs a byte block into dictionary matches and literals with Huffman codes, behind a big-endian
 * 32-bit length, and unpacks it again. On the way in, encode finds matches through a trie over a
 * 1024-byte dictionary, output gathers the codes in a buffer, and sendBlock writes a full buffer
 * as code tables followed by coded symbols. On the way out, expand reads the tables in the same
 * order, T, C and then P, and rebuilds bytes until the announced length is reached. The alphabet
 * sizes and field widths below define the stream, so both directions must agree on them.
 */
#include "memory/store/LzhCodec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr int kDicBit = 10;
constexpr int kDicSize = 1 << kDicBit;
constexpr int kMaxMatch = 255;
// Shorter matches go out as literals. Match symbols follow the 256 literals, so length 3 is symbol
// 256 and length 255 is symbol 508, the last of the 509.
constexpr int kThreshold = 3;
constexpr int kCharBit = 8;
constexpr int kNC = 256 + kMaxMatch + 1 - kThreshold; // literals, then lengths 3..255: 509
constexpr int kNP = kDicBit + 1;                      // bit lengths of distance - 1: 0..10
constexpr int kNT = 16 + 3;                           // code lengths 1..16 and three zero-run codes
// Width of the field that sends how many C lengths follow, and of a lone C symbol. Nine bits reach
// 511 while the alphabet ends at 509, so the reader still has to check the value; the same holds
// for the P and T widths below.
constexpr int kCBit = 9;
constexpr int kPBit = 4;
constexpr int kTBit = 5;
constexpr int kMaxCodeBits = 16;
constexpr int kCTableBits = 12;
constexpr int kPTTableBits = 8;
constexpr uint8_t kSpace = 0x20;

// A match symbol is its length plus this.
constexpr int kMatchSymbolBase = 256 - kThreshold;

void writeLength32(uint8_t* out, uint32_t value)
{
    out[0] = uint8_t(value >> 24);
    out[1] = uint8_t(value >> 16);
    out[2] = uint8_t(value >> 8);
    out[3] = uint8_t(value);
}

// ---------------------------------------------------------------------------------------------
// Compression

// Text buffer: the dictionary, the position being coded and its look-ahead, twice over so
// that the window slides by one dictionary at a time.
constexpr int kTextBytes = 2 * kDicSize + kMaxMatch;
// Coding starts at 1279 and not at kDicSize, so the first read of 1024 bytes ends exactly at the
// end of the text buffer, 2303. It is also where every later refill lands after a slide.
constexpr int kFirstPosition = kDicSize + kMaxMatch;
// Largest value hash can return: root 1279 with byte 255 gives 1279 + 510 + 2048 = 3837. It still
// fits the int16_t links that store hash heads.
constexpr int kMaxHashValue = 3 * kDicSize + (kDicSize / 512 + 1) * 255;
constexpr int kCodeBufferBytes = 2048;
// A block is emitted before a new group of eight codes could overflow the code buffer.
constexpr int kBlockLimit = kCodeBufferBytes - 3 * kCharBit;
// Node 0 is never handed out, so it can end chains and the free list and mark a leaf that is not
// in the trie.
constexpr int16_t kNil = 0;

// State of one compression run, used once from encode. A leaf's id is its text position, and
// because ids repeat every 1024 positions, links stay valid when the text slides. Roots share the
// numbers 1024 to 1279 with leaves without conflict: roots use level and childCount, leaves use
// parent, prev and next.
struct Encoder
{
    // Output.
    uint8_t* out = nullptr;
    uint32_t capacity = 0;
    uint32_t outPos = 0;
    bool overflow = false;
    uint64_t bitBuffer = 0;
    int bitCount = 0;

    // Input.
    const uint8_t* input = nullptr;
    uint32_t inputLength = 0;
    uint32_t inputPos = 0;

    // The Patricia trie over the dictionary. Node ids: 1..kDicSize-1 internal nodes, kDicSize +
    // byte the roots, kDicSize..2*kDicSize-1 the leaves (one per text position); the hash heads
    // follow in `next`.
    std::array<uint8_t, kTextBytes> text{};
    std::array<uint8_t, kDicSize + 256> level{};
    std::array<uint8_t, kDicSize + 256> childCount{};
    std::array<int16_t, kDicSize> position{};
    std::array<int16_t, 2 * kDicSize> parent{};
    std::array<int16_t, 2 * kDicSize> prev{};
    std::array<int16_t, kMaxHashValue + 1> next{};
    int16_t avail = 1;
    int pos = 0;
    int matchPos = 0;
    int matchLength = 0;
    int remainder = 0;

    // Codes of the current block, in groups of eight behind a flag byte.
    std::array<uint8_t, kCodeBufferBytes> codes{};
    int codePos = 0;
    int flagPos = 0;
    unsigned flagMask = 0;

    // Huffman trees and codes.
    std::array<uint16_t, 2 * kNC - 1> cFreq{};
    std::array<uint16_t, 2 * kNP - 1> pFreq{};
    std::array<uint16_t, 2 * kNT - 1> tFreq{};
    std::array<uint8_t, kNC> cLen{};
    std::array<uint16_t, kNC> cCode{};
    std::array<uint8_t, kNT> ptLen{};
    std::array<uint16_t, kNT> ptCode{};
    std::array<uint16_t, 2 * kNC - 1> left{};
    std::array<uint16_t, 2 * kNC - 1> right{};

    // Tree building state.
    std::array<int16_t, kNC + 1> heap{};
    int heapSize = 0;
    std::array<uint16_t, 17> lengthCount{};

    // Appends the low n bits of x, most significant first; n of 0 adds nothing. Between calls
    // fewer than 8 bits stay pending, so 16 more fit easily in the 64-bit buffer. A full output
    // sets overflow instead of writing, and the loops in encode and sendBlock stop on it.
    void putBits(int n, unsigned x)
    {
        bitBuffer = (bitBuffer << n) | (x & ((1u << n) - 1u));
        bitCount += n;
        while (bitCount >= 8) {
            bitCount -= 8;
            if (outPos >= capacity) {
                overflow = true;
                return;
            }
            out[outPos++] = uint8_t(bitBuffer >> bitCount);
        }
    }

    // --- trie --------------------------------------------------------------------------------

    static int hash(int node, int c) { return node + (c << (kDicBit - 9)) + 2 * kDicSize; }

    // Chains internal nodes 1 to 1023 into the free list through next, and empties all roots and
    // hash heads. Each internal node has at least two children and there are at most 1024 leaves,
    // so the list cannot run dry as long as a leaf is removed before the next is added.
    void initSlide()
    {
        // A root stands for one matched byte, so its level is 1.
        for (int i = kDicSize; i < kDicSize + 256; ++i)
            level[i] = 1;
        for (int i = kDicSize; i < 2 * kDicSize; ++i)
            parent[i] = kNil;
        avail = 1;
        for (int i = 1; i < kDicSize - 1; ++i)
            next[i] = int16_t(i + 1);
        next[kDicSize - 1] = kNil;
        for (int i = 2 * kDicSize; i <= kMaxHashValue; ++i)
            next[i] = kNil;
    }

    // Finds the child of q reached by byte c, or kNil. Different pairs can share a hash chain, so
    // the parent is compared as well.
    int child(int q, int c)
    {
        int r = next[hash(q, c)];
        // With q stored as the parent of kNil, the search below stops at the end of the chain
        // without testing for it separately.
        parent[kNil] = int16_t(q); // sentinel
        while (parent[r] != q)
            r = next[r];
        return r;
    }

    // Links r at the front of the chain for q and c. prev[r] then holds the hash head itself,
    // which lets split and deleteNode unlink a first entry like any other.
    void makeChild(int q, int c, int r)
    {
        const int h = hash(q, c);
        const int t = next[h];
        next[h] = int16_t(r);
        next[r] = int16_t(t);
        prev[t] = int16_t(r);
        prev[r] = int16_t(h);
        parent[r] = int16_t(q);
        // An internal node with 256 children wraps this byte to 0, and the next removal brings it
        // to 255, so the test for a single remaining child still works.
        ++childCount[q];
    }

    // Puts a new internal node where the comparison with old failed. It takes over old's place in
    // the chain, since the parent and the byte leading there are unchanged, then gets old and the
    // new position as its two children, told apart by the first differing byte.
    void split(int old)
    {
        const int node = avail;
        // The free list runs through next, so the link must be read before next[node] is reused
        // below.
        avail = next[node];
        childCount[node] = 0;
        int t = prev[old];
        prev[node] = int16_t(t);
        next[t] = int16_t(node);
        t = next[old];
        next[node] = int16_t(t);
        prev[t] = int16_t(node);
        parent[node] = parent[old];
        level[node] = uint8_t(matchLength);
        position[node] = int16_t(pos);
        makeChild(node, text[matchPos + matchLength], old);
        makeChild(node, text[pos + matchLength], pos);
    }

    // Adds the text at pos to the trie and leaves the longest earlier match in matchPos and
    // matchLength. It depends on those two values from the previous position, so positions must be
    // inserted one after another without gaps.
    void insertNode()
    {
        int q, r;
        if (matchLength >= 4) {
            // The previous position matched at least this much one byte further on: start
            // below the node that match ended in.
            --matchLength;
            // matchPos may lie in the lower half of the text after kDicSize was subtracted;
            // setting that bit turns it back into a leaf id. If 6 bytes matched before, this leaf
            // matches at least 5 here.
            r = (matchPos + 1) | kDicSize;
            // A leaf replaced by a full-length match has no parent, and its next leads to the leaf
            // that took over.
            while ((q = parent[r]) == kNil)
                r = next[r];
            // Climbs to the deepest ancestor that covers fewer bytes than are known to match, so
            // that r is the node at which comparison resumes.
            while (level[q] >= matchLength) {
                r = q;
                q = parent[q];
            }
            // Ancestors are stamped with the newest position below them. Old leaves leave first,
            // so the stamp still points into the window while the node has children.
            for (int t = q; t < kDicSize; t = parent[t])
                position[t] = int16_t(pos);
        } else {
            q = text[pos] + kDicSize;
            const int c = text[pos + 1];
            if ((r = child(q, c)) == kNil) {
                makeChild(q, c, pos);
                matchLength = 1;
                return;
            }
            matchLength = 2;
        }
        for (;;) {
            int limit;
            // A leaf stands for a whole string, so it is compared up to 255 bytes; an internal
            // node only vouches for its level.
            if (r >= kDicSize) {
                limit = kMaxMatch;
                matchPos = r;
            } else {
                limit = level[r];
                matchPos = position[r];
            }
            // Ids at or above pos belong to the previous round of the dictionary, whose text lies
            // 1024 bytes lower.
            if (matchPos >= pos)
                matchPos -= kDicSize;
            const uint8_t* t1 = &text[pos + matchLength];
            const uint8_t* t2 = &text[matchPos + matchLength];
            while (matchLength < limit) {
                if (*t1 != *t2) {
                    split(r);
                    return;
                }
                ++matchLength;
                ++t1;
                ++t2;
            }
            if (matchLength >= kMaxMatch)
                break;
            position[r] = int16_t(pos);
            q = r;
            // All bytes of the node matched, so the next byte chooses the branch. Without such a
            // branch pos becomes a new child, and matchPos and matchLength already describe the
            // best match.
            if ((r = child(q, *t1)) == kNil) {
                makeChild(q, *t1, pos);
                return;
            }
            ++matchLength;
        }
        // A full-length match: the new position replaces the old leaf, which remembers it.
        int t = prev[r];
        prev[pos] = int16_t(t);
        next[t] = int16_t(pos);
        t = next[r];
        next[pos] = int16_t(t);
        prev[t] = int16_t(pos);
        parent[pos] = int16_t(q);
        parent[r] = kNil;
        next[r] = int16_t(pos);
    }

    // Takes out the leaf whose id pos is about to reuse, the position 1024 bytes back. It has no
    // parent if it was never inserted or was replaced by a full-length match.
    void deleteNode()
    {
        if (parent[pos] == kNil)
            return;
        int r = prev[pos];
        int s = next[pos];
        next[r] = int16_t(s);
        prev[s] = int16_t(r);
        r = parent[pos];
        parent[pos] = kNil;
        // Roots stay even when empty, and a node with two or more children still separates them.
        if (r >= kDicSize || --childCount[r] > 1)
            return;
        // The node is left with one child: it takes the node's place.
        int t = position[r];
        if (t >= pos)
            t -= kDicSize;
        // The surviving child is found by the text byte just past the node's level. It is unlinked
        // from its own chain and then put into the node's slot, where its parent's lookup byte is
        // the same.
        s = child(r, text[t + level[r]]);
        t = prev[s];
        int u = next[s];
        next[t] = int16_t(u);
        prev[u] = int16_t(t);
        t = prev[r];
        next[t] = int16_t(s);
        prev[s] = int16_t(t);
        t = next[r];
        prev[t] = int16_t(s);
        next[s] = int16_t(t);
        parent[s] = parent[r];
        parent[r] = kNil;
        next[r] = avail;
        avail = int16_t(r);
    }

    // Returns fewer than count bytes, down to 0, once the input runs out; the caller's remainder
    // keeps stale buffer bytes from being coded.
    int readInput(uint8_t* to, int count)
    {
        const int n = int(std::min<uint32_t>(uint32_t(count), inputLength - inputPos));
        std::memcpy(to, input + inputPos, size_t(n));
        inputPos += uint32_t(n);
        return n;
    }

    // Moves on by one byte. Deleting must come before inserting, because both use the same leaf
    // id.
    void getNextMatch()
    {
        --remainder;
        if (++pos == 2 * kDicSize) {
            // The upper 1279 bytes move down, covering the dictionary and 255 bytes of look-ahead,
            // and new input follows them. Position 2048 becomes 1024, which leaves every id
            // unchanged.
            std::memmove(&text[0], &text[kDicSize], kDicSize + kMaxMatch);
            remainder += readInput(&text[kDicSize + kMaxMatch], kDicSize);
            pos = kDicSize;
        }
        deleteNode();
        insertNode();
    }

    // --- Huffman trees -------------------------------------------------------------------------

    void countLengths(int node, int depth, int alphabet)
    {
        if (node < alphabet) {
            ++lengthCount[std::min(depth, kMaxCodeBits)];
            return;
        }
        countLengths(left[node], depth + 1, alphabet);
        countLengths(right[node], depth + 1, alphabet);
    }

    // Gives out code lengths by counting leaves per depth and dealing the counts to the symbols in
    // order, rarest first.
    void makeLengths(int root, int alphabet, uint8_t* len, const uint16_t* order)
    {
        lengthCount.fill(0);
        countLengths(root, 0, alphabet);
        uint32_t cum = 0;
        // Each leaf of length i counts 2^(16 - i), so a complete code sums to 65536. Two leaves at
        // depth 17 counted as 16 give 65537, one too many.
        for (int i = kMaxCodeBits; i > 0; --i)
            cum += uint32_t(lengthCount[i]) << (kMaxCodeBits - i);
        // Depths beyond 16 were counted as 16; move leaves up until the code is complete.
        while (cum != (1u << kMaxCodeBits)) {
            // Each round removes one length-16 leaf and pairs it with a shorter leaf one level
            // further down. The number of symbols stays the same and the sum falls by exactly 1.
            --lengthCount[kMaxCodeBits];
            for (int i = kMaxCodeBits - 1; i > 0; --i)
                if (lengthCount[i] != 0) {
                    --lengthCount[i];
                    lengthCount[i + 1] = uint16_t(lengthCount[i + 1] + 2);
                    break;
                }
            --cum;
        }
        for (int i = kMaxCodeBits; i > 0; --i)
            for (int k = lengthCount[i]; k > 0; --k)
                len[*order++] = uint8_t(i);
    }

    // Numbers the codes of each length in symbol order, so the lengths alone are enough to rebuild
    // them. Lengths 1, 2, 2 give 0, 10, 11. It uses the counts makeLengths has just left in
    // lengthCount.
    void makeCode(int alphabet, const uint8_t* len, uint16_t* code) const
    {
        std::array<uint16_t, kMaxCodeBits + 2> start{};
        for (int i = 1; i <= kMaxCodeBits; ++i)
            start[i + 1] = uint16_t((start[i] + lengthCount[i]) << 1);
        for (int i = 0; i < alphabet; ++i)
            code[i] = len[i] ? start[len[i]]++ : 0;
    }

    // Restores the heap below i, with the smallest frequency at index 1. Indexing from 1 makes 2i
    // and 2i + 1 the children.
    void downHeap(int i, const uint16_t* freq)
    {
        const int k = heap[i];
        int j;
        while ((j = 2 * i) <= heapSize) {
            if (j < heapSize && freq[heap[j]] > freq[heap[j + 1]])
                ++j;
            if (freq[k] <= freq[heap[j]])
                break;
            heap[i] = heap[j];
            i = j;
        }
        heap[i] = int16_t(k);
    }

    // Builds the code of an alphabet from its frequencies; returns the root, which is a symbol
    // (with no code) when fewer than two symbols occur.
    int makeTree(int alphabet, uint16_t* freq, uint8_t* len, uint16_t* code)
    {
        int nextNode = alphabet;
        heapSize = 0;
        heap[1] = 0;
        for (int i = 0; i < alphabet; ++i) {
            len[i] = 0;
            if (freq[i])
                heap[++heapSize] = int16_t(i);
        }
        // With one symbol in use its length stays 0, so it costs no bits at all; with none the
        // result is symbol 0. Callers recognize both by a root below the alphabet size.
        if (heapSize < 2) {
            code[heap[1]] = 0;
            return heap[1];
        }
        for (int i = heapSize / 2; i >= 1; --i)
            downHeap(i, freq);
        // Symbols in the order they leave the heap: the first get the longest codes.
        uint16_t* sorted = code;
        int k;
        do {
            const int i = heap[1];
            if (i < alphabet)
                *sorted++ = uint16_t(i);
            heap[1] = heap[heapSize--];
            downHeap(1, freq);
            const int j = heap[1];
            if (j < alphabet)
                *sorted++ = uint16_t(j);
            k = nextNode++;
            // Sums go into the frequency array above the symbols, so the root's entry ends as the
            // total. sendBlock reads the number of codes from there.
            freq[k] = uint16_t(freq[i] + freq[j]);
            heap[1] = int16_t(k);
            downHeap(1, freq);
            left[k] = uint16_t(i);
            right[k] = uint16_t(j);
        } while (heapSize > 1);
        // The sorted symbols were collected in code to save space; they are copied out because
        // makeCode overwrites it.
        std::array<uint16_t, kNC> order;
        std::copy(code, sorted, order.begin());
        makeLengths(k, alphabet, len, order.data());
        makeCode(alphabet, len, code);
        return k;
    }

    // --- block output --------------------------------------------------------------------------

    // Walks the C lengths up to the last non-zero one as they are sent: each length k as T
    // symbol k + 2, and each run of zero lengths as T symbols 0-2 with their extra bits.
    // `emit`(T symbol, extra bit count, extra value).
    template <class Emit>
    void sendCLengths(int n, Emit&& emit) const
    {
        int i = 0;
        while (i < n) {
            const int k = cLen[i++];
            if (k != 0) {
                emit(k + 2, 0, 0);
                continue;
            }
            int count = 1;
            while (i < n && cLen[i] == 0) {
                ++i;
                ++count;
            }
            if (count <= 2) {
                for (int z = 0; z < count; ++z)
                    emit(0, 0, 0);
            } else if (count <= 18) {
                emit(1, 4, count - 3);
            } else if (count == 19) {
                // Symbol 1 covers runs of 3 to 18 and symbol 2 starts at 20, so 19 zeros go out as
                // one zero and a run of 18.
                emit(0, 0, 0);
                emit(1, 4, 15);
            } else {
                emit(2, kCBit, count - 20);
            }
        }
    }

    int sentCLengths() const
    {
        int n = kNC;
        while (n > 0 && cLen[n - 1] == 0)
            --n;
        return n;
    }

    // Counts with the same walk that writeCLength sends with, so every T symbol sent later has a
    // code.
    void countTFreq()
    {
        std::fill(tFreq.begin(), tFreq.begin() + kNT, uint16_t(0));
        sendCLengths(sentCLengths(), [this](int symbol, int, int) { ++tFreq[symbol]; });
    }

    void writeCLength()
    {
        const int n = sentCLengths();
        putBits(kCBit, unsigned(n));
        sendCLengths(n, [this](int symbol, int bits, int value) {
            putBits(ptLen[symbol], ptCode[symbol]);
            putBits(bits, unsigned(value));
        });
    }

    // Sends lengths up to 6 in 3 bits, and longer ones as k - 4 ones and a zero: 7 is 1110, 8 is
    // 11110.
    void writePtLength(int n, int nbit, int special)
    {
        while (n > 0 && ptLen[n - 1] == 0)
            --n;
        putBits(nbit, unsigned(n));
        int i = 0;
        while (i < n) {
            const int k = ptLen[i++];
            if (k <= 6)
                putBits(3, unsigned(k));
            else
                putBits(k - 3, (1u << (k - 3)) - 2);
            // After the third T length, two bits say how many of the next three are zero. The P
            // table passes -1, which never matches.
            if (i == special) {
                while (i < 6 && ptLen[i] == 0)
                    ++i;
                putBits(2, unsigned(i - 3) & 3);
            }
        }
    }

    // Sends the bit length of p as the symbol, then the bits below the leading one. For p = 9,
    // binary 1001, that is symbol 4 and the bits 001; 0 and 1 need no extra bits.
    void encodeP(unsigned p)
    {
        int c = 0;
        for (unsigned q = p; q; q >>= 1)
            ++c;
        putBits(ptLen[c], ptCode[c]);
        if (c > 1)
            putBits(c - 1, p & (0xFFFFu >> (17 - c)));
    }

    // The T and P codes share ptLen and ptCode, so the C lengths must be written before the P tree
    // is built. Trees come before the codes because the reader needs them first.
    void sendBlock()
    {
        int root = makeTree(kNC, cFreq.data(), cLen.data(), cCode.data());
        const unsigned size = cFreq[root];
        putBits(16, size);
        if (root >= kNC) {
            countTFreq();
            root = makeTree(kNT, tFreq.data(), ptLen.data(), ptCode.data());
            if (root >= kNT) {
                writePtLength(kNT, kTBit, 3);
            } else {
                putBits(kTBit, 0);
                putBits(kTBit, unsigned(root));
            }
            writeCLength();
        } else {
            // A block with one distinct symbol sends an empty T table and then the symbol itself
            // in place of the C lengths.
            putBits(kTBit, 0);
            putBits(kTBit, 0);
            putBits(kCBit, 0);
            putBits(kCBit, unsigned(root));
        }
        root = makeTree(kNP, pFreq.data(), ptLen.data(), ptCode.data());
        if (root >= kNP) {
            writePtLength(kNP, kPBit, -1);
        } else {
            putBits(kPBit, 0);
            putBits(kPBit, unsigned(root));
        }
        int at = 0;
        unsigned flags = 0;
        for (unsigned i = 0; i < size && !overflow; ++i) {
            if (i % kCharBit == 0)
                flags = codes[at++];
            else
                flags <<= 1;
            // A set flag marks a match: one byte for the symbol less 256 and two for the position
            // value.
            if (flags & (1u << (kCharBit - 1))) {
                const int c = codes[at++] + 256;
                putBits(cLen[c], cCode[c]);
                unsigned k = unsigned(codes[at++]) << kCharBit;
                k += codes[at++];
                encodeP(k);
            } else {
                const int c = codes[at++];
                putBits(cLen[c], cCode[c]);
            }
        }
        // Only the symbol counts are cleared; makeTree writes the sums above them before reading
        // them.
        std::fill(cFreq.begin(), cFreq.begin() + kNC, uint16_t(0));
        std::fill(pFreq.begin(), pFreq.begin() + kNP, uint16_t(0));
    }

    // Buffers one code and counts it for the trees. A block can end only where a new flag byte
    // begins: a group takes up to 25 bytes, so starting at 2023 it ends exactly at 2048.
    void output(unsigned c, unsigned p)
    {
        if ((flagMask >>= 1) == 0) {
            flagMask = 1u << (kCharBit - 1);
            if (codePos >= kBlockLimit) {
                sendBlock();
                codePos = 0;
            }
            flagPos = codePos++;
            codes[flagPos] = 0;
        }
        codes[codePos++] = uint8_t(c);
        ++cFreq[c];
        if (c >= 256) {
            codes[flagPos] |= uint8_t(flagMask);
            codes[codePos++] = uint8_t(p >> kCharBit);
            codes[codePos++] = uint8_t(p);
            int bits = 0;
            for (; p; p >>= 1)
                ++bits;
            ++pFreq[bits];
        }
    }

    void encode()
    {
        initSlide();
        std::fill(text.begin() + kFirstPosition, text.end(), kSpace);
        remainder = readInput(&text[kFirstPosition], kDicSize);
        matchLength = 0;
        pos = kFirstPosition;
        insertNode();
        // Bytes past the end of the input are still compared, so a match must be cut to what is
        // left.
        matchLength = std::min(matchLength, remainder);
        while (remainder > 0 && !overflow) {
            const int lastLength = matchLength;
            const int lastPos = matchPos;
            getNextMatch();
            matchLength = std::min(matchLength, remainder);
            // A match is held back for one byte. If the next position matches longer, say 5 after
            // 4, only the first byte goes out as a literal; on a tie the earlier match wins.
            if (matchLength > lastLength || lastLength < kThreshold) {
                output(text[pos - 1], 0);
            } else {
                // pos has moved on by one, so the value is the distance less 1: a match from 1300
                // to 1290 gives 1301 - 1290 - 2 = 9. The mask corrects for a slide in between.
                output(unsigned(lastLength + kMatchSymbolBase), unsigned(pos - lastPos - 2) & (kDicSize - 1));
                for (int n = lastLength - 1; n > 0; --n)
                    getNextMatch();
                matchLength = std::min(matchLength, remainder);
            }
        }
        sendBlock();
        // Trailer: sixteen zero bits, of which only whole bytes are written.
        putBits(16, 0);
    }
};

// ---------------------------------------------------------------------------------------------
// Decompression

constexpr uint16_t kNoNode = 0xFFFF;

// State of one decompression run. T and P share ptTable and ptLen, so the C lengths must be read
// before the P table replaces T. All codes share left and right, where C nodes start at 509 and
// the few T and P nodes stay far below.
struct Decoder
{
    const uint8_t* in = nullptr;
    uint32_t inLength = 0;
    uint64_t next = 0;      // next byte to load, counting the zero bytes past the end
    uint64_t bitBuffer = 0; // unread bits, most significant first
    int bitCount = 0;

    std::array<uint8_t, kNC> cLen{};
    std::array<uint8_t, kNT> ptLen{};
    std::array<uint16_t, 1 << kCTableBits> cTable{};
    std::array<uint16_t, 1 << kPTTableBits> ptTable{};
    std::array<uint16_t, 2 * kNC - 1> left{};
    std::array<uint16_t, 2 * kNC - 1> right{};

    // Tops the buffer up to at least 57 bits, enough for any single code or field without a check
    // in between. Past the end it supplies zeros and keeps counting, so withinStream can tell.
    void fill()
    {
        while (bitCount <= 56) {
            const uint64_t byte = next < inLength ? in[next] : 0;
            ++next;
            bitBuffer |= byte << (56 - bitCount);
            bitCount += 8;
        }
    }

    unsigned peek(int n) const { return unsigned(bitBuffer >> (64 - n)); }

    void skip(int n)
    {
        bitBuffer <<= n;
        bitCount -= n;
        if (bitCount <= 56)
            fill();
    }

    unsigned getBits(int n)
    {
        // peek(0) would shift by 64 bits, which is undefined, and a distance symbol of 1 does ask
        // for zero bits.
        if (n == 0)
            return 0;
        const unsigned x = peek(n);
        skip(n);
        return x;
    }

    // Every bit taken so far lies within the stream; the look-ahead past it reads zeros.
    bool withinStream() const { return next * 8 - uint64_t(bitCount) <= uint64_t(inLength) * 8; }

    // The prefix code of `alphabet` symbols from their lengths: a table indexed by the next
    // `tableBits` bits, and for longer codes a tree hanging off the table entry.
    bool makeTable(int alphabet, const uint8_t* len, int tableBits, uint16_t* table)
    {
        std::array<uint32_t, kMaxCodeBits + 1> count{};
        for (int i = 0; i < alphabet; ++i)
            ++count[len[i]];
        std::array<uint32_t, kMaxCodeBits + 2> start{};
        for (int i = 1; i <= kMaxCodeBits; ++i)
            start[i + 1] = start[i] + (count[i] << (kMaxCodeBits - i));
        // Only a complete code decodes every bit pattern; anything else is no stream of ours.
        if (start[kMaxCodeBits + 1] != (1u << kMaxCodeBits))
            return false;
        const int jut = kMaxCodeBits - tableBits;
        std::array<uint32_t, kMaxCodeBits + 1> weight{};
        for (int i = 1; i <= kMaxCodeBits; ++i) {
            // Short codes own a range of table entries: with 12 table bits, a code of length 3
            // fills 512 of the 4096. Longer ones keep their 16-bit form for the walk through the
            // tree.
            if (i <= tableBits) {
                start[i] >>= jut;
                weight[i] = 1u << (tableBits - i);
            } else {
                weight[i] = 1u << (kMaxCodeBits - i);
            }
        }
        const uint32_t tableSize = 1u << tableBits;
        // Entries reached only by longer codes start empty, and the loop below hangs tree nodes on
        // them.
        for (uint32_t i = start[tableBits + 1] >> jut; i < tableSize; ++i)
            table[i] = kNoNode;
        // Node ids begin at the alphabet size, so any smaller value met during a lookup is a
        // finished symbol.
        uint32_t avail = uint32_t(alphabet);
        const uint32_t mask = 1u << (kMaxCodeBits - 1 - tableBits);
        for (int ch = 0; ch < alphabet; ++ch) {
            const int length = len[ch];
            if (length == 0)
                continue;
            const uint32_t nextCode = start[length] + weight[length];
            if (length <= tableBits) {
                for (uint32_t i = start[length]; i < nextCode; ++i)
                    table[i] = uint16_t(ch);
            } else {
                uint32_t k = start[length];
                uint16_t* p = &table[k >> jut];
                for (int i = length - tableBits; i != 0; --i) {
                    if (*p == kNoNode) {
                        if (avail >= left.size())
                            return false;
                        left[avail] = right[avail] = kNoNode;
                        *p = uint16_t(avail++);
                    } else if (*p < alphabet) {
                        return false;
                    }
                    p = (k & mask) ? &right[*p] : &left[*p];
                    k <<= 1;
                }
                *p = uint16_t(ch);
            }
            start[length] = nextCode;
        }
        return true;
    }

    // One symbol of a code built by makeTable; kNoNode when the bits lead nowhere.
    unsigned decode(const uint16_t* table, int tableBits, int alphabet, const uint8_t* len)
    {
        unsigned j = table[peek(tableBits)];
        if (j >= unsigned(alphabet)) {
            // The table bits were not enough, so the walk goes on with the bit right after them,
            // up to a code length of 16.
            uint64_t mask = uint64_t(1) << (63 - tableBits);
            for (int depth = tableBits; j >= unsigned(alphabet); ++depth) {
                if (j == kNoNode || depth >= kMaxCodeBits)
                    return kNoNode;
                j = (bitBuffer & mask) ? right[j] : left[j];
                mask >>= 1;
            }
        }
        // Only the symbol's own length is consumed, which is 0 for a table filled with a single
        // symbol.
        skip(len[j]);
        return j;
    }

    bool readPtLength(int alphabet, int nbit, int special)
    {
        const int n = int(getBits(nbit));
        // A count of 0 means one symbol fills the whole table, and its zero length makes decoding
        // it take no bits.
        if (n == 0) {
            const unsigned c = getBits(nbit);
            if (c >= unsigned(alphabet))
                return false;
            std::fill(ptLen.begin(), ptLen.begin() + alphabet, uint8_t(0));
            ptTable.fill(uint16_t(c));
            return true;
        }
        if (n > alphabet)
            return false;
        int i = 0;
        while (i < n) {
            int c = int(peek(3));
            if (c == 7) {
                // Three ones may go on: each further one adds 1, so 11110 gives 8 and takes 8 - 3
                // = 5 bits.
                uint64_t mask = uint64_t(1) << (63 - 3);
                while (bitBuffer & mask) {
                    mask >>= 1;
                    if (++c > kMaxCodeBits)
                        return false;
                }
            }
            skip(c < 7 ? 3 : c - 3);
            ptLen[i++] = uint8_t(c);
            if (i == special) {
                int zeros = int(getBits(2));
                if (i + zeros > alphabet)
                    return false;
                while (--zeros >= 0)
                    ptLen[i++] = 0;
            }
        }
        while (i < alphabet)
            ptLen[i++] = 0;
        return makeTable(alphabet, ptLen.data(), kPTTableBits, ptTable.data());
    }

    bool readCLength()
    {
        const int n = int(getBits(kCBit));
        if (n == 0) {
            const unsigned c = getBits(kCBit);
            if (c >= unsigned(kNC))
                return false;
            cLen.fill(0);
            cTable.fill(uint16_t(c));
            return true;
        }
        if (n > kNC)
            return false;
        int i = 0;
        while (i < n) {
            const unsigned c = decode(ptTable.data(), kPTTableBits, kNT, ptLen.data());
            if (c == kNoNode)
                return false;
            if (c <= 2) {
                const int run = c == 0 ? 1 : c == 1 ? int(getBits(4)) + 3 : int(getBits(kCBit)) + 20;
                // A run may pass the announced count but not the end of cLen, so this is checked
                // before the fill.
                if (i + run > kNC)
                    return false;
                std::fill(cLen.begin() + i, cLen.begin() + i + run, uint8_t(0));
                i += run;
            } else {
                cLen[i++] = uint8_t(c - 2);
            }
        }
        std::fill(cLen.begin() + i, cLen.end(), uint8_t(0));
        return makeTable(kNC, cLen.data(), kCTableBits, cTable.data());
    }

    // Fills out with exactly length bytes or reports why it stopped; bytes written before a
    // failure stay in place.
    LzhStatus expand(uint8_t* out, uint32_t length)
    {
        fill();
        uint32_t produced = 0;
        unsigned blockCodes = 0;
        while (produced < length) {
            if (blockCodes == 0) {
                blockCodes = getBits(16);
                // Checked before the zero test, because a count read past the end is also 0 and
                // should be reported as a cut stream. A real 0 would make the decrement below
                // wrap.
                if (!withinStream())
                    return LzhStatus::Truncated;
                if (blockCodes == 0)
                    return LzhStatus::EmptyBlock;
                if (!readPtLength(kNT, kTBit, 3) || !readCLength() || !readPtLength(kNP, kPBit, -1))
                    return withinStream() ? LzhStatus::BadTable : LzhStatus::Truncated;
                if (!withinStream())
                    return LzhStatus::Truncated;
            }
            --blockCodes;
            const unsigned c = decode(cTable.data(), kCTableBits, kNC, cLen.data());
            if (c == kNoNode)
                return LzhStatus::BadTable;
            // A cut stream stops here, not after filling the output from zero bits.
            if (!withinStream())
                return LzhStatus::Truncated;
            if (c < 256) {
                out[produced++] = uint8_t(c);
                continue;
            }
            unsigned p = decode(ptTable.data(), kPTTableBits, kNP, ptLen.data());
            if (p == kNoNode)
                return LzhStatus::BadTable;
            if (p != 0)
                p = (1u << (p - 1)) + getBits(int(p) - 1);
            // The length is cut to the space left, so a match cannot write past the announced
            // size.
            const uint32_t count = std::min<uint32_t>(c - kMatchSymbolBase, length - produced);
            const uint32_t distance = p + 1;
            // Only a forged stream reaches before the start: the compressor matches nothing it
            // has not coded.
            if (distance > produced)
                return LzhStatus::BeforeStart;
            const uint8_t* from = out + (produced - distance);
            // memcpy needs separate ranges. With distance 1 and count 5 the source includes bytes
            // not yet written, so the loop repeats the last byte five times.
            if (distance >= count) {
                std::memcpy(out + produced, from, count);
                produced += count;
            } else {
                // Overlapping: every byte copied may be read again.
                for (uint32_t k = 0; k < count; ++k)
                    out[produced++] = *from++;
            }
        }
        // The position bits of a final match have not been checked yet, so the end is tested once
        // more.
        return withinStream() ? LzhStatus::Ok : LzhStatus::Truncated;
    }
};

} // namespace

// Returns the stream size including the header, or 0 for empty input or too little room. In the
// latter case output may already hold part of a stream.
uint32_t lzhCompress(const uint8_t* input, uint32_t length, uint8_t* output, uint32_t capacity)
{
    if (length == 0 || capacity < kLzhHeaderBytes)
        return 0;
    writeLength32(output, length);
    // The state takes more than 30 KB, so it lives on the heap, where make_unique also runs its
    // member initializers.
    auto encoder = std::make_unique<Encoder>();
    encoder->out = output;
    encoder->capacity = capacity;
    encoder->outPos = kLzhHeaderBytes;
    encoder->input = input;
    encoder->inputLength = length;
    encoder->encode();
    return encoder->overflow ? 0 : encoder->outPos;
}

// Reads the announced size without decoding, so a caller can size its buffer first. length is left
// alone on failure.
bool lzhStreamLength(const uint8_t* stream, uint32_t streamLength, uint32_t& length)
{
    if (!stream || streamLength < kLzhHeaderBytes)
        return false;
    length = uint32_t(stream[0]) << 24 | uint32_t(stream[1]) << 16 | uint32_t(stream[2]) << 8 | stream[3];
    return true;
}

LzhStatus lzhDecompress(const uint8_t* stream, uint32_t streamLength, uint8_t* output, uint32_t capacity,
                        uint32_t& length)
{
    uint32_t announced = 0;
    if (!lzhStreamLength(stream, streamLength, announced))
        return LzhStatus::NoHeader;
    if (announced > capacity)
        return LzhStatus::NoRoom;
    // Set once the header is accepted, so it holds the announced size even if decoding fails
    // afterwards.
    length = announced;
    if (announced == 0)
        return LzhStatus::Ok;
    auto decoder = std::make_unique<Decoder>();
    decoder->in = stream + kLzhHeaderBytes;
    decoder->inLength = streamLength - kLzhHeaderBytes;
    return decoder->expand(output, announced);
}
