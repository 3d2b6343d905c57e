/*
 * A value type whose two public fields hold the real state. The owned object is a scratch copy
 * that _push refreshes before use. The two free functions let framework code reach that object, or
 * wrap a nuv::geo::Size in a new Size.
 */
#pragma once
// The public size: width and height mirrored over an owned plain size. Equality is relative.
#include "framework/core/geometry/Angle.h"
#include "framework/geo/Size.h"

namespace nuv {
namespace core {

class Size;
nuv::geo::Size* __accessImpl(Size const& size);
Size __accessCtor(nuv::geo::Size const& size);

class Size {
public:
    Size();
    Size(double width, double height);
    Size(Size const& other);
    explicit Size(nuv::geo::Size const& size);
    virtual ~Size();

    virtual Size& operator=(Size const& other);
    virtual bool operator==(Size const& other) const;
    virtual bool operator!=(Size const& other) const;
    virtual Size operator+(Size const& other) const;
    virtual Size& operator+=(Size const& other);
    virtual Size operator-(Size const& other) const;
    virtual Size& operator-=(Size const& other);
    virtual Angle diagonalAngle() const;
    virtual double diagonalLength() const;

    double width;
    double height;

private:
    friend nuv::geo::Size* __accessImpl(Size const& size);

    void _push() const;
    void _pull();

    // Owned: each constructor makes one, the destructor deletes it, and no two instances share
    // one.
    nuv::geo::Size* _impl;
};

}  // namespace core
}  // namespace nuv
