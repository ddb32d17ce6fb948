#pragma once
// A real memory API (the console memory, its observer registry) for the shell's tests, with
// the host's application server running, as the editor object has it.

#include "memory/api/cells/TMemAPI.h"
#include "platform/host/CAppServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

class ShellApiFixture : public ::testing::Test
{
protected:
    ShellApiFixture()
    {
        CAppServer::Instance();
        api = std::make_unique<TMemAPI>(nullptr);
    }
    ~ShellApiFixture() override
    {
        api->shutdown();
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    // Runs posted events until done() holds or 2 s have passed; whether it holds.
    template <typename Done>
    static bool runUntil(Done done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }

    std::unique_ptr<TMemAPI> api;
};
