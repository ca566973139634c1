// Fighter kind B's motion modes 26 to 29: when each releases its objects, their fields, the slide's
// decay and trail, the stream's counts, and the ends.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C1000u, TASK = 0x060C3000u;
// One fixed request block that the modes fill before the calls that spawn their objects, so after
// a run it holds the last request made.
constexpr uint32_t REQ = game::SPAWN_REQUEST;

struct modes_rig {
    guest_fixture f{&st12vs_module};
    uint32_t task = TASK;
    modes_rig() {
        st12vs_runtime(f);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Hands out the record for a new object. A test sets task to 0 to play the case where none
        // is left.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = task; });
        for (uint32_t a : {k0::F_060082B4, game::F_0606AA00, game::F_0606AA36, game::F_0606C4EC,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606F434, game::F_06077FFC, game::F_060783EC, game::F_06078568})
            f.stub(a);
        // Clears the new record as the mode sets it up. As the record starts full of 0xEE, a field
        // checked later was either written after this call or is 0 because of it.
        f.stub(game::F_0606CDB8, [this](sh2_ctx &) { f.fill(TASK, TASK + 320, 0); });
        f.fill(A, A + 440, 0);
        f.fill(TASK, TASK + 320, 0xEE);
        // In 16.16 this puts the fighter at X 256.0, height 128.0 and depth 96.0. The scale of
        // 0x100 stands for 1.0, which keeps the expected offsets easy to work out.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.put8(A + 259, 5);
        f.put8(A + 261, 6);
    }
    // A timer of 0 marks the first tick of a frame. The modes act on that tick, so a run with
    // frame 2 and timer 1 must release nothing.
    void run(uint32_t entry, uint8_t frame, uint16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t a) const { return st12vs_calls_to(f, a).size(); }
};

TEST(St12vsKindBModes, LowThrow) {
    modes_rig r;
    r.run(st12vs::F_0609E9CA, 2, 0);
    EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, k0::F_06009478).at(0).r[7]), "0607C074");
    // 256.0 + 64.0 is 320.0, or 0x01400000. The aimed objects start from the same X, as the
    // request shows below.
    EXPECT_EQ(gt_hex(r.f.get32(TASK + act::X)), "01400000") << "facing 0: 64.0 to the right";
    EXPECT_EQ(r.f.get8(TASK + act::MOTION), 27u);
    EXPECT_EQ(r.f.get16(TASK + act::COLOUR), 0x1870u);
    EXPECT_EQ(r.f.get32(TASK + act::MOTION_WORD), 0x20u);
    EXPECT_EQ(r.count(game::F_060783EC), 4u);
    EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "01400000");
    EXPECT_EQ(r.f.get16(REQ + 50), 0x1840u);
    const auto sound = st12vs_calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_EQ(sound[0].r[4], 21u);
    // The sound is the mode's last act and is reached by a jump, so PR is still the caller's.
    EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR));
    modes_rig n;
    n.task = 0;
    n.run(st12vs::F_0609E9CA, 2, 0);
    EXPECT_EQ(n.count(game::F_060783EC), 4u) << "no task: the aimed objects and the sound still";
    EXPECT_EQ(n.count(k0::F_060082B4), 1u);
    modes_rig q;
    // The same frame one tick on. Without the timer test the throw would be released again on each
    // tick of the frame.
    q.run(st12vs::F_0609E9CA, 2, 1);
    EXPECT_TRUE(q.f.calls.empty());
    modes_rig e;
    e.f.put8(A + act::ANIM_END, 1);
    e.run(st12vs::F_0609E9CA, 2, 0);
    EXPECT_EQ(e.count(game::F_0606AA36), 1u);
}

TEST(St12vsKindBModes, Slide) {
    struct row {
        const char *name;
        // The counter at +148 allows a trail when it is a multiple of 4, and the speed must also
        // be above 2.0. The row with counter 4 passes the first test and fails the second.
        uint32_t counter, vx;
        uint8_t frame, facing;
        uint16_t timer;
        bool trail;
        uint32_t vx_after, x_after;
    };
    // clang-format off
    const row rows[] = {
        {"right after the starter: a trail", 0, 0x00080000, 0, 0, 0, true, 0x00080000, 0x01080000},
        {"off the fourth count", 1, 0x00080000, 0, 0, 3, false, 0x00080000, 0x01080000},
        {"2.0 exactly: no trail", 4, 0x00020000, 0, 0, 3, false, 0x00020000, 0x01020000},
        {"a new frame: a third off", 1, 0x00080000, 1, 1, 0, false, 0x00055554, 0x01000000u - 0x00055554u},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r;
        r.f.put32(A + 148, w.counter);
        r.f.put32(A + act::VX, w.vx);
        r.f.put8(A + act::FACING, w.facing);
        r.run(st12vs::F_0609EB48, w.frame, w.timer);
        EXPECT_EQ(r.count(game::F_06078568), w.trail ? 1u : 0u);
        EXPECT_EQ(r.f.get32(A + 148), w.counter + 1);
        // The cut speed is a truncated third taken twice: 0x80000 / 3 is 0x2AAAA, and twice that
        // is 0x55554. Taking a third away from the whole would give 0x55556.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        // The move uses the speed after the cut, in the direction of the facing: 0 adds it to X
        // and 1 takes it away.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
    }
}

