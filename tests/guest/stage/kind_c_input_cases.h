// The input and per-frame routines of ST032.BIN's third kind that ST152.BIN holds 0x886C lower (its
// character A) and ST151.BIN 0x7264 lower (its character 2), one body for both
// (guest/common/stage_held_kind_c_input.cpp, stage_held_kind_c_frame.cpp): the ground attacks, the air
// attacks, the action selection and the per-frame motion routine. Each module's test names its module
// and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/held_at.h"

namespace stage_kind_c_input_cases {

// Drives four routines of one fighter kind, each from its entry, with the routines they call
// replaced by stubs. Each case plants an actor record, runs the routine once and compares the
// calls with a table row, then the registers or fields that matter. The routines form a chain: the
// motion routine may run the check step, and the check step runs the button and air attacks among
// its input steps. Each link is tested apart, with the next one stubbed. k.at turns a model
// address into the module's own: 0x060A22BC is 0x06099A50 in the holder 0x886C lower.
constexpr uint32_t A = 0x060C5400u;
// Byte flags in the actor for input slots 2, 3 and 4. The ground attack routine clears the flag it
// acts on and leaves the others as they were.
constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;

// The fill wipes the whole record, so this has to run before a case plants its fields. R4 is where
// the routines take the actor from.
inline void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// One comparison of this list with a row checks which calls were made, how many and in what order.
inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Every setter these routines can reach, stubbed (R4 is the callee's to change).
inline void stub_starters(guest_fixture &f, const stage_held_at &k) {
    // GAME.BIN's addresses are the same for both holders, while those through k.at move with the
    // module. Clearing R4 exposes a routine that still relies on it after a call: back with button
    // 4 makes two calls, and the second must get the actor again.
    for (uint32_t s :
         {game::F_0606C25C,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606ADC4,  game::F_0606AB4E,
          game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
          game::F_0606AA00,  game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606AF3E,
          game::F_0606B058,  game::F_0606E0E0,  game::F_0606B122,  game::F_0606B0DE,  game::F_0606B100,
          game::F_0606B0BC,  k.at(0x060A1D86u), k.at(0x060A1DBCu), k.at(0x060A1EE0u), k.at(0x060A1F18u),
          k.at(0x060A1F50u), k.at(0x060A1F8Eu)})
        f.stub(s, [](sh2_ctx &x) { x.r[4] = 0; });
}

// The rows rank the inputs: slot 2 goes before slot 3, and button 1 before button 4. A slot the
// current action refuses keeps its flag and lets later inputs be tried: in action 23 slot 2 stays
// 1 while slot 4 starts BACK and drops to 0.
inline void button_attacks(const stage_held_at &k) {
    struct row {
        const char *name;
        // In held, 0x80 is forward, 0x40 back, 0x20 down and 0x10 up, and they combine: 0xA0 is
        // down with forward. In pressed, 1 and 4 are the attack buttons, 5 is both, and 2 starts
        // nothing.
        uint32_t held, pressed, action, done2, done3, done4;
        std::vector<uint32_t> calls;
        // r0 is the routine's answer: 1 when it started something, 0 when no input applied.
        uint32_t r0, facing_after, done2_after, done3_after, done4_after;
    };
    const uint32_t DASH = k.at(0x060A1D86u), BACK = k.at(0x060A1DBCu), BOX = game::F_0606E0E0;
    // clang-format off
    const row rows[] = {
        {"slot 2: dash facing 0", 0, 0, 16, 1, 0, 0, {DASH}, 1, 0, 0, 0, 0},
        {"slots 2 and 3: slot 2 only", 0, 0, 16, 1, 1, 0, {DASH}, 1, 0, 0, 1, 0},
        {"slot 3: dash facing 1", 0, 0, 16, 0, 1, 0, {DASH}, 1, 1, 0, 0, 0},
        {"slot 2 in action 23: kept, slot 4 acts", 0, 0, 23, 1, 0, 1, {BACK}, 1, 7, 1, 0, 0},
        {"slot 4 in action 24: kept", 0, 1, 24, 0, 0, 1, {game::F_0606AF70}, 1, 7, 0, 0, 1},
        {"no direction, button 1", 0, 1, 16, 0, 0, 0, {game::F_0606AF70}, 1, 7, 0, 0, 0},
        {"no direction, both buttons: 1 wins", 0, 5, 16, 0, 0, 0, {game::F_0606AF70}, 1, 7, 0, 0, 0},
        {"no direction, button 4", 0, 4, 16, 0, 0, 0, {game::F_0606AF0C}, 1, 7, 0, 0, 0},
        {"forward, button 1", 0x80, 1, 16, 0, 0, 0, {game::F_0606AFA2}, 1, 7, 0, 0, 0},
        {"back, button 4: the box", 0x40, 4, 16, 0, 0, 0, {game::F_0606AF3E, BOX}, 1, 7, 0, 0, 0},
        {"down, button 1", 0x20, 1, 16, 0, 0, 0, {game::F_0606B058}, 1, 7, 0, 0, 0},
        {"down, button 4", 0x20, 4, 16, 0, 0, 0, {k.at(0x060A1EE0u)}, 1, 7, 0, 0, 0},
        {"down forward, button 1", 0xA0, 1, 16, 0, 0, 0, {k.at(0x060A1F18u)}, 1, 7, 0, 0, 0},
        {"down back, button 4", 0x60, 4, 16, 0, 0, 0, {k.at(0x060A1F50u)}, 1, 7, 0, 0, 0},
        {"down forward, both: 1 wins", 0xA0, 5, 16, 0, 0, 0, {k.at(0x060A1F18u)}, 1, 7, 0, 0, 0},
        {"up, button 1: nothing", 0x10, 1, 16, 0, 0, 0, {}, 0, 7, 0, 0, 0},
        {"down, no button", 0x20, 2, 16, 0, 0, 0, {}, 0, 7, 0, 0, 0},
        {"nothing", 0, 0, 16, 0, 0, 0, {}, 0, 7, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        stub_starters(f, k);
        // Filler in the request record, so that the last check can tell a record left alone from
        // one filled in.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::ACTION, w.action);
        // 7 is neither of the facings the slots store, so 0 or 1 afterwards is a store and 7 means
        // the facing was left alone.
        f.put8(A + act::FACING, 7);
        f.put8(A + DONE_2, w.done2);
        f.put8(A + DONE_3, w.done3);
        f.put8(A + DONE_4, w.done4);
        f.run(k.at(0x060A22BCu));
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(A + DONE_2), w.done2_after);
        EXPECT_EQ(f.get8(A + DONE_3), w.done3_after);
        EXPECT_EQ(f.get8(A + DONE_4), w.done4_after);
        for (const call_rec &c : f.calls) {
            if (c.addr == BOX) {
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(game::BOX_REQUEST));
                EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
                EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 26u);
                // Nine words from +6 to +22, which end the 24 bytes filled above; 0xFFE2 is -30 as
                // a signed word.
                const uint16_t want[9] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
                for (int i = 0; i < 9; i++) EXPECT_EQ(f.get16(game::BOX_REQUEST + 6 + 2 * i), want[i]) << i;
            }
            // The log holds the registers as they stood at the call, before the stub cleared R4.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        // empty() has to be tested first, because back() on an empty vector is undefined.
        if (w.calls.empty() || w.calls.back() != BOX) {
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0xEEu);  // the box record only for action 161
        }
    }
}

