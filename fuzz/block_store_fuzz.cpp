// The block store formatted over a scene-store region full of the input's bytes, with a
// geometry and a run of operations (open, close, write, read, truncate, forced format) taken
// from the input. A plain model of every file (bytes, open mode, position) must agree with
// every answer and every byte read, the tables must stay consistent after every operation, and
// nothing may be touched outside the store's own tables and blocks.

#include "effects/EffectPlacement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/store/CMemFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Hands out the fuzz input front to back. Past the end, byte() gives 0 instead of reading on, so
// an operation cut short at the end of the input still runs, with zeros for its missing fields.
struct Reader
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    uint16_t word() { return uint16_t(byte() << 8 | byte()); }
};

// What one file of the store should look like. A fresh value is empty, closed and at position 0,
// which is also the state after a format. position stays at or below bytes.size(): open and close
// set it to 0, writes and reads move it no further than the end, truncate pulls it back.
struct ModelFile
{
    std::vector<uint8_t> bytes;
    uint32_t mode = kMemFileClosed;
    uint32_t position = 0;
};

// Calls abort() itself, so unlike assert it still stops the run when NDEBUG is defined.
void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The geometry takes four bytes, so five leave at least one operation. A size of zero would
    // also keep the fill loop below from advancing.
    if (size < 5)
        return 0;
    Reader in{data, size};
    // A power of two from 1 to 1024.
    const uint16_t blockSize = uint16_t(1u << (in.byte() % 11));
    // From 0 to 1099; a store with no blocks at all is a valid case.
    const uint16_t blockCount = uint16_t(in.word() % 1100);
    const uint16_t fileCount = uint16_t(1 + in.byte() % 12);

    // One memory image serves many runs; a new one once its region has filled up.
    static std::unique_ptr<CMixerMemory> memory;
    if (!memory || memory->regionUsed(regionTag(kRegionSceneStore)) > memory->regionCapacity(kRegionSceneStore) / 2
        || memory->overflowBytes(kRegionSceneStore) > 0)
        memory = std::make_unique<CMixerMemory>(effectPlacementRule());
    uint8_t* region = memory->regionData(kRegionSceneStore);
    const uint32_t capacity = memory->regionCapacity(kRegionSceneStore);
    // Repeats the input until the region is full, the last copy cut to fit: with a capacity of 10
    // and 4 input bytes, the copies are 4, 4 and 2 long.
    for (uint32_t at = 0; at < capacity; at += uint32_t(size))
        std::memcpy(region + at, data, std::min<size_t>(size, capacity - at));
    CMemFile store(*memory);
    check(store.format(blockSize, blockCount, fileCount, false) == kStatusOk);

    std::vector<ModelFile> model(fileCount);
    std::vector<uint8_t> buffer;
    // Each file rounds up to whole blocks on its own: with 4-byte blocks, 5 bytes take two and an
    // empty file none.
    const auto usedBlocks = [&] {
        uint32_t used = 0;
        for (const ModelFile& f : model)
            used += uint32_t((f.bytes.size() + blockSize - 1) / blockSize);
        return used;
    };

    while (in.more()) {
        const uint8_t op = in.byte();
        const uint32_t file = in.byte() % (fileCount + 1); // one past the last is refused
        const uint32_t argument = in.word();
        const bool known = file < fileCount;
        // Null for the refused index, so each case below tests known before it touches f.
        ModelFile* f = known ? &model[file] : nullptr;
        switch (op % 6) {
        case 0: {
            const uint32_t mode = argument % 4;
            const MemFileStatus status = store.open(file, mode);
            // The order of the tests is the store's order of refusal: a bad mode is reported even
            // when the file is already open.
            if (!known)
                check(status == kMemFileBadArgument);
            else if (mode != kMemFileRead && mode != kMemFileWrite)
                check(status == kMemFileBadArgument);
            else if (f->mode != kMemFileClosed)
                check(status == kMemFileAlreadyOpen);
            else {
                check(status == kStatusOk);
                f->mode = mode;
                // Opening rewinds but keeps the bytes, for writing too.
                f->position = 0;
            }
            break;
        }
        case 1:
            // Closing a file that is not open succeeds as well.
            check(store.close(file) == (known ? kStatusOk : kMemFileBadArgument));
            if (known) {
                f->mode = kMemFileClosed;
                f->position = 0;
            }
            break;
        case 2: {
            uint32_t length = argument % 3000;
            buffer.assign(length, uint8_t(op));
            const MemFileStatus status = store.write(file, length, buffer.data());
            // Worked out from argument because write may change length. Room is tested before the
            // open mode, and the rounded size must stay below the free space: with five free
            // 4-byte blocks, 16 bytes pass and 17, rounded to 20, are refused.
            const uint64_t rounded = (uint64_t(argument % 3000) + blockSize - 1) / blockSize * blockSize;
            if (!known)
                check(status == kMemFileBadArgument);
            else if (rounded >= uint64_t(blockCount - usedBlocks()) * blockSize)
                check(status == kMemFileNoSpace);
            else if (f->mode != kMemFileWrite)
                check(status == (f->mode == kMemFileClosed ? kMemFileNotOpen : kMemFileWrongMode));
            else {
                check(status == kStatusOk && length == buffer.size());
                // Only grows the file; overwriting its middle keeps the tail.
                if (f->bytes.size() < f->position + length)
                    f->bytes.resize(f->position + length);
                std::copy(buffer.begin(), buffer.end(), f->bytes.begin() + f->position);
                f->position += length;
            }
            break;
        }
        case 3: {
            uint32_t length = argument % 3000;
            buffer.assign(length, 0);
            const MemFileStatus status = store.read(file, length, buffer.data());
            if (!known)
                check(status == kMemFileBadArgument);
            else if (f->mode != kMemFileRead)
                check(status == (f->mode == kMemFileClosed ? kMemFileNotOpen : kMemFileWrongMode));
            else {
                // A read past the end is shortened, not refused: 10 bytes at position 8, asked for
                // 5, give 2, and at the end 0.
                const uint32_t expected = std::min<uint32_t>(argument % 3000, uint32_t(f->bytes.size()) - f->position);
                check(status == kStatusOk && length == expected);
                check(std::equal(buffer.begin(), buffer.begin() + length, f->bytes.begin() + f->position));
                f->position += length;
            }
            break;
        }
        case 4: {
            const MemFileStatus status = store.truncate(file, argument);
            if (!known)
                check(status == kMemFileBadArgument);
            else if (f->mode != kMemFileWrite)
                check(status == (f->mode == kMemFileClosed ? kMemFileNotOpen : kMemFileWrongMode));
            else if (f->bytes.empty())
                check(status == kMemFileEmpty);
            else if (argument > f->bytes.size())
                check(status == kMemFileBadArgument);
            else {
                check(status == kStatusOk);
                f->bytes.resize(argument);
                f->position = std::min(f->position, argument);
            }
            break;
        }
        default:
            if (argument % 8 != 0)
                break;
            // A forced format reports that the store was already formatted, yet still empties and
            // closes the files, so the model is reset too.
            check(store.format(blockSize, blockCount, fileCount, true) == kMemFileAlreadyFormatted);
            for (ModelFile& m : model)
                m = ModelFile{};
            break;
        }
        // Checked after refused operations as well, which must neither take nor release a block.
        check(store.freeBlocks() == blockCount - usedBlocks());
        check(store.isConsistent());
    }
    return 0;
}
