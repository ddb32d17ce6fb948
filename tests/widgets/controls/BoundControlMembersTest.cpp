// Every bound control of the widget library declares the binding's members in its own
// meta-object (tests/support/BindingMembers.h says what is checked).

#include "tests/support/BindingMembers.h"

#include "widgets/controls/CAux.h"
#include "widgets/controls/CCompCurve.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CCompositeRouter.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CEqCurve.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CGateCurve.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CSurround.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/CThresholdMeter.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the tables below. The object is made by a function and not stored, so each row gets a
// fresh control with an owner that lives just as long as its checks.
struct BoundControlCase
{
    const char* what;
    // The meta-object that declares the members.
    const QMetaObject* declaring;
    // A control of that class (or of a subclass), owned by owner.
    std::function<QObject*(QWidget* owner)> make;
    // A composite takes its address (which addresses its children) by a plain function.
    bool addressSlot = true;
};

// T is the class that is created and declaring the one whose meta-object must hold the members.
// They differ where a base class declares them: COnOffButton is created, but COnOffButtonBase is
// examined. The row keeps the address of the meta-object, which is fine for a staticMetaObject
// because it lives as long as the program. The lambda captures nothing, as T is part of its type.
template <class T>
BoundControlCase widgetRow(const char* what, const QMetaObject& declaring, bool addressSlot = true)
{
    return {what, &declaring, [](QWidget* owner) -> QObject* { return new T(owner); }, addressSlot};
}

// For children that the composite creates itself. It is asked for one child, which is then found
// by its type; the composite belongs to owner and takes the child with it. The row leaves
// addressSlot at its default of true, since a child, unlike its composite, takes its address
// through a slot.
template <class Composite, class Child>
BoundControlCase childRow(const char* what)
{
    return {what, &Child::staticMetaObject, [](QWidget* owner) -> QObject* {
                auto* composite = new Composite(owner);
                composite->setNumChildren(1);
                // The word template is required because Composite is a template parameter; without
                // it the < would be read as a comparison. The result is null if the composite has
                // no such child.
                return composite->template findChild<Child*>();
            }};
}

TEST(BoundControlMembers, EachControlDeclaresTheBindingAndItReachesTheBinding)
{
    // The two composites pass false for the address slot, and their children follow as rows of
    // their own at the end. A new bound control needs a row here to be covered.
    const BoundControlCase cases[] = {
        widgetRow<CAux>("aux bar", CAux::staticMetaObject),
        widgetRow<CCompCurve>("compressor curve", CCompCurve::staticMetaObject),
        widgetRow<CCompositeAux>("aux composite", CCompositeAux::staticMetaObject, false),
        widgetRow<CCompositeRouter>("router composite", CCompositeRouter::staticMetaObject, false),
        widgetRow<CDial>("dial", CDial::staticMetaObject),
        widgetRow<CEditSlider>("edit slider", CEditSlider::staticMetaObject),
        widgetRow<CEqCurve>("EQ curve", CEqCurve::staticMetaObject),
        widgetRow<CFader>("fader", CFader::staticMetaObject),
        widgetRow<CGateCurve>("gate curve", CGateCurve::staticMetaObject),
        widgetRow<CMeter>("level meter", CMeter::staticMetaObject),
        widgetRow<COnOffButton>("on/off key", COnOffButtonBase::staticMetaObject),
        widgetRow<CPixmapMeter>("frame meter", CPixmapMeter::staticMetaObject),
        widgetRow<CPullDownMenu>("pull-down menu", CPullDownMenu::staticMetaObject),
        widgetRow<CRadioButtonBound>("radio key", CRadioButtonBound::staticMetaObject),
        widgetRow<CSurround>("surround pad", CSurround::staticMetaObject),
        widgetRow<CTextSlider>("text slider", CTextSlider::staticMetaObject),
        widgetRow<CThresholdMeter>("threshold lamp", CThresholdMeter::staticMetaObject),
        widgetRow<CToggleControl>("toggle", CToggleControlBase::staticMetaObject),
        widgetRow<StateDisplayWidget>("state display", StateDisplayWidget::staticMetaObject),
        childRow<CCompositeAux, CAuxChild>("aux composite's bar"),
        childRow<CCompositeRouter, CRouterChild>("router composite's key"),
    };
    for (const BoundControlCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so the control of one row is destroyed before the next is
        // made.
        QWidget owner;
        expectBindingMembers(*c.declaring, c.make(&owner), c.addressSlot);
    }
}

// The picture meters take their list, folder and reset members from one macro; a form sets the
// list through the meta-object.
TEST(BoundControlMembers, EachPictureMeterDeclaresItsSharedMembers)
{
    const BoundControlCase cases[] = {
        widgetRow<CPixmapMeter>("frame meter", CPixmapMeter::staticMetaObject),
        widgetRow<CThresholdMeter>("threshold lamp", CThresholdMeter::staticMetaObject),
    };
    for (const BoundControlCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QMetaObject& meta = *c.declaring;
        // The signatures are written in Qt's normalized form, QString and not const QString&,
        // because indexOfSlot compares them as text.
        for (const char* slot : {"setImageList(QString)", "setPathPrefix(QString)", "resetMeter()", "onlineChange(bool)"}) {
            SCOPED_TRACE(slot);
            // indexOfSlot searches the base classes as well, and methodOffset is the first index
            // of the class's own methods. With an offset of 40, a slot merely inherited might be
            // found at 12 and fails, as does a missing one at -1.
            EXPECT_GE(meta.indexOfSlot(slot), meta.methodOffset());
        }
        for (const char* property : {"imageList", "pathPrefix"}) {
            SCOPED_TRACE(property);
            // The same comparison for properties, which are numbered separately from the methods.
            EXPECT_GE(meta.indexOfProperty(property), meta.propertyOffset());
        }
        QWidget owner;
        QObject* meter = c.make(&owner);
        // setProperty returns true only for a property the meta-object declares. For an unknown
        // name it would add a dynamic property and return false, and reading that back would still
        // succeed, so the result itself is checked.
        EXPECT_TRUE(meter->setProperty("pathPrefix", QStringLiteral("images/")));
        EXPECT_TRUE(meter->setProperty("imageList", QStringLiteral("a.png;b.png")));
        // The list reads back as it was given, with the separator and without the prefix put in
        // front of the names.
        EXPECT_EQ(meter->property("imageList").toString(), QStringLiteral("a.png;b.png"));
        EXPECT_EQ(meter->property("pathPrefix").toString(), QStringLiteral("images/"));
    }
}

} // namespace
