/*
 * Tests for the gradient wrapper against the fixture's simulated host document. Public Gradient
 * values made by copying, or by wrapping the same host handle, share one implementation that a
 * registry counts per handle. A dispose through any copy is therefore seen by all of them. A
 * disposed or empty gradient answers failure values without calling the host. Other tests cover
 * stop index bounds, clamping of stop fields and clamping of the position in colour lookup. Every
 * test that creates a gradient ends with it gone from the host, so the fixture's tear-down finds
 * the registries empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PaintFixture.h"
#include "framework/core/paint/Gradient.h"

using nuv::core::ArtColor;
using nuv::core::Gradient;

class GradientTest : public PaintFixture {
protected:
    // A gradient of the current document with three stops.
    Gradient threeStops()
    {
        // A new gradient has two stops, so inserting between them at index 1 gives three.
        Gradient g = Gradient::create();
        Gradient::Stop s;
        EXPECT_TRUE(g.insertStopAtIndex(1, s));
        EXPECT_EQ(3, g.stopCount());
        return g;
    }
};

TEST_F(GradientTest, EmptyGradientAnswersFailureValues)
{
    // A default-constructed gradient has no handle and no implementation.
    Gradient g;
    EXPECT_TRUE(g.isEmpty());
    EXPECT_FALSE(g.valid());
    EXPECT_EQ("", g.name());
    EXPECT_EQ(0, g.stopCount());
    EXPECT_EQ(nullptr, g.stopAtIndex(0));
    EXPECT_EQ(nullptr, g.aiGradientHandle());
    EXPECT_EQ(0, g.gradientType());
    EXPECT_FALSE(g.dispose());
    EXPECT_EQ(Gradient(), g);
    // None of the empty gradient's calls reaches the host document.
    EXPECT_EQ(0, doc().totalCalls());
}

TEST_F(GradientTest, CopiesShareOneImplementationPerHandle)
{
    Gradient a = Gradient::create();
    ASSERT_FALSE(a.isEmpty());
    Gradient b(a);
    Gradient c;
    c = a;
    EXPECT_EQ(nuv::core::__accessImpl(a), nuv::core::__accessImpl(b));
    EXPECT_EQ(nuv::core::__accessImpl(a), nuv::core::__accessImpl(c));
    // The registry counts three public values holding this handle: a, b and c.
    EXPECT_EQ(3, nuv::core::__IntGradientData::Registry::count(a.aiGradientHandle()));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Gradient());
    EXPECT_NE(Gradient(), a);

    // An implementation made separately for the same handle joins the registered one.
    nuv::plugin::Gradient* other = new nuv::plugin::Gradient(a.aiGradientHandle());
    // After this call, other points at the implementation a already uses, and the count grows to
    // four with d.
    Gradient d = nuv::core::__accessCtor(other);
    EXPECT_EQ(nuv::core::__accessImpl(a), other);
    EXPECT_EQ(4, nuv::core::__IntGradientData::Registry::count(a.aiGradientHandle()));

    // A name set through one value is read through another, because they share one implementation.
    a.setName("Sunset");
    EXPECT_EQ("Sunset", d.name());
    EXPECT_EQ(Gradient::LinearGradientType, b.gradientType());
    b.setGradientType(Gradient::RadialGradientType);
    EXPECT_EQ(Gradient::RadialGradientType, c.gradientType());
    // Type 15 is not a known type, so the gradient stays radial.
    b.setGradientType(Gradient::Type(15));
    EXPECT_EQ(Gradient::RadialGradientType, c.gradientType());
    EXPECT_TRUE(a.dispose());
}

TEST_F(GradientTest, DisposeIsSeenByEveryCopy)
{
    Gradient a = Gradient::create();
    Gradient b(a);
    void* handle = a.aiGradientHandle();
    EXPECT_TRUE(a.valid());
    EXPECT_TRUE(b.dispose());
    // This snapshot of host calls must not change during the loop below.
    int calls = doc().totalCalls();
    for (Gradient* g : {&a, &b}) {
        EXPECT_FALSE(g->dispose());
        EXPECT_FALSE(g->valid());
        // Disposed is not the same as empty: the handle is kept, but every query answers failure.
        EXPECT_FALSE(g->isEmpty());
        EXPECT_EQ(handle, g->aiGradientHandle());
        EXPECT_EQ("", g->name());
        EXPECT_EQ(0, g->stopCount());
        Gradient::Stop s;
        EXPECT_FALSE(g->insertStopAtIndex(0, s));
        ArtColor c;
        EXPECT_FALSE(g->colorAtPosition(0.5, c));
    }
    EXPECT_EQ(calls, doc().totalCalls());
    // One dispose removed the host's gradient resource.
    EXPECT_EQ(0u, doc().resourceCount(host::HostDocument::GradientResource));
}

TEST_F(GradientTest, ValidFollowsTheHost)
{
    Gradient a = Gradient::create();
    Gradient b(a);
    // The host removes the gradient without going through the wrappers.
    doc().deleteResource(a.aiGradientHandle());
    EXPECT_FALSE(a.valid());
    int calls = doc().totalCalls();
    // The check through a found the handle gone. b shares that implementation and answers false
    // without asking the host again.
    EXPECT_FALSE(b.valid());
    EXPECT_EQ(calls, doc().totalCalls());
}

TEST_F(GradientTest, StopIndicesAreGuarded)
{
    Gradient g = threeStops();
    // With three stops, indices 0 to 2 can be read and set, and -1, 3 and 5 cannot. The caller
    // owns the stop that stopAtIndex returns, so it is held in a unique_ptr.
    struct Row {
        short index;
        bool get, set, remove;
    } const rows[] = {{-1, false, false, false}, {0, true, true, true}, {2, true, true, true},
                      {3, false, false, false}, {5, false, false, false}};
    for (auto const& row : rows) {
        SCOPED_TRACE(row.index);
        std::unique_ptr<Gradient::Stop> s(g.stopAtIndex(row.index));
        EXPECT_EQ(row.get, s != nullptr);
        EXPECT_EQ(row.set, g.setStopAtIndex(row.index, Gradient::Stop(0.5, 0.5, ArtColor(0.5), 1.0)));
    }
    // Removals out of range are refused before they reach the host, so the count of
    // DeleteGradientStop calls stays the same.
    int calls = doc().calls("DeleteGradientStop");
    Gradient::Stop removed;
    EXPECT_FALSE(g.removeStopAtIndex(3, removed));
    EXPECT_FALSE(g.removeStopAtIndex(-1, removed));
    EXPECT_EQ(calls, doc().calls("DeleteGradientStop"));

    Gradient::Stop inserted;
    // Insertion accepts indices from 0 through the stop count. 3 appends, while 5 and -1 are
    // refused.
    EXPECT_FALSE(g.insertStopAtIndex(5, inserted));
    EXPECT_FALSE(g.insertStopAtIndex(-1, inserted));
    EXPECT_TRUE(g.insertStopAtIndex(3, inserted));
    EXPECT_EQ(4, g.stopCount());
    EXPECT_TRUE(g.removeStopAtIndex(3, removed));
    // The ramp point shows that the removed stop is the one just inserted.
    EXPECT_DOUBLE_EQ(inserted.rampPoint, removed.rampPoint);
    EXPECT_EQ(3, g.stopCount());

    // The host itself checks what reaches it.
    AIGradientStop hs;
    AIGradientSuite* suite = __nuvplugin_sAIGradient;
    // The host suite itself refuses index 7 and a null handle.
    EXPECT_NE(kNoErr, suite->GetNthGradientStop(static_cast<AIGradientHandle>(g.aiGradientHandle()), 7, &hs));
    EXPECT_NE(kNoErr, suite->GetNthGradientStop(nullptr, 0, &hs));
    EXPECT_TRUE(g.dispose());
}

TEST_F(GradientTest, StopsClampOnConstructionAndOnTheWayOut)
{
    ArtColor c(0.2, 0.4, 0.6);
    // Construction clamps each field: midpoint 1.5 becomes 1.0, ramp point -0.2 becomes 0.0 and
    // opacity 2.0 becomes 1.0.
    Gradient::Stop s(1.5, -0.2, c, 2.0);
    EXPECT_EQ(1.0, s.midPoint);
    EXPECT_EQ(0.0, s.rampPoint);
    EXPECT_EQ(1.0, s.opacity);
    EXPECT_EQ(c, s.color);

    Gradient::Stop loose;
    loose = s;
    // Writing fields directly skips the clamping, and a copy keeps the out-of-range values.
    loose.midPoint = 3.0;
    loose.opacity = -1.0;
    Gradient::Stop copy(loose);
    EXPECT_EQ(3.0, copy.midPoint);

    Gradient g = Gradient::create();
    EXPECT_TRUE(g.setStopAtIndex(0, loose));
    std::unique_ptr<Gradient::Stop> back(g.stopAtIndex(0));
    ASSERT_NE(nullptr, back);
    // Storing the stop and reading it back through the host brings midpoint 3.0 down to 1.0 and
    // opacity -1.0 up to 0.0, while the colour is unchanged.
    EXPECT_EQ(1.0, back->midPoint);
    EXPECT_EQ(0.0, back->opacity);
    EXPECT_EQ(c, back->color);
    EXPECT_TRUE(g.dispose());
}

TEST_F(GradientTest, ColourAtPositionClampsThePosition)
{
    Gradient g = Gradient::create();  // white to black
    ArtColor c;
    // A position below 0 gives the first stop's colour and one above 1 gives the last stop's. The
    // midpoint gives even gray 0.5.
    EXPECT_TRUE(g.colorAtPosition(-0.5, c));
    EXPECT_EQ(ArtColor::white(), c);
    EXPECT_TRUE(g.colorAtPosition(2.0, c));
    EXPECT_EQ(ArtColor::black(), c);
    EXPECT_TRUE(g.colorAtPosition(0.5, c));
    EXPECT_EQ(ArtColor(0.5), c);
    EXPECT_TRUE(g.dispose());
}
