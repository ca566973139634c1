// Fighter kind C's own motion modes: the arc of mode 26 with its landing, the slides of modes 27 and 28
// with their effects, and the gauge special of mode 29 with its objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Tests the motion modes of fighter kind C step by step: an arc with its landing, two slides that
// leave effects, and a gauge special that creates objects. A run advances one tick, so the cases
// set frame, timer, speeds and flags and then compare position, calls and the spawn request at Q,
// a shared block the modes fill before the spawn routine is called. Further tests enter inside the
// routines with prepared registers and stack, to show that the work left from that point is done
// once and the frame is unwound. The spawn, sound, allocation and setter routines are stubs.
constexpr uint32_t A = 0x060C1000u, Q = game::SPAWN_REQUEST;

struct modes_rig {
    guest_fixture f{&st12vs_module};
    explicit modes_rig(const std::vector<uint32_t> &stubs) {
        for (uint32_t a : stubs) f.stub(a);
        f.fill(A, A + 440, 0);
        // The request is shared and not cleared by the modes, so the filler 0x77 separates fields
        // a mode writes from those it leaves as they were.
        f.fill(Q, Q + 56, 0x77);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

// Each moving row shows that the speed changes first and the position then uses the new speed.
// Rising forward, 5.0 plus -0.25 gives 4.75, so X grows by 0x4C000; the height speed goes from
// -5.0 to -4.75 and the height falls from 0x400000 to 0x3B4000, which is upward.
TEST(St12vsKindCModes, ArcSteps) {
    struct row {
        const char *name;
        // Below frame 3 the arc has not begun and only the end flag is looked at. A frame length
        // of 255 marks a held frame, the only kind on which the landing is accepted.
        uint8_t frame, landed, end, facing, frame_len;
        uint32_t vx, vh, height;
        // The branch depends on the height speed before the update. At 0 the actor counts as
        // falling: gravity drops from 0x4000 to 0x3000, and X stays where it is. While rising, an
        // X speed that would pass below 0 is held at 0.
        uint32_t x_after, vx_after, vh_after, ah_after, height_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t STAND = game::F_0606AA00, DUST = game::F_0607862C, FL = 0x00800000;
    // clang-format off
    const row rows[] = {
        {"the wind-up: nothing moves", 2, 0, 0, 0, 0, 0x50000, 0xFFFB0000, 0x400000, 0x1000000, 0x50000, 0xFFFB0000, 0x4000, 0x400000, {}},
        {"the wind-up honours the end", 1, 0, 1, 0, 0, 0x50000, 0xFFFB0000, 0x400000, 0x1000000, 0x50000, 0xFFFB0000, 0x4000, 0x400000, {STAND}},
        {"landed already: only the end test", 5, 1, 0, 0, 255, 0x50000, 0x10000, 0x900000, 0x1000000, 0x50000, 0x10000, 0x4000, 0x900000, {}},
        {"rising forward", 3, 0, 0, 0, 0, 0x50000, 0xFFFB0000, 0x400000, 0x104C000, 0x4C000, 0xFFFB4000, 0x4000, 0x3B4000, {}},
        {"rising backward", 3, 0, 0, 1, 0, 0x50000, 0xFFFB0000, 0x400000, 0xFB4000, 0x4C000, 0xFFFB4000, 0x4000, 0x3B4000, {}},
        {"rising, the speed spent: 0", 3, 0, 0, 0, 0, 0, 0xFFFF0000, 0x400000, 0x1000000, 0, 0xFFFF4000, 0x4000, 0x3F4000, {}},
        {"falling straight down at 0.1875", 4, 0, 0, 0, 0, 0x50000, 0, 0x400000, 0x1000000, 0x50000, 0x3000, 0x3000, 0x403000, {}},
        {"past the floor on a timed frame: sinking", 4, 0, 0, 0, 6, 0, 0x10000, FL, 0x1000000, 0, 0x13000, 0x3000, FL + 0x13000, {}},
        {"on a held frame: the landing", 4, 0, 0, 0, 255, 0, 0x10000, FL, 0x1000000, 0, 0x13000, 0x3000, FL, {DUST}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r({STAND, DUST});
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::PHASE, w.landed);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::FRAME_LEN, w.frame_len);
        // Starts at 3 so that the 0 expected on landing must have been written.
        r.f.put16(A + act::FRAME_TIMER, 3);
        r.f.put32(A + act::FLOOR, FL);
        r.f.put32(A + act::X, 0x1000000);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::VHEIGHT, w.vh);
        // -0.25 as a 16.16 value. It brakes the X speed while the actor rises; the facing only
        // decides whether the result is added to X or subtracted from it.
        r.f.put32(A + act::AX, 0xFFFFC000u);
        r.f.put32(A + act::AHEIGHT, 0x4000);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::DEPTH, 0x222222);
        r.f.put16(A + act::SCALE, 0x120);
        r.f.put16(A + act::DEPTH_BIAS, 7);
        r.run(st12vs::F_0609B436);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(r.called(), w.calls);
        // The dust call alone marks the landing, and with it the frame and the phase must both go
        // up by one. In the other rows neither may change.
        const bool landed = w.calls == std::vector<uint32_t>{DUST};
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame + (landed ? 1 : 0));
        EXPECT_EQ(r.f.get8(A + act::PHASE), w.landed + (landed ? 1 : 0));
        if (landed) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(Q));
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01000000");
            // The floor's height, not the 0x813000 the fall had reached: the actor is put back on
            // the floor before its position is copied into the request.
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(FL));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00222222");
            EXPECT_EQ(r.f.get16(Q + 42), 0x120u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
            EXPECT_EQ(r.f.get16(Q + 46), 7u);
            EXPECT_EQ(gt_hex(r.f.get32(Q + 16)), "77777777") << "no other field";
        }
    }
}

