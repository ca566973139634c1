// The fighter of parameter block 0x0609364C that ST03VS.BIN holds at its own addresses and ST161.BIN
// (its shockwave fighter) 0xDAC lower, one body for both: the starters, the check sequence, the motion
// step, the reaction step, the ground check and the special sequences. Each module's test names its
// module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/held_at.h"

using stage_type_364c = stage_held_at;

namespace stage_type_364c_cases {

constexpr uint32_t A = 0x060C5400u;
constexpr uint32_t BG = 0xEEEEEEEEu;

inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
inline uint32_t done(uint32_t slot) {
    return A + act::COMMANDS + 4 * slot + 2;
}

// Every starter: the calls it makes (the carry first where it has one, the facing routine as a tail),
// the action, motion mode, posture, X speed and carried speed it writes and nothing else; the
// projectile only when the points were spent.
inline void starters_write_their_row(const stage_type_364c &k) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, motion;
        bool carry;
        int64_t vx;  // -1: not written
        bool carry_0, floor;
        uint32_t spend;  // R0 of the points' spending (0xFF: no such call)
    };
    const row rows[] = {
        {"dash", st03vs::F_0609D2F2, 23, 19, false, 0x00040000, true, false, 0xFF},
        {"back-step keeps the carry", st03vs::F_0609D324, 24, 19, false, 0xFFFE0000u, false, false, 0xFF},
        {"reaction 184 on the floor", st03vs::F_0609D352, 184, 2, false, -1, true, true, 0xFF},
        {"sliding attack", st03vs::F_0609D386, 168, 26, true, 0x00040000, false, false, 0xFF},
        {"strong shockwave", st03vs::F_0609D3BE, 217, 27, true, -1, false, false, 0xFF},
        {"weak shockwave", st03vs::F_0609D3F0, 216, 28, true, -1, false, false, 0xFF},
        {"rush 219", st03vs::F_0609D450, 219, 29, true, 0x00080000, false, false, 0xFF},
        {"rush 218", st03vs::F_0609D488, 218, 29, true, 0x00080000, false, false, 0xFF},
        {"rush 221", st03vs::F_0609D4C0, 221, 29, true, 0x00080000, false, false, 0xFF},
        {"rush 220", st03vs::F_0609D4F8, 220, 29, true, 0x00080000, false, false, 0xFF},
        {"projectile, points spent", st03vs::F_0609D530, 222, 30, false, -1, true, false, 0},
        {"projectile refused", st03vs::F_0609D530, 0, 0, false, -1, false, false, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00500000u);
        f.c.r[4] = A;
        const uint32_t spend = w.spend;
        f.stub(game::F_0606D428, [spend](sh2_ctx &x) { x.r[0] = spend; });
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E})
            f.stub(a, [](sh2_ctx &x) { x.r[4] = 0; });
        f.run(k.at(w.entry));
        std::vector<uint32_t> want;
        if (w.spend != 0xFF) want.push_back(game::F_0606D428);
        if (w.carry) want.push_back(game::F_0606C62E);
        if (w.spend == 0xFF || w.spend == 0) want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        if (w.carry) want.push_back(game::F_0606C66E);
        EXPECT_EQ(order(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.carry) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(k.at(w.entry + 0x0Au)));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        }
        if (w.spend == 1) {
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx < 0 ? BG : (uint32_t)w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry_0 ? 0u : BG));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.floor ? 0x00500000u : BG));
    }
}

