#include "app/Plugin.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <unordered_set>
#include <sys/stat.h>
#include <unistd.h>

#include "app/About.h"
#include "app/LockLine.h"
#include "app/LockMarker.h"
#include "app/kvGlobals.h"
#include "app/kvPrefs.h"
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/dispatch/Dispatcher.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/vocabulary/BuiltinMenuGroup.h"
#include "framework/core/vocabulary/NotifierType.h"
#include "framework/core/windows/Alerts.h"
#include "framework/suites/SuiteGlobals.h"
#include "platform/sdk/FilePath.h"

kv::kvPrefs* myPrefs = nullptr;
kv::About* myAbout = nullptr;

AIDocumentSuite* sAIDocument = nullptr;
AIDocumentListSuite* sAIDocumentList = nullptr;
AIFilePathSuite* sAIFilePath = nullptr;
AIAppContextSuite* sAIContext = nullptr;

namespace vesk {

namespace {

const char* const kLockExtension = ".ailk";

bool endsWithLockExtension(std::string const& path)
{
    return path.size() >= 5 && path.compare(path.size() - 5, 5, kLockExtension) == 0;
}

std::string lastComponent(std::string const& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

nuv::core::CurrentDocument* currentDocument() { return nuv::core::Illustrator::instance()->currentDocument(); }

uint32_t documentCount() { return nuv::core::Illustrator::instance()->documentCount(); }

// Anything at the path, taken as written: no blanks trimmed, and a link to nothing counts.
bool somethingAt(std::string const& path)
{
    struct stat st;
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

// Why a lock step failed, as the user reads it.
std::string reasonOf(int error)
{
    if (error == LockMarker::busy)
        return "another user's host is busy with it";
    return error > 0 ? std::strerror(error) : "unknown error";
}

// A lock's time as its line gives it.
std::string lockTimeText(nuv::core::DateTime const& when)
{
    nuv::core::Duration offset = nuv::core::Duration::TimeZoneOffset();
    return kv::kvBasePrefs::__localTime(when, offset, "g:i a, ") + kv::kvBasePrefs::__localDate(when, offset, "D M j, Y");
}

// A lock this user may not read is someone's all the same: an unknown user's, from when it was
// written.
const char* const kUnknownOwner = "another user";

std::string unreadableSince(LockFile const& found)
{
    return lockTimeText(nuv::core::DateTime((long long)found.modified.tv_sec));
}

// A document's file from the path the host stores for it: "" for a document never saved, which has
// only its name, whatever that name holds (a folder, a full path) and whatever lies under it. The
// host tells which: only a saved document has a URL.
std::string fileOf(AIDocumentHandle document, std::string const& stored)
{
    const char* url = nullptr;
    if (!document || !sAIDocument || !sAIDocument->GetDocumentURL || sAIDocument->GetDocumentURL(document, &url) != kNoErr ||
        !url || !*url)
        return std::string();
    return stored;
}

// A lock without a user name: nobody's, as another program or an older version may leave it.
bool nameless(LockFile const& found) { return found.plainLock() && found.lockText()[0] == '\t'; }

}  // namespace

Plugin* Plugin::__instance = nullptr;

Plugin* Plugin::create(nuv::core::Plugin* plugin)
{
    __instance = new Plugin(plugin);
    return __instance;
}

void Plugin::destroy()
{
    delete __instance;
    __instance = nullptr;
}

Plugin* Plugin::instance() { return __instance; }

Plugin::Plugin(nuv::core::Plugin* plugin)
    : plugin(plugin), toggleItem(), fileCloseDelayer(), delayedDocResolve(), artNotifier(), openedNotifier(),
      aboutToCloseNotifier(), changedNotifier(), afterCloseNotifier(), afterSaveAsNotifier(), writeNotifier(),
      readOnlyMode(false), lockOwner(), lockFileName(), lockTime(), vLock(), vOpenFile(), vROFile(),
      autoClosed(false), closeTargets()
{
    plugin->setName("Ostrelle Plugin");
    kvg = kvGlobals();
    myPrefs = new kv::kvPrefs;
    myAbout = new kv::About;
    myAbout->prefs = myPrefs;
    lockOwner = nuv::core::Illustrator::instance()->userName();
    lockFileName = "";
    lockTime = "";
    autoClosed = false;
}

Plugin::~Plugin() { plugin = nullptr; }

void Plugin::startup()
{
    myPrefs->startup();
    myAbout->startup();
    readOnlyMode = false;
    acquireSuites();
    toggleItem = nuv::core::MenuItem(nuv::core::DocumentUtilitiesMenuGroup,
                                     myPrefs->enabled ? "Disable Ostrelle" : "Enable Ostrelle",
                                     nuv::core::__Callback<Plugin>(this, &Plugin::__MnuCB));
    nuv::core::Plugin::instance()->setMenuItemsUpdateCallback(nuv::core::__Callback<Plugin>(this, &Plugin::__MnuUpdateCB));

    nuv::core::Dispatcher* dispatcher = plugin->dispatcher();
    artNotifier = nuv::core::Notifier(nuv::core::ArtPropertiesChangedNotifierType,
                                      nuv::core::__Callback<Plugin>(this, &Plugin::__artChangedCB));
    dispatcher->registerNotifier(artNotifier);
    artNotifier.setActive(false);
    openedNotifier = nuv::core::Notifier(nuv::core::DocumentOpenedNotifierType,
                                         nuv::core::__Callback<Plugin>(this, &Plugin::__docOpenedCB));
    dispatcher->registerNotifier(openedNotifier);
    afterSaveAsNotifier = nuv::core::Notifier(nuv::core::CommandAfterSaveAsNotifierType,
                                              nuv::core::__Callback<Plugin>(this, &Plugin::__saveAsCmdCB));
    dispatcher->registerNotifier(afterSaveAsNotifier);
    afterCloseNotifier = nuv::core::Notifier(nuv::core::CommandAfterCloseNotifierType,
                                             nuv::core::__Callback<Plugin>(this, &Plugin::__docCloseCmdCB));
    dispatcher->registerNotifier(afterCloseNotifier);
    aboutToCloseNotifier = nuv::core::Notifier(nuv::core::DocumentAboutToCloseNotifierType,
                                               nuv::core::__Callback<Plugin>(this, &Plugin::__docClosedCB));
    dispatcher->registerNotifier(aboutToCloseNotifier);
    changedNotifier = nuv::core::Notifier(nuv::core::DocumentChangedNotifierType,
                                          nuv::core::__Callback<Plugin>(this, &Plugin::__docChangedCB));
    dispatcher->registerNotifier(changedNotifier);
    writeNotifier = nuv::core::Notifier(nuv::core::DocumentWritePostprocessNotifierType,
                                        nuv::core::__Callback<Plugin>(this, &Plugin::__docWrittenCB));
    dispatcher->registerNotifier(writeNotifier);

    fileCloseDelayer = nuv::core::Timer("FileCloseDelayer", 0.0, nuv::core::__Callback<Plugin>(this, &Plugin::__delayedCloseCB));
    dispatcher->registerTimer(fileCloseDelayer);
    fileCloseDelayer.deactivate();
    delayedDocResolve = nuv::core::Timer("delayedDocResolve", 0.0, nuv::core::__Callback<Plugin>(this, &Plugin::__docResolveCB));
    dispatcher->registerTimer(delayedDocResolve);
    delayedDocResolve.deactivate();
}

void Plugin::postStartup()
{
    myAbout->postStartup();
    myPrefs->postStartup();
}

void Plugin::preShutdown()
{
    myAbout->preShutdown();
    myPrefs->preShutdown();
}

void Plugin::shutdown()
{
    myAbout->shutdown();
    myPrefs->shutdown();
    delete myAbout;
    myAbout = nullptr;
    delete myPrefs;
    myPrefs = nullptr;
    toggleItem.destroy();
    nuv::core::Dispatcher* dispatcher = plugin->dispatcher();
    dispatcher->unregisterTimer(fileCloseDelayer);
    fileCloseDelayer.destroy();
    nuv::core::Notifier* notifiers[] = {&artNotifier,       &openedNotifier,     &aboutToCloseNotifier, &changedNotifier,
                                        &afterCloseNotifier, &afterSaveAsNotifier, &writeNotifier};
    for (nuv::core::Notifier* n : notifiers) {
        n->setActive(false);
        dispatcher->unregisterNotifier(*n);
    }
    releaseSuites();
    dispatcher->unregisterTimer(delayedDocResolve);
    delayedDocResolve.destroy();
}

void Plugin::acquireSuites()
{
    if (!sSPBasic)
        return;
    if (!sAIDocument)
        sSPBasic->AcquireSuite(kAIDocumentSuite, kAIDocumentSuiteVersion, (const void**)&sAIDocument);
    if (!sAIDocumentList)
        sSPBasic->AcquireSuite(kAIDocumentListSuite, kAIDocumentListSuiteVersion, (const void**)&sAIDocumentList);
    if (!sAIFilePath)
        sSPBasic->AcquireSuite(kAIFilePathSuite, kAIFilePathSuiteVersion, (const void**)&sAIFilePath);
    if (!sAIContext)
        sSPBasic->AcquireSuite("AI Context Suite", 1006, (const void**)&sAIContext);
}

void Plugin::releaseSuites()
{
    if (!sSPBasic)
        return;
    if (sAIDocument)
        sSPBasic->ReleaseSuite(kAIDocumentSuite, kAIDocumentSuiteVersion);
    if (sAIDocumentList)
        sSPBasic->ReleaseSuite(kAIDocumentListSuite, kAIDocumentListSuiteVersion);
    if (sAIFilePath)
        sSPBasic->ReleaseSuite(kAIFilePathSuite, kAIFilePathSuiteVersion);
    if (sAIContext)
        sSPBasic->ReleaseSuite("AI Context Suite", 1006);
}

bool Plugin::__enabled() const { return myPrefs && myPrefs->enabled; }

std::string Plugin::__currentPath() const
{
    nuv::core::CurrentDocument* doc = currentDocument();
    return doc ? fileOf(doc->aiDocumentHandle(), doc->filePath()) : std::string();
}

bool Plugin::__currentReadOnly() const
{
    if (!__enabled())
        return false;
    std::string path = __currentPath();
    return !path.empty() && vROFileExists(path);
}

std::string Plugin::__lockUserName() const
{
    std::string name = LockLine::clean(myPrefs ? myPrefs->userName : std::string());
    if (name.empty())
        name = LockLine::clean(nuv::core::Illustrator::instance()->userName());
    if (name.empty())
        name = "unknown user";
    return name;
}

// Lock files -------------------------------------------------------------------------------------

std::string Plugin::lockFilePath(std::string path) { return path + kLockExtension; }

std::string Plugin::__lockLine(std::string const& lockPath) const
{
    std::string when = lockTimeText(nuv::core::DateTime::Current(false));
    std::string fileName = LockLine::oneField(lastComponent(lockPath.substr(0, lockPath.size() - 5)));
    // Bounded so that every host reads the whole line back.
    size_t fixed = fileName.size() + when.size() + 2;
    size_t room = fixed + 64 < LockFile::maxBytes ? LockFile::maxBytes - fixed : 64;
    return LockLine::format(LockLine::fit(__lockUserName(), room), fileName, when);
}

void Plugin::__recordLock(std::string const& lockPath, LockFile const& mark)
{
    if (!vLockExists(lockPath))
        vLock.push_back(lockPath);
    lockMarks[lockPath] = mark;
    lockReported.erase(lockPath);
}

Plugin::LockWrite Plugin::__replaceLock(std::string const& lockPath, LockFile const& shown, std::string* kept)
{
    LockFile current = shown;
    // What changes meanwhile and is no lock is looked at again, a few times at the most.
    for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
        LockFile mark, now;
        int error = 0;
        bool keep = current.kind != LockFile::Nothing && !current.plainLock();
        switch (LockFile::replace(lockPath, current, __lockLine(lockPath), &mark, &error, keep ? kept : nullptr, &now)) {
        case LockFile::Written:
            std::cout << "--- lock file written" << std::endl;
            __recordLock(lockPath, mark);
            return LockWritten;
        case LockFile::NotWritten:
            __reportLock(lockPath, current, error);
            return LockNotWritten;
        case LockFile::Exists:
            break;
        }
        now = LockFile::inspectSettled(lockPath);
        // Only a lock names another user.
        if (__someonesLock(lockPath, now))
            return LockTaken;
        if (now.kind != LockFile::Nothing && !__notALock(lockPath, now)) {
            __reportLock(lockPath, now, 0);
            return LockNotWritten;
        }
        current = now;
    }
    __reportLock(lockPath, current, kKeptChanging);
    return LockNotWritten;
}

Plugin::LockWrite Plugin::__setAside(std::string const& lockPath, LockFile const& found)
{
    std::string kept;
    LockWrite replaced = __replaceLock(lockPath, found, &kept);
    // Said only once it is true.
    if (replaced == LockWritten) {
        nuv::core::alerts::message("Cannot read existing lock file, creating new one.");
        __tellKept(lockPath, kept);
        artNotifier.setActive(false);
    }
    return replaced;
}

void Plugin::__tellKept(std::string const& lockPath, std::string const& kept)
{
    if (!kept.empty())
        nuv::core::alerts::message("The file that was at \"" + LockLine::readable(lastComponent(lockPath)) +
                                   "\" is kept beside it as \"" + LockLine::readable(lastComponent(kept)) + "\".");
}

bool Plugin::__someonesLock(std::string const& lockPath, LockFile const& found) const
{
    if (found.kind == LockFile::Unreadable)
        return true;
    return found.holdsLock() && !__documentInUse(lockPath);
}

bool Plugin::__notALock(std::string const& lockPath, LockFile const& found) const
{
    if (found.kind == LockFile::Dangling)
        return true;
    return (found.kind == LockFile::Regular || found.kind == LockFile::TooLarge) && !found.holdsLock() &&
           !__documentInUse(lockPath);
}

void Plugin::__reportLock(std::string const& lockPath, LockFile const& found, int error)
{
    if (!lockReported.insert(lockPath).second)
        return;
    std::string lockName = LockLine::readable(lastComponent(lockPath));
    std::string docName = LockLine::readable(lastComponent(lockPath.substr(0, lockPath.size() - 5)));
    std::string reason = error == EEXIST ? std::string("every name up to \"") + lockName + ".unreadable-" +
                                               std::to_string(LockFile::asideNames) + "\" is taken"
                                         : reasonOf(error);
    std::string text;
    if (error == kKeptChanging)
        text = "\"" + lockName + "\" changed each time it was looked at. It is left as it is; the document is open but "
               "not locked.";
    else if (found.kind == LockFile::Nothing || (error && (found.holdsLock() || found.kind == LockFile::Unreadable)))
        text = "The lock file of \"" + docName + "\" could not be written (" + reason +
               "). The document is open but not locked.";
    else if (found.kind == LockFile::Folder)
        text = "A folder named \"" + lockName + "\" is where the lock file of \"" + docName +
               "\" belongs. It is left as it is; the document is open but not locked.";
    else if (error)
        text = "\"" + lockName + "\" is not a lock file that can be read, and it could not be set aside (" + reason +
               "). It is left as it is; the document is open but not locked.";
    else
        text = "\"" + lockName + "\" is not a lock file that can be read. It is left as it is; the document is open but "
               "not locked.";
    nuv::core::alerts::message(text);
}

void Plugin::__viewOnly(std::string const& docPath, std::string const& lockPath, std::string const& text,
                        void (*tell)(std::string const&))
{
    vLockRemove(lockPath);
    if (!vROFileExists(docPath))
        vROFile.push_back(docPath);
    // Its changes are let go at once, whichever document is current, as the art notifier lets go
    // of each later one: a Save never writes them over the owner's work.
    __withEach(docPath, [] {
        if (nuv::core::CurrentDocument* doc = currentDocument())
            doc->setModified(false);
        return true;
    });
    readOnlyMode = __currentReadOnly();
    artNotifier.setActive(readOnlyMode);
    tell(text);
}

bool Plugin::__stillOurs(std::string const& lockPath) const
{
    auto mark = lockMarks.find(lockPath);
    if (mark == lockMarks.end())
        return false;
    LockFile now = LockFile::inspect(lockPath);
    return !now.link && now.sameAs(mark->second);
}

void Plugin::__checkOwnLocks(std::unordered_set<std::string> const& open)
{
    for (std::string const& lockPath : std::vector<std::string>(vLock)) {
        std::string docPath = lockPath.substr(0, lockPath.size() - 5);
        if (!open.count(docPath) || __stillOurs(lockPath))
            continue;
        // Taken over or removed behind this host's back: the user is told once, and the document
        // is no longer this user's to change.
        __viewOnly(docPath, lockPath,
                   "Your lock on \"" + LockLine::readable(lastComponent(docPath)) +
                       "\" has been taken over or removed by someone else. The document stays open View Only.",
                   nuv::core::alerts::message);
    }
}

bool Plugin::__isOpenDocument(std::string const& path) const
{
    if (path.empty())
        return false;
    if (vOpenFileExists(path) || path == __currentPath())
        return true;
    // A document opened since the last pass is not in vOpenFile yet.
    for (OpenDocument const& d : __documents())
        if (d.file == path)
            return true;
    return false;
}

bool Plugin::__documentInUse(std::string const& path) const
{
    if (__isOpenDocument(path))
        return true;
    // Another host's open document has its own lock beside it.
    LockFile itsLock = LockFile::inspect(path + kLockExtension);
    return itsLock.kind == LockFile::Unreadable || itsLock.holdsLock();
}

std::vector<Plugin::OpenDocument> Plugin::__documents() const
{
    std::vector<OpenDocument> documents;
    uint32_t n = documentCount();
    if (n == 0 || !sAIDocumentList || !sAIDocument)
        return documents;
    nuv::core::CurrentDocument* doc = currentDocument();
    AIDocumentHandle remembered = doc ? doc->aiDocumentHandle() : nullptr;
    for (uint32_t i = 0; i < n; ++i) {
        OpenDocument d;
        sAIDocumentList->GetNthDocument(&d.handle, (ASInt32)i);
        sAIDocumentList->Activate(d.handle, false);
        ai::FilePath spec;
        sAIDocument->GetDocumentFileSpecification(spec);
        if (sAIFilePath)
            d.file = fileOf(d.handle, spec.GetFullPath(false).getInStdString(kAIUTF8CharacterEncoding));
        documents.push_back(d);
    }
    if (remembered)
        sAIDocumentList->Activate(remembered, true);
    return documents;
}

Plugin::LockWrite Plugin::writeLockFile(std::string path, bool replace)
{
    std::cout << "writeLockFile\n";
    if (!__enabled() || documentCount() == 0)
        return LockNotWritten;
    if (!endsWithLockExtension(path))
        path += kLockExtension;
    LockFile found = LockFile::inspectSettled(path);
    // A lock without a user name is nobody's: this user's line takes its place, so that the next
    // users are asked about her. One that another user took meanwhile is theirs.
    if (replace || (nameless(found) && !__documentInUse(path))) {
        std::string kept;
        LockWrite r = __replaceLock(path, found, &kept);
        __tellKept(path, kept);
        return r == LockTaken ? LockExists : r;
    }
    LockFile mark;
    int error = 0;
    LockWrite result = LockExists;
    if (found.kind == LockFile::Nothing) {
        switch (LockFile::create(path, __lockLine(path), &mark, &error)) {
        case LockFile::Written:
            result = LockWritten;
            break;
        case LockFile::Exists:
            found = LockFile::inspectSettled(path);
            break;
        default:
            result = LockNotWritten;
            break;
        }
    }
    // What is no lock is set aside and this user's lock written, as reading it does; a lock
    // that appears meanwhile is another user's.
    if (result == LockExists && __notALock(path, found)) {
        LockWrite aside = __setAside(path, found);
        return aside == LockTaken ? LockExists : aside;
    }
    if (result == LockWritten)
        std::cout << "--- lock file written" << std::endl;
    if (result == LockWritten)
        __recordLock(path, mark);
    else if (result == LockNotWritten)
        __reportLock(path, LockFile(), error);
    else if (found.kind != LockFile::Unreadable && found.kind != LockFile::Nothing && !found.holdsLock())
        __reportLock(path, found, 0);
    // Anything else there (another user's lock, a document) is left alone and not recorded.
    return result;
}

bool Plugin::readLockFile()
{
    std::cout << "readLockFile\n";
    if (!__enabled() || documentCount() == 0)
        return false;
    nuv::core::CurrentDocument* doc = currentDocument();
    std::string docPath = __currentPath();
    if (docPath.empty())
        return false;
    std::string lockPath = docPath + kLockExtension;
    for (int attempt = 0;; ++attempt) {
        // Looked at without blocking or reading without bound; only a regular file holds a lock,
        // and an empty one is waited for while it may be one being written.
        LockFile found = LockFile::inspectSettled(lockPath);
        if (found.kind == LockFile::Nothing)
            return false;
        if (found.kind == LockFile::Folder || found.kind == LockFile::Special || found.kind == LockFile::Failed ||
            (found.kind != LockFile::Unreadable && found.kind != LockFile::Dangling && __documentInUse(lockPath))) {
            __reportLock(lockPath, found, 0);
            return true;
        }
        std::string owner, fileName = doc ? doc->fileName() : std::string(), when;
        LockHolder holder = __holderOf(found, owner, fileName, when);
        if (holder == Nameless)
            return false;
        // Nothing is lost: what is no lock is kept beside the new one.
        if (holder == NoLockLine) {
            LockWrite aside = __setAside(lockPath, found);
            // A lock there now: the user is asked about it.
            if (aside == LockTaken && attempt + 1 < kReplaceAttempts)
                continue;
            if (aside == LockTaken)
                __reportLock(lockPath, found, kKeptChanging);
            return aside != LockWritten;
        }
        std::string msg = "The file \"" + LockLine::readable(fileName) + "\" was opened by " +
                          LockLine::readable(owner) + " \n" + LockLine::readable(when) +
                          ". \n\nWould you like to override the lock?";
        switch (nuv::core::alerts::question(msg, "Acquire Ownership", "View Only", "Close (Cancel)")) {
        case nuv::core::alerts::OkButtonResponse: {
            // Only the lock the user was shown is taken over.
            std::string kept;
            LockWrite taken = __replaceLock(lockPath, found, &kept);
            __tellKept(lockPath, kept);
            artNotifier.setActive(false);
            if (taken == LockTaken) {
                // Another user took the lock while this user was being asked.
                __viewOnly(docPath, lockPath,
                           "Another user has just taken ownership of \"" +
                               LockLine::readable(lastComponent(docPath)) + "\". The document stays open View Only.",
                           nuv::core::alerts::message);
                return true;
            }
            // Owned now: an earlier View Only of the same file (closed, not yet forgotten) is over.
            while (vROFileRemove(docPath))
                ;
            readOnlyMode = false;
            // Not written: open without a lock, as the user has been told.
            return taken != LockWritten;
        }
        case nuv::core::alerts::CancelButtonResponse:
            __viewOnly(docPath, lockPath,
                       "This document is being edited by another user and should not be modified. If you must make "
                       "changes, first Save As... under a new name.",
                       nuv::core::alerts::error);
            return true;
        case nuv::core::alerts::OtherButtonResponse:
            // The declined document itself is closed, whichever is current when the timer fires.
            if (doc && doc->aiDocumentHandle())
                closeTargets.push_back(doc->aiDocumentHandle());
            fileCloseDelayer.activate();
            return true;
        default:
            return false;
        }
    }
}

Plugin::LockHolder Plugin::__holderOf(LockFile const& found, std::string& owner, std::string& fileName,
                                      std::string& when)
{
    if (found.kind == LockFile::Unreadable) {
        owner = kUnknownOwner;
        when = unreadableSince(found);
        return HeldBy;
    }
    std::string text = found.lockText();
    if (nameless(found))
        return Nameless;
    if (!found.holdsLock() || !parseLockfile(text))
        return NoLockLine;
    owner = lockOwner;
    fileName = lockFileName;
    when = lockTime;
    return HeldBy;
}

bool Plugin::parseLockfile(std::string text)
{
    std::cout << "parseLockFile\n";
    return LockLine::parse(text, lockOwner, lockFileName, lockTime);
}

bool Plugin::deleteLockFile(std::string path, int* error)
{
    std::cout << "deleteLockFile\n";
    if (!endsWithLockExtension(path))
        return false;
    // Only the file this host wrote or took over is removed. Gone, another user's lock (taken
    // over meanwhile, by the same user name on another machine too), a document saved under the
    // name: it stays, and is forgotten.
    if (!__stillOurs(path) || __isOpenDocument(path)) {
        vLockRemove(path);
        return false;
    }
    int e = 0;
    if (!LockFile::removeIfSame(path, lockMarks[path], &e)) {
        // Refused by the folder: kept, and tried again by the next pass.
        if (e == 0)
            vLockRemove(path);
        if (error)
            *error = e;
        return false;
    }
    vLockRemove(path);
    return true;
}

// Document events ----------------------------------------------------------------------------------

void Plugin::__artChangedCB()
{
    readOnlyMode = __currentReadOnly();
    std::cout << "----- artChangedCB\n";
    std::cout << "read only mode: " << (readOnlyMode ? 1 : 0) << std::endl;
    std::cout << "enabled: " << (__enabled() ? 1 : 0) << std::endl;
    if (readOnlyMode && __enabled()) {
        if (nuv::core::CurrentDocument* doc = currentDocument())
            doc->setModified(false);
        std::cout << "art changed set doc modifed to false\n";
    }
}

void Plugin::__docOpenedCB()
{
    std::cout << "docOpenedCB\n";
    std::string path = __currentPath();
    // A View Only of an earlier opening (closed, not yet forgotten) is over: this one is decided
    // anew, now or when locking is switched on.
    while (!path.empty() && vROFileRemove(path))
        ;
    if (!__enabled() || !somethingAt(path))
        return;
    std::string lockPath = path + kLockExtension;
    // Each opening tells its own trouble.
    lockReported.erase(lockPath);
    __lockCurrent(lockPath);
    std::cout << "--------------------" << std::endl;
    std::cout << "--- doc opened: " << path << std::endl;
    std::cout << "--- it exists? " << (somethingAt(path) ? 1 : 0) << std::endl;
    if (!vLockExists(lockPath))
        std::cout << "--- opened without a lock" << std::endl;
    std::cout << "--- " << documentCount() << " docs open" << std::endl;
    std::cout << "--------------------" << std::endl;
}

void Plugin::__lockCurrent(std::string const& lockPath)
{
    // An entry left from an earlier opening counts only while its file is still this host's.
    if (vLockExists(lockPath) && !__stillOurs(lockPath))
        vLockRemove(lockPath);
    if (vLockExists(lockPath) || readLockFile())
        return;
    // Replacing an unreadable lock or acquiring ownership has already recorded it.
    if (!vLockExists(lockPath) && writeLockFile(lockPath) == LockExists) {
        // Someone else created the lock since it was looked for: the user is asked now.
        if (!readLockFile())
            writeLockFile(lockPath);
    }
}

void Plugin::__saveAsCmdCB()
{
    std::cout << "saveAsCmdCB" << std::endl;
    delayedDocResolve.activate();
}

void Plugin::__docCloseCmdCB() { std::cout << "docCloseCmdCB" << std::endl; }

void Plugin::__docClosedCB()
{
    std::cout << "docClosedCB\n";
    nuv::core::CurrentDocument* doc = currentDocument();
    std::string path = __currentPath();
    bool wasSavedOver = savedOver.erase(path) != 0;
    if (__enabled()) {
        readOnlyMode = __currentReadOnly();
        if (readOnlyMode) {
            if (doc)
                doc->setModified(false);
            nuv::core::alerts::message(
                wasSavedOver ? "This document is being edited by another user. Your changes up to your last save "
                               "are in the file; any made since will not be saved."
                             : "This document is being edited by another user. Any changes you may have made will "
                               "not be saved.");
        }
        if (autoClosed) {
            autoClosed = false;
            std::cout << "--- auto-closed" << std::endl;
            return;
        }
        if (readOnlyMode)
            return;
    }
    // This host's lock goes with its document, whether locking is on or off, unless another of
    // its windows still has the file.
    std::string lockPath = path + kLockExtension;
    if (!path.empty() && vLockExists(lockPath) && __windowsWith(path) < 2)
        __removeLock(lockPath);
    std::cout << "--- " << "--- doc closed: " << (doc ? doc->fileName() : std::string()) << std::endl;
    std::cout << "--- " << "--- " << documentCount() << " docs are open" << std::endl;
    std::cout << "-----------------" << std::endl;
}

void Plugin::__removeLock(std::string const& lockPath)
{
    int error = 0;
    if (!deleteLockFile(lockPath, &error) && error)
        nuv::core::alerts::message("The lock file of \"" +
                                   LockLine::readable(lastComponent(lockPath.substr(0, lockPath.size() - 5))) +
                                   "\" could not be removed (" + reasonOf(error) +
                                   "). Other users opening the document will be asked about it until it is removed.");
}

size_t Plugin::__windowsWith(std::string const& path) const
{
    size_t n = 0;
    for (OpenDocument const& d : __documents())
        n += !path.empty() && d.file == path;
    return n;
}

void Plugin::__docChangedCB()
{
    std::cout << "docChangedCB" << std::endl;
    if (__enabled())
        delayedDocResolve.activate();
}

void Plugin::__docWrittenCB()
{
    std::cout << "docWrittenCB\n";
    if (!__enabled())
        return;
    std::string path = __currentPath();
    std::string lockPath = path + kLockExtension;
    // Saved over another user's work if the lock was taken meanwhile, before any pass saw it: the
    // user is told what the save did, as for a Save As over another user's lock.
    if (!path.empty() && (!vLockExists(lockPath) || !__stillOurs(lockPath)))
        __savedOverLock(path);
    std::unordered_set<std::string> open;
    for (OpenDocument const& d : __documents())
        open.insert(d.file);
    __checkOwnLocks(open);
    readOnlyMode = __currentReadOnly();
    artNotifier.setActive(readOnlyMode);
    std::cout << "--- doc written" << std::endl;
    std::cout << "--- " << __currentPath() << std::endl;
    std::cout << "--- " << documentCount() << " docs open" << std::endl;
    std::cout << "--- " << "-----------------" << std::endl;
}

void Plugin::__savedOverLock(std::string const& path)
{
    // Nothing the host sends before a save or a Save As names the file or lets the command be
    // stopped, so the write cannot be asked about first: the user is told at once that it went
    // over another user's document, which stays that user's.
    std::string lockPath = path + kLockExtension;
    LockFile found = LockFile::inspectSettled(lockPath);
    // A lock without a user name is taken over, as at an opening.
    std::string owner, fileName, when;
    if (!__someonesLock(lockPath, found) || __holderOf(found, owner, fileName, when) != HeldBy)
        return;
    savedOver.insert(path);
    __viewOnly(path, lockPath,
               "\"" + LockLine::readable(lastComponent(path)) + "\" was saved over the file that " +
                   LockLine::readable(owner) + " has had open since " + LockLine::readable(when) +
                   ": the file now holds your version. The lock stays " + LockLine::readable(owner) +
                   "'s, so the document stays open View Only.",
               nuv::core::alerts::message);
}

void Plugin::__delayedCloseCB()
{
    std::cout << "delayedCloseCB\n";
    // Disarmed whatever happens, so that it never closes a document later.
    fileCloseDelayer.deactivate();
    std::vector<AIDocumentHandle> targets;
    targets.swap(closeTargets);
    if (!__enabled() || documentCount() == 0 || !sAIDocumentList)
        return;
    nuv::core::CurrentDocument* doc = currentDocument();
    AIDocumentHandle previous = doc ? doc->aiDocumentHandle() : nullptr;
    for (AIDocumentHandle target : targets) {
        bool open = false;
        ASInt32 count = 0;
        sAIDocumentList->Count(&count);
        for (ASInt32 i = 0; i < count && !open; ++i) {
            AIDocumentHandle handle = nullptr;
            open = sAIDocumentList->GetNthDocument(&handle, i) == kNoErr && handle == target;
        }
        if (!open || sAIDocumentList->Activate(target, true) != kNoErr)
            continue;
        autoClosed = true;
        if (nuv::core::CurrentDocument* current = currentDocument())
            current->close();
        // A close that failed or was cancelled must not swallow the next real close.
        autoClosed = false;
    }
    if (previous && previous != (currentDocument() ? currentDocument()->aiDocumentHandle() : nullptr)) {
        ASInt32 count = 0;
        sAIDocumentList->Count(&count);
        for (ASInt32 i = 0; i < count; ++i) {
            AIDocumentHandle handle = nullptr;
            if (sAIDocumentList->GetNthDocument(&handle, i) == kNoErr && handle == previous) {
                sAIDocumentList->Activate(previous, true);
                break;
            }
        }
    }
}

void Plugin::__docResolveCB()
{
    std::cout << "docResolvedCB from timer" << std::endl;
    delayedDocResolve.deactivate();
    resolveFileVectors();
}

void Plugin::__MnuCB()
{
    std::cout << "_MnuCB\n";
    if (!myPrefs)
        return;
    myPrefs->enabled = !myPrefs->enabled;
    myPrefs->setPrefs();
    toggleItem.setText(myPrefs->enabled ? "Disable Ostrelle" : "Enable Ostrelle");
    if (!myPrefs->enabled) {
        fileCloseDelayer.deactivate();
        closeTargets.clear();
        // Locking off holds nothing: other users open the documents unasked, and nothing of this
        // host is left behind at closing. Switched on again, each open document is locked anew.
        for (std::string const& lockPath : std::vector<std::string>(vLock))
            __removeLock(lockPath);
    }
    resolveFileVectors();
}

void Plugin::__MnuUpdateCB()
{
    std::string path = __currentPath();
    readOnlyMode = !path.empty() && vROFileExists(path);
    std::cout << "----- MnuUpdateCB\n";
    std::cout << "read only mode: " << (readOnlyMode ? 1 : 0) << std::endl;
    std::cout << "enabled: " << (__enabled() ? 1 : 0) << std::endl;
    if (readOnlyMode && documentCount() > 0)
        if (nuv::core::CurrentDocument* doc = currentDocument())
            doc->setModified(false);
}

// Reconciliation -----------------------------------------------------------------------------------

void Plugin::updateOpenFilesVec()
{
    std::cout << "Updating open files vector\n";
    vOpenFile.clear();
    uint32_t i = 0;
    for (OpenDocument const& d : __documents()) {
        if (!d.file.empty())
            vOpenFile.push_back(d.file);
        std::cout << "file " << i++ << " path " << d.file << std::endl;
    }
    std::cout << "current doc is " << __currentPath() << std::endl;
}

void Plugin::resolveFileVectors()
{
    std::cout << "resolveFileVectors\n";
    if (!__enabled())
        return;
    std::cout << "resolving file vectors\n";
    updateOpenFilesVec();
    // Sets beside the vectors keep the pass linear in the number of open documents.
    std::unordered_set<std::string> open(vOpenFile.begin(), vOpenFile.end());
    __checkOwnLocks(open);
    std::unordered_set<std::string> readOnly(vROFile.begin(), vROFile.end());
    std::unordered_set<std::string> locks(vLock.begin(), vLock.end());
    // Trouble with the lock of a document no longer open is told again if it is opened again.
    for (auto it = lockReported.begin(); it != lockReported.end();) {
        if (open.count(it->substr(0, it->size() - 5)))
            ++it;
        else
            it = lockReported.erase(it);
    }
    for (std::string const& path : std::vector<std::string>(vOpenFile)) {
        std::string lockPath = lockFilePath(path);
        if (!readOnly.count(path) && !locks.count(lockPath)) {
            LockWrite written = writeLockFile(lockPath);
            locks.insert(lockPath);
            // Another user's lock on a document saved under its name or open when locking came
            // on: asked about as at an opening.
            if (written == LockExists && __someonesLock(lockPath, LockFile::inspectSettled(lockPath)))
                __askAbout(path, lockPath);
            written = vLockExists(lockPath) ? LockWritten : written;
            if (written == LockWritten)
                std::cout << "vectors resolved, lock added " << lockPath << std::endl;
            else
                std::cout << "vectors resolved, open without a lock " << lockPath << std::endl;
        }
    }
    for (size_t i = 0; i < vLock.size();) {
        std::string entry = vLock[i];
        if (!open.count(entry.substr(0, entry.size() >= 5 ? entry.size() - 5 : 0))) {
            if (deleteLockFile(entry))
                std::cout << "vectors resolved, lock deleted " << entry << std::endl;
            else
                std::cout << "vectors resolved, lock not deleted " << entry << std::endl;
            if (i < vLock.size() && vLock[i] != entry)
                continue;
        }
        ++i;
    }
    for (size_t i = 0; i < vROFile.size();) {
        if (!open.count(vROFile[i])) {
            std::cout << "vectors resolved, removed non-open read-only file " << vROFile[i] << std::endl;
            // Every entry before i is open, so the first of this path is the one at i.
            vROFileRemove(vROFile[i]);
            continue;
        }
        ++i;
    }
    readOnlyMode = __currentReadOnly();
    artNotifier.setActive(readOnlyMode);
    std::cout << "read only mode: " << (readOnlyMode ? 1 : 0) << std::endl;
}

void Plugin::__askAbout(std::string const& path, std::string const& lockPath)
{
    __withEach(path, [&] {
        __lockCurrent(lockPath);
        return false;
    });
}

void Plugin::__withEach(std::string const& path, std::function<bool()> const& step)
{
    nuv::core::CurrentDocument* doc = currentDocument();
    AIDocumentHandle previous = doc ? doc->aiDocumentHandle() : nullptr;
    for (OpenDocument const& d : __documents()) {
        if (d.file != path)
            continue;
        sAIDocumentList->Activate(d.handle, false);
        if (!step())
            break;
    }
    if (previous)
        sAIDocumentList->Activate(previous, true);
}

// Vectors ------------------------------------------------------------------------------------------

namespace {

bool contains(std::vector<std::string> const& v, std::string const& s)
{
    for (std::string const& e : v)
        if (e == s)
            return true;
    return false;
}

bool removeFirst(std::vector<std::string>& v, std::string const& s)
{
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (*it == s) {
            v.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace

bool Plugin::vLockExists(std::string path) const { return contains(vLock, path); }
bool Plugin::vLockRemove(std::string path)
{
    bool removed = removeFirst(vLock, path);
    if (!contains(vLock, path))
        lockMarks.erase(path);
    return removed;
}
bool Plugin::vOpenFileExists(std::string path) const { return contains(vOpenFile, path); }
bool Plugin::vOpenFileRemove(std::string path) { return removeFirst(vOpenFile, path); }
bool Plugin::vROFileExists(std::string path) const { return contains(vROFile, path); }
bool Plugin::vROFileRemove(std::string path)
{
    bool removed = removeFirst(vROFile, path);
    // A Save As over another user's file counts only while that View Only lasts.
    if (!contains(vROFile, path))
        savedOver.erase(path);
    return removed;
}

}  // namespace vesk
