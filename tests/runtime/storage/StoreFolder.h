#pragma once

#include <sys/resource.h>

#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "runtime/storage/LocalStore.h"
#include "runtime/storage/TemporaryFolder.h"
#include "support/FakeHost.h"

/// A store "test" of a count and a flag, in a folder of its own.
class LocalStoreTest : public testing::Test {
protected:
    LocalStoreTest() { host.folder = folder.path(); }
    rt::LocalStore open(FakeHost& on) { return {on, "test", {{"count", 0U}, {"flag", false}}}; }
    rt::LocalStore open() { return open(host); }

    /// Dies of a file too large as it writes the count.
    void dieWriting(unsigned count) {
        const rlimit tenBytes{10, 10}, noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        std::signal(SIGXFSZ, SIG_DFL);
        open().set("count", count);
    }

    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }

    rt::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "test.json";
    FakeHost host;
};
