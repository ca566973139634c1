// The charge-beam kind's one-shot sprite effect: set-up from GAME.BIN's effect sprites, the scales, the
// mirrored animation, the screen window, updates held, the last frame and the free; and the handler's
// inner entries.
#include <gtest/gtest.h>

#include <string>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_link.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t O = 0x060C6000u;           // the effect object
constexpr uint32_t GRAPHICS = game::SPRITES;  // GAME.BIN's effect sprites: patterns, animations, third

// The stubs capture this rig and read its members when they are called, so a test can set the
// screen position and end byte after construction. For the same reason the rig must stay where it
// was built.
struct effect_rig {
    guest_fixture f{&st043_module};
    int32_t screen_x = 100, screen_y = 100;
    uint8_t end_after = 0;  // the animation-end byte the advance leaves
    explicit effect_rig(uint16_t state) {
        f.fill(O, O + 256, 0);
        f.put16(O + obj::RUN, 2);
        f.put16(O + obj::STATE, state);
        // The scales are 8.8 values with 0x100 as 1.0: 0x180 times a stretch of 0x200 gives 0x300,
        // and times 0x80 gives 0xC0.
        f.put16(O + obj::SCALE, 0x180);
        f.put16(O + obj::STRETCH_X, 0x200);
        f.put16(O + obj::STRETCH_Y, 0x80);
        f.put32(GRAPHICS, 0x06100000u);
        f.put32(GRAPHICS + 4, 0x06100400u);
        f.put32(GRAPHICS + 8, 0x06100800u);
        f.put8(k0::STORY_PAUSE, 0);
        st043_runtime(f);
        for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA, game::F_0606D6DE}) f.stub(a);
        f.stub(k0::F_06005C04, [](sh2_ctx &c) { c.r[0] = 0x1234; });  // its result is not the pattern
        // The end byte is set only when an advance really happens, so a held update cannot see the
        // animation end.
        f.stub(game::F_0606D66E, [this](sh2_ctx &) { f.put8(O + obj::ANIM_END, end_after); });
        // Plays the placement by writing the screen position directly. It also clears R4, so a
        // handler that relied on R4 surviving this call would go wrong in the tests.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            c.r[4] = 0;
            f.put16(O + obj::SCREEN_X, (uint16_t)screen_x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)screen_y);
        });
        f.c.r[4] = O;
    }
    size_t n(uint32_t a) const { return calls_to(f, a).size(); }
    // Runs an inner entry with the handler's frame pushed (R14 = the record) and checks that it
    // returns to the caller with the frame popped.
    void run_inner(uint32_t entry) {
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // The frame is 20 bytes: MACL, PR, and 12 bytes for the saved registers above them.
        f.c.r[15] -= 20;
        f.put32(f.c.r[15] + 4, pr);  // MACL lowest, then PR
        f.c.r[14] = O;
        // A false return address in the register, so reaching the caller proves that PR was
        // reloaded from the stack.
        f.c.pr = 0x06001234u;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
};

