// Fighter kind D9038's motion mode 39 (the double spawn on a chosen depth line) at TVS.BIN's addresses,
// on VS.BIN's lane object pair routine under the map: the two objects on frame 21's first tick at the
// line of +148, each allocation on its own, sound 31 after the second, standing at the end.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// The fighter and the two records the allocator stub hands out share one scratch area, 0x400 or
// more apart, so fields written to one do not show up in another.
constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x800, R = GT_SCRATCH + 0xC00;
constexpr uint32_t MODE39 = 0x0609E3AE;
// FIRST and SECOND are the routine addresses passed to the allocator in R7, which is how the rig
// tells the two requests apart.
constexpr uint32_t COPY = 0x06070904, STAND = 0x0606BED0, FIRST = 0x0607CABA, SECOND = 0x0607D544;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

struct rig {
    guest_fixture f{&tvs_module};
    // Each argument is the record address its allocation returns; 0 stands for no room.
    rig(uint32_t first, uint32_t second) {
        for (uint32_t a : SETUPS) f.stub(a);
        for (uint32_t a : {COPY, STAND, k0::F_060082B4}) f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // The answer depends on R7 and not on call order, so either allocation can fail while the
        // other succeeds. Any R7 other than FIRST gets the second answer.
        f.stub(k0::F_06009478, [first, second](sh2_ctx &c) { c.r[0] = c.r[7] == FIRST ? first : second; });
        // Frame 21 is preset, but the timer and the end flag are not written here; a test that
        // leaves them alone needs both to read 0 for the spawn to happen.
        f.put8(A + act::FRAME, 21);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        // This depth lies on none of the three lines, so an object placed at the fighter's own
        // depth would fail the checks.
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::COLOUR, 0x0123);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.c.r[4] = A;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (const auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};

// The two objects by line and facing, and what each allocation's failure leaves out.
TEST(TvsD9038Mode39, PairOnTheLine) {
    struct row {
        const char *name;
        uint32_t line;
        uint8_t facing;
        uint32_t first, second;
        uint32_t x, z;
        bool sound;
    };
    const row rows[] = {
        {"line 0, facing 0", 0, 0, P, R, 0x01C00000, 0, true},
        {"line 1, facing 1", 1, 1, P, R, 0x00400000, 0x00600000, true},
        {"line 2", 2, 0, P, R, 0x01C00000, 0x00C00000, true},
        {"no room for the first: the second still", 1, 0, 0, R, 0x01C00000, 0x00600000, true},
        {"no room for the second: no sound", 2, 0, P, 0, 0x01C00000, 0x00C00000, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.first, r.second);
        g.f.put32(A + act::AX, r.line);
        g.f.put8(A + act::FACING, r.facing);
        g.f.run(MODE39);
        // Both allocations are tried even when the first one fails.
        EXPECT_EQ(g.count(k0::F_06009478), 2);
        EXPECT_EQ(g.count(COPY), (r.first ? 1 : 0) + (r.second ? 1 : 0));
        EXPECT_EQ(g.count(k0::F_060082B4), r.sound ? 1 : 0);
        if (r.sound) {
            EXPECT_EQ(g.f.calls.back().r[4], 31u);
            // The sound is the last call and runs with the caller's PR, so it returns straight to
            // the mode's caller.
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
        if (r.first) {
            EXPECT_EQ(g.f.get8(P + obj::KIND), 3u);
            EXPECT_EQ(g.f.get8(P + obj::ANIMATION), 217u);
            EXPECT_EQ(gt_hex(g.f.get32(P + obj::X)), gt_hex(r.x));
            EXPECT_EQ(gt_hex(g.f.get32(P + obj::HEIGHT)), gt_hex(0x00800000u));
            EXPECT_EQ(gt_hex(g.f.get32(P + obj::DEPTH)), gt_hex(r.z));
            EXPECT_EQ(g.f.get16(P + obj::COLOUR), 0x0123u);
            // One more than the fighter's own bias of 10.
            EXPECT_EQ(g.f.get16(P + obj::DEPTH_BIAS), 11u);
            EXPECT_EQ(gt_hex(g.f.get32(P + obj::PARENT)), gt_hex(A));
        }
        if (r.second) {
            EXPECT_EQ(g.f.get8(R + obj::STEP), 21u);
            EXPECT_EQ(g.f.get8(R + 108), 2u);
            // The second object has a fixed colour, where the first takes the fighter's 0x0123.
            EXPECT_EQ(g.f.get16(R + obj::COLOUR), 0x1850u);
            EXPECT_EQ(g.f.get16(R + 180), 60u);
            EXPECT_EQ(g.f.get16(R + 182), 192u);
            EXPECT_EQ(g.f.get32(R + 156), 8u);
            EXPECT_EQ(gt_hex(g.f.get32(R + obj::X)), gt_hex(r.x));
            EXPECT_EQ(gt_hex(g.f.get32(R + obj::DEPTH)), gt_hex(r.z));
            EXPECT_EQ(g.f.get32(R + obj::PARENT), 0u);
        }
    }
}

// Only frame 21's first tick spawns; the end, tested first, stands without spawning.
TEST(TvsD9038Mode39, WhenItSpawns) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        bool spawns, stands;
    };
    // The last row meets the spawn condition and the end together, which pins the order of the two
    // tests: standing wins and nothing is allocated.
    const row rows[] = {
        {"frame 21, tick 0", 21, 0, 0, true, false},
        {"frame 21, tick 1", 21, 0, 1, false, false},
        {"frame 20, tick 0", 20, 0, 0, false, false},
        {"the end on frame 21's first tick", 21, 1, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Both allocations have room here, so the count of 2 or 0 depends on the timing alone.
        rig g(P, R);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.run(MODE39);
        EXPECT_EQ(g.count(k0::F_06009478), r.spawns ? 2 : 0);
        EXPECT_EQ(g.count(STAND), r.stands ? 1 : 0);
        // Standing is entered as a jump: the caller's PR is already back and R4 still holds the
        // fighter.
        if (r.stands) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
        }
    }
}

}  // namespace
