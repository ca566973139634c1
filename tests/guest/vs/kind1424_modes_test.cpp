// VS.BIN's fighter kind of 060A1424: the motion routines of the depth reset, the pose chain, the
// model-object releases, the gauge refill, the owner-linked rays, the launch and the tether: when each
// acts, the children's fields, the spawn requests and the ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using k9b480::A;
using k9b480::count;
using k9b480::first;
using k9b480::O;
constexpr uint32_t O2 = GT_SCRATCH + 0x1800;  // the second run of a pair
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t DEPTH_RESET = 0x060A19E6, CHAIN = 0x060A1A30, SINGLE = 0x060A1A62, PAIR = 0x060A1B98,
                   REFILL = 0x060A1DA4, RAY = 0x060A1E7A, RAYS = 0x060A1F88, LAUNCH = 0x060A21DE,
                   TETHER = 0x060A23C0;

// Every callee recorded; the allocation gives the runs of `runs` in turn (0 = no room).
void world(guest_fixture &f, std::vector<uint32_t> runs) {
    k9b480::stub_allocation(f, 0,
                            {vs::F_0607052C, k0::F_060082B4, vs::F_060790F4, vs::F_060A5DE8, vs::F_0606BAF8,
                             vs::F_0606D6E8, vs::F_0606D70A});
    auto left = std::make_shared<std::vector<uint32_t>>(std::move(runs));
    f.stub(k0::F_06009478, [left](sh2_ctx &c) {
        c.r[0] = left->empty() ? 0 : left->front();
        if (!left->empty()) left->erase(left->begin());
    });
    // The copy, the block set-ups and the pose chain's services leave R4 spent.
    for (uint32_t a : {vs::F_0607052C, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                       vs::F_0606DEB0, vs::F_0606D6E8, vs::F_0606D70A})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADu; });
    f.c.r[4] = A;
}
// A fighter at (100.0, -50.0, 30.0) with its offset words, scale, +174, contact bytes and facing.
void fighter(guest_fixture &f, uint8_t facing) {
    f.put32(A + act::X, 100 << 16);
    f.put32(A + act::HEIGHT, 0xFFCE0000u);
    f.put32(A + act::DEPTH, 30 << 16);
    f.put32(A + act::MOTION_WORD, 0x00123456u);
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::SCALE_X, 16);
    f.put16(A + act::SCALE_Y, 8);
    f.put16(A + act::COLOUR, 0x0021);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 1);
    f.put8(A + act::FACING, facing);
}
void frame(guest_fixture &f, uint8_t end, uint8_t frame, int16_t tick) {
    f.put8(A + act::ANIM_END, end);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)tick);
}
std::vector<uint32_t> sounds(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr == k0::F_060082B4) v.push_back(c.r[4]);
    return v;
}
std::vector<uint32_t> handlers(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr == k0::F_06009478) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);  // the count for 320 bytes
            v.push_back(c.r[7]);
        }
    return v;
}
// Each child's five block set-ups in order, on the run, +76, +100, +120 and +196.
void expect_setups(const guest_fixture &f) {
    const uint32_t steps[5][2] = {{vs::F_0606DDF4, 0},
                                  {vs::F_0606DDFC, 76},
                                  {vs::F_0606DE32, 100},
                                  {vs::F_0606DE54, 120},
                                  {vs::F_0606DEB0, 196}};
    for (size_t i = 0; i < f.calls.size(); ++i) {
        if (f.calls[i].addr != vs::F_0606DDF4) continue;
        const uint32_t run = f.calls[i].r[4];
        ASSERT_LE(i + 5, f.calls.size());
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(gt_hex(f.calls[i + k].addr), gt_hex(steps[k][0]));
            EXPECT_EQ(gt_hex(f.calls[i + k].r[4]), gt_hex(run + steps[k][1]));
        }
    }
}
// How the routine ended: by a jump (the last call, returning to the caller's PR) or by its return.
uint32_t jumped_to(const guest_fixture &f) {
    if (f.calls.empty() || f.calls.back().pr != SH2_SENTINEL_PR) return 0;
    return f.calls.back().addr;
}

