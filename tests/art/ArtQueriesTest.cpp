/*
 * Exercises the current document's art queries against the host fixture: matching by type and by
 * attribute rules, selection, isolation mode, the selected art's path style, answers after the
 * document closes, and hit-testing at a point. Each query hands back newly allocated Art objects,
 * which ArtList takes over and deletes, and whose host handles it lists in answer order for
 * comparison. calls() counts host calls, so tests can check that a query with nothing to ask never
 * reaches the host. ArtAtPoint snapshots its layer's children and the art count, because
 * hit-testing reorders art and must put everything back.
 */
#include <memory>
#include <vector>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/core/art/Art.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;

// Owns the art of a query's answer.
struct ArtList {
    // Keeps the query's pointers as given; the destructor deletes each one, so every Art placed
    // here is owned by this list.
    explicit ArtList(std::vector<Art*> const& a) : art(a) {}
    ~ArtList()
    {
        for (Art* a : art)
            delete a;
    }
    // Handles come out in the query's own order, which is what the tests compare.
    std::vector<AIArtHandle> handles() const
    {
        std::vector<AIArtHandle> out;
        for (Art* a : art)
            out.push_back(a->aiArtHandle());
        return out;
    }
    size_t size() const { return art.size(); }
    std::vector<Art*> art;
};

class ArtQueries : public DocumentFixture {
protected:
    // Sets the selected bit straight on the fixture's node, without going through the plugin.
    void select(AIArtHandle a) { doc().art(a)->attributes |= kArtAttrSelected; }
};

class ArtAtPoint : public DocumentFixture {
protected:
    // Three overlapping squares in layer 1, A at the front.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The squares span 0..100, 20..120 and 40..140 on both axes, so (60, 60) lies in all three
        // and (130, 130) only in c.
        a = rectPath(layerGroup(), 0, 0, 100, 100);
        b = rectPath(layerGroup(), 20, 20, 120, 120);
        c = rectPath(layerGroup(), 40, 40, 140, 140);
        // Snapshots taken after setup, so expectUntouched compares against exactly these three
        // squares.
        before = children(layerGroup());
        artBefore = doc().artCount();
    }
    // Host point (60, 60) in artboard coordinates.
    ArtList at(double x, double y) { return ArtList(current()->artAtPoint(ArtboardPoint(x, -y), FillRequest)); }
    // Fails if a hit-test left art reordered, added or removed.
    void expectUntouched()
    {
        EXPECT_EQ(before, children(layerGroup()));
        EXPECT_EQ(artBefore, doc().artCount());
    }

    AIArtHandle a = nullptr, b = nullptr, c = nullptr;
    std::vector<AIArtHandle> before;
    size_t artBefore = 0;
};

TEST_F(ArtQueries, ArtOfTypeByKindInAFixedOrder)
{
    AIArtHandle p1 = add(kArtTypePath, layerGroup());
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle p2 = add(kArtTypePath, g);
    // An empty type mask answers nothing and makes no GetMatchingArt call.
    EXPECT_EQ(0u, current()->artOfType(MatchArtType(0)).size());
    EXPECT_EQ(0, calls("GetMatchingArt"));

    // Two type bits cost two host calls, and the group comes before both paths although p1 was
    // added first.
    ArtList both(current()->artOfType(PathMatchArtType | GroupMatchArtType));
    EXPECT_EQ((std::vector<AIArtHandle>{g, p1, p2}), both.handles());
    EXPECT_EQ(2, calls("GetMatchingArt"));

    // Each single bit must map to its own host art type, seen in the first spec the fixture last
    // received.
    const struct {
        MatchArtType bit;
        AIArtType type;
    } kinds[] = {{CompoundPathMatchArtType, kArtTypeCompoundPath}, {SymbolMatchArtType, kArtTypeSymbol},
                 {PluginGroupMatchArtType, kArtTypePluginGroup},   {ForeignMatchArtType, kArtTypeForeign},
                 {TextFrameMatchArtType, kArtTypeTextFrame},       {PlacedMatchArtType, kArtTypePlaced},
                 {RasterMatchArtType, kArtTypeRaster},             {MeshMatchArtType, kArtTypeMesh},
                 {LegacyTextMatchArtType, kArtTypeLegacyText}};
    for (auto const& k : kinds) {
        AIArtHandle h = add(k.type, layerGroup());
        ArtList found(current()->artOfType(k.bit));
        EXPECT_EQ(std::vector<AIArtHandle>{h}, found.handles()) << k.bit;
        EXPECT_EQ(k.type, doc().lastMatchSpecs.at(0).type);
    }
    // AllMatchArtType is one call with a single kArtTypeAny spec; 12 is p1, g and p2 plus the nine
    // kinds added in the loop.
    int asked = calls("GetMatchingArt");
    ArtList all(current()->artOfType(AllMatchArtType));
    EXPECT_EQ(asked + 1, calls("GetMatchingArt"));
    ASSERT_EQ(1u, doc().lastMatchSpecs.size());
    EXPECT_EQ(kArtTypeAny, doc().lastMatchSpecs[0].type);
    EXPECT_EQ(12u, all.size());
}

