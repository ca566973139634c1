// Fighter A's attack chooser (a held body, the model in place): the shared cases.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st092/module.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_decide_cases.h"

namespace {

TEST(St092KindADecide, Decisions) {
    kind_a_decide_cases::decisions(&st092_module, 0);
}

// 0609BB1C: the jump toward greater X inside the chooser (R14 = the actor, the frame and its word
// pushed): held word 0x0090, the other pad words untouched, the frame dropped and popped.
TEST(St092KindADecide, JumpTail) {
    constexpr uint32_t A = 0x060C1000u;
    guest_fixture f{&st092_module};
    f.fill(A, A + 440, 0);
    f.put16(A + act::PRESSED, 0x7777);
    const uint32_t sp = f.c.r[15];
    for (uint32_t r = 14; r >= 8; --r) f.push_arg(0x11110000u + r);
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(0x0080);  // the direction word
    f.c.r[14] = A;
    f.run_raw(0x0609BB1Cu);
    EXPECT_EQ(f.get16(A + act::HELD), 0x0090u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 0x7777u);
    EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "1111000E");
    EXPECT_EQ(gt_hex(f.c.r[8]), "11110008");
    EXPECT_TRUE(f.calls.empty());
}

// 0609BCC0 and 0609BDB4, two copies of the chooser's turn tail (R14 = the actor, R13 = the opponent,
// R10 = GAME.BIN's facing check, the frame and its word pushed): the check with the actor and the
// opponent, returning into the tail, then the frame dropped and popped.
TEST(St092KindADecide, TurnTails) {
    constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;
    const struct { uint32_t entry, ret; } rows[] = {{0x0609BCC0u, 0x0609BCC6u}, {0x0609BDB4u, 0x0609BDBAu}};
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st092_module};
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606EEFE);
        const uint32_t sp = f.c.r[15];
        for (uint32_t r = 14; r >= 8; --r) f.push_arg(0x11110000u + r);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x0040);  // the direction word
        f.c.r[14] = A;
        f.c.r[13] = O;
        f.c.r[10] = game::F_0606EEFE;
        f.run_raw(w.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.ret));
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "1111000E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "11110008");
    }
}

// 0609BD7C: the chooser from its rules with the actor higher (the frame pushed, R12 = |dX|, R8 = |dH|,
// R9 = 4, R10 = the facing check, R11 = 1): the earlier rules are not made again, the presses turn
// through the tail's return point 0609BDBA.
TEST(St092KindADecide, FromActorHigher) {
    constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;
    constexpr int32_t F = 0x10000;
    const struct {
        const char *name;
        int32_t a_floor, a_height, o_floor, o_height, dx, dy;
        int32_t held, pressed;  // -1: no press
    } rows[] = {
        {"actor higher, near: (0x20, 1)", 200 * F, 100 * F, 200 * F, 200 * F, 32 * F, 64 * F, 0x20, 1},
        {"actor higher, farther: (0x20, 4)", 200 * F, 100 * F, 200 * F, 200 * F, 100 * F, 90 * F, 0x20, 4},
        {"both in the air, the opponent higher: (0, 4)", 200 * F, 150 * F, 200 * F, 100 * F, 80 * F, 90 * F,
         0, 4},
        {"standing under an opponent in the air: the leap's rule not made", 200 * F, 200 * F, 200 * F,
         150 * F, 32 * F, 50 * F, -1, -1},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st092_module};
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(A + act::FLOOR, (uint32_t)w.a_floor);
        f.put32(A + act::HEIGHT, (uint32_t)w.a_height);
        f.put32(O + act::FLOOR, (uint32_t)w.o_floor);
        f.put32(O + act::HEIGHT, (uint32_t)w.o_height);
        f.put16(A + act::HELD, 0x7777);
        f.put16(A + act::PRESSED, 0x7777);
        f.stub(game::F_0606EEFE);
        const uint32_t sp = f.c.r[15];
        for (uint32_t r = 14; r >= 8; --r) f.push_arg(0x11110000u + r);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x0080);  // the direction word
        f.c.r[14] = A;
        f.c.r[13] = O;
        f.c.r[12] = (uint32_t)w.dx;
        f.c.r[8] = (uint32_t)w.dy;
        f.c.r[9] = 4;
        f.c.r[10] = game::F_0606EEFE;
        f.c.r[11] = 1;
        f.run_raw(0x0609BD7Cu);
        EXPECT_EQ(f.draws(), 0);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 8 + 2), 0u) << "slot 8 untouched";
        if (w.held < 0) {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get16(A + act::HELD), 0x7777u);
            EXPECT_EQ(f.get16(A + act::PRESSED), 0x7777u);
        } else {
            EXPECT_EQ(f.get16(A + act::HELD), (uint32_t)w.held);
            EXPECT_EQ(f.get16(A + act::PRESSED), (uint32_t)w.pressed);
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609BDBA");
        }
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "1111000E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "11110008");
    }
}

}  // namespace
