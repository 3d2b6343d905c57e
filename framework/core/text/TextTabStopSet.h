#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace ATE {
class ITabStopsIterator;
}

namespace nuv {
namespace plugin {
class TextTabStopSet;
}
namespace core {

class TextTabStop;

// The public handle of a set of tab stops; a default-made one is a new, empty host set (empty
// only when the text engine's suites cannot be had). Copies share one implementation object; two
// handles on the same host object compare equal. A set holds its stops by value: a stop handed to
// replaceOrAdd replaces the one at its position or joins the set, and the stops read back are new
// host stops with the same values.
class TextTabStopSet {
public:
    // A forward walk over a set: atEnd(), tabStop(), ++.
    //
    // Copies share one host iterator and so one position: whichever of them steps, all stand on
    // the next stop. The iterator that postfix ++ answers is such a copy, so it too stands after
    // the step. An iterator over an empty handle walks a new, empty host set (it is at its end at
    // once); one that holds no host iterator at all (the engine's suites could not be had) is at
    // its end and gives no stops.
    class Iterator {
    public:
        explicit Iterator(TextTabStopSet const& set);
        Iterator(Iterator const& other);
        Iterator& operator=(Iterator const& other);
        ~Iterator();

        // The same host iterator.
        bool operator==(Iterator const& other) const;
        bool operator!=(Iterator const& other) const;
        Iterator& operator++();
        Iterator operator++(int);
        bool atEnd() const;
        // The current stop; null at the end.
        std::unique_ptr<TextTabStop> tabStop() const;

    private:
        ATE::ITabStopsIterator* _it;
    };

    // A new, empty host set.
    TextTabStopSet();
    explicit TextTabStopSet(nuv::plugin::TextTabStopSet const& impl);
    TextTabStopSet(TextTabStopSet const& other);
    virtual ~TextTabStopSet();

    virtual TextTabStopSet& operator=(TextTabStopSet const& other);
    virtual bool operator==(TextTabStopSet const& other) const;
    virtual bool operator!=(TextTabStopSet const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ITabStops> ateTabStopSet() const;
    virtual bool isEmpty() const;

    // -1 for an empty handle.
    virtual int size() const;
    // On the first stop; for an empty handle, at its end at once.
    virtual Iterator begin() const;
    // Nothing when the stop handle is empty.
    virtual void replaceOrAdd(TextTabStop const& stop);
    // Null outside 0..size()-1.
    virtual std::unique_ptr<TextTabStop> tabStop(int index) const;
    // Nothing outside 0..size()-1.
    virtual void remove(int index);
    virtual void removeAll();

private:
    friend nuv::plugin::TextTabStopSet* __accessImpl(TextTabStopSet const& handle);

    nuv::plugin::TextTabStopSet* _impl;
};

nuv::plugin::TextTabStopSet* __accessImpl(TextTabStopSet const& handle);
TextTabStopSet __accessCtor(nuv::plugin::TextTabStopSet const& impl);

}  // namespace core
}  // namespace nuv
