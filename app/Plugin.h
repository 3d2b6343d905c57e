#pragma once
// The locking plug-in: lock files beside the documents a user opens, the question when another
// user holds one, View Only documents that never count as changed, and the reconciliation of its
// locks with the documents open in the host.
#include <functional>
#include <map>
#include <set>
#include <unordered_set>
#include <string>
#include <vector>

#include "app/LockFile.h"

#include "framework/core/dispatch/MenuItem.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/dispatch/Timer.h"
#include "platform/sdk/AIAppContextSuite.h"
#include "platform/sdk/AIDocumentListSuite.h"
#include "platform/sdk/AIDocumentSuite.h"
#include "platform/sdk/AIFilePathSuite.h"

namespace kv {
class kvPrefs;
class About;
}  // namespace kv

extern kv::kvPrefs* myPrefs;
extern kv::About* myAbout;

extern AIDocumentSuite* sAIDocument;
extern AIDocumentListSuite* sAIDocumentList;
extern AIFilePathSuite* sAIFilePath;
extern AIAppContextSuite* sAIContext;

namespace vesk {

class Plugin {
public:
    enum LockWrite {
        LockWritten,     // this user's line is in the file
        LockExists,      // a file was there and was left as it was; not this user's
        LockNotWritten,  // locking off, no document, or the write failed
        LockTaken,       // replacing: another user has just taken the lock that was shown
    };

    static Plugin* create(nuv::core::Plugin* plugin);
    static void destroy();
    static Plugin* instance();
    ~Plugin();

    void startup();
    void postStartup();
    void preShutdown();
    void shutdown();
    void acquireSuites();
    void releaseSuites();

    // Lock files.
    std::string lockFilePath(std::string path);
    // A new lock is created only where nothing is, or over a lock without a user name; replace
    // takes over the file that is there now and nothing else. The path is recorded in vLock only
    // when this user's line was written.
    LockWrite writeLockFile(std::string path, bool replace = false);
    bool readLockFile();
    bool parseLockfile(std::string text);
    // True when the file was removed. A file gone or no longer this host's is forgotten; one the
    // folder refused to remove stays recorded and error tells why.
    bool deleteLockFile(std::string path, int* error = nullptr);

    // Document events, timers and menu.
    void __artChangedCB();
    void __docOpenedCB();
    void __saveAsCmdCB();
    void __docCloseCmdCB();
    void __docClosedCB();
    void __docChangedCB();
    void __docWrittenCB();
    void __delayedCloseCB();
    void __docResolveCB();
    void __MnuCB();
    void __MnuUpdateCB();

    void updateOpenFilesVec();
    void resolveFileVectors();

    bool vLockExists(std::string path) const;
    bool vLockRemove(std::string path);
    bool vOpenFileExists(std::string path) const;
    bool vOpenFileRemove(std::string path);
    bool vROFileExists(std::string path) const;
    bool vROFileRemove(std::string path);

    // The user name a lock carries: the preference, else the host's user name, cleaned.
    std::string __lockUserName() const;

    nuv::core::Plugin* plugin;
    nuv::core::MenuItem toggleItem;
    nuv::core::Timer fileCloseDelayer;
    nuv::core::Timer delayedDocResolve;
    nuv::core::Notifier artNotifier;
    nuv::core::Notifier openedNotifier;
    nuv::core::Notifier aboutToCloseNotifier;
    nuv::core::Notifier changedNotifier;
    nuv::core::Notifier afterCloseNotifier;
    nuv::core::Notifier afterSaveAsNotifier;
    nuv::core::Notifier writeNotifier;
    bool readOnlyMode;
    std::string lockOwner;
    std::string lockFileName;
    std::string lockTime;
    std::vector<std::string> vLock;
    std::vector<std::string> vOpenFile;
    std::vector<std::string> vROFile;
    bool autoClosed;
    // The documents the user declined ("Close (Cancel)"), closed at the next timer tick.
    std::vector<AIDocumentHandle> closeTargets;
    // For each path in vLock, the file this host wrote or took over there: only that file is ever
    // removed as this user's lock.
    std::map<std::string, LockFile> lockMarks;
    // Lock paths whose trouble (not a lock, cannot be written) the user has been told of while
    // their documents are open.
    std::set<std::string> lockReported;
    // Open documents this user saved over the file of another user's lock; each goes with its
    // path's last entry in vROFile, or at its closing.
    std::set<std::string> savedOver;

private:
    explicit Plugin(nuv::core::Plugin* plugin);
    Plugin(Plugin const&);
    Plugin& operator=(Plugin const&);

