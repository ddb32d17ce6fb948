#include "hostapp/CAlsaPorts.h"

#include <rtmidi/RtMidi.h>

#include <QTextStream>

#include <atomic>

#include <unistd.h>

namespace {

const std::string kClientName = "KR7310 stand-in host";

// RtMidi reports through exceptions and, by default, on the console; a port that fails is
// left out, so its reports are dropped.
void quietErrors(RtMidiError::Type, const std::string&, void*) {}

class CAlsaInputEndpoint final : public TMidiEndpoint
{
public:
    CAlsaInputEndpoint(std::unique_ptr<RtMidiIn> input) : m_input(std::move(input))
    {
        // System-exclusive messages are what the console speaks; timing and active sensing are
        // of no use to the editor.
        m_input->ignoreTypes(false, true, true);
        m_input->setCallback(&CAlsaInputEndpoint::received, this);
    }
    ~CAlsaInputEndpoint() override { m_input->cancelCallback(); }

    void send(std::span<const std::uint8_t>) override {}

private:
    static void received(double, std::vector<unsigned char>* message, void* self)
    {
        if (message && !message->empty())
            static_cast<CAlsaInputEndpoint*>(self)->deliver(*message);
    }

    std::unique_ptr<RtMidiIn> m_input;
};

class CAlsaOutputEndpoint final : public TMidiEndpoint
{
public:
    explicit CAlsaOutputEndpoint(std::unique_ptr<RtMidiOut> output) : m_output(std::move(output)) {}

    void send(std::span<const std::uint8_t> message) override
    {
        try {
            m_output->sendMessage(message.data(), message.size());
        } catch (const RtMidiError&) {
            // A device unplugged meanwhile: the message is lost, as on a cable pulled out.
        }
    }

private:
    std::unique_ptr<RtMidiOut> m_output;
};

template <class Port>
std::unique_ptr<Port> makePort()
{
    auto port = std::make_unique<Port>(RtMidi::LINUX_ALSA, kClientName);
    port->setErrorCallback(&quietErrors, nullptr);
    return port;
}

} // namespace

std::vector<CAlsaPort> discoverAlsaPorts(const char* sequencerDevice)
{
    std::vector<CAlsaPort> ports;
    // Without the sequencer's device (no sound device, or a container) ALSA and RtMidi would
    // each print their own error while the first port object is made, before it can take an
    // error handler: the device is looked for first, and the user told once.
    if (::access(sequencerDevice, R_OK | W_OK) != 0) {
        static std::atomic<bool> told = false;
        if (!told.exchange(true))
            QTextStream(stderr) << kNoSequencerText << '\n';
        return ports;
    }
    try {
        auto probeIn = makePort<RtMidiIn>();
        for (unsigned i = 0; i < probeIn->getPortCount(); ++i) {
            auto input = makePort<RtMidiIn>();
            const QString name = QString::fromStdString(input->getPortName(i));
            input->openPort(i, kClientName);
            if (input->isPortOpen())
                ports.push_back({name, false, std::make_shared<CAlsaInputEndpoint>(std::move(input))});
        }
        auto probeOut = makePort<RtMidiOut>();
        for (unsigned i = 0; i < probeOut->getPortCount(); ++i) {
            auto output = makePort<RtMidiOut>();
            const QString name = QString::fromStdString(output->getPortName(i));
            output->openPort(i, kClientName);
            if (output->isPortOpen())
                ports.push_back({name, true, std::make_shared<CAlsaOutputEndpoint>(std::move(output))});
        }
    } catch (const RtMidiError&) {
        // A sequencer that refuses a client: the emulator alone.
    }
    return ports;
}
