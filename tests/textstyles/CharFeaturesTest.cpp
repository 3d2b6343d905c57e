/*
 * Checks character features against the fake host engine: plain and enumerated attributes,
 * rotation, dash arrays, colours, fonts, languages, duplicates and local features on ranges. The
 * plain and enumerated attributes are tested in bulk by expanding NUV_CHAR_GETTERS, whose rows
 * each begin with a kind letter. ROW pastes that letter onto ROW_ to pick a macro for each kind.
 * plainTable keeps only the P rows, as member pointers to a setter, getter and clearer, while
 * enumTable redefines the macros to keep only the E rows, as lambdas over ints; every other kind
 * expands to nothing in both.
 */
#include <cmath>
#include <functional>
#include <string>

#include "framework/core/text/TextCharInspector.h"
#include "tests/textstyles/PlainAttributeTable.h"
#include "tests/textstyles/StylesFixture.h"

using nuv::core::TextCharFeatures;

namespace {

template <typename T>
using Plain = PlainAttribute<TextCharFeatures, T>;
using PlainTable = PlainAttributeTable<TextCharFeatures>;

PlainTable plainTable()
{
    PlainTable t;
// ROW passes on only the kind, name, setter suffix and type, and drops the other arguments; ROW_P
// pastes these into the names set<U>, <l> and clear<U>.
#define ROW(K, l, U, P, I, th, tp) ROW_##K(l, U, P)
#define ROW_P(l, U, P) t.add(Plain<P>{#l, &TextCharFeatures::set##U, &TextCharFeatures::l, &TextCharFeatures::clear##U});
#define ROW_E(l, U, P)
#define ROW_F(l, U, P)
#define ROW_R(l, U, P)
#define ROW_C(l, U, P)
#define ROW_D(l, U, P)
#define ROW_L(l, U, P)
    NUV_CHAR_GETTERS(ROW)
#undef ROW
    return t;
}

// One enumerated attribute, as ints: its public values in host order and its host fallback.
struct Enumerated {
    std::string name;
    std::function<void(TextCharFeatures&, int)> set;
    std::function<bool(TextCharFeatures const&, int&)> get;
    int count;
};

std::vector<Enumerated> enumTable()
{
    std::vector<Enumerated> t;
#define ROW(K, l, U, P, I, th, tp) ROW_##K(l, U, P)
#undef ROW_E
#undef ROW_P
// ROW_P and ROW_E were undefined just above and are defined again here, so this expansion adds
// only E rows; the other kinds keep their empty definitions from plainTable.
#define ROW_P(l, U, P)
// The getter starts out from the caller's int, so a getter that leaves out unwritten when
// unassigned also leaves v unchanged.
#define ROW_E(l, U, P)                                                                      \
    t.push_back(Enumerated{#l, [](TextCharFeatures& f, int v) { f.set##U(nuv::core::P(v)); }, \
                           [](TextCharFeatures const& f, int& v) {                          \
                               nuv::core::P out = nuv::core::P(v);                          \
                               bool r = f.l(out);                                           \
                               v = (int)out;                                                \
                               return r;                                                    \
                           },                                                               \
                           0});
    using namespace nuv::core;
    NUV_CHAR_GETTERS(ROW)
#undef ROW
    return t;
}

}  // namespace

TEST_F(StylesFixture, PlainAttributesPassThroughTheHostInSinglePrecision)
{
    PlainTable table = plainTable();
    // There are 9 double, 1 int and 22 bool plain attributes.
    ASSERT_EQ(9u, table.doubles.size());
    ASSERT_EQ(1u, table.ints.size());
    ASSERT_EQ(22u, table.bools.size());
    TextCharFeatures f;
    for (auto const& p : table.doubles) {
        // The seed of -777 shows that an unassigned double getter answers false but still writes
        // the host's value.
        double v = -777;
        EXPECT_FALSE((f.*p.get)(v)) << p.name;
        EXPECT_NE(-777, v) << p.name << ": an unassigned plain getter writes the host's answer";
        (f.*p.set)(12.3);
        EXPECT_TRUE((f.*p.get)(v)) << p.name;
        // 12.3 passes through a float on the host, so it reads back as 12.300000190734863.
        EXPECT_EQ(12.300000190734863, v) << p.name;
        (f.*p.clear)();
        EXPECT_FALSE((f.*p.get)(v)) << p.name;
    }
    for (auto const& p : table.ints) {
        // An unassigned int getter writes 0.
        int v = -777;
        EXPECT_FALSE((f.*p.get)(v));
        EXPECT_EQ(0, v);
        (f.*p.set)(-50);
        EXPECT_TRUE((f.*p.get)(v));
        EXPECT_EQ(-50, v);
    }
    for (auto const& p : table.bools) {
        // Both true and false read back as assigned; only clear makes the getter answer false.
        bool v = false;
        (f.*p.set)(true);
        EXPECT_TRUE((f.*p.get)(v) && v) << p.name;
        (f.*p.set)(false);
        EXPECT_TRUE((f.*p.get)(v) && !v) << p.name;
        (f.*p.clear)();
        EXPECT_FALSE((f.*p.get)(v)) << p.name;
    }
    // The engine's answer for an unassigned size is its default.
    double size = 0;
    f.fontSize(size);
    EXPECT_EQ(12, size);
}

