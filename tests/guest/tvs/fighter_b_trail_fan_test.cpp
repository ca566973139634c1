// TVS.BIN's fighter B (kind bytes 55 and 57) at its own addresses, on VS.BIN's routines under the map:
// the horizontal move handlers (the spreading pair, the trail and the fall) and the fan spawn handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "vs/fighter_rig.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = 0x060E2324u;
constexpr uint32_t OBJ = 0x060C43D8u;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}
uint32_t be32(const std::vector<uint8_t> &r, uint32_t o) {
    return (uint32_t)r[o] << 24 | (uint32_t)r[o + 1] << 16 | (uint32_t)r[o + 2] << 8 | r[o + 3];
}

// Every request a spawner is handed, as it stands at the call.
void log_spawns(guest_fixture &f, uint32_t addr, std::vector<std::vector<uint8_t>> &out) {
    f.stub(addr, [&f, &out](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], REQ);
        out.push_back(f.get_bytes(REQ, 56));
        c.r[4] = 0;
    });
}

void stub_arith(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
}

// A fighter at x 100.0, y 160.0, z 20.0, moving at 3.0 and slowing by 0.5 a tick.
void put_fighter(guest_fixture &f, uint8_t facing) {
    fighter_rig::put_fighter(f, A, 0x00640000, 0x00140000, 0);
    f.put8(A + act::FACING, facing);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x200);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put32(A + act::VX, 0x00030000);
    f.put32(A + act::AX, 0xFFFF8000u);
    f.put8(A + act::BIT, 4);
    f.put8(A + act::SAVED_SIDE, 5);
    f.put8(A + act::RERUN, 0);
    f.put8(A + act::CHECKS, 0x20);
    f.c.r[4] = A;
}

// ---- The paired-spread mode

// A pair on every fourth tick (signed), at 20.0 per 1.0 of scale on either side, the first one backward;
// the move along the facing; standing with the re-run at the animation's end, after the pair and the move.
TEST(TvsFighterBTrailFan, PairsMoveAndEnd) {
    struct Case {
        const char *name;
        int16_t timer;
        uint8_t facing, end;
        uint16_t scale;
        bool pair;
    } cases[] = {
        {"tick 0", 0, 0, 0, 0x100, true},
        {"tick 4 facing 1", 4, 1, 0, 0x100, true},
        {"tick -4, scale 2.0", -4, 0, 0, 0x200, true},
        {"tick 1", 1, 0, 0, 0x100, false},
        {"tick 3", 3, 1, 0, 0x100, false},
        {"tick -1", -1, 0, 0, 0x100, false},
        {"ended on a pair", 8, 1, 1, 0x100, true},
        {"ended", 2, 0, 1, 0x100, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_arith(f);
        std::vector<std::vector<uint8_t>> reqs;
        log_spawns(f, 0x060798BCu, reqs);
        f.stub(0x0606BED0u, spend);
        put_fighter(f, k.facing);
        f.put16(A + act::SCALE, k.scale);
        f.put16(A + act::FRAME_TIMER, (uint16_t)k.timer);
        f.put8(A + act::ANIM_END, k.end);
        f.fill(REQ, REQ + 56, 0x77);
        f.run(0x060A6D60u);
        ASSERT_EQ(reqs.size(), k.pair ? 2u : 0u);
        const int32_t side = 2 * k.facing - 1;
        const uint32_t d = (uint32_t)(side * (int32_t)k.scale * 5120);
        if (k.pair) {
            EXPECT_EQ(be32(reqs[0], 4), 0x00640000u + d);
            EXPECT_EQ(be32(reqs[1], 4), 0x00640000u - d);
            for (const auto &r : reqs) {
                EXPECT_EQ(be32(r, 8), 0x00A00000u);
                EXPECT_EQ(be32(r, 12), 0x00140000u);
                EXPECT_EQ(be32(r, 16), 0x77777777u);  // not written
                EXPECT_EQ(r[52], 0x77u);
                EXPECT_EQ(r[54], 0x77u);
                EXPECT_EQ(r[55], k.facing);
                EXPECT_EQ(r[42] << 8 | r[43], k.scale);
                EXPECT_EQ(r[46] << 8 | r[47], 7);
                EXPECT_EQ(r[50] << 8 | r[51], 0x1840);
            }
        }
        EXPECT_EQ(f.get32(A + act::X), k.facing ? 0x00610000u : 0x00670000u);
        EXPECT_EQ(f.get32(A + act::VX), 0x00028000u);
        std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), 0x0606BED0u), k.end ? 1 : 0);
        EXPECT_EQ(v.back(), k.end ? 0x0606BED0u : (k.pair ? 0x060798BCu : k0::F_0601B7A4));
        EXPECT_EQ(f.get8(A + act::RERUN), k.end ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), k.end ? 7u : 0x20u);
    }
}

