// The shell's small dialogs: pairing two neighbouring channels, the about box and the help
// document.

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ElementIndex.h"
#include "shell/ShellDialogs.h"
#include "shell/TEditorShell.h"
#include "windows/console/About.h"
#include "windows/console/SelectedEffectUnit.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QPushButton>

namespace {

constexpr int kLastPairableChannel = 97;
constexpr int kPairModeChannels = 32; // one kScenePairMode channel per block of 32 channels
constexpr int kPairOrderNames = 51;   // value-text type of channel names in pair order
constexpr int kStraightNames = 50;    // value-text type of channel names in straight order

constexpr Qt::WindowFlags kAboutFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint;

// Anchors the module's own address: the help document lies beside the module that holds it.
const char kModuleAnchor = 0;

} // namespace

void TEditorShell::doPairingDialog(int channel, QWidget* parent)
{
    if (!isGuiThread() || channel < 0 || channel > kLastPairableChannel)
        return;
    const int pairMode = m_api.getValue(kScenePairMode, 0, channel / kPairModeChannels);
    const int even = channel & ~1;
    const int odd = even + 1;
    const int nameType = pairMode == 1 ? kPairOrderNames : kStraightNames;
    QString evenName;
    QString oddName;
    m_api.valueToText(even, nameType, evenName, nullptr, even, 0);
    m_api.valueToText(odd, nameType, oddName, nullptr, odd, 0);
    const QString caption = windowTitle() + QStringLiteral(" - Pairing...");

    CSimpleNotifier first;
    CSimpleNotifier second;
    for (CSimpleNotifier* notifier : {&first, &second})
        notifier->setNamedAddress(QString::fromLatin1(kPairAddress));
    m_api.attach(&first, channel);
    m_api.attach(&second, channel ^ 1);

    if (first.value() == 1) {
        const QMessageBox::StandardButton answer = runMessageBox(
            m_api, QMessageBox::Question, parent, caption, QStringLiteral("Break Pair? (%1-%2)").arg(evenName, oddName),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            first.setValue(0);
            second.setValue(0);
            m_api.killUndo();
        }
        return;
    }

    SelectedEffectUnit chooser(parent, nullptr, false, {});
    chooser.left2right_button->setText(chooser.left2right_button->text().arg(evenName, oddName));
    chooser.right2left_button->setText(chooser.right2left_button->text().arg(evenName, oddName));
    chooser.setWindowTitle(caption);
    if (m_api.dialogRunner().exec(chooser) != QDialog::Accepted)
        return;
    // The pair element's own channels, as the notifiers resolved them.
    const bool firstIsEven = (channel & 1) == 0;
    const CSimpleNotifier& evenCell = firstIsEven ? first : second;
    const CSimpleNotifier& oddCell = firstIsEven ? second : first;
    const int element = evenCell.cellElement();
    switch (chooser.pairingMode()) {
    case SelectedEffectUnit::kLeftToRight:
        m_api.pairChannels(element, evenCell.channel(), oddCell.channel(), false);
        break;
    case SelectedEffectUnit::kRightToLeft:
        m_api.pairChannels(element, oddCell.channel(), evenCell.channel(), false);
        break;
    case SelectedEffectUnit::kResetBoth:
        m_api.pairChannels(element, evenCell.channel(), oddCell.channel(), true);
        break;
    default: return;
    }
    first.setValue(1);
    second.setValue(1);
    // The console gets a quarter second for its copy before the user's next step is taken. The
    // pairing and the pair writes have left already, in order, so neither end depends on it.
    sleepMilliseconds(kPairSettleMs);
    m_api.killUndo();
}

void TEditorShell::doAbout()
{
    QPixmapCache::clear();
    QWidget* area = workspace();
    About about(area ? area->parentWidget() : nullptr, nullptr, true, kAboutFlags);
    about.about_editor_icon->setPixmap(loadPixmap(QStringLiteral("kr7310_32_256.png")));
    about.VersionTextLabel->setText(
        about.VersionTextLabel->text().arg(QLatin1String(kConsoleModelName), QLatin1String(kEditorVersion)));
    m_api.dialogRunner().exec(about);
}

void TEditorShell::doHelp()
{
    auto* area = qobject_cast<QMdiArea*>(workspace());
    QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    openHelpDocument(m_api, active, QString::fromLatin1(kHelpDocument), const_cast<char*>(&kModuleAnchor));
}
