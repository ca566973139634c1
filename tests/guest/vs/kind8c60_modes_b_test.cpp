// VS.BIN's fighter kind 8C60: motion modes 28 (the steered dash), 30 (the dash with trailing copies),
// 31 (the falling arc) and 32 (the move with three children).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Address of the fighter record under test; each run passes it in r4 and the act:: offsets are
// added to it.
constexpr uint32_t A = GT_SCRATCH;
// Guest code addresses at which the three motion modes are entered.
constexpr uint32_t DASH = 0x06099594, TRAIL = 0x06099670, ARC = 0x06099770;
// Positions and speeds are 16.16 fixed point, so the floor is 192.0 and the start x 80.0. Height
// grows downwards: 0x00A00000 (160.0) is above FL, and a negative height speed rises.
constexpr uint32_t FL = 0x00C00000, X0 = 0x00500000;

// Counts the recorded calls whose target is a; 0 when there were none.
int count_of(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
// Target of the last recorded call, or 0 when nothing was called. The tables use that 0 to demand
// that no callee was reached.
uint32_t tail_of(const guest_fixture &f) {
    return f.calls.empty() ? 0 : f.calls.back().addr;
}

// Steering from frame 2 to +156 inclusive by the held 0x10 and 0x20 inside +-4.0; the ground clamp
// on every call; at the end the landing on the ground, the fall above it.
TEST(VsKind8C60Dash, SteeringClampAndEnd) {
    // Start state of the fighter, then the state wanted after one call. A tail of 0 means the mode
    // must end without calling either stubbed state.
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t held;
        uint32_t vy, y;
        uint32_t want_vy, want_x, want_y, tail;
    };
    const uint32_t VX = 0x80000;
    // The speed is steered first and then applied. Frame 2 with 0x10: 0 - 0x8000 = 0xFFFF8000, and
    // the height goes from 0x00A00000 to 0x009F8000 in the same call. With both bits held at -4.0
    // the limit stops the step up but not the step down, leaving 0xFFFC8000; at 1.0 the two steps
    // cancel. Outside the steering frames the speeds are kept but move nothing, as frame 11 shows
    // with 0x10000.
    const row rows[] = {
        {"frame 1: still", 1, 0, 0, 0x10, 0, 0x00A00000, 0, X0, 0x00A00000, 0},
        {"frame 1 below the ground: clamped", 1, 0, 0, 0, 0, FL + 5, 0, X0, FL, 0},
        {"frame 2, 0x10: up by 0.5", 2, 0, 0, 0x10, 0, 0x00A00000, 0xFFFF8000u, X0 + VX, 0x009F8000, 0},
        {"0x10 at -4.0: no further", 5, 0, 0, 0x10, 0xFFFC0000u, 0x00A00000, 0xFFFC0000u, X0 + VX, 0x009C0000,
         0},
        {"0x20 at 4.0: no further", 5, 0, 0, 0x20, 0x40000, 0x00A00000, 0x40000, X0 + VX, 0x00A40000, 0},
        {"0x20 below 4.0: down by 0.5", 5, 0, 1, 0x20, 0x38000, 0x00A00000, 0x40000, X0 - VX, 0x00A40000, 0},
        {"both: unchanged", 5, 0, 0, 0x30, 0x10000, 0x00A00000, 0x10000, X0 + VX, 0x00A10000, 0},
        {"both at -4.0: up stopped, down made", 5, 0, 0, 0x30, 0xFFFC0000u, 0x00A00000, 0xFFFC8000u, X0 + VX,
         0x009C8000, 0},
        {"frame = +156 steers", 10, 0, 0, 0, 0x10000, 0x00A00000, 0x10000, X0 + VX, 0x00A10000, 0},
        {"frame +156 + 1: still", 11, 0, 0, 0x10, 0x10000, 0x00A00000, 0x10000, X0, 0x00A00000, 0},
        {"steered onto the ground: clamped", 5, 0, 0, 0, 0x20000, FL - 0x10000, 0x20000, X0 + VX, FL, 0},
        {"end on the ground: landing", 11, 1, 0, 0, 0, FL, 0, X0, FL, vs::F_0606BDB8},
        {"end above the ground: the fall", 11, 1, 0, 0, 0, FL - 1, 0, X0, FL - 1, vs::F_0606BE84},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A new fixture per row, so no memory or recorded call carries over from the row before.
        guest_fixture f(&vs_module);
        // Both end states are stubbed: the test is about which one is chosen, not what it does.
        f.stub(vs::F_0606BDB8);
        f.stub(vs::F_0606BE84);
        f.put32(A + act::FLOOR, FL);
        f.put32(A + act::X, X0);
        f.put32(A + act::VX, VX);
        // This is the +156 word, the last steering frame. With 10 here, frame 10 still steers and
        // moves, and frame 11 does not.
        f.put32(A + act::MOTION_WORD, 10);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FACING, r.facing);
        f.put16(A + act::HELD, r.held);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::HEIGHT, r.y);
        f.c.r[4] = A;
        f.run(DASH);
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.want_vy));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.want_y));
        EXPECT_EQ(gt_hex(tail_of(f)), gt_hex(r.tail));
        // Whichever state is entered must get the fighter in r4. The loop checks nothing in rows
        // where no call is wanted.
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    }
}

