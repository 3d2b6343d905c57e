/*
 * Checks that the public character and paragraph inspectors turn the per-run lists the test host
 * keeps into public value lists. The tests load a list into the host inspector under an attribute
 * name with setList, then read it back through the public accessor. Numeric codes are mapped
 * through fixed tables, and entries the host cannot supply are dropped. A host error in the middle
 * of a list must not leave font counts or live host objects behind. An inspector taken from a text
 * range reads the story's actual runs.
 */
#include <cmath>

#include "framework/Sources/text/nuvpluginTextCharInspector.h"
#include "framework/Sources/text/nuvpluginTextParaInspector.h"
#include "framework/core/text/TextCharInspector.h"
#include "framework/core/text/TextParaInspector.h"
#include "tests/textstyles/StylesFixture.h"

using nuv::core::TextCharInspector;
using nuv::core::TextParaInspector;
using host::text::ArrayContent;
using host::text::ArrayElem;

namespace {

// Builds host list content with one number entry per value, in the given order; an empty vector
// gives a list with no entries.
std::shared_ptr<ArrayContent> numbers(std::vector<double> const& values)
{
    auto c = std::make_shared<ArrayContent>();
    for (double v : values) {
        ArrayElem e;
        e.number = v;
        c->elems.push_back(e);
    }
    return c;
}

// Stores the list under the attribute name in the host object behind a character inspector, so the
// next public read of that attribute sees it.
template <typename Inspector>
void setList(Inspector const& inspector, std::string const& name, std::shared_ptr<ArrayContent> content)
{
    host::text::setInspectorList(inspector.ateCharInspector()->GetRef(), name, content);
}

// TextParaInspector reaches its host object through ateParaInspector, so it has its own
// specialization.
template <>
void setList<TextParaInspector>(TextParaInspector const& inspector, std::string const& name,
                                std::shared_ptr<ArrayContent> content)
{
    host::text::setInspectorList(inspector.ateParaInspector()->GetRef(), name, content);
}

}  // namespace

TEST_F(StylesFixture, AnEmptyInspectorAsksTheHostNothing)
{
    // With both inspector suites refused, a default-constructed inspector stays empty. The next
    // test shows that, with the suites available, the same constructor gives a non-empty one.
    host.refuseSuite("ATE CharInspector Suite");
    host.refuseSuite("ATE ParaInspector Suite");
    TextCharInspector chars;
    TextParaInspector paras;
    ASSERT_TRUE(chars.isEmpty());
    ASSERT_TRUE(paras.isEmpty());
    // Every accessor on an empty inspector must answer an empty list without any engine call, so
    // the call total is compared across them.
    int before = engine().totalCalls();
    EXPECT_TRUE(chars.font().empty());
    EXPECT_TRUE(chars.fontSize().empty());
    EXPECT_TRUE(chars.fillColor().empty());
    EXPECT_TRUE(chars.lineDashArray().empty());
    EXPECT_TRUE(chars.figureStyle().empty());
    EXPECT_TRUE(paras.justification().empty());
    EXPECT_TRUE(paras.spaceBefore().empty());
    EXPECT_EQ(before, engine().totalCalls());
    EXPECT_FALSE(chars.ateCharInspector());
    // An empty inspector still compares equal to its own copy.
    EXPECT_TRUE(chars == TextCharInspector(chars));
}

TEST_F(StylesFixture, AFreshInspectorReportsEmptyLists)
{
    TextCharInspector chars;
    TextParaInspector paras;
    ASSERT_FALSE(chars.isEmpty());
    EXPECT_TRUE(chars.fontSize().empty());
    EXPECT_TRUE(chars.font().empty());
    EXPECT_TRUE(paras.composerEngine().empty());
    // Copies share one host inspector; a new one is another.
    TextCharInspector copy = chars;
    EXPECT_TRUE(copy == chars);
    EXPECT_TRUE(TextCharInspector() != chars);
    // Self-assignment must leave the shared host object in place.
    copy = copy;
    EXPECT_TRUE(copy == chars);
}

