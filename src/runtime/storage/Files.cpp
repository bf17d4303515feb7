#include "runtime/storage/Files.h"

#include <unistd.h>

#include <cstdio>

#include "runtime/Handle.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

void close(std::FILE* file) {
    std::fclose(file);
}

std::error_code writeAndSync(const fs::path& path, std::string_view contents) {
    const Handle<std::FILE, close> file(std::fopen(path.c_str(), "wb"));
    const bool written =
        file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::error_code replaceFile(const fs::path& file, std::string_view contents) {
    const fs::path draft = file.string() + ".new";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!error) error = writeAndSync(draft, contents);
    if (!error) fs::rename(draft, file, error);
    if (std::error_code ignored; error) fs::remove(draft, ignored);
    return error;
}

fs::path setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = file.string() + ".unreadable-" + std::to_string(++number);
    } while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    return error ? fs::path() : aside;
}

}  // namespace rt
