// Fighter kind 060B2D74's motion modes 30 (the diving strike with its companion, trail and landing) and
// 33 (the gauge volley's fan of projectiles) at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs two motion-mode routines, 0x060B3480 and 0x060B37C4, on a fighter at F and checks what they
// build and where they place it. Their allocator, maths, set-up and effect callees are stubbed: a
// successful allocation returns OBJ, and effect positions are read from the fixed request block at
// REQ. That block is reused from call to call, so the flight test copies positions inside the
// stubs, while the volley test looks at what the last projectile left. The frame byte at +87
// selects the step that runs and has to be set before the call.
constexpr uint32_t F = GT_SCRATCH, OBJ = GT_SCRATCH + 0x800, REQ = 0x060E2324;
constexpr uint32_t STAND = 0x0606BED0, EXHAUST = 0x0606D9BC, TRAIL = 0x0607959A, BURST = 0x06079C74,
                   FLASH = 0x060794CC, COPY = 0x06070904;
// The order is significant: the tests pair entry i with the part of the new object at offset 0,
// 76, 100, 120 or 196.
const std::vector<uint32_t> SETUPS{0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// Keeps log order and repeats, so its size is the number of calls made to the listed addresses.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The fighter at x 100.0, height 40.0 over its ground 80.0, depth 30.0, unit sizes.
void fighter(guest_fixture &f, uint8_t facing) {
    // Positions are 16.16 numbers, with 0x0050 in the upper half for 80.0. Height grows downwards:
    // the fighter at 40.0 is above its ground at 80.0 and lands once its height has passed that
    // value.
    f.put32(F + 120, 0x00500000);
    f.put32(F + 124, 0x00640000);
    f.put32(F + 128, 0x00280000);
    f.put32(F + 132, 0x001E0000);
    // The three sizes are 8.8 numbers, so 0x0100 is 1.0 and drops out of the scaled offsets.
    f.put16(F + 164, 0x0100);
    f.put16(F + 166, 0x0100);
    f.put16(F + 168, 0x0100);
    f.put16(F + 174, 0x0010);
    f.put8(F + 187, facing);
    f.put8(F + 259, 3);
    f.put8(F + 261, 1);
}

// Mode 30's first step: the companion, tied to the fighter; without a free run +196 keeps its value.
TEST(TvsKindB2d74Throws, Companion) {
    for (uint32_t run : {OBJ, 0u}) {
        SCOPED_TRACE(run ? "made" : "no free run");
        guest_fixture f(&tvs_module);
        fighter(f, 1);
        for (uint32_t a : SETUPS) f.stub(a);
        f.stub(COPY);
        // The 3 returned here has to turn up as R6 of the allocation that follows, which shows the
        // result being passed on.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, run);
        f.put32(F + 196, 0x1234);
        f.c.r[4] = F;
        f.run(0x060B3480);
        // Both the free-run search's input and the allocation are recorded even when the
        // allocation fails, so these two entries exist in either pass.
        ASSERT_GE(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(f.calls[0].pr, 0x060B34E4u);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[6], 3u);
        EXPECT_EQ(f.calls[1].r[7], 0x0607DD0Au);
        EXPECT_EQ(f.calls[1].pr, 0x060B34F0u);
        // A zero result ends the step at once: no set-up, no copy, and the old link at +196 is
        // left alone rather than overwritten with 0.
        if (!run) {
            EXPECT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.get32(F + 196), 0x1234u);
            continue;
        }
        // Each set-up routine gets a different part of the object, and the call sites lie 8 bytes
        // apart.
        const uint32_t offs[] = {0, 76, 100, 120, 196},
                       rets[] = {0x060B34FC, 0x060B3504, 0x060B350C, 0x060B3514, 0x060B351C};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f.calls[2 + i].addr, SETUPS[i]);
            EXPECT_EQ(f.calls[2 + i].r[4], OBJ + offs[i]);
            EXPECT_EQ(f.calls[2 + i].pr, rets[i]);
        }
        EXPECT_EQ(f.calls[7].addr, COPY);
        EXPECT_EQ(f.calls[7].r[4], F);
        EXPECT_EQ(f.calls[7].r[5], OBJ);
        EXPECT_EQ(f.calls[7].pr, 0x060B354Eu);
        // The link runs both ways, with the fighter at the companion's +8 and the companion at the
        // fighter's +196. The set-up and copy stubs write nothing, so the field values checked
        // here come from the step itself.
        EXPECT_EQ(f.get32(OBJ + 8), F);
        EXPECT_EQ(f.get16(OBJ + 84), 88u);
        EXPECT_EQ(f.get8(OBJ + 259), 3u);
        EXPECT_EQ(f.get8(OBJ + 261), 1u);
        EXPECT_EQ(f.get16(OBJ + 164), 0x0100u);
        EXPECT_EQ(f.get8(OBJ + 187), 1u);
        EXPECT_EQ(f.get16(OBJ + 174), 0x0010u);
        EXPECT_EQ(f.get32(F + 196), OBJ);
    }
}

