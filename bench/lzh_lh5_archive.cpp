// Writes the show data of the LZH benchmarks as an LHA archive of -lh5- members, for the speed
// comparison with Debian's lhasa (bench/lhasa_compare.sh). The codec's stream, without its
// length header, is a valid -lh5- stream: the same block coding with a smaller window, so an
// lh5 decoder expands exactly the bits the codec's own decoder is timed on.
//
// Usage: lzh_lh5_archive <archive> [members]; prints the total uncompressed bytes.

#include "bench/ShowData.h"
#include "memory/store/LzhCodec.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// CRC-16 of LHA archives (reflected polynomial 0xA001, start 0).
uint16_t crc16(const std::vector<uint8_t>& data)
{
    uint16_t crc = 0;
    for (uint8_t byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = uint16_t(crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1);
    }
    return crc;
}

void putLE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// A level-0 header: size, checksum, method, packed and original size, time, attribute, level,
// name, CRC.
std::vector<uint8_t> member(const std::string& name, const std::vector<uint8_t>& original,
                            const std::vector<uint8_t>& packed)
{
    std::vector<uint8_t> header;
    for (char c : std::string("-lh5-"))
        header.push_back(uint8_t(c));
    putLE(header, uint32_t(packed.size()), 4);
    putLE(header, uint32_t(original.size()), 4);
    putLE(header, 0x5A210000, 4); // 2025-01-01 00:00 in MS-DOS form
    header.push_back(0x20);
    header.push_back(0);
    header.push_back(uint8_t(name.size()));
    header.insert(header.end(), name.begin(), name.end());
    putLE(header, crc16(original), 2);
    uint8_t sum = 0;
    for (uint8_t b : header)
        sum = uint8_t(sum + b);
    std::vector<uint8_t> out{uint8_t(header.size()), sum};
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <archive> [members]\n", argv[0]);
        return 2;
    }
    const int members = argc > 2 ? std::atoi(argv[2]) : 1;
    const ShowData data;
    std::vector<uint8_t> stream(2 * data.all.size() + 4096);
    stream.resize(lzhCompress(data.all.data(), uint32_t(data.all.size()), stream.data(), uint32_t(stream.size())));
    const std::vector<uint8_t> packed(stream.begin() + kLzhHeaderBytes, stream.end());
    std::vector<uint8_t> archive;
    for (int i = 0; i < members; ++i) {
        const std::vector<uint8_t> one = member("show" + std::to_string(i) + ".bin", data.all, packed);
        archive.insert(archive.end(), one.begin(), one.end());
    }
    archive.push_back(0);
    FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(archive.data(), 1, archive.size(), file) != archive.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(data.all.size()) * unsigned(members));
    return 0;
}