// The steering frame's bound is compared signed: +156 negative steers no frame.
TEST(VsKind8C60Dash, NegativeLastFrame) {
    guest_fixture f(&vs_module);
    f.put32(A + act::FLOOR, FL);
    f.put32(A + act::X, X0);
    f.put32(A + act::VX, 0x80000);
    // -1 when read as signed, so frame 2 is already past the bound. An unsigned comparison would
    // let it steer, and x would move by 8.0.
    f.put32(A + act::MOTION_WORD, 0xFFFFFFFFu);
    f.put8(A + act::FRAME, 2);
    f.put32(A + act::HEIGHT, 0x00A00000);
    f.c.r[4] = A;
    f.run(DASH);
    EXPECT_EQ(f.get32(A + act::X), X0);
}

// Shared start state for the trail tests, with the copy counter at +180. Values differ from field
// to field so that a field copied to the wrong place shows up. Facing 1 makes the 8.0 speed lower
// x. A test that needs another height or the end flag must write it after this call.
void trail_fighter(guest_fixture &f, int16_t counter) {
    f.put32(A + act::FLOOR, FL);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, 0x00A00000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put32(A + act::VX, 0x80000);
    f.put32(A + act::VHEIGHT, 0x100);
    f.put16(A + act::COLOUR, 0x0123);
    f.put16(A + act::SCALE, 0x180);
    f.put16(A + 174, 0);
    f.put16(A + 180, (uint16_t)counter);
    f.put8(A + act::ACTION, 221);
    f.put8(A + act::FRAME, 4);
    f.put8(A + act::FACING, 1);
}

