#pragma once
// One host art object, shared by every public Art made for its handle. The valid flag guards the
// handle: after dispose() or a "no longer valid" answer, nothing more goes to the host.
#include "platform/sdk/AIArtTypes.h"

namespace nuv {
namespace plugin {

class Art {
public:
    // Wraps the handle; no host call.
    explicit Art(ArtObject* const& handle);
    Art(Art const& other);
    Art& operator=(Art const& other);
    virtual ~Art();

    virtual ArtObject* artHandle() const;
    virtual Art* clone() const;
    virtual bool dispose();
    virtual bool valid();
    virtual bool sameAs(Art* other) const;

    void __constructCommon();

private:
    bool _valid;
    ArtObject* _handle;
};

}  // namespace plugin
}  // namespace nuv
