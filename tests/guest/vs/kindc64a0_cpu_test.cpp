// VS.BIN's character kind 64A0 played by the computer: the controller task's states (the three starts,
// the ground and air states and their moves between, the walk off to the left, the end test before the
// event byte, 48 and 49 in one call), the ground decision and the air decision by distance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Three records in scratch memory, spaced so that they can't overlap: the marking fill of ME ends
// at GT_SCRATCH + 0x3C0, well before OP begins at + 0x600.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600;
const uint32_t TASK = vs::F_060C8006, GROUND = vs::F_060C8246, AIR = vs::F_060C83C2;
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, PICK = vs::F_0606FDEA, INPUT = vs::F_0606D806,
               NEAR = vs::F_0606FB20, GUARD = vs::F_0606DCF0, FREE = k0::F_060093FA, ROLL = vs::F_06070050,
               FACE = vs::F_0606FFF6, ABS = k0::F_0601BBBC, RANDOM = k0::F_06012336;
// Markers for the controller's target and opponent fields. They differ from OP and from 0, so a
// field the task left alone can be told from one it rewrote.
constexpr uint32_t T0 = 0x11111111u, N0 = 0x22222222u;
// Non-zero on purpose: a pad word that was cleared reads 0, one that was left alone still reads
// this.
constexpr uint16_t PADS = 0x0F0F;
// Positions are 16.16 fixed point, so these are 192.0, 256.0 and 96.0. Height grows downward:
// FLOOR - 1 is just above the floor and FLOOR + 1 just below it.
constexpr uint32_t FLOOR = 0x00C00000, X0 = 0x01000000, Z0 = 0x00600000;
constexpr uint32_t EDGE_L = 0x00400000;

// Every callee a recorder (the decisions too, in the task's tests), the absolute value computed, the
// roll passing, a fighter standing on its floor with its fields marked, the opponent beside it.
struct rig {
    guest_fixture f{&vs_module};
    uint32_t nearest = OP;
    // With true the two decisions are recorders, so a test sees just which one the task chose.
    // With false the real decisions run and their pad words can be checked.
    explicit rig(bool decisions_stubbed) {
        for (uint32_t a : {RESET, CLEAR, INPUT, GUARD, FREE, FACE}) f.stub(a);
        if (decisions_stubbed) {
            f.stub(GROUND);
            f.stub(AIR);
        }
        // The negation is done on unsigned values, where it wraps instead of overflowing:
        // 0xFFFF0000 (-1.0) gives 0x00010000, and 0x80000000 gives itself.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The value is read through this at the time of the call, so a test may set nearest after
        // construction. For the same reason a rig has to stay where it was built: a copy's stub
        // would still read the first one's field.
        f.stub(NEAR, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub_ret(PICK, OP);
        // The pass is in the low byte. The 0x100 above it is noise: the decision tests also return
        // 0x100 for a failed roll, which must not count as a pass just because the whole register
        // is non-zero.
        f.stub_ret(ROLL, 0x101);
        // The fill has to come before the single fields below, or it would wipe them. Whatever is
        // not set afterwards reads 0x5A in every byte, so a store to it shows.
        f.fill(ME, ME + 0x1C0, 0x5A);
        f.put32(vs::CAMERA + cam::EDGE_L, EDGE_L);
        f.put16(CTL + ctl::RUN, 1);
        f.put32(CTL + ctl::ACTOR, ME);
        f.put32(CTL + ctl::TARGET, T0);
        f.put32(CTL + ctl::OPPONENT, N0);
        // Run 4 with state 1 is the fighter in play. The table below varies both: state 0 keeps
        // the starts waiting, while state 2 or run 0 sets off the end test.
        f.put16(ME + act::RUN, 4);
        f.put16(ME + act::STATE, 1);
        // Action 30 and motion 7 come back as the last two columns of the task's table wherever no
        // new action is started.
        f.put8(ME + act::ACTION, 30);
        f.put8(ME + act::MOTION, 7);
        // Both fighters share floor, x and depth, so a decision test only has to add its own
        // offsets to get the distances it wants.
        for (uint32_t a : {ME, OP}) {
            f.put32(a + act::FLOOR, FLOOR);
            f.put32(a + act::HEIGHT, FLOOR);
            f.put32(a + act::X, X0);
            f.put32(a + act::DEPTH, Z0);
        }
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, PADS);
        // The task and both decisions take the controller record in R4, so this one setting serves
        // every test that enters at a function's head.
        f.c.r[4] = CTL;
    }
    // The calls in order, without the random number and the absolute value. Those two are
    // arithmetic help, and listing them would tie the tables to how often a distance is measured.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != RANDOM && c.addr != ABS) v.push_back(c.addr);
        return v;
    }
    bool pads(uint16_t v) const {
        return f.get16(ME + act::HELD) == v && f.get16(ME + act::PRESSED) == v &&
               f.get16(ME + act::CHANGED) == v;
    }
};

