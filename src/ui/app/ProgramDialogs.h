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
class TFormEditorEcuaciones;
class TFormSeleccEntradasDigitales;
class TFormSeleccEntradasAnalogicas;
class TFormSeleccionMandos;

struct ProgramDialogs {
    TFormRecursos* recursos = nullptr;
    TFormPropiedades* propiedades = nullptr;
    TFormSaveOptions* saveOptions = nullptr;
    TDialogAcercaDe* acercaDe = nullptr;
    TFormOpcionesDePrograma* opciones = nullptr;
    TFormLocation* location = nullptr;
    TFormEditorEcuaciones* editorEcuaciones = nullptr;
    TFormSeleccEntradasDigitales* seleccEntradasDigitales = nullptr;
    TFormSeleccEntradasAnalogicas* seleccEntradasAnalogicas = nullptr;
    TFormSeleccionMandos* seleccionMandos = nullptr;
};

} // namespace dorva::ui
