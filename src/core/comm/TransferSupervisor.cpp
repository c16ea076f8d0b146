#include "core/comm/TransferSupervisor.h"

#include "core/comm/HebraBufferSalida.h"
#include "core/comm/HebraProcesaBufferEntrada.h"
#include "core/comm/ProgressText.h"
#include "core/document/KeyScrambling.h"
#include "core/text/Cp1252.h"

#include <algorithm>

namespace dorva {
namespace {
constexpr int kOpenAnswerTicks = 10;
constexpr int kRequestAnswerTicks = 20;
constexpr int kProgressTicks = 2;

constexpr const char* kOrderConfigure = "Orden Configurar\r\n";

Message errorMessage(const char* text) { return Message{text, kTitleError, MessageIcon::Error}; }

// A limit in 200 ms timer ticks, at least one.
int ticksOf(std::chrono::milliseconds limit) { return std::max(1, static_cast<int>(limit.count() / 200)); }
} // namespace

TransferSupervisor::TransferSupervisor(SerialLink& link, const Variant& variant, TransferSettings settings)
    : link_(link), variant_(variant), settings_(std::move(settings)) {}

bool TransferSupervisor::openLink(TransferStep first) {
    step_ = first;
    transmission_ = first == TransferStep::RequestAccess;
    orderIssued_ = completed_ = endedByUnit_ = replyStored_ = false;
    lineDamage_ = LineDamage::None;
    lineDamageSeen_ = 0; // the opening starts the link's count afresh
    damage_.reset();
    watching_ = etxAwaited_ = noiseReported_ = false;
    messagesAtStart_ = link_.messagesReported();
    if (!link_.open(settings_.port)) {
        step_ = TransferStep::Idle;
        return false;
    }
    answerTimeout_ = kOpenAnswerTicks;
    startTime_ = std::chrono::steady_clock::now();
    active_ = true;
    return true;
}

bool TransferSupervisor::startReception(ReceptionKind kind, const std::string& fileName, std::string readingText) {
    if (link_.connected()) return false;
    receptionFile_ = fileName;
    readingText_ = std::move(readingText);
    return openLink(static_cast<TransferStep>(static_cast<int>(TransferStep::RequestConfiguration) + static_cast<int>(kind)));
}

bool TransferSupervisor::startTransmission(const Lines& deviceSubset, const RemoteAccess& access) {
    if (link_.connected()) return false;
    transmitLines_.clear();
    for (const auto& line : deviceSubset) transmitLines_.push_back(utf8ToCp1252(line));
    access_ = access;
    return openLink(TransferStep::RequestAccess);
}

void TransferSupervisor::requestEtx(const char* traceText, int ticks) {
    link_.requestEtx(traceText);
    step_ = TransferStep::Idle;
    answerTimeout_ = ticks;
    etxAwaited_ = true;
    link_.awaitAnswer();
}

void TransferSupervisor::awaitEtxAskedByTheLink() {
    // A reception's processor ends its reply (stored, damaged or too long) with an ETX of its own:
    // the unit's answer is awaited with the same limit as any other, so a lost ETX cannot hold the
    // port. A transmission's ETXs are all the supervisor's, each with its own wait.
    if (transmission_ || etxAwaited_ || endedByUnit_ || !link_.ending() || link_.state() != LinkState::Open) return;
    if (link_.disconnectRequested()) return;
    etxAwaited_ = true;
    answerTimeout_ = kRequestAnswerTicks;
    link_.takeControl(last::None, last::Waiting);
}

void TransferSupervisor::giveUp(const char* traceText, const char* message) {
    link_.requestEtx(traceText);
    link_.requestDisconnect();
    link_.show(errorMessage(message));
}

void TransferSupervisor::stop() {
    if (link_.connected()) requestEtx(" Flag ETX puesto desde botón parar", kRequestAnswerTicks);
}

void TransferSupervisor::fileClosed() {
    if (link_.connected()) requestEtx(" Flag ETX puesto cuando se cierra un archivo", kOpenAnswerTicks);
}

void TransferSupervisor::timerTick() {
    if (answerTimeout_ > 0) --answerTimeout_;
    if (progressTicks_ > 0) --progressTicks_;
    if (stallTicks_ > 0) --stallTicks_;
    if (confirmationTicks_ > 0) --confirmationTicks_;
}

bool TransferSupervisor::counting() const {
    return answerTimeout_ > 0 || progressTicks_ > 0 || stallTicks_ > 0 || confirmationTicks_ > 0;
}

void TransferSupervisor::tick() {
    // A message box opened by a tick runs a nested event loop; the supervisor waits meanwhile.
    if (inTick_) return;
    inTick_ = true;
    noteReply();
    link_.disconnectStep();
    if (active_ && link_.state() == LinkState::Closed) endTransfer();
    awaitEtxAskedByTheLink();
    reactToControl();
    watchLineDamage();
    if (progressTicks_ == 0) {
        progressTicks_ = kProgressTicks;
        if (link_.view().panelsVisible()) refreshProgress();
    }
    // A closing link carries no transfer any more: nothing is issued and no answer is awaited.
    if (link_.state() == LinkState::Open) {
        watchProgress();
        if (link_.state() == LinkState::Open) stepTransfer();
    }
    inTick_ = false;
}

void TransferSupervisor::noteReply() {
    const HebraProcesaBufferEntrada* incoming = link_.incoming();
    if (!incoming || !incoming->finished()) return;
    replyStored_ = incoming->stored();
    lineDamage_ = incoming->lineDamage();
    damage_ = incoming->damage();
}

void TransferSupervisor::endTransfer() {
    active_ = false;
    // Nothing is awaited of a closed link, and the next opening sets these afresh: ending them now
    // lets the 200 ms timer stop.
    answerTimeout_ = stallTicks_ = confirmationTicks_ = 0;
    std::string status;
    if (transmission_) {
        if (outcome().succeeded()) {
            status = "Transmision finalizada";
        } else {
            // Once the order has gone the unit may have taken the configuration into use.
            status = orderIssued_ ? kMessageMaybeConfigured : kMessageNotConfigured;
            link_.report(Message{status, kTitleWarning, MessageIcon::Warning});
        }
    } else if (lineDamage_ != LineDamage::None) {
        status = std::string("Recepción descartada: ") + lineDamageCause(lineDamage_);
    } else if (damage_) {
        status = damagedReplyStatus(*damage_);
    } else {
        status = replyStored_ ? "Lectura finalizada" : "Recepción detenida: no se guardó ningún dato";
    }
    // Posted, so that it follows whatever the link's threads posted before they ended.
    link_.post([status](CommView& view) { view.setPanel(CommPanel::Estado, "Estado : " + status); });
}

bool TransferSupervisor::inDataPhase() const {
    // A stream is on the line until its last byte has left; the pause its thread keeps after that
    // is no part of it.
    const bool streamDone = link_.outgoing() && link_.outgoing()->completed() && link_.transmitRingEmpty();
    if (link_.outgoingAlive() && !streamDone) return true;
    return link_.incomingAlive() && link_.incoming() && !link_.incoming()->finished();
}

void TransferSupervisor::watchProgress() {
    if (!inDataPhase()) {
        watching_ = false;
        return;
    }
    const std::uint32_t progress = link_.lineProgress();
    // Bytes not yet taken from the receive ring hold the unit back (its acknowledgement waits for
    // room): the delay is this side's, not the unit's.
    if (!watching_ || progress != lastProgress_ || !link_.receiveRingEmpty()) {
        watching_ = true;
        lastProgress_ = progress;
        stallTicks_ = ticksOf(settings_.noProgressLimit);
        return;
    }
    if (stallTicks_ > 0) return;
    watching_ = false;
    giveUp(" Flag ETX puesto cuando la línea no avanza", kMessageNoAnswer);
}

void TransferSupervisor::reactToControl() {
    // Each reaction consumes only the event it saw, so one the receive thread stores meanwhile
    // is not lost.
    auto consume = [this](std::uint8_t seen) {
        return link_.takeControl(seen, last::None);
    };
    switch (const std::uint8_t control = link_.lastControl()) {
    case last::Answered: {
        // An STX answers the opening; while the unit's ETX is awaited it leaves the wait (and its
        // time-out) as it was, however many the unit sends.
        if (link_.takeControl(control, etxAwaited_ ? last::Waiting : last::None))
            link_.view().beep();
        break;
    }
    case last::Ended:
        if (!consume(control)) break;
        link_.view().beep();
        endedByUnit_ = true;
        etxAwaited_ = false;
        completed_ = orderIssued_ ? (link_.outgoing() && link_.outgoing()->completed())
                                  : (link_.incoming() && link_.incoming()->stored());
        link_.requestDisconnect();
        break;
    case last::Waiting:
        if (link_.state() != LinkState::Open) {
            consume(control);
            break;
        }
        if (answerTimeout_ > 0 || !consume(control)) break;
        giveUp(" Flag ETX puesto cuando vence timeout de conexión o desconexión", kMessageNoAnswer);
        break;
    case last::Noise:
        if (consume(control)) reactToNoise();
        break;
    default:
        break;
    }
}

void TransferSupervisor::reactToNoise() {
    link_.view().beep();
    link_.requestDisconnect();
    // One message per transfer, however much noise the line brings.
    if (!noiseReported_) link_.show(errorMessage("Comunicación interrumpida\nRuido en la línea"));
    noiseReported_ = true;
}

void TransferSupervisor::watchLineDamage() {
    const std::uint32_t count = link_.lineDamageCount();
    if (count == lineDamageSeen_) return;
    lineDamageSeen_ = count;
    if (transmission_ && link_.state() == LinkState::Open) reactToNoise();
}

void TransferSupervisor::refreshProgress() {
    const float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - startTime_).count();
    std::optional<ProgressTexts> texts;
    if (link_.incomingAlive() && link_.incoming()) {
        texts = progressTexts(elapsed, link_.incoming()->count(), false, 0, settings_.decimalSeparator);
    } else if (link_.outgoingAlive()) {
        texts = progressTexts(elapsed, link_.sentCount(), true, link_.sendTotal(), settings_.decimalSeparator);
    }
    if (!texts) return;
    CommView& view = link_.view();
    view.setPanel(CommPanel::Tiempo, texts->tiempo);
    view.setPanel(CommPanel::Velocidad, texts->velocidad);
    view.setPanel(CommPanel::Caracteres, texts->caracteres);
    if (texts->restan) view.setPanel(CommPanel::Restan, *texts->restan);
}

