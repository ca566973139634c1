// VS.BIN's stage-object spawn: the live list, the kinds that create nothing, the depth codes, the
// scale from the depth projection of 0x10000, and the per-kind hit points, home position and modifiers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CAMERA = 0x060E1D58u;
constexpr uint32_t P = GT_SCRATCH, O = GT_SCRATCH + 0x1000, KINDS = 0x060769DCu, VALUES = 0x06076BDCu,
                   FAR = 0x060DF95Cu + 8, NEAR = 0x060DF98Cu + 8;

// A placer whose entry is kind `kind` at (40, -8, z) with pattern 7, facing 1 and colour 0x1234; the
// allocation gives O.
struct spawn {
    guest_fixture f{&vs_module};
    std::vector<uint32_t> handlers;  // R7 of every allocation
    std::vector<std::pair<uint32_t, uint32_t>> projections;
    explicit spawn(uint16_t kind, uint16_t z = 96, uint16_t scale = 0x180) {
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            handlers.push_back(c.r[7]);
            c.r[0] = O;
        });
        f.stub(vs::F_060D2092, [this](sh2_ctx &c) {
            projections.push_back({c.r[4], c.r[5]});
            c.r[0] = 0x10000;
        });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.put16(P + 20, kind);
        f.put16(P + 22, 0x107);
        f.put16(P + 24, 40);
        f.put16(P + 26, 0xFFF8);
        f.put16(P + 28, z);
        f.put16(P + 30, scale);
        f.put8(P + 33, 1);
        f.put16(P + 34, 0x1234);
        f.fill(O, O + 320, 0xC3);
    }
    void run(uint32_t index) {
        f.c.r[4] = P;
        f.c.r[5] = index;
        f.run(0x06076970);
    }
};

