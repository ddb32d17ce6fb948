/*
 * Checks that the open editor windows can be captured as a flat list of records and opened again
 * from it. A window takes four values in a row, with its type at slot 0, its rectangle at slot 1
 * and its id at slot 3. The tests open windows through the shell, read the list from
 * TSessionWindows or from the API's UI state, and compare it after a restore. Closed windows go
 * away through posted deletes, so deliverDeletes() has to run before windows are counted.
 */
#include "memory/api/document/SessionStream.h"
#include "shell/TEditorMenus.h"
#include "shell/TSessionWindows.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FakeDocumentDialogs.h"
#include "tests/support/FakeRecordContainer.h"

#include <QDataStream>
#include <QDockWidget>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

class SessionWindows : public ShellFixture
{
protected:
    SessionWindows()
    {
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
    }
    // The menus were built on the base class's shell and host window, so they go before the base
    // destructor runs.
    ~SessionWindows() override { menus.reset(); }

    // The shell gets the address of the by-value parameter, which is valid just for this call.
    QWidget* open(int type, QRect geometry, int id = -1) { return shell->openWindowByType(type, &geometry, id); }

    // Type id and id of every record, in order.
    static std::vector<std::pair<QString, int>> typesAndIds(const QList<QVariant>& records)
    {
        std::vector<std::pair<QString, int>> out;
        // Steps one record at a time and drops an incomplete tail: 8 or 9 values both give two
        // pairs. An invalid id becomes -1, the default of open().
        for (qsizetype i = 0; i + 3 < records.size(); i += 4)
            out.emplace_back(records[i].toString(), records[i + 3].isValid() ? records[i + 3].toInt() : -1);
        return out;
    }

    // The open windows of one type.
    int windowsOfType(int type) const
    {
        int n = 0;
        // The semicolon belongs to the match; without it type 1 would also count a name ending in
        // ";11".
        for (QWidget* window : shell->primaryWindows())
            n += window->objectName().endsWith(QLatin1Char(';') + QString::number(type));
        return n;
    }

    std::unique_ptr<TEditorMenus> menus;
};

TEST_F(SessionWindows, HiddenWindowsAreLeftOutTheDockedMasterComesLast)
{
    open(kWindowStereo, {0, 0, 200, 400});
    open(kWindowPatch, {10, 20, 300, 200});
    QWidget* meter = open(kWindowMeter, {30, 40, 300, 200});
    open(kWindowGenericEditor, {50, 60, 320, 240}, 2);
    open(kWindowVorbeil, {70, 80, 320, 240}, 1);
    // Hides the parent, not the window itself, so the capture has to notice that too.
    meter->parentWidget()->hide();

    const QList<QVariant> records = TSessionWindows(*shell, *menus).captureWindowStates();
    // The stereo window was opened first yet comes last, and the meter is missing.
    const std::vector<std::pair<QString, int>> expected = {
        {QString::number(kWindowPatch), -1},
        {QString::number(kWindowGenericEditor), 2},
        {QString::number(kWindowVorbeil), 1},
        {QString::number(kWindowStereo), -1},
    };
    EXPECT_EQ(typesAndIds(records), expected);
    EXPECT_EQ(records[1].toRect().topLeft(), QPoint(10, 20));
    EXPECT_EQ(records[1].toRect().size(), QSize(300, 200));
}

TEST_F(SessionWindows, SessionReopensItsWindowsWhereTheyWere)
{
    open(kWindowPatch, {10, 20, 300, 200});
    open(kWindowGenericEditor, {50, 60, 320, 240}, 2);
    // Two windows at four values each give the 8 checked below.
    api->updateUIState();
    const QList<QVariant> captured = api->uiState().records();
    ASSERT_EQ(captured.size(), 8);

    shell->closeAllWindows();
    deliverDeletes();
    ASSERT_EQ(primaryCount() + secondaryCount(), 0);
    ASSERT_TRUE(api->uiState().loadPending());
    deliverDeletes();

    TSessionWindows windows(*shell, *menus);
    // Captures afresh from the reopened windows, so types, ids and order must all survive the
    // round trip.
    EXPECT_EQ(typesAndIds(windows.captureWindowStates()), typesAndIds(captured));
    EXPECT_EQ(windows.captureWindowStates()[1].toRect().topLeft(), QPoint(10, 20));
}

TEST_F(SessionWindows, EmptyBlockRestoresNothingAndAFileCannotMakeGiantWindows)
{
    api->uiState().reset();
    EXPECT_FALSE(api->uiState().loadPending());
    // The left edge and the width are cut to their limits, 5 stays, and the height of -4 is raised
    // to 1.
    EXPECT_EQ(TSessionWindows::boundedGeometry(QRect(-100000, 5, 1 << 30, -4)),
              QRect(-TSessionWindows::kFarthestCorner, 5, TSessionWindows::kLargestSide, 1));
    // A record with a type that is no number opens nothing.
    TSessionWindows(*shell, *menus)
        .restoreWindowStates({QVariant(QStringLiteral("x")), QVariant(QRect(0, 0, 10, 10)), QVariant(), QVariant()});
    deliverDeletes();
    EXPECT_EQ(primaryCount() + secondaryCount(), 0);
}

TEST_F(SessionWindows, FileMenuSavesAndOpensTheSession)
{
    FakeRecordContainer container;
    FakeDocumentDialogs dialogs;
    api->setRecordContainer(&container);
    api->setDocumentDialogs(&dialogs);
    QTemporaryDir dir;
    // Texts are compared whole, with the ampersand of the shortcut and any dots. False means that
    // no item matched, which the asserts turn into a failure.
    const auto trigger = [&](const QString& text) {
        for (QAction* menu : host.menuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == text) {
                    item->trigger();
                    return true;
                }
            }
        }
        return false;
    };

    open(kWindowPatch, {10, 20, 300, 200});
    // The answer has no extension; the name checked after saving has gained ".QZE".
    dialogs.fileAnswers.push_back({dir.filePath("show"), QString()});
    ASSERT_TRUE(trigger(QStringLiteral("&Save Session")));
    EXPECT_EQ(api->fileName(), dir.filePath("show.QZE"));
    EXPECT_FALSE(api->isModified());

    // A new session closes the windows and names itself.
    ASSERT_TRUE(trigger(QStringLiteral("&New Session")));
    deliverDeletes();
    // An unsaved session has a name to show but no file name.
    EXPECT_TRUE(api->fileName().startsWith(QStringLiteral("Untitled ")));
    EXPECT_FALSE(api->hasFileName());
    EXPECT_EQ(windowsOfType(kWindowPatch), 0);

    dialogs.fileAnswers.push_back({dir.filePath("show.QZE"), QString()});
    ASSERT_TRUE(trigger(QStringLiteral("&Open Session...")));
    deliverDeletes();
    EXPECT_EQ(api->fileName(), dir.filePath("show.QZE"));
    EXPECT_EQ(dialogs.count("error"), 0) << dialogs.lastText("error").toStdString();
    EXPECT_EQ(windowsOfType(kWindowPatch), 1);
}

} // namespace
