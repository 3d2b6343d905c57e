/*
 * Makes test certificates at run time with OpenSSL. The Authority constructor makes a P-256 key
 * and a self-signed CA certificate, valid from an hour ago to a day ahead, and keeps both as void*
 * until the destructor frees them. issue makes a fresh key and a server certificate that names the
 * authority as issuer and is signed with the authority's key. It returns both as PEM text and
 * frees its own OpenSSL objects, so no object escapes.
 */
#include "tests/http/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace httptest {

namespace {

// Throws instead of returning null, so no certificate is ever built around a missing key.
EVP_PKEY* newKey()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key)
        throw std::runtime_error("key generation failed");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context supplies the issuer and subject certificates that values such as "hash" are
    // derived from; with no config database the value string is used as given.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        throw std::runtime_error("bad extension");
    // X509_add_ext stores its own copy, so the local extension is freed straight after.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* newCertificate(EVP_PKEY* key, std::string const& commonName, long serial, long fromSeconds, long toSeconds)
{
    X509* cert = X509_new();
    // Version value 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Both times are offsets in seconds from now, e.g. -3600 and 86400 give a window from an hour
    // ago to a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), fromSeconds);
    X509_gmtime_adj(X509_getm_notAfter(cert), toSeconds);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    return cert;
}

std::string pem(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    // The data pointer points into the BIO's buffer, so it is copied into the string before
    // BIO_free releases it.
    long n = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

std::string pem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

}  // namespace

Authority::Authority(std::string const& name)
{
    EVP_PKEY* key = newKey();
    X509* cert = newCertificate(key, name, 1, -3600, 86400);
    X509_set_issuer_name(cert, X509_get_subject_name(cert));
    addExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(cert, cert, NID_subject_key_identifier, "hash");
    X509_sign(cert, key, EVP_sha256());
    _key = key;
    _cert = cert;
}

Authority::~Authority()
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(_key));
    X509_free(static_cast<X509*>(_cert));
}

std::string Authority::certificatePem() const { return pem(static_cast<X509*>(_cert)); }

Credentials Authority::issue(std::string const& subjectAltName, Validity validity) const
{
    // Static and incremented before use, so issued serials start at 101 and differ across every
    // Authority in the process.
    static long serial = 100;
    long from = -3600, to = 86400;
    // Expired runs from two hours ago to one hour ago, NotYetValid from one to two hours ahead,
    // and Current matches the authority's window.
    if (validity == Validity::Expired) {
        from = -7200;
        to = -3600;
    } else if (validity == Validity::NotYetValid) {
        from = 3600;
        to = 7200;
    }
    X509* ca = static_cast<X509*>(_cert);
    EVP_PKEY* key = newKey();
    X509* cert = newCertificate(key, "test server", ++serial, from, to);
    // The issuer name and the signing key both come from the authority, so the certificate
    // verifies only against this authority's certificate.
    X509_set_issuer_name(cert, X509_get_subject_name(ca));
    addExtension(cert, ca, NID_basic_constraints, "CA:FALSE");
    addExtension(cert, ca, NID_subject_alt_name, subjectAltName.c_str());
    addExtension(cert, ca, NID_ext_key_usage, "serverAuth");
    X509_sign(cert, static_cast<EVP_PKEY*>(_key), EVP_sha256());
    Credentials c{pem(cert), pem(key)};
    X509_free(cert);
    EVP_PKEY_free(key);
    return c;
}

}  // namespace httptest