// Mode 30 on frame 2: the flight, the trail on every third timer value and the landing after it.
TEST(TvsKindB2d74Throws, StrikeFlight) {
    struct {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        uint32_t vh;
        uint32_t trails, bursts;
    } rows[] = {
        {"timer 3: trail", 2, 0, 3, 0x00080000, 4, 0},
        {"timer 4: no trail", 2, 0, 4, 0x00080000, 0, 0},
        {"timer 6, landing", 2, 1, 6, 0x00300000, 4, 6},
        {"timer 1, landing", 2, 0, 1, 0x00300000, 0, 6},
        {"frame 1: nothing", 1, 0, 0x0100, 0x00300000, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        fighter(f, r.facing);
        f.put8(F + 87, r.frame);
        f.put16(F + 84, r.timer);
        f.put32(F + 136, 0x00080000);
        f.put32(F + 140, r.vh);
        // Signed remainder with the dividend in R1 and the divisor in R0. For the trail that gives
        // 3 % 3 = 0 and 6 % 3 = 0, which spawn, and 4 % 3 = 1 and 1 % 3 = 1, which do not.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_060082B4);
        std::vector<uint32_t> xs, hs;
        f.stub(TRAIL, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            // Taken at the moment of the call, because the next effect overwrites the same block.
            // Trail and burst share xs, so the bursts begin at index r.trails.
            xs.push_back(f.get32(REQ + 4));
            hs.push_back(f.get32(REQ + 8));
        });
        f.stub(BURST, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            xs.push_back(f.get32(REQ + 4));
        });
        f.c.r[4] = F;
        f.run(0x060B3480);
        EXPECT_EQ(called(f, {TRAIL}).size(), r.trails);
        EXPECT_EQ(called(f, {BURST}).size(), r.bursts);
        // Outside frame 2 neither the position nor the call log may change, even with a speed that
        // would land the fighter.
        if (r.frame != 2) {
            EXPECT_EQ(f.get32(F + 124), 0x00640000u);
            EXPECT_EQ(f.calls.size(), 0u);
            continue;
        }
        // The forward speed of 8.0 is added for facing 0 and subtracted for facing 1: 100.0
        // becomes 108.0 or 92.0. The height becomes 48.0 in flight and 88.0 in the landing rows.
        const uint32_t x = r.facing ? 0x005C0000u : 0x006C0000u, h = 0x00280000u + r.vh;
        EXPECT_EQ(f.get32(F + 124), x);
        const int32_t s = r.facing ? 1 : -1;  // the offsets run ahead of the facing
        if (r.trails) {
            const uint32_t want_x[] = {x - (uint32_t)(s * 0x480000), x - (uint32_t)(s * 0x180000), x,
                                       x + (uint32_t)(s * 0x080000)};
            // The trail uses the height before the landing correction: in the row with timer 6 the
            // first piece is at 88.0, not at the ground's 80.0. The others sit 64.0, 64.0 and 40.0
            // higher.
            const uint32_t want_h[] = {h, h - 0x400000, h - 0x400000, h - 0x280000};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(xs[i], want_x[i]) << i;
                EXPECT_EQ(hs[i], want_h[i]) << i;
            }
        }
        if (r.bursts) {
            // 88.0 is past the ground, so the height snaps back to 80.0, the frame moves on to 3
            // and the timer restarts at 0.
            EXPECT_EQ(f.get32(F + 128), 0x00500000u);
            EXPECT_EQ(f.get8(F + 87), 3u);
            EXPECT_EQ(f.get16(F + 84), 0u);
            EXPECT_EQ(called(f, {k0::F_060082B4}).size(), 1u);
            // The bursts come in two groups of three, 8.0 and 64.0 ahead of the fighter. For
            // facing 0 at timer 1 that is 116.0 and 172.0.
            EXPECT_EQ(xs[r.trails], x - (uint32_t)(s * 0x080000));
            EXPECT_EQ(xs[r.trails + 3], x - (uint32_t)(s * 0x400000));
            EXPECT_EQ(f.get32(REQ + 16), 0x0000C000u);
            EXPECT_EQ(f.get8(REQ + 52), 66u);
            EXPECT_EQ(f.get16(REQ + 42), 0x0200u);
            EXPECT_EQ(f.get16(REQ + 46), 0x0010u);
            std::vector<uint32_t> rets;
            for (const call_rec &c : f.calls)
                if (c.addr == BURST) rets.push_back(c.pr);
            EXPECT_EQ(rets, (std::vector<uint32_t>{0x060B3766, 0x060B376C, 0x060B3772, 0x060B379E, 0x060B37A4,
                                                   0x060B37AA}));
        } else {
            EXPECT_EQ(f.get32(F + 128), h);
            EXPECT_EQ(f.get8(F + 87), 2u);
        }
    }
}

