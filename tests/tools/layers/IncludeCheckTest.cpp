#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "layers/Commands.h"
#include "runtime/storage/TemporaryFolder.h"

namespace velmor::layers {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A scratch copy of a layer, `game`, with one source of its own.
class LayerFolder : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(root / "game/menu"); }

    /// Whether the layer may have the source `file`, which begins with two other lines.
    bool check(const std::string& source, const std::string& file = "menu/a.cpp") {
        std::ofstream(root / "game" / file) << "// A source\n\n" << source << '\n';
        std::ostringstream stream;
        const bool clean = runCheck({root / "game", "game/", "runtime/", "nlohmann/json.hpp",
                                     "SDL_image.h@menu/picture.cpp"},
                                    stream) == EXIT_SUCCESS;
        messages = stream.str();
        return clean;
    }

    const rt::TemporaryFolder scratch;
    const fs::path root = scratch.path();
    std::string messages;
};

TEST_F(LayerFolder, TakesTheStandardLibraryAndWhatTheLayerMayInclude) {
    EXPECT_TRUE(
        check("#include <vector>\n#include <cstdint>\n  #  include \"runtime/Host.h\"\n"
              "#include \"game/main.h\"\n#include <nlohmann/json.hpp>\n"
              "#include<map>\n// #include <SDL2/SDL.h>\n#define X \"SDL.h\""))
        << messages;
}

TEST_F(LayerFolder, NamesTheFileAndLineOfEachHeaderThatItMayNotInclude) {
    const std::pair<std::string, std::string> cases[] = {
        {"#include <SDL2/SDL.h>", "SDL2/SDL.h"},
        {"#include \"SDL.h\"", "SDL.h"},
        {"#include <unistd.h>", "unistd.h"},
        {"#include \"host/desktop/Window.h\"", "host/desktop/Window.h"},
        {"#include <nlohmann/json_fwd.hpp>", "nlohmann/json_fwd.hpp"},
        {"#include <vector.h>", "vector.h"},
        {"#include <runtime>", "runtime"},
        {" # include<SDL2/SDL_image.h> // for pictures", "SDL2/SDL_image.h"},
        {"#include <SDL_image.h>", "SDL_image.h"},
    };
    for (const auto& [source, header] : cases) {
        EXPECT_FALSE(check("#include <string>\n" + source)) << source;
        EXPECT_EQ(messages,
                  (root / "game/menu/a.cpp").string() + ":4: " + header + " is not for game\n")
            << source;
    }
}

TEST_F(LayerFolder, ReadsTheIncludesAsTheCompilerDoes) {
    const std::pair<std::string, int> disguised[] = {
        {"%:include <SDL2/SDL.h>", 3},
        {"#\\\ninclude <SDL2/SDL.h>", 3},
        {"/* first */ #include <SDL2/SDL.h>", 3},
        {"#/**/include <SDL2/SDL.h>", 3},
        {"/* a comment\n   of two lines */ #include <SDL2/SDL.h>", 4},
        {"#include \"SDL2/SDL.h\" // \"game/main.h\"", 3},
        {"const char* text = \"/*\";\n#include <SDL2/SDL.h>\n// */", 4},
        {"const char* text = \"a\\\nb\";\n#include <SDL2/SDL.h>", 5},
        {"char quote = '\"', text[] = \"/*\";\n#include <SDL2/SDL.h>", 4},
        {"#define OPEN SPEAR\"(\"\n#include <SDL2/SDL.h>\n// )\"", 4},
    };
    for (const auto& [source, line] : disguised) {
        EXPECT_FALSE(check(source)) << source;
        EXPECT_EQ(messages, (root / "game/menu/a.cpp").string() + ':' + std::to_string(line) +
                                ": SDL2/SDL.h is not for game\n")
            << source;
    }
    EXPECT_TRUE(
        check("/* #include <SDL2/SDL.h> */\nconst char* text = R\"(\n#include <SDL.h>\n)\";"))
        << messages;
}

TEST_F(LayerFolder, FindsNoIncludeInTheCommentsAndLiteralsOfOrdinaryCode) {
    const std::string hidden[] = {
        "int n = 1'000; /*\n#include <SDL2/SDL.h>\n*/",
        "char quote = '\\''; /*\n#include <SDL2/SDL.h>\n*/",
        "const char* url = \"https://velmor.example\"; /*\n#include <SDL2/SDL.h>\n*/",
        "const char* text = u8R\"x(\n)\"\n#include <SDL2/SDL.h>\n)x\";",
    };
    for (const std::string& source : hidden) {
        EXPECT_TRUE(check(source)) << source << '\n' << messages;
    }
}

TEST_F(LayerFolder, ReadsEveryFileThatCanBeIncludedAndNoStandardNameInQuotes) {
    EXPECT_FALSE(check("#include <SDL2/SDL.h>", "menu/tables.inc"));
    EXPECT_EQ(messages,
              (root / "game/menu/tables.inc").string() + ":3: SDL2/SDL.h is not for game\n");
    std::filesystem::remove(root / "game/menu/tables.inc");
    EXPECT_FALSE(check("#include \"memory\""));
    EXPECT_EQ(messages, (root / "game/menu/a.cpp").string() + ":3: memory is not for game\n");
    std::ofstream(root / "game/CMakeLists.txt") << "# include what the layer needs\n";
    EXPECT_TRUE(check("#include <memory>")) << messages;
}

TEST_F(LayerFolder, LetsOneFileAloneIncludeWhatIsAllowedOnlyThere) {
    EXPECT_TRUE(check("#include <SDL_image.h>", "menu/picture.cpp")) << messages;
    EXPECT_FALSE(check("#include <SDL_image.h>", "picture.cpp"));
}

TEST_F(LayerFolder, RefusesAnIncludeThatItCannotCheck) {
    const std::pair<std::string, std::string> cases[] = {
        {"#include PLATFORM_HEADER", "the include names no header that can be checked"},
        {"#include \"game/../host/desktop/Window.h\"",
         "game/../host/desktop/Window.h climbs out of its folder"},
    };
    for (const auto& [source, reason] : cases) {
        EXPECT_FALSE(check(source)) << source;
        EXPECT_EQ(messages, (root / "game/menu/a.cpp").string() + ":3: " + reason + "\n");
    }
}

TEST(LayerCheck, WantsAFolderAndWhatItMayInclude) {
    std::ostringstream messages;
    EXPECT_EQ(runCheck({}, messages), EXIT_FAILURE);
    EXPECT_THAT(messages.str(), HasSubstr("Usage: velmor-layers FOLDER HEADER..."));
}

}  // namespace
}  // namespace velmor::layers
