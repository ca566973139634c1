// Fighter kind D9038's motion modes 40 (the trailing dash), 41 (the burst with camera widening) and 42
// (the diving strike) at TVS.BIN's addresses: the travel, trail and steering of frame 2, the contact and
// the landing or fall; the burst's objects and camera points; the dive, its impact object and shake;
// and the inner entries TVS.BIN's copy adds, each running its step on.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x1000;
constexpr uint32_t DASH = 0x0609E660, BURST = 0x0609E7D4, DIVE = 0x0609EA60;
constexpr uint32_t REQUEST = 0x060E2324, CAMERA = 0x060E2150, SHAKE_REC = 0x060E2304;
constexpr uint32_t TRAIL = 0x0607979C, FALL = 0x0606C25C, LAND = 0x0606C190, STAND = 0x0606BED0;
constexpr uint32_t SHAKE = 0x0607053C, ATTRIBUTES = 0x06070904;
constexpr uint32_t BURST_HANDLER = 0x0607CABA, IMPACT_HANDLER = 0x0607D544;
constexpr uint32_t SETUPS[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t GROUND = 0x00C80000, AIR = 0x00640000;     // 200.0, 100.0
constexpr uint32_t EDGE_L = 0x00640000, EDGE_R = 0x03E80000;  // 100.0 .. 1000.0
constexpr uint32_t ONE = 0x00010000, HALF = 0x00008000;

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// The kernel's arithmetic, the allocation giving `run` (0 = none), the set-ups and the exits, recorded.
void stub_all(guest_fixture &f, uint32_t run = O) {
    tvs_stub_arith(f);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
    for (uint32_t a : SETUPS) f.stub(a);
    for (uint32_t a : {TRAIL, FALL, LAND, STAND, SHAKE, ATTRIBUTES}) f.stub(a);
}

// ---- Mode 40, the trailing dash

void dasher(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing) {
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::FLOOR, GROUND);
    f.put32(A + act::X, 0x01000000);
    f.put32(A + act::HEIGHT, AIR);
    f.put32(A + act::DEPTH, 0x00600000);
}

// Frame 2 travels by the speed along the facing, steers by the held pad within +-4.0 and leaves a
// trail object every third tick; a contact moves on to frame 3 at once; other frames do nothing.
TEST(TvsKindD9038Dash, Frame2) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t facing, contact;
        uint16_t held;
        uint32_t vx, vy, want_x, want_vy;
        int trails;
        uint8_t want_frame;
    };
    const row rows[] = {
        {"16.0 facing left, tick 0", 2, 0, 1, 0, 0, 0x00100000, 0, 0x00F00000, 0, 1, 2},
        {"8.0 facing right, tick 1", 2, 1, 0, 0, 0, 0x00080000, 0, 0x01080000, 0, 0, 2},
        {"tick 3, up held", 2, 3, 0, 0, 0x0010, 0, 0, 0x01000000, 0xFFFF8000, 1, 2},
        {"up held at -4.0", 2, 1, 0, 0, 0x0010, 0, 0xFFFC0000, 0x01000000, 0xFFFC0000, 0, 2},
        {"down held at 4.0", 2, 1, 0, 0, 0x0020, 0, 0x00040000, 0x01000000, 0x00040000, 0, 2},
        {"contact", 2, 4, 0, 2, 0, ONE, 0, 0x01010000, 0, 0, 3},
        {"frame 1", 1, 0, 0, 1, 0x0010, ONE, 0, 0x01000000, 0, 0, 1},
        {"frame 3", 3, 0, 0, 0, 0x0020, ONE, 0, 0x01000000, 0, 0, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        dasher(f, r.frame, r.timer, r.facing);
        f.put8(A + act::CONTACTS, r.contact);
        f.put16(A + act::HELD, r.held);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.c.r[4] = A;
        f.run(DASH);
        EXPECT_EQ(count(f, TRAIL), r.trails);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.want_vy));
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.frame == 2 ? AIR + r.want_vy : AIR);
        EXPECT_EQ(f.get8(A + act::FRAME), r.want_frame);
        if (r.contact && r.frame == 2) {
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
        }
        EXPECT_EQ(count(f, FALL) + count(f, LAND), 0);
    }
}

