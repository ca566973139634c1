// Fighter kind 060AE650's motion modes 26 to 28 at TVS.BIN's addresses: the flight and landing of mode 26
// (gravity at the top, the held frame needed to land, the landing effect's request), the slide of mode 27
// and its braking, and the two children of mode 28 with their placement, scale and return points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Each test builds a fresh guest_fixture for every table row, writes a fighter record at F, runs
// one mode routine once with R4 = F, and compares the record and the recorded calls. Routines the
// modes call or jump to are stubbed, so a row checks the mode's own writes, the arguments it hands
// over and the exit it takes. Fields are raw byte offsets into the record: 87 is the frame, 187
// the facing, 124 and 128 the x and height, 136 and 140 their speeds. Positions and speeds are
// 16.16 fixed point, and a smaller height is further up.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t STAND = 0x0606BED0, LOW = 0x0606BF06, LANDING = 0x06079AFC, REQUEST = 0x060E2324;

// Walks the calls in the order they were made and keeps those whose address is in the given list,
// so repeats show up as repeated entries. Calls to other addresses drop out, which means an
// unexpected extra call is not noticed here.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// Mode 26: one call per case from a state; the x, height, speeds after it and the exit taken.
TEST(TvsKindAe650Modes, Mode26) {
    // One tick per row. In the second row the brake comes first: 0x40000 - 0x4000 = 0x3C000, and x
    // moves by that new speed. The y speed likewise becomes -0x50000 + 0x4000 = -0x4C000 before it
    // is added to the height.
    struct {
        const char *name;
        uint8_t frame, landed, len, end, facing;
        int32_t vx, vy, ay, height;
        int32_t x_after, vx_after, vy_after, ay_after, height_after;
        uint32_t to;  // 0: return
    } rows[] = {
        {"wind-up frame 1: nothing, the end flag stands", 1, 0, 0, 1, 0, 0x40000, -0x50000, 0x4000, 0, 0,
         0x40000, -0x50000, 0x4000, 0, STAND},
        {"rising: 4.0 braked to 3.75 before the step", 2, 0, 0, 0, 0, 0x40000, -0x50000, 0x4000, 0, 0x3C000,
         0x3C000, -0x4C000, 0x4000, -0x4C000, 0},
        {"rising, facing 1: x shrinks", 2, 0, 0, 0, 1, 0x40000, -0x50000, 0x4000, 0, -0x3C000, 0x3C000,
         -0x4C000, 0x4000, -0x4C000, 0},
        {"rising with x speed 0 stays 0", 3, 0, 0, 0, 0, 0, -0x50000, 0x4000, 0, 0, 0, -0x4C000, 0x4000,
         -0x4C000, 0},
        {"y speed 0 counts as falling: gravity 0.1875, x kept", 2, 0, 0, 0, 0, 0x40000, 0, 0x4000, -0x100000,
         0, 0x40000, 0x3000, 0x3000, -0x100000 + 0x3000, 0},
        {"below the ground but no held frame: keeps falling", 5, 0, 3, 0, 0, 0, 0x20000, 0x3000, 0x10000, 0,
         0, 0x23000, 0x3000, 0x33000, 0},
        {"held frame at the ground: lands, the effect replaces the end test", 5, 0, 255, 1, 0, 0, 0x20000,
         0x3000, 0x10000, 0, 0, 0x23000, 0x3000, 0, LANDING},
        {"after the landing only the end flag", 6, 1, 255, 1, 0, 0x40000, -0x50000, 0x4000, 0, 0, 0x40000,
         -0x50000, 0x4000, 0, STAND},
    };
    // In the falling rows 0x20000 + 0x3000 = 0x23000 is added to the height, 0x10000 + 0x23000 =
    // 0x33000, which is past the ground at 0. With len 3 the fighter stays there; with len 255 the
    // height is put back to 0, while the y speed keeps its 0x23000.
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {STAND, LANDING}) f.stub(a);
        f.put8(F + 87, r.frame);
        f.put8(F + 282, r.landed);
        f.put8(F + 92, r.len);
        f.put8(F + 88, r.end);
        f.put8(F + 187, r.facing);
        f.put32(F + 120, 0);  // the ground
        f.put32(F + 128, (uint32_t)r.height);
        f.put32(F + 136, (uint32_t)r.vx);
        f.put32(F + 140, (uint32_t)r.vy);
        // The x brake, -0.25 per tick, is the same in every row. The row with y speed 0 shows that
        // falling neither applies it nor moves x.
        f.put32(F + 148, 0xFFFFC000u);
        f.put32(F + 152, (uint32_t)r.ay);
        // Marker values for the landing, which copies offsets 164 and 174 into the request at 42
        // and 46.
        f.put16(F + 164, 0x0120);
        f.put16(F + 174, 0x0033);
        f.c.r[4] = F;
        f.run(0x060AE958);
        // For the landing row, whose end flag is set too, a single entry proves that the mode does
        // not go on to STAND after the effect.
        EXPECT_EQ(called(f, {STAND, LANDING}), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        EXPECT_EQ((int32_t)f.get32(F + 124), r.x_after);
        EXPECT_EQ((int32_t)f.get32(F + 136), r.vx_after);
        EXPECT_EQ((int32_t)f.get32(F + 140), r.vy_after);
        EXPECT_EQ((int32_t)f.get32(F + 152), r.ay_after);
        EXPECT_EQ((int32_t)f.get32(F + 128), r.height_after);
        if (r.to) {
            EXPECT_EQ(f.calls.back().r[3], r.to) << "both jumps go through R3";
        }
        // The landing also steps the frame by one and sets the byte at 282. The last row starts
        // from that state: with the byte set, speeds and height stay as they are and just the end
        // flag counts.
        if (r.to == LANDING) {
            EXPECT_EQ(f.calls[0].r[4], REQUEST);
            EXPECT_EQ(f.calls[0].r[5], REQUEST);
            EXPECT_EQ(f.get8(F + 87), r.frame + 1u);
            EXPECT_EQ(f.get8(F + 282), 1u);
            EXPECT_EQ(f.get32(REQUEST + 8), 0u);
            EXPECT_EQ(f.get16(REQUEST + 42), 0x0120u);
            EXPECT_EQ(f.get16(REQUEST + 46), 0x0033u);
        }
    }
}

