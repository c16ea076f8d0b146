/*
 * Reads the configuration repeatedly, each reading a separate reception into "lectura.qxc" in a
 * private folder, and stores a reply only once two readings agree. `start` makes the folder and
 * begins the first reading. `linkClosed` runs after each transfer: it loads the reading into
 * `readings_`, asks `judgeReadings` for a verdict, and either starts the next reading or settles
 * `outcome_`. Once `outcome_.status` leaves Pending, the outcome is final and later calls do
 * nothing.
 */
#include "core/comm/ReceptionVerification.h"

#include "core/fileformat/FileAccess.h"
#include "core/fileformat/GroupNames.h"
#include "core/text/Lines.h"

#include <iterator>

namespace dorva {
namespace {

constexpr const char* kReadingTexts[] = {"Primera lectura...", "Segunda lectura...", "Tercera lectura..."};
// There are three; `startReading` indexes `kReadingTexts` by the readings taken so far, and
// `judgeReadings` asks for another only while fewer than this many exist, so the index stays
// within 0 to 2.
constexpr std::size_t kMostReadings = std::size(kReadingTexts);
// A stored reading: the reply, each of whose line ends may have grown to CR LF, and the groups
// the program completes it with.
constexpr std::size_t kReadingFileLimit = 2 * kConfigurationReplyLimit + (std::size_t{4} << 10);

// The lines of a stored reading but the date and time of its system information.
std::vector<std::string_view> linesBesideTheClock(std::string_view reading) {
    std::vector<std::string_view> kept;
    bool inSystemInformation = false;
    for (const std::string_view line : splitLineViews(reading)) {
        // A blank line closes whichever group is open, so only the keys up to the next blank line
        // count as system information.
        if (line.empty()) {
            inSystemInformation = false;
        } else if (equalsIgnoreCase(line, group::kSystemInformation)) {
            inSystemInformation = true;
        } else if (inSystemInformation) {
            const std::string_view key = line.substr(0, line.find('='));
            // The header line itself and every other key stay in the list, so only these two
            // values may differ between two readings that still match.
            if (equalsIgnoreCase(key, "Fecha") || equalsIgnoreCase(key, "Hora")) continue;
        }
        kept.push_back(line);
    }
    return kept;
}

void showState(TransferSupervisor& supervisor, const std::string& state) {
    // The text is copied into the task, so it stays valid after this function returns.
    supervisor.link().post([text = "Estado : " + state](CommView& view) { view.setPanel(CommPanel::Estado, text); });
}

} // namespace

bool sameReading(std::string_view first, std::string_view second) {
    return linesBesideTheClock(first) == linesBesideTheClock(second);
}

ReadingsVerdict judgeReadings(const std::vector<std::optional<std::string>>& readings) {
    // Walked through: [A, B] with A and B differing gives ReadAgain; [A, B, A] gives Agreed; [A,
    // B, C] gives Differed; [A, nothing] gives Failed. Earlier readings that are nothing are
    // skipped.
    if (readings.empty()) return ReadingsVerdict::ReadAgain;
    const std::optional<std::string>& latest = readings.back();
    if (!latest) return ReadingsVerdict::Failed;
    for (std::size_t i = 0; i + 1 < readings.size(); ++i)
        if (readings[i] && sameReading(*readings[i], *latest)) return ReadingsVerdict::Agreed;
    return readings.size() < kMostReadings ? ReadingsVerdict::ReadAgain : ReadingsVerdict::Differed;
}

ReceptionVerification::ReceptionVerification(std::string target) : target_(std::move(target)) {}

bool ReceptionVerification::start(TransferSupervisor& supervisor) {
    // On failure no reading starts, and the outcome is NotStarted.
    if (!folder_.make("dorva-lecturas")) {
        outcome_ = {ReceptionStatus::NotStarted, {}, Message{kMessageCannotOpenFile, kTitleError, MessageIcon::Error}};
        return false;
    }
    readingFile_ = folder_.file("lectura.qxc");
    return startReading(supervisor);
}

bool ReceptionVerification::startReading(TransferSupervisor& supervisor) {
    const char* text = kReadingTexts[readings_.size()];
    showState(supervisor, text);
    // No message is set here, unlike `start`.
    if (supervisor.startReception(ReceptionKind::Configuration, readingFile_, text)) return true;
    // The port did not open, and said why.
    outcome_.status = ReceptionStatus::Failed;
    return false;
}

bool ReceptionVerification::linkClosed(TransferSupervisor& supervisor) {
    // After the outcome is final, a further closing does not take another reading.
    if (outcome_.status != ReceptionStatus::Pending) return false;
    // This is set before `takeReading`, which uses it to tell whether the transfer succeeded.
    outcome_.lastTransfer = supervisor.outcome();
    readings_.push_back(takeReading(supervisor));
    switch (judgeReadings(readings_)) {
    case ReadingsVerdict::ReadAgain:
        return startReading(supervisor);
    case ReadingsVerdict::Agreed:
        store(supervisor);
        break;
    case ReadingsVerdict::Differed:
        finish(supervisor, ReceptionStatus::Differed, "Lecturas distintas: no se guardó ningún dato",
               Message{kMessageReadingsDiffered, kTitleError, MessageIcon::Error});
        break;
    case ReadingsVerdict::Failed:
        // A reading that failed has reported its cause and its state, as a single reception does.
        outcome_.status = ReceptionStatus::Failed;
        break;
    }
    return false;
}

std::optional<std::string> ReceptionVerification::takeReading(TransferSupervisor& supervisor) {
    // A failed transfer yields nothing without a message. A file that cannot be loaded goes
    // through `cannotStore`, which sets Failed with its message; the verdict that follows is also
    // Failed and keeps that message.
    if (!outcome_.lastTransfer.succeeded()) return std::nullopt;
    std::string problem;
    auto bytes = loadFileBytes(readingFile_, kReadingFileLimit, &problem);
    if (!bytes) cannotStore(supervisor, problem);
    return bytes;
}

void ReceptionVerification::store(TransferSupervisor& supervisor) {
    // Only now is the chosen file replaced, whole: a reception that ends otherwise leaves it as it was.
    std::string problem;
    // This is the reading just judged Agreed, so it is present.
    if (saveBytesAtomically(target_, *readings_.back(), &problem))
        finish(supervisor, ReceptionStatus::Stored, "Lectura verificada");
    else
        cannotStore(supervisor, problem);
}

void ReceptionVerification::cannotStore(TransferSupervisor& supervisor, const std::string& problem) {
    finish(supervisor, ReceptionStatus::Failed, "Recepción detenida: no se guardó ningún dato",
           Message{std::string(kMessageCannotOpenFile) + "\n" + problem, kTitleError, MessageIcon::Error});
}

void ReceptionVerification::finish(TransferSupervisor& supervisor, ReceptionStatus status, const char* state,
                                   std::optional<Message> message) {
    showState(supervisor, state);
    outcome_.status = status;
    outcome_.message = std::move(message);
}

void ReceptionVerification::abandon(TransferSupervisor& supervisor) {
    // Earlier readings are dropped without storing anything, and the chosen file is left as it
    // was.
    if (outcome_.status != ReceptionStatus::Pending) return;
    outcome_.lastTransfer = supervisor.outcome();
    outcome_.status = ReceptionStatus::Failed;
}

ReceptionOutcome verifyReception(TransferSupervisor& supervisor, QueuedUiDispatcher& ui, const std::string& target,
                                 const DriveLimits& limits, const std::function<bool()>& stopWanted) {
    ReceptionVerification reception(target);
    // When `start` fails, the outcome it set (NotStarted or Failed) is returned without driving
    // the link.
    if (reception.start(supervisor)) driveSequence(reception, supervisor, ui, limits, stopWanted);
    return reception.outcome();
}

} // namespace dorva
