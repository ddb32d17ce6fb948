#pragma once
// The session document as the project stream reads and writes it: the whole editor state as
// one data stream. Kind -1 is the host's project (the reader also takes the MIDI port choice
// from it), kind 0 the editor file.
//
// Threads: any; the implementation takes the memory API's mutex itself. A read checks the
// whole stream before it changes anything: a refused stream leaves the session as it was.

#include "platform/com/ComBase.h"

class QDataStream;

class ISessionDocument
{
public:
    virtual ~ISessionDocument() = default;
    // 0 (S_OK) or the failure that stopped the writing; the stream's own status says the rest.
    virtual HRESULT writeDocument(QDataStream& stream, int kind) = 0;
    // 0 (S_OK), or E_FAIL for a stream that is not such a document (nothing changed).
    virtual HRESULT readDocument(QDataStream& stream, int kind) = 0;
};

inline constexpr int kDocumentKindProject = -1;
inline constexpr int kDocumentKindEditorFile = 0;
