// The flying character's starters, hover and flight.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// NP is the parameter block that the opponent N points to; the flight tests put the body height
// into it at offset 28.
constexpr uint32_t A = 0x060C5000u, N = 0x060C5400u, NP = 0x060C5800u;
constexpr uint32_t REQ = game::SPAWN_REQUEST, CAM_X = game::CAMERA + cam::X;
// Entry addresses of the hover step and the flight step, which the motion step selects for modes
// 26 and 27.
constexpr uint32_t HOVER = 0x060A578Au, FLIGHT = 0x060A585Au;

// Clears the whole actor, so it has to run before a test sets its own fields. R4 is where the
// routines expect the actor.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}
void abs_stub(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}
// The vector length stubbed as the larger side, which keeps the expected targets easy to state.
void len_stub(guest_fixture &f) {
    // For sides 0x400000 and 0x300000 this returns 0x400000, where the true length would be
    // 0x500000. Targets worked out in the tests below hold only with this stub.
    f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] > (int32_t)c.r[5] ? c.r[4] : c.r[5]; });
}

TEST(St032FlyerFlight, Starters) {
    // One expected value: the offset in the actor, the width in bytes and the number itself.
    struct field {
        uint32_t off, width, value;
    };
    // A sound of 0 means that the starter must not call the sound routine.
    struct row {
        const char *name;
        uint32_t entry, sound;
        std::vector<field> fields;
    };
    // An expected 0x11111111 is the prefilled pattern, which shows that the starter leaves that
    // field alone, while an expected 0 inside the pattern shows a real clear. The 0xFFFC0000 of
    // row 24 is -0x40000, the reverse of what row 23 stores at the same offset.
    const row rows[] = {
        {"23 forward",
         st032::F_060A5672,
         0,
         {{86, 1, 23}, {263, 1, 19}, {272, 1, 0}, {136, 4, 0x40000}, {212, 4, 0}, {140, 4, 0x11111111}}},
        {"24 backward and up",
         st032::F_060A56A4,
         0,
         {{86, 1, 24},
          {263, 1, 21},
          {136, 4, 0xFFFC0000u},
          {140, 4, 0xFFFD0000u},
          {152, 4, 0x4000},
          {212, 4, 0x11111111}}},
        {"184 down on the floor",
         st032::F_060A56DE,
         0,
         {{86, 1, 184}, {263, 1, 2}, {128, 4, 0x00500000}, {272, 1, 0}, {212, 4, 0}}},
        {"216 hover", st032::F_060A5712, 117, {{86, 1, 216}, {263, 1, 26}, {272, 1, 0}, {156, 4, 64}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        // The pattern goes in before the floor and the crouch flag so that these two survive it.
        f.fill(A + 120, A + 260, 0x11);
        f.put32(A + act::FLOOR, 0x00500000u);
        // Starts as 1, so that a cleared crouch flag can be told from one that was 0 all along.
        f.put8(A + act::CROUCH, 1);
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.stub(k0::F_060082B4);
        f.run(w.entry);
        // The order counts: both common routines come first, and the sound, if there is one, comes
        // last.
        std::vector<uint32_t> want = {game::F_0606C5F0, game::F_0606C612};
        if (w.sound) want.push_back(k0::F_060082B4);
        ASSERT_EQ(f.calls.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i]));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        if (w.sound) {
            EXPECT_EQ(f.calls[2].r[4], w.sound);
            // PR still holds the caller's return address, so the sound routine returns straight to
            // the starter's caller.
            EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR));  // a tail jump
        }
        for (const field &x : w.fields) {
            SCOPED_TRACE(x.off);
            const uint32_t got = x.width == 1   ? f.get8(A + x.off)
                                 : x.width == 2 ? f.get16(A + x.off)
                                                : f.get32(A + x.off);
            EXPECT_EQ(gt_hex(got), gt_hex(x.value));
        }
        f.expect_ram_only({{A + 86, A + 87}, {A + 120, A + 276}});
    }
}

