// Cases of ST013.BIN's second stage kind's motion mode 28 (the charge in step 4, the glow, the release in
// step 5 and the camera tip of the reach), which ST013.BIN holds at the model's addresses and ST222.BIN
// (its kind B) 0x50 lower (guest/common/stage_held_st013_kind2_charge.cpp). Each module's test names its
// module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/camera_full.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

// Drives the charge routine one frame at a time and checks its spawns, the actor's fields, the
// record it claims and the camera's point list. A charge object puts an actor in a chosen step and
// tick; a case then adjusts RAM or replaces a stub, calls run and reads the results. Step 4 grows
// the charge at A + 156 and hands over to step 5, whose tick 0 releases it and claims a record,
// and whose later ticks count down while placing that record and a camera point. The kernel
// routine declared here really runs, so a crowded task table makes the claim fail.
void m_0krnl_06009478(sh2_ctx *);

namespace stage_kind2_charge_cases {

inline constexpr uint32_t A = 0x060C1000u;
inline constexpr uint32_t D = 0x060978D0u, E = 0x06097908u;
// The byte at +0 counts the points. Their X, height and depth lie in three parallel arrays of 32
// words at +4, +132 and +260 (32 x 4 = 128 bytes apart), and the left and right screen edges are
// at +408 and +412.
inline constexpr uint32_t CAM = 0x060976FCu;
inline constexpr uint32_t REC = k0::TASK_SIZE;
// With the whole table free, the claim is expected to take the record at index 0xB0.
inline constexpr uint32_t FIRST = k0::TASKS + 0xB0 * REC;

struct charge {
    // Has to stay declared before f: members are initialised in declaration order, and f is built
    // from held.m.
    stage_held_at held;
    guest_fixture f{held.m};
    std::vector<uint32_t> script;
    size_t drawn = 0;
    std::vector<uint32_t> order;  // the spawns, effects, sounds and point spends in call order
    charge(const stage_held_at &h, uint8_t step, uint16_t tick, uint32_t power = 0x800000) : held(h) {
        f.fill(A, A + 440, 0);
        f.put8(A + 87, step);
        f.put16(A + 84, tick);
        f.put32(A + 156, power);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, 0x00800000);
        f.put32(A + 132, 0x00330000);
        f.put16(A + 164, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0100);
        f.put16(A + 174, 0x0020);
        f.put16(A + 246, 100);
        f.put32(CAM + 408, 0x00800000);
        f.put32(CAM + 412, 0x01800000);
        // A state halfword of 0 marks a record as free, so each case starts with an empty table
        // unless it fills records itself.
        for (uint32_t i = 0; i < 640; ++i) f.put16(k0::TASKS + i * REC, 0);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < script.size() ? script[drawn++] : 0; });
        // This division is signed and truncates toward zero, which matters for a negative charge;
        // a divisor of 0 gives 0.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Bytes rounded up to blocks of 128: 384 gives (384 + 127) / 128 = 3.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00})
            f.stub(a);
        // These stubs log into order. A case that replaces one of them loses that entry unless its
        // own stub pushes the address too.
        for (uint32_t a :
             {game::F_06077FFC, game::F_060780CA, game::F_0606F9C2, k0::F_060082B4, game::F_0606D428})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
    }
    void run() {
        f.c.r[4] = A;
        f.run(held.at(0x0609CBD8u));
    }
};

