// Points inside ST271.BIN's routines that only its function table names: kind 3F4C's special-command
// decision (ST012.BIN's code, held 0x934 higher), its control task and its missile action; kind 3BCC's
// break-up and swing (ST013.BIN's code, held 0x1D7C higher); fighter A's control task; the satellites'
// handler and their motion modes 2 and 4.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/module.h"
#include "guest/st271/st271.h"
#include "harness/guest_fixture.h"
#include "harness/inner_entry.h"
#include "stage/kind2_break_up_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, C = 0x060C1800u;

void clear(guest_fixture &f) {
    for (uint32_t r : {A, O, C}) f.fill(r, r + 448, 0);
}

// Kind 3F4C's setters of the special actions (ST271.BIN's own, at ST012.BIN's places 0x934 higher).
constexpr uint32_t SET_216 = 0x0609A9AAu, SET_218 = 0x0609AA74u, SET_219 = 0x0609AAA6u, SET_220 = 0x0609AAD8u;

// Completed byte of recogniser slot n.
constexpr uint32_t done_of(uint32_t n) {
    return 288 + 4 * n + 2;
}

// 0609B530 is the decision from its start: slot 1 first, then the changed bits' slots.
TEST(St271InnerPoints, SpecialCommandDecisionFromItsStart) {
    {
        guest_fixture f(&st271_module);
        clear(f);
        f.stub(game::F_0606C55E);
        f.put8(A + done_of(1), 1);
        f.put8(A + done_of(8), 1);
        f.put16(A + act::CHANGED, 0x0001);
        f.c.r[4] = A;
        f.run(0x0609B530u);
        EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
        EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606C55E}));
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.get8(A + done_of(1)), 0u);
        EXPECT_EQ(f.get8(A + done_of(8)), 1u);
    }
    {
        guest_fixture f(&st271_module);
        clear(f);
        f.stub(SET_220);
        f.put8(A + done_of(15), 1);
        f.put16(A + act::CHANGED, 0x0004);
        f.c.r[4] = A;
        f.run(0x0609B530u);
        EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
        EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{SET_220}));
        EXPECT_EQ(f.get8(A + act::FACING), 1u);
        EXPECT_EQ(f.get8(A + done_of(15)), 0u);
    }
}

// 0609B5C0: at slot 8's test with the four bytes in R7 (slot 8), R1 (9), R5 (12) and R6 (13); the tests
// go on from slot 8 on the registers, not on the actor's bytes.
TEST(St271InnerPoints, SpecialCommandDecisionAtSlotEight) {
    struct row {
        const char *name;
        uint32_t r7, r1, r5, r6;
        uint32_t setter;  // 0: nothing started
        uint8_t facing;
        uint32_t cleared;  // the slot whose byte is cleared
    };
    const row rows[] = {
        {"slot 8", 1, 1, 0, 0, SET_216, 0, 8},   {"slot 9", 0, 1, 0, 0, SET_216, 1, 9},
        {"slot 12", 0, 0, 1, 0, SET_218, 0, 12}, {"slot 13", 0, 0, 0, 1, SET_218, 1, 13},
        {"none", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        clear(f);
        for (uint32_t n : {8u, 9u, 12u, 13u}) f.put8(A + done_of(n), 1);  // not read again
        f.put8(A + act::FACING, 7);
        for (uint32_t s : {SET_216, SET_218}) f.stub(s);
        f.c.r[14] = A;
        f.c.r[4] = 0x0001;
        f.c.r[7] = w.r7, f.c.r[1] = w.r1, f.c.r[5] = w.r5, f.c.r[6] = w.r6;
        f.c.r[12] = 1, f.c.r[13] = 0;
        f.c.t = w.r7 == 1;
        gt_run_inside_zeros(f, 0x0609B5C0u, 4, 3, 4);
        if (w.setter == 0) {
            EXPECT_EQ(f.c.r[0] & 0xFFu, 0u);
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
        EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{w.setter}));
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        for (uint32_t n : {8u, 9u, 12u, 13u})
            EXPECT_EQ(f.get8(A + done_of(n)), n == w.cleared ? 0u : 1u) << n;
    }
}

