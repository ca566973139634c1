// VS.BIN's fighter kinds 8C20, 8C60 and 8A20: the action starters (the fields each seeds, the gauge
// they spend and the refusal that changes nothing), kind 8C20's motion step, the reaction steps and the
// set-ups.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t X = 0x00200000, Z = 0x00300000, FLOOR = 0x00700000;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The gauge routine runs for real: its random draw and its remainder scripted, the award stubbed.
void gauge_services(guest_fixture &f) {
    f.random_script({0, 0, 0, 0});
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(vs::F_0606E5E0);
}

// A fighter whose speeds, carried speed and counters hold marks the starters overwrite or keep.
void marked(guest_fixture &f, uint8_t facing, int16_t gauge, int16_t gauge_max) {
    f.stub(vs::F_0606D6E8);
    f.stub(vs::F_0606D70A, [&f](sh2_ctx &c) {
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
    });
    f.stub(vs::F_0606D726, [&f](sh2_ctx &c) { f.put32(c.r[4] + act::CARRY, 0x11111111); });
    f.stub(vs::F_0606D766);
    for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, 0x55555555);
    f.put32(A + act::CARRY, 0x77777777);
    f.put16(A + act::MODE_TIMER, 0x5555);
    f.put8(A + act::CROUCH, 9);
    f.put8(A + 278, 0x5A);  // the directed-jump counter, written by some starters only
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, X);
    f.put32(A + act::DEPTH, Z);
    f.put32(A + act::FLOOR, FLOOR);
    f.put32(A + act::HEIGHT, 0x00100000);
    f.put16(A + act::GAUGE, (uint16_t)gauge);
    f.put16(A + act::GAUGE_MAX, (uint16_t)gauge_max);
    f.put8(A + 268, 0);
    f.put8(A + 271, 1);
    f.c.r[4] = A;
}

}  // namespace

