/*
 * Feeds the check of compiled objects a listing of the files that each object was compiled from,
 * and compares its verdict and messages. `check` writes the listing to a file and puts the option
 * naming it before the library and the forbidden folders.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layers/Commands.h"
#include "runtime/storage/TemporaryFolder.h"

namespace velmor::layers {
namespace {

/// What `ninja -t deps` says of four objects of two libraries.
constexpr char kListing[] = R"(src/game/CMakeFiles/velmor_game.dir/menu/a.cpp.o: #deps 3 (VALID)
    /src/game/menu/a.cpp
    /usr/include/c++/12/vector
    /usr/include/SDL2/SDL.h
    /usr/include/SDL2/SDL_main.h

src/game/CMakeFiles/velmor_game.dir/b.cpp.o: #deps 2 (VALID)
    /src/game/b.cpp
    /usr/include/SDL2x/other.h

src/runtime/CMakeFiles/velmor_runtime.dir/codec/Picture.cpp.o: #deps 2 (VALID)
    /src/runtime/codec/Picture.cpp
    /usr/include/SDL2/SDL_image.h

src/runtime/CMakeFiles/velmor_runtime.dir/Runtime.cpp.o: #deps 2 (VALID)
    /src/runtime/Runtime.cpp
    /usr/include/SDL2/SDL.h
)";

/// Writes each test's listing into a folder of its own, as ctest runs the tests at once.
class CompiledCheck : public testing::Test {
protected:
    std::pair<bool, std::string> check(const std::string& listing, std::vector<std::string> rest) {
        const std::filesystem::path file = folder.path() / "compiled-from.txt";
        std::ofstream(file) << listing;
        // Goes in front, so that the tests give just the library and its folders.
        rest.insert(rest.begin(), {"--compiled", file});
        std::ostringstream messages;
        const bool clean = runCheck(rest, messages) == EXIT_SUCCESS;
        return {clean, messages.str()};
    }

    const rt::TemporaryFolder folder;
};

TEST_F(CompiledCheck, NamesEachObjectThatReadAForbiddenFolderOnce) {
    // The first object read two headers of the folder but is reported once, with the first of
    // them. The second read from SDL2x, which merely begins with the same letters and does not
    // count.
    EXPECT_EQ(check(kListing, {"velmor_game", "/usr/include/SDL2"}),
              std::pair(false, std::string("menu/a.cpp was compiled with /usr/include/SDL2/SDL.h, "
                                           "which velmor_game may not read\n")));
    // The part after the @ names the one source that may read the folder, so Picture.cpp passes
    // and Runtime.cpp does not.
    EXPECT_EQ(check(kListing, {"velmor_runtime", "/usr/include/SDL2@codec/Picture.cpp"}),
              std::pair(false, std::string("Runtime.cpp was compiled with /usr/include/SDL2/SDL.h, "
                                           "which velmor_runtime may not read\n")));
    EXPECT_EQ(check(kListing, {"velmor_game", "/usr/include/litehtml"}),
              std::pair(true, std::string()));
}

TEST_F(CompiledCheck, PassesNothingOnAListingWithoutTheLibrary) {
    // Finding no object of the library is a failure, since a misspelt name would otherwise pass
    // without anything having been checked.
    EXPECT_EQ(check(kListing, {"velmor_sdl", "/usr/include/SDL2"}),
              std::pair(false, std::string("the listing holds no object of velmor_sdl\n")));
    EXPECT_FALSE(check("", {"velmor_game"}).first);
}

}  // namespace
}  // namespace velmor::layers
