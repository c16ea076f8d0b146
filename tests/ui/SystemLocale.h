#pragma once
// The system's regional settings while a test runs: the windows take their separator and their
// dates' locale from them.

#include <QLocale>

namespace dorva::ui::test {

class SystemLocale {
public:
    explicit SystemLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~SystemLocale() { QLocale::setDefault(saved_); }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    QLocale saved_;
};

} // namespace dorva::ui::test
