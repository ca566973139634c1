// VS.BIN's fighter kind 8C20: motion mode 41 (the three timed phases: sparks and glow, objects,
// camera points and the colour move, the way back) and mode 42 (the drop, its landing object and shake).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/camera_full.h"
#include "harness/guest_fixture.h"

namespace {

// Both records live in scratch memory, 0x400 bytes apart so that writes to one do not land in the
// fields checked in the other. O is also the address the stubbed allocator hands back as the new
// record.
constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x400;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

// Adds one for each logged call to the address, so the same helper proves both "called once" and
// "not called".
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
// Takes the earliest matching call in log order and gives null when there is none, so a caller
// must know the call happened before reading its registers. The pointer refers into the fixture's
// own log.
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// The kernel's arithmetic, sound and allocation, the object resets, spawners and setters stubbed; the
// allocator gives `run` (0: none).
void callees(guest_fixture &f, uint32_t run) {
    // Absolute value of R4. The negation is done unsigned, so 0x80000000 comes back unchanged
    // instead of overflowing a signed type.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The division helpers take the divisor in R0 and the dividend in R1, not in the usual
    // argument registers from R4. This one is the unsigned remainder; a zero divisor yields 0 so
    // that the host does not fault.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // Signed quotient, rounded toward zero as C++ does it: -7 by 2 gives -3.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Signed remainder, which keeps the sign of the dividend: -7 by 2 gives -1.
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    // These only have to log their calls. The charge test stubs two of them again with its own
    // handlers, so it must do that after calling this function.
    for (uint32_t a : {k0::F_060082B4, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                       vs::F_0606DEB0, vs::F_060790F4, vs::F_060791C2, vs::F_06064084, vs::F_060640BA,
                       vs::F_0607052C, vs::F_0606BAF8, vs::F_06070164})
        f.stub(a);
    // The 3 returned here must turn up again as R6 of the allocation call, which the landing test
    // checks.
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
}

// Each row runs a single step on a fresh fixture. Height grows downward to the floor: 0x100000
// plus the speed 0x80000 gives 0x180000, still in the air, while 0x3C0000 plus 0x80000 gives
// 0x440000, which is past 0x400000 and is pulled back to it. X moves by 0x20000, added for facing
// 0 and subtracted for facing 1. The end flag is judged separately from the landing, so one step
// can do both.
TEST(VsKind8C20Mode42, DropAndLanding) {
    struct {
        const char *name;
        uint8_t frame, frame_len, facing, end;
        int32_t y, vy;  // the floor is at 0x400000
        bool run;       // the allocator gives a record
        int32_t x_after, y_after;
        bool landed, stands;
    } rows[] = {
        {"frame 2: no move, only the end test", 2, 0, 0, 0, 0x100000, 0x80000, true, 0x800000, 0x100000,
         false, false},
        {"frame 2 at the end: stands", 2, 0, 0, 1, 0x100000, 0x80000, true, 0x800000, 0x100000, false, true},
        {"frame 3 in the air, facing 0", 3, 0, 0, 0, 0x100000, 0x80000, true, 0x820000, 0x180000, false,
         false},
        {"frame 3 in the air, facing 1", 3, 0, 1, 0, 0x100000, 0x80000, true, 0x7E0000, 0x180000, false,
         false},
        {"a waiting frame moves too", 5, 255, 0, 0, 0x100000, 0x80000, true, 0x820000, 0x180000, false,
         false},
        {"reaching the floor: lands", 3, 0, 0, 0, 0x3C0000, 0x80000, true, 0x820000, 0x400000, true, false},
        {"past the floor at once: lands", 3, 0, 1, 0, 0x500000, 0, true, 0x7E0000, 0x400000, true, false},
        {"no record: the shake still starts", 3, 0, 0, 0, 0x3C0000, 0x80000, false, 0x820000, 0x400000, true,
         false},
        {"landing at the end: lands, then stands", 3, 0, 0, 1, 0x3C0000, 0x80000, true, 0x820000, 0x400000,
         true, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f, r.run ? O : 0);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::FRAME_LEN, r.frame_len);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::ANIM_END, r.end);
        // A non-zero timer, so that the reset to 0 on landing can be told from a timer nobody
        // touched.
        f.put16(A + act::FRAME_TIMER, 5);
        f.put32(A + act::FLOOR, 0x400000);
        f.put32(A + act::X, 0x800000);
        f.put32(A + act::HEIGHT, (uint32_t)r.y);
        f.put32(A + act::DEPTH, 0x300000);
        f.put32(A + act::VX, 0x20000);
        f.put32(A + act::VHEIGHT, (uint32_t)r.vy);
        f.put16(A + act::SCALE, 0x180);
        // Differs from the general scale on purpose. The landing object's offset is 0x100 shifted
        // by 12, or 0x100000; taking the other scale, 0x180, would give 0x180000 and fail.
        f.put16(A + act::SCALE_X, 0x100);
        // Fills the speed and acceleration fields with junk, the last one included, so the zeros
        // and the 64 expected later must have been written by the landing code.
        for (uint32_t off = obj::VX; off <= obj::ADEPTH; off += 4) f.put32(O + off, 0x7777);
        f.c.r[4] = A;
        f.run(vs::F_06097930);
        EXPECT_EQ(f.get32(A + act::X), (uint32_t)r.x_after);
        EXPECT_EQ(f.get32(A + act::HEIGHT), (uint32_t)r.y_after);
        // Landing moves the animation on by one frame and restarts its timer; in every other row
        // both stay as they were.
        EXPECT_EQ(f.get8(A + act::FRAME), r.landed ? r.frame + 1u : r.frame);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), r.landed ? 0u : 5u);
        // The allocation is attempted once per landing even when it will fail; only the set-up of
        // the object depends on getting a record.
        EXPECT_EQ(count(f, k0::F_06009478), r.landed ? 1 : 0);
        EXPECT_EQ(count(f, vs::F_0606DEB0), r.landed && r.run ? 1 : 0);
        const call_rec *shake = first(f, vs::F_06070164);
        // The shake is tied to the landing alone, not to the record. The check has to be fatal
        // because the lines below rely on its outcome.
        ASSERT_EQ(shake != nullptr, r.landed);
        if (shake) {
            EXPECT_EQ(shake->r[4], vs::SHAKE);
            EXPECT_EQ(shake->r[5], 16u);
            EXPECT_EQ(shake->r[6], 64u);
            const call_rec *alloc = first(f, k0::F_06009478);
            // The call with 320 yields 3, and that result is passed on as R6 of the allocation.
            EXPECT_EQ(first(f, k0::F_060094F4)->r[4], 320u);
            EXPECT_EQ(alloc->r[4], 176u);
            EXPECT_EQ(alloc->r[5], 528u);
            EXPECT_EQ(alloc->r[6], 3u);
            EXPECT_EQ(alloc->r[7], vs::F_0607D16C);
        }
        if (r.landed && r.run) {
            EXPECT_EQ(f.get16(O + obj::LIFE), 32u);
            EXPECT_EQ(f.get8(O + act::MOTION), 27u);
            EXPECT_EQ(f.get8(O + obj::BOX_PATTERN), 1u);
            EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1870u);
            // 16.0 behind the body: s = 2 * facing - 1 times the X scale, shifted by 12
            EXPECT_EQ(f.get32(O + obj::X), (uint32_t)r.x_after + (r.facing ? -0x100000u : 0x100000u));
            // The object sits at the floor height after the clamp, not at the overshoot such as
            // 0x440000.
            EXPECT_EQ(f.get32(O + obj::HEIGHT), 0x400000u);
            EXPECT_EQ(f.get32(O + obj::DEPTH), 0x300000u);
            // Stops short of the depth acceleration, the one field of this run that gets a value
            // other than zero.
            for (uint32_t off = obj::VX; off < obj::ADEPTH; off += 4) EXPECT_EQ(f.get32(O + off), 0u) << off;
            EXPECT_EQ(f.get32(O + obj::ADEPTH), 64u);
            EXPECT_EQ(f.get8(O + obj::FACING), r.facing);
            EXPECT_EQ(f.get16(O + obj::SCALE), 0x180u);
        }
        EXPECT_EQ(count(f, vs::F_0606BAF8), r.stands ? 1 : 0);
        if (r.stands) {
            // Standing must be the last call of the step, so in the row that does both it comes
            // after the landing's shake and object.
            EXPECT_EQ(f.calls.back().addr, vs::F_0606BAF8);
            EXPECT_EQ(f.calls.back().r[4], A);
        }
    }
}