// 0609B604, 0609B63A and 0609B6A8: the branches of slot 13 with action 218, of slot 15 (action 220) and
// of slot 13 with action 219, from their facing stores: facing 1, the setter, the slot cleared, R0 = 1.
TEST(St271InnerPoints, SpecialCommandDecisionBranches) {
    struct row {
        uint32_t entry, setter, slot;
    };
    for (const row &w :
         {row{0x0609B604u, SET_218, 13}, row{0x0609B63Au, SET_220, 15}, row{0x0609B6A8u, SET_219, 13}}) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st271_module);
        clear(f);
        f.put8(A + done_of(w.slot), 1);
        f.stub(w.setter);
        f.c.r[14] = A;
        f.c.r[12] = 1, f.c.r[13] = 0;
        gt_run_inside_zeros(f, w.entry, 4, 3, 4);
        EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
        EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{w.setter}));
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.get8(A + act::FACING), 1u);
        EXPECT_EQ(f.get8(A + done_of(w.slot)), 0u);
    }
}

// Kind 3F4C's control task (C the record, A its actor), inside its frame (R14, R13, R12, PR).
void control(guest_fixture &f, uint16_t state) {
    clear(f);
    f.put32(C + ctl::ACTOR, A);
    f.put16(C + tsk::STATE, state);
    f.c.r[14] = C, f.c.r[13] = A;
}

// 0609B854: the pad clearing (past the scene byte's test, which is not made again), then the dispatch.
TEST(St271InnerPoints, ControlTaskPadClearing) {
    guest_fixture f(&st271_module);
    control(f, 0);
    f.put8(k0::STORY_EVENT, 1);
    for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, 0xFFFF);
    gt_run_inside(f, 0x0609B854u, 4, 3);
    for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(f.get16(A + w), 0u) << w;
    EXPECT_EQ(f.get16(C + tsk::STATE), 0u);  // state 0 waits for the actor's own task
    EXPECT_TRUE(f.calls.empty());
}

// 0609B898: R0 stored as the state, then state 16's work: the countdown, the target's input, the
// nearest opponent.
TEST(St271InnerPoints, ControlTaskStateStore) {
    for (int16_t count : {5, 0}) {
        SCOPED_TRACE(count);
        guest_fixture f(&st271_module);
        control(f, 0);
        f.put16(C + ctl::RETARGET, (uint16_t)count);
        f.stub_ret(game::F_0606ECF2, 0);
        f.random_script({0x1234});
        f.stub_ret(game::F_0606EA28, 0);
        f.c.r[0] = 16;
        gt_run_inside(f, 0x0609B898u, 4, 3);
        EXPECT_EQ(f.get16(C + tsk::STATE), 16u);
        if (count > 0) {
            EXPECT_EQ(f.get16(C + ctl::RETARGET), 4u);
            EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606EA28}));
        } else {
            EXPECT_EQ(f.get16(C + ctl::RETARGET), 0x1234u & 0x4FFu);
            EXPECT_EQ(gt_call_order(f),
                      (std::vector<uint32_t>{game::F_0606ECF2, k0::F_06012336, game::F_0606EA28}));
        }
    }
}

// Kind 3F4C's missile action (mode 29) inside its frame (R14 .. R8, PR, MACL) and word: R8 .. R12 as its
// head sets them, R14 the actor on the first tick of frame 5.
void missile(guest_fixture &f) {
    clear(f);
    f.put8(A + act::FRAME, 5);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + 168, 0x100);
    f.put32(A + act::X, 0x00400000);
    f.put32(A + act::HEIGHT, 0x00800000);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.c.r[8] = k0::F_060094F4, f.c.r[9] = 176, f.c.r[10] = k0::F_06009478, f.c.r[11] = 320, f.c.r[12] = 528;
    f.c.r[14] = A;
    for (uint32_t g : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434})
        f.stub(g);
}
void expect_second_missile(const guest_fixture &f) {
    EXPECT_EQ(f.get16(O + 160), 0x1850u);
    EXPECT_EQ(gt_hex(f.get32(O + act::X)), gt_hex(0x00400000u + 0x100u * 0x2400u));  // facing 0: ahead
    EXPECT_EQ(gt_hex(f.get32(O + act::HEIGHT)), gt_hex(0x00800000u - 0x100u * 0x4000u));
    EXPECT_EQ(f.get16(O + 176), 0x100u);
    EXPECT_EQ(f.get16(O + 174), 8u);
    EXPECT_EQ(f.get32(O + 8), A);
    const call_rec &last = f.calls.back();
    EXPECT_EQ(last.addr, game::F_0606F434);
    EXPECT_EQ(last.r[4], A);
    EXPECT_EQ(last.r[5], O);
}

