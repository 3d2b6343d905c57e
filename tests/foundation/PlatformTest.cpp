/*
 * Tests the platform queries in core. These cover keyboard layout and language read from the
 * current input source id, modifier keys and mouse buttons as bit sets, the system version derived
 * from the AppKit version number, version values, browser and screen checks, and clipboard text
 * through ClipboardData. Tests set simulated system state through nuvsys, NSScreen, NSPasteboard
 * and host calls. The fixture's TearDown restores a US layout, no modifiers or buttons, AppKit
 * 1561, a single 1920 by 1080 screen, and an available empty pasteboard, then runs the base
 * teardown.
 */
#include "framework/core/foundation/Platform.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSPasteboard.h"
#include "platform/appkit/NSScreen.h"
#include "platform/host/URLSuite.h"
#include "platform/system/CarbonEvents.h"
#include "platform/system/TextInputSources.h"
#include "tests/foundation/FoundationFixture.h"

namespace core = nuv::core;

namespace {

class Platform : public FoundationFixture {
protected:
    void TearDown() override
    {
        nuvsys::setCurrentKeyboardInputSource("com.apple.keylayout.US");
        nuvsys::setCurrentEventKeyModifiers(0);
        nuvsys::setCurrentEventButtonState(0);
        NSAppKitVersionNumber = 1561;
        NSScreen::setScreenFrames({NSMakeRect(0, 0, 1920, 1080)});
        NSPasteboard::setGeneralPasteboardAvailable(true);
        NSPasteboard::generalPasteboard()->clearContents();
        FoundationFixture::TearDown();
    }
    // Clears the general pasteboard, then writes each string as its own item, so n strings give n
    // string items in order.
    static void setPasteboard(std::initializer_list<const char*> strings)
    {
        NSPasteboard* pb = NSPasteboard::generalPasteboard();
        pb->clearContents();
        for (const char* s : strings)
            pb->writeObjects(NSArray::arrayWithObject(NSString::stringWithUTF8String(s)));
    }
};

TEST_F(Platform, KeyboardLayoutAndLanguageTable)
{
    struct Case {
        const char* id;
        int layout;
        int language;
    };
    // Each id maps to a layout and a language number; ids such as Colemak or Dvorak have a layout
    // but language 0. Matching is whole and case-sensitive, so a lowercase, differently cased,
    // trailing-space or shortened id gives 0 for both.
    const Case cases[] = {
        {"com.apple.inputmethod.Korean.2SetKorean", 100, 450},
        {"com.apple.inputmethod.Korean.GongjinCheongRomaja", 400, 450},
        {"com.apple.inputmethod.kotoeri.Ainu", 500, 410},
        {"com.apple.inputmethod.Kotoeri.Roman", 900, 410},
        {"com.apple.inputmethod.Kotoeri.Japanese.FullWidthRoman", 1000, 410},
        {"com.apple.inputmethod.SCIM.WBX", 1300, 100},
        {"com.apple.inputmethod.TCIM.ZhuyinEten", 2000, 110},
        {"com.apple.inputmethod.VietnameseIM.VietnameseVNI", 2400, 780},
        {"com.apple.keylayout.AfghanDari", 2500, 570},
        {"com.apple.keylayout.AfghanUzbek", 2700, 0},
        {"com.apple.keylayout.Canadian", 4500, 200},
        {"com.apple.keylayout.Canadian-CSA", 4600, 260},
        {"com.apple.keylayout.Colemak", 4900, 0},
        {"com.apple.keylayout.Dvorak", 5800, 0},
        {"com.apple.keylayout.DVORAK-QWERTYCMD", 6000, 0},
        {"com.apple.keylayout.FinnishSami-PC", 6600, 240},
        {"com.apple.keylayout.InuttitutNunavik", 8200, 380},
        {"com.apple.keylayout.NorthernSami", 10500, 630},
        {"com.apple.keylayout.NorwegianSami-PC", 10800, 540},
        {"com.apple.keylayout.Sami-PC", 12200, 630},
        {"com.apple.keylayout.SwedishSami-PC", 13400, 690},
        {"com.apple.keylayout.SwissGerman", 13600, 310},
        {"com.apple.keylayout.US", 14900, 170},
        {"com.apple.keylayout.USInternational-PC", 15100, 170},
        {"com.apple.keylayout.Vietnamese", 15300, 780},
        {"com.apple.keylayout.Welsh", 15400, 790},
        // Whole, case-sensitive ids only.
        {"com.apple.keylayout.us", 0, 0},
        {"com.apple.inputmethod.Kotoeri.Ainu", 0, 0},
        {"com.apple.keylayout.US ", 0, 0},
        {"US", 0, 0},
        {"", 0, 0},
    };
    for (Case const& c : cases) {
        nuvsys::setCurrentKeyboardInputSource(c.id);
        EXPECT_EQ(c.layout, core::keyboardLayout()) << c.id;
        EXPECT_EQ(c.language, core::keyboardLanguage()) << c.id;
    }
    // A null input source is a separate case, answered with NoKeyboardLayout and
    // NoKeyboardLanguage.
    nuvsys::setCurrentKeyboardInputSource(nullptr);
    EXPECT_EQ(core::NoKeyboardLayout, core::keyboardLayout());
    EXPECT_EQ(core::NoKeyboardLanguage, core::keyboardLanguage());
}

TEST_F(Platform, ModifierKeysAndMouseButtonsCombineAsBits)
{
    // shiftKey with cmdKey becomes Shift plus Command, expected as 9. alphaLock has no core key
    // and is dropped.
    nuvsys::setCurrentEventKeyModifiers(shiftKey | cmdKey);
    EXPECT_EQ(9, core::modifierKeysPressed());
    nuvsys::setCurrentEventKeyModifiers(optionKey | controlKey | alphaLock);
    EXPECT_EQ(core::OptionModifierKey | core::ControlModifierKey, core::modifierKeysPressed());
    // 0xFD has the low bits 0 and 2 set and bit 1 clear, giving Left plus Middle.
    nuvsys::setCurrentEventButtonState(0xFD);  // other bits are ignored
    EXPECT_EQ(core::LeftMouseButton | core::MiddleMouseButton, core::mouseButtonsPressed());

    // The operators keep the enum types. |= with a bit already set leaves 9, a key xor itself is
    // 0, and ^= takes Option back out of Shift^Option (3).
    core::ModifierKey k = core::ShiftModifierKey | core::CommandModifierKey;
    k |= core::CommandModifierKey;
    EXPECT_EQ(9, k);
    EXPECT_EQ(0, core::ShiftModifierKey ^ core::ShiftModifierKey);
    k = core::ShiftModifierKey ^ core::OptionModifierKey;
    EXPECT_EQ(3, k);
    k ^= core::OptionModifierKey;
    EXPECT_EQ(core::ShiftModifierKey, k);
    core::MouseButton b = core::LeftMouseButton;
    b |= core::MiddleMouseButton;
    EXPECT_EQ(5, b);
    b ^= core::LeftMouseButton;
    EXPECT_EQ(core::MiddleMouseButton, b);
}

TEST_F(Platform, SystemVersionFromTheAppKitVersion)
{
    // Each pair is an AppKit version number and the expected system version. The thresholds are
    // exact: 743.9 still gives 100300 while 744 gives 100400. Fractions below the next threshold
    // (1404.9, 1504.99) stay with the lower version, and anything from 1505 up, even 2299, gives
    // 101300.
    const std::pair<double, int> cases[] = {{0, 100300},      {743.9, 100300},  {744, 100400},  {1038, 100600},
                                            {1404.0, 101100}, {1404.9, 101100}, {1504.99, 101200}, {1505, 101300},
                                            {2299, 101300}};
    for (auto const& c : cases) {
        NSAppKitVersionNumber = c.first;
        EXPECT_EQ(c.second, core::systemVersion()) << c.first;
    }
}

TEST_F(Platform, VersionsBrowserAndScreen)
{
    EXPECT_EQ(702, core::version());
    EXPECT_EQ("0.7.2", core::versionString());

    EXPECT_TRUE(core::browserAvailable());
    host::setBrowserAvailable(false);
    EXPECT_FALSE(core::browserAvailable());

    // The expected size is the first frame's width and height, unaffected by its origin at (-300,
    // 20) or by the smaller second screen. With no screens the size is 0 by 0.
    NSScreen::setScreenFrames({NSMakeRect(-300, 20, 2560, 1440), NSMakeRect(0, 0, 800, 600)});
    EXPECT_EQ(core::Size(2560, 1440), core::screenDimensions());
    NSScreen::setScreenFrames({});
    EXPECT_EQ(core::Size(0, 0), core::screenDimensions());
}

TEST_F(Platform, BrowserIsUnavailableWhenTheHostRefusesItsSuite)
{
    // When the host refuses the URL suite, browserAvailable answers false.
    host.refuseSuite("AI URL Suite");
    EXPECT_FALSE(core::browserAvailable());
}

TEST_F(Platform, ClipboardDataValues)
{
    // Two empty values compare unequal under both == and !=, while string values compare by text,
    // including two empty strings.
    EXPECT_NE(core::ClipboardData(), core::ClipboardData());
    EXPECT_FALSE(core::ClipboardData() == core::ClipboardData());
    EXPECT_EQ(core::ClipboardData("x"), core::ClipboardData("x"));
    EXPECT_EQ(core::ClipboardData(""), core::ClipboardData(""));
    EXPECT_NE(core::ClipboardData("x"), core::ClipboardData("y"));

    core::ClipboardData d;
    EXPECT_EQ(core::ClipboardData::NoDataType, d.dataType());
    EXPECT_EQ("", d.stringData());
    d.setStringData("t");
    EXPECT_EQ(core::ClipboardData::StringDataType, d.dataType());
    core::ClipboardData copy(d);
    // Self-assignment must leave the value equal to its earlier copy.
    d = d;
    EXPECT_EQ(copy, d);
}

TEST_F(Platform, ReadingJoinsTheStringsWithLineFeeds)
{
    struct Case {
        std::initializer_list<const char*> strings;
        const char* text;
    };
    // Empty items are kept between others ("a", "", "b" gives two line feeds in a row), but a
    // leading empty item adds no line feed. No items, or only empty ones, still read as string
    // data with empty text.
    const Case cases[] = {
        {{"a", "", "b"}, "a\n\nb"}, {{"", "b"}, "b"}, {{"one"}, "one"}, {{}, ""}, {{"", ""}, ""},
    };
    for (Case const& c : cases) {
        setPasteboard(c.strings);
        core::ClipboardData d;
        ASSERT_TRUE(core::clipboardData(d));
        EXPECT_EQ(core::ClipboardData::StringDataType, d.dataType());
        EXPECT_EQ(c.text, d.stringData());
    }
}

TEST_F(Platform, ClipboardRefusals)
{
    setPasteboard({"kept"});
    // An empty ClipboardData is refused and leaves the pasteboard alone, so the following read
    // replaces d's "old" with "kept".
    EXPECT_FALSE(core::setClipboardData(core::ClipboardData()));
    core::ClipboardData d("old");
    ASSERT_TRUE(core::clipboardData(d));
    EXPECT_EQ("kept", d.stringData());

    // A line feed inside one value survives the write and the read back.
    EXPECT_TRUE(core::setClipboardData(core::ClipboardData("new\ntext")));
    ASSERT_TRUE(core::clipboardData(d));
    EXPECT_EQ("new\ntext", d.stringData());

    // With no general pasteboard both directions fail, and the value passed in keeps its text.
    NSPasteboard::setGeneralPasteboardAvailable(false);
    core::ClipboardData untouched("before");
    EXPECT_FALSE(core::clipboardData(untouched));
    EXPECT_EQ("before", untouched.stringData());
    EXPECT_FALSE(core::setClipboardData(core::ClipboardData("x")));
}

}  // namespace
