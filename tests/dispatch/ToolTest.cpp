/*
 * Exercises the framework's Tool against a simulated host: construction and placement in tool
 * groups, handles shared by copies, selection and its callbacks, the values a ToolMessage reads
 * from host records, recorded mouse locations with snapping, drag filtering and undo, hit tests at
 * recorded points, dialogs and popups. The Tools fixture keeps every tool it adds in a vector and
 * destroys each one at teardown, before the running plug-in is torn down. Tests reserve that
 * vector before calling add, because add returns a reference into it that growing past capacity
 * would leave dangling. Hooks made for selection logging live on the heap for the same reason.
 */
#include <cmath>
#include <memory>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginBaseTool.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "framework/core/art/HitData.h"
#include "framework/core/dispatch/BuiltinTool.h"
#include "framework/core/dispatch/CustomMessage.h"
#include "framework/core/dispatch/IntToolSubclass.h"
#include "framework/core/dispatch/Tool.h"
#include "framework/core/dispatch/ToolMessage.h"
#include "framework/core/windows/ModalDialog.h"
#include "platform/appkit/Automation.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/CursorSnapSuite.h"
#include "platform/host/DocumentViewSuite.h"
#include "platform/host/HostDocument.h"
#include "platform/host/ToolSuite.h"
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;

namespace {

// Fixture over Running that keeps the tools it adds and the selection-logging hooks alive for the
// whole test.
class Tools : public Running {
protected:
    void TearDown() override
    {
        // Each tool is destroyed while the plug-in is still launched; Running::TearDown comes only
        // after.
        for (auto& t : tools)
            t.destroy();
        tools.clear();
        Running::TearDown();
    }

    Tool& add(const std::string& title)
    {
        // Group and toolset -2, icons 0 and no options; the returned reference points into tools,
        // so callers reserve space first.
        tools.emplace_back((short)-2, (short)-2, title, title + " tip", (short)0, (short)0, Tool::NoOptions);
        return tools.back();
    }

    AIToolMessage record(AIToolHandle tool)
    {
        // Pressure and stylus wheel 127 read back as exactly 0.5, the normal value, as the first
        // case of the cursor test checks; a zeroed record alone would read as 0.
        auto r = zeroed<AIToolMessage>();
        r.tool = tool;
        r.pressure = 127;
        r.stylusWheel = 127;
        return r;
    }

    // Writes "<name> selected", "<name> reselected" and "<name> deselected" into events.
    void logSelection(Tool& tool, const std::string& name)
    {
        tool.setSelectionCallback(logHook(name + " selected").callback());
        tool.setReselectionCallback(logHook(name + " reselected").callback());
        tool.setDeselectionCallback(logHook(name + " deselected").callback());
    }

    std::vector<Tool> tools = std::vector<Tool>();
    // One log for the selection hooks and the tests' own hooks, compared in order.
    std::vector<std::string> events;

private:
    Hook& logHook(const std::string& event)
    {
        // Each Hook is allocated on its own, so growing hooks moves only pointers and never a Hook
        // whose callback a tool already holds.
        hooks.emplace_back(new Hook([this, event] { events.push_back(event); }));
        return *hooks.back();
    }

    std::vector<std::unique_ptr<Hook>> hooks;
};

}  // namespace

