/*
 * Tests the LiveEffect wrapper and its Parameters reader against the fixture's list of host live
 * effects, reached by index through the effect helper. The tests cover equality and the empty
 * effect, and how the host's input-art flags and earliest-version data become public values. They
 * also check that merge actions are applied to the selected art, that typed values are read from
 * an effect's parameter dictionary, and how references are counted when Parameters share a
 * dictionary wrapper. Call counters on the fixture (totalCalls, calls) show which operations reach
 * the host.
 */
#include "tests/hostdata/HostDataFixture.h"

#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/dispatch/LiveEffect.h"
#include "framework/core/geometry/TransformMatrix.h"
#include "framework/core/paint/FillStyle.h"
#include "framework/core/paint/StrokeStyle.h"

using nuv::core::LiveEffect;
using nuv::core::ai::Dictionary;

class LiveEffectTest : public HostDataFixture {
protected:
    // Hands out the host's own effect handle at index i, so two wrappers built from the same index
    // compare equal.
    AILiveEffectHandle effect(size_t i) { return host.liveEffects().at(i); }
};

TEST_F(LiveEffectTest, EqualityAndTheEmptyEffect)
{
    // a and b wrap the same host effect and c wraps a different one, while e1 and e2 are empty.
    LiveEffect a(effect(0)), b(effect(0)), c(effect(1)), e1, e2;
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(e1, e2);
    EXPECT_NE(a, e1);
    EXPECT_TRUE(e1.isEmpty());
    // Sampling totalCalls shows that no query on the empty effect reaches the host. The failed
    // version reads also leave their outputs at 5.
    int before = totalCalls();
    int major = 5, minor = 6;
    short sa = 5, sb = 6;
    EXPECT_EQ("", e1.name());
    EXPECT_EQ("", e1.title());
    EXPECT_FALSE(e1.version(major, minor));
    EXPECT_FALSE(e1.getEarliestAppVersion(sa, sb));
    EXPECT_EQ(LiveEffect::NoPreferredInputArt, e1.inputArtPreference());
    EXPECT_EQ(0u, e1.styleFlags());
    EXPECT_FALSE(e1.mergeIntoSelection(LiveEffect::AppendMergeAction));
    EXPECT_EQ(before, totalCalls());
    EXPECT_EQ(5, major);
    EXPECT_EQ(5, sa);
    e1 = a;
    EXPECT_EQ(a, e1);
    // Name, title, version and style flags come from the fixture's host effects 0 and 1.
    EXPECT_EQ("host.shadow", a.name());
    EXPECT_EQ("Drop Shadow", a.title());
    EXPECT_TRUE(c.version(major, minor));
    EXPECT_EQ(1, major);
    EXPECT_EQ(2, minor);
    EXPECT_EQ(2u, c.styleFlags());
}

TEST_F(LiveEffectTest, InputPreferenceAndEarliestVersionTables)
{
    // Each case gives the public input-art flags and the earliest version expected for one host
    // effect. The trailing comments note the host data behind each case.
    struct Case {
        size_t index;
        uint32_t input;
        short major, minor;
    } cases[] = {
        {0, 0x009, 9, 9},    // host 0x0041; earliest 9.0: 0 is out of range
        {1, 0x000, 10, 9},   // host 0x0008 has no public bit
        {2, 0x7FF, 12, 9},   // every host bit that has one
        {3, 0x000, 9, 9},    // host 0x8000; earliest 17.0
        {4, 0x002, 9, 9},    // earliest 2.20
        {5, 0x004, 16, 3},
    };
    for (Case const& c : cases) {
        LiveEffect e(effect(c.index));
        EXPECT_EQ(c.input, (uint32_t)e.inputArtPreference()) << c.index;
        short major = 0, minor = 0;
        EXPECT_TRUE(e.getEarliestAppVersion(major, minor));
        EXPECT_EQ(c.major, major) << c.index;
        EXPECT_EQ(c.minor, minor) << c.index;
    }
    LiveEffect e(effect(5));
    // The calls (2, 5) and (5, 17) make no host call. After (16, 3) and then (3, 16), the host is
    // left holding 3.16.
    int sets = calls("SetEarliestAppVersion");
    e.setEarliestAppVersion(2, 5);
    e.setEarliestAppVersion(5, 17);
    EXPECT_EQ(sets, calls("SetEarliestAppVersion"));
    e.setEarliestAppVersion(16, 3);
    e.setEarliestAppVersion(3, 16);
    EXPECT_EQ(3, effect(5)->earliestMajor);
    EXPECT_EQ(16, effect(5)->earliestMinor);
    // Bits 1 and 11 combine with |= to 0x401, so bit 1 is 0x001 and bit 11 is 0x400.
    LiveEffect::PreferredInputArtType t = LiveEffect::PreferredInputArtBit1;
    t |= LiveEffect::PreferredInputArtBit11;
    EXPECT_EQ(0x401u, (uint32_t)t);
}

