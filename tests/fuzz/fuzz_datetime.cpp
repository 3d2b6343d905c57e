// Any bytes as the text of a date, a time and a date-time: each reads to a value of its range
// (or the value it starts with), and a date written back reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/Sources/foundation/nuvpluginDate.h"
#include "framework/Sources/foundation/nuvpluginDateTime.h"
#include "framework/Sources/foundation/nuvpluginTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using nuv::plugin::Date;
    using nuv::plugin::Time;
    std::string text(reinterpret_cast<const char*>(data), size);

    Date date(text);
    if (date.year() < 1400 || date.year() > 9999 || date.month() < 1 || date.month() > 12 || date.day() < 1 ||
        date.day() > date.endOfMonth())
        std::abort();
    if (!(Date(date.format("Y-m-d")) == date))
        std::abort();  // what was read does not read back

    Time time(text);
    if (time.hour() < 0 || time.hour() > 23 || time.minute() < 0 || time.minute() > 59 || time.second() < 0 ||
        time.second() > 59 || time.microsecond() < 0 || time.microsecond() > 999999)
        std::abort();

    nuv::plugin::DateTime moment(text);
    std::string written = moment.format("Y-m-d H:i:s");
    if (written.size() != 19 || written.compare(0, 4, "1970") < 0 || written.compare(0, 4, "9999") > 0)
        std::abort();
    return 0;
}