// When each routine acts: the end flag first (the standing setter by a jump), one frame at one tick,
// the frame byte signed, the allocation's handler, and a missing run skipping only its own child.
TEST(VsKind1424Modes, WhenTheyAct) {
    const uint32_t MODEL = vs::F_0607D16C, RAYH = vs::F_0607E3FE, CARRIER = vs::F_0607ECE6;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        int16_t tick;
        std::vector<uint32_t> runs;
        std::vector<uint32_t> handlers;
        int children;
        std::vector<uint32_t> sounds;
        uint32_t jump;
    } rows[] = {
        {"single: frame 2, tick 0", SINGLE, 0, 2, 0, {O}, {MODEL}, 1, {}, 0},
        {"single: the end first", SINGLE, 1, 2, 0, {O}, {}, 0, {}, vs::F_0606BAF8},
        {"single: end flag 2 is not the end", SINGLE, 2, 2, 0, {O}, {MODEL}, 1, {}, 0},
        {"single: tick 1", SINGLE, 0, 2, 1, {O}, {}, 0, {}, 0},
        {"single: frame 0x82", SINGLE, 0, 0x82, 0, {O}, {}, 0, {}, 0},
        {"single: no room", SINGLE, 0, 2, 0, {0}, {MODEL}, 0, {}, 0},
        {"pair: both", PAIR, 0, 2, 0, {O, O2}, {MODEL, MODEL}, 2, {}, 0},
        {"pair: room for the first only", PAIR, 0, 2, 0, {O, 0}, {MODEL, MODEL}, 1, {}, 0},
        {"pair: no room for the first, the second tried", PAIR, 0, 2, 0, {0, O2}, {MODEL, MODEL}, 1, {}, 0},
        {"pair: no room at all", PAIR, 0, 2, 0, {0, 0}, {MODEL, MODEL}, 0, {}, 0},
        {"pair: the end first", PAIR, 1, 2, 0, {O, O2}, {}, 0, {}, vs::F_0606BAF8},
        {"pair: frame 3", PAIR, 0, 3, 0, {O, O2}, {}, 0, {}, 0},
        {"ray: frame 2, tick 0", RAY, 0, 2, 0, {O}, {RAYH}, 1, {32}, k0::F_060082B4},
        {"ray: no room, no sound", RAY, 0, 2, 0, {0}, {RAYH}, 0, {}, 0},
        {"ray: tick 16", RAY, 0, 2, 16, {O}, {}, 0, {}, 0},
        {"ray: the end first", RAY, 1, 2, 0, {O}, {}, 0, {}, vs::F_0606BAF8},
        {"rays: tick 0, the ray", RAYS, 0, 2, 0, {O}, {RAYH}, 1, {32}, 0},
        {"rays: tick 16, the carrier", RAYS, 0, 2, 16, {O}, {CARRIER}, 1, {32}, k0::F_060082B4},
        {"rays: tick 16, no room", RAYS, 0, 2, 16, {0}, {CARRIER}, 0, {}, 0},
        {"rays: tick 0, no room", RAYS, 0, 2, 0, {0}, {RAYH}, 0, {}, 0},
        {"rays: tick 8", RAYS, 0, 2, 8, {O}, {}, 0, {}, 0},
        {"rays: frame 1", RAYS, 0, 1, 16, {O}, {}, 0, {}, 0},
        {"rays: the end first", RAYS, 1, 2, 16, {O}, {}, 0, {}, vs::F_0606BAF8},
        {"launch: frame 1, tick 0", LAUNCH, 0, 1, 0, {O}, {vs::F_0607C6E2}, 1, {29}, vs::F_060790F4},
        {"launch: no room: no sound, no effect", LAUNCH, 0, 1, 0, {0}, {vs::F_0607C6E2}, 0, {}, 0},
        {"launch: frame 2", LAUNCH, 0, 2, 0, {O}, {}, 0, {}, 0},
        {"launch: tick -1", LAUNCH, 0, 1, -1, {O}, {}, 0, {}, 0},
        {"launch: the end first", LAUNCH, 1, 1, 0, {O}, {}, 0, {}, vs::F_0606BAF8},
        {"tether: frame 2, tick 0", TETHER, 0, 2, 0, {O}, {vs::F_0607F138}, 1, {}, 0},
        {"tether: tick 2", TETHER, 0, 2, 2, {O}, {}, 0, {}, 0},
        {"tether: the end first", TETHER, 1, 2, 0, {O}, {}, 0, {}, vs::F_0606BAF8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, r.runs);
        fighter(f, 0);
        frame(f, r.end, r.frame, r.tick);
        f.run(r.entry);
        EXPECT_EQ(handlers(f), r.handlers);
        EXPECT_EQ(count(f, k0::F_060094F4), (int)r.handlers.size());
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_060094F4) {
                EXPECT_EQ(c.r[4], 320u);
            }
        }
        EXPECT_EQ(count(f, vs::F_0606DEB0), r.children);
        EXPECT_EQ(count(f, vs::F_0606DDF4), r.children);
        expect_setups(f);
        EXPECT_EQ(sounds(f), r.sounds);
        EXPECT_EQ(gt_hex(jumped_to(f)), gt_hex(r.jump));
        if (r.jump == vs::F_0606BAF8) {
            EXPECT_EQ(f.calls.back().r[4], A);
        }
    }
}

