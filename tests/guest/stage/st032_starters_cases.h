// ST032.BIN's first character's action starters, which ST032.BIN holds at the model's addresses and
// ST153.BIN 0x1974 lower as its beam fighter's (one body for both): each starter's calls at their return
// points, the action, mode, stance and starting speeds, the refused action 221, and action 217's last
// stores entered on their own. Each module's test names its module and shift; the addresses below are
// the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/setter_calls.h"

namespace stage_st032_starters_cases {

constexpr uint32_t A = 0x060C1000u;

inline void return_points(const stage_held_at &K) {
    constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                       FACE = game::F_0606C66E, SPEND = game::F_0606D428;
    expect_setter_calls(
        K.m, K.shift,
        {
            {0x0609C01E, {{RESET, 0x0609C02A}, {CLEAR, 0x0609C030}}},
            {0x0609C050, {{RESET, 0x0609C05A}, {CLEAR, 0x0609C060}}},
            {0x0609C08A, {{CARRY, 0x0609C092}, {RESET, 0x0609C098}, {CLEAR, 0x0609C09E}, {FACE, 0}}},
            {0x0609C0D2, {{RESET, 0x0609C0DE}, {CLEAR, 0x0609C0E4}}},
            {0x0609C106, {{CARRY, 0x0609C10E}, {RESET, 0x0609C114}, {CLEAR, 0x0609C11A}, {FACE, 0}}},
            {0x0609C198, {{CARRY, 0x0609C1A0}, {RESET, 0x0609C1A6}, {CLEAR, 0x0609C1AC}, {FACE, 0}}},
            {0x0609C1E2, {{RESET, 0x0609C1EE}, {CLEAR, 0x0609C1F4}}},
            {0x0609C216, {{RESET, 0x0609C222}, {CLEAR, 0x0609C228}}},
            {0x0609C24A, {{RESET, 0x0609C254}, {CLEAR, 0x0609C25A}}},
            {0x0609C278, {{RESET, 0x0609C284}, {CLEAR, 0x0609C28A}}},
            {0x0609C2DC, {{SPEND, 0x0609C2E8}, {RESET, 0x0609C2F6}, {CLEAR, 0x0609C2FC}}},
        });
}

inline void stores(const stage_held_at &K) {
    constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                       FACE = game::F_0606C66E, SPEND = game::F_0606D428;
    struct field {
        uint32_t at, v;
    };
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        std::vector<field> longs;
    };
    // clang-format off
    const row rows[] = {
        {0x0609C01E, 23, 19, {{act::VX, 0x60000}, {act::CARRY, 0}}},
        {0x0609C050, 24, 21, {{act::VX, 0xFFFA0000}, {act::VHEIGHT, 0xFFFB8000}, {act::AHEIGHT, 0x6000}}},
        {0x0609C08A, 161, 21, {{act::VX, 0x30000}, {act::VHEIGHT, 0xFFFE0000}, {act::AHEIGHT, 0x1400}, {act::CARRY, 0x11111111}}},
        {0x0609C0D2, 184, 2, {{act::HEIGHT, 0x00500000}, {act::CARRY, 0}}},
        {0x0609C106, 216, 26, {{act::VX, 0x40000}, {act::VHEIGHT, 0xFFFB0000}, {act::AX, 0xFFFFC000}, {act::AHEIGHT, 0x4000}}},
        {0x0609C198, 217, 26, {{act::VX, 0x80000}, {act::VHEIGHT, 0xFFF80000}, {act::AX, 0xFFFFC000}, {act::AHEIGHT, 0x3800}}},
        {0x0609C1E2, 218, 27, {{act::VX, 0xC0000}, {act::AX, 0xFFFFC000}}},
        {0x0609C216, 219, 27, {{act::VX, 0xC0000}, {act::AX, 0xFFFFC000}}},
        {0x0609C24A, 222, 28, {{act::VX, 0x30000}, {act::CARRY, 0x11111111}}},
        {0x0609C278, 222, 28, {{act::VX, 0x60000}}},
        {0x0609C2DC, 221, 29, {{act::MOTION_WORD, 64}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(K.m);
        for (uint32_t a : {CARRY, RESET, CLEAR, FACE}) f.stub(a);
        f.stub_ret(SPEND, 0x100);
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::FLOOR, 0x00500000);
        f.c.r[4] = A;
        f.run(K.at(w.entry));
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        for (const field &l : w.longs) EXPECT_EQ(gt_hex(f.get32(A + l.at)), gt_hex(l.v)) << l.at;
        EXPECT_EQ(f.get8(A + 278), w.action == 161 ? 0u : 0x11u);
        if (w.entry == 0x0609C2DC) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
    }
    // Too few points: action 221 leaves the actor alone and returns the refusal.
    guest_fixture f(K.m);
    f.stub_ret(SPEND, 1);
    f.fill(A, A + 440, 0x11);
    f.c.r[4] = A;
    f.run(K.at(0x0609C2DC));
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
    f.expect_ram_only({});
}

// Action 217's last stores entered on their own (R14 = the actor, its frame pushed): R3 at R14 + R0,
// R2 four bytes on, then the facing from the pad with R4 = the actor and the frame popped.
inline void last_stores(const stage_held_at &K) {
    guest_fixture f(K.m);
    f.stub(game::F_0606C66E);
    f.fill(A, A + 440, 0);
    f.c.r[0] = act::AX;
    f.c.r[3] = 0xFFFFC000u;
    f.c.r[2] = 0x00003800u;
    f.push_arg(SETTER_OWN_R14);
    f.push_arg(SETTER_OWN_PR);
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(K.at(0x0609C1D4))), gt_hex(SETTER_OWN_PR));
    EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "FFFFC000");
    EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00003800");
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606C66E));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SETTER_OWN_R14));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace stage_st032_starters_cases
