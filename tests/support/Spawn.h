#pragma once

// A program started as a process of its own, the way the tests start the installed program and
// the window manager.

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Starts a program as a process of its own: exe (looked up in PATH when it names no directory)
// with the arguments, this process's environment with the given variables set, its standard
// output and error written to the given files (truncated; /dev/null when a path is empty). The
// process id, or -1 when it could not be started.
// Nothing is done between the fork and the exec but what posix_spawn does: the test processes run
// threads of their own (the loopback service, the toolkit's, the sanitizer's), and a lock that one
// of them held at a fork stays held in the child for ever; a child that allocated memory or set a
// variable before its exec could wait on it and never become the program.
inline pid_t Spawn(const std::string& exe, const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const std::string& outPath, const std::string& errPath) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (std::none_of(environment.begin(), environment.end(),
                         [&](const auto& set) { return set.first == name; }))
            variables.push_back(variable);
    }
    // A variable given twice takes its last value, as setting it twice would.
    for (auto given = environment.begin(); given != environment.end(); ++given)
        if (std::none_of(given + 1, environment.end(),
                         [&](const auto& later) { return later.first == given->first; }))
            variables.push_back(given->first + "=" + given->second);
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{exe};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int flags = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&actions, 1, outPath.empty() ? "/dev/null" : outPath.c_str(),
                                     flags, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.empty() ? "/dev/null" : errPath.c_str(),
                                     flags, 0600);
    pid_t pid = -1;
    const int error =
        ::posix_spawnp(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}
