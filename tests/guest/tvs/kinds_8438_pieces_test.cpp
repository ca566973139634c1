// The inner pieces of kinds 8438 and 8F38 that TVS.BIN's routines enter by a plain jump, kind 8F38's
// thrown-object fan and the copy of its jump at 060B3168, at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, B = GT_SCRATCH + 0x400, REQUEST = 0x060E2324u;

// Pushes the words of a frame in push order (the first pushed highest) and returns the values.
std::vector<uint32_t> push_frame(guest_fixture &f, int n) {
    std::vector<uint32_t> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(0xA0000000u + (uint32_t)i);
        f.c.r[15] -= 4;
        f.put32(f.c.r[15], v.back());
    }
    return v;
}

// Kind 8438's mode 35, its closing piece of the level beam: the beam's +174 from R3, its scale from the
// stack halfword, its lifetime, display, bytes and owner; the frame popped and the attribute copy
// reached with the fighter and the beam.
TEST(TvsKinds8438Pieces, LevelBeamClose) {
    guest_fixture f(&tvs_module);
    uint32_t jumped_r4 = 0, jumped_r5 = 0, jumped_r15 = 0;
    f.stub(0x06070904, [&](sh2_ctx &c) {
        jumped_r4 = c.r[4];
        jumped_r5 = c.r[5];
        jumped_r15 = c.r[15];
    });
    const uint32_t top = f.c.r[15];
    push_frame(f, 9);
    f.c.r[15] -= 4;
    f.put16(f.c.r[15], 0x30);
    f.put16(F + 164, 0x100);
    f.put8(F + 259, 7);
    f.put8(F + 261, 9);
    f.c.r[14] = F;
    f.c.r[4] = F;
    f.c.r[13] = B;
    f.c.r[5] = B;
    f.c.r[0] = 174;
    f.c.r[3] = 0xFFFFFFFEu;
    f.run_raw(0x0608403C);
    EXPECT_EQ(f.get16(B + 174), 0xFFFFu);
    EXPECT_EQ(f.get16(B + 164), 0x130u);
    EXPECT_EQ(f.get16(B + 180), 32u);
    EXPECT_EQ(f.get16(B + 176), 0x100u);
    EXPECT_EQ(f.get8(B + 259), 7u);
    EXPECT_EQ(f.get8(B + 261), 9u);
    EXPECT_EQ(f.get32(B + 8), F);
    EXPECT_EQ(jumped_r4, F);
    EXPECT_EQ(jumped_r5, B);
    EXPECT_EQ(jumped_r15, top);
}

// Kind 8F38's starter pieces: the action from R3 (with or without R0 = 86 set), the speed clear through
// R2 first; then the mode, the crouch byte and the starter's own fields, and the frame popped.
TEST(TvsKinds8438Pieces, StarterPieces) {
    struct {
        const char *name;
        uint32_t entry, r0, r2, r3;
        uint8_t action, mode;
        uint32_t x_speed, y, momentum;
        bool calls_r2;
    } rows[] = {
        {"dash", 0x0608552C, 0, 0, 23, 23, 19, 0x40000, 0x123, 0, false},
        {"dash with action 99 in R3", 0x0608552C, 0, 0, 99, 99, 19, 0x40000, 0x123, 0, false},
        {"reaction 184", 0x06085592, 0, 0x06071000, 0, 184, 40, 0x777, 0x5000, 0, true},
        {"action 164", 0x0608562A, 86, 0, 164, 164, 2, 0x777, 0x123, 0x888, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> r2_calls;
        if (r.calls_r2)
            f.stub(r.r2, [&](sh2_ctx &c) {
                r2_calls.push_back(c.r[4]);
                EXPECT_EQ(f.get8(F + 86), 0u);
            });
        const uint32_t top = f.c.r[15];
        push_frame(f, 2);
        f.put32(F + 136, 0x777);
        f.put32(F + 128, 0x123);
        f.put32(F + 120, 0x5000);
        f.put32(F + 212, 0x888);
        f.put8(F + 272, 1);
        f.fill(F, F + 4, 0x55);
        f.c.r[14] = F;
        f.c.r[0] = r.r0;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.run_raw(r.entry);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.pr, 0xA0000001u);
        EXPECT_EQ(f.c.r[14], 0xA0000000u);
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        EXPECT_EQ(f.get32(F + 136), r.x_speed);
        EXPECT_EQ(f.get32(F + 128), r.y);
        EXPECT_EQ(f.get32(F + 212), r.momentum);
        EXPECT_EQ(r2_calls, r.calls_r2 ? std::vector<uint32_t>{F} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get32(F), 0x55555555u);  // no field past the starter's own
    }
}

