// Kind B's charge and release (motion mode 40): the charge's growth and end, the spawn and the lines, the
// release's countdown, child, drain and camera points, and the entries inside the routine.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Runs kind B's charge and release one frame at a time on an actor at A, with CH as the only
// object the allocator can hand out. In frame 2 the charge at A + 156 grows, points are paid and
// the input or an empty gauge can move the actor on to frame 3. Frame 3 turns the charge into a
// countdown at A + 180 and a child linked at A + 12, then drains the charge and adds camera
// points. The last test enters the routine at inner addresses, with the registers and the stack
// frame set by hand.
constexpr uint32_t A = 0x060C1000u, CH = 0x060C2000u;
constexpr uint32_t CAM = game::CAMERA;

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// Defaults that the tests override before run: a charge of 0x800000, 100 points, and camera edges
// at 0x00400000 and 0x01800000. The stubs capture this, so a rig must not be copied or moved.
struct rig {
    guest_fixture f{&st251_module};
    std::deque<uint32_t> runs{CH};
    rig() {
        f.fill(A, A + 440, 0);
        f.fill(CH, CH + 320, 0);
        f.fill(CAM, CAM + 420, 0);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00200000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        // The spend is stubbed and takes nothing off, so the gauge keeps the value a row gives it
        // and the sign test sees exactly that.
        f.put16(A + act::GAUGE, 100);
        f.put32(A + 156, 0x800000);
        f.put32(game::COLOUR_DATA + 12, 0x06040000);
        f.put32(CAM + cam::EDGE_L, 0x00400000);
        f.put32(CAM + cam::EDGE_R, 0x01800000);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_06063B00, k0::F_060082B4,
                           game::F_0606D428, game::F_060780CA, game::F_0606F9C2, st251::F_0609DEE6})
            f.stub(a);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Hands out CH once and then 0, so a second allocation in the same rig fails.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = runs.empty() ? 0 : runs.front();
            if (!runs.empty()) runs.pop_front();
        });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    }
    // Writes the frame, timer and end flag on each call, so a test has to set its other fields
    // before calling this and cannot preset these three.
    void run(uint8_t frame, uint16_t timer, uint8_t ended = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::ANIM_END, ended);
        f.c.r[4] = A;
        f.run(st251::F_0609F070);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St251KindBCharge, Charge) {
    struct row {
        const char *name;
        uint8_t stat;
        uint16_t timer, pressed;
        int16_t points;
        // Both stats fit (stat + 1) * 0x10000 / 3 added to 0x800000: stat 0 adds 0x5555 and stat
        // 23 adds 0x80000. The charge also grows in the frame that ends it.
        uint32_t charge_after;
        uint8_t frame_after;
        size_t sounds, spawns;
    };
    const row rows[] = {
        {"stat 0, the first step", 0, 0, 0x01, 100, 0x805555, 2, 1, 1},
        {"stat 23", 23, 1, 0x01, 100, 0x880000, 2, 0, 1},
        {"a press at timer 2 ends it", 0, 2, 0x04, 100, 0x805555, 3, 0, 0},
        {"0x1000 ends it too", 0, 5, 0x1000, 100, 0x805555, 3, 0, 0},
        {"points at 0 go on", 0, 5, 0, 0, 0x805555, 2, 0, 1},
        {"points below 0 end it", 0, 5, 0, -1, 0x805555, 3, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::STATS + 2, w.stat);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.run(2, w.timer);
        EXPECT_EQ(gt_hex(r.f.get32(A + 156)), gt_hex(w.charge_after));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        if (w.frame_after == 3) {
            // 0xFFFF is -1 as a signed timer, one step before the timer 0 at which the release
            // makes its child.
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
        EXPECT_EQ(r.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(r.count(game::F_060780CA), w.spawns);
        // Three lines go with each spawn, and a frame that ends the charge has neither.
        EXPECT_EQ(r.count(game::F_0606F9C2), 3 * w.spawns);
        const auto pay = calls_to(r.f, game::F_0606D428);
        // One point is asked for in every row, including those where the charge ends.
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0].r[5], 1u);
        const auto copy = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(copy.size(), 1u) << "the colours cycle";
        EXPECT_EQ(gt_hex(copy[0].r[4]), gt_hex(0x06040000u + 32 * (w.timer % 15)));
        if (w.spawns) {
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 54), 0u);
            // Taken from the actor's depth bias of 7.
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 6u) << "the depth bias - 1";
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 11u);
        }
    }
    rig other;
    other.run(1, 0);
    EXPECT_EQ(other.f.calls.size(), 1u) << "frame 1: only the charge step's division";
    rig end;
    end.run(2, 0, 1);
    const auto flight = calls_to(end.f, st251::F_0609DEE6);
    ASSERT_EQ(flight.size(), 1u);
    EXPECT_EQ(gt_hex(flight[0].r[4]), gt_hex(A));
}