// 0609AFD8: the second missile from its frame test: the run of task records, the five block resets, the
// fields, the stat copy; on another frame nothing.
TEST(St271InnerPoints, MissileActionSecondMissile) {
    {
        guest_fixture f(&st271_module);
        missile(f);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, O);
        gt_run_inside_zeros(f, 0x0609AFD8u, 9, 7, 1);
        EXPECT_EQ(
            gt_call_order(f),
            (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
                                   game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}));
        EXPECT_EQ(f.calls[1].r[7], game::F_0607D306);
        expect_second_missile(f);
    }
    {
        guest_fixture f(&st271_module);
        missile(f);
        f.put8(A + act::FRAME, 4);
        gt_run_inside_zeros(f, 0x0609AFD8u, 9, 7, 1);
        EXPECT_TRUE(f.calls.empty());
    }
}

// 0609B03E: the second missile's fields (R13 = it), then the stat copy.
TEST(St271InnerPoints, MissileActionSecondMissileFields) {
    guest_fixture f(&st271_module);
    missile(f);
    f.c.r[13] = O;
    gt_run_inside_zeros(f, 0x0609B03Eu, 9, 7, 1);
    EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606F434}));
    expect_second_missile(f);
}

// 0609E0E8: kind 3BCC's ending burst past its one-in-eight test (R10 = 0, R11 = the absolute value, R12 =
// the random routine, the frame and its word): the sound, the two offsets, the effect object's fields by
// the third draw, the object; then the frame-1 test, which fails on frame 0.
TEST(St271InnerPoints, EndingBurstDebris) {
    namespace bu = stage_kind2_break_up_cases;
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        bu::break_up k(stage_held_at{&st271_module, 0x1D7Cu}, 0);
        k.script = {0x25, 50, 1};
        k.f.fill(bu::E, bu::E + 28, 0xFF);
        k.f.put8(bu::A + act::FACING, facing);
        k.f.c.r[10] = 0, k.f.c.r[11] = bu::ABS, k.f.c.r[12] = bu::RND, k.f.c.r[14] = bu::A;
        gt_run_inside_zeros(k.f, 0x0609E0E8u, 7, 5, 1);
        EXPECT_EQ(k.drawn, 3u);
        EXPECT_EQ(k.calls_but_draws(), (std::vector<uint32_t>{bu::SOUND, bu::SPAWN}));
        EXPECT_EQ(bu::calls_of(k.f, bu::SOUND)[0].r[4], 30u);
        const uint32_t sgn = facing ? 1u : 0xFFFFFFFFu;  // 2 x facing - 1; o = 5, k = 2
        EXPECT_EQ(gt_hex(k.f.get32(bu::D + 4)), gt_hex(0x01000000u - ((sgn * 5u * 0x100u) << 8)));
        EXPECT_EQ(gt_hex(k.f.get32(bu::D + 8)), gt_hex(0x00500000u - ((2u * 0x80u) << 8)));
        EXPECT_EQ(k.f.get8(bu::D + 52), 9u);
        EXPECT_EQ(k.f.get16(bu::D + 50), 0x1850u);
        EXPECT_EQ(k.f.get8(bu::D + 55), facing);
        EXPECT_EQ(k.f.get16(bu::D + 46), 0x22u);
        EXPECT_EQ(k.f.get32(bu::E + 4), 0xFFFFFFFFu);  // no line request from here
    }
}