// A copy on counter values 0 mod 3 (signed remainder), made from the position before the move.
TEST(VsKind8C60Trail, CopiesEveryThirdCall) {
    struct row {
        int16_t counter;
        bool copy;
    };
    // The negative rows fix the signed remainder: -3 % 3 is 0 and makes a copy, while -1 % 3 is
    // -1, not 0, and makes none.
    const row rows[] = {{0, true},  {1, false}, {2, false}, {3, true},
                        {5, false}, {6, true},  {-3, true}, {-1, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.counter);
        guest_fixture f(&vs_module);
        // Stands in for the remainder helper: divisor in r0, dividend in r1, result in r0. The
        // casts matter, since C++ signed % truncates towards zero and keeps the dividend's sign.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // A known pattern over the whole 56-byte request tells fields the mode writes from those
        // it leaves alone.
        f.fill(vs::SPAWN_REQUEST, vs::SPAWN_REQUEST + 56, 0xEE);
        std::vector<uint32_t> seen_x;
        // Reads x at the moment of the call. After the run x has already moved, so only a reading
        // taken here can show that the copy comes before the move. The captured locals must
        // outlive f.run.
        f.stub(vs::F_060793C4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], vs::SPAWN_REQUEST);
            seen_x.push_back(f.get32(A + act::X));
        });
        trail_fighter(f, r.counter);
        f.c.r[4] = A;
        f.run(TRAIL);
        EXPECT_EQ(seen_x.size(), r.copy ? 1u : 0u);
        if (r.copy) {
            EXPECT_EQ(seen_x[0], X0);
        }
        // The counter goes up on every call, copy or not; the cast makes -3 + 1 compare as 0xFFFE.
        EXPECT_EQ(f.get16(A + 180), (uint16_t)(r.counter + 1));
        EXPECT_EQ(f.get32(A + act::X), X0 - 0x80000);
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00A00100u);
        // With no copy due, the request must still hold the fill pattern, and its fields are not
        // worth checking further.
        if (!r.copy) {
            EXPECT_EQ(f.get32(vs::SPAWN_REQUEST), 0xEEEEEEEEu);
            continue;
        }
        const uint32_t q = vs::SPAWN_REQUEST;
        EXPECT_EQ(f.get32(q + 0), A);
        EXPECT_EQ(f.get32(q + 4), X0);
        // The height before the move; the fighter itself is at 0x00A00100 by now.
        EXPECT_EQ(f.get32(q + 8), 0x00A00000u);
        EXPECT_EQ(f.get32(q + 12), 0x00300000u);
        for (uint32_t k = 16; k <= 36; k += 4) EXPECT_EQ(f.get32(q + k), 0u) << k;
        // The halfwords at +40 and +44 keep the fill: the mode does not write them, so the request
        // may hold old values there.
        EXPECT_EQ(f.get16(q + 40), 0xEEEEu);
        EXPECT_EQ(f.get16(q + 42), 0x180u);
        EXPECT_EQ(f.get16(q + 44), 0xEEEEu);
        EXPECT_EQ(f.get16(q + 46), 0xFFFFu);
        EXPECT_EQ(f.get16(q + 48), 8u);
        // The fighter's colour 0x0123 with 0x1800 added.
        EXPECT_EQ(f.get16(q + 50), 0x1923u);
        EXPECT_EQ(f.get8(q + 52), 221u);
        EXPECT_EQ(f.get8(q + 53), 4u);
        EXPECT_EQ(f.get8(q + 54), 59u);
        EXPECT_EQ(f.get8(q + 55), 1u);
    }
}

// At the end: standing when not above the floor (equal included), the fall above it; no copy, no move.
TEST(VsKind8C60Trail, EndOfTheAnimation) {
    struct row {
        uint32_t y, tail;
    };
    // One unit either side of the floor. FL + 1 is below it, as height grows downwards, and so
    // counts as standing; only FL - 1 falls.
    for (const row &r : {row{FL, vs::F_0606BAF8}, row{FL + 1, vs::F_0606BAF8}, row{FL - 1, vs::F_0606BE84}}) {
        SCOPED_TRACE(r.y);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        f.stub(vs::F_0606BE84);
        f.stub(vs::F_060793C4);
        // Counter 0 would be due for a copy, so the single call asserted below also proves that
        // the end test comes before the copy.
        trail_fighter(f, 0);
        f.put32(A + act::HEIGHT, r.y);
        f.put8(A + act::ANIM_END, 1);
        f.c.r[4] = A;
        f.run(TRAIL);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, r.tail);
        EXPECT_EQ(f.calls[0].r[4], A);
        // The return address is still the one the run started with, so the state was entered by a
        // jump and returns straight to the mode's caller.
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.get32(A + act::X), X0);
        EXPECT_EQ(f.get16(A + 180), 0u);
    }
}