inline void charge_phase(const stage_held_at &kind) {
    struct {
        const char *name;
        uint8_t rate;
        uint16_t tick, pressed;
        // Signed, since the charge goes on at 0 and ends only below it.
        int16_t gauge;
        std::vector<uint32_t> order;
        // Both values are (rate + 1) x 0x10000 / 3, cut to a whole number: 0x5555 for rate 0 and
        // 0x555555 for rate 255. The growth still counts on the frame that advances, though the
        // glow is then left out.
        uint32_t grown;
        bool advances;
    } rows[] = {
        {"rate 0, odd tick: a point, a glow",
         0,
         1,
         0,
         100,
         {game::F_0606D428, game::F_060780CA},
         0x5555,
         false},
        {"rate 255", 255, 1, 0, 100, {game::F_0606D428, game::F_060780CA}, 0x555555, false},
        {"tick 0: sound, spark, point, glow",
         0,
         0,
         0,
         100,
         {k0::F_060082B4, game::F_06077FFC, game::F_0606D428, game::F_060780CA},
         0x5555,
         false},
        {"release held at tick 1 holds",
         0,
         1,
         0x1000,
         100,
         {game::F_0606D428, game::F_060780CA},
         0x5555,
         false},
        {"release held at tick 2 advances",
         0,
         2,
         0x0004,
         100,
         {game::F_06077FFC, game::F_0606D428},
         0x5555,
         true},
        {"gauge at 0 goes on", 0, 3, 0, 0, {game::F_0606D428, game::F_060780CA}, 0x5555, false},
        {"negative gauge ends the charge", 0, 3, 0, -1, {game::F_0606D428}, 0x5555, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        charge k(kind, 4, r.tick);
        k.f.put8(A + 268, r.rate);
        k.f.put16(A + 420, r.pressed);
        k.f.put16(A + 246, (uint16_t)r.gauge);
        k.run();
        EXPECT_EQ(k.order, r.order);
        EXPECT_EQ(gt_hex(k.f.get32(A + 156)), gt_hex(0x800000u + r.grown));
        EXPECT_EQ(k.f.get8(A + 87), r.advances ? 5u : 4u);
        // On an advance the tick becomes 0xFFFF, one short of wrapping to 0 in 16 bits, and 0 is
        // the tick at which step 5 does its release.
        EXPECT_EQ(k.f.get16(A + 84), r.advances ? 0xFFFFu : r.tick);
        for (auto &call : k.f.calls)
            if (call.addr == game::F_0606D428) {
                EXPECT_EQ(call.r[5], 1u);
            }
    }
}

inline void spark_and_glow_fields(const stage_held_at &kind) {
    charge k(kind, 4, 0);
    k.f.put8(A + 187, 1);
    k.script = {96 + 5, 0x600000 + 0x1000, 0x10};  // k = 5 + 32; height +0x1000; depth -0x5FFFF0
    k.run();
    EXPECT_EQ(gt_hex(k.f.get32(D + 0)), gt_hex(A));
    // The actor faces 1 in this run, so the point lies down X at 0x00E00000; its height is
    // 0x00800000 - 0x300000 = 0x00500000.
    EXPECT_EQ(gt_hex(k.f.get32(D + 28)), gt_hex(0x01000000u - (0x100u << 13)));
    EXPECT_EQ(gt_hex(k.f.get32(D + 32)), gt_hex(0x00800000u - 0x100u * 0x3000u));
    EXPECT_EQ(k.f.get8(D + 54), 0u);  // the glow came last: +54 = 0
    // The spark's own random position, seen at its spawn.
    charge s(kind, 4, 0);
    uint32_t x = 0, y = 0, z = 0, w42 = 0, b52 = 0, b54 = 0;
    // The spark and the glow share the request at D, and the glow overwrites it later in the same
    // frame, so the spark's fields are copied out while its spawn is being called.
    s.f.stub(game::F_06077FFC, [&](sh2_ctx &) {
        x = s.f.get32(D + 4), y = s.f.get32(D + 8), z = s.f.get32(D + 12);
        w42 = s.f.get16(D + 42), b52 = s.f.get8(D + 52), b54 = s.f.get8(D + 54);
    });
    s.script = {96 + 5, 0x600000 + 0x1000, 0x10};
    s.run();
    // 37 x 0x100 << 8 is 0x250000, giving X 0x01250000.
    EXPECT_EQ(gt_hex(x), gt_hex(0x01000000u + ((37u * 0x100u) << 8)));
    EXPECT_EQ(gt_hex(y), gt_hex(0x00800000u - 0x300000u + 0x1000u));
    // The sum goes below zero and wraps to 0xFFD30010, a negative depth.
    EXPECT_EQ(gt_hex(z), gt_hex(0x00330000u + 0x10u - 0x600000u));
    EXPECT_EQ(w42, 0x40u);
    EXPECT_EQ(b52, 0x11u);
    EXPECT_EQ(b54, 0x13u);
    // The glow: the hand point and the charge as its scale.
    EXPECT_EQ(gt_hex(s.f.get32(D + 4)), gt_hex(0x01000000u + (0x100u << 13)));
    EXPECT_EQ(gt_hex(s.f.get32(D + 8)), gt_hex(0x00800000u - 0x300000u));
    // The frame's growth is added before the glow is made: 0x800000 + 0x5555 = 0x805555, which
    // scales down to 0x80.
    EXPECT_EQ(s.f.get16(D + 42), (0x805555u / 0x100u) / 0x100u);
    EXPECT_EQ(s.f.get8(D + 52), 0x0Bu);
    EXPECT_EQ(s.f.get16(D + 50), 0x1840u);
    EXPECT_EQ(s.f.get16(D + 46), 0x1Fu);
}

inline void end_and_idle_steps(const stage_held_at &kind) {
    for (uint8_t step : {4, 5}) {
        SCOPED_TRACE(testing::Message() << "the end in step " << (int)step);
        // Tick 0 would otherwise bring the sound and spark in step 4 or the release in step 5, so
        // an empty order shows that the end flag is tested before them.
        charge k(kind, step, 0);
        k.f.put8(A + 88, 1);
        k.run();
        EXPECT_TRUE(k.order.empty());
        EXPECT_EQ(k.f.calls.back().addr, game::F_0606AA00);
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr));
    }
    for (uint8_t step : {0, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "step " << (int)step);
        charge k(kind, step, 0);
        k.run();
        EXPECT_TRUE(k.order.empty());
        // With an empty list of allowed ranges, the other steps may not change any RAM.
        k.f.expect_ram_only({});
    }
}

