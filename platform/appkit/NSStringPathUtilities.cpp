#include "platform/appkit/NSString.h"

// Paths are taken apart on their UTF-16 units: "/" is one unit in every form of the text.
namespace {

typedef std::basic_string<unichar> Units;

Units unitsOf(const NSString* s)
{
    Units u(s->length(), 0);
    if (!u.empty())
        s->getCharacters_range(&u[0], NSMakeRange(0, u.size()));
    return u;
}

NSString* stringOf(Units const& u) { return NSString::stringWithCharacters_length(u.data(), u.size()); }

// Drops trailing "/" but never the first unit, so "/" stays "/".
Units withoutTrailingSlashes(Units u)
{
    while (u.size() > 1 && u.back() == u'/')
        u.pop_back();
    return u;
}

}  // namespace

NSString* NSString::lastPathComponent() const
{
    Units u = withoutTrailingSlashes(unitsOf(this));
    if (u.size() <= 1)
        return stringOf(u);
    size_t slash = u.rfind(u'/');
    return slash == Units::npos ? stringOf(u) : stringOf(u.substr(slash + 1));
}

NSString* NSString::stringByDeletingLastPathComponent() const
{
    Units u = withoutTrailingSlashes(unitsOf(this));
    if (u.size() == 1 && u[0] == u'/')
        return stringOf(u);
    size_t slash = u.rfind(u'/');
    if (slash == Units::npos)
        return stringOf(Units());
    Units folder = withoutTrailingSlashes(u.substr(0, slash));
    if (folder.empty())
        folder.push_back(u'/');
    return stringOf(folder);
}
