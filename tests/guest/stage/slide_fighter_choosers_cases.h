/*
 * Runs the choosers that turn an actor's buttons, action, facing and slot bytes into the start of
 * a move, and checks which start routine each one picks. Every case builds its own rig, stubs the
 * candidate routines, writes its inputs into the actor or the registers, enters the chooser, then
 * compares the recorded calls and the state left behind. Stubs and inputs have to be in place
 * before the run. The functions take the module as `k`, so one set of tables can serve several
 * modules, and the macro at the end registers them all under one suite name.
 */
#pragma once
// Kind C's input choosers.
#include <gtest/gtest.h>

#include <vector>

#include "stage/bc_move_cases.h"
#include "stage/slide_fighter_rig.h"

namespace slide_fighter_choosers {

constexpr uint32_t A = SF_ACTOR;

// The case table is shared, and only its `kind_c` column says what this chooser should call. A
// zero there means that no routine may be called at all.
inline void MovementChooser(const stage_held_at &k) {
    for (const bc_move_case &r : bc_move_cases()) {
        SCOPED_TRACE(r.name);
        // A new rig for each row keeps memory and logged calls from one case out of the next.
        slide_rig g(k);
        // The list is wider than any one row needs, so that a wrong choice shows up by name in the
        // comparison below.
        g.stubs({game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C, game::F_0606AB4E,
                 game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                 game::F_0606AA00});
        g.f.put16(A + act::HELD, r.held);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put8(A + act::CROUCH, r.crouch);
        g.run(0x0609D61C);
        // Whole lists are compared, so an extra call fails the case just as a missing or wrong one
        // does.
        EXPECT_EQ(sf_names(g.called()),
                  sf_names(r.kind_c ? std::vector<uint32_t>{r.kind_c} : std::vector<uint32_t>{}));
        for (auto &c : g.logged()) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // Facing is checked apart from the call, because a row can expect it to differ from the
        // value written before the run.
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
        // A walk with facing 1 leaves through the tail that jumps to R2.
        if (r.kind_c == game::F_0606AB1C && r.facing == 1) {
            EXPECT_EQ(gt_hex(g.f.c.r[2]), gt_hex(game::F_0606AB1C));
        }
    }
}

// The inner entries: the crouched turn back on T, and the stance rules on.
inline void MovementChooserInnerEntries(const stage_held_at &k) {
    // `t` is the T flag on entry and `call` the one expected routine, 0 for none. The first two
    // rows show that T decides the turn, while the third shows that T alone is not enough: with
    // 0x80 not held the actor stands up instead.
    struct {
        const char *name;
        uint32_t entry;
        uint16_t held;
        uint8_t action, facing, crouch;
        bool t;
        uint32_t call;
    } rows[] = {
        {"turn back on T", 0x0609D6D2, 0x80, 20, 1, 1, true, game::F_0606AAF4},
        {"no turn without T", 0x0609D6D2, 0xA0, 20, 1, 1, false, 0},
        {"no turn without 0x80, stand up", 0x0609D6D2, 0x00, 16, 1, 1, true, game::F_0606AA84},
        {"stance: crouch", 0x0609D718, 0x20, 16, 0, 0, false, game::F_0606AA5C},
        {"stance: walk from 1", 0x0609D718, 0x80, 1, 0, 0, false, game::F_0606AB1C},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        if (!g.has(r.entry)) continue;  // ST152.BIN does not enter the stance rules
        g.stubs({game::F_0606AAF4, game::F_0606AA84, game::F_0606AA5C, game::F_0606AB1C});
        g.f.put8(A + act::FACING, r.facing);
        g.f.put8(A + act::CROUCH, r.crouch);
        // This word stands in for the saved r14 that the code pops on its way out. The stack
        // pointer is read after the push, so a balanced exit leaves it 4 higher, with 0x11111111
        // back in r14.
        g.f.push_arg(0x11111111);
        const uint32_t sp = g.f.c.r[15];
        // These entries lie inside the routine, so the registers it would have loaded by then are
        // set by hand. r7 holds only the 0x20 bit of the held buttons: 0x20 for held 0xA0, 0 for
        // held 0x80.
        g.f.c.r[4] = A;
        g.f.c.r[5] = r.held;
        g.f.c.r[6] = r.facing;
        g.f.c.r[7] = r.held & 0x20u;
        g.f.c.r[14] = r.action;
        g.f.c.r[0] = 272;
        g.f.c.t = r.t;
        g.f.run_raw(k.at(r.entry));
        EXPECT_EQ(sf_names(g.called()),
                  sf_names(r.call ? std::vector<uint32_t>{r.call} : std::vector<uint32_t>{}));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x11111111));
        EXPECT_EQ(g.f.c.r[15], sp + 4);
    }
}

