// Kind A's motion mode 28, ST251.BIN's body that ST211.BIN holds 0x788 higher: the charge step and its
// end, the particles, the segment, the beam's first tick (countdown, fade step, child), the child upkeep,
// the camera point (clamped, and none on a full list), the fade and the countdown's end; and the entries
// inside. Each holder's test names its module and shift and runs these cases; the addresses below are the
// model's.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace kind_a_beam_cases {

// Runs one tick of the mode per table row against a prepared actor, then compares guest memory and
// the logged calls with the row. A fresh rig is built for each row, so nothing carries over from
// one row to the next, and the row's values are written over the rig's defaults before the run.
// Two of the case functions enter at 0609CBC8 and let the actor's FRAME, 4 or 5, choose the part
// that runs; the third jumps into the middle of the routine with a stack frame and registers built
// by hand. Addresses stay the model's until k.at turns them into the holder's.
constexpr uint32_t A = 0x060C1000u, CH = 0x060C2000u, REQ = game::SPAWN_REQUEST, CAM = game::CAMERA;
constexpr int32_t M = 0x10000;

struct beam_rig {
    guest_fixture f;
    uint32_t child = CH;
    explicit beam_rig(const stage_held_at &k) : f(k.m) {
        // These callees do nothing but enter the call log, which is what the cases count. Callees
        // whose R0 the routine goes on to use get a computing stub below instead.
        for (uint32_t s : {game::F_0606AA00, k0::F_060082B4, game::F_0606D428, game::F_06077FFC,
                           game::F_060780CA, game::F_0606F9C2, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(s);
        // The signed quotient R1 / R0. A zero divisor gives 0, so such a call cannot trap the
        // host.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_06012336, 0x00600010);  // a = 16, b = c = 0x600010
        // Rounds a size up to 128-byte units: 320 gives 447 / 128 = 3.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // The child is read when the call happens, so a case may change it after the rig is built.
        // The stub keeps a pointer to this rig, which therefore must not be copied or moved.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = child; });
        f.fill(A, A + 440, 0);
        f.fill(CH, CH + 320, 0);
        f.fill(CAM, CAM + 416, 0);
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 200 * M);
        f.put32(A + act::DEPTH, 16 * M);
        // The charge starts at 128.0 in 16.16. The expected values build on it: 0x00805555 after a
        // step of 0x5555, and a fade step of 0x00100000, one eighth.
        f.put32(A + act::MOTION_WORD, 0x00800000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::GAUGE, 100);
        f.put32(CAM + cam::EDGE_L, 0);
        f.put32(CAM + cam::EDGE_R, 400 * M);
        f.c.r[4] = A;
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
};

inline void charge(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t stat;
        uint16_t timer, pressed;
        int16_t gauge;
        bool sound, particle, ends;
        uint32_t charge_after;
    };
    // The rows pin the limits of the charge step. The sound comes on timer 0 alone, the particle
    // on timers 0 and 2 but not 1 or 3. A button counts at timer 2 and not yet at timer 1, and the
    // gauge ends the charge at -1 but not at 0. The ending tick still adds to the charge.
    const row rows[] = {
        {"tick 0, stat 0: the sound, a particle, q = 0x5555", 0, 0, 0, 100, true, true, false, 0x00805555},
        {"tick 1, stat 2: q = 1.0, no particle", 2, 1, 0, 100, false, false, false, 0x00810000},
        {"tick 1 with a button: too early", 2, 1, 0x1000, 100, false, false, false, 0x00810000},
        {"tick 2 with a button: the beam next", 2, 2, 0x0004, 100, false, true, true, 0x00810000},
        {"points below zero: the beam next", 2, 3, 0, -1, false, false, true, 0x00810000},
        {"points at zero: on", 2, 3, 0, 0, false, false, false, 0x00810000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_rig h(k);
        h.f.put8(A + act::FRAME, 4);
        h.f.put8(A + act::STATS + 2, w.stat);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.put16(A + act::PRESSED, w.pressed);
        // The cast stores -1 as 0xFFFF, so the row holds only if the routine reads the gauge as a
        // signed word.
        h.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        h.f.run(k.at(0x0609CBC8u));
        EXPECT_EQ(h.count(k0::F_060082B4), w.sound ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_06077FFC), w.particle ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_0606D428), 1u);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::MOTION_WORD)), gt_hex(w.charge_after));
        EXPECT_EQ(h.f.get8(A + act::FRAME), w.ends ? 5u : 4u);
        // The point is paid on the ending tick too, but the segment is left out, because FRAME has
        // already moved on to 5.
        EXPECT_EQ(h.count(game::F_060780CA), w.ends ? 0u : 1u) << "the segment unless the charge ended";
        if (w.particle) {
            // 132.0 is the actor's X of 100.0 plus 32.0, the same offset the beam's child gets.
            EXPECT_EQ(h.f.get32(REQ + 28), (uint32_t)(132 * M));
            EXPECT_EQ(h.f.get32(REQ + 0), A);
        }
    }
}

