// The per-frame steps of ST032.BIN's third kind that ST032.BIN holds at the model's addresses and
// ST091.BIN (its second fighter kind) 0x63C8 lower, one body for both: the command recognisers, the
// command-special step and the reaction step. Each module's test names its module and shift and runs
// these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "runtime/sh2_mem.h"

using stage_kind_c = stage_held_at;

namespace stage_kind_c_cases {

constexpr uint32_t A = 0x060C5400u, OTHER = 0x060C5800u;
constexpr uint32_t DONE_8 = 322, DONE_9 = 326;

inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

inline void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// GAME.BIN's standard recognisers, then slots 8 and 9 from the kind's tables, the last as a tail call.
inline void command_recognisers(const stage_kind_c &k) {
    guest_fixture f(k.m);
    actor(f);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C, [](sh2_ctx &x) { x.r[4] = 0; });  // R4 is the callee's to change
    f.run(k.at(st032::F_060A210E));
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(k.at(0x060A2118u)));
    EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(k.at(0x060A2124u)));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(f.calls[2].r[6], 9u);
    for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR));  // the last one as a tail call
    EXPECT_EQ(gt_hex(f.calls[2].r[14]), gt_hex(GT_CANARY + 14));
}

// Action 216 from slot 8 (facing 0) or else slot 9 (facing 1), the completed byte cleared, R0 = 1; a
// byte other than 1 is not complete.
inline void command_specials(const stage_kind_c &k) {
    struct row {
        const char *name;
        uint32_t done8, done9;
        bool starts;
        uint32_t facing_after, done8_after, done9_after, ret;
    };
    const row rows[] = {
        {"slot 8: facing 0", 1, 0, true, 0, 0, 0, 0x060A24D4u},
        {"slots 8 and 9: slot 8 only", 1, 1, true, 0, 0, 1, 0x060A24D4u},
        {"slot 9: facing 1", 0, 1, true, 1, 0, 0, 0x060A24F0u},
        {"flag 2 is not complete", 2, 0, false, 7, 2, 0, 0},
        {"none", 0, 0, false, 7, 0, 0, 0},
    };
    const uint32_t START = k.at(st032::F_060A1F8E);
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        uint32_t facing_at_start = 0xFF;
        f.stub(START, [&f, &facing_at_start](sh2_ctx &x) {
            facing_at_start = f.get8(A + act::FACING);
            x.r[4] = 0;
        });
        f.put8(A + act::FACING, 7);
        f.put8(A + DONE_8, w.done8);
        f.put8(A + DONE_9, w.done9);
        f.run(k.at(st032::F_060A24BA));
        EXPECT_EQ(order(f), w.starts ? std::vector<uint32_t>{START} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.pr), gt_hex(k.at(w.ret)));
        }
        EXPECT_EQ(f.c.r[0], w.starts ? 1u : 0u);
        if (w.starts) {
            EXPECT_EQ(facing_at_start, w.facing_after);  // the facing is set before the start
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(A + DONE_8), w.done8_after);
        EXPECT_EQ(f.get8(A + DONE_9), w.done9_after);
    }
}

// The charge on the hitter in actions 64 to 66 with a reaction pending, the action-192 rule, then the
// reaction-184 starter or GAME.BIN's reaction step as a tail call.
inline void reaction_step(const stage_kind_c &k) {
    struct row {
        const char *name;
        uint32_t action, ax, pressed, reaction, hitter;
        std::vector<uint32_t> calls;
        uint32_t score_after;
    };
    const uint32_t FALL = game::F_0606B144, R184 = k.at(st032::F_060A1E80), COMMON = game::F_06069540;
    // clang-format off
    const row rows[] = {
        {"65 reacting, no hitter", 65, 0, 0, 7, 0, {COMMON}, 0x8000},
        {"65 reacting 184: the hitter loses 4 first", 65, 0, 0, 184, OTHER, {R184}, 0x7FFC},
        {"64 reacting", 64, 0, 0, 3, OTHER, {COMMON}, 0x7FFC},
        {"64 reacting 184", 64, 0, 0, 184, OTHER, {R184}, 0x7FFC},
        {"66 reacting", 66, 0, 0, 3, OTHER, {COMMON}, 0x7FFC},
        {"63 reacting: no charge", 63, 0, 0, 3, OTHER, {COMMON}, 0x8000},
        {"67 reacting: no charge", 67, 0, 0, 3, OTHER, {COMMON}, 0x8000},
        {"65 not reacting: no charge", 65, 0, 0, 0, OTHER, {COMMON}, 0x8000},
        {"184 outside 64..66: straight to its starter", 16, 0, 0, 184, OTHER, {R184}, 0x8000},
        {"96 slowing, button 4, then 184", 96, 0xFFFF0000u, 0x0004, 184, 0, {FALL, R184}, 0x8000},
        {"98 slowing, button 4", 98, 0x80000000u, 0x0005, 0, 0, {FALL, COMMON}, 0x8000},
        {"95 does not fall", 95, 0xFFFF0000u, 0x0004, 0, 0, {COMMON}, 0x8000},
        {"99 does not fall", 99, 0xFFFF0000u, 0x0004, 0, 0, {COMMON}, 0x8000},
        {"96 not slowing", 96, 0, 0x0004, 0, 0, {COMMON}, 0x8000},
        {"97 another button", 97, 0xFFFF0000u, 0x0001, 0, 0, {COMMON}, 0x8000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        f.fill(OTHER, OTHER + 440, 0);
        f.put16(OTHER + act::SCORE, 0x8000);
        f.stub(FALL, [](sh2_ctx &x) { x.r[4] = 0; });  // R4 is the callee's to change
        for (uint32_t s : {R184, COMMON}) f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::HITTER, w.hitter);
        f.run(k.at(st032::F_060A264A));
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            if (c.addr == FALL) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(k.at(0x060A26A6u)));
            }
        }
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.get16(OTHER + act::SCORE)), gt_hex(w.score_after));
        f.expect_ram_only({{OTHER + act::SCORE, OTHER + act::SCORE + 2}});
    }
}

}  // namespace stage_kind_c_cases
