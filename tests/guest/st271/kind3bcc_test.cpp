// Kind 3BCC: ST013.BIN's second kind 0x1D7C higher. Its action setters are that kind's held bodies: each
// reset through GAME.BIN with the actor reloaded in R4 before every call (the callees here spoil R4),
// then the action, mode, landing byte and the fields each action starts from; the paid setter changes
// nothing when the points are not spent, and its last store is entered on its own with R3 = the speed.
// Its motion modes 26 to 28 are that kind's held bodies too (the shared cases run at this stage's shift),
// and so are its per-frame steps: the reaction, the check routine and its checks, the motion dispatcher.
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

// The per-frame steps: the callees stubbed (each answering R0 as the row gives), the actor record
// zeroed but for the row's fields.
struct step_case {
    const char *name;
    uint32_t entry;
    std::vector<std::pair<uint32_t, uint8_t>> bytes;     // actor bytes set
    std::vector<std::pair<uint32_t, uint16_t>> words;    // actor halfwords set
    std::vector<std::pair<uint32_t, uint32_t>> answers;  // callee, R0 it returns
    std::vector<uint32_t> calls;
    uint32_t r0;                                      // 0xFFFFFFFF: not checked
    std::vector<std::pair<uint32_t, uint8_t>> after;  // actor bytes expected
};

TEST(St271Kind3bcc, Steps) {
    constexpr uint32_t REACT = 0x0609F412, CHECK = 0x0609F338, MOTION = 0x0609F3B0, SPECIAL = 0x0609F2DE,
                       GROUND = 0x0609F116, AIR = 0x0609F232, PAD = 0x0609EF7A, N = 0xFFFFFFFFu;
    constexpr uint32_t ALL[] = {game::F_06069540,
                                game::F_0606B144,
                                game::F_0606AF70,
                                game::F_0606AF0C,
                                game::F_0606B058,
                                game::F_0606E0E0,
                                game::F_0606AED8,
                                game::F_0606B100,
                                game::F_0606943C,
                                0x0609DED6,
                                0x0609DF0A,
                                0x0609DF3C,
                                0x0609DF5E,
                                0x0609E2BC,
                                PAD,
                                SPECIAL,
                                GROUND,
                                AIR,
                                CHECK};
    const step_case rows[] = {
        {"reaction 184: the kind's own", REACT, {{275, 184}}, {}, {}, {0x0609DED6}, N, {}},
        {"reaction 5: the common handler", REACT, {{275, 5}}, {}, {}, {game::F_06069540}, N, {}},
        {"no reaction: the common handler too", REACT, {}, {}, {}, {game::F_06069540}, N, {}},
        {"action 97 falling, 0x0004 pressed: action 192 first",
         REACT,
         {{86, 97}, {148, 0x80}},
         {{420, 4}},
         {},
         {game::F_0606B144, game::F_06069540},
         N,
         {}},
        {"a pending reaction stops every check", CHECK, {{275, 3}, {273, 0x0F}}, {}, {}, {}, N, {}},
        {"all checks: the ground attack that starts ends it",
         CHECK,
         {{273, 0x0F}},
         {},
         {{SPECIAL, 0}, {GROUND, 1}},
         {PAD, SPECIAL, GROUND},
         N,
         {}},
        {"the special move ends it", CHECK, {{273, 0x0E}}, {}, {{SPECIAL, 1}}, {SPECIAL}, N, {}},
        {"nothing started: the air check last",
         CHECK,
         {{273, 0x0E}},
         {},
         {{SPECIAL, 0}, {GROUND, 0}},
         {SPECIAL, GROUND, AIR},
         N,
         {}},
        {"mode 26, then the check again",
         MOTION,
         {{263, 26}, {274, 1}},
         {},
         {},
         {0x0609E2BC, CHECK},
         N,
         {{274, 0}}},
        {"another mode: the common step", MOTION, {{263, 5}}, {}, {}, {game::F_0606943C}, N, {}},
        {"both slots done: slot 16 wins",
         SPECIAL,
         {{354, 1}, {358, 1}, {187, 1}},
         {{422, 0x1000}},
         {},
         {0x0609DF5E},
         1,
         {{354, 0}, {358, 1}, {187, 0}}},
        {"slot 17: facing 1",
         SPECIAL,
         {{358, 1}},
         {{422, 0x1000}},
         {},
         {0x0609DF5E},
         1,
         {{358, 0}, {187, 1}}},
        {"no 0x1000 change: nothing", SPECIAL, {{354, 1}}, {}, {}, {}, 0, {{354, 1}}},
        {"forward and button 4: action 161 and the box",
         GROUND,
         {},
         {{418, 0x80}, {420, 4}},
         {},
         {0x0609DF0A, game::F_0606E0E0},
         1,
         {}},
        {"down-forward and button 4: no box", GROUND, {}, {{418, 0xA0}, {420, 4}}, {}, {0x0609DF0A}, 1, {}},
        {"no direction, button 1 first", GROUND, {}, {{420, 5}}, {}, {game::F_0606AF70}, 1, {}},
        {"down and button 1: action 170", GROUND, {}, {{418, 0x20}, {420, 1}}, {}, {game::F_0606B058}, 1, {}},
        {"no button: nothing", GROUND, {}, {{418, 0x80}}, {}, {}, 0, {}},
        {"held 0x0002: action 60", AIR, {}, {{418, 2}, {420, 4}}, {}, {game::F_0606AED8}, 1, {}},
        {"button 4: action 176", AIR, {}, {{420, 4}}, {}, {0x0609DF3C}, 1, {}},
        {"no button: nothing in the air", AIR, {}, {{418, 0x20}}, {}, {}, 0, {}},
    };
    for (const step_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&st271_module};
        f.fill(A, A + 448, 0);
        for (uint32_t a : ALL)
            if (a != r.entry) f.stub_ret(a, 0);
        for (auto [a, r0] : r.answers) f.stub_ret(a, r0);
        for (auto [o, v] : r.bytes) f.put8(A + o, v);
        for (auto [o, v] : r.words) f.put16(A + o, v);
        f.c.r[4] = A;
        f.run(r.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) {
            got.push_back(k.addr);
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << gt_hex(k.addr);
        }
        EXPECT_EQ(got, r.calls);
        if (r.r0 != N) {
            EXPECT_EQ(f.c.r[0], r.r0);
        }
        for (auto [o, v] : r.after) EXPECT_EQ(f.get8(A + o), v) << o;
        if (r.entry == REACT) {
            EXPECT_EQ(f.get16(A + 250), 9999u);
            EXPECT_EQ(f.get16(A + 252), 9999u);
        }
        if (got == std::vector<uint32_t>{0x0609DF0A, game::F_0606E0E0}) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), "0609793C");
            EXPECT_EQ(f.get8(0x0609793Cu + 4), 184u);
            EXPECT_EQ(f.get8(0x0609793Cu + 5), 26u);
            EXPECT_EQ(f.get16(0x0609793Cu + 8), 0xFFE0u);
        }
    }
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

