// The stage character's computer attack decision: the roll, the far depth, the duel on the floor by the
// draws and the bands of dx, the opponent in the air, the actor higher or lower; and the inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C8000, S = 0x060C1000, O = 0x060C2000;
// Chosen so that a word written as 0 differs from one left alone: the slot 11 row expects 0 in the
// changed word and N in the other two.
constexpr uint16_t N = 0xFFFF;  // a pad word not written

// A fresh machine per case, with the record pointing at both actors and the pad words set to N.
// The roll is not stubbed here, so a test that enters at the head has to supply its answer.
struct decide_run {
    guest_fixture f{&st232_module};
    decide_run() {
        f.stub(game::F_0606EEFE);
        // Absolute value of R4, negated in unsigned arithmetic so that even 0x80000000 does not
        // overflow on the host.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(REC, REC + 36, 0);
        f.fill(S, S + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(REC + 8, S);
        f.put32(REC + 16, O);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(S + o, N);
        f.c.r[4] = REC;
    }
    // The turn has to be the last call made, since just the final entry of the log is looked at.
    bool turned() const { return !f.calls.empty() && f.calls.back().addr == game::F_0606EEFE; }
};

struct row {
    const char *name;
    uint8_t facing;
    // The limits are strict: 129 allows the draw at far depth and 128 does not, and elsewhere 65
    // allows it and 64 does not.
    int16_t gauge;
    // An actor stands on the floor when its height equals its floor, and smaller values are
    // higher. The other actor's depth stays 0, so dz is the whole depth distance: 0x100001 counts
    // as far, 0x100000 does not.
    int32_t sx, sy, sfloor, ox, oy, ofloor, dz;
    // The random words in the order they are consumed. In the floor duel the first one's low bit
    // picks the odd or even branch, and a second or third decides a hit or a miss within it.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    // The offset of the one slot byte expected to be set, 290 + 4 x slot: slot 8 gives 322 and
    // slot 21 gives 374. 0 means that no slot is set.
    uint32_t flag;
    bool turn;
};

// A decision shows up in one of two ways: as pad words, with a held direction and a pressed
// button, or as a slot byte with the button in the changed word. Held directions follow the X
// sides, not the facing: 0x80 when the opponent is at larger X, 0x40 when it is at smaller X.
TEST(St232CharDecide, ByTheRules) {
    // clang-format off
    const row rows[] = {
        {"far depth, close, gauge 129: draw A hits slot 8", 0, 129, 0, 0, 0, 0x800000, 0, 0, 0x100001, {0x10}, N, N, 0x1000, 322, false},
        {"far depth, gauge 128: no draw", 0, 128, 0, 0, 0, 0x800000, 0, 0, 0x100001, {}, N, N, N, 0, false},
        {"both on the floor, 0x900000, draw B: the jump toward", 0, 0, 0, 0, 0, 0x900000, 0, 0, 0x100000, {0x20}, 0x0090, N, N, 0, false},
        {"odd, close: press D, 4", 0, 0, 0, 0, 0, 0x100000, 0, 0, 0, {1}, 0x0080, 4, N, 0, true},
        {"odd, 0x380000: press 0, 1", 0, 0, 0x380000, 0, 0, 0, 0, 0, 0, {1}, 0, 1, N, 0, true},
        {"odd, 0x480000: press 0, 4", 0, 0, 0, 0, 0, 0x480000, 0, 0, 0, {1}, 0, 4, N, 0, true},
        {"odd, 0x580000: press D, 1", 0, 0, 0x580000, 0, 0, 0, 0, 0, 0, {1}, 0x0040, 1, N, 0, true},
        {"odd, 0x700000, draw D hits, facing 1: slot 15, 1", 1, 0, 0, 0, 0, 0x700000, 0, 0, 0, {1, 0}, N, N, 1, 350, false},
        {"odd, 0x700000, miss: press D, 4", 0, 0, 0, 0, 0, 0x700000, 0, 0, 0, {1, 1}, 0x0080, 4, N, 0, true},
        {"odd, 0x800000: D misses, E hits: slot 14, 4", 0, 0, 0, 0, 0, 0x800000, 0, 0, 0, {1, 1, 0}, N, N, 4, 346, false},
        {"odd, 0x1800000, gauge 65: draw F, slot 16", 0, 65, 0, 0, 0, 0x1800000, 0, 0, 0, {1, 0}, N, N, 0x1000, 354, false},
        {"odd, 0x1800000, gauge 64: nothing", 0, 64, 0, 0, 0, 0x1800000, 0, 0, 0, {1}, N, N, N, 0, false},
        {"even, 0x380000, G misses: press down, 4", 0, 0, 0, 0, 0, 0x380000, 0, 0, 0, {2, 1}, 0x0020, 4, N, 0, true},
        {"even, close, G hits, facing 1: slot 21, 4", 1, 0, 0, 0, 0, 0x100000, 0, 0, 0, {2, 8}, N, N, 4, 374, false},
        {"even, 0x480000: press down, 4", 0, 0, 0, 0, 0, 0x480000, 0, 0, 0, {2}, 0x0020, 4, N, 0, true},
        {"even, 0x700000, H: slot 11 by the X sides", 0, 0, 0x700000, 0, 0, 0, 0, 0, 0, {2, 0}, N, N, 0, 334, false},
        {"even, 0x1000000, gauge 65, I: slot 8, a turn", 0, 65, 0, 0, 0, 0x1000000, 0, 0, 0, {2, 0}, N, N, 0x1000, 322, true},
        {"even, 0x1C00000, gauge 65, J: slot 9, a turn", 0, 65, 0, 0, 0, 0x1C00000, 0, 0, 0, {2, 0}, N, N, 0x1000, 326, true},
        {"opponent in the air, close: slot 8, 1", 0, 0, 0, 0, 0, 0x300000, -0x500000, 0, 0, {}, N, N, 1, 322, true},
        {"opponent in the air, gauge 65, K: slot 9", 0, 65, 0, 0, 0, 0x100000, -0x500000, 0, 0, {0}, N, N, 0x1000, 326, true},
        {"opponent in the air, 0x700000: slot 8, 4", 0, 0, 0, 0, 0, 0x700000, -0x700000, 0, 0, {}, N, N, 4, 322, true},
        {"higher, close: press down, 1", 0, 0, 0, -0x200000, 0, 0x200000, 0, 0, 0, {}, 0x0020, 1, N, 0, true},
        {"higher, 0x700000, L hits: slot 14, 1", 0, 0, 0, -0x200000, 0, 0x700000, 0, 0, 0, {0}, N, N, 1, 346, false},
        {"higher, dx 0x800000 exactly: no draw", 0, 0, 0, -0x200000, 0, 0x800000, 0, 0, 0, {}, N, N, N, 0, false},
        {"higher, far in both, M hits: slot 14, 4", 0, 0, 0, -0x900000, 0, 0x900000, 0, 0, 0, {0}, N, N, 4, 346, false},
        {"higher, far in both, M misses: nothing", 0, 0, 0, -0x900000, 0, 0x900000, 0, 0, 0, {1}, N, N, N, 0, false},
        {"lower in the air, far in both, O hits: slot 14, 4", 0, 0, 0, -0x100000, 0, 0x900000, -0xB00000, 0, 0, {0}, N, N, 4, 346, false},
        {"lower in the air, far in both, O misses: nothing", 0, 0, 0, -0x100000, 0, 0x900000, -0xB00000, 0, 0, {1}, N, N, N, 0, false},
        {"lower in the air, close: press 0, 1", 0, 0, 0, -0x100000, 0, 0x200000, -0x500000, 0, 0, {}, 0, 1, N, 0, true},
        {"lower in the air, 0x700000, N hits: slot 15", 1, 0, 0, -0x100000, 0, 0x700000, -0x800000, 0, 0, {0}, N, N, 1, 350, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t;
        // A roll that passes. Compare 0x300 further down, which is non-zero too and yet fails, so
        // the upper byte alone does not count.
        t.f.stub_ret(game::F_0606EF58, 0x301);
        const std::vector<uint32_t> &d = w.draws;
        // The script is given as a braced list, so each length is spelled out. With no draws
        // expected nothing is scripted.
        if (d.size() == 1) t.f.random_script({d[0]});
        if (d.size() == 2) t.f.random_script({d[0], d[1]});
        if (d.size() == 3) t.f.random_script({d[0], d[1], d[2]});
        t.f.put8(S + act::FACING, w.facing);
        t.f.put16(S + act::GAUGE, (uint16_t)w.gauge);
        t.f.put32(S + act::X, (uint32_t)w.sx), t.f.put32(S + act::HEIGHT, (uint32_t)w.sy);
        t.f.put32(S + act::FLOOR, (uint32_t)w.sfloor);
        t.f.put32(O + act::X, (uint32_t)w.ox), t.f.put32(O + act::HEIGHT, (uint32_t)w.oy);
        t.f.put32(O + act::FLOOR, (uint32_t)w.ofloor), t.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        t.f.run(0x0609BB70);
        // Checks that the branch stopped drawing where the row says. An extra or absent draw would
        // shift every later random result.
        EXPECT_EQ(t.f.draws(), (int)d.size());
        EXPECT_EQ(gt_hex(t.f.get16(S + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(t.f.get16(S + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(t.f.get16(S + act::CHANGED)), gt_hex(w.changed));
        // Goes through the neighbouring slots as well, so setting a wrong slot or a second one
        // fails the row.
        for (uint32_t flag : {322u, 326u, 330u, 334u, 346u, 350u, 354u, 358u, 370u, 374u}) {
            EXPECT_EQ(t.f.get8(S + flag), flag == w.flag ? 1u : 0u) << flag;
        }
        EXPECT_EQ(t.turned(), w.turn);
        if (t.turned()) {
            EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(S));
            EXPECT_EQ(gt_hex(t.f.calls.back().r[5]), gt_hex(O));
        }
    }
    // A failed roll: nothing, no draw and no distance.
    decide_run t;
    // The low byte is 0, which fails the roll although the word itself is not.
    t.f.stub_ret(game::F_0606EF58, 0x300);
    t.f.run(0x0609BB70);
    // The roll is the single call. The absolute value routine would show up as a second one if a
    // distance had been taken.
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(S));
    EXPECT_EQ(t.f.get16(S + act::HELD), N);
}

// The inner entries with the routine's frame (8 saves and the direction word) and its registers.
TEST(St232CharDecide, InnerEntries) {
    // The registers and the T bit that the code just before each entry would have left. The first
    // row, for instance, passes the roll's answer directly in R0.
    struct inner {
        const char *name;
        uint32_t entry, r0, r3, r4;
        bool t_bit;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        uint32_t flag;
    };
    const uint32_t ABS = k0::F_0601BBBC;
    // clang-format off
    const inner rows[] = {
        {"the roll's test, a failed roll", 0x0609BB8A, 0x100, 0, 0, false, {}, N, N, N, 0},
        {"draw A's mask: a hit", 0x0609BBE6, 0x30, ABS, 15, false, {}, N, N, 0x1000, 322},
        {"the jump's store", 0x0609BC5C, 418, 0x50, 0, false, {}, 0x0050, N, N, 0},
        {"the 64.0 band, T clear: press 0, 1", 0x0609BCC0, 0, 0, 0, false, {}, 0, 1, N, 0},
        {"button 1 after the held word", 0x0609BCF2, 418, 0, 0, false, {}, N, 1, N, 0},
        {"the changed word = 1", 0x0609BD24, 0, 0, 0, false, {}, N, N, 1, 0},
        {"draw F, a hit", 0x0609BDB4, 0, 0, 0, false, {0x10}, N, N, 0x1000, 354},
        {"draw G, a miss", 0x0609BDEA, 0, 0, 0, false, {3}, 0x0020, 4, N, 0},
        {"draw L's test, a hit", 0x0609BFF4, 0, 0, 0, true, {}, N, N, 1, 346},
    };
    // clang-format on
    for (const inner &w : rows) {
        SCOPED_TRACE(w.name);
        decide_run t;
        if (w.draws.size() == 1) t.f.random_script({w.draws[0]});
        // Kept before R14 is replaced by the actor, to check what the routine restores.
        const uint32_t r14 = t.f.c.r[14];
        // The order has to mirror the routine's pops, R14 first and PR last, or the registers come
        // back swapped and the return goes astray.
        for (uint32_t v :
             {r14, t.f.c.r[13], t.f.c.r[12], t.f.c.r[11], t.f.c.r[10], t.f.c.r[9], t.f.c.r[8], t.f.c.pr})
            t.f.push_arg(v);
        // Pushed last so that it lies on top of the stack, where the branches that press toward
        // the opponent read it.
        t.f.push_arg(0x80);  // D
        t.f.c.r[14] = S, t.f.c.r[12] = O;
        // The routine keeps its limits and constants in registers across the branches: 0x01800000
        // and 0x00800000 are 384.0 and 128.0 in 16.16. An inner entry skips the code that loads
        // them, so they are set by hand.
        t.f.c.r[11] = 0x01800000, t.f.c.r[8] = 0;
        t.f.c.r[13] = 1, t.f.c.r[9] = 0x00800000, t.f.c.r[10] = game::F_0606EEFE;
        t.f.c.r[0] = w.r0, t.f.c.r[3] = w.r3, t.f.c.r[4] = w.r4;
        t.f.c.t = w.t_bit;
        t.f.run_raw(w.entry);
        EXPECT_EQ(t.f.draws(), (int)w.draws.size());
        EXPECT_EQ(gt_hex(t.f.get16(S + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(t.f.get16(S + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(t.f.get16(S + act::CHANGED)), gt_hex(w.changed));
        // Rows with flag 0 set no slot, and offset 0 is not a slot byte to look at.
        if (w.flag) {
            EXPECT_EQ(t.f.get8(S + w.flag), 1u);
        }
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(r14));
        // The direction word and the eight saves must all be gone from the stack, whichever branch
        // was entered.
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
