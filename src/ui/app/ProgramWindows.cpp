/*
 * Creates the main window first and then every dialog as its child. Dialogs that take another
 * dialog or the link by reference come after it. Once all pointers are set, the whole set is
 * handed to the main window.
 */
#include "ui/app/ProgramWindows.h"

#include "ui/app/TDialogAcercaDe.h"
#include "ui/app/TMainForm.h"
#include "ui/comm/CommLink.h"
#include "ui/comm/TFormDialogoComunicacion.h"
#include "ui/comm/TFormParametrosSerie.h"
#include "ui/document/TDialogoSeleccionDirectorio.h"
#include "ui/document/TFormLocation.h"
#include "ui/document/TFormOpcionesDePrograma.h"
#include "ui/document/TFormPropiedades.h"
#include "ui/document/TFormRecursos.h"
#include "ui/document/TFormSaveOptions.h"
#include "ui/editing/TFormAdvertencias.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormMedicion.h"
#include "ui/editing/TFormMensajes.h"
#include "ui/editing/TFormModoEcuLeds.h"
#include "ui/editing/TFormRegistros.h"
#include "ui/editing/TFormSeleccEntradasAnalogicas.h"
#include "ui/editing/TFormSeleccEntradasDigitales.h"
#include "ui/editing/TFormSeleccionMandos.h"
#include "ui/records/TFormViewRegistros.h"
#include "ui/reports/TFormVistaReporte.h"

namespace dorva::ui {

ProgramWindows::ProgramWindows(const Variant& variant, Services& services)
    : main_(std::make_unique<TMainForm>(variant, services)) {
    // Every dialog is parented to the main window, so destroying main_ deletes them all; dialogs_
    // only points at them and owns none.
    QWidget* owner = main_.get();
    dialogs_.recursos = new TFormRecursos(variant, services.messages, owner);
    dialogs_.propiedades = new TFormPropiedades(owner);
    dialogs_.saveOptions = new TFormSaveOptions(owner);
    dialogs_.acercaDe = new TDialogAcercaDe(variant, owner);
    // The folder dialog has no field of its own: it is reached only through opciones and is freed
    // with its parent.
    auto* folder = new TDialogoSeleccionDirectorio(owner);
    dialogs_.opciones = new TFormOpcionesDePrograma(*folder, owner);
    dialogs_.location = new TFormLocation(owner);
    const Workspace& workspace = main_->session().workspace();
    dialogs_.editorEcuaciones = new TFormEditorEcuaciones(main_->session(), services, owner);
    dialogs_.seleccEntradasDigitales = new TFormSeleccEntradasDigitales(workspace, owner);
    dialogs_.seleccEntradasAnalogicas = new TFormSeleccEntradasAnalogicas(workspace, owner);
    dialogs_.seleccionMandos = new TFormSeleccionMandos(workspace, owner);
    // The editor must exist before the four dialogs that keep a reference to it.
    TFormEditorEcuaciones& editor = *dialogs_.editorEcuaciones;
    dialogs_.modoEcuLeds = new TFormModoEcuLeds(variant, services.messages, editor, owner);
    dialogs_.advertencias = new TFormAdvertencias(variant, services.messages, editor, owner);
    dialogs_.mensajes = new TFormMensajes(variant, services.messages, editor, owner);
    // Also needs seleccionMandos, created above.
    dialogs_.registros = new TFormRegistros(variant, services.messages, editor, *dialogs_.seleccionMandos, owner);
    // Needs the analog input selector built above.
    dialogs_.medicion =
        new TFormMedicion(workspace.document(), services.messages, *dialogs_.seleccEntradasAnalogicas, owner);
    // The link is built before both dialogs that take it by reference.
    dialogs_.link = new CommLink(variant, services.messages, main_->session().document().decimalSeparator(), owner);
    dialogs_.parametrosSerie = new TFormParametrosSerie(*dialogs_.link, services.messages, owner);
    dialogs_.comunicacion =
        new TFormDialogoComunicacion(*dialogs_.link, main_->session(), main_->commands(), services, owner);
    dialogs_.viewRegistros = new TFormViewRegistros(variant, main_->commands(), services, owner);
    dialogs_.reporte = new TFormVistaReporte(main_->session(), main_->commands(), services, owner);
    // Handed over last, when every pointer is set, because the main window must not use the
    // dialogs while it is being built.
    main_->attachDialogs(dialogs_);
}

// Defined here, where TMainForm is complete, because unique_ptr needs the full type to delete it.
ProgramWindows::~ProgramWindows() = default;

} // namespace dorva::ui
