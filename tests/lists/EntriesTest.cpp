// List entries and entry values, the four families of entry records, and the entries widget.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "framework/Sources/lists/nuvpluginColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginEntriesWidget.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/lists/nuvpluginEntryDataObjRC.h"
#include "framework/Sources/lists/nuvpluginTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginTreeEntryData.h"
#include "framework/core/lists/EntryValue.h"
#include "framework/core/lists/IntListEntry.h"
#include "framework/core/lists/ListEntry.h"
#include "tests/dialogs/DialogsFixture.h"

using nuv::core::EntryValue;
using nuv::core::ImageIDs;
using nuv::core::ListEntry;
using nuv::plugin::BaseEntryData;
using nuv::plugin::EntriesWidget;
using nuv::plugin::EntryData;

namespace {

// Names the ref-counted map type whose static __map the helpers read to see which container IDs
// are live; the tests expect __map to be null whenever no entry holds an ID.
typedef nuv::plugin::RefCountMap<unsigned int, nuv::core::__IntListEntry::Wrapper*> EntryRegistry;

// Collects the keys of the registry into a sorted set, so a caller can take a snapshot before
// creating entries and compare it afterwards.
std::set<unsigned int> registeredIDs()
{
    std::set<unsigned int> ids;
    // The map is absent, not empty, once no entry is live, so it is checked for null before it is
    // walked.
    if (EntryRegistry::__map)
        for (auto const& kv : *EntryRegistry::__map)
            ids.insert(kv.first);
    return ids;
}

// The one ID that b registered beyond a.
unsigned int newID(std::set<unsigned int> const& before)
{
    // Walks the current IDs in ascending order and returns the first one missing from the
    // snapshot; returns 0 when nothing new was registered, so a check against a real ID fails.
    for (unsigned int id : registeredIDs())
        if (!before.count(id))
            return id;
    return 0;
}

TEST(ListEntryTest, CopiesShareOneRecordAndCompareByContainer)
{
    int data = 0;
    ListEntry a("a", "old", &data, true);
    ListEntry b(a);
    EXPECT_TRUE(a == b);
    // Setting through b changes what a reads, because both handles share one record; the equal
    // __accessImpl pointers below show that.
    b.setValue("new");
    b.setEnabled(false);
    EXPECT_EQ("new", a.value());
    EXPECT_FALSE(a.enabled());
    EXPECT_EQ(&data, a.userData());
    EXPECT_EQ(__accessImpl(a), __accessImpl(b));

    // twin matches a's current fields (value "new", disabled, same data), yet compares unequal:
    // equality compares the shared record, not its contents.
    ListEntry twin("a", "new", &data, false);
    EXPECT_TRUE(a != twin);
    ListEntry disabled("d", "x", nullptr, false);
    EXPECT_FALSE(disabled.enabled());

    // Assigning the last handle of an entry deletes that entry; ASan reports a second delete.
    ListEntry c("c", "c", nullptr, true);
    c = a;
    EXPECT_TRUE(c == a);
    // Self-assignment must keep the record c holds; the value read at the end shows it survived.
    c = c;
    // b leaves a's record, which a and c still hold, so c keeps reading "new".
    b = twin;
    EXPECT_TRUE(b == twin);
    EXPECT_EQ("new", c.value());
}

TEST(ListEntryTest, AnEmptyIDMakesAnEmptyEntryThatTakesNoContainerID)
{
    // An empty ID discards the value, data and enabled flag it was given. The entry has no record,
    // so it reads as empty and disabled, ignores setters, and equals a default-constructed entry.
    ListEntry empty("", "x", &empty, true);
    ListEntry plain;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ("", empty.entryID());
    EXPECT_EQ("", empty.value());
    EXPECT_FALSE(empty.enabled());
    EXPECT_EQ(nullptr, empty.userData());
    empty.setValue("y");
    EXPECT_EQ("", empty.value());
    EXPECT_EQ(nullptr, __accessImpl(empty));
    EXPECT_TRUE(plain == empty);
    // Neither empty entry registered an ID, so no registry exists yet.
    EXPECT_EQ(nullptr, EntryRegistry::__map);

    ListEntry first("1", "one", nullptr, true);
    std::set<unsigned int> before = registeredIDs();
    ASSERT_EQ(1u, before.size());
    unsigned int firstID = *before.begin();
    {
        // A copy, an empty-ID entry and an assigned handle all take no new ID, so only second adds
        // one. IDs then run on from firstID: if first got 7, second gets 8.
        ListEntry copy(first), skipped("", "x", nullptr, true), assigned;
        assigned = first;
        EXPECT_FALSE(plain == first);
        ListEntry second("2", "two", nullptr, true);
        EXPECT_EQ(firstID + 1, newID(before));
    }
    // Setting an empty ID leaves the entry live.
    first.setEntryID("");
    EXPECT_FALSE(first.isEmpty());
}

TEST(ListEntryTest, TheRegistryGoesWithItsLastEntry)
{
    {
        ListEntry a("a", "a", nullptr, true);
        ListEntry b(a);
        // Two handles on one record keep the registry alive.
        EXPECT_NE(nullptr, EntryRegistry::__map);
    }
    // Dropping the last handle resets the map pointer to null rather than leaving an empty map;
    // the next entry creates it again.
    EXPECT_EQ(nullptr, EntryRegistry::__map);
    ListEntry again("a", "a", nullptr, true);
    EXPECT_NE(nullptr, EntryRegistry::__map);
}

TEST(EntryValueTest, EqualityAndSettersByKind)
{
    ImageIDs none;
    ImageIDs pic(5, 6);
    // Pairs with their expected equality. They include two 3-byte strings that differ only after
    // an embedded NUL, so the comparison must cover the full length. They also include an empty
    // string against empty ImageIDs, which differ by kind alone.
    struct Case {
        EntryValue a, b;
        bool equal;
    } cases[] = {
        {EntryValue("abc"), EntryValue("abc"), true},
        {EntryValue("abc"), EntryValue("abd"), false},
        {EntryValue(std::string("a\0b", 3)), EntryValue(std::string("a\0c", 3)), false},
        {EntryValue(""), EntryValue(none), false},
        {EntryValue(pic), EntryValue(ImageIDs(5, 6)), true},
        {EntryValue(pic), EntryValue(ImageIDs(5, 7)), false},
    };
    // Checks == and != separately so each operator is tested on its own. For image values the
    // failure message shows empty strings.
    for (auto const& c : cases) {
        EXPECT_EQ(c.equal, c.a == c.b) << c.a.stringValue() << " / " << c.b.stringValue();
        EXPECT_EQ(!c.equal, c.a != c.b);
    }

    EntryValue text("t");
    EntryValue image(pic);
    EXPECT_EQ(EntryValue::StringValueType, text.type());
    EXPECT_EQ(EntryValue::ImageIDsValueType, image.type());
    EXPECT_EQ("", image.stringValue());
    EXPECT_EQ(none, text.imageIDs());
    // A setter for the other kind returns false and leaves the stored value as it was. Reading the
    // other kind gives the empty string or default ImageIDs.
    EXPECT_FALSE(image.setStringValue("x"));
    EXPECT_EQ("", image.stringValue());
    EXPECT_FALSE(text.setImageIDs(pic));
    EXPECT_EQ(none, text.imageIDs());
    EXPECT_TRUE(text.setStringValue("u"));
    EXPECT_EQ("u", text.stringValue());
    EXPECT_TRUE(image.setImageIDs(ImageIDs(1, 2)));
    EXPECT_EQ(ImageIDs(1, 2), image.imageIDs());
    // Assignment takes the kind as well as the value.
    text = image;
    EXPECT_EQ(EntryValue::ImageIDsValueType, text.type());
    EXPECT_TRUE(text == image);
}

// A counted object that records when it is freed.
struct Counted {
    // Starts at 1 for the creator's reference.
    int refs = 1;
    int* freed;
    explicit Counted(int* f) : freed(f) {}
    void acquire() { ++refs; }
    // Frees the object at zero and bumps the shared counter first, so a test can count frees after
    // the object is gone.
    void release()
    {
        if (--refs == 0) {
            ++*freed;
            delete this;
        }
    }
};

TEST(EntryDataTest, FlatRecordsKeepValueAndPictureApart)
{
    EntryData<void*> text("t", "text", nullptr);
    // A new flat record has no picture and is enabled.
    EXPECT_FALSE(text.imageIDs().hasImage());
    EXPECT_TRUE(text.enabled());
    nuv::plugin::EntryImageIDs ids;
    ids.darkID = 4;
    // Value and pictures are stored apart: setting one leaves the other unchanged.
    text.setImageIDs(ids);
    EXPECT_EQ("text", text.value());
    text.setValue("other");
    EXPECT_EQ(ids, text.imageIDs());

    int data = 0;
    EntryData<void*> source("s", "v", &data);
    source.setEnabled(false);
    source.setImageIDs(ids);
    // clone copies every field, including the disabled flag and the data pointer. The dynamic_cast
    // checks that it keeps the dynamic type.
    std::unique_ptr<BaseEntryData> copy(source.clone());
    auto* typed = dynamic_cast<EntryData<void*>*>(copy.get());
    ASSERT_NE(nullptr, typed);
    EXPECT_EQ("s", typed->entryID());
    EXPECT_EQ("v", typed->value());
    EXPECT_FALSE(typed->enabled());
    EXPECT_EQ(ids, typed->imageIDs());
    EXPECT_EQ(&data, typed->userData());
}

TEST(EntryDataTest, ACountedRecordReleasesOnceAndItsCloneHoldsItsOwnReference)
{
    int freed = 0;
    {
        Counted* font = new Counted(&freed);
        // A record with null data must build and destroy without touching any counted object.
        nuv::plugin::EntryDataObjRC<Counted> empty("e", "e", nullptr);
        // The record takes over the reference that new gave the font. After the clone acquires its
        // own and the original is deleted, exactly one reference, the clone's, is left.
        auto* original = new nuv::plugin::EntryDataObjRC<Counted>("f", "Font", font);
        std::unique_ptr<BaseEntryData> copy(original->clone());
        delete original;
        EXPECT_EQ(0, freed) << "the clone's font was freed with the original";
        auto* typed = dynamic_cast<EntryData<Counted*>*>(copy.get());
        ASSERT_NE(nullptr, typed);
        EXPECT_EQ(font, typed->userData());
        EXPECT_EQ(1, font->refs);
    }
    // The clone's destruction released the last reference.
    EXPECT_EQ(1, freed);

    freed = 0;
    Counted* held = new Counted(&freed);
    {
        nuv::plugin::EntryDataObjRC<Counted> record("f", "Font", held);
        // Setting the object the record already holds must leave refs at 1; releasing before
        // acquiring would free it.
        record.setUserData(held);
        EXPECT_EQ(0, freed) << "setting the held font again freed it";
        EXPECT_EQ(1, held->refs);
        int otherFreed = 0;
        Counted* other = new Counted(&otherFreed);
        // The record acquires other (refs 2) and releases held, which frees it. The release on the
        // next line leaves other at 1, owned by the record.
        record.setUserData(other);
        other->release();
        EXPECT_EQ(1, freed);
        EXPECT_EQ(0, otherFreed);
        // Setting null drops the record's reference to other, its last.
        record.setUserData(nullptr);
        EXPECT_EQ(1, otherFreed);
    }
}

// Counts the deletions of tree records.
template <typename Base>
struct Node : Base {
    // Forwards the remaining arguments to the record base; the counter pointer comes first.
    template <typename... A>
    Node(int* deleted, A... a) : Base(a...), deleted(deleted) {}
    // Counts each destruction, so a test can see which nodes a tree deletion reached.
    ~Node() override { ++*deleted; }
    // Returns nullptr; nothing here calls clone on a Node.
    Node* clone() const override { return nullptr; }
    int* deleted;
};

TEST(EntryDataTest, TreeRecordsOwnTheirSubtreeAndCloneWithoutIt)
{
    typedef Node<nuv::plugin::BaseTreeEntryData> TreeNode;
    int deleted = 0;
    auto* root = new TreeNode(&deleted, "r", "root", true, true);
    auto* child = new TreeNode(&deleted, "c", "child", true, false);
    auto* grandchild = new TreeNode(&deleted, "g", "gc", true, false);
    // Shape: root holds a null slot and child; child holds grandchild; grandchild holds a leaf and
    // a null slot.
    grandchild->children.push_back(new TreeNode(&deleted, "x", "leaf", true, false));
    grandchild->children.push_back(nullptr);
    child->children.push_back(grandchild);
    root->children.push_back(nullptr);
    root->children.push_back(child);
    // __parent is assigned directly; parent() reads it back.
    child->__parent = root;
    EXPECT_EQ(nullptr, root->parent());
    EXPECT_EQ(root, child->parent());

    nuv::plugin::TreeEntryData<void*> user("u", "user", &deleted);
    user.setExpanded(true);
    user.children.push_back(nullptr);
    user.__parent = root;
    // The clone copies the ID, the expanded flag and the data, but takes neither the children nor
    // the parent link. The original keeps its one child slot.
    std::unique_ptr<nuv::plugin::TreeEntryData<void*>> copy(user.clone());
    EXPECT_EQ("u", copy->entryID());
    EXPECT_TRUE(copy->expanded());
    EXPECT_EQ(&deleted, copy->userData());
    EXPECT_TRUE(copy->children.empty());
    EXPECT_EQ(nullptr, copy->parent());
    EXPECT_EQ(1u, user.children.size());
    user.children.clear();

    delete root;
    // root, child, grandchild and leaf were deleted; the two null slots count nothing.
    EXPECT_EQ(4, deleted);

    deleted = 0;
    auto* emptied = new TreeNode(&deleted, "r", "root", true, false);
    TreeNode kept(&deleted, "k", "kept", true, false);
    // kept lives on the stack, so the list is emptied before deletion; only emptied itself is then
    // deleted.
    emptied->children.push_back(&kept);
    emptied->children.clear();
    delete emptied;
    EXPECT_EQ(1, deleted);
}

TEST(EntryDataTest, ColumnFamiliesCloneTheirVectorsAndTreeColumnsTheirSubtree)
{
    nuv::plugin::ColumnImageIDs pic;
    pic.lightID = 3;
    int a = 0, b = 0;
    // Arguments are the ID, the column values, the column pictures, the enabled flag and the
    // per-column data. clone copies each vector whole.
    nuv::plugin::ColumnEntryData column("c", {"x", "y"}, {pic, pic}, false, {&a, &b});
    std::unique_ptr<nuv::plugin::ColumnEntryData> copy(column.clone());
    EXPECT_EQ(column.values(), copy->values());
    EXPECT_EQ(column.imageIDs(), copy->imageIDs());
    EXPECT_FALSE(copy->enabled());
    EXPECT_EQ(column.userData(), copy->userData());

    typedef Node<nuv::plugin::BaseColumnEntryData> ColumnNode;
    int deleted = 0;
    // A record built from values alone has no pictures, and one built from pictures alone has no
    // values.
    ColumnNode texts(&deleted, "t", std::vector<std::string>{"a"}, true);
    ColumnNode images(&deleted, "i", std::vector<nuv::plugin::ColumnImageIDs>{pic}, true);
    EXPECT_TRUE(texts.imageIDs().empty());
    EXPECT_TRUE(images.values().empty());

    nuv::plugin::HierColumnImageIDs hpic;
    // top is a plain record, so it counts nothing when deleted. Its kid and the kid's child are
    // Nodes and count 2, and the null slot is skipped.
    auto* top = new nuv::plugin::TreeColumnEntryData("t", {"a", "b"}, {hpic}, true, true, {&a});
    typedef Node<nuv::plugin::BaseTreeColumnEntryData> TreeColumnNode;
    auto* kid = new TreeColumnNode(&deleted, "k", std::vector<std::string>{"k"}, true, false);
    kid->children.push_back(new TreeColumnNode(&deleted, "l", std::vector<nuv::plugin::HierColumnImageIDs>{hpic}, true, false));
    top->children.push_back(kid);
    top->children.push_back(nullptr);
    // The tree-column clone keeps the values, data and expanded flag but no children.
    std::unique_ptr<nuv::plugin::TreeColumnEntryData> topCopy(top->clone());
    EXPECT_TRUE(topCopy->children.empty());
    EXPECT_TRUE(topCopy->expanded());
    EXPECT_EQ(top->values(), topCopy->values());
    EXPECT_EQ(top->userData(), topCopy->userData());
    delete top;
    EXPECT_EQ(2, deleted);
}

// An entries widget of any type code that counts its updates.
class ProbeEntries : public EntriesWidget {
public:
    // Widget is a virtual base, so this class supplies the type code itself; the code decides
    // rules such as a combo box accepting free values.
    explicit ProbeEntries(Type type) : Widget(type, nuv::plugin::Rect(0, 0, 10, 10), ""), EntriesWidget(nuv::plugin::Rect(0, 0, 10, 10), "") {}
    ProbeEntries* clone() const override { return nullptr; }
    // Counts each time the widget pushes its entries on, so tests can tell which operations
    // changed the list.
    void _setEntries() override { ++updates; }
    int updates = 0;
};

// A flat record that counts its own deletion.
struct Deleting : EntryData<void*> {
    Deleting(std::string const& id, std::string const& value, int* deleted) : EntryData<void*>(id, value, nullptr), deleted(deleted) {}
    ~Deleting() override { ++*deleted; }
    int* deleted;
};

// Writes "null" for an empty slot, so the expected lists can show where null slots sit.
std::vector<std::string> ids(EntriesWidget const& w)
{
    std::vector<std::string> out;
    for (BaseEntryData* e : *w.entries())
        out.push_back(e ? e->entryID() : "null");
    return out;
}

class EntriesWidgetTest : public DialogsTest {};

TEST_F(EntriesWidgetTest, PendingSelectionByIndexIDAndValue)
{
    // A fresh widget has no entries and no pending selection.
    ProbeEntries w(nuv::plugin::Widget::UnknownType);
    EXPECT_EQ(-1, w.currentIndex());
    EXPECT_EQ("", w.currentID());
    EXPECT_EQ("", w.currentValue());
    EXPECT_TRUE(w.entries()->empty());

    int deleted = 0;
    EntriesWidget::EntryList list;
    list.push_back(nullptr);
    list.push_back(new Deleting("a", "A", &deleted));
    list.push_back(new Deleting("b", "B", &deleted));
    // The list starts with a null slot, so "a" sits at index 1; setEntries pushes the entries on
    // once.
    w.setEntries(list, false);
    EXPECT_EQ(1, w.updates);

    // Each step gives a call, its expected answer and the stored index, ID and value afterwards. A
    // valid index clears the ID and value. -1 and an index equal to the count are refused, and the
    // state is left unchanged. A matching value stores the value and resets the index to -1. A
    // matching ID is stored as its index, skipping the null slot, and the value is cleared.
    struct Step {
        const char* what;
        std::function<bool()> call;
        bool answer;
        int index;
        const char* id;
        const char* value;
    } steps[] = {
        {"index 2", [&] { return w.setCurrentIndex(2); }, true, 2, "", ""},
        {"index -1", [&] { return w.setCurrentIndex(-1); }, false, 2, "", ""},
        {"index = count", [&] { return w.setCurrentIndex(3); }, false, 2, "", ""},
        {"value B", [&] { return w.setCurrentValue("B"); }, true, -1, "", "B"},
        {"value zzz", [&] { return w.setCurrentValue("zzz"); }, false, -1, "", "B"},
        {"ID a behind a null slot", [&] { return w.setCurrentID("a"); }, true, 1, "", ""},
        {"ID missing", [&] { return w.setCurrentID("q"); }, false, 1, "", ""},
    };
    for (auto const& s : steps) {
        EXPECT_EQ(s.answer, s.call()) << s.what;
        EXPECT_EQ(s.index, w.__storedIndex()) << s.what;
        EXPECT_EQ(s.id, w.__storedID()) << s.what;
        EXPECT_EQ(s.value, w.__storedValue()) << s.what;
    }
    // Only a combo box takes a value no entry has; what it records stays as it was.
    ProbeEntries combo(nuv::plugin::Widget::ComboBoxType);
    // A combo box still refuses index -1.
    EXPECT_TRUE(combo.setCurrentIndex(-1) == false);
    EXPECT_TRUE(combo.setCurrentValue("free"));
    EXPECT_EQ(-1, combo.__storedIndex());
    EXPECT_EQ("", combo.__storedValue());
    // Deleting the entries skips the null slot, so only the two records count.
    w.clearEntries(true);
    EXPECT_EQ(2, deleted);
}

TEST_F(EntriesWidgetTest, ListOperationsRefuseAndDeleteAsTheyShould)
{
    int deleted = 0;
    ProbeEntries w(nuv::plugin::Widget::UnknownType);
    // Pushing null changes nothing, and popping or removing from an empty list returns null, all
    // without an update.
    w.pushEntry(nullptr);
    EXPECT_EQ(0, w.updates);
    EXPECT_EQ(nullptr, w.popEntry());
    EXPECT_EQ(nullptr, w.removeEntry("a"));
    EXPECT_EQ(0, w.updates);

    w.pushEntry(new Deleting("a", "A", &deleted));
    w.pushEntry(new Deleting("x", "X", &deleted));
    w.pushEntry(new Deleting("b", "B", &deleted));
    EXPECT_EQ(3, w.updates);
    // A pushed record whose ID is already present is deleted instead of added, and no update
    // follows.
    w.pushEntry(new Deleting("a", "again", &deleted));
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(3, w.updates);
    // insertEntry refuses null, an anchor ID that is absent and an ID already present. The two
    // refused records are deleted, bringing the count to 3, and the list is not updated.
    EXPECT_FALSE(w.insertEntry(nullptr, "a"));
    EXPECT_FALSE(w.insertEntry(new Deleting("n", "N", &deleted), "missing"));
    EXPECT_FALSE(w.insertEntry(new Deleting("b", "B2", &deleted), "a"));
    EXPECT_EQ(3, deleted);
    EXPECT_EQ(3, w.updates);
    // The new record goes right after its anchor.
    EXPECT_TRUE(w.insertEntry(new Deleting("n", "N", &deleted), "x"));
    EXPECT_EQ((std::vector<std::string>{"a", "x", "n", "b"}), ids(w));
    EXPECT_TRUE(w.hasEntry("n"));
    // hasEntry matches only real IDs; the helper's "null" text is not one.
    EXPECT_FALSE(w.hasEntry("null"));

    // With two entries of one ID the new one goes after the first.
    EntriesWidget::EntryList twice;
    // Gives the same records back with a null slot and a second "x" at the end.
    for (BaseEntryData* e : *w.entries())
        twice.push_back(e);
    twice.push_back(nullptr);
    BaseEntryData* second = new Deleting("x", "X2", &deleted);
    twice.push_back(second);
    w.setEntries(twice, false);
    EXPECT_TRUE(w.insertEntry(new Deleting("y", "Y", &deleted), "x"));
    EXPECT_EQ((std::vector<std::string>{"a", "x", "y", "n", "b", "null", "x"}), ids(w));

    // removeEntry takes the first "x" and popEntry takes the last slot. Both hand the record to
    // the caller undeleted, so the count stays 3.
    std::unique_ptr<BaseEntryData> removed(w.removeEntry("x"));
    ASSERT_NE(nullptr, removed);
    EXPECT_EQ("X", removed->value());
    std::unique_ptr<BaseEntryData> popped(w.popEntry());
    EXPECT_EQ(second, popped.get());
    EXPECT_EQ(3, deleted);
    std::vector<BaseEntryData*> held(w.entries()->begin(), w.entries()->end());
    int updates = w.updates;
    // Clearing without deletion empties the list with one update. The records stay the caller's.
    w.clearEntries(false);
    EXPECT_EQ(updates + 1, w.updates);
    EXPECT_TRUE(w.entries()->empty());
    EXPECT_EQ(3, deleted);
    // The records are still the caller's: a, y, n, b and a null slot.
    EXPECT_EQ(5u, held.size());
    w.setEntries(EntriesWidget::EntryList(), false);
    EntriesWidget::EntryList back;
    for (BaseEntryData* e : held)
        back.push_back(e);
    w.setEntries(back, false);
    w.clearEntries(true);
    // a, y, n and b are deleted and the null slot is skipped: 3 + 4 = 7.
    EXPECT_EQ(7, deleted);
}

TEST_F(EntriesWidgetTest, DestructionDeletesEntriesOnlyWhileTheCleanupFlagIsOn)
{
    int deleted = 0;
    Deleting* kept = new Deleting("k", "K", &deleted);
    {
        ProbeEntries w(nuv::plugin::Widget::UnknownType);
        w.pushEntry(kept);
        // Turned off before the widget's destructor runs at the end of this scope, so kept
        // survives it.
        nuv::plugin::__cleanupEntriesWidgetEntries = false;
    }
    // The flag is global, so it is turned back on at once for the widget below and the other
    // tests.
    nuv::plugin::__cleanupEntriesWidgetEntries = true;
    EXPECT_EQ(0, deleted);
    {
        ProbeEntries w(nuv::plugin::Widget::UnknownType);
        EntriesWidget::EntryList list;
        list.push_back(kept);
        list.push_back(nullptr);
        w.setEntries(list, false);
    }
    // With the flag on, the destructor deleted kept and skipped the null slot.
    EXPECT_EQ(1, deleted);
}

}  // namespace