TEST_F(Tools, ToolMessagesCarryCursorPenAndModifierFieldsAndLastToolMessageKeepsThem)
{
    tools.reserve(4);
    Tool& tool = add("Pen");
    host::selectTool(host, tool.aiToolHandle());

    struct Seen {
        ToolMessage* msg = nullptr;
        ToolMessage* lastTool = nullptr;
        double pressure = 0, wheel = 0, tilt = 0, bearing = 0, rotation = 0, x = 0, y = 0;
        int modifiers = -1;
        bool sameTool = false;
    } seen;
    // Values are copied out while the message is live; seen keeps the two pointers only for
    // identity checks after the send returns.
    Hook hook([&] {
        seen.msg = dynamic_cast<ToolMessage*>(dispatcher()->lastMessage());
        seen.lastTool = dispatcher()->lastToolMessage();
        if (!seen.msg)
            return;
        seen.sameTool = seen.msg->tool() && *seen.msg->tool() == tool;
        seen.pressure = seen.msg->pressure();
        seen.wheel = seen.msg->stylusWheel();
        seen.tilt = seen.msg->tilt().asRadians();
        seen.bearing = seen.msg->bearing().asRadians();
        seen.rotation = seen.msg->rotation().asRadians();
        seen.x = seen.msg->cursor().x;
        seen.y = seen.msg->cursor().y;
        seen.modifiers = seen.msg->modifiers();
    });
    tool.setMouseDownCallback(hook.callback());

    const double pi = std::acos(-1.0);
    // Raw record fields and event modifier bits beside the values the message must report.
    // Pressure and wheel divide by 255 except 127, which reads as 0.5: 64 gives 64/255 and a wheel
    // of -10 stays -10/255 with no clamp. Angles are whole degrees turned to radians: 90 gives
    // pi/2, -45 gives -pi/4, 1 gives pi/180. The bits 0x0300 must read as Shift and Command,
    // 0x1A00 as Shift, Option and Control, and 0x0001 or no event at all as no keys.
    struct Case {
        ASInt16 pressure, wheel, tilt, bearing, rotation;
        bool event;
        ASUInt16 flags;
        double wantPressure, wantWheel, wantTilt, wantBearing, wantRotation;
        int wantModifiers;
    } cases[] = {
        {127, 127, 0, 0, 0, false, 0, 0.5, 0.5, 0, 0, 0, 0},
        {255, 0, 90, -45, 180, true, 0x0300, 1.0, 0.0, pi / 2, -pi / 4, pi, ShiftModifierKey | CommandModifierKey},
        {64, -10, 1, 0, 0, true, 0x1A00, 64 / 255.0, -10 / 255.0, pi / 180, 0, 0,
         ShiftModifierKey | OptionModifierKey | ControlModifierKey},
        {0, 255, 0, 0, 0, true, 0x0001, 0.0, 1.0, 0, 0, 0, 0},
    };
    for (auto const& c : cases) {
        AIToolMessage r = record(tool.aiToolHandle());
        r.cursor.h = 10;
        r.cursor.v = 20;
        r.pressure = c.pressure;
        r.stylusWheel = c.wheel;
        r.tilt = c.tilt;
        r.bearing = c.bearing;
        r.rotation = c.rotation;
        AIEvent event;
        std::memset(&event, 0, sizeof event);
        event.modifiers = c.flags;
        // With no event the message has no modifier bits to read, so it reports 0.
        r.event = c.event ? &event : nullptr;
        // seen is reset each pass so a callback that did not run leaves msg null and fails the
        // next assertion.
        seen = Seen();
        ASSERT_EQ(kNoErr, host::sendToolMessage(host, "AI Mouse Down", r));
        ASSERT_NE(nullptr, seen.msg);
        EXPECT_EQ(ToolMouseDownMessageType, seen.msg->type());
        EXPECT_TRUE(seen.sameTool);
        EXPECT_DOUBLE_EQ(c.wantPressure, seen.pressure);
        EXPECT_DOUBLE_EQ(c.wantWheel, seen.wheel);
        EXPECT_NEAR(c.wantTilt, seen.tilt, 1e-12);
        EXPECT_NEAR(c.wantBearing, seen.bearing, 1e-12);
        EXPECT_NEAR(c.wantRotation, seen.rotation, 1e-12);
        EXPECT_EQ(c.wantModifiers, seen.modifiers);
        // The vertical coordinate is negated: cursor h 10, v 20 reads as artboard 10, -20.
        EXPECT_EQ(10.0, seen.x);
        EXPECT_EQ(-20.0, seen.y);
        // Two objects: lastToolMessage outlives the next message that is not a tool message.
        ASSERT_NE(nullptr, seen.lastTool);
        EXPECT_NE((Message*)seen.lastTool, (Message*)seen.msg);
        EXPECT_EQ(c.wantModifiers, seen.lastTool->modifiers());
        EXPECT_DOUBLE_EQ(c.wantPressure, seen.lastTool->pressure());
    }
    ToolMessage* last = dispatcher()->lastToolMessage();
    // A non-tool message replaces lastMessage but not lastToolMessage, which still answers the
    // final case's values: pressure 0 and the pen as its tool.
    dispatcher()->message("Some Caller", "Some Selector", nullptr);
    EXPECT_NE(nullptr, dynamic_cast<CustomMessage*>(dispatcher()->lastMessage()));
    EXPECT_EQ(last, dispatcher()->lastToolMessage());
    EXPECT_DOUBLE_EQ(0.0, last->pressure());
    ASSERT_NE(nullptr, last->tool());
    EXPECT_TRUE(*last->tool() == tool);
}

TEST_F(Tools, AnInvalidToolMessageAnswersTheNormalValues)
{
    AIToolMessage r = record(nullptr);
    r.pressure = 255;
    // TimerGoMessageType is no tool message type, so this message, like the one with no record,
    // answers type 0, no tool, normal pressure, wheel 0.5 and zero for the rest.
    ToolMessage wrongType(Tool(), TimerGoMessageType, &r);
    ToolMessage noRecord(Tool(), ToolMouseDownMessageType, nullptr);
    for (ToolMessage* m : {&wrongType, &noRecord}) {
        EXPECT_EQ(0, (int)m->type());
        EXPECT_EQ(nullptr, m->tool());
        EXPECT_DOUBLE_EQ(ToolMessage::normalPressure, m->pressure());
        EXPECT_DOUBLE_EQ(0.5, m->stylusWheel());
        EXPECT_EQ(0.0, m->tilt().asRadians());
        EXPECT_EQ(ArtboardPoint(0, 0), m->cursor());
        EXPECT_EQ(0, (int)m->modifiers());
    }
    // A tool of no framework Tool still gives a valid message, with an empty tool.
    ToolMessage foreign(Tool(), ToolMouseDownMessageType, &r);
    EXPECT_EQ(ToolMouseDownMessageType, foreign.type());
    ASSERT_NE(nullptr, foreign.tool());
    EXPECT_TRUE(foreign.tool()->isEmpty());
    // The record's own pressure is read: 255 gives 1.0, not the normal value the invalid messages
    // answered.
    EXPECT_DOUBLE_EQ(1.0, foreign.pressure());
}

