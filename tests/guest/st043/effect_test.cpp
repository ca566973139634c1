// The stage's effect object: its spawn from the spawn description and its handler (set-up from the
// owner's sprite set, the moving, mirrored animation, the screen test, the last frame and the free).
#include <gtest/gtest.h>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_link.h"
#include "st043_rig.h"

namespace {

// The two records lie 0x200 bytes apart, so the 256-byte fills below clear one without reaching
// into the other.
constexpr uint32_t O = 0x060C6000u;      // the effect object
constexpr uint32_t OWNER = 0x060C6200u;  // its owner
constexpr uint32_t S = game::SPAWN_REQUEST;

// Puts the object in state 1 with an owner and with scale and stretches of 0x100, so a test only
// changes the fields it is about before it runs the handler. A test that needs a routine to write
// fields stubs the same address again afterwards.
struct effect_rig {
    guest_fixture f{&st043_module};
    // Read when the placement stub is called, not when it is installed, so a test can still set
    // them after building the rig.
    int32_t screen_x = 100, screen_y = 100;
    effect_rig() {
        f.fill(O, O + 256, 0);
        f.fill(OWNER, OWNER + 256, 0);
        f.put16(O + obj::RUN, 2);
        f.put16(O + obj::STATE, 1);
        f.put32(O + obj::PARENT, OWNER);
        f.put16(O + obj::SCALE, 0x100);
        f.put16(O + obj::STRETCH_X, 0x100);
        f.put16(O + obj::STRETCH_Y, 0x100);
        st043_runtime(f);
        for (uint32_t a :
             {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D66E, game::F_0606D6DE})
            f.stub(a);
        // Stands in for the placement by writing the wanted screen position into the object. The
        // casts keep negative positions as 16-bit two's complement: -63 is stored as 0xFFC1. The
        // stub captures this rig's address, so the rig must not be copied or moved, and R4 does
        // not survive the call.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            c.r[4] = 0;
            f.put16(O + obj::SCREEN_X, (uint16_t)screen_x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)screen_y);
        });
        f.c.r[4] = O;
    }
    // Gives the R4 of the last draw call, or 0 if there was none, so one comparison checks both
    // that the object was drawn and which block was handed over.
    uint32_t drawn() const {
        const auto d = calls_to(f, k0::F_0600F0A8);
        return d.empty() ? 0 : d.back().r[4];
    }
};

TEST(St043Effect, SpawnCopiesTheDescription) {
    guest_fixture f{&st043_module};
    // A non-zero fill, so a field the spawn fails to write cannot match its expected value by
    // chance.
    f.fill(O, O + 256, 0xEE);
    f.fill(S, S + 56, 0);
    // Each word has its own value, so a swapped pair would show. The six from offset 16 rise by
    // 0x111, which lets the loop further down compute what it expects.
    const uint32_t fields[][2] = {{0, OWNER},  {4, 0x111},  {8, 0x222},  {12, 0x333}, {16, 0x444},
                                  {20, 0x555}, {24, 0x666}, {28, 0x777}, {32, 0x888}, {36, 0x999}};
    for (const auto &w : fields) f.put32(S + w[0], w[1]);
    f.put16(S + 42, 0x180);
    f.put16(S + 44, 0x123);
    f.put16(S + 46, 9);
    f.put16(S + 50, 0x1850);
    f.put8(S + 52, 17);
    f.put8(S + 54, 3);
    f.put8(S + 55, 1);
    // The 2 returned here has to come back as R6 of the allocation call.
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, O);
    // These stubs overwrite R0, so the spawn has to keep the new object's address elsewhere across
    // the four calls to return it at the end.
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
        f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
    f.c.r[4] = S;
    f.run(0x0609E416);
    EXPECT_EQ(f.c.r[0], O);
    EXPECT_EQ(calls_to(f, k0::F_060094F4)[0].r[4], 212u);
    const auto alloc = calls_to(f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 176u);
    EXPECT_EQ(alloc[0].r[5], 528u);
    EXPECT_EQ(alloc[0].r[6], 2u);
    EXPECT_EQ(alloc[0].r[7], st043::F_0609E22C);
    const uint32_t blocks[][2] = {{game::F_0606CCFC, O},
                                  {game::F_0606CD04, O + 76},
                                  {game::F_0606CD3A, O + 100},
                                  {game::F_0606CD5C, O + 120}};
    for (const auto &b : blocks) {
        const auto c = calls_to(f, b[0]);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].r[4], b[1]);
    }
    EXPECT_EQ(f.get32(O + obj::PARENT), OWNER);
    EXPECT_EQ(f.get32(O + obj::X), 0x111u);
    EXPECT_EQ(f.get32(O + obj::HEIGHT), 0x222u);
    EXPECT_EQ(f.get32(O + obj::DEPTH), 0x333u);
    // The six consecutive words from VX come from description offsets 16 to 36; for k = 5 that is
    // 0x444 + 0x555 = 0x999.
    for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(f.get32(O + obj::VX + 4 * k), 0x444u + 0x111u * k);
    EXPECT_EQ(f.get16(O + obj::SCALE), 0x180u);
    EXPECT_EQ(f.get16(O + obj::HEADING), 0x123u);
    EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 9u);
    EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850u);
    EXPECT_EQ(f.get8(O + obj::ANIMATION), 17u);
    EXPECT_EQ(f.get8(O + obj::BEHAVIOUR), 3u);
    EXPECT_EQ(f.get8(O + obj::FACING), 1u);
}

