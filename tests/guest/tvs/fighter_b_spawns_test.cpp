// TVS.BIN's fighter B (kind bytes 55 and 57) at its own addresses, on VS.BIN's routines under the map:
// the handlers that spawn on chosen animation frames while the fighter stands (the two paired spawns,
// the frame-1 effect pair, the frontal effect pair, the sub-object launch) and their ends.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t OBJ = GT_SCRATCH + 0x400;
constexpr uint32_t REQ = 0x060E2324u;
constexpr uint32_t X = 0x00640000, Y = 0x00A00000, Z = 0x00140000;

// The request record as a spawner found it.
struct seen {
    uint32_t addr, pr, r4;
    uint32_t owner, x, y, z;
    uint32_t speeds[6];
    uint16_t w40, scale, w44, w46, w48, colour;
    uint8_t b52, b54, b55;
};

// Stubs the spawners (and the setters) so each call records the request it was handed.
void watch(guest_fixture &f, std::vector<seen> &log) {
    const uint32_t spawners[] = {0x060A9D66u, 0x060794CCu, 0x0607959Au, 0x0606BED0u, 0x0606BF06u};
    for (uint32_t s : spawners)
        f.stub(s, [&f, &log, s](sh2_ctx &c) {
            seen v{s,
                   c.pr,
                   c.r[4],
                   f.get32(REQ),
                   f.get32(REQ + 4),
                   f.get32(REQ + 8),
                   f.get32(REQ + 12),
                   {},
                   (uint16_t)f.get16(REQ + 40),
                   (uint16_t)f.get16(REQ + 42),
                   (uint16_t)f.get16(REQ + 44),
                   (uint16_t)f.get16(REQ + 46),
                   (uint16_t)f.get16(REQ + 48),
                   (uint16_t)f.get16(REQ + 50),
                   (uint8_t)f.get8(REQ + 52),
                   (uint8_t)f.get8(REQ + 54),
                   (uint8_t)f.get8(REQ + 55)};
            for (int i = 0; i < 6; ++i) v.speeds[i] = f.get32(REQ + 16 + 4 * i);
            log.push_back(v);
            c.r[0] = 0;
            c.r[4] = 0x0600DEADu;
        });
}

// A fighter at (100.0, 160.0, 20.0), scale 1.0, on frame `frame` at tick `timer`; the request record
// full of 0xEE.
void put_fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing) {
    f.put32(A + act::X, X);
    f.put32(A + act::HEIGHT, Y);
    f.put32(A + act::DEPTH, Z);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::BASE_COLOUR, 0x0030);
    f.put16(A + act::COLOUR, 0x0123);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.fill(REQ, REQ + 56, 0xEE);
}

// The common fields the child pair and the twin spawn write on every call that is not the end.
void expect_common(guest_fixture &f, uint8_t facing) {
    EXPECT_EQ(f.get32(REQ), A);
    EXPECT_EQ(f.get32(REQ + 12), Z);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.get32(REQ + 16 + 4 * i), 0u) << "speed " << i;
    EXPECT_EQ(f.get16(REQ + 42), 0x100u);
    EXPECT_EQ(f.get16(REQ + 46), 7u);
    EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
    EXPECT_EQ(f.get8(REQ + 52), 254u);
    EXPECT_EQ(f.get8(REQ + 55), facing);
    EXPECT_EQ(f.get16(REQ + 40), 0xEEEEu);
    EXPECT_EQ(f.get16(REQ + 48), 0xEEEEu);
    EXPECT_EQ(f.get8(REQ + 54), 0xEEu);
}

