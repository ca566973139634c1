// Kind A's mode 37 at TVS.BIN's addresses: the fan of pieces on the first tick of frame 3 (count, angles,
// mirroring, a full task table), one piece's placement and fields, the animation end, and the routine
// entered at its end test, its allocation's delay slot and the two halves of a piece's set-up.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, P = GT_SCRATCH + 0x400, REQUEST = 0x060E2324;
constexpr uint32_t HANDLER = 0x0607CABA, STATS = 0x06070904, EFFECT = 0x060794CC, ACTION9 = 0x0606D9BC,
                   STAND = 0x0606BED0;

// The callees stubbed: sine and cosine from the given values, the records, the allocation giving the
// piece P, the clearers, the stats copy, the sound, the effect and the two setters.
void stub_all(guest_fixture &f, uint32_t sine = 0, uint32_t cosine = 0) {
    tvs_stub_arith(f);
    f.stub_ret(k0::F_06009764, sine);
    f.stub_ret(k0::F_06009772, cosine);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, P);
    for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u, STATS, k0::F_060082B4,
                       EFFECT, ACTION9, STAND})
        f.stub(a);
}

int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

std::vector<uint32_t> angles(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr == k0::F_06009764) v.push_back(c.r[4]);
    return v;
}

// The fighter on the first tick of frame 3.
void frame3(guest_fixture &f, uint8_t power, uint8_t facing) {
    f.put16(F + 84, 0);
    f.put8(F + 87, 3);
    f.put8(F + 268, power);
    f.put8(F + 187, facing);
    f.c.r[4] = F;
}

// n = +268 >> 2, at most 6: n + 1 pieces from 256 - 32n in steps of 64, mirrored (1024 - a) facing
// left; each run looked for from record 11 to 528 with the piece handler, with sound 29 and an effect.
TEST(TvsKindAMode37, FanCountAndAngles) {
    const struct {
        const char *name;
        uint8_t power, facing;
        std::vector<uint32_t> angles;
    } rows[] = {
        {"power 0: one piece straight", 0, 0, {256}},
        {"power 3 still one", 3, 0, {256}},
        {"power 4: two", 4, 0, {224, 288}},
        {"power 27: seven", 27, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"power 255 capped at seven", 255, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"facing left mirrored", 8, 1, {832, 768, 704}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        f.fill(GT_STACK_TOP - 64, GT_STACK_TOP, 0xEE);  // the locals start as garbage
        frame3(f, r.power, r.facing);
        f.run(0x0608CEE4);
        EXPECT_EQ(angles(f), r.angles);
        std::vector<uint32_t> cos_angles;
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_06009772) cos_angles.push_back(c.r[4]);
            if (c.addr == k0::F_060094F4) {
                EXPECT_EQ(c.r[4], 320u);
            }
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 11u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(c.r[7], HANDLER);
            }
            if (c.addr == k0::F_060082B4) {
                EXPECT_EQ(c.r[4], 29u);
            }
            if (c.addr == EFFECT) {
                EXPECT_EQ(c.r[4], REQUEST);
            }
        }
        EXPECT_EQ(cos_angles, r.angles);
        const int n = (int)r.angles.size();
        EXPECT_EQ(count(f, k0::F_06009478), n);
        EXPECT_EQ(count(f, k0::F_060082B4), n);
        EXPECT_EQ(count(f, EFFECT), n);
        EXPECT_EQ(count(f, STAND) + count(f, ACTION9), 0);
    }
}

// A full task table for the second of three pieces: no clearing, sound or effect for it, the angle
// still advances and the third piece is made.
TEST(TvsKindAMode37, FullTableSkipsThatPieceOnly) {
    guest_fixture f(&tvs_module);
    stub_all(f);
    int asked = 0;
    f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = ++asked == 2 ? 0u : P; });
    frame3(f, 8, 0);
    f.run(0x0608CEE4);
    EXPECT_EQ(angles(f), (std::vector<uint32_t>{192, 256, 320}));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(count(f, 0x0606E1CC), 2);
    EXPECT_EQ(count(f, STATS), 2);
    EXPECT_EQ(count(f, k0::F_060082B4), 2);
    EXPECT_EQ(count(f, EFFECT), 2);
}

