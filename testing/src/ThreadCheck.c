/* The thread check of the normal test run, preloaded by the isolating launcher (testing/isolated-
 * run.sh) into every process of a test without the label "threads": a program of this build that
 * starts a thread there (the test itself or a program it starts) writes what started it into the
 * file SENZO_THREAD_FAULTS names, and the launcher fails the test with it. The label puts a test
 * into the thread checker's run, so it follows from what the test does when it runs. Programs from
 * outside the build (a server, python) start their threads unseen. In C, so that it brings no C++
 * library into the programs it is preloaded into. Not in the sanitizer builds: their runtimes must
 * come first in the library list. */
#define _GNU_SOURCE
#include "StackText.h"

#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kMostFrames = 24, kReportSize = 8192 };

typedef int (*CreateFunction)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

static int reported;

/* Once per process: the first start names its starter, and one is enough to fail the test. */
static void noteStart(void) {
    if (__atomic_exchange_n(&reported, 1, __ATOMIC_ACQ_REL)) return;
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    exe[n] = '\0';
    const size_t rootLength = strlen(SENZO_BINARY_DIR);
    if (strncmp(exe, SENZO_BINARY_DIR, rootLength) != 0 || exe[rootLength] != '/') return;
    void* frames[kMostFrames];
    const int count = backtrace(frames, kMostFrames);
    char stack[kReportSize];
    char starter[1024];
    /* The frames of this check first. */
    Dl_info own;
    int first = 0;
    if (dladdr((void*)noteStart, &own))
        while (first < count) {
            Dl_info info;
            if (!dladdr(frames[first], &info) || info.dli_fbase != own.dli_fbase) break;
            ++first;
        }
    senzoStackText(frames, count, first, stack, sizeof stack, starter, sizeof starter);
    char report[kReportSize + 2048];
    const int length =
        snprintf(report, sizeof report,
                 "thread check: %s (pid %d) started a thread in a test without the label \"threads\", which puts a\n"
                 "test into the thread checker's run (senzo_test in cmake/Senzo.cmake).\n"
                 "Started by: %s\n%s",
                 exe, (int)getpid(), starter[0] ? starter : "(no code of the build on the stack)", stack);
    if (length <= 0) return;
    const size_t size = (size_t)length < sizeof report ? (size_t)length : sizeof report - 1;
    const char* faults = getenv("SENZO_THREAD_FAULTS");
    const int fd = faults && *faults ? open(faults, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    (void)!write(fd >= 0 ? fd : STDERR_FILENO, report, size);
    if (fd >= 0) close(fd);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) {
    static CreateFunction next;
    if (!next) next = (CreateFunction)dlsym(RTLD_NEXT, "pthread_create");
    if (!next) return EAGAIN;
    noteStart();
    return next(thread, attributes, start, argument);
}
