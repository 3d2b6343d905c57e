#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextWord;
}
namespace core {

// The public handle of a word: a host words iterator standing on that one word. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextWord {
public:
    // Empty.
    TextWord();
    explicit TextWord(nuv::plugin::TextWord const& impl);
    TextWord(TextWord const& other);
    virtual ~TextWord();

    virtual TextWord& operator=(TextWord const& other);
    virtual bool operator==(TextWord const& other) const;
    virtual bool operator!=(TextWord const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IWordsIterator> ateWord() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextWord* __accessImpl(TextWord const& handle);

    nuv::plugin::TextWord* _impl;
};

nuv::plugin::TextWord* __accessImpl(TextWord const& handle);
TextWord __accessCtor(nuv::plugin::TextWord const& impl);

}  // namespace core
}  // namespace nuv