// The pair mode's listed points of its end, in its frame (R14, R13, PR, MACL): 060A6E28 makes the call of
// the stand, 060A6E2E the two stores after it; both return through the frame.
TEST(TvsFighterBTrailFan, EndEntries) {
    for (uint32_t entry : {0x060A6E28u, 0x060A6E2Eu}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        f.stub(0x0606BED0u, spend);
        put_fighter(f, 0);
        f.put8(A + act::RERUN, 0);
        f.put8(A + act::CHECKS, 0x20);
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4Du}) f.push_arg(v);
        f.c.r[14] = A;
        EXPECT_EQ(f.run_raw(entry), SH2_SENTINEL_PR);
        EXPECT_EQ(addrs(f),
                  entry == 0x060A6E28u ? std::vector<uint32_t>{0x0606BED0u} : std::vector<uint32_t>{});
        if (entry == 0x060A6E28u) {
            EXPECT_EQ(f.calls[0].r[4], A);
        }
        EXPECT_EQ(f.get8(A + act::RERUN), 1u);
        EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
    }
}

// Nothing clamps the speed: slowing down turns the move around.
TEST(TvsFighterBTrailFan, SpeedTurnsAround) {
    guest_fixture f(&tvs_module);
    stub_arith(f);
    f.stub(0x060798BCu);
    put_fighter(f, 0);
    f.put16(A + act::FRAME_TIMER, 1);
    f.put32(A + act::VX, 0x4000);
    for (int i = 0; i < 3; ++i) {
        f.put16(A + act::FRAME_TIMER, 1);
        f.c.r[4] = A;
        f.run(0x060A6D60u);
    }
    // 0.25, then -0.25, then -0.75 added.
    EXPECT_EQ(f.get32(A + act::X), 0x00640000u + 0x4000u - 0x4000u - 0xC000u);
    EXPECT_EQ(f.get32(A + act::VX), (uint32_t)-0x14000);
}

// ---- The trail-and-fall mode

// Every call: sound 54, then one piece 8.0 ahead and 52.0 up per 1.0 of scale with random speeds up
// to 1.0; then the move. At the animation's end only the fall, by a jump with the frame popped.
TEST(TvsFighterBTrailFan, EachFrameAndTheFall) {
    struct Case {
        const char *name;
        uint8_t facing, end;
    } cases[] = {{"facing 0", 0, 0}, {"facing 1", 1, 0}, {"ended", 0, 1}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        std::vector<std::vector<uint8_t>> reqs;
        log_spawns(f, 0x06079C74u, reqs);
        f.stub(k0::F_060082B4, spend);
        f.stub(0x0606C25Cu);
        put_fighter(f, k.facing);
        f.put8(A + act::ANIM_END, k.end);
        f.fill(REQ, REQ + 56, 0x77);
        f.run(0x060A6E42u);
        if (k.end) {
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{0x0606C25Cu});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
            EXPECT_EQ(f.calls[0].r[14], GT_CANARY + 14);
            f.expect_ram_only({});
            continue;
        }
        ASSERT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_060082B4, 0x06079C74u}));
        EXPECT_EQ(f.calls[0].r[4], 54u);
        EXPECT_EQ(f.calls[0].pr, 0x060A6E82u);
        const auto &r = reqs[0];
        const int32_t side = 2 * k.facing - 1;
        EXPECT_EQ(be32(r, 4), 0x00640000u - (uint32_t)(side * 0x100 * 2048));
        EXPECT_EQ(be32(r, 8), 0x00A00000u - 0x200u * 0x3400u);
        EXPECT_EQ(be32(r, 12), 0x00140000u);
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(be32(r, o), 0x10000u);
        EXPECT_EQ(be32(r, 28), 0x77777777u);
        EXPECT_EQ(be32(r, 0), 0x77777777u);
        EXPECT_EQ(r[42] << 8 | r[43], 0x100);
        EXPECT_EQ(r[46] << 8 | r[47], 6);
        EXPECT_EQ(r[50] << 8 | r[51], 0x1840);
        EXPECT_EQ(r[52], 66u);
        EXPECT_EQ(r[54], 0u);
        EXPECT_EQ(r[55], k.facing);
        EXPECT_EQ(f.get32(A + act::X), k.facing ? 0x00610000u : 0x00670000u);
        EXPECT_EQ(f.get32(A + act::VX), 0x00028000u);
    }
}

