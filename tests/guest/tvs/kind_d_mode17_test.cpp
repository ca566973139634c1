// Fighter kind D's motion mode 17 at TVS.BIN's addresses: the end tick, the rise of frame 1 and the
// camera point offered strictly between the view's edges, and the routine entered at its continuations.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, CAMERA = 0x060E2150, MODE17 = 0x06095142;
constexpr uint32_t RESTART = 0x0606DAC0, STOP = 0x0606DAE2;

void mode17_fighter(guest_fixture &f, uint8_t frame, uint8_t end) {
    tvs_stub_arith(f);
    for (uint32_t a : {RESTART, STOP}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.put8(F + 87, frame);
    f.put8(F + 88, end);
    f.put16(F + 84, 5);
    f.put8(F + 86, 114);
    f.put8(F + 263, 17);
    f.put8(F + 116, 9);
    f.put32(F + 124, 0x00100000);
    f.put32(F + 128, 0x00400000);
    f.put32(F + 132, 0x00700000);
    f.put16(F + 164, 0x0100);
    f.put32(F + 156, 7);
    f.put32(CAMERA + 408, 0xFFF00000);
    f.put32(CAMERA + 412, 0x00200000);
    f.put8(CAMERA + 0, 2);
    f.c.r[4] = F;
}

// The end tick does only the end work: no rise, no camera point, no count.
TEST(TvsKindDMode17, EndTick) {
    guest_fixture f(&tvs_module);
    mode17_fighter(f, 1, 1);
    f.run(MODE17);
    EXPECT_EQ(f.get16(F + 2), 2u);
    EXPECT_EQ(f.get8(F + 86), 0u);
    EXPECT_EQ(f.get8(F + 263), 1u);
    EXPECT_EQ(f.get32(F + 128), 0x00400000u);
    EXPECT_EQ(f.get32(F + 156), 7u);
    EXPECT_EQ(f.get8(CAMERA + 0), 2u);
    std::vector<uint32_t> calls;
    for (const call_rec &c : f.calls)
        if (c.addr == RESTART || c.addr == STOP) calls.push_back(c.addr);
    EXPECT_EQ(calls, (std::vector<uint32_t>{RESTART, STOP}));
}

// Frame 1 lifts the fighter by 1.0 and clears +116 on every tick (the sparks' two draws missing).
TEST(TvsKindDMode17, FrameOneRises) {
    guest_fixture f(&tvs_module);
    mode17_fighter(f, 1, 0);
    f.random_script({1, 2});
    f.run(MODE17);
    EXPECT_EQ(f.get32(F + 128), 0x003F0000u);
    EXPECT_EQ(f.get8(F + 116), 0u);
    EXPECT_EQ(f.get32(F + 156), 8u);
}

// The camera point on a quiet tick (frame 26, timer 5): only strictly inside the edges.
TEST(TvsKindDMode17, CameraPoint) {
    struct {
        const char *name;
        uint32_t x;
        bool offered;
    } rows[] = {
        {"inside, negative x", 0xFFF80000, true},
        {"on the left edge", 0xFFF00000, false},
        {"on the right edge", 0x00200000, false},
        {"inside", 0x001F0000, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        mode17_fighter(f, 26, 0);
        f.put32(F + 124, r.x);
        f.run(MODE17);
        EXPECT_EQ(f.get8(CAMERA + 0), r.offered ? 3u : 2u);
        if (r.offered) {
            EXPECT_EQ(f.get32(CAMERA + 4 + 8), r.x);
            EXPECT_EQ(f.get32(CAMERA + 132 + 8), 0x00400000u - 0x01000000u);
            EXPECT_EQ(f.get32(CAMERA + 260 + 8), 0x00700000u);
        }
        EXPECT_EQ(f.get32(F + 156), 8u);
    }
}

}  // namespace

// Mode 17 entered at its continuations: each takes the registers its code keeps there and runs on to
// the end of the tick (the camera point and the count).
namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = 0x060E2324;
constexpr uint32_t PIECE = 0x06079C74, RADIAL = 0x0607959A, PARTICLE = 0x060794CC, TARGET = 0x0606445C,
                   RAMP = 0x06064492, SOUND = 0x060082B4, COSINE = 0x06009772, SINE = 0x06009764;
constexpr uint32_t X = 0x00640000, Y = 0x00C80000, Z = 0x00320000;
constexpr int T_BIT = 16;

struct reg_set {
    int n;
    uint32_t v;
};
struct field {
    uint32_t off, width, v;
};

struct fighter {
    guest_fixture f{&tvs_module};
    std::vector<std::vector<uint8_t>> seen;  // the effect request at each spawner call
    fighter() {
        tvs_stub_arith(f);
        f.stub_ret(k0::F_06012336, 0x00345678);
        f.stub(SINE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 1; });
        f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 2; });
        for (uint32_t a : {PIECE, RADIAL, PARTICLE})
            f.stub(a, [this](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQ);
                seen.push_back(f.get_bytes(REQ, 56));
            });
        for (uint32_t a : {SOUND, TARGET, RAMP}) f.stub(a);
        f.fill(A, A + 320, 0);
        f.fill(REQ, REQ + 56, 0xAA);
        f.put32(A + 124, X);
        f.put32(A + 128, Y);
        f.put32(A + 132, Z);
        f.put16(A + 164, 0x100);
        f.put16(A + 168, 0x200);
        f.put16(A + 174, 7);
        f.put8(A + 187, 1);
        f.put32(CAMERA + 408, 0);
        f.put32(CAMERA + 412, 0x10000000);
    }
    // The routine's frame (R14 .. R8, PR, MACL) and its local word pushed, R8 to R14 as the routine keeps
    // them from the bursts on; the point must pop it all and return.
    void run_inner(uint32_t entry, const std::vector<reg_set> &regs) {
        const uint32_t top = f.c.r[15], pr = f.c.pr;
        for (uint32_t w : {0x14u, 0x13u, 0x12u, 0x11u, 0x10u, 0x9u, 0x8u, pr, 0x4Du, 0u}) f.push_arg(w);
        f.c.r[14] = A;
        f.c.r[13] = REQ;
        f.c.r[12] = 1;
        f.c.r[11] = 0;
        f.c.r[10] = k0::F_0601BBBC;
        f.c.r[9] = k0::F_06012336;
        f.c.r[8] = SOUND;
        for (const reg_set &g : regs) {
            if (g.n == T_BIT)
                f.c.t = g.v;
            else
                f.c.r[g.n] = g.v;
        }
        EXPECT_EQ(f.run_raw(entry), pr);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x14u);
        EXPECT_EQ(f.c.r[8], 0x8u);
        EXPECT_EQ(f.c.macl, 0x4Du);
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> out;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B7A4 && c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC &&
                c.addr != k0::F_06012336)
                out.push_back(c.addr);
        return out;
    }
};

