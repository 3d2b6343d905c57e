#pragma once
#include <cstddef>
#include <new>

#include <boost/pool/singleton_pool.hpp>

#if defined(__SANITIZE_ADDRESS__)
#define NUV_RECORD_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUV_RECORD_POOL 0
#endif
#endif
#ifndef NUV_RECORD_POOL
#define NUV_RECORD_POOL 1
#endif

namespace nuv {
namespace plugin {

// Storage for the private records of shared handles. Every copy of a public handle makes a
// record and every destruction frees one, so these come from free lists by size (16, 32 ... 128
// bytes, in steps of 16) instead of the general heap; larger records use the heap. Main thread only, like the
// registries the records count in. Address-sanitizer builds take everything from the heap, so
// that a record used after its release is still reported.
class RecordPool {
public:
    static void* allocate(std::size_t size)
    {
#if NUV_RECORD_POOL
        void* p = nullptr;
        switch (slot(size)) {
        case 1: p = Pool<16>::malloc(); break;
        case 2: p = Pool<32>::malloc(); break;
        case 3: p = Pool<48>::malloc(); break;
        case 4: p = Pool<64>::malloc(); break;
        case 5: p = Pool<80>::malloc(); break;
        case 6: p = Pool<96>::malloc(); break;
        case 7: p = Pool<112>::malloc(); break;
        case 8: p = Pool<128>::malloc(); break;
        default: return ::operator new(size);
        }
        if (!p)
            throw std::bad_alloc();
        return p;
#else
        return ::operator new(size);
#endif
    }

    static void deallocate(void* p, std::size_t size)
    {
        if (!p)
            return;
#if NUV_RECORD_POOL
        switch (slot(size)) {
        case 1: Pool<16>::free(p); return;
        case 2: Pool<32>::free(p); return;
        case 3: Pool<48>::free(p); return;
        case 4: Pool<64>::free(p); return;
        case 5: Pool<80>::free(p); return;
        case 6: Pool<96>::free(p); return;
        case 7: Pool<112>::free(p); return;
        case 8: Pool<128>::free(p); return;
        default: break;
        }
#else
        (void)size;
#endif
        ::operator delete(p);
    }

private:
    struct Tag {};
    template <std::size_t N>
    using Pool = boost::singleton_pool<Tag, N, boost::default_user_allocator_new_delete,
                                       boost::details::pool::null_mutex>;

    // 1 for up to 16 bytes, 2 for up to 32 ... 0 beyond 128.
    static std::size_t slot(std::size_t size) { return size == 0 || size > 128 ? 0 : (size + 15) / 16; }
};

}  // namespace plugin
}  // namespace nuv
