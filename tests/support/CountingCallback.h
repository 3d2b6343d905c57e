#pragma once
#include <functional>

#include "framework/core/foundation/Callback.h"

// Counts how often it runs and how many of its copies are deleted; the count outlives the copies.
struct Counts {
    int runs = 0;
    int deleted = 0;
};

class CountingCallback : public nuv::core::Callback {
public:
    explicit CountingCallback(Counts* counts, std::function<void()> also = nullptr) : _counts(counts), _also(also) {}
    CountingCallback(CountingCallback const& o) : nuv::core::Callback(), _counts(o._counts), _also(o._also) {}
    ~CountingCallback() override { ++_counts->deleted; }
    void execute() const override
    {
        ++_counts->runs;
        if (_also)
            _also();
    }
    CountingCallback* clone() const override { return new CountingCallback(*this); }

private:
    Counts* _counts;
    std::function<void()> _also;
};
