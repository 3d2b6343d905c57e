/*
 * Checks the digest functions of crypt against published test vectors. md5, sha1, sha2_256 and
 * sha2_512 must return lowercase hex, including for an input with an embedded zero byte, and their
 * output length must not depend on input length. A last test covers the Base64 and rot13 text
 * helpers, both ways where they invert.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/foundation/Crypt.h"

namespace {

using Digest = std::string (*)(std::string const&);

TEST(Digests, PublishedVectorsInLowerCaseHex)
{
    struct Case {
        char const* name;
        Digest digest;
        std::string input;
        char const* expected;
    } const cases[] = {
        {"md5", nuv::core::crypt::md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"md5", nuv::core::crypt::md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"md5", nuv::core::crypt::md5, std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        {"sha1", nuv::core::crypt::sha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"sha1", nuv::core::crypt::sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"sha1", nuv::core::crypt::sha1, std::string("a\0b", 3), "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
        {"sha2_256", nuv::core::crypt::sha2_256, "",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"sha2_256", nuv::core::crypt::sha2_256, "abc",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"sha2_256", nuv::core::crypt::sha2_256, std::string("a\0b", 3),
         "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
        {"sha2_512", nuv::core::crypt::sha2_512, "",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
         "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"},
        {"sha2_512", nuv::core::crypt::sha2_512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
         "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {"sha2_512", nuv::core::crypt::sha2_512, std::string("a\0b", 3),
         "48dd66f05b49586e072c9f3485a10982231e246b46fd5eb1765721c855610c5a"
         "81744d49b1cc7ffeeed783f6819fd3702d659ce14b5b9b4f5d14f2e05cc375b5"},
    };
    // The message gives the input's size rather than its text, since the zero-byte input would not
    // print usefully.
    for (Case const& c : cases)
        EXPECT_EQ(c.expected, c.digest(c.input)) << c.name << " of " << c.input.size() << " bytes";
}

TEST(Digests, LengthsAreFixed)
{
    std::string const longText(100000, 'q');
    // The hex length is twice the digest's byte count: 16 bytes give 32, 20 give 40, 32 give 64
    // and 64 give 128.
    EXPECT_EQ(32u, nuv::core::crypt::md5(longText).size());
    EXPECT_EQ(40u, nuv::core::crypt::sha1(longText).size());
    EXPECT_EQ(64u, nuv::core::crypt::sha2_256(longText).size());
    EXPECT_EQ(128u, nuv::core::crypt::sha2_512(longText).size());
}

TEST(TextTransforms, ForwardToTheFrameworkHelpers)
{
    struct Case {
        std::string plain;
        char const* base64;
    } const cases[] = {{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {std::string("\0\xff", 2), "AP8="}};
    for (Case const& c : cases) {
        EXPECT_EQ(c.base64, nuv::core::crypt::base64Encode(c.plain));
        EXPECT_EQ(c.plain, nuv::core::crypt::base64Decode(c.base64));
    }
    // A trailing newline after the padding is ignored by decoding.
    EXPECT_EQ("a", nuv::core::crypt::base64Decode("YQ==\n"));
    EXPECT_EQ("Uryyb", nuv::core::crypt::rot13("Hello"));
    EXPECT_EQ("Hello", nuv::core::crypt::rot13("Uryyb"));
    // Only ASCII letters rotate. The two bytes above ASCII are dropped, so "x" becomes the whole
    // result "k".
    EXPECT_EQ("k", nuv::core::crypt::rot13("x\xc3\xa9"));
}

}  // namespace
