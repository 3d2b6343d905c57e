#include "framework/Sources/controls/nuvpluginLabel.h"

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaImageLabel.h"
#include "framework/cocoa/x3b1d7e42CocoaTextLabel.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTrackingArea.h"

namespace nuv {
namespace plugin {

namespace {
const NSTrackingAreaOptions kTracking = 0x43;  // entered and exited, moved, in the active application

bool dark()
{
    Illustrator* app = Illustrator::instance();
    return app && app->uiThemeDark();
}

ImageWidget::ImageIDs noImages() { return ImageWidget::ImageIDs(); }
}  // namespace

Label::Label(Point const& origin, double width, std::string const& text)
    : Widget(LabelType, Rect(origin.x, origin.y, width, 18), text),
      TextWidget(Rect(origin.x, origin.y, width, 18), text, false), ClickWidget(), ImageWidget(noImages()),
      _linkedTextField(nullptr), _linkedTextView(nullptr), _imageLabel(false)
{
    acquireSuite<AIUIThemeSuite>();
    _frameAdjustment = Rect(0, 0, 0, 0);
    _constructMac(Rect(origin.x, origin.y, width, 18));
    __constructCommon(text);
}

Label::Label(Rect const& frame, ImageWidget::ImageIDs const& ids)
    : Widget(LabelType, frame, ""), TextWidget(frame, "", false), ClickWidget(), ImageWidget(ids),
      _linkedTextField(nullptr), _linkedTextView(nullptr), _imageLabel(false)
{
    _imageLabel = hasAnyImage();
    _frameAdjustment = Rect(0, 0, 0, 0);
    _constructMac(frame);
    __constructCommon("");
}

Label::Label(Label const& other)
    : Widget(LabelType, other._uiFrame(), other.text()), TextWidget(other._uiFrame(), other.text(), false),
      ClickWidget(), ImageWidget(other.allImageIDs()), _linkedTextField(nullptr), _linkedTextView(nullptr), _imageLabel(other._imageLabel)
{
    _frameAdjustment = other._frameAdjustment;
    _constructMac(other._uiFrame());
    __constructCommon(other.text());
    if (other.clickCallback())
        setClickCallback(other.clickCallback()->clone());
}

Label::~Label()
{
    __dropLink();
    if (auto* t = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view))
        t->setLabelWidget(nullptr);
    if (auto* i = dynamic_cast<x3b1d7e42CocoaImageLabel*>(_view))
        i->setLabelWidget(nullptr);
}

Label* Label::clone() const { return new Label(*this); }

void Label::_constructMac(Rect const& frame)
{
    if (_imageLabel) {
        auto* view = static_cast<x3b1d7e42CocoaImageLabel*>(alloc<x3b1d7e42CocoaImageLabel>()->initWithFrame(frame.toNSRect()));
        view->setImageScaling(NSImageScaleNone);
        view->setLabelWidget(this);
        _view = view;
    } else {
        auto* view = static_cast<x3b1d7e42CocoaTextLabel*>(alloc<x3b1d7e42CocoaTextLabel>()->initWithFrame(frame.toNSRect()));
        view->setSelectable(false);
        view->setEditable(false);
        view->setBordered(false);
        view->setBezeled(false);
        view->setDrawsBackground(false);
        view->setAlignment(NSTextAlignmentLeft);
        view->setFont(panelPlainFontMac());
        view->setLabelWidget(this);
        _view = view;
    }
    __addTrackingArea();
    TextWidget::_constructMac();
    _adjustBrightness();
    _setupClickCallback(0);
}

void Label::__addTrackingArea()
{
    NSTrackingArea* area = alloc<NSTrackingArea>()->initWithRect_options_owner_userInfo(_view->bounds(), kTracking, _view, nullptr);
    _view->addTrackingArea(area);
    area->release();
}

void Label::__constructCommon(std::string const& text)
{
    _linkedTextField = nullptr;
    _linkedTextView = nullptr;
    setText(text);
    _labelTooltip = "";
}

void Label::setBold(bool bold)
{
    if (!_imageLabel)
        TextWidget::setBold(bold);
}

void Label::setItalic(bool italic)
{
    if (!_imageLabel)
        TextWidget::setItalic(italic);
}

TextWidget::AlignmentType Label::alignment() const
{
    return _imageLabel ? AlignmentType(0) : TextWidget::alignment();
}

void Label::setAlignment(AlignmentType alignment)
{
    if (!_imageLabel)
        TextWidget::setAlignment(alignment);
}

void Label::click()
{
    ClickWidget::click();
    if (!enabled())
        return;
    if (_linkedTextField)
        _linkedTextField->focus();
    else if (_linkedTextView)
        _linkedTextView->focus();
}

void Label::setFrame(Rect const& frame)
{
    Widget::setFrame(frame);
    if (!_view)
        return;
    std::vector<NSTrackingArea*> areas = _view->trackingAreaList();
    for (NSTrackingArea* a : areas)
        _view->removeTrackingArea(a);
    __addTrackingArea();
}

std::string Label::text() const
{
    auto* view = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view);
    if (_imageLabel || !view)
        return "";
    NSString* s = view->stringValue();
    return s ? s->UTF8String() : "";
}

