// Control task C: the ground start and the drop-in start, the ground and air states and the switch
// between them by the actor's action; the ground choice's jumps, slots and presses; the air choice's
// low-gauge dive, steering, hover slots and presses.
#include <gtest/gtest.h>

#include <vector>

#include "control_rig.h"

namespace {

// Runs control task C against stubbed GAME.BIN and kernel routines, then checks what it leaves in
// the task and actor records. The state test stubs both choices, so call order, the retarget timer
// and the state word are what it sees; the other two tests enter one choice each through a shared
// table runner. There, a row fixes positions, gauge and random draws and gives the input words and
// command slot expected. Positions are 16.16 fixed point, and a smaller height is higher up. The
// actor starts filled with 0xEE, so a word still at N was left alone.
constexpr uint32_t T = CONTROL_TASK, O = CONTROL_ACTOR, P = CONTROL_FOE;
constexpr int32_t F = 0x10000;  // 1.0
constexpr uint16_t N = 0xEEEE;  // not written

// The action values sit on both sides of each edge. From state 16, actions 52 and 55 go to the air
// while 51 and 56 stay; from state 17, actions 39, 96 and 159 return to the ground while 40, 95
// and 160 stay. A nearest of 0 drops the choice call, and on the ground the guard call too, yet
// the state switch still happens.
TEST(St241ControlC, TaskStates) {
    const uint32_t STAND = game::F_0606C5F0, STILL = game::F_0606C612, PICK = game::F_0606ECF2,
                   STEER = game::F_0606C70E, NEAR = game::F_0606EA28, GROUND = st241::F_0609CBEC,
                   AIR = st241::F_0609CEEA, GUARD = game::F_0606CBF8;
    struct row {
        const char *name;
        uint16_t state;
        uint8_t action;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    // clang-format off
    const row rows[] = {
        {"state 0: stand up", 0, 0xEE, P, {STAND}, 16},
        {"state 1: drop in hovering", 1, 0xEE, P, {STAND, STILL}, 17},
        {"ground, action 51: stays", 16, 51, P, {PICK, STEER, NEAR, GROUND, GUARD}, 16},
        {"ground, action 52: to the air", 16, 52, P, {PICK, STEER, NEAR, GROUND, GUARD}, 17},
        {"ground, no opponent, action 55: to the air", 16, 55, 0, {PICK, STEER, NEAR}, 17},
        {"ground, action 56: stays", 16, 56, 0, {PICK, STEER, NEAR}, 16},
        {"air, action 39: to the ground", 17, 39, P, {NEAR, AIR}, 16},
        {"air, action 40: stays", 17, 40, P, {NEAR, AIR}, 17},
        {"air, action 95: stays", 17, 95, 0, {NEAR}, 17},
        {"air, action 96: to the ground", 17, 96, 0, {NEAR}, 16},
        {"air, action 159: to the ground", 17, 159, 0, {NEAR}, 16},
        {"air, action 160: stays", 17, 160, 0, {NEAR}, 17},
        {"state 48: 49 and freed", 48, 0xEE, P, {k0::F_060093FA}, 49},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(0);
        // These stubs wipe R4, as a real callee may, so the task has to load it again before its
        // next call; the R4 check below would otherwise see 0. The rig takes a single choice
        // address and this task has two, hence the stubs here.
        for (uint32_t s : {GROUND, AIR, STILL}) r.f.stub(s, [](sh2_ctx &c) { c.r[4] = 0; });
        r.nearest = w.nearest;
        // The reload keeps the draw's bits under 0x4FF: 0x0723 & 0x4FF = 0x0423. The rig zeroes
        // the task record, so the timer starts expired and a row in state 16 takes this draw at
        // once.
        r.draws = {0x0723};  // reloads 0x0423
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put8(O + act::ACTION, w.action);
        r.f.run(st241::F_0609CA1E);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        // Each callee takes either the task or the actor in R4. The random routine is left out
        // because its R4 is not part of what is checked.
        for (const call_rec &c : r.f.calls) {
            const bool on_task = c.addr == GROUND || c.addr == AIR || c.addr == GUARD || c.addr == STEER ||
                                 c.addr == k0::F_060093FA;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_task ? T : O));
            }
        }
        if (w.state == 16) {
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x0423u);
        }
        // All three words start at 0xEEEE, so a zero here means that the task cleared them in this
        // row, even in state 48, where it only frees itself.
        EXPECT_EQ(r.f.get16(O + act::HELD) | r.f.get16(O + act::PRESSED) | r.f.get16(O + act::CHANGED), 0u);
        if (w.state == 0) {
            EXPECT_EQ(r.f.get8(O + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(O + act::MOTION), 2u);
            EXPECT_EQ(r.f.get32(O + act::VX) | r.f.get32(O + act::VHEIGHT), 0u);
        }
        if (w.state == 1) {
            EXPECT_EQ(r.f.get8(O + act::ACTION), 52u);
            EXPECT_EQ(r.f.get8(O + act::MOTION), 28u);
            EXPECT_EQ(r.f.get8(O + act::CROUCH), 0u);
            EXPECT_EQ(r.f.get32(O + act::CARRY), 0u);
            // 0xFF800000 is -128.0 in 16.16, which puts the actor 128 units up.
            EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "FF800000");
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0u);
        }
    }
    // With the timer at 5 the task only counts down. No draws are scripted, so taking one would
    // fail inside the rig.
    st241_control_rig r(0);
    r.f.stub(st241::F_0609CBEC);
    r.f.put16(T + ctl::STATE, 16);
    r.f.put16(T + ctl::RETARGET, 5);
    r.f.run(st241::F_0609CA1E);
    EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 4u);
}