// When the allocation returns 0, the spawn returns 0 too and stops there: the only two calls are
// the query and the allocation, and none of the four block routines runs.
TEST(St043Effect, SpawnWithAFullTable) {
    guest_fixture f{&st043_module};
    f.fill(S, S + 56, 0x5A);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, 0);
    f.c.r[4] = S;
    f.run(0x0609E416);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.calls.size(), 2u);
    f.expect_ram_only({});
}

TEST(St043Effect, SetUpFromTheOwner) {
    effect_rig r;
    r.f.put16(O + obj::STATE, 0);
    // Junk over the fields the set-up has to write, so a zero or a default found afterwards was
    // really stored.
    r.f.fill(O + 16, O + 120, 0x33);
    r.f.put16(O + obj::STRETCH_X, 0x3333);
    r.f.put16(O + obj::STRETCH_Y, 0x3333);
    // Three different addresses, so each owner word can be traced to its own field in the object:
    // +56 to the pattern table, +76 to the animation, +100 to the boxes.
    r.f.put32(OWNER + 56, 0x06071000);
    r.f.put32(OWNER + 76, 0x06072000);
    r.f.put32(OWNER + 100, 0x06073000);
    r.f.put32(O + obj::FLOOR, 0x1234);
    r.f.put16(O + obj::SCALE, 0x100);
    r.f.run(0x0609E22C);
    EXPECT_EQ(calls_to(r.f, k0::F_06005C04)[0].r[4], O + 16);
    EXPECT_EQ(r.f.get16(O + obj::STATE), 1u);
    EXPECT_EQ(r.f.get16(O + obj::DRAW_JOB), 1u);
    EXPECT_EQ(r.f.get32(O + obj::PATTERN_TABLE), 0x06071000u);
    EXPECT_EQ(r.f.get32(O + obj::ANIM), 0x06072000u);
    EXPECT_EQ(r.f.get32(O + obj::BOXES), 0x06073000u);
    EXPECT_EQ(r.f.get16(O + obj::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(r.f.get8(O + obj::FRAME_LEN), 8u);
    for (uint32_t off : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME}) EXPECT_EQ(r.f.get8(O + off), 0u);
    EXPECT_EQ(r.f.get32(O + obj::FLOOR), 0u);
    EXPECT_EQ(r.f.get16(O + obj::STRETCH_X), 0x100u);
    EXPECT_EQ(r.f.get16(O + obj::STRETCH_Y), 0x100u);
    // Scale times stretch over 0x100 gives 0x100 only if the stretch was reset first; the junk
    // 0x3333 would have come through as 0x3333.
    EXPECT_EQ(r.f.get16(O + obj::SCALE_X), 0x100u) << "the running step in the same frame";
    EXPECT_EQ(calls_to(r.f, game::F_0606D66E).size(), 1u);
}

TEST(St043Effect, StatesHeldEndedAndFreed) {
    {
        SCOPED_TRACE("held before the set-up: stays new, not drawn");
        effect_rig r;
        r.f.put16(O + obj::STATE, 0);
        // The pause flag is tested before the set-up, so a new object waits in state 0 and makes
        // no calls.
        r.f.put8(k0::STORY_PAUSE, 1);
        r.f.run(0x0609E22C);
        EXPECT_EQ(r.f.get16(O + obj::STATE), 0u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("state 2 turns into 3 without drawing");
        effect_rig r;
        r.f.put16(O + obj::STATE, 2);
        r.f.run(0x0609E22C);
        EXPECT_EQ(r.f.get16(O + obj::STATE), 3u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("state 3: frame 0 handed over, then freed");
        effect_rig r;
        r.f.put16(O + obj::STATE, 3);
        r.f.put16(O + obj::PATTERN, 7);
        r.f.run(0x0609E22C);
        // The order matters: the draw block at O + 16 lies inside the record that the second call
        // frees.
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(r.f.calls[0].addr, k0::F_0600F0A8);
        EXPECT_EQ(r.f.calls[0].r[4], O + 16);
        EXPECT_EQ(r.f.calls[1].addr, k0::F_060093FA);
        EXPECT_EQ(r.f.calls[1].r[4], O);
        EXPECT_EQ(r.f.get16(O + obj::PATTERN), 0u);
    }
    {
        SCOPED_TRACE("state 5: nothing");
        effect_rig r;
        r.f.put16(O + obj::STATE, 5);
        r.f.run(0x0609E22C);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("animation ended: state 3, not drawn, not moved");
        effect_rig r;
        // Raises the end flag from inside the animation step, so the handler must look at it after
        // that call and leave before the frame load and the motion.
        r.f.stub(game::F_0606D66E, [&r](sh2_ctx &) { r.f.put8(O + obj::ANIM_END, 1); });
        r.f.put32(O + obj::VX, 0x10000);
        r.f.run(0x0609E22C);
        EXPECT_EQ(r.f.get16(O + obj::STATE), 3u);
        // The X speed of 0x10000 set above would show here if the object had moved.
        EXPECT_EQ(r.f.get32(O + obj::X), 0u);
        EXPECT_EQ(r.drawn(), 0u);
        EXPECT_TRUE(calls_to(r.f, game::F_0606D6DE).empty());
    }
}

TEST(St043Effect, RunningMovesMirrorsAndDraws) {
    // Facing 1 reverses the X speed, the frame's X offset and the angle: 0x100000 - 0x10000 =
    // 0x0F0000, 6 becomes -6, and 0x90 becomes 0x400 - 0x90 = 0x370. The flip bit 0x10 is set when
    // exactly one of facing and frame flip is set, so two flips cancel. Height and depth are not
    // mirrored.
    struct row {
        const char *name;
        uint8_t facing, frame_flip, hold;
        int32_t want_x;
        int16_t want_frame_x;
        uint16_t want_flip, want_angle;
    } rows[] = {
        {"facing 0", 0, 0, 0, 0x110000, 6, 0x00, 0x90},
        {"facing 1 mirrors", 1, 0, 0, 0x0F0000, -6, 0x10, 0x400 - 0x90},
        {"facing 1 against a flipped frame", 1, 1, 0, 0x0F0000, -6, 0x00, 0x400 - 0x90},
        {"facing 0 with a flipped frame", 0, 1, 0, 0x110000, 6, 0x10, 0x90},
        {"held: placed and drawn, not moved", 1, 0, 1, 0x100000, -6, 0x10, 0x400 - 0x90},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r;
        // Writes the frame's raw values on each load, so the mirroring has to come after this
        // call; applied earlier, it would be overwritten by the plain 6.
        r.f.stub(game::F_0606D6DE, [&r, w](sh2_ctx &) {
            r.f.put16(O + obj::FRAME_X, 6);
            r.f.put8(O + obj::FRAME_FLIP, w.frame_flip);
            r.f.put8(O + obj::FRAME_PATTERN, 4);
        });
        r.f.put8(k0::STORY_PAUSE, w.hold);
        r.f.put8(O + obj::FACING, w.facing);
        r.f.put32(O + obj::X, 0x100000);
        r.f.put32(O + obj::HEIGHT, 0x200000);
        r.f.put32(O + obj::DEPTH, 0x300000);
        r.f.put32(O + obj::VX, 0x10000);
        r.f.put32(O + obj::VHEIGHT, 0x20000);
        r.f.put32(O + obj::VDEPTH, 0x30000);
        r.f.put16(O + obj::SCALE, 0x180);
        r.f.put16(O + obj::STRETCH_Y, 0x80);
        r.f.put16(O + obj::HEADING, 0x90);
        r.f.put16(O + obj::COLOUR, 0x1870);
        r.f.run(0x0609E22C);
        EXPECT_EQ((int32_t)r.f.get32(O + obj::X), w.want_x);
        EXPECT_EQ(r.f.get32(O + obj::HEIGHT), w.hold ? 0x200000u : 0x220000u);
        EXPECT_EQ(r.f.get32(O + obj::DEPTH), w.hold ? 0x300000u : 0x330000u);
        // A hold skips the animation step and the motion, while the frame load, scaling, placement
        // and drawing still run.
        EXPECT_EQ(calls_to(r.f, game::F_0606D66E).size(), w.hold ? 0u : 1u);
        EXPECT_EQ(r.f.get16(O + obj::SCALE_X), 0x180u);
        // The vertical scale is 0x180 * 0x80 / 0x100 = 0xC0; X keeps 0x180 because its stretch is
        // 0x100.
        EXPECT_EQ(r.f.get16(O + obj::SCALE_Y), 0xC0u);
        EXPECT_EQ((int16_t)r.f.get16(O + obj::FRAME_X), w.want_frame_x);
        EXPECT_EQ(r.f.get16(O + obj::FLIP), w.want_flip);
        EXPECT_EQ(r.f.get16(O + obj::PATTERN), 4u);
        EXPECT_EQ(r.f.get16(O + obj::DRAW_WORD), 0x1870u);
        EXPECT_EQ(r.f.get16(O + obj::ANGLE), w.want_angle);
        const auto place = calls_to(r.f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(place[0].r[5], O + 120);
        EXPECT_EQ(place[0].r[6], O + 76);
        EXPECT_EQ(r.drawn(), O + 16);
    }
}

TEST(St043Effect, DrawnInsideTheWidenedWindow) {
    // Both limits are exclusive: without widening, X must lie between -64 and 384 and Y between
    // -64 and 480. Widening moves the right limit by its full amount, 384 + 53 = 437, so 436 is
    // drawn and 437 is not. It also opens the left and the top, where -90 passes with 32.
    struct row {
        const char *name;
        int32_t wide, x, y;
        bool drawn;
    } rows[] = {
        {"left edge", 0, -63, 0, true},
        {"left out", 0, -64, 0, false},
        {"right edge", 0, 383, 0, true},
        {"right out", 0, 384, 0, false},
        {"top out", 0, 0, -64, false},
        {"bottom out", 0, 0, 480, false},
        {"bottom edge", 0, 0, 479, true},
        {"widened left", 32, -90, 0, true},
        {"widened top", 32, 0, -90, true},
        {"widened right", 53, 436, 0, true},
        {"widened right out", 53, 437, 0, false},
    };
    // The width is a global that outlives this test, so it is put back at the end. The loop uses
    // only EXPECT checks, which carry on after a failure; an ASSERT would return before the
    // restore.
    const int32_t saved = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r;
        sh2_wide_x = w.wide;
        r.screen_x = w.x;
        r.screen_y = w.y;
        r.f.run(0x0609E22C);
        EXPECT_EQ(r.drawn(), w.drawn ? O + 16 : 0u);
    }
    sh2_wide_x = saved;
}

// The inner entries: after the frame's load (R0 = the facing's offset) and at the mirrored angle (R0 =
// the angle's offset, R4 = the turning angle).
TEST(St043Effect, InnerEntriesTakeTheirRegisters) {
    for (uint32_t entry : {0x0609E36Eu, 0x0609E3AEu}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        effect_rig r;
        r.f.put8(O + obj::FACING, 1);
        r.f.put16(O + obj::FRAME_X, 6);
        r.f.put16(O + obj::HEADING, 0x90);
        // Lays out the stack as it stands inside the handler, since these entries skip its
        // opening: the exit takes the saved values and the return address from here, and the
        // sentinel coming back shows that the stack was balanced.
        for (uint32_t v : {14u, 13u, 12u, SH2_SENTINEL_PR, 0u}) r.f.push_arg(v);
        // Past the handler's opening the object is addressed through R14; R4 is free to carry the
        // angle.
        r.f.c.r[14] = O;
        r.f.c.r[0] = entry == 0x0609E36Eu ? obj::FACING : obj::ANGLE;
        // Differs from the heading 0x90, so the stored angle tells its source: 0x370 comes from
        // the heading, 0x3F0 from this register.
        r.f.c.r[4] = 0x10;
        EXPECT_EQ(r.f.run_raw(entry), SH2_SENTINEL_PR);
        // The second entry lies beyond the mirroring of the frame offset and the placement, so it
        // leaves the 6 alone and makes no placement call, yet still goes on to draw.
        EXPECT_EQ(calls_to(r.f, game::F_0606D2BC).size(), entry == 0x0609E36Eu ? 1u : 0u);
        EXPECT_EQ((int16_t)r.f.get16(O + obj::FRAME_X), entry == 0x0609E36Eu ? -6 : 6);
        EXPECT_EQ(r.f.get16(O + obj::ANGLE), entry == 0x0609E36Eu ? 0x400u - 0x90 : 0x400u - 0x10);
        EXPECT_EQ(r.drawn(), O + 16);
    }
}

}  // namespace
