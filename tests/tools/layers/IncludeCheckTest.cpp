#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "layers/IncludeCheck.h"

namespace velmor::layers {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A scratch copy of a layer, `game`, with one source of its own.
class LayerFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::TempDir() + "velmor-layers-XXXXXX";
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name;
        fs::create_directories(root / "game/menu");
    }
    void TearDown() override { fs::remove_all(root); }

    bool check(const std::string& source) {
        std::ofstream(root / "game/menu/a.cpp") << "// A source\n\n" << source << '\n';
        std::ostringstream stream;
        const bool clean = runCheck({root / "game", "game/", "runtime/", "nlohmann/json.hpp"},
                                    stream) == EXIT_SUCCESS;
        messages = stream.str();
        return clean;
    }

    fs::path root;
    std::string messages;
};

TEST_F(LayerFolder, TakesTheStandardLibraryAndWhatTheLayerSees) {
    EXPECT_TRUE(
        check("#include <vector>\n#include <cstdint>\n  #  include \"runtime/Host.h\"\n"
              "#include \"game/main.h\"\n#include <nlohmann/json.hpp>\n"
              "#include<map>\n// #include <SDL2/SDL.h>\n#define X \"SDL.h\""))
        << messages;
}

TEST_F(LayerFolder, NamesTheFileAndLineOfEachHeaderThatItMayNotSee) {
    const std::pair<std::string, std::string> cases[] = {
        {"#include <SDL2/SDL.h>", "SDL2/SDL.h"},
        {"#include \"SDL.h\"", "SDL.h"},
        {"#include <unistd.h>", "unistd.h"},
        {"#include \"host/desktop/Window.h\"", "host/desktop/Window.h"},
        {"#include <nlohmann/json_fwd.hpp>", "nlohmann/json_fwd.hpp"},
        {"#include <vector.h>", "vector.h"},
        {"#include <runtime>", "runtime"},
        {" # include<SDL2/SDL_image.h> // for pictures", "SDL2/SDL_image.h"},
    };
    for (const auto& [source, header] : cases) {
        EXPECT_FALSE(check("#include <string>\n" + source)) << source;
        EXPECT_EQ(messages,
                  (root / "game/menu/a.cpp").string() + ":4: " + header + " is not for game\n")
            << source;
    }
}

TEST(LayerCheck, WantsAFolderAndWhatItSees) {
    std::ostringstream messages;
    EXPECT_EQ(runCheck({}, messages), EXIT_FAILURE);
    EXPECT_THAT(messages.str(), HasSubstr("Usage: velmor-layers FOLDER HEADER..."));
}

}  // namespace
}  // namespace velmor::layers
