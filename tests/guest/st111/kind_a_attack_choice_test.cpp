// The first stage kind's computer attack choice: the simulated pad words and completed sequence flags
// it writes from the distances, floors, heights, gauge and random draws, and whether it turns the actor
// toward the opponent; then the entries inside the routine.
#include <gtest/gtest.h>

#include <initializer_list>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Runs one guest routine on a hand-built memory image and compares what it leaves behind. world()
// lays out the task record R, which points at the actor A and the opponent O, and installs the
// stubs; expect() then reads back the pad words, the completed flags, the recorded calls and the
// number of random draws. Decisions enters at the routine's start with R in R4, while
// EntriesInside builds the stack frame and registers by hand and jumps further in. A new fixture
// for each row keeps memory, calls and draws from leaking into the next.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, R = 0x060C3000u;
// No row expects the routine to write this value, so a pad word left alone can be told from one
// written as 0: table A 56 to 64 expects held 0 but changed still 0xEEEE.
constexpr uint32_t UNTOUCHED = 0xEEEE;
// In the rows slot n's completed flag is at +290 + 4n, so slot 4 is +306 and slot 14 is +346.
constexpr uint32_t FLAGS_LO = A + 288, FLAGS_HI = A + 416;

// Whole units to 16.16 fixed point: u(20) is 0x00140000 and u(-10) is 0xFFF60000, the
// two's-complement pattern of a negative number.
uint32_t u(int32_t whole) {
    return (uint32_t)(whole * 0x10000);
}

struct scene {
    int32_t dx;       // the opponent's X minus the actor's
    // Heights grow downward, so an actor is in the air when its height is below its floor value: h
    // -50 with fl 0 is 50 units up.
    int32_t h, fl;    // the actor's height and floor
    int32_t oh, ofl;  // the opponent's
    // Raw 16.16, unlike the whole-unit fields above, so that a row can pass a limit by the
    // smallest step: Z is exactly 16.0 and Z + 1 is 1/65536 more.
    int32_t dz;       // depth distance
    int16_t gauge;
    uint8_t facing, action;
};

// The world: actor at X 1000, the opponent dx further; pad words UNTOUCHED, flags 0.
void world(guest_fixture &f, const scene &s, bool success, std::initializer_list<uint32_t> draws) {
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    // R is the one pointer the routine is given, so both actors must be reachable from it, the
    // actor at +8 and the opponent at +16.
    f.put32(R + 8, A);
    f.put32(R + 16, O);
    f.put32(A + 124, u(1000));
    f.put32(O + 124, u(1000 + s.dx));
    f.put32(A + 128, u(s.h));
    f.put32(A + 120, u(s.fl));
    f.put32(O + 128, u(s.oh));
    f.put32(O + 120, u(s.ofl));
    f.put32(A + 132, u(50));
    f.put32(O + 132, u(50) + (uint32_t)s.dz);
    f.put16(A + 246, (uint16_t)s.gauge);
    f.put8(A + 187, s.facing);
    f.put8(A + 86, s.action);
    for (uint32_t w : {418u, 420u, 422u}) f.put16(A + w, UNTOUCHED);
    // A failed roll answers 0x100, not 0. Its low byte is zero but the register is not, so a test
    // of all of R0 for nonzero would take it for a success and write action 52's press.
    f.stub_ret(game::F_0606EF58, success ? 1 : 0x100);
    f.stub(game::F_0606EEFE);
    // Absolute value, negated as an unsigned word to stay clear of signed overflow: 0xFFBA0000
    // (-70.0) becomes 0x00460000 (70.0).
    f.stub(k0::F_0601BBBC, [](sh2_ctx &k) { k.r[0] = (int32_t)k.r[4] < 0 ? 0u - k.r[4] : k.r[4]; });
    f.random_script(draws);
}

struct outcome {
    uint32_t held, pressed, changed;
    uint32_t flag;  // the one completed flag written 1 (0: none)
    bool face;
};

void expect(guest_fixture &f, const outcome &o, int draws) {
    EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(o.held));
    EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(o.pressed));
    EXPECT_EQ(gt_hex(f.get16(A + 422)), gt_hex(o.changed));
    // Reads the whole area and not just the expected byte, so a second flag or a value other than
    // 1 fails the row.
    for (uint32_t a = FLAGS_LO; a < FLAGS_HI; ++a)
        EXPECT_EQ(f.get8(a), a == A + o.flag && o.flag != 0 ? 1u : 0u) << "flag +" << a - A;
    bool faced = false;
    for (const call_rec &k : f.calls) {
        if (k.addr != game::F_0606EEFE) continue;
        faced = true;
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
    }
    EXPECT_EQ(faced, o.face);
    // The count shows which rolls took place. The dx 128 row expects exactly two draws, 1 to
    // choose table A and 0 to pass slot 14's roll, so an extra roll for the jump band would show
    // up here.
    EXPECT_EQ(f.draws(), draws);
}

constexpr uint32_t U = UNTOUCHED;
constexpr int32_t Z = 16 * 0x10000;  // dz of 16.0: near

