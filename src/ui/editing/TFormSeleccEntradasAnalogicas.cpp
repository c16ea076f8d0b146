/*
 * Lets the user pick an analog input from two lists laid out by a PickListPanel: remote analog
 * inputs and KNC-25 inputs. ask runs the panel's picker with a mask of the lists to offer, then
 * turns the working choice into a PickedValue against the workspace's document.
 */
#include "ui/editing/TFormSeleccEntradasAnalogicas.h"

#include "core/logic/Workspace.h"
#include "ui/editing/PickListPanel.h"

#include <QGridLayout>

namespace dorva::ui {

TFormSeleccEntradasAnalogicas::TFormSeleccEntradasAnalogicas(const Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace), panel_(new PickListPanel(*this, workspace)) {
    setUpChoiceWindow(this, "TFormSeleccEntradasAnalogicas", QStringLiteral("Selección de Entradas"), 10800);
    QGridLayout* lists = panel_->layOutPicker();
    panel_->addList(lists, 0, 1, PickList::AnalogRemote, "ComboBoxEntradasRemotas", "LabelEntradasRemotas",
                    QStringLiteral("Entradas Remotas"));
    panel_->addList(lists, 0, 0, PickList::KncInputs, "ComboBoxEntradasKNCI", "LabelEntradasKNCI",
                    QStringLiteral("Entradas KNC-25"));
    panel_->setFirstFocus(1);
}

// Mask 3 is 1 | 2, so both lists are offered.
std::optional<PickedValue> TFormSeleccEntradasAnalogicas::ask(const std::string& text) { return ask(text, 3); }

std::optional<PickedValue> TFormSeleccEntradasAnalogicas::ask(const std::string& text, int mask) {
    // When runPicker returns nothing (Escape or the close box), nothing is passed on; otherwise
    // the document is read at this moment, not when the dialog was built.
    const auto working = panel_->runPicker(text, mask);
    if (!working) return std::nullopt;
    return analogInputPicked(workspace_.document(), *working);
}

} // namespace dorva::ui
