// "AI Mesh Suite": the kind and size of mesh art. New mesh art is a cartesian mesh of 0 by 0.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIMeshSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kNoArtErr = nuvFourCC("ART?");

AIErr find(const char* function, AIArtHandle art, ArtNode*& n)
{
    n = nullptr;
    HostDocument* d = HostDocument::called(function);
    if (!d)
        return kNoDocumentErr;
    n = d->tree.node(art);
    if (!n)
        return kNoArtErr;
    return n->type == kArtTypeMesh ? kNoErr : kSPBadParameterError;
}

AIErr meInitCartesian(AIArtHandle art, ASInt32 i, ASInt32 j)
{
    ArtNode* n;
    if (AIErr e = find("InitCartesian", art, n))
        return e;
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
