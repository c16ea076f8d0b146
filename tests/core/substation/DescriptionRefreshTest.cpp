/*
 * Checks that the description refresh rewrites the variable descriptions of a unit's stale links
 * to what the folder report rebuilt, as one undoable edit that touches nothing else. The fixture
 * reads the every-status folder once, and each test opens a unit's file as Open does and builds
 * the edit against that report.
 */
#include "SubstationFolder.h"

#include "core/fileformat/OpenConfiguration.h"
#include "core/substation/DescriptionRefresh.h"

namespace dorva::test {
namespace {

class DescriptionRefresh : public SubstationFolder {
protected:
    void SetUp() override {
        SubstationFolder::SetUp();
        makeEveryStatusFolder(folder);
        report = readFolder(folder.string());
    }
    // The unit's file opened as Open opens it.
    std::unique_ptr<Workspace> open(const Variant& v, const std::string& name) {
        auto ws = std::make_unique<Workspace>(v, '.');
        // Reading messages are dropped so that only the document matters.
        const MessageSink quiet = [](const Message&) {};
        ws->setMessageSink(quiet);
        const std::string path = (folder / name).string();
        readOpenedFile(ws->document(), loadConfigurationFile(v, path), path, ReadFeedback{quiet, {}, {}},
                       readHooks(*ws));
        return ws;
    }
    FolderReport report;
};

TEST_F(DescriptionRefresh, BringsEveryStaleLinkOfTheUnitUpToDateInOneEditThatUndoes) {
    // b (first generation): InB stale in its third variable; its other links are left alone.
    const auto b = open(Variant::dorva1(), "b.qx2");
    ConfigDocument& doc = b->document();
    const ConfigDocument before = doc;
    // The last argument is the unit's position in report.units (a 0, b 1, c 2); report.links[1] is
    // b's link InB.
    const AppliedEdit applied = applyEdit(*b, descriptionRefreshEdit(doc, report, 1));
    const auto refreshed = doc.remoteInputAliases(RemoteKind::Command, 1);
    ASSERT_EQ(refreshed.size(), 12u);
    for (std::size_t v = 0; v < refreshed.size(); ++v)
        EXPECT_EQ(refreshed[v].value, v < report.links[1].descriptions.size() ? report.links[1].descriptions[v] : "");
    EXPECT_EQ(refreshed[2].value, report.links[1].descriptions[2]);
    // The hand-typed text on the third variable made the link stale, and the refresh replaces it.
    EXPECT_NE(refreshed[2].value, "a mano");
    // InA was ok, so its aliases stay untouched, and no link field changes in any group.
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Command, 0), before.remoteInputAliases(RemoteKind::Command, 0));
    for (std::size_t g = 0; g < doc.remoteInputTypes.rows.size(); ++g)
        for (const auto c : {col::remoteInput::type, col::remoteInput::origin, col::remoteInput::location,
                                    col::remoteInput::file})
            EXPECT_EQ(doc.remoteInputTypes.rows[g].field(c), before.remoteInputTypes.rows[g].field(c));

    applyEdit(*b, applied.undo);
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Command, 1), before.remoteInputAliases(RemoteKind::Command, 1));
}

TEST_F(DescriptionRefresh, LeavesALinkChangedSinceTheFolderWasReadAndAUnitWithNothingStale) {
    const auto c = open(Variant::dorva2(), "c.qx2");
    EXPECT_FALSE(descriptionRefreshEdit(c->document(), report, 2).rows.empty());
    // Changing group 1's location after the folder was read makes the link differ from the one
    // checked, so the refresh leaves it.
    c->document().remoteInputTypes.rows[1].field(col::remoteInput::location) = "OTRO";
    EXPECT_TRUE(descriptionRefreshEdit(c->document(), report, 2).rows.empty());

    const auto a = open(Variant::dorva2(), "a.qx2");
    EXPECT_EQ(descriptionRefreshEdit(a->document(), report, 0), DocumentEdit{});
}

} // namespace
} // namespace dorva::test
