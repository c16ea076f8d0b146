#include "core/fileformat/ConfigWriter.h"

#include "core/document/Identifiers.h"
#include "core/fileformat/GroupKeys.h"
#include "core/fileformat/GroupNames.h"
#include "core/fileformat/KeyOrder.h"

namespace dorva {
namespace {

// Link fields are read back as a comma list: a quote inside a quoted field is doubled, and a bare
// field that would split (blank, comma, quote) is quoted, so every value reads back as written.
std::string quoted(std::string_view field) {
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
    Writer(Lines& out, char decimalSeparator) : out_(out), separator_(decimalSeparator) {}
    void begin(const char* header) { out_.emplace_back(header); }
    void put(std::string_view key, std::string_view value) {
        std::string line;
        line.reserve(key.size() + value.size() + 1);
        line.append(key).append("=").append(value);
        out_.push_back(std::move(line));
    }
    void end() { out_.emplace_back(); }

    // A whole group of one table column, rows in table order.
    void tableColumn(const char* header, const Table& table, std::size_t column) {
        begin(header);
        for (const Row& row : table.rows) put(row.key, row.field(column));
        end();
    }

    // A whole group of one parameter set, keys as its table orders them.
    template <typename Set, std::size_t N>
    void keyFields(const char* header, const Set& set, const KeyField<Set> (&keys)[N]) {
        begin(header);
        for (const KeyField<Set>& k : keys) {
            if (k.form == KeyForm::Integer) put(k.key, std::to_string(set.*k.number));
            else if (k.form == KeyForm::Decimal) put(k.key, toFile(set.*k.text));
            else put(k.key, set.*k.text);
        }
        end();
    }

    // The first decimal separator becomes the file's point.
    std::string toFile(std::string_view value) const { return replaceFirst(value, separator_, '.'); }

private:
    Lines& out_;
    char separator_;
};

} // namespace

Lines writeConfiguration(const ConfigDocument& doc, bool deviceSubset) {
    const Variant& v = doc.variant();
    Lines out;
    out.reserve(1200);
    Writer w(out, doc.decimalSeparator());

    w.tableColumn(group::kLedEquations, doc.leds, col::led::code);
    w.tableColumn(group::kLedModes, doc.leds, col::led::mode);
    w.tableColumn(group::kAnnunciator, doc.annunciator, col::annunciator::code);
    w.tableColumn(group::kMimicEquations, doc.mimic, col::mimic::code);

    w.begin(group::kMimicOptions);
    w.put("Titulo", doc.mimicOptions.title);
    w.put("Tiempo", doc.mimicOptions.warningTime);
    w.put("Seccionador", doc.mimicOptions.earthingNo ? "NO" : "SI");
    w.put("Unifilar", doc.mimicOptions.diagram1 ? "Mimico 1" : "Mimico 2");
    w.end();

    w.tableColumn(group::kMeasurementInputs, doc.measurement, col::measurement::code);
    w.tableColumn(group::kMeasurementValues, doc.measurement, col::measurement::maximum);

    const int knpSlots = knpSlotsInFile(v);
    w.begin(group::kKnpEquations);
    for (int s = 0; s < knpSlots; ++s)
        for (int o = 0; o < 8; ++o) w.put(powerOutputKey(v, s, o), doc.knpStore(s).outputs[o].equationCode);
    w.end();
    w.begin(group::kKnpCommands);
    for (int s = 0; s < knpSlots; ++s)
        for (int o = 0; o < 8; ++o) w.put(powerOutputKey(v, s, o), doc.knpStore(s).outputs[o].commandCode);
    w.end();
    w.begin(group::kKnpMonostables);
    for (int s = 0; s < knpSlots; ++s)
        for (int m = 0; m < 4; ++m) w.put(monostableKey(v, s, m), w.toFile(doc.knpStore(s).monostableTimes[m]));
    w.end();

    if (v.hasWearBoard) {
        w.begin(group::kWearBoard);
        const std::string& letter = doc.stores.wearBoardSlot;
        const int code = letter.empty() ? 0 : static_cast<unsigned char>(letter[0]);
        w.put("Placa", std::to_string(code - 65));
        w.end();
    }

    w.begin(group::kDigitalInputs);
    forEachDigitalInput(doc, [&](const std::string& key, const DigitalInputEntry& e) { w.put(key, e.filterTime); });
    w.end();

    w.begin(group::kDigitalOutputEquations);
    for (int s = 0; s < kDigitalSlots; ++s)
        for (int o = 0; o < 12; ++o) w.put(digitalOutputKey(s, o), doc.stores.kns[s].outputs[o].equationCode);
    w.end();
    w.begin(group::kDigitalOutputDefaults);
    for (int s = 0; s < kDigitalSlots; ++s)
        for (int o = 0; o < 12; ++o) w.put(digitalOutputKey(s, o), doc.stores.kns[s].outputs[o].defaultValue);
    w.end();

    w.keyFields(group::kAnalogInputs, doc.analogOptions, keys::kAnalogInputs);

    w.begin(group::kAnalogOutputs);
    for (int s = 0; s < kAnalogSlots; ++s)
        for (int o = 0; o < 6; ++o) w.put(analogOutputKey(s, o), doc.stores.kna[s].inputCodes[o]);
    w.end();

    w.tableColumn(group::kRemoteInputs, doc.remoteInputTypes, col::remoteInput::type);
    w.tableColumn(group::kRemoteOutputs, doc.remoteOutputTypes, col::remoteOutput::type);

    auto remoteGroup = [&](const char* header, RemoteKind kind, bool outputs) {
        w.begin(header);
        forEachRemoteEntry(doc, kind, outputs, [&](const std::string& key, const RemoteEntry& e) { w.put(key, e.value); });
        w.end();
    };
    remoteGroup(group::kLevelAssociations, RemoteKind::Level, true);
    remoteGroup(group::kCommandAssociations, RemoteKind::Command, true);
    remoteGroup(group::kAnalogAssociations, RemoteKind::Analog, true);

    w.keyFields(group::kNetwork, doc, keys::kNetwork);

    w.tableColumn(group::kWarningEquations, doc.warnings, col::warning::code);
    w.tableColumn(group::kWarningTexts, doc.warnings, col::warning::display);
    w.tableColumn(group::kMessageEquations, doc.messages, col::message::code);
    w.tableColumn(group::kMessageTexts, doc.messages, col::message::display);
    w.tableColumn(group::kRecordEquations, doc.records, col::record::code);
    w.tableColumn(group::kRecordCommands, doc.records, col::record::commandCode);
    w.tableColumn(group::kRecordTexts, doc.records, col::record::display);
    w.tableColumn(group::kRecordModes, doc.records, col::record::edgeIndex);

    w.keyFields(group::kSupervision, doc.supervision, keys::kSupervision);

    auto manoeuvre = [&](const char* header, const ManoeuvreOptions& m) {
        w.begin(header);
        w.put("Hblt", m.equations.at("Hblt").field(col::manoeuvre::code));
        w.put("Conf", m.equations.at("Conf").field(col::manoeuvre::code));
        w.put("TLimite", m.timeLimit);
        w.put("VerifCarro", m.carriageCheck == 1 ? "NO" : "SI");
        w.put("FlancoInicio", std::to_string(m.startEdge));
        w.put("CtoEnt", m.contactCode);
        w.put("CtoFlanco", std::to_string(m.contactEdge));
        w.end();
    };
    manoeuvre(group::kOpening, doc.opening);
    manoeuvre(group::kClosing, doc.closing);

    w.tableColumn(group::kCoilInputs, doc.coilInputs, col::coil::code);
    w.keyFields(group::kCoilOptions, doc, keys::kCoilOptions);
    w.keyFields(group::kOptions, doc.display, keys::kOptions);

    w.tableColumn(group::kUserKeys, doc.users, col::user::password);
    w.begin(group::kUserOptions);
    for (int u = 0; u < 5; ++u) w.put("Usuario" + std::to_string(u + 1), std::to_string(doc.userPermissions[u]));
    w.end();

    w.begin(group::kResources);
    for (BoardKind kind : kBoardKinds)
        for (int s = 0; s < slotCount(kind); ++s)
            w.put(resourceKey(kind, s), doc.boards.fitted(kind, s) ? "SI" : "NO");
    w.end();

    if (deviceSubset) return out;

    w.begin(group::kDigitalInputAliases);
    forEachDigitalInput(doc, [&](const std::string& key, const DigitalInputEntry& e) { w.put(key, e.description); });
    w.end();
    remoteGroup(group::kLevelAliases, RemoteKind::Level, false);
    remoteGroup(group::kCommandAliases, RemoteKind::Command, false);
    remoteGroup(group::kAnalogAliases, RemoteKind::Analog, false);

    w.begin(group::kKncAliases);
    for (int i = 0; i < 3; ++i) w.put(analogInputKey(i), doc.stores.analogInputAliases[i]);
    w.end();

    w.keyFields(group::kRemoteAccess, doc.remoteAccess, keys::kRemoteAccess);

    w.begin(group::kVersion);
    w.put("Version", v.versionText);
    w.end();

    w.begin(group::kRemoteLinks);
    for (const Row& row : doc.remoteInputTypes.rows) {
        using namespace col::remoteInput;
        w.put(row.key, bareOrQuoted(row.field(type)) + "," + bareOrQuoted(row.field(origin)) + "," +
                           quoted(row.field(location)) + "," + quoted(row.field(file)) + ",");
    }
    w.end();
    return out;
}

} // namespace dorva
