#pragma once
// The colour of art on the implementation side: the host's colour record, plus Lab and HSB values,
// which the record has no kind for. Models are converted through the host's colour conversion
// suite; HSB to and from RGB here.
#include <string>

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"
#include "framework/geo/Angle.h"
#include "platform/appkit/NSColor.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AICustomColorSuite.h"

namespace nuv {
namespace plugin {

class Pattern;
class Gradient;

class ArtColor {
public:
    // How a pattern paints: the pattern (owned, null for none) and the placement of its tiles.
    class PatternStyle {
    public:
        PatternStyle();
        // Takes pattern as its own.
        PatternStyle(Pattern* pattern, double shiftDist, nuv::geo::Angle const& shiftAngle, Size const& scale,
                     nuv::geo::Angle const& rotate, bool reflect, nuv::geo::Angle const& reflectAngle,
                     nuv::geo::Angle const& shearAngle, nuv::geo::Angle const& shearAxis,
                     TransformMatrix const& transform);
        PatternStyle(PatternStyle const& other);
        PatternStyle& operator=(PatternStyle const& other);
        virtual ~PatternStyle();

        Pattern* pattern;
        double shiftDist;
        nuv::geo::Angle shiftAngle;
        Size scale;  // 1.0 for 100 %
        nuv::geo::Angle rotate;
        bool reflect;
        nuv::geo::Angle reflectAngle;
        nuv::geo::Angle shearAngle;
        nuv::geo::Angle shearAxis;
        TransformMatrix transform;
    };

    // How a gradient paints: the gradient (owned, null for none) and where its ramp lies.
    class GradientStyle {
    public:
        GradientStyle();
        // Takes gradient as its own.
        GradientStyle(Gradient* gradient, ArtboardPoint const& origin, nuv::geo::Angle const& angle, double length,
                      TransformMatrix const& matrix, nuv::geo::Angle const& hiliteAngle, double hiliteLength);
        GradientStyle(GradientStyle const& other);
        GradientStyle& operator=(GradientStyle const& other);
        virtual ~GradientStyle();

        Gradient* gradient;
        ArtboardPoint origin;
        nuv::geo::Angle angle;
        double length;
        TransformMatrix matrix;
        nuv::geo::Angle hiliteAngle;
        double hiliteLength;
    };

    // Implementation type codes.
    enum Type : int {
        NoneType = 0,
        GrayType = 1,
        RGBType = 2,
        CMYKType = 4,
        LabType = 8,
        HSBType = 16,
        NamedRGBType = 1024,
        NamedCMYKType = 2048,
        NamedLabType = 4096,
        PatternType = 0x100000,
        GradientType = 0x200000,
    };

    // Every caller passes the none tag.
    explicit ArtColor(AIColorTag tag);
    explicit ArtColor(AIColor const& color);
    explicit ArtColor(double gray);
    ArtColor(double c, double m, double y, double k);
    explicit ArtColor(PatternStyle const& style);
    explicit ArtColor(GradientStyle const& style);
    ArtColor(ArtColor const& other);
    ArtColor& operator=(ArtColor const& other);
    virtual ~ArtColor();

    virtual int colorType() const;
    virtual std::string name() const;
    virtual AIColor toAIColor() const;
    virtual AIGrayColorStyle toAIGrayColor() const;
    virtual AIThreeColorStyle toAIThreeColor() const;
    virtual AILabColorStyle toAILabColor() const;
    virtual AIHSBColorStyle toAIHSBColor() const;
    virtual AIFourColorStyle toAIFourColor() const;
    virtual ArtColor asGray() const;
    virtual ArtColor asRGB() const;
    virtual ArtColor asLab() const;
    virtual ArtColor asHSB() const;
    virtual ArtColor asCMYK() const;
    virtual GradientStyle gradient() const;
    virtual PatternStyle pattern() const;
    virtual bool makeNamed(std::string const& name, double tint, short flags);
    virtual short namedFlags() const;
    // Autoreleased.
    virtual NSColor* toNSColor() const;
    virtual bool operator==(ArtColor const& other) const;
    virtual bool operator!=(ArtColor const& other) const;

    static ArtColor none();
    static ArtColor FromRGB(double r, double g, double b);
    // Host ranges: L 0..100, a and b -128..127.
    static ArtColor FromLab(double l, double a, double b);
    // Hue in radians.
    static ArtColor FromHSB(double h, double s, double b);

    static ArtColor black();
    static ArtColor darkGray();
    static ArtColor gray();
    static ArtColor lightGray();
    static ArtColor white();
    static ArtColor cyan();
    static ArtColor magenta();
    static ArtColor yellow();
    static ArtColor purple();
    static ArtColor blue();
    static ArtColor green();
    static ArtColor orange();
    static ArtColor red();

    AIColor __AIColor;
    bool __isLab;
    AILabColorStyle __lab;
    bool __isHSB;
    AIHSBColorStyle __hsb;

private:
    void __construct();
    // The stored values in a host colour space (gray as the process colour 0, 0, 0, gray); false
    // for colours without flat values (none, pattern, gradient, HSB, unknown named colours).
    bool __samples(int& space, float values[4]) const;
    // The stored values converted to space; out keeps what it held when there is nothing to convert.
    bool __convertTo(int space, float* out) const;
};

}  // namespace plugin
}  // namespace nuv
