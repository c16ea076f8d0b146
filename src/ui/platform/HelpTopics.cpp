/*
 * Maps help topic numbers to a page and anchor in the help resources, and stores each widget's or
 * action's topic as a dynamic property. helpAddress searches the range table, while helpTopic and
 * nearestHelpTopic read the property that setHelpTopic writes, with 0 meaning no topic.
 */
#include "ui/platform/HelpTopics.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

#include <array>

namespace dorva::ui {
namespace {

constexpr const char* kTopicProperty = "helpTopic";

struct TopicRange {
    int first, last;
    const char* page;
};

// One page per area of the program; topic numbers of an area lie in one range.
constexpr std::array<TopicRange, 25> kPages{{
    {6, 6, "supervision"},
    {100, 200, "ventana"},
    {400, 1600, "senalizacion"},
    {2200, 2900, "salidas-potencia"},
    {3100, 4000, "digitales"},
    {4400, 4800, "analogicas"},
    {5100, 5800, "remotas"},
    {6200, 7400, "eventos"},
    {7900, 9300, "supervision"},
    {9500, 9500, "opciones"},
    {9600, 9900, "acceso"},
    {10000, 10000, "ecuaciones"},
    {10200, 10200, "recursos"},
    {10300, 11100, "ecuaciones"},
    {11400, 11400, "comunicacion"},
    {12800, 15000, "menus"},
    {15100, 15900, "registros"},
    {16000, 16000, "reportes"},
    {16100, 16100, "archivo"},
    {11300, 11300, "analogicas"},
    {16500, 17200, "remotas"},
    {kTopicTools, kTopicSimulation + 99, "herramientas"},
    {kTopicSubstation, kTopicSubstation + 99, "subestacion"},
    {kTopicComparison, kTopicVerification, "comparacion"},
    {kTopicRecentFiles, kTopicRecentFiles, "archivo"},
}};

} // namespace

QUrl helpContentsAddress() { return QUrl(QStringLiteral("qrc:/help/index.html")); }

QUrl helpAddress(int topic) {
    // These numbers lie inside 400..1600, so they must be taken out before the loop or they would
    // land on the senalizacion page. Example: 503 gives qrc:/help/archivo.html#t503.
    if (topic >= 501 && topic <= 508) return QUrl(QStringLiteral("qrc:/help/archivo.html#t%1").arg(topic));
    for (const auto& range : kPages)
        if (topic >= range.first && topic <= range.last)
            return QUrl(QStringLiteral("qrc:/help/%1.html#t%2").arg(QLatin1String(range.page)).arg(topic));
    // A number no range claims, 0 included, falls back to the contents page.
    return helpContentsAddress();
}

void setHelpTopic(QObject* object, int topic) { object->setProperty(kTopicProperty, topic); }

// An object without the property gives an invalid QVariant, whose toInt is 0, the value meaning
// "no topic".
int helpTopic(const QObject* object) { return object->property(kTopicProperty).toInt(); }

int nearestHelpTopic(const QWidget* widget) {
    // Stops at the first nonzero topic; a topic set to 0 on purpose does not block the parents'
    // topics.
    for (; widget; widget = widget->parentWidget())
        if (const int topic = helpTopic(widget)) return topic;
    return 0;
}

} // namespace dorva::ui