// The trail object's request at TVS.BIN's request record.
TEST(TvsKindD9038Dash, TrailRequest) {
    guest_fixture f(&tvs_module);
    stub_all(f);
    dasher(f, 2, 0, 1);
    f.put8(A + act::ACTION, 218);
    f.put16(A + act::SCALE, 0x0180);
    f.put16(A + act::DEPTH_BIAS, 0x0010);
    f.put16(A + act::COLOUR, 0x0023);
    f.c.r[4] = A;
    f.run(DASH);
    const call_rec *t = first(f, TRAIL);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->r[4], REQUEST);
    EXPECT_EQ(f.get32(REQUEST + 0), A);
    EXPECT_EQ(f.get32(REQUEST + 4), 0x01000000u);
    EXPECT_EQ(f.get32(REQUEST + 8), AIR);
    EXPECT_EQ(f.get32(REQUEST + 12), 0x00600000u);
    EXPECT_EQ(f.get16(REQUEST + 42), 0x0180u);
    EXPECT_EQ(f.get16(REQUEST + 46), 0x000Fu);
    EXPECT_EQ(f.get16(REQUEST + 48), 8u);
    EXPECT_EQ(f.get16(REQUEST + 50), 0x1823u);
    EXPECT_EQ(f.get8(REQUEST + 52), 218u);
    EXPECT_EQ(f.get8(REQUEST + 53), 2u);
    EXPECT_EQ(f.get8(REQUEST + 54), 59u);
    EXPECT_EQ(f.get8(REQUEST + 55), 1u);
}

// At the animation's end: in the air the fall, on or under the floor the landing on it.
TEST(TvsKindD9038Dash, End) {
    struct row {
        const char *name;
        uint8_t end;
        uint32_t h, want_h;
        int falls, lands;
    };
    const row rows[] = {
        {"in the air", 1, AIR, AIR, 1, 0},
        {"under the floor", 1, GROUND + ONE, GROUND, 0, 1},
        {"not over, under the floor", 0, GROUND + ONE, GROUND, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        dasher(f, 4, 0, 0);
        f.put32(A + act::HEIGHT, r.h);
        f.put8(A + act::ANIM_END, r.end);
        f.c.r[4] = A;
        f.run(DASH);
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.want_h);
        EXPECT_EQ(count(f, FALL), r.falls);
        EXPECT_EQ(count(f, LAND), r.lands);
        if (r.falls + r.lands) {
            EXPECT_EQ(f.calls.back().r[4], A);
        }
    }
}

