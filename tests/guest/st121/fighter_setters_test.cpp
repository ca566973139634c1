// The stage fighter kind's action setters: each one's calls and stores, the refused beam, the sweep's
// tail into the facing routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Enters the action setters by address and checks the service calls they make and the actor fields
// they leave. The stubs imitate just the effects that matter: CLEAR zeroes the motion word and PAY
// answers with the row's value. Any other change in the block therefore comes from the setter
// itself. The second test enters the shared tail on its own, with a hand-made frame and arbitrary
// registers.
constexpr uint32_t A = 0x060C1000u;
// Seeds the carry and the motion word, so a kept value can be told from a cleared or newly stored
// one.
constexpr uint32_t OLD = 0x11111111u;
constexpr uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, CARRY_X = game::F_0606C62E,
                   PAY = game::F_0606D428, FACE = game::F_0606C66E;

TEST(St121FighterSetters, CallsAndStores) {
    struct row {
        const char *name;
        uint32_t entry;
        // 0x100 counts as paid and 1 as refused: a value whose low byte is 0 does not refuse, even
        // though the register is not zero.
        uint32_t refused;  // the payment's R0
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        uint32_t height, carry, word;
    } rows[] = {
        {"reaction 184 onto the floor", 0x0609990E, 0, {RESET, CLEAR}, 184, 2, 0, 0x00A00000, 0, 0},
        {"the sweep, its speed carried first",
         0x06099942,
         0,
         {CARRY_X, RESET, CLEAR, FACE},
         161,
         26,
         0,
         0x00500000,
         OLD,
         0},
        {"the airborne attack keeps the speeds", 0x06099974, 0, {RESET}, 176, 27, 0, 0x00500000, OLD, OLD},
        {"the beam paid", 0x06099996, 0x100, {PAY, RESET, CLEAR}, 216, 28, 1, 0x00500000, 0, 0x00800000},
        {"the beam refused: nothing", 0x06099996, 1, {PAY}, 9, 9, 7, 0x00500000, OLD, OLD},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        f.fill(A, A + 440, 0);
        // 9, 9 and 7 are the values the refused beam must leave in place; no successful row
        // expects any of them.
        f.put8(A + act::ACTION, 9);
        f.put8(A + act::MOTION, 9);
        f.put8(A + act::CROUCH, 7);
        // Floor and height differ, so the row for reaction 184 shows the height copied from the
        // floor while the others keep 0x00500000.
        f.put32(A + act::FLOOR, 0x00A00000u);
        f.put32(A + act::HEIGHT, 0x00500000u);
        f.put32(A + act::CARRY, OLD);
        f.put32(A + act::MOTION_WORD, OLD);
        f.stub(RESET);
        f.stub(CARRY_X);
        f.stub(FACE);
        // Because CLEAR zeroes the word, the beam's 0x00800000 has to be stored after this call;
        // earlier, it would be lost. The airborne attack does not call CLEAR and keeps the old
        // word.
        f.stub(CLEAR, [&](sh2_ctx &c) { f.put32(c.r[4] + act::MOTION_WORD, 0); });
        f.stub(PAY, [&](sh2_ctx &c) {
            // The beam's price, passed in R5; the other setters do not reach this stub.
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = w.refused;
        });
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (auto &k : f.calls) {
            got.push_back(k.addr);
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.word));
        if (w.entry == 0x06099942) {
            // The sweep's last call sees the outermost return address, so its own frame must be
            // gone before the jump.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
                << "the facing returns to the caller";
        }
    }
}

// The setters' tail entered on its own: any offset and value, R3 any routine; the frame (R14, PR) popped
// and the jump made with the caller's PR, R4 as it came.
TEST(St121FighterSetters, TailStoresTheLowByteThenJumpsToR3) {
    constexpr uint32_t TO = 0x06070000u;
    guest_fixture f{&st121_module};
    f.fill(A, A + 440, 0xEE);
    f.stub(TO);
    // R14 goes below PR, because the tail pops PR first.
    f.push_arg(0x060C9000u);  // the caller's R14
    f.push_arg(SH2_SENTINEL_PR);
    const uint32_t sp = f.c.r[15];
    f.c.r[14] = A;
    f.c.r[0] = act::ACTION;
    // Wider than a byte on purpose: 0xA5 is stored and the upper 0x1 dropped, which the two
    // neighbouring bytes confirm by keeping 0xEE.
    f.c.r[2] = 0x1A5;
    f.c.r[3] = TO;
    // Different from R14, so the call record shows that the tail passes R4 on instead of reloading
    // it from the actor.
    f.c.r[4] = 0x12345678u;
    // A wrong return address, which must be replaced by the one popped from the stack.
    f.c.pr = 0x0F0F0F0Fu;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609996C)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(f.get8(A + act::ACTION), 0xA5u) << "the low byte";
    EXPECT_EQ(f.get8(A + act::ACTION + 1), 0xEEu);
    EXPECT_EQ(f.get8(A + act::ACTION - 1), 0xEEu);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8)) << "the frame popped";
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, TO);
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    EXPECT_EQ(gt_hex(f.calls[0].r[14]), "060C9000");
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), "12345678");
}

}  // namespace
