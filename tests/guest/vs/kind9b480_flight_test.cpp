// VS.BIN's fighter kind 9B480: the pad-steered flight (steering, drag, the move, the box, the landing,
// the flight actions and the moves it starts), the lift-off into it, and the lane object pair.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using namespace k9b480;

constexpr uint32_t FLIGHT = 0x0609DD10, LIFT = 0x0609DF96;
constexpr uint32_t STEP = 0x6000;  // 0.375

struct flight_rig {
    guest_fixture f{&vs_module};

    flight_rig() {
        for (uint32_t a : {vs::F_0606D6E8, vs::F_0606BDB8, vs::F_0609B744, vs::F_0609B704}) f.stub(a);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    }
    // A fighter in the air (floor at 1000.0), still, in slow flight.
    void fighter(uint16_t held) {
        f.put16(A + act::HELD, held);
        f.put32(A + act::FLOOR, 0x03E80000);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + act::DEPTH, 0x001E0000);
        f.put8(A + act::ACTION, 52);
    }
    void speeds(uint32_t vx, uint32_t vy, uint32_t vz) {
        f.put32(A + act::VX, vx);
        f.put32(A + act::VHEIGHT, vy);
        f.put32(A + act::VDEPTH, vz);
    }
    void run() {
        f.c.r[4] = A;
        f.run(FLIGHT);
    }
};

// The x keys: left lowers the speed and faces 1 while it is above -8.0, right raises it and faces 0
// while it is below 8.0 (a speed just inside passes the limit); both held cancel and face 0. The x speed
// moves x as a world speed.
TEST(VsKind9B480Flight, XSteering) {
    struct row {
        const char *name;
        uint16_t held;
        uint32_t vx;
        uint8_t facing;
        uint32_t want;
        uint8_t want_facing;
    };
    const row rows[] = {
        {"left from rest", 0x0040, 0, 0, 0u - STEP, 1},
        {"left at -8.0: no change, facing kept", 0x0040, 0xFFF80000, 0, 0xFFF80000, 0},
        {"left from -7.9 passes to -8.275", 0x0040, 0xFFF819A0, 0, 0xFFF819A0 - STEP, 1},
        {"right from 7.9 passes to 8.275", 0x0080, 0x0007E660, 1, 0x0007E660 + STEP, 0},
        {"right at 8.0: no change, facing kept", 0x0080, 0x00080000, 1, 0x00080000, 1},
        {"both: cancel, facing 0", 0x00C0, 0x00020000, 1, 0x00020000, 0},
        {"both at -8.0: right alone", 0x00C0, 0xFFF80000, 1, 0xFFF80000 + STEP, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(r.held);
        g.speeds(r.vx, 0x00020000, 0x00020000);
        g.f.put8(A + act::FACING, r.facing);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::VX), r.want);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.want_facing);
        EXPECT_EQ(g.f.get32(A + act::X), 0x00640000u + r.want);
    }
}

// The y and z keys within 6.0 each, the same rules without a facing.
TEST(VsKind9B480Flight, YAndZSteering) {
    struct row {
        const char *name;
        uint32_t field;
        uint16_t held;
        uint32_t v, want;
    };
    const row rows[] = {
        {"up from rest", act::VHEIGHT, 0x0010, 0, 0u - STEP},
        {"up at -6.0", act::VHEIGHT, 0x0010, 0xFFFA0000, 0xFFFA0000},
        {"down from 5.9", act::VHEIGHT, 0x0020, 0x0005E660, 0x0005E660 + STEP},
        {"down at 6.0", act::VHEIGHT, 0x0020, 0x00060000, 0x00060000},
        {"up and down", act::VHEIGHT, 0x0030, 0x00020000, 0x00020000},
        {"z back from rest", act::VDEPTH, 0x8000, 0, 0u - STEP},
        {"z back at -6.0", act::VDEPTH, 0x8000, 0xFFFA0000, 0xFFFA0000},
        {"z forth from -6.0", act::VDEPTH, 0x0800, 0xFFFA0000, 0xFFFA0000 + STEP},
        {"z forth at 6.0", act::VDEPTH, 0x0800, 0x00060000, 0x00060000},
        {"z both", act::VDEPTH, 0x8800, 0x00020000, 0x00020000},
        {"0x2000 is no z key: drag", act::VDEPTH, 0x2000, 0x00020000, 0x00020000 - STEP},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(r.held);
        g.speeds(0, 0, 0);
        g.f.put32(A + r.field, r.v);
        g.run();
        EXPECT_EQ(g.f.get32(A + r.field), r.want);
    }
}

