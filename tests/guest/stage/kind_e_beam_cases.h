// ST031.BIN's kind E's motion mode 32 (the beam), which ST031.BIN holds at the model's address and
// ST281.BIN 0x4E64 higher as its flyer's (one body for both). Each module's test names its module and
// shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_e_beam_cases {

// Runs one step of the beam's motion on a prepared actor record, then checks which callees it
// reaches and what it writes. A beam_rig stubs those callees, lays out the actor and two spare
// effect records, and enters the routine at its held address. Each case sets the fields that
// select a branch, runs once and reads the call log and memory back. The tables build a new rig
// per row, because logged calls and the swept depth would otherwise carry over. The branches
// covered are the end of the animation, step zero with its colour cycle, and step one with the
// beam.
inline std::vector<call_rec> ke_beam_calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ1 = 0x060D0000u, OBJ2 = 0x060D0400u;

// The allocator stub captures this, so a rig has to stay where it was built: a copy would still
// draw on the first object's queue.
struct beam_rig {
    guest_fixture f;
    uint32_t head;
    // Records the allocator stub hands out, front first. A case fills this after construction and
    // before run(); once it is empty the stub answers 0, meaning no record.
    std::vector<uint32_t> allocs;
    explicit beam_rig(const stage_held_at &K) : f(K.m), head(K.at(0x0609A044u)) {
        // Signed remainder with the divisor in R0 and the dividend in R1: 15 and 31 answer 1. A
        // zero divisor answers 0, since % by zero is undefined on the host.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_06063B00, game::F_0606FDA0,
                           k0::F_060082B4, game::F_0606AA00, K.at(0x0609963Au)})
            f.stub(a);
        // The actor starts at zero, so a case sets just the fields it depends on. The two records
        // start at 0xEE, so a field the routine sets to 0 can be told from one it left alone.
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 320, 0xEE);
        f.fill(OBJ2, OBJ2 + 320, 0xEE);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0xFFC00000);  // 64.0 up
        f.put32(A + act::DEPTH, 0x00C00000);
    }
    void run() {
        f.c.r[4] = A;
        f.run(head);
    }
};

