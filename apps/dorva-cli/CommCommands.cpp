// transmit, receive: the transfers with a unit over a serial port, driven as the communication
// dialog drives them, with its panel texts as progress on stderr.

#include "CommandRegistry.h"
#include "Options.h"
#include "Session.h"
#include "core/comm/QueuedUiDispatcher.h"
#include "core/comm/ReadBackVerification.h"
#include "core/comm/ReceptionVerification.h"
#include "core/comm/TransferDriver.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/reports/ErrorReportHook.h"
#include "core/text/Lines.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <mutex>

namespace dorva::cli {
namespace {

std::atomic<bool> interrupted{false};
void onInterrupt(int) { interrupted.store(true); }

// The dialog's panels and the status bar, one line each on stderr when they change.
class ConsoleView : public CommView {
public:
    void showMessage(const Message& message) override { printMessage(message); }
    void setStatus(const std::string& text) override { std::cerr << text << '\n'; }
    void setPanel(CommPanel panel, const std::string& text) override {
        std::string shown = text;
        while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
        std::string& last = panels_[static_cast<int>(panel)];
        if (shown == last) return;
        last = shown;
        std::cerr << shown << '\n';
    }

private:
    std::string panels_[5];
};

const std::vector<std::string> kLinkOptions{"--port", "--baud", "--parity", "--bits", "--variant",
                                            "--master-password", "--stall-limit", "-o"};

// The port settings from the options; an error text when one is not usable.
std::optional<PortSettings> portSettings(const Options& o, std::string& error) {
    PortSettings settings;
    const auto port = o.value("--port");
    if (!port || port->empty()) {
        error = "falta --port DISPOSITIVO";
        return std::nullopt;
    }
    settings.devicePath = *port;
    if (const auto baud = o.value("--baud")) {
        const auto n = parseInteger(*baud);
        if (!n || *n <= 0 || *n > 1000000) {
            error = "--baud no válido";
            return std::nullopt;
        }
        settings.baud = static_cast<int>(*n);
    }
    if (const auto parity = o.value("--parity")) {
        if (*parity != "E" && *parity != "O" && *parity != "N") {
            error = "--parity admite E, O o N";
            return std::nullopt;
        }
        settings.parity = parity->front();
    }
    if (const auto bits = o.value("--bits")) {
        if (*bits != "7" && *bits != "8") {
            error = "--bits admite 7 u 8";
            return std::nullopt;
        }
        settings.dataBits = *bits == "7" ? 7 : 8;
    }
    return settings;
}

// The transfer settings from the options: the port's, the master password and how long the line
// may stand still before the transfer is given up.
std::optional<TransferSettings> transferSettings(const Options& o, std::string& error) {
    const auto port = portSettings(o, error);
    if (!port) return std::nullopt;
    TransferSettings settings;
    settings.port = *port;
    settings.decimalSeparator = '.';
    if (const auto master = o.value("--master-password")) settings.masterPassword = *master;
    if (const auto stall = o.value("--stall-limit")) {
        const auto n = parseInteger(*stall);
        if (!n || *n < 1 || *n > 3600) {
            error = "--stall-limit admite de 1 a 3600 segundos";
            return std::nullopt;
        }
        settings.noProgressLimit = std::chrono::seconds(*n);
    }
    return settings;
}

// A configuration received with damaged lines was not stored: the command says so.
void printDiscardedReception(const TransferOutcome& outcome) {
    if (const auto discarded = discardedReceptionMessage(outcome)) printMessage(*discarded);
}

using StopWanted = std::function<bool()>;
using LinkBody = std::function<int(TransferSupervisor&, QueuedUiDispatcher&, const StopWanted&)>;

// The link, the supervisor and Ctrl-C as "Parar" around `body`, which runs the transfers.
int withLink(const Options& o, const Variant& variant, const TransferSettings& settings, const LinkBody& body) {
    std::mutex traceMutex;
    TraceSink trace;
    if (o.flag("--trace")) {
        trace = [&traceMutex](const std::string& line) {
            std::lock_guard lock(traceMutex);
            std::cerr << line << '\n';
        };
    }
    QueuedUiDispatcher ui;
    ConsoleView view;
    SerialLink link(ui, view, trace);
    TransferSupervisor supervisor(link, variant, settings);
    interrupted.store(false);
    struct sigaction action{};
    action.sa_handler = onInterrupt;
    sigaction(SIGINT, &action, nullptr);
    // Ctrl-C is "Parar": the unit is asked to end and gets its time to answer.
    const int status = body(supervisor, ui, [] { return interrupted.load(); });
    signal(SIGINT, SIG_DFL);
    return status;
}

// One transfer from Conectar to the closed port; 0 only when it completed and the unit ended it.
int runTransfer(const Options& o, const Variant& variant, const TransferSettings& settings,
                const std::function<bool(TransferSupervisor&)>& start) {
    return withLink(o, variant, settings, [&](TransferSupervisor& supervisor, QueuedUiDispatcher& ui, const StopWanted& stop) {
        if (!start(supervisor)) {
            ui.drain();
            return 1;
        }
        const bool closed = driveTransfer(supervisor, ui, {}, stop);
        if (!closed) std::cerr << "Error: el puerto no se cerró a tiempo\n";
        const TransferOutcome outcome = supervisor.outcome();
        printDiscardedReception(outcome);
        return closed && outcome.succeeded() ? 0 : 1;
    });
}

// The configuration read until two readings agree: 0 when their reply is stored, 1 otherwise.
int runVerifiedReception(const Options& o, const Variant& variant, const TransferSettings& settings,
                         const std::string& target) {
    return withLink(o, variant, settings,
                    [&](TransferSupervisor& supervisor, QueuedUiDispatcher& ui, const StopWanted& stop) {
                        const ReceptionOutcome outcome = verifyReception(supervisor, ui, target, {}, stop);
                        ui.drain();
                        if (outcome.message) printMessage(*outcome.message);
                        if (outcome.status == ReceptionStatus::Failed) printDiscardedReception(outcome.lastTransfer);
                        return outcome.status == ReceptionStatus::Stored ? 0 : 1;
                    });
}

// Transmission, read-back and comparison: 0 verified, 1 transmission failed or the unit holds other
// values (listed on stdout), 3 transmitted but not read back.
int runVerifiedTransfer(const Options& o, const Variant& variant, const TransferSettings& settings, const Lines& subset,
                        const RemoteAccess& access) {
    const std::string readBack = o.value("--readback").value_or("");
    return withLink(o, variant, settings, [&](TransferSupervisor& supervisor, QueuedUiDispatcher& ui, const StopWanted& stop) {
        const VerificationOutcome outcome = verifyTransmission(variant, supervisor, ui, subset, access, readBack, {}, stop);
        ui.drain();
        if (outcome.message) printMessage(*outcome.message);
        printDifferences(outcome.comparison);
        switch (outcome.status) {
        case VerificationStatus::Verified: return 0;
        case VerificationStatus::ReadBackFailed: return 3;
        default: return 1;
        }
    });
}

int transmitCommand(const Arguments& args) {
    std::vector<std::string> valueOptions = kLinkOptions;
    valueOptions.push_back("--readback");
    Options o(args, valueOptions, {"--trace", "--verify", "--no-verify"});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("transmit", o.error());
    if (o.positionals().size() != 1) return usageError("transmit", "se espera ARCHIVO");
    if (o.flag("--verify") && o.flag("--no-verify")) return usageError("transmit", "--verify o --no-verify, no ambas");
    if (o.flag("--no-verify") && o.value("--readback")) return usageError("transmit", "--readback va sin --no-verify");
    if (const auto readBack = o.value("--readback"); readBack && outputIsInput(o.positionals()[0], *readBack)) return 2;
    std::string error;
    const auto settings = transferSettings(o, error);
    if (!settings) return usageError("transmit", error);
    const auto workspace = loadWorkspace(*variant, o.positionals()[0]);
    if (!workspace) return 2;
    installErrorReport(*workspace);
    workspace->checkTable(variant->tableCodes.all);
    if (!workspace->errorFree()) {
        // The dialog offers "Transmitir Configuración" only for a configuration without errors.
        printMessage(Message{"La configuración tiene errores\ny no se puede transmitir", kTitleWarning,
                             MessageIcon::Warning});
        return 1;
    }
    const Lines subset = writeConfiguration(workspace->document(), true);
    const RemoteAccess access = workspace->document().remoteAccess;
    // A line may alter what it carries: a transmission is read back and compared unless told not to.
    if (!o.flag("--no-verify")) return runVerifiedTransfer(o, *variant, *settings, subset, access);
    return runTransfer(o, *variant, *settings, [&](TransferSupervisor& s) { return s.startTransmission(subset, access); });
}

int receiveCommand(const Arguments& args) {
    Options o(args, kLinkOptions, {"--trace", "--no-verify"});
    const Variant* variant = o.variant();
    if (!o.ok()) return usageError("receive", o.error());
    const auto out = o.value("-o");
    if (o.positionals().size() != 1 || !out) return usageError("receive", "se espera config|records|state -o ARCHIVO");
    const std::string& what = o.positionals()[0];
    ReceptionKind kind;
    if (what == "config") kind = ReceptionKind::Configuration;
    else if (what == "records") kind = ReceptionKind::Records;
    else if (what == "state") kind = ReceptionKind::State;
    else return usageError("receive", "se espera config, records o state");
    if (o.flag("--no-verify") && !readAgainToVerify(kind)) return usageError("receive", "--no-verify va con config");
    std::string error;
    const auto settings = transferSettings(o, error);
    if (!settings) return usageError("receive", error);
    if (const auto refusal = prepareReceptionFile(kind, *out)) {
        printMessage(*refusal);
        return 1;
    }
    // A line may alter what it carries: a configuration is read until two readings agree unless told not to.
    if (readAgainToVerify(kind) && !o.flag("--no-verify")) return runVerifiedReception(o, *variant, *settings, *out);
    return runTransfer(o, *variant, *settings, [&](TransferSupervisor& s) { return s.startReception(kind, *out); });
}

const RegisterCommand registerTransmit(
    "transmit",
    "transmit --port DISPOSITIVO [--baud N] [--parity E|O|N] [--bits 7|8] [--variant 1|2] [--master-password CLAVE] "
    "[--stall-limit SEGUNDOS] [--trace] [--no-verify | [--verify] [--readback ARCHIVO.qxc]] ARCHIVO   transmite la "
    "configuración al equipo, la lee de vuelta y la compara (0 igual, 1 distinta, 3 no se pudo leer); con --no-verify "
    "solo la transmite",
    transmitCommand);
const RegisterCommand registerReceive(
    "receive",
    "receive config|records|state --port DISPOSITIVO [--baud N] [--parity E|O|N] [--bits 7|8] [--variant 1|2] "
    "[--stall-limit SEGUNDOS] [--trace] [--no-verify] -o ARCHIVO   recibe del equipo (.qxc, .csv, .txt); la "
    "configuración se lee dos veces y se guarda solo si las lecturas coinciden (una tercera decide si difieren; "
    "con --no-verify se lee una vez); --stall-limit: segundos sin avance de la línea tras los que se abandona (10)",
    receiveCommand);

} // namespace
} // namespace dorva::cli
