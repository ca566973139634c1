// TVS.BIN's five walker kinds at their own addresses: set-ups, dash and jump starters, the two modes 26,
// the walk and dash-and-attack checks, the check and action runners, the frame routines (reactions) and
// the command routines. The shared bodies run under TVS.BIN's map: callees, parameter records, reaction
// tables and return points are TVS.BIN's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t HITTER = GT_SCRATCH + 0x400;
constexpr uint32_t W = 0x00018000;  // the walking speed, 1.5

// TVS.BIN's services the walker routines reach.
constexpr uint32_t STAND = 0x0606BED0, ATTACK_160 = 0x0606C3DC, STEP = 0x0606A90C, DISPATCH = 0x0606AA10;
constexpr uint32_t KNOCK = 0x0606CA84, KNOCK_MIRRORED = 0x0606CB6C, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2;
constexpr uint32_t KEEP = 0x0606DAFE, FACING = 0x0606DB3E, SEQUENCES = 0x0606E33E;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

struct rule {
    uint16_t bit;
    uint32_t to;
};
struct kind {
    const char *name;
    uint32_t setup, params, dash, dash_speed, walk, attack, runner, step, reaction, table, command, mode26;
    uint16_t hit_step;
    rule rules[2];
};
const kind KINDS[] = {
    {"060CF84C",
     0x060CF84C,
     0x060D8A38,
     0x060CF13A,
     0x30000,
     0x060CF190,
     0x060CF2CC,
     0x060CF334,
     0x060CF36A,
     0x060CF3B0,
     0x060CF3F8,
     0x060CF16C,
     0,
     8,
     {{4, ATTACK_160}, {0, 0}}},
    {"060D0074",
     0x060D0074,
     0x060D8A78,
     0x060CF85A,
     0x20000,
     0x060CF9A0,
     0x060CFADC,
     0x060CFB54,
     0x060CFB8A,
     0x060CFBD8,
     0x060CFC20,
     0x060CF962,
     0x060CF914,
     16,
     {{4, 0x060CF8D0}, {1, 0x060CF88C}}},
    {"060D0794",
     0x060D0794,
     0x060D8AB8,
     0x060D0082,
     0x20000,
     0x060D00D8,
     0x060D0214,
     0x060D027C,
     0x060D02B2,
     0x060D02F8,
     0x060D0340,
     0x060D00B4,
     0,
     12,
     {{4, ATTACK_160}, {0, 0}}},
    {"060D0F68",
     0x060D0F68,
     0x060D8AF8,
     0x060D07A2,
     0x40000,
     0x060D08A4,
     0x060D09E0,
     0x060D0A46,
     0x060D0A7C,
     0x060D0ACC,
     0x060D0B14,
     0x060D086E,
     0x060D0818,
     1,
     {{4, 0x060D07D4}, {0, 0}}},
    {"060D1688",
     0x060D1688,
     0x060D9178,
     0x060D0F76,
     0x28000,
     0x060D0FCC,
     0x060D1108,
     0x060D1170,
     0x060D11A6,
     0x060D11EC,
     0x060D1234,
     0x060D0FA8,
     0,
     4,
     {{4, ATTACK_160}, {0, 0}}},
};

struct rig {
    guest_fixture f{&tvs_module};
    explicit rig(const kind &k) {
        f.put32(A + act::PARAMS, k.params);
        f.put32(k.params + 4, W);
        f.c.r[4] = A;
    }
};

// The set-ups: the kind's own record and the scale 1.0, nothing else; the command routines: the common
// button sequences with R4 unchanged.
TEST(TvsWalkers, SetUpsAndCommandRoutines) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f{&tvs_module};
        f.fill(A, A + 440, 0x11);
        f.c.r[4] = A;
        f.run(k.setup);
        f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(k.params));
        EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);

        guest_fixture g{&tvs_module};
        g.stub(SEQUENCES);
        g.c.r[4] = A;
        g.run(k.command);
        EXPECT_EQ(addrs(g), std::vector<uint32_t>{SEQUENCES});
        EXPECT_EQ(g.calls[0].r[4], A);
    }
}

