// The second stage character: each setter's resets and fields, the air drop's divisions, the
// appearance's spawn request before the move beside the camera; its reaction, recogniser, control and
// motion steps and the rising leap of motion mode 27.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// Address of the actor record the tests build; a run fills the 440 bytes from here with one known
// byte first, so a changed field can be told from an untouched one.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E;

// One expected store, given by its offset from the actor and its width in bytes. The tests read
// widths differently: 4 is a longword in both, but any other width is read as 16 bits in the
// setters' test and as 8 bits in the inner entries' test, so a row can't be moved between them
// without checking its widths.
struct field {
    uint32_t off;
    uint8_t width;
    uint32_t value;
};

// Keeps the addresses in the order the calls were made, so comparing with a row's list checks
// order, repeats and absences at once.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> got;
    for (const call_rec &c : f.calls) got.push_back(c.addr);
    return got;
}

// Stands in for the kernel's signed division: dividend in R1, divisor in R0, quotient back in R0.
// C++ division truncates toward zero, so -3 / 4 gives 0, where an arithmetic shift would give -1;
// the air drop's second row relies on this.
void divide(guest_fixture &f) {
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
}

TEST(St211CharB, SettersResetThenTheirFields) {
    struct row {
        uint32_t at;
        // The complete call list in order; a call that is missing, extra or out of place fails the
        // row.
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        // Serves twice: as the values to check and as the extra ranges the setter may write. A
        // store left out of this list therefore fails the row even when its value is right.
        std::vector<field> fields;
    };
    // clang-format off
    const row rows[] = {
        {0x060996CE, {RESET, CLEAR}, 23, 19, {{act::VX, 4, 0x00040000}, {act::CARRY, 4, 0}}},
        {0x06099700, {RESET, CLEAR}, 24, 2, {{act::CARRY, 4, 0}}},
        {0x0609972C, {RESET, CLEAR}, 184, 2, {{act::HEIGHT, 4, 0x00780000}, {act::CARRY, 4, 0}}},
        {0x06099760, {CARRY, RESET, CLEAR, FACE}, 161, 25, {{act::MODE_TIMER, 2, 14}, {act::VX, 4, 0x00060000}, {act::AX, 4, 0xFFFFC000}}},
        {0x060997A4, {RESET, CLEAR}, 176, 26, {{act::VX, 4, 0x00040000}, {act::VHEIGHT, 4, 0x00040000}, {act::CARRY, 4, 0}}},
        {0x060997DA, {RESET, CLEAR}, 177, 26, {{act::VHEIGHT, 4, 0x00060000}, {act::CARRY, 4, 0}}},
        {0x0609988A, {CARRY, RESET, CLEAR}, 216, 27, {{act::VX, 4, 0x00040000}, {act::VHEIGHT, 4, 0xFFFB0000}, {act::AX, 4, 0xFFFFC000}, {act::AHEIGHT, 4, 0x4000}}},
        {0x060998D0, {CARRY, RESET, CLEAR}, 216, 27, {{act::VX, 4, 0x00080000}, {act::VHEIGHT, 4, 0xFFF80000}, {act::AX, 4, 0xFFFFC000}, {act::AHEIGHT, 4, 0x3800}}},
        {0x06099916, {RESET, CLEAR}, 223, 28, {{act::VX, 4, 0x00040000}, {act::CARRY, 4, 0}}},
        {0x06099948, {RESET, CLEAR}, 224, 28, {{act::VX, 4, 0x00080000}, {act::CARRY, 4, 0}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.at));
        guest_fixture f{&st211_module};
        for (uint32_t a : {CARRY, RESET, CLEAR, FACE}) f.stub(a);
        // A nonzero fill makes stores of zero visible: CROUCH and CARRY must really be written to
        // read 0 afterwards.
        f.fill(A, A + 440, 0xA5);
        // The same number the 0x0609972C row expects in HEIGHT, which shows that this setter takes
        // the height from the actor's floor. The other rows don't list HEIGHT, so there it must
        // stay as filled.
        f.put32(A + act::FLOOR, 0x00780000);
        f.c.r[4] = A;
        f.run(w.at);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            // FACE is reached last by a jump, not a call: PR already holds the caller's return
            // address, so FACE returns straight to the setter's caller. The other routines are
            // called from inside the setter and must come back to it.
            if (c.addr == FACE) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with the frame popped";
            } else {
                EXPECT_GT(c.pr, w.at) << "return points inside the setter";
            }
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        // The three one-byte stores common to the rows; the loop below adds each row's own fields.
        // Together they are the full set of bytes allowed to change.
        std::vector<ram_range> writes = {{A + act::ACTION, A + act::ACTION + 1},
                                         {A + act::MOTION, A + act::MOTION + 1},
                                         {A + act::CROUCH, A + act::CROUCH + 1}};
        for (const field &x : w.fields) {
            const uint32_t got = x.width == 4 ? f.get32(A + x.off) : f.get16(A + x.off);
            EXPECT_EQ(gt_hex(got), gt_hex(x.value)) << x.off;
            writes.push_back({A + x.off, A + x.off + x.width});
        }
        f.expect_ram_only(writes);
    }
}

