// The actor routine from its sub-step loop on: the pace, the sub-step's steps and kind cases, the hold,
// the frame's mirror and displacement, the tick counter, the frame end's screen test, the state tails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t ROOT = 0x060992ECu, FRAME_END = 0x06099336u;

struct loop_rig {
    guest_fixture f{&st162_module};
    int16_t frame_x = 5;
    int8_t frame_dx = 3;
    int16_t screen_x = 100, screen_y = 100;
    loop_rig() {
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::KIND, 84);
        f.put16(A + act::FRAME_TIMER, 1);
        f.put8(k0::STORY_EVENT, 0);
        // The frame loader reloads the frame's X offset and step at every sub-step.
        f.stub(game::F_0606D6DE, [this](sh2_ctx &) {
            f.put16(A + act::FRAME_X, (uint16_t)frame_x);
            f.put8(A + act::FRAME_DX, (uint8_t)frame_dx);
        });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &) {
            f.put16(A + act::SCREEN_X, (uint16_t)screen_x);
            f.put16(A + act::SCREEN_Y, (uint16_t)screen_y);
        });
        for (uint32_t a : {game::F_0606D66E, game::F_0606CF74, game::F_0606943C, game::F_0606D782,
                           k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
    }
    // Runs `entry` inside the routine: its frame pushed, its registers set (R10 = sub-steps so far).
    void run(uint32_t entry, uint32_t r10 = 0, uint32_t r0 = 0) {
        for (int n = 0; n < 9; ++n) f.push_arg(n == 7 ? SH2_SENTINEL_PR : 0xA5A50000u + (uint32_t)n);
        sp = f.c.r[15];
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1, f.c.r[10] = r10;
        f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT, f.c.r[0] = r0;
        f.calls.clear();
        f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 36)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50006");
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (const call_rec &r : f.calls) n += r.addr == a;
        return n;
    }
    uint32_t sp = 0;
};

// The pace: N = 32 during an event, else speed / 2 + 30; the accumulator gains 32 per sub-step and
// loses N when the loop ends.
TEST(St162Actor, Pace) {
    struct row {
        const char *name;
        uint8_t event, speed;
        int16_t acc;
        size_t substeps;
        int16_t acc_after;
    };
    // Entered at the loop's bottom: the first pass's bookkeeping, then the loop head.
    const row rows[] = {
        {"an event: one sub-step a frame", 1, 200, 0, 1, 0}, {"speed 0 from 0: one", 0, 0, 0, 1, 2},
        {"speed 0 from 28: one", 0, 0, 28, 1, 30},           {"speed 0 from 30: none", 0, 0, 30, 0, 0},
        {"speed 255 from 0: five", 0, 255, 0, 5, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r;
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put16(A + act::SUBSTEP, (uint16_t)w.acc);
        r.run(ROOT);
        EXPECT_EQ(r.count(game::F_0606943C), w.substeps);
        EXPECT_EQ(r.count(game::F_0606D66E), w.substeps);
        EXPECT_EQ((int16_t)r.f.get16(A + act::SUBSTEP), w.acc_after);
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the boxes once, at the loop's end";
        EXPECT_EQ(r.count(k0::F_0600F0A8), 1u) << "drawn";
    }
}

// One sub-step: the steps in order, the check flags for one sub-step, the kind cases by the table.
TEST(St162Actor, SubStep) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t table;  // the kind's sub-step offset in the image (the image is zeros otherwise)
        int16_t hold, delay;
        std::vector<uint32_t> calls;
    };
    const uint32_t TM = game::F_0606D66E, DK = game::F_0606CF74, CM = game::F_0606943C, LD = game::F_0606D6DE,
                   BX = game::F_0606D782, PL = game::F_0606D2BC, DR = k0::F_0600F0A8, E = st162::EMPTY_STEP;
    const row rows[] = {
        {"kind 84 and up: the common step", 200, 0, 0, 0, {TM, DK, CM, LD, BX, PL, DR}},
        {"a kind GAME.BIN runs", 3, 184, 0, 0, {TM, DK, game::F_06080720, game::F_0608077A, LD, BX, PL, DR}},
        {"kind A's steps", 4, 360, 0, 0, {TM, DK, st162::F_0609ACD4, st162::F_0609AD2E, LD, BX, PL, DR}},
        {"kind B's steps", 5, 656, 0, 0, {TM, DK, st162::F_0609F094, st162::F_0609F0F6, LD, BX, PL, DR}},
        {"a block of two interpreted calls", 6, 200, 0, 0, {TM, DK, E, E, LD, BX, PL, DR}},
        {"a block of one", 7, 1040, 0, 0, {TM, DK, E, LD, BX, PL, DR}},
        {"the block handed on through R3", 8, 1050, 0, 0, {TM, DK, E, LD, BX, PL, DR}},
        {"held: only the frame loaded", 84, 0, 3, 0, {LD, BX, PL, DR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r;
        for (uint32_t a : {game::F_06080720, game::F_0608077A, st162::F_0609ACD4, st162::F_0609AD2E,
                           st162::F_0609F094, st162::F_0609F0F6, st162::EMPTY_STEP})
            r.f.stub(a);
        r.f.put8(A + act::KIND, w.kind);
        if (w.kind < 84) r.f.put16(st162::STEP_CASES + 2u * w.kind, (uint16_t)w.table);
        r.f.put16(A + act::PAUSE, (uint16_t)w.hold);
        r.f.put16(A + act::SUBSTEP, 28);  // one sub-step, then the end (speed 0)
        r.f.put8(A + act::CHECKS, 0x40);
        r.f.put8(A + act::FRAME_CHECK, 0x05);
        r.run(ROOT);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_06080720 || c.addr == st162::EMPTY_STEP || c.addr == game::F_0606943C) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.hold ? 0x40u : 0u)
            << "the flags cleared after the kind's steps";
    }
    // The frame's check flags join the sub-step's only while the input delay is 0.
    for (int16_t delay : {0, 2}) {
        SCOPED_TRACE(delay);
        loop_rig r;
        uint32_t seen = 0;
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { seen = r.f.get8(A + act::CHECKS); });
        r.f.put16(A + act::INPUT_DELAY, (uint16_t)delay);
        r.f.put16(A + act::SUBSTEP, 28);
        r.f.put8(A + act::CHECKS, 0x40);
        r.f.put8(A + act::FRAME_CHECK, 0x05);
        r.run(ROOT);
        EXPECT_EQ(seen, delay == 0 ? 0x45u : 0x40u);
    }
}

