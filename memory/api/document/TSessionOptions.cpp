/*
 * Keeps option values in two maps, one for those set or read and one for fallbacks, and mirrors
 * the options needed without a lock into atomics. A new value goes through setValue, which stores
 * it and refreshes its atomic copy under the same lock. Reading runs parse into a local block
 * first and apply second, so a broken stream is refused before the current values are touched.
 * apply feeds the block through setValue with a counter raised that holds back the modified
 * callback, then resets the cached options the block lacks.
 */
#include "memory/api/document/TSessionOptions.h"

#include "memory/api/document/SessionStream.h"

#include <QDataStream>

namespace {

// Zero means the key has no cached bit; isCached and refreshCache both rely on that.
uint8_t bitOfKey(int key)
{
    switch (key) {
    case kSessionChSelectToConsole: return kOptionChSelectToConsole;
    case kSessionChSelectFromConsole: return kOptionChSelectFromConsole;
    case kSessionLayerSelectToConsole: return kOptionLayerSelectToConsole;
    case kSessionLayerSelectFromConsole: return kOptionLayerSelectFromConsole;
    case kSessionWindowControl: return kOptionWindowControl;
    case kSessionSoundMode: return kOptionSoundMode;
    default: return 0;
    }
}

bool isCached(int key) { return key == kSessionDeviceNumber || bitOfKey(key) != 0; }

// Raised for the length of a read: changes then do not mark the session modified.
class ReadScope
{
public:
    explicit ReadScope(std::atomic<int>& count) : m_count(count) { m_count.fetch_add(1, std::memory_order_acq_rel); }
    ~ReadScope() { m_count.fetch_sub(1, std::memory_order_acq_rel); }
    // A copy would lower the count twice for one raise.
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    std::atomic<int>& m_count;
};

} // namespace

TSessionOptions::TSessionOptions(std::function<void()> markModified) : m_markModified(std::move(markModified))
{
    setDefaults();
}

void TSessionOptions::setDefaults()
{
    const QString nullPort = QUuid().toString();
    std::lock_guard lock(m_lock);
    // Filling this map leaves the atomics alone, so their initial values must agree with it.
    // Options 2, 3, 4, 5 and 11 at 1 give 1 + 2 + 4 + 8 + 16 = 31, which is kOptionDefaultBits.
    m_defaults = {
        {kSessionDeviceNumber, 0},          {kSessionChSelectToConsole, 1},      {kSessionChSelectFromConsole, 1},
        {kSessionLayerSelectToConsole, 1},  {kSessionLayerSelectFromConsole, 1}, {kSessionPatchConfirmation, 0},
        {kSessionStoreConfirmation, 1},     {kSessionRecallConfirmation, 0},     {kSessionMidiInputPort, nullPort},
        {kSessionMidiOutputPort, nullPort}, {kSessionWindowControl, 1},          {kSessionSoundMode, 0},
    };
}

QVariant TSessionOptions::value(int key) const
{
    std::lock_guard lock(m_lock);
    if (auto it = m_values.find(key); it != m_values.end())
        return it->second;
    if (auto it = m_defaults.find(key); it != m_defaults.end())
        return it->second;
    return {};
}

QUuid TSessionOptions::uuidValue(bool output) const
{
    return QUuid::fromString(value(output ? kSessionMidiOutputPort : kSessionMidiInputPort).toString());
}

void TSessionOptions::setValue(int key, const QVariant& value)
{
    {
        std::lock_guard lock(m_lock);
        auto it = m_values.find(key);
        if (it != m_values.end() && it->second == value)
            return;
        m_values[key] = value;
        refreshCache(key, value);
    }
    // Runs after m_lock is released: the mutex is not recursive, so a callback that reads an
    // option would otherwise deadlock.
    if (m_readNesting.load(std::memory_order_acquire) == 0 && m_markModified)
        m_markModified();
}

TSessionOptions::Values TSessionOptions::currentValues() const
{
    std::lock_guard lock(m_lock);
    return m_values;
}

void TSessionOptions::refreshCache(int key, const QVariant& value)
{
    if (key == kSessionDeviceNumber) {
        m_deviceNumber.store(uint8_t(value.toInt()), std::memory_order_release);
        return;
    }
    const uint8_t bit = bitOfKey(key);
    if (!bit)
        return;
    const int number = value.toInt();
    // Sound mode looks at the low byte only: 256 clears its bit, while 256 for window control sets
    // that one.
    const bool on = key == kSessionSoundMode ? (number & 0xFF) != 0 : number != 0;
    if (on)
        m_bits.fetch_or(bit, std::memory_order_acq_rel);
    else
        m_bits.fetch_and(uint8_t(~bit), std::memory_order_acq_rel);
}

void TSessionOptions::write(QDataStream& stream, const Values& alongside) const
{
    Values values = currentValues();
    // insert skips keys already present, so a current option wins over an alongside value with the
    // same key.
    values.insert(alongside.begin(), alongside.end());
    stream << QVariant(int(values.size()));
    for (const auto& [key, value] : values)
        stream << value << qint32(key);
}

bool TSessionOptions::parse(QDataStream& stream, Values& out)
{
    QVariant count;
    if (!readStoredVariant(stream, count) || count.typeId() != QMetaType::Int)
        return false;
    const int n = count.toInt();
    if (n < 0 || n > kMaxStoredOptions)
        return false;
    Values block;
    for (int i = 0; i < n; ++i) {
        QVariant value;
        qint32 key = 0;
        if (!readStoredVariant(stream, value))
            return false;
        stream >> key;
        if (stream.status() != QDataStream::Ok)
            return false;
        // When a key occurs twice, the later pair wins.
        block[key] = value;
    }
    out = std::move(block);
    return true;
}

void TSessionOptions::apply(const Values& block, bool keepPorts)
{
    const ReadScope reading(m_readNesting);
    // Fetched before the clear. A port never set comes back as its default, and storing it below
    // makes it an explicit value that write includes.
    const QVariant input = value(kSessionMidiInputPort);
    const QVariant output = value(kSessionMidiOutputPort);
    {
        std::lock_guard lock(m_lock);
        // Starting empty also makes setValue see each block entry as new, so it cannot return
        // early and skip the cache refresh.
        m_values.clear();
    }
    for (const auto& [key, value] : block) {
        if (keepPorts && (key == kSessionMidiInputPort || key == kSessionMidiOutputPort))
            continue;
        setValue(key, value);
    }
    if (keepPorts) {
        setValue(kSessionMidiInputPort, input);
        setValue(kSessionMidiOutputPort, output);
    }
    // An option the block leaves out is back at its default, and so is its cached form: the
    // console link must act on the options the user now sees.
    std::lock_guard lock(m_lock);
    // If window control was off and the block lacks option 11, bit 16 stays clear until this loop
    // sets it from the default 1.
    for (const auto& [key, fallback] : m_defaults) {
        if (isCached(key) && !m_values.contains(key))
            refreshCache(key, fallback);
    }
}

bool TSessionOptions::read(QDataStream& stream, bool keepPorts)
{
    Values block;
    if (!parse(stream, block))
        return false;
    apply(block, keepPorts);
    return true;
}
