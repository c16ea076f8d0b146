#pragma once
// The configuration tree: the root, nine areas and their sections. A node's place decides the page
// it shows: the root the cover, an area its page, a section its area's page at the section's index.

#include "core/common/Message.h"
#include "core/document/ConfigDocument.h"

#include <QTreeWidget>

#include <optional>

namespace dorva::ui {

// First-level nodes, in order; their index is the page index of the configuration notebook.
enum TreeArea {
    kAreaSignalling,
    kAreaPowerOutputs,
    kAreaDigitalIo,
    kAreaAnalogIo,
    kAreaRemoteIo,
    kAreaEvents,
    kAreaSupervision,
    kAreaOptions,
    kAreaAccess
};
inline constexpr int kCoverPage = 9;

struct TreePlace {
    int level = 0; // 0 root, 1 area, 2 section
    int area = -1; // first-level index
    int section = -1;
};

class ConfigTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit ConfigTree(const ConfigDocument& doc, QWidget* parent = nullptr);

    static TreePlace placeOf(QTreeWidgetItem* item);
    QTreeWidgetItem* root() const { return topLevelItem(0); }
    QTreeWidgetItem* areaNode(int area) const { return root()->child(area); }
    QTreeWidgetItem* sectionNode(int area, int section) const { return areaNode(area)->child(section); }
    void collapseAreas();

    // Why an area may not be opened with the document as it stands; nothing when it may.
    static std::optional<Message> expandRefusal(int area, const ConfigDocument& doc);

signals:
    void placeSelected(TreePlace place);
    // An area tried to open and was refused: the message to show.
    void expandRefused(const Message& message);

private:
    void onExpanded(QTreeWidgetItem* item);
    const ConfigDocument& doc_; // its boards decide the refusals
};

} // namespace dorva::ui
