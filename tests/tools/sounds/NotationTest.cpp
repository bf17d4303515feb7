/*
 * Passes short pieces of notation through the reader and, for the last two tests, on through the
 * mixdown. The reader is checked by the exact text of its errors and by the start, length and
 * pitch of the notes it yields. The mixdown is checked by measuring the samples themselves.
 */
#include <gmock/gmock.h>

#include "sounds/Loudness.h"
#include "sounds/Mixdown.h"
#include "sounds/Reader.h"

namespace sounds {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StrEq;
using testing::ThrowsMessage;

/// At this tempo and meter a step lasts a second.
constexpr auto preamble = R"(
    instrument plain gate=100
    loudness -20 at 10
    tempo 60
    meter 4 of 1
)";

// The preamble is a source of its own, so line numbers in errors count from the first line of
// `text`.
Sound read(const std::string& text) {
    return readSound({"ensemble.txt", preamble}, {"tune.sound", text});
}

TEST(Notation, RefusesABrokenSourceWithItsFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"loop\na: @plain c4:4 | d4 |\n\nb: @plain c3:4 |",
         R"(4: voices of unequal length: "b" ends after bar 1 of 2)"},
        {"a: @plain c4:4 |\n# comment\na: c4:2 d4:1 |", "3: bar 2 has 3 steps instead of 4"},
        {"a: @plain c4:4 | c4", "1: the line does not end with a bar line"},
        {"a: @plain h4:4 |", R"(1: "h4" is not a note)"},
        {"a: @plain c4:0 |", R"(1: "0" is not a number from 1 to 256)"},
        {"a: @tuba c4:4 |", R"(1: unknown instrument "tuba")"},
        {"a: c4:4 |", "1: choose an instrument with @ before the first note"},
        {"a: -:4 |", "1: there is no note to hold"},
        {"a: % |", "1: there is no bar to repeat"},
        {"a: @plain c4:4 |\nplay coda", R"(2: unknown section "coda")"},
        {"loop\nlength 900\na: @plain c4:4 |", "2: a looping piece is as long as its bars"},
        {"length 900\na: @plain c4:2 d4 |", "1: the sound ends before its last note starts"},
        {"tone pitch=c4 length=50 wobble=3", R"(1: unknown setting "wobble")"},
        {"tone pitch=c4", R"(1: "length" is missing)"},
        {"say 塔 length=300 pitch=c3", R"(1: "塔" is not written in hiragana)"},
        {"tempo", R"(1: expected "tempo BEATS")"},
        {"# nothing", "1: there is nothing to hear"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { read(text); },
                    ThrowsMessage<SourceError>(StrEq(std::string("tune.sound:") + message)));
    }
}

// The section has 8 steps, which last 4 s at tempo 120 and 8 s at tempo 60. Played fast first, bb4
// starts at step 2, or 1 s, and the hold in the next bar extends it from 2 steps to 4, or 2 s. The
// mark after c#5 halves its 2 steps to one, 0.5 s.
TEST(Notation, PlaysSectionsInOrderEachAtItsOwnTempo) {
    const Sound sound = read(R"(
        loop
        section slow
        a: @plain a4:1 . bb4:2 | - c#5' |
        tempo 120
        section fast
        a: as slow
        play fast slow)");
    std::vector<std::tuple<double, double, double>> played;
    for (const Note& note : sound.notes)
        played.emplace_back(note.start, note.length, note.pitch.at(0));
    EXPECT_THAT(played,
                ElementsAre(FieldsAre(0, 0.5, 69), FieldsAre(1, 2, 70), FieldsAre(3, 0.5, 73),
                            FieldsAre(4, 1, 69), FieldsAre(6, 4, 70), FieldsAre(10, 1, 73)));
    EXPECT_THAT(sound.length, DoubleEq(12));
}

TEST(Mixdown, ANoteIsInTuneAndAsLoudAsAskedAtTheGamesVolume) {
    const Samples samples = mixDown(read("length 1000\ntone wave=triangle pitch=a4 length=1000"));
    int cycles = 0;
    // Each cycle crosses zero upwards once, so one second of a4 counts about 440.
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    // A triangle of -20 LUFS peaks at 0.19, and volume 10 halves what is in the file.
    EXPECT_NEAR(peakOf(samples), 0.38, 0.03);
}

TEST(Mixdown, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    // The tone ends at 1100 ms, so its last 100 ms wrap round and cover the 50 ms examined below.
    const Samples loop = mixDown(read("loop\nlength 1000\ntone at=900 pitch=a4 length=200"));
    ASSERT_EQ(loop.size(), samplesIn(1));
    const Samples start(loop.begin(), loop.begin() + samplesIn(0.05));
    EXPECT_GT(peakOf(start), 0.8 * peakOf(loop));
}

}  // namespace
}  // namespace sounds