// The frame loaded each sub-step: the contact re-armed on an attack frame's first tick, the mirror by
// the facing, the displacement on the first tick, the reaction cleared and the tick counter's wrap.
TEST(St162Actor, FrameOfTheSubStep) {
    struct row {
        const char *name;
        uint8_t facing;
        int8_t hit;
        int16_t timer, hold;
        uint32_t contact_after;
        int16_t frame_x_after;
        uint32_t x_after;
    };
    // Entered at the loop's bottom with the frame timer given (the stubbed timer step keeps it), then
    // one sub-step before the loop's end.
    const row rows[] = {
        {"facing 0, the first tick: moved +3.0 twice", 0, 1, 0, 0, 0xFFFFFFFFu, 5, 0x01060000},
        {"facing 1: mirrored, moved -3.0 twice", 1, 0, 0, 0, 0, -5, 0x00FA0000},
        {"facing 2 is not mirrored", 2, 0, 0, 0, 0, 5, 0x01060000},
        {"a later tick: no move, no re-arm", 0, 1, 1, 0, 0, 5, 0x01000000},
        {"held: no move, no re-arm", 0, 1, 0, 2, 0, 5, 0x01000000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        r.f.put16(A + act::PAUSE, (uint16_t)w.hold);
        r.f.put8(A + act::FRAME_HIT, (uint8_t)w.hit);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put16(A + act::SUBSTEP, 28);
        r.f.put16(A + act::TICKS, 1023);
        r.f.put8(A + act::REACTION, 9);
        r.f.put16(A + act::FRAME_X, (uint16_t)(w.facing & 1 ? -5 : 5));
        r.f.put8(A + act::FRAME_DX, (uint8_t)(w.facing & 1 ? -3 : 3));
        r.run(ROOT);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after))
            << "the entry's displacement, then the sub-step's";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact_after));
        EXPECT_EQ((int16_t)r.f.get16(A + act::FRAME_X), w.frame_x_after);
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 1u) << "1023 wraps to 0, then one more";
    }
}

