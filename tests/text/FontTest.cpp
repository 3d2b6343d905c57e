// Fonts and typefaces over the host's font suite.
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/Typeface.h"
#include "platform/host/FontSuite.h"
#include "tests/text/TextFixture.h"

using nuv::core::Font;
using nuv::core::Typeface;

namespace {

// The plugin's map from host font keys to plugin fonts, whose per-key use counts the tests read.
typedef nuv::plugin::RefCountMap<AIFontKey, nuv::plugin::Font*> FontRegistry;

AIFontInfo record(ASInt32 encoding, ASInt32 technology, ASInt32 script, ASInt32 kind)
{
    // Starts from a zeroed record so that fields not set here are 0.
    AIFontInfo r = AIFontInfo();
    r.encoding = encoding;
    r.technology = technology;
    r.script = script;
    r.kind = kind;
    return r;
}

}  // namespace

TEST_F(TextFixture, FontInfoFromTheHostRecord)
{
    struct Case {
        AIFontInfo info;
        bool fails;
        Font::Info::Encoding encoding;
        Font::Info::Technology technology;
        Font::Info::Script script;
        Font::Info::Kind kind;
    } cases[] = {
        {record(0, 0, 0, 0), false, Font::Info::StandardEncoding, Font::Info::OutlineTechnology, Font::Info::RomanScript,
         Font::Info::TextKind},
        {record(1, 2, 25, 3), false, Font::Info::CustomEncoding, Font::Info::CompositeTechnology,
         Font::Info::SimplifiedChineseScript, Font::Info::PictorialKind},
        {record(2, 3, 8, 4), false, Font::Info::Encoding(0), Font::Info::Technology(0), Font::Info::Script(0),
         Font::Info::Kind(0)},
        {record(0, 1, -2, 1), false, Font::Info::StandardEncoding, Font::Info::ScalableTechnology,
         Font::Info::UnknownScript, Font::Info::SymbolKind},
        {record(0, 1, 85, 2), false, Font::Info::StandardEncoding, Font::Info::ScalableTechnology,
         Font::Info::BalticScript, Font::Info::DecorativeKind},
        // A failing host leaves bytes in the record: they are no information.
        {record(1, 1, 1, 1), true, Font::Info::Encoding(0), Font::Info::Technology(0), Font::Info::Script(0),
         Font::Info::Kind(0)},
    };
    for (Case const& c : cases) {
        host::FontSpec spec;
        spec.name = "Info";
        spec.info = c.info;
        // Nonzero values for these two flags must read back as true, even 7.
        spec.info.fromSystem = 1;
        spec.info.variable = 7;
        // When the host fails, whatever it left in the record must not show up in the info.
        spec.infoFails = c.fails;
        Font font(host::addFont(spec));
        Font::Info info = font.info();
        EXPECT_EQ(c.encoding, info.encoding);
        EXPECT_EQ(c.technology, info.technology);
        EXPECT_EQ(c.script, info.script);
        EXPECT_EQ(c.kind, info.kind);
        EXPECT_EQ(!c.fails, info.fromSystem);
        EXPECT_EQ(!c.fails, info.variable);
        EXPECT_FALSE(info.embeddable);
        EXPECT_FALSE(info.reserved);
    }
    // A font with a null key answers a zeroed info.
    Font::Info empty = Font(AIFontKey(nullptr)).info();
    EXPECT_EQ(0, (int)empty.script);
    EXPECT_FALSE(empty.fromSystem);
}

TEST_F(TextFixture, NamesAreCutAtTheirCaps)
{
    host::FontSpec spec;
    spec.name = std::string(5000, 'n');
    spec.familyName = "Famille";
    spec.styleName = std::string(4096, 's');
    Font font(host::addFont(spec));
    // Names longer than 4095 characters are cut to 4095. A 4096-character style name is cut as
    // well, and short names are kept whole.
    EXPECT_EQ(4095u, font.name().size());
    EXPECT_EQ("Famille", font.familyName());
    EXPECT_EQ(4095u, font.styleName().size());
    EXPECT_EQ("", Font(AIFontKey(nullptr)).familyName());

    AITypefaceKey exact = host::addTypeface(std::string(4095, 't'), {});
    AITypefaceKey longer = host::addTypeface(std::string(5000, 'u'), {});
    // A typeface name of exactly 4095 characters is kept, and a 5000-character one keeps its first
    // 4095 characters.
    EXPECT_EQ(4095u, Typeface(exact).name().size());
    EXPECT_EQ(std::string(4095, 'u'), Typeface(longer).name());
    EXPECT_EQ("", Typeface().name());
}

