/*
 * Drives the framework's menu wrappers against a simulated host and checks what lands in the
 * host's menu tree. Every test launches the plug-in, builds MenuItem or MenuGroup handles with
 * Hook callbacks, then reads the host's records through host:: lookups keyed by group name plus
 * item text. Copies of a MenuItem are handles onto one shared item: destroy() through any copy
 * empties them all, and the last handle going also takes the host item away unless it only wrapped
 * an existing host item. Choosing runs through host::selectMenuItem, which answers whether
 * anything could be chosen, and tests destroy what they make so TearDown finds no host items left.
 */
#include <memory>

#include "framework/Sources/dispatch/nuvpluginMenuItem.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/dispatch/MenuGroup.h"
#include "framework/core/dispatch/MenuItem.h"
#include "framework/core/dispatch/MenuMessage.h"
#include "tests/menus/MenusFixture.h"

using nuv::core::BuiltinMenuGroup;
using nuv::core::MenuGroup;
using nuv::core::MenuItem;

namespace {

// Cast group values; the tests below find items made in these under the host's Document Utilities
// and Preferences groups.
const BuiltinMenuGroup kDocumentUtilities = (BuiltinMenuGroup)110;
const BuiltinMenuGroup kPreferences = (BuiltinMenuGroup)270;

}  // namespace

TEST_F(MenusTest, ItemsAndDividersGoIntoABuiltInGroupUnderTheirKeys)
{
    launch();
    Hook hook([] {});
    MenuItem item(kDocumentUtilities, "Enable Ostrelle", hook.callback());
    MenuItem divider = MenuItem::Divider(kDocumentUtilities);
    ASSERT_FALSE(item.isEmpty());
    ASSERT_FALSE(divider.isEmpty());

    // A host key is the group name, a space and the item text; a divider's text is "-", which
    // gives the divider key checked a few lines below.
    AIMenuItemHandle hostItem = host::menuItemWithKey("Document Utilities Enable Ostrelle");
    ASSERT_EQ(item.aiMenuItemHandle(), hostItem);
    EXPECT_EQ(host.pluginRef(), hostItem->plugin);
    // A plain item asks the host for update messages, while a divider is flagged only as a
    // separator.
    EXPECT_EQ(kMenuItemWantsUpdateOption, hostItem->options);
    EXPECT_EQ(kMenuItemIsSeparator, host::menuItemWithKey("Document Utilities -")->options);
    EXPECT_EQ("Enable Ostrelle", item.text());
    EXPECT_FALSE(item.isDivider());
    EXPECT_TRUE(divider.isDivider());
    // A divider still answers a non-null callback.
    ASSERT_NE(nullptr, divider.callback());
    divider.callback()->execute();  // does nothing
    // parent() hands back a newly owned MenuGroup wrapper, which must name the host's Document
    // Utilities group.
    std::unique_ptr<MenuGroup> parent = item.parent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(host::menuGroupNamed("Document Utilities"), parent->aiMenuGroup());
    // describeMenus prints each group name, then its children indented two spaces, with "-" for a
    // divider.
    EXPECT_EQ("Document Utilities\n  Enable Ostrelle\n  -\n", host::describeMenus());

    item.setText("Disable Ostrelle");
    item.setEnabled(false);
    item.setChecked(true);
    // setText reaches the host record itself, not only the wrapper.
    EXPECT_EQ("Disable Ostrelle", hostItem->text);
    EXPECT_FALSE(item.enabled());
    EXPECT_TRUE(item.checked());

    // Both must be destroyed here, or TearDown finds host items left over.
    item.destroy();
    divider.destroy();
}

// Only the exact text "-" makes a divider; a leading space, a doubled dash, an embedded dash or
// empty text each give a plain item.
TEST_F(MenusTest, OnlyTheExactDashMakesADivider)
{
    launch();
    Hook hook([] {});
    struct Case {
        const char* text;
        bool divider;
    } cases[] = {{"-", true}, {"", false}, {" -", false}, {"--", false}, {"a-b", false}};
    for (auto const& c : cases) {
        MenuItem item(kDocumentUtilities, c.text, hook.callback());
        EXPECT_EQ(c.divider, item.isDivider()) << "'" << c.text << "'";
        item.destroy();
    }
}

