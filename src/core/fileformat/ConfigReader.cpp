/*
 * Fills a configuration document from a text of bracketed groups, and checks a text's version and
 * system-information groups. A Reader indexes every known group header once, then run() reads the
 * groups in a fixed order; collect() locates each group, reports a missing or unended one and
 * advances progress. Values reach the document only through ReadGroup, which calls back into the
 * Reader. That lookup records the value's line in lastLine_, so warnings and messages from
 * decoding equation, input and command codes all point at the line just read. Hooks supplied by
 * the caller rebuild board and pick-list state at fixed points during the read.
 */
#include "core/fileformat/ConfigReader.h"

#include "core/document/Identifiers.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/GroupIndex.h"
#include "core/fileformat/GroupKeys.h"
#include "core/fileformat/GroupNames.h"
#include "core/fileformat/KeyOrder.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"
#include "core/text/Lines.h"
#include "core/text/Utf8.h"

#include <climits>
#include <optional>

namespace dorva {
namespace {

// Declared ahead because ReadGroup holds a pointer to a Reader, and ReadGroup's lookups are
// defined after Reader's body.
class Reader;

// One group of the text being read. Its values reach the document only through value() or text(),
// which report and mend what a damaged or hand-edited file can hold: a control character (the
// line protocol's own bytes) becomes a blank, a fixed-width display text is cut at its width.
class ReadGroup {
public:
    ReadGroup(const Reader& reader, const char* header, GroupSpan span) : reader_(&reader), header_(header), span_(span) {}

    bool found() const { return span_.found; }
    // The number of key lines the group holds in the text; readRecords uses it to fill only as
    // many rows as the file gives.
    std::size_t keyLineCount() const { return span_.keyLineCount(); }
    std::string value(std::string_view key) const;
    std::string text(std::string_view key, int width) const;

private:
    const Reader* reader_;
    const char* header_;
    GroupSpan span_;
};

class Reader {
public:
    // The index covers every header in group::kAll, so each group's span ends where the next known
    // header begins. stepsLeft_ starts at the line count, which caps the total progress steps at
    // the number of lines. The sink captures this, so it is only valid while this Reader stays in
    // place.
    Reader(ConfigDocument& doc, const TextLines& lines, const ReadFeedback& feedback)
        : doc_(doc), v_(doc.variant()), lines_(lines), index_(lines, group::kAll), feedback_(feedback),
          stepsLeft_(lines.size()) {
        // Decoding a code reports against the line the code was taken from.
        sink_ = [this](Message m) {
            // checkedValue sets lastLine_ before any decode call, so decoder messages carry the
            // line of the code being decoded.
            m.line = lastLine_;
            feedback_.show(std::move(m));
        };
    }

    ReadGroup collect(const char* header) {
        const GroupSpan span = index_.find(header);
        if (!span.found)
            feedback_.show(Message{"Sección de falla : " + std::string(header), kTitleFileRead, MessageIcon::Error});
        // One step per line taken; groups sharing lines (stacked headers) never step past the
        // number of lines the caller sized its progress to.
        for (std::size_t n = std::min(span.lineCount(), stepsLeft_); n > 0; --n, --stepsLeft_) feedback_.step();
        // A group that was found but has no ending empty line is reported at its header, given
        // from 1 (span.header + 1).
        if (span.found && !span.ended) {
            feedback_.show(Message{"No se encontro fin del grupo '" + std::string(header) + "'", kTitleFileRead,
                                   MessageIcon::Error, MessageButtons::Ok, span.header + 1});
            // Only a group that is missing some key the writer would write counts as truncated;
            // one that merely lacks its final empty line is reported but not cut.
            if (lacksWrittenKey(header, span)) feedback_.cut();
        }
        return ReadGroup(*this, header, span);
    }

    // Whether a group lacks a key the writer writes in it: one that only lacks its ending empty line
    // lost nothing, one that lacks keys was cut (or never whole).
    bool lacksWrittenKey(const char* header, const GroupSpan& span) {
        // The reference text is written once, from a fresh document of the same variant with the
        // full key set, and kept in written_ for any later unended group.
        if (!written_) written_ = writeConfiguration(ConfigDocument(v_), false);
        const auto start = findLine(*written_, header);
        if (!start) return false;
        // Walks the reference group from the line after its header up to its ending empty line.
        // Each key is the text before '=', or the whole line when there is no '='. The first key
        // the file's span lacks makes the answer true.
        for (std::size_t i = *start + 1; i < written_->size() && !(*written_)[i].empty(); ++i) {
            const std::string& line = (*written_)[i];
            if (!index_.keyLine(span, std::string_view(line).substr(0, line.find('=')))) return true;
        }
        return false;
    }