void Label::setText(std::string const& text)
{
    if (_imageLabel)
        return;
    Widget::setText(text);
    if (auto* view = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view))
        view->setStringValue(NSString::stringWithUTF8String(text.c_str()));
}

bool Label::__showThemePicture()
{
    ImageWidget::ImageIDs ids = allImageIDs();
    double scale = 0;
    NSImage* image = ImageWidget::getNSImage(dark() ? ids.darkID : ids.lightID, 1.0, scale);
    auto* view = dynamic_cast<x3b1d7e42CocoaImageLabel*>(_view);
    if (!image)
        return false;
    if (view)
        view->setImage(image);
    image->release();
    return true;
}

void Label::setAllImageIDs(ImageWidget::ImageIDs const& ids)
{
    if (!_imageLabel) {
        ImageWidget::ImageIDs kept = allImageIDs();
        kept.bgOver = ids.bgOver;
        ImageWidget::setAllImageIDs(kept);
        return;
    }
    ImageWidget::setAllImageIDs(ids);
    __showThemePicture();
}

TextField* Label::linkedTextField() const { return _linkedTextField; }

void Label::setLinkedTextField(TextField* field)
{
    if (field && field->linkedLabel()) {
        field->linkedLabel()->setLinkedTextField(nullptr);
        field->__setLinkedLabelPointer(nullptr);
    }
    __dropLink();
    _linkedTextField = field;
    if (field)
        field->__setLinkedLabelPointer(this);
}

void Label::__dropLink()
{
    if (_linkedTextField)
        _linkedTextField->__setLinkedLabelPointer(nullptr);
    _linkedTextField = nullptr;
    if (_linkedTextView)
        _linkedTextView->__setLinkedLabelPointer(nullptr);
    _linkedTextView = nullptr;
}

TextView* Label::linkedTextView() const { return _linkedTextView; }

void Label::setLinkedTextView(TextView* view)
{
    if (view && view->linkedLabel()) {
        view->linkedLabel()->setLinkedTextView(nullptr);
        view->__setLinkedLabelPointer(nullptr);
    }
    __dropLink();
    _linkedTextView = view;
    if (view)
        view->__setLinkedLabelPointer(this);
}

std::string Label::tooltip() const { return _labelTooltip; }

void Label::setTooltip(std::string const& tooltip) { _labelTooltip = tooltip; }

bool Label::hasFocus() const
{
    if (auto* t = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view))
        return t->hasFocus();
    if (auto* i = dynamic_cast<x3b1d7e42CocoaImageLabel*>(_view))
        return i->hasFocus();
    return false;
}

void Label::_adjustBrightness()
{
    if (_imageLabel) {
        __showThemePicture();
        return;
    }
    auto* view = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view);
    Illustrator* app = Illustrator::instance();
    if (!view || !app)
        return;
    Color c = enabled() ? app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::TextThemeComponent)
                        : (dark() ? Color::lightGray() : Color::darkGray());
    view->setTextColor(c.toNSColor());
}

}  // namespace plugin
}  // namespace nuv
