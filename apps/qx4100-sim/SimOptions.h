#pragma once
// The stand-in unit's command line: what it reports and stores, and the faults it plays.

#include <optional>
#include <string>
#include <vector>

namespace qxsim {

// One value a configuration reply holds other than stored: "[Group]Key=value".
struct Alteration {
    std::string header, key, value;
};

// The alteration of --alter-reading, in the Nth reply to "Leer Configuracion" only.
struct ReadingAlteration {
    long reading = 0; // counted from 1 since the unit started
    Alteration alteration;
};

struct SimOptions {
    std::string serial = "123456";   // "Nro Serie" of the access reply and the system information
    std::string password;            // "Clave" of the access reply, already scrambled
    std::string configFile;          // the stored configuration's file (its device groups are kept)
    int variant = 2;                 // program generation of the default stored configuration
    std::string recordsFile;         // the records reply, as the file's bytes
    std::string stateText = "Estado=Normal\nInterruptor=Abierto\nAlarmas=0"; // "\n" separates lines
    std::string receivedFile;        // where a configuration taken into use is written
    bool silent = false;             // answers nothing at all
    long escAfter = 0;               // ESC instead of the SYN of the Nth data byte (0: never)
    long nakAfter = 0;               // NAK after the Nth data byte, then the rest is ignored
    long noSynAfter = 0;             // no SYN after the Nth data byte
    bool noEot = false;              // replies without their EOT
    bool endless = false;            // replies that never end: filler lines follow, without EOT
    std::string hostBytesFile;       // every byte the host sends, as received
    bool noConfirm = false;          // takes a configuration into use without ending with ETX
    bool stxAfterEtx = false;        // answers the host's ETX with STX, again and again
    bool dleInsteadOfEtx = false;    // ends transfers with DLE
    int baud = 0;                    // paces both directions at 11 bits per character (0: no pacing)
    bool verbose = false;            // what it does, on stderr
    // The date and time its replies report ("DD/MM/YYYY", "HH:MM:SS"); empty: the clock's.
    std::string date, time;
    std::optional<Alteration> alter;                   // in every configuration reply
    std::vector<ReadingAlteration> readingAlterations; // in one reply each

    static const char* help();
};

// Nothing (and `error` set) for an unknown option or a bad value; `helpWanted` for --help.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, bool& helpWanted, std::string& error);

} // namespace qxsim
