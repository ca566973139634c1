// The fourth character kind's charged beam (motion mode 36), run from GAME.BIN's table; the spawn, line
// and spend services and the kernel stand in as stubs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routines at BEAM, RING and HELD for a single frame against an actor record at A, then
// compares the memory and the service calls they leave behind. A test calls beam() first, which
// clears the actor, gives it a position and a charge and installs the stubs; it then overrides
// fields or stubs, calls run() and reads the results. The step byte at +87 and the timer at +84
// pick the part of the routine that runs, while the charge at +156 feeds sizes, speeds and
// countdowns. RUN is the memory ALLOC hands out, linked from the actor at +12 when it becomes the
// beam's head.
constexpr uint32_t A = GT_SCRATCH, RUN = GT_SCRATCH + 0x400;
// The routines pass their arguments in memory: REQ for the spark and glow services, LINE for the
// line service, so a later call overwrites what an earlier one left. CAM begins with a point count
// byte, then 32 x points at +4, 32 heights at +132 and 32 depths at +260, which end at +388.
constexpr uint32_t REQ = 0x060978D0, LINE = 0x06097908, CAM = 0x060976FC;
constexpr uint32_t RING = 0x060874A0, HELD = 0x06087E56;
constexpr uint32_t BEAM = 0x06086B86, SPARK = 0x06077FFC, GLOW = 0x060780CA, LINES = 0x0606F9C2,
                   SPEND = 0x0606D428, SOUND = 0x060082B4, STAND = 0x0606AA00, TIMED = 0x0606C4EC,
                   ALLOC = 0x06009478;

// Must run before a test's own pokes and stubs, because it zeroes the actor and would replace
// them. free_runs is the number of allocations that succeed before ALLOC starts answering 0.
void beam(guest_fixture &f, int free_runs = 1) {
    f.fill(A, A + 440, 0);
    f.put32(A + 124, 0x01000000);
    f.put32(A + 128, 0x00400000);
    f.put32(A + 132, 0x00030000);
    f.put16(A + 164, 0x0100);
    f.put16(A + 166, 2);
    f.put16(A + 168, 3);
    f.put16(A + 174, 40);
    f.put8(A + 268, 2);  // rate ((2 + 1) << 19) / 24 = 0x10000
    f.put16(A + 246, 50);
    f.put32(A + 156, 0x800000);
    f.put8(0x0601DD73, 0);
    // 16.16 limits the beam's tip is held between; TrackingTheHead expects a tip past 0x01800000
    // to stop 0x100000 short of it, at 0x01700000.
    f.put32(CAM + 408, 0x00800000);
    f.put32(CAM + 412, 0x01800000);
    f.put8(CAM + 0, 0);
    // Linear in the angle, not a real sine: angle 0 gives -4000 and angle 960 gives 3680. Expected
    // values must be built with the same formula, and the angle wraps at 1024.
    f.stub(0x06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)((c.r[4] & 1023) * 8 - 4000); });
    f.stub(0x06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(3000 - (c.r[4] & 1023) * 4); });
    for (uint32_t a : {SPARK, GLOW, LINES, SPEND, SOUND, STAND, TIMED, 0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au,
                       0x0606CD5Cu, 0x0606CDB8u, 0x0606F434u})
        f.stub(a);
    // These kernel helpers take the dividend in r1 and the divisor in r0 and answer in r0. A zero
    // divisor yields 0, so the host never divides by zero.
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(0x0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(0x060094F4, 3);
    // The count lives on the heap because the stub outlives this function. Once it is used up, the
    // post-decrement keeps going below zero and every later request still gets 0.
    auto left = std::make_shared<int>(free_runs);
    f.stub(ALLOC, [left](sh2_ctx &c) { c.r[0] = (*left)-- > 0 ? RUN : 0; });
    f.c.r[4] = A;
}

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (auto &k : f.calls) n += k.addr == a;
    return n;
}

