// VS.BIN's fighter kind 9B480: the steered flight (pose copies every third tick of frame 2, the height
// speed steered by the pad, the contact that ends the frame, the floor, the fall or the landing), the
// burst with camera points, and the dive with its ground impact.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/camera_full.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using namespace k9b480;

constexpr uint32_t FLIGHT = 0x0609E288;
constexpr uint32_t GROUND = 0x00C80000;  // 200.0
constexpr uint32_t AIR = 0x00640000;     // 100.0
constexpr uint32_t REQ = vs::SPAWN_REQUEST;

void signed_remainder(guest_fixture &f) {
    f.stub(k0::F_0601B7A4, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] % (int32_t)x.r[0]); });
}

// One 320-byte object under `handler` in records 176 to 527, its five blocks set up in order.
void expect_object_made(const guest_fixture &f, uint32_t handler) {
    const call_rec *n = first(f, k0::F_060094F4), *a = first(f, k0::F_06009478);
    ASSERT_TRUE(n && a);
    EXPECT_EQ(n->r[4] & 0xFFFF, 320u);
    EXPECT_EQ(a->r[4], 176u);
    EXPECT_EQ(a->r[5], 528u);
    EXPECT_EQ(a->r[6], 3u);
    EXPECT_EQ(a->r[7], handler);
    std::vector<uint32_t> setups;
    for (const call_rec &c : f.calls)
        if (c.addr >= vs::F_0606DDF4 && c.addr <= vs::F_0606DEB0) setups.push_back(c.r[4]);
    EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120, O + 196}));
}

struct flight_rig {
    guest_fixture f{&vs_module};

    flight_rig() {
        signed_remainder(f);
        for (uint32_t a : {vs::F_060793C4, vs::F_0606BE84, vs::F_0606BDB8}) f.stub(a);
    }
    // A fighter in the air on frame `frame` at tick `timer`, facing `facing`.
    void fighter(uint8_t frame, int16_t timer, uint8_t facing = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::FLOOR, GROUND);
        f.put32(A + act::X, 0x01000000);  // 256.0
        f.put32(A + act::HEIGHT, AIR);
        f.put32(A + act::DEPTH, 0x00300000);
    }
    void run() {
        f.c.r[4] = A;
        f.run(FLIGHT);
    }
};

// Pose copies on frame 2 only, at ticks the signed remainder by 3 gives 0; the other frames do not
// even take the remainder.
TEST(VsKind9B480SteeredFlight, PoseCopyTicks) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        int remainders, copies;
    };
    const row rows[] = {
        {"frame 2, tick 0", 2, 0, 1, 1},   {"frame 2, tick 3", 2, 3, 1, 1},
        {"frame 2, tick 6", 2, 6, 1, 1},   {"frame 2, tick 1", 2, 1, 1, 0},
        {"frame 2, tick 2", 2, 2, 1, 0},   {"frame 2, tick 4", 2, 4, 1, 0},
        {"frame 2, tick 5", 2, 5, 1, 0},   {"frame 2, tick -1", 2, -1, 1, 0},
        {"frame 2, tick -3", 2, -3, 1, 1}, {"frame 1, tick 0", 1, 0, 0, 0},
        {"frame 3, tick 0", 3, 0, 0, 0},   {"frame 0x82, tick 0", 0x82, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(r.frame, r.timer);
        g.run();
        EXPECT_EQ(count(g.f, k0::F_0601B7A4), r.remainders);
        EXPECT_EQ(count(g.f, vs::F_060793C4), r.copies);
        if (r.remainders) {
            EXPECT_EQ((int32_t)first(g.f, k0::F_0601B7A4)->r[1], r.timer);
            EXPECT_EQ(first(g.f, k0::F_0601B7A4)->r[0], 3u);
        }
    }
}

// The copy's request: the fighter's place, zero speeds, its scale, bias - 1, 8, colour | 0x1800, its
// action and frame, mode 59 and its facing; the fields the copy does not set keep the old request.
TEST(VsKind9B480SteeredFlight, PoseCopyRequest) {
    struct row {
        const char *name;
        uint16_t bias, colour;
        uint8_t facing;
        uint16_t want_bias, want_colour;
    };
    const row rows[] = {
        {"facing 0", 0x0010, 0x0023, 0, 0x000F, 0x1823},
        {"facing 1, bias 0 wraps, colour bits already set", 0x0000, 0x1801, 1, 0xFFFF, 0x1801},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.f.fill(REQ, REQ + 56, 0xEE);
        g.fighter(2, 0, r.facing);
        g.f.put8(A + act::ACTION, 57);
        g.f.put16(A + act::SCALE, 0x0180);
        g.f.put16(A + act::DEPTH_BIAS, r.bias);
        g.f.put16(A + act::COLOUR, r.colour);
        g.run();
        const call_rec *s = first(g.f, vs::F_060793C4);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->r[4], REQ);
        EXPECT_EQ(g.f.get32(REQ + 0), A);
        EXPECT_EQ(g.f.get32(REQ + 4), 0x01000000u);
        EXPECT_EQ(g.f.get32(REQ + 8), AIR);
        EXPECT_EQ(g.f.get32(REQ + 12), 0x00300000u);
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(REQ + off), 0u) << off;
        EXPECT_EQ(g.f.get16(REQ + 40), 0xEEEEu);
        EXPECT_EQ(g.f.get16(REQ + 42), 0x0180u);
        EXPECT_EQ(g.f.get16(REQ + 44), 0xEEEEu);
        EXPECT_EQ(g.f.get16(REQ + 46), r.want_bias);
        EXPECT_EQ(g.f.get16(REQ + 48), 8u);
        EXPECT_EQ(g.f.get16(REQ + 50), r.want_colour);
        EXPECT_EQ(g.f.get8(REQ + 52), 57u);
        EXPECT_EQ(g.f.get8(REQ + 53), 2u);
        EXPECT_EQ(g.f.get8(REQ + 54), 59u);
        EXPECT_EQ(g.f.get8(REQ + 55), r.facing);
    }
}

