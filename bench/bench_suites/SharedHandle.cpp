/*
 * Times copying and destroying a value handle that shares its implementation through
 * __IntSharedData, against copying and destroying a std::shared_ptr, with n objects held at once.
 * Setup builds n BenchArt values, each adopting a new BenchImpl under its own fake handle. Each
 * iteration copy-constructs from the next held value, which shares its data, and the copy is
 * destroyed at the end of the loop body.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/foundation/IntSharedData.h"

// Copying and dropping a public object that shares its implementation through the registry,
// against the same through std::shared_ptr. Arg: number of host objects registered.

struct _t_BenchArtOpaque;
typedef _t_BenchArtOpaque* BenchHandle;

namespace {

class BenchImpl {
public:
    explicit BenchImpl(BenchHandle h) : _h(h) {}
    virtual ~BenchImpl() {}
    BenchHandle handle() const { return _h; }

private:
    BenchHandle _h;
};

class __IntBenchData : public nuv::core::__IntSharedData<BenchHandle, BenchImpl> {};

class BenchArt {
public:
    explicit BenchArt(BenchImpl*& impl) : __data(new __IntBenchData) { __data->adopt(impl, &BenchImpl::handle); }
    BenchArt(BenchArt const& other) : __data(new __IntBenchData) { __data->share(*other.__data); }
    virtual ~BenchArt() { delete __data; }
    BenchImpl* __impl() const { return __data->impl(); }

private:
    // Declared private and never defined, so only copy construction is available.
    BenchArt& operator=(BenchArt const&);
    __IntBenchData* __data;
};

BenchHandle handleAt(std::uintptr_t n)
{
    // Gives distinct, nonzero, 16-aligned keys: n = 0 gives 16 and n = 2 gives 48. The code shown
    // never dereferences them.
    return reinterpret_cast<BenchHandle>((n + 1) * 16);
}

void BM_SharedHandleCopyDestroy(benchmark::State& state)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    // Held by value, as public objects are, like the shared_ptrs below.
    std::vector<BenchArt> held;
    // Reserving first means growth never copies held values through the sharing copy constructor.
    held.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        BenchImpl* impl = new BenchImpl(handleAt(i));
        held.emplace_back(impl);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        BenchArt copy(held[i]);
        benchmark::DoNotOptimize(copy);
        // Wraps the index at n, so every held object is copied in turn.
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SharedHandleCopyDestroy)->Arg(1)->Arg(1000)->Arg(100000);

void BM_SharedPtrCopyDestroy(benchmark::State& state)
{
    std::size_t const n = static_cast<std::size_t>(state.range(0));
    std::vector<std::shared_ptr<BenchImpl>> held;
    for (std::size_t i = 0; i < n; ++i)
        held.emplace_back(std::make_shared<BenchImpl>(handleAt(i)));
    std::size_t i = 0;
    for (auto _ : state) {
        std::shared_ptr<BenchImpl> copy(held[i]);
        benchmark::DoNotOptimize(copy);
        if (++i == n)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SharedPtrCopyDestroy)->Arg(1)->Arg(1000)->Arg(100000);

}  // namespace
