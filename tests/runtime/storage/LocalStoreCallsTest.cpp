/*
 * Tests LocalStore against failures and delays that seldom occur by themselves: a copy stalled
 * while it sets a file aside, a lock held too long or not to be had, and a file that cannot be
 * opened for the moment. Hooks on the system calls bring these about for the length of a scope,
 * and threads or a second descriptor play the other copy of the game. The outcome is read back
 * through a fresh open(), the folder's names and the log.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>

#include "runtime/storage/Descriptor.h"
#include "runtime/storage/InterposedCalls.h"
#include "runtime/storage/StoreFolder.h"
#include "support/files.h"

namespace {

/// Set once, by whichever comes first.
class Signal {
public:
    void raise() {
        // Both the flock hook and the saving thread may raise the same signal, and a promise set
        // twice throws.
        std::call_once(once_, [this] { raised_.set_value(); });
    }
    void wait() const { future_.wait(); }

private:
    std::once_flag once_;
    std::promise<void> raised_;
    // Must stay below raised_, as its initialiser takes the future from it.
    std::shared_future<void> future_ = raised_.get_future().share();
};

TEST_F(LocalStoreTest, ACopyThatStallsSettingABadStoreAsideHoldsOffTheSavesOfOthers) {
    rt::LocalStore playing = open();
    playing.set("count", 1U);
    const std::string unreadable = R"({"values": {"count": "many"}})";
    writeFile(file, unreadable);

    // The opening copy stalls in its set-aside until the playing copy has tried to save: it is
    // either held off by the lock or, without one, saves at once.
    Signal stalled, triedToSave;
    std::latch resume(1);
    const interposed::Hooked hooked({
        .beforeRename =
            [&](const char*, const char* to) {
                // Saves rename files too, so only a set-aside is made to stall.
                if (std::string_view(to).find(".unreadable-") != std::string_view::npos) {
                    stalled.raise();
                    resume.wait();
                }
            },
        .flock =
            [&](int descriptor, int operation) {
                const int result = interposed::realFlock(descriptor, operation);
                // The refusal shows that the playing copy met the lock that the stalled one holds.
                if (result != 0 && errno == EWOULDBLOCK) triedToSave.raise();
                return result;
            },
    });
    // A host of its own keeps the two threads off one log and shows which copy wrote the line.
    FakeHost opener = host;
    std::jthread opening([&] { open(opener); });
    stalled.wait();
    std::jthread saving([&] {
        playing.set("count", 2U);
        // Without this, the test would hang if the save never met the lock.
        triedToSave.raise();
    });
    triedToSave.wait();
    resume.count_down();
    // Joined here, as the checks below need both copies to have finished.
    opening.join();
    saving.join();

    EXPECT_EQ(readFile(file.string() + ".unreadable-1"), unreadable);
    // The save waited for its turn, so its 2 stands in the store that replaced the bad one.
    EXPECT_EQ(open().get<std::uint32_t>("count"), 2U);
    EXPECT_EQ(names(), (std::set<std::string>{"test.json", "test.json.unreadable-1"}));
    EXPECT_EQ(opener.logged.size(), 1U);
    EXPECT_TRUE(host.logged.empty());
}

TEST_F(LocalStoreTest, LeavesTheFileAsItIsWhileAnotherCopyHoldsTheLockTooLong) {
    rt::LocalStore playing = open();
    playing.set("count", 1U);
    {
        // As a copy stopped in the middle of its turn would.
        const rt::Descriptor holder(::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY));
        // A flock belongs to the opened description and not to the process, so this one shuts out
        // the store even within the same program.
        ASSERT_EQ(interposed::realFlock(holder.get(), LOCK_EX), 0);
        playing.set("count", 2U);
        playing.set("count", 3U);
        EXPECT_THAT(readFile(file), testing::HasSubstr(R"("count": 1)"));
    }
    // Two saves failed but one line was logged. The lock went with the holder at the end of the
    // block, so the next save succeeds.
    ASSERT_EQ(host.logged.size(), 1U);
    EXPECT_THAT(host.logged[0], testing::HasSubstr(std::strerror(EBUSY)));
    playing.set("count", 4U);
    EXPECT_EQ(open().get<std::uint32_t>("count"), 4U);
    EXPECT_EQ(host.logged.size(), 1U);
}

TEST_F(LocalStoreTest, SavesWithoutTheLockWhenItCannotBeHadAndSaysSoOnce) {
    std::optional<rt::LocalStore> store;
    {
        // Here locking itself fails, which is no sign of another copy at work, so the saves go
        // ahead.
        const interposed::Hooked hooked({.flock = [](int, int) {
            errno = ENOLCK;
            return -1;
        }});
        store.emplace(open());
        store->set("count", 1U);
        store->set("count", 2U);
    }
    EXPECT_EQ(open().get<std::uint32_t>("count"), 2U);
    ASSERT_EQ(host.logged.size(), 1U);
    EXPECT_THAT(host.logged[0], testing::HasSubstr("cannot lock " + folder.path().string()));
}

TEST_F(LocalStoreTest, PlaysOnWithoutSavingWhenTheFileCannotBeOpenedForNow) {
    open().set("count", 5U);
    for (std::size_t logged = 1; const int error : {EMFILE, ENFILE, ENOMEM}) {
        SCOPED_TRACE(error);
        std::optional<rt::LocalStore> store;
        {
            const interposed::Hooked hooked({.open = [&](const char* path, int flags) {
                // Other opens go through, so the store's file alone is out of reach.
                if (path != file) return interposed::realOpen(path, flags);
                errno = error;
                return -1;
            }});
            store.emplace(open());
        }
        EXPECT_EQ(store->get<std::uint32_t>("count"), 0U);
        // The file can be opened again by now, but this store never read the 5 in it and must not
        // write over it.
        store->set("count", 6U);
        EXPECT_EQ(open().get<std::uint32_t>("count"), 5U);
        ASSERT_EQ(host.logged.size(), logged++);
        EXPECT_THAT(host.logged.back(), testing::HasSubstr(std::strerror(error)));
        // A passing shortage says nothing against the file, so it is not set aside.
        EXPECT_EQ(names(), std::set<std::string>{"test.json"});
    }
}

}  // namespace
