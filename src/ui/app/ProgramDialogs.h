#pragma once
// The dialogs the main window uses, each created once after it (it must not use them while it is
// being built).

namespace dorva::ui {

class CommLink;
class TDialogAcercaDe;
class TFormDialogoComunicacion;
class TFormParametrosSerie;
class TFormViewRegistros;
class TFormVistaReporte;
class TFormLocation;
class TFormOpcionesDePrograma;
class TFormPropiedades;
class TFormRecursos;
class TFormSaveOptions;

struct ProgramDialogs {
    TFormRecursos* recursos = nullptr;
    TFormPropiedades* propiedades = nullptr;
    TFormSaveOptions* saveOptions = nullptr;
    TDialogAcercaDe* acercaDe = nullptr;
    TFormOpcionesDePrograma* opciones = nullptr;
    TFormLocation* location = nullptr;
    CommLink* link = nullptr; // the serial link, carried with its settings dialog
    TFormParametrosSerie* parametrosSerie = nullptr;
    TFormDialogoComunicacion* comunicacion = nullptr;
    TFormViewRegistros* registros = nullptr;
    TFormVistaReporte* reporte = nullptr;
};

} // namespace dorva::ui
