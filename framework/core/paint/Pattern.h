#pragma once
// A host pattern definition (fill pattern, brush pattern or symbol), shared by every Pattern made
// for its handle. After dispose() every copy stays bound to the old handle but answers valid() false.
#include <string>

#include "framework/core/geometry/ArtboardRect.h"

namespace nuv {
namespace plugin {
class Pattern;
}
namespace core {

class Art;
class Pattern;
class __IntPattData;
nuv::plugin::Pattern* __accessImpl(Pattern const& pattern);
Pattern __accessCtor(nuv::plugin::Pattern*& impl);

class Pattern {
public:
    enum Type : int {
        FillPatternType = 10,
        SymbolPatternType = 20,
        BrushPatternType = 30,
    };

    // Empty.
    Pattern();
    Pattern(Pattern const& other);
    virtual ~Pattern();

    virtual Pattern& operator=(Pattern const& other);
    virtual bool dispose();
    virtual void* aiPatternHandle() const;
    virtual bool isEmpty() const;
    virtual bool valid() const;
    virtual Type patternType() const;
    virtual bool operator==(Pattern const& other) const;
    virtual bool operator!=(Pattern const& other) const;
    // A new Art the caller owns, or null.
    virtual Art* sourceArt() const;
    virtual void setSourceArt(Art const& art);
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual ArtboardRect bounds() const;
    virtual bool isBeingEdited() const;
    virtual bool setBeingEdited(Art const* art);

    // A new host pattern; empty when the host refuses.
    static Pattern create();

protected:
    friend nuv::plugin::Pattern* __accessImpl(Pattern const& pattern);
    friend Pattern __accessCtor(nuv::plugin::Pattern*& impl);

    explicit Pattern(nuv::plugin::Pattern*& impl);
    nuv::plugin::Pattern* _impl() const;

    __IntPattData* __data;
};

}  // namespace core
}  // namespace nuv
