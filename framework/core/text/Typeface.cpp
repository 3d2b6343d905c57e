/*
 * A typeface handle owns a heap __IntTypefaceData that holds only the host key; copies and
 * assignment copy that key instead of sharing the data. The style count, style fonts and name come
 * from the font suite. Each query first checks for an empty typeface, a missing suite or a missing
 * suite function, and then answers -1, null or an empty string.
 */
#include "framework/core/text/Typeface.h"

#include <vector>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/IntTypefaceData.h"
#include "framework/core/text/TextHandle.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace core {

Typeface::Typeface() : _data(new __IntTypefaceData(nullptr)) {}

Typeface::Typeface(AITypefaceKey key) : _data(nullptr)
{
    // Acquires the font suite before storing the key, so a keyed typeface can be queried.
    nuv::plugin::acquireSuite<AIFontSuite>();
    _data = new __IntTypefaceData(key);
}

Typeface::Typeface(Typeface const& other) : _data(new __IntTypefaceData(other.aiTypefaceKey())) {}

Typeface::~Typeface()
{
    delete _data;
    _data = nullptr;
}

Typeface& Typeface::operator=(Typeface const& other)
{
    if (&other != this && _data)
        _data->key = other.aiTypefaceKey();
    return *this;
}

bool Typeface::isEmpty() const { return !_data || !_data->key; }

AITypefaceKey Typeface::aiTypefaceKey() const { return _data ? _data->key : nullptr; }

bool Typeface::operator==(Typeface const& other) const
{
    if (_data && other._data)
        return _data->key == other._data->key;
    // Reached only when at least one side has no data; the two are equal only when both lack it.
    return !_data && !other._data;
}

bool Typeface::operator!=(Typeface const& other) const { return !(*this == other); }

int Typeface::styleCount() const
{
    AIFontSuite* suite = __nuvplugin_sAIFont;
    if (isEmpty() || !suite || !suite->CountTypefaceStyles)
        return -1;
    ASInt32 count = 0;
    if (suite->CountTypefaceStyles(_data->key, &count) != kNoErr)
        return -1;
    return count;
}

std::unique_ptr<Font> Typeface::styleAtIndex(int index)
{
    AIFontSuite* suite = __nuvplugin_sAIFont;
    if (isEmpty() || !suite || !suite->IndexTypefaceStyleList)
        return nullptr;
    AIFontKey key = nullptr;
    // A call that succeeds but leaves the key null still counts as no style.
    if (suite->IndexTypefaceStyleList(_data->key, index, &key) != kNoErr || !key)
        return nullptr;
    return __TextHandle::single<Font>(nuv::plugin::Font::acquire(key));
}

std::string Typeface::name() const
{
    AIFontSuite* suite = __nuvplugin_sAIFont;
    if (isEmpty() || !suite || !suite->GetTypefaceName)
        return std::string();
    const ASInt32 capacity = 4095;
    // The one byte beyond the capacity passed to the host stays zero, so the buffer ends in a
    // terminator even for a 4095-byte name.
    std::vector<char> buffer((size_t)capacity + 1, 0);
    if (suite->GetTypefaceName(_data->key, buffer.data(), capacity) != kNoErr)
        return std::string();
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return nuv::plugin::uStringToStdString(ai::UnicodeString(buffer.data(), kAIPlatformCharacterEncoding));
}

}  // namespace core
}  // namespace nuv
