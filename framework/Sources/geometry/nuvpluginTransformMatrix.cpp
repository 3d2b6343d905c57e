/*
 * Converts affine matrices between the plain form and the host's real matrix record, copying the
 * six coefficients a, b, c, d, tx and ty one for one in both directions.
 */
#include "framework/Sources/geometry/nuvpluginTransformMatrix.h"

namespace nuv {
namespace plugin {

TransformMatrix::TransformMatrix() {}
TransformMatrix::TransformMatrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
    : nuv::geo::TransformMatrix(a_, b_, c_, d_, tx_, ty_)
{
}
TransformMatrix::TransformMatrix(TransformMatrix const& other) : nuv::geo::TransformMatrix(other) {}
TransformMatrix::TransformMatrix(nuv::geo::TransformMatrix const& other) : nuv::geo::TransformMatrix(other) {}
// The base starts default-constructed, and then the six coefficients are assigned from the record.
TransformMatrix::TransformMatrix(_t_ASRealMatrix const& m) { operator=(m); }
TransformMatrix::~TransformMatrix() {}

TransformMatrix& TransformMatrix::operator=(TransformMatrix const& other)
{
    nuv::geo::TransformMatrix::operator=(other);
    return *this;
}

TransformMatrix& TransformMatrix::operator=(_t_ASRealMatrix const& m)
{
    a = m.a;
    b = m.b;
    c = m.c;
    d = m.d;
    tx = m.tx;
    ty = m.ty;
    return *this;
}

_t_ASRealMatrix TransformMatrix::toAIRealMatrix() const
{
    // Each coefficient is narrowed to float; a translation of 16777217 comes back as 16777216, so
    // a round trip through the host can shift content by a unit at large coordinates.
    return _t_ASRealMatrix{(float)a, (float)b, (float)c, (float)d, (float)tx, (float)ty};
}

}  // namespace plugin
}  // namespace nuv