// Kind 8438's reaction step from its press test: the recovery (action 192) only on a press of 0x04,
// then the reaction byte's routine; the frame popped before the jump.
TEST(TvsKinds8438Pieces, ReactionPressTest) {
    struct {
        const char *name;
        uint16_t pressed;
        uint8_t reaction;
        bool recovers;
        uint32_t to;
    } rows[] = {
        {"press 0x04, reaction 54", 0x04, 54, true, 0x06082A1E},
        {"press 0x01, reaction 184", 0x01, 184, false, 0x0608256A},
        {"no press, other reaction", 0, 7, false, 0x0606AA10},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> order;
        for (uint32_t a : {0x0606C614u, 0x06082A1Eu, 0x0608256Au, 0x0606AA10u})
            f.stub(a, [&order, a](sh2_ctx &c) {
                order.push_back(a);
                EXPECT_EQ(c.r[4], F);
            });
        const uint32_t top = f.c.r[15];
        push_frame(f, 2);
        f.put16(F + 420, r.pressed);
        f.put8(F + 275, r.reaction);
        f.c.r[14] = F;
        f.run_raw(0x06084D88);
        std::vector<uint32_t> want;
        if (r.recovers) want.push_back(0x0606C614);
        want.push_back(r.to);
        EXPECT_EQ(order, want);
        EXPECT_EQ(f.c.r[15], top);
    }
}

// Kind 8F38's mode 30 from the trail's second half: pieces 3 and 4 through the spawner in R11 (the
// third at y - size x 0x4000 from R2 and R3, the fourth in front of the fighter), then the landing with
// sound 23 and six sparks when the fighter is on the ground, and nothing more above it.
TEST(TvsKinds8438Pieces, DiveTrailTail) {
    for (bool on_ground : {true, false}) {
        SCOPED_TRACE(on_ground ? "lands" : "above the ground");
        guest_fixture f(&tvs_module);
        std::vector<std::pair<uint32_t, uint32_t>> trail;
        f.stub(0x0607959A, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQUEST);
            trail.push_back({f.get32(REQUEST + 4), f.get32(REQUEST + 8)});
            c.r[4] = 0;  // a spawner's R4 does not survive it
        });
        int sparks = 0;
        std::vector<uint32_t> sounds;
        f.stub(0x06079C74, [&](sh2_ctx &) { ++sparks; });
        f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        push_frame(f, 6);
        f.put32(F + 124, 0x1000000);
        f.put32(F + 128, 0x200000);
        f.put32(F + 120, on_ground ? 0x200000 : 0x300000);
        f.put8(F + 187, 0);
        f.put16(F + 166, 0x100);
        f.put16(F + 168, 0x100);
        f.put32(REQUEST + 4, 0x1000000);
        f.c.r[14] = F;
        f.c.r[13] = REQUEST;
        f.c.r[11] = 0x0607959A;
        f.c.r[2] = 0x100u << 8;
        f.c.r[3] = 0x200000;
        f.run_raw(0x06085E10);
        ASSERT_EQ(trail.size(), 2u);
        EXPECT_EQ(trail[0], std::make_pair(0x1000000u, 0x200000u - 0x400000u));
        EXPECT_EQ(trail[1], std::make_pair(0x1000000u - 0x80000u, 0x200000u - 0x280000u));
        EXPECT_EQ(sparks, on_ground ? 6 : 0);
        EXPECT_EQ(sounds, on_ground ? std::vector<uint32_t>{23} : std::vector<uint32_t>{});
    }
}

// Kind 8F38's mode 33 on the first sub-step of frame 2: n = attribute / 8 + 1 objects (at most 7) from
// angle 256 - 32(n - 1) in steps of 64, the angle mirrored by the facing for both the sine and the
// cosine; one sound and one effect per object made.
TEST(TvsKinds8438Fan, CountAndAngles) {
    struct {
        const char *name;
        uint8_t attribute, facing;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"attribute 0: one straight ahead", 0, 0, {256}},
        {"attribute 8: two", 8, 0, {224, 288}},
        {"attribute 15: still two", 15, 0, {224, 288}},
        {"attribute 60: seven", 60, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"facing 1 mirrors", 8, 1, {1024 - 224, 1024 - 288}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        std::vector<uint32_t> sines, cosines;
        f.stub(k0::F_06009764, [&](sh2_ctx &c) { sines.push_back(c.r[4]); });
        f.stub(k0::F_06009772, [&](sh2_ctx &c) { cosines.push_back(c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.put8(F + 87, 2);
        f.put16(F + 84, 0);
        f.put8(F + 268, r.attribute);
        f.put8(F + 187, r.facing);
        f.c.r[4] = F;
        f.run(0x06085F5C);
        EXPECT_EQ(sines, r.angles);
        EXPECT_EQ(cosines, r.angles);
    }
}

// The copy at 060B3168 runs the jump of mode 26: the landing on a held frame ends in the landing dust.
TEST(TvsKinds8438Fan, JumpCopyLands) {
    for (uint32_t entry : {0x06085900u, 0x060B3168u}) {
        SCOPED_TRACE(entry);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> dust;
        f.stub(0x06079AFC, [&](sh2_ctx &c) { dust.push_back(c.r[4]); });
        f.put8(F + 87, 7);
        f.put8(F + 92, 255);
        f.put32(F + 140, 0x10000);
        f.put32(F + 128, 0x100000);
        f.put32(F + 120, 0x100000);
        f.c.r[4] = F;
        f.run(entry);
        EXPECT_EQ(dust, std::vector<uint32_t>{REQUEST});
        EXPECT_EQ(f.get8(F + 87), 8u);
        EXPECT_EQ(f.get8(F + 282), 1u);
    }
}

}  // namespace