// The two one-shot animation objects of the child pair and the twin spawn: created on the first tick
// of their frames only, at their offsets (forward is +x for facing 0), the first by a call returning
// into the routine, the second by the jump that ends it. The common fields are rewritten on every
// frame; the place fields only when the objects are made.
TEST(TvsFighterBSpawns, ObjectPairsOnTheirFrames) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        bool made;
        int32_t dx1, dy1, dx2, dy2;  // offsets from the fighter of the first and second object
        uint32_t ret1;
    } cases[] = {
        {"pair frame 4", 0x060A71CAu, 4, 0, 0, true, 0x180000, -0x3C0000, 0x300000, -0x3E0000, 0x060A72BC},
        {"pair frame 6", 0x060A71CAu, 6, 0, 0, true, 0x180000, -0x3C0000, 0x300000, -0x3E0000, 0x060A72BC},
        {"pair frame 8", 0x060A71CAu, 8, 0, 0, true, 0x180000, -0x3C0000, 0x300000, -0x3E0000, 0x060A72BC},
        {"pair frame 10 facing 1", 0x060A71CAu, 10, 0, 1, true, -0x180000, -0x3C0000, -0x300000, -0x3E0000,
         0x060A72BC},
        {"pair frame 5", 0x060A71CAu, 5, 0, 0, false, 0, 0, 0, 0, 0},
        {"pair frame 4 tick 1", 0x060A71CAu, 4, 1, 0, false, 0, 0, 0, 0, 0},
        {"pair frame 12", 0x060A71CAu, 12, 0, 0, false, 0, 0, 0, 0, 0},
        {"pair frame 2", 0x060A71CAu, 2, 0, 0, false, 0, 0, 0, 0, 0},
        {"twin frame 2", 0x060A7516u, 2, 0, 0, true, -0x40000, -0x180000, 0x180000, -0x180000, 0x060A7620},
        {"twin frame 4", 0x060A7516u, 4, 0, 0, true, -0x40000, -0x180000, 0x180000, -0x180000, 0x060A7620},
        {"twin frame 6 facing 1", 0x060A7516u, 6, 0, 1, true, 0x40000, -0x180000, -0x180000, -0x180000,
         0x060A7620},
        {"twin frame 8", 0x060A7516u, 8, 0, 0, true, -0x40000, -0x180000, 0x180000, -0x180000, 0x060A7620},
        {"twin frame 2 tick 1", 0x060A7516u, 2, 1, 0, false, 0, 0, 0, 0, 0},
        {"twin frame 4 tick -1", 0x060A7516u, 4, -1, 0, false, 0, 0, 0, 0, 0},
        {"twin frame 8 tick 2", 0x060A7516u, 8, 2, 0, false, 0, 0, 0, 0, 0},
        {"twin frame 3", 0x060A7516u, 3, 0, 0, false, 0, 0, 0, 0, 0},
        {"twin frame 10", 0x060A7516u, 10, 0, 0, false, 0, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        std::vector<seen> log;
        watch(f, log);
        put_fighter(f, k.frame, k.timer, k.facing);
        f.c.r[4] = A;
        f.run(k.entry);
        expect_common(f, k.facing);
        if (!k.made) {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(f.get32(REQ + 4), 0xEEEEEEEEu);
            EXPECT_EQ(f.get32(REQ + 8), 0xEEEEEEEEu);
            EXPECT_EQ(f.get16(REQ + 44), 0xEEEEu);
            continue;
        }
        ASSERT_EQ(log.size(), 2u);
        const int32_t dx[2] = {k.dx1, k.dx2}, dy[2] = {k.dy1, k.dy2};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(log[i].addr, 0x060A9D66u);
            EXPECT_EQ(log[i].r4, REQ);
            EXPECT_EQ(log[i].x, X + (uint32_t)dx[i]);
            EXPECT_EQ(log[i].y, Y + (uint32_t)dy[i]);
            EXPECT_EQ(log[i].w44, 255u);
            EXPECT_EQ(log[i].owner, A);
            EXPECT_EQ(log[i].b52, 254u);
        }
        EXPECT_EQ(log[0].pr, k.ret1);
        EXPECT_EQ(log[1].pr, SH2_SENTINEL_PR);
    }
}

