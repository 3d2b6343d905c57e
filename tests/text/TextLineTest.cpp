// Lines and glyph runs as the engine's composer sets them (platform/host/text/TextLayout.h):
// baselines and origins in artboard coordinates, metrics, orientation, text, the frame of a line,
// shared run objects, and the empty handles of the smaller text classes.
#include "framework/Sources/text/nuvpluginTextGlyphRun.h"
#include "framework/Sources/text/nuvpluginTextLine.h"
#include "framework/Sources/text/nuvpluginTextTabStop.h"
#include "framework/Sources/text/nuvpluginTextTabStopSet.h"
#include "framework/core/art/Art.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextCharFeatures.h"
#include "framework/core/text/TextGlyphRun.h"
#include "framework/core/text/TextLine.h"
#include "framework/core/text/TextPara.h"
#include "framework/core/text/TextTabStop.h"
#include "framework/core/text/TextTabStopSet.h"
#include "framework/core/text/TextWord.h"
#include "platform/host/FontSuite.h"
#include "platform/host/text/TextAttributes.h"
#include "platform/host/text/TextLayout.h"
#include "tests/text/TextFixture.h"

#include <functional>

using host::text::Kind;
using nuv::core::ArtboardPoint;
using nuv::core::TextGlyphRun;
using nuv::core::TextLine;

namespace {

// Lines add checks that the line and glyph run registries are null, made before the base fixture's
// checks.
class Lines : public TextFixture {
protected:
    void TearDown() override
    {
        EXPECT_EQ(nullptr, nuv::plugin::TextLine::Registry::__map);
        EXPECT_EQ(nullptr, nuv::plugin::TextGlyphRun::Registry::__map);
        TextFixture::TearDown();
    }

    // The lines of a frame art.
    std::vector<std::unique_ptr<TextLine>> linesOf(AIArtHandle art)
    {
        // The lines are returned past the Art's scope, and the tests go on using them.
        nuv::core::Art a(art);
        return a.text()->textLines();
    }

    // A point-text frame of the text anchored at (h, v).
    AIArtHandle pointText(std::string const& utf8, float h, float v)
    {
        AIArtHandle art = frame(utf8);
        // Zero bounds make point text at the anchor. In BaselinesAndOrigins, an anchor of (5, 7)
        // gives the first origin (5, -7).
        doc().tree.node(art)->bounds = AIRealRect{0, 0, 0, 0};
        doc().tree.node(art)->anchor = AIRealPoint{h, v};
        return art;
    }

