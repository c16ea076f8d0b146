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
    if (connected_.load()) return true;
    std::string cause;
    if (wakeFd_ < 0 || writerWakeFd_ < 0 || !port_.open(settings, &cause)) {
        trace(" " + portName + ": " + cause);
        show(Message{std::string(kOpenFailed) + "\n" + portName + ": " + cause, kTitleError, MessageIcon::Error});
        return false;
    }
    etxRequest_.store(false);
    ending_.store(false);
    synRequest_.store(false);
    // The last session's closing may not have been acknowledged by a tick yet.
    disconnectRequested_.store(false);
    outgoingStopRequested_.store(false);
    incomingStopRequested_.store(false);
    receiveRing_.reset();
    transmitRing_.reset();
    lineMarks_.reset(parityChecked(settings.parity));
    lineDamageCount_.store(0);
    lastLineDamage_.store(LineDamage::None);
    // Stored before the receive thread starts, so no event of the unit can come in between.
    lastControl_.store(last::Waiting);
    reader_ = std::make_unique<ReadThread>(*this);
    writer_ = std::make_unique<WriteThread>(*this);
    stxRequest_.store(true);
    connected_.store(true);
    announceConnection(true);
    trace(" Puerto abierto");
    view_.setStatus("Conectado a " + portName + ' ' + std::to_string(settings.baud) + ' ' + settings.parity + ' ' +
                    std::to_string(settings.dataBits));
    return true;
}

LinkState SerialLink::state() const {
    if (!connected_.load()) return LinkState::Closed;
    return disconnectRequested_.load() ? LinkState::Closing : LinkState::Open;
}

void SerialLink::disconnectStep() {
    if (!disconnectRequested_.load()) return;
    if (!connected_.load()) {
        disconnectRequested_.store(false);
    } else if (writerAlive_.load()) {
        writer_->requestStop();
    } else if (readerAlive_.load()) {
        reader_->requestStop();
        wakeReader();
    } else if (outgoingAlive_.load() || incomingAlive_.load()) {
        // Nothing leaves or arrives any more: a stream still waiting for room (a unit that stopped
        // acknowledging) must end too, or the closing would wait for it for ever.
        outgoingStopRequested_.store(true);
        incomingStopRequested_.store(true);
    } else {
        // The stream thread may still be in its closing pause; the port closes only when no
        // thread of the link is left.
        closePort();
        view_.setStatus("Desconectado ");
        connected_.store(false);
        trace(" Puerto cerrado");
        announceConnection(false);
    }
}

void SerialLink::onConnectionChanged(std::function<void(bool)> listener) {
    connectionListeners_.push_back(std::move(listener));
}

void SerialLink::announceConnection(bool connected) {
    if (connectionListeners_.empty()) return;
    ui_.post([listeners = connectionListeners_, connected] {
        for (const auto& listener : listeners) listener(connected);
    });
}

bool SerialLink::takeControl(std::uint8_t seen, std::uint8_t next) {
    return lastControl_.compare_exchange_strong(seen, next);
}

void SerialLink::awaitAnswer() {
    std::uint8_t seen = lastControl_.load();
    while ((seen == last::None || seen == last::Waiting) && !lastControl_.compare_exchange_weak(seen, last::Waiting)) {
    }
}

bool SerialLink::threadsAlive() const {
    return readerAlive_.load() || writerAlive_.load() || outgoingAlive_.load() || incomingAlive_.load();
}

void SerialLink::closePort() {
    writer_.reset();
    reader_.reset();
    outgoing_.reset();
    incoming_.reset();
    port_.close();
}

void SerialLink::stopEverything() {
    outgoingStopRequested_.store(true);
    incomingStopRequested_.store(true);
    closePort();
    connected_.store(false);
}

std::uint8_t SerialLink::takeReceivedByte() {
    if (const auto byte = receiveRing_.pop()) return *byte;
    // The acknowledgement held back while the ring was nearly full leaves only once it is empty.
    if (synWithheld_.exchange(false)) {
        synRequest_.store(true);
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
    if (ending_.load() || !transmitRing_.push(byte)) return false;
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
        while (transmitRing_.pop()) {
        }
    if (stxRequest_.exchange(false)) {
        send(ctl::STX);
    } else if (etxRequest_.exchange(false)) {
        send(ctl::ETX);
    } else if (synRequest_.exchange(false)) {
        send(ctl::SYN);
    } else if (!ending && dataPermit_.load() && !transmitRing_.empty()) {
        dataPermit_.store(false);
        send(*transmitRing_.pop());
    } else {
        return false;
    }
    return true;
}

bool SerialLink::writerHasWork() const {
    return stxRequest_.load() || etxRequest_.load() || synRequest_.load() ||
           (!ending_.load() && dataPermit_.load() && !transmitRing_.empty());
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
    bool full = false;
    for (const std::uint8_t raw : chunk) {
        // Once the ring is full the rest of the chunk is lost, but a mark it splits must still be
        // followed, or the next chunk would be read out of step.
        const ParityMarks::Decoded decoded = lineMarks_.take(raw);
        for (std::size_t i = 0; i < decoded.count && !full; ++i)
            full = !classify(decoded.events[i]);
    }
}

bool SerialLink::classify(LineEvent event) {
    if (event.damage != LineDamage::None) {
        lastLineDamage_.store(event.damage);
        lineDamageCount_.fetch_add(1);
        trace(std::string(" Byte dañado en la línea: ") + lineDamageCause(event.damage));
        // A damaged byte is still one the unit sent and waits to see acknowledged, so a reply goes
        // on to its end; a break is no byte.
        if (event.damage != LineDamage::Break) {
            lineProgress_.fetch_add(1);
            oweSyn();
        }
        return true;
    }
    switch (event.byte) {
    case ctl::NUL:
        break;
    case ctl::STX:
        lastControl_.store(last::Answered);
        break;
    case ctl::ETX:
        lastControl_.store(last::Ended);
        trace(" Flag ETX recibido desde QX4100");
        break;
    case ctl::DLE:
        lastControl_.store(last::Ended);
        trace(" Flag DLE recibido desde QX4100");
        break;
    case ctl::SYN:
        dataPermit_.store(true);
        lineProgress_.fetch_add(1);
        break;
    case ctl::ESC:
        lastControl_.store(last::Noise);
        break;
    default:
        lineProgress_.fetch_add(1);
        if (!receiveRing_.push(event.byte)) {
            trace(" Buffer de lectura lleno");
            return false;
        }
        oweSyn();
    }
    return true;
}

void SerialLink::oweSyn() {
    // No SYN while the ring is about to run out of room: the unit waits until the consumer has
    // emptied it.
    if (receiveRing_.count() >= ByteRing::kSize - 2) {
        synWithheld_.store(true);
    } else {
        synRequest_.store(true);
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