// Mode 27: still to frame 2, full speed to frame 10, braked from frame 11 down to 0, the end to 0606BF06.
TEST(TvsKindAe650Modes, Mode27) {
    // The order is the reverse of mode 26: x moves by the speed as it was, then the brake applies.
    // Frame 11 moves 0xC0000 and leaves 0xC0000 - 0x4000 = 0xBC000. In the last row 0x1000 -
    // 0x4000 would be negative, so the speed stops at 0, yet x has still moved by 0x1000.
    struct {
        const char *name;
        uint8_t frame, facing, end;
        int32_t vx, x_after, vx_after;
        bool low;
    } rows[] = {
        {"frame 2 still", 2, 0, 0, 0xC0000, 0, 0xC0000, false},
        {"frame 3 moves", 3, 0, 0, 0xC0000, 0xC0000, 0xC0000, false},
        {"frame 10 no braking", 10, 1, 0, 0xC0000, -0xC0000, 0xC0000, false},
        {"frame 11 moves by the old speed, then brakes", 11, 0, 0, 0xC0000, 0xC0000, 0xBC000, false},
        {"never below 0", 12, 1, 1, 0x1000, -0x1000, 0, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // The stub sees the registers at the moment of the jump. Its checks do not run if the jump
        // is never taken, so the call count after the run is needed as well.
        f.stub(LOW, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[3], LOW) << "the jump goes through R3";
        });
        f.put8(F + 87, r.frame);
        f.put8(F + 187, r.facing);
        f.put8(F + 88, r.end);
        f.put32(F + 136, (uint32_t)r.vx);
        f.put32(F + 148, 0xFFFFC000u);
        f.c.r[4] = F;
        f.run(0x060AEA70);
        EXPECT_EQ((int32_t)f.get32(F + 124), r.x_after);
        EXPECT_EQ((int32_t)f.get32(F + 136), r.vx_after);
        EXPECT_EQ(called(f, {LOW}).size(), r.low ? 1u : 0u);
    }
}