// Covers step 0, where the charge grows by the rate from +268 and the player may release. The
// timer decides the sound (frame 0) and the sparks (even frames); a press counts from timer 2 on,
// but points below zero release at timer 0 without one.
TEST(Kind4Beam, Charging) {
    struct {
        const char *name;
        int16_t timer, points;
        uint16_t pressed;
        int sounds, sparks;
        bool released;
    } rows[] = {
        {"first frame: sound and spark", 0, 50, 0, 1, 1, false},
        {"odd frame: no spark", 1, 50, 0, 0, 0, false},
        {"a press on the second frame does not release", 1, 50, 0x0001, 0, 0, false},
        {"from the third frame it does", 2, 50, 0x1000, 0, 1, true},
        {"negative points release at once", 0, -1, 0, 1, 1, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        beam(f);
        // Values below 0xC00000 pass the modulus unchanged, so x becomes 0x01000000 + 0x100000 -
        // 0x600000 = 0x00B00000 and height 0x100000 + 0x800000 - 0x600000 = 0x00300000. The third
        // draw is for depth.
        f.random_script({0x100000, 0x800000, 0x300});
        f.put16(A + 84, (uint16_t)r.timer);
        f.put16(A + 246, (uint16_t)r.points);
        f.put16(A + 420, r.pressed);
        std::vector<uint32_t> seen;
        // Reads the request during the call, since the glow that may follow fills the same block.
        f.stub(SPARK, [&](sh2_ctx &) {
            seen = {f.get32(REQ + 4), f.get32(REQ + 8), f.get32(REQ + 32), f.get8(REQ + 54),
                    f.get32(REQ + 0)};
        });
        f.run(BEAM);
        EXPECT_EQ(count(f, SOUND), r.sounds);
        EXPECT_EQ(count(f, SPARK), r.sparks);
        // A frame without a spark must draw nothing, or the random sequence would shift for
        // whatever draws next.
        EXPECT_EQ(f.draws(), 3 * r.sparks);
        EXPECT_EQ(count(f, SPEND), 1);
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(0x810000)) << "the rate added";
        EXPECT_EQ(f.get8(A + 87), r.released ? 1u : 0u);
        EXPECT_EQ(count(f, GLOW), r.released ? 0 : 1) << "no glow in the releasing frame";
        if (r.sparks) {
            // Offsets |r % 0xC00000| - 0x600000 on x, height and depth around the centre 48.0 up.
            std::vector<uint32_t> want{0x01000000u + 0x100000 - 0x600000,
                                       0x00400000u - 0x300000 + 0x800000 - 0x600000, 0x00400000u - 0x300000,
                                       19, A};
            EXPECT_EQ(seen, want);
        }
        for (auto &k : f.calls) {
            if (k.addr == SPEND) {
                EXPECT_EQ(k.r[5], 1u);
            }
        }
    }
}

