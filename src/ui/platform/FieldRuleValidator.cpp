/*
 * Wraps a core field rule as a Qt validator, so a field accepts only text that the rule accepts.
 */
#include "ui/platform/FieldRuleValidator.h"

#include "ui/platform/QtText.h"

namespace dorva::ui {

FieldRuleValidator::FieldRuleValidator(Rule rule, QObject* parent) : QValidator(parent), rule_(std::move(rule)) {}

QValidator::State FieldRuleValidator::validate(QString& input, int&) const {
    // The cursor position is ignored and Intermediate is never returned, so an edit is refused
    // whenever the rule rejects the text it would produce.
    return rule_(toStd(input)).accepted ? Acceptable : Invalid;
}

} // namespace dorva::ui