    // A glyph run entry over a layout the test writes.
    TextGlyphRun runOf(host::text::ComposedRun const& run)
    {
        // A layout holding the one given run is attached to a new glyph run object; publicHandle
        // gives back the creation count.
        std::shared_ptr<host::text::LineLayout> layout(new host::text::LineLayout);
        layout->runs.push_back(run);
        host::text::TextObject o;
        o.more().layout = layout;
        return publicHandle<TextGlyphRun, nuv::plugin::TextGlyphRun>(
            static_cast<ATE::GlyphRunRef>(engine().create(Kind::GlyphRun, o)), Kind::GlyphRun);
    }
    TextGlyphRun runWithText(std::string const& utf8)
    {
        host::text::ComposedRun r;
        // Each byte becomes one UTF-16 unit, so only single-byte text comes through as written.
        for (char c : utf8)
            r.text.push_back((ASUnicode)c);
        return runOf(r);
    }
};

TEST_F(Lines, EmptyHandlesAnswerNeutralValues)
{
    nuv::core::TextPara para, para2;
    TextLine line, line2;
    nuv::core::TextWord word, word2;
    TextGlyphRun run, run2;
    // The tab stop set suite is refused before the set is constructed, so that set is empty like
    // the others.
    host.refuseSuite("ATE TabStops Suite");
    nuv::core::TextTabStopSet set, set2;

    EXPECT_TRUE(para.isEmpty() && line.isEmpty() && word.isEmpty() && run.isEmpty() && set.isEmpty());
    EXPECT_TRUE(para == para2 && line == line2 && word == word2 && run == run2 && set == set2);
    EXPECT_TRUE(!para.ateParagraph() && !line.ateTextLine() && !word.ateWord() && !run.ateGlyphRun() &&
                !set.ateTabStopSet());

    struct {
        const char* what;
        int value;
    } counts[] = {
        {"length", para.length()},           {"baselineCount", line.baselineCount()},
        {"glyphCount", run.glyphCount()},    {"charCount", run.charCount()},
        {"originsCount", run.originsCount()}, {"glyphIDCount", run.glyphIDCount()},
        {"size", set.size()},
    };
    // Every count read on an empty handle answers -1.
    for (auto const& c : counts)
        EXPECT_EQ(-1, c.value) << c.what;
    double metrics[] = {run.ascent(),          run.descent(),           run.tracking(),
                        run.spaceGlyphWidth(), run.distToBaseline(),    run.underlinePosition(),
                        run.underlineThickness(), run.minCapHeight(),   run.maxCapHeight()};
    // Every metric read on an empty handle answers zero.
    for (double m : metrics)
        EXPECT_EQ(0.0, m);
    EXPECT_EQ(0, (int)run.glyphOrientation());
    EXPECT_EQ("", para.contents("\n"));
    EXPECT_EQ("", run.contents("\n"));
    EXPECT_TRUE(para.words().empty() && line.glyphRuns().empty());
    EXPECT_TRUE(!para.story() && !para.textRange() && !para.textRangeSet() && !para.selections());
    EXPECT_TRUE(!line.textFrame() && !line.textRange());
    EXPECT_TRUE(!run.textLine() && !run.charFeatures() && !run.flattenedFont());
    EXPECT_TRUE(!set.tabStop(0) && set.begin().atEnd());

    ArtboardPoint a(1, 2), b(3, 4);
    int id = 7;
    // Indexed reads on empty handles fail and leave the caller's values as they were, checked
    // below.
    EXPECT_FALSE(line.baseline(0, a, b));
    EXPECT_FALSE(run.origin(0, a));
    EXPECT_FALSE(run.glyphID(0, id));
    EXPECT_EQ(ArtboardPoint(1, 2), a);
    EXPECT_EQ(ArtboardPoint(3, 4), b);
    EXPECT_EQ(7, id);
}

TEST_F(Lines, BaselinesAndOriginsComeInArtboardCoordinates)
{
    AIArtHandle area = frame("first\rsecond");
    text().frame(area)->type = ATE::kInPathTextFrame;
    // The bounds put the left at 10, the right at 110 and the top at 29. With a distance to
    // baseline of 9, the first baseline is 20 below the origin, read back as -20 in artboard
    // coordinates.
    doc().tree.node(area)->bounds = AIRealRect{10, 29, 110, -100};
    std::vector<std::unique_ptr<TextLine>> lines = linesOf(area);
    ASSERT_EQ(2u, lines.size());
    ArtboardPoint start, end;
    ASSERT_EQ(1, lines[0]->baselineCount());
    ASSERT_TRUE(lines[0]->baseline(0, start, end));
    EXPECT_EQ(ArtboardPoint(10, -20), start);
    EXPECT_EQ(ArtboardPoint(110, -20), end);
    ASSERT_TRUE(lines[1]->baseline(0, start, end));
    EXPECT_EQ(ArtboardPoint(10, -8), start);  // one leading (12) lower

    std::vector<std::unique_ptr<TextLine>> point = linesOf(pointText("ab", 5, 7));
    ASSERT_EQ(1u, point.size());
    std::vector<std::unique_ptr<TextGlyphRun>> runs = point[0]->glyphRuns();
    ASSERT_EQ(1u, runs.size());
    TextGlyphRun& run = *runs[0];
    ArtboardPoint o;
    ASSERT_TRUE(run.origin(0, o));
    EXPECT_EQ(ArtboardPoint(5, -7), o);
    ASSERT_TRUE(run.origin(1, o));
    // The second origin is one advance of 6 (the space glyph width) to the right of the anchor at
    // 5: 11.
    EXPECT_EQ(ArtboardPoint(11, -7), o);
    int id = 0;
    ASSERT_TRUE(run.glyphID(1, id));
    EXPECT_EQ('b', id);
    EXPECT_EQ(2, run.glyphCount());
    EXPECT_EQ(2, run.charCount());

    struct {
        double value, expected;
    } metrics[] = {{run.ascent(), 9},             {run.descent(), 3},            {run.tracking(), 0},
                   {run.spaceGlyphWidth(), 6},    {run.distToBaseline(), 9},     {run.underlinePosition(), -1},
                   {run.underlineThickness(), 0.5}, {run.minCapHeight(), 8},     {run.maxCapHeight(), 8.5}};
    for (auto const& m : metrics)
        EXPECT_EQ(m.expected, m.value);
    EXPECT_EQ(TextGlyphRun::HorizontalGlyphOrientation, run.glyphOrientation());

    // A character outside the basic plane is one glyph of two units.
    std::unique_ptr<TextGlyphRun> wide = std::move(linesOf(pointText("a\xF0\x9F\x98\x80" "b", 0, 0))[0]->glyphRuns()[0]);
    EXPECT_EQ(3, wide->glyphCount());
    // "a", the emoji and "b" make three glyphs over four UTF-16 units. The third glyph starts two
    // advances of 6 in, at 12.
    EXPECT_EQ(4, wide->charCount());
    ASSERT_TRUE(wide->glyphID(1, id));
    EXPECT_EQ(0x1F600, id);
    ASSERT_TRUE(wide->origin(2, o));
    EXPECT_EQ(ArtboardPoint(12, 0), o);

    // A frame setting runs each line in two segments.
    text().frame(area)->splitLines = true;
    lines = linesOf(area);
    ASSERT_EQ(2, lines[0]->baselineCount());
    ASSERT_TRUE(lines[0]->baseline(1, start, end));
    EXPECT_EQ(ArtboardPoint(60, -20), start);
    EXPECT_EQ(ArtboardPoint(110, -20), end);
}

// A frame's width counts characters, a surrogate pair as one: no line ends inside a pair.
TEST_F(Lines, WrappingKeepsSurrogatePairsWhole)
{
    const std::string smile = "\xF0\x9F\x98\x80";
    struct {
        std::string text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"a" + smile + "b", 2, {"a" + smile, "b"}},
        {smile + smile + smile, 2, {smile + smile, smile}},
        {smile + smile, 1, {smile, smile}},
        {"a" + smile + " b", 3, {"a" + smile + " ", "b"}},
        {"abcd", 2, {"ab", "cd"}},
    };
    for (auto const& c : cases) {
        AIArtHandle art = frame(c.text);
        text().frame(art)->type = ATE::kInPathTextFrame;
        text().frame(art)->lineWidth = c.width;
        std::vector<std::string> got;
        for (auto const& line : linesOf(art))
            got.push_back(line->textRange()->contents(""));
        EXPECT_EQ(c.lines, got) << c.text << " in " << c.width;
    }
}

