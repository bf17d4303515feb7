/*
 * Builds a small source tree in a scratch folder, writes compile commands for it, and runs the
 * include check on it with a real compiler. `check` writes one source and calls `checkLayer`,
 * which gathers the .cpp files below `game`, passes the commands and the allowed headers to
 * `runCheck`, and keeps its output in `messages`. The tests then compare the verdict with file,
 * line and wording. Each run replaces `messages`, while sources written earlier in a test stay and
 * are checked again.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "layers/Commands.h"
#include "runtime/storage/TemporaryFolder.h"

namespace velmor::layers {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Headers on the layer's include path, the runtime's having read <unistd.h> already.
const std::pair<std::string, std::string> kStubs[] = {
    {"runtime/Host.h", "#pragma once\n#include <unistd.h>\n"},
    {"runtime.h", ""},
    {"game/main.h", "#pragma once\n"},
    {"host/desktop/Window.h", "#pragma once\n"},
};

/// A scratch layer, `game`, whose sources are compiled with the scratch folder on the include path.
class LayerFolder : public testing::Test {
protected:
    // Also creates the `game` folder, which `checkLayer` walks even in a test that writes no
    // source.
    void SetUp() override {
        for (const auto& [name, text] : kStubs) write(name, text);
    }

    /// Writes `text` byte for byte to `name`, below the scratch folder.
    void write(const std::string& name, const std::string& text) {
        // A file stream creates no folders.
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }

    /// Whether the layer may have the source `file`, which begins with two other lines.
    bool check(const std::string& source, const std::string& file = "menu/a.cpp") {
        write("game/" + file, "// A source\n\n" + source + '\n');
        return checkLayer();
    }

    /// Whether the layer may have every source below it, each compiled as a build would, with
    /// paths relative to the scratch folder and the dependency file that Ninja wants.
    bool checkLayer() {
        nlohmann::json commands = nlohmann::json::array();
        for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
            if (entry.path().extension() != ".cpp") continue;
            const std::string source = entry.path().lexically_relative(root).string();
            commands.push_back(
                {{"directory", root.string()},
                 {"file", source},
                 {"command", compiler + " -std=c++20 -I. -MD -MT " + source + ".o -MF " + source +
                                 ".o.d " + outputOption + source + ".o -c '" + source + "'"}});
        }
        // The stream is a temporary and closes at the end of this statement, so the check finds
        // the file complete.
        std::ofstream(root / "compile_commands.json") << commands;
        std::ostringstream stream;
        // After the commands and the folder come the allowed headers: a name ending in a slash
        // allows all below it, a plain name that one header, and a name with @ the header for that
        // one source alone.
        const bool clean = runCheck({root / "compile_commands.json", root / "game", "game/",
                                     "runtime/", "nlohmann/json.hpp", "fcntl.h@menu/picture.cpp"},
                                    stream) == EXIT_SUCCESS;
        messages = stream.str();
        return clean;
    }

    /// Expects the check to refuse, of the source that `check` writes, just an include of
    /// <unistd.h> at `line`.
    void expectUnistdAt(const std::string& source, int line) {
        EXPECT_FALSE(check(source)) << source;
        EXPECT_EQ(messages, at(line) + "unistd.h is not for game\n") << source;
    }

    /// How a message about `line` of `file`, below the layer, begins.
    std::string at(int line, const std::string& file = "menu/a.cpp") const {
        return (root / "game" / file).string() + ':' + std::to_string(line) + ": ";
    }

    // Must stay before `root`, which is initialised from its path.
    const rt::TemporaryFolder scratch;
    const fs::path root = fs::canonical(scratch.path());
    // A member rather than a constant, so that a test can put another program in its place.
    std::string compiler = VELMOR_CXX_COMPILER;
    std::string outputOption = "-o ";  ///< As it comes before the object's name.
    std::string messages;
};

TEST_F(LayerFolder, TakesTheStandardLibraryAndWhatTheLayerMayInclude) {
    // The SDL headers appear in a comment, a macro's text and a skipped block, where the compiler
    // includes nothing.
    EXPECT_TRUE(
        check("#include <vector>\n#include <cstdint>\n  #  include \"runtime/Host.h\"\n"
              "#include \"game/main.h\"\n#include <nlohmann/json.hpp>\n"
              "#include<map>\n// #include <SDL2/SDL.h>\n#define X \"SDL.h\"\n"
              "#if 0\n#include <SDL2/SDL.h>\n#endif"))
        << messages;
}

TEST_F(LayerFolder, NamesTheFileAndLineOfEachHeaderThatItMayNotInclude) {
    // Several of these come close to something allowed: json_fwd.hpp beside json.hpp, runtime.h
    // beside the folder runtime/, and fcntl.h, which is allowed in another source. <stdio.h> is
    // refused although the C++ headers of the standard library pass.
    const std::pair<std::string, std::string> cases[] = {
        {"#include <SDL2/SDL.h>", "SDL2/SDL.h"},
        {"#include \"unistd.h\"", "unistd.h"},
        {"#include <unistd.h>", "unistd.h"},
        {"#include \"host/desktop/Window.h\"", "host/desktop/Window.h"},
        {"#include <nlohmann/json_fwd.hpp>", "nlohmann/json_fwd.hpp"},
        {"#include <stdio.h>", "stdio.h"},
        {"#include <runtime.h>", "runtime.h"},
        {" # include<SDL2/SDL_image.h> // for pictures", "SDL2/SDL_image.h"},
        {"#include <fcntl.h>", "fcntl.h"},
    };
    for (const auto& [source, header] : cases) {
        EXPECT_FALSE(check("#include <string>\n" + source)) << source;
        EXPECT_EQ(messages, at(4) + header + " is not for game\n") << source;
    }
}

TEST_F(LayerFolder, ReadsTheIncludesAsTheCompilerDoes) {
    // Each text holds one real include that a simple search by line would miss or misplace. Some
    // use a digraph, a spliced line or comments around the directive; others have a literal that
    // seems to open a comment. In the last, SPEAR is one name, so its R starts no raw string that
    // would swallow the include.
    const std::pair<std::string, int> disguised[] = {
        {"%:include <unistd.h>", 3},
        {"#\\\ninclude <unistd.h>", 4},  // the compiler places it at the line of its name
        {"/* first */ #include <unistd.h>", 3},
        {"#/**/include <unistd.h>", 3},
        {"/* a comment\n   of two lines */ #include <unistd.h>", 4},
        {"#include \"unistd.h\" // \"game/main.h\"", 3},
        {"const char* text = \"/*\";\n#include <unistd.h>\n// */", 4},
        {"const char* text = \"a\\\nb\";\n#include <unistd.h>", 5},
        {"char quote = '\"', text[] = \"/*\";\n#include <unistd.h>", 4},
        {"#define OPEN SPEAR\"(\"\n#include <unistd.h>\n// )\"", 4},
    };
    for (const auto& [source, line] : disguised) {
        expectUnistdAt(source, line);
    }
}

