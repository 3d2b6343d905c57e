#pragma once
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace nuv {
namespace plugin {

// The instant behind a time of day; only its time of day is ever read.
struct __TimeImpl {
    __TimeImpl() : instant(boost::gregorian::date(1970, 1, 1)) {}

    boost::posix_time::ptime instant;
};

}  // namespace plugin
}  // namespace nuv
