// Fighter kind 060AFD50's gauge moves of motion modes 34, 35 and 36 at TVS.BIN's addresses: the fan's
// size and angles, the objects' fields, the rooms, the ticks of the circle and the ends of the moves.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, OBJ0 = GT_SCRATCH + 0x1000, OBJ_STEP = 0x200;
constexpr uint32_t M34 = 0x060B1398, M35 = 0x060B1698, M36 = 0x060B1996;
constexpr uint32_t STAND = 0x0606BED0, TIRED = 0x0606D9BC, COPY = 0x06070904, LAUNCH = 0x060794CC;
constexpr uint32_t BOLT = 0x0607CABA, RAY = 0x0607E7D6, COMPANION = 0x0607E0AA;
constexpr uint32_t REQ = 0x060E2324;
constexpr uint32_t X0 = 0x00500000, Y0 = 0x00300000, Z0 = 0x00120000;
const std::vector<uint32_t> RESETS = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

int32_t sine(uint32_t a) {
    return (int32_t)(a & 0x3FF) - 300;
}
int32_t cosine(uint32_t a) {
    return 200 - (int32_t)(a & 0x3FF);
}

struct rig {
    guest_fixture f{&tvs_module};
    explicit rig(std::vector<uint32_t> rooms = {}) {
        tvs_stub_arith(f);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)cosine(c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [rooms, k = 0u](sh2_ctx &c) mutable {
            c.r[0] = k < rooms.size() ? rooms[k] : OBJ0 + OBJ_STEP * k;
            ++k;
        });
        for (uint32_t a : RESETS) f.stub(a);
        for (uint32_t a : {k0::F_060082B4, COPY, LAUNCH, STAND, TIRED}) f.stub(a);
        f.c.r[4] = A;
        f.put32(A + 124, X0);
        f.put32(A + 128, Y0);
        f.put32(A + 132, Z0);
        f.put16(A + 164, 0x120);
        f.put16(A + 166, 0x80);
        f.put16(A + 168, 0xC0);
        f.put16(A + 174, 40);
        f.put8(A + 259, 5);
        f.put8(A + 261, 6);
    }
    void at(uint8_t frame, int16_t timer) {
        f.put8(A + 87, frame);
        f.put16(A + 84, (uint16_t)timer);
    }
    std::vector<call_rec> to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
    std::vector<uint32_t> r4s(uint32_t a) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : to(a)) v.push_back(r.r[4]);
        return v;
    }
};

// Each move ends at the animation's end: a gauge of -1 exhausts, 0 stands, with the frame popped and R4 =
// the fighter. Mode 34 throws its fan first on its throwing tick; modes 35 and 36 end before any throw.
TEST(TvsKindAfd50GaugeModes, EndOfTheMove) {
    struct {
        uint32_t entry;
        uint8_t frame;
        int16_t gauge;
        uint32_t to;
        int throws;
    } rows[] = {
        {M34, 2, -1, TIRED, 1}, {M34, 1, 0, STAND, 0},  {M35, 3, -1, TIRED, 0},
        {M35, 5, 0, STAND, 0},  {M36, 3, -1, TIRED, 0}, {M36, 3, 0, STAND, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << gt_hex(r.entry) << " gauge " << r.gauge);
        rig g;
        g.at(r.frame, 0);
        g.f.put8(A + 88, 1);
        g.f.put16(A + 246, (uint16_t)r.gauge);
        g.f.run(r.entry);
        EXPECT_EQ((int)g.to(k0::F_06009478).size(), r.throws);
        const call_rec &last = g.f.calls.back();
        EXPECT_EQ(last.addr, r.to);
        EXPECT_EQ(last.r[4], A);
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(last.r[15], GT_STACK_TOP);
    }
}