// The fighter of mode 41 at x 128.0, height 64.0 (its floor), depth 32.0, scale 0x100.
void fighter41(guest_fixture &f, uint8_t phase, int16_t frame, uint32_t glow) {
    f.put8(A + act::PHASE, phase);
    f.put16(A + act::MODE_TIMER, (uint16_t)frame);
    f.put32(A + act::MOTION_WORD, glow);
    f.put32(A + act::X, 0x800000);
    f.put32(A + act::HEIGHT, 0x400000);
    f.put32(A + act::DEPTH, 0x200000);
    f.put16(A + act::SCALE, 0x100);
    // The effects derive their own bias from this 9: the spark uses 9 itself, the glow and the
    // main phase's object use 8.
    f.put16(A + act::DEPTH_BIAS, 9);
    f.put8(A + act::FACING, 1);
    // This and the saved side get distinct values so that their copies in the new object can be
    // recognised.
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 4);
}

// The glow gains 4 a frame through frame 127, reaching 128 * 4 = 0x200, then loses 32 a frame. The
// 16 frames from 128 to 143 take off exactly 0x200, so it is back at 0 when the main phase starts.
TEST(VsKind8C20Mode41, ChargeSparksAndGlow) {
    struct {
        const char *name;
        int16_t frame;
        uint32_t glow;
        bool sound, spark;
        uint32_t glow_after;
        int16_t frame_after;
        uint8_t phase_after;
    } rows[] = {
        {"frame 0: sound, spark and glow", 0, 0, true, true, 4, 1, 0},
        {"frame 1: the glow only", 1, 4, false, false, 8, 2, 0},
        {"frame 127: still growing", 127, 0x1FC, false, false, 0x200, 128, 0},
        {"frame 128: shrinking", 128, 0x200, false, true, 0x1E0, 129, 0},
        {"frame 143: the main phase next", 143, 0x20, false, false, 0, 0, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f, O);
        // One draw for each axis. They leave the remainders 5, 7 and 0, and each expected
        // coordinate is the centre plus its remainder less 0x600000.
        f.random_script({0x00C00005, 0x00000007, 0x01800000});
        fighter41(f, 0, r.frame, r.glow);
        for (uint32_t off = 0; off < 56; off += 4) f.put32(REQ + off, 0xEEEEEEEE);  // the last writer's
        // the request as each spawner sees it
        std::vector<uint32_t> a_req, b_req;
        // Both spawners are given the same request buffer, so its contents must be copied during
        // the call; after the run only the final state would be left.
        auto grab = [&f](std::vector<uint32_t> &v) {
            for (uint32_t off = 0; off < 56; off += 4) v.push_back(f.get32(REQ + off));
        };
        // Replaces the plain stub set by callees, which is why it comes later.
        f.stub(vs::F_060790F4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            grab(a_req);
        });
        f.stub(vs::F_060791C2, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            grab(b_req);
        });
        f.c.r[4] = A;
        f.run(vs::F_06097414);
        EXPECT_EQ(count(f, k0::F_060082B4), r.sound ? 1 : 0);
        if (r.sound) {
            EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 46u);
        }
        EXPECT_EQ(f.draws(), r.spark ? 3 : 0);
        ASSERT_EQ(a_req.empty(), !r.spark);
        ASSERT_EQ(b_req.size(), 14u);
        // The centre lies 0x100 * 0x3800 = 0x380000 above the fighter's height, at 0x80000, and
        // follows the scale.
        const uint32_t centre_y = 0x400000 - 0x100 * 0x3800;
        if (r.spark) {
            EXPECT_EQ(a_req[0], A);
            EXPECT_EQ(a_req[1], 0x800000u + 5 - 0x600000);  // 0xC00005 mod 12.0 = 5
            EXPECT_EQ(a_req[2], centre_y + 7 - 0x600000);
            EXPECT_EQ(a_req[3], 0x200000u + 0 - 0x600000);  // 0x1800000 mod 12.0 = 0
            for (int i : {4, 5, 6}) EXPECT_EQ(a_req[i], 0u) << i;
            EXPECT_EQ(a_req[7], 0x800000u);
            EXPECT_EQ(a_req[8], centre_y);
            EXPECT_EQ(a_req[9], 0x200000u);
            // The request is read back as big-endian words, so word 10 covers offsets 40 to 43 and
            // its low half is the field at +42. The same reading applies to the words below.
            EXPECT_EQ(a_req[10] & 0xFFFF, 64u);                                  // +42
            EXPECT_EQ(a_req[11] & 0xFFFF, 9u);                                   // +46
            EXPECT_EQ(a_req[12] & 0xFFFF, 0x1840u);                              // +50
            EXPECT_EQ(a_req[13], (17u << 24) | (0xEEu << 16) | (19u << 8) | 1);  // +52, +54, +55; +53 left
        }
        EXPECT_EQ(b_req[1], 0x800000u);
        EXPECT_EQ(b_req[2], centre_y);
        EXPECT_EQ(b_req[3], 0x200000u);
        // The glow is spawned with its size from before this frame's change: frame 0 asks for 0
        // although the stored value is 4 afterwards.
        EXPECT_EQ(b_req[10] & 0xFFFF, (0x100 * r.glow) / 256);  // +42: the glow scaled
        EXPECT_EQ(b_req[11] & 0xFFFF, 8u);                      // +46
        EXPECT_EQ(b_req[12] & 0xFFFF, 0x1840u);
        EXPECT_EQ(b_req[13], (11u << 24) | (0xEEu << 16) | 1);
        if (!r.spark) {
            EXPECT_EQ(b_req[7], 0xEEEEEEEEu);  // the centre fields a spark would have written are left
        }
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.glow_after);
        // On frame 143 the timer restarts at 0 together with the phase change, so the next phase
        // counts from its own frame 0.
        EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), r.frame_after);
        EXPECT_EQ(f.get8(A + act::PHASE), r.phase_after);
        EXPECT_EQ(count(f, k0::F_06009478), 0);
    }
}

