#pragma once
// Verifying a transmission: once the unit has ended it and the link is closed, the link opens again
// with the same settings, the unit's configuration is read back and its device groups are compared
// with the ones sent: a sequence of two transfers.

#include "core/comm/PrivateFolder.h"
#include "core/comm/TransferDriver.h"
#include "core/comm/TransferSupervisor.h"
#include "core/fileformat/ConfigComparison.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dorva {

enum class VerificationStatus {
    Pending,            // still transferring
    NotStarted,         // nothing was sent: the read-back file could not be prepared (see the message)
    Verified,           // the unit holds what was sent
    Different,          // it holds something else: see the differences
    TransmissionFailed, // the transmission did not complete (the transfer reported why)
    ReadBackFailed,     // the transmission completed, the read-back did not
};

struct VerificationOutcome {
    VerificationStatus status = VerificationStatus::Pending;
    Comparison comparison; // first: what was sent; second: what the unit holds
    std::optional<Message> message;           // for Verified, ReadBackFailed and NotStarted
};

inline constexpr const char* kTitleVerification = "Verificación";
inline constexpr const char* kMessageVerified = "Configuración verificada";
inline constexpr const char* kMessageReadBackFailed =
    "La configuración se transmitió, pero no se pudo\nleer de la unidad para verificarla";

class ReadBackVerification : public TransferSequence {
public:
    // `readBackPath` keeps the configuration read back as a `.qxc` file; when empty it goes to a
    // private temporary folder removed afterwards.
    ReadBackVerification(const Variant& variant, Lines deviceSubset, std::string readBackPath = {});

    // "Conectar": prepares the read-back file, then starts the transmission. False when nothing
    // started; a refused read-back file leaves its message in the outcome.
    bool start(TransferSupervisor& supervisor, const RemoteAccess& access);
    // Call each time the link has closed. After a completed transmission it opens the link again
    // for the read-back and answers true (call again at the next closing); otherwise the outcome
    // is final and the answer false.
    bool linkClosed(TransferSupervisor& supervisor) override;
    // The user stopped: no read-back starts, and the outcome is final.
    void abandon(TransferSupervisor& supervisor) override;

    const VerificationOutcome& outcome() const { return outcome_; }

private:
    void finish(VerificationStatus status);
    void readBackFailed();
    void compareReadBack(bool received);

    const Variant& variant_;
    Lines subset_;
    std::string readBackPath_;
    PrivateFolder temporaryFolder_;
    bool readingBack_ = false;
    VerificationOutcome outcome_;
};

// Transmits, reads back and compares in one call, driving the link as driveTransfer does.
VerificationOutcome verifyTransmission(const Variant& variant, TransferSupervisor& supervisor, QueuedUiDispatcher& ui,
                                       const Lines& deviceSubset, const RemoteAccess& access,
                                       const std::string& readBackPath = {}, const DriveLimits& limits = {},
                                       const std::function<bool()>& stopWanted = {});

} // namespace dorva