TEST_F(StylesFixture, ListsKeepTheHostsOrderAndRepeats)
{
    TextCharInspector chars;
    // Repeated values stay as separate entries; the host's order is kept and nothing is
    // deduplicated.
    setList(chars, "Tracking", numbers({0, 0, 50}));
    setList(chars, "FigureStyle", numbers({2, 2, 0, 7}));
    setList(chars, "LineCap", numbers({0, 5, 1}));
    // The float literal widens to the double 0.100000001490116119384765625, which the fontSize
    // check below expects back exactly.
    setList(chars, "FontSize", numbers({0.1f}));
    setList(chars, "CharacterRotation", numbers({90}));
    auto negative = numbers({1, 2});
    // A list whose reported size is -3 reads as empty instead of failing, like the null list given
    // to BaselineShift.
    negative->sizeOverride = true;
    negative->size = -3;
    setList(chars, "Leading", negative);
    setList(chars, "BaselineShift", nullptr);
    EXPECT_EQ((std::vector<int>{0, 0, 50}), chars.tracking());
    std::vector<nuv::core::FigureStyle> figures = chars.figureStyle();
    ASSERT_EQ(4u, figures.size());
    // Host figure-style codes 2, 2, 0, 7 read as 30, 30, 10, 0; the last case shows an unlisted
    // code falling to 0.
    EXPECT_EQ(30, figures[0]);
    EXPECT_EQ(30, figures[1]);
    EXPECT_EQ(10, figures[2]);
    EXPECT_EQ(0, figures[3]);
    std::vector<nuv::core::StrokeStyle::CapStyle> caps = chars.lineCap();
    // Host cap codes 0, 5, 1 read as 100, 100, 110, so the unlisted 5 lands on the same value as
    // 0.
    EXPECT_EQ((std::vector<int>{100, 100, 110}), std::vector<int>(caps.begin(), caps.end()));
    EXPECT_EQ(0.100000001490116119384765625, chars.fontSize().at(0));
    EXPECT_EQ(90.0, chars.characterRotation().at(0));
    EXPECT_TRUE(chars.leading().empty());
    EXPECT_TRUE(chars.baselineShift().empty());

    TextParaInspector paras;
    setList(paras, "HyphenatedWordSize", numbers({5, 5, 3}));
    setList(paras, "Justification", numbers({3, 3, 1, 9}));
    setList(paras, "LeadingType", numbers({1, 0, 1, 2}));
    setList(paras, "ComposerEngine", numbers({2}));
    EXPECT_EQ((std::vector<int>{5, 5, 3}), paras.hyphenatedWordSize());
    std::vector<nuv::core::ParagraphJustification> just = paras.justification();
    // Host justification codes 3, 3, 1, 9 give 200, 200, 110, 100, and host leading types 1, 0, 1,
    // 2 give 20, 10, 20, 0.
    EXPECT_EQ((std::vector<int>{200, 200, 110, 100}), std::vector<int>(just.begin(), just.end()));
    std::vector<nuv::core::LeadingType> leading = paras.leadingType();
    EXPECT_EQ((std::vector<int>{20, 10, 20, 0}), std::vector<int>(leading.begin(), leading.end()));
    EXPECT_EQ(0, (int)paras.composerEngine().at(0));
}