inline void GroundAttackChooser(const stage_held_at &k) {
    // These three targets go through `k.at` like the inner entries, whereas the `game::` routines
    // are used at their fixed addresses.
    const uint32_t RUN = k.at(0x0609CD76u), HOP = k.at(0x0609CDA8u), LOW = k.at(0x0609CDE2u);
    // The rows also fix the priorities. In the first, slots 2, 3 and 4 are all set and 4 is
    // pressed, yet only the run starts and only slot 2 is cleared. Action 23 blocks the run but
    // not the hop, and its slot 2 stays set; action 24 leaves slot 4 set in the same way. A slot
    // is used up only when its move starts.
    struct {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing, slot2_after, slot3_after, slot4_after;
    } rows[] = {
        {"slot 2 runs facing 0", 16, 1, 1, 1, 0, 4, {RUN}, 1, 0, 0, 1, 1},
        {"slot 3 runs facing 1", 16, 0, 1, 0, 0, 0, {RUN}, 1, 1, 0, 0, 0},
        {"no run while running", 23, 1, 0, 1, 0, 0, {HOP}, 1, 0xEE, 1, 0, 0},
        {"no hop while hopping", 24, 0, 0, 1, 0, 0, {}, 0, 0xEE, 0, 0, 1},
        {"160", 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 1, 0xEE, 0, 0, 0},
        {"161 with its box", 16, 0, 0, 0, 0x80, 4, {game::F_0606AF3E, game::F_0606E0E0}, 1, 0xEE, 0, 0, 0},
        {"168 down", 16, 0, 0, 0, 0x20, 4, {LOW}, 1, 0xEE, 0, 0, 0},
        {"168 down-forward", 16, 0, 0, 0, 0x60, 4, {LOW}, 1, 0xEE, 0, 0, 0},
        {"down-up", 16, 0, 0, 0, 0x30, 4, {LOW}, 1, 0xEE, 0, 0, 0},
        {"up-forward starts nothing", 16, 0, 0, 0, 0x50, 4, {}, 0, 0xEE, 0, 0, 0},
        {"0x0001 is not read", 16, 0, 0, 0, 0, 1, {}, 0, 0xEE, 0, 0, 0},
        {"down without the button", 16, 0, 0, 0, 0x20, 0, {}, 0, 0xEE, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        g.stubs({RUN, HOP, LOW, game::F_0606AF0C, game::F_0606AF3E, game::F_0606E0E0});
        // The filler makes writes visible: a request byte or a facing that still reads 0xEE after
        // the run was left alone.
        g.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 0xEE);
        // Slot n has its byte at 290 + 4 * n, so slots 2, 3 and 4 are at 298, 302 and 306.
        g.f.put8(A + 298, r.slot2);
        g.f.put8(A + 302, r.slot3);
        g.f.put8(A + 306, r.slot4);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.run(0x0609D792);
        EXPECT_EQ(sf_names(g.called()), sf_names(r.calls));
        // r0 reports the outcome to the caller: 1 when something was started, 0 when nothing was.
        EXPECT_EQ(g.f.c.r[0], r.r0);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(A + 298), r.slot2_after);
        EXPECT_EQ(g.f.get8(A + 302), r.slot3_after);
        EXPECT_EQ(g.f.get8(A + 306), r.slot4_after);
        for (auto &cl : g.logged()) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
        // Only the row for 161 expects two calls, the second of which receives the box request in
        // r5.
        if (r.calls.size() == 2) {
            EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            const uint32_t q = game::BOX_REQUEST;
            EXPECT_EQ(g.f.get8(q + 4), 184u);
            EXPECT_EQ(g.f.get8(q + 5), 26u);
            // Nine halfwords from +6 to +22 reach exactly the end of the 24 filled bytes. 0xFFF8
            // is -8 as a signed halfword.
            const uint16_t want[] = {8, 0xFFF8, 0, 32, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(q + 6 + 2 * i), want[i]) << "+" << 6 + 2 * i;
        } else {
            // The rows without a box must leave the request untouched; byte +4 would read 184 had
            // it been filled.
            EXPECT_EQ(g.f.get8(game::BOX_REQUEST + 4), 0xEEu);
        }
    }
}

