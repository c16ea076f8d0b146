// Feeds an arbitrary byte stream to the link as the receive thread hands it over (chunks of up to
// 100 bytes, control characters among the data) and takes the reply out of the receive ring as the
// incoming processor does, up to its EOT or past a reply limit. A complete reply is stored as its
// kind is (access values, reply file bytes), and a configuration read back is cut into the blocks
// the outgoing stream would send.

#include "core/comm/ConfigurationBlocks.h"
#include "core/comm/ControlChars.h"
#include "core/comm/ReceivedReplyCheck.h"
#include "core/comm/ReplyStorage.h"
#include "core/comm/SerialLink.h"
#include "core/variant/Variant.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

using namespace dorva;

namespace {

struct DropCalls : UiDispatcher {
    void post(std::function<void()>) override {}
};
struct NoView : CommView {
    void showMessage(const Message&) override {}
};

// The reply the processor collects: the bytes before the EOT, or nothing when the stream ended
// first or the reply outgrew `limit`.
std::optional<std::string> collectReply(std::span<const std::uint8_t> stream, std::size_t chunk, std::size_t limit) {
    // A link of its own for each input, its receive ring empty.
    static DropCalls ui;
    static NoView view;
    SerialLink l(ui, view);
    std::string received;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        l.classifyReceived(stream.subspan(at, std::min(chunk, stream.size() - at)));
        for (std::uint8_t byte = l.takeReceivedByte(); byte != ctl::NoByte; byte = l.takeReceivedByte()) {
            if (byte == ctl::EOT) return received;
            if (received.size() == limit) return std::nullopt;
            received.push_back(static_cast<char>(byte));
        }
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto kind = static_cast<ReplyKind>(1 + data[0] % 4);
    const std::size_t chunk = 1 + (data[0] >> 2) % ByteRing::kSize;
    const std::size_t limit = 64u * (1 + data[1]);
    const auto reply = collectReply({data + 2, size - 2}, chunk, limit);
    if (!reply) return 0;

    if (kind == ReplyKind::Access) {
        readAccessReply(*reply);
        return 0;
    }
    const std::string file = replyFileBytes(kind, *reply, "Versión 2.1");
    // The check that decides whether a received reply is stored.
    firstDamagedLine(kind, (data[1] & 1) ? Variant::dorva1() : Variant::dorva2(), *reply);
    if (kind != ReplyKind::Configuration) return 0;

    Lines pending = splitLines(file);
    bool malformed = false;
    while (const auto block = takeNextGroup(pending, ReadFeedback{}, malformed))
        block->bytes();
    return 0;
}