void TransferSupervisor::stepTransfer() {
    switch (step_) {
    case TransferStep::Idle:
        break;
    case TransferStep::RequestAccess:
        HebraBufferSalida::startTextRequest(link_, "Leer Acceso\r\n");
        HebraProcesaBufferEntrada::startIncoming(link_, ReplyKind::Access, std::string(), variant_);
        step_ = TransferStep::AwaitAccess;
        answerTimeout_ = kRequestAnswerTicks;
        link_.awaitAnswer();
        break;
    case TransferStep::AwaitAccess:
        if (!link_.incomingAlive()) {
            // The access reply's wait is over; an event the receive thread stored meanwhile stays.
            link_.takeControl(last::Waiting, last::None);
            // A processor cut before the reply's end has nothing to check.
            if (link_.incoming() && link_.incoming()->finished()) checkAccess();
            else step_ = TransferStep::Idle;
        } else if (answerTimeout_ <= 0) {
            step_ = TransferStep::Idle;
        }
        break;
    case TransferStep::RequestConfiguration:
    case TransferStep::RequestRecords:
    case TransferStep::RequestState: {
        const auto kind = static_cast<ReceptionKind>(static_cast<int>(step_) - static_cast<int>(TransferStep::RequestConfiguration));
        const ReceptionChoice& choice = receptionChoice(kind);
        HebraBufferSalida::startTextRequest(link_, choice.request);
        HebraProcesaBufferEntrada::startIncoming(link_, choice.reply, receptionFile_, variant_, readingText_);
        step_ = TransferStep::Idle;
        break;
    }
    case TransferStep::StartTransmission:
        HebraBufferSalida::startConfigurationStream(link_, transmitLines_);
        step_ = TransferStep::AwaitStreamEnd;
        break;
    case TransferStep::AwaitStreamEnd:
        if (link_.outgoingAlive()) break;
        step_ = TransferStep::Idle;
        // A stream the unit aborted (NAK) or that could not be sent whole must not be followed
        // by the order to take it into use: the transfer ends instead.
        if (!link_.outgoing() || !link_.outgoing()->completed()) {
            requestEtx(" Flag ETX puesto cuando la transmision no se completo", kRequestAnswerTicks);
            break;
        }
        orderIssued_ = HebraBufferSalida::startTextRequest(link_, kOrderConfigure);
        if (orderIssued_) {
            step_ = TransferStep::AwaitConfirmation;
            confirmationTicks_ = ticksOf(settings_.confirmationLimit);
        }
        break;
    case TransferStep::AwaitConfirmation:
        // The limit counts from the order's last byte; the no-progress watch covers its sending.
        if (inDataPhase()) confirmationTicks_ = ticksOf(settings_.confirmationLimit);
        else if (confirmationTicks_ == 0) {
            step_ = TransferStep::Idle;
            giveUp(" Flag ETX puesto cuando el equipo no confirma la configuración", kMessageNotConfirmed);
        }
        break;
    }
}

