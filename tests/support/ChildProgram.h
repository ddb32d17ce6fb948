#pragma once
// Starting a program of the tests as a child process, for what only a whole process shows (its
// end: exit handlers, statics destroyed, modules still loaded).

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts the program with the arguments, its environment this process's with the variables
// given changed ("NAME=value"), and answers its wait status. Through posix_spawn rather than
// QProcess, whose way of starting a child a thread sanitizer's runtime does not survive in a
// process with threads.
inline int runChildProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& changed = {})
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const bool replaced = std::any_of(changed.begin(), changed.end(), [&](const std::string& c) {
            return entry.substr(0, entry.find('=') + 1) == c.substr(0, c.find('=') + 1);
        });
        if (!replaced)
            environment.emplace_back(entry);
    }
    environment.insert(environment.end(), changed.begin(), changed.end());
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& s : strings)
            list.push_back(s.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> argv = arguments;
    pid_t child = 0;
    if (::posix_spawn(&child, argv.front().c_str(), nullptr, nullptr, pointers(argv).data(),
                      pointers(environment).data())
        != 0)
        return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return status;
}
