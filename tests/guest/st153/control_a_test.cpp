// Control task A and its two move choices: the task's states and their switches by the actor's action;
// the attack choice's gates, ground rules by distance and draws, and air rules; the keep-away choice's
// held bits, its gauge test and its commands and presses; the attack choice's entries inside its frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

using V = std::vector<uint32_t>;
// Four records 0x400 bytes apart, so the 440-byte (0x1B8) fills of A and O in world() cannot run
// into a neighbour. T only serves as a value for the TARGET field.
constexpr uint32_t A = 0x060C6000u, O = 0x060C6400u, T = 0x060C6800u, R = 0x060C6C00u;
// Positions are 16.16 fixed point: U is 1.0, FLOOR is 128.0 and AX is 1024.0. A row's 16 * U + 1
// is therefore the smallest step past 16.0.
constexpr int32_t U = 0x10000, FLOOR = 0x00800000, AX = 0x04000000;
constexpr uint16_t N = 0x7777;  // a pad word not written

const uint32_t EA = game::F_0606EA28, AP = game::F_0606C70E, GU = game::F_0606CBF8, RS = game::F_0606C5F0,
               SP = game::F_0606C612, FR = k0::F_060093FA, CH = st153::F_0609DA8C, KA = st153::F_0609DD8A,
               TURN = game::F_0606EEFE;

// Keeps the order of the calls, because the state rows compare whole sequences. Three helper
// addresses are dropped, two of them the absolute value and division stubbed in world(), so
// arithmetic does not show up in the expected lists.
V called(const guest_fixture &f) {
    V v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC && k.addr != k0::F_0601B6A0)
            v.push_back(k.addr);
    return v;
}

struct placing {
    int32_t dx;      // the opponent's X - the actor's
    int32_t ah, oh;  // heights above the common floor (positive = higher up)
    int32_t dz;
};

// Zeroes the records before filling them, so anything a test sets for itself (state, facing,
// gauge, action) must be written after this call.
void world(guest_fixture &f, const placing &p, uint32_t roll) {
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.put32(R + ctl::ACTOR, A);
    f.put32(R + ctl::OPPONENT, O);
    f.put32(A + act::FLOOR, FLOOR);
    f.put32(O + act::FLOOR, FLOOR);
    f.put32(A + act::X, AX);
    f.put32(O + act::X, AX + (uint32_t)p.dx);
    // The stored height grows downward, hence the subtraction: an opponent 60.0 up is stored as
    // 128.0 - 60.0 = 68.0, or 0x00440000.
    f.put32(A + act::HEIGHT, (uint32_t)(FLOOR - p.ah));
    f.put32(O + act::HEIGHT, (uint32_t)(FLOOR - p.oh));
    f.put32(A + act::DEPTH, 0x00400000);
    f.put32(O + act::DEPTH, 0x00400000u + (uint32_t)p.dz);
    // A marker instead of zero lets a test tell a pad word written as 0 from one left untouched;
    // the (0, 1) and (0, 4) rows depend on that.
    f.put16(A + act::HELD, N);
    f.put16(A + act::PRESSED, N);
    f.put16(A + act::CHANGED, N);
    f.c.r[4] = R;
    // Absolute value of R4. The negation is unsigned, so 0x80000000 comes back unchanged instead
    // of overflowing a signed integer on the host.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Signed division of R1 by R0, truncating toward zero. A zero divisor yields 0, which keeps
    // the host from faulting.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Every call gets the same answer: rows with 0 stop at the roll, rows with 1 pass it.
    f.stub_ret(game::F_0606EF58, roll);
    f.stub(TURN);
}

// Appends 0x5555 to the row's draws, so the list is never empty, even for rows that expect no
// draw. The switch spells out each length as a braced list and takes at most three draws of a
// row's own; a fourth reaches FAIL(), which ends only this helper and lets the calling test run
// on.
void script(guest_fixture &f, const V &d) {
    V s = d;
    s.push_back(0x5555);
    switch (s.size()) {
    case 1: f.random_script({s[0]}); break;
    case 2: f.random_script({s[0], s[1]}); break;
    case 3: f.random_script({s[0], s[1], s[2]}); break;
    case 4: f.random_script({s[0], s[1], s[2], s[3]}); break;
    default: FAIL();
    }
}

