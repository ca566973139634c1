// Fighter kind 060B49D4's motion modes 27, 28 and 29 at TVS.BIN's addresses: the runs' window, effect
// frames, effect request and end; mode 29's three objects, their fields and return points, the skipped
// object when no records are free, and the end by the gauge. Callees are recorders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, REQUEST = 0x060E2324, X = 0x00200000;
constexpr uint32_t MODE_27 = 0x060B4D18, MODE_28 = 0x060B4DFC, MODE_29 = 0x060B4EE4;
constexpr uint32_t STAND = 0x0606BED0, EFFECT = 0x060794CC, EXHAUSTED = 0x0606D9BC, COUNT = 0x060094F4,
                   ALLOC = 0x06009478, SOUND = 0x060082B4, ATTRS = 0x06070904;
constexpr uint32_t INIT[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// The runs: x moves by the speed along the facing inside the window, the effect on the first tick of an
// effect frame (a tail jump), the end stands and asks for the checks again.
TEST(TvsKindB49d4Modes, Runs) {
    struct row {
        const char *name;
        uint32_t entry, frame, timer, facing, end;
        uint32_t x_after, to, ret;  // to 0: no call
    };
    const row rows[] = {
        {"27 frame 0 still", MODE_27, 0, 0, 0, 0, X, 0, 0},
        {"27 frame 8 still", MODE_27, 8, 0, 0, 0, X, 0, 0},
        {"27 frame 1 effect", MODE_27, 1, 0, 0, 0, X + 0x40000, EFFECT, 0},
        {"27 frame 5 later tick", MODE_27, 5, 2, 0, 0, X + 0x40000, 0, 0},
        {"27 frame 7 facing 1", MODE_27, 7, 0, 1, 0, X - 0x40000, 0, 0},
        {"27 frame 5 facing 1 effect", MODE_27, 5, 0, 1, 0, X - 0x40000, EFFECT, 0},
        {"27 end", MODE_27, 3, 0, 0, 1, X, STAND, 0x060B4D2C},
        {"28 frame 15", MODE_28, 15, 0, 0, 0, X + 0x40000, 0, 0},
        {"28 frame 16 still", MODE_28, 16, 0, 0, 0, X, 0, 0},
        {"28 frame 13 effect", MODE_28, 13, 0, 0, 0, X + 0x40000, EFFECT, 0},
        {"28 frame 9 effect", MODE_28, 9, 0, 1, 0, X - 0x40000, EFFECT, 0},
        {"28 frame 7 no effect", MODE_28, 7, 0, 0, 0, X + 0x40000, 0, 0},
        {"28 end", MODE_28, 1, 0, 0, 1, X, STAND, 0x060B4E10},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub(EFFECT, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REQUEST); });
        f.put32(REQUEST + 0, 0x11111111);
        for (uint32_t o = 16; o <= 36; o += 4) f.put32(REQUEST + o, 0x22222222);
        f.put8(F + 87, r.frame);
        f.put16(F + 84, r.timer);
        f.put8(F + 88, r.end);
        f.put8(F + 187, r.facing);
        f.put32(F + 124, X);
        f.put32(F + 128, 0x00300000);
        f.put32(F + 132, 0x00050000);
        f.put32(F + 136, 0x40000);
        f.put16(F + 164, 0x0110);
        f.put16(F + 174, 9);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(f.get32(F + 124), r.x_after);
        if (r.to == 0) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, r.to);
        if (r.to == STAND) {
            EXPECT_EQ(f.calls[0].pr, r.ret);
            EXPECT_EQ(f.get8(F + 274), 1u);
            EXPECT_EQ(f.get8(F + 273), 7u);
        } else {
            EXPECT_EQ(f.get32(REQUEST + 0), 0x11111111u);  // the owner is not written
            EXPECT_EQ(f.get32(REQUEST + 4), r.x_after);
            EXPECT_EQ(f.get32(REQUEST + 8), 0x00300000u);
            EXPECT_EQ(f.get32(REQUEST + 12), 0x00050000u);
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(REQUEST + o), 0u) << o;
            EXPECT_EQ(f.get16(REQUEST + 42), 0x0220u);
            EXPECT_EQ(f.get8(REQUEST + 52), 65u);
            EXPECT_EQ(f.get8(REQUEST + 54), 0u);
            EXPECT_EQ(f.get16(REQUEST + 50), 0x0080u);
            EXPECT_EQ(f.get8(REQUEST + 55), 1u - r.facing);
            EXPECT_EQ(f.get16(REQUEST + 46), 9u);
        }
    }
}

