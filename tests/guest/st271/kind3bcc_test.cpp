// Kind 3BCC: ST013.BIN's second kind 0x1D7C higher. Its action setters are that kind's held bodies: each
// reset through GAME.BIN with the actor reloaded in R4 before every call (the callees here spoil R4),
// then the action, mode, landing byte and the fields each action starts from; the paid setter changes
// nothing when the points are not spent, and its last store is entered on its own with R3 = the speed.
// Its motion modes 26 to 28 are that kind's held bodies too: the shared cases run at this stage's shift.
#include <gtest/gtest.h>

#include "runtime.h"
#include "stage/kind2_air_shot_cases.h"
#include "stage/kind2_charge_cases.h"
#include "stage/kind2_volley_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St271Kind3bcc, ActionSetters) {
    constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, C2 = game::F_0606C62E,
                       FACE = game::F_0606C66E, PAY = game::F_0606D428;
    struct {
        const char *name;
        uint32_t entry;
        uint32_t paid_r0;  // the spend's result (the paid setter only)
        std::vector<uint32_t> calls;
        int action, mode, stance;  // -1: unchanged
        uint32_t vx, motion_word, carry, height;
    } rows[] = {
        {"184 puts the actor on its floor", 0x0609DED6, 0, {C5, C6}, 184, 2, 0, 0, 0, 0, 0x00123456},
        {"161 carries the speed, faces last",
         0x0609DF0A,
         0,
         {C2, C5, C6, FACE},
         161,
         26,
         0,
         0,
         0,
         0xEEEEEEEE,
         0xEEEEEEEE},
        {"176 keeps the speeds",
         0x0609DF3C,
         0,
         {C5},
         176,
         27,
         0,
         0xEEEEEEEE,
         0xEEEEEEEE,
         0xEEEEEEEE,
         0xEEEEEEEE},
        {"216 paid: 128.0 in +156 only",
         0x0609DF5E,
         0,
         {PAY, C5, C6},
         216,
         28,
         1,
         0,
         0x00800000,
         0,
         0xEEEEEEEE},
        {"216 unpaid: nothing",
         0x0609DF5E,
         1,
         {PAY},
         -1,
         -1,
         -1,
         0xEEEEEEEE,
         0xEEEEEEEE,
         0xEEEEEEEE,
         0xEEEEEEEE},
        {"216: only the result's low byte counts",
         0x0609DF5E,
         0x100,
         {PAY, C5, C6},
         216,
         28,
         1,
         0,
         0x00800000,
         0,
         0xEEEEEEEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st271_module);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + 120, 0x00123456);
        // The speed clear is the stub's: it zeroes the six longwords as GAME.BIN does.
        for (uint32_t a : {C5, C2, FACE}) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(C6, [&f](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD;
        });
        f.stub(PAY, [&r](sh2_ctx &c) { c.r[0] = r.paid_r0, c.r[4] = 0xDEAD; });
        f.c.r[4] = A;
        f.run(r.entry);
        std::vector<uint32_t> got;
        for (auto &k : f.calls) {
            got.push_back(k.addr);
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << gt_hex(k.addr);
        }
        EXPECT_EQ(got, r.calls);
        if (r.entry == 0x0609DF5E) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        EXPECT_EQ(f.get8(A + 86), r.action < 0 ? 0xEEu : (uint32_t)r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode < 0 ? 0xEEu : (uint32_t)r.mode);
        EXPECT_EQ(f.get8(A + 272), r.stance < 0 ? 0xEEu : (uint32_t)r.stance);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(r.motion_word));
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(r.carry));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.height));
        f.expect_ram_only({{A, A + 440}});
    }
}

// The paid setter's last store, entered on its own (R14 and PR pushed): +212 = R3, the frame popped.
TEST(St271Kind3bcc, PaidSetterLastStore) {
    constexpr uint32_t SAVED_PR = 0x0609F300u;
    guest_fixture f{&st271_module};
    f.fill(A, A + 440, 0xEE);
    const uint32_t sp = f.c.r[15];
    for (uint32_t v : {0x1111EEEEu, SAVED_PR}) f.push_arg(v);
    f.c.pr = 0x0F0F0F0Fu;
    f.c.r[14] = A;
    f.c.r[0] = act::CROUCH;
    f.c.r[3] = 0x00012345u;
    f.run_raw(0x0609DF96);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "1111EEEE");
    EXPECT_EQ(gt_hex(f.c.next), gt_hex(SAVED_PR));
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "00012345");
    EXPECT_EQ(f.get8(A + act::CROUCH), 0xEEu);
}

const stage_held_at KIND{&st271_module, 0x1D7C};

TEST(St271Kind3bcc, SwingRows) {
    stage_kind2_volley_cases::rows(KIND);
}
TEST(St271Kind3bcc, AirAttackFrames) {
    stage_kind2_air_shot_cases::frames(KIND);
}
TEST(St271Kind3bcc, ChargedBeam) {
    stage_kind2_charge_cases::charge_phase(KIND);
    stage_kind2_charge_cases::spark_and_glow_fields(KIND);
    stage_kind2_charge_cases::end_and_idle_steps(KIND);
    stage_kind2_charge_cases::release_frame(KIND);
    stage_kind2_charge_cases::countdown_and_camera_tip(KIND);
    stage_kind2_charge_cases::camera_tip_leaves_a_full_list_alone(KIND);
}

}  // namespace
