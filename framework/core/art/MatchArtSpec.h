#pragma once
// Which art to look for: kinds of art, attributes, and whether those attributes must be set or
// clear. A plain value; a list of them asks for art that satisfies any.
#include "framework/core/art/MatchArtAttribute.h"
#include "framework/core/art/MatchArtSearch.h"
#include "framework/core/art/MatchArtType.h"

namespace nuv {
namespace core {

class MatchArtSpec {
public:
    // No kind: matches nothing.
    MatchArtSpec();
    MatchArtSpec(MatchArtType type, MatchArtAttribute attributes, MatchArtSearch search);
    virtual ~MatchArtSpec();

    MatchArtType type;
    MatchArtAttribute attributes;
    MatchArtSearch search;
};

}  // namespace core
}  // namespace nuv
