/* The thread check of the normal test run, preloaded by the isolating launcher (testing/isolated-
 * run.sh) into every process of a test without the label "threads": when code of this build starts
 * a thread there (in the test itself or in a program of the build it starts), what started it goes
 * into the file SENZO_THREAD_FAULTS names, and the launcher fails the test with it. The label puts a
 * test into the thread checker's run, so it follows from what the test does when it runs.
 *
 * Our code starts a thread when it calls pthread_create, or a call whose work is to run the
 * caller's code on a thread (kThreadCalls). A pool's threads wait for more work once they are
 * started, and a pool hands them what comes next without a new thread: work our code hands to
 * Qt's thread pool (QThreadPool's start and tryStart, which QtConcurrent calls) counts as a start
 * whether or not a thread starts for it. A library that spreads its own work over threads
 * inside a call that returns when the work is done (Qt converting a large picture on its thread
 * pool, OpenCV's image reading, the X connection's reader, a sound server's client) runs none of
 * our code there, and the thread checker, which does not see into libraries we do not build, has
 * nothing to check in it. Programs from outside the build (a server, python) are not checked.
 * In C, so that it brings no C++ library into the programs it is preloaded into. Not in the
 * sanitizer builds: their runtimes must come first in the library list. */
#define _GNU_SOURCE
#include "StackText.h"

#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kMostFrames = 24, kReportSize = 8192 };

typedef int (*CreateFunction)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

static int reported;

/* The calls that run the caller's code on a thread, as their names begin. */
static const char* const kThreadCalls[] = {
    "std::thread::",  /* std::thread and std::async, whose constructors are inlined into ours */
    "QThread::start", /* a QThread subclass's run(), SeenThread's too */
    "QThreadPool::start", "QThreadPool::tryStart", "QtConcurrent::", "g_thread_new", "g_thread_try_new",
};

/* The return addresses already judged: whether the call there is one of kThreadCalls (1) or not
 * (2). Qt hands its own work to its pool from a few places, each thousands of times, and a
 * function's name costs a search of its library's symbols. Filled without a lock, as the modules
 * of StackText.c. */
enum { kKnownCalls = 256 };
static struct {
    void* address;
    int verdict;
} knownCalls[kKnownCalls];

static int isThreadCall(void* address) {
    for (int i = 0; i < kKnownCalls; ++i) {
        void* known = __atomic_load_n(&knownCalls[i].address, __ATOMIC_ACQUIRE);
        if (!known) break;
        const int verdict = __atomic_load_n(&knownCalls[i].verdict, __ATOMIC_ACQUIRE);
        if (known == address && verdict) return verdict == 1;
    }
    char called[1024];
    senzoFunctionName(address, called, sizeof called);
    int verdict = 0;
    for (size_t k = 0; k < sizeof kThreadCalls / sizeof kThreadCalls[0] && !verdict; ++k)
        verdict = strncmp(called, kThreadCalls[k], strlen(kThreadCalls[k])) == 0;
    for (int i = 0; i < kKnownCalls; ++i) {
        void* none = NULL;
        if (__atomic_compare_exchange_n(&knownCalls[i].address, &none, address, 0, __ATOMIC_ACQ_REL,
                                        __ATOMIC_ACQUIRE)) {
            __atomic_store_n(&knownCalls[i].verdict, verdict ? 1 : 2, __ATOMIC_RELEASE);
            break;
        }
    }
    return verdict;
}

/* 1 when code of the build started the thread, 0 when the thread is a library's own. */
static int startedByBuild(void* const* frames, int first, int count) {
    for (int i = first; i < count; ++i) {
        if (!senzoInBuild(frames[i])) continue;
        if (i == first) return 1; /* pthread_create itself */
        return isThreadCall(frames[i - 1]);
    }
    return 0;
}

/* The start of the module an address lies in; NULL when none. */
static void* moduleStart(void* address) {
    struct dl_find_object found;
    return _dl_find_object(address, &found) == 0 ? found.dlfo_map_start : NULL;
}

/* Whether this program's file lies in the build folder: 1, 2 when not, 0 not yet known. */
static int programVerdict;