// The twin spawn's listed points inside its second object's request, in its frame (R14, R13, PR, MACL)
// with R13 the request: each makes that request from its start (24.0 in front, 24.0 up) and hands it on
// by the jump with the frame popped.
TEST(TvsFighterBSpawns, TwinSecondObjectEntries) {
    for (uint32_t entry : {0x060A762Au, 0x060A762Cu, 0x060A7638u}) {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(gt_hex(entry) + (facing ? " facing 1" : " facing 0"));
            guest_fixture f(&tvs_module);
            std::vector<seen> log;
            watch(f, log);
            put_fighter(f, 2, 0, facing);
            for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4Du}) f.push_arg(v);
            f.c.r[14] = A;
            f.c.r[13] = REQ;
            f.run_raw(entry);
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].addr, 0x060A9D66u);
            EXPECT_EQ(log[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(log[0].r4, REQ);
            EXPECT_EQ(log[0].x, X + (uint32_t)(facing ? -0x180000 : 0x180000));
            EXPECT_EQ(log[0].y, Y - 0x180000u);
            EXPECT_EQ(log[0].w44, 255u);
        }
    }
}

// The child pair's and the twin spawn's listed points, in the frame (R14, R13, PR, MACL) with R13 the
// request: from the common fields (all of them, or from +50 on), from the frame tests (the fields left
// alone), or inside the first object's request (the pair made whatever the frame). A 060A729C entry
// finds the first x already stored.
TEST(TvsFighterBSpawns, PairListedEntries) {
    enum { NONE, ALL, FROM50 };
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int16_t timer;
        int fields;
        bool made;
    } cases[] = {
        {"060A7216 frame 4", 0x060A7216u, 4, 0, ALL, true},
        {"060A7216 frame 5", 0x060A7216u, 5, 0, ALL, false},
        {"060A7236 frame 10", 0x060A7236u, 10, 0, ALL, true},
        {"060A7258 frame 6", 0x060A7258u, 6, 0, NONE, true},
        {"060A7258 frame 6 tick 1", 0x060A7258u, 6, 1, NONE, false},
        {"060A7262 frame 8", 0x060A7262u, 8, 0, NONE, true},
        {"060A7262 frame 10", 0x060A7262u, 10, 0, NONE, true},
        {"060A7262 frame 9", 0x060A7262u, 9, 0, NONE, false},
        {"060A729C", 0x060A729Cu, 7, 3, NONE, true},
        {"060A759C frame 2", 0x060A759Cu, 2, 0, FROM50, true},
        {"060A759C frame 3", 0x060A759Cu, 3, 0, FROM50, false},
        {"060A75C6 frame 4", 0x060A75C6u, 4, 0, NONE, true},
        {"060A75C6 frame 5", 0x060A75C6u, 5, 0, NONE, false},
        {"060A75E0", 0x060A75E0u, 3, 1, NONE, true},
        {"060A75E4", 0x060A75E4u, 3, 1, NONE, true},
        {"060A75F4", 0x060A75F4u, 3, 1, NONE, true},
        {"060A7600", 0x060A7600u, 3, 1, NONE, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const bool twin = k.entry >= 0x060A7516u;
        guest_fixture f(&tvs_module);
        std::vector<seen> log;
        watch(f, log);
        put_fighter(f, k.frame, k.timer, 0);
        if (k.entry == 0x060A729Cu) f.put32(REQ + 4, 0x11111111u);
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4Du}) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[13] = REQ;
        f.run_raw(k.entry);
        if (k.fields == ALL) expect_common(f, 0);
        if (k.fields != ALL) {
            EXPECT_EQ(f.get32(REQ + 12), 0xEEEEEEEEu);
        }
        if (k.fields == FROM50) {
            EXPECT_EQ(f.get16(REQ + 42), 0xEEEEu);
            EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
            EXPECT_EQ(f.get8(REQ + 55), 0u);
            EXPECT_EQ(f.get16(REQ + 46), 7u);
            EXPECT_EQ(f.get32(REQ), A);
        }
        if (k.fields == NONE) {
            EXPECT_EQ(f.get16(REQ + 50), 0xEEEEu);
        }
        if (!k.made) {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
            continue;
        }
        ASSERT_EQ(log.size(), 2u);
        const uint32_t x1 = k.entry == 0x060A729Cu ? 0x11111111u : twin ? X - 0x40000u : X + 0x180000u;
        EXPECT_EQ(log[0].x, x1);
        EXPECT_EQ(log[0].y, twin ? Y - 0x180000u : Y - 0x3C0000u);
        EXPECT_EQ(log[0].pr, twin ? 0x060A7620u : 0x060A72BCu);
        EXPECT_EQ(log[1].x, twin ? X + 0x180000u : X + 0x300000u);
        EXPECT_EQ(log[1].y, twin ? Y - 0x180000u : Y - 0x3E0000u);
        EXPECT_EQ(log[1].pr, SH2_SENTINEL_PR);
        for (const seen &v : log) {
            EXPECT_EQ(v.r4, REQ);
            EXPECT_EQ(v.w44, 255u);
        }
    }
}