// The setters' inner entries with the registers they take (R14 = the actor, the frame pushed).
TEST(St211CharB, SetterInnerEntries) {
    // The registers a row gives differ from what the whole setter would load, to prove that the
    // entry uses them: with R2 = 27 the mode becomes 27, where the setter at 0x060997DA gives 26,
    // and with R4 = 0x1234 CARRY takes 0x1234, where the rush setters store 0.
    struct row {
        const char *name;
        uint32_t at, r2, r3, r4;
        std::vector<uint32_t> calls;
        std::vector<field> fields;
    };
    // clang-format off
    const row rows[] = {
        {"161 from the clear", 0x06099770, 0, 0, 0, {CLEAR, FACE}, {{act::ACTION, 1, 161}, {act::MOTION, 1, 25}, {act::CROUCH, 1, 0}, {act::VX, 4, 0x00060000}}},
        {"177 from the mode in R2", 0x060997F2, 27, 0, 0, {}, {{act::MOTION, 1, 27}, {act::CROUCH, 1, 0}, {act::VHEIGHT, 4, 0x00060000}, {act::CARRY, 4, 0}}},
        {"the rush's end: R3 and R4", 0x0609996C, 0, 0x00030000, 0x1234, {}, {{act::VX, 4, 0x00030000}, {act::CARRY, 4, 0x1234}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        for (uint32_t a : {CLEAR, FACE}) f.stub(a);
        f.fill(A, A + 440, 0xA5);
        // Builds the frame the setter's head would have pushed: the caller's R14 first, then PR on
        // top. The exit pops them in reverse, so the order of these two pushes matters; swapped,
        // the routine would return to 0x0600E000.
        f.push_arg(0x0600E000u);
        f.push_arg(0x06001230u);
        f.c.r[14] = A, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        // The result is the address the routine returned to, which must be the PR pushed above.
        // The R14 and R15 checks after it show that the whole frame was popped and nothing was
        // left on the stack.
        EXPECT_EQ(gt_hex(f.run_raw(w.at)), "06001230");
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(addrs(f), w.calls);
        for (const field &x : w.fields) {
            const uint32_t got = x.width == 4 ? f.get32(A + x.off) : f.get8(A + x.off);
            EXPECT_EQ(gt_hex(got), gt_hex(x.value)) << x.off;
        }
    }
}

// The air drop: both velocities divided by 4 with their signs kept, the fall acceleration 0x400
// whatever it was; entered at the first divisor's load, R0 = R4 stands for the X speed undivided.
TEST(St211CharB, AirDropDividesItsVelocities) {
    // Worked values: 0xFFFC0000 is -0x40000, and a quarter of it is -0x10000, or 0xFFFF0000;
    // 0xFFFFFFFD is -3 and becomes 0. An unsigned division would turn either into a large positive
    // speed.
    struct row {
        const char *name;
        bool inside;
        uint32_t vx, vh;
        uint32_t vx_after, vh_after;
    };
    // clang-format off
    const row rows[] = {
        {"both positive", false, 0x00040000, 0x00020000, 0x00010000, 0x00008000},
        {"negative kept negative", false, 0xFFFC0000, 0xFFFFFFFD, 0xFFFF0000, 0x00000000},
        {"from the divisor's load", true, 0x00040000, 0xFFF80000, 0x00000004, 0xFFFE0000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.stub(RESET);
        divide(f);
        f.fill(A, A + 440, 0);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::VHEIGHT, w.vh);
        // An arbitrary old acceleration, so the 0x400 found afterwards can only come from the
        // drop's own store and not from adding to or scaling the old value.
        f.put32(A + act::AHEIGHT, 0x12345678);
        if (w.inside) {
            f.push_arg(0x0600E000u);
            f.push_arg(0x06001230u);
            // This entry lies past the first division, so the 4 in R4 itself lands in VX, while
            // VHEIGHT is still divided in full: -0x80000 becomes -0x20000, or 0xFFFE0000.
            f.c.r[14] = A, f.c.r[4] = 4;
            EXPECT_EQ(gt_hex(f.run_raw(0x06099866)), "06001230");
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        } else {
            f.c.r[4] = A;
            f.run(0x06099840);
            EXPECT_EQ(f.get8(A + act::ACTION), 178u);
            EXPECT_EQ(f.get8(A + act::MOTION), 5u);
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00000400");
        // Unlike the setters tested above, the drop must not call CLEAR, because it goes on from
        // the speeds the actor already has.
        for (const call_rec &c : f.calls) EXPECT_NE(c.addr, CLEAR) << "the velocities stay";
    }
}

// The appearances: the request from the actor's place (218 as the effect's action, +44 = 0, +46 one
// less than the actor's +174), the spawner given it, and only then the actor beside the camera.
TEST(St211CharB, AppearancesSpawnThenMove) {
    struct row {
        uint32_t at;
        bool pushed;  // entered past the two pushes
        uint32_t x_after;
    };
    // The camera and the actor start at different X values, so a request filled after the move
    // would carry the wrong one and be caught.
    const uint32_t CAM = 0x00800000u, X0 = 0x00300000u;
    // One entry each for 0x00C00000 below the camera, level with it and the same distance above
    // it. The first wraps as unsigned arithmetic: 0x00800000 - 0x00C00000 is 0xFFC00000, a
    // negative X. The 0x06099A48 row is the level one again, entered later.
    const row rows[] = {{0x06099A08, false, CAM - 0x00C00000u},
                        {0x06099A44, false, CAM},
                        {0x06099A48, true, CAM},
                        {0x06099A7C, false, CAM + 0x00C00000u}};
    const uint32_t Q = game::SPAWN_REQUEST;
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.at));
        guest_fixture f{&st211_module};
        for (uint32_t a : {RESET, CLEAR}) f.stub(a);
        uint32_t x_at_spawn = 0;
        // Samples the actor's X at the moment of the spawn call, since after the run only the
        // moved X is left. Starting the variable at 0 also makes the check fail if the spawner is
        // never reached.
        f.stub(st211::F_0609AAFE, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(Q));
            x_at_spawn = f.get32(A + act::X);
        });
        f.fill(A, A + 440, 0);
        // The pattern separates request fields written as zero from those not written: +16 to +36
        // must read 0, while +0 and +40 must still read 0x5A.
        f.fill(Q, Q + 64, 0x5A);
        f.put32(game::CAMERA + cam::X, CAM);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, 0x00700000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::BASE_COLOUR, 0x0033);
        // Chosen for the edge case: one less than 0 in 16 bits wraps to 0xFFFF, which is what +46
        // of the request must hold.
        f.put16(A + act::DEPTH_BIAS, 0);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::ACTION, 5);
        f.c.r[4] = A;
        if (w.pushed) {
            f.push_arg(0x0600E000u);
            f.push_arg(0x06001230u);
            // R14 is not yet the actor here, as it is at the other inner entries: this one lies
            // before that copy, so the actor still comes in R4.
            f.c.r[14] = 0x0600E000u;
            EXPECT_EQ(gt_hex(f.run_raw(w.at)), "06001230");
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        } else {
            f.run(w.at);
        }
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{RESET, CLEAR, st211::F_0609AAFE}));
        EXPECT_EQ(gt_hex(x_at_spawn), gt_hex(X0)) << "the request before the move";
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        // The actor and its effect get neighbouring actions, 219 here and 218 at +52 of the
        // request; the old action 5 must appear in neither.
        EXPECT_EQ(f.get8(A + act::ACTION), 219u);
        EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), gt_hex(X0));
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), "00700000");
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00100000");
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(Q + o), 0u) << o;
        EXPECT_EQ(f.get32(Q), 0x5A5A5A5Au) << "+0 left as it was";
        EXPECT_EQ(f.get16(Q + 40), 0x5A5Au);
        EXPECT_EQ(f.get16(Q + 42), 0x0120u);
        EXPECT_EQ(f.get16(Q + 44), 0u);
        EXPECT_EQ(f.get16(Q + 46), 0xFFFFu);
        EXPECT_EQ(f.get16(Q + 50), 0x0033u);
        EXPECT_EQ(f.get8(Q + 52), 218u);
        EXPECT_EQ(f.get8(Q + 55), 1u);
    }
}

