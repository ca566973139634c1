// The flyer's charged blast (motion mode 40) from its head: the charge rate and its release, the charge
// objects' size, the blast's start from the charge, the far end registered with the camera, and the
// whole firing step counted down to a spent charge.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, CHILD = 0x060D0000u, C = game::CAMERA;

struct blast_rig {
    guest_fixture f{&st281_module};
    // Results for the allocation calls, used from the front. When the list is empty the answer is
    // 0, no free run.
    std::vector<uint32_t> allocs;
    std::vector<uint16_t> sizes;  // +42 of the description at each charge object
    // The stubs below keep the address of this rig, so it must stay where it was built and must
    // not be copied.
    blast_rig(uint8_t step, uint16_t timer) {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_06063B00, game::F_0606D428,
                           game::F_0606F9C2, k0::F_060082B4, st281::F_0609E49E})
            f.stub(a);
        // The size is read at the moment of the call, because the description is shared memory
        // that a later request may overwrite.
        f.stub(game::F_060780CA, [this](sh2_ctx &c) { sizes.push_back((uint16_t)f.get16(c.r[4] + 42)); });
        f.fill(A, A + 440, 0);
        f.fill(CHILD, CHILD + 320, 0);
        f.fill(C, C + 420, 0);
        // The filling makes a request field that was not written stand out from one set to 0.
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0xEE);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        // In units of 0x10000 the actor stands at X 80, height -64 and depth 192, with a charge of
        // 128. The camera's edges below are 0 and 320.
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0xFFC00000);
        f.put32(A + act::DEPTH, 0x00C00000);
        f.put32(A + act::MOTION_WORD, 0x00800000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 3);
        f.put16(A + act::GAUGE, 10);
        f.put32(C + cam::EDGE_L, 0);
        f.put32(C + cam::EDGE_R, 0x01400000);
        f.put8(k0::STORY_EVENT, 0);
    }
    // R4 is loaded anew for each tick, since a run may leave something else in it.
    void run() {
        f.c.r[4] = A;
        f.run(0x0609F628);
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
};

TEST(St281FlyerBlast, ChargeGrowsByTheStatUntilReleased) {
    struct row {
        const char *name;
        uint8_t stat;
        uint16_t timer, pressed;
        int16_t points;
        uint32_t charge;  // +156 after the tick
        bool released;
    };
    // The additions are a third of 0x10000 and a third of 0x1000000, both truncated: 0x00800000 +
    // 0x5555 = 0x00805555, and with 0x555555 it is 0x00D55555. The tick that releases still adds
    // its share first. A press counts from timer 2 on, while negative points release without one.
    const row rows[] = {
        {"stat 0: 0x5555 a tick", 0, 5, 0, 10, 0x00805555, false},
        {"stat 255: 0x555555 a tick", 255, 5, 0, 10, 0x00D55555, false},
        {"a press on timer 1 does not release", 0, 1, 0x0001, 10, 0x00805555, false},
        {"a press on timer 2 releases", 0, 2, 0x1000, 10, 0x00805555, true},
        {"negative points release without a press", 0, 3, 0, -1, 0x00805555, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig r(2, w.timer);
        r.f.put8(A + act::STATS + 2, w.stat);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.put16(A + act::COLOUR, 0x1C05);
        r.run();
        EXPECT_EQ(r.count(game::F_06063B00), 1u);
        EXPECT_EQ(r.count(game::F_0606D428), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.charge));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.released ? 3u : 2u);
        // 0xFFFF is one step before 0, so the next advance of the timer gives 0, the value on
        // which the firing step sets itself up.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.released ? 0xFFFFu : w.timer);
        // The size of the charge object is the whole part of the grown charge: 0x00805555 gives
        // 0x80. On the release tick no charge object is made.
        EXPECT_EQ(r.sizes,
                  w.released ? std::vector<uint16_t>{} : std::vector<uint16_t>{(uint16_t)(w.charge >> 16)});
        EXPECT_EQ(r.count(game::F_0606F9C2), w.released ? 0u : 3u);
        // The requests are not built on the release tick and would still hold their filling.
        if (w.released) continue;
        for (const call_rec &c : r.f.calls) {
            if (c.addr == game::F_06063B00) {
                // Of the colour 0x1C05 the low 5 is kept and 0x410 is added to it.
                EXPECT_EQ(c.r[5], 0x005u + 0x410u);
            }
        }
        const uint32_t d = game::SPAWN_REQUEST, q = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(d + 4)), "00480000") << "8 units behind facing 0";
        EXPECT_EQ(gt_hex(r.f.get32(d + 8)), "FF400000");
        EXPECT_EQ(gt_hex(r.f.get32(d + 12)), "00C00000");
        EXPECT_EQ(r.f.get16(d + 50), 0x1840u);
        EXPECT_EQ(r.f.get8(d + 52), 11u);
        EXPECT_EQ(r.f.get8(d + 54), 0u);
        EXPECT_EQ(r.f.get8(d + 55), 0u);
        // One less than the actor's depth bias of 3.
        EXPECT_EQ(r.f.get16(d + 46), 2u);
        // X 80 - 88 = -8, which is 0xFFF80000. The other end is 80 + 64 = 144, or 0x00900000, so
        // the effect spans the actor.
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), "FFF80000") << "88 units behind";
        EXPECT_EQ(gt_hex(r.f.get32(q + 8)), "00C00000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 12)), "00900000") << "64 units in front";
        EXPECT_EQ(gt_hex(r.f.get32(q + 16)), "FF400000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 20)), "00C00000");
        EXPECT_EQ(r.f.get16(q + 24), 0x1846u) << "the last of the three";
        EXPECT_EQ(r.f.get16(q + 26), 6u);
    }
}

