// The beam-charging fighter's computer controller and its close-range attack choice: the cases of the
// stages that hold the kind at this stage's shift, then the entries this stage has inside the two
// routines, each run with its routine's frame pushed and the registers it leaves there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "stage/kind2_control_cases.h"

namespace {

const stage_held_at KIND{&st272_module, 0x4AD4u};

TEST(St272BeamControl, StartAndEnd) {
    stage_kind2_control_cases::start_and_end(KIND);
}
TEST(St272BeamControl, Fighting) {
    stage_kind2_control_cases::fighting(KIND);
}
TEST(St272BeamControl, Leaving) {
    stage_kind2_control_cases::leaving(KIND);
}
TEST(St272BeamControl, AttackChoice) {
    stage_kind2_control_cases::attack_choice(KIND);
}
TEST(St272BeamControl, SpecialMoveAndTurn) {
    stage_kind2_control_cases::special_move_and_turn(KIND);
}

using stage_kind2_control_cases::A;
using stage_kind2_control_cases::O;
using stage_kind2_control_cases::T;
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;

// The frame of R14 down to R8 and PR, then `locals` words.
void push_frame(guest_fixture &f, int locals) {
    for (int i = 0; i < 7; ++i) f.push_arg(OWN_R14 - 4u * (uint32_t)i);
    f.push_arg(OWN_PR);
    for (int i = 0; i < locals; ++i) f.push_arg(0);
}

// 060A2252: the states past 0, 1 and 16 from R0; 060A2360: the leaving state's retire stores.
TEST(St272BeamControl, ControllerInnerEntries) {
    struct {
        const char *name;
        uint32_t entry, r0;
        uint8_t action;
        uint32_t x;
        std::vector<uint32_t> calls;
        uint16_t state_after, actor_state_after;
        uint8_t action_after;
    } rows[] = {
        {"leaving, action 107",
         0x060A2252u,
         17,
         107,
         0x01000000,
         {game::F_0606C5F0, game::F_0606C612},
         17,
         1,
         101},
        {"leaving past the edge", 0x060A2252u, 17, 101, 0x007FFFFF, {}, 48, 2, 101},
        {"state 48: freed", 0x060A2252u, 48, 33, 0, {k0::F_060093FA}, 49, 1, 33},
        {"state 16 is not looked at again", 0x060A2252u, 16, 33, 0, {}, 17, 1, 33},
        {"the retire stores", 0x060A2360u, 0, 33, 0x01000000, {}, 48, 2, 33},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(T + 2, 17);
        f.put32(T + 8, A);
        f.put16(A + 0, 4);
        f.put16(A + 2, 1);
        f.put8(A + 86, r.action);
        f.put32(A + 124, r.x);
        f.put32(stage_kind2_control_cases::LEFT, 0x01000000);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, k0::F_060093FA}) f.stub(a);
        push_frame(f, 0);
        const uint32_t sp = f.c.r[15] + 32;
        f.c.r[13] = T, f.c.r[14] = A, f.c.r[8] = 16, f.c.r[9] = game::F_0606C5F0, f.c.r[10] = 2,
        f.c.r[11] = 48;
        f.c.r[12] = 0, f.c.r[0] = r.r0;
        f.run_raw(r.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &k : f.calls) calls.push_back(k.addr);
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(f.get16(T + 2), r.state_after);
        EXPECT_EQ(f.get16(A + 2), r.actor_state_after);
        EXPECT_EQ(f.get8(A + 86), r.action_after);
        if (!r.calls.empty() && r.calls.back() == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(T));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(OWN_PR)) << "the free by a tail jump";
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[8]), gt_hex(OWN_R14 - 24));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

// 060A2506: past the special-move draw (R0 = the draw, R4 = 15, the three locals below the frame): the
// draw's low four bits through the absolute value; 0 arms the facing's slot, any other goes on to the air
// cases (O in the air close by: 0001).
TEST(St272BeamControl, ChoicePastTheSpecialMoveDraw) {
    struct {
        const char *name;
        uint32_t draw;
        uint8_t facing;
        uint8_t slot16, slot17;
        uint16_t changed, pressed;
    } rows[] = {
        {"facing 0 arms slot 16", 0x20, 0, 1, 0, 0x1000, 0xEEEE},
        {"facing 1 arms slot 17", 0x30, 1, 0, 1, 0x1000, 0xEEEE},
        {"not a multiple of 16: the air cases", 0x21, 0, 0, 0, 0, 0x0001},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(A + 420, 0xEEEE);
        f.put8(A + 187, r.facing);
        f.put32(O + 128, 0u - 0x00100000u);  // O in the air
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        push_frame(f, 0);
        f.push_arg(0x000A0u);     // the direction plus 0x20
        f.push_arg(0x00080u);     // the direction
        f.push_arg(0x00100000u);  // |dheight|
        const uint32_t sp = f.c.r[15] + 44;
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = 0x00100000u, f.c.r[0] = r.draw, f.c.r[4] = 15;
        f.run_raw(0x060A2506u);
        EXPECT_EQ(f.get8(A + 354), r.slot16);
        EXPECT_EQ(f.get8(A + 358), r.slot17);
        EXPECT_EQ(f.get16(A + 422), r.changed);
        EXPECT_EQ(f.get16(A + 420), r.pressed);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].addr, k0::F_0601BBBC);
        EXPECT_EQ(f.calls[0].r[4], r.draw & 15u) << "the low four bits";
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

}  // namespace
