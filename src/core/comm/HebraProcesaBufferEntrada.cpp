#include "core/comm/HebraProcesaBufferEntrada.h"

#include "core/comm/ReceptionFile.h"
#include "core/comm/SerialLink.h"
#include "core/fileformat/FileAccess.h"

#include <chrono>

namespace dorva {
namespace {
constexpr auto kRound = std::chrono::milliseconds(1);
constexpr auto kEndPause = std::chrono::milliseconds(500);
// A unit's reply is a few tens of kilobytes; a line that never sends its EOT must not use up the
// memory. Past this size the reply is refused and the transfer ended.
constexpr std::size_t kMaxReplyBytes = 16u << 20;

const char* restanText(ReplyKind kind) {
    switch (kind) {
    case ReplyKind::Configuration: return "Configuracion de QX4100";
    case ReplyKind::Records: return "Registros de QX4100";
    case ReplyKind::State: return "Informacion de QX4100";
    case ReplyKind::Access: break;
    }
    return nullptr;
}
} // namespace

bool HebraProcesaBufferEntrada::startIncoming(SerialLink& link, ReplyKind kind, std::string fileName,
                                              std::string versionText) {
    if (link.incomingAlive.load()) {
        link.show(Message{"No se puede Recibir", kTitleError, MessageIcon::Error});
        return false;
    }
    link.incoming.reset(); // the previous processor has ended: join it
    link.incomingStopRequested.store(false);
    link.incomingAlive.store(true);
    if (const char* text = restanText(kind)) link.view().setPanel(CommPanel::Restan, text);
    link.incoming = std::make_unique<HebraProcesaBufferEntrada>(link, kind, std::move(fileName), std::move(versionText));
    return true;
}

HebraProcesaBufferEntrada::HebraProcesaBufferEntrada(SerialLink& link, ReplyKind kind, std::string fileName,
                                                     std::string versionText)
    : link_(link), kind_(kind), fileName_(std::move(fileName)), versionText_(std::move(versionText)) {
    thread_ = std::thread([this] { run(); });
}

HebraProcesaBufferEntrada::~HebraProcesaBufferEntrada() {
    link_.incomingStopRequested.store(true);
    if (thread_.joinable()) thread_.join();
}

void HebraProcesaBufferEntrada::run() {
    // The request must have left, and the stream must have stopped consuming received bytes.
    while (link_.outgoingAlive.load() && !link_.incomingStopRequested.load()) std::this_thread::sleep_for(kRound);
    link_.post([](CommView& view) { view.setPanel(CommPanel::Estado, "Estado : Leyendo"); });
    while (!link_.incomingStopRequested.load() && !finished_.load() && !refused_) {
        for (std::uint8_t byte = link_.takeReceivedByte(); byte != ctl::NoByte; byte = link_.takeReceivedByte()) {
            if (byte == ctl::EOT) {
                endOfReply();
                finished_.store(true);
                break;
            }
            if (received_.size() == kMaxReplyBytes) {
                refuseOversizedReply();
                break;
            }
            received_.push_back(static_cast<char>(byte));
            count_.fetch_add(1);
        }
        if (!finished_.load()) std::this_thread::sleep_for(kRound);
    }
    if (!finished_.load() && !refused_ && kind_ != ReplyKind::Access) {
        // The link closed before the reply was complete: what came is not stored, and the user
        // must not take the empty file for a reply.
        link_.report(Message{"Recepción interrumpida\nNo se guardó ningún dato", kTitleError, MessageIcon::Error});
    }
    std::this_thread::sleep_for(kEndPause);
    link_.incomingAlive.store(false);
    link_.post([](CommView& view) { view.setPanel(CommPanel::Estado, "Estado : Lectura finalizada"); });
}

void HebraProcesaBufferEntrada::refuseOversizedReply() {
    refused_ = true;
    received_.clear();
    received_.shrink_to_fit();
    link_.report(Message{"Respuesta demasiado larga\nNo se guardó ningún dato", kTitleError, MessageIcon::Error});
    link_.etxRequest.store(true);
    link_.wakeWriter();
    link_.trace(" Flag ETX puesto por respuesta demasiado larga");
}

void HebraProcesaBufferEntrada::endOfReply() {
    if (kind_ == ReplyKind::Access) {
        access_ = readAccessReply(received_);
        return;
    }
    // Only now is the chosen file replaced, whole: any failure before leaves it as it was.
    std::string problem;
    if (saveBytesAtomically(fileName_, replyFileBytes(kind_, received_, versionText_), &problem)) {
        stored_.store(true);
    } else {
        link_.report(Message{std::string(kMessageCannotOpenFile) + "\n" + problem, kTitleError, MessageIcon::Error});
    }
    link_.etxRequest.store(true);
    link_.wakeWriter();
    link_.trace(" Flag ETX puesto desde fin de hebra de procesamiento de buffer de entrada");
}

} // namespace dorva
