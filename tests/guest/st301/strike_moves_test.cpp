// The stage kind's strikes with effect objects: the two paired strikes (their frames, points and ends),
// the effect pair in front and the throw.
#include <gtest/gtest.h>

#include <vector>

#include "move_rig.h"

namespace {

using namespace st301_moves;

const uint32_t OWN_FX = st301::F_0609D7CA, STAND = game::F_0606AA00, ACT18 = game::F_0606AA36;

// Both strikes work alike: the end is tested first and excludes the rest, then the common request
// fields are filled, and on tick 0 of a striking frame two effects are spawned. Strike A does so
// on frames 4 and 10 and ends by standing; strike B does so on frames 2 and 8 and ends in action
// 18.
TEST(St301PairedStrikes, FramesPointsAndEnds) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        uint16_t timer;
        addrs calls;
        // In call order, as 16.16 offsets. W * 0x1800 is 0x180000, or 24.0; facing 1 negates dx
        // and leaves dy alone. A negative dy is above the actor.
        std::vector<int32_t> dx, dy;  // the points from pos_x and pos_y
    };
    const uint32_t SA = st301::F_0609AC2E, SB = st301::F_0609AF7A;
    const int32_t W = 0x100;
    // clang-format off
    const std::vector<row> rows = {
        {"A frame 4: both in front", SA, 4, 0, 0, 0, {OWN_FX, OWN_FX}, {W * 0x1800, W * 0x3000}, {-W * 0x3C00, -W * 0x3E00}},
        {"A frame 10 at facing 1", SA, 10, 1, 0, 0, {OWN_FX, OWN_FX}, {-W * 0x1800, -W * 0x3000}, {-W * 0x3C00, -W * 0x3E00}},
        {"A frame 2: no strike", SA, 2, 0, 0, 0, {}, {}, {}},
        {"A frame 4 later tick", SA, 4, 0, 0, 1, {}, {}, {}},
        {"A the end, even on a striking tick", SA, 4, 0, 1, 0, {STAND}, {}, {}},
        {"B frame 2: behind, then in front", SB, 2, 0, 0, 0, {OWN_FX, OWN_FX}, {-W * 0x400, W * 0x1800}, {-W * 0x1800, -W * 0x1800}},
        {"B frame 8 at facing 1", SB, 8, 1, 0, 0, {OWN_FX, OWN_FX}, {W * 0x400, -W * 0x1800}, {-W * 0x1800, -W * 0x1800}},
        {"B frame 10: no strike", SB, 10, 0, 0, 0, {}, {}, {}},
        {"B the end: action 18", SB, 2, 0, 1, 0, {ACT18}, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        // The request's colour is built from this halfword: 0x21 + 0x1810 gives the 0x1831
        // expected further down.
        r.f.put16(A + 162, 0x21);
        // The pattern marks what the step leaves untouched. Zeros would not do, since 0 is itself
        // a value expected at +16.
        r.f.fill(REQ, REQ + 56, 0x77);
        r.run(w.entry);
        EXPECT_EQ(r.addrs(), w.calls);
        std::vector<int32_t> dx, dy;
        for (const shot &s : r.log)
            if (s.addr == OWN_FX)
                dx.push_back((int32_t)(s.x - 0x01000000u)), dy.push_back((int32_t)(s.y - 0x00800000u));
        EXPECT_EQ(dx, w.dx);
        EXPECT_EQ(dy, w.dy);
        // The end row of strike A is also a striking tick, so an empty request proves that the end
        // is tested before the fields are filled.
        if (w.end) {
            EXPECT_EQ(r.log[0].x, A) << "R4 = the actor";
            EXPECT_EQ(r.f.get32(REQ), 0x77777777u) << "nothing written at the end";
            continue;
        }
        EXPECT_EQ(r.f.get32(REQ + 0), A) << "the common fields on every call";
        EXPECT_EQ(r.f.get8(REQ + 52), 254u);
        EXPECT_EQ(r.f.get16(REQ + 50), 0x1831u);
        EXPECT_EQ(r.f.get32(REQ + 16), 0u);
        EXPECT_EQ(r.f.get16(REQ + 46), 20u);
        EXPECT_EQ(r.f.get8(REQ + 54), 0x77u);
        // Written along with the strike itself, so on a tick without one the fill pattern is still
        // there.
        EXPECT_EQ(r.f.get16(REQ + 44), w.calls.empty() ? 0x7777u : 255u);
    }
}

