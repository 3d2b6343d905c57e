/*
 * Holds the current document's artboard list for the object's lifetime. The constructor asks the
 * artboard suite for the list and records the answer, and Release, which the destructor also runs,
 * hands the list back once.
 */
#include "platform/sdk/ArtboardList.h"

#include "framework/suites/SuiteAccess.h"

namespace ai {

ArtboardList::ArtboardList() : _ref(nullptr), _error(kSPBadParameterError)
{
    AIArtboardSuite* s = nuv::plugin::acquireSuite<AIArtboardSuite>();
    if (s && s->GetArtboardList)
        _error = s->GetArtboardList(&_ref);
    if (_error)
        _ref = nullptr;
}

ArtboardList::~ArtboardList() { Release(); }

AIErr ArtboardList::Release()
{
    if (!_ref)
        return kNoErr;
    AIArtboardSuite* s = nuv::plugin::acquireSuite<AIArtboardSuite>();
    AIErr e = s && s->ReleaseArtboardList ? s->ReleaseArtboardList(_ref) : kSPBadParameterError;
    _ref = nullptr;
    return e;
}

}  // namespace ai
