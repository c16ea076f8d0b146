#include "ui/app/OptionsPage.h"

#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

namespace dorva::ui {

OptionsPage::OptionsPage(ConfigDocument& doc, QWidget* parent) : ConfigPage("PanelOpciones", "Opciones", doc, parent) {
    setHelpTopic(this, 9500);
    auto* grid = new QGridLayout;

    auto* contrastGroup = new QGroupBox("Contraste");
    auto* contrastLayout = new QHBoxLayout(contrastGroup);
    auto* contrast = new QSlider(Qt::Horizontal);
    contrast->setObjectName("UpDownContraste");
    contrast->setRange(0, 100);
    contrast->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* sample = new QLabel;
    sample->setObjectName("StaticTextContraste");
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumWidth(60);
    sample->setAutoFillBackground(true);
    contrastLayout->addWidget(contrast);
    contrastLayout->addWidget(sample);
    grid->addWidget(contrastGroup, 0, 0, 1, 3);
    onReload([this, contrast, sample] {
        contrast->setValue(this->doc().display.contrast);
        sample->setText(QString::number(this->doc().display.contrast) + "%");
    });

    addField(
        grid, "EditLuz", "LCD luz", [](const ConfigDocument& d) { return d.display.light; }, 3);
    grid->addWidget(new QLabel("seg"), grid->rowCount() - 1, 2);
    addField(
        grid, "EditPulsadores", QStringLiteral("Repetición de Pulsadores"),
        [](const ConfigDocument& d) { return d.display.buttonRepeat; }, 3);
    grid->addWidget(new QLabel("ms"), grid->rowCount() - 1, 2);

    auto* menu = new QComboBox;
    menu->setObjectName("ComboBoxMenuDefecto");
    for (const char* item : kDefaultMenus)
        menu->addItem(toQ(item));
    menu->setAttribute(Qt::WA_TransparentForMouseEvents);
    menu->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(new QLabel(QStringLiteral("Menú por defecto")), grid->rowCount(), 0);
    grid->addWidget(menu, grid->rowCount() - 1, 1);
    onReload([this, menu] { menu->setCurrentIndex(this->doc().display.defaultMenu); });
    addField(
        grid, "EditTiempoMenu", "Tiempo", [](const ConfigDocument& d) { return d.display.menuTime; }, 3);
    grid->addWidget(new QLabel("seg"), grid->rowCount() - 1, 2);

    grid->setColumnStretch(3, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    pageLayout()->addLayout(grid);
}

} // namespace dorva::ui