// Down selects one pair of attacks and its absence the other; forward held with button 1 still
// gives F_0606B100. Button 1 again goes before button 4.
inline void air_attacks(const stage_held_at &k) {
    struct row {
        const char *name;
        uint32_t held, pressed, to, r0;
    };
    const row rows[] = {
        {"down, button 1", 0x20, 1, game::F_0606B122, 1},
        {"down, both: 1 wins", 0x20, 5, game::F_0606B122, 1},
        {"down, button 4", 0x20, 4, game::F_0606B0DE, 1},
        {"button 1", 0x80, 1, game::F_0606B100, 1},
        {"button 4", 0, 4, game::F_0606B0BC, 1},
        {"down, other button", 0x20, 2, 0, 0},
        {"nothing", 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        stub_starters(f, k);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(k.at(0x060A2448u));
        // A row with 0 in to expects an empty list, not a call to address 0.
        EXPECT_EQ(order(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.c.r[0], w.r0);
        f.expect_ram_only({});
    }
}

// A pending reaction stops the step at once. Otherwise actions 22 and 23 first draw for a new
// action, unless STORY_EVENT is set, and a hit ends the step there. Without a hit, bits 0 to 3 of
// CHECKS admit GROUND, SPECIAL, BUTTONS and AIR in that order. A start by SPECIAL or BUTTONS ends
// the step, but one by GROUND does not: with CHECKS 7 and both GROUND and SPECIAL starting,
// SPECIAL still runs and BUTTONS does not.
inline void check_step(const stage_held_at &k) {
    const uint32_t GROUND = k.at(0x060A2130u), SPECIAL = k.at(0x060A24BAu), BUTTONS = k.at(0x060A22BCu),
                   AIR = k.at(0x060A2448u);
    const uint32_t R32 = k.at(0x060A1DF6u), R11 = k.at(0x060A1E28u), R64 = k.at(0x060A1E54u);
    struct row {
        const char *name;
        uint32_t action, checks, reaction, suppress;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> started;  // input steps that report a start
        std::vector<uint32_t> calls;
    };
    const uint32_t MOD = k0::F_0601B86C;
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 22, 0x0F, 1, 0, {}, {}, {}},
        {"walking, draw misses: the inputs", 22, 0x0F, 0, 0, {0x100}, {}, {GROUND, SPECIAL, BUTTONS, AIR}},
        {"walking, draw hits: action 32", 22, 0x0F, 0, 0, {0x400, 3}, {}, {MOD, R32}},
        {"dashing, draw hits: action 11", 23, 0x0F, 0, 0, {0, 4}, {}, {MOD, R11}},
        {"draw hits: action 64", 22, 0x0F, 0, 0, {0, 5}, {}, {MOD, R64}},
        {"in a scene: no draw", 22, 0x01, 0, 1, {}, {}, {GROUND}},
        {"standing: no draw", 16, 0x01, 0, 0, {}, {}, {GROUND}},
        {"turning: no draw", 24, 0x01, 0, 0, {}, {}, {GROUND}},
        {"ground result ignored, special ends it", 16, 0x07, 0, 0, {}, {GROUND, SPECIAL}, {GROUND, SPECIAL}},
        {"special fails: buttons", 16, 0x06, 0, 0, {}, {}, {SPECIAL, BUTTONS}},
        {"buttons fail: air", 16, 0x0A, 0, 0, {}, {}, {BUTTONS, AIR}},
        {"buttons start: no air", 16, 0x0A, 0, 0, {}, {BUTTONS}, {BUTTONS}},
        {"air alone", 16, 0x08, 0, 0, {}, {}, {AIR}},
        {"bit 4 alone: nothing", 16, 0x10, 0, 0, {}, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        // The first number decides the hit: 0 and 0x400 hit, 0x100 misses. The second is asked for
        // only after a hit and picks the action.
        std::vector<uint32_t> draws(w.draws);
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &x) {
            // In a lambda this leaves only the lambda: a draw too many is recorded as a failure
            // and the routine runs on with R0 unchanged.
            ASSERT_LT(next, draws.size());
            x.r[0] = draws[next++];
            // Unless the step puts the actor back in R4, the next routine would get this address;
            // the R4 check at the end catches that.
            x.r[4] = 0x0601D6A0u;  // the generator leaves its seed's address in R4
        });
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(k0::STORY_EVENT, w.suppress);
        // Dividend in R1, divisor in R0, remainder back in R0. The remainder picks the action: 3 %
        // 3 = 0 gives 32, 4 % 3 = 1 gives 11 and 5 % 3 = 2 gives 64.
        f.stub(MOD, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        for (uint32_t s : {GROUND, SPECIAL, BUTTONS, AIR, R32, R11, R64}) {
            const bool starts = std::find(w.started.begin(), w.started.end(), s) != w.started.end();
            // Only the low byte differs. A step that tested the whole register would take 0x0100,
            // no start, for a start.
            f.stub(s, [starts](sh2_ctx &x) { x.r[0] = starts ? 0x0101u : 0x0100u; });
        }
        f.run(k.at(0x060A2520u));
        std::vector<uint32_t> got;
        // The generator is left out of the compared list because next already counts its calls.
        for (uint32_t a : order(f))
            if (a != k0::F_06012336) got.push_back(a);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(next, draws.size());  // no draw outside the walking actions
        for (const call_rec &c : f.calls) {
            if (c.addr == MOD) {
                // The rows that reach MOD have two draws each, so the second element exists. It
                // must arrive as the dividend.
                EXPECT_EQ(gt_hex(c.r[1]), gt_hex(*(w.draws.begin() + 1)));
                // This is R0 as it stood at the call; the stub has since replaced it with the
                // remainder.
                EXPECT_EQ(c.r[0], 3u);
            } else if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        if (!w.calls.empty() && w.calls.back() == R64) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // action 64 as a tail call
        }
    }
}

