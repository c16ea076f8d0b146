/*
 * Plays the unit's side of a serial line on a file descriptor. run polls for host bytes and passes
 * each one to receive, which handles control characters and hands data bytes to data. data answers
 * each byte with SYN, ESC or NAK as the options say, then feeds parse. parse is a Line, Size,
 * Header, Body state machine that queues replies in outgoing_ and collects configuration groups in
 * received_. Queued bytes leave one per host SYN through permit_, while control answers are
 * written at once; "Orden Configurar" moves received_ into stored_.
 */
#include "UnitSimulator.h"

#include "UnitReplies.h"

#include "core/comm/ControlChars.h"
#include "core/fileformat/ConfigFile.h"
#include "core/text/Cp1252.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace qxsim {

namespace ctl = dorva::ctl;

UnitSimulator::UnitSimulator(int fd, SimOptions options, dorva::Lines stored)
    : fd_(fd), options_(std::move(options)), stored_(std::move(stored)), pacer_(options_.baud) {
    // The file is truncated on start, and every byte received is appended to it.
    if (!options_.hostBytesFile.empty()) hostBytes_.open(options_.hostBytesFile, std::ios::binary | std::ios::trunc);
}

void UnitSimulator::run(const std::atomic<bool>& stop) {
    std::uint8_t chunk[256];
    while (!stop.load()) {
        // In endless mode the queue is refilled with a filler line each time it empties, so the
        // reply goes on until an ETX or STX clears the flag.
        if (endlessReply_ && outgoing_.empty()) {
            for (const char c : std::string("Relleno=0123456789\r\n"))
                outgoing_.push_back(static_cast<std::uint8_t>(c));
        }
        const bool canSend = permit_ && !outgoing_.empty();
        pollfd p{fd_, POLLIN, 0};
        // The poll does not wait when a byte may be sent. Otherwise it waits up to 100 ms, so the
        // stop flag is checked at least that often.
        const int ready = poll(&p, 1, canSend ? 0 : 100);
        if (ready > 0 && (p.revents & POLLIN)) {
            // A failed read returns -1, and then the loop does nothing.
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            for (ssize_t i = 0; i < n; ++i) {
                pacer_.awaitArrival();
                receive(chunk[i]);
            }
        } else if (ready > 0) {
            // The host side is not open: nothing to read until it is.
            usleep(10000);
        }
        // Only one queued byte leaves per pass, and permit_ is cleared. The next byte waits for a
        // host SYN or a new session.
        if (permit_ && !outgoing_.empty()) {
            const std::uint8_t byte = outgoing_.front();
            outgoing_.pop_front();
            permit_ = false;
            sendByte(byte);
        }
    }
}

void UnitSimulator::receive(std::uint8_t byte) {
    // Bytes are recorded before the silent check, so a silent unit still records what the host
    // sent.
    if (hostBytes_.is_open()) hostBytes_.put(static_cast<char>(byte)).flush();
    if (options_.silent) return;
    switch (byte) {
    case ctl::NUL:
        return;
    case ctl::STX:
        log("STX: sesión abierta");
        // STX discards the whole session state before it is echoed. stored_ and the reading count
        // survive.
        resetSession();
        control(ctl::STX);
        return;
    case ctl::ETX:
        log("ETX recibido");
        endTransfer();
        return;
    case ctl::SYN:
        // A SYN lets exactly one queued byte go on the next pass of run.
        permit_ = true;
        return;
    default:
        data(byte);
    }
}

// permit_ starts true, so the first byte of a reply goes without waiting for a SYN.
void UnitSimulator::resetSession() {
    permit_ = true;
    dataCount_ = 0;
    ignoring_ = false;
    endlessReply_ = false;
    outgoing_.clear();
    parse_ = Parse::Line;
    pending_.clear();
    received_.clear();
}

void UnitSimulator::data(std::uint8_t byte) {
    ++dataCount_;
    // Counts start at 1 and 0 turns an option off. With escAfter 3, bytes 1 and 2 get SYN, byte 3
    // gets ESC and later bytes get SYN again. With noSynAfter N, no byte after the Nth gets a SYN.
    if (options_.escAfter > 0 && dataCount_ == options_.escAfter) {
        log("ESC tras " + std::to_string(dataCount_) + " bytes");
        control(ctl::ESC);
    } else if (options_.noSynAfter == 0 || dataCount_ <= options_.noSynAfter) {
        control(ctl::SYN);
    }
    // The NAK waits in the queue for a SYN. ignoring_ is set before the parse below, so this byte
    // and all later ones until the next STX are not parsed.
    if (options_.nakAfter > 0 && dataCount_ == options_.nakAfter) {
        log("NAK tras " + std::to_string(dataCount_) + " bytes");
        outgoing_.push_back(ctl::NAK);
        ignoring_ = true;
    }
    if (!ignoring_) parse(byte);
}

void UnitSimulator::parse(std::uint8_t byte) {
    pending_.push_back(static_cast<char>(byte));
    // A body is counted in raw bytes, including its line ends, until it reaches bodySize_.
    if (parse_ == Parse::Body) {
        if (pending_.size() == bodySize_) block();
        return;
    }
    if (byte != '\n') return;
    // The line ending is dropped: the \n always, and a \r before it when present.
    std::string text = pending_.substr(0, pending_.size() - 1);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    pending_.clear();
    switch (parse_) {
    case Parse::Line:
        line(text);
        break;
    case Parse::Size:
        // At most nine digits, so stoul cannot overflow.
        if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
            fault("línea de tamaño no válida: " + text);
            break;
        }
        // One is added for the leading space that block requires. Size "2" gives 3 bytes, the
        // empty group " \r\n".
        bodySize_ = std::stoul(text) + 1;
        parse_ = Parse::Header;
        break;
    case Parse::Header:
        if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
            fault("encabezado no válido: " + text);
            break;
        }
        // The header is kept in UTF-8 so it can be compared with received_ and stored_, which hold
        // UTF-8.
        header_ = dorva::cp1252ToUtf8(text);
        parse_ = Parse::Body;
        break;
    case Parse::Body:
        break;
    }
}

