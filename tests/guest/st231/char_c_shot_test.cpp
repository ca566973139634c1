// Character C's shots: the straight shot step (the shared cases of its held body) and the sweeping shots.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"
#include "stage/char_c_straight_shot_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000, SHOT = 0x060C4000;

struct shot_fixture {
    guest_fixture f{&st231_module};
    explicit shot_fixture(uint32_t block) {
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00, k0::F_060082B4})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, block);
        f.fill(A, A + 440, 0);
        f.fill(SHOT, SHOT + 320, 0x55);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// The straight shot: the shared cases of the held body, at the model's addresses.
constexpr stage_held_at CHAR_C{&st231_module, 0};
TEST(St231CharCShot, SpawnsOnceThenStands) {
    stage_char_c_straight_shot_cases::spawns_once_then_stands(CHAR_C);
}
TEST(St231CharCShot, StraightShotInnerEntries) {
    stage_char_c_straight_shot_cases::inner_entries(CHAR_C);
}

}  // namespace

namespace {

// The sweeping shots: the angle from the accumulator's sine, mirrored for facing 1, the speeds 20 x the
// sine and cosine, the accumulator advanced by 32 per attempt, the end.
TEST(St231CharCShot, SweepingShots) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t tick;
        int16_t acc_sine;
        uint32_t block;
        uint32_t angle;  // 0: no shot
        uint16_t acc_after;
        bool flies;  // the flight 52 at the end
    };
    const row rows[] = {
        {"tick 4, sine 0x1000: angle 416", 6, 0, 0, 4, 0x1000, SHOT, 416, 132, false},
        {"a negative sine truncates toward zero", 6, 0, 0, 0, -0x00C1, SHOT, 383, 132, false},
        {"facing 1 mirrors the angle", 6, 1, 0, 8, 0x1000, SHOT, 608, 132, false},
        {"tick 3: no shot", 6, 0, 0, 3, 0x1000, SHOT, 0, 100, false},
        {"frame 5: no shot", 5, 0, 0, 0, 0x1000, SHOT, 0, 100, false},
        {"no free records: the accumulator still moves", 6, 0, 0, 0, 0x1000, 0, 1, 132, false},
        {"the end after the shot: the flight", 6, 0, 1, 0, 0x1000, SHOT, 416, 132, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_fixture t(w.block);
        st231_runtime(t.f);
        std::vector<uint32_t> angles;
        t.f.stub(k0::F_06009764, [&](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = angles.size() == 1 ? (uint32_t)(int32_t)w.acc_sine : 0x2000;
        });
        t.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x1000; });
        t.f.stub(st231::F_0609B49C);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put16(A + act::FRAME_TIMER, w.tick);
        t.f.put16(A + act::MODE_TIMER, 100);
        t.f.put16(A + act::SCALE, 0x100);
        t.f.put16(A + act::SCALE_X, 0x100);
        t.f.put16(A + act::SCALE_Y, 0x100);
        t.f.put32(A + act::X, 0x01000000);
        t.f.run(st231::F_0609B958);
        EXPECT_EQ(t.f.get16(A + act::MODE_TIMER), w.acc_after);
        const bool aimed = w.angle != 0;
        ASSERT_EQ(angles.size(), aimed ? 2u : 0u);
        if (aimed) {
            EXPECT_EQ(angles[0], 100u) << "the accumulator's sine";
            if (w.block) {
                EXPECT_EQ(angles[1], w.angle);
            }
        }
        const bool shot = aimed && w.block;
        EXPECT_EQ(t.f.get8(SHOT + act::MOTION), shot ? 10u : 0x55u);
        if (shot) {
            EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::VX)), w.facing ? "FFFD8000" : "00028000") << "20 x sine";
            EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::VHEIGHT)), "FFFEC000") << "-20 x cosine";
            EXPECT_EQ(t.f.get16(SHOT + act::SCALE), 0x140u);
            EXPECT_EQ(t.f.get16(SHOT + 160), 0x1860u);
            EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::X)), w.facing ? "00EC0000" : "01140000")
                << "20.0 in front";
            EXPECT_EQ(t.f.get32(SHOT + 8), 0x55555555u) << "no owner";
        }
        bool flew = false;
        for (const call_rec &r : t.f.calls) flew |= r.addr == st231::F_0609B49C;
        EXPECT_EQ(flew, w.flies);
    }
}

}  // namespace

