/*
 * Splits a command into words, spawns the program found through PATH, and leaves a detached thread
 * to collect its exit status.
 */
#include "platform/tenvi/program.h"

#include <iomanip>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qarmo {

void startProgram(const std::string& command) {
    std::istringstream text{command};
    std::vector<std::string> words;
    // The command view "my file.pdf" gives two words, view and my file.pdf.
    for (std::string word; text >> std::quoted(word);)
        words.push_back(word);
    // These pointers lead into words, which must stay unchanged until the spawn.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // It must not keep our database connections or the lock of the data folder.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    // An empty command is reported like a program that was not found.
    const int error =
        words.empty() ? ENOENT : posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw std::system_error{error, std::generic_category(), "The program \"" + command + "\" cannot be started"};
    // Without waitpid the ended child would remain a zombie.
    std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
}

} // namespace qarmo