// ---- The fan throw

// The kernel's sine table stood in for by a rounded sine of amplitude 0x4000 (cosine = sine + 256).
int16_t sine(uint32_t a) {
    return (int16_t)std::lround(16384.0 * std::sin(2.0 * M_PI * (double)(a & 1023u) / 1024.0));
}

struct fan_rig {
    std::vector<std::vector<uint8_t>> effects;
    std::vector<uint32_t> angles;
    int room = 8;
    uint16_t colour_after = 0x1840;  // the object's colour word as the attribute copy leaves it
};

void fan_setup(guest_fixture &f, fan_rig &g, uint8_t facing) {
    stub_arith(f);
    f.stub(k0::F_06009764, [&g](sh2_ctx &c) {
        g.angles.push_back(c.r[4]);
        c.r[0] = (uint32_t)(int32_t)sine(c.r[4]);
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sine(c.r[4] + 256); });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub(k0::F_06009478, [&g](sh2_ctx &c) { c.r[0] = g.room-- > 0 ? OBJ : 0; });
    for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u}) f.stub(a, spend);
    f.stub(0x06070904u, [&g](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.r[5], OBJ);
        wr16(c.r[5] + act::COLOUR, g.colour_after);
        c.r[4] = 0;
    });
    f.stub(k0::F_060082B4, spend);
    f.stub(0x0606BED0u);
    log_spawns(f, 0x060794CCu, g.effects);
    put_fighter(f, facing);
    f.put8(A + act::FRAME, 2);
    f.put16(A + act::SCALE, (uint16_t)-0x101);  // halved toward zero: -0x80
}

// A throw on frame 2 while the timer is below 20 and even (both signed); every attempt advances +180.
TEST(TvsFighterBTrailFan, WhenItThrows) {
    struct Case {
        const char *name;
        uint8_t frame;
        int16_t timer;
        int room;
        bool attempt, thrown;
    } cases[] = {
        {"18", 2, 18, 8, true, true},      {"19", 2, 19, 8, false, false}, {"20", 2, 20, 8, false, false},
        {"-2", 2, -2, 8, true, true},      {"0", 2, 0, 8, true, true},     {"frame 1", 1, 0, 8, false, false},
        {"no room", 2, 0, 0, true, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        fan_rig g;
        g.room = k.room;
        fan_setup(f, g, 0);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)k.timer);
        f.put16(A + act::MODE_TIMER, 4);
        f.run(0x060A6F38u);
        std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_06009478), k.attempt ? 1 : 0);
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), k.thrown ? 1 : 0);
        EXPECT_EQ(g.effects.size(), k.thrown ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), k.attempt ? 0u : 4u);
        EXPECT_EQ(f.get32(A + act::X), 0x00640000u);  // the fighter stays
        EXPECT_TRUE(v.empty() || v.back() != 0x0606BED0u);
    }
}

