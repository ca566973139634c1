// The fighter of parameter block 0x0609354C that ST03VS.BIN holds at its own addresses and ST161.BIN
// (its thrust fighter) 0xDAC lower, one body for both: the movement, ground attack, air attack and
// command checks by the pad words and completed slots, the check sequence and motion step, the reaction
// step, reaction 184 and the two starters. Each module's test names its module and shift and runs these
// cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/type_354c_rig.h"

namespace stage_type_354c_cases {

// Each row puts a held word, action, facing and stance into a zeroed actor, runs the whole
// movement check and names the single setter it may reach. Rows that hold several bits fix the
// precedence: 0x8002 takes the depth setter although the guard bit 0x0002 is held too, and 0x0050
// in action 25 passes over the jump and ends in the turn.
inline void movement_check_picks_one_setter(const stage_held_at &k) {
    struct row {
        const char *name;
        uint16_t h;
        uint8_t a, f, s;
        uint32_t setter;  // 0: none
        uint8_t facing;   // afterwards
    };
    // Facing decides whether a direction bit turns or walks. With facing 0, 0x0040 in action 16 is
    // a turn and leaves facing 1, while 0x0080 is a walk and leaves it 0; with facing 1 the two
    // bits swap roles. A facing of 2 matches neither case, so 0x00C0 then does nothing.
    const row rows[] = {
        {"depth bit with the guard", 0x8002, 16, 0, 0, game::F_0606C25C, 0},
        {"depth bit 0x0800 with right", 0x0880, 16, 0, 0, game::F_0606C25C, 0},
        {"guard, jump and stance: 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard and stance: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard alone: 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"jump held during the jump: the turn next", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"jump held alone during the jump", 0x0010, 25, 0, 0, 0, 0},
        {"turn from facing +X", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn while walking", 0x0080, 22, 1, 0, game::F_0606AAAC, 0},
        {"no turn during the turn", 0x0040, 17, 0, 0, 0, 0},
        {"the turn with 0x20 goes down", 0x0060, 17, 0, 0, game::F_0606AA5C, 0},
        {"lower-stance turn from facing +X", 0x0060, 20, 0, 1, game::F_0606AAF4, 1},
        {"lower-stance turn from facing -X", 0x00A0, 20, 1, 1, game::F_0606AAF4, 0},
        {"no lower-stance turn in action 19", 0x0060, 19, 0, 1, 0, 0},
        {"standing with 0x20 goes down", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"already going down", 0x0020, 20, 0, 0, 0, 0},
        {"0x20 released rises", 0x0000, 18, 0, 1, game::F_0606AA84, 0},
        {"no rise again in action 21", 0x0000, 21, 0, 1, 0, 0},
        {"walk toward +X", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk toward -X from action 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"no walk from action 18", 0x0080, 18, 0, 0, 0, 0},
        {"walking with nothing held stands", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking with 0x10 jumps", 0x0010, 22, 0, 0, game::F_0606AB4E, 0},
        {"facing 2: no turn nor walk", 0x00C0, 16, 2, 0, 0, 2},
        {"nothing held", 0x0000, 16, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k.m);
        r.f.put16(A + act::HELD, w.h);
        r.f.put8(A + act::ACTION, w.a);
        r.f.put8(A + act::FACING, w.f);
        r.f.put8(A + act::CROUCH, w.s);
        r.run(k.at(st03vs::F_0609B5B4));
        // The whole call list is compared, so a second setter after the right one fails the row as
        // surely as a wrong one.
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // The setters are stubs that only overwrite R4, so a changed facing here must have been
        // written by the check itself before or after its call.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
}

// The movement check's inner entries with R14 (the action) and R5 (the held word) as handed over.
inline void movement_check_entries(const stage_held_at &k) {
    struct row {
        const char *name;
        uint32_t entry;
        // These two go into R14 and R5, not into the record, whose action and held word stay 0. A
        // setter reached here was therefore chosen from the registers.
        uint32_t action, held;
        bool t;
        uint8_t f, s;
        uint32_t setter;
    };
    // Entering late skips the tests that come before. Action 25 with 0x0010 starts nothing through
    // the full check, yet jumps from 0x0609B63A. At 0x0609B744 the T flag alone decides: action 16
    // with T stops, action 22 without T does not.
    const row rows[] = {
        {"from the depth test", k.at(0x0609B5C0u), 16, 0x2000, false, 0, 0, game::F_0606C25C},
        {"from the jump test: action 25 jumps too", k.at(0x0609B63Au), 25, 0x0010, false, 0, 0,
         game::F_0606AB4E},
        {"the lower-stance turn of facing -X", k.at(0x0609B6A8u), 16, 0x0080, false, 1, 1, game::F_0606AAF4},
        {"the walk", k.at(0x0609B704u), 1, 0x0080, false, 0, 0, game::F_0606AB1C},
        {"the stop with T", k.at(0x0609B744u), 16, 0x0000, true, 0, 0, game::F_0606AA00},
        {"no stop without T", k.at(0x0609B744u), 22, 0x0000, false, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k.m);
        r.f.put8(A + act::FACING, w.f);
        r.f.put8(A + act::CROUCH, w.s);
        // Stands in for the R14 that the routine's own beginning would have saved. These entries
        // lie past that point but still pop it on the way out, so without this word they would
        // take whatever lies on the stack.
        r.f.push_arg(0x12345678);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[4] = A, r.f.c.r[5] = w.held, r.f.c.r[14] = w.action, r.f.c.t = w.t;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "12345678") << "R14 popped";
        // One 4-byte word was popped and nothing else was left on the stack or taken from it.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 4));
    }
}

// Completed command slots are tried before the buttons, and a start from either returns 1 in R0.
// Slots 2 and 3 are passed over in action 23 and slot 4 in action 24, so a run or back step does
// not restart itself; a slot passed over keeps its completed byte for later.
inline void ground_attack_check(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t a;
        std::vector<uint32_t> slots;  // completed
        uint16_t h, p;
        std::vector<uint32_t> calls;
        uint32_t r0;
        std::vector<uint32_t> cleared;  // slots whose completed byte is 0 afterwards
        uint8_t facing;
    };
    // Both starters belong to the module under test, so they are handed to the rig as extra stubs.
    // Only the choice between them is checked here; what they write is left to run_and_back_step.
    const uint32_t RUN = k.at(st03vs::F_0609B9CC), STEP = k.at(st03vs::F_0609BA30);
    // The held word selects the attack group and the pressed word the attack. 0x20 held turns 0x01
    // from 162 into 170 and 0x04 from 160 into 168. The box goes only with 0x04 and a direction
    // alone: 0x40 requests it, 0x90 does not. With both buttons, pressed word 5, 0x01 wins and no
    // box is requested.
    const row rows[] = {
        {"slot 2: the run toward +X", 16, {2}, 0, 0, {RUN}, 1, {2}, 0},
        {"slots 2 and 3: slot 2's run only", 16, {2, 3}, 0, 0, {RUN}, 1, {2}, 0},
        {"slot 3: the run toward -X", 16, {3}, 0, 0, {RUN}, 1, {3}, 1},
        {"running: slots 2 and 3 left, slot 4 steps back", 23, {2, 3, 4}, 0, 0, {STEP}, 1, {4}, 9},
        {"stepping back: slot 4 left, slot 2 runs", 24, {2, 4}, 0, 0, {RUN}, 1, {2}, 0},
        {"stepping back with slot 4 only: the buttons", 24, {4}, 0, 1, {game::F_0606AF70}, 1, {}, 9},
        {"a completed slot wins over a button", 16, {4}, 0, 1, {STEP}, 1, {4}, 9},
        {"+X alone and 0x01: 162", 16, {}, 0x80, 1, {game::F_0606AF70}, 1, {}, 9},
        {"-X alone and 0x04: 160 and its box",
         16,
         {},
         0x40,
         4,
         {game::F_0606AF0C, game::F_0606E0E0},
         1,
         {},
         9},
        {"+X with 0x10 and 0x04: 160 without the box", 16, {}, 0x90, 4, {game::F_0606AF0C}, 1, {}, 9},
        {"0x20 and 0x01: 170", 16, {}, 0x20, 1, {game::F_0606B058}, 1, {}, 9},
        {"0x20 with +X and 0x04: 168", 16, {}, 0xA0, 4, {game::F_0606AFD4}, 1, {}, 9},
        {"0x20 and no button", 16, {}, 0x20, 0, {}, 0, {}, 9},
        {"no direction and 0x04: 160", 16, {}, 0, 4, {game::F_0606AF0C}, 1, {}, 9},
        {"0x10 alone and 0x01: 162", 16, {}, 0x10, 1, {game::F_0606AF70}, 1, {}, 9},
        {"both buttons: 0x01 wins", 16, {}, 0x40, 5, {game::F_0606AF70}, 1, {}, 9},
        {"nothing", 16, {}, 0x80, 0, {}, 0, {}, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k.m, {RUN, STEP});
        r.f.put8(A + act::ACTION, w.a);
        // 9 is neither facing the check writes, so a row that ends with 9 shows facing was left
        // alone, while slot 2 must leave 0 and slot 3 must leave 1.
        r.f.put8(A + act::FACING, 9);
        for (uint32_t n : w.slots) r.f.put8(A + done_of(n), 1);
        r.f.put16(A + act::HELD, w.h);
        r.f.put16(A + act::PRESSED, w.p);
        // The 24 bytes are the whole request: four left alone, two single bytes at +4 and +5, then
        // nine 16-bit words from +6 to +23. The 0xEE pattern makes a missing or stray write
        // visible.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        r.run(k.at(st03vs::F_0609B756));
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        for (uint32_t n : {2u, 3u, 4u}) {
            // A slot reads 1 afterwards only if the row completed it and does not list it as
            // cleared. With slots 2 and 3 completed, slot 2 drops to 0 and slot 3 stays 1.
            const bool set = std::find(w.slots.begin(), w.slots.end(), n) != w.slots.end();
            const bool cleared = std::find(w.cleared.begin(), w.cleared.end(), n) != w.cleared.end();
            EXPECT_EQ(r.f.get8(A + done_of(n)), set && !cleared ? 1u : 0u) << "slot " << n;
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // Only the row for 160 with its box makes two calls, so the length of the list is enough
        // to pick it out.
        const bool boxed = w.calls.size() == 2;
        EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), boxed ? 0xB8u : 0xEEu);
        if (boxed) {
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
            // Read as signed 16-bit values, 0xFFF8 is -8, so the first two words are 8 and -8.
            const uint16_t box[9] = {8, 0xFFF8, 0, 24, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), box[i]) << i;
            EXPECT_EQ(r.f.get32(game::BOX_REQUEST), 0xEEEEEEEEu) << "bytes +0 to +3 untouched";
        }
    }
}

// Two routines share one table, told apart by the entry. The air check reads the buttons, with
// 0x20 held choosing 177 over 176 for 0x04 but making no difference to 0x01. The command check
// reads completed slots only: pressed word 5 with no slot starts nothing.
inline void air_attack_and_command_checks(const stage_held_at &k) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t h, p;
        std::vector<uint32_t> slots;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const row rows[] = {
        {"air: 0x01 gives 178", k.at(st03vs::F_0609B89E), 0x20, 1, {}, {game::F_0606B100}, 1},
        {"air: 0x04 with 0x20 gives 177", k.at(st03vs::F_0609B89E), 0x20, 4, {}, {game::F_0606B0DE}, 1},
        {"air: 0x04 gives 176", k.at(st03vs::F_0609B89E), 0x80, 4, {}, {game::F_0606B0BC}, 1},
        {"air: both buttons, 0x01 wins", k.at(st03vs::F_0609B89E), 0, 5, {}, {game::F_0606B100}, 1},
        {"air: 0x20 and no button", k.at(st03vs::F_0609B89E), 0x20, 0, {}, {}, 0},
        {"air: nothing", k.at(st03vs::F_0609B89E), 0, 0, {}, {}, 0},
        {"command: slot 1 gives 46", k.at(0x0609B934u), 0, 0, {1, 11}, {game::F_0606C55E}, 1},
        {"command: slot 11 gives 218", k.at(0x0609B934u), 0, 0, {11}, {game::F_06081174}, 1},
        {"command: none", k.at(0x0609B934u), 0, 5, {}, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k.m);
        r.f.put16(A + act::HELD, w.h);
        r.f.put16(A + act::PRESSED, w.p);
        for (uint32_t n : w.slots) r.f.put8(A + done_of(n), 1);
        r.run(w.entry);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        if (w.entry == k.at(0x0609B934u) && !w.calls.empty()) {
            // The slot is worked out from the recorded callee: F_0606C55E belongs to slot 1, and
            // the only other command setter, F_06081174, to slot 11.
            const uint32_t n = w.calls[0] == game::F_0606C55E ? 1 : 11;
            EXPECT_EQ(r.f.get8(A + done_of(n)), 0u);
            if (n == 1) {
                EXPECT_EQ(r.f.get8(A + done_of(11)), 1u) << "slot 11 left";
            }
        }
    }
}