// Every row allocates an object, but only frame 0 starts the colour move and only frame 40 changes
// the flags word. The glow grows by 32 while it is below 0x1800; the limit is tested before
// adding, so 0x17F0 still becomes 0x1810 and 0x1800 stays.
TEST(VsKind8C20Mode41, MainPhase) {
    struct {
        const char *name;
        int16_t frame;
        uint32_t glow, run;
        int32_t edge_l, edge_r;
        uint32_t flags_before, flags_after;
        bool move;
        // The two points lie at X plus and minus the scale times 0x2000. A glow of 0x100 makes the
        // scale 0x200, so 0x800000 gives 0xC00000 and 0x400000. Each is then held 0x100000 inside
        // the camera edges: with the right edge at 0x900000, 0xA00000 becomes 0x800000. A fighter
        // exactly on an edge adds none.
        std::vector<uint32_t> points;  // the X of the points appended
        uint32_t glow_after;
        int16_t frame_after;
        uint8_t phase_after;
    } rows[] = {
        {"frame 0: the colour move, the object, two points",
         0,
         0x100,
         O,
         0,
         0x1000000,
         0x10,
         0x10,
         true,
         {0xC00000, 0x400000},
         0x120,
         1,
         1},
        {"frame 40: the glow bit, the others kept",
         40,
         0x17F0,
         O,
         0,
         0x1000000,
         0x80000010,
         0x80000011,
         false,
         {0xF00000, 0x100000},
         0x1810,
         41,
         1},
        {"near the right edge: clamped 16.0 inside",
         7,
         0,
         O,
         0,
         0x900000,
         0,
         0,
         false,
         {0x800000, 0x600000},
         32,
         8,
         1},
        {"the glow at 0x1800 stays",
         7,
         0x1800,
         O,
         0,
         0x900000,
         0,
         0,
         false,
         {0x800000, 0x100000},
         0x1800,
         8,
         1},
        {"near the left edge: clamped 16.0 inside",
         7,
         0,
         O,
         0x700000,
         0x1000000,
         0,
         0,
         false,
         {0xA00000, 0x800000},
         32,
         8,
         1},
        {"on the right edge: no points", 7, 0, O, 0, 0x800000, 0, 0, false, {}, 32, 8, 1},
        {"on the left edge: no points", 7, 0, O, 0x800000, 0x1000000, 0, 0, false, {}, 32, 8, 1},
        {"no record: the fighter's scale for the points",
         7,
         0,
         0,
         0,
         0x1000000,
         0,
         0,
         false,
         {0xA00000, 0x600000},
         32,
         8,
         1},
        {"frame 255: the closing phase next",
         255,
         0,
         O,
         0,
         0x1000000,
         0,
         0,
         false,
         {0xA00000, 0x600000},
         32,
         0,
         2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f, r.run);
        fighter41(f, 1, r.frame, r.glow);
        f.put16(O + obj::SCALE, 0x100);  // what the new record held before its set-up
        // Junk that the set-up has to replace with 0.
        f.put8(O + act::MOTION, 9);
        f.put32(k0::FLAGS_DD80, r.flags_before);
        // Two points are already in the list, so new ones must be appended at index 2 and 3 and
        // not written from the start.
        f.put8(vs::CAMERA + cam::COUNT, 2);
        f.put32(vs::CAMERA + cam::EDGE_L, (uint32_t)r.edge_l);
        f.put32(vs::CAMERA + cam::EDGE_R, (uint32_t)r.edge_r);
        f.c.r[4] = A;
        f.run(vs::F_06097414);
        EXPECT_EQ(f.get32(k0::FLAGS_DD80), r.flags_after);
        EXPECT_EQ(count(f, k0::F_060082B4), r.move ? 1 : 0);
        EXPECT_EQ(count(f, vs::F_06064084), r.move ? 1 : 0);
        if (r.move) {
            EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 38u);
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 99u);
            const call_rec *to = first(f, vs::F_06064084);
            EXPECT_EQ(to->r[4], 200u);
            EXPECT_EQ(to->r[5], 200u);
            EXPECT_EQ(to->r[6], 200u);
            const call_rec *ramp = first(f, vs::F_060640BA);
            EXPECT_EQ(ramp->r[4], 0u);
            EXPECT_EQ(ramp->r[5], 120u);
            EXPECT_EQ(ramp->r[6], k0::COLOUR_OFFSET_A);
            EXPECT_EQ(ramp->r[7], k0::COLOUR_OFFSET_TARGET);
        }
        const call_rec *alloc = first(f, k0::F_06009478);
        ASSERT_NE(alloc, nullptr);
        EXPECT_EQ(alloc->r[7], vs::F_0607C6E2);
        // Without a record the set-up call is skipped, yet the points, glow and timer go on as the
        // checks below show.
        EXPECT_EQ(count(f, vs::F_0607052C), r.run ? 1 : 0);
        if (r.run) {
            EXPECT_EQ(f.get8(O + obj::KIND), 1u);
            EXPECT_EQ(f.get8(O + obj::ANIMATION), 12u);
            EXPECT_EQ(f.get8(O + act::MOTION), 0u);
            EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1840u);
            EXPECT_EQ(f.get32(O + obj::X), 0x800000u);
            EXPECT_EQ(f.get8(O + obj::FACING), 1u);
            EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 8u);
            // The object's scale is the base 0x100 plus the glow before this frame's growth:
            // 0x17F0 gives 0x18F0.
            EXPECT_EQ(f.get16(O + obj::SCALE), 0x100u + (r.glow & 0xFFFF));
            EXPECT_EQ(f.get8(O + act::BIT), 3u);
            EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 4u);
            EXPECT_EQ(f.get32(O + obj::PARENT), A);
            EXPECT_EQ(first(f, vs::F_0607052C)->r[5], O);
        }
        EXPECT_EQ(f.get8(vs::CAMERA + cam::COUNT), 2u + r.points.size());
        for (size_t i = 0; i < r.points.size(); ++i) {
            // X, height and depth are kept in three parallel arrays of 32-bit values, so one index
            // must address the same point in all of them.
            EXPECT_EQ(f.get32(vs::CAMERA + cam::POINT_X + 4 * (2 + i)), r.points[i]) << i;
            EXPECT_EQ(f.get32(vs::CAMERA + cam::POINT_H + 4 * (2 + i)), 0x400000u);
            EXPECT_EQ(f.get32(vs::CAMERA + cam::POINT_Z + 4 * (2 + i)), 0x200000u);
        }
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.glow_after);
        EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), r.frame_after);
        EXPECT_EQ(f.get8(A + act::PHASE), r.phase_after);
    }
}

