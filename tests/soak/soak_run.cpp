// soak-run: a seeded series of transfers between dorva-cli and qx4100-sim through faulty-line.
// Transfers cycle through transmit (with --verify), then receive config, records and state; each
// has a fresh unit and a fresh line seeded from the soak's seed and its number. A transfer must end
// either with exit 0 and a file identical to the one a clean line gives, or with a failure that
// says why and leaves the target as it was; in both cases within the watchdog, with the port closed
// by the program itself and no process left holding it. The soak fails on anything else.

#include "ChildProcess.h"
#include "LineFaults.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

enum class Kind { Transmit, Configuration, Records, State };
constexpr Kind kCycle[] = {Kind::Transmit, Kind::Configuration, Kind::Records, Kind::State};

// The name dorva-cli gives each kind, and the file its result is stored in (for a transmission,
// the one where the unit writes what it took into use).
const char* kindName(Kind kind) {
    static const char* names[] = {"transmit", "config", "records", "state"};
    return names[static_cast<int>(kind)];
}
const char* targetName(Kind kind) {
    static const char* names[] = {"tomada.qx2", "leida.qxc", "registros.csv", "estado.txt"};
    return names[static_cast<int>(kind)];
}

// What a target held before a reception that finds one: a failed reception must leave it so.
const std::string kEarlierContent = "contenido anterior\r\n";

struct Paths {
    std::string cli, sim, line, records;
    fs::path work;
};

// The faults of a named soak, as faulty-line options with the number of times each is to be met in
// a transfer (both directions' bytes counted): the chance per byte follows from the bytes a kind of
// transfer puts on a clean line, so a short state reply meets faults as often as a transmission.
// "full" has every fault both ways. "short", for every build, has the faults the program must see:
// lost, delayed bytes and cuts both ways; flipped, doubled bytes and noise towards the unit, whose
// stream the unit's block checks and the read-back compare. Towards the program such damage to a
// reply's ordinary characters cannot be seen by the protocol; "full" shows it.
using Profile = std::vector<std::pair<std::string, double>>;
const std::map<std::string, Profile>& profiles() {
    static const std::map<std::string, Profile> named{
        {"full",
         {{"--flip", 0.2}, {"--drop", 0.15}, {"--dup", 0.15}, {"--noise", 0.1}, {"--delay", 1.0}, {"--cut", 0.1},
          {"--cut-for-good", 0.05}}},
        {"short",
         {{"--flip-to-device", 0.25}, {"--dup-to-device", 0.1}, {"--noise-to-device", 0.1}, {"--drop", 0.15},
          {"--delay", 1.0}, {"--cut", 0.1}, {"--cut-for-good", 0.05}}},
    };
    return named;
}

struct Soak {
    Paths paths;
    long only = 0; // just this transfer of the series, to see one again
    long transfers = 30;
    std::uint64_t seed = 1;
    seconds watchdog{150};
    bool keep = false;
    Profile profile;
    std::vector<std::string> faults; // further faulty-line options, as they stand
    std::string stallLimit;           // dorva-cli's --stall-limit, when given
    int jobs = 1;                     // transfers at once
};

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Result {
    long number = 0;
    Kind kind = Kind::Transmit;
    std::uint64_t lineSeed = 0;
    int exitCode = -1;
    bool hang = false;
    std::vector<std::string> problems; // anything the soak fails on
    std::string messages;              // what the program said, for a failure
    std::string faults;                // the line's summary
    double seconds = 0;
};

