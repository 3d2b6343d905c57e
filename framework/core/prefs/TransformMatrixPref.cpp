/*
 * Stores a transform matrix as a preference value under a key, through a persistent matrix object
 * bound to PrefData. The value constructor builds that object from the matrix's implementation and
 * binds it, and copying and assignment go through PrefData's helpers. Reads and writes reach the
 * matrix through a checked cast.
 */
#include "framework/core/prefs/TransformMatrixPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentMatrix.h"

namespace nuv {
namespace core {

namespace {

nuv::plugin::PersistentMatrix* implOf(PrefData const& value)
{
    // dynamic_cast yields null when the held data is of another kind, which the accessors turn
    // into a default matrix or a false result.
    return dynamic_cast<nuv::plugin::PersistentMatrix*>(value.__impl());
}

}  // namespace

TransformMatrixPref::TransformMatrixPref() {}

TransformMatrixPref::TransformMatrixPref(TransformMatrix const& value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentMatrix(*__accessImpl(value), key);
    __bind(impl);
}

TransformMatrixPref::TransformMatrixPref(TransformMatrixPref const& other) : PrefData() { __share(other); }

TransformMatrixPref::~TransformMatrixPref() {}

PrefData* TransformMatrixPref::clone() const { return new TransformMatrixPref(*this); }

TransformMatrixPref& TransformMatrixPref::operator=(TransformMatrixPref const& other)
{
    __assign(other);
    return *this;
}

TransformMatrix TransformMatrixPref::transformMatrix() const
{
    nuv::plugin::PersistentMatrix* impl = implOf(*this);
    return impl ? __accessCtor(impl->matrix()) : TransformMatrix();
}

bool TransformMatrixPref::setTransformMatrix(TransformMatrix const& value)
{
    nuv::plugin::PersistentMatrix* impl = implOf(*this);
    return impl ? impl->setMatrix(*__accessImpl(value)) : false;
}

}  // namespace core
}  // namespace nuv
