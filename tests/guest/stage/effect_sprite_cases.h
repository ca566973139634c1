/*
 * Runs one sprite object's spawner and handler as guest code and checks the registers, the
 * recorded calls and the object's memory they leave behind. Each scenario builds a fresh
 * sprite_run, whose guest callees are stubs, so only the entered routine and the values the stubs
 * hand back decide the result. State passes between frames through the object at O: a case writes
 * the state word and fields there, runs the handler once, then reads them back. The addresses are
 * the model's and go through k.at(), so the same cases serve any module that holds the code. The
 * macro at the end turns them into gtest cases.
 */
#pragma once
// The stage's animated effect sprite (guest/common/stage_held_effect_sprite.cpp, written against ST042.BIN's
// addresses): the spawner's copies, the set-up, the playing frame (scale, mirroring, angle, the hold, the
// screen test) and the ending over two frames.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"
#include "stage/held_at.h"

namespace effect_sprite {

constexpr uint32_t O = 0x060C8000u;  // the object
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr uint32_t SPAWNER = 0x0609E278u, HANDLER = 0x0609E098u;  // the model's entries

// The stubs capture this and read end_on_advance, sx and sy when they are called. A case may
// therefore set those after construction but before run(), and the object must stay where it was
// built, since a copy's stubs would still point at the first one.
struct sprite_run {
    const stage_held_at &k;
    guest_fixture f;
    bool end_on_advance = false;
    int16_t sx = 100, sy = 100;  // the screen place the placement writes
    explicit sprite_run(const stage_held_at &held) : k(held), f(held.m) {
        f.fill(O, O + 256, 0);
        f.put8(k0::STORY_PAUSE, 0);
        // Stands in for the signed division R1 / R0 with the quotient in R0. A zero divisor gives
        // 0 here, so it cannot trap the host.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(game::F_0606D66E, [this](sh2_ctx &c) {
            if (end_on_advance) f.put8(c.r[4] + 12, 1);
        });
        // Writes relative to the R4 the handler passes. The object offsets noted below hold when
        // that is O + 76, so a wrong pointer would show up as wrong fields in PlayingFrame.
        f.stub(game::F_0606D6DE, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 4, 0x0010);  // the frame's X offset (+80)
            f.put8(c.r[4] + 15, 0x21);    // its character (+91)
            f.put8(c.r[4] + 17, 1);       // its flip bits (+93)
        });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
        });
        // These do nothing but are still logged, which is what drawn() and called() search.
        for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA, k0::F_06005C04, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
    }
    // Starts in state 1, past the set-up, so the values the set-up would leave must be seeded
    // here. With 256 at +170 and +172, the results at +166 and +168 are expected to equal the
    // scale word.
    void playing(uint8_t facing, uint16_t scale = 0x100, uint16_t angle = 100) {
        f.put16(O + tsk::STATE, 1);
        f.put16(O + 170, 256);
        f.put16(O + 172, 256);
        f.put16(O + act::SCALE, scale);
        f.put8(O + act::FACING, facing);
        f.put16(O + 176, angle);
        f.put16(O + 160, 0x1234);
    }
    void run() {
        f.c.r[4] = O;
        f.run(k.at(HANDLER));
    }
    // Looks only at the first draw call and requires R4 = O + 16; false means either no draw or a
    // draw of something else.
    bool drawn() const {
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_0600F0A8) return c.r[4] == O + 16;
        return false;
    }
    bool called(uint32_t a) const {
        for (const call_rec &c : f.calls)
            if (c.addr == a) return true;
        return false;
    }
};