    // A value as the file holds it, with each control character made a blank and reported.
    std::string checkedValue(const char* header, std::string_view key, const GroupSpan& span) const {
        const auto line = index_.keyLine(span, key);
        // Line numbers count from 1, so 0 is free to mean the key is absent; report() then shows
        // the warning without marking the document changed.
        lastLine_ = line ? *line + 1 : 0;
        if (!line) return {};
        const std::string_view text = lines_[*line];
        // The value is everything after the first '='. Should the line hold no '=', npos + 1 wraps
        // to 0 and the whole line is taken.
        std::string value(text.substr(text.find('=') + 1));
        if (blankControlCharacters(value))
            report("Carácter de control en la clave '" + std::string(key) + "' del grupo '" + header +
                   "': se cambia por un blanco");
        return value;
    }

    // A mended value, reported against the line it was read from; one the file does not hold (a
    // missing key) changes nothing the file had.
    void report(const std::string& text) const {
        feedback_.show(Message{text, kTitleFileRead, MessageIcon::Warning, MessageButtons::Ok, lastLine_});
        // Only a value taken from the file marks the text as changed; a default kept for a missing
        // key changes nothing on disk.
        if (lastLine_ != 0) feedback_.changed();
    }

    std::string equationText(std::string_view code) { return decodeEquation(v_, code, sink_); }
    std::string inputText(std::string_view code) { return decodeInputCode(v_, code, sink_); }
    std::string commandText(std::string_view code) { return decodeCommandCode(v_, code, sink_); }
    // Only the first '.' becomes the document's separator; with ',' as separator, "0.5" reads as
    // "0,5".
    std::string fromFile(std::string_view value) const { return replaceFirst(value, '.', doc_.decimalSeparator()); }

    // An integer key: a value that is no whole number in range keeps what the field held and is
    // reported, unless the whole group is missing (its own message says so).
    void readInteger(const ReadGroup& g, const char* header, std::string_view key, int& target, long long min = INT_MIN,
                     long long max = INT_MAX) {
        // The file's point is turned into the document's separator before parsing, as for decimal
        // keys. An empty value, from a missing key, does not pass the range check, so the field
        // keeps its value.
        const std::string text = replaceFirst(g.value(key), '.', doc_.decimalSeparator());
        const auto value = parseInteger(text);
        if (value && *value >= min && *value <= max) {
            target = static_cast<int>(*value);
            return;
        }
        // A missing group was already reported by collect(), so its keys add no further messages.
        if (g.found())
            report("Valor no válido en la clave '" + std::string(key) + "' del grupo '" + header +
                   "': se conserva el valor por defecto");
    }

    // A parameter set filled from its group, key by key in its table's order.
    template <typename Set, std::size_t N>
    void keyFields(const char* header, Set& set, const KeyField<Set> (&keys)[N]) {
        const ReadGroup g = collect(header);
        for (const KeyField<Set>& k : keys) {
            // Plain and Number values are copied as they stand. Decimal values get the document's
            // separator. Display values are cut to their width. Integer values are range-checked
            // into the number member.
            switch (k.form) {
            case KeyForm::Plain:
            case KeyForm::Number: set.*k.text = g.value(k.key); break;
            case KeyForm::Decimal: set.*k.text = fromFile(g.value(k.key)); break;
            case KeyForm::Display: set.*k.text = g.text(k.key, k.width); break;
            case KeyForm::Integer: readInteger(g, header, k.key, set.*k.number, k.min, k.max); break;
            }
        }
    }