    struct OpenDocument {
        AIDocumentHandle handle = nullptr;
        // "" for a document never saved.
        std::string file;
    };

    // Whose a lock is, as the user is told of it.
    enum LockHolder {
        HeldBy,      // owner and when are set; fileName too, but for a lock this user may not read
        Nameless,    // a lock without a user name: replaced with this user's own line
        NoLockLine,  // no lock line to read
    };

    // How often a lock path that changes under a replace is looked at again.
    static const int kReplaceAttempts = 3;
    // Reported when it changed each time.
    static const int kKeptChanging = -1;

    bool __enabled() const;
    // The current document's file, "" with none open or for a document never saved.
    std::string __currentPath() const;
    // The current document is one this user opened View Only.
    bool __currentReadOnly() const;
    std::string __lockLine(std::string const& lockPath) const;
    void __recordLock(std::string const& lockPath, LockFile const& mark);
    // Takes over the entry shown, and nothing else: a plain lock is written over, anything else
    // kept beside it (kept names where). LockTaken when another user's lock is there now.
    LockWrite __replaceLock(std::string const& lockPath, LockFile const& shown, std::string* kept);
    // What was found is no lock: it is set aside and this user's lock written, and the user told.
    LockWrite __setAside(std::string const& lockPath, LockFile const& found);
    void __tellKept(std::string const& lockPath, std::string const& kept);
    // Another user's lock: a lock line (or a lock this user may not read) that is not a document.
    bool __someonesLock(std::string const& lockPath, LockFile const& found) const;
    // A file at the lock path that is no lock and may be set aside: a link to nothing, or a
    // regular file without a lock line that is not a document in use.
    bool __notALock(std::string const& lockPath, LockFile const& found) const;
    // Tells the user once why a document is open without a lock: what is at the lock path is not
    // a lock (found), or the lock could not be written or set aside (error).
    void __reportLock(std::string const& lockPath, LockFile const& found, int error);
    // The open document at docPath is no longer this user's to change: its lock is forgotten, it
    // stays open View Only, and the user is told text (tell: a message or an error alert).
    void __viewOnly(std::string const& docPath, std::string const& lockPath, std::string const& text,
                    void (*tell)(std::string const&));
    // The file at the lock path is still the one this host wrote or took over.
    bool __stillOurs(std::string const& lockPath) const;
    // Locks of open documents taken over or removed behind this host's back.
    void __checkOwnLocks(std::unordered_set<std::string> const& open);
    // The current document's lock path checked as at an opening: this host's, asked about, or
    // written.
    void __lockCurrent(std::string const& lockPath);
    // The same for the open document at path, made current for the while.
    void __askAbout(std::string const& path, std::string const& lockPath);
    // Runs step with each open document of the file at path current in turn, until it answers
    // false; the current document is current again afterwards.
    void __withEach(std::string const& path, std::function<bool()> const& step);
    // The current document was just written at path: over another user's lock, the user is
    // told and the document stays View Only.
    void __savedOverLock(std::string const& path);
    // The holder of the lock found and since when; a lock this user may not read is an unknown
    // user's, from when it was written.
    LockHolder __holderOf(LockFile const& found, std::string& owner, std::string& fileName, std::string& when);
    // Removes this host's lock, telling the user when the folder refuses.
    void __removeLock(std::string const& lockPath);
    // How many of this host's windows have the file at path.
    size_t __windowsWith(std::string const& path) const;
    // A document open in this host, which is never taken for a lock; the host's list is asked
    // when the last pass did not see it.
    bool __isOpenDocument(std::string const& path) const;
    // Open in this host, or a document with its own lock beside it (open in another host).
    bool __documentInUse(std::string const& path) const;
    // The open documents with their files.
    std::vector<OpenDocument> __documents() const;

    static Plugin* __instance;
};

}  // namespace vesk