// The entries TVS.BIN adds inside the dash's steps, with R14 and PR pushed: from a pass of frame 2 at
// tick 3 holding up, with a contact and the animation's end in the air.
TEST(TvsKindD9038Dash, InnerEntries) {
    constexpr uint32_t X0 = 0x01000000;
    enum { RET, TO_FALL, TO_LAND };
    struct row {
        uint32_t entry;
        int remainders, trails;
        uint32_t vh, x, h;
        uint8_t frame;
        int exit;
    };
    const row rows[] = {
        {0x0609E668, 1, 1, HALF, X0 + ONE, AIR + HALF, 3, TO_FALL},
        {0x0609E690, 0, 0, HALF, X0 + ONE, AIR + HALF, 3, TO_FALL},
        {0x0609E69C, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, TO_FALL},
        {0x0609E6BE, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, TO_FALL},
        {0x0609E6CE, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, TO_FALL},
        {0x0609E6DC, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, TO_FALL},
        {0x0609E710, 0, 1, HALF, X0 + ONE, AIR + HALF, 3, TO_FALL},
        {0x0609E722, 0, 0, HALF, X0 + ONE, AIR + HALF, 3, TO_FALL},
        {0x0609E730, 0, 0, ONE, X0 + ONE, AIR + ONE, 3, TO_FALL},
        {0x0609E76A, 0, 0, ONE, X0 + ONE, AIR + ONE, 3, TO_FALL},
        {0x0609E77C, 0, 0, ONE, X0 + ONE, AIR + ONE, 3, TO_FALL},
        {0x0609E784, 0, 0, ONE, X0, AIR + ONE, 3, TO_FALL},
        {0x0609E7A0, 0, 0, ONE, X0, AIR, 2, TO_FALL},
        {0x0609E7B0, 0, 0, ONE, X0, AIR, 2, TO_FALL},
        {0x0609E7C4, 0, 0, ONE, X0, GROUND, 2, TO_LAND},
        {0x0609E7CE, 0, 0, ONE, X0, GROUND, 2, TO_LAND},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&tvs_module);
        stub_all(f);
        dasher(f, 2, 3, 0);
        f.put32(A + act::VX, ONE);
        f.put32(A + act::VHEIGHT, ONE);
        f.put16(A + act::HELD, 0x10);
        f.put8(A + act::CONTACTS, 1);
        f.put8(A + act::ANIM_END, 1);
        f.push_arg(0x1414);
        f.push_arg(0x0600A000);
        f.c.r[14] = A;
        f.c.r[0] = 1;  // the remainder as found after its call
        f.run_raw(r.entry);
        EXPECT_EQ(count(f, k0::F_0601B7A4), r.remainders);
        EXPECT_EQ(count(f, TRAIL), r.trails);
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.h));
        EXPECT_EQ(f.get8(A + act::FRAME), r.frame);
        EXPECT_EQ(count(f, FALL), r.exit == TO_FALL ? 1 : 0);
        EXPECT_EQ(count(f, LAND), r.exit == TO_LAND ? 1 : 0);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

// Entered inside the down step (R2 not yet loaded) with down held: the step reads the speed itself.
TEST(TvsKindD9038Dash, DownStepEntryLoadsTheSpeed) {
    guest_fixture f(&tvs_module);
    stub_all(f);
    dasher(f, 2, 1, 0);
    f.put32(A + act::VHEIGHT, ONE);
    f.put16(A + act::HELD, 0x20);
    f.push_arg(0x1414);
    f.push_arg(0x0600A000);
    f.c.r[14] = A;
    f.c.r[2] = 0x7777;
    f.run_raw(0x0609E730);
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(ONE + HALF));
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
}

// ---- Mode 41, the burst with camera widening

void burster(guest_fixture &f, uint8_t frame, int16_t timer, uint32_t x = 0x01F40000) {
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put32(A + act::X, x);
    f.put32(A + act::HEIGHT, 0x00500000);
    f.put32(A + act::DEPTH, 0x00C00000);
    f.put16(A + act::SCALE, 0x0180);
    f.put32(CAMERA + cam::EDGE_L, EDGE_L);
    f.put32(CAMERA + cam::EDGE_R, EDGE_R);
}

std::vector<uint32_t> points_x(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < f.get8(CAMERA + cam::COUNT); ++i)
        v.push_back(f.get32(CAMERA + cam::POINT_X + 4 * i));
    return v;
}

// Frame 3: an object six times the fighter's scale on even ticks, two points on every tick 96.0 per
// 1.0 of the scale to each side (the new object's when one was made) kept 16.0 inside the edges;
// nothing on an edge or on another frame; the animation's end stands.
TEST(TvsKindD9038Burst, Frames) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t x, run;
        int objects;
        std::vector<uint32_t> points;
        int stands;
    };
    const row rows[] = {
        {"tick 0: object, points at the edges",
         3,
         0,
         0,
         0x01F40000,
         O,
         1,
         {EDGE_R - 0x00100000, EDGE_L + 0x00100000},
         0},
        {"tick 1: 144.0 to each side", 3, 0, 1, 0x01F40000, O, 0, {0x02840000, 0x01640000}, 0},
        {"tick 0, no record: the fighter's scale", 3, 0, 0, 0x01F40000, 0, 0, {0x02840000, 0x01640000}, 0},
        {"on the left edge", 3, 0, 1, EDGE_L, O, 0, {}, 0},
        {"on the right edge", 3, 0, 0, EDGE_R, O, 1, {}, 0},
        {"frame 2", 2, 0, 0, 0x01F40000, O, 0, {}, 0},
        {"the end on frame 3", 3, 1, 0, 0x01F40000, O, 0, {}, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f, r.run);
        burster(f, r.frame, r.timer, r.x);
        f.put8(A + act::ANIM_END, r.end);
        f.c.r[4] = A;
        f.c.r[14] = A;
        f.run(BURST);
        EXPECT_EQ(count(f, ATTRIBUTES), r.objects);
        EXPECT_EQ(points_x(f), r.points);
        EXPECT_EQ(count(f, STAND), r.stands);
        if (r.stands) {
            EXPECT_EQ(f.calls.back().r[4], A);
        }
    }
}