// The check sequence: nothing while a reaction is pending; else bit 0, 2, 1, 3 of +273 in that order,
// bits 2 and 1 ending it when their check started something; the flags read afresh before each test.
inline void check_sequence_order(const stage_type_364c &k) {
    struct row {
        const char *name;
        uint8_t flags, reaction;
        uint32_t special_r0, ground_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = k.at(st03vs::F_0609DB7A), SPECIAL = k.at(st03vs::F_0609DF30),
                   GROUND = k.at(st03vs::F_0609DD28), AIR = k.at(st03vs::F_0609DE9A);
    const row rows[] = {
        {"every bit, nothing started", 0x1F, 0, 0, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a reaction pending", 0x0F, 5, 0, 0, {}},
        {"a special started", 0x0F, 0, 1, 0, {MOVE, SPECIAL}},
        {"a ground attack started", 0x0F, 0, 0, 0x101, {MOVE, SPECIAL, GROUND}},
        {"the low byte only", 0x0F, 0, 0x100, 0x100, {MOVE, SPECIAL, GROUND, AIR}},
        {"bits 1 and 3", 0x0A, 0, 0, 0, {GROUND, AIR}},
        {"bit 4 alone runs nothing", 0x10, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.stub(MOVE);
        f.stub_ret(SPECIAL, w.special_r0);
        f.stub_ret(GROUND, w.ground_r0);
        f.stub_ret(AIR, 1);
        f.run(k.at(st03vs::F_0609E068));
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
    // The flags are read afresh: a check that clears bit 3 keeps the air check from running.
    guest_fixture f(k.m);
    f.fill(A, A + 440, 0);
    f.put8(A + act::CHECKS, 0x0A);
    f.c.r[4] = A;
    f.stub(GROUND, [&f](sh2_ctx &x) {
        f.put8(A + act::CHECKS, 0);
        x.r[0] = 0;
    });
    f.run(k.at(st03vs::F_0609E068));
    EXPECT_EQ(order(f), (std::vector<uint32_t>{GROUND}));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(k.at(st03vs::F_0609E0A6)));
}

// The motion step: the two screen shakes (action 161 at frame 4, timer 3; action 168 at frame 3, timer
// 7), then the mode's routine (26 to 30 the fighter's own, others GAME.BIN's), then the re-run.
inline void motion_step_shakes_modes_and_rerun(const stage_type_364c &k) {
    struct row {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        uint8_t mode, rerun;
        bool shake;
        uint32_t mode_fn;
    };
    const row rows[] = {
        {"161 at frame 4, timer 3", 161, 4, 3, 26, 0, true, k.at(st03vs::F_0609D56A)},
        {"161 at frame 4, timer 2", 161, 4, 2, 27, 0, false, k.at(st03vs::F_0609D64C)},
        {"161 at frame 3, timer 3", 161, 3, 3, 28, 0, false, k.at(st03vs::F_0609D768)},
        {"168 at frame 3, timer 7", 168, 3, 7, 29, 0, true, k.at(st03vs::F_0609D89A)},
        {"168 at frame 4, timer 7", 168, 4, 7, 30, 0, false, k.at(st03vs::F_0609D9B0)},
        {"mode 25 is GAME.BIN's", 16, 0, 0, 25, 0, false, game::F_0606943C},
        {"mode 31 is GAME.BIN's, re-run", 16, 0, 0, 31, 1, false, game::F_0606943C},
        {"re-run flag 2 is no re-run", 16, 0, 0, 26, 2, false, k.at(st03vs::F_0609D56A)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.c.r[4] = A;
        for (uint32_t a : {game::F_0606F06C, w.mode_fn, k.at(st03vs::F_0609E068)}) f.stub(a);
        f.run(k.at(st03vs::F_0609E0CC));
        std::vector<uint32_t> want;
        if (w.shake) want.push_back(game::F_0606F06C);
        want.push_back(w.mode_fn);
        if (w.rerun == 1) want.push_back(k.at(st03vs::F_0609E068));
        ASSERT_EQ(order(f), want);
        if (w.shake) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(f.calls[0].r[5], 8u);
            EXPECT_EQ(f.calls[0].r[6], 16u);
        }
        EXPECT_EQ(gt_hex(f.calls[w.shake ? 1 : 0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// The reaction step: action 192 from actions 96 to 98 with a negative +148 and a newly pressed 0x04;
// then reaction 184 is the fighter's own setter, any other GAME.BIN's dispatcher, both as tails.
inline void reaction_step(const stage_type_364c &k) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool to_192;
        uint32_t tail;
    };
    const uint32_t OWN = k.at(st03vs::F_0609D352);
    const row rows[] = {
        {"falling 97, pressed: 192 then 184", 97, 184, 0xFFFFFFFFu, 0x04, true, OWN},
        {"falling 96, pressed", 96, 0, 0x80000000u, 0x05, true, game::F_06069540},
        {"action 99", 99, 0, 0xFFFFFFFFu, 0x04, false, game::F_06069540},
        {"action 95", 95, 184, 0xFFFFFFFFu, 0x04, false, OWN},
        {"+148 = 0 is not negative", 98, 0, 0, 0x04, false, game::F_06069540},
        {"no 0x04", 98, 0, 0xFFFFFFFFu, 0x01, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        for (uint32_t a : {game::F_0606B144, OWN, game::F_06069540})
            f.stub(a, [](sh2_ctx &x) { x.r[4] = 0; });
        f.run(k.at(st03vs::F_0609E19C));
        std::vector<uint32_t> want;
        if (w.to_192) want.push_back(game::F_0606B144);
        want.push_back(w.tail);
        EXPECT_EQ(order(f), want);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// The ground check: the dash commands (slots 2 and 3 outside action 23, slot 4 outside action 24), then
// the attacks by held direction and pressed button; 0x01 wins over 0x04; action 161 adds its box.
inline void ground_check(const stage_type_364c &k) {
    struct row {
        const char *name;
        uint8_t action;
        uint8_t d2, d3, d4;
        uint16_t held, pressed;
        uint32_t starter;  // 0: nothing started
        int facing;        // -1: not written (stays 7)
        uint8_t d2_after, d3_after, d4_after;
    };
    const uint32_t DASH = k.at(st03vs::F_0609D2F2), BACK = k.at(st03vs::F_0609D324),
                   SLIDE = k.at(st03vs::F_0609D386);
    const row rows[] = {
        {"slot 2: dash facing 0", 16, 1, 1, 0, 0, 0, DASH, 0, 0, 1, 0},
        {"slot 3: dash facing 1", 16, 0, 1, 1, 0, 0, DASH, 1, 0, 0, 1},
        {"dashing: slot 4 backs off", 23, 1, 0, 1, 0, 0, BACK, -1, 1, 0, 0},
        {"backing off: slot 4 ignored", 24, 0, 0, 1, 0, 0x01, game::F_0606AF70, -1, 0, 0, 1},
        {"still, 0x04: 160", 16, 0, 0, 0, 0x0002, 0x04, game::F_0606AF0C, -1, 0, 0, 0},
        {"forward, 0x01 and 0x04: 163", 16, 0, 0, 0, 0x0040, 0x05, game::F_0606AFA2, -1, 0, 0, 0},
        {"low and forward, 0x01: 170", 16, 0, 0, 0, 0x00A0, 0x01, game::F_0606B058, -1, 0, 0, 0},
        {"low, 0x04: the slide", 16, 0, 0, 0, 0x0020, 0x04, SLIDE, -1, 0, 0, 0},
        {"high and forward: nothing", 16, 0, 0, 0, 0x0090, 0x05, 0, -1, 0, 0, 0},
        {"no button: nothing", 16, 0, 0, 0, 0x0080, 0, 0, -1, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, 7);
        f.put8(done(2), w.d2);
        f.put8(done(3), w.d3);
        f.put8(done(4), w.d4);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        if (w.starter) f.stub(w.starter, [](sh2_ctx &x) { x.r[4] = 0; });
        f.run(k.at(st03vs::F_0609DD28));
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        if (w.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        EXPECT_EQ(f.get8(done(2)), w.d2_after);
        EXPECT_EQ(f.get8(done(3)), w.d3_after);
        EXPECT_EQ(f.get8(done(4)), w.d4_after);
    }
    // Action 161 and its box request, handed to GAME.BIN's box routine with the actor.
    guest_fixture f(k.m);
    f.fill(A, A + 440, 0);
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    f.put16(A + act::HELD, 0x0080);
    f.put16(A + act::PRESSED, 0x04);
    f.c.r[4] = A;
    f.stub(game::F_0606AF3E);
    f.stub(game::F_0606E0E0);
    f.run(k.at(st03vs::F_0609DD28));
    EXPECT_EQ(f.c.r[0], 1u);
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    const uint16_t box[9] = {16, 0xFFE8u, 0, 16, 24, 8, 48, 0xFFF0u, 0};
    EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 28u);
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(game::BOX_REQUEST + 6 + 2 * i), box[i]) << i;
    EXPECT_EQ(gt_hex(f.get32(game::BOX_REQUEST)), "EEEEEEEE");
}

// The special sequences: slots 8 to 13 in order, each with its button of the changed word (slot 9
// with none); a slot without its button stays set and the next is tried.
inline void special_sequences(const stage_type_364c &k) {
    struct row {
        const char *name;
        uint32_t slots;  // bit n: slot n completed
        uint16_t changed;
        uint32_t starter;
        int facing;
        uint32_t slots_after;
    };
    const row rows[] = {
        {"slot 8, 0x01: weak", 1u << 8, 0x01, k.at(st03vs::F_0609D3F0), -1, 0},
        {"slot 8, 0x04: strong", 1u << 8, 0x04, k.at(st03vs::F_0609D3BE), -1, 0},
        {"slot 8 without a button stays, slot 9 fires", 3u << 8, 0, k.at(st03vs::F_0609D530), -1, 1u << 8},
        {"slot 10, 0x05: 218 facing 0", 1u << 10, 0x05, k.at(st03vs::F_0609D488), 0, 0},
        {"slot 11, 0x04: 219 facing 1", 1u << 11, 0x04, k.at(st03vs::F_0609D450), 1, 0},
        {"slot 12, 0x01: 220 facing 0, 13 kept", 3u << 12, 0x01, k.at(st03vs::F_0609D4F8), 0, 1u << 13},
        {"slot 13, 0x04: 221 facing 1", 1u << 13, 0x04, k.at(st03vs::F_0609D4C0), 1, 0},
        {"no slot", 0, 0x05, 0, -1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        for (uint32_t n = 8; n <= 13; ++n) f.put8(done(n), (w.slots >> n) & 1u);
        f.put16(A + act::CHANGED, w.changed);
        f.c.r[4] = A;
        if (w.starter) f.stub(w.starter, [](sh2_ctx &x) { x.r[4] = 0; });
        f.run(k.at(st03vs::F_0609DF30));
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        if (w.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        for (uint32_t n = 8; n <= 13; ++n) EXPECT_EQ(f.get8(done(n)), (w.slots_after >> n) & 1u) << n;
    }
}

}  // namespace stage_type_364c_cases
