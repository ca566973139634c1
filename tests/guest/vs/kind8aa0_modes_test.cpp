// VS.BIN's fighter type 8AA0, motion modes 26 to 31: the airborne modes' steps, floor tests and hand-overs,
// the throw's flash and thrown object, the blink's move and effects.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Drives single steps of guest routines and checks them from outside, by the memory they leave and
// the calls they make. Each table row gets its own fixture; put_air lays out the fighter record,
// the row's few overrides pick the branch, and R4 must hold the record's address before the run.
// The callees that matter are stubbed, so a hand-over shows up only as an entry in the call list
// with its registers. Where a request or object is built, its memory is first filled with a marker
// byte, so an expected zero proves a write.
constexpr uint32_t A = GT_SCRATCH, OBJ = GT_SCRATCH + 0x800;
// Positions and speeds are 16.16 fixed point, so X0 is 100.0, Y0 is 160.0 and Z0 is 20.0. Height
// grows downward: a floor below the fighter has the larger value, and a negative vertical speed
// rises.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;

// Keeps call order and repeats, so comparing the result with a list also fails on one extra call.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The defaults describe a fighter falling at 1.0 with gravity 0.25, moving ahead at 5.0 with a
// brake of -0.25, and 32.0 above its floor. One default step therefore cannot reach the floor, and
// each case changes only what it tests.
struct air {
    uint8_t frame = 5, phase = 0, len = 0, end = 0, facing = 0;
    int16_t timer = 10;
    uint16_t pressed = 0;
    uint32_t vx = 0x50000, vy = 0x10000, ax = 0xFFFFC000u, ay = 0x4000, y = Y0, floor = Y0 + 0x200000;
};

// Scale and depth bias are the same for every case; the effect requests are later compared with
// this 0x100 and with 7 or 7 + 1. A test that needs other values in these fields must write them
// after this call.
void put_air(guest_fixture &f, const air &s) {
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, s.y);
    f.put32(A + act::DEPTH, Z0);
    f.put32(A + act::FLOOR, s.floor);
    f.put32(A + act::VX, s.vx);
    f.put32(A + act::VHEIGHT, s.vy);
    f.put32(A + act::AX, s.ax);
    f.put32(A + act::AHEIGHT, s.ay);
    f.put8(A + act::FRAME, s.frame);
    f.put8(A + act::PHASE, s.phase);
    f.put8(A + act::FRAME_LEN, s.len);
    f.put8(A + act::ANIM_END, s.end);
    f.put8(A + act::FACING, s.facing);
    f.put16(A + act::FRAME_TIMER, (uint16_t)s.timer);
    f.put16(A + act::PRESSED, s.pressed);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::DEPTH_BIAS, 7);
}

