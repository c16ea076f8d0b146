#pragma once
// What the communication tests do and check around every transfer: the port chosen in the serial
// settings dialog, and after the transfer nothing of the link running, the port closed and the
// main window showing it.

#include "ProgramFixture.h"

#include "ui/comm/CommLink.h"
#include "ui/comm/TFormDialogoComunicacion.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace dorva::ui::test {

inline void choosePort(ProgramFixture& program, const std::string& port) {
    const QString name = QString::fromStdString(port);
    ProgramFixture::whenModal([name](QDialog* settings) {
        auto* ports = settings->findChild<QComboBox*>("ComboBoxPuerto");
        EXPECT_GE(ports->findText(name), 0) << "the port is listed";
        ports->setCurrentIndex(ports->findText(name));
        settings->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    program.main().actions().configurar->trigger();
}

// Counts the transfers the link announces as ended; a verified transmission ends once, after its
// read-back.
inline std::shared_ptr<int> countTransferEnds(CommLink& link) {
    auto ends = std::make_shared<int>(0);
    QObject::connect(&link, &CommLink::transferEnded, &link, [ends] { ++*ends; });
    QObject::connect(&link, &CommLink::verificationEnded, &link, [ends] { ++*ends; });
    return ends;
}

// Until the link has announced the end of one more transfer than `before` (its port closed and the
// last tick run), the calls that tick posted (the final message and state) are delivered and the
// dialog offers Conectar again; false when that does not come within `timeoutMs`.
inline bool waitForTransferEnd(const int& ends, int before, TFormDialogoComunicacion& dialog, int timeoutMs = 60000) {
    return QTest::qWaitFor(
        [&] {
            if (ends <= before) return false;
            QCoreApplication::sendPostedEvents();
            return dialog.ButtonConectar->isEnabled();
        },
        timeoutMs);
}

inline void expectLinkClosed(ProgramFixture& program, CommLink& link) {
    SerialLink& serial = link.link();
    EXPECT_EQ(serial.state(), LinkState::Closed);
    EXPECT_FALSE(serial.threadsAlive());
    EXPECT_FALSE(serial.port().isOpen());
    EXPECT_EQ(program.main().panelText(1), "Desconectado ");
    EXPECT_FALSE(program.main().linkConnected());
}

} // namespace dorva::ui::test
