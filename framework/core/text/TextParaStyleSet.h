#pragma once
#include <memory>

#include "framework/core/text/TextParaStyle.h"
#include "framework/core/text/TextRange.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextParaStyleSet;
}
namespace core {

// The public handle of a document's named paragraph styles as a text range reaches them: their
// number, a walk over them, which of them the collection shows (all, those no text uses, those
// a range uses; one view for every handle on it) and their order. A default-made set is empty:
// size -1, and nothing else does anything. Copies share one implementation object.
class TextParaStyleSet {
public:
    // Steps through the styles the collection shows. Copies share the host iterator and so their
    // position: stepping one moves all, and they compare equal. An iterator of an empty set has
    // no host iterator: it is at its end, and steps and comparisons call nothing.
    class Iterator {
    public:
        explicit Iterator(TextParaStyleSet const& set);
        Iterator(Iterator const& other);
        ~Iterator();

        Iterator& operator=(Iterator const& other);
        bool operator==(Iterator const& other) const;
        bool operator!=(Iterator const& other) const;
        Iterator& operator++();
        Iterator& operator--();
        // The copy returned shares the host iterator: it stands where this one stands after the step.
        Iterator operator++(int);
        Iterator operator--(int);
        bool atEnd() const;
        // A new public style for the current one; null at the end.
        std::unique_ptr<TextParaStyle> style() const;

    private:
        std::unique_ptr<ATE::IParaStylesIterator> _iterator;
    };

    // Empty.
    TextParaStyleSet();
    explicit TextParaStyleSet(nuv::plugin::TextParaStyleSet const& impl);
    TextParaStyleSet(TextParaStyleSet const& other);
    virtual ~TextParaStyleSet();

    virtual TextParaStyleSet& operator=(TextParaStyleSet const& other);
    virtual bool operator==(TextParaStyleSet const& other) const;
    virtual bool operator!=(TextParaStyleSet const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParaStyles> ateParaStyleSet() const;
    virtual bool isEmpty() const;
    // The number the collection shows; -1 for an empty set.
    virtual int size() const;
    virtual Iterator begin() const;
    virtual void showAllStyles() const;
    virtual void showOnlyUnreferencedStyles() const;
    virtual void showOnlyStylesReferencedIn(TextRange const& range);
    // Moves the style to the index among those shown; an index outside 0 to size() - 1 does nothing.
    virtual void moveStyleTo(TextParaStyle const& style, int index);

private:
    friend nuv::plugin::TextParaStyleSet* __accessImpl(TextParaStyleSet const& handle);

    nuv::plugin::TextParaStyleSet* _impl;
};

nuv::plugin::TextParaStyleSet* __accessImpl(TextParaStyleSet const& handle);
TextParaStyleSet __accessCtor(nuv::plugin::TextParaStyleSet const& impl);

}  // namespace core
}  // namespace nuv
