/* A folder that hands a freed inode to the next file made, as ext4 may do within moments:
   preloaded into host programs, a file in REUSED_INODES_SHARE whose name ends in
   REUSED_INODES_FREED (a lock, ".ailk", unless set) that an unlink or a rename over it would free
   (its last link, and no process has it open) is kept in REUSED_INODES_STASH instead, and the next
   temporary (a name ending in ".new") made there with O_EXCL is the file freed first, emptied: the
   new file has the old one's inode. An open file is never freed, as the system never frees one. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int endsWith(const char* path, const char* suffix)
{
    size_t n = strlen(path), k = strlen(suffix);
    return n >= k && strcmp(path + n - k, suffix) == 0;
}

static int onShare(const char* path, const char* suffix)
{
    const char* dir = getenv("REUSED_INODES_SHARE");
    return dir && *dir && getenv("REUSED_INODES_STASH") && path && strncmp(path, dir, strlen(dir)) == 0 &&
           endsWith(path, suffix);
}

/* Whether any process has the file open. */
static int openAnywhere(struct stat const* file)
{
    DIR* processes = opendir("/proc");
    if (!processes)
        return 1;
    int found = 0;
    struct dirent* p;
    while (!found && (p = readdir(processes)) != NULL) {
        if (p->d_name[0] < '0' || p->d_name[0] > '9')
            continue;
        char fds[300];
        snprintf(fds, sizeof fds, "/proc/%s/fd", p->d_name);
        DIR* each = opendir(fds);
        if (!each)
            continue;
        struct dirent* f;
        while (!found && (f = readdir(each)) != NULL) {
            char link[600];
            struct stat st;
            snprintf(link, sizeof link, "%s/%s", fds, f->d_name);
            found = f->d_name[0] != '.' && stat(link, &st) == 0 && st.st_dev == file->st_dev && st.st_ino == file->st_ino;
        }
        closedir(each);
    }
    closedir(processes);
    return found;
}

/* Whether the file at path would be freed now; then it is linked into the stash, in the order freed. */
static void keepIfFreed(const char* path)
{
    struct stat st;
    static int made;
    if (lstat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || openAnywhere(&st))
        return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    char kept[4096];
    snprintf(kept, sizeof kept, "%s/%020lld.%09ld.%d.%d", getenv("REUSED_INODES_STASH"), (long long)now.tv_sec,
             now.tv_nsec, (int)getpid(), ++made);
    NEXT(link)(path, kept);
}

static int byName(const struct dirent** a, const struct dirent** b) { return strcmp((*a)->d_name, (*b)->d_name); }

/* The file freed first, put at path; -1 with errno EEXIST where something is there, or ENOENT
   with none freed. */
static int reuse(const char* path)
{
    const char* stash = getenv("REUSED_INODES_STASH");
    struct dirent** names = NULL;
    int n = scandir(stash, &names, NULL, byName);
    int result = -1;
    errno = ENOENT;
    for (int i = 0; i < n; ++i) {
        if (result == -1 && errno == ENOENT && names[i]->d_name[0] != '.') {
            char kept[4096];
            snprintf(kept, sizeof kept, "%s/%s", stash, names[i]->d_name);
            /* Another host may take it first: then the next. */
            if (NEXT(link)(kept, path) == 0) {
                NEXT(unlink)(kept);
                result = 0;
            }
        }
        free(names[i]);
    }
    free(names);
    return result;
}

/* The ending of the names whose freed inodes are handed out again. */
static const char* freedName(void)
{
    const char* name = getenv("REUSED_INODES_FREED");
    return name && *name ? name : ".ailk";
}

int unlink(const char* path)
{
    if (onShare(path, freedName()))
        keepIfFreed(path);
    return NEXT(unlink)(path);
}

int rename(const char* from, const char* to)
{
    if (onShare(to, freedName()))
        keepIfFreed(to);
    return NEXT(rename)(from, to);
}

int open(const char* path, int flags, ...)
{
    va_list a;
    va_start(a, flags);
    mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(a, mode_t) : 0;
    va_end(a);
    if (onShare(path, ".new") && (flags & O_CREAT) && (flags & O_EXCL)) {
        if (reuse(path) == 0)
            return NEXT(open)(path, (flags & ~(O_CREAT | O_EXCL)) | O_TRUNC, mode);
        if (errno == EEXIST)
            return -1;
    }
    return NEXT(open)(path, flags, mode);
}