// Mode 29's end: the exhausted state with the gauge below 0, else standing (a tail jump each).
TEST(TvsKindB49d4Modes, Mode29End) {
    for (uint32_t gauge : {0xFFFFu, 0u}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        f.stub(EXHAUSTED);
        f.put8(F + 88, 1);
        f.put16(F + 246, gauge);
        f.c.r[4] = F;
        f.run(MODE_29);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, gauge == 0 ? STAND : EXHAUSTED);
        EXPECT_EQ(f.calls[0].r[4], F);
    }
}

struct spawn_world {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> free_runs;  // what the allocator hands out in turn (0: none free)
    size_t next = 0;
    explicit spawn_world(std::vector<uint32_t> runs) : free_runs(std::move(runs)) {
        f.stub(COUNT, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(ALLOC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            c.r[0] = next < free_runs.size() ? free_runs[next++] : 0;
        });
        for (uint32_t a : INIT) f.stub(a);
        f.stub(ATTRS);
        f.stub(SOUND);
        f.stub(0x060794CC);
        f.put32(F + 124, X);
        f.put32(F + 128, 0x00600000);
        f.put32(F + 132, 0x00070000);
        f.put16(F + 164, 0x0100);
        f.put16(F + 166, 0x0100);
        f.put16(F + 168, 0x0100);
        f.put16(F + 174, 5);
        f.put8(F + 259, 0x21);
        f.put8(F + 261, 0x43);
        f.put8(F + 268, 3);
        f.c.r[4] = F;
    }
};

// Frame 2: the first object with its sound, the second linked from +196; the calls at their return
// points, each initialiser on its block.
TEST(TvsKindB49d4Modes, Mode29Frame2) {
    constexpr uint32_t A = GT_SCRATCH + 0x800, B = GT_SCRATCH + 0xA00;
    spawn_world w({A, B});
    guest_fixture &f = w.f;
    f.put8(F + 87, 2);
    f.put16(F + 84, 0);
    f.run(MODE_29);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {COUNT, 0x060B4F8C},   {ALLOC, 0x060B4F96},   {INIT[0], 0x060B4FA2}, {INIT[1], 0x060B4FAA},
        {INIT[2], 0x060B4FB2}, {INIT[3], 0x060B4FBA}, {INIT[4], 0x060B4FC2}, {ATTRS, 0x060B5022},
        {SOUND, 0x060B5028},   {COUNT, 0x060B502C},   {ALLOC, 0x060B5036},   {INIT[0], 0x060B5042},
        {INIT[1], 0x060B504A}, {INIT[2], 0x060B5052}, {INIT[3], 0x060B505A}, {INIT[4], 0x060B5062},
        {ATTRS, 0x060B5094}};
    ASSERT_EQ(f.calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(f.calls[i].addr, want[i].first) << i;
        EXPECT_EQ(f.calls[i].pr, want[i].second) << i;
    }
    EXPECT_EQ(f.calls[1].r[7], 0x0607E7D6u);
    EXPECT_EQ(f.calls[11].r[7], 0x0607E0AAu);
    const uint32_t offs[5] = {0, 76, 100, 120, 196};
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(f.calls[2 + i].r[4], A + offs[i]);
        EXPECT_EQ(f.calls[11 + i].r[4], B + offs[i]);
    }
    EXPECT_EQ(f.calls[7].r[4], F);
    EXPECT_EQ(f.calls[7].r[5], A);
    EXPECT_EQ(f.calls[8].r[4], 32u);
    EXPECT_EQ(f.calls[16].r[5], B);
    // The first object: 106.0 above the fighter, scale + 24.
    EXPECT_EQ(f.get16(A + 160), 0x1850u);
    EXPECT_EQ(f.get32(A + 124), X);
    EXPECT_EQ(f.get32(A + 128), 0x00600000u - 0x006A0000u);
    EXPECT_EQ(f.get32(A + 132), 0x00070000u);
    EXPECT_EQ(f.get16(A + 174), 6u);
    EXPECT_EQ(f.get16(A + 164), 0x0100u + 24);
    EXPECT_EQ(f.get16(A + 180), 16u);
    EXPECT_EQ(f.get16(A + 176), 0u);
    EXPECT_EQ(f.get8(A + 259), 0x21u);
    EXPECT_EQ(f.get8(A + 261), 0x43u);
    EXPECT_EQ(f.get32(A + 8), F);
    // The second object.
    EXPECT_EQ(f.get32(B + 8), F);
    EXPECT_EQ(f.get16(B + 84), 56u);
    EXPECT_EQ(f.get16(B + 164), 0x0100u);
    EXPECT_EQ(f.get16(B + 174), 5u);
    EXPECT_EQ(f.get8(B + 259), 0x21u);
    EXPECT_EQ(f.get8(B + 261), 0x43u);
    EXPECT_EQ(f.get32(F + 196), B);
}