TEST(VsStageObjects, LiveListAndKindsThatCreateNothing) {
    struct row {
        const char *name;
        uint8_t live;
        int16_t last;  // the last live index
        int16_t kind_value;
        bool spawned;
    };
    const row rows[] = {
        {"64 live, absent", 64, 3, 60, true},     {"65 live", 65, 3, 60, false},
        {"present at the end", 64, 9, 60, false}, {"value 56", 0, 0, 56, false},
        {"value 124", 0, 0, 124, false},          {"polygon model", 0, 0, 102, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s(2);
        s.f.put16(KINDS + 4, (uint16_t)r.kind_value);
        s.f.put8(P + 36, r.live);
        for (uint32_t i = 0; i + 1 < r.live; ++i) s.f.put16(P + 38 + 2 * i, 100 + i);
        if (r.live) s.f.put16(P + 38 + 2 * (r.live - 1), (uint16_t)r.last);
        s.run(9);
        ASSERT_EQ(s.handlers.size(), r.spawned ? 1u : 0u);
        if (r.spawned) {
            EXPECT_EQ(gt_hex(s.handlers[0]), gt_hex(r.kind_value == 60 ? 0x06075E48u : 0x060761E0u));
            EXPECT_EQ(s.f.get16(O + 84), 9u);
        } else {
            s.f.expect_ram_only({});
        }
    }
    {
        spawn s(27);
        s.f.put16(KINDS + 54, 60);
        s.run(1);
        EXPECT_TRUE(s.handlers.empty()) << "kind 27 is past the table";
    }
    spawn s(4);
    s.f.put16(KINDS + 8, 60);
    s.f.stub_ret(k0::F_06009478, 0);
    s.run(1);
    s.f.expect_ram_only({});  // no free run: nothing set up or written
}

TEST(VsStageObjects, DepthCodesAndTheDerivedScale) {
    struct row {
        const char *name;
        uint16_t z, far, near, scale;
        uint32_t depth;
        uint16_t scale_after;
    };
    const row rows[] = {
        {"plain depth", 96, 0, 0, 0x180, 0x600000, 0x180},
        {"far code", 0x7FFF, 30, 0, 0x180, 0x1E0000, 0x180},
        {"near code", 0x7FFE, 0, 0xFFFD, 0x180, 0xFFFD0000, 0x180},
        {"middle of 96 and 193", 0x7FFD, 96, 193, 0x180, 0x00908000, 0x180},
        {"middle of -3 and 0", 0x7FFD, 0xFFFD, 0, 0x180, 0xFFFE8000, 0x180},
        {"scale from the depth", 96, 0, 0, 0, 0x600000, 0x100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s(2, r.z, r.scale);
        s.f.put16(KINDS + 4, 60);
        s.f.put16(FAR, r.far);
        s.f.put16(NEAR, r.near);
        s.run(5);
        EXPECT_EQ(gt_hex(s.f.get32(O + 132)), gt_hex(r.depth));
        EXPECT_EQ(gt_hex(s.f.get16(O + 164)), gt_hex(r.scale_after));
        if (r.scale == 0) {
            ASSERT_EQ(s.projections.size(), 1u);
            EXPECT_EQ(gt_hex(s.projections[0].first), gt_hex(0x10000u)) << "VS.BIN projects 0x10000";
            EXPECT_EQ(s.projections[0].second, 96u);
        } else {
            EXPECT_TRUE(s.projections.empty());
        }
    }
}

TEST(VsStageObjects, FieldsAndPerKindValues) {
    struct row {
        const char *name;
        uint16_t kind;
        int16_t value;
        bool per_kind, pinned;
        uint16_t points, modifiers;
    };
    const row rows[] = {
        {"kind 2: no per-kind values", 2, 0, false, false, 0, 0},
        {"value 356: pinned", 5, 356, true, true, 32, 6},
        {"value 498", 7, 498, true, true, 128, 1690},
        {"value 588", 26, 588, true, false, 32, 2473},
        {"value 666: nothing", 4, 666, false, false, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        spawn s(r.kind);
        s.f.put16(KINDS + 2 * r.kind, 60);
        if (r.kind >= 3) s.f.put16(VALUES + 2 * (r.kind - 3), (uint16_t)r.value);
        s.run(0xFFFFFFFEu);
        ASSERT_EQ(s.handlers.size(), 1u);
        EXPECT_EQ(s.f.get16(O + 84), 0xFFFEu);
        EXPECT_EQ(s.f.get8(O + 108), 7u);
        EXPECT_EQ(gt_hex(s.f.get32(O + 124)), gt_hex(40u << 16));
        EXPECT_EQ(gt_hex(s.f.get32(O + 128)), gt_hex(0xFFF80000u));
        for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(s.f.get32(O + off), 0u) << "+" << off;
        EXPECT_EQ(s.f.get16(O + 160), 0x1234u);
        EXPECT_EQ(s.f.get16(O + 174), 0u);
        EXPECT_EQ(s.f.get8(O + 187), 1u);
        EXPECT_EQ(s.f.get8(O + 263), r.kind);
        EXPECT_EQ(gt_hex(s.f.get32(O + 8)), gt_hex(P));
        EXPECT_EQ(gt_hex(s.f.get32(O + 208)), gt_hex(0x060D8E60u));
        EXPECT_EQ(gt_hex(s.f.get32(O + 212)), gt_hex(r.pinned ? 40u << 16 : 0u));
        EXPECT_EQ(gt_hex(s.f.get32(O + 216)), gt_hex(r.pinned ? 0xFFF80000u : 0u));
        EXPECT_EQ(s.f.get16(O + 242), r.points);
        EXPECT_EQ(s.f.get16(O + 244), r.points);
        EXPECT_EQ(s.f.get16(O + 256), r.modifiers);
        for (uint32_t k = 0; k < 6; ++k)
            EXPECT_EQ(s.f.get8(O + 266 + k), r.per_kind && (k & 1) ? 5u : 0u) << "+" << 266 + k;
        EXPECT_EQ(s.f.get16(O + 254), 0xC3C3u) << "left by the set-up";
        // The five set-up blocks ran on the new record, in place.
        EXPECT_EQ(s.f.get32(O + 12), 0u);
        EXPECT_EQ(s.f.get32(O + 76), 0u);
        EXPECT_EQ(s.f.get32(O + 100), 0u);
        EXPECT_EQ(s.f.get32(O + 120), 0u);
        EXPECT_EQ(s.f.get16(O + 170), 0x100u);
        EXPECT_EQ(s.f.get32(O + 196), 0u);
    }
}

// The fragments' motion step: the bounce with two thirds of each speed (divided toward zero, doubled),
// the second landing ending the fragment, the ground line itself no landing, the facing's direction
// and the flicker once falling.
TEST(VsStageObjects, FragmentMotionStep) {
    constexpr uint32_t F = GT_SCRATCH;
    struct row {
        const char *name;
        uint32_t y, vx, vy, vz, bounces;
        uint8_t facing;
        uint32_t x_after, vx_after, vy_after, vz_after, bounces_after;
        uint16_t state_after, flicker_after;
    };
    const row rows[] = {
        {"first landing", 0, 0x30000, 0x30000, 0xFFFF0000, 0, 0, 0x30000, 0x20000, 0xFFFE0000, 0xFFFF5556, 1,
         0, 1},
        {"x speed -5", 0, 0xFFFFFFFB, 0x30000, 0, 0, 0, 0xFFFFFFFB, 0xFFFFFFFE, 0xFFFE0000, 0, 1, 0, 1},
        {"second landing", 0, 0x30000, 0x30000, 0, 1, 0, 0x30000, 0x30000, 0x30000, 0, 1, 2, 1},
        {"onto the ground line", 0xFFFD0000, 0x10000, 0x30000, 0, 0, 0, 0x10000, 0x10000, 0x30000, 0, 0, 0,
         1},
        {"rising, facing 1", 0xFF000000, 0x10000, 0xFFFE0000, 0, 0, 1, 0xFFFF0000, 0x10000, 0xFFFE0000, 0, 0,
         0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.put32(F + 128, r.y);
        f.put32(F + 136, r.vx);
        f.put32(F + 140, r.vy);
        f.put32(F + 144, r.vz);
        f.put32(F + 156, r.bounces);
        f.put8(F + 187, r.facing);
        f.put8(F + 108, 9);
        f.c.r[4] = F;
        f.run(0x060766B8);
        EXPECT_EQ(gt_hex(f.get32(F + 124)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(f.get32(F + 136)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(f.get32(F + 140)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(f.get32(F + 144)), gt_hex(r.vz_after));
        EXPECT_EQ(f.get32(F + 156), r.bounces_after);
        EXPECT_EQ(f.get16(F + 2), r.state_after);
        EXPECT_EQ(f.get16(F + 180), r.flicker_after);
    }
}

// The breakable props' mode handlers: the box every frame (list C, and list D for the first), the
// break-up only below 0 hit points with its sound, its fragments and their random draws, the
// placement clear and state 2; the second handler lowers +254 of the credited actor by 4, wrapping.
TEST(VsStageObjects, BreakableHandlersBreakBelowZero) {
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
        {"first kind, hit points 0", 0x06071244, 0, 1, 1, 0, 0, {}, 0x8000},
        {"first kind, hit points -1", 0x06071244, -1, 1, 1, 8, 48, {67}, 0x8000},
        {"second kind, hit points 0", 0x060716C0, 0, 1, 0, 0, 0, {}, 0x8000},
        {"second kind, hit points -1", 0x060716C0, -1, 1, 0, 9, 51, {}, 0x7FFC},
        {"fifth kind, hit points -1", 0x060721F0, -1, 1, 0, 1, 3, {}, 0x8000},
        {"sixth kind, hit points -1", 0x060722AC, -1, 1, 0, 10, 58, {67}, 0x8000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f{&vs_module};
        int boxes_c = 0, boxes_d = 0, fragments = 0, draws = 0, clears = 0;
        std::vector<uint32_t> sounds;
        f.stub(vs::F_0606F7B0, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(0x060E1F84u));
            ++boxes_c;
        });
        f.stub(vs::F_0606F970, [&](sh2_ctx &) { ++boxes_d; });
        f.stub(vs::F_0607116C, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(0x060E1F2Cu));
            EXPECT_EQ(clears, 0) << "the fragments come before the placement clear";
            ++fragments;
            c.r[0] = 0;
        });
        f.stub(vs::F_06071150, [&](sh2_ctx &) { ++clears; });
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
TEST(VsStageObjects, EndToEndSpawnBreakAndFragments) {
    constexpr uint32_t PL = GT_SCRATCH + 0x2000, LAYOUT = GT_SCRATCH + 0x2400;
    guest_fixture f{&vs_module};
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
    f.stub(vs::F_060D2054, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] >> 16); });
    f.stub(vs::F_060D2008, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    f.put32(CAMERA + 408, 0);
    f.put32(CAMERA + 412, 320u << 16);
    f.put16(KINDS + 2 * 4, 60);       // kind 4: an ordinary object
    f.put16(VALUES + 2 * 1, 134);     // 16 hit points
    f.put16(0x06075FF8 + 2 * 0, 52);  // mode 4: the first breakable handler
    f.put32(PL + 8, LAYOUT);
    f.put16(LAYOUT + 6, 4);  // entry 0: kind 4
    f.put16(PL + 20, 4);
    f.put16(PL + 22, 20);
    f.put16(PL + 24, 100);
    f.put16(PL + 28, 0);
    f.put16(PL + 30, 0x100);
    f.c.r[4] = PL;
    f.c.r[5] = 0;
    f.run(0x06076970);
    ASSERT_EQ(runs.size(), 1u);
    const uint32_t obj = runs[0];
    EXPECT_EQ(f.get16(obj + 242), 16u);
    EXPECT_EQ(gt_hex(f.get32(obj + 4)), gt_hex(0x06075E48u));

    // One frame of the kernel's task loop, the collision task's emptying of the lists and the
    // placer's emptying of its live list first.
    auto frame = [&]() {
        for (uint32_t k = 0; k < 5; ++k) f.put8(vs::BOX_COUNTS + k, 0);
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
        EXPECT_EQ(f.get8(vs::BOX_COUNTS + 2), 1u) << "list C";
        EXPECT_EQ(f.get8(vs::BOX_COUNTS + 3), 1u) << "list D";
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
    EXPECT_EQ(f.get8(vs::BOX_COUNTS + 2), 1u) << "the box of the breaking frame stays";
    for (size_t k = 1; k < runs.size(); ++k) EXPECT_EQ(gt_hex(f.get32(runs[k] + 4)), gt_hex(0x060767C6u));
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