TEST_F(MenusTest, GroupsWithoutAHostNameMakeEmptyItemsAndNoHostCall)
{
    launch();
    Hook hook([] {});
    // Values with no host group name give an empty item with a null callback, and the host is
    // never asked to add anything, so its item list stays empty.
    for (int value : {0, 280, 880, 5, 99999}) {
        MenuItem item((BuiltinMenuGroup)value, "Item", hook.callback());
        EXPECT_TRUE(item.isEmpty()) << value;
        EXPECT_EQ(nullptr, item.callback());
    }
    EXPECT_TRUE(host::menuItems().empty());
}

TEST_F(MenusTest, ItemsGoIntoACustomSubmenuGroup)
{
    launch();
    Hook hook([] {});
    // A custom group inside Preferences; it reports sorted(), and the host keeps it under
    // "Preferences Kelvara Plugins" both as a submenu item and as a group.
    MenuGroup group(kPreferences, "Kelvara Plugins", true, false, false, false);
    ASSERT_FALSE(group.isEmpty());
    EXPECT_FALSE(group.isPartial());
    EXPECT_EQ("Kelvara Plugins", group.text());
    EXPECT_TRUE(group.sorted());
    EXPECT_EQ(host::menuItemWithKey("Preferences Kelvara Plugins"), group.aiMenuItemHandle());
    EXPECT_EQ(host::menuGroupNamed("Preferences Kelvara Plugins"), group.aiMenuGroup());

    MenuItem item(group, "Ostrelle...", hook.callback());
    MenuItem divider = MenuItem::Divider(group);
    // Made last, but its text sorts ahead of Ostrelle.
    MenuItem earlier(group, "Aardvark...", hook.callback());
    ASSERT_FALSE(item.isEmpty());
    EXPECT_EQ(host::menuGroupNamed("Preferences Kelvara Plugins"), host::menuItemWithKey("Preferences Kelvara Plugins Ostrelle...")->group);
    EXPECT_TRUE(divider.isDivider());
    // The sorted group lists children by text, so "-" and Aardvark come before Ostrelle whatever
    // the creation order.
    EXPECT_EQ("Preferences\n  Kelvara Plugins\n    -\n    Aardvark...\n    Ostrelle...\n", host::describeMenus());

    // children() hands back heap Child objects the caller must delete; its first entry is the
    // first item made, not the first one shown.
    std::vector<MenuGroup::Child*> children = group.children();
    ASSERT_EQ(3u, children.size());
    EXPECT_EQ(item, *children[0]->item);
    for (auto* c : children)
        delete c;

    // Items go before their group; afterwards the group handle is empty.
    item.destroy();
    divider.destroy();
    earlier.destroy();
    group.destroy();
    EXPECT_TRUE(group.isEmpty());
}

// The application looks among the host's groups before it makes its own.
TEST_F(MenusTest, ASortedPreferencesSubmenuIsFoundAgainNotDuplicated)
{
    launch();
    MenuGroup made(kPreferences, "Kelvara Plugins", true, false, false, false);
    ASSERT_FALSE(made.isEmpty());

    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    std::unique_ptr<MenuGroup> found;
    // The loop stops at the first match; g may be null, so parent() is only asked of a real group.
    for (uint32_t i = 0; i < app->menuGroupCount() && !found; ++i) {
        std::unique_ptr<MenuGroup> g = app->menuGroupAtIndex(i);
        std::unique_ptr<MenuGroup> parent = g ? g->parent() : nullptr;
        // A match must be a complete group with that text whose parent is the host's Preferences
        // group.
        if (g && !g->isPartial() && g->text() == "Kelvara Plugins" && parent &&
            parent->aiMenuGroup() == host::menuGroupNamed("Preferences"))
            found = std::move(g);
    }
    ASSERT_TRUE(found);
    // The found wrapper equals the one made and shares its host submenu item.
    EXPECT_EQ(made, *found);
    EXPECT_FALSE(found->isPartial());
    EXPECT_TRUE(found->sorted());
    EXPECT_EQ(made.aiMenuItemHandle(), found->aiMenuItemHandle());

    // A second group of that name is refused by the host and stays empty.
    MenuGroup again(kPreferences, "Kelvara Plugins", true, false, false, false);
    EXPECT_TRUE(again.isEmpty());
    int named = 0;
    for (AIMenuGroup g : host::menuGroups())
        named += g->name == "Preferences Kelvara Plugins";
    // Exactly one host group carries the name, so the refused second construction added nothing.
    EXPECT_EQ(1, named);
    made.destroy();
    // The test deletes the Illustrator object that instance() returned, as OtherPluginsTest's
    // TearDown does.
    delete nuv::core::Illustrator::instance();
}

