#pragma once
// What the communication tests do and check around every transfer: the port chosen in the serial
// settings dialog, and after the transfer nothing of the link running, the port closed and the
// main window showing it.

#include "ProgramFixture.h"

#include "ui/comm/CommLink.h"

#include <QComboBox>
#include <QPushButton>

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

inline void expectLinkClosed(ProgramFixture& program, CommLink& link) {
    SerialLink& serial = link.link();
    EXPECT_EQ(serial.state(), LinkState::Closed);
    EXPECT_FALSE(serial.threadsAlive());
    EXPECT_FALSE(serial.port().isOpen());
    EXPECT_EQ(program.main().panelText(1), "Desconectado ");
    EXPECT_FALSE(program.main().linkConnected());
}

} // namespace dorva::ui::test
