// Fighter kind 060C8CA0's computer player at TVS.BIN's addresses: the controller task's states (the
// stand-up, drop-in and walk-out starts, ground and air control, the walk out past the view's left
// edge, the closing and the free), and the ground and air choices of moves by the distances to the
// nearest opponent.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The three guest records lie 0x200 bytes apart in scratch memory. The furthest field these tests
// touch is the halfword at O + 422, which ends at 0x1A8, so writes to the fighter cannot reach E,
// nor E's reach CTL.
constexpr uint32_t CTL = GT_SCRATCH + 0x400, O = GT_SCRATCH, E = GT_SCRATCH + 0x200;
// TASK is run directly, with GROUND and AIR stubbed so that only the dispatch is seen. The two
// choice tests then run GROUND and AIR themselves.
constexpr uint32_t TASK = 0x060C83DE, GROUND = 0x060C861E, AIR = 0x060C879A;
constexpr uint32_t RESTART = 0x0606DAC0, STILL = 0x0606DAE2, RANDOM_FOE = 0x060701C2, STEER = 0x0606DBDE,
                   NEAREST = 0x0606FEF8, GUARD = 0x0606E0C8, CHANCE = 0x06070428, TURN = 0x060703CE;
constexpr uint32_t EDGE_L = 0x060E22E8;  // the camera record's left edge
constexpr int32_t U = 0x10000;           // 1.0