// The height speed by the held pad on frame 2: 0.5 a pass, each bound tested before its step (so a
// speed off the half steps passes it), both buttons cancelling; the new speed moves the height.
TEST(VsKind9B480SteeredFlight, Steering) {
    struct row {
        const char *name;
        uint16_t held;
        uint32_t vy, want;
    };
    const row rows[] = {
        {"up from rest", 0x0010, 0, 0xFFFF8000},
        {"up at -4.0 stays", 0x0010, 0xFFFC0000, 0xFFFC0000},
        {"up from -3.9 passes to -4.4", 0x0010, 0xFFFC199A, 0xFFFB999A},
        {"down from rest", 0x0020, 0, 0x00008000},
        {"down at 4.0 stays", 0x0020, 0x00040000, 0x00040000},
        {"down from 3.9 passes to 4.4", 0x0020, 0x0003E666, 0x00046666},
        {"both cancel", 0x0030, 0x00010000, 0x00010000},
        {"both at -4.0: down alone", 0x0030, 0xFFFC0000, 0xFFFC8000},
        {"both at 4.0: up, then down back", 0x0030, 0x00040000, 0x00040000},
        {"other buttons: none", 0xFFCF, 0x00010000, 0x00010000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(2, 1);
        g.f.put16(A + act::HELD, r.held);
        g.f.put32(A + act::VHEIGHT, r.vy);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), r.want);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), AIR + r.want);
    }
    // Held up from rest: eight passes reach -4.0 and the ninth stays there.
    flight_rig g;
    g.fighter(2, 1);
    g.f.put16(A + act::HELD, 0x0010);
    for (int i = 0; i < 9; ++i) {
        g.f.put32(A + act::HEIGHT, AIR);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), i < 8 ? 0u - 0x8000u * (uint32_t)(i + 1) : 0xFFFC0000u) << i;
    }
}

// The move on frame 2 by the facing; other frames keep x, y and the speed with the pad held; the
// contact byte ends frame 2 at once (its low three bits only), and is not read on the other frames.
TEST(VsKind9B480SteeredFlight, MoveAndContact) {
    struct row {
        const char *name;
        uint8_t frame, facing, contacts;
        uint32_t want_x, want_y, want_vy;
        uint8_t want_frame;
        uint16_t want_timer;
    };
    const uint32_t X0 = 0x01000000, V = 0x00100000;
    const row rows[] = {
        {"frame 2, facing 0", 2, 0, 0, X0 + V, AIR + 0x10000 + 0x8000, 0x18000, 2, 4},
        {"frame 2, facing 1: -16.0", 2, 1, 0, X0 - V, AIR + 0x18000, 0x18000, 2, 4},
        {"frame 2, facing 0x80 counts as set", 2, 0x80, 0, X0 - V, AIR + 0x18000, 0x18000, 2, 4},
        {"frame 2, contact 1", 2, 0, 1, X0 + V, AIR + 0x18000, 0x18000, 3, 0},
        {"frame 2, contact 4", 2, 0, 4, X0 + V, AIR + 0x18000, 0x18000, 3, 0},
        {"frame 2, contact 8 ignored", 2, 0, 8, X0 + V, AIR + 0x18000, 0x18000, 2, 4},
        {"frame 1: still", 1, 0, 7, X0, AIR, 0x10000, 1, 4},
        {"frame 3: still", 3, 0, 7, X0, AIR, 0x10000, 3, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(r.frame, 4, r.facing);
        g.f.put32(A + act::VX, V);
        g.f.put32(A + act::VHEIGHT, 0x10000);
        g.f.put16(A + act::HELD, 0x0020);
        g.f.put8(A + act::CONTACTS, r.contacts);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::X), r.want_x);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), r.want_y);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), r.want_vy);
        EXPECT_EQ(g.f.get32(A + act::DEPTH), 0x00300000u);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.want_frame);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.want_timer);
        EXPECT_EQ(g.f.get8(A + act::CONTACTS), r.contacts);
    }
}

