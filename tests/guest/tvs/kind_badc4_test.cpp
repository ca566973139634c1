// Fighter kind 060BADC4 at TVS.BIN's addresses: its set-up, its starters (the gauge refusals, the kept
// speeds, the lane rule), its command routine's two slots, its input dispatcher, its three move
// choosers, its action runner and its motion modes 26 and 27 with their bursts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, PARAMS = GT_SCRATCH + 0x600;
constexpr uint32_t GAUGE_SPEND = 0x0606E8F8, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2;
constexpr uint32_t STAND = 0x0606BED0, SPAWN = 0x060794CC, REQUEST = 0x060E2324;
constexpr uint32_t DISPATCHER = 0x060BC818, MOVEMENT = 0x060BC48E, ACTIONS = 0x060BC5E2,
                   GAUGE_MOVES = 0x060BC76E;

std::vector<uint32_t> calls_among(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}
void stub_all(guest_fixture &f, const std::vector<uint32_t> &addrs) {
    for (uint32_t a : addrs) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
}

TEST(TvsKindBadc4, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(0x060BADC4);
    EXPECT_EQ(f.get32(F + 208), 0x060D8738u);
    EXPECT_EQ(f.get16(F + 164), 0x100u);
    f.expect_ram_only({{F + 164, F + 166}, {F + 208, F + 212}});
}

// The eleven starters: the gauge spend first (R5 = the cost; a refusal changes nothing and calls
// nothing more), the restart, the speed clear (not for the two that keep the speeds), then action,
// motion mode, posture 0 and the variant word.
TEST(TvsKindBadc4, Starters) {
    struct {
        uint32_t entry;
        uint16_t cost;  // 0: no gauge
        bool clears;
        uint8_t action, mode;
        uint32_t variant_off, variant;  // 0: no further write
    } rows[] = {
        {0x060BADD2, 0, true, 23, 26, 136, 0x00600000}, {0x060BAE00, 0, true, 24, 26, 136, 0xFFA00000},
        {0x060BAF00, 0, true, 216, 28, 0, 0},           {0x060BAF28, 0, false, 160, 29, 0, 0},
        {0x060BAF4A, 0, false, 160, 30, 0, 0},          {0x060BAF6C, 0, true, 168, 31, 0, 0},
        {0x060BAF94, 16, true, 218, 32, 0, 0},          {0x060BAFCA, 32, true, 217, 33, 148, 0},
        {0x060BB004, 32, true, 217, 33, 148, 1},        {0x060BB058, 32, true, 217, 33, 148, 2},
    };
    for (const auto &r : rows) {
        for (bool refused : {false, true}) {
            if (refused && r.cost == 0) continue;
            SCOPED_TRACE(gt_hex(r.entry) + (refused ? " refused" : ""));
            guest_fixture f(&tvs_module);
            f.stub_ret(GAUGE_SPEND, refused ? 0x101 : 0x100);
            stub_all(f, {RESTART, CLEAR});
            f.put8(F + 86, 5);
            f.put8(F + 263, 6);
            f.put8(F + 272, 1);
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(F + o, 0x11111111);
            f.c.r[4] = F;
            f.run(r.entry);
            std::vector<uint32_t> want;
            if (r.cost) want.push_back(GAUGE_SPEND);
            if (!refused) want.push_back(RESTART);
            if (!refused && r.clears) want.push_back(CLEAR);
            EXPECT_EQ(calls_among(f, {GAUGE_SPEND, RESTART, CLEAR}), want);
            for (const call_rec &c : f.calls)
                if (c.addr == GAUGE_SPEND) {
                    EXPECT_EQ(c.r[4], F);
                    EXPECT_EQ(c.r[5], r.cost);
                }
            EXPECT_EQ(f.get8(F + 86), refused ? 5u : r.action);
            EXPECT_EQ(f.get8(F + 263), refused ? 6u : r.mode);
            EXPECT_EQ(f.get8(F + 272), refused ? 1u : 0u);
            for (uint32_t o = 136; o <= 156; o += 4)
                EXPECT_EQ(f.get32(F + o), !refused && o == r.variant_off ? r.variant : 0x11111111u) << o;
        }
    }
}

