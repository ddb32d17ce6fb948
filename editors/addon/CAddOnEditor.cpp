#include "editors/addon/CAddOnEditor.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/DisabledOverlay.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>
#include <new>

namespace {

constexpr int kEffectTypeMask = 0xFF;

} // namespace

CAddOnEditor::CAddOnEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, int ownEffectType,
                           const char* defaultName)
    : QWidget(parent, flags),
      m_ownEffectType(ownEffectType)
{
    setObjectName(QString::fromLatin1(name ? name : defaultName));
    // Every child inherits the console's dot font; the family is asked for by name only.
    QFont dotFont(QStringLiteral("Halvex Dot Font 1"));
    dotFont.setPointSize(8);
    setFont(dotFont);
}

CAddOnEditor::~CAddOnEditor() = default;

void CAddOnEditor::setDesignSize(QSize designSize)
{
    resize(minimumSizeHint().expandedTo(designSize));
}

void CAddOnEditor::runStartUpSteps(Qt::WindowFlags addedFlags)
{
    m_api = nullptr;
    if (addedFlags)
        setWindowFlags(windowFlags() | addedFlags);
    // The form is drawn once and never erased behind its own pictures.
    setAttribute(Qt::WA_StaticContents);
    setFixedSize(size());
}

void CAddOnEditor::postInitialize(TMemAPIBasic* api)
{
    if (api == m_api)
        return;
    m_api = api;
    if (!api)
        return;
    resetHookUp();
    // Queued to the GUI thread when emitted elsewhere: a direct call from another thread could
    // reach an editor the GUI thread is deleting.
    connect(api, qOverload<>(&TMemAPIBasic::effectLoaded), this, &CAddOnEditor::effectChanged);
    m_unit = api->selectedEffectUnit();
    createNotifier(api, this, QStringLiteral("FEkEffect/kEffectType"), m_unit, SLOT(effectTypeChanged(int)));
    createNotifier(api, this, QStringLiteral("FEkEffect/kEffectUtility"), m_unit, SLOT(effectUtilityChanged(int)));
    hookUp(*api);
}

void CAddOnEditor::effectChanged()
{
    TMemAPIBasic* api = m_api;
    if (!api)
        return;
    if (!isGuiThread()) {
        // One event per call; a failed allocation posts nothing and the next change tries again.
        if (auto* posted = new (std::nothrow) QEvent(kEffectChangedEvent))
            QCoreApplication::postEvent(this, posted);
        return;
    }
    if (isHidden())
        return;
    const int type = api->getValue(kEffect, EffectParam::kEffectType, m_unit) & kEffectTypeMask;
    const bool wrongType = type != m_ownEffectType;
    const bool inUse = api->getValue(kEffect, EffectParam::kEffectUtility, m_unit) != 0;
    setWidgetDisabledOverlay(wrongType || !inUse, this, wrongType);
    if (!wrongType)
        effectChecked(inUse);
}

void CAddOnEditor::effectTypeChanged(int) { effectChanged(); }

void CAddOnEditor::effectUtilityChanged(int) { effectChanged(); }

bool CAddOnEditor::event(QEvent* e)
{
    if (e->type() == kEffectChangedEvent) {
        effectChanged();
        return true;
    }
    return QWidget::event(e);
}
