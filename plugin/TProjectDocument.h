#pragma once
// The session document as the host's project carries it: the editor-file stream of the memory
// API, written and read in host-project mode. The MIDI ports travel as the session options'
// port ids: the editor object's choice is stored into them before writing, and a project read
// hands the ids it brought back to the editor object, so a reconnect opens them too.
//
// Threads: any; the memory API takes its mutex itself. A read checks the whole stream before
// anything changes (the memory API's contract): a refused stream leaves the session, its
// modified flag and the port choice as they were.

#include "plugin/IPortChoice.h"
#include "plugin/ISessionDocument.h"

class TMemAPI;

class TProjectDocument final : public ISessionDocument
{
public:
    TProjectDocument(TMemAPI& api, IPortChoice& ports);

    HRESULT writeDocument(QDataStream& stream, int kind) override;
    HRESULT readDocument(QDataStream& stream, int kind) override;

private:
    TMemAPI& m_api;
    IPortChoice& m_ports;
};
