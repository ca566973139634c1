// The sprite effect object: its set-up from the effect sprite set, the scales, the frozen and the
// ending frames, the widened screen window of its draw, and the spawner that builds it.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "runtime/sh2_link.h"
#include "types_b_rig.h"

namespace {

constexpr uint32_t E = 0x060C4000u;  // the effect object
constexpr uint32_t D = 0x060C4800u;  // an effect description
// Three different addresses that serve only as markers: the start step should copy them into the
// object, and nothing is stored behind them.
constexpr uint32_t PATTERNS = 0x060C5000u, ANIMS = 0x060C5100u, THIRD = 0x060C5200u;

// Prepares an object that is already running, in state 1, at full scale and on screen, so a test
// changes only what it is about. The stubs capture this, so the rig must not be copied or moved.
struct effect_rig {
    guest_fixture f{&st03vs_module};
    int16_t screen_x = 100, screen_y = 100;
    effect_rig() {
        tb::runtime(f);
        for (uint32_t a :
             {k0::F_06005C04, game::F_0606D66E, game::F_0606D6DE, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        // Writes the chosen screen position at +12 and +14 of the block in R4, where the frame
        // reads it for its window test. The test can thus place the object on screen without any
        // projection.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            sh2_bus_wr16(c.r[4] + 12, (uint16_t)screen_x);
            sh2_bus_wr16(c.r[4] + 14, (uint16_t)screen_y);
        });
        f.fill(E, E + 256, 0);
        f.put32(game::EFFECT_LOOK, PATTERNS);
        f.put32(game::EFFECT_LOOK + 4, ANIMS);
        f.put32(game::EFFECT_LOOK + 8, THIRD);
        f.put16(E + obj::STATE, 1);
        // 0x100 stands for a factor of one: the scale times a stretch, divided by 0x100, gives the
        // drawn scale.
        f.put16(E + obj::SCALE, 0x100);
        f.put16(E + obj::STRETCH_X, 0x100);
        f.put16(E + obj::STRETCH_Y, 0x100);
        sh2_wide_x = 0;
    }
    // sh2_wide_x is a global that outlives the rig, so it is put back to 0 here or a widened
    // window would leak into later tests.
    ~effect_rig() { sh2_wide_x = 0; }
    void frame() {
        f.c.r[4] = E;
        f.run(st03vs::F_0609D020);
    }
    // Looks for the draw call in the recorded calls of the last run.
    bool drew() const { return !tb::calls_to(f, k0::F_0600F0A8).empty(); }
};

TEST(St03vsSpriteEffect, StartStep) {
    effect_rig r;
    r.f.put16(E + obj::STATE, 0);
    // The pause has to hold back the start step completely: no helper is called and the state
    // stays 0, so the set-up can still happen in a later frame.
    r.f.put8(k0::STORY_PAUSE, 1);
    r.frame();
    EXPECT_EQ(r.f.get16(E + obj::STATE), 0u) << "frozen: the record waits";
    EXPECT_TRUE(r.f.calls.empty());

    effect_rig s;
    s.f.put16(E + obj::STATE, 0);
    s.f.put16(E + obj::SCALE, 0x80);
    // Old values of 7 from FRAME to LAST_FRAME, both included, so the zeroes expected in those two
    // bytes must be written by the start step.
    s.f.fill(E + obj::FRAME, E + obj::LAST_FRAME + 1, 7);
    s.frame();
    auto prep = tb::calls_to(s.f, k0::F_06005C04);
    ASSERT_EQ(prep.size(), 1u);
    EXPECT_EQ(gt_hex(prep[0].r[4]), gt_hex(E + obj::DRAW));
    EXPECT_EQ(s.f.get16(E + obj::DRAW_JOB), 1u);
    EXPECT_EQ(gt_hex(s.f.get32(E + obj::PATTERN_TABLE)), gt_hex(PATTERNS));
    EXPECT_EQ(gt_hex(s.f.get32(E + obj::ANIM)), gt_hex(ANIMS));
    EXPECT_EQ(gt_hex(s.f.get32(E + obj::BOXES)), gt_hex(THIRD));
    EXPECT_EQ(s.f.get16(E + obj::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(s.f.get8(E + obj::FRAME_LEN), 8u);
    EXPECT_EQ(s.f.get8(E + obj::FRAME), 0u);
    EXPECT_EQ(s.f.get8(E + obj::ANIM_END), 0u);
    EXPECT_EQ(s.f.get8(E + obj::LAST_FRAME), 0u);
    // The start step doesn't end the frame: it sets state 1 and carries on as a running frame, so
    // the scales are computed and the object is drawn at once. Here 0x80 times 0x100, divided by
    // 0x100, gives 0x80.
    EXPECT_EQ(s.f.get16(E + obj::STATE), 1u);
    EXPECT_EQ(s.f.get16(E + obj::SCALE_X), 0x80u) << "scale 0x80: half size, the same frame";
    EXPECT_EQ(s.f.get16(E + obj::SCALE_Y), 0x80u);
    EXPECT_TRUE(s.drew());
}

TEST(St03vsSpriteEffect, RunningFrame) {
    struct row {
        const char *name;
        uint8_t facing, frame_flip;
        int16_t frame_x, heading;
        uint16_t flip;
        int16_t frame_x_after, angle;
    };
    // Flip bit 0x10 is set when exactly one of facing 1 and the frame's own flip applies, so the
    // two cancel out in the third row. Facing 2 gives 0x20 instead. Only facing 1 negates the
    // offset, while both 1 and 2 turn heading 100 into 0x400 - 100 = 924.
    const row rows[] = {
        {"facing +X", 0, 1, 12, 100, 0x10, 12, 100},
        {"facing -X: mirrored offset and rotation", 1, 0, 12, 100, 0x10, -12, 0x400 - 100},
        {"facing 1, frame flipped too", 1, 1, 12, 100, 0x00, -12, 0x400 - 100},
        {"facing 2: rotation mirrored, offset not", 2, 0, 12, 100, 0x20, 12, 0x400 - 100},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        effect_rig r;
        r.f.put8(E + obj::FACING, x.facing);
        r.f.put8(E + obj::FRAME_FLIP, x.frame_flip);
        r.f.put16(E + obj::FRAME_X, (uint16_t)x.frame_x);
        // The pattern is a byte with its top bit set: it has to widen to 0x0093 and not to 0xFF93.
        r.f.put8(E + obj::FRAME_PATTERN, 0x93);
        r.f.put16(E + obj::HEADING, (uint16_t)x.heading);
        r.f.put16(E + obj::COLOUR, 0x1234);
        // With the rig's horizontal stretch of 0x100 the X scale stays 0x180. The vertical stretch
        // of 0x80 halves it: 0x180 * 0x80 / 0x100 = 0xC0.
        r.f.put16(E + obj::SCALE, 0x180);
        r.f.put16(E + obj::STRETCH_Y, 0x80);
        r.frame();
        EXPECT_EQ(r.f.get16(E + obj::SCALE_X), 0x180u);
        EXPECT_EQ(r.f.get16(E + obj::SCALE_Y), 0xC0u);
        EXPECT_EQ((int16_t)r.f.get16(E + obj::FRAME_X), x.frame_x_after);
        EXPECT_EQ(r.f.get16(E + obj::FLIP), x.flip);
        EXPECT_EQ(r.f.get16(E + obj::PATTERN), 0x93u);
        EXPECT_EQ(r.f.get16(E + obj::DRAW_WORD), 0x1234u);
        EXPECT_EQ((int16_t)r.f.get16(E + obj::ANGLE), x.angle);
        auto place = tb::calls_to(r.f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(gt_hex(place[0].r[4]), gt_hex(E + obj::DRAW));
        EXPECT_EQ(gt_hex(place[0].r[5]), gt_hex(E + obj::POS));
        EXPECT_EQ(gt_hex(place[0].r[6]), gt_hex(E + obj::ANIM));
        auto draw = tb::calls_to(r.f, k0::F_0600F0A8);
        ASSERT_EQ(draw.size(), 1u);
        EXPECT_EQ(gt_hex(draw[0].r[4]), gt_hex(E + obj::DRAW));
        EXPECT_EQ(gt_hex(draw[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the draw is a tail call";
        EXPECT_EQ(r.f.get16(E + obj::STATE), 1u);
    }
}

TEST(St03vsSpriteEffect, ScreenWindow) {
    struct row {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    };
    // The limits themselves are outside: x is drawn from -63 to 383. A width of 53 moves both x
    // limits outwards, to -117 and 437, and also lets y = -100 in, but the lower edge of the
    // screen stays at 480.
    const row rows[] = {
        {"x = -64: out", 0, -64, 100, false},
        {"x = -63: in", 0, -63, 100, true},
        {"x = 384: out", 0, 384, 100, false},
        {"x = 383: in", 0, 383, 100, true},
        {"y = 479: in", 0, 100, 479, true},
        {"y = 480: out", 0, 100, 480, false},
        {"y = -64: out", 0, 100, -64, false},
        {"x = -100, narrow: out", 0, -100, 100, false},
        {"x = -100, wide 53: in", 53, -100, 100, true},
        {"y = -100, wide 53: in", 53, 100, -100, true},
        {"x = -117, wide 53: out", 53, -117, 100, false},
        {"x = 437, wide 53: out", 53, 437, 100, false},
        {"x = 436, wide 53: in", 53, 436, 100, true},
        {"y = 480, wide 53: out", 53, 100, 480, false},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        effect_rig r;
        // Has to come after the rig is built, since its constructor sets the width to 0.
        sh2_wide_x = x.wide;
        r.screen_x = x.x, r.screen_y = x.y;
        r.frame();
        EXPECT_EQ(r.drew(), x.drawn);
    }
}

TEST(St03vsSpriteEffect, FrozenAndEnding) {
    // Frozen: placed and drawn, not advanced, never ending.
    effect_rig z;
    z.f.put8(k0::STORY_PAUSE, 1);
    // The end flag is already up, so this frame would end the effect if the pause didn't keep it
    // from being acted on.
    z.f.put8(E + obj::ANIM_END, 1);
    z.frame();
    EXPECT_TRUE(tb::calls_to(z.f, game::F_0606D66E).empty());
    EXPECT_TRUE(z.drew());
    EXPECT_EQ(z.f.get16(E + obj::STATE), 1u);
    // The animation's end: state 3 and no draw in that frame.
    effect_rig e;
    // Sets the byte at R4 + 12, which the frame takes as the end of the animation once the advance
    // returns.
    e.f.stub(game::F_0606D66E, [](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + 12, 1); });
    e.frame();
    EXPECT_EQ(e.f.get16(E + obj::STATE), 3u);
    EXPECT_FALSE(e.drew());
    EXPECT_TRUE(tb::calls_to(e.f, game::F_0606D6DE).empty());
    // State 3: one draw of pattern 0, then the run freed.
    e.f.put16(E + obj::PATTERN, 9);
    e.frame();
    // The whole call list is compared, so state 3 neither advances nor places the object. The draw
    // has to come before the free, because the record is gone afterwards.
    EXPECT_EQ(tb::call_addrs(e.f), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
    EXPECT_EQ(e.f.get16(E + obj::PATTERN), 0u);
    auto freed = tb::calls_to(e.f, k0::F_060093FA);
    EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(E));
    EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR));
    // State 2 from outside: 3, nothing else; other states: nothing.
    for (uint16_t st : {2, 4, 0x100}) {
        // 0x100 has a low byte of 0 and a high byte of 1, so it shows that the state is compared
        // as a whole word.
        SCOPED_TRACE(st);
        effect_rig o;
        o.f.put16(E + obj::STATE, st);
        o.frame();
        EXPECT_EQ(o.f.get16(E + obj::STATE), st == 2 ? 3u : st);
        EXPECT_TRUE(o.f.calls.empty());
    }
}

TEST(St03vsSpriteEffect, Spawner) {
    effect_rig r;
    // The 2 returned here has to turn up in R6 of the allocating call.
    r.f.stub_ret(k0::F_060094F4, 2);
    r.f.stub_ret(k0::F_06009478, E);
    // The four clearing helpers return 0 in R0, so the spawner has to keep the new record's
    // address elsewhere and put it back into R0 at the end.
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
        r.f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
    // Wipes the state and scales that the rig had set, so what is found in the object comes from
    // the spawner.
    r.f.fill(E, E + 256, 0);
    // Gives the 56 description bytes different values, 0x10 plus the offset, so a copy from the
    // wrong place shows. The word at +50, for example, is 0x42 0x43 and has to land at E + 160.
    for (uint32_t k = 0; k < 56; ++k) r.f.put8(D + k, 0x10 + k);
    r.f.c.r[4] = D;
    EXPECT_EQ(gt_hex(r.f.run(st03vs::F_0609D1E2)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(E));
    auto count = tb::calls_to(r.f, k0::F_060094F4);
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].r[4], 212u);
    auto alloc = tb::calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(gt_hex(alloc[0].r[4]), gt_hex(0xB0));
    EXPECT_EQ(gt_hex(alloc[0].r[5]), gt_hex(0x210));
    EXPECT_EQ(alloc[0].r[6], 2u);
    // The running routine tested above is passed in R7 to the allocator.
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(st03vs::F_0609D020));
    const std::vector<uint32_t> clears{game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                       game::F_0606CD5C};
    // Paired by index with the clears list: the first helper gets the object itself, the others
    // the blocks at +76, +100 and +120.
    const uint32_t blocks[] = {E, E + 76, E + 100, E + 120};
    for (size_t k = 0; k < clears.size(); ++k) {
        auto c = tb::calls_to(r.f, clears[k]);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(gt_hex(c[0].r[4]), gt_hex(blocks[k]));
    }
    struct copy {
        uint32_t to, from, width;
    };
    const copy copies[] = {{160, 50, 2}, {124, 4, 4},  {128, 8, 4},  {132, 12, 4}, {164, 42, 2}, {136, 16, 4},
                           {140, 20, 4}, {144, 24, 4}, {148, 28, 4}, {152, 32, 4}, {156, 36, 4}, {86, 52, 1},
                           {196, 54, 1}, {187, 55, 1}, {176, 44, 2}, {174, 46, 2}, {8, 0, 4}};
    for (const copy &k : copies) {
        SCOPED_TRACE(k.to);
        EXPECT_EQ(r.f.get_bytes(E + k.to, k.width), r.f.get_bytes(D + k.from, k.width));
    }
    // No free record: R0 = 0, nothing set up.
    effect_rig n;
    n.f.stub_ret(k0::F_060094F4, 2);
    n.f.stub_ret(k0::F_06009478, 0);
    n.f.c.r[4] = D;
    n.f.run(st03vs::F_0609D1E2);
    EXPECT_EQ(n.f.c.r[0], 0u);
    // Only the two allocation calls: without a record the spawner must stop before the clearing
    // helpers, which would otherwise work on address 0.
    EXPECT_EQ(n.f.calls.size(), 2u);
}

}  // namespace
