/*
 * Checks how the framework lists other plug-ins in one host and sends them messages. The fixture
 * adds two plug-ins that run OtherMain, starts only the first, launches the framework and keeps
 * the Illustrator object; TearDown deletes it before shutting that plug-in down, then requires
 * every access hold and plug-in iterator to be given back. ThirdPartyPlugin handles found by name
 * share one implementation object, and the host access hold on the started plug-in lasts while any
 * handle to it lives.
 */
#include <cstring>
#include <memory>

#include "framework/Sources/dispatch/nuvpluginThirdPartyPlugin.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/dispatch/ThirdPartyPlugin.h"
#include "platform/host/PluginListSuite.h"
#include "tests/menus/MenusFixture.h"

using nuv::core::Illustrator;
using nuv::core::ThirdPartyPlugin;

namespace {

// A second plug-in in the same host: it answers every message and remembers the last one.
std::string gLastMessage;

// Records caller/selector and refuses only the "Refuse" selector, with its own error code.
extern "C" SPErr OtherMain(const char* caller, const char* selector, void*)
{
    gLastMessage = std::string(caller) + "/" + selector;
    return std::strcmp(selector, "Refuse") == 0 ? nuvFourCC("NOPE") : 0;
}

class OtherPluginsTest : public MenusTest {
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        gLastMessage.clear();
        other = host.addPlugin(OtherMain, "Other Plugin");
        third = host.addPlugin(OtherMain, "Third Plugin");
        ASSERT_EQ(0, host.startupPlugin(other));
        launch();
        app = Illustrator::instance();
    }
    void TearDown() override
    {
        delete app;
        host.shutdownPlugin(other);
        MenusTest::TearDown();
        EXPECT_EQ(0, host.accessHoldsOf(other));
        EXPECT_EQ(0, host.accessHoldsOf(third));
        EXPECT_EQ(0, host::livePluginIterators());
    }

    SPPluginRef other = nullptr;
    SPPluginRef third = nullptr;
    Illustrator* app = nullptr;
};

}  // namespace

TEST_F(OtherPluginsTest, EveryLoadedPluginIsListedByName)
{
    // allPlugins returns a name-keyed map of heap objects the caller deletes; deleting them gives
    // back the hold on the started plug-in.
    std::map<std::string, ThirdPartyPlugin*> plugins = app->allPlugins();
    ASSERT_EQ(3u, plugins.size());
    EXPECT_EQ(other, plugins["Other Plugin"]->spPluginRef());
    EXPECT_EQ(host.pluginRef(), plugins["Test Plugin"]->spPluginRef());
    EXPECT_EQ("Third Plugin.aip", plugins["Third Plugin"]->fileName());
    EXPECT_TRUE(plugins["Other Plugin"]->started());
    EXPECT_FALSE(plugins["Third Plugin"]->started());
    EXPECT_FALSE(plugins["Third Plugin"]->broken());
    EXPECT_EQ(1, host.accessHoldsOf(other));
    for (auto& e : plugins)
        delete e.second;
    EXPECT_EQ(0, host.accessHoldsOf(other));
}

TEST_F(OtherPluginsTest, PluginsFoundByNameShareOneObject)
{
    std::unique_ptr<ThirdPartyPlugin> a = app->pluginWithName("Other Plugin");
    std::unique_ptr<ThirdPartyPlugin> b = app->pluginWithName("Other Plugin");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->__impl(), b->__impl());
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(1, host.accessHoldsOf(other));  // the second lookup's object went again
    EXPECT_EQ(0, host.accessHoldsOf(third));
    // Lookup by name is case-sensitive.
    EXPECT_FALSE(app->pluginWithName("other plugin"));
    std::unique_ptr<ThirdPartyPlugin> t = app->pluginWithName("Third Plugin");
    EXPECT_NE(*a, *t);
    EXPECT_EQ(ThirdPartyPlugin(), ThirdPartyPlugin());
    ThirdPartyPlugin copy = *a;
    a.reset();
    b.reset();
    EXPECT_EQ(1, host.accessHoldsOf(other));
    copy = ThirdPartyPlugin();
    EXPECT_EQ(0, host.accessHoldsOf(other));  // released once, with the last handle
}

TEST_F(OtherPluginsTest, MessagesGoThroughTheHost)
{
    std::unique_ptr<ThirdPartyPlugin> p = app->pluginWithName("Other Plugin");
    ASSERT_TRUE(p);
    SPMessageData data;
    std::memset(&data, 0, sizeof data);
    EXPECT_TRUE(p->prepMessageData(data));
    EXPECT_EQ(other, data.self);
    int result = -1;
    // message() returns the host's error, and the plug-in's own answer goes to result, so a
    // refusal still returns 0.
    EXPECT_EQ(0, p->message("Kelvara", "Hello", &data, result));
    EXPECT_EQ(0, result);
    EXPECT_EQ("Kelvara/Hello", gLastMessage);
    EXPECT_EQ(0, p->message("Kelvara", "Refuse", &data, result));
    EXPECT_EQ(nuvFourCC("NOPE"), result);
    gLastMessage.clear();
    // An empty selector is rejected before the plug-in is called, so gLastMessage stays empty.
    EXPECT_EQ(nuvFourCC("Parm"), p->message("Kelvara", "", &data, result));
    EXPECT_EQ("", gLastMessage);
    EXPECT_TRUE(p->cleanMessageData(data));

    ThirdPartyPlugin empty;
    // An empty handle cannot send; it reports broken, not started, and no name.
    EXPECT_EQ(nuvFourCC("P!Fd"), empty.message("Kelvara", "Hello", &data, result));
    EXPECT_TRUE(empty.broken());
    EXPECT_FALSE(empty.started());
    EXPECT_EQ("", empty.name());
}

TEST_F(OtherPluginsTest, OptionsKeepTwoHostBits)
{
    std::unique_ptr<ThirdPartyPlugin> self = app->pluginWithName("Test Plugin");
    ASSERT_TRUE(self);
    struct Case {
        int host;
        int options;
    } cases[] = {{0x2 | 0x4, 3}, {0x2, 1}, {0x4, 2}, {0x1 | 0x8 | 0x100, 0}};
    for (auto const& c : cases) {
        host.setPluginOptions(c.host);
        EXPECT_EQ(c.options, (int)self->options()) << c.host;
    }
    // Reset so later tests see no host options.
    host.setPluginOptions(0);
}
