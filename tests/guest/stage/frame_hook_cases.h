// The frame hook that ST231.BIN and ST261.BIN hold at the same address (guest/common/
// stage_held_st231_hook.cpp): the two five-colour ranges' sets by the frame's parity, the once-per-stage
// end of the waves, and the hook's inner entries. Each module's test names its module and its four
// colour sets.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

struct stage_frame_hook {
    const sh2_module *m;
    uint32_t a1, a2, b1, b2;  // the first range's odd- and even-frame sets, then the second's
};

namespace stage_frame_hook_cases {

// A routine's frame as its prologue leaves it, for an entry past it: `slot` on top, then PR and the
// saved registers `saved` (last pushed first) holding their present values, so the epilogue gives them
// back; R15 then ends above the frame.
inline void frame(guest_fixture &f, uint32_t slot, std::initializer_list<int> saved) {
    f.c.r[15] -= 4 * (2 + saved.size());
    f.put32(f.c.r[15], slot);
    f.put32(f.c.r[15] + 4, f.c.pr);
    uint32_t at = f.c.r[15] + 8;
    for (int n : saved) f.put32(at, f.c.r[n]), at += 4;
    f.may_change = 1u << 15;
}

inline constexpr uint32_t TASK = 0x060C4000;  // the system task's record

inline void colours_then_the_end_once(const stage_frame_hook &k) {
    struct row {
        const char *name;
        uint32_t frames;
        int8_t phase, waves;
        uint32_t left;  // actors counted in slots 8 to 31
        uint8_t difficulty;
        bool ends;
    };
    const row rows[] = {
        {"odd frame, waves not over", 7, 0, 3, 0, 2, false},
        {"even frame, waves over, difficulty 0", 8, 0, 4, 0, 0, true},
        {"waves over, difficulty 2: the kinds made available", 9, 0, 5, 0, 2, true},
        {"an actor left", 8, 0, 4, 1, 2, false},
        {"a wave counter of -1 counts as below 4", 8, 0, -1, 0, 2, false},
        {"already ended: only the colours", 8, 2, 4, 0, 2, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{k.m};
        // The loader leaves R5 and R6 changed: each load sets its own.
        f.stub(game::F_06063B00, [](sh2_ctx &x) { x.r[5] = x.r[6] = 0xDEADu; });
        f.stub_ret(game::F_0606352A, w.left);
        f.put32(k0::STORY_FRAMES, w.frames);
        f.put8(TASK + 10, (uint8_t)w.phase);
        f.put8(k0::STORY_WAVES, (uint8_t)w.waves);
        f.put8(k0::DIFFICULTY, w.difficulty);
        f.fill(k0::AVAILABLE, k0::AVAILABLE + 64, 0);
        f.put8(k0::STORY_END, 0);
        f.c.r[4] = TASK;
        f.run(0x060994B0);
        const bool odd = w.frames & 1;
        std::vector<std::pair<uint32_t, uint32_t>> loads;  // {colours, entry}
        for (const call_rec &r : f.calls)
            if (r.addr == game::F_06063B00) {
                EXPECT_EQ(r.r[6], 4u);
                loads.push_back({r.r[4], r.r[5]});
            }
        EXPECT_EQ(loads, (std::vector<std::pair<uint32_t, uint32_t>>{{odd ? k.a1 : k.a2, 458},
                                                                     {odd ? k.b1 : k.b2, 647}}));
        const bool tested = w.phase == 0 && w.waves >= 4;
        EXPECT_EQ(f.calls.size(), tested ? 3u : 2u) << "the count of slots 8 to 31 only past the tests";
        if (tested) {
            EXPECT_EQ(f.calls[2].r[4] * 100 + f.calls[2].r[5], 831u);
        }
        EXPECT_EQ(f.get8(k0::STORY_END), w.ends ? 0xFFu : 0u);
        EXPECT_EQ((int8_t)f.get8(TASK + 10), w.ends ? 2 : w.phase);
        const bool marks = w.ends && w.difficulty != 0;
        for (uint32_t k = 0; k < 64; ++k) {
            const bool kind = k == 25 || k == 30 || k == 35 || k == 45;
            EXPECT_EQ(f.get8(k0::AVAILABLE + k), marks && kind ? 1u : 0u) << k;
        }
        if (marks) {
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(k0::AVAILABLE)) << "the table's base";
            EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(k0::AVAILABLE + 30));
            EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex(k0::AVAILABLE + 35));
            EXPECT_EQ(f.c.r[3], 1u);
        }
    }
}

// The hook's inner entries: the colour loads from R0's parity, the end test from R3 against R1.
inline void inner_entries(const stage_frame_hook &k) {
    guest_fixture f{k.m};
    f.stub(game::F_06063B00);
    f.stub_ret(game::F_0606352A, 0);
    f.put8(TASK + 10, 0);
    f.put8(k0::STORY_WAVES, 0);
    f.c.r[0] = 1;
    f.c.r[13] = k.a1;
    f.c.r[14] = game::F_06063B00;
    frame(f, TASK, {8, 13, 14});
    f.run(0x060994C4);
    ASSERT_EQ(f.calls.size(), 2u) << "the waves not over: no count";
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(k.a1));
    EXPECT_EQ(gt_hex(f.calls[0].pr), "060994D0");

    guest_fixture g{k.m};
    g.stub_ret(game::F_0606352A, 0);
    g.put8(TASK + 10, 0);
    g.put8(k0::STORY_END, 0);
    frame(g, TASK, {8, 13, 14});
    g.c.r[1] = 4;
    g.c.r[2] = k0::STORY_WAVES;
    g.c.r[3] = 4;
    g.run(0x060994FE);
    EXPECT_EQ(g.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(gt_hex(g.calls.at(0).pr), "0609950A");
}

}  // namespace stage_frame_hook_cases
