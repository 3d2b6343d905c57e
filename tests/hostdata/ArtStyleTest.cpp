/*
 * Tests ArtStyle against a fake host document from HostDataFixture. An ArtStyle wraps a host style
 * handle, parses it, and hands out PaintField, BlendField and Effect items that read and write a
 * parse. Copies of a style share one implementation through the __IntArtStyleData registry. Parses
 * are counted by liveParsers, and items keep the parse they came from, so they stay usable after
 * their style is gone or reassigned. TearDown requires no open parse and no registry map, so tests
 * release their items and empty their styles before it runs.
 */
#include "tests/hostdata/HostDataFixture.h"

#include "framework/core/paint/ArtStyle.h"
#include "framework/core/paint/FillStyle.h"
#include "framework/core/paint/IntArtStyleData.h"
#include "framework/core/paint/StrokeStyle.h"

using nuv::core::ArtStyle;
using nuv::core::LiveEffect;

class ArtStyleTest : public HostDataFixture {
protected:
    void TearDown() override
    {
        EXPECT_EQ(0u, doc().styles.liveParsers());
        EXPECT_EQ(nullptr, nuv::core::__IntArtStyleData::Registry::__map);
        HostDataFixture::TearDown();
    }

    // A style with a fill and a stroke (each with one effect), a pre- and a post-effect whose
    // parameters are a document dictionary.
    AIArtStyleHandle richStyle()
    {
        AIArtStyleHandle h = doc().styles.create("Rich");
        host::StyleRecord& r = *doc().styles.style(h);
        host::StylePaintField fill;
        fill.fill = true;
        fill.fillStyle.color.kind = kColorTagGray;
        fill.fillStyle.color.c.g.gray = 0.5f;
        fill.effects.push_back(host::StyleEffect{host.liveEffects().at(1), nullptr, true});
        host::StylePaintField stroke;
        stroke.fill = false;
        stroke.strokeStyle.width = 2;
        stroke.hasPaintData = true;
        stroke.paintData = AIArtStylePaintData{{1, 2}, 3, 4, {5, 6}, 7, 8};
        stroke.colorPosition = 3;
        stroke.effects.push_back(host::StyleEffect{host.liveEffects().at(2), nullptr, false});
        r.fields = {fill, stroke};
        r.focusFill = 0;
        r.focusStroke = 1;
        // The dictionary starts with one reference and gains a second for the pre-effect, which is
        // why dropParams releases it twice.
        params = static_cast<AIDictionaryRef>(data().create(host::DataTable::DictionaryKind));
        data().put(params, "DisplayString", host::DataValue::ofString("soft", true));
        data().addRef(params);  // the pre-effect's hold
        r.preEffects.push_back(host::StyleEffect{host.liveEffects().at(0), params, true});
        r.postEffects.push_back(host::StyleEffect{host.liveEffects().at(3), nullptr, true});
        r.attributes = 0x40 | 0x100 | 0x1 | 0x10000;
        r.type = 2;
        return h;
    }
    // Releases both references taken in richStyle; each test that built the rich style calls it
    // last.
    void dropParams()
    {
        data().release(params);
        data().release(params);
    }

    AIDictionaryRef params = nullptr;
};

// A default style and default items answer -1, empty or false instead of failing.
TEST_F(ArtStyleTest, TheEmptyStyle)
{
    ArtStyle s;
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ("", s.name());
    EXPECT_TRUE(s.isAnonymous());
    EXPECT_EQ(ArtStyle::NoAttributes, s.attributes());
    EXPECT_EQ(ArtStyle::UnknownStyleType, s.styleType());
    EXPECT_EQ(-1, s.paintFieldCount());
    EXPECT_EQ(-1, s.preEffectCount());
    EXPECT_FALSE(s.paintFieldAtIndex(0));
    EXPECT_FALSE(s.blendField());
    EXPECT_FALSE(s.visible());
    EXPECT_FALSE(s.valid());
    EXPECT_EQ(ArtStyle(), s);
    EXPECT_TRUE(ArtStyle((_t_AIArtStyle*)nullptr).isEmpty());
    ArtStyle::PaintField f;
    EXPECT_TRUE(f.isEmpty());
    EXPECT_FALSE(f.blend());
    EXPECT_EQ(-1, f.colorPosition());
    EXPECT_FALSE(ArtStyle::BlendField().visible());
}

