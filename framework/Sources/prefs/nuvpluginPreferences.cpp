#include "framework/Sources/prefs/nuvpluginPreferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "framework/Sources/prefs/nuvpluginPersistentArray.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentMatrix.h"
#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentSize.h"
#include "framework/Sources/prefs/nuvpluginPersistentBool.h"
#include "framework/Sources/prefs/nuvpluginPersistentFont.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/json/JsonText.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

const char* const kPrefsKey = "Prefs";
const char* const kSaveCountKey = "SaveCount";
const char* const kUnreadableSuffix = ".unreadable";

bool isBlank(std::string const& text)
{
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

// The whole file without carriage returns; false when it exists but cannot be read.
bool readFile(std::string const& path, std::string& text, bool& exists)
{
    struct stat st;
    exists = ::stat(path.c_str(), &st) == 0;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in)
        return !exists;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    std::string::size_type out = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (text[i] != '\r')
            text[out++] = text[i];
    text.resize(out);
    return true;
}

std::string folderOf(std::string const& path)
{
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string const& text)
{
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= (std::size_t)n;
    }
    return true;
}

// A new file beside path that no one else uses, with the mode the file has or would get.
int createSibling(std::string const& path, std::string& sibling)
{
    struct stat st;
    mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0666;
    static unsigned int counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        sibling = path + ".saving-" + std::to_string((long)::getpid()) + "-" + std::to_string(++counter);
        int fd = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            // The umask applies to a new file only; an existing file's mode is kept as it was.
            if (mode != 0666)
                ::fchmod(fd, mode);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

}  // namespace

Preferences* Preferences::load(std::string const& path)
{
    std::string text;
    bool exists = false;
    bool readable = readFile(path, text, exists);
    nuv::json::Node* root = readable ? nuv::json::parse(text) : nullptr;
    if (root && root->nodeType() != nuv::json::Node::ObjectType) {
        root->release();
        root = nullptr;
    }
    // What was there would be lost at the next save: a file that cannot be read, or that holds
    // text which is not an object. An empty or blank file holds nothing to lose.
    bool unreadable = exists && (!readable || (!root && !isBlank(text)));
    if (!root)
        root = nuv::json::Node::create(nuv::json::Node::ObjectType, std::string());
    nuv::json::Node* prefs = root->member(kPrefsKey);
    if (!prefs) {
        // An object without "Prefs" keeps its other members.
        prefs = nuv::json::Node::create(nuv::json::Node::ObjectType, kPrefsKey);
        root->addMember(prefs);
    }
    Preferences* document = new Preferences(prefs);
    root->release();  // the document holds its own reference through the parent link
    if (unreadable)
        document->_unreadablePath = path;
    return document;
}

Preferences::Preferences(nuv::json::Node* prefs)
    : PersistentVersionedData(prefs, PreferencesType), _root(nullptr), _prefs(nullptr)
{
    _root = _node ? _node->parent() : nullptr;
    _prefs = new PersistentDictionary(nuv::json::Node::acquire(_node));
    if (_node && _node->nodeType() == nuv::json::Node::ObjectType) {
        nuv::json::Node* count = _node->member(kSaveCountKey);
        if (count) {
            count->release();
        } else {
            nuv::json::Node* created = nuv::json::Node::createInt(kSaveCountKey, 0);
            _node->addMember(created);
            created->release();
        }
    }
}

Preferences::~Preferences()
{
    delete _prefs;
    if (_root)
        _root->release();
}

bool Preferences::save(std::string const& path) const
{
    nuv::json::Node* count = _node ? _node->member(kSaveCountKey) : nullptr;
    if (count) {
        if (count->nodeType() == nuv::json::Node::NumberType)
            count->setIntValue(count->intValue() + 1);
        count->release();
    }
    if (!_root)
        return false;
    return __write(path);
}

// The text goes to a new file in the same folder, which is flushed to the disk and then renamed
// over the old file: a failed or interrupted save leaves the old file as it was.
bool Preferences::__write(std::string const& path) const
{
    std::string text = nuv::json::serialize(_root, true, 0);
    std::string sibling;
    int fd = createSibling(path, sibling);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(sibling.c_str());
        return false;
    }
    if (!_unreadablePath.empty() && _unreadablePath == path) {
        std::string kept = path + kUnreadableSuffix;
        if (::rename(path.c_str(), kept.c_str()) == 0)
            std::cerr << "Preferences: could not read " << path << "; kept it as " << kept << std::endl;
    }
    if (::rename(sibling.c_str(), path.c_str()) != 0) {
        ::unlink(sibling.c_str());
        return false;
    }
    _unreadablePath.clear();
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

long long Preferences::saveCount() const
{
    nuv::json::Node* count = _node ? _node->member(kSaveCountKey) : nullptr;
    if (!count)
        return 0;
    long long value = count->intValue();
    count->release();
    return value;
}