// The floor on every pass, then the end: airborne falls, on or under the floor lands at the floor
// exactly; only the end flag 1 ends. The fall and the landing return in the routine's place.
TEST(VsKind9B480SteeredFlight, FloorAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint32_t y, vy;
        int falls, lands;
        uint32_t want_y;
    };
    const row rows[] = {
        {"airborne, no end", 1, 0, AIR, 0, 0, 0, AIR},
        {"under the floor, no end: on it", 1, 0, GROUND + 5, 0, 0, 0, GROUND},
        {"airborne, end: fall", 1, 1, AIR, 0, 1, 0, AIR},
        {"just above the floor, end: fall", 1, 1, GROUND - 1, 0, 1, 0, GROUND - 1},
        {"on the floor, end: land", 1, 1, GROUND, 0, 0, 1, GROUND},
        {"under the floor, end: land on it", 3, 1, GROUND + 0x10000, 0, 0, 1, GROUND},
        {"frame 2 sinks through, end: land on it", 2, 1, GROUND - 0x10000, 0x20000, 0, 1, GROUND},
        {"end flag 2: no end", 1, 2, AIR, 0, 0, 0, AIR},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flight_rig g;
        g.fighter(r.frame, 1);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::VHEIGHT, r.vy);
        g.run();
        EXPECT_EQ(count(g.f, vs::F_0606BE84), r.falls);
        EXPECT_EQ(count(g.f, vs::F_0606BDB8), r.lands);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), r.want_y);
        if (r.falls + r.lands) {
            EXPECT_EQ(g.f.calls.back().r[4], A);
            EXPECT_EQ(g.f.calls.back().r[14], GT_CANARY + 14);
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// 0609E28C, with R14 already pushed by the head: the rest of the frame, R14 restored from it.
TEST(VsKind9B480SteeredFlight, EntryAfterThePush) {
    flight_rig g;
    g.fighter(2, 0);
    g.f.put32(A + act::VX, 0x10000);
    g.f.push_arg(0x1414);
    g.f.c.r[4] = A;
    g.f.run_raw(vs::F_0609E28C);
    EXPECT_EQ(count(g.f, vs::F_060793C4), 1);
    EXPECT_EQ(g.f.get32(A + act::X), 0x01010000u);
    EXPECT_EQ(g.f.c.r[14], 0x1414u);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

// Each inner entry of the flight with its frame pushed, from a pass of frame 2 at tick 0 holding up,
// with a contact and the animation's end in the air: what the steps from the entry's own one on do.
TEST(VsKind9B480SteeredFlight, InnerEntries) {
    constexpr uint32_t X0 = 0x01000000, ONE = 0x00010000, HALF = 0x00008000;
    enum { RET, FALL, LAND };
    struct row {
        uint32_t entry;
        int remainders, copies;
        uint32_t vh, x, h;
        uint8_t frame;
        int exit;
    };
    const row rows[] = {
        {vs::F_0609E294, 1, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E298, 1, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E29A, 1, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E2B4, 0, 0, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E2BC, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E2CC, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E2CE, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E2EE, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E2F0, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E300, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E306, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E314, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E316, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E340, 0, 0, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E348, 0, 0, HALF, X0 + ONE, AIR + HALF, 3, FALL},
        {vs::F_0609E34E, 0, 0, ONE, X0 + ONE, AIR + ONE, 3, FALL},
        {vs::F_0609E390, 0, 0, ONE, X0 + ONE, AIR + ONE, 3, FALL},
        {vs::F_0609E3A8, 0, 0, ONE, X0 - ONE, AIR + ONE, 3, FALL},
        {vs::F_0609E3AA, 0, 0, ONE, X0, AIR + ONE, 3, FALL},
        {vs::F_0609E3B6, 0, 0, ONE, X0, AIR, 3, FALL},
        {vs::F_0609E3B8, 0, 0, ONE, X0, AIR, 3, FALL},
        {vs::F_0609E3BA, 0, 0, ONE, X0, AIR, 3, FALL},
        {vs::F_0609E3BC, 0, 0, ONE, X0, AIR, 3, FALL},
        {vs::F_0609E3C4, 0, 0, ONE, X0, AIR, 2, FALL},
        {vs::F_0609E3CC, 0, 0, ONE, X0, AIR, 2, FALL},
        {vs::F_0609E3DA, 0, 0, ONE, X0, AIR, 2, FALL},
        {vs::F_0609E3E4, 0, 0, ONE, X0, AIR, 2, FALL},
        {vs::F_0609E3E8, 0, 0, ONE, X0, GROUND, 2, LAND},
        {vs::F_0609E3F8, 0, 0, ONE, X0, AIR, 2, RET},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        flight_rig g;
        g.fighter(2, 3);
        g.f.put32(A + act::VX, ONE);
        g.f.put32(A + act::VHEIGHT, ONE);
        g.f.put16(A + act::HELD, 0x10);
        g.f.put8(A + act::CONTACTS, 1);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.push_arg(0x1414);
        g.f.push_arg(0x0600A000);
        g.f.c.r[14] = A;
        g.f.c.r[0] = 1;  // the remainder as found at its return
        g.f.run_raw(r.entry);
        EXPECT_EQ(count(g.f, k0::F_0601B7A4), r.remainders);
        EXPECT_EQ(count(g.f, vs::F_060793C4), r.copies);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), r.vh);
        EXPECT_EQ(g.f.get32(A + act::X), r.x);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), r.h);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.frame);
        EXPECT_EQ(count(g.f, vs::F_0606BE84), r.exit == FALL ? 1 : 0);
        EXPECT_EQ(count(g.f, vs::F_0606BDB8), r.exit == LAND ? 1 : 0);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

// ---- The burst with camera points

constexpr uint32_t BURST = 0x0609E3FC;
constexpr uint32_t CAM = vs::CAMERA;
constexpr uint32_t EDGE_L = 0x00640000, EDGE_R = 0x03E80000;  // 100.0 .. 1000.0
constexpr uint32_t MID_X = 0x01F40000;                        // 500.0

struct burst_rig {
    guest_fixture f{&vs_module};

    explicit burst_rig(uint32_t run = O) {
        signed_remainder(f);
        stub_allocation(f, run, {vs::F_0606BAF8, vs::F_0607052C});
        f.put32(CAM + cam::EDGE_L, EDGE_L);
        f.put32(CAM + cam::EDGE_R, EDGE_R);
    }
    void fighter(uint8_t frame, int16_t timer, uint8_t end = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::ANIM_END, end);
        f.put32(A + act::X, MID_X);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00200000);
        f.put16(A + act::SCALE, 0x0180);
    }
    // As the motion step calls it: R4 = R14 = the fighter.
    void run(uint32_t r14 = A) {
        f.c.r[4] = A;
        f.c.r[14] = r14;
        f.run(BURST);
    }
};

