// Kind C's motion modes 30, 31, 33 and 34 at TVS.BIN's addresses (the shared routines of VS.BIN's kind
// 8BA0 under TVS.BIN's map): the heads on the edge cases of their rules and TVS.BIN's inner entries
// with the registers they are given. The landing, the fall, the standing action, the dive starter and
// the dust are recorders.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, REQUEST = 0x060E2324u;
constexpr uint32_t FLIGHT30 = 0x06093958u, DOWN30 = 0x0609398Cu, STORE30 = 0x060939CCu;
constexpr uint32_t CIRCLE31 = 0x06093A0Au, PUSHES31 = 0x06093A0Cu, SINE31 = 0x06093A8Cu, STEP31 = 0x06093ACCu;
constexpr uint32_t JUMP33 = 0x06093B54u, RIGHT33 = 0x06093B8Cu, GROUND33 = 0x06093BCCu;
constexpr uint32_t DIVE34 = 0x06093BE8u, LANDING34 = 0x06093C4Cu;
constexpr uint32_t LANDING = 0x0606C190u, FALL = 0x0606C25Cu, STAND = 0x0606BED0u, DIVE = 0x06092F8Cu,
                   DUST = 0x06079AFCu;

struct fixture {
    guest_fixture f{&tvs_module};
    fixture() {
        for (uint32_t a : {LANDING, FALL, STAND, DIVE, DUST}) f.stub(a);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x100u + c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(-0x200 - (int32_t)c.r[4]); });
        f.fill(A, A + 440, 0);
        f.put32(A + 120, 0x00C00000);
        f.put32(A + 124, 0x00500000);
        f.put32(A + 128, 0x00A00000);
        f.put32(A + 132, 0x00300000);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> ends() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr != k0::F_06009764 && k.addr != k0::F_06009772) v.push_back(k.addr);
        return v;
    }
    // The frame of R14 and PR (and mode 31's local word) for the inner entries that find it pushed.
    void push_frame(bool local) {
        f.push_arg(0xE14u);
        f.push_arg((uint32_t)SH2_SENTINEL_PR);
        if (local) f.push_arg(0);
        f.c.r[14] = A;
    }
    void run_inner(uint32_t entry, uint32_t pushed) {
        const uint32_t top = f.c.r[15] + pushed;
        EXPECT_EQ(f.run_raw(entry), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0xE14u);
    }
};

