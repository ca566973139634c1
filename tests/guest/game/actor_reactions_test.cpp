// Hit reactions of the actor engine, run from GAME.BIN's table with the action leaves live and the
// kernel's divide and absolute value stubbed.
#include <gtest/gtest.h>

#include <string>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Hits a prepared actor with chosen strength and weight, runs one reaction entry and checks the
// action, mode, speeds and accelerations it leaves. hit_actor fills the actor at A with marker
// values and links it to the parameter block at P, so a field that was cleared, set or left alone
// can be told apart afterwards. The light reactions scale a push by strength only; the knock-backs
// also divide by weight and switch to fixed speeds after certain actions. Speeds and accelerations
// are 16.16 fixed point, with 0x10000 as one unit.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t P = GT_SCRATCH + 0x200;

// Both stubs follow the guest's register convention: the absolute value goes from R4 to R0, while
// the divide takes the dividend in R1 and the divisor in R0. Dividing by zero gives 0, which the
// weight -128 cases depend on.
void kernel_math(guest_fixture &f) {
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
}

// An actor in flight, hit with strength s, weight w.
void hit_actor(guest_fixture &f, uint8_t s, int32_t w) {
    kernel_math(f);
    f.fill(A, A + 440, 0x66);
    f.put32(A + 136, 0x50000);
    // Each word gets its own offset as its value, so a kept field also proves that it was not
    // swapped with a neighbour.
    for (uint32_t off = 140; off <= 156; off += 4) f.put32(A + off, 0x11110000u + off);
    f.put16(A + 180, 0x7777);
    // Half a unit of carried speed is low enough for a carrying reaction to replace it with the
    // forward speed, yet differs from 0, so a plain clear shows as well.
    f.put32(A + 212, 0x8000);
    f.put8(A + 187, 0);
    f.put16(A + 242, 5);
    f.put8(A + 276, s);
    f.put32(A + 208, P);
    f.put32(P + 32, (uint32_t)w);
    f.c.r[4] = A;
}

// The eleven entries share one pattern: set action, mode and crouch, clear the motion fields, then
// apply a push whose size depends on the strength. The guarded rows also expect all ones at +228.
TEST(LightReactions, EveryCodeAndStrength) {
    enum { NONE, BACK, FORWARD };
    struct {
        uint32_t entry;
        int code;
        uint8_t action, mode, crouch;
        int push;
        bool guarded;
    } rows[] = {
        {0x0606B16C, 2, 96, 7, 0, BACK, false},  {0x0606B296, 3, 97, 7, 0, FORWARD, false},
        {0x0606B24E, 4, 97, 7, 0, BACK, false},  {0x0606B1DC, 5, 96, 7, 0, FORWARD, false},
        {0x0606B320, 6, 98, 7, 1, BACK, false},  {0x0606B36A, 7, 98, 7, 1, FORWARD, false},
        {0x0606B222, 34, 96, 7, 0, NONE, false}, {0x0606B2DC, 36, 97, 7, 0, NONE, false},
        {0x0606B3B2, 64, 109, 8, 0, BACK, true}, {0x0606B400, 65, 108, 8, 0, BACK, true},
        {0x0606B464, 66, 110, 8, 1, BACK, true},
    };
    for (auto &r : rows) {
        for (uint8_t s : {0, 1, 12, 255}) {
            SCOPED_TRACE("code " + std::to_string(r.code) + " strength " + std::to_string(s));
            guest_fixture f(&game_module);
            hit_actor(f, s, 0);
            f.put8(A + 275, (uint8_t)r.code);
            f.run(r.entry);
            EXPECT_EQ(f.get8(A + 86), r.action);
            EXPECT_EQ(f.get8(A + 263), r.mode);
            EXPECT_EQ(f.get8(A + 272), r.crouch);
            EXPECT_EQ(f.get32(A + 212), 0u);
            EXPECT_EQ(gt_hex(f.get32(A + 228)), gt_hex(r.guarded ? 0xFFFFFFFFu : 0u));
            // The halving drops the odd bit before scaling: strength 1 pushes by 0 and 255 by 127
            // units, 0x7F0000.
            const uint32_t push = (uint32_t)(s >> 1) << 16;
            uint32_t x = 0, a = 0;
            // The acceleration opposes the push and does not depend on strength, so strength 0
            // still expects 0xA000 beside a speed of 0.
            if (r.push == BACK) x = 0u - push, a = 0xA000;
            if (r.push == FORWARD) x = push, a = 0xFFFF6000u;
            EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(x));
            EXPECT_EQ(gt_hex(f.get32(A + 148)), gt_hex(a));
            for (uint32_t off : {140u, 144u, 152u, 156u}) EXPECT_EQ(f.get32(A + off), 0u) << "+" << off;
            EXPECT_EQ(f.get8(A + 275), (uint32_t)r.code) << "code and strength are the motion step's";
            EXPECT_EQ(f.get8(A + 276), s);
            EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
            f.expect_ram_only({{A, A + 440}});
        }
    }
}

