#pragma once
// About the program: product line, version, maker and the maker's web address.

#include "core/variant/Variant.h"

#include <QDialog>

class QLabel;

namespace dorva::ui {

// The maker's web address, opened by the web menu item and the About link.
inline constexpr const char* kMakerAddress = "https://www.arveleq.example/";

// Opens the maker's address in the desktop's browser; false when none could be started.
bool openMakerAddress();

class TDialogAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit TDialogAcercaDe(const Variant& variant, QWidget* parent = nullptr);

private:
    void LabelWebClick();
    QLabel* link_;
};

} // namespace dorva::ui
