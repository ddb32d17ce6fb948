#pragma once
// The binding's members that a bound class declares in its own meta-object (see TMemProxy):
// the properties namedAddress, undoEnable and numDefaultKind and the slots the memory API calls.
// moc must see them where a class takes them from KR_BOUND_CONTROL or KR_BOUND_PROPERTIES, and
// they must reach the binding when set through the meta-object, as a form sets them.

#include "memory/api/binding/TMemProxy.h"

#include <QByteArray>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// declaring: the meta-object that declares the members (the control's own, or a base's);
// control: an object of that class or of a subclass. A composite takes its address by a plain
// function (addressSlot false).
inline void expectBindingMembers(const QMetaObject& declaring, QObject* control, bool addressSlot = true)
{
    const char* const slotSignatures[] = {"process(const UINT8*,int,UInt32)", "setNamedAddress(QString)",
                                          "reloadMemoryAPIValues()", "setUndoEnable(bool)", "setNumDefaultKind(int)"};
    for (const char* slot : slotSignatures) {
        SCOPED_TRACE(slot);
        if (!addressSlot && QByteArray(slot).startsWith("setNamedAddress"))
            continue;
        EXPECT_GE(declaring.indexOfSlot(QMetaObject::normalizedSignature(slot).constData()), declaring.methodOffset());
    }
    for (const char* property : {"namedAddress", "undoEnable", "numDefaultKind"}) {
        SCOPED_TRACE(property);
        const int index = declaring.indexOfProperty(property);
        EXPECT_GE(index, declaring.propertyOffset());
        EXPECT_TRUE(declaring.property(index).isWritable());
    }

    ASSERT_NE(control, nullptr);
    auto* proxy = dynamic_cast<TMemProxy*>(control);
    ASSERT_NE(proxy, nullptr);
    const bool undo = !proxy->undoEnable();
    EXPECT_TRUE(control->setProperty("undoEnable", undo));
    EXPECT_EQ(proxy->undoEnable(), undo);
    EXPECT_EQ(control->property("undoEnable").toBool(), undo);
    EXPECT_TRUE(control->setProperty("numDefaultKind", 2));
    EXPECT_EQ(proxy->numDefaultKind(), 2);
    EXPECT_EQ(control->property("numDefaultKind").toInt(), 2);
    const QString address = QStringLiteral("FEkInputPhase/kPhase");
    EXPECT_TRUE(control->setProperty("namedAddress", address));
    EXPECT_EQ(proxy->namedAddress(), address);
    EXPECT_EQ(control->property("namedAddress").toString(), address);
}
