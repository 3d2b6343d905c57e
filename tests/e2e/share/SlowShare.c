/* A shared folder as a file server serves it: preloaded into a host program, every file call on
   the folder SLOW_SHARE_DIR (and on what is open there) waits SLOW_SHARE_DELAY_US microseconds
   first, as a round trip to the server does. SLOW_SHARE_STALL="CALL:SUFFIX:MS" holds up the first
   link or rename (CALL) whose destination ends in SUFFIX for MS milliseconds, as a network hiccup
   does, or ends the program there when MS is "kill", as a crash does; the file SLOW_SHARE_STALLED
   is made when it happens, so that a test knows. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static char onShare[65536];
static int stalled;

static int shared(const char* path)
{
    const char* dir = getenv("SLOW_SHARE_DIR");
    return dir && *dir && path && strncmp(path, dir, strlen(dir)) == 0;
}

static int sharedFd(int fd) { return fd >= 0 && fd < (int)sizeof onShare && onShare[fd]; }

static void delay(int slow)
{
    const char* us = getenv("SLOW_SHARE_DELAY_US");
    if (!slow || !us)
        return;
    long n = atol(us);
    struct timespec t = {n / 1000000, (n % 1000000) * 1000};
    nanosleep(&t, NULL);
}

static void stall(const char* call, const char* to)
{
    const char* how = getenv("SLOW_SHARE_STALL");
    size_t n = strlen(call);
    if (stalled || !how || strncmp(how, call, n) != 0 || how[n] != ':')
        return;
    const char* suffix = how + n + 1;
    const char* colon = strchr(suffix, ':');
    size_t length = colon ? (size_t)(colon - suffix) : 0, toLength = strlen(to);
    if (!colon || toLength < length || strncmp(to + toLength - length, suffix, length) != 0)
        return;
    stalled = 1;
    const char* flag = getenv("SLOW_SHARE_STALLED");
    if (flag) {
        int fd = NEXT(open)(flag, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            NEXT(close)(fd);
    }
    if (strcmp(colon + 1, "kill") == 0)
        raise(SIGKILL);
    long ms = atol(colon + 1);
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&t, NULL);
}

static int opened(int fd, const char* path)
{
    if (fd >= 0 && fd < (int)sizeof onShare)
        onShare[fd] = (char)shared(path);
    return fd;
}

int open(const char* path, int flags, ...)
{
    va_list a;
    va_start(a, flags);
    mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(a, mode_t) : 0;
    va_end(a);
    delay(shared(path));
    return opened(NEXT(open)(path, flags, mode), path);
}

int close(int fd)
{
    delay(sharedFd(fd));
    if (fd >= 0 && fd < (int)sizeof onShare)
        onShare[fd] = 0;
    return NEXT(close)(fd);
}

ssize_t read(int fd, void* buffer, size_t n)
{
    delay(sharedFd(fd));
    return NEXT(read)(fd, buffer, n);
}

ssize_t write(int fd, const void* buffer, size_t n)
{
    delay(sharedFd(fd));
    return NEXT(write)(fd, buffer, n);
}

int fstat(int fd, struct stat* st)
{
    delay(sharedFd(fd));
    return NEXT(fstat)(fd, st);
}

int fchmod(int fd, mode_t mode)
{
    delay(sharedFd(fd));
    return NEXT(fchmod)(fd, mode);
}

int flock(int fd, int operation)
{
    delay(sharedFd(fd));
    return NEXT(flock)(fd, operation);
}

int stat(const char* path, struct stat* st)
{
    delay(shared(path));
    return NEXT(stat)(path, st);
}

int lstat(const char* path, struct stat* st)
{
    delay(shared(path));
    return NEXT(lstat)(path, st);
}

int unlink(const char* path)
{
    delay(shared(path));
    return NEXT(unlink)(path);
}

int link(const char* from, const char* to)
{
    delay(shared(to));
    stall("link", to);
    return NEXT(link)(from, to);
}

int rename(const char* from, const char* to)
{
    delay(shared(to));
    stall("rename", to);
    return NEXT(rename)(from, to);
}
