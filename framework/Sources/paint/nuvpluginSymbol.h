#pragma once
// A host symbol: a pattern whose art is replaced, edited and placed through the symbol suite.
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/paint/nuvpluginPattern.h"
#include "platform/sdk/AIArtTypes.h"

namespace nuv {
namespace plugin {

class Symbol : public Pattern {
public:
    // Not valid: stands for no symbol.
    Symbol();
    explicit Symbol(void* const& handle);
    Symbol(Symbol const& other);
    // A new host symbol made from the art; not valid when art is null or the host refuses.
    explicit Symbol(Art* art);
    ~Symbol() override;

    Pattern* clone() const override;
    bool dispose() override;
    bool valid() override;
    Art* sourceArt() const override;
    void setSourceArt(Art* art) override;
    // A new implementation art for the placed instance, or null.
    virtual Art* newInstance(ArtboardPoint const& point, AIPaintOrder order, Art* prep) const;

    // Null for a null art.
    static Symbol* create(Art* art);
};

}  // namespace plugin
}  // namespace nuv
