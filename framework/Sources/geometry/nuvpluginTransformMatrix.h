#pragma once
// The implementation matrix: the plain matrix plus the host's real matrix record. Matrices cross
// the boundary unchanged: ty is already held in the host's orientation.
#include "framework/geo/TransformMatrix.h"
#include "platform/sdk/AITypes.h"

namespace nuv {
namespace plugin {

class TransformMatrix : public nuv::geo::TransformMatrix {
public:
    TransformMatrix();
    TransformMatrix(double a, double b, double c, double d, double tx, double ty);
    TransformMatrix(TransformMatrix const& other);
    TransformMatrix(nuv::geo::TransformMatrix const& other);
    TransformMatrix(_t_ASRealMatrix const& m);
    virtual ~TransformMatrix();

    using nuv::geo::TransformMatrix::operator=;
    TransformMatrix& operator=(TransformMatrix const& other);
    TransformMatrix& operator=(_t_ASRealMatrix const& m);

    _t_ASRealMatrix toAIRealMatrix() const;
};

}  // namespace plugin
}  // namespace nuv