inline void beam(const stage_held_at &k) {
    struct row {
        const char *name;
        uint16_t timer, countdown;
        uint32_t child, child_state;
        uint8_t count;
        int32_t x, reach;
        uint16_t countdown_after;
        bool point;
        int32_t point_x;
        uint8_t frame_after;
    };
    // The point lies at X plus the reach after this tick's 16.0: 100 + 0 + 16 = 116. With a reach
    // of 300 it would be 416, so it is held at the right edge less 16.0, 400 - 16 = 384. The list
    // takes no 33rd point, and an actor at 500.0, past the edge, adds none although its reach
    // still grows.
    const row rows[] = {
        {"first tick: countdown 32, the child, a point", 0, 0, CH, 1, 0, 100 * M, 0, 31, true, 116 * M, 5},
        {"a later tick: the reach on, the point clamped", 5, 9, CH, 1, 2, 100 * M, 300 * M, 8, true, 384 * M,
         5},
        {"a full list: no point, the count kept", 5, 9, CH, 1, 32, 100 * M, 0, 8, false, 0, 5},
        {"no child: no reach, no point", 5, 9, 0, 1, 0, 100 * M, 0, 8, false, 0, 5},
        {"off screen: the reach only", 5, 9, CH, 1, 0, 500 * M, 0, 8, false, 0, 5},
        {"the countdown ends", 5, 0, CH, 1, 0, 100 * M, 0, 0xFFFF, true, 116 * M, 6},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_rig h(k);
        h.child = w.child;
        h.f.put8(A + act::FRAME, 5);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.put16(A + 180, w.countdown);
        // On the first tick the slot at +12 is empty, so the child found there afterwards must
        // come from the spawn stub. Later ticks find it already stored.
        h.f.put32(A + 12, w.timer ? w.child : 0);
        h.f.put16(CH + 2, (uint16_t)w.child_state);
        h.f.put8(CAM + cam::COUNT, w.count);
        h.f.put32(A + act::X, (uint32_t)w.x);
        h.f.put32(A + act::AX, (uint32_t)w.reach);
        h.f.put32(A + act::AHEIGHT, 0x1000);
        h.f.run(k.at(0x0609CBC8u));
        // The three effects and the segment come on each tick, with or without a child, on screen
        // or off.
        EXPECT_EQ(h.count(game::F_0606F9C2), 3u);
        EXPECT_EQ(h.count(game::F_060780CA), 1u);
        // The first tick sets 32 and counts it down at once, leaving 31. A countdown of 0 wraps to
        // 0xFFFF, and that is the tick that moves FRAME to 6.
        EXPECT_EQ(h.f.get16(A + 180), w.countdown_after);
        EXPECT_EQ(h.f.get8(A + act::FRAME), w.frame_after);
        if (w.timer == 0) {
            EXPECT_EQ(h.f.get32(A + act::AHEIGHT), 0x00100000u) << "the fade step, the charge / 8";
            EXPECT_EQ(h.f.get32(A + 12), CH);
            // 0x80 is the whole part of the starting charge 0x00800000, at the actor's scale of
            // 1.0.
            EXPECT_EQ(h.f.get16(CH + obj::SCALE), 0x80u);
            EXPECT_EQ(h.f.get16(CH + obj::DEPTH_BIAS), 4u);
            EXPECT_EQ(h.f.get32(CH + 8), A);
        }
        const bool kept = w.child != 0;
        // The reach grows by 16.0 a tick only while there is a child; without one it keeps its
        // value.
        EXPECT_EQ(h.f.get32(A + act::AX), (uint32_t)(w.reach + (kept ? 0x100000 : 0)));
        if (kept) {
            EXPECT_EQ(h.f.get32(CH + obj::X), (uint32_t)(w.x + 32 * M));
        }
        EXPECT_EQ(h.f.get8(CAM + cam::COUNT), (uint32_t)(w.count + (w.point ? 1 : 0)));
        if (w.point) {
            // A new point goes in the slot numbered by the old count, so with 2 points stored it
            // lands 8 bytes into each list.
            EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::POINT_X + 4u * w.count)), gt_hex((uint32_t)w.point_x));
            EXPECT_EQ(h.f.get32(CAM + cam::POINT_H + 4u * w.count), (uint32_t)(200 * M));
        }
        if (w.count == 32) {
            EXPECT_EQ(h.f.get32(CAM + cam::X), 0u) << "nothing past the lists";
        }
        // The first tick is left out because its countdown of 0 is replaced by 32 before the fade
        // is considered.
        if (w.countdown < 8 && w.timer) {
            EXPECT_EQ(h.f.get32(A + act::MOTION_WORD), 0x00800000u - 0x1000u) << "the fade";
        }
    }
}