// Action 192 needs three things together: an action from 96 to 98, a negative value at AX and 0x04
// newly pressed. It does not end the step; the reaction is still handled afterwards, by the
// fighter's own routine for 184 and by the common dispatch for other values, 0 included.
inline void reaction_step(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t a;
        uint32_t ax;
        uint16_t p;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t OWN = k.at(st03vs::F_0609B516), COMMON = game::F_06069540, A192 = game::F_0606B144;
    const row rows[] = {
        {"action 97, braking, 0x04: 192 then the dispatch", 97, 0xFFFF0000u, 4, 0, {A192, COMMON}},
        {"action 96 at rest", 96, 0, 4, 0, {COMMON}},
        {"action 98, braking, 0x01", 98, 0x80000000u, 1, 0, {COMMON}},
        {"action 99", 99, 0xFFFF0000u, 4, 0, {COMMON}},
        {"reaction 184: the own reaction", 16, 0, 0, 184, {OWN}},
        {"192 and then reaction 184", 96, 0xFFFFFFFFu, 4, 184, {A192, OWN}},
        {"reaction 56: the dispatch", 16, 0, 0, 56, {COMMON}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k.m, {OWN});
        r.f.put8(A + act::ACTION, w.a);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.p);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(k.at(0x0609B97Au));
        EXPECT_EQ(r.called(), w.calls);
        // The stub for 192 leaves 0xDEAD0004 in R4, so in the rows that call it first the step
        // must load the actor again before the last call.
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        // PR still holds the return address the test started with, so the callee returns straight
        // to the step's caller.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
    // Reaction 184 itself: on the floor, out of the stance, no carried speed.
    rig r(k.m);
    // Floor and height start out different so that the copy of one into the other shows.
    r.f.put32(A + act::FLOOR, 0x00500000);
    r.f.put32(A + act::HEIGHT, 0x00300000);
    r.f.put8(A + act::CROUCH, 1);
    r.f.put32(A + act::CARRY, 0x12345);
    r.run(k.at(st03vs::F_0609B516));
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(r.f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(r.f.get32(A + act::HEIGHT), 0x00500000u);
    EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
}

inline void check_sequence_and_motion_step(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t checks, reaction;
        // Only the low byte of this result ends the sequence: 0x100 lets the air check follow, 1
        // stops it.
        uint32_t attack_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = k.at(st03vs::F_0609B5B4), ATTACK = k.at(st03vs::F_0609B756),
                   AIR = k.at(st03vs::F_0609B89E);
    // 0x0B sets bits 0, 1 and 3, which select movement, ground attack and air attack in that
    // order.
    const row rows[] = {
        {"all three", 0x0B, 0, 0x100, {MOVE, ATTACK, AIR}},
        {"an attack started ends the sequence", 0x0B, 0, 1, {MOVE, ATTACK}},
        {"bit 3 alone", 0x08, 0, 0, {AIR}},
        {"bits 2 and 4 select nothing", 0x14, 0, 0, {}},
        {"a pending reaction blocks all", 0x0B, 0x80, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k.m, {MOVE, AIR});
        r.f.stub_ret(ATTACK, w.attack_r0);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(k.at(st03vs::F_0609B54A));
        EXPECT_EQ(r.called(), w.calls);
    }
    // The motion step: the checks again only on a re-run flag of 1, which a pending reaction still
    // blocks; the flag is cleared after.
    for (const auto &[rerun, reaction, checked] : {std::tuple{1, 0, true}, {2, 0, false}, {1, 5, false}}) {
        SCOPED_TRACE(rerun * 10 + reaction);
        rig r(k.m, {MOVE});
        r.f.put8(A + act::RERUN, rerun);
        r.f.put8(A + act::REACTION, reaction);
        // Bit 0 alone is set and the check sequence runs for real, so a recorded MOVE is the sign
        // that the motion step went through the checks again.
        r.f.put8(A + act::CHECKS, 0x01);
        r.run(k.at(0x0609B58Cu));
        const std::vector<uint32_t> want =
            checked ? std::vector<uint32_t>{game::F_0606943C, MOVE} : std::vector<uint32_t>{game::F_0606943C};
        EXPECT_EQ(r.called(), want);
        // A flag of 1 is cleared even when the pending reaction 5 kept the checks from running,
        // while a flag of 2 is left as it was.
        EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : (uint32_t)rerun);
    }
}

