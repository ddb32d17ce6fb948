#pragma once
// A switch of an object that holds for the length of a scope: set on entry, and its old value
// put back on every way out, so an early return cannot leave it on and a nested switch of the
// same kind does not turn off the outer one.

template <class Owner, class Value>
class TScopedSwitch
{
public:
    using Getter = Value (Owner::*)() const;
    using Setter = void (Owner::*)(Value);

    TScopedSwitch(Owner& owner, Getter get, Setter set, Value value) : m_owner(owner), m_set(set), m_old((owner.*get)())
    {
        (owner.*set)(value);
    }
    ~TScopedSwitch() { (m_owner.*m_set)(m_old); }
    TScopedSwitch(const TScopedSwitch&) = delete;
    TScopedSwitch& operator=(const TScopedSwitch&) = delete;

private:
    Owner& m_owner;
    Setter m_set;
    Value m_old;
};
