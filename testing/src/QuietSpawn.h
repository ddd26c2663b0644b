#pragma once
// Starting a helper program of a test (an X server, a window manager) with its standard streams on
// /dev/null.

#include <string>
#include <sys/types.h>
#include <vector>

namespace senzo::testing {

// Starts args (args[0] looked up on PATH) with the environment `envp`; `passFd`, when not -1,
// becomes the child's descriptor `asFd`. The posix_spawnp result: 0 with *pid set, else an errno.
int spawnQuietly(pid_t* pid, const std::vector<std::string>& args, char* const envp[], int passFd = -1, int asFd = -1);

}  // namespace senzo::testing
