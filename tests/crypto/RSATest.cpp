/*
 * Tests the RSA wrapper in crypt::rsa. PrivateKey and PublicKey are read from and written to
 * Base64 PKCS #1 DER (RSAPrivateKey and RSAPublicKey). generateKeyPair makes new pairs, and the
 * four functions encrypt and decrypt in both directions, also as Base64. A fixed 1024-bit pair
 * made elsewhere checks that texts and ciphertexts interoperate. The RSAKeys fixture generates one
 * 1024-bit and one 2048-bit pair, shared by all of its tests. Helper functions call OpenSSL
 * directly to build texts the wrapper will not produce, such as other DER structures and over-long
 * payloads. Every failed call must leave its output arguments as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "framework/Sources/foundation/nuvpluginPrivateRSAKey.h"
#include "framework/Sources/foundation/nuvpluginPublicRSAKey.h"
#include "framework/core/foundation/Crypt.h"
#include "tests/crypto/FailingRandom.h"

using nuv::core::crypt::rsa::PrivateKey;
using nuv::core::crypt::rsa::PublicKey;
using nuv::core::crypt::rsa::decryptWithPrivateKey;
using nuv::core::crypt::rsa::decryptWithPublicKey;
using nuv::core::crypt::rsa::encryptWithPrivateKey;
using nuv::core::crypt::rsa::encryptWithPublicKey;
using nuv::core::crypt::rsa::generateKeyPair;

namespace {

// A 1024-bit pair written by another PKCS #1 implementation, and its raw PKCS #1 v1.5
// private-key encryption of "Ostrelle lock file".
std::string const kPrivateText =
    "MIICWvYLRTKQjJNBvToK0T22mXVlF3LzSNXINqQ+PhWvdvOxQltzQUa0wVtQMUr+7pqdKseA3SkfBNSwn8r/IJXKPfsN7Fk3yWWax1NmjICwR9IA"
    "A6vqcoDorVEhbj9zXoFSUYTVdTKcGWKdE1ZU2uUI8c4BWX0IUHryRGg1w84B/wb93ZaOLhaFHwIDAQABAoGASileV3dJTYGEqZSAA3L/tWyREnNQ"
    "onDhW8WIGyQVjQrqbQ5VQ8+QerRSuSBpjSkBrQML51XTDhgFWav6X/rHkWTzUSquYs5YljnrcaFQJx3exwOWt0/LAyeIgqbv1/uWV3JOD64sozQ0"
    "4pXBEaM4yfPZ2SQBEM0hP2Jpb7ZCUGkCQQDlRI4dbGwac+vaNwHoFGbFO/7zARCvkkaB2lBD19+ikDfM9wGG5UA1fsOYHfX2hZH+RkRUtiB4WIf2"
    "yEvhYGFVAkEA2D4J0jC/QCWNw6jqKkGpSkh5f1tyj2lCB/SYB0XLqIus/MqiU/cev0RJwTYx0RW641K4uzeI7Fk9sMagt8ZcowJAT5b3+vDrqlc5"
    "tjxIVifW8Xt9ayCgiUKvZV7DZHnpcca9CFNrXUfyfV+vSPyFqXn/D5WXHQ1Iwl6BfMNVzDyoLQJATYk5JkfaW5rbkRuhExPGKt9/yR22HxwD1Cxs"
    "0rbBBqdGmMHjoK3MNZK7y26uQCVFhLslh+Oq0exRxXADMsIKdwJAOb/F6ivYxSw1NNpgQG2cbpNYHedaoimrXzALyIMmtfiGZ7aq2MNEx3dg1WfJ"
    "qOmOVP38nPaCeTRZVib17IRg3A==";
// The public half of the same pair, as an RSAPublicKey.
std::string const kPublicText =
    "MIGJAoGBAMGpZ07lfzexRl0PY2cQsIMuJD4Fw5xrJKgh56ss27qE/NkILH7m1qkR6pLQ6VxkEx2jvH9cFUwyq4b0druEFKd7ZfOwU3IXUlADq+py"
    "gOitUSFuP3NegVJRhNV1MpwZYp0TVlTa5QjxzgFZfQhQevJEaDXDzgH/Bv3dlo4uFoUfAgMBAAE=";
// Compared as text below, because the PKCS #1 v1.5 private-key operation has no random part, so
// the wrapper must reproduce it exactly.
std::string const kSignedText =
    "KkSTFeWYPR1ieadL87DAMIebtp5mqV9hDFjs+zOR+9vb8bM+qrF/W2ei1CTY6fC5Ps26PO+4HEaVHw+lDqdJTnkcKONvrIn06tILhqjeFeOPWSgX"
    "L3kJBn92nUNQipkBQfbdsin5/GncDQFxZYdGYUx+h2BETm8tnYJjQvt3fX8=";

std::string base64(std::vector<unsigned char> const& raw)
{
    // The buffer needs 4 characters per started group of 3 bytes, plus 1 for the NUL that
    // EVP_EncodeBlock writes. For example, 128 bytes need 172 + 1. It is then trimmed to the
    // returned count.
    std::string out(4 * ((raw.size() + 2) / 3) + 1, '\0');
    int const n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]), raw.data(), static_cast<int>(raw.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<unsigned char> unbase64(std::string const& text)
{
    std::vector<unsigned char> out(text.size(), 0);
    // EVP_DecodeBlock counts whole 3-byte groups and turns each '=' into a zero byte. The buffer
    // of text.size() bytes is always large enough.
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<unsigned char const*>(text.data()), static_cast<int>(text.size()));
    // Dropping one byte per trailing '=' gives the true length. For example, 24 characters ending
    // "==" decode to 18 bytes, minus 2, giving 16.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i)
        --n;
    out.resize(static_cast<size_t>(n));
    return out;
}

// A key in another DER structure (PrivateKeyInfo, SubjectPublicKeyInfo) as Base64.
std::string otherStructure(EVP_PKEY* key, int selection, char const* structure)
{
    // selection chooses the whole pair or only its public part, and structure names the DER
    // wrapping to write.
    OSSL_ENCODER_CTX* ctx = OSSL_ENCODER_CTX_new_for_pkey(key, selection, "DER", structure, nullptr);
    unsigned char* der = nullptr;
    size_t len = 0;
    EXPECT_EQ(1, OSSL_ENCODER_to_data(ctx, &der, &len));
    OSSL_ENCODER_CTX_free(ctx);
    std::string text = base64(std::vector<unsigned char>(der, der + len));
    OPENSSL_free(der);
    return text;
}

// The raw PKCS #1 v1.5 private-key operation, for texts our own encryption refuses to make.
std::string rawPrivateEncrypt(PrivateKey const& key, std::string const& plain)
{
    // __accessImpl exposes the wrapped EVP_PKEY. Signing with PKCS #1 padding and no digest set
    // applies the raw private-key operation to the given bytes.
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, __accessImpl(key)->key, nullptr);
    EXPECT_EQ(1, EVP_PKEY_sign_init(ctx));
    EXPECT_EQ(1, EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING));
    // The output is one modulus long, for example 256 bytes for 2048 bits.
    std::vector<unsigned char> sig(static_cast<size_t>(key.length() / 8));
    size_t len = sig.size();
    EXPECT_EQ(1, EVP_PKEY_sign(ctx, sig.data(), &len, reinterpret_cast<unsigned char const*>(plain.data()), plain.size()));
    EVP_PKEY_CTX_free(ctx);
    sig.resize(len);
    return base64(sig);
}

// Key generation is slow under the sanitizers: one pair of each size for the whole binary.
class RSAKeys : public testing::Test {
protected:
    struct Pair {
        PrivateKey privateKey;
        PublicKey publicKey;
    };
    // Runs once before the suite's first test. The pairs live on the heap until TearDownTestSuite.
    static void SetUpTestSuite()
    {
        pair1024_ = new Pair;
        pair2048_ = new Pair;
        made1024_ = generateKeyPair(1024, pair1024_->privateKey, pair1024_->publicKey);
        made2048_ = generateKeyPair(2048, pair2048_->privateKey, pair2048_->publicKey);
    }
    static void TearDownTestSuite()
    {
        delete pair1024_;
        delete pair2048_;
        pair1024_ = pair2048_ = nullptr;
    }
    void SetUp() override
    {
        // If generation failed, every test of the fixture stops here instead of working with empty
        // keys.
        ASSERT_TRUE(made1024_);
        ASSERT_TRUE(made2048_);
    }
    // Any count other than 1024 selects the 2048-bit pair.
    static Pair const& pair(int bits) { return bits == 1024 ? *pair1024_ : *pair2048_; }

    static Pair* pair1024_;
    static Pair* pair2048_;
    static bool made1024_;
    static bool made2048_;
};
RSAKeys::Pair* RSAKeys::pair1024_ = nullptr;
RSAKeys::Pair* RSAKeys::pair2048_ = nullptr;
bool RSAKeys::made1024_ = false;
bool RSAKeys::made2048_ = false;

TEST_F(RSAKeys, GeneratedPairsHaveTheirLength)
{
    for (int bits : {1024, 2048}) {
        EXPECT_TRUE(pair(bits).privateKey.valid());
        EXPECT_TRUE(pair(bits).publicKey.valid());
        EXPECT_EQ(bits, pair(bits).privateKey.length());
        EXPECT_EQ(bits, pair(bits).publicKey.length());
    }
    EXPECT_NE(pair(1024).privateKey, pair(2048).privateKey);
    EXPECT_NE(pair(1024).publicKey, pair(2048).publicKey);
}

TEST(RSAKeyPair, BadSizesFailAndLeaveBothKeys)
{
    PrivateKey privateKey(kPrivateText);
    PublicKey publicKey(kPublicText);
    // Each of these sizes is refused, and both keys keep the texts they were read from.
    for (int bits : {0, -1024, 512, 1000, 1536, 2047}) {
        EXPECT_FALSE(generateKeyPair(bits, privateKey, publicKey)) << bits;
        EXPECT_EQ(kPrivateText, privateKey.serialize());
        EXPECT_EQ(kPublicText, publicKey.serialize());
    }
}

TEST(RSAKeyPair, FailedRandomSourceFailsAndLeavesBothKeys)
{
    PrivateKey privateKey;
    PublicKey publicKey(kPublicText);
    {
        FailingRandom failing;
        ASSERT_TRUE(failing.active());
        EXPECT_FALSE(generateKeyPair(1024, privateKey, publicKey));
    }
    // The private key is still a default one, so nothing was written into it when generation
    // failed.
    EXPECT_EQ(PrivateKey(), privateKey);
    EXPECT_EQ(kPublicText, publicKey.serialize());
}

TEST_F(RSAKeys, TextFormsArePKCS1AndRoundTrip)
{
    for (int bits : {1024, 2048}) {
        std::string const privateText = pair(bits).privateKey.serialize();
        std::string const publicText = pair(bits).publicKey.serialize();
        PrivateKey const privateBack(privateText);
        PublicKey const publicBack(publicText);
        EXPECT_EQ(bits, privateBack.length());
        EXPECT_EQ(bits, publicBack.length());
        EXPECT_EQ(pair(bits).privateKey, privateBack);
        EXPECT_EQ(pair(bits).publicKey, publicBack);
        EXPECT_EQ(privateText, privateBack.serialize());
        EXPECT_EQ(publicText, publicBack.serialize());

        // RSAPrivateKey opens with version 0 and then the modulus; RSAPublicKey with the
        // modulus. PKCS #8 and SubjectPublicKeyInfo would have a SEQUENCE there.
        std::vector<unsigned char> const priv = unbase64(privateText);
        std::vector<unsigned char> const pub = unbase64(publicText);
        ASSERT_GT(priv.size(), 10u);
        ASSERT_GT(pub.size(), 10u);
        EXPECT_EQ(0x30, priv[0]);
        EXPECT_EQ(0x30, pub[0]);
        // In DER, a length byte with its high bit set counts the length bytes that follow. For
        // example, 0x82 puts the body at 2 + 2 = 4. A short form puts it at 2.
        size_t const privBody = (priv[1] & 0x80) ? 2 + (priv[1] & 0x7F) : 2;
        size_t const pubBody = (pub[1] & 0x80) ? 2 + (pub[1] & 0x7F) : 2;
        // An INTEGER of one byte with value 0 is the version, followed by the tag of the modulus
        // INTEGER.
        EXPECT_EQ(0x02, priv[privBody]);
        EXPECT_EQ(0x01, priv[privBody + 1]);
        EXPECT_EQ(0x00, priv[privBody + 2]);
        EXPECT_EQ(0x02, priv[privBody + 3]);
        EXPECT_EQ(0x02, pub[pubBody]);
    }
    // A pair written elsewhere reads and writes back unchanged.
    EXPECT_EQ(kPrivateText, PrivateKey(kPrivateText).serialize());
    EXPECT_EQ(kPublicText, PublicKey(kPublicText).serialize());
    EXPECT_EQ(1024, PrivateKey(kPrivateText).length());
}

TEST(RSAKeyText, OtherTextsGiveKeysThatAreNotValid)
{
    PrivateKey const known(kPrivateText);
    // The known key is written in the PKCS #8 and SubjectPublicKeyInfo forms, which the readers
    // must refuse.
    std::string const pkcs8 = otherStructure(__accessImpl(known)->key, EVP_PKEY_KEYPAIR, "PrivateKeyInfo");
    std::string const spki = otherStructure(__accessImpl(known)->key, EVP_PKEY_PUBLIC_KEY, "SubjectPublicKeyInfo");
    // The first 400 characters of the private text give a cut-off DER.
    std::string const cut = kPrivateText.substr(0, 400);
    // The public text is also refused as a private key, and below, the private text as a public
    // key.
    for (std::string const& text : {std::string(), std::string("not a key"), cut, pkcs8, kPublicText}) {
        PrivateKey const key(text);
        EXPECT_FALSE(key.valid()) << text;
        EXPECT_EQ(0, key.length());
        EXPECT_EQ("", key.serialize());
    }
    for (std::string const& text : {std::string(), std::string("not a key"), kPublicText.substr(0, 100), spki, kPrivateText}) {
        PublicKey const key(text);
        EXPECT_FALSE(key.valid()) << text;
        EXPECT_EQ(0, key.length());
        EXPECT_EQ("", key.serialize());
    }
}

TEST(RSAKeyText, EqualityAndCopies)
{
    // Keys read from any unreadable text compare equal to each other, but differ from a default
    // key.
    EXPECT_EQ(PrivateKey(std::string("junk")), PrivateKey(std::string("other junk")));
    EXPECT_NE(PrivateKey(), PrivateKey(std::string("junk")));
    EXPECT_NE(PrivateKey(std::string("junk")), PrivateKey());
    EXPECT_EQ(PublicKey(), PublicKey());
    EXPECT_NE(PublicKey(), PublicKey(kPublicText));

    PrivateKey const original(kPrivateText);
    PrivateKey copy(original);
    EXPECT_EQ(original, copy);
    // The copy owns an EVP_PKEY of its own, not the same pointer.
    EXPECT_NE(__accessImpl(original)->key, __accessImpl(copy)->key);
    copy = PrivateKey();
    EXPECT_FALSE(copy.valid());
    copy = original;
    // Self-assignment must keep the key intact.
    copy = copy;
    EXPECT_EQ(kPrivateText, copy.serialize());

    PublicKey pub;
    pub = PublicKey(kPublicText);
    EXPECT_EQ(PublicKey(kPublicText), pub);
}

TEST(RSACrypt, MatchesPKCS1WrittenElsewhere)
{
    PrivateKey const privateKey(kPrivateText);
    PublicKey const publicKey(kPublicText);
    std::string cipher;
    ASSERT_TRUE(encryptWithPrivateKey(privateKey, "Ostrelle lock file", cipher));
    EXPECT_EQ(kSignedText, cipher);
    std::string plain;
    ASSERT_TRUE(decryptWithPublicKey(publicKey, kSignedText, plain));
    EXPECT_EQ("Ostrelle lock file", plain);

    ASSERT_TRUE(encryptWithPublicKey(publicKey, "to the owner", cipher));
    // Public-key encryption is random, so only the length is checked: 128 bytes make 172
    // characters.
    EXPECT_EQ(172u, cipher.size());
    ASSERT_TRUE(decryptWithPrivateKey(privateKey, cipher, plain));
    EXPECT_EQ("to the owner", plain);
}

TEST_F(RSAKeys, RoundTripsBothWaysWithAnyBytes)
{
    std::string const plain("a\0b\xff\x01", 5);
    for (int bits : {1024, 2048}) {
        Pair const& p = pair(bits);
        // This is the Base64 length of one modulus: 1024 bits give 128 bytes, which is 172
        // characters, and 2048 bits give 256 bytes, which is 344 characters.
        size_t const chars = static_cast<size_t>(4 * ((bits / 8 + 2) / 3));
        std::string cipher;
        std::string back;
        ASSERT_TRUE(encryptWithPublicKey(p.publicKey, plain, cipher));
        EXPECT_EQ(chars, cipher.size());
        ASSERT_TRUE(decryptWithPrivateKey(p.privateKey, cipher, back));
        EXPECT_EQ(plain, back);
        // Each pair's padding is its own.
        std::string result = "unchanged";
        // Ciphertext made with one half opens only with the other half, not with the half that
        // made it.
        EXPECT_FALSE(decryptWithPublicKey(p.publicKey, cipher, result));

        ASSERT_TRUE(encryptWithPrivateKey(p.privateKey, plain, cipher));
        EXPECT_EQ(chars, cipher.size());
        ASSERT_TRUE(decryptWithPublicKey(p.publicKey, cipher, back));
        EXPECT_EQ(plain, back);
        EXPECT_FALSE(decryptWithPrivateKey(p.privateKey, cipher, result));
        EXPECT_EQ("unchanged", result);

        ASSERT_TRUE(encryptWithPublicKey(p.publicKey, "", cipher));
        ASSERT_TRUE(decryptWithPrivateKey(p.privateKey, cipher, back));
        EXPECT_EQ("", back);
    }
}

TEST_F(RSAKeys, PlainTextsUpToModulusLessFortyTwoBytes)
{
    struct Case {
        int bits;
        size_t length;
        bool fits;
    } const cases[] = {{1024, 86, true}, {1024, 87, false}, {2048, 214, true}, {2048, 215, false}, {2048, 256, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.length << " bytes");
        Pair const& p = pair(c.bits);
        std::string const plain(c.length, 'x');
        std::string cipher = "unchanged";
        std::string back;
        EXPECT_EQ(c.fits, encryptWithPublicKey(p.publicKey, plain, cipher));
        if (c.fits) {
            EXPECT_TRUE(decryptWithPrivateKey(p.privateKey, cipher, back));
            EXPECT_EQ(plain, back);
        } else {
            EXPECT_EQ("unchanged", cipher);
        }
        cipher = "unchanged";
        EXPECT_EQ(c.fits, encryptWithPrivateKey(p.privateKey, plain, cipher));
        if (c.fits) {
            EXPECT_TRUE(decryptWithPublicKey(p.publicKey, cipher, back));
            EXPECT_EQ(plain, back);
        } else {
            EXPECT_EQ("unchanged", cipher);
        }
    }
}

TEST_F(RSAKeys, DecryptionRefusesLongerPlainTexts)
{
    // PKCS #1 v1.5 could carry up to k - 11 bytes; what comes out must still be under k - 41.
    Pair const& p = pair(2048);
    // 215 is one byte over the limit, and 245 is 256 - 11, the most PKCS #1 v1.5 can carry in 2048
    // bits.
    for (size_t length : {215u, 245u}) {
        std::string const cipher = rawPrivateEncrypt(p.privateKey, std::string(length, 'y'));
        std::string result = "unchanged";
        EXPECT_FALSE(decryptWithPublicKey(p.publicKey, cipher, result)) << length;
        EXPECT_EQ("unchanged", result);
    }
    std::string back;
    // At 214 bytes, the longest accepted size, the raw ciphertext opens.
    EXPECT_TRUE(decryptWithPublicKey(p.publicKey, rawPrivateEncrypt(p.privateKey, std::string(214, 'y')), back));
    EXPECT_EQ(std::string(214, 'y'), back);
}

TEST_F(RSAKeys, CiphertextOfAnyOtherLengthThanTheModulusIsRefused)
{
    Pair const& p = pair(1024);
    // Find a ciphertext that opens with a zero byte; without it, it still is the same number.
    std::string plain;
    std::vector<unsigned char> raw;
    // Tries different texts until the raw ciphertext starts with a zero byte, stopping after 20000
    // tries. The ASSERT below catches the case where none was found.
    for (int i = 0; i < 20000 && (raw.empty() || raw[0] != 0); ++i) {
        plain = "message " + std::to_string(i);
        std::string cipher;
        ASSERT_TRUE(encryptWithPrivateKey(p.privateKey, plain, cipher));
        raw = unbase64(cipher);
    }
    ASSERT_EQ(0, raw[0]);
    std::string back;
    // The full-length form, zero byte included, opens.
    ASSERT_TRUE(decryptWithPublicKey(p.publicKey, base64(raw), back));
    EXPECT_EQ(plain, back);

    std::string result = "unchanged";
    // Without the leading zero the number is the same but only 127 bytes long. Appending a zero
    // gives 129 bytes. Both are refused.
    EXPECT_FALSE(decryptWithPublicKey(p.publicKey, base64(std::vector<unsigned char>(raw.begin() + 1, raw.end())), result));
    std::vector<unsigned char> longer(raw);
    longer.push_back(0);
    EXPECT_FALSE(decryptWithPublicKey(p.publicKey, base64(longer), result));
    EXPECT_FALSE(decryptWithPublicKey(p.publicKey, "", result));
    EXPECT_FALSE(decryptWithPrivateKey(p.privateKey, "", result));
    EXPECT_FALSE(decryptWithPrivateKey(p.privateKey, "AAAA", result));
    EXPECT_EQ("unchanged", result);
}

TEST_F(RSAKeys, InvalidKeysFailAndLeaveTheResult)
{
    std::string const cipher = kSignedText;
    for (PrivateKey const& key : {PrivateKey(), PrivateKey(std::string("junk"))}) {
        std::string result = "unchanged";
        EXPECT_FALSE(encryptWithPrivateKey(key, "abc", result));
        EXPECT_FALSE(decryptWithPrivateKey(key, cipher, result));
        EXPECT_EQ("unchanged", result);
    }
    for (PublicKey const& key : {PublicKey(), PublicKey(std::string("junk"))}) {
        std::string result = "unchanged";
        EXPECT_FALSE(encryptWithPublicKey(key, "abc", result));
        EXPECT_FALSE(decryptWithPublicKey(key, cipher, result));
        EXPECT_EQ("unchanged", result);
    }
    // A ciphertext for another key does not open.
    std::string result = "unchanged";
    // kSignedText was made with the fixed pair, so the generated 1024-bit public key cannot open
    // it.
    EXPECT_FALSE(decryptWithPublicKey(pair(1024).publicKey, cipher, result));
    EXPECT_EQ("unchanged", result);
}

}  // namespace
