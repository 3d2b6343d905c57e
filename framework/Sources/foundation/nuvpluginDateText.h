#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace nuv {
namespace plugin {

// The shapes of date and time text that the calendar's readers are given. Their number
// conversions misbehave on long fields that hold other bytes, so the text is looked at first:
// fields of digits (a month may be a name) of bounded length, between the readers' separators.
// Fields after those the readers use are ignored, as the readers ignore them.
class DateText {
public:
    // Year, month and day, separated by any of ",-. /": a year of 1 to 5 digits, a month of 1 or
    // 2 digits or a name of 3 to 9 letters, a day of 1 or 2 digits.
    static bool isDate(std::string const& text);
    // Hours, minutes, seconds and a fraction, separated by any of "-:,." (a leading "-" makes the
    // span negative): hours of 1 to 10 digits, minutes and seconds of 1 to 5, a fraction of digits.
    static bool isTime(std::string const& text);

private:
    // The first fields between separators, empty ones skipped, as the readers' tokenizer sees them.
    static std::vector<std::string> fields(std::string const& text, const char* separators, std::size_t wanted);
    // Only ASCII digits or letters: the locale must not widen what the readers are given.
    static bool all(std::string const& field, bool letters, std::size_t least, std::size_t most);
};

// Inline, so that the framework's batches of files stay as they are.
inline std::vector<std::string> DateText::fields(std::string const& text, const char* separators, std::size_t wanted)
{
    std::vector<std::string> out;
    std::string::size_type at = 0;
    while (out.size() < wanted) {
        at = text.find_first_not_of(separators, at);
        if (at == std::string::npos)
            break;
        std::string::size_type end = text.find_first_of(separators, at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    return out;
}

inline bool DateText::all(std::string const& field, bool letters, std::size_t least, std::size_t most)
{
    if (field.size() < least || field.size() > most)
        return false;
    for (char c : field)
        if (letters ? !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) : !(c >= '0' && c <= '9'))
            return false;
    return true;
}

inline bool DateText::isDate(std::string const& text)
{
    std::vector<std::string> f = fields(text, ",-. /", 3);
    return f.size() == 3 && all(f[0], false, 1, 5) && (all(f[1], false, 1, 2) || all(f[1], true, 3, 9)) &&
           all(f[2], false, 1, 2);
}

inline bool DateText::isTime(std::string const& text)
{
    std::vector<std::string> f = fields(text, "-:,.", 4);
    if (f.empty() || !all(f[0], false, 1, 10))
        return false;
    for (std::size_t i = 1; i < f.size() && i < 3; ++i)
        if (!all(f[i], false, 1, 5))
            return false;
    return f.size() < 4 || all(f[3], false, 1, std::string::npos);
}

}  // namespace plugin
}  // namespace nuv
