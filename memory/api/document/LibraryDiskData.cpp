/*
 * Holds the entries of several libraries in memory, one set per library kind with one set current,
 * and moves the current set to and from a record container file. Reading checks the complete file
 * before it changes an entry. Edits through setData and modifyData first push an undo object with
 * the entry's earlier state; executing that object goes through setData again, which records the
 * inverse, so calling undo repeatedly alternates between undo and redo. Undo objects name an entry
 * by index only and thus hold for the current set.
 */
#include "memory/api/document/LibraryDiskData.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/document/SessionStream.h"
#include "memory/api/document/TKptRecordContainer.h"
#include "memory/store/CAutomixLibrary.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>

#include <array>
#include <cstring>

namespace {

// Library kind -> container kind and the record number of entry 0.
struct SetFormat
{
    int libraryKind;
    uint8_t containerKind;
    // Added to an entry's index to get its record number: with 5 for the gate library, entry 0 is
    // record 5 and entry 3 is record 8.
    uint32_t firstRecord;
};

// clang-format off
constexpr std::array<SetFormat, 10> kSetFormats = {{
    {0, 16, 1},   // scene
    {1, 53, 2},   // channel
    {2, 50, 5},   // gate
    {3, 51, 37},  // compressor
    {4, 49, 41},  // equalizer
    {7, 55, 1},   // input patch
    {8, 56, 1},   // output patch
    {6, 52, 53},  // effect
    {5, 54, 1},   // GEQ
    {11, 32, 1},  // automix
}};
// clang-format on

const SetFormat* formatOf(int libraryKind)
{
    for (const SetFormat& format : kSetFormats) {
        if (format.libraryKind == libraryKind)
            return &format;
    }
    return nullptr;
}

} // namespace

// ---- entries

void TLibDataBlob::set(const uint8_t* image, uint32_t length)
{
    // A null image means no data, whatever the length. Otherwise the bytes are copied, which
    // readFile relies on, as its records point into a buffer that ends with the call.
    if (!image) {
        clear();
        return;
    }
    m_bytes = QByteArray(reinterpret_cast<const char*>(image), qsizetype(length));
    m_hasData = true;
}

void TLibDataBlob::clear()
{
    const qsizetype text = qsizetype(std::strlen(kNoDataText));
    // An empty entry still holds bytes, so a reader of the image finds the no-data text; hasData
    // tells it from a real entry. In the automix form the text sits at its title offset, and the
    // zero fill behind it serves as its end.
    if (m_automixForm) {
        m_bytes = QByteArray(kAutomixPlaceholderBytes, '\0');
        std::memcpy(m_bytes.data() + kAutomixTitleOffset, kNoDataText, size_t(text));
    } else {
        // The text and its terminating zero.
        m_bytes = QByteArray(kNoDataText, text + 1);
    }
    m_hasData = false;
}

// ---- undo records

void ExternalUndoObject::execute()
{
    // Going through setData, not straight to the blob, records the state being replaced, and that
    // record is what makes redo possible. An entry that was empty is restored with a null image.
    if (m_before.hasData())
        m_owner.setData(m_index, reinterpret_cast<const uint8_t*>(m_before.bytes().constData()),
                        uint32_t(m_before.bytes().size()));
    else
        m_owner.setData(m_index, nullptr, 0);
}

void UndoMacro::execute()
{
    // The bracket gathers the inverses of the replayed changes into one new macro, so the group is
    // also redone as one step.
    m_owner.beginUndoMacro();
    for (const std::unique_ptr<undoObject>& object : m_objects)
        object->execute();
    m_owner.endUndoMacro();
}

// ---- the sets

LibraryDiskData::LibraryDiskData(int count, const int* entryCounts, const int* libraryKinds,
                                 IRecordContainer* container)
    : m_container(container ? container : &TKptRecordContainer::instance())
{
    for (int i = 0; i < count; ++i) {
        LibrarySet set;
        set.libraryKind = libraryKinds[i];
        // A kind missing from the table keeps the set's default container kind and first record.
        if (const SetFormat* format = formatOf(set.libraryKind)) {
            set.containerKind = format->containerKind;
            set.firstRecord = format->firstRecord;
        }
        const bool automix = set.libraryKind == kLibraryKindAutomix;
        // A negative count gives an empty set. The automix flag goes into the blobs because it
        // decides the form they take when cleared.
        set.entries.assign(size_t(std::max(entryCounts[i], 0)), TLibDataBlob(automix));
        m_sets.push_back(std::move(set));
    }
}

