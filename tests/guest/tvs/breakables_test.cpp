// TVS.BIN's breakable props at its own addresses: the members break in the first frame their strength
// is negative (boxes, debris, sounds, the placement entry cleared), and end to end a prop created by the
// placement spawner from a staged entry runs frame by frame, breaks under a hit into debris pieces that
// fly, bounce once and are freed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CAMERA = 0x060E2150u, BOX_COUNTS = 0x060E064Cu;
constexpr uint32_t KINDS = 0x06076DB4u, VALUES = 0x06076FB4u;

TEST(TvsBreakables, BreakBelowZero) {
    constexpr uint32_t O = GT_SCRATCH, OTHER = GT_SCRATCH + 0x400;
    struct row {
        const char *name;
        uint32_t entry;
        int16_t hp;
        int boxes_c, boxes_d, fragments, draws;
        std::vector<uint32_t> sounds;
        uint16_t other_after;
    };
    const row rows[] = {
        {"first kind, hit points 0", 0x0607161C, 0, 1, 1, 0, 0, {}, 0x8000},
        {"first kind, hit points -1", 0x0607161C, -1, 1, 1, 8, 48, {67}, 0x8000},
        {"second kind, hit points 0", 0x06071A98, 0, 1, 0, 0, 0, {}, 0x8000},
        {"second kind, hit points -1", 0x06071A98, -1, 1, 0, 9, 51, {}, 0x7FFC},
        {"fifth kind, hit points -1", 0x060725C8, -1, 1, 0, 1, 3, {}, 0x8000},
        {"sixth kind, hit points -1", 0x06072684, -1, 1, 0, 10, 58, {67}, 0x8000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&tvs_module};
        int boxes_c = 0, boxes_d = 0, fragments = 0, draws = 0, clears = 0;
        std::vector<uint32_t> sounds;
        f.stub(0x0606FB88u, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(0x060E237Cu));
            ++boxes_c;
        });
        f.stub(0x0606FD48u, [&](sh2_ctx &) { ++boxes_d; });
        f.stub(0x06071544u, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(0x060E2324u));
            EXPECT_EQ(clears, 0) << "the fragments come before the placement clear";
            ++fragments;
            c.r[0] = 0;
        });
        f.stub(0x06071528u, [&](sh2_ctx &) { ++clears; });
        f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = 0x9E3779B9u * (uint32_t)++draws; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.put16(O + 2, 1);
        f.put16(O + 242, (uint16_t)r.hp);
        f.put32(O + 204, OTHER);
        f.put16(OTHER + 254, 0x8000);
        for (uint32_t off : {164u, 166u, 168u}) f.put16(O + off, 0x100);
        f.c.r[4] = O;
        f.run(r.entry);
        EXPECT_EQ(boxes_c, r.boxes_c);
        EXPECT_EQ(boxes_d, r.boxes_d);
        EXPECT_EQ(fragments, r.fragments);
        EXPECT_EQ(draws, r.draws);
        EXPECT_EQ(sounds, r.sounds);
        EXPECT_EQ(clears, r.hp < 0 ? 1 : 0);
        EXPECT_EQ(f.get16(O + 2), r.hp < 0 ? 2u : 1u);
        EXPECT_EQ(gt_hex(f.get16(OTHER + 254)), gt_hex(r.other_after));
    }
}

