// Fighter kind D's mode 41 at TVS.BIN's addresses: its points inside phase 0 (the particle's z offset,
// the request's fields, the glow and its scale, the tail), the phase ends and the camera points of
// phase 1.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, OBJ = GT_SCRATCH + 0x400;
constexpr uint32_t REQ = 0x060E2324, CAMERA = 0x060E2150, MODE41 = 0x060977EC;
constexpr uint32_t PARTICLE = 0x060794CC, GLOW = 0x0607959A, STAND = 0x0606BED0;
constexpr uint32_t X = 0x00640000, Y = 0x00C80000, Z = 0x00320000, CY = Y - 0x100 * 0x3800;
constexpr uint32_t PAT = 0xAAAAAAAA;  // the request's background

// A register the point takes: Rn = v, or MACL for n = MACL_REG.
constexpr int MACL_REG = 16;
struct reg_set {
    int n;
    uint32_t v;
};
// A request field as seen by a spawner: offset, width (1, 2 or 4), value.
struct field {
    uint32_t off, width, v;
};

struct fighter {
    guest_fixture f{&tvs_module};
    std::vector<std::vector<uint8_t>> particle, glow;  // the request at each spawner call
    fighter() {
        tvs_stub_arith(f);
        f.stub(PARTICLE, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            particle.push_back(f.get_bytes(REQ, 56));
        });
        f.stub(GLOW, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            glow.push_back(f.get_bytes(REQ, 56));
        });
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        for (uint32_t a : {k0::F_060082B4, 0x0606445Cu, 0x06064492u, 0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au,
                           0x0606E22Cu, 0x0606E288u, 0x06070904u})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, OBJ);
        f.fill(A, A + 320, 0);
        f.fill(REQ, REQ + 56, 0xAA);
        f.put32(A + 124, X);
        f.put32(A + 128, Y);
        f.put32(A + 132, Z);
        f.put32(A + 156, 0x200);
        f.put16(A + 164, 0x100);
        f.put16(A + 174, 7);
        f.put8(A + 187, 1);
    }
    // The routine's frame pushed (R14 .. R8, PR, MACL) with R8 to R14 as the routine keeps them in
    // phase 0, then the point run; it must pop the frame and return.
    void run_inner(uint32_t entry, const std::vector<reg_set> &regs) {
        const uint32_t top = f.c.r[15], pr = f.c.pr;
        for (uint32_t w : {0x14u, 0x13u, 0x12u, 0x11u, 0x10u, 0x9u, 0x8u, pr, 0x4Du}) f.push_arg(w);
        f.c.r[14] = A;
        f.c.r[13] = REQ;
        f.c.r[12] = 0;
        f.c.r[11] = 0x1840;
        f.c.r[10] = 0x3800;
        f.c.r[9] = 0x06012336;
        f.c.r[8] = 0x0601BBBC;
        for (const reg_set &g : regs) {
            if (g.n == MACL_REG)
                f.c.macl = g.v;
            else
                f.c.r[g.n] = g.v;
        }
        EXPECT_EQ(f.run_raw(entry), pr);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x14u);
        EXPECT_EQ(f.c.r[8], 0x8u);
        EXPECT_EQ(f.c.macl, 0x4Du);
    }
};

uint32_t at(const std::vector<uint8_t> &b, const field &w) {
    uint32_t v = 0;
    for (uint32_t i = 0; i < w.width; ++i) v = v << 8 | b[w.off + i];
    return v;
}