uint32_t at(const std::vector<uint8_t> &b, const field &w) {
    uint32_t v = 0;
    for (uint32_t i = 0; i < w.width; ++i) v = v << 8 | b[w.off + i];
    return v;
}

// The points of the burst and of frame 25's radial piece and frame 27's particle: the calls each makes
// from there and the request fields it writes from its registers (seen at the first spawner call).
TEST(TvsKindDMode17Entries, SpawnPoints) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t tick;
        std::vector<reg_set> regs;
        std::vector<uint32_t> calls;
        std::vector<field> seen;
    } rows[] = {
        // clang-format off
        {"the burst's code word from R3 at R4 + R0", 0x06095364, 5, 1, {{0, 50}, {3, 0x1234}, {4, REQ}},
         {PIECE, PIECE, PIECE}, {{50, 2, 0x1234}, {55, 1, 1}, {46, 2, 7}, {42, 2, 0xAAAA}}},
        {"the third piece", 0x06095384, 5, 1, {}, {PIECE}, {{50, 2, 0xAAAA}}},
        {"frame 25's code on T", 0x06095394, 0, 2, {{T_BIT, 1}}, {SINE, COSINE, RADIAL},
         {{4, 4, X}, {8, 4, Y - 0x200 * 0x3800}, {16, 4, (0x278u + 1) << 7}, {40, 2, 32}, {42, 2, 0x200},
          {52, 1, 11}, {54, 1, 22}, {50, 2, 0x1890}, {55, 1, 0}}},
        {"not on T clear", 0x06095394, 25, 2, {{T_BIT, 0}}, {}, {}},
        {"the height from R0 and R3", 0x06095504, 0, 1, {{0, 132}, {3, 0x100}}, {SINE, COSINE, RADIAL},
         {{4, 4, 0xAAAAAAAA}, {8, 4, Z - 0x100 * 0x3800}, {12, 4, Z}}},
        {"the sine from R0, the cosine of R12", 0x06095524, 0, 1, {{0, 0x123}, {12, 0x200}}, {COSINE, RADIAL},
         {{12, 4, 0xAAAAAAAA}, {16, 4, 0x123u << 7}, {20, 4, 0u - (0x202u << 7)}}},
        {"the speeds from R2, R4 and R3", 0x06095534, 0, 1, {{2, 5}, {4, (uint32_t)-3}, {3, 9}}, {RADIAL},
         {{16, 4, 5u << 7}, {20, 4, 3u << 7}, {24, 4, 0}, {36, 4, 0}, {40, 2, 9}, {42, 2, 0x200}}},
        {"byte +52 from R3", 0x06095564, 0, 1, {{3, 9}}, {RADIAL}, {{42, 2, 0xAAAA}, {52, 1, 9}, {54, 1, 22}}},
        {"the code word, then frame 27's particle", 0x06095574, 27, 4, {{0, 50}, {3, 0x1890}, {4, REQ}},
         {RADIAL, PARTICLE}, {{52, 1, 0xAA}, {50, 2, 0x1890}, {55, 1, 0}, {46, 2, 7}}},
        {"frame 27's tick 0 on T", 0x060955C4, 27, 1, {{T_BIT, 1}}, {SOUND, TARGET, RAMP}, {}},
        {"T clear: no ramp", 0x060955C4, 27, 1, {{T_BIT, 0}}, {}, {}},
        {"the ramp's targets from R4 to R6, then the particle", 0x060955D4, 27, 8, {{4, 5}, {5, 6}, {6, 7}},
         {TARGET, RAMP, PARTICLE}, {{42, 2, 32}, {16, 4, 0}, {28, 4, 0}, {32, 4, 0x400}, {52, 1, 17}, {54, 1, 2}, {46, 2, 0}}},
        {"the particle's +54 from R1 at R13 + R0", 0x06095694, 0, 1, {{0, 54}, {1, 9}}, {PARTICLE},
         {{52, 1, 0xAA}, {54, 1, 9}, {50, 2, 0x1890}, {55, 1, 1}, {46, 2, 0}}},
        // clang-format on
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter x;
        x.f.put8(A + 87, r.frame);
        x.f.put16(A + 84, r.tick);
        x.run_inner(r.entry, r.regs);
        EXPECT_EQ(x.callees(), r.calls);
        if (!r.seen.empty()) {
            ASSERT_FALSE(x.seen.empty());
            for (const field &w : r.seen) EXPECT_EQ(at(x.seen[0], w), w.v) << "+" << w.off;
        }
        if (r.entry == 0x060955C4 && r.calls.size() == 3) {
            EXPECT_EQ(x.f.calls[0].r[4], 34u);
            for (const call_rec &c : x.f.calls)
                if (c.addr == TARGET) {
                    EXPECT_EQ(c.r[4] | c.r[5] | c.r[6], 0u);
                }
        }
        if (r.entry == 0x060955D4) {
            ASSERT_GE(x.f.calls.size(), 1u);
            const call_rec *t = nullptr;
            for (const call_rec &c : x.f.calls)
                if (c.addr == TARGET) t = &c;
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->r[4], 5u);
            EXPECT_EQ(t->r[6], 7u);
        }
        EXPECT_EQ(x.f.get32(A + 156), 1u);  // the tick counted
        EXPECT_EQ(x.f.get8(CAMERA + 0), 1u);
    }
}

