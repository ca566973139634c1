// Cases of the charge effect of ST043.BIN's type B character, which ST043.BIN holds at the model's
// addresses and ST103.BIN (its type B) 0x42C higher (guest/common/stage_held_st043_type_b_effect.cpp).
// Each module's test names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"
#include "stage/held_at.h"
#include "stage/type_b_calls.h"

namespace stage_type_b_effect_cases {

// Creates the effect object from a spawn request and drives its update routine through set-up,
// running frames and release, comparing the object's fields and the services called. spawn tests
// the creator at 060A47B8, which hands 060A45B2 to the allocator; set_up, running and lifecycle
// then call 060A45B2 on an object that effect_rig has put in a chosen state. The drawing,
// animation and placement services are stubs, and two of them write the results a test selects.
constexpr uint32_t O = 0x060C6000u;  // the effect object
constexpr uint32_t S = game::SPAWN_REQUEST;
constexpr uint32_t GRAPHICS = 0x06095634u;  // GAME.BIN's effect sprites: patterns, animations, third

struct effect_rig {
    guest_fixture f;
    int32_t screen_x = 100, screen_y = 100;
    // These fields are read when a stub is called, not when it is installed, so a test may set
    // them after building the rig. The stubs hold a pointer to the rig, which must therefore stay
    // where it was built.
    uint8_t end_after = 0;  // the animation-end byte the advance leaves
    effect_rig(const stage_held_at &kind, uint16_t state) : f(kind.m) {
        f.fill(O, O + 256, 0);
        f.put16(O + obj::RUN, 2);
        f.put16(O + obj::STATE, state);
        // Scales have 0x100 as 1.0. The product 0x180 * 0x200 / 0x100 gives the 0x300 expected for
        // X in running, and 0x180 * 0x80 / 0x100 gives 0xC0 for Y.
        f.put16(O + obj::SCALE, 0x180);
        f.put16(O + obj::STRETCH_X, 0x200);
        f.put16(O + obj::STRETCH_Y, 0x80);
        f.put32(GRAPHICS, 0x06100000u);
        f.put32(GRAPHICS + 4, 0x06100400u);
        f.put32(GRAPHICS + 8, 0x06100800u);
        f.put8(k0::STORY_PAUSE, 0);
        // Signed division with the dividend in R1 and the divisor in R0, quotient here and
        // remainder in the next stub. A divisor of 0 yields 0 instead of stopping the test.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D6DE}) f.stub(a);
        f.stub(game::F_0606D66E, [this](sh2_ctx &) { f.put8(O + obj::ANIM_END, end_after); });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            c.r[4] = 0;
            // Stored as 16 bits, so a position of -63 becomes 0xFFC1 and the routine has to read
            // it back as signed.
            f.put16(O + obj::SCREEN_X, (uint16_t)screen_x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)screen_y);
        });
        f.c.r[4] = O;
    }
    size_t n(uint32_t a) const { return tb_calls_to(f, a).size(); }
};