// Mode 31 from its head (the hop's code) and from its inner entry: the landed frame holds, a contact
// turns the x speed after this call's move, the landing needs a falling speed and counts y = floor.
TEST(VsKind8C60Arc, FallingArc) {
    struct row {
        const char *name;
        uint8_t frame, contacts, facing;
        uint32_t vy, y;
        uint32_t want_x, want_vx, want_y;
        uint8_t want_frame;
    };
    // The acceleration 0x4000 is added to the speed before the height moves. Rising: 0xFFFA0000
    // becomes 0xFFFA4000, and 0x00A00000 becomes 0x009A4000. Exact landing: FL - 0x14000 plus
    // 0x14000 is FL. Landing looks at the speed after that sum: 0xFFFFC000 + 0x4000 is 0, which is
    // not falling, so the fighter stays below the floor in frame 3.
    const row rows[] = {
        {"landed frame 8: nothing", 8, 0, 0, 0x10000, 0x00A00000, X0, 0x10000, 0x00A00000, 8},
        {"rising: moves", 3, 0, 0, 0xFFFA0000u, 0x00A00000, X0 + 0x10000, 0x10000, 0x009A4000, 3},
        {"contact: moved by the old speed, then -1.0", 3, 4, 0, 0xFFFA0000u, 0x00A00000, X0 + 0x10000,
         0xFFFF0000u, 0x009A4000, 3},
        {"facing 1 moves back", 3, 0, 1, 0xFFFA0000u, 0x00A00000, X0 - 0x10000, 0x10000, 0x009A4000, 3},
        {"falling onto the floor exactly: lands", 3, 0, 0, 0x10000, FL - 0x14000, X0 + 0x10000, 0x10000, FL,
         8},
        {"falling past the floor: snapped onto it", 3, 0, 0, 0x10000, FL - 0x10000, X0 + 0x10000, 0x10000, FL,
         8},
        {"upward below the floor: no landing", 3, 0, 0, 0xFFFB0000u, FL + 0x100000, X0 + 0x10000, 0x10000,
         FL + 0x100000 + 0xFFFB4000u, 3},
        {"speed reaching 0 below the floor: no landing", 3, 0, 0, 0xFFFFC000u, FL + 0x10000, X0 + 0x10000,
         0x10000, FL + 0x10000, 3},
    };
    // Both entries must give the same results for every row, as no row sets the end flag that the
    // head tests.
    for (uint32_t entry : {ARC, vs::F_0609977C})
        for (const row &r : rows) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(gt_hex(entry));
            guest_fixture f(&vs_module);
            f.put32(A + act::FLOOR, FL);
            f.put32(A + act::X, X0);
            f.put32(A + act::VX, 0x10000);
            f.put32(A + act::AHEIGHT, 0x4000);
            // A marker value: 5 must survive unless this very call lands the fighter.
            f.put16(A + act::FRAME_TIMER, 5);
            f.put8(A + act::FRAME, r.frame);
            f.put8(A + act::CONTACTS, r.contacts);
            f.put8(A + act::FACING, r.facing);
            f.put32(A + act::VHEIGHT, r.vy);
            f.put32(A + act::HEIGHT, r.y);
            f.c.r[4] = A;
            f.run(entry);
            EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.want_x));
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.want_vx));
            EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.want_y));
            EXPECT_EQ(f.get8(A + act::FRAME), r.want_frame);
            // Landing enters frame 8 with the timer at 0xFFFF. A row that starts in frame 8 is not
            // a landing, so its timer keeps the 5.
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), r.want_frame == 8 && r.frame != 8 ? 0xFFFFu : 5u);
        }
}

// The head alone tests the end flag.
TEST(VsKind8C60Arc, EndFlagAtTheHead) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606BAF8);
    f.put8(A + act::ANIM_END, 1);
    // Frame 8 would otherwise hold and do nothing, so the call to the standing state shows that
    // the end flag is tested before the hold.
    f.put8(A + act::FRAME, 8);
    f.c.r[4] = A;
    f.run(ARC);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0606BAF8);
}

constexpr uint32_t MOVE32 = 0x060997F2;
// Room for the three children, 0x200 bytes apart, so the 320 bytes filled in each neither overlap
// nor reach the fighter's fields.
constexpr uint32_t RAY_A = GT_SCRATCH + 0x800, COMP_B = GT_SCRATCH + 0xA00, RAY_C = GT_SCRATCH + 0xC00;

