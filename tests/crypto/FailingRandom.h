#pragma once
#include <openssl/err.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

// While alive, libcrypto's random source fails on this thread: the thread's default library
// context becomes one whose generator type does not exist, so every RAND_bytes answers 0.
class FailingRandom {
public:
    FailingRandom()
        : ctx_(OSSL_LIB_CTX_new()), provider_(ctx_ ? OSSL_PROVIDER_load(ctx_, "default") : nullptr),
          previous_(nullptr)
    {
        if (ctx_ && RAND_set_DRBG_type(ctx_, "NO-SUCH-GENERATOR", nullptr, nullptr, nullptr) == 1)
            previous_ = OSSL_LIB_CTX_set0_default(ctx_);
    }
    ~FailingRandom()
    {
        if (previous_)
            OSSL_LIB_CTX_set0_default(previous_);
        if (provider_)
            OSSL_PROVIDER_unload(provider_);
        OSSL_LIB_CTX_free(ctx_);
        ERR_clear_error();
    }
    FailingRandom(FailingRandom const&) = delete;
    FailingRandom& operator=(FailingRandom const&) = delete;

    // True when the random source does fail now.
    bool active() const
    {
        unsigned char probe[4];
        return previous_ && RAND_bytes(probe, sizeof probe) != 1;
    }

private:
    OSSL_LIB_CTX* ctx_;
    OSSL_PROVIDER* provider_;
    OSSL_LIB_CTX* previous_;
};