// The end flag 1 goes straight to standing; frame 3 makes an object on even ticks only (signed
// remainder) and points on every tick; the other frames do nothing at all.
TEST(VsKind9B480CameraBurst, WhatEachPassDoes) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t end;
        bool stands, object, points;
    };
    const row rows[] = {
        {"frame 3, tick 0", 3, 0, 0, false, true, true},
        {"frame 3, tick 2", 3, 2, 0, false, true, true},
        {"frame 3, tick 1", 3, 1, 0, false, false, true},
        {"frame 3, tick -1", 3, -1, 0, false, false, true},
        {"frame 3, tick -2", 3, -2, 0, false, true, true},
        {"end flag on frame 3, tick 0", 3, 0, 1, true, false, false},
        {"end flag on frame 2", 2, 0, 1, true, false, false},
        {"end flag 2 is not the end", 3, 0, 2, false, true, true},
        {"frame 2", 2, 0, 0, false, false, false},
        {"frame 4", 4, 0, 0, false, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        burst_rig g;
        g.f.fill(CAM, CAM + 4, 0);
        g.fighter(r.frame, r.timer, r.end);
        g.run();
        EXPECT_EQ(count(g.f, vs::F_0606BAF8), r.stands ? 1 : 0);
        EXPECT_EQ(count(g.f, k0::F_06009478), r.object ? 1 : 0);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), r.points ? 2u : 0u);
        if (r.stands) {
            EXPECT_EQ(g.f.calls.size(), 1u);
            EXPECT_EQ(g.f.calls.back().r[4], A);
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
        if (!r.object && !r.points) g.f.expect_ram_only({});
    }
}

// The object: the allocation's arguments, the set-up in the creators' order, its fields (six times the
// scale, signed), then the attribute copy from the fighter into it.
TEST(VsKind9B480CameraBurst, TheObject) {
    struct row {
        const char *name;
        uint16_t scale;
        uint8_t facing;
        uint16_t want_scale;
    };
    const row rows[] = {
        {"scale 0x0180, facing 0", 0x0180, 0, 0x0900},
        {"scale -3, facing 1", 0xFFFD, 1, 0xFFEE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        burst_rig g;
        g.f.fill(O, O + 320, 0xAB);
        g.fighter(3, 0);
        g.f.put16(A + act::SCALE, r.scale);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::DEPTH_BIAS, 0x0020);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 0xFF);
        g.run();
        expect_object_made(g.f, vs::F_0607C6E2);
        const call_rec *copy = first(g.f, vs::F_0607052C);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->r[4], A);
        EXPECT_EQ(copy->r[5], O);
        EXPECT_EQ(&g.f.calls.back(), copy);
        EXPECT_EQ(g.f.get32(O + obj::PARENT), A);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 20u);
        EXPECT_EQ(g.f.get16(O + act::COLOUR), 0x1870u);
        EXPECT_EQ(g.f.get16(O + act::SCALE), r.want_scale);
        EXPECT_EQ(g.f.get16(O + act::DEPTH_BIAS), 0x001Fu);
        EXPECT_EQ(g.f.get8(O + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(O + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(O + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(O + act::SAVED_SIDE), 0xFFu);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 0u);
        EXPECT_EQ(g.f.get32(O + act::X), MID_X);
        EXPECT_EQ(g.f.get32(O + act::HEIGHT), 0x00500000u);
        EXPECT_EQ(g.f.get32(O + act::DEPTH), 0x00200000u);
        for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4)
            EXPECT_EQ(g.f.get32(O + off), 0u) << off;
        // Fields the routine leaves to the set-up keep what the records held.
        EXPECT_EQ(g.f.get16(O + obj::LIFE), 0xABABu);
        EXPECT_EQ(g.f.get16(O + act::MODE_TIMER), 0xABABu);
    }
}

// The two points: 96.0 per 1.0 of the scale of R14's record (the new object on even ticks, otherwise
// the caller's), right then left, each kept 16.0 inside its view edge; none unless the fighter lies
// strictly between the edges. They go on after the points already listed.
TEST(VsKind9B480CameraBurst, CameraPoints) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t x, r14;
        uint8_t n;
        bool points;
        uint32_t right, left;
    };
    const uint32_t OTHER = A + 0x800;
    const row rows[] = {
        {"tick 1: 144.0 either side", 1, MID_X, A, 0, true, MID_X + 0x00900000, MID_X - 0x00900000},
        {"tick 0: 864.0 from the object's scale, clamped", 0, MID_X, A, 0, true, EDGE_R - 0x00100000,
         EDGE_L + 0x00100000},
        {"tick 1: the caller's R14 gives the scale", 1, MID_X, OTHER, 3, true, MID_X + 0x00300000,
         MID_X - 0x00300000},
        {"tick 1 near the right edge: clamped there only", 1, EDGE_R - 0x00200000, A, 0, true,
         EDGE_R - 0x00100000, EDGE_R - 0x00200000 - 0x00900000},
        {"on the left edge: none", 1, EDGE_L, A, 0, false, 0, 0},
        {"on the right edge: none", 1, EDGE_R, A, 0, false, 0, 0},
        {"just inside the left edge", 1, EDGE_L + 1, A, 0, true, EDGE_L + 1 + 0x00900000,
         EDGE_L + 0x00100000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        burst_rig g;
        g.fighter(3, r.timer);
        g.f.put32(A + act::X, r.x);
        g.f.put16(OTHER + act::SCALE, 0x0080);
        g.f.put16(O + act::SCALE, 0);  // the object's scale comes from the fighter's x 6
        g.f.put8(CAM + cam::COUNT, r.n);
        g.f.fill(CAM + cam::POINT_X, CAM + cam::X, 0xCD);
        g.run(r.r14);
        if (!r.points) {
            EXPECT_EQ(g.f.get8(CAM + cam::COUNT), r.n);
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_X), 0xCDCDCDCDu);
            continue;
        }
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), r.n + 2u);
        EXPECT_EQ(g.f.get32(CAM + cam::POINT_X + 4u * r.n), r.right);
        EXPECT_EQ(g.f.get32(CAM + cam::POINT_X + 4u * r.n + 4), r.left);
        for (uint32_t i = r.n; i < r.n + 2u; ++i) {
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_H + 4 * i), 0x00500000u) << i;
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_Z + 4 * i), 0x00200000u) << i;
        }
        if (r.n) {
            EXPECT_EQ(g.f.get32(CAM + cam::POINT_X + 4u * r.n - 4), 0xCDCDCDCDu);
        }
        EXPECT_EQ(g.f.get32(CAM + cam::POINT_X + 4u * r.n + 8), 0xCDCDCDCDu);
    }
}

