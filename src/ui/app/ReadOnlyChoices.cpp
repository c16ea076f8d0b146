/*
 * Builds check lists and radio groups that show a value without taking clicks, because each whole
 * widget is transparent to the mouse. showMarks and showChoice set the shown state from an index.
 * makeCheckable and onChoice lift the transparency so the user can change it.
 */
#include "ui/app/ReadOnlyChoices.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dorva::ui {

QListWidget* makeCheckList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    for (const auto& text : items) {
        auto* item = new QListWidgetItem(text, list);
        // Enabled only, not user-checkable, so the mark changes only through showMarks.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    // As large as its items, never scrolled, so no mark is cut.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Width is the widest item plus the frame; height is row 0's height times the count plus the
    // frame. With frameWidth 1, rows of 20 and 5 items, the height is 100 + 6 = 106.
    const int frame = 2 * list->frameWidth() + 4;
    list->setFixedSize(list->sizeHintForColumn(0) + frame, list->sizeHintForRow(0) * list->count() + frame);
    // Clicks pass through to the page, so the marks cannot be changed by hand.
    list->setAttribute(Qt::WA_TransparentForMouseEvents);
    return list;
}

void showMarks(QListWidget* list, const std::function<bool(int)>& marked) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(marked(i) ? Qt::Checked : Qt::Unchecked);
}

void makeCheckable(QListWidget* list) {
    list->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
}

QGroupBox* makeRadioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    // Each button as wide as its mark and caption: a stretched button takes clicks only there, so the
    // rest of its row would look clickable and do nothing.
    for (const auto& text : items)
        layout->addWidget(new QRadioButton(text, group), 0, Qt::AlignLeft);
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    return group;
}

void showChoice(QGroupBox* group, int index) {
    // The buttons are direct children in creation order, so index i matches items[i].
    const auto buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == index);
}

void onChoice(QGroupBox* group, std::function<void(int)> chosen) {
    group->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const auto buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // i is captured by value, so each button reports its own index; the group is the context, so
    // the connections go with it.
    for (int i = 0; i < buttons.size(); ++i)
        QObject::connect(buttons[i], &QRadioButton::clicked, group, [chosen, i] { chosen(i); });
}

} // namespace dorva::ui
