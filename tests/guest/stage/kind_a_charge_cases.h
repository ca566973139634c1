// Motion mode 29 of ST071.BIN's kind A, the charged shot, which ST071.BIN holds at the model's addresses
// and ST082.BIN (its fighter kind) 0x2FE8 higher, one body for both: the charge sub-steps, the release,
// the shot with its recoil and the end of the move. Each module's test names its module and shift and
// runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/leaper_cases.h"

namespace stage_kind_a_charge_cases {

using stage_leaper_cases::A;
using stage_leaper_cases::O;

using stage_leaper_cases::A;
using stage_leaper_cases::O;

// The shared cases' rig over this module, with the calls to one address.
struct rig : stage_leaper_cases::rig {
    explicit rig(const stage_held_at &kind) : stage_leaper_cases::rig(kind.m) {}
    // Copies the recorded calls to `addr` in the order they were made. It reads `f.calls` anew
    // each time, so a test that puts another list there, as shot_and_recoil does, is answered from
    // that list.
    std::vector<call_rec> calls_to(uint32_t addr) const {
        std::vector<call_rec> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k);
        return v;
    }
};

// Mode 29: the kernel's division, sine, cosine and absolute value answered here.
struct charge_rig : rig {
    explicit charge_rig(const stage_held_at &kind) : rig(kind) {
        // Dividend in R1, divisor in R0, the signed quotient back in R0, rounded toward zero. A
        // zero divisor answers 0, as the host's own division would be undefined.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // The negation is done unsigned, so 0x80000000 comes back unchanged instead of
        // overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Sine and cosine know angle 0x123 only. Any other angle answers 0xBAD, which then shows
        // as a wrong position in the request.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x123 ? 0x400u : 0xBADu; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x123 ? 0xFFFFFE00u : 0xBADu; });
        stub_all({game::F_060780CA, game::F_0606F9C2, game::F_0606D428, game::F_0606AA00, game::F_0606C4EC,
                  game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                  game::F_0606F434, k0::F_060082B4, k0::F_060094F4});
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00600000);
        // Scale 0x100 stands for 1.0, so K = scale x charge / 256 equals the charge itself: 0x100
        // x 64 / 256 = 64.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x40);
        f.put32(A + act::MOTION_WORD, 64);
        // With 0 the mode works through its frames; end_of_the_move sets 1 to reach the other
        // branch.
        f.put8(A + act::ANIM_END, 0);
        f.put8(A + act::FACING, 0);
        f.put16(A + act::PRESSED, 0);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
    }
};