// The two starters run for real here. Each field is seeded with its own value first, so one that
// is cleared, one that is set and one that is left alone can be told apart.
inline void run_and_back_step(const stage_held_at &k) {
    for (const bool run : {true, false}) {
        SCOPED_TRACE(run ? "run" : "back step");
        rig r(k.m);
        r.f.put32(A + act::VDEPTH, 0x11);
        r.f.put32(A + act::AHEIGHT, 0x22);
        r.f.put32(A + act::CARRY, 0x33);
        // The stance starts as the opposite of what the starter must leave: the run goes from 1 to
        // 0, the back step from 0 to 1.
        r.f.put8(A + act::CROUCH, run ? 1 : 0);
        r.f.put32(A + act::VHEIGHT, 0x44);
        r.run(run ? k.at(st03vs::F_0609B9CC) : k.at(st03vs::F_0609BA30));
        EXPECT_EQ(r.called(), std::vector<uint32_t>{game::F_0606C5F0});
        EXPECT_EQ(r.f.get8(A + act::ACTION), run ? 23u : 24u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), run ? 20u : 19u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), run ? 0u : 1u);
        // As a signed 32-bit value FFFD0000 is -0x30000, so the back step moves against the sign
        // of the run and at three quarters of its speed.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), run ? "00040000" : "FFFD0000");
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0u);
        // The run drops the carried speed, but the back step keeps it, so the seeded 0x33 must
        // survive there.
        EXPECT_EQ(r.f.get32(A + act::CARRY), run ? 0u : 0x33u);
        EXPECT_EQ(r.f.get32(A + act::VDEPTH), 0x11u);
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x22u);
    }
}

}  // namespace stage_type_354c_cases
