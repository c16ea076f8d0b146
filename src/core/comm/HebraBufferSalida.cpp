#include "core/comm/HebraBufferSalida.h"

#include "core/comm/SerialLink.h"
#include "core/text/Cp1252.h"

#include <chrono>

namespace dorva {
namespace {
// The stream stays "alive" this long after its last byte was queued; the incoming processor and
// the supervisor wait for it to drop.
constexpr auto kEndPause = std::chrono::milliseconds(1000);
constexpr auto kRound = std::chrono::milliseconds(1);

bool refuseWhileRunning(SerialLink& link) {
    if (!link.outgoingAlive()) return false;
    link.show(Message{"No se puede transmitir", kTitleError, MessageIcon::Warning});
    return true;
}
} // namespace

bool HebraBufferSalida::startConfigurationStream(SerialLink& link, Lines lines) {
    if (refuseWhileRunning(link)) return false;
    link.outgoing_.reset(); // the previous stream has ended: join it
    link.sendTotal_.store(static_cast<std::uint32_t>(joinedLength(lines)));
    link.sentCount_.store(0);
    link.outgoingStopRequested_.store(false);
    link.outgoingAlive_.store(true);
    link.outgoing_ = std::make_unique<HebraBufferSalida>(link, Mode::Configuration, std::move(lines), std::string());
    return true;
}

bool HebraBufferSalida::startTextRequest(SerialLink& link, std::string request) {
    if (refuseWhileRunning(link)) return false;
    link.outgoing_.reset();
    link.outgoingStopRequested_.store(false);
    link.outgoingAlive_.store(true);
    link.outgoing_ = std::make_unique<HebraBufferSalida>(link, Mode::TextRequest, Lines(), std::move(request));
    return true;
}

HebraBufferSalida::HebraBufferSalida(SerialLink& link, Mode mode, Lines pending, std::string request)
    : link_(link), mode_(mode), pending_(std::move(pending)), request_(std::move(request)) {
    thread_ = std::thread([this] { run(); });
}

HebraBufferSalida::~HebraBufferSalida() {
    link_.outgoingStopRequested_.store(true);
    if (thread_.joinable()) thread_.join();
}

void HebraBufferSalida::run() {
    // Once the transfer is ending nothing more may be queued: the stream ends unfinished.
    while (!link_.outgoingStopRequested_.load() && !link_.ending()) {
        watchForNak();
        if (step()) break;
        std::this_thread::sleep_for(kRound);
    }
    std::this_thread::sleep_for(kEndPause);
    link_.outgoingAlive_.store(false);
}

void HebraBufferSalida::watchForNak() {
    if (mode_ == Mode::Configuration) {
        // The unit sends nothing but a NAK while it takes a configuration.
        if (link_.takeReceivedByte() == ctl::NAK) aborted_.store(true);
        return;
    }
    // The reply to a request may start before this stream has ended; its bytes belong to the
    // incoming processor, so only a NAK in front is taken here.
    if (link_.receiveRing_.peek() == ctl::NAK) {
        link_.takeReceivedByte();
        aborted_.store(true);
    }
}

bool HebraBufferSalida::step() {
    if (aborted_.load()) {
        link_.report(Message{"Error en la transmision: Abortada", kTitleError, MessageIcon::Error});
        return true;
    }
    if (cursor_ == piece_.size() && !nextPiece()) return true;
    std::size_t queued = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(piece_.data());
    link_.queueBytes(std::span(bytes + cursor_, piece_.size() - cursor_), queued);
    cursor_ += queued;
    link_.sentCount_.fetch_add(static_cast<std::uint32_t>(queued));
    // A request is complete once the writer holds all of it: the unit may answer it (with the ETX
    // that ends the transfer) before this thread steps again.
    if (mode_ == Mode::TextRequest && cursor_ == piece_.size()) completed_.store(true);
    return false;
}

// Moves to the next piece to queue; false when there is none left (the stream has finished).
bool HebraBufferSalida::nextPiece() {
    cursor_ = 0;
    piece_.clear();
    if (mode_ == Mode::TextRequest) {
        if (requestTaken_) {
            completed_.store(true);
            return false;
        }
        requestTaken_ = true;
        piece_ = request_;
        return true;
    }
    if (pieces_.empty()) {
        bool malformed = false;
        const ReadFeedback feedback{[this](const Message& m) { link_.report(m); }, {}};
        const auto block = takeNextGroup(pending_, feedback, malformed);
        if (!block) {
            completed_.store(!malformed);
            return false;
        }
        pieces_ = {kSizeHeader, block->sizeLine, block->header + "\r\n", block->body};
        const std::string panel = "Estado : Transmitiendo " + cp1252ToUtf8(block->header);
        link_.post([panel](CommView& view) { view.setPanel(CommPanel::Estado, panel); });
        link_.sendTotal_.store(static_cast<std::uint32_t>(commaTextLength(pending_)));
    }
    piece_ = std::move(pieces_.front());
    pieces_.pop_front();
    return true;
}

} // namespace dorva
