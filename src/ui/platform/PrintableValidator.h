#pragma once
// Lets through only characters 32 .. 126, the ones the unit's display and the files carry as typed.

#include <QValidator>

namespace dorva::ui {

class PrintableValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace dorva::ui