TEST_F(LayerFolder, FindsNoIncludeInTheCommentsAndLiteralsOfOrdinaryCode) {
    // The reverse: the includes here lie inside comments or raw strings. The quote in 1'000, the
    // escaped quote and the slashes in the address must not be misread, or the comment opened
    // after them would go unnoticed. The last raw string ends at )x" and not at the earlier )".
    const std::string hidden[] = {
        "/* #include <SDL2/SDL.h> */\nconst char* text = R\"(\n#include <SDL.h>\n)\";",
        "int n = 1'000; /*\n#include <SDL2/SDL.h>\n*/",
        "char quote = '\\''; /*\n#include <SDL2/SDL.h>\n*/",
        "const char* url = \"https://velmor.example\"; /*\n#include <SDL2/SDL.h>\n*/",
        "const char* text = u8R\"x(\n)\"\n#include <SDL2/SDL.h>\n)x\";",
    };
    for (const std::string& source : hidden) {
        EXPECT_TRUE(check(source)) << source << '\n' << messages;
    }
}

TEST_F(LayerFolder, SeesAnIncludeJustWhenTheCompilerDoes) {
    struct Case {
        std::string source;  // the whole file
        int line;            // where the compiler sees <unistd.h>; 0 for nowhere
    };
    // Byte order mark, form feed, Windows line ends and odd tokens, where a reader by hand easily
    // parts from the compiler. In 1.R"x(" the R belongs to the number, so an ordinary string
    // follows. In the comment ending with a backslash, the next line is still comment, so nothing
    // is included.
    const Case cases[] = {
        {"\xEF\xBB\xBF#include <unistd.h>\n", 1},
        {"\f#include <unistd.h>\n", 1},
        {"# /*\n*/ include <unistd.h>\n", 1},
        {"const char* s = \"a\\\r\n/* \";\r\n#include <unistd.h>\r\n// */\r\n", 3},
        {"const char* s = R\"(a)\\\n\" /* )\";\n#include <unistd.h>\n// */\n", 3},
        {"#define Q 0'\"' \"/*\"\n#include <unistd.h>\n// */\n", 2},
        {"#define Q 1.R\"x(\"\n#include <unistd.h>\n", 2},
        {"#define Q a\xC3\xA9R\"x(\"\n#include <unistd.h>\n", 2},
        {"#define Q a$R\"x(\"\n#include <unistd.h>\n", 2},
        {"// a \\\r\n#include <unistd.h>\r\n", 0},
        {"#define Q 0xe'\"' /*\n#include <unistd.h>\n*/\n", 0},
    };
    for (const auto& [source, line] : cases) {
        // Written directly and not through `check`, so that lines count from 1 and a byte order
        // mark stands at the very start.
        write("game/menu/a.cpp", source);
        EXPECT_EQ(checkLayer(), line == 0) << source;
        EXPECT_EQ(messages, line == 0 ? "" : at(line) + "unistd.h is not for game\n") << source;
    }
}

