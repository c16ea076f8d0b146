/*
 * Produces the configuration text as lines, one group at a time: a header line, one key=value line
 * per value, and an empty line that closes the group. When a LineShapes list is given, it receives
 * one entry per output line, an empty shape for headers and group ends. Its indices therefore
 * match the lines, and each value line carries the form its value must take. Decimal values go out
 * with '.' in place of the document's separator. A device subset stops after the resources group;
 * the full text adds the alias, remote-access, version and remote-link groups.
 */
#include "core/fileformat/ConfigWriter.h"

#include "core/document/Identifiers.h"
#include "core/fileformat/GroupKeys.h"
#include "core/fileformat/GroupNames.h"
#include "core/fileformat/KeyOrder.h"
#include "core/fileformat/ValueShape.h"

namespace dorva {
namespace {

// Link fields are read back as a comma list: a quote inside a quoted field is doubled, and a bare
// field that would split (blank, comma, quote) is quoted, so every value reads back as written.
std::string quoted(std::string_view field) {
    // Doubles each quote inside the field and wraps the result in quotes; ab"c becomes "ab""c".
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string bareOrQuoted(std::string_view field) {
    for (char c : field)
        if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"') return quoted(field);
    return std::string(field);
}

class Writer {
public:
    Writer(Lines& out, char decimalSeparator, LineShapes* shapes)
        : out_(out), separator_(decimalSeparator), shapes_(shapes) {}
    // The header's empty shape keeps the shapes list index-aligned with the lines.
    void begin(const char* header) {
        out_.emplace_back(header);
        if (shapes_) shapes_->emplace_back();
    }
    void put(std::string_view key, std::string_view value, const ValueShape& shape) {
        std::string line;
        line.reserve(key.size() + value.size() + 1);
        line.append(key).append("=").append(value);
        out_.push_back(std::move(line));
        if (shapes_) shapes_->push_back(shape);
    }
    void end() {
        out_.emplace_back();
        if (shapes_) shapes_->emplace_back();
    }

    // A whole group of one table column, rows in table order.
    void tableColumn(const char* header, const Table& table, std::size_t column, const ValueShape& shape) {
        begin(header);
        for (const Row& row : table.rows)
            put(row.key, row.field(column), shape);
        end();
    }

    // A whole group of one parameter set, keys as its table orders them.
    template <typename Set, std::size_t N>
    void keyFields(const char* header, const Set& set, const KeyField<Set> (&keys)[N]) {
        begin(header);
        for (const KeyField<Set>& k : keys) {
            // Plain keys fall through to the final branch and are written free, with no shape
            // limits.
            if (k.form == KeyForm::Integer)
                put(k.key, std::to_string(set.*k.number), shape::integer(k.min, k.max));
            else if (k.form == KeyForm::Decimal)
                put(k.key, toFile(set.*k.text), shape::kNumber);
            else if (k.form == KeyForm::Display)
                put(k.key, set.*k.text, shape::text(k.width));
            else if (k.form == KeyForm::Number)
                put(k.key, set.*k.text, shape::kNumber);
            else
                put(k.key, set.*k.text, shape::kFree);
        }
        end();
    }

    // The first decimal separator becomes the file's point.
    std::string toFile(std::string_view value) const { return replaceFirst(value, separator_, '.'); }

private:
    Lines& out_;
    char separator_;
    LineShapes* shapes_;
};

} // namespace

Lines writeConfiguration(const ConfigDocument& doc, bool deviceSubset, LineShapes* shapes) {
    const Variant& v = doc.variant();
    Lines out;
    out.reserve(1200);
    // Cleared so that shape i always describes line i of the text returned here.
    if (shapes) shapes->clear();
    Writer w(out, doc.decimalSeparator(), shapes);
    using namespace shape;

    w.tableColumn(group::kLedEquations, doc.leds, col::led::code, kEquationCode);
    w.tableColumn(group::kLedModes, doc.leds, col::led::mode, choice(ChoiceList::LedModes));
    w.tableColumn(group::kAnnunciator, doc.annunciator, col::annunciator::code, kEquationCode);
    w.tableColumn(group::kMimicEquations, doc.mimic, col::mimic::code, kEquationCode);

    w.begin(group::kMimicOptions);
    w.put("Titulo", doc.mimicOptions.title, text(kMimicTitleWidth));
    w.put("Tiempo", doc.mimicOptions.warningTime, kNumber);
    // earthingNo writes kYesNo[1], and anything else writes kYesNo[0], so two false flags go out
    // as kYesNo[0].
    w.put("Seccionador", doc.mimicOptions.earthingNo ? kYesNo[1] : kYesNo[0], choice(ChoiceList::YesNo));
    // diagram1 writes kDiagrams[0]; otherwise kDiagrams[1] is written.
    w.put("Unifilar", doc.mimicOptions.diagram1 ? kDiagrams[0] : kDiagrams[1], choice(ChoiceList::Diagrams));
    w.end();

    w.tableColumn(group::kMeasurementInputs, doc.measurement, col::measurement::code, kInputCode);
    w.tableColumn(group::kMeasurementValues, doc.measurement, col::measurement::maximum, kNumber);

    const int knpSlots = knpSlotsInFile(v);
    w.begin(group::kKnpEquations);
    for (int s = 0; s < knpSlots; ++s)
        for (int o = 0; o < 8; ++o)
            w.put(powerOutputKey(v, s, o), doc.knpStore(s).outputs[o].equationCode, kEquationCode);
    w.end();
    w.begin(group::kKnpCommands);
    for (int s = 0; s < knpSlots; ++s)
        for (int o = 0; o < 8; ++o)
            w.put(powerOutputKey(v, s, o), doc.knpStore(s).outputs[o].commandCode, kCommandCode);
    w.end();
    w.begin(group::kKnpMonostables);
    for (int s = 0; s < knpSlots; ++s)
        for (int m = 0; m < 4; ++m)
            w.put(monostableKey(v, s, m), w.toFile(doc.knpStore(s).monostableTimes[m]), kNumber);
    w.end();

    if (v.hasWearBoard) {
        w.begin(group::kWearBoard);
        const std::string& letter = doc.stores.wearBoardSlot;
        // The slot letter's code minus 65 is written; an empty slot uses code 0 and writes -65, so
        // slot "C" (67) writes 2.
        const int code = letter.empty() ? 0 : static_cast<unsigned char>(letter[0]);
        w.put("Placa", std::to_string(code - 65), integer(-65, kDigitalSlots - 1));
        w.end();
    }

    w.begin(group::kDigitalInputs);
    forEachDigitalInput(doc,
                        [&](const std::string& key, const DigitalInputEntry& e) { w.put(key, e.filterTime, kNumber); });
    w.end();

    w.begin(group::kDigitalOutputEquations);
    for (int s = 0; s < kDigitalSlots; ++s)
        for (int o = 0; o < 12; ++o)
            w.put(digitalOutputKey(s, o), doc.stores.kns[s].outputs[o].equationCode, kEquationCode);
    w.end();
    w.begin(group::kDigitalOutputDefaults);
    for (int s = 0; s < kDigitalSlots; ++s)
        for (int o = 0; o < 12; ++o)
            w.put(digitalOutputKey(s, o), doc.stores.kns[s].outputs[o].defaultValue,
                  choice(ChoiceList::OutputDefaults));
    w.end();

    w.keyFields(group::kAnalogInputs, doc.analogOptions, keys::kAnalogInputs);

    w.begin(group::kAnalogOutputs);
    for (int s = 0; s < kAnalogSlots; ++s)
        for (int o = 0; o < 6; ++o)
            w.put(analogOutputKey(s, o), doc.stores.kna[s].inputCodes[o], kInputCode);
    w.end();

    w.tableColumn(group::kRemoteInputs, doc.remoteInputTypes, col::remoteInput::type, choice(ChoiceList::RemoteTypes));
    w.tableColumn(group::kRemoteOutputs, doc.remoteOutputTypes, col::remoteOutput::type,
                  choice(ChoiceList::RemoteTypes));

    auto remoteGroup = [&](const char* header, RemoteKind kind, bool outputs, const ValueShape& shape) {
        w.begin(header);
        forEachRemoteEntry(doc, kind, outputs,
                           [&](const std::string& key, const RemoteEntry& e) { w.put(key, e.value, shape); });
        w.end();
    };
    // Equations in both programs: the first generation's are the one-operand equations of digital inputs.
    remoteGroup(group::kLevelAssociations, RemoteKind::Level, true, kEquationCode);
    remoteGroup(group::kCommandAssociations, RemoteKind::Command, true, kEquationCode);
    remoteGroup(group::kAnalogAssociations, RemoteKind::Analog, true, kInputCode);

    w.keyFields(group::kNetwork, doc, keys::kNetwork);

    w.tableColumn(group::kWarningEquations, doc.warnings, col::warning::code, kEquationCode);
    w.tableColumn(group::kWarningTexts, doc.warnings, col::warning::display, text(kWarningTextWidth));
    w.tableColumn(group::kMessageEquations, doc.messages, col::message::code, kEquationCode);
    w.tableColumn(group::kMessageTexts, doc.messages, col::message::display, text(kMessageTextWidth));
    w.tableColumn(group::kRecordEquations, doc.records, col::record::code, kEquationCode);
    w.tableColumn(group::kRecordCommands, doc.records, col::record::commandCode, kCommandCode);
    w.tableColumn(group::kRecordTexts, doc.records, col::record::display, text(kRecordTextWidth));
    // Edge indices are limited to the positions of kRecordEdges, from 0 to its size minus 1.
    w.tableColumn(group::kRecordModes, doc.records, col::record::edgeIndex,
                  integer(0, static_cast<long long>(kRecordEdges.size()) - 1));

    w.keyFields(group::kSupervision, doc.supervision, keys::kSupervision);

    auto manoeuvre = [&](const char* header, const ManoeuvreOptions& m) {
        w.begin(header);
        const ValueShape edge = integer(0, static_cast<long long>(kManoeuvreEdges.size()) - 1);
        // Only the Hblt and Conf equation rows are written, looked up by key rather than by row
        // order.
        w.put("Hblt", m.equations.at("Hblt").field(col::manoeuvre::code), kEquationCode);
        w.put("Conf", m.equations.at("Conf").field(col::manoeuvre::code), kEquationCode);
        w.put("TLimite", m.timeLimit, kNumber);
        // carriageCheck 1 writes kCarriageCheckItems[1]; any other value writes
        // kCarriageCheckItems[0].
        w.put("VerifCarro", m.carriageCheck == 1 ? kCarriageCheckItems[1] : kCarriageCheckItems[0],
              choice(ChoiceList::YesNo));
        w.put("FlancoInicio", std::to_string(m.startEdge), edge);
        w.put("CtoEnt", m.contactCode, kEquationCode);
        w.put("CtoFlanco", std::to_string(m.contactEdge), edge);
        w.end();
    };
    manoeuvre(group::kOpening, doc.opening);
    manoeuvre(group::kClosing, doc.closing);

    w.tableColumn(group::kCoilInputs, doc.coilInputs, col::coil::code, kEquationCode);
    w.keyFields(group::kCoilOptions, doc, keys::kCoilOptions);
    w.keyFields(group::kOptions, doc.display, keys::kOptions);

    w.tableColumn(group::kUserKeys, doc.users, col::user::password, text(kKeyWidth));
    w.begin(group::kUserOptions);
    for (int u = 0; u < 5; ++u)
        w.put("Usuario" + std::to_string(u + 1), std::to_string(doc.userPermissions[u]), integer(INT32_MIN, INT32_MAX));
    w.end();

    w.begin(group::kResources);
    for (BoardKind kind : kBoardKinds)
        for (int s = 0; s < slotCount(kind); ++s)
            w.put(resourceKey(kind, s), doc.boards.fitted(kind, s) ? kYesNo[0] : kYesNo[1], choice(ChoiceList::YesNo));
    w.end();

    // The device subset ends here, without aliases, remote access, the version group or remote
    // links.
    if (deviceSubset) return out;

    w.begin(group::kDigitalInputAliases);
    forEachDigitalInput(doc,
                        [&](const std::string& key, const DigitalInputEntry& e) { w.put(key, e.description, kFree); });
    w.end();
    remoteGroup(group::kLevelAliases, RemoteKind::Level, false, kFree);
    remoteGroup(group::kCommandAliases, RemoteKind::Command, false, kFree);
    remoteGroup(group::kAnalogAliases, RemoteKind::Analog, false, kFree);

    w.begin(group::kKncAliases);
    for (int i = 0; i < 3; ++i)
        w.put(analogInputKey(i), doc.stores.analogInputAliases[i], kFree);
    w.end();

    w.keyFields(group::kRemoteAccess, doc.remoteAccess, keys::kRemoteAccess);

    w.begin(group::kVersion);
    w.put("Version", v.versionText, kFree);
    w.end();

    w.begin(group::kRemoteLinks);
    for (const Row& row : doc.remoteInputTypes.rows) {
        using namespace col::remoteInput;
        // Type and origin are quoted only when they would split. Location and file are always
        // quoted, and every value ends with a comma. For example, type A, origin "x y", location L
        // and an empty file give A,"x y","L","",.
        w.put(row.key,
              bareOrQuoted(row.field(type)) + "," + bareOrQuoted(row.field(origin)) + "," +
                  quoted(row.field(location)) + "," + quoted(row.field(file)) + ",",
              kFree);
    }
    w.end();
    return out;
}

} // namespace dorva
