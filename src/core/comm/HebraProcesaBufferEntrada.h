#pragma once
// The incoming processor: a short-lived thread that collects one reply of the unit from the
// receive ring up to its EOT, then stores it (a file, or the unit's access data) and asks the
// link to send ETX.

#include "core/comm/ReplyStorage.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace dorva {

class SerialLink;

class HebraProcesaBufferEntrada {
public:
    // User-interface thread, right after the matching request was started. The file is where a
    // Configuration, Records or State reply goes (empty for Access); `versionText` completes a
    // configuration read back. Refused with "No se puede Recibir" while a processor runs.
    static bool startIncoming(SerialLink& link, ReplyKind kind, std::string fileName, std::string versionText);

    HebraProcesaBufferEntrada(SerialLink& link, ReplyKind kind, std::string fileName, std::string versionText);
    ~HebraProcesaBufferEntrada(); // joins

    ReplyKind kind() const { return kind_; }
    // Characters collected so far (the EOT not counted).
    std::uint32_t count() const { return count_.load(); }
    // Read once incomingAlive has dropped.
    bool finished() const { return finished_.load(); }
    bool stored() const { return stored_.load(); }
    const UnitAccess& access() const { return access_; }

private:
    void run();
    void endOfReply();
    void refuseOversizedReply();

    SerialLink& link_;
    ReplyKind kind_;
    std::string fileName_;
    std::string versionText_;
    std::string received_;
    UnitAccess access_;
    std::atomic<std::uint32_t> count_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> stored_{false};
    bool refused_ = false; // the reply outgrew what is kept; only this thread uses it
    std::thread thread_;
};

} // namespace dorva
