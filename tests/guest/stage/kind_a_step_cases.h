// Cases of the input check, motion step and reaction step of ST092.BIN's kind A, which ST092.BIN holds
// at the model's addresses and ST162.BIN (its kind A) 0xB68 lower
// (guest/common/stage_held_st092_kind_a_steps.cpp). Each module's test names its module and shift and
// runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_a_step_cases {

constexpr uint32_t A = 0x060C1000u;
// The kind's routines the steps call (model addresses).
constexpr uint32_t MOVES = 0x0609B30Au, COMMANDS = 0x0609B6DAu, ATTACKS = 0x0609B4BAu, AIR = 0x0609B630u;
constexpr uint32_t LEAP = 0x0609AA40u, SLIDE = 0x0609AB58u, SHOTS = 0x0609ABBCu, BLAST = 0x0609AE44u;
constexpr uint32_t LANDING = 0x0609A7FAu;

struct rig {
    const stage_held_at &kind;
    guest_fixture f;
    uint32_t commands = 0, attacks = 0;  // R0 of the command moves and the button attacks
    explicit rig(const stage_held_at &k) : kind(k), f(k.m) {
        f.fill(A, A + 440, 0);
        f.stub_ret(kind.at(MOVES), 1);
        f.stub(kind.at(COMMANDS), [this](sh2_ctx &c) { c.r[0] = commands; });
        f.stub(kind.at(ATTACKS), [this](sh2_ctx &c) { c.r[0] = attacks; });
        for (uint32_t a : {AIR, LEAP, SLIDE, SHOTS, BLAST, LANDING}) f.stub(kind.at(a));
        for (uint32_t a : {game::F_0606943C, game::F_0606B144, game::F_06069540}) f.stub(a);
    }
    // The calls of one run from entry (model address), each checked for R4 = the actor; R14 kept.
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.c.r[14] = 0x14141414u;
        f.run(kind.at(entry));
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) {
            v.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
        return v;
    }
};

// The selectors by the check flags, re-read before each test; a started command move or button attack
// (a non-zero low byte of R0) ends the check; nothing while a reaction is pending.
inline void input_check(const stage_held_at &kind) {
    const uint32_t MV = kind.at(MOVES), CM = kind.at(COMMANDS), AT = kind.at(ATTACKS), AR = kind.at(AIR);
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t commands, attacks;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"a reaction pending: nothing, not even the ground moves", 0x0F, 5, 0, 0, {}},
        {"all four in order", 0x0F, 0, 0, 0, {MV, CM, AT, AR}},
        {"a command move started ends the check", 0x0F, 0, 1, 0, {MV, CM}},
        {"0x100 counts as nothing started", 0x0F, 0, 0x100, 0x100, {MV, CM, AT, AR}},
        {"a button attack ends the check", 0x0A, 0, 0, 1, {AT}},
        {"the air attacks alone", 0x08, 0, 0, 0, {AR}},
        {"bit 0x10 selects nothing", 0x10, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(kind);
        r.commands = w.commands, r.attacks = w.attacks;
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        EXPECT_EQ(r.run(0x0609B83Cu), w.calls);
    }
    // A selector that clears the flags stops the later ones.
    rig r(kind);
    r.f.put8(A + act::CHECKS, 0x0F);
    r.f.stub(MV, [&r](sh2_ctx &) { r.f.put8(A + act::CHECKS, 0x01); });
    EXPECT_EQ(r.run(0x0609B83Cu), std::vector<uint32_t>{MV});
}

