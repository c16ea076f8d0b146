#pragma once
// Help topic numbers: where each one lives in the help pages, and which widget carries which.

#include <QString>
#include <QUrl>

class QObject;
class QWidget;

namespace dorva::ui {

// The topics of the windows that the unit's own configuration pages do not cover.
inline constexpr int kTopicTools = 17300;
inline constexpr int kTopicCrossReference = 17400;
inline constexpr int kTopicEquationReview = 17500;
inline constexpr int kTopicSimulation = 17600;
inline constexpr int kTopicScenario = 17650;
inline constexpr int kTopicSubstation = 17700;
inline constexpr int kTopicDescriptionRefresh = 17750;
inline constexpr int kTopicComparison = 17800;
inline constexpr int kTopicVerification = 17900;
inline constexpr int kTopicRecentFiles = 18000;

// The page and anchor of a topic in the help shipped with the program; the contents page for a
// number no page claims.
QUrl helpAddress(int topic);
QUrl helpContentsAddress();

// A topic travels with its widget (or menu action) as a property.
void setHelpTopic(QObject* object, int topic);
int helpTopic(const QObject* object);
// The topic of the nearest widget, from `widget` up through its parents, that has one; 0 for none.
int nearestHelpTopic(const QWidget* widget);

} // namespace dorva::ui