// The fan mode's listed points, in its frame (R14 to R11, PR, MACL; R13 the owner): 060A6F52 the frame
// test with R1 = the timer (frame 2 throws, its counter advances; frame 1 only the end test); 060A7162
// the launch effect's bytes with R4 the request (its position, speeds and scale as found), the effect,
// then the counter and the end.
TEST(TvsFighterBTrailFan, FanEntries) {
    for (uint8_t frame : {2, 1}) {
        SCOPED_TRACE(frame);
        guest_fixture f(&tvs_module);
        fan_rig g;
        fan_setup(f, g, 0);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::MODE_TIMER, 4);
        for (uint32_t k = 14; k >= 11; --k) f.push_arg(0x0E0E0E00u + k);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x4D4D);
        f.c.r[13] = A;
        f.c.r[1] = 2;
        EXPECT_EQ(f.run_raw(0x060A6F52u), SH2_SENTINEL_PR);
        EXPECT_EQ(g.effects.size(), frame == 2 ? 1u : 0u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), frame == 2 ? 0u : 4u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
    guest_fixture f(&tvs_module);
    fan_rig g;
    fan_setup(f, g, 0);
    f.put16(A + act::MODE_TIMER, 1);
    f.put16(OBJ + act::COLOUR, 0x0040);
    f.put8(OBJ + act::FACING, 1);
    f.put16(OBJ + act::DEPTH_BIAS, 9);
    for (uint32_t k = 14; k >= 11; --k) f.push_arg(0x0E0E0E00u + k);
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(0x4D4D);
    f.c.r[13] = A;
    f.c.r[14] = OBJ;
    f.c.r[12] = 0;
    f.c.r[4] = REQ;
    EXPECT_EQ(f.run_raw(0x060A7162u), SH2_SENTINEL_PR);
    ASSERT_EQ(g.effects.size(), 1u);
    EXPECT_EQ(g.effects[0][52], 16u);
    EXPECT_EQ(g.effects[0][55], 1u);
    EXPECT_EQ((uint32_t)g.effects[0][50] << 8 | g.effects[0][51], 0x1840u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 2u);
}

// The direction counter: angle 416 - 64 k, mirrored by the facing (1024 - a); k = 7 gives -32, which
// the sine takes as 992; the counter goes on as (k + 1) % 5.
TEST(TvsFighterBTrailFan, Directions) {
    struct Case {
        int16_t k;
        uint8_t facing;
        uint32_t angle;
        uint16_t next;
    } cases[] = {{0, 0, 416, 1}, {1, 0, 352, 2}, {2, 0, 288, 3},           {3, 0, 224, 4},  {4, 0, 160, 0},
                 {0, 1, 608, 1}, {4, 1, 864, 0}, {7, 0, (uint32_t)-32, 3}, {7, 1, 1056, 3}, {-1, 0, 480, 0}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "k " << k.k << " facing " << (int)k.facing);
        guest_fixture f(&tvs_module);
        fan_rig g;
        fan_setup(f, g, k.facing);
        f.put16(A + act::MODE_TIMER, (uint16_t)k.k);
        f.run(0x060A6F38u);
        ASSERT_EQ(g.angles.size(), 1u);
        EXPECT_EQ(g.angles[0], k.angle);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), k.next);
    }
    EXPECT_EQ(sine((uint32_t)-32), sine(992));
}