// Action 216's arc: 20 rising steps after the wind-up, the X speed 0 on the 20th, then the fall.
TEST(St12vsKindCModes, ArcOfAction216) {
    modes_rig r({game::F_0606AA00, game::F_0607862C});
    // Starts after the wind-up, so the first run already moves.
    r.f.put8(A + act::FRAME, 3);
    r.f.put32(A + act::FLOOR, 0x00800000);
    r.f.put32(A + act::HEIGHT, 0x00800000);
    // 5.0 forward and 5.0 upward, each changed by 0.25 per step, so both reach 0 on the same step,
    // 5.0 / 0.25 = 20. Since the X speed is reduced before it is added, the 20th step adds
    // nothing.
    r.f.put32(A + act::VX, 0x50000);
    r.f.put32(A + act::VHEIGHT, 0xFFFB0000u);
    r.f.put32(A + act::AX, 0xFFFFC000u);
    r.f.put32(A + act::AHEIGHT, 0x4000);
    int rising = 0;
    // Two steps more than the rise, so that the fall begins and its smaller gravity, 0x3000, can
    // be checked below.
    for (int step = 1; step <= 22; ++step) {
        SCOPED_TRACE(step);
        // Counted before the run because the step chooses between rising and falling by the speed
        // it finds on entry. The 20th step enters with -0.25 and still counts as rising, though it
        // ends at 0.
        if ((int32_t)r.f.get32(A + act::VHEIGHT) < 0) ++rising;
        r.run(st12vs::F_0609B436);
        // The step before is checked as well, so an X speed that reached 0 one step early would
        // fail too.
        if (step == 19 || step == 20) {
            EXPECT_EQ(r.f.get32(A + act::VX) == 0, step == 20);
        }
    }
    EXPECT_EQ(rising, 20);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00003000");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "002F8000") << "4.75 + 4.5 + ... + 0.25 ahead";
}

