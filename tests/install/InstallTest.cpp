// The installed layout: the programs in bin/ answering --version, the desktop entries valid, the
// MIME types declared in well-formed XML, the icons in the hicolor theme, and the launcher choosing
// the program of a file's generation.

#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// status -1 marks a program that did not start, did not finish in time or crashed.
struct Finished {
    int status = -1;
    QString out;
};

// Waits up to 120000 ms (two minutes). A program that cannot start also fails waitForFinished and
// gives the default Finished.
Finished run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000)) return {};
    return Finished{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                    QString::fromUtf8(p.readAllStandardOutput())};
}

// A key's value in a desktop entry, read as the desktop reads it (";" is no comment there).
QString entryValue(const QString& file, const QString& key) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The first line starting with "key=" wins. "Exec=dorva2 %f" gives "dorva2 %f", and "TryExec="
    // never matches "Exec". A missing file or key gives an empty string.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + "=")) return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return {};
}

class InstallTest : public ::testing::Test {
protected:
    // Installs once for the whole suite into a temporary prefix. Every test then reads from that
    // tree.
    static void SetUpTestSuite() {
        prefix = new QTemporaryDir;
        const Finished install = run(CMAKE_COMMAND, {"--install", DORVA_BINARY_DIR, "--prefix", prefix->path()});
        installed = install.status == 0;
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir removes the installed tree with it.
        delete prefix;
        prefix = nullptr;
    }
    // Each test stops at once when the install failed, rather than reporting missing files.
    void SetUp() override { ASSERT_TRUE(installed) << "cmake --install failed"; }
    static QString at(const QString& relative) { return QDir(prefix->path()).filePath(relative); }

    static inline QTemporaryDir* prefix = nullptr;
    static inline bool installed = false;
};

TEST_F(InstallTest, ProgramsAreInBinAndTellTheirVersion) {
    const std::pair<const char*, const char*> programs[] = {{"dorva2", "Dorva2 Versión 2.1\n"},
                                                            {"dorva1", "Dorva1 Versión 1.71\n"},
                                                            {"dorva-cli", "dorva-cli 2.1\n"},
                                                            {"qx4100-sim", "qx4100-sim 2.1\n"},
                                                            {"dorva-open", "dorva-open 2.1\n"}};
    for (const auto& [name, version] : programs) {
        SCOPED_TRACE(name);
        const QString program = at(QString("bin/") + name);
        ASSERT_TRUE(QFileInfo(program).isExecutable());
        const Finished r = run(program, {"--version"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, QString::fromUtf8(version));
    }
}

TEST_F(InstallTest, DesktopEntriesAreValidAndTheLauncherClaimsTheTypes) {
    // desktop-file-validate is optional: where it is not found, validation is skipped and the
    // other checks still run.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    const std::pair<const char*, const char*> entries[] = {
        {"dorva2.desktop", "dorva2 %f"}, {"dorva1.desktop", "dorva1 %f"}, {"dorva-open.desktop", "dorva-open %f"}};
    for (const auto& [name, exec] : entries) {
        SCOPED_TRACE(name);
        const QString file = at(QString("share/applications/") + name);
        ASSERT_TRUE(QFileInfo::exists(file));
        if (!validator.isEmpty()) {
            EXPECT_EQ(run(validator, {file}).status, 0);
        }
        EXPECT_EQ(entryValue(file, "Exec"), exec);
        // The first word of Exec must be a program in bin, so "dorva2 %f" needs bin/dorva2.
        EXPECT_TRUE(QFileInfo::exists(at("bin/" + entryValue(file, "Exec").section(' ', 0, 0))));
        const QString icon = entryValue(file, "Icon");
        // The Icon value must exist as a scalable SVG.
        EXPECT_TRUE(QFileInfo::exists(at("share/icons/hicolor/scalable/apps/" + icon + ".svg")));
    }
    // The launcher's MimeType list ends with ";", as desktop lists do.
    EXPECT_EQ(entryValue(at("share/applications/dorva-open.desktop"), "MimeType"),
              "application/x-dorva-configuration;application/x-dorva-readback;");
}

TEST_F(InstallTest, MimeFileIsWellFormedAndDeclaresBothExtensions) {
    QFile file(at("share/mime/packages/dorva.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList declared;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // The latest mime-type's type is remembered, so each glob is paired with its enclosing
        // type, giving entries such as "application/x-dorva-configuration *.qx2".
        if (xml.name() == u"mime-type") type = xml.attributes().value("type").toString();
        if (xml.name() == u"glob") declared << type + " " + xml.attributes().value("pattern").toString();
    }
    // hasError after the loop reports XML that ended badly.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The order matters: the configuration type is declared before the readback type.
    EXPECT_EQ(declared, (QStringList{"application/x-dorva-configuration *.qx2", "application/x-dorva-readback *.qxc"}));
}

TEST_F(InstallTest, IconsInEverySize) {
    for (const char* name : {"dorva2", "dorva1"})
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString png = at(QString("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
            EXPECT_TRUE(QFileInfo(png).size() > 0) << png.toStdString();
        }
    EXPECT_TRUE(QFileInfo::exists(at("share/doc/dorva/ayuda/index.html")));
}

TEST_F(InstallTest, LauncherChoosesTheProgramOfTheFilesGeneration) {
    QTemporaryDir files;
    // Saves a default document of the given generation under the temporary folder and returns its
    // path.
    auto write = [&](const QString& name, const dorva::Variant& variant) {
        const QString path = files.filePath(name);
        EXPECT_TRUE(dorva::saveTextLines(path.toStdString(),
                                         dorva::writeConfiguration(dorva::ConfigDocument(variant, '.'), false)));
        return path;
    };
    QFile junk(files.filePath("otro.qx2"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // A file whose version is unknown.
    junk.write("[Version archivo]\r\nVersion=Versión 9\r\n\r\n");
    junk.close();
    // A Dorva1 file opens dorva1. A name holding "; rm -rf" must reach the launcher as one
    // argument and still open dorva2. The unknown version and the missing file also fall back to
    // dorva2.
    const std::pair<QString, const char*> cases[] = {{write("uno.qx2", dorva::Variant::dorva1()), "dorva1\n"},
                                                     {write("dos; rm -rf.qx2", dorva::Variant::dorva2()), "dorva2\n"},
                                                     {files.filePath("otro.qx2"), "dorva2\n"},
                                                     {files.filePath("falta.qx2"), "dorva2\n"}};
    for (const auto& [file, program] : cases) {
        SCOPED_TRACE(file.toStdString());
        // --which prints the chosen program's name instead of starting it.
        const Finished r = run(at("bin/dorva-open"), {"--which", file});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, program);
    }
}

} // namespace
