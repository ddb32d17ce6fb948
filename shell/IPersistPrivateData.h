#pragma once
// A window that keeps view state of its own in the window-state block: the writer asks it for
// one value when the states are captured, the restorer hands the value back right after the
// window was reopened. Found on a window with a dynamic cast. GUI thread.

class QVariant;

class IPersistPrivateData
{
public:
    virtual void getPrivateData(QVariant& out) = 0;
    virtual void setPrivateData(const QVariant& value) = 0;

protected:
    ~IPersistPrivateData() = default;
};