inline void SpawnerCopiesTheDescription(const stage_held_at &k) {
    sprite_run r(k);
    r.f.fill(Q, Q + 56, 0);
    // Gives each long word its own repeated byte, so a field copied from the wrong word is
    // noticed: +42 reads 0x0B0B and +50 reads 0x0D0D.
    for (uint32_t n = 0; n < 56; n += 4) r.f.put32(Q + n, 0x01010101u * (n / 4 + 1));
    r.f.stub_ret(k0::F_060094F4, 2);
    r.f.stub_ret(k0::F_06009478, O);
    r.f.c.r[4] = Q;
    r.f.run(r.k.at(SPAWNER));
    EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(O));
    ASSERT_GE(r.f.calls.size(), 2u);
    EXPECT_EQ(r.f.calls[0].r[4], 212u);
    EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(k.at(HANDLER)));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), "000000B0");
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "00000210");
    EXPECT_EQ(r.f.get16(O + 160), r.f.get16(Q + 50));
    EXPECT_EQ(r.f.get32(O + act::X), r.f.get32(Q + 4));
    EXPECT_EQ(r.f.get32(O + act::HEIGHT), r.f.get32(Q + 8));
    EXPECT_EQ(r.f.get32(O + act::DEPTH), r.f.get32(Q + 12));
    EXPECT_EQ(r.f.get16(O + act::SCALE), r.f.get16(Q + 42));
    // Six consecutive long words: +16 to +36 of the request land at +136 to +156 of the object.
    for (uint32_t n = 0; n < 6; ++n) EXPECT_EQ(r.f.get32(O + 136 + 4 * n), r.f.get32(Q + 16 + 4 * n)) << n;
    EXPECT_EQ(r.f.get8(O + act::ACTION), r.f.get8(Q + 52));
    EXPECT_EQ(r.f.get8(O + 196), r.f.get8(Q + 54));
    EXPECT_EQ(r.f.get8(O + act::FACING), r.f.get8(Q + 55));
    EXPECT_EQ(r.f.get16(O + 176), r.f.get16(Q + 44));
    EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), r.f.get16(Q + 46));
    EXPECT_EQ(r.f.get32(O + 8), r.f.get32(Q + 0));

    // With 0 returned in place of a block, the spawner must return 0 and stop after the same two
    // calls.
    sprite_run none(k);
    none.f.stub_ret(k0::F_060094F4, 2);
    none.f.stub_ret(k0::F_06009478, 0);
    none.f.c.r[4] = Q;
    none.f.run(none.k.at(SPAWNER));
    EXPECT_EQ(none.f.c.r[0], 0u);
    EXPECT_EQ(none.f.calls.size(), 2u) << "no block cleared";
}

inline void SetUpThenFirstFrame(const stage_held_at &k) {
    sprite_run h(k);
    h.f.put8(k0::STORY_PAUSE, 1);
    h.run();
    EXPECT_TRUE(h.f.calls.empty()) << "a new object waits while updates are held";
    EXPECT_EQ(h.f.get16(O + tsk::STATE), 0u);

    // The constructor zeroed the object, so state 0 selects the set-up; playing() is deliberately
    // not used.
    sprite_run r(k);
    r.f.put32(game::SPRITES, 0x11112222u);
    r.f.put32(game::SPRITES + 4, 0x33334444u);
    r.f.put32(game::SPRITES + 8, 0x55556666u);
    r.f.put16(O + act::SCALE, 0x100);
    // The set-up must use this byte before clearing it: 7 here becomes 8 at +92, and +188 ends as
    // 0.
    r.f.put8(O + 188, 7);
    r.run();
    ASSERT_TRUE(r.called(k0::F_06005C04));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(O + 16));
    EXPECT_EQ(r.f.get16(O + tsk::STATE), 1u);
    EXPECT_EQ(r.f.get16(O + 18), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(O + 56)), "11112222");
    EXPECT_EQ(gt_hex(r.f.get32(O + 76)), "33334444");
    EXPECT_EQ(gt_hex(r.f.get32(O + 100)), "55556666");
    EXPECT_EQ(r.f.get8(O + 92), 8u);
    EXPECT_EQ(r.f.get8(O + 188), 0u);
    EXPECT_EQ(r.f.get16(O + 166), 0x100u) << "the first frame in the same call";
    EXPECT_TRUE(r.drawn());
}

inline void PlayingFrame(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale;
        uint32_t scales, offset, angle, flip;
    };
    // The flip column fits the frame's flip bits (1) XOR the facing, times 16: facing 0 gives
    // 0x10, 1 gives 0x00, 2 gives 0x30. The angle is mirrored within a turn of 1024, so 100
    // becomes 924. Only facing 1 negates the offset, 0x0010 to 0xFFF0, and half size leaves its
    // magnitude alone.
    const row rows[] = {
        {"facing 0", 0, 0x100, 0x100, 0x0010, 100, 0x10},
        {"mirrored at half size", 1, 0x80, 0x80, 0xFFF0, 1024 - 100, 0x00},
        {"facing 2: angle mirrored, offset not", 2, 0x100, 0x100, 0x0010, 1024 - 100, 0x30},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        sprite_run r(k);
        r.playing(w.facing, w.scale);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get16(O + 166)), gt_hex(w.scales));
        EXPECT_EQ(gt_hex(r.f.get16(O + 168)), gt_hex(w.scales));
        EXPECT_EQ(gt_hex(r.f.get16(O + 80)), gt_hex(w.offset));
        EXPECT_EQ(r.f.get16(O + 38), w.angle);
        EXPECT_EQ(gt_hex(r.f.get16(O + 36)), gt_hex(w.flip));
        EXPECT_EQ(r.f.get16(O + 24), 0x21u);
        EXPECT_EQ(gt_hex(r.f.get16(O + 50)), "00001234");
        EXPECT_TRUE(r.drawn());
        // The draw must be the last call and see the PR the handler was entered with, so the
        // handler has restored it before jumping.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "drawn by a tail call";
    }
}

