#pragma once
// The colour of art: none, gray (ink, 1.0 black), RGB, CMYK, Lab, HSB, a named colour of the host,
// a pattern or a gradient. A deep-copy value over its own implementation colour.
#include <string>

#include "framework/core/geometry/Angle.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/TransformMatrix.h"

namespace nuv {
namespace plugin {
class ArtColor;
}
namespace core {

class ArtColor;
class Gradient;
class Pattern;
nuv::plugin::ArtColor* __accessImpl(ArtColor const& color);
ArtColor __accessCtor(nuv::plugin::ArtColor const& color);

class ArtColor {
public:
    enum Type : int {
        UnknownArtColorType = 0,
        NoneArtColorType = 1,
        GrayArtColorType = 2,
        RGBArtColorType = 4,
        CMYKArtColorType = 8,
        LabArtColorType = 16,
        HSBArtColorType = 32,
        NamedRGBArtColorType = 1024,
        NamedCMYKArtColorType = 2048,
        NamedLabArtColorType = 4096,
        PatternArtColorType = 0x100000,
        GradientArtColorType = 0x200000,
    };

    // Bits 1 and 2 of the host named colour's flags.
    enum NamedFlags : int {
        NoNamedFlags = 0,
        NamedFlagBit1 = 1,
        NamedFlagBit2 = 2,
    };

    // A colour's values in every model at once, and which model is its own.
    class Channels {
    public:
        class RGB {
        public:
            RGB(double red = 0.0, double green = 0.0, double blue = 0.0);
            RGB(RGB const& other);
            RGB& operator=(RGB const& other);
            virtual ~RGB();
            virtual bool operator==(RGB const& other) const;
            virtual bool operator!=(RGB const& other) const;

            double red;
            double green;
            double blue;
        };

        class CMYK {
        public:
            CMYK(double cyan = 0.0, double magenta = 0.0, double yellow = 0.0, double black = 0.0);
            CMYK(CMYK const& other);
            CMYK& operator=(CMYK const& other);
            virtual ~CMYK();
            virtual bool operator==(CMYK const& other) const;
            virtual bool operator!=(CMYK const& other) const;

            double cyan;
            double magenta;
            double yellow;
            double black;
        };

        // l is the host's L / 100; a and b the host's values / 128.
        class Lab {
        public:
            Lab(double l = 0.0, double a = 0.0, double b = 0.0);
            Lab(Lab const& other);
            Lab& operator=(Lab const& other);
            virtual ~Lab();
            virtual bool operator==(Lab const& other) const;
            virtual bool operator!=(Lab const& other) const;

            double l;
            double a;
            double b;
        };

        class HSB {
        public:
            HSB();
            HSB(Angle const& hue, double saturation, double brightness);
            HSB(HSB const& other);
            HSB& operator=(HSB const& other);
            virtual ~HSB();
            virtual bool operator==(HSB const& other) const;
            virtual bool operator!=(HSB const& other) const;

            Angle hue;
            double saturation;
            double brightness;
        };

        Channels();
        virtual ~Channels();

        Type type;
        double gray;
        RGB rgb;
        CMYK cmyk;
        Lab lab;
        HSB hsb;
    };

    // How a pattern paints. The record owns its pattern (null for none).
    class PatternStyle {
    public:
        PatternStyle();
        PatternStyle(Pattern const& pattern, double shiftDist, Angle const& shiftAngle, double scaleX, double scaleY,
                     Angle const& rotate, bool reflect, Angle const& reflectAngle, Angle const& shearAngle,
                     Angle const& shearAxis, TransformMatrix const& transform);
        PatternStyle(PatternStyle const& other);
        PatternStyle& operator=(PatternStyle const& other);
        virtual ~PatternStyle();

        Pattern* pattern;
        double shiftDist;
        Angle shiftAngle;
        double scaleX;  // 1.0 for 100 %
        double scaleY;
        Angle rotate;
        bool reflect;
        Angle reflectAngle;
        Angle shearAngle;
        Angle shearAxis;
        TransformMatrix transform;
    };

    // How a gradient paints. The record owns its gradient (null for none).
    class GradientStyle {
    public:
        GradientStyle();
        GradientStyle(Gradient const& gradient, ArtboardPoint const& origin, Angle const& angle, double length,
                      TransformMatrix const& matrix, Angle const& hiliteAngle, double hiliteLength);
        GradientStyle(GradientStyle const& other);
        GradientStyle& operator=(GradientStyle const& other);
        virtual ~GradientStyle();

        Gradient* gradient;
        ArtboardPoint origin;
        Angle angle;
        double length;
        TransformMatrix matrix;
        Angle hiliteAngle;
        double hiliteLength;
    };

    // Kind none.
    ArtColor();
    explicit ArtColor(double gray);
    ArtColor(double r, double g, double b);
    ArtColor(double c, double m, double y, double k);
    explicit ArtColor(nuv::plugin::ArtColor const& color);
    explicit ArtColor(PatternStyle const& style);
    explicit ArtColor(GradientStyle const& style);
    ArtColor(ArtColor const& other);
    virtual ~ArtColor();

    virtual Type colorType() const;
    virtual std::string name() const;
    virtual ArtColor asGray() const;
    virtual ArtColor asRGB() const;
    virtual ArtColor asLab() const;
    virtual ArtColor asHSB() const;
    virtual ArtColor asCMYK() const;
    virtual Channels channels() const;
    virtual GradientStyle gradient() const;
    virtual PatternStyle pattern() const;
    // Turns a gray, RGB, CMYK, Lab or HSB colour into a new named colour of the host; false (and
    // nothing changed) for any other colour.
    virtual bool makeNamed(std::string const& name, double tint, NamedFlags flags);
    virtual NamedFlags namedFlags() const;
    virtual ArtColor& operator=(ArtColor const& other);
    virtual bool operator==(ArtColor const& other) const;
    virtual bool operator!=(ArtColor const& other) const;

    static ArtColor none();
    // l 0..1, a and b -1..1 (the inverse of channels()).
    static ArtColor FromLab(double l, double a, double b);
    static ArtColor FromHSB(Angle const& hue, double s, double b);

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

private:
    friend nuv::plugin::ArtColor* __accessImpl(ArtColor const& color);

    nuv::plugin::ArtColor* _impl;
};

ArtColor::NamedFlags operator|(ArtColor::NamedFlags a, ArtColor::NamedFlags b);
ArtColor::NamedFlags& operator|=(ArtColor::NamedFlags& a, ArtColor::NamedFlags b);

}  // namespace core
}  // namespace nuv
