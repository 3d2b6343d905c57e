/*
 * Provides AES-CBC and RSA on libcrypto EVP objects, plus hex digests. The AES functions fill
 * plain text with zeros to whole 16-byte blocks, run it through runCBC with libcrypto's own
 * padding off, and Base64 the result; decryption reverses this and cuts at the first zero byte.
 * The four RSA functions route through rsaEncrypt or rsaDecrypt, which check sizes against the
 * modulus, and rsaCall, which picks the EVP init and padding by operation. Most paths that have
 * called into libcrypto return through done().
 */
#include "framework/Sources/foundation/nuvpluginCrypt.h"

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

namespace {

// These deleters let unique_ptr free each libcrypto object on every early return below.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct BnFree {
    void operator()(BIGNUM* b) const { BN_free(b); }
};
struct ParamFree {
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
typedef std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> CipherCtx;
typedef std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> PkeyCtx;
typedef std::unique_ptr<EVP_PKEY, PkeyFree> Pkey;

// Libcrypto leaves its reasons on a per-thread queue; ours are answered by the bool alone.
template <typename T>
T done(T value)
{
    ERR_clear_error();
    return value;
}

EVP_CIPHER const* cbcCipher(AESKey const& key)
{
    // Byte count and length must agree: e.g. length 256 with 16 bytes is refused.
    if (key.bytes.size() * 8 != static_cast<size_t>(key.length))
        return nullptr;
    switch (key.length) {
    case 128:
        return EVP_aes_128_cbc();
    case 192:
        return EVP_aes_192_cbc();
    case 256:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// Runs the whole buffer through CBC without padding of libcrypto's own; buffer.size() is a
// multiple of 16.
bool runCBC(AESKey const& key, AESInitializationVector const& iv, bool encrypting,
            std::vector<unsigned char> const& in, std::vector<unsigned char>& out)
{
    EVP_CIPHER const* cipher = cbcCipher(key);
    // Lengths go to EVP as int and out is in.size() + 16, hence the INT_MAX - 16 bound.
    if (!cipher || iv.bytes.size() != 16 || in.size() > static_cast<size_t>(INT_MAX - 16))
        return false;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.bytes.data(), iv.bytes.data(),
                                  encrypting ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        return false;
    // One spare block of room beyond the input for what libcrypto may write.
    out.assign(in.size() + 16, 0);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1 ||
        static_cast<size_t>(written) + static_cast<size_t>(last) != in.size())
        return false;
    // Drops the spare block.
    out.resize(in.size());
    return true;
}

// The modulus length in bytes, 0 without a key.
int modulusBytes(EVP_PKEY* key)
{
    int const k = key ? EVP_PKEY_get_size(key) : 0;
    // A zero or negative size is read as no key.
    return k > 0 ? k : 0;
}

// Both encryptions take at most k - 42 bytes.
bool plainFits(int k, std::string const& plain)
{
    // Worked value: a 2048-bit key has k = 256, so plain text of up to 214 bytes passes (214 <
    // 215) and 215 is refused.
    return k > 41 && plain.size() < static_cast<size_t>(k - 41);
}

enum class RSAOp { encrypt, decrypt, sign, recover };

// One RSA operation with the padding that belongs to it; out gets what libcrypto wrote.
bool rsaCall(EVP_PKEY* key, RSAOp op, std::string const& in, std::vector<unsigned char>& out)
{
    int const k = modulusBytes(key);
    if (k == 0)
        return false;
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!ctx)
        return false;
    int init = 0;
    switch (op) {
    case RSAOp::encrypt:
        init = EVP_PKEY_encrypt_init(ctx.get());
        break;
    case RSAOp::decrypt:
        init = EVP_PKEY_decrypt_init(ctx.get());
        break;
    case RSAOp::sign:
        init = EVP_PKEY_sign_init(ctx.get());
        break;
    case RSAOp::recover:
        init = EVP_PKEY_verify_recover_init(ctx.get());
        break;
    }
    // OAEP for encrypt and decrypt, PKCS #1 v1.5 for sign and recover.
    int const padding = (op == RSAOp::encrypt || op == RSAOp::decrypt) ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING;
    if (init <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), padding) <= 0)
        return false;
    // Signing and recovering without a digest are the raw private encryption and public
    // decryption of the input.
    out.assign(static_cast<size_t>(k), 0);
    // outLen goes in as the capacity k and comes back as the number of bytes written.
    size_t outLen = out.size();
    unsigned char const* data = reinterpret_cast<unsigned char const*>(in.data());
    int r = 0;
    switch (op) {
    case RSAOp::encrypt:
        r = EVP_PKEY_encrypt(ctx.get(), out.data(), &outLen, data, in.size());
        break;
    case RSAOp::decrypt:
        r = EVP_PKEY_decrypt(ctx.get(), out.data(), &outLen, data, in.size());
        break;
    case RSAOp::sign:
        r = EVP_PKEY_sign(ctx.get(), out.data(), &outLen, data, in.size());
        break;
    case RSAOp::recover:
        r = EVP_PKEY_verify_recover(ctx.get(), out.data(), &outLen, data, in.size());
        break;
    }
    // An outLen larger than the buffer is refused before the resize.
    if (r <= 0 || outLen > out.size())
        return false;
    out.resize(outLen);
    return true;
}

