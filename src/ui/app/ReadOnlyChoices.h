#pragma once
// Check lists and radio groups of the parameter pages, showing the document's choice. They take no
// clicks unless made editable.

#include <QStringList>

#include <functional>

class QGroupBox;
class QListWidget;
class QWidget;

namespace dorva::ui {

// A check list; showMarks ticks item i when `marked(i)` says so.
QListWidget* makeCheckList(const QString& name, const QStringList& items, QWidget* parent);
void showMarks(QListWidget* list, const std::function<bool(int)>& marked);
// Lets the user tick the list's items (the owner handles the ticks).
void makeCheckable(QListWidget* list);

// A radio group with one button per item.
QGroupBox* makeRadioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent);
void showChoice(QGroupBox* group, int index);
// Makes the group take clicks: `chosen` gets the index of the button the user clicks.
void onChoice(QGroupBox* group, std::function<void(int)> chosen);

} // namespace dorva::ui