// One sub-step of each airborne mode: the resulting x, height, speeds, and where it went.
TEST(VsKind8AA0Modes, Airborne) {
    struct Case {
        const char *name;
        uint32_t entry;
        air s;
        // The speeds are checked as well as the place, because a mode may change them: vx by the
        // brake, ay by the switch to another gravity.
        uint32_t x, y, vx, ay;  // after the step
        uint32_t to;            // the jump taken, 0 = returned
    };
    air hop_still;
    hop_still.frame = 2;
    // Gravity is added before the move: 0x10000 + 0x4000 gives the 0x14000 of the expected height.
    // Facing 1 turns the step in x round while the stored vx stays positive, and the default ax is
    // not applied in this mode.
    air hop;
    hop.frame = 3;
    hop.facing = 1;
    air hop_land;
    hop_land.frame = 3;
    hop_land.vy = 0x1FC000;  // + 0x4000 reaches the floor exactly
    // The three glide cases fence in the early fall: 0x02 at timer 5 takes the jump, 0x01 at timer
    // 4 does not, and 0x08 does not even at timer 9. On the jump the fighter has not been moved.
    air glide_fall;
    glide_fall.timer = 5;
    glide_fall.pressed = 0x02;
    air glide_timer4;
    glide_timer4.timer = 4;
    glide_timer4.pressed = 0x01;
    air glide_08;
    glide_08.timer = 9;
    glide_08.pressed = 0x08;
    air dive_still;
    dive_still.frame = 4;
    // Rising, gravity makes -0x10000 into -0xC000 and the brake makes 0x50000 into 0x4C000, and
    // both new speeds are used in the same step.
    air dive_rise;
    dive_rise.vy = 0xFFFF0000u;
    // With the default downward speed, the mode stores gravity 0x3000 over the 0x4000 and moves by
    // 0x13000 in height only; vx keeps its value but x does not change.
    air dive_fall;
    air dive_done;
    dive_done.phase = 1;
    dive_done.end = 1;
    air dive_brake_zero;
    dive_brake_zero.vy = 0xFFFF0000u;
    dive_brake_zero.vx = 0x2000;  // + (-0x4000) leaves -0x2000, used once
    // A vx already below zero at the start of the step is set to 0 before it can move x, which is
    // why the overshoot of the case above lasts for one step.
    air dive_stopped;
    dive_stopped.vy = 0xFFFF0000u;
    dive_stopped.vx = 0xFFFFE000u;
    // The smallest downward speed, 1, already hands over to the glide with nothing moved, while a
    // speed of exactly 0 still takes a full step. The pair pins the test as greater than zero.
    air leap_top;
    leap_top.vy = 1;
    air leap_zero;
    leap_zero.vy = 0;
    leap_zero.ax = 0xFFFFE000u;
    const Case cases[] = {
        {"27 frame 2: still", vs::F_060ABD44, hop_still, X0, Y0, 0x50000, 0x4000, 0},
        {"27 facing 1", vs::F_060ABD44, hop, X0 - 0x50000, Y0 + 0x14000, 0x50000, 0x4000, 0},
        {"27 exactly on the floor", vs::F_060ABD44, hop_land, X0 + 0x50000, Y0 + 0x200000, 0x50000, 0x4000,
         vs::F_0606BDB8},
        {"28 timer 5, 0x02: the fall", vs::F_060ABAD4, glide_fall, X0, Y0, 0x50000, 0x4000, vs::F_0606BE84},
        {"28 timer 4, 0x01: moves", vs::F_060ABAD4, glide_timer4, X0 + 0x50000, Y0 + 0x14000, 0x50000, 0x4000,
         0},
        {"28 0x08 only: moves", vs::F_060ABAD4, glide_08, X0 + 0x50000, Y0 + 0x14000, 0x50000, 0x4000, 0},
        {"29 frame 4: still", vs::F_060ABD9E, dive_still, X0, Y0, 0x50000, 0x4000, 0},
        {"29 rising: braked", vs::F_060ABD9E, dive_rise, X0 + 0x4C000, Y0 - 0xC000, 0x4C000, 0x4000, 0},
        {"29 falling: gravity 0x3000, x kept", vs::F_060ABD9E, dive_fall, X0, Y0 + 0x13000, 0x50000, 0x3000,
         0},
        {"29 after the landing: the end", vs::F_060ABD9E, dive_done, X0, Y0, 0x50000, 0x4000, vs::F_0606BAF8},
        {"29 brake past 0 used once", vs::F_060ABD9E, dive_brake_zero, X0 - 0x2000, Y0 - 0xC000, 0xFFFFE000u,
         0x4000, 0},
        {"29 stopped", vs::F_060ABD9E, dive_stopped, X0, Y0 - 0xC000, 0, 0x4000, 0},
        {"30 past the top: the glide", vs::F_060ABE94, leap_top, X0, Y0, 0x50000, 0x4000, vs::F_060AB412},
        {"30 speed 0 moves", vs::F_060ABE94, leap_zero, X0 + 0x4E000, Y0 + 0x4000, 0x4E000, 0x4000, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // Every possible destination is stubbed for every row, the dust spawner 06079724 too, so a
        // wrong branch is recorded and fails the comparison of call lists.
        for (uint32_t a : {vs::F_0606BDB8, vs::F_0606BE84, vs::F_0606BAF8, vs::F_060AB412, vs::F_06079724})
            f.stub(a);
        put_air(f, k.s);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(k.y));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(k.ay));
        EXPECT_EQ(addrs(f), k.to ? std::vector<uint32_t>{k.to} : std::vector<uint32_t>{});
        if (k.to) {
            // The hand-over is a jump, not a call: R4 still carries the fighter and PR still holds
            // the outer caller's return address.
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// Mode 29 at the floor: a waiting frame snaps to the floor, moves the frame on, marks the phase and raises
// the dust; any other frame length keeps falling below the floor.
TEST(VsKind8AA0Modes, DiveLanding) {
    // 255 is the length of a frame that waits; 8 stands for an ordinary timed frame.
    for (uint8_t len : {255, 8}) {
        SCOPED_TRACE(len);
        guest_fixture f(&vs_module);
        f.stub(vs::F_06079724);
        f.stub(vs::F_0606BAF8);
        air s;
        s.len = len;
        // The floor is 0x10000 below and a falling step covers 0x10000 + 0x3000, so the fighter
        // passes it by 0x3000. Only the waiting frame is brought back to the floor.
        s.floor = Y0 + 0x10000;
        s.facing = 1;
        put_air(f, s);
        f.c.r[4] = A;
        f.run(vs::F_060ABD9E);
        if (len == 255) {
            EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x10000);
            EXPECT_EQ(f.get8(A + act::FRAME), 6u);
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
            // This mark, together with the end of the animation, is what the Airborne row "29
            // after the landing" starts from to reach 0606BAF8.
            EXPECT_EQ(f.get8(A + act::PHASE), 1u);
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{vs::F_06079724});
            EXPECT_EQ(f.calls[0].r[4], vs::SPAWN_REQUEST);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), X0);
            // The dust takes the height after the snap to the floor, not the 0x13000 the step had
            // reached.
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 8), Y0 + 0x10000);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 12), Z0);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 42), 0x100u);
            EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 55), 1u);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 7u);
        } else {
            EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x13000);
            EXPECT_EQ(f.get8(A + act::FRAME), 5u);
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// Mode 26: the flash on every tick of frames 0 to 2 (effects 251..253), the thrown object on the first
// tick of frame 3 only, placed 40.0 ahead and 60.0 above; no room: nothing, and the move goes on.
TEST(VsKind8AA0Modes, Throw) {
    struct Case {
        const char *name;
        uint8_t frame, facing;
        int16_t timer;
        uint32_t room;
        bool flash, object;
        // Set only by the first row, whose frame 3 at timer 0 would otherwise throw: the end of
        // the animation has to be tested before the frame's work.
        uint8_t end = 0;
    } cases[] = {
        {"end", 3, 0, 0, OBJ, false, false, 1},          {"frame 0", 0, 0, 3, OBJ, true, false},
        {"frame 2", 2, 0, 0, OBJ, true, false},          {"frame 3 first tick", 3, 0, 0, OBJ, false, true},
        {"frame 3 facing 1", 3, 1, 0, OBJ, false, true}, {"frame 3 later tick", 3, 0, 1, OBJ, false, false},
        {"frame 3 no room", 3, 0, 0, 0, false, false},   {"frame 4", 4, 0, 0, OBJ, false, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_060792C8, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                           vs::F_0606DEB0, vs::F_0607052C})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // The allocation's result is the object's address, and 0 means no room.
        f.stub_ret(k0::F_06009478, k.room);
        air s;
        s.frame = k.frame;
        s.timer = k.timer;
        s.facing = k.facing;
        s.end = k.end;
        put_air(f, s);
        f.stub(vs::F_0606BAF8);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::COLOUR, 0x1234);
        // The values 3 and 5 are looked for again in the thrown object, which inherits both fields
        // from the fighter.
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 5);
        f.fill(OBJ, OBJ + 320, 0x5A);
        f.fill(vs::SPAWN_REQUEST, vs::SPAWN_REQUEST + 56, 0x77);
        f.c.r[4] = A;
        f.run(vs::F_060ABB70);
        if (k.end) {
            // The end of the move: the frame popped, on to standing with the fighter.
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606BAF8});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
            continue;
        }
        int flashes = 0;
        for (const call_rec &c : f.calls) flashes += c.addr == vs::F_060792C8;
        EXPECT_EQ(flashes, k.flash ? 1 : 0);
        if (k.flash) {
            // The flash is a real call that returns into the routine, since the frame 3 test still
            // has to follow it.
            EXPECT_EQ(f.calls[0].pr, 0x060ABBFAu);
        }
        if (k.object) {
            // The object's allocation and set-up calls, after the flash when there is one.
            std::vector<uint32_t> prs;
            for (const call_rec &c : f.calls)
                if (c.addr != vs::F_060792C8 && c.addr != vs::F_0607052C) prs.push_back(c.pr);
            // Seven return points in order: two for the allocation, then five for the set-up of
            // the object's parts.
            EXPECT_EQ(prs, (std::vector<uint32_t>{0x060ABC14, 0x060ABC20, 0x060ABC2C, 0x060ABC34, 0x060ABC3C,
                                                  0x060ABC44, 0x060ABC4C}));
        }
        if (k.flash) {
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), X0);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 8), Y0);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 12), Z0);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 42), 0x100u);
            EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 52), 251u + k.frame);
            EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 54), 0u);
            EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 55), k.facing);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 50), 0x1234u);
            // One more than the fighter's depth bias of 7; the thrown object gets the same 8.
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 8u);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 0), A);
        }
        // The list can be empty, as a frame may call nothing, and back() on an empty vector is
        // undefined, so emptiness is tested first.
        const bool linked = !f.calls.empty() && f.calls.back().addr == vs::F_0607052C;
        EXPECT_EQ(linked, k.object);
        if (!k.object) continue;
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().r[5], OBJ);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.get8(OBJ + act::KIND), 3u);
        EXPECT_EQ(f.get8(OBJ + act::ACTION), 254u);
        EXPECT_EQ(f.get8(OBJ + act::MOTION), 51u);
        EXPECT_EQ(f.get16(OBJ + act::COLOUR), 64u);
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::X)), gt_hex(k.facing ? X0 - 0x280000 : X0 + 0x280000));
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::HEIGHT)), gt_hex(Y0 - 0x3C0000));
        // The speed is positive for both facings, although the starting x is mirrored; the
        // direction is left to the facing byte.
        EXPECT_EQ(f.get32(OBJ + act::VX), 0x80000u);
        for (uint32_t o = 140; o <= 156; o += 4) EXPECT_EQ(f.get32(OBJ + o), 0u) << o;
        std::vector<uint32_t> blocks;
        for (const call_rec &c : f.calls)
            if (c.addr == vs::F_0606DDF4 || c.addr == vs::F_0606DDFC || c.addr == vs::F_0606DE32 ||
                c.addr == vs::F_0606DE54 || c.addr == vs::F_0606DEB0)
                blocks.push_back(c.r[4] - OBJ);
        // Offsets within the object, in call order: each set-up routine must be given its own part
        // of the record.
        EXPECT_EQ(blocks, (std::vector<uint32_t>{0, 76, 100, 120, 196}));
        EXPECT_EQ(f.get16(OBJ + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get16(OBJ + 182), 32u);
        EXPECT_EQ(f.get32(OBJ + act::DEPTH), Z0);
        EXPECT_EQ(f.get8(OBJ + act::FACING), k.facing);
        EXPECT_EQ(f.get16(OBJ + act::SCALE), 0x100u);
        EXPECT_EQ(f.get8(OBJ + act::BIT), 3u);
        EXPECT_EQ(f.get8(OBJ + act::SAVED_SIDE), 5u);
        EXPECT_EQ(f.get32(OBJ + 8), A);
    }
}

