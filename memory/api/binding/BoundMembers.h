#pragma once
// The members the binding asks of a bound class's own meta-object (see TMemProxy): the
// properties namedAddress, undoEnable and numDefaultKind and the slots process,
// setNamedAddress, reloadMemoryAPIValues, setUndoEnable and setNumDefaultKind, written once. A
// bound class (a Qt class with TMemProxy as a further base: a control, a notifier) names
// KR_BOUND_CONTROL right after Q_OBJECT and defines process; what follows is private, as after
// Q_OBJECT. moc expands the macro, so the members are the class's own.
//
// A class whose address, refresh or process is its own names KR_BOUND_PROPERTIES instead (the
// three properties and the setters of the two flags) and declares its own process,
// setNamedAddress and reloadMemoryAPIValues slots.

// clang-format off
#define KR_BOUND_PROPERTIES                                                                       \
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)                      \
    Q_PROPERTY(bool undoEnable READ undoEnable WRITE setUndoEnable)                               \
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)                    \
public:                                                                                           \
    using TMemProxy::namedAddress;                                                                \
    using TMemProxy::numDefaultKind;                                                              \
    using TMemProxy::undoEnable;                                                                  \
public Q_SLOTS:                                                                                   \
    void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }                        \
    void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }             \
private:

#define KR_BOUND_CONTROL                                                                          \
    KR_BOUND_PROPERTIES                                                                           \
public Q_SLOTS:                                                                                   \
    void process(const UINT8* data, int kind, UInt32 extra) override;                            \
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); } \
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }                               \
private:
// clang-format on
