/*
 * Tests the annotate:: drawing functions against the host's AIAnnotatorDrawer, which records each
 * call it receives as a string. pass() registers a temporary annotator whose callback runs the
 * given body while host::drawAnnotations draws one 100 by 100 area, then unregisters and destroys
 * it and returns the recorded calls without the pass's reset and closing calls. The tests compare
 * those strings with what each drawing, colour, font and text call should send, and check what the
 * functions answer outside a pass and when the drawer refuses.
 */
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Sources/dispatch/nuvpluginAnnotate.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/core/dispatch/Annotator.h"
#include "platform/host/AnnotatorSuite.h"
#include "platform/host/FontSuite.h"
#include "tests/dispatch/RunningFixture.h"

namespace annotate = nuv::plugin::annotate;
using nuv::plugin::Color;
using nuv::plugin::Point;
using nuv::plugin::Rect;

namespace {

// Formats a rect as origin x, origin y, width and height separated by spaces, so bounds compare as
// strings.
std::string box(Rect const& r)
{
    std::ostringstream out;
    out << r.origin.x << " " << r.origin.y << " " << r.size.width << " " << r.size.height;
    return out.str();
}

// Runs the body inside one annotation pass and hands back the calls the body made (the pass's
// own reset and closing calls left out).
class AnnotationDrawing : public Running {
protected:
    // Put back the fonts that were installed when the fixture was built, since several tests
    // replace them.
    void TearDown() override
    {
        host::setInstalledFonts(standard);
        Running::TearDown();
    }

    std::vector<std::string> pass(std::function<void()> body)
    {
        // The annotator's callback comes from the hook, so the body runs only while the host draws
        // below.
        Hook hook(std::move(body));
        nuv::core::Annotator annotator("Marks", hook.callback());
        dispatcher()->registerAnnotator(annotator);
        drawer.calls.clear();
        host::drawAnnotations(host, &drawer, {{0, 0, 100, 100}});
        dispatcher()->unregisterAnnotator(annotator);
        annotator.destroy();
        std::vector<std::string> calls = drawer.calls;
        // The reset: font (when the host has one), size, colour, opacity, width; and the closing width.
        auto first = calls.begin();
        // The reset ends with the first "width " call: everything up to and including it is
        // skipped, and the last call, the closing width, is dropped. For example [font, size,
        // color, opacity, width, line, width] gives [line].
        while (first != calls.end() && first->compare(0, 6, "width ") != 0)
            ++first;
        EXPECT_NE(calls.end(), first);
        // With no width call, already recorded as a failure, or with fewer than two calls, the
        // list comes back untrimmed.
        if (first == calls.end() || calls.size() < 2)
            return calls;
        return std::vector<std::string>(first + 1, calls.end() - 1);
    }

    AIAnnotatorDrawer drawer;
    std::vector<std::string> standard = host::installedFontNames();
};

}  // namespace