// Mode 30: the up bit held from the start lowers the speed by 0.5 a tick down to -4.0 (strict test);
// the down test of 0609398C looks at the speed as it is and steps it below 4.0 only.
TEST(TvsKindCFlights, Mode30Steering) {
    fixture x;
    x.f.put8(A + 87, 1);
    x.f.put32(A + 156, 9);
    x.f.put16(A + 418, 0x0010);
    std::vector<uint32_t> speeds;
    for (int i = 0; i < 10; ++i) {
        x.f.run(FLIGHT30);
        speeds.push_back(x.f.get32(A + 140));
    }
    EXPECT_EQ(speeds.front(), 0xFFFF8000u);
    EXPECT_EQ(speeds[7], 0xFFFC0000u);
    EXPECT_EQ(speeds.back(), 0xFFFC0000u);
    struct row {
        const char *name;
        uint16_t held;
        uint32_t vy, want;
    };
    const row rows[] = {
        {"down held below 4.0: +0.5", 0x0020, 0x38000, 0x40000},
        {"down held at 4.0: kept", 0x0020, 0x40000, 0x40000},
        {"down not held", 0x0010, 0x10000, 0x10000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture y;
        y.f.put16(A + 418, r.held);
        y.f.put32(A + 140, r.vy);
        y.f.put32(A + 136, 0x80000);
        y.f.c.r[0] = 418;
        y.f.run(DOWN30);
        EXPECT_EQ(y.f.get32(A + 140), r.want);
        EXPECT_EQ(y.f.get32(A + 124), 0x00580000u);
        EXPECT_EQ(y.f.get32(A + 128), 0x00A00000u + r.want);
        EXPECT_TRUE(y.ends().empty());
    }
}

// 060939CC: R2 stored as the height, settled onto the ground, then the end of an air mode.
TEST(TvsKindCFlights, Mode30HeightStore) {
    struct row {
        const char *name;
        uint32_t y;
        uint8_t end;
        uint32_t want_y;
        std::vector<uint32_t> ends;
    };
    const row rows[] = {
        {"in the air", 0x00B00000u, 0, 0x00B00000u, {}},
        {"below the ground: settled", 0x00D00000u, 0, 0x00C00000u, {}},
        {"end flag in the air: the fall", 0x00B00000u, 1, 0x00B00000u, {FALL}},
        {"end flag on the ground: the landing", 0x00D00000u, 1, 0x00C00000u, {LANDING}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put8(A + 88, r.end);
        x.f.c.r[0] = 128;
        x.f.c.r[2] = r.y;
        x.f.run(STORE30);
        EXPECT_EQ(x.f.get32(A + 128), r.want_y);
        EXPECT_EQ(x.ends(), r.ends);
    }
}

// Mode 31: its head and 06093A0C (R0 = 88) run the same circle step; frame 4 on entry resets the depth
// only; 06093A8C takes the sine in R0; 06093ACC adds the angle step R3 and returns.
TEST(TvsKindCFlights, Mode31Entries) {
    for (uint32_t entry : {CIRCLE31, PUSHES31}) {
        SCOPED_TRACE(entry == CIRCLE31 ? "head" : "06093A0C");
        fixture x;
        x.f.put32(A + 136, 0x00A00000);
        x.f.put32(A + 144, 0x00300000);
        x.f.put16(A + 180, 0xFFC0);
        x.f.put16(A + 154, 16);
        x.f.c.r[0] = 88;
        x.f.run(entry);
        const int32_t s = 0x100 - 0x40, c = -0x200 + 0x40;
        EXPECT_EQ(x.f.get32(A + 124), 0x00A00000u + (uint32_t)(s * 320));
        EXPECT_EQ(x.f.get32(A + 132), 0x00300000u + (uint32_t)(c * 320));
        EXPECT_EQ(x.f.get16(A + 180), 0xFFD0u);
    }
    for (uint32_t y : {0x00B00000u, 0x00C10000u}) {
        SCOPED_TRACE(y > 0x00C00000u ? "end flag below the ground: the landing"
                                     : "end flag in the air: the fall");
        fixture x;
        x.f.put8(A + 88, 1);
        x.f.put32(A + 128, y);
        x.f.run(CIRCLE31);
        EXPECT_EQ(x.f.get32(A + 128), y > 0x00C00000u ? 0x00C00000u : y);
        ASSERT_EQ(x.ends(), std::vector<uint32_t>{y > 0x00C00000u ? LANDING : FALL});
        EXPECT_EQ(x.f.calls.back().r[4], A);
    }
    {
        SCOPED_TRACE("frame 4: depth back only");
        fixture x;
        x.f.put8(A + 87, 4);
        x.f.put32(A + 156, 0x00440000);
        x.f.run(CIRCLE31);
        EXPECT_EQ(x.f.get32(A + 132), 0x00440000u);
        EXPECT_EQ(x.f.get32(A + 124), 0x00500000u);
        EXPECT_EQ(x.f.get16(A + 180), 0u);
    }
    {
        SCOPED_TRACE("06093A8C: the sine in R0");
        fixture x;
        x.f.put32(A + 136, 0x00A00000);
        x.f.put32(A + 144, 0x00300000);
        x.f.put16(A + 180, 0x0040);
        x.f.put16(A + 154, 0xFFF0);
        x.push_frame(true);
        x.f.c.r[0] = 0xFFFFC000u;
        x.run_inner(SINE31, 12);
        EXPECT_EQ(x.f.get32(A + 124), 0x00A00000u - 0x4000u * 320u);
        EXPECT_EQ(x.f.get32(A + 132), 0x00300000u + (uint32_t)((-0x200 - 0x40) * 320));
        EXPECT_EQ(x.f.get16(A + 180), 0x0030u);
    }
    {
        SCOPED_TRACE("06093ACC: the angle step in R3");
        fixture x;
        x.f.put16(A + 180, 0x03F8);
        x.push_frame(true);
        x.f.c.r[0] = 154;
        x.f.c.r[3] = 0x10;
        x.run_inner(STEP31, 12);
        EXPECT_EQ(x.f.get16(A + 180), 0x0408u);
        EXPECT_EQ(x.f.get32(A + 124), 0x00500000u);
        EXPECT_TRUE(x.ends().empty());
    }
}

// Mode 33: the dive press honoured from the seventh tick after the starter; both directions held lose
// and gain 0.5; 06093B8C's right test looks at the x speed as it is; 06093BCC lands on the ground.
TEST(TvsKindCFlights, Mode33Entries) {
    {
        SCOPED_TRACE("the dive from the seventh tick");
        fixture x;
        x.f.put32(A + 140, 0xFFF80000u);
        x.f.put32(A + 152, 0x3000);
        x.f.put32(A + 128, 0x00200000);
        x.f.put16(A + 420, 0x0004);
        int dived = 0;
        for (int i = 1; i <= 7 && !dived; ++i) {
            x.f.run(JUMP33);
            if (!x.ends().empty()) dived = i;
        }
        EXPECT_EQ(dived, 7);
        EXPECT_EQ(x.ends(), std::vector<uint32_t>{DIVE});
    }
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held;
        uint32_t vx, want_vx;
    };
    const row rows[] = {
        {"both held inside the limits", JUMP33, 0x00C0, 0x10000, 0x10000},
        {"right held at the right test", RIGHT33, 0x0080, 0x38000, 0x40000},
        {"right held at 4.0", RIGHT33, 0x0080, 0x40000, 0x40000},
        {"left only at the right test: nothing", RIGHT33, 0x0040, 0x10000, 0x10000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put16(A + 418, r.held);
        x.f.put32(A + 136, r.vx);
        x.f.put32(A + 152, 0x3000);
        x.f.c.r[0] = 418;
        x.f.run(r.entry);
        EXPECT_EQ(x.f.get32(A + 136), r.want_vx);
        EXPECT_EQ(x.f.get32(A + 124), 0x00500000u + r.want_vx);
        EXPECT_EQ(x.f.get32(A + 140), 0x3000u);
        EXPECT_EQ(x.f.get32(A + 128), 0x00A03000u);
    }
    for (uint32_t y : {0x00BF0000u, 0x00C10000u}) {
        SCOPED_TRACE(y > 0x00C00000u ? "06093BCC below the ground: lands" : "06093BCC in the air");
        fixture x;
        x.f.put32(A + 128, y);
        x.f.c.r[0] = 120;
        x.f.run(GROUND33);
        EXPECT_EQ(x.f.get32(A + 128), y > 0x00C00000u ? 0x00C00000u : y);
        EXPECT_EQ(x.ends(), y > 0x00C00000u ? std::vector<uint32_t>{LANDING} : std::vector<uint32_t>{});
    }
}

// Mode 34: on the ground with the end flag set the dust comes first, then standing; 06093C4C lands
// with R4 = the effect request.
TEST(TvsKindCFlights, Mode34Landing) {
    {
        SCOPED_TRACE("ground and end flag on one tick");
        fixture x;
        x.f.put8(A + 87, 2);
        x.f.put8(A + 88, 1);
        x.f.put32(A + 136, 0x40000);
        x.f.put32(A + 140, 0x80000);
        x.f.put32(A + 128, 0x00BC0000);
        x.f.put16(A + 164, 0x0110);
        x.f.put16(A + 174, 0x0021);
        x.f.run(DIVE34);
        EXPECT_EQ(x.ends(), (std::vector<uint32_t>{DUST, STAND}));
        EXPECT_EQ(x.f.get32(A + 128), 0x00C00000u);
        EXPECT_EQ(x.f.get8(A + 87), 3u);
        EXPECT_EQ(x.f.get32(REQUEST + 4), 0x00540000u);
        EXPECT_EQ(x.f.get16(REQUEST + 42), 0x0110u);
    }
    {
        SCOPED_TRACE("06093C4C");
        fixture x;
        x.f.put8(A + 87, 2);
        x.f.put16(A + 84, 9);
        x.f.put8(A + 187, 1);
        x.push_frame(false);
        x.f.c.r[0] = 120;
        x.f.c.r[4] = A + 0x200;
        x.run_inner(LANDING34, 8);
        EXPECT_EQ(x.f.get32(A + 128), 0x00C00000u);
        EXPECT_EQ(x.f.get8(A + 87), 3u);
        EXPECT_EQ(x.f.get16(A + 84), 0u);
        EXPECT_EQ(x.f.get32(A + 0x204), 0x00500000u);
        EXPECT_EQ(x.f.get32(A + 0x208), 0x00C00000u);
        EXPECT_EQ(x.f.get32(A + 0x20C), 0x00300000u);
        EXPECT_EQ(x.f.get8(A + 0x200 + 55), 1u);
        ASSERT_EQ(x.ends(), std::vector<uint32_t>{DUST});
        EXPECT_EQ(x.f.calls.back().r[4], A + 0x200);
    }
}

}  // namespace
