#pragma once
// The one line of a lock file: user name, TAB, file name, TAB, time and date, no line break.
// Parsing takes the text as reading gives it back (one line feed after each line).
#include <cstddef>
#include <string>

namespace vesk {

class LockLine {
public:
    static std::string format(std::string const& user, std::string const& fileName, std::string const& when)
    {
        return user + "\t" + fileName + "\t" + when;
    }

    // False for an empty text or one without a TAB; the three fields are then left alone. With
    // one TAB only, the file name is the time too.
    static bool parse(std::string text, std::string& owner, std::string& fileName, std::string& when)
    {
        if (text.empty())
            return false;
        std::string::size_type tab = text.find('\t');
        if (tab == std::string::npos)
            return false;
        text.erase(text.size() - 1);
        owner = text.substr(0, tab);
        text.erase(0, tab + 1);
        tab = text.find('\t');
        fileName = text.substr(0, tab);
        // Without a second TAB the rest stays, so it is the time as well.
        if (tab != std::string::npos)
            text.erase(0, tab + 1);
        tab = text.find('\t');
        when = text.substr(0, tab);
        return true;
    }

    // A field as the user reads it: valid UTF-8 whatever the bytes. A byte that is not UTF-8 is
    // taken as Windows Latin 1 (the usual other encoding of a name), control characters and NUL
    // become their visible pictures, and more than maxChars characters are cut with an ellipsis.
    static std::string readable(std::string const& bytes, size_t maxChars = 100)
    {
        static const unsigned short kWindows1252[32] = {
            0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
        std::string out;
        size_t chars = 0;
        size_t i = 0;
        while (i < bytes.size()) {
            if (chars == maxChars) {
                out += "\xE2\x80\xA6";
                break;
            }
            unsigned char c = (unsigned char)bytes[i];
            unsigned long code = 0;
            size_t length = __utf8Length(bytes, i, code);
            if (length == 0) {
                code = c >= 0x80 && c < 0xA0 ? kWindows1252[c - 0x80] : c;
                length = 1;
            }
            if (code < 0x20)
                code += 0x2400;
            else if (code == 0x7F)
                code = 0x2421;
            __append(out, code);
            i += length;
            ++chars;
        }
        return out;
    }

    // A name fit for a field of the line: TAB, carriage return and line feed become blanks.
    static std::string oneField(std::string name)
    {
        for (char& c : name)
            if (c == '\t' || c == '\r' || c == '\n')
                c = ' ';
        return name;
    }

    // A user name fit for the line: one field, its ends trimmed.
    static std::string clean(std::string name)
    {
        name = oneField(name);
        std::string::size_type first = name.find_first_not_of(' ');
        if (first == std::string::npos)
            return "";
        std::string::size_type last = name.find_last_not_of(' ');
        return name.substr(first, last - first + 1);
    }

    // At most maxBytes of text, cut before a character, never inside one.
    static std::string fit(std::string text, size_t maxBytes)
    {
        if (text.size() <= maxBytes)
            return text;
        size_t keep = maxBytes;
        while (keep > 0 && ((unsigned char)text[keep] & 0xC0) == 0x80)
            --keep;
        text.erase(keep);
        return text;
    }

private:
    // The length of the well-formed UTF-8 sequence at i (0 when there is none) and its code point.
    static size_t __utf8Length(std::string const& s, size_t i, unsigned long& code)
    {
        unsigned char c = (unsigned char)s[i];
        if (c < 0x80) {
            code = c;
            return 1;
        }
        size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return 0;
        code = c & (0xFF >> (n + 1));
        for (size_t k = 1; k < n; ++k) {
            unsigned char d = (unsigned char)s[i + k];
            if ((d & 0xC0) != 0x80)
                return 0;
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        return n;
    }

    static void __append(std::string& out, unsigned long code)
    {
        if (code < 0x80) {
            out += (char)code;
        } else if (code < 0x800) {
            out += (char)(0xC0 | (code >> 6));
            out += (char)(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += (char)(0xE0 | (code >> 12));
            out += (char)(0x80 | ((code >> 6) & 0x3F));
            out += (char)(0x80 | (code & 0x3F));
        } else {
            out += (char)(0xF0 | (code >> 18));
            out += (char)(0x80 | ((code >> 12) & 0x3F));
            out += (char)(0x80 | ((code >> 6) & 0x3F));
            out += (char)(0x80 | (code & 0x3F));
        }
    }
};

}  // namespace vesk
