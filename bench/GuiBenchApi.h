#pragma once
// A memory API for benchmarks that show bound widgets: the host's application server and image
// library held for its lifetime, and a port that sends nothing. GUI thread.

#include "NullPort.h"
#include "memory/api/cells/TMemAPI.h"
#include "platform/host/CAppServer.h"
#include "platform/host/CImageServer.h"

#include <QCoreApplication>

#include <memory>

class GuiBenchApi
{
public:
    GuiBenchApi()
    {
        CAppServer::Instance();
        CImageServer::Instance();
        api.reset(createMemAPI(nullptr));
        api->setMidiPort(new NullPort);
    }
    ~GuiBenchApi()
    {
        api->shutdown();
        api.reset();
        QCoreApplication::processEvents();
        CImageServer::release();
        CAppServer::release();
    }
    GuiBenchApi(const GuiBenchApi&) = delete;
    GuiBenchApi& operator=(const GuiBenchApi&) = delete;

    std::unique_ptr<TMemAPI> api;
};
