// ST021.BIN's kind A (the leaper of guest/common/stage_leaper.h) as the stages that hold it run it (ST021.BIN
// itself, ST081.BIN 0x1AC lower, ST112.BIN 0x1EAC higher, ST122.BIN 0x14D4 higher, ST212.BIN 0x38C lower):
// its check dispatch (from its head and past its frame; the air check returning to the common end), its
// motion step, its reaction step, its ground attack check and its computer-control task (from its head
// and from its store of the new timer). Each module's test names its module and shift and the groups it
// holds; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/held_at.h"

namespace stage_leaper_frame_cases {

constexpr uint32_t A = 0x060C1000u;  // the actor
constexpr uint32_t C = 0x060C3000u;  // its control record
constexpr uint32_t O = 0x060C4000u;  // an opponent
constexpr uint32_t MOVES = 0x0609D522u, SPECIALS = 0x0609D8F2u, GROUND = 0x0609D6D2u, AIR = 0x0609D848u;
constexpr uint32_t CHECKS = 0x0609DA54u, CHECKS_PAST = 0x0609DA5Eu, COMMON_END = 0x0609DAA4u;
constexpr uint32_t MOTION = 0x0609DAAEu, REACTION = 0x0609DB18u, SET_184 = 0x0609CA12u;
constexpr uint32_t SET_23 = 0x0609C95Eu, SET_24 = 0x0609C990u, SET_161 = 0x0609C9CAu;
constexpr uint32_t TASK = 0x0609DB6Cu, TASK_TIMER = 0x0609DC2Cu, CHOICE = 0x0609DC78u;

inline uint32_t done_of(uint32_t slot) {
    return A + act::COMMANDS + 4 * slot + 2;
}
inline std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The checks in the order movement, specials, ground, air, by the check byte, none with a reaction
// pending; a non-zero low byte from the specials or the ground check ends the run; the air check returns
// to the common end. R0: the last value read or returned, sign-extended. `past`: the module enters it
// past its frame too.
inline void check_dispatch(const stage_held_at &K, bool past_entry = false) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t special_r0, ground_r0, air_r0;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"a pending reaction runs no check", 0x85, 0x0F, 0, 0, 0, {}, 0xFFFFFF85u},
        {"no flags", 0, 0xF0, 0, 0, 0, {}, 0xFFFFFFF0u},
        {"all, none starts", 0, 0x0F, 0, 0, 0x1FF, {MOVES, SPECIALS, GROUND, AIR}, 0xFFFFFFFFu},
        {"the movement's result does not end the run", 0, 0x05, 0, 0, 0, {MOVES, SPECIALS}, 5},
        {"a special ends the run", 0, 0x0F, 1, 0, 0, {MOVES, SPECIALS}, 1},
        {"a special's high bits are ignored", 0, 0x06, 0x100, 0, 0, {SPECIALS, GROUND}, 6},
        {"the ground check ends the run", 0, 0x0A, 0, 0x81, 0, {GROUND}, 0xFFFFFF81u},
        {"the air check alone", 0, 0x08, 1, 1, 2, {AIR}, 2},
    };
    for (const bool past : {false, true}) {
        if (past && !past_entry) continue;
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(r.name) + (past ? ", past the frame" : ""));
            guest_fixture f(K.m);
            f.fill(A, A + 440, 0);
            f.put8(A + act::REACTION, r.reaction);
            f.put8(A + act::CHECKS, r.flags);
            f.stub(K.at(MOVES), [](sh2_ctx &c) { c.r[0] = 0x77; });
            f.stub_ret(K.at(SPECIALS), r.special_r0);
            f.stub_ret(K.at(GROUND), r.ground_r0);
            f.stub_ret(K.at(AIR), r.air_r0);
            f.c.r[4] = A;
            if (!past) {
                f.run(K.at(CHECKS));
            } else {
                const uint32_t sp = f.c.r[15], pr = f.c.pr, r14 = f.c.r[14];
                f.push_arg(r14);
                f.push_arg(pr);
                f.c.r[14] = A;
                f.c.r[0] = (uint32_t)(int32_t)(int8_t)r.reaction;
                f.run_raw(K.at(CHECKS_PAST));
                EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
                EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
                EXPECT_EQ(gt_hex(f.c.pr), gt_hex(pr));
            }
            std::vector<uint32_t> want;
            for (uint32_t a : r.calls) want.push_back(K.at(a));
            EXPECT_EQ(called(f), want);
            for (const call_rec &k : f.calls) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                if (k.addr == K.at(AIR)) {
                    EXPECT_EQ(gt_hex(k.pr), gt_hex(K.at(COMMON_END)));
                }
            }
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
            f.expect_ram_only({});
        }
    }
}

