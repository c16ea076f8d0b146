#include "ui/app/ConfigTree.h"

#include "ui/platform/HelpTopics.h"

#include <QSignalBlocker>

namespace dorva::ui {
namespace {

struct Area {
    const char* text;
    std::vector<const char*> sections;
};

std::vector<Area> areas(const Variant& variant) {
    std::vector<const char*> power{"Ecuaciones y Mandos", "Monoestable"};
    if (variant.hasWearBoard) power.push_back("Memoria y Captura");
    return {
        {"Señalización", {"Leds", "Anunciador", "Mimico", "Medicion"}},
        {"Salidas Potencia", power},
        {"Ent/Sal Digitales", {"Entradas", "Salidas"}},
        {"Ent/Sal Analógicas", {"Entradas", "Salidas"}},
        {"Ent/Sal Remotas", {"Entradas", "Salidas", "Datos Nodo"}},
        {"Administración de eventos", {"Advertencias", "Mensajes", "Registros"}},
        {"Supervisión", {"Parámetros", "Maniobras", "Bobina"}},
        {"Opciones", {}},
        {"Control de acceso", {}},
    };
}

Message refusal(const char* text) { return Message{text, kTitleWarning, MessageIcon::Information, MessageButtons::Ok}; }

} // namespace

ConfigTree::ConfigTree(const ConfigDocument& doc, QWidget* parent) : QTreeWidget(parent), doc_(doc) {
    setObjectName("TreeView1");
    setHelpTopic(this, 200);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* rootItem = new QTreeWidgetItem(this, {QStringLiteral("Configuración")});
    for (const auto& area : areas(doc.variant())) {
        auto* node = new QTreeWidgetItem(rootItem, {QString::fromUtf8(area.text)});
        for (const char* section : area.sections)
            new QTreeWidgetItem(node, {QString::fromUtf8(section)});
    }
    rootItem->setExpanded(true);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) emit placeSelected(placeOf(item));
    });
    connect(this, &QTreeWidget::itemExpanded, this, &ConfigTree::onExpanded);
}

TreePlace ConfigTree::placeOf(QTreeWidgetItem* item) {
    QTreeWidgetItem* parent = item->parent();
    if (!parent) return {0, -1, -1};
    if (!parent->parent()) return {1, parent->indexOfChild(item), -1};
    return {2, parent->parent()->indexOfChild(parent), parent->indexOfChild(item)};
}

void ConfigTree::collapseAreas() {
    const QSignalBlocker blocker(this);
    for (int i = 0; i < root()->childCount(); ++i)
        root()->child(i)->setExpanded(false);
}

std::optional<Message> ConfigTree::expandRefusal(int area, const ConfigDocument& doc) {
    switch (area) {
    case kAreaPowerOutputs:
        if (doc.boards.any(BoardKind::Knp23)) return std::nullopt;
        // A rack that takes a single KNP-23 names the missing board itself.
        return refusal(doc.variant().maxKnpBoards == 1 ? "Recurso KNP-23 no definido"
                                                       : "No se han definido recursos de\nsalidas de potencia");
    case kAreaDigitalIo:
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
    if (place.level != 1) return;
    if (auto message = expandRefusal(place.area, doc_)) {
        {
            const QSignalBlocker blocker(this);
            item->setExpanded(false);
        }
        emit expandRefused(*message);
    }
}

} // namespace dorva::ui
