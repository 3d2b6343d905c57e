// "AI Mesh Suite": the kind and size of mesh art. New mesh art is a cartesian mesh of 0 by 0.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIMeshSuite.h"

namespace host {

namespace {

// Looks the art up through findArt with kArtTypeMesh required, so every entry point below refuses
// other art with findArt's error before it checks its own arguments.
AIErr find(const char* function, AIArtHandle art, ArtNode*& n)
{
    HostDocument* d;
    return findArt(function, art, kArtTypeMesh, d, n);
}

AIErr meInitCartesian(AIArtHandle art, ASInt32 i, ASInt32 j)
{
    ArtNode* n;
    if (AIErr e = find("InitCartesian", art, n))
        return e;
    // Both counts must be at least 1; on refusal the kind and size stay as they were, such as 0 by
    // 0 on new mesh art.
    if (i < 1 || j < 1)
        return kSPBadParameterError;
    n->meshKind = kCartesianMesh;
    n->meshI = i;
    n->meshJ = j;
    return kNoErr;
}

AIErr meGetType(AIArtHandle art, ASInt32* type)
{
    ArtNode* n;
    if (AIErr e = find("Mesh GetType", art, n))
        return e;
    // A null out-pointer is checked only after the art, so bad art reports findArt's error first.
    if (!type)
        return kSPBadParameterError;
    *type = n->meshKind;
    return kNoErr;
}

AIErr meGetSize(AIArtHandle art, ASInt32* i, ASInt32* j)
{
    ArtNode* n;
    if (AIErr e = find("Mesh GetSize", art, n))
        return e;
    if (!i || !j)
        return kSPBadParameterError;
    *i = n->meshI;
    *j = n->meshJ;
    return kNoErr;
}

}  // namespace

void installMeshSuite()
{
    AIMeshSuite& s = suiteTable<AIMeshSuite>();
    s.InitCartesian = meInitCartesian;
    s.GetType = meGetType;
    s.GetSize = meGetSize;
}

}  // namespace host
