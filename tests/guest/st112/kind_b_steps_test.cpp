// Kind B's per-frame and per-sub-step routines: the command recognisers' slots and tables, the check
// runner's order and its stops, the motion step's modes and re-run byte, the action step's action 192 and
// reaction dispatch, the reaction 184 and the inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// Base of the actor record for these tests. The cases pass it in R4, or in R14 when they enter a
// routine past its opening.
constexpr uint32_t A = 0x060C1004u;

// Reduces the recorded calls to their addresses, in call order, so that one comparison covers
// which routines ran, their order and that nothing else was called.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

TEST(St112KindB, CommandRecognisers) {
    guest_fixture f{&st112_module};
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.run(st112::F_060A5A7C);
    // An ASSERT, because the loop below indexes calls 1 to 3 and would read past the end of a
    // shorter list.
    ASSERT_EQ(f.calls.size(), 4u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    // Each pair is the table address expected in R5 and the slot number expected in R6. The order
    // matters too: pair k is compared with call k + 1, since call 0 is the other routine.
    const uint32_t tables[3][2] = {{0x06092C50u, 8}, {0x06092E96u, 14}, {0x06092EAEu, 15}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const call_rec &r = f.calls[k + 1];
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(tables[k][0]));
        EXPECT_EQ(r.r[6], tables[k][1]);
    }
}

// The rows together fix which bit selects which check: bit 0 movement, bit 2 special, bit 4 air
// special, bit 1 ground, bit 3 air. They are tested in that order, not in numeric order. With 0x0B
// (bits 0, 1 and 3) the movement check runs, then the ground attack acts and bit 3 is not reached.
TEST(St112KindB, CheckRunner) {
    constexpr uint32_t MOVE = st112::F_060A5AAA, SPECIAL = st112::F_060A5E7A, AIR_SPECIAL = st112::F_060A5FC6,
                       GROUND = st112::F_060A5C62, AIR = st112::F_060A5DF4;
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t acts;  // the check whose R0 is 1 (0: none)
        bool clears;    // the movement check clears the check byte
        std::vector<uint32_t> calls;
    } rows[] = {
        {"every bit, none acting", 0x1F, 0, 0, false, {MOVE, SPECIAL, AIR_SPECIAL, GROUND, AIR}},
        {"a pending reaction: none", 0x1F, 184, 0, false, {}},
        {"bits 5 to 7 are not tested", 0xE0, 0, 0, false, {}},
        {"the special move acts: the run ends", 0x1F, 0, SPECIAL, false, {MOVE, SPECIAL}},
        {"the air special acts", 0x1F, 0, AIR_SPECIAL, false, {MOVE, SPECIAL, AIR_SPECIAL}},
        {"the ground attack acts", 0x0B, 0, GROUND, false, {MOVE, GROUND}},
        {"the air attack's result is not looked at", 0x08, 0, AIR, false, {AIR}},
        {"the movement check's result is not looked at", 0x05, 0, MOVE, false, {MOVE, SPECIAL}},
        {"the byte read afresh after each check", 0x1F, 0, 0, true, {MOVE}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        // The stub captures its own address by value because the loop variable is gone by the time
        // the routine runs.
        for (uint32_t to : {MOVE, SPECIAL, AIR_SPECIAL, GROUND, AIR})
            f.stub(to, [&, to](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                // Bits above the low byte are set in both results, so a runner that tested the
                // whole of R0 would take the special move's 0x1200 as acting and stop there.
                c.r[0] = to == w.acts ? 0x1201u : 0x1200u;  // only the low byte counts
                // Clearing the byte during the first check must suppress all the later ones. A
                // runner that kept the value 0x1F it read at the start would still call them.
                if (to == MOVE && w.clears) f.put8(A + act::CHECKS, 0);
            });
        f.c.r[4] = A;
        f.run(st112::F_060A6020);
        EXPECT_EQ(addrs(f), w.calls);
    }
}

// Enters the runner partway through, with registers and stack set up as they stand at that point.
// At 060A606E the T flag carries the ground attack's outcome: set means it returned 0 and the air
// attack follows, clear means the run is over.
TEST(St112KindB, CheckRunnerInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"at the bit-2 test",
         0x060A603Cu,
         true,
         {st112::F_060A5E7A, st112::F_060A5FC6, st112::F_060A5C62, st112::F_060A5DF4}},
        {"past the ground attack, it returned 0", 0x060A606Eu, true, {st112::F_060A5DF4}},
        {"past the ground attack, it acted", 0x060A606Eu, false, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, 0x1F);
        for (uint32_t to : {st112::F_060A5E7A, st112::F_060A5FC6, st112::F_060A5C62, st112::F_060A5DF4})
            f.stub(to, [](sh2_ctx &c) { c.r[0] = 0; });
        const uint32_t top = f.c.r[15];
        f.push_arg(0x0A00000Eu);  // R14
        f.push_arg(0x06001230u);  // PR
        // These entries lie past the code that sets up the registers, so the test supplies the
        // actor in R14 and the check byte's offset in R0.
        f.c.r[14] = A, f.c.r[0] = act::CHECKS, f.c.t = w.t;
        // The value returned is the address where execution left the routine, here the pushed PR.
        const uint32_t next = f.run_raw(w.entry);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(gt_hex(next), "06001230");
        EXPECT_EQ(gt_hex(f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
    }
}

