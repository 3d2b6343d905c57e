/*
 * Keeps a font as a JSON object with the face name under "__face" and the size under "__size". The
 * face is an acquired host Font, chosen from the stored name through installedFont when the view
 * is built and replaced by setFace. The size is read from its member each time. Face and size each
 * have their own detached flag, so each setter reports only on its own member.
 */
#include "framework/Sources/prefs/nuvpluginPersistentFont.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/json/Node.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {

namespace {

const char* const kKeys[] = {"__face", "__size"};
// Used only when "__size" is added; the value constructor then overwrites it.
const double kDefaultSize = 12.0;

// The installed font of that name, letter case ignored, with one use for the caller; the lowest
// index wins among names that differ only in case. Null when none carries the name.
Font* installedFont(std::string const& name)
{
    AIFontSuite* suite = acquireSuite<AIFontSuite>();
    // A missing suite or function, or a failed count, means no lookup, which callers treat like an
    // unknown name.
    if (!suite || !suite->CountFonts || !suite->IndexFontList)
        return nullptr;
    ASInt32 count = 0;
    if (suite->CountFonts(&count) != kNoErr)
        return nullptr;
    std::string wanted = nuv::utils::stringLower(name);
    for (ASInt32 i = 0; i < count; ++i) {
        AIFontKey key = nullptr;
        // Entries that fail or give no key are skipped, not treated as an error.
        if (suite->IndexFontList(i, &key) != kNoErr || !key)
            continue;
        Font* font = Font::acquire(key);
        if (nuv::utils::stringLower(font->name()) == wanted)
            return font;
        // Each non-matching font gives back the use Font::acquire took.
        font->release();
    }
    return nullptr;
}

}  // namespace

PersistentFont::PersistentFont(Font* font, double size, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), FontType)
{
    __constructCommon();
    // setFace also answers false for a failed or detached write, so in that case the default face
    // replaces even a non-null font.
    if (!setFace(font)) {
        Font* fallback = Font::acquireDefault();
        setFace(fallback);
        // setFace took its own use, so this one is given back.
        if (fallback)
            fallback->release();
    }
    setSize(size);
}

PersistentFont::PersistentFont(nuv::json::Node* node) : PersistentData(node, FontType) { __constructCommon(); }

void PersistentFont::__constructCommon()
{
    // The default face supplies the name for a newly added "__face"; with no default font that
    // name is empty.
    _face = Font::acquireDefault();
    std::string defaultName = _face ? _face->name() : std::string();
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    _faceMember = _view->getOrCreateStringMember(kKeys[0], defaultName);
    _sizeMember = _view->getOrCreateDoubleMember(kKeys[1], kDefaultSize);
    _faceDetached = !_view->__holds(_faceMember);
    _sizeDetached = !_view->__holds(_sizeMember);
    std::string stored = _faceMember->stringValue();
    // A stored name equal to the default's keeps the default face and skips the font search.
    if (stored == defaultName)
        return;
    // The stored name stays in the document even when no installed font carries it.
    if (_face)
        _face->release();
    _face = installedFont(stored);
    if (!_face)
        _face = Font::acquireDefault();
}

PersistentFont::~PersistentFont()
{
    delete _faceMember;
    delete _sizeMember;
    delete _view;
    if (_face)
        _face->release();
}

Font* PersistentFont::face() const { return _face; }

bool PersistentFont::setFace(Font* font)
{
    if (!font)
        return false;
    // Acquired before the old face is released, so setting the face already held never drops its
    // last use.
    Font::acquire(font);
    if (_face)
        _face->release();
    _face = font;
    return _faceMember->setStringValue(font->name()) && !_faceDetached;
}

bool PersistentFont::setFaceFromString(std::string const& name)
{
    Font* font = installedFont(name);
    if (!font)
        font = Font::acquireDefault();
    // setFace takes its own use, so the lookup's use is released below.
    bool done = setFace(font);
    if (font)
        font->release();
    return done;
}

// Read from the member, not cached like the face.
double PersistentFont::size() const { return _sizeMember->doubleValue(); }

// The size is stored as given, with no range check.
bool PersistentFont::setSize(double size) { return _sizeMember->setDoubleValue(size) && !_sizeDetached; }

bool PersistentFont::validFontNode(nuv::json::Node* node)
{
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