TEST_F(Lines, IndexedReadsCheckTheirBounds)
{
    AIArtHandle art = frame("abc");
    // Split lines give the single line two baselines; "abc" gives three origins and glyph ids.
    text().frame(art)->splitLines = true;
    std::vector<std::unique_ptr<TextLine>> lines = linesOf(art);
    ASSERT_EQ(1u, lines.size());
    std::vector<std::unique_ptr<TextGlyphRun>> runs = lines[0]->glyphRuns();
    ASSERT_EQ(1u, runs.size());
    TextLine& line = *lines[0];
    TextGlyphRun& run = *runs[0];
    ASSERT_EQ(2, line.baselineCount());
    ASSERT_EQ(3, run.originsCount());
    ASSERT_EQ(3, run.glyphIDCount());

    // Each read answers whether it succeeded; a failed one must leave the caller's values alone.
    struct {
        const char* what;
        int count;
        std::function<bool(int, bool&)> read;
    } reads[] = {
        {"baseline", 2,
         [&](int i, bool& untouched) {
             ArtboardPoint a(-1, -1), b(-2, -2);
             bool ok = line.baseline(i, a, b);
             untouched = a == ArtboardPoint(-1, -1) && b == ArtboardPoint(-2, -2);
             return ok;
         }},
        {"origin", 3,
         [&](int i, bool& untouched) {
             ArtboardPoint p(-1, -1);
             bool ok = run.origin(i, p);
             untouched = p == ArtboardPoint(-1, -1);
             return ok;
         }},
        {"glyphID", 3,
         [&](int i, bool& untouched) {
             int id = -5;
             bool ok = run.glyphID(i, id);
             untouched = id == -5;
             return ok;
         }},
    };
    for (auto const& r : reads) {
        // The indices just outside each range, -1 and the count, must fail and leave the values
        // untouched.
        for (int bad : {-1, r.count}) {
            bool untouched = false;
            EXPECT_FALSE(r.read(bad, untouched)) << r.what << " " << bad;
            EXPECT_TRUE(untouched) << r.what << " " << bad;
        }
        // The first and last valid indices must succeed; untouched starts true here, so it turning
        // false shows the value was written.
        for (int good : {0, r.count - 1}) {
            bool untouched = true;
            EXPECT_TRUE(r.read(good, untouched)) << r.what << " " << good;
            EXPECT_FALSE(untouched) << r.what << " " << good;
        }
    }
}