// The object: the allocation and set-ups at TVS.BIN's addresses, then its fields and the attribute copy.
TEST(TvsKindD9038Burst, TheObject) {
    guest_fixture f(&tvs_module);
    stub_all(f);
    burster(f, 3, 0);
    f.put16(A + act::DEPTH_BIAS, 0x0020);
    f.put8(A + act::FACING, 1);
    f.put8(A + act::BIT, 5);
    f.put8(A + act::SAVED_SIDE, 2);
    f.c.r[4] = A;
    f.run(BURST);
    const call_rec *a = first(f, k0::F_06009478);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->r[4], 176u);
    EXPECT_EQ(a->r[5], 528u);
    EXPECT_EQ(a->r[6], 3u);
    EXPECT_EQ(a->r[7], BURST_HANDLER);
    const uint32_t blocks[] = {0, 76, 100, 120, 196};
    for (size_t i = 0; i < 5; ++i) {
        const call_rec *s = first(f, SETUPS[i]);
        ASSERT_TRUE(s) << i;
        EXPECT_EQ(s->r[4], O + blocks[i]);
    }
    EXPECT_EQ(f.get32(O + 8), A);
    EXPECT_EQ(f.get8(O + act::ACTION), 20u);
    EXPECT_EQ(f.get16(O + act::SCALE), 0x0900u);
    EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 0x001Fu);
    EXPECT_EQ(f.get8(O + act::FACING), 1u);
    EXPECT_EQ(f.get8(O + act::BIT), 5u);
    EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 2u);
    EXPECT_EQ(f.get32(O + act::DEPTH), 0x00C00000u);
    const call_rec *c = first(f, ATTRIBUTES);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->r[4], A);
    EXPECT_EQ(c->r[5], O);
    EXPECT_EQ(f.get32(CAMERA + cam::POINT_Z), 0x00C00000u);
}