TEST_F(MenusTest, ChoosingAnItemInTheHostRunsItsCallbackOnce)
{
    launch();
    int runs = 0;
    MenuItem* seen = nullptr;
    Hook hook([&] {
        ++runs;
        // The hook learns which item was chosen from the dispatcher's last message, which must be
        // a MenuMessage that carries the item.
        auto* message = dynamic_cast<nuv::core::MenuMessage*>(nuv::core::Plugin::instance()->dispatcher()->lastMessage());
        seen = message ? message->menuItem() : nullptr;
        ASSERT_TRUE(seen);
        EXPECT_EQ("Enable Ostrelle", seen->text());
    });
    MenuItem item(kDocumentUtilities, "Enable Ostrelle", hook.callback());
    // Cleared so the log holds only what the selection sends.
    host.clearMessageLog();
    EXPECT_TRUE(host::selectMenuItem(host, item.aiMenuItemHandle()));
    EXPECT_EQ(1, runs);
    // One choice sends exactly one host message, so the callback runs once.
    EXPECT_EQ(std::vector<std::string>{"AI Menu/AI Go"}, host.messageLog());

    // A disabled item cannot be chosen; a divider neither.
    item.setEnabled(false);
    // selectMenuItem answers false when nothing could be chosen, and the count stays at 1.
    EXPECT_FALSE(host::selectMenuItem(host, item.aiMenuItemHandle()));
    EXPECT_EQ(1, runs);

    // A changed callback is the one the host's choice runs.
    int other = 0;
    Hook hook2([&] { ++other; });
    item.setEnabled(true);
    // copy is another handle onto the same item, so setting its callback replaces item's: choosing
    // item now runs hook2 and leaves runs at 1.
    MenuItem copy = item;
    copy.setCallback(hook2.callback());
    host::selectMenuItem(host, item.aiMenuItemHandle());
    EXPECT_EQ(1, runs);
    EXPECT_EQ(1, other);
    item.destroy();
}

TEST_F(MenusTest, DestroyEmptiesEveryCopy)
{
    launch();
    int runs = 0;
    Hook hook([&] { ++runs; });
    MenuItem a(kDocumentUtilities, "Enable Ostrelle", hook.callback());
    MenuItem b(a);
    MenuItem c;
    c = a;
    AIMenuItemHandle hostItem = a.aiMenuItemHandle();
    EXPECT_TRUE(a == b && b == c);

    // Destroying through b empties a and c as well; every getter then answers its empty default,
    // and setters do nothing.
    b.destroy();
    for (MenuItem* m : {&a, &b, &c}) {
        EXPECT_TRUE(m->isEmpty());
        EXPECT_EQ(nullptr, m->aiMenuItemHandle());
        EXPECT_EQ("", m->text());
        EXPECT_EQ(nullptr, m->callback());
        EXPECT_FALSE(m->isDivider());
        EXPECT_FALSE(m->enabled());
        EXPECT_FALSE(m->checked());
        EXPECT_FALSE(m->parent());
        m->setText("x");
        m->setCallback(hook.callback());
        EXPECT_EQ(nullptr, m->callback());
    }
    // The host item is marked removed and can no longer be chosen, so the hook never ran.
    EXPECT_TRUE(hostItem->removed);
    EXPECT_FALSE(host::selectMenuItem(host, hostItem));
    EXPECT_EQ(0, runs);
    // Two handles of one destroyed item stay equal, while a handle that never held an item differs
    // from them.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(MenuItem() == MenuItem());
    EXPECT_TRUE(MenuItem() != a);  // never had an item vs destroyed
    MenuItem d;
    // Assigning from a destroyed handle, or assigning a handle to itself, leaves an empty handle.
    d = a;
    EXPECT_TRUE(d.isEmpty());
    a = a;
    EXPECT_TRUE(a.isEmpty());
}

