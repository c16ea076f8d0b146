/*
 * Checks a configuration transmission by reading the configuration back and comparing it. start()
 * sends the subset through the supervisor, and linkClosed() is called each time the link closes.
 * After the transmission it starts the read-back; after the read-back it compares the result.
 * abandon() settles a check that cannot go on. linkClosed and abandon act only while the status is
 * Pending, and every ending goes through finish(). verifyTransmission runs the whole sequence with
 * driveSequence and returns the outcome.
 */
#include "core/comm/ReadBackVerification.h"

#include "core/fileformat/OpenConfiguration.h"

namespace dorva {

ReadBackVerification::ReadBackVerification(const Variant& variant, Lines deviceSubset, std::string readBackPath)
    : variant_(variant), subset_(std::move(deviceSubset)), readBackPath_(std::move(readBackPath)) {}

bool ReadBackVerification::start(TransferSupervisor& supervisor, const RemoteAccess& access) {
    // Without a given path, the read-back goes to a private temporary folder that lives as long as
    // this object, so the file is removed with it.
    if (readBackPath_.empty()) {
        if (!temporaryFolder_.make("dorva-verificacion")) {
            outcome_ = {
                VerificationStatus::NotStarted, {}, Message{kMessageCannotOpenFile, kTitleError, MessageIcon::Error}};
            return false;
        }
        readBackPath_ = temporaryFolder_.file("lectura.qxc");
    }
    // A refused reception file ends the check as NotStarted, carrying the refusal as its message.
    if (auto refusal = prepareReceptionFile(ReceptionKind::Configuration, readBackPath_)) {
        outcome_ = {VerificationStatus::NotStarted, {}, std::move(refusal)};
        return false;
    }
    outcome_ = {};
    readingBack_ = false;
    if (supervisor.startTransmission(subset_, access)) return true;
    // The supervisor refused to start, so the status is TransmissionFailed and no message is set
    // here.
    finish(VerificationStatus::TransmissionFailed);
    return false;
}

bool ReadBackVerification::linkClosed(TransferSupervisor& supervisor) {
    // Returns true only when a new reception was started, so the caller knows to keep driving the
    // sequence.
    if (outcome_.status != VerificationStatus::Pending) return false;
    const bool succeeded = supervisor.outcome().succeeded();
    if (readingBack_) {
        compareReadBack(succeeded);
        return false;
    }
    // A failed transmission has reported its cause already; the unit is not asked again.
    if (!succeeded) {
        finish(VerificationStatus::TransmissionFailed);
        return false;
    }
    // Set before the reception starts, so the next close goes to the comparison.
    readingBack_ = true;
    if (supervisor.startReception(ReceptionKind::Configuration, readBackPath_)) return true;
    readBackFailed();
    return false;
}

void ReadBackVerification::compareReadBack(bool received) {
    // The file is loaded only when the reception succeeded; any result other than Opened counts as
    // a failed read-back.
    const OpenedFile file = received ? loadConfigurationFile(variant_, readBackPath_) : OpenedFile{};
    if (file.result != OpenResult::Opened) {
        readBackFailed();
        return;
    }
    // Without differences the check is Verified with an information message; otherwise it is
    // Different and the message stays as it was.
    outcome_.comparison = compareConfigurations(variant_, subset_, file.lines);
    if (outcome_.comparison.differences.empty())
        outcome_.message = Message{kMessageVerified, kTitleVerification, MessageIcon::Information};
    finish(outcome_.comparison.differences.empty() ? VerificationStatus::Verified : VerificationStatus::Different);
}

void ReadBackVerification::abandon(TransferSupervisor& supervisor) {
    if (outcome_.status != VerificationStatus::Pending) return;
    // Once the transmission has succeeded, an unfinished check counts as a failed read-back;
    // before that it counts as a failed transmission.
    if (readingBack_ || supervisor.outcome().succeeded())
        readBackFailed();
    else
        finish(VerificationStatus::TransmissionFailed);
}

void ReadBackVerification::readBackFailed() {
    outcome_.message = Message{kMessageReadBackFailed, kTitleError, MessageIcon::Error};
    finish(VerificationStatus::ReadBackFailed);
}

// Only the status changes; the message and the comparison already set are kept.
void ReadBackVerification::finish(VerificationStatus status) { outcome_.status = status; }

VerificationOutcome verifyTransmission(const Variant& variant, TransferSupervisor& supervisor, QueuedUiDispatcher& ui,
                                       const Lines& deviceSubset, const RemoteAccess& access,
                                       const std::string& readBackPath, const DriveLimits& limits,
                                       const std::function<bool()>& stopWanted) {
    ReadBackVerification verification(variant, deviceSubset, readBackPath);
    // driveSequence runs only when start succeeded; a refused start still returns the outcome it
    // set.
    if (verification.start(supervisor, access)) driveSequence(verification, supervisor, ui, limits, stopWanted);
    return verification.outcome();
}

} // namespace dorva