inline void HoldAndScreenEdges(const stage_held_at &k) {
    sprite_run h(k);
    h.playing(0);
    h.f.put8(k0::STORY_PAUSE, 1);
    // Armed so that a wrongly made advance would also start the ending and change the state
    // checked below.
    h.end_on_advance = true;
    h.run();
    EXPECT_FALSE(h.called(game::F_0606D66E)) << "held: the animation stays";
    EXPECT_TRUE(h.drawn());
    EXPECT_EQ(h.f.get16(O + tsk::STATE), 1u);

    // Each pair of rows straddles one edge, the last drawn place and the first undrawn one. The
    // extra width moves both X limits and the lower Y limit, while the upper Y limit stays at 479.
    // With w = 0, X is drawn from -63 to 383; with w = 40, from -103 to 423.
    const int w = sh2_wide_x;
    const struct {
        int x, y;
        bool drawn;
    } rows[] = {{383 + w, 100, true}, {384 + w, 100, false}, {-63 - w, 100, true}, {-64 - w, 100, false},
                {100, 479, true},     {100, 480, false},     {100, -63 - w, true}, {100, -64 - w, false}};
    for (const auto &e : rows) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
        sprite_run r(k);
        r.playing(0);
        r.sx = (int16_t)e.x;
        r.sy = (int16_t)e.y;
        r.run();
        EXPECT_EQ(r.drawn(), e.drawn);
        EXPECT_TRUE(r.called(game::F_0606D66E)) << "off the screen it still plays";
    }
}

inline void Ending(const stage_held_at &k) {
    // The end flag from the advance: state 3 and nothing drawn; next frame character 0 once, freed.
    sprite_run r(k);
    r.playing(0);
    r.end_on_advance = true;
    r.run();
    EXPECT_EQ(r.f.get16(O + tsk::STATE), 3u);
    EXPECT_FALSE(r.drawn());
    // The end flag is tested before the frame's data is fetched, so this call must be absent as
    // well as the draw.
    EXPECT_FALSE(r.called(game::F_0606D6DE));

    sprite_run n(k);
    n.f.put16(O + tsk::STATE, 3);
    n.f.put16(O + 24, 0x21);
    // Replaces the constructor's stub to look at the character during the draw; a check after the
    // run could not tell whether it was cleared before or after drawing.
    n.f.stub(k0::F_0600F0A8, [&](sh2_ctx &) { EXPECT_EQ(n.f.get16(O + 24), 0u); });
    n.run();
    // Exactly two calls, in order: the draw, then the release of the object itself (O, not O +
    // 16).
    EXPECT_EQ(n.f.calls.size(), 2u);
    EXPECT_TRUE(n.drawn());
    EXPECT_EQ(gt_hex(n.f.calls[1].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(n.f.calls[1].r[4]), gt_hex(O));

    // State 2 only moves on to 3, with no call at all, so the last draw and the release wait for
    // the next run.
    sprite_run two(k);
    two.f.put16(O + tsk::STATE, 2);
    two.run();
    EXPECT_EQ(two.f.get16(O + tsk::STATE), 3u);
    EXPECT_TRUE(two.f.calls.empty());
}

}  // namespace effect_sprite

// The cases as tests of one suite for module k.
#define STAGE_EFFECT_SPRITE_TESTS(suite, k)                                                                  \
    TEST(suite, SpawnerCopiesTheDescription) {                                                               \
        effect_sprite::SpawnerCopiesTheDescription(k);                                                       \
    }                                                                                                        \
    TEST(suite, SetUpThenFirstFrame) {                                                                       \
        effect_sprite::SetUpThenFirstFrame(k);                                                               \
    }                                                                                                        \
    TEST(suite, PlayingFrame) {                                                                              \
        effect_sprite::PlayingFrame(k);                                                                      \
    }                                                                                                        \
    TEST(suite, HoldAndScreenEdges) {                                                                        \
        effect_sprite::HoldAndScreenEdges(k);                                                                \
    }                                                                                                        \
    TEST(suite, Ending) {                                                                                    \
        effect_sprite::Ending(k);                                                                            \
    }
