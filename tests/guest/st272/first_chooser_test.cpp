// The first computer-control task's move chooser: its rules by distance, floor, height, action, vertical
// speed and draws, from its head and from its inner entries (each with the frame and the three locals:
// |dheight|, the direction toward the opponent and that plus 0x20). 0xEEEE: a pad word left alone.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the chooser at 0609D4CC over a table of positions and checks what it writes into the
// actor's pad words and command bytes. Each row gets a fresh fixture with a control record at C
// that points to the actor at A and the opponent at O, while stubs supply the roll and the draws.
// A row that enters at the head passes C in R4; the others start with frame, locals and registers
// laid out by hand. The same checks then apply to each row, so its expected values must also say
// what stays untouched.
constexpr uint32_t C = 0x060C0000u, A = 0x060C1004u, O = 0x060C2004u, FLOOR = 0x00800000u;
// Marker values for the hand-made frame of the inner entries. They only need to be recognisable
// once popped: the seven saved registers count down from OWN_R14 in steps of 4, and OWN_PR is the
// address the run must end on.
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;

TEST(St272FirstChooser, RulesByDistanceHeightAndDraws) {
    struct {
        const char *name;
        // The stubbed game::F_0606EF58 returns roll; with 0 the first row expects no draw and no
        // write. The gaps dx and dz are put on the opponent's side only, and a_up and o_up are
        // distances above the floor, so 0 means on it.
        uint32_t entry, roll, dx, dz, a_up, o_up;
        uint8_t action, facing;
        // Positive is downward, since heights grow toward the floor: 0x10000 counts as falling and
        // -0x10000 as rising.
        int32_t a_vh;
        // The T bit on arrival, used only by the inner entries. For 0609D6D2 it agrees with the
        // distance against the 0x00500000 in R3: clear for 0x480000, set for 0x600000.
        bool t;
        // Results of the random routine in the order the chooser asks for them. At distance
        // 0x900000 the list {1, 2} gets past the jump draw with 1 and takes the even branch with
        // 2, while {1, 3} leads to the second pair. A first draw of 0x10 jumps at once and asks
        // for no more.
        std::vector<uint32_t> draws;
        // Held is built from the direction: 0x80 is toward the opponent, 0xA0 that plus 0x20, and
        // 0x90 that plus 0x10 for the jump.
        uint16_t held, pressed, changed;
        uint32_t byte;  // the command byte set to 1, 0 for none
        bool faced;
    } rows[] = {
        {"a failed roll",
         0x0609D4CCu,
         0,
         0x380000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"depth 0x100001",
         0x0609D4CCu,
         1,
         0x380000,
         0x100001,
         0,
         0,
         0,
         0,
         0,
         false,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"depth 0x100000 skips group G; the jump draw",
         0x0609D4CCu,
         1,
         0x900000,
         0x100000,
         0,
         0,
         0,
         0,
         0,
         false,
         {0x10},
         0x0090,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"0x900000, an even draw",
         0x0609D4CCu,
         1,
         0x900000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {1, 2},
         0x00A0,
         4,
         0xEEEE,
         0,
         true},
        {"0x900000, an odd draw: the second pair",
         0x0609D4CCu,
         1,
         0x900000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {1, 3},
         0xEEEE,
         0xEEEE,
         1,
         330,
         false},
        {"0x380000: the single byte, 0x1000",
         0x0609D4CCu,
         1,
         0x380000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {0x20},
         0xEEEE,
         0xEEEE,
         0x1000,
         346,
         true},
        {"0x380000: the single byte, 2",
         0x0609D4CCu,
         1,
         0x380000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {1, 0x10},
         0xEEEE,
         0xEEEE,
         2,
         346,
         true},
        {"0x380000, an even draw",
         0x0609D4CCu,
         1,
         0x380000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {1, 1, 4},
         0x0020,
         1,
         0xEEEE,
         0,
         true},
        {"0x380000, an odd draw",
         0x0609D4CCu,
         1,
         0x380000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {1, 1, 5},
         0x0080,
         4,
         0xEEEE,
         0,
         true},
        {"airborne in action 221 above the opponent",
         0x0609D4CCu,
         1,
         0x380000,
         0,
         0x100000,
         0,
         221,
         0,
         0,
         false,
         {},
         0x0020,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"above, falling: the third pair",
         0x0609D4CCu,
         1,
         0xA00000,
         0,
         0x900000,
         0,
         0,
         0,
         0x10000,
         false,
         {},
         0xEEEE,
         0xEEEE,
         1,
         338,
         false},
        {"above, rising: nothing",
         0x0609D4CCu,
         1,
         0xA00000,
         0,
         0x900000,
         0,
         0,
         0,
         -0x10000,
         false,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
        {"below in the air, close",
         0x0609D4CCu,
         1,
         0x100000,
         0,
         0x100000,
         0x200000,
         0,
         0,
         0,
         false,
         {},
         0,
         1,
         0xEEEE,
         0,
         true},
        {"the second rule's draw",
         0x0609D5C0u,
         1,
         0x380000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {0x10},
         0xEEEE,
         0xEEEE,
         2,
         346,
         true},
        {"from 0x400000, T clear",
         0x0609D6D2u,
         1,
         0x480000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {},
         0,
         1,
         0xEEEE,
         0,
         true},
        {"from 0x400000, T set",
         0x0609D6D2u,
         1,
         0x600000,
         0,
         0,
         0,
         0,
         0,
         0,
         true,
         {},
         0x0080,
         1,
         0xEEEE,
         0,
         true},
        {"the shared leaf", 0x0609D718u, 1, 0, 0, 0, 0, 0, 0, 0, false, {}, 0xEEEE, 0xEEEE, 1, 0, false},
        {"the third pair, falling, facing 1",
         0x0609D8A0u,
         1,
         0xA00000,
         0,
         0,
         0,
         0,
         1,
         0,
         true,
         {},
         0xEEEE,
         0xEEEE,
         1,
         342,
         false},
        {"the third pair, not falling",
         0x0609D8A0u,
         1,
         0xA00000,
         0,
         0,
         0,
         0,
         0,
         0,
         false,
         {},
         0xEEEE,
         0xEEEE,
         0xEEEE,
         0,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        // The rows rely on zero as the base state: the actor's depth stays 0, so dz alone is the
        // depth gap, and the command bytes start clear.
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        // The filler is not 0 because 0 is also a real result: the row close below the opponent
        // expects held to be written as 0, which zeroed memory could not tell from no write.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0xEEEE);
        f.put32(A + act::X, 0x01000000);
        // The opponent is never at a smaller X than the actor, which is why one fixed direction,
        // 0x80, can serve for the inner entries.
        f.put32(O + act::X, 0x01000000 + r.dx);
        f.put32(O + act::DEPTH, r.dz);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(O + act::FLOOR, FLOOR);
        // Going up lowers the value: 0x100000 above the floor gives 0x00800000 - 0x100000 =
        // 0x00700000.
        f.put32(A + act::HEIGHT, FLOOR - r.a_up);
        f.put32(O + act::HEIGHT, FLOOR - r.o_up);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, r.facing);
        f.put32(A + act::VHEIGHT, (uint32_t)r.a_vh);
        size_t drawn = 0;
        // Hands out the row's draws one by one; the fallback 0x55 keeps the index inside the
        // vector once the list is used up.
        f.stub(k0::F_06012336,
               [&](sh2_ctx &c) { c.r[0] = drawn < r.draws.size() ? r.draws[drawn++] : 0x55u; });
        // Gives the absolute value. The negation is done unsigned, so 0x80000000 causes no signed
        // overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606EF58, r.roll);
        f.stub(game::F_0606EEFE);
        if (r.entry == 0x0609D4CCu) {
            f.c.r[4] = C;
            f.run(r.entry);
        } else {
            // The words for R14 down to R8 go first, then PR, then the locals, so the height gap,
            // pushed last, lies at the stack pointer. The order must mirror the pops at the
            // routine's end.
            for (uint32_t i = 0; i < 7; ++i) f.push_arg(OWN_R14 - 4 * i);
            f.push_arg(OWN_PR);
            f.push_arg(0xA0);  // the direction plus 0x20
            f.push_arg(0x80);  // the direction toward the opponent
            f.push_arg(r.a_up > r.o_up ? r.a_up - r.o_up : r.o_up - r.a_up);
            // Eleven words were pushed, 7 registers, PR and 3 locals, which is 44 bytes; the stack
            // pointer has to end up here.
            const uint32_t sp = f.c.r[15] + 44;
            // An inner entry skips the code that would load these registers, so they are set by
            // hand. R10 holds the address of the facing routine that the last check looks for.
            f.c.r[14] = A, f.c.r[11] = O, f.c.r[13] = r.dx, f.c.r[8] = 0x00800000, f.c.r[9] = 4;
            f.c.r[10] = game::F_0606EEFE, f.c.r[12] = 1, f.c.r[3] = 0x00500000, f.c.t = r.t;
            EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(OWN_PR));
            // R8 is the seventh saved word, OWN_R14 - 24. Getting it back shows that the locals
            // were dropped and the registers popped in order.
            EXPECT_EQ(gt_hex(f.c.r[8]), gt_hex(OWN_R14 - 24));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        }
        // Shows that the path used up the scripted draws, so a row cannot pass by leaving the
        // rules early.
        EXPECT_EQ(drawn, r.draws.size());
        EXPECT_EQ(f.get16(A + act::HELD), r.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.changed);
        // The bool compares as 0 or 1: the named byte must be 1 and the other six still 0. With
        // r.byte 0 all seven must be clear.
        for (uint32_t b : {322u, 326u, 330u, 334u, 338u, 342u, 346u})
            EXPECT_EQ(f.get8(A + b), b == r.byte) << b;
        // The facing routine is only a stub, so the evidence is the recorded call, with the actor
        // in R4 and the opponent in R5.
        bool faced = false;
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606EEFE) {
                faced = true;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
            }
        EXPECT_EQ(faced, r.faced);
    }
}

}  // namespace
