#include "ui/app/ProgramWindows.h"

#include "ui/app/TDialogAcercaDe.h"
#include "ui/app/TMainForm.h"
#include "ui/document/TDialogoSeleccionDirectorio.h"
#include "ui/document/TFormLocation.h"
#include "ui/document/TFormOpcionesDePrograma.h"
#include "ui/document/TFormPropiedades.h"
#include "ui/document/TFormSaveOptions.h"
#include "ui/editing/TFormAdvertencias.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormMedicion.h"
#include "ui/editing/TFormMensajes.h"
#include "ui/editing/TFormModoEcuLeds.h"
#include "ui/editing/TFormRegistros.h"
#include "ui/editing/TFormRecursos.h"
#include "ui/editing/TFormSeleccEntradasAnalogicas.h"
#include "ui/editing/TFormSeleccEntradasDigitales.h"
#include "ui/editing/TFormSeleccionMandos.h"

namespace dorva::ui {

ProgramWindows::ProgramWindows(const Variant& variant, Services& services)
    : main_(std::make_unique<TMainForm>(variant, services)) {
    QWidget* owner = main_.get();
    dialogs_.recursos = new TFormRecursos(variant, services.messages, owner);
    dialogs_.propiedades = new TFormPropiedades(owner);
    dialogs_.saveOptions = new TFormSaveOptions(owner);
    dialogs_.acercaDe = new TDialogAcercaDe(variant, owner);
    auto* folder = new TDialogoSeleccionDirectorio(owner);
    dialogs_.opciones = new TFormOpcionesDePrograma(*folder, owner);
    dialogs_.location = new TFormLocation(owner);
    Workspace& workspace = main_->session().workspace();
    dialogs_.editorEcuaciones = new TFormEditorEcuaciones(workspace, services, owner);
    dialogs_.seleccEntradasDigitales = new TFormSeleccEntradasDigitales(workspace, services, owner);
    dialogs_.seleccEntradasAnalogicas = new TFormSeleccEntradasAnalogicas(workspace, services, owner);
    dialogs_.seleccionMandos = new TFormSeleccionMandos(workspace, services, owner);
    TFormEditorEcuaciones& editor = *dialogs_.editorEcuaciones;
    dialogs_.modoEcuLeds = new TFormModoEcuLeds(variant, services.messages, editor, owner);
    dialogs_.advertencias = new TFormAdvertencias(variant, services.messages, editor, owner);
    dialogs_.mensajes = new TFormMensajes(variant, services.messages, editor, owner);
    dialogs_.registros = new TFormRegistros(variant, services.messages, editor, *dialogs_.seleccionMandos, owner);
    dialogs_.medicion =
        new TFormMedicion(workspace.document(), services.messages, *dialogs_.seleccEntradasAnalogicas, owner);
    main_->attachDialogs(dialogs_);
}

ProgramWindows::~ProgramWindows() = default;

} // namespace dorva::ui
