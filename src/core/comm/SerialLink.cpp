#include "core/comm/SerialLink.h"

#include "core/comm/HebraBufferSalida.h"
#include "core/comm/HebraProcesaBufferEntrada.h"
#include "core/comm/ReadThread.h"
#include "core/comm/WriteThread.h"
#include "core/text/Cp1252.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace dorva {
namespace {
constexpr const char* kOpenFailed = "Error al abrir el puerto de comunicaciones";
} // namespace

SerialLink::SerialLink(UiDispatcher& ui, CommView& view, TraceSink trace)
    : ui_(ui), view_(view), trace_(std::move(trace)), wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      writerWakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SerialLink::~SerialLink() {
    stopEverything();
    if (wakeFd_ >= 0) ::close(wakeFd_);
    if (writerWakeFd_ >= 0) ::close(writerWakeFd_);
}

bool SerialLink::open(const PortSettings& settings) {
    const std::string& portName = settings.devicePath;
    if (connected.load()) return true;
    std::string cause;
    if (wakeFd_ < 0 || writerWakeFd_ < 0 || !port_.open(settings, &cause)) {
        trace(" " + portName + ": " + cause);
        show(Message{std::string(kOpenFailed) + "\n" + portName + ": " + cause, kTitleError, MessageIcon::Error});
        return false;
    }
    etxRequest_.store(false);
    ending_.store(false);
    synRequest.store(false);
    // The last session's closing may not have been acknowledged by a tick yet.
    disconnectRequested.store(false);
    outgoingStopRequested.store(false);
    incomingStopRequested.store(false);
    receiveRing.reset();
    transmitRing.reset();
    reader_ = std::make_unique<ReadThread>(*this);
    writer_ = std::make_unique<WriteThread>(*this);
    stxRequest.store(true);
    lastControl.store(last::Waiting);
    connected.store(true);
    trace(" Puerto abierto");
    view_.setStatus("Conectado a " + portName + ' ' + std::to_string(settings.baud) + ' ' + settings.parity + ' ' +
                    std::to_string(settings.dataBits));
    return true;
}

LinkState SerialLink::state() const {
    if (!connected.load()) return LinkState::Closed;
    return disconnectRequested.load() ? LinkState::Closing : LinkState::Open;
}

void SerialLink::disconnectStep() {
    if (!disconnectRequested.load()) return;
    if (!connected.load()) {
        disconnectRequested.store(false);
    } else if (writerAlive.load()) {
        writer_->requestStop();
    } else if (readerAlive.load()) {
        reader_->requestStop();
        wakeReader();
    } else if (outgoingAlive.load() || incomingAlive.load()) {
        // Nothing leaves or arrives any more: a stream still waiting for room (a unit that stopped
        // acknowledging) must end too, or the closing would wait for it for ever.
        outgoingStopRequested.store(true);
        incomingStopRequested.store(true);
    } else {
        // The stream thread may still be in its closing pause; the port closes only when no
        // thread of the link is left.
        closePort();
        view_.setStatus("Desconectado ");
        connected.store(false);
        trace(" Puerto cerrado");
    }
}

void SerialLink::closePort() {
    writer_.reset();
    reader_.reset();
    outgoing.reset();
    incoming.reset();
    port_.close();
}

void SerialLink::stopEverything() {
    outgoingStopRequested.store(true);
    incomingStopRequested.store(true);
    closePort();
    connected.store(false);
}

std::uint8_t SerialLink::takeReceivedByte() {
    if (const auto byte = receiveRing.pop()) return *byte;
    // The acknowledgement held back while the ring was nearly full leaves only once it is empty.
    if (synWithheld.exchange(false)) {
        synRequest.store(true);
        wakeWriter();
        trace(" Habilito envío de SYN");
    }
    return ctl::NoByte;
}

void SerialLink::requestEtx(std::string_view traceText) {
    // The latch comes first: a writer step that sees the request also sees that no data may follow.
    ending_.store(true);
    etxRequest_.store(true);
    wakeWriter();
    trace(traceText);
}

