#pragma once
// The fixture of the control tests: a memory API with its real observer registry and a port
// that keeps every parameter change it is asked to send, the host's image library, scripted
// message boxes, and a window to put controls in. One verb per action.

#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/support/Gallery.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CImageServer.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

class ControlTest : public ::testing::Test
{
protected:
    ControlTest() : f(false)
    {
        CImageServer::Instance();
        f.api->setDialogRunner(&boxes);
        window.resize(200, 120);
    }
    ~ControlTest() override
    {
        // The pointer is the window system's, not the test's: left where a test moved it (a
        // hover), it would rest over the next test's window, whose controls follow it.
        QCursor::setPos(m_pointerAtStart);
        CImageServer::release();
    }

    // Binds every control of the window at a console channel, as a window does when it opens.
    void attach(int channel) { f.api->attach(&window, channel); }
    // The console reports a new value of a cell; the controls have seen it when this returns.
    void consoleSets(int element, int param, int channel, int value)
    {
        f.api->setValueFromConsole(element, param, ~channel, value, TMemAPIBasic::allFlagsButTransmit());
        ASSERT_TRUE(f.settle());
        // The worker's sweep posts the refreshes of the cells the rules changed with it.
        QCoreApplication::processEvents();
    }
    // The editor writes a cell as another window would; the controls have seen it, and what
    // the rules changed with it, when this returns.
    void editorSets(int element, int param, int channel, int value)
    {
        f.api->setValue(element, param, channel, value, TMemAPIBasic::allCellFlags(), 1);
        ASSERT_TRUE(f.settle());
        QCoreApplication::processEvents();
    }
    int cell(int element, int param, int channel) { return f.api->getValue(element, param, channel); }
    // Every value sent to the console for the cell since the last forgetSent.
    std::vector<int32_t> sent(int element, int param, int channel)
    {
        f.settle();
        return f.port->valuesSentFor(Cell{element, param, channel});
    }
    void forgetSent()
    {
        f.settle();
        f.port->clear();
    }

    void click(QWidget* control, QPoint at = QPoint(-1, -1))
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, at == QPoint(-1, -1) ? control->rect().center() : at);
        f.settle();
    }
    void press(QWidget* control, QPoint at = QPoint(-1, -1))
    {
        QTest::mousePress(control, Qt::LeftButton, {}, at == QPoint(-1, -1) ? control->rect().center() : at);
    }
    void release(QWidget* control, QPoint at = QPoint(-1, -1))
    {
        QTest::mouseRelease(control, Qt::LeftButton, {}, at == QPoint(-1, -1) ? control->rect().center() : at);
        f.settle();
    }
    // The mouse moves over the control with no button held (mouse tracking).
    static void moveMouse(QWidget* control, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(control->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(control, &move);
    }
    // The mouse moves over the control with the left button held (a drag between press and
    // release).
    static void moveHeld(QWidget* control, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(control->mapToGlobal(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &move);
    }
    // Lets timers of 0 ms and posted work run.
    void runEvents() { QCoreApplication::processEvents(); }

    static QPixmap picture(const char* name) { return loadPixmap(QString::fromLatin1(name)); }
    static int param(const char* element, const char* name)
    {
        ParamAddress address;
        EXPECT_TRUE(resolveParamName(address, element, name)) << element << "/" << name;
        return address.param;
    }

    const QPoint m_pointerAtStart = QCursor::pos();
    ApiFixture f;
    CScriptedMessageBoxes boxes;
    QWidget window;
};

// What a widget shows now, as an image.
inline QImage shown(QWidget* widget) { return renderWidget(widget); }