TEST_F(Tools, SelectingChoosesTheCurrentToolAndRunsItsCallbacks)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    Tool& brush = add("Brush");
    logSelection(pen, "pen");
    Hook brushSelected([&] { events.push_back("brush selected"); });
    Hook down([&] { events.push_back("brush down"); });
    Hook up([&] { events.push_back("brush up"); });
    brush.setSelectionCallback(brushSelected.callback());
    brush.setMouseDownCallback(down.callback());
    brush.setMouseUpCallback(up.callback());

    Plugin* plugin = Plugin::instance();
    EXPECT_TRUE(plugin->currentTool()->isEmpty());
    host::selectTool(host, pen.aiToolHandle());
    EXPECT_TRUE(*plugin->currentTool() == pen);
    // Choosing the current tool again runs the reselection callback, not a second selection.
    host::selectTool(host, pen.aiToolHandle());
    // Switching to brush deselects pen before brush is selected, which fixes the order checked
    // below.
    host::selectTool(host, brush.aiToolHandle());
    EXPECT_TRUE(*plugin->currentTool() == brush);

    AIToolMessage r = record(brush.aiToolHandle());
    host::sendToolMessage(host, "AI Mouse Down", r);
    host::sendToolMessage(host, "AI Mouse Up", r);
    EXPECT_EQ(1u, brush.mouseDownLocs().size());
    EXPECT_EQ(1u, brush.mouseUpLocs().size());

    // Choosing no tool empties brush's recorded down and up locations; brush has no deselection
    // hook, so events gains nothing.
    host::selectTool(host, nullptr);
    EXPECT_TRUE(plugin->currentTool()->isEmpty());
    EXPECT_TRUE(brush.mouseDownLocs().empty());
    EXPECT_TRUE(brush.mouseUpLocs().empty());
    EXPECT_EQ(std::vector<std::string>({"pen selected", "pen reselected", "pen deselected", "brush selected",
                                        "brush down", "brush up"}),
              events);
    // With no current tool, mouse messages reach no tool.
    host::sendToolMessage(host, "AI Mouse Down", r);
    // Still the six events from before.
    EXPECT_EQ(6u, events.size());
}

TEST_F(Tools, ConstructionPlacesTheToolAndPassesIconsAndOptions)
{
    tools.reserve(8);
    struct Case {
        short group, toolset, light, dark;
        uint32_t options;
        AIToolType wantGroup, wantToolset;
        ASInt32 wantLight, wantDark;
        AIToolOptions wantOptions;
    } cases[] = {
        {-5, 3, 0, 0, 0, -2, -2, 2501, 2501, 0x21},
        {4, -1, -1, 7, 0x100, 4, -2, -1, 7, 0x21},
        {4, 6, 1, 2, 0x1FF, 4, 6, 1, 2, 0xFF},
    };
    int i = 0;
    for (auto const& c : cases) {
        std::string title = "T" + std::to_string(i++);
        tools.emplace_back(c.group, c.toolset, title, "tip", c.light, c.dark, Tool::Options(c.options));
        AIToolHandle h = tools.back().aiToolHandle();
        ASSERT_NE(nullptr, h);
        // The host's name carries the prefix before the title, while title() answers the bare
        // title.
        EXPECT_EQ("Test Plugin Tool " + title, h->name);
        EXPECT_EQ(c.wantGroup, h->group);
        EXPECT_EQ(c.wantToolset, h->toolset);
        EXPECT_EQ(c.wantLight, h->lightIcon);
        EXPECT_EQ(c.wantDark, h->darkIcon);
        EXPECT_EQ(c.wantOptions, h->options);
        EXPECT_EQ(title, tools.back().title());
        EXPECT_EQ(h->number, tools.back().number());
    }
    Tool& first = tools.front();
    // Placed beside first: both its group and its toolset take first's number.
    Tool beside(first, &first, "Beside", "tip", 0, 0, Tool::NoOptions);
    EXPECT_EQ(first.number(), beside.aiToolHandle()->group);
    EXPECT_EQ(first.number(), beside.aiToolHandle()->toolset);
    // setOptions stores 0 as given, without the substitution construction makes for empty options.
    first.setOptions(Tool::NoOptions);
    EXPECT_EQ(0, first.aiToolHandle()->options);
    // beside is not in tools, so TearDown would not destroy it.
    beside.destroy();
}

TEST_F(Tools, HandlesOfOneToolShareItAndAForeignHandleGivesAnEmptyTool)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    // A wrapper made from the raw handle joins the same tool as pen, as do the copy and the
    // assigned wrapper.
    Tool wrapped(static_cast<const void*>(pen.aiToolHandle()));
    Tool copy(pen), assigned;
    assigned = pen;
    EXPECT_TRUE(wrapped == pen && copy == pen && assigned == pen);
    EXPECT_TRUE(__accessCtorTool(pen.aiToolHandle()) == pen);

    AIToolHandle penHandle = pen.aiToolHandle();
    // Destroying through one wrapper empties all four: null handle and number -2 on each.
    copy.destroy();
    for (Tool* t : {&pen, &wrapped, &copy, &assigned}) {
        EXPECT_TRUE(t->isEmpty());
        EXPECT_EQ(nullptr, t->aiToolHandle());
        EXPECT_EQ(-2, t->number());
    }
    // The host keeps the tool, but no framework tool answers for it any more.
    EXPECT_TRUE(Tool(static_cast<const void*>(penHandle)).isEmpty());
    int dummy = 0;
    // An address that is no tool handle, and null, both give an empty tool.
    EXPECT_TRUE(Tool(static_cast<const void*>(&dummy)).isEmpty());
    EXPECT_TRUE(Tool(nullptr).isEmpty());
}

