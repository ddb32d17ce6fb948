#pragma once
// The file operator of a scene file (library kind 0): the generic file operator plus the scene's
// input and output patch links, read and written in the stored scene's header. Scenes are
// stored compressed; their title, attributes and links lie in the uncompressed header, so all
// of it is changed in place. GUI thread only.

#include "windows/library/CLibOperatorFileGen.h"

class CLibOperatorFileScene : public CLibOperatorFileGen
{
    Q_OBJECT

public:
    explicit CLibOperatorFileScene(ILibOperatorOwner* list, int kind = kLibraryScene);

    uint8_t inPatchLink(LibEntry n) override;
    LibResult setInPatchLink(LibEntry n, uint8_t link) override;
    uint8_t outPatchLink(LibEntry n) override;
    LibResult setOutPatchLink(LibEntry n, uint8_t link) override;
    // Undone by a title record rather than a copy of the scene; the file counts as modified.
    LibResult setTitle(LibEntry n, const QString& title) override;

private:
    LibResult setPatchLink(LibEntry n, uint8_t link, bool input);
};
