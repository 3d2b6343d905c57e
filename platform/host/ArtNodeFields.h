#pragma once
// Suite functions that read or write one field of art of one type (placed, raster), shared so
// that each answers the same errors.
#include "platform/host/HostDocument.h"
#include "platform/sdk/FilePath.h"

namespace host {

// Reads or writes one field of the art's node through a pointer the caller must give.
template <typename T, typename F>
AIErr artField(const char* function, AIArtHandle art, ASInt16 type, T* value, F f)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt(function, art, type, d, n))
        return e;
    if (!value)
        return kSPBadParameterError;
    f(*n, *value);
    return kNoErr;
}

inline AIErr getArtFile(const char* function, AIArtHandle art, ASInt16 type, ai::FilePath& file)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt(function, art, type, d, n))
        return e;
    file.__assign(n->filePath);
    return kNoErr;
}

// An empty path is refused.
inline AIErr setArtFile(const char* function, AIArtHandle art, ASInt16 type, const ai::FilePath& file)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt(function, art, type, d, n))
        return e;
    if (file.IsEmpty())
        return kSPBadParameterError;
    n->filePath = file.__utf8();
    return kNoErr;
}

}  // namespace host
