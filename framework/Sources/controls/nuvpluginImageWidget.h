#pragma once
// Picture ids of a control for the light and dark themes at each display scale, with rollover
// ids; pictures are the plug-in's 'PNGI' resources.
#include <cstdint>

class NSImage;

namespace nuv {
namespace plugin {

class ImageWidget {
public:
    struct ImageIDs {
        int16_t lightID, lightID_3to2x, lightID_2x, lightID_3x, lightID_4x;
        int16_t darkID, darkID_3to2x, darkID_2x, darkID_3x, darkID_4x;
        int16_t lightOverID, lightOverID_3to2x, lightOverID_2x, lightOverID_3x, lightOverID_4x;
        int16_t darkOverID, darkOverID_3to2x, darkOverID_2x, darkOverID_3x, darkOverID_4x;
        // A highlighted background while the mouse is over the control.
        bool bgOver;
    };

    ImageWidget();
    explicit ImageWidget(ImageIDs const& ids);
    virtual ~ImageWidget();
    virtual ImageIDs allImageIDs() const;
    virtual void setAllImageIDs(ImageIDs const& ids);
    virtual bool hasAnyImage() const;
    // The image (one reference, the caller's) for the display scale, or null; imageScale gets its scale.
    virtual NSImage* _getLightNSImage(double scale, double& imageScale) const;
    virtual NSImage* _getDarkNSImage(double scale, double& imageScale) const;

    // The 'PNGI' resource id loaded for the scale, or null (imageScale 0).
    static NSImage* getNSImage(int16_t id, double scale, double& imageScale);

private:
    static NSImage* byScale(int16_t id1x, int16_t id2x, int16_t id3x, int16_t id4x, double scale, double& imageScale);

    ImageIDs _ids;
};

}  // namespace plugin
}  // namespace nuv