TEST_F(StylesFixture, EnumeratedAttributesConvertBothWays)
{
    std::vector<Enumerated> table = enumTable();
    ASSERT_EQ(9u, table.size());
    TextCharFeatures f;
    for (auto const& e : table) {
        int v = 4242;
        EXPECT_FALSE(e.get(f, v)) << e.name;
        EXPECT_EQ(4242, v) << e.name << ": an unassigned enumeration leaves the variable";
        bool strokes = e.name == "lineCap" || e.name == "lineJoin";
        // Public values go in steps of 10, starting at 10, or at 100 for lineCap and lineJoin;
        // five values are tried for each attribute.
        int first = strokes ? 100 : 10;
        int step = 10;
        for (int pub = first; pub < first + 5 * step; pub += step) {
            e.set(f, pub);
            ASSERT_TRUE(e.get(f, v)) << e.name;
            // Values past the table are sent as host 0, which reads as the first value.
            if (v != pub) {
                EXPECT_EQ(first, v) << e.name << " " << pub;
            }
        }
    }
    // FigureStyle 60 and JoinStyle 130 lie outside the table, so they read back as the first
    // values, default figures and a miter join.
    f.setFigureStyle(nuv::core::FigureStyle(60));
    nuv::core::FigureStyle figure = nuv::core::TabularOldStyleFigureStyle;
    EXPECT_TRUE(f.figureStyle(figure));
    EXPECT_EQ(nuv::core::DefaultFigureStyle, figure);
    f.setLineJoin(nuv::core::StrokeStyle::JoinStyle(130));
    nuv::core::StrokeStyle::JoinStyle join = nuv::core::StrokeStyle::BevelJoinStyle;
    EXPECT_TRUE(f.lineJoin(join));
    EXPECT_EQ(nuv::core::StrokeStyle::MiterJoinStyle, join);
    // A host value past the table reads as 0.
    hostOf(f)->SetFigureStyle(ATE::FigureStyle(7));
    // Writing host value 7 straight to the host shows that the reverse mapping turns an unknown
    // value into 0.
    EXPECT_TRUE(f.figureStyle(figure));
    EXPECT_EQ(0, (int)figure);
}

TEST_F(StylesFixture, RotationGoesInDegrees)
{
    TextCharFeatures f;
    nuv::core::Angle angle(1, nuv::core::Angle::Radians);
    // Unassigned, the angle keeps its 1 radian.
    EXPECT_FALSE(f.characterRotation(angle));
    EXPECT_DOUBLE_EQ(1, angle.valueInUnits(nuv::core::Angle::Radians));
    // A right angle given in radians is stored on the host as 90 degrees.
    f.setCharacterRotation(nuv::core::Angle(M_PI / 2, nuv::core::Angle::Radians));
    bool assigned = false;
    EXPECT_EQ(90.0f, hostOf(f)->GetCharacterRotation(&assigned));
    ASSERT_TRUE(f.characterRotation(angle));
    EXPECT_DOUBLE_EQ(90, angle.asDegrees());
}

