#pragma once
// One artboard of the current document, by its index in the document's list (fixed when made).
#include <string>

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"

namespace nuv {
namespace plugin {

class Artboard {
public:
    explicit Artboard(int artboardID);
    virtual ~Artboard();

    virtual int artboardID() const;
    // Whether the current document has an artboard at the index.
    virtual bool valid() const;
    // In artboard coordinates; empty when not valid.
    virtual ArtboardRect bounds() const;
    // (0, 0) when not valid.
    virtual ArtboardPoint rulerOrigin() const;
    virtual std::string name() const;

private:
    Artboard(Artboard const&);
    Artboard& operator=(Artboard const&);

    int _id;
};

}  // namespace plugin
}  // namespace nuv
