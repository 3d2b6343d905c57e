/*
 * Answers machine questions on macOS through AppKit, Carbon events, Text Input Sources and the
 * host's URL suite, returning the framework's plain integer codes. Keyboard layouts are identified
 * by their position in a fixed table of input-source identifiers, and each row also carries a
 * language code, so keyboardLayout and keyboardLanguageOfLayout must agree on the position-to-code
 * rule, (position + 1) × 100. System versions come from a table of AppKit version bounds.
 * Clipboard access is limited to plain strings on the general pasteboard.
 */
#include "framework/Sources/foundation/nuvpluginPlatform.h"

#include <cmath>
#include <cstring>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSPasteboard.h"
#include "platform/appkit/NSScreen.h"
#include "platform/system/CarbonEvents.h"
#include "platform/system/TextInputSources.h"

namespace nuv {
namespace plugin {

namespace {

// The framework version; versionString splits it into hundreds and remainder, so 702 reads
// "0.7.2".
constexpr int32_t kVersion = 702;

// One keyboard input source: its identifier as the platform reports it, and the language code that
// keyboardLanguageOfLayout returns for it.
struct LayoutRow {
    const char* id;
    int32_t language;
};

// Row order is the layout code: row i has code (i + 1) × 100, so inserting or reordering rows
// changes the codes every caller sees. Lookup is an exact, case-sensitive comparison of the whole
// identifier.
const LayoutRow kLayouts[] = {
    {"com.apple.inputmethod.Korean.2SetKorean", 450},
    {"com.apple.inputmethod.Korean.3SetKorean", 450},
    {"com.apple.inputmethod.Korean.390Sebulshik", 450},
    {"com.apple.inputmethod.Korean.GongjinCheongRomaja", 450},
    {"com.apple.inputmethod.kotoeri.Ainu", 410},
    {"com.apple.inputmethod.Kotoeri.Japanese", 410},
    {"com.apple.inputmethod.Kotoeri.Japanese.Katakana", 410},
    {"com.apple.inputmethod.Kotoeri.Japanese.HalfWidthKana", 410},
    {"com.apple.inputmethod.Kotoeri.Roman", 410},
    {"com.apple.inputmethod.Kotoeri.Japanese.FullWidthRoman", 410},
    {"com.apple.inputmethod.SCIM.ITABC", 100},
    {"com.apple.inputmethod.SCIM.WBH", 100},
    {"com.apple.inputmethod.SCIM.WBX", 100},
    {"com.apple.inputmethod.Tamil.AnjalIM", 700},
    {"com.apple.inputmethod.Tamil.Tamil99", 700},
    {"com.apple.inputmethod.TCIM.Cangjie", 110},
    {"com.apple.inputmethod.TCIM.Jianyi", 110},
    {"com.apple.inputmethod.TCIM.Pinyin", 110},
    {"com.apple.inputmethod.TCIM.Zhuyin", 110},
    {"com.apple.inputmethod.TCIM.ZhuyinEten", 110},
    {"com.apple.inputmethod.VietnameseIM.VietnameseTelex", 780},
    {"com.apple.inputmethod.VietnameseIM.VietnameseSimpleTelex", 780},
    {"com.apple.inputmethod.VietnameseIM.VietnameseVIQR", 780},
    {"com.apple.inputmethod.VietnameseIM.VietnameseVNI", 780},
    {"com.apple.keylayout.AfghanDari", 570},
    {"com.apple.keylayout.AfghanPashto", 10},
    {"com.apple.keylayout.AfghanUzbek", 0},
    {"com.apple.keylayout.Arabic", 20},
    {"com.apple.keylayout.Arabic-QWERTY", 20},
    {"com.apple.keylayout.ArabicPC", 20},
    {"com.apple.keylayout.Armenian-HMQWERTY", 30},
    {"com.apple.keylayout.Armenian-WesternQWERTY", 30},
    {"com.apple.keylayout.Australian", 180},
    {"com.apple.keylayout.Austrian", 300},
    {"com.apple.keylayout.Azeri", 40},
    {"com.apple.keylayout.Bangla", 50},
    {"com.apple.keylayout.Bangla-QWERTY", 50},
    {"com.apple.keylayout.Belgian", 60},
    {"com.apple.keylayout.Brazilian", 600},
    {"com.apple.keylayout.British", 190},
    {"com.apple.keylayout.British-PC", 190},
    {"com.apple.keylayout.Bulgarian", 70},
    {"com.apple.keylayout.Bulgarian-Phonetic", 70},
    {"com.apple.keylayout.Byelorussian", 80},
    {"com.apple.keylayout.Canadian", 200},
    {"com.apple.keylayout.Canadian-CSA", 260},
    {"com.apple.keylayout.Cherokee-Nation", 90},
    {"com.apple.keylayout.Cherokee-QWERTY", 90},
    {"com.apple.keylayout.Colemak", 0},
    {"com.apple.keylayout.Croatian", 120},
    {"com.apple.keylayout.Croatian-PC", 120},
    {"com.apple.keylayout.Czech", 130},
    {"com.apple.keylayout.Czech-QWERTY", 130},
    {"com.apple.keylayout.Danish", 140},
    {"com.apple.keylayout.Devanagari", 150},
    {"com.apple.keylayout.Devanagari-QWERTY", 150},
    {"com.apple.keylayout.Dutch", 160},
    {"com.apple.keylayout.Dvorak", 0},
    {"com.apple.keylayout.Dvorak-Left", 0},
    {"com.apple.keylayout.DVORAK-QWERTYCMD", 0},
    {"com.apple.keylayout.Dvorak-Right", 0},
    {"com.apple.keylayout.Estonian", 220},
    {"com.apple.keylayout.Faroese", 230},
    {"com.apple.keylayout.Finnish", 240},
    {"com.apple.keylayout.FinnishExtended", 240},
    {"com.apple.keylayout.FinnishSami-PC", 240},
    {"com.apple.keylayout.French", 250},
    {"com.apple.keylayout.French-numerical", 250},
    {"com.apple.keylayout.Georgian-QWERTY", 280},
    {"com.apple.keylayout.German", 290},
    {"com.apple.keylayout.Greek", 320},
    {"com.apple.keylayout.GreekPolytonic", 320},
    {"com.apple.keylayout.Gujarati", 330},
    {"com.apple.keylayout.Gujarati-QWERTY", 330},
    {"com.apple.keylayout.Gurmukhi", 340},
    {"com.apple.keylayout.Gurmukhi-QWERTY", 340},
    {"com.apple.keylayout.Hawaiian", 350},
    {"com.apple.keylayout.Hebrew", 360},
    {"com.apple.keylayout.Hebrew-PC", 360},
    {"com.apple.keylayout.Hebrew-QWERTY", 360},
    {"com.apple.keylayout.Hungarian", 370},
    {"com.apple.keylayout.InuttitutNunavik", 380},
    {"com.apple.keylayout.Inuktitut-Nunavut", 380},
    {"com.apple.keylayout.Inuktitut-Nutaaq", 380},
    {"com.apple.keylayout.Inuktitut-QWERTY", 380},
    {"com.apple.keylayout.Irish", 390},
    {"com.apple.keylayout.IrishExtended", 390},
    {"com.apple.keylayout.Italian", 400},
    {"com.apple.keylayout.Italian-Pro", 400},
    {"com.apple.keylayout.Jawi-QWERTY", 0},
    {"com.apple.keylayout.Kannada", 420},
    {"com.apple.keylayout.Kannada-QWERTY", 420},
    {"com.apple.keylayout.Kazakh", 430},
    {"com.apple.keylayout.Khmer", 440},
    {"com.apple.keylayout.Kurdish-Sorani", 460},
    {"com.apple.keylayout.Latvian", 470},
    {"com.apple.keylayout.Lithuanian", 480},
    {"com.apple.keylayout.Macedonian", 490},
    {"com.apple.keylayout.Malayalam", 500},
    {"com.apple.keylayout.Malayalam-QWERTY", 500},
    {"com.apple.keylayout.Maltese", 510},
    {"com.apple.keylayout.Maori", 520},
    {"com.apple.keylayout.Myanmar-QWERTY", 0},
    {"com.apple.keylayout.Nepali", 530},
    {"com.apple.keylayout.NorthernSami", 630},
    {"com.apple.keylayout.Norwegian", 540},
    {"com.apple.keylayout.NorwegianExtended", 540},
    {"com.apple.keylayout.NorwegianSami-PC", 540},
    {"com.apple.keylayout.Oriya", 550},
    {"com.apple.keylayout.Oriya-QWERTY", 550},
    {"com.apple.keylayout.Persian", 560},
    {"com.apple.keylayout.Persian-ISIRI2901", 560},
    {"com.apple.keylayout.Persian-QWERTY", 560},
    {"com.apple.keylayout.Polish", 580},
    {"com.apple.keylayout.PolishPro", 580},
    {"com.apple.keylayout.Portuguese", 590},
    {"com.apple.keylayout.Romanian", 610},
    {"com.apple.keylayout.Romanian-Standard", 610},
    {"com.apple.keylayout.Russian", 620},
    {"com.apple.keylayout.Russian-Phonetic", 620},
    {"com.apple.keylayout.RussianWin", 620},
    {"com.apple.keylayout.Sami-PC", 630},
    {"com.apple.keylayout.Serbian", 640},
    {"com.apple.keylayout.Serbian-Latin", 640},
    {"com.apple.keylayout.Sinhala", 650},
    {"com.apple.keylayout.Sinhala-QWERTY", 650},
    {"com.apple.keylayout.Slovak", 660},
    {"com.apple.keylayout.Slovak-QWERTY", 660},
    {"com.apple.keylayout.Slovenian", 670},
    {"com.apple.keylayout.Spanish", 680},
    {"com.apple.keylayout.Spanish-ISO", 680},
    {"com.apple.keylayout.Swedish", 690},
    {"com.apple.keylayout.Swedish-Pro", 690},
    {"com.apple.keylayout.SwedishSami-PC", 690},
    {"com.apple.keylayout.SwissFrench", 270},
    {"com.apple.keylayout.SwissGerman", 310},
    {"com.apple.keylayout.Telugu", 710},
    {"com.apple.keylayout.Telugu-QWERTY", 710},
    {"com.apple.keylayout.Thai", 720},
    {"com.apple.keylayout.Thai-PattaChote", 720},
    {"com.apple.keylayout.TibetanOtaniUS", 730},
    {"com.apple.keylayout.Tibetan-QWERTY", 730},
    {"com.apple.keylayout.Tibetan-Wylie", 730},
    {"com.apple.keylayout.Turkish", 740},
    {"com.apple.keylayout.Turkish-QWERTY", 740},
    {"com.apple.keylayout.Turkish-QWERTY-PC", 740},
    {"com.apple.keylayout.Ukrainian", 750},
    {"com.apple.keylayout.Urdu", 760},
    {"com.apple.keylayout.US", 170},
    {"com.apple.keylayout.USExtended", 170},
    {"com.apple.keylayout.USInternational-PC", 170},
    {"com.apple.keylayout.Uyghur", 770},
    {"com.apple.keylayout.Vietnamese", 780},
    {"com.apple.keylayout.Welsh", 790},
};

// Bounds both the search in keyboardLayout and the check in keyboardLanguageOfLayout; the highest
// valid code is kLayoutCount × 100.
constexpr int32_t kLayoutCount = sizeof(kLayouts) / sizeof(kLayouts[0]);

// An upper bound on the whole AppKit version number, and the system value reported for versions at
// or below it.
struct VersionRow {
    double appKitAtMost;
    int32_t system;
};

// Rows must stay in ascending order of bound, since systemVersion returns the first row whose
// bound is not exceeded.
const VersionRow kVersions[] = {
    {743, 100300},  {824, 100400},  {949, 100500},  {1038, 100600}, {1138, 100700},
    {1187, 100800}, {1265, 100900}, {1349, 101000}, {1404, 101100}, {1504, 101200},
};

// Only these values produce a version string; any other value gives an empty one.
bool knownVersion(int32_t v) { return (v >= 500 && v <= 509) || (v >= 600 && v <= 603) || (v >= 700 && v <= 702); }

}  // namespace

int32_t version() { return kVersion; }

std::string versionString()
{
    int32_t v = version();
    if (!knownVersion(v))
        return "";
    // Example: 702 gives 7 and 2, so "0.7.2"; 501 gives "0.5.1". The remainder is not zero-padded.
    return "0." + std::to_string(v / 100) + "." + std::to_string(v % 100);
}

int32_t systemVersion()
{
    // The fraction is dropped, so a value such as 1265.2 compares as 1265, matches the 1265 row
    // and gives 100900.
    double n = std::floor(NSAppKitVersionNumber);
    for (VersionRow const& row : kVersions)
        if (n <= row.appKitAtMost)
            return row.system;
    // An AppKit version above every bound in the table reports this value.
    return 101300;
}

bool browserAvailable()
{
    // Both the suite and its function pointer are checked, so a host lacking either reports no
    // browser instead of calling through null.
    AIURLSuite* suite = acquireSuite<AIURLSuite>();
    return suite && suite->IsBrowserAvailable && suite->IsBrowserAvailable() != 0;
}

Size screenDimensions()
{
    NSScreen* screen = NSScreen::mainScreen();
    // Without a main screen the result is a default-constructed Size.
    return screen ? Size(screen->frame().size) : Size();
}

int32_t modifierKeysPressed()
{
    // Each Carbon modifier flag maps to one framework bit; example: shift held with command gives
    // 1 | 8 = 9. Other Carbon flags, such as caps lock, are dropped.
    UInt32 carbon = GetCurrentEventKeyModifiers();
    int32_t keys = 0;
    if (carbon & shiftKey)
        keys |= 1;
    if (carbon & optionKey)
        keys |= 2;
    if (carbon & controlKey)
        keys |= 4;
    if (carbon & cmdKey)
        keys |= 8;
    return keys;
}

// Only the low three button bits are kept, so any further buttons do not appear in the result.
int32_t mouseButtonsPressed() { return static_cast<int32_t>(GetCurrentEventButtonState() & 7u); }

int32_t keyboardLayout()
{
    // The Copy call hands over a reference, which is released at the end on every path past this
    // check.
    TISInputSourceRef source = TISCopyCurrentKeyboardInputSource();
    if (!source)
        return 0;
    int32_t code = 0;
    // The property is read only from an actual input-source object; any other type leaves the code
    // at 0.
    if (CFGetTypeID(source) == TISInputSourceGetTypeID()) {
        CFStringRef id = static_cast<CFStringRef>(TISGetInputSourceProperty(source, kTISPropertyInputSourceID));
        std::string text = id ? nsStringToStdString(nuvBridgeToNSString(id)) : std::string();
        // An empty identifier skips the search. Example: a match on the third row gives code 300;
        // no match leaves 0.
        for (int32_t i = 0; !text.empty() && i < kLayoutCount; ++i)
            if (text == kLayouts[i].id) {
                code = (i + 1) * 100;
                break;
            }
    }
    CFRelease(source);
    return code;
}

int32_t keyboardLanguageOfLayout(int32_t layout)
{
    // Rejects codes below 100, codes that are not a multiple of 100 such as 250, and codes past
    // the table; example: 300 passes and reads index 2, the third row.
    if (layout < 100 || layout % 100 != 0 || layout / 100 > kLayoutCount)
        return 0;
    return kLayouts[layout / 100 - 1].language;
}

int32_t keyboardLanguage() { return keyboardLanguageOfLayout(keyboardLayout()); }

bool clipboardData(nuv::core::ClipboardData& data)
{
    NSPasteboard* pasteboard = NSPasteboard::generalPasteboard();
    if (!pasteboard)
        return false;
    // Only objects readable as strings are requested; a failed read returns false and leaves data
    // unchanged.
    NSArray* items = pasteboard->readObjectsForClasses_options({classOf<NSString>()}, nullptr);
    if (!items)
        return false;
    std::string text;
    for (NSUInteger i = 0; i < items->count(); ++i) {
        NSObject* item = items->objectAtIndex(i);
        // Items that are not strings are skipped, and several strings are joined with newline
        // separators; when none are found, data still becomes an empty string and true is
        // returned.
        if (!item || !item->isKindOfClass(classOf<NSString>()))
            continue;
        if (!text.empty())
            text += "\n";
        text += nsStringToStdString(static_cast<NSString*>(item));
    }
    data = nuv::core::ClipboardData(text);
    return true;
}

bool setClipboardData(nuv::core::ClipboardData const& data)
{
    // An empty ClipboardData is refused before the pasteboard is touched; any type other than
    // string is refused just below.
    if (data.dataType() == nuv::core::ClipboardData::NoDataType)
        return false;
    NSPasteboard* pasteboard = NSPasteboard::generalPasteboard();
    if (!pasteboard || data.dataType() != nuv::core::ClipboardData::StringDataType)
        return false;
    NSString* text = stdStringToNSString(data.stringData());
    NSArray* items = text ? NSArray::arrayWithObject(text) : nullptr;
    if (!items || items->count() != 1)
        return false;
    // The pasteboard is cleared before writing, so the old contents are gone even if the write
    // then fails; the write's own result is returned.
    pasteboard->clearContents();
    return pasteboard->writeObjects(items);
}

// Both arguments are ignored and nothing happens.
void __createUtilDlog(void*, std::string const&) {}

}  // namespace plugin
}  // namespace nuv
