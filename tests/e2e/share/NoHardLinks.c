/* A shared folder without hard links and without an exclusive rename, as on SMB shares without
   UNIX extensions or FAT: preloaded into a host program, link() fails as those file systems fail
   it, and renameat2() takes no flags. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

int link(const char* from, const char* to)
{
    (void)from;
    (void)to;
    errno = EPERM;
    return -1;
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    (void)fromFolder;
    (void)from;
    (void)toFolder;
    (void)to;
    (void)flags;
    errno = EPERM;
    return -1;
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return renameat(fromFolder, from, toFolder, to);
}
