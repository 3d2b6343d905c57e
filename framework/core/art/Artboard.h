#pragma once
// A shared handle on one artboard of the current document.
#include <string>

#include "framework/core/geometry/ArtboardRect.h"

namespace nuv {
namespace plugin {
class Artboard;
}
namespace core {

class __IntArtboardData;
class Artboard;
nuv::plugin::Artboard* __accessImpl(Artboard const& artboard);
Artboard __accessCtor(nuv::plugin::Artboard*& impl);

class Artboard {
public:
    Artboard();
    Artboard(Artboard const& other);
    // Takes impl over; when the artboard already has an implementation, impl is deleted and the
    // pointer turned to the registered one.
    explicit Artboard(nuv::plugin::Artboard*& impl);
    virtual ~Artboard();

    virtual Artboard& operator=(Artboard const& other);
    virtual bool isEmpty() const;
    virtual ArtboardRect bounds() const;
    virtual std::string name() const;

    bool operator==(Artboard const& other) const;
    bool operator!=(Artboard const& other) const;

private:
    nuv::plugin::Artboard* __impl() const;
    friend nuv::plugin::Artboard* __accessImpl(Artboard const& artboard);

    __IntArtboardData* _data;
};

}  // namespace core
}  // namespace nuv
