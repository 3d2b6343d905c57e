/*
 * Checks the JSON reader against a corpus of test files whose name prefix gives the expected
 * answer: 'y' files must be accepted, 'n' files refused, and 'i' files are left open.
 * frameworkRule lists the files where the framework's own dialect reverses that answer, each
 * paired with the rule that decides it. corpusFiles lists the directory and readFile loads each
 * file as raw bytes. Every document the reader accepts must also reach a stable text through the
 * writer, in both compact and pretty form. A second test pins the framework's answer for a few of
 * the open 'i' files.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/json/JsonText.h"
#include "framework/json/Node.h"

using nuv::json::Node;

namespace {

// Where the framework's dialect differs from RFC 8259, its own rule decides the answer. Each
// reason names the rule; every file listed is answered the other way than its prefix says.
const char* const kNoExponent = "numbers have no exponent: the letter is a stray character and the "
                                "digits after it a second value";
const char* const kLenientSeparators = "missing, doubled and trailing commas and a missing colon are tolerated";
const char* const kStraySkipped = "stray characters (letters, symbols, non-ASCII bytes) between values are skipped";
// Under this rule, files such as n_number_-01.json and n_number_starting_with_dot.json read as
// numbers, so the test requires them to be accepted.
const char* const kLenientNumbers = "a number is any run of digits and points after a digit, '-' or '.'";
const char* const kLiteralCase = "literals are read in either letter case";
const char* const kAfterOutermost = "text after the outermost container is not looked at";
const char* const kOldEscapes = "a backslash before a character that starts no escape is kept, as older files "
                                "hold unescaped backslashes";
const char* const kRawBytes = "bytes in strings pass through unchecked, control characters included";
const char* const kOpenTopString = "a string document may lack its closing quote";

// The map is a function-local static, built on the first call and shared by every later one. Its
// keys are bare file names and must match corpusFiles' entries exactly. A listed 'y' file must be
// refused and a listed 'n' file accepted. Every 'y_' entry falls under kNoExponent; all the other
// reasons cover only 'n_' files.
const std::map<std::string, const char*>& frameworkRule()
{
    static const std::map<std::string, const char*> rules = {
        {"y_number.json", kNoExponent},
        {"y_number_0e+1.json", kNoExponent},
        {"y_number_0e1.json", kNoExponent},
        {"y_number_int_with_exp.json", kNoExponent},
        {"y_number_real_capital_e.json", kNoExponent},
        {"y_number_real_capital_e_neg_exp.json", kNoExponent},
        {"y_number_real_capital_e_pos_exp.json", kNoExponent},
        {"y_number_real_exponent.json", kNoExponent},
        {"y_number_real_fraction_exponent.json", kNoExponent},
        {"y_number_real_neg_exp.json", kNoExponent},
        {"y_number_real_pos_exponent.json", kNoExponent},
        {"y_object_extreme_numbers.json", kNoExponent},

        {"n_array_comma_and_number.json", kLenientSeparators},
        {"n_array_double_comma.json", kLenientSeparators},
        {"n_array_double_extra_comma.json", kLenientSeparators},
        {"n_array_extra_comma.json", kLenientSeparators},
        {"n_array_inner_array_no_comma.json", kLenientSeparators},
        {"n_array_just_comma.json", kLenientSeparators},
        {"n_array_missing_value.json", kLenientSeparators},
        {"n_array_number_and_comma.json", kLenientSeparators},
        {"n_array_number_and_several_commas.json", kLenientSeparators},
        {"n_object_comma_instead_of_colon.json", kLenientSeparators},
        {"n_object_lone_continuation_byte_in_key_and_trailing_comma.json", kLenientSeparators},
        {"n_object_missing_colon.json", kLenientSeparators},
        {"n_object_missing_semicolon.json", kLenientSeparators},
        {"n_object_several_trailing_commas.json", kLenientSeparators},
        {"n_object_trailing_comma.json", kLenientSeparators},
        {"n_object_two_commas_in_a_row.json", kLenientSeparators},
        {"n_object_with_single_string.json", kLenientSeparators},

        {"n_array_a_invalid_utf8.json", kStraySkipped},
        {"n_array_invalid_utf8.json", kStraySkipped},
        {"n_array_star_inside.json", kStraySkipped},
        {"n_number_++.json", kStraySkipped},
        {"n_number_+1.json", kStraySkipped},
        {"n_number_0.3e+.json", kStraySkipped},
        {"n_number_0.3e.json", kStraySkipped},
        {"n_number_0_capital_E+.json", kStraySkipped},
        {"n_number_0_capital_E.json", kStraySkipped},
        {"n_number_0e+.json", kStraySkipped},
        {"n_number_0e.json", kStraySkipped},
        {"n_number_1.0e+.json", kStraySkipped},
        {"n_number_1.0e.json", kStraySkipped},
        {"n_number_9.e+.json", kStraySkipped},
        {"n_number_U+FF11_fullwidth_digit_one.json", kStraySkipped},
        {"n_number_invalid-utf-8-in-bigger-int.json", kStraySkipped},
        {"n_number_invalid-utf-8-in-int.json", kStraySkipped},
        {"n_number_neg_with_garbage_at_end.json", kStraySkipped},
        {"n_number_real_garbage_after_e.json", kStraySkipped},
        {"n_number_real_with_invalid_utf8_after_e.json", kStraySkipped},
        {"n_object_emoji.json", kStraySkipped},
        {"n_object_garbage_at_end.json", kStraySkipped},
        {"n_string_accentuated_char_no_quotes.json", kStraySkipped},
        {"n_structure_U+2060_word_joined.json", kStraySkipped},
        {"n_structure_angle_bracket_null.json", kStraySkipped},
        {"n_structure_null-byte-outside-string.json", kStraySkipped},
        {"n_structure_whitespace_U+2060_word_joiner.json", kStraySkipped},
        {"n_structure_whitespace_formfeed.json", kStraySkipped},

        {"n_array_just_minus.json", kLenientNumbers},
        {"n_number_-01.json", kLenientNumbers},
        {"n_number_-1.0..json", kLenientNumbers},
        {"n_number_-2..json", kLenientNumbers},
        {"n_number_0.1.2.json", kLenientNumbers},
        {"n_number_neg_int_starting_with_zero.json", kLenientNumbers},
        {"n_number_neg_real_without_int_part.json", kLenientNumbers},
        {"n_number_real_without_fractional_part.json", kLenientNumbers},
        {"n_number_starting_with_dot.json", kLenientNumbers},
        {"n_number_with_leading_zero.json", kLenientNumbers},

        {"n_structure_capitalized_True.json", kLiteralCase},

        {"n_array_comma_after_close.json", kAfterOutermost},
        {"n_object_trailing_comment.json", kAfterOutermost},
        {"n_object_trailing_comment_open.json", kAfterOutermost},
        {"n_object_trailing_comment_slash_open.json", kAfterOutermost},
        {"n_object_trailing_comment_slash_open_incomplete.json", kAfterOutermost},
        {"n_object_with_trailing_garbage.json", kAfterOutermost},
        {"n_structure_array_trailing_garbage.json", kAfterOutermost},
        {"n_structure_double_array.json", kAfterOutermost},
        {"n_structure_trailing_#.json", kAfterOutermost},

        {"n_string_1_surrogate_then_escape_u.json", kOldEscapes},
        {"n_string_1_surrogate_then_escape_u1.json", kOldEscapes},
        {"n_string_1_surrogate_then_escape_u1x.json", kOldEscapes},
        {"n_string_backslash_00.json", kOldEscapes},
        {"n_string_escape_x.json", kOldEscapes},
        {"n_string_escaped_ctrl_char_tab.json", kOldEscapes},
        {"n_string_escaped_emoji.json", kOldEscapes},
        {"n_string_incomplete_escaped_character.json", kOldEscapes},
        {"n_string_incomplete_surrogate.json", kOldEscapes},
        {"n_string_incomplete_surrogate_escape_invalid.json", kOldEscapes},
        {"n_string_invalid-utf-8-in-escape.json", kOldEscapes},
        {"n_string_invalid_backslash_esc.json", kOldEscapes},
        {"n_string_invalid_unicode_escape.json", kOldEscapes},
        {"n_string_invalid_utf8_after_escape.json", kOldEscapes},
        {"n_string_unicode_CapitalU.json", kOldEscapes},

        {"n_string_unescaped_ctrl_char.json", kRawBytes},
        {"n_string_unescaped_newline.json", kRawBytes},
        {"n_string_unescaped_tab.json", kRawBytes},

        {"n_string_single_doublequote.json", kOpenTopString},
    };
    return rules;
}

// Callers append '/' and a file name to this path.
std::string corpusDir()
{
    return std::string(NUV_TEST_SOURCE_DIR) + "/tests/data/JSONTestSuite/test_parsing";
}

// Returns an empty list when the directory cannot be opened. The first test's size check turns
// that case into its "corpus missing" failure.
std::vector<std::string> corpusFiles()
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(corpusDir().c_str())) {
        while (dirent* e = readdir(dir)) {
            std::string name = e->d_name;
            // Requiring size() > 5 keeps compare inside the string and drops a file named just
            // ".json". For example, "a.json" (6 characters) is kept. "." and ".." fail the suffix
            // test.
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
                names.push_back(name);
        }
        closedir(dir);
    }
    // readdir returns names in no set order; sorting makes failures appear in the same order on
    // every run.
    std::sort(names.begin(), names.end());
    return names;
}

// Binary mode keeps carriage returns, NUL bytes and invalid UTF-8 exactly as stored, and several
// corpus files test those bytes. An unopened file yields empty text, which parse refuses.
std::string readFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the reader accepts, the writer writes in a form that reads back; from then on the text stays
// the same (the first pass may still turn -0 into 0, equal numbers).
void expectStableRoundTrip(Node* doc, std::string const& name)
{
    // Only the second and third writings are compared, because the text from the reader's own tree
    // may still change once. Both the compact and the pretty form must reach that fixed point.
    for (bool pretty : {false, true}) {
        Node* again = nuv::json::parse(nuv::json::serialize(doc, pretty, 0));
        // An ASSERT failure here ends only this helper; the calling test goes on with the next
        // file.
        ASSERT_NE(nullptr, again) << name;
        std::string written = nuv::json::serialize(again, pretty, 0);
        Node* third = nuv::json::parse(written);
        ASSERT_NE(nullptr, third) << name;
        EXPECT_EQ(written, nuv::json::serialize(third, pretty, 0)) << name;
        // parse returns one owned reference per tree, so each reparsed tree is released once.
        third->release();
        again->release();
    }
}

}  // namespace

// Each file is parsed once. An accepted document is round-tripped before its answer is checked, so
// 'i' files still go through the writer.
TEST(JsonConformance, EveryCorpusFileIsAnsweredByItsPrefixOrTheFrameworkRule)
{
    std::vector<std::string> files = corpusFiles();
    // The lower bound catches a wrong or empty directory, where every per-file check would
    // otherwise pass without testing anything.
    ASSERT_GT(files.size(), 300u) << "corpus missing in " << corpusDir();
    std::map<std::string, const char*> const& rules = frameworkRule();
    // Counts the listed files actually met, so the last check can detect map entries that match no
    // corpus file.
    unsigned int differing = 0;
    for (std::string const& name : files) {
        Node* doc = nuv::json::parse(readFile(corpusDir() + "/" + name));
        bool accepted = doc != nullptr;
        if (doc) {
            expectStableRoundTrip(doc, name);
            doc->release();
        }
        // 'i' files have no required answer in this test; ImplementationDefinedCases pins some of
        // them.
        if (name[0] == 'i')
            continue;
        // Any prefix other than 'y' (the corpus uses 'n') means the file must be refused.
        bool wanted = name[0] == 'y';
        auto rule = rules.find(name);
        if (rule != rules.end()) {
            ++differing;
            // A listed file must get the opposite of its prefix. For example, y_number_0e1.json
            // has wanted = true, so accepted must be false.
            EXPECT_EQ(!wanted, accepted) << name << ": " << rule->second;
        } else {
            EXPECT_EQ(wanted, accepted) << name;
        }
    }
    // File names are unique, so each map entry can raise differing at most once. A missing or
    // renamed corpus file leaves the count below rules.size().
    EXPECT_EQ(rules.size(), differing) << "a listed file is missing from the corpus";
}

// Files whose answer RFC 8259 leaves open; the framework's answer is pinned where it matters.
TEST(JsonConformance, ImplementationDefinedCases)
{
    struct Case {
        const char* file;
        bool accepted;
    } const cases[] = {
        {"i_structure_500_nested_arrays.json", true},       // within the depth bound
        {"i_structure_UTF-8_BOM_empty_object.json", false}, // a byte order mark begins no value
        {"i_number_huge_exp.json", false},                  // exponents
        {"i_number_too_big_pos_int.json", true},            // read as floating
        {"i_string_UTF-16LE_with_BOM.json", false},
        {"i_string_lone_second_surrogate.json", true},      // becomes U+FFFD
        {"i_string_invalid_utf-8.json", true},              // bytes pass through
    };
    // Each case checks only acceptance, and releases the tree when there is one.
    for (Case const& c : cases) {
        Node* doc = nuv::json::parse(readFile(corpusDir() + "/" + c.file));
        EXPECT_EQ(c.accepted, doc != nullptr) << c.file;
        if (doc)
            doc->release();
    }
    // The lone-surrogate file is read again so its value can be checked, not only its acceptance.
    // Its first element must be the three-byte replacement sequence.
    Node* doc = nuv::json::parse(readFile(corpusDir() + "/i_string_lone_second_surrogate.json"));
    ASSERT_TRUE(doc);
    // element hands out an acquired reference, so s is released on its own, before its container.
    Node* s = doc->element(0);
    EXPECT_EQ("\xEF\xBF\xBD", s->stringValue());
    s->release();
    doc->release();
}