inline void release_frame(const stage_held_at &kind) {
    struct {
        const char *name;
        uint32_t power;
        // The charge shifted down by 18 bits, less one for this frame: 0x800000 gives 32 - 1 = 31,
        // and 0x3F80000 gives 0xFE - 1 = 0xFD.
        uint16_t countdown_left;  // after this frame's count
        // An eighth of the charge, the amount a later frame takes off once the countdown is under
        // 8.
        uint32_t fade;
    } rows[] = {{"0x800000", 0x800000, 31, 0x100000}, {"0x3F80000 caps at 0xFE", 0x3F80000, 0xFD, 0x7F0000}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        charge k(kind, 5, 0, r.power);
        std::vector<uint16_t> kinds;
        uint32_t e12 = 0;
        // The three effects are sent one after another, so the kinds are collected per call, while
        // e12 keeps the value of the last one. For 0x800000 that is 0x01200000 - 0x200000 =
        // 0x01000000.
        k.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            k.order.push_back(game::F_0606F9C2);
            kinds.push_back((uint16_t)k.f.get16(c.r[4] + 24));
            e12 = k.f.get32(c.r[4] + 12);
        });
        k.run();
        EXPECT_EQ(k.order, (std::vector<uint32_t>{game::F_060780CA, game::F_0606F9C2, game::F_0606F9C2,
                                                  game::F_0606F9C2}));
        EXPECT_EQ(kinds, (std::vector<uint16_t>{0x1842, 0x1844, 0x1846}));
        EXPECT_EQ(gt_hex(e12), gt_hex(0x01000000u + (0x100u << 13) - (((r.power >> 18) * 0x100u) << 8)));
        EXPECT_EQ(k.f.get16(A + 180), r.countdown_left);
        EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex(r.fade));
        const uint32_t n = k.f.get32(A + 12);
        // An assert, because the reads below use n as the address of the new record.
        ASSERT_EQ(gt_hex(n), gt_hex(FIRST));
        EXPECT_EQ(gt_hex(k.f.get32(n + 4)), gt_hex(game::F_0607E040));
        EXPECT_EQ(k.f.get16(n + 160), 0x1840u);
        EXPECT_EQ(k.f.get16(n + 174), 0x24u);
        EXPECT_EQ(k.f.get16(n + 164), r.power / 0x100u / 0x100u);
        EXPECT_EQ(k.f.get16(n + 180), 0x100u);
        EXPECT_EQ(k.f.get16(n + 176), 0xFFu);
        EXPECT_EQ(gt_hex(k.f.get32(n + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.get32(n + 124)), gt_hex(0x01000000u + (0x100u << 13)));
        EXPECT_EQ(gt_hex(k.f.get32(A + 148)), "00100000");
        EXPECT_EQ(k.f.get8(A + 87), 5u);
    }
    {
        SCOPED_TRACE("no room: no record, no reach");
        charge k(kind, 5, 0);
        // Taking every third record leaves no more than two free neighbours anywhere in the range,
        // too few for the claim.
        for (uint32_t i = 0xB0; i < 0x210; i += 3) k.f.put16(k0::TASKS + i * REC, 1);
        k.run();
        EXPECT_EQ(k.f.get32(A + 12), 0u);
        EXPECT_EQ(k.f.get32(A + 148), 0u);
        EXPECT_EQ(k.f.get8(CAM), 0u);
    }
}

