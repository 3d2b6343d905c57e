/*
 * Declares an angle value type with comparison, arithmetic, conversion among four units, range
 * folding, quadrant tests and trigonometry. The arithmetic, comparison and unit methods are
 * virtual. The range, quadrant and trigonometric ones are not, so a subclass cannot override them.
 * Every range and constrain method is const and returns a new Angle, leaving the receiver
 * unchanged.
 */
#pragma once
// The plain angle: one double in radians. Nothing normalises it except the operations that say so.

namespace nuv {
namespace geo {

class Angle {
public:
    // The enumerators start at 1, so a Units value of 0 names no unit.
    enum Units : int {
        Radians = 1,
        Degrees = 2,
        Gradians = 3,
        Turns = 4,
    };

    Angle();
    Angle(double value, Units units);
    Angle(Angle const& other);
    virtual ~Angle();

    // The tolerance is itself an Angle, so it can be built in any of the four units.
    virtual bool equalWithinTol(Angle const& other, Angle const& tolerance) const;
    virtual bool operator==(Angle const& other) const;
    virtual bool operator!=(Angle const& other) const;
    virtual bool operator<(Angle const& other) const;
    virtual bool operator<=(Angle const& other) const;
    virtual bool operator>(Angle const& other) const;
    virtual bool operator>=(Angle const& other) const;
    virtual Angle operator-() const;
    virtual Angle operator+(Angle const& other) const;
    virtual Angle operator-(Angle const& other) const;
    // Multiplication and division combine two Angles, so a plain factor has to be made into an
    // Angle before it can scale one.
    virtual Angle operator*(Angle const& other) const;
    virtual Angle operator/(Angle const& other) const;
    virtual Angle& operator=(Angle const& other);
    virtual Angle& operator+=(Angle const& other);
    virtual Angle& operator-=(Angle const& other);
    virtual Angle& operator*=(Angle const& other);
    virtual Angle& operator/=(Angle const& other);
    virtual double asRadians() const;
    virtual double asDegrees() const;
    virtual double asGradians() const;
    virtual double asTurns() const;
    virtual double valueInUnits(Units units) const;
    virtual void setValueInUnits(double value, Units units);

    Angle range0To2Pi() const;
    Angle rangeNegPiToPi() const;
    Angle nearest45() const;
    Angle constrain0ToPi() const;
    Angle constrainPiOver2To3PiOver2() const;
    Angle constrainPiTo2Pi() const;
    Angle constrainNegPiOver2ToPiOver2() const;
    Angle delta(Angle const& other) const;
    Angle bisect(Angle const& other) const;
    bool firstQuadrant() const;
    bool secondQuadrant() const;
    bool thirdQuadrant() const;
    bool fourthQuadrant() const;
    int quadrantNumber() const;
    // The tolerance here is a plain double; TransformMatrix::setRotate passes 1e-10.
    double sin(double tolerance) const;
    double cos(double tolerance) const;
    double tan(double tolerance) const;

    static Angle Zero();
    static Angle Pi();
    static Angle TwoPi();
    static Angle asin(double value, double tolerance);
    static Angle acos(double value, double tolerance);
    static Angle atan(double value, double tolerance);

private:
    Angle _constrainCustom(double low, double high) const;
    static double _convertAngleToRadians(double value, Units units);
    static double _convertRadiansToUnits(double radians, Units units);

    // This is the only data member, so every unit view and every comparison comes from it.
    double _radians;
};

}  // namespace geo
}  // namespace nuv