// Runs the task once per row with its callees stubbed, so a row checks just the order of the calls
// and the state left behind. The action rows sit on both sides of each limit: from state 17,
// actions 40, 95 and 160 stay, while 39, 96 and 159 return to 16.
TEST(St153ControlA, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint8_t action;
        V calls;
        uint16_t state_after;
    };
    const row rows[] = {
        {"0, the actor in set-up", 0, 0, 9, {}, 0},
        {"0: standing in motion mode 2", 0, 1, 9, {RS}, 16},
        {"1: dropping in as action 52", 1, 1, 9, {RS, SP}, 17},
        {"16: input, choice, guard; action 9 stays", 16, 1, 9, {AP, EA, CH, GU}, 16},
        {"16 in action 55: to the keep-away", 16, 1, 55, {AP, EA, CH, GU}, 17},
        {"16 in action 56: stays", 16, 1, 56, {AP, EA, CH, GU}, 16},
        {"17 in action 39: back to fighting", 17, 1, 39, {EA, KA}, 16},
        {"17 in action 40: keeps away", 17, 1, 40, {EA, KA}, 17},
        {"17 in action 95: keeps away", 17, 1, 95, {EA, KA}, 17},
        {"17 in action 96: back", 17, 1, 96, {EA, KA}, 16},
        {"17 in action 159: back", 17, 1, 159, {EA, KA}, 16},
        {"17 in action 160: keeps away", 17, 1, 160, {EA, KA}, 17},
        {"49: freed", 49, 1, 9, {FR}, 49},
        {"the actor leaving: freed at once", 16, 2, 9, {FR}, 49},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        guest_fixture f(&st153_module);
        world(f, {10 * U, 0, 0, 0}, 1);
        f.put16(R + ctl::STATE, x.state);
        f.put16(R + ctl::RETARGET, 5);
        f.put32(R + ctl::TARGET, T);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, x.actor_state);
        f.put8(A + act::ACTION, x.action);
        f.stub_ret(EA, O);
        // These stubs change nothing in the records, so a new state, action or height after the
        // run comes from the task itself.
        for (uint32_t s : {AP, GU, RS, SP, FR, CH, KA}) f.stub(s);
        f.run_raw(0x0609D8BE);
        EXPECT_EQ(called(f), x.calls);
        EXPECT_EQ(f.get16(R + ctl::STATE), x.state_after);
        // FF800000 is -128.0, which is 256.0 above the floor at 128.0.
        if (x.state == 1 && x.actor_state == 1) {
            EXPECT_EQ(f.get8(A + act::ACTION), 52u);
            EXPECT_EQ(f.get8(A + act::MOTION), 28u);
            EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "FF800000");
        }
        if (x.state == 0 && x.actor_state == 1) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        }
        // The held word starts as the marker, so 0 proves a write. The row whose actor is in state
        // 2 is left out and makes no claim about the pads.
        if (x.actor_state != 2) {
            EXPECT_EQ(f.get16(A + act::HELD), 0u) << "the pads cleared";
        }
    }
}

// N in held, pressed or changed means the word must stay unwritten. The flag is a byte offset in
// the actor's record.
struct choice_row {
    const char *name;
    placing p;
    uint8_t facing;
    uint32_t roll;
    V draws;
    uint16_t held, pressed, changed;
    uint32_t flag;  // the completed flag set (0: none)
    bool turn;
};

// The default held word is the marker, for the attack choice. The keep-away rows pass 0, the value
// the task leaves before it calls the choice, since they expect exact direction bits.
void run_choice(uint32_t entry, const choice_row &x, int16_t gauge = 100, int16_t gauge_max = 100,
                uint16_t held_before = N) {
    SCOPED_TRACE(x.name);
    guest_fixture f(&st153_module);
    world(f, x.p, x.roll);
    f.put8(A + act::FACING, x.facing);
    f.put16(A + act::GAUGE, (uint16_t)gauge);
    f.put16(A + act::GAUGE_MAX, (uint16_t)gauge_max);
    f.put16(A + act::HELD, held_before);
    script(f, x.draws);
    f.run(entry);
    // Catches a missing draw as well as an extra one; without it, a wrong branch could still end
    // in the right pad words.
    EXPECT_EQ(f.draws(), (int)x.draws.size());
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(x.held));
    EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(x.pressed));
    EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(x.changed));
    // Checks the five flag bytes together: the row's own must be 1 and the others 0. With flag 0
    // no offset matches, so all five must be clear.
    for (uint32_t s : {298u, 302u, 322u, 330u, 334u}) EXPECT_EQ(f.get8(A + s), s == x.flag ? 1u : 0u) << s;
    size_t turns = 0;
    for (const call_rec &k : f.calls) turns += k.addr == TURN;
    EXPECT_EQ(turns, x.turn ? 1u : 0u);
}