// The camera points: 060956B4 tests R5 against the edges of the record R4 (R0 = 408), 060956C4 appends
// at the count of R3, 060956E4 writes the height from R1 at R3 and the depth 128 further on.
TEST(TvsKindDMode17Entries, CameraPoints) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t count;
        std::vector<reg_set> regs;
        bool offered;
        uint32_t x_at, y_at, z_at;  // list entries written (0: none)
        uint32_t x, y;
    } rows[] = {
        // clang-format off
        {"R5 inside", 0x060956B4, 2, {{0, 408}, {4, CAMERA}, {5, 0x300000}}, true, CAMERA + 4 + 8, CAMERA + 132 + 8,
         CAMERA + 260 + 8, X, Y - 0x1000000},
        {"R5 on the left edge", 0x060956B4, 2, {{0, 408}, {4, CAMERA}, {5, 0}}, false, 0, 0, 0, 0, 0},
        {"R5 on the right edge", 0x060956B4, 2, {{0, 408}, {4, CAMERA}, {5, 0x10000000}}, false, 0, 0, 0, 0, 0},
        {"the append", 0x060956C4, 5, {{3, CAMERA}, {4, CAMERA}}, true, CAMERA + 4 + 20, CAMERA + 132 + 20,
         CAMERA + 260 + 20, X, Y - 0x1000000},
        {"a full list", 0x060956C4, 32, {{3, CAMERA}, {4, CAMERA}}, false, 0, 0, 0, 0, 0},
        {"the height from R1 at R3", 0x060956E4, 3, {{1, 0x20}, {3, CAMERA + 132 + 40}, {4, CAMERA}}, true, 0,
         CAMERA + 132 + 40, CAMERA + 260 + 40, 0, Y - 0x200000},
        // clang-format on
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter x;
        x.f.put8(CAMERA + 0, r.count);
        x.f.fill(CAMERA + 4, CAMERA + 388, 0x55);
        x.run_inner(r.entry, r.regs);
        EXPECT_EQ(x.f.get8(CAMERA + 0), r.count + (r.offered ? 1u : 0u));
        if (r.x_at) {
            EXPECT_EQ(x.f.get32(r.x_at), r.x);
        }
        if (r.y_at) {
            EXPECT_EQ(x.f.get32(r.y_at), r.y);
            EXPECT_EQ(x.f.get32(r.z_at), Z);
        }
        if (!r.offered) {
            x.f.expect_ram_only({{A + 156, A + 160}});
        }
        EXPECT_EQ(x.f.get32(A + 156), 1u);
    }
}