// ---- The controller task

struct state_case {
    const char *name;
    uint16_t state;
    // Signed, because the task re-picks its target at 0 and below: -2 is stored as 0xFFFE and has
    // to count as run out, not as a long wait.
    int16_t timer;
    uint16_t me_state, me_run;
    uint8_t event;
    uint32_t height;  // the fighter's height (its floor at FLOOR)
    uint8_t action;
    uint32_t x;
    // False for nearest makes the search return 0; false for target puts 0 in the controller's
    // target field.
    bool nearest, target;
    // The random number behind a new timer, masked with 0x04FF: 0x7F04 leaves 0x0404. The fresh
    // timer is not counted down in the same call, so 0x404 is also what the row expects
    // afterwards.
    uint32_t draw;
    uint16_t state_after;
    int16_t timer_after;
    // Whether the three pad words are 0 after the call; if not, they must still hold PADS.
    bool cleared;
    std::vector<uint32_t> called;
    uint8_t action_after, motion_after;
};

TEST(VsKindC64A0Cpu, States) {
    // Both are edge values. UP is the smallest step above the floor. L128 is 64.0 - 128.0 = -64.0,
    // stored as 0xFFC00000, so the walk off has to compare x as signed: at L128 it goes on, one
    // unit further left it ends.
    constexpr uint32_t UP = FLOOR - 1, L128 = EDGE_L - 0x00800000;
    // clang-format off
    const state_case rows[] = {
        {"0 waits", 0, 5, 0, 4, 0, FLOOR, 30, X0, true, true, 0, 0, 5, true, {}, 30, 7},
        {"0 stands it", 0, 5, 1, 4, 0, FLOOR, 30, X0, true, true, 0, 16, 0, true, {RESET}, 16, 2},
        {"1 waits", 1, 5, 0, 4, 0, FLOOR, 30, X0, true, true, 0, 1, 5, true, {}, 30, 7},
        {"1 drops it in", 1, 5, 1, 4, 0, FLOOR, 30, X0, true, true, 0, 17, 0, true, {RESET, CLEAR}, 52, 37},
        {"2 waits", 2, 5, 0, 4, 0, FLOOR, 30, X0, true, true, 0, 2, 5, true, {}, 30, 7},
        {"2 sends it off", 2, 5, 1, 4, 0, FLOOR, 30, X0, true, true, 0, 18, 0, true, {RESET, CLEAR}, 101, 1},
        {"16 counts down", 16, 5, 1, 4, 0, FLOOR, 30, X0, true, true, 0, 16, 4, true, {INPUT, NEAR, GROUND, GUARD}, 30, 7},
        {"16 picks at 0, mask 0x04FF", 16, 0, 1, 4, 0, FLOOR, 30, X0, true, true, 0xFFFF, 16, 0x4FF, true, {PICK, INPUT, NEAR, GROUND, GUARD}, 30, 7},
        {"16 picks below 0", 16, -2, 1, 4, 0, FLOOR, 30, X0, true, true, 0x7F04, 16, 0x404, true, {PICK, INPUT, NEAR, GROUND, GUARD}, 30, 7},
        {"16 without a target", 16, 5, 1, 4, 0, FLOOR, 30, X0, true, false, 0, 16, 4, true, {NEAR, GROUND, GUARD}, 30, 7},
        {"16 without a nearest", 16, 5, 1, 4, 0, FLOOR, 30, X0, false, true, 0, 16, 4, true, {INPUT, NEAR}, 30, 7},
        {"16 above its floor: 17", 16, 5, 1, 4, 0, UP, 30, X0, true, true, 0, 17, 4, true, {INPUT, NEAR, GROUND, GUARD}, 30, 7},
        {"16 below its floor stays", 16, 5, 1, 4, 0, FLOOR + 1, 30, X0, true, true, 0, 16, 4, true, {INPUT, NEAR, GROUND, GUARD}, 30, 7},
        {"17 in the air", 17, 5, 1, 4, 0, UP, 30, X0, true, true, 0, 17, 5, true, {NEAR, AIR}, 30, 7},
        {"17 without a nearest", 17, 5, 1, 4, 0, UP, 30, X0, false, true, 0, 17, 5, true, {NEAR}, 30, 7},
        {"17 on its floor: 16", 17, 5, 1, 4, 0, FLOOR, 30, X0, true, true, 0, 16, 5, true, {NEAR, AIR}, 30, 7},
        {"18 keeps 101 in mode 1", 18, 5, 1, 4, 0, FLOOR, 101, X0, true, true, 0, 18, 5, true, {}, 101, 1},
        {"18 restarts 16", 18, 5, 1, 4, 0, FLOOR, 16, X0, true, true, 0, 18, 5, true, {RESET, CLEAR}, 101, 1},
        {"18 restarts 107", 18, 5, 1, 4, 0, FLOOR, 107, X0, true, true, 0, 18, 5, true, {RESET, CLEAR}, 101, 1},
        {"18 at 128.0 past the edge", 18, 5, 1, 4, 0, FLOOR, 30, L128, true, true, 0, 18, 5, true, {}, 30, 7},
        {"18 beyond: ends", 18, 5, 1, 4, 0, FLOOR, 30, L128 - 1, true, true, 0, 48, 5, true, {}, 30, 7},
        {"48 frees", 48, 5, 1, 4, 0, FLOOR, 30, X0, true, true, 0, 49, 5, true, {FREE}, 30, 7},
        {"49 frees", 49, 5, 1, 4, 0, FLOOR, 30, X0, true, true, 0, 49, 5, true, {FREE}, 30, 7},
        {"20 only clears", 20, 5, 1, 4, 0, FLOOR, 30, X0, true, true, 0, 20, 5, true, {}, 30, 7},
        {"event byte: nothing", 16, 5, 1, 4, 1, FLOOR, 30, X0, true, true, 0, 16, 5, false, {}, 30, 7},
        // The end test: 48, 49 and the free in one call; with the event byte set, 48 waits uncleared.
        {"fighter removed", 16, 5, 2, 4, 0, FLOOR, 30, X0, true, true, 0, 49, 5, true, {FREE}, 30, 7},
        {"fighter freed", 17, 5, 1, 0, 0, FLOOR, 30, X0, true, true, 0, 49, 5, true, {FREE}, 30, 7},
        {"fighter removed, event byte", 16, 5, 2, 4, 1, FLOOR, 30, X0, true, true, 0, 48, 5, false, {}, 30, 7},
        {"0xFFFF counts as below 48", 0xFFFF, 5, 2, 4, 0, FLOOR, 30, X0, true, true, 0, 49, 5, true, {FREE}, 30, 7},
    };
    // clang-format on
    for (const state_case &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(true);
        g.nearest = r.nearest ? OP : 0;
        // One number is enough for a row, as the new timer is the only thing drawn for while the
        // decisions are recorders.
        g.f.random_script({r.draw});
        g.f.put16(CTL + ctl::STATE, r.state);
        g.f.put16(CTL + ctl::RETARGET, (uint16_t)r.timer);
        if (!r.target) g.f.put32(CTL + ctl::TARGET, 0);
        g.f.put16(ME + act::STATE, r.me_state);
        g.f.put16(ME + act::RUN, r.me_run);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.f.put32(ME + act::HEIGHT, r.height);
        g.f.put8(ME + act::ACTION, r.action);
        g.f.put32(ME + act::X, r.x);
        g.f.run(TASK);
        EXPECT_EQ(g.called(), r.called);
        for (const call_rec &c : g.f.calls) {
            if (c.addr == RANDOM || c.addr == ABS) continue;
            // These callees work on the controller and get it in R4. The others seen here (reset,
            // clear, pick and nearest search) get the fighter record instead.
            const bool by_task =
                c.addr == INPUT || c.addr == GUARD || c.addr == FREE || c.addr == GROUND || c.addr == AIR;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(by_task ? CTL : ME)) << gt_hex(c.addr);
        }
        // The free must be a jump, not a call: PR still holds the outer return address and R15 is
        // back at the top, so every saved register was popped before it. The free then returns
        // straight to the task's caller.
        if (!r.called.empty() && r.called.back() == FREE) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls.back().r[15], GT_STACK_TOP);
        }
        EXPECT_EQ(g.f.get16(CTL + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)g.f.get16(CTL + ctl::RETARGET), r.timer_after);
        EXPECT_TRUE(g.pads(r.cleared ? 0 : PADS));
        EXPECT_EQ(g.f.get8(ME + act::ACTION), r.action_after);
        EXPECT_EQ(g.f.get8(ME + act::MOTION), r.motion_after);
        // The search result is stored even when it is 0, so a row without a nearest must end with
        // opponent 0. Where no search ran, N0 has to survive.
        bool searched = false;
        for (uint32_t a : r.called) searched |= a == NEAR;
        EXPECT_EQ(gt_hex(g.f.get32(CTL + ctl::OPPONENT)), gt_hex(searched ? g.nearest : N0));
        // A pick replaces the target with the stubbed OP; otherwise the field keeps what the row
        // put there, T0 or 0.
        bool picked = false;
        for (uint32_t a : r.called) picked |= a == PICK;
        EXPECT_EQ(gt_hex(g.f.get32(CTL + ctl::TARGET)), gt_hex(picked ? OP : r.target ? T0 : 0));
    }
}

