// The stage's effect object: the spawner's copies and its refusal, the handler's set-up, playing,
// screen test and end.
#include <gtest/gtest.h>

#include <string>

#include "actor_rig.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_link.h"

namespace {

// Drives the effect object's two entries: the spawner, which fills an object at O from a
// description at D, and the handler, which advances it by its state. State 0 sets up and plays on
// in the same call, state 1 animates, places, tests the screen and draws, state 2 only passes to
// 3, and state 3 makes a last draw call and frees the object. The rig stands in for the allocator,
// the placement and the drawing, so the tests judge by the order of calls and the object's fields.
constexpr uint32_t D = 0x060C6000u, O = 0x060C6100u;

struct effect_rig {
    guest_fixture f{&st052_module};
    uint32_t alloc = O;
    int16_t screen_x = 100, screen_y = 100;
    effect_rig() {
        st052_runtime(f);
        // R4 rounded up to whole units of 128: 129 to 256 give 2, the count the spawner test
        // expects in R6 of the allocation.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // The lambda reads alloc when it is called, so a test can set it to 0 after the rig is
        // built. It holds the rig's address, so the rig must not be copied or moved.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc; });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606D66E,
              game::F_0606D6DE, k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA})
            f.stub(a);
        f.stub(game::F_0606D2BC, [this](sh2_ctx &) {
            f.put16(O + obj::SCREEN_X, (uint16_t)screen_x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)screen_y);
        });
        f.fill(D, D + 64, 0);
        // 0xEE marks what has not been written: a test must put each field its case depends on,
        // and a field still 0xEE after the run was left alone.
        f.fill(O, O + 212, 0xEE);
        f.put8(k0::STORY_PAUSE, 0);
        sh2_wide_x = 0;
    }
    // The wide width is a global, so it is put back to 0 even when a test ends early on a failed
    // assertion; otherwise the next test would inherit it.
    ~effect_rig() { sh2_wide_x = 0; }
    // The log as text, six digits for a call: 060094F4 becomes 0094F4. Calls to F_0601B6A0 are
    // skipped, so the expected strings say nothing about them.
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_0601B6A0) continue;
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
    // A playing object: state 1, scale 1.0, base sizes 1.0.
    void playing(uint8_t facing = 0, uint16_t heading = 0x100) {
        f.put16(O + obj::STATE, 1);
        f.put16(O + obj::SCALE, 0x100);
        f.put16(O + obj::STRETCH_X, 0x100);
        f.put16(O + obj::STRETCH_Y, 0x100);
        f.put8(O + obj::FACING, facing);
        f.put16(O + obj::HEADING, heading);
        f.put8(O + obj::ANIM_END, 0);
        // FRAME_X 5, pattern 0x21 and colour 0x1234 are marks the tests look for again in the
        // drawing fields; FRAME_X is non-zero so that its mirroring shows.
        f.put16(O + obj::FRAME_X, 5);
        f.put8(O + obj::FRAME_FLIP, 0);
        f.put8(O + obj::FRAME_PATTERN, 0x21);
        f.put16(O + obj::COLOUR, 0x1234);
    }
    void handle() {
        f.c.r[4] = O;
        f.run(st052::F_060A1FC0);
    }
};

