/*
 * Overwrites a ConfigDocument in place with a non-default value in every table row, per-slot store
 * and option block it holds. Decimal values are built with the document's own separator, and
 * command codes start from the variant's empty command code, so they are written the way that
 * document writes them. Table loops only overwrite rows that already exist and never add any, so
 * the document must already hold its rows. Equation codes come from one shared counter, so
 * neighbouring rows get different codes.
 */
#pragma once
// A document with a value in every field the file carries, different from the defaults, so that a
// field the reader or writer drops shows up in a round trip.

#include "core/document/ConfigDocument.h"
#include "core/document/KeyScrambling.h"

namespace dorva::testing {

inline void fillEveryField(ConfigDocument& doc) {
    // Values such as a monostable time come out as "12" + sep + "5", so they read as decimals in
    // this document's own format.
    const char sep = doc.decimalSeparator();
    // A command code made of a "1,0;" triple followed by the variant's empty command code, shared
    // by every power output and record row below.
    const std::string cmd = "1,0;" + doc.variant().emptyCommandCode();
    int n = 0;
    // The lambda captures n by reference, so every call in the function advances one counter. Call
    // k gets input index k % 12: the first call gives "0,0,0;4,0,0;1,0,5;7,0,0;", the twelfth
    // gives index 11, and the thirteenth wraps back to 0.
    auto code = [&n] { return "0,0," + std::to_string(n++ % 12) + ";4,0,0;1,0,5;7,0,0;"; };
    for (Row& r : doc.leds.rows) {
        r.field(col::led::code) = code();
        // Takes the last mode the variant lists, not the first.
        r.field(col::led::mode) = std::string(doc.variant().ledModes.back());
    }
    for (Row& r : doc.annunciator.rows) r.field(col::annunciator::code) = code();
    for (Row& r : doc.mimic.rows) r.field(col::mimic::code) = code();
    // The title carries non-ASCII letters, so the round trip also covers how text is encoded.
    doc.mimicOptions = MimicOptions{"Titulo con ñ y tilde", "999", true, false, false, true};
    for (Row& r : doc.measurement.rows) {
        r.field(col::measurement::code) = "0,1;2,0;";
        r.field(col::measurement::maximum) = "1200";
    }
    // The index s serves knpStore, knt and kns alike, so each of these must hold at least six
    // stores.
    for (int s = 0; s < 6; ++s) {
        KnpStore& knp = doc.knpStore(s);
        for (auto& o : knp.outputs) o = PowerOutputEntry{code(), cmd};
        for (auto& m : knp.monostableTimes) m = std::string("12") + sep + "5";
        // The description holds a comma and double quotes, so field quoting is exercised as well.
        for (auto& i : knp.inputs) i = DigitalInputEntry{"30", "Entrada, con \"comillas\""};
        for (auto& i : doc.stores.knt[s].inputs) i = DigitalInputEntry{"15", "desc " + std::to_string(s)};
        for (auto& o : doc.stores.kns[s].outputs) o = DigitalOutputEntry{code(), "Cerrado"};
    }
    // Sets every input code of every KNA store to the same analog input code.
    for (auto& kna : doc.stores.kna) kna.inputCodes.fill("1,3;2,0;");
    doc.stores.analogInputAliases = {"Fase R", "Fase S", "Fase T"};
    // The wear board slot is set only on variants that have one, so other variants keep their
    // default.
    if (doc.variant().hasWearBoard) doc.stores.wearBoardSlot = "D";
    doc.analogOptions = AnalogInputOptions{"5", std::string("0") + sep + "25", std::string("0") + sep + "75"};
    for (Row& r : doc.remoteInputTypes.rows) {
        using namespace col::remoteInput;
        r.field(type) = "Nivel";
        r.field(origin) = "OnB";
        r.field(location) = "Sala 1";
        // A path with a blank in it.
        r.field(file) = "/datos/otra unidad.qx2";
    }
    for (Row& r : doc.remoteOutputTypes.rows) r.field(col::remoteOutput::type) = "Mando";
    // The cast assumes that RemoteKind has its three kinds at the values 0, 1 and 2, one of them
    // Analog.
    for (int g = 0; g < doc.variant().remoteGroups; ++g)
        for (int k = 0; k < 3; ++k) {
            const auto kind = static_cast<RemoteKind>(k);
            for (auto& e : doc.remoteInputAliases(kind, g)) e.value = "alias " + std::to_string(g);
            // Analog associations take an analog input code in the same "a,b;2,0;" form the KNA
            // stores use. Every other kind takes an equation code from the counter.
            for (auto& e : doc.remoteOutputAssociations(kind, g)) e.value = kind == RemoteKind::Analog ? "0,2;2,0;" : code();
        }
    doc.location = "NODO01";
    for (Row& r : doc.warnings.rows) {
        r.field(col::warning::code) = code();
        // The trailing blanks make any trimming of display texts show up as a difference.
        r.field(col::warning::display) = "Advertencia        ";
    }
    for (Row& r : doc.messages.rows) {
        r.field(col::message::code) = code();
        r.field(col::message::display) = "Mensaje       ";
    }
    for (Row& r : doc.records.rows) {
        r.field(col::record::code) = code();
        r.field(col::record::commandCode) = cmd;
        r.field(col::record::display) = "Registro = 1        ";
        r.field(col::record::edgeIndex) = "2";
    }
    doc.supervision = SupervisionParameters{"20000", "40", std::string("1") + sep + "50", std::string("20") + sep + "00",
                                            "90", "400", std::string("0") + sep + "30", std::string("0") + sep + "70",
                                            "50", "ALIAS 01"};
    for (ManoeuvreOptions* m : {&doc.opening, &doc.closing}) {
        for (Row& r : m->equations.rows) r.field(col::manoeuvre::code) = code();
        m->timeLimit = "1200";
        m->carriageCheck = 1;
        m->startEdge = 0;
        m->contactCode = "0,0,3;7,0,0;";
        m->contactEdge = 1;
    }
    for (Row& r : doc.coilInputs.rows) r.field(col::coil::code) = code();
    doc.coilFilterTime = "25";
    doc.display = DisplayOptions{70, "30", "150", "90", 3};
    // Each user gets its own scrambled password "K<u>x " with a trailing blank. The count comes
    // from users.size() while rows are indexed directly.
    for (std::size_t u = 0; u < doc.users.size(); ++u) doc.users.rows[u].field(col::user::password) = scramble("K" + std::to_string(u) + "x ");
    // The last value is the smallest int, written as -2147483647 - 1 because the literal
    // 2147483648 does not fit in an int.
    doc.userPermissions = {-1, 5, 4095, 0, -2147483647 - 1};
    // Indices 0, 1, 3 and 6 are slots A, B, D and G, one board kind in each.
    doc.boards.set(BoardKind::Knt21, 0, true);
    doc.boards.set(BoardKind::Kns22, 1, true);
    doc.boards.set(BoardKind::Knp23, 3, true);
    doc.boards.set(BoardKind::Knc25, 6, true);
    // The remote access password goes through the same scramble as the user passwords.
    doc.remoteAccess = RemoteAccess{"1234567", scramble("ab 1")};
}

} // namespace dorva::testing