// Draws are listed in the order they are consumed. At 129.0 with {1, 0, 0}, the 1 fails the rush,
// the first 0 picks the even branch, and the second 0 passes the dash command, giving CHANGED 1
// and flag 330. Toward is 0x80 for an opponent on the right and 0x40 on the left; 0x20 is down, so
// toward-down is 0xA0. Rows with either fighter in the air use no draw.
TEST(St153ControlA, AttackChoice) {
    // clang-format off
    const choice_row rows[] = {
        {"the roll fails: nothing", {10 * U, 0, 0, 0}, 0, 0, {}, N, N, N, 0, false},
        {"dz 16.0 plus one: nothing", {10 * U, 0, 0, 16 * U + 1}, 0, 1, {}, N, N, N, 0, false},
        {"odd, 63.0: (0, 1)", {63 * U, 0, 0, 0}, 0, 1, {1}, 0, 1, N, 0, true},
        {"odd, 64.0: (toward, 4)", {64 * U, 0, 0, 0}, 0, 1, {1}, 0x80, 4, N, 0, true},
        {"odd, 95.0 left: (toward, 4)", {-95 * U, 0, 0, 0}, 0, 1, {1}, 0x40, 4, N, 0, true},
        {"odd, 96.0: the dash command by a draw, facing 0", {96 * U, 0, 0, 0}, 0, 1, {1, 0}, N, N, 4, 330, false},
        {"odd, 96.0, facing 1: slot 11", {96 * U, 0, 0, 0}, 1, 1, {1, 0}, N, N, 4, 334, false},
        {"odd, 96.0, the draw fails: nothing", {96 * U, 0, 0, 0}, 0, 1, {1, 1}, N, N, N, 0, false},
        {"even, 63.0: (toward, 1)", {63 * U, 0, 0, 0}, 0, 1, {0}, 0x80, 1, N, 0, true},
        {"even, 64.0: the dash command with 1", {64 * U, 0, 0, 0}, 0, 1, {0, 0x10}, N, N, 1, 330, false},
        {"even, 129.0: the rush draw fails, then the dash command", {129 * U, 0, 0, 0}, 0, 1, {1, 0, 0}, N, N, 1, 330, false},
        {"129.0: the rush command", {129 * U, 0, 0, 0}, 1, 1, {0}, N, N, N, 322, false},
        {"200.0: a jump toward", {200 * U, 0, 0, 0}, 0, 1, {0x20}, 0x90, N, N, 0, false},
        {"200.0 left, the jump fails, the rush", {-200 * U, 0, 0, 0}, 0, 1, {1, 0}, N, N, N, 322, false},
        {"exactly 192.0: no jump draw", {192 * U, 0, 0, 0}, 0, 1, {0}, N, N, N, 322, false},
        {"opponent 60.0 up, 20.0 away: (toward-down, 1)", {20 * U, 0, 60 * U, 0}, 0, 1, {}, 0xA0, 1, N, 0, true},
        {"opponent 100.0 up, 20.0 away: (0, 4)", {20 * U, 0, 100 * U, 0}, 0, 1, {}, 0, 4, N, 0, true},
        {"opponent 200.0 up, 90.0 away: (down, 4)", {90 * U, 0, 200 * U, 0}, 0, 1, {}, 0x20, 4, N, 0, true},
        {"actor 40.0 above: (down, 1)", {40 * U, 40 * U, 0, 0}, 0, 1, {}, 0x20, 1, N, 0, true},
        {"both up, actor lower: (0, 4)", {90 * U, 10 * U, 60 * U, 0}, 0, 1, {}, 0, 4, N, 0, true},
    };
    // clang-format on
    for (const choice_row &x : rows) run_choice(0x0609DA8C, x);
}

