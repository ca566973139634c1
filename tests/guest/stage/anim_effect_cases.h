// The animated effect object of the stage 05 overlays (its spawner and handler), which ST051.BIN holds
// at the model's addresses and ST05VS.BIN 0x264 lower (one body for both). Each module's test names
// its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/special_fighter_cases.h"

namespace anim_effect_cases {

constexpr uint32_t O = 0x060C3000u;     // the object
constexpr uint32_t Q = 0x060C3400u;     // an effect request
constexpr uint32_t LOOK = 0x060956C4u;  // GAME.BIN's three longwords of the objects' look
constexpr uint32_t HANDLER = 0x0609E784u, SPAWNER = 0x0609E946u;

// The services stubbed: the division as the kernel's, the frame load giving the frame's X offset,
// pattern and flip bits, the placement giving the screen position.
struct rig {
    guest_fixture f;
    int16_t screen_x = 100, screen_y = 100;
    uint8_t ends = 0;  // the end flag the frame timer leaves
    explicit rig(const special_holder &k) : f(k.m) {
        f.fill(O, O + 256, 0);
        f.put32(LOOK, 0x11111111u);
        f.put32(LOOK + 4, 0x22222222u);
        f.put32(LOOK + 8, 0x33333333u);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(game::F_0606D66E, [this](sh2_ctx &) {
            if (ends) f.put8(O + obj::ANIM_END, 1);
        });
        f.stub(game::F_0606D6DE, [this](sh2_ctx &) {
            f.put16(O + obj::FRAME_X, 5);
            f.put8(O + obj::FRAME_PATTERN, 0x2A);
            f.put8(O + obj::FRAME_FLIP, 2);
        });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &) {
            f.put16(O + obj::SCREEN_X, (uint16_t)screen_x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)screen_y);
        });
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, k0::F_060094F4, k0::F_06009478})
            f.stub(a);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = 0xDEAD; });
    }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
    void playing(uint8_t facing, uint16_t angle) {
        f.put16(O + obj::STATE, 1);
        f.put8(O + obj::FACING, facing);
        f.put16(O + obj::HEADING, angle);
        f.put16(O + obj::SCALE, 0x0180);
        f.put16(O + obj::STRETCH_X, 0x0100);
        f.put16(O + obj::STRETCH_Y, 0x0200);
        f.put16(O + obj::COLOUR, 0x0777);
    }
    void run(const special_holder &k) {
        f.c.r[4] = O;
        f.run(k.at(HANDLER));
    }
};

// The spawner: the task's records (212 bytes, slots 0xB0 to 0x20F, the holder's handler), its blocks
// cleared, the request's fields copied; R0 = the object, or 0 with nothing else done.
inline void spawner_copies_the_request(const special_holder &k) {
    for (bool free : {true, false}) {
        SCOPED_TRACE(free ? "a free run" : "a full table");
        rig r(k);
        r.f.stub_ret(k0::F_060094F4, 2);
        r.f.stub_ret(k0::F_06009478, free ? O : 0);
        r.f.fill(O, O + 256, 0xCC);
        for (uint32_t i = 0; i < 56; ++i) r.f.put8(Q + i, 0x40 + i);
        r.f.c.r[4] = Q;
        EXPECT_EQ(gt_hex(r.f.run(k.at(SPAWNER))), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(free ? O : 0u));
        EXPECT_EQ(r.names(), free ? "0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C" : "0094F4 009478");
        EXPECT_EQ(r.f.calls[0].r[4], 212u);
        EXPECT_EQ(r.f.calls[1].r[4], 0xB0u);
        EXPECT_EQ(r.f.calls[1].r[5], 0x210u);
        EXPECT_EQ(r.f.calls[1].r[6], 2u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(k.at(HANDLER)));
        if (!free) {
            EXPECT_EQ(gt_hex(r.f.get32(O + 124)), gt_hex(0xCCCCCCCCu));
            continue;
        }
        const uint32_t blocks[] = {0, 76, 100, 120};
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(gt_hex(r.f.calls[2 + i].r[4]), gt_hex(O + blocks[i]));
        EXPECT_EQ(gt_hex(r.f.get16(O + 160)), gt_hex(r.f.get16(Q + 50)));
        EXPECT_EQ(gt_hex(r.f.get32(O + 124)), gt_hex(r.f.get32(Q + 4)));
        EXPECT_EQ(gt_hex(r.f.get32(O + 128)), gt_hex(r.f.get32(Q + 8)));
        EXPECT_EQ(gt_hex(r.f.get32(O + 132)), gt_hex(r.f.get32(Q + 12)));
        EXPECT_EQ(gt_hex(r.f.get16(O + 164)), gt_hex(r.f.get16(Q + 42)));
        for (uint32_t i = 0; i < 6; ++i)
            EXPECT_EQ(gt_hex(r.f.get32(O + 136 + 4 * i)), gt_hex(r.f.get32(Q + 16 + 4 * i))) << i;
        EXPECT_EQ(r.f.get8(O + 86), r.f.get8(Q + 52));
        EXPECT_EQ(r.f.get8(O + 196), r.f.get8(Q + 54));
        EXPECT_EQ(r.f.get8(O + 187), r.f.get8(Q + 55));
        EXPECT_EQ(gt_hex(r.f.get16(O + 176)), gt_hex(r.f.get16(Q + 44)));
        EXPECT_EQ(gt_hex(r.f.get16(O + 174)), gt_hex(r.f.get16(Q + 46)));
        EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(r.f.get32(Q + 0)));
    }
}