// Mode 34's fan on the first tick of frame 2: b / 4 + 1 bolts (at most 7), from 256 - 32n in steps of 64,
// mirrored as 1024 - a with facing 1; a bolt without free records is skipped and the angle still
// advances. Other ticks and frames throw nothing.
TEST(TvsKindAfd50GaugeModes, Mode34FanAngles) {
    struct {
        const char *name;
        uint8_t b, facing, frame;
        int16_t timer;
        std::vector<uint32_t> rooms;
        std::vector<uint32_t> angles;
        int bolts;
    } rows[] = {
        {"b 0: one bolt at 256", 0, 0, 2, 0, {}, {256}, 1},
        {"b 24: seven", 24, 0, 2, 0, {}, {64, 128, 192, 256, 320, 384, 448}, 7},
        {"b 31: still seven", 31, 0, 2, 0, {}, {64, 128, 192, 256, 320, 384, 448}, 7},
        {"b 8 facing 1: mirrored", 8, 1, 2, 0, {}, {832, 768, 704}, 3},
        {"b 8, middle bolt without room", 8, 0, 2, 0, {OBJ0, 0, OBJ0 + OBJ_STEP}, {192, 256, 320}, 2},
        {"tick 1", 8, 0, 2, 1, {}, {}, 0},
        {"frame 3", 8, 0, 3, 0, {}, {}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.rooms);
        g.at(r.frame, r.timer);
        g.f.put8(A + 268, r.b);
        g.f.put8(A + 187, r.facing);
        g.f.run(M34);
        EXPECT_EQ(g.r4s(k0::F_06009764), r.angles);
        EXPECT_EQ(g.r4s(k0::F_06009772), r.angles);
        EXPECT_EQ(g.to(k0::F_06009478).size(), r.angles.size());
        EXPECT_EQ((int)g.to(LAUNCH).size(), r.bolts);
        EXPECT_EQ((int)g.to(k0::F_060082B4).size(), r.bolts);
    }
}

// One bolt of mode 34 (b 4: two bolts, the first at the angle 224): its fields, the launch effect from
// it, and the calls at TVS.BIN's return points.
TEST(TvsKindAfd50GaugeModes, Mode34BoltFields) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        rig g;
        g.at(2, 0);
        g.f.put8(A + 268, 4);
        g.f.put8(A + 187, facing);
        g.f.fill(OBJ0, OBJ0 + 0x140, 0x5A);
        g.f.fill(REQ, REQ + 56, 0x77);
        g.f.run(M34);
        const uint32_t angle = facing ? 1024 - 224 : 224;
        const int32_t s = sine(angle), co = cosine(angle), side = facing ? 1 : -1;
        const uint32_t p = OBJ0;
        EXPECT_EQ(g.f.get8(p + 186), 1u);
        EXPECT_EQ(g.f.get8(p + 86), 7u);
        EXPECT_EQ(g.f.get8(p + 263), 5u);
        EXPECT_EQ(g.f.get16(p + 160), 64u);
        const uint32_t x = X0 - ((uint32_t)(side * 0x80) << 13) + ((uint32_t)(0x80 * s / 256) << 6);
        const uint32_t y = Y0 - 0xC0u * 0x4400u - ((uint32_t)(co * 0xC0 / 256) << 6);
        EXPECT_EQ(gt_hex(g.f.get32(p + 124)), gt_hex(x));
        EXPECT_EQ(gt_hex(g.f.get32(p + 128)), gt_hex(y));
        EXPECT_EQ(g.f.get32(p + 132), Z0);
        EXPECT_EQ(g.f.get32(p + 136), (uint32_t)s << 4);
        EXPECT_EQ(g.f.get32(p + 140), 0u - ((uint32_t)co << 4));
        EXPECT_EQ(g.f.get32(p + 144), 0u);
        for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(g.f.get32(p + off), 0x4000u + (4u << 9));
        EXPECT_EQ(g.f.get8(p + 187), facing);
        EXPECT_EQ(g.f.get16(p + 174), 41u);
        EXPECT_EQ(g.f.get16(p + 164), 0x120u);
        EXPECT_EQ(g.f.get16(p + 182), 128u);
        EXPECT_EQ(g.f.get8(p + 259), 5u);
        EXPECT_EQ(g.f.get8(p + 261), 6u);
        EXPECT_EQ(g.f.get32(p + 8), A);
        // The launch effect of the second (last) bolt.
        const uint32_t q = OBJ0 + OBJ_STEP;
        EXPECT_EQ(g.f.get32(REQ), 0x77777777u);
        EXPECT_EQ(g.f.get32(REQ + 4), g.f.get32(q + 124));
        EXPECT_EQ(g.f.get32(REQ + 8), g.f.get32(q + 128));
        EXPECT_EQ(g.f.get32(REQ + 12), Z0);
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(REQ + off), 0u);
        EXPECT_EQ(g.f.get16(REQ + 42), 0x120u);
        EXPECT_EQ(g.f.get16(REQ + 46), 41u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(g.f.get8(REQ + 52), 16u);
        EXPECT_EQ(g.f.get8(REQ + 54), 0u);
        EXPECT_EQ(g.f.get8(REQ + 55), facing);
        const auto launch = g.to(LAUNCH);
        ASSERT_EQ(launch.size(), 2u);
        EXPECT_EQ(launch[0].r[4], REQ);
        EXPECT_EQ(launch[0].pr, 0x060B1600u);
        EXPECT_EQ(g.to(k0::F_06009478)[0].r[7], BOLT);
        EXPECT_EQ(g.to(k0::F_06009478)[0].pr, 0x060B1442u);
        EXPECT_EQ(g.to(RESETS[4])[0].r[4], OBJ0 + 196);
        EXPECT_EQ(g.to(RESETS[4])[0].pr, 0x060B1472u);
        EXPECT_EQ(g.to(COPY)[0].r[5], OBJ0);
        EXPECT_EQ(g.to(COPY)[0].pr, 0x060B15A6u);
        EXPECT_EQ(g.to(k0::F_060082B4)[0].r[4], 29u);
        EXPECT_EQ(g.to(k0::F_0601B6A0)[1].pr, 0x060B152Eu);
    }
}

