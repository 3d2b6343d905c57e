/*
 * Tests how host annotation messages reach the plug-in's registered annotators. The fixture's add
 * wraps a Hook's callback in an Annotator, registers it and keeps it in a vector, which TearDown
 * unregisters and destroys. record builds the host's AIAnnotatorMessage for the open document's
 * view. Messages go in through the host's drawing entry point, through dispatcher()->message, or
 * straight to the plug-in dispatcher. The tests check which annotator runs, what its
 * AnnotatorMessage reports, the drawing state reset around each pass, and how draws and
 * invalidations are answered for registered, unregistered, destroyed or replaced annotators.
 */
#include <stdexcept>

#include "framework/Sources/dispatch/nuvpluginAnnotate.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/core/dispatch/AnnotatorMessage.h"
#include "platform/host/AnnotatorSuite.h"
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;

namespace {

// The plug-in side of the dispatcher, used here for the registry count, lookups by name and the
// drawing context of the current pass.
nuv::plugin::Dispatcher* implDispatcher() { return nuv::plugin::BasePlugin::instance()->dispatcher(); }

class Annotating : public Running {
protected:
    void TearDown() override
    {
        for (auto& a : annotators) {
            dispatcher()->unregisterAnnotator(a);
            a.destroy();
        }
        annotators.clear();
        Running::TearDown();
    }

    // Returns a reference into annotators, so callers reserve room first: growing past capacity
    // would move the elements and leave earlier references dangling.
    Annotator& add(const std::string& name, Hook& hook)
    {
        annotators.emplace_back(name, hook.callback());
        dispatcher()->registerAnnotator(annotators.back());
        return annotators.back();
    }

    // Starting from a zeroed record makes flags not set here, such as showEdges and dragScroll,
    // read as off. The rectangle pointer refers to the fixture's rect, so the record must not
    // outlive the fixture.
    AIAnnotatorMessage record(AIAnnotatorHandle a, int draw = 1)
    {
        auto r = zeroed<AIAnnotatorMessage>();
        r.annotator = a;
        r.view = host::documentView(doc);
        r.draw = draw;
        r.invalidationRects = &rect;
        r.numInvalidationRects = 1;
        r.drawContext = &drawer;
        return r;
    }

    std::vector<Annotator> annotators = std::vector<Annotator>();
    AIRect32 rect = {10, 20, 30, 50};
    AIAnnotatorDrawer drawer;
};

}  // namespace

TEST_F(Annotating, AHostRedrawReachesTheRegisteredAnnotatorWithItsMessage)
{
    annotators.reserve(4);
    // The callback copies what it can see while the message is live, because the drawing context
    // is cleared once the pass ends.
    struct Seen {
        AnnotatorMessage* msg = nullptr;
        Annotator* annotator = nullptr;
        std::vector<Rect> rects;
        void* context = nullptr;
        void* drawingContext = nullptr;
        bool edges = true;
        bool dragScroll = true;
        AIDocumentViewHandle view = nullptr;
        double zoom = 0;
    } seen;
    int runs = 0;
    Hook hook([&] {
        ++runs;
        // The cast yields null when the last message is not an annotator message; the hook then
        // stops after counting the run.
        seen.msg = dynamic_cast<AnnotatorMessage*>(dispatcher()->lastMessage());
        if (!seen.msg)
            return;
        seen.annotator = seen.msg->annotator();
        seen.rects = *seen.msg->invalidationRects();
        seen.context = seen.msg->context();
        seen.edges = seen.msg->showEdges();
        seen.dragScroll = seen.msg->triggeredByDragScroll();
        seen.view = seen.msg->docView()->aiDocumentViewHandle();
        seen.zoom = seen.msg->docView()->zoom();
        seen.drawingContext = implDispatcher()->annotationContext();
    });
    // b is deactivated below, so this callback running fails the test: a registered but inactive
    // annotator is skipped.
    Hook other([&] { ADD_FAILURE() << "an inactive annotator drew"; });
    Annotator& a = add("Marks", hook);
    Annotator& b = add("Other", other);
    b.deactivate();
    host::documentView(doc)->zoom = 2.5f;

    // The second rectangle's fractional values check that coordinates come through without
    // rounding.
    host::drawAnnotations(host, &drawer, {{10, 20, 30, 50}, {0, 0, 0.5f, 0.25f}});
    ASSERT_EQ(1, runs);
    ASSERT_NE(nullptr, seen.msg);
    EXPECT_EQ(AnnotationDrawMessageType, seen.msg->type());
    ASSERT_NE(nullptr, seen.annotator);
    EXPECT_TRUE(*seen.annotator == a);
    ASSERT_EQ(2u, seen.rects.size());
    // The host rectangle is given as corners and read back as origin and size: {10, 20, 30, 50}
    // gives width 30 - 10 = 20 and height 50 - 20 = 30.
    EXPECT_EQ(Rect(10, 20, 20, 30), seen.rects[0]);
    EXPECT_EQ(Rect(0, 0, 0.5, 0.25), seen.rects[1]);
    EXPECT_EQ(&drawer, seen.context);
    EXPECT_EQ(&drawer, seen.drawingContext);
    EXPECT_FALSE(seen.edges);
    EXPECT_FALSE(seen.dragScroll);
    EXPECT_EQ(host::documentView(doc), seen.view);
    EXPECT_EQ(2.5, seen.zoom);
    // Every pass starts from the regular face at 13 points (the host has no such font, so only the
    // size is set), opaque black and a line width of 1, and ends with a line width of 1.
    EXPECT_EQ(std::vector<std::string>({"size 13", "color 0 0 0", "opacity 1", "width 1", "width 1"}),
              drawer.calls);
    // The pass clears the drawing context when it ends, so annotate calls made later have no
    // drawer.
    EXPECT_EQ(nullptr, implDispatcher()->annotationContext());
    EXPECT_EQ("AI Annotation/AI Draw", host.messageLog().back());
}

