#pragma once
// One artboard of the current document, by its index in the document's list: it answers for
// whatever artboard sits at the index when each call is made. Every call reads a fresh properties
// record through a fresh artboard list.
#include <string>

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "platform/sdk/ArtboardProperties.h"

namespace nuv {
namespace plugin {

class Artboard {
public:
    explicit Artboard(int index);
    virtual ~Artboard();

    // A new object for the same index, valid whatever this one is.
    virtual Artboard* clone() const;
    virtual int artboardID() const;
    // A copy of the artboard's record; a default one (refers to no host record) for an index the
    // host does not know or once the object is invalid.
    virtual ai::ArtboardProperties properties() const;
    // Deletes the host's artboard at the index; the object is invalid once the host agreed.
    virtual bool dispose();
    virtual bool sameAs(Artboard* other) const;
    // Artboard coordinates: the host's y is negated.
    virtual ArtboardRect bounds() const;
    virtual void setBounds(ArtboardRect const& bounds);
    // Exchanged with the host unchanged.
    virtual ArtboardPoint rulerOrigin() const;
    virtual void setRulerOrigin(ArtboardPoint const& origin);
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual bool active() const;

    // The properties refer to a host record: the host has an artboard at the index.
    bool valid() const;

private:
    Artboard(Artboard const&);
    Artboard& operator=(Artboard const&);
    // Hands a changed record back to the artboard list.
    void __update(ai::ArtboardProperties const& properties) const;

    bool _valid;
    int _index;
};

}  // namespace plugin
}  // namespace nuv
