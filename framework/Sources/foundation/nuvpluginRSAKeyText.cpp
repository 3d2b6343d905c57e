/*
 * Converts RSA keys between OpenSSL EVP_PKEY objects and Base64 of PKCS #1 DER, using OpenSSL's
 * encoder and decoder with the type-specific structure. Reading first checks the outer shape of
 * the DER, so that only PKCS #1 input reaches the decoder. Both directions clear the OpenSSL error
 * queue before returning.
 */
#include "framework/Sources/foundation/nuvpluginRSAKeyText.h"

#include <climits>

#include <openssl/asn1.h>
#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

namespace {

// PKCS #1 keys are a SEQUENCE that opens with two INTEGERs (version and modulus, or modulus and
// exponent). The decoder would also take PKCS #8 and SubjectPublicKeyInfo, which open otherwise.
bool opensWithTwoIntegers(unsigned char const* der, long size)
{
    unsigned char const* p = der;
    long length = 0;
    int tag = 0;
    int cls = 0;
    int r = ASN1_get_object(&p, &length, &tag, &cls, size);
    // Bit 0x80 in the result marks a malformed header; the outer element must be a constructed
    // universal SEQUENCE.
    if ((r & 0x80) || !(r & V_ASN1_CONSTRUCTED) || tag != V_ASN1_SEQUENCE || cls != V_ASN1_UNIVERSAL)
        return false;
    // The scan is limited to the SEQUENCE's content, or to the bytes actually present if the
    // declared length is longer.
    long left = size - static_cast<long>(p - der);
    if (length < left)
        left = length;
    for (int i = 0; i < 2; ++i) {
        unsigned char const* start = p;
        r = ASN1_get_object(&p, &length, &tag, &cls, left);
        if ((r & 0x80) || (r & V_ASN1_CONSTRUCTED) || tag != V_ASN1_INTEGER || cls != V_ASN1_UNIVERSAL)
            return false;
        // Skips the integer's content; left drops by header plus content, so the second header is
        // read within the remaining bytes.
        p += length;
        left -= static_cast<long>(p - start);
    }
    return true;
}

}  // namespace

std::string __rsaKeyToText(EVP_PKEY const* key, int selection)
{
    if (!key)
        return std::string();
    // "type-specific" is PKCS #1 for RSA, not PKCS #8 or SubjectPublicKeyInfo.
    OSSL_ENCODER_CTX* ctx = OSSL_ENCODER_CTX_new_for_pkey(key, selection, "DER", "type-specific", nullptr);
    if (!ctx)
        return std::string();
    unsigned char* der = nullptr;
    size_t len = 0;
    bool const ok = OSSL_ENCODER_to_data(ctx, &der, &len) == 1 && der && len > 0;
    OSSL_ENCODER_CTX_free(ctx);
    std::string text;
    if (ok)
        text = nuv::utils::base64Encode(std::string(reinterpret_cast<char const*>(der), len));
    // The DER buffer is wiped before it is freed, since it may hold private key material; a null
    // buffer after a failure is accepted.
    OPENSSL_clear_free(der, len);
    ERR_clear_error();
    return text;
}

EVP_PKEY* __rsaKeyFromText(std::string const& text, int selection)
{
    std::string const der = nuv::utils::base64Decode(text);
    // The LONG_MAX bound keeps the size representable as the long that ASN1_get_object takes.
    if (der.empty() || der.size() > static_cast<size_t>(LONG_MAX) ||
        !opensWithTwoIntegers(reinterpret_cast<unsigned char const*>(der.data()), static_cast<long>(der.size()))) {
        ERR_clear_error();
        return nullptr;
    }
    EVP_PKEY* key = nullptr;
    OSSL_DECODER_CTX* ctx =
        OSSL_DECODER_CTX_new_for_pkey(&key, "DER", "type-specific", "RSA", selection, nullptr, nullptr);
    if (!ctx)
        return nullptr;
    unsigned char const* data = reinterpret_cast<unsigned char const*>(der.data());
    size_t len = der.size();
    // A failed decode may leave a partly filled key, which is freed so that the caller gets null.
    if (OSSL_DECODER_from_data(ctx, &data, &len) != 1) {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    OSSL_DECODER_CTX_free(ctx);
    ERR_clear_error();
    return key;
}

}  // namespace plugin
}  // namespace nuv
