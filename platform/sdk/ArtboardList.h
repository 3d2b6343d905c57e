#pragma once
// The host's record class for the current document's artboard list: made, it asks the host for
// the list; destroyed, it gives the list back. Without the artboard suite it holds none.
#include "platform/sdk/AIArtboardSuite.h"

namespace ai {

class ArtboardList {
public:
    ArtboardList();
    ~ArtboardList();

    // The host's answer to the request for the list.
    AIErr GetError() const { return _error; }
    // Null when the host gave none.
    ArtboardListRef Ref() const { return _ref; }
    // Gives the list back now; the object then holds none.
    AIErr Release();

private:
    ArtboardList(ArtboardList const&);
    ArtboardList& operator=(ArtboardList const&);

    ArtboardListRef _ref;
    AIErr _error;
};

}  // namespace ai