// The point lists hold 32 points: with one entry left only the right point goes in; a full list takes
// neither, and nothing of the camera record is written.
TEST(VsKind9B480CameraBurst, FullListTakesNoMore) {
    {
        burst_rig g;
        g.fighter(3, 1);
        g.f.put8(CAM + cam::COUNT, 31);
        g.f.fill(CAM + cam::POINT_X, CAM + cam::X + 12, 0xCD);
        g.run();
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 32u);
        EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_X + 4 * 31)), gt_hex(MID_X + 0x00900000));
        EXPECT_EQ(g.f.get32(CAM + cam::POINT_H), 0xCDCDCDCDu) << "no left point past the end";
        EXPECT_EQ(g.f.get32(CAM + cam::X), 0xCDCDCDCDu);
    }
    burst_rig g;
    g.fighter(3, 1);
    camera_full_fill(g.f, CAM);
    g.run();
    camera_full_expect_kept(g.f, CAM);
}

// No free run: no set-up, no copy; the points still come, 96.0 per 1.0 of the fighter's own scale.
TEST(VsKind9B480CameraBurst, NoRun) {
    burst_rig g(0);
    g.fighter(3, 0);
    g.run();
    EXPECT_EQ(count(g.f, vs::F_0606DDF4), 0);
    EXPECT_EQ(count(g.f, vs::F_0607052C), 0);
    EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 2u);
    EXPECT_EQ(g.f.get32(CAM + cam::POINT_X), MID_X + 0x00900000u);
}

// 0609E3FE and 0609E400, entered with R14 and R14, R13 pushed: the rest of the frame, restored from it.
TEST(VsKind9B480CameraBurst, ChainEntries) {
    for (int pushed = 1; pushed <= 2; ++pushed) {
        SCOPED_TRACE(pushed);
        burst_rig g;
        g.fighter(3, 1);
        g.f.push_arg(0x1414);
        if (pushed == 2) g.f.push_arg(0x1313);
        g.f.c.r[4] = A;
        g.f.c.r[14] = A;
        g.f.run_raw(pushed == 1 ? vs::F_0609E3FE : vs::F_0609E400);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 2u);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        if (pushed == 2) {
            EXPECT_EQ(g.f.c.r[13], 0x1313u);
        }
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.pr, SH2_SENTINEL_PR);
    }
}