// The depth reset on frame 3 at tick 0 only; the end first. The pose chain at the end only.
TEST(VsKind1424Modes, DepthResetAndPoseChain) {
    struct row {
        const char *name;
        uint8_t end, frame;
        int16_t tick;
        bool depth;
        uint32_t jump;
    } rows[] = {
        {"frame 3, tick 0", 0, 3, 0, true, 0},
        {"frame 3, tick 1", 0, 3, 1, false, 0},
        {"frame 2", 0, 2, 0, false, 0},
        {"the end first", 1, 3, 0, false, vs::F_0606BAF8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, {});
        fighter(f, 0);
        frame(f, r.end, r.frame, r.tick);
        f.run(DEPTH_RESET);
        EXPECT_EQ(f.get32(A + act::DEPTH), r.depth ? 0x00123456u : 30u << 16);
        EXPECT_EQ(gt_hex(jumped_to(f)), gt_hex(r.jump));
    }
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end ? "chain: the end" : "chain: running");
        guest_fixture f(&vs_module);
        world(f, {});
        fighter(f, 0);
        frame(f, end, 2, 0);
        f.put8(A + act::ACTION, 9);
        f.put8(A + act::MOTION, 33);
        f.put8(A + act::CROUCH, 5);
        f.run(CHAIN);
        EXPECT_EQ(f.get8(A + act::ACTION), end ? 114u : 9u);
        EXPECT_EQ(f.get8(A + act::MOTION), end ? 17u : 33u);
        EXPECT_EQ(f.get8(A + act::CROUCH), end ? 0u : 5u);
        EXPECT_EQ(count(f, vs::F_0606D6E8), end);
        EXPECT_EQ(count(f, vs::F_0606D70A), end);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        if (end) {
            EXPECT_LT(first(f, vs::F_0606D6E8) - f.calls.data(), first(f, vs::F_0606D70A) - f.calls.data());
        }
    }
}

// The model objects: placed at x -/+ (+166 x side) << 13 (the side 2 x facing - 1), y - +168 x 0x3000,
// the fighter's depth; the pair's speeds +4.0 and -4.0 whatever the facing; no owner, no stat bytes.
TEST(VsKind1424Modes, ModelObjectFields) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        const int32_t off = (facing ? 1 : -1) * 16 * 0x2000;
        for (uint32_t entry : {SINGLE, PAIR}) {
            guest_fixture f(&vs_module);
            world(f, {O, O2});
            fighter(f, facing);
            frame(f, 0, 2, 0);
            f.fill(O, O + 0x200, 0xEE);
            f.fill(O2, O2 + 0x200, 0xEE);
            f.run(entry);
            const uint32_t objs[2] = {O, O2};
            for (int k = 0; k < (entry == PAIR ? 2 : 1); ++k) {
                const uint32_t o = objs[k];
                SCOPED_TRACE(k);
                EXPECT_EQ(f.get16(o + 182), 32u);
                EXPECT_EQ(f.get8(o + act::KIND), 0u);
                EXPECT_EQ(f.get8(o + act::MOTION), 28u);
                EXPECT_EQ(f.get8(o + act::BOX_PAT), 4u);
                EXPECT_EQ(f.get16(o + act::COLOUR), 0x1850u);
                EXPECT_EQ(f.get32(o + act::X), (uint32_t)((100 << 16) + (k ? off : -off)));
                EXPECT_EQ(f.get32(o + act::HEIGHT), 0xFFCE0000u - 8u * 0x3000u);
                EXPECT_EQ(f.get32(o + act::DEPTH), 30u << 16);
                const uint32_t vx = entry == SINGLE ? 0u : k ? 0xFFFC0000u : 0x40000u;
                EXPECT_EQ(gt_hex(f.get32(o + act::VX)), gt_hex(vx));
                for (uint32_t a : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
                    EXPECT_EQ(f.get32(o + a), 0u);
                EXPECT_EQ(f.get32(o + act::MOTION_WORD), 32u);
                EXPECT_EQ(f.get8(o + act::FACING), facing);
                EXPECT_EQ(f.get16(o + act::SCALE), 0x0120u);
                EXPECT_EQ(f.get32(o + 8), 0xEEEEEEEEu);  // no owner
                EXPECT_EQ(f.get8(o + act::BIT), 0xEEu);
            }
            EXPECT_EQ(count(f, vs::F_0607052C), 0);
        }
    }
}

