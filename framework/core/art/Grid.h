#pragma once
// The grid of the current document: spacing and subdivisions, style, light and dark colours,
// whether it is drawn behind the art, and, in the document's current view, whether it shows and
// whether art snaps to it. It keeps nothing: every call works on the document current then, and
// with no document open answers the defaults below and changes nothing.
#include <cstdint>

#include "framework/core/paint/Color.h"

namespace nuv {
namespace core {

class Grid {
public:
    class Spacing {
    public:
        Spacing() : spacing(72.0), subdivisions(8) {}
        Spacing(double s, int32_t d) : spacing(s), subdivisions(d) {}
        virtual ~Spacing() {}

        // Between grid lines, in document units.
        double spacing;
        int32_t subdivisions;
    };

    enum Style {
        GraphStyle = 10,
        DottedStyle = 20,
    };

    Grid();
    ~Grid();

    // Light grey (0.75) without a document; opaque black when the host refuses the settings.
    Color lightColor() const;
    void setLightColor(Color const& color);
    // Dark grey (0.25) without a document; opaque black when the host refuses the settings.
    Color darkColor() const;
    void setDarkColor(Color const& color);
    // {72, 8} without a document; {0, 0} when the host refuses the settings.
    Spacing spacing() const;
    // The spacing travels in single precision.
    void setSpacing(double spacing, int32_t subdivisions);
    void setSpacing(Spacing const& spacing);
    // 0 without a document or for a host style without a value here.
    Style style() const;
    // Any value but DottedStyle asks for lines.
    void setStyle(Style style);
    bool behindArt() const;
    void setBehindArt(bool behind);
    bool visible() const;
    bool snaps() const;
    // Showing and hiding keep snapping as it is; setSnaps keeps the visibility.
    void show();
    void hide();
    void setVisible(bool visible);
    void setSnaps(bool snaps);
};

}  // namespace core
}  // namespace nuv
