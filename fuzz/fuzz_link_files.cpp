// Feeds arbitrary bytes as another unit's configuration file, read the way the remote link dialog
// reads one (the outputs it offers, what each offered output's variables are associated with
// there, the description lines) and the way the launcher tells which program opens a file.

#include "core/editing/RemoteLinkFiles.h"
#include "core/fileformat/ProgramOfFile.h"
#include "core/text/Cp1252.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Variant& variant = (data[0] & 1) ? Variant::dorva1() : Variant::dorva2();
    const TextLines lines =
        TextLines::split(cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)));

    programOfText(lines);

    const MessageSink quiet = [](const Message&) {};
    for (const RemoteOutputOffer& offer : remoteOutputsOf(lines, "unidad.qx2", variant.remoteGroups)) {
        descriptionLines(offer.location, linkedVariables(variant, lines, offer.output, offer.kind, quiet));
    }
    // Any output name the dialog could be given, whether the file offers it or not.
    for (const RemoteKind kind : {RemoteKind::Level, RemoteKind::Command, RemoteKind::Analog})
        linkedVariables(variant, lines, "OnA", kind, quiet);
    return 0;
}
