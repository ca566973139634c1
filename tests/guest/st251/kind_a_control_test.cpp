// Kind A's computer control (the body held at the model's addresses: the shared cases) and the kinds'
// effect objects (the spawner and the handler's life, kind B's screen test ending in its tail).
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"
#include "stage/st251_kind_a_control_cases.h"

namespace {

using st251_kind_a_control_cases::calls_to;

// Runs kind A's computer control through the shared cases, then checks the spawner and the handler
// of both kinds of effect object. Both effect tests walk the EFFECTS table, and each combination
// gets a fresh guest_fixture whose stubs answer for the kernel and game services. The spawner test
// seeds a description at D and compares the new object at E with it field by field. The handler
// test seeds an object at E in a chosen state, runs the handler once, then reads back the state,
// the draw fields and the recorded calls.
const stage_held_at ST251{&st251_module, 0};

ST251_KIND_A_CONTROL_TESTS(St251KindAControl, ST251)

constexpr uint32_t D = 0x060978D0u, E = 0x060C2000u;

// The two kinds' effect objects: the spawner, the handler and the block of three tables it reads.
struct effect_kind {
    const char *name;
    // The spawner hands the handler's address to the allocator in R7. The look address points at
    // three consecutive words, which the handler copies into the object during set-up.
    uint32_t spawner, handler, look;
};
const effect_kind EFFECTS[] = {{"kind A", 0x0609DD58, 0x0609DB78, game::SPRITES},
                               {"kind B", 0x060A0180, 0x0609FF80, game::COLOUR_DATA}};

// The spawner: the description's fields into a new object, or 0 when no run was free.
TEST(St251Effects, Spawner) {
    for (const effect_kind &k : EFFECTS)
        for (const bool free_run : {true, false}) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(free_run);
            guest_fixture f{&st251_module};
            // The 0xEE fill shows which bytes were written: the description's byte at +54 is 0, so
            // the object's byte at +196 matches only if the spawner stored it.
            f.fill(E, E + 212, 0xEE);
            // The answer 2 must come back as R6 of the allocation; a size other than 212 gives 99
            // and fails that check.
            f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 212 ? 2 : 99; });
            f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = free_run ? E : 0; });
            for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
                f.stub(a);
            // Gives each of the 14 words its own top and low byte, so a field copied from the
            // wrong offset shows up: offset 4 holds 0x02000004 and offset 52 holds 0x0E000034.
            // This k hides the effect kind only inside the loop; k.spawner below is the kind
            // again.
            for (uint32_t k = 0; k < 56; k += 4) f.put32(D + k, 0x01000000u * (k / 4 + 1) + k);
            f.c.r[4] = D;
            f.run(k.spawner);
            // With no run free the size query and the allocation are the only two calls, so
            // nothing may touch an object after the 0 answer.
            if (!free_run) {
                EXPECT_EQ(f.c.r[0], 0u);
                EXPECT_EQ(f.calls.size(), 2u);
                continue;
            }
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(E));
            const auto alloc = calls_to(f, k0::F_06009478);
            ASSERT_EQ(alloc.size(), 1u);
            EXPECT_EQ(alloc[0].r[4], 0xB0u);
            EXPECT_EQ(alloc[0].r[5], 0x210u);
            EXPECT_EQ(alloc[0].r[6], 2u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(k.handler));
            EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CD5C).at(0).r[4]), gt_hex(E + 120));
            EXPECT_EQ(gt_hex(f.get32(E + 8)), gt_hex(f.get32(D)));
            // Object offsets 124, 128 and 132 take description offsets 4, 8 and 12.
            for (uint32_t k : {124u, 128u, 132u})
                EXPECT_EQ(gt_hex(f.get32(E + k)), gt_hex(f.get32(D + k - 120)));
            for (uint32_t k = 0; k < 6; ++k)
                EXPECT_EQ(gt_hex(f.get32(E + 136 + 4 * k)), gt_hex(f.get32(D + 16 + 4 * k)));
            EXPECT_EQ(f.get16(E + 164), f.get16(D + 42));
            EXPECT_EQ(f.get16(E + 176), f.get16(D + 44));
            EXPECT_EQ(f.get16(E + 174), f.get16(D + 46));
            EXPECT_EQ(f.get16(E + 160), f.get16(D + 50));
            EXPECT_EQ(f.get8(E + 86), f.get8(D + 52));
            EXPECT_EQ(f.get8(E + 196), f.get8(D + 54));
            EXPECT_EQ(f.get8(E + 187), f.get8(D + 55));
        }
}