TEST_F(Tools, ADestroyedCurrentToolIsForgottenAndLaterMouseMessagesAreSafe)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    int downs = 0;
    Hook down([&] { ++downs; });
    pen.setMouseDownCallback(down.callback());
    host::selectTool(host, pen.aiToolHandle());
    AIToolMessage r = record(pen.aiToolHandle());
    host::sendToolMessage(host, "AI Mouse Down", r);
    EXPECT_EQ(1, downs);

    // Destroying the current tool clears BasePlugin's current tool, and the core plug-in then
    // answers an empty tool; the mouse messages that follow reach no callback, so downs stays 1.
    pen.destroy();
    EXPECT_EQ(nullptr, nuv::plugin::BasePlugin::instance()->currentTool());
    EXPECT_TRUE(Plugin::instance()->currentTool()->isEmpty());
    host::sendToolMessage(host, "AI Mouse Down", r);
    host::sendToolMessage(host, "AI Mouse Up", r);
    EXPECT_EQ(1, downs);
}

TEST_F(Tools, ACallbackMayDestroyItsOwnTool)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    int ran = 0;
    Hook down([&] {
        ++ran;
        // Destroys the tool through a temporary copy while its own mouse-down is still being
        // dispatched; the dispatch has to return without using the destroyed tool.
        Tool(pen).destroy();
    });
    pen.setMouseDownCallback(down.callback());
    host::selectTool(host, pen.aiToolHandle());
    AIToolMessage r = record(pen.aiToolHandle());
    host::sendToolMessage(host, "AI Mouse Down", r);
    EXPECT_EQ(1, ran);
    // pen shares the destroyed tool, so it is empty too.
    EXPECT_TRUE(pen.isEmpty());
}

TEST_F(Tools, AToolKeptPastShutDownBecomesEmpty)
{
    // Made outside tools, so TearDown does not destroy it; quitting the host shuts the plug-in
    // down while kept still exists.
    Tool kept(4, 4, "Kept", "tip", 0, 0, Tool::NoOptions);
    ASSERT_FALSE(kept.isEmpty());
    host.quit();
    EXPECT_TRUE(kept.isEmpty());
    EXPECT_EQ(nullptr, kept.aiToolHandle());
}

TEST_F(Tools, MouseEventsRecordTheSnappedCursorAndShortDragsAreDropped)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    int drags = 0;
    Hook drag([&] { ++drags; });
    pen.setDragCallback(drag.callback());
    host::selectTool(host, pen.aiToolHandle());
    host::setSnapOffset(0.5f, 0);
    host::documentView(doc)->zoom = 4.0f;  // two pixels are half a point

    // Builds a pen record at the given raw cursor; the snap offset then adds 0.5 to h in every
    // recorded point, and v is negated.
    auto at = [&](float h, float v) {
        AIToolMessage r = record(pen.aiToolHandle());
        r.cursor.h = h;
        r.cursor.v = v;
        return r;
    };
    AIToolMessage down = at(10, 20);
    host::sendToolMessage(host, "AI Mouse Down", down);
    ASSERT_EQ(1u, pen.mouseDownLocs().size());
    // Raw 10, 20 with snap offset 0.5 in h and none in v gives 10.5, -20, stored both as the
    // mouse-down location and as the cursor.
    EXPECT_EQ(ArtboardPoint(10.5, -20), pen.mouseDownLocs()[0]);
    EXPECT_EQ(ArtboardPoint(10.5, -20), pen.cursorLoc());
    EXPECT_EQ("AFGLPM v i o", host::lastSnapRequest());

    struct Case {
        float h, v;
        // Each drag counts only when it lies half a point or more from the mouse down in some
        // direction: 0.4 and 0.4 is dropped, 0.5 across counts, and 1.0 down counts.
        bool counts;
    } drags_[] = {
        {10.4f, 20.4f, false},  // within half a point of the mouse down in both directions
        {10.5f, 20.0f, true},   // half a point is no longer close
        {10.0f, 19.0f, true},
    };
    int want = 0;
    for (auto const& c : drags_) {
        AIToolMessage r = at(c.h, c.v);
        host::sendToolMessage(host, "AI Mouse Drag", r);
        want += c.counts ? 1 : 0;
        EXPECT_EQ(want, drags) << c.h << "," << c.v;
    }
    EXPECT_TRUE(pen.wasDragged());

    // Without snapping in the view only the grid is asked for.
    host::setSnapsInViews(false);
    Plugin::instance()->setToolsSnapToArt(true);
    AIToolMessage up = at(30, 40);
    host::sendToolMessage(host, "AI Mouse Up", up);
    EXPECT_EQ("G", host::lastSnapRequest());
    ASSERT_EQ(1u, pen.mouseUpLocs().size());
    // Raw 30, 40 with the offset still set gives 30.5, -40.
    EXPECT_EQ(ArtboardPoint(30.5, -40), pen.mouseUpLocs()[0]);

    // With no document there is no view: the drag is dropped and the cursor stays.
    host.setCurrentDocument(nullptr);
    AIToolMessage far = at(100, 100);
    host::sendToolMessage(host, "AI Mouse Drag", far);
    EXPECT_EQ(want, drags);
    host::sendToolMessage(host, "AI Track Cursor", far);
    // Tracking without a document leaves the cursor at the mouse-up point.
    EXPECT_EQ(ArtboardPoint(30.5, -40), pen.cursorLoc());
}

TEST_F(Tools, ToolsTheHostRefusesAreEmptyAndLeaveNothingBehind)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    // The host refuses a second tool of the same name; each refusal must be freed, not parked.
    Tool again(-2, -2, "Pen", "tip", 0, 0, Tool::NoOptions);
    Tool andAgain(-2, -2, "Pen", "tip", 0, 0, Tool::NoOptions);
    EXPECT_TRUE(again.isEmpty());
    EXPECT_TRUE(andAgain.isEmpty());
    // Both refused tools are empty and compare equal, as empty tools do; neither equals pen.
    EXPECT_TRUE(again == andAgain);
    EXPECT_FALSE(again == pen);
    // Only pen is registered, in the framework's list and in the host's alike.
    EXPECT_EQ(1u, nuv::plugin::BaseTool::__tools.size());
    EXPECT_EQ(1u, host::tools().size());
}