bool SerialLink::queueByte(std::uint8_t byte) {
    if (ending_.load() || !transmitRing.push(byte)) return false;
    wakeWriter();
    return true;
}

bool SerialLink::queueBytes(std::span<const std::uint8_t> bytes, std::size_t& queued) {
    queued = 0;
    for (const std::uint8_t byte : bytes) {
        if (!queueByte(byte)) return false;
        ++queued;
    }
    return true;
}

bool SerialLink::writerStep() {
    std::lock_guard lock(writerLock_);
    const bool ending = ending_.load();
    // The writer is the ring's consumer, so it is the one that drops what the ETX cut off.
    if (ending)
        while (transmitRing.pop()) {
        }
    if (stxRequest.exchange(false)) {
        send(ctl::STX);
    } else if (etxRequest_.exchange(false)) {
        send(ctl::ETX);
    } else if (synRequest.exchange(false)) {
        send(ctl::SYN);
    } else if (!ending && dataPermit.load() && !transmitRing.empty()) {
        dataPermit.store(false);
        send(*transmitRing.pop());
    } else {
        return false;
    }
    return true;
}

bool SerialLink::writerHasWork() const {
    return stxRequest.load() || etxRequest_.load() || synRequest.load() ||
           (!ending_.load() && dataPermit.load() && !transmitRing.empty());
}

void SerialLink::waitForWriterWork(int timeoutMs) {
    // Announce the wait before the last look, so a waker either sees it or its work is seen here.
    writerIdle_.store(true);
    if (!writerHasWork()) {
        pollfd p{writerWakeFd_, POLLIN, 0};
        poll(&p, 1, timeoutMs);
    }
    writerIdle_.store(false);
    std::uint64_t value = 0;
    [[maybe_unused]] const auto n = ::read(writerWakeFd_, &value, sizeof value);
}

void SerialLink::wakeWriter() {
    if (!writerIdle_.load()) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(writerWakeFd_, &one, sizeof one);
}

void SerialLink::send(std::uint8_t byte) {
    const int written = port_.writeByte(byte);
    const std::string shown = cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
    if (byte == ctl::ETX) trace(" Flag ETX enviado hacia QX4100");
    if (written < 0) trace(" Error al enviar caracter: " + shown);
    if (written == 0) trace(" El caracter no se pudo enviar: " + shown);
}

void SerialLink::classifyReceived(std::span<const std::uint8_t> chunk) {
    for (const std::uint8_t byte : chunk) {
        switch (byte) {
        case ctl::NUL:
            break;
        case ctl::STX:
            lastControl.store(last::Answered);
            break;
        case ctl::ETX:
            lastControl.store(last::Ended);
            trace(" Flag ETX recibido desde QX4100");
            break;
        case ctl::DLE:
            lastControl.store(last::Ended);
            trace(" Flag DLE recibido desde QX4100");
            break;
        case ctl::SYN:
            dataPermit.store(true);
            lineProgress.fetch_add(1);
            break;
        case ctl::ESC:
            lastControl.store(last::Noise);
            break;
        default:
            lineProgress.fetch_add(1);
            if (!receiveRing.push(byte)) {
                trace(" Buffer de lectura lleno");
                return;
            }
            // No SYN while the ring is about to run out of room: the unit waits until the
            // consumer has emptied it.
            if (receiveRing.count() >= ByteRing::kSize - 2) {
                synWithheld.store(true);
            } else {
                synRequest.store(true);
            }
        }
    }
}

void SerialLink::trace(std::string_view text) const {
    if (trace_) trace_(traceLine(text, std::chrono::system_clock::now()));
}

void SerialLink::post(std::function<void(CommView&)> call) {
    ui_.post([this, call = std::move(call)] { call(view_); });
}

void SerialLink::report(const Message& message) {
    ++messagesReported_;
    ui_.post([this, message] { view_.showMessage(message); });
}

void SerialLink::show(const Message& message) {
    ++messagesReported_;
    view_.showMessage(message);
}

void SerialLink::wakeReader() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(wakeFd_, &one, sizeof one);
}

} // namespace dorva
