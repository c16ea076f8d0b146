/*
 * Reads every unit file of a folder on several threads, then checks each remote input link against
 * the unit file it names. readFolder lists the names and shares an atomic index among the workers,
 * each writing only its own slot of report.units. checkLinks then rebuilds the links, repeated
 * locations, consumed flags and summary from the units, and it can also run alone on units already
 * read. Failures are kept as text in problem or in a unit's problem instead of being thrown.
 */
#include "core/substation/FolderModel.h"

#include "core/document/Identifiers.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace dorva {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> unitFileNames(const std::string& folder, std::string& problem) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads report failure without exceptions; a path that is not a readable
    // folder gives an empty list and a problem.
    if (!fs::is_directory(folder, error)) {
        problem = "No es una carpeta que se pueda leer";
        return names;
    }
    // Iteration stops at the first error; the problem it sets makes readFolder return before
    // reading anything.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (isUnitFileName(name)) names.push_back(std::move(name));
    }
    if (error) problem = "No se pudo leer la carpeta: " + error.message();
    // Sorting fixes the units' order whatever order the directory lists them in, and the workers
    // fill slots by this index.
    std::sort(names.begin(), names.end());
    return names;
}

UnitFile readGuarded(const std::string& folder, const std::string& name) {
    // An exception from one file becomes that unit's problem, so it neither stops the other files
    // nor leaves the worker thread, where it would end the program.
    try {
        return readUnitFile(folder, name);
    } catch (const std::exception& e) {
        UnitFile unit;
        unit.file = name;
        unit.problem = std::string("No se pudo leer: ") + e.what();
        return unit;
    }
}

// What accepting the link dialog unchanged would leave in each variable of the input: the lines it
// builds from the first, the rest emptied.
std::string expectedDescription(const std::vector<std::string>& built, std::size_t variable) {
    // Example: with two built lines, variable 3 is expected to be empty.
    return variable < built.size() ? built[variable] : std::string();
}

LinkCheck checkLink(const FolderReport& report, const std::map<std::string, std::size_t>& targets, std::size_t unit,
                    std::size_t input, std::vector<std::vector<bool>>& consumed) {
    const UnitFile& consumer = report.units[unit];
    const InputLink& in = consumer.inputs[input];
    LinkCheck check{unit, input, {}, {}, {}};
    // With neither origin nor file the input counts as unlinked, and no other check is made.
    if (in.link.origin.empty() && in.link.file.empty()) {
        check.statuses.push_back(LinkStatus::Unlinked);
        return check;
    }
    const auto target = targets.find(in.link.file);
    if (target == targets.end()) {
        check.statuses.push_back(LinkStatus::NoFile);
        return check;
    }
    const UnitFile& origin = report.units[target->second];
    // A location mismatch is recorded but checking goes on, so one link can carry several
    // statuses.
    if (origin.location != in.link.location) check.statuses.push_back(LinkStatus::OtherLocation);
    const auto output = std::find_if(origin.outputs.begin(), origin.outputs.end(),
                                     [&](const PublishedOutput& o) { return o.output == in.link.origin; });
    if (output == origin.outputs.end()) {
        check.statuses.push_back(LinkStatus::UntypedOutput);
    } else {
        // The output counts as consumed even when its type differs from the input's.
        consumed[target->second][static_cast<std::size_t>(output - origin.outputs.begin())] = true;
        if (output->kind != in.kind) {
            check.statuses.push_back(LinkStatus::OtherType);
        } else {
            // Built with the stored location, as the dialog builds it.
            check.descriptions = descriptionLines(
                in.link.location, output->variables.at(static_cast<std::size_t>(consumer.generation - 1)));
            for (std::size_t v = 0; v < in.descriptions.size(); ++v) {
                // Checking stops at the first differing variable, so a link gets at most one
                // StaleDescription and one staleVariable.
                if (in.descriptions[v] == expectedDescription(check.descriptions, v)) continue;
                check.statuses.push_back(LinkStatus::StaleDescription);
                // The group comes from the input key's last letter: a key ending in 'B' gives
                // group 1.
                const int group = in.input.back() - 'A';
                check.staleVariable = remoteInputVariableKey(group, static_cast<int>(v));
                break;
            }
        }
    }
    // Ok is set only when no other status was found, which keeps statuses non-empty.
    if (check.statuses.empty()) check.statuses.push_back(LinkStatus::Ok);
    return check;
}

} // namespace

