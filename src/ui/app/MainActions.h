#pragma once
// The main window's menus and toolbar: captions, accelerators, shortcuts, hints and help topics.
// Toolbar buttons are actions of their own whose enabled state follows their menu items.

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace dorva::ui {

class MainActions : public QObject {
    Q_OBJECT
public:
    explicit MainActions(QMainWindow& window);

    // Binds `command` to a menu item, and so to its toolbar button. Every command of the main window
    // acts through here: the field being typed in is ruled first, as when the focus leaves it.
    void onCommand(QAction* item, QObject* receiver, std::function<void()> command);
    // Rules the field being typed in, if there is one; false when the rule refused (its message
    // shown, the focus back in the field), and then the command must not go ahead.
    static bool takeTypedValue();

    QMenu *archivo, *edicion, *herramientas, *ver, *recursos, *conexion, *reportes, *ayuda;
    QAction *nuevo, *abrir, *guardar, *guardarComo, *cerrar, *propiedades, *salir;
    QAction *deshacer, *rehacer;
    QAction *referencias, *revision, *simulacion;
    QAction* subestacion;
    QAction *registros, *reporte, *opciones;
    QAction* definir;
    QAction *configurar, *comunicacion;
    QAction *general, *errores;
    QAction *contenido, *web, *acercaDe;

    QToolBar* toolBar;
    QAction *toolNuevo, *toolAbrir, *toolGuardar, *toolCerrar, *toolDeshacer, *toolRehacer, *toolRecursos, *toolConfigurar, *toolComunicacion,
        *toolPropiedades, *toolReporteGeneral, *toolReporteErrores;
};

} // namespace dorva::ui