// The starters: TVS.BIN's services in order (the speed clear stubbed as the engine's), then the fields.
TEST(TvsWalkers, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint32_t vx, vy, ay;
        bool jump;
    } rows[] = {
        {"060CF13A dash 3.0", 0x060CF13A, 23, 0x30000, 0, 0, false},
        {"060CF85A dash 2.0", 0x060CF85A, 23, 0x20000, 0, 0, false},
        {"060D0082 dash 2.0", 0x060D0082, 23, 0x20000, 0, 0, false},
        {"060D07A2 dash 4.0", 0x060D07A2, 23, 0x40000, 0, 0, false},
        {"060D0F76 dash 2.5", 0x060D0F76, 23, 0x28000, 0, 0, false},
        {"060CF88C jump 162", 0x060CF88C, 162, 0x20000, 0xFFFE0000u, 0x1400, true},
        {"060CF8D0 jump 160", 0x060CF8D0, 160, 0x30000, 0xFFFE0000u, 0x1400, true},
        {"060D07D4 jump 160", 0x060D07D4, 160, 0x40000, 0xFFFD8000u, 0x2000, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(KINDS[0]);
        for (uint32_t a : {KEEP, RESTART, FACING}) g.f.stub(a);
        g.f.stub(CLEAR, [&](sh2_ctx &c) {
            for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) g.f.put32(c.r[4] + off, 0);
        });
        for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) g.f.put32(A + off, 0x01010101);
        g.f.put32(A + act::CARRY, 0x00050000);
        g.f.put8(A + act::CROUCH, 7);
        g.f.put8(A + act::FACING, 1);
        g.f.run(r.entry);
        const std::vector<uint32_t> jump_calls{KEEP, RESTART, CLEAR, FACING}, dash_calls{RESTART, CLEAR};
        EXPECT_EQ(addrs(g.f), r.jump ? jump_calls : dash_calls);
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), r.jump ? 26u : 19u);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(r.ay));
        EXPECT_EQ(g.f.get32(A + act::CARRY), r.jump ? 0x00050000u : 0u);
        EXPECT_EQ(g.f.get8(A + act::FACING), 1u) << "the starter leaves the facing to its caller";
    }
}

// The two modes 26: the landing on y == ground after the step, facing 2 as 1, and the hop of 060D0F68
// held with its speeds while the animation shows frame 0.
TEST(TvsWalkers, JumpArcs) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing, frame;
        uint32_t y, vy;
        uint32_t x_after, y_after, vy_after;
        bool lands;
    } rows[] = {
        {"060CF914 rising", 0x060CF914, 0, 0, 0x00500000, 0xFFFE0000u, 0x00120000, 0x004E1400, 0xFFFE1400u,
         false},
        {"060CF914 lands on y == ground", 0x060CF914, 1, 0, 0x005FEC00, 0, 0x000E0000, 0x00600000, 0x1400,
         true},
        {"060CF914 below: lands in the first step", 0x060CF914, 0, 0, 0x00610000, 0x10000, 0x00120000,
         0x00600000, 0x11400, true},
        {"060D0818 facing 2 moves back", 0x060D0818, 2, 3, 0x00500000, 0xFFFE0000u, 0x000E0000, 0x004E1400,
         0xFFFE1400u, false},
        {"060D0818 lands", 0x060D0818, 0, 1, 0x005FEC00, 0, 0x00120000, 0x00600000, 0x1400, true},
        {"060D0818 frame 0 holds", 0x060D0818, 0, 0, 0x00610000, 0xFFFE0000u, 0x00100000, 0x00610000,
         0xFFFE0000u, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(KINDS[1]);
        g.f.stub(STAND);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put32(A + act::X, 0x00100000);
        g.f.put32(A + act::VX, 0x00020000);
        g.f.put32(A + act::DEPTH, 0x00040000);
        g.f.put32(A + act::VDEPTH, 0x00030000);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::VHEIGHT, r.vy);
        g.f.put32(A + act::AHEIGHT, 0x1400);
        g.f.put32(A + act::FLOOR, 0x00600000);
        g.f.run(r.entry);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(g.f.get32(A + act::DEPTH), 0x00040000u);
        EXPECT_EQ(addrs(g.f), r.lands ? std::vector<uint32_t>{STAND} : std::vector<uint32_t>{});
    }
}

