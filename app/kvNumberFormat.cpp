/*
 * Turns numbers into dialog text and back: fixed decimals, sixteenths shown as fractions by
 * matching five-decimal text against kFractions, and sscanf or strtod parsing that takes a points
 * unit and mixed fractions, plus small text utilities.
 */
#include "app/kvNumberFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <vector>

namespace kv {

namespace {

// Maps a fraction's five-decimal text to its display form; the zero row maps to empty text.
struct FractionRow {
    const char* fixed;
    const char* fraction;
};

// Every sixteenth, and the odd thirty-seconds below one quarter.
const FractionRow kFractions[] = {
    {"0.00000", ""},     {"0.03125", "1/32"}, {"0.06250", "1/16"},  {"0.09375", "3/32"},  {"0.12500", "1/8"},
    {"0.15625", "5/32"}, {"0.18750", "3/16"}, {"0.21875", "7/32"},  {"0.25000", "1/4"},   {"0.31250", "5/16"},
    {"0.37500", "3/8"},  {"0.43750", "7/16"}, {"0.50000", "1/2"},   {"0.56250", "9/16"},  {"0.62500", "5/8"},
    {"0.68750", "11/16"}, {"0.75000", "3/4"}, {"0.81250", "13/16"}, {"0.87500", "7/8"},   {"0.93750", "15/16"},
};

std::string fixed(double value, int precision)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(precision) << value;
    return out.str();
}

}  // namespace

std::string formatNumber(double value, int16_t decimals)
{
    // A negative count uses the stream's default format; otherwise at most 8 decimals are written.
    if (decimals < 0) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    return fixed(value, std::min<int>(decimals, 8));
}

std::string formatPoints(double value, int16_t decimals) { return formatNumber(value, decimals); }

std::string formatAsFraction(double value)
{
    // Zero, negatives and NaN all give "0".
    if (!(value > 0))
        return "0";
    double whole = 0;
    double fraction = value;
    if (value >= 1)
        fraction = std::modf(value, &whole);
    // Example: 2.5 splits into whole 2 and text 0.50000, which matches the row for 1/2; 0.3
    // matches no row and stays decimal after trimming, as 0.3.
    std::string f = fixed(fraction, 5);
    for (FractionRow const& row : kFractions) {
        if (f == row.fixed) {
            f = row.fraction;
            break;
        }
    }
    f = trimString(f);
    if (whole < 1)
        return f;
    std::string w = fixed(whole, 0);
    // Decimals join the whole without their leading zero (2.3), table fractions are hyphenated
    // (2-1/2), and an empty fraction leaves the whole alone (2).
    if (!f.empty() && f[0] == '0')
        f.erase(0, 1);
    else if (!f.empty())
        w += "-";
    return w + f;
}

std::string formatAIHandle(AIArtHandle handle)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(0) << static_cast<const void*>(handle);
    return out.str();
}

bool scanNumber(std::string const& text, double& out)
{
    if (text.empty())
        return false;
    double value = 0;
    // Only the leading number is read, so "12 mm" gives 12.
    if (std::sscanf(text.c_str(), "%lf", &value) != 1)
        return false;
    out = value;
    return true;
}

bool scanPoints(std::string const& text, double& out)
{
    if (text.empty())
        return false;
    std::string lower = text;
    for (char& c : lower)
        c = (char)std::tolower((unsigned char)c);
    double value = 0;
    // Each run of unit letters fits in a buffer as long as the text.
    std::vector<char> p(lower.size() + 1), t(lower.size() + 1);
    // Matches a number followed by a run of p and a run of t, as in "12 pt"; any other text falls
    // back to a plain number.
    if (std::sscanf(lower.c_str(), "%lf %[p]%[t]", &value, p.data(), t.data()) == 3) {
        out = value;
        return true;
    }
    return scanNumber(text, out);
}

bool fractionValue(std::string const& text, double& out)
{
    const char* start = text.c_str();
    char* end = nullptr;
    double a = std::strtod(start, &end);
    if (*end == '/') {
        // Example: "3/4" gives 0.75; a zero denominator fails instead of dividing.
        double d = std::strtod(end + 1, nullptr);
        if (d == 0)
            return false;
        out = a / d;
        return true;
    }
    if (*end == ' ') {
        char* afterN = nullptr;
        // Example: "1 1/2" gives 1 plus 1/2, that is 1.5.
        double n = std::strtod(end + 1, &afterN);
        // A whole number followed by a blank and nothing that makes a fraction stays that number.
        double d = 1;
        if (*afterN == '/')
            d = std::strtod(afterN + 1, nullptr);
        else
            n = 0;
        if (d == 0)
            return false;
        out = a + n / d;
        return true;
    }
    out = a;
    return true;
}

std::string trimString(std::string text)
{
    // Strips trailing zeros but keeps at least one character, so "0.50" becomes "0.5".
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    return text;
}

std::string strReplace(std::string text, std::string const& search, std::string const& replacement)
{
    // An empty search text would be found at every position forever.
    if (search.empty())
        return text;
    std::string::size_type pos = 0;
    while ((pos = text.find(search, pos)) != std::string::npos) {
        text.replace(pos, search.size(), replacement);
        // Moving past the inserted text stops a replacement that contains the search text from
        // being matched again.
        pos += replacement.size();
    }
    return text;
}

int32_t lineCount(std::string const& text)
{
    // Counts newlines plus one, so empty text and text without breaks both give 1.
    return (int32_t)std::count(text.begin(), text.end(), '\n') + 1;
}

}  // namespace kv
