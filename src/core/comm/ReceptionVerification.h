#pragma once
// Verifying a received configuration: the line has no checksum, so a damaged digit that still
// reads would be stored as the unit's. The configuration is read a second time, each reading a
// whole transfer of its own into a private folder, and only a reply two readings agree on is
// stored in the chosen file; when the first two differ a third decides.

#include "core/comm/PrivateFolder.h"
#include "core/comm/TransferDriver.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

// Records and state change between readings: only a configuration is read again.
constexpr bool readAgainToVerify(ReceptionKind kind) { return kind == ReceptionKind::Configuration; }

// Two stored readings hold the same configuration: byte for byte, but for the date and time the
// unit's system information gives, which tell when it was read.
bool sameReading(std::string_view first, std::string_view second);

enum class ReadingsVerdict {
    ReadAgain, // no two readings agree yet, and fewer than three were taken
    Agreed,    // the latest reading agrees with an earlier one: store it
    Differed,  // three readings, no two alike
    Failed,    // the latest reading failed outright (no answer, damaged lines, stopped)
};

// What the readings so far decide, in the order they were taken; nothing stands for a reading
// that failed outright.
ReadingsVerdict judgeReadings(const std::vector<std::optional<std::string>>& readings);

enum class ReceptionStatus {
    Pending,    // still reading
    NotStarted, // the private folder could not be made (see the message)
    Stored,     // two readings agreed and the chosen file holds their reply
    Differed,   // three readings, no two alike: nothing stored (see the message)
    Failed,     // a reading failed, the user stopped, or the chosen file could not be written
};

struct ReceptionOutcome {
    ReceptionStatus status = ReceptionStatus::Pending;
    TransferOutcome lastTransfer;   // a failed reading tells here why, as a single reception does
    std::optional<Message> message; // for NotStarted, Differed and a file that could not be written
};

inline constexpr const char* kMessageReadingsDiffered =
    "Las lecturas de la configuración no coinciden\nNo se guardó ningún dato";

class ReceptionVerification : public TransferSequence {
public:
    // `target`: the file prepareReceptionFile has made ready; it is replaced only by an agreed reply.
    explicit ReceptionVerification(std::string target);

    // "Conectar", once: the first reading. False when nothing started.
    bool start(TransferSupervisor& supervisor);
    // After each reading: true when the next one has started; otherwise the outcome is final.
    bool linkClosed(TransferSupervisor& supervisor) override;
    // The user stopped: no further reading starts, nothing is stored, and the outcome is final.
    void abandon(TransferSupervisor& supervisor) override;

    const ReceptionOutcome& outcome() const { return outcome_; }

private:
    bool startReading(TransferSupervisor& supervisor);
    // The reading just ended, as stored; nothing when it failed.
    std::optional<std::string> takeReading(TransferSupervisor& supervisor);
    void store(TransferSupervisor& supervisor);
    void cannotStore(TransferSupervisor& supervisor, const std::string& problem);
    // The final outcome, and `state` in the "Estado" panel.
    void finish(TransferSupervisor& supervisor, ReceptionStatus status, const char* state,
                std::optional<Message> message = {});

    std::string target_;
    PrivateFolder folder_;
    std::string readingFile_;
    std::vector<std::optional<std::string>> readings_;
    ReceptionOutcome outcome_;
};

// Reads the configuration until two readings agree and stores it in `target`, driving the link as
// driveTransfer does.
ReceptionOutcome verifyReception(TransferSupervisor& supervisor, QueuedUiDispatcher& ui, const std::string& target,
                                 const DriveLimits& limits = {}, const std::function<bool()>& stopWanted = {});

} // namespace dorva
