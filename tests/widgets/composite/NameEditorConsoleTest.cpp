// A channel name typed in the name editor against the console emulator: the owner stores the
// accepted text in the channel's name cells, which reach the console character by character,
// and a name changed at the console comes back into the field trimmed of its padding.

#include "tests/support/ConsoleControlFixture.h"

#include "memory/api/binding/TNameObserver.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CNameEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

constexpr int kNameEditorConsoleChannel = 4;
constexpr int kLongNameFirst = 4;
const QString kChannelName = QStringLiteral("FEkInputChannelName");

class NameEditorConsoleTest : public ConsoleControlTest
{
protected:
    // What a channel window does: the field shows the long name and an accepted edit stores it.
    void build()
    {
        editor = new CNameEditor(window.get(), "channelName");
        name = new TNameObserver(window.get(), kChannelName, 0, 19);
        QObject::connect(editor, &CNameEditor::acceptEdit, name, [this] { name->setLongName(editor->text()); });
        QObject::connect(name, &TNameObserver::nameChange, editor, [this](bool isShort, const QString& text) {
            if (!isShort)
                editor->setText(text);
        });
        api->attach(window.get(), kNameEditorConsoleChannel);
        name->rebuildNames();
    }
    void type(const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
        }
    }
    QString consoleLongName()
    {
        QString text;
        for (int i = 0; i < 16; ++i)
            text += QChar(console().value(kInputChannelName, uint32_t(kLongNameFirst + i), kNameEditorConsoleChannel));
        return text;
    }

    CNameEditor* editor = nullptr;
    TNameObserver* name = nullptr;
};

TEST_F(NameEditorConsoleTest, AnAcceptedNameReachesTheConsoleAndTheConsolesNameComesBack)
{
    build();
    editor->clear();
    type(QStringLiteral("Kick {#2}~"));
    EXPECT_EQ(editor->text(), QStringLiteral("Kick #2")) << "characters the console cannot show are refused";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(shows([&] { return consoleLongName() == QStringLiteral("Kick #2         "); }))
        << qPrintable(consoleLongName());

    // Renamed at the console: the field shows the name without its padding.
    const QString renamed = QStringLiteral("Snare");
    for (int i = 0; i < renamed.size(); ++i)
        console().setValueAtConsole(kInputChannelName, uint32_t(kLongNameFirst + i), kNameEditorConsoleChannel, renamed[i].unicode());
    for (int i = renamed.size(); i < 7; ++i)
        console().setValueAtConsole(kInputChannelName, uint32_t(kLongNameFirst + i), kNameEditorConsoleChannel, ' ');
    EXPECT_TRUE(shows([&] { return editor->text() == renamed; })) << qPrintable(editor->text());
}

} // namespace
