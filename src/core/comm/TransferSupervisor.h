#pragma once
// The transfers: the tick that advances the link's staged closing, reacts to the unit's control
// events and the answer time-out, refreshes the progress panels and steps the transfer state
// machine; the two 200 ms counters; the serial-number and password checks before a transmission.
// Everything here runs on the user-interface thread.

#include "core/comm/settings/PortSettings.h"
#include "core/comm/ReceivedReplyCheck.h"
#include "core/comm/HebraProcesaBufferEntrada.h"
#include "core/comm/ReceptionFile.h"
#include "core/comm/SerialLink.h"
#include "core/document/ConfigDocument.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace dorva {

enum class TransferStep : std::uint8_t {
    Idle = 0,
    AwaitAccess = 1,
    RequestAccess = 2,
    RequestConfiguration = 3,
    RequestRecords = 4,
    RequestState = 5,
    StartTransmission = 6,
    AwaitStreamEnd = 7,
    AwaitConfirmation = 8, // "Orden Configurar" sent: the unit applies the configuration, then ends
};

// The master password opens every unit whatever its own password. It is a setting; this is the
// value it has until someone changes it. An empty setting turns the master password off.
inline constexpr const char* kDefaultMasterPassword = "QX41";

struct TransferSettings {
    PortSettings port;
    std::string masterPassword = kDefaultMasterPassword; // plain; compared in scrambled form
    char decimalSeparator = ',';
    // While a request, a stream or a reply is on the line, this long without a byte received or
    // acknowledged ends the transfer as the answer time-out does.
    std::chrono::milliseconds noProgressLimit{std::chrono::seconds(10)};
    // After "Orden Configurar" the unit may be silent while it applies the configuration; this long
    // without its ETX or DLE and the user is told that it did not confirm.
    std::chrono::milliseconds confirmationLimit{std::chrono::seconds(60)};
};

inline constexpr const char* kMessageNoAnswer = "QX4100 no responde";
inline constexpr const char* kMessageNotConfirmed = "QX4100 no confirmó la configuración recibida";
// The last word of a transmission that did not end as planned: what the unit holds.
inline constexpr const char* kMessageNotConfigured = "Transmisión detenida: el equipo no quedó configurado";
inline constexpr const char* kMessageMaybeConfigured =
    "Transmisión detenida: no se sabe si el equipo quedó configurado";

// How the last transfer went, for callers that report it (the command line's exit status).
struct TransferOutcome {
    bool completed = false;   // the reply was stored, or the configuration and its order were sent
    bool endedByUnit = false; // the unit ended the transfer with ETX or DLE
    bool quiet = true;        // no message was reported on the way
    LineDamage lineDamage = LineDamage::None; // a reply received but not stored: the line damaged bytes of it
    std::optional<ReplyDamage> damage;        // a reply received but not stored: its first damaged line
    bool succeeded() const { return completed && endedByUnit && quiet; }
};

// Why a reception stored nothing although the whole reply came, for a front end that may offer to
// receive again; nothing when it was not for damage.
std::optional<Message> discardedReceptionMessage(const TransferOutcome& outcome);

class TransferSupervisor {
public:
    TransferSupervisor(SerialLink& link, const Variant& variant, TransferSettings settings);

    SerialLink& link() { return link_; }
    const TransferSettings& settings() const { return settings_; }
    void setSettings(TransferSettings settings) { settings_ = std::move(settings); }

    // "Conectar" for a reception whose file prepareReceptionFile has made ready; `readingText` is
    // the state shown while the reply comes in.
    bool startReception(ReceptionKind kind, const std::string& fileName, std::string readingText = kReadingText);
    // "Conectar" for a transmission: the device subset (UTF-8 lines) and the access values of the
    // configuration being sent.
    bool startTransmission(const Lines& deviceSubset, const RemoteAccess& access);
    // "Parar" (and "Cancelar"): ask the unit to end; the answer time-out closes the link otherwise.
    void stop();
    // The configuration file is closed while connected: the transfer ends as after "Parar".
    void fileClosed();

    // About once per millisecond.
    void tick();
    // Every 200 ms (the main window's timer), while the port is open or counting() holds.
    void timerTick();
    // Whether one of the 200 ms counters is still above 0.
    bool counting() const;

    TransferStep step() const { return step_; }
    int answerTimeout() const { return answerTimeout_; }
    TransferOutcome outcome() const;

private:
    bool openLink(TransferStep first);
    void reactToControl();
    // A transmission ends on damage the port flagged as on the unit's ESC; a reception goes on to
    // its reply's end and discards it there.
    void watchLineDamage();
    void reactToNoise();
    void refreshProgress();
    void stepTransfer();
    void checkAccess();
    // ETX to the unit, which gets `ticks` to answer it; nothing more is issued.
    void requestEtx(const char* traceText, int ticks);
    void awaitEtxAskedByTheLink();
    // Keeps what the reply came to, beyond its processor, which the closing link frees.
    void noteReply();
    // The link has closed: the status, and for a transmission that did not end as planned the
    // message, say how the transfer ended and what the unit holds.
    void endTransfer();
    // Whether a request, a stream or a reply is on the line now.
    bool inDataPhase() const;
    // Ends the transfer when the line has not moved for the no-progress limit.
    void watchProgress();
    // ETX, the link closing and the message, for a unit that stopped answering.
    void giveUp(const char* traceText, const char* message);

    SerialLink& link_;
    const Variant& variant_;
    TransferSettings settings_;
    TransferStep step_ = TransferStep::Idle;
    Lines transmitLines_; // Windows-1252, for the line
    std::string receptionFile_;
    std::string readingText_;
    RemoteAccess access_;
    int answerTimeout_ = 0;
    int progressTicks_ = 0;
    int stallTicks_ = 0;        // left of the no-progress limit, while watching
    int confirmationTicks_ = 0; // left of the confirmation limit
    bool watching_ = false;
    std::uint32_t lastProgress_ = 0;
    bool etxAwaited_ = false;   // the wait is for the unit's ETX, which an STX does not answer
    bool noiseReported_ = false;
    std::chrono::steady_clock::time_point startTime_{};
    bool inTick_ = false;
    bool orderIssued_ = false;
    bool completed_ = false;
    bool endedByUnit_ = false;
    bool transmission_ = false;
    bool active_ = false; // from the opening to the closing of the link for this transfer
    bool replyStored_ = false;
    LineDamage lineDamage_ = LineDamage::None;
    std::uint32_t lineDamageSeen_ = 0;
    std::optional<ReplyDamage> damage_;
    std::uint32_t messagesAtStart_ = 0;
};

} // namespace dorva