// The drag of an axis whose keys are both up: a step toward 0, and 0 once the new speed lies in
// [0, 1.0); a key held on one axis keeps only that axis's drag off.
TEST(VsKind9B480Flight, Drag) {
    struct row {
        const char *name;
        uint32_t v, want;
    };
    const row rows[] = {
        {"0.25 to -0.125, kept", 0x00004000, 0xFFFFE000},
        {"-0.125 to 0.25, then 0", 0xFFFFE000, 0},
        {"0 to 0.375, then 0", 0, 0},
        {"1.0 to 0.625, then 0", 0x00010000, 0},
        {"2.0 to 1.625", 0x00020000, 0x0001A000},
        {"-1.0 to -0.625", 0xFFFF0000, 0xFFFF6000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(0);
        g.speeds(r.v, r.v, r.v);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::VX), r.want);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), r.want);
        EXPECT_EQ(g.f.get32(A + act::VDEPTH), r.want);
    }
    struct key {
        const char *name;
        uint16_t held;
        uint32_t want_vx, want_vy, want_vz;
    };
    const key keys[] = {
        {"x key: y and z drag", 0x0040, 0xFFF80000, 0x0001A000, 0x0001A000},
        {"y key: x and z drag", 0x0010, 0x0001A000, 0xFFFA0000, 0x0001A000},
        {"z key: x and y drag", 0x8000, 0x0001A000, 0x0001A000, 0xFFFA0000},
    };
    for (const key &k : keys) {
        SCOPED_TRACE(k.name);
        flight_rig g;
        g.fighter(k.held);
        g.speeds(k.held == 0x0040 ? 0xFFF80000 : 0x00020000, k.held == 0x0010 ? 0xFFFA0000 : 0x00020000,
                 k.held == 0x8000 ? 0xFFFA0000 : 0x00020000);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::VX), k.want_vx);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), k.want_vy);
        EXPECT_EQ(g.f.get32(A + act::VDEPTH), k.want_vz);
    }
}

// After the move: y no higher than -384.0, z within -256.0..1024.0.
TEST(VsKind9B480Flight, Box) {
    struct row {
        const char *name;
        uint32_t y, z, want_y, want_z;
    };
    const row rows[] = {
        {"inside", 0x00100000, 0x00100000, 0x00100000, 0x00100000},
        {"above the ceiling", 0xFE000000, 0, 0xFE800000, 0},
        {"at the ceiling", 0xFE800000, 0, 0xFE800000, 0},
        {"in front of the box", 0, 0xFE000000, 0, 0xFF000000},
        {"at its front", 0, 0xFF000000, 0, 0xFF000000},
        {"behind the box", 0, 0x05000000, 0, 0x04000000},
        {"at its back", 0, 0x04000000, 0, 0x04000000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(0x0030 | 0x8800);  // keys that hold the y and z speeds at 0
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::DEPTH, r.z);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), r.want_y);
        EXPECT_EQ(g.f.get32(A + act::DEPTH), r.want_z);
        EXPECT_EQ(count(g.f, vs::F_0606BDB8), 0);
    }
}