// The thrown object and its launch effect: mirrored about the fighter's x by the facing, the same
// height and speeds for both facings, x speed never negative; the effect takes the object's own colour
// | 0x1800, facing and +174 after the attribute copy.
TEST(TvsFighterBTrailFan, ObjectAndEffect) {
    struct Case {
        const char *name;
        int16_t k;
        uint8_t facing;
        uint16_t colour_after;  // the object's colour word as the attribute copy leaves it
        uint16_t effect_colour;
    } cases[] = {
        {"k 0 facing 0", 0, 0, 0x1840, 0x1840},
        {"k 0 facing 1", 0, 1, 0x1840, 0x1840},
        {"k 4 facing 1", 4, 1, 0x1840, 0x1840},
        {"colour changed", 2, 0, 0x1FF0 + 16, 0x3800},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        fan_rig g;
        g.colour_after = k.colour_after;
        fan_setup(f, g, k.facing);
        const uint16_t col = k.colour_after;
        f.put16(A + act::MODE_TIMER, (uint16_t)k.k);
        f.fill(OBJ, OBJ + 0x140, 0x66);
        f.fill(REQ, REQ + 56, 0x77);
        f.run(0x060A6F38u);
        std::vector<uint32_t> v = addrs(f);
        const std::vector<uint32_t> resets = {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu,
                                              0x0606E288u};
        auto it = std::find(v.begin(), v.end(), 0x0606E1CCu);
        ASSERT_NE(it, v.end());
        const uint32_t parts[] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(*(it + i), resets[i]);
            EXPECT_EQ(f.calls[(it - v.begin()) + i].r[4], OBJ + parts[i]);
        }
        auto snd = std::find(v.begin(), v.end(), k0::F_060082B4);
        ASSERT_NE(snd, v.end());
        EXPECT_EQ(f.calls[snd - v.begin()].r[4], 22u);
        EXPECT_LT(std::find(v.begin(), v.end(), 0x06070904u) - v.begin(), snd - v.begin());
        EXPECT_LT(snd - v.begin(), std::find(v.begin(), v.end(), 0x060794CCu) - v.begin());
        const uint32_t a = k.facing ? 1024u - (416u - 64u * k.k) : 416u - 64u * k.k;
        const int32_t s = sine(a), cs = sine(a + 256), side = 2 * k.facing - 1;
        const uint32_t x =
            0x00640000u - (uint32_t)(side * 0x100 * 10240) + (uint32_t)((0x100 * s / 256) * 64);
        const uint32_t y = 0x00A00000u - 0x200u * 0x4400u - (uint32_t)((0x200 * cs / 256) * 64);
        EXPECT_EQ(f.get32(OBJ + 8), A);
        EXPECT_EQ(f.get8(OBJ + 86), 11u);
        EXPECT_EQ(f.get32(OBJ + 124), x);
        EXPECT_EQ(f.get32(OBJ + 128), y);
        EXPECT_EQ(f.get32(OBJ + 132), 0x00140000u);
        EXPECT_EQ(f.get32(OBJ + 136), (uint32_t)std::abs(s * 32));
        EXPECT_EQ(f.get32(OBJ + 140), (uint32_t)(-(cs * 32)));
        for (uint32_t o : {144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(OBJ + o), 0u);
        EXPECT_EQ(f.get16(OBJ + 160), col);
        EXPECT_EQ(f.get16(OBJ + 164), (uint32_t)(uint16_t)-0x80);
        EXPECT_EQ(f.get16(OBJ + 174), 8u);
        EXPECT_EQ(f.get16(OBJ + 182), 16u);
        EXPECT_EQ(f.get8(OBJ + 186), 1u);
        EXPECT_EQ(f.get8(OBJ + 187), k.facing);
        EXPECT_EQ(f.get8(OBJ + 259), 4u);
        EXPECT_EQ(f.get8(OBJ + 261), 5u);
        EXPECT_EQ(f.get8(OBJ + 263), 4u);
        EXPECT_EQ(f.get8(OBJ + 262), 0x66u);
        ASSERT_EQ(g.effects.size(), 1u);
        const auto &r = g.effects[0];
        EXPECT_EQ(be32(r, 4), x);
        EXPECT_EQ(be32(r, 8), y);
        EXPECT_EQ(be32(r, 12), 0x00140000u);
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(be32(r, o), 0u);
        EXPECT_EQ(be32(r, 0), 0x77777777u);
        EXPECT_EQ(r[40], 0x77u);
        EXPECT_EQ(r[44] << 8 | r[45], 0x7777);
        EXPECT_EQ(r[48] << 8 | r[49], 0x7777);
        EXPECT_EQ(r[42] << 8 | r[43], 0xFF80);
        EXPECT_EQ(r[46] << 8 | r[47], 8);
        EXPECT_EQ(r[50] << 8 | r[51], k.effect_colour);
        EXPECT_EQ(r[52], 16u);
        EXPECT_EQ(r[54], 0u);
        EXPECT_EQ(r[55], k.facing);
    }
}

