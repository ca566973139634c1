// The close-range decisions: the pad words and command flags chosen from the distances, the floors, the
// action, the facing and the random rolls, and the turn toward the opponent; the entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CTL = 0x060C0000u, A = 0x060C1000u, O = 0x060C2000u;
constexpr uint32_t DONE_8 = 322, DONE_10 = 330, DONE_14 = 346, DONE_15 = 350;
constexpr uint32_t M = 0x10000u;  // one unit

struct close_rig {
    guest_fixture f{&st193_module};
    close_rig() {
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(CTL + ctl::ACTOR, A);
        f.put32(CTL + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) {
            f.put32(a + act::FLOOR, 0x00780000u);
            f.put32(a + act::HEIGHT, 0x00780000u);
        }
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
    }
};

TEST(St193CloseRange, Decisions) {
    struct row {
        const char *name;
        uint32_t ax, ox;           // X of A and O (O at 0x01000000 + dx unless given)
        uint32_t a_h, o_h, depth;  // heights (0: on the floor), O's depth
        uint8_t action, facing;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;  // 0x7777: untouched
        uint32_t flag;                    // the completed flag set (0: none)
        bool turn;
        bool success = true;
    };
    const uint32_t X = 0x01000000u, U = 0x7777, FLOOR = 0x00780000u;
    // clang-format off
    const row rows[] = {
        {"the success roll fails", X, X + 0x200000, 0, 0, 0, 0, 0, {}, U, U, U, 0, false, false},
        {"too far apart in depth", X, X + 0x200000, 0, 0, 0x100002, 0, 0, {}, U, U, U, 0, false},
        {"G1: the walk in, toward increasing X", X, X + 0x900000, 0, 0, 0, 0, 0, {0x10}, 0x90, U, U, 0, false},
        {"G1: equal X is 0x50... from the other side", X + 0x900000, X, 0, 0, 0, 0, 0, {0x10}, 0x50, U, U, 0, false},
        {"G1 skipped at 0xA00000: G3 hits", X, X + 0xA00000, 0, 0, 0, 0, 0, {0x40}, U, U, 0x1000, DONE_14, false},
        {"G2: action 221 close: 0x1000", X, X + 0x700000, 0, 0, 0, 221, 0, {}, U, 0x1000, U, 0, false},
        {"G2: action 221 at 0x800000: nothing", X, X + 0x800000, 0, 0, 0, 221, 0, {}, U, U, U, 0, false},
        {"G3 facing 1: slot 15", X, X + 0x200000, 0, 0, 0, 0, 1, {0x40}, U, U, 0x1000, DONE_15, false},
        {"odd: close: dir and 4", X, X + 0x200000, 0, 0, 0, 0, 0, {1, 1}, 0x80, 4, U, 0, true},
        {"odd: 0x400000: 0 and 4", X, X + 0x480000, 0, 0, 0, 0, 0, {1, 1}, 0, 4, U, 0, true},
        {"odd: 0x700000: dir and 4", X + 0x700000, X, 0, 0, 0, 0, 0, {1, 1}, 0x40, 4, U, 0, true},
        {"odd: 0x900000, the first roll: slot 14 and 1", X, X + 0xA00000, 0, 0, 0, 0, 0, {1, 1, 0x10}, U, U, 1, DONE_14, false},
        {"odd: 0x900000, the second roll: slot 14 and 4", X, X + 0xA00000, 0, 0, 0, 0, 0, {1, 1, 1, 0x10}, U, U, 4, DONE_14, false},
        {"odd: 0x1800000, its one roll missed: H, F, L: nothing", X, X + 0x1800000, 0, 0, 0, 0, 0, {1, 1, 1}, U, U, U, 0, false},
        {"even: close: down and 1", X, X + 0x200000, 0, 0, 0, 0, 0, {1, 2}, 0x20, 1, U, 0, true},
        {"even: 0x600000: slot 10 and 1", X, X + 0x600000, 0, 0, 0, 0, 0, {1, 2}, U, U, 1, DONE_10, false},
        {"even: 0xA00000 roll: slot 10 and 4", X, X + 0xA00000, 0, 0, 0, 0, 0, {1, 2, 0x10}, U, U, 4, DONE_10, false},
        {"H: O in the air close above: slot 8 and 1", X, X + 0x200000, 0, FLOOR - 0x200000, 0, 0, 0, {}, U, U, 1, DONE_8, false},
        {"H: O higher up: slot 8 and 4", X, X + 0x700000, 0, FLOOR - 0x700000, 0, 0, 0, {}, U, U, 4, DONE_8, false},
        {"F: A above O: down and 1", X, X + 0x200000, FLOOR - 0x200000, 0, 0, 0, 0, {}, 0x20, 1, U, 0, true},
        {"L: both in the air, O higher: 0 and 4", X, X + 0x500000, FLOOR - 0x100000, FLOOR - 0x300000, 0, 0, 0, {}, 0, 4, U, 0, true},
        {"F: A above O, farther: down and 4", X, X + 0x500000, FLOOR - 0x300000, FLOOR - 0x100000, 0, 0, 0, {}, 0x20, 4, U, 0, true},
        {"L: A below its floor: nothing", X, X + 0x200000, FLOOR + 0x100000, FLOOR - 0x300000, 0, 0, 0, {}, U, U, U, 0, false},
        {"L: both in the air, O higher, too far: nothing", X, X + 0x700000, FLOOR - 0x100000, FLOOR - 0x300000, 0, 0, 0, {}, U, U, U, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        close_rig r;
        r.f.put32(A + act::X, w.ax);
        r.f.put32(O + act::X, w.ox);
        if (w.a_h) r.f.put32(A + act::HEIGHT, w.a_h);
        if (w.o_h) r.f.put32(O + act::HEIGHT, w.o_h);
        r.f.put32(O + act::DEPTH, w.depth);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.stub_ret(game::F_0606EF58, w.success ? 0x101u : 0x100u);
        std::vector<uint32_t> draws = w.draws;
        size_t next = 0;
        r.f.stub(k0::F_06012336,
                 [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0xFFFFFFFFu; });
        r.f.c.r[4] = CTL;
        r.f.run(st193::F_0609B480);
        EXPECT_EQ(next, draws.size()) << "every draw made, none more";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        for (uint32_t d : {DONE_8, DONE_10, DONE_14, DONE_15})
            EXPECT_EQ(r.f.get8(A + d), d == w.flag ? 1u : 0u) << d;
        size_t turns = 0;
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_0606EEFE) {
                ++turns;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
            }
        EXPECT_EQ(turns, w.turn ? 1u : 0u);
        (void)M;
    }
}

// The shared tails inside the routine, entered with its frame and registers.
TEST(St193CloseRange, Tails) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        uint16_t held, pressed, changed;
        bool turn;
    };
    const row rows[] = {
        {"+420 = R9, the turn", 0x0609B63A, act::HELD, 0x7777, 4, 0x7777, true},
        {"the halfword R11 at +422", 0x0609B704, act::CHANGED, 0x7777, 0x7777, 1, false},
        {"its second copy", 0x0609B782, act::CHANGED, 0x7777, 0x7777, 1, false},
        {"down and R11, the turn", 0x0609B7B2, act::HELD, 0x20, 1, 0x7777, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        close_rig r;
        for (int k = 0; k < 8; ++k) r.f.push_arg(k == 7 ? SH2_SENTINEL_PR : 0xA5A50000u + k);
        r.f.push_arg(0x80);
        r.f.c.r[14] = A, r.f.c.r[13] = O, r.f.c.r[9] = 4, r.f.c.r[10] = game::F_0606EEFE, r.f.c.r[11] = 1;
        r.f.c.r[0] = w.r0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        EXPECT_EQ(r.f.calls.size(), w.turn ? 1u : 0u);
    }
}

}  // namespace