// 66 calls from the starter's 64: effects at 60, 40, 20 and 0, then the rise and action 217.
TEST(St032FlyerFlight, HoverSpawnsFourTimesThenFlies) {
    guest_fixture f(&st032_module);
    actor(f);
    f.put32(A + act::X, 0x00100000u), f.put32(A + act::HEIGHT, 0x00400000u),
        f.put32(A + act::DEPTH, 0x00600000u);
    // An arithmetic shift would round -3 down to -2, so the 0xFFFF expected in the record below
    // tells the two ways of halving apart.
    f.put16(A + act::SCALE, 0xFFFDu);  // -3: half of it truncates to -1
    f.put8(A + act::FACING, 1);
    f.put16(A + act::DEPTH_BIAS, 0x0123);
    f.put32(A + act::MOTION_WORD, 64);
    // The pattern makes untouched bytes of the record visible; its first longword has to keep it.
    f.fill(REQ, REQ + 60, 0x77);
    // Signed remainder of R1 by R0, left in R0: 60 by 20 gives 0, and 64 by 20 gives 4.
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    std::vector<uint32_t> spawned_at;
    // Notes the counter at the moment of the call. The step lowers it only afterwards, so the
    // multiples of 20 themselves are seen.
    f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
        spawned_at.push_back(f.get32(A + act::MOTION_WORD));
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REQ));
    });
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.stub(k0::F_060082B4);
    // The counter drops by one in each call: 65 calls take it from 64 through 0 to -1. R4 is
    // loaded anew each time because a called routine may change it.
    for (int i = 0; i < 65; ++i) {
        f.c.r[4] = A;
        f.run(HOVER);
    }
    EXPECT_EQ(spawned_at, (std::vector<uint32_t>{60, 40, 20, 0}));
    EXPECT_EQ((int32_t)f.get32(A + act::MOTION_WORD), -1);
    // Even with the counter at -1 the flight has not begun; that takes one more call.
    EXPECT_EQ(f.get8(A + act::ACTION), 0u);
    EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(0x00100000u));
    EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(0x00400000u));
    EXPECT_EQ(gt_hex(f.get32(REQ + 12)), gt_hex(0x00600000u));
    for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
    EXPECT_EQ(gt_hex(f.get16(REQ + 42)), gt_hex(0x0000FFFFu));
    EXPECT_EQ(f.get8(REQ + 52), 0x41u);
    EXPECT_EQ(f.get8(REQ + 54), 0u);
    EXPECT_EQ(gt_hex(f.get16(REQ + 50)), gt_hex(0x00001840u));
    EXPECT_EQ(f.get8(REQ + 55), 1u);
    EXPECT_EQ(gt_hex(f.get16(REQ + 46)), gt_hex(0x00000123u));
    EXPECT_EQ(gt_hex(f.get32(REQ + 0)), gt_hex(0x77777777u));
    // The 66th call: the rise and the flight's start.
    f.calls.clear();
    f.c.r[4] = A;
    f.run(HOVER);
    // 0x00400000 becomes 0x00300000: smaller values are higher, so the actor has risen by
    // 0x100000.
    EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(0x00300000u));
    EXPECT_EQ(f.get8(A + act::ACTION), 217u);
    EXPECT_EQ(f.get8(A + act::MOTION), 27u);
    // The flight's own counter. While it is positive the actor homes in on the opponent, and once
    // it is negative the actor returns.
    EXPECT_EQ(f.get16(A + 182), 64u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0xFFFA0000u));
    // The same word changes its meaning here: the hover counted down in it, and the flight uses it
    // as the depth acceleration.
    EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(0x00008000u));
    EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(0x00008000u));
    EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(0x00008000u));
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[2].r[4], 119u);
}

