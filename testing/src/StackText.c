/* See StackText.h. Written in C for the thread check, which is preloaded into programs of every
 * kind; only calls that need no C++ library. */
#define _GNU_SOURCE
#include "StackText.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef SENZO_BINARY_DIR
#error "SENZO_BINARY_DIR names the build folder"
#endif

extern char** environ;

static int inBuild(const char* path) {
    const size_t length = strlen(SENZO_BINARY_DIR);
    return strncmp(path, SENZO_BINARY_DIR, length) == 0 && path[length] == '/';
}

/* "function at file:line" for an address of a module of the build, through addr2line; empty when
 * that cannot be had. Of a call inlined into others, the innermost that is not in a system header
 * (std::thread's constructor is inlined into the function that makes the thread). 1 when that is
 * a source of ours, 0 when the whole frame lies in system headers (a library's template the
 * compiler kept out of line, as std::async's thread start). */
static int sourceOf(const char* module, unsigned long offset, char* out, size_t size) {
    out[0] = '\0';
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char address[32];
    snprintf(address, sizeof address, "0x%lx", offset);
    char* argv[] = {"addr2line", "-C", "-f", "-i", "-p", "-e", (char*)module, address, NULL};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, "/usr/bin/addr2line", &actions, NULL, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    char text[4096];
    size_t used = 0;
    if (rc == 0) {
        ssize_t n;
        while (used + 1 < sizeof text && (n = read(pipeFds[0], text + used, sizeof text - 1 - used)) != 0) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            used += (size_t)n;
        }
        while (waitpid(pid, NULL, 0) < 0 && errno == EINTR) {
        }
    }
    close(pipeFds[0]);
    text[used] = '\0';
    const char* chosen = NULL;
    int ours = 0;
    for (char* line = strtok(text, "\n"); line; line = strtok(NULL, "\n")) {
        const char* inlined = " (inlined by) ";
        if (strncmp(line, inlined, strlen(inlined)) == 0) line += strlen(inlined);
        if (strncmp(line, "??", 2) == 0) continue;
        if (!chosen) chosen = line;
        const char* at = strstr(line, " at ");
        if (at && strncmp(at + 4, "/usr/", 5) != 0 && strncmp(at + 4, "??", 2) != 0) {
            chosen = line;
            ours = 1;
            break;
        }
    }
    if (chosen) snprintf(out, size, "%s", chosen);
    return ours;
}

/* A C++ name as written, where the program has the C++ library's demangler. */
static void nameOf(const char* symbol, char* out, size_t size) {
    typedef char* (*Demangle)(const char*, char*, size_t*, int*);
    const Demangle demangle = (Demangle)dlsym(RTLD_DEFAULT, "__cxa_demangle");
    int status = -1;
    char* plain = demangle ? demangle(symbol, NULL, NULL, &status) : NULL;
    snprintf(out, size, "%s", status == 0 && plain ? plain : symbol);
    free(plain);
}

static void append(char* out, size_t size, size_t* used, const char* text) {
    const size_t length = strlen(text);
    const size_t room = size - 1 - *used;
    const size_t n = length < room ? length : room;
    memcpy(out + *used, text, n);
    *used += n;
    out[*used] = '\0';
}

/* The modules already judged, by where they are loaded and their name: the thread check asks for
 * every frame of every start, and Qt hands its own work to its pool thousands of times in a test of
 * windows. Filled without a lock (a signal handler or a forked child may ask); a slot whose verdict
 * is not yet written is judged again. */
enum { kKnownModules = 64 };
static struct {
    const void* base;
    char name[256];
    int verdict; /* 0 not yet known, 1 in the build, 2 not */
} known[kKnownModules];

int senzoInBuild(const void* address) {
    /* Not dladdr, which searches the module's symbols one by one (Qt's libraries hold tens of
     * thousands). */
    struct dl_find_object found;
    if (_dl_find_object((void*)address, &found) != 0 || !found.dlfo_link_map) return 0;
    const void* start = found.dlfo_map_start;
    /* The program itself has no name in the list of modules. */
    const char* name =
        found.dlfo_link_map->l_name && found.dlfo_link_map->l_name[0] ? found.dlfo_link_map->l_name : "/proc/self/exe";
    for (int i = 0; i < kKnownModules; ++i) {
        const void* base = __atomic_load_n(&known[i].base, __ATOMIC_ACQUIRE);
        if (!base) break;
        const int verdict = __atomic_load_n(&known[i].verdict, __ATOMIC_ACQUIRE);
        if (base == start && verdict && strcmp(known[i].name, name) == 0) return verdict == 1;
    }
    char module[PATH_MAX];
    const int verdict = realpath(name, module) && inBuild(module);
    if (strlen(name) >= sizeof known[0].name) return verdict;
    for (int i = 0; i < kKnownModules; ++i) {
        const void* none = NULL;
        if (__atomic_compare_exchange_n(&known[i].base, &none, start, 0, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
            snprintf(known[i].name, sizeof known[i].name, "%s", name);
            __atomic_store_n(&known[i].verdict, verdict ? 1 : 2, __ATOMIC_RELEASE);
            break;
        }
    }
    return verdict;
}

void senzoFunctionName(const void* address, char* out, size_t size) {
    Dl_info info;
    if (size) out[0] = '\0';
    if (dladdr(address, &info) && info.dli_sname) nameOf(info.dli_sname, out, size);
}

size_t senzoStackText(void* const* frames, int count, int first, char* out, size_t size, char* starter,
                      size_t starterSize) {
    size_t used = 0;
    if (size == 0) return 0;
    out[0] = '\0';
    if (starterSize) starter[0] = '\0';
    char line[PATH_MAX + 1200];
    /* The starter is the first frame in a source of ours; the first of the build only when none is. */
    char firstOfBuild[1024] = "";
    for (int i = first; i < count; ++i) {
        Dl_info info;
        if (!dladdr(frames[i], &info) || !info.dli_fname) continue;
        /* A return address points after its call: one byte back lies within it. */
        const unsigned long offset = (unsigned long)((char*)frames[i] - 1 - (char*)info.dli_fbase);
        char where[1024] = "";
        char module[PATH_MAX];
        if (realpath(info.dli_fname, module) && inBuild(module)) {
            const int ours = sourceOf(module, offset, where, sizeof where);
            if (!firstOfBuild[0] && where[0]) snprintf(firstOfBuild, sizeof firstOfBuild, "%s", where);
            if (starterSize && !starter[0] && ours) snprintf(starter, starterSize, "%s", where);
        }
        if (!where[0] && info.dli_sname) nameOf(info.dli_sname, where, sizeof where);
        snprintf(line, sizeof line, "  #%d %s (%s+0x%lx)\n", i - first, where[0] ? where : "?", info.dli_fname, offset);
        append(out, size, &used, line);
    }
    if (starterSize && !starter[0]) snprintf(starter, starterSize, "%s", firstOfBuild);
    return used;
}