// The handler's life: set-up and the first frame, the mirrored angle and frame offset, the scales, the
// screen bounds with the wide margin, the end of the animation, the last draw and the free.
TEST(St251Effects, Handler) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t held, facing, ends;
        int16_t sx, sy;
        int wide;
        uint16_t state_after;
        // Compared only in rows that finish in state 1; the 0 in the other rows is not checked.
        uint16_t angle;
        bool drawn, freed;
    };
    const row rows[] = {
        {"held in state 0: waits", 0, 1, 0, 0, 100, 100, 0, 0, 0, false, false},
        {"state 0: set up and drawn", 0, 0, 0, 0, 100, 100, 0, 1, 100, true, false},
        {"facing -X: the angle mirrored", 1, 0, 1, 0, 100, 100, 0, 1, 924, true, false},
        {"wide 53, x -100: drawn", 1, 0, 0, 0, -100, 100, 53, 1, 100, true, false},
        {"x -100 without the margin: not drawn", 1, 0, 0, 0, -100, 100, 0, 1, 100, false, false},
        {"y 480: not drawn", 1, 0, 0, 0, 100, 480, 53, 1, 100, false, false},
        {"the animation ends in its first frame", 0, 0, 0, 1, 100, 100, 0, 3, 0, false, false},
        {"held while running: drawn, no animation", 1, 1, 0, 1, 100, 100, 0, 1, 100, true, false},
        {"state 2 steps to 3", 2, 0, 0, 0, 100, 100, 0, 3, 0, false, false},
        {"state 3: drawn with pattern 0, freed", 3, 0, 0, 0, 100, 100, 0, 3, 0, true, true},
        {"state 4: nothing", 4, 0, 0, 0, 100, 100, 0, 4, 0, false, false},
    };
    for (const effect_kind &k : EFFECTS)
        for (const row &w : rows) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(w.name);
            guest_fixture f{&st251_module};
            f.fill(E, E + 212, 0);
            f.put16(E + obj::STATE, w.state);
            f.put8(E + obj::FACING, w.facing);
            f.put16(E + obj::HEADING, 100);
            f.put16(E + obj::SCALE, 0x80);
            f.put16(E + obj::STRETCH_X, 0x100);
            f.put16(E + obj::STRETCH_Y, 0x100);
            f.put16(E + obj::COLOUR, 0x1234);
            f.put8(k0::STORY_PAUSE, w.held);
            f.put32(k.look, 0x11111111);
            f.put32(k.look + 4, 0x22222222);
            f.put32(k.look + 8, 0x33333333);
            // Signed division of R1 by R0 with the quotient in R0; a zero divisor answers 0 so
            // that the host never divides by zero.
            f.stub(k0::F_0601B6A0,
                   [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
            for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
            // The end flag is written only when the handler steps the animation. That is why the
            // row held while running can have ends set and still stay in state 1.
            f.stub(game::F_0606D66E, [&](sh2_ctx &) { f.put8(E + obj::ANIM_END, w.ends); });
            // Supplies an unmirrored frame offset of 5, which the handler has to turn into -5 when
            // the object faces -X.
            f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
                f.put16(E + obj::FRAME_X, 5);
                f.put8(E + obj::FRAME_PATTERN, 9);
                f.put8(E + obj::FRAME_FLIP, 0);
            });
            f.stub(game::F_0606D2BC, [&](sh2_ctx &) {
                f.put16(E + obj::SCREEN_X, (uint16_t)w.sx);
                f.put16(E + obj::SCREEN_Y, (uint16_t)w.sy);
            });
            sh2_wide_x = w.wide;
            f.c.r[4] = E;
            f.run(k.handler);
            // The margin is a global outside the fixture, so it goes back to 0 before the next row
            // or test can see it.
            sh2_wide_x = 0;
            EXPECT_EQ(f.get16(E + obj::STATE), w.state_after);
            const auto draws = calls_to(f, k0::F_0600F0A8);
            // An assertion rather than an expectation, because draws[0] is read next and must
            // exist.
            ASSERT_EQ(draws.size(), w.drawn ? 1u : 0u);
            if (w.drawn) {
                EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(E + 16));
            }
            EXPECT_EQ(calls_to(f, k0::F_060093FA).size(), w.freed ? 1u : 0u);
            if (w.state == 3) {
                EXPECT_EQ(f.get16(E + obj::PATTERN), 0u);
            }
            // These fields are checked in rows that draw nothing too: an object off the screen
            // still gets its angle, offset and scales. Facing -X turns angle 100 into 1024 - 100 =
            // 924.
            if (w.state_after == 1) {
                EXPECT_EQ(f.get16(E + obj::ANGLE), w.angle);
                EXPECT_EQ((int16_t)f.get16(E + obj::FRAME_X), w.facing ? -5 : 5);
                EXPECT_EQ(f.get16(E + obj::FLIP), w.facing ? 0x10u : 0u);
                EXPECT_EQ(f.get16(E + obj::PATTERN), 9u);
                EXPECT_EQ(f.get16(E + obj::SCALE_X), 0x80u);
                EXPECT_EQ(f.get16(E + obj::SCALE_Y), 0x80u);
                EXPECT_EQ(f.get16(E + obj::DRAW_WORD), 0x1234u);
                EXPECT_EQ(calls_to(f, game::F_0606D66E).size(), w.held ? 0u : 1u);
            }
            // Covers both ways out of state 0: to 1 after a normal first frame, and straight to 3
            // when the animation ends in that same run.
            if (w.state == 0 && w.state_after != 0) {
                EXPECT_EQ(f.get16(E + obj::DRAW_JOB), 1u);
                EXPECT_EQ(gt_hex(f.get32(E + obj::PATTERN_TABLE)), "11111111");
                EXPECT_EQ(gt_hex(f.get32(E + obj::ANIM)), "22222222");
                EXPECT_EQ(gt_hex(f.get32(E + obj::BOXES)), "33333333");
                EXPECT_EQ(f.get16(E + obj::STRETCH_X), 0x100u);
            }
        }
}

}  // namespace
