#include "framework/Sources/prefs/nuvpluginPreferences.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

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
#include "framework/utils/Files.h"

namespace nuv {
namespace plugin {

namespace {

const char* const kPrefsKey = "Prefs";
const char* const kSaveCountKey = "SaveCount";
const char* const kUnreadableSuffix = ".unreadable";
const char* const kSavingSuffix = ".saving-";
// Preferences are a few kilobytes; more is no file of ours, and is not read into memory. A save
// writes no more either, so that a load always reads what it wrote.
const std::size_t kMaxPrefsBytes = 4u << 20;
// Free names tried for a file that could not be read: ".unreadable", ".unreadable-2", ...
const int kAsideNames = 100;
// Links followed from the preferences path to the file, as the system follows them.
const int kMaxLinks = 40;

bool isBlank(std::string const& text)
{
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

std::string folderOf(std::string const& path)
{
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(std::string const& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string prefsErrorText(int error) { return std::strerror(error); }

// What is at a path that is not a regular file, for the user.
std::string prefsKindText(mode_t mode)
{
    return S_ISDIR(mode) ? "a folder" : S_ISFIFO(mode) ? "a pipe" : S_ISLNK(mode) ? "a link that leads nowhere usable"
                                                                                   : "not a regular file";
}

enum PrefsRead { PrefsMissing, PrefsText, PrefsUnreadable };

// The whole file as it is on the disk. Only a regular file is read, without blocking and to at
// most kMaxPrefsBytes; anything else is unreadable.
PrefsRead readPrefsFile(std::string const& path, std::string& bytes)
{
    bytes.clear();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        // Nothing there, or a link to nothing: a save makes the file.
        if (errno == ENOENT || errno == ENOTDIR)
            return PrefsMissing;
        return PrefsUnreadable;
    }
    if (!S_ISREG(st.st_mode))
        return PrefsUnreadable;
    int error = 0;
    nuv::utils::FileRead read = nuv::utils::readRegularFile(path, kMaxPrefsBytes, bytes, st, error);
    if (read == nuv::utils::FileRead::NotOpened && error == ENOENT)
        return PrefsMissing;
    if (read != nuv::utils::FileRead::Read || bytes.size() > kMaxPrefsBytes) {
        bytes.clear();
        return PrefsUnreadable;
    }
    return PrefsText;
}

// The root of the preferences in what was read from a file, or null; an object without "Prefs"
// is a root too, so that its members are kept. unreadable is set when the file holds something a
// save would lose: it cannot be read, or it is not this file's preferences, an object whose
// "Prefs" is an object with nothing but blanks after it. An empty or blank file holds nothing to
// lose.
nuv::json::Node* readPrefsRoot(PrefsRead read, std::string const& bytes, bool& unreadable)
{
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\r')
            text += c;
    nuv::json::Node* root = read == PrefsText ? nuv::json::parseWhole(text) : nullptr;
    bool object = root && root->nodeType() == nuv::json::Node::ObjectType;
    nuv::json::Node* prefs = object ? root->member(kPrefsKey) : nullptr;
    bool holdsPrefs = prefs && prefs->nodeType() == nuv::json::Node::ObjectType;
    if (prefs)
        prefs->release();
    if (root && !(object && (!prefs || holdsPrefs))) {
        root->release();
        root = nullptr;
    }
    unreadable = read == PrefsUnreadable || (!holdsPrefs && !isBlank(text));
    return root;
}

// The entry that the links at path lead to (path itself when it is none): a save replaces that
// file and keeps the links. A link to nothing leads to the file a save makes.
std::string prefsTarget(std::string const& path)
{
    std::string at = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        std::string target(PATH_MAX, '\0');
        ssize_t n = ::readlink(at.c_str(), &target[0], target.size());
        if (n <= 0 || (std::size_t)n >= target.size())
            return at;
        target.resize((std::size_t)n);
        at = target[0] == '/' ? target : folderOf(at) + "/" + target;
    }
    return at;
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

// This machine's name as it may stand in a file name.
std::string prefsHostName()
{
    char name[256] = {0};
    if (::gethostname(name, sizeof name - 1) != 0)
        return "host";
    std::string out;
    for (const char* c = name; *c; ++c)
        out += std::isalnum((unsigned char)*c) || *c == '.' || *c == '_' ? *c : '_';
    return out.empty() ? "host" : out;
}

bool allDigits(std::string const& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A save's new file is named path.saving-HOST-PID-N, so that one whose host on this machine has
// died can be told (older saves named it path.saving-PID-N). Those are removed; others are left.
void removeDeadSaves(std::string const& path, std::string const& host)
{
    std::string folder = folderOf(path);
    std::string prefix = nameOf(path) + kSavingSuffix;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string tail = name.substr(prefix.size());
        std::string::size_type last = tail.rfind('-');
        if (last == std::string::npos || !allDigits(tail.substr(last + 1)))
            continue;
        std::string head = tail.substr(0, last);
        std::string::size_type dash = head.rfind('-');
        std::string pid = dash == std::string::npos ? head : head.substr(dash + 1);
        std::string owner = dash == std::string::npos ? host : head.substr(0, dash);
        if (owner != host || !allDigits(pid) || pid.size() > 9)
            continue;
        if (::kill((pid_t)std::stol(pid), 0) != 0 && errno == ESRCH)
            ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
}

// A new file beside path that no one else uses, with the mode the file has or would get; its
// user can always read and write it, so that the next start reads what was saved.
int createSibling(std::string const& path, std::string const& host, std::string& sibling)
{
    struct stat st;
    mode_t mode = ::stat(path.c_str(), &st) == 0 ? ((st.st_mode & 07777) | S_IRUSR | S_IWUSR) : 0666;
    static std::atomic<unsigned int> counter(0);
    for (int attempt = 0; attempt < 100; ++attempt) {
        sibling = path + kSavingSuffix + host + "-" + std::to_string((long)::getpid()) + "-" +
                  std::to_string(++counter);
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
    bool unreadable = false;
    std::string bytes;
    PrefsRead read = readPrefsFile(path, bytes);
    nuv::json::Node* root = readPrefsRoot(read, bytes, unreadable);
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
    if (read == PrefsText && !unreadable)
        document->_fileBytes = std::move(bytes);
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

// The text goes to a new file in the same folder as the file (where links lead), which is flushed
// to the disk and then renamed over the old file: a failed or interrupted save leaves the old
// file as it was. A file that could not be read, or that holds neither what this document read
// or last wrote nor preferences, is first kept under a free name; one that cannot be kept is
// never replaced, and no save of this document goes there.
bool Preferences::__write(std::string const& path) const
{
    _keptAs.clear();
    _saveError.clear();
    std::string text;
    if (!nuv::json::serialize(_root, true, 0, text)) {
        _saveError = "its settings are nested too deeply to be written";
        return false;
    }
    if (text.size() > kMaxPrefsBytes) {
        _saveError = "its settings take more than the " + std::to_string(kMaxPrefsBytes >> 20) +
                     " MB a preferences file may hold";
        return false;
    }
    bool keep = !_unreadablePath.empty() && _unreadablePath == path;
    if (keep && !_refusedWhy.empty()) {
        _saveError = _refusedWhy;
        return false;
    }
    std::string target = prefsTarget(path);
    std::string there = target == path ? "it" : "it leads to \"" + target + "\", which";
    auto refuse = [this](std::string const& why) {
        _refusedWhy = why + ", so it is left as it is and the default settings are used";
        _saveError = _refusedWhy;
        return false;
    };
    struct stat st;
    keep = ::lstat(target.c_str(), &st) == 0 && (keep || !__mayReplace(target));
    if (keep && !S_ISREG(st.st_mode))
        return refuse(there + " is " + prefsKindText(st.st_mode));

    std::string host = prefsHostName();
    removeDeadSaves(target, host);
    std::string sibling;
    int fd = createSibling(target, host, sibling);
    if (fd < 0) {
        _saveError = prefsErrorText(errno);
        return false;
    }
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        error = errno;
        written = false;
    }
    if (!written) {
        ::unlink(sibling.c_str());
        _saveError = prefsErrorText(error);
        return false;
    }
    bool linked = false;
    // The file is also given a free name beside it: path.unreadable, then -2, -3 ..., never over
    // anything. Where the folder has hard links it stays at path too, so that the path is never empty.
    auto asideName = [&target](int n) {
        return target + kUnreadableSuffix + (n == 1 ? std::string() : "-" + std::to_string(n));
    };
    if (keep && !nuv::utils::keepAside(target, asideName, kAsideNames, _keptAs, linked, error)) {
        _keptAs.clear();
        ::unlink(sibling.c_str());
        return refuse(there + " could not be read and could not be kept aside (" + prefsErrorText(error) + ")");
    }
    if (::rename(sibling.c_str(), target.c_str()) != 0) {
        _saveError = prefsErrorText(errno);
        ::unlink(sibling.c_str());
        // The file goes back to its place, or stays there without the name it was also given;
        // where it cannot go back, the user is told where it is.
        bool back = _keptAs.empty() ||
                    (linked ? ::unlink(_keptAs.c_str()) == 0
                            : ::renameat2(AT_FDCWD, _keptAs.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0);
        if (back)
            _keptAs.clear();
        return false;
    }
    _unreadablePath.clear();
    _fileBytes = std::move(text);
    int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Preferences::__mayReplace(std::string const& target) const
{
    std::string bytes;
    PrefsRead read = readPrefsFile(target, bytes);
    if (read == PrefsText && _fileBytes && bytes == *_fileBytes)
        return true;
    bool unreadable = false;
    nuv::json::Node* root = readPrefsRoot(read, bytes, unreadable);
    if (root)
        root->release();
    return !unreadable;
}

std::string Preferences::__keptAs() const { return _keptAs; }

std::string Preferences::__saveError() const { return _saveError; }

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
