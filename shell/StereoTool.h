#pragma once
// The stereo window: the console's stereo master section (the panel class Panel, the form of
// the console windows) shown not in the workspace but docked at the right edge of the main
// window around it, in a dock window captioned "Master" that the left and right dock areas
// accept and the top and bottom ones refuse. Its private value in the window-state block is
// the main window's dock layout (QMainWindow::saveState), restored one event-loop turn after
// it is handed back, so that it takes effect after the restore step that called it.
//
// What Panel offers: the constructor (QWidget* parent, const char* name, Qt::WindowFlags),
// postInitialize(TMemAPIBasic&) binding its controls, and the children "m_container" (its
// size is the window's size), "buttonGroup" (a QButtonGroup: 0 stereo, 1 surround) and
// "master_online_indicator" (a checkable button).
//
// Owner: its dock window; created by openEditor (role kDockedStereo), deleted with the dock
// window. GUI thread.

#include "memory/api/cells/TMemAPIBasic.h"
#include "platform/host/TMarshallEvent.h"
#include "shell/CDockWindow.h"
#include "shell/EditorRegistry.h"
#include "shell/IPersistPrivateData.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMainWindow>
#include <QPointer>
#include <QVariant>

inline constexpr const char* kStereoDockName = "Stereo Dock Window";
inline constexpr const char* kStereoDockCaption = "Master";

// The first QMainWindow above widget, or null.
QMainWindow* enclosingMainWindow(QWidget* widget);

template <class Panel>
class TStereoTool : public Panel, public IPersistPrivateData
{
public:
    TStereoTool(QWidget* parent, const char* name, Qt::WindowFlags flags) : Panel(parent, name, flags) {}
    ~TStereoTool() override = default;

    // Once: binds the panel, docks it at the right of the main window around the workspace
    // (without one it stays where it is, with no dock layout to save) and follows the sound
    // mode.
    void postInitialize(TMemAPIBasic& api)
    {
        if (m_api)
            return;
        m_api = &api;
        Panel::postInitialize(api);
        m_mainWindow = enclosingMainWindow(api.workspace());
        if (m_mainWindow) {
            auto* dock = new CDockWindow(QString::fromLatin1(kStereoDockCaption));
            m_dock = dock;
            dock->setObjectName(QString::fromLatin1(kStereoDockName));
            dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                              | QDockWidget::DockWidgetFloatable);
            dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
            // Not resizable: the panel keeps its own size.
            this->setFixedSize(sizeHint());
            dock->setWidget(this);
            m_mainWindow->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
            // The main window offers no menu of its dock windows.
            m_mainWindow->setContextMenuPolicy(Qt::PreventContextMenu);
        }
        QObject::connect(&api, &TMemAPIBasic::surroundModeChanged, this, [this](int mode) { setSoundMode(mode); });
        // The editor may be in surround already: the keys show it from the start.
        setSoundMode(api.sessionOptions().has(kOptionSoundMode) ? kSoundSurround : kSoundStereo);
        if (auto* online = this->template findChild<QAbstractButton*>(QStringLiteral("master_online_indicator")))
            online->setChecked(false);
    }

    QSize sizeHint() const override
    {
        const QWidget* container = this->template findChild<QWidget*>(QStringLiteral("m_container"));
        return container ? container->size() : Panel::sizeHint();
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Checks the surround button for 1, the stereo button otherwise.
    void setSoundMode(int mode)
    {
        auto* group = this->template findChild<QButtonGroup*>(QStringLiteral("buttonGroup"));
        if (QAbstractButton* button = group ? group->button(mode == kSoundSurround ? 1 : 0) : nullptr)
            button->setChecked(true);
    }
    // Deletes the dock window, and this window with it.
    void kill() { delete m_dock.data(); }
    QDockWidget* dockWindow() const { return m_dock; }

    void getPrivateData(QVariant& out) override
    {
        out = m_mainWindow ? QVariant(m_mainWindow->saveState()) : QVariant(QByteArray());
    }
    void setPrivateData(const QVariant& value) override
    {
        m_layout = value.toByteArray();
        TMarshallEvent::post(this, &TStereoTool::restoreDockLayoutCallback);
    }

private:
    static void restoreDockLayoutCallback(QObject* window)
    {
        auto* tool = dynamic_cast<TStereoTool*>(window);
        if (tool && tool->m_dock && tool->m_mainWindow && !tool->m_layout.isEmpty())
            tool->m_mainWindow->restoreState(tool->m_layout);
    }

    TMemAPIBasic* m_api = nullptr;
    QPointer<QDockWidget> m_dock;
    QPointer<QMainWindow> m_mainWindow;
    QByteArray m_layout;
};

template <class Panel>
inline constexpr EEditorWindowRole kEditorWindowRole<TStereoTool<Panel>> = EEditorWindowRole::kDockedStereo;
