#pragma once
// The substation: every unit's file of one folder read at once (in parallel, each worker with its
// own workspace), every remote input link checked against the file it names, and the locations
// that repeat. Statuses only: the model never shows a message.

#include "core/substation/UnitFile.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dorva {

enum class LinkStatus {
    Ok,
    NoFile,            // the named file is not a readable unit's ".qx2" of the folder
    OtherLocation,     // that file's location is not the stored one
    UntypedOutput,     // the origin output is untyped there
    OtherType,         // typed otherwise than the input
    StaleDescription,  // the link dialog would build another description now
    Unlinked,          // a typed input with no link: information only
};

// "ok", "sin-archivo", ...: the status as the command line and the window name it.
const char* linkStatusName(LinkStatus status);

struct LinkCheck {
    std::size_t unit;               // index in FolderReport::units
    std::size_t input;              // index in that unit's inputs
    std::vector<LinkStatus> statuses; // never empty
    std::string staleVariable;      // "InB03": the first variable whose description differs
    std::vector<std::string> descriptions; // what the link dialog would build now, when the file reads

    bool ok() const { return statuses.size() == 1 && statuses.front() == LinkStatus::Ok; }
    // Ok or only Unlinked.
    bool sound() const { return ok() || (statuses.size() == 1 && statuses.front() == LinkStatus::Unlinked); }
};

struct RepeatedLocation {
    std::string location;
    std::vector<std::string> files;
};

struct FolderSummary {
    int units = 0, unitsWithErrors = 0, links = 0, linksNotOk = 0, repeatedLocations = 0;
};

struct FolderReport {
    std::string problem; // why the folder itself could not be read; empty when it was
    bool cancelled = false;
    std::vector<UnitFile> units; // in name order
    std::vector<LinkCheck> links; // units' order, then group order
    std::vector<RepeatedLocation> repeatedLocations;
    // Per unit, per published output: whether some link of the folder names it.
    std::vector<std::vector<bool>> consumed;
    FolderSummary summary;

    // Every file read and error-free, every link sound, no location repeated.
    bool clean() const;
};

struct FolderReading {
    int workers = 0; // 0: one per core
    // Told after each file from the worker that read it: files done, files in all.
    std::function<void(int, int)> progress;
    // Read between files; once set the workers stop and the report says cancelled.
    const std::atomic<bool>* cancel = nullptr;
};

// The configuration files of `folder` (".qx2", ".qxc", regular files only, links not followed).
FolderReport readFolder(const std::string& folder, const FolderReading& reading = {});

// The links, repeated locations, consumed outputs and summary of units already read.
void checkLinks(FolderReport& report);

} // namespace dorva