LibraryDiskData::~LibraryDiskData() = default;

void LibraryDiskData::selectKind(int libraryKind)
{
    // The undo objects hold an index but no library kind, so after a switch they would write into
    // the wrong set. They are dropped even when the kind is not found and the current set stays.
    m_undo.clear();
    for (std::size_t i = 0; i < m_sets.size(); ++i) {
        if (m_sets[i].libraryKind == libraryKind) {
            m_current = i;
            return;
        }
    }
}

int LibraryDiskData::currentKind() const { return current() ? current()->libraryKind : -1; }

void LibraryDiskData::setFileName(const QString& path)
{
    if (LibrarySet* set = current())
        set->path = path;
}

QString LibraryDiskData::filePath() const { return current() ? current()->path : QString(); }

QString LibraryDiskData::fileName() const
{
    const LibrarySet* set = current();
    if (!set)
        return {};
    if (set->path.isEmpty())
        return QStringLiteral("No File");
    // Without a slash lastIndexOf gives -1, the start becomes 0 and the whole path is the name.
    return set->path.mid(set->path.lastIndexOf(QLatin1Char('/')) + 1);
}

TLibDataBlob* LibraryDiskData::blob(int index)
{
    LibrarySet* set = current();
    return set && index >= 0 && std::size_t(index) < set->entries.size() ? &set->entries[std::size_t(index)] : nullptr;
}

const TLibDataBlob* LibraryDiskData::blob(int index) const
{
    const LibrarySet* set = current();
    return set && index >= 0 && std::size_t(index) < set->entries.size() ? &set->entries[std::size_t(index)] : nullptr;
}

const uint8_t* LibraryDiskData::entry(int index) const
{
    const TLibDataBlob* found = blob(index);
    return found ? reinterpret_cast<const uint8_t*>(found->bytes().constData()) : nullptr;
}

uint32_t LibraryDiskData::entryLength(int index) const
{
    const TLibDataBlob* found = blob(index);
    return found ? uint32_t(found->bytes().size()) : 0;
}

bool LibraryDiskData::hasData(int index) const
{
    const TLibDataBlob* found = blob(index);
    return found && found->hasData();
}

int LibraryDiskData::entryCount() const { return current() ? int(current()->entries.size()) : 0; }

void LibraryDiskData::clear()
{
    // Records no undo step and emits no dataChanged; the set's path stays.
    if (LibrarySet* set = current()) {
        for (TLibDataBlob& entry : set->entries)
            entry.clear();
    }
}

void LibraryDiskData::setData(int index, const uint8_t* image, uint32_t length)
{
    TLibDataBlob* target = blob(index);
    if (!target)
        return;
    // Has to come before set, while the entry still holds the state to go back to.
    pushUndo(std::make_unique<ExternalUndoObject>(*this, index, *target));
    target->set(image, length);
    emit dataChanged(index);
}

uint8_t* LibraryDiskData::modifyData(int index)
{
    TLibDataBlob* target = blob(index);
    if (!target)
        return nullptr;
    pushUndo(std::make_unique<ExternalUndoObject>(*this, index, *target));
    emit dataChanged(index);
    return target->data();
}

uint8_t* LibraryDiskData::modifyDataUnrecorded(int index)
{
    TLibDataBlob* target = blob(index);
    if (!target)
        return nullptr;
    // No undo object is pushed, so undoing an earlier recorded change of this entry also takes
    // back what is written through this pointer.
    emit dataChanged(index);
    return target->data();
}

// ---- undo

void LibraryDiskData::pushUndo(std::unique_ptr<undoObject> object)
{
    if (m_macro) {
        m_macro->append(std::move(object));
        return;
    }
    // The stack keeps the last change and its inverse: undo, then redo, nothing older.
    if (m_undo.size() > 1)
        m_undo.erase(m_undo.begin());
    // Changing A to B leaves [A]; undo restores A and leaves [A, B]; a second undo restores B,
    // drops the oldest and leaves [B, A].
    m_undo.push_back(std::move(object));
}

void LibraryDiskData::beginUndoMacro()
{
    if (m_macroDepth++ == 0)
        m_macro = std::make_unique<UndoMacro>(*this);
}

void LibraryDiskData::endUndoMacro()
{
    // An end without a begin is ignored, and an inner end only lowers the depth; the outermost one
    // closes the macro.
    if (m_macroDepth == 0 || --m_macroDepth > 0)
        return;
    // Moved out first, because pushUndo appends to m_macro while it is set and would put the macro
    // inside itself. An empty macro is discarded so that it does not push a real step off the
    // stack.
    std::unique_ptr<UndoMacro> macro = std::move(m_macro);
    if (!macro->isEmpty())
        pushUndo(std::move(macro));
}