// Every starter: the calls it makes in order, action, mode, stance and the fields it seeds or keeps.
TEST(VsKind8C20, Starters) {
    struct field {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        int16_t cost;  // gauge spent from 100 (maximum 60)
        bool carry, speeds, facing;
        std::vector<field> w;  // 0x55555555 / 0x77777777 / 0x11111111 mark a kept or captured value
        uint8_t face = 0;
    };
    const uint32_t KEEP = 0x55555555u, OLD = 0x77777777u, CAUGHT = 0x11111111u;
    const row rows[] = {
        {"23/19 dash", 0x060947CA, 23, 19, 0, false, true, false, {{136, 4, 0x80000}, {212, 4, 0}}},
        {"24/19 dash back", 0x060947FC, 24, 19, 0, false, true, false, {{136, 4, 0xFFF80000u}, {212, 4, 0}}},
        {"184/2 onto the floor", 0x0609482E, 184, 2, 0, false, true, false, {{128, 4, FLOOR}, {212, 4, 0}}},
        {"57/27 charge", 0x06094862, 57, 27, 0, false, true, false, {{128, 4, 0x00100000}, {212, 4, 0}}},
        {"160/28", 0x0609488E, 160, 28, 32, false, true, true, {{212, 4, 0}, {180, 2, 0x5555}}},
        {"161/29", 0x06094900, 161, 29, 32, false, true, true, {{212, 4, 0}}},
        {"162/30 keeps the carried speed",
         0x06094944,
         162,
         30,
         16,
         true,
         true,
         true,
         {{180, 2, 0}, {212, 4, CAUGHT}}},
        {"163/31 point ahead, facing 0",
         0x0609498E,
         163,
         31,
         16,
         false,
         true,
         true,
         {{136, 4, X + 0x200000}, {140, 4, FLOOR}, {144, 4, Z}, {212, 4, 0}}},
        {"163/31 point ahead, facing 2 counts as 1",
         0x0609498E,
         163,
         31,
         16,
         false,
         true,
         true,
         {{136, 4, X - 0x200000}, {140, 4, FLOOR}, {144, 4, Z}, {212, 4, 0}},
         2},
        {"168/32 keeps the carried speed", 0x060949FC, 168, 32, 0, true, true, true, {{212, 4, CAUGHT}}},
        {"222/35", 0x06094A58, 222, 35, 16, false, true, false, {{156, 4, 0x800000}, {212, 4, 0}}},
        {"223/36", 0x06094A98, 223, 36, 16, false, true, false, {{180, 2, 0}, {212, 4, 0}}},
        {"177/33 speeds kept",
         0x06094AD6,
         177,
         33,
         16,
         false,
         false,
         false,
         {{136, 4, KEEP}, {156, 4, KEEP}, {212, 4, OLD}}},
        {"178/34 speeds kept", 0x06094B06, 178, 34, 4, false, false, false, {{140, 4, KEEP}, {212, 4, OLD}}},
        {"52/37", 0x06094B36, 52, 37, 0, false, true, false, {{212, 4, 0}}},
        {"56/38", 0x06094B62, 56, 38, 0, false, true, false, {{212, 4, 0}}},
        {"216/39 lane 0", 0x06094BA8, 216, 39, 0, false, true, false, {{148, 4, 0}, {212, 4, 0}}},
        {"216/39 lane 1", 0x06094BD8, 216, 39, 0, false, true, false, {{148, 4, 1}, {212, 4, 0}}},
        {"216/39 lane 2", 0x06094C0A, 216, 39, 0, false, true, false, {{148, 4, 2}, {212, 4, 0}}},
        {"218/40 8.0", 0x06094C3C, 218, 40, 0, false, true, false, {{136, 4, 0x80000}, {212, 4, 0}}},
        {"218/40 16.0", 0x06094C6E, 218, 40, 0, false, true, false, {{136, 4, 0x100000}, {212, 4, 0}}},
        {"220/41 whole maximum, +212 left",
         0x06094CA0,
         220,
         41,
         60,
         false,
         true,
         false,
         {{180, 2, 0}, {212, 4, OLD}}},
        {"224/42 2.0/12.0",
         0x06094CFC,
         224,
         42,
         0,
         false,
         true,
         false,
         {{136, 4, 0x20000}, {140, 4, 0xC0000}, {212, 4, 0}}},
        {"224/42 8.0/8.0",
         0x06094D34,
         224,
         42,
         0,
         false,
         true,
         false,
         {{136, 4, 0x80000}, {140, 4, 0x80000}, {212, 4, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        gauge_services(f);
        marked(f, r.face, 100, 60);
        f.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(vs::F_0606D726);
        if (r.cost) {
            want.push_back(vs::F_0606E5E0);  // the award of the accepted spend
        }
        want.push_back(vs::F_0606D6E8);
        if (r.speeds) want.push_back(vs::F_0606D70A);
        if (r.facing) want.push_back(vs::F_0606D766);
        std::vector<uint32_t> got;
        for (uint32_t a : called(f))
            if (a >= 0x06060000u) got.push_back(a);  // the kernel's draw and remainder left out
        EXPECT_EQ(got, want);
        if (r.facing) {
            EXPECT_EQ(f.calls.back().r[4], A);
        }
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), 100 - r.cost);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0);
        for (const field &w : r.w)
            EXPECT_EQ(w.width == 2 ? f.get16(A + w.off) : f.get32(A + w.off), w.value) << "+" << w.off;
    }
}

