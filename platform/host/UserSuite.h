#pragma once
// The host's "AI User Suite": its own error and message alert boxes, which the host records and
// hands to its alert handler (hostsim prints them).
namespace host {

void installUserSuite();

}  // namespace host