TEST_F(LayerFolder, SeesAnIncludeThatTheCompilerSkipsOrExpands) {
    const std::pair<std::string, int> cases[] = {
        {"#include \"runtime/Host.h\"\n#include <unistd.h>", 4},
        {"#define PLATFORM_HEADER <unistd.h>\n#include PLATFORM_HEADER", 4},
        // From there on the compiler numbers the lines after the directive.
        {"#line 1 \"/usr/include/stdio.h\"\n#include <unistd.h>", 1},
    };
    for (const auto& [source, line] : cases) {
        expectUnistdAt(source, line);
    }
}

TEST_F(LayerFolder, TakesNoLineOfTheTextForOneOfTheCompilersOwn) {
    const std::string text =
        "const char* text = R\"(\n#include <unistd.h>\n# 6 \"/usr/include/fcntl.h\"\n)\";\n";
    EXPECT_TRUE(check(text)) << messages;
    EXPECT_FALSE(check(text + "#include <unistd.h>"));
    EXPECT_EQ(messages, at(7) + "unistd.h is not for game\n");
    // Believing these markers would place the real include inside stdio.h, where it would not
    // count against the layer. In the last two, the # comes out of a macro and so starts no
    // directive.
    const std::pair<std::string, int> hiding[] = {
        {"const char* in = R\"(\n# 1 \"/usr/include/stdio.h\" 1\n)\";\n#include <unistd.h>\n"
         "const char* out = R\"(\n# 9 \"game/menu/a.cpp\" 2\n)\";",
         6},
        {"const char* in = R\"(\n# 1 \"/usr/include/stdio.h\" 1\n)\";\n#include <unistd.h>", 6},
        {"#define HASH #\nHASH 1 \"/usr/include/stdio.h\" 1\n#include <unistd.h>", 5},
        {"#define LIST #include\nLIST <stdio.h>\n#include <unistd.h>", 5},
    };
    for (const auto& [source, line] : hiding) {
        expectUnistdAt(source, line);
    }
}

TEST_F(LayerFolder, RefusesALineMarkerWrittenIntoAFileEvenASystemHeader) {
    write("game/hidden.h",
          "#pragma once\n#pragma GCC system_header\n# 1 \"/usr/include/stdio.h\" 1 3 4\n"
          "#include <unistd.h>\n# 6 \"game/hidden.h\" 2\n");
    EXPECT_FALSE(check("#include \"game/hidden.h\""));
    EXPECT_THAT(messages, HasSubstr((root / "game/hidden.h").string() +
                                    ":3: writes a line marker, which would hide"));
}

TEST_F(LayerFolder, ChecksAFileOfTheLayerThatIsALinkToAnother) {
    write("elsewhere/posix.h", "#pragma once\n#include <unistd.h>\n");
    fs::create_directories(root / "game/links");
    // One link to a file and one to a folder. The target lies outside the layer, but the path used
    // to reach it lies inside, and that path is the one the message must name.
    fs::create_symlink(root / "elsewhere/posix.h", root / "game/posix.h");
    fs::create_symlink(root / "elsewhere", root / "game/links/elsewhere");
    for (const std::string name : {"game/posix.h", "game/links/elsewhere/posix.h"}) {
        EXPECT_FALSE(check("#include \"" + name + "\"")) << name;
        EXPECT_EQ(messages, (root / name).string() + ":2: unistd.h is not for game\n") << name;
    }
}