TEST_F(Annotating, WhatAnAnnotationMessageAnswers)
{
    annotators.reserve(4);
    int runs = 0;
    Hook hook([&] { ++runs; });
    Annotator& a = add("Marks", hook);
    // Not added through add, so it is neither registered nor destroyed by TearDown; it is
    // destroyed at the end of this test.
    Annotator unregistered("Loose", hook.callback());

    struct Case {
        const char* what;
        AIAnnotatorHandle handle;
        int draw;
        int rects;
        bool withDocument;
        int32_t result;
        int runs;
    } cases[] = {
        {"registered, drawing", a.aiAnnotatorHandle(), 1, 1, true, Dispatcher::MessageHandled, 1},
        {"not registered", unregistered.aiAnnotatorHandle(), 1, 1, true, Dispatcher::MessageNotHandled, 0},
        {"drawing without rectangles, even unregistered", unregistered.aiAnnotatorHandle(), 1, 0, true,
         Dispatcher::MessageHandled, 0},
        {"invalidation of a registered annotator", a.aiAnnotatorHandle(), 0, 1, true, Dispatcher::MessageHandled, 0},
        {"invalidation of an unregistered one", unregistered.aiAnnotatorHandle(), 0, 0, true,
         Dispatcher::MessageNotHandled, 0},
        {"no document open", unregistered.aiAnnotatorHandle(), 1, 1, false, Dispatcher::MessageHandled, 0},
    };
    // In the table, a draw with no rectangles is answered as handled without calling anyone, and
    // so is a draw with no document open. Apart from those, an unregistered annotator is not
    // handled, and an invalidation never runs the callback.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        runs = 0;
        host.setCurrentDocument(c.withDocument ? doc : nullptr);
        AIAnnotatorMessage r = record(c.handle, c.draw);
        r.numInvalidationRects = c.rects;
        // The draw flag also picks the message type, so the record and the type agree in every
        // case.
        MessageType type = c.draw ? AnnotationDrawMessageType : AnnotationInvalidateMessageType;
        EXPECT_EQ(c.result, dispatcher()->message(type, &r));
        EXPECT_EQ(c.runs, runs);
        auto* msg = dynamic_cast<AnnotatorMessage*>(dispatcher()->lastMessage());
        // Only a registered annotator's message carries an object.
        EXPECT_EQ(c.handle == a.aiAnnotatorHandle(), msg != nullptr);
    }
    unregistered.destroy();
}

