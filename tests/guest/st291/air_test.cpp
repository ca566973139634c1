// The stage character's motion modes 32 (the slam), 33 (the dive), 37 (the flight) and 38 (the airborne
// strike).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Runs single airborne motion routines for one tick per table row and checks the movement, the
// calls and any object they create. air_rig supplies an actor at scale 1.0 with X and FLOOR at
// 256.0, and a second block that the F_06009478 stub hands out, so a test can read what was
// written into the new object. Positions and speeds are 16.16 fixed point and height grows
// downwards: an actor lands when height plus speed reaches FLOOR. Since a run covers one tick, a
// row has to set the frame, timer and speeds it depends on.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;

struct air_rig {
    guest_fixture f{&st291_module};
    air_rig() {
        st291_runtime(f);
        for (uint32_t s :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606F06C, game::F_0606AA36, game::F_0606ACC0, game::F_0606C5F0,
              st291::F_0609C300, st291::F_0609C2C0, st291::F_0609C39E})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // A nonzero result is the new object; the rows without room make this return 0 instead.
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = OBJ; });
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 384, 0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::FLOOR, 0x01000000);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // Keeps the listed routines in the order they were called, repeats included, so that other
    // calls do not upset the comparison.
    std::vector<uint32_t> routines(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

TEST(St291CharAir, SlamAndDive) {
    // The slam: the end first, frame 4's first tick only.
    struct slam_row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        bool room;
        std::vector<uint32_t> calls;
    };
    // The end is tested before the frame: frame 4 with timer 0 would start the impact, yet with
    // ANIM_END set only F_0606AA36 is called. A failed allocation drops the impact but not the
    // shake.
    const slam_row slams[] = {
        {"the end: action 18 only", 4, 1, 0, true, {game::F_0606AA36}},
        {"frame 4, first tick: the impact and the shake",
         4,
         0,
         0,
         true,
         {game::F_0606CDB8, game::F_0606F06C}},
        {"no room: the shake", 4, 0, 0, false, {game::F_0606F06C}},
        {"frame 4 later: nothing", 4, 0, 1, true, {}},
    };
    for (const slam_row &w : slams) {
        SCOPED_TRACE(w.name);
        air_rig r;
        if (!w.room) r.f.stub_ret(k0::F_06009478, 0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.run(0x0609DA5C);
        EXPECT_EQ(r.routines({game::F_0606AA36, game::F_0606CDB8, game::F_0606F06C}), w.calls);
        // Two calls mean that the impact object was made. Its distance follows the scale: 0x100 <<
        // 14 is 64.0, so it stands at 256.0 + 64.0 = 320.0.
        if (w.calls.size() == 2) {
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x01000000u + (0x100u << 14)))
                << "64.0 in front";
            EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1870u);
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 27u);
            EXPECT_EQ(r.f.get8(OBJ + act::BOX_PAT), 1u);
            EXPECT_EQ(r.f.get32(OBJ + act::MOTION_WORD), 64u);
            EXPECT_EQ(r.f.get16(OBJ + 182), 32u);
            EXPECT_EQ(
                r.routines({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}).size(),
                4u);
            const call_rec &s = r.f.calls.back();
            EXPECT_EQ(s.r[5], 16u);
            EXPECT_EQ(s.r[6], 64u);
            EXPECT_EQ(gt_hex(s.pr), gt_hex(SH2_SENTINEL_PR)) << "the shake by a tail call";
        }
    }

    // The dive: flying, the held object from frame 3's first tick, the landing.
    struct dive_row {
        const char *name;
        uint8_t frame;
        uint16_t timer, obj_state;
        uint32_t height, held;
        bool land, spawn;
        uint32_t held_after;
        uint16_t obj_state_after;
    };
    // Offset 12 of the actor points at the held object. State 2 means the object is done, and the
    // actor then clears the pointer; a landing on frame 3 writes that 2 itself and keeps the
    // pointer. In the landing rows the height goes from 255.0 to 256.0, so merely touching the
    // floor counts.
    const dive_row dives[] = {
        {"frame 3, first tick: the object", 3, 0, 0, 0x00800000, 0, false, true, OBJ, 0},
        {"frame 3 later: held", 3, 2, 1, 0x00800000, OBJ, false, false, OBJ, 1},
        {"frame 3, the object done: let go", 3, 2, 2, 0x00800000, OBJ, false, false, 0, 2},
        {"landing with the object: told to end", 3, 2, 1, 0x00FF0000, OBJ, true, false, OBJ, 2},
        {"landing on frame 4: the object untouched", 4, 2, 1, 0x00FF0000, OBJ, true, false, OBJ, 1},
    };
    for (const dive_row &w : dives) {
        SCOPED_TRACE(w.name);
        air_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VHEIGHT, 0x00010000);
        r.f.put32(A + act::AHEIGHT, 0);
        r.f.put32(A + act::VX, 0x00020000);
        r.f.put32(A + 12, w.held);
        r.f.put16(OBJ + act::STATE, w.obj_state);
        r.f.put8(A + act::SAVED_SIDE, 2);
        r.f.put8(A + act::BIT, 1);
        r.run(0x0609DB6E);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01020000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height + 0x10000));
        EXPECT_EQ(r.routines({game::F_0606ACC0}).size(), w.land ? 1u : 0u);
        EXPECT_EQ(r.routines({game::F_0606F434}).size(), w.spawn ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(w.held_after));
        EXPECT_EQ(r.f.get16(OBJ + act::STATE), w.obj_state_after);
        // The object is placed from the position after this tick's move: X is 256.0 + 2.0 + 16.0 =
        // 274.0, and the height is 4.0 above the actor's. It still follows in the tick that lets
        // it go.
        if (w.frame == 3) {
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x01020000u + (0x100u << 12)));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(w.height + 0x10000 - (0x100u << 10)));
        }
        if (w.spawn) {
            EXPECT_EQ(r.f.get16(OBJ + 176), 480u);
            EXPECT_EQ(calls_to(r.f, k0::F_06009478).at(0).r[6], 3u) << "the count for 320 bytes";
            EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 2u);
            EXPECT_EQ(r.f.get8(OBJ + act::BIT), 1u);
            EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1850u);
        }
    }
}

