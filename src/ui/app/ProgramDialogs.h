#pragma once
// The dialogs the main window uses, each created once after it (it must not use them while it is
// being built).

namespace dorva::ui {

class TDialogAcercaDe;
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
};

} // namespace dorva::ui
