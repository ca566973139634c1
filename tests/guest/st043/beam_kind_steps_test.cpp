// The charge-beam kind's action step, motion step, flag-bit checks, input checks, command recogniser and
// starters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Tests the chain that turns input into an action, one link at a time with the callees stubbed.
// The motion step runs a mode handler and may then run the flag-bit checks, these call the single
// input checks, and a check that matches calls a starter, which writes the new action and mode
// into the actor. The action step and the command recogniser are run on their own. The links share
// the actor at A, passed in R4, and since many stubs destroy R4, the code must load it again
// before its next call.
constexpr uint32_t A = 0x060C6000u;  // the actor

// Joins the call addresses into one string, so a mismatch prints both whole sequences in order
// instead of one differing element.
std::string names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// Clears the actor and passes it in R4. It must run before a test writes its fields, since the
// fill would erase them. The 440 bytes also cover the completion bytes at +354 and +358.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// Covers each direction and button pair of the ground check, which returns 1 when it started
// something and 0 otherwise. The same rows also go through an inner entry where they belong to the
// tail of the routine.
TEST(St043BeamKindChecks, GroundAttack) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t to;  // 0 = nothing started
        bool box;
    };
    // Directions are the bits 0xF0 of the held word: 0x10 up, 0x20 down, 0x40 left and 0x80 right.
    // Bits outside them, as in 0x0002 and 0x0180, must not change the choice. The first row
    // presses buttons 1 and 4 together and button 1 wins.
    const row rows[] = {
        {"no direction, 1", 0x0000, 0x0005, game::F_0606AF70, false},
        {"no direction, 4", 0x0002, 0x0004, game::F_0606AF0C, false},
        {"right, 1", 0x0080, 0x0001, game::F_0606AF70, false},
        {"left, 4: action 161 with the box", 0x0040, 0x0004, st043::F_060A48EA, true},
        {"right, 4: action 161 with the box", 0x0180, 0x0004, st043::F_060A48EA, true},
        {"down, 1", 0x0020, 0x0001, game::F_0606B058, false},
        {"down, 4", 0x0020, 0x0004, game::F_0606AF0C, false},
        {"down-right, 1", 0x00A0, 0x0001, game::F_0606B058, false},
        {"down-right, 4: no box", 0x00A0, 0x0004, st043::F_060A48EA, false},
        {"down-up, 4: no box", 0x0030, 0x0004, st043::F_060A48EA, false},
        {"up, 1: nothing", 0x0010, 0x0001, 0, false},
        {"right-left, 4: nothing", 0x00C0, 0x0004, 0, false},
        {"down, no button", 0x0020, 0x0002, 0, false},
        {"no button", 0x0000, 0x0000, 0, false},
    };
    for (int inner = 0; inner < 2; ++inner) {
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(w.name) + (inner ? " (from 060A5BE2)" : ""));
            // The inner entry takes only the last rows: the others are the head's.
            const bool tail_row = w.to == 0 || ((w.held & 0x20) != 0 && (w.held & 0xF0) != 0x20);
            // For example, held 0x00A0 has the down bit plus another direction and is run here,
            // while plain down, 0x0020, is settled earlier and is skipped.
            if (inner && !tail_row) continue;
            guest_fixture f(&st043_module);
            actor(f);
            f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x77);
            f.put16(A + act::HELD, w.held);
            f.put16(A + act::PRESSED, w.pressed);
            // The stubs leave 0x5500 in R0, so the 1 expected below has to be set by the check
            // after the starter returns, not passed on from it.
            for (uint32_t a :
                 {game::F_0606AF70, game::F_0606AF0C, game::F_0606B058, st043::F_060A48EA, game::F_0606E0E0})
                f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x5500; });
            if (inner) {
                f.c.r[14] = A;
                // Sign-extended because an SH-2 word load does the same, so the register holds
                // what the head would have left.
                f.c.r[6] = (uint32_t)(int32_t)(int16_t)w.held;
                f.c.r[12] = 0x20;
                // The tail expects the two button bits already masked apart, button 1 in R5 and
                // button 4 in R4.
                f.c.r[5] = w.pressed & 1u;
                f.c.r[4] = w.pressed & 4u;
                const uint32_t sp = f.c.r[15], pr = f.c.pr;
                // Builds the 20-byte stack frame the head would have pushed, with the return
                // address saved at +4. PR then gets a different value, so the tail only returns
                // correctly if it takes the address from the stack.
                f.c.r[15] -= 20;
                f.put32(f.c.r[15] + 4, pr);
                f.c.pr = 0x06001234u;
                EXPECT_EQ(gt_hex(f.run_raw(0x060A5BE2)), gt_hex(pr));
                // The tail must drop the whole frame, or the caller would go on with a shifted
                // stack.
                EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            } else {
                f.run(0x060A5AF6);
            }
            EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
            std::vector<uint32_t> want;
            if (w.to) want.push_back(w.to);
            if (w.box) want.push_back(game::F_0606E0E0);
            std::vector<uint32_t> got;
            for (const call_rec &r : f.calls) got.push_back(r.addr);
            // Order matters: the starter runs first and the box request follows it.
            EXPECT_EQ(names(got), names(want));
            for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            if (w.box) {
                EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
                const uint32_t b = game::BOX_REQUEST;
                EXPECT_EQ(f.get8(b + 4), 184u);
                EXPECT_EQ(f.get8(b + 5), 26u);
                // Nine words fill the record from +6 to its end at +24. 0xFFE0 is -32 as a signed
                // word.
                const uint16_t words[] = {8, 0xFFE0, 0, 32, 8, 8, 32, 0, 0};
                for (uint32_t i = 0; i < 9; ++i)
                    EXPECT_EQ(f.get16(b + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
                EXPECT_EQ(f.get32(b), 0x77777777u);  // +0 left
            } else {
                // Without the box, the request must be left alone, so the filler is still there.
                EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0x77u);
            }
        }
    }
}