TEST(St251KindBCharge, Release) {
    struct row {
        const char *name;
        uint32_t charge;
        // The rows fit charge / 0x40000 with a ceiling of 254, less the step taken in the same
        // frame: 0x800000 gives 32 and leaves 31, while 0x5000000 would give 320 and is held at
        // 254.
        uint16_t countdown_after;
    };
    const row rows[] = {{"0x800000: 32", 0x800000, 31},
                        {"0x3F80000: 254", 0x3F80000, 253},
                        {"0x5000000: 254", 0x5000000, 253}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put32(A + 156, w.charge);
        r.f.put8(A + act::FACING, 1);
        r.f.put32(A + act::X, 0x01000000 - 0x100000);  // facing -X: 8.0 behind is +X
        r.run(3, 0);
        EXPECT_EQ(r.f.get8(CH + 187), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(CH + 8)), gt_hex(A));
        EXPECT_EQ(r.count(game::F_0606F434), 1u);
        EXPECT_EQ(r.count(game::F_0606CDB8), 1u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CDB8).at(0).r[4]), gt_hex(CH + 196));
        EXPECT_EQ(r.f.get16(A + 180), w.countdown_after);
        // An eighth of the charge, fixed here once so that the eight draining steps, countdown 7
        // down to 0, use up the whole of it.
        EXPECT_EQ(gt_hex(r.f.get32(A + 152)), gt_hex(w.charge / 8));
        // The link runs both ways: the child holds the actor at +8 and the actor holds the child
        // at +12. Later frames find the child through the actor's link.
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(CH));
        EXPECT_EQ(r.f.get16(CH + 164), (uint16_t)((w.charge / 0x100) / 256));
        EXPECT_EQ(r.f.get16(CH + 160), 0x1840u);
        EXPECT_EQ(r.f.get16(CH + 174), 11u);
        EXPECT_EQ(r.f.get16(CH + 176), 384u);
        EXPECT_EQ(r.f.get16(CH + 180), 256u);
        // X is 0x00F00000 and the actor faces -X, so behind means adding 0x00080000.
        EXPECT_EQ(gt_hex(r.f.get32(CH + 124)), "00F80000") << "8.0 behind";
        EXPECT_EQ(gt_hex(r.f.get32(A + 148)), "00100000");
        ASSERT_EQ(r.f.get8(CAM + cam::COUNT), 1u);
        // 0x00F00000 less the reach of 0x00100000 stored at A + 148.
        EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::POINT_X)), "00E00000") << "the reach ahead toward -X";
    }
    // The drain in the last 8 steps, the end of frame 3, the camera's clamps and its full list.
    struct step_row {
        const char *name;
        uint16_t countdown;
        int32_t x;
        uint8_t facing, count;
        // The reach is 0x00100000, so X 0x01000000 gives 0x01100000. At the right edge 0x01780000
        // would give 0x01880000, past 0x01800000, and the point is pulled back to 0x00100000
        // inside the edge, 0x01700000. The left edge mirrors this: 0x00380000 becomes 0x00500000.
        uint32_t point;  // 0: none
        uint8_t frame_after;
        uint32_t charge_after;
    };
    const step_row steps[] = {
        {"countdown 8: no drain", 8, 0x01000000, 0, 0, 0x01100000, 3, 0x800000},
        {"countdown 7: drained", 7, 0x01000000, 0, 0, 0x01100000, 3, 0x700000},
        {"countdown 0: frame 4", 0, 0x01000000, 0, 0, 0x01100000, 4, 0x700000},
        {"the right clamp", 20, 0x01780000, 0, 0, 0x01700000, 3, 0x800000},
        {"the left clamp, facing -X", 20, 0x00480000, 1, 0, 0x00500000, 3, 0x800000},
        {"on the left edge: no point", 20, 0x00400000, 0, 0, 0, 3, 0x800000},
        {"a full list: no point", 20, 0x01000000, 0, 32, 0, 3, 0x800000},
    };
    for (const step_row &w : steps) {
        SCOPED_TRACE(w.name);
        rig r;
        // Timer 5 skips the set-up done at timer 0, so the child, the drain step and the countdown
        // have to be put in place by hand.
        r.f.put32(A + 12, CH);
        r.f.put32(A + 152, 0x100000);
        r.f.put16(A + 180, w.countdown);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(CAM + cam::COUNT, w.count);
        // The lists hold 32 points, so slot 31 is the last; these marks would show a write when
        // the count is already 32.
        r.f.put32(CAM + cam::POINT_X + 4 * 31, 0xABCD);
        r.f.put32(CAM + cam::POINT_H, 0xABCD);
        r.run(3, 5);
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + 156)), gt_hex(w.charge_after));
        if (w.point) {
            EXPECT_EQ(r.f.get8(CAM + cam::COUNT), w.count + 1u);
            // A new point goes into the slot numbered by the old count.
            EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::POINT_X + 4 * w.count)), gt_hex(w.point));
        } else {
            EXPECT_EQ(r.f.get8(CAM + cam::COUNT), w.count);
            EXPECT_EQ(r.f.get32(CAM + cam::POINT_H), 0xABCDu) << "nothing written past the lists";
        }
    }
    // No run free: no child, the countdown still runs.
    rig none;
    none.runs.clear();
    none.run(3, 0);
    EXPECT_EQ(none.f.get32(A + 12), 0u);
    EXPECT_EQ(none.f.get16(A + 180), 31u);
    // Without a child no camera point is added either, although the countdown has started.
    EXPECT_EQ(none.f.get8(CAM + cam::COUNT), 0u);
}

