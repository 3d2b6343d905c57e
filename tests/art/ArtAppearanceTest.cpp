/*
 * Tests the Art wrapper's accessors for attributes, ancestor flags, style, fill and stroke, centre
 * point, link updates, its dictionary, blend mode, knockout and opacity. Each check sets a field
 * on the host record from doc().art(h) and reads it through Art, or writes through Art and reads
 * the host field. calls() and totalCalls() count host calls; they show which writes are skipped
 * and that disposed or empty Art makes none. Out-of-table values read as zero and send nothing.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/core/paint/ArtStyle.h"
#include "framework/core/prefs/ai/Dictionary.h"
#include "platform/host/model/DataTable.h"
#include "tests/art/ArtFixture.h"

using namespace nuv::core;

class ArtAttributes : public ArtFixture {};
class ArtBlending : public ArtFixture {};

namespace {

// select sets both of these host bits, so checks mask with both together.
const ASInt32 kSelectBits = kArtAttrSelected | kArtAttrFullySelected;
// The registry maps host dictionaries to plug-in wrappers. Its __map is expected to be null once
// every wrapper has been given back.
typedef nuv::plugin::RefCountMap<_AIDictionary*, nuv::plugin::IllustratorDictionary*> DictRegistry;
typedef nuv::core::ai::Dictionary Dict;

}  // namespace

TEST_F(ArtAttributes, SelectionReachesNestedGroupsAndCompoundPaths)
{
    AIArtHandle top = add(kArtTypeGroup, layerGroup());
    AIArtHandle inner = add(kArtTypeGroup, top);
    AIArtHandle leaf = rectPath(inner, 0, 0, 1, 1);
    AIArtHandle compound = add(kArtTypeCompoundPath, inner);
    AIArtHandle part = rectPath(compound, 0, 0, 1, 1);
    AIArtHandle beside = rectPath(top, 0, 0, 1, 1);
    AIArtHandle all[] = {top, inner, leaf, compound, part, beside};

    Art group(top);
    // Selecting the group sets both selection bits on every descendant, including the compound
    // path's part and the sibling path. Clearing the selection leaves every attribute zero.
    group.select();
    for (AIArtHandle h : all)
        EXPECT_EQ(kSelectBits, doc().art(h)->attributes & kSelectBits) << h;
    EXPECT_TRUE(Art(part).selected());
    EXPECT_TRUE(Art(part).fullySelected());

    group.setSelected(false);
    for (AIArtHandle h : all)
        EXPECT_EQ(0, doc().art(h)->attributes) << h;

    // Locking is the group's own: its children keep theirs.
    group.setAttribute(LockedArtAttribute, true);
    EXPECT_EQ(kArtAttrLocked, doc().art(top)->attributes);
    for (AIArtHandle h : {inner, leaf, beside})
        EXPECT_EQ(0, doc().art(h)->attributes) << h;
    EXPECT_TRUE(group.locked());
    EXPECT_FALSE(group.editable());
    EXPECT_FALSE(Art(leaf).locked());
}

TEST_F(ArtAttributes, NamedAttributesReadAndWriteTheirHostBits)
{
    AIArtHandle h = rectPath(layerGroup(), 0, 0, 1, 1);
    Art art(h);
    // Each row starts from zero host bits and applies change. It expects exactly host to be set,
    // and reads must go from false to true. setEditable(false) sets the lock bit, and
    // setSelected(true) sets both selection bits.
    struct Case {
        std::function<void(Art&)> change;
        ASInt32 host;
        std::function<bool(Art const&)> reads;
    } cases[] = {
        {[](Art& a) { a.setLocked(true); }, kArtAttrLocked, [](Art const& a) { return a.locked(); }},
        {[](Art& a) { a.setEditable(false); }, kArtAttrLocked, [](Art const& a) { return !a.editable(); }},
        {[](Art& a) { a.setHidden(true); }, kArtAttrHidden, [](Art const& a) { return a.hidden(); }},
        {[](Art& a) { a.setSelected(true); }, kSelectBits, [](Art const& a) { return a.fullySelected(); }},
        {[](Art& a) { a.setAttribute(TextWrapArtAttribute | ClipMaskArtAttribute, true); },
         kArtAttrTextWrap | kArtAttrClipMask, [](Art const& a) { return a.attribute(ClipMaskArtAttribute); }},
    };
    int row = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(row++);
        doc().art(h)->attributes = 0;
        EXPECT_FALSE(c.reads(art));
        c.change(art);
        EXPECT_EQ(c.host, doc().art(h)->attributes);
        EXPECT_TRUE(c.reads(art));
    }
    // Any of the asked bits answers true.
    doc().art(h)->attributes = kArtAttrHidden;
    // Only hidden is set, so asking Locked|Hidden matches through Hidden, and Locked|Selected
    // matches nothing.
    EXPECT_TRUE(art.attribute(LockedArtAttribute | HiddenArtAttribute));
    EXPECT_FALSE(art.attribute(LockedArtAttribute | SelectedArtAttribute));
}

TEST_F(ArtAttributes, SetAllAttributesLeavesTheHostsOwnBits)
{
    AIArtHandle h = rectPath(layerGroup(), 0, 0, 1, 1);
    const ASInt32 hostOwn = kArtAttrSimpleStyle | kArtAttrActiveStyle | kArtAttrPartOfCompound;
    doc().art(h)->attributes = kArtAttrSelected | kArtAttrLocked | kArtAttrHidden | kArtAttrFullySelected |
                               kArtAttrExpanded | kArtAttrTargeted | kArtAttrClipMask | kArtAttrTextWrap |
                               kArtAttrStyleDirty | hostOwn;
    Art art(h);
    // All the listed host bits together read as 0xFFF.
    EXPECT_EQ(ArtAttribute(0xFFF), art.allAttributes());

    // A zero set clears every public bit but keeps the three host-owned ones, which still read
    // back through allAttributes.
    art.setAllAttributes(ArtAttribute(0));
    EXPECT_EQ(hostOwn, doc().art(h)->attributes);
    EXPECT_EQ(SimpleStyleArtAttribute | ActiveStyleArtAttribute | PartOfCompoundArtAttribute, art.allAttributes());

    art.setAllAttributes(LockedArtAttribute | StyleDirtyArtAttribute);
    EXPECT_EQ(hostOwn | kArtAttrLocked | kArtAttrStyleDirty, doc().art(h)->attributes);

    // The three host-kept bits are not set by it either.
    doc().art(h)->attributes = 0;
    // Setting 0xFFF writes every bit except the three host-owned ones, so allAttributes reads
    // 0xFFF without them.
    art.setAllAttributes(ArtAttribute(0xFFF));
    EXPECT_EQ(0, doc().art(h)->attributes & hostOwn);
    EXPECT_EQ(ArtAttribute(0xFFF) ^ SimpleStyleArtAttribute ^ ActiveStyleArtAttribute ^ PartOfCompoundArtAttribute,
              art.allAttributes());
}

TEST_F(ArtAttributes, AncestorsAreAskedFromTheParentUp)
{
    AIArtHandle outer = add(kArtTypeGroup, layerGroup());
    AIArtHandle middle = add(kArtTypeGroup, outer);
    AIArtHandle leaf = rectPath(middle, 0, 0, 1, 1);
    struct Case {
        ASInt32 bit;
        bool (Art::*ask)() const;
    } cases[] = {
        {kArtAttrLocked, &Art::anyAncestorLocked},
        {kArtAttrHidden, &Art::anyAncestorHidden},
        {kArtAttrSelected, &Art::anyAncestorSelected},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.bit);
        // Ancestor queries start at the parent. Outer's bit is seen from leaf and middle but not
        // from outer itself, and leaf's own bit is not reported for leaf.
        doc().art(outer)->attributes = c.bit;
        EXPECT_TRUE((Art(leaf).*c.ask)());
        EXPECT_TRUE((Art(middle).*c.ask)());
        EXPECT_FALSE((Art(outer).*c.ask)());
        doc().art(outer)->attributes = 0;
        doc().art(leaf)->attributes = c.bit;
        EXPECT_FALSE((Art(leaf).*c.ask)());
        doc().art(leaf)->attributes = 0;
    }

    // Art that is gone answers the defaults and asks the host nothing.
    doc().art(outer)->attributes = kArtAttrLocked;
    Art gone(leaf);
    ASSERT_TRUE(gone.dispose());
    int before = doc().totalCalls();
    EXPECT_FALSE(gone.editable());
    EXPECT_FALSE(gone.anyAncestorLocked());
    EXPECT_FALSE(gone.locked());
    EXPECT_EQ(ArtAttribute(0), gone.allAttributes());
    gone.setAllAttributes(ArtAttribute(0));
    gone.select();
    EXPECT_EQ(before, doc().totalCalls());
}

TEST_F(ArtAttributes, StyleFillStrokeCentrePointAndLinks)
{
    AIArtHandle h = rectPath(layerGroup(), 0, 0, 1, 1);
    Art art(h);
    EXPECT_FALSE(art.isStyled());
    // style() returns a new object the caller owns, or null when the art has none.
    EXPECT_EQ(nullptr, std::unique_ptr<ArtStyle>(art.style()));
    AIArtStyleHandle s = doc().newArtStyle();
    art.setStyle(ArtStyle(s));
    EXPECT_EQ(s, doc().art(h)->style);
    std::unique_ptr<ArtStyle> style(art.style());
    ASSERT_TRUE(style);
    EXPECT_EQ(s, style->aiArtStyleHandle());
    EXPECT_TRUE(art.isStyled());
    int before = calls("SetArtStyle");
    // An empty ArtStyle sends no SetArtStyle call, so the host style stays as set.
    art.setStyle(ArtStyle());
    EXPECT_EQ(before, calls("SetArtStyle"));

    doc().art(h)->filled = false;
    doc().art(h)->stroked = true;
    EXPECT_FALSE(art.hasFill());
    EXPECT_TRUE(art.hasStroke());

    EXPECT_FALSE(art.centerPointVisible());
    art.setCenterPointVisible(true);
    EXPECT_TRUE(doc().art(h)->centerPointVisible);
    EXPECT_TRUE(art.centerPointVisible());

    AIArtHandle placed = add(kArtTypePlaced, layerGroup(), AIRealRect{0, 10, 10, 0});
    Art image(placed);
    // Placed art with a current link answers false when passed false and true when passed true. A
    // stale link makes it true even with false. Path art answers false even with true.
    EXPECT_FALSE(image.updateLinks(false));
    EXPECT_TRUE(image.updateLinks(true));
    doc().art(placed)->staleLink = true;
    EXPECT_TRUE(image.updateLinks(false));
    EXPECT_FALSE(art.updateLinks(true));
}

TEST_F(ArtAttributes, TheArtsOwnDictionaryWithItsReferencesGivenBack)
{
    AIArtHandle h = rectPath(layerGroup(), 0, 0, 1, 1);
    AIArtHandle other = rectPath(layerGroup(), 0, 0, 1, 1);
    AIDictionaryRef mine = host.data().artDictionary(host.currentDocument(), h);
    AIDictionaryRef theirs = host.data().artDictionary(host.currentDocument(), other);
    {
        Art art(h);
        // The returned Dict is caller-owned and wraps the art's host dictionary.
        std::unique_ptr<Dict> d(art.dictionary());
        ASSERT_TRUE(d);
        EXPECT_EQ(mine, d->aiDictionaryRef());
        EXPECT_TRUE(d->setIntEntry("count", 7));
        // Every Art of the handle shares the one the implementation keeps.
        std::unique_ptr<Dict> again(Art(h).dictionary());
        long long v = 0;
        EXPECT_TRUE(again->getIntEntry("count", v));
        EXPECT_EQ(7, v);
        // A second Art of the same handle sees the entry written through the first, and the host
        // was asked for the dictionary only once.
        EXPECT_EQ(1, calls("Art GetDictionary"));
        std::unique_ptr<Dict> next(Art(other).dictionary());
        ASSERT_TRUE(next);
        EXPECT_EQ(theirs, next->aiDictionaryRef());
        EXPECT_FALSE(next->hasKey("count"));
    }
    // Only the art's own hold on each is left.
    EXPECT_EQ(1, host.data().count(mine));
    EXPECT_EQ(1, host.data().count(theirs));
    EXPECT_EQ(nullptr, DictRegistry::__map);

    // An implementation pointed at other art leaves the dictionary it kept for the first.
    nuv::plugin::Art impl(h), second(other);
    nuv::plugin::IllustratorDictionary* first = impl.dictionary();
    ASSERT_TRUE(first);
    first->release();
    // Assigning from second drops the dictionary kept for h; the next request returns other's
    // dictionary.
    impl = second;
    nuv::plugin::IllustratorDictionary* now = impl.dictionary();
    ASSERT_TRUE(now);
    EXPECT_EQ(theirs, now->dictionaryRef());
    now->release();

    Art gone(h);
    ASSERT_TRUE(gone.dispose());
    int before = doc().totalCalls();
    // Disposed art and an empty Art both return null without any host call.
    EXPECT_EQ(nullptr, std::unique_ptr<Dict>(gone.dictionary()));
    EXPECT_EQ(nullptr, std::unique_ptr<Dict>(Art().dictionary()));
    EXPECT_EQ(before, doc().totalCalls());
}

TEST_F(ArtBlending, BlendModesByTheTable)
{
    AIArtHandle h = rectPath(layerGroup(), 0, 0, 1, 1);
    Art art(h);
    for (int host = 0; host <= 15; ++host) {
        SCOPED_TRACE(host);
        // Host value n maps to public value 10 * (n + 1) both ways; host 3 pairs with 40. Before
        // each write, the host field is set to 15 - host so the check can see the write happen.
        BlendMode pub = BlendMode(10 * (host + 1));
        doc().art(h)->blendMode = host;
        EXPECT_EQ(pub, art.blendMode());
        doc().art(h)->blendMode = 15 - host;
        art.setBlendMode(pub);
        EXPECT_EQ(host, doc().art(h)->blendMode);
    }
    // Host values outside 0 to 15 read as 0.
    doc().art(h)->blendMode = 16;
    EXPECT_EQ(BlendMode(0), art.blendMode());
    doc().art(h)->blendMode = -1;
    EXPECT_EQ(BlendMode(0), art.blendMode());

    // Values without a row send nothing.
    int before = calls("SetBlendingMode");
    // None of these public values has a host row. For example, 170 would need host 16, so no
    // SetBlendingMode call is sent.
    for (int odd : {0, 5, 15, 170, -10})
        art.setBlendMode(BlendMode(odd));
    EXPECT_EQ(before, calls("SetBlendingMode"));
    EXPECT_EQ(BlendMode(0), Art().blendMode());
}

TEST_F(ArtBlending, KnockoutsByTheTableAndInherited)
{
    AIArtHandle outer = add(kArtTypeGroup, layerGroup());
    AIArtHandle inner = add(kArtTypeGroup, outer);
    AIArtHandle h = rectPath(inner, 0, 0, 1, 1);
    Art art(h);
    struct Case {
        ASInt32 host;
        BlendKnockout pub;
    } cases[] = {{0, OffBlendKnockout}, {1, OnBlendKnockout}, {2, InheritBlendKnockout}, {-1, BlendKnockout(0)},
                 {3, BlendKnockout(0)}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.host);
        doc().art(h)->knockout = c.host;
        EXPECT_EQ(c.pub, art.knockout());
        if (c.pub) {
            doc().art(h)->knockout = -5;
            art.setKnockout(c.pub);
            EXPECT_EQ(c.host, doc().art(h)->knockout);
        }
    }
    int before = calls("SetKnockout");
    // Public values 30 and 0 have no host row, so no SetKnockout call is sent.
    art.setKnockout(BlendKnockout(30));
    art.setKnockout(BlendKnockout(0));
    EXPECT_EQ(before, calls("SetKnockout"));

    // "Inherit" resolves through the ancestors.
    art.setKnockout(InheritBlendKnockout);
    doc().art(inner)->knockout = kKnockoutInherit;
    doc().art(outer)->knockout = kKnockoutOn;
    // The art's own knockout stays Inherit. inheritedKnockout walks up past inner, which also
    // inherits, to outer's setting. An empty Art gives 0.
    EXPECT_EQ(InheritBlendKnockout, art.knockout());
    EXPECT_EQ(OnBlendKnockout, art.inheritedKnockout());
    doc().art(outer)->knockout = kKnockoutOff;
    EXPECT_EQ(OffBlendKnockout, art.inheritedKnockout());
    EXPECT_EQ(BlendKnockout(0), Art().inheritedKnockout());
}

TEST_F(ArtBlending, OpacityIsClampedAndDefaultsToOne)
{
    AIArtHandle h = rectPath(layerGroup(), 0, 0, 1, 1);
    Art art(h);
    struct Case {
        double set, host;
    } cases[] = {{1.5, 1.0}, {-0.2, 0.0}, {0.25, 0.25}, {1.0, 1.0}, {0.0, 0.0}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.set);
        doc().art(h)->opacity = 0.5f;
        art.setOpacity(c.set);
        EXPECT_EQ((float)c.host, doc().art(h)->opacity);
        EXPECT_DOUBLE_EQ(c.host, art.opacity());
    }
    EXPECT_EQ(1.0, Art().opacity());

    Art gone(h);
    ASSERT_TRUE(gone.dispose());
    int before = doc().totalCalls();
    // A disposed Art reads opacity 1.0 and knockout 0, and its three setters reach the host not at
    // all.
    EXPECT_EQ(1.0, gone.opacity());
    gone.setOpacity(0.3);
    gone.setBlendMode(MultiplyBlendMode);
    gone.setKnockout(OnBlendKnockout);
    EXPECT_EQ(BlendKnockout(0), gone.knockout());
    EXPECT_EQ(before, doc().totalCalls());
}