// The aerial check tries held bit 0x0002 first, then button 1, then button 4, and stops at the
// first match.
TEST(St043BeamKindChecks, Aerial) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t to;
    };
    // The first row holds the guard bit while both buttons are pressed, and the second presses
    // both buttons, so each pins one step of the priority. The last row holds the other low-byte
    // bits, 0x00FD, and still starts nothing.
    const row rows[] = {
        {"guard held first", 0x0002, 0x0005, game::F_0606AED8},
        {"button 1", 0x0000, 0x0005, game::F_0606B100},
        {"button 4", 0x00F0, 0x0004, st043::F_060A491C},
        {"nothing", 0x00FD, 0x0002, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t a : {game::F_0606AED8, game::F_0606B100, st043::F_060A491C}) f.stub_ret(a, 0);
        f.run(0x060A5C12);
        // The stubs return 0, so the result is the check's own and does not depend on what the
        // starter returned.
        EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
    }
}

// A completed sequence is used only while bit 12 of the changed word is set. The check then writes
// the facing, clears that slot's completion byte and calls the starter. Slot 16 is looked at
// first, and slot 17 keeps its mark for a later tick.
TEST(St043BeamKindChecks, BeamSequence) {
    struct row {
        const char *name;
        uint16_t third;
        uint8_t done16, done17;
        bool started;
        uint8_t facing, after16, after17;
    };
    const row rows[] = {
        {"slot 16: facing 0", 0x1000, 1, 0, true, 0, 0, 0},
        {"slot 17: facing 1", 0xF000, 0, 1, true, 1, 0, 0},
        {"both: slot 16 wins, 17 stays", 0x1000, 1, 1, true, 0, 0, 1},
        {"bit 12 clear", 0x0FFF, 1, 1, false, 9, 1, 1},
        {"not completed (2 is not 1)", 0x1000, 2, 0, false, 9, 2, 0},
        {"nothing completed", 0x1000, 0, 0, false, 9, 0, 0},
    };
    for (bool points : {true, false}) {
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(w.name) + (points ? "" : ", starter declines"));
            guest_fixture f(&st043_module);
            actor(f);
            // 9 is neither of the facings the check writes, so a row that starts nothing can prove
            // the byte was left alone.
            f.put8(A + act::FACING, 9);
            f.put16(A + act::CHANGED, w.third);
            f.put8(A + 354, w.done16);
            f.put8(A + 358, w.done17);
            // Remembers the facing seen by the starter, which shows it was written before the call
            // and not after it.
            uint8_t facing_at_call = 0xEE;
            f.stub(st043::F_060A493E, [&, points](sh2_ctx &c) {
                facing_at_call = f.get8(A + act::FACING);
                // R0 = 1 stands for a starter that declines. The expected results are the same in
                // both passes: the check ignores the answer, still returns 1 and still uses up the
                // completion.
                c.r[0] = points ? 0 : 1;
            });
            f.run(0x060A5CBE);
            EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
            EXPECT_EQ(f.calls.size(), w.started ? 1u : 0u);
            EXPECT_EQ(f.get8(A + act::FACING), w.facing);
            if (w.started) {
                EXPECT_EQ(facing_at_call, w.facing);
            }
            EXPECT_EQ(f.get8(A + 354), w.after16);
            EXPECT_EQ(f.get8(A + 358), w.after17);
        }
    }
}