// The sprite spawner entered at its fourth clear's return point (R14 the sprite, R13 the description,
// R14, R13 and PR pushed): the copies from the description alone, no call, R0 = the sprite.
TEST(St271Kind3bcc, SpriteSpawnerPastItsClears) {
    constexpr uint32_t D = 0x060C5000u, O = 0x060C6000u;
    guest_fixture f(&st271_module);
    f.fill(O, O + 256, 0x5A);
    for (uint32_t i = 0; i < 56; ++i) f.put8(D + i, 0x10 + i);
    const uint32_t sp = f.c.r[15];
    for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0x0606F000u}) f.push_arg(v);
    f.c.pr = 0x0F0F0F0Fu;
    f.c.r[13] = D, f.c.r[14] = O;
    f.run_raw(0x0609FB2A);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(O));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
    EXPECT_EQ(gt_hex(f.c.pr), "0606F000");
    EXPECT_EQ(f.get16(O + 160), 0x4243u);
    EXPECT_EQ(gt_hex(f.get32(O + 124)), "14151617");
    EXPECT_EQ(f.get16(O + 176), 0x3C3Du);
    EXPECT_EQ(gt_hex(f.get32(O + 8)), "10111213");
    EXPECT_EQ(f.get8(O + 120), 0x5Au) << "the clears are not run";
}

}  // namespace