// Kind 8C60's starters: the same calls and fields, the gauge starters at 32 and 64 points (gauge 100).
TEST(VsKind8C60, Starters) {
    struct field {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        int16_t cost;
        bool carry, facing;
        std::vector<field> w;
    };
    const uint32_t OLD = 0x77777777u, CAUGHT = 0x11111111u;
    const row rows[] = {
        {"64/26", 0x06098DC6, 64, 26, 0, false, false, {{212, 4, 0}}},
        {"23/19 at 5.0", 0x06098DF2, 23, 19, 0, false, false, {{136, 4, 0x50000}, {212, 4, 0}}},
        {"24/21 hop back, +212 left",
         0x06098E24,
         24,
         21,
         0,
         false,
         false,
         {{136, 4, 0xFFFB0000u}, {140, 4, 0xFFFD0000u}, {152, 4, 0x4000}, {212, 4, OLD}}},
        {"184/2 onto the floor", 0x06098E5E, 184, 2, 0, false, false, {{128, 4, FLOOR}, {212, 4, 0}}},
        {"161/21 lunge",
         0x06098E92,
         161,
         21,
         0,
         true,
         true,
         {{136, 4, 0x28000}, {140, 4, 0xFFFE0000u}, {152, 4, 0x1400}, {278, 1, 0}, {212, 4, CAUGHT}}},
        {"216/27 keeps the momentum",
         0x06098F14,
         216,
         27,
         0,
         true,
         false,
         {{180, 2, 0},
          {136, 4, 0x50000},
          {148, 4, 0xFFFFC000u},
          {140, 4, 0xFFFA0000u},
          {152, 4, 0x4000},
          {212, 4, CAUGHT}}},
        {"217/27",
         0x06098F5E,
         217,
         27,
         0,
         true,
         false,
         {{180, 2, 0},
          {136, 4, 0x80000},
          {148, 4, 0xFFFFC000u},
          {140, 4, 0xFFF60000u},
          {152, 4, 0x3800},
          {212, 4, CAUGHT}}},
        {"218/28 to frame 10",
         0x06098FA8,
         218,
         28,
         0,
         false,
         false,
         {{136, 4, 0x80000}, {156, 4, 10}, {212, 4, 0}}},
        {"219/28 to frame 18",
         0x06098FE0,
         219,
         28,
         0,
         false,
         false,
         {{136, 4, 0x80000}, {156, 4, 18}, {212, 4, 0}}},
        {"220/2", 0x06099018, 220, 2, 0, false, false, {{212, 4, 0}}},
        {"221/30", 0x06099074, 221, 30, 0, false, false, {{136, 4, 0x80000}, {212, 4, 0}, {180, 2, 0}}},
        {"225/31, +212 cleared first",
         0x060990AA,
         225,
         31,
         0,
         false,
         false,
         {{136, 4, 0x10000}, {140, 4, 0xFFFA0000u}, {152, 4, 0x4000}, {212, 4, 0}}},
        {"222/32 for 32", 0x060990EC, 222, 32, 32, false, false, {{212, 4, 0}}},
        {"223/33 for 64", 0x06099126, 223, 33, 64, false, false, {{156, 4, 0x900000}, {212, 4, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        gauge_services(f);
        marked(f, 0, 100, 60);
        f.put8(A + 278, 5);
        f.run(r.entry);
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(vs::F_0606D726);
        if (r.cost) want.push_back(vs::F_0606E5E0);
        want.push_back(vs::F_0606D6E8);
        want.push_back(vs::F_0606D70A);
        if (r.facing) want.push_back(vs::F_0606D766);
        std::vector<uint32_t> got;
        for (uint32_t a : called(f))
            if (a >= 0x06060000u) got.push_back(a);
        EXPECT_EQ(got, want);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), 100 - r.cost);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0);
        for (const field &w : r.w) {
            uint32_t got_w = w.width == 1   ? f.get8(A + w.off)
                             : w.width == 2 ? f.get16(A + w.off)
                                            : f.get32(A + w.off);
            EXPECT_EQ(got_w, w.value) << "+" << w.off;
        }
    }
}

