// The pursuit states' attack input: the roll, the depth limit, the floor choices by distance, parity
// draw and difficulty, the dash, the height choices, and the turn toward the opponent.
#include <gtest/gtest.h>

#include <vector>

#include "b_rig.h"

namespace {

// The cases all enter one routine through run_attack, which builds the scene around A and O, gives
// the record both pointers and scripts the random draws. The routine answers by writing the held
// and pressed pads at +418 and +420, and a press comes with a turn toward O.
constexpr uint32_t A = B_ACTOR, O = 0x060C2000u, R = 0x060C3000u;
constexpr uint16_t K = 0xEEEE;  // not written

// One scene and its expected input. Negative heights are up, and an empty draw list means that the
// routine must not ask for a random number at all.
struct attack_case {
    const char *name;
    int32_t dx, ah, oh, dz;  // O at A's X + dx; heights above each floor
    int8_t difficulty;
    std::vector<uint32_t> draws;
    uint16_t held, pressed;
    bool turn;
};

// Runs one case in a new rig. The default roll of 1 passes, while 0x100 fails although it is
// non-zero, so the upper bits do not count.
void run_attack(const attack_case &r, uint32_t roll = 1) {
    SCOPED_TRACE(r.name);
    b_rig g;
    g.abs_stub();
    g.f.stub_ret(game::F_0606EF58, roll);
    g.f.stub(game::F_0606EEFE);
    g.f.fill(O, O + 440, 0xEE);
    g.f.fill(R, R + 36, 0x99);
    g.f.put32(R + 8, A);
    g.f.put32(R + 16, O);
    g.f.put32(A + 120, 0x500000);
    g.f.put32(A + 128, 0x500000 + r.ah);
    g.f.put32(A + 124, 0x1000000);
    g.f.put32(A + 132, 0x200000);
    g.f.put32(O + 120, 0x500000);
    g.f.put32(O + 128, 0x500000 + r.oh);
    g.f.put32(O + 124, 0x1000000 + r.dx);
    g.f.put32(O + 132, 0x200000 + r.dz);
    g.f.put8(k0::DIFFICULTY, (uint8_t)r.difficulty);
    // Up to four draws are passed on; a longer row would need a further case.
    switch (r.draws.size()) {
    case 0: break;
    case 1: g.f.random_script({r.draws[0]}); break;
    case 2: g.f.random_script({r.draws[0], r.draws[1]}); break;
    case 3: g.f.random_script({r.draws[0], r.draws[1], r.draws[2]}); break;
    default: g.f.random_script({r.draws[0], r.draws[1], r.draws[2], r.draws[3]}); break;
    }
    g.f.c.r[4] = R;
    g.f.run(0x0609BC1C);
    EXPECT_EQ(g.f.draws(), (int)r.draws.size());
    EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
    bool turned = false;
    for (auto &k : g.f.calls)
        if (k.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
        }
    EXPECT_EQ(turned, r.turn);
    // The range covers the two pad words alone, so neither the record, the opponent nor the pad
    // word at +422 may change.
    g.f.expect_ram_only({{A + 418, A + 422}});
}

TEST(St061PursuitAttack, Choices) {
    // Distances are compared without sign, and each limit belongs to the next band, so -0x200000
    // falls in the one below 0x300000. The dash draw happens strictly between 0x800000 and
    // 0xA00000. For even parity from 0x200000 on, difficulty 0 does nothing and difficulty 2
    // presses by distance. Difficulty 1 tries those same presses by draws: {0, 1, 1, 0x30} misses
    // twice and takes the third, 0xA0 with 4. From 0x400000 only that last one is left, hence {0,
    // 0}.
    const attack_case rows[] = {
        {"depth 0x100000 still chooses", 0x100000, 0, 0, 0x100000, 0, {1}, 0, 1, true},
        {"depth 0x100001 ends it", 0x100000, 0, 0, -0x100001, 0, {}, K, K, false},
        {"dash toward the right", 0x900000, 0, 0, 0, 0, {0x10}, 0x90, K, false},
        {"dash toward the left", -0x900000, 0, 0, 0, 0, {0x20}, 0x50, K, false},
        {"0x800000: no dash draw", 0x800000, 0, 0, 0, 0, {1}, K, K, false},
        {"0xA00000: no dash draw", -0xA00000, 0, 0, 0, 2, {1}, K, K, false},
        {"dash draw fails, parity odd", 0x900000, 0, 0, 0, 0, {0x11, 1}, K, K, false},
        {"odd below 0x200000", 0x100000, 0, 0, 0, 0, {1}, 0, 1, true},
        {"odd below 0x300000", -0x200000, 0, 0, 0, 0, {3}, 0, 4, true},
        {"odd below 0x400000", 0x300000, 0, 0, 0, 0, {1}, 0x80, 1, true},
        {"odd below 0x500000", -0x4FFFFF, 0, 0, 0, 0, {1}, 0x40, 4, true},
        {"odd beyond", 0x500000, 0, 0, 0, 2, {1}, K, K, false},
        {"even below 0x200000", 0x1FFFFF, 0, 0, 0, 0, {0}, 0x20, 1, true},
        {"even, difficulty 0 draws nothing", 0x280000, 0, 0, 0, 0, {0}, K, K, false},
        {"even, difficulty 2 below 0x300000", 0x280000, 0, 0, 0, 2, {0}, 0xA0, 1, true},
        {"even, difficulty 2 below 0x400000", -0x380000, 0, 0, 0, 2, {0}, 0x20, 4, true},
        {"even, difficulty 2 below 0x500000", 0x480000, 0, 0, 0, 2, {0}, 0xA0, 4, true},
        {"even, difficulty 1 first draw", 0x280000, 0, 0, 0, 1, {0, 0x10}, 0xA0, 1, true},
        {"even, difficulty 1 second draw", -0x280000, 0, 0, 0, 1, {0, 1, 0x20}, 0x20, 4, true},
        {"even, difficulty 1 third draw", 0x280000, 0, 0, 0, 1, {0, 1, 1, 0x30}, 0xA0, 4, true},
        {"even, difficulty 1 all fail", 0x280000, 0, 0, 0, 1, {0, 1, 1, 1}, K, K, false},
        {"even, difficulty 1 from 0x400000", 0x480000, 0, 0, 0, 1, {0, 0}, 0xA0, 4, true},
        {"A in the air above: no floor draws", 0x500000, -0x400000, 0, 0, 0, {}, 0x20, 4, true},
        {"O in the air, close", 0x100000, 0, -0x500000, 0, 0, {}, 0xA0, 1, true},
        {"O in the air, farther", 0x300000, 0, -0x700000, 0, 0, {}, 0, 4, true},
        {"O high in the air", 0x500000, 0, -0x900000, 0, 0, {}, 0x20, 4, true},
        {"O high, too far", 0x600000, 0, -0x900000, 0, 0, {}, K, K, false},
        {"A higher, close", 0x200000, -0x400000, -0x100000, 0, 0, {}, 0x20, 1, true},
        {"A higher in the air", 0x500000, -0x600000, -0x100000, 0, 0, {}, 0x20, 4, true},
        {"both in the air, O higher", 0x200000, -0x100000, -0x500000, 0, 0, {}, 0, 1, true},
        {"both in the air, O higher farther", 0x500000, -0x100000, -0x600000, 0, 0, {}, 0, 4, true},
        {"both in the air, too far", 0x600000, -0x100000, -0x600000, 0, 0, {}, K, K, false},
    };
    for (auto &r : rows) run_attack(r);
}

TEST(St061PursuitAttack, RollFails) {
    // The same place gives a press in the "odd below 0x200000" row, so the empty result here comes
    // from the roll alone, before any draw.
    run_attack({"the roll fails: nothing", 0x100000, 0, 0, 0, 0, {}, K, K, false}, 0x100);
}

}  // namespace