// The later the entry, the less is left to do. 0609B480 subtracts the speed from X, although the
// facing is 0, because the test on the facing lies before it. 0609B4C0 moves only the height, and
// the last two end in the landing's spawn.
TEST(St12vsKindCModes, ArcInnerEntries) {
    struct row {
        uint32_t entry;
        uint32_t x_after, height_after;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {0x0609B480, 0xFC0000, 0x7F0000, {}},
        {0x0609B4C0, 0x1000000, 0x7F0000, {}},
        {0x0609B4F2, 0x1000000, 0x800000, {game::F_0607862C}},
        {0x0609B526, 0x1000000, 0x800000, {game::F_0607862C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        modes_rig r({game::F_0606AA00, game::F_0607862C});
        // A filler other than the rig's, so that the position untouched by the last entry reads
        // 5A5A5A5A.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x5A);
        r.f.put16(A + act::DEPTH_BIAS, 0x0123);
        r.f.put32(A + act::FLOOR, 0x00800000);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(A + act::X, 0x1000000);
        r.f.put32(A + act::VX, 0x40000);
        // -1.0, with the acceleration left at 0, so the height goes from 0x800000 to 0x7F0000 and
        // stays clear of the floor.
        r.f.put32(A + act::VHEIGHT, 0xFFFF0000u);
        r.run(w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(r.called(), w.calls);
        if (w.calls.empty()) continue;
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(game::SPAWN_REQUEST));
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 0x0123u) << "the draw order, the last field";
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 4)), w.entry == 0x0609B526 ? "5A5A5A5A" : "01000000")
            << "the position lies before the last field";
    }
}