TEST_F(Annotating, TheMessageReadsTheRecordsFields)
{
    annotators.reserve(4);
    Hook hook([] {});
    Annotator& a = add("Marks", hook);
    struct Case {
        float rect[4];
        int count;
        bool edges;
        bool dragScroll;
        bool context;
        std::vector<Rect> rects;
    } cases[] = {
        {{10, 20, 30, 50}, 1, true, true, true, {Rect(10, 20, 20, 30)}},
        {{10, 20, 30, 50}, 0, false, false, false, {}},
        {{10, 20, 30, 50}, -1, false, false, true, {}},
    };
    int scroll = 0;
    // A count of 0 or -1 reads as no rectangles. A non-null dragScroll pointer reads as a drag
    // scroll whatever it points at (here 0), and a null drawContext gives a null context.
    for (auto const& c : cases) {
        AIRect32 r32 = {c.rect[0], c.rect[1], c.rect[2], c.rect[3]};
        AIAnnotatorMessage r = record(a.aiAnnotatorHandle(), 0);
        r.invalidationRects = &r32;
        r.numInvalidationRects = c.count;
        r.showEdges = c.edges;
        r.dragScroll = c.dragScroll ? &scroll : nullptr;
        r.drawContext = c.context ? &drawer : nullptr;
        // Built directly, without the dispatcher, so only the record's fields decide the answers.
        AnnotatorMessage msg(a, AnnotationInvalidateMessageType, &r);
        EXPECT_EQ(AnnotationInvalidateMessageType, msg.type());
        EXPECT_EQ(c.rects, *msg.invalidationRects());
        EXPECT_EQ(c.edges, msg.showEdges());
        EXPECT_EQ(c.dragScroll, msg.triggeredByDragScroll());
        EXPECT_EQ(c.context ? (void*)&drawer : nullptr, msg.context());
    }
    AIAnnotatorMessage r = record(a.aiAnnotatorHandle());
    // A type that is not an annotation type, or a null record, makes every accessor answer empty:
    // type 0, and a null annotator, rectangles, context and view.
    AnnotatorMessage wrongType(a, ToolMouseDownMessageType, &r);
    AnnotatorMessage noRecord(a, AnnotationDrawMessageType, nullptr);
    for (AnnotatorMessage* m : {&wrongType, &noRecord}) {
        EXPECT_EQ(0, (int)m->type());
        EXPECT_EQ(nullptr, m->annotator());
        EXPECT_EQ(nullptr, m->invalidationRects());
        EXPECT_EQ(nullptr, m->context());
        EXPECT_EQ(nullptr, m->docView());
    }
}

TEST_F(Annotating, AnAnnotatorDestroyedWhileRegisteredIsNeverCalledAndItsNameCanBeUsedAgain)
{
    annotators.reserve(4);
    int first = 0, second = 0;
    Hook one([&] { ++first; });
    Hook two([&] { ++second; });
    Annotator& a = add("Marks", one);
    AIAnnotatorHandle old = a.aiAnnotatorHandle();
    // Destroying while still registered drops the registry entry, so the count falls to 0 without
    // an unregister call.
    a.destroy();
    EXPECT_EQ(0u, implDispatcher()->annotatorCount());
    // old still names the host's annotator, which the host keeps but marks inactive; a draw for it
    // is not handled and the first hook never runs.
    AIAnnotatorMessage r = record(old);
    EXPECT_EQ(Dispatcher::MessageNotHandled, dispatcher()->message(AnnotationDrawMessageType, &r));
    EXPECT_EQ(0, first);
    EXPECT_FALSE(old->active);

    // After the destroy the name can be registered again, and the new annotator is the one a host
    // pass draws.
    Annotator& b = add("Marks", two);
    EXPECT_EQ(1u, implDispatcher()->annotatorCount());
    host::drawAnnotations(host, &drawer, {{0, 0, 1, 1}});
    EXPECT_EQ(1, second);
    // Unregistering reports whether the annotator was found: true the first time, false once it is
    // gone.
    EXPECT_TRUE(dispatcher()->unregisterAnnotator(b));
    EXPECT_FALSE(dispatcher()->unregisterAnnotator(b));
}

TEST_F(Annotating, AThrowingCallbackLeavesNoDrawingContextBehind)
{
    annotators.reserve(4);
    Hook hook([] { throw std::runtime_error("drawing failed"); });
    Annotator& a = add("Marks", hook);
    AIAnnotatorMessage r = record(a.aiAnnotatorHandle());
    // Called directly, the plug-in dispatcher lets the callback's exception escape, yet it still
    // clears the drawing context on the way out.
    EXPECT_THROW(implDispatcher()->message("AI Annotation", "AI Draw", &r), std::runtime_error);
    EXPECT_EQ(nullptr, implDispatcher()->annotationContext());
    // Through the entry point the exception is caught, and the next pass draws again.
    host::drawAnnotations(host, &drawer, {{0, 0, 1, 1}});
    // The host's entry point catches the same exception, and the context is null afterwards.
    EXPECT_EQ(nullptr, implDispatcher()->annotationContext());
}