// 0609E36E and 0609E3AE: kind 3BCC's swing on frame 1 past its first and its second sprite: the rest of
// the row (from the sprite's X), then the later frames' tests, which fail.
TEST(St271InnerPoints, SwingRestOfFrameOne) {
    constexpr uint32_t X = 0x01000000u, Y = 0x00800000u, D = game::SPAWN_REQUEST;
    struct placed {
        uint32_t x, y, rot;
        bool operator==(const placed &) const = default;
    };
    struct row {
        uint32_t entry;
        std::vector<placed> objects;
    };
    const row rows[] = {
        {0x0609E36Eu, {{X + 10240 * 32, Y - 5120 * 16, 384}, {X + 5120 * 32, Y, 0}, {X + 16384 * 32, Y, 0}}},
        {0x0609E3AEu, {{X + 5120 * 32, Y, 0}, {X + 16384 * 32, Y, 0}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st271_module);
        clear(f);
        f.fill(D, D + 56, 0xEE);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put16(A + act::SCALE_X, 32);
        f.put16(A + act::SCALE_Y, 16);
        f.put8(A + act::FRAME, 1);
        std::vector<placed> objects;
        f.stub(0x0609FAE4u, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], D);
            objects.push_back({f.get32(D + 4), f.get32(D + 8), f.get16(D + 44)});
        });
        f.c.r[12] = 0, f.c.r[13] = D, f.c.r[14] = A;
        gt_run_inside(f, w.entry, 6, 4);
        EXPECT_TRUE(objects == w.objects);
    }
}

// 060A18C8: fighter A's control task at state 17's landing test, among its loads: on or below the floor
// the ground state 16 (R8), above it state 17 stays.
TEST(St271InnerPoints, FighterAControlLandingTest) {
    for (int32_t h : {0x00400000, 0x00500000, 0x00300000}) {
        SCOPED_TRACE(h);
        guest_fixture f(&st271_module);
        clear(f);
        f.put32(A + act::FLOOR, 0x00400000);
        f.put32(A + act::HEIGHT, (uint32_t)h);
        f.put16(C + ctl::STATE, 17);
        f.c.r[8] = 16, f.c.r[13] = C, f.c.r[14] = A;
        f.c.r[0] = 0x12345678u, f.c.r[2] = 0x7FFFFFFFu;  // not the loads' values
        gt_run_inside(f, 0x060A18C8u, 8, 7);
        EXPECT_EQ(f.get16(C + ctl::STATE), h >= 0x00400000 ? 16u : 17u);
        EXPECT_TRUE(f.calls.empty());
    }
}

// The satellites' recorders: the kernel's arithmetic as the kernel does it, the rest logged.
void satellite_world(guest_fixture &f) {
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &x) { x.r[0] = x.r[0] ? (uint32_t)((int32_t)x.r[1] % (int32_t)x.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    for (uint32_t g :
         {game::F_060780CA, game::F_0606E4F8, game::F_0606E338, k0::F_060082B4, game::F_060783EC,
          game::F_0606D66E, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8})
        f.stub(g);
}
constexpr uint32_t Q = game::SPAWN_REQUEST;

// 060A6550: the carrying satellite (mode 2) at its depth's steering: the goal depth is the opponent's
// (R13), whatever R7 holds; past the steering a phase other than 0 and 1 ends the call.
TEST(St271InnerPoints, SatelliteCarryDepthSteering) {
    guest_fixture f(&st271_module);
    clear(f);
    satellite_world(f);
    f.put8(A + act::PHASE, 2);
    f.put32(O + act::DEPTH, 0x00100000);
    f.put32(A + 156, 0x8000);
    f.c.r[7] = 0xFFF00000u;
    f.c.r[13] = O, f.c.r[14] = A;
    gt_run_inside_zeros(f, 0x060A6550u, 6, 5, 3);
    EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), "00008000");
    EXPECT_TRUE(f.calls.empty());
}

// The trail's request fields from the satellite at A (X 0x01000000, height 0x00800000, depth 0x00300000,
// scale 0x100, +174 = 5, facing 0) with display word `word`.
void satellite_at(guest_fixture &f) {
    clear(f);
    f.fill(Q, Q + 56, 0xEE);
    satellite_world(f);
    f.put32(A + 8, O);
    f.put32(A + act::X, 0x01000000);
    f.put32(A + act::HEIGHT, 0x00800000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::DEPTH_BIAS, 5);
    f.put16(A + act::MODE_TIMER, 4);
    f.put16(O + act::GAUGE, 3);
}
void expect_trail(const guest_fixture &f, uint16_t word) {
    EXPECT_EQ(gt_hex(f.get32(Q + 4)), "01000000");
    EXPECT_EQ(gt_hex(f.get32(Q + 8)), "00800000");
    EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00300000");
    EXPECT_EQ(f.get16(Q + 42), 0x80u);
    EXPECT_EQ(f.get16(Q + 46), 6u);
    EXPECT_EQ(f.get8(Q + 52), 11u);
    EXPECT_EQ(f.get8(Q + 54), 0u);
    EXPECT_EQ(f.get8(Q + 55), 0u);
    EXPECT_EQ(f.get16(Q + 50), word);
}

