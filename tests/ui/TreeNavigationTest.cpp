// The configuration tree: which page and inner page each node shows, the three sections that open
// a particular tab, the expanding refusals, and list views that follow the fitted boards.

#include "ProgramFixture.h"

#include "ui/app/PageTableListView.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// These four boards, each set as (kind, index, true), are the fitted set that
// BoardListsFollowTheFittedBoards and AreasWithBoardsOpen rely on.
FittedBoards someBoards() {
    FittedBoards boards;
    boards.set(BoardKind::Knp23, 0, true);
    boards.set(BoardKind::Knt21, 1, true);
    boards.set(BoardKind::Knc25, 0, true);
    boards.set(BoardKind::Kna24, 1, true);
    return boards;
}

class TreeTest : public ::testing::Test {
protected:
    // Every TreeTest starts from a new document fitted with someBoards.
    void SetUp() override { program.newDocument(someBoards()); }
    void select(QTreeWidgetItem* item) { program.main().tree().setCurrentItem(item); }
    // Returns the stacked widget directly under a notebook page, or null when the page has none.
    // The empty name matches any object name, and FindDirectChildrenOnly skips stacks nested
    // deeper in the page.
    QStackedWidget* inner(int page) {
        return program.main().notebook().widget(page)->findChild<QStackedWidget*>(QString(),
                                                                                  Qt::FindDirectChildrenOnly);
    }
    ProgramFixture program;
};

struct Place {
    // An area node and a section node of the same area are told apart by section alone.
    int area, section; // section -1: the area node itself
};

// The root shows the cover page. An area node shows notebook page area with its inner stack
// hidden; a section node also shows the inner stack at index section. For example, {5, 2} expects
// notebook page 5 and inner index 2.
TEST_F(TreeTest, NodesShowTheirPages) {
    select(program.main().tree().root());
    EXPECT_EQ(program.main().notebook().currentIndex(), kCoverPage);
    const Place places[] = {{0, -1}, {0, 0}, {0, 3}, {1, 2}, {2, 1},  {3, 1},
                            {4, 2},  {5, 0}, {5, 2}, {6, 1}, {7, -1}, {8, -1}};
    for (const auto& p : places) {
        ConfigTree& tree = program.main().tree();
        select(p.section < 0 ? tree.areaNode(p.area) : tree.sectionNode(p.area, p.section));
        SCOPED_TRACE(::testing::Message() << p.area << "," << p.section);
        EXPECT_EQ(program.main().notebook().currentIndex(), p.area);
        // Pages without an inner stack are checked by their notebook index only.
        if (QStackedWidget* notebook = inner(p.area)) {
            EXPECT_EQ(notebook->isVisibleTo(notebook->parentWidget()), p.section >= 0);
            if (p.section >= 0) {
                EXPECT_EQ(notebook->currentIndex(), p.section);
            }
        }
    }
}

struct TabCase {
    int area, section;
    const char* tabs;
};

TEST_F(TreeTest, ThreeSectionsBringTheirFirstTabForward) {
    for (const auto& c : {TabCase{0, 2, "PageControlMimico"}, TabCase{3, 0, "PageControlEntradasAnalogicas"},
                          TabCase{6, 2, "PageControlBobina"}}) {
        auto* tabs = program.main().findChild<QTabWidget*>(c.tabs);
        ASSERT_NE(tabs, nullptr) << c.tabs;
        // Moving to the second tab first lets the check below see the selection bring tab 0
        // forward, rather than a tab that was already current.
        tabs->setCurrentIndex(1);
        select(program.main().tree().sectionNode(c.area, c.section));
        EXPECT_EQ(tabs->currentIndex(), 0) << c.tabs;
    }
}

// With no user chosen, the access page shows only its heading, with a trailing space, and hides
// the options list.
TEST_F(TreeTest, AccessPageStartsWithoutPermissions) {
    select(program.main().tree().areaNode(kAreaAccess));
    EXPECT_EQ(program.main().findChild<QLabel*>("PanelNombreUsuario")->text(), "Habilitaciones ");
    EXPECT_FALSE(program.main().findChild<QListWidget*>("ListViewOpcionesUsuarios")->isVisibleTo(&program.main()));
}