TEST_F(Tools, ANestedToolMessageLeavesTheOuterToolMessageReadable)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    double outerPressure = -1, innerPressure = -1;
    // Reads the inner message, whose pressure 255 reads as 1.0.
    Hook track([&] { innerPressure = dispatcher()->lastToolMessage()->pressure(); });
    Hook down([&] {
        ToolMessage* outer = dispatcher()->lastToolMessage();
        // The handler makes the host send another tool message before it returns.
        AIToolMessage inner = record(pen.aiToolHandle());
        inner.pressure = 255;
        host::sendToolMessage(host, "AI Track Cursor", inner);
        // outer was taken before the nested send; it still has to read the outer record's pressure
        // 0.
        outerPressure = outer->pressure();
    });
    pen.setMouseDownCallback(down.callback());
    pen.setTrackCallback(track.callback());
    host::selectTool(host, pen.aiToolHandle());
    AIToolMessage r = record(pen.aiToolHandle());
    r.pressure = 0;
    host::sendToolMessage(host, "AI Mouse Down", r);
    EXPECT_DOUBLE_EQ(1.0, innerPressure);
    EXPECT_DOUBLE_EQ(0.0, outerPressure);
    // After the press, lastToolMessage is the inner message.
    EXPECT_DOUBLE_EQ(1.0, dispatcher()->lastToolMessage()->pressure());
}

TEST_F(Tools, ToolsArePlacedBesideTheHostsOwnTools)
{
    tools.reserve(8);
    // none is a default BuiltinTool and unknown names no host tool; both are empty, and unknown
    // has no handle.
    BuiltinTool pen("Pen Tool"), pencil("Pencil Tool"), none, unknown("No Such Tool");
    ASSERT_FALSE(pen.isEmpty());
    EXPECT_EQ(host::hostTool("Pen Tool"), pen.aiToolHandle());
    EXPECT_TRUE(unknown.isEmpty());
    EXPECT_EQ(nullptr, unknown.aiToolHandle());

    struct Case {
        BuiltinTool const* group;
        BuiltinTool const* toolset;
        AIToolType wantGroup, wantToolset;
    } cases[] = {
        {&pen, &pencil, 2, 8},
        {&pen, nullptr, 2, -2},
        {&pen, &none, 2, -2},
        {&none, &pencil, -2, -2},      // no group, no toolset
        {&unknown, &pencil, -2, -2},
    };
    int i = 0;
    for (auto const& c : cases) {
        std::string title = "B" + std::to_string(i++);
        tools.emplace_back(*c.group, c.toolset, title, "tip", (short)0, (short)-1, Tool::NoOptions);
        AIToolHandle h = tools.back().aiToolHandle();
        ASSERT_NE(nullptr, h) << title;
        EXPECT_EQ(c.wantGroup, h->group) << title;
        EXPECT_EQ(c.wantToolset, h->toolset) << title;
        // Icon 0 becomes 2501 here as well, while -1 passes through.
        EXPECT_EQ(2501, h->lightIcon);
        EXPECT_EQ(-1, h->darkIcon);
    }
    // Beside the plug-in's own tools: an empty group tool places nowhere, toolset or not.
    Tool emptyTool;
    Tool& first = tools.front();
    // emptyTool has no number, so the toolset taken from first is dropped as well.
    tools.emplace_back(emptyTool, &first, "Own", "tip", (short)0, (short)0, Tool::NoOptions);
    EXPECT_EQ(-2, tools.back().aiToolHandle()->group);
    EXPECT_EQ(-2, tools.back().aiToolHandle()->toolset);
}

TEST_F(Tools, SelectedFollowsTheHostsChoiceAndSetSelectedMakesIt)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    Tool& brush = add("Brush");
    logSelection(pen, "pen");

    EXPECT_FALSE(pen.selected());
    // setSelected asks the host to choose the tool, which sends the selection back through the
    // plug-in.
    pen.setSelected();
    EXPECT_EQ(pen.aiToolHandle(), host::selectedTool());
    EXPECT_TRUE(pen.selected());
    EXPECT_FALSE(brush.selected());
    pen.setSelected();  // already chosen: the host sends nothing
    EXPECT_EQ(std::vector<std::string>({"pen selected"}), events);

    // The user takes one of the host's own tools: only the deselection reaches the plug-in.
    host::selectTool(host, host::hostTool("Zoom Tool"));
    EXPECT_FALSE(pen.selected());
    EXPECT_TRUE(Plugin::instance()->currentTool()->isEmpty());
    EXPECT_EQ(std::vector<std::string>({"pen selected", "pen deselected"}), events);

    Tool empty;
    // An empty tool's setSelected changes nothing: the host keeps Zoom Tool chosen.
    empty.setSelected();
    EXPECT_FALSE(empty.selected());
    EXPECT_EQ(host::hostTool("Zoom Tool"), host::selectedTool());
}