// The landing comes after the move and the box and before the action and the buttons: on the floor
// the landing in the routine's place, no action switch, no move.
TEST(VsKind9B480Flight, Landing) {
    struct row {
        const char *name;
        uint32_t y, vy;
        bool lands;
    };
    const row rows[] = {
        {"reaches the floor by its speed", 0x03E70000, 0x00010000, true},
        {"below the floor", 0x04000000, 0, true},
        {"just above", 0x03E7FFFF, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(0x00F0 | 0x8800);
        g.speeds(0x00050000, r.vy, 0);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put16(A + act::PRESSED, 0x0001);
        g.run();
        EXPECT_EQ(count(g.f, vs::F_0606BDB8), r.lands ? 1 : 0);
        EXPECT_EQ(count(g.f, vs::F_0609B744), r.lands ? 0 : 1);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.lands ? 52u : 54u);
        EXPECT_EQ(g.f.calls.back().r[4], A);
        EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

// The flight actions by |x speed| against 4.0: only a change between 52 and 54 restarts the animation.
TEST(VsKind9B480Flight, FlightAction) {
    struct row {
        const char *name;
        uint32_t vx;
        uint8_t action, want;
    };
    const row rows[] = {
        {"4.0 in 52: fast", 0x00040000, 52, 54},       {"-4.0 in 52: fast", 0xFFFC0000, 52, 54},
        {"3.99 in 54: slow", 0x0003FFFF, 54, 52},      {"3.9 in 52: stays", 0x0003E000, 52, 52},
        {"5.0 in 54: stays", 0x00050000, 54, 54},      {"5.0 in 16: left alone", 0x00050000, 16, 16},
        {"1.0 in 53: left alone", 0x00010000, 53, 53},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(0x00C0 | 0x0030 | 0x8800);  // both keys of every axis: the speeds stay
        g.speeds(r.vx, 0, 0);
        g.f.put8(A + act::ACTION, r.action);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::VX), r.vx);
        ASSERT_TRUE(first(g.f, k0::F_0601BBBC));
        EXPECT_EQ(first(g.f, k0::F_0601BBBC)->r[4], r.vx);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.want);
        EXPECT_EQ(count(g.f, vs::F_0606D6E8), r.want != r.action ? 1 : 0);
        if (r.want != r.action) {
            EXPECT_EQ(first(g.f, vs::F_0606D6E8)->r[4], A);
        }
    }
}

// The new buttons: 0x0001 the shot burst's starter, else 0x0004 the throw's, in the routine's place.
TEST(VsKind9B480Flight, Moves) {
    struct row {
        const char *name;
        uint16_t pressed;
        uint32_t want;
    };
    const row rows[] = {
        {"0x0001", 0x0001, vs::F_0609B744},
        {"0x0004", 0x0004, vs::F_0609B704},
        {"both: 0x0001 wins", 0x0005, vs::F_0609B744},
        {"guard: none", 0x0002, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(0);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.run();
        EXPECT_EQ(count(g.f, vs::F_0609B744) + count(g.f, vs::F_0609B704), r.want ? 1 : 0);
        if (r.want) {
            EXPECT_EQ(g.f.calls.back().addr, r.want);
            EXPECT_EQ(g.f.calls.back().r[4], A);
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// While the event byte is set the held word becomes 0x0020: the fighter sinks, the x keys are gone.
TEST(VsKind9B480Flight, EventForcesDescent) {
    for (uint8_t event : {0, 1}) {
        SCOPED_TRACE(event ? "event" : "no event");
        flight_rig g;
        g.f.put8(k0::STORY_EVENT, event);
        g.fighter(0x0040);
        g.speeds(0x00020000, 0, 0);
        g.run();
        EXPECT_EQ(g.f.get16(A + act::HELD), event ? 0x0020u : 0x0040u);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), event ? STEP : 0u);
        EXPECT_EQ(g.f.get32(A + act::VX), event ? 0x0001A000u : 0x00020000u - STEP);
    }
}

// 0609DF8E: R14 popped, then the routine's own exit (PR, then R14 again).
TEST(VsKind9B480Flight, InnerEntries) {
    flight_rig g;
    g.f.push_arg(0x1414);
    g.f.push_arg(0x0600A000);
    g.f.push_arg(0x7777);
    g.f.run_raw(vs::F_0609DF8E);
    EXPECT_TRUE(g.f.calls.empty());
    EXPECT_EQ(g.f.c.r[14], 0x1414u);
    EXPECT_EQ(g.f.c.pr, 0x0600A000u);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

// The lift-off: every pass of frame 2 moves 4.0 along the facing and 6.0 up, the speeds unused; the
// end flag, tested after the move, continues in the flight starter.
TEST(VsKind9B480Lift, FrameTwoLifts) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        int16_t timer;
        uint32_t want_x, want_y;
        bool starter;
    };
    const row rows[] = {
        {"frame 2, facing 0", 2, 0, 0, 7, 0x00600000, 0x00C20000, false},
        {"frame 2, facing 1", 2, 1, 0, 0, 0x00680000, 0x00C20000, false},
        {"frame 2, facing 0xFF", 2, 0xFF, 0, -1, 0x00680000, 0x00C20000, false},
        {"frame 2 at the end: moves, then the flight", 2, 0, 1, 3, 0x00600000, 0x00C20000, true},
        {"frame 1: still", 1, 0, 0, 0, 0x00640000, 0x00C80000, false},
        {"frame 0x82: still", 0x82, 1, 0, 0, 0x00640000, 0x00C80000, false},
        {"frame 3 at the end: the flight alone", 3, 0, 1, 0, 0x00640000, 0x00C80000, true},
        {"end flag 2: no flight", 2, 1, 2, 0, 0x00680000, 0x00C20000, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0609B7E2);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + act::VX, 0x00030000);
        f.put32(A + act::VHEIGHT, 0x00050000);
        f.c.r[4] = A;
        f.run(LIFT);
        EXPECT_EQ(f.get32(A + act::X), r.want_x);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.want_y);
        EXPECT_EQ(f.get32(A + act::VX), 0x00030000u);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0x00050000u);
        EXPECT_EQ(count(f, vs::F_0609B7E2), r.starter ? 1 : 0);
        if (r.starter) {
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
        f.expect_ram_only({{A + act::X, A + act::HEIGHT + 4}});
    }
}