TEST_F(MenusTest, TwoItemsOfOneKeyAreNotTwoHandlesOfOneItem)
{
    launch();
    Hook hook([] {});
    MenuItem first(kDocumentUtilities, "Same", hook.callback());
    MenuItem second(kDocumentUtilities, "Same", hook.callback());
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(second.isEmpty());  // the host refuses a key in use
    // An empty handle never equals a live one.
    EXPECT_NE(first, second);
    // __accessCtor wraps an existing host handle; the wrapper equals first and reaches the same
    // callback, so it finds the item first made rather than making one.
    MenuItem wrapped = nuv::core::__accessCtor(first.aiMenuItemHandle());
    EXPECT_EQ(first, wrapped);
    EXPECT_EQ(first.callback(), wrapped.callback());
    first.destroy();
}

// An item whose last handle went without destroy() used to stay in the host's menus with no
// callback: choosing it ran nothing. It now leaves the menus with its last handle.
TEST_F(MenusTest, TheLastHandleOfAnUndestroyedItemTakesTheHostItemAway)
{
    launch();
    int runs = 0;
    Hook hook([&] { ++runs; });
    AIMenuItemHandle hostItem = nullptr;
    {
        MenuItem item(kDocumentUtilities, "Enable Ostrelle", hook.callback());
        MenuItem copy(item);
        hostItem = item.aiMenuItemHandle();
        // reassigned takes a third hold and drops it at once by taking an empty item, which leaves
        // item and copy.
        MenuItem reassigned(item);
        reassigned = MenuItem();
        EXPECT_FALSE(hostItem->removed);  // two handles still hold it
    }
    // Leaving the scope drops the last two handles without destroy(), and that removes the host
    // item.
    EXPECT_TRUE(hostItem->removed);
    EXPECT_FALSE(host::selectMenuItem(host, hostItem));
    EXPECT_EQ(0, runs);

    // A handle that only wrapped an item someone else added never takes it away.
    nuv::plugin::MenuItem* impl = new nuv::plugin::MenuItem("Document Utilities", "Document Utilities Framework",
                                                            "Framework", nullptr, false);
    { MenuItem wrapped = nuv::core::__accessCtor(impl->menuItemHandle()); }
    EXPECT_FALSE(impl->menuItemHandle()->removed);
    // The test made this implementation item, so it removes and deletes it itself.
    impl->remove();
    delete impl;
}

TEST_F(MenusTest, AnItemMayDestroyItselfFromItsOwnCallback)
{
    launch();
    // Declared before the hook so the lambda can capture it by reference and destroy it during its
    // own run.
    MenuItem item;
    int runs = 0;
    Hook hook([&] {
        ++runs;
        item.destroy();
    });
    item = MenuItem(kDocumentUtilities, "Once", hook.callback());
    AIMenuItemHandle hostItem = item.aiMenuItemHandle();
    // The choice still answers true and runs once, though the callback emptied the item and
    // removed it from the host.
    EXPECT_TRUE(host::selectMenuItem(host, hostItem));
    EXPECT_EQ(1, runs);
    EXPECT_TRUE(item.isEmpty());
    EXPECT_TRUE(hostItem->removed);
}