// The gauge test: refused at half the cost or less (nothing of the fighter changes but what the carried
// speed capture did before it), accepted one point above, the gauge then going negative; the whole
// maximum's starter against half of +248.
TEST(VsKind8C20, StarterGaugeRefusal) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t gauge, gauge_max;
        uint8_t action;  // 0: refused
        int16_t after;
    };
    const row rows[] = {
        {"cost 32 at gauge 16 refused", 0x0609488E, 16, 100, 0, 16},
        {"cost 32 at gauge 17 starts, gauge -15", 0x0609488E, 17, 100, 160, -15},
        {"cost 16 at gauge 8 refused after the capture", 0x06094944, 8, 100, 0, 8},
        {"cost 4 at gauge 3 starts", 0x06094B06, 3, 100, 178, -1},
        {"whole maximum 100 at gauge 50 refused", 0x06094CA0, 50, 100, 0, 50},
        {"whole maximum 100 at gauge 51 starts", 0x06094CA0, 51, 100, 220, -49},
        {"whole maximum -2 at gauge 0 starts", 0x06094CA0, 0, -2, 220, 2},
        {"8C60: cost 32 at gauge 16 refused", 0x060990EC, 16, 100, 0, 16},
        {"8C60: cost 32 at gauge 17 starts, gauge -15", 0x060990EC, 17, 100, 222, -15},
        {"8C60: cost 64 at gauge 32 refused", 0x06099126, 32, 100, 0, 32},
        {"8C60: cost 64 at gauge 33 starts", 0x06099126, 33, 100, 223, -31},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        gauge_services(f);
        marked(f, 0, r.gauge, r.gauge_max);
        f.put8(A + act::ACTION, 99);
        f.put8(A + act::MOTION, 98);
        f.run(r.entry);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), r.after);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action ? r.action : 99);
        if (r.action == 0) {
            EXPECT_EQ(f.get8(A + act::MOTION), 98);
            EXPECT_EQ(f.get8(A + act::CROUCH), 9);
            EXPECT_EQ(f.get32(A + act::VX), 0x55555555u);
            EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0x5555u);
            EXPECT_EQ(f.get32(A + act::CARRY), r.entry == 0x06094944 ? 0x11111111u : 0x77777777u);
            for (uint32_t a : called(f)) {
                EXPECT_NE(a, vs::F_0606D6E8);
                EXPECT_NE(a, vs::F_0606E5E0);
            }
        }
    }
}

namespace {

constexpr uint32_t REQ = 0x060E1F2C;
constexpr uint32_t MODES = 0x060983CC, MODE_BASE = 0x06098396;
constexpr uint32_t CHOOSER = 0x0609820C;

// The kind's mode table as the image holds it: modes 17 and 18, the common 19-26, then 27-42.
void mode_table(guest_fixture &f) {
    const int16_t v[26] = {106, 116, 284, 284, 284, 284, 284, 284, 284, 284, 126, 136, 146,
                           156, 166, 176, 186, 196, 206, 216, 226, 236, 246, 256, 266, 276};
    for (int i = 0; i < 26; ++i) f.put16(MODES + 2 * i, (uint16_t)v[i]);
}

// The kernel services of the glow: remainder, division (0 for a zero divisor), sine and cosine by
// angle (sine 0x100 x angle, cosine -0x80 x angle), and the spawner recording the request it was given.
struct glow_services {
    std::vector<uint32_t> spawned;  // the request's address at each spawn
};
void motion_services(guest_fixture &f, glow_services &g) {
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] * 0x100u; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0u - c.r[4] * 0x80u; });
    f.stub(vs::F_060790F4, [&g](sh2_ctx &c) { g.spawned.push_back(c.r[4]); });
    f.stub(vs::F_0606A534);
    f.stub(CHOOSER);
    mode_table(f);
}

}  // namespace