// Mode 33: the fan's angles by +268 and the facing, the projectiles' fields, a projectile without a free
// run skipped; the end by the gauge.
TEST(TvsKindB2d74Throws, Volley) {
    // The counts fit b / 8 + 1 with a limit of seven: 7 gives one, 8 gives two, 55 gives seven,
    // and 200 stays at seven. Angles are 64 apart and centred on 256, so two start at 256 - 32 =
    // 224. Facing 1 mirrors them as 1024 - angle, turning 224 into 800.
    struct {
        const char *name;
        uint8_t b, facing;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"7: one", 7, 0, {256}},
        {"8: two", 8, 0, {224, 288}},
        {"8 facing 1: mirrored", 8, 1, {800, 736}},
        {"55: seven", 55, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"200: seven", 200, 0, {64, 128, 192, 256, 320, 384, 448}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        fighter(f, r.facing);
        f.put8(F + 87, 2);
        f.put8(F + 268, r.b);
        std::vector<uint32_t> angles;
        // Sine and cosine return fixed 8.8 values whatever the angle, so the expected position is
        // the same for all projectiles of a row and the angle is checked separately.
        f.stub(k0::F_06009764, [&](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = 0x0080;  // sine 0.5
        });
        f.stub_ret(k0::F_06009772, 0xFF00);  // cosine -1.0
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub_ret(k0::F_060094F4, 3);
        int made = 0;
        // With more than one projectile the first allocation fails, which shows that the loop goes
        // on after a failure. Later ones share OBJ, so the fields below belong to the last
        // projectile made.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = (made++ == 0 && r.angles.size() > 1) ? 0 : OBJ; });
        for (uint32_t a : SETUPS) f.stub(a);
        f.stub(COPY);
        f.stub(k0::F_060082B4);
        f.stub(FLASH);
        f.put16(f.c.r[15] - 44, 0x0005);  // the loop index's word below the frame starts at 0 anyway
        f.c.r[4] = F;
        f.run(0x060B37C4);
        // The angle is requested for the projectile that finds no run as well, so this list is one
        // longer than the number made in those rows.
        EXPECT_EQ(angles, r.angles);
        const size_t made_n = r.angles.size() > 1 ? r.angles.size() - 1 : 1;  // the first one found no run
        EXPECT_EQ(called(f, {k0::F_060082B4}).size(), made_n);
        EXPECT_EQ(called(f, {FLASH}).size(), made_n);
        EXPECT_EQ(f.get8(OBJ + 186), 1u);
        EXPECT_EQ(f.get8(OBJ + 86), 7u);
        EXPECT_EQ(f.get8(OBJ + 263), 5u);
        EXPECT_EQ(f.get16(OBJ + 160), 64u);
        const int32_t s = r.facing ? 1 : -1;
        // x: 100.0 - s * 72.0 + 64 * (0x80 * 0x100 / 256); height: 40.0 - 56.0 - 64 * (-0x100 * 0x100 / 256).
        EXPECT_EQ(f.get32(OBJ + 124), 0x00640000u - (uint32_t)(s * 0x480000) + 64u * 0x80u);
        EXPECT_EQ(f.get32(OBJ + 128), 0x00280000u - 0x380000u + 64u * 0x100u);
        EXPECT_EQ(f.get32(OBJ + 132), 0x001E0000u);
        // The speed is 16 times the sine, 0x80 * 16 = 0x0800, and 16 times the negated cosine,
        // 0x100 * 16 = 0x1000. It is the same for both facings because the mirroring is carried by
        // the angle.
        EXPECT_EQ(f.get32(OBJ + 136), 0x0800u);
        EXPECT_EQ(f.get32(OBJ + 140), 0x1000u);
        // Unlike the count, this value is not limited at 55: b = 7 gives 0x4E00 and b = 200 gives
        // 0x1D000.
        const uint32_t acc = 0x4000u + 512u * r.b;
        EXPECT_EQ(f.get32(OBJ + 148), acc);
        EXPECT_EQ(f.get32(OBJ + 152), acc);
        EXPECT_EQ(f.get32(OBJ + 156), acc);
        // One more than the fighter's own 0x0010.
        EXPECT_EQ(f.get16(OBJ + 174), 0x0011u);
        EXPECT_EQ(f.get16(OBJ + 182), 128u);
        EXPECT_EQ(f.get32(OBJ + 8), F);
        EXPECT_EQ(f.get8(OBJ + 187), r.facing);
        EXPECT_EQ(f.get32(REQ + 4), f.get32(OBJ + 124));
        EXPECT_EQ(f.get16(REQ + 42), 0x0100u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        size_t k = 0;
        for (const call_rec &c : f.calls)
            for (size_t i = 0; i < SETUPS.size(); ++i)
                if (c.addr == SETUPS[i]) {
                    // k % 5 expects the full set-up order to start afresh for each projectile, and
                    // the total below shows that a failed allocation gets no set-up calls.
                    EXPECT_EQ(i, k % 5);
                    EXPECT_EQ(c.r[4], OBJ + offs[i]) << i;
                    ++k;
                }
        EXPECT_EQ(k, 5 * made_n);
    }
}

TEST(TvsKindB2d74Throws, VolleyEnd) {
    // The gauge is read as signed: 0xFFF9 is -7 and leads to exhaustion, while exactly 0 still
    // counts as enough to stand.
    struct {
        const char *name;
        uint16_t gauge;
        uint32_t to;
    } rows[] = {{"gauge -7: exhaustion", 0xFFF9, EXHAUST}, {"gauge 0: standing", 0, STAND}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(EXHAUST);
        f.stub(STAND);
        f.put8(F + 87, 3);
        f.put8(F + 88, 1);
        f.put16(F + 246, r.gauge);
        f.c.r[4] = F;
        f.run(0x060B37C4);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, r.to);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls[0].r[4], F);
        // The closing jump goes through R2 and keeps the caller's return address, so the routine
        // it reaches returns straight to the caller.
        EXPECT_EQ(f.calls[0].r[2], r.to);
    }
}

}  // namespace
