/*
 * Constructors for the plain match-rule value.
 */
#include "framework/core/art/MatchArtSpec.h"

namespace nuv {
namespace core {

// Type 0 sets no kind bit, and search starts as WithAttributesSearch.
MatchArtSpec::MatchArtSpec() : type(MatchArtType(0)), attributes(MatchArtAttribute(0)), search(WithAttributesSearch) {}

MatchArtSpec::MatchArtSpec(MatchArtType type_, MatchArtAttribute attributes_, MatchArtSearch search_)
    : type(type_), attributes(attributes_), search(search_)
{
}

MatchArtSpec::~MatchArtSpec() {}

}  // namespace core
}  // namespace nuv