// The starts' fields: standing without x or height speed; dropping in from 128.0 up with +272 and
// +212 cleared; the walk off marks the fighter removed (task state 2) when it ends.
TEST(VsKindC64A0Cpu, StartFields) {
    {
        rig g(true);
        g.f.put16(CTL + ctl::STATE, 0);
        g.f.run(TASK);
        EXPECT_EQ(g.f.get32(ME + act::VX), 0u);
        EXPECT_EQ(g.f.get32(ME + act::VHEIGHT), 0u);
        // This start leaves the height alone, so the fighter is still on its floor, unlike the
        // drop below.
        EXPECT_EQ(g.f.get32(ME + act::HEIGHT), FLOOR);
    }
    {
        rig g(true);
        g.f.put16(CTL + ctl::STATE, 1);
        g.f.run(TASK);
        // -128.0 in 16.16, an absolute height and not an offset from the floor: with FLOOR at
        // 192.0 the fighter begins 320.0 above it.
        EXPECT_EQ(g.f.get32(ME + act::HEIGHT), 0xFF800000u);
        EXPECT_EQ(g.f.get8(ME + act::CROUCH), 0u);
        EXPECT_EQ(g.f.get32(ME + act::CARRY), 0u);
        EXPECT_EQ(g.f.get32(ME + act::VX), 0x5A5A5A5Au);  // the clearer is a recorder
    }
    {
        rig g(true);
        g.f.put16(CTL + ctl::STATE, 18);
        // -256.0, far left of the limit at -64.0, so the walk off ends in this very call.
        g.f.put32(ME + act::X, 0xFF000000u);
        g.f.run(TASK);
        // State 2 is the value the end test looks for, so marking the fighter here and the
        // controller's move to 48 agree with each other.
        EXPECT_EQ(g.f.get16(ME + act::STATE), 2u);
    }
}

