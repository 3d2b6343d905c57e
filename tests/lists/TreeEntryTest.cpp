// Tree entries (values, shared kids, popChild, equality, container numbers, the refused cycle)
// and the hierarchical entries widget (paths and parent links).
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "framework/Sources/lists/nuvpluginHierarchicalEntriesWidget.h"
#include "framework/Sources/lists/nuvpluginTreeEntryData.h"
#include "framework/core/lists/IntTreeEntry.h"
#include "framework/core/lists/TreeEntry.h"
#include "tests/dialogs/DialogsFixture.h"

using nuv::core::EntryValue;
using nuv::core::ImageIDs;
using nuv::core::TreeEntry;
using nuv::plugin::BaseTreeEntryData;
using nuv::plugin::HierarchicalEntriesWidget;

namespace {

// The container registry keyed by container ID; its static __map is null whenever no container is
// registered, which the container test checks at its end.
typedef nuv::plugin::RefCountMap<unsigned int, nuv::core::__IntTreeEntry::Wrapper*> TreeRegistry;

// Collects the key of every registered container, or an empty set when the map does not exist, so
// callers can compare live IDs without a null check.
std::set<unsigned int> registeredIDs()
{
    std::set<unsigned int> ids;
    if (TreeRegistry::__map)
        for (auto const& kv : *TreeRegistry::__map)
            ids.insert(kv.first);
    return ids;
}

// Builds an enabled, collapsed text entry whose value is "V" plus the ID, with no user data; each
// call makes its own record, so text("x") != text("x") below.
TreeEntry text(std::string const& id) { return TreeEntry(id, EntryValue("V" + id), nullptr, true, false); }

TEST(TreeEntryTest, ValuesRoundTripAndAPictureOutlivesATextSet)
{
    // Only the light 2x ID is set here; the fourth case expects such an ImageIDs to come back as
    // empty text rather than a picture, while ImageIDs(0, 6) and the ten-ID form round-trip.
    ImageIDs twoXOnly;
    twoXOnly.lightID_2x = 9;
    struct Case {
        EntryValue given;
        EntryValue back;
    } cases[] = {
        {EntryValue("abc"), EntryValue("abc")},
        {EntryValue(ImageIDs(5, 1, 2, 3, 4, 6, 7, 8, 9, 10)), EntryValue(ImageIDs(5, 1, 2, 3, 4, 6, 7, 8, 9, 10))},
        {EntryValue(ImageIDs(0, 6)), EntryValue(ImageIDs(0, 6))},
        {EntryValue(twoXOnly), EntryValue("")},
    };
    for (Case const& c : cases) {
        TreeEntry e("id", c.given, nullptr, true, false);
        EXPECT_EQ(c.back, e.value());
    }
    // Built disabled and expanded, the reverse of the text() defaults, so both flags are shown to
    // come from the constructor.
    TreeEntry picture("p", EntryValue(ImageIDs(5, 0)), nullptr, false, true);
    EXPECT_FALSE(picture.enabled());
    EXPECT_TRUE(picture.expanded());
    // The text is kept while the picture still reads back; it shows once ImageIDs(0, 0) is set,
    // which reads as no picture, so the entry holds a text and a picture side by side.
    picture.setValue(EntryValue("now text"));
    EXPECT_EQ(EntryValue(ImageIDs(5, 0)), picture.value());
    picture.setValue(EntryValue(ImageIDs(0, 0)));
    EXPECT_EQ(EntryValue("now text"), picture.value());

    // An empty ID makes an empty entry: the value, expanded flag and user data given here are
    // dropped, it takes no kids, and it equals a default TreeEntry.
    TreeEntry empty("", EntryValue("x"), &picture, true, true);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ("", empty.entryID());
    EXPECT_EQ(EntryValue(""), empty.value());
    EXPECT_FALSE(empty.expanded());
    EXPECT_EQ(nullptr, empty.userData());
    EXPECT_EQ(0u, empty.childCount());
    EXPECT_FALSE(empty.pushChild(picture));
    EXPECT_TRUE(empty == TreeEntry());
}

TEST(TreeEntryTest, KidsAreSharedAndPopInReverseOrder)
{
    int data = 0;
    TreeEntry parent("p", EntryValue("P"), &data, true, false);
    // A copy is another handle on the same record, so the ID set through alias below shows in
    // parent, and the two compare equal.
    TreeEntry alias(parent);
    EXPECT_TRUE(alias == parent);
    alias.setEntryID("q");
    EXPECT_EQ("q", parent.entryID());
    EXPECT_EQ(&data, parent.userData());
    TreeEntry a = text("a"), b = text("b");
    EXPECT_TRUE(alias.pushChild(a));
    EXPECT_TRUE(parent.pushChild(b));
    // A default, empty entry is refused as a kid, so the count stays at the two pushed through
    // either handle.
    EXPECT_FALSE(parent.pushChild(TreeEntry()));
    EXPECT_EQ(2u, alias.childCount());
    // childAtIndex hands back a new TreeEntry the caller owns, hence unique_ptr; an index equal to
    // the count, 2 here, gives null.
    std::unique_ptr<TreeEntry> first(parent.childAtIndex(0));
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(*first == a);
    EXPECT_EQ(nullptr, parent.childAtIndex(2));
    // A kid is a handle: a change through the caller's entry shows in the parent.
    a.setValue(EntryValue("changed"));
    EXPECT_EQ(EntryValue("changed"), first->value());

    // popChild takes kids from the back, so b comes out before a; on an empty list it returns
    // false and leaves out holding the last kid popped.
    TreeEntry out;
    ASSERT_TRUE(parent.popChild(out));
    EXPECT_TRUE(out == b);
    ASSERT_TRUE(parent.popChild(out));
    EXPECT_TRUE(out == a);
    EXPECT_FALSE(parent.popChild(out));
    EXPECT_TRUE(out == a);
    // The pops went through parent, yet alias sees none left, as both handles name one record.
    EXPECT_EQ(0u, alias.childCount());
    // Equality compares records, not contents: two entries with the same ID and value are unequal.
    EXPECT_TRUE(text("x") != text("x"));
}

TEST(TreeEntryTest, ContainersAreNumberedInOrderAndTheRegistryGoesWithTheLastEntry)
{
    // Every entry made by the earlier tests has gone, so no container may still be registered.
    std::set<unsigned int> before = registeredIDs();
    EXPECT_TRUE(before.empty());
    {
        // The kids' handles hold their containers; the parent's last handle takes the whole tree.
        TreeEntry root = text("r");
        // The root's container has the lowest live ID; kid's gets the next one, first + 1.
        unsigned int first = *registeredIDs().begin();
        {
            TreeEntry kid = text("k");
            // Copying and assigning add handles, not containers, so only two IDs are live.
            TreeEntry copy(kid), assigned;
            assigned = kid;
            EXPECT_EQ((std::set<unsigned int>{first, first + 1}), registeredIDs());
            // g takes a third ID; after this block kid and its handles end, but root holds kid and
            // kid holds g, so all three stay registered.
            kid.pushChild(text("g"));
            root.pushChild(kid);
        }
        EXPECT_EQ(3u, registeredIDs().size());
    }
    // When root ends, its whole tree is released and the map itself is deleted, leaving null.
    EXPECT_EQ(nullptr, TreeRegistry::__map);
}

TEST(TreeEntryTest, APushThatWouldHoldItselfIsRefused)
{
    TreeEntry a = text("a"), b = text("b"), c = text("c"), d = text("d");
    ASSERT_TRUE(a.pushChild(b));
    ASSERT_TRUE(b.pushChild(c));
    // a already holds b, and b holds c, so putting a under itself, b or c would close a loop and
    // each push returns false.
    EXPECT_FALSE(a.pushChild(a));
    EXPECT_FALSE(b.pushChild(a));
    EXPECT_FALSE(c.pushChild(a));
    // A copy of b is the same record as b, so it is refused just as b would be.
    EXPECT_FALSE(c.pushChild(TreeEntry(b)));
    // Not a cycle: the same entry under two parents, or a sibling.
    EXPECT_TRUE(d.pushChild(c));
    // c is already a's grandchild through b; a direct link to it as well makes no loop, so a ends
    // with b and c.
    EXPECT_TRUE(a.pushChild(c));
    EXPECT_EQ(2u, a.childCount());
    // LeakSanitizer reports containers that hold each other.
}

TEST(TreeEntryTest, APoppedKidLeavesItsParentsChildren)
{
    TreeEntry parent = text("p");
    BaseTreeEntryData* kidRecord = nullptr;
    {
        TreeEntry kid = text("k");
        parent.pushChild(kid);
        // __accessImpl exposes the record behind a handle; the kid's own handle ends with this
        // block, leaving the parent's reference to keep the record.
        kidRecord = nuv::core::__accessImpl(kid);
    }
    // As a view links it.
    BaseTreeEntryData* parentRecord = nuv::core::__accessImpl(parent);
    // The record lists are linked by hand, as a view would, to show that popChild undoes this link
    // as well as the handle list.
    parentRecord->children.push_back(kidRecord);
    kidRecord->__parent = parentRecord;
    {
        TreeEntry out;
        // Popping must take the kid out of the parent record's children and null its __parent
        // before out, the last handle, destroys the record.
        ASSERT_TRUE(parent.popChild(out));
        EXPECT_TRUE(parentRecord->children.empty());
        EXPECT_EQ(nullptr, kidRecord->__parent);
    }
    // The kid's record is gone; the parent's record no longer names it (AddressSanitizer).
    EXPECT_TRUE(parentRecord->children.empty());
}

// A tree entries widget that answers what it recorded.
class ProbeTree : public HierarchicalEntriesWidget {
public:
    // Widget is named here though it is not a direct base: as a virtual base its constructor is
    // run by the most-derived class; both get the same 10 by 10 rectangle.
    ProbeTree() : Widget(UnknownType, nuv::plugin::Rect(0, 0, 10, 10), ""), HierarchicalEntriesWidget(nuv::plugin::Rect(0, 0, 10, 10)) {}
    ProbeTree* clone() const override { return nullptr; }
    // Answers the path put in answer when there is one, else the path stored by the
    // setCurrent...Path calls, so a test can feed a path the entries do not hold.
    std::vector<int> currentIndexPath() const override { return answer.empty() ? __storedIndexPath() : answer; }
    std::vector<int> answer;
};

// Makes a record with value "V" plus the ID and the given kids, nulls included, so test trees can
// hold gaps.
BaseTreeEntryData* node(std::string const& id, std::vector<BaseTreeEntryData*> kids = {})
{
    auto* r = new nuv::plugin::TreeEntryData<void*>(id, "V" + id, nullptr);
    for (BaseTreeEntryData* k : kids)
        r->children.push_back(k);
    return r;
}

class HierarchicalEntriesWidgetTest : public DialogsTest {};

TEST_F(HierarchicalEntriesWidgetTest, PathsTakeTheFirstMatchPerLevelAndRefusalsChangeNothing)
{
    ProbeTree w;
    // With no entries set, both paths are empty and no ID path is found.
    EXPECT_TRUE(w.currentIndexPath().empty());
    EXPECT_TRUE(w.currentIDPath().empty());
    EXPECT_FALSE(w.hasEntry({"a"}));
    // null, a, b(c, d), a(c), a
    HierarchicalEntriesWidget::EntryList top;
    top.push_back(nullptr);
    top.push_back(node("a"));
    top.push_back(node("b", {node("c"), nullptr, node("d", {node("e")})}));
    top.push_back(node("a", {node("c")}));
    // setEntries also links each record to its parent, which the end of this test checks.
    w.setEntries(top, true);

    // Each case gives an ID path, whether setCurrentIDPath takes it, and the stored index path
    // after; a refused path leaves the last accepted one, {2, 2, 0}, in place. Indices count the
    // null slots: b is at 2 after null and a, and d at 2 after c and null.
    struct IDCase {
        std::vector<std::string> ids;
        bool ok;
        std::vector<int> recorded;
    } idCases[] = {
        {{"b", "d"}, true, {2, 2}},
        {{"b"}, true, {2}},
        {{"a"}, true, {1}},
        {{"b", "d", "e"}, true, {2, 2, 0}},
        {{"b", "x"}, false, {2, 2, 0}},
        {{"a", "c"}, false, {2, 2, 0}},  // the first a has no c; the second is never tried
        {{}, false, {2, 2, 0}},
    };
    for (IDCase const& c : idCases) {
        EXPECT_EQ(c.ok, w.setCurrentIDPath(c.ids)) << c.ids.size();
        EXPECT_EQ(c.recorded, w.__storedIndexPath());
        EXPECT_EQ(c.ok, w.hasEntry(c.ids));
    }
    // The ID and value paths are read back from the stored index path {2, 2, 0}.
    EXPECT_EQ((std::vector<std::string>{"b", "d", "e"}), w.currentIDPath());
    EXPECT_EQ((std::vector<std::string>{"Vb", "Vd", "Ve"}), w.currentValuePath());
    // Matching by value finds Vb at 2 and Vc at 0 under it, just as IDs would.
    EXPECT_TRUE(w.setCurrentValuePath({"Vb", "Vc"}));
    EXPECT_EQ((std::vector<int>{2, 0}), w.__storedIndexPath());

    // {0} and {2, 1} land on null slots, {1, 0} goes under the first a, which has no kids, {4} is
    // past the four top entries, and {} and {-1} are refused outright.
    struct IndexCase {
        std::vector<int> path;
        bool ok;
    } indexCases[] = {{{}, false}, {{-1}, false}, {{0}, false}, {{2, 1}, false}, {{1, 0}, false},
                      {{4}, false}, {{3, 0}, true},  {{2, 2, 0}, true}};
    for (IndexCase const& c : indexCases)
        EXPECT_EQ(c.ok, w.setCurrentIndexPath(c.path)) << c.path.size();
    // Only {3, 0} and {2, 2, 0} succeed, and the later one is what stays stored.
    EXPECT_EQ((std::vector<int>{2, 2, 0}), w.__storedIndexPath());

    // A path the subclass answers that leads nowhere gives no partial path.
    w.answer = {2, 5};
    EXPECT_TRUE(w.currentIDPath().empty());
    // Index 1 under b is a null slot, so the value path is empty as well.
    w.answer = {2, 1};
    EXPECT_TRUE(w.currentValuePath().empty());

    // Parents after setEntries.
    BaseTreeEntryData* b = (*w.entries())[2];
    EXPECT_EQ(nullptr, b->parent());
    EXPECT_EQ(b, b->children[0]->parent());
    EXPECT_EQ(b->children[2], b->children[2]->children[0]->parent());
}

}  // namespace
