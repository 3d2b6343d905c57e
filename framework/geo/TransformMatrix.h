#pragma once
// A plain affine matrix with row vectors: (x, y) maps to (a·x + c·y + tx, b·x + d·y + ty).
// ty is held in the host's y-up orientation, as the host's matrix record carries it.
#include "framework/geo/Angle.h"

namespace nuv {
namespace geo {

class TransformMatrix {
public:
    TransformMatrix();
    TransformMatrix(double a, double b, double c, double d, double tx, double ty);
    TransformMatrix(TransformMatrix const& other);
    virtual ~TransformMatrix();

    virtual void setIdentity();
    virtual bool isIdentity() const;
    virtual void setTranslate(double tx, double ty);
    virtual void setRotate(Angle const& angle);
    virtual void setScale(double sx, double sy);
    virtual void concatTranslate(double tx, double ty);
    virtual void concatRotate(Angle const& angle);
    virtual void concatScale(double sx, double sy);
    virtual void concat(TransformMatrix const& m);
    virtual double determinant() const;
    virtual bool degenerate() const;
    virtual bool invert(TransformMatrix& out) const;
    virtual bool operator==(TransformMatrix const& m) const;
    virtual bool operator!=(TransformMatrix const& m) const;
    virtual TransformMatrix& operator=(TransformMatrix const& m);
    virtual TransformMatrix operator*(TransformMatrix const& m) const;
    virtual TransformMatrix& operator*=(TransformMatrix const& m);

    double a;
    double b;
    double c;
    double d;
    double tx;
    double ty;
};

}  // namespace geo
}  // namespace nuv