// The lane change: the next greater lane (192.0 back to 0) without any of the held bits 0x8020, the next
// smaller one (0 round to 192.0) with one; another depth writes no target.
TEST(TvsKindBadc4, LaneChange) {
    constexpr uint32_t KEPT = 0x12345678;
    struct {
        const char *name;
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    } rows[] = {
        {"lane 0 up", 0, 0x0800, 0x00600000},
        {"lane 0, 0x0020 held: round to 2", 0, 0x0020, 0x00C00000},
        {"lane 1 up", 0x00600000, 0x2000, 0x00C00000},
        {"lane 1, 0x8000 held: down", 0x00600000, 0x8000, 0},
        {"lane 2 round to 0", 0x00C00000, 0, 0},
        {"lane 2, both held: down", 0x00C00000, 0x8020, 0x00600000},
        {"between lanes: no target", 0x00600001, 0x0020, KEPT},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f, {RESTART, CLEAR});
        f.put32(F + 132, r.depth);
        f.put16(F + 418, r.held);
        f.put32(F + 156, KEPT);
        f.c.r[4] = F;
        f.run(0x060BAE2E);
        EXPECT_EQ(f.get8(F + 86), 50u);
        EXPECT_EQ(f.get8(F + 263), 27u);
        EXPECT_EQ(f.get32(F + 156), r.target);
        EXPECT_EQ(f.get32(F + 132), r.depth);
    }
}

// The command routine: the common sequences, then the kind's slot 8 and slot 9 with their step tables.
TEST(TvsKindBadc4, CommandRoutine) {
    guest_fixture f(&tvs_module);
    stub_all(f, {0x0606E33E, 0x06069430});
    f.c.r[4] = F;
    f.run(0x060BC46C);
    std::vector<std::pair<uint32_t, uint32_t>> got;
    for (const call_rec &c : f.calls) got.push_back({c.addr == 0x06069430 ? c.r[5] : c.addr, c.r[6]});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].first, 0x0606E33Eu);
    EXPECT_EQ(got[1], std::make_pair(0x060D7D06u, 8u));
    EXPECT_EQ(got[2], std::make_pair(0x060D7C58u, 9u));
}

// The input dispatcher: nothing while a reaction is pending; bits 0x01, 0x04, 0x02 in that order, the
// byte read afresh before each test; the movement chooser's result never stops it, a non-zero low byte
// from the others does.
TEST(TvsKindBadc4, InputDispatcher) {
    struct {
        const char *name;
        uint8_t reaction, flags;
        uint32_t gauge_r0, action_r0;
        bool movement_clears;  // the movement chooser writes +273 = 0
        std::vector<uint32_t> calls;
    } rows[] = {
        {"reaction pending", 3, 0x1F, 0, 0, false, {}},
        {"all three", 0, 0x1F, 0, 0, false, {MOVEMENT, GAUGE_MOVES, ACTIONS}},
        {"gauge move started", 0, 0x07, 1, 0, false, {MOVEMENT, GAUGE_MOVES}},
        {"only the low byte counts", 0, 0x06, 0x100, 0, false, {GAUGE_MOVES, ACTIONS}},
        {"0x10 and 0x08 call nothing", 0, 0x18, 0, 0, false, {}},
        {"the byte read anew", 0, 0x07, 0, 0, true, {MOVEMENT}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(MOVEMENT, [&f, &r](sh2_ctx &c) {
            c.r[0] = 1;
            if (r.movement_clears) f.put8(F + 273, 0);
        });
        f.stub_ret(GAUGE_MOVES, r.gauge_r0);
        f.stub_ret(ACTIONS, r.action_r0);
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.flags);
        f.c.r[4] = F;
        f.run(DISPATCHER);
        EXPECT_EQ(calls_among(f, {MOVEMENT, GAUGE_MOVES, ACTIONS}), r.calls);
    }
}