// Mode 35 on the first tick of frame 3: ray A (8.0 ahead, 112.0 up, sound 32) and companion B linked in
// +196; B is tried also when A finds no room, and +196 changes only when B exists.
TEST(TvsKindAfd50GaugeModes, Mode35RayAndCompanion) {
    struct {
        const char *name;
        std::vector<uint32_t> rooms;
        int sounds, copies;
        uint32_t link;
    } rows[] = {
        {"both", {}, 1, 2, OBJ0 + OBJ_STEP},
        {"no ray", {0, OBJ0 + OBJ_STEP}, 0, 1, OBJ0 + OBJ_STEP},
        {"no companion", {OBJ0, 0}, 1, 1, 0x777},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.rooms);
        g.at(3, 0);
        g.f.put8(A + 187, 1);
        g.f.put8(A + 268, 2);
        g.f.put32(A + 196, 0x777);
        g.f.run(M35);
        const auto alloc = g.to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 2u);
        EXPECT_EQ(alloc[0].r[7], RAY);
        EXPECT_EQ(alloc[0].pr, 0x060B173Eu);
        EXPECT_EQ(alloc[1].r[7], COMPANION);
        EXPECT_EQ(alloc[1].pr, 0x060B17F4u);
        EXPECT_EQ((int)g.to(k0::F_060082B4).size(), r.sounds);
        EXPECT_EQ((int)g.to(COPY).size(), r.copies);
        EXPECT_EQ(g.f.get32(A + 196), r.link);
    }
    rig g;
    g.at(3, 0);
    g.f.put8(A + 187, 1);
    g.f.put8(A + 268, 2);
    g.f.fill(OBJ0, OBJ0 + 2 * OBJ_STEP, 0x5A);
    g.f.run(M35);
    const uint32_t p = OBJ0, o = OBJ0 + OBJ_STEP;
    EXPECT_EQ(g.f.get16(p + 160), 0x1850u);
    EXPECT_EQ(gt_hex(g.f.get32(p + 124)), gt_hex(X0 - 0x80u * 0x800u));
    EXPECT_EQ(gt_hex(g.f.get32(p + 128)), gt_hex(Y0 - 0xC0u * 0x7000u));
    EXPECT_EQ(g.f.get32(p + 132), Z0);
    EXPECT_EQ(g.f.get8(p + 187), 1u);
    EXPECT_EQ(g.f.get16(p + 176), 0u);
    EXPECT_EQ(g.f.get8(p + 259), 5u);
    EXPECT_EQ(g.f.get8(p + 261), 6u);
    EXPECT_EQ(g.f.get32(o + 124), 0x5A5A5A5Au);  // the companion's place is its own routine's
    EXPECT_EQ(g.f.get16(p + 164), 0x120u + 32u);
    EXPECT_EQ(g.f.get16(p + 174), 41u);
    EXPECT_EQ(g.f.get16(p + 180), 16u);
    EXPECT_EQ(g.f.get32(p + 8), A);
    EXPECT_EQ(g.f.get16(o + 84), 56u);
    EXPECT_EQ(g.f.get16(o + 164), 0x120u);
    EXPECT_EQ(g.f.get16(o + 174), 40u);
    EXPECT_EQ(g.f.get8(o + 187), 1u);
    EXPECT_EQ(g.f.get32(o + 8), A);
    EXPECT_EQ(g.to(COPY)[0].pr, 0x060B17E0u);
    EXPECT_EQ(g.to(COPY)[1].pr, 0x060B1852u);
    EXPECT_EQ(g.to(k0::F_060082B4)[0].pr, 0x060B17E6u);
}