// The lane pair's callees: the allocation hands out the runs `runs` in turn (0 = none), the set-ups,
// the attribute copy, standing and the sound recorded.
constexpr uint32_t LANE = 0x0609DFD6, O2 = O + 0x200;

struct lane_rig {
    guest_fixture f{&vs_module};
    std::vector<uint32_t> runs;
    size_t next = 0;

    explicit lane_rig(std::vector<uint32_t> r = {O, O2}) : runs(std::move(r)) {
        stub_allocation(f, 0, {vs::F_0606BAF8, vs::F_0607052C, k0::F_060082B4});
        f.stub(k0::F_06009478, [this](sh2_ctx &x) { x.r[0] = next < runs.size() ? runs[next++] : 0; });
        f.fill(O, O2 + 320, 0xAB);
    }
    void fighter(uint8_t frame, int16_t timer, uint8_t facing = 0, uint32_t lane = 1) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::AX, lane);
        f.put32(A + act::X, 0x01000000);       // 256.0
        f.put32(A + act::HEIGHT, 0x00C80000);  // 200.0
        f.put32(A + act::DEPTH, 0x00320000);   // 50.0, not used
        f.put16(A + act::COLOUR, 0x1234);
        f.put16(A + act::SCALE, 0x00C0);
        f.put16(A + act::SCALE_X, 0x0080);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 6);
    }
    void run() {
        f.c.r[4] = A;
        f.run(LANE);
    }
};

// The pass by frame, tick and end flag: the end flag first (standing alone), then the pair on frame
// 21's tick 0 only.
TEST(VsKind9B480Lane, WhatEachPassDoes) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        bool stands, spawns;
    };
    const row rows[] = {
        {"frame 21, tick 0: the pair", 21, 0, 0, false, true},
        {"end on frame 21, tick 0: standing alone", 21, 1, 0, true, false},
        {"end flag 2 is not the end", 21, 2, 0, false, true},
        {"frame 21, tick 1", 21, 0, 1, false, false},
        {"frame 21, tick -1", 21, 0, -1, false, false},
        {"frame 20, tick 0", 20, 0, 0, false, false},
        {"frame 0x95, tick 0", 0x95, 0, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        lane_rig g;
        g.fighter(r.frame, r.timer);
        g.f.put8(A + act::ANIM_END, r.end);
        g.run();
        EXPECT_EQ(count(g.f, vs::F_0606BAF8), r.stands ? 1 : 0);
        EXPECT_EQ(count(g.f, k0::F_06009478), r.spawns ? 2 : 0);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.spawns ? 1 : 0);
        if (r.stands || r.spawns) {
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls.back().r[4], r.stands ? A : 31u);
        }
        if (!r.spawns) g.f.expect_ram_only({});
    }
}

