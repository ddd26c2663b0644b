/*
 * Spawns a program by PATH name with stdin, stdout and stderr on /dev/null. If passFd is given, it
 * is also placed at asFd in the child. Returns posix_spawnp's error number, or 0 on success.
 */
#include "QuietSpawn.h"

#include <fcntl.h>
#include <spawn.h>

namespace senzo::testing {

int spawnQuietly(pid_t* pid, const std::vector<std::string>& args, char* const envp[], int passFd, int asFd) {
    // argv needs mutable char pointers; the copies keep them valid until the spawn returns.
    std::vector<std::string> copies(args);
    std::vector<char*> argv;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, asFd);
    const int rc = ::posix_spawnp(pid, argv[0], &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

}  // namespace senzo::testing