bool rsaEncrypt(EVP_PKEY* key, RSAOp op, std::string const& plain, std::string& result)
{
    int const k = modulusBytes(key);
    if (!plainFits(k, plain))
        return done(false);
    std::vector<unsigned char> out;
    // The output must be exactly k bytes, the length rsaDecrypt requires.
    if (!rsaCall(key, op, plain, out) || out.size() != static_cast<size_t>(k))
        return done(false);
    result = nuv::utils::base64Encode(std::string(out.begin(), out.end()));
    return done(true);
}

bool rsaDecrypt(EVP_PKEY* key, RSAOp op, std::string const& cipherText, std::string& result)
{
    int const k = modulusBytes(key);
    std::string const raw = nuv::utils::base64Decode(cipherText);
    // Every ciphertext we write is exactly k bytes; libcrypto would read a shorter one as if
    // it had leading zeros.
    if (k == 0 || raw.size() != static_cast<size_t>(k))
        return done(false);
    std::vector<unsigned char> out;
    // Recovered text must also stay under k - 41 bytes, the same limit plainFits puts on plain
    // text.
    if (!rsaCall(key, op, raw, out) || out.size() >= static_cast<size_t>(k - 41))
        return done(false);
    result.assign(out.begin(), out.end());
    return done(true);
}