TEST_F(LiveEffectTest, MergeActionsReachTheHostRecordedAgainstTheSelection)
{
    LiveEffect e(effect(0));
    EXPECT_FALSE(e.mergeIntoSelection(LiveEffect::AppendMergeAction));  // nothing selected
    AIArtHandle art = doc().newArt(kArtTypePath, AIRealRect{0, 1, 1, 0});
    doc().placeArt(art, kPaintOrderAbove, nullptr);
    // Marking the art selected gives the merge a target, which the earlier call lacked.
    doc().art(art)->attributes |= kArtAttrSelected;
    struct Case {
        int action;
        ASInt32 host;
    } cases[] = {{10, 0}, {20, 1}, {30, 2}, {0, 0}, {40, 0}};
    for (Case const& c : cases) {
        EXPECT_TRUE(e.mergeIntoSelection(LiveEffect::MergeAction(c.action)));
        ASSERT_FALSE(doc().effectMerges.empty());
        EXPECT_EQ(c.host, doc().effectMerges.back().action) << c.action;
        EXPECT_EQ(effect(0), doc().effectMerges.back().effect);
        EXPECT_EQ(std::vector<AIArtHandle>{art}, doc().effectMerges.back().art);
    }
}

TEST_F(LiveEffectTest, ParameterReaders)
{
    Dictionary d;
    // Host values are put into the dictionary directly. This lets keys hold fill and stroke styles
    // and a matrix, as well as values of the wrong type.
    host::DataValue fill;
    fill.type = kFillStyleEntryType;
    fill.fill.color.kind = kColorTagGray;
    fill.fill.color.c.g.gray = 0.25f;
    host::DataValue stroke;
    stroke.type = kStrokeStyleEntryType;
    stroke.stroke.color.kind = kColorTagGray;
    stroke.stroke.width = 3;
    host::DataValue matrix;
    matrix.type = kRealMatrixEntryType;
    matrix.matrix = AIRealMatrix{2, 0, 0, 2, 5, 6};
    data().put(d.aiDictionaryRef(), "FillStyle", fill);
    data().put(d.aiDictionaryRef(), "TransformedFillStyle", fill);
    data().put(d.aiDictionaryRef(), "StrokeStyle", stroke);
    // TransformedStrokeStyle holds a string and StrokeStyleMatrix holds an integer, so those two
    // readers must fail.
    data().put(d.aiDictionaryRef(), "TransformedStrokeStyle", host::DataValue::ofString("wrong", true));
    data().put(d.aiDictionaryRef(), "FillStyleMatrix", matrix);
    data().put(d.aiDictionaryRef(), "StrokeStyleMatrix", host::DataValue::ofInteger(1));
    data().put(d.aiDictionaryRef(), "DisplayString", host::DataValue::ofString("Shadow \xE2\x80\x94 soft", true));
    data().put(d.aiDictionaryRef(), "ExtraString", host::DataValue::ofString("plain", false));
    data().put(d.aiDictionaryRef(), "UseEvenOdd", host::DataValue::ofBoolean(true));
    // A real stored under ScaleFactorString is what scaleFactor returns, here 0.5.
    data().put(d.aiDictionaryRef(), "ScaleFactorString", host::DataValue::ofReal(0.5f));

    LiveEffect::Parameters p(d.aiDictionaryRef());
    EXPECT_EQ("Shadow \xE2\x80\x94 soft", p.displayString());
    EXPECT_EQ("plain", p.extraString());
    nuv::core::FillStyle f;
    EXPECT_TRUE(p.fillStyle(f));
    EXPECT_EQ(nuv::core::ArtColor::GrayArtColorType, f.color.colorType());
    EXPECT_TRUE(p.xformedFillStyle(f));
    nuv::core::StrokeStyle s;
    EXPECT_TRUE(p.strokeStyle(s));
    EXPECT_EQ(3.0, s.width);
    s.width = 7;
    EXPECT_FALSE(p.xformedStrokeStyle(s));  // a string there
    EXPECT_EQ(7.0, s.width);
    nuv::core::TransformMatrix m;
    EXPECT_TRUE(p.fillStyleMatrix(m));
    EXPECT_EQ(nuv::core::TransformMatrix(2, 0, 0, 2, 5, 6), m);
    nuv::core::TransformMatrix untouched(1, 2, 3, 4, 5, 6);
    EXPECT_FALSE(p.strokeStyleMatrix(untouched));  // an integer there
    EXPECT_EQ(nuv::core::TransformMatrix(1, 2, 3, 4, 5, 6), untouched);
    EXPECT_TRUE(p.evenOdd());
    EXPECT_EQ(0.5, p.scaleFactor());

    // Absent and mistyped keys give the defaults.
    Dictionary other;
    // Integers under these keys have the wrong type, so the readers fall back to scale 1.0,
    // even-odd false and an empty display string.
    other.setIntEntry("ScaleFactorString", 2);
    other.setIntEntry("UseEvenOdd", 1);
    other.setIntEntry("DisplayString", 1);
    LiveEffect::Parameters q(other.aiDictionaryRef());
    EXPECT_EQ(1.0, q.scaleFactor());
    EXPECT_FALSE(q.evenOdd());
    EXPECT_EQ("", q.displayString());
    EXPECT_EQ("", q.extraString());
    EXPECT_FALSE(q.fillStyle(f));
    // A default Parameters has no dictionary and gives the same defaults.
    LiveEffect::Parameters empty;
    EXPECT_EQ(1.0, empty.scaleFactor());
    EXPECT_EQ("", empty.displayString());
    EXPECT_FALSE(empty.fillStyle(f));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(nullptr, empty.aiLiveEffectParams());
}

