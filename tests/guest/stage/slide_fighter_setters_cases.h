/*
 * Runs a fighter's set-up routine and two motion setters, each on a fresh slide_rig, and compares
 * the fields they store with expected values. The rig fills the fighter with 0xEE, so the tests
 * can tell a stored zero from a field left alone. The macro makes both functions tests of one
 * suite for the module it is given.
 */
#pragma once
// Kind C's set-up and its run and back-hop setters.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "stage/slide_fighter_rig.h"

namespace slide_fighter_setters {

constexpr uint32_t A = SF_ACTOR;

// The raw call list must be empty, so even the arithmetic helpers that called() hides are ruled
// out.
inline void SetUp(const stage_held_at &k) {
    slide_rig g(k);
    g.run(0x0609CD68);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::PARAMS)), gt_hex(0x06093E4C));
    EXPECT_EQ(g.f.get16(A + act::SCALE), 0x0100u);
    EXPECT_TRUE(g.f.calls.empty());
    // Limits the writes to one long and one word; a stray store elsewhere in RAM fails here even
    // if both values are right.
    g.f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

// The run at 5.0 clears the carried speed; the hop's tail stores its height speed and gravity and
// leaves the carried speed.
inline void RunAndHop(const stage_held_at &k) {
    // Four bytes of the rig's fill, so a long expected to be KEEP was never stored.
    constexpr uint32_t KEEP = 0xEEEEEEEE;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        // Speeds are 16.16: 0x50000 is 5.0, 0xFFFC0000 is -4.0, 0xFFFD0000 is -3.0 and 0x4000 is
        // 0.25.
        std::map<uint32_t, uint32_t> longs;
    } rows[] = {
        {"run", 0x0609CD76, 23, 19, {{136, 0x50000}, {140, KEEP}, {152, KEEP}, {212, 0}}},
        {"hop", 0x0609CDA8, 24, 21, {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}, {212, KEEP}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        // These stubs change no memory, so the KEEP rows speak for the setter alone.
        g.stubs({game::F_0606C5F0, game::F_0606C612});
        g.f.put8(A + act::CROUCH, 7);
        g.run(r.entry);
        std::vector<uint32_t> calls = {game::F_0606C5F0, game::F_0606C612};
        EXPECT_EQ(sf_names(g.called()), sf_names(calls));
        for (auto &cl : g.logged()) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        for (auto &[off, v] : r.longs) EXPECT_EQ(gt_hex(g.f.get32(A + off)), gt_hex(v)) << "+" << off;
    }
}

}  // namespace slide_fighter_setters

// The cases as tests of one suite for module k.
#define STAGE_SLIDE_FIGHTER_SETTERS_TESTS(suite, k)                                                          \
    TEST(suite, SetUp) {                                                                                     \
        slide_fighter_setters::SetUp(k);                                                                     \
    }                                                                                                        \
    TEST(suite, RunAndHop) {                                                                                 \
        slide_fighter_setters::RunAndHop(k);                                                                 \
    }
