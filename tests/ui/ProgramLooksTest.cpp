// What the programs show of themselves: the state images of the remote type rows, the About box's
// first line, and Qt's own texts in Spanish.

#include "ProgramFixture.h"

#include "core/logic/Supervision.h"
#include "ui/app/ProgramApplication.h"
#include "ui/app/StateIcons.h"
#include "ui/app/TDialogAcercaDe.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

TEST(StateImages, RemoteTypeRowsShowTheirTypeLetter) {
    struct Case {
        int state;
        char mark;
    };
    for (const Case& c : {Case{kStateRemoteAnalog, 'A'}, Case{kStateRemoteLevel, 'N'}, Case{kStateRemoteCommand, 'M'},
                          Case{kStateCorrect, ' '}, Case{kStateError, '!'}, Case{kStateEmpty, ' '}}) {
        // Remote rows show their type letter; correct and empty states show a blank.
        EXPECT_EQ(StateIcons::mark(c.state), QChar(c.mark)) << c.state;
        EXPECT_FALSE(StateIcons::icon(c.state).isNull()) << c.state;
    }
    // The state value 6 is outside the listed states and gets a null icon.
    EXPECT_TRUE(StateIcons::icon(6).isNull());
}

TEST(AboutBox, FirstLineIsEachProgramsOwn) {
    struct Case {
        const Variant* variant;
        const char* firstLine;
    };
    for (const Case& c : {Case{&Variant::dorva2(), "QX4100 - Configuración del equipo QX4100"},
                          Case{&Variant::dorva1(), "Dorva 1"}}) {
        // Each case builds its own fixture, because the variant is given to the windows when they
        // are built.
        ProgramFixture program(*c.variant);
        const auto* about = program.windows->dialogs().acercaDe;
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->findChild<QLabel*>("LabelProducto")->text(), QString::fromUtf8(c.firstLine));
        // The version label shows the variant's version text unchanged.
        EXPECT_EQ(about->findChild<QLabel*>("LabelVersion")->text(), QString::fromUtf8(c.variant->versionText.data(),
                                                                                     static_cast<int>(c.variant->versionText.size())));
    }
}

// A fresh box on each call, so the text reflects whichever translators are installed right then;
// the '&' mnemonic marker is dropped.
QString cancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove('&');
}

TEST(QtTexts, StandardButtonsSpeakSpanishOnceInstalled) {
    EXPECT_EQ(cancelText(), "Cancel");
    QTranslator* translator = installQtSpanish();
    ASSERT_NE(translator, nullptr) << "Qt's Spanish translations are missing (qt6-translations-l10n)";
    EXPECT_EQ(cancelText(), "Cancelar");
    // Removed and deleted so later tests see Qt's English texts again, as the last check confirms.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(cancelText(), "Cancel");
}

} // namespace
} // namespace dorva::ui::test
