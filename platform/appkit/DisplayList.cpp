/*
 * Converts display lists to whitespace-separated words and back, and prints them as readable
 * lines. The header holds the magic word, the bounds and the item count. Each item is then one
 * item line, followed by its path lines, its run lines and, recursively, its nested content items.
 * The item line carries the counts that tell the reader how many lines follow. parseDisplayList
 * reads them back in the same order and checks each word.
 */
#include "platform/appkit/DisplayList.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace nuvappkit {

namespace {

const char* const kMagic = "NUVDL1";

// Indexed by DisplayItem::Kind, so this order must match the enum; kKindCount bounds the kind
// checks in readItem and kindName.
const char* const kKindNames[] = {"view",   "end-view", "save",       "restore", "fill-color", "stroke-color", "fill-rect",
                                  "frame-rect", "fill-path", "stroke-path", "clip", "string", "image"};
constexpr int kKindCount = sizeof kKindNames / sizeof kKindNames[0];

std::string num(double v)
{
    char buf[40];
    // Seventeen significant digits let every double read back exactly, so a parsed list carries
    // the same numbers that were written.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string shortNum(double v)
{
    char buf[40];
    // Six significant digits by default: 0.1 + 0.2 prints as 0.3, which keeps described output
    // short and stable.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string rect(NSRect r, std::string (*f)(double) = num)
{
    return f(r.origin.x) + " " + f(r.origin.y) + " " + f(r.size.width) + " " + f(r.size.height);
}

// Strings go out as hex so that any byte survives the word-oriented format.
std::string hex(std::string const& s)
{
    static const char* digits = "0123456789abcdef";
    // The leading x keeps even an empty string as one readable word; "Ab" becomes x4162.
    std::string out = "x";
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool unhex(std::string const& in, std::string* out)
{
    // A valid word is x plus whole digit pairs, so its length is odd; only the lowercase digits
    // that hex writes are accepted.
    if (in.empty() || in[0] != 'x' || in.size() % 2 == 0)
        return false;
    out->clear();
    for (size_t i = 1; i + 1 < in.size(); i += 2) {
        auto v = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            return -1;
        };
        int hi = v(in[i]), lo = v(in[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out->push_back((char)(hi * 16 + lo));
    }
    return true;
}

void writeItem(std::ostringstream& o, DisplayItem const& it)
{
    // Fields are written in the order readItem reads them; the three trailing counts say how many
    // path, run and nested item lines follow.
    o << "item " << (int)it.kind << " " << rect(it.rect) << " " << rect(it.fromRect) << " " << it.operation << " "
      << num(it.fraction) << " " << num(it.lineWidth) << " " << num(it.color.r) << " " << num(it.color.g) << " "
      << num(it.color.b) << " " << num(it.color.a) << " " << (it.flipped ? 1 : 0) << " " << hex(it.name) << " "
      << hex(it.text) << " " << it.alignment << " " << it.path.size() << " " << it.runs.size() << " "
      << (it.content ? it.content->size() : 0) << "\n";
    for (auto const& p : it.path)
        o << "path " << (int)p.op << " " << rect(p.rect) << "\n";
    for (auto const& r : it.runs)
        o << "run " << r.location << " " << r.length << " " << hex(r.font) << " " << num(r.size) << " "
          << (r.hasColor ? 1 : 0) << " " << num(r.color.r) << " " << num(r.color.g) << " " << num(r.color.b) << " "
          << num(r.color.a) << " " << r.underline << "\n";
    // Nested items follow this item's runs, depth first, matching readItem's recursion.
    if (it.content)
        for (auto const& c : *it.content)
            writeItem(o, c);
}

bool readRect(std::istringstream& in, NSRect* r)
{
    return bool(in >> r->origin.x >> r->origin.y >> r->size.width >> r->size.height);
}

bool readItem(std::istringstream& in, DisplayItem* it, int depth)
{
    // Bounds recursion through nested image content: top-level items are read at depth 0 and
    // content may nest down to depth 8; anything deeper fails.
    if (depth > 8)
        return false;
    std::string word, name, text;
    int kind = 0, flipped = 0;
    size_t paths = 0, runs = 0, contents = 0;
    if (!(in >> word) || word != "item" || !(in >> kind) || kind < 0 || kind >= kKindCount)
        return false;
    it->kind = (DisplayItem::Kind)kind;
    if (!readRect(in, &it->rect) || !readRect(in, &it->fromRect))
        return false;
    // Fields go straight into *it; on failure the caller discards the partly filled item.
    if (!(in >> it->operation >> it->fraction >> it->lineWidth >> it->color.r >> it->color.g >> it->color.b >>
          it->color.a >> flipped >> name >> text >> it->alignment >> paths >> runs >> contents))
        return false;
    it->flipped = flipped != 0;
    if (!unhex(name, &it->name) || !unhex(text, &it->text))
        return false;
    // Each count is capped before any loop runs, so a corrupt line cannot ask for an unbounded
    // number of following lines.
    if (paths > 100000 || runs > 100000 || contents > 100000)
        return false;
    for (size_t i = 0; i < paths; ++i) {
        PathElement p;
        int op = 0;
        if (!(in >> word) || word != "path" || !(in >> op) || !readRect(in, &p.rect))
            return false;
        p.op = (char)op;
        it->path.push_back(p);
    }
    for (size_t i = 0; i < runs; ++i) {
        TextRun r;
        std::string font;
        int hasColor = 0;
        if (!(in >> word) || word != "run" ||
            !(in >> r.location >> r.length >> font >> r.size >> hasColor >> r.color.r >> r.color.g >> r.color.b >>
              r.color.a >> r.underline) ||
            !unhex(font, &r.font))
            return false;
        r.hasColor = hasColor != 0;
        it->runs.push_back(r);
    }
    if (contents) {
        auto nested = std::make_shared<DisplayList>();
        for (size_t i = 0; i < contents; ++i) {
            DisplayItem c;
            if (!readItem(in, &c, depth + 1))
                return false;
            nested->push_back(std::move(c));
        }
        it->content = nested;
    }
    return true;
}

}  // namespace

const char* kindName(DisplayItem::Kind kind)
{
    int k = (int)kind;
    return k >= 0 && k < kKindCount ? kKindNames[k] : "?";
}

std::string serialiseDisplayList(DisplayList const& list, NSRect bounds)
{
    std::ostringstream o;
    // One header line holds the magic word, the bounds and the top-level item count; nested items
    // are counted by their parents.
    o << kMagic << " " << rect(bounds) << " " << list.size() << "\n";
    for (auto const& it : list)
        writeItem(o, it);
    return o.str();
}

bool parseDisplayList(std::string const& bytes, DisplayList* list, NSRect* bounds)
{
    std::istringstream in(bytes);
    std::string magic;
    NSRect b;
    size_t count = 0;
    // A wrong magic word, unreadable bounds or more than a million items fails before any item is
    // read.
    if (!(in >> magic) || magic != kMagic || !readRect(in, &b) || !(in >> count) || count > 1000000)
        return false;
    DisplayList items;
    for (size_t i = 0; i < count; ++i) {
        DisplayItem it;
        if (!readItem(in, &it, 0))
            return false;
        items.push_back(std::move(it));
    }
    std::string rest;
    // Any word left after the counted items makes the bytes invalid.
    if (in >> rest)
        return false;
    // Results go out only after everything has parsed, through a swap of the finished list. A null
    // list or bounds just skips that output, so the call can serve as a check alone.
    if (list)
        list->swap(items);
    if (bounds)
        *bounds = b;
    return true;
}

std::string describeDisplayList(DisplayList const& list)
{
    std::ostringstream o;
    for (auto const& it : list) {
        o << kindName(it.kind);
        switch (it.kind) {
        case DisplayItem::BeginView:
            o << " " << it.name << " " << rect(it.rect, shortNum) << (it.flipped ? " flipped" : "");
            break;
        case DisplayItem::FillColor:
        case DisplayItem::StrokeColor:
            o << " " << shortNum(it.color.r) << " " << shortNum(it.color.g) << " " << shortNum(it.color.b) << " "
              << shortNum(it.color.a);
            break;
        case DisplayItem::FillRect:
            o << " " << rect(it.rect, shortNum);
            if (it.operation)
                o << " op " << it.operation;
            break;
        case DisplayItem::FrameRect:
            o << " " << rect(it.rect, shortNum);
            break;
        case DisplayItem::FillPath:
        case DisplayItem::StrokePath:
        case DisplayItem::Clip:
            for (auto const& p : it.path) {
                // The op prints as its character; M and L add a point, R and O a rectangle, and Z
                // nothing more.
                o << " " << p.op;
                if (p.op == 'M' || p.op == 'L')
                    o << " " << shortNum(p.rect.origin.x) << " " << shortNum(p.rect.origin.y);
                else if (p.op == 'R' || p.op == 'O')
                    o << " " << rect(p.rect, shortNum);
            }
            break;
        case DisplayItem::String:
            // Text prints raw here, not as hex, and only the first run's font and size are shown.
            o << " \"" << it.text << "\" " << rect(it.rect, shortNum);
            if (!it.runs.empty())
                o << " " << it.runs[0].font << " " << shortNum(it.runs[0].size);
            break;
        case DisplayItem::Image:
            o << " " << (it.name.empty() ? "(unnamed)" : it.name) << " " << rect(it.rect, shortNum) << " op "
              << it.operation;
            break;
        // Kinds without a case, such as end-view, save and restore, print only their name.
        default:
            break;
        }
        o << "\n";
    }
    return o.str();
}

}  // namespace nuvappkit
