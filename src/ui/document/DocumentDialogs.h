#pragma once
// The dialogs the document commands use, each created once after the main window.

namespace dorva::ui {

class TFormLocation;
class TFormOpcionesDePrograma;
class TFormPropiedades;
class TFormRecursos;
class TFormSaveOptions;

struct DocumentDialogs {
    TFormLocation* location = nullptr;
    TFormRecursos* recursos = nullptr;
    TFormSaveOptions* saveOptions = nullptr;
    TFormPropiedades* propiedades = nullptr;
    TFormOpcionesDePrograma* opciones = nullptr;
};

} // namespace dorva::ui