// End to end: a placer's layout entry becomes a stage object; the dispatcher runs it frame by frame
// (its box into lists C and D, its report to the placer, its draw); a hit below 0 breaks it with
// scripted random draws into eight fragments, clears its layout entry and frees it; the fragments fly,
// bounce once and are freed when they land again. The kernel's task table is stood in for by a pool:
// the allocator hands out runs from record 176 on, the task loop runs every live run's handler.
TEST(TvsBreakables, EndToEndSpawnBreakAndDebris) {
    constexpr uint32_t PL = GT_SCRATCH + 0x2000, LAYOUT = GT_SCRATCH + 0x2400;
    guest_fixture f{&tvs_module};
    uint32_t next = 176, draws = 0, frees = 0, randoms = 0;
    std::vector<uint32_t> runs;
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = ((c.r[4] & 0xFFFF) + 127) / 128; });
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        const uint32_t a = k0::TASKS + k0::TASK_SIZE * next;
        next += c.r[6];
        f.put16(a, c.r[6]);
        f.put16(a + 2, 0);
        f.put32(a + 4, c.r[7]);
        runs.push_back(a);
        c.r[0] = a;
    });
    f.stub(k0::F_060093FA, [&](sh2_ctx &c) {
        f.put16(c.r[4], 0);
        ++frees;
    });
    f.stub(k0::F_06005C82);
    f.stub(k0::F_0600FC9C, [&](sh2_ctx &) { ++draws; });
    f.stub(k0::F_060082B4);
    f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = 0x2545F491u * ++randoms + 0x1234567u; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(0x060D242Cu, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] >> 16); });
    f.stub(0x060D23E0u, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    f.put32(CAMERA + 408, 0);
    f.put32(CAMERA + 412, 320u << 16);
    f.put16(KINDS + 2 * 4, 60);       // kind 4: an ordinary object
    f.put16(VALUES + 2 * 1, 134);     // 16 hit points
    f.put16(0x060763D0 + 2 * 0, 52);  // mode 4: the first breakable handler
    f.put32(PL + 8, LAYOUT);
    f.put16(LAYOUT + 6, 4);  // entry 0: kind 4
    f.put16(PL + 20, 4);
    f.put16(PL + 22, 20);
    f.put16(PL + 24, 100);
    f.put16(PL + 28, 0);
    f.put16(PL + 30, 0x100);
    f.c.r[4] = PL;
    f.c.r[5] = 0;
    f.run(0x06076D48);
    ASSERT_EQ(runs.size(), 1u);
    const uint32_t obj = runs[0];
    EXPECT_EQ(f.get16(obj + 242), 16u);
    EXPECT_EQ(gt_hex(f.get32(obj + 4)), gt_hex(0x06076220u));

    // One frame of the kernel's task loop, the collision task's emptying of the lists and the
    // placer's emptying of its live list first.
    auto frame = [&]() {
        for (uint32_t k = 0; k < 5; ++k) f.put8(BOX_COUNTS + k, 0);
        f.put8(PL + 36, 0);
        for (uint32_t a : std::vector<uint32_t>(runs)) {
            if (f.get16(a) == 0) continue;
            f.c.r[4] = a;
            f.run(f.get32(a + 4));
        }
    };
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("intact frame " + std::to_string(k));
        const uint32_t before = draws;
        frame();
        EXPECT_EQ(f.get16(obj + 2), 1u);
        EXPECT_EQ(f.get8(BOX_COUNTS + 2), 1u) << "list C";
        EXPECT_EQ(f.get8(BOX_COUNTS + 3), 1u) << "list D";
        EXPECT_EQ(f.get8(PL + 36), 1u) << "reported to the placer";
        EXPECT_EQ(f.get16(PL + 38), 0u);
        EXPECT_EQ(draws, before + 1);
    }
    f.put16(obj + 242, 0xFFFF);  // the hit that breaks it
    frame();
    EXPECT_EQ(randoms, 48u);
    EXPECT_EQ(runs.size(), 9u) << "the object and eight fragments";
    EXPECT_EQ(f.get16(LAYOUT + 6), 0u) << "the layout entry cleared";
    EXPECT_EQ(f.get16(obj + 2), 2u);
    EXPECT_EQ(f.get8(BOX_COUNTS + 2), 1u) << "the box of the breaking frame stays";
    for (size_t k = 1; k < runs.size(); ++k) EXPECT_EQ(gt_hex(f.get32(runs[k] + 4)), gt_hex(0x06076B9Eu));
    std::vector<bool> bounced(runs.size());
    int frames = 0;
    while (frames < 400) {
        frame();
        ++frames;
        bool live = false;
        for (size_t k = 0; k < runs.size(); ++k) {
            if (f.get16(runs[k]) == 0) continue;
            live = true;
            if (k && f.get32(runs[k] + 156) == 1) bounced[k] = true;
        }
        if (!live) break;
    }
    EXPECT_LT(frames, 400) << "every run is freed";
    EXPECT_EQ(frees, 9u);
    for (size_t k = 1; k < runs.size(); ++k) EXPECT_TRUE(bounced[k]) << "fragment " << k << " bounced once";
}

}  // namespace
