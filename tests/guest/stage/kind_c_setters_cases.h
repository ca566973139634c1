// ST021.BIN's kind C's action setters, which ST021.BIN holds at the model's addresses and ST081.BIN
// 0x1020 lower as its kind C (one body for both): every setter's calls at its return points, the
// registers the setters that end in shared stores leave, and the pieces each module is entered at. The
// stores are each module's setter tables. Each module's test names its module, shift and pieces; the
// addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"
#include "stage/setter_calls.h"

struct stage_kind_c_setters {
    const sh2_module *m;
    uint32_t shift;  // the module's address of a model address a is a + shift
    bool model;      // entered at 0609EF50 and 0609EFBA (else at 0609EFB6, 0609EFF6 and 0609F108)
    uint32_t at(uint32_t a) const { return a + shift; }
};

namespace stage_kind_c_setters_cases {

constexpr uint32_t A = 0x060C1004u;

// Each setter's calls in order with their return points.
inline void return_points(const stage_kind_c_setters &K) {
    constexpr uint32_t CARRY = game::F_0606C62E, RESTART = game::F_0606C5F0, CLEAR = game::F_0606C612,
                       FACE = game::F_0606C66E;
    expect_setter_calls(
        K.m, K.shift,
        {
            {st021::F_0609EED2, {{RESTART, 0x0609EEDC}, {CLEAR, 0x0609EEE4}}},
            {st021::F_0609EF08, {{RESTART, 0x0609EF12}, {CLEAR, 0x0609EF1A}}},
            {st021::F_0609EF42, {{RESTART, 0x0609EF4C}, {CLEAR, 0x0609EF54}}},
            {st021::F_0609EF74, {{RESTART, 0x0609EF7E}, {CLEAR, 0x0609EF86}}},
            {st021::F_0609EFA0, {{RESTART, 0x0609EFAA}, {CLEAR, 0x0609EFB2}}},
            {st021::F_0609EFCC, {{RESTART, 0x0609EFD6}, {CLEAR, 0x0609EFDE}}},
            {st021::F_0609F02C, {{CARRY, 0x0609F036}, {RESTART, 0x0609F03E}, {CLEAR, 0x0609F046}, {FACE, 0}}},
            {st021::F_0609F064, {{CARRY, 0x0609F06E}, {RESTART, 0x0609F076}, {CLEAR, 0x0609F07E}, {FACE, 0}}},
            {st021::F_0609F09C, {{CARRY, 0x0609F0A6}, {RESTART, 0x0609F0AE}, {CLEAR, 0x0609F0B6}, {FACE, 0}}},
            {st021::F_0609F0DA, {{RESTART, 0x0609F0EA}, {CLEAR, 0x0609F0F2}}},
        });
}

// The setters that end in shared stores leave their values: action 64 R2 = 2 at R0 = the motion mode's
// offset, action 184 R4 = 0 at R0 = 272 (the long at +212), action 216 R2 = 8.0 at R0 = the X speed's
// offset (+212 cleared before its calls).
inline void end_registers(const stage_kind_c_setters &K) {
    struct {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t r0, r2, r4;  // r2 / r4: 0xFFFFFFFF when not the piece's value
    } rows[] = {
        {st021::F_0609EFA0, 64, 2, act::MOTION, 2, 0xFFFFFFFFu},
        {st021::F_0609EFCC, 184, 2, act::CROUCH, 0xFFFFFFFFu, 0},
        {st021::F_0609F0DA, 216, 29, act::VX, 0x00080000u, 0xFFFFFFFFu},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00500000);
        uint32_t carry_at_reset = 0;
        f.stub(game::F_0606C5F0, [&](sh2_ctx &) { carry_at_reset = f.get32(A + act::CARRY); });
        f.stub(game::F_0606C612);
        f.c.r[4] = A;
        f.run(K.at(r.entry));
        EXPECT_EQ(f.c.r[0], r.r0);
        if (r.r2 != 0xFFFFFFFFu) {
            EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex(r.r2));
        }
        if (r.r4 != 0xFFFFFFFFu) {
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(r.r4));
        }
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(gt_hex(carry_at_reset), r.action == 216 ? "00000000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), r.action == 184 ? "00500000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), r.action == 216 ? "00080000" : "EEEEEEEE");
    }
}

