#include "framework/json/JsonText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/utils/EnlargeArray.h"

namespace nuv {
namespace json {

// Field access without copies for the reader and the writer.
struct __TextAccess {
    static std::string const& name(Node const* node) { return node->_name; }
    static Node::Type type(Node const* node) { return node->_type; }
    static bool boolean(Node const* node) { return node->_boolValue; }
    static bool isFloat(Node const* node) { return node->_isFloat; }
    static long long integer(Node const* node) { return node->_intValue; }
    static double floating(Node const* node) { return node->_doubleValue; }
    static Node::MemberMap const& members(Node const* node) { return node->_children->members; }
    static Node::ElementVector const& elements(Node const* node) { return node->_children->elements; }
    static std::string const& string(Node const* node) { return node->_stringValue; }
    static Node* make(Node::Type type, std::string&& name)
    {
        Node* node = new Node(type, std::string());
        node->_name = std::move(name);
        return node;
    }
    static void setString(Node* node, std::string&& value) { node->_stringValue = std::move(value); }
    // Hands the maker's reference of a new node to `container`; a member whose name is taken is
    // dropped, the first one staying.
    static void attach(Node* container, Node* child)
    {
        if (container->_type == Node::ObjectType) {
            if (!container->_children->members.emplace(child->_name, child).second) {
                child->release();
                return;
            }
        } else {
            container->_children->elements.push_back(child);
        }
        child->_parent = container;
    }
};

namespace {

// ---------------------------------------------------------------------------------------------
// Writer

const double kExactIntegerLimit = 9007199254740992.0;  // 2^53: every integer up to it is a double

void appendInteger(std::string& out, long long value)
{
    char buf[24];
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// A double below 2^53 that is not whole, in fixed notation with 15 decimals rounded as printf does
// (to nearest, ties to even), trailing zeros and point removed. The value is m * 2^-k exactly, so
// value * 10^15 is m * 5^k * 10^(15-k) when k <= 15 and otherwise m * 5^15 / 2^(k-15), which fits
// 128 bits either way; this is several times faster than the general conversion.
void appendFraction(std::string& out, double d)
{
    unsigned long long bits;
    std::memcpy(&bits, &d, sizeof bits);
    bool negative = (bits >> 63) != 0;
    int exponent = (int)((bits >> 52) & 0x7FF);
    unsigned long long mantissa = bits & ((1ULL << 52) - 1);
    if (exponent == 0)
        exponent = 1;
    else
        mantissa |= 1ULL << 52;
    int k = 1075 - exponent;  // value = mantissa * 2^-k, k > 0 as the value is not whole
    while (k > 0 && (mantissa & 1) == 0 && mantissa != 0) {
        mantissa >>= 1;
        --k;
    }
    typedef unsigned __int128 u128;
    static const unsigned long long pow5[16] = {1ULL, 5ULL, 25ULL, 125ULL, 625ULL, 3125ULL, 15625ULL, 78125ULL,
                                                390625ULL, 1953125ULL, 9765625ULL, 48828125ULL, 244140625ULL,
                                                1220703125ULL, 6103515625ULL, 30517578125ULL};
    static const unsigned long long pow10[16] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                                 10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                                                 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                                                 100000000000000ULL, 1000000000000000ULL};
    u128 scaled;
    if (k <= 15) {
        scaled = (u128)mantissa * pow5[k] * pow10[15 - k];
    } else {
        u128 n = (u128)mantissa * pow5[15];
        int shift = k - 15;
        if (shift >= 127) {
            scaled = 0;  // below half a unit of the 15th decimal
        } else {
            scaled = n >> shift;
            u128 rest = n - (scaled << shift);
            u128 half = (u128)1 << (shift - 1);
            if (rest > half || (rest == half && (scaled & 1)))
                ++scaled;
        }
    }
    unsigned long long whole = (unsigned long long)(scaled / pow10[15]);
    unsigned long long fraction = (unsigned long long)(scaled % pow10[15]);
    if (negative)
        out += '-';
    char buf[24];
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, whole);
    out.append(buf, r.ptr);
    if (fraction == 0)
        return;
    char digits[15];
    for (int i = 14; i >= 0; --i) {
        digits[i] = (char)('0' + fraction % 10);
        fraction /= 10;
    }
    int used = 15;
    while (digits[used - 1] == '0')
        --used;
    out += '.';
    out.append(digits, (std::size_t)used);
}

// Every floating number goes out from its double in fixed notation with 15 decimals, trailing zeros and
// then a trailing point removed. Integral values take a short cut that gives the same digits.
// NaN and infinity have no JSON form and go out as null.
void appendNumber(std::string& out, Node const* node)
{
    // An integer goes out exactly, so that a 64-bit value survives a write and a read.
    if (!__TextAccess::isFloat(node)) {
        appendInteger(out, __TextAccess::integer(node));
        return;
    }
    double d = __TextAccess::floating(node);
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    if (d == std::floor(d) && std::fabs(d) <= kExactIntegerLimit) {
        if (d == 0 && std::signbit(d))
            out += "-0";
        else
            appendInteger(out, (long long)d);
        return;
    }
    if (std::fabs(d) < kExactIntegerLimit) {
        appendFraction(out, d);
        return;
    }
    char buf[400];  // the largest double has 309 integer digits
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 15);
    char* end = r.ptr;
    while (end > buf && end[-1] == '0')
        --end;
    if (end > buf && end[-1] == '.')
        --end;
    out.append(buf, end);
}

// Quote, backslash and control characters are escaped as JSON requires; every other byte,
// UTF-8 included, goes out as it is.
void appendQuoted(std::string& out, std::string const& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    const char* p = text.data();
    const char* end = p + text.size();
    const char* run = p;
    for (; p < end; ++p) {
        unsigned char c = (unsigned char)*p;
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(run, p);
        run = p + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    out.append(run, end);
    out += '"';
}

void appendTabs(std::string& out, unsigned int count) { out.append(count, '\t'); }

// `depth` counts the containers from the top call's node down; past Node::MaxDepth the whole
// text is given up.
bool writeNode(std::string& out, Node const* node, bool pretty, unsigned int level, unsigned int depth)
{
    Node::Type type = __TextAccess::type(node);
    switch (type) {
    case Node::NullType:
        out += "null";
        return true;
    case Node::BoolType:
        out += __TextAccess::boolean(node) ? "true" : "false";
        return true;
    case Node::NumberType:
        appendNumber(out, node);
        return true;
    case Node::StringType:
        appendQuoted(out, __TextAccess::string(node));
        return true;
    case Node::ArrayType:
    case Node::ObjectType:
        break;
    default:
        return true;
    }
    if (depth >= Node::MaxDepth)
        return false;
    bool isObject = type == Node::ObjectType;
    if (pretty && level > 0) {
        out += '\n';
        appendTabs(out, level);
    }
    out += isObject ? '{' : '[';
    if (pretty)
        out += '\n';
    bool first = true;
    auto writeChild = [&](Node const* child) {
        if (!first)
            out += pretty ? ",\n" : ",";
        first = false;
        if (pretty)
            appendTabs(out, level + 1);
        if (isObject) {
            appendQuoted(out, __TextAccess::name(child));
            out += ':';
        }
        return writeNode(out, child, pretty, level + 1, depth + 1);
    };
    if (isObject) {
        Node::MemberMap const& members = __TextAccess::members(node);
        for (Node::MemberMap::const_iterator it = members.begin(); it != members.end(); ++it)
            if (!writeChild(it->second))
                return false;
    } else {
        Node::ElementVector const& elements = __TextAccess::elements(node);
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (!writeChild(elements[i]))
                return false;
    }
    if (pretty) {
        out += '\n';
        appendTabs(out, level);
    }
    out += isObject ? '}' : ']';
    return true;
}

// ---------------------------------------------------------------------------------------------
// Reader. Every look at the text is bounded by its end: the text may end anywhere, inside an
// escape or a UTF-8 sequence included.

bool isLeadingBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isTrailingBlank(char c) { return isLeadingBlank(c) || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberStart(char c) { return c == '-' || c == '.' || isDigit(c); }

bool onlyTrailingBlanks(const char* p, const char* end)
{
    for (; p < end; ++p)
        if (!isTrailingBlank(*p))
            return false;
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool readHex4(const char* p, const char* end, unsigned int& value)
{
    if (end - p < 4)
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
        int h = hexValue(p[i]);
        if (h < 0)
            return false;
        value = value * 16 + (unsigned int)h;
    }
    return true;
}

void appendUtf8(std::string& out, unsigned int cp)
{
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

// Reads the content of a string from `p` to the first double quote that no backslash escapes,
// decoding the escapes into `out`. Answers the position of that quote, or `end` when there is none.
// \uXXXX becomes UTF-8 (a surrogate pair one character, a lone surrogate U+FFFD). A backslash
// before any other character is kept with that character, as the older writer left Windows paths
// and the like unescaped in stored files.
const char* readString(const char* p, const char* end, std::string& out)
{
    const char* run = p;
    while (p < end) {
        char c = *p;
        if (c == '"')
            break;
        if (c != '\\') {
            ++p;
            continue;
        }
        out.append(run, p);
        if (end - p < 2) {
            out += '\\';
            run = p = end;
            break;
        }
        switch (p[1]) {
        case '"': out += '"'; p += 2; break;
        case '\\': out += '\\'; p += 2; break;
        case '/': out += '/'; p += 2; break;
        case 'b': out += '\b'; p += 2; break;
        case 'f': out += '\f'; p += 2; break;
        case 'n': out += '\n'; p += 2; break;
        case 'r': out += '\r'; p += 2; break;
        case 't': out += '\t'; p += 2; break;
        case 'u': {
            unsigned int cp;
            if (!readHex4(p + 2, end, cp)) {
                out.append(p, 2);
                p += 2;
                break;
            }
            p += 6;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                unsigned int low;
                if (end - p >= 6 && p[0] == '\\' && p[1] == 'u' && readHex4(p + 2, end, low) && low >= 0xDC00 &&
                    low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    p += 6;
                } else {
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = 0xFFFD;
            }
            appendUtf8(out, cp);
            break;
        }
        default:
            out.append(p, 2);
            p += 2;
        }
        run = p;
    }
    out.append(run, p);
    return p;
}

// Matches the rest of a literal in either letter case.
bool matchRest(const char* p, const char* end, const char* lower)
{
    std::size_t n = std::strlen(lower);
    if ((std::size_t)(end - p) < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if ((p[i] | 0x20) != lower[i])
            return false;
    return true;
}

// A number runs from its first character over every digit and point that follow.
const char* scanNumber(const char* p, const char* end)
{
    for (++p; p < end && (isDigit(*p) || *p == '.'); ++p) {
    }
    return p;
}

bool hasPoint(const char* p, const char* end) { return std::memchr(p, '.', (std::size_t)(end - p)) != nullptr; }

// The leading digits as a 64-bit integer, as atoll reads them; false when they do not fit, so that
// the caller reads them as a floating number instead: the writer writes a large floating number
// that has no fraction without a point, and it must come back as the same number, not clamped.
bool parseInteger(const char* p, const char* end, long long& value)
{
    bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    unsigned long long magnitude = 0;
    const unsigned long long limit = negative ? (unsigned long long)LLONG_MAX + 1 : (unsigned long long)LLONG_MAX;
    for (; p < end && isDigit(*p); ++p) {
        unsigned int digit = (unsigned int)(*p - '0');
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    if (negative)
        value = magnitude == (unsigned long long)LLONG_MAX + 1 ? LLONG_MIN : -(long long)magnitude;
    else
        value = (long long)magnitude;
    return true;
}

// As atof on the longest prefix that makes a number, but independent of the process's locale;
// too large a magnitude gives infinity, too small zero.
double parseFloating(const char* p, const char* end)
{
    double value = 0.0;
    std::from_chars_result r = std::from_chars(p, end, value);
    if (r.ec == std::errc())
        return value;
    if (r.ec != std::errc::result_out_of_range)
        return 0.0;
    bool negative = *p == '-';
    bool large = false;
    for (const char* q = negative ? p + 1 : p; q < end && *q != '.'; ++q)
        if (*q != '0')
            large = true;
    double magnitude = large ? HUGE_VAL : 0.0;
    return negative ? -magnitude : magnitude;
}

class ContainerReader {
public:
    explicit ContainerReader(const char* end)
        : _end(end), _keys(new std::string[2]), _capacity(2), _depth(0), _root(nullptr)
    {
        _states.reserve(64);
        _states.push_back(TopState);
    }

    ~ContainerReader()
    {
        bool rootOpen = !_open.empty() && _open[0] == _root;
        for (std::size_t i = 0; i < _open.size(); ++i)
            _open[i]->release();
        if (_root != nullptr && !rootOpen)
            _root->release();
        delete[] _keys;
    }

    // Reads from the opening bracket at `p`; the result belongs to the caller.
    Node* run(const char* p)
    {
        while (p < _end) {
            switch (*p) {
            case '{':
            case '[':
                if (!openContainer(p))
                    return nullptr;
                ++p;
                break;
            case '"':
                if (top() & (KeyTextState | StringState)) {
                    _states.pop_back();
                    ++p;
                } else {
                    p = readQuoted(p);
                    if (p == nullptr)
                        return nullptr;
                }
                break;
            case ':':
                if (top() != KeyState)
                    return nullptr;
                _states.push_back(AfterColonState);
                ++p;
                break;
            case ',':
                popValueState();
                popIf(AfterColonState);
                popIf(KeyState);
                dropKey();
                ++p;
                break;
            case ']':
                popValueState();
                popIf(ExpectElementState);
                if (top() != ArrayOpenState)
                    return nullptr;
                _states.pop_back();
                closeContainer(p + 1);
                ++p;
                break;
            case '}':
                popValueState();
                popIf(AfterColonState);
                popIf(KeyState);
                popIf(ExpectKeyState);
                if (top() != ObjectOpenState)
                    return nullptr;
                _states.pop_back();
                closeContainer(p + 1);
                dropKey();
                ++p;
                break;
            case 'n':
            case 'N':
                if (!matchRest(p + 1, _end, "ull") || !makeScalar(NullState, Node::NullType))
                    return nullptr;
                attachScalar();
                p += 4;
                break;
            case 't':
            case 'T':
                if (!matchRest(p + 1, _end, "rue") || !makeScalar(BoolState, Node::BoolType))
                    return nullptr;
                _last->setBoolValue(true);
                attachScalar();
                p += 4;
                break;
            case 'f':
            case 'F':
                if (!matchRest(p + 1, _end, "alse") || !makeScalar(BoolState, Node::BoolType))
                    return nullptr;
                attachScalar();
                p += 5;
                break;
            case '-':
            case '.':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': {
                const char* after = scanNumber(p, _end);
                if (!makeScalar(NumberState, Node::NumberType))
                    return nullptr;
                long long integer;
                if (!hasPoint(p, after) && parseInteger(p, after, integer))
                    _last->setIntValue(integer);
                else
                    _last->setDoubleValue(parseFloating(p, after));
                attachScalar();
                p = after;
                break;
            }
            default:
                ++p;  // blanks and stray characters
            }
        }
        if (_states.size() != 1)
            return nullptr;
        Node* result = _root;
        _root = nullptr;
        return result;
    }

    // Where the root's text ends, once it has closed (null before).
    const char* rootEnd() const { return _rootEnd; }

private:
    int top() const { return _states.back(); }
    int below() const { return _states.size() >= 2 ? _states[_states.size() - 2] : TopState; }

    void popIf(int state)
    {
        if (top() == state)
            _states.pop_back();
    }

    void popValueState()
    {
        if (top() & (NullState | BoolState | NumberState | StringState))
            _states.pop_back();
    }

    // After a member is complete its key is no longer wanted, except inside an array, where the
    // key stack does not move.
    void dropKey()
    {
        if (top() != ExpectElementState && _depth > 0) {
            --_depth;
            _keys[_depth].clear();
        }
    }

    std::string nameFor(int state) const
    {
        if (state != ExpectElementState && _depth > 0)
            return _keys[_depth - 1];
        return std::string();
    }

    bool openContainer(const char* p)
    {
        if (_open.size() >= Node::MaxDepth)
            return false;  // deeper than the writer would ever write
        bool object = *p == '{';
        Node* node = __TextAccess::make(object ? Node::ObjectType : Node::ArrayType, nameFor(top()));
        _open.push_back(node);
        if (_root == nullptr)
            _root = node;
        char next = p + 1 < _end ? p[1] : '\0';
        _states.push_back(object ? ObjectOpenState : ArrayOpenState);
        if (next != (object ? '}' : ']'))
            _states.push_back(object ? ExpectKeyState : ExpectElementState);
        return true;
    }

    void closeContainer(const char* after)
    {
        Node* node = _open.back();
        _open.pop_back();
        if (!_open.empty())
            __TextAccess::attach(_open.back(), node);
        else if (node != _root)
            node->release();  // a later top-level container is read and dropped
        else
            _rootEnd = after;
    }

    // A scalar joins the innermost open container; with none open (after the outermost closed)
    // it has nowhere to go and the document is refused.
    bool makeScalar(int state, Node::Type type)
    {
        if (_open.empty())
            return false;
        _states.push_back(state);
        _last = __TextAccess::make(type, nameFor(below()));
        return true;
    }

    void attachScalar()
    {
        __TextAccess::attach(_open.back(), _last);
        _last = nullptr;
    }

    // An opening quote: a key or a string value. Answers the position of the closing quote (or the
    // end), or null when the document is refused.
    const char* readQuoted(const char* p)
    {
        if (top() == ExpectKeyState)
            _states.push_back(KeyState);
        if (top() == KeyState)
            _states.push_back(KeyTextState);
        if (top() == ExpectElementState || top() == AfterColonState)
            _states.push_back(StringState);
        std::string content;
        const char* close = readString(p + 1, _end, content);
        if (top() == KeyTextState) {
            if (_depth == _capacity)
                nuv::utils::enlargeArray(_depth, _keys, _capacity);
            _keys[_depth++] = std::move(content);
        } else {
            if (_open.empty())
                return nullptr;
            Node* node = __TextAccess::make(Node::StringType, nameFor(below()));
            __TextAccess::setString(node, std::move(content));
            __TextAccess::attach(_open.back(), node);
        }
        return close;
    }

    const char* _end;
    std::vector<int> _states;
    std::vector<Node*> _open;
    std::string* _keys;
    unsigned int _capacity;
    unsigned int _depth;
    Node* _root;
    Node* _last = nullptr;
    const char* _rootEnd = nullptr;
};

}  // namespace

std::string serialize(Node* node, bool pretty, unsigned int indent)
{
    std::string out;
    serialize(node, pretty, indent, out);
    return out;
}

bool serialize(Node* node, bool pretty, unsigned int indent, std::string& text)
{
    text.clear();
    if (node != nullptr && writeNode(text, node, pretty, indent, 0))
        return true;
    text.clear();
    return false;
}

namespace {

// whole: nothing but blanks may follow a container document's root either.
Node* readDocument(std::string const& text, bool whole)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && isLeadingBlank(*p))
        ++p;
    if (p == end)
        return nullptr;

    char c = *p;
    if (c == '{' || c == '[') {
        ContainerReader reader(end);
        Node* root = reader.run(p);
        if (root && whole && !onlyTrailingBlanks(reader.rootEnd(), end)) {
            root->release();
            return nullptr;
        }
        return root;
    }

    // A document of one scalar; only blanks may follow it.
    Node* node = nullptr;
    const char* after = nullptr;
    if (c == '"') {
        std::string content;
        const char* close = readString(p + 1, end, content);
        node = Node::createStr(std::string(), std::string());
        __TextAccess::setString(node, std::move(content));
        after = close < end ? close + 1 : end;
    } else if (c == 'n' || c == 'N') {
        if (!matchRest(p + 1, end, "ull"))
            return nullptr;
        node = Node::create(Node::NullType, std::string());
        after = p + 4;
    } else if (c == 't' || c == 'T') {
        if (!matchRest(p + 1, end, "rue"))
            return nullptr;
        node = Node::createBool(std::string(), true);
        after = p + 4;
    } else if (c == 'f' || c == 'F') {
        if (!matchRest(p + 1, end, "alse"))
            return nullptr;
        node = Node::createBool(std::string(), false);
        after = p + 5;
    } else if (isNumberStart(c)) {
        after = scanNumber(p, end);
        long long integer;
        if (!hasPoint(p, after) && parseInteger(p, after, integer))
            node = Node::createInt(std::string(), integer);
        else
            node = Node::createFloat(std::string(), parseFloating(p, after));
    } else {
        return nullptr;
    }
    if (!onlyTrailingBlanks(after, end)) {
        node->release();
        return nullptr;
    }
    return node;
}

}  // namespace

Node* parse(std::string const& text) { return readDocument(text, false); }

Node* parseWhole(std::string const& text) { return readDocument(text, true); }

}  // namespace json
}  // namespace nuv