// The point lists hold 32 points: a full list takes no more, and nothing of the camera record is
// written; the phase goes on as with room.
TEST(VsKind8C20Mode41, FullCameraListTakesNoMore) {
    guest_fixture f(&vs_module);
    callees(f, O);
    fighter41(f, 1, 7, 0);
    camera_full_fill(f, vs::CAMERA);
    // The edges lie well to either side of the fighter, so with room this step would append two
    // points and only the full list can be what holds them back.
    f.put32(vs::CAMERA + cam::EDGE_L, 0);
    f.put32(vs::CAMERA + cam::EDGE_R, 0x1000000);
    f.c.r[4] = A;
    f.run(vs::F_06097414);
    camera_full_expect_kept(f, vs::CAMERA);
    EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), 8);
}

// The colour move back starts on frame 0, bit 0 of the flags word goes on frame 40 and the fighter
// stands on frame 63. The timer is still advanced on that last frame, to 64, whereas phase 3
// leaves it alone.
TEST(VsKind8C20Mode41, ClosingPhase) {
    struct {
        const char *name;
        uint8_t phase;
        int16_t frame;
        uint32_t flags_after;
        bool move, stands;
        int16_t frame_after;
    } rows[] = {
        {"frame 0: the colour back", 2, 0, 0x11, true, false, 1},
        {"frame 40: the glow bit cleared", 2, 40, 0x10, false, false, 41},
        {"frame 63: stands", 2, 63, 0x11, false, true, 64},
        {"phase 3: nothing", 3, 0, 0x11, false, false, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f, O);
        fighter41(f, r.phase, r.frame, 0);
        // Starts with bits 0 and 4 set, so that frame 40 shows bit 0 cleared and bit 4 kept: 0x11
        // becomes 0x10.
        f.put32(k0::FLAGS_DD80, 0x11);
        f.c.r[4] = A;
        f.run(vs::F_06097414);
        EXPECT_EQ(f.get32(k0::FLAGS_DD80), r.flags_after);
        EXPECT_EQ(count(f, vs::F_06064084), r.move ? 1 : 0);
        if (r.move) {
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 99u);
            // The target is 0 here where the main phase asked for 200, and the move is given 60
            // instead of 120.
            EXPECT_EQ(first(f, vs::F_06064084)->r[4], 0u);
            EXPECT_EQ(first(f, vs::F_060640BA)->r[5], 60u);
        }
        EXPECT_EQ(count(f, vs::F_0606BAF8), r.stands ? 1 : 0);
        if (r.stands) {
            EXPECT_EQ(f.calls.back().r[4], A);
        }
        EXPECT_EQ((int16_t)f.get16(A + act::MODE_TIMER), r.frame_after);
        EXPECT_EQ(count(f, k0::F_06009478), 0);
    }
}

}  // namespace
