/*
 * Lets a plug-in walk the host's offered suites and read each one's name and versions. newIterator
 * copies the host's suite list into an iterator of SPSuite records, nextSuite hands those records
 * out in that order, and deleteIterator frees the iterator. Records are kept in one host-state
 * deque and reused by name and API version, so the same suite yields the same SPSuite pointer
 * across iterators.
 */
#include "platform/host/SuitesSuite.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

// One offered suite. Records live as long as the host's suite table does.
struct SPSuite {
    std::string name;
    int internalVersion;
    int apiVersion;
};

struct SPSuiteListIterator {
    std::vector<SPSuite*> suites;
    size_t next;
};

namespace host {

namespace {

// A deque keeps earlier records in place when more are appended, so pointers already held by
// iterators and plug-ins stay valid.
HostState<std::deque<SPSuite>> gRecords;

SPSuite* record(const std::string& name, int version)
{
    for (auto& r : *gRecords)
        if (r.name == name && r.apiVersion == version)
            return &r;
    // A suite seen for the first time gets internal version 1.
    gRecords->push_back(SPSuite{name, 1, version});
    return &gRecords->back();
}

SPErr newIterator(SPSuiteListRef list, SPSuiteListIteratorRef* iter)
{
    Host* host = Host::current();
    if (!iter)
        return kSPBadParameterError;
    *iter = nullptr;
    // Only a null list, meaning the host's own, is accepted; *iter has already been set to null
    // for every failure past the first check.
    if (!host || list)
        return kSPBadParameterError;
    auto* it = new SPSuiteListIterator{{}, 0};
    for (auto const& s : host->suiteList())
        it->suites.push_back(record(s.first, s.second));
    *iter = it;
    return kNoErr;
}

SPErr nextSuite(SPSuiteListIteratorRef iter, SPSuiteRef* suite)
{
    if (!iter || !suite)
        return kSPBadParameterError;
    *suite = iter->next < iter->suites.size() ? iter->suites[iter->next++] : nullptr;
    return kNoErr;
}

SPErr deleteIterator(SPSuiteListIteratorRef iter)
{
    if (!iter)
        return kSPBadParameterError;
    // Only the iterator is freed; the records it pointed to stay in gRecords.
    delete iter;
    return kNoErr;
}

SPErr suiteName(SPSuiteRef suite, const char** name)
{
    if (!suite || !name)
        return kSPBadParameterError;
    *name = suite->name.c_str();
    return kNoErr;
}

SPErr internalVersion(SPSuiteRef suite, ASInt32* version)
{
    if (!suite || !version)
        return kSPBadParameterError;
    *version = suite->internalVersion;
    return kNoErr;
}

SPErr apiVersion(SPSuiteRef suite, ASInt32* version)
{
    if (!suite || !version)
        return kSPBadParameterError;
    *version = suite->apiVersion;
    return kNoErr;
}

}  // namespace

void installSuitesSuite()
{
    SPSuitesSuite& s = suiteTable<SPSuitesSuite>();
    s.NewSuiteListIterator = newIterator;
    s.NextSuite = nextSuite;
    s.DeleteSuiteListIterator = deleteIterator;
    s.GetSuiteName = suiteName;
    s.GetSuiteInternalVersion = internalVersion;
    s.GetSuiteAPIVersion = apiVersion;
}

}  // namespace host