bool Preferences::addPref(PersistentData* value) { return _prefs->addMember(value); }

PersistentData* Preferences::getPref(std::string const& key) { return _prefs->member(key); }

bool Preferences::removePref(PersistentData* value)
{
    if (!_node || !value || !value->__node())
        return false;
    return _node->removeMember(value->__node());
}

bool Preferences::__holds(PersistentData const* value) const { return _prefs->__holds(value); }

PersistentArray* Preferences::getArrayPref(std::string const& key) { return _prefs->getArrayMember(key); }

PersistentArray* Preferences::getOrCreateArrayPref(std::string const& key,
                                                   nuv::utils::Vector<PersistentData*>* values)
{
    return _prefs->getOrCreateArrayMember(key, values);
}

PersistentBool* Preferences::getBoolPref(std::string const& key) { return _prefs->getBoolMember(key); }

PersistentBool* Preferences::getOrCreateBoolPref(std::string const& key, bool value)
{
    return _prefs->getOrCreateBoolMember(key, value);
}

PersistentDictionary* Preferences::getDictPref(std::string const& key) { return _prefs->getDictMember(key); }

PersistentDictionary* Preferences::getOrCreateDictPref(std::string const& key,
                                                       nuv::utils::Vector<PersistentData*>* values)
{
    return _prefs->getOrCreateDictMember(key, values);
}

PersistentNumber* Preferences::getNumberPref(std::string const& key) { return _prefs->getNumberMember(key); }

PersistentNumber* Preferences::getOrCreateIntPref(std::string const& key, long long value)
{
    return _prefs->getOrCreateIntMember(key, value);
}

PersistentNumber* Preferences::getOrCreateDoublePref(std::string const& key, double value)
{
    return _prefs->getOrCreateDoubleMember(key, value);
}

PersistentString* Preferences::getStringPref(std::string const& key) { return _prefs->getStringMember(key); }

PersistentString* Preferences::getOrCreateStringPref(std::string const& key, std::string const& value)
{
    return _prefs->getOrCreateStringMember(key, value);
}

PersistentArtboardPoint* Preferences::getArtboardPointPref(std::string const& key) { return _prefs->getArtboardPointMember(key); }

PersistentArtboardPoint* Preferences::getOrCreateArtboardPointPref(std::string const& key, ArtboardPoint const& value)
{
    return _prefs->getOrCreateArtboardPointMember(key, value);
}

PersistentArtboardRect* Preferences::getArtboardRectPref(std::string const& key) { return _prefs->getArtboardRectMember(key); }

PersistentArtboardRect* Preferences::getOrCreateArtboardRectPref(std::string const& key, ArtboardRect const& value)
{
    return _prefs->getOrCreateArtboardRectMember(key, value);
}

PersistentMatrix* Preferences::getMatrixPref(std::string const& key) { return _prefs->getMatrixMember(key); }

PersistentMatrix* Preferences::getOrCreateMatrixPref(std::string const& key, TransformMatrix const& value)
{
    return _prefs->getOrCreateMatrixMember(key, value);
}

PersistentPoint* Preferences::getPointPref(std::string const& key) { return _prefs->getPointMember(key); }

PersistentPoint* Preferences::getOrCreatePointPref(std::string const& key, Point const& value)
{
    return _prefs->getOrCreatePointMember(key, value);
}

PersistentRect* Preferences::getRectPref(std::string const& key) { return _prefs->getRectMember(key); }

PersistentRect* Preferences::getOrCreateRectPref(std::string const& key, Rect const& value)
{
    return _prefs->getOrCreateRectMember(key, value);
}

PersistentSize* Preferences::getSizePref(std::string const& key) { return _prefs->getSizeMember(key); }

PersistentSize* Preferences::getOrCreateSizePref(std::string const& key, Size const& value)
{
    return _prefs->getOrCreateSizeMember(key, value);
}

PersistentFont* Preferences::getFontPref(std::string const& key) { return _prefs->getFontMember(key); }

PersistentFont* Preferences::getOrCreateFontPref(std::string const& key, Font* font, double size)
{
    return _prefs->getOrCreateFontMember(key, font, size);
}

PersistentArtColor* Preferences::getArtColorPref(std::string const& key) { return _prefs->getArtColorMember(key); }

PersistentArtColor* Preferences::getOrCreateArtColorPref(std::string const& key, ArtColor const& value)
{
    return _prefs->getOrCreateArtColorMember(key, value);
}

PersistentColor* Preferences::getColorPref(std::string const& key) { return _prefs->getColorMember(key); }

PersistentColor* Preferences::getOrCreateColorPref(std::string const& key, Color const& value)
{
    return _prefs->getOrCreateColorMember(key, value);
}

}  // namespace plugin
}  // namespace nuv