// Each list's row count follows the boards in someBoards. The list whose board is not fitted has
// no rows and is hidden as well.
TEST_F(TreeTest, BoardListsFollowTheFittedBoards) {
    auto rows = [this](const char* name) {
        return program.main().findChild<PageTableListView*>(name)->model()->rowCount();
    };
    EXPECT_EQ(rows("ListViewEntradasDigitales"), 2 + 12);
    EXPECT_EQ(program.main()
                  .findChild<PageTableListView*>("ListViewEntradasDigitales")
                  ->model()
                  ->index(0, 0)
                  .data()
                  .toString(),
              "IdSA01");
    EXPECT_EQ(rows("ListViewSalPotEcuyMando"), 8);
    EXPECT_EQ(rows("ListViewMonoestables"), 4);
    EXPECT_EQ(rows("ListViewSalidasAnalogicas"), 6);
    EXPECT_EQ(rows("ListViewEntradasAnalogicas"), 3);
    EXPECT_EQ(rows("ListViewSalDigEcuValDef"), 0);
    EXPECT_FALSE(program.main().findChild<PageTableListView*>("ListViewSalDigEcuValDef")->isVisibleTo(&program.main()));
    EXPECT_EQ(rows("ListViewEcuLeds"), 20);
}

// The second generation has three power-output sections and the first has two.
// ListViewMemoriayCaptura exists only where there are three, and both trees have nine areas under
// the root.
TEST(Tree, FirstGenerationHasNoWearBoardSection) {
    for (const auto& [variant, sections] : {std::pair{&Variant::dorva2(), 3}, std::pair{&Variant::dorva1(), 2}}) {
        ProgramFixture program(*variant);
        EXPECT_EQ(program.main().tree().areaNode(kAreaPowerOutputs)->childCount(), sections);
        EXPECT_EQ(program.main().findChild<QWidget*>("ListViewMemoriayCaptura") != nullptr, sections == 3);
        EXPECT_EQ(program.main().tree().root()->childCount(), 9);
    }
}

struct RefusalCase {
    const Variant* variant;
    int area;
    const char* message;
};

class ExpandRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A new document from newDocument() without boards refuses to expand these areas.
// setExpanded(true) is reverted, one Ok-only information warning appears, and selecting the node
// still shows its page.
TEST_P(ExpandRefusal, AreaWithoutBoardsStaysClosedButShowsItsPage) {
    ProgramFixture program(*GetParam().variant);
    program.newDocument();
    QTreeWidgetItem* node = program.main().tree().areaNode(GetParam().area);
    node->setExpanded(true);
    EXPECT_FALSE(node->isExpanded());
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0],
              (Message{GetParam().message, "Advertencia", MessageIcon::Information, MessageButtons::Ok}));
    program.main().tree().setCurrentItem(node);
    EXPECT_EQ(program.main().notebook().currentIndex(), GetParam().area);
}

// The first generation has no digital-I/O case, and its power-output message names the missing
// board.
INSTANTIATE_TEST_SUITE_P(
    Areas, ExpandRefusal,
    ::testing::Values(
        RefusalCase{&Variant::dorva2(), kAreaPowerOutputs, "No se han definido recursos de\nsalidas de potencia"},
        RefusalCase{&Variant::dorva2(), kAreaDigitalIo, "No se han definido recursos de\nentradas o salidas digitales"},
        RefusalCase{&Variant::dorva2(), kAreaAnalogIo, "No se han definido recursos de\nentradas o salidas analógicas"},
        RefusalCase{&Variant::dorva1(), kAreaPowerOutputs, "Recurso KNP-23 no definido"},
        RefusalCase{&Variant::dorva1(), kAreaAnalogIo,
                    "No se han definido recursos de\nentradas o salidas analógicas"}),
    [](const auto& info) { return std::string(info.param.variant->programName) + "Area" + std::to_string(info.param.area); });

// With someBoards fitted, the four board areas expand and no message is shown.
TEST_F(TreeTest, AreasWithBoardsOpen) {
    for (int area : {kAreaPowerOutputs, kAreaDigitalIo, kAreaAnalogIo, kAreaRemoteIo}) {
        QTreeWidgetItem* node = program.main().tree().areaNode(area);
        node->setExpanded(true);
        EXPECT_TRUE(node->isExpanded()) << area;
    }
    EXPECT_TRUE(program.messages.shown.empty());
}

} // namespace
} // namespace dorva::ui::test
