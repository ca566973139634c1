// Character A: the action starters, the jump arc of motion mode 26 and the projectile pair of mode 28.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "stage/st032_starters_cases.h"

namespace {

// Drives character A's motion routines one tick at a time from a prepared actor record and
// compares the fields and calls that result. The jump arc table follows one jump through rise,
// fall, landing and end, each row planting the state the step before would leave. The projectile
// table covers the ticks that launch and those that do not, then checks the new record at P field
// by field. Callees are stubs, so blocks they would clear keep their fill pattern, which separates
// what the routine writes itself from what it delegates.
constexpr uint32_t A = 0x060C1000u, P = 0x060C3000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// Lists the called addresses in sequence; an empty list is a real expectation here, for the ticks
// on which the arc calls nothing.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The starters are held from guest/common (the shared cases at the model's own addresses).
TEST(St032CharA, Starters) {
    const stage_held_at K{&st032_module, 0};
    stage_st032_starters_cases::return_points(K);
    stage_st032_starters_cases::stores(K);
}

// One tick of the arc: the fields planted, then the values wanted after it. Speeds and positions
// are 16.16 fixed point and heights grow downwards, so a negative vy is a rise.
struct mode26_row {
    const char *name;
    // frame_len 255 marks a waiting frame, and the fall can land only on such a frame. landed goes
    // into byte 282, which the routine sets itself when the actor touches down.
    uint8_t landed, frame, frame_len, facing, end;
    int32_t vx, vy, height;
    int32_t want_x, want_vx, want_vy, want_height, want_ay;
    uint8_t want_frame;
    std::vector<uint32_t> calls;
};

TEST(St032CharA, ModeTwentySixArcAndLanding) {
    const uint32_t DUST = game::F_0607862C, STAND = game::F_0606AA00;
    constexpr int32_t FLOOR = 0x00400000, X = 0x01000000;
    // clang-format off
    const mode26_row rows[] = {
        {"frame 1: nothing moves", 0, 1, 0, 0, 0, 0x40000, -0x50000, 0, X, 0x40000, -0x50000, 0, 0x4000, 1, {}},
        {"rising: X by the speed less the drag", 0, 2, 0, 0, 0, 0x40000, -0x50000, 0, X + 0x3C000, 0x3C000, -0x4C000, -0x4C000, 0x4000, 2, {}},
        {"rising, facing left", 0, 2, 0, 1, 0, 0x40000, -0x50000, 0, X - 0x3C000, 0x3C000, -0x4C000, -0x4C000, 0x4000, 2, {}},
        {"rising with no speed left holds it at 0", 0, 2, 0, 0, 0, 0, -0x50000, 0, X, 0, -0x4C000, -0x4C000, 0x4000, 2, {}},
        {"falling: no X, gravity 0x3000", 0, 2, 0, 0, 0, 0x40000, 0x10000, 0, X, 0x40000, 0x13000, 0x13000, 0x3000, 2, {}},
        {"below the floor on a short frame keeps falling", 0, 2, 7, 0, 0, 0, 0x10000, FLOOR, X, 0, 0x13000, FLOOR + 0x13000, 0x3000, 2, {}},
        {"on a waiting frame it lands", 0, 2, 255, 0, 0, 0, 0x10000, FLOOR, X, 0, 0x13000, FLOOR, 0x3000, 3, {DUST}},
        {"landed: only the end test", 1, 3, 255, 0, 1, 0x40000, 0x10000, 0, X, 0x40000, 0x10000, 0, 0x4000, 3, {STAND}},
        {"ended in the air stands", 0, 1, 0, 0, 1, 0, 0, 0, X, 0, 0, 0, 0x4000, 1, {STAND}},
    };
    // clang-format on
    for (const mode26_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        f.stub(DUST);
        f.stub(STAND);
        f.fill(A, A + 440, 0);
        // The request is filled with 0xEE so that the landing can be shown to write just some of
        // its fields.
        f.fill(DESC, DESC + 56, 0xEE);
        f.put8(A + 282, w.landed);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FRAME_LEN, w.frame_len);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        // Non-zero beforehand, so that the reset to 0 on landing is visible.
        f.put16(A + act::FRAME_TIMER, 5);
        f.put32(A + act::X, X);
        f.put32(A + act::VX, (uint32_t)w.vx);
        f.put32(A + act::VHEIGHT, (uint32_t)w.vy);
        // This is -0x4000, the drag. A rising tick first takes 0x40000 to 0x3C000 and then moves X
        // by the reduced speed, not the old one. With a speed of 0 the sum would be negative, and
        // it is held at 0 so the actor never drifts backwards.
        f.put32(A + act::AX, 0xFFFFC000u);
        // The rising gravity: -0x50000 + 0x4000 gives -0x4C000, which is then added to the height.
        // A falling tick stores 0x3000 here instead and uses it at once, so 0x10000 becomes
        // 0x13000.
        f.put32(A + act::AHEIGHT, 0x4000);
        f.put32(A + act::HEIGHT, (uint32_t)w.height);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x120);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.c.r[4] = A;
        f.run(0x0609C318);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex((uint32_t)w.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex((uint32_t)w.want_vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)w.want_vy));
        // On landing the height is put back exactly on the floor, although the fall had carried it
        // 0x13000 below. The row already marked as landed keeps height 0, which shows that byte
        // 282, not the position, stops the arc.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.want_height));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex((uint32_t)w.want_ay));
        EXPECT_EQ(f.get8(A + act::FRAME), w.want_frame);
        // The landing row is picked out by its expected calls. It alone fills the request, so the
        // descriptor checks would fail on the others.
        if (w.calls == std::vector<uint32_t>{DUST}) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(DESC));
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(f.get8(A + 282), 1u);
            EXPECT_EQ(gt_hex(f.get32(DESC + 4)), gt_hex((uint32_t)X));
            EXPECT_EQ(gt_hex(f.get32(DESC + 8)), gt_hex((uint32_t)FLOOR));
            EXPECT_EQ(gt_hex(f.get32(DESC + 12)), "00300000");
            EXPECT_EQ(f.get16(DESC + 42), 0x120u);
            EXPECT_EQ(f.get8(DESC + 55), 0u);
            EXPECT_EQ(f.get16(DESC + 46), 7u);
            EXPECT_EQ(f.get32(DESC + 16), 0xEEEEEEEEu) << "the rest as the last user left it";
        }
    }
}

