#pragma once
#include <string>

#include "framework/core/foundation/AESInitVector.h"
#include "framework/core/foundation/AESKey.h"
#include "framework/core/foundation/RSAPrivateKey.h"
#include "framework/core/foundation/RSAPublicKey.h"

namespace nuv {
namespace core {
namespace crypt {

// Digests of the string's bytes as lower-case hexadecimal text (32, 40, 64 and 128 digits).
std::string md5(std::string const& s);
std::string sha1(std::string const& s);
std::string sha2_256(std::string const& s);
std::string sha2_512(std::string const& s);

// The framework's Base64 and ROT13 text transforms, unchanged.
std::string base64Encode(std::string const& s);
std::string base64Decode(std::string const& s);
std::string rot13(std::string const& s);

namespace aes {

// CBC with zero filling; the ciphertext is Base64. A plain text comes back cut at its first zero
// byte. On failure result is left as it was.
bool encrypt(Key const& key, InitVector const& iv, std::string const& plain, std::string& result);
bool decrypt(Key const& key, InitVector const& iv, std::string const& cipherText, std::string& result);

}  // namespace aes

namespace rsa {

// bits: 1024 or a larger multiple of 1024. On success both keys are replaced by the new pair; on
// failure both are left as they were.
bool generateKeyPair(int bits, PrivateKey& privateKey, PublicKey& publicKey);

// Plain texts of at most k - 42 bytes for a k-byte modulus; ciphertexts are Base64. The public
// key encrypts for the private key with OAEP; the private key encrypts for the public key with
// PKCS #1 v1.5 padding. On failure result is left as it was.
bool encryptWithPublicKey(PublicKey const& key, std::string const& plain, std::string& result);
bool decryptWithPrivateKey(PrivateKey const& key, std::string const& cipherText, std::string& result);
bool encryptWithPrivateKey(PrivateKey const& key, std::string const& plain, std::string& result);
bool decryptWithPublicKey(PublicKey const& key, std::string const& cipherText, std::string& result);

}  // namespace rsa
}  // namespace crypt
}  // namespace core
}  // namespace nuv