TEST(St052EffectObject, SpawnerCopiesTheDescription) {
    effect_rig r;
    // The bytes all differ, so a copy from a wrong offset cannot match: the word at D + 42 is
    // 0x3A3B, the one at D + 44 is 0x3C3D.
    for (uint32_t i = 0; i < 56; ++i) r.f.put8(D + i, 0x10 + i);
    r.f.c.r[4] = D;
    r.f.run(0x060A21C0);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(O));
    EXPECT_EQ(r.names(), "0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C");
    const auto alloc = calls_to(r.f, k0::F_06009478);
    EXPECT_EQ(alloc[0].r[4], 0xB0u);
    EXPECT_EQ(alloc[0].r[5], 0x210u);
    EXPECT_EQ(alloc[0].r[6], 2u);
    // The allocator is given the handler's address, the same entry that handle() runs.
    EXPECT_EQ(gt_hex(alloc[0].r[7]), "060A1FC0");
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD5C)[0].r[4]), gt_hex(O + 120));
    EXPECT_EQ(gt_hex(r.f.get32(O + obj::PARENT)), gt_hex(r.f.get32(D + 0)));
    EXPECT_EQ(gt_hex(r.f.get32(O + obj::X)), gt_hex(r.f.get32(D + 4)));
    EXPECT_EQ(gt_hex(r.f.get32(O + obj::DEPTH)), gt_hex(r.f.get32(D + 12)));
    // Six longs move as a block, D + 16 to D + 39 into O + 136 to O + 159.
    for (uint32_t k = 0; k < 6; ++k)
        EXPECT_EQ(gt_hex(r.f.get32(O + 136 + 4 * k)), gt_hex(r.f.get32(D + 16 + 4 * k))) << k;
    EXPECT_EQ(r.f.get16(O + obj::SCALE), r.f.get16(D + 42));
    EXPECT_EQ(r.f.get16(O + obj::HEADING), r.f.get16(D + 44));
    EXPECT_EQ(r.f.get16(O + obj::DEPTH_BIAS), r.f.get16(D + 46));
    EXPECT_EQ(r.f.get16(O + obj::COLOUR), r.f.get16(D + 50));
    EXPECT_EQ(r.f.get8(O + obj::ANIMATION), r.f.get8(D + 52));
    EXPECT_EQ(r.f.get8(O + obj::BEHAVIOUR), r.f.get8(D + 54));
    EXPECT_EQ(r.f.get8(O + obj::FACING), r.f.get8(D + 55));
    EXPECT_EQ(r.f.get8(O + obj::KIND), 0xEEu) << "no type byte";

    effect_rig n;
    // A refusal is an answer of 0: the spawner passes it back and makes none of the four calls
    // that follow an allocation.
    n.alloc = 0;
    n.f.c.r[4] = D;
    n.f.expect_ram_only({});
    n.f.run(0x060A21C0);
    EXPECT_EQ(n.f.c.r[0], 0u);
    EXPECT_EQ(n.names(), "0094F4 009478");
}

TEST(St052EffectObject, SetUpWaitsForTheUpdateByte) {
    effect_rig w;
    w.f.put16(O + obj::STATE, 0);
    w.f.put8(k0::STORY_PAUSE, 1);
    w.handle();
    EXPECT_TRUE(w.f.calls.empty());
    EXPECT_EQ(w.f.get16(O + obj::STATE), 0u);

    effect_rig r;
    r.f.put16(O + obj::STATE, 0);
    r.f.put16(O + obj::SCALE, 0x100);
    r.f.put8(O + obj::FACING, 0);
    r.f.put32(game::COLOUR_DATA, 0x11111111);
    r.f.put32(game::COLOUR_DATA + 4, 0x22222222);
    r.f.put32(game::COLOUR_DATA + 8, 0x33333333);
    r.handle();
    // After F_06005C04 come the same four calls as in a playing frame: the object is drawn in the
    // frame of its set-up.
    EXPECT_EQ(r.names(), "005C04 06D66E 06D6DE 06D2BC 00F0A8");
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06005C04)[0].r[4]), gt_hex(O + 16));
    EXPECT_EQ(r.f.get16(O + obj::STATE), 1u);
    EXPECT_EQ(r.f.get16(O + obj::DRAW_JOB), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(O + obj::PATTERN_TABLE)), "11111111");
    EXPECT_EQ(gt_hex(r.f.get32(O + obj::ANIM)), "22222222");
    EXPECT_EQ(gt_hex(r.f.get32(O + obj::BOXES)), "33333333");
    // The animation step is an empty stub here, so the timer and the frame fields are as the
    // set-up left them.
    EXPECT_EQ(r.f.get16(O + obj::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(r.f.get8(O + obj::FRAME_LEN), 8u);
    for (uint32_t b : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
        EXPECT_EQ(r.f.get8(O + b), 0u) << b;
    EXPECT_EQ(r.f.get16(O + obj::SCALE_X), 0x100u) << "sizes of the first frame";
    EXPECT_EQ(r.f.get32(O + obj::FLOOR), 0u);
}

TEST(St052EffectObject, PlayingScalesTurnsAndDraws) {
    struct row {
        const char *name;
        uint16_t scale;
        uint8_t facing, pause;
        uint16_t sizes, angle, frame_x, flip;
        std::string calls;
    };
    // Sizes are base times scale with 8 fraction bits: 0x100 x 0x80 / 0x100 = 0x80, and 0xFF00
    // (-1.0) gives 0xFF00. Facing 1 also negates FRAME_X, 5 to 0xFFFB (-5).
    const row rows[] = {
        {"half size", 0x0080, 0, 0, 0x0080, 0x100, 5, 0x00, "06D66E 06D6DE 06D2BC 00F0A8"},
        {"a negative scale", 0xFF00, 0, 0, 0xFF00, 0x100, 5, 0x00, "06D66E 06D6DE 06D2BC 00F0A8"},
        {"facing 1: mirrored", 0x0100, 1, 0, 0x0100, 0x300, 0xFFFB, 0x10, "06D66E 06D6DE 06D2BC 00F0A8"},
        {"facing 2: the angle mirrored, not the frame", 0x0100, 2, 0, 0x0100, 0x300, 5, 0x20,
         "06D66E 06D6DE 06D2BC 00F0A8"},
        {"the update byte holds the frame but draws", 0x0100, 0, 1, 0x0100, 0x100, 5, 0x00,
         "06D6DE 06D2BC 00F0A8"},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r;
        r.playing(w.facing);
        r.f.put16(O + obj::SCALE, w.scale);
        r.f.put8(k0::STORY_PAUSE, w.pause);
        // Each of the six longs gets 1.0, so that adding one to the position would move X away
        // from 80.0.
        for (uint32_t o = 136; o < 160; o += 4) r.f.put32(O + o, 0x00010000);
        r.f.put32(O + obj::X, 0x00500000);
        r.handle();
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.f.get16(O + obj::SCALE_X), w.sizes);
        EXPECT_EQ(r.f.get16(O + obj::SCALE_Y), w.sizes);
        EXPECT_EQ(r.f.get16(O + obj::ANGLE), w.angle);
        EXPECT_EQ(r.f.get16(O + obj::FRAME_X), w.frame_x);
        EXPECT_EQ(r.f.get16(O + obj::FLIP), w.flip);
        EXPECT_EQ(r.f.get16(O + obj::PATTERN), 0x21u);
        EXPECT_EQ(r.f.get16(O + obj::DRAW_WORD), 0x1234u);
        EXPECT_EQ(gt_hex(r.f.get32(O + obj::X)), "00500000") << "the speeds never move it";
        const auto place = calls_to(r.f, game::F_0606D2BC);
        EXPECT_EQ(gt_hex(place.at(0).r[5]), gt_hex(O + 120));
        EXPECT_EQ(gt_hex(place.at(0).r[6]), gt_hex(O + 76));
        EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_0600F0A8).at(0).pr), gt_hex(SH2_SENTINEL_PR))
            << "drawn by a tail call";
    }
    effect_rig e;
    e.playing();
    // The step now reports the end of the animation: the handler goes to state 3 without placing
    // or drawing in that frame.
    e.f.stub(game::F_0606D66E, [&e](sh2_ctx &) { e.f.put8(O + obj::ANIM_END, 1); });
    e.handle();
    EXPECT_EQ(e.names(), "06D66E");
    EXPECT_EQ(e.f.get16(O + obj::STATE), 3u);
}

