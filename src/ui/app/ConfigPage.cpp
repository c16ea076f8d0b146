/*
 * Implements the base of every configuration page. A title panel sits at the top of a vertical
 * layout, and builder helpers add an inner stacked notebook, its pages, tab widgets, list views
 * and grid fields. Each list view is recorded in views_, and each field or label registers a
 * refresher. reload() redraws all of them from the document, while showChanges() refreshes only
 * the changed rows and reruns refreshers only when values changed. addInnerNotebook must run
 * before addInnerPage, because pages are parented to inner_.
 */
#include "ui/app/ConfigPage.h"

#include "ui/app/DocumentTableModel.h"
#include "ui/app/PageTableListView.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dorva::ui {

ConfigPage::ConfigPage(const QString& name, const QString& title, const ConfigDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), title_(makeTitlePanel("PanelTituloPagina", title, this)),
      layout_(new QVBoxLayout(this)) {
    setObjectName(name);
    title_->setAlignment(Qt::AlignCenter);
    QFont font = title_->font();
    font.setBold(true);
    // The title font is 1.2 times the default point size, in bold.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title_->setFont(font);
    title_->setMinimumHeight(28);
    layout_->addWidget(title_);
}

QLabel* ConfigPage::makeTitlePanel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    return label;
}

void ConfigPage::reload() {
    for (PageTableListView* view : views_)
        view->reload();
    for (const auto& refresh : refreshers_)
        refresh();
}

void ConfigPage::showChanges(const DocumentChanges& changes) {
    for (PageTableListView* view : views_)
        for (TableId id : kAllTables)
            if (&tableOf(doc_, id) == view->tableModel()->table()) view->showRows(changes.rowsOf(id));
    // Field refreshers run only when values changed; row changes alone leave the fields as they
    // are.
    if (!changes.values.empty())
        for (const auto& refresh : refreshers_)
            refresh();
}

QStackedWidget* ConfigPage::addInnerNotebook(const QString& name) {
    inner_ = new QStackedWidget(this);
    inner_->setObjectName(name);
    // A stretch of 1 gives the notebook all height left under the title.
    layout_->addWidget(inner_, 1);
    return inner_;
}

QWidget* ConfigPage::addInnerPage(const QString& name) {
    auto* page = new QWidget(inner_);
    page->setObjectName(name);
    // The layout is created now because addTabs and addListView call page->layout().
    new QVBoxLayout(page);
    inner_->addWidget(page);
    return page;
}

QTabWidget* ConfigPage::addTabs(QWidget* page, const QString& name, int helpTopic) {
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(name);
    setHelpTopic(tabs, helpTopic);
    page->layout()->addWidget(tabs);
    return tabs;
}

QWidget* ConfigPage::addTab(QTabWidget* tabs, const QString& name, const QString& caption, int helpTopic) {
    auto* sheet = new QWidget(tabs);
    sheet->setObjectName(name);
    setHelpTopic(sheet, helpTopic);
    new QVBoxLayout(sheet);
    tabs->addTab(sheet, caption);
    return sheet;
}

PageTableListView* ConfigPage::addListView(QWidget* page, const QString& name, const Table* table,
                                           const QStringList& headers, int helpTopic) {
    auto* view = new PageTableListView(name, table, headers, page);
    setHelpTopic(view, helpTopic);
    page->layout()->addWidget(view);
    // Recorded so reload() and showChanges() reach this view.
    views_.push_back(view);
    return view;
}

QLineEdit* ConfigPage::addField(QGridLayout* grid, const QString& name, const QString& label,
                                std::function<std::string(const ConfigDocument&)> value, int width) {
    // An empty grid still counts one row: its first field goes there, so texts put in the field's row
    // stand beside it.
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    auto* caption = new QLabel(label);
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // The base field only displays; its text is set by the refresher registered below.
    edit->setReadOnly(true);
    edit->setMaxLength(width);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The width fits width + 2 zero digits in a fixed font plus 8 pixels. For example, a width of
    // 4 measures six zeros.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(width + 2, QChar('0'))) + 8);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    // The text is set on reload only, so the field stays empty until the page's first reload.
    onReload([this, edit, value = std::move(value)] { edit->setText(toQ(value(doc_))); });
    return edit;
}

QLineEdit* ConfigPage::addRuledField(QGridLayout* grid, const QString& name, const QString& label, ValueRef value,
                                     int width, RuledField::Keys keys, RuledField::Rule rule,
                                     RuledField::Accept accept) {
    QLineEdit* edit = addField(
        grid, name, label, [value](const ConfigDocument& d) { return valueText(d, value); }, width);
    // When no accept is given, the default writes the value through fieldEdit, but only if the
    // text differs from what the document holds.
    if (!accept)
        accept = [this, value](const FieldResult& result) {
            if (valueText(doc_, value) != result.text) apply(fieldEdit(value, result));
        };
    // The decimal separator is read once here, when the field is made.
    new RuledField(edit, width, keys, doc_.decimalSeparator(), fieldEditing_, std::move(rule), std::move(accept));
    return edit;
}

QLabel* ConfigPage::addLabel(QGridLayout* grid, int row, int column, const QString& name,
                             std::function<std::string(const ConfigDocument&)> text) {
    auto* label = new QLabel;
    label->setObjectName(name);
    grid->addWidget(label, row, column);
    // Like the fields, the label is filled on each reload from the document.
    onReload([this, label, text = std::move(text)] { label->setText(toQ(text(doc_))); });
    return label;
}

} // namespace dorva::ui
