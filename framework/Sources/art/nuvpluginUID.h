#pragma once
// One host unique identifier, shared through the identifier registry and counted by its own
// acquire() and release(). It owns one host reference, given back when it is deleted. Names are
// escaped on the way to the host so that any text can serve as one and be read back.
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include <string>

#include "framework/utils/Map.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AIUIDSuite.h"

namespace nuv {
namespace plugin {

class Art;

extern _t_AIDocumentOpaque* __currDocForUIDs;
extern int32_t __currDocAcquires;
// Each character that names escape by its code ("_x" + code point in upper-case hex + "_"),
// keyed by its UTF-8 text; built on first use and kept.
extern nuv::utils::Map<std::string, std::string>* __uidRawToHexMap;
void __initUIDRawToHexMap();

class UID {
public:
    // Takes over one host reference; registers nothing.
    explicit UID(_AIUID* const& uid);
    ~UID();

    _AIUID* uidRef() const;
    // One count more (registering this object when its identifier has none).
    void acquire();
    static UID* acquire(UID* uid);
    // The shared object for a host identifier, an identifier's reference or an art's identifier
    // (made when the art has none), with one count for the caller; null without a document.
    static UID* acquire(_AIUID* const& uid);
    static UID* acquire(_AIUIDREF* const& ref);
    static UID* acquire(ArtObject* const& art);
    // One count less; at 0 the registered object is deleted.
    void release();
    // A new host reference to the identifier, the caller's; null without a document.
    _AIUIDREF* uidREFRef() const;
    // The art that carries the identifier, or null.
    ArtObject* artHandle() const;
    // A new implementation art over artHandle(), or null.
    Art* art() const;
    // Escapes text and has the host make a unique name of it for the art that carries the
    // identifier; "" changes nothing.
    void setName(std::string const& text);
    // The host's name, unescaped; "" when it has none.
    std::string name() const;
    // The host's own count of the identifier.
    int32_t __internalRefCount() const;

private:
    UID(UID const&);
    UID& operator=(UID const&);

    _AIUID* _uid;
    // The registry entry this object counts in, kept from its first hold.
    RefCountMap<_AIUID*, UID*>::Registration __registration;
};

}  // namespace plugin
}  // namespace nuv
