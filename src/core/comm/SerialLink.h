#pragma once
// The one shared state of the serial link: the port, the two rings, the request flags and the last
// control event, shared without locks between the user-interface thread, the receive and transmit
// threads, the outgoing stream and the incoming processor. Every shared flag is atomic and private:
// the link's own threads reach it directly, the supervisor, the windows and the command line only
// through the named operations, and the last control event changes only by compare-and-swap once
// the receive thread runs, so an event it stores is never overwritten unseen.

#include "core/comm/ByteRing.h"
#include "core/comm/CommView.h"
#include "core/comm/ControlChars.h"
#include "core/comm/ParityMarks.h"
#include "core/comm/SerialPort.h"
#include "core/comm/Trace.h"
#include "core/comm/UiDispatcher.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace dorva {

class ReadThread;
class WriteThread;
class HebraBufferSalida;
class HebraProcesaBufferEntrada;
namespace testing {
struct LinkProbe;
}

// The control events the supervisor reacts to.
namespace last {
inline constexpr std::uint8_t None = 255;
inline constexpr std::uint8_t Waiting = 16;  // waiting for the unit, bounded by the answer time-out
inline constexpr std::uint8_t Answered = 2;  // the unit sent STX
inline constexpr std::uint8_t Ended = 3;     // the unit sent ETX or DLE
inline constexpr std::uint8_t Noise = 27;    // the unit sent ESC
} // namespace last

enum class LinkState { Closed, Open, Closing };

class SerialLink {
public:
    SerialLink(UiDispatcher& ui, CommView& view, TraceSink trace = {});
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;
    // Stops whatever still runs (bounded) and closes the port.
    ~SerialLink();

    // User-interface thread. Opens the port, starts both threads and queues the STX; on failure
    // shows "Error al abrir el puerto de comunicaciones" with the port and the cause on a second
    // line, and stays closed. False when not opened.
    bool open(const PortSettings& settings);
    // User-interface thread, once per supervisor tick: one stage of the closing while requested.
    void disconnectStep();
    LinkState state() const;
    bool connected() const { return connected_.load(); }
    // User-interface thread: the link is to close, stage by stage, on the next ticks.
    void requestDisconnect() { disconnectRequested_.store(true); }
    bool disconnectRequested() const { return disconnectRequested_.load(); }
    // Each listener hears of every opening (true) and closing (false) of the port, on the
    // user-interface thread, through the dispatcher.
    void onConnectionChanged(std::function<void(bool connected)> listener);

    // The last control event (last::...), stored by the receive thread.
    std::uint8_t lastControl() const { return lastControl_.load(); }
    // Replaces the event `seen` by `next` only if it is still the last one, so an event the receive
    // thread stores meanwhile is not lost; false when it was not.
    bool takeControl(std::uint8_t seen, std::uint8_t next);
    // An answer from the unit is awaited: Waiting, unless an event the receive thread stored is
    // still to be seen (its reaction comes first).
    void awaitAnswer();

    // What the supervisor, the windows and the tests watch of the streams and the threads.
    bool outgoingAlive() const { return outgoingAlive_.load(); }
    bool incomingAlive() const { return incomingAlive_.load(); }
    bool threadsAlive() const;
    // The running (or last) outgoing stream and incoming processor, if any.
    const HebraBufferSalida* outgoing() const { return outgoing_.get(); }
    const HebraProcesaBufferEntrada* incoming() const { return incoming_.get(); }
    std::uint32_t sentCount() const { return sentCount_.load(); }
    std::uint32_t sendTotal() const { return sendTotal_.load(); }
    // Data bytes received and acknowledgements (SYN) received since the port opened: what the
    // supervisor watches to see that a transfer still moves. STX, ETX and the like do not count.
    std::uint32_t lineProgress() const { return lineProgress_.load(); }
    bool receiveRingEmpty() const { return receiveRing_.empty(); }
    bool transmitRingEmpty() const { return transmitRing_.empty(); }

    // Any thread: the transfer is to end with an ETX, the writer's next character after a pending
    // STX. From then until the port opens again no data byte leaves: what waits in the transmit
    // ring is dropped and nothing more is queued. `traceText` says who asked.
    void requestEtx(std::string_view traceText);
    // An ETX was requested since the port opened: the outgoing stream stops queueing.
    bool ending() const { return ending_.load(); }

