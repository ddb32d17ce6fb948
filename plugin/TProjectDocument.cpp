#include "plugin/TProjectDocument.h"

#include "memory/api/document/SessionStream.h"
#include "memory/api/cells/TMemAPI.h"

TProjectDocument::TProjectDocument(TMemAPI& api, IPortChoice& ports) : m_api(api), m_ports(ports) {}

HRESULT TProjectDocument::writeDocument(QDataStream& stream, int kind)
{
    pinSessionStreamVersion(stream);
    const QString input = m_ports.portChoice(false).toString();
    const QString output = m_ports.portChoice(true).toString();
    {
        // The choice is session state already; the options only carry it into the stream. It
        // goes in as a read block does, so the session is not marked modified by a save.
        std::lock_guard lock(m_api);
        TSessionOptions& options = m_api.sessionOptions();
        TSessionOptions::Values values = options.currentValues();
        values[kSessionMidiInputPort] = input;
        values[kSessionMidiOutputPort] = output;
        options.apply(values, false);
    }
    return m_api.writeDocument(stream, kind);
}

HRESULT TProjectDocument::readDocument(QDataStream& stream, int kind)
{
    pinSessionStreamVersion(stream);
    if (m_api.readDocument(stream, kind) != S_OK)
        return E_FAIL;
    // The memory API selected the stored ports on the port object it holds; the editor object
    // keeps them as its choice also while it has none.
    if (kind == kDocumentKindProject) {
        const TSessionOptions& options = m_api.sessionOptions();
        m_ports.choosePorts(options.uuidValue(false), options.uuidValue(true));
    }
    return S_OK;
}