TEST_F(StylesFixture, FontsColoursAndDashesLeaveOutWhatTheHostCannotGive)
{
    // Registers a font with the test host and returns the key the host list entries refer to.
    AIFontKey a = host::addFont(host::FontSpec{"Alpha-Regular", "Alpha", "Regular"});
    TextCharInspector chars;
    auto fonts = std::make_shared<ArrayContent>();
    fonts->elems.resize(4);
    fonts->elems[0].null = true;
    fonts->elems[2].fontKey = a;
    fonts->elems[3].fontKey = a;
    setList(chars, "Font", fonts);
    {
        // The plugin-level list keeps three of the four entries: a null entry as nullptr, and the
        // two entries with the same key as one shared plugin Font. Each pointer holds a reference
        // that the test releases.
        std::vector<nuv::plugin::Font*> impl = nuv::core::__accessImpl(chars)->font();
        ASSERT_EQ(3u, impl.size());
        EXPECT_EQ(nullptr, impl[0]);
        EXPECT_EQ(impl[1], impl[2]);
        for (auto* f : impl)
            if (f)
                f->release();
    }
    {
        std::vector<std::unique_ptr<nuv::core::Font>> out = chars.font();
        ASSERT_EQ(2u, out.size());
        // After the plugin references are released, the two public fonts account for the key's
        // count of 2, and the null entry is left out.
        EXPECT_EQ(2, (nuv::plugin::RefCountMap<AIFontKey, nuv::plugin::Font*>::count(a)));
    }

    auto colours = std::make_shared<ArrayContent>();
    colours->elems.resize(4);
    colours->elems[0].color.kind = kColorTagGray;
    colours->elems[0].color.c.g.gray = 0.25f;
    colours->elems[1].refused = true;
    colours->elems[2].color.kind = kColorTagNone;
    colours->elems[3].null = true;
    setList(chars, "StrokeColor", colours);
    // Of the grey, refused, none-tagged and null entries, two remain, and the first is the 0.25
    // grey.
    std::vector<nuv::core::ArtColor> stroke = chars.strokeColor();
    ASSERT_EQ(2u, stroke.size());
    EXPECT_TRUE(stroke[0] == nuv::core::ArtColor(0.25));

    auto dashes = std::make_shared<ArrayContent>();
    dashes->elems.resize(3);
    dashes->elems[0].inner = {6, 3};
    dashes->elems[1].null = true;
    setList(chars, "LineDashArray", dashes);
    // Three host dash entries give two lists, {6, 3} and an empty one.
    EXPECT_EQ((std::vector<std::vector<double>>{{6, 3}, {}}), chars.lineDashArray());
}

TEST_F(StylesFixture, AHostErrorInAListLeavesNoCountBehind)
{
    AIFontKey a = host::addFont(host::FontSpec{"Alpha-Regular", "Alpha", "Regular"});
    TextCharInspector chars;
    auto fonts = std::make_shared<ArrayContent>();
    fonts->elems.resize(3);
    for (auto& e : fonts->elems)
        e.fontKey = a;
    setList(chars, "Font", fonts);
    int live = engine().liveObjects();
    // Each of the three host calls behind font() fails once in turn. The public call must throw
    // ATE::Exception, and the font count map must be gone again.
    for (const char* fn : {"ArrayFontRef.Item", "ArrayFontRef.GetSize", "CharInspector.GetFont"}) {
        engine().failNext(fn, ATE::kInternalError, 1, std::string(fn) == "ArrayFontRef.Item" ? 2 : 0);
        EXPECT_THROW(chars.font(), ATE::Exception) << fn;
        EXPECT_EQ(nullptr, (nuv::plugin::RefCountMap<AIFontKey, nuv::plugin::Font*>::__map)) << fn;
        // Any host object made before the failure must already be released, so the live count
        // matches the count taken before the loop.
        EXPECT_EQ(live, engine().liveObjects()) << fn;
    }
    // After the three failures, a plain call still returns all three fonts.
    EXPECT_EQ(3u, chars.font().size()) << "the inspector stays usable";
}

TEST_F(StylesFixture, InspectorsOfRangesReadTheText)
{
    int id = storyOf("aaabbbccc");
    nuv::core::TextCharFeatures big, small;
    big.setFontSize(30);
    small.setFontSize(8);
    publicRange(id, 0, 3).setLocalCharFeatures(big);
    publicRange(id, 3, 6).setLocalCharFeatures(small);
    std::unique_ptr<TextCharInspector> inspector = publicRange(id, 0, 9).charInspector();
    ASSERT_TRUE(inspector);
    // The first two runs carry the sizes set above, and the unstyled third run reports 12 from the
    // host.
    EXPECT_EQ((std::vector<double>{30, 8, 12}), inspector->fontSize());
    std::unique_ptr<TextParaInspector> paras = publicRange(id, 0, 9).paraInspector();
    // The paragraph inspector over the same range also answers three entries, each 36.
    EXPECT_EQ((std::vector<double>{36, 36, 36}), paras->defaultTabWidth());
}