// Runs one tick of frame 1 at timer 1 for each facing. The tick fills the same two request records
// several times, for two spawns and four trails, so the stubs copy the first request of each sort
// while it stands, and the checks on memory after the run see the last one.
inline void charge_sub_step(const stage_held_at &kind) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        charge_rig k(kind);
        // The bits above 0x123 have to be dropped before the sine and cosine calls, otherwise
        // their stubs answer 0xBAD.
        k.f.random_script({0xFC123});  // angle 0x123
        // The 0x77 pattern tells a field the mode wrote from one it left alone; the owner check
        // below rests on it.
        k.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        k.f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0x77);
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(A + act::FRAME_TIMER, 1);
        // All of the release buttons at once (0x1000, 4 and 1), so that only the timer can hold
        // the release back.
        k.f.put16(A + act::PRESSED, 0x1005);
        k.f.put8(A + act::FACING, facing);
        // The request at the first spawn: X, height, depth, action, byte +54, word +46.
        std::vector<uint32_t> first;
        k.f.stub(game::F_060780CA, [&](sh2_ctx &) {
            // Later spawns overwrite the same record, so only the first is copied here; the second
            // is read from memory after the run.
            if (!first.empty()) return;
            for (uint32_t off : {4u, 8u, 12u}) first.push_back(k.f.get32(game::SPAWN_REQUEST + off));
            first.push_back(k.f.get8(game::SPAWN_REQUEST + 52));
            first.push_back(k.f.get8(game::SPAWN_REQUEST + 54));
            first.push_back(k.f.get16(game::SPAWN_REQUEST + 46));
            first.push_back(k.f.get16(game::SPAWN_REQUEST + 42));
            first.push_back(k.f.get16(game::SPAWN_REQUEST + 50));
            first.push_back(k.f.get8(game::SPAWN_REQUEST + 55));
        });
        std::vector<uint32_t> trail, kinds;  // the first trail's two points; every trail's kind and range
        k.f.stub(game::F_0606F9C2, [&](sh2_ctx &) {
            if (trail.empty())
                for (uint32_t off = 0; off < 24; off += 4)
                    trail.push_back(k.f.get32(game::EFFECT_REQUEST + off));
            kinds.push_back(k.f.get16(game::EFFECT_REQUEST + 24));
            kinds.push_back(k.f.get16(game::EFFECT_REQUEST + 26));
        });
        k.run(kind.at(st071::F_0609ABAC));
        // DX = X -+ 0x3C0000, DH = height - 0x2C0000, K = 64.
        const uint32_t dx = facing ? 0x00C40000u : 0x013C0000u, dh = 0x00240000u;
        const auto spawns = k.calls_to(game::F_060780CA);
        ASSERT_EQ(spawns.size(), 2u);
        // The values follow the order of the pushes in the stub, not of the offsets. 0x3F is the
        // actor's depth bias 0x40 less one, while the second object gets 0x40 itself.
        EXPECT_EQ(first, (std::vector<uint32_t>{dx, dh, 0x00600000u, 11u, 0u, 0x3Fu, 64u, 0x1850u, facing}))
            << "the first object at the point, in front of the actor's depth bias";
        EXPECT_EQ(trail,
                  (std::vector<uint32_t>{dx + 0x40000, dh, 0x00600000u, dx - 0x40000, dh, 0x00600000u}))
            << "the horizontal trail 4.0 either side";
        EXPECT_EQ(kinds, (std::vector<uint32_t>{0x1852, 4, 0x1854, 4, 0x1852, 4, 0x1854, 4}));
        const uint32_t q = game::SPAWN_REQUEST;
        // The second object is set off from the point by the angle: X moves by 2 x 0x4000, which
        // is 0.5. The cosine is subtracted, so -1 raises the height value by 0x4000, which is
        // 0.25.
        EXPECT_EQ(gt_hex(k.f.get32(q + 4)), gt_hex(dx + 2 * 0x4000)) << "sine 0x400 / 512 = 2";
        EXPECT_EQ(gt_hex(k.f.get32(q + 8)), gt_hex(dh + 1 * 0x4000)) << "cosine -0x200 / 512 = -1";
        EXPECT_EQ(gt_hex(k.f.get32(q + 12)), "00600000");
        EXPECT_EQ(k.f.get16(q + 42), 64u);
        EXPECT_EQ(k.f.get8(q + 52), 9u);
        EXPECT_EQ(k.f.get8(q + 54), 0u);
        EXPECT_EQ(k.f.get16(q + 50), 0x1850u);
        EXPECT_EQ(k.f.get8(q + 55), facing);
        EXPECT_EQ(k.f.get16(q + 46), 0x40u);
        EXPECT_EQ(k.f.get32(q + 0), 0x77777777u) << "the owner is not written";
        const auto effects = k.calls_to(game::F_0606F9C2);
        ASSERT_EQ(effects.size(), 4u);
        // What is left here is the fourth trail, the vertical one: the same X at both ends and the
        // height 4.0 either side.
        const uint32_t e = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(k.f.get32(e + 0)), gt_hex(dx));
        EXPECT_EQ(gt_hex(k.f.get32(e + 4)), gt_hex(dh - 0x00040000));
        EXPECT_EQ(gt_hex(k.f.get32(e + 12)), gt_hex(dx));
        EXPECT_EQ(gt_hex(k.f.get32(e + 16)), gt_hex(dh + 0x00040000));
        EXPECT_EQ(gt_hex(k.f.get32(e + 20)), "00600000");
        EXPECT_EQ(k.f.get16(e + 24), 0x1854u);
        EXPECT_EQ(k.f.get16(e + 26), 4u);
        const auto spend = k.calls_to(game::F_0606D428);
        ASSERT_EQ(spend.size(), 1u);
        EXPECT_EQ(spend[0].r[5], 1u);
        // Each charging tick adds 4: 64 becomes 68.
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "FFFE0000");
        EXPECT_EQ(k.f.get8(A + act::FRAME), 1u) << "timer 1: the release is not yet looked at";
    }
}

