#pragma once
// Lets a field be typed into only as far as a core field rule takes the text, so the window and
// the core refuse the same texts.

#include "core/logic/fields/FieldResult.h"

#include <QValidator>

#include <functional>
#include <string_view>

namespace dorva::ui {

class FieldRuleValidator : public QValidator {
    Q_OBJECT
public:
    using Rule = std::function<FieldResult(std::string_view text)>;
    FieldRuleValidator(Rule rule, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    Rule rule_;
};

} // namespace dorva::ui