inline void spawn(const stage_held_at &kind) {
    for (bool free_records : {true, false}) {
        SCOPED_TRACE(free_records);
        guest_fixture f{kind.m};
        // The 0xEE filling makes a field the spawner forgets to write differ from its expected
        // value.
        f.fill(O, O + 256, 0xEE);
        f.fill(S, S + 56, 0);
        const uint32_t fields[][2] = {{0, 0x060C7000u}, {4, 0x111},  {8, 0x222},  {12, 0x333}, {16, 0x444},
                                      {20, 0x555},      {24, 0x666}, {28, 0x777}, {32, 0x888}, {36, 0x999}};
        for (const auto &w : fields) f.put32(S + w[0], w[1]);
        f.put16(S + 42, 0x180);
        f.put16(S + 44, 0x123);
        f.put16(S + 46, 9);
        f.put16(S + 50, 0x1850);
        f.put8(S + 52, 255);
        f.put8(S + 54, 3);
        f.put8(S + 55, 1);
        f.stub_ret(k0::F_060094F4, 2);
        // The second pass has the allocator answer 0. The spawner must then return 0, make no call
        // after the allocation and leave memory alone.
        f.stub_ret(k0::F_06009478, free_records ? O : 0);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x1234; });  // their results are not the spawner's
        f.c.r[4] = S;
        f.run(kind.at(0x060A47B8));
        const auto alloc = tb_calls_to(f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        // The 2 is the answer of F_060094F4 above, passed on as an argument of the allocation.
        EXPECT_EQ(alloc[0].r[6], 2u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(kind.at(0x060A45B2u)));
        EXPECT_EQ(tb_calls_to(f, k0::F_060094F4)[0].r[4], 212u);
        if (!free_records) {
            EXPECT_EQ(f.c.r[0], 0u);
            EXPECT_EQ(f.calls.size(), 2u);
            f.expect_ram_only({});
            continue;
        }
        // The four block helpers leave 0x1234 in R0, so the object's address must be put back
        // there before the return.
        EXPECT_EQ(f.c.r[0], O);
        const uint32_t blocks[][2] = {
            {game::F_0606CCFC, 0}, {game::F_0606CD04, 76}, {game::F_0606CD3A, 100}, {game::F_0606CD5C, 120}};
        for (const auto &b : blocks) EXPECT_EQ(gt_hex(tb_calls_to(f, b[0])[0].r[4]), gt_hex(O + b[1]));
        EXPECT_EQ(gt_hex(f.get32(O + obj::PARENT)), "060C7000");
        EXPECT_EQ(f.get32(O + obj::X), 0x111u);
        EXPECT_EQ(f.get32(O + obj::HEIGHT), 0x222u);
        EXPECT_EQ(f.get32(O + obj::DEPTH), 0x333u);
        // Six consecutive words are copied from request offsets 16 to 36: 0x444 for k = 0 up to
        // 0x999 for k = 5.
        for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(f.get32(O + obj::VX + 4 * k), 0x444u + 0x111u * k);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x180u);
        EXPECT_EQ(f.get16(O + obj::HEADING), 0x123u);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 9u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850u);
        EXPECT_EQ(f.get8(O + obj::ANIMATION), 255u);
        EXPECT_EQ(f.get8(O + obj::BEHAVIOUR), 3u);
        EXPECT_EQ(f.get8(O + obj::FACING), 1u);
    }
}

