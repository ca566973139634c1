// ST021.BIN's second stage kind's setters and per-frame hooks (guest/common/stage_held_st021_kind_b.cpp),
// which ST021.BIN has at its own addresses and ST252.BIN 0x1A4 lower: one set of cases at each holder's
// shift (the record of stage/char_steps_cases.h; no inner entries).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "stage/char_steps_cases.h"

namespace stage_kind_b_hooks_cases {

using stage_char_steps_cases::A;
using stage_char_steps_cases::rig;

constexpr uint32_t MOVE = 0x0609E5FEu, GROUND = 0x0609E6FAu, AIR = 0x0609E7E6u, COMMAND = 0x0609E858u;
constexpr uint32_t CHECKS = 0x0609E8B0u, MOTION = 0x0609E90Eu, MODE26 = 0x0609E110u, MODE27 = 0x0609E3DAu;

// The three setters: the services in order, the action, the mode, the crouch flag and the speeds.
inline void Setters(const stage_char_steps &K) {
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        uint32_t vx, carry;  // 0xEEEEEEEE: kept
    } rows[] = {
        {"action 71", 0x0609E05Eu, {game::F_0606C5F0, game::F_0606C612}, 71, 26, 0xEEEEEEEE, 0},
        {"action 24 backs off", 0x0609E08Au, {game::F_0606C5F0, game::F_0606C612}, 24, 19, 0xFFFB0000, 0},
        {"action 163, the facing by a jump",
         0x0609E0BCu,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         163,
         27,
         0xEEEEEEEE,
         0xEEEEEEEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(K);
        k.stub_all({}, {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E});
        k.f.c.r[4] = A;
        k.f.run(k.at(r.entry));
        EXPECT_EQ(k.called(), r.calls);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls.back().pr),
                  gt_hex(r.calls.size() == 4 ? k.f.entry.pr : k.f.calls.back().pr));
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(k.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::CARRY)), gt_hex(r.carry));
    }
}

// GAME.BIN's standard recognisers, then the kind's six slots in order.
inline void Recognisers(const stage_char_steps &K) {
    rig k(K);
    k.stub_all({}, {game::F_0606CE6E, game::F_0606925C});
    k.f.c.r[4] = A;
    k.f.run(k.at(0x0609E5B8u));
    const uint32_t tables[6] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092CFE, 0x06092F4A, 0x06092F68};
    const uint32_t slots[6] = {8, 9, 10, 11, 16, 17};
    ASSERT_EQ(k.f.calls.size(), 7u);
    EXPECT_EQ(k.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k.f.calls[1 + i].addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(k.f.calls[1 + i].r[6], slots[i]);
    }
}

// The checks of bits 0, 2, 1, 3, none with a reaction pending; a started command or ground check (the
// low byte of R0) ends it. The motion step by mode, then the checks once more on a re-run flag of 1.
inline void Steps(const stage_char_steps &K) {
    struct {
        const char *name;
        uint8_t reaction, bits;
        uint32_t r0_command, r0_ground;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction: none", 1, 0x0F, 0, 0, {}},
        {"order 0, 2, 1, 3", 0, 0x0F, 0, 0, {MOVE, COMMAND, GROUND, AIR}},
        {"command started: stop", 0, 0x0F, 1, 0, {MOVE, COMMAND}},
        {"only the low byte counts", 0, 0x0F, 0x100, 0x200, {MOVE, COMMAND, GROUND, AIR}},
        {"ground started: no bit 3", 0, 0x0A, 0, 1, {GROUND}},
        {"bit 4 alone: none", 0, 0x10, 0, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(K);
        k.stub_all({MOVE, AIR}, {});
        k.f.stub_ret(k.at(COMMAND), r.r0_command);
        k.f.stub_ret(k.at(GROUND), r.r0_ground);
        k.f.put8(A + act::REACTION, r.reaction);
        k.f.put8(A + act::CHECKS, r.bits);
        k.f.c.r[4] = A;
        k.f.run(k.at(CHECKS));
        std::vector<uint32_t> want;
        for (uint32_t a : r.calls) want.push_back(k.at(a));
        EXPECT_EQ(k.called(), want);
    }
    struct {
        uint8_t mode;
        int8_t rerun;
        uint32_t callee;  // canonical, or GAME.BIN's step
    } modes[] = {{26, 0, MODE26}, {27, 1, MODE27}, {28, 1, game::F_0606943C}, {25, 2, game::F_0606943C}};
    for (auto &r : modes) {
        SCOPED_TRACE((int)r.mode);
        rig k(K);
        k.stub_all({MODE26, MODE27, CHECKS}, {game::F_0606943C});
        k.f.put8(A + act::MOTION, r.mode);
        k.f.put8(A + act::RERUN, (uint8_t)r.rerun);
        k.f.c.r[4] = A;
        k.f.run(k.at(MOTION));
        std::vector<uint32_t> want{r.callee == game::F_0606943C ? r.callee : k.at(r.callee)};
        if (r.rerun == 1) want.push_back(k.at(CHECKS));
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get8(A + act::RERUN), r.rerun == 1 ? 0u : (uint8_t)r.rerun);
    }
}

