/*
 * Describes and parses the simulated unit's command line. help() is the text printed for --help.
 * parseSimOptions walks the arguments once, starting from SimOptions' defaults. Each value option
 * takes the argument after it. Numbers must lie between 0 and 100000000. The first unknown option
 * or bad value stops parsing with an error message.
 */
#include "SimOptions.h"

#include "core/text/Lines.h"

namespace qxsim {

const char* SimOptions::help() {
    return "qx4100-sim: una unidad QX4100 simulada en un pseudo-terminal.\n"
           "Escribe en su primera línea la ruta del puerto (p. ej. /dev/pts/5) y contesta como la unidad:\n"
           "STX al STX, SYN por cada byte de datos, sus propios datos de a uno (espera el SYN),\n"
           "respuestas terminadas en EOT a Leer Acceso, Leer Configuracion, Leer Registros, Leer Estado,\n"
           "bloques de configuración comprobados y guardados, ETX (o DLE) al terminar. Ctrl-C la detiene.\n\n"
           "Opciones:\n"
           "  --serial TEXTO        número de serie que informa (123456)\n"
           "  --password TEXTO      clave que informa, ya codificada (vacía)\n"
           "  --config ARCHIVO      configuración guardada (.qx2/.qxc; se guardan sus grupos del equipo)\n"
           "  --variant 1|2         generación de la configuración por defecto (2)\n"
           "  --records ARCHIVO     respuesta a Leer Registros, tal cual (.csv)\n"
           "  --state TEXTO         respuesta a Leer Estado; \\n separa líneas\n"
           "  --received ARCHIVO    donde escribe la configuración recibida con Orden Configurar\n"
           "  --silent              no contesta nada\n"
           "  --esc-after N         ESC en lugar del SYN del byte de datos N (ruido)\n"
           "  --nak-after N         NAK tras el byte de datos N (aborta la transmisión)\n"
           "  --no-syn-after N      deja de enviar SYN tras el byte de datos N\n"
           "  --no-eot              respuestas sin su EOT final\n"
           "  --endless             respuestas que no terminan: siguen líneas de relleno, sin EOT\n"
           "  --host-bytes ARCHIVO  guarda cada byte que envía el equipo anfitrión, tal cual\n"
           "  --no-confirm          no termina con ETX tras Orden Configurar\n"
           "  --stx-after-etx       contesta cada ETX con STX en lugar de terminar\n"
           "  --dle                 termina con DLE en lugar de ETX\n"
           "  --baud N              ritmo de una línea a N baudios, 11 bits por carácter\n"
           "  --alter [GRUPO]CLAVE=VALOR  contesta a Leer Configuracion con ese valor en lugar del guardado\n"
           "  --alter-reading N [GRUPO]CLAVE=VALOR  lo mismo, solo en la lectura N de la configuración\n"
           "                        (contadas desde 1; se puede repetir)\n"
           "  --clock \"DD/MM/AAAA HH:MM:SS\"  fecha y hora fijas en sus respuestas (las del reloj)\n"
           "  --verbose             cuenta lo que hace en stderr\n"
           "  --help                esta ayuda\n";
}

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, bool& helpWanted, std::string& error) {
    SimOptions o;
    // Reset on entry so a caller's leftover true never shows through.
    helpWanted = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the following argument by advancing i, so the loop never sees it as an option;
        // false when the option is the last argument.
        auto text = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // Splits "[Red]Baud=9600" into header "[Red]" (brackets kept), key "Baud" and value
        // "9600". The '=' is searched only after ']', so "[A=B]K=v" works. An empty key ("[A]=x")
        // is rejected, while an empty value ("[A]K=") is accepted.
        auto alteration = [&](Alteration& out) {
            std::string value;
            if (!text(value)) return false;
            const auto close = value.find(']');
            const auto eq = close == std::string::npos ? close : value.find('=', close);
            if (value.empty() || value.front() != '[' || eq == std::string::npos || eq <= close + 1) return false;
            out = {value.substr(0, close + 1), value.substr(close + 1, eq - close - 1), value.substr(eq + 1)};
            return true;
        };
        // Generic, so one check serves int and long fields. It refuses anything parseInteger
        // rejects, negatives, and values above 100000000, then casts to the field's type.
        auto number = [&](auto& out) {
            std::string value;
            if (!text(value)) return false;
            const auto n = dorva::parseInteger(value);
            if (!n || *n < 0 || *n > 100000000) return false;
            out = static_cast<std::remove_reference_t<decltype(out)>>(*n);
            return true;
        };
        bool ok = true;
        // --help only sets the flag; parsing goes on, so a later bad option still fails.
        if (a == "--help" || a == "-h") helpWanted = true;
        else if (a == "--serial") ok = text(o.serial);
        else if (a == "--password") ok = text(o.password);
        else if (a == "--config") ok = text(o.configFile);
        else if (a == "--variant") ok = number(o.variant) && (o.variant == 1 || o.variant == 2);
        else if (a == "--records") ok = text(o.recordsFile);
        else if (a == "--state") ok = text(o.stateText);
        else if (a == "--received") ok = text(o.receivedFile);
        else if (a == "--silent") o.silent = true;
        else if (a == "--esc-after") ok = number(o.escAfter);
        else if (a == "--nak-after") ok = number(o.nakAfter);
        else if (a == "--no-syn-after") ok = number(o.noSynAfter);
        else if (a == "--no-eot") o.noEot = true;
        else if (a == "--endless")
            o.endless = true;
        else if (a == "--host-bytes")
            ok = text(o.hostBytesFile);
        else if (a == "--no-confirm") o.noConfirm = true;
        else if (a == "--stx-after-etx") o.stxAfterEtx = true;
        else if (a == "--dle") o.dleInsteadOfEtx = true;
        else if (a == "--baud") ok = number(o.baud);
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--clock") {
            std::string value;
            // Only the layout is checked: 19 characters with '/' at 2 and 5, a space at 10, and
            // ':' at 13 and 16. The digits themselves are not checked.
            ok = text(value) && value.size() == 19 && value[2] == '/' && value[5] == '/' && value[10] == ' ' &&
                 value[13] == ':' && value[16] == ':';
            if (ok) {
                // The first 10 characters become the date and the 8 after the space become the
                // time.
                o.date = value.substr(0, 10);
                o.time = value.substr(11);
            }
        }
        else if (a == "--alter") {
            // emplace replaces any earlier --alter, so only the last one given counts.
            o.alter.emplace();
            ok = alteration(*o.alter);
        } else if (a == "--alter-reading") {
            ReadingAlteration r;
            // Readings count from 1, so 0 is refused. Each occurrence appends one alteration, and
            // they accumulate.
            ok = number(r.reading) && r.reading > 0 && alteration(r.alteration);
            o.readingAlterations.push_back(std::move(r));
        } else {
            // The first unknown option ends parsing at once.
            error = "opción desconocida: " + a;
            return std::nullopt;
        }
        if (!ok) {
            // A missing or malformed value is reported against the option that needed it.
            error = "valor no válido para " + a;
            return std::nullopt;
        }
    }
    return o;
}

} // namespace qxsim