// The release frame with a negative charge -0x40001: the countdown is the charge shifted down by 18 bits,
// rounded toward zero first where the module's copy rounds (-1), else as it is (-2); the frame's count
// then lowers it once and moves the animation on.
inline void release_of_a_negative_charge(const stage_held_at &kind, bool rounds) {
    charge k(kind, 5, 0, 0xFFFBFFFFu);
    k.run();
    EXPECT_EQ(k.f.get16(A + 180), rounds ? 0xFFFEu : 0xFFFDu);
    EXPECT_EQ(k.f.get8(A + 87), 6u);
    // -0x40001 / 8 is truncated to -0x8000 for either value of rounds; only the countdown differs
    // between the copies.
    EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex((uint32_t)((int32_t)0xFFFBFFFFu / 8)));
}

inline void countdown_and_camera_tip(const stage_held_at &kind) {
    constexpr uint32_t N = 0x060C3000u;
    struct {
        const char *name;
        uint32_t x, left, right;
        uint8_t facing, event;
        int16_t countdown;
        uint16_t rec_state;
        bool tip;
        // The point lies 0x100000 from the actor along the facing, held that far inside both
        // edges. The right limit is applied first and the left one last: in the narrow row
        // 0x01100000 drops to 0x00F80000, then rises to 0x010F0000.
        uint32_t tip_x;
    } rows[] = {
        {"facing 0 ahead", 0x01000000, 0x00800000, 0x01800000, 0, 0, 20, 1, true, 0x01100000},
        {"facing 1 behind", 0x01000000, 0x00800000, 0x01800000, 1, 0, 20, 1, true, 0x00F00000},
        {"clamped at the right", 0x01700000, 0x00800000, 0x01800000, 0, 0, 20, 1, true, 0x01700000},
        {"narrow screen: the left wins", 0x01000000, 0x00FF0000, 0x01080000, 0, 0, 20, 1, true, 0x010F0000},
        {"on the left edge", 0x00800000, 0x00800000, 0x01800000, 0, 0, 20, 1, false, 0},
        {"on the right edge", 0x01800000, 0x00800000, 0x01800000, 0, 0, 20, 1, false, 0},
        {"event running", 0x01000000, 0x00800000, 0x01800000, 0, 1, 20, 1, false, 0},
        {"record ending: forgotten, still placed", 0x01000000, 0x00800000, 0x01800000, 0, 0, 20, 2, true,
         0x01100000},
        {"countdown at 8 tells the record", 0x01000000, 0x00800000, 0x01800000, 0, 0, 8, 1, true, 0x01100000},
        {"countdown at 0 ends the step", 0x01000000, 0x00800000, 0x01800000, 0, 0, 0, 1, true, 0x01100000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Tick 1 skips the release, so the case supplies the record, the countdown and the fade
        // that tick 0 would have set.
        charge k(kind, 5, 1);
        k.f.fill(N, N + 384, 0);
        k.f.put16(N + 2, r.rec_state);
        k.f.put32(A + 12, N);
        k.f.put32(A + 124, r.x);
        k.f.put8(A + 187, r.facing);
        k.f.put8(k0::STORY_EVENT, r.event);
        k.f.put32(CAM + 408, r.left);
        k.f.put32(CAM + 412, r.right);
        // Three points are already listed, so a new one gets index 3, which is 3 x 4 = 12 bytes
        // into each array, and the count becomes 4.
        k.f.put8(CAM, 3);
        k.f.put16(A + 180, (uint16_t)r.countdown);
        k.f.put32(A + 152, 0x1000);
        k.run();
        EXPECT_EQ(gt_hex(k.f.get32(A + 148)), "00100000");
        EXPECT_EQ(k.f.get8(CAM), r.tip ? 4u : 3u);
        if (r.tip) {
            EXPECT_EQ(gt_hex(k.f.get32(CAM + 4 + 12)), gt_hex(r.tip_x));
            EXPECT_EQ(gt_hex(k.f.get32(CAM + 132 + 12)), "00800000");
            EXPECT_EQ(gt_hex(k.f.get32(CAM + 260 + 12)), "00330000");
        }
        // A record in state 2 or above is dropped from the actor, yet it is still moved on this
        // frame, as the next check shows.
        EXPECT_EQ(gt_hex(k.f.get32(A + 12)), gt_hex(r.rec_state >= 2 ? 0u : N));
        EXPECT_EQ(gt_hex(k.f.get32(N + 124)), gt_hex(r.facing ? r.x - (0x100u << 13) : r.x + (0x100u << 13)));
        // The record's halfword is written just when the countdown stands at 8; in the other rows
        // it keeps the 0 of the fill.
        EXPECT_EQ(k.f.get16(N + 180), r.countdown == 8 ? 8u : 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 156)), gt_hex(r.countdown < 8 ? 0x800000u - 0x1000u : 0x800000u));
        // The countdown is lowered even from 0, where it wraps to 0xFFFF and the step moves on to
        // 6.
        EXPECT_EQ(k.f.get16(A + 180), (uint16_t)(r.countdown - 1));
        EXPECT_EQ(k.f.get8(A + 87), r.countdown == 0 ? 6u : 5u);
        EXPECT_EQ(k.f.get16(A + 84), r.countdown == 0 ? 0xFFFFu : 1u);
    }
}

// A full point list takes no more: the record is still placed and the countdown runs, but nothing of
// the camera record is written and the count stays 32.
inline void camera_tip_leaves_a_full_list_alone(const stage_held_at &kind) {
    constexpr uint32_t N = 0x060C3000u;
    charge k(kind, 5, 1);
    k.f.fill(N, N + 384, 0);
    k.f.put16(N + 2, 1);
    k.f.put32(A + 12, N);
    k.f.put32(A + 124, 0x01000000);
    // The actor stands strictly between the edges, no event runs and the record's state is 1, so
    // the full list is the one thing that holds the point back.
    camera_full_fill(k.f, CAM);
    k.f.put32(CAM + 408, 0x00800000);
    k.f.put32(CAM + 412, 0x01800000);
    k.f.put16(A + 180, 20);
    k.run();
    camera_full_expect_kept(k.f, CAM);
    EXPECT_EQ(k.f.get16(A + 180), 19u);
    EXPECT_EQ(gt_hex(k.f.get32(N + 124)), gt_hex(0x01000000u + (0x100u << 13)));
}

}  // namespace stage_kind2_charge_cases
