/*
 * Builds the display options page as one grid: a contrast spin box with a sample, ruled text
 * fields for light, button repeat and menu time, and an editable list of default menus. Each
 * widget sends its value to the document through applyValue. Each onReload callback puts the
 * document's value back into its widget with that widget's signals blocked, so a reload never
 * sends the value it shows back as an edit.
 */
#include "ui/app/OptionsPage.h"

#include "core/logic/fields/ContrastSample.h"
#include "core/logic/fields/PlainIntegerField.h"
#include "core/logic/fields/TimeField.h"

#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace dorva::ui {
namespace {

constexpr int kAnyLength = 32767; // the default-menu list takes typed text of any length

} // namespace

OptionsPage::OptionsPage(const ConfigDocument& doc, QWidget* parent) : ConfigPage("PanelOpciones", "Opciones", doc, parent) {
    setHelpTopic(this, 9500);
    auto* grid = new QGridLayout;

    using Keys = RuledField::Keys;
    auto* contrastGroup = new QGroupBox("Contraste");
    auto* contrastLayout = new QHBoxLayout(contrastGroup);
    auto* contrast = new QSpinBox;
    contrast->setObjectName("UpDownContraste");
    contrast->setRange(0, 100);
    contrast->setSingleStep(1);
    // Steps by its arrows only, like the unit's own control.
    contrast->findChild<QLineEdit*>()->setReadOnly(true);
    auto* sample = new QLabel;
    sample->setObjectName("StaticTextContraste");
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumWidth(60);
    sample->setAutoFillBackground(true);
    contrastLayout->addWidget(contrast);
    contrastLayout->addWidget(sample);
    grid->addWidget(contrastGroup, 0, 0, 1, 3);
    // Each step of the spin box, one per arrow click, is applied at once, with its number as text.
    connect(contrast, &QSpinBox::valueChanged, this, [this](int position) {
        applyValue({ValueId::DisplayContrast}, std::to_string(position));
    });
    onReload([this, contrast, sample] {
        // Blocked so that setValue does not fire valueChanged and apply the loaded value as a
        // change.
        const QSignalBlocker quiet(contrast);
        contrast->setValue(this->doc().display.contrast);
        // The sample's text and its two greys come from contrastSample for the stored contrast;
        // the palette shows them as the label's text and background.
        const ContrastSample look = contrastSample(this->doc().display.contrast);
        sample->setText(toQ(look.text));
        QPalette palette = sample->palette();
        palette.setColor(QPalette::WindowText, QColor(look.textGrey, look.textGrey, look.textGrey));
        palette.setColor(QPalette::Window, QColor(look.backgroundGrey, look.backgroundGrey, look.backgroundGrey));
        sample->setPalette(palette);
    });

    addRuledField(grid, "EditLuz", "LCD luz", {ValueId::DisplayLight}, 3, Keys::Numeric,
                  [](const std::string& t) { return checkPlainInteger(PlainIntegerField::Light, t); });
    // The unit label goes in column 2 of the row the field was just added on, which is rowCount()
    // - 1.
    grid->addWidget(new QLabel("seg"), grid->rowCount() - 1, 2);
    const Variant& variant = doc.variant();
    addRuledField(grid, "EditPulsadores", QStringLiteral("Repetición de Pulsadores"), {ValueId::DisplayButtonRepeat}, 3,
                  Keys::Numeric,
                  [&variant = variant](const std::string& t) { return checkTimeField(variant, kButtonRepeatTicks, t); });
    grid->addWidget(new QLabel("ms"), grid->rowCount() - 1, 2);

    auto* menu = new QComboBox;
    menu->setObjectName("ComboBoxMenuDefecto");
    menu->setEditable(true);
    // NoInsert keeps typed texts out of the list of items.
    menu->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : kDefaultMenus)
        menu->addItem(toQ(item));
    grid->addWidget(new QLabel(QStringLiteral("Menú por defecto")), grid->rowCount(), 0);
    grid->addWidget(menu, grid->rowCount() - 1, 1);
    // A typed text that is none of the items leaves no item chosen.
    const auto choose = [this, menu] {
        // Example: a typed text that matches no item gives index -1, and -1 is the value applied.
        const int index = menu->findText(menu->currentText(), Qt::MatchExactly);
        applyValue({ValueId::DisplayDefaultMenu}, std::to_string(index));
    };
    connect(menu, &QComboBox::activated, this, choose);
    // A typed text is taken with Enter or on leaving the list (the list hands those to its edit
    // itself), and before a document command starts, as the fields' texts are.
    connect(menu->lineEdit(), &QLineEdit::editingFinished, this, choose);
    // Ruling the list's edit as a field, with a check that takes any text unchanged, means a
    // pending typed text is taken through choose when a command calls commitFocused.
    new RuledField(
        menu->lineEdit(), kAnyLength, Keys::Plain, doc.decimalSeparator(), fieldEditing(),
        [](const std::string& t) { return FieldResult{t}; }, [choose](const FieldResult&) { choose(); });
    onReload([this, menu] {
        const QSignalBlocker quiet(menu);
        const int index = this->doc().display.defaultMenu;
        // A stored -1 clears the choice only when the shown text is one of the items; a typed text
        // that matches none stays shown, which agrees with the stored -1.
        if (index >= 0 || menu->findText(menu->currentText(), Qt::MatchExactly) >= 0) menu->setCurrentIndex(index);
    });
    addRuledField(grid, "EditTiempoMenu", "Tiempo", {ValueId::DisplayMenuTime}, 3, Keys::Numeric,
                  [](const std::string& t) { return checkPlainInteger(PlainIntegerField::MenuTime, t); });
    grid->addWidget(new QLabel("seg"), grid->rowCount() - 1, 2);

    // The stretch in column 3, and in a row below the last one, keeps the controls packed at the
    // top left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    pageLayout()->addLayout(grid);
}

} // namespace dorva::ui
