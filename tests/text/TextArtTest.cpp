// The text side of art: frame settings, its story, range and lines.
#include <type_traits>

#include "framework/Sources/text/nuvpluginTextArt.h"
#include "framework/core/art/Art.h"
#include "framework/core/text/TextArt.h"
#include "framework/core/text/TextLine.h"
#include "tests/text/TextFixture.h"

using nuv::core::TextArt;

// A copy of a text art that owns its Art would delete that Art twice.
static_assert(!std::is_copy_constructible<TextArt>::value && !std::is_copy_assignable<TextArt>::value, "");
// The plugin's text art cannot be copied either.
static_assert(!std::is_copy_constructible<nuv::plugin::TextArt>::value, "");

TEST_F(TextFixture, FrameSettingsRoundTripThroughSinglePrecision)
{
    nuv::core::Art art(frame("settings"));
    TextArt* t = art.text();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(TextArt::PointTextFrameType, t->frameType());
    EXPECT_EQ(TextArt::HorizontalLineOrientation, t->lineOrientation());

    // Settings are stored in single precision, so 1.1 reads back as the float nearest to it, and
    // 0.1 as (double)0.1f. 2.5 is exact.
    t->setSpacing(1.1);
    EXPECT_EQ(1.100000023841858, t->spacing());
    t->setColumnGutter(2.5);
    t->setRowGutter(0.1);
    EXPECT_EQ(2.5, t->columnGutter());
    EXPECT_EQ((double)0.1f, t->rowGutter());
    t->setColumnCount(3);
    t->setRowCount(2);
    EXPECT_EQ(3, t->columnCount());
    EXPECT_EQ(2, t->rowCount());
    t->setOpticalAlignment(true);
    t->setRowMajorOrder(false);
    EXPECT_TRUE(t->opticalAlignment());
    EXPECT_FALSE(t->rowMajorOrder());
    EXPECT_FALSE(t->selected());
    // Selection is set on the art and read through its text view.
    art.setSelected(true);
    EXPECT_TRUE(t->selected());

    t->setLineOrientation(TextArt::VerticalRightToLeftLineOrientation);
    EXPECT_EQ(TextArt::VerticalRightToLeftLineOrientation, t->lineOrientation());
    engine().clearCalls();
    // An orientation of 40 is out of range. It is dropped before any engine call, and the old
    // orientation stays.
    t->setLineOrientation(TextArt::LineOrientation(40));
    EXPECT_EQ(0, calls("TextFrame.SetLineOrientation"));
    EXPECT_EQ(TextArt::VerticalRightToLeftLineOrientation, t->lineOrientation());
}

TEST_F(TextFixture, ArtThatIsNoTextAnswersZero)
{
    // A group is not text, yet art.text() still returns an object.
    AIArtHandle group = doc().newArt(kArtTypeGroup, AIRealRect{0, 0, 0, 0});
    doc().placeArt(group, kPaintOrderAbove, nullptr);
    nuv::core::Art art(group);
    TextArt* t = art.text();
    ASSERT_NE(nullptr, t);
    // Every getter answers 0, empty or null for it. The frame object exists but holds a null
    // frame.
    EXPECT_EQ(0, (int)t->frameType());
    EXPECT_EQ(0, (int)t->lineOrientation());
    EXPECT_EQ(0, t->columnCount());
    EXPECT_EQ(0.0, t->spacing());
    EXPECT_TRUE(t->textLines().empty());
    EXPECT_EQ(nullptr, t->parentStory());
    EXPECT_EQ(nullptr, t->textRange());
    std::unique_ptr<ATE::ITextFrame> f = t->ateTextFrame();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsNull());

    // A text art with no art at all answers null for its frame.
    TextArt none(nullptr);
    EXPECT_EQ(0, none.columnCount());
    EXPECT_TRUE(none.textLines().empty());
    EXPECT_EQ(nullptr, none.ateTextFrame());
}

TEST_F(TextFixture, FrameGivesItsStoryRangeAndComposedLines)
{
    int id = 0;
    AIArtHandle first = frame("first line\rsecond line\rthird", &id);
    AIArtHandle second = text().threadFrame(id);
    // The first frame may show only two lines, so "third" overflows into the threaded second
    // frame.
    text().frame(first)->maxLines = 2;

    nuv::core::Art art(first);
    TextArt* t = art.text();
    EXPECT_TRUE(*t->parentStory() == publicStory(id));
    EXPECT_EQ("first line\rsecond line\r", t->textRange()->contents("\r"));
    std::vector<std::unique_ptr<nuv::core::TextLine>> lines = t->textLines();
    ASSERT_EQ(2u, lines.size());
    // "first line\r" is 11 characters long, so the second line starts at 11.
    EXPECT_EQ(11, lines[1]->ateTextLine()->GetTextRange().GetStart());

    nuv::core::Art art2(second);
    EXPECT_EQ("third", art2.text()->textRange()->contents(""));
    ASSERT_EQ(1u, art2.text()->textLines().size());

    // A line width makes the composer wrap at white space.
    text().frame(second)->type = ATE::kInPathTextFrame;
    text().frame(second)->lineWidth = 3;
    // "third and more" is 14 characters. With a width of 3 the composer makes the 5 lines given
    // below.
    publicStory(id).textRange()->insertAfter(" and more");
    EXPECT_EQ(5u, art2.text()->textLines().size());  // "thi", "rd ", "and", " mo", "re"
}