std::string messagesOf(const fs::path& err, const fs::path& out) {
    std::string messages;
    std::istringstream lines(readFile(err).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        for (const char* title : {"Error: ", "Advertencia: ", "Verificación: ", "Error al leer el archivo: "})
            if (line.rfind(title, 0) == 0 && messages.find(line) == std::string::npos)
                messages += (messages.empty() ? "" : " / ") + line;
    }
    // A read-back that differs is told by its list of differences on stdout.
    if (!readFile(out).value_or("").empty()) messages += (messages.empty() ? "" : " / ") + std::string("(diferencias)");
    return messages;
}

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class Runner {
public:
    explicit Runner(Soak soak) : soak_(std::move(soak)) {}

    // One transfer in `dir`; the target's bytes afterwards through `stored`.
    Result run(long number, Kind kind, std::uint64_t lineSeed, const std::vector<std::string>& faults,
               const fs::path& dir, bool earlierTarget) const {
        Result r;
        r.number = number;
        r.kind = kind;
        r.lineSeed = lineSeed;
        fs::remove_all(dir);
        fs::create_directories(dir / "unit");
        fs::create_directories(dir / "out");
        const fs::path target = (kind == Kind::Transmit ? dir / "unit" : dir / "out") / targetName(kind);
        if (earlierTarget && kind != Kind::Transmit) std::ofstream(target, std::ios::binary) << kEarlierContent;

        std::vector<std::string> simArgs{soak_.paths.sim, "--clock", "01/12/2026 08:00:00"};
        if (kind == Kind::Transmit)
            simArgs.insert(simArgs.end(), {"--received", target.string()});
        else
            simArgs.insert(simArgs.end(),
                           {"--config", (soak_.paths.work / "held.qx2").string(), "--records", soak_.paths.records});
        soak::ChildProcess sim(simArgs, "", (dir / "sim.err").string());
        const std::string simPort = sim.firstLine(seconds(5));
        if (simPort.empty()) {
            r.problems.push_back("qx4100-sim did not start");
            return r;
        }
        std::vector<std::string> lineArgs{soak_.paths.line,
                                          "--device",
                                          simPort,
                                          "--seed",
                                          std::to_string(lineSeed),
                                          "--log",
                                          (dir / "faults.txt").string()};
        lineArgs.insert(lineArgs.end(), faults.begin(), faults.end());
        soak::ChildProcess line(lineArgs, "", (dir / "line.err").string());
        const std::string port = line.firstLine(seconds(5));
        if (port.empty()) {
            r.problems.push_back("faulty-line did not start: " + readFile(dir / "line.err").value_or(""));
            return r;
        }

        std::vector<std::string> cliArgs{soak_.paths.cli};
        if (kind == Kind::Transmit)
            cliArgs.insert(cliArgs.end(), {"transmit", "--port", port, "--verify",
                                           (soak_.paths.work / "sent.qx2").string()});
        else
            cliArgs.insert(cliArgs.end(),
                           {"receive", kindName(kind), "--port", port, "-o", target.string()});
        const auto start = steady_clock::now();
        if (!soak_.stallLimit.empty()) cliArgs.insert(cliArgs.begin() + 2, {"--stall-limit", soak_.stallLimit});
        soak::ChildProcess cli(cliArgs, (dir / "cli.out").string(), (dir / "cli.err").string());
        if (!cli.waitUntil(start + soak_.watchdog)) {
            cli.kill();
            r.hang = true;
            r.problems.push_back("hang: killed by the watchdog after " + std::to_string(soak_.watchdog.count()) + " s");
        }
        r.seconds = duration<double>(steady_clock::now() - start).count();
        r.exitCode = cli.exitCode();
        // The program has ended: nobody but the line may still hold the port.
        if (!soak::holdersOf(port, line.pid()).empty()) r.problems.push_back("leak: the port is still held open");
        line.stop();
        sim.stop();
        r.faults = readFile(dir / "line.err").value_or("");
        while (!r.faults.empty() && r.faults.back() == '\n')
            r.faults.pop_back();
        std::replace(r.faults.begin(), r.faults.end(), '\n', ';');

        const std::string err = readFile(dir / "cli.err").value_or("");
        // The status line says "Conectado a" when the port opens and "Desconectado " once it has
        // closed, which comes only after every thread of the link has ended: as many closings as
        // openings, or something was left running.
        const int opened = countOf(err, "Conectado a "), closed = countOf(err, "Desconectado ");
        if (!r.hang && (opened != closed || err.find("no se cerró a tiempo") != std::string::npos))
            r.problems.push_back("leak: port opened " + std::to_string(opened) + " times, closed " +
                                 std::to_string(closed));
        r.messages = messagesOf(dir / "cli.err", dir / "cli.out");
        judge(r, kind, target, earlierTarget, dir);
        return r;
    }

    void setReference(Kind kind, std::string bytes) { reference_[kind] = std::move(bytes); }

private:
    void judge(Result& r, Kind kind, const fs::path& target, bool earlierTarget, const fs::path& dir) const {
        if (r.hang) return;
        const auto stored = readFile(target);
        // A reception's folder holds its target, when there is one, and nothing else: no temporary
        // file of the saving is left behind either way.
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "out"))
            ++entries;
        if (kind != Kind::Transmit && entries > (stored ? 1u : 0u))
            r.problems.push_back("the reception left other files beside its target");
        if (r.exitCode == 0) {
            const auto expected = reference_.find(kind);
            if (expected != reference_.end() && stored != expected->second)
                r.problems.push_back(
                    std::string("undetected corruption: reported success, ") +
                    (stored ? "but the file differs from what a clean line gives" : "but nothing was stored"));
            return;
        }
        if (r.messages.empty())
            r.problems.push_back("failure without a message (exit " + std::to_string(r.exitCode) + ")");
        if (kind == Kind::Transmit) return; // whatever the unit took, the program reported the failure
        const bool kept = earlierTarget ? stored == kEarlierContent : !stored.has_value();
        if (!kept) r.problems.push_back("a failed reception changed the target");
    }

    Soak soak_;
    std::map<Kind, std::string> reference_;
};

