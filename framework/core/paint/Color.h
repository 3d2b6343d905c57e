#pragma once
// The interface colour: r, g, b and opacity (0..1) as public fields mirrored over an owned
// implementation colour, which does the conversions. Equality is relative (ten double epsilons).

namespace nuv {
namespace plugin {
class Color;
}
namespace core {

class Color;
nuv::plugin::Color* __accessImpl(Color const& color);
Color __accessCtor(nuv::plugin::Color const& color);

class Color {
public:
    Color();
    Color(double r, double g, double b, double opacity);
    explicit Color(nuv::plugin::Color const& color);
    Color(Color const& other);
    virtual ~Color();

    virtual void lighten(double f);
    virtual void darken(double f);
    virtual Color& operator=(Color const& other);
    virtual bool operator==(Color const& other) const;
    virtual bool operator!=(Color const& other) const;

    static Color black();
    static Color darkGray();
    static Color gray();
    static Color lightGray();
    static Color white();
    static Color magenta();
    static Color purple();
    static Color blue();
    static Color cyan();
    static Color green();
    static Color yellow();
    static Color orange();
    static Color red();

    double r;
    double g;
    double b;
    double opacity;

private:
    friend nuv::plugin::Color* __accessImpl(Color const& color);

    void _push() const;
    void _pull();

    nuv::plugin::Color* _impl;
};

}  // namespace core
}  // namespace nuv
