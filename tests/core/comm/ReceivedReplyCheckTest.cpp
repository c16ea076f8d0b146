/*
 * Checks firstDamagedLine, which reads a received configuration, records or state reply as the
 * unit puts it on the line and names the first line that does not read, with its reason, or
 * returns nothing when the reply is sound. Configuration replies are built from a new document or
 * a saved fixture file and then altered one line at a time; records and state replies are altered
 * through text replacement. The last test checks the message and status texts made from a damage.
 */
#include "core/comm/ReceivedReplyCheck.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <functional>
#include <iterator>

namespace dorva {

// Lets gtest print a ReplyDamage in failure output; gtest finds PrintTo by argument-dependent
// lookup, so it sits in the type's own namespace rather than the anonymous one.
void PrintTo(const ReplyDamage& damage, std::ostream* out) {
    *out << "line " << damage.line << ": " << damage.reason;
}

namespace {

const Variant* const kVariants[] = {&Variant::dorva2(), &Variant::dorva1()};

// Encodes the lines as CP1252 joined with CR LF, the bytes the checker is given.
std::string onTheLine(const Lines& lines) { return utf8ToCp1252(joinLinesCrLf(lines)); }

// A configuration reply as the unit sends it back: the device groups it received, then its own
// system information.
Lines withSystemInformation(Lines lines) {
    // The trailing empty string closes the group, since the checker requires every group to end
    // with an empty line.
    lines.insert(lines.end(), {"[Informacion Sistema]", "Nro Serie=42", "Fecha=01/02/2026", "Hora=10:20:30",
                               "Location String=BAY 7", "Versión Software=3.05", "Fecha Software=01/03/2026", ""});
    return lines;
}

Lines newDocumentReply(const Variant& variant) {
    return withSystemInformation(writeConfiguration(ConfigDocument(variant, '.'), true));
}

// The device groups of a saved file with equations, texts, boards and remote groups in use.
Lines editedFileReply(const Variant& variant) {
    const std::string name = variant.id == VariantId::Dorva2 ? "dorva2-editado.qx2" : "dorva1-editado.qx2";
    // Only the groups before "[Alias Ent dig]" are kept, as the device groups; if that header is
    // absent, find returns end and the erase removes nothing.
    auto lines = loadTextLines(std::string(DORVA_FIXTURES) + "/golden/" + name);
    EXPECT_TRUE(lines) << name;
    if (!lines) return {};
    lines->erase(std::find(lines->begin(), lines->end(), "[Alias Ent dig]"), lines->end());
    // The file carries a title the display cannot show (the title field takes 7-bit characters only):
    // a unit sends back what it shows.
    *std::find(lines->begin(), lines->end(), "Titulo=Titulo con ñ y tilde") = "Titulo=Titulo con n y tilde";
    // The reply carries the system information only after the title has been changed, because the
    // checker is meant to take only what the display can show.
    return withSystemInformation(*lines);
}

// The line holding `text`, which the reply must have.
std::size_t indexOf(const Lines& lines, const std::string& text) {
    const auto it = std::find(lines.begin(), lines.end(), text);
    // When the text is absent, the expectation fails and lines.size() comes back, an index past
    // the end.
    EXPECT_NE(it, lines.end()) << text;
    return static_cast<std::size_t>(it - lines.begin());
}

std::optional<ReplyDamage> damageOf(const Variant& variant, const Lines& lines) {
    return firstDamagedLine(ReplyKind::Configuration, variant, onTheLine(lines));
}

TEST(ReceivedReplyCheck, SoundConfigurationsRead) {
    for (const Variant* variant : kVariants) {
        SCOPED_TRACE(std::string(variant->programName));
        EXPECT_EQ(damageOf(*variant, newDocumentReply(*variant)), std::nullopt);
        const Lines edited = editedFileReply(*variant);
        // More than 900 lines guards against a fixture that failed to load or was cut short.
        ASSERT_GT(edited.size(), 900u);
        EXPECT_EQ(damageOf(*variant, edited), std::nullopt);
        // The system information is the unit's; a reply without it is stored all the same.
        Lines bare = writeConfiguration(ConfigDocument(*variant, '.'), true);
        EXPECT_EQ(damageOf(*variant, bare), std::nullopt);
    }
}

// What the reader takes from an older program's text is no damage: record groups with fewer keys,
// and no diagram choice with the bus-bar disconnector rows left out.
TEST(ReceivedReplyCheck, OlderConfigurationsRead) {
    for (const Variant* variant : kVariants) {
        SCOPED_TRACE(std::string(variant->programName));
        Lines lines = newDocumentReply(*variant);
        for (const char* header :
             {"[Ecuaciones Registros]", "[Mandos Registros]", "[Textos Registros]", "[Modos Registros]"}) {
            // With the header at index h, R01 sits at h+1, so h+21 is R21 and the 20 lines erased
            // are R21 to R40.
            const auto first = lines.begin() + static_cast<long>(indexOf(lines, header)) + 21;
            lines.erase(first, first + 20); // R21 .. R40
        }
        // These four lines are the diagram choice and the bus-bar rows an older program did not
        // write.
        for (const char* line : {"Unifilar=Mimico 1", "SBaf=7,0,0;", "SBad=7,0,0;", "SBti=7,0,0;"})
            lines.erase(lines.begin() + static_cast<long>(indexOf(lines, line)));
        EXPECT_EQ(damageOf(*variant, lines), std::nullopt);

        // Without the diagram choice the bus-bar rows may still come; with it they must.
        Lines withDiagram = newDocumentReply(*variant);
        withDiagram.erase(withDiagram.begin() + static_cast<long>(indexOf(withDiagram, "SBad=7,0,0;")));
        // With "Unifilar" still present, one bus-bar row missing is damage, although removing all
        // of them together with the choice was not.
        const auto damage = damageOf(*variant, withDiagram);
        ASSERT_TRUE(damage);
        EXPECT_EQ(damage->reason, "falta la clave 'SBad' en el grupo '[Ecuaciones Mimico]'");
    }
}

// Each case alters what a noisy line may alter in a sound reply: the first line that does not read
// is named, with the reason.
TEST(ReceivedReplyCheck, AlteredConfigurationsAreDamaged) {
    struct Case {
        const char* name;
        std::function<std::size_t(Lines&)> alter; // returns the index of the line that must be named
        const char* reason;
    };
    auto replace = [](const std::string& from, const std::string& to) {
        return [from, to](Lines& l) {
            const std::size_t at = indexOf(l, from);
            l[at] = to;
            return at;
        };
    };
    const Case cases[] = {
        {"key renamed", replace("OnG01=7,0,0;", "KnG01=7,0,0;"),
         "clave desconocida 'KnG01' en el grupo '[Ent asoc niveles]'"},
        {"key lengthened", replace("IdE07=0", "JIdE07=0"),
         "clave desconocida 'JIdE07' en el grupo '[Entradas digitales]'"},
        {"code separator", replace("OaD6=2,0;", "OaD6=2-0;"),
         "el valor de la clave 'OaD6' del grupo '[Salidas Analogicas]' no es un código de entrada válido"},
        {"equation code field", replace("L02=7,0,0;", "L02=7,0,#;"),
         "el valor de la clave 'L02' del grupo '[Ecuaciones Leds]' no es un código de ecuación válido"},
        {"equation token unknown", replace("L02=7,0,0;", "L02=9,0,0;7,0,0;"),
         "el valor de la clave 'L02' del grupo '[Ecuaciones Leds]' no es un código de ecuación válido"},
        {"equation end lost", replace("RCN=7,0,0;", "RCN=7,0,0"),
         "el valor de la clave 'RCN' del grupo '[Anunciador]' no es un código de ecuación válido"},
        {"command code", replace("R01=" + Variant::dorva2().emptyCommandCode(), "R01=25,1;"),
         "el valor de la clave 'R01' del grupo '[Mandos Registros]' no es un código de mando válido"},
        {"mode letter", replace("L01=Logico", "L01=L\xC3\xAFgico"),
         "el valor de la clave 'L01' del grupo '[Modos Leds]' no es "
         "ninguno de los valores \"Logico\", \"Oscilador\", \"Anunciador\""},
        {"default lengthened", replace("OdA01=Abierto", "OdA01=Abierto-"),
         "el valor de la clave 'OdA01' del grupo '[Valores Defecto]' no es ninguno de los valores \"Abierto\", "
         "\"Cerrado\""},
        {"number letter", replace("Luz=60", "Luz=6O"),
         "el valor de la clave 'Luz' del grupo '[Opciones]' no es un número"},
        {"integer out of range", replace("Contraste=50", "Contraste=150"),
         "el valor de la clave 'Contraste' del grupo '[Opciones]' no es un número entero entre 0 y 100"},
        {"control character", replace("Location=      ", "Location=  \x0c   "),
         "el valor de la clave 'Location' del grupo '[Datos Red]' tiene un carácter que no es de texto imprimible"},
        {"text too long", replace("Location=      ", "Location=       "),
         "el valor de la clave 'Location' del grupo '[Datos Red]' tiene más de 6 caracteres"},
        {"neither header nor key", replace("Luz=60", "Luz:60"), "línea sin '=' en el grupo '[Opciones]'"},
        {"header lost its bracket", replace("[Opciones]", "[Opciones"), "línea fuera de un grupo"},
        {"header renamed", replace("[Opciones]", "[Opcionez]"), "grupo desconocido '[Opcionez]'"},
        {"key twice", replace("Luz=60", "Contraste=50"), "la clave 'Contraste' está repetida en el grupo '[Opciones]'"},
        {"key lost",
         [](Lines& l) {
             // A missing key is reported at the empty line that closes its group, here the line
             // just before "[Claves Usuarios]" once "Luz" is gone.
             l.erase(l.begin() + static_cast<long>(indexOf(l, "Luz=60")));
             return indexOf(l, "[Claves Usuarios]") - 1;
         },
         "falta la clave 'Luz' en el grupo '[Opciones]'"},
        {"group cut short",
         [](Lines& l) {
             const std::size_t at = indexOf(l, "[Opciones]");
             // This erases the empty line before "[Opciones]", so the preceding group runs into
             // that header, which now sits at at-1 and is where the damage is named.
             l.erase(l.begin() + static_cast<long>(at) - 1);
             return at - 1;
         },
         "el grupo '[Opciones Bobina]' no termina con una línea vacía"},
        {"empty line doubled",
         [](Lines& l) {
             const std::size_t at = indexOf(l, "[Opciones]");
             // A second empty line goes before the header; the first empty line still closes the
             // group, so the inserted one at `at` lies outside any group.
             l.insert(l.begin() + static_cast<long>(at), "");
             return at;
         },
         "línea vacía fuera de un grupo"},
        {"system information key", replace("Hora=10:20:30", "Hoar=10:20:30"),
         "clave desconocida 'Hoar' en el grupo '[Informacion Sistema]'"},
        {"reply cut before its last empty line",
         [](Lines& l) {
             // Dropping the final empty line leaves the last group unclosed, and it is named at
             // the last remaining line.
             l.pop_back();
             return l.size() - 1;
         },
         "el grupo '[Informacion Sistema]' no termina con una línea vacía"},
        {"record keys with a gap",
         [](Lines& l) {
             const std::size_t at = indexOf(l, "[Modos Registros]");
             // With the header at `at`, R05 is at at+5; after the erase, R40 falls to at+39 and
             // the group's closing empty line to at+40, where the gap is reported.
             l.erase(l.begin() + static_cast<long>(at) + 5); // R05
             return at + 40;
         },
         "falta la clave 'R05' en el grupo '[Modos Registros]'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Variant& variant = Variant::dorva2();
        Lines lines = newDocumentReply(variant);
        const std::size_t index = c.alter(lines);
        const auto damage = damageOf(variant, lines);
        ASSERT_TRUE(damage);
        EXPECT_EQ(damage->line, index + 1);
        EXPECT_EQ(damage->reason, c.reason);
    }
    // A group that never came is named without a line.
    Lines lines = newDocumentReply(Variant::dorva1());
    const auto coil = lines.begin() + static_cast<long>(indexOf(lines, "[Opciones Bobina]"));
    lines.erase(coil, coil + 3);
    EXPECT_EQ(damageOf(Variant::dorva1(), lines),
              (ReplyDamage{ReplyKind::Configuration, 0, "falta el grupo '[Opciones Bobina]'"}));
}

// The records viewer's own example file, as the unit could send it.
std::string recordsReply() {
    // Binary mode keeps the file's CR LF pairs as the unit would send them.
    std::ifstream in(std::string(DORVA_FIXTURES) + "/records/registros.csv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced, so each case alters exactly one record or line.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ReceivedReplyCheck, RecordsAndStateReadLineByLine) {
    struct Case {
        ReplyKind kind;
        std::string reply;
        std::size_t line; // 0: sound
        const char* reason;
    };
    const std::string records = recordsReply();
    // The cases below rely on these fixture contents; this check fails early if the fixture
    // changes.
    ASSERT_NE(records.find("11.75"), std::string::npos);
    const std::string state = "Estado=Normal\r\nInterruptor=Abierto\r\nSeccionador=Abierto\r\nAlarmas=0\r\n";
    // A bare LF after the last state line leaves a fifth line that is not name=value, and 0x80 is
    // a byte outside what the unit writes.
    const Case cases[] = {
        {ReplyKind::Records, records, 0, ""},
        {ReplyKind::Records, replaced(records, "11.75", "11.7%"), 9, "el registro no tiene un número en el campo Is"},
        {ReplyKind::Records, replaced(records, "7A,", "?A,"), 9,
         "el registro no tiene un número hexadecimal en el campo CR"},
        {ReplyKind::Records, replaced(records, "13/03/2024,08:16", "13/13/2024,08:16"), 10,
         "el registro no tiene una fecha válida"},
        {ReplyKind::Records, replaced(records, "08:16:40", "08:16;40"), 10, "el registro no tiene una hora válida"},
        {ReplyKind::Records, replaced(records, "Cierre interruptor,1", "Cierre interruptor.1"), 10,
         "el registro tiene 12 campos en lugar de 13"},
        {ReplyKind::Records, replaced(records, "Puesta en marcha,7", "Puesta en marcha,?"), 14,
         "el registro no tiene un número en el campo Tipo"},
        {ReplyKind::Records,
         replaced(records, "Nro Serie=004711",
                  "Nro Serie\x1d"
                  "004711"),
         6, "la línea no tiene la forma nombre=valor"},
        {ReplyKind::Records, replaced(records, "Nro,Fecha", "Nro,Fechq"), 0, "Falló Lectura de Registros"},
        {ReplyKind::State, state, 0, ""},
        {ReplyKind::State, replaced(state, "Seccionador=Abierto", "Seccionador9Abierto"), 3,
         "la línea no tiene la forma nombre=valor"},
        {ReplyKind::State, replaced(state, "Alarmas=0", "Alarmas=\x80"), 4,
         "la línea tiene un carácter que el equipo no escribe"},
        {ReplyKind::State, replaced(state, "Alarmas=0", "Alarmas=0\n"), 5, "la línea no tiene la forma nombre=valor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto damage = firstDamagedLine(c.kind, Variant::dorva2(), c.reply);
        // An empty reason marks a sound reply, which must yield no damage.
        if (*c.reason == '\0') {
            EXPECT_EQ(damage, std::nullopt);
            continue;
        }
        ASSERT_TRUE(damage);
        EXPECT_EQ(damage->kind, c.kind);
        EXPECT_EQ(damage->line, c.line);
        EXPECT_EQ(damage->reason, c.reason);
    }
}

TEST(ReceivedReplyCheck, MessageNamesTheLineAndWhy) {
    const ReplyDamage damage{ReplyKind::State, 3, "la línea no tiene la forma nombre=valor"};
    EXPECT_EQ(damagedReplyMessage(damage).text, "El estado recibido está dañado\nLínea 3: la línea no tiene la forma "
                                                "nombre=valor\nNo se guardó ningún dato");
    EXPECT_EQ(damagedReplyStatus(damage), "Recepción descartada: línea 3 dañada");
    const ReplyDamage missing{ReplyKind::Configuration, 0, "falta el grupo '[Recursos]'"};
    EXPECT_EQ(damagedReplyMessage(missing).text,
              "La configuración recibida está dañada\nfalta el grupo '[Recursos]'\nNo se guardó ningún dato");
    EXPECT_EQ(damagedReplyStatus(missing), "Recepción descartada: respuesta incompleta");
}

} // namespace
} // namespace dorva
