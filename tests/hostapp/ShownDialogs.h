#pragma once
// Every modal dialog the host and the editor bring up while it lives, answered as a user would,
// as soon as each comes up: a message box with the button of the text queued for it (Return for
// its default, Escape when none is left), a file dialog by going to the queued name's folder,
// typing the name into its name field and pressing Return (Escape for an empty name), the
// synchronisation chooser with its direction, All Libs and OK, the pairing chooser with the
// button of the text queued for it (its Cancel when none is left). What each showed is kept;
// progress dialogs are watched while they run, and a box shown over one is noted. GUI thread.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>

class ShownDialogs
{
public:
    ShownDialogs()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(5);
    }

    // A queued button of this text is the box's default, taken with the Return key.
    static constexpr const char* kDefaultButton = "<Return>";
    std::deque<QString> buttons;
    std::deque<QString> fileNames;
    // The chooser's direction button, "Console -> PC" or "PC -> Console", taken for each chooser;
    // with allLibraries clear, "All Libs" is cleared too.
    std::deque<QString> directions;
    bool allLibraries = true;
    // The pairing chooser's button, by its text ("CH1 -> CH2", "Reset Both"), taken for each one.
    std::deque<QString> pairings;
    // The texts of the pairing choosers' buttons, each chooser's joined by "|", in the order shown.
    QStringList pairingChoices;
    // Message box texts; file dialogs as "file: <folder>|<name shown>"; in the order shown.
    QStringList shown;
    // The highest step a progress dialog (or the start-up receive's progress in the menu bar)
    // showed while visible, and the dialog's labels.
    int progressShown = 0;
    QStringList progressLabels;
    // Message box texts shown while a progress dialog was visible behind them.
    QStringList overProgress;
    // Called with each message box once it is up, before it is answered: what else stood on
    // the screen then.
    std::function<void(QMessageBox&)> onBox;

    QStringList boxes() const
    {
        QStringList texts;
        for (const QString& s : shown)
            if (!s.startsWith(QLatin1String("file: ")) && s != QLatin1String("chooser")
                && s != QLatin1String("pairing"))
                texts << s;
        return texts;
    }
    QStringList files() const
    {
        QStringList dialogs;
        for (const QString& s : shown)
            if (s.startsWith(QLatin1String("file: ")))
                dialogs << s.mid(6);
        return dialogs;
    }

private:
    void look()
    {
        bool progressVisible = false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(top); progress && progress->isVisible()) {
                progressVisible = true;
                progressShown = std::max(progressShown, progress->value());
                if (!progressLabels.contains(progress->labelText()))
                    progressLabels << progress->labelText();
            }
            // The start-up's receive shows its progress at the right of the host window's menu bar.
            if (auto* corner = top->findChild<QWidget*>(QStringLiteral("start-up progress")); corner && corner->isVisible()) {
                if (auto* bar = corner->findChild<QProgressBar*>())
                    progressShown = std::max(progressShown, bar->value());
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->inherits("synchronization") && modal->isVisible()) {
            shown << QStringLiteral("chooser");
            const QString direction = take(directions);
            if (auto* all = modal->findChild<QCheckBox*>(); all && all->isChecked() != allLibraries)
                QTest::mouseClick(all, Qt::LeftButton);
            for (const QString& text : {direction, QStringLiteral("OK")}) {
                for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                    if (button->text() == text && button->isVisible())
                        QTest::mouseClick(button, Qt::LeftButton);
            }
            return;
        }
        if (modal && modal->inherits("SelectedEffectUnit") && modal->isVisible()) {
            shown << QStringLiteral("pairing");
            QString wanted = take(pairings);
            if (wanted.isEmpty())
                wanted = QStringLiteral("Cancel");
            QStringList texts;
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                texts << button->text();
                if (button->text() == wanted && button->isVisible())
                    chosen = button;
            }
            pairingChoices << texts.join(QLatin1Char('|'));
            if (chosen)
                QTest::mouseClick(chosen, Qt::LeftButton);
            else
                QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
            shown << box->text();
            if (onBox)
                onBox(*box);
            if (progressVisible)
                overProgress << box->text();
            const QString wanted = take(buttons);
            if (wanted == QLatin1String(kDefaultButton)) {
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == wanted) {
                    button->click();
                    return;
                }
            }
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            shown << QStringLiteral("file: %1|%2").arg(dialog->directory().absolutePath(), name ? name->text() : QString());
            const QString typed = take(fileNames);
            if (typed.isEmpty() || !name) {
                dialog->reject();
                return;
            }
            // A name with a folder: the user goes to the folder first, then types the name.
            const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
            if (slash >= 0)
                dialog->setDirectory(typed.left(slash));
            name->selectAll();
            QTest::keyClicks(name, typed.mid(slash + 1));
            // The completion list the typing opened would take the Return for itself.
            if (QCompleter* completer = name->completer(); completer && completer->popup())
                completer->popup()->hide();
            QTest::keyClick(name, Qt::Key_Return);
        }
    }
    static QString take(std::deque<QString>& queue)
    {
        if (queue.empty())
            return {};
        QString next = queue.front();
        queue.pop_front();
        return next;
    }

    QTimer m_timer;
};