// The pieces entered on their own (R14 = the actor, R14 and PR pushed, the values in R0, R2 and R4): their
// stores, then R14 and PR popped and back.
inline void pieces(const stage_kind_c_setters &K) {
    struct {
        const char *name;
        bool present;
        uint32_t entry;
        uint32_t r0;
    } rows[] = {
        {"32's stores", K.model, st021::F_0609EF50, 0},
        {"mode byte from R2", K.model, st021::F_0609EFBA, act::FACING},
        {"motion mode 2", !K.model, st021::F_0609EFB6, 0},
        {"long at R0 - 60 from R4", !K.model, st021::F_0609EFF6, act::CROUCH},
        {"long at R0 from R2", !K.model, st021::F_0609F108, act::AX},
    };
    for (auto &r : rows) {
        if (!r.present) continue;
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xEE);
        f.c.r[0] = r.r0;
        f.c.r[2] = 0x00012345u;
        f.c.r[4] = 0x00006789u;
        run_setter_piece(f, K.at(r.entry), A);
        EXPECT_TRUE(f.calls.empty());
        if (r.entry == st021::F_0609EF50) {
            EXPECT_EQ(f.get8(A + act::ACTION), 32u);
            EXPECT_EQ(f.get8(A + act::MOTION), 26u);
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00028000");
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        } else if (r.entry == st021::F_0609EFBA || r.entry == st021::F_0609EFB6) {
            const bool own = r.entry == st021::F_0609EFBA;
            EXPECT_EQ(f.get8(A + (own ? act::FACING : act::MOTION)), own ? 0x45u : 2u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
            f.expect_ram_only(
                {{A + (own ? act::FACING : act::MOTION), A + (own ? act::FACING : act::MOTION) + 1},
                 {A + act::CROUCH, A + act::CROUCH + 1},
                 {A + act::CARRY, A + act::CARRY + 4}});
        } else if (r.entry == st021::F_0609EFF6) {
            EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "00006789");
            f.expect_ram_only({{A + act::CARRY, A + act::CARRY + 4}});
        } else {
            EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "00012345");
            f.expect_ram_only({{A + act::AX, A + act::AX + 4}});
        }
    }
}

// Action 169 entered past its push (R14 and PR pushed, R4 = the actor, R14 not yet the actor): the head's
// calls at the head's return points, its stores, the pushed R14 and PR popped and the facing routine
// jumped to with the pushed PR.
inline void pushed_169(const stage_kind_c_setters &K) {
    constexpr uint32_t CARRY = game::F_0606C62E, RESTART = game::F_0606C5F0, CLEAR = game::F_0606C612,
                       FACE = game::F_0606C66E;
    guest_fixture f(K.m);
    f.fill(A, A + 440, 0xEE);
    for (uint32_t s : {CARRY, RESTART, CLEAR, FACE}) f.stub(s);
    f.push_arg(SETTER_OWN_R14);
    f.push_arg(SETTER_OWN_PR);
    f.c.r[14] = 0x0600BEE0u;
    f.c.r[4] = A;
    f.c.pr = 0x06001230u;
    EXPECT_EQ(gt_hex(f.run_raw(K.at(st021::F_0609F0A0))), gt_hex(SETTER_OWN_PR));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SETTER_OWN_R14));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    const setter_call want[] = {{CARRY, 0x0609F0A6}, {RESTART, 0x0609F0AE}, {CLEAR, 0x0609F0B6}, {FACE, 0}};
    ASSERT_EQ(f.calls.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i].fn));
        EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(want[i].ret ? K.at(want[i].ret) : SETTER_OWN_PR));
        EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
    }
    EXPECT_EQ(f.get8(A + act::ACTION), 169u);
    EXPECT_EQ(f.get8(A + act::MOTION), 28u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00040000");
    EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "FFFFC000");
}

}  // namespace stage_kind_c_setters_cases