TEST_F(LiveEffectTest, ParametersShareTheWrapperAndLeaveNoReference)
{
    Dictionary d;
    _AIDictionary* h = d.aiDictionaryRef();
    {
        // The registry count of the dictionary's shared wrapper is 1 for d, and a and b raise it
        // to 3. Assigning to c makes 4, self-assignment leaves it there, copying makes 5, and
        // resetting c drops it back to 4.
        LiveEffect::Parameters a(h), b(h);
        EXPECT_EQ(a, b);
        EXPECT_EQ(3, DictRegistry::count(h));
        LiveEffect::Parameters c;
        c = a;
        c = c;
        EXPECT_EQ(a, c);
        EXPECT_EQ(4, DictRegistry::count(h));
        LiveEffect::Parameters copy(c);
        EXPECT_EQ(5, DictRegistry::count(h));
        // __accessImpl exposes the dictionary handle the copy holds.
        EXPECT_EQ(h, nuv::core::__accessImpl(copy));
        c = LiveEffect::Parameters();
        EXPECT_EQ(4, DictRegistry::count(h));
        EXPECT_NE(a, c);
        EXPECT_EQ(LiveEffect::Parameters(), c);
    }
    // After the scope only d's handle remains. The host count of 1 shows Parameters took no host
    // reference of its own.
    EXPECT_EQ(1, DictRegistry::count(h));
    EXPECT_EQ(1, count(h));
}

TEST_F(LiveEffectTest, TheHostApplicationListsItsEffects)
{
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    // The application reports the same count as the host's list, and asking for an index equal to
    // that count returns null.
    EXPECT_EQ(host.liveEffects().count(), app->liveEffectCount());
    std::unique_ptr<LiveEffect> first = app->liveEffectAtIndex(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(LiveEffect(effect(0)), *first);
    EXPECT_FALSE(app->liveEffectAtIndex(app->liveEffectCount()));
    delete app;
}