// Keeps the calls whose address is in `of`, in the order they were made; the order of `of` has no
// effect. Comparing the result with a list therefore checks both which routines ran and their
// sequence, while calls to other addresses are ignored. An address listed twice in `of` would be
// reported twice per call.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The controller task by its state; R4 = the record, its fighter O. Stubs answer the random opponent
// with E, the nearest opponent with `nearest`.
TEST(TvsKindC8ca0Cpu, ControllerStates) {
    // A routine missing from this list would go unnoticed in the comparison below, so a new callee
    // of the controller has to be added here as well as stubbed.
    const std::vector<uint32_t> all{RESTART, STILL, RANDOM_FOE, STEER,         NEAREST,
                                    GROUND,  GUARD, AIR,        k0::F_060093FA};
    struct {
        const char *name;
        // The controller's state at CTL + 2, then the fighter's halfwords at O + 2 and O + 0. The
        // rows are positional, so o_state comes before o_run although it lies after it in the
        // record.
        uint16_t state, o_state, o_run;
        uint8_t action, event;
        // Frames left until the next draw of a random opponent, at CTL + 24. The rows with 7 and 3
        // draw nothing, the row with 0 draws.
        int16_t retarget;
        // `target` is the kept opponent at CTL + 12, the one steered by; `nearest` is only what
        // the NEAREST stub returns, and decides whether a choice of moves runs. The two are
        // independent: a kept target with no nearest opponent gives STEER but no GROUND.
        uint32_t target, nearest;
        // Height is compared with the floor, which is set to 0 below, and negative is up: -1 is
        // already in the air and takes state 16 to 17, while 0 takes 17 back to 16. With the
        // view's edge at 0, x = -0x800000 (-128.0) is still inside the bound and one unit less
        // ends the walk.
        int32_t height, x;
        std::vector<uint32_t> calls;
        // Closing can pass through two states in one call: a fighter with o_state 2 takes the
        // controller from 16 through 48 to 49 and frees it. With the event byte set the call stops
        // at 48. State 0x8000 shows that the test against 48 is unsigned, since as a signed number
        // it would be below 48 and the removed fighter would close it.
        uint16_t state_after, o_state_after;
        bool pads_cleared;
    } rows[] = {
        {"0 waits for the fighter", 0, 0, 4, 5, 0, 7, 0, 0, 0, 0, {}, 0, 0, true},
        {"0 stands it up", 0, 1, 4, 5, 0, 7, 0, 0, 0, 0, {RESTART}, 16, 1, true},
        {"1 drops it in", 1, 1, 4, 5, 0, 7, 0, 0, 0, 0, {RESTART, STILL}, 17, 1, true},
        {"2 walks it out", 2, 1, 4, 5, 0, 7, 0, 0, 0, 0, {RESTART, STILL}, 18, 1, true},
        {"16 counts down, no opponent", 16, 1, 4, 5, 0, 7, 0, 0, 0, 0, {NEAREST}, 16, 1, true},
        {"16 draws a target, steers, chooses",
         16,
         1,
         4,
         5,
         0,
         0,
         E,
         E,
         0,
         0,
         {RANDOM_FOE, STEER, NEAREST, GROUND, GUARD},
         16,
         1,
         true},
        {"16 with a kept target", 16, 1, 4, 5, 0, 3, E, 0, 0, 0, {STEER, NEAREST}, 16, 1, true},
        {"16 leaves the ground", 16, 1, 4, 5, 0, 3, 0, 0, -1, 0, {NEAREST}, 17, 1, true},
        {"17 in the air, no opponent", 17, 1, 4, 5, 0, 3, 0, 0, -1, 0, {NEAREST}, 17, 1, true},
        {"17 chooses in the air", 17, 1, 4, 5, 0, 3, 0, E, -1, 0, {NEAREST, AIR}, 17, 1, true},
        {"17 lands", 17, 1, 4, 5, 0, 3, 0, E, 0, 0, {NEAREST, AIR}, 16, 1, true},
        {"18 inside the bound", 18, 1, 4, 16, 0, 3, 0, 0, 0, -0x800000, {RESTART, STILL}, 18, 1, true},
        {"18 beyond the bound ends", 18, 1, 4, 101, 0, 3, 0, 0, 0, -0x800001, {}, 48, 2, true},
        {"a removed fighter closes and frees", 16, 2, 4, 5, 0, 3, 0, 0, 0, 0, {k0::F_060093FA}, 49, 2, true},
        {"a free record closes and frees", 17, 1, 0, 5, 0, 3, 0, 0, 0, 0, {k0::F_060093FA}, 49, 1, true},
        {"the event byte holds it before the close", 1, 2, 4, 5, 1, 3, 0, 0, 0, 0, {}, 48, 2, false},
        {"the event byte keeps the pads", 16, 1, 4, 5, 1, 3, E, E, 0, 0, {}, 16, 1, false},
        {"49 frees", 49, 1, 4, 5, 0, 3, 0, 0, 0, 0, {k0::F_060093FA}, 49, 1, true},
        {"another state does nothing", 3, 1, 4, 5, 0, 3, 0, 0, 0, 0, {}, 3, 1, true},
        {"state 0x8000 is not below 48", 0x8000, 2, 4, 5, 0, 3, 0, 0, 0, 0, {}, 0x8000, 2, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, STILL, STEER, GROUND, GUARD, AIR, k0::F_060093FA}) f.stub(a);
        // The opponent routines need return values because the controller branches on them; the
        // plain stubs above only record the call.
        f.stub_ret(RANDOM_FOE, E);
        f.stub_ret(NEAREST, r.nearest);
        f.random_script({0xFFFF1234u});
        f.put8(0x0601DD73, r.event);
        f.put16(CTL + 2, r.state);
        f.put32(CTL + 8, O);
        f.put32(CTL + 12, r.target);
        f.put16(CTL + 24, (uint16_t)r.retarget);
        f.put16(O + 0, r.o_run);
        f.put16(O + 2, r.o_state);
        f.put8(O + 86, r.action);
        // Mode 9 is none of the modes the starts or the walk out store.
        f.put8(O + 263, 9);
        f.put32(O + 120, 0);
        f.put32(O + 124, (uint32_t)r.x);
        f.put32(O + 128, (uint32_t)r.height);
        f.put32(EDGE_L, 0);
        // Filled with ones so that clearing shows as 0, and so that the rows with the event byte
        // set can prove the pads were left as they were.
        for (uint32_t p : {418u, 420u, 422u}) f.put16(O + p, 0xFFFF);
        f.c.r[4] = CTL;
        f.run(TASK);
        const std::vector<uint32_t> got = called(f, all);
        EXPECT_EQ(got, r.calls);
        EXPECT_EQ(f.get16(CTL + 2), r.state_after);
        EXPECT_EQ(f.get16(O + 2), r.o_state_after);
        EXPECT_EQ(f.get16(O + 418), r.pads_cleared ? 0u : 0xFFFFu);
        EXPECT_EQ(f.get16(O + 422), r.pads_cleared ? 0u : 0xFFFFu);
        // The helpers that act on the fighter get O in R4, while steering, the choices, the guard
        // and the free get the controller record. Mixing the two up would make a callee read the
        // wrong layout.
        for (const call_rec &c : f.calls) {
            if (c.addr == RESTART || c.addr == STILL || c.addr == NEAREST || c.addr == RANDOM_FOE) {
                EXPECT_EQ(c.r[4], O);
            } else if (c.addr == STEER || c.addr == GROUND || c.addr == GUARD || c.addr == AIR ||
                       c.addr == k0::F_060093FA) {
                EXPECT_EQ(c.r[4], CTL);
            }
        }
    }
}

