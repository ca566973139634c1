// The fighter kind of runner 060A1056 at TVS.BIN's addresses: motion mode 30 (the shot burst), 31 (the
// ground shot) and 32 (the swoop), on VS.BIN's routines under the map: when each fires, the new
// object's fields, the sounds, the ends into TVS.BIN's starters, and resumed entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x800;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t BURST = 0x060A03F0, GROUND = 0x060A060C, SWOOP = 0x060A076C;
constexpr uint32_t FLIGHT = 0x0609FF34, STAND = 0x0606BED0, LAND = 0x0606C190, COPY = 0x06070904;
constexpr uint32_t EFFECT_ROUTINE = 0x0607CABA;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

int32_t sine(int32_t a) {
    return a * 3 - 1000;
}
int32_t cosine(int32_t a) {
    return 700 - a * 2;
}
// Synthetic sine and cosine, the kernel's arithmetic, the allocation giving `run`, every other callee
// recorded; a fighter at (100.0, -50.0, 30.0) with its scales, +174, contact bytes and facing.
void world(guest_fixture &f, uint32_t run, uint8_t facing, int16_t scale) {
    tvs_stub_arith(f);
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine((int32_t)c.r[4]); });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)cosine((int32_t)c.r[4]); });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
    for (uint32_t a : SETUPS) f.stub(a);
    for (uint32_t a : {k0::F_060082B4, FLIGHT, STAND, LAND}) f.stub(a);
    f.stub(COPY, [](sh2_ctx &c) { c.r[4] = 0xDEADu; });  // the copy leaves R4 spent
    f.put32(A + act::X, 100 * L);
    f.put32(A + act::HEIGHT, 0xFFCE0000u);
    f.put32(A + act::DEPTH, 30 * L);
    f.put32(A + act::VX, 0x28000);
    f.put16(A + act::SCALE, (uint16_t)scale);
    f.put16(A + 166, 0x0180);
    f.put16(A + 168, 0x0100);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 1);
    f.put8(A + act::FACING, facing);
    f.c.r[4] = A;
}
int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}
const call_rec *first(const guest_fixture &f, uint32_t addr) {
    for (const call_rec &c : f.calls)
        if (c.addr == addr) return &c;
    return nullptr;
}
// The object set-up ran on the new object's blocks in order, after the allocation for 3 records among
// 176..527 under the effect routine.
void expect_made(const guest_fixture &f) {
    const call_rec *alloc = first(f, k0::F_06009478);
    ASSERT_NE(alloc, nullptr);
    EXPECT_EQ(alloc->r[4], 176u);
    EXPECT_EQ(alloc->r[5], 528u);
    EXPECT_EQ(alloc->r[6], 3u);
    EXPECT_EQ(gt_hex(alloc->r[7]), gt_hex(EFFECT_ROUTINE));
    const uint32_t at[5] = {O, O + 76, O + 100, O + 120, O + 196};
    for (int i = 0; i < 5; ++i) {
        const call_rec *s = first(f, SETUPS[i]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(gt_hex(s->r[4]), gt_hex(at[i]));
    }
    const call_rec *copy = first(f, COPY);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(gt_hex(copy->r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(copy->r[5]), gt_hex(O));
    EXPECT_EQ(f.get8(O + act::KIND), 1u);
    EXPECT_EQ(gt_hex(f.get32(O + act::DEPTH)), gt_hex(30 * L));
    EXPECT_EQ(f.get8(O + act::FACING), f.get8(A + act::FACING));
    EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 40u);
    EXPECT_EQ(f.get8(O + act::BIT), 3u);
    EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 1u);
}

// Mode 30 on frame 6: a shot on the ticks that are multiples of 4, aimed 384 + sine(phase) / 128
// (mirrored to 1024 - a facing left, its x speed from the negated product), sound 54; the phase grows
// by 32 on every shot tick, with or without room; the end flag after the shot hands over to the flight.
TEST(TvsKindA1056Shots, BurstTicksAimAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        int16_t timer;
        uint32_t run;
        bool shot, flight;
    } rows[] = {
        {"tick 0: a shot", 6, 0, 0, 0, O, true, false},
        {"tick 1: none", 6, 0, 0, 1, O, false, false},
        {"tick 3: none", 6, 0, 0, 3, O, false, false},
        {"tick 4 facing left: a mirrored shot", 6, 0, 1, 4, O, true, false},
        {"frame 5: none", 5, 0, 0, 0, O, false, false},
        {"no room: the phase still grows", 6, 0, 0, 0, 0, false, false},
        {"the end on a shot tick: shot, then the flight", 6, 1, 0, 0, O, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        world(f, r.run, r.facing, 0x0140);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.put16(A + act::MODE_TIMER, 1024 + 32);  // the phase's low 10 bits: 32
        f.run(BURST);
        const bool tried = r.frame == 6 && r.timer % 4 == 0;
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), tried ? 1024u + 64u : 1024u + 32u);
        EXPECT_EQ(count(f, k0::F_060082B4), r.shot ? 1 : 0);
        EXPECT_EQ(count(f, FLIGHT), r.flight ? 1 : 0);
        if (r.flight) {
            EXPECT_EQ(f.calls.back().addr, FLIGHT);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        }
        if (!r.shot) {
            EXPECT_EQ(count(f, COPY), 0);
            continue;
        }
        EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 54u);
        expect_made(f);
        // sine(32) = -904: d = -7 toward zero, a = 377 (647 facing left).
        const int32_t a = r.facing ? 1024 - 377 : 377;
        const int32_t s = (int16_t)sine(a), k = (int16_t)cosine(a);
        const int32_t side = r.facing ? 1 : -1;
        EXPECT_EQ(f.get8(O + act::ACTION), 1u);
        EXPECT_EQ(f.get8(O + act::MOTION), 10u);
        EXPECT_EQ(f.get16(O + act::COLOUR), 0x1860u);
        EXPECT_EQ(gt_hex(f.get32(O + act::X)), gt_hex(100 * L - (uint32_t)(side * 0x180 * 5120)));
        EXPECT_EQ(gt_hex(f.get32(O + act::HEIGHT)), gt_hex(0xFFCE0000u - 0x100u * 0x3800u));
        EXPECT_EQ(gt_hex(f.get32(O + act::VX)), gt_hex((uint32_t)((r.facing ? -s : s) * 5120 / 256)));
        EXPECT_EQ(gt_hex(f.get32(O + act::VHEIGHT)), gt_hex((uint32_t)(k * -5120 / 256)));
        EXPECT_EQ(f.get16(O + act::SCALE), 0x0140u * 320u / 256u);
        EXPECT_EQ(f.get32(O + obj::PARENT), 0u);
    }
}