// The foe stands at the actor's position plus dx and dz. The random list is the exact series of
// draws the choice must take, so an empty list also asserts that it takes none.
struct choice_row {
    const char *name;
    int32_t dx, o_height, o_floor, p_height, dz;
    int16_t gauge;  // of 100
    std::vector<uint32_t> random;
    uint16_t held, pressed, changed;
    int slot;  // -1 none
};

// Enters one choice directly with the task in R4, as the rig leaves it, and compares the actor's
// input words and slots with each row.
void run_choices(uint32_t entry, const std::vector<choice_row> &rows) {
    for (const choice_row &w : rows) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(0);
        // Register convention of the division routine: dividend in R1, divisor in R0, signed
        // quotient back in R0.
        r.f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        r.f.stub_ret(game::F_0606EF58, 1);
        r.f.put8(O + act::FACING, 1);
        r.f.put16(O + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(O + act::GAUGE_MAX, 100);
        // HELD starts at zero, not at the filler, so the direction bits in a row can be compared
        // exactly.
        r.f.put16(O + act::HELD, 0);
        r.f.put32(O + act::X, 0x01000000);
        r.f.put32(P + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.o_height);
        r.f.put32(O + act::FLOOR, (uint32_t)w.o_floor);
        r.f.put32(P + act::HEIGHT, (uint32_t)w.p_height);
        r.f.put32(O + act::DEPTH, 0);
        r.f.put32(P + act::DEPTH, (uint32_t)w.dz);
        r.draws = w.random;
        r.f.run(entry);
        // The rig already fails on a draw too many; this catches one too few, such as a distance
        // gate that skips a draw.
        EXPECT_EQ(r.drawn, w.random.size());
        EXPECT_EQ(gt_hex(r.f.get16(O + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(r.f.get16(O + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(O + act::CHANGED), w.changed);
        // A completed slot has 1 in the third byte of its four-byte entry. Checking all 32 against
        // the filler also catches a write to the wrong slot.
        for (int n = 0; n < 32; ++n) {
            EXPECT_EQ(r.f.get8(O + act::COMMANDS + 4 * (uint32_t)n + 2), n == w.slot ? 1u : 0xEEu) << n;
        }
        EXPECT_EQ(calls_to(r.f, game::F_0606EEFE).size(), w.pressed != N ? 1u : 0u);
    }
}

// Distances come in pairs around each threshold, for example 63 and 64 for the presses. A draw
// hits when its masked bits are zero, so 0x20 still hits for slot 8. Held 0x80 points to larger X
// and 0x40 to smaller X, so the jump's 0x90 is 0x80 with 0x10.
TEST(St241ControlC, GroundChoice) {
    // clang-format off
    run_choices(st241::F_0609CBEC, {
        {"jump range, hit", 200 * F, 0, 0, 0, 0, 0, {0}, 0x90, N, N, -1},
        {"jump miss, slot 8 miss, odd: slot 11 hit", 200 * F, 0, 0, 0, 0, 0, {1, 1, 1, 0}, 0, N, 4, 11},
        {"192: slot 8 hit", -192 * F, 0, 0, 0, 0, 0, {0x20}, 0, N, N, 8},
        {"128: no slot 8 draw, even: slot 11 miss", 128 * F, 0, 0, 0, 0, 0, {0, 1}, 0, N, N, -1},
        {"odd, 63: 0x0001", 63 * F, 0, 0, 0, 0, 0, {1}, 0, 1, N, -1},
        {"odd, 64: toward smaller X 0x0004", -64 * F, 0, 0, 0, 0, 0, {1}, 0x40, 4, N, -1},
        {"even, 63: toward 0x0001", 63 * F, 0, 0, 0, 0, 0, {0}, 0x80, 1, N, -1},
        {"even, 64: slot 11 with 0x0001", 64 * F, 0, 0, 0, 0, 0, {0, 0}, 0, N, 1, 11},
        {"odd, 384: nothing", 384 * F, 0, 0, 0, 0, 0, {1, 1}, 0, N, N, -1},
        {"foe up, 31: toward and down 0x0001", 31 * F, 0, 0, -8 * F, 0, 0, {}, 0xA0, 1, N, -1},
        {"foe up 100, 32: 0x0004", 32 * F, 0, 0, -100 * F, 0, 0, {}, 0, 4, N, -1},
        {"foe up 200, 80: down 0x0004", 80 * F, 0, 0, -200 * F, 0, 0, {}, 0x20, 4, N, -1},
        {"foe up 96, 80: nothing", 80 * F, 0, 0, -96 * F, 0, 0, {}, 0, N, N, -1},
        {"above, close: down 0x0001", 40 * F, -20 * F, 0, 0, 0, 0, {}, 0x20, 1, N, -1},
        {"above, 50: down 0x0004", 50 * F, -20 * F, 0, 0, 0, 0, {}, 0x20, 4, N, -1},
        {"both up, foe above, close: 0x0001", 40 * F, -20 * F, 0, -40 * F, 0, 0, {}, 0, 1, N, -1},
        {"both up, foe above, 50: 0x0004", 50 * F, -20 * F, 0, -40 * F, 0, 0, {}, 0, 4, N, -1},
        {"depth past 16: nothing", 10 * F, 0, 0, 0, 16 * F + 1, 0, {}, 0, N, N, -1},
    });
    // clang-format on
}

// Gauge 24 of 100 falls under the quarter and ends the choice with 0x20 and no draw, while 25 goes
// on to the draws. A depth gap of 17 steers with 0x0800; a gap of exactly 16 does not.
TEST(St241ControlC, AirChoice) {
    // clang-format off
    run_choices(st241::F_0609CEEA, {
        {"gauge below a quarter: down only", 10 * F, 0, 0, 0, 0, 24, {}, 0x20, N, N, -1},
        {"close in X and height, hit: slot 3, 0x0001", 10 * F, 0, 0, 0, 0, 25, {0}, 0x50, N, 1, 3},
        {"close, misses: away, 0x0004", 10 * F, 0, 0, 0, 0, 25, {1, 1}, 0, 4, N, -1},
        {"far in X and height: toward", 300 * F, 0, 0, -200 * F, 0, 50, {}, 0x90, N, N, -1},
        {"deeper foe: depth steering, nothing else", 100 * F, 0, 0, -100 * F, 17 * F, 50, {}, 0x0800, N, N, -1},
        {"depth of 16: no steering, nothing else", 100 * F, 0, 0, -100 * F, 16 * F, 50, {}, 0, N, N, -1},
        {"150 wide, 100 high, miss: 0x0001", -150 * F, 0, 0, 100 * F, 0, 50, {1}, 0, 1, N, -1},
        {"150 wide, 50 high, hit: slot 3, 0x0004", 150 * F, 0, 0, 50 * F, 0, 50, {0x10}, 0x10, N, 4, 3},
        {"100 wide, 256 high: nothing", 100 * F, 0, 0, 256 * F, 0, 50, {}, 0x20, N, N, -1},
    });
    // clang-format on
}

}  // namespace