// What the starts store, the countdown and the targets of the ground state.
TEST(TvsKindC8ca0Cpu, StartsAndCountdown) {
    struct {
        uint16_t state;
        uint8_t action, mode;
        uint32_t height;
    } rows[] = {{0, 16, 2, 0x00300000}, {1, 52, 37, 0xFF800000}, {2, 101, 1, 0x00300000}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.state);
        guest_fixture f(&tvs_module);
        f.stub(RESTART);
        f.stub(STILL);
        f.put16(CTL + 2, r.state);
        f.put32(CTL + 8, O);
        f.put16(CTL + 24, 77);
        f.put16(O + 0, 4);
        f.put16(O + 2, 1);
        f.put8(O + 272, 1);
        f.put32(O + 212, 5);
        f.put32(O + 128, 0x00300000);
        f.put32(O + 136, 9);
        f.put32(O + 140, 9);
        f.c.r[4] = CTL;
        f.run(TASK);
        // All three starts zero the countdown, so the first ground frame draws an opponent at once
        // instead of waiting out the old 77.
        EXPECT_EQ(f.get16(CTL + 24), 0u);
        EXPECT_EQ(f.get8(O + 86), r.action);
        EXPECT_EQ(f.get8(O + 263), r.mode);
        EXPECT_EQ(f.get32(O + 128), r.height);
        // The stand-up alone clears the word at +136; the drop-in alone clears +272 and +212.
        EXPECT_EQ(f.get32(O + 136), r.state == 0 ? 0u : 9u);
        EXPECT_EQ(f.get8(O + 272), r.state == 1 ? 0u : 1u);
        EXPECT_EQ(f.get32(O + 212), r.state == 1 ? 0u : 5u);
    }
    // The ground state's draw: the random opponent kept in +12, the next draw in (random & 0x4FF) frames.
    guest_fixture f(&tvs_module);
    f.stub_ret(RANDOM_FOE, E);
    // No nearest opponent, so the ground choice, which is not stubbed here, is not entered.
    f.stub_ret(NEAREST, 0);
    f.stub(STEER);
    f.random_script({0xFFFF1734u});
    f.put16(CTL + 2, 16);
    f.put32(CTL + 8, O);
    // This is -1 as a signed halfword: a countdown already below zero draws just as 0 does.
    f.put16(CTL + 24, 0xFFFF);
    f.put16(O + 0, 4);
    f.put16(O + 2, 1);
    f.c.r[4] = CTL;
    f.run(TASK);
    EXPECT_EQ(f.get32(CTL + 12), E);
    // 0x1734 & 0x4FF = 0x434, or 1076 frames. The mask has no bits 8 and 9, so a wait is either 0
    // to 255 or 1024 to 1279 frames.
    EXPECT_EQ(f.get16(CTL + 24), 0x0434u);
    // The walk out turns a standing fighter (action 16 or 107) back to action 101 in mode 1.
    for (uint8_t a : {16, 107, 101, 52}) {
        SCOPED_TRACE(a);
        guest_fixture g(&tvs_module);
        g.stub(RESTART);
        g.stub(STILL);
        g.put16(CTL + 2, 18);
        g.put32(CTL + 8, O);
        g.put16(O + 0, 4);
        g.put16(O + 2, 1);
        g.put8(O + 86, a);
        g.put8(O + 263, 9);
        g.c.r[4] = CTL;
        g.run(TASK);
        EXPECT_EQ(g.get8(O + 86), a == 52 ? 52u : 101u);
        EXPECT_EQ(g.get8(O + 263), a == 52 ? 9u : 1u);
    }
}