TEST_F(ArtStyleTest, ARefusedParseStillAnswersNameAttributesAndType)
{
    AIArtStyleHandle h = doc().styles.create("Plain");
    // With parsing refused, name, attributes and type still come from the host, while parse-based
    // calls report -1 or nothing and no parser stays open.
    doc().styles.style(h)->refuseParse = true;
    doc().styles.style(h)->attributes = 0x2;
    ArtStyle s(h);
    EXPECT_EQ("Plain", s.name());
    EXPECT_EQ(ArtStyle::AttributeBit2, s.attributes());
    EXPECT_EQ(ArtStyle::PrimaryStyleType, s.styleType());
    EXPECT_EQ(-1, s.paintFieldCount());
    EXPECT_FALSE(s.hasFillOrStroke());
    EXPECT_FALSE(s.focusFill());
    EXPECT_EQ(0u, doc().styles.liveParsers());

    AIArtStyleHandle u = doc().styles.create("");
    doc().styles.style(u)->unusable = true;
    ArtStyle t(u);
    EXPECT_TRUE(t.isAnonymous());
    EXPECT_EQ(-1, t.postEffectCount());
    EXPECT_EQ(0u, doc().styles.liveParsers());
}

TEST_F(ArtStyleTest, SharedImplementationOwnParsesAndItemsOutliveTheirStyle)
{
    AIArtStyleHandle h = richStyle();
    std::unique_ptr<ArtStyle::PaintField> stroke;
    {
        ArtStyle a(h);
        ArtStyle b(a);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a.__impl(), b.__impl());
        EXPECT_EQ(2u, doc().styles.liveParsers());
        EXPECT_EQ(2, a.paintFieldCount());
        stroke = a.paintFieldAtIndex(1);
        a = a;  // keeps its parse
        EXPECT_EQ(2u, doc().styles.liveParsers());
        EXPECT_EQ(2, a.paintFieldCount());
    }
    // The style and its copy are gone; the item keeps its parse and still reads it.
    ASSERT_TRUE(stroke);
    EXPECT_EQ(1u, doc().styles.liveParsers());
    EXPECT_TRUE(stroke->isStroke());
    EXPECT_EQ(3, stroke->colorPosition());
    ArtStyle::PaintField copy(*stroke);
    stroke.reset();
    EXPECT_EQ(1u, doc().styles.liveParsers());
    EXPECT_EQ(1, copy.effectCount());
    // Assigning an empty field releases the last parse, bringing the count to 0.
    copy = ArtStyle::PaintField();
    EXPECT_EQ(0u, doc().styles.liveParsers());
    dropParams();
}

TEST_F(ArtStyleTest, AssigningAStyleKeepsItemsOfItsOldParseUsable)
{
    AIArtStyleHandle h = richStyle();
    AIArtStyleHandle other = doc().styles.create("Other");
    ArtStyle s(h);
    // Items taken before the assignment keep reading the old parse, down to the effect's name and
    // the dictionary's DisplayString.
    std::unique_ptr<ArtStyle::Effect> pre = s.preEffectAtIndex(0);
    std::unique_ptr<ArtStyle::BlendField> blend = s.blendField();
    s = ArtStyle(other);
    EXPECT_EQ(0, s.paintFieldCount());
    ASSERT_TRUE(pre);
    EXPECT_TRUE(pre->visible());
    std::unique_ptr<LiveEffect> effect = pre->liveEffect();
    ASSERT_TRUE(effect);
    EXPECT_EQ("host.shadow", effect->name());
    std::unique_ptr<LiveEffect::Parameters> p = pre->parameters();
    ASSERT_TRUE(p);
    EXPECT_EQ("soft", p->displayString());
    EXPECT_EQ(nuv::core::NormalBlendMode, blend->mode());
    p.reset();
    pre.reset();
    blend.reset();
    EXPECT_EQ(1u, doc().styles.liveParsers());  // s's own
    s = ArtStyle();
    dropParams();
}