// Both slides share one pattern: the end flag comes first, then a range of frames that move the
// actor, then chosen frames that spawn an effect. The effect appears only while the frame timer is
// 0, so it comes once per frame and not on each tick of it.
TEST(St12vsKindCModes, Slides) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        uint16_t timer;
        uint32_t x_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t M27 = st12vs::F_0609B544, M28 = st12vs::F_0609B628, STAND = game::F_0606AA00,
                   FX = game::F_06077FFC;
    // clang-format off
    const row rows[] = {
        {"the end wins: standing, the new choice", M27, 5, 1, 0, 0, 0x1000000, {STAND}},
        {"frame 0: nothing", M27, 0, 0, 0, 0, 0x1000000, {}},
        {"mode 27, frame 1: the move and an effect", M27, 1, 0, 0, 0, 0x1040000, {FX}},
        {"mode 27, frame 5 later in the frame: the move only", M27, 5, 0, 0, 2, 0x1040000, {}},
        {"mode 27, frame 7 facing 1", M27, 7, 0, 1, 0, 0xFC0000, {}},
        {"mode 27, frame 8: the slide over", M27, 8, 0, 0, 0, 0x1000000, {}},
        {"mode 28, frame 9: the move and an effect", M28, 9, 0, 1, 0, 0xFC0000, {FX}},
        {"mode 28, frame 13: an effect", M28, 13, 0, 0, 0, 0x1040000, {FX}},
        {"mode 28, frame 16: the slide over", M28, 16, 0, 0, 0, 0x1000000, {}},
        {"mode 28, the end", M28, 16, 1, 0, 0, 0x1000000, {STAND}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r({STAND, FX});
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::X, 0x1000000);
        r.f.put32(A + act::VX, 0x40000);
        r.f.put32(A + act::HEIGHT, 0x700000);
        r.f.put32(A + act::DEPTH, 0x333333);
        // Doubling 0xFF80 gives 0x1FF00, which does not fit a word; the request must hold the low
        // half, 0xFF00.
        r.f.put16(A + act::SCALE, 0xFF80);
        r.f.put16(A + act::DEPTH_BIAS, 9);
        r.run(w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(r.called(), w.calls);
        // Both bytes are written only on the end of the animation, together with the change to
        // standing. Leaving them alone during the slide is part of the contract.
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.end ? 7u : 0u);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.end ? 1u : 0u);
        if (w.calls == std::vector<uint32_t>{FX}) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(Q));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            // The request carries the position after the move of this tick, 0x1040000 for facing
            // 0, so the effect is not one step behind the actor.
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(w.x_after));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00700000");
            EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00333333");
            // Six long words from +16 to +36 must be cleared, since the shared block would
            // otherwise pass on values from an earlier request.
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(Q + o), 0u) << o;
            EXPECT_EQ(r.f.get16(Q + 42), 0xFF00u) << "twice the scale";
            EXPECT_EQ(r.f.get8(Q + 52), 0x41u);
            EXPECT_EQ(r.f.get8(Q + 54), 0u);
            EXPECT_EQ(r.f.get16(Q + 50), 0x80u);
            // The flag is the reverse of the facing: facing 0 gives 1 and facing 1 gives 0.
            EXPECT_EQ(r.f.get8(Q + 55), 1u - w.facing);
            EXPECT_EQ(r.f.get16(Q + 46), 9u);
            EXPECT_EQ(r.f.get32(Q), 0x77777777u) << "the owner not written";
            EXPECT_EQ(r.f.get16(Q + 40), 0x7777u);
            EXPECT_EQ(r.f.get16(Q + 48), 0x7777u);
        }
    }
    // The inner entries under the frame of R14 and PR, R14 the actor.
    struct inner {
        uint32_t entry;
        uint8_t frame;
        std::vector<uint32_t> calls;
        uint8_t checks;
    };
    for (const inner &w :
         {inner{0x0609B552u, 3, {STAND}, 7}, inner{0x0609B63Au, 3, {}, 7}, inner{0x0609B5C0u, 5, {FX}, 0},
          inner{0x0609B6A8u, 13, {FX}, 0}, inner{0x0609B6A8u, 6, {}, 0}, inner{0x0609B604u, 5, {FX}, 0},
          inner{0x0609B604u, 1, {FX}, 0}, inner{0x0609B704u, 13, {FX}, 0}, inner{0x0609B704u, 9, {FX}, 0}}) {
        SCOPED_TRACE(gt_hex(w.entry));
        modes_rig r({STAND, FX});
        r.f.put8(A + act::FRAME, w.frame);
        // PR is pushed last and popped first. The markers end in 0E for R14 and 10 for the return
        // address.
        for (uint32_t v : {0xA5A5000Eu, 0xA5A50010u}) r.f.push_arg(v);
        // The X speed stays 0, so the X in the request must equal this value unchanged.
        r.f.put32(A + act::X, 0x1230000);
        r.f.put16(A + act::DEPTH_BIAS, 9);
        r.f.c.r[14] = A;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.checks);
        if (w.calls == std::vector<uint32_t>{FX}) {  // the request whole, then the spawn as the tail
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(Q));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), "A5A5000E") << "the frame popped at the spawn";
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01230000");
            EXPECT_EQ(r.f.get8(Q + 52), 0x41u);
            EXPECT_EQ(r.f.get16(Q + 46), 9u);
        }
    }
}