// The push chain: entered past its head the ending state is the caller's R3; entered past 060C800C
// the task comes from R13 (the saves already on the stack), not from R4.
TEST(VsKindC64A0Cpu, ChainEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // How many registers the test pushes itself, standing in for the pushes that lie before
        // the entry point.
        int pre;
        // What R3 holds on entry. At the head it is 17 and must be ignored, since the code loads
        // 48 itself. One step in, the 17 is used: the controller goes to state 17, runs the air
        // state at once and, with the fighter on its floor, finishes in 16.
        uint32_t r3;
        bool from_r13;
        std::vector<uint32_t> called;
        uint16_t state_after;
    };
    const row rows[] = {
        {"head: 48", TASK, 0, 17, false, {FREE}, 49},
        {"060C8008: R3 = 17", vs::F_060C8008, 0, 17, false, {NEAR, AIR}, 16},
        {"060C800C: R4", vs::F_060C800C, 2, 48, false, {FREE}, 49},
        {"060C8010: R13", vs::F_060C8010, 3, 48, true, {FREE}, 49},
        {"060C8018: R13", vs::F_060C8018, 7, 48, true, {FREE}, 49},
    };
    // The register numbers in push order. The first pre of them are what has to be on the stack at
    // each entry.
    const sh2_saves &s = vs::SAVES_060C8006;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(true);
        g.f.put16(CTL + ctl::STATE, 16);
        // A removed fighter sets off the end test while the controller is still below 48. Without
        // it the ending state in R3 would never be stored and the rows could not differ.
        g.f.put16(ME + act::STATE, 2);
        // Each pushed value carries its register's number in the low bits, so a pop into the wrong
        // register shows up in the check at the end.
        for (int k = 0; k < r.pre; ++k) g.f.push_arg(0x0A0B0000u + s.code[k]);
        g.f.c.r[3] = r.r3;
        // The register that must not be used gets a junk address, so taking the task from the
        // wrong one of R4 and R13 can't pass by chance.
        g.f.c.r[4] = r.from_r13 ? 0x0600DEADu : CTL;
        g.f.c.r[13] = r.from_r13 ? CTL : 0x0600BEEFu;
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.called(), r.called);
        EXPECT_EQ(g.f.get16(CTL + ctl::STATE), r.state_after);
        // The exit pops the full frame whichever entry was taken, so the stack comes out level
        // only if pre matches the entry.
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        // The saves pushed before the entry come back from the stack.
        for (int k = 0; k < r.pre; ++k) {
            // Codes from 16 up are not general registers, so there is no R-number to compare for
            // them.
            if (s.code[k] >= 16) continue;
            EXPECT_EQ(g.f.c.r[s.code[k]], 0x0A0B0000u + s.code[k]) << k;
        }
    }
}