// Mode 32's fighter and callees; the allocator hands out the runs of `runs` in turn (0: none free).
void move32(guest_fixture &f, uint8_t frame, int16_t timer, std::vector<uint32_t> runs) {
    for (uint32_t a : {k0::F_060082B4, vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                       vs::F_0606DEB0, vs::F_0607052C, vs::F_0606BAF8, vs::F_0606D5E4})
        f.stub(a);
    // The 3 is meant to be recognised again: it must arrive in r6 of the allocator call.
    f.stub_ret(k0::F_060094F4, 3);
    // Shared and on the heap, because the lambda's own captures are const and the count must
    // outlive this function.
    auto next = std::make_shared<size_t>(0);
    f.stub(k0::F_06009478, [runs, next](sh2_ctx &c) { c.r[0] = *next < runs.size() ? runs[(*next)++] : 0; });
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, 0x00A00000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put16(A + act::SCALE, 0x180);
    // The two scales differ so that swapping them would show: SCALE_X weights the children's x
    // offsets and SCALE_Y their height offsets.
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x200);
    f.put16(A + 174, 30);
    f.put8(A + act::BIT, 5);
    f.put8(A + act::SAVED_SIDE, 6);
    // The attribute that enlarges the rays: 3 gives a scale of 0x180 + 48, and 0 leaves 0x180.
    f.put8(A + 268, 3);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    // Filled so that fields the mode never writes can be recognised, such as the companion's
    // colour.
    for (uint32_t o : {RAY_A, COMP_B, RAY_C}) f.fill(o, o + 320, 0xEE);
}

// Collects one register from each call to a, in call order. Comparing the whole list checks the
// number of calls, their order and the argument together.
std::vector<uint32_t> calls_to(const guest_fixture &f, uint32_t a, int reg) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls)
        if (r.addr == a) v.push_back(r.r[reg]);
    return v;
}

// At the end: the action-9 state while the gauge is negative, else standing; nothing is made.
TEST(VsKind8C60Move32, EndByTheGauge) {
    for (int16_t gauge : {-1, 0, 5}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&vs_module);
        // Frame 1, tick 0, with runs free is just where children would be made; the single call
        // wanted below shows that the end test comes first.
        move32(f, 1, 0, {RAY_A, COMP_B});
        f.put16(A + act::GAUGE, (uint16_t)gauge);
        f.put8(A + act::ANIM_END, 1);
        f.c.r[4] = A;
        f.run(MOVE32);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, gauge < 0 ? vs::F_0606D5E4 : vs::F_0606BAF8);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// The first tick of frame 1: ray A ahead (per facing) and above, sound 32, companion B kept in +196.
