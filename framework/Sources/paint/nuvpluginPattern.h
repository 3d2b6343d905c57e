#pragma once
// One host pattern (fill pattern, brush pattern or symbol), shared by every public Pattern or Symbol
// made for its handle. The valid flag guards the handle as for gradients.
#include <string>

#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "platform/sdk/AIColor.h"

namespace nuv {
namespace plugin {

class Art;

class Pattern {
public:
    // Kinds as the entries tell them apart; 0 when none answers.
    enum Type : int {
        FillPatternType = 10,
        SymbolPatternType = 20,
        BrushPatternType = 30,
    };

    explicit Pattern(void* const& handle);
    // Asks the host for a new pattern; not valid when the host refuses.
    Pattern();
    Pattern(Pattern const& other);
    Pattern& operator=(Pattern const& other);
    virtual ~Pattern();

    virtual void* patternHandle() const;
    virtual Pattern* clone() const;
    virtual bool dispose();
    virtual bool valid();
    virtual Type patternType() const;
    // A new implementation art, or null.
    virtual Art* sourceArt() const;
    virtual void setSourceArt(Art* art);
    virtual std::string name() const;
    virtual void setName(std::string const& name);
    virtual ArtboardRect bounds() const;

    static Pattern* create();

protected:
    AIPatternHandle __h() const { return static_cast<AIPatternHandle>(_handle); }

    bool _valid;
    void* _handle;

private:
    void __construct();
};

}  // namespace plugin
}  // namespace nuv