// ---- The ground decision

struct ground_case {
    const char *name;
    uint8_t roll;
    // The first draw decides the one in 16 case by its low four bits: 0x30 has them clear, 1 does
    // not. The second picks by its lowest bit whether the bit toward the opponent is held in the
    // band from 96.0: 1 holds it, 2 holds nothing.
    uint32_t r1, r2;     // the random numbers
    // Signed 16.16 distances. The rows sit on both sides of a limit where they can: 96.0 - 1 still
    // belongs to the closest band, 96.0 already to the next one.
    int32_t dx, dy, dz;  // dy > 0: the opponent that far above its floor
    bool own_up;
    bool faced;
    uint16_t held, pressed;  // TOWARD: the bit toward the opponent
};
constexpr uint16_t TOWARD = 0xFFFF, KEPT = PADS;

TEST(VsKindC64A0Cpu, GroundDecision) {
    // One whole unit in 16.16, so 96 * D - 1 is the last value below 96.0.
    constexpr int32_t D = 0x10000;
    // clang-format off
    const ground_case rows[] = {
        {"roll fails", 0, 1, 1, 10 * D, 0, 0, false, false, KEPT, KEPT},
        {"one in 16: 0x10 only", 1, 0x30, 1, 10 * D, 0, 0, false, false, 0x10, KEPT},
        {"dz over 32.0", 1, 1, 1, 10 * D, 0, 32 * D + 1, false, false, KEPT, KEPT},
        {"dz exactly 32.0", 1, 1, 1, 10 * D, 0, -32 * D, false, true, 0x20, 1},
        {"below 96.0", 1, 1, 1, 96 * D - 1, 0, 0, false, true, 0x20, 1},
        {"96.0, odd draw", 1, 1, 1, 96 * D, 0, 0, false, true, TOWARD, 4},
        {"96.0, even draw", 1, 1, 2, -96 * D, 0, 0, false, true, 0, 4},
        {"dx exactly 128.0", 1, 1, 1, 128 * D, 0, 0, false, true, 0, 1},
        {"191.99", 1, 1, 1, 192 * D - 1, 0, 0, false, true, 0, 1},
        {"192.0", 1, 1, 1, 192 * D, 0, 0, false, true, TOWARD, 1},
        {"352.0: nothing", 1, 1, 1, 352 * D, 0, 0, false, false, KEPT, KEPT},
        {"in the air, close", 1, 1, 1, 128 * D - 1, 160 * D - 1, 0, false, true, 0, 4},
        {"in the air, 128.0", 1, 1, 1, 128 * D, 160 * D - 1, 0, false, true, 0, 1},
        {"in the air, 256.0", 1, 1, 1, 256 * D, 10 * D, 0, false, false, KEPT, KEPT},
        {"in the air, dy 160.0", 1, 1, 1, 10 * D, 160 * D, 0, false, false, KEPT, KEPT},
        {"own in the air", 1, 1, 1, 10 * D, 0, 0, true, false, KEPT, KEPT},
        {"own in the air, the opponent too", 1, 1, 1, 10 * D, 10 * D, 0, true, false, KEPT, KEPT},
    };
    // clang-format on
    for (const ground_case &r : rows)
        for (int side : {1, -1}) {
            SCOPED_TRACE(std::string(r.name) + (side > 0 ? ", opponent ahead" : ", opponent behind"));
            rig g(false);
            g.f.stub_ret(ROLL, 0x100u | r.roll);
            g.f.random_script({r.r1, r.r2});
            g.f.put32(CTL + ctl::OPPONENT, OP);
            // The offset is added as unsigned, so a negative one wraps round to a subtraction: X0
            // + (uint32_t)(-96 * D) is 160.0. A row with a negative dx is mirrored by side as
            // well, so both directions are still covered.
            g.f.put32(OP + act::X, X0 + (uint32_t)(side * r.dx));
            // 16.0 above the floor. Up is the smaller number, hence the subtraction, here and for
            // the opponent below.
            g.f.put32(ME + act::HEIGHT, FLOOR - (r.own_up ? 0x100000u : 0u));
            g.f.put32(OP + act::HEIGHT, FLOOR - (uint32_t)r.dy);
            g.f.put32(OP + act::DEPTH, Z0 + (uint32_t)r.dz);
            g.f.run(GROUND);
            // The bit toward the opponent: 0x80 when it lies at larger x (an equal x counts as smaller).
            const uint16_t toward = (int32_t)(side * r.dx) > 0 ? 0x80 : 0x40;
            EXPECT_EQ(g.f.get16(ME + act::HELD), r.held == TOWARD ? toward : r.held);
            EXPECT_EQ(g.f.get16(ME + act::PRESSED), r.pressed);
            const auto calls = g.called();
            EXPECT_EQ(calls.back() == FACE, r.faced);
            if (r.faced) {
                EXPECT_EQ(g.f.calls.back().r[4], ME);
                EXPECT_EQ(g.f.calls.back().r[5], OP);
            }
        }
}