    // The next received data byte, or 0xFF when the receive ring is empty. One consumer at a time.
    std::uint8_t takeReceivedByte();
    // Producer side of the transmit ring; false when the ring is full or the transfer is ending.
    bool queueByte(std::uint8_t byte);
    bool queueBytes(std::span<const std::uint8_t> bytes, std::size_t& queued);

    // At most one character leaves per step: STX, ETX, SYN, then a permitted data byte (none once
    // the transfer is ending). True when one left.
    bool writerStep();
    // Anything for the writer step to send.
    bool writerHasWork() const;
    // The transmit thread, when it has had nothing to send for a while, waits here instead of
    // polling; wakeWriter(), called after a request is set or a byte queued, ends the wait early.
    void waitForWriterWork(int timeoutMs);
    void wakeWriter();
    // Receive side: what one chunk read from the port does. The chunk is as the port delivers it:
    // with parity checked, damage marked and 0xFF doubled (ParityMarks).
    void classifyReceived(std::span<const std::uint8_t> chunk);
    // Bytes the line damaged since the port opened (a parity or framing error, a break, a 0xFF),
    // and the kind of the latest: a reception discards its reply, a transmission ends as on noise.
    std::uint32_t lineDamageCount() const { return lineDamageCount_.load(); }
    LineDamage lastLineDamage() const { return lastLineDamage_.load(); }

    void trace(std::string_view text) const;
    // From any thread: runs on the user-interface thread later.
    void post(std::function<void(CommView&)> call);
    // From any thread: a message for the user, shown on the user-interface thread.
    void report(const Message& message);
    // User-interface thread: shows at once.
    void show(const Message& message);
    // How many messages were reported so far: a transfer that met none went as planned.
    std::uint32_t messagesReported() const { return messagesReported_.load(); }

    UiDispatcher& ui() { return ui_; }
    CommView& view() { return view_; }
    // Wakes the receive thread from its wait on the port.
    void wakeReader();
    int wakeFd() const { return wakeFd_; }
    SerialPort& port() { return port_; }

private:
    // The link's own threads share its state directly; everyone else goes through the operations.
    friend class ReadThread;
    friend class WriteThread;
    friend class HebraBufferSalida;
    friend class HebraProcesaBufferEntrada;
    // The tests' look at the writer's flags and the rings.
    friend struct testing::LinkProbe;

    void send(std::uint8_t byte);
    // One decoded event of the receive side; false when the receive ring was full.
    bool classify(LineEvent event);
    // The unit is owed a SYN for a byte received, unless the ring is about to run out of room.
    void oweSyn();
    void announceConnection(bool connected);
    void closePort();
    void stopEverything();

    UiDispatcher& ui_;
    CommView& view_;
    TraceSink trace_;
    SerialPort port_;
    int wakeFd_ = -1;
    int writerWakeFd_ = -1;
    std::atomic<bool> writerIdle_{false};
    std::atomic<bool> etxRequest_{false};
    std::atomic<bool> ending_{false};
    std::mutex writerLock_;
    std::unique_ptr<ReadThread> reader_;
    std::unique_ptr<WriteThread> writer_;
    std::atomic<std::uint32_t> messagesReported_{0};
    std::vector<std::function<void(bool)>> connectionListeners_;

    std::atomic<bool> dataPermit_{false};
    std::atomic<bool> synRequest_{false};
    std::atomic<bool> stxRequest_{false};
    std::atomic<bool> synWithheld_{false};
    std::atomic<std::uint8_t> lastControl_{last::None};
    std::atomic<bool> readerAlive_{false};
    std::atomic<bool> writerAlive_{false};
    std::atomic<bool> outgoingAlive_{false};
    std::atomic<bool> incomingAlive_{false};
    std::atomic<bool> outgoingStopRequested_{false};
    std::atomic<bool> incomingStopRequested_{false};
    std::atomic<bool> disconnectRequested_{false};
    std::atomic<bool> connected_{false};
    std::atomic<std::uint32_t> sendTotal_{0};
    std::atomic<std::uint32_t> sentCount_{0};
    std::atomic<std::uint32_t> lineProgress_{0};
    std::atomic<std::uint32_t> lineDamageCount_{0};
    std::atomic<LineDamage> lastLineDamage_{LineDamage::None};
    ParityMarks lineMarks_; // the receive thread's alone, reset by open before it starts

    ByteRing receiveRing_;
    ByteRing transmitRing_;

    // Replaced on the user-interface thread only, once the previous one has ended.
    std::unique_ptr<HebraBufferSalida> outgoing_;
    std::unique_ptr<HebraProcesaBufferEntrada> incoming_;
};

} // namespace dorva
