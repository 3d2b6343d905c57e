/*
 * Answers runtime suite queries for the host's version and for its user and organization from
 * file-level values that tests may change; installRuntimeSuite puts all of them back to their
 * defaults.
 */
#include "platform/host/RuntimeSuite.h"

#include "platform/host/HostDocument.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

int gMajor = 22, gMinor = 1, gRevision = 0;
HostState<std::string> gUser;
HostState<std::string> gOrganization;

ASInt32 majorVersion() { return gMajor; }
ASInt32 minorVersion() { return gMinor; }
ASInt32 revisionVersion() { return gRevision; }

AIErr userName(AIUnicodeStringRef* name)
{
    if (!name)
        return kSPBadParameterError;
    // A new host string is made from the current user name on each call.
    return makeHostString(*gUser, name);
}

AIErr userOrganization(AIUnicodeStringRef* organization)
{
    if (!organization)
        return kSPBadParameterError;
    return makeHostString(*gOrganization, organization);
}

}  // namespace

void setAppVersion(int major, int minor, int revision)
{
    gMajor = major;
    gMinor = minor;
    gRevision = revision;
}

void setUserName(const std::string& name) { *gUser = name; }
void setUserOrganization(const std::string& organization) { *gOrganization = organization; }

void installRuntimeSuite()
{
    // Resetting here means set calls only take effect when they are made after the suite is
    // installed.
    setAppVersion(22, 1, 0);
    *gUser = "Host User";
    gOrganization->clear();
    AIRuntimeSuite& s = suiteTable<AIRuntimeSuite>();
    s.GetAppMajorVersion = majorVersion;
    s.GetAppMinorVersion = minorVersion;
    s.GetAppRevisionVersion = revisionVersion;
    s.GetUserName = userName;
    s.GetUserOrganization = userOrganization;
}

}  // namespace host