TEST_F(AnnotationDrawing, EveryCallReachesTheDrawerWithItsArguments)
{
    struct Answers {
        bool line = false, rect = false, ellipse = false, polygon = false, empty = false, image = false,
             missing = true, text = false;
        double size = 0;
        Color color;
        std::string font;
        Rect bounds;
    } got;
    auto calls = pass([&] {
        // Coordinates are rounded: 1.4 and 2.6 reach the drawer as 1 and 3.
        got.line = annotate::line(Point(1.4, 2.6), Point(10, -20));
        // A rect's size becomes its far edges: origin 1,2 with size 10,20 is sent as 1 2 11 22,
        // and the ellipse's 0.5 and 0.5+4 round to 1 and 5.
        got.rect = annotate::rect(Rect(1, 2, 10, 20), true);
        got.ellipse = annotate::ellipse(Rect(0.5, 0, 4, 4), false);
        Point corners[3] = {Point(0, 0), Point(10, 0), Point(5, 8)};
        got.polygon = annotate::polygon(corners, 3, true);
        // A null, zero-length polygon still reaches the drawer and answers true.
        got.empty = annotate::polygon(nullptr, 0, false);
        got.image = annotate::image(2501, Point(30, 40));
        // Image 2501 is sent at its 16 by 16 size; the unknown 9999 answers false and sends no
        // call.
        got.missing = annotate::image(9999, Point(30, 40));
        // Components are scaled to 0..65535, so 0.5 goes out as 32768 and comes back within
        // 1/65535 of 0.5; opacity is sent on its own, and reading back asks the drawer for both
        // colour and opacity.
        annotate::setColor(Color(1, 0.5, 0, 0.25));
        got.color = annotate::color();
        annotate::setFontSize(10);
        got.size = annotate::fontSize();
        // Drawing text first asks the drawer for its bounds; at size 10 "abc" is 15 wide and, with
        // the flag, 12 high, so the text box runs from 5,6 to 20,18.
        got.text = annotate::text("abc", Point(5, 6), true);
        got.bounds = annotate::textBounds("abcd", Point(3, 4), false);
    });
    EXPECT_TRUE(got.line && got.rect && got.ellipse && got.polygon && got.empty && got.image && got.text);
    EXPECT_FALSE(got.missing);
    EXPECT_EQ(65535 / 65535.0, got.color.r);
    EXPECT_NEAR(0.5, got.color.g, 1.0 / 65535);
    EXPECT_EQ(0, got.color.b);
    EXPECT_EQ(0.25, got.color.opacity);
    EXPECT_EQ(10, got.size);
    EXPECT_EQ("3 4 20 10", box(got.bounds));
    EXPECT_EQ(std::vector<std::string>({
                  "line 1 3 10 -20",
                  "rect 1 2 11 22 fill 1",
                  "ellipse 1 0 5 4 fill 0",
                  "polygon 3 fill 1: 0 0 10 0 5 8",
                  "polygon 0 fill 0:",
                  "image 16 16 at 30 40",
                  "color 65535 32768 0",
                  "opacity 0.25",
                  "get color",
                  "get opacity",
                  "size 10",
                  "get size",
                  "bounds \"abc\" at - flag 1",
                  "text \"abc\" align 0 flag 0 in 5 6 20 18",
                  "bounds \"abcd\" at - flag 1",
              }),
              calls);
}

TEST_F(AnnotationDrawing, OutsideAPassNothingReachesTheHost)
{
    host::setInstalledFonts({"Lucida Grande"});
    Point corners[1] = {Point(0, 0)};
    drawer.calls.clear();
    EXPECT_FALSE(annotate::line(Point(0, 0), Point(1, 1)));
    EXPECT_FALSE(annotate::rect(Rect(0, 0, 1, 1), true));
    EXPECT_FALSE(annotate::ellipse(Rect(0, 0, 1, 1), true));
    EXPECT_FALSE(annotate::polygon(corners, 1, true));
    EXPECT_FALSE(annotate::text("a", Point(0, 0), false));
    EXPECT_FALSE(annotate::text("a\nb", Point(0, 0), ATE::kCenterJustify, false));
    EXPECT_FALSE(annotate::image(2501, Point(0, 0)));
    // Outside a pass textBounds gives an empty box at the origin it was given, or at 0,0 without
    // one.
    EXPECT_EQ("0 0 0 0", box(annotate::textBounds("abc", true)));
    EXPECT_EQ("5 5 0 0", box(annotate::textBounds("abc", Point(5, 5), true)));
    Color black = annotate::color();
    EXPECT_TRUE(black.r == 0 && black.g == 0 && black.b == 0 && black.opacity == 1);
    EXPECT_EQ(0, annotate::fontSize());
    EXPECT_EQ(nullptr, annotate::font());
    annotate::setFontSize(10);
    annotate::setFont(nuv::plugin::Illustrator::instance()->fontWithName("Lucida Grande"));
    EXPECT_TRUE(drawer.calls.empty());
}