TEST(St052EffectObject, ScreenTestWithTheWideView) {
    struct row {
        int32_t wide;
        int16_t x, y;
        bool drawn;
    };
    // The limits themselves are outside. Left and top are -64 less the wide width (-64 - 32 = -96,
    // -64 - 53 = -117), the right one is 384 + 32 = 416, and the bottom one is 480 at width 0.
    const row rows[] = {
        {0, -64, 100, false},   {0, -63, 100, true},   {32, -96, 100, false}, {32, -95, 100, true},
        {32, 415, 100, true},   {32, 416, 100, false}, {0, 100, -64, false},  {0, 100, -63, true},
        {53, 100, -117, false}, {53, 100, -116, true}, {0, 100, 479, true},   {0, 100, 480, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(std::to_string(w.wide) + " " + std::to_string(w.x) + "," + std::to_string(w.y));
        effect_rig r;
        r.playing();
        sh2_wide_x = w.wide;
        r.screen_x = w.x;
        r.screen_y = w.y;
        r.handle();
        EXPECT_EQ(calls_to(r.f, k0::F_0600F0A8).size(), w.drawn ? 1u : 0u);
    }
}

TEST(St052EffectObject, EndingStates) {
    effect_rig two;
    two.f.put16(O + obj::STATE, 2);
    two.handle();
    EXPECT_EQ(two.f.get16(O + obj::STATE), 3u);
    EXPECT_TRUE(two.f.calls.empty());

    effect_rig three;
    three.f.put16(O + obj::STATE, 3);
    three.f.c.r[4] = O;
    three.f.run(st052::F_060A1FC0);
    // The draw call comes before the free, while the object's memory is still its own.
    EXPECT_EQ(three.names(), "00F0A8 0093FA");
    EXPECT_EQ(three.f.get16(O + obj::PATTERN), 0u);
    const auto free = calls_to(three.f, k0::F_060093FA);
    EXPECT_EQ(gt_hex(free.at(0).r[4]), gt_hex(O));
    EXPECT_EQ(gt_hex(free.at(0).pr), gt_hex(SH2_SENTINEL_PR));

    effect_rig other;
    // State 4 matches none of the handler's cases, so no call is made and the object is not freed.
    other.f.put16(O + obj::STATE, 4);
    other.handle();
    EXPECT_TRUE(other.f.calls.empty());
}

}  // namespace