// The movement chooser's list: the lane change first in any action, the jump, the turns standing and
// crouching, crouch, stand up, walk with exactly the facing's direction, stop.
TEST(TvsKindBadc4, MovementChooser) {
    const std::vector<uint32_t> STARTS = {0x060BAE2E, 0x0606C01E, 0x0606BF7C, 0x0606BFC4,
                                          0x0606BF2C, 0x0606BF54, 0x0606BFEC, STAND};
    struct {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        std::vector<uint32_t> starts;
        uint8_t facing_after;
    } rows[] = {
        {"lane change before the jump", 25, 0, 0, 0x2010, {0x060BAE2E}, 0},
        {"0x0800 is a lane button", 22, 0, 1, 0x0800, {0x060BAE2E}, 0},
        {"jump", 16, 0, 0, 0x0010, {0x0606C01E}, 0},
        {"no jump in the jump", 25, 0, 0, 0x0010, {}, 0},
        {"turn toward smaller x", 16, 0, 0, 0x0040, {0x0606BF7C}, 1},
        {"turn toward larger x", 16, 1, 0, 0x0080, {0x0606BF7C}, 0},
        {"crouching turn", 20, 1, 1, 0x00A0, {0x0606BFC4}, 0},
        {"crouch", 16, 0, 0, 0x0020, {0x0606BF2C}, 0},
        {"stand up", 20, 0, 1, 0x0000, {0x0606BF54}, 0},
        {"action 21 skips standing up and walking", 21, 0, 1, 0x0000, {}, 0},
        {"walk forward", 16, 0, 0, 0x0080, {0x0606BFEC}, 0},
        {"forward and down crouches", 1, 0, 0, 0x00A0, {0x0606BF2C}, 0},
        {"walking, nothing held: stand", 22, 0, 0, 0x0000, {STAND}, 0},
        {"facing byte 2: no turn, no walk", 16, 2, 0, 0x0040, {}, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f, STARTS);
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        f.put8(F + 272, r.posture);
        f.put16(F + 418, r.held);
        f.c.r[4] = F;
        f.run(MOVEMENT);
        EXPECT_EQ(calls_among(f, STARTS), r.starts);
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
    }
}

