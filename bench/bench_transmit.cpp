// The line rate a transmission reaches against a unit paced at 57600 baud, and what the link's
// threads cost while the port is open and idle.
//
// Throughput: every data byte costs two characters on the line (the byte and the unit's SYN), 11
// bits each, so 57600 / 22 bytes per second is the ceiling; "fraction" is the rate reached over the
// configuration stream (from its start until its last byte has left the transmit ring) divided by
// that ceiling.
// Idle CPU: the process's CPU time (getrusage, all threads) over 10 s with the port open and no
// transfer, while the benchmark's own thread sleeps; "cpu_percent" is that time over the wall time.

#include "../apps/qx4100-sim/SimProcess.h"

#include "core/comm/HebraBufferSalida.h"
#include "core/comm/TransferDriver.h"
#include "core/fileformat/ConfigWriter.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <thread>

namespace {

using namespace dorva;

const std::string kSim = DORVA_BINARY_DIR "/apps/qx4100-sim/qx4100-sim";
constexpr int kBaud = 57600;

class SilentView : public CommView {
public:
    void showMessage(const Message&) override { ++messages; }
    int messages = 0;
};

// A simulator and a link set up for its port.
struct SimulatedUnit {
    explicit SimulatedUnit(const std::vector<std::string>& options) : sim(kSim, options) {
        settings.devicePath = sim.port();
    }
    qxsim::SimProcess sim;
    QueuedUiDispatcher ui;
    SilentView view;
    SerialLink link{ui, view};
    PortSettings settings;
};

void BM_TransmitDorva2At57600(benchmark::State& state) {
    const Lines subset = writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), true);
    double fraction = 0, rate = 0, bytes = 0;
    for (auto _ : state) {
        SimulatedUnit unit({"--baud", std::to_string(kBaud)});
        if (unit.sim.port().empty()) {
            state.SkipWithError("qx4100-sim did not start");
            return;
        }
        SerialLink& link = unit.link;
        TransferSupervisor supervisor(link, Variant::dorva2(), TransferSettings{unit.settings});
        using clock = std::chrono::steady_clock;
        clock::time_point start{}, end{};
        std::uint32_t countAtStart = 0, countAtEnd = 0;
        // The drive's stop hook only watches: it marks the start and the end of the stream.
        auto watch = [&] {
            if (supervisor.step() != TransferStep::AwaitStreamEnd || end != clock::time_point{}) return false;
            if (start == clock::time_point{}) {
                start = clock::now();
                countAtStart = link.sentCount();
            } else if (link.outgoing() && link.outgoing()->completed() && link.transmitRingEmpty()) {
                end = clock::now();
                countAtEnd = link.sentCount();
            }
            return false;
        };
        supervisor.startTransmission(subset, RemoteAccess{});
        driveTransfer(supervisor, unit.ui, {}, watch);
        if (unit.view.messages != 0 || !supervisor.outcome().succeeded() || end == clock::time_point{}) {
            state.SkipWithError("the transmission did not complete");
            return;
        }
        bytes = countAtEnd - countAtStart;
        rate = bytes / std::chrono::duration<double>(end - start).count();
        fraction = rate / (kBaud / 22.0);
    }
    state.counters["stream_bytes"] = bytes;
    state.counters["bytes_per_second"] = rate;
    state.counters["fraction"] = fraction;
}
BENCHMARK(BM_TransmitDorva2At57600)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void BM_IdleLinkCpu(benchmark::State& state) {
    double percent = 0;
    for (auto _ : state) {
        SimulatedUnit unit({});
        if (unit.sim.port().empty()) {
            state.SkipWithError("qx4100-sim did not start");
            return;
        }
        SerialLink& link = unit.link;
        link.open(unit.settings);
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the STX exchange
        const double cpuBefore = cpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        percent = 100.0 * (cpuSeconds() - cpuBefore) / wall;
        link.requestDisconnect();
        while (link.state() != LinkState::Closed) {
            link.disconnectStep();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    state.counters["cpu_percent"] = percent;
}
BENCHMARK(BM_IdleLinkCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