TEST(St291CharAir, FlightAndStrike) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint8_t action, event;
        uint32_t vx, vh, vz, height, depth;
        uint32_t vx_after, vh_after, vz_after, height_after, depth_after;
        uint8_t facing_after, action_after;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"toward smaller X near the limit: past it once", 0x40, 0, 52, 0, 0xFFF81999, 0, 0, 0x00800000, 0,
         0xFFF7B999, 0, 0, 0x00800000, 0, 1, 54, {game::F_0606C5F0}},
        {"both ways: unchanged, facing 0, no friction", 0xC0, 0, 52, 0, 0x00010000, 0, 0, 0x00800000, 0,
         0x00010000, 0, 0, 0x00800000, 0, 0, 52, {}},
        {"friction: 1.5 to 1.125", 0, 0, 52, 0, 0x00018000, 0, 0, 0x00800000, 0,
         0x00012000, 0, 0, 0x00800000, 0, 9, 52, {}},
        {"friction: 1.25 stops", 0, 0, 52, 0, 0x00014000, 0, 0, 0x00800000, 0, 0, 0, 0, 0x00800000, 0, 9, 52, {}},
        {"up and the height limit", 0x10, 0, 52, 0, 0, 0xFFFA0000, 0, 0xFE820000, 0,
         0, 0xFFFA0000, 0, 0xFE800000, 0, 9, 52, {}},
        {"depth out of range: held at 1024.0", 0x0800, 0, 52, 0, 0, 0, 0x00060000, 0x00800000, 0x03FE0000,
         0, 0, 0x00060000, 0x00800000, 0x04000000, 9, 52, {}},
        {"the event mode: down held, landing", 0, 0, 52, 1, 0, 0x00060000, 0, 0x00FA0000, 0,
         0, 0x00060000, 0, 0x01000000, 0, 9, 52, {game::F_0606ACC0}},
        {"0x01 and 0x04 new: the stream only", 0, 5, 52, 0, 0, 0, 0, 0x00800000, 0,
         0, 0, 0, 0x00800000, 0, 9, 52, {st291::F_0609C300}},
        {"0x04 new: the energy ball", 0, 4, 52, 0, 0, 0, 0, 0x00800000, 0, 0, 0, 0, 0x00800000, 0, 9, 52, {st291::F_0609C2C0}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        air_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::ACTION, w.action);
        // The value 9 stays visible in the rows without a sideways button, which must leave the
        // facing alone.
        r.f.put8(A + act::FACING, 9);
        // A set event byte acts as if down were held: the speed stays 6.0 with no button, and
        // 250.0 + 6.0 reaches the floor.
        r.f.put8(k0::STORY_EVENT, w.event);
        // Starting from 0 makes X after the tick equal to the new VX, which also shows that the
        // speed is updated before it is added.
        r.f.put32(A + act::X, 0);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::VDEPTH, w.vz);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::DEPTH, w.depth);
        r.run(0x0609E580);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(w.vz_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), gt_hex(w.depth_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.vx_after));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.routines({game::F_0606C5F0, game::F_0606ACC0, st291::F_0609C300, st291::F_0609C2C0}),
                  w.calls);
    }

    struct strike_row {
        const char *name;
        uint8_t frame, facing, end;
        uint32_t x_after, height_after;
        bool back;
    };
    // The push goes against the facing: X moves from 256.0 to 252.0 for facing 0 and to 260.0 for
    // facing 1, while the height rises by 6.0 to 250.0. The rig leaves the speeds at 0, so the
    // movement comes from frame 2 itself.
    const strike_row strikes[] = {
        {"frame 2 facing 0: pushed back and up", 2, 0, 0, 0x00FC0000, 0x00FA0000, false},
        {"frame 2 facing 1", 2, 1, 0, 0x01040000, 0x00FA0000, false},
        {"frame 1: nothing", 1, 0, 0, 0x01000000, 0x01000000, false},
        {"the end: back to the flight", 1, 0, 1, 0x01000000, 0x01000000, true},
    };
    for (const strike_row &w : strikes) {
        SCOPED_TRACE(w.name);
        air_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::HEIGHT, 0x01000000);
        r.run(0x0609E806);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(r.routines({st291::F_0609C39E}).size(), w.back ? 1u : 0u);
    }
}

}  // namespace

