/*
 * Starts a desktop program from its variant. It answers --version before any Qt object exists,
 * then builds the application, style, translations and arguments. Next it chooses real or scripted
 * message and file services and builds every window through ProgramWindows. The screenshot run
 * arms a short timer before each dialog is asked, so the timer can grab and reject that dialog
 * while the ask is waiting; the calls therefore run one after another. Otherwise the main window
 * shows and the event loop runs, with FILE opened from a zero-delay timer.
 */
#include "ui/app/ProgramMain.h"

#include "ui/app/ProgramApplication.h"
#include "ui/app/ProgramWindows.h"
#include "ui/app/TMainForm.h"
#include "ui/comm/TFormDialogoComunicacion.h"
#include "ui/document/TFormRecursos.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormRegistros.h"
#include "ui/platform/HelpContext.h"
#include "ui/platform/HelpWindow.h"
#include "ui/platform/ProgramSettings.h"
#include "ui/platform/ProgramStyle.h"
#include "ui/platform/QtFileDialogService.h"
#include "ui/platform/QtMessageService.h"
#include "ui/platform/QtText.h"
#include "ui/platform/RecordingMessageService.h"
#include "ui/platform/ScriptedFileDialogService.h"
#include "ui/records/TFormViewRegistros.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace dorva::ui {
namespace {

// The equation editor on a sample equation of the KNT-21 in slot A, checked so that Aceptar is enabled.
void takeEditorScreenshot(TMainForm& main, const QString& folder) {
    // The timer is armed before ask so it fires while the editor is up; pressing Aceptar first
    // gives the picture its checked state, and reject lets ask return.
    auto* editor = main.findChild<TFormEditorEcuaciones*>();
    QTimer::singleShot(300, [editor, folder] {
        editor->findChild<QToolButton*>("ButtonACEPTAR")->click();
        editor->grab().save(QDir(folder).filePath("editor-ecuaciones.png"));
        editor->reject();
    });
    editor->ask(0, "IdA01 & ( IdA02 # ! IfLO ) & TR 500 IdA03");
}

// The record dialog on a record triggered by an equation.
void takeRecordScreenshot(TMainForm& main, const QString& folder) {
    auto* dialog = main.findChild<TFormRegistros*>();
    QTimer::singleShot(300, [dialog, folder] {
        dialog->grab().save(QDir(folder).filePath("dialogo-registro.png"));
        dialog->reject();
    });
    // The command field takes the variant's own empty command code, so the sample record suits
    // whichever program runs.
    dialog->ask(4, "R05",
                {"IdA01 & ! IdA02 ", "", "", main.session().variant().emptyCommandCode(), "Disparo interruptor ",
                 "Ascendente", 0});
}

// Opens the file the scripted dialog hands over, shows the LED section and saves the main window, then the resources
// dialog.
void takeScreenshots(TMainForm& main, const QString& folder) {
    // open() takes its path from the scripted file dialog, whose single answer runProgram set to
    // FILE.
    main.commands().open();
    main.tree().setCurrentItem(main.tree().sectionNode(kAreaSignalling, 0));
    main.tree().areaNode(kAreaSignalling)->setExpanded(true);
    // Lets the tree selection and the expanded area repaint before the grab.
    QApplication::processEvents();
    // The picture name is the lower-cased program name followed by -leds.png.
    main.grab().save(QDir(folder).filePath(toQ(main.session().variant().programName).toLower() + "-leds.png"));
    // The resources dialog is found as the active modal widget when the timer fires; if none is
    // modal then, no picture is taken.
    QTimer::singleShot(300, [folder] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->grab().save(QDir(folder).filePath("recursos.png"));
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    main.findChild<TFormRecursos*>()->ask(main.session().document().boards);
    takeEditorScreenshot(main, folder);
    // Each of these returns only once its timer has rejected the dialog, so the pictures are taken
    // in this order.
    takeRecordScreenshot(main, folder);
}

// The communication dialog and, given a records file, the records viewer on it: its list, its charts
// and the print preview of the list.
void takeWindowScreenshots(const ProgramDialogs& dialogs, const QString& folder, const QString& records) {
    // The communication dialog is modeless: it is shown, painted by processEvents, grabbed and
    // hidden again.
    dialogs.comunicacion->show();
    QApplication::processEvents();
    dialogs.comunicacion->grab().save(QDir(folder).filePath("comunicacion.png"));
    dialogs.comunicacion->hide();
    // RECORDS is optional; screenshot.value(2) is empty when only FOLDER and FILE were given, and
    // the run stops here.
    if (records.isEmpty()) return;
    dialogs.viewRegistros->resize(1280, 800);
    dialogs.viewRegistros->show();
    dialogs.viewRegistros->openFile(records);
    // Selects the first record so the list has a current row in the picture.
    dialogs.viewRegistros->ListViewRegistros->selectRow(0);
    QApplication::processEvents();
    dialogs.viewRegistros->grab().save(QDir(folder).filePath("registros.png"));
    // Tab 1 holds the charts, grabbed as registros-graficos.png.
    dialogs.viewRegistros->tabs->setCurrentIndex(1);
    QApplication::processEvents();
    dialogs.viewRegistros->grab().save(QDir(folder).filePath("registros-graficos.png"));
    QTimer::singleShot(300, [folder] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            preview->resize(1000, 760);
            QApplication::processEvents();
            preview->grab().save(QDir(folder).filePath("registros-vista-previa.png"));
            static_cast<QDialog*>(preview)->reject();
        }
    });
    // The timer above takes whatever modal widget this print command shows, resizes it to 1000 by
    // 760, grabs it and rejects it.
    dialogs.viewRegistros->Imprimir1Click();
}

} // namespace