TEST_F(Lines, OrientationsAndContentsOfRuns)
{
    struct {
        int host;
        int expected;
    } orientations[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {7, 0}, {-1, 0}};
    for (auto const& o : orientations) {
        host::text::ComposedRun r;
        r.orientation = ATE::GlyphOrientation(o.host);
        EXPECT_EQ(o.expected, (int)runOf(r).glyphOrientation()) << o.host;
    }
    host::text::ComposedRun tall;
    tall.ascent = 9.5f;
    EXPECT_EQ(9.5, runOf(tall).ascent());

    struct {
        const char* text;
        const char* ending;
        const char* expected;
    } contents[] = {
        {"a\r\nb\rc", "\n", "a\nb\nc"}, {"a\r\nb\rc", "\r\n", "a\r\nb\r\nc"}, {"a\r\nb\rc", "", "abc"},
        {"a\nb", "\r\n", "a\nb"},       {"", "\n", ""},
    };
    for (auto const& c : contents)
        EXPECT_EQ(c.expected, runWithText(c.text).contents(c.ending)) << c.text << " / " << c.ending;

    // A host that reports more units than it had room for: nothing is written past the buffer.
    TextGlyphRun run = runWithText("a\rb");
    // The engine reports 1000 units it never wrote, and the read still gives just "a\nb".
    engine().overReportContents(1000);
    EXPECT_EQ("a\nb", run.contents("\n"));
}

TEST_F(Lines, LinesGiveTheirFrameRangeAndSharedRuns)
{
    int story = 0;
    AIArtHandle art = frame("plain bold plain", &story);
    // Characters 6-9 carry local features: three runs.
    host::text::AttrsPtr local = std::make_shared<host::text::Attributes>();
    local->values[host::text::CharAttr::kFontSize].number = 24;
    host::FontSpec spec;
    spec.name = "Other Face";
    AIFontKey other = host::addFont(spec);
    local->values[host::text::CharAttr::kFont].fontKey = other;
    // Characters 6 to 9 are "bold", set at 24 points in another font, so the line composes as
    // three runs.
    for (int i = 6; i < 10; ++i)
        text().story(story)->localChar[(size_t)i] = local;
    std::vector<std::unique_ptr<TextLine>> lines = linesOf(art);
    ASSERT_EQ(1u, lines.size());
    TextLine& line = *lines[0];
    EXPECT_EQ("plain bold plain", line.textRange()->contents("\n"));

    std::vector<std::unique_ptr<TextGlyphRun>> runs = line.glyphRuns();
    ASSERT_EQ(3u, runs.size());
    EXPECT_EQ("bold", runs[1]->contents(""));
    // The middle run is set at 24 points: larger metrics and advances.
    EXPECT_EQ(18.0, runs[1]->ascent());
    EXPECT_EQ(6.0, runs[1]->descent());
    EXPECT_EQ(9.0, runs[0]->ascent());
    EXPECT_EQ(other, runs[1]->flattenedFont()->aiFontKey());
    EXPECT_NE(other, runs[0]->flattenedFont()->aiFontKey());
    ArtboardPoint o;
    ASSERT_TRUE(runs[2]->origin(0, o));
    // The third run starts after "plain " (6 at 6) and "bold" (4 at 12): 36 + 48 = 84.
    EXPECT_EQ(ArtboardPoint(6 * 6 + 4 * 12, -91), o);
    nuv::plugin::TextGlyphRun* impl = nuv::core::__accessImpl(*runs[1]);
    EXPECT_EQ(1, nuv::plugin::TextGlyphRun::Registry::count(impl->ref()));
    {
        std::vector<std::unique_ptr<TextGlyphRun>> again = line.glyphRuns();
        ASSERT_EQ(3u, again.size());
        EXPECT_TRUE(*again[1] == *runs[1]);
        // Asking again hands out the same run object: two holders, back to one when the copies go.
        EXPECT_EQ(2, nuv::plugin::TextGlyphRun::Registry::count(impl->ref()));
    }
    EXPECT_EQ(1, nuv::plugin::TextGlyphRun::Registry::count(impl->ref()));
    std::unique_ptr<TextLine> back = runs[1]->textLine();
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == line);
    double size = 0;
    ASSERT_TRUE(runs[1]->charFeatures());
    EXPECT_TRUE(runs[1]->charFeatures()->fontSize(size));
    EXPECT_EQ(24.0, size);
    // The first run has no local size, so fontSize answers false.
    EXPECT_FALSE(runs[0]->charFeatures()->fontSize(size));

    // The flattened font: the same font object, one count for each caller.
    std::unique_ptr<nuv::core::Font> f1 = runs[0]->flattenedFont();
    std::unique_ptr<nuv::core::Font> f2 = runs[0]->flattenedFont();
    ASSERT_TRUE(f1 && f2);
    EXPECT_TRUE(*f1 == *f2);
    typedef nuv::plugin::RefCountMap<AIFontKey, nuv::plugin::Font*> Fonts;
    // Two callers of the flattened font each hold one count on the same font key.
    EXPECT_EQ(2, Fonts::count(f1->aiFontKey()));
    f2.reset();
    EXPECT_EQ(1, Fonts::count(f1->aiFontKey()));

    // The frame: a text art owning its Art; deleting it leaves the line as it was.
    std::unique_ptr<nuv::core::TextArt> frameArt = line.textFrame();
    ASSERT_TRUE(frameArt);
    ASSERT_TRUE(frameArt->art());
    EXPECT_EQ(art, frameArt->art()->aiArtHandle());
    EXPECT_NE(nullptr, nuv::core::__IntArtData::Registry::__map);
    frameArt.reset();
    // Dropping the frame's text art drops its Art data, and the line still answers.
    EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
    EXPECT_EQ(1, line.baselineCount());

    // Lines and runs answer the composition they were handed out with.
    publicStory(story).textRange()->insertBefore("new ");
    EXPECT_EQ("bold", runs[1]->contents(""));
    EXPECT_EQ(3u, line.glyphRuns().size());
    ArtboardPoint start, end;
    ASSERT_TRUE(line.baseline(0, start, end));
    EXPECT_EQ(ArtboardPoint(12 * 6 + 4 * 12, -91), end);  // 9 below the bounds' top
}

