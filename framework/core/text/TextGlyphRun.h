#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextGlyphRun;
}
namespace core {

// The public handle of a glyph run of a composed line. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextGlyphRun {
public:
    // Empty.
    TextGlyphRun();
    explicit TextGlyphRun(nuv::plugin::TextGlyphRun const& impl);
    TextGlyphRun(TextGlyphRun const& other);
    virtual ~TextGlyphRun();

    virtual TextGlyphRun& operator=(TextGlyphRun const& other);
    virtual bool operator==(TextGlyphRun const& other) const;
    virtual bool operator!=(TextGlyphRun const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IGlyphRun> ateGlyphRun() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextGlyphRun* __accessImpl(TextGlyphRun const& handle);

    nuv::plugin::TextGlyphRun* _impl;
};

nuv::plugin::TextGlyphRun* __accessImpl(TextGlyphRun const& handle);
TextGlyphRun __accessCtor(nuv::plugin::TextGlyphRun const& impl);

}  // namespace core
}  // namespace nuv