// The entries inside the routine with its frame (six saves and the local).
TEST(St251KindBCharge, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // Sets the registers that the skipped code would have loaded. It runs after the common
        // set-up, so a row can replace R11 or R14 as well.
        void (*set)(rig &);
        void (*check)(rig &);
    };
    const row rows[] = {
        {"0609F224: the spawn call", 0x0609F224, [](rig &r) { r.f.c.r[4] = game::SPAWN_REQUEST; },
         [](rig &r) { EXPECT_EQ(r.count(game::F_060780CA), 1u); }},
        {"0609F282: the line's end from R1 - R2", 0x0609F282,
         [](rig &r) {
             // R1 - R2 = 0x00C00000 is stored 12 bytes into the request at R13; all three lines
             // still follow from this entry.
             r.f.c.r[0] = 124, r.f.c.r[1] = 0x01000000, r.f.c.r[2] = 0x00400000,
             r.f.c.r[13] = game::EFFECT_REQUEST;
         },
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 12)), "00C00000");
             EXPECT_EQ(r.count(game::F_0606F9C2), 3u);
         }},
        {"0609F328: the countdown 254", 0x0609F328, [](rig &r) { r.f.c.r[1] = 254, r.f.c.r[12] = 8; },
         [](rig &r) { EXPECT_EQ(r.f.get16(A + 180), 253u); }},
        {"0609F392: the child from +174", 0x0609F392,
         [](rig &r) {
             // This entry lies after the allocation, so the link to the child must exist already.
             // R0 is the child's field offset, R1 points at the charge, R3 is the division routine
             // and R13 the child.
             r.f.put32(A + 12, CH);
             r.f.c.r[0] = 174, r.f.c.r[1] = A + 156, r.f.c.r[3] = k0::F_0601B6A0, r.f.c.r[12] = 8,
             r.f.c.r[13] = CH;
         },
         [](rig &r) {
             EXPECT_EQ(r.f.get16(CH + 174), 11u);
             EXPECT_EQ(r.f.get16(CH + 164), 0x80u);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::FRAME_TIMER, 0);
        // The fifth push takes PR's place, so a correct unwinding continues at A5A50004.
        for (int k = 0; k < 6; ++k) r.f.push_arg(0xA5A50000u + k);
        // Room for the local word below the six saves; without it every pop would read one slot
        // too high.
        r.f.c.r[15] -= 4;
        r.f.c.r[14] = A, r.f.c.r[11] = 256;
        w.set(r);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50004");
        w.check(r);
    }
}

}  // namespace