// The scaled width and height words place the objects, and the colour word is (+162 + 16) | 0x1800 in
// 16 bits: the addition carries before the OR.
TEST(TvsFighterBSpawns, ObjectPairsScaleAndColour) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint16_t w162, w166, w168, colour;
        int32_t dx1, dy1;
    } cases[] = {
        {"pair, 0x0030", 0x060A71CAu, 0x0030, 0x80, 0x200, 0x1840, 0xC0000, -0x780000},
        {"pair, 0x1FF0", 0x060A71CAu, 0x1FF0, 0x100, 0x100, 0x3800, 0x180000, -0x3C0000},
        {"pair, 0xFFF0", 0x060A71CAu, 0xFFF0, 0x100, 0x100, 0x1800, 0x180000, -0x3C0000},
        {"twin, 0x0030", 0x060A7516u, 0x0030, 0x200, 0x80, 0x1840, -0x80000, -0xC0000},
        {"twin, 0x1FF0", 0x060A7516u, 0x1FF0, 0x100, 0x100, 0x3800, -0x40000, -0x180000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        std::vector<seen> log;
        watch(f, log);
        put_fighter(f, 4, 0, 0);
        f.put16(A + act::BASE_COLOUR, k.w162);
        f.put16(A + act::SCALE_X, k.w166);
        f.put16(A + act::SCALE_Y, k.w168);
        f.put16(A + act::SCALE, 0x140);
        f.c.r[4] = A;
        f.run(k.entry);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].colour, k.colour);
        EXPECT_EQ(log[1].colour, k.colour);
        EXPECT_EQ(log[0].scale, 0x140u);
        EXPECT_EQ(log[0].x, X + (uint32_t)k.dx1);
        EXPECT_EQ(log[0].y, Y + (uint32_t)k.dy1);
    }
}