// The action chooser: the sequence slots by the action (the flag cleared after the start, the facing
// set before it), then the buttons by the direction, with the variant words after the charge and the
// low shot.
TEST(TvsKindBadc4, ActionChooser) {
    constexpr uint32_t SHIFT_F = 0x060BADD2, SHIFT_B = 0x060BAE00, PUNCH = 0x0606C440, CHARGE = 0x060BAF00,
                       LOW = 0x0606C528, SHOT = 0x060BAF6C;
    constexpr uint32_t K = 0x77777777;
    struct {
        const char *name;
        uint8_t action, slots;  // bit 0: slot 2, bit 1: slot 3, bit 2: slot 4
        uint16_t held, pressed;
        uint32_t start;  // 0: none
        uint8_t facing_after, slots_after;
        uint32_t w148, w152;
    } rows[] = {
        {"slot 2: shift facing 0", 16, 1, 0, 0, SHIFT_F, 0, 0, K, K},
        {"slot 3: shift facing 1", 16, 2, 0, 0, SHIFT_F, 1, 0, K, K},
        {"slot 2 before slot 4", 16, 5, 0, 0, SHIFT_F, 0, 4, K, K},
        {"action 23 ignores slot 2", 23, 1, 0, 0, 0, 5, 1, K, K},
        {"action 23 takes slot 4", 23, 5, 0, 0, SHIFT_B, 5, 1, K, K},
        {"action 24 ignores slot 4", 24, 4, 0, 0, 0, 5, 4, K, K},
        {"1 pressed, no direction", 16, 0, 0, 1, PUNCH, 5, 0, K, K},
        {"4 held from before: charge, +152 = 0", 16, 0, 4, 0, CHARGE, 5, 0, K, 0},
        {"1 wins over 4", 16, 0, 0x84, 5, PUNCH, 5, 0, K, K},
        {"forward with 4 held: +152 = 1", 16, 0, 0x44, 0, CHARGE, 5, 0, K, 1},
        {"down, 1: low attack", 16, 0, 0x20, 1, LOW, 5, 0, K, K},
        {"down, 4 pressed: shot, +148 = 0", 16, 0, 0x20, 4, SHOT, 5, 0, 0, K},
        {"down, 4 held only: nothing", 16, 0, 0x24, 0, 0, 5, 0, K, K},
        {"down and back, 4: shot, +148 = 1", 16, 0, 0x60, 4, SHOT, 5, 0, 1, K},
        {"up and forward, 1: nothing", 16, 0, 0x90, 1, 0, 5, 0, K, K},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        const std::vector<uint32_t> starts = {SHIFT_F, SHIFT_B, PUNCH, CHARGE, LOW, SHOT};
        uint32_t slots_at_start = 0;  // the flags as the starter finds them
        for (uint32_t a : starts)
            f.stub(a, [&f, &slots_at_start](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                for (int i = 0; i < 3; ++i) slots_at_start |= f.get8(F + 298 + 4 * i) << i;
            });
        f.put8(F + 86, r.action);
        f.put8(F + 187, 5);
        for (int i = 0; i < 3; ++i) f.put8(F + 298 + 4 * i, (r.slots >> i) & 1);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.put32(F + 148, K);
        f.put32(F + 152, K);
        f.c.r[4] = F;
        f.run(ACTIONS);
        const std::vector<uint32_t> got = calls_among(f, starts);
        EXPECT_EQ(got, r.start ? std::vector<uint32_t>{r.start} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0] & 0xFFu, r.start ? 1u : 0u);
        if (r.start) {
            EXPECT_EQ(slots_at_start, r.slots);  // a flag is cleared only after its start
        }
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.get8(F + 298 + 4 * i), (r.slots_after >> i) & 1u) << i;
        EXPECT_EQ(f.get32(F + 148), r.w148);
        EXPECT_EQ(f.get32(F + 152), r.w152);
    }
}

// The gauge-move chooser: slot 8 only with no direction held, slot 9 by the changed bits 0x04, 0x01,
// 0x02 in that order; a started move clears its flag (a refused spend included), none keeps it.
TEST(TvsKindBadc4, GaugeMoveChooser) {
    constexpr uint32_t BOLT = 0x060BAF94, V0 = 0x060BAFCA, V1 = 0x060BB004, V2 = 0x060BB058;
    struct {
        const char *name;
        uint8_t slot8, slot9;
        uint16_t held, changed;
        uint32_t start;
        uint8_t slot8_after, slot9_after;
    } rows[] = {
        {"slot 8, nothing held", 1, 1, 0x0004, 0x0004, BOLT, 0, 1},
        {"slot 8 with a direction: slot 9 instead", 1, 1, 0x0080, 0x0002, V0, 1, 0},
        {"slot 9, 0x04 and 0x01: variant 2", 0, 1, 0, 0x0005, V2, 0, 0},
        {"slot 9, 0x01: variant 1", 0, 1, 0, 0x1001, V1, 0, 0},
        {"slot 9, no bit: nothing, flag kept", 0, 1, 0, 0x1000, 0, 0, 1},
        {"changed bits without slot 9", 0, 0, 0, 0x0007, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        const std::vector<uint32_t> starts = {BOLT, V0, V1, V2};
        stub_all(f, starts);
        f.put8(F + 322, r.slot8);
        f.put8(F + 326, r.slot9);
        f.put16(F + 418, r.held);
        f.put16(F + 422, r.changed);
        f.c.r[4] = F;
        f.run(GAUGE_MOVES);
        EXPECT_EQ(calls_among(f, starts), r.start ? std::vector<uint32_t>{r.start} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0] & 0xFFu, r.start ? 1u : 0u);
        EXPECT_EQ(f.get8(F + 322), r.slot8_after);
        EXPECT_EQ(f.get8(F + 326), r.slot9_after);
    }
}