// The motion step: the kind's modes 26 to 29, GAME.BIN's for the rest; a re-run flag of exactly 1 runs
// the checks after the motion and is cleared, any other value stays.
inline void motion_step(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;  // model addresses, GAME.BIN's as they are
        uint8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, {0x0609CC58}, 0},
        {"mode 27", 27, 0, {0x0609CD70}, 0},
        {"mode 28", 28, 0, {0x0609CDD4}, 0},
        {"mode 29", 29, 0, {0x0609D05C}, 0},
        {"mode 25", 25, 0, {game::F_0606943C}, 0},
        {"mode 30", 30, 0, {game::F_0606943C}, 0},
        {"the checks again", 2, 1, {game::F_0606943C, CHECKS}, 0},
        {"a re-run flag of 2 stays", 2, 2, {game::F_0606943C}, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        for (uint32_t a : {0x0609CC58u, 0x0609CD70u, 0x0609CDD4u, 0x0609D05Cu, CHECKS}) f.stub(K.at(a));
        f.stub(game::F_0606943C, [](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + act::MOTION, 29); });  // read once
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        f.c.r[4] = A;
        f.run(K.at(MOTION));
        std::vector<uint32_t> want;
        for (uint32_t a : r.calls) want.push_back(a >= 0x06098000u ? K.at(a) : a);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun_after);
    }
}

// The reaction step: action 192 only from actions 96 to 98 with a negative X acceleration and a newly
// pressed 0x0004; then reaction 184 to the kind's setter, any other (0 too) to GAME.BIN's handler.
inline void reaction_step(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool to_192, own;
    } rows[] = {
        {"action 96", 96, 0xFFFFF000u, 4, 0, true, false},
        {"action 98, then reaction 184", 98, 0x80000000u, 4, 184, true, true},
        {"action 99", 99, 0xFFFFF000u, 4, 0, false, false},
        {"action 95", 95, 0xFFFFF000u, 4, 7, false, false},
        {"acceleration 0", 97, 0, 4, 0, false, false},
        {"button 0x0001", 97, 0xFFFFF000u, 1, 0, false, false},
        {"reaction 184", 16, 0, 0, 184, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.stub(game::F_06069540);
        f.stub(K.at(SET_184));
        f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::REACTION, r.reaction);
        f.c.r[4] = A;
        f.run(K.at(REACTION));
        std::vector<uint32_t> want;
        if (r.to_192) want.push_back(game::F_0606B144);
        want.push_back(r.own ? K.at(SET_184) : game::F_06069540);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::REACTION), r.reaction) << "not cleared";
    }
}