// The refill: max / 256 rounded toward zero, at least 1, cut to the maximum (also a gauge already
// above it), on every call, the end's included; at the end standing by a call, then +274 = 1 and +273
// = 7; on frame 0 at tick 0 the request and the spawner's jump.
TEST(VsKind1424Modes, GaugeRefill) {
    struct row {
        const char *name;
        int16_t max, gauge, want;
        uint8_t end, frame;
        uint32_t jump;
    } rows[] = {
        {"0x300: +3, cut", 0x300, 0x2FE, 0x300, 0, 1, 0},
        {"0x300: +3", 0x300, 0x100, 0x103, 0, 1, 0},
        {"0xFF: at least 1", 0xFF, 10, 11, 0, 1, 0},
        {"0: at least 1, cut to 0", 0, 0, 0, 0, 1, 0},
        {"-0x200: -2", -0x200, -0x300, -0x302, 0, 1, 0},
        {"-0x1FF: -1, toward zero", -0x1FF, -0x300, -0x301, 0, 1, 0},
        {"already above: cut", 0x300, 0x400, 0x300, 0, 1, 0},
        {"at the end too", 0x300, 0x100, 0x103, 1, 1, 0},
        {"frame 0, tick 0: the request", 0x300, 0x100, 0x103, 0, 0, vs::F_060A5DE8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, {});
        fighter(f, 1);
        frame(f, r.end, r.frame, 0);
        f.put16(A + act::GAUGE_MAX, (uint16_t)r.max);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.run(REFILL);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), r.want);
        EXPECT_EQ(f.get8(A + act::RERUN), r.end ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), r.end ? 7u : 0u);
        if (r.end) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, vs::F_0606BAF8);
            EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR);  // a call, the flags after it
        }
        EXPECT_EQ(gt_hex(jumped_to(f)), gt_hex(r.jump));
    }
    guest_fixture f(&vs_module);
    world(f, {});
    fighter(f, 1);
    frame(f, 0, 0, 0);
    f.fill(REQ, REQ + 56, 0x5C);
    f.run(REFILL);
    ASSERT_EQ(jumped_to(f), vs::F_060A5DE8);
    EXPECT_EQ(f.calls.back().r[4], REQ);
    EXPECT_EQ(f.get32(REQ + 4), 100u << 16);
    EXPECT_EQ(f.get32(REQ + 8), 0xFFCE0000u);
    EXPECT_EQ(f.get32(REQ + 12), 30u << 16);
    for (uint32_t a = 16; a <= 36; a += 4) EXPECT_EQ(f.get32(REQ + a), 0u);
    EXPECT_EQ(f.get16(REQ + 42), 0x0120u);
    EXPECT_EQ(f.get8(REQ + 52), 255u);
    EXPECT_EQ(f.get16(REQ + 50), (0x21u + 16) | 0x1800u);
    EXPECT_EQ(f.get8(REQ + 55), 1u);
    EXPECT_EQ(f.get16(REQ + 44), 0u);
    EXPECT_EQ(f.get16(REQ + 46), 39u);
    EXPECT_EQ(f.get32(REQ + 0), 0x5C5C5C5Cu);  // kept from the last user
    EXPECT_EQ(f.get16(REQ + 40), 0x5C5Cu);
    EXPECT_EQ(f.get16(REQ + 48), 0x5C5Cu);
    EXPECT_EQ(f.get8(REQ + 54), 0x5Cu);
}

