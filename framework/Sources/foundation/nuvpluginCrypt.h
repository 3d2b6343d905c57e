#pragma once
#include <string>

#include "framework/Sources/foundation/nuvpluginAESInitializationVector.h"
#include "framework/Sources/foundation/nuvpluginAESKey.h"
#include "framework/Sources/foundation/nuvpluginPrivateRSAKey.h"
#include "framework/Sources/foundation/nuvpluginPublicRSAKey.h"

namespace nuv {
namespace plugin {

// AES-CBC with zero filling; ciphertexts are Base64. On failure result is left as it was.
bool encryptWithAES(AESKey const& key, AESInitializationVector const& iv, std::string const& plain,
                    std::string& result);
bool decryptWithAES(AESKey const& key, AESInitializationVector const& iv, std::string const& cipherText,
                    std::string& result);

// On success both keys take the new pair; on failure both stay as they were.
bool generateRSAKeyPair(int bits, PrivateRSAKey& privateKey, PublicRSAKey& publicKey);

// OAEP one way, PKCS #1 v1.5 the other; ciphertexts are Base64. On failure result is left as it was.
bool encryptWithPublicRSAKey(PublicRSAKey const& key, std::string const& plain, std::string& result);
bool decryptWithPrivateRSAKey(PrivateRSAKey const& key, std::string const& cipherText, std::string& result);
bool encryptWithPrivateRSAKey(PrivateRSAKey const& key, std::string const& plain, std::string& result);
bool decryptWithPublicRSAKey(PublicRSAKey const& key, std::string const& cipherText, std::string& result);

// Digests as lower-case hexadecimal text.
std::string md5(std::string const& s);
std::string sha1(std::string const& s);
std::string sha2_256(std::string const& s);
std::string sha2_512(std::string const& s);

}  // namespace plugin
}  // namespace nuv