const char* linkStatusName(LinkStatus status) {
    switch (status) {
    case LinkStatus::Ok: return "ok";
    case LinkStatus::NoFile: return "sin-archivo";
    case LinkStatus::OtherLocation: return "location-distinta";
    case LinkStatus::UntypedOutput: return "salida-sin-tipo";
    case LinkStatus::OtherType: return "tipo-distinto";
    case LinkStatus::StaleDescription: return "descripcion-desactualizada";
    case LinkStatus::Unlinked: return "sin-vinculo";
    }
    // Reached only by a value outside the listed enumerators.
    return "";
}

bool FolderReport::clean() const {
    return problem.empty() && !cancelled && summary.unitsWithErrors == 0 && summary.repeatedLocations == 0 &&
           std::all_of(links.begin(), links.end(), [](const LinkCheck& l) { return l.sound(); });
}

void checkLinks(FolderReport& report) {
    report.links.clear();
    report.repeatedLocations.clear();
    // consumed gets one row per unit, and the loop below sizes each row, before any link is
    // checked, so checkLink can mark an output of any target.
    report.consumed.assign(report.units.size(), {});
    // Links name ".qx2" files only (the dialog lists no other), so a read-back copy is no target and
    // shares its unit's location without repeating it.
    std::map<std::string, std::size_t> targets;
    std::map<std::string, std::vector<std::string>> byLocation;
    for (std::size_t u = 0; u < report.units.size(); ++u) {
        const UnitFile& unit = report.units[u];
        report.consumed[u].assign(unit.outputs.size(), false);
        // Unread units and read-back copies are neither targets nor counted for locations, but the
        // links loop below still checks their inputs.
        if (!unit.read() || unit.readBack) continue;
        // emplace keeps the first unit when two units have the same file name.
        targets.emplace(unit.file, u);
        byLocation[unit.location].push_back(unit.file);
    }
    for (std::size_t u = 0; u < report.units.size(); ++u)
        for (std::size_t i = 0; i < report.units[u].inputs.size(); ++i)
            report.links.push_back(checkLink(report, targets, u, i, report.consumed));
    // Only locations held by more than one file are listed, in the map's location order.
    for (auto& [location, files] : byLocation)
        if (files.size() > 1) report.repeatedLocations.push_back({location, std::move(files)});

    FolderSummary& s = report.summary;
    s = FolderSummary{};
    s.units = static_cast<int>(report.units.size());
    for (const UnitFile& unit : report.units) s.unitsWithErrors += (!unit.read() || unit.errors > 0) ? 1 : 0;
    s.links = static_cast<int>(report.links.size());
    // Every status other than Ok counts here, Unlinked included, although clean() accepts Unlinked
    // through sound().
    for (const LinkCheck& link : report.links) s.linksNotOk += link.ok() ? 0 : 1;
    s.repeatedLocations = static_cast<int>(report.repeatedLocations.size());
}

FolderReport readFolder(const std::string& folder, const FolderReading& reading) {
    FolderReport report;
    const std::vector<std::string> names = unitFileNames(folder, report.problem);
    if (!report.problem.empty()) return report;

    // Each worker takes the next file and reads it into a workspace of its own; only the small
    // results stay, so memory grows with the units' summaries, not with their files.
    report.units.resize(names.size());
    const int total = static_cast<int>(names.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    std::mutex progressMutex;
    const auto work = [&] {
        // next++ hands out each index once, so no two workers read the same file.
        for (std::size_t i = next++; i < names.size(); i = next++) {
            // Cancellation is checked only between files; a file already being read is finished.
            if (reading.cancel && reading.cancel->load()) return;
            report.units[i] = readGuarded(folder, names[i]);
            const int finished = ++done;
            if (reading.progress) {
                // The mutex keeps callbacks from overlapping, but finished is taken before the
                // lock, so two workers' counts can arrive out of order.
                const std::lock_guard lock(progressMutex);
                reading.progress(finished, total);
            }
        }
    };
    // hardware_concurrency may report 0, hence the floor of one.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Never more workers than files; with no files there are none, and the call of work below
    // returns at once.
    const std::size_t workers =
        std::min<std::size_t>(names.size(), reading.workers > 0 ? static_cast<std::size_t>(reading.workers) : cores);
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread also works as one of the workers.
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();

    // The report is marked cancelled only when files were left unread, so a cancel that comes
    // after the last file keeps the full report. Clearing the units means checkLinks finds nothing
    // to check.
    if (reading.cancel && reading.cancel->load() && done.load() < total) {
        report.cancelled = true;
        report.units.clear();
    }
    checkLinks(report);
    return report;
}

} // namespace dorva
