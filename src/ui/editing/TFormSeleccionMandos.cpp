/*
 * Lets the user pick a command from a single PickListPanel list. ask always passes mask 1, so the
 * one list is offered, and commandPicked turns the working choice into a PickedValue against the
 * workspace's current document.
 */
#include "ui/editing/TFormSeleccionMandos.h"

#include "core/logic/Workspace.h"
#include "ui/editing/PickListPanel.h"

#include <QGridLayout>

namespace dorva::ui {

TFormSeleccionMandos::TFormSeleccionMandos(const Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace), panel_(new PickListPanel(*this, workspace)) {
    setUpChoiceWindow(this, "TFormSeleccionMandos", QStringLiteral("Selección de mandos"), 11100);
    panel_->addList(panel_->layOutPicker(), 0, 0, PickList::Commands, "ComboBoxMandos", "LabelMandos",
                    QStringLiteral("Mandos Disponibles"));
}

std::optional<PickedValue> TFormSeleccionMandos::ask(const std::string& text) {
    const auto working = panel_->runPicker(text, 1);
    if (!working) return std::nullopt;
    return commandPicked(workspace_.document(), *working);
}

} // namespace dorva::ui
