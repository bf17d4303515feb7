#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sprites/Commands.h"

namespace velmor::sprites {

/// A scratch folder of sprites and the tool's command line.
class SpriteFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::TempDir() + "velmor-sprites-XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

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

    std::filesystem::path folder;
    std::string messages;
};

}  // namespace velmor::sprites
