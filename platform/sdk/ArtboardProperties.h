#pragma once
// The host's record class for one artboard's properties: made, a default record (Init) that
// refers to no host record; copied, a clone (CloneArtboard); destroyed, disposed (Dispose).
#include "platform/sdk/AIArtboardSuite.h"

namespace ai {

class ArtboardProperties {
public:
    ArtboardProperties();
    ArtboardProperties(ArtboardProperties const& other);
    ArtboardProperties& operator=(ArtboardProperties const& other);
    ~ArtboardProperties();

    // Back to a default record.
    AIErr Init();
    AIErr GetPosition(AIRealRect& bounds) const;
    AIErr SetPosition(AIRealRect const& bounds);
    AIErr GetRulerOrigin(AIRealPoint& origin) const;
    AIErr SetRulerOrigin(AIRealPoint const& origin);
    // A new host string in name, the caller's to destroy.
    AIErr GetName(AIUnicodeStringRef* name) const;
    AIErr SetName(AIUnicodeStringRef name);

    // Null for a default record.
    ArtboardRef Ref() const { return _ref; }
    // Where the host writes the record (GetArtboardProperties).
    ArtboardRef* RefOut() { return &_ref; }

private:
    ArtboardRef _ref;
};

}  // namespace ai
