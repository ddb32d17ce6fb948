// The standard boxes behind the document's dialogs and the shell's messages, as the user meets
// them: each box runs for real, is read while it is up and is closed with Escape, so that its
// icon, buttons, default (what Return presses) and Escape answer are what the editor promises.

#include "memory/api/gui/GuiThread.h"
#include "memory/api/document/IDocumentDialogs.h"
#include "shell/IShellMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SeenBox
{
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    int answer = -1;
};

// Runs ask; the box it shows is read once its own event loop runs, then closed with Escape.
SeenBox runAndEscape(const std::function<int()>& ask)
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons |= box->standardButton(button);
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.escapeButton = box->standardButton(box->escapeButton());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    });
    seen.answer = ask();
    return seen;
}

TEST(StandardMessageBoxes, EachBoxHasItsIconButtonsDefaultAndEscapeAnswer)
{
    recordGuiThreadIfUnset(QThread::currentThread());
    TDocumentDialogs& dialogs = TDocumentDialogs::instance();
    const QString caption = QStringLiteral("Editor");
    struct Case
    {
        const char* what;
        std::function<int()> ask;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        // None for a box of one button: Escape closes it all the same.
        QMessageBox::StandardButton escapeButton;
        int escapeAnswer;
    };
    const Case cases[] = {
        {"save changes, may cancel",
         [&] { return int(dialogs.askSaveChanges(nullptr, caption, QStringLiteral("Save changes?"), false)); },
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
         QMessageBox::Cancel, IDocumentDialogs::kAnswerCancel},
        {"save changes, must decide",
         [&] { return int(dialogs.askSaveChanges(nullptr, caption, QStringLiteral("Save changes?"), true)); },
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No,
         IDocumentDialogs::kAnswerNo},
        {"overwrite", [&] { return int(dialogs.confirmOverwrite(nullptr, caption, QStringLiteral("Replace it?"))); },
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No, 0},
        {"document error",
         [&] {
             dialogs.showError(nullptr, caption, QStringLiteral("The file cannot be read."));
             return 0;
         },
         QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoButton, 0},
        {"shell warning",
         [&] {
             standardShellMessages().warning(nullptr, caption, QStringLiteral("Copy operation failure code: 1."));
             return 0;
         },
         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoButton, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SeenBox seen = runAndEscape(c.ask);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(seen.escapeButton, c.escapeButton);
        EXPECT_EQ(seen.answer, c.escapeAnswer);
    }
}

} // namespace