// An entry of 0 stands for the routine's normal start, where the mode comes from the actor's
// motion byte. Only a re-run byte of exactly 1 starts the check runner after the mode and is then
// cleared; 2 and -1 pass through unchanged.
TEST(St112KindB, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode;
        int8_t rerun;
        uint32_t entry;
        std::vector<uint32_t> calls;
        int8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, 0, {st112::F_060A5560}, 0},
        {"mode 27", 27, 0, 0, {st112::F_060A5596}, 0},
        {"mode 28", 28, 0, 0, {st112::F_060A55FC}, 0},
        {"mode 29, then the re-run", 29, 1, 0, {st112::F_060A562A, st112::F_060A6020}, 0},
        {"mode 30", 30, 0, 0, {st112::F_060A583C}, 0},
        {"mode 34", 34, 0, 0, {st112::F_060A5924}, 0},
        {"mode 31 is GAME.BIN's", 31, 0, 0, {game::F_0606943C}, 0},
        {"mode 35 is GAME.BIN's", 35, 0, 0, {game::F_0606943C}, 0},
        {"a re-run byte of 2 stays", 2, 2, 0, {game::F_0606943C}, 2},
        {"a re-run byte of -1 stays", 2, -1, 0, {game::F_0606943C}, -1},
        {"entered at the dispatch: R0, not the byte", 27, 0, 0x060A60A0u, {st112::F_060A5924}, 0},
        {"entered at mode 29's call", 2, 1, 0x060A60D2u, {st112::F_060A562A, st112::F_060A6020}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        // The cast stores -1 as 0xFF, and the final comparison casts back to int8_t so that the
        // two match.
        f.put8(A + act::RERUN, (uint8_t)w.rerun);
        for (uint32_t to : {st112::F_060A5560, st112::F_060A5596, st112::F_060A55FC, st112::F_060A562A,
                            st112::F_060A583C, st112::F_060A5924, game::F_0606943C, st112::F_060A6020})
            f.stub(to, [](sh2_ctx &c) { EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)); });
        if (w.entry == 0) {
            f.c.r[4] = A;
            f.run(st112::F_060A6094);
        } else {
            const uint32_t top = f.c.r[15];
            f.push_arg(0x0A00000Eu);
            f.push_arg(0x06001230u);
            // R0 = 34 differs from the motion byte in both inner rows. The entry at the dispatch
            // follows R0, so it reaches mode 34's routine although the byte says 27. The entry at
            // mode 29's call ignores both.
            f.c.r[14] = A, f.c.r[0] = 34;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06001230");
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        }
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ((int8_t)f.get8(A + act::RERUN), w.rerun_after);
    }
}

// Action 192 needs three things at once: an action from 96 to 98, a non-zero acceleration and the
// 0x0004 button. Rows 95 and 99 sit just outside the range. Whether or not it starts, the routine
// goes on to the reaction dispatch.
TEST(St112KindB, ActionStepAndReaction184) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool action_192;
        // The final jump's target: the kind's own setter for reaction 184, and GAME.BIN's routine
        // otherwise, including when no reaction is pending.
        uint32_t to;
    } rows[] = {
        {"action 96 sliding back, 0x0004: action 192", 96, 0, 0xFFFF0000u, 4, true, game::F_06069540},
        {"action 98", 98, 0, 0xFFFF0000u, 4, true, game::F_06069540},
        {"action 95: none", 95, 0, 0xFFFF0000u, 4, false, game::F_06069540},
        {"action 99: none", 99, 0, 0xFFFF0000u, 4, false, game::F_06069540},
        {"no acceleration: none", 97, 0, 0, 4, false, game::F_06069540},
        {"another button: none", 97, 0, 0xFFFF0000u, 1, false, game::F_06069540},
        {"action 192, then reaction 184", 97, 184, 0xFFFF0000u, 4, true, st112::F_060A52EE},
        {"another reaction: GAME.BIN's", 16, 3, 0, 0, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.stub(game::F_0606B144);
        f.stub(w.to);
        f.c.r[4] = A;
        f.run_raw(st112::F_060A610A);
        std::vector<uint32_t> want;
        // The order counts: the action 192 call has to come before the reaction, which is the last
        // thing the step does.
        if (w.action_192) want.push_back(game::F_0606B144);
        want.push_back(w.to);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
    // The reaction: on the floor, action 184 in mode 2, standing, no carried speed.
    guest_fixture f{&st112_module};
    // Filled with 0x5A and not zero, so that the zeros expected in the stance and the carried
    // speed can only come from the setter's own writes.
    f.fill(A, A + 440, 0x5A);
    f.put32(A + act::FLOOR, 0x00A00000);
    f.put32(A + act::HEIGHT, 0x00400000);
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.c.r[4] = A;
    f.run(st112::F_060A52EE);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00A00000");
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    // Each pair is a start and an exclusive end. The speeds are not listed, and the reset stub
    // here does nothing, so the setter must not write them itself. The last range is the eight
    // bytes just below the restored R15, where the setter's pushes land.
    f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                       {A + act::HEIGHT, A + act::HEIGHT + 4},
                       {A + act::CARRY, A + act::CARRY + 4},
                       {A + act::MOTION, A + act::MOTION + 1},
                       {A + act::CROUCH, A + act::CROUCH + 1},
                       {f.c.r[15] - 8, f.c.r[15]}});
}

}  // namespace