// Mode 31: the effect on the first tick of frame 2 at the old place, the move and the effect at the new
// place on the first tick of frame 4; nothing on other frames or later ticks; the end stands.
TEST(VsKind8AA0Modes, Blink) {
    struct Case {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        bool moved, effect;
    } cases[] = {
        {"frame 2", 2, 0, 0, false, true},        {"frame 4", 4, 0, 0, true, true},
        {"frame 4 later", 4, 0, 1, false, false}, {"frame 3", 3, 0, 0, false, false},
        {"frame 5", 5, 0, 0, false, false},       {"end", 4, 1, 0, false, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_060792C8);
        f.stub(vs::F_0606BAF8);
        air s;
        s.frame = k.frame;
        s.timer = k.timer;
        s.end = k.end;
        s.facing = 1;
        put_air(f, s);
        f.fill(vs::SPAWN_REQUEST, vs::SPAWN_REQUEST + 56, 0x77);
        // In this mode the three speed fields hold a destination, not speeds: frame 4 copies them
        // into the position. They are written after put_air, which would overwrite VX and VHEIGHT.
        f.put32(A + act::VX, 0x1000000);
        f.put32(A + act::VHEIGHT, 0x2000000);
        f.put32(A + act::VDEPTH, 0x600000);
        f.c.r[4] = A;
        f.run(vs::F_060ABF2C);
        // The "end" row has frame 4 at timer 0 and still expects X0, so the end of the animation
        // also wins over the move.
        EXPECT_EQ(f.get32(A + act::X), k.moved ? 0x1000000u : X0);
        EXPECT_EQ(f.get32(A + act::DEPTH), k.moved ? 0x600000u : Z0);
        if (k.end) {
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606BAF8});
            continue;
        }
        EXPECT_EQ(addrs(f), k.effect ? std::vector<uint32_t>{vs::F_060792C8} : std::vector<uint32_t>{});
        if (k.effect) {
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), k.moved ? 0x1000000u : X0);
            // The fighter's height is checked only here, through the request, which is filled
            // after the move on frame 4.
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 8), k.moved ? 0x2000000u : Y0);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 12), k.moved ? 0x600000u : Z0);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 42), 0x100u);
            EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 52), 255u);
            EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 54), 0u);
            EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 55), 1u);
            EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 8u);
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 0), A);
            EXPECT_EQ(f.calls[0].r[4], vs::SPAWN_REQUEST);
            // The spawner is the routine's last jump here, unlike the throw's flash, which returns
            // into its routine.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