// The glow's pacing: points +242 not negative and ticks +236 a multiple of 8 (signed remainder).
TEST(VsKind8C20, MotionStepGlowPacing) {
    struct row {
        const char *name;
        int16_t points, ticks;
        bool glows;
    };
    const row rows[] = {
        {"points 0, ticks 0", 0, 0, true},
        {"points -1: none, ticks 0", -1, 0, false},
        {"ticks -8 still glows", 5, -8, true},
        {"ticks 4", 5, 4, false},
        {"ticks -3", 5, -3, false},
        {"points -100, ticks 16", -100, 16, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        glow_services g;
        motion_services(f, g);
        f.random_script({1, 2, 3});
        f.put16(A + act::POINTS, (uint16_t)r.points);
        f.put16(A + act::TICKS, (uint16_t)r.ticks);
        f.put8(A + act::MOTION, 1);
        f.c.r[4] = A;
        f.run(vs::F_06098276);
        EXPECT_EQ(g.spawned.size(), r.glows ? 1u : 0u);
        EXPECT_EQ(f.draws(), r.glows ? 3 : 0);
        EXPECT_EQ(called(f).back(), vs::F_0606A534);
    }
}

// The glow's request: the random angle, height and spread in that order; the fields it leaves alone
// keep the last writer's values; a spread draw of 0 divides by zero and places the glow over the body.
TEST(VsKind8C20, MotionStepGlowRequest) {
    struct row {
        const char *name;
        uint32_t draw_a, draw_r, draw_n;
        uint8_t facing;
        int32_t dx, dy, dz;  // from the body, 16.16
    };
    // scale 0x180 throughout
    const row rows[] = {
        // angle 0x405 & 1023 = 5 -> s = 0x500, c = -0x280; n = 0x41 & 63 = 1 -> q = 0x4000:
        // s / q = 0, c / q = 0; r = (0x47 & 63) + 32 = 39 -> dy = -(0x180 x 39) << 8
        {"spread 1: offsets truncate to 0", 0x405, 0x47, 0x41, 1, 0, -(0x180 * 39) << 8, 0},
        // angle 0x3FF: s = 0x3FF00, c = -0x1FF80; n = 3 -> q = 0x1555: s / q = 47, c / q = -23 (toward 0)
        {"angle 1023, spread 3", 0x3FF, 0x00, 0x03, 0, (0x180 * 47) << 8, -(0x180 * 32) << 8,
         (0x180 * 23) << 8},
        {"spread 0 divides by zero: over the body", 0x3FF, 0x3F, 0x40, 0, 0, -(0x180 * 95) << 8, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        glow_services g;
        motion_services(f, g);
        f.random_script({r.draw_a, r.draw_r, r.draw_n});
        for (uint32_t o = 0; o < 56; o += 4) f.put32(REQ + o, 0xA5A5A5A5u);
        f.put16(A + act::SCALE, 0x180);
        f.put8(A + act::FACING, r.facing);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put8(A + act::MOTION, 50);
        f.c.r[4] = A;
        f.run(vs::F_06098276);
        ASSERT_EQ(g.spawned, std::vector<uint32_t>{REQ});
        EXPECT_EQ(f.get32(REQ + 4), 0x00400000u + (uint32_t)r.dx);
        EXPECT_EQ(f.get32(REQ + 8), 0x00500000u + (uint32_t)r.dy);
        EXPECT_EQ(f.get32(REQ + 12), 0x00600000u + (uint32_t)r.dz);
        for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get32(REQ + 32), 0x800u);
        EXPECT_EQ(f.get16(REQ + 40), 64);
        EXPECT_EQ(f.get16(REQ + 42), 32);
        EXPECT_EQ(f.get16(REQ + 46), 0);
        EXPECT_EQ(f.get16(REQ + 50), 0x1890);
        EXPECT_EQ(f.get8(REQ + 52), 17);
        EXPECT_EQ(f.get8(REQ + 54), 2);
        EXPECT_EQ(f.get8(REQ + 55), r.facing);
        // left as the last writer had them: the owner, words +44 and +48, byte +53
        EXPECT_EQ(f.get32(REQ), 0xA5A5A5A5u);
        EXPECT_EQ(f.get16(REQ + 44), 0xA5A5);
        EXPECT_EQ(f.get16(REQ + 48), 0xA5A5);
        EXPECT_EQ(f.get8(REQ + 53), 0xA5);
        // sine and cosine of the same angle
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009764 || c.addr == k0::F_06009772) {
                EXPECT_EQ(c.r[4], r.draw_a & 1023u);
            }
    }
}

// The dispatch by mode (the table read from the image, any other mode the common modes) and the re-run of
// the chooser when +274 is exactly 1.
TEST(VsKind8C20, MotionStepDispatch) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        bool chooser;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {"mode 16: common", 16, 0, vs::F_0606A534, false, 0},
        {"mode 17: the defeat", 17, 0, 0x06094D6A, false, 0},
        {"mode 18", 18, 0, 0x0609534C, false, 0},
        {"mode 19 (dash): common through the table", 19, 1, vs::F_0606A534, true, 0},
        {"mode 26: common through the table", 26, 0, vs::F_0606A534, false, 0},
        {"mode 27: the charge, re-run", 27, 1, 0x060953B0, true, 0},
        {"mode 35", 35, 0, 0x06096724, false, 0},
        {"mode 41, re-run flag 2 kept", 41, 2, 0x06097414, false, 2},
        {"mode 42", 42, 0, 0x06097930, false, 0},
        {"mode 43: common", 43, 0, vs::F_0606A534, false, 0},
        {"mode 255: common", 255, 1, vs::F_0606A534, true, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        glow_services g;
        motion_services(f, g);
        if (r.routine != vs::F_0606A534) f.stub(r.routine);
        f.put16(A + act::POINTS, 0xFFFF);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        f.c.r[4] = A;
        f.run(vs::F_06098276);
        std::vector<uint32_t> want{r.routine};
        if (r.chooser) want.push_back(CHOOSER);
        EXPECT_EQ(called(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun_after);
    }
    // A table value of no block jumps into the guest code at the base plus the value, the frame kept.
    guest_fixture f(&vs_module);
    glow_services g;
    motion_services(f, g);
    f.put16(MODES + 2 * (30 - 17), 100);
    f.stub(MODE_BASE + 100);
    f.put16(A + act::POINTS, 0xFFFF);
    f.put8(A + act::MOTION, 30);
    f.c.r[4] = A;
    f.run_raw(vs::F_06098276);  // the guest code there owns the frame
    EXPECT_EQ(called(f), std::vector<uint32_t>{MODE_BASE + 100});
    EXPECT_EQ(f.calls.back().r[14], A);
}

