#include "layers/ProcessLines.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

extern char** environ;

namespace velmor::layers {
namespace {

/// The child's id, or -1 when it could not start.
pid_t start(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
            int output, int errors) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.data()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t child = -1;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? child : -1;
}

/// Reads `input` to its end, a last line without a line end too. False when it could not.
bool readLines(int input, const std::function<void(std::string_view)>& take) {
    std::string pending;
    char chunk[1 << 16];
    for (ssize_t count; (count = read(input, chunk, sizeof chunk)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        pending.append(chunk, static_cast<std::size_t>(count));
        std::size_t begin = 0;
        for (std::size_t end; (end = pending.find('\n', begin)) != pending.npos; begin = end + 1) {
            take(std::string_view(pending).substr(begin, end - begin));
        }
        pending.erase(0, begin);
    }
    if (!pending.empty()) take(pending);
    return true;
}

}  // namespace

bool runForLines(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
                 const std::function<void(std::string_view)>& take, std::string& errors) {
    int ends[2];
    // Close-on-exec, so that no other child started meanwhile keeps the pipe or the file open.
    // The errors go to a file, which cannot fill up as a pipe can while the output is read.
    const int errorFile = memfd_create("errors", MFD_CLOEXEC);
    if (errorFile < 0 || pipe2(ends, O_CLOEXEC) != 0) {
        if (errorFile >= 0) close(errorFile);
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    }
    const pid_t child = start(directory, arguments, ends[1], errorFile);
    close(ends[1]);
    const bool complete = child >= 0 && readLines(ends[0], take);
    close(ends[0]);
    int status = 0;
    while (child >= 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    lseek(errorFile, 0, SEEK_SET);
    readLines(errorFile, [&](std::string_view line) { (errors += line) += '\n'; });
    close(errorFile);
    return complete && child >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velmor::layers