TEST(St281FlyerBlast, FiringStartsFromTheCharge) {
    struct row {
        const char *name;
        uint32_t charge;
        bool free_run;
        uint16_t ticks;
        uint32_t shrink;
    };
    // The ticks are a quarter of the charge's whole part: 0x90 is 144 and gives 36, while 1024
    // would give 256 and is cut to 254. The shrink is an eighth of the charge, 0x00900000 / 8 =
    // 0x00120000, so that eight steps use it up.
    const row rows[] = {
        {"0x900000: 36 ticks", 0x00900000, true, 36, 0x00120000},
        {"1024.0: cut to 254", 0x04000000, true, 254, 0x00800000},
        {"no free run: no blast, the reach and countdown still run", 0x00900000, false, 36, 0x00120000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig r(3, 0);
        // Without this the allocation answers 0, and the row shows that the countdown, the shrink
        // and the reach do not depend on the blast object.
        if (w.free_run) r.allocs = {CHILD};
        r.f.put32(A + act::MOTION_WORD, w.charge);
        r.run();
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.ticks - 1u) << "set, then counted down once";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.shrink));
        // The actor keeps the blast at +12 and the blast points back to the actor at +8. With no
        // free run the link is 0.
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(w.free_run ? CHILD : 0u));
        // The reach grows by 16.0 on each firing tick, starting with this one.
        EXPECT_EQ(gt_hex(r.f.get32(A + 148)), "00100000");
        EXPECT_EQ(r.f.get8(C + cam::COUNT), 1u);
        if (!w.free_run) continue;
        EXPECT_EQ(r.f.get16(CHILD + act::COLOUR), 0x1840u);
        // The actor's depth bias of 3 plus 4.
        EXPECT_EQ(r.f.get16(CHILD + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(r.f.get16(CHILD + act::SCALE), w.charge / 0x10000u);
        EXPECT_EQ(r.f.get32(CHILD + 8), A);
        EXPECT_EQ(gt_hex(r.f.get32(CHILD + act::X)), "00480000") << "8 units behind facing 0";
        EXPECT_EQ(gt_hex(r.f.get32(CHILD + act::HEIGHT)), "FF400000");
        EXPECT_EQ(r.count(game::F_0606F434), 1u);
    }
}