// The action runner: the kind's handler of modes 16 and 26 to 33, the common motion step for any other
// mode, then the input dispatcher again only when the re-run flag is 1, which it then clears.
TEST(TvsKindBadc4, ActionRunner) {
    constexpr uint32_t COMMON = 0x0606A90C;
    const std::vector<std::pair<uint8_t, uint32_t>> modes = {
        {16, 0x060BB3EC}, {26, 0x060BB094}, {27, 0x060BB22A}, {28, 0x060BB67A}, {29, 0x060BB90E},
        {30, 0x060BBBE4}, {31, 0x060BBF04}, {32, 0x060BC08A}, {33, 0x060BC2D4}, {0, COMMON},
        {17, COMMON},     {25, COMMON},     {34, COMMON},     {255, COMMON}};
    std::vector<uint32_t> handlers = {COMMON, DISPATCHER};
    for (const auto &m : modes) handlers.push_back(m.second);
    for (const auto &m : modes) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE("mode " + std::to_string(m.first) + ", re-run " + std::to_string(rerun));
            guest_fixture f(&tvs_module);
            stub_all(f, handlers);
            f.put8(F + 263, m.first);
            f.put8(F + 274, rerun);
            f.c.r[4] = F;
            f.run(0x060BC870);
            std::vector<uint32_t> want = {m.second};
            if (rerun == 1) want.push_back(DISPATCHER);
            std::vector<uint32_t> got;
            for (const call_rec &c : f.calls) got.push_back(c.addr);
            EXPECT_EQ(got, want);
            EXPECT_EQ(f.get8(F + 274), rerun == 1 ? 0u : rerun);
        }
    }
}