TEST_F(ArtQueries, MatchingArtRules)
{
    AIArtHandle locked = add(kArtTypePath, layerGroup());
    doc().art(locked)->attributes |= kArtAttrLocked;
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    AIArtHandle open = add(kArtTypePath, g);

    // One spec per type reaches the host, group first; without-search sends whichAttr locked and
    // attr 0, meaning the bit must be clear, so the locked path is left out.
    std::vector<MatchArtSpec> without{
        MatchArtSpec(GroupMatchArtType | PathMatchArtType, LockedMatchArtAttribute, WithoutAttributesSearch)};
    ArtList unlocked(current()->matchingArt(without));
    ASSERT_EQ(2u, doc().lastMatchSpecs.size());
    EXPECT_EQ(kArtTypeGroup, doc().lastMatchSpecs[0].type);
    EXPECT_EQ(kArtTypePath, doc().lastMatchSpecs[1].type);
    for (AIMatchingArtSpec const& s : doc().lastMatchSpecs) {
        EXPECT_EQ(kArtAttrLocked, s.whichAttr);
        EXPECT_EQ(0, s.attr);
    }
    EXPECT_EQ((std::vector<AIArtHandle>{g, open}), unlocked.handles());

    // With-search sets attr to the same bit as whichAttr, so only the locked path matches.
    std::vector<MatchArtSpec> with{MatchArtSpec(PathMatchArtType, LockedMatchArtAttribute, WithAttributesSearch)};
    ArtList lockedOnly(current()->matchingArt(with));
    EXPECT_EQ(kArtAttrLocked, doc().lastMatchSpecs.at(0).attr);
    EXPECT_EQ(std::vector<AIArtHandle>{locked}, lockedOnly.handles());

    // Nothing to ask: no match rules, empty type sets, or a search that is neither.
    int asked = calls("GetMatchingArt");
    EXPECT_EQ(0u, current()->matchingArt({}).size());
    EXPECT_EQ(0u, current()->matchingArt({MatchArtSpec(MatchArtType(0), LockedMatchArtAttribute,
                                                       WithAttributesSearch)})
                      .size());
    EXPECT_EQ(0u, current()->matchingArt({MatchArtSpec(PathMatchArtType, LockedMatchArtAttribute,
                                                       MatchArtSearch(30))})
                      .size());
    // The count is unchanged, so none of the three calls reached the host.
    EXPECT_EQ(asked, calls("GetMatchingArt"));
}

TEST_F(ArtQueries, SelectionAcrossLayers)
{
    // The new layer's selected path comes before the one in layerGroup(1); the third path stays
    // unselected and is not returned.
    AILayerHandle top = host.newLayer("Top");
    AIArtHandle p1 = add(kArtTypePath, layerGroup(1));
    AIArtHandle p2 = add(kArtTypePath, top->group);
    add(kArtTypePath, layerGroup(1));
    EXPECT_FALSE(current()->anyArtSelected());
    select(p1);
    select(p2);
    ArtList selected(current()->selectedArt());
    EXPECT_EQ((std::vector<AIArtHandle>{p2, p1}), selected.handles());
    EXPECT_TRUE(current()->anyArtSelected());
    // Deselecting clears the selected bit on each node, not just the plugin's answer.
    current()->deselectAllArt();
    EXPECT_FALSE(current()->anyArtSelected());
    EXPECT_EQ(0, doc().art(p1)->attributes & kArtAttrSelected);
    EXPECT_EQ(0, doc().art(p2)->attributes & kArtAttrSelected);
    EXPECT_EQ(0u, current()->selectedArt().size());
}