TEST(St211CharB, ReactionStep) {
    // The rows change one condition at a time around the counter: an action of 96 or 97, a
    // negative AX and PRESSED holding 0x0004 lead to GUARD. That call doesn't end the step; either
    // LAND or ANY still follows.
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t pending;
        std::vector<uint32_t> calls;
    };
    // LAND is the setter checked above that gives action 184, and a pending reaction of that same
    // number selects it in place of the common step ANY.
    const uint32_t GUARD = game::F_0606B144, LAND = st211::F_0609972C, ANY = game::F_06069540;
    // clang-format off
    const row rows[] = {
        {"crouch guard countered", 97, 0xFFFF0000, 0x0004, 0, {GUARD, ANY}},
        {"not while pushed forward", 97, 0x00010000, 0x0004, 0, {ANY}},
        {"not without button 4", 98, 0xFFFF0000, 0x0001, 0, {ANY}},
        {"not in another action", 99, 0xFFFF0000, 0x0004, 0, {ANY}},
        {"the landing reaction", 16, 0, 0, 184, {LAND}},
        {"countered, then the landing", 96, 0xFFFF0000, 0x0004, 184, {GUARD, LAND}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        for (uint32_t a : {GUARD, LAND, ANY}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.pending);
        f.c.r[4] = A;
        f.run(st211::F_0609A396);
        EXPECT_EQ(addrs(f), w.calls);
        // Only the last call is a jump. When GUARD runs before it, it is an ordinary call, because
        // the step has to continue afterwards.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with the frame popped";
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

TEST(St211CharB, RecognisersInOrder) {
    guest_fixture f{&st211_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(st211::F_06099CAA);
    // Stops the test here on a wrong count, since the loop below indexes calls 1 to 5 directly.
    ASSERT_EQ(f.calls.size(), 6u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    // Pairs of the table address in R5 and the number in R6, in call order. The numbers rise but
    // skip 9, and the addresses are not in order, so neither can be worked out from the loop
    // index.
    const uint32_t tables[][2] = {
        {0x06092CEC, 8}, {0x06092CBC, 10}, {0x06092CD4, 11}, {0x06092E96, 12}, {0x06092EAE, 13}};
    for (int k = 0; k < 5; ++k) {
        const call_rec &c = f.calls[1 + k];
        EXPECT_EQ(gt_hex(c.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[k][0]));
        EXPECT_EQ(c.r[6], tables[k][1]);
        // The routine's address stays in R13 across the calls; an entry between two of them
        // depends on R13 already holding it.
        EXPECT_EQ(gt_hex(c.r[13]), gt_hex(game::F_0606925C));
    }
}

TEST(St211CharB, ControlStepOrderAndStops) {
    const uint32_t MOVE = st211::F_06099D24, SPECIAL = st211::F_0609A058, SHORT = st211::F_0609A1F4,
                   GROUND = st211::F_06099E6C, AIR = st211::F_0609A002;
    // A nonzero result ends the chain, judged by the low byte of R0: the row with special_r0 =
    // 0x100 still goes on to SHORT because that byte is 0. CHECKS enables the choices bit by bit,
    // so 0x09, bits 0 and 3, leaves just MOVE and AIR.
    struct row {
        const char *name;
        uint8_t pending, checks;
        uint32_t special_r0, short_r0, ground_r0;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 1, 0x1F, 0, 0, 0, {}},
        {"every choice in order", 0, 0x1F, 0, 0, 0, {MOVE, SPECIAL, SHORT, GROUND, AIR}},
        {"a special served: no buttons", 0, 0x1F, 1, 0, 0, {MOVE, SPECIAL}},
        {"the short choice served", 0, 0x1F, 0x100, 1, 0, {MOVE, SPECIAL, SHORT}},
        {"a ground button", 0, 0x1F, 0, 0, 1, {MOVE, SPECIAL, SHORT, GROUND}},
        {"the movement never stops it", 0, 0x09, 0, 0, 0, {MOVE, AIR}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // MOVE reports 1 in every row, which would stop the chain if its result were tested like
        // the others; the later calls prove that it is ignored.
        f.stub_ret(MOVE, 1);
        f.stub_ret(SPECIAL, w.special_r0);
        f.stub_ret(SHORT, w.short_r0);
        f.stub_ret(GROUND, w.ground_r0);
        f.stub(AIR);
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, w.pending);
        f.put8(A + act::CHECKS, w.checks);
        f.c.r[4] = A;
        f.run(st211::F_0609A29E);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

TEST(St211CharB, MotionStep) {
    const uint32_t WOBBLE = game::F_0606EFDA, ANY = game::F_0606943C, CONTROL = st211::F_0609A29E;
    // Modes 26, 27 and 28 go to the stage's own routines, while the other modes here go to the
    // common step ANY. A RERUN of 1 is used up: the control step runs after the motion and the
    // byte returns to 0. A RERUN of 2 is neither served nor cleared.
    struct row {
        const char *name;
        uint8_t action, frame, mode, rerun;
        std::vector<uint32_t> calls;
        bool scales_reset;
        uint8_t rerun_after;
    };
    // clang-format off
    const row rows[] = {
        {"the drop's frame 1 wobbles", 178, 1, 5, 0, {WOBBLE, ANY}, false, 0},
        {"its frame 2: the scales back", 178, 2, 5, 0, {ANY}, true, 0},
        {"mode 26", 16, 0, 26, 0, {st211::F_06099AB8}, true, 0},
        {"mode 27", 16, 0, 27, 0, {st211::F_06099B38}, true, 0},
        {"mode 28", 16, 0, 28, 0, {st211::F_06099BEC}, true, 0},
        {"mode 29: GAME.BIN's step", 16, 0, 29, 0, {ANY}, true, 0},
        {"the deferred control step", 16, 0, 2, 1, {ANY, CONTROL}, true, 0},
        {"a re-run of 2 stays", 16, 0, 2, 2, {ANY}, true, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        for (uint32_t a : w.calls) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        // Neither scale starts at 256 and the two differ, so a reset, a scale left alone and a
        // mix-up of the two fields give different results.
        f.put16(A + act::STRETCH_X, 0x0120);
        f.put16(A + act::STRETCH_Y, 0x00E0);
        f.c.r[4] = A;
        f.run(st211::F_0609A304);
        EXPECT_EQ(addrs(f), w.calls);
        if (f.calls[0].addr == WOBBLE) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + 120));
            EXPECT_EQ(f.calls[0].r[5], 16u);
            EXPECT_EQ(f.calls[0].r[6], 64u);
        }
        EXPECT_EQ(f.get16(A + act::STRETCH_X), w.scales_reset ? 256u : 0x0120u);
        EXPECT_EQ(f.get16(A + act::STRETCH_Y), w.scales_reset ? 256u : 0x00E0u);
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

TEST(St211CharB, RisingLeap) {
    // Traced for the second row: VX 0x40000 plus AX -0x4000 gives 0x3C000, and X moves by that new
    // speed; VHEIGHT -0x10000 plus 0x4000 gives -0xC000, and HEIGHT drops by 0xC000. Rising
    // therefore means a smaller HEIGHT, and each speed is updated before it is applied. Facing 1
    // subtracts the X step instead of adding it.
    struct row {
        const char *name;
        uint32_t at;  // 0: the head
        // T stands for the frame test already made by the head. The inside rows pair it with a
        // contradicting frame, T clear with frame 5 and T set with frame 0, to show that FRAME is
        // not read again.
        bool t;
        uint8_t frame, facing;
        // The speeds come from the setter at 0x0609988A. Braking 0x40000 by 0x4000 takes 16 steps,
        // but the rise from -0x50000 takes 20, so VX runs out before the apex; it must then stay
        // 0, or the actor would start to move backward.
        uint32_t vx, ax, vh, ah;
        uint32_t vx_after, x_after, vh_after, h_after;
        // Set where VHEIGHT is already 0 on entry: neither speed nor position advances in that
        // step, and the fall is started instead.
        bool apex;
    };
    constexpr uint32_t X0 = 0x00500000u, H0 = 0x00600000u;
    // clang-format off
    const row rows[] = {
        {"frame 2 holds still", 0, false, 2, 0, 0x40000, 0xFFFFC000, 0xFFFB0000, 0x4000, 0x40000, X0, 0xFFFB0000, H0, false},
        {"rising, braked, facing 0", 0, false, 3, 0, 0x40000, 0xFFFFC000, 0xFFFF0000, 0x4000, 0x3C000, X0 + 0x3C000, 0xFFFF4000, H0 - 0xC000, false},
        {"rising, facing 1", 0, false, 4, 1, 0x40000, 0xFFFFC000, 0xFFFF0000, 0x4000, 0x3C000, X0 - 0x3C000, 0xFFFF4000, H0 - 0xC000, false},
        {"no speed left: it stays 0", 0, false, 3, 0, 0, 0xFFFFC000, 0xFFFF0000, 0x4000, 0, X0, 0xFFFF4000, H0 - 0xC000, false},
        {"the apex: the fall", 0, false, 3, 0, 0x40000, 0xFFFFC000, 0, 0x4000, 0x40000, X0, 0, H0, true},
        {"inside, T clear: still", 0x06099B48, false, 5, 0, 0x40000, 0xFFFFC000, 0xFFFF0000, 0x4000, 0x40000, X0, 0xFFFF0000, H0, false},
        {"inside, T set: rising", 0x06099B48, true, 0, 0, 0x40000, 0xFFFFC000, 0xFFFF0000, 0x4000, 0x3C000, X0 + 0x3C000, 0xFFFF4000, H0 - 0xC000, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        for (uint32_t a : {RESET, CLEAR}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::AX, w.ax);
        f.put32(A + act::VHEIGHT, w.vh);
        f.put32(A + act::AHEIGHT, w.ah);
        if (w.at) {
            f.push_arg(0x0600E000u);
            f.push_arg(0x06001230u);
            f.c.r[14] = A, f.c.t = w.t;
            EXPECT_EQ(gt_hex(f.run_raw(w.at)), "06001230");
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        } else {
            f.c.r[4] = A;
            f.run(st211::F_06099B38);
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.h_after));
        if (w.apex) {
            // The apex calls CLEAR as well, which the drop tested above doesn't, and leaves VX
            // undivided, though both end in action 178, mode 5 and an acceleration of 0x400.
            EXPECT_EQ(addrs(f), (std::vector<uint32_t>{RESET, CLEAR}));
            EXPECT_EQ(f.get8(A + act::ACTION), 178u);
            EXPECT_EQ(f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00000400");
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        }
    }
}

// The rise's shared store: the longword R1 at R14 + R0, PR and R14 popped.
TEST(St211CharB, RisingLeapSharedStore) {
    guest_fixture f{&st211_module};
    f.fill(A, A + 440, 0xA5);
    f.push_arg(0x0600E000u);
    f.push_arg(0x06001230u);
    // R0 is an offset from the actor, so this one exit can store to whichever field its caller
    // names. The check below allows just those four bytes to change.
    f.c.r[14] = A, f.c.r[0] = act::HEIGHT, f.c.r[1] = 0x00654321u;
    EXPECT_EQ(gt_hex(f.run_raw(0x06099BCA)), "06001230");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00654321");
    f.expect_ram_only({{A + act::HEIGHT, A + act::HEIGHT + 4}});
}

}  // namespace