// The special works on three events, each on the first tick of its frame or at the end flag. Frame
// 2 makes an attack object and a follower, frame 5 a second attack object, and the end goes to
// action 9 or to standing by the sign of the gauge. A failed allocation skips only the object
// concerned.
TEST(St12vsKindCModes, GaugeSpecial) {
    struct row {
        const char *name;
        uint8_t frame, end;
        // The gauge is a signed word: 0xFFE0 is -32 and leads to action 9, whereas 0 counts as not
        // below zero and leads to standing.
        uint16_t timer, gauge;
        // 0 stands for an allocation that found no room.
        std::vector<uint32_t> objects;  // what each allocation answers
        std::vector<uint32_t> handlers, tail;
    };
    const uint32_t O1 = 0x060C3000u, O2 = 0x060C3200u, ATTACK = game::F_0607D306, FOLLOW = game::F_0607CBDA;
    // clang-format off
    const row rows[] = {
        {"the end with the gauge below 0: action 9", 3, 1, 0, 0xFFE0, {}, {}, {game::F_0606C4EC}},
        {"the end with the gauge at 0: standing", 3, 1, 0, 0, {}, {}, {game::F_0606AA00}},
        {"a later tick of frame 2: nothing", 2, 0, 1, 0, {}, {}, {}},
        {"frame 2: the attack object, the sound, the follower", 2, 0, 0, 0, {O1, O2}, {ATTACK, FOLLOW}, {}},
        {"frame 2, no room for the attack object: the follower still", 2, 0, 0, 0, {0, O2}, {ATTACK, FOLLOW}, {}},
        {"frame 5: the second attack object, the stat copy as the tail", 5, 0, 0, 0, {O1}, {ATTACK}, {game::F_0606F434}},
        {"frame 5, no room", 5, 0, 0, 0, {0}, {ATTACK}, {}},
        {"frame 3: nothing", 3, 0, 0, 0, {}, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r({game::F_0606C4EC, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                     game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4});
        // Rounds a size in bytes up to blocks of 128, so the allocation below can check that it
        // receives the count, 3 here, rather than the size.
        r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        size_t at = 0;
        std::vector<uint32_t> handlers;
        // Checks the arguments on every allocation and records the handler, which tells an attack
        // object from the follower. at() throws on an allocation the row does not expect.
        r.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            handlers.push_back(c.r[7]);
            c.r[0] = w.objects.at(at++);
        });
        // The objects start at zero, so a value found in them later was written by the special or
        // by a stub.
        for (uint32_t o : {O1, O2}) r.f.fill(o, o + 320, 0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::GAUGE, w.gauge);
        // The byte at +268 scales the bonus: 8 x 3 = 24, so a scale of 0x100 becomes 0x118 on the
        // attack objects.
        r.f.put8(A + 268, 3);
        r.f.put8(A + act::FACING, 1);
        r.f.put32(A + act::X, 0x1000000);
        r.f.put32(A + act::HEIGHT, 0x800000);
        r.f.put32(A + act::DEPTH, 0x444444);
        r.f.put16(A + act::SCALE, 0x100);
        r.f.put16(A + act::SCALE_X, 0x100);
        r.f.put16(A + act::SCALE_Y, 0x100);
        r.f.put16(A + act::DEPTH_BIAS, 5);
        r.f.put8(A + act::BIT, 0x21);
        r.f.put8(A + act::SAVED_SIDE, 0x22);
        r.run(st12vs::F_0609B710);
        EXPECT_EQ(handlers, w.handlers);
        const size_t sounds = st12vs_calls_to(r.f, k0::F_060082B4).size();
        // The sound belongs to the first attack object and is left out when that one could not be
        // made, even if the follower still is.
        EXPECT_EQ(sounds, (w.frame == 2 && !w.objects.empty() && w.objects[0]) ? 1u : 0u);
        std::vector<uint32_t> copies;  // the stat copies' objects, each from the actor
        for (const call_rec &c : r.f.calls) {
            if (c.addr != game::F_0606F434) continue;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            copies.push_back(c.r[5]);
        }
        std::vector<uint32_t> made;
        for (uint32_t o : w.objects) {
            if (o) made.push_back(o);
        }
        // One stat copy for each object that was really made, in the order of making. A failed
        // allocation must not lead to a copy into address 0.
        EXPECT_EQ(copies, made);
        for (uint32_t t : w.tail) {
            ASSERT_FALSE(r.f.calls.empty());
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(r.f.calls.back().addr, t);
            // The last call leaves the routine's own return address in PR, so the frame must
            // already be unwound when it is reached.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        // Both handlers are present even when the first allocation failed, so this also covers a
        // follower made without an attack object. The actor must be linked to the follower and not
        // to the attack object.
        if (w.frame == 2 && w.handlers.size() == 2) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::STATUS_OBJ)), gt_hex(O2)) << "the follower linked";
            EXPECT_EQ(r.f.get16(O2 + obj::FRAME_TIMER), 0x38u);
            EXPECT_EQ(gt_hex(r.f.get32(O2 + obj::PARENT)), gt_hex(A));
            EXPECT_EQ(r.f.get16(O2 + obj::SCALE), 0x100u) << "no bonus";
            EXPECT_EQ(r.f.get16(O2 + obj::DEPTH_BIAS), 5u);
            if (w.objects[0]) {
                EXPECT_EQ(r.f.get16(O1 + obj::COLOUR), 0x1850u);
                EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::X)), "01000000");
                // 0x6A0000 is 106.0, subtracted because smaller heights are higher up: the object
                // appears at 22.0.
                EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::HEIGHT)), gt_hex(0x800000u - 0x6A0000u));
                EXPECT_EQ(r.f.get16(O1 + obj::SCALE), 0x118u) << "the bonus 8 x 3";
                // One more than the actor's 5, while the follower keeps the 5 itself.
                EXPECT_EQ(r.f.get16(O1 + obj::DEPTH_BIAS), 6u);
                EXPECT_EQ(r.f.get16(O1 + obj::COUNTER), 16u);
                EXPECT_EQ(r.f.get16(O1 + obj::HEADING), 0u);
                EXPECT_EQ(r.f.get8(O1 + obj::BIT), 0x21u);
                EXPECT_EQ(r.f.get8(O1 + obj::SAVED_SIDE), 0x22u);
            }
        }
        if (w.frame == 5 && w.objects == std::vector<uint32_t>{O1}) {
            // 0x240000 is 36.0. It is subtracted because the facing is 1; the first attack object,
            // at frame 2, takes the actor's X without an offset.
            EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::X)), gt_hex(0x1000000u - 0x240000u))
                << "facing 1: to the left";
            EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::HEIGHT)), gt_hex(0x800000u - 0x400000u));
            EXPECT_EQ(r.f.get16(O1 + obj::HEADING), 0x100u);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(O1));
        }
    }
}

