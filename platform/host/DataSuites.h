#pragma once
// What the dictionary, iterator, array and entry suites share: the host's data table, the calls
// they count, their errors and the conversions of strings at the suite boundary.
#include <string>

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/model/DataTable.h"

namespace host {
namespace data {

const AIErr kNotFoundErr = nuvFourCC("KEY?");
const AIErr kWrongTypeErr = nuvFourCC("TYP?");
const AIErr kRangeErr = nuvFourCC("IDX?");
const AIErr kFailedErr = nuvFourCC("FAIL");

// The current host's table, counting a call of the function in the current document (if any).
inline DataTable* table(const char* function)
{
    Host* h = Host::current();
    if (!h)
        return nullptr;
    HostDocument::called(function);
    return &h->data();
}

inline bool readString(AIUnicodeStringRef s, std::string& utf8) { return readHostString(s, utf8); }

// The value as a new host string for the caller.
inline AIErr giveString(DataValue const& v, AIUnicodeStringRef* out)
{
    if (v.type != kUnicodeStringEntryType)
        return kWrongTypeErr;
    return makeHostString(v.text, out);
}

inline AIErr giveCString(DataValue const& v, const char** out)
{
    if (v.type != kUnicodeStringEntryType && v.type != kStringEntryType)
        return kWrongTypeErr;
    *out = DataTable::lasting(v.text);
    return kNoErr;
}

}  // namespace data
}  // namespace host
