/*
 * Tests the AES wrapper in crypt::aes. A Key is made from a bit count with random bytes, from a
 * bit count plus given bytes, or from Base64 text. An InitVector is either random or read from
 * text. encrypt and decrypt work block by block under CBC with zero filling and exchange
 * ciphertext as Base64 text. Any failure, whether from a bad key, a vector without bytes,
 * ciphertext that is not whole blocks or a failed random source, returns false and leaves the
 * output string as it was. FailingRandom makes libcrypto's random source fail, to show that no key
 * or vector is then made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/foundation/Crypt.h"
#include "tests/crypto/FailingRandom.h"

using nuv::core::crypt::aes::InitVector;
using nuv::core::crypt::aes::Key;
using nuv::core::crypt::aes::decrypt;
using nuv::core::crypt::aes::encrypt;

namespace {

// Gives bytes 0, 1, ..., n-1, wrapping past 255. The expected values then do not depend on
// randomness; for example, counting(16) is the 128-bit key whose text is pinned below.
std::vector<unsigned char> counting(size_t n)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<unsigned char>(i);
    return v;
}

// 0f 0e ... 00. Made on use: the Base64 table is not there yet during static initialization.
InitVector fixedVector()
{
    return InitVector(std::string("Dw4NDAsKCQgHBgUEAwIBAA=="));
}

TEST(AESKey, MadeFromBitsBytesAndText)
{
    struct Case {
        int bits;
        size_t given;  // bytes passed in; 0 for none
        // True only for 128, 192 and 256 bits, whatever bytes are given.
        bool valid;
        // True only when the given count equals bits / 8, such as 16 for 128. Ten bytes for 192,
        // or 32 for 128, still give a valid key of the right length, but its bytes are not the
        // ones given.
        bool keepsGiven;
    } const cases[] = {
        {128, 0, true, false},   {192, 0, true, false},  {256, 0, true, false},
        {100, 0, false, false},  {0, 0, false, false},   {512, 0, false, false},
        {128, 16, true, true},   {192, 24, true, true},  {256, 32, true, true},
        {192, 10, true, false},  {128, 32, true, false}, {100, 13, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.given << " bytes given");
        // A count of 0 selects the bits-only constructor, which draws its bytes itself.
        Key const key = c.given ? Key(c.bits, counting(c.given)) : Key(c.bits);
        EXPECT_EQ(c.valid, key.valid());
        // An invalid key reports length 0 and no bytes. For example, 100 bits gives length 0 and
        // size 0, not 12.
        EXPECT_EQ(c.valid ? c.bits : 0, key.length());
        EXPECT_EQ(c.valid ? static_cast<size_t>(c.bits / 8) : 0u, key.bytes().size());
        if (c.given) {
            EXPECT_EQ(c.keepsGiven, key.bytes() == counting(c.given));
        }
    }
    EXPECT_FALSE(Key().valid());
    EXPECT_EQ(0, Key().length());
    EXPECT_TRUE(Key().bytes().empty());
    EXPECT_EQ("", Key().serialize());
    // An empty byte vector is treated like a wrong count: the key is still valid and gets bytes of
    // its own.
    EXPECT_TRUE(Key(256, std::vector<unsigned char>()).valid());
    // Each bits-only key draws fresh bytes, so two keys of the same size differ.
    EXPECT_NE(Key(128), Key(128));
}

TEST(AESKey, TextRoundTrips)
{
    struct Case {
        int bits;
        size_t chars;
    } const cases[] = {{128, 24}, {192, 32}, {256, 44}};
    for (Case const& c : cases) {
        Key const key(c.bits);
        std::string const text = key.serialize();
        EXPECT_EQ(c.chars, text.size()) << c.bits;
        Key const back(text);
        EXPECT_TRUE(back.valid());
        EXPECT_EQ(c.bits, back.length());
        EXPECT_EQ(key, back);
        EXPECT_EQ(text, back.serialize());
    }
    // Known texts pin the encoding both ways: writing the 16 counting bytes, and reading 24
    // counting bytes back.
    EXPECT_EQ("AAECAwQFBgcICQoLDA0ODw==", Key(128, counting(16)).serialize());
    EXPECT_EQ(counting(24), Key(std::string("AAECAwQFBgcICQoLDA0ODxAREhMUFRYX")).bytes());
}

TEST(AESKey, TextThatIsNoKeyGivesAnInvalidKey)
{
    // "", 15, 17 and 20 bytes
    for (char const* text : {"", "AAECAwQFBgcICQoLDA0O", "AAECAwQFBgcICQoLDA0ODxA=", "AAECAwQFBgcICQoLDA0ODxAREhM="}) {
        // Braces keep this from parsing as a function declaration, which Key const
        // key(std::string(text)) would be.
        Key const key{std::string(text)};
        EXPECT_FALSE(key.valid()) << text;
        EXPECT_EQ(0, key.length()) << text;
        EXPECT_EQ("", key.serialize()) << text;
    }
}

TEST(AESKey, EqualityAndCopies)
{
    Key const a(128);
    Key b(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.bytes(), b.bytes());
    b = Key(192);
    EXPECT_NE(a, b);
    EXPECT_EQ(192, b.length());
    b = Key();
    EXPECT_EQ(Key(), b);
    EXPECT_NE(a, b);
    EXPECT_NE(b, a);
    b = a;
    // Self-assignment must leave b holding a's bytes.
    b = b;
    EXPECT_EQ(a, b);
    // An invalid key with an implementation differs from none at all.
    EXPECT_NE(Key(), Key(100));
}

TEST(AESInitVector, RandomOrReadFromText)
{
    // A default vector draws 16 random bytes, which is 24 Base64 characters. A second default
    // vector differs from it.
    InitVector const a;
    EXPECT_EQ(16u, a.bytes().size());
    EXPECT_EQ(24u, a.serialize().size());
    EXPECT_NE(a, InitVector());
    InitVector const back(a.serialize());
    EXPECT_EQ(a, back);
    EXPECT_EQ(a.bytes(), back.bytes());

    InitVector copy(a);
    EXPECT_EQ(a, copy);
    copy = fixedVector();
    EXPECT_EQ("Dw4NDAsKCQgHBgUEAwIBAA==", copy.serialize());

    for (char const* text : {"", "AAECAwQFBgcICQoLDA0O", "AAECAwQFBgcICQoLDA0ODxA="}) {
        // Braces again avoid the function-declaration parse.
        InitVector const bad{std::string(text)};
        EXPECT_TRUE(bad.bytes().empty()) << text;
        EXPECT_EQ("", bad.serialize()) << text;
        // Every text that is not 16 bytes gives the same empty vector, so all such vectors compare
        // equal, including one made from "x".
        EXPECT_EQ(InitVector(std::string("x")), bad);
    }
}

TEST(AESCrypt, CiphertextLengthIsTheNextWholeBlock)
{
    Key const key(256);
    InitVector const iv;
    struct Case {
        size_t plain;
        size_t cipherBytes;
        size_t chars;
    } const cases[] = {{0, 16, 24}, {1, 16, 24}, {15, 16, 24}, {16, 32, 44}, {17, 32, 44}, {32, 48, 64}};
    for (Case const& c : cases) {
        std::string const plain(c.plain, 'p');
        std::string cipher;
        ASSERT_TRUE(encrypt(key, iv, plain, cipher)) << c.plain;
        EXPECT_EQ(c.chars, cipher.size()) << c.plain;
        // Seeded with "stale" to show that decrypt replaces the output rather than appending to
        // it.
        std::string back = "stale";
        ASSERT_TRUE(decrypt(key, iv, cipher, back)) << c.plain;
        EXPECT_EQ(plain, back);
    }
}

TEST(AESCrypt, MatchesCBCWithZeroFilling)
{
    // Expected values from an independent CBC implementation, input zero-filled to whole blocks.
    struct Case {
        int bits;
        char const* plain;
        char const* cipher;
    } const cases[] = {
        {128, "abc", "Ho3hc+rdXmW8sNupC6y9XQ=="},
        {192, "abc", "ldF+o7n/+Eoh9DI1r2AKBQ=="},
        {256, "abc", "s3c3Rn5AwSuLcv1lFoXwNg=="},
        {128, "0123456789abcdefg", "/xTb5AXMDuJNDeQSifD8mFW4TPauP3FqMOnksUWaMsk="},
    };
    // With a fixed vector and counting keys, each ciphertext is the same on every run and can be
    // compared as text.
    InitVector const fixed = fixedVector();
    for (Case const& c : cases) {
        Key const key(c.bits, counting(static_cast<size_t>(c.bits / 8)));
        std::string cipher;
        ASSERT_TRUE(encrypt(key, fixed, c.plain, cipher));
        EXPECT_EQ(c.cipher, cipher);
        std::string plain;
        ASSERT_TRUE(decrypt(key, fixed, c.cipher, plain));
        EXPECT_EQ(c.plain, plain);
    }
    // The vector object is not advanced by use.
    EXPECT_EQ("Dw4NDAsKCQgHBgUEAwIBAA==", fixed.serialize());
}

TEST(AESCrypt, PlainTextComesBackCutAtItsFirstZeroByte)
{
    Key const key(128);
    InitVector const iv;
    std::string cipher;
    // The length 10 keeps the zero byte; the char pointer constructor would stop at it. On the way
    // back, decryption cannot tell zero filling from data, so it cuts at the first zero.
    ASSERT_TRUE(encrypt(key, iv, std::string("left\0right", 10), cipher));
    std::string plain;
    ASSERT_TRUE(decrypt(key, iv, cipher, plain));
    EXPECT_EQ("left", plain);
}

TEST(AESCrypt, CiphertextThatIsNotWholeBlocksIsRefused)
{
    Key const key(128, counting(16));
    InitVector const fixed = fixedVector();
    // Nothing, 1, 15, 17 and 31 bytes.
    for (char const* cipher : {"", "AA==", "AAECAwQFBgcICQoLDA0O", "Ho3hc+rdXmW8sNupC6y9XQA=",
                               "/xTb5AXMDuJNDeQSifD8mFW4TPauP3FqMOnksUWaMg=="}) {
        // Seeded so the test can show that a refused decrypt leaves the output untouched.
        std::string result = "unchanged";
        EXPECT_FALSE(decrypt(key, fixed, cipher, result)) << cipher;
        EXPECT_EQ("unchanged", result);
    }
}

TEST(AESCrypt, InvalidKeyOrVectorFailsAndLeavesTheResult)
{
    std::string const cipher = "Ho3hc+rdXmW8sNupC6y9XQ==";
    InitVector const fixed = fixedVector();
    // "short" is not the text of 16 bytes, so this vector has no bytes.
    InitVector const noBytes{std::string("short")};
    Key const good(128, counting(16));
    struct Case {
        char const* what;
        Key key;
        // Held by reference. This is sound because fixed and noBytes live in the same scope as
        // cases.
        InitVector const& iv;
    } const cases[] = {
        {"no key", Key(), fixed},
        {"invalid key", Key(100), fixed},
        {"vector without bytes", good, noBytes},
    };
    for (Case const& c : cases) {
        std::string result = "unchanged";
        EXPECT_FALSE(encrypt(c.key, c.iv, "abc", result)) << c.what;
        EXPECT_FALSE(decrypt(c.key, c.iv, cipher, result)) << c.what;
        EXPECT_EQ("unchanged", result) << c.what;
    }
}

// A failed random source must not hand out zeros as a key or a vector.
TEST(AESRandomFailure, KeysAndVectorsAreNotMadeOfPredictableBytes)
{
    FailingRandom failing;
    // Asserted, because if the source could not be made to fail, the checks below would prove
    // nothing.
    ASSERT_TRUE(failing.active());

    // The 10-byte key also fails, because a wrong byte count needs random bytes to replace it.
    for (Key const& key : {Key(128), Key(256), Key(192, counting(10))}) {
        EXPECT_FALSE(key.valid());
        EXPECT_EQ(0, key.length());
        EXPECT_TRUE(key.bytes().empty());
        EXPECT_EQ("", key.serialize());
    }
    // Given bytes of the right count need no randomness.
    EXPECT_TRUE(Key(128, counting(16)).valid());

    // A vector made while randomness fails has no bytes, and encryption with it is refused.
    InitVector const iv;
    EXPECT_TRUE(iv.bytes().empty());
    EXPECT_EQ("", iv.serialize());
    std::string result = "unchanged";
    EXPECT_FALSE(encrypt(Key(128, counting(16)), iv, "abc", result));
    EXPECT_EQ("unchanged", result);
}

}  // namespace
