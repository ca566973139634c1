// The transforming kind's motion step, its transformation and its projectile throw.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/module.h"
#include "guest/st062/st062.h"
#include "harness/guest_fixture.h"

namespace {

// Runs three guest routines of the transforming kind on one actor record: the motion step that
// picks a routine by mode, the transformation it picks for mode 26 and the throw it picks for mode
// 27. The shifter rig fills the records with a marker byte, sets the position and timing fields
// the routines read, and stubs the helpers they call. The tests set frame, timer and end mark by
// hand, so each run is a single tick. They then compare recorded calls, scripted random draws and
// the fields written to the actor or to a spawned object.
constexpr uint32_t A = 0x060C1000u, PART = 0x060C2000u, OBJ = 0x060C3000u, SUB = 0x060C4000u;

struct shifter {
    guest_fixture f{&st062_module};
    shifter() {
        // The 0xEE marker makes an untouched field recognisable; TransformationFrames relies on it
        // to show that A + 186 was not written.
        f.fill(A, A + 440, 0xEE);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, 0x00400000);
        f.put32(A + 120, 0x00500000);
        f.put32(A + 132, 0x00200000);
        f.put16(A + 164, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0100);
        f.put16(A + 174, 10);
        f.put8(A + 258, 3);
        f.put8(A + 88, 0);
        f.put16(A + 84, 0);
        for (uint32_t a :
             {game::F_06063760, game::F_06063796, game::F_06061C5E, k0::F_060093FA, k0::F_06005D28,
              k0::F_060082B4, game::F_0606F9C2, game::F_060781D0, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606C5F0, game::F_0606C612,
              game::F_0606AA00, game::F_0606F434})
            f.stub(a);
        // Rounds a byte count up to whole 128-byte blocks: 320 gives (320 + 127) / 128 = 3.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // The divisor arrives in R0 and the dividend in R1, and the remainder replaces the
        // divisor. A zero R0 would be a division by zero in the test program itself.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};

TEST(St062ShifterModes, MotionStep) {
    // Modes 26 and 27 have their own routines and the other modes tried share game::F_0606943C.
    // The byte at A + 274 asks for the check routine only when it is exactly 1; the value 2 is
    // there to show that non-zero is not enough.
    struct {
        uint8_t mode;
        int8_t again;
        std::vector<uint32_t> calls;
    } rows[] = {
        {26, 0, {st062::F_0609A478}},
        {27, 1, {st062::F_0609A742, st062::F_0609AC18}},
        {28, 1, {game::F_0606943C, st062::F_0609AC18}},
        {2, 2, {game::F_0606943C}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.mode);
        shifter k;
        for (uint32_t a : {st062::F_0609A478, st062::F_0609A742, game::F_0606943C, st062::F_0609AC18})
            k.f.stub(a);
        k.f.put8(A + 263, r.mode);
        k.f.put8(A + 274, (uint8_t)r.again);
        k.run(st062::F_0609AC76);
        std::vector<uint32_t> got;
        for (auto &c : k.f.calls) got.push_back(c.addr);
        // Comparing the whole list also fixes the order: motion first, then the checks.
        EXPECT_EQ(got, r.calls);
        // The request is used up when served, so 1 becomes 0, while 0 and 2 stay as they were.
        EXPECT_EQ(k.f.get8(A + 274), r.again == 1 ? 0u : (uint8_t)r.again);
    }
}

// The end of the transformation: the ramp back, the sub-task replaced only where there is one, the
// graphics and the linked part released, type 64 in action 71.
TEST(St062ShifterModes, TransformationEnd) {
    for (bool with_sub : {false, true}) {
        SCOPED_TRACE(with_sub);
        shifter k;
        // The end mark. With it at 0, as the rig leaves it, the same entry plays the frames tested
        // below.
        k.f.put8(A + 88, 1);
        k.f.put32(A + 432, PART);
        k.f.put16(0x060945D0, 0x1234);
        // Entry 3 of a table of longwords; the rig stores the same number at A + 258. A zero entry
        // means there is no sub-task to replace.
        k.f.put32(k0::STORY_SUBTASKS + 4 * 3, with_sub ? SUB : 0);
        k.run(st062::F_0609A478);
        EXPECT_EQ(k.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
        const call_rec *ramp = nullptr;
        // Keeps the last matching call. The pointer stays valid because nothing runs after it that
        // could add to the list.
        for (auto &c : k.f.calls)
            if (c.addr == game::F_06063796) ramp = &c;
        ASSERT_NE(ramp, nullptr);
        EXPECT_EQ(ramp->r[5], 120u);
        EXPECT_EQ(k.count(game::F_06061C5E), with_sub ? 1 : 0);
        // One release happens in either case, and the second only when the sub-task entry is
        // non-zero.
        EXPECT_EQ(k.count(k0::F_060093FA), with_sub ? 2 : 1);
        EXPECT_EQ(k.count(k0::F_06005D28), 2);
        EXPECT_EQ(k.f.get8(A + 186), 64u);
        // Both words take the value planted at 0x060945D0, so a constant built into the routine
        // would not pass.
        EXPECT_EQ(k.f.get16(A + 160), 0x1234u);
        EXPECT_EQ(k.f.get16(A + 162), 0x1234u);
        EXPECT_EQ(k.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(k.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(k.f.get16(A + 2), 0u);
        EXPECT_EQ(k.f.get32(A + 432), 0u);
        EXPECT_EQ(k.f.get8(A + 86), 71u);
        EXPECT_EQ(k.f.get8(A + 263), 2u);
        EXPECT_EQ(k.f.get8(A + 272), 0u);
    }
}

// The sparkle rolls of frames 1 to 33 (two emissions per successful roll) and the frame-34 flash, which
// happens on the tick whose timer is 0 only, its object spawned where a run is free.
TEST(St062ShifterModes, TransformationFrames) {
    struct {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        // A successful roll draws one more value before the next roll. In {1, 0x10, 7} the 1
        // fails, 0x10 hits and 7 is its extra draw; in {0, 3, 0x20, 4} both 0 and 0x20 hit, with 3
        // and 4 as the extras. The hits scripted here have their low four bits clear.
        std::vector<uint32_t> randoms;
        int emissions;
        bool flash;
        uint32_t obj;
    } rows[] = {
        {"frame 0: nothing", 0, 0, {}, 0, false, 0},
        {"frame 1: both rolls fail", 1, 0, {1, 2}, 0, false, 0},
        {"frame 33: the second roll hits", 33, 0, {1, 0x10, 7}, 2, false, 0},
        {"frame 5: both hit", 5, 0, {0, 3, 0x20, 4}, 4, false, 0},
        {"frame 34, timer 0: the flash and its object", 34, 0, {}, 0, true, OBJ},
        {"frame 34, no free run", 34, 0, {}, 0, true, 0},
        {"frame 34, timer 1: nothing", 34, 1, {}, 0, false, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        shifter k;
        k.f.put8(A + 87, r.frame);
        k.f.put16(A + 84, r.timer);
        k.f.stub_ret(k0::F_06009478, r.obj);
        // The script is passed as a braced list, whose length is fixed where it is written, hence
        // one case per length. The default reads four values, so a new row with one draw, or more
        // than four, needs its own case.
        switch (r.randoms.size()) {
        case 0: break;
        case 2: k.f.random_script({r.randoms[0], r.randoms[1]}); break;
        case 3: k.f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]}); break;
        default: k.f.random_script({r.randoms[0], r.randoms[1], r.randoms[2], r.randoms[3]}); break;
        }
        k.run(st062::F_0609A478);
        // Catches a draw too many or too few, which would shift the random sequence for whatever
        // draws next.
        EXPECT_EQ(k.f.draws(), (int)r.randoms.size());
        EXPECT_EQ(k.count(game::F_0606F9C2), r.emissions);
        if (r.emissions) {
            // Height decreases upward: the actor's 0x00400000 less 0x00300000 (48.0) is
            // 0x00100000.
            EXPECT_EQ(gt_hex(k.f.get32(game::EFFECT_REQUEST + 4)), "00100000") << "48.0 above";
            EXPECT_GE(k.f.get16(game::EFFECT_REQUEST + 24), 81u);
            EXPECT_LE(k.f.get16(game::EFFECT_REQUEST + 24), 86u);
        }
        EXPECT_EQ(k.count(k0::F_060082B4), r.flash ? 1 : 0);
        // The flash asks for an object even when the answer is 0; only the writes to the object
        // depend on the result.
        EXPECT_EQ(k.count(k0::F_06009478), r.flash ? 1 : 0);
        if (r.obj) {
            // The rig's value at A + 120, not the actor's own height of 0x00400000 at A + 128.
            EXPECT_EQ(gt_hex(k.f.get32(OBJ + 128)), "00500000") << "on the actor's floor";
            EXPECT_EQ(k.f.get16(OBJ + 160), 0x1850u);
            EXPECT_EQ(k.f.get16(OBJ + 164), 0x0400u);
            EXPECT_EQ(k.f.get16(OBJ + 174), 9u);
            EXPECT_EQ(k.f.get16(OBJ + 180), 256u);
            EXPECT_EQ(k.f.get8(OBJ + 187), 0u);
        }
        // Still the marker: the end of the transformation, which writes 64 here, has not run.
        EXPECT_EQ(k.f.get8(A + 186), 0xEEu);
    }
}

// The throw: after-images on every tick of frames 0 to 2, the projectile on frame 3's first tick, 40.0
// ahead along the facing and 60.0 up, standing at the end.
TEST(St062ShifterModes, ProjectileThrow) {
    struct {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer;
        uint32_t obj;
        bool image, projectile;
        // From X 0x01000000, facing 0 adds 40.0 (0x00280000) for 0x01280000, and facing 1
        // subtracts it for 0x00D80000.
        uint32_t x;
    } rows[] = {
        {"frame 0, timer 3: after-image", 0, 0, 0, 3, 0, true, false, 0},
        {"frame 2: after-image", 2, 0, 0, 0, 0, true, false, 0},
        {"frame 3, facing 0: projectile toward larger X", 3, 0, 0, 0, OBJ, false, true, 0x01280000},
        {"frame 3, facing 1", 3, 1, 0, 0, OBJ, false, true, 0x00D80000},
        {"frame 3, no free run", 3, 0, 0, 0, 0, false, false, 0},
        {"frame 3, timer 1: nothing", 3, 0, 0, 1, OBJ, false, false, 0},
        {"ended: standing", 1, 0, 1, 0, 0, false, false, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        shifter k;
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 187, r.facing);
        k.f.put8(A + 88, r.end);
        k.f.put16(A + 84, r.timer);
        // A return of 0 stands for no free run. The timer-1 row offers an object all the same, so
        // only the timer can be what stops the throw there.
        k.f.stub_ret(k0::F_06009478, r.obj);
        k.run(st062::F_0609A742);
        EXPECT_EQ(k.count(game::F_060781D0), r.image ? 1 : 0);
        if (r.image) {
            // Frames 0 to 2 map to 251 to 253, and the projectile below takes the next number,
            // 254.
            EXPECT_EQ(k.f.get8(game::SPAWN_REQUEST + 52), 251u + r.frame);
            EXPECT_EQ(k.f.get16(game::SPAWN_REQUEST + 46), 11u);
            EXPECT_EQ(gt_hex(k.f.get32(game::SPAWN_REQUEST + 0)), gt_hex(A));
        }
        EXPECT_EQ(k.count(game::F_0606F434), r.projectile ? 1 : 0);
        if (r.projectile) {
            EXPECT_EQ(k.f.get8(OBJ + 186), 3u);
            EXPECT_EQ(k.f.get8(OBJ + 86), 254u);
            EXPECT_EQ(k.f.get8(OBJ + 263), 51u);
            EXPECT_EQ(gt_hex(k.f.get32(OBJ + 124)), gt_hex(r.x));
            // 0x00400000 less 60.0 (0x003C0000) leaves 0x00040000.
            EXPECT_EQ(gt_hex(k.f.get32(OBJ + 128)), "00040000") << "60.0 up";
            EXPECT_EQ(gt_hex(k.f.get32(OBJ + 136)), "00080000");
            EXPECT_EQ(k.f.get8(OBJ + 187), r.facing);
            EXPECT_EQ(gt_hex(k.f.get32(OBJ + 8)), gt_hex(A));
            EXPECT_EQ(gt_hex(k.f.calls.back().r[5]), gt_hex(OBJ));
            // The last call carries the PR the routine was entered with, so it is a jump and
            // returns straight to the routine's caller.
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr));
        }
        EXPECT_EQ(k.count(game::F_0606AA00), r.end ? 1 : 0);
    }
}

}  // namespace