// The entries TVS.BIN adds inside the burst's steps, with R14, R13, R12 and PR pushed, R13 the fighter
// on frame 3 at tick 0, R14 the record the allocation gives: the steps from the entry's own one on.
TEST(TvsKindD9038Burst, InnerEntries) {
    const uint32_t steps[] = {k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, SETUPS[0], SETUPS[1],
                              SETUPS[2],      SETUPS[3],      SETUPS[4],      ATTRIBUTES};
    struct row {
        uint32_t entry, r0;
        int from;  // the first of `steps` called; each later one is called once
        bool object;
        int points;
    };
    const row rows[] = {
        {0x0609E7E0, 99, 0, true, 2},  {0x0609E7E4, 99, 0, true, 2},  {0x0609E80A, 99, 0, true, 2},
        {0x0609E810, 0, 1, true, 2},   {0x0609E812, 0, 9, false, 0},  {0x0609E816, 99, 1, true, 2},
        {0x0609E820, 99, 1, true, 2},  {0x0609E828, 99, 2, true, 2},  {0x0609E846, 99, 4, true, 2},
        {0x0609E856, 99, 6, true, 2},  {0x0609E858, 99, 6, true, 2},  {0x0609E864, 99, 7, true, 2},
        {0x0609E868, 99, 7, true, 2},  {0x0609E8B0, 99, 8, true, 2},  {0x0609E918, 99, 8, true, 2},
        {0x0609E90E, 99, 9, false, 0}, {0x0609E946, 99, 9, false, 2}, {0x0609E94A, 99, 9, false, 2},
        {0x0609E9C2, 99, 9, false, 1}, {0x0609EA26, 99, 9, false, 1}, {0x0609EA30, 99, 9, false, 0},
        {0x0609EA5C, 99, 9, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&tvs_module);
        stub_all(f);
        burster(f, 3, 0);
        f.push_arg(0x1414);
        f.push_arg(0x1313);
        f.push_arg(0x1212);
        f.push_arg(0x0600A000);
        f.c.r[4] = A;
        f.c.r[13] = A;
        f.c.r[14] = O;
        f.c.r[6] = 3;
        f.c.r[0] = r.r0;
        f.run_raw(r.entry);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(count(f, steps[i]), i >= r.from ? 1 : 0) << i;
        EXPECT_EQ(f.get16(O + act::SCALE), r.object ? 0x0900u : 0u);
        EXPECT_EQ(f.get8(CAMERA + cam::COUNT), (uint32_t)r.points);
        EXPECT_EQ(count(f, STAND), 0);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.r[13], 0x1313u);
        EXPECT_EQ(f.c.r[12], 0x1212u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

// ---- Mode 42, the diving strike

// A diving fighter 24.0 above its floor at x 300.0, 2.0 / 12.0 a pass.
void diver(guest_fixture &f, uint8_t frame, uint8_t len = 8, uint8_t facing = 0) {
    f.put8(A + act::FRAME, frame);
    f.put8(A + act::FRAME_LEN, len);
    f.put16(A + act::FRAME_TIMER, 5);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::FLOOR, GROUND);
    f.put32(A + act::X, 0x012C0000);
    f.put32(A + act::HEIGHT, GROUND - 0x00180000);
    f.put32(A + act::DEPTH, 0x00600000);
    f.put32(A + act::VX, 0x00020000);
    f.put32(A + act::VHEIGHT, 0x000C0000);
    f.put16(A + act::SCALE, 0x00C0);
    f.put16(A + act::SCALE_X, 0x0100);
}

// Frame 3 (or a frame of length 255) dives; the pass that reaches the floor lands on it, moves on to
// the next frame, places the impact object 16.0 ahead (record or not, the shake follows); the end stands.
TEST(TvsKindD9038Dive, Passes) {
    struct row {
        const char *name;
        uint8_t frame, len, facing, end;
        int passes;
        uint32_t run, want_x, want_h;
        uint8_t want_frame;
        int objects, shakes, stands;
    };
    const row rows[] = {
        {"frame 3, two passes to the floor", 3, 8, 0, 0, 2, O, 0x01300000, GROUND, 4, 1, 1, 0},
        {"facing left", 3, 8, 1, 0, 2, O, 0x01280000, GROUND, 4, 1, 1, 0},
        {"one pass in the air", 3, 8, 0, 0, 1, O, 0x012E0000, GROUND - 0x000C0000, 3, 0, 0, 0},
        {"frame 2 of length 255", 2, 255, 0, 0, 2, O, 0x01300000, GROUND, 3, 1, 1, 0},
        {"frame 2", 2, 8, 0, 0, 1, O, 0x012C0000, GROUND - 0x00180000, 2, 0, 0, 0},
        {"no record", 3, 8, 0, 0, 2, 0, 0x01300000, GROUND, 4, 0, 1, 0},
        {"the end on frame 4", 4, 8, 0, 1, 1, O, 0x012C0000, GROUND - 0x00180000, 4, 0, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f, r.run);
        diver(f, r.frame, r.len, r.facing);
        f.put8(A + act::ANIM_END, r.end);
        for (int i = 0; i < r.passes; ++i) {
            f.c.r[4] = A;
            f.run(DIVE);
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.want_h));
        EXPECT_EQ(f.get8(A + act::FRAME), r.want_frame);
        EXPECT_EQ(f.get8(O + act::MOTION), r.objects ? 27u : 0u);
        EXPECT_EQ(count(f, SHAKE), r.shakes);
        EXPECT_EQ(count(f, STAND), r.stands);
        if (r.objects) {
            const int32_t ahead = r.facing ? -0x00100000 : 0x00100000;
            EXPECT_EQ(f.get32(O + act::X), r.want_x + (uint32_t)ahead);
            EXPECT_EQ(f.get32(O + act::DEPTH), 0x00600000u);
            EXPECT_EQ(f.get8(O + act::FACING), r.facing);
            const call_rec *a = first(f, k0::F_06009478);
            EXPECT_EQ(a->r[4], 176u);
            EXPECT_EQ(a->r[5], 528u);
            EXPECT_EQ(a->r[6], 3u);
            EXPECT_EQ(a->r[7], IMPACT_HANDLER);
        }
        if (r.shakes) {
            const call_rec *s = first(f, SHAKE);
            EXPECT_EQ(s->r[4], SHAKE_REC);
            EXPECT_EQ(s->r[5], 16u);
            EXPECT_EQ(s->r[6], 64u);
        }
    }
}