// With the animation ended, the sign of the height picks the exit. 0x00100000 and 0 go to the
// stand; 0xFFFFFFFF, the smallest negative value and so just off the ground, goes to the flying
// exit. The sentinel return address shows that the exit is a tail call.
inline void ends_standing_or_flying(const stage_held_at &K) {
    for (const auto &[height, to] :
         {std::pair{0x00100000u, game::F_0606AA00}, std::pair{0u, game::F_0606AA00},
          std::pair{0xFFFFFFFFu, K.at(0x0609963Au)}}) {
        SCOPED_TRACE(gt_hex(height));
        beam_rig r(K);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put32(A + act::HEIGHT, height);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(to));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

inline void colour_cycle_of_step_zero(const stage_held_at &K) {
    // The row is the timer modulo 15: 14 is the last row, 15 wraps to 0, and 31 gives row 1,
    // loaded from 0x00280000 + 32 = 0x00280020.
    for (const auto &[timer, row] :
         {std::pair{0, 0}, std::pair{14, 14}, std::pair{15, 0}, std::pair{31, 1}}) {
        SCOPED_TRACE(timer);
        beam_rig r(K);
        r.f.put32(game::COLOUR_DATA + 12, 0x00280000);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        r.f.put16(A + act::COLOUR, 0x1C05);
        r.run();
        const auto load = ke_beam_calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(load.size(), 1u);
        EXPECT_EQ(gt_hex(load[0].r[4]), gt_hex(0x00280000u + 32u * row));
        // The high bits of COLOUR are dropped before 0x410 is added, so 0x1C05 gives 0x415.
        EXPECT_EQ(load[0].r[5], 0x005u + 0x410u);
        EXPECT_EQ(load[0].r[6], 15u);
        EXPECT_EQ(ke_beam_calls_to(r.f, game::F_0606FDA0).size(), 0u);
    }
}

inline void step_one_draws_the_beam_and_sweeps_the_depth(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t timer;
        std::vector<uint32_t> allocs;
        bool sound, emitter, target;
    };
    // The emitter takes its record before the target does. Frame 0 therefore gives OBJ1 to the
    // emitter and OBJ2 to the target, while frames 2 and 6 make no emitter and need OBJ2 at the
    // front.
    const row rows[] = {
        {"frame 0: sound, emitter and target", 0, {OBJ1, OBJ2}, true, true, true},
        {"frame 1: the beam only", 1, {OBJ1, OBJ2}, false, false, false},
        {"frame 2: a target", 2, {OBJ2}, false, false, true},
        {"frame 6: sound and target", 6, {OBJ2}, true, false, true},
        {"frame 0 with no records: the beam still drawn", 0, {}, true, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_rig r(K);
        r.allocs = w.allocs;
        r.f.put8(A + act::FRAME, 1);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put8(A + act::FACING, 1);
        r.f.put16(A + act::SCALE, 0x100);
        r.f.put16(A + act::SCALE_X, 0x100);
        r.f.put16(A + act::SCALE_Y, 0x100);
        r.f.put16(A + act::DEPTH_BIAS, 5);
        r.f.put8(A + act::BIT, 0x21);
        r.f.put8(A + act::SAVED_SIDE, 0x12);
        r.f.put32(A + act::VX, 0x00100000);  // the target point
        r.f.put32(A + act::VHEIGHT, 0);
        r.f.put32(A + act::VDEPTH, 0x01800000);
        r.run();
        const auto sound = ke_beam_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), w.sound ? 1u : 0u);
        if (w.sound) {
            EXPECT_EQ(sound[0].r[4], 33u);
        }
        const uint32_t q = game::EFFECT_REQUEST;
        // Positions are 16.16 fixed point. Facing 1 subtracts: 80.0 - 28.0 = 52.0. The height is
        // -64.0 - 98.0 = -162.0 and the depth 192.0 - 4.0 = 188.0.
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), "00340000") << "the emitter 28.0 ahead of facing 1";
        EXPECT_EQ(gt_hex(r.f.get32(q + 4)), "FF5E0000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 8)), "00BC0000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 12)), "00100000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 20)), "01800000") << "the depth before this run's sweep";
        EXPECT_EQ(r.f.get16(q + 24), 0x1858u);
        ASSERT_EQ(ke_beam_calls_to(r.f, game::F_0606FDA0).size(), 1u);
        // The sweep is stored after the request and the target have used the old depth: 384.0 -
        // 24.0 = 360.0 is what the next run will aim at.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), "01680000") << "24.0 nearer each run";
        const uint32_t em = w.emitter ? OBJ1 : 0, tg = w.target ? OBJ2 : 0;
        if (em) {
            EXPECT_EQ(r.f.get8(em + act::MOTION), 28u);
            EXPECT_EQ(gt_hex(r.f.get32(em + act::X)), "00340000");
            EXPECT_EQ(r.f.get32(em + act::MOTION_WORD), 16u);
            // An eighth of the actor's scale: 0x100 / 8 = 0x20.
            EXPECT_EQ(r.f.get16(em + act::SCALE), 0x20u);
            EXPECT_EQ(r.f.get16(em + 182), 16u);
            EXPECT_EQ(r.f.get8(em + act::KIND), 0u);
        }
        if (tg) {
            EXPECT_EQ(r.f.get8(tg + act::ACTION), 71u);
            EXPECT_EQ(r.f.get8(tg + act::MOTION), 6u);
            EXPECT_EQ(gt_hex(r.f.get32(tg + act::DEPTH)), "01800000");
            EXPECT_EQ(r.f.get32(tg + act::HEIGHT), 0u);
            EXPECT_EQ(r.f.get8(tg + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(tg + act::BIT), 0x21u);
            EXPECT_EQ(r.f.get8(tg + act::SAVED_SIDE), 0x12u);
            EXPECT_EQ(r.f.get32(tg + act::AHEIGHT), 23u);
            // Three quarters of the actor's scale: 0x100 / 4 x 3 = 0xC0.
            EXPECT_EQ(r.f.get16(tg + act::SCALE), 0xC0u);
            EXPECT_EQ(r.f.get16(tg + act::DEPTH_BIAS), 5u);
            EXPECT_EQ(r.f.get32(tg + 8), 0xEEEEEEEEu) << "no owner";
        }
        EXPECT_EQ(ke_beam_calls_to(r.f, game::F_0606F434).size(), w.target ? 1u : 0u);
    }
    // A negative scale divides toward zero: -9 gives the source -1 and the target (-9 / 4) x 3 = -6.
    beam_rig n(K);
    n.allocs = {OBJ1, OBJ2};
    n.f.put8(A + act::FRAME, 1);
    n.f.put16(A + act::SCALE, 0xFFF7);
    n.run();
    // An arithmetic shift right by 3 would round down and give -2 here, so -1 pins the rounding.
    EXPECT_EQ(n.f.get16(OBJ1 + act::SCALE), 0xFFFFu);
    EXPECT_EQ(n.f.get16(OBJ2 + act::SCALE), 0xFFFAu);
}

}  // namespace stage_kind_e_beam_cases
