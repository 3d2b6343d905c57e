#pragma once
// "SP Suites Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kSPSuitesSuite "SP Suites Suite"
#define kSPSuitesSuiteVersion 2

struct SPSuite;
typedef SPSuite* SPSuiteRef;
struct SPSuiteList;
typedef SPSuiteList* SPSuiteListRef;
struct SPSuiteListIterator;
typedef SPSuiteListIterator* SPSuiteListIteratorRef;

struct SPSuitesSuite {
    // A null list walks the host's whole list.
    SPErr (*NewSuiteListIterator)(SPSuiteListRef list, SPSuiteListIteratorRef* iter);
    // No further suite: null with no error.
    SPErr (*NextSuite)(SPSuiteListIteratorRef iter, SPSuiteRef* suite);
    SPErr (*DeleteSuiteListIterator)(SPSuiteListIteratorRef iter);
    SPErr (*GetSuiteName)(SPSuiteRef suite, const char** name);
    SPErr (*GetSuiteInternalVersion)(SPSuiteRef suite, ASInt32* version);
    SPErr (*GetSuiteAPIVersion)(SPSuiteRef suite, ASInt32* version);
};
