/*
 * Declares the signalling page. The page holds its own PageEditing value for the dialogs, messages
 * and session its editors use. It also holds the mimic tab widget and the two mimic option lists
 * that it fills from the document and watches for focus and clicks.
 */
#pragma once

#include "core/editing/MimicOptionRules.h"
#include "ui/app/ConfigPage.h"
#include "ui/app/PageEditing.h"

class QListWidget;
class QListWidgetItem;

namespace dorva::ui {

// LEDs, annunciator, mimic (equations and options) and measurement.
class SignallingPage : public ConfigPage {
    Q_OBJECT
public:
    SignallingPage(const ConfigDocument& doc, const PageEditing& editing, QWidget* parent = nullptr);
    // Gives code outside the page access to the mimic tabs.
    QTabWidget* mimicTabs() const { return mimicTabs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListViewEcuLedsClick(int position);
    void ListViewAnunciadorClick(int position);
    void ListViewEcuacionesMimicoClick(int position);
    void ListViewMedicionClick(int position);
    void CheckListBoxClickCheck(MimicList list, QListWidgetItem* item);
    void showMimicMarks();

    // Held by value, so the page carries its own copy of the editing references it is given.
    PageEditing pageEditing_;
    QTabWidget* mimicTabs_;
    QListWidget* earthing_;
    QListWidget* diagram_;
};

} // namespace dorva::ui
