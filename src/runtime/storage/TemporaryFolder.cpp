/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with the object.
 */
#include "runtime/storage/TemporaryFolder.h"

#include <cstdlib>

namespace rt {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velmor-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    }
    // `mkdtemp` has replaced the X's in place by now.
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace rt
