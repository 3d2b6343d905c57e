/*
 * Formats each NSLog call into one line, keeps it in a process-wide list read by systemLog, and
 * echoes it to standard error.
 */
#include "platform/appkit/NSLog.h"

#include <cstdarg>
#include <cstdio>

namespace {
std::vector<std::string>& lines()
{
    static std::vector<std::string> log;
    return log;
}
}  // namespace

void NSLog(const char* format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A first pass on a copy of the arguments measures the text; a formatting error logs an empty
    // line.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(n > 0 ? (size_t)n : 0, '\0');
    if (n > 0)
        std::vsnprintf(&line[0], (size_t)n + 1, format, args);
    va_end(args);
    lines().push_back(line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

namespace appkit {
const std::vector<std::string>& systemLog() { return lines(); }
void clearSystemLog() { lines().clear(); }
}  // namespace appkit