TEST(St12vsKindBModes, ReleaseAndStream) {
    // Mode 28: the object ahead and the 320-byte object, the stats' copy the tail call.
    modes_rig r;
    r.f.put8(A + 268, 0);
    r.f.put8(A + act::FACING, 1);
    r.run(st12vs::F_0609EC40, 2, 0);
    EXPECT_EQ(r.count(game::F_06077FFC), 1u);
    // 0x100 * 1536 is 0x60000, so the object starts 6.0 toward +X, at 262.0.
    EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), gt_hex(0x01000000u + 0x100u * 1536u));
    // 0x100 * 0x7800 is 0x780000, or 120.0, which leaves a height of 8.0.
    EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), gt_hex(0x00800000u - 0x100u * 0x7800u));
    EXPECT_EQ(r.f.get8(REQ + 52), 17u);
    EXPECT_EQ(r.f.get16(REQ + 46), 0x1Fu);
    EXPECT_EQ(r.f.get32(TASK + act::MOTION_WORD), 8u) << "L = 0x100, / 32";
    EXPECT_EQ(r.f.get8(TASK + act::MOTION), 53u);
    EXPECT_EQ(r.f.get16(TASK + 182), 0x141u);
    EXPECT_EQ(r.f.get8(TASK + 261), 0xFBu);
    const auto stats = st12vs_calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(TASK));
    EXPECT_EQ(gt_hex(stats[0].pr), gt_hex(SH2_SENTINEL_PR));
    modes_rig n;
    // The object ahead needs no record of its own and still appears. The copy of the stats is
    // skipped, since there is nothing to copy to.
    n.task = 0;
    n.run(st12vs::F_0609EC40, 2, 0);
    EXPECT_EQ(n.count(game::F_06077FFC), 1u);
    EXPECT_EQ(n.count(game::F_0606F434), 0u);
    // The ends by the points.
    for (const auto &[points, setter] : {std::pair{-1, game::F_0606C4EC}, std::pair{0, game::F_0606AA00}}) {
        SCOPED_TRACE(points);
        for (const uint32_t entry : {st12vs::F_0609EC40, st12vs::F_0609EE8E}) {
            modes_rig e;
            // One setup ends both modes: the end flag of the animation is set and the count is
            // past the last release.
            e.f.put8(A + act::ANIM_END, 1);
            e.f.put16(A + 180, 129);
            // The sign picks the ending: -1 is stored as 0xFFFF and counts as below zero, while 0
            // still takes the normal one.
            e.f.put16(A + act::GAUGE, (uint16_t)points);
            e.run(entry, 0, 0);
            EXPECT_EQ(e.count(setter), 1u) << gt_hex(entry);
        }
    }
    // Mode 29: the counts that release, the object's fields.
    for (const uint16_t count : {0, 7, 8, 9, 110, 112, 128}) {
        SCOPED_TRACE(count);
        modes_rig s;
        s.f.put16(A + 180, count);
        s.f.put8(A + 268, 1);
        s.run(st12vs::F_0609EE8E, 0, 0);
        // Even counts from 8 to 110 release, 52 objects in all. The counts tried sit on the edges:
        // 7 and 8, 9 for an odd one, 110 and 112.
        const bool released = count >= 8 && count < 112 && count % 2 == 0;
        EXPECT_EQ(s.count(game::F_0606F434), released ? 1u : 0u);
        // The count goes up whether or not an object was released; otherwise the stream would stop
        // at the first odd count.
        EXPECT_EQ(s.f.get16(A + 180), count + 1u);
        if (released) {
            EXPECT_EQ(s.f.get8(TASK + act::ACTION), 20u);
            // 0x100 * 0x110 * 2 >> 8 is 0x220, so the object is a little over twice the fighter's
            // scale.
            EXPECT_EQ(s.f.get16(TASK + act::SCALE), (0x100u * 0x110u * 2) >> 8);
            EXPECT_EQ(gt_hex(s.f.get32(TASK + 8)), gt_hex(A));
        }
    }
}

}  // namespace