TEST_F(ArtQueries, IsolationClimbsToTheParent)
{
    AIArtHandle g = add(kArtTypeGroup, layerGroup());
    Art inGroup(add(kArtTypePath, g));
    Art inLayer(add(kArtTypePath, layerGroup()));
    EXPECT_FALSE(current()->inIsolationMode());
    EXPECT_EQ(nullptr, current()->isolatedArt());
    // Art directly in a layer has no parent group to isolate, so entering fails and the mode stays
    // off.
    EXPECT_FALSE(current()->enterIsolationMode(inLayer, false));
    EXPECT_FALSE(current()->inIsolationMode());
    // Art inside a group isolates that group, which isolatedArt then returns.
    EXPECT_TRUE(current()->enterIsolationMode(inGroup, false));
    EXPECT_TRUE(current()->inIsolationMode());
    std::unique_ptr<Art> isolated = current()->isolatedArt();
    ASSERT_TRUE(isolated);
    EXPECT_EQ(g, isolated->aiArtHandle());
    current()->exitIsolationMode();
    EXPECT_FALSE(current()->inIsolationMode());
}

TEST_F(ArtQueries, SelectedPathStyleMapsAreUniform)
{
    AIArtHandle p1 = add(kArtTypePath, layerGroup());
    AIArtHandle p2 = add(kArtTypePath, layerGroup());
    // Both paths get the same gray fill and red stroke and are selected.
    for (AIArtHandle p : {p1, p2}) {
        host::ArtNode& n = *doc().art(p);
        n.pathStyle.fill.color.kind = kColorTagGray;
        n.pathStyle.fill.color.c.g.gray = 0.5f;
        n.pathStyle.stroke.color.kind = kColorTagThreeColor;
        n.pathStyle.stroke.color.c.rgb = AIThreeColorStyle{1, 0, 0};
        select(p);
    }
    // p2's stroke now differs in colour and weight, so only the fill stays uniform.
    doc().art(p2)->pathStyle.stroke.color.c.rgb.blue = 1;
    doc().art(p2)->strokeWeight = 3;

    nuv::plugin::CurrentDocument* impl = nuv::plugin::Illustrator::instance()->currentDocument();
    AIPathStyle hs;
    AIPathStyleMap hm;
    impl->selectedArtPathStyle(hs, hm);
    // The host map marks the fill kind and all four colour components, and no stroke component.
    EXPECT_TRUE(hm.fill.color.kind);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(hm.fill.color.c[i]) << i;
        EXPECT_FALSE(hm.stroke.color.c[i]) << i;
    }
    PathStyle style;
    PathStyle::Map map(false);
    ASSERT_TRUE(current()->selectedArtPathStyle(style, map));
    EXPECT_TRUE(map.fill.color);
    EXPECT_FALSE(map.stroke.color);
    EXPECT_FALSE(map.stroke.width);
    EXPECT_TRUE(map.useFill);

    // A uniform map for an unpainted fill; pattern and gradient fills are left unmarked.
    const struct {
        AIColorTag kind;
        bool known;
    } kinds[] = {{kColorTagNone, true}, {kColorTagFourColor, true}, {kColorTagPattern, false}, {kColorTagGradient, false}};
    for (auto const& k : kinds) {
        // Both paths share the fill, so only its kind decides whether the map is marked.
        for (AIArtHandle p : {p1, p2})
            doc().art(p)->pathStyle.fill.color = AIColor{k.kind, {}};
        impl->selectedArtPathStyle(hs, hm);
        EXPECT_EQ(k.known, hm.fill.color.kind != 0) << k.kind;
        EXPECT_EQ(k.known, hm.fill.color.c[3] != 0) << k.kind;
    }

    PathStyle wide;
    wide.stroke.width = 7;
    PathStyle::Map onlyWidth(false);
    onlyWidth.stroke.width = true;
    // With only stroke width in the map, the weight becomes 7 and the stroke colour stays
    // three-colour.
    current()->setSelectedArtPathStyle(wide, onlyWidth);
    EXPECT_EQ(7.0f, doc().art(p1)->strokeWeight);
    EXPECT_EQ(kColorTagThreeColor, doc().art(p1)->pathStyle.stroke.color.kind);
    // Without a map the whole style is applied, so the default style's unpainted fill replaces
    // p2's.
    current()->setSelectedArtPathStyle(wide);
    EXPECT_EQ(kColorTagNone, doc().art(p2)->pathStyle.fill.color.kind);
}