    // One table column filled from a group, key by key.
    void equationsInto(Table& table, const ReadGroup& g, std::size_t textCol, std::size_t codeCol, std::size_t rows) {
        // Rows are bounded by both the caller's count and the table size. The code is read first
        // and then decoded, so decode messages report against that row's key line.
        for (std::size_t i = 0; i < rows && i < table.size(); ++i) {
            Row& row = table.rows[i];
            row.field(codeCol) = g.value(row.key);
            row.field(textCol) = equationText(row.field(codeCol));
        }
    }
    void valuesInto(Table& table, const ReadGroup& g, std::size_t column, std::size_t rows) {
        for (std::size_t i = 0; i < rows && i < table.size(); ++i) table.rows[i].field(column) = g.value(table.rows[i].key);
    }
    void textsInto(Table& table, const ReadGroup& g, std::size_t column, std::size_t rows, int width) {
        for (std::size_t i = 0; i < rows && i < table.size(); ++i)
            table.rows[i].field(column) = g.text(table.rows[i].key, width);
    }

    void run(const ReadHooks& hooks);

private:
    void readMimic();
    void readKnp();
    void readRemote(const ReadHooks& hooks);
    void readRecords();
    void readManoeuvre(const char* header, ManoeuvreOptions& m);
    void readRemoteLinks();