// The effect pairs: on the first tick of frame 1 two effects at one point (offsets by the scale word
// +164, not by +166 / +168): action 17 with +174 - 1 through the plain spawner, then action 5 with +174
// through the second one by the ending jump. The owner, +40, +44 and +48 keep what the record held.
TEST(TvsFighterBSpawns, EffectPairsOnFrameOne) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        uint16_t scale;
        bool made;
        int32_t dx, dy;
        uint32_t ret1;
    } cases[] = {
        {"near, scale 1.0", 0x060A730Au, 1, 0, 0, 0x100, true, 0x380000, -0x440000, 0x060A73CC},
        {"near, scale 0.5, facing 1", 0x060A730Au, 1, 0, 1, 0x80, true, -0x1C0000, -0x220000, 0x060A73CC},
        {"near, tick 1", 0x060A730Au, 1, 1, 0, 0x100, false, 0, 0, 0},
        {"near, frame 0", 0x060A730Au, 0, 0, 0, 0x100, false, 0, 0, 0},
        {"near, frame 2", 0x060A730Au, 2, 0, 0, 0x100, false, 0, 0, 0},
        {"far, scale 1.0", 0x060A767Au, 1, 0, 0, 0x100, true, 0x480000, -0x300000, 0x060A7740},
        {"far, scale 0.5, facing 1", 0x060A767Au, 1, 0, 1, 0x80, true, -0x240000, -0x180000, 0x060A7740},
        {"far, tick 1", 0x060A767Au, 1, 1, 0, 0x100, false, 0, 0, 0},
        {"far, frame 2", 0x060A767Au, 2, 0, 0, 0x100, false, 0, 0, 0},
        {"far from the pushes", 0x060A767Cu, 1, 0, 0, 0x100, true, 0x480000, -0x300000, 0x060A7740},
        {"far from the pushes, tick 1", 0x060A767Cu, 1, 1, 0, 0x100, false, 0, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        std::vector<seen> log;
        watch(f, log);
        put_fighter(f, k.frame, k.timer, k.facing);
        f.put16(A + act::SCALE, k.scale);
        f.put16(A + act::SCALE_X, 0x300);
        f.put16(A + act::SCALE_Y, 0x300);
        f.c.r[4] = A;
        f.run(k.entry);
        if (!k.made) {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(f.get32(REQ + 4), 0xEEEEEEEEu);
            EXPECT_EQ(f.get16(REQ + 42), 0xEEEEu);
            continue;
        }
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].addr, 0x060794CCu);
        EXPECT_EQ(log[1].addr, 0x0607959Au);
        EXPECT_EQ(log[0].pr, k.ret1);
        EXPECT_EQ(log[1].pr, SH2_SENTINEL_PR);
        const uint8_t action[2] = {17, 5};
        const uint16_t w46[2] = {6, 7};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const seen &v = log[i];
            EXPECT_EQ(v.r4, REQ);
            EXPECT_EQ(v.x, X + (uint32_t)k.dx);
            EXPECT_EQ(v.y, Y + (uint32_t)k.dy);
            EXPECT_EQ(v.z, Z);
            for (uint32_t s : v.speeds) EXPECT_EQ(s, 0u);
            EXPECT_EQ(v.scale, k.scale);
            EXPECT_EQ(v.b52, action[i]);
            EXPECT_EQ(v.w46, w46[i]);
            EXPECT_EQ(v.b54, 0u);
            EXPECT_EQ(v.colour, 0x1850u);
            EXPECT_EQ(v.b55, k.facing);
            EXPECT_EQ(v.owner, 0xEEEEEEEEu);
            EXPECT_EQ(v.w40, 0xEEEEu);
            EXPECT_EQ(v.w44, 0xEEEEu);
            EXPECT_EQ(v.w48, 0xEEEEu);
        }
    }
}

