/*
 * Tests that LocalStore brings its values through restarts, bad files, failed writes, kills and
 * other copies at work. A typical test puts something at the store's file name, opens the store,
 * sets or flushes, and then judges by a fresh open(), the names left in the folder and the host's
 * log. A file is accepted or set aside as a whole, under a numbered name, and the defaults take
 * its place. Saves go to a draft that is then renamed, so the file under the store's name stays
 * whole.
 */
#include "runtime/storage/LocalStore.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <latch>
#include <optional>
#include <set>
#include <thread>

#include "runtime/storage/StoreFolder.h"
#include "support/files.h"
#include "support/storeReads.h"

namespace {

TEST_F(LocalStoreTest, KeepsValuesAcrossRunsInAFolderThatItMakes) {
    // Neither level exists yet, so the store has to make both.
    host.folder /= "not/there";
    open().set("count", 7U);
    // This key is not among the defaults, yet it is kept, and saving it does not drop the count
    // saved before.
    open().set("name", "ケル");
    const rt::LocalStore store = open();
    EXPECT_EQ(store.get<std::uint32_t>("count"), 7U);
    EXPECT_EQ(store.get<std::string>("name"), "ケル");
    EXPECT_TRUE(host.logged.empty());
}

TEST_F(LocalStoreTest, ReadsAMissingKeyAsZeroAndDoesNotWriteItBack) {
    writeFile(file, R"({"values": {"flag": true}})");
    rt::LocalStore store = open();
    // Nothing was set since the file was read, so this must not add the default count to it.
    store.flush();
    EXPECT_EQ(store.get<std::uint32_t>("count"), 0U);
    EXPECT_TRUE(store.get<bool>("flag"));
    EXPECT_EQ(readFile(file).find("count"), std::string::npos);
}

TEST_F(LocalStoreTest, SetsEveryUnreadableFileAsideAndStartsAfresh) {
    // From no JSON at all, through the wrong outer shape, to single wrong values. The bytes with a
    // zero need their length given, the run of brackets would overflow a parser that recurses
    // without limit, and 4294967296 is one more than 32 bits hold.
    const std::string cases[] = {
        "",
        R"({"values": {"flag": true, "cou)",
        std::string("\xFF\0\xFE", 3),
        std::string(100'000, '['),
        "[1]",
        "[]",
        R"("text")",
        "null",
        "{}",
        R"({"other": 1})",
        R"({"value": {"flag": true}})",
        R"({"values": 3})",
        R"({"values": null})",
        R"({"values": [true]})",
        R"({"values": {"flag": true, "count": "3"}})",
        R"({"values": {"flag": 1}})",
        R"({"values": {"flag": true, "count": -1}})",
        R"({"values": {"flag": true, "count": 4294967296}})",
    };
    for (std::size_t number = 1; const std::string& contents : cases) {
        SCOPED_TRACE(contents.substr(0, 60));
        writeFile(file, contents);
        // After a set-aside the defaults count as unsaved, so the flush writes a new file.
        open().flush();
        // Many of the cases hold a true flag, none of which may be salvaged. This opening also
        // logs nothing, as the count below shows.
        EXPECT_FALSE(open().get<bool>("flag"));
        EXPECT_NE(readFile(file).find(R"("count": 0)"), std::string::npos);
        EXPECT_EQ(host.logged.size(), number);
        // The number rises here, after the log check and before the next round.
        const std::string aside = file.string() + ".unreadable-" + std::to_string(number++);
        EXPECT_NE(host.logged.back().find(aside), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(readFile(aside), contents);
    }
}

TEST_F(LocalStoreTest, SetsAsideWhatIsNoFileWithoutWaitingOnIt) {
    std::filesystem::create_directory(file);
    open().flush();
    // The flush has put a new store here, and mkfifo needs the name free.
    std::filesystem::remove(file);
    // Opening a pipe to read normally waits for a writer, so a store that did so would hang here.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << "a pipe that no one writes";
    open().flush();
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".unreadable-1"));
    EXPECT_TRUE(std::filesystem::is_fifo(file.string() + ".unreadable-2"));
    EXPECT_NE(readFile(file).find(R"("count": 0)"), std::string::npos);
    EXPECT_EQ(host.logged.size(), 2U);
}

TEST_F(LocalStoreTest, KeepsValuesInMemoryAndLogsOnceWhenItCannotWrite) {
    // The host's folder now names a plain file, so nothing can be created beneath it.
    writeFile(host.folder /= "a file", "");
    rt::LocalStore store = open();
    store.set("count", 1U);
    store.set("count", 2U);
    EXPECT_EQ(store.get<std::uint32_t>("count"), 2U);
    EXPECT_EQ(host.logged.size(), 1U);
}

TEST_F(LocalStoreTest, KeepsTheOldValuesWhenKilledInTheMiddleOfAWrite) {
    open().set("count", 1U);
    // The child process that dies takes its file size limit with it. The store is longer than the
    // ten bytes allowed, so the kill comes before the draft can replace the file.
    EXPECT_EXIT(dieWriting(2), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(open().get<std::uint32_t>("count"), 1U);
    EXPECT_TRUE(host.logged.empty());
}

TEST_F(LocalStoreTest, WritesNoDraftThroughALinkThatStandsAtItsName) {
    open().set("count", 1U);
    const auto victim = folder.path() / "victim";
    writeFile(victim, "untouched");
    // Far more names than one write tries, from the first that this process can give on.
    for (int count = 0; count < 5000; ++count) {
        // A draft's name holds the writer's process number, so these links occupy the names that
        // this process would try. Opening one without insisting on a new file would write into the
        // victim.
        std::filesystem::create_symlink(victim, file.string() + ".new-" + std::to_string(getpid()) +
                                                    '-' + std::to_string(count));
    }
    rt::LocalStore store = open();
    store.set("count", 2U);
    EXPECT_EQ(readFile(victim), "untouched");
    // The value lives on in memory, while the file still holds 1.
    EXPECT_EQ(store.get<std::uint32_t>("count"), 2U);
    EXPECT_EQ(host.logged.size(), 1U) << "a write that finds no free draft fails";
    EXPECT_EQ(open().get<std::uint32_t>("count"), 1U);
}

TEST_F(LocalStoreTest, ClearsAwayOnlyTheDraftsOfWritersThatAreGone) {
    open().set("count", 1U);
    EXPECT_EXIT(dieWriting(2), testing::KilledBySignal(SIGXFSZ), "");
    ASSERT_EQ(names().size(), 2U) << "the killed writer left no draft";
    // The names are sorted, and the draft's comes after test.json, which is its prefix.
    const std::string dead = *names().rbegin();  // "test.json.new-<its process>-<count>"
    ASSERT_TRUE(dead.starts_with("test.json.new-")) << dead;
    // Kept are the store itself, a draft whose process still runs, a name that merely resembles a
    // draft, and a draft of the dead writer that belongs to another store, its "test" replaced by
    // "other".
    const std::set<std::string> kept{
        "test.json",
        "test.json.new-" + std::to_string(getpid()) + "-7",
        "test.json.newer",
        "other" + dead.substr(4),
    };
    for (const std::string& name : kept) {
        if (name != "test.json") writeFile(folder.path() / name, "");
    }

    // Opening is enough to clear drafts away, with no save.
    open();
    EXPECT_EQ(names(), kept);
}

TEST_F(LocalStoreTest, SetsAsideUnreadAFileFarLargerThanAStore) {
    // Of the right shape, but for its length. Spaces may follow the JSON, and the zeros of a
    // sparse tail may not, but those are never read.
    const std::string shape = R"({"values": {"flag": true}})";
    const auto ofSize = [&](std::uintmax_t size) {
        // Written one byte over the limit and then resized: one space is cut off for the largest
        // size allowed, nothing changes for one byte more, and a hole is added for 4 GiB.
        writeFile(file, shape + std::string(rt::LocalStore::kLargestFile + 1 - shape.size(), ' '));
        std::filesystem::resize_file(file, size);
    };
    ofSize(rt::LocalStore::kLargestFile);
    EXPECT_TRUE(open().get<bool>("flag"));
    EXPECT_TRUE(host.logged.empty());

    for (const std::uintmax_t size : {rt::LocalStore::kLargestFile + 1, std::uintmax_t{1} << 32}) {
        ofSize(size);
        EXPECT_FALSE(open().get<bool>("flag")) << size;
        ASSERT_FALSE(host.logged.empty());
        EXPECT_THAT(host.logged.back(), testing::HasSubstr("larger than"));
        // Nothing was set or flushed after the set-aside, so no new file has taken its place.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(LocalStoreTest, TwoCopiesOpeningOneUnreadableStoreBothSaveAndSetAsideOnlyIt) {
    // A file that takes a while to judge, so that the other copy often acts in the meantime.
    std::string unreadable = R"({"values": {"flag": true, "names": [)";
    for (int name = 0; name < 4000; ++name) unreadable += R"("ケル", )";
    // The JSON is complete, and what condemns it is a list where a plain value belongs.
    unreadable += R"("ゼファ"]}})";
    const std::set<std::string> left{"test.json", "test.json.unreadable-1"};

    // The outcome depends on how the threads interleave, so one round would prove little.
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        writeFile(file, unreadable);
        FakeHost first = host, second = host;
        std::optional<rt::LocalStore> one, two;
        std::latch start(2);
        const auto copy = [&](FakeHost& own, std::optional<rt::LocalStore>& store) {
            // Neither copy opens before both threads are running.
            start.arrive_and_wait();
            store.emplace(open(own));
            store->flush();
        };
        {
            // Both threads are joined at the end of this block, so the stores are ready for use
            // below.
            const std::jthread a(copy, std::ref(first), std::ref(one));
            const std::jthread b(copy, std::ref(second), std::ref(two));
        }
        // Each copy must still be able to save, including the one that came second to the bad
        // file.
        one->set("count", 1U);
        EXPECT_EQ(open().get<std::uint32_t>("count"), 1U);
        two->set("count", 2U);
        EXPECT_EQ(open().get<std::uint32_t>("count"), 2U);
        // One line between the two: whoever came second must not have set aside the fresh store.
        EXPECT_EQ(first.logged.size() + second.logged.size(), 1U);
        ASSERT_EQ(names(), left);
        ASSERT_EQ(readFile(file.string() + ".unreadable-1"), unreadable);
        // Frees the number, so that the next round expects the same names.
        std::filesystem::remove(file.string() + ".unreadable-1");
    }
}

TEST_F(LocalStoreTest, TwoWritersAtOnceLeaveAWholeStoreAndNoDraft) {
    // Gives the reads below a whole store from the very start.
    open().flush();
    // Each writer takes one off as it finishes, and at zero the reading can stop.
    std::atomic<int> writing = 2;
    const auto writer = [&](FakeHost& own) {
        rt::LocalStore store = open(own);
        for (unsigned count = 1; count <= 300; ++count) store.set("count", count);
        --writing;
    };
    // Each its own host, as the log is no one's to share.
    FakeHost first = host, second = host;
    std::jthread one(writer, std::ref(first)), two(writer, std::ref(second));

    const int broken = brokenReadsWhile(file, writing);
    one.join();
    two.join();
    EXPECT_EQ(broken, 0);
    EXPECT_TRUE(first.logged.empty());
    EXPECT_TRUE(second.logged.empty());
    // Both writers end on 300, so it does not matter which of them saved last.
    EXPECT_EQ(open().get<std::uint32_t>("count"), 300U);
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path());
    }
    EXPECT_EQ(left, std::vector{file});
}

