/*
 * Declares a PrefData subclass that carries a transform matrix under a key; the inherited
 * assignment stays visible beside its own, and the matrix is read and replaced through virtual
 * accessors.
 */
#pragma once
#include "framework/core/geometry/TransformMatrix.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class TransformMatrixPref : public PrefData {
public:
    TransformMatrixPref();
    TransformMatrixPref(TransformMatrix const& value, std::string const& key);
    TransformMatrixPref(TransformMatrixPref const& other);
    virtual ~TransformMatrixPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual TransformMatrixPref& operator=(TransformMatrixPref const& other);
    virtual TransformMatrix transformMatrix() const;
    virtual bool setTransformMatrix(TransformMatrix const& value);
};

}  // namespace core
}  // namespace nuv
