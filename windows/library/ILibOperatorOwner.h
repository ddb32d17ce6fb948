#pragma once
// What a library operator needs of the library list that owns it: the operator of the other
// list of the same Library window (a drag between the panes, an undo group over both). The list
// implements it and hands itself to the operators it creates. GUI thread.

class CLibOperatorBasic;

class ILibOperatorOwner
{
public:
    // Null when there is no other list or it has no operator.
    virtual CLibOperatorBasic* peerOperator() const = 0;
    // The rows the list shows: the entries of a library file.
    virtual int rowCount() const = 0;

protected:
    ~ILibOperatorOwner() = default;
};