// The rows fit base * 128 / (128 + weight), with bases 0x6000 and 0x9000. Weight 64 gives 0x6000 *
// 128 / 192 = 0x4000. Weight -128 makes the divisor 0, and -129 makes it -1, which flips the sign:
// -0x300000 is 0xFFD00000.
TEST(KnockBack, WeightAccelerations) {
    struct {
        int32_t weight;
        uint32_t x, y;
    } rows[] = {{0, 0x6000, 0x9000},
                {64, 0x4000, 0x6000},
                {128, 0x3000, 0x4800},
                {-128, 0, 0},
                {-129, 0xFFD00000, 0xFFB80000}};
    for (auto &r : rows) {
        SCOPED_TRACE("weight " + std::to_string(r.weight));
        guest_fixture f(&game_module);
        hit_actor(f, 12, r.weight);
        f.run(0x0606B4B4);
        EXPECT_EQ(gt_hex(f.get32(A + 148)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(r.y));
        f.expect_ram_only({{A + 148, A + 152}, {A + 152, A + 156}});
    }
}

// Most knock-backs come in pairs that differ only in the sign of the horizontal speed and
// acceleration. Negative vertical speed points up: code 16 starts at -9 units, code 18 at +9, and
// both are pulled down by 0x9000.
TEST(KnockBack, EveryMemberAtWeightZeroStrengthTwelve) {
    // The value 1 can serve as the marker because no row expects it as a real speed or
    // acceleration.
    constexpr uint32_t KEPT = 1;  // the marker of a field left as it was
    struct {
        uint32_t entry;
        const char *code;
        uint8_t action, mode;
        uint32_t x, y, ax, ay;
        uint16_t timer;
        uint32_t carried;
    } rows[] = {
        {0x0606B5B4, "8", 100, 9, 0xFFFD0000, 0xFFFB8000, 0x6000, 0x9000, 0, 0},
        {0x0606B69C, "9", 100, 9, 0x00030000, 0xFFFB8000, 0xFFFFA000, 0x9000, 0, 0},
        {0x0606B786, "10", 99, 9, 0xFFFE0000, 0xFFFC0000, 0, 0x6000, 0, 0},
        {0x0606B7E8, "11", 99, 9, 0x00020000, 0xFFFC0000, 0, 0x6000, 0, 0},
        {0x0606B826, "12", 111, 9, 0xFFFA0000, 0xFFF70000, 0x6000, 0x9000, 0, 0},
        {0x0606B908, "13", 111, 9, 0x00060000, 0xFFF70000, 0xFFFFA000, 0x9000, 0, 0},
        {0x0606BCC8, "14", 102, 9, 0xFFF70000, 0xFFFB8000, 0x6000, 0x4800, 0, 0},
        {0x0606BD60, "15", 113, 9, 0x00090000, 0xFFFB8000, 0xFFFFA000, 0x4800, 0, 0},
        {0x0606BE0A, "16, 17", 103, 9, 0, 0xFFF70000, 0, 0x9000, 0, 0},
        {0x0606BE90, "18, 19", 104, 9, 0, 0x00090000, 0, 0x9000, 0, 0},
        {0x0606B9F0, "20", 111, 10, 0xFFFB8000, 0xFFF94000, 0x6000, 0x9000, 0, 0},
        {0x0606BA8C, "21", 111, 10, 0x00048000, 0xFFF94000, 0xFFFFA000, 0x9000, 0, 0},
        {0x0606BB44, "22", 111, 11, 0xFFFD0000, 0xFFFB8000, 0x6000, 0x9000, 0, 0},
        {0x0606BBE0, "23", 111, 11, 0x00030000, 0xFFFB8000, 0xFFFFA000, 0x9000, 0, 0},
        {0x0606BC82, "24, 25: the speed carried first", 115, 12, 0, 0, 0, 0x3800, 0x7777, 0x50000},
        {0x0606BF28, "26, 27", 115, 2, 0, 0, 0, 0, 0x7777, 0},
        {0x0606BF5A, "28, 29", 116, 13, 0, 0, 0, 0, 0x7777, 0},
        {0x0606B4E6, "67", 117, 9, 0xFFFA0000, 0xFFFB8000, 0x6000, 0x9000, 0, 0},
        {0x0606B766, "action 105 in flight", 105, 9, KEPT, KEPT, KEPT, KEPT, 0x7777, 0x8000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " code " + r.code);
        guest_fixture f(&game_module);
        hit_actor(f, 12, 0);
        f.run(r.entry);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        EXPECT_EQ(f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.x == KEPT ? 0x50000u : r.x));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(r.y == KEPT ? 0x11110000u + 140 : r.y));
        EXPECT_EQ(gt_hex(f.get32(A + 148)), gt_hex(r.ax == KEPT ? 0x11110000u + 148 : r.ax));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(r.ay == KEPT ? 0x11110000u + 152 : r.ay));
        EXPECT_EQ(gt_hex(f.get16(A + 180)), gt_hex(r.timer));
        // Codes 24 and 25 expect 0x50000, the forward speed hit_actor stored, so the capture has
        // to run before the speeds are cleared. Action 105 leaves the old 0x8000, and the other
        // rows end at 0.
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(r.carried));
        // Of these entries only code 67 sets +228 to all ones, as the guarded light reactions do.
        EXPECT_EQ(gt_hex(f.get32(A + 228)), gt_hex(r.entry == 0x0606B4E6 ? 0xFFFFFFFFu : 0u));
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        f.expect_ram_only({{A, A + 440}});
    }
}

