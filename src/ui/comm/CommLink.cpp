#include "ui/comm/CommLink.h"

#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <algorithm>

Q_LOGGING_CATEGORY(dorvaComm, "dorva.comm", QtInfoMsg)

namespace dorva::ui {
namespace {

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

bool CommLink::startVerifiedTransmission(Lines deviceSubset, const RemoteAccess& access) {
    auto verification = std::make_unique<ReadBackVerification>(variant_, std::move(deviceSubset));
    const bool started = verification->start(supervisor_, access);
    if (started)
        verification_ = std::move(verification);
    else if (const auto& message = verification->outcome().message)
        messages_.show(*message);
    startTicking(started);
    return started;
}

void CommLink::stop() {
    supervisor_.stop();
    abandonVerification();
}

void CommLink::fileClosed() {
    supervisor_.fileClosed();
    abandonVerification();
}

void CommLink::abandonVerification() {
    if (verification_) verification_->abandon(supervisor_);
}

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
    if (!closed() || link_.disconnectRequested()) return;
    // A completed transmission under verification opens the link again for the read-back.
    if (verification_ && verification_->linkClosed(supervisor_)) return;
    ticker_.stop();
    emit progressChanged(false, 0, 0);
    if (!verification_) {
        emit transferEnded(supervisor_.outcome());
        return;
    }
    const auto ended = std::move(verification_);
    emit verificationEnded(ended->outcome());
}

void CommLink::showMessage(const Message& message) { messages_.show(message); }

void CommLink::beep() { messages_.beep(); }

void CommLink::setStatus(const std::string& text) { emit statusChanged(toQ(text)); }

void CommLink::setPanel(CommPanel panel, const std::string& text) { emit panelChanged(panel, toQ(text)); }

bool CommLink::panelsVisible() const {
    return std::any_of(panelsViews_.begin(), panelsViews_.end(), [](const auto& shown) { return shown(); });
}

} // namespace dorva::ui
