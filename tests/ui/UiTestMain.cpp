// The windows need an application object, in the programs' style, before any test makes one; they
// run offscreen.

#include "ui/platform/ProgramStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The offscreen platform reports on every dialog that it cannot pass size hints on; nothing to see.
QtMessageHandler standardHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains("propagateSizeHints")) standardHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dorva::ui::installProgramStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