// The entries inside with the frame built (R14 to R8, PR, MACL and q), those of `entries` (the model's
// addresses) that the holder has.
inline void entries_inside(const stage_held_at &k, const std::vector<uint32_t> &entries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        size_t particles, segments, effects;
    };
    // The counts show how far each entry runs on. Both particle entries also reach the segment,
    // while the entries at the child and at the camera point lie past the three effects.
    const row rows[] = {
        {"0609CCB0: the particle's height on", 0x0609CCB0, 4, 1, 1, 0},
        {"0609CDD6: the segment, frame 4", 0x0609CDD6, 4, 0, 1, 0},
        {"0609CE74: the beam", 0x0609CE74, 5, 0, 0, 3},
        {"0609D088: the camera point", 0x0609D088, 5, 0, 0, 0},
        {"0609CD40: the particle's last stores", 0x0609CD40, 4, 1, 1, 0},
        {"0609CE38: the segment's last stores", 0x0609CE38, 4, 0, 1, 0},
        {"0609CF90: the child past its first clears", 0x0609CF90, 5, 0, 0, 0},
        {"0609D118: the camera point's clamp", 0x0609D118, 5, 0, 0, 0},
    };
    for (const row &w : rows) {
        // The holder's list only selects rows: an address with no row here runs nothing, so a new
        // entry needs its own row.
        if (std::find(entries.begin(), entries.end(), w.entry) == entries.end()) continue;
        SCOPED_TRACE(w.name);
        beam_rig h(k);
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put16(A + act::FRAME_TIMER, 3);
        h.f.put16(A + 180, 9);
        // The words go down in the order the prologue would save them: R14 first with a marker, PR
        // eighth, MACL last. The local q goes on top, so the routine has ten words to pop.
        for (int i = 0; i < 9; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == 7 ? 0x06001230u : 0u);
        h.f.push_arg(0x5555);
        // From here the registers get what the skipped code would have left in them. R0 is a field
        // offset for the indexed access that follows the entry.
        h.f.c.r[0] = w.entry == 0x0609CE74 ? act::X : 0x10, h.f.c.r[2] = 0xFFFFFFFFu, h.f.c.r[3] = 0x100;
        h.f.c.r[4] = CAM, h.f.c.r[5] = 0x100000, h.f.c.r[6] = 0, h.f.c.r[8] = 152 * M;
        h.f.c.r[9] = w.entry == 0x0609CCB0 ? k0::F_0601BBBC : 0x100,
        h.f.c.r[10] = w.entry == 0x0609CCB0 ? k0::F_06012336 : 8;
        // R11 holds 0x1840, the value the child's COLOUR must show for entry 0609CF90.
        h.f.c.r[11] = 0x1840, h.f.c.r[12] = 0,
        h.f.c.r[13] = w.entry == 0x0609CE74 ? game::EFFECT_REQUEST : REQ;
        h.f.c.r[14] = A;
        if (w.entry == 0x0609CD40) h.f.c.r[1] = 7, h.f.c.r[3] = game::F_06077FFC, h.f.c.r[4] = REQ;
        if (w.entry == 0x0609CF90) h.f.c.r[13] = CH;
        // This entry starts after the point was stored, so 500.0 is put there by hand, with R1
        // pointing at it. R3 is -16.0 and R6 the right edge of 400.0, which gives the limit of
        // 384.0.
        if (w.entry == 0x0609D118) {
            h.f.put32(CAM + cam::POINT_X, (uint32_t)(500 * M));
            h.f.c.r[1] = CAM + cam::POINT_X, h.f.c.r[3] = 0xFFF00000u, h.f.c.r[6] = (uint32_t)(400 * M);
        }
        h.f.run_raw(k.at(w.entry));
        // The marker back in R14 and the stack at its top prove that the whole built frame was
        // popped, and in the right order.
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(h.count(game::F_06077FFC), w.particles);
        EXPECT_EQ(h.count(game::F_060780CA), w.segments);
        EXPECT_EQ(h.count(game::F_0606F9C2), w.effects);
        if (w.entry == 0x0609CCB0) {

            EXPECT_EQ(gt_hex(h.f.get32(A + act::MOTION_WORD)), gt_hex(0x00805555u)) << "q from the local";
        }
        if (w.entry == 0x0609CD40) {
            EXPECT_EQ(h.f.get32(REQ + 0), A) << "the particle's owner";
        }
        if (w.entry == 0x0609CF90) {
            EXPECT_EQ(h.count(game::F_0606CD5C), 1u);
            EXPECT_EQ(h.count(game::F_0606CDB8), 1u);
            EXPECT_EQ(h.count(game::F_0606CCFC), 0u) << "the first clears already made";
            EXPECT_EQ(h.count(game::F_0606F434), 1u);
            EXPECT_EQ(h.f.get32(CH + 8), A);
            EXPECT_EQ(h.f.get16(CH + obj::COLOUR), 0x1840u);
        }
        if (w.entry == 0x0609D118) {
            EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::POINT_X)), gt_hex((uint32_t)(384 * M))) << "clamped";
            EXPECT_EQ(h.f.get32(CAM + cam::POINT_H), (uint32_t)(200 * M));
            EXPECT_EQ(h.f.get8(CAM + cam::COUNT), 1u);
        }
        // The countdown goes from 9 to 8 here, so it runs after the camera point.
        if (w.entry == 0x0609D088) {
            EXPECT_EQ(h.f.get8(CAM + cam::COUNT), 1u);
            EXPECT_EQ(h.f.get16(A + 180), 8u);
        }
    }
}

}  // namespace kind_a_beam_cases

// Defines the two tests each holder shares. The inner entries are not among them, since their list
// differs by holder: its test calls entries_inside itself.
#define KIND_A_BEAM_TESTS(SUITE, HOLDER)                                                                     \
    TEST(SUITE, Charge) {                                                                                    \
        kind_a_beam_cases::charge(HOLDER);                                                                   \
    }                                                                                                        \
    TEST(SUITE, Beam) {                                                                                      \
        kind_a_beam_cases::beam(HOLDER);                                                                     \
    }
