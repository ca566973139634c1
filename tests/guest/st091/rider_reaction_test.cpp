// The rider kind's reaction step (the flying kind's of another stage, run under this stage's table):
// the stun words held at 9999 and GAME.BIN's knock-back for the pending reaction by a tail jump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Base of the one actor record used here. Each row clears 440 bytes from it, so a field the row
// does not set reads as 0.
constexpr uint32_t A = 0x060C4800u;

TEST(St091RiderReaction, KnockBackByReaction) {
    struct {
        const char *name;
        uint8_t reaction;
        // Signed on purpose: reactions 24 and 25 split on the sign of the points. 0 and 1 count as
        // points left, while -1 and -0x8000 count as beaten.
        int16_t points;
        uint32_t to;  // 0: returns
    } rows[] = {
        {"2: by the hit strength", 2, 0, game::F_0606B5B4},
        {"9: by the hit strength, the other", 9, 0, game::F_0606B69C},
        {"10: fixed", 10, 0, game::F_0606B786},
        {"11: fixed, the other", 11, 0, game::F_0606B7E8},
        {"254: as 12", 254, 0, game::F_0606B826},
        {"255: as 13", 255, 0, game::F_0606B908},
        {"14", 14, 0, game::F_0606BCC8},
        {"15", 15, 0, game::F_0606BD60},
        {"17: as 16", 17, 0, game::F_0606BE0A},
        {"19: as 18", 19, 0, game::F_0606BE90},
        {"20", 20, 0, game::F_0606B9F0},
        {"21", 21, 0, game::F_0606BA8C},
        {"24 with points left", 24, 0, game::F_0606BC82},
        {"24 beaten", 24, -1, game::F_0606B826},
        {"25 with points left", 25, 1, game::F_0606BC82},
        {"25 beaten", 25, -0x8000, game::F_0606B908},
        {"none pending", 0, 0, 0},
        {"1: none", 1, 0, 0},
        {"26: past the table", 26, 0, 0},
        {"253: past the table", 253, 0, 0},
    };
    // All thirteen destinations are stubbed for every row, so a wrong choice is recorded as a
    // wrong address instead of running the real knock-back on a mostly empty record.
    const uint32_t all[] = {game::F_0606B5B4, game::F_0606B69C, game::F_0606B786, game::F_0606B7E8,
                            game::F_0606B826, game::F_0606B908, game::F_0606B9F0, game::F_0606BA8C,
                            game::F_0606BC82, game::F_0606BCC8, game::F_0606BD60, game::F_0606BE0A,
                            game::F_0606BE90};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st091_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, r.reaction);
        f.put16(A + act::POINTS, (uint16_t)r.points);
        // Starts away from 9999, so the check below proves that the step writes the word, also in
        // the rows where no reaction is taken.
        f.put16(A + act::STUN, 3);
        for (uint32_t s : all) f.stub(s);
        f.c.r[4] = A;
        f.run(st091::F_0609D36C);
        std::vector<uint32_t> called;
        for (auto &k : f.calls) {
            called.push_back(k.addr);
            EXPECT_EQ(k.r[4], A);
        }
        // The whole call list is compared: one destination and nothing else, or no call when the
        // row's address is 0.
        EXPECT_EQ(called, r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
        // The range runs to the end of the halfword at STUN_MAX. The pending reaction and the
        // points lie outside what the step may change.
        f.expect_ram_only({{A + act::STUN, A + act::STUN_MAX + 2}});
    }
}

}  // namespace
