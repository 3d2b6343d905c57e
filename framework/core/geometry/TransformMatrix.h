/*
 * Declares a matrix whose six public coefficients are the state callers read and write. Each
 * method refreshes an owned implementation object from them through _push and, after changing it,
 * copies back through _pull. The implementation type is only forward-declared here, so users of
 * this header never need its definition.
 */
#pragma once
// The public matrix: six public numbers mirrored over an owned implementation matrix. Equality is exact.
#include "framework/core/geometry/Angle.h"

namespace nuv {
namespace plugin {
class TransformMatrix;
}
namespace core {

class TransformMatrix;
// Framework-side entry points: the first pushes the coefficients and hands out the owned object,
// and the second wraps an implementation matrix in a new public one.
nuv::plugin::TransformMatrix* __accessImpl(TransformMatrix const& matrix);
TransformMatrix __accessCtor(nuv::plugin::TransformMatrix const& matrix);

class TransformMatrix {
public:
    TransformMatrix();
    TransformMatrix(double a, double b, double c, double d, double tx, double ty);
    TransformMatrix(TransformMatrix const& other);
    explicit TransformMatrix(nuv::plugin::TransformMatrix const& matrix);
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

private:
    friend nuv::plugin::TransformMatrix* __accessImpl(TransformMatrix const& matrix);

    void _push() const;
    void _pull();

    // Owned: each constructor makes one and the destructor deletes it.
    nuv::plugin::TransformMatrix* _impl;
};

}  // namespace core
}  // namespace nuv