ProgramArguments parseProgramArguments(const QStringList& args) {
    ProgramArguments parsed;
    bool optionsEnded = false;
    // Index 0 is the program itself. The loop ends at the first error, so error holds a single
    // message.
    for (qsizetype i = 1; i < args.size() && parsed.error.isEmpty(); ++i) {
        const QString& arg = args[i];
        // After "--", every argument, even one starting with '-', counts as FILE.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--exit-when-ready") {
            parsed.exitWhenReady = true;
        } else if (!optionsEnded && arg == "--screenshot") {
            // FOLDER and FILE are required. For {prog, --screenshot, out}, i is 1 and 1+2 = 3 >=
            // 3, which gives the error.
            if (i + 2 >= args.size()) {
                parsed.error = QStringLiteral("--screenshot espera CARPETA ARCHIVO [REGISTROS]");
                // The loop condition sees the error and ends the parse.
                continue;
            }
            parsed.screenshot = {args[i + 1], args[i + 2]};
            i += 2;
            // RECORDS is taken only when the next argument does not start with '-'. For {prog,
            // --screenshot, out, cfg, --}, two values are taken and "--" is left to end the
            // options.
            if (i + 1 < args.size() && !args[i + 1].startsWith('-')) parsed.screenshot.push_back(args[++i]);
        } else if (!optionsEnded && arg.startsWith('-') && arg != "-") {
            parsed.error = QStringLiteral("opción desconocida '%1'").arg(arg);
        } else if (parsed.file.isEmpty()) {
            parsed.file = arg;
        } else {
            parsed.error = QStringLiteral("se espera un solo ARCHIVO, sobra '%1'").arg(arg);
        }
    }
    return parsed;
}

void openFileArgument(TMainForm& main, const QString& file) {
    if (file.isEmpty()) return;
    // The suffix compares without case, so "Unit.QXC" opens as ReadBack; any other suffix, or
    // none, opens as Configuration.
    const bool readBack = QFileInfo(file).suffix().compare("qxc", Qt::CaseInsensitive) == 0;
    main.commands().openPath(toStd(file), readBack ? DocumentKind::ReadBack : DocumentKind::Configuration);
}

int runProgram(const Variant& variant, int argc, char** argv) {
    // --version is checked on the raw argv, so it matches anywhere, even after "--", and no
    // application object is built.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--version") {
            std::printf("%s %s\n", std::string(variant.programName).c_str(), std::string(variant.versionText).c_str());
            return 0;
        }
    // Started before the application object so the reported time includes its setup.
    QElapsedTimer sinceEntry;
    sinceEntry.start();
    ProgramApplication app(argc, argv);
    installProgramStyle();
    installQtSpanish();
    QApplication::setApplicationName(toQ(variant.title));
    QApplication::setOrganizationName(kSettingsOrganisation);
    const ProgramArguments args = parseProgramArguments(QApplication::arguments());
    if (!args.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\nuso: %s [--exit-when-ready] [--] [ARCHIVO]\n", argv[0], qPrintable(args.error),
                     argv[0]);
        // Exit code 2 marks a usage error; no window has been created.
        return 2;
    }
    const bool scripted = !args.screenshot.isEmpty();

    QtMessageService screenMessages;
    RecordingMessageService recordedMessages;
    QtFileDialogService screenFiles;
    ScriptedFileDialogService scriptedFiles;
    // The scripted dialog holds exactly one answer, FILE, used by open() in takeScreenshots.
    if (scripted) scriptedFiles.answers.push_back(FileChoice{args.screenshot[1], 1});
    ProgramSettings settings;
    HelpWindow help;
    // The scripted run records messages instead of showing boxes and answers file dialogs from the
    // script. These services are declared before the try, so they outlive every window.
    Services services{scripted ? static_cast<MessageService&>(recordedMessages) : screenMessages,
                      scripted ? static_cast<FileDialogService&>(scriptedFiles) : screenFiles, settings, help};
    try {
        // Built inside the try, so an exception while creating the windows reaches the box below
        // and exit code 1.
        ProgramWindows windows(variant, services);
        HelpContext helpContext(help);
        // Declared after the windows, the help filter is removed before they are destroyed.
        app.installEventFilter(&helpContext);
        TMainForm& main = windows.main();
        if (scripted) {
            main.resize(1100, 700);
            main.show();
            takeScreenshots(main, args.screenshot[0]);
            takeWindowScreenshots(windows.dialogs(), args.screenshot[0], args.screenshot.value(2));
            const auto print = [](const Message& m) {
                std::fprintf(stderr, "%s: %s\n", m.title.c_str(), m.text.c_str());
            };
            // Messages recorded during the run, both those shown and those kept from each reading,
            // go to stderr.
            for (const Message& m : recordedMessages.shown)
                print(m);
            for (const ReadingMessages& reading : recordedMessages.readings)
                for (const Message& m : reading.kept)
                    print(m);
            // The screenshot run never enters the event loop.
            return 0;
        }
        main.showMaximized();
        // The zero delay opens FILE once the loop runs and the window is up; the timer is tied to
        // main, so it is dropped if main is gone.
        QTimer::singleShot(0, &main, [&main, file = args.file] { openFileArgument(main, file); });
        if (args.exitWhenReady)
            QTimer::singleShot(0, &app, [&] {
                std::printf("%lld ms\n", static_cast<long long>(sinceEntry.elapsed()));
                // Ends every event loop at once, a dialog's included, without the closing questions:
                // a timing run never waits for an answer.
                QCoreApplication::exit(0);
            });
        return QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, toQ(variant.title), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}

} // namespace dorva::ui
