/*
 * Tests menu groups against the test host. A group is built from a built-in group value or a
 * parent group, creates or finds a host menu group and its heading item, and every object made for
 * one host group shares one record, so destroying through any of them empties all. The tests cover
 * merged and partial groups, the sort flag, values outside the built-in table, listing children,
 * and groups kept past the plug-in's shut-down.
 */
#include <memory>

#include "framework/core/dispatch/MenuGroup.h"
#include "framework/core/dispatch/MenuItem.h"
#include "tests/menus/MenusFixture.h"

using nuv::core::BuiltinMenuGroup;
using nuv::core::MenuGroup;
using nuv::core::MenuItem;

namespace {
// Values the built-in table knows; 0, 280, 880 and 12345, used below, are not in it.
const BuiltinMenuGroup kDocumentUtilities = (BuiltinMenuGroup)110;
const BuiltinMenuGroup kPreferences = (BuiltinMenuGroup)270;
}  // namespace

TEST_F(MenusTest, AMergedGroupWithoutItsItemIsPartial)
{
    launch();
    // A merged group is named after its near group: the host group is "Document Utilities Extras",
    // placed near "Document Utilities", and it has no heading text or enabled state of its own.
    MenuGroup merged(kDocumentUtilities, "Extras", false, true, true, false);
    ASSERT_FALSE(merged.isEmpty());
    EXPECT_TRUE(merged.isPartial());
    AIMenuGroup hostGroup = host::menuGroupNamed("Document Utilities Extras");
    ASSERT_EQ(hostGroup, merged.aiMenuGroup());
    EXPECT_EQ(0x10 | 0x4, hostGroup->options);
    EXPECT_EQ("Document Utilities", hostGroup->nearGroup);
    EXPECT_EQ("", merged.text());
    EXPECT_FALSE(merged.enabled());
    merged.setText("x");
    merged.setEnabled(true);
    EXPECT_FALSE(merged.parent());

    // Sorting touches bit 0x1 only.
    merged.setSorted(false);
    EXPECT_FALSE(merged.sorted());
    merged.setSorted(true);
    // Setting sorted twice sets the bit once, and clearing it removes only that bit.
    merged.setSorted(true);
    EXPECT_EQ(0x10 | 0x4 | 0x1, hostGroup->options);
    merged.setSorted(false);
    EXPECT_EQ(0x10 | 0x4, hostGroup->options);

    MenuGroup other(kDocumentUtilities, "More", false, true, false, false);
    // Groups naming different host groups are unequal; two default groups are equal.
    EXPECT_NE(merged, other);
    EXPECT_EQ(MenuGroup(), MenuGroup());
}

