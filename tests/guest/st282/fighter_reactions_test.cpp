// The fighting kind's recognisers (the standard slots, then its own seven in order) and its reaction
// step (the break-out, then the pending reaction by the stage's setter or GAME.BIN's).
#include <gtest/gtest.h>

#include <vector>

#include "st282_rig.h"

namespace {

// Checks two routines by the order of their calls. The first feeds the fighting kind's input
// recognisers to F_0606925C, one slot after another; the second handles the break-out and then
// passes control to a reaction routine. Both targets and helpers are stubbed, so the recorded
// addresses and registers are the result. The order matters in both, and the lists are therefore
// compared whole.
constexpr uint32_t A = 0x060C1000;

TEST(St282FighterReactions, RecognisersInOrder) {
    // The first entry is the whole routine. The second lies past the standard slots and past the
    // first recogniser call, so it makes six calls and not eight.
    for (uint32_t entry : {0x0609AFC4u, 0x0609AFD8u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st282_module};
        f.stub(game::F_0606CE6E);
        f.stub(game::F_0606925C);
        const bool inner = entry == 0x0609AFD8u;
        if (inner) {
            // The part-way entry needs the frame already built: the caller's R14 and R13, then the
            // return address. R13 holds the routine that is called over and over, and R14 holds
            // the actor.
            f.push_arg(0x0600E000);
            f.push_arg(0x0600D000);
            f.push_arg(0x06004440);
            f.c.r[13] = game::F_0606925C;
            f.c.r[14] = A;
            EXPECT_EQ(gt_hex(f.run_raw(entry)), "06004440");
        } else {
            f.c.r[4] = A;
            f.run(entry);
        }
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            if (c.addr == game::F_0606CE6E) got.push_back(0);
            // Packs a call into one word, the slot number from R6 in the top byte and the low 24
            // bits of R5 below: slot 8 with 092C50 reads 0x08092C50. A plain 0 marks the standard
            // slots.
            if (c.addr == game::F_0606925C) got.push_back(c.r[6] << 24 | (c.r[5] & 0xFFFFFF));
        }
        std::vector<uint32_t> want = {0x08092C50, 0x0A092CEC, 0x0B092CFE, 0x0C092D52,
                                      0x0D092D82, 0x0E092E96, 0x0F092EAE};
        if (inner)
            want.erase(want.begin());
        else
            want.insert(want.begin(), 0);
        EXPECT_EQ(got, want);
    }
}

TEST(St282FighterReactions, BreakOutThenThePendingReaction) {
    struct row {
        const char *name;
        // Breaking out takes three things together: an action from 96 to 98, a negative AX and a
        // press of 0x0004. The rows at 95 and 99 and the one with AX 0 sit just outside these
        // limits.
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool breaks;
        uint32_t then;
    };
    const row rows[] = {
        {"action 97 breaks out", 97, -0x1000, 0x0004, 0, true, game::F_06069540},
        {"action 96 breaks out", 96, -1, 0x0005, 0, true, game::F_06069540},
        {"action 98 breaks out", 98, -1, 0x0004, 0, true, game::F_06069540},
        {"no pull back", 97, 0, 0x0004, 0, false, game::F_06069540},
        {"another button", 97, -0x1000, 0x0001, 0, false, game::F_06069540},
        {"action 99", 99, -0x1000, 0x0004, 0, false, game::F_06069540},
        {"action 95", 95, -0x1000, 0x0004, 0, false, game::F_06069540},
        {"reaction 184: the stage's setter", 16, 0, 0, 184, false, st282::F_0609A502},
        {"a break-out still reacts", 97, -1, 0x0004, 184, true, st282::F_0609A502},
        {"reaction 3: GAME.BIN's", 16, 0, 0, 3, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st282_module};
        f.fill(A, A + 440, 0);
        for (uint32_t s : {game::F_06069540, st282::F_0609A502}) f.stub(s);
        // Spoiling R4 here forces the routine to load the actor again before its tail jump;
        // without this, a forgotten reload would go unnoticed.
        f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });  // R4 is the setter's to change
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, (uint32_t)w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.c.r[14] = 0x0600E000;
        f.run(st282::F_0609B608);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor again for the tail";
        }
        std::vector<uint32_t> want;
        // A break-out does not replace the reaction: the tail call follows in every row, whether
        // or not F_0606B144 was called.
        if (w.breaks) want.push_back(game::F_0606B144);
        want.push_back(w.then);
        EXPECT_EQ(got, want);
        EXPECT_EQ(gt_hex(f.calls.back().r[14]), "0600E000") << "R14 popped before the tail";
    }
}

}  // namespace