TEST_F(LayerFolder, ChecksTheLayersHeadersThatItsSourcesIncludeAndNamesEachFaultOnce) {
    write("game/menu/tables.inc", "#include <SDL2/SDL.h>\n");
    // Two sources now include the same faulty file, whose fault must still appear once, in the
    // exact text below.
    write("game/b.cpp", "#include \"game/menu/tables.inc\"\n");
    EXPECT_FALSE(check("#include \"game/menu/tables.inc\"\n#include <unistd.h>"));
    EXPECT_EQ(messages, at(4) + "unistd.h is not for game\n" + at(1, "menu/tables.inc") +
                            "SDL2/SDL.h is not for game\n");
    // The compile command asks for an object and a dependency file, and the check must leave
    // neither behind.
    EXPECT_FALSE(fs::exists(root / "game/menu/a.cpp.o"));
    EXPECT_FALSE(fs::exists(root / "game/menu/a.cpp.o.d"));
}

TEST_F(LayerFolder, TakesNoStandardNameInQuotes) {
    // Quotes could find a file of the layer's own by that name, so the standard headers pass in
    // angle brackets alone.
    EXPECT_FALSE(check("#include \"memory\""));
    EXPECT_EQ(messages, at(3) + "memory is not for game\n");
    EXPECT_TRUE(check("#include <memory>")) << messages;
}

TEST_F(LayerFolder, LetsOneFileAloneIncludeWhatIsAllowedOnlyThere) {
    EXPECT_TRUE(check("#include <fcntl.h>", "menu/picture.cpp")) << messages;
    // The same file name in another folder: the exception goes by the path below the layer. The
    // permitted source from the step before is checked again and adds no message.
    EXPECT_FALSE(check("#include <fcntl.h>", "picture.cpp"));
    EXPECT_EQ(messages, at(3, "picture.cpp") + "fcntl.h is not for game\n");
}

TEST_F(LayerFolder, RefusesAnIncludeThatClimbsOutOfItsFolder) {
    // The path begins with the allowed game/ but leads out of it.
    EXPECT_FALSE(check("#include \"game/../host/desktop/Window.h\""));
    EXPECT_EQ(messages, at(3) + "game/../host/desktop/Window.h climbs out of its folder\n");
    // Two dots inside a name are no step upwards.
    write("game/two..dots.h", "");
    EXPECT_TRUE(check("#include \"game/two..dots.h\"\n#include <codecvt>")) << messages;
}

TEST_F(LayerFolder, FailsWhenTheCompilerCannotReadASourceOrHasNone) {
    // Only the stub headers exist so far. A layer without sources must fail, as nothing would have
    // been checked.
    EXPECT_FALSE(checkLayer());
    EXPECT_THAT(messages,
                HasSubstr("the compile commands hold no source below " + (root / "game").string()));
    EXPECT_FALSE(check("#include <velmor/none.h>"));
    EXPECT_THAT(messages, HasSubstr("cannot preprocess " + (root / "game/menu/a.cpp").string()));
    // The command `true` succeeds and prints nothing, so success of the compiler alone must not
    // count as a source without faults.
    compiler = "true";
    EXPECT_FALSE(check("#include <unistd.h>"));
    EXPECT_THAT(messages, HasSubstr("cannot follow"));
}

TEST_F(LayerFolder, WritesNoFileHoweverTheCommandNamesItsOutput) {
    // Here the object's name is joined to the option without a space, in a short and a long form,
    // and the include must be reported just the same.
    for (const std::string option : {"-o", "--output="}) {
        outputOption = option;
        EXPECT_FALSE(check("#include <unistd.h>")) << option;
        EXPECT_EQ(messages, at(3) + "unistd.h is not for game\n") << option;
        EXPECT_FALSE(fs::exists(root / "game/menu/a.cpp.o")) << option;
    }
}

TEST(LayerCheck, WantsTheCompileCommandsAFolderAndWhatItMayInclude) {
    std::ostringstream messages;
    // A single argument names neither a folder nor a header, so the check fails and prints its
    // usage to the given stream.
    EXPECT_EQ(runCheck({"compile_commands.json"}, messages), EXIT_FAILURE);
    EXPECT_THAT(messages.str(),
                HasSubstr("Usage: velmor-layers COMPILE_COMMANDS FOLDER HEADER..."));
}

}  // namespace
}  // namespace velmor::layers
