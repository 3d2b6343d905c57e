/*
 * Builds and queries gradient meshes through the host's mesh suite, looking up the art's live
 * handle on every call.
 */
#include "framework/core/art/MeshArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/Art.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIMeshSuite.h"

namespace nuv {
namespace core {

namespace {

AIMeshSuite* suite() { return nuv::plugin::acquireSuite<AIMeshSuite>(); }

}  // namespace

MeshArt::MeshArt(Art* art) : _art(art) { suite(); }

MeshArt::~MeshArt() {}

bool MeshArt::createCartesian(int i, int j)
{
    ArtObject* h = __liveHandle(_art);
    AIMeshSuite* s = suite();
    // Host calls return 0 on success, hence the negation.
    return h && s && s->InitCartesian && !s->InitCartesian(h, i, j);
}

MeshArt::MeshType MeshArt::meshType() const
{
    ArtObject* h = __liveHandle(_art);
    AIMeshSuite* s = suite();
    ASInt32 kind = 0;
    if (!h || !s || !s->GetType || s->GetType(h, &kind))
        return MeshType(0);
    // Only the host's cartesian and polar kinds map to public values; any other kind gives 0.
    return kind == kCartesianMesh ? CartesianMeshType : kind == kPolarMesh ? PolarMeshType : MeshType(0);
}

bool MeshArt::cartesianSize(int& i, int& j) const
{
    // Checking the type first means GetSize is asked only of cartesian meshes; on any failure i
    // and j are not written.
    if (meshType() != CartesianMeshType)
        return false;
    ArtObject* h = __liveHandle(_art);
    AIMeshSuite* s = suite();
    ASInt32 hi = 0, hj = 0;
    if (!h || !s || !s->GetSize || s->GetSize(h, &hi, &hj))
        return false;
    i = hi;
    j = hj;
    return true;
}

}  // namespace core
}  // namespace nuv
