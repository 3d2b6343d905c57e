/*
 * Checks that plug-in group messages reach a registered callback as CustomArtMessage objects whose
 * art is the record's art only for the update and notify-edits types, while the other two types
 * carry none. Each case registers a hook for one type, sends the same record through the
 * dispatcher and unregisters before the next. The closing checks build messages by hand to show
 * that a non-plug-in-group type reads as type 0 and that a null record gives no art.
 */
#include "framework/core/dispatch/CustomArtMessage.h"
#include "platform/host/HostDocument.h"
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;

TEST_F(Running, PluginGroupMessagesCarryTheirArt)
{
    host.setCurrentDocument(host.newDocument("Art"));
    AIArtHandle art = host.documentModel()->newArt(kArtTypePluginGroup, AIRealRect{0, 10, 10, 0});
    // Every field of the record but art stays zero, so the art field is the only value a message
    // could report.
    auto rec = zeroed<AIPluginGroupMessage>();
    rec.art = art;

    struct Case {
        MessageType type;
        bool hasArt;
    } cases[] = {
        {PluginGroupUpdateMessageType, true},
        {PluginGroupNotifyEditsMessageType, true},
        {PluginGroupDisallowArtTypeMessageType, false},
        {PluginGroupPluginGroupShowContentsMessageType, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE((int)c.type);
        AIArtHandle seen = nullptr;
        bool valid = false, empty = false;
        Hook hook([&] {
            auto* m = dynamic_cast<CustomArtMessage*>(dispatcher()->lastMessage());
            valid = m && m->type() == c.type;
            // customArt hands back an owned Art or null; a null pointer and an empty Art both
            // count as no art here.
            std::unique_ptr<Art> a = m ? m->customArt() : std::unique_ptr<Art>();
            empty = !a || a->isEmpty();
            seen = a ? a->aiArtHandle() : nullptr;
        });
        dispatcher()->registerMessageCallback(c.type, hook.callback());
        EXPECT_EQ(Dispatcher::MessageHandled, dispatcher()->message(c.type, &rec));
        dispatcher()->unregisterMessageCallback(c.type);
        EXPECT_TRUE(valid);
        EXPECT_EQ(!c.hasArt, empty);
        EXPECT_EQ(c.hasArt ? art : nullptr, seen);
    }
    // A tool type with a valid record still gives type 0 and no art, and the right type with no
    // record gives no art.
    CustomArtMessage wrong(ToolSelectMessageType, &rec);
    CustomArtMessage none(PluginGroupUpdateMessageType, nullptr);
    EXPECT_EQ(0, (int)wrong.type());
    EXPECT_EQ(nullptr, wrong.customArt());
    EXPECT_EQ(nullptr, none.customArt());
}
