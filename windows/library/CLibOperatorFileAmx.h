#pragma once
// The file operator of an automix file (library kind 11): entries are stored automix memories,
// whose title and protect flag lie in their header. A store first fetches the console's current
// automix, which the editor does not keep up to date on its own. GUI thread only.

#include "windows/library/CLibOperatorFileGen.h"

class CLibOperatorFileAmx : public CLibOperatorFileGen
{
    Q_OBJECT

public:
    explicit CLibOperatorFileAmx(ILibOperatorOwner* list, int kind = kLibraryAutomix);

    bool isProtected(LibEntry n) override;
    LibResult setProtect(LibEntry n, bool on) override;
    QString title(LibEntry n) override;
    LibResult setTitle(LibEntry n, const QString& title) override;
    // kLibTransferBusy, nothing stored, when the console's automix cannot be fetched because
    // another transfer runs: the entry would otherwise get a stale automix, or none.
    LibResult store(int target, LibEntry n) override;

private:
    bool hasHeader(LibEntry n);
};