// State 0 waits while the actors are held; else it sets the sprite up and plays in the same frame.
inline void setup_waits_for_the_pause(const special_holder &k) {
    {
        rig r(k);
        r.f.put8(k0::STORY_PAUSE, 1);
        r.run(k);
        EXPECT_EQ(r.names(), "");
        EXPECT_EQ(r.f.get16(O + obj::STATE), 0u);
    }
    rig r(k);
    r.f.fill(O, O + 256, 0xCC);  // what the set-up leaves alone stays so
    r.f.put16(O + obj::STATE, 0);
    r.f.put16(O + obj::SCALE, 0x0100);
    r.f.put8(O + obj::FACING, 0);
    r.run(k);
    EXPECT_EQ(r.names(), "005C04 01B6A0 01B6A0 06D66E 06D6DE 06D2BC 00F0A8");
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(O + 16));
    EXPECT_EQ(r.f.get16(O + obj::STATE), 1u);
    EXPECT_EQ(r.f.get16(O + 18), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(O + 56)), gt_hex(0x11111111u));
    EXPECT_EQ(gt_hex(r.f.get32(O + 76)), gt_hex(0x22222222u));
    EXPECT_EQ(gt_hex(r.f.get32(O + 100)), gt_hex(0x33333333u));
    EXPECT_EQ(gt_hex(r.f.get16(O + 84)), gt_hex(0xFFFFu));
    EXPECT_EQ(r.f.get8(O + 92), 8u);
    for (uint32_t b : {87u, 88u, 89u, 188u, 189u}) EXPECT_EQ(r.f.get8(O + b), 0u) << b;
    EXPECT_EQ(r.f.get32(O + 120), 0u);
    EXPECT_EQ(r.f.get16(O + 170), 256u);
    EXPECT_EQ(r.f.get16(O + 172), 256u);
    EXPECT_EQ(gt_hex(r.f.get16(O + 166)), gt_hex(0x0100u));
}

