/*
 * Tests CurrentDocument's document resources: symbol, pattern, art style and gradient lists, the
 * default path and text styles, the current font, and the symbol and pattern editing modes. The
 * fixture host's document supplies raw resources made with newResource, and host-call counters
 * show when a precondition is answered without asking the host. The EditingModes helpers wrap a
 * raw resource handle in a plug-in Pattern or Symbol object and pass it to a public value through
 * __accessCtor, so a test can choose what kind of object a handle is seen as, whatever the host
 * holds it as.
 */
#include <memory>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/paint/nuvpluginGradient.h"
#include "framework/Sources/paint/nuvpluginPattern.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/Art.h"
#include "framework/core/paint/ArtStyle.h"
#include "framework/core/paint/Pattern.h"
#include "framework/core/paint/Symbol.h"
#include "framework/core/text/Font.h"
#include "platform/host/FontSuite.h"
#include "tests/art/DocumentFixture.h"

using namespace nuv::core;

class DocResources : public DocumentFixture {};
class EditingModes : public DocumentFixture {
protected:
    // Wraps any resource handle as a plain Pattern, which lets a symbol or brush pattern be
    // offered where a plain pattern is expected.
    static Pattern pattern(void* h)
    {
        nuv::plugin::Pattern* impl = new nuv::plugin::Pattern(h);
        return __accessCtor(impl);
    }
    static Symbol symbolOf(void* h)
    {
        nuv::plugin::Symbol* impl = new nuv::plugin::Symbol(h);
        return __accessCtor(impl);
    }
    // The symbol gets a 10 by 10 group as its definition art, so it has art to edit.
    void* symbol(const char* name)
    {
        void* s = doc().newResource(host::HostDocument::SymbolResource, name);
        doc().resource(s)->art = doc().newArt(kArtTypeGroup, AIRealRect{0, 10, 10, 0});
        return s;
    }
};