void UnitSimulator::line(const std::string& text) {
    log("pedido: " + text);
    // Requests are matched exactly, with case. The reading count is raised before use, so the
    // first configuration reply is reading 1.
    if (text == "Leer Acceso") reply(accessReply(options_));
    else if (text == "Leer Configuracion")
        reply(configurationReply(options_, stored_, ++configurationReadings_));
    else if (text == "Leer Registros") {
        std::string error;
        const std::string records = recordsReply(options_, error);
        // A records file that cannot be read is only logged. The empty reply is still queued, and
        // it ends with EOT unless noEot is set.
        if (!error.empty()) log(error);
        reply(records);
    } else if (text == "Leer Estado") reply(stateReply(options_));
    else if (text == "Orden Configurar") takeIntoUse();
    else if (text == "[Tamanio]") parse_ = Parse::Size;
    else fault("línea inesperada: " + text);
}

void UnitSimulator::block() {
    const std::string body = pending_;
    pending_.clear();
    parse_ = Parse::Line;
    const bool emptyGroup = body == " \r\n";
    // The body must start with a space. It is either exactly " \r\n" or at least 5 bytes ending in
    // a blank line, for example " A=1\r\n\r\n".
    if (body.front() != ' ' || (!emptyGroup && (body.size() < 5 || body.compare(body.size() - 4, 4, "\r\n\r\n") != 0))) {
        fault("cuerpo no válido en " + header_);
        return;
    }
    // A header already received in this session is refused with a NAK.
    if (std::find(received_.begin(), received_.end(), header_) != received_.end()) {
        fault("grupo repetido " + header_);
        return;
    }
    received_.push_back(header_);
    // The leading space is dropped and a final empty line removed. One empty line is then
    // appended, so received_ reads as configuration text with a blank line after each group.
    dorva::Lines keys = dorva::splitLines(dorva::cp1252ToUtf8(body.substr(1)));
    if (!keys.empty() && keys.back().empty()) keys.pop_back();
    received_.insert(received_.end(), keys.begin(), keys.end());
    received_.emplace_back();
    log("grupo " + header_ + ": " + std::to_string(keys.size()) + " líneas");
}

void UnitSimulator::takeIntoUse() {
    // With no group received since the session began or since the last take, the order is refused
    // with a NAK.
    if (received_.empty()) {
        fault("Orden Configurar sin configuración");
        return;
    }
    // received_ replaces stored_ whole, so later configuration readings return it. Clearing
    // received_ makes a second order without new groups fail.
    stored_ = received_;
    received_.clear();
    if (!options_.receivedFile.empty()) {
        std::string error;
        // A failed save is only logged; the configuration stays in use.
        if (!dorva::saveTextLines(options_.receivedFile, stored_, &error)) log("no se pudo escribir: " + error);
    }
    log("configuración guardada");
    if (options_.noConfirm) return;
    // The confirmation is written at once, without waiting for a SYN.
    control(options_.dleInsteadOfEtx ? ctl::DLE : ctl::ETX);
}

void UnitSimulator::reply(const std::string& bytes) {
    // A reply is appended to whatever is already queued, not substituted for it.
    for (const char c : bytes) outgoing_.push_back(static_cast<std::uint8_t>(c));
    if (options_.endless)
        endlessReply_ = true;
    else if (!options_.noEot)
        outgoing_.push_back(ctl::EOT);
}

void UnitSimulator::endTransfer() {
    // ETX discards any unsent reply. With stxAfterEtx the unit answers STX and keeps its session
    // state, including ignoring_ and dataCount_.
    outgoing_.clear();
    endlessReply_ = false;
    if (options_.stxAfterEtx) {
        control(ctl::STX);
        return;
    }
    control(options_.dleInsteadOfEtx ? ctl::DLE : ctl::ETX);
    resetSession();
}

// A malformed stream is refused as the unit refuses it: NAK, and the rest is ignored.
void UnitSimulator::fault(const std::string& what) {
    // ignoring_ keeps every later data byte out of the parser until the next STX resets the
    // session.
    log(what);
    outgoing_.push_back(ctl::NAK);
    ignoring_ = true;
    parse_ = Parse::Line;
    pending_.clear();
}

void UnitSimulator::control(std::uint8_t byte) { sendByte(byte); }

void UnitSimulator::sendByte(std::uint8_t byte) {
    pacer_.awaitDeparture();
    // Up to 100 attempts, each waiting at most 10 ms for the line to accept a byte. After about a
    // second the byte is dropped and logged.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::write(fd_, &byte, 1) == 1) return;
        pollfd p{fd_, POLLOUT, 0};
        poll(&p, 1, 10);
    }
    log("no se pudo enviar un byte");
}

void UnitSimulator::log(const std::string& text) const {
    // Messages go to standard error only when verbose is set.
    if (options_.verbose) std::cerr << "qx4100-sim: " << text << std::endl;
}

} // namespace qxsim