// The direction bits go in before the roll, so a failed roll still leaves them: at 50.0 to the
// right, 0x40 (away) plus 0x10 gives 0x50. A later plain press replaces the whole held word, which
// is why the row whose two draws fail ends with 0 and 4.
TEST(St153ControlA, KeepAway) {
    // clang-format off
    const choice_row rows[] = {
        {"near, level: away in X, away vertically; the command draw", {50 * U, 0, 0, 0}, 0, 1, {0}, 0x50, N, 1, 298, false},
        {"near, facing 1: slot 3", {50 * U, 0, 0, 0}, 1, 1, {0}, 0x50, N, 1, 302, false},
        {"near, the draws fail: (0, 4)", {50 * U, 0, 0, 0}, 0, 1, {1, 1}, 0, 4, N, 0, true},
        {"the roll fails: only the bits", {50 * U, 0, 0, 0}, 0, 0, {}, 0x50, N, N, 0, false},
        {"far right: toward; 200.0, the second draw", {200 * U, 0, 0, 0}, 0, 1, {0}, 0x90, N, 4, 298, false},
        {"130.0 up, 100.0 away: the bits overwritten by (0, 1)", {100 * U, 0, 130 * U, 0}, 0, 1, {1}, 0, 1, N, 0, true},
        {"dz 16.0: no depth bit, returns after the roll", {100 * U, 0, 100 * U, 16 * U}, 0, 1, {}, 0, N, N, 0, false},
        {"dz 20.0, opponent deeper: 0x0800, returns", {100 * U, 0, 100 * U, 20 * U}, 0, 1, {}, 0x0800, N, N, 0, false},
        {"400.0 away: toward, nothing more", {400 * U, 0, 100 * U, 0}, 0, 1, {}, 0x80, N, N, 0, false},
    };
    // clang-format on
    for (const choice_row &x : rows) run_choice(0x0609DD8A, x, 100, 100, 0);
    // The gauge below a quarter: only the crouch, no roll, no draw (the pads as the task cleared them).
    run_choice(0x0609DD8A, {"gauge 24 of 100", {50 * U, 0, 0, 0}, 0, 1, {}, 0x20, N, N, 0, false}, 24, 100,
               0);
    // The other side of the limit: a quarter of 100 is 25, so 25 goes on to the roll and the draw,
    // while 24 above ends with the crouch alone.
    run_choice(0x0609DD8A, {"gauge 25 of 100: on", {50 * U, 0, 0, 0}, 0, 1, {0}, 0x50, N, 1, 298, false}, 25,
               100, 0);
}

// The attack choice entered inside its frame: at its depth distance from R3 and R0, and past the
// direction toward the opponent taken from the first word.
TEST(St153ControlA, AttackChoiceEntries) {
    struct row {
        const char *name;
        uint32_t entry, r3, first_word;
        uint16_t held;  // after an odd draw at 70.0: (toward, 4)
    };
    // The opponent's depth is 0x00400000. R3 equal to it gives distance 0; R3 at 0x00300000 - 1
    // gives 0x00100001, one step past 16.0, and nothing is written.
    const row rows[] = {
        {"0609DAD0: dz from R3, within 16.0", 0x0609DAD0, 0x00400000, 0, 0x80},
        {"0609DAD0: dz from R3, 16.0 plus one away", 0x0609DAD0, 0x00300000 - 1, 0, N},
        {"0609DAF0: the first word says 0x40", 0x0609DAF0, 0, 0x40, 0x40},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        guest_fixture f(&st153_module);
        world(f, {70 * U, 0, 0, 0}, 1);
        script(f, x.held == N ? V{} : V{1});
        const uint32_t sp = f.c.r[15];
        // Builds by hand the stack the routine would have at this point: two local words at the
        // bottom, then 32 bytes of saved registers with the return address lowest, at offset 8.
        // The exit pops all 40 bytes, so R15 must end at its starting value.
        f.c.r[15] -= 32 + 8;
        f.put32(f.c.r[15] + 8, f.c.pr);
        f.put32(f.c.r[15], x.first_word);
        // Registers the skipped part would have loaded: both records, the X distance of 70.0, the
        // depth field's offset and the absolute value helper. They must agree with the placing
        // given to world().
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = 70 * U, f.c.r[9] = 0;
        f.c.r[3] = x.r3, f.c.r[0] = act::DEPTH, f.c.r[11] = k0::F_0601BBBC;
        f.run_raw(x.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(x.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(x.held == N ? N : 4));
    }
}

}  // namespace