// The reaction steps of kinds 8C20 and 8A20: (8C20 only) the stun words; action 192 on a new 0x0004 in
// actions 96-98 with a negative X acceleration; then the kind's own 184 or the common reactions.
TEST(VsKind8C20, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool breaks_out, own;
    };
    const row rows[] = {
        {"97, pulled back, 0x0004, then 184", 97, -1, 0x0004, 184, true, true},
        {"96", 96, -0x10000, 0x0007, 0, true, false},
        {"98", 98, -1, 0x0004, 3, true, false},
        {"95 no", 95, -1, 0x0004, 0, false, false},
        {"99 no", 99, -1, 0x0004, 0, false, false},
        {"acceleration 0 no", 97, 0, 0x0004, 0, false, false},
        {"other buttons no", 97, -1, 0x0003, 184, false, true},
    };
    const struct {
        uint32_t entry, own;
        bool stun;
    } kinds[] = {{vs::F_06098524, 0x0609482E, true}, {vs::F_06094108, 0x0609291C, false}};
    for (const auto &k : kinds) {
        for (const row &r : rows) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(k.entry);
            guest_fixture f(&vs_module);
            f.stub(vs::F_0606C23C);
            f.stub(vs::F_0606A638);
            f.stub(k.own);
            f.put8(A + act::ACTION, r.action);
            f.put32(A + act::AX, (uint32_t)r.ax);
            f.put16(A + act::PRESSED, r.pressed);
            f.put8(A + act::REACTION, r.reaction);
            f.put16(A + act::STUN, 5);
            f.put16(A + act::STUN_MAX, 5);
            f.c.r[4] = A;
            f.run(k.entry);
            std::vector<uint32_t> want;
            if (r.breaks_out) want.push_back(vs::F_0606C23C);
            want.push_back(r.own ? k.own : vs::F_0606A638);
            EXPECT_EQ(called(f), want);
            for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(f.get16(A + act::STUN), k.stun ? 9999 : 5);
            EXPECT_EQ(f.get16(A + act::STUN_MAX), k.stun ? 9999 : 5);
        }
    }
}

TEST(VsKind8C20, SetUp) {
    guest_fixture f(&vs_module);
    f.c.r[4] = A;
    f.run(vs::F_06098DB8);
    EXPECT_EQ(f.get32(A + act::PARAMS), 0x060D8C20u);
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100);
    EXPECT_EQ(f.c.r[2], 0x100u);
    EXPECT_EQ(f.c.r[3], 0x060D8C20u);
}

// Kind 8A20's set-up: the record, the scale 1.5 and the display word's 0x1800 copied into +162.
TEST(VsKind8C20, SetUpOf8A20) {
    guest_fixture f(&vs_module);
    f.put16(A + 160, 0x0234);
    f.put16(A + 162, 0xFFFF);
    f.c.r[4] = A;
    f.run(vs::F_060947AC);
    EXPECT_EQ(f.get32(A + act::PARAMS), 0x060D8A20u);
    EXPECT_EQ(f.get16(A + act::SCALE), 0x180);
    EXPECT_EQ(f.get16(A + 160), 0x1A34);
    EXPECT_EQ(f.get16(A + 162), 0x1A34);
}