// cd is kept from before the close; every query must answer empty or false, and the out-parameters
// must stay as passed in.
TEST_F(ArtQueries, NoDocumentAnswers)
{
    Art art(add(kArtTypeGroup, layerGroup()));
    CurrentDocument* cd = current();
    ASSERT_TRUE(host.closeDocument(docHandle()));
    ASSERT_EQ(nullptr, current());
    EXPECT_EQ(0u, cd->selectedArt().size());
    EXPECT_EQ(0u, cd->artOfType(AllMatchArtType).size());
    EXPECT_EQ(0u, cd->matchingArt({MatchArtSpec(PathMatchArtType, LockedMatchArtAttribute,
                                                       WithAttributesSearch)})
                      .size());
    EXPECT_EQ(0u, cd->artAtPoint(ArtboardPoint(0, 0), AllRequest).size());
    EXPECT_FALSE(cd->anyArtSelected());
    EXPECT_FALSE(cd->inIsolationMode());
    EXPECT_FALSE(cd->enterIsolationMode(art, true));
    EXPECT_EQ(nullptr, cd->isolatedArt());
    PathStyle style;
    style.resolution = 42;
    PathStyle::Map map(true);
    EXPECT_FALSE(cd->selectedArtPathStyle(style, map));
    // Resolution 42 and the all-true map survive the failed call unchanged.
    EXPECT_EQ(42.0, style.resolution);
    EXPECT_TRUE(map.evenOdd);
    // Both are called with no document only to show they return.
    cd->deselectAllArt();
    cd->exitIsolationMode();
}

TEST_F(ArtAtPoint, FrontMostFirstAndTheOrderRestored)
{
    // All three squares answered front to back, and the layer is left as it was.
    ArtList found = at(60, 60);
    EXPECT_EQ((std::vector<AIArtHandle>{a, b, c}), found.handles());
    expectUntouched();
    ArtList one = at(130, 130);
    EXPECT_EQ(std::vector<AIArtHandle>{c}, one.handles());
    ArtList none = at(500, 500);
    EXPECT_EQ(0u, none.size());
    expectUntouched();
}

TEST_F(ArtAtPoint, LockedAndHiddenArtIsNeitherFoundNorMoved)
{
    // Locked a and hidden b are not answered.
    doc().art(a)->attributes |= kArtAttrLocked;
    doc().art(b)->attributes |= kArtAttrHidden;
    int moved = calls("ReorderArt");
    ArtList found = at(60, 60);
    EXPECT_EQ(std::vector<AIArtHandle>{c}, found.handles());
    // c moved below all and back.
    EXPECT_EQ(moved + 2, calls("ReorderArt"));
    expectUntouched();
}

// Art the host will not move is hit again and again; it is answered once and the search ends.
TEST_F(ArtAtPoint, ArtFoundOnceAlreadyEndsTheSearch)
{
    // Art moved below all lands in the bottom layer, whose group is locked: there it can't be hit.
    AILayerHandle top = host.newLayer("Top");
    doc().art(layerGroup(1))->attributes |= kArtAttrLocked;
    AIArtHandle front = rectPath(top->group, 0, 0, 100, 100);
    AIArtHandle stuck = rectPath(top->group, 0, 0, 100, 100);
    // pinnedArt marks stuck as art the fixture's host refuses to reorder.
    doc().pinnedArt.insert(stuck);
    std::vector<AIArtHandle> topBefore = children(top->group);
    size_t count = doc().artCount();
    ArtList found = at(50, 50);
    // front is answered once it is moved away, stuck once although it stays on top and keeps being
    // hit.
    EXPECT_EQ((std::vector<AIArtHandle>{front, stuck}), found.handles());
    EXPECT_EQ(topBefore, children(top->group));
    // The locked bottom layer gets its old children back, so front was returned to the top layer.
    EXPECT_EQ(before, children(layerGroup(1)));
    EXPECT_EQ(count, doc().artCount());
}