// The first call sets the object up from GAME.BIN's sprites and plays the first frame at once.
TEST(St043BeamKindEffect, SetUp) {
    effect_rig r(0);
    // Dirties the object so that the zeros checked below must have been written. The scale, facing
    // and heading are set again afterwards because the fill may cover them.
    r.f.fill(O + 80, O + 200, 0x77);
    r.f.put16(O + obj::SCALE, 0x180);
    r.f.put8(O + obj::FACING, 0);
    r.f.put16(O + obj::HEADING, 0x40);
    r.f.run(0x060A62E4);
    guest_fixture &f = r.f;
    EXPECT_EQ(gt_hex(calls_to(f, k0::F_06005C04)[0].r[4]), gt_hex(O + obj::DRAW));
    EXPECT_EQ(f.get16(O + obj::DRAW_JOB), 1u);
    EXPECT_EQ(gt_hex(f.get32(O + obj::PATTERN_TABLE)), "06100000");
    EXPECT_EQ(gt_hex(f.get32(O + obj::ANIM)), "06100400");
    EXPECT_EQ(gt_hex(f.get32(O + obj::BOXES)), "06100800");
    EXPECT_EQ(f.get16(O + obj::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(f.get8(O + obj::FRAME_LEN), 8u);
    for (uint32_t b : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
        EXPECT_EQ(f.get8(O + b), 0u) << b;
    EXPECT_EQ(f.get16(O + obj::STRETCH_X), 0x100u);
    EXPECT_EQ(f.get16(O + obj::STRETCH_Y), 0x100u);
    EXPECT_EQ(f.get32(O + obj::FLOOR), 0u);
    EXPECT_EQ(f.get16(O + obj::STATE), 1u);
    // The stretch is reset to 0x100, or 1.0, before the scales are worked out, so the result is
    // the plain 0x180 and not the 0x300 that the rig's old stretch would give.
    EXPECT_EQ(f.get16(O + obj::SCALE_X), 0x180u);
    EXPECT_EQ(r.n(game::F_0606D66E), 1u);
    EXPECT_EQ(f.get16(O + obj::ANGLE), 0x40u);
    EXPECT_EQ(gt_hex(calls_to(f, k0::F_0600F0A8)[0].r[4]), gt_hex(O + obj::DRAW));
}

// The running frame: scales, the frame loaded, the placement, the angle, the screen window.
TEST(St043BeamKindEffect, Running) {
    struct row {
        const char *name;
        int32_t wide, x, y;
        uint8_t facing;
        bool drawn;
    };
    // The window is open at both ends: X from -63 to 383 and Y from -63 to 479 are drawn. A wide
    // value of 53 moves the left limit from -64 to -117 and the right from 384 to 437; it also
    // moves the upper Y limit to -117 but leaves 480 as it was.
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
        effect_rig r(1);
        sh2_wide_x = w.wide;
        r.screen_x = w.x;
        r.screen_y = w.y;
        r.f.put8(O + obj::FACING, w.facing);
        r.f.put16(O + obj::FRAME_X, 5);
        r.f.put8(O + obj::FRAME_FLIP, 3);
        r.f.put8(O + obj::FRAME_PATTERN, 0x9A);
        r.f.put16(O + obj::COLOUR, 0x1234);
        r.f.run(0x060A62E4);
        // This is a global, so it is put back before the checks: a failed ASSERT leaves the test
        // at once and would pass the wide value on to later tests.
        sh2_wide_x = 0;
        guest_fixture &f = r.f;
        EXPECT_EQ(f.get16(O + obj::SCALE_X), 0x300u);
        EXPECT_EQ(f.get16(O + obj::SCALE_Y), 0xC0u);
        // Facing 1 mirrors the frame: its X offset 5 becomes -5, or 0xFFFB.
        EXPECT_EQ(f.get16(O + obj::FRAME_X), w.facing ? 0xFFFBu : 5u);
        // The facing is combined with the frame's own flip bits by exclusive or, then moved up 4
        // bits: 0 ^ 3 gives 0x30 and 1 ^ 3 gives 0x20.
        EXPECT_EQ(f.get16(O + obj::FLIP), (uint32_t)((w.facing ^ 3) << 4));
        EXPECT_EQ(f.get16(O + obj::PATTERN), 0x9Au);
        EXPECT_EQ(f.get16(O + obj::DRAW_WORD), 0x1234u);
        EXPECT_EQ(f.get16(O + obj::ANGLE), w.facing ? 1024u : 0u) << "facing 1 with angle 0: 1024";
        const auto place = calls_to(f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(place[0].r[5], O + obj::POS);
        EXPECT_EQ(place[0].r[6], O + obj::ANIM);
        EXPECT_EQ(r.n(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        // Being off the screen only skips the draw; the effect stays in its running state.
        EXPECT_EQ(f.get16(O + obj::STATE), 1u);
    }
}

// Updates held, the animation's end, and the states after.
TEST(St043BeamKindEffect, Lifecycle) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t hold, end_after;
        uint16_t state_after;
        size_t advances, loads, draws, frees;
    };
    // The held row has an end byte of 1 waiting, but without an advance it is not delivered and
    // the state stays 1. When the animation does end, that call neither loads nor draws; state 3
    // makes the last draw and the free on the next call.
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
        effect_rig r(w.state);
        r.end_after = w.end_after;
        r.f.put8(k0::STORY_PAUSE, w.hold);
        r.f.put16(O + obj::PATTERN, 0x55);
        r.f.run(0x060A62E4);
        EXPECT_EQ(r.f.get16(O + obj::STATE), w.state_after);
        EXPECT_EQ(r.n(game::F_0606D66E), w.advances);
        EXPECT_EQ(r.n(game::F_0606D6DE), w.loads);
        EXPECT_EQ(r.n(k0::F_0600F0A8), w.draws);
        EXPECT_EQ(r.n(k0::F_060093FA), w.frees);
        // The last draw goes out with pattern 0 in place of the 0x55 set above, and the free is
        // given the object itself.
        if (w.frees) {
            EXPECT_EQ(r.f.get16(O + obj::PATTERN), 0u);
            EXPECT_EQ(calls_to(r.f, k0::F_060093FA)[0].r[4], O);
        }
    }
}

// The inner entries go on as the handler does from there.
TEST(St043BeamKindEffect, InnerEntries) {
    {
        SCOPED_TRACE("060A6344: the art set in R4, the pattern R0");
        effect_rig r(0);
        r.f.c.r[0] = 0;
        r.f.c.r[4] = GRAPHICS;
        // The entry starts after the handler has loaded its constants, so R12 must already hold
        // 0x100 and R13 must hold 0.
        r.f.c.r[12] = 0x100;
        r.f.c.r[13] = 0;
        r.f.put16(O + obj::PATTERN, 0x55);
        r.run_inner(0x060A6344);
        EXPECT_EQ(r.f.get16(O + obj::PATTERN), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(O + obj::ANIM)), "06100400");
        EXPECT_EQ(gt_hex(r.f.get32(O + obj::BOXES)), "06100800");
        EXPECT_EQ(r.f.get16(O + obj::STATE), 1u);
        EXPECT_EQ(r.n(k0::F_0600F0A8), 1u);
    }
    {
        SCOPED_TRACE("060A63AA: the second scale from R1 through R3");
        effect_rig r(1);
        // 0x3000 is the product before scaling down; divided by 0x100 it gives the 0x30 expected
        // in the second scale.
        r.f.c.r[1] = 0x3000;
        r.f.c.r[3] = k0::F_0601B6A0;
        r.f.c.r[12] = 0x100;
        r.run_inner(0x060A63AA);
        EXPECT_EQ(r.f.get16(O + obj::SCALE_Y), 0x30u);
        EXPECT_EQ(r.f.get16(O + obj::SCALE_X), 0u) << "the first scale is not redone";
    }
    {
        SCOPED_TRACE("060A63BE: the advance through R3 ends the animation");
        effect_rig r(1);
        r.end_after = 1;
        r.f.c.r[3] = game::F_0606D66E;
        r.run_inner(0x060A63BE);
        EXPECT_EQ(calls_to(r.f, game::F_0606D66E)[0].r[4], O + obj::ANIM);
        EXPECT_EQ(r.f.get16(O + obj::STATE), 3u);
        EXPECT_EQ(r.n(k0::F_0600F0A8), 0u);
    }
    for (uint32_t t : {0u, 1u}) {
        // The entry takes the result of an earlier comparison in the T bit and tests only the 480
        // limit itself. That is why -100 is still drawn when T is 1.
        for (int16_t y : {-100, 479, 480}) {
            SCOPED_TRACE("060A6446: T " + std::to_string(t) + ", Y " + std::to_string(y));
            effect_rig r(1);
            r.f.put16(O + obj::SCREEN_Y, (uint16_t)y);
            r.f.c.t = t;
            r.run_inner(0x060A6446);
            EXPECT_EQ(r.n(k0::F_0600F0A8), t && y < 480 ? 1u : 0u);
        }
    }
    {
        SCOPED_TRACE("060A64AA: the rest of the frame popped, the record freed");
        effect_rig r(3);
        guest_fixture &f = r.f;
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // Only 16 bytes here, without MACL, because this entry comes after that part of the frame
        // has been popped.
        f.c.r[15] -= 16;
        const uint32_t frame[] = {pr, 0x1C, 0x1D, 0x1E};  // PR on top, then R12, R13, R14
        for (uint32_t k = 0; k < 4; ++k) f.put32(f.c.r[15] + 4 * k, frame[k]);
        f.c.r[14] = O;
        // R4 is cleared so that the record given to the free must be taken from R14, and taken
        // before R14 is restored to 0x1E.
        f.c.r[4] = 0;
        f.c.pr = 0x06001234u;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A64AA)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.c.r[12], 0x1Cu);
        EXPECT_EQ(f.c.r[13], 0x1Du);
        EXPECT_EQ(f.c.r[14], 0x1Eu);
        const auto frees = calls_to(f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), 1u);
        EXPECT_EQ(frees[0].r[4], O);
        EXPECT_EQ(r.n(k0::F_0600F0A8), 0u);
    }
}

}  // namespace
