#include "core/comm/HebraProcesaBufferEntrada.h"

#include "core/comm/ReceptionFile.h"
#include "core/comm/SerialLink.h"
#include "core/fileformat/FileAccess.h"

#include <chrono>

namespace dorva {
namespace {
constexpr auto kRound = std::chrono::milliseconds(1);
constexpr auto kEndPause = std::chrono::milliseconds(500);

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
                                              const Variant& variant, std::string readingText) {
    if (link.incomingAlive_.load()) {
        link.show(Message{"No se puede Recibir", kTitleError, MessageIcon::Error});
        return false;
    }
    link.incoming_.reset(); // the previous processor has ended: join it
    link.incomingStopRequested_.store(false);
    link.incomingAlive_.store(true);
    if (const char* text = restanText(kind)) link.view().setPanel(CommPanel::Restan, text);
    link.incoming_ =
        std::make_unique<HebraProcesaBufferEntrada>(link, kind, std::move(fileName), variant, std::move(readingText));
    return true;
}

HebraProcesaBufferEntrada::HebraProcesaBufferEntrada(SerialLink& link, ReplyKind kind, std::string fileName,
                                                     const Variant& variant, std::string readingText)
    : link_(link), kind_(kind), fileName_(std::move(fileName)), variant_(variant),
      readingText_(std::move(readingText)), damageBefore_(link.lineDamageCount()) {
    thread_ = std::thread([this] { run(); });
}

HebraProcesaBufferEntrada::~HebraProcesaBufferEntrada() {
    link_.incomingStopRequested_.store(true);
    if (thread_.joinable()) thread_.join();
}

void HebraProcesaBufferEntrada::run() {
    // The request must have left, and the stream must have stopped consuming received bytes.
    while (link_.outgoingAlive_.load() && !link_.incomingStopRequested_.load()) std::this_thread::sleep_for(kRound);
    link_.post([text = "Estado : " + readingText_](CommView& view) { view.setPanel(CommPanel::Estado, text); });
    while (!link_.incomingStopRequested_.load() && !finished_.load() && !refused_) {
        for (std::uint8_t byte = link_.takeReceivedByte(); byte != ctl::NoByte; byte = link_.takeReceivedByte()) {
            if (byte == ctl::EOT) {
                endOfReply();
                finished_.store(true);
                break;
            }
            // A unit that never ends its reply must not use up the memory.
            if (received_.size() == replyLimit(kind_)) {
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
    link_.incomingAlive_.store(false);
}

void HebraProcesaBufferEntrada::refuseOversizedReply() {
    refused_ = true;
    received_.clear();
    received_.shrink_to_fit();
    link_.report(oversizedReplyMessage(kind_));
    link_.requestEtx(" Flag ETX puesto por respuesta demasiado larga");
}

void HebraProcesaBufferEntrada::endOfReply() {
    if (kind_ == ReplyKind::Access) {
        access_ = readAccessReply(received_);
        return;
    }
    // A reply the line has damaged is not stored; whoever started the reception says so and may ask
    // for it again. Damage the port flagged needs no reading of the reply.
    if (link_.lineDamageCount() != damageBefore_) lineDamage_.store(link_.lastLineDamage());
    const bool flagged = lineDamage_.load() != LineDamage::None;
    if (!flagged) damage_ = firstDamagedLine(kind_, variant_, received_);
    // Only now is the chosen file replaced, whole: any failure before leaves it as it was.
    std::string problem;
    if (flagged) {
        link_.trace(" Respuesta recibida con bytes dañados en la línea: no se guarda");
    } else if (damage_) {
        link_.trace(" Respuesta recibida con líneas dañadas: no se guarda");
    } else if (saveBytesAtomically(fileName_, replyFileBytes(kind_, received_, variant_.versionText), &problem)) {
        stored_.store(true);
    } else {
        link_.report(Message{std::string(kMessageCannotOpenFile) + "\n" + problem, kTitleError, MessageIcon::Error});
    }
    link_.requestEtx(" Flag ETX puesto desde fin de hebra de procesamiento de buffer de entrada");
}

} // namespace dorva