TEST(VsKind8C60Move32, FrameOneRayAndCompanion) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&vs_module);
        move32(f, 1, 0, {RAY_A, COMP_B});
        f.put8(A + act::FACING, facing);
        f.c.r[4] = A;
        f.run(MOVE32);
        EXPECT_EQ(calls_to(f, k0::F_060094F4, 4), (std::vector<uint32_t>{320, 320}));
        // r7 carries a different routine for each child, the ray's first and the companion's
        // second. This order also decides which run of the list each one gets.
        EXPECT_EQ(calls_to(f, k0::F_06009478, 7), (std::vector<uint32_t>{vs::F_0607E3FE, vs::F_0607DCD2}));
        for (const call_rec &r : f.calls)
            if (r.addr == k0::F_06009478) {
                EXPECT_EQ(r.r[4], 176u);
                EXPECT_EQ(r.r[5], 528u);
                EXPECT_EQ(r.r[6], 3u);
            }
        // Both children go through the same five set-up calls, each on its own part of the record:
        // the start, +76, +100, +120 and +196.
        EXPECT_EQ(calls_to(f, vs::F_0606DDF4, 4), (std::vector<uint32_t>{RAY_A, COMP_B}));
        EXPECT_EQ(calls_to(f, vs::F_0606DDFC, 4), (std::vector<uint32_t>{RAY_A + 76, COMP_B + 76}));
        EXPECT_EQ(calls_to(f, vs::F_0606DE32, 4), (std::vector<uint32_t>{RAY_A + 100, COMP_B + 100}));
        EXPECT_EQ(calls_to(f, vs::F_0606DE54, 4), (std::vector<uint32_t>{RAY_A + 120, COMP_B + 120}));
        EXPECT_EQ(calls_to(f, vs::F_0606DEB0, 4), (std::vector<uint32_t>{RAY_A + 196, COMP_B + 196}));
        EXPECT_EQ(calls_to(f, k0::F_060082B4, 4), (std::vector<uint32_t>{32}));
        EXPECT_EQ(calls_to(f, vs::F_0607052C, 5), (std::vector<uint32_t>{RAY_A, COMP_B}));
        EXPECT_EQ(calls_to(f, vs::F_0607052C, 4), (std::vector<uint32_t>{A, A}));
        // Plus or minus one modulo 2^32. The x offset is 0x100 * 0x800 = 8.0, so facing 0 wants X0
        // - 8.0 and facing 1 wants X0 + 8.0.
        const uint32_t s = facing ? 1u : 0xFFFFFFFFu;
        EXPECT_EQ(f.get16(RAY_A + obj::COLOUR), 0x1850u);
        EXPECT_EQ(gt_hex(f.get32(RAY_A + obj::X)), gt_hex(X0 + s * 0x100u * 0x800u));
        // 0x200 * 0x6A00 is 0x00D40000, more than the height itself, so the sum wraps to
        // 0xFFCC0000, or -52.0. The unsigned arithmetic here is needed for that.
        EXPECT_EQ(gt_hex(f.get32(RAY_A + obj::HEIGHT)), gt_hex(0x00A00000u - 0x200u * 0x6A00u));
        EXPECT_EQ(f.get32(RAY_A + obj::DEPTH), 0x00300000u);
        EXPECT_EQ(f.get8(RAY_A + obj::FACING), facing);
        // The fighter's +174 is 30: the ray gets 31, while the companion below keeps 30.
        EXPECT_EQ(f.get16(RAY_A + 174), 31u);
        EXPECT_EQ(f.get16(RAY_A + obj::SCALE), 0x180u + 48u);
        EXPECT_EQ(f.get16(RAY_A + 180), 16u);
        EXPECT_EQ(f.get16(RAY_A + 176), 0u);
        EXPECT_EQ(f.get8(RAY_A + act::BIT), 5u);
        EXPECT_EQ(f.get8(RAY_A + act::SAVED_SIDE), 6u);
        EXPECT_EQ(f.get32(RAY_A + 8), A);
        EXPECT_EQ(f.get32(COMP_B + 8), A);
        EXPECT_EQ(f.get16(COMP_B + obj::FRAME_TIMER), 54u);
        EXPECT_EQ(f.get8(COMP_B + act::BIT), 5u);
        EXPECT_EQ(f.get8(COMP_B + act::SAVED_SIDE), 6u);
        // The companion takes the fighter's scale as it is, without the 48 that the attribute adds
        // to the ray.
        EXPECT_EQ(f.get16(COMP_B + obj::SCALE), 0x180u);
        EXPECT_EQ(f.get8(COMP_B + obj::FACING), facing);
        EXPECT_EQ(f.get16(COMP_B + 174), 30u);
        // Still the fill pattern: the mode itself gives the companion no colour, unlike the ray.
        EXPECT_EQ(f.get16(COMP_B + obj::COLOUR), 0xEEEEu);
        EXPECT_EQ(f.get32(A + act::STATUS_OBJ), COMP_B);
    }
}