std::optional<Soak> parse(int argc, char** argv) {
    Soak soak;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            soak.faults.insert(soak.faults.end(), argv + i + 1, argv + argc);
            break;
        }
        if (a == "--keep") {
            soak.keep = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string v = argv[++i];
        if (a == "--cli") soak.paths.cli = v;
        else if (a == "--sim") soak.paths.sim = v;
        else if (a == "--line") soak.paths.line = v;
        else if (a == "--records") soak.paths.records = v;
        else if (a == "--work") soak.paths.work = v;
        else if (a == "--transfers") soak.transfers = std::stol(v);
        else if (a == "--seed") soak.seed = std::stoull(v);
        else if (a == "--watchdog") soak.watchdog = seconds(std::stol(v));
        else if (a == "--only") soak.only = std::stol(v);
        else if (a == "--stall-limit") soak.stallLimit = v;
        else if (a == "--jobs") soak.jobs = std::max(1, std::stoi(v));
        else if (a == "--profile") {
            const auto it = profiles().find(v);
            if (it == profiles().end()) return std::nullopt;
            soak.profile = it->second;
        } else
            return std::nullopt;
    }
    if (soak.paths.cli.empty() || soak.paths.sim.empty() || soak.paths.line.empty() || soak.paths.records.empty() ||
        soak.transfers < 1)
        return std::nullopt;
    if (soak.paths.work.empty()) soak.paths.work = fs::temp_directory_path() / ("soak-" + std::to_string(::getpid()));
    return soak;
}

// A new configuration at `location` whose five users have keys of their own, so that it has no
// error and may be transmitted.
bool makeConfiguration(const Soak& soak, const std::string& location, const fs::path& file) {
    soak::ChildProcess cli({soak.paths.cli, "new", "--location", location, "-o", file.string()}, "/dev/null",
                           (soak.paths.work / "new.err").string());
    if (!cli.waitUntil(steady_clock::now() + seconds(30)) || cli.exitCode() != 0) return false;
    std::istringstream in(readFile(file).value_or(""));
    std::string text;
    bool keys = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() == '[') keys = line.rfind("[Claves Usuarios]", 0) == 0;
        if (keys && line.rfind("Usuario", 0) == 0 && line.find('=') == 8)
            line = line.substr(0, 9) + "k" + line.substr(7, 1) + "9z" + (line.back() == '\r' ? "\r" : "");
        text += line + "\n";
    }
    std::ofstream(file, std::ios::binary) << text;
    return true;
}

// The bytes faulty-line carried, from its summary ("faulty-line to-device: N bytes...;...").
long bytesCarried(const std::string& summary) {
    long total = 0;
    for (auto at = summary.find(": "); at != std::string::npos; at = summary.find(": ", at + 1))
        total += std::atol(summary.c_str() + at + 2);
    return total;
}