// Pressed bit 4 starts the attack: 5 works although bit 1 is also set, and 1 alone does nothing
// even with 0x20 held. Held 0x02 turns the same press into the guard, so that test has to win over
// 176.
inline void AirAttackChooser(const stage_held_at &k) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t call, r0;
    } rows[] = {
        {"air guard", 0x02, 4, game::F_0606AED8, 1},
        {"176", 0x20, 4, game::F_0606B0BC, 1},
        {"176 without down", 0, 5, game::F_0606B0BC, 1},
        {"nothing", 0x20, 1, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        g.stubs({game::F_0606AED8, game::F_0606B0BC});
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.run(0x0609D8D8);
        EXPECT_EQ(sf_names(g.called()),
                  sf_names(r.call ? std::vector<uint32_t>{r.call} : std::vector<uint32_t>{}));
        EXPECT_EQ(g.f.c.r[0], r.r0);
    }
}

inline void SpecialCommandChooser(const stage_held_at &k) {
    const uint32_t S216 = k.at(0x0609CE48u), S217 = k.at(0x0609CE7Au), P220 = k.at(0x0609CEE4u),
                   P219 = k.at(0x0609CF30u), A46 = game::F_0606C55E;
    // Slot 1 wins over the others even when their buttons and slots are ready too. For 216 and 217
    // the slot also sets the facing, 10 giving 0 and 11 giving 1, while the remaining moves leave
    // the 0xEE filler. A completed slot without its button starts nothing and stays set.
    struct {
        const char *name;
        uint16_t changed;
        std::vector<int> slots;  // completed slots before
        uint32_t call;
        uint8_t facing;
        int used;  // the slot cleared, -1 none
    } rows[] = {
        {"slot 1 first", 0x1005, {1, 8, 9, 10}, A46, 0xEE, 1},
        {"216 facing 0", 0x0001, {10, 11}, S216, 0, 10},
        {"216 facing 1", 0x0001, {11}, S216, 1, 11},
        {"217 facing 0", 0x0004, {10}, S217, 0, 10},
        {"217 facing 1", 0x0004, {11}, S217, 1, 11},
        {"0x0001 without a slot falls to 0x0004", 0x0005, {11}, S216, 1, 11},
        {"0x0001 falls through to 0x1000", 0x1001, {9}, P220, 0xEE, 9},
        {"220 before 219", 0x1000, {8, 9}, P220, 0xEE, 9},
        {"219", 0x1000, {8}, P219, 0xEE, 8},
        {"a slot without its button", 0x0004, {8, 9}, 0, 0xEE, -1},
        {"no button", 0, {10, 11, 8, 9}, 0, 0xEE, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        g.stubs({S216, S217, P220, P219, A46});
        g.f.put8(A + act::FACING, 0xEE);
        g.f.put16(A + act::CHANGED, r.changed);
        // All five slots are cleared first, so a row lists only the completed ones. Slot 1 is at
        // 294 and slots 8 to 11 are at 322 to 334.
        for (int n : {1, 8, 9, 10, 11}) g.f.put8(A + 290 + 4 * n, 0);
        for (int n : r.slots) g.f.put8(A + 290 + 4 * n, 1);
        g.run(0x0609D936);
        EXPECT_EQ(sf_names(g.called()),
                  sf_names(r.call ? std::vector<uint32_t>{r.call} : std::vector<uint32_t>{}));
        EXPECT_EQ(g.f.c.r[0], r.call ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        for (int n : {1, 8, 9, 10, 11}) {
            // A slot should still read 1 only if it was set before and was not the one used. With
            // slots 8 and 9 set and 9 used, 9 drops to 0, 8 stays 1 and the rest stay 0.
            bool was = false;
            for (int m : r.slots) was |= m == n;
            EXPECT_EQ(g.f.get8(A + 290 + 4 * n), (was && n != r.used) ? 1u : 0u) << "slot " << n;
        }
    }
}

}  // namespace slide_fighter_choosers

// The cases as tests of one suite for module k.
#define STAGE_SLIDE_FIGHTER_CHOOSERS_TESTS(suite, k)                                                         \
    TEST(suite, MovementChooser) {                                                                           \
        slide_fighter_choosers::MovementChooser(k);                                                          \
    }                                                                                                        \
    TEST(suite, MovementChooserInnerEntries) {                                                               \
        slide_fighter_choosers::MovementChooserInnerEntries(k);                                              \
    }                                                                                                        \
    TEST(suite, GroundAttackChooser) {                                                                       \
        slide_fighter_choosers::GroundAttackChooser(k);                                                      \
    }                                                                                                        \
    TEST(suite, AirAttackChooser) {                                                                          \
        slide_fighter_choosers::AirAttackChooser(k);                                                         \
    }                                                                                                        \
    TEST(suite, SpecialCommandChooser) {                                                                     \
        slide_fighter_choosers::SpecialCommandChooser(k);                                                    \
    }