// The rays and the carrier: placed at x - (+166 x side) x 0x3000 on height 0, +160 = 0x1860, +174 + 1,
// the scale, +180 (32, 16, 48), +176 = 0, the contact bytes, the owner, then the stat bytes' copy.
TEST(VsKind1424Modes, RayFields) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t tick;
        uint16_t span;
        uint32_t vx;
    } rows[] = {
        {"single ray", RAY, 0, 32, 0xEEEEEEEEu},
        {"the ray of the pair", RAYS, 0, 16, 0xEEEEEEEEu},
        {"the carrier", RAYS, 16, 48, 0x80000u},
    };
    for (const row &r : rows)
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(facing);
            guest_fixture f(&vs_module);
            world(f, {O});
            fighter(f, facing);
            frame(f, 0, 2, r.tick);
            f.fill(O, O + 0x200, 0xEE);
            f.run(r.entry);
            EXPECT_EQ(f.get16(O + act::COLOUR), 0x1860u);
            EXPECT_EQ(f.get32(O + act::X), (uint32_t)((100 << 16) - (facing ? 1 : -1) * 0x30000));
            EXPECT_EQ(f.get32(O + act::HEIGHT), 0u);
            EXPECT_EQ(f.get32(O + act::DEPTH), 30u << 16);
            EXPECT_EQ(gt_hex(f.get32(O + act::VX)), gt_hex(r.vx));
            if (r.tick == 16) {
                for (uint32_t a : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
                    EXPECT_EQ(f.get32(O + a), 0u);
            }
            EXPECT_EQ(f.get8(O + act::FACING), facing);
            EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 41u);
            EXPECT_EQ(f.get16(O + act::SCALE), 0x0120u);
            EXPECT_EQ(f.get16(O + act::MODE_TIMER), r.span);
            EXPECT_EQ(f.get16(O + 176), 0u);
            EXPECT_EQ(f.get8(O + act::BIT), 3u);
            EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 1u);
            EXPECT_EQ(f.get32(O + 8), A);
            const call_rec *copy = first(f, vs::F_0607052C);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->r[4], A);
            EXPECT_EQ(copy->r[5], O);
            EXPECT_LT(copy - f.calls.data(), f.calls.size() - 1);  // the sound after the copy
        }
}

// The launch: its child at the offset point flying 4.0 away from the facing, type 1, action 7, mode 5,
// the request filled from the child (+46 = +174 + 1, +50 = 0x40 | 0x1800) and the effect spawner
// entered by a jump with R4 the request; the request's +0, +40, +44 and +48 kept.
TEST(VsKind1424Modes, LaunchFieldsAndEffect) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&vs_module);
        world(f, {O});
        fighter(f, facing);
        frame(f, 0, 1, 0);
        f.fill(REQ, REQ + 56, 0x5C);
        f.fill(O, O + 320, 0xA5);  // a reused record: every zero is written
        f.run(LAUNCH);
        const int32_t s = facing ? 1 : -1;
        EXPECT_EQ(f.get8(O + act::KIND), 1u);
        EXPECT_EQ(f.get8(O + act::ACTION), 7u);
        EXPECT_EQ(f.get8(O + act::MOTION), 5u);
        EXPECT_EQ(f.get16(O + act::COLOUR), 64u);
        EXPECT_EQ(f.get32(O + act::X), (uint32_t)((100 << 16) - s * 16 * 0x2400));
        EXPECT_EQ(f.get32(O + act::HEIGHT), 0xFFCE0000u - 8u * 0x3200u);
        EXPECT_EQ(f.get32(O + act::DEPTH), 30u << 16);
        EXPECT_EQ(f.get32(O + act::VX), facing ? 0xFFFC0000u : 0x40000u);
        EXPECT_EQ(f.get32(O + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get32(O + act::VDEPTH), 0u);
        for (uint32_t a : {act::AX, act::AHEIGHT, act::MOTION_WORD}) EXPECT_EQ(f.get32(O + a), 0x8000u);
        EXPECT_EQ(f.get8(O + act::FACING), facing);
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(O + act::SCALE), 0x0120u);
        EXPECT_EQ(f.get16(O + 182), 64u);
        EXPECT_EQ(f.get8(O + act::BIT), 3u);
        EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 1u);
        EXPECT_EQ(f.get32(O + 8), A);
        EXPECT_EQ(sounds(f), std::vector<uint32_t>{29});
        ASSERT_EQ(jumped_to(f), vs::F_060790F4);
        EXPECT_EQ(f.calls.back().r[4], REQ);
        EXPECT_EQ(f.get32(REQ + 4), f.get32(O + act::X));
        EXPECT_EQ(f.get32(REQ + 8), f.get32(O + act::HEIGHT));
        EXPECT_EQ(f.get32(REQ + 12), 30u << 16);
        for (uint32_t a = 16; a <= 36; a += 4) EXPECT_EQ(f.get32(REQ + a), 0u);
        EXPECT_EQ(f.get16(REQ + 42), 0x0120u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 55), facing);
        EXPECT_EQ(f.get16(REQ + 46), 41u);
        EXPECT_EQ(f.get32(REQ + 0), 0x5C5C5C5Cu);
        EXPECT_EQ(f.get16(REQ + 40), 0x5C5Cu);
        EXPECT_EQ(f.get16(REQ + 44), 0x5C5Cu);
        EXPECT_EQ(f.get16(REQ + 48), 0x5C5Cu);
    }
}