TEST_F(DocResources, CountsAndLookupsByIndex)
{
    void* listed = doc().newResource(host::HostDocument::SymbolResource, "Listed");
    void* hidden = doc().newResource(host::HostDocument::SymbolResource, "Hidden");
    // An unlisted symbol is still counted and is reachable at index 1.
    doc().resource(hidden)->unlisted = true;
    void* fill = doc().newResource(host::HostDocument::PatternResource, "Fill");
    doc().newArtStyle();

    EXPECT_EQ(2u, current()->symbolDefCount());
    std::unique_ptr<Symbol> second = current()->symbolDefAtIndex(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(hidden, second->aiPatternHandle());
    EXPECT_EQ(listed, current()->symbolDefAtIndex(0)->aiPatternHandle());
    // Only the pattern resource counts as a pattern; the two symbols are not included.
    EXPECT_EQ(1u, current()->patternCount());
    EXPECT_EQ(fill, current()->patternAtIndex(0)->aiPatternHandle());
    EXPECT_EQ(1u, current()->artStyleCount());
    EXPECT_TRUE(current()->artStyleAtIndex(0));

    // An index at the count asks the host for no item.
    int symbols = calls("GetNthSymbolPattern"), patterns = calls("GetNthPattern"),
        styles = calls("GetNthDocumentArtStyle");
    // An index equal to the count returns null before any GetNth call, as the unchanged counters
    // show.
    EXPECT_EQ(nullptr, current()->symbolDefAtIndex(current()->symbolDefCount()));
    EXPECT_EQ(nullptr, current()->patternAtIndex(current()->patternCount()));
    EXPECT_EQ(nullptr, current()->artStyleAtIndex(current()->artStyleCount()));
    EXPECT_EQ(symbols, calls("GetNthSymbolPattern"));
    EXPECT_EQ(patterns, calls("GetNthPattern"));
    EXPECT_EQ(styles, calls("GetNthDocumentArtStyle"));

    nuv::plugin::CurrentDocument* impl = nuv::plugin::Illustrator::instance()->currentDocument();
    doc().newGradient();
    EXPECT_EQ(1u, impl->gradientCount());
    // The plug-in side returns a raw gradient the caller deletes; index 1 is past the single
    // gradient.
    delete impl->gradientAtIndex(0);
    EXPECT_EQ(nullptr, impl->gradientAtIndex(1));
}

TEST_F(DocResources, DefaultStylesAndTheCurrentFont)
{
    PathStyle path = current()->defaultPathStyle();
    EXPECT_TRUE(path.useFill);
    EXPECT_TRUE(path.useStroke);
    PathStyle text = current()->defaultTextStyle();
    EXPECT_FALSE(text.useStroke);
    path.stroke.width = 4;
    current()->setDefaultPathStyle(path);
    // The new stroke width reaches the host's initial path style.
    EXPECT_EQ(4.0f, doc().initialPathStyle.stroke.width);
    text.useStroke = true;
    current()->setDefaultTextStyle(text);
    // Turning on useStroke in the text style sets the host's strokePaint flag.
    EXPECT_TRUE(doc().initialTextStyle.strokePaint);

    std::unique_ptr<Font> font = current()->currentFont();
    ASSERT_TRUE(font);
    EXPECT_EQ("Nuvola Sans", host::fontKeyName(font->aiFontKey()));
    AIFontKey mono = host::addFont(host::FontSpec{"Test Mono", "Test", "Mono"});
    current()->setCurrentFont(Font(mono));
    EXPECT_EQ(mono, host::currentFont());
    int asked = calls("SetCurrentFont");
    // A font with a null key is ignored without a SetCurrentFont call, so the current font stays
    // the one just set.
    current()->setCurrentFont(Font(static_cast<AIFontKey>(nullptr)));
    EXPECT_EQ(asked, calls("SetCurrentFont"));
    EXPECT_EQ(mono, current()->currentFont()->aiFontKey());
}

TEST_F(DocResources, EveryPreconditionAnsweredWithoutAHostCall)
{
    CurrentDocument* cd = current();
    // The CurrentDocument pointer is kept from before the close; each call below must answer zero,
    // null, false or an empty style without reaching the host.
    ASSERT_TRUE(host.closeDocument(docHandle()));
    ASSERT_EQ(nullptr, current());
    EXPECT_EQ(0u, cd->symbolDefCount());
    EXPECT_EQ(0u, cd->patternCount());
    EXPECT_EQ(0u, cd->artStyleCount());
    EXPECT_EQ(nullptr, cd->symbolDefAtIndex(0));
    EXPECT_EQ(nullptr, cd->patternAtIndex(0));
    EXPECT_EQ(nullptr, cd->artStyleAtIndex(0));
    EXPECT_FALSE(cd->defaultPathStyle().useFill);
    EXPECT_FALSE(cd->defaultTextStyle().useFill);
    cd->setDefaultPathStyle(PathStyle());
    cd->setDefaultTextStyle(PathStyle());
    EXPECT_FALSE(cd->enterSymbolEditingMode(Symbol(), nullptr));
    EXPECT_FALSE(cd->inSymbolEditingMode());
    EXPECT_FALSE(cd->applySymbolEditingModeChanges(Symbol()));
    EXPECT_FALSE(cd->enterPatternEditingMode(Pattern()));
    EXPECT_FALSE(cd->inPatternEditingMode());
    EXPECT_FALSE(cd->applyPatternEditingModeChanges(Pattern()));
    // Exiting either mode with no document does nothing.
    cd->exitSymbolEditingMode();
    cd->exitPatternEditingMode();
    EXPECT_FALSE(cd->hasTextFocus());
}

TEST_F(EditingModes, SymbolEditing)
{
    void* edited = symbol("Edited");
    void* other = symbol("Other");
    Symbol s = symbolOf(edited), o = symbolOf(other);
    int exits = calls("ExitSymbolEditMode");
    // Exiting when not in symbol editing mode makes no ExitSymbolEditMode call.
    current()->exitSymbolEditingMode();
    EXPECT_EQ(exits, calls("ExitSymbolEditMode"));
    EXPECT_FALSE(current()->applySymbolEditingModeChanges(s));

    Art plain(add(kArtTypePath, layerGroup()));
    // A plain path given as the second argument is refused, while nullptr is accepted.
    EXPECT_FALSE(current()->enterSymbolEditingMode(s, &plain));
    EXPECT_TRUE(current()->enterSymbolEditingMode(s, nullptr));
    EXPECT_TRUE(current()->inSymbolEditingMode());
    int applies = calls("ApplySymbolEditModeChanges");
    // Applying changes to a symbol other than the one being edited is refused without an
    // ApplySymbolEditModeChanges call.
    EXPECT_FALSE(current()->applySymbolEditingModeChanges(o));
    EXPECT_EQ(applies, calls("ApplySymbolEditModeChanges"));
    // Applying to the edited symbol succeeds and leaves the mode.
    EXPECT_TRUE(current()->applySymbolEditingModeChanges(s));
    EXPECT_FALSE(current()->inSymbolEditingMode());

    EXPECT_TRUE(current()->enterSymbolEditingMode(o, nullptr));
    current()->exitSymbolEditingMode();
    EXPECT_FALSE(current()->inSymbolEditingMode());
}

TEST_F(EditingModes, PatternEditing)
{
    void* fill = doc().newResource(host::HostDocument::PatternResource, "Fill");
    void* brush = doc().newResource(host::HostDocument::BrushPatternResource, "Brush");
    void* sym = symbol("Symbol");
    Pattern p = pattern(fill), other = pattern(brush), asPattern = pattern(sym);
    int enters = calls("EnterPatternEditMode");
    // A brush pattern and a symbol seen as a pattern are both refused without an
    // EnterPatternEditMode call.
    EXPECT_FALSE(current()->enterPatternEditingMode(other));
    EXPECT_FALSE(current()->enterPatternEditingMode(asPattern));
    EXPECT_EQ(enters, calls("EnterPatternEditMode"));

    EXPECT_FALSE(current()->inPatternEditingMode());
    EXPECT_TRUE(current()->enterPatternEditingMode(p));
    EXPECT_TRUE(current()->inPatternEditingMode());
    // Applying changes to a pattern other than the one being edited fails, and the mode stays on.
    EXPECT_FALSE(current()->applyPatternEditingModeChanges(other));
    EXPECT_TRUE(current()->applyPatternEditingModeChanges(p));
    EXPECT_FALSE(current()->inPatternEditingMode());

    EXPECT_TRUE(current()->enterPatternEditingMode(p));
    current()->exitPatternEditingMode();
    EXPECT_FALSE(current()->inPatternEditingMode());

    // On, the host says, but with no pattern: not in the mode.
    doc().patternModeWithoutPattern = true;
    EXPECT_FALSE(current()->inPatternEditingMode());
    int ends = calls("EndPatternEditMode");
    // Since the mode counts as off, exiting makes no EndPatternEditMode call.
    current()->exitPatternEditingMode();
    EXPECT_EQ(ends, calls("EndPatternEditMode"));
}
