// The flying character type's set-up and its four roots: the reaction step, the recogniser update, the
// check sequence and the motion step, with the type's own reaction 184.
#include <gtest/gtest.h>

#include "types_b_rig.h"

namespace {

// These tests run routines of the st03vs module on a simulated SH2 with one zeroed actor record,
// and judge them by the calls recorded and the record fields left behind. Each case builds a fresh
// type_rig, stubs the routines that may be called, fills the fields under test, runs one entry
// address and compares the call list with the expected one. A stub both stops a call from reaching
// the real routine and supplies what its caller reads back, so stubs must be in place before the
// run. A is the record's address, shared by all the cases.
constexpr uint32_t A = 0x060C1000u;

// Clears the 440-byte record and puts its address in R4, where the routines take the actor. A
// field that a case doesn't set therefore reads as 0.
struct type_rig {
    guest_fixture f{&st03vs_module};
    type_rig() {
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
};

TEST(St03vsType3c4c, SetUp) {
    type_rig r;
    // The second pass starts from the fields the first one left, so the set-up must give the same
    // result on a record that is already set up. R4 is loaded again because the first run may have
    // changed it.
    for (int k = 0; k < 2; ++k) {
        r.f.c.r[4] = A;
        r.f.run(st03vs::F_0609BDA4);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(0x06093C4Cu));
        EXPECT_EQ(r.f.get16(A + act::SCALE), 0x0100u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    // Guards the rest of the RAM: two bytes of scale and four of parameter pointer are the whole
    // permitted footprint, so an extra store fails here even if both values are right.
    r.f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

TEST(St03vsType3c4c, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        bool action192;
        uint32_t tail;
    };
    // The switch to 192 needs action 96, 97 or 98, button 0x0004 and a negative acceleration
    // together. Actions 95 and 99 bracket the range, and the row for 97 fails on the acceleration
    // alone. The reaction picks the tail separately: 184 goes to the type's own routine, while 0
    // and 26 go to the common step.
    const row rows[] = {
        {"action 96, backward, 0x0004: 192, then the common step", 96, 0, -1, 0x0004, true, game::F_06069540},
        {"action 98 and reaction 184: 192, then the own reaction", 98, 184, -0x10000, 0x0005, true,
         st03vs::F_0609BE10},
        {"action 97, no acceleration: nothing switched", 97, 0, 0, 0x0004, false, game::F_06069540},
        {"action 99: nothing switched", 99, 0, -1, 0x0004, false, game::F_06069540},
        {"action 95: nothing switched", 95, 0, -1, 0x0004, false, game::F_06069540},
        {"button 0x0001 only: nothing switched", 96, 0, -1, 0x0001, false, game::F_06069540},
        {"reaction 184: the own reaction", 16, 184, 0, 0, false, st03vs::F_0609BE10},
        {"reaction 26: the common step", 16, 26, 0, 0, false, game::F_06069540},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        for (uint32_t a : {game::F_06069540, st03vs::F_0609BE10}) r.f.stub(a);
        // The stub spoils R4, as a real callee may. The check that the following call still gets A
        // then proves the step reloads the actor from a saved register.
        r.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0xBAD; });
        r.f.put8(A + act::ACTION, x.action);
        r.f.put8(A + act::REACTION, x.reaction);
        r.f.put32(A + act::AX, (uint32_t)x.ax);
        r.f.put16(A + act::PRESSED, x.pressed);
        r.f.run(st03vs::F_0609CA7A);
        std::vector<uint32_t> want;
        if (x.action192) want.push_back(game::F_0606B144);
        want.push_back(x.tail);
        EXPECT_EQ(tb::call_addrs(r.f), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // A jump that leaves PR alone lets the callee return straight to the step's caller, so the
        // recorded PR is still the fixture's sentinel. An ordinary call would have put an address
        // inside the step there.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the last is a tail call";
    }
}

TEST(St03vsType3c4c, OwnReaction184) {
    type_rig r;
    for (uint32_t a : {game::F_0606C5F0, game::F_0606C612}) r.f.stub(a);
    // Floor and height start apart, and the crouch and carry fields start nonzero, so each later
    // check can pass only if the routine really stored the value.
    r.f.put32(A + act::FLOOR, 0x00C00000u);
    r.f.put32(A + act::HEIGHT, 0x00400000u);
    r.f.put8(A + act::CROUCH, 1);
    r.f.put32(A + act::CARRY, 0x12345);
    r.f.put8(A + act::REACTION, 184);
    r.f.run(st03vs::F_0609BE10);
    EXPECT_EQ(tb::call_addrs(r.f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(r.f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0x00C00000u)) << "on the floor at once";
    EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(r.f.get8(A + act::REACTION), 184u) << "the pending reaction is left";
}

TEST(St03vsType3c4c, RecogniserUpdate) {
    type_rig r;
    for (uint32_t a : {game::F_0606CE6E, game::F_0606925C}) r.f.stub(a);
    r.f.run(st03vs::F_0609C38E);
    // One common update and five recogniser calls. The assertion is fatal because the lines below
    // index the list up to calls[5].
    ASSERT_EQ(r.f.calls.size(), 6u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    // Pairs of slot number, expected in R6, and data address, expected in R5. The order matters
    // too, since entry k is compared with call 1 + k.
    const uint32_t want[][2] = {
        {8, 0x06092CECu}, {10, 0x06092CBCu}, {11, 0x06092CD4u}, {12, 0x06092E96u}, {13, 0x06092EAEu}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const call_rec &c = r.f.calls[1 + k];
        EXPECT_EQ(gt_hex(c.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(want[k][1]));
        EXPECT_EQ(c.r[6], want[k][0]);
    }
}

TEST(St03vsType3c4c, CheckSequence) {
    constexpr uint32_t MOVE = st03vs::F_0609C408, SPECIAL = st03vs::F_0609C73C, FLIGHT = st03vs::F_0609C8D8,
                       GROUND = st03vs::F_0609C550, AIR = st03vs::F_0609C6E6;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        // The two return values differ only in the low byte. A stub that answers 0x100 has not
        // started anything although R0 is nonzero, so the sequence must test the byte and not the
        // whole register.
        uint32_t started;  // the check that reports an action (R0 = 0x101; the others 0x100), 0: none
        uint8_t clears;    // flag bits the movement check clears
        std::vector<uint32_t> calls;
    };
    // The rows fix one flag bit per check: 0x01 movement, 0x04 special, 0x10 flight, 0x02 ground,
    // 0x08 air, run in that order. With 0x1A the flight check comes first and its start stops
    // ground and air. In the last row 0x0B loses 0x0A inside the movement check, leaving 0x01, so
    // neither the ground nor the air check may follow.
    const row rows[] = {
        {"a pending reaction: nothing", 26, 0x1F, 0, 0, {}},
        {"all bits, nothing starts: every check in order",
         0,
         0x1F,
         0,
         0,
         {MOVE, SPECIAL, FLIGHT, GROUND, AIR}},
        {"the movement check never stops it", 0, 0x03, MOVE, 0, {MOVE, GROUND}},
        {"a special stops it", 0, 0x1F, SPECIAL, 0, {MOVE, SPECIAL}},
        {"a flight-only special stops it", 0, 0x1A, FLIGHT, 0, {FLIGHT}},
        {"a ground attack stops the air check", 0, 0x0A, GROUND, 0, {GROUND}},
        {"air attack only", 0, 0x08, AIR, 0, {AIR}},
        {"the flags read afresh after each check", 0, 0x0B, 0, 0x0A, {MOVE}},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        for (uint32_t a : {MOVE, SPECIAL, FLIGHT, GROUND, AIR}) {
            const bool starts = a == x.started;
            const uint8_t clears = a == MOVE ? x.clears : 0;
            // The lambda copies both values because it runs later, inside run(), when these loop
            // locals no longer exist.
            r.f.stub(a, [starts, clears](sh2_ctx &c) {
                c.r[0] = starts ? 0x101u : 0x100u;
                if (clears) sh2_bus_wr8(c.r[4] + act::CHECKS, sh2_bus_rd8(c.r[4] + act::CHECKS) & ~clears);
            });
        }
        r.f.put8(A + act::REACTION, x.reaction);
        r.f.put8(A + act::CHECKS, x.checks);
        r.f.run(st03vs::F_0609C982);
        EXPECT_EQ(tb::call_addrs(r.f), x.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

TEST(St03vsType3c4c, MotionStep) {
    constexpr uint32_t PULSE = game::F_0606EFDA, CHECKS = st03vs::F_0609C982;
    struct row {
        const char *name;
        uint8_t action, frame, mode, rerun;
        bool pulse;
        uint32_t mode_routine;
        bool checks_again;
        uint8_t rerun_after;
    };
    // Three choices are crossed here. The pulse needs action 178 and step 1 together. Modes 26, 27
    // and 28 have routines in this module, and the neighbours 25 and 29 show where that range
    // ends. A re-run value of 1 repeats the checks and is cleared, while 2 is neither acted on nor
    // changed.
    const row rows[] = {
        {"float at step 1 pulses", 178, 1, 5, 0, true, game::F_0606943C, false, 0},
        {"float at step 0", 178, 0, 5, 0, false, game::F_0606943C, false, 0},
        {"float at step 2", 178, 2, 5, 0, false, game::F_0606943C, false, 0},
        {"another action at step 1", 177, 1, 26, 0, false, st03vs::F_0609C19C, false, 0},
        {"mode 27", 216, 4, 27, 0, false, st03vs::F_0609C21C, false, 0},
        {"mode 28", 223, 5, 28, 0, false, st03vs::F_0609C2D0, false, 0},
        {"mode 29: GAME.BIN's", 16, 0, 29, 0, false, game::F_0606943C, false, 0},
        {"mode 25: GAME.BIN's", 161, 0, 25, 0, false, game::F_0606943C, false, 0},
        {"re-run 1: the checks again, cleared", 16, 0, 1, 1, false, game::F_0606943C, true, 0},
        {"re-run 2: left", 16, 0, 1, 2, false, game::F_0606943C, false, 2},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        for (uint32_t a :
             {PULSE, game::F_0606943C, st03vs::F_0609C19C, st03vs::F_0609C21C, st03vs::F_0609C2D0, CHECKS})
            r.f.stub(a);
        r.f.put8(A + act::ACTION, x.action);
        r.f.put8(A + act::FRAME, x.frame);
        r.f.put8(A + act::MOTION, x.mode);
        r.f.put8(A + act::RERUN, x.rerun);
        // Neither seed is the neutral 0x0100, so the test can tell a reset from an untouched
        // field: without a pulse both go to 0x0100, with one the first keeps 0x0123.
        r.f.put16(A + act::STRETCH_X, 0x0123);
        r.f.put16(A + act::STRETCH_Y, 0x0456);
        r.f.run(st03vs::F_0609C9E8);
        std::vector<uint32_t> want;
        if (x.pulse) want.push_back(PULSE);
        want.push_back(x.mode_routine);
        if (x.checks_again) want.push_back(CHECKS);
        EXPECT_EQ(tb::call_addrs(r.f), want);
        if (x.pulse) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A + act::POS));
            EXPECT_EQ(r.f.calls[0].r[5], 16u);
            EXPECT_EQ(r.f.calls[0].r[6], 64u);
            EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x0123u) << "the pulse owns the scales";
        } else {
            EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 0x0100u);
            EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 0x0100u);
        }
        // The mode routine is the second call when a pulse came before it and the first otherwise.
        EXPECT_EQ(gt_hex(r.f.calls[x.pulse ? 1 : 0].r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::RERUN), x.rerun_after);
    }
    // The second entry: R14 = the actor, R0 = the step, the two saved words on the stack.
    type_rig s;
    // Two stubs are enough here: the record is zeroed, so mode 0 takes the common routine and a
    // re-run value of 0 asks for no second check sequence.
    for (uint32_t a : {PULSE, game::F_0606943C}) s.f.stub(a);
    // This entry skips the code that saves the registers, so the test supplies the saved words
    // itself. The word pushed last is popped first: 0x10 must end in PR and 0x0E in R14.
    s.f.push_arg(0x0E);
    s.f.push_arg(0x10);
    s.f.c.r[14] = A, s.f.c.r[0] = 1;
    s.f.run_raw(st03vs::F_0609C9FE);
    EXPECT_EQ(tb::call_addrs(s.f), (std::vector<uint32_t>{PULSE, game::F_0606943C}));
    EXPECT_EQ(s.f.c.r[14], 0x0Eu);
    EXPECT_EQ(s.f.c.pr, 0x10u);
}

}  // namespace