// The two objects: 192.0 in front whatever the size factor, on the lane's depth whatever the fighter's,
// with their own fields; the second has no owner, no action and no depth bias of its own.
TEST(VsKind9B480Lane, ThePair) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t lane, x, z;
    };
    const row rows[] = {
        {"facing 0, lane 0", 0, 0, 0x01C00000, 0},
        {"facing 0, lane 1", 0, 1, 0x01C00000, 0x00600000},
        {"facing 1, lane 2", 1, 2, 0x00400000, 0x00C00000},
        {"lane 3: no depth written", 1, 3, 0x00400000, 0xABABABAB},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        lane_rig g;
        g.fighter(21, 0, r.facing, r.lane);
        g.run();
        std::vector<uint32_t> handlers, setups, copies;
        for (const call_rec &c : g.f.calls) {
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                handlers.push_back(c.r[7]);
            }
            for (uint32_t a :
                 {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
                if (c.addr == a) setups.push_back(c.r[4]);
            if (c.addr == vs::F_0607052C) {
                EXPECT_EQ(c.r[4], A);
                copies.push_back(c.r[5]);
            }
        }
        EXPECT_EQ(handlers, (std::vector<uint32_t>{vs::F_0607C6E2, vs::F_0607D16C}));
        EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120, O + 196, O2, O2 + 76, O2 + 100,
                                                 O2 + 120, O2 + 196}));
        EXPECT_EQ(copies, (std::vector<uint32_t>{O, O2}));
        for (uint32_t o : {O, O2}) {
            SCOPED_TRACE(o == O ? "first" : "second");
            EXPECT_EQ(g.f.get32(o + act::X), r.x);
            EXPECT_EQ(g.f.get32(o + act::HEIGHT), 0x00C80000u);
            EXPECT_EQ(g.f.get32(o + act::DEPTH), r.z);
            for (uint32_t off = act::VX; off < act::MOTION_WORD; off += 4)
                EXPECT_EQ(g.f.get32(o + off), 0u) << off;
            EXPECT_EQ(g.f.get8(o + act::FACING), r.facing);
            EXPECT_EQ(g.f.get16(o + act::SCALE), 0x00C0u);
            EXPECT_EQ(g.f.get8(o + act::BIT), 5u);
            EXPECT_EQ(g.f.get8(o + act::SAVED_SIDE), 6u);
        }
        EXPECT_EQ(g.f.get8(O + act::KIND), 3u);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 217u);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 0u);
        EXPECT_EQ(g.f.get16(O + act::COLOUR), 0x1234u);
        EXPECT_EQ(g.f.get32(O + act::MOTION_WORD), 0u);
        EXPECT_EQ(g.f.get16(O + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(g.f.get32(O + obj::PARENT), A);
        EXPECT_EQ(g.f.get16(O + obj::LIFE), 0xABABu);
        EXPECT_EQ(g.f.get8(O2 + act::KIND), 0u);
        EXPECT_EQ(g.f.get8(O2 + act::ACTION), 0xABu);
        EXPECT_EQ(g.f.get8(O2 + act::MOTION), 21u);
        EXPECT_EQ(g.f.get16(O2 + act::COLOUR), 0x1850u);
        EXPECT_EQ(g.f.get8(O2 + obj::BOX_PATTERN), 2u);
        EXPECT_EQ(g.f.get16(O2 + act::MODE_TIMER), 60u);
        EXPECT_EQ(g.f.get16(O2 + obj::LIFE), 192u);
        EXPECT_EQ(g.f.get32(O2 + act::MOTION_WORD), 8u);
        EXPECT_EQ(g.f.get16(O2 + act::DEPTH_BIAS), 0xABABu);
        EXPECT_EQ(g.f.get32(O2 + obj::PARENT), 0xABABABABu);
        EXPECT_EQ(g.f.calls.back().addr, k0::F_060082B4);
    }
}

// Each allocation may fail alone: the first skips to the second; the second ends without the sound.
TEST(VsKind9B480Lane, AllocationFailures) {
    struct row {
        const char *name;
        std::vector<uint32_t> runs;
        int copies, sounds;
    };
    const row rows[] = {
        {"first fails", {0, O2}, 1, 1},
        {"second fails", {O, 0}, 1, 0},
        {"both fail", {0, 0}, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        lane_rig g(r.runs);
        g.fighter(21, 0, 0, 2);
        g.run();
        EXPECT_EQ(count(g.f, k0::F_06009478), 2);
        EXPECT_EQ(count(g.f, vs::F_0607052C), r.copies);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.sounds);
        EXPECT_EQ(g.f.get8(O2 + act::MOTION), r.runs[1] ? 21u : 0xABu);
        EXPECT_EQ(g.f.get8(O + act::ACTION), r.runs[0] ? 217u : 0xABu);
    }
}

}  // namespace