namespace {

// The first tick of frame 1 takes its random angle and looks up the speeds whether or not an
// object can be had, so a tick without room still uses up the random number.
TEST(St291CharAir, AirShot) {
    struct row {
        const char *name;
        uint8_t frame, jumps;
        uint16_t timer, pressed;
        uint32_t height;
        bool room, jump, shot, land;
    };
    // The second jump needs both a new 0x10 press and a count left in AIR_JUMPS. In the last row
    // 255.0 + 1.0 reaches the floor, and landing in the same tick does not cancel the shot.
    const row rows[] = {
        {"frame 1, first tick: the shot", 1, 0, 0, 0, 0x00800000, true, false, true, false},
        {"frame 1 later: none", 1, 0, 1, 0, 0x00800000, true, false, false, false},
        {"the second jump on request", 2, 1, 0, 0x10, 0x00800000, true, true, false, false},
        {"no air jump left: none", 2, 0, 0, 0x10, 0x00800000, true, false, false, false},
        {"no room: no shot, the draws taken", 1, 0, 0, 0, 0x00800000, false, false, false, false},
        {"at the floor: the landing, after the shot", 1, 0, 0, 0, 0x00FF0000, true, false, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        air_rig r;
        r.f.stub(game::F_0606ABD6);
        r.f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x0B00; });
        r.f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFF800u; });
        r.f.stub(k0::F_060082B4);
        r.f.stub(game::F_06077FFC);
        if (!w.room) r.f.stub_ret(k0::F_06009478, 0);
        r.f.random_script({0x41});
        // Only the first tick of frame 1 is due a random number; the other rows get an empty
        // script.
        if (!(w.frame == 1 && w.timer == 0)) r.f.random_script({});
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::AIR_JUMPS, w.jumps);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VHEIGHT, 0x00010000);
        r.f.put16(A + act::DEPTH_BIAS, 5);
        r.run(0x0609DD3C);
        EXPECT_EQ(r.routines({game::F_0606ABD6}).size(), w.jump ? 1u : 0u);
        EXPECT_EQ(r.routines({game::F_0606F434}).size(), w.shot ? 1u : 0u);
        EXPECT_EQ(r.routines({game::F_0606ACC0}).size(), w.land ? 1u : 0u);
        if (w.frame == 1 && w.timer == 0) {
            // 0x41 & 63 is 1, and 1 | 320 = 321. The shorter 0x41 | 320 gives the same, because
            // bit 6, which the mask removes, is already set in 320.
            EXPECT_EQ(calls_to(r.f, k0::F_06009764).at(0).r[4], 0x41u | 320u)
                << "the angle (random & 63) | 320";
        }
        if (w.shot) {
            EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 7u);
            // The looked-up factors are scaled by 32: 0x0B00 becomes 0x16000, or 1.375 across. The
            // second comes back as -0x800 and is negated, which gives 0x10000, or 1.0 downwards.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), gt_hex(0x0B00u * 32));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VHEIGHT)), gt_hex(0x800u * 32));
            EXPECT_EQ(r.f.get16(OBJ + 182), 64u);
            EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 6u);
            // The shot starts 0x100 << 13 = 32.0 in front of the actor, at 288.0.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x01000000u + (0x100u << 13)));
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 29u);
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
        }
    }
}

}  // namespace