// The effect pairs' listed points past their pushes, in their frame (R14, R13, PR, MACL) with R13 the
// fighter: from the frame's read (060A7346), the timer's read and test (060A76BC, 060A76BE, no frame
// test) or the request's start (060A7356, 060A76C4, neither test); from +28 (060A739E: R0 = 164, R1 =
// 17, R4 = 0) and from +52 (060A7722: R2 = 17, R4 = 0), leaving what comes before; the second effect's
// +46 and its jump alone (060A73DE).
TEST(TvsFighterBSpawns, EffectPairListedEntries) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int16_t timer;
        size_t made;
        bool placed, speeds, upper;
        int32_t dx, dy;
        uint32_t ret1;
    } cases[] = {
        {"near frame read", 0x060A7346u, 1, 0, 2, true, true, true, 0x380000, -0x440000, 0x060A73CC},
        {"near frame read, frame 2", 0x060A7346u, 2, 0, 0, false, false, false, 0, 0, 0},
        {"near request", 0x060A7356u, 2, 1, 2, true, true, true, 0x380000, -0x440000, 0x060A73CC},
        {"near +28 on", 0x060A739Eu, 2, 1, 2, false, false, true, 0, 0, 0x060A73CC},
        {"near second +46", 0x060A73DEu, 2, 1, 1, false, false, false, 0, 0, 0},
        {"far timer read, frame 2", 0x060A76BCu, 2, 0, 2, true, true, true, 0x480000, -0x300000, 0x060A7740},
        {"far timer read, tick 1", 0x060A76BCu, 1, 1, 0, false, false, false, 0, 0, 0},
        {"far timer test, frame 2", 0x060A76BEu, 2, 0, 2, true, true, true, 0x480000, -0x300000, 0x060A7740},
        {"far timer test, tick 1", 0x060A76BEu, 1, 1, 0, false, false, false, 0, 0, 0},
        {"far request", 0x060A76C4u, 2, 1, 2, true, true, true, 0x480000, -0x300000, 0x060A7740},
        {"far +52 on", 0x060A7722u, 2, 1, 2, false, false, false, 0, 0, 0x060A7740},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        std::vector<seen> log;
        watch(f, log);
        put_fighter(f, k.frame, k.timer, 0);
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4Du}) f.push_arg(v);
        const uint32_t sp = f.c.r[15];
        f.c.r[13] = A;
        f.c.r[14] = REQ;
        f.c.r[0] = 164;
        f.c.r[1] = 17;
        f.c.r[2] = 17;
        f.c.r[4] = 0;
        f.run_raw(k.entry);
        EXPECT_EQ(f.c.r[15], sp + 16);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        EXPECT_EQ(f.c.r[13], 0x0D0D0D0Du);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
        ASSERT_EQ(log.size(), k.made);
        if (k.made == 0) {
            EXPECT_EQ(f.get32(REQ + 4), 0xEEEEEEEEu);
            continue;
        }
        const seen &last = log.back();
        EXPECT_EQ(last.addr, 0x0607959Au);
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(last.r4, REQ);
        EXPECT_EQ(last.w46, 7u);
        if (k.made == 1) {
            EXPECT_EQ(last.b52, 0xEEu);
            EXPECT_EQ(last.b55, 0xEEu);
            continue;
        }
        const seen &v = log[0];
        EXPECT_EQ(v.addr, 0x060794CCu);
        EXPECT_EQ(v.pr, k.ret1);
        EXPECT_EQ(v.r4, REQ);
        EXPECT_EQ(v.b52, 17u);
        EXPECT_EQ(v.b54, 0u);
        EXPECT_EQ(v.colour, 0x1850u);
        EXPECT_EQ(v.b55, 0u);
        EXPECT_EQ(v.w46, 6u);
        EXPECT_EQ(last.b52, 5u);
        EXPECT_EQ(v.x, k.placed ? X + (uint32_t)k.dx : 0xEEEEEEEEu);
        EXPECT_EQ(v.y, k.placed ? Y + (uint32_t)k.dy : 0xEEEEEEEEu);
        EXPECT_EQ(v.z, k.placed ? Z : 0xEEEEEEEEu);
        EXPECT_EQ(v.speeds[5], k.speeds ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(v.speeds[4], k.speeds ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(v.speeds[3], k.upper ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(v.speeds[0], k.upper ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(v.scale, k.upper ? 0x100u : 0xEEEEu);
    }
}

void stub_launch(guest_fixture &f, uint32_t obj) {
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, obj);
    const uint32_t resets[] = {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u, 0x06070904u};
    for (uint32_t r : resets) f.stub(r, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0x0600DEADu; });
}

// The end of the animation: the child pair and the near effect pair stand the fighter up, the three
// standing modes put it into the low stance, each by a jump with R4 = the fighter and the caller's PR.
// Only the launch still creates its object in that call; the others leave the request alone.
TEST(TvsFighterBSpawns, AnimationEnd) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint32_t setter;
        bool launches;
    } cases[] = {
        {"child pair", 0x060A71CAu, 4, 0x0606BED0u, false},
        {"near effect pair", 0x060A730Au, 1, 0x0606BED0u, false},
        {"launch", 0x060A740Cu, 4, 0x0606BF06u, true},
        {"launch off frame", 0x060A740Cu, 3, 0x0606BF06u, false},
        {"twin spawn", 0x060A7516u, 2, 0x0606BF06u, false},
        {"far effect pair", 0x060A767Au, 1, 0x0606BF06u, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        std::vector<seen> log;
        watch(f, log);
        stub_launch(f, OBJ);
        put_fighter(f, k.frame, 0, 0);
        f.put8(A + act::ANIM_END, 1);
        f.c.r[4] = A;
        f.run(k.entry);
        ASSERT_FALSE(f.calls.empty());
        const call_rec &last = f.calls.back();
        EXPECT_EQ(last.addr, k.setter);
        EXPECT_EQ(last.r[4], A);
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.size(), k.launches ? 9u : 1u);
        EXPECT_EQ(f.get32(REQ), 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(REQ + 12), 0xEEEEEEEEu);
    }
}