// The walk check of every kind: the start from 16 or 1, the depth bounds before the speeds, the later
// test winning, the stand with nothing held; the speed comes from the kind's record.
TEST(TvsWalkers, WalkChecks) {
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held;
        uint32_t z;
        bool starts, stands;
        uint32_t vx, vz, z_after;
        uint8_t facing;
    } rows[] = {
        {"standing, right: walks", 16, 0x80, 0, true, false, W, 0, 0, 0},
        {"action 1, toward smaller z", 1, 0x8000, 0, true, false, 0, 0u - W, 0, 9},
        {"crouching: nothing", 18, 0x80, 0, false, false, 0x7777, 0x7777, 0, 9},
        {"walking, both x: facing 1", 22, 0xC0, 0, false, false, W, 0, 0, 1},
        {"walking, both depths: +v", 22, 0x8800, 0xFE000000u, false, false, 0, W, 0xFF000000u, 9},
        {"walking past 0x04000000: put back", 22, 0x0800, 0x04000001u, false, false, 0, W, 0x04000000u, 9},
        {"walking, nothing held: stands", 22, 0x0004, 0, false, true, 0, 0, 0, 9},
    };
    for (const kind &k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            rig g(k);
            for (uint32_t a : {RESTART, CLEAR, STAND}) g.f.stub(a);
            g.f.put8(A + act::ACTION, r.action);
            g.f.put8(A + act::MOTION, 5);
            g.f.put8(A + act::FACING, 9);
            g.f.put16(A + act::HELD, r.held);
            g.f.put32(A + act::DEPTH, r.z);
            g.f.put32(A + act::VX, 0x7777);
            g.f.put32(A + act::VDEPTH, 0x7777);
            g.f.run(k.walk);
            std::vector<uint32_t> want;
            if (r.starts) want = {RESTART, CLEAR};
            if (r.stands) want.push_back(STAND);
            EXPECT_EQ(addrs(g.f), want);
            EXPECT_EQ(g.f.get8(A + act::ACTION), r.starts ? 22u : r.action);
            EXPECT_EQ(g.f.get8(A + act::MOTION), r.starts ? 0u : 5u);
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VDEPTH)), gt_hex(r.vz));
            EXPECT_EQ(gt_hex(g.f.get32(A + act::DEPTH)), gt_hex(r.z_after));
            EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        }
}

// The dash-and-attack check of every kind: slot 2 dashes facing 0, slot 3 facing 1 (not in action 23,
// where the flag waits), then the kind's button rules in order; R0 = 1 when something started.
TEST(TvsWalkers, DashAndAttackChecks) {
    constexpr uint32_t D2 = A + act::COMMANDS + 10, D3 = A + act::COMMANDS + 14;
    for (const kind &k : KINDS) {
        struct row {
            std::string name;
            uint8_t action, d2, d3;
            uint16_t pressed;
            uint32_t to;
            int facing;
            uint8_t d2_after, d3_after;
        } rows[] = {
            {"slot 2 faces 0", 16, 1, 1, 5, k.dash, 0, 0, 1},
            {"slot 3 faces 1", 22, 0, 1, 0, k.dash, 1, 0, 0},
            {"dashing: slot 2 waits, button 4", 23, 1, 0, 4, k.rules[0].to, -1, 1, 0},
            {"dashing: nothing pressed", 23, 1, 1, 0, 0, -1, 1, 1},
            {"4 and 1 together", 16, 0, 0, 5, k.rules[0].to, -1, 0, 0},
            {"button 1 alone", 16, 0, 0, 1, k.rules[1].to, -1, 0, 0},
        };
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            rig g(k);
            for (uint32_t a : {k.dash, ATTACK_160, 0x060CF8D0u, 0x060CF88Cu, 0x060D07D4u})
                g.f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x55; });
            g.f.put8(A + act::ACTION, r.action);
            g.f.put8(A + act::FACING, 9);
            g.f.put8(D2, r.d2);
            g.f.put8(D3, r.d3);
            g.f.put16(A + act::PRESSED, r.pressed);
            g.f.run(k.attack);
            EXPECT_EQ(g.f.c.r[0], r.to ? 1u : 0u);
            EXPECT_EQ(addrs(g.f), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
            EXPECT_EQ(g.f.get8(A + act::FACING), r.facing < 0 ? 9u : (uint32_t)r.facing);
            EXPECT_EQ(g.f.get8(D2), r.d2_after);
            EXPECT_EQ(g.f.get8(D3), r.d3_after);
        }
    }
}

