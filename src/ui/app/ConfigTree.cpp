/*
 * Builds the configuration tree from the variant: a root, one node per area, and that area's
 * sections. Section labels come from the core's page entry for each TableId. Selecting a node
 * emits its place as level, area index and section index. Expanding an area asks expandRefusal; a
 * refused area is collapsed again with signals blocked, and the message is emitted to be shown.
 * The area order in areas() must follow TreeArea, since area indices are used as page indices.
 */
#include "ui/app/ConfigTree.h"

#include "core/document/TableId.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QSignalBlocker>

namespace dorva::ui {
namespace {

struct Area {
    std::string_view text;
    std::vector<std::string_view> sections;
};

// The pages of the tables named as the core names them; the sections without a table here.
std::vector<Area> areas(const Variant& variant) {
    using enum TableId;
    const auto area = [](TableId table) { return pageOf(table).area; };
    const auto section = [](TableId table) { return pageOf(table).section; };
    // The wear-board section is added only for variants with that board, so this area has either
    // two or three sections.
    std::vector<std::string_view> power{section(PowerOutputs), section(Monostables)};
    if (variant.hasWearBoard) power.push_back(section(WearBoard));
    return {
        {area(Leds), {section(Leds), section(Annunciator), section(Mimic), section(Measurement)}},
        {area(PowerOutputs), power},
        {area(DigitalInputs), {section(DigitalInputs), section(DigitalOutputs)}},
        {area(AnalogInputs), {section(AnalogInputs), section(AnalogOutputs)}},
        {area(RemoteInputTypes), {section(RemoteInputTypes), section(RemoteOutputTypes), "Datos Nodo"}},
        {area(Warnings), {section(Warnings), section(Messages), section(Records)}},
        {area(CoilInputs), {"Parámetros", section(OpeningManoeuvres), section(CoilInputs)}},
        {"Opciones", {}},
        {area(Users), {}},
    };
}

// Every refusal is shown as an information message with a single OK button.
Message refusal(const char* text) { return Message{text, kTitleWarning, MessageIcon::Information, MessageButtons::Ok}; }

} // namespace

ConfigTree::ConfigTree(const ConfigDocument& doc, QWidget* parent) : QTreeWidget(parent), doc_(doc) {
    setObjectName("TreeView1");
    setHelpTopic(this, 200);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* rootItem = new QTreeWidgetItem(this, {QStringLiteral("Configuración")});
    for (const auto& area : areas(doc.variant())) {
        auto* node = new QTreeWidgetItem(rootItem, {toQ(area.text)});
        for (const std::string_view section : area.sections)
            new QTreeWidgetItem(node, {toQ(section)});
    }
    rootItem->setExpanded(true);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // A null current item emits nothing.
        if (item) emit placeSelected(placeOf(item));
    });
    connect(this, &QTreeWidget::itemExpanded, this, &ConfigTree::onExpanded);
}

TreePlace ConfigTree::placeOf(QTreeWidgetItem* item) {
    QTreeWidgetItem* parent = item->parent();
    // For example, a section under the third area gives {2, 2, its index}, and the root gives {0,
    // -1, -1}.
    if (!parent) return {0, -1, -1};
    if (!parent->parent()) return {1, parent->indexOfChild(item), -1};
    return {2, parent->parent()->indexOfChild(parent), parent->indexOfChild(item)};
}

void ConfigTree::collapseAreas() {
    // The tree's signals are blocked while the areas collapse, so the collapsing emits no
    // notifications.
    const QSignalBlocker blocker(this);
    for (int i = 0; i < root()->childCount(); ++i)
        root()->child(i)->setExpanded(false);
}

std::optional<Message> ConfigTree::expandRefusal(int area, const ConfigDocument& doc) {
    switch (area) {
    case kAreaPowerOutputs:
        // Any one KNP-23 board is enough to open the power outputs area.
        if (doc.boards.any(BoardKind::Knp23)) return std::nullopt;
        // A rack that takes a single KNP-23 names the missing board itself.
        return refusal(doc.variant().maxKnpBoards == 1 ? "Recurso KNP-23 no definido"
                                                       : "No se han definido recursos de\nsalidas de potencia");
    case kAreaDigitalIo:
        // Either list having rows is enough to open the area.
        if (!doc.digitalInputs.empty() || !doc.digitalOutputs.empty()) return std::nullopt;
        return refusal("No se han definido recursos de\nentradas o salidas digitales");
    case kAreaAnalogIo:
        if (!doc.analogInputs.empty() || !doc.analogOutputs.empty()) return std::nullopt;
        return refusal("No se han definido recursos de\nentradas o salidas analógicas");
    default:
        return std::nullopt;
    }
}

void ConfigTree::onExpanded(QTreeWidgetItem* item) {
    const TreePlace place = placeOf(item);
    // Only area nodes are checked; expanding the root or a section is never refused.
    if (place.level != 1) return;
    if (auto message = expandRefusal(place.area, doc_)) {
        {
            // The blocker is scoped to the collapse, so the refusal signal below is emitted with
            // signals unblocked.
            const QSignalBlocker blocker(this);
            item->setExpanded(false);
        }
        emit expandRefused(*message);
    }
}

} // namespace dorva::ui