TEST_F(Annotating, HandlesShareOneHostAnnotator)
{
    int ran = 0;
    Hook hook([&] { ++ran; });
    Annotator a("Marks", hook.callback());
    // Copy construction and assignment share a's host annotator, so a change through any of the
    // three handles shows through the others.
    Annotator copy(a), assigned;
    assigned = a;
    EXPECT_TRUE(copy == a && assigned == a);
    EXPECT_EQ("Marks", copy.name());
    EXPECT_EQ(host::annotatorNamed("Marks"), a.aiAnnotatorHandle());

    a.setActive(false);
    EXPECT_FALSE(copy.active());
    copy.activate();
    EXPECT_TRUE(a.active());

    // Only the low three bits are kept: 0xFF is stored as 7 on the host annotator, and a host
    // value of 0x1F reads back as Options(7).
    a.setOptions(Annotator::Options(0xFF));
    EXPECT_EQ(7, a.aiAnnotatorHandle()->options);
    a.aiAnnotatorHandle()->options = 0x1F;
    EXPECT_EQ(Annotator::Options(7), copy.options());

    Hook other([&] { ran += 10; });
    // The callback belongs to the shared annotator, so setting it through copy replaces it for a;
    // running it adds 10, not 1.
    copy.setCallback(other.callback());
    EXPECT_EQ(a.callback(), copy.callback());
    a.callback()->execute();
    EXPECT_EQ(10, ran);

    AIAnnotatorHandle handle = a.aiAnnotatorHandle();
    // Destroying through one handle empties all three. Two emptied handles compare equal, but an
    // emptied handle does not equal a default-constructed Annotator.
    copy.destroy();
    for (Annotator* h : {&a, &copy, &assigned}) {
        EXPECT_TRUE(h->isEmpty());
        EXPECT_EQ(nullptr, h->aiAnnotatorHandle());
        EXPECT_EQ("", h->name());
        EXPECT_EQ(nullptr, h->callback());
        EXPECT_FALSE(h->active());
    }
    EXPECT_TRUE(a == copy);
    EXPECT_FALSE(a == Annotator());
    EXPECT_FALSE(handle->active);  // the host keeps it, stopped
}

TEST_F(Annotating, EveryPassStartsFromTheSameDrawingState)
{
    annotators.reserve(4);
    // A changes color and opacity and B the font; without a reset between them, B would start red
    // at half opacity.
    Hook red([] { nuv::plugin::annotate::setColor(nuv::plugin::Color(1, 0, 0, 0.5)); });
    Hook italic([] { nuv::plugin::annotate::setFontType(nuv::plugin::annotate::SmallItalicFontType); });
    add("A", red);
    add("B", italic);
    host::drawAnnotations(host, &drawer, {{0, 0, 1, 1}});
    // Each annotator's run starts with this reset and ends with a width of 1. Color components
    // scale from 0..1 to 0..65535, so red 1 is logged as 65535, and the small italic face sets
    // size 8.5.
    std::vector<std::string> reset = {"size 13", "color 0 0 0", "opacity 1", "width 1"};
    std::vector<std::string> want = reset;
    want.insert(want.end(), {"color 65535 0 0", "opacity 0.5", "width 1"});
    want.insert(want.end(), reset.begin(), reset.end());
    want.insert(want.end(), {"size 8.5", "width 1"});
    EXPECT_EQ(want, drawer.calls);

    // Outside a pass the drawing state is nobody's: nothing reaches a drawer.
    drawer.calls.clear();
    nuv::plugin::annotate::setColor(nuv::plugin::Color(1, 0, 0, 1));
    nuv::plugin::annotate::setFontType(nuv::plugin::annotate::BoldFontType);
    EXPECT_TRUE(drawer.calls.empty());
}