// The gauge special's inner entries under its frame and local word (the bonus 8), R14 the actor: the
// preparations' count and allocation returns, the fields from each last block clear's return, and the
// points inside the fields, which run the fields from their start.
TEST(St12vsKindCModes, GaugeSpecialInnerEntries) {
    // The two objects are told apart by address. O1 answers a request for an attack object and O2
    // one for a follower, but some rows put O2 into R13 at frame 5, where it then plays the attack
    // object.
    const uint32_t O1 = 0x060C3000u, O2 = 0x060C3200u, ATTACK = game::F_0607D306, FOLLOW = game::F_0607CBDA;
    struct row {
        uint32_t entry;
        uint8_t frame;
        // R0 matters only where an entry follows a call directly. At 0609B866 it is the
        // allocator's answer: O2 is filled in and linked, and 0 means no room, so nothing is
        // copied or linked.
        uint32_t r0, r13;                // the count or the new object; the object in R13
        std::vector<uint32_t> handlers;  // the allocations made (each answers the next of O1, O2)
        std::vector<uint32_t> copies;    // the objects whose stats are copied, in order
        uint32_t tail;                   // the tail call, 0: a return
        uint32_t linked;                 // the actor's +196 after the run
    };
    // clang-format off
    const row rows[] = {
        {0x0609B744, 3, 0, 0, {}, {}, game::F_0606C4EC, 0},
        {0x0609B7B2, 2, 0, 0, {ATTACK, FOLLOW}, {O1, O2}, 0, O2},
        {0x0609B7E2, 2, 0, O1, {FOLLOW}, {O1, O2}, 0, O2},
        {0x0609B80E, 2, 0, O1, {FOLLOW}, {O1, O2}, 0, O2},
        {0x0609B854, 2, 0, O1, {FOLLOW}, {O2}, 0, O2},
        {0x0609B858, 2, 3, O1, {FOLLOW}, {O2}, 0, O2},
        {0x0609B866, 2, O2, 0, {}, {O2}, 0, O2},
        {0x0609B866, 2, 0, 0, {}, {}, 0, 0},
        {0x0609B884, 2, 0, O2, {}, {O2}, 0, O2},
        {0x0609B898, 2, 0, O2, {}, {O2}, 0, O2},
        {0x0609B8B6, 2, 0, O2, {}, {O2}, 0, O2},
        {0x0609B8CA, 2, 0, 0, {}, {}, 0, 0},
        {0x0609B8CA, 5, 0, 0, {ATTACK}, {O1}, game::F_0606F434, 0},
        {0x0609B8E8, 5, 0, 0, {ATTACK}, {O1}, game::F_0606F434, 0},
        {0x0609B94C, 5, 0, O2, {}, {O2}, game::F_0606F434, 0},
        {0x0609B998, 5, 0, O2, {}, {O2}, game::F_0606F434, 0},
        {0x0609B9A4, 5, 0, O2, {}, {O2}, game::F_0606F434, 0},
    };
    // clang-format on
    // Where each preparation's calls return: the count, the allocation and the last block clear.
    const std::vector<std::pair<uint32_t, uint32_t>> returns = {
        {0x0609B7B2u, 0x0609B7E2u}, {0x0609B854u, 0x0609B884u}, {0x0609B8E8u, 0x0609B918u}};
    for (const row &w : rows) {
        // Frame and R0 are part of the trace because some entries occur twice and differ only in
        // these.
        SCOPED_TRACE(gt_hex(w.entry) + " frame " + std::to_string(w.frame) + " R0 " + gt_hex(w.r0));
        modes_rig r({game::F_0606C4EC, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                     game::F_0606CDB8, game::F_0606F434, k0::F_060082B4});
        // A fixed count is enough here. The allocation stub checks that 3 arrives in R6, also for
        // the entry that starts with the count already in R0.
        r.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        std::vector<uint32_t> handlers;
        r.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[6], 3u) << "the count handed on";
            handlers.push_back(c.r[7]);
            // Answers by handler, not by position, because a late entry may skip the first
            // allocation and the follower must be O2 all the same.
            c.r[0] = c.r[7] == FOLLOW ? O2 : O1;
        });
        for (uint32_t o : {O1, O2}) r.f.fill(o, o + 320, 0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::SCALE, 0x100);
        r.f.put16(A + act::SCALE_X, 0x100);
        r.f.put16(A + act::SCALE_Y, 0x100);
        r.f.put32(A + act::X, 0x1000000);
        r.f.put32(A + act::HEIGHT, 0x800000);
        // The nine saved words are R14 down to R8, then 0x10 in the place of PR and 0x11 in that
        // of MACL. The epilogue takes them back in reverse order, after the local word.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u, 0x11u}) r.f.push_arg(0xA5A50000u + v);
        r.f.push_arg(0x00080000u);  // the local word: the bonus 8 in its first halfword
        r.f.c.r[14] = A;
        r.f.c.r[0] = w.r0;
        // Where a row gives no object, R13 holds its marker, so an entry that wrongly used it
        // before setting it would write to a foreign address.
        r.f.c.r[13] = w.r13 ? w.r13 : 0xA5A5000Du;
        const uint32_t next = r.f.run_raw(w.entry);
        EXPECT_EQ(handlers, w.handlers);
        std::vector<uint32_t> copies;
        for (const call_rec &k : r.f.calls) {
            // A call whose return address equals the entry would come back to the point where the
            // run began and repeat the work after it, for instance a second copy of the stats.
            EXPECT_NE(gt_hex(k.pr), gt_hex(w.entry))
                << gt_hex(k.addr) << " returns to the entry: a step run again";
            if (k.addr == game::F_0606F434) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                copies.push_back(k.r[5]);
            }
        }
        EXPECT_EQ(copies, w.copies);
        // Every preparation run from its start returns at the follower's entries and its fields' start.
        for (const auto &[s, fields] : returns) {
            // An entry beyond the start of a preparation does not run that preparation from its
            // beginning, so its full set of return addresses cannot be expected.
            if (w.entry > s || s > 0x0609B8E8u) continue;
            // The third preparation belongs to frame 5 and the first two to frame 2; only the ones
            // the row's frame can reach are checked.
            if (s == 0x0609B8E8u && w.frame != 5) continue;
            if (s != 0x0609B8E8u && w.frame != 2) continue;
            std::vector<uint32_t> prs;
            for (const call_rec &k : r.f.calls) prs.push_back(k.pr);
            auto has = [&](uint32_t a) { return std::find(prs.begin(), prs.end(), a) != prs.end(); };
            // A call on the SH-2 returns past its delay slot, 4 bytes after the call instruction.
            // For the start 0609B7B2 the count must return to 0609B7B6 and the allocation to
            // 0609B7C4.
            EXPECT_TRUE(has(s + 4)) << gt_hex(s) << ": the count returns 4 bytes on";
            EXPECT_TRUE(has(s + 0x12)) << gt_hex(s) << ": the allocation returns 0x12 bytes on";
            EXPECT_TRUE(has(fields)) << gt_hex(s) << ": the last clear returns at the fields";
        }
        if (w.tail == 0) {
            EXPECT_EQ(gt_hex(next), "A5A50010");
        } else {
            // A tail call must find the frame gone: PR and R14 already hold the caller's values
            // when the last stub is entered, and not only after the run.
            ASSERT_FALSE(r.f.calls.empty());
            EXPECT_EQ(r.f.calls.back().addr, w.tail);
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), "A5A50010") << "the tail call returns to the caller";
            EXPECT_EQ(gt_hex(r.f.calls.back().r[14]), "A5A5000E");
        }
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        // MACL is saved with the registers, so the routine may multiply freely but has to hand the
        // caller's value back.
        EXPECT_EQ(gt_hex(r.f.c.macl), "A5A50011") << "MACL back";
        // Entry 0609B8CA lies past the follower's link, so the actor's field says nothing about
        // that row.
        if (w.frame == 2 && w.tail == 0 && w.entry != 0x0609B8CAu) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::STATUS_OBJ)), gt_hex(w.linked));
        }
        // The objects' fields, however the entry came to them.
        for (uint32_t o : copies) {
            // O2 is the follower only at frame 2. At frame 5 it stands in R13 as an attack object
            // and must get the colour, the bonus and the heading.
            if (o == O2 && w.frame == 2) {
                EXPECT_EQ(r.f.get16(o + obj::FRAME_TIMER), 0x38u) << "the follower's count";
                EXPECT_EQ(gt_hex(r.f.get32(o + obj::PARENT)), gt_hex(A));
                EXPECT_EQ(r.f.get16(o + obj::SCALE), 0x100u) << "the follower: no bonus";
            } else {
                EXPECT_EQ(r.f.get16(o + obj::COLOUR), 0x1850u);
                // The scale 0x100 plus the 8 taken from the local word. The byte at +268 is 0
                // here, so a bonus worked out again from it would not give this result.
                EXPECT_EQ(r.f.get16(o + obj::SCALE), 0x108u) << "the bonus from the local word";
                EXPECT_EQ(gt_hex(r.f.get32(o + obj::PARENT)), gt_hex(A));
                // The same fields serve both attack objects; frame 5 differs by a heading of 0x100
                // and a height of 64.0 above the actor instead of 106.0.
                EXPECT_EQ(r.f.get16(o + obj::HEADING), w.frame == 5 ? 0x100u : 0u);
                EXPECT_EQ(gt_hex(r.f.get32(o + obj::HEIGHT)),
                          gt_hex(0x800000u - (w.frame == 5 ? 0x400000u : 0x6A0000u)));
            }
        }
    }
}

}  // namespace