TEST(St281FlyerBlast, FarEndRegisteredWithTheCamera) {
    struct row {
        const char *name;
        uint32_t x;
        uint8_t facing, event, count;
        bool registered;
        uint32_t point;
    };
    // In the first row X is 310 and the reach 16, so the far end would be 326, past the edge at
    // 320, and it is held at 320 - 16 = 304, or 0x01300000. Facing -X gives 128 - 16 = 112. An
    // actor exactly on either edge registers nothing.
    const row rows[] = {
        {"10.0 inside the right edge facing +X: right edge - 16.0", 0x01360000, 0, 0, 2, true, 0x01300000},
        {"facing -X: X less the reach", 0x00800000, 1, 0, 0, true, 0x00700000},
        {"at the left edge: nothing", 0, 0, 0, 0, false, 0},
        {"beyond the right edge: nothing", 0x01400000, 0, 0, 0, false, 0},
        {"in an event: nothing", 0x00800000, 0, 1, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Timer 1 skips the set-up done on timer 0, so the countdown of 20 written below is the
        // one that is used.
        blast_rig r(3, 1);
        r.f.put32(A + act::X, w.x);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(C + cam::COUNT, w.count);
        r.f.put16(A + act::MODE_TIMER, 20);
        r.run();
        // The reach grows in the rows that register nothing as well.
        EXPECT_EQ(gt_hex(r.f.get32(A + 148)), "00100000");
        EXPECT_EQ(r.f.get8(C + cam::COUNT), w.count + (w.registered ? 1u : 0u));
        if (w.registered) {
            // The count before the call is the index of the new point: with 2 points present it
            // goes to the third place, 8 bytes into each table. Its height is the actor's own, not
            // the raised one of the blast.
            EXPECT_EQ(gt_hex(r.f.get32(C + cam::POINT_X + 4 * w.count)), gt_hex(w.point));
            EXPECT_EQ(gt_hex(r.f.get32(C + cam::POINT_H + 4 * w.count)), "FFC00000");
        }
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 19u) << "the countdown either way";
    }
}

// From the release: step 3 lasts 37 ticks for a charge of 0x900000 and shrinks it to 0 over the last 8;
// the blast's +176 runs down from timer 8 and its +180 is 8 when the countdown is; then the end.
TEST(St281FlyerBlast, FiringStepRunsDownToASpentCharge) {
    blast_rig r(3, 0);
    r.allocs = {CHILD};
    r.f.put32(A + act::MOTION_WORD, 0x00900000);
    // The reach ends at 592 units from an X of 80, so the right edge is moved far out of its way
    // for the whole run.
    r.f.put32(C + cam::EDGE_R, 0x7FFFFFFF);
    int ticks = 0;
    uint16_t child_ticks = 0;
    // The limit of 300 makes a step that does not end fail the count below instead of hanging the
    // test.
    while (r.f.get8(A + act::FRAME) == 3 && ticks < 300) {
        // Each tick may register a point, so the count is emptied to keep the points from piling
        // up over the run.
        r.f.put8(C + cam::COUNT, 0);
        r.run();
        // The countdown is seen after it was lowered, so 7 here is the tick that began with 8.
        if (r.f.get16(A + act::MODE_TIMER) == 7) child_ticks = (uint16_t)r.f.get16(CHILD + act::MODE_TIMER);
        // No animation code runs here, so the test itself advances the timer between ticks. The
        // first pass has timer 0 and sets the blast up.
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)(r.f.get16(A + act::FRAME_TIMER) + 1));
        ++ticks;
    }
    // The countdown goes from 36 to 0 in 36 ticks, and one more tick finds it at 0 and leaves the
    // step.
    EXPECT_EQ(ticks, 37);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0u);
    EXPECT_EQ(r.f.get8(A + act::FRAME), 4u);
    EXPECT_EQ(child_ticks, 8u);
    // Timers 8 to 36 are 29 ticks at 2 each: 384 - 58 = 326.
    EXPECT_EQ(r.f.get16(CHILD + 176), (uint16_t)(0x180 - 2 * (37 - 8)));
    EXPECT_EQ(gt_hex(r.f.get32(A + 148)), gt_hex(37u * 0x00100000u));
}

TEST(St281FlyerBlast, AnimationEndTakesOffAndOtherStepsWait) {
    // Step 2 would grow the charge, but the end of the animation comes before it, so no charge
    // object or effect is requested.
    blast_rig e(2, 0);
    e.f.put8(A + act::ANIM_END, 1);
    e.run();
    ASSERT_EQ(e.f.calls.size(), 2u) << "the rate, then the take-off";
    EXPECT_EQ(gt_hex(e.f.calls[1].addr), gt_hex(st281::F_0609E49E));
    EXPECT_EQ(e.f.calls[1].r[4], A);
    // Step 4 has no work of its own here. The rate is worked out at the head, before the step is
    // looked at, so its one call is still recorded.
    blast_rig w(4, 0);
    w.run();
    EXPECT_EQ(w.f.calls.size(), 1u) << "only the rate";
}

}  // namespace
