/*
 * Holds a control's picture ids and loads the pictures. byScale walks down from 4x to 1x and takes
 * the first id that is set and fits the display scale. getNSImage reads the 'PNGI' resource, wraps
 * its bytes and shrinks the image by the picture's own scale so it draws at point size. Setting
 * new ids asks the widget to refresh its look through _adjustBrightness.
 */
#include "framework/Sources/controls/nuvpluginImageWidget.h"

#include <cstring>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSImage.h"

namespace nuv {
namespace plugin {

namespace {

const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

}  // namespace

// Every id is zero and bgOver is false, which means no pictures.
ImageWidget::ImageWidget() { std::memset(&_ids, 0, sizeof _ids); }

ImageWidget::ImageWidget(ImageIDs const& ids) : _ids(ids) {}

ImageWidget::~ImageWidget() {}

ImageWidget::ImageIDs ImageWidget::allImageIDs() const { return _ids; }

void ImageWidget::setAllImageIDs(ImageIDs const& ids)
{
    _ids = ids;
    // Only a real widget is re-themed; a bare mixin just stores the ids.
    if (Widget* widget = dynamic_cast<Widget*>(this))
        widget->_adjustBrightness();
}

bool ImageWidget::hasAnyImage() const
{
    // The twenty ids are checked; bgOver is not a picture and does not count.
    const int16_t* all[] = {&_ids.lightID,     &_ids.lightID_3to2x,     &_ids.lightID_2x,     &_ids.lightID_3x,
                            &_ids.lightID_4x,  &_ids.darkID,            &_ids.darkID_3to2x,   &_ids.darkID_2x,
                            &_ids.darkID_3x,   &_ids.darkID_4x,         &_ids.lightOverID,    &_ids.lightOverID_3to2x,
                            &_ids.lightOverID_2x, &_ids.lightOverID_3x, &_ids.lightOverID_4x, &_ids.darkOverID,
                            &_ids.darkOverID_3to2x, &_ids.darkOverID_2x, &_ids.darkOverID_3x, &_ids.darkOverID_4x};
    for (const int16_t* id : all)
        if (*id != 0)
            return true;
    return false;
}

NSImage* ImageWidget::byScale(int16_t id1x, int16_t id2x, int16_t id3x, int16_t id4x, double scale,
                              double& imageScale)
{
    // Each tier needs both the scale past its mark and an id that is set. At scale 2 a set 2x id
    // wins, and 1.5 also picks it. At scale 4 with only the 1x and 2x ids set, the 2x id is used.
    // A scale of 3.005 still counts as 3.
    if (scale > 3.01 && id4x != 0)
        return getNSImage(id4x, 4, imageScale);
    if (scale > 2.01 && id3x != 0)
        return getNSImage(id3x, 3, imageScale);
    if (scale > 1.01 && id2x != 0)
        return getNSImage(id2x, 2, imageScale);
    // The 1x id is the last resort even when it is zero, and zero yields null.
    return getNSImage(id1x, 1, imageScale);
}

NSImage* ImageWidget::_getLightNSImage(double scale, double& imageScale) const
{
    return byScale(_ids.lightID, _ids.lightID_2x, _ids.lightID_3x, _ids.lightID_4x, scale, imageScale);
}

NSImage* ImageWidget::_getDarkNSImage(double scale, double& imageScale) const
{
    return byScale(_ids.darkID, _ids.darkID_2x, _ids.darkID_3x, _ids.darkID_4x, scale, imageScale);
}

NSImage* ImageWidget::getNSImage(int16_t id, double scale, double& imageScale)
{
    // imageScale is cleared first, so every failure leaves it at 0.
    imageScale = 0;
    BasePlugin* plugin = BasePlugin::instance();
    if (id == 0 || !plugin || scale <= 0)
        return nullptr;
    char* bytes = nullptr;
    uint32_t size = 0;
    if (!plugin->resourceData(kPNGI, id, bytes, size) || !bytes)
        return nullptr;
    NSData* data = static_cast<NSData*>(alloc<NSData>()->initWithBytes_length(bytes, size));
    delete[] bytes;
    // The caller takes this reference and must release it.
    NSImage* image = static_cast<NSImage*>(alloc<NSImage>()->initWithData(data));
    if (data)
        data->release();
    if (!image)
        return nullptr;
    NSSize s = image->size();
    // A 64 by 64 picture loaded at 2x becomes 32 by 32 points, with imageScale 2.
    image->setSize(NSMakeSize(s.width / scale, s.height / scale));
    imageScale = scale;
    return image;
}

}  // namespace plugin
}  // namespace nuv