// A whole press through the host: the host's undo runs before every drag after the first and at
// the mouse up, before the tool's own handler.
TEST_F(Tools, APressUndoesBeforeLaterDragsAndAtTheRelease)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    std::vector<int> undosAtDrag;
    int undosAtUp = -1;
    Hook drag([&] { undosAtDrag.push_back(host.undoCalls()); });
    Hook up([&] { undosAtUp = host.undoCalls(); });
    pen.setDragCallback(drag.callback());
    pen.setMouseUpCallback(up.callback());
    pen.setSelected();

    struct Case {
        int drags;
        std::vector<int> wantAtDrag;
        int wantAtUp;
        bool wantDragged;
    } cases[] = {
        {0, {}, 1, false},
        {3, {0, 1, 2}, 3, true},
    };
    for (auto const& c : cases) {
        int before = host.undoCalls();
        undosAtDrag.clear();
        std::vector<host::ToolPoint> drags;
        for (int i = 1; i <= c.drags; ++i)
            drags.push_back(host::toolPoint(10.0f + 10 * i, 20, 0x0200, 200));
        ASSERT_EQ(kNoErr, host::pressTool(host, pen.aiToolHandle(), host::toolPoint(10, 20), drags,
                                          host::toolPoint(60, 20)));
        for (int& n : undosAtDrag)
            n -= before;
        EXPECT_EQ(c.wantAtDrag, undosAtDrag) << c.drags;
        EXPECT_EQ(c.wantAtUp, undosAtUp - before) << c.drags;
        EXPECT_EQ(c.wantDragged, pen.wasDragged()) << c.drags;
    }
    // One press per case gave two downs and two ups; the last up at 60, 20 reads as 60, -20.
    EXPECT_EQ(2u, pen.mouseDownLocs().size());
    EXPECT_EQ(2u, pen.mouseUpLocs().size());
    EXPECT_EQ(ArtboardPoint(60, -20), pen.mouseUpLocs().back());

    // Deselection empties both lists and clears the drag.
    host::selectTool(host, nullptr);
    EXPECT_TRUE(pen.mouseDownLocs().empty());
    EXPECT_TRUE(pen.mouseUpLocs().empty());
    // Deselection also clears the drag flag the second press set.
    EXPECT_FALSE(pen.wasDragged());
}

// On a locked or hidden layer, or with no layer or no document at all, the tool records nothing
// but its callbacks still run.
TEST_F(Tools, ALayerThatTakesNoEventsRefusesItButTheCallbacksRun)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    int downs = 0, drags = 0, ups = 0, tracks = 0;
    Hook down([&] { ++downs; });
    Hook drag([&] { ++drags; });
    Hook up([&] { ++ups; });
    Hook track([&] { ++tracks; });
    pen.setMouseDownCallback(down.callback());
    pen.setDragCallback(drag.callback());
    pen.setMouseUpCallback(up.callback());
    pen.setTrackCallback(track.callback());
    pen.setSelected();

    AILayerHandle layer = host.currentLayer();
    ASSERT_NE(nullptr, layer);
    struct Case {
        const char* name;
        bool editable, visible, noLayer, noDocument;
        int32_t want;
    } cases[] = {
        {"locked", false, true, false, false, 1000},
        {"hidden", true, false, false, false, 1001},
        {"locked and hidden", false, false, false, false, 1000},
        {"no layer", true, true, true, false, 1000},
        {"no document", true, true, false, true, 1000},
        {"editable and visible", true, true, false, false, 0},
    };
    for (auto const& c : cases) {
        // Each case starts with doc current, because the no-document case clears it.
        host.setCurrentDocument(doc);
        layer->editable = c.editable;
        layer->visible = c.visible;
        host.documentModel()->layers.setCurrent(c.noLayer ? nullptr : layer);
        if (c.noDocument)
            host.setCurrentDocument(nullptr);
        // Clears the locations recorded in the previous case so the counts below are per case.
        pen.resetCursorLocs();
        downs = drags = ups = tracks = 0;

        // Calls the tool's handlers directly, without the host.
        __IntToolSubclass* impl = __accessImpl(pen);
        EXPECT_EQ(c.want, impl->mouseDown()) << c.name;
        EXPECT_EQ(c.want, impl->mouseDrag()) << c.name;
        EXPECT_EQ(c.want, impl->mouseUp()) << c.name;
        EXPECT_EQ(c.want, impl->trackCursor()) << c.name;
        // Each direct call runs its callback whatever it returns, so the four counters add up to
        // 4.
        EXPECT_EQ(4, downs + drags + ups + tracks) << c.name;

        // Through the host; without a document there is no view, so the drag is dropped.
        host::trackTool(host, pen.aiToolHandle(), host::toolPoint(5, 5));
        host::pressTool(host, pen.aiToolHandle(), host::toolPoint(10, 20), {host::toolPoint(40, 20)},
                        host::toolPoint(50, 20));
        EXPECT_EQ(2, downs) << c.name;
        // Without a document the host's drag is dropped, leaving only the direct call's drag.
        EXPECT_EQ(c.noDocument ? 1 : 2, drags) << c.name;
        EXPECT_EQ(2, ups) << c.name;
        EXPECT_EQ(2, tracks) << c.name;
        // Locations are kept only when the layer takes events: the direct down and up plus the
        // press's give 2 each.
        size_t recorded = c.want ? 0 : 2;
        EXPECT_EQ(recorded, pen.mouseDownLocs().size()) << c.name;
        EXPECT_EQ(recorded, pen.mouseUpLocs().size()) << c.name;
        EXPECT_EQ(c.want == 0, pen.wasDragged()) << c.name;
    }
}