TEST_F(StylesFixture, DashArraysGoThroughTheSixValueRecord)
{
    TextCharFeatures f;
    std::vector<double> dash{9, 9};
    EXPECT_FALSE(f.lineDashArray(dash));
    EXPECT_EQ(2u, dash.size()) << "unassigned: the vector keeps its contents";

    // Eight values are cut down to the host record's six, an empty array is sent as an assigned
    // one of zero values, and each value reads back as its float.
    struct Case {
        std::vector<double> sent;
        int hostCount;
    } cases[] = {{{1, 2, 3, 4, 5, 6, 7, 8}, 6}, {{}, 0}, {{2.5, 0.1}, 2}};
    for (Case const& c : cases) {
        f.setLineDashArray(c.sent);
        bool assigned = false;
        ATE::IArrayReal sent = hostOf(f)->GetLineDashArray(&assigned);
        ASSERT_TRUE(assigned);
        ASSERT_EQ(c.hostCount, sent.GetSize());
        ASSERT_TRUE(f.lineDashArray(dash));
        ASSERT_EQ((size_t)c.hostCount, dash.size());
        for (int i = 0; i < c.hostCount; ++i)
            EXPECT_EQ((double)(float)c.sent[(size_t)i], dash[(size_t)i]);
    }
    // A longer host array reads whole.
    hostOf(f)->SetLineDashArray(hostReals({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The six-value limit holds only when sending: nine values set on the host read back as nine.
    ASSERT_TRUE(f.lineDashArray(dash));
    EXPECT_EQ(9u, dash.size());
}

TEST_F(StylesFixture, ColoursGoThroughThePaintSuite)
{
    TextCharFeatures f;
    nuv::core::ArtColor red(1.0, 0.0, 0.0);
    nuv::core::ArtColor out(0.5);
    EXPECT_FALSE(f.fillColor(out));
    f.setFillColor(red);
    f.setStrokeColor(red);
    ASSERT_TRUE(f.fillColor(out));
    EXPECT_TRUE(out == red);
    // A paint the suite cannot turn into a colour reads false and leaves the colour.
    nuv::core::ArtColor gray(0.5);
    // When the paint-to-colour step fails, strokeColor answers false and leaves gray as it was.
    engine().failNext("ATEPaint.GetAIColor");
    EXPECT_FALSE(f.strokeColor(gray));
    EXPECT_TRUE(gray == nuv::core::ArtColor(0.5));
}

TEST_F(StylesFixture, WithoutThePaintSuiteColoursAndDashesDoNothing)
{
    host.refuseSuite("AIATE Paint Suite");
    TextCharFeatures f;
    ASSERT_FALSE(f.isEmpty());
    // With the paint suite refused, its pointer stays null, and setting a fill colour or a dash
    // array leaves the host attribute unassigned.
    EXPECT_EQ(nullptr, __nuvplugin_sAIATEPaint);
    f.setFillColor(nuv::core::ArtColor(0.25));
    f.setLineDashArray({1, 2});
    bool assigned = true;
    hostOf(f)->GetFillColor(&assigned);
    EXPECT_FALSE(assigned);
    hostOf(f)->GetLineDashArray(&assigned);
    EXPECT_FALSE(assigned);
    // A colour the host holds cannot be read without the suite.
    AIColor gray = AIColor();
    gray.kind = kColorTagGray;
    hostOf(f)->SetFillColor(ATE::IApplicationPaint(static_cast<ATE::ApplicationPaintRef>(host::text::newPaint(gray))));
    nuv::core::ArtColor out(0.75);
    EXPECT_FALSE(f.fillColor(out));
    EXPECT_TRUE(out == nuv::core::ArtColor(0.75));
    // An inspector's colour lists are empty then.
    int id = storyOf("abc");
    nuv::core::TextRange r = publicRange(id, 0, 3);
    r.setLocalCharFeatures(f);
    std::unique_ptr<nuv::core::TextCharInspector> inspector = r.charInspector();
    // The inspector still lists one font size, but its fill colour list is empty.
    EXPECT_EQ(1u, inspector->fontSize().size());
    EXPECT_TRUE(inspector->fillColor().empty());
}

TEST_F(StylesFixture, FontsAndFontsWithoutKeys)
{
    AIFontKey a = host::addFont(host::FontSpec{"Alpha-Regular", "Alpha", "Regular"});
    // The plugin font is acquired for the key and wrapped so that it is released at the end of the
    // statement, after __accessCtor has built the public Font from it.
    nuv::core::Font alpha = nuv::core::__accessCtor(*std::unique_ptr<nuv::plugin::Font, void (*)(nuv::plugin::Font*)>(
        nuv::plugin::Font::acquire(a), [](nuv::plugin::Font* p) { p->release(); }));
    TextCharFeatures f;
    nuv::core::Font out;
    EXPECT_FALSE(f.font(out));
    // A font with a null key sets nothing on the host.
    f.setFont(nuv::core::Font(AIFontKey(nullptr)));
    bool assigned = true;
    hostOf(f)->GetFont(&assigned);
    EXPECT_FALSE(assigned) << "an empty font changes nothing";
    f.setFont(alpha);
    ASSERT_TRUE(f.font(out));
    EXPECT_TRUE(out == alpha);
    // A text-engine font the host has no key for.
    hostOf(f)->SetFont(ATE::IFont(host::newFontRefWithoutKey()));
    nuv::core::Font kept = alpha;
    // A host font without a key reads false and leaves kept as it was.
    EXPECT_FALSE(f.font(kept));
    EXPECT_TRUE(kept == alpha);
}

TEST_F(StylesFixture, LanguagesRoundTripThroughTheirTable)
{
    // These are 45 public language values, each mapping to its own host code and back.
    const int values[] = {10,  20,  30,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140, 150, 160,
                          170, 180, 190, 200, 210, 220, 230, 250, 270, 280, 290, 300, 320, 330, 340,
                          370, 390, 400, 410, 430, 440, 450, 460, 470, 480, 490, 520, 530, 540, 550};
    TextCharFeatures f;
    TextCharFeatures::Language out = TextCharFeatures::Language10;
    EXPECT_FALSE(f.language(out));
    std::set<int> codes;
    for (int v : values) {
        f.setLanguage(TextCharFeatures::Language(v));
        bool assigned = false;
        codes.insert(hostOf(f)->GetLanguage(&assigned));
        ASSERT_TRUE(f.language(out));
        EXPECT_EQ(v, (int)out);
    }
    EXPECT_EQ(45u, codes.size());
    f.setLanguage(TextCharFeatures::Language120);
    // Language120 goes to host code 43.
    EXPECT_EQ(43, hostOf(f)->GetLanguage(nullptr));
    // Some host codes share a value: 4 and 5 read as 210, and 15 and 43 read as 120.
    struct Read {
        int code, value;
    } reads[] = {{4, 210}, {5, 210}, {6, 220}, {15, 120}, {43, 120}};
    for (Read r : reads) {
        hostOf(f)->SetLanguage(ATE::Language(r.code));
        ASSERT_TRUE(f.language(out));
        EXPECT_EQ(r.value, (int)out) << r.code;
    }
    // A value outside the table makes no host call; a code outside the engine's reads false.
    int before = engine().totalCalls();
    // 40 is not among the values, so setting it makes no host call.
    f.setLanguage(TextCharFeatures::Language(40));
    EXPECT_EQ(before, engine().totalCalls());
    // Code 49 has no value, so the read answers false and leaves out at Language30.
    hostOf(f)->SetLanguage(ATE::Language(49));
    out = TextCharFeatures::Language30;
    EXPECT_FALSE(f.language(out));
    EXPECT_EQ(TextCharFeatures::Language30, out);
    f.clearLanguage();
    EXPECT_FALSE(f.language(out));
}

TEST_F(StylesFixture, DuplicatesAreIndependentAndOutliveTheirSource)
{
    // Copy-constructing from a temporary still leaves a host object behind the handle.
    EXPECT_FALSE(TextCharFeatures(TextCharFeatures()).isEmpty());
    std::unique_ptr<TextCharFeatures> copy;
    {
        TextCharFeatures f;
        f.setFontSize(20);
        // duplicate makes a second host object: the copy is unequal to f, keeps size 20 after f
        // goes to 30, and outlives f as the one live features object.
        copy = f.duplicate();
        ASSERT_TRUE(copy);
        EXPECT_TRUE(*copy != f);
        f.setFontSize(30);
    }
    double size = 0;
    ASSERT_TRUE(copy->fontSize(size));
    EXPECT_EQ(20, size);
    EXPECT_EQ(1, engine().liveObjects(host::text::Kind::CharFeatures));
}

TEST_F(StylesFixture, RangesReplaceOrMergeTheirLocalFeatures)
{
    int id = storyOf("abcdef");
    nuv::core::TextRange all = publicRange(id, 0, 6);
    nuv::core::TextRange head = publicRange(id, 0, 3);
    TextCharFeatures sized, tracked;
    sized.setFontSize(20);
    sized.setTracking(5);
    tracked.setTracking(-10);
    all.setLocalCharFeatures(sized);
    // replaceOrAdd merges tracking -10 into head's features and keeps the size of 20 set over all.
    head.replaceOrAddLocalCharFeatures(tracked);

    double size = 0;
    int tracking = 0;
    std::unique_ptr<TextCharFeatures> local = head.localCharFeatures();
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->fontSize(size) && size == 20) << "merged in, the size stays";
    EXPECT_TRUE(local->tracking(tracking) && tracking == -10);
    // Over the whole text only the size is common.
    std::unique_ptr<TextCharFeatures> common = all.localCharFeatures();
    // Tracking is -10 on 0..3 and 5 on 3..6, so it is not common to the whole range.
    EXPECT_TRUE(common->fontSize(size));
    EXPECT_FALSE(common->tracking(tracking));
    // Set replaces: the size is gone.
    head.setLocalCharFeatures(tracked);
    local = head.localCharFeatures();
    // Once replaced by tracked alone, head no longer has the size.
    EXPECT_FALSE(local->fontSize(size));
    EXPECT_TRUE(local->tracking(tracking));
    all.clearLocalCharFeatures();
    EXPECT_FALSE(all.hasLocalCharFeatures());
}