// No free run for A: no sound, B still tried; none for B: +196 unchanged.
TEST(VsKind8C60Move32, FrameOneWithoutRuns) {
    struct row {
        const char *name;
        std::vector<uint32_t> runs;
        int sounds;
        uint32_t kept;
    };
    const row rows[] = {
        {"no A: B alone", {0, COMP_B}, 0, COMP_B},
        {"no B: A alone", {RAY_A, 0}, 1, 0x11111111u},
        {"all busy", {0, 0}, 0, 0x11111111u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        move32(f, 1, 0, r.runs);
        // A marker that is not 0, so that leaving the field alone can be told from storing the
        // allocator's 0 in it.
        f.put32(A + act::STATUS_OBJ, 0x11111111u);
        f.c.r[4] = A;
        f.run(MOVE32);
        // Two requests in every row: a failure for the ray must not skip the companion.
        EXPECT_EQ(count_of(f, k0::F_06009478), 2);
        EXPECT_EQ(count_of(f, k0::F_060082B4), r.sounds);
        EXPECT_EQ(f.get32(A + act::STATUS_OBJ), r.kept);
    }
}

// The first tick of frame 4: ray C behind and above, angle 256, the attribute copy as the tail jump.
TEST(VsKind8C60Move32, FrameFourRay) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&vs_module);
        move32(f, 4, 0, {RAY_C});
        f.put8(A + act::FACING, facing);
        f.c.r[4] = A;
        f.run(MOVE32);
        EXPECT_EQ(calls_to(f, k0::F_060094F4, 4), (std::vector<uint32_t>{320}));
        EXPECT_EQ(calls_to(f, vs::F_0606DDF4, 4), (std::vector<uint32_t>{RAY_C}));
        EXPECT_EQ(calls_to(f, vs::F_0606DDFC, 4), (std::vector<uint32_t>{RAY_C + 76}));
        EXPECT_EQ(calls_to(f, vs::F_0606DE32, 4), (std::vector<uint32_t>{RAY_C + 100}));
        EXPECT_EQ(calls_to(f, vs::F_0606DE54, 4), (std::vector<uint32_t>{RAY_C + 120}));
        EXPECT_EQ(calls_to(f, vs::F_0606DEB0, 4), (std::vector<uint32_t>{RAY_C + 196}));
        EXPECT_EQ(calls_to(f, k0::F_06009478, 7), (std::vector<uint32_t>{vs::F_0607E3FE}));
        EXPECT_EQ(calls_to(f, k0::F_06009478, 6), (std::vector<uint32_t>{3}));
        EXPECT_EQ(count_of(f, k0::F_060082B4), 0);
        ASSERT_EQ(f.calls.back().addr, vs::F_0607052C);
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().r[5], RAY_C);
        // An unchanged return address marks the tail jump: the attribute copy returns to the
        // mode's caller, so nothing of the mode runs after it.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        const uint32_t s = facing ? 1u : 0xFFFFFFFFu;
        EXPECT_EQ(f.get16(RAY_C + obj::COLOUR), 0x1850u);
        // The sign is the reverse of ray A's. The offset is 0x100 * 0x2000 = 32.0, so facing 0
        // wants 0x00700000 and facing 1 wants 0x00300000.
        EXPECT_EQ(gt_hex(f.get32(RAY_C + obj::X)), gt_hex(X0 - s * 0x100u * 0x2000u));
        // 0x200 * 0x4C00 is 0x00980000, which leaves a height of 0x00080000.
        EXPECT_EQ(gt_hex(f.get32(RAY_C + obj::HEIGHT)), gt_hex(0x00A00000u - 0x200u * 0x4C00u));
        EXPECT_EQ(f.get32(RAY_C + obj::DEPTH), 0x00300000u);
        EXPECT_EQ(f.get8(RAY_C + obj::FACING), facing);
        EXPECT_EQ(f.get16(RAY_C + 174), 31u);
        EXPECT_EQ(f.get16(RAY_C + obj::SCALE), 0x180u + 48u);
        EXPECT_EQ(f.get16(RAY_C + 180), 32u);
        EXPECT_EQ(f.get16(RAY_C + 176), 256u);
        EXPECT_EQ(f.get8(RAY_C + act::BIT), 5u);
        EXPECT_EQ(f.get8(RAY_C + act::SAVED_SIDE), 6u);
        EXPECT_EQ(f.get32(RAY_C + 8), A);
    }
}

// Only the first ticks of frames 1 and 4 make children; attribute 0 adds nothing to the scale.
TEST(VsKind8C60Move32, OtherTicksAndFrames) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        int allocations;
    };
    const row rows[] = {
        {"frame 1, tick 1", 1, 1, 0}, {"frame 0", 0, 0, 0},         {"frame 2", 2, 0, 0},
        {"frame 4, tick 2", 4, 2, 0}, {"frame 4, no run", 4, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // With no runs to give, each request gets 0. The last row therefore counts one attempt,
        // and no attribute copy may follow it.
        move32(f, r.frame, r.timer, {});
        f.c.r[4] = A;
        f.run(MOVE32);
        EXPECT_EQ(count_of(f, k0::F_06009478), r.allocations);
        EXPECT_EQ(count_of(f, vs::F_0607052C), 0);
    }
    guest_fixture f(&vs_module);
    move32(f, 4, 0, {RAY_C});
    // Must come after move32, which sets this byte to 3.
    f.put8(A + 268, 0);
    f.c.r[4] = A;
    f.run(MOVE32);
    // The fill would read 0xEEEE, so 0x180 also proves that the scale is written when the
    // attribute is 0.
    EXPECT_EQ(f.get16(RAY_C + obj::SCALE), 0x180u);
}

}  // namespace
