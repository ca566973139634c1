// The strike and dash fighters' action setters: the resets in order, then each setter's fields, the rest
// kept; the gauge attack's refused spend and the leap's tail entered on its own.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st141/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C5400u;
constexpr uint32_t KEPT = 0x11111111u, FLOOR = 0x00500000u, HEIGHT = 0x00200000u;

// An actor whose motion values are set, so the setters' clears and keeps show; the resets stubbed (the
// speed reset clears +136 to +156 as GAME.BIN's does, and each changes R4), the spend answering `spend`.
void actor(guest_fixture &f, uint32_t spend = 0) {
    f.fill(A, A + 440, 0);
    for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) f.put32(A + o, KEPT);
    f.put32(A + act::FLOOR, FLOOR);
    f.put32(A + act::HEIGHT, HEIGHT);
    f.put8(A + act::ACTION, 99);
    f.put8(A + act::MOTION, 98);
    f.put8(A + act::CROUCH, 7);
    f.put8(A + act::FACING, 1);
    f.c.r[4] = A;
    f.stub(game::F_0606C62E, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });
    f.stub(game::F_0606C5F0, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });
    f.stub(game::F_0606C612, [&f](sh2_ctx &x) {
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT}) f.put32(x.r[4] + o, 0);
        x.r[4] = 0x5A5A0004u;
    });
    f.stub(game::F_0606C66E);
    f.stub_ret(game::F_0606D428, spend);
}

struct fields {
    uint8_t action, mode, stance;
    uint32_t vx, vheight, ax, aheight, carry, height;
};

void expect_fields(guest_fixture &f, const fields &w) {
    EXPECT_EQ(f.get8(A + act::ACTION), w.action);
    EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
    EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
    EXPECT_EQ(f.get8(A + act::FACING), 1u) << "the facing kept";
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
    EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
    EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.aheight));
    EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
    EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
}

TEST(St141StrikeDashSetters, EachResetsThenWritesItsAction) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        fields want;
    };
    const uint32_t K = KEPT, H = HEIGHT;
    const uint32_t C = game::F_0606C62E, R = game::F_0606C5F0, Z = game::F_0606C612, G = game::F_0606D428;
    // clang-format off
    const row rows[] = {
        {"strike 23", 0x0609C192, {R, Z}, {23, 19, 0, 0x00040000u, 0, 0, 0, 0, H}},
        {"strike 24", 0x0609C1C4, {R, Z}, {24, 19, 0, 0xFFFE0000u, 0, 0, 0, 0, H}},
        {"strike 184: on its floor", 0x0609C1F6, {R, Z}, {184, 2, 0, 0, 0, 0, 0, 0, FLOOR}},
        {"strike 216: the carried speed kept", 0x0609C22A, {C, R, Z},
         {216, 26, 0, 0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u, K, H}},
        {"strike 217", 0x0609C270, {C, R, Z}, {217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x3800u, K, H}},
        {"strike 218", 0x0609C2F4, {R, Z}, {218, 27, 0, 0x00040000u, 0, 0, 0, 0, H}},
        {"strike 219", 0x0609C326, {R, Z}, {219, 28, 0, 0x00040000u, 0, 0, 0, 0, H}},
        {"strike 220", 0x0609C358, {R, Z}, {220, 2, 0, 0, 0, 0, 0, 0, H}},
        {"strike 221 with the points", 0x0609C384, {G, R, Z}, {221, 29, 0, 0, 0, 0, 0, K, H}},
        {"dash 23: 5.0, no carried speed", 0x0609D7D6, {R, Z}, {23, 19, 0, 0x00050000u, 0, 0, 0, 0, H}},
        {"dash 24: back at -4.0, up at 3.0, down 0.25 a frame", 0x0609D808, {R, Z},
         {24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u, K, H}},
        {"dash 168: stance 1, the facing last", 0x0609D842, {C, R, Z, game::F_0606C66E}, {168, 26, 1, 0, 0, 0, 0, K, H}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st141_module);
        actor(f);
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            if (c.addr == G) {
                EXPECT_EQ(c.r[5], 64u);
            }
        }
        EXPECT_EQ(got, w.calls);
        if (w.calls.back() == game::F_0606C66E) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing as a tail call";
        }
        expect_fields(f, w.want);
    }
}

TEST(St141StrikeDashSetters, RefusedSpendChangesNothing) {
    guest_fixture f(&st141_module);
    actor(f, 1);
    f.run(0x0609C384);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606D428);
    EXPECT_EQ(gt_hex(f.c.r[0]), "00000001");
    expect_fields(f, {99, 98, 7, KEPT, KEPT, KEPT, KEPT, KEPT, HEIGHT});
}

// The leap's tail from its own address: the mode and stance from R3 and R2, the motion mode's offset in
// R0, R14 = the actor with R14 and PR pushed.
TEST(St141StrikeDashSetters, LeapTailTakesModeAndStanceFromRegisters) {
    guest_fixture f(&st141_module);
    actor(f);
    f.push_arg(0x0600E000u);
    f.push_arg(0x06004440u);
    f.c.r[14] = A;
    f.c.r[0] = act::MOTION;
    f.c.r[2] = 3;
    f.c.r[3] = 0x11A;  // the low byte stored
    EXPECT_EQ(gt_hex(f.run_raw(0x0609C24C)), "06004440");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_TRUE(f.calls.empty());
    expect_fields(f, {99, 0x1A, 3, 0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u, KEPT, HEIGHT});
}

}  // namespace
