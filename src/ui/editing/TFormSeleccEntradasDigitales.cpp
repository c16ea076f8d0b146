/*
 * Lets the user pick a digital input from up to four lists in a two-by-two grid, laid out by a
 * PickListPanel. ask runs the panel's picker with the caller's mask and turns the working choice
 * into a PickedValue against the workspace's current document.
 */
#include "ui/editing/TFormSeleccEntradasDigitales.h"

#include "core/logic/Workspace.h"
#include "ui/editing/PickListPanel.h"

#include <QGridLayout>

namespace dorva::ui {

TFormSeleccEntradasDigitales::TFormSeleccEntradasDigitales(const Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace), panel_(new PickListPanel(*this, workspace)) {
    setUpChoiceWindow(this, "TFormSeleccEntradasDigitales", QStringLiteral("Selección de entradas"), 10300);
    QGridLayout* lists = panel_->layOutPicker();
    panel_->addList(lists, 0, 0, PickList::KntInputs, "ComboBoxEntradasKNT", "LabelEntradasKNT",
                    QStringLiteral("Entradas KNT-21"));
    panel_->addList(lists, 0, 1, PickList::KnpInputs, "ComboBoxEntradasKNP", "LabelEntradasKNP",
                    QStringLiteral("Entradas KNP-23"));
    // The grid places KNT-21 and KNP-23 in the first row and the predefined and remote inputs in
    // the second.
    panel_->addList(lists, 1, 0, PickList::Predefined, "ComboBoxEntradasPredefinidas", "LabelEntradasPredefinidas",
                    QStringLiteral("Entradas Predefinidas"));
    panel_->addList(lists, 1, 1, PickList::RemoteLevel, "ComboBoxEntradasRemotas", "LabelEntradasRemotas",
                    QStringLiteral("Entradas Remotas"));
}

// There is no default mask here, so each caller decides which of the four lists appear.
std::optional<PickedValue> TFormSeleccEntradasDigitales::ask(const std::string& text, int mask) {
    const auto working = panel_->runPicker(text, mask);
    // Leaving without a choice yields nothing; the conversion runs only on Aceptar.
    if (!working) return std::nullopt;
    return digitalInputPicked(workspace_.document(), *working);
}

} // namespace dorva::ui