/* Once per process: the first start names its starter, and one is enough to fail the test. `what`
 * says what our code did. */
static void noteStart(const char* what) {
    if (__atomic_load_n(&reported, __ATOMIC_ACQUIRE)) return;
    if (__atomic_load_n(&programVerdict, __ATOMIC_ACQUIRE) == 2) return;
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    exe[n] = '\0';
    const size_t rootLength = strlen(SENZO_BINARY_DIR);
    const int inBuild = strncmp(exe, SENZO_BINARY_DIR, rootLength) == 0 && exe[rootLength] == '/';
    __atomic_store_n(&programVerdict, inBuild ? 1 : 2, __ATOMIC_RELEASE);
    if (!inBuild) return;
    void* frames[kMostFrames];
    const int count = backtrace(frames, kMostFrames);
    char stack[kReportSize];
    char starter[1024];
    /* The frames of this check first. */
    void* const own = moduleStart((void*)noteStart);
    int first = 0;
    while (own && first < count && moduleStart(frames[first]) == own) ++first;
    if (!startedByBuild(frames, first, count)) return;
    if (__atomic_exchange_n(&reported, 1, __ATOMIC_ACQ_REL)) return;
    senzoStackText(frames, count, first, stack, sizeof stack, starter, sizeof starter);
    char report[kReportSize + 2048];
    const int length =
        snprintf(report, sizeof report,
                 "thread check: %s (pid %d) %s in a test without the label \"threads\", which puts a\n"
                 "test into the thread checker's run (senzo_test in cmake/Senzo.cmake).\n"
                 "Started by: %s\n%s",
                 exe, (int)getpid(), what, starter[0] ? starter : "(no code of the build on the stack)", stack);
    if (length <= 0) return;
    const size_t size = (size_t)length < sizeof report ? (size_t)length : sizeof report - 1;
    const char* faults = getenv("SENZO_THREAD_FAULTS");
    const int fd = faults && *faults ? open(faults, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    (void)!write(fd >= 0 ? fd : STDERR_FILENO, report, size);
    if (fd >= 0) close(fd);
}

/* The next definition of a function this check stands in front of, looked up once. */
#define NEXT(type, symbol)                                                         \
    static type next;                                                              \
    if (!__atomic_load_n(&next, __ATOMIC_ACQUIRE)) {                               \
        __atomic_store_n(&next, (type)dlsym(RTLD_NEXT, symbol), __ATOMIC_RELEASE); \
    }

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) {
    NEXT(CreateFunction, "pthread_create");
    if (!next) return EAGAIN;
    noteStart("started a thread");
    return next(thread, attributes, start, argument);
}

/* QThreadPool's ways in for work, by their symbols: a member function takes its object first, and a
 * std::function by value arrives as the address of the caller's copy. */
static const char kHandedToPool[] = "handed work to a thread pool";

void _ZN11QThreadPool5startEP9QRunnablei(void* pool, void* runnable, int priority) {
    typedef void (*Start)(void*, void*, int);
    NEXT(Start, "_ZN11QThreadPool5startEP9QRunnablei");
    noteStart(kHandedToPool);
    next(pool, runnable, priority);
}

void _ZN11QThreadPool5startESt8functionIFvvEEi(void* pool, void* function, int priority) {
    typedef void (*Start)(void*, void*, int);
    NEXT(Start, "_ZN11QThreadPool5startESt8functionIFvvEEi");
    noteStart(kHandedToPool);
    next(pool, function, priority);
}

bool _ZN11QThreadPool8tryStartEP9QRunnable(void* pool, void* runnable) {
    typedef bool (*TryStart)(void*, void*);
    NEXT(TryStart, "_ZN11QThreadPool8tryStartEP9QRunnable");
    noteStart(kHandedToPool);
    return next(pool, runnable);
}

bool _ZN11QThreadPool8tryStartESt8functionIFvvEE(void* pool, void* function) {
    typedef bool (*TryStart)(void*, void*);
    NEXT(TryStart, "_ZN11QThreadPool8tryStartESt8functionIFvvEE");
    noteStart(kHandedToPool);
    return next(pool, function);
}
