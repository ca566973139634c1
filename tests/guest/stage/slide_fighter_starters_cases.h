/*
 * Runs the routines that start a fighter's actions and checks the calls, the stored action fields
 * and, for the two paid ones, the cost asked for. Unlike plain logging stubs, those in starter_run
 * change the fighter as the real callees would, so the results depend on the order of calls and
 * stores. Starters gives ample gauge and looks at the fields; PaidStarters moves gauge and full
 * points to the edges where a start is refused.
 */
#pragma once
// Kind C's further action starters.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "stage/slide_fighter_rig.h"

namespace slide_fighter_starters {

constexpr uint32_t A = SF_ACTOR;
constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, C2 = game::F_0606C62E,
                   FACE = game::F_0606C66E, SPEND = game::F_0606D428;
// A start value for the carried speed that differs from both results the rows expect, 0 and
// 0x12345.
constexpr uint32_t CA = 0x22222222;

// The stubs capture this and write through its rig, so an instance must not be copied or moved.
struct starter_run {
    slide_rig g;
    // The cost passed in R5 of each spend call, in order, whether or not it was accepted.
    std::vector<uint32_t> costs;
    starter_run(const stage_held_at &k, int16_t gauge) : g(k) {
        g.f.stub(C5, [this](sh2_ctx &) { g.f.put8(A + act::FRAME, 0); });
        // Clears the six longs from +136 to +156. A starter that wants a speed must store it after
        // this call: the slides' 0x80000 (8.0) at +136 would otherwise end as 0.
        g.f.stub(C6, [this](sh2_ctx &) {
            for (uint32_t o = 136; o <= 156; o += 4) g.f.put32(A + o, 0);
        });
        // Leaves a value that can be recognised: the low shot must keep it at +212, while the
        // other rows end with 0 there.
        g.f.stub(C2, [this](sh2_ctx &) { g.f.put32(A + act::CARRY, 0x00012345); });
        g.f.stub(FACE);
        // The spend as GAME.BIN has it: more than half the cost in the gauge.
        g.f.stub(SPEND, [this](sh2_ctx &c) {
            costs.push_back(c.r[5]);
            const int32_t p = (int16_t)g.f.get16(A + act::GAUGE);
            // Half is rounded toward zero and the test is strict: a cost of 125 needs more than
            // 62, and a cost of 64 more than 32.
            if ((int32_t)c.r[5] / 2 < p) {
                // An accepted spend can take the gauge below zero, as 33 - 64 = -31. This is how
                // the modes can come to meet a negative gauge.
                g.f.put16(A + act::GAUGE, (uint32_t)(p - (int32_t)c.r[5]));
                c.r[0] = 0;
            } else {
                c.r[0] = 0x0101;
            }
        });
        g.f.put32(A + act::CARRY, CA);
        g.f.put8(A + act::CROUCH, 7);
        g.f.put16(A + act::GAUGE, (uint16_t)gauge);
        g.f.put16(A + act::POINTS_MAX, 100);
        // The facing routine is a stub without effect, so this byte must survive; a starter may
        // turn the fighter only through that call.
        g.f.put8(A + act::FACING, 0xEE);
    }
};

inline void Starters(const stage_held_at &k) {
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        std::map<uint32_t, uint32_t> longs;
        // Only the stream sets the counter to 0, which lets mode 29 count up from there to its
        // first spawn at 8.
        uint16_t timer;  // +180 after (0xEEEE before)
    } rows[] = {
        {"low shot 168", 0x0609CDE2, {C2, C5, C6, FACE}, 168, 26, 1, {{136, 0}, {212, 0x12345}}, 0xEEEE},
        {"slide 216", 0x0609CE48, {C5, C6}, 216, 27, 0, {{136, 0x80000}, {212, 0}}, 0xEEEE},
        {"slide 217", 0x0609CE7A, {C5, C6}, 217, 27, 0, {{136, 0x80000}, {212, 0}}, 0xEEEE},
        {"power 220", 0x0609CEE4, {SPEND, C5, C6}, 220, 28, 0, {{136, 0}, {212, 0}}, 0xEEEE},
        {"stream 219", 0x0609CF30, {SPEND, C5, C6}, 219, 29, 0, {{136, 0}, {212, 0}}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // A gauge of 1000 is far above half of either cost, so no paid row is refused here.
        starter_run s(k, 1000);
        s.g.f.put16(A + act::MODE_TIMER, 0xEEEE);
        s.g.run(r.entry);
        EXPECT_EQ(sf_names(s.g.called()), sf_names(r.calls));
        for (auto &cl : s.g.logged()) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
        EXPECT_EQ(s.g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(s.g.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(s.g.f.get8(A + act::CROUCH), r.crouch);
        for (auto &[off, v] : r.longs) EXPECT_EQ(gt_hex(s.g.f.get32(A + off)), gt_hex(v)) << "+" << off;
        EXPECT_EQ(s.g.f.get16(A + act::MODE_TIMER), r.timer);
        EXPECT_EQ(s.g.f.get8(A + act::FACING), 0xEEu);
    }
}

// The costs: a sixteenth of the full points (truncated toward zero) for 220, 64 for 219; refused, the
// starters touch nothing.
inline void PaidStarters(const stage_held_at &k) {
    struct {
        const char *name;
        uint32_t entry;
        int16_t full, gauge;
        // 100 / 16 gives 6 and 2000 / 16 gives 125. -40 / 16 is -2.5 and becomes -2, where an
        // arithmetic shift would give -3.
        uint32_t cost;
        bool starts;
    } rows[] = {
        {"220 at 100 full", 0x0609CEE4, 100, 100, 6, true},
        {"220 at 2000 full", 0x0609CEE4, 2000, 200, 125, true},
        {"220 at -40 full", 0x0609CEE4, -40, 100, (uint32_t)-2, true},
        {"220 short", 0x0609CEE4, 2000, 62, 125, false},
        {"219 paid", 0x0609CF30, 100, 33, 64, true},
        {"219 short", 0x0609CF30, 100, 32, 64, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        starter_run s(k, r.gauge);
        s.g.f.put16(A + act::POINTS_MAX, (uint16_t)r.full);
        s.g.f.put8(A + act::ACTION, 16);
        // Taken after the last preset and before the run, so a refused start can be compared over
        // all 440 bytes.
        const auto before = s.g.f.get_bytes(A, 440);
        s.g.run(r.entry);
        // An assertion that stops the test, because the next line reads costs[0].
        ASSERT_EQ(s.costs.size(), 1u);
        EXPECT_EQ(gt_hex(s.costs[0]), gt_hex(r.cost));
        if (!r.starts) {
            EXPECT_EQ(s.g.f.get_bytes(A, 440), before);
            EXPECT_EQ(s.g.called().size(), 1u);
        } else {
            // The spend and the two set-up calls; a refusal ends after the spend.
            EXPECT_EQ(s.g.called().size(), 3u);
        }
    }
}

}  // namespace slide_fighter_starters

// The cases as tests of one suite for module k.
#define STAGE_SLIDE_FIGHTER_STARTERS_TESTS(suite, k)                                                         \
    TEST(suite, Starters) {                                                                                  \
        slide_fighter_starters::Starters(k);                                                                 \
    }                                                                                                        \
    TEST(suite, PaidStarters) {                                                                              \
        slide_fighter_starters::PaidStarters(k);                                                             \
    }
