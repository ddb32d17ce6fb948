/*
 * Saves the model's cells and the two MIDI port choices as one data stream and restores them. Both
 * directions walk the elements by rising index, with parameters in the outer loop and channels in
 * the inner one; the values carry no labels, so this order is the format. Reading takes two
 * passes, one that gathers and checks the values and one that stores them. The memory mutex is
 * held during each pass over the model, while the port choice is asked and set outside it.
 */
#include "plugin/TCellImageDocument.h"

#include "memory/api/TMemAPI.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"

#include <QDataStream>
#include <QString>

#include <vector>

const char* const TCellImageDocument::kTag = "KR7310 cell image";

namespace {

// Host window commands are orders to the editor, not state: they stay out of the document.
bool isDocumentElement(uint32_t index) { return index < kElementCount && index != kHlvxWindow; }

} // namespace

TCellImageDocument::TCellImageDocument(TMemAPI& api, IPortChoice& ports) : m_api(api), m_ports(ports) {}

HRESULT TCellImageDocument::writeDocument(QDataStream& stream, int)
{
    // Fixes how Qt encodes the fields, whatever Qt the module runs with. The reader sets the same
    // version and would otherwise misread them.
    stream.setVersion(QDataStream::Qt_3_3);
    stream << QString::fromLatin1(kTag) << kVersion;
    stream << m_ports.portChoice(false).toString() << m_ports.portChoice(true).toString();
    std::lock_guard lock(m_api);
    CMixerMemory* memory = m_api.memory();
    if (!memory)
        return E_FAIL;
    // One less than kElementCount, because the window element is left out; the reader expects the
    // same number.
    stream << quint32(kElementCount - 1);
    for (uint32_t e = 0; e < kElementCount; ++e) {
        if (!isDocumentElement(e))
            continue;
        // A missing element is written as 0 by 0 without values, which keeps the later elements in
        // their places.
        const CElement* element = memory->element(e);
        const uint32_t params = element ? element->paramCount() : 0;
        const uint32_t channels = element ? element->channelCount() : 0;
        stream << quint32(params) << quint32(channels);
        for (uint32_t p = 0; p < params; ++p)
            for (uint32_t c = 0; c < channels; ++c)
                stream << qint32(element->getValue(c, p));
    }
    return stream.status() == QDataStream::Ok ? S_OK : E_FAIL;
}

HRESULT TCellImageDocument::readDocument(QDataStream& stream, int kind)
{
    stream.setVersion(QDataStream::Qt_3_3);
    QString tag, input, output;
    qint32 version = 0;
    quint32 elements = 0;
    stream >> tag >> version >> input >> output >> elements;
    if (stream.status() != QDataStream::Ok || tag != QLatin1String(kTag) || version != kVersion
        || elements != kElementCount - 1)
        return E_FAIL;

    // The whole document is read and checked against the model's shapes before any cell
    // changes; the shapes come from the model, so a document cannot make us allocate more.
    std::vector<qint32> values;
    {
        std::lock_guard lock(m_api);
        CMixerMemory* memory = m_api.memory();
        if (!memory)
            return E_FAIL;
        for (uint32_t e = 0; e < kElementCount; ++e) {
            if (!isDocumentElement(e))
                continue;
            const CElement* element = memory->element(e);
            quint32 params = 0, channels = 0;
            stream >> params >> channels;
            if (stream.status() != QDataStream::Ok || params != (element ? element->paramCount() : 0)
                || channels != (element ? element->channelCount() : 0))
                return E_FAIL;
            // The product is formed in 64 bits so that it cannot wrap. An element of 3 parameters
            // and 4 channels takes 12 values, the first 4 of them for parameter 0.
            for (quint64 n = quint64(params) * channels; n > 0; --n) {
                qint32 value = 0;
                stream >> value;
                values.push_back(value);
            }
        }
    }
    // A read past the end spoils the status and left-over bytes fail atEnd, so a stream that is
    // too short or too long is refused.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return E_FAIL;

    {
        std::lock_guard lock(m_api);
        CMixerMemory* memory = m_api.memory();
        if (!memory)
            return E_FAIL;
        // Stored as the console's own values: the link rules stay out (the document holds the
        // cells they wrote), and only the notify mark goes on, so nothing is sent.
        const bool wasReady = memory->ready();
        memory->setReady(false);
        // Follows the order of the first pass and moves on for each cell, also for one that
        // already holds its value; otherwise the later cells would get their neighbours' values.
        size_t next = 0;
        for (uint32_t e = 0; e < kElementCount; ++e) {
            if (!isDocumentElement(e))
                continue;
            CElement* element = memory->element(e);
            const uint32_t params = element ? element->paramCount() : 0;
            const uint32_t channels = element ? element->channelCount() : 0;
            for (uint32_t p = 0; p < params; ++p)
                for (uint32_t c = 0; c < channels; ++c, ++next)
                    if (element->getValue(c, p) != values[next])
                        element->setValue(c, p, values[next], TMemAPIBasic::notifyFlag());
        }
        memory->setReady(wasReady);
    }
    m_api.sweepElements(nullptr);
    // Comes after the storing, so that the restored session counts as unmodified.
    m_api.setModified(false);
    // An editor file carries the port texts too, but they are read and dropped. A text that is not
    // a UUID becomes a null QUuid.
    if (kind == kDocumentKindProject)
        m_ports.choosePorts(QUuid(input), QUuid(output));
    return S_OK;
}