// Coordinates are 16.16 fixed point. Negative y is up, and `floor` is the ground height that y is
// compared with to tell standing from airborne.
struct pos {
    int32_t x, y, z, floor;
};
void place(guest_fixture &f, uint32_t a, const pos &p) {
    f.put32(a + 124, (uint32_t)p.x);
    f.put32(a + 128, (uint32_t)p.y);
    f.put32(a + 132, (uint32_t)p.z);
    f.put32(a + 120, (uint32_t)p.floor);
}
// Shared set-up for running GROUND or AIR alone. The opponent is read from CTL + 16 here, not from
// the random target at + 12. The records must still be placed by the caller, and R4 is already set
// for the run.
void decision_fixture(guest_fixture &f, uint32_t chance) {
    f.stub_ret(CHANCE, chance);
    // Stands in for the kernel's absolute value. Negating as unsigned avoids signed overflow;
    // 0x80000000 comes back unchanged.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(TURN, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], O);
        EXPECT_EQ(c.r[5], E);
    });
    f.put32(CTL + 8, O);
    f.put32(CTL + 16, E);
    // Zeroed, so an expected 0 means that no press was stored, or that steering set no bits.
    for (uint32_t p : {418u, 420u, 422u}) f.put16(O + p, 0);
    f.c.r[4] = CTL;
}