TEST_F(MenusTest, ObjectsOfOneGroupShareOneRecord)
{
    launch();
    MenuGroup made(kPreferences, "Kelvara Plugins", true, false, false, false);
    AIMenuGroup group = made.aiMenuGroup();
    AIMenuItemHandle heading = made.aiMenuItemHandle();
    // Replacing the object drops its handle, not the host group or its heading item.
    made = MenuGroup();  // the host group stays

    // Built from the host group alone, the heading item is found by the group's name; a, b and c
    // all attach to one shared record.
    MenuGroup a(group, nullptr);
    MenuGroup b = nuv::core::__accessCtor(group, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(heading, a.aiMenuItemHandle());  // found by the group's name
    MenuGroup c(group, heading);
    EXPECT_EQ(heading, b.aiMenuItemHandle());
    EXPECT_EQ("Kelvara Plugins", b.text());

    MenuGroup copy(a);
    // Destroying through one copy empties every object on that record and removes the heading item
    // from the host's menus.
    copy.destroy();
    for (MenuGroup* g : {&a, &b, &c, &copy}) {
        EXPECT_TRUE(g->isEmpty());
        EXPECT_EQ("", g->text());
        EXPECT_TRUE(g->children().empty());
    }
    EXPECT_TRUE(heading->removed);
    // Emptied objects of one record still compare equal to each other, yet unequal to a default
    // group.
    EXPECT_EQ(a, copy);
    EXPECT_NE(MenuGroup(), a);
}

TEST_F(MenusTest, GroupsOutsideTheTableOrUnderAnEmptyParentAreEmpty)
{
    launch();
    size_t groups = host::menuGroups().size();
    for (int value : {0, 280, 880, 12345}) {
        // Each value outside the table gives an empty, partial group and makes no host group, as
        // the count check after the loop shows.
        MenuGroup g((BuiltinMenuGroup)value, "Nothing", true, false, false, false);
        EXPECT_TRUE(g.isEmpty()) << value;
        EXPECT_TRUE(g.isPartial());
    }
    // A parent that is empty gives an empty child group.
    MenuGroup under(MenuGroup(), "Nothing", true, true, false, false);
    EXPECT_TRUE(under.isEmpty());
    EXPECT_EQ(groups, host::menuGroups().size());
}

TEST_F(MenusTest, ChildrenAreItemsAndSubmenusButNeverTheGroupItself)
{
    launch();
    Hook hook([] {});
    MenuGroup top(kPreferences, "Kelvara Plugins", true, false, false, false);
    MenuItem item(top, "Ostrelle...", hook.callback());
    MenuGroup sub(top, "More", false, false, false, false);
    // An item named like the group itself is passed over.
    MenuItem self(kPreferences, "Kelvara Plugins", hook.callback());
    ASSERT_TRUE(self.isEmpty());  // the key is the heading item's already

    // children() lists the item, then the submenu, as new Child objects the caller deletes; the
    // heading item is not among them.
    std::vector<MenuGroup::Child*> children = top.children();
    ASSERT_EQ(2u, children.size());
    ASSERT_TRUE(children[0]->item);
    EXPECT_EQ(item, *children[0]->item);
    ASSERT_TRUE(children[1]->group);
    EXPECT_EQ(sub, *children[1]->group);
    EXPECT_EQ("More", children[1]->group->text());
    // A copied Child names the same submenu.
    MenuGroup::Child copy(*children[1]);
    EXPECT_EQ(sub, *copy.group);
    for (auto* c : children)
        delete c;

    // parent() returns a new group equal to top.
    std::unique_ptr<MenuGroup> parent = sub.parent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(top, *parent);
    item.destroy();
    sub.destroy();
    top.destroy();
}

// Mended: a group kept past the plug-in's shut-down stayed as it was (items are emptied), and its
// destroy() afterwards acquired two suites it never gave back. Groups are emptied too now, and a
// heading item the group added leaves the host's menus with it.
TEST_F(MenusTest, AGroupKeptPastShutDownIsEmptied)
{
    // Static groups outlive the test body and the plug-in's shut-down; the startup hook fills them
    // while launch runs.
    static MenuGroup merged;
    static MenuGroup submenu;
    MenusApp::startup = [](nuv::core::Plugin*) {
        merged = MenuGroup(kDocumentUtilities, "Kept Extras", false, true, false, false);
        submenu = MenuGroup(kDocumentUtilities, "Kept Submenu", false, false, false, false);
    };
    launch();
    ASSERT_FALSE(merged.isEmpty());
    ASSERT_FALSE(submenu.isEmpty());
    AIMenuItemHandle heading = submenu.aiMenuItemHandle();
    ASSERT_NE(nullptr, heading);
    host.quit();
    // Quitting leaves nothing outstanding with the host.
    EXPECT_EQ(0, host.outstandingTotal());
    for (MenuGroup* g : {&merged, &submenu}) {
        EXPECT_TRUE(g->isEmpty());
        EXPECT_EQ(nullptr, g->aiMenuGroup());
        // On an emptied group, destroy and setText have no effect and acquire nothing.
        g->destroy();
        g->setText("x");
        EXPECT_EQ("", g->text());
    }
    EXPECT_TRUE(heading->removed);
    EXPECT_EQ(0, host.outstandingTotal());
    // Resetting the statics keeps them from carrying a record into later tests.
    merged = MenuGroup();
    submenu = MenuGroup();
}