// The three checks: slot 1 as action 46; slot 4 as the kind's action 24 (not during it), else a newly
// pressed 0x0001 or 0x0004 as action 163 with one horizontal direction or 0x20 among others, 162 with
// none or 0x20 alone; in the air 178 or 177. R0 = 1 when an action was started.
inline void Checks(const stage_char_steps &K) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, s1, s4;
        uint16_t held, pressed;
        uint32_t starter;  // canonical where the kind's; 0: none
        uint8_t s1_after, s4_after;
    } rows[] = {
        {"command: slot 1", COMMAND, 16, 1, 0, 0, 0, game::F_0606C55E, 0, 0},
        {"command: nothing", COMMAND, 16, 0, 1, 0, 0x0005, 0, 0, 1},
        {"ground: slot 4", GROUND, 16, 0, 1, 0x0080, 0x0001, 0x0609E08Au, 0, 0},
        {"ground: slot 4 in action 24 waits", GROUND, 24, 0, 1, 0x0080, 0x0001, 0x0609E0BCu, 0, 1},
        {"ground: one direction", GROUND, 16, 0, 0, 0x0040, 0x0004, 0x0609E0BCu, 0, 0},
        {"ground: no direction", GROUND, 16, 0, 0, 0x0000, 0x0001, game::F_0606AF70, 0, 0},
        {"ground: 0x20 alone", GROUND, 16, 0, 0, 0x0020, 0x0004, game::F_0606AF70, 0, 0},
        {"ground: 0x20 among others", GROUND, 16, 0, 0, 0x00A0, 0x0001, 0x0609E0BCu, 0, 0},
        {"ground: 0x10 alone", GROUND, 16, 0, 0, 0x0010, 0x0001, 0, 0, 0},
        {"ground: no button", GROUND, 16, 0, 0, 0x0080, 0x0002, 0, 0, 0},
        {"air: 0x0001", AIR, 16, 0, 0, 0x0020, 0x0005, game::F_0606B100, 0, 0},
        {"air: 0x0004", AIR, 16, 0, 0, 0x0000, 0x0004, game::F_0606B0DE, 0, 0},
        {"air: nothing", AIR, 16, 0, 0, 0x0002, 0x0000, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(K);
        k.stub_all({0x0609E08Au, 0x0609E0BCu},
                   {game::F_0606C55E, game::F_0606AF70, game::F_0606B100, game::F_0606B0DE});
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + 294, r.s1);
        k.f.put8(A + 306, r.s4);
        k.f.put16(A + act::HELD, r.held);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.f.c.r[4] = A;
        k.f.run(k.at(r.entry));
        std::vector<uint32_t> want;
        if (r.starter) want.push_back(r.starter >= 0x06098000u ? k.at(r.starter) : r.starter);
        EXPECT_EQ(k.called(), want);
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get8(A + 294), r.s1_after);
        EXPECT_EQ(k.f.get8(A + 306), r.s4_after);
    }
}

}  // namespace stage_kind_b_hooks_cases