// Each inner entry of the burst with its frame pushed, from a pass of frame 3 at tick 0 in the view
// (R13 the fighter, R14 the run the allocation gives): the calls from the entry's step on, the object's
// fields, the points added and the standing.
TEST(VsKind9B480CameraBurst, InnerEntries) {
    const uint32_t steps[] = {k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, vs::F_0606DDF4, vs::F_0606DDFC,
                              vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C};
    struct row {
        uint32_t entry, r0;
        int from;  // the first of `steps` called; each later one is called once
        bool object;
        int points;
        bool stand;
    };
    const row rows[] = {
        {vs::F_0609E406, 99, 0, true, 2, false},  {vs::F_0609E40E, 99, 0, true, 2, false},
        {vs::F_0609E410, 99, 9, false, 0, true},  {vs::F_0609E414, 99, 0, true, 2, false},
        {vs::F_0609E416, 99, 0, true, 2, false},  {vs::F_0609E436, 0, 1, true, 2, false},
        {vs::F_0609E440, 99, 1, true, 2, false},  {vs::F_0609E444, 99, 1, true, 2, false},
        {vs::F_0609E44C, 3, 2, true, 2, false},   {vs::F_0609E44E, 99, 2, true, 2, false},
        {vs::F_0609E458, O, 3, true, 2, false},   {vs::F_0609E46A, 99, 4, true, 2, false},
        {vs::F_0609E470, 99, 4, true, 2, false},  {vs::F_0609E472, 99, 5, true, 2, false},
        {vs::F_0609E47C, 99, 6, true, 2, false},  {vs::F_0609E48A, 99, 7, true, 2, false},
        {vs::F_0609E49A, 99, 8, true, 2, false},  {vs::F_0609E49E, 99, 8, true, 2, false},
        {vs::F_0609E4A2, 99, 8, true, 2, false},  {vs::F_0609E4C2, 99, 8, true, 2, false},
        {vs::F_0609E4C6, 99, 8, true, 2, false},  {vs::F_0609E4CA, 99, 8, true, 2, false},
        {vs::F_0609E4D2, 99, 8, true, 2, false},  {vs::F_0609E4E0, 99, 8, true, 2, false},
        {vs::F_0609E4EC, 99, 8, true, 2, false},  {vs::F_0609E4FC, 99, 8, true, 2, false},
        {vs::F_0609E502, 99, 8, true, 2, false},  {vs::F_0609E506, 99, 8, true, 2, false},
        {vs::F_0609E50A, 99, 8, true, 2, false},  {vs::F_0609E50C, 99, 8, true, 2, false},
        {vs::F_0609E518, 99, 8, true, 2, false},  {vs::F_0609E520, 99, 8, true, 2, false},
        {vs::F_0609E524, 99, 8, true, 2, false},  {vs::F_0609E548, 99, 9, false, 2, false},
        {vs::F_0609E552, 99, 9, false, 2, false}, {vs::F_0609E554, 99, 9, false, 2, false},
        {vs::F_0609E564, 99, 9, false, 2, false}, {vs::F_0609E56C, 99, 9, false, 2, false},
        {vs::F_0609E576, 99, 9, false, 2, false}, {vs::F_0609E57C, 99, 9, false, 2, false},
        {vs::F_0609E5D0, 99, 9, false, 2, false}, {vs::F_0609E5DE, 99, 9, false, 2, false},
        {vs::F_0609E5E6, 99, 9, false, 1, false}, {vs::F_0609E5EE, 99, 9, false, 1, false},
        {vs::F_0609E5F0, 99, 9, false, 1, false}, {vs::F_0609E600, 99, 9, false, 1, false},
        {vs::F_0609E604, 99, 9, false, 1, false}, {vs::F_0609E620, 99, 9, false, 1, false},
        {vs::F_0609E626, 99, 9, false, 1, false}, {vs::F_0609E628, 99, 9, false, 1, false},
        {vs::F_0609E62A, 99, 9, false, 1, false}, {vs::F_0609E62C, 99, 9, false, 1, false},
        {vs::F_0609E642, 99, 9, false, 1, false}, {vs::F_0609E64C, 99, 9, false, 1, false},
        {vs::F_0609E650, 99, 9, false, 0, false}, {vs::F_0609E660, 99, 9, false, 0, false},
        {vs::F_0609E664, 99, 9, false, 0, false}, {vs::F_0609E668, 99, 9, false, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        burst_rig g;
        g.fighter(3, 0);
        g.f.push_arg(0x1414);
        g.f.push_arg(0x1313);
        g.f.push_arg(0x1212);
        g.f.push_arg(0x0600A000);
        g.f.c.r[4] = A;
        g.f.c.r[13] = A;
        g.f.c.r[14] = O;
        g.f.c.r[6] = 3;
        g.f.c.r[0] = r.r0;
        g.f.run_raw(r.entry);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(count(g.f, steps[i]), i >= r.from ? 1 : 0) << i;
        if (r.from <= 2) {
            EXPECT_EQ(first(g.f, k0::F_06009478)->r[6], 3u);
        }
        EXPECT_EQ(g.f.get16(O + act::SCALE), r.object ? 0x0900u : 0u);
        EXPECT_EQ(g.f.get32(O + obj::PARENT), r.object ? A : 0u);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), (uint32_t)r.points);
        EXPECT_EQ(count(g.f, vs::F_0606BAF8), r.stand ? 1 : 0);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.r[13], 0x1313u);
        EXPECT_EQ(g.f.c.r[12], 0x1212u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

// ---- The dive and ground impact

constexpr uint32_t DIVE = 0x0609E688;

struct dive_rig {
    guest_fixture f{&vs_module};

    explicit dive_rig(uint32_t run = O) { stub_allocation(f, run, {vs::F_0606BAF8, vs::F_06070164}); }
    // A diving fighter 24.0 above its floor at x 300.0.
    void fighter(uint8_t frame, uint8_t len = 8, uint8_t facing = 0) {
        f.put8(A + act::FRAME, frame);
        f.put8(A + act::FRAME_LEN, len);
        f.put16(A + act::FRAME_TIMER, 5);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::FLOOR, GROUND);
        f.put32(A + act::X, 0x012C0000);
        f.put32(A + act::HEIGHT, GROUND - 0x00180000);
        f.put32(A + act::DEPTH, 0x00400000);
        f.put32(A + act::VX, 0x00020000);
        f.put32(A + act::VHEIGHT, 0x000C0000);
        f.put16(A + act::SCALE, 0x00C0);
        f.put16(A + act::SCALE_X, 0x0100);
    }
    void run() {
        f.c.r[4] = A;
        f.run(DIVE);
    }
};

// Frame 3 with 12.0 a pass from 24.0 up: the first pass flies, the second lands on the floor exactly,
// moves the animation on to frame 4 at tick 0, makes one object and shakes; a third pass (frame 4)
// does not move.
TEST(VsKind9B480Dive, TwoPassesToTheGround) {
    dive_rig g;
    g.fighter(3);
    g.run();
    EXPECT_EQ(g.f.get32(A + act::HEIGHT), GROUND - 0x000C0000u);
    EXPECT_EQ(g.f.get32(A + act::X), 0x012E0000u);
    EXPECT_EQ(g.f.get8(A + act::FRAME), 3u);
    EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), 5u);
    EXPECT_TRUE(g.f.calls.empty());
    g.run();
    EXPECT_EQ(g.f.get32(A + act::HEIGHT), GROUND);
    EXPECT_EQ(g.f.get32(A + act::X), 0x01300000u);
    EXPECT_EQ(g.f.get8(A + act::FRAME), 4u);
    EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), 0u);
    EXPECT_EQ(count(g.f, k0::F_06009478), 1);
    ASSERT_EQ(count(g.f, vs::F_06070164), 1);
    const call_rec &s = g.f.calls.back();
    EXPECT_EQ(s.addr, vs::F_06070164);
    EXPECT_EQ(s.r[4], vs::SHAKE);
    EXPECT_EQ(s.r[5], 16u);
    EXPECT_EQ(s.r[6], 64u);
    EXPECT_NE(s.pr, SH2_SENTINEL_PR);  // a call: the routine goes on to its end test
    g.f.calls.clear();
    g.run();
    EXPECT_EQ(g.f.get32(A + act::X), 0x01300000u);
    EXPECT_TRUE(g.f.calls.empty());
}

