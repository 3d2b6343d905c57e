/*
 * Mirrors six public coefficients over an owned nuv::plugin::TransformMatrix, which does all the
 * arithmetic. Each operation pushes the coefficients into that object and calls it, then pulls
 * them back if it changed them. This means direct writes to a through ty take effect on the next
 * call. Operations that take another matrix or an Angle hand over that operand through _push or
 * __accessImpl. Assignment copies only the coefficients and leaves the owned object to be
 * refreshed on its next use.
 */
#include "framework/core/geometry/TransformMatrix.h"

#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"

namespace nuv {
namespace core {

nuv::plugin::TransformMatrix* __accessImpl(TransformMatrix const& matrix)
{
    matrix._push();
    return matrix._impl;
}

TransformMatrix __accessCtor(nuv::plugin::TransformMatrix const& matrix) { return TransformMatrix(matrix); }

// The identity values given here are replaced straight away by _pull from the new owned object.
TransformMatrix::TransformMatrix()
    : a(1.0), b(0.0), c(0.0), d(1.0), tx(0.0), ty(0.0), _impl(new nuv::plugin::TransformMatrix())
{
    _pull();
}

TransformMatrix::TransformMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
    : a(1.0), b(0.0), c(0.0), d(1.0), tx(0.0), ty(0.0), _impl(new nuv::plugin::TransformMatrix(a_, b_, c_, d_, tx_, ty_))
{
    _pull();
}

// The owned object is built from the other's public coefficients, not from its owned object, which
// may lag behind them.
TransformMatrix::TransformMatrix(TransformMatrix const& m)
    : a(1.0), b(0.0), c(0.0), d(1.0), tx(0.0), ty(0.0),
      _impl(new nuv::plugin::TransformMatrix(m.a, m.b, m.c, m.d, m.tx, m.ty))
{
    _pull();
}

TransformMatrix::TransformMatrix(nuv::plugin::TransformMatrix const& matrix)
    : a(1.0), b(0.0), c(0.0), d(1.0), tx(0.0), ty(0.0), _impl(new nuv::plugin::TransformMatrix(matrix))
{
    _pull();
}

TransformMatrix::~TransformMatrix()
{
    delete _impl;
    _impl = nullptr;
}

void TransformMatrix::_push() const
{
    _impl->a = a;
    _impl->b = b;
    _impl->c = c;
    _impl->d = d;
    _impl->tx = tx;
    _impl->ty = ty;
}

void TransformMatrix::_pull()
{
    a = _impl->a;
    b = _impl->b;
    c = _impl->c;
    d = _impl->d;
    tx = _impl->tx;
    ty = _impl->ty;
}

void TransformMatrix::setIdentity()
{
    _push();
    _impl->setIdentity();
    _pull();
}

bool TransformMatrix::isIdentity() const
{
    _push();
    return _impl->isIdentity();
}

void TransformMatrix::setTranslate(double tx_, double ty_)
{
    _push();
    _impl->setTranslate(tx_, ty_);
    _pull();
}

void TransformMatrix::setRotate(Angle const& angle)
{
    _push();
    _impl->setRotate(*__accessImpl(angle));
    _pull();
}

void TransformMatrix::setScale(double sx, double sy)
{
    _push();
    _impl->setScale(sx, sy);
    _pull();
}

void TransformMatrix::concatTranslate(double tx_, double ty_)
{
    _push();
    _impl->concatTranslate(tx_, ty_);
    _pull();
}

void TransformMatrix::concatRotate(Angle const& angle)
{
    _push();
    _impl->concatRotate(*__accessImpl(angle));
    _pull();
}

void TransformMatrix::concatScale(double sx, double sy)
{
    _push();
    _impl->concatScale(sx, sy);
    _pull();
}

void TransformMatrix::concat(TransformMatrix const& m)
{
    _push();
    m._push();
    // Pushing m as well lets concat see m's latest coefficients; when m is this matrix, both
    // pushes write the same object.
    _impl->concat(*m._impl);
    _pull();
}

double TransformMatrix::determinant() const
{
    _push();
    return _impl->determinant();
}

bool TransformMatrix::degenerate() const
{
    _push();
    return _impl->degenerate();
}

bool TransformMatrix::invert(TransformMatrix& out) const
{
    _push();
    // The result goes to a scratch matrix so that a failed inversion leaves out's values alone,
    // even when out is this matrix.
    nuv::plugin::TransformMatrix result;
    if (!_impl->invert(result))
        return false;
    *out._impl = result;
    // Only out is pulled: this matrix is const and stays as it was unless out is this same object.
    out._pull();
    return true;
}

bool TransformMatrix::operator==(TransformMatrix const& m) const
{
    _push();
    m._push();
    // Both sides are pushed, then compared through the owned objects, so the result follows the
    // owned type's equality on the current coefficients.
    return *_impl == *m._impl;
}

bool TransformMatrix::operator!=(TransformMatrix const& m) const { return !operator==(m); }

TransformMatrix& TransformMatrix::operator=(TransformMatrix const& m)
{
    if (this != &m) {
        a = m.a;
        b = m.b;
        c = m.c;
        d = m.d;
        tx = m.tx;
        ty = m.ty;
    }
    return *this;
}

TransformMatrix TransformMatrix::operator*(TransformMatrix const& m) const
{
    _push();
    m._push();
    // The explicit constructor copies the product into a new owned object; neither operand
    // changes.
    return TransformMatrix(nuv::plugin::TransformMatrix(*_impl * *m._impl));
}

TransformMatrix& TransformMatrix::operator*=(TransformMatrix const& m)
{
    _push();
    m._push();
    *_impl *= *m._impl;
    _pull();
    return *this;
}

}  // namespace core
}  // namespace nuv
