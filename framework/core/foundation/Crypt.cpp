/*
 * Forwards the hash, Base64 and ROT13 helpers to their implementations, and runs AES and RSA on
 * the plugin objects held inside the key and vector wrappers. Each cipher function first checks
 * for an implementation (AES) or valid() (RSA) and returns false without calling the plugin
 * otherwise. Callers therefore see one bool for both unusable keys and plugin failures.
 */
#include "framework/core/foundation/Crypt.h"

#include "framework/Sources/foundation/nuvpluginCrypt.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace core {
namespace crypt {

std::string md5(std::string const& s)
{
    return nuv::plugin::md5(s);
}

std::string sha1(std::string const& s)
{
    return nuv::plugin::sha1(s);
}

std::string sha2_256(std::string const& s)
{
    return nuv::plugin::sha2_256(s);
}

std::string sha2_512(std::string const& s)
{
    return nuv::plugin::sha2_512(s);
}

std::string base64Encode(std::string const& s)
{
    return nuv::utils::base64Encode(s);
}

std::string base64Decode(std::string const& s)
{
    return nuv::utils::base64Decode(s);
}

std::string rot13(std::string const& s)
{
    return nuv::utils::rot13(s);
}

namespace aes {

bool encrypt(Key const& key, InitVector const& iv, std::string const& plain, std::string& result)
{
    nuv::plugin::AESKey const* k = __accessImpl(key);
    nuv::plugin::AESInitializationVector const* v = __accessImpl(iv);
    // && short-circuits: a key or vector without an implementation yields false before the plugin
    // is reached, so result is never touched.
    return k && v && nuv::plugin::encryptWithAES(*k, *v, plain, result);
}

bool decrypt(Key const& key, InitVector const& iv, std::string const& cipherText, std::string& result)
{
    nuv::plugin::AESKey const* k = __accessImpl(key);
    nuv::plugin::AESInitializationVector const* v = __accessImpl(iv);
    return k && v && nuv::plugin::decryptWithAES(*k, *v, cipherText, result);
}

}  // namespace aes

namespace rsa {

bool generateKeyPair(int bits, PrivateKey& privateKey, PublicKey& publicKey)
{
    // Both plugin keys are built locally, so a failed generation leaves the caller's keys as they
    // were.
    nuv::plugin::PrivateRSAKey pair;
    nuv::plugin::PublicRSAKey pub;
    if (!nuv::plugin::generateRSAKeyPair(bits, pair, pub))
        return false;
    PrivateKey newPrivate = __accessCtor(pair);
    PublicKey newPublic = __accessCtor(pub);
    // The outputs are assigned only after both wrappers prove valid, so they are replaced together
    // or not at all.
    if (!newPrivate.valid() || !newPublic.valid())
        return false;
    privateKey = newPrivate;
    publicKey = newPublic;
    return true;
}

bool encryptWithPublicKey(PublicKey const& key, std::string const& plain, std::string& result)
{
    // The implementation is dereferenced only after valid() succeeds; the other three RSA
    // functions follow the same order.
    return key.valid() && nuv::plugin::encryptWithPublicRSAKey(*__accessImpl(key), plain, result);
}

bool decryptWithPrivateKey(PrivateKey const& key, std::string const& cipherText, std::string& result)
{
    return key.valid() && nuv::plugin::decryptWithPrivateRSAKey(*__accessImpl(key), cipherText, result);
}

bool encryptWithPrivateKey(PrivateKey const& key, std::string const& plain, std::string& result)
{
    return key.valid() && nuv::plugin::encryptWithPrivateRSAKey(*__accessImpl(key), plain, result);
}

bool decryptWithPublicKey(PublicKey const& key, std::string const& cipherText, std::string& result)
{
    return key.valid() && nuv::plugin::decryptWithPublicRSAKey(*__accessImpl(key), cipherText, result);
}

}  // namespace rsa
}  // namespace crypt
}  // namespace core
}  // namespace nuv