// The ground choice: the chance test, one draw in 16 holding 0x0010 (before the depth test), the depth
// limit, the four bands across with both on the ground, and the two against an opponent in the air;
// each press turns O toward E.
TEST(TvsKindC8ca0Cpu, GroundChoice) {
    constexpr int32_t X = 0x01000000;
    struct {
        const char *name;
        // Only the low byte of the chance result counts: 0x100 fails although the register is not
        // zero.
        uint32_t chance;
        // The first draw is the one in 16, taken when its low four bits are 0, as with 0x30. A
        // second draw is used only from 96.0 to below 128.0, where an odd value adds the direction
        // bit.
        std::vector<uint32_t> draws;
        pos e;
        bool o_in_air;
        // For the comparison -1 and 0 both mean an empty halfword; 0 marks a press that goes with
        // no held bits.
        int held, pressed;  // -1: no press
        bool turned;
    } rows[] = {
        {"chance test fails", 0x100, {}, {X + 10 * U, 0, 0, 0}, false, -1, -1, false},
        {"one in 16: 0x0010 even far in depth", 1, {0x30}, {X, 0, 0x400000, 0}, false, 0x10, -1, false},
        {"deeper than 32.0", 1, {1}, {X, 0, 0x200001, 0}, false, -1, -1, false},
        {"32.0 deep, close: 0x20 and 1", 1, {1}, {X + 95 * U, 0, -0x200000, 0}, false, 0x20, 1, true},
        {"96.0: even draw, 4", 1, {1, 2}, {X + 96 * U, 0, 0, 0}, false, 0, 4, true},
        {"127.0: odd draw, toward +x and 4", 1, {1, 3}, {X + 127 * U, 0, 0, 0}, false, 0x80, 4, true},
        {"opponent at smaller x: toward 0x40", 1, {1, 3}, {X - 127 * U, 0, 0, 0}, false, 0x40, 4, true},
        {"128.0: 1", 1, {1}, {X + 128 * U, 0, 0, 0}, false, 0, 1, true},
        {"191.0: 1", 1, {1}, {X - 191 * U, 0, 0, 0}, false, 0, 1, true},
        {"192.0: toward and 1", 1, {1}, {X + 192 * U, 0, 0, 0}, false, 0x80, 1, true},
        {"352.0: too far", 1, {1}, {X + 352 * U, 0, 0, 0}, false, -1, -1, false},
        {"E in the air, close: 4", 1, {1}, {X + 127 * U, -159 * U, 0, 0}, false, 0, 4, true},
        {"E in the air, 160.0 up: nothing", 1, {1}, {X + 127 * U, -160 * U, 0, 0}, false, -1, -1, false},
        {"E in the air, 255.0 across: 1", 1, {1}, {X + 255 * U, -10 * U, 0, 0}, false, 0, 1, true},
        {"E in the air, 256.0 across: nothing", 1, {1}, {X + 256 * U, -10 * U, 0, 0}, false, -1, -1, false},
        {"E far in the air, both bands pass by", 1, {1}, {X + 400 * U, -10 * U, 0, 0}, false, -1, -1, false},
        {"O in the air: nothing", 1, {1}, {X + 10 * U, 0, 0, 0}, true, -1, -1, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        decision_fixture(f, r.chance);
        if (r.draws.size() == 1) f.random_script({r.draws[0]});
        if (r.draws.size() == 2) f.random_script({r.draws[0], r.draws[1]});
        place(f, O, {X, r.o_in_air ? -U : 0, 0, 0});
        place(f, E, r.e);
        f.run(GROUND);
        // Counting the draws also proves that the other bands take no second number, which would
        // shift the random sequence for whatever draws next.
        EXPECT_EQ(f.draws(), r.chance & 0xFF ? (int)r.draws.size() : 0);
        EXPECT_EQ(f.get16(O + 418), r.held < 0 ? 0u : (uint32_t)r.held);
        EXPECT_EQ(f.get16(O + 420), r.pressed < 0 ? 0u : (uint32_t)r.pressed);
        EXPECT_EQ(called(f, {TURN}).size(), r.turned ? 1u : 0u);
    }
}

// The air choice: the steering bits ORed into +418 (away within 96.0, toward beyond 192.0, the height
// band 96.0 to 128.0, depth beyond 16.0), kept when the chance test fails; then within 32.0 in depth
// the gauge move's release, a slot flag chosen by the positions, the close press; then the two bands
// across with the tail jump to the turn.
TEST(TvsKindC8ca0Cpu, AirChoice) {
    // O hangs 192.0 above the floor, so each opponent at Y plus or minus about 100.0 is in the air
    // as well.
    constexpr int32_t X = 0x01000000, Y = -0x00C00000;
    struct {
        const char *name;
        uint32_t chance;
        // Fighter mode at O + 263. In mode 40 the release is tried in place of the other moves: at
        // 128.0 across, a draw of 0 still sets no slot flag.
        uint8_t mode;
        uint32_t draw;
        pos e;
        // A press replaces the steering in +418 rather than adding to it. At 200.0 across and
        // 191.0 deep steering alone would give 0x0880, yet 0 is expected with the press; at 192.0
        // deep nothing is pressed and 0x0880 stays.
        uint32_t held, pressed, changed;
        // The flags for slots 8 and 9 are bytes at O + 322 and O + 326. Opponents at +129.0, +97.0
        // and at -129.0, -97.0 select one each, together with 0x1000 in +422; at 96.0 in height
        // the choice falls through to the bands across.
        uint8_t slot8, slot9;
        // The band presses turn the fighter, at 161.0, 200.0 and 353.0 across; the close press,
        // the release and the slot flags do not.
        bool turned;
    } rows[] = {
        {"steering kept when the chance fails",
         0,
         0,
         0,
         {X + 50 * U, Y + 50 * U, 17 * U, 0},
         0x0850,
         0,
         0,
         0,
         0,
         false},
        {"steering toward, down, back in depth",
         0,
         0,
         0,
         {X + 193 * U, Y - 129 * U, -17 * U, 0},
         0x8090,
         0,
         0,
         0,
         0,
         false},
        {"steering toward -x, up", 0, 0, 0, {X - 193 * U, Y + 129 * U, 0, 0}, 0x0060, 0, 0, 0, 0, false},
        {"no steering in the bands", 0, 0, 0, {X + 100 * U, Y + 100 * U, 16 * U, 0}, 0, 0, 0, 0, 0, false},
        {"mode 40 within 128.0: release",
         1,
         40,
         0,
         {X + 127 * U, Y + 100 * U, 0, 0},
         0,
         0x1000,
         0,
         0,
         0,
         false},
        {"mode 40 at 128.0: nothing", 1, 40, 0, {X + 128 * U, Y + 100 * U, 0, 0}, 0, 0, 0, 0, 0, false},
        {"one in 16, far: slot 8 toward +x",
         1,
         0,
         0x10,
         {X + 129 * U, Y + 97 * U, 0, 0},
         0,
         0,
         0x1000,
         1,
         0,
         false},
        {"one in 16, far: slot 9 toward -x",
         1,
         0,
         0,
         {X - 129 * U, Y - 97 * U, 0, 0},
         0,
         0,
         0x1000,
         0,
         1,
         false},
        {"one in 16 but 96.0 up: the bands", 1, 0, 0, {X + 200 * U, Y + 96 * U, 0, 0}, 0, 1, 0, 0, 0, true},
        {"close: 4, no turn", 1, 0, 1, {X + 95 * U, Y + 100 * U, 0, 0}, 0, 4, 0, 0, 0, false},
        {"160.0 across: nothing", 1, 0, 1, {X + 160 * U, Y + 100 * U, 0, 0}, 0, 0, 0, 0, 0, false},
        {"161.0 across: 1 and the turn", 1, 0, 1, {X + 161 * U, Y + 100 * U, 0, 0}, 0, 1, 0, 0, 0, true},
        {"256.0 across: nothing", 1, 0, 1, {X + 256 * U, Y + 100 * U, 0, 0}, 0x80, 0, 0, 0, 0, false},
        {"353.0 across: toward and 1", 1, 0, 1, {X + 353 * U, Y + 100 * U, 0, 0}, 0x80, 1, 0, 0, 0, true},
        {"416.0 across: nothing", 1, 0, 1, {X - 416 * U, Y + 100 * U, 0, 0}, 0x40, 0, 0, 0, 0, false},
        {"192.0 deep: nothing, no draw",
         1,
         0,
         1,
         {X + 200 * U, Y + 100 * U, 192 * U, 0},
         0x0880,
         0,
         0,
         0,
         0,
         false},
        {"191.0 deep, 200.0 across: 1", 1, 0, 1, {X + 200 * U, Y + 100 * U, 191 * U, 0}, 0, 1, 0, 0, 0, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        decision_fixture(f, r.chance);
        // One number is supplied for every row, including those whose chance test fails.
        f.random_script({r.draw});
        place(f, O, {X, Y, 0, 0});
        place(f, E, r.e);
        f.put8(O + 263, r.mode);
        f.run(AIR);
        EXPECT_EQ(f.get16(O + 418), r.held);
        EXPECT_EQ(f.get16(O + 420), r.pressed);
        EXPECT_EQ(f.get16(O + 422), r.changed);
        EXPECT_EQ(f.get8(O + 322), r.slot8);
        EXPECT_EQ(f.get8(O + 326), r.slot9);
        EXPECT_EQ(called(f, {TURN}).size(), r.turned ? 1u : 0u);
    }
}

}  // namespace