TEST(KnockBack, StrengthWeightGroundAndPoints) {
    {
        SCOPED_TRACE("strength 255, divisor 3: 127.5 units per frame");
        guest_fixture f(&game_module);
        hit_actor(f, 255, 0);
        f.run(0x0606B826);
        // The half unit survives here: 255 / 2 is 127.5, or 0x7F8000 before negation, where a
        // light push would have dropped to 127.
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(0xFF808000u));
    }
    {
        SCOPED_TRACE("strength 0: no speed, action and accelerations still set");
        guest_fixture f(&game_module);
        hit_actor(f, 0, 0);
        f.run(0x0606B5B4);
        EXPECT_EQ(f.get32(A + 136), 0u);
        EXPECT_EQ(f.get32(A + 140), 0u);
        EXPECT_EQ(f.get32(A + 148), 0x6000u);
        EXPECT_EQ(f.get8(A + 86), 100u);
    }
    {
        SCOPED_TRACE("weight -128: the accelerations and speeds are 0");
        guest_fixture f(&game_module);
        // Weight -128 brings the zero divisor into the speeds too, so even strength 200 moves
        // nothing.
        hit_actor(f, 200, -128);
        f.run(0x0606B69C);
        for (uint32_t off : {136u, 140u, 148u, 152u}) EXPECT_EQ(f.get32(A + off), 0u) << "+" << off;
    }
    // After action 101 or 112 the speeds are fixed at 4 units sideways and 4 up, with no
    // horizontal acceleration and 0x4000 downward.
    struct {
        uint32_t entry;
        uint8_t old_action;
        uint32_t x;
    } ground[] = {{0x0606B5B4, 101, 0xFFFC0000},
                  {0x0606B69C, 112, 0x00040000},
                  {0x0606B826, 112, 0xFFFC0000},
                  {0x0606B908, 101, 0x00040000}};
    for (auto &g : ground) {
        SCOPED_TRACE("on the floor: " + gt_hex(g.entry) + " after action " + std::to_string(g.old_action));
        guest_fixture f(&game_module);
        // Strength 99 and weight 40 would both show in the result if the usual scaling were still
        // applied.
        hit_actor(f, 99, 40);
        f.put8(A + 86, g.old_action);
        f.run(g.entry);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(g.x));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(0xFFFC0000u));
        EXPECT_EQ(f.get32(A + 148), 0u);
        EXPECT_EQ(f.get32(A + 152), 0x4000u);
    }
    {
        SCOPED_TRACE("code 10 ignores the old action");
        guest_fixture f(&game_module);
        hit_actor(f, 12, 0);
        f.put8(A + 86, 101);
        f.run(0x0606B786);
        // The result is the same -2 units as in the table row for code 10, where the old action
        // was only fill.
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(0xFFFE0000u));
    }
    for (uint32_t entry : {0x0606BF28u, 0x0606BF5Au}) {
        SCOPED_TRACE("points A negative: " + gt_hex(entry) + " changes nothing");
        guest_fixture f(&game_module);
        hit_actor(f, 12, 0);
        f.put16(A + 242, 0xFFFF);
        f.run(entry);
        // An empty call list shows that the entry returns before any stubbed helper, and the empty
        // range list that it stores nothing.
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
    }
}

}  // namespace