// Modes 26 and 27: the end of the animation stands the fighter and nothing else; the shift along the
// facing on frame 1's first tick (mode 26), the lane change on frame 1's tick 16 (mode 27) before that
// tick's burst; a burst of six effects (three draws each) on frame 0's first tick and on frame 1's tick
// 8 (mode 26) or 16 (mode 27), then sound 51 by a jump.
TEST(TvsKindBadc4, ShiftAndLaneModes) {
    constexpr uint32_t SOUND = k0::F_060082B4, X = 0x02000000, Z = 0x00600000;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t end, frame, facing;
        uint16_t timer;
        uint32_t x_after, z_after;
        bool burst;
    } rows[] = {
        {"26: animation over", 0x060BB094, 1, 0, 0, 0, X, Z, false},
        {"26: shift forward", 0x060BB094, 0, 1, 0, 0, X + 0x00600000, Z, false},
        {"26: shift, facing 1", 0x060BB094, 0, 1, 1, 0, X - 0x00600000, Z, false},
        {"26: first burst", 0x060BB094, 0, 0, 0, 0, X, Z, true},
        {"26: second burst", 0x060BB094, 0, 1, 1, 8, X, Z, true},
        {"26: frame 1, tick 16: nothing", 0x060BB094, 0, 1, 0, 16, X, Z, false},
        {"27: animation over", 0x060BB22A, 1, 1, 0, 16, X, Z, false},
        {"27: first burst", 0x060BB22A, 0, 0, 0, 0, X, Z, true},
        {"27: frame 1, tick 0: nothing", 0x060BB22A, 0, 1, 0, 0, X, Z, false},
        {"27: lane change, then the burst", 0x060BB22A, 0, 1, 1, 16, X, 0x00C00000, true},
        {"27: frame 1, tick 8: nothing", 0x060BB22A, 0, 1, 0, 8, X, Z, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        std::vector<std::vector<uint32_t>> spawned;  // per spawn: x, y, z and the depth at that time
        f.stub(SPAWN, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQUEST);
            spawned.push_back({f.get32(REQUEST + 4), f.get32(REQUEST + 8), f.get32(REQUEST + 12)});
        });
        stub_all(f, {STAND});
        f.stub(SOUND, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 51u);
            EXPECT_EQ(spawned.size(), 6u);
        });
        constexpr uint32_t R = 0x0ABCDEF0;
        f.random_script({0x00123456, 0x00234567, R, R, R, R, R, R, R, R, R, R, R, R, R, R, R, R});
        f.put32(F + 208, PARAMS);
        f.put32(PARAMS + 24, 0x00300000);
        f.put32(PARAMS + 28, 0x00400000);
        f.put8(F + 88, r.end);
        f.put8(F + 87, r.frame);
        f.put16(F + 84, r.timer);
        f.put8(F + 187, r.facing);
        f.put32(F + 124, X);
        f.put32(F + 128, 0x01000000);
        f.put32(F + 132, Z);
        f.put32(F + 136, 0x00600000);
        f.put32(F + 156, 0x00C00000);
        f.put16(F + 164, 0x0101);
        f.put16(F + 174, 0x0042);
        for (uint32_t o : {0u, 40u, 48u}) f.put16(REQUEST + o, 0xABCD);
        for (uint32_t o = 16; o <= 36; o += 4) f.put32(REQUEST + o, 0x55555555);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(f.get32(F + 124), r.x_after);
        EXPECT_EQ(f.get32(F + 132), r.z_after);
        EXPECT_EQ(calls_among(f, {STAND}).size(), r.end ? 1u : 0u);
        EXPECT_EQ(calls_among(f, {SOUND}).size(), r.burst ? 1u : 0u);
        EXPECT_EQ(f.draws(), r.burst ? 18 : 0);
        // Each effect: three remainders, one division by 3, three absolute values.
        EXPECT_EQ(calls_among(f, {k0::F_0601B86C}).size(), r.burst ? 18u : 0u);
        EXPECT_EQ(calls_among(f, {k0::F_0601BBE0}).size(), r.burst ? 6u : 0u);
        EXPECT_EQ(calls_among(f, {k0::F_0601BBBC}).size(), r.burst ? 18u : 0u);
        ASSERT_EQ(spawned.size(), r.burst ? 6u : 0u);
        if (!r.burst) continue;
        // Every effect after the first draws R three times.
        const uint32_t a0 = (0x00123456u % 0x00300000u) / 3 * 4, b0 = 0x00234567u % 0x00400000u;
        const uint32_t an = (R % 0x00300000u) / 3 * 4, bn = R % 0x00400000u;
        EXPECT_EQ(spawned[0], (std::vector<uint32_t>{X + a0 - 0x00180000, 0x01000000 - b0, r.z_after}));
        EXPECT_EQ(spawned[5], (std::vector<uint32_t>{X + an - 0x00180000, 0x01000000 - bn, r.z_after}));
        EXPECT_EQ(f.get32(REQUEST + 16), 0u);
        EXPECT_EQ(f.get32(REQUEST + 20), 0xFFFF0000u);
        for (uint32_t o : {24u, 28u, 32u, 36u}) EXPECT_EQ(f.get32(REQUEST + o), 0u) << o;
        EXPECT_EQ(f.get16(REQUEST + 42), 0x0101u + 0x0080u);
        EXPECT_EQ(f.get16(REQUEST + 46), 0x0042u);
        EXPECT_EQ(f.get16(REQUEST + 50), 0x1880u);
        EXPECT_EQ(f.get8(REQUEST + 52), 67u);
        EXPECT_EQ(f.get8(REQUEST + 54), 0u);
        EXPECT_EQ(f.get8(REQUEST + 55), r.facing);
        for (uint32_t o : {0u, 40u, 48u}) EXPECT_EQ(f.get16(REQUEST + o), 0xABCDu) << o;
    }
}

}  // namespace