// 060A6630: the carrying satellite's trail at its second part (R0 = 124, R4 = the request): all its
// fields, the trail, then the rest of the attack frame (no object at count 4: the gauge and the count).
TEST(St271InnerPoints, SatelliteCarryTrailSecondPart) {
    guest_fixture f(&st271_module);
    satellite_at(f);
    f.put8(A + act::PHASE, 1);
    f.c.r[0] = 124, f.c.r[4] = Q;
    f.c.r[13] = O, f.c.r[14] = A;
    gt_run_inside_zeros(f, 0x060A6630u, 6, 5, 3);
    expect_trail(f, 0x1850);
    EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_060780CA}));
    EXPECT_EQ(f.calls[0].r[4], Q);
    EXPECT_EQ(f.get16(O + act::GAUGE), 2u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 5u);
}

// 060A6D60: the homing satellite's flight trail (R3 = its height, R12 = the request): all its fields, the
// trail, the hit renewal on a count of 4, the two boxes, the gauge and the count.
TEST(St271InnerPoints, SatelliteHomingFlightTrail) {
    guest_fixture f(&st271_module);
    satellite_at(f);
    f.put8(A + act::PHASE, 1);
    f.c.r[3] = 0x00800000, f.c.r[12] = Q, f.c.r[14] = A;
    gt_run_inside_zeros(f, 0x060A6D60u, 6, 5, 3);
    expect_trail(f, 0x1890);
    EXPECT_EQ(gt_call_order(f),
              (std::vector<uint32_t>{game::F_060780CA, k0::F_0601B7A4, game::F_0606E4F8, game::F_0606E338}));
    EXPECT_EQ(f.get32(A + act::CONTACT), 0xFFFFFFFFu);
    EXPECT_EQ(f.get16(O + act::GAUGE), 2u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 5u);
}

// 060A7034: the satellites' handler at the volley: the sound, the shot request, four shots, the release.
TEST(St271InnerPoints, SatelliteVolley) {
    guest_fixture f(&st271_module);
    satellite_at(f);
    f.put8(A + act::ACTION, 253);
    f.put8(A + act::FACING, 1);
    f.put16(A + act::STATE, 1);
    f.c.r[14] = A;
    gt_run_inside_zeros(f, 0x060A7034u, 8, 6, 1);
    EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{k0::F_060082B4, game::F_060783EC, game::F_060783EC,
                                                       game::F_060783EC, game::F_060783EC}));
    EXPECT_EQ(f.calls[0].r[4], 68u);
    EXPECT_EQ(f.get16(Q + 50), 0x1850u);
    EXPECT_EQ(f.get16(Q + 42), 0x200u);
    EXPECT_EQ(f.get8(Q + 55), 1u);
    EXPECT_EQ(f.get16(A + act::STATE), 2u);
}

// 060A713E: the satellites' handler at the odd reaction's call through R3 (R4 = the satellite), then the
// rest of the frame: the animation, the frame tail and the draw.
TEST(St271InnerPoints, SatelliteOddReactionCall) {
    guest_fixture f(&st271_module);
    satellite_at(f);
    f.put16(A + act::STATE, 1);
    f.put8(A + act::MOTION, 6);
    f.put16(A + act::TICKS, 1);
    f.stub(0x060A5D5Cu);
    f.c.r[3] = 0x060A5D5Cu, f.c.r[4] = 0, f.c.r[14] = A;
    gt_run_inside_zeros(f, 0x060A713Eu, 8, 6, 1);
    EXPECT_EQ(gt_call_order(f),
              (std::vector<uint32_t>{0x060A5D5Cu, game::F_0606D66E, k0::F_0601B7A4, game::F_0606D6DE,
                                     game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}));
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(gt_hex(f.calls[0].pr), "060A7142");
    EXPECT_EQ(f.get16(A + act::TICKS), 2u);
}

}  // namespace