// The launch on the first tick of frame 4: a run of three records in the slots 176..527 under the
// travelling box's handler, its blocks reset in order, then its fields: 56.0 forward at the fighter's
// scale, 8.0 along the facing, twice the scale, life 64, the fighter's facing, +174, contact bytes and
// stat bytes.
TEST(TvsFighterBSpawns, LaunchedObject) {
    struct Case {
        const char *name;
        uint8_t facing;
        uint16_t scale;
        int32_t dx;
    } cases[] = {
        {"facing 0, scale 1.0", 0, 0x100, 0x380000},
        {"facing 0, scale 0.5", 0, 0x80, 0x1C0000},
        {"facing 1, scale 1.0", 1, 0x100, -0x380000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_launch(f, OBJ);
        put_fighter(f, 4, 0, k.facing);
        f.put16(A + act::SCALE, k.scale);
        f.put16(A + act::SCALE_X, 0x300);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 6);
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.c.r[4] = A;
        f.run(0x060A740Cu);
        ASSERT_EQ(f.calls.size(), 8u);
        EXPECT_EQ(f.calls[0].addr, k0::F_060094F4);
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(f.calls[1].addr, k0::F_06009478);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[6], 3u);
        EXPECT_EQ(f.calls[1].r[7], 0x0607D108u);
        const uint32_t resets[][2] = {{0x0606E1CCu, OBJ},
                                      {0x0606E1D4u, OBJ + 76},
                                      {0x0606E20Au, OBJ + 100},
                                      {0x0606E22Cu, OBJ + 120},
                                      {0x0606E288u, OBJ + 196}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(f.calls[2 + i].addr, resets[i][0]) << i;
            EXPECT_EQ(f.calls[2 + i].r[4], resets[i][1]) << i;
        }
        EXPECT_EQ(f.calls[7].addr, 0x06070904u);
        EXPECT_EQ(f.calls[7].r[4], A);
        EXPECT_EQ(f.calls[7].r[5], OBJ);
        EXPECT_EQ(f.get8(OBJ + act::KIND), 0u);
        EXPECT_EQ(f.get8(OBJ + act::ACTION), 66u);
        EXPECT_EQ(f.get8(OBJ + act::MOTION), 0u);
        EXPECT_EQ(f.get16(OBJ + act::COLOUR), 0x1850u);
        EXPECT_EQ(f.get32(OBJ + act::X), X + (uint32_t)k.dx);
        EXPECT_EQ(f.get32(OBJ + act::HEIGHT), Y);
        EXPECT_EQ(f.get32(OBJ + act::DEPTH), Z);
        EXPECT_EQ(f.get32(OBJ + act::VX), 0x80000u);
        EXPECT_EQ(f.get8(OBJ + act::FRAME_LEN), 3u);
        EXPECT_EQ(f.get16(OBJ + 182), 64u);
        EXPECT_EQ(f.get16(OBJ + act::SCALE), 2u * k.scale);
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(OBJ + off), 0u) << off;
        EXPECT_EQ(f.get8(OBJ + act::FACING), k.facing);
        EXPECT_EQ(f.get16(OBJ + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(f.get8(OBJ + act::BIT), 5u);
        EXPECT_EQ(f.get8(OBJ + act::SAVED_SIDE), 6u);
        f.expect_ram_only({{OBJ, OBJ + 320}});
    }
}

