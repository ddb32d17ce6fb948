// Every add-on editor beside the generic editor of the same unit, as a gallery sheet per effect
// type, so a reviewer can hold the captions of one against the names of the other.

#include "tests/editors/effect/GenericEditorFixture.h"
#include "tests/support/AddOnEditorJoins.h"
#include "tests/support/Gallery.h"

#include "effects/EffectTables.h"

#include <gtest/gtest.h>

namespace {

class AddOnSideBySide : public GenericEditorTest
{
protected:
    AddOnSideBySide() { joinEveryAddOnEditor(*shell); }
};

TEST_F(AddOnSideBySide, EachAddOnEditorBesideTheGenericEditorOfItsUnit)
{
    // The surround add-ons run in unit 0 only; every add-on fits there.
    constexpr int kUnit = 0;
    consoleSelectsUnit(kUnit);
    genericEditor* generic = openFromMenu();
    ASSERT_NE(generic, nullptr);
    for (int type = 0; type < kEffectTypeCount; ++type) {
        if (!isAddOnEffectType(type))
            continue;
        const QString name = QString::fromLatin1(effectTypeDesc(type)->name, 12).trimmed();
        SCOPED_TRACE(name.toStdString());
        loadEffect(kUnit, type);
        shell->openEffectEditor(true, kUnit);
        settle();
        const QList<QWidget*> opened = shell->secondaryWindows();
        ASSERT_EQ(opened.size(), 1);
        QWidget* addOn = opened.front();
        EXPECT_FALSE(qobject_cast<genericEditor*>(addOn)) << "the add-on's own editor";
        CGallerySheet sheet(QStringLiteral("editors/side-by-side/%1").arg(name), 2);
        sheet.add(addOn->windowTitle(), addOn);
        sheet.add(generic->windowTitle(), generic);
        EXPECT_FALSE(sheet.save().isEmpty());
        shell->closeAllWindows();
        deliverDeletes();
        generic = following();
        if (!generic)
            generic = openFromMenu();
        ASSERT_NE(generic, nullptr);
    }
}

} // namespace
