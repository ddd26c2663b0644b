/* The text of a stack for the test run's own reports (the thread check, the test limit): each frame
 * with its function, and for code of the build its source line (through addr2line, since the test
 * programs export none of their functions). */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the frames into `out` (one line each, from frames[first] on) and returns its length; the
 * first frame of a program or library of the build in a source of ours (not only in a library's
 * header), as "function at file:line", goes into `starter` (the first of the build when none is;
 * empty when there is none). */
size_t senzoStackText(void* const* frames, int count, int first, char* out, size_t size, char* starter,
                      size_t starterSize);

/* Whether the address lies in a program or library of the build. */
int senzoInBuild(const void* address);

/* The name of the exported function the address lies in, as written in C++ ("" when none). */
void senzoFunctionName(const void* address, char* out, size_t size);

#ifdef __cplusplus
}
#endif
