// The thrower kind played by the computer at TVS.BIN's addresses: the control routine's states, pause
// and opponents, and the decision routine's rows (its close row holding 0x9000 / 0x5000).
#include "thrower_rig.h"

namespace {

// DECIDE is a stub in the Handler test, which checks only that it is reached, and the entry in the
// Decision test.
constexpr uint32_t HANDLER = 0x060CC852, DECIDE = 0x060CC948;
constexpr uint32_t C = GT_SCRATCH + 0x600, P = GT_SCRATCH + 0x400;
constexpr uint32_t RANDOM_FOE = 0x060701C2, INPUT = 0x0606DBDE, NEAREST = 0x0606FEF8, CHANCE = 0x06070428,
                   TURN = 0x060703CE, FREE = 0x060093FA, PAUSE = 0x0601DD73;

// Pause, ended objects, the hand-over and the fight, in one table.
TEST(TvsThrowerCpu, Handler) {
    // A pause stops state 16 but not the freeing of a controller whose object has ended: run 0
    // gives FREE and state 49 even while paused. State 49 itself is not freed again while paused.
    // The cleared flag tells whether the three pad words at +418, +420 and +422 must read 0
    // afterwards.
    struct row {
        const char *name;
        uint16_t state, run, obj_state;
        uint8_t pause;
        int16_t countdown;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t countdown_after;
        bool cleared;
    } rows[] = {
        {"paused: nothing", 16, 4, 1, 1, 0, P, {}, 16, 0, false},
        {"paused, 49: not freed", 49, 4, 1, 1, 0, P, {}, 49, 0, false},
        {"ended while paused: freed", 16, 0, 1, 1, 0, P, {FREE}, 49, 0, false},
        {"state 2 object: freed, pads kept", 0, 4, 2, 0, 0, P, {FREE}, 49, 0, false},
        {"48: freed, pads cleared", 48, 4, 1, 0, 0, P, {FREE}, 49, 0, true},
        {"0 waits", 0, 4, 0, 0, 7, P, {}, 0, 7, true},
        {"0 hands over", 0, 4, 1, 0, 7, P, {T_RESET}, 16, 0, true},
        {"16 retargets", 16, 4, 1, 0, 0, P, {RANDOM_FOE, INPUT, NEAREST, DECIDE}, 16, 0x4A5, true},
        {"16 counts down", 16, 4, 1, 0, 1, P, {INPUT, NEAREST, DECIDE}, 16, 0, true},
        {"16, no nearest", 16, 4, 1, 0, 3, 0, {INPUT, NEAREST}, 16, 2, true},
        {"other state", 17, 4, 1, 0, 0, P, {}, 17, 0, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g({FREE, T_RESET, INPUT, DECIDE});
        g.f.stub_ret(RANDOM_FOE, P);
        // A result of 0 means that no opponent was found; the handler must then stop before
        // DECIDE, though the countdown has already gone from 3 to 2.
        g.f.stub_ret(NEAREST, r.nearest);
        // The draw is used when the countdown is 0: 0x7A5 turns into a new countdown of 0x4A5, set
        // along with a new random opponent.
        g.f.random_script({0x7A5});
        g.f.put16(C + 2, r.state);
        g.f.put32(C + 8, A);
        g.f.put32(C + 12, P);
        g.f.put16(C + 24, (uint16_t)r.countdown);
        g.f.put16(A + 0, r.run);
        g.f.put16(A + 2, r.obj_state);
        g.f.put8(PAUSE, r.pause);
        // Action and both speeds start with values the hand-over must replace, so its checks for
        // 16, 2 and 0 cannot pass by default.
        g.f.put8(A + act::ACTION, 99);
        g.f.put32(A + act::VX, 0x10000);
        g.f.put32(A + act::VHEIGHT, 0x10000);
        for (uint32_t w : {418u, 420u, 422u}) g.f.put16(A + w, 0xEEEE);
        g.f.c.r[4] = C;
        g.f.run(HANDLER);
        EXPECT_EQ(g.services(), r.calls);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ((int16_t)g.f.get16(C + 24), r.countdown_after);
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(g.f.get16(A + w), r.cleared ? 0u : 0xEEEEu);
        for (const call_rec &c : g.f.calls) {
            if (c.addr == RANDOM_FOE || c.addr == NEAREST || c.addr == T_RESET) {
                EXPECT_EQ(c.r[4], A);
            }
            if (c.addr == INPUT || c.addr == DECIDE || c.addr == FREE) {
                EXPECT_EQ(c.r[4], C);
            }
            if (c.addr == DECIDE || c.addr == FREE) {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            }
        }
        // The name is a plain char pointer, so the std::string makes this compare text rather than
        // addresses. Rename the row and this text must change with it, or the block no longer
        // runs.
        if (r.name == std::string("0 hands over")) {
            EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(g.f.get32(A + act::VX), 0u);
            EXPECT_EQ(g.f.get32(A + act::VHEIGHT), 0u);
        }
        // The nearest opponent reaches the decision through +16 of the control block, not through
        // a register, so it must be stored before the jump.
        if (!r.calls.empty() && r.calls.back() == DECIDE) {
            EXPECT_EQ(g.f.get32(C + 16), P);
        }
    }
}

// The decision. O at x 1000.0 on the ground (+128 = +120 = 0), N at O + dx, dy, dz.
TEST(TvsThrowerCpu, Decision) {
    // Heights grow downward, so "up" is a negative dy. GROUND puts the opponent's floor at its own
    // height; AIR and BELOW both leave the floor at 0 and differ only in the sign of dy.
    enum { GROUND, AIR, BELOW };
    // Distances are 16.16, so 0x800000 is 128.0. Several rows sit on a limit: a depth gap of
    // exactly 0x100000 goes on while 0x100001 stops. Draw 0x20 accepts the close row and 0x21
    // refuses it, which costs a second draw.
    struct row {
        const char *name;
        int32_t dx, dy, dz;
        int where;
        uint8_t chance, facing, o_air;
        std::vector<uint32_t> draws;
        int32_t held, pressed, changed;  // -1: not written
        uint32_t done;
        bool turn;
    } rows[] = {
        {"chance fails (0x100)", 0x100000, 0, 0, GROUND, 0, 0, 0, {}, -1, -1, -1, 0, false},
        {"dz 16.0 goes on", 0x100000, 0, 0x100000, GROUND, 1, 0, 0, {0x1}, 0, 1, -1, 0, true},
        {"dz above 16.0", 0x100000, 0, -0x100001, GROUND, 1, 0, 0, {}, -1, -1, -1, 0, false},
        {"O in the air", 0x100000, 0, 0, GROUND, 1, 0, 1, {}, -1, -1, -1, 0, false},
        {"close row toward +x: 0x9000", 0x900000, 0, 0, GROUND, 1, 0, 0, {0x20}, 0x9000, -1, -1, 0, false},
        {"close row toward -x: 0x5000", -0x900000, 0, 0, GROUND, 1, 0, 0, {0x10}, 0x5000, -1, -1, 0, false},
        {"close row refused, D", 0x900000, 0, 0, GROUND, 1, 0, 0, {0x21, 0x30}, -1, -1, 4, DONE_8, true},
        {"128.0: no first roll", 0x800000, 0, 0, GROUND, 1, 0, 0, {0x1}, 0x80, 4, -1, 0, true},
        {"160.0: no first roll", 0xA00000, 0, 0, GROUND, 1, 0, 0, {0x1}, 0x80, 4, -1, 0, true},
        {"256.0: no third roll", -0x1000000, 0, 0, GROUND, 1, 0, 0, {0x1}, 0x40, 4, -1, 0, true},
        {"slot 10 facing +x", 0x1100000, 0, 0, GROUND, 1, 0, 0, {0x1, 0x10}, -1, -1, 4, DONE_10, true},
        {"slot 11 facing -x", 0x1100000, 0, 0, GROUND, 1, 1, 0, {0x1, 0x10}, -1, -1, 4, DONE_11, true},
        {"80.0: t and 4", 0x500000, 0, 0, GROUND, 1, 0, 0, {0x1}, 0x80, 4, -1, 0, true},
        {"same x in the air: t' = 0x60", 0, -0x100000, 0, AIR, 1, 0, 0, {}, 0x60, 1, -1, 0, true},
        {"512.0: nothing", 0x2000000, 0, 0, GROUND, 1, 0, 0, {0x1, 0x1}, -1, -1, -1, 0, false},
        {"511.x: D", 0x1FFFFFF, 0, 0, GROUND, 1, 0, 0, {0x1, 0x1}, -1, -1, 4, DONE_8, true},
        {"air, close low: t' and 1", 0x1FFFFF, -0x5FFFFF, 0, AIR, 1, 0, 0, {}, 0xA0, 1, -1, 0, true},
        {"air, close, 96.0 up", -0x100000, -0x600000, 0, AIR, 1, 0, 0, {}, 0, 4, -1, 0, true},
        {"air, close, 192.0 up", 0x100000, -0xC00000, 0, AIR, 1, 0, 0, {}, 0x80, 4, -1, 0, true},
        {"air, 128.0, above 64.0", 0x800000, -0x400001, 0, AIR, 1, 0, 0, {}, 0x80, 4, -1, 0, true},
        {"air, 128.0, 64.0 up", 0x800000, -0x400000, 0, AIR, 1, 0, 0, {}, -1, -1, -1, 0, false},
        {"air, 256.0", 0x1000000, -0x500000, 0, AIR, 1, 0, 0, {}, -1, -1, -1, 0, false},
        {"N below its ground", 0x100000, 0x10000, 0, BELOW, 1, 0, 0, {}, -1, -1, -1, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g({TURN});
        // Only the low byte counts as the answer: chance 0 returns 0x100, which must still be
        // taken as a refusal.
        g.f.stub_ret(CHANCE, 0x100u | r.chance);
        g.f.put32(C + 8, A);
        g.f.put32(C + 16, P);
        g.f.put32(A + act::X, 1000u << 16);
        g.f.put32(A + act::HEIGHT, r.o_air ? 0xFFF00000u : 0);
        g.f.put8(A + act::FACING, r.facing);
        // Unsigned addition wraps, so a negative dx works too: -0x900000 puts N at x 856.0.
        g.f.put32(P + act::X, (1000u << 16) + (uint32_t)r.dx);
        g.f.put32(P + act::HEIGHT, (uint32_t)r.dy);
        g.f.put32(P + act::FLOOR, r.where == GROUND ? (uint32_t)r.dy : 0);
        g.f.put32(P + act::DEPTH, (uint32_t)r.dz);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + o, 0xEEEE);
        // These branches handle rows with no, one or two draws; a row with three needs a branch of
        // its own.
        if (r.draws.size() == 1) g.f.random_script({r.draws[0]});
        if (r.draws.size() == 2) g.f.random_script({r.draws[0], r.draws[1]});
        if (r.draws.empty()) g.f.random_script({});
        g.f.c.r[4] = C;
        g.f.run(DECIDE);
        // The number of draws is part of the result: a roll made outside its distance range would
        // shift the later ones.
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        // 0xEEEE marks a pad word that was not written, which keeps it apart from a held word
        // deliberately set to 0, as in the row at depth 16.0.
        EXPECT_EQ(gt_hex(g.f.get16(A + act::HELD)), gt_hex(r.held < 0 ? 0xEEEEu : (uint32_t)r.held));
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed < 0 ? 0xEEEEu : (uint32_t)r.pressed);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), r.changed < 0 ? 0xEEEEu : (uint32_t)r.changed);
        // At most one slot may be raised; a row with done 0 demands that all three stay 0.
        for (uint32_t d : {DONE_8, DONE_10, DONE_11}) EXPECT_EQ(g.f.get8(A + d), d == r.done ? 1u : 0u);
        const auto turns = g.calls_to(TURN);
        ASSERT_EQ(turns.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(turns[0].r[4], A);
            EXPECT_EQ(turns[0].r[5], P);
        }
        // A failed chance must end the routine at once, with no other call after it.
        if (r.chance == 0) {
            EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{CHANCE});
        }
    }
}

}  // namespace