// Bits 0 to 3 of the checks byte select movement, beam, ground and air, run in that order. A beam
// or ground check that reports success ends the list, so one tick cannot start two attacks.
TEST(St043BeamKindChecks, FlagBits) {
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t beam_r0, ground_r0;
        std::vector<uint32_t> want;
    };
    const uint32_t MOVE = st043::F_060A595A, BEAM = st043::F_060A5CBE, GROUND = st043::F_060A5AF6,
                   AIR = st043::F_060A5C12;
    // Only the low byte of R0 decides. 0x100 from the beam check reads as 0, so the ground check
    // still runs, while 1 ends the list. Reaction 184 stops the list before its first check.
    const row rows[] = {
        {"all four in order", 0x0F, 0, 0, 0, {MOVE, BEAM, GROUND, AIR}},
        {"beam taken ends the list", 0x0F, 0, 1, 0, {MOVE, BEAM}},
        {"ground taken ends the list", 0x0F, 0, 0x100, 1, {MOVE, BEAM, GROUND}},
        {"only the low byte of R0 counts", 0x0E, 0, 0xFF00, 0x0100, {BEAM, GROUND, AIR}},
        {"a pending reaction: nothing", 0x0F, 184, 0, 0, {}},
        {"bits 4-7 select nothing", 0xF0, 0, 0, 0, {}},
        {"air alone", 0x08, 0, 1, 1, {AIR}},
        {"movement result not looked at", 0x03, 0, 0, 0, {MOVE, GROUND}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        // Each check spends R4, as GAME.BIN's code does.
        const auto ret = [](uint32_t r0) {
            return [r0](sh2_ctx &c) {
                c.r[0] = r0;
                c.r[4] = 0xDEADBEEFu;
            };
        };
        // Movement reports success in each row, yet the later checks still run, because its result
        // does not end the list.
        f.stub(MOVE, ret(1));
        f.stub(BEAM, ret(w.beam_r0));
        f.stub(GROUND, ret(w.ground_r0));
        f.stub(AIR, ret(1));
        f.run(0x060A5D18);
        EXPECT_EQ(names(f.calls), names(w.want));
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
    }
}

