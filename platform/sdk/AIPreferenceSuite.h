#pragma once
// "AI Preference Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
//
// A preference is named by a prefix, which may be null (a name apart from ""), and a suffix. A get
// of an unknown name, or of a value put in another form, is an error and writes nothing.
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIPreferenceSuite "AI Preference Suite"
#define kAIPreferenceSuiteVersion 1005

struct AIPreferenceSuite {
    AIErr (*GetBooleanPreference)(const char* prefix, const char* suffix, ASBoolean* value);
    AIErr (*PutBooleanPreference)(const char* prefix, const char* suffix, ASBoolean value);
    AIErr (*GetIntegerPreference)(const char* prefix, const char* suffix, ASInt32* value);
    AIErr (*PutIntegerPreference)(const char* prefix, const char* suffix, ASInt32 value);
    AIErr (*GetRealPreference)(const char* prefix, const char* suffix, double* value);
    AIErr (*PutRealPreference)(const char* prefix, const char* suffix, double value);
    // A new host string for the caller.
    AIErr (*GetUnicodeStringPreference)(const char* prefix, const char* suffix, AIUnicodeStringRef* value);
    AIErr (*PutUnicodeStringPreference)(const char* prefix, const char* suffix, AIUnicodeStringRef value);
    // The C-string form of a string value; it lives until the preference changes.
    AIErr (*GetStringPreference)(const char* prefix, const char* suffix, const char** value);
    AIErr (*GetPointPreference)(const char* prefix, const char* suffix, AIPoint* value);
    AIErr (*PutPointPreference)(const char* prefix, const char* suffix, const AIPoint* value);
    AIErr (*GetRectPreference)(const char* prefix, const char* suffix, AIRect* value);
    AIErr (*PutRectPreference)(const char* prefix, const char* suffix, const AIRect* value);
    AIErr (*RemovePreference)(const char* prefix, const char* suffix);
};