void TransferSupervisor::checkAccess() {
    const UnitAccess& unit = link_.incoming()->access();
    step_ = TransferStep::Idle;
    if (access_.serialNumber != "0" && access_.serialNumber != unit.serial) {
        link_.show(errorMessage("El archivo que se está transmitiendo no\ncorresponde a la unidad QX4100 conectada"));
        requestEtx(" Flag ETX puesto cuando no coincide nro de serie", kRequestAnswerTicks);
        return;
    }
    const bool master = !settings_.masterPassword.empty() && access_.password == scramble(settings_.masterPassword);
    if (access_.password != unit.password && !master) {
        link_.show(errorMessage("No tiene acceso a la \nunidad QX4100 conectada"));
        requestEtx(" Flag ETX puesto cuando no hay acceso para transmitir", kRequestAnswerTicks);
        return;
    }
    step_ = TransferStep::StartTransmission;
}

TransferOutcome TransferSupervisor::outcome() const {
    return TransferOutcome{completed_, endedByUnit_, link_.messagesReported() == messagesAtStart_, lineDamage_,
                           damage_};
}

std::optional<Message> discardedReceptionMessage(const TransferOutcome& outcome) {
    if (outcome.lineDamage != LineDamage::None)
        return Message{std::string("La respuesta llegó dañada: ") + lineDamageCause(outcome.lineDamage) +
                           "\nNo se guardó ningún dato",
                       kTitleError, MessageIcon::Error};
    if (outcome.damage) return damagedReplyMessage(*outcome.damage);
    return std::nullopt;
}

} // namespace dorva
