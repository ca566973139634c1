// ST021.BIN's fighter kind B's action setters, which ST021.BIN holds at the model's addresses and
// ST081.BIN 0x1020 lower as its kind D (one body for both): every setter's calls at its return points,
// the register the action 169 setter hands its tail, and the two pieces each module is entered at (the
// action 24 setter's end, the action 169 setter's tail). The stores are each module's setter tables.
// Each module's test names its module, shift and pieces; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"
#include "stage/setter_calls.h"

struct stage_fighter_b_setters {
    const sh2_module *m;
    uint32_t shift;         // the module's address of a model address a is a + shift
    bool end_24, tail_169;  // the module is entered at 060A0104 / 060A0244
    uint32_t at(uint32_t a) const { return a + shift; }
};

namespace stage_fighter_b_setters_cases {

constexpr uint32_t A = 0x060C1004u;

// Each setter's calls in order with their return points.
inline void return_points(const stage_fighter_b_setters &K) {
    constexpr uint32_t CARRY = game::F_0606C62E, RESTART = game::F_0606C5F0, CLEAR = game::F_0606C612,
                       FACE = game::F_0606C66E;
    expect_setter_calls(
        K.m, K.shift,
        {
            {st021::F_060A009A, {{RESTART, 0x060A00A4}, {CLEAR, 0x060A00AC}}},
            {st021::F_060A00D0, {{RESTART, 0x060A00DA}, {CLEAR, 0x060A00E2}}},
            {st021::F_060A010A, {{RESTART, 0x060A0114}, {CLEAR, 0x060A011C}}},
            {st021::F_060A013C, {{RESTART, 0x060A0146}, {CLEAR, 0x060A014E}}},
            {st021::F_060A0170, {{CARRY, 0x060A017A}, {RESTART, 0x060A0182}, {CLEAR, 0x060A018A}, {FACE, 0}}},
            {st021::F_060A01E0, {{CARRY, 0x060A01EA}, {RESTART, 0x060A01F2}, {CLEAR, 0x060A01FA}, {FACE, 0}}},
            {st021::F_060A0218, {{CARRY, 0x060A0222}, {RESTART, 0x060A022A}, {CLEAR, 0x060A0232}, {FACE, 0}}},
            {st021::F_060A0256, {{RESTART, 0x060A0266}, {CLEAR, 0x060A026E}}},
        });
}

// The action 169 setter hands its tail the X speed 4.0 in R3 and jumps to the facing with R14 popped; the
// action 216 setter clears the carried speed before its calls and stores the X speed 8.0 through the common
// end from R2 at +R0.
inline void tail_register(const stage_fighter_b_setters &K) {
    {
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        f.stub(game::F_0606C5F0,
               [&f](sh2_ctx &) { EXPECT_EQ(f.get32(A + act::CARRY), 0u) << "cleared first"; });
        f.stub(game::F_0606C612);
        f.c.r[4] = A;
        f.run(K.at(st021::F_060A0256));
        EXPECT_EQ(gt_hex(f.c.r[2]), "00080000");
        EXPECT_EQ(f.c.r[0], act::VX);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00080000");
        EXPECT_EQ(f.get8(A + act::ACTION), 216u);
        EXPECT_EQ(f.get8(A + act::MOTION), 29u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    }
    guest_fixture f(K.m);
    f.fill(A, A + 440, 0xEE);
    for (uint32_t s : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}) f.stub(s);
    f.c.r[4] = A;
    f.run(K.at(st021::F_060A0218));
    ASSERT_EQ(f.calls.size(), 4u);
    EXPECT_EQ(gt_hex(f.calls[3].r[3]), "00040000");
    EXPECT_EQ(gt_hex(f.calls[3].r[14]), gt_hex(f.entry.r[14]));
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00040000");
    EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "FFFFC000");
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
}

// The pieces entered on their own (R14 = the actor, R14 and PR pushed): the end pops and returns; the
// tail stores R3 as the X speed and -0.25 as the X acceleration, then the facing by a tail jump.
inline void pieces(const stage_fighter_b_setters &K) {
    struct {
        const char *name;
        bool present;
        uint32_t entry;
    } rows[] = {
        {"24's end", K.end_24, st021::F_060A0104},
        {"169's tail", K.tail_169, st021::F_060A0244},
    };
    for (auto &r : rows) {
        if (!r.present) continue;
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        f.stub(game::F_0606C66E);
        f.c.r[3] = 0x00012345u;
        run_setter_piece(f, K.at(r.entry), A);
        if (r.entry == st021::F_060A0244) {
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00012345");
            EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "FFFFC000");
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, game::F_0606C66E);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SETTER_OWN_PR));
            f.expect_ram_only({{A + act::VX, A + act::VX + 4}, {A + act::AX, A + act::AX + 4}});
        } else {
            EXPECT_TRUE(f.calls.empty());
            f.expect_ram_only({});
        }
    }
}

}  // namespace stage_fighter_b_setters_cases
