#pragma once
// The host's "AI String Format Utils Suite": the application's locale.
#include "platform/sdk/AILocale.h"

namespace host {

void installStringFormatUtilsSuite();
// Every new host runs in US English until a test changes it.
void setApplicationLocale(ai::Locale::ID locale);

}  // namespace host