// ---- The air decision

struct air_case {
    const char *name;
    // Plain differences of the stored fields. A positive dy therefore puts the opponent lower on
    // the screen and the own fighter higher, the reverse of the sign used in the ground table.
    int32_t dx, dy, dz;  // opponent - own
    uint8_t motion;
    uint8_t roll;
    // The single draw: with its low four bits clear, as in 0x20, the command may be given if the
    // distances allow it; 1 rules it out.
    uint32_t r;
    uint16_t held, pressed, changed;
    // The byte at offset 2 in the four-byte command entries 8 and 9. A given command sets one of
    // them to 1, together with 0x1000 in the changed word.
    uint8_t slot8, slot9;
    bool faced;
};

TEST(VsKindC64A0Cpu, AirDecision) {
    // The rows separate two layers. Steering sets held first, and a band that applies then
    // overwrites the whole word: at dx 352.01, dy -50.0 and dz 20.0 steering alone would add
    // height and depth bits, yet just 0x80 is expected. Where no band applies the steering stays,
    // as with 0x0880 at dz 192.0: 0x80 for dx over 192.0 and 0x0800 for the depth.
    constexpr int32_t D = 0x10000;
    constexpr uint16_t P0 = 0;  // the pad words cleared before the decision
    // clang-format off
    const air_case rows[] = {
        // Steering only (the roll fails): dx within 96 .. 192, dy within 96 .. 128, dz up to 16.0.
        {"steer: none", 100 * D, -100 * D, 16 * D, 0, 0, 1, 0, P0, P0, 0, 0, false},
        {"steer: away below 96", 95 * D, -100 * D, 0, 0, 0, 1, 0x40, P0, P0, 0, 0, false},
        {"steer: toward above 192", -193 * D, -100 * D, 0, 0, 0, 1, 0x40, P0, P0, 0, 0, false},
        {"steer: dy below 96, own higher", 100 * D, 95 * D, 0, 0, 0, 1, 0x10, P0, P0, 0, 0, false},
        {"steer: dy below 96, own lower", 100 * D, -95 * D, 0, 0, 0, 1, 0x20, P0, P0, 0, 0, false},
        {"steer: dy above 128, own higher", 100 * D, 129 * D, 0, 0, 0, 1, 0x20, P0, P0, 0, 0, false},
        {"steer: dy above 128, own lower", 100 * D, -129 * D, 0, 0, 0, 1, 0x10, P0, P0, 0, 0, false},
        {"steer: dz above 16, own nearer", 100 * D, -100 * D, 16 * D + 1, 0, 0, 1, 0x0800, P0, P0, 0, 0, false},
        {"steer: dz above 16, own farther", 100 * D, -100 * D, -16 * D - 1, 0, 0, 1, 0x8000, P0, P0, 0, 0, false},
        // In the gauge move: the release button within 128.0.
        {"mode 40, 127.99", 128 * D - 1, -100 * D, 0, 40, 1, 1, 0, 0x1000, P0, 0, 0, false},
        {"mode 40, dx exactly 128.0", 128 * D, -100 * D, 0, 40, 1, 1, 0, P0, P0, 0, 0, false},
        {"mode 40, dz 32.0: bands", 200 * D, -100 * D, 32 * D, 40, 1, 1, 0, 1, P0, 0, 0, true},
        // One in 16 far off in height and across: a completed command, 8 toward +x, else 9.
        {"command 8", 129 * D, -97 * D, 0, 0, 1, 0x20, 0, P0, 0x1000, 1, 0, false},
        {"command 9", -129 * D, -97 * D, 0, 0, 1, 0x20, 0, P0, 0x1000, 0, 1, false},
        {"command: dx 128.0 no", 128 * D, -97 * D, 0, 0, 1, 0x20, 0, P0, P0, 0, 0, false},
        {"command: dy 96.0 no", 129 * D, -96 * D, 0, 0, 1, 0x20, 0, P0, P0, 0, 0, false},
        {"close press replaces the steering", 50 * D, -100 * D, 0, 0, 1, 1, 0, 4, P0, 0, 0, false},
        // The bands across.
        {"160.0: nothing", 160 * D, -100 * D, 0, 0, 1, 1, 0, P0, P0, 0, 0, false},
        {"160.01: held 0", 160 * D + 1, -100 * D, 0, 0, 1, 1, 0, 1, P0, 0, 0, true},
        {"255.99: held 0", -256 * D + 1, -100 * D, 0, 0, 1, 1, 0, 1, P0, 0, 0, true},
        {"256.0: nothing", 256 * D, -100 * D, 0, 0, 1, 1, 0x80, P0, P0, 0, 0, false},
        {"352.0: nothing", 352 * D, -100 * D, 0, 0, 1, 1, 0x80, P0, P0, 0, 0, false},
        {"352.01: toward", 352 * D + 1, -100 * D, 0, 0, 1, 1, 0x80, 1, P0, 0, 0, true},
        {"352.01: toward replaces the steering", 352 * D + 1, -50 * D, 20 * D, 0, 1, 1, 0x80, 1, P0, 0, 0, true},
        {"415.99: toward", -416 * D + 1, -100 * D, 0, 0, 1, 1, 0x40, 1, P0, 0, 0, true},
        {"416.0: nothing", 416 * D, -100 * D, 0, 0, 1, 1, 0x80, P0, P0, 0, 0, false},
        {"dz 192.0: nothing", 200 * D, -100 * D, 192 * D, 0, 1, 1, 0x0880, P0, P0, 0, 0, false},
        {"dz 191.99: band", 200 * D, -100 * D, 192 * D - 1, 0, 1, 1, 0, 1, P0, 0, 0, true},
    };
    // clang-format on
    for (const air_case &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(false);
        g.f.stub_ret(ROLL, 0x100u | r.roll);
        g.f.random_script({r.r});
        // Zeroed here because the decision is entered directly, without the task that clears these
        // words first. Left at PADS, they would hide which bits the steering set.
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(ME + off, 0);
        // The fill left 0x5A in both bytes; from 0, a row can also prove that the other command's
        // entry was not touched.
        g.f.put8(ME + act::COMMANDS + 4 * 8 + 2, 0);
        g.f.put8(ME + act::COMMANDS + 4 * 9 + 2, 0);
        g.f.put8(ME + act::MOTION, r.motion);
        g.f.put32(CTL + ctl::OPPONENT, OP);
        g.f.put32(OP + act::X, X0 + (uint32_t)r.dx);
        // The own height stays at FLOOR, so this difference is exactly dy. The air decision is
        // driven by the distance between the two fighters, and the own one need not be lifted off
        // its floor for these rows.
        g.f.put32(OP + act::HEIGHT, FLOOR + (uint32_t)r.dy);
        g.f.put32(OP + act::DEPTH, Z0 + (uint32_t)r.dz);
        g.f.run(AIR);
        EXPECT_EQ(gt_hex(g.f.get16(ME + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(g.f.get16(ME + act::CHANGED)), gt_hex(r.changed));
        EXPECT_EQ(g.f.get8(ME + act::COMMANDS + 4 * 8 + 2), r.slot8);
        EXPECT_EQ(g.f.get8(ME + act::COMMANDS + 4 * 9 + 2), r.slot9);
        const auto calls = g.called();
        // The empty test has to come first, as back() on an empty vector is undefined.
        EXPECT_EQ(!calls.empty() && calls.back() == FACE, r.faced);
        if (r.faced) {
            // A jump with the frame popped.
            EXPECT_EQ(g.f.calls.back().r[4], ME);
            EXPECT_EQ(g.f.calls.back().r[5], OP);
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls.back().r[15], GT_STACK_TOP);
        }
    }
}

}  // namespace
