#include "memory/api/cells/NamedAddress.h"

#include "memory/model/ParamNameRegistry.h"

#include <string>
#include <utility>

namespace {

constexpr int kFirstSegmentStart = 48;
// Segments beyond the main part that the table holds.
constexpr int kMaxSegments = kMaxAddressEntries - 1;
// The forms list AUX (12 on their console) after the buses; here the 8 AUX come first.
constexpr int kAUXSegment = 1;
constexpr int kAUXCount = 8;
// The forms' matrix segment has no place on this console.
constexpr int kMatrixSegment = 2;
// The forms' 96 remote strips are 32 here.
constexpr int kRemoteSegment = 4;
constexpr int kFormRemoteCount = 96;
constexpr int kRemoteCount = 32;

class Reader
{
public:
    explicit Reader(const QByteArray& text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    bool has(int n) const { return m_text.size() - m_pos >= n; }
    char peek() const { return m_text.at(m_pos); }
    void skip() { ++m_pos; }

    // Two characters as one signed byte; only 0-9 and A-F give their hex value.
    int hexPair()
    {
        const uint32_t high = digit(m_text.at(m_pos));
        const uint32_t low = digit(m_text.at(m_pos + 1));
        m_pos += 2;
        return int8_t(uint8_t((high << 4 | low) & 0xFF));
    }

    // A name up to the next ";" or "/" or the end; a ";" that ends it is consumed. Answers
    // whether a "/" follows.
    bool token(std::string& out)
    {
        const int start = m_pos;
        while (!atEnd() && peek() != ';' && peek() != '/')
            skip();
        out.assign(m_text.constData() + start, size_t(m_pos - start));
        if (atEnd())
            return false;
        if (peek() == ';') {
            skip();
            return false;
        }
        skip();
        return true;
    }

    // Element name, optional parameter name and any further "/" tokens, which are ignored.
    void names(std::string& element, std::string& param)
    {
        param.clear();
        bool slash = token(element);
        if (slash)
            slash = token(param);
        std::string ignored;
        while (slash)
            slash = token(ignored);
    }

private:
    static uint32_t digit(char c)
    {
        const auto code = uint32_t(uint8_t(c));
        return code < uint32_t('A') ? code - 48 : code - 55;
    }

    const QByteArray& m_text;
    int m_pos = 0;
};

// Fills the segment's element, group and parameter from the names read; false for an unknown
// element. An unknown parameter of a known element leaves a segment that never matches: element
// 0, group 0 and parameter `unmatched`. A mode character stands in for the parameter number.
bool resolveSegment(const std::string& element, const std::string& param, int mode, int16_t unmatched,
                    TAddressSegment& segment)
{
    ParamAddress found;
    if (!resolveParamName(found, element.c_str(), param.empty() ? nullptr : param.c_str())) {
        ParamAddress probe;
        if (!resolveParamName(probe, element.c_str(), nullptr))
            return false;
        segment.element = 0;
        segment.group = 0;
        segment.parameter = unmatched;
        return true;
    }
    segment.element = int16_t(found.element);
    segment.group = found.group;
    if (mode == kModeRemoteBase)
        segment.parameter = int16_t(kModeRemoteBase - found.param);
    else
        segment.parameter = int16_t(mode != 0 ? mode : found.param);
    return true;
}

int modeCode(char c)
{
    switch (c) {
    case '=': return kModePairHalf;
    case '@': return kModePairOdd;
    case '^': return kModePairEven;
    case '#': return kModeRemoteBase;
    default: return 0;
    }
}

// A later segment with no element name, or one the registry does not know, keeps its place and
// binds nothing; a final ";" ends the list and is no segment. Only the main part's names make the
// whole address unreadable: an element the registry does not know, or none with no segment after.
EAddressParse readAddress(const QByteArray& address, TSegmentTable& table)
{
    if (address.size() < 2)
        return EAddressParse::tooShort;
    Reader in(address);
    std::string element;
    std::string param;

    TAddressSegment& main = table.entries[0];
    const int channel = in.hexPair();
    main.start = 0;
    main.count = kFirstSegmentStart;
    main.channelCode = int16_t(channel == kChannelBase64 ? 0 : channel);
    table.base = channel == kChannelBase64 ? kChannelBase64 : 0;
    in.names(element, param);
    if (element.empty()) {
        // The forms' lists for a control of some channel kinds only ("FE;08FEkBusToStereo...")
        // leave the inputs' part empty: it binds nothing, like an empty later segment. Without
        // a later segment the address binds nothing at all and is a mistake.
        if (in.atEnd())
            return EAddressParse::missingElementName;
        main.parameter = -1;
    } else if (!resolveSegment(element, param, 0, -1, main)) {
        return EAddressParse::unknownElementName;
    }
    // An unknown parameter never matches at attach, and a fixed address stays unresolved.

    std::array<TAddressSegment, kMaxSegments> kept{};
    int size = 0;
    int next = kFirstSegmentStart;
    for (int i = 0; !in.atEnd(); ++i) {
        TAddressSegment segment;
        segment.start = int16_t(next);
        // A segment without an element (";;" or a bare "0CFE") holds its place in the list and
        // binds nothing: the forms use it for a channel kind that has no such cell.
        if (in.peek() == ';') {
            in.skip();
        } else {
            if (!in.has(4))
                return EAddressParse::runsPastEnd;
            const int count = in.hexPair();
            segment.count = int16_t(count == kCountSixteen ? 16 : count);
            segment.channelCode = int16_t(in.hexPair());
            int mode = 0;
            if (!in.atEnd() && modeCode(in.peek()) != 0) {
                mode = modeCode(in.peek());
                in.skip();
                if (mode == kModePairHalf)
                    segment.count = int16_t(segment.count * 2);
            }
            in.names(element, param);
            if (element.empty() || !resolveSegment(element, param, mode, 0, segment)) {
                segment.element = 0;
                segment.parameter = 0;
                segment.group = 0;
            }
        }

        if (i == kMatrixSegment)
            continue;
        if (size == kMaxSegments)
            return EAddressParse::tooManySegments;
        if (i == kRemoteSegment && segment.count == kFormRemoteCount)
            segment.count = kRemoteCount;
        if (i == kAUXSegment) {
            segment.count = kAUXCount;
            segment.start = int16_t(segment.start - kAUXCount);
            kept[size - 1].start = int16_t(kept[size - 1].start + kAUXCount);
            kept[size] = segment;
            std::swap(kept[size - 1], kept[size]);
        } else {
            kept[size] = segment;
        }
        next += kept[size].count;
        ++size;
    }

    for (int k = 0; k < size; ++k)
        table.entries[k + 1] = kept[k];
    table.size = size + 1;
    return EAddressParse::ok;
}

} // namespace

EAddressParse parseNamedAddress(const QByteArray& address, TSegmentTable& table)
{
    TSegmentTable read;
    const EAddressParse result = readAddress(address, read);
    table = result == EAddressParse::ok ? read : TSegmentTable{};
    return result;
}
