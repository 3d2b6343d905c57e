/*
 * Declares the public Angle: a class with virtual members that holds one geo::Angle pointer. It
 * also declares the namespace-scope __accessImpl and __accessCtor, which other wrappers use to
 * reach or wrap the geo angle. Arithmetic between two angles and comparisons go to the geo type.
 * Scaling by a number is declared here separately.
 */
#pragma once
// The public angle: owns one plain angle and forwards to it; adds arithmetic with plain numbers.
#include "framework/geo/Angle.h"

namespace nuv {
namespace core {

// Declared ahead of the class so that the friend declarations inside it refer to these
// namespace-scope functions.
class Angle;
nuv::geo::Angle* __accessImpl(Angle const& angle);
Angle __accessCtor(nuv::geo::Angle const& angle);

class Angle {
public:
    // Angle.cpp casts these numbers straight to geo::Angle::Units, so they must line up with that
    // enum's numbering.
    enum Units : int {
        Radians = 1,
        Degrees = 2,
        Gradians = 3,
        Turns = 4,
    };

    Angle();
    Angle(double value, Units units);
    Angle(Angle const& other);
    // Explicit, so a geo angle never turns into a public Angle implicitly; the value is copied.
    explicit Angle(nuv::geo::Angle const& angle);
    virtual ~Angle();

    // Compares within a tolerance that is itself an Angle.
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
    virtual Angle operator*(Angle const& other) const;
    virtual Angle operator/(Angle const& other) const;
    virtual Angle& operator=(Angle const& other);
    virtual Angle& operator+=(Angle const& other);
    virtual Angle& operator-=(Angle const& other);
    virtual Angle& operator*=(Angle const& other);
    virtual Angle& operator/=(Angle const& other);
    // Scaling by a plain number goes through radians.
    virtual Angle operator*(double k) const;
    virtual Angle operator/(double k) const;
    virtual Angle& operator*=(double k);
    virtual Angle& operator/=(double k);
    virtual double asRadians() const;
    virtual double asDegrees() const;
    virtual double asGradians() const;
    virtual double asTurns() const;
    virtual double valueInUnits(Units units) const;
    virtual void setValueInUnits(double value, Units units);
    // These return new angles and leave this one unchanged.
    virtual Angle range0To2Pi() const;
    virtual Angle rangeNegPiToPi() const;
    virtual Angle nearest45() const;
    virtual Angle constrain0ToPi() const;
    virtual Angle constrainPiOver2To3PiOver2() const;
    virtual Angle constrainPiTo2Pi() const;
    virtual Angle constrainNegPiOver2ToPiOver2() const;
    virtual Angle bisect(Angle const& other) const;
    virtual Angle delta(Angle const& other) const;
    virtual bool firstQuadrant() const;
    virtual bool secondQuadrant() const;
    virtual bool thirdQuadrant() const;
    virtual bool fourthQuadrant() const;
    virtual int quadrantNumber() const;
    virtual double sin(double tolerance) const;
    virtual double cos(double tolerance) const;
    virtual double tan(double tolerance) const;

    // Factories that wrap the corresponding geo values.
    static Angle Zero();
    static Angle Pi();
    static Angle TwoPi();
    static Angle asin(double value, double tolerance);
    static Angle acos(double value, double tolerance);
    static Angle atan(double value, double tolerance);

private:
    friend nuv::geo::Angle* __accessImpl(Angle const& angle);
    friend Angle __accessCtor(nuv::geo::Angle const& angle);

    // Owned: allocated by each constructor and deleted by the destructor.
    nuv::geo::Angle* _impl;
};

// Lets a number come first in a product.
Angle operator*(double k, Angle const& angle);

}  // namespace core
}  // namespace nuv