TEST_F(Tools, EditOptionsShowsThePreferencesDialogAfterTheCallbackWhenAsked)
{
    NSAutoreleasePool* pool = NSAutoreleasePool::push();  // a shown dialog autoreleases
    tools.reserve(4);
    Tool& pen = add("Pen");
    Tool empty;
    // An empty tool has no dialogs and does not show one automatically, while a new tool does by
    // default.
    EXPECT_EQ(nullptr, empty.prefsDialog());
    EXPECT_EQ(nullptr, empty.inputDialog());
    EXPECT_FALSE(empty.autoShowPrefsDialog());
    EXPECT_TRUE(pen.autoShowPrefsDialog());

    Hook edit([&] { events.push_back("edit"); });
    pen.setEditCallback(edit.callback());
    ModalDialog prefs("Pen Options", Size(200, 100));
    ModalDialog input("Pen Input", Size(200, 100));
    pen.setInputDialog(input);
    ASSERT_NE(nullptr, pen.inputDialog());
    // The tool keeps its own copy of the input dialog: another address, same title.
    EXPECT_NE(&input, pen.inputDialog());
    EXPECT_EQ("Pen Input", pen.inputDialog()->title());
    pen.setSelected();

    struct Case {
        bool autoShow, dialog;
        std::vector<std::string> want;
    } cases[] = {
        {true, false, {"edit"}},
        {false, true, {"edit"}},
        {true, true, {"edit", "shown Pen Options"}},
    };
    for (auto const& c : cases) {
        pen.setAutoShowPrefsDialog(c.autoShow);
        if (c.dialog)
            pen.setPrefsDialog(prefs);
        events.clear();
        // Runs when a modal dialog runs: records the key window's title and dismisses prefs so the
        // modal call returns.
        nuvappkit::automation::scriptModal({[&] {
            NSWindow* shown = nuvappkit::automation::keyWindow();
            events.push_back(std::string("shown ") + (shown ? shown->title()->UTF8String() : "nothing"));
            prefs.dismiss();
        }});
        EXPECT_EQ(kNoErr, host::sendToolEvent(host, pen.aiToolHandle(), "AI Edit Options"));
        EXPECT_FALSE(nuvappkit::automation::modalScriptRanDry());
        EXPECT_EQ(c.want, events) << c.autoShow << c.dialog;
    }
    nuvappkit::automation::clearModalScript();
    // The input dialog is the application's to show: it never was.
    EXPECT_FALSE(pen.inputDialog()->visible());
    pen.destroy();
    pool->drain();
}

TEST_F(Tools, ChoosingOrLeavingAToolHidesEveryPopup)
{
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    tools.reserve(4);
    Tool& pen = add("Pen");
    // Made on the heap and deleted by hand once both passes are over.
    auto* popup = new nuv::plugin::BorderlessPanel(nuv::plugin::Point(100, 100), nuv::plugin::Size(80, 40));
    for (bool select : {true, false}) {
        popup->show();
        ASSERT_TRUE(popup->visible());
        // Choosing a tool and choosing none both have to hide the popup shown just before.
        host::selectTool(host, select ? pen.aiToolHandle() : nullptr);
        EXPECT_FALSE(popup->visible()) << select;
    }
    delete popup;
    pool->drain();
}

// Hit tests at the recorded locations run over the document's layers with the tolerance in
// screen units: at zoom 2 a tolerance of 2 reaches one point.
TEST_F(Tools, HitDataIsTakenAtEachRecordedLocationAndNoneBeyond)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    host::HostDocument& model = *host.documentModel();
    AIArtHandle line = model.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
    // A two-point path along y 0, from x 0 to x 100, in the first layer's group.
    model.tree.place(line, kPaintOrderInsideOnBottom, model.layers.nth(0)->group);
    for (float h : {0.0f, 100.0f})
        model.art(line)->segments.push_back(AIPathSegment{{h, 0}, {h, 0}, {h, 0}, true});
    // Zoom 2 makes a tolerance of 2 reach one point.
    host::documentView(doc)->zoom = 2.0f;
    pen.setSelected();
    // First press: down at 10, 0.5 and up at 30, 1.5.
    host::pressTool(host, pen.aiToolHandle(), host::toolPoint(10, 0.5f), {}, host::toolPoint(30, 1.5f));
    // Second press: down at 50, 0 and up at 90, 0.9.
    host::pressTool(host, pen.aiToolHandle(), host::toolPoint(50, 0), {}, host::toolPoint(90, 0.9f));

    struct Case {
        const char* name;
        std::unique_ptr<HitData> hit;
        bool want;
        double x;
    } cases[] = {
        {"down 0", pen.mouseDownHitData(0, SegmentRequest, 2), true, 10},
        {"down 1", pen.mouseDownHitData(1, AnchorAndSegmentRequest, 2), true, 50},
        {"up 0, beyond a point", pen.mouseUpHitData(0, SegmentRequest, 2), false, 0},
        {"up 1", pen.mouseUpHitData(1, SegmentRequest, -2), true, 90},
        {"up 1, anchors only", pen.mouseUpHitData(1, AnchorPointRequest, 2), false, 0},
        {"the cursor, at the last mouse up", pen.cursorHitData(SegmentRequest, 2), true, 90},
    };
    for (auto const& c : cases) {
        ASSERT_TRUE(c.hit) << c.name;
        EXPECT_EQ(c.want, c.hit->hit()) << c.name;
        if (c.want) {
            EXPECT_EQ(HitData::SegmentHitType, c.hit->hitType()) << c.name;
            EXPECT_NEAR(c.x, c.hit->point().x, 1e-6) << c.name;
            EXPECT_EQ(line, c.hit->art()->aiArtHandle()) << c.name;
        }
    }
    // Index 2 is past the two recorded presses, so no hit data is returned, and an empty tool has
    // no cursor hit data.
    EXPECT_FALSE(pen.mouseDownHitData(2, SegmentRequest, 2));
    EXPECT_FALSE(pen.mouseUpHitData(2, SegmentRequest, 2));
    EXPECT_FALSE(Tool().cursorHitData(SegmentRequest, 2));

    // Without a document nothing is hit.
    host.setCurrentDocument(nullptr);
    // Without a document the hit data still comes back, but it reports no hit.
    std::unique_ptr<HitData> none = pen.mouseDownHitData(0, SegmentRequest, 2);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->hit());
}