TEST_F(Annotating, AnInvalidationRedrawsEveryViewOnceTheAnnotatorIsFound)
{
    annotators.reserve(4);
    int runs = 0;
    Hook hook([&] { ++runs; });
    Annotator& a = add("Marks", hook);
    host::documentView(doc)->zoom = 2.0f;
    // Any message lets the view watch see the new bounds first, so that it redraws nothing here.
    dispatcher()->message("Some Caller", "Some Selector", nullptr);
    host::clearInvalidatedRects();

    // An invalidation for a registered annotator does not run its callback; it asks the host to
    // redraw the view's whole window once.
    AIAnnotatorMessage r = record(a.aiAnnotatorHandle(), 0);
    EXPECT_EQ(Dispatcher::MessageHandled, dispatcher()->message(AnnotationInvalidateMessageType, &r));
    EXPECT_EQ(0, runs);
    auto rects = host::invalidatedRects();
    ASSERT_EQ(1u, rects.size());
    EXPECT_EQ(host::documentView(doc), rects[0].first);
    // The whole window: the view's visible artwork in view pixels.
    EXPECT_EQ(0, rects[0].second.left);
    EXPECT_EQ(0, rects[0].second.top);
    EXPECT_EQ(800, rects[0].second.right);
    EXPECT_EQ(600, rects[0].second.bottom);

    // An annotator that is not registered invalidates nothing.
    Annotator loose("Loose", hook.callback());
    AIAnnotatorMessage other = record(loose.aiAnnotatorHandle(), 0);
    EXPECT_EQ(Dispatcher::MessageNotHandled, dispatcher()->message(AnnotationInvalidateMessageType, &other));
    EXPECT_EQ(1u, host::invalidatedRects().size());
    loose.destroy();

    // invalidateAll works outside a pass too; without a document there is no view.
    nuv::plugin::annotate::invalidateAll();
    // invalidateAll adds one rectangle to the one already recorded, so the count goes from 1 to 2.
    EXPECT_EQ(2u, host::invalidatedRects().size());
    host.setCurrentDocument(nullptr);
    nuv::plugin::annotate::invalidateAll();
    EXPECT_EQ(2u, host::invalidatedRects().size());
}

TEST_F(Annotating, AnnotatorTheHostRefusesIsEmpty)
{
    Hook hook([] {});
    // The suite is refused only around this construction, so this one Annotator gets no host
    // annotator: it is empty and equal to a default Annotator.
    host.refuseSuite("AI Annotator Suite");
    Annotator refused("Marks", hook.callback());
    host.refuseSuite("AI Annotator Suite", false);
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_EQ(nullptr, refused.aiAnnotatorHandle());
    EXPECT_TRUE(refused == Annotator());
    EXPECT_EQ(nullptr, host::annotatorNamed("Marks"));
    // Once the host gives the suite, the next one is made.
    Annotator made("Marks", hook.callback());
    EXPECT_FALSE(made.isEmpty());
    made.destroy();
}

TEST_F(Annotating, TheRegistryKeepsTheLastAnnotatorOfAName)
{
    annotators.reserve(4);
    int first = 0, second = 0;
    Hook one([&] { ++first; });
    Hook two([&] { ++second; });
    Annotator& a = add("Marks", one);
    Annotator b("Marks", two.callback());
    // Registering a second annotator under the same name replaces the first: the count stays 1,
    // and lookup by name returns b.
    implDispatcher()->registerAnnotator(nuv::core::__accessImpl(b));
    EXPECT_EQ(1u, implDispatcher()->annotatorCount());
    EXPECT_EQ(nuv::core::__accessImpl(b), implDispatcher()->annotator("Marks"));

    AIAnnotatorMessage ra = record(a.aiAnnotatorHandle());
    // a still exists on the host, but its draw is not handled, because the registry now holds b
    // under "Marks".
    EXPECT_EQ(Dispatcher::MessageNotHandled, dispatcher()->message(AnnotationDrawMessageType, &ra));
    AIAnnotatorMessage rb = record(b.aiAnnotatorHandle());
    EXPECT_EQ(Dispatcher::MessageHandled, dispatcher()->message(AnnotationDrawMessageType, &rb));
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);

    // Unregistering by name returns the removed annotator, then null once the name is free.
    EXPECT_EQ(nuv::core::__accessImpl(b), implDispatcher()->unregisterAnnotator("Marks"));
    EXPECT_EQ(nullptr, implDispatcher()->unregisterAnnotator("Marks"));
    // b was never added to annotators, so TearDown would not destroy it.
    b.destroy();
}