// The object's position mirrors with the facing and its speeds do not change.
TEST(TvsFighterBTrailFan, FacingMirrors) {
    uint32_t x[2], y[2], vx[2], vy[2];
    for (uint8_t facing = 0; facing < 2; ++facing) {
        guest_fixture f(&tvs_module);
        fan_rig g;
        fan_setup(f, g, facing);
        f.put16(A + act::MODE_TIMER, 1);
        f.run(0x060A6F38u);
        x[facing] = f.get32(OBJ + 124);
        y[facing] = f.get32(OBJ + 128);
        vx[facing] = f.get32(OBJ + 136);
        vy[facing] = f.get32(OBJ + 140);
    }
    EXPECT_EQ(x[0] - 0x00640000u, 0x00640000u - x[1]);
    EXPECT_EQ(y[0], y[1]);
    EXPECT_EQ(vx[0], vx[1]);
    EXPECT_EQ(vy[0], vy[1]);
    EXPECT_LT((int32_t)0, (int32_t)vx[0]);
}

// At the animation's end the fighter stands by a jump with the frame popped, after any throw.
TEST(TvsFighterBTrailFan, EndStands) {
    for (int16_t timer : {0, 1}) {
        SCOPED_TRACE(timer);
        guest_fixture f(&tvs_module);
        fan_rig g;
        fan_setup(f, g, 0);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::ANIM_END, 1);
        f.run(0x060A6F38u);
        EXPECT_EQ(g.effects.size(), timer == 0 ? 1u : 0u);
        ASSERT_FALSE(f.calls.empty());
        const call_rec &last = f.calls.back();
        EXPECT_EQ(last.addr, 0x0606BED0u);
        EXPECT_EQ(last.r[4], A);
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(last.r[15], GT_STACK_TOP);
        for (int r = 11; r <= 14; ++r) EXPECT_EQ(last.r[r], GT_CANARY + r);
    }
}

// The ground modes' listed points, entered in their frames: the pair mode from R13's push (R14 pushed,
// R4 the fighter: the pair, the move, every word back) and its facing-0 x store (R4 not the speed: the
// speed is read again); the trail mode after its sound and from the request's x (R4 not the request:
// the fill from the sound's return, no second sound) and from the speeds (R4 the request; its x as
// found).
TEST(TvsFighterBTrailFan, ListedGroundEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        size_t pre;  // words of the frame already pushed
        uint32_t spawner;
        size_t spawns;
        uint32_t x4;  // the spawned request's +4 (the trail's one piece)
    } rows[] = {
        {"060A6D62: from R13's push", 0x060A6D62, 1, 0x060798BCu, 2, 0},
        {"060A6E06: facing 0, the store of x", 0x060A6E06, 4, 0x060798BCu, 0, 0},
        {"060A6E86: after the sound", 0x060A6E86, 3, 0x06079C74u, 1, 0x00640000u + 0x100u * 2048},
        {"060A6E92: from the request's x", 0x060A6E92, 3, 0x06079C74u, 1, 0x00640000u + 0x100u * 2048},
        {"060A6EBC: from the speeds", 0x060A6EBC, 3, 0x06079C74u, 1, 0x77777777u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_arith(f);
        std::vector<std::vector<uint8_t>> reqs;
        log_spawns(f, r.spawner, reqs);
        f.stub(k0::F_060082B4, spend);
        put_fighter(f, 0);
        f.put16(A + act::FRAME_TIMER, 8);
        f.fill(REQ, REQ + 56, 0x77);
        const uint32_t frame[] = {0x0E0E0E0Eu, r.pre == 3 ? SH2_SENTINEL_PR : 0x0D0D0D0Du,
                                  r.pre == 3 ? 0x4D4Du : SH2_SENTINEL_PR, 0x4D4Du};
        for (size_t i = 0; i < r.pre; ++i) f.push_arg(frame[i]);
        f.c.r[13] = 0x0D0D0D0Du;
        f.c.macl = 0x4D4D;
        f.c.r[14] = r.pre == 1 ? GT_CANARY + 14 : A;
        f.c.r[4] = r.entry == 0x060A6EBCu ? REQ : r.pre == 1 ? A : 0x00012345u;
        f.c.r[0] = 124;
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        EXPECT_EQ(f.c.r[13], 0x0D0D0D0Du);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
        std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), 0);
        ASSERT_EQ(reqs.size(), r.spawns);
        if (r.spawner == 0x06079C74u) {
            EXPECT_EQ(gt_hex(be32(reqs[0], 4)), gt_hex(r.x4));
            for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(be32(reqs[0], o), 0x10000u);
            EXPECT_EQ(reqs[0][52], 66u);
        } else if (r.spawns == 2) {
            EXPECT_EQ(be32(reqs[0], 4), 0x00640000u - 0x140000u);
            EXPECT_EQ(be32(reqs[1], 4), 0x00640000u + 0x140000u);
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(0x00670000u));
        EXPECT_EQ(f.get32(A + act::VX), 0x00028000u);
    }
}