// From the head: the bursts by the tick counter +156 (not the frame timer), sound 38 on the first tick
// of frames 25 and 26, frame 25's child every 16 ticks.
TEST(TvsKindDMode17Entries, HeadTicks) {
    struct {
        const char *name;
        uint8_t frame;
        uint16_t tick;
        uint32_t counter;
        std::vector<uint32_t> calls;  // sound, spawners, ramps, allocations
    } rows[] = {
        {"burst on counter 8", 5, 3, 8, {SOUND, PIECE, PIECE, PIECE}},
        {"no burst on counter 9", 5, 4, 9, {}},
        {"frame 26's first tick", 26, 0, 9, {SOUND}},
        {"frame 26 later", 26, 1, 9, {}},
        {"frame 25's first tick",
         25,
         0,
         9,
         {SOUND, TARGET, RAMP, k0::F_060094F4, k0::F_06009478, SINE, COSINE, RADIAL}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter x;
        x.f.stub_ret(k0::F_060094F4, 3);
        x.f.stub_ret(k0::F_06009478, 0);
        x.f.put8(A + 87, r.frame);
        x.f.put16(A + 84, r.tick);
        x.f.put32(A + 156, r.counter);
        x.f.c.r[4] = A;
        x.f.run(0x06095142);
        std::vector<uint32_t> calls;
        for (const call_rec &c : x.f.calls)
            if (c.addr != k0::F_0601B7A4 && c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC &&
                c.addr != k0::F_06012336 && c.addr != 0x06070E92)
                calls.push_back(c.addr);
        EXPECT_EQ(calls, r.calls);
        for (const call_rec &c : x.f.calls) {
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], r.frame == 5 ? 23u : 38u);
            }
            if (c.addr == k0::F_060094F4) {
                EXPECT_EQ(c.r[4], 320u);
            }
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(c.r[7], 0x0607D544u);
            }
        }
        EXPECT_EQ(x.f.get32(A + 156), r.counter + 1);
    }
}