// Mode 31: the end flag first (standing, no shot); a shot only on frame 3's first tick, sized scale +
// scale / 2 toward zero, ending in sound 34 in the routine's place; no room: return.
TEST(TvsKindA1056Shots, GroundShot) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        int16_t timer, scale;
        uint32_t run;
        bool shot, stand;
    } rows[] = {
        {"frame 3 tick 0: the shot", 3, 0, 0, 0, 0x0100, O, true, false},
        {"facing left, odd negative scale -3: -4", 3, 0, 1, 0, -3, O, true, false},
        {"the end flag on frame 3 tick 0: standing, no shot", 3, 1, 0, 0, 0x0100, O, false, true},
        {"frame 3 tick 1: nothing", 3, 0, 0, 1, 0x0100, O, false, false},
        {"no room: return", 3, 0, 0, 0, 0x0100, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        world(f, r.run, r.facing, r.scale);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.run(GROUND);
        EXPECT_EQ(count(f, k0::F_060082B4), r.shot ? 1 : 0);
        EXPECT_EQ(count(f, STAND), r.stand ? 1 : 0);
        EXPECT_EQ(count(f, k0::F_06009478), r.stand || r.timer ? 0 : 1);
        if (r.stand) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        }
        if (!r.shot) continue;
        EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.back().r[4], 34u);
        expect_made(f);
        const int32_t side = r.facing ? 1 : -1;
        EXPECT_EQ(f.get8(O + act::ACTION), 10u);
        EXPECT_EQ(f.get8(O + act::MOTION), 35u);
        EXPECT_EQ(f.get16(O + act::COLOUR), 0x1880u);
        EXPECT_EQ(gt_hex(f.get32(O + act::X)), gt_hex(100 * L - (uint32_t)(side * r.scale * 10240)));
        EXPECT_EQ(gt_hex(f.get32(O + act::HEIGHT)), gt_hex(0xFFCE0000u - (uint32_t)(r.scale * 0x4400)));
        EXPECT_EQ(gt_hex(f.get32(O + act::VX)), gt_hex(0x28000u));
        EXPECT_EQ(f.get32(O + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get16(O + act::SCALE), (uint16_t)(r.scale + r.scale / 2));
        EXPECT_EQ(f.get16(O + obj::HEADING), 960u);
        EXPECT_EQ(f.get16(O + obj::LIFE), 64u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::PARENT)), gt_hex(A));
    }
}

// Mode 32: speeds before positions, x against any non-zero facing, the landing before the climb-out,
// which needs a y speed below -4.0.
TEST(TvsKindA1056Shots, Swoop) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t vy, y;
        uint32_t x_after, vy_after, end;
    } rows[] = {
        {"facing 0: x grows", 0, 0, 0, 100 * L + 2 * L + 0x2000, 0x2000, 0},
        {"facing 2: x shrinks", 2, 0, 0, 100 * L - 2 * L - 0x2000, 0x2000, 0},
        {"y speed ends at -4.0: no change", 0, 0xFFFC0000u - 0x2000, 0, 100 * L + 2 * L + 0x2000, 0xFFFC0000u,
         0},
        {"below -4.0: the flight", 0, 0xFFFC0000u - 0x4000, 0, 100 * L + 2 * L + 0x2000, 0xFFFC0000u - 0x2000,
         FLIGHT},
        {"at the ground line: the landing first", 0, 0xFFFC0000u - 0x4000, 0x00900000u,
         100 * L + 2 * L + 0x2000, 0xFFFC0000u - 0x2000, LAND},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        world(f, O, r.facing, 0x100);
        f.put32(A + act::X, 100 * L);
        f.put32(A + act::VX, 2 * L);
        f.put32(A + act::AX, 0x2000);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::AHEIGHT, 0x2000);
        f.put32(A + act::HEIGHT, r.y);
        f.put32(A + act::FLOOR, 0x00800000u);
        f.run(SWOOP);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(2 * L + 0x2000));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.y + r.vy_after));
        ASSERT_EQ(f.calls.size(), r.end ? 1u : 0u);
        if (r.end) {
            EXPECT_EQ(f.calls.back().addr, r.end);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        }
    }
}

// Listed entries between the bodies' points resume there: 060A0780 (the swoop from its head) and
// 060A05FC (mode 30's last pops, R14 and R13 on the stack, on to the flight).
TEST(TvsKindA1056Shots, ResumedEntries) {
    expect_interpreted({0x060A05FC, 0x060A0780});
}

}  // namespace