// The fan throw's listed points, entered in its frame (R14 to R11, PR, MACL; R13 the owner, R12 the
// sine, R11 the cosine, R14 the object from the set-up on) on frame 2 at timer 0 with +180 = 2 (angle
// 288): from R13's push (R14 pushed, R4 the owner), the angle, the second and the third set-up calls,
// the object's y, z on, x acceleration and facing (R12 not yet 0), +174, the scale on, the sound.
// Each runs on to the effect, the counter and the return; the object's fields before the point stay.
TEST(TvsFighterBTrailFan, ListedThrowEntries) {
    constexpr uint32_t E1CC = 0x0606E1CCu, E1D4 = 0x0606E1D4u, E20A = 0x0606E20Au, E22C = 0x0606E22Cu,
                       E288 = 0x0606E288u, COPY = 0x06070904u, FX = 0x060794CCu;
    constexpr uint32_t SND = k0::F_060082B4, SIN = k0::F_06009764, NEW = k0::F_06009478, P = 0x77777777u;
    // sine(288) = 0x3B21 and cosine = -0x187E in the rig's table; width 0x100, height 0x200
    const uint32_t s = (uint32_t)(int32_t)sine(288), co = (uint32_t)(int32_t)sine(288 + 256);
    const uint32_t y = 0x00A00000u - 0x200u * 0x4400u - (uint32_t)(((int32_t)(co * 0x200u) / 256) * 64);
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint32_t obj_y, obj_z, obj_vx, obj_ax;
        uint16_t obj_174, obj_scale;
    } rows[] = {
        {"060A6F3C: from R13's push",
         0x060A6F3C,
         {SIN, NEW, E1CC, E1D4, E20A, E22C, E288, COPY, SND, FX},
         y,
         0x00140000,
         s << 5,
         0,
         8,
         0xFF80},
        {"060A6F70: the angle",
         0x060A6F70,
         {SIN, NEW, E1CC, E1D4, E20A, E22C, E288, COPY, SND, FX},
         y,
         0x00140000,
         s << 5,
         0,
         8,
         0xFF80},
        {"060A6FC4: the second set-up call",
         0x060A6FC4,
         {E1D4, E20A, E22C, E288, COPY, SND, FX},
         y,
         0x00140000,
         s << 5,
         0,
         8,
         0xFF80},
        {"060A6FCE: the third set-up call on",
         0x060A6FCE,
         {E20A, E22C, E288, COPY, SND, FX},
         y,
         0x00140000,
         s << 5,
         0,
         8,
         0xFF80},
        {"060A7042: the object's y", 0x060A7042, {COPY, SND, FX}, y, 0x00140000, s << 5, 0, 8, 0xFF80},
        {"060A7074: z on", 0x060A7074, {COPY, SND, FX}, P, 0x00140000, s << 5, 0, 8, 0xFF80},
        {"060A70F4: x acceleration", 0x060A70F4, {COPY, SND, FX}, P, P, P, 0, 8, 0xFF80},
        {"060A70FE: +174", 0x060A70FE, {COPY, SND, FX}, P, P, P, P, 8, 0xFF80},
        {"060A7108: the scale on", 0x060A7108, {COPY, SND, FX}, P, P, P, P, 0x7777, 0xFF80},
        {"060A712E: the sound", 0x060A712E, {SND, FX}, P, P, P, P, 0x7777, 0x7777},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        fan_rig g;
        fan_setup(f, g, 0);
        f.put16(A + act::FRAME_TIMER, 0);
        f.put16(A + act::MODE_TIMER, 2);
        f.fill(OBJ, OBJ + 320, 0x77);
        f.put16(OBJ + act::COLOUR, 0x1840);
        for (uint32_t k = 14; k >= 11; --k) f.push_arg(0x0E0E0E00u + k);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x4D4D);
        f.c.macl = 0x4D4D;
        f.c.r[13] = A;
        f.c.r[14] = OBJ;
        f.c.r[12] = s;
        f.c.r[11] = co;
        if (r.entry == 0x060A6F3Cu) {
            for (int i = 0; i < 5; ++i) f.c.r[15] += 4;  // only R14 pushed
            f.c.r[4] = A;
            f.c.r[13] = 0x0E0E0E0Du;
            f.c.r[12] = 0x0E0E0E0Cu;
            f.c.r[11] = 0x0E0E0E0Bu;
            f.c.r[14] = GT_CANARY + 14;
        }
        if (r.entry == 0x060A6F70u) f.c.r[14] = f.c.r[12] = f.c.r[11] = GT_CANARY;
        if (r.entry >= 0x060A70F4u) f.c.r[12] = r.entry == 0x060A70F4u ? 0x00C0FFEEu : 0;  // 0 from +144 on
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (uint32_t k = 11; k <= 14; ++k) EXPECT_EQ(f.c.r[k], 0x0E0E0E00u + k) << "R" << k;
        std::vector<uint32_t> v;
        for (uint32_t a : addrs(f))
            if (a != k0::F_06009772 && a != k0::F_060094F4 && a != k0::F_0601B6A0 && a != k0::F_0601BBBC &&
                a != k0::F_0601B7A4)
                v.push_back(a);
        EXPECT_EQ(v, r.calls);
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::HEIGHT)), gt_hex(r.obj_y));
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::DEPTH)), gt_hex(r.obj_z));
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::VX)), gt_hex(r.obj_vx));
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::AX)), gt_hex(r.obj_ax));
        EXPECT_EQ(f.get16(OBJ + obj::DEPTH_BIAS), r.obj_174);
        EXPECT_EQ(f.get16(OBJ + obj::SCALE), r.obj_scale);
        ASSERT_EQ(g.effects.size(), 1u);
        for (uint32_t o : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(be32(g.effects[0], o), 0u);  // R12 = 0
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 3u);
    }
}

// The fan throw's set-up calls and the attribute copy return at the points listed after them.
TEST(TvsFighterBTrailFan, ThrowReturnPoints) {
    guest_fixture f(&tvs_module);
    fan_rig g;
    fan_setup(f, g, 0);
    f.put16(A + act::FRAME_TIMER, 0);
    f.run(0x060A6F38u);
    std::vector<std::pair<uint32_t, uint32_t>> prs;
    for (const call_rec &c : f.calls)
        if (c.addr == 0x0606E1CCu || c.addr == 0x0606E1D4u || c.addr == 0x06070904u)
            prs.push_back({c.addr, c.pr});
    EXPECT_EQ(prs, (std::vector<std::pair<uint32_t, uint32_t>>{
                       {0x0606E1CCu, 0x060A6FC4u}, {0x0606E1D4u, 0x060A6FCEu}, {0x06070904u, 0x060A712Eu}}));
}

}  // namespace
