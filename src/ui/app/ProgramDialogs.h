#pragma once
// The dialogs the main window uses, each created once after it (it must not use them while it is
// being built). The document commands' own dialogs come first.

#include "ui/document/DocumentDialogs.h"

namespace dorva::ui {

class CommLink;
class TDialogAcercaDe;
class TFormDialogoComunicacion;
class TFormParametrosSerie;
class TFormViewRegistros;
class TFormVistaReporte;
class TFormEditorEcuaciones;
class TFormSeleccEntradasDigitales;
class TFormSeleccEntradasAnalogicas;
class TFormSeleccionMandos;
class TFormModoEcuLeds;
class TFormAdvertencias;
class TFormMensajes;
class TFormRegistros;
class TFormMedicion;

struct ProgramDialogs : DocumentDialogs {
    TDialogAcercaDe* acercaDe = nullptr;
    CommLink* link = nullptr; // the serial link, carried with its settings dialog
    TFormParametrosSerie* parametrosSerie = nullptr;
    TFormDialogoComunicacion* comunicacion = nullptr;
    TFormViewRegistros* viewRegistros = nullptr;
    TFormVistaReporte* reporte = nullptr;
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
