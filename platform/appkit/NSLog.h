#pragma once
// The system log. Lines also go to standard error, as on the platform; the stand-in keeps them so
// that tests can read what was logged.
#include <string>
#include <vector>

void NSLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace appkit {
const std::vector<std::string>& systemLog();
void clearSystemLog();
}  // namespace appkit
