/*
 * Tests how cgiManager escapes text and how it posts forms. Escaping is checked as text in and
 * text out; for posts, the fixture joins a headless session with a server in the same process. A
 * send returns before its answer is there, and the tests let server and game run by turns until
 * enough has happened. Bodies that come back through returnCgi gather in echoes under the id of
 * their send.
 */
#include "game/utils/cgiManager.h"

#include <gmock/gmock.h>

#include "host/headless/Session.h"
#include "runtime/codec/Uri.h"
#include "runtime/net/FormPost.h"
#include "support/LoopbackServer.h"
#include "support/eventually.h"

namespace {

using velmor::cgiManager;
using Case = std::pair<const char*, const char*>;

TEST(EscapeCodec, EncodesFiveSigns) {
    // A sign gets a word of its own even beside an equal one, so && becomes _and__and_. Brackets,
    // plus, minus and the underscore pass unchanged.
    for (const auto& [text, escaped] :
         {Case{"", ""}, Case{"a&&b=c", "a_and__and_b_equal_c"}, Case{"[x]+(y)-z_", "[x]+(y)-z_"},
          Case{"='%\"=%", "_equal__sgl__pct__dbl__equal__pct_"}}) {
        EXPECT_EQ(cgiManager::encodeSign(text), escaped);
    }
}

TEST(EscapeCodec, DecodesTwelveWordsOneOfEachPerPass) {
    // A pass replaces the first _and_ before it looks for _pct_. In _pct_and_ the shared
    // underscore therefore goes to _and_, which leaves _pct without its end. _and_and_and_ turns
    // into &and_and_ in the first pass and into &and& in the second.
    for (const auto& [escaped, text] :
         {Case{"", ""}, Case{"_and_ _pct_and_", "& %and_"}, Case{"_pct_and_", "_pct&"},
          Case{"_and_and_and_", "&and&"},
          Case{"_equal__kakko4__kakko3__kakko2__kakko1__minus__plus__dbl__sgl__pct__yen__and_"
               "_and__equal_",
               "=)(][-+\"'%\\&&="}}) {
        EXPECT_EQ(cgiManager::decodeSign(escaped), text);
    }
}

/// The game's sender and a server on this machine, with what came back to the owner by id.
class FormSender : public testing::Test {
protected:
    FormSender() {
        // Keeps a proxy named in the environment from taking posts that are meant for this
        // machine.
        setenv("no_proxy", "127.0.0.1", 1);
        cgi.returnCgi.connect(game.root.life().bind(
            [this](const std::string& id, const std::string& body) { echoes[id] += body; }));
    }

    host::Session game;
    LoopbackServer server;
    cgiManager& cgi = *game.root.cgi;
    std::map<std::string, std::string> echoes;
};

TEST_F(FormSender, ReportsEachSuccessUnderItsIdAndNoFailure) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    cgi.send("refused", LoopbackServer().address, {});
    cgi.send("not the web", "file:///dev/null", {});
    cgi.send("error", server.address + "/500", {});
    cgi.send("empty", server.address + "/200", {});
    cgi.send("prepared", server.address + "/200", {"a=b あ/", ""});
    cgi.send("plain", server.address + "/200", {"a=b&あ"}, false, false);
    EXPECT_TRUE(echoes.empty());
    ASSERT_TRUE(eventually([&] {
        server.serve();
        game.wait(0.1);
        // Six sends make four answers, since the first two do not lead to this server, and of
        // those four the one from /500 brings no echo.
        return server.answered == 4 && echoes.size() >= 3;
    }));
    game.wait(1);

    EXPECT_EQ(echoes.size(), 3U);
    EXPECT_EQ(echoes["empty"], "checkNo=" + game.app.settings.accessCode);
    // One layer of URL encoding is undone by get, and what is left is the sender's own work: =
    // became _equal_, then the blank and the あ were percent-encoded, while / stayed.
    EXPECT_EQ(rt::UrlVariables(echoes["prepared"]).get("d0"), "a_equal_b%20%E3%81%82/");
    EXPECT_THAT(echoes["prepared"], testing::EndsWith("&d1="));
    EXPECT_EQ(rt::UrlVariables(echoes["plain"]).get("d0"), "a=b&あ");

    // The session is torn down with this post unanswered, as nobody serves it any more.
    cgi.send("still in flight at the end", server.address + "/200", {});
    game.wait(0.1);
}

TEST_F(FormSender, GivesUpOnAnAnswerBeyondItsLimitAndLogsEachFailure) {
    const std::string limit = std::to_string(rt::kLargestFormAnswer);
    const std::string beyond = std::to_string(rt::kLargestFormAnswer + 1);
    const std::pair<std::string, bool> paths[] = {
        {"/200/" + limit, true},
        {"/200/" + beyond, false},
        {"/200/" + limit + "/undeclared", true},
        {"/200/" + beyond + "/undeclared", false},
        {"/503", false},
    };
    for (const auto& [path, taken] : paths) cgi.send(path, server.address + path, {});
    ASSERT_TRUE(eventually([&] {
        server.serve();
        game.wait(0.1);
        // A path ends either as an echo or as a logged line, so the sum reaches five.
        return echoes.size() + game.host.logged.size() >= std::size(paths);
    }));
    game.wait(1);

    for (const auto& [path, taken] : paths) {
        EXPECT_EQ(echoes.contains(path), taken) << path;
        if (taken) {
            EXPECT_EQ(echoes[path].size(), rt::kLargestFormAnswer) << path;
        }
        const auto mentions = [&](const std::string& line) {
            // The blank after the path keeps a line about an undeclared variant from counting for
            // the path that it begins with.
            return line.starts_with("the form post to " + server.address + path + " failed: ");
        };
        EXPECT_EQ(std::ranges::count_if(game.host.logged, mentions), taken ? 0 : 1) << path;
    }
}

}  // namespace
