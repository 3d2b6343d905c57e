/*
 * Implements a six-value affine matrix. The set methods overwrite fields. Each concat method
 * builds a fresh identity matrix, fills it through one set method and multiplies it onto this one.
 * invert solves the inverse from the determinant. Products apply this matrix first and the
 * argument second.
 */
#include "framework/geo/TransformMatrix.h"

#include "framework/utils/Numeric.h"

namespace nuv {
namespace geo {

TransformMatrix::TransformMatrix() : a(1.0), b(0.0), c(0.0), d(1.0), tx(0.0), ty(0.0) {}

TransformMatrix::TransformMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
    : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_)
{
}

TransformMatrix::TransformMatrix(TransformMatrix const& m) : a(m.a), b(m.b), c(m.c), d(m.d), tx(m.tx), ty(m.ty) {}

TransformMatrix::~TransformMatrix() {}

void TransformMatrix::setIdentity()
{
    a = 1.0;
    b = 0.0;
    c = 0.0;
    d = 1.0;
    tx = 0.0;
    ty = 0.0;
}

// Fields are compared exactly, so any rounding residue left by earlier products makes this false.
bool TransformMatrix::isIdentity() const { return operator==(TransformMatrix()); }

void TransformMatrix::setTranslate(double tx_, double ty_)
{
    // The vertical distance is given in y-down space and stored in the host's y-up orientation.
    tx = tx_;
    ty = -ty_;
}

void TransformMatrix::setRotate(Angle const& angle)
{
    // Under the row-vector map, 90 degrees gives a 0, b 1, c -1, d 0, which takes (1,0) to (0,1);
    // tx and ty are kept.
    double cs = angle.cos(1e-10);
    double sn = angle.sin(1e-10);
    a = cs;
    b = sn;
    c = -sn;
    d = cs;
}

void TransformMatrix::setScale(double sx, double sy)
{
    // Only the diagonal is written; b, c, tx and ty keep their values.
    a = sx;
    d = sy;
}

void TransformMatrix::concatTranslate(double tx_, double ty_)
{
    TransformMatrix m;
    // This goes through setTranslate, so the vertical step is taken in y-down space here as well.
    m.setTranslate(tx_, ty_);
    concat(m);
}

void TransformMatrix::concatRotate(Angle const& angle)
{
    TransformMatrix m;
    m.setRotate(angle);
    concat(m);
}

void TransformMatrix::concatScale(double sx, double sy)
{
    TransformMatrix m;
    m.setScale(sx, sy);
    concat(m);
}

void TransformMatrix::concat(TransformMatrix const& m) { operator*=(m); }

double TransformMatrix::determinant() const { return a * d - b * c; }

bool TransformMatrix::degenerate() const { return nuv::utils::equalWithinTol(determinant(), 0.0, 1e-6); }

bool TransformMatrix::invert(TransformMatrix& out) const
{
    // Work from a copy so that inverting a matrix into itself reads the original values.
    TransformMatrix const m(*this);
    out.setIdentity();
    // On failure, out is left as the identity.
    if (m.degenerate())
        return false;
    double det = m.determinant();
    out.a = m.d / det;
    out.b = -m.b / det;
    out.c = -m.c / det;
    out.d = m.a / det;
    // The inverse translation is the old translation negated and carried through the inverse
    // linear part, so stored tx 3 and ty 5 on an identity matrix invert to -3 and -5.
    out.tx = (m.c * m.ty - m.d * m.tx) / det;
    out.ty = (m.b * m.tx - m.a * m.ty) / det;
    return true;
}

bool TransformMatrix::operator==(TransformMatrix const& m) const
{
    return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
}

bool TransformMatrix::operator!=(TransformMatrix const& m) const { return !operator==(m); }

TransformMatrix& TransformMatrix::operator=(TransformMatrix const& m)
{
    a = m.a;
    b = m.b;
    c = m.c;
    d = m.d;
    tx = m.tx;
    ty = m.ty;
    return *this;
}

TransformMatrix TransformMatrix::operator*(TransformMatrix const& m) const
{
    // Row-vector product: this matrix's translation is carried through m's linear part and m's
    // translation is added, so points pass through this matrix before m.
    return TransformMatrix(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                           tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
}

TransformMatrix& TransformMatrix::operator*=(TransformMatrix const& m)
{
    TransformMatrix t = *this * m;
    return operator=(t);
}

}  // namespace geo
}  // namespace nuv