TEST_F(ArtStyleTest, PaintDataPresetsAndFillAndStrokeRoundTrips)
{
    ArtStyle::PaintData preset;
    // A default PaintData fills its values with the largest double.
    EXPECT_EQ(1.7976931348623157e308, preset.fillAngle);
    EXPECT_EQ(1.7976931348623157e308, preset.strokeOrigin.y);

    AIArtStyleHandle h = richStyle();
    ArtStyle s(h);
    std::unique_ptr<ArtStyle::PaintField> fill = s.focusFill();
    std::unique_ptr<ArtStyle::PaintField> stroke = s.focusStroke();
    ASSERT_TRUE(fill && stroke);
    EXPECT_TRUE(fill->isFill());
    EXPECT_FALSE(fill->isStroke());

    // No paint data on the host: the presets come back, y negated.
    nuv::core::FillStyle f;
    ArtStyle::PaintData d;
    EXPECT_TRUE(fill->fill(f, d));
    EXPECT_EQ(kFloatMax, d.fillAngle);
    EXPECT_EQ(kFloatMax, d.strokeLength);
    EXPECT_EQ(kFloatMax, d.fillOrigin.x);
    EXPECT_EQ(-kFloatMax, d.fillOrigin.y);
    EXPECT_EQ(nuv::core::ArtColor::GrayArtColorType, f.color.colorType());
    nuv::core::StrokeStyle st;
    EXPECT_FALSE(fill->stroke(st, d));

    // The stored origin (1, 2) comes back as (1, -2), and the stroke length 8 comes back as given.
    EXPECT_TRUE(stroke->stroke(st, d));
    EXPECT_EQ(2.0, st.width);
    EXPECT_EQ(nuv::core::ArtboardPoint(1, -2), d.fillOrigin);
    EXPECT_EQ(8.0, d.strokeLength);

    // Writing goes to the parse and reads back; the stored style keeps its own.
    st.width = 5;
    ArtStyle::PaintData nd;
    nd.fillOrigin = nuv::core::ArtboardPoint(10, 20);
    nd.fillAngle = 0.5;
    stroke->setStroke(st, nd);
    nuv::core::StrokeStyle back;
    ArtStyle::PaintData bd;
    EXPECT_TRUE(stroke->stroke(back, bd));
    EXPECT_EQ(5.0, back.width);
    EXPECT_EQ(nuv::core::ArtboardPoint(10, 20), bd.fillOrigin);
    EXPECT_EQ(0.5, bd.fillAngle);
    EXPECT_EQ(kFloatMax, bd.strokeAngle);  // the default's largest double, made a float
    EXPECT_EQ(2.0f, doc().styles.style(h)->fields[1].strokeStyle.width);

    fill->setFill(nuv::core::FillStyle(), ArtStyle::PaintData());
    EXPECT_TRUE(fill->fill(f, d));
    EXPECT_EQ(nuv::core::FillStyle().color.colorType(), f.color.colorType());

    // Each setter writes into the parse, and the matching getter reads it back.
    fill->setVisible(false);
    EXPECT_FALSE(fill->visible());
    fill->setEvenOdd(true);
    EXPECT_TRUE(fill->evenOdd());
    fill->setColorPosition(7);
    EXPECT_EQ(7, fill->colorPosition());
    stroke.reset();
    fill.reset();
    s = ArtStyle();
    dropParams();
}

TEST_F(ArtStyleTest, AttributesAndNames)
{
    struct Case {
        uint32_t host, pub;
    } cases[] = {{0x40, 0x100}, {0x100, 0x40}, {0x80, 0x200}, {0x200, 0x80}, {0x10000, 0x400},
                 {0x20000, 0x800}, {0x3F, 0x3F}, {0x400 | 0x40000, 0}, {0xFFFFFFFF, 0xFFF}};
    AIArtStyleHandle h = doc().styles.create("");
    ArtStyle s(h);
    for (Case const& c : cases) {
        doc().styles.style(h)->attributes = c.host;
        EXPECT_EQ(c.pub, (uint32_t)s.attributes()) << std::hex << c.host;
    }
    EXPECT_TRUE(s.isAnonymous());
    // A name given as escaped bytes reads back byte for byte.
    s.setName("Gl\xC3\xBChen");
    EXPECT_EQ("Gl\xC3\xBChen", s.name());
    EXPECT_FALSE(s.isAnonymous());
    // A type outside the known ones reads as UnknownStyleType.
    doc().styles.style(h)->type = 7;
    EXPECT_EQ(ArtStyle::UnknownStyleType, s.styleType());
    EXPECT_TRUE(s.valid());
    doc().styles.remove(h);
    EXPECT_FALSE(s.valid());
    h = doc().styles.create("Back");  // a new style; the old object stays invalid
    EXPECT_FALSE(s.valid());
    EXPECT_EQ("", s.name());
    ArtStyle::Attributes a = ArtStyle::AttributeBit1;
    a |= ArtStyle::AttributeBit12;
    EXPECT_EQ(0x801u, (uint32_t)a);
}

