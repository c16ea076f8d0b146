#pragma once
// Working the equation editor as a user does, once a dialog's label has opened it.

#include "ProgramFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace dorva::ui::test {

// The equation editor that opens next gets `typed`, checked with Enter and accepted (Cancelar when
// the check left Aceptar disabled).
inline void typeInEditor(const QString& typed) {
    ProgramFixture::whenModal([typed](QDialog* editor) {
        auto* edit = editor->findChild<QLineEdit*>("Edit1");
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        auto* accept = editor->findChild<QPushButton*>("Button1");
        (accept->isEnabled() ? accept : editor->findChild<QPushButton*>("Button2"))->click();
    });
}

} // namespace dorva::ui::test
