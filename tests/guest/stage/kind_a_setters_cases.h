// ST021.BIN's kind A's action setters, which ST021.BIN holds at the model's addresses and ST081.BIN 0x1AC
// lower as its fighter B (one body for both): every setter's calls at its return points, the registers
// the two setters that run on into a tail leave, and the tails each module is entered at. The setters'
// stores are the leaper's cases (leaper_cases.h). Each module's test names its module, shift and tails;
// the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"
#include "stage/setter_calls.h"

struct stage_kind_a_setters {
    const sh2_module *m;
    uint32_t shift;             // the module's address of a model address a is a + shift
    bool air_tail, slide_tail;  // the module is entered at 0609C9FE / 0609CBAA
    uint32_t at(uint32_t a) const { return a + shift; }
};

namespace stage_kind_a_setters_cases {

constexpr uint32_t A = 0x060C1004u;

// Each setter's calls in order with their return points.
inline void return_points(const stage_kind_a_setters &K) {
    constexpr uint32_t CARRY = game::F_0606C62E, RESTART = game::F_0606C5F0, CLEAR = game::F_0606C612,
                       FACE = game::F_0606C66E, SPEND = game::F_0606D428;
    expect_setter_calls(
        K.m, K.shift,
        {
            {st021::F_0609C95E, {{RESTART, 0x0609C968}, {CLEAR, 0x0609C970}}},
            {st021::F_0609C990, {{RESTART, 0x0609C99A}, {CLEAR, 0x0609C9A2}}},
            {st021::F_0609C9CA, {{CARRY, 0x0609C9D4}, {RESTART, 0x0609C9DC}, {CLEAR, 0x0609C9E4}, {FACE, 0}}},
            {st021::F_0609CA12, {{RESTART, 0x0609CA1C}, {CLEAR, 0x0609CA24}}},
            {st021::F_0609CA46, {{CARRY, 0x0609CA50}, {RESTART, 0x0609CA58}, {CLEAR, 0x0609CA60}, {FACE, 0}}},
            {st021::F_0609CAD8, {{CARRY, 0x0609CAE2}, {RESTART, 0x0609CAEA}, {CLEAR, 0x0609CAF2}, {FACE, 0}}},
            {st021::F_0609CB22, {{RESTART, 0x0609CB2C}, {CLEAR, 0x0609CB34}}},
            {st021::F_0609CB56, {{RESTART, 0x0609CB60}, {CLEAR, 0x0609CB68}}},
            {st021::F_0609CB8A, {{RESTART, 0x0609CB94}, {CLEAR, 0x0609CB9C}}},
            {st021::F_0609CBB8, {{RESTART, 0x0609CBC2}, {CLEAR, 0x0609CBCA}}},
            {st021::F_0609CC1C, {{SPEND, 0x0609CC28}, {RESTART, 0x0609CC34}, {CLEAR, 0x0609CC3C}}},
        });
}

// The two setters that run on into a tail leave the tail's values in R0, R2 and R3: action 161 at its
// facing jump, action 222 at 3.0 at its return.
inline void tail_registers(const stage_kind_a_setters &K) {
    {
        SCOPED_TRACE("action 161");
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        for (uint32_t s : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}) f.stub(s);
        f.c.r[4] = A;
        f.run(K.at(st021::F_0609C9CA));
        ASSERT_EQ(f.calls.size(), 4u);
        const call_rec &face = f.calls[3];
        EXPECT_EQ(face.r[0], act::VHEIGHT);
        EXPECT_EQ(gt_hex(face.r[2]), "FFFE0000");
        EXPECT_EQ(gt_hex(face.r[3]), "00001400");
        EXPECT_EQ(gt_hex(face.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(face.r[14]), gt_hex(f.entry.r[14])) << "R14 popped before the jump";
        EXPECT_EQ(f.get8(A + act::AIR_JUMPS), 0u);
    }
    {
        SCOPED_TRACE("action 222 at 3.0");
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C612}) f.stub(s);
        f.c.r[4] = A;
        f.run(K.at(st021::F_0609CB8A));
        EXPECT_EQ(f.c.r[3], 0u);
        EXPECT_EQ(gt_hex(f.c.r[2]), "00030000");
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00030000");
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    }
}

// The tails entered on their own (R14 = the actor, R14 and PR pushed, the values in the registers):
// their stores from the registers, then R14 and PR popped (and the facing by a tail jump after 161's).
inline void tails(const stage_kind_a_setters &K) {
    struct {
        const char *name;
        bool present;
        uint32_t entry;
    } rows[] = {
        {"161's tail", K.air_tail, st021::F_0609C9FE},
        {"222's tail", K.slide_tail, st021::F_0609CBAA},
    };
    for (auto &r : rows) {
        if (!r.present) continue;
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        f.stub(game::F_0606C66E);
        f.c.r[0] = act::VHEIGHT;
        f.c.r[2] = 0x00012345u;
        f.c.r[3] = 0x00000678u;
        f.c.r[4] = 0x1F3u;
        run_setter_piece(f, K.at(r.entry), A);
        EXPECT_EQ(gt_hex(f.c.pr), gt_hex(SETTER_OWN_PR));
        if (r.entry == st021::F_0609C9FE) {
            EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "00012345");
            EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00000678");
            EXPECT_EQ(f.get8(A + act::AIR_JUMPS), 0xF3u);
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, game::F_0606C66E);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SETTER_OWN_PR));
            f.expect_ram_only({{A + act::VHEIGHT, A + act::VHEIGHT + 4},
                               {A + act::AHEIGHT, A + act::AHEIGHT + 4},
                               {A + act::AIR_JUMPS, A + act::AIR_JUMPS + 1}});
        } else {
            EXPECT_EQ(f.get8(A + act::CROUCH), 0x78u);
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00012345");
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.c.r[4]), "000001F3");
            f.expect_ram_only({{A + act::CROUCH, A + act::CROUCH + 1}, {A + act::VX, A + act::VX + 4}});
        }
    }
}

}  // namespace stage_kind_a_setters_cases