// Rows sit on both sides of a limit where one matters: gauge 17 takes the first depth row and 16
// skips it. On the floors a first draw of 1 leads to table A and 0 to table B, but at dx 130 a 0
// is spent on the jump, hence held 0x90 and no press.
TEST(St111KindAAttackChoice, Decisions) {
    struct row {
        const char *name;
        scene s;
        bool success;
        std::initializer_list<uint32_t> draws;
        outcome o;
    };
    // clang-format off
    const row rows[] = {
        // the roll and the depth-separated case
        {"failed success roll: not even action 52's press", {50, 0, 0, 0, 0, Z, 0, 0, 52}, false, {}, {U, U, U, 0, false}},
        {"action 52, far in depth and X", {300, 0, 0, 0, 0, Z + 1, 0, 0, 52}, true, {}, {U, 2, U, 0, false}},
        {"depth: slot 14", {100, 0, 0, 0, 0, Z + 1, 17, 0, 0}, true, {0x10}, {U, U, 0x1000, 346, false}},
        {"depth: gauge 16 skips the first row", {100, 0, 0, 0, 0, Z + 1, 16, 0, 0}, true, {}, {U, U, U, 0, false}},
        {"depth: the second row, slot 19", {100, 0, 0, 0, 0, Z + 1, 200, 1, 0}, true, {1, 0x20}, {U, U, 0x1000, 366, false}},
        // both on their floors
        {"dz 16.0 is near; table A below 56", {50, 0, 0, 5, 5, Z, 0, 0, 0}, true, {1}, {0x80, 4, U, 0, true}},
        {"the same X: toward is 0x40", {0, 0, 0, 0, 0, 0, 0, 0, 0}, true, {1}, {0x40, 4, U, 0, true}},
        {"the jump band", {130, 0, 0, 0, 0, 0, 0, 0, 0}, true, {0}, {0x90, U, U, 0, false}},
        {"the jump band toward smaller X", {-130, 0, 0, 0, 0, 0, 0, 0, 0}, true, {0}, {0x50, U, U, 0, false}},
        {"dx 128: no jump roll, table A's slot 14", {128, 0, 0, 0, 0, 0, 0, 0, 0}, true, {1, 0}, {U, U, 4, 346, false}},
        {"table A 56 to 64", {60, 0, 0, 0, 0, 0, 0, 0, 0}, true, {1}, {0, 1, U, 0, true}},
        {"table A 64 to 80", {-70, 0, 0, 0, 0, 0, 0, 0, 0}, true, {1}, {0x40, 1, U, 0, true}},
        {"table A 80 to 96", {90, 0, 0, 0, 0, 0, 0, 0, 0}, true, {1}, {0x80, 4, U, 0, true}},
        {"table A 96 to 128", {100, 0, 0, 0, 0, 0, 0, 0, 0}, true, {1}, {0, 4, U, 0, true}},
        {"table A 384 to 512, slot 16", {400, 0, 0, 0, 0, 0, 65, 0, 0}, true, {0x11, 0}, {U, U, 0x1000, 354, false}},
        {"table A 384 to 512, gauge 64", {400, 0, 0, 0, 0, 0, 64, 0, 0}, true, {1}, {U, U, U, 0, false}},
        {"table A 512", {512, 0, 0, 0, 0, 0, 100, 0, 0}, true, {1}, {U, U, U, 0, false}},
        {"table B below 56: slot 21", {50, 0, 0, 0, 0, 0, 0, 1, 0}, true, {0}, {U, U, 4, 374, false}},
        {"table B 56 to 64", {60, 0, 0, 0, 0, 0, 0, 0, 0}, true, {0}, {0x20, 1, U, 0, true}},
        {"table B 64 to 96", {90, 0, 0, 0, 0, 0, 0, 0, 0}, true, {0}, {0x20, 4, U, 0, true}},
        {"table B 96 to 128: slot 10", {100, 0, 0, 0, 0, 0, 0, 0, 0}, true, {0, 0}, {U, U, 1, 330, true}},
        {"table B 96 to 128: the roll fails", {100, 0, 0, 0, 0, 0, 0, 0, 0}, true, {0, 1}, {0xA0, 4, U, 0, true}},
        {"table B 128 to 256: slot 14", {200, 0, 0, 0, 0, 0, 0, 0, 0}, true, {0, 0}, {U, U, 1, 346, false}},
        {"table B 128 to 384: slot 9", {200, 0, 0, 0, 0, 0, 65, 1, 0}, true, {0, 1, 0}, {U, U, 0x1000, 326, false}},
        {"table B 384 to 512: slot 10, the turn", {450, 0, 0, 0, 0, 0, 65, 0, 0}, true, {0, 0}, {U, U, 0x1000, 330, true}},
        // on its floor, the opponent in the air
        {"opponent up, below 32: slot 10", {20, 0, 0, -10, 0, 0, 65, 0, 0}, true, {0}, {U, U, 0x1000, 330, true}},
        {"opponent up, below 64: slot 8", {50, 0, 0, -50, 0, 0, 0, 0, 0}, true, {}, {U, U, 1, 322, false}},
        {"opponent up, below 128: slot 10", {100, 0, 0, -100, 0, 0, 0, 0, 0}, true, {}, {U, U, 4, 330, true}},
        // higher than the opponent
        {"higher, close: slot 12", {20, -50, 0, 0, 0, 0, 0, 0, 0}, true, {0}, {0, U, U, 338, false}},
        {"higher, close: the roll fails", {20, -50, 0, 0, 0, 0, 0, 0, 0}, true, {1}, {0x20, 1, U, 0, true}},
        {"higher, dy 80 to 96", {20, -85, 0, 0, 0, 0, 0, 0, 0}, true, {}, {0x20, 4, U, 0, true}},
        {"higher, dx 48 to 96", {60, -50, 0, 0, 0, 0, 0, 0, 0}, true, {}, {0x20, 4, U, 0, true}},
        {"higher, below 128: slot 4", {100, -100, 0, 0, 0, 0, 0, 0, 0}, true, {0}, {U, U, 1, 306, false}},
        {"higher, both above 128: slot 4", {200, -200, 0, 0, 0, 0, 0, 0, 0}, true, {0}, {U, U, 4, 306, false}},
        {"higher, the opponent below its floor", {20, 0, 0, 50, 0, 0, 0, 0, 0}, true, {1}, {0x20, 1, U, 0, true}},
        // both in the air, the opponent higher
        {"in the air, close: the roll fails", {20, -50, 0, -100, 0, 0, 0, 0, 0}, true, {1}, {0, 1, U, 0, true}},
        {"in the air, dx 48 to 96", {60, -50, 0, -100, 0, 0, 0, 0, 0}, true, {}, {0, 4, U, 0, true}},
        {"in the air, far: nothing", {200, -50, 0, -100, 0, 0, 0, 0, 0}, true, {}, {U, U, U, 0, false}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        world(f, w.s, w.success, w.draws);
        f.c.r[4] = R;
        f.run(0x0609BC78);
        expect(f, w.o, (int)w.draws.size());
    }
}

// The entries inside, in the frame (two locals below R14 to R8 and PR) with the registers they take.
TEST(St111KindAAttackChoice, EntriesInside) {
    struct row {
        const char *name;
        // R0 has a different role from entry to entry: a random draw (0x20), an offset from R14
        // (246) or a flag's offset (330).
        uint32_t entry, r0;
        std::initializer_list<uint32_t> draws;
        outcome o;
    };
    // The world says: near, both on their floors, dx 100; the registers say dx 20 (R12) where used.
    // clang-format off
    const row rows[] = {
        {"the depth roll by R0", 0x0609BCF2, 0x20, {}, {U, U, 0x1000, 346, false}},
        {"the depth roll fails: dx 20 < 256, gauge 200", 0x0609BCF2, 1, {0}, {U, U, 0x1000, 362, false}},
        {"the gauge at R14 + R0", 0x0609BD24, 246, {0}, {U, U, 0x1000, 362, false}},
        {"the gauge test from another word", 0x0609BD24, 250, {}, {U, U, U, 0, false}},
        {"the near choices: table A below 56", 0x0609BDB4, 120, {1}, {0x80, 4, U, 0, true}},
        {"the jump toward R3", 0x0609BDEA, 124, {}, {0x50, U, U, 0, false}},
        {"the halfword store at +420, then 384 (gauge 200)", 0x0609BFF4, 420, {0}, {U, 1, 0x1000, 322, false}},
        {"slot 10's flag from R0, the turn", 0x0609C058, 330, {}, {U, U, 0x1000, 330, true}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        // Memory says dx 100, for which table A writes held 0. The near row expects held 0x80 with
        // press 4, the answer below 56, so the distance has to come from R12.
        world(f, {100, 0, 0, 0, 0, 0, 200, 0, 0}, true, w.draws);
        // With R0 = 250 the gauge test reads this 5 and not the 200 at +246, and so chooses
        // nothing.
        f.put16(A + 250, 5);
        // The marks are numbered in push order from R14 down, which makes R8's 0xA5A50006 and
        // leaves the last one for PR.
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0xA5A50000u + k);
        // Adding 32 undoes the eight pushes, which gives the stack pointer expected after the
        // locals and saves are popped.
        const uint32_t top = f.c.r[15] + 32;
        // Pushed last, 0x80 lies at R15 with 0xA0 four bytes above it; swapping them would change
        // which held word the entries pick up.
        f.push_arg(0xA0), f.push_arg(0x80);
        f.c.r[14] = A, f.c.r[11] = O, f.c.r[12] = u(20), f.c.r[9] = 0, f.c.r[8] = u(128), f.c.r[13] = 1;
        // R3 holds an X of 900, left of the actor's 1000, so the jump entry must answer 0x50,
        // although the opponent in memory stands at 1100 and would give 0x90.
        f.c.r[10] = game::F_0606EEFE, f.c.r[0] = w.r0, f.c.r[3] = u(900);
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50006");
        expect(f, w.o, (int)w.draws.size());
    }
}

}  // namespace