// The ground attack check: slots 2 and 3 (not in action 23), slot 4 (not in action 24), then the newly
// pressed buttons by the held directions sampled first; action 161's attack box after its setter. The
// module may enter it at slot 3's dash (`slot3_dash`, canonical 0609D71C) or at action 160
// (`action_160`, 0609D76C), with the frame and its word pushed, R14 = the actor, R13 = 0, R11 = 1.
inline void ground_check(const stage_held_at &K, bool slot3_dash = false, bool action_160 = false) {
    constexpr uint32_t BOX = 0x0609793Cu;
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> done;  // slots completed
        uint16_t held, pressed;
        uint32_t setter;  // model or GAME.BIN address; 0: none, R0 = 0
        int facing;       // -1: unchanged
        std::vector<uint32_t> still_done;
    } rows[] = {
        {"slot 2 faces 0", 16, {2}, 0, 0, SET_23, 0, {}},
        {"slot 2 wins over slot 3", 16, {2, 3}, 0, 0, SET_23, 0, {3}},
        {"slot 3 faces 1", 16, {3}, 0, 0, SET_23, 1, {}},
        {"action 23 ignores slots 2 and 3", 23, {2, 3}, 0, 1, game::F_0606AF70, -1, {2, 3}},
        {"action 23 still takes slot 4", 23, {2, 4}, 0, 0, SET_24, -1, {2}},
        {"action 24 ignores slot 4", 24, {4}, 0, 4, game::F_0606AF0C, -1, {4}},
        {"action 24 takes slot 2", 24, {2, 4}, 0, 0, SET_23, 0, {4}},
        {"no direction, 0x0001 before 0x0004", 16, {}, 0, 5, game::F_0606AF70, -1, {}},
        {"one direction, 0x0001", 16, {}, 0x80, 1, game::F_0606AFA2, -1, {}},
        {"one direction, 0x0004 with its box", 16, {}, 0x40, 4, SET_161, -1, {}},
        {"0x20 with a direction", 16, {}, 0x60, 1, game::F_0606B058, -1, {}},
        {"0x20, 0x0004", 16, {}, 0x20, 4, game::F_0606AFD4, -1, {}},
        {"jump alone starts nothing", 16, {}, 0x10, 5, 0, -1, {}},
        {"both directions start nothing", 16, {}, 0xC0, 5, 0, -1, {}},
        {"no button", 16, {}, 0x80, 0x1002, 0, -1, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.fill(BOX, BOX + 24, 0xEE);
        for (uint32_t a : {game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                           game::F_0606AFD4, game::F_0606E0E0})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = 0; });
        for (uint32_t a : {SET_23, SET_24, SET_161})
            f.stub(K.at(a), [](sh2_ctx &c) { sh2_bus_wr16(c.r[4] + act::HELD, 0xFFFF); });  // sampled before
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, 7);
        for (uint32_t s : r.done) f.put8(done_of(s), 1);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(K.at(GROUND));
        std::vector<uint32_t> want;
        if (r.setter) want.push_back(r.setter >= 0x06098000u ? K.at(r.setter) : r.setter);
        if (r.setter == SET_161) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 7u : (uint32_t)r.facing);
        for (uint32_t s : {2u, 3u, 4u}) {
            const bool was = std::find(r.done.begin(), r.done.end(), s) != r.done.end();
            const bool stays = std::find(r.still_done.begin(), r.still_done.end(), s) != r.still_done.end();
            EXPECT_EQ(f.get8(done_of(s)), was && stays ? 1u : 0u) << "slot " << s;
        }
        if (r.setter == SET_161) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX));
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
            EXPECT_EQ(f.get8(BOX + 4), 184u);
            EXPECT_EQ(f.get8(BOX + 5), 26u);
            const uint16_t words[9] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX + 6 + 2 * i), words[i]) << "word " << i;
            EXPECT_EQ(f.get32(BOX), 0xEEEEEEEEu) << "bytes 0 to 3 not written";
        }
    }
    struct inner {
        const char *name;
        bool present;
        uint32_t entry, setter, ret;  // ret 0: not checked
    } inners[] = {
        {"slot 3's dash", slot3_dash, 0x0609D71Cu, SET_23, 0},
        {"action 160", action_160, 0x0609D76Cu, game::F_0606AF0C, 0x0609D774u},
    };
    for (const inner &n : inners) {
        if (!n.present) continue;
        SCOPED_TRACE(n.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        f.put8(done_of(3), 1);
        f.stub(n.setter >= 0x06098000u ? K.at(n.setter) : n.setter);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        uint32_t saved[4];
        const uint8_t regs[4] = {14, 13, 12, 11};
        for (int i = 0; i < 4; ++i) saved[i] = f.c.r[regs[i]], f.push_arg(saved[i]);
        f.push_arg(pr);
        f.push_arg(0);  // the held directions' word
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1;
        f.run_raw(K.at(n.entry));
        EXPECT_EQ(called(f), std::vector<uint32_t>{n.setter >= 0x06098000u ? K.at(n.setter) : n.setter});
        if (n.ret) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(K.at(n.ret)));
        }
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get8(A + act::FACING), n.setter == SET_23 ? 1u : 7u);
        EXPECT_EQ(f.get8(done_of(3)), n.setter == SET_23 ? 0u : 1u);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.pr), gt_hex(pr));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gt_hex(f.c.r[regs[i]]), gt_hex(saved[i]));
    }
}