// The runners of every kind: the checks by the flags (none with a reaction pending, none for 0x04); the
// action runner's mode 26 (the kind's own where it has one) and the re-run, consumed even when the
// check runner does nothing.
TEST(TvsWalkers, Runners) {
    for (const kind &k : KINDS) {
        struct run {
            const char *name;
            uint8_t reaction, checks;
            std::vector<uint32_t> want;
        } runs[] = {
            {"both flags", 0, 0x03, {k.walk, k.attack}},
            {"flag 0x04 runs nothing", 0, 0x04, {}},
            {"a reaction pending", 3, 0x03, {}},
        };
        for (const run &r : runs) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            rig g(k);
            g.f.stub(k.walk);
            g.f.stub(k.attack, [](sh2_ctx &c) { c.r[0] = 0x1FF; });
            g.f.put8(A + act::REACTION, r.reaction);
            g.f.put8(A + act::CHECKS, r.checks);
            g.f.run(k.runner);
            EXPECT_EQ(addrs(g.f), r.want);
        }
        for (uint8_t mode : {26, 19}) {
            SCOPED_TRACE(std::string(k.name) + ": action runner, mode " + std::to_string(mode));
            rig g(k);
            g.f.stub(STEP);
            if (k.mode26) g.f.stub(k.mode26);
            g.f.put8(A + act::MOTION, mode);
            g.f.put8(A + act::RERUN, 1);
            g.f.put8(A + act::REACTION, 2);  // the re-run's check runner returns at once
            g.f.run(k.step);
            const uint32_t motion = mode == 26 && k.mode26 ? k.mode26 : STEP;
            EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{motion});
            EXPECT_EQ(g.f.get8(A + act::RERUN), 0u);
        }
    }
}

// The frame routines of every kind: the last hitter's score lowered by the kind's step (wrapping), the
// two 9999 words, codes 2 to 19 through the kind's table (its three own targets and a computed branch),
// the others to the common dispatch.
TEST(TvsWalkers, FrameRoutines) {
    struct row {
        const char *name;
        uint8_t reaction;
        uint32_t hitter;
        uint16_t offset;
        uint32_t to;  // 0: the computed branch to table - 12 + offset
        bool lowered;
    } rows[] = {
        {"none", 0, HITTER, 0, DISPATCH, false},
        {"code 1", 1, HITTER, 0, DISPATCH, true},
        {"code 20", 20, HITTER, 0, DISPATCH, true},
        {"code 2, 0x30: knock-back", 2, HITTER, 0x30, KNOCK, true},
        {"code 19, 0x36: mirrored", 19, HITTER, 0x36, KNOCK_MIRRORED, true},
        {"code 7, 0x3C, no hitter", 7, 0, 0x3C, DISPATCH, false},
        {"code 5, 0x42: computed", 5, HITTER, 0x42, 0, true},
    };
    for (const kind &k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            rig g(k);
            const uint32_t to = r.to ? r.to : k.table - 12 + r.offset;
            g.f.stub(to);
            g.f.put8(A + act::REACTION, r.reaction);
            g.f.put32(A + act::HITTER, r.hitter);
            g.f.put16(HITTER + act::SCORE, 0x8000);
            if (r.reaction >= 2 && r.reaction <= 19) g.f.put16(k.table + 2u * (r.reaction - 2u), r.offset);
            g.f.run(k.reaction);
            EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{to});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.get16(A + act::STUN), 9999u);
            EXPECT_EQ(g.f.get16(A + act::STUN_MAX), 9999u);
            EXPECT_EQ(g.f.get16(HITTER + act::SCORE), r.lowered ? 0x8000u - k.hit_step : 0x8000u);
        }
}

}  // namespace
