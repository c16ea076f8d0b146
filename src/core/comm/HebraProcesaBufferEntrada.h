#pragma once
// The incoming processor: a short-lived thread that collects one reply of the unit from the
// receive ring up to its EOT, then stores it (a file, or the unit's access data) and asks the
// link to send ETX. A reply longer than its kind's limit, one the line damaged on the way, or one
// that does not read cleanly, is not stored.

#include "core/comm/ParityMarks.h"
#include "core/comm/ReceivedReplyCheck.h"
#include "core/comm/ReplyStorage.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace dorva {

class SerialLink;

// What the "Estado" panel says while a reply comes in.
inline constexpr const char* kReadingText = "Leyendo";

class HebraProcesaBufferEntrada {
public:
    // User-interface thread, right after the matching request was started. The file is where a
    // Configuration, Records or State reply goes (empty for Access); a configuration read back is
    // checked and completed as `variant` reads it. Refused with "No se puede Recibir" while a
    // processor runs. `readingText` is the state shown while the reply comes in.
    static bool startIncoming(SerialLink& link, ReplyKind kind, std::string fileName, const Variant& variant,
                              std::string readingText = kReadingText);

    HebraProcesaBufferEntrada(SerialLink& link, ReplyKind kind, std::string fileName, const Variant& variant,
                              std::string readingText);
    ~HebraProcesaBufferEntrada(); // joins

    ReplyKind kind() const { return kind_; }
    // Characters collected so far (the EOT not counted).
    std::uint32_t count() const { return count_.load(); }
    // Read once incomingAlive has dropped.
    bool finished() const { return finished_.load(); }
    bool stored() const { return stored_.load(); }
    // A reply not stored because the line damaged bytes of it (None: it came clean).
    LineDamage lineDamage() const { return lineDamage_.load(); }
    // Where and why a reply not stored for its damage does not read; read once finished().
    const std::optional<ReplyDamage>& damage() const { return damage_; }
    const UnitAccess& access() const { return access_; }

private:
    void run();
    void endOfReply();
    void refuseOversizedReply();

    SerialLink& link_;
    ReplyKind kind_;
    std::string fileName_;
    const Variant& variant_;
    std::string readingText_;
    std::string received_;
    UnitAccess access_;
    std::atomic<std::uint32_t> count_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> stored_{false};
    std::atomic<LineDamage> lineDamage_{LineDamage::None};
    std::uint32_t damageBefore_ = 0; // the link's count of damaged bytes when this reply was asked for
    std::optional<ReplyDamage> damage_; // written before finished_ is set
    bool refused_ = false; // the reply outgrew what is kept; only this thread uses it
    std::thread thread_;
};

} // namespace dorva