TEST_F(AnnotationDrawing, DrawingCallsTheHostRefusesAnswerFalse)
{
    // The drawer is made to refuse every drawing call, so each of the seven answers is false.
    drawer.failDrawing = true;
    std::vector<bool> answers;
    Point corners[2] = {Point(0, 0), Point(1, 1)};
    auto calls = pass([&] {
        answers = {annotate::line(Point(0, 0), Point(1, 1)), annotate::rect(Rect(0, 0, 1, 1), false),
                   annotate::ellipse(Rect(0, 0, 1, 1), false), annotate::polygon(corners, 2, false),
                   annotate::text("a", Point(0, 0), false), annotate::image(2501, Point(0, 0))};
        // The first line that fails ends the text.
        answers.push_back(annotate::text("one\ntwo\nthree", Point(0, 0), false));
    });
    EXPECT_EQ(std::vector<bool>(7, false), answers);
    size_t texts = 0;
    for (auto const& c : calls)
        texts += c.compare(0, 5, "text ") == 0;
    EXPECT_EQ(2u, texts);
    // Only two texts reach the drawer, "a" and the first line "one", and the last recorded call is
    // that refused line.
    EXPECT_EQ("text \"one\" align 0 flag 0 in 0 0 20 13 failed", calls.back());
}

TEST_F(AnnotationDrawing, FontSizeAndFontAsThePassSetsThem)
{
    host::setInstalledFonts({"Lucida Grande", "Mono"});
    std::vector<double> sizes;
    std::string before, after, unchanged;
    auto calls = pass([&] {
        // Sizes are kept between 0.1 and 1296: 0, 0.05 and -5 become 0.1, and 2000 becomes 1296.
        for (double size : {0.0, 0.05, 0.1, 12.0, 1296.0, 2000.0, -5.0}) {
            annotate::setFontSize(size);
            sizes.push_back(annotate::fontSize());
        }
        nuv::plugin::Font* regular = annotate::font();
        before = regular ? regular->name() : "none";
        nuv::plugin::Font* mono = nuv::plugin::Illustrator::instance()->fontWithName("Mono");
        annotate::setFont(mono);
        nuv::plugin::Font* now = annotate::font();
        after = now ? now->name() : "none";
        // A null font leaves the current one in place, so only one "font Mono" call is sent.
        annotate::setFont(nullptr);
        nuv::plugin::Font* still = annotate::font();
        unchanged = still ? still->name() : "none";
        for (nuv::plugin::Font* f : {regular, mono, now, still})
            if (f)
                f->release();
    });
    ASSERT_EQ(7u, sizes.size());
    float want[] = {0.1f, 0.1f, 0.1f, 12, 1296, 1296, 0.1f};
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_FLOAT_EQ(want[i], sizes[i]) << i;
    EXPECT_EQ("Lucida Grande", before);
    EXPECT_EQ("Mono", after);
    EXPECT_EQ("Mono", unchanged);
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "font Mono"));
}

TEST_F(AnnotationDrawing, FontTypesPickAFaceAndASize)
{
    struct Case {
        int type;
        std::vector<std::string> fonts;
        std::vector<std::string> calls;
    } cases[] = {
        {3, {"Lucida Grande", "Verdana Italic"}, {"font Verdana Italic", "size 12.5"}},
        {9, {"Lucida Grande", "Verdana Italic"}, {"font Lucida Grande", "size 13"}},
        {0, {"Lucida Grande"}, {"font Lucida Grande", "size 13"}},
        {6, {"Lucida Grande", "Lucida Grande Bold"}, {"font Lucida Grande Bold", "size 9"}},
        {8, {"Lucida Grande"}, {"font Lucida Grande", "size 8.5"}},  // no such face: the regular one
        {4, {"Mono"}, {"size 12.5"}},                                 // not even that: only the size
        // A face found before is looked for again once its key names another font or none.
        {0, {"Mono", "Lucida Grande"}, {"font Lucida Grande", "size 13"}},
        {0, {"Lucida Grande"}, {"font Lucida Grande", "size 13"}},
        {0, {"Mono"}, {"size 13"}},
    };
    // The cases run in order with no reset between them, so a face found in one case is still
    // known in the next; the last three cases rely on that.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.type);
        host::setInstalledFonts(c.fonts);
        // Each pass starts with the reset, so the calls left are the face, when one is installed,
        // and the size the type selects.
        auto calls = pass([&] { annotate::setFontType(annotate::FontType(c.type)); });
        EXPECT_EQ(c.calls, calls);
    }
}

