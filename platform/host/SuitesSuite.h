#pragma once
// The host's "SP Suites Suite": a walk over every suite it offers, in its list order.
namespace host {

void installSuitesSuite();

}  // namespace host
