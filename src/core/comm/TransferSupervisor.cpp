#include "core/comm/TransferSupervisor.h"

#include "core/comm/HebraBufferSalida.h"
#include "core/comm/HebraProcesaBufferEntrada.h"
#include "core/comm/ProgressText.h"
#include "core/document/KeyScrambling.h"
#include "core/text/Cp1252.h"

namespace dorva {
namespace {
constexpr int kOpenAnswerTicks = 10;
constexpr int kRequestAnswerTicks = 20;
constexpr int kProgressTicks = 2;

constexpr const char* kOrderConfigure = "Orden Configurar\r\n";

Message errorMessage(const char* text) { return Message{text, kTitleError, MessageIcon::Error}; }
} // namespace

TransferSupervisor::TransferSupervisor(SerialLink& link, const Variant& variant, TransferSettings settings)
    : link_(link), variant_(variant), settings_(std::move(settings)) {}

bool TransferSupervisor::openLink(TransferStep first) {
    step_ = first;
    orderIssued_ = completed_ = endedByUnit_ = false;
    messagesAtStart_ = link_.messagesReported();
    if (!link_.open(settings_.port)) {
        step_ = TransferStep::Idle;
        return false;
    }
    answerTimeout_ = kOpenAnswerTicks;
    startTime_ = std::chrono::steady_clock::now();
    return true;
}

bool TransferSupervisor::startReception(ReceptionKind kind, const std::string& fileName) {
    if (link_.connected.load()) return false;
    receptionFile_ = fileName;
    return openLink(static_cast<TransferStep>(static_cast<int>(TransferStep::RequestConfiguration) + static_cast<int>(kind)));
}

bool TransferSupervisor::startTransmission(const Lines& deviceSubset, const RemoteAccess& access) {
    if (link_.connected.load()) return false;
    transmitLines_.clear();
    for (const auto& line : deviceSubset) transmitLines_.push_back(utf8ToCp1252(line));
    access_ = access;
    return openLink(TransferStep::RequestAccess);
}

void TransferSupervisor::requestEtx(const char* traceText, int ticks) {
    link_.etxRequest.store(true);
    link_.wakeWriter();
    link_.trace(traceText);
    answerTimeout_ = ticks;
    link_.lastControl.store(last::Waiting);
}

void TransferSupervisor::stop() {
    if (link_.connected.load()) requestEtx(" Flag ETX puesto desde botón parar", kRequestAnswerTicks);
}

void TransferSupervisor::fileClosed() {
    if (link_.connected.load()) requestEtx(" Flag ETX puesto cuando se cierra un archivo", kOpenAnswerTicks);
}

void TransferSupervisor::timerTick() {
    if (answerTimeout_ > 0) --answerTimeout_;
    if (progressTicks_ > 0) --progressTicks_;
}

void TransferSupervisor::tick() {
    // A message box opened by a tick runs a nested event loop; the supervisor waits meanwhile.
    if (inTick_) return;
    inTick_ = true;
    link_.disconnectStep();
    reactToControl();
    if (progressTicks_ == 0) {
        progressTicks_ = kProgressTicks;
        if (link_.view().panelsVisible()) refreshProgress();
    }
    // A closing link carries no transfer any more: nothing is issued and no answer is awaited.
    if (link_.state() == LinkState::Open) stepTransfer();
    inTick_ = false;
}

void TransferSupervisor::reactToControl() {
    // Each reaction consumes only the event it saw, so one the receive thread stores meanwhile
    // is not lost.
    auto consume = [this](std::uint8_t seen) {
        return link_.lastControl.compare_exchange_strong(seen, last::None);
    };
    switch (const std::uint8_t control = link_.lastControl.load()) {
    case last::Answered:
        if (consume(control)) link_.view().beep();
        break;
    case last::Ended:
        if (!consume(control)) break;
        link_.view().beep();
        endedByUnit_ = true;
        completed_ = orderIssued_ ? (link_.outgoing && link_.outgoing->completed())
                                  : (link_.incoming && link_.incoming->stored());
        link_.disconnectRequested.store(true);
        break;
    case last::Waiting:
        if (link_.state() != LinkState::Open) {
            consume(control);
            break;
        }
        if (answerTimeout_ > 0 || !consume(control)) break;
        link_.etxRequest.store(true);
        link_.wakeWriter();
        link_.trace(" Flag ETX puesto cuando vence timeout de conexión o desconexión");
        link_.disconnectRequested.store(true);
        link_.show(errorMessage("QX4100 no responde"));
        break;
    case last::Noise:
        if (!consume(control)) break;
        link_.view().beep();
        link_.disconnectRequested.store(true);
        link_.show(errorMessage("Comunicación interrumpida\nRuido en la línea"));
        break;
    default:
        break;
    }
}

void TransferSupervisor::refreshProgress() {
    const float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - startTime_).count();
    std::optional<ProgressTexts> texts;
    if (link_.incomingAlive.load() && link_.incoming) {
        texts = progressTexts(elapsed, link_.incoming->count(), false, 0, settings_.decimalSeparator);
    } else if (link_.outgoingAlive.load()) {
        texts = progressTexts(elapsed, link_.sentCount.load(), true, link_.sendTotal.load(), settings_.decimalSeparator);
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
        HebraProcesaBufferEntrada::startIncoming(link_, ReplyKind::Access, std::string(), std::string());
        step_ = TransferStep::AwaitAccess;
        answerTimeout_ = kRequestAnswerTicks;
        link_.lastControl.store(last::Waiting);
        break;
    case TransferStep::AwaitAccess:
        if (!link_.incomingAlive.load()) {
            link_.lastControl.store(last::None);
            // A processor cut before the reply's end has nothing to check.
            if (link_.incoming && link_.incoming->finished()) checkAccess();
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
        HebraProcesaBufferEntrada::startIncoming(link_, choice.reply, receptionFile_, std::string(variant_.versionText));
        step_ = TransferStep::Idle;
        break;
    }
    case TransferStep::StartTransmission:
        HebraBufferSalida::startConfigurationStream(link_, transmitLines_);
        step_ = TransferStep::AwaitStreamEnd;
        break;
    case TransferStep::AwaitStreamEnd:
        if (link_.outgoingAlive.load()) break;
        step_ = TransferStep::Idle;
        // A stream the unit aborted (NAK) or that could not be sent whole must not be followed
        // by the order to take it into use: the transfer ends instead.
        if (!link_.outgoing || !link_.outgoing->completed()) {
            requestEtx(" Flag ETX puesto cuando la transmision no se completo", kRequestAnswerTicks);
            break;
        }
        orderIssued_ = HebraBufferSalida::startTextRequest(link_, kOrderConfigure);
        break;
    }
}

void TransferSupervisor::checkAccess() {
    const UnitAccess& unit = link_.incoming->access();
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
    return TransferOutcome{completed_, endedByUnit_, link_.messagesReported() == messagesAtStart_};
}

} // namespace dorva
