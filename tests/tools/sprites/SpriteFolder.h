#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/storage/TemporaryFolder.h"
#include "sprites/Commands.h"

namespace velmor::sprites {

/// A scratch folder of sprites and the tool's command line.
class SpriteFolder : public testing::Test {
protected:
    /// The four lines that begin an entry of 3 by 2 pixels.
    static std::string header(int id = 30) {
        return "id " + std::to_string(id) + "\nsize 3 2\ngroup OTHER\nkind ITEM\n";
    }

    void write(const std::string& file, const std::string& text) {
        std::ofstream(folder / file) << text;
    }

    std::string read(const std::string& file) {
        std::ostringstream text;
        text << std::ifstream(folder / file).rdbuf();
        return text.str();
    }

    /// Runs `command` on the folder, with the file "out" in it as the output.
    bool run(const std::string& command, std::vector<std::string> rest = {}) {
        rest.insert(rest.begin(), {command, folder, folder / "out"});
        std::ostringstream stream;
        const int status = runCommand(rest, stream);
        messages = stream.str();
        return status == EXIT_SUCCESS;
    }

    const rt::TemporaryFolder scratch;
    const std::filesystem::path folder = scratch.path();
    std::string messages;
};

}  // namespace velmor::sprites
