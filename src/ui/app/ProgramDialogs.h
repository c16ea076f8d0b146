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
class TFormModoEcuLeds;
class TFormAdvertencias;
class TFormMensajes;
class TFormRegistros;
class TFormMedicion;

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
    TFormModoEcuLeds* modoEcuLeds = nullptr;
    TFormAdvertencias* advertencias = nullptr;
    TFormMensajes* mensajes = nullptr;
    TFormRegistros* registros = nullptr;
    TFormMedicion* medicion = nullptr;
};

} // namespace dorva::ui