// Mode 35 on the first tick of frame 5: ray C 40.0 ahead and 68.0 up, the attribute copy as the tail
// jump; no room returns; other ticks throw nothing.
TEST(TvsKindAfd50GaugeModes, Mode35SecondRay) {
    struct {
        const char *name;
        uint8_t frame;
        int16_t timer;
        std::vector<uint32_t> rooms;
        int allocs;
        bool tail;
    } rows[] = {
        {"frame 5 tick 0", 5, 0, {}, 1, true},
        {"frame 5 no room", 5, 0, {0}, 1, false},
        {"frame 5 tick 1", 5, 1, {}, 0, false},
        {"frame 4 tick 0", 4, 0, {}, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.rooms);
        g.at(r.frame, r.timer);
        g.f.put8(A + 268, 3);
        g.f.run(M35);
        EXPECT_EQ((int)g.to(k0::F_06009478).size(), r.allocs);
        EXPECT_EQ(g.to(COPY).size(), r.tail ? 1u : 0u);
        if (!r.tail) continue;
        EXPECT_EQ(g.to(k0::F_06009478)[0].pr, 0x060B18BEu);
        const call_rec &tail = g.f.calls.back();
        EXPECT_EQ(tail.addr, COPY);
        EXPECT_EQ(tail.r[4], A);
        EXPECT_EQ(tail.r[5], OBJ0);
        EXPECT_EQ(tail.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(g.f.get32(OBJ0 + 124)), gt_hex(X0 + 0x80u * 0x2800u));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ0 + 128)), gt_hex(Y0 - 0xC0u * 0x4400u));
        EXPECT_EQ(g.f.get16(OBJ0 + 164), 0x120u + 48u);
        EXPECT_EQ(g.f.get16(OBJ0 + 180), 32u);
        EXPECT_EQ(g.f.get16(OBJ0 + 176), 0x100u);
    }
}