TEST(St032CharA, ModeTwentyEightProjectiles) {
    const uint32_t STAND = game::F_0606AA00, SOUND = k0::F_060082B4, TAKE = k0::F_06009478;
    // A launch needs frame 4 or 6, a frame timer of 0 and a free record. The end flag is
    // independent of it, so the second row both launches and stands.
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer;
        uint32_t taken;
        // The sound is played only after a record was obtained, so its count also tells whether a
        // launch took place.
        int sounds;
        bool stands;
    };
    const row rows[] = {
        {"frame 4, first tick", 4, 0, 0, 0, P, 1, false},
        {"frame 6, facing left, last frame", 6, 1, 1, 0, P, 1, true},
        {"frame 4, later tick", 4, 0, 0, 1, P, 0, false},
        {"no room: no sound", 4, 0, 0, 0, 0, 0, false},
        {"frame 5", 5, 0, 1, 0, P, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, SOUND, STAND})
            f.stub(a);
        // The 3 returned here must come back as the third argument of the record request, which is
        // checked further down.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(TAKE, w.taken);
        f.fill(A, A + 440, 0);
        // The pattern makes zeros meaningful: the height speed and motion word read 0 later only
        // because the launch stores them itself, the clearing routines being stubs.
        f.fill(P, P + 320, 0xEE);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::VX, 0x00060000);
        // One less than 0x100, so offsets that ignored the actor's scale would come out different
        // from the expected products.
        f.put16(A + act::SCALE, 0xFF);
        f.put16(A + act::DEPTH_BIAS, 3);
        f.put8(A + 259, 5);
        f.put8(A + act::SAVED_SIDE, 6);
        f.c.r[4] = A;
        f.run(0x0609C494);
        int sounds = 0;
        for (const call_rec &c : f.calls)
            if (c.addr == SOUND) {
                ++sounds;
                EXPECT_EQ(c.r[4], 34u);
            }
        EXPECT_EQ(sounds, w.sounds);
        // Standing must be the last call, after any launch, and the emptiness test guards back()
        // on ticks that call nothing.
        EXPECT_EQ(!f.calls.empty() && f.calls.back().addr == STAND, w.stands);
        if (w.stands) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        }
        if (w.sounds == 1) {
            // The launch: the record's run, its five block clears, the stats, the sound.
            const std::vector<std::pair<uint32_t, uint32_t>> want = {{k0::F_060094F4, 320},
                                                                     {TAKE, 176},
                                                                     {game::F_0606CCFC, P},
                                                                     {game::F_0606CD04, P + 76},
                                                                     {game::F_0606CD3A, P + 100},
                                                                     {game::F_0606CD5C, P + 120},
                                                                     {game::F_0606CDB8, P + 196},
                                                                     {game::F_0606F434, A},
                                                                     {SOUND, 34}};
            // Stops before the loop indexes past the end of a shorter call list.
            ASSERT_GE(f.calls.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i].first)) << i;
                EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(want[i].second)) << i;
            }
            EXPECT_EQ(gt_hex(f.calls[7].r[5]), gt_hex(P)) << "the stats go to the projectile";
        }
        // Rows without a launch leave here: the record was not filled, and on some of them it was
        // not even requested, so take would stay null.
        if (w.sounds == 0) continue;
        const call_rec *take = nullptr;
        for (const call_rec &c : f.calls)
            if (c.addr == TAKE) take = &c;
        EXPECT_EQ(take->r[4], 176u);
        EXPECT_EQ(take->r[5], 528u);
        EXPECT_EQ(take->r[6], 3u);
        EXPECT_EQ(gt_hex(take->r[7]), gt_hex(game::F_0607B5EA));
        // d is -1 facing right and 1 facing left, and subtracting it moves forward. On frame 4
        // facing right, 0xFF * 0x3000 is 0x2FD000, which puts X at 0x012FD000; on frame 6 facing
        // left, 0xFF * 0x4000 is 0x3FC000, giving 0x00C04000.
        const int32_t d = 2 * w.facing - 1, ahead = w.frame == 4 ? 0x3000 : 0x4000;
        EXPECT_EQ(gt_hex(f.get32(P + act::X)), gt_hex((uint32_t)(0x01000000 - d * 0xFF * ahead)));
        // The rise is scaled like the forward offset: 0xFF * 0x3800 is 0x37C800, leaving a height
        // of 0x00083800.
        EXPECT_EQ(gt_hex(f.get32(P + act::HEIGHT)), gt_hex(0x00400000u - 0xFF * 0x3800));
        EXPECT_EQ(gt_hex(f.get32(P + act::VX)), "00060000");
        EXPECT_EQ(f.get32(P + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get32(P + act::MOTION_WORD), 0u);
        EXPECT_EQ(f.get16(P + act::SCALE), 0xFFu + 0x7F);
        EXPECT_EQ(f.get16(P + 176), w.frame == 4 ? 0x80u : 0x380u);
        EXPECT_EQ(f.get16(P + 182), 64u);
        EXPECT_EQ(f.get16(P + act::COLOUR), 0x1880u);
        EXPECT_EQ(f.get8(P + act::KIND), 1u);
        EXPECT_EQ(f.get8(P + act::ACTION), 10u);
        EXPECT_EQ(f.get8(P + act::MOTION), 35u);
        EXPECT_EQ(f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(f.get16(P + act::DEPTH_BIAS), 3u);
        EXPECT_EQ(f.get8(P + 259), 5u);
        EXPECT_EQ(f.get8(P + act::SAVED_SIDE), 6u);
        // The projectile keeps a pointer to the actor that launched it.
        EXPECT_EQ(gt_hex(f.get32(P + 8)), gt_hex(A));
        // This byte lies in the block handed to the last clearing routine. It keeps the pattern
        // because that routine is a stub and the launch writes nothing here.
        EXPECT_EQ(f.get8(P + 200), 0xEEu);
    }
}

}  // namespace