namespace {

// The random-angle shot: one on the first tick of frame 2 at 320 + (r AND 63), speed 32, the sound 29 and
// the effect object's description; none without free records; the flight at the end.
TEST(St231CharCShot, RandomAngleShot) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        uint32_t block, random;
        uint32_t angle;  // 0: no draw
        uint32_t last;
    };
    const row rows[] = {
        {"frame 2, tick 0: the shot", 2, 0, 0, SHOT, 0xFFC5, 325, game::F_06077FFC},
        {"the angle stays in 320..383", 2, 0, 0, SHOT, 0x00BF, 383, game::F_06077FFC},
        {"tick 1: nothing", 2, 0, 1, SHOT, 0, 0, 0},
        {"no free records: no sound, no effect", 2, 0, 0, 0, 0, 320, k0::F_06009478},
        {"the end: the flight, nothing spawned", 2, 1, 0, SHOT, 0, 0, st231::F_0609B49C},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_fixture t(w.block);
        std::vector<uint32_t> angles;
        t.f.stub(k0::F_06009764, [&](sh2_ctx &c) { angles.push_back(c.r[4]), c.r[0] = 0xFFFFF000u; });
        t.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x2000; });
        t.f.stub(game::F_06077FFC);
        t.f.stub(st231::F_0609B49C);
        t.f.random_script({w.random});
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put16(A + act::FRAME_TIMER, w.tick);
        t.f.put16(A + act::SCALE, 0x100);
        t.f.put16(A + act::SCALE_X, 0x100);
        t.f.put16(A + act::SCALE_Y, 0x100);
        t.f.put16(A + act::DEPTH_BIAS, 6);
        t.f.put32(A + act::X, 0x01000000);
        t.f.put32(A + act::HEIGHT, 0x00800000);
        t.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 60, 0x77);
        t.f.run(st231::F_0609B736);
        EXPECT_EQ(t.f.calls.empty() ? 0u : t.f.calls.back().addr, w.last);
        EXPECT_EQ(angles, w.angle ? std::vector<uint32_t>{w.angle} : std::vector<uint32_t>{});
        if (w.last != game::F_06077FFC) {
            EXPECT_EQ(t.f.get8(SHOT + act::MOTION), 0x55u);
            continue;
        }
        EXPECT_EQ(t.f.get8(SHOT + act::ACTION), 7u);
        EXPECT_EQ(t.f.get8(SHOT + act::MOTION), 4u);
        EXPECT_EQ(t.f.get16(SHOT + 160), 0x0060u);
        EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::X)), "01140000");
        EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::HEIGHT)), "00480000");
        EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::VX)), "FFFE0000") << "32 x sine";
        EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::VHEIGHT)), "FFFC0000") << "-32 x cosine";
        EXPECT_EQ(t.f.get16(SHOT + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(t.f.get16(SHOT + 182), 64u);
        EXPECT_EQ(gt_hex(t.f.get32(SHOT + 8)), gt_hex(A));
        const uint32_t d = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(t.f.get32(d + 4)), "01140000");
        EXPECT_EQ(t.f.get32(d + 16), 0u);
        EXPECT_EQ(t.f.get16(d + 42), 0x100u);
        EXPECT_EQ(t.f.get16(d + 46), 7u);
        EXPECT_EQ(t.f.get16(d + 50), 0x1860u);
        EXPECT_EQ(t.f.get8(d + 52), 16u);
        EXPECT_EQ(t.f.get8(d + 54), 0u);
        EXPECT_EQ(t.f.get32(d), 0x77777777u) << "+0 keeps the last user's";
        EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(d));
        bool sound = false;
        for (const call_rec &r : t.f.calls) sound |= r.addr == k0::F_060082B4 && r.r[4] == 29;
        EXPECT_TRUE(sound);
    }
}

}  // namespace
