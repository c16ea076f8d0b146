/*
 * Builds the main window's menu bar and toolbar. Every menu and item gets an object name, a
 * caption with its accelerator, a help topic and, where given, a shortcut or a hint. Toolbar
 * buttons are separate actions, and each one triggers its menu item, so it runs whatever command
 * onCommand bound to that item. All the buttons except Nuevo and Abrir take their enabled state
 * from the item or menu they stand for. onCommand binds a command so that it runs only after the
 * field being typed in has been ruled.
 */
#include "ui/app/MainActions.h"

#include "ui/editing/RuledField.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MenuItems.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace dorva::ui {
namespace {

// The menu and its menu-bar action both carry the object name and the help topic; the tool tips of
// its items are shown while the menu is open.
QMenu* addMenu(QMainWindow& window, const char* name, const QString& caption, int topic, const QString& hint = {}) {
    QMenu* menu = window.menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setStatusTip(hint);
    menu->setToolTipsVisible(true);
    setHelpTopic(menu->menuAction(), topic);
    setHelpTopic(menu, topic);
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, const QString& caption, int topic, const QKeySequence& shortcut = {}) {
    return addMenuItem(menu, name, caption, topic, shortcut);
}

QAction* addTool(QToolBar* bar, const char* name, QStyle::StandardPixmap icon, const QString& hint) {
    return addToolButton(bar, name, icon, hint);
}

} // namespace

