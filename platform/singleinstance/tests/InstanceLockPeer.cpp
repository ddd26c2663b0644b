// Holds the instance lock in a process of its own, one answer line per command:
//   try      -> "acquired", "held" or "failed <why>"
//   release  -> "released"
//   child    -> starts a long-running child that outlives this process and inherits every
//               descriptor not marked close-on-exec (a plain fork and exec), answers its pid
//   quit     -> ends (the child, if any, runs on)
#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

#include "platform/SingleInstance.h"

int main() {
    std::cout << "hello" << std::endl;
    for (std::string command; std::getline(std::cin, command);) {
        if (command == "quit") break;
        if (command == "try") {
            std::string why;
            switch (platform::acquireInstanceLock("TorvexSenzo", &why)) {
            case platform::InstanceLock::Acquired: std::cout << "acquired" << std::endl; break;
            case platform::InstanceLock::HeldByOther: std::cout << "held" << std::endl; break;
            case platform::InstanceLock::Failed: std::cout << "failed " << why << std::endl; break;
            }
        } else if (command == "release") {
            platform::releaseInstanceLock();
            std::cout << "released" << std::endl;
        } else if (command == "child") {
            // Answer only once the child has exec'd: until then it still holds every descriptor.
            int execed[2];
            if (::pipe2(execed, O_CLOEXEC) != 0) {
                std::cout << "-1" << std::endl;
                continue;
            }
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            ::close(execed[1]);
            char byte;
            while (::read(execed[0], &byte, 1) < 0 && errno == EINTR) {
            }
            ::close(execed[0]);
            std::cout << pid << std::endl;
        } else {
            std::cout << "unknown" << std::endl;
        }
    }
    return 0;
}