// Runs frame 1 at timer 0 with several charges, to pin how the first trail's length and the recoil
// speed grow with the charge.
inline void first_burst_pair_and_recoil_speed(const stage_held_at &kind) {
    // The speeds fit whole steps of 32 in the charge after its 4 is added: 91 + 4 = 95 still gives
    // 2, 92 + 4 = 96 gives 3 and 124 + 4 = 128 gives 4, each stored negative. 91 and 92 are the
    // two sides of one step.
    struct {
        uint32_t charge, vx;
    } rows[] = {{64, 0xFFFE0000}, {91, 0xFFFE0000}, {92, 0xFFFD0000}, {124, 0xFFFC0000}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.charge);
        charge_rig k(kind);
        k.f.random_script({0x123});
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(A + act::FRAME_TIMER, 0);
        k.f.put32(A + act::MOTION_WORD, r.charge);
        std::vector<uint32_t> first;
        k.f.stub(game::F_0606F9C2, [&](sh2_ctx &) {
            if (first.empty())
                for (uint32_t off = 0; off < 24; off += 4)
                    first.push_back(k.f.get32(game::EFFECT_REQUEST + off));
        });
        k.run(kind.at(st071::F_0609ABAC));
        // The trail's half length uses the charge from before the 4 is added: 92 gives 92 x 0x1000
        // = 0x5C000, or 5.75 either side of the point.
        const uint32_t kk = (uint32_t)((int32_t)(0x100 * r.charge) / 256) * 0x1000u;
        ASSERT_EQ(first.size(), 6u);
        EXPECT_EQ(gt_hex(first[0]), gt_hex(0x013C0000u + kk));
        EXPECT_EQ(gt_hex(first[1]), "00240000");
        EXPECT_EQ(gt_hex(first[3]), gt_hex(0x013C0000u - kk));
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), r.charge + 4);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
    }
}

// The release needs both timer 2 and one of the buttons 0x1000, 4 or 1; each row drops or varies
// one condition.
inline void release(const stage_held_at &kind) {
    // Timer 0xFFFF counts as -1: an unsigned test for 2 or more would wrongly let that row
    // through.
    struct {
        const char *name;
        uint16_t timer, pressed;
        bool moves_on;
    } rows[] = {
        {"timer 2, button 0x1000", 2, 0x1000, true},
        {"timer 2, button 4", 2, 0x0004, true},
        {"timer 2, button 1", 2, 0x0001, true},
        {"timer 2, another button", 2, 0x0002, false},
        {"timer 1", 1, 0x1005, false},
        {"timer 0xFFFF", 0xFFFF, 0x1005, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        charge_rig k(kind);
        k.f.random_script({0x123});
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.run(kind.at(st071::F_0609ABAC));
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.moves_on ? 2u : 1u);
        // Moving on leaves 0xFFFF in the timer. The row that starts with 0xFFFF looks the same
        // here, so there the frame number alone tells the outcome.
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), r.moves_on ? 0xFFFFu : r.timer);
        EXPECT_TRUE(k.calls_to(k0::F_06009478).empty()) << "the release frame does not run in the same tick";
    }
}

