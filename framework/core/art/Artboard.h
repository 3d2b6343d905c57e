#pragma once
// A shared handle on one artboard of the current document, keyed by the artboard's index: it
// answers for whatever artboard sits at that index when a call is made. Bounds are in artboard
// coordinates (y downward); the ruler origin crosses to the host unchanged.
#include <string>
#include <vector>

#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/geometry/ArtboardRect.h"

namespace nuv {
namespace plugin {
class Artboard;
}
namespace core {

class Art;
class __IntArtboardData;
class Artboard;
nuv::plugin::Artboard* __accessImpl(Artboard const& artboard);
Artboard __accessCtor(nuv::plugin::Artboard*& impl);

class Artboard {
public:
    Artboard();
    Artboard(Artboard const& other);
    // Takes impl over; when the index already has an implementation, impl is deleted and the
    // pointer turned to the registered one.
    explicit Artboard(nuv::plugin::Artboard*& impl);
    virtual ~Artboard();

    virtual Artboard& operator=(Artboard const& other);
    virtual bool isEmpty() const;
    // The host has an artboard at the index (and the object was not disposed).
    virtual bool valid() const;
    // Deletes the host's artboard at the index; every copy answers as empty afterwards.
    virtual bool dispose();
    virtual bool operator==(Artboard const& other) const;
    virtual bool operator!=(Artboard const& other) const;
    virtual ArtboardRect bounds() const;
    virtual void setBounds(ArtboardRect const& bounds);
    virtual ArtboardPoint rulerOrigin() const;
    virtual void setRulerOrigin(ArtboardPoint const& origin);
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual bool active() const;
    // The art lying on the artboard (groups opened, never listed), new objects the caller
    // deletes; empty without a document.
    virtual std::vector<Art*> allArtObjects() const;

private:
    nuv::plugin::Artboard* __impl() const;
    friend nuv::plugin::Artboard* __accessImpl(Artboard const& artboard);

    __IntArtboardData* _data;
};

// Appends to out the art of art (itself, or what lies inside a group, depth first) whose
// no-stroke bounds overlap rect; edges that touch count.
void __checkArtAgainstArtboard(ArtboardRect const& rect, Art const& art, std::vector<Art*>& out);

}  // namespace core
}  // namespace nuv