MainActions::MainActions(QMainWindow& window) : QObject(&window) {
    window.menuBar()->setObjectName("MainMenu1");
    archivo = addMenu(window, "MenuItemArchivo", "&Archivo", 12800, "Opciones de Archivos");
    nuevo = addItem(archivo, "New1", "&Nuevo", 12900, QKeySequence("Ctrl+N"));
    abrir = addItem(archivo, "Open1", "&Abrir", 13000, QKeySequence("Ctrl+A"));
    guardar = addItem(archivo, "Save1", "&Guardar", 13100, QKeySequence("Ctrl+G"));
    guardarComo = addItem(archivo, "SaveAs1", "Guardar C&omo...", 13200);
    cerrar = addItem(archivo, "Close1", "&Cerrar", 13300, QKeySequence("Ctrl+C"));
    archivo->addSeparator();
    propiedades = addItem(archivo, "Propiedades1", "&Propiedades", 13400, QKeySequence("Ctrl+P"));
    archivo->addSeparator();
    salir = addItem(archivo, "Exit1", "&Salir", 13500);

    edicion = addMenu(window, "MenuItemEdicion", QStringLiteral("&Edición"), 0, "Deshacer y rehacer cambios");
    deshacer = addItem(edicion, "MenuItemDeshacer", "&Deshacer", 0, QKeySequence("Ctrl+Z"));
    rehacer = addItem(edicion, "MenuItemRehacer", "&Rehacer", 0);
    // setShortcuts replaces the list, so Rehacer answers to both Ctrl+Y and Ctrl+Shift+Z.
    rehacer->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});

    herramientas = addMenu(window, "MenuItemHerramientas", "&Herramientas", kTopicTools,
                           QStringLiteral("Herramientas sobre la lógica"));
    referencias = addItem(herramientas, "MenuItemReferencias", "&Referencias cruzadas...", kTopicCrossReference);
    revision = addItem(herramientas, "MenuItemRevision", "Re&visión de ecuaciones...", kTopicEquationReview);
    simulacion = addItem(herramientas, "MenuItemSimulacion", QStringLiteral("&Simulación lógica"), kTopicSimulation);
    subestacion = addItem(herramientas, "MenuItemSubestacion", QStringLiteral("&Subestación..."), kTopicSubstation);

    ver = addMenu(window, "MenuItemVer", "&Ver", 13600);
    registros = addItem(ver, "MenuItemRegistros", "&Registros", 13700, QKeySequence("F3"));
    reporte = addItem(ver, "MenuItemReporte", "&Reporte", 13800, QKeySequence("F4"));
    ver->addSeparator();
    opciones = addItem(ver, "Opciones1", "&Opciones...", 0);

    recursos = addMenu(window, "MenuItemRecursos", "&Recursos", 13900, "Definir recursos de hardware disponibles");
    definir = addItem(recursos, "MenuItemDefinir", "&Definir...", 14000, QKeySequence("Ctrl+R"));

    conexion = addMenu(window, "MenuItemConexion", QStringLiteral("&Conexión"), 14100,
                       QStringLiteral("Configurar parametros de comunicación. Conectar y desconectar"));
    configurar = addItem(conexion, "MenuItemConfigurar", "&Configurar...", 14200);
    comunicacion = addItem(conexion, "MenuItemComunicacion", QStringLiteral("Comunicación"), 14300);

    reportes = addMenu(window, "MenuItemReportes", "Re&portes", 14400);
    general = addItem(reportes, "MenuItemGeneral", "&General...", 14500);
    errores = addItem(reportes, "MenuItemErrores", "&Errores...", 14600);

    ayuda = addMenu(window, "MenuItemAyuda", "Ay&uda", 14700);
    contenido = addItem(ayuda, "Contents1", "&Contenido", 14800);
    web = addItem(ayuda, "MenuItemArveleqInWeb", "Arveleq en la &WEB", 14900);
    acercaDe = addItem(ayuda, "About1", "&Acerca de...", 15000);

    // The toolbar stays where it was added; the user cannot drag it.
    toolBar = window.addToolBar("ToolBar1");
    toolBar->setObjectName("ToolBar1");
    toolBar->setMovable(false);
    toolNuevo = addTool(toolBar, "ToolButtonNuevo", QStyle::SP_FileIcon, "Nuevo|Genera un archivo en blanco");
    toolAbrir = addTool(toolBar, "ToolButtonAbrir", QStyle::SP_DialogOpenButton,
                        "Abrir|Permite abrir un archivo previamente almacenado");
    toolGuardar =
        addTool(toolBar, "ToolButtonGuardar", QStyle::SP_DialogSaveButton, "Guardar|Guarda el archivo actual");
    toolCerrar = addTool(toolBar, "ToolButtonCerrar", QStyle::SP_DialogCloseButton, "Cerrar|Cierra el archivo actual");
    toolBar->addSeparator();
    toolDeshacer = addTool(toolBar, "ToolButtonDeshacer", QStyle::SP_ArrowBack,
                           QStringLiteral("Deshacer|Deshace el último cambio"));
    toolRehacer = addTool(toolBar, "ToolButtonRehacer", QStyle::SP_ArrowForward,
                          QStringLiteral("Rehacer|Rehace el último cambio deshecho"));
    toolBar->addSeparator();
    toolRecursos = addTool(toolBar, "ToolButtonRecursos", QStyle::SP_ComputerIcon,
                           "Recursos|Permite especificar los recursos de hardware disponibles");
    toolBar->addSeparator();
    toolConfigurar = addTool(toolBar, "ToolButtonConfigurar", QStyle::SP_DriveNetIcon,
                             QStringLiteral("Comunicación|Configura parámetros de la comunicación"));
    toolComunicacion = addTool(toolBar, "ToolButtonComunicacion", QStyle::SP_BrowserReload,
                               QStringLiteral("Comunicación|Permite seleccionar opciones de transmisión y recepción"));
    toolBar->addSeparator();
    toolPropiedades = addTool(toolBar, "ToolButtonPropiedades", QStyle::SP_FileDialogInfoView,
                              "Propiedades|Muestra Propiedades del archivo abierto(*.qxc)");
    toolReporteGeneral = addTool(toolBar, "ToolButtonReporteGeneral", QStyle::SP_FileDialogDetailedView,
                                 QStringLiteral("Reporte General|Genera reporte de la configuración"));
    toolReporteErrores = addTool(toolBar, "ToolButtonReporteErrores", QStyle::SP_MessageBoxWarning,
                                 "Reporte Errores| Genera una lista con los errores de la configuración");

    // Each tool triggers its menu item instead of running a command itself, so the item's
    // onCommand binding, with its ruling of the typed field, serves both. The Recursos tool starts
    // Definir, and the two report tools start General and Errores.
    for (auto [tool, item] :
         {std::pair{toolNuevo, nuevo}, std::pair{toolAbrir, abrir}, std::pair{toolGuardar, guardar},
          std::pair{toolCerrar, cerrar}, std::pair{toolDeshacer, deshacer}, std::pair{toolRehacer, rehacer},
          std::pair{toolRecursos, definir}, std::pair{toolConfigurar, configurar},
          std::pair{toolComunicacion, comunicacion}, std::pair{toolPropiedades, propiedades},
          std::pair{toolReporteGeneral, general}, std::pair{toolReporteErrores, errores}})
        connect(tool, &QAction::triggered, item, &QAction::trigger);

    // Each toolbar button takes the enabled state of its menu item or menu, whenever it changes.
    auto follow = [](QAction* follower, QAction* leader) {
        // The current state is copied first, because enabledChanged reports only later changes.
        follower->setEnabled(leader->isEnabled());
        // Each later change of the leader reaches the follower at once, for as long as both
        // actions exist.
        connect(leader, &QAction::enabledChanged, follower, &QAction::setEnabled);
    };
    follow(toolGuardar, guardar);
    follow(toolCerrar, cerrar);
    follow(toolDeshacer, deshacer);
    follow(toolRehacer, rehacer);
    // The Recursos tool follows the Recursos menu as a whole, not its Definir item.
    follow(toolRecursos, recursos->menuAction());
    follow(toolPropiedades, propiedades);
    // Configurar follows the Conexión menu, and the Configurar tool follows Configurar in turn, so
    // disabling that menu disables both of them.
    follow(configurar, conexion->menuAction());
    follow(toolConfigurar, configurar);
    follow(toolComunicacion, comunicacion);
    // Both report tools follow the Reportes menu, not the General and Errores items that they
    // trigger.
    follow(toolReporteGeneral, reportes->menuAction());
    follow(toolReporteErrores, reportes->menuAction());
}

void MainActions::onCommand(QAction* item, QObject* receiver, std::function<void()> command) {
    // The command is moved into the slot. With receiver as the context, the connection ends when
    // receiver is destroyed, and the slot runs in receiver's thread.
    connect(item, &QAction::triggered, receiver, [command = std::move(command)] {
        // The check comes on every trigger, from a menu item or a tool alike, and the command runs
        // only when the typed value was taken.
        if (takeTypedValue()) command();
    });
}

// RuledField::commitFocused decides both the ruling and the result.
bool MainActions::takeTypedValue() { return RuledField::commitFocused(); }

} // namespace dorva::ui
