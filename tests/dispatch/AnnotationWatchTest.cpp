/*
 * Checks when a message from the host makes the plug-in invalidate its annotations: when the
 * current view's bounds move by 0.1 or more, when the tool changes, or when the cursor moves by
 * 0.001 or more. The fixture resets the plug-in's remembered bounds, cursor and tool, and opens a
 * second view on the same document. invalidations clears the host's invalidated rectangles, runs
 * one message, and counts the rectangles for the first view, checking that the second view got as
 * many.
 */
#include <functional>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/core/dispatch/Tool.h"
#include "platform/host/AnnotatorSuite.h"
#include "platform/host/DocumentViewSuite.h"
#include "platform/host/ToolSuite.h"
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;

namespace {

// A document with two views; the annotations are redrawn in both at once.
class AnnotationWatch : public Running {
protected:
    void SetUp() override
    {
        Running::SetUp();
        // These plug-in globals outlive a single test; the empty rectangle makes the first message
        // of every test count as a move.
        nuv::plugin::__prevCurrDocViewBounds = nuv::plugin::ArtboardRect();
        nuv::plugin::__prevCurrCursorLoc = nuv::plugin::ArtboardPoint(0, 0);
        nuv::plugin::__prevCurrTool = nullptr;
        // The second view is not the current one, so moving only it must not redraw, as the last
        // case below checks.
        second = host::openView(doc);
        ASSERT_NE(nullptr, second);
        host::clearInvalidatedRects();
    }

    void TearDown() override
    {
        for (auto& t : tools)
            t.destroy();
        Running::TearDown();
    }

    // How often every view was invalidated by one message.
    int invalidations(std::function<void()> const& message)
    {
        host::clearInvalidatedRects();
        message();
        auto rects = host::invalidatedRects();
        size_t first = 0;
        for (auto const& r : rects)
            first += r.first == host::documentView(doc) ? 1 : 0;
        // Each redraw yields one rectangle per view, so one redraw gives first = 1 and
        // rects.size() = 2.
        EXPECT_EQ(2 * first, rects.size()) << "every view, each time";
        return (int)first;
    }

    AIDocumentViewHandle second = nullptr;
    std::vector<Tool> tools = std::vector<Tool>();
};

}  // namespace

TEST_F(AnnotationWatch, AViewThatMovedByATenthOrMoreRedrawsTheAnnotations)
{
    AIDocumentViewHandle view = host::documentView(doc);
    auto other = [&] { dispatcher()->message("Some Caller", "Some Selector", nullptr); };
    struct Case {
        const char* name;
        std::function<void()> change;
        int want;
    } cases[] = {
        {"the first message", [] {}, 1},
        {"nothing moved", [] {}, 0},
        {"scrolled 0.09", [&] { view->origin.h = 0.09f; }, 0},
        {"scrolled 0.1 from the bounds last seen", [&] { view->origin.h = 0.1f; }, 1},
        {"scrolled 0.1 down", [&] { view->origin.v -= 0.1f; }, 1},
        {"zoomed: the bottom-right corner alone moved", [&] { view->zoom = 2.0f; }, 1},
        {"zoomed about the centre", [&] { host::ViewList::setZoom(*view, 4.0f); }, 1},
        {"the other view moved", [&] { second->origin.h += 50; }, 0},
    };
    // The cases share one view and run in order, so each count depends on the bounds the previous
    // case left as last seen. After the 0.09 scroll nothing is redrawn and the remembered origin
    // stays at 0, so the next 0.1 is measured from 0.
    for (auto const& c : cases) {
        c.change();
        EXPECT_EQ(c.want, invalidations(other)) << c.name;
    }
    // Without a document there is no view to watch.
    host.setCurrentDocument(nullptr);
    view->origin.h += 100;
    host::clearInvalidatedRects();
    other();
    EXPECT_TRUE(host::invalidatedRects().empty());
}

TEST_F(AnnotationWatch, AToolMessageForAnotherToolOrAMovedCursorRedrawsTheAnnotations)
{
    tools.reserve(2);
    tools.emplace_back((short)-2, (short)-2, "Pen", "tip", (short)0, (short)0, Tool::NoOptions);
    tools.emplace_back((short)-2, (short)-2, "Brush", "tip", (short)0, (short)0, Tool::NoOptions);
    AIToolHandle pen = tools[0].aiToolHandle(), brush = tools[1].aiToolHandle();
    // This records the view's bounds, so the cases below count only tool and cursor changes.
    dispatcher()->message("Some Caller", "Some Selector", nullptr);  // the view is seen once

    struct Case {
        const char* name;
        AIToolHandle tool;
        float h, v;
        int want;
    } cases[] = {
        {"a new tool; its cursor is not kept", pen, 5, 5, 1},
        {"the same tool, away from the cursor kept before", pen, 5, 5, 1},
        {"the same tool and cursor", pen, 5, 5, 0},
        {"back at the origin", pen, 0, 0, 1},
        {"moved 0.0009", pen, 0.0009f, 0, 0},
        {"moved 0.001", pen, 0.001f, 0, 1},
        {"moved 0.001 down", pen, 0.001f, 0.001f, 1},
        {"another tool at the same cursor", brush, 0.001f, 0.001f, 1},
        {"and back", pen, 0.001f, 0.001f, 1},
    };
    // The kept cursor starts at (0,0), so pen at (5,5) redraws for the new tool. The tool change
    // does not keep its cursor, so (5,5) again still differs from (0,0) and redraws; only the
    // third call finds nothing new.
    for (auto const& c : cases)
        EXPECT_EQ(c.want, invalidations([&] { host::trackTool(host, c.tool, host::toolPoint(c.h, c.v)); }))
            << c.name;
}

// A callback may hold the document's current view while the host sends another message.
TEST_F(AnnotationWatch, TheViewTheDocumentKeepsOutlivesANestedMessage)
{
    nuv::plugin::CurrentDocument* current = nuv::plugin::Illustrator::instance()->currentDocument();
    ASSERT_NE(nullptr, current);
    // The pointer taken before the message must still name the same host view afterwards and
    // report the origin set in between, 30.
    nuv::plugin::DocumentView* held = current->currentView();
    ASSERT_NE(nullptr, held);
    host::documentView(doc)->origin.h = 30;
    EXPECT_EQ(1, invalidations([&] { dispatcher()->message("Some Caller", "Some Selector", nullptr); }));
    EXPECT_EQ(host::documentView(doc), held->viewHandle());
    EXPECT_DOUBLE_EQ(30.0, held->bounds().origin.x);
}