    ConfigDocument& doc_;
    const Variant& v_;
    const TextLines& lines_;
    GroupIndex index_;
    const ReadFeedback& feedback_;
    std::size_t stepsLeft_;
    MessageSink sink_;
    mutable std::size_t lastLine_ = 0; // of the value looked up last, from 1; 0 when the file has none
    std::optional<Lines> written_;     // a new document's text, for the keys of a group that runs to the end
};

std::string ReadGroup::value(std::string_view key) const { return reader_->checkedValue(header_, key, span_); }

std::string ReadGroup::text(std::string_view key, int width) const {
    std::string value = this->value(key);
    // Cut after `width` characters, counting a multi-byte character once.
    std::size_t pos = 0;
    // readCodePoint advances pos by one whole character, so pos ends as the byte length of the
    // first `width` characters. With width 3, "ñandú" (7 bytes) gives pos 4, and the value is cut
    // to "ñan".
    for (int n = 0; n < width && pos < value.size(); ++n) readCodePoint(value, pos);
    if (pos < value.size()) {
        reader_->report("Texto demasiado largo en la clave '" + std::string(key) + "' del grupo '" + header_ +
                        "': se corta a " + std::to_string(width) + " caracteres");
        value.resize(pos);
    }
    return value;
}

void Reader::readMimic() {
    const ReadGroup options = collect(group::kMimicOptions);
    const std::string diagram = options.value("Unifilar");
    const ReadGroup equations = collect(group::kMimicEquations);
    // Without a diagram choice the three bus-disconnector rows are not read.
    const std::size_t readRows = diagram.empty() ? kFirstBusBarMimicRow : doc_.mimic.size();
    equationsInto(doc_.mimic, equations, col::mimic::text, col::mimic::code, readRows);
    for (std::size_t i = readRows; i < doc_.mimic.size(); ++i) {
        doc_.mimic.rows[i].field(col::mimic::code) = std::string(kEmptyEquationCode);
        doc_.mimic.rows[i].field(col::mimic::text) = equationText(kEmptyEquationCode);
    }
    MimicOptions& m = doc_.mimicOptions;
    m.title = options.text("Titulo", kMimicTitleWidth);
    m.warningTime = options.value("Tiempo");
    const std::string earthing = options.value("Seccionador");
    // A value matching neither kYesNo entry leaves both earthing flags false.
    m.earthingNo = earthing == kYesNo[1];
    m.earthingSi = earthing == kYesNo[0];
    // Likewise, a diagram value matching neither kDiagrams entry leaves both diagram flags false.
    m.diagram1 = diagram == kDiagrams[0];
    m.diagram2 = diagram == kDiagrams[1];
}

void Reader::readKnp() {
    const ReadGroup equations = collect(group::kKnpEquations);
    const ReadGroup commands = collect(group::kKnpCommands);
    // The equation and command groups share the same output keys, knpSlotsInFile(v_) slots of 8
    // outputs each.
    for (int s = 0; s < knpSlotsInFile(v_); ++s)
        for (int o = 0; o < 8; ++o) {
            const std::string key = powerOutputKey(v_, s, o);
            doc_.knpStore(s).outputs[o].equationCode = equations.value(key);
            doc_.knpStore(s).outputs[o].commandCode = commands.value(key);
        }
    const ReadGroup monostables = collect(group::kKnpMonostables);
    for (int s = 0; s < knpSlotsInFile(v_); ++s)
        for (int m = 0; m < 4; ++m) doc_.knpStore(s).monostableTimes[m] = fromFile(monostables.value(monostableKey(v_, s, m)));

    if (!v_.hasWearBoard) return;
    const ReadGroup wear = collect(group::kWearBoard);
    // Slot numbers run from A; -65 is "no board". Anything that is no printable letter is refused.
    int slot = -65;
    readInteger(wear, group::kWearBoard, "Placa", slot, -65, 126 - 65);
    if (slot != -65 && slot + 65 < 33) slot = -65;
    doc_.stores.wearBoardSlot = slot == -65 ? std::string() : std::string(1, static_cast<char>(slot + 65));
}

void Reader::readRemote(const ReadHooks& hooks) {
    // Remote input types are stored and the pick-list hook runs before any alias or association is
    // read.
    valuesInto(doc_.remoteInputTypes, collect(group::kRemoteInputs), col::remoteInput::type, doc_.remoteInputTypes.size());
    if (hooks.rebuildRemotePickLists) hooks.rebuildRemotePickLists(doc_);

    // One lambda fills both kinds of remote group: outputs false selects the alias entries, true
    // the association entries, each keyed by forEachRemoteEntry.
    auto remoteStore = [&](const char* header, RemoteKind kind, bool outputs) {
        const ReadGroup g = collect(header);
        forEachRemoteEntry(doc_, kind, outputs, [&](const std::string& key, RemoteEntry& e) { e.value = g.value(key); });
    };
    auto aliases = [&](const char* header, RemoteKind kind) { remoteStore(header, kind, false); };
    auto associations = [&](const char* header, RemoteKind kind) { remoteStore(header, kind, true); };
    aliases(group::kLevelAliases, RemoteKind::Level);
    aliases(group::kCommandAliases, RemoteKind::Command);
    aliases(group::kAnalogAliases, RemoteKind::Analog);

    valuesInto(doc_.remoteOutputTypes, collect(group::kRemoteOutputs), col::remoteOutput::type, doc_.remoteOutputTypes.size());

    associations(group::kLevelAssociations, RemoteKind::Level);
    associations(group::kCommandAssociations, RemoteKind::Command);
    associations(group::kAnalogAssociations, RemoteKind::Analog);

    keyFields(group::kNetwork, doc_, keys::kNetwork);
}

void Reader::readRecords() {
    // Texts with fewer record keys fill only the first rows; the rest keep their defaults.
    auto rowsOf = [&](const ReadGroup& g) { return std::min<std::size_t>(g.keyLineCount(), doc_.records.size()); };
    const ReadGroup equations = collect(group::kRecordEquations);
    equationsInto(doc_.records, equations, col::record::text, col::record::code, rowsOf(equations));
    const ReadGroup commands = collect(group::kRecordCommands);
    // Each group limits its own rows by its own key count, so a text with fewer command keys than
    // equation keys fills fewer command rows.
    for (std::size_t i = 0; i < rowsOf(commands); ++i) {
        Row& row = doc_.records.rows[i];
        row.field(col::record::commandCode) = commands.value(row.key);
        row.field(col::record::commandText) = commandText(row.field(col::record::commandCode));
    }
    const ReadGroup texts = collect(group::kRecordTexts);
    textsInto(doc_.records, texts, col::record::display, rowsOf(texts), kRecordTextWidth);
    const ReadGroup modes = collect(group::kRecordModes);
    for (std::size_t i = 0; i < rowsOf(modes); ++i) {
        Row& row = doc_.records.rows[i];
        // The row's current edge index is the fallback when the file's value is not 0, 1 or 2. The
        // edge text is shown only for rows without a command text.
        int edge = std::stoi(row.field(col::record::edgeIndex));
        readInteger(modes, group::kRecordModes, row.key, edge, 0, 2);
        row.field(col::record::edgeIndex) = std::to_string(edge);
        row.field(col::record::edgeText) = row.field(col::record::commandText).empty() ? kRecordEdges[edge] : "";
    }
}

void Reader::readManoeuvre(const char* header, ManoeuvreOptions& m) {
    const ReadGroup g = collect(header);
    for (Row& row : m.equations.rows) {
        row.field(col::manoeuvre::code) = g.value(row.key);
        row.field(col::manoeuvre::text) = equationText(row.field(col::manoeuvre::code));
    }
    m.timeLimit = g.value("TLimite");
    readInteger(g, header, "FlancoInicio", m.startEdge, 0, 1);
    const std::string check = g.value("VerifCarro");
    // "SI" sets 0 and "NO" sets 1; any other value keeps the current setting.
    if (check == "SI") m.carriageCheck = 0;
    if (check == "NO") m.carriageCheck = 1;
    m.contactCode = g.value("CtoEnt");
    m.contactText = equationText(m.contactCode);
    readInteger(g, header, "CtoFlanco", m.contactEdge, 0, 1);
}

void Reader::readRemoteLinks() {
    const ReadGroup g = collect(group::kRemoteLinks);
    for (Row& row : doc_.remoteInputTypes.rows) {
        // A value with no fields leaves the row's link columns untouched. Otherwise the four
        // columns from the type column onward are overwritten, with missing ones emptied.
        const auto fields = linkFieldsOf(g.value(row.key));
        if (!fields) continue;
        for (std::size_t f = 0; f < fields->size(); ++f)
            row.field(col::remoteInput::type + f) = (*fields)[f];
    }
}

// Reads every group in a fixed order. The three rebuild calls and the two hooks run right after
// the values they draw on are in the document.
void Reader::run(const ReadHooks& hooks) {
    {
        const ReadGroup codes = collect(group::kLedEquations);
        equationsInto(doc_.leds, codes, col::led::text, col::led::code, doc_.leds.size());
        valuesInto(doc_.leds, collect(group::kLedModes), col::led::mode, doc_.leds.size());
    }
    equationsInto(doc_.annunciator, collect(group::kAnnunciator), col::annunciator::text, col::annunciator::code,
                  doc_.annunciator.size());
    readMimic();
    {
        const ReadGroup inputs = collect(group::kMeasurementInputs);
        for (Row& row : doc_.measurement.rows) {
            row.field(col::measurement::code) = inputs.value(row.key);
            row.field(col::measurement::text) = inputText(row.field(col::measurement::code));
        }
        valuesInto(doc_.measurement, collect(group::kMeasurementValues), col::measurement::maximum, doc_.measurement.size());
    }
    readKnp();
    {
        const ReadGroup times = collect(group::kDigitalInputs);
        const ReadGroup aliases = collect(group::kDigitalInputAliases);
        forEachDigitalInput(doc_, [&](const std::string& key, DigitalInputEntry& e) {
            e.filterTime = times.value(key);
            e.description = aliases.value(key);
        });
    }
    {
        const ReadGroup codes = collect(group::kDigitalOutputEquations);
        const ReadGroup defaults = collect(group::kDigitalOutputDefaults);
        for (int s = 0; s < kDigitalSlots; ++s)
            for (int o = 0; o < 12; ++o) {
                const std::string key = digitalOutputKey(s, o);
                doc_.stores.kns[s].outputs[o] = DigitalOutputEntry{codes.value(key), defaults.value(key)};
            }
    }
    keyFields(group::kAnalogInputs, doc_.analogOptions, keys::kAnalogInputs);
    // Rebuilt right after the analog input keys have been read into analogOptions.
    doc_.rebuildIfIxLabels();
    {
        const ReadGroup aliases = collect(group::kKncAliases);
        for (int i = 0; i < 3; ++i) doc_.stores.analogInputAliases[i] = aliases.value(analogInputKey(i));
        const ReadGroup outputs = collect(group::kAnalogOutputs);
        for (int s = 0; s < kAnalogSlots; ++s)
            for (int o = 0; o < 6; ++o) doc_.stores.kna[s].inputCodes[o] = outputs.value(analogOutputKey(s, o));
    }
    readRemote(hooks);

    equationsInto(doc_.warnings, collect(group::kWarningEquations), col::warning::text, col::warning::code, doc_.warnings.size());
    textsInto(doc_.warnings, collect(group::kWarningTexts), col::warning::display, doc_.warnings.size(), kWarningTextWidth);
    equationsInto(doc_.messages, collect(group::kMessageEquations), col::message::text, col::message::code, doc_.messages.size());
    textsInto(doc_.messages, collect(group::kMessageTexts), col::message::display, doc_.messages.size(), kMessageTextWidth);
    readRecords();

    keyFields(group::kSupervision, doc_.supervision, keys::kSupervision);
    doc_.rebuildSupervisionLabels();
    readManoeuvre(group::kOpening, doc_.opening);
    readManoeuvre(group::kClosing, doc_.closing);
    doc_.rebuildTimeLimitLabels();

    equationsInto(doc_.coilInputs, collect(group::kCoilInputs), col::coil::text, col::coil::code, doc_.coilInputs.size());
    keyFields(group::kCoilOptions, doc_, keys::kCoilOptions);
    keyFields(group::kOptions, doc_.display, keys::kOptions);
    {
        textsInto(doc_.users, collect(group::kUserKeys), col::user::password, doc_.users.size(), kKeyWidth);
        const ReadGroup g = collect(group::kUserOptions);
        for (int u = 0; u < 5; ++u) {
            // Each user's current mask is the fallback when Usuario1 to Usuario5 is missing or not
            // a whole number.
            int mask = doc_.userPermissions[u];
            readInteger(g, group::kUserOptions, "Usuario" + std::to_string(u + 1), mask);
            doc_.userPermissions[u] = mask;
        }
    }
    {
        const ReadGroup g = collect(group::kResources);
        for (BoardKind kind : kBoardKinds)
            for (int s = 0; s < slotCount(kind); ++s) doc_.boards.set(kind, s, g.value(resourceKey(kind, s)) == "SI");
        if (hooks.rebuildBoards) hooks.rebuildBoards(doc_);
    }
    keyFields(group::kRemoteAccess, doc_.remoteAccess, keys::kRemoteAccess);
    readRemoteLinks();
    // The pick lists are rebuilt a second time once the remote links have filled the input rows.
    if (hooks.rebuildRemotePickLists) hooks.rebuildRemotePickLists(doc_);
}

} // namespace

void readConfiguration(ConfigDocument& doc, const TextLines& lines, const ReadFeedback& feedback, const ReadHooks& hooks) {
    // The Reader is a temporary that lives until run() returns, which keeps the this pointer
    // captured by its sink valid for the whole read.
    Reader(doc, lines, feedback).run(hooks);
}

std::optional<std::array<std::string, 4>> linkFieldsOf(std::string_view value) {
    // A value with more than four fields keeps the first four. An empty field list gives nothing,
    // so the caller leaves the row as it was.
    std::vector<std::string> fields = splitCommaList(value);
    if (fields.empty()) return std::nullopt;
    // Missing trailing fields read as empty, so a short value never leaves a stale one.
    std::array<std::string, 4> link;
    for (std::size_t f = 0; f < link.size() && f < fields.size(); ++f)
        link[f] = std::move(fields[f]);
    return link;
}

bool checkFileVersion(const Variant& variant, const TextLines& lines) {
    static constexpr const char* kHeaders[] = {group::kVersion};
    // Indexing only the version header lets its group run until the next empty line, whatever
    // headers follow.
    const GroupIndex index(lines, kHeaders);
    const GroupSpan g = index.find(group::kVersion);
    // An unended version group fails silently, unlike readSystemInformation, which reports one.
    if (!g.found || !g.ended) return false;
    const std::string version = index.value(g, "Version");
    return version == variant.versionText || version == variant.olderVersionText;
}

bool readSystemInformation(const TextLines& lines, const std::string& fileName, SystemInformation& info,
                           const MessageSink& sink) {
    static constexpr const char* kHeaders[] = {group::kSystemInformation};
    const GroupIndex index(lines, kHeaders);
    const GroupSpan g = index.find(group::kSystemInformation);
    // A missing group returns false with no message, and `info` is left unchanged whenever false
    // is returned.
    if (!g.found) return false;
    if (!g.ended) {
        if (sink)
            sink(Message{"No se encontro fin del grupo 'Informacion Sistema'", kTitleFileRead, MessageIcon::Error,
                         MessageButtons::Ok, g.header + 1});
        return false;
    }
    auto value = [&](std::size_t key) { return index.value(g, keys::kSystemInformation[key]); };
    // The six values are taken in the order of keys::kSystemInformation, after the file name.
    info = SystemInformation{fileName, value(0), value(1), value(2), value(3), value(4), value(5)};
    return true;
}

} // namespace dorva