std::string digestHex(EVP_MD const* md, std::string const& s)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // A null digest or a failed call gives an empty string.
    if (!md || EVP_Digest(s.data(), s.size(), digest, &len, md, nullptr) != 1)
        return done(std::string());
    static char const hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * len);
    for (unsigned int i = 0; i < len; ++i) {
        // High nibble first: byte 0x3a becomes "3a".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace

bool encryptWithAES(AESKey const& key, AESInitializationVector const& iv, std::string const& plain,
                    std::string& result)
{
    // No libcrypto call has run yet, so there is no error queue to clear.
    if (key.length == 0 || iv.bytes.empty())
        return false;
    // Zero filling of at least one byte up to the next multiple of 16, not PKCS #7.
    std::vector<unsigned char> buffer((plain.size() / 16 + 1) * 16, 0);
    // Worked sizes: 0 or 15 plain bytes fill one 16-byte block, and 16 bytes take 32.
    std::memcpy(buffer.data(), plain.data(), plain.size());
    std::vector<unsigned char> out;
    if (!runCBC(key, iv, true, buffer, out))
        return done(false);
    result = nuv::utils::base64Encode(std::string(out.begin(), out.end()));
    return done(true);
}

bool decryptWithAES(AESKey const& key, AESInitializationVector const& iv, std::string const& cipherText,
                    std::string& result)
{
    if (key.length == 0 || iv.bytes.empty())
        return false;
    std::string const raw = nuv::utils::base64Decode(cipherText);
    // Encryption always writes whole blocks, at least one: anything else is not our ciphertext.
    if (raw.empty() || raw.size() % 16 != 0)
        return false;
    std::vector<unsigned char> out;
    // The whole ciphertext is decrypted in one pass with the same IV as encryption.
    if (!runCBC(key, iv, false, std::vector<unsigned char>(raw.begin(), raw.end()), out))
        return done(false);
    // Drops the zero filling; a plain text's own zero byte cuts it there too.
    std::vector<unsigned char>::const_iterator end = out.begin();
    while (end != out.end() && *end != 0)
        ++end;
    // E.g. "ab" followed by fourteen zeros gives "ab".
    result.assign(out.cbegin(), end);
    return done(true);
}

bool generateRSAKeyPair(int bits, PrivateRSAKey& privateKey, PublicRSAKey& publicKey)
{
    // Only multiples of 1024 from 1024 upward: 2048 passes, 1536 is refused.
    if (bits < 1024 || bits % 1024 != 0)
        return false;
    PkeyCtx gen(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    std::unique_ptr<BIGNUM, BnFree> exponent(BN_new());
    // The public exponent is RSA_F4 (65537).
    if (!gen || !exponent || BN_set_word(exponent.get(), RSA_F4) != 1 || EVP_PKEY_keygen_init(gen.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(gen.get(), bits) <= 0 ||
        EVP_PKEY_CTX_set1_rsa_keygen_pubexp(gen.get(), exponent.get()) <= 0)
        return done(false);
    EVP_PKEY* made = nullptr;
    if (EVP_PKEY_generate(gen.get(), &made) <= 0 || !made)
        return done(false);
    // Owned from here, so every later failure frees the new pair.
    Pkey pair(made);

    PkeyCtx check(EVP_PKEY_CTX_new_from_pkey(nullptr, pair.get(), nullptr));
    // The generated pair must pass EVP_PKEY_check before either output is touched.
    if (!check || EVP_PKEY_check(check.get()) != 1)
        return done(false);

    // The public key holds the modulus and exponent only.
    OSSL_PARAM* raw = nullptr;
    if (EVP_PKEY_todata(pair.get(), EVP_PKEY_PUBLIC_KEY, &raw) != 1 || !raw)
        return done(false);
    std::unique_ptr<OSSL_PARAM, ParamFree> params(raw);
    PkeyCtx from(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* pub = nullptr;
    if (!from || EVP_PKEY_fromdata_init(from.get()) != 1 ||
        EVP_PKEY_fromdata(from.get(), &pub, EVP_PKEY_PUBLIC_KEY, params.get()) != 1 || !pub)
        return done(false);

    // Both outputs change only here, after every step has succeeded.
    privateKey.reset(pair.release());
    publicKey.reset(pub);
    return done(true);
}

bool encryptWithPublicRSAKey(PublicRSAKey const& key, std::string const& plain, std::string& result)
{
    return rsaEncrypt(key.key, RSAOp::encrypt, plain, result);
}

bool decryptWithPrivateRSAKey(PrivateRSAKey const& key, std::string const& cipherText, std::string& result)
{
    return rsaDecrypt(key.key, RSAOp::decrypt, cipherText, result);
}

bool encryptWithPrivateRSAKey(PrivateRSAKey const& key, std::string const& plain, std::string& result)
{
    // A private-key "encryption" is an EVP sign without a digest.
    return rsaEncrypt(key.key, RSAOp::sign, plain, result);
}

bool decryptWithPublicRSAKey(PublicRSAKey const& key, std::string const& cipherText, std::string& result)
{
    // A public-key "decryption" is EVP verify-recover.
    return rsaDecrypt(key.key, RSAOp::recover, cipherText, result);
}

// Hex lengths are twice the digest size: 32 characters for MD5, 40 for SHA-1, 64 for SHA-256 and
// 128 for SHA-512.
std::string md5(std::string const& s)
{
    return digestHex(EVP_md5(), s);
}

std::string sha1(std::string const& s)
{
    return digestHex(EVP_sha1(), s);
}

std::string sha2_256(std::string const& s)
{
    return digestHex(EVP_sha256(), s);
}

std::string sha2_512(std::string const& s)
{
    return digestHex(EVP_sha512(), s);
}

}  // namespace plugin
}  // namespace nuv