// No launch off the first tick of frame 4, and none when the task table has no room: the fighter and
// the request stay as they were.
TEST(TvsFighterBSpawns, NoLaunch) {
    struct Case {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint32_t got;
        size_t calls;
    } cases[] = {
        {"frame 4 tick 1", 4, 1, OBJ, 0}, {"frame 4 tick -1", 4, -1, OBJ, 0},
        {"frame 3", 3, 0, OBJ, 0},        {"frame 5", 5, 0, OBJ, 0},
        {"no room", 4, 0, 0, 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_launch(f, k.got);
        put_fighter(f, k.frame, k.timer, 0);
        f.c.r[4] = A;
        EXPECT_EQ(f.run(0x060A740Cu), SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.size(), k.calls);
        f.expect_ram_only({});
    }
}

// The launch's listed points in its frame (R14, R13, PR, MACL) with R13 the fighter and R14 the object:
// 060A7446 from the second set-up call (the head's first call returns there), 060A7490 and 060A74A6
// the object's fields from their start, 060A74E6 only the contact and stat bytes; each then copies
// the attributes and returns (no end).
TEST(TvsFighterBSpawns, LaunchListedEntries) {
    {
        guest_fixture f(&tvs_module);
        stub_launch(f, OBJ);
        put_fighter(f, 4, 0, 0);
        f.c.r[4] = A;
        f.run(0x060A740Cu);
        ASSERT_GE(f.calls.size(), 3u);
        EXPECT_EQ(f.calls[2].addr, 0x0606E1CCu);
        EXPECT_EQ(f.calls[2].pr, 0x060A7446u);
    }
    struct Case {
        const char *name;
        uint32_t entry;
        size_t resets;  // set-up calls made before the copy
        bool fields;
    } cases[] = {
        {"060A7446", 0x060A7446u, 4, true},
        {"060A7490", 0x060A7490u, 0, true},
        {"060A74A6", 0x060A74A6u, 0, true},
        {"060A74E6", 0x060A74E6u, 0, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_launch(f, OBJ);
        put_fighter(f, 2, 3, 1);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 6);
        f.fill(OBJ, OBJ + 320, 0xEE);
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4Du}) f.push_arg(v);
        f.c.r[13] = A;
        f.c.r[14] = OBJ;
        EXPECT_EQ(f.run_raw(k.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        ASSERT_EQ(f.calls.size(), k.resets + 1);
        const uint32_t resets[][2] = {{0x0606E1D4u, OBJ + 76},
                                      {0x0606E20Au, OBJ + 100},
                                      {0x0606E22Cu, OBJ + 120},
                                      {0x0606E288u, OBJ + 196}};
        for (size_t i = 0; i < k.resets; ++i) {
            EXPECT_EQ(f.calls[i].addr, resets[i][0]) << i;
            EXPECT_EQ(f.calls[i].r[4], resets[i][1]) << i;
        }
        EXPECT_EQ(f.calls.back().addr, 0x06070904u);
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().r[5], OBJ);
        EXPECT_EQ(f.get8(OBJ + act::BIT), 5u);
        EXPECT_EQ(f.get8(OBJ + act::SAVED_SIDE), 6u);
        if (!k.fields) {
            EXPECT_EQ(f.get8(OBJ + act::KIND), 0xEEu);
            EXPECT_EQ(f.get16(OBJ + act::DEPTH_BIAS), 0xEEEEu);
            continue;
        }
        EXPECT_EQ(f.get8(OBJ + act::KIND), 0u);
        EXPECT_EQ(f.get8(OBJ + act::ACTION), 66u);
        EXPECT_EQ(f.get32(OBJ + act::X), X - 0x380000u);
        EXPECT_EQ(f.get32(OBJ + act::HEIGHT), Y);
        EXPECT_EQ(f.get32(OBJ + act::DEPTH), Z);
        EXPECT_EQ(f.get32(OBJ + act::VX), 0x80000u);
        EXPECT_EQ(f.get16(OBJ + act::SCALE), 0x200u);
        EXPECT_EQ(f.get32(OBJ + 140), 0u);
        EXPECT_EQ(f.get8(OBJ + act::FACING), 1u);
        EXPECT_EQ(f.get16(OBJ + act::DEPTH_BIAS), 7u);
    }
}

}  // namespace