// Runs frame 2 tick by tick until the mode leaves it. The first tick makes the shot and starts the
// slide; the later ones only slide. The slide must come out the same when no record is free.
inline void shot_and_recoil(const stage_held_at &kind) {
    for (bool alloc : {true, false}) {
        SCOPED_TRACE(alloc ? "child made" : "no free records");
        charge_rig k(kind);
        // The record starts as 0x55 throughout, so the fields expected to be 0 must really have
        // been cleared.
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, alloc ? O : 0);
        k.f.put8(A + act::FRAME, 2);
        k.f.put8(A + act::FACING, 1);
        k.f.put32(A + act::MOTION_WORD, 96);
        k.f.put32(A + act::VX, 0xFFFE0000);
        int ticks = 0;
        std::vector<call_rec> first;  // the calls of the first tick
        // The limit of 20 ends the loop if the mode never leaves frame 2; the tick count check
        // then fails instead of the test hanging.
        for (; ticks < 20 && k.f.get8(A + act::FRAME) == 2; ++ticks) {
            // The test sets the timer itself on each pass, so the shot belongs to timer 0 alone.
            k.f.put16(A + act::FRAME_TIMER, ticks);
            k.run(kind.at(st071::F_0609ABAC));
            if (ticks == 0) first = k.f.calls;
            if (ticks > 0) {
                EXPECT_TRUE(k.f.calls.empty()) << "tick " << ticks << ": only the slide";
            }
        }
        // The speed loses 0.25 a tick, so 2.0 / 0.25 = 8 ticks, the first one included.
        EXPECT_EQ(ticks, 8) << "-2.0 used up in 8 ticks";
        EXPECT_EQ(k.f.get32(A + act::VX), 0u);
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        // Facing 1: X -= speed, 2.0 + 1.75 + ... + 0.25 = 9.0 toward +X.
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01090000");
        // Puts the first tick's calls back, since calls_to and the child checks read `f.calls` and
        // the later ticks left it empty.
        k.f.calls = first;
        const auto allocs = k.calls_to(k0::F_06009478);
        ASSERT_EQ(allocs.size(), 1u);
        if (!alloc) {
            // The failed allocation is one of these two calls; nothing that needs the child may
            // follow it.
            EXPECT_EQ(k.f.calls.size(), 2u) << "no stats, no sound";
            continue;
        }
        stage_leaper_cases::expect_child_made(k, 0);
        EXPECT_EQ(k.f.get8(O + 186), 1u);
        EXPECT_EQ(k.f.get8(O + 86), 15u);
        EXPECT_EQ(k.f.get8(O + 263), 43u);
        EXPECT_EQ(k.f.get16(O + 160), 0x1850u);
        // 0x01000000 - 0x3C0000: the shot is placed from the X the actor had before this tick's
        // slide moved it.
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), "00C40000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00240000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 132)), "00600000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 148)), "00001000");
        for (uint32_t off : {136u, 140u, 144u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        EXPECT_EQ(k.f.get8(O + 187), 1u);
        // One more than the actor's depth bias of 0x40.
        EXPECT_EQ(k.f.get16(O + 174), 0x41u);
        EXPECT_EQ(k.f.get16(O + 164), 96u) << "K = scale x charge / 256";
        EXPECT_EQ(k.f.get16(O + 182), 0x80u);
        EXPECT_EQ(k.f.get8(O + 259), 3u);
        EXPECT_EQ(k.f.get8(O + 261), 4u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        const auto sounds = k.calls_to(k0::F_060082B4);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].r[4], 29u);
    }
}

// Once the animation has ended the mode leaves by one of two routines, chosen by the sign of the
// gauge: zero and above share one, below zero takes the other. Frame 1 is set, yet no charging
// call may appear.
inline void end_of_the_move(const stage_held_at &kind) {
    struct {
        int16_t points;
        uint32_t tail;
    } rows[] = {{0, game::F_0606AA00}, {5, game::F_0606AA00}, {-24, game::F_0606C4EC}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.points);
        charge_rig k(kind);
        k.f.put8(A + act::ANIM_END, 1);
        k.f.put8(A + act::FRAME, 1);
        // Stored as 16 bits, -24 is 0xFFE8, so the mode has to read the gauge as signed.
        k.f.put16(A + act::GAUGE, (uint16_t)r.points);
        k.run(kind.at(st071::F_0609ABAC));
        ASSERT_EQ(k.called(), std::vector<uint32_t>{r.tail});
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr)) << "a tail jump";
    }
}

}  // namespace stage_kind_a_charge_cases
