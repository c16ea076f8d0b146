#pragma once
// One page of the configuration notebook: a title, an optional inner notebook whose pages the tree's
// second level selects, list views over document tables and fields showing document values.

#include "core/document/ConfigDocument.h"
#include "core/editing/DocumentEdit.h"
#include "core/editing/DocumentValue.h"
#include "ui/editing/FieldEditing.h"
#include "ui/editing/RuledField.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;

namespace dorva::ui {

class PageTableListView;

class ConfigPage : public QWidget {
    Q_OBJECT
public:
    ConfigPage(const QString& name, const QString& title, const ConfigDocument& doc, QWidget* parent = nullptr);

    // Shows the document as it is now.
    void reload();
    // Shows what an edit changed: the changed rows of its list views, and its fields when a value
    // changed.
    void showChanges(const DocumentChanges& changes);
    QStackedWidget* innerNotebook() const { return inner_; }
    // How the page's fields and choices reach the document; set by the main window.
    FieldEditing& fieldEditing() { return fieldEditing_; }

protected:
    const ConfigDocument& doc() const { return doc_; }
    QBoxLayout* pageLayout() const { return layout_; }

    QStackedWidget* addInnerNotebook(const QString& name);
    // A page of the inner notebook, laid out top to bottom.
    QWidget* addInnerPage(const QString& name);
    // A raised panel that titles what follows it.
    static QLabel* makeTitlePanel(const QString& name, const QString& text, QWidget* parent);
    QTabWidget* addTabs(QWidget* page, const QString& name, int helpTopic);
    QWidget* addTab(QTabWidget* tabs, const QString& name, const QString& caption, int helpTopic = 0);
    PageTableListView* addListView(QWidget* page, const QString& name, const Table* table, const QStringList& headers,
                                   int helpTopic = 0);

    // A read-only field in a row of `grid`: its label, the value and, when given, a text after it.
    QLineEdit* addField(QGridLayout* grid, const QString& name, const QString& label,
                        std::function<std::string(const ConfigDocument&)> value, int width);
    QLabel* addLabel(QGridLayout* grid, int row, int column, const QString& name,
                     std::function<std::string(const ConfigDocument&)> text);
    // An editable field showing `value`, its rule run on every exit; an accepted text is written as
    // the value, or through `accept` when given.
    QLineEdit* addRuledField(QGridLayout* grid, const QString& name, const QString& label, ValueRef value, int width,
                             RuledField::Keys keys, RuledField::Rule rule, RuledField::Accept accept = {});
    void apply(const DocumentEdit& edit) const {
        if (fieldEditing_.apply) fieldEditing_.apply(edit);
    }
    // Writes the value unless it holds that text already: an edit that changes nothing would
    // still end the redo history.
    void applyValue(ValueRef value, const std::string& text) const {
        if (valueText(doc_, value) != text) apply(valueEdit(value, text));
    }
    void onReload(std::function<void()> refresh) { refreshers_.push_back(std::move(refresh)); }

private:
    const ConfigDocument& doc_;
    FieldEditing fieldEditing_;
    QLabel* title_;
    QBoxLayout* layout_;
    QStackedWidget* inner_ = nullptr;
    std::vector<PageTableListView*> views_;
    std::vector<std::function<void()>> refreshers_;
};

} // namespace dorva::ui
