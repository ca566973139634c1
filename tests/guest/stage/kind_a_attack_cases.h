// Cases of the attack selection of ST092.BIN's kind A, which ST092.BIN holds at the model's addresses and
// ST162.BIN (its ground attacks) 0xB68 lower (guest/common/stage_held_st092_kind_a_attacks.cpp). Each
// module's test names its module and shift and runs these cases (its air attack selection too); the
// addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_a_attack_cases {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t DASH = 0x0609A746u, HOP = 0x0609A778u, JUMP_ATTACK = 0x0609A7B2u;

inline uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The slots, the buttons by the direction bits and the stance, each start returning 1 to the holder's
// own return point; the box of action 161; a refused test leaves the slots as they were.
inline void selection(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t action;
        uint8_t slot2, slot3, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;  // model addresses for the kind's own starters
        uint32_t ret;                 // the first call's return point (model address), 0: not checked
        uint32_t r0;
    };
    const uint32_t AFA2 = game::F_0606AFA2, B058 = game::F_0606B058, AFD4 = game::F_0606AFD4,
                   AF70 = game::F_0606AF70, AF0C = game::F_0606AF0C, BOX = game::F_0606E0E0;
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash toward greater X", 16, 1, 1, 0, 0, 0, {DASH}, 0x0609B4F2, 1},
        {"slot 3: the dash toward smaller X", 16, 0, 1, 0, 0, 0, {DASH}, 0x0609B50E, 1},
        {"during the dash: not taken", 23, 1, 0, 0, 0, 0, {}, 0, 0},
        {"during the dash the hop still", 23, 1, 0, 1, 0, 0, {HOP}, 0x0609B524, 1},
        {"slot 4: the hop", 16, 0, 0, 1, 0, 0, {HOP}, 0x0609B524, 1},
        {"during the hop: the buttons", 24, 0, 0, 1, 0, 1, {AF70}, 0x0609B54C, 1},
        {"a direction, button 1", 16, 0, 0, 0, 0x80, 1, {AFA2}, 0x0609B578, 1},
        {"a direction, button 4: the jumping attack", 16, 0, 0, 0, 0x40, 4, {JUMP_ATTACK, BOX}, 0x0609B588, 1},
        {"down, button 1", 16, 0, 0, 0, 0x20, 1, {B058}, 0x0609B5F4, 1},
        {"down, button 4", 16, 0, 0, 0, 0x20, 4, {AFD4}, 0x0609B600, 1},
        {"no direction, both buttons: the first", 16, 0, 0, 0, 0, 5, {AF70}, 0x0609B54C, 1},
        {"no direction, button 4", 16, 0, 0, 0, 0, 4, {AF0C}, 0x0609B55C, 1},
        {"both directions: nothing", 16, 0, 0, 0, 0xC0, 5, {}, 0, 0},
        {"down and a direction, button 1: by the stance", 16, 0, 0, 0, 0xA0, 1, {B058}, 0x0609B614, 1},
        {"down and a direction, button 4: by the stance", 16, 0, 0, 0, 0xA0, 4, {AFD4}, 0x0609B620, 1},
        {"0x0090 with a button: nothing", 16, 0, 0, 0, 0x90, 1, {}, 0, 0},
        {"nothing pressed", 16, 0, 0, 0, 0, 0, {}, 0, 0},
    };
    // clang-format on
    const auto own = [&](uint32_t a) { return a >= 0x06098000u ? kind.at(a) : a; };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        for (uint32_t s : {DASH, HOP, JUMP_ATTACK}) f.stub(kind.at(s));
        for (uint32_t g : {AFA2, B058, AFD4, AF70, AF0C, BOX}) f.stub(g);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + done_of(2), w.slot2);
        f.put8(A + done_of(3), w.slot3);
        f.put8(A + done_of(4), w.slot4);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::FACING, 7);
        f.c.r[4] = A;
        f.c.r[11] = 0x11111111u;
        f.c.r[14] = 0x14141414u;
        f.run(kind.at(0x0609B4BAu));
        std::vector<uint32_t> calls, want;
        for (const call_rec &c : f.calls) calls.push_back(c.addr);
        for (uint32_t a : w.calls) want.push_back(own(a));
        EXPECT_EQ(calls, want);
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(f.c.r[11]), gt_hex(0x11111111u)) << "restored";
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u)) << "restored";
        if (!f.calls.empty()) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            if (w.ret) {
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(kind.at(w.ret)));
            }
        }
        if (w.calls == std::vector<uint32_t>{DASH}) {
            EXPECT_EQ(f.get8(A + act::FACING), w.slot2 ? 0u : 1u);
            EXPECT_EQ(f.get8(A + done_of(w.slot2 ? 2 : 3)), 0u) << "consumed";
            EXPECT_EQ(f.get8(A + done_of(3)), w.slot2 ? 1u : 0u) << "slot 3 kept behind slot 2";
        } else {
            EXPECT_EQ(f.get8(A + act::FACING), 7u) << "the facing is written for the dashes only";
        }
        if (w.action == 23) {
            EXPECT_EQ(f.get8(A + done_of(2)), 1u) << "slot 2 kept during the dash";
        }
        if (w.calls == std::vector<uint32_t>{HOP}) {
            EXPECT_EQ(f.get8(A + done_of(4)), 0u) << "consumed";
        }
        if (w.action == 24) {
            EXPECT_EQ(f.get8(A + done_of(4)), 1u) << "slot 4 kept during the hop";
        }
        if (w.calls.size() == 2) {
            const uint32_t B = game::BOX_REQUEST;
            EXPECT_EQ(f.get8(B + 4), 184u);
            EXPECT_EQ(f.get8(B + 5), 26u);
            const uint16_t box[9] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(B + 6 + 2 * i), box[i]) << "+" << 6 + 2 * i;
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(B));
            EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(kind.at(0x0609B5E4u)));
        }
    }
}

// The air attack selection: the 0x0002 group first, then the buttons by the stance bit, each returning
// to the holder's own return point; the held word in the halfword below PR.
inline void air(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t to, ret;  // ret: a model address
    };
    const row rows[] = {
        {"the 0x0002 group wins over a button", 0x22, 1, game::F_0606AED8, 0x0609B648},
        {"stance, both buttons: the first", 0x20, 5, game::F_0606B100, 0x0609B660},
        {"stance, second", 0x20, 4, game::F_0606B0DE, 0x0609B660},
        {"first", 0, 1, game::F_0606B100, 0x0609B67C},
        {"second", 0, 4, game::F_0606B0BC, 0x0609B67C},
        {"nothing pressed", 0x20, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        f.fill(A, A + 440, 0);
        for (uint32_t g : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}) f.stub(g);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        const uint32_t sp = f.c.r[15];
        f.run(kind.at(0x0609B630u));
        EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(kind.at(w.ret)));
        }
        EXPECT_EQ(f.get16(sp - 8), w.held) << "the held word in the halfword below PR";
    }
}

}  // namespace stage_kind_a_attack_cases