// The pair appears on tick 0 of frame 1. The first half checks the point for both facings, the
// second half the ticks that must spawn nothing.
TEST(St301EffectPair, BothAtOnePointInFront) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        move_rig r;
        r.f.put8(A + act::FRAME, 1);
        r.f.put8(A + act::FACING, facing);
        r.run(st301::F_0609AD6E);
        EXPECT_EQ(r.addrs(), (addrs{EFFECT, PARTICLE}));
        for (const shot &s : r.log) {
            // 56.0 in front, and 0x00800000 - 0x003C0000 = 68.0 above. Both spawners are expected
            // to see the same point, so the first call must not disturb it for the second.
            EXPECT_EQ((int32_t)(s.x - 0x01000000u), facing ? -0x380000 : 0x380000);
            EXPECT_EQ(gt_hex(s.y), "003C0000");
        }
        EXPECT_EQ(r.f.get8(REQ + 52), 5u);
        EXPECT_EQ(r.f.get16(REQ + 46), 20u);
    }
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        addrs calls;
    };
    // The last row has the frame and tick that would spawn the pair, so it shows the end taking
    // precedence.
    for (const row &w : std::vector<row>{{"frame 1 later tick", 1, 0, 1, {}},
                                         {"frame 2", 2, 0, 0, {}},
                                         {"the end stands, no pair", 1, 1, 0, {STAND}}}) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.run(st301::F_0609AD6E);
        EXPECT_EQ(r.addrs(), w.calls);
    }
}

// Here the end does not suppress the action: on frame 4 the object is thrown first and ACT18
// follows in the same tick. A refused record skips the throw but must not skip the end, or the
// actor would stay in the finished move.
TEST(St301Throw, ThrowThenTheEnd) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint32_t alloc;
        addrs calls;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"frame 4 throws", 4, 0, 0, P, {ALLOC, ATTRS}},
        {"thrown and then action 18", 4, 1, 1, P, {ALLOC, ATTRS, ACT18}},
        {"no record: no throw, still the end", 4, 1, 0, 0, {ALLOC, ACT18}},
        {"frame 3: nothing", 3, 0, 0, P, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r;
        r.alloc = w.alloc;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::BIT, 3);
        r.f.put8(A + 261, 4);
        // Clearing the record makes the zero at +8 meaningful: the throw must not store the
        // actor's address there, as the spark projectile does.
        r.f.fill(P, P + 320, 0);
        r.run(st301::F_0609AE70);
        EXPECT_EQ(r.addrs(), w.calls);
        // The remaining checks read the thrown record, which exists only when the allocation was
        // made and succeeded.
        if (w.calls.empty() || !w.alloc) continue;
        EXPECT_EQ(gt_hex(r.handler), "0607BC38");
        EXPECT_EQ(r.log[1].x, A);
        EXPECT_EQ(r.log[1].y, P);
        EXPECT_EQ((int32_t)(r.f.get32(P + act::X) - 0x01000000u), w.facing ? -0x380000 : 0x380000);
        // 8.0 with the same sign for both facings; the direction comes from the facing copied into
        // the record.
        EXPECT_EQ(r.f.get32(P + act::VX), 0x80000u);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0x200u);
        EXPECT_EQ(r.f.get8(P + act::ACTION), 66u);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get8(P + act::FRAME_LEN), 3u);
        EXPECT_EQ(r.f.get16(P + 182), 64u);
        EXPECT_EQ(r.f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(P + act::BIT), 3u);
        // This byte and BIT are taken over from the actor, which is why the test gives them the
        // distinct values 4 and 3.
        EXPECT_EQ(r.f.get8(P + 261), 4u);
        EXPECT_EQ(r.f.get32(P + 8), 0u) << "no owner";
    }
}

}  // namespace
