#include "framework/Sources/text/nuvpluginTextTabStop.h"

#include <vector>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace plugin {

namespace {

const ASInt32 kLeaderLimit = 511;

std::string fromUnits(const ASUnicode* units)
{
    acquireSuite<AIUnicodeStringSuite>();
    size_t n = 0;
    while (units[n])
        ++n;
    return uStringToStdString(ai::UnicodeString(units, (ai::UnicodeString::size_type)n));
}

std::basic_string<ASUnicode> toUnits(std::string const& text)
{
    acquireSuite<AIUnicodeStringSuite>();
    return stdStringToUString(text).as_ASUnicode();
}

}  // namespace

TextTabStop::TextTabStop(ATE::TabStopRef const& ref)
    : __TextInterned<TextTabStop, ATE::TabStopRef, ATE::ITabStop, ATE::TabStopSuite>(ref)
{
}

ATE::TabType TextTabStop::tabType() const { return __wrapper.GetTabType(); }
void TextTabStop::setTabType(ATE::TabType type) { __wrapper.SetTabType(type); }
double TextTabStop::position() const { return __wrapper.GetPosition(); }
void TextTabStop::setPosition(double position) { __wrapper.SetPosition((ASReal)position); }
bool TextTabStop::hasLeader() const { return __wrapper.HasLeader(); }

std::string TextTabStop::leader() const
{
    // One unit more than the limit, so the text always ends in a 0 unit.
    std::vector<ASUnicode> buffer((size_t)kLeaderLimit + 1, 0);
    __wrapper.GetLeader(buffer.data(), kLeaderLimit);
    return fromUnits(buffer.data());
}

void TextTabStop::setLeader(std::string const& leader)
{
    std::basic_string<ASUnicode> units = toUnits(leader);
    // The host takes a modifiable buffer: ours, not the string's storage.
    std::vector<ASUnicode> buffer(units.begin(), units.end());
    buffer.push_back(0);
    __wrapper.SetLeader(buffer.data());
}

std::string TextTabStop::decimalChar() const
{
    ASUnicode text[2] = {__wrapper.GetDecimalCharacter(), 0};
    return fromUnits(text);
}

void TextTabStop::setDecimalChar(std::string const& character)
{
    if (character.empty())
        return;
    std::basic_string<ASUnicode> units = toUnits(character);
    // Half a surrogate pair is no character: leave the host's as it is.
    if (units.empty() || (units[0] >= 0xD800 && units[0] <= 0xDFFF))
        return;
    __wrapper.SetDecimalCharacter(units[0]);
}

}  // namespace plugin
}  // namespace nuv
