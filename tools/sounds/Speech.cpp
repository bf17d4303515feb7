#include "Speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace sounds {
namespace {

constexpr std::size_t waveHeaderSize = 44;
constexpr std::size_t waveRateOffset = 24;

/// This program's environment, with no sound server to be found in it. espeak-ng opens its sound
/// output even when it writes to standard output, and the sound library, finding no server where
/// the session does not say where one is, would leave a folder in the temporary folder and a link
/// to it in the user's home. A server that is named and not there, it leaves alone.
std::vector<std::string> withoutSoundServer() {
    std::vector<std::string> variables{"PULSE_SERVER=unix:/nonexistent"};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("PULSE_SERVER=")) {
            variables.emplace_back(*variable);
        }
    }
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool run(std::vector<std::string> command, std::FILE* output) {
    std::vector<std::string> environment = withoutSoundServer();
    const std::vector<char*> arguments = pointersTo(command), variables = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, {}, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::string outputOf(const std::vector<std::string>& command) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    if (!file || !run(command, file.get())) throw std::runtime_error("cannot run " + command[0]);
    std::rewind(file.get());
    std::string bytes;
    for (int byte; (byte = std::fgetc(file.get())) != EOF;) bytes += static_cast<char>(byte);
    return bytes;
}

std::int16_t int16At(const std::string& bytes, std::size_t offset) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    return static_cast<std::int16_t>(byte(offset) | byte(offset + 1) << 8);
}

}  // namespace

Samples speak(const std::string& kana, int wordsPerMinute) {
    const std::string wave = outputOf({"espeak-ng", "--stdout", "-b", "1", "-v", "ja", "-p", "40",
                                       "-s", std::to_string(wordsPerMinute), "--", kana});
    if (wave.size() <= waveHeaderSize || int16At(wave, waveRateOffset) != speechRate) {
        throw std::runtime_error("espeak-ng gave no usable speech for " + kana);
    }
    Samples samples;
    for (auto offset = waveHeaderSize; offset + 1 < wave.size(); offset += 2) {
        samples.push_back(int16At(wave, offset) / 32768.0f);
    }
    return samples;
}

}  // namespace sounds