// Mode 28: the children on the first tick of frames 4 and 6 only, their fields by the fighter's scale and
// facing, the return points of each child's calls, and no child when the allocator finds no run.
TEST(TvsKindAe650Modes, Mode28) {
    constexpr uint32_t COUNT = k0::F_060094F4, ALLOC = k0::F_06009478, HANDLER = 0x0607CABA,
                       ATTR = 0x06070904, SOUND = k0::F_060082B4;
    // The child lies 0x800 bytes past the fighter, so writes to its fields cannot land on those
    // seeded in F.
    constexpr uint32_t KID = GT_SCRATCH + 0x800;
    const std::vector<uint32_t> resets{0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
    // Offsets grow with the fighter's scale, where 0x0100 is 1.0: child A is 48.0 in front and
    // 56.0 above, child B 64.0 in front, and facing 1 flips the sign in x. The child's scale is
    // 1.5 times the fighter's with the fraction dropped: 0x0101 is 257, 385.5 becomes 385, or
    // 0x0181.
    struct {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer, scale;
        // What the allocator's stub returns; 0 means that no run was found.
        uint32_t kid;
        int32_t x, height;  // the child's
        uint16_t heading, kid_scale;
        std::vector<uint32_t> rets;  // count, alloc, resets, attributes, sound
    } rows[] = {
        {"A, facing 0, scale 1.0",
         4,
         0,
         0,
         0,
         0x0100,
         KID,
         0x300000 + 0x300000,
         0x100000 - 0x380000,
         0x0080,
         0x0180,
         {0x060AEB00, 0x060AEB0C, 0x060AEB18, 0x060AEB20, 0x060AEB28, 0x060AEB30, 0x060AEB38, 0x060AEBE6,
          0x060AEBEC}},
        {"B, facing 1, end flag",
         6,
         1,
         1,
         0,
         0x0100,
         KID,
         0x300000 - 0x400000,
         0x100000 - 0x380000,
         0x0380,
         0x0180,
         {0x060AEC0E, 0x060AEC1A, 0x060AEC2A, 0x060AEC32, 0x060AEC3A, 0x060AEC42, 0x060AEC88, 0x060AED32,
          0x060AED38}},
        {"A at scale 0x0200: 96.0 in front, 112.0 above",
         4,
         0,
         0,
         0,
         0x0200,
         KID,
         0x300000 + 0x600000,
         0x100000 - 0x700000,
         0x0080,
         0x0300,
         {0x060AEB00, 0x060AEB0C, 0x060AEB18, 0x060AEB20, 0x060AEB28, 0x060AEB30, 0x060AEB38, 0x060AEBE6,
          0x060AEBEC}},
        {"scale 0x0101 gives 0x0181",
         4,
         0,
         0,
         0,
         0x0101,
         KID,
         0x300000 + 0x303000,
         0x100000 - 0x383800,
         0x0080,
         0x0181,
         {0x060AEB00, 0x060AEB0C, 0x060AEB18, 0x060AEB20, 0x060AEB28, 0x060AEB30, 0x060AEB38, 0x060AEBE6,
          0x060AEBEC}},
        {"frame 4, timer not 0: no child", 4, 0, 0, 1, 0x0100, KID, 0, 0, 0, 0, {}},
        {"no free run: no resets, no sound", 6, 0, 0, 0, 0x0100, 0, 0, 0, 0, 0, {0x060AEC0E, 0x060AEC1A}},
        {"frame 5: nothing", 5, 0, 0, 0, 0x0100, KID, 0, 0, 0, 0, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> all{COUNT, ALLOC};
        all.insert(all.end(), resets.begin(), resets.end());
        all.push_back(ATTR);
        all.push_back(SOUND);
        // The 3 must come back in R6 of the allocator call, which shows that the count is passed
        // on.
        f.stub_ret(COUNT, 3);
        f.stub_ret(ALLOC, r.kid);
        for (uint32_t a : resets) f.stub(a);
        f.stub(ATTR);
        f.stub(SOUND);
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 87, r.frame);
        // Frame 4 with timer 1 makes no child, so a frame held for several ticks gives one child,
        // not one per tick.
        f.put16(F + 84, r.timer);
        f.put8(F + 187, r.facing);
        f.put8(F + 88, r.end);
        f.put16(F + 164, r.scale);
        f.put32(F + 124, 0x300000);
        f.put32(F + 128, 0x100000);
        f.put32(F + 132, 0x50000);
        f.put32(F + 136, 0x60000);
        f.put16(F + 174, 0x0042);
        f.c.r[4] = F;
        f.run(0x060AEAD4);
        // Return points are compared instead of addresses, so the list fixes which call site ran
        // and in what order.
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls)
            for (uint32_t a : all)
                if (c.addr == a) got.push_back(c.pr);
        EXPECT_EQ(got, r.rets);
        EXPECT_EQ(called(f, {STAND}).size(), r.end ? 1u : 0u);
        // Rows without a child stop after two calls at most, so the indexes below and the reads
        // from KID hold for a full set of nine.
        if (r.rets.size() < 9) continue;
        // With nine calls, 0 is the count, 1 the allocator, 2 to 6 the resets, 7 ATTR and 8 SOUND.
        EXPECT_EQ(f.calls[1].r[7], HANDLER);
        EXPECT_EQ(f.calls[2].r[12], 0u);  // R12 = 0, the value of the cleared speeds
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[6], 3u);
        EXPECT_EQ(f.calls[7].r[4], F);
        EXPECT_EQ(f.calls[7].r[5], KID);
        EXPECT_EQ(f.calls[8].r[4], 34u);
        EXPECT_EQ(f.get8(KID + 186), 1u);
        EXPECT_EQ(f.get8(KID + 86), 10u);
        EXPECT_EQ(f.get8(KID + 263), 35u);
        EXPECT_EQ(f.get16(KID + 160), 0x1880u);
        EXPECT_EQ((int32_t)f.get32(KID + 124), r.x);
        EXPECT_EQ((int32_t)f.get32(KID + 128), r.height);
        // Offsets 132 and 136 are copied from the fighter unchanged, unlike x and height, which
        // are shifted.
        EXPECT_EQ(f.get32(KID + 132), 0x50000u);
        EXPECT_EQ(f.get32(KID + 136), 0x60000u);
        EXPECT_EQ(f.get8(KID + 187), r.facing);
        EXPECT_EQ(f.get16(KID + 176), r.heading);
        EXPECT_EQ(f.get16(KID + 174), 0x0042u);
        EXPECT_EQ(f.get16(KID + 164), r.kid_scale);
        EXPECT_EQ(f.get16(KID + 182), 0x0040u);
        EXPECT_EQ(f.get32(KID + 8), F);
    }
}

}  // namespace