// The entries TVS.BIN adds inside the dive's steps, with R14, R13, R12, PR and MACL pushed, on frame 3
// 12.0 above the floor at the animation's end: the steps from the entry's own one on.
TEST(TvsKindD9038Dive, InnerEntries) {
    constexpr uint32_t X0 = 0x012C0000, V = 0x00020000;
    const uint32_t steps[] = {k0::F_060094F4, k0::F_06009478, SETUPS[0], SETUPS[1], SETUPS[2],
                              SETUPS[3],      SETUPS[4],      SHAKE,     STAND};
    struct row {
        uint32_t entry;
        int from;  // the first of `steps` called; each later one is called once
        uint32_t x;
        uint8_t frame;
        bool fields, placed;
    };
    const row rows[] = {
        {0x0609EA70, 0, X0 + V, 4, true, true}, {0x0609EA78, 0, X0 + V, 4, true, true},
        {0x0609EA8A, 0, X0 + V, 4, true, true}, {0x0609EA92, 0, X0 + V, 4, true, true},
        {0x0609EAC2, 0, X0, 4, true, true},     {0x0609EAD8, 1, X0, 3, true, true},
        {0x0609EAF2, 3, X0, 3, true, true},     {0x0609EAFC, 4, X0, 3, true, true},
        {0x0609EB0A, 5, X0, 3, true, true},     {0x0609EB1A, 5, X0, 3, true, true},
        {0x0609EB2C, 7, X0, 3, true, true},     {0x0609EB50, 7, X0, 3, true, true},
        {0x0609EB68, 7, X0, 3, false, true},    {0x0609EB6C, 7, X0, 3, false, true},
        {0x0609EB76, 7, X0, 3, false, false},   {0x0609EB80, 8, X0, 3, false, false},
        {0x0609EB96, 8, X0, 3, false, false},   {0x0609EBA0, 8, X0, 3, false, false},
        {0x0609EBAC, 9, X0, 3, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&tvs_module);
        stub_all(f);
        diver(f, 3);
        f.put32(A + act::HEIGHT, GROUND - 0x000C0000);
        f.put8(A + act::ANIM_END, 1);
        f.push_arg(0x1414);
        f.push_arg(0x1313);
        f.push_arg(0x1212);
        f.push_arg(0x0600A000);
        f.push_arg(0x4D4D);
        f.c.r[14] = A;
        f.c.r[13] = O;
        f.c.r[6] = 3;
        f.c.r[0] = 99;
        f.run_raw(r.entry);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(count(f, steps[i]), i >= r.from ? 1 : 0) << i;
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(f.get8(A + act::FRAME), r.frame);
        EXPECT_EQ(f.get8(O + act::MOTION), r.fields ? 27u : 0u);
        EXPECT_EQ(f.get32(O + act::X), r.placed ? r.x + 0x00100000u : 0u);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.c.r[13], 0x1313u);
        EXPECT_EQ(f.c.r[12], 0x1212u);
        EXPECT_EQ(f.c.macl, 0x4D4Du);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
