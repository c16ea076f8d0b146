/*
 * Drives serial transfers for the user interface. It wraps a link and a transfer supervisor,
 * starts a precise 1 ms ticker whenever a transfer starts, and runs the supervisor's tick until
 * the port has closed. Multi-transfer sequences (verified transmission, verified reception) are
 * stored and asked for their next transfer each time the link closes. Only after the last one does
 * the stored announcement run. timerTick is called from outside, every 200 ms, to count the
 * supervisor down and publish send progress.
 */
#include "ui/comm/CommLink.h"

#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <algorithm>
#include <utility>

// Link traces are logged at debug level in this category; with Info as its default threshold they
// stay hidden until debug output is enabled.
Q_LOGGING_CATEGORY(dorvaComm, "dorva.comm", QtInfoMsg)

namespace dorva::ui {
namespace {

// Default transfer settings, except for the screen's decimal separator.
TransferSettings transferSettings(char decimalSeparator) {
    TransferSettings settings;
    settings.decimalSeparator = decimalSeparator;
    return settings;
}

} // namespace

CommLink::CommLink(const Variant& variant, MessageService& messages, char decimalSeparator, QObject* parent)
    : QObject(parent), variant_(variant), messages_(messages), ui_(*this),
      link_(ui_, *this, [](const std::string& line) { qCDebug(dorvaComm).noquote() << toQ(line); }),
      supervisor_(link_, variant, transferSettings(decimalSeparator)), ticker_(this) {
    ticker_.setObjectName("WorkThread");
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setInterval(1);
    connect(&ticker_, &QTimer::timeout, this, &CommLink::tick);
    link_.onConnectionChanged([this](bool connected) { emit connectionChanged(connected); });
}

CommLink::~CommLink() = default;

// Copies the current settings and replaces only the port, keeping the decimal separator and the
// other fields.
void CommLink::setPortSettings(const PortSettings& port) {
    TransferSettings settings = supervisor_.settings();
    settings.port = port;
    supervisor_.setSettings(std::move(settings));
}

bool CommLink::startReception(ReceptionKind kind, const std::string& fileName) {
    const bool started = supervisor_.startReception(kind, fileName);
    startTicking(started);
    return started;
}

bool CommLink::startTransmission(const Lines& deviceSubset, const RemoteAccess& access) {
    const bool started = supervisor_.startTransmission(deviceSubset, access);
    startTicking(started);
    return started;
}

// The end announcement captures outcome by reference. It stays valid because the verification is
// kept as sequence_, and tick keeps it alive until the announcement has run.
bool CommLink::startVerifiedTransmission(Lines deviceSubset, const RemoteAccess& access) {
    auto verification = std::make_unique<ReadBackVerification>(variant_, std::move(deviceSubset));
    const bool started = verification->start(supervisor_, access);
    const auto& outcome = verification->outcome();
    return runSequence(std::move(verification), started, outcome.message,
                       [this, &outcome] { emit verificationEnded(outcome); });
}

bool CommLink::startVerifiedReception(const std::string& fileName) {
    auto reception = std::make_unique<ReceptionVerification>(fileName);
    const bool started = reception->start(supervisor_);
    const auto& outcome = reception->outcome();
    return runSequence(std::move(reception), started, outcome.message, [this, &outcome] {
        if (outcome.message) messages_.show(*outcome.message);
        emit transferEnded(outcome.lastTransfer);
    });
}

// A sequence that failed to start is dropped with its announcement. Its refusal is shown if it has
// one; otherwise nothing is reported.
bool CommLink::runSequence(std::unique_ptr<TransferSequence> sequence, bool started,
                           const std::optional<Message>& refusal, std::function<void()> announceEnd) {
    if (started) {
        sequence_ = std::move(sequence);
        announceSequenceEnd_ = std::move(announceEnd);
    } else if (refusal) {
        messages_.show(*refusal);
    }
    startTicking(started);
    return started;
}

void CommLink::stop() {
    supervisor_.stop();
    abandonSequence();
}

void CommLink::fileClosed() {
    supervisor_.fileClosed();
    abandonSequence();
}

void CommLink::abandonSequence() {
    if (sequence_) sequence_->abandon(supervisor_);
}

// While only the outgoing side is alive, progress is sent out of sent plus remaining: 30 sent and
// 70 still to send gives 30 of 100. Otherwise both are 0, which a QProgressBar shows as a busy
// indicator.
void CommLink::timerTick() {
    supervisor_.timerTick();
    if (closed()) return;
    const bool sending = link_.outgoingAlive() && !link_.incomingAlive();
    const auto sent = static_cast<int>(link_.sentCount());
    const auto total = sent + static_cast<int>(link_.sendTotal());
    emit progressChanged(true, sending ? sent : 0, sending ? total : 0);
}

void CommLink::startTicking(bool started) {
    if (started) ticker_.start();
}

void CommLink::tick() {
    supervisor_.tick();
    // One more tick after the port closed clears the closing request, so the next open starts clean.
    if (!closed() || link_.disconnectRequested() || advancingSequence_) return;
    if (sequence_) {
        // The next transfer of a sequence opens the link again. A message box shown meanwhile (a
        // port that would not open) runs the event loop, and this tick must not step it twice.
        advancingSequence_ = true;
        const bool more = sequence_->linkClosed(supervisor_);
        advancingSequence_ = false;
        if (more) return;
    }
    ticker_.stop();
    emit progressChanged(false, 0, 0);
    if (!sequence_) {
        emit transferEnded(supervisor_.outcome());
        return;
    }
    // The finished sequence is moved into a local so its outcome outlives the announcement. Moving
    // the announcement out first lets it start a new sequence without that sequence being
    // overwritten.
    const auto ended = std::move(sequence_);
    const auto announce = std::exchange(announceSequenceEnd_, {});
    announce();
}

void CommLink::showMessage(const Message& message) { messages_.show(message); }

void CommLink::beep() { messages_.beep(); }

void CommLink::setStatus(const std::string& text) { emit statusChanged(toQ(text)); }

void CommLink::setPanel(CommPanel panel, const std::string& text) { emit panelChanged(panel, toQ(text)); }

// True when any registered view reports that it is shown.
bool CommLink::panelsVisible() const {
    return std::any_of(panelsViews_.begin(), panelsViews_.end(), [](const auto& shown) { return shown(); });
}

} // namespace dorva::ui