/// Takes the part of a player who is not the owner of what the test made, where the test runs
/// as the superuser, to whom every folder is open.
class AsAPlayer {
public:
    explicit AsAPlayer(const std::filesystem::path& folder) {
        if (geteuid() != 0) return;
        // Has to come before the switch, as the player may write in the folder only once it is
        // open to everyone.
        std::filesystem::permissions(folder, std::filesystem::perms::all);
        // Only the effective user changes. The real one stays the superuser, which allows the way
        // back.
        EXPECT_EQ(seteuid(65534), 0);
    }
    AsAPlayer(const AsAPlayer&) = delete;
    AsAPlayer& operator=(const AsAPlayer&) = delete;
    ~AsAPlayer() {
        // Asks for the real user, since the effective one is no longer 0 here.
        if (getuid() == 0) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
};

/// A folder that no one but the superuser may enter while it lives.
class ShutFolder {
public:
    explicit ShutFolder(std::filesystem::path path) : path_(std::move(path)) {
        std::filesystem::create_directory(path_);
        // Written before the permissions go, after which an ordinary user could not reach it.
        writeFile(path_ / "test.json", R"({"values": {"count": 3}})");
        std::filesystem::permissions(path_, std::filesystem::perms::none);
    }
    ShutFolder(const ShutFolder&) = delete;
    ShutFolder& operator=(const ShutFolder&) = delete;
    // Opened again so that the owner can remove the folder and what is in it.
    ~ShutFolder() { std::filesystem::permissions(path_, std::filesystem::perms::owner_all); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST_F(LocalStoreTest, SetsAsideALinkThatCannotBeFollowedAndNotWhatItLeadsTo) {
    namespace fs = std::filesystem;
    const ShutFolder shut(folder.path() / "shut");
    // A link to itself, one into a folder that may not be entered, and one to a name that does not
    // exist.
    const fs::path links[] = {file.filename(), shut.path() / "test.json", "nowhere.json"};

    for (std::size_t number = 1; const fs::path& target : links) {
        SCOPED_TRACE(target);
        fs::create_symlink(target, file);
        {
            // Lasts just for the opening and the flush; the checks run as the original user again.
            const AsAPlayer player(folder.path());
            open().flush();
        }
        const fs::path aside = file.string() + ".unreadable-" + std::to_string(number++);
        ASSERT_TRUE(fs::is_symlink(aside));
        EXPECT_EQ(fs::read_symlink(aside), target);
        // symlink_status does not follow links, so this shows a real file in the link's place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(open().get<std::uint32_t>("count"), 0U);
        // The number has already moved on for the next round, hence the 1 less.
        ASSERT_EQ(host.logged.size(), number - 1);
        EXPECT_THAT(host.logged.back(), testing::HasSubstr("set aside as " + aside.string()));
        fs::remove(file);
    }
}

TEST_F(LocalStoreTest, WritesAStoreThatItReadsBackOnOneLineWhenItMustAndRefusesALarger) {
    // The count and the flag, then other keys up to a file a few bytes short of the largest.
    std::string compact = R"({"values":{"count":41,"flag":false)";
    // A key takes about ten bytes, so this makes several thousand of them.
    for (int key = 0; compact.size() < 65'520; ++key)
        compact += ",\"k" + std::to_string(key) + "\":1";
    compact += "}}";
    ASSERT_LE(compact.size(), rt::LocalStore::kLargestFile);
    writeFile(file, compact);

    // The usual layout has a space after each colon, which over thousands of keys would exceed the
    // limit, so this save must drop the spacing.
    open().set("count", 42U);
    EXPECT_LE(std::filesystem::file_size(file), rt::LocalStore::kLargestFile);
    rt::LocalStore store = open();
    EXPECT_EQ(store.get<std::uint32_t>("count"), 42U);
    EXPECT_TRUE(host.logged.empty());

    // The text alone is as long as the largest file, so with its key and quotes it cannot fit.
    store.set("name", std::string(rt::LocalStore::kLargestFile, 'x'));
    ASSERT_EQ(host.logged.size(), 1U);
    EXPECT_THAT(host.logged[0], testing::HasSubstr("cannot write"));
    EXPECT_EQ(open().get<std::uint32_t>("count"), 42U);
    // The refused save leaves no draft behind.
    EXPECT_EQ(names(), std::set<std::string>{"test.json"});
}

TEST_F(LocalStoreTest, WritesNothingOnAFlushOfTheValuesThatItRead) {
    open().set("count", 3U);
    rt::LocalStore starting = open();
    open().set("count", 4U);
    // This store still holds the 3 that it read. As nothing was set on it, writing that back would
    // undo the 4.
    starting.flush();
    EXPECT_EQ(open().get<std::uint32_t>("count"), 4U) << "another copy's save was undone";
}

}  // namespace