// One piece (power 3: n = 0, accelerations 0x4000 + 3 x 512) with sine -128 and cosine -64, width 2 and
// height 3: its place ahead and above (the offsets' divisions truncated toward 0), its speeds along the
// angle, its fields from the fighter, and the effect request at it with +0 left as it was.
TEST(TvsKindAMode37, PiecePlacementAndFields) {
    const struct {
        const char *name;
        uint8_t facing;
        uint32_t x;
    } rows[] = {{"facing right", 0, 0x1000000u + 0x5800u - 0x40u},
                {"facing left", 1, 0x1000000u - 0x5800u - 0x40u}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f, 0xFF80, 0xFFC0);
        f.fill(P, P + 280, 0xEE);
        f.fill(REQUEST, REQUEST + 56, 0xEE);
        frame3(f, 3, r.facing);
        f.put32(F + 124, 0x1000000);
        f.put32(F + 128, 0x800000);
        f.put32(F + 132, 0x30000);
        f.put16(F + 164, 0x120);
        f.put16(F + 166, 2);
        f.put16(F + 168, 3);
        f.put16(F + 174, 0x41);
        f.put8(F + 259, 0x59);
        f.put8(F + 261, 0x61);
        f.run(0x0608CEE4);
        EXPECT_EQ(f.get32(P + 124), r.x);
        EXPECT_EQ(f.get32(P + 128), 0x800000u - 3u * 0x4200u);  // (-64 x 3) / 256 = 0
        EXPECT_EQ(f.get32(P + 132), 0x30000u);
        EXPECT_EQ(f.get32(P + 136), 0u - 2048u);
        EXPECT_EQ(f.get32(P + 140), 1024u);
        EXPECT_EQ(f.get32(P + 144), 0u);
        for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(f.get32(P + off), 0x4600u) << off;
        EXPECT_EQ(f.get8(P + 186), 1u);
        EXPECT_EQ(f.get8(P + 86), 7u);
        EXPECT_EQ(f.get8(P + 263), 5u);
        EXPECT_EQ(f.get16(P + 160), 0x40u);
        EXPECT_EQ(f.get8(P + 187), r.facing);
        EXPECT_EQ(f.get16(P + 174), 0x42u);
        EXPECT_EQ(f.get16(P + 164), 0x120u);
        EXPECT_EQ(f.get16(P + 182), 128u);
        EXPECT_EQ(f.get8(P + 259), 0x59u);
        EXPECT_EQ(f.get8(P + 261), 0x61u);
        EXPECT_EQ(f.get32(P + 8), F);
        std::vector<std::pair<uint32_t, uint32_t>> clears;
        for (const call_rec &c : f.calls)
            if (c.addr >= 0x0606E1CC && c.addr <= 0x0606E288) clears.emplace_back(c.addr, c.r[4]);
        EXPECT_EQ(clears, (std::vector<std::pair<uint32_t, uint32_t>>{{0x0606E1CC, P},
                                                                      {0x0606E1D4, P + 76},
                                                                      {0x0606E20A, P + 100},
                                                                      {0x0606E22C, P + 120},
                                                                      {0x0606E288, P + 196}}));
        for (const call_rec &c : f.calls)
            if (c.addr == STATS) {
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], P);
            }
        EXPECT_EQ(f.get32(REQUEST + 0), 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(REQUEST + 4), r.x);
        EXPECT_EQ(f.get32(REQUEST + 8), 0x800000u - 3u * 0x4200u);
        EXPECT_EQ(f.get32(REQUEST + 12), 0x30000u);
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(REQUEST + off), 0u) << off;
        EXPECT_EQ(f.get16(REQUEST + 42), 0x120u);
        EXPECT_EQ(f.get16(REQUEST + 46), 0x42u);
        EXPECT_EQ(f.get16(REQUEST + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQUEST + 52), 16u);
        EXPECT_EQ(f.get8(REQUEST + 54), 0u);
        EXPECT_EQ(f.get8(REQUEST + 55), r.facing);
    }
}

// Fires only on the tick of frame 3 with the timer at 0; at the animation end (+88 = 1) the fighter
// stands, or takes action 9 with the gauge below 0, with R4 = the fighter; otherwise it returns.
TEST(TvsKindAMode37, FiringAndAnimationEnd) {
    const struct {
        const char *name;
        uint16_t timer;
        uint8_t frame, end;
        int16_t gauge;
        int pieces;
        uint32_t tail;
    } rows[] = {
        {"timer running", 1, 3, 0, 0, 0, 0},
        {"frame 2", 0, 2, 0, 0, 0, 0},
        {"end, gauge 0: stands", 0, 2, 1, 0, 0, STAND},
        {"end, gauge -1: action 9", 1, 4, 1, -1, 0, ACTION9},
        {"fires on its last frame", 0, 3, 1, -1, 1, ACTION9},
        {"end flag 2 is no end", 0, 2, 2, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        frame3(f, 0, 0);
        f.put16(F + 84, r.timer);
        f.put8(F + 87, r.frame);
        f.put8(F + 88, r.end);
        f.put16(F + 246, (uint16_t)r.gauge);
        f.run(0x0608CEE4);
        EXPECT_EQ(count(f, k0::F_06009478), r.pieces);
        EXPECT_EQ(count(f, STAND), r.tail == STAND ? 1 : 0);
        EXPECT_EQ(count(f, ACTION9), r.tail == ACTION9 ? 1 : 0);
        for (const call_rec &c : f.calls)
            if (c.addr == STAND || c.addr == ACTION9) {
                EXPECT_EQ(c.r[4], F);
            }
    }
}

// The routine's frame as its head leaves it (R14 to R8, PR, MACL, then the count, the piece counter
// and the sine); returns the stack top before it.
uint32_t push_frame(guest_fixture &f, uint32_t counter, uint32_t total, uint16_t sine) {
    const uint32_t top = f.c.r[15];
    for (uint32_t w :
         {0xE14u, 0xE13u, 0xE12u, 0xE11u, 0xE10u, 0xE09u, 0xE08u, (uint32_t)SH2_SENTINEL_PR, 0x77u})
        f.push_arg(w);
    f.push_arg(total);
    f.push_arg(counter << 16);
    f.push_arg((uint32_t)sine << 16);
    f.c.r[12] = F;
    f.c.r[13] = REQUEST;
    f.c.r[10] = 256;
    f.c.r[11] = 0;
    return top;
}

void expect_popped(const guest_fixture &f, uint32_t top) {
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0xE14u);
    EXPECT_EQ(f.c.r[12], 0xE12u);
    EXPECT_EQ(f.c.r[8], 0xE08u);
    EXPECT_EQ(f.c.macl, 0x77u);
}