void LibraryDiskData::undo()
{
    if (m_undo.empty())
        return;
    // Executing records the inverse, which may drop the oldest object but never this newest one;
    // it stays on the stack as the inverse's partner.
    m_undo.back()->execute();
}

// ---- files

bool LibraryDiskData::writeFile(QDataStream& stream)
{
    const LibrarySet* set = current();
    if (!set || !m_container)
        return false;
    std::vector<TContainerRecord> records;
    for (std::size_t i = 0; i < set->entries.size(); ++i) {
        const TLibDataBlob& entry = set->entries[i];
        // Empty entries are left out but the numbering keeps their gaps: compressor entry 2 is
        // record 39 whether or not entries 0 and 1 hold data.
        if (entry.hasData())
            records.push_back({set->containerKind, uint32_t(i) + set->firstRecord,
                               reinterpret_cast<const uint8_t*>(entry.bytes().constData()),
                               uint32_t(entry.bytes().size())});
    }
    QByteArray file;
    // The container is built completely before the stream is touched, so a refused record writes
    // nothing.
    if (!m_container->encode(set->containerKind, records, file))
        return false;
    stream.writeRawData(file.constData(), int(file.size()));
    return stream.status() == QDataStream::Ok;
}

LibraryDiskData::EFileCheck LibraryDiskData::decodeChecked(const QByteArray& file,
                                                           std::vector<TContainerRecord>& records) const
{
    const LibrarySet* set = current();
    uint8_t rootKind = 0;
    if (!set || !m_container || file.size() > kMaxDocumentBytes || !m_container->decode(file, rootKind, records))
        return kFileDamaged;
    if (rootKind != set->containerKind)
        return kFileOtherKind;
    // A record with no entry of its own, or one the console's library would refuse, makes the
    // file a damaged one: the rest taken without it would lose it without a word, and it would
    // be refused only when recalled.
    std::vector<bool> named(set->entries.size(), false);
    for (const TContainerRecord& record : records) {
        // The lower bound is tested before the subtraction below, which is unsigned and would wrap
        // around for a smaller number.
        if (record.kind != set->containerKind || record.number < set->firstRecord)
            return kFileDamaged;
        const uint32_t index = record.number - set->firstRecord;
        // Catches a number past the end of the set as well as a second record for the same entry.
        if (index >= named.size() || named[index])
            return kFileDamaged;
        named[index] = true;
        if (m_checks && m_checks->libraryCheck(set->libraryKind, record.data, record.length) != 0)
            return kFileDamaged;
    }
    return kFileAccepted;
}

LibraryDiskData::EFileCheck LibraryDiskData::checkFile(const QByteArray& file) const
{
    std::vector<TContainerRecord> records;
    return decodeChecked(file, records);
}

int LibraryDiskData::libraryKindOfFile(const QByteArray& file) const
{
    uint8_t rootKind = 0;
    std::vector<TContainerRecord> records;
    if (!m_container || file.size() > kMaxDocumentBytes || !m_container->decode(file, rootKind, records))
        return -1;
    // Searches the sets by container kind, independent of the current one; the records themselves
    // are not checked here.
    for (const LibrarySet& set : m_sets) {
        if (set.containerKind == rootKind)
            return set.libraryKind;
    }
    return -1;
}

bool LibraryDiskData::readFile(QDataStream& stream)
{
    LibrarySet* set = current();
    if (!set || !stream.device())
        return false;
    // One byte more than the limit is asked for, so that an oversized file fails the size check
    // instead of passing as its first part.
    const QByteArray file = stream.device()->read(kMaxDocumentBytes + 1);
    std::vector<TContainerRecord> records;
    if (decodeChecked(file, records) != kFileAccepted)
        return false;
    // Entries the file does not name keep what they held. No undo step is recorded and no
    // dataChanged is emitted.
    for (const TContainerRecord& record : records)
        set->entries[record.number - set->firstRecord].set(record.data, record.length);
    return true;
}

int keyboardModifiers()
{
    // Asks for the keys held at this moment, not those of the last event; the bits add up, so
    // Shift with Alt gives 0x500.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    int bits = 0;
    if (held & Qt::ShiftModifier)
        bits |= 0x100;
    if (held & Qt::ControlModifier)
        bits |= 0x200;
    if (held & Qt::AltModifier)
        bits |= 0x400;
    return bits;
}