// The host's driver sends each step of a use of the tool with its cursor, modifier bits and
// pressure; the keys and the double click run their own callbacks.
TEST_F(Tools, EachStepOfAUseReachesItsCallbackWithItsEvent)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    auto note = [&](const char* name) {
        ToolMessage* m = dispatcher()->lastToolMessage();
        // Each entry is the step's name, the cursor x, the keys held and the pressure scaled back
        // to 0 to 255, read from the last tool message.
        events.push_back(std::string(name) + " " + std::to_string((int)m->cursor().x) + " " +
                         (pen.shiftKeyDown() ? "shift " : "") + (pen.optionKeyDown() ? "option " : "") +
                         std::to_string((int)(m->pressure() * 255)));
    };
    Hook track([&] { note("track"); });
    Hook down([&] { note("down"); });
    Hook drag([&] { note("drag"); });
    Hook up([&] { note("up"); });
    Hook bigger([&] { note("bigger"); });
    Hook smaller([&] { note("smaller"); });
    Hook edit([&] { note("edit"); });
    pen.setTrackCallback(track.callback());
    pen.setMouseDownCallback(down.callback());
    pen.setDragCallback(drag.callback());
    pen.setMouseUpCallback(up.callback());
    pen.setIncreaseDiameterCallback(bigger.callback());
    pen.setDecreaseDiameterCallback(smaller.callback());
    pen.setEditCallback(edit.callback());
    pen.setSelected();

    AIToolHandle h = pen.aiToolHandle();
    host::trackTool(host, h, host::toolPoint(1, 0));
    // Each point gives h, v, modifier bits and pressure: 0x0200 reads as shift, 0x0800 as option
    // and 0x0A00 as both.
    host::pressTool(host, h, host::toolPoint(10, 0, 0, 255), {host::toolPoint(20, 0, 0x0200, 100),
                                                              host::toolPoint(30, 0, 0x0A00, 50)},
                    host::toolPoint(40, 0, 0x0800, 0));
    host::sendToolEvent(host, h, "AI Increase Diameter");
    host::sendToolEvent(host, h, "AI Decrease Diameter");
    host::sendToolEvent(host, h, "AI Edit Options");
    // The diameter keys and the edit event carry cursor 0 and the normal pressure, which scales
    // back to 127.
    EXPECT_EQ(std::vector<std::string>({"track 1 127", "down 10 255", "drag 20 shift 100",
                                        "drag 30 shift option 50", "up 40 option 0", "bigger 0 127",
                                        "smaller 0 127", "edit 0 127"}),
              events);
}

// A callback may hold the document's current layer while the host sends another tool message.
TEST_F(Tools, TheLayerTheDocumentKeepsOutlivesANestedToolMessage)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    bool visible = false;
    Hook down([&] {
        // A layer object the document keeps, read after a nested tool message has come and gone.
        nuv::plugin::Layer* held = nuv::plugin::Illustrator::instance()->currentDocument()->currentLayer();
        host::trackTool(host, pen.aiToolHandle(), host::toolPoint(1, 1));
        visible = held && held->visible();
    });
    pen.setMouseDownCallback(down.callback());
    pen.setSelected();
    host::pressTool(host, pen.aiToolHandle(), host::toolPoint(0, 0), {}, host::toolPoint(0, 0));
    EXPECT_TRUE(visible);
    // The nested message did not disturb the outer press, which still recorded its mouse down.
    EXPECT_EQ(1u, pen.mouseDownLocs().size());
}

// The tool keeps clones of what it is given: setting again replaces the clone, and the icons stay
// those of the construction.
TEST_F(Tools, CallbacksAreTheToolsOwnClonesAndIconsStayAsConstructed)
{
    tools.reserve(4);
    Tool& pen = add("Pen");
    std::vector<std::string> ran;
    Hook first([&] { ran.push_back("first"); });
    Hook second([&] { ran.push_back("second"); });
    auto firstCb = first.callback();
    auto secondCb = second.callback();
    pen.setEditCallback(firstCb);
    pen.setEditCallback(secondCb);
    ASSERT_NE(nullptr, pen.editCallback());
    // The tool stores its own clone, so its address differs from secondCb; running it reaches
    // second only, because the second set replaced the first.
    EXPECT_NE(static_cast<Callback*>(&secondCb), pen.editCallback());
    pen.editCallback()->execute();
    EXPECT_EQ(std::vector<std::string>({"second"}), ran);
    EXPECT_EQ(nullptr, Tool().editCallback());

    // Setting icon IDs after construction changes neither the getters nor the handle: both stay
    // 2501, the value icon 0 got at construction.
    pen.setLightIconID(7);
    pen.setDarkIconID(8);
    EXPECT_EQ(2501, pen.lightIconID());
    EXPECT_EQ(2501, pen.darkIconID());
    EXPECT_EQ(2501, pen.aiToolHandle()->lightIcon);
    // The implementation's name is the host's prefixed name, not the bare title.
    EXPECT_EQ("Test Plugin Tool Pen", __accessImpl(pen)->name());
}