// Which passes fly: frame 3, or any frame of length 255; facing 1 moves x back. None of the others
// moves; a pass that starts on or under the floor on a flying frame impacts at once.
TEST(VsKind9B480Dive, WhichPassesFly) {
    struct row {
        const char *name;
        uint8_t frame, len, facing;
        uint32_t want_x, want_y;
    };
    const uint32_t X0 = 0x012C0000, Y0 = GROUND - 0x00180000;
    const row rows[] = {
        {"frame 3", 3, 8, 0, X0 + 0x20000, Y0 + 0xC0000},
        {"frame 3, facing 1", 3, 8, 1, X0 - 0x20000, Y0 + 0xC0000},
        {"frame 2 of length 255", 2, 255, 0, X0 + 0x20000, Y0 + 0xC0000},
        {"frame 5 of length 255", 5, 255, 1, X0 - 0x20000, Y0 + 0xC0000},
        {"frame 2 of length 254", 2, 254, 0, X0, Y0},
        {"frame 4", 4, 8, 0, X0, Y0},
        {"frame 0x83", 0x83, 8, 0, X0, Y0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        dive_rig g;
        g.fighter(r.frame, r.len, r.facing);
        g.run();
        EXPECT_EQ(g.f.get32(A + act::X), r.want_x);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), r.want_y);
        EXPECT_TRUE(g.f.calls.empty());
    }
    // Length 255 on the floor: the impact again, whatever the frame.
    dive_rig g;
    g.fighter(4, 255);
    g.f.put32(A + act::HEIGHT, GROUND + 0x10000);
    g.run();
    EXPECT_EQ(g.f.get32(A + act::HEIGHT), GROUND);
    EXPECT_EQ(g.f.get8(A + act::FRAME), 5u);
    EXPECT_EQ(count(g.f, vs::F_06070164), 1);
}

// The impact object: the allocation's arguments and set-up order, its fields, and its x 16.0 per 1.0
// of the fighter's x scale in front of it (the signed product of the scale and 2 x facing - 1).
TEST(VsKind9B480Dive, TheImpactObject) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale_x;
        uint32_t want_x;
    };
    const uint32_t X = 0x012E0000;  // after the landing pass's move of 2.0 (facing 0) or -2.0
    const row rows[] = {
        {"facing 0: 16.0 ahead", 0, 0x0100, X + 0x00100000},
        {"facing 1: 16.0 ahead", 1, 0x0100, X - 0x40000 - 0x00100000},
        {"half x scale: 8.0 ahead", 0, 0x0080, X + 0x00080000},
        {"negative x scale: behind", 0, 0xFF00, X - 0x00100000},
        {"facing 0xFF read as -1: 48.0 ahead", 0xFF, 0x0100, X - 0x40000 + 0x00300000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        dive_rig g;
        g.f.fill(O, O + 320, 0xAB);
        g.fighter(3, 8, r.facing);
        g.f.put32(A + act::HEIGHT, GROUND - 0x000C0000);
        g.f.put16(A + act::SCALE_X, r.scale_x);
        g.run();
        expect_object_made(g.f, vs::F_0607D16C);
        EXPECT_EQ(g.f.get8(O + obj::BOX_PATTERN), 1u);
        EXPECT_EQ(g.f.get16(O + act::COLOUR), 0x1870u);
        EXPECT_EQ(g.f.get16(O + act::SCALE), 0x00C0u);
        EXPECT_EQ(g.f.get16(O + obj::LIFE), 32u);
        EXPECT_EQ(g.f.get8(O + act::KIND), 0u);
        EXPECT_EQ(g.f.get8(O + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 27u);
        EXPECT_EQ(g.f.get32(O + act::X), r.want_x);
        EXPECT_EQ(g.f.get32(O + act::HEIGHT), GROUND);
        EXPECT_EQ(g.f.get32(O + act::DEPTH), 0x00400000u);
        for (uint32_t off = act::VX; off <= act::AHEIGHT; off += 4) EXPECT_EQ(g.f.get32(O + off), 0u) << off;
        EXPECT_EQ(g.f.get32(O + act::MOTION_WORD), 64u);
        // No owner, no action: the set-up's leftovers stay.
        EXPECT_EQ(g.f.get32(O + obj::PARENT), 0xABABABABu);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 0xABu);
        EXPECT_EQ(g.f.calls.back().addr, vs::F_06070164);
    }
}

// No free run: no set-up and no object, but the frame still moves on and the shake still starts.
TEST(VsKind9B480Dive, NoRunStillShakes) {
    dive_rig g(0);
    g.fighter(3);
    g.f.put32(A + act::HEIGHT, GROUND);
    g.run();
    EXPECT_EQ(count(g.f, vs::F_0606DDF4), 0);
    EXPECT_EQ(count(g.f, vs::F_06070164), 1);
    EXPECT_EQ(g.f.get8(A + act::FRAME), 4u);
    EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), 0u);
}

// The end flag 1 stands after whatever the pass did: on the landing pass after the impact and shake,
// on a still frame at once; the standing setter returns in the routine's place.
TEST(VsKind9B480Dive, EndStands) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int shakes, stands;
    };
    const row rows[] = {
        {"landing pass with the end flag", 3, 1, 1, 1},
        {"still frame with the end flag", 4, 1, 0, 1},
        {"end flag 2 is not the end", 3, 2, 1, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        dive_rig g;
        g.fighter(r.frame);
        g.f.put32(A + act::HEIGHT, GROUND);
        g.f.put8(A + act::ANIM_END, r.end);
        g.run();
        EXPECT_EQ(count(g.f, vs::F_06070164), r.shakes);
        EXPECT_EQ(count(g.f, vs::F_0606BAF8), r.stands);
        if (r.stands) {
            EXPECT_EQ(g.f.calls.back().addr, vs::F_0606BAF8);
            EXPECT_EQ(g.f.calls.back().r[4], A);
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls.back().r[14], GT_CANARY + 14);
        }
    }
}