// The frame end: the flip word, the pattern and draw words, the screen test widened by the margin.
TEST(St162Actor, FrameEnd) {
    struct row {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    };
    const row rows[] = {
        {"-63 drawn", 0, -63, 100, true},          {"-64 not", 0, -64, 100, false},
        {"383 drawn", 0, 383, 100, true},          {"384 not", 0, 384, 100, false},
        {"wide: -116 drawn", 53, -116, 100, true}, {"wide: -117 not", 53, -117, 100, false},
        {"wide: 436 drawn", 53, 436, 100, true},   {"wide: 437 not", 53, 437, 100, false},
        {"wide: Y -116 drawn", 53, 0, -116, true}, {"wide: Y -117 not", 53, 0, -117, false},
        {"Y 479 drawn", 53, 0, 479, true},         {"Y 480 not, not widened", 53, 0, 480, false},
    };
    const int32_t saved = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        loop_rig r;  // a fresh runtime: the margin set after it
        sh2_wide_x = w.wide;
        r.screen_x = w.x, r.screen_y = w.y;
        r.f.put8(A + act::FACING, 1);
        r.f.put8(A + act::FRAME_FLIP, 2);
        r.f.put8(A + obj::BOX_PATTERN, 0x9A);
        r.f.put16(A + act::COLOUR, 0x1234);
        r.run(FRAME_END, 0, act::FACING);
        EXPECT_EQ(r.f.get16(A + act::FLIP), 0x30u);
        EXPECT_EQ(r.f.get16(A + act::PATTERN), 0x9Au);
        EXPECT_EQ(r.f.get16(A + act::DRAW_WORD), 0x1234u);
        const auto &calls = r.f.calls;
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0].addr, game::F_0606D2BC);
        EXPECT_EQ(gt_hex(calls[0].r[4]), gt_hex(A + act::DRAW));
        EXPECT_EQ(gt_hex(calls[0].r[5]), gt_hex(A + act::POS));
        EXPECT_EQ(gt_hex(calls[0].r[6]), gt_hex(A + act::ANIM));
        ASSERT_EQ(r.count(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(calls[1].r[4]), gt_hex(A + act::DRAW));
            EXPECT_EQ(gt_hex(calls[1].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        }
    }
    sh2_wide_x = saved;
    // The flips cancel: facing 1 and frame flip 1; facing 1 alone; frame flip 2 alone.
    const uint8_t flips[][3] = {{1, 1, 0x00}, {1, 0, 0x10}, {0, 2, 0x20}};
    for (const auto &fl : flips) {
        loop_rig r;
        r.f.put8(A + act::FACING, fl[0]);
        r.f.put8(A + act::FRAME_FLIP, fl[1]);
        r.run(FRAME_END, 0, act::FACING);
        EXPECT_EQ(r.f.get16(A + act::FLIP), fl[2]);
    }
}

// The state tails: the next state; the release from slot 3's entries only, drawn with pattern 0, the
// records freed by a jump.
TEST(St162Actor, StateTails) {
    for (uint16_t state : {0, 2}) {
        loop_rig r;
        r.f.put16(A + act::STATE, state);
        r.run(0x060993A0u);
        EXPECT_EQ(r.f.get16(A + act::STATE), state + 1u);
        EXPECT_TRUE(r.f.calls.empty()) << "nothing drawn";
    }
    for (uint32_t entry : {0x060993D0u, 0x060993F0u}) {
        SCOPED_TRACE(gt_hex(entry));
        loop_rig r;
        r.f.put16(A + act::STATE, 3);
        r.f.put8(A + act::SLOT, 3);
        r.f.put16(A + act::PATTERN, 7);
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS})
            for (uint32_t s = 0; s < 32; ++s) r.f.put32(t + 4 * s, 0x11110000u + s);
        r.run(entry);
        const bool whole = entry == 0x060993D0u;
        for (uint32_t t : {k0::STORY_PANEL_TABLE, k0::STORY_ACTORS, k0::STORY_SUBTASKS})
            for (uint32_t s = 0; s < 32; ++s)
                EXPECT_EQ(r.f.get32(t + 4 * s), whole && s == 3 ? 0u : 0x11110000u + s)
                    << gt_hex(t) << " " << s;
        EXPECT_EQ(r.f.get16(A + act::PATTERN), whole ? 0u : 7u);
        EXPECT_EQ(r.count(k0::F_0600F0A8), whole ? 1u : 0u);
        ASSERT_EQ(r.count(k0::F_060093FA), 1u);
        const call_rec &free = r.f.calls.back();
        EXPECT_EQ(free.addr, k0::F_060093FA);
        EXPECT_EQ(gt_hex(free.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(free.pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
    }
}

}  // namespace