// A playing frame: the scales, the frame, the flip, pattern, drawing word and angle, the draw (a tail
// call); paused, the animation holds but the sprite is still placed and drawn; at the end, state 3 and
// no placing or drawing.
inline void playing_frames(const special_holder &k) {
    struct row {
        const char *name;
        uint8_t facing, pause, ends;
        uint16_t angle;
        std::string calls;
        uint16_t state, frame_x, flip, angle_after;
    };
    const std::string PLAY = "01B6A0 01B6A0 06D66E 06D6DE 06D2BC 00F0A8";
    // clang-format off
    const row rows[] = {
        {"facing right", 0, 0, 0, 100, PLAY, 1, 5, 0x20, 100},
        {"facing left: mirrored", 1, 0, 0, 100, PLAY, 1, 0xFFFB, 0x30, 924},
        {"facing left, angle 0", 1, 0, 0, 0, PLAY, 1, 0xFFFB, 0x30, 1024},
        {"facing 2: the angle only", 2, 0, 0, 100, PLAY, 1, 5, 0x00, 924},
        {"paused: held, still drawn", 0, 1, 1, 100, "01B6A0 01B6A0 06D6DE 06D2BC 00F0A8", 1, 5, 0x20, 100},
        {"the animation's end", 0, 0, 1, 100, "01B6A0 01B6A0 06D66E", 3, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(k);
        r.playing(w.facing, w.angle);
        r.ends = w.ends;
        r.f.put8(k0::STORY_PAUSE, w.pause);
        r.run(k);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.f.get16(O + obj::STATE), w.state);
        EXPECT_EQ(gt_hex(r.f.get16(O + 166)), gt_hex(0x0180u));
        EXPECT_EQ(gt_hex(r.f.get16(O + 168)), gt_hex(0x0300u));
        EXPECT_EQ(gt_hex(r.f.get16(O + obj::FRAME_X)), gt_hex((uint32_t)w.frame_x));
        EXPECT_EQ(gt_hex(r.f.get16(O + obj::FLIP)), gt_hex((uint32_t)w.flip));
        EXPECT_EQ(gt_hex(r.f.get16(O + obj::ANGLE)), gt_hex((uint32_t)w.angle_after));
        if (w.state != 1) continue;
        EXPECT_EQ(r.f.get16(O + obj::PATTERN), 0x2Au);
        EXPECT_EQ(gt_hex(r.f.get16(O + obj::DRAW_WORD)), gt_hex(0x0777u));
        const call_rec &place = r.f.calls[r.f.calls.size() - 2];
        EXPECT_EQ(gt_hex(place.r[4]), gt_hex(O + 16));
        EXPECT_EQ(gt_hex(place.r[5]), gt_hex(O + 120));
        EXPECT_EQ(gt_hex(place.r[6]), gt_hex(O + 76));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(O + 16));
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The sprite is drawn only strictly inside -64 - W < X < 384 + W, -64 - W < Y < 480.
inline void drawn_only_on_screen(const special_holder &k) {
    struct row {
        int wide;
        int16_t x, y;
        bool drawn;
    };
    const row rows[] = {
        {0, -64, 100, false},   {0, -63, 100, true},   {0, 383, 100, true},   {0, 384, 100, false},
        {0, 100, -64, false},   {0, 100, -63, true},   {0, 100, 479, true},   {0, 100, 480, false},
        {53, -117, 100, false}, {53, -116, 100, true}, {53, 436, 100, true},  {53, 437, 100, false},
        {53, 100, -117, false}, {53, 100, -116, true}, {53, 100, 480, false},
    };
    const int32_t wide_before = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE("W " + std::to_string(w.wide) + " x " + std::to_string(w.x) + " y " +
                     std::to_string(w.y));
        rig r(k);
        r.playing(0, 0);
        r.screen_x = w.x;
        r.screen_y = w.y;
        sh2_wide_x = w.wide;
        r.run(k);
        EXPECT_EQ(r.f.calls.back().addr == k0::F_0600F0A8, w.drawn) << r.names();
    }
    sh2_wide_x = wide_before;
}

// States 2 and 3: one more frame, then pattern 0 handed to the drawer once more and the object freed;
// other states do nothing.
inline void ending_states(const special_holder &k) {
    struct row {
        uint16_t state, after;
        std::string calls;
    };
    const row rows[] = {{2, 3, ""}, {3, 3, "00F0A8 0093FA"}, {4, 4, ""}, {0xFFFF, 0xFFFF, ""}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.state);
        rig r(k);
        r.f.put16(O + obj::STATE, w.state);
        r.f.put16(O + obj::PATTERN, 0x55);
        r.run(k);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.f.get16(O + obj::STATE), w.after);
        if (w.state != 3) continue;
        EXPECT_EQ(r.f.get16(O + obj::PATTERN), 0u);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(O + 16));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(O));
        EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace anim_effect_cases

#define ANIM_EFFECT_TESTS(SUITE, HOLDER)                                                                     \
    TEST(SUITE, SpawnerCopiesTheRequest) {                                                                   \
        anim_effect_cases::spawner_copies_the_request(HOLDER);                                               \
    }                                                                                                        \
    TEST(SUITE, SetupWaitsForThePause) {                                                                     \
        anim_effect_cases::setup_waits_for_the_pause(HOLDER);                                                \
    }                                                                                                        \
    TEST(SUITE, PlayingFrames) {                                                                             \
        anim_effect_cases::playing_frames(HOLDER);                                                           \
    }                                                                                                        \
    TEST(SUITE, DrawnOnlyOnScreen) {                                                                         \
        anim_effect_cases::drawn_only_on_screen(HOLDER);                                                     \
    }                                                                                                        \
    TEST(SUITE, EndingStates) {                                                                              \
        anim_effect_cases::ending_states(HOLDER);                                                            \
    }