// The first call sets the object up from GAME.BIN's sprites and plays the first frame at once.
inline void set_up(const stage_held_at &kind) {
    effect_rig r(kind, 0);
    // Fills part of the object with 0x77 so that zeros found there later were written by the
    // set-up. The inputs are written again after it, because the fill may cover them.
    r.f.fill(O + 80, O + 200, 0x77);
    r.f.put16(O + obj::SCALE, 0x180);
    r.f.put8(O + obj::FACING, 0);
    r.f.put16(O + obj::HEADING, 0x40);
    r.f.run(kind.at(0x060A45B2));
    guest_fixture &f = r.f;
    EXPECT_EQ(gt_hex(tb_calls_to(f, k0::F_06005C04)[0].r[4]), gt_hex(O + obj::DRAW));
    EXPECT_EQ(f.get16(O + obj::DRAW_JOB), 1u);
    EXPECT_EQ(gt_hex(f.get32(O + obj::PATTERN_TABLE)), "06100000");
    EXPECT_EQ(gt_hex(f.get32(O + obj::ANIM)), "06100400");
    EXPECT_EQ(gt_hex(f.get32(O + obj::BOXES)), "06100800");
    EXPECT_EQ(f.get16(O + obj::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(f.get8(O + obj::FRAME_LEN), 8u);
    for (uint32_t b : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
        EXPECT_EQ(f.get8(O + b), 0u) << b;
    // The rig's stretches of 0x200 and 0x80 must be replaced by 1.0, which is why SCALE_X below
    // equals the plain scale 0x180.
    EXPECT_EQ(f.get16(O + obj::STRETCH_X), 0x100u);
    EXPECT_EQ(f.get16(O + obj::STRETCH_Y), 0x100u);
    EXPECT_EQ(f.get32(O + obj::FLOOR), 0u);
    EXPECT_EQ(f.get16(O + obj::STATE), 1u);
    EXPECT_EQ(f.get16(O + obj::SCALE_X), 0x180u);
    EXPECT_EQ(r.n(game::F_0606D66E), 1u);
    EXPECT_EQ(f.get16(O + obj::ANGLE), 0x40u);
    EXPECT_EQ(gt_hex(tb_calls_to(f, k0::F_0600F0A8)[0].r[4]), gt_hex(O + obj::DRAW));
}

// The running frame: scales, the frame loaded, the placement, the angle, the screen window.
inline void running(const stage_held_at &kind) {
    struct row {
        const char *name;
        int32_t wide, x, y;
        uint8_t facing;
        bool drawn;
    };
    // Without widening, X is drawn from -63 to 383 and Y from -63 to 479. A width of 53 moves both
    // X limits and the lower Y limit: -64 - 53 is -117, the first position not drawn, and 383 + 53
    // is 436, the last one drawn. The upper Y limit stays at 480.
    const row rows[] = {
        {"inside", 0, 100, 100, 0, true},         {"X -63", 0, -63, 100, 0, true},
        {"X -64", 0, -64, 100, 0, false},         {"X 383", 0, 383, 100, 1, true},
        {"X 384", 0, 384, 100, 0, false},         {"Y -64", 0, 100, -64, 0, false},
        {"Y 479", 0, 100, 479, 0, true},          {"Y 480", 0, 100, 480, 0, false},
        {"wide: X -116", 53, -116, 100, 0, true}, {"wide: X -117", 53, -117, 100, 0, false},
        {"wide: X 436", 53, 436, 100, 0, true},   {"wide: X 437", 53, 437, 100, 0, false},
        {"wide: Y -116", 53, 100, -116, 0, true}, {"wide: Y 480 not widened", 53, 100, 480, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r(kind, 1);
        sh2_wide_x = w.wide;
        r.screen_x = w.x;
        r.screen_y = w.y;
        r.f.put8(O + obj::FACING, w.facing);
        r.f.put16(O + obj::FRAME_X, 5);
        r.f.put8(O + obj::FRAME_FLIP, 3);
        r.f.put8(O + obj::FRAME_PATTERN, 0x9A);
        r.f.put16(O + obj::COLOUR, 0x1234);
        r.f.run(kind.at(0x060A45B2));
        // sh2_wide_x is global, so it is reset straight after the run, before an ASSERT can leave
        // the function and carry the width into other tests.
        sh2_wide_x = 0;
        guest_fixture &f = r.f;
        EXPECT_EQ(f.get16(O + obj::SCALE_X), 0x300u);
        EXPECT_EQ(f.get16(O + obj::SCALE_Y), 0xC0u);
        // Facing 1 mirrors the frame: the offset 5 becomes -5, or 0xFFFB, and the flip bits become
        // (1 ^ 3) << 4 = 0x20 instead of 0x30.
        EXPECT_EQ(f.get16(O + obj::FRAME_X), w.facing ? 0xFFFBu : 5u);
        EXPECT_EQ(f.get16(O + obj::FLIP), (uint32_t)((w.facing ^ 3) << 4));
        EXPECT_EQ(f.get16(O + obj::PATTERN), 0x9Au);
        EXPECT_EQ(f.get16(O + obj::DRAW_WORD), 0x1234u);
        EXPECT_EQ(f.get16(O + obj::ANGLE), w.facing ? 1024u : 0u) << "facing 1 with angle 0: 1024";
        const auto place = tb_calls_to(f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(place[0].r[5], O + obj::POS);
        EXPECT_EQ(place[0].r[6], O + obj::ANIM);
        EXPECT_EQ(r.n(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        // Being outside the window skips the draw but does not end the effect.
        EXPECT_EQ(f.get16(O + obj::STATE), 1u);
    }
}

// Updates held, the animation's end, and the states after.
inline void lifecycle(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t hold, end_after;
        uint16_t state_after;
        size_t advances, loads, draws, frees;
    };
    // An ending animation moves state 1 to 3 without loading or drawing. The next call, in state
    // 3, draws once more and frees the object. A hold stops the advance but not the load and draw,
    // so an end byte of 1 has no effect in that row.
    const row rows[] = {
        {"new, held: waits", 0, 1, 0, 0, 0, 0, 0, 0},
        {"held: the same frame drawn, no end", 1, 1, 1, 1, 0, 1, 1, 0},
        {"the animation ends: not drawn", 1, 0, 1, 3, 1, 0, 0, 0},
        {"state 2", 2, 0, 0, 3, 0, 0, 0, 0},
        {"state 3: last draw, freed", 3, 0, 0, 3, 0, 0, 1, 1},
        {"state 4: nothing", 4, 0, 0, 4, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r(kind, w.state);
        r.end_after = w.end_after;
        r.f.put8(k0::STORY_PAUSE, w.hold);
        r.f.put16(O + obj::PATTERN, 0x55);
        r.f.run(kind.at(0x060A45B2));
        EXPECT_EQ(r.f.get16(O + obj::STATE), w.state_after);
        EXPECT_EQ(r.n(game::F_0606D66E), w.advances);
        EXPECT_EQ(r.n(game::F_0606D6DE), w.loads);
        EXPECT_EQ(r.n(k0::F_0600F0A8), w.draws);
        EXPECT_EQ(r.n(k0::F_060093FA), w.frees);
        if (w.frees) {
            // The last draw is made with pattern 0, not with the 0x55 left from before.
            EXPECT_EQ(r.f.get16(O + obj::PATTERN), 0u);
            EXPECT_EQ(tb_calls_to(r.f, k0::F_060093FA)[0].r[4], O);
        }
    }
}

}  // namespace stage_type_b_effect_cases