// Step 7 with timer 0 fixes the beam's countdown, drain and head from the charge collected so far.
// The lines and the countdown do not depend on the allocation; the head link and the first camera
// point do.
TEST(Kind4Beam, ReleaseStepFirstFrame) {
    struct {
        const char *name;
        uint32_t charge;
        uint16_t countdown;
        int free_runs;
    } rows[] = {{"charge 128.0", 0x800000, 0x20, 1},
                {"a long charge is capped", 0x3F80000, 254, 1},
                {"no room for the head", 0x800000, 0x20, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        beam(f, r.free_runs);
        f.put8(A + 87, 7);
        f.put32(A + 156, r.charge);
        f.run(BEAM);
        EXPECT_EQ(count(f, LINES), 3);
        EXPECT_EQ(f.get16(LINE + 24), 0x1846u);
        EXPECT_EQ(f.get16(LINE + 26), 6u);
        EXPECT_EQ(gt_hex(f.get32(LINE + 0)), gt_hex(0x01000000u + 2 * 0x3800));
        // The countdown is set and lowered in the same frame, so 0x20 already reads 0x1F.
        EXPECT_EQ(f.get16(A + 180), (uint16_t)(r.countdown - 1));
        EXPECT_EQ(f.get32(A + 152), r.charge / 8);
        if (!r.free_runs) {
            EXPECT_EQ(f.get32(A + 12), 0u);
            EXPECT_EQ(f.get8(CAM + 0), 0u);
            continue;
        }
        EXPECT_EQ(f.get32(A + 12), RUN);
        // The whole part of the 16.16 charge: 0x800000 / 65536 = 128.
        EXPECT_EQ(f.get16(RUN + 164), r.charge / 0x100 / 256);
        EXPECT_EQ(f.get16(RUN + 174), 44u);
        EXPECT_EQ(f.get16(RUN + 176), 255u);
        EXPECT_EQ(f.get32(RUN + 8), A);
        EXPECT_EQ(gt_hex(f.get32(RUN + 124)), gt_hex(0x01000000u + 2 * 0x3800));
        // The reach grows by 0x100000 in this first frame too, which puts the first point at
        // 0x01000000 + 0x100000 = 0x01100000.
        EXPECT_EQ(f.get32(A + 148), 0x100000u);
        EXPECT_EQ(f.get8(CAM + 0), 1u);
        EXPECT_EQ(gt_hex(f.get32(CAM + 4)), gt_hex(0x01100000));
    }
}

// Later frames of step 7: the reach grows, and the tip is added to the camera's point list on the
// side the actor faces. With reach 0x200000 the new reach is 0x300000, so the tip is 0x01300000
// for facing 0 and 0x00D00000 for facing 1.
TEST(Kind4Beam, TrackingTheHead) {
    struct {
        const char *name;
        uint8_t facing, suppress, points_before;
        uint32_t reach, head_state;
        int points;
        uint32_t tip;
        bool unlinked;
    } rows[] = {
        {"facing 0", 0, 0, 0, 0x200000, 1, 1, 0x01300000, false},
        {"facing 1", 1, 0, 0, 0x200000, 1, 1, 0x00D00000, false},
        {"clamped inside the right edge", 0, 0, 0, 0x900000, 1, 1, 0x01700000, false},
        {"suppressed: no point", 0, 1, 0, 0x200000, 1, 0, 0, false},
        {"a full list takes no more", 0, 0, 32, 0x200000, 1, 0, 0, false},
        {"head ending: unlinked, still moved", 0, 0, 0, 0x200000, 2, 1, 0x01300000, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        beam(f);
        f.put8(A + 87, 7);
        f.put16(A + 84, 3);
        f.put16(A + 180, 8);
        f.put8(A + 187, r.facing);
        f.put32(A + 12, RUN);
        f.put32(A + 148, r.reach);
        f.put32(A + 152, 0x1000);
        // State 2 means the head is ending: the actor drops its link, yet the head still receives
        // the countdown and the point is still added.
        f.put16(RUN + 2, r.head_state);
        f.put8(0x0601DD73, r.suppress);
        f.put8(CAM + 0, r.points_before);
        f.put32(CAM + 132, 0x5A5A5A5A);  // the first height point, after the 32 x points
        f.put32(CAM + 388, 0x01234567);  // the camera's X, after the 32 depth points
        f.run(BEAM);
        EXPECT_EQ(f.get8(CAM + 0), r.points_before + (uint32_t)r.points);
        if (r.points) {
            EXPECT_EQ(gt_hex(f.get32(CAM + 4 + 4 * r.points_before)), gt_hex(r.tip));
        }
        if (r.points_before == 32) {
            EXPECT_EQ(f.get32(CAM + 132), 0x5A5A5A5Au) << "no point past the list";
        }
        EXPECT_EQ(f.get32(CAM + 388), 0x01234567u);
        EXPECT_EQ(f.get32(A + 12), r.unlinked ? 0u : RUN);
        EXPECT_EQ(f.get16(RUN + 180), 8u) << "a countdown of 8 is handed to the head";
        EXPECT_EQ(f.get32(A + 148), r.reach + 0x100000);
        EXPECT_EQ(f.get16(A + 180), 7u);
        // The drain at +152 is an eighth of the charge, as the first frame stores it, so it must
        // wait for the last eight counts to bring the charge to zero.
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(0x800000)) << "not yet below 8";
    }
}

// A countdown of 0 moves to step 8 with the timer at -1, after one more drain. Separately, a set
// byte at +88 ends the motion, and the sign of the points picks TIMED or STAND.
TEST(Kind4Beam, CountdownEndAndAnimationEnd) {
    {
        guest_fixture f(&game_module);
        beam(f);
        f.put8(A + 87, 7);
        f.put16(A + 84, 3);
        f.put16(A + 180, 0);
        f.put32(A + 152, 0x1000);
        f.run(BEAM);
        EXPECT_EQ(f.get8(A + 87), 8u);
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(0x800000 - 0x1000));
    }
    for (int16_t points : {0, -1}) {
        SCOPED_TRACE(points);
        guest_fixture f(&game_module);
        beam(f);
        f.put8(A + 88, 1);
        f.put16(A + 246, (uint16_t)points);
        f.run(BEAM);
        EXPECT_EQ(f.calls.back().addr, points < 0 ? TIMED : STAND);
        // PR still holds the test's own return address, so the last service is reached by a jump
        // and returns straight to the routine's caller.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

// Modes 38 and 39 share this build-up and differ in rate and colour: 3 << 13 = 0x6000 against (3
// << 18) / 48 = 0x4000. Unlike the beam, they still draw the glow in the releasing frame, already
// moved to its step 2 place.
TEST(Kind4Charge, BuildUpAndReleaseIntoTheStep2Glow) {
    struct {
        const char *name;
        uint32_t entry;
        uint32_t rate;
        uint16_t colour;
    } rows[] = {{"mode 38", RING, (2 + 1) << 13, 0x1840}, {"mode 39", HELD, ((2 + 1) << 18) / 48, 0x1850}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        beam(f);
        f.random_script({0x100000, 0x800000, 0x300});
        f.put8(A + 87, 1);
        f.put16(A + 84, 2);
        f.put16(A + 420, 0x0004);
        f.put32(A + 156, 0x600000);
        std::vector<uint32_t> spark, glow;
        f.stub(SPARK, [&](sh2_ctx &) { spark = {f.get16(REQ + 50), f.get32(REQ + 28)}; });
        f.stub(GLOW, [&](sh2_ctx &) {
            glow = {f.get32(REQ + 4), f.get32(REQ + 8), f.get16(REQ + 42), f.get16(REQ + 50)};
        });
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(0x600000 + r.rate));
        EXPECT_EQ(f.get8(A + 87), 2u) << "released";
        EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        std::vector<uint32_t> want_spark{r.colour, 0x01000000u - 2 * 0xC00 * 0x100 / 0x100};
        EXPECT_EQ(spark, want_spark);
        // The charge after this frame's growth is used: 0x606000 and 0x604000 both give 96.
        const uint32_t size = (0x600000 + r.rate) / 0x100 / 256;
        std::vector<uint32_t> want_glow{0x01000000u + (2u << 11), 0x00400000u - (3u << 14), size, r.colour};
        EXPECT_EQ(glow, want_glow) << "the glow already at the step-2 place";
    }
}

// Step 3 at timer 0 releases sixteen objects spaced 64 angle units apart, from 0 to 960, with a
// single sound.
TEST(Kind4Charge, Ring) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&game_module);
        beam(f, 16);
        f.put8(A + 187, facing);
        f.put8(A + 87, 3);
        f.put32(A + 156, 0x600000);  // q = 192
        std::vector<uint32_t> angles;
        f.run(RING);
        for (auto &k : f.calls) {
            if (k.addr == 0x06009764) angles.push_back(k.r[4]);
        }
        std::vector<uint32_t> want;
        for (uint32_t a = 0; a < 1024; a += 64) want.push_back(a);
        EXPECT_EQ(angles, want) << "the angles do not follow the facing";
        EXPECT_EQ(count(f, 0x0606F434), 16);
        EXPECT_EQ(count(f, SOUND), 1);
        // The object of angle 0 (all at RUN, the stub hands out the same run): only the last is kept.
        const int32_t d = facing ? 1 : -1, s = 960 * 8 - 4000, q = 192;
        EXPECT_EQ(gt_hex(f.get32(RUN + 124)),
                  gt_hex((uint32_t)(0x01000000 - d * 2 * 0x2800 + q * ((s * 2) / 256))));
        EXPECT_EQ(f.get8(RUN + 86), 72u);
        EXPECT_EQ(f.get16(RUN + 164), 0x600000u / 0x100 / 256);
    }
}

// Mode 39 releases one object instead of a ring and ends by jumping to the sound service.
TEST(Kind4Charge, HeldChargeObject) {
    guest_fixture f(&game_module);
    beam(f);
    f.put8(A + 87, 3);
    f.put32(A + 156, 0x600000);
    f.run(HELD);
    EXPECT_EQ(f.calls.back().addr, SOUND);
    EXPECT_EQ(f.calls.back().r[4], 31u);
    EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
    for (auto &k : f.calls) {
        if (k.addr == ALLOC) {
            EXPECT_EQ(gt_hex(k.r[7]), gt_hex(0x0607C074));
        }
    }
    EXPECT_EQ(f.get16(RUN + 182), 321u);
    EXPECT_EQ(f.get8(RUN + 108), 2u);
    EXPECT_EQ(f.get8(RUN + 263), 21u);
    // An eighth of the charge, in whole units: 96 / 8 = 12, while +164 keeps the full 96.
    EXPECT_EQ(f.get32(RUN + 156), 0x600000u / 8 / 0x100 / 256);
    EXPECT_EQ(f.get16(RUN + 164), 0x600000u / 0x100 / 256);
}

}  // namespace