TEST_F(MenusTest, ItemsAreRemovedAtShutDown)
{
    // Static so the captureless startup and shutdown lambdas can reach them; they are reset at the
    // end so no handle outlives the test.
    static MenuItem kept;
    static MenuItem destroyed;
    static Hook hook([] {});
    MenusApp::startup = [](nuv::core::Plugin* plugin) {
        kept = MenuItem(kDocumentUtilities, "Kept", hook.callback());
        destroyed = MenuItem(kDocumentUtilities, "Destroyed", hook.callback());
        plugin->setAboutMenuItem(MenuItem((BuiltinMenuGroup)10, "About Ostrelle...", hook.callback()));
        plugin->setPrefsMenuItem(MenuItem(kPreferences, "Ostrelle...", hook.callback()));
        // An implementation item the test never deletes; quitting must take it away and empty the
        // implementation registry.
        new nuv::plugin::MenuItem("Document Utilities", "Document Utilities Framework", "Framework", nullptr, true);
    };
    MenusApp::shutdown = [](nuv::core::Plugin*) { destroyed.destroy(); };
    launch();
    // Five host items: Kept, Destroyed, the about item, the prefs item and Framework.
    EXPECT_EQ(5u + 0u, host::menuItems().size());
    ASSERT_NE(nullptr, nuv::core::Plugin::instance()->aboutMenuItem());
    EXPECT_EQ("About Ostrelle...", nuv::core::Plugin::instance()->aboutMenuItem()->text());
    // The shutdown hook destroys only one item; kept, the about and prefs items and Framework must
    // still leave the host at quit.
    host.quit();
    EXPECT_TRUE(host::menuItems().empty()) << host::describeMenus();
    EXPECT_TRUE(kept.isEmpty());
    EXPECT_TRUE(nuv::plugin::MenuItem::__menuItems.empty());
    kept = MenuItem();
    destroyed = MenuItem();
}

TEST_F(MenusTest, ImplementationItemsRunThroughThePluginObject)
{
    launch();
    int runs = 0;
    Hook hook([&] { ++runs; });
    // Implementation items take the group name, the host key, the text, a heap callback or
    // nullptr, and a flag; the callback is passed as a heap clone, not as the temporary.
    auto* item = new nuv::plugin::MenuItem("Document Utilities", "Document Utilities Framework", "Framework",
                                           hook.callback().clone(), true);
    AIMenuItemHandle handle = item->menuItemHandle();
    ASSERT_NE(nullptr, handle);
    EXPECT_EQ(kMenuItemWantsUpdateOption, handle->options);
    EXPECT_EQ(host::menuGroupNamed("Document Utilities"), item->group());
    EXPECT_NE(nullptr, host::menuGroupNamed("Document Utilities Framework"));  // made a submenu
    EXPECT_EQ("Framework", item->text());

    EXPECT_TRUE(host::selectMenuItem(host, handle));
    EXPECT_EQ(1, runs);

    auto* divider = new nuv::plugin::MenuItem("Document Utilities", "Document Utilities -", "-", nullptr, false);
    EXPECT_EQ(kMenuItemIsSeparator, divider->menuItemHandle()->options);
    // remove() answers true only the first time.
    EXPECT_TRUE(divider->remove());
    EXPECT_FALSE(divider->remove());
    delete divider;

    // After remove() the item keeps no text or callback, so go() runs nothing and runs stays at 1.
    EXPECT_TRUE(item->remove());
    EXPECT_EQ("", item->text());
    EXPECT_EQ(nullptr, item->callback());
    item->go();
    EXPECT_EQ(1, runs);
    delete item;
    // Deleting the item drops its handle from the registry keyed by host handle.
    EXPECT_FALSE(nuv::plugin::MenuItem::__menuItems.contains(handle));
}

TEST_F(MenusTest, UpdateMessagesReachTheMenuUpdateCallback)
{
    static int updates = 0;
    static Hook hook([] { ++updates; });
    updates = 0;
    // Startup registers the plug-in-wide update callback; the item asks for updates, so one update
    // message gives one run.
    MenusApp::startup = [](nuv::core::Plugin* plugin) { plugin->setMenuItemsUpdateCallback(hook.callback()); };
    launch();
    MenuItem item(kDocumentUtilities, "Enable Ostrelle", hook.callback());
    host::updateMenuItem(host, item.aiMenuItemHandle());
    EXPECT_EQ(1, updates);
    item.destroy();
}