// The particle's points: each resumes with the registers it gives and writes the request from there on
// (the fields before it keep what they held); the glow follows at the centre.
TEST(TvsKindDMode41, ParticlePoints) {
    struct {
        const char *name;
        uint32_t entry;
        std::vector<reg_set> regs;
        std::vector<field> seen;  // at the particle's call
    } rows[] = {
        {"after the third random number",
         0x06097880,
         {{0, 0x00D45678}},
         {{4, 4, PAT}, {12, 4, Z + 0x145678 - 0x600000}, {28, 4, X}, {32, 4, CY}, {0, 4, A}}},
        {"the remainder from R1", 0x06097884, {{0, 7}, {1, 0x00D00000}}, {{12, 4, Z + 0x100000 - 0x600000}}},
        {"the remainder's delay slot: R0 = R2", 0x06097888, {{0, 7}, {2, 0x300000}}, {{12, 4, Z - 0x300000}}},
        {"the absolute value's delay slot: R0 as it is",
         0x0609788C,
         {{0, 0x10000}},
         {{12, 4, Z + 0x10000 - 0x600000}}},
        {"the offset from R0", 0x06097890, {{0, 0x700000}}, {{12, 4, Z + 0x100000}}},
        {"z added to R0", 0x06097894, {{0, 5}}, {{12, 4, Z + 5}}},
        {"R0 stored", 0x06097898, {{0, 7}}, {{8, 4, PAT}, {12, 4, 7}, {24, 4, 0}}},
        {"the speeds", 0x0609789C, {}, {{12, 4, PAT}, {24, 4, 0}, {20, 4, 0}, {16, 4, 0}, {28, 4, X}}},
        {"from +20", 0x0609789E, {}, {{24, 4, PAT}, {20, 4, 0}, {16, 4, 0}, {28, 4, X}}},
        {"the centre", 0x060978B0, {}, {{28, 4, PAT}, {32, 4, CY}, {36, 4, Z}, {42, 2, 64}}},
        {"+42", 0x060978D0, {}, {{36, 4, PAT}, {42, 2, 64}, {52, 1, 17}, {54, 1, 19}}},
        {"+52", 0x060978D4, {}, {{42, 2, 0xAAAA}, {52, 1, 17}}},
        {"+54", 0x060978D8, {}, {{52, 1, 0xAA}, {54, 1, 19}, {50, 2, 0x1840}}},
        {"+50", 0x060978DC, {}, {{54, 1, 0xAA}, {50, 2, 0x1840}, {55, 1, 1}}},
        {"+55", 0x060978E0, {}, {{50, 2, 0xAAAA}, {55, 1, 1}, {46, 2, 7}}},
        {"+46", 0x060978E4, {}, {{55, 1, 0xAA}, {46, 2, 7}, {0, 4, A}}},
        {"the owner and the call", 0x060978E8, {}, {{46, 2, 0xAAAA}, {0, 4, A}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter x;
        x.f.put16(A + 180, 2);
        x.run_inner(r.entry, r.regs);
        ASSERT_EQ(x.particle.size(), 1u);
        for (const field &w : r.seen) EXPECT_EQ(at(x.particle[0], w), w.v) << "+" << w.off;
        ASSERT_EQ(x.glow.size(), 1u);
        EXPECT_EQ(at(x.glow[0], {4, 4, 0}), X);
        EXPECT_EQ(at(x.glow[0], {8, 4, 0}), CY);
        EXPECT_EQ(x.f.get16(A + 180), 3u);
        EXPECT_EQ(x.f.get32(A + 156), 0x204u);
    }
}

// The glow's points: from x, y, z, then its scale from the charge (R3), the scale (R2), their product
// (MACL, then R1) divided by 256, then its bytes; the owner's delay slot writes the owner and no particle.
TEST(TvsKindDMode41, GlowPoints) {
    struct {
        const char *name;
        uint32_t entry;
        std::vector<reg_set> regs;
        std::vector<field> seen;  // at the glow's call
    } rows[] = {
        {"the owner's delay slot", 0x060978EC, {}, {{0, 4, A}, {4, 4, X}, {42, 2, 2 * 0x100}}},
        {"x",
         0x060978F0,
         {},
         {{0, 4, PAT},
          {4, 4, X},
          {8, 4, CY},
          {12, 4, Z},
          {42, 2, 0x200},
          {52, 1, 11},
          {54, 1, 0},
          {50, 2, 0x1840},
          {55, 1, 1},
          {46, 2, 6}}},
        {"y", 0x060978F4, {}, {{4, 4, PAT}, {8, 4, CY}}},
        {"z", 0x060978FA, {}, {{8, 4, PAT}, {12, 4, Z}}},
        {"the charge read", 0x060978FE, {}, {{12, 4, PAT}, {42, 2, 0x200}}},
        {"the charge from R3", 0x06097902, {{3, 0x400}}, {{42, 2, 0x400}}},
        {"R2 times R3", 0x06097904, {{2, 0x200}, {3, 0x300}}, {{42, 2, 0x600}}},
        {"MACL", 0x06097906, {{MACL_REG, 0x12300}}, {{42, 2, 0x123}}},
        {"R1, truncated toward zero", 0x06097908, {{1, (uint32_t)-0x1FF}}, {{42, 2, 0xFFFF}}},
        {"the bytes", 0x06097928, {}, {{42, 2, 0xAAAA}, {52, 1, 11}, {54, 1, 0}, {46, 2, 6}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter x;
        x.f.put16(A + 180, 3);
        x.run_inner(r.entry, r.regs);
        EXPECT_TRUE(x.particle.empty());
        ASSERT_EQ(x.glow.size(), 1u);
        for (const field &w : r.seen) EXPECT_EQ(at(x.glow[0], w), w.v) << "+" << w.off;
        EXPECT_EQ(x.f.get16(A + 180), 4u);
    }
}

// The tail at 0609793C and the phase ends: the charge step and the count (the phase changes at 144 or
// more and returns); from 0609793C a phase byte of 1 runs phase 1's code too. Phase 1 ends at 256 or
// more, phase 2 stands once its count passes 63.
TEST(TvsKindDMode41, TailAndPhaseEnds) {
    const std::vector<uint32_t> PHASE1_START = {k0::F_060082B4, 0x0606445C, 0x06064492, k0::F_060094F4,
                                                k0::F_06009478, 0x0606E1CC, 0x0606E1D4, 0x0606E20A,
                                                0x0606E22C,     0x0606E288, 0x06070904};
    const std::vector<uint32_t> PHASE1_CALLS = {k0::F_060094F4, k0::F_06009478, 0x0606E1CC, 0x0606E1D4,
                                                0x0606E20A,     0x0606E22C,     0x0606E288, 0x06070904};
    struct {
        const char *name;
        uint32_t entry;
        uint8_t phase;
        uint16_t count;
        uint32_t charge;
        uint8_t phase_after;
        uint16_t count_after;
        uint32_t charge_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        // clang-format off
        {"the charge grows", 0x0609793C, 0, 5, 0x20, 0, 6, 0x24, {}},
        {"from 128 it falls", 0x0609793C, 0, 128, 0x200, 0, 129, 0x1E0, {}},
        {"143: phase 1 next", 0x0609793C, 0, 143, 0x20, 1, 0, 0x0, {}},
        {"past the end: phase 1 next", 0x0609793C, 0, 150, 0x20, 1, 0, 0x0, {}},
        {"phase byte 1: its code runs after", 0x0609793C, 1, 9, 0x20, 1, 11, 0x44, PHASE1_CALLS},
        {"phase 1 past its end", MODE41, 1, 300, 0x1800, 2, 0, 0x1800, PHASE1_CALLS},
        {"phase 1's first frame: sound 38 and the ramp", MODE41, 1, 0, 0x20, 1, 1, 0x40, PHASE1_START},
        {"phase 2 at 63 stands", MODE41, 2, 63, 0, 2, 64, 0, {STAND}},
        {"phase 2 past its end stands", MODE41, 2, 70, 0, 2, 71, 0, {STAND}},
        {"phase 2 at 0: the ramp back", MODE41, 2, 0, 0, 2, 1, 0, {0x0606445C, 0x06064492}},
        // clang-format on
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter x;
        x.f.put32(CAMERA + 408, 0);
        x.f.put32(CAMERA + 412, 0);
        x.f.put8(A + 282, r.phase);
        x.f.put16(A + 180, r.count);
        x.f.put32(A + 156, r.charge);
        if (r.entry == MODE41) {
            x.f.c.r[4] = A;
            x.f.run(MODE41);
        } else {
            x.run_inner(r.entry, {});
        }
        std::vector<uint32_t> calls;
        for (const call_rec &c : x.f.calls) calls.push_back(c.addr);
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(x.f.get8(A + 282), r.phase_after);
        EXPECT_EQ(x.f.get16(A + 180), r.count_after);
        EXPECT_EQ(x.f.get32(A + 156), r.charge_after);
    }
}

// Phase 1's camera points: two beside the fighter at the new object's half width while the fighter is
// inside the view, pulled in to 16.0 from an edge; none outside; with no object the width it would have
// had; a full list takes no more points.
TEST(TvsKindDMode41, CameraPoints) {
    struct {
        const char *name;
        uint32_t left, right, run;
        uint8_t count;
        std::vector<uint32_t> xs;  // the points appended
    } rows[] = {
        {"inside", 0, 0x10000000, OBJ, 0, {X + (0x140u << 13), X - (0x140u << 13)}},
        {"on the left edge: none", X, 0x10000000, OBJ, 0, {}},
        {"on the right edge: none", 0, X, OBJ, 0, {}},
        {"near the right edge", 0, X + 0x200000, OBJ, 0, {X + 0x100000, X - (0x140u << 13)}},
        {"near the left edge", X - 0x200000, 0x10000000, OBJ, 0, {X + (0x140u << 13), X - 0x100000}},
        {"no object: the fighter's scale and charge",
         0,
         0x10000000,
         0,
         0,
         {X + (0x140u << 13), X - (0x140u << 13)}},
        {"31 points: one more", 0, 0x10000000, OBJ, 31, {X + (0x140u << 13)}},
        {"a full list", 0, 0x10000000, OBJ, 32, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter x;
        x.f.stub_ret(k0::F_06009478, r.run);
        x.f.put32(CAMERA + 408, r.left);
        x.f.put32(CAMERA + 412, r.right);
        x.f.put8(CAMERA + 0, r.count);
        x.f.put8(A + 282, 1);
        x.f.put16(A + 180, 5);
        x.f.put32(A + 156, 0x40);
        x.f.fill(CAMERA + 4, CAMERA + 388, 0x55);
        x.f.c.r[4] = A;
        x.f.run(MODE41);
        EXPECT_EQ(x.f.get8(CAMERA + 0), r.count + r.xs.size());
        if (r.run == OBJ) {
            EXPECT_EQ(x.f.get32(OBJ + 124), X);
            EXPECT_EQ(x.f.get32(OBJ + 128), Y);
            EXPECT_EQ(x.f.get32(OBJ + 132), Z);
        }
        for (size_t i = 0; i < r.xs.size(); ++i) {
            const uint32_t n = r.count + (uint32_t)i;
            EXPECT_EQ(x.f.get32(CAMERA + 4 + 4 * n), r.xs[i]) << i;
            EXPECT_EQ(x.f.get32(CAMERA + 132 + 4 * n), Y) << i;
            EXPECT_EQ(x.f.get32(CAMERA + 260 + 4 * n), Z) << i;
        }
        if (r.count + r.xs.size() == 32) {
            EXPECT_EQ(x.f.get32(CAMERA + 132), 0x55555555u);
        }
    }
}

// From the head on an even count: the three offsets of the particle come from three draws in turn.
TEST(TvsKindDMode41, HeadParticleDraws) {
    fighter x;
    x.f.random_script({0x100000, 0x200000, 0x300000});
    x.f.c.r[4] = A;
    x.f.run(MODE41);
    ASSERT_EQ(x.particle.size(), 1u);
    EXPECT_EQ(at(x.particle[0], {4, 4, 0}), X + 0x100000 - 0x600000);
    EXPECT_EQ(at(x.particle[0], {8, 4, 0}), CY + 0x200000 - 0x600000);
    EXPECT_EQ(at(x.particle[0], {12, 4, 0}), Z + 0x300000 - 0x600000);
    EXPECT_EQ(x.f.calls[0].addr, k0::F_060082B4);
    EXPECT_EQ(x.f.calls[0].r[4], 46u);
}

}  // namespace