// Modes 17, 26, 27 and 28 go to the module's own handlers and the other modes tried go to
// F_0606943C. A re-run byte of exactly 1 is cleared and brings in the flag-bit checks.
TEST(St043BeamKindSteps, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t to;
        bool checks;
        uint8_t rerun_after;
    };
    // Mode 29 lies just past the module's own range and mode 1 well below it, and both take the
    // shared handler. The last row shows that the re-run byte is compared with 1, not tested for
    // being non-zero.
    const row rows[] = {
        {"mode 17", 17, 0, st043::F_060A4980, false, 0},
        {"mode 26", 26, 0, st043::F_060A4C9C, false, 0},
        {"mode 27, re-run", 27, 1, st043::F_060A522A, true, 0},
        {"mode 28", 28, 0, st043::F_060A5334, false, 0},
        {"mode 29: GAME.BIN's", 29, 0, game::F_0606943C, false, 0},
        {"mode 1: GAME.BIN's, re-run", 1, 1, game::F_0606943C, true, 0},
        {"re-run 2 left alone", 26, 2, st043::F_060A4C9C, false, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        // The stubs overwrite R3 and R4, so the step cannot count on either one surviving from the
        // mode handler to the flag-bit checks.
        for (uint32_t a : {st043::F_060A4980, st043::F_060A4C9C, st043::F_060A522A, st043::F_060A5334,
                           game::F_0606943C, st043::F_060A5D18})
            f.stub(a, [](sh2_ctx &c) {
                c.r[3] = 0x77;
                c.r[4] = 0xDEADBEEFu;
            });
        f.run(0x060A5D90);
        // The mode handler runs first and the checks second, so the checks work on the actor as
        // the handler left it.
        std::vector<uint32_t> want = {w.to};
        if (w.checks) want.push_back(st043::F_060A5D18);
        EXPECT_EQ(names(f.calls), names(want));
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

// Two separate decisions are tested. Actions 96 to 98 with a negative X acceleration and button 4
// first call F_0606B144, and then reaction 184 picks the module's own starter over F_06069540. The
// first does not replace the second, so both calls can happen in one step.
TEST(St043BeamKindSteps, ActionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool cancel;
        uint32_t to;
    };
    // 0x80000000 and 0xFFFFFFFF are the two ends of the negative range, and 0 is the nearest value
    // outside it. Actions 95 and 99 test the limits of the action range from outside.
    const row rows[] = {
        {"96 with a negative acceleration and 4", 96, 0, 0x80000000u, 0x0004, true, game::F_06069540},
        {"98", 98, 0, 0xFFFFFFFFu, 0x0005, true, game::F_06069540},
        {"95 is outside", 95, 0, 0xFFFFFFFFu, 0x0004, false, game::F_06069540},
        {"99 is outside", 99, 0, 0xFFFFFFFFu, 0x0004, false, game::F_06069540},
        {"acceleration 0", 97, 0, 0, 0x0004, false, game::F_06069540},
        {"button 1 only", 97, 0, 0xFFFFFFFFu, 0x0001, false, game::F_06069540},
        {"own reaction", 16, 184, 0, 0, false, st043::F_060A48B6},
        {"own reaction after the cancel", 97, 184, 0xFFFFFFFFu, 0x0004, true, st043::F_060A48B6},
        {"another reaction", 16, 183, 0, 0, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t a : {game::F_0606B144, game::F_06069540, st043::F_060A48B6})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.run(0x060A5DF2);
        std::vector<uint32_t> want;
        if (w.cancel) want.push_back(game::F_0606B144);
        want.push_back(w.to);
        EXPECT_EQ(names(f.calls), names(want));
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        // The actor starts at zero, so both values must have been written by this step, and in
        // each row, whichever branch it took.
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(f.get8(A + act::REACTION), w.reaction);  // not cleared here
    }
}

// One call to F_0606CE6E comes first, then F_0606925C runs once for each of two commands, with
// slot numbers 16 and 17 in R6. These are the slots whose completion bytes the beam sequence check
// reads.
TEST(St043BeamKindSteps, Recogniser) {
    guest_fixture f(&st043_module);
    actor(f);
    for (uint32_t a : {game::F_0606CE6E, game::F_0606925C})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
    f.run(0x060A5938);
    ASSERT_EQ(names(f.calls),
              names(std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(0x06092F4Au));
    EXPECT_EQ(f.calls[1].r[6], 16u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), gt_hex(0x06092F68u));
    EXPECT_EQ(f.calls[2].r[6], 17u);
}

// A starter writes the action, motion mode and posture and calls shared resets. The rows differ in
// which resets run, whether the height is set to the floor and whether a payment comes first.
TEST(St043BeamKindSteps, Starters) {
    struct row {
        const char *name;
        uint32_t at;
        uint32_t paid;  // 0 = free; else the R0 of the payment
        std::vector<uint32_t> calls;
        uint8_t action, mode, posture;
        bool floor, carry0, charge;
    };
    const uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;
    // For 216 the low byte of the payment's R0 decides: 0x100 reads as 0 and counts as paid, while
    // 1 means declined. A declined payment ends the starter before it changes the actor, so 7, 9
    // and 5 from the set-up remain.
    const row rows[] = {
        {"184 onto the floor", 0x060A48B6, 0, {C5F0, C612}, 184, 2, 0, true, true, false},
        {"161, facing from the pad",
         0x060A48EA,
         0,
         {C62E, C5F0, C612, C66E},
         161,
         26,
         0,
         false,
         false,
         false},
        {"176, speeds kept", 0x060A491C, 0, {C5F0}, 176, 27, 0, false, false, false},
        {"216 paid", 0x060A493E, 0x100, {D428, C5F0, C612}, 216, 28, 1, false, true, true},
        {"216 declined", 0x060A493E, 1, {D428}, 7, 9, 5, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        // The starting values differ from those a starter writes, so a field that was skipped or
        // wrongly touched shows up.
        f.put8(A + act::ACTION, 7);
        f.put8(A + act::MOTION, 9);
        f.put8(A + act::CROUCH, 5);
        f.put32(A + act::FLOOR, 0x00500000u);
        f.put32(A + act::HEIGHT, 0x00300000u);
        f.put32(A + act::CARRY, 0x1234u);
        f.put32(A + act::MOTION_WORD, 0x4321u);
        f.put32(A + act::VX, 0x00020000u);
        for (uint32_t a : {C62E, C5F0, C612, C66E}) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        // Rows without a payment get 0 here. Were the routine called anyway, the call list below
        // would not match.
        f.stub_ret(D428, w.paid);
        f.run(w.at);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) {
            got.push_back(r.addr);
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        }
        EXPECT_EQ(names(got), names(w.calls));
        if (w.paid) {
            // The amount asked for is 64, passed in R5, and the payment is the starter's first
            // call.
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.posture);
        // Only 184 moves the actor to the floor, from 0x00300000 to 0x00500000. The other starters
        // leave the height to the caller.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.floor ? 0x00500000u : 0x00300000u));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry0 ? 0u : 0x1234u));
        // Only a paid 216 loads this longword, with 0x00800000. The declined row keeps 0x4321.
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.charge ? 0x00800000u : 0x4321u));
        EXPECT_EQ(f.get32(A + act::VX), 0x00020000u);  // the resets are GAME.BIN's (stubbed)
    }
}

}  // namespace