// The tether: the child at a quarter of the scale rounded toward zero, +174 - 4, +180 = 16, +176 = 288,
// linked in +12 (0 when no room) and placed in the same call.
TEST(VsKind1424Modes, TetherRelease) {
    struct row {
        const char *name;
        int16_t scale, want;
        uint32_t run;
    } rows[] = {
        {"0x100 -> 0x40", 0x100, 0x40, O},
        {"-0x102 -> -0x40", -0x102, -0x40, O},
        {"-3 -> 0", -3, 0, O},
        {"-4 -> -1", -4, -1, O},
        {"-5 -> -1", -5, -1, O},
        {"7 -> 1", 7, 1, O},
        {"no room: the link 0", 0x100, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, {r.run});
        fighter(f, 1);
        frame(f, 0, 2, 0);
        f.put16(A + act::SCALE, (uint16_t)r.scale);
        f.put32(A + 12, 0x12345678u);
        f.run(TETHER);
        EXPECT_EQ(f.get32(A + 12), r.run);
        if (!r.run) {
            EXPECT_EQ(count(f, vs::F_0606DDF4), 0);
            continue;
        }
        EXPECT_EQ((int16_t)f.get16(O + act::SCALE), r.want);
        EXPECT_EQ(f.get16(O + act::COLOUR), 0x1870u);
        EXPECT_EQ(f.get8(O + act::FACING), 1u);
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 36u);
        EXPECT_EQ(f.get16(O + act::MODE_TIMER), 16u);
        EXPECT_EQ(f.get16(O + 176), 288u);
        EXPECT_EQ(f.get8(O + act::BIT), 3u);
        EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 1u);
        EXPECT_EQ(f.get32(O + 8), A);
        EXPECT_EQ(f.get32(O + act::X), (uint32_t)((100 << 16) - 16 * 0x2400));  // placed at once
        EXPECT_EQ(f.get32(O + act::HEIGHT), 0xFFCE0000u - 8u * 0x3200u);
        EXPECT_EQ(f.get32(O + act::DEPTH), 30u << 16);
        EXPECT_EQ(count(f, vs::F_0607052C), 1);
    }
}

// The holding step: on every call in frame 2 the held child is placed; a task state of 2 or more
// (zero-extended) drops the link, the child placed on that call still; out of frame 2 nothing.
TEST(VsKind1424Modes, TetherHolding) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t tick;
        uint16_t state;
        bool placed, linked;
    } rows[] = {
        {"state 1: held", 2, 5, 1, true, true},
        {"state 0: held", 2, 5, 0, true, true},
        {"state 2: dropped, placed", 2, 5, 2, true, false},
        {"state 3: dropped, placed", 2, 5, 3, true, false},
        {"state 0x8000: dropped (unsigned)", 2, 5, 0x8000, true, false},
        {"frame 3: left alone", 3, 5, 3, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        world(f, {});
        fighter(f, 0);
        frame(f, 0, r.frame, r.tick);
        f.put32(A + 12, O);
        f.put16(O + 2, r.state);
        f.run(TETHER);
        EXPECT_EQ(f.get32(A + 12), r.linked ? O : 0u);
        EXPECT_EQ(f.get32(O + act::X), r.placed ? (uint32_t)((100 << 16) + 16 * 0x2400) : 0u);
        EXPECT_EQ(f.get32(O + act::HEIGHT), r.placed ? 0xFFCE0000u - 8u * 0x3200u : 0u);
        EXPECT_EQ(f.get32(O + act::DEPTH), r.placed ? 30u << 16 : 0u);
        EXPECT_EQ(count(f, k0::F_06009478), 0);
    }
    guest_fixture f(&vs_module);  // no link: nothing placed
    world(f, {});
    fighter(f, 0);
    frame(f, 0, 2, 5);
    f.run(TETHER);
    EXPECT_TRUE(f.calls.empty());
}

}  // namespace
