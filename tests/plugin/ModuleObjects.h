#pragma once
// Creating the module's objects as a host does, through the module's exported DllGetClassObject.

#include "platform/com/IClassFactory.h"
#include "plugin/PluginExports.h"

// A new object of the class through a fresh factory, asked for that interface; null on failure.
template <class Interface>
Interface* created(DllGetClassObjectFunction getClassObject, REFCLSID clsid, REFIID iid)
{
    IClassFactory* factory = nullptr;
    if (getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK)
        return nullptr;
    void* object = nullptr;
    factory->CreateInstance(nullptr, iid, &object);
    factory->Release();
    return static_cast<Interface*>(object);
}