// Mode 36 in frame 3: a bolt on every even tick at the angle tick x 32 (modulo a turn), sound 35 every 64
// ticks, nothing on odd ticks or other frames.
TEST(TvsKindAfd50GaugeModes, Mode36ByTick) {
    struct {
        uint8_t frame;
        int16_t timer;
        std::vector<uint32_t> angles;
        int sounds;
    } rows[] = {
        {3, 0, {0}, 1}, {3, 1, {}, 0}, {3, 2, {64}, 0}, {3, 64, {0}, 1}, {3, -2, {960}, 0}, {2, 0, {}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << int(r.frame) << " tick " << r.timer);
        rig g;
        g.at(r.frame, r.timer);
        g.f.run(M36);
        EXPECT_EQ(g.r4s(k0::F_06009764), r.angles);
        EXPECT_EQ(g.r4s(k0::F_06009772), r.angles);
        EXPECT_EQ((int)g.to(k0::F_060082B4).size(), r.sounds);
        if (r.sounds) {
            EXPECT_EQ(g.to(k0::F_060082B4)[0].r[4], 35u);
        }
        EXPECT_EQ(g.to(COPY).size(), r.angles.size());
    }
    // No room: nothing more, and the routine returns.
    rig g({0});
    g.at(3, 2);
    g.f.run(M36);
    EXPECT_EQ(g.to(k0::F_06009478).size(), 1u);
    EXPECT_TRUE(g.to(RESETS[0]).empty());
    EXPECT_TRUE(g.to(COPY).empty());
}

// Mode 36's bolt: 8.0 ahead and 144.0 up, speeds k x ((sin or cos x 8) / 256) with k = b x 16 + 256, 8.0
// down, size k, bit number 4 lower, no owner; the attribute copy as the tail jump.
TEST(TvsKindAfd50GaugeModes, Mode36Bolt) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        rig g;
        g.at(3, 2);
        g.f.put8(A + 187, facing);
        g.f.put8(A + 268, 2);
        g.f.fill(OBJ0, OBJ0 + 0x140, 0x5A);
        g.f.run(M36);
        const uint32_t p = OBJ0;
        const int32_t k = 2 * 16 + 256, s = sine(64), co = cosine(64), side = facing ? 1 : -1;
        EXPECT_EQ(g.f.get8(p + 186), 1u);
        EXPECT_EQ(g.f.get8(p + 86), 17u);
        EXPECT_EQ(g.f.get8(p + 263), 22u);
        EXPECT_EQ(gt_hex(g.f.get32(p + 124)), gt_hex(X0 - (uint32_t)(side * 0x80 * 0x800)));
        EXPECT_EQ(gt_hex(g.f.get32(p + 128)), gt_hex(Y0 - 0xC0u * 0x9000u));
        EXPECT_EQ((int32_t)g.f.get32(p + 136), k * (s * 8 / 256));
        EXPECT_EQ(g.f.get32(p + 140), 0x80000u);
        EXPECT_EQ((int32_t)g.f.get32(p + 144), k * (co * 8 / 256));
        EXPECT_EQ(g.f.get32(p + 148), 0u);
        EXPECT_EQ(g.f.get32(p + 152), 0xFFFFC000u);
        EXPECT_EQ(g.f.get32(p + 156), 0u);
        EXPECT_EQ(g.f.get16(p + 164), (uint32_t)k);
        EXPECT_EQ(g.f.get16(p + 174), 40u);
        EXPECT_EQ(g.f.get16(p + 176), 0u);
        EXPECT_EQ(g.f.get16(p + 182), 64u);
        EXPECT_EQ(g.f.get8(p + 259), 1u);
        EXPECT_EQ(g.f.get8(p + 261), 6u);
        EXPECT_EQ(g.f.get32(p + 8), 0x5A5A5A5Au);
        EXPECT_EQ(g.to(k0::F_0601B6A0)[0].pr, 0x060B1B1Au);
        EXPECT_EQ(g.to(k0::F_0601B6A0)[1].pr, 0x060B1B38u);
        EXPECT_EQ(g.to(RESETS[0])[0].pr, 0x060B1A96u);
        const call_rec &tail = g.f.calls.back();
        EXPECT_EQ(tail.addr, COPY);
        EXPECT_EQ(tail.r[4], A);
        EXPECT_EQ(tail.r[5], p);
        EXPECT_EQ(tail.pr, SH2_SENTINEL_PR);
    }
}

}  // namespace