// MOTION 26 to 29 go to the module's own four routines, and the other modes tried here (2, 25 and
// 30) to GAME.BIN's. Afterwards a RERUN of exactly 1 is cleared and the check step runs in the
// same pass: mode 27 with the flag at 1 calls 0x060A2038, then 0x060A2520, and leaves 0.
inline void motion_routine(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine, ret;
        bool again;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {"mode 26", 26, 0, k.at(0x060A1FC4u), k.at(0x060A260Cu), false, 0},
        {"mode 27", 27, 1, k.at(0x060A2038u), k.at(0x060A261Au), true, 0},
        {"mode 28", 28, 0, k.at(0x060A206Eu), k.at(0x060A2622u), false, 0},
        {"mode 29", 29, 0, k.at(0x060A20D0u), k.at(0x060A262Au), false, 0},
        {"a GAME.BIN mode", 2, 1, game::F_0606943C, k.at(0x060A2632u), true, 0},
        {"mode 30 is GAME.BIN's too", 30, 0, game::F_0606943C, k.at(0x060A2632u), false, 0},
        {"a re-run flag of 2 is neither cleared nor run", 25, 2, game::F_0606943C, k.at(0x060A2632u), false,
         2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        // R4 is lost in the first call, so the check step gets the actor only if the motion
        // routine kept it elsewhere. These stubs leave RERUN alone, so the flag tested afterwards
        // is the planted one.
        for (uint32_t a : {k.at(0x060A1FC4u), k.at(0x060A2038u), k.at(0x060A206Eu), k.at(0x060A20D0u),
                           game::F_0606943C, k.at(0x060A2520u)})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });
        f.c.r[4] = A;
        f.run(k.at(0x060A25ECu));
        std::vector<uint32_t> want{w.routine};
        if (w.again) want.push_back(k.at(0x060A2520u));
        EXPECT_EQ(order(f), want);
        // Each of the module's own modes has its own call site, while modes 2, 25 and 30 share the
        // one that returns to 0x060A2632. The return point therefore shows which branch was taken.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.ret));
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

}  // namespace stage_kind_c_input_cases

// The cases as tests of one suite for module k.
#define STAGE_KIND_C_INPUT_TESTS(suite, k)                                                                   \
    TEST(suite, ButtonAttacks) {                                                                             \
        stage_kind_c_input_cases::button_attacks(k);                                                         \
    }                                                                                                        \
    TEST(suite, AirAttacks) {                                                                                \
        stage_kind_c_input_cases::air_attacks(k);                                                            \
    }                                                                                                        \
    TEST(suite, CheckStep) {                                                                                 \
        stage_kind_c_input_cases::check_step(k);                                                             \
    }                                                                                                        \
    TEST(suite, MotionRoutine) {                                                                             \
        stage_kind_c_input_cases::motion_routine(k);                                                         \
    }