// The kind's modes 26 to 29, GAME.BIN's common step for any other; the input check again when the re-run
// flag is exactly 1, the flag then cleared.
inline void motion_step(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        uint8_t rerun_after;
        bool input;
    };
    const row rows[] = {
        {"26: the leap", 26, 0, kind.at(LEAP), 0, false},
        {"27: the slide", 27, 0, kind.at(SLIDE), 0, false},
        {"28: the shots", 28, 0, kind.at(SHOTS), 0, false},
        {"29: the blast", 29, 0, kind.at(BLAST), 0, false},
        {"25: GAME.BIN's", 25, 0, game::F_0606943C, 0, false},
        {"30: GAME.BIN's", 30, 0, game::F_0606943C, 0, false},
        {"the re-run flag 1: the input check, the flag cleared", 26, 1, kind.at(LEAP), 0, true},
        {"the re-run flag 2 stays", 26, 2, kind.at(LEAP), 2, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(kind);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.put8(A + act::CHECKS, 0x08);  // the input check's air attacks show it ran
        std::vector<uint32_t> want = {w.routine};
        if (w.input) want.push_back(kind.at(AIR));
        EXPECT_EQ(r.run(0x0609B896u), want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// Action 192 from actions 96 to 98 braking with button 4; then its own reaction 184 or GAME.BIN's
// dispatch, by a jump.
inline void reaction_step(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        bool brake;
        uint32_t to;
    };
    const row rows[] = {
        {"action 96 braking with button 4", 96, 0, -1, 4, true, game::F_06069540},
        {"action 98", 98, 0, -1, 4, true, game::F_06069540},
        {"action 95: no", 95, 0, -1, 4, false, game::F_06069540},
        {"action 99: no", 99, 0, -1, 4, false, game::F_06069540},
        {"not braking", 97, 0, 0, 4, false, game::F_06069540},
        {"without the button, the reaction still applied", 97, 0, -1, 1, false, game::F_06069540},
        {"its own reaction 184, after action 192", 97, 184, -1, 4, true, kind.at(LANDING)},
        {"another reaction", 16, 183, 0, 0, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(kind);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        std::vector<uint32_t> want;
        if (w.brake) want.push_back(game::F_0606B144);
        want.push_back(w.to);
        EXPECT_EQ(r.run(0x0609B900u), want);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        EXPECT_EQ(gt_hex(r.f.calls.back().r[3]), gt_hex(w.to)) << "through R3";
        if (w.brake) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(kind.at(0x0609B92Eu)))
                << "past the step's inner points";
        }
    }
}

// Inside the steps, their frame pushed (R14 = the actor): the input check at its button attacks (T set
// when their flag is clear), then the air attacks; the motion step at mode 28's delay slot (R4 = R14
// there), then its re-run test.
inline void inner_points(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t at;
        bool t;
        uint8_t rerun;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"input check at the button attacks, T clear",
         0x0609B874u,
         false,
         0,
         {kind.at(ATTACKS), kind.at(AIR)}},
        {"input check at the button attacks, T set", 0x0609B874u, true, 0, {kind.at(AIR)}},
        {"motion step at mode 28's delay slot, the re-run", 0x0609B8C8u, false, 1, {kind.at(AIR)}},
        {"motion step at mode 28's delay slot, no re-run", 0x0609B8C8u, false, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(kind);
        r.f.put8(A + act::CHECKS, 0x08);  // the air attacks only: the button attacks' flag is T's
        r.f.put8(A + act::RERUN, w.rerun);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 8;
        r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);  // PR below R14
        r.f.put32(r.f.c.r[15] + 4, 0x14141414u);
        r.f.c.r[14] = A;
        r.f.c.r[4] = 0x44444444u;
        r.f.c.t = w.t;
        r.f.run_raw(kind.at(w.at));
        std::vector<uint32_t> v;
        for (const call_rec &c : r.f.calls) {
            v.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        }
        EXPECT_EQ(v, w.calls);
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x14141414u));
        if (w.at == 0x0609B8C8u) {
            EXPECT_EQ(gt_hex(r.f.c.r[4]), gt_hex(A)) << "the delay slot's R4 = R14";
        }
    }
}

// The points only the model is entered at, the frame pushed (R14 = the actor, R4 not the actor): the
// input check at its command-move test and at its air-attack test, each reading the flags afresh; the
// motion step at mode 26's call, whatever the mode byte holds, then its re-run test.
inline void model_inner_points(const stage_held_at &kind) {
    const uint32_t CM = kind.at(COMMANDS), AT = kind.at(ATTACKS), AR = kind.at(AIR), LP = kind.at(LEAP);
    struct row {
        const char *name;
        uint32_t at;
        uint8_t checks, rerun;
        uint32_t commands;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"command-move test on: no ground moves", 0x0609B858u, 0x0F, 0, 0, {CM, AT, AR}},
        {"command-move test: a started command move ends it", 0x0609B858u, 0x0F, 0, 1, {CM}},
        {"command-move test, its flag clear", 0x0609B858u, 0x0A, 0, 0, {AT, AR}},
        {"air-attack test: nothing before it", 0x0609B884u, 0x0F, 0, 0, {AR}},
        {"air-attack test, its flag clear", 0x0609B884u, 0x07, 0, 0, {}},
        {"mode 26's call, then the re-run", 0x0609B8B6u, 0x08, 1, 0, {LP, AR}},
        {"mode 26's call, no re-run", 0x0609B8B6u, 0x08, 0, 0, {LP}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(kind);
        r.commands = w.commands;
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.put8(A + act::MOTION, 29);  // mode 26's call does not look at it
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 8;
        r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);  // PR below R14
        r.f.put32(r.f.c.r[15] + 4, 0x14141414u);
        r.f.c.r[14] = A;
        r.f.c.r[4] = 0x44444444u;
        r.f.run_raw(kind.at(w.at));
        std::vector<uint32_t> v;
        for (const call_rec &c : r.f.calls) {
            v.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        }
        EXPECT_EQ(v, w.calls);
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x14141414u));
    }
}

// The model's points inside the reaction step's tests, its frame pushed (R14 = the actor): the tests from
// their start, the same call when they pass; past the call, action 192 fails them and nothing is called
// twice.
inline void reaction_inner_points(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t at;
        uint8_t action, reaction;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"0609B91A: braking with button 4", 0x0609B91Au, 97, 0, {game::F_0606B144, game::F_06069540}},
        {"0609B91A: action 95, no brake", 0x0609B91Au, 95, 0, {game::F_06069540}},
        {"0609B92A: braking with button 4", 0x0609B92Au, 98, 0, {game::F_0606B144, game::F_06069540}},
        {"0609B92A: past the call, action 192", 0x0609B92Au, 192, 0, {game::F_06069540}},
        {"0609B92A: its own reaction 184", 0x0609B92Au, 96, 184, {game::F_0606B144, kind.at(LANDING)}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(kind);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, 0xFFFFFFFFu);
        r.f.put16(A + act::PRESSED, 4);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 8;
        r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);  // PR below R14
        r.f.put32(r.f.c.r[15] + 4, 0x14141414u);
        r.f.c.r[14] = A;
        r.f.c.r[4] = 0x44444444u;
        r.f.run_raw(kind.at(w.at));
        std::vector<uint32_t> v;
        for (const call_rec &c : r.f.calls) {
            v.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        }
        EXPECT_EQ(v, w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the end by a jump";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x14141414u));
    }
}

}  // namespace stage_kind_a_step_cases
