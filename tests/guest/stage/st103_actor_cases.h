// The entries inside the sub-step loop of ST103.BIN's actor routine (guest/common/stage_st103_actor.cpp),
// run for every stage that holds it with that stage's `stage_actor` record and rows: each entry runs the
// sub-step from its own address (its calls with their return points, through a register as entered
// where the case loaded it), then the join and the rest of the frame; and the contact mark and the new
// frame's offsets.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "stage/actor_cases.h"

namespace st103_actor_cases {

constexpr uint32_t RR = 0x060C7000;  // a routine handed in R2 or R3

// An entry inside the sub-step: where it is entered, the register holding a routine (0: none), the
// calls it makes as {routine, return point} and whether the check bits end cleared.
struct entry_row {
    const char *name;
    uint32_t entry;
    int reg;
    calls routines;
    bool clears_checks;
};

// `empty` is the stage's empty routine (interpreted); `stubs` the stage's routines the rows name.
inline void entries_inside_the_step(const stage_actor &K, const std::vector<entry_row> &rows,
                                    std::initializer_list<uint32_t> stubs) {
    using stage_actor_cases::A;
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_actor_cases::rig r(K);
        r.f.allow_miss(K.empty);
        r.f.stub(RR);
        for (uint32_t a : stubs) r.f.stub(a);
        r.f.put8(A + act::CHECKS, 0x0F);
        r.f.put16(A + act::SUBSTEP, 32);  // this sub-step ends the frame
        if (w.reg) r.f.c.r[w.reg] = RR;
        r.enter(w.entry);
        r.expect_returned();
        std::vector<uint32_t> of = {RR, K.empty, game::F_0606943C};
        of.insert(of.end(), stubs.begin(), stubs.end());
        calls seen;
        for (const call_rec &c : r.f.calls)
            for (uint32_t a : of)
                if (c.addr == a) {
                    seen.push_back({c.addr, c.pr});
                    break;
                }
        EXPECT_EQ(seen, w.routines);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.clears_checks ? 0u : 0x0Fu);
        EXPECT_EQ(r.count(game::F_0606D6DE), 1u) << "the frame reloaded";
        EXPECT_EQ(r.count(game::F_0606D66E), 0u) << "no further sub-step";
        EXPECT_EQ(r.count(game::F_0606D782), 1u) << "the frame's end";
        EXPECT_EQ(r.f.get16(A + act::TICKS), 2u) << "the sub-step counted";
    }
}

// 06099380 and 060993B8: the contact mark of a flagged new frame (not during a hold), the offsets of a
// new frame by R2 and the frame's vertical byte, then the rest of the loop.
inline void new_frame_mark_and_offsets(const stage_actor &K) {
    using stage_actor_cases::A;
    struct row {
        const char *name;
        uint32_t entry;
        int16_t hold;
        uint32_t r2;
        int8_t dy;
        uint32_t contact;
        int32_t dx16, dh16;
    } rows[] = {
        {"mark", 0x06099380, 0, 0, 0, 0xFFFFFFFFu, 0, 0},
        {"no mark during a hold", 0x06099380, 3, 0, 0, 0x55u, 0, 0},
        {"offsets -1 and -128", 0x060993B8, 0, 0xFFFFFFFFu, -128, 0x55u, -0x10000, -0x800000},
        {"offsets -3 and -3: X back 3.0, the height 3 units up", 0x060993B8, 0, 0xFFFFFFFDu, -3, 0x55u,
         -0x30000, -0x30000},
        {"offsets 5 and 2", 0x060993B8, 0, 5, 2, 0x55u, 0x50000, 0x20000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        stage_actor_cases::rig r(K);
        r.f.put32(A + act::CONTACT, 0x55);
        r.f.put16(A + act::PAUSE, (uint16_t)w.hold);
        r.f.put16(A + act::FRAME_TIMER, 1);  // no further offsets in this pass
        r.f.put8(A + act::FRAME_DY, (uint8_t)w.dy);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::HEIGHT, 0x02000000);
        r.f.put16(A + act::SUBSTEP, 32);
        r.f.put8(A + act::REACTION, 7);
        r.f.c.r[2] = w.r2;
        r.enter(w.entry);
        r.expect_returned();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x01000000 + w.dx16));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0x02000000 + w.dh16));
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
    }
}

// The frame's sub-step count starts at 0 whatever R10 held: the first sub-step of a frame already counts
// for the contact mark of a flagged frame.
inline void sub_step_count_starts_at_zero(const stage_actor &K) {
    using stage_actor_cases::A;
    for (uint32_t r10 : {0u, 0xFFFFFFFFu, 0x80000000u}) {
        SCOPED_TRACE(gt_hex(r10));
        stage_actor_cases::rig r(K);
        r.f.put8(A + act::FRAME_HIT, 1);
        r.f.put32(A + act::CONTACT, 0x55);
        r.f.c.r[10] = r10;
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), "FFFFFFFF");
    }
}

}  // namespace st103_actor_cases