// The continuation inside the hover's effect: the facing byte from R0's offset on.
TEST(St032FlyerFlight, HoverEffectContinuation) {
    // The test enters in the middle of the routine, so it has to supply by hand what the skipped
    // part would have left: the saved R14 and PR on the stack, the actor in R14, the record in R4
    // and the offset of the facing byte in R0.
    guest_fixture f(&st032_module);
    actor(f);
    f.put8(A + act::FACING, 1);
    f.put16(A + act::DEPTH_BIAS, 0x0042);
    f.put32(A + act::MOTION_WORD, 20);
    f.stub(game::F_06077FFC);
    f.push_arg(0x0600E000u), f.push_arg(0x06004440u);  // R14, then PR
    f.c.r[14] = A, f.c.r[4] = REQ, f.c.r[0] = 55;
    // The run ends at the pushed return address, which shows that PR was taken from the right
    // stack slot.
    EXPECT_EQ(gt_hex(f.run_raw(0x060A583E)), gt_hex(0x06004440u));
    EXPECT_EQ(f.get8(REQ + 55), 1u);
    EXPECT_EQ(f.get16(REQ + 46), 0x42u);
    EXPECT_EQ(f.get32(A + act::MOTION_WORD), 19u);
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x0600E000u));
}

// Start state of one flight frame. A positive counter means homing and a negative one returning; a
// timer of 0 asks for the trail. When opponent is false the search finds nobody, and the n fields
// then only fill memory. A nonzero event makes the actor give up homing.
struct flight_world {
    int32_t x, h, z, vx, vh, vz, floor;
    int16_t counter;
    uint16_t timer;
    bool opponent;
    int32_t nx, nh, nz, body;
    uint8_t event;
    int32_t cam;
};

void flight_setup(guest_fixture &f, const flight_world &w) {
    actor(f);
    f.fill(N, N + 440, 0);
    f.put32(A + act::X, (uint32_t)w.x), f.put32(A + act::HEIGHT, (uint32_t)w.h),
        f.put32(A + act::DEPTH, (uint32_t)w.z);
    f.put32(A + act::VX, (uint32_t)w.vx), f.put32(A + act::VHEIGHT, (uint32_t)w.vh),
        f.put32(A + act::VDEPTH, (uint32_t)w.vz);
    // Three different accelerations, for X, height and depth in this order, so that a mix-up of
    // axes shows in the resulting speeds.
    f.put32(A + act::AX, 0x8000), f.put32(A + act::AHEIGHT, 0x4000), f.put32(A + act::MOTION_WORD, 0x2000);
    f.put32(A + act::FLOOR, (uint32_t)w.floor);
    // A negative counter is stored as its 16-bit pattern, -3 as 0xFFFD.
    f.put16(A + 182, (uint16_t)w.counter);
    f.put16(A + act::FRAME_TIMER, w.timer);
    // Differs from the flight's colour of 192, so that the landing test can recognise the restored
    // base colour.
    f.put16(A + act::BASE_COLOUR, 0x0055);
    f.put16(A + act::SCALE, 0x0101);
    f.put16(A + act::DEPTH_BIAS, 0x0010);
    f.put32(N + act::X, (uint32_t)w.nx), f.put32(N + act::HEIGHT, (uint32_t)w.nh),
        f.put32(N + act::DEPTH, (uint32_t)w.nz);
    f.put32(N + act::PARAMS, NP);
    f.put32(NP + 28, (uint32_t)w.body);
    f.put8(k0::STORY_EVENT, w.event);
    f.put32(CAM_X, (uint32_t)w.cam);
    abs_stub(f);
    len_stub(f);
    // The opponent search returns the actor found, or 0 for none.
    f.stub_ret(game::F_0606EA28, w.opponent ? N : 0);
    f.stub(game::F_060780CA);
    f.stub(game::F_0606ACC0);
}