// The inner entries with the frame pushed: each goes on to the end of the piece (and to the next one
// while the counter is below the count), then the end test pops the frame.
TEST(TvsKindAMode37, InnerEntries) {
    {
        SCOPED_TRACE("end test: action 9");
        guest_fixture f(&tvs_module);
        stub_all(f);
        const uint32_t top = push_frame(f, 0, 1, 0);
        f.put8(F + 88, 1);
        f.put16(F + 246, 0x8000);
        EXPECT_EQ(f.run_raw(0x0608CF10), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(count(f, ACTION9), 1);
        expect_popped(f, top);
    }
    {
        SCOPED_TRACE("delay slot with a piece, the last one");
        guest_fixture f(&tvs_module);
        stub_all(f);
        const uint32_t top = push_frame(f, 0, 1, 0xFF80);
        f.c.r[0] = P;
        f.c.r[9] = 256;
        f.c.r[8] = (uint32_t)-64;
        EXPECT_EQ(f.run_raw(0x0608CF8C), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(f.get8(P + 86), 7u);
        EXPECT_EQ(f.get32(P + 136), 0u - 2048u);
        EXPECT_EQ(f.get32(P + 140), 1024u);
        EXPECT_EQ(count(f, k0::F_06009478), 0);
        EXPECT_EQ(count(f, EFFECT), 1);
        expect_popped(f, top);
    }
    {
        SCOPED_TRACE("delay slot without a piece: on to the next angle");
        guest_fixture f(&tvs_module);
        stub_all(f);
        const uint32_t top = push_frame(f, 0, 2, 0);
        f.c.r[0] = 0;
        f.c.r[9] = 256;
        EXPECT_EQ(f.run_raw(0x0608CF8C), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(angles(f), (std::vector<uint32_t>{320}));
        EXPECT_EQ(count(f, 0x0606E1CC), 1);
        expect_popped(f, top);
    }
    {
        SCOPED_TRACE("second half of the set-up");
        guest_fixture f(&tvs_module);
        stub_all(f);
        f.fill(P, P + 280, 0xEE);
        const uint32_t top = push_frame(f, 0, 1, 0);
        f.c.r[14] = P;
        f.c.r[3] = 0x4A00;
        f.c.r[0] = 152;
        f.put16(F + 174, 5);
        EXPECT_EQ(f.run_raw(0x0608D0C0), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(f.get32(P + 156), 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(P + 152), 0x4A00u);
        EXPECT_EQ(f.get32(P + 148), 0x4A00u);
        EXPECT_EQ(f.get16(P + 174), 6u);
        EXPECT_EQ(f.get16(REQUEST + 46), 6u);
        EXPECT_EQ(count(f, STATS), 1);
        EXPECT_EQ(count(f, k0::F_060082B4), 1);
        EXPECT_EQ(count(f, EFFECT), 1);
        expect_popped(f, top);
    }
    {
        SCOPED_TRACE("the effect and the loop end");
        guest_fixture f(&tvs_module);
        stub_all(f);
        const uint32_t top = push_frame(f, 0, 1, 0);
        f.c.r[14] = P;
        f.c.r[3] = 0x123;
        f.c.r[2] = 16;
        f.c.r[0] = 42;
        f.put16(P + 160, 0x40);
        EXPECT_EQ(f.run_raw(0x0608D122), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(f.get16(REQUEST + 42), 0x123u);
        EXPECT_EQ(f.get8(REQUEST + 52), 16u);
        EXPECT_EQ(f.get16(REQUEST + 50), 0x1840u);
        EXPECT_EQ(count(f, EFFECT), 1);
        EXPECT_EQ(count(f, k0::F_06009478), 0);
        expect_popped(f, top);
    }
}

}  // namespace
