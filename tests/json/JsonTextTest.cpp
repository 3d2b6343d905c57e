/*
 * Tests the JSON reader (parse and parseWhole) and writer (serialize) together, mostly by reading
 * a text and writing it back compactly through reread. Held owns one node reference and releases
 * it at scope end. add gives a child to a container and drops the caller's reference, which leaves
 * the container holding the only one. The tests pin, byte for byte, the framework's lenient
 * dialect, number formatting, escapes, pretty layout, nesting bounds and member order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>
#include <cmath>
#include <string>

#include "framework/json/JsonText.h"
#include "framework/json/Node.h"

using nuv::json::Node;
using nuv::json::parse;
using nuv::json::serialize;

namespace {

// Owns exactly one reference, which must come from a call that hands one out: parse, create,
// element or member. A copy would release the same reference twice, so a Held must not be copied.
struct Held {
    explicit Held(Node* n) : node(n) {}
    ~Held()
    {
        if (node)
            node->release();
    }
    Node* operator->() const { return node; }
    Node* node;
};

// The compact text of what `text` reads as, or "<refused>".
std::string reread(std::string const& text)
{
    // A refused parse leaves node null, which the destructor skips.
    Held n(parse(text));
    return n.node ? serialize(n.node, false, 0) : "<refused>";
}

// Objects take the child through addMember, keyed by the child's name; every other type takes it
// through addElement. A refused add, such as a duplicate key, fails the test. The child is
// released either way, so a refused child is freed.
void add(Node* container, Node* child)
{
    if (container->nodeType() == Node::ObjectType)
        EXPECT_TRUE(container->addMember(child));
    else
        EXPECT_TRUE(container->addElement(child));
    child->release();
}

}  // namespace

TEST(JsonText, ParseTable)
{
    // The table pins contrasts in the dialect. A doubled comma is tolerated, but two numbers with
    // only a blank between them are refused, while a stray letter is skipped. Text after the
    // outermost container is dropped, but text after a top-level string causes a refusal. A lone
    // '-' or '.' reads as 0. Duplicate keys keep the first value. \v before the document is
    // refused, while \f after it passes.
    struct Case {
        std::string text;
        const char* gives;
    } const cases[] = {
        {"{}", "{}"},
        {"[]", "[]"},
        {"[ ]", "[]"},
        {"{ }", "{}"},
        {" \n[1,2]", "[1,2]"},
        {"\v[1]", "<refused>"},
        {"[1,,2]", "[1,2]"},
        {"[1 2]", "<refused>"},
        {"[1 x]", "[1]"},
        {"{\"a\" 1}", "{\"a\":1}"},
        {"{a:1}", "<refused>"},
        {"{\"a\":1,\"a\":2}", "{\"a\":1}"},
        {"[1e5]", "<refused>"},
        {"[1.5e3]", "<refused>"},
        {"[-.5]", "[-0.5]"},
        {"[1.2.3]", "[1.2]"},
        {"[NULL, True, FALSE]", "[null,true,false]"},
        {"[nul]", "<refused>"},
        {"{\"a\":1", "<refused>"},
        {"[\"abc", "<refused>"},
        {"[1]]", "<refused>"},
        {"{} x", "{}"},
        {"{}{\"a\":1}", "{}"},
        {"\"abc\"", "\"abc\""},
        {"\"abc", "\"abc\""},
        {"\"abc\" x", "<refused>"},
        {"42", "42"},
        {"-", "0"},
        {".", "0"},
        {"nulls", "<refused>"},
        {"true \f", "true"},
        {"1e5", "<refused>"},
        {"-2+1", "<refused>"},
        {"truex", "<refused>"},
        {"", "<refused>"},
        {" \t\r\n", "<refused>"},
        {"x", "<refused>"},
        // A value after the outermost container has nowhere to go.
        {"{}5", "<refused>"},
        {"[]\"x\"", "<refused>"},
        {"[]true", "<refused>"},
        {"{\"a\":{\"b\":[1,{\"c\":null}],\"d\":\"e\"},\"f\":[[],{}]}",
         "{\"a\":{\"b\":[1,{\"c\":null}],\"d\":\"e\"},\"f\":[[],{}]}"},
        {"[{\"a\":1},{\"b\":2},{\"a\":3}]", "[{\"a\":1},{\"b\":2},{\"a\":3}]"},
        {"[9223372036854775807, -9223372036854775808]", "[9223372036854775807,-9223372036854775808]"},
    };
    // A refusal and a wrong tree both show up as a mismatch against reread's compact text.
    for (Case const& c : cases)
        EXPECT_EQ(c.gives, reread(c.text)) << "text: " << c.text;
}

// A whole parse is parse for a text of one document: the same tree when only blanks follow the
// root, refused otherwise, where parse reads the first container and drops the rest.
TEST(JsonText, AWholeParseRefusesWhatFollowsTheRoot)
{
    struct Case {
        std::string text;
        const char* gives;
    } const cases[] = {
        {"{\"a\":[1]}", "{\"a\":[1]}"},
        {" {}\n \t\r\f\v", "{}"},
        {"[1] ", "[1]"},
        {"\"abc\" \n", "\"abc\""},
        {"{} x", "<refused>"},
        {"{}{\"a\":1}", "<refused>"},
        {"[1]\n[2]", "<refused>"},
        {"{}\n=======\n", "<refused>"},
        {std::string("{}\0", 3), "<refused>"},
        {"{}5", "<refused>"},
        {"{\"a\":1", "<refused>"},
        {"", "<refused>"},
    };
    // The accepted trailing blanks include \f and \v. A NUL byte after the root counts as content,
    // so the document is refused.
    for (Case const& c : cases) {
        Held whole(nuv::json::parseWhole(c.text));
        EXPECT_EQ(c.gives, whole.node ? serialize(whole.node, false, 0) : "<refused>") << "text: " << c.text;
    }
    EXPECT_EQ("{}", reread("{}{\"a\":1}"));  // parse itself is unchanged
}

TEST(JsonText, NamesAndFloatingFlags)
{
    Held doc(parse("{\"k\":[-.5, 1.2.3, 3, \"s\"], \"n\": 4}"));
    ASSERT_TRUE(doc.node);
    // The root has an empty name, members carry their key as their name, and array elements have
    // empty names.
    EXPECT_EQ("", doc->name());
    Held list(doc->member("k"));
    EXPECT_EQ("k", list->name());
    Held e0(list->element(0));
    // "-.5" is stored as floating -0.5, while "3" is stored as an integer.
    EXPECT_TRUE(e0->isFloat());
    EXPECT_EQ(-0.5, e0->doubleValue());
    Held e2(list->element(2));
    EXPECT_FALSE(e2->isFloat());
    Held e3(list->element(3));
    EXPECT_EQ("", e3->name());
    Held n(doc->member("n"));
    EXPECT_EQ("n", n->name());

    // A lone '.' is a floating zero.
    Held dot(parse("."));
    EXPECT_TRUE(dot->isFloat());
    EXPECT_EQ(0.0, dot->doubleValue());
}

TEST(JsonText, NumberForms)
{
    struct Case {
        Node* node;
        std::string text;
    } const cases[] = {
        {Node::createInt("", 3), "3"},
        {Node::createFloat("", 3.0), "3"},
        {Node::createFloat("", 2.5), "2.5"},
        {Node::createFloat("", 0.1), "0.1"},
        {Node::createFloat("", 1.0 / 3.0), "0.333333333333333"},
        {Node::createFloat("", 1e20), "100000000000000000000"},
        {Node::createFloat("", -0.0), "-0"},
        {Node::createFloat("", 1e-16), "0"},
        {Node::createFloat("", -123456.789), "-123456.789000000004307"},
        {Node::createFloat("", 80.5), "80.5"},
        {Node::createInt("", -5), "-5"},
        {Node::createInt("", 9007199254740993LL), "9007199254740993"},
        {Node::createInt("", LLONG_MIN), "-9223372036854775808"},
    };
    // Each value must be written the same in compact form and in pretty form with a third argument
    // of 3. Floating values get at most fifteen decimals with trailing zeros removed. For example,
    // 1.0/3.0 gives 0.333333333333333, 1e-16 rounds to 0, and -123456.789 shows the stored binary
    // value's extra digits. A whole floating value loses its point, and -0.0 keeps its sign.
    for (Case const& c : cases) {
        EXPECT_EQ(c.text, serialize(c.node, false, 0));
        EXPECT_EQ(c.text, serialize(c.node, true, 3));
        // The created nodes are owned only by the cases array, so each is released after its
        // check.
        c.node->release();
    }
}

// Whatever short cut the writer takes, it writes what "%.15lf" writes, less trailing zeros and point.
TEST(JsonText, NumbersMatchTheFixedFifteenDecimalForm)
{
    // The fixed values cover both zeros, the largest and smallest doubles, very large and very
    // small magnitudes, and values that sit near rounding boundaries at fifteen decimals.
    const double values[] = {0.0, 1.0, -1.0, 0.5, 1e-5, 123.456, -9.87654321e10, 4503599627370496.5,
                             9007199254740992.0, 9007199254740994.0, 1.8e19, -3e25, 1e300, DBL_MAX, -DBL_MAX,
                             DBL_MIN, 5e-324, 0.1 + 0.2, 1e15 + 0.3, -0.000000000000000499, 1.0 / 65536,
                             3.0 / 65536, 1.0 / 3, -2.0 / 3, 0.0000000000000005, 0.0000000000000015,
                             0.9999999999999995, 4503599627370495.5, 123456789.123456789, -0.0};
    std::vector<double> all(std::begin(values), std::end(values));
    unsigned long long seed = 88172645463325252ULL;  // fixed, so that a failure repeats
    // Shift-xor steps scramble the seed, and its bits are reinterpreted as a double. ldexp then
    // moves each finite value to a binary exponent between -60 and 59 (seed % 120 - 60), so every
    // value shows both integer and fraction digits at fifteen decimals.
    for (int i = 0; i < 20000; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        double v;
        std::memcpy(&v, &seed, sizeof v);
        if (std::isfinite(v))
            all.push_back(std::ldexp(v, -std::ilogb(v) + (int)(seed % 120) - 60));
    }
    for (double v : all) {
        char buf[512];
        // The reference is printf's "%.15lf" with trailing zeros removed, then a bare point. For
        // example, "2.500000000000000" becomes "2.5", "3.000000000000000" becomes "3", and
        // "-0.000000000000000" becomes "-0".
        std::snprintf(buf, sizeof buf, "%.15lf", v);
        std::string expected = buf;
        while (expected.back() == '0')
            expected.pop_back();
        if (expected.back() == '.')
            expected.pop_back();
        Held n(Node::createFloat("", v));
        EXPECT_EQ(expected, serialize(n.node, false, 0)) << v;
        // Integer nodes are checked only for whole values below 9e18, which fit in long long.
        // signbit leaves out every negative value, -0.0 included, whose integer form would lose
        // the sign.
        if (v == std::floor(v) && std::fabs(v) < 9e18 && !std::signbit(v)) {
            Held i(Node::createInt("", (long long)v));
            EXPECT_EQ(expected, serialize(i.node, false, 0)) << v;
        }
    }
}

// Read as atoll would, such a number came back clamped to 2^63 - 1: a large whole floating number,
// which the writer writes without a point, then changed on every save.
TEST(JsonText, IntegerTooLargeFor64BitsReadsAsFloating)
{
    Held big(Node::createFloat("", 1e20));
    std::string text = serialize(big.node, false, 0);
    EXPECT_EQ("100000000000000000000", text);
    // Both signs of the 21-digit text must come back as floating ±1e20, not as a clamped integer.
    Held back(parse("[" + text + ", -" + text + "]"));
    ASSERT_TRUE(back.node);
    Held e0(back->element(0));
    EXPECT_TRUE(e0->isFloat());
    EXPECT_EQ(1e20, e0->doubleValue());
    Held e1(back->element(1));
    EXPECT_EQ(-1e20, e1->doubleValue());
    Held top(parse(text));
    EXPECT_EQ(1e20, top->doubleValue());
    // A 401-digit integer is beyond the double range. It is accepted and clamped to DBL_MAX, not
    // refused.
    Held huge(parse("[1" + std::string(400, '0') + "]"));
    Held clamped(huge->element(0));
    EXPECT_EQ(DBL_MAX, clamped->doubleValue());
}

TEST(JsonText, FloatingThreeReadsBackAsAnInteger)
{
    Held three(Node::createFloat("", 3.0));
    std::string text = serialize(three.node, false, 0);
    EXPECT_EQ("3", text);
    // The writer drops the point of a whole value, so floating 3.0 returns as an integer node. 2.5
    // keeps its floating flag.
    Held back(parse(text));
    ASSERT_TRUE(back.node);
    EXPECT_EQ(Node::NumberType, back->nodeType());
    EXPECT_FALSE(back->isFloat());
    EXPECT_EQ(3, back->intValue());

    Held half(Node::createFloat("", 2.5));
    Held halfBack(parse(serialize(half.node, false, 0)));
    EXPECT_TRUE(halfBack->isFloat());
    EXPECT_EQ(2.5, halfBack->doubleValue());
}

// The older writer wrote "nan" and "inf", which no reader accepts: the whole file was lost.
TEST(JsonText, NonFiniteNumbersAreWrittenAsNull)
{
    Held arr(Node::create(Node::ArrayType, ""));
    add(arr.node, Node::createFloat("", std::nan("")));
    add(arr.node, Node::createFloat("", INFINITY));
    add(arr.node, Node::createFloat("", -INFINITY));
    add(arr.node, Node::createInt("", 1));
    std::string text = serialize(arr.node, false, 0);
    // NaN and both infinities become null, so the text reads back with all four elements.
    EXPECT_EQ("[null,null,null,1]", text);
    Held back(parse(text));
    ASSERT_TRUE(back.node);
    EXPECT_EQ(4u, back->elementsCount());
}

TEST(JsonText, PrettyFormIsByteExact)
{
    Held root(Node::create(Node::ObjectType, ""));
    Node* prefs = Node::create(Node::ObjectType, "Prefs");
    add(prefs, Node::createInt("SaveCount", 3));
    add(prefs, Node::createInt("__vn", 0));
    add(prefs, Node::createStr("__vs", ""));
    Node* list = Node::create(Node::ArrayType, "list");
    add(list, Node::createInt("", 1));
    add(list, Node::createFloat("", 2.5));
    add(prefs, list);
    add(prefs, Node::createStr("name", "ann"));
    add(root.node, prefs);

    // Pretty layout: one tab per level, and a container's bracket on its own line below its key.
    // Each scalar takes one line as key:value with no space after the colon. There is no newline
    // after the root's closing bracket.
    EXPECT_EQ("{\n"
              "\t\"Prefs\":\n"
              "\t{\n"
              "\t\t\"SaveCount\":3,\n"
              "\t\t\"__vn\":0,\n"
              "\t\t\"__vs\":\"\",\n"
              "\t\t\"list\":\n"
              "\t\t[\n"
              "\t\t\t1,\n"
              "\t\t\t2.5\n"
              "\t\t],\n"
              "\t\t\"name\":\"ann\"\n"
              "\t}\n"
              "}",
              serialize(root.node, true, 0));
    EXPECT_EQ("{\"Prefs\":{\"SaveCount\":3,\"__vn\":0,\"__vs\":\"\",\"list\":[1,2.5],\"name\":\"ann\"}}",
              serialize(root.node, false, 0));

    Held empty(parse("{\"a\":[]}"));
    // In pretty form an empty container still gets an empty line between its brackets, while
    // compact form writes "[]".
    EXPECT_EQ("{\n\t\"a\":\n\t[\n\n\t]\n}", serialize(empty.node, true, 0));
    Held emptyArray(Node::create(Node::ArrayType, ""));
    EXPECT_EQ("[\n\n]", serialize(emptyArray.node, true, 0));
    EXPECT_EQ("[]", serialize(emptyArray.node, false, 0));
    // A null root is written as empty text.
    EXPECT_EQ("", serialize(nullptr, true, 0));
}

// A preferences document as the application writes it: nested objects, arrays of containers,
// every scalar kind, and texts that need escapes.
TEST(JsonText, PreferencesDocumentRoundTripsByteExact)
{
    const std::string text =
        "{\n"
        "\t\"Prefs\":\n"
        "\t{\n"
        "\t\t\"SaveCount\":12,\n"
        "\t\t\"__vn\":3,\n"
        "\t\t\"__vs\":\"1.4.0\",\n"
        "\t\t\"dialogs\":\n"
        "\t\t{\n"
        "\t\t\t\"lock\":\n"
        "\t\t\t{\n"
        "\t\t\t\t\"frame\":\n"
        "\t\t\t\t[\n"
        "\t\t\t\t\t120,\n"
        "\t\t\t\t\t80.5,\n"
        "\t\t\t\t\t400,\n"
        "\t\t\t\t\t300\n"
        "\t\t\t\t],\n"
        "\t\t\t\t\"visible\":true\n"
        "\t\t\t}\n"
        "\t\t},\n"
        "\t\t\"enabled\":false,\n"
        "\t\t\"lastFolder\":\"C:\\\\Users\\\\ann\\\\\",\n"
        "\t\t\"note\":\"line one\\nline \\\"two\\\"\\t\\u0001\",\n"
        "\t\t\"opacity\":0.75,\n"
        "\t\t\"recent\":\n"
        "\t\t[\n"
        "\t\t\t\n"
        "\t\t\t{\n"
        "\t\t\t\t\"name\":\"Plan \\u00e9t\\u00e9\",\n"
        "\t\t\t\t\"when\":\"Mon Jan 5, 2026\"\n"
        "\t\t\t},\n"
        "\t\t\t\n"
        "\t\t\t[\n"
        "\n"
        "\t\t\t],\n"
        "\t\t\tnull\n"
        "\t\t],\n"
        "\t\t\"ruler\":-0.125,\n"
        "\t\t\"userName\":\"Zo\xC3\xAB\"\n"
        "\t}\n"
        "}";
    Held doc(parse(text));
    ASSERT_TRUE(doc.node);
    Held prefs(doc->member("Prefs"));
    Held folder(prefs->member("lastFolder"));
    EXPECT_EQ("C:\\Users\\ann\\", folder->stringValue());
    Held note(prefs->member("note"));
    EXPECT_EQ("line one\nline \"two\"\t\x01", note->stringValue());

    // \u00e9 is read as UTF-8 and written back as the bytes themselves.
    std::string expected = text;
    std::string escaped = "Plan \\u00e9t\\u00e9";
    expected.replace(expected.find(escaped), escaped.size(), "Plan \xC3\xA9t\xC3\xA9");
    std::string written = serialize(doc.node, true, 0);
    EXPECT_EQ(expected, written);

    // A second pass must give the same bytes.
    Held again(parse(written));
    EXPECT_EQ(written, serialize(again.node, true, 0));
}

// The older writer escaped only the double quote, and the reader knew only that escape: a text
// ending in a backslash, a key holding a quote or a line break came back different or not at all.
TEST(JsonText, EveryWrittenTextReadsBackEqual)
{
    const std::string texts[] = {
        "ends in a backslash\\",
        "quote \" inside",
        "\\\"",
        "tab\tline\ncarriage\rbell\x07 unit\x1f",
        std::string("nul\0byte", 8),
        "C:\\new\\table",
        "/slash/",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
        "",
    };
    // Each text is tried as an array element, as both the key and the value of a member, and as a
    // top-level string, in compact and pretty form. Looking the member up by s also checks that
    // the key decodes to the same bytes.
    for (std::string const& s : texts) {
        Held arr(Node::create(Node::ArrayType, ""));
        add(arr.node, Node::createStr("", s));
        Held obj(Node::create(Node::ObjectType, ""));
        add(obj.node, Node::createStr(s, s));
        Held top(Node::createStr("", s));
        for (bool pretty : {false, true}) {
            Held a(parse(serialize(arr.node, pretty, 0)));
            ASSERT_TRUE(a.node) << s;
            Held e(a->element(0));
            EXPECT_EQ(s, e->stringValue());

            Held o(parse(serialize(obj.node, pretty, 0)));
            ASSERT_TRUE(o.node) << s;
            Held m(o->member(s));
            ASSERT_TRUE(m.node) << s;
            EXPECT_EQ(s, m->stringValue());
            EXPECT_EQ(s, m->name());

            Held t(parse(serialize(top.node, pretty, 0)));
            ASSERT_TRUE(t.node) << s;
            EXPECT_EQ(s, t->stringValue());
        }
    }
    Held x(Node::createStr("", "a\"b\\c\n\x01\x7f"));
    EXPECT_EQ("\"a\\\"b\\\\c\\n\\u0001\x7f\"", serialize(x.node, false, 0));
}

TEST(JsonText, ReaderDecodesTheStandardEscapes)
{
    struct Case {
        std::string text;
        std::string value;
    } const cases[] = {
        {"[\"a\\nb\"]", "a\nb"},
        {"[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]", "\"\\/\b\f\n\r\t"},
        {"[\"\\u0041\\u00e9\\u20AC\"]", "A\xC3\xA9\xE2\x82\xAC"},
        {"[\"\\ud83d\\ude00\"]", "\xF0\x9F\x98\x80"},
        {"[\"\\u0000\"]", std::string(1, '\0')},
        {"[\"\\ud800x\"]", "\xEF\xBF\xBDx"},      // a lone high surrogate
        {"[\"\\udc00\"]", "\xEF\xBF\xBD"},        // a lone low surrogate
        {"[\"\\ud800\\u0041\"]", "\xEF\xBF\xBD" "A"},
        {"[\"C:\\dir\\x\"]", "C:\\dir\\x"},        // older files: unknown escapes stay as written
        {"[\"\\u12G4\"]", "\\u12G4"},
        {"\"abc\\", "abc\\"},                      // the text ends inside an escape
        {"\"\\u12", "\\u12"},
        {"\"\\ud83d\\ude", "\xEF\xBF\xBD\\ude"},
    };
    for (Case const& c : cases) {
        Held n(parse(c.text));
        ASSERT_TRUE(n.node) << c.text;
        // A top-level string node is n itself; acquire adds a reference so that both Helds can
        // release one.
        Held s(n->nodeType() == Node::ArrayType ? n->element(0) : Node::acquire(n.node));
        EXPECT_EQ(c.value, s->stringValue()) << c.text;
    }
    // Escapes in keys are decoded too, so the member is found under the decoded bytes.
    Held key(parse("{\"k\\\"ey\\n\":1}"));
    Held member(key->member("k\"ey\n"));
    EXPECT_TRUE(member.node);
}

TEST(JsonText, TruncatedUtf8AtTheEndStaysInsideTheText)
{
    Held s(parse(std::string("\"ab\xE2\x82", 5)));
    ASSERT_TRUE(s.node);
    EXPECT_EQ("ab\xE2\x82", s->stringValue());
    Held four(parse(std::string("\"\xF0\x9F\x98", 4)));
    EXPECT_EQ("\xF0\x9F\x98", four->stringValue());
    EXPECT_EQ("<refused>", reread(std::string("[\"\xF0\x9F", 4)));
    EXPECT_EQ("<refused>", reread(std::string("{\"\xE2", 3)));
    EXPECT_EQ("<refused>", reread(std::string("[\xC3", 2)));
    EXPECT_EQ("<refused>", reread(std::string("[\"\\u00", 6)));
}

TEST(JsonText, NestingIsBoundedOnReadAndWrite)
{
    // MaxDepth nested arrays is the deepest text accepted, and it must survive both compact and
    // pretty writing.
    unsigned int const most = Node::MaxDepth;
    std::string ok = std::string(most, '[') + std::string(most, ']');
    Held deepest(parse(ok));
    ASSERT_TRUE(deepest.node);
    EXPECT_EQ(ok, serialize(deepest.node, false, 0));
    Held prettyBack(parse(serialize(deepest.node, true, 0)));
    EXPECT_TRUE(prettyBack.node);

    // One level more is refused. So are 100000 unclosed arrays and 100000 unclosed objects.
    EXPECT_EQ("<refused>", reread(std::string(most + 1, '[') + std::string(most + 1, ']')));
    EXPECT_EQ("<refused>", reread(std::string(100000, '[')));
    std::string objects;
    for (int i = 0; i < 100000; ++i)
        objects += "{\"a\":";
    EXPECT_EQ("<refused>", reread(objects));

    // A tree built deeper than the reader accepts is not written at all.
    Node* top = Node::create(Node::ArrayType, "");
    // Wrapping the first array MaxDepth times gives MaxDepth + 1 levels, one more than the reader
    // accepts, so both forms of serialize return empty text.
    for (unsigned int i = 0; i < most; ++i) {
        Node* outer = Node::create(Node::ArrayType, "");
        outer->addElement(top);
        top->release();
        top = outer;
    }
    EXPECT_EQ("", serialize(top, false, 0));
    EXPECT_EQ("", serialize(top, true, 0));
    top->release();
}

TEST(JsonText, MembersAreWrittenInKeyByteOrderUnderTheirOwnNames)
{
    // Keys are ordered by byte value: "B" before "_a" before "a", "a" before "ab", and the
    // two-byte key last. The duplicate "a":7 is dropped and the first value kept.
    EXPECT_EQ("{\"B\":2,\"_a\":3,\"a\":4,\"ab\":5,\"b\":1,\"\xC3\xA9\":6}",
              reread("{\"b\":1,\"B\":2,\"_a\":3,\"a\":4,\"ab\":5,\"\xC3\xA9\":6,\"a\":7}"));
    Held doc(parse("{\"a\":1}"));
    Held a(doc->member("a"));
    // setName changes the name written for the member.
    a->setName("z");
    EXPECT_EQ("{\"z\":1}", serialize(doc.node, false, 0));
}

TEST(JsonText, RefusedDocumentsReleaseWhatWasBuilt)
{
    // Under LeakSanitizer a node left behind by any of these fails the run.
    for (const char* text : {"{\"a\":[1,{\"b\":\"c\"}", "{}{\"a\":[1]", "[[1],[2]]]", "{\"a\":{}}5", "[{\"a\":1 2}]"})
        EXPECT_EQ(nullptr, parse(text)) << text;
    // parse reads both containers but keeps only the first. The second object's array is built and
    // then freed, and the kept root is empty.
    Held dropped(parse("{}{\"a\":[1,2]}"));
    EXPECT_EQ(0u, dropped->membersCount());
}