namespace {

// A callback that replaces the item's callback, then reads what it holds (as a toggle does). The
// item is a public one, or else an implementation one.
class Replacing : public nuv::core::Callback {
public:
    // Targets a public item handle; the other constructor takes the address of the test's
    // implementation-item pointer so it can null it after deleting.
    Replacing(MenuItem* item, std::vector<std::string>* log, std::string label, int mode)
        : _item(item), _plain(nullptr), _log(log), _label(std::move(label)), _mode(mode)
    {
    }
    Replacing(nuv::plugin::MenuItem** plain, std::vector<std::string>* log, std::string label, int mode)
        : _item(nullptr), _plain(plain), _log(log), _label(std::move(label)), _mode(mode)
    {
    }
    // Mode 0 installs a copy labelled with an added "+", mode 1 a copy of itself, and any other
    // mode destroys the item; the label is logged afterwards, reading this object after the item's
    // callback slot has changed.
    void execute() const override
    {
        if (_mode == 0)
            replace(Replacing(*this, _label + "+"));
        else if (_mode == 1)
            replace(*this);
        else if (_item)
            _item->destroy();
        else {
            (*_plain)->remove();
            // Deletes the implementation object whose callback is running and nulls the test's
            // pointer so its cleanup skips it.
            delete *_plain;
            *_plain = nullptr;
        }
        _log->push_back(_label);
    }
    Replacing* clone() const override { return new Replacing(*this); }

private:
    Replacing(Replacing const& other, std::string label) : Replacing(other) { _label = std::move(label); }
    // The public setCallback takes the callback by reference; the implementation one is given a
    // heap clone.
    void replace(Replacing const& next) const
    {
        if (_item)
            _item->setCallback(next);
        else
            (*_plain)->setCallback(next.clone());
    }

    MenuItem* _item;
    nuv::plugin::MenuItem** _plain;
    std::vector<std::string>* _log;
    std::string _label;
    int _mode;
};

}  // namespace

// Mended: an item ran its own callback in place, and setCallback deleted it, so a callback that
// replaced itself read freed memory afterwards. A copy runs, as for tools.
TEST_F(MenusTest, ACallbackThatReplacesItselfRunsToItsEnd)
{
    // Mode 0: the first choice logs "on" and installs "on+", and the second logs "on+"; mode 1
    // logs "on" twice; mode 2 destroys the item on the first choice, so the second runs nothing.
    struct Case {
        const char* name;
        int mode;
        std::vector<std::string> log;  // after two choices
    } cases[] = {
        {"another callback", 0, {"on", "on+"}},
        {"a copy of itself", 1, {"on", "on"}},
        {"the item destroyed", 2, {"on"}},
    };
    launch();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("a public item");
            std::vector<std::string> log;
            MenuItem item;
            // item is assigned after it is declared so the callback can hold its address.
            item = MenuItem(kDocumentUtilities, "Toggle", Replacing(&item, &log, std::string("on"), c.mode));
            AIMenuItemHandle handle = item.aiMenuItemHandle();
            ASSERT_NE(nullptr, handle);
            host::selectMenuItem(host, handle);
            host::selectMenuItem(host, handle);
            EXPECT_EQ(c.log, log);
            item.destroy();
        }
        {
            SCOPED_TRACE("an implementation item");
            std::vector<std::string> log;
            nuv::plugin::MenuItem* item = nullptr;
            item = new nuv::plugin::MenuItem("Document Utilities", "Document Utilities Toggle", "Toggle",
                                             new Replacing(&item, &log, std::string("on"), c.mode), false);
            AIMenuItemHandle handle = item->menuItemHandle();
            ASSERT_NE(nullptr, handle);
            host::selectMenuItem(host, handle);
            host::selectMenuItem(host, handle);
            EXPECT_EQ(c.log, log);
            // Null after mode 2, whose callback already removed and deleted it.
            if (item)
                item->remove();
            delete item;
        }
    }
}