TEST_F(ArtStyleTest, BlendFieldsReadAndWriteTheHostsBlending)
{
    AIArtStyleHandle h = richStyle();
    ArtStyle s(h);
    std::unique_ptr<ArtStyle::BlendField> whole = s.blendField();
    std::unique_ptr<ArtStyle::PaintField> fill = s.paintFieldAtIndex(0);
    std::unique_ptr<ArtStyle::BlendField> own = fill->blend();
    ASSERT_TRUE(whole && own);
    // Both the whole style's blend and a paint field's own blend must ignore modes and knockouts
    // they do not know. Opacity is clamped to 0..1, so 1.5 reads 1 and -0.5 reads 0.
    for (ArtStyle::BlendField* b : {whole.get(), own.get()}) {
        EXPECT_TRUE(b->isDefault());
        EXPECT_EQ(nuv::core::NormalBlendMode, b->mode());
        EXPECT_EQ(1.0, b->opacity());
        EXPECT_EQ(nuv::core::OffBlendKnockout, b->knockout());
        b->setMode(nuv::core::LuminosityBlendMode);
        b->setMode(nuv::core::BlendMode(15));   // not a mode: nothing written
        b->setMode(nuv::core::BlendMode(170));
        EXPECT_EQ(nuv::core::LuminosityBlendMode, b->mode());
        b->setOpacity(1.5);
        EXPECT_EQ(1.0, b->opacity());
        b->setOpacity(-0.5);
        EXPECT_EQ(0.0, b->opacity());
        b->setOpacity(0.25);
        EXPECT_EQ(0.25, b->opacity());
        b->setKnockout(nuv::core::InheritBlendKnockout);
        b->setKnockout(nuv::core::BlendKnockout(30));
        EXPECT_EQ(nuv::core::InheritBlendKnockout, b->knockout());
        b->setIsolated(true);
        b->setAlphaIsShape(true);
        EXPECT_TRUE(b->isolated());
        EXPECT_TRUE(b->alphaIsShape());
        EXPECT_FALSE(b->isDefault());
        b->setVisible(false);
        EXPECT_FALSE(b->visible());
        b->setDefault();
        EXPECT_TRUE(b->isDefault());
        EXPECT_FALSE(b->isolated());
    }
    EXPECT_TRUE(whole->visible());   // the style's reset restores visibility
    EXPECT_FALSE(own->visible());    // a paint field's does not
    EXPECT_TRUE(doc().styles.style(h)->blend.isDefault());
    whole.reset();
    own.reset();
    fill.reset();
    s = ArtStyle();
    dropParams();
}

TEST_F(ArtStyleTest, EffectsOfTheStyleAndOfItsPaintFields)
{
    AIArtStyleHandle h = richStyle();
    ArtStyle s(h);
    EXPECT_TRUE(s.hasEffects());
    EXPECT_TRUE(s.hasFillOrStroke());
    EXPECT_FALSE(s.hasTransparency());
    EXPECT_EQ(1, s.preEffectCount());
    EXPECT_EQ(1, s.postEffectCount());
    EXPECT_FALSE(s.preEffectAtIndex(1));
    EXPECT_FALSE(s.postEffectAtIndex(-1));

    std::unique_ptr<ArtStyle::Effect> post = s.postEffectAtIndex(0);
    // Setting an empty live effect or empty parameters must make no host call, so both call counts
    // stay as they were.
    int sets = calls("SetLiveEffectHandle");
    post->setLiveEffect(LiveEffect());
    post->setParameters(LiveEffect::Parameters());
    EXPECT_EQ(sets, calls("SetLiveEffectHandle"));
    EXPECT_EQ(0, calls("SetLiveEffectParams"));
    post->setLiveEffect(LiveEffect(host.liveEffects().at(5)));
    EXPECT_EQ("Offset Path", post->liveEffect()->title());
    EXPECT_FALSE(post->parameters());

    std::unique_ptr<ArtStyle::PaintField> stroke = s.paintFieldAtIndex(1);
    std::unique_ptr<ArtStyle::Effect> own = stroke->effectAtIndex(0);
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->visible());
    own->setVisible(true);
    EXPECT_TRUE(own->visible());
    EXPECT_FALSE(stroke->effectAtIndex(1));

    LiveEffect le;
    LiveEffect::Parameters p;
    // The stroke field has no effect info yet, so the query fails and leaves le empty. Once set
    // from a dictionary with its own DisplayString, it reads back.
    EXPECT_FALSE(stroke->liveEffectInfo(le, p));
    EXPECT_TRUE(le.isEmpty());
    {
        nuv::core::ai::Dictionary d;
        d.setStringEntry("DisplayString", "mine");
        stroke->setLiveEffectInfo(LiveEffect(host.liveEffects().at(4)), LiveEffect::Parameters(d.aiDictionaryRef()));
    }
    EXPECT_TRUE(stroke->liveEffectInfo(le, p));
    EXPECT_EQ("host.roughen", le.name());
    EXPECT_EQ("mine", p.displayString());
    // Every item and the style are released before TearDown, which requires all parses closed.
    p = LiveEffect::Parameters();
    own.reset();
    stroke.reset();
    post.reset();
    s = ArtStyle();
    dropParams();
}