// Each axis steers toward its target after the move: +acceleration below it, -acceleration at or
// above it, and no step past the speed limit.
TEST(St032FlyerFlight, FlightSteering) {
    struct row {
        const char *name;
        flight_world w;
        int32_t vx, vh, vz;  // speeds after the frame
        uint8_t facing;
        int16_t counter;
    };
    // Opponent 0x400000 to the right, 0x300000 lower, same depth: d = 0x400000 (larger side), the
    // target height = 0x500000 - (0x100000 + 0x80000) = 0x380000.
    const flight_world home = {0, 0x200000, 0x600000, 0,        0,        0,        0x600000, 10,
                               1, true,     0x400000, 0x500000, 0x600000, 0x100000, 0,        0};
    flight_world above_target = home;
    above_target.h = 0x390000;  // after no move: at or above the target height -> up
    flight_world limits = home;
    // Both axes would speed up further: X is still left of its target and the height still below
    // its own. They are at the limit of 0x60000 in either direction, so the speeds must stay.
    limits.vx = 0x60000, limits.h = 0x500000, limits.vh = -0x60000;
    flight_world just_under = home;
    // The limit is tested before the step is added, so a speed one short of it may still end above
    // it: 0x5FFFF + 0x8000 = 0x67FFF.
    just_under.vx = 0x5FFFF;
    flight_world back = home;
    // Counter -3 puts the actor into the return. The camera at -0x100000 lies to its left, so the
    // X speed turns negative and the facing becomes 1.
    back.counter = -3, back.cam = -0x100000, back.x = 0, back.h = 0x100000, back.z = 0x700000;
    // returning: target X -0x100000 (left), target height -(0x700000... ) above, depth 0x600000 (nearer)
    flight_world suppressed = home;
    // The counter ends at -2 instead of 9, although the speeds of this frame come out the same as
    // in the plain homing row.
    suppressed.event = 1;
    const row rows[] = {
        {"homing toward an opponent below and right", home, 0x8000, 0x4000, -0x2000, 0, 9},
        {"at the target height steers up", above_target, 0x8000, -0x4000, -0x2000, 0, 9},
        {"at the limit no more steps", limits, 0x60000, -0x60000, -0x2000, 0, 9},
        {"just under the limit passes it", just_under, 0x67FFF, 0x4000, -0x2000, 0, 9},
        {"returning toward the camera", back, -0x8000, -0x4000, -0x2000, 1, -4},
        {"suppressed: homing given up", suppressed, 0x8000, 0x4000, -0x2000, 0, -2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st032_module);
        flight_setup(f, r.w);
        f.run(FLIGHT);
        EXPECT_EQ((int32_t)f.get32(A + act::VX), r.vx);
        EXPECT_EQ((int32_t)f.get32(A + act::VHEIGHT), r.vh);
        EXPECT_EQ((int32_t)f.get32(A + act::VDEPTH), r.vz);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing);
        EXPECT_EQ((int16_t)f.get16(A + 182), r.counter);
        EXPECT_EQ(f.get16(A + act::COLOUR), 192u);
        // In the just-under row X ends at 0x5FFFF although the speed has already become 0x67FFF.
        EXPECT_EQ((int32_t)f.get32(A + act::X), r.w.x + r.w.vx);  // moved by the old speed
    }
}

// The homing target lies above the opponent by half its body height plus a quarter of the distance:
// an actor level with that point steers up, one a unit below it steers up, one a unit above down.
TEST(St032FlyerFlight, HomingTargetHeight) {
    // d = 0x800000 (the larger side), body 0x200000: target = 0x900000 - (0x200000 + 0x100000).
    const int32_t target = 0x600000;
    struct row {
        int32_t h, vh;
    };
    // Since heights shrink going up, target - 1 is the point above, and it alone gets a positive
    // speed. The exact target counts with the points below it.
    for (const row &r : {row{target, -0x4000}, row{target - 1, 0x4000}, row{target + 1, -0x4000}}) {
        SCOPED_TRACE(r.h);
        guest_fixture f(&st032_module);
        // All speeds start at zero, so the move before the steering leaves the height at r.h and
        // the comparison is tested to the unit.
        flight_world w = {0, r.h,  0x600000, 0,        0,        0,        0x900000, 5,
                          1, true, 0x800000, 0x900000, 0x600000, 0x200000, 0,        0};
        flight_setup(f, w);
        f.run(FLIGHT);
        EXPECT_EQ((int32_t)f.get32(A + act::VHEIGHT), r.vh);
    }
}