// Each inner entry of the dive with its frame pushed, from a pass of frame 3 one step above the floor
// with the animation's end set (R14 the fighter, R13 the run the allocation gives): the calls from the
// entry's step on, the fighter's x and frame, the object's fields and its place ahead of the fighter.
TEST(VsKind9B480Dive, InnerEntriesBySteps) {
    constexpr uint32_t X0 = 0x012C0000, V = 0x00020000;
    const uint32_t steps[] = {k0::F_060094F4, k0::F_06009478, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32,
                              vs::F_0606DE54, vs::F_0606DEB0, vs::F_06070164, vs::F_0606BAF8};
    struct row {
        uint32_t entry, r0;
        int from;  // the first of `steps` called; each later one is called once
        uint32_t x;
        uint8_t frame;
        bool fields, placed;
    };
    const row rows[] = {
        {vs::F_0609E69C, 99, 0, X0 + V, 4, true, true}, {vs::F_0609E6A4, 99, 8, X0, 3, false, false},
        {vs::F_0609E6BE, 99, 0, X0 - V, 4, true, true}, {vs::F_0609E6C0, 99, 0, X0, 4, true, true},
        {vs::F_0609E6DC, 99, 8, X0, 3, false, false},   {vs::F_0609E6E2, 99, 0, X0, 4, true, true},
        {vs::F_0609E6F4, 3, 1, X0, 3, true, true},      {vs::F_0609E6FE, 99, 1, X0, 3, true, true},
        {vs::F_0609E70A, O, 2, X0, 3, true, true},      {vs::F_0609E70C, 99, 2, X0, 3, true, true},
        {vs::F_0609E710, 99, 2, X0, 3, true, true},     {vs::F_0609E718, 99, 3, X0, 3, true, true},
        {vs::F_0609E722, 99, 4, X0, 3, true, true},     {vs::F_0609E730, 99, 5, X0, 3, true, true},
        {vs::F_0609E744, 99, 6, X0, 3, true, true},     {vs::F_0609E748, 99, 7, X0, 3, true, true},
        {vs::F_0609E75C, 99, 7, X0, 3, true, true},     {vs::F_0609E76A, 99, 7, X0, 3, true, true},
        {vs::F_0609E776, 99, 7, X0, 3, true, true},     {vs::F_0609E77C, 99, 7, X0, 3, true, true},
        {vs::F_0609E780, 99, 7, X0, 3, false, true},    {vs::F_0609E782, 99, 7, X0, 3, false, true},
        {vs::F_0609E784, 99, 7, X0, 3, false, true},    {vs::F_0609E79C, 99, 7, X0, 3, false, false},
        {vs::F_0609E7A0, 99, 8, X0, 3, false, false},   {vs::F_0609E7AE, 99, 8, X0, 3, false, false},
        {vs::F_0609E7B0, 99, 8, X0, 3, false, false},   {vs::F_0609E7BC, 99, 8, X0, 3, false, false},
        {vs::F_0609E7C0, 99, 8, X0, 3, false, false},   {vs::F_0609E7C4, 99, 8, X0, 3, false, false},
        {vs::F_0609E7CC, 99, 8, X0, 3, false, false},   {vs::F_0609E7CE, 99, 8, X0, 3, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        dive_rig g;
        g.fighter(3);
        g.f.put32(A + act::HEIGHT, GROUND - 0x000C0000);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.push_arg(0x1414);
        g.f.push_arg(0x1313);
        g.f.push_arg(0x1212);
        g.f.push_arg(0x0600A000);
        g.f.push_arg(0x4D4D);
        g.f.c.r[14] = A;
        g.f.c.r[13] = O;
        g.f.c.r[6] = 3;
        g.f.c.r[0] = r.r0;
        g.f.run_raw(r.entry);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(count(g.f, steps[i]), i >= r.from ? 1 : 0) << i;
        if (r.from <= 1) {
            EXPECT_EQ(first(g.f, k0::F_06009478)->r[6], 3u);
        }
        EXPECT_EQ(g.f.get32(A + act::X), r.x);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.frame);
        EXPECT_EQ(g.f.get8(O + act::MOTION), r.fields ? 27u : 0u);
        EXPECT_EQ(g.f.get32(O + act::X), r.placed ? r.x + 0x00100000u : 0u);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.r[13], 0x1313u);
        EXPECT_EQ(g.f.c.r[12], 0x1212u);
        EXPECT_EQ(g.f.c.macl, 0x4D4Du);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

// 0609E690 with R14 and R13 pushed and R14 the fighter; 0609E7D0, the last jump's delay slot, pops
// R14 and then the return's frame.
TEST(VsKind9B480Dive, InnerEntries) {
    {
        dive_rig g;
        g.fighter(3);
        g.f.push_arg(0x1414);
        g.f.push_arg(0x1313);
        g.f.c.r[14] = A;
        g.f.c.r[12] = 0x1212;
        g.f.run_raw(vs::F_0609E690);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), GROUND - 0x000C0000u);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.r[13], 0x1313u);
        EXPECT_EQ(g.f.c.r[12], 0x1212u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.pr, SH2_SENTINEL_PR);
    }
    {
        dive_rig g;
        g.f.push_arg(0x1414);
        g.f.push_arg(0x1313);
        g.f.push_arg(0x1212);
        g.f.push_arg(0x0600A000);
        g.f.push_arg(0x4D4D);
        g.f.push_arg(0x9999);
        g.f.run_raw(vs::F_0609E7D0);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.c.macl, 0x4D4Du);
        EXPECT_EQ(g.f.c.pr, 0x0600A000u);
        EXPECT_EQ(g.f.c.r[12], 0x1212u);
        EXPECT_EQ(g.f.c.r[13], 0x1313u);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