// The control task over a waiting, starting, running and vanished actor; and, where the module enters it
// there (`timer_entry`), at its store of the new re-target timer.
inline void control_task(const stage_held_at &K, bool timer_entry = false) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run, timer;
        uint8_t event;
        uint32_t target_found, nearest;
        std::vector<uint32_t> calls;  // model or GAME.BIN and kernel addresses
        uint16_t state_after, timer_after;
        bool pads_cleared;
    } rows[] = {
        {"waiting for the actor", 0, 0, 4, 9, 0, 0, 0, {}, 0, 9, true},
        {"the actor ready", 0, 1, 4, 9, 0, 0, 0, {game::F_0606C5F0}, 16, 0, true},
        {"a running timer counts down", 16, 1, 4, 9, 0, O, 0, {game::F_0606EA28}, 16, 8, true},
        {"timer 0 picks a target",
         16,
         1,
         4,
         0,
         0,
         O,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, CHOICE, game::F_0606CBF8},
         16,
         0x0034,
         true},
        {"no opponent: neither choice nor guard",
         16,
         1,
         4,
         0,
         0,
         0,
         0,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606EA28},
         16,
         0x0434,
         true},
        {"the event byte: no pad words, no progress", 0, 1, 4, 9, 1, 0, 0, {}, 0, 9, false},
        {"the actor's state 2 ends the task", 16, 2, 4, 9, 0, 0, 0, {k0::F_060093FA}, 49, 9, false},
        {"a freed actor ends the task", 0, 0, 0, 9, 0, 0, 0, {k0::F_060093FA}, 49, 9, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.fill(C, C + 128, 0);
        f.put16(C + ctl::STATE, r.state);
        f.put32(C + ctl::ACTOR, A);
        f.put16(C + ctl::RETARGET, r.timer);
        f.put16(A + act::RUN, r.actor_run);
        f.put16(A + act::STATE, r.actor_state);
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(k0::STORY_EVENT, r.event);
        const uint32_t found = r.target_found, nearest = r.nearest;
        f.stub(game::F_0606ECF2, [found](sh2_ctx &c) { c.r[0] = found; });
        f.stub(game::F_0606EA28, [nearest](sh2_ctx &c) { c.r[0] = nearest; });
        if (r.timer == 0) f.random_script({r.nearest ? 0x1234u : 0x5634u});
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA}) f.stub(a);
        f.stub(K.at(CHOICE));
        f.c.r[4] = C;
        f.run(K.at(TASK));
        std::vector<uint32_t> want;
        for (uint32_t a : r.calls) want.push_back(a >= 0x06098000u ? K.at(a) : a);
        EXPECT_EQ(called(f), want);
        for (const call_rec &k : f.calls) {
            if (k.addr == K.at(CHOICE)) {
                EXPECT_EQ(gt_hex(k.pr), gt_hex(K.at(0x0609DC4Cu)));  // the tail past the choice
            }
            if (k.addr == K.at(CHOICE) || k.addr == game::F_0606CBF8 || k.addr == k0::F_060093FA ||
                k.addr == game::F_0606C70E) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
            }
        }
        EXPECT_EQ(f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(C + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(f.get16(A + act::HELD), r.pads_cleared ? 0u : 0x1111u);
        if (r.state_after == 16 && r.state == 0) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        }
    }
    if (timer_entry) {
        SCOPED_TRACE("from the new timer's store");
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        f.fill(C, C + 128, 0);
        f.put16(C + ctl::STATE, 16);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::TARGET, O);
        f.stub(game::F_0606C70E);
        f.stub_ret(game::F_0606EA28, 0);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        for (uint32_t v : {f.c.r[14], f.c.r[13], f.c.r[12], pr}) f.push_arg(v);
        const uint32_t r12 = f.c.r[12], r13 = f.c.r[13], r14 = f.c.r[14];
        f.c.r[14] = C, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[0] = 321;
        f.run_raw(K.at(TASK_TIMER));
        EXPECT_EQ(f.get16(C + ctl::RETARGET), 321u);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606C70E, game::F_0606EA28}));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.pr), gt_hex(pr));
        EXPECT_EQ(f.c.r[12], r12);
        EXPECT_EQ(f.c.r[13], r13);
        EXPECT_EQ(f.c.r[14], r14);
    }
}

}  // namespace stage_leaper_frame_cases