TEST_F(Lines, NullAnswersAndAMissingFrameGiveNothing)
{
    std::vector<std::unique_ptr<TextLine>> lines = linesOf(frame("one two"));
    ASSERT_EQ(1u, lines.size());
    TextLine& line = *lines[0];
    // answerNullNext makes only the next call of the named function answer null, and each null
    // answer must give an empty result.
    engine().answerNullNext("TextLine.GetGlyphRunsIterator");
    EXPECT_TRUE(line.glyphRuns().empty());
    engine().answerNullNext("GlyphRunsIterator.Item");
    EXPECT_TRUE(line.glyphRuns().empty());
    engine().answerNullNext("TextLine.GetTextFrame");
    EXPECT_EQ(nullptr, line.textFrame());
    // failNext makes the next call fail; a frame that cannot be read back gives no text art.
    engine().failNext("AITextFrame.GetAITextFrame");
    EXPECT_EQ(nullptr, line.textFrame());
    engine().answerNullNext("TextLine.GetTextRange");
    EXPECT_EQ(nullptr, line.textRange());

    std::vector<std::unique_ptr<TextGlyphRun>> runs = line.glyphRuns();
    ASSERT_EQ(1u, runs.size());
    engine().answerNullNext("GlyphRun.GetFlattenedFont");
    EXPECT_EQ(nullptr, runs[0]->flattenedFont());
    engine().answerNullNext("GlyphRun.GetCharFeatures");
    EXPECT_EQ(nullptr, runs[0]->charFeatures());
    engine().answerNullNext("GlyphRun.GetTextLine");
    EXPECT_EQ(nullptr, runs[0]->textLine());
    // A font reference with no key: no font.
    int live = engine().liveObjects();
    // A failed origins read throws, and the live object count shows it left no host object behind.
    engine().failNext("GlyphRun.GetOrigins");
    ArtboardPoint p;
    EXPECT_THROW(runs[0]->origin(0, p), ATE::Exception);
    EXPECT_EQ(live, engine().liveObjects());
}

}  // namespace
