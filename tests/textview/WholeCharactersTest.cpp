// Typing, deleting, moving and selecting in text fields and text views work on whole characters:
// a surrogate pair, a flag, a letter with its combining marks, an emoji with its modifier; and
// what is not UTF-8 keeps what it can in every control alike.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/controls/Button.h"
#include "framework/core/controls/Checkbox.h"
#include "framework/core/controls/Label.h"
#include "framework/core/controls/TextField.h"
#include "framework/core/controls/TextView.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/lists/PlainWindow.h"

using nuv::core::Point;
using nuv::core::Rect;

namespace {

class WholeCharactersTest : public DialogsTest {};

const char* const kSmile = "\xF0\x9F\x98\x80";                        // U+1F600, two units
const char* const kFrance = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";       // two regional indicators
const char* const kGermany = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";
const char* const kThumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";        // with a skin tone
const char* const kAcute = "\xCC\x81";                                // combining acute accent
const char* const kMan = "\xF0\x9F\x91\xA8";                          // U+1F468
const char* const kWoman = "\xF0\x9F\x91\xA9";
const char* const kBackspace = "\x7f";
const char* const kDelete = "\xEF\x9C\xA8";                           // U+F728
const char* const kLeft = "\xEF\x9C\x82";
const char* const kRight = "\xEF\x9C\x83";
const unsigned int kCaretAtEnd = 1000;  // clamped to the text by the controls

struct Case {
    const char* name;
    std::string text;
    // Units, as the controls count them.
    unsigned int start, length;
    unsigned int gotStart, gotLength;
    std::vector<std::string> keys;
    std::string result;
};

std::vector<Case> cases()
{
    std::string s = kSmile, fr = kFrance, de = kGermany, th = kThumb, ac = kAcute;
    return {
        {"Backspace after an emoji", "a" + s, kCaretAtEnd, 0, 3, 0, {kBackspace}, "a"},
        {"Delete before an emoji", "a" + s + "b", 1, 0, 1, 0, {kDelete}, "ab"},
        {"typing an emoji", "", kCaretAtEnd, 0, 0, 0, {s}, s},
        {"a caret inside a pair moves before it", "a" + s, 2, 0, 1, 0, {"x"}, "ax" + s},
        {"a range ending inside a pair takes it whole", "a" + s + "b", 0, 2, 0, 3, {kDelete}, "b"},
        {"a range starting inside a pair takes it whole", "a" + s + "b", 2, 2, 1, 3, {"z"}, "az"},
        {"Backspace after a flag", "x" + fr, kCaretAtEnd, 0, 5, 0, {kBackspace}, "x"},
        {"Delete before a flag", fr + de, 0, 0, 0, 0, {kDelete}, de},
        {"a caret inside a flag moves before it", fr, 2, 0, 0, 0, {"x"}, "x" + fr},
        {"a flag typed one indicator at a time is one character", "",
         kCaretAtEnd, 0, 0, 0, {fr.substr(0, 4), fr.substr(4), kBackspace}, ""},
        {"Backspace after a combining mark takes its letter", "cafe" + ac, kCaretAtEnd, 0, 5, 0, {kBackspace}, "caf"},
        {"Delete before a letter with its mark", "e" + ac + "x", 0, 0, 0, 0, {kDelete}, "x"},
        {"selecting the mark alone selects its letter", "cafe" + ac, 4, 1, 3, 2, {"E"}, "cafE"},
        {"Backspace after an emoji with its modifier", "a" + th, kCaretAtEnd, 0, 5, 0, {kBackspace}, "a"},
        {"the arrows step over whole characters", "a" + s + "b", kCaretAtEnd, 0, 4, 0,
         {kLeft, kLeft, kBackspace}, s + "b"},
        {"the right arrow too", fr + "b", 0, 0, 0, 0, {kRight, kDelete}, fr},
        // A change that joins its neighbours into one character leaves the caret after it.
        {"a deletion that joins two indicators into a flag", fr.substr(0, 4) + "x" + fr.substr(4), 3, 0, 3, 0,
         {kBackspace, kBackspace}, ""},
        {"typing an indicator before another", fr.substr(4), 0, 0, 0, 0, {fr.substr(0, 4), kBackspace}, ""},
        {"a mark joining its letter once a control character went", "e\x07" + ac, 2, 0, 2, 0, {kBackspace, "x"},
         "e" + ac + "x"},
        {"a deletion that joins two jamo", "\xE1\x84\x80x\xE1\x85\xA1", 2, 0, 2, 0, {kBackspace, "y"},
         "\xE1\x84\x80\xE1\x85\xA1y"},
        {"a deletion that joins across a zero-width joiner", std::string(kMan) + "\xE2\x80\x8Dx" + kWoman, 4, 0, 4, 0,
         {kBackspace, kBackspace}, ""},
    };
}

// Types keys into one kind of editor (a text field through its window's field editor, or a text
// view); each change runs the value-changing callback, which reads the text.
template <typename Editor>
void runCases(std::function<Editor*()> make, const char* kind)
{
    for (Case const& c : cases()) {
        std::unique_ptr<Editor> editor(make());
        PlainWindow w(2);  // goes first, with the editor still there to take out
        w.add(*editor);
        w.makeKey();
        Counts changes;
        std::vector<std::string> seen;
        editor->setValueChangingCallback(CountingCallback(&changes, [&] { seen.push_back(editor->text()); }));
        editor->setText(c.text);
        editor->focus();
        editor->setSelectionRange(c.start, c.length);
        unsigned int start = 0, length = 0;
        ASSERT_TRUE(editor->selectionRange(start, length)) << kind << ": " << c.name;
        EXPECT_EQ(c.gotStart, start) << kind << ": " << c.name;
        EXPECT_EQ(c.gotLength, length) << kind << ": " << c.name;
        for (std::string const& key : c.keys)
            ak::typeKey(key);
        EXPECT_EQ(c.result, editor->text()) << kind << ": " << c.name;
        ASSERT_FALSE(seen.empty()) << kind << ": " << c.name;
        EXPECT_EQ(c.result, seen.back()) << kind << ": " << c.name;
        if (std::is_same<Editor, nuv::core::TextField>::value) {
            ak::typeKey("\r");  // ends the editing
            EXPECT_EQ(c.result, editor->text()) << kind << ": " << c.name;
        }
    }
}

TEST_F(WholeCharactersTest, TextFieldsTypeDeleteAndSelectWholeCharacters)
{
    runCases<nuv::core::TextField>([] { return new nuv::core::TextField(Point(10, 10), "", 200.0); }, "text field");
}

TEST_F(WholeCharactersTest, TextViewsTypeDeleteAndSelectWholeCharacters)
{
    runCases<nuv::core::TextView>([] { return new nuv::core::TextView(Rect(10, 10, 200, 80), "", true); }, "text view");
}

// A key that brings half a surrogate pair: the text keeps everything, the half read as U+FFFD.
TEST_F(WholeCharactersTest, ALoneSurrogateTypedLosesNoText)
{
    auto typeHalves = [](auto make, const char* kind) {
        for (char16_t half : {u'\xD83D', u'\xDE00'}) {
            auto editor = make();
            PlainWindow w(2);
            w.add(*editor);
            w.makeKey();
            editor->setText("hello");
            editor->focus();
            editor->setSelectionRange(kCaretAtEnd, 0);
            ak::typeKeyUnits(std::u16string(1, half));
            EXPECT_EQ("hello\xEF\xBF\xBD", editor->text()) << kind << ": " << int(half);
        }
    };
    typeHalves([] { return std::make_unique<nuv::core::TextField>(Point(10, 10), "", 200.0); }, "text field");
    typeHalves([] { return std::make_unique<nuv::core::TextView>(Rect(10, 10, 200, 80), "", true); }, "text view");
}

// Bytes that are not UTF-8 are read as the text view reads them, in every control; nothing is
// left empty.
TEST_F(WholeCharactersTest, TextThatIsNotUTF8KeepsWhatItCanInEveryControl)
{
    struct Bytes {
        std::string in, shown;
    } texts[] = {
        {"caf\xE9", "caf\xC3\xA9"},                       // Latin-1
        {"ab\xE2\x82", "ab\xC3\xA2\xC2\x82"},             // a sequence cut short
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // an overlong form
        {"plain \xC3\xA9", "plain \xC3\xA9"},
    };
    nuv::core::TextField field(Point(10, 10), "", 100.0);
    nuv::core::Label label(Point(10, 40), "", 100.0);
    nuv::core::TextView view(Rect(10, 70, 100, 40), "", true);
    nuv::core::Button button(Point(10, 120), "", 100.0);
    nuv::core::Checkbox box(Point(10, 150), "", 100.0, nuv::core::Checkbox::OffState);
    for (Bytes const& b : texts) {
        field.setText(b.in);
        label.setText(b.in);
        view.setText(b.in);
        button.setText(b.in);
        box.setText(b.in);
        EXPECT_EQ(b.shown, view.text());
        EXPECT_EQ(b.shown, field.text());
        EXPECT_EQ(b.shown, label.text());
        EXPECT_EQ(b.shown, button.text());
        EXPECT_EQ(b.shown, box.text());
    }
}

}  // namespace