// The returning target X follows the camera of each frame.
TEST(St032FlyerFlight, ReturnFollowsTheCamera) {
    for (int32_t cam : {0x100000, -0x100000}) {
        SCOPED_TRACE(cam);
        guest_fixture f(&st032_module);
        // With the actor at X 0 and no opponent, only the sign of the camera position can decide
        // the direction.
        flight_world w = {0, -0x200000, 0x600000, 0, 0, 0, 0x600000, -5, 1, false, 0, 0, 0, 0, 0, cam};
        flight_setup(f, w);
        f.run(FLIGHT);
        EXPECT_EQ((int32_t)f.get32(A + act::VX), cam > 0 ? 0x8000 : -0x8000);
        // Keeps the loop below from passing on an empty list.
        EXPECT_TRUE(f.calls.size() >= 1);
        // A returning actor must not search for an opponent at all.
        for (const call_rec &c : f.calls) EXPECT_NE(c.addr, game::F_0606EA28);
    }
}

TEST(St032FlyerFlight, TrailAndLanding) {
    struct row {
        const char *name;
        int32_t h;
        int16_t counter;
        uint16_t timer;
        bool trail, lands;
    };
    // floor 0x600000: landing needs height > 0x580000 with the counter negative
    const row rows[] = {
        {"trail in a frame whose timer is 0", 0x200000, 3, 0, true, false},
        {"no trail otherwise", 0x200000, 3, 1, false, false},
        {"homing never lands", 0x590000, 3, 0, true, false},
        {"returning low enough lands", 0x590000, -2, 0, false, true},
        {"returning at the line does not land", 0x580000, -2, 0, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st032_module);
        // The opponent shares the actor's X, height and depth and all speeds are zero, so the
        // height is still r.h when the trail record is filled.
        flight_world w = {0,       r.h,  0x500000, 0,   0,        0, 0x600000, r.counter,
                          r.timer, true, 0,        r.h, 0x500000, 0, 0,        0};
        flight_setup(f, w);
        f.fill(REQ, REQ + 60, 0x77);
        f.run(FLIGHT);
        bool trail = false, landed = false;
        for (const call_rec &c : f.calls) {
            trail |= c.addr == game::F_060780CA;
            if (c.addr == game::F_0606ACC0) {
                landed = true;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                // Landing is a tail jump: the caller's PR and R14 must be back in place before it.
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR));
                EXPECT_EQ(gt_hex(c.r[14]), gt_hex(GT_CANARY + 14));
            }
        }
        EXPECT_EQ(trail, r.trail);
        EXPECT_EQ(landed, r.lands);
        if (r.lands) {
            EXPECT_EQ((int16_t)f.get16(A + 182), r.counter);  // not stepped
            EXPECT_EQ(f.get16(A + act::COLOUR), 0x55u);
            // Landing also moves the actor from depth 0x500000 to 0x600000.
            EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(0x00600000u));
        } else {
            EXPECT_EQ((int16_t)f.get16(A + 182), r.counter - 1);
        }
        if (r.trail) {
            // 257 * 1.5 is 385.5, and the fraction is dropped to give 385, or 0x181.
            EXPECT_EQ(gt_hex(f.get16(REQ + 42)), gt_hex(0x00000181u));  // 0x101 * 1.5
            EXPECT_EQ(f.get8(REQ + 52), 8u);
            EXPECT_EQ(f.get8(REQ + 54), 0u);
            EXPECT_EQ(gt_hex(f.get16(REQ + 50)), gt_hex(0x00001840u));
            // One less than the actor's own depth bias of 0x10.
            EXPECT_EQ(f.get16(REQ + 46), 0x0Fu);
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex((uint32_t)r.h));
            EXPECT_EQ(gt_hex(f.get32(REQ + 16)), gt_hex(0x77777777u));  // the speeds of the record are kept
        }
    }
}

}  // namespace