// faulty-line's options for a transfer that puts about `bytes` on the line.
std::vector<std::string> faultOptions(const Soak& soak, long bytes) {
    std::vector<std::string> options;
    for (const auto& [option, perTransfer] : soak.profile) {
        options.push_back(option);
        std::ostringstream rate;
        rate << std::setprecision(6) << std::min(1.0, perTransfer / static_cast<double>(std::max(bytes, 1L)));
        options.push_back(rate.str());
    }
    options.insert(options.end(), soak.faults.begin(), soak.faults.end());
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = parse(argc, argv);
    if (!parsed) {
        std::cerr
            << "uso: soak-run --cli DORVA_CLI --sim QX4100_SIM --line FAULTY_LINE --records ARCHIVO.csv "
               "[--profile short|full] [--transfers N] [--seed S] [--only N] [--jobs N] [--stall-limit S] [--work CARPETA] "
               "[--watchdog S] [--keep] [-- OPCIONES DE faulty-line]\n";
        return 2;
    }
    const Soak& soak = *parsed;
    fs::create_directories(soak.paths.work);
    // The unit holds one configuration and is sent another, so a transmission that reports success
    // must have changed what it holds.
    if (!makeConfiguration(soak, "PRUEBA", soak.paths.work / "held.qx2") ||
        !makeConfiguration(soak, "BAHIA", soak.paths.work / "sent.qx2")) {
        std::cerr << "soak: dorva-cli new failed\n";
        return 1;
    }
    Runner runner(soak);
    // What each transfer gives over a clean line is what it must give, or fail, over a faulty one.
    std::map<Kind, long> bytes; // each kind's bytes on a clean line, both directions
    for (const Kind kind : kCycle) {
        const fs::path dir = soak.paths.work / (std::string("clean-") + kindName(kind));
        const Result r = runner.run(0, kind, 0, {}, dir, false);
        const auto stored = readFile((kind == Kind::Transmit ? dir / "unit" : dir / "out") / targetName(kind));
        if (r.exitCode != 0 || !r.problems.empty() || !stored) {
            std::cerr << "soak: the " << kindName(kind) << " transfer fails on a clean line (exit " << r.exitCode
                      << "); see " << dir << '\n';
            return 1;
        }
        runner.setReference(kind, *stored);
        bytes[kind] = bytesCarried(r.faults);
        if (!soak.keep) fs::remove_all(dir);
    }

    struct Planned {
        long number;
        Kind kind;
        std::uint64_t lineSeed;
    };
    std::vector<Planned> plan;
    faultyline::Rng seeds(soak.seed);
    for (long n = 1; n <= soak.transfers; ++n) {
        const std::uint64_t lineSeed = seeds.next();
        if (soak.only == 0 || n == soak.only) plan.push_back(Planned{n, kCycle[(n - 1) % 4], lineSeed});
    }
    std::vector<Result> results(plan.size());
    std::atomic<std::size_t> next{0};
    std::mutex printing;
    const auto began = steady_clock::now();
    auto work = [&] {
        for (std::size_t i; (i = next++) < plan.size();) {
            const Planned& p = plan[i];
            const fs::path dir = soak.paths.work / std::to_string(p.number);
            // Every other cycle's receptions find their target already there.
            Result r = runner.run(p.number, p.kind, p.lineSeed, faultOptions(soak, bytes[p.kind]), dir,
                                  (p.number - 1) / 4 % 2 == 1);
            if (r.problems.empty() && !soak.keep) fs::remove_all(dir);
            std::lock_guard lock(printing);
            std::cout << "#" << r.number << " " << kindName(r.kind) << " seed " << r.lineSeed << ": exit " << r.exitCode
                      << ", " << static_cast<int>(r.seconds * 10) / 10.0 << " s"
                      << (r.messages.empty() ? "" : ", " + r.messages) << " [" << r.faults << "]\n";
            for (const auto& problem : r.problems)
                std::cout << "    PROBLEM: " << problem << " (kept in " << dir.string() << ")\n";
            std::cout.flush();
            results[i] = std::move(r);
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < soak.jobs; ++j) workers.emplace_back(work);
    for (auto& w : workers) w.join();

    std::map<std::string, long> failures;
    std::vector<const Result*> bad;
    long ran = 0, successes = 0, hangs = 0, leaks = 0, corruptions = 0;
    double longest = 0;
    for (const Result& r : results) {
        ++ran;
        longest = std::max(longest, r.seconds);
        if (r.hang) ++hangs;
        else if (r.exitCode == 0) ++successes;
        else ++failures[r.messages.empty() ? "(sin mensaje)" : r.messages];
        for (const auto& p : r.problems) {
            leaks += p.rfind("leak", 0) == 0;
            corruptions += p.rfind("undetected", 0) == 0;
        }
        if (!r.problems.empty()) bad.push_back(&r);
    }

    std::cout << "\n== soak seed " << soak.seed << ": " << ran << " transfers in "
              << duration_cast<seconds>(steady_clock::now() - began).count() << " s (longest " << longest << " s)\n"
              << "successes: " << successes << "\nfailures: " << ran - successes - hangs << '\n';
    for (const auto& [message, count] : failures)
        std::cout << "  " << count << "  " << message << '\n';
    std::cout << "undetected corruptions: " << corruptions << "\nhangs: " << hangs
              << "\nleaked threads or ports: " << leaks << '\n';
    for (const Result* r : bad) {
        std::cout << "  #" << r->number << " " << kindName(r->kind) << " (faulty-line --seed " << r->lineSeed << "):";
        for (const auto& p : r->problems)
            std::cout << " " << p << ";";
        std::cout << '\n';
    }
    if (bad.empty() && !soak.keep) fs::remove_all(soak.paths.work);
    return bad.empty() ? 0 : 1;
}