TEST_F(TextFixture, TypefacesAndStyles)
{
    AIFontKey regular = host::addFont(host::FontSpec{"Sans", "Sans", "Regular", AIFontInfo(), false});
    AIFontKey bold = host::addFont(host::FontSpec{"Sans Bold", "Sans", "Bold", AIFontInfo(), false});
    AIFontKey loose = host::addFont(host::FontSpec{"Loose", "", "", AIFontInfo(), false});
    AITypefaceKey sans = host::addTypeface("Sans", {regular, bold});
    // The bold font's style index is set to -1 so the test can see that the index is passed
    // through unchanged.
    host::setStyleIndex(bold, -1);

    Typeface face;
    int style = 42;
    // For a font in no typeface the call returns false and leaves both face and style as they
    // were.
    EXPECT_FALSE(Font(loose).typefaceAndStyle(face, style));
    EXPECT_EQ(42, style);
    EXPECT_TRUE(face.isEmpty());
    ASSERT_TRUE(Font(bold).typefaceAndStyle(face, style));
    EXPECT_EQ(-1, style);
    EXPECT_EQ(sans, face.aiTypefaceKey());
    EXPECT_EQ(2, face.styleCount());
    std::unique_ptr<Font> first = face.styleAtIndex(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(*first == Font(regular));
    // An index equal to the style count is out of range and gives null. An empty typeface reports
    // -1 styles.
    EXPECT_EQ(nullptr, face.styleAtIndex(face.styleCount()));
    EXPECT_EQ(-1, Typeface().styleCount());
    EXPECT_EQ(nullptr, Typeface().styleAtIndex(0));

    EXPECT_TRUE(Typeface() == Typeface());
    Typeface copy(face);
    EXPECT_TRUE(copy == face);
    // Self-assignment must keep the typeface's key.
    copy = copy;
    EXPECT_EQ(sans, copy.aiTypefaceKey());
    EXPECT_TRUE(copy != Typeface());
}

TEST_F(TextFixture, TextEngineFontReferencesMapToOneFont)
{
    nuv::plugin::__acquireATESuites();
    AIFontKey key = host::addFont(host::FontSpec{"Shared", "", "", AIFontInfo(), false});
    Font font(key);
    nuv::plugin::Font* impl = nuv::core::__accessImpl(font);
    // Each call to fontRef() makes a new engine reference, and each new reference starts with an
    // engine count of 1.
    ATE::IFont a(impl->fontRef());
    ATE::IFont b(impl->fontRef());
    ASSERT_FALSE(a.IsNull());
    EXPECT_NE(a.GetRef(), b.GetRef());
    EXPECT_EQ(1, engine().refCount(a.GetRef()));

    // Acquiring through either reference finds the one plugin font for the key and adds to the
    // key's count, which reaches 3.
    nuv::plugin::Font* viaA = nuv::plugin::Font::acquire(a.GetRef());
    nuv::plugin::Font* viaB = nuv::plugin::Font::acquire(b.GetRef());
    EXPECT_EQ(impl, viaA);
    EXPECT_EQ(impl, viaB);
    EXPECT_EQ(3, FontRegistry::count(key));
    // Acquiring does not change the engine's count on the reference.
    EXPECT_EQ(1, engine().refCount(a.GetRef()));
    viaA->release();
    viaB->release();

    ATE::IFont keyless(host::newFontRefWithoutKey());
    // A reference without a font key, and a null reference, give no font.
    EXPECT_EQ(nullptr, nuv::plugin::Font::acquire(keyless.GetRef()));
    EXPECT_EQ(nullptr, nuv::plugin::Font::acquire(ATE::FontRef(nullptr)));
}

TEST_F(TextFixture, DefaultFontAndMissingSuite)
{
    Font byDefault;
    Font byKey(byDefault.aiFontKey());
    // A default-constructed font and a font made from its key compare equal, and so do two
    // null-key fonts.
    EXPECT_TRUE(byDefault == byKey);
    EXPECT_TRUE(Font(AIFontKey(nullptr)) == Font(AIFontKey(nullptr)));
    host::setDefaultFont(nullptr);
    // With no default font set on the host, Font() has a null key.
    EXPECT_EQ(nullptr, Font().aiFontKey());

    // Without the font suite the factories answer no font.
    AIFontKey key = byKey.aiFontKey();
    // Both fonts are set to the null key before the suites are released.
    byDefault = Font(AIFontKey(nullptr));
    byKey = byDefault;
    nuv::plugin::Suite::releaseAll();
    host.refuseSuite("AI Font Suite");
    EXPECT_EQ(nullptr, nuv::plugin::Font::acquire(key));
    // With the font suite refused after releaseAll, acquiring fails before the registry map is
    // ever created.
    EXPECT_EQ(nullptr, FontRegistry::__map);
}