// From the head: a lightning draw (the first of the two tests fires: its line twice, colour 81 + the
// draw mod 6), and a burst's point from its two draws and the facing.
TEST(TvsKindDMode17Entries, HeadLightningAndBurst) {
    {
        fighter x;
        std::vector<std::vector<uint8_t>> lines;
        x.f.stub(0x06070E92, [&x, &lines](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x060E235Cu);
            lines.push_back(x.f.get_bytes(0x060E235C, 28));
        });
        x.f.random_script({0x10, 0x0B, 0x20, 0x0B});
        x.f.put8(A + 87, 2);
        x.f.c.r[4] = A;
        x.f.run(0x06095142);
        ASSERT_EQ(lines.size(), 4u);
        const field want[] = {
            {0, 4, X}, {4, 4, Y - 0x200 * 0x6000}, {8, 4, Z}, {12, 4, X}, {16, 4, Y}, {20, 4, Z}, {24, 2, 86},
            {26, 2, 4}};
        for (const field &w : want) EXPECT_EQ(at(lines[0], w), w.v) << "+" << w.off;
        EXPECT_EQ(lines[1], lines[0]);
        EXPECT_EQ(x.f.get32(A + 128), Y);
    }
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        fighter x;
        x.f.stub(0x06070E92);
        x.f.random_script({1, 1, 0x00000007, 0x00000061});
        x.f.put8(A + 87, 5);
        x.f.put8(A + 187, facing);
        x.f.put16(A + 166, 0x100);
        x.f.put32(A + 156, 4);
        x.f.c.r[4] = A;
        x.f.run(0x06095142);
        ASSERT_EQ(x.seen.size(), 3u);
        const uint32_t ox = (uint32_t)(7 - 32) * (facing ? 1u : (uint32_t)-1);
        EXPECT_EQ(at(x.seen[0], {4, 4, 0}), X - ((0x100u * ox) << 8));
        EXPECT_EQ(at(x.seen[0], {8, 4, 0}), Y - ((1u * 0x200u) << 8));
        EXPECT_EQ(at(x.seen[0], {12, 4, 0}), Z);
        const field want[] = {{16, 4, 0xC000}, {20, 4, 0xC000}, {24, 4, 0xC000}, {42, 2, 0x100},
                              {52, 1, 66},     {54, 1, 0},      {50, 2, 0x1840}, {46, 2, 7}};
        for (const field &w : want) EXPECT_EQ(at(x.seen[0], w), w.v) << "+" << w.off;
    }
    {
        fighter x;
        x.f.random_script({0xFE000010, 0x01800005, 0xFE000020});
        x.f.put8(A + 87, 27);
        x.f.put16(A + 84, 4);
        x.f.c.r[4] = A;
        x.f.run(0x06095142);
        ASSERT_EQ(x.seen.size(), 1u);
        EXPECT_EQ(at(x.seen[0], {4, 4, 0}), X + 0x10 - 0x1000000);
        EXPECT_EQ(at(x.seen[0], {8, 4, 0}), 0u - 5 - 0x400000);
        EXPECT_EQ(at(x.seen[0], {12, 4, 0}), 0x20u - 0xA00000);
    }
    {
        fighter x;
        x.f.put32(0x0601DD80, 0x80);
        x.f.put8(A + 87, 25);
        x.f.put16(A + 84, 40);
        x.f.c.r[4] = A;
        x.f.run(0x06095142);
        EXPECT_EQ(x.f.get32(0x0601DD80), 0x81u);
    }
}

}  // namespace
