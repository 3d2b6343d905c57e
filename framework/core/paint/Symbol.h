#pragma once
// A host symbol: a Pattern that can also replace its art, enter symbol editing and place instances.
// It shares the pattern registry, so a Symbol and a Pattern for one handle share an implementation;
// the symbol operations answer their failure values when that implementation is not a symbol's.
#include "framework/core/art/PaintOrder.h"
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/paint/Pattern.h"

namespace nuv {
namespace plugin {
class Symbol;
}
namespace core {

class Symbol;
Symbol __accessCtor(nuv::plugin::Symbol*& impl);

class Symbol : public Pattern {
public:
    // Empty.
    Symbol();
    Symbol(Symbol const& other);
    ~Symbol() override;

    bool dispose() override;
    bool valid() const override;
    Art* sourceArt() const override;
    void setSourceArt(Art const& art) override;
    bool isBeingEdited() const override;
    bool setBeingEdited(Art const* art) override;
    virtual Symbol& operator=(Symbol const& other);
    virtual bool operator==(Symbol const& other) const;
    virtual bool operator!=(Symbol const& other) const;
    // A new Art the caller owns for the placed instance, or null.
    virtual Art* newInstance(ArtboardPoint const& point, PaintOrder order, Art const* prep) const;

    using Pattern::operator=;
    using Pattern::operator==;
    using Pattern::operator!=;

    // A new host symbol from the art; empty for an empty art or when the host refuses.
    static Symbol create(Art const& art);

private:
    friend Symbol __accessCtor(nuv::plugin::Symbol*& impl);

    explicit Symbol(nuv::plugin::Symbol*& impl);
    // The shared implementation when it is a symbol's, else null.
    nuv::plugin::Symbol* __symbol() const;
};

}  // namespace core
}  // namespace nuv