// No free records for the first object: it is skipped with its sound, the second is still made.
TEST(TvsKindB49d4Modes, Mode29FirstObjectSkipped) {
    constexpr uint32_t B = GT_SCRATCH + 0xA00;
    spawn_world w({0, B});
    guest_fixture &f = w.f;
    f.put8(F + 87, 2);
    f.run(MODE_29);
    ASSERT_EQ(f.calls.size(), 10u);
    EXPECT_EQ(f.calls[2].addr, COUNT);
    EXPECT_EQ(f.calls[2].pr, 0x060B502Cu);
    EXPECT_EQ(f.calls[9].addr, ATTRS);
    EXPECT_EQ(f.get32(F + 196), B);
}

// Frame 5: the third object, 36.0 in front (by the facing) and 64.0 up, ends in a tail jump to the
// attribute copy.
TEST(TvsKindB49d4Modes, Mode29Frame5) {
    for (uint32_t facing : {0u, 1u}) {
        SCOPED_TRACE(facing);
        constexpr uint32_t C = GT_SCRATCH + 0x800;
        spawn_world w({C});
        guest_fixture &f = w.f;
        f.put8(F + 87, 5);
        f.put8(F + 187, facing);
        f.run(MODE_29);
        ASSERT_EQ(f.calls.size(), 8u);
        EXPECT_EQ(f.calls[0].pr, 0x060B50B2u);
        EXPECT_EQ(f.calls[1].pr, 0x060B50BCu);
        EXPECT_EQ(f.calls[2].pr, 0x060B510Cu);
        EXPECT_EQ(f.calls[6].pr, 0x060B512Cu);
        EXPECT_EQ(f.calls[7].addr, ATTRS);
        EXPECT_EQ(f.calls[7].r[4], F);
        EXPECT_EQ(f.calls[7].r[5], C);
        EXPECT_EQ(f.get32(C + 124), facing ? X - 0x00240000u : X + 0x00240000u);
        EXPECT_EQ(f.get32(C + 128), 0x00600000u - 0x00400000u);
        EXPECT_EQ(f.get16(C + 176), 0x0100u);
        EXPECT_EQ(f.get16(C + 164), 0x0100u + 24);
        EXPECT_EQ(f.get8(C + 187), facing);
    }
}

}  // namespace
