/*
 * Exercises widget support code against the headless platform in WindowsFixture. The tests cover
 * image-id sets, picture lookup by screen scale and theme, font fallback chains, text-widget fonts
 * and alignment, click-versus-drag tracking, the framework's built-in pictures and the PNG maker.
 * Pictures are registered with host.addResource under the kPNGI type before lookup. The png helper
 * builds a minimal file with only IHDR and IEND. Three small widget subclasses make concrete
 * widgets the tests can build directly, and each image a test gets back is released by that test.
 */
#include <zlib.h>

#include <memory>

#include "framework/Sources/controls/nuvpluginCustomEventsWidget.h"
#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginImageWidget.h"
#include "framework/Sources/controls/nuvpluginTextWidget.h"
#include "framework/core/controls/ImageWithRolloverIDs.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSTextField.h"
#include "platform/host/FrameworkImages.h"
#include "tests/windows/WindowsFixture.h"

using nuv::core::ImageIDs;
using nuv::core::ImageWithRolloverIDs;
using nuv::plugin::ImageWidget;

namespace {

// A complete one-pixel-row PNG of the given size (the size is what the headless image reads).
std::string png(uint32_t width, uint32_t height)
{
    // PNG stores lengths and CRCs big-endian, so the most significant byte is pushed first.
    auto be32 = [](std::string& s, uint32_t v) {
        for (int i = 3; i >= 0; --i)
            s.push_back(char((v >> (8 * i)) & 0xff));
    };
    // Chunk layout is the data length, then the four-byte type and the data, then a CRC over type
    // plus data only, not over the length.
    auto chunk = [&](std::string& out, const char* type, std::string const& data) {
        be32(out, uint32_t(data.size()));
        std::string body = std::string(type, 4) + data;
        out += body;
        be32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    be32(ihdr, width);
    be32(ihdr, height);
    // Bit depth 8, colour type 0 (greyscale), and zero compression, filter and interlace methods.
    ihdr += std::string("\x08\x00\x00\x00\x00", 5);
    chunk(out, "IHDR", ihdr);
    // There is no IDAT chunk, so the file carries no pixel data.
    chunk(out, "IEND", "");
    return out;
}

// Packs the four characters big-endian into one int to serve as the resource type for every
// picture these tests register.
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

class Pictured : public ImageWidget {
public:
    explicit Pictured(ImageWidget::ImageIDs const& ids) : ImageWidget(ids) {}
};

class Text : public nuv::plugin::TextWidget {
public:
    // Widget is named in the initialiser list, which the language allows only for a virtual base,
    // so the most-derived class must construct it.
    explicit Text(nuv::plugin::Rect const& frame)
        : nuv::plugin::Widget(TextFieldType, frame, ""), nuv::plugin::TextWidget(frame, "", false)
    {
        // Gives the widget a real text-field view, from which the test reads font and alignment
        // through platformWidget().
        _view = alloc<NSTextField>()->initWithFrame(frame.toNSRect());
    }
    Widget* clone() const override { return nullptr; }
};

class Tracker : public nuv::plugin::CustomEventsWidget {
public:
    // Mouse-down tracking is switched on at construction, so the mouse calls in the test are
    // tracked from the first press.
    Tracker() : CustomEventsWidget(nuv::plugin::Widget::CustomType) { _doMouseDownTracking(true); }
};

}  // namespace

TEST_F(WindowsTest, ImageIdSetsCompareAllTheirIds)
{
    // The two-id form equals the ten-id form with 5 in the first slot, 6 in the sixth and zeros
    // elsewhere.
    EXPECT_EQ(ImageIDs(5, 6), ImageIDs(5, 0, 0, 0, 0, 6, 0, 0, 0, 0));
    ImageWithRolloverIDs r(1, 2, 3, 4);
    EXPECT_EQ(1, r.lightID);
    EXPECT_EQ(2, r.lightOverID);
    EXPECT_EQ(3, r.darkID);
    EXPECT_EQ(4, r.darkOverID);
    ImageWithRolloverIDs a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20);
    ImageWithRolloverIDs b(a);
    EXPECT_EQ(a, b);
    // Changing only the last id breaks equality, so the comparison reaches the 4x ids.
    b.darkOverID_4x = 0;
    EXPECT_NE(a, b);
    ImageIDs c(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), d(c);
    d.darkID_4x = 0;
    EXPECT_NE(c, d);
    // With twelve ids, darkID is the fourth argument and lightOverID_2x the ninth, while the 3x
    // and 4x ids stay zero.
    ImageWithRolloverIDs twelve(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    EXPECT_EQ(4, twelve.darkID);
    EXPECT_EQ(0, twelve.lightID_3x);
    EXPECT_EQ(9, twelve.lightOverID_2x);
    EXPECT_EQ(10, twelve.darkOverID);
    EXPECT_EQ(0, twelve.darkOverID_4x);
}

TEST_F(WindowsTest, ImagesAreChosenByScaleAndTheme)
{
    // Each picture is id*4 pixels wide, giving 40, 44, 120 and 160, so the width shows which file
    // was chosen.
    for (int id : {10, 11, 30, 40})
        host.addResource(kPNGI, id, "", png(uint32_t(id * 4), 8));
    ImageWidget::ImageIDs ids = {};
    ids.lightID = 10;
    ids.lightID_3x = 30;
    ids.darkID = 11;
    ids.darkID_4x = 40;
    Pictured p(ids);
    // Reported width is pixel width over the chosen scale. Light at 2.5 picks the 3x picture
    // (120/3 = 40), while light at 2.0 and 2.01 fall back to the base picture, as no 2x id is set.
    // Dark at 3.5 takes the 4x picture (160/4 = 40), while dark at 3.01 and 1.0 take the base at
    // 44.
    struct Case {
        bool dark;
        double scale;
        double expectedScale;
        double expectedWidth;
    } cases[] = {
        {false, 2.5, 3, 30 * 4 / 3.0}, {false, 2.0, 1, 40}, {false, 2.01, 1, 40}, {false, 3.5, 3, 40},
        {true, 3.5, 4, 40}, {true, 3.01, 1, 44}, {true, 1.0, 1, 44},
    };
    for (Case const& c : cases) {
        // Starts at -1 so the test can see that the getter wrote the scale.
        double scale = -1;
        NSImage* image = c.dark ? p._getDarkNSImage(c.scale, scale) : p._getLightNSImage(c.scale, scale);
        ASSERT_NE(nullptr, image) << c.scale;
        EXPECT_EQ(c.expectedScale, scale) << c.scale;
        EXPECT_DOUBLE_EQ(c.expectedWidth, image->size().width) << c.scale;
        image->release();
    }
    double scale = -1;
    // Id 0 and an unregistered id both give null and report scale 0.
    EXPECT_EQ(nullptr, ImageWidget::getNSImage(0, 1.0, scale));
    EXPECT_EQ(0, scale);
    scale = -1;
    EXPECT_EQ(nullptr, ImageWidget::getNSImage(99, 1.0, scale));
    EXPECT_EQ(0, scale);
    // A resource whose bytes are not a PNG also gives null.
    host.addResource(kPNGI, 98, "", "not a picture");
    EXPECT_EQ(nullptr, ImageWidget::getNSImage(98, 1.0, scale));
    EXPECT_TRUE(p.hasAnyImage());
    // An all-zero id set has no image.
    EXPECT_FALSE(Pictured(ImageWidget::ImageIDs{}).hasAnyImage());
}

TEST_F(WindowsTest, FontsFollowTheirFallbackChain)
{
    // The system faces are always there: the chain stops at its second name unless the first exists.
    NSFont::setInstalledFontNames({"LucidaGrande-Italic", "LucidaGrande-BoldItalic"});
    EXPECT_EQ("LucidaGrande", nuv::plugin::panelPlainFontMac()->name());
    EXPECT_EQ(10, nuv::plugin::panelPlainFontMac()->pointSize());
    EXPECT_EQ(12, nuv::plugin::modalPlainFontMac()->pointSize());
    EXPECT_EQ(9, nuv::plugin::panelPlainTextFieldFontMac()->pointSize());
    // The bold face resolves even though it is not in the installed list, because the chain ends
    // at a system face.
    EXPECT_EQ("LucidaGrande-Bold", nuv::plugin::modalBoldFontMac()->name());
    NSFont* italic = nuv::plugin::modalItalicFontMac();
    EXPECT_EQ(12, italic->pointSize());
    EXPECT_EQ("LucidaGrande-Italic", italic->name());
    NSFont* boldItalic = nuv::plugin::panelBoldItalicFontMac();
    EXPECT_EQ(10, boldItalic->pointSize());
    EXPECT_EQ("LucidaGrande-BoldItalic", boldItalic->name());
    EXPECT_EQ(NSFontBoldTrait | NSFontItalicTrait, boldItalic->traits());
    // Once LucidaGrandeUI is installed, the chain takes it ahead of LucidaGrande.
    NSFont::setInstalledFontNames({"LucidaGrandeUI", "LucidaGrandeUI-Bold"});
    EXPECT_EQ("LucidaGrandeUI", nuv::plugin::basePlainFontMac(11)->name());
    EXPECT_EQ(11, nuv::plugin::basePlainFontMac(11)->pointSize());
    EXPECT_EQ("LucidaGrandeUI-Bold", nuv::plugin::panelBoldFontMac()->name());
    // Resets the installed list so later tests do not see the Lucida names.
    NSFont::setInstalledFontNames({"Helvetica", "Helvetica-Bold", "Times-Roman", "Courier"});
}

TEST_F(WindowsTest, TextWidgetsTakeTheStyledFontOfTheirWindowAndAlign)
{
    testwidgets::Dialog dialog(nuv::core::ModalDialogWindowType), panel(nuv::core::PanelWindowType);
    std::unique_ptr<Text> t(new Text(nuv::plugin::Rect(0, 0, 100, 20)));
    NSControl* view = static_cast<NSControl*>(t->platformWidget());
    // Bold and italic set before the widget joins a window leave the size unchanged. The styled
    // font is applied when the widget is added, at 12 in a dialog and 10 in a panel.
    double before = view->font()->pointSize();
    t->setBold(true);
    t->setItalic(true);
    EXPECT_EQ(before, view->font()->pointSize());
    dialog.impl()->window->addWidget(t.get());
    EXPECT_EQ(12, view->font()->pointSize());
    EXPECT_TRUE(view->font()->traits() & NSFontBoldTrait);
    dialog.impl()->window->removeWidget(t.get());
    panel.impl()->window->addWidget(t.get());
    EXPECT_EQ(10, view->font()->pointSize());
    panel.impl()->window->removeWidget(t.get());
    // Each pair is a widget alignment type and the text-field alignment it must produce, e.g. type
    // 1 gives 0.
    int expected[][2] = {{1, 0}, {2, 2}, {3, 1}, {0, 4}};
    for (auto const& e : expected) {
        t->setAlignment(nuv::plugin::TextWidget::AlignmentType(e[0]));
        EXPECT_EQ(e[1], view->alignment());
    }
    double line = NSFont::lineHeightOfSize(12);
    // The ideal height of empty text at size 12 stays within 4 of one line height plus 2.
    EXPECT_NEAR(nuv::plugin::TextWidget::idealHeight("", 408, 12), line + 2, 4.0);
    EXPECT_GT(nuv::plugin::TextWidget::idealWidth("A longer text", 20, 12),
              nuv::plugin::TextWidget::idealWidth("Short", 20, 12));
}

TEST_F(WindowsTest, CustomEventsTellAClickFromADrag)
{
    Tracker t;
    t.mouseDown(nuv::plugin::Point(5, 5), nuv::plugin::ModifierKey(0));
    EXPECT_TRUE(t.isTrackingMouseDown());
    t.mouseUp(nuv::plugin::ModifierKey(0));
    // Down then up with no move reads as state 1, a click.
    EXPECT_EQ(1, t.getClickDragState());
    t.mouseDown(nuv::plugin::Point(5, 5), nuv::core::ShiftModifierKey);
    t.mouseMove(nuv::plugin::Point(6, 5), nuv::core::ShiftModifierKey);
    // The pointer returns to its starting point, yet any move between down and up still counts as
    // a drag (state 2).
    t.mouseMove(nuv::plugin::Point(5, 5), nuv::core::ShiftModifierKey);
    t.mouseUp(nuv::core::ShiftModifierKey);
    EXPECT_EQ(2, t.getClickDragState());
    // The drag keeps the modifiers it was made with, and tracking ends at mouseUp.
    EXPECT_EQ(nuv::core::ShiftModifierKey, t.getClickDragModifiers());
    EXPECT_FALSE(t.isTrackingMouseDown());
}

TEST_F(WindowsTest, TheFrameworkPicturesAreThePluginsResources)
{
    for (host::FrameworkImage const& image : host::frameworkImages()) {
        double scale = 0;
        // Every built-in picture loads at scale 2, so its size in points is half its pixel size.
        NSImage* loaded = ImageWidget::getNSImage(int16_t(image.id), 2.0, scale);
        ASSERT_NE(nullptr, loaded) << image.id;
        EXPECT_EQ(2.0, scale);
        EXPECT_EQ(image.width / 2.0, loaded->size().width);
        EXPECT_EQ(image.height / 2.0, loaded->size().height);
        loaded->release();
    }
    // A picture of the plug-in's own under the same id replaces the framework's.
    host.addResource(kPNGI, 150, "", png(64, 64));
    double scale = 0;
    NSImage* replaced = ImageWidget::getNSImage(150, 1.0, scale);
    ASSERT_NE(nullptr, replaced);
    // The plug-in's 64-pixel picture is loaded at scale 1, so its width is 64.
    EXPECT_EQ(64, replaced->size().width);
    replaced->release();
}

TEST_F(WindowsTest, MadePicturesAreCompletePNGs)
{
    std::string bytes = host::makePNG(3, 2, 200);
    // Inflate the image data and check the rows.
    std::size_t at = bytes.find("IDAT");
    ASSERT_NE(std::string::npos, at);
    // The chunk length sits in the four bytes just before the IDAT type, read big-endian.
    uint32_t len = (uint8_t(bytes[at - 4]) << 24) | (uint8_t(bytes[at - 3]) << 16) | (uint8_t(bytes[at - 2]) << 8) | uint8_t(bytes[at - 1]);
    std::string z = bytes.substr(at + 4, len);
    unsigned char raw[64];
    uLongf rawLen = sizeof raw;
    ASSERT_EQ(Z_OK, uncompress(raw, &rawLen, reinterpret_cast<const Bytef*>(z.data()), uLong(z.size())));
    // Two rows of one filter byte plus three greyscale pixels give 8 bytes. Filter 0 is followed
    // by the fill value 200.
    EXPECT_EQ(8u, rawLen);
    EXPECT_EQ(0, raw[0]);
    EXPECT_EQ(200, raw[1]);
    // The CRC covers the type and the data, len + 4 bytes starting at the type, and is stored just
    // after the data.
    uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at), uInt(len + 4)));
    std::size_t c = at + 4 + len;
    uint32_t stored = (uint8_t(bytes[c]) << 24) | (uint8_t(bytes[c + 1]) << 16) | (uint8_t(bytes[c + 2]) << 8) | uint8_t(bytes[c + 3]);
    EXPECT_EQ(crc, stored);
}