TEST_F(AnnotationDrawing, TextOfSeveralLinesGoesDownByOneAndAThirdLineHeights)
{
    struct Case {
        const char* text;
        bool flag;
        std::vector<std::string> lines;
    } cases[] = {
        // Size 10: each line is 10 high, 13 with the flag's 2 more.
        {"one\ntwo\nthree", false,
         {"\"one\" align 0 flag 0 in 5 100 20 110", "\"two\" align 0 flag 0 in 5 113 20 123",
          "\"three\" align 0 flag 0 in 5 126 30 136"}},
        {"one\r\ntwo", false, {"\"one\" align 0 flag 0 in 5 100 20 110", "\"two\" align 0 flag 0 in 5 113 20 123"}},
        {"one\rtwo", false, {"\"one\" align 0 flag 0 in 5 100 20 110", "\"two\" align 0 flag 0 in 5 113 20 123"}},
        {"a\r\n\r\nb", false,
         {"\"a\" align 0 flag 0 in 5 100 10 110", "\"\" align 0 flag 0 in 5 113 5 123",
          "\"b\" align 0 flag 0 in 5 126 10 136"}},
        {"one\ntwo", true, {"\"one\" align 0 flag 0 in 5 100 20 110", "\"two\" align 0 flag 0 in 5 116 20 126"}},
    };
    // "\r\n", a lone "\r" and "\n" all split lines, and an empty line keeps its slot with a
    // zero-width box.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        bool drawn = false;
        auto calls = pass([&] {
            // Worked: at size 10 each line's box is 10 high and lines start one and a third
            // heights apart, 13.33, at 100, 113 and 126; with the flag the height is 12, so the
            // second line starts 16 lower.
            annotate::setFontSize(10);
            drawn = annotate::text(c.text, Point(5, 100), ATE::kLeftJustify, c.flag);
        });
        EXPECT_TRUE(drawn);
        std::vector<std::string> texts;
        for (auto const& call : calls)
            if (call.compare(0, 5, "text ") == 0)
                texts.push_back(call.substr(5));
        EXPECT_EQ(c.lines, texts);
    }
}

TEST_F(AnnotationDrawing, TextBoundsAndJustification)
{
    Rect plain, flagged, moved;
    std::vector<std::string> texts;
    auto calls = pass([&] {
        annotate::setFontSize(10);
        plain = annotate::textBounds("abcdefgh", false);
        flagged = annotate::textBounds("abcdefgh", true);
        // The flag adds 2 to the height, 10 to 12, and the point sets the box's origin; eight
        // characters at size 10 are 40 wide.
        moved = annotate::textBounds("abcdefgh", Point(100, 50), true);
        for (auto j : {ATE::kLeftJustify, ATE::kRightJustify, ATE::kCenterJustify, ATE::kFullJustifyLastLineLeft})
            annotate::text("abcdefgh", Point(100, 50), j, false);
    });
    EXPECT_EQ("0 0 40 10", box(plain));
    EXPECT_EQ("0 0 40 12", box(flagged));
    EXPECT_EQ("100 50 40 12", box(moved));
    // kFullJustifyLastLineLeft goes out as align 0, with the same box as left justification.
    for (auto const& call : calls)
        if (call.compare(0, 5, "text ") == 0)
            texts.push_back(call.substr(16));
    // Width 40 at x = 100: left from 100, right-justified ending at 100, centred around it.
    EXPECT_EQ(std::vector<std::string>({"align 0 flag 0 in 100 50 140 60", "align 2 flag 0 in 60 50 100 60",
                                        "align 1 flag 0 in 80 50 120 60", "align 0 flag 0 in 100 50 140 60"}),
              texts);
}
