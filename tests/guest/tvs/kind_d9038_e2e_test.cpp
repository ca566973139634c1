// A fighter of kind D9038 at TVS.BIN's addresses, end to end on the module's routines: the set-up, a
// frame of its command routine and choosers that starts the gauge charge, the charge stepping frame by
// frame with its sound and sparks and handing the fighter back to standing, then the action-114
// sequence played through its 28 animation frames (the rise, the lines, the spark volleys, frame 25's
// children and flying effects, frame 27's falling effects, the camera points and the step counter),
// recorded per frame, to its end in action 0, motion mode 1 and task state 2. The animation step is the
// test's (frame lengths of its own), the camera's emptying too; spawners and line drawing are recorded.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH + 0x200, CHILD = GT_SCRATCH + 0x800;
constexpr uint32_t SETUP = 0x0609B858, CMD = 0x0609EBF0, MOVE = 0x0609EC4E, GROUND = 0x0609EE04,
                   MODE17 = 0x0609BDEA, MODE27 = 0x0609C430;
constexpr uint32_t RESTART = 0x0606DAC0, STILL = 0x0606DAE2;
constexpr uint32_t LINE = 0x06070E92, SPARK = 0x06079C74, FLYING = 0x0607959A, FALLING = 0x060794CC,
                   POINT_TO = 0x0606445C, POINT_MOVE = 0x06064492;
constexpr uint32_t CAMERA = 0x060E2150, FLAGS = 0x0601DD80;

int count(const guest_fixture &f, uint32_t a, uint32_t r4 = ~0u) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a && (r4 == ~0u || r.r[4] == r4);
    return n;
}

// One step of the sequence as the test saw it.
struct step {
    uint8_t frame;
    int16_t tick;
    uint32_t y, counter, flags;
    int lines, sparks, children, flying, falling, camera;
};

TEST(TvsKindD9038EndToEnd, ChargeThenSequence) {
    guest_fixture f(&tvs_module);
    tvs_stub_arith(f);
    for (uint32_t a : {LINE, SPARK, FLYING, FALLING, POINT_TO, POINT_MOVE, k0::F_060082B4}) f.stub(a);
    f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x10; });  // every chance comes out 0
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x40; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x20; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, CHILD);

    // The set-up.
    f.c.r[4] = A;
    f.run(SETUP);
    ASSERT_EQ(gt_hex(f.get32(A + 208)), gt_hex(0x060D9038u));

    // Standing, gauge 0 of 0x100, 0x0004 held: the command routine steps its slots, the movement
    // chooser finds nothing, the ground attack chooser starts the charge.
    f.stub(0x0606E33E);
    f.stub(0x06069430);
    f.put16(A + 2, 1);
    f.put8(A + 86, 16);
    f.put8(A + 263, 1);
    f.put8(A + 187, 0);
    f.put32(A + 124, 0x00800000);
    f.put32(A + 128, 0x00A00000);
    f.put32(A + 132, 0x00600000);
    f.put16(A + 164, 0x0100);
    f.put16(A + 166, 0x0100);
    f.put16(A + 168, 0x0100);
    f.put16(A + 246, 0);
    f.put16(A + 248, 0x0100);
    f.put16(A + 418, 0x0004);
    f.c.r[4] = A;
    f.run(CMD);
    EXPECT_EQ(count(f, 0x06069430, A), 9);
    f.c.r[4] = A;
    f.run(MOVE);
    f.c.r[4] = A;
    f.run(GROUND);
    EXPECT_EQ(f.c.r[0], 1u);
    ASSERT_EQ(f.get8(A + 86), 57u);
    ASSERT_EQ(f.get8(A + 263), 27u);

    // The charge: frames 0 to 3 of two steps each, the button released on the ninth step.
    int sounds = 0, sparks = 0;
    for (int s = 0; s < 9; ++s) {
        SCOPED_TRACE(s);
        if (s == 8) f.put16(A + 418, 0);
        f.put8(A + 87, (uint8_t)(s / 2));
        f.put16(A + 84, (uint16_t)(s % 2));
        f.calls.clear();
        f.c.r[4] = A;
        f.run(MODE27);
        sounds += count(f, k0::F_060082B4);
        sparks += count(f, FALLING);
        EXPECT_EQ(f.get16(A + 246), s < 8 ? (uint32_t)s + 1 : 8u);
    }
    EXPECT_EQ(sounds, 1);  // frame 3, tick 0
    EXPECT_EQ(sparks, 1);  // frame 3, tick 0 (tick 1 is odd)
    EXPECT_EQ(f.get8(A + 86), 16u);
    EXPECT_EQ(f.get8(A + 263), 1u);
    EXPECT_EQ(f.get8(A + 274), 1u);
    EXPECT_EQ(f.get8(A + 273), 7u);

    // The action-114 sequence, as the engine starts it: the animation restarted, the speeds cleared,
    // action 114, motion mode 17.
    f.c.r[4] = A;
    f.run(RESTART);
    f.c.r[4] = A;
    f.run(STILL);
    f.put8(A + 86, 114);
    f.put8(A + 263, 17);
    f.put8(A + 272, 0);
    ASSERT_EQ(f.get32(A + 156), 0u);
    f.put32(CAMERA + 408, 0);
    f.put32(CAMERA + 412, 0x01000000);

    // Frame lengths: frame 0 one step, frames 1 to 24 two, frame 25 48 (its flag at tick 40), frame 26
    // two, frame 27 124 (its flag cleared at tick 120); then the end flag.
    std::vector<step> rec;
    auto length = [](int frame) { return frame == 0 ? 1 : frame == 25 ? 48 : frame == 27 ? 124 : 2; };
    for (int frame = 0; frame <= 27; ++frame) {
        for (int t = 0; t < length(frame); ++t) {
            f.put8(A + 87, (uint8_t)frame);
            f.put16(A + 84, (uint16_t)t);
            f.put8(CAMERA, 0);  // the camera step has used the points
            f.calls.clear();
            f.c.r[4] = A;
            f.run(MODE17);
            rec.push_back({(uint8_t)frame, (int16_t)t, f.get32(A + 128), f.get32(A + 156), f.get32(FLAGS),
                           count(f, LINE), count(f, SPARK), count(f, k0::F_06009478), count(f, FLYING),
                           count(f, FALLING), (int)f.get8(CAMERA)});
        }
    }
    f.put8(A + 88, 1);
    f.put8(CAMERA, 0);
    f.calls.clear();
    f.c.r[4] = A;
    f.run(MODE17);

    ASSERT_EQ(rec.size(), 223u);
    int lines = 0, volleys = 0, children = 0, flying = 0, falling = 0;
    for (size_t i = 0; i < rec.size(); ++i) {
        const step &r = rec[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.counter, i + 1);
        EXPECT_EQ(r.camera, 1);
        EXPECT_EQ(r.lines, r.frame >= 1 && r.frame <= 24 ? 4 : 0);
        const bool volley = r.frame >= 3 && r.frame <= 24 && i % 4 == 0;
        EXPECT_EQ(r.sparks, volley ? 3 : 0);
        EXPECT_EQ(r.children, r.frame == 25 && r.tick % 16 == 0 ? 1 : 0);
        EXPECT_EQ(r.flying, r.frame == 25 && r.tick % 2 == 0 ? 1 : 0);
        EXPECT_EQ(r.falling, r.frame == 27 && r.tick % 4 == 0 ? 1 : 0);
        const bool flag = (r.frame == 25 && r.tick >= 40) || r.frame == 26 || (r.frame == 27 && r.tick < 120);
        EXPECT_EQ(r.flags & 1u, flag ? 1u : 0u);
        lines += r.lines;
        volleys += r.sparks / 3;
        children += r.children;
        flying += r.flying;
        falling += r.falling;
    }
    EXPECT_EQ(lines, 192);
    EXPECT_EQ(volleys, 11);
    EXPECT_EQ(children, 3);
    EXPECT_EQ(flying, 24);
    EXPECT_EQ(falling, 31);
    // Frame 1 rises 1.0 per step, twice; nothing else moves the fighter.
    EXPECT_EQ(gt_hex(rec[0].y), gt_hex(0x00A00000u));
    EXPECT_EQ(gt_hex(rec[1].y), gt_hex(0x009F0000u));
    EXPECT_EQ(gt_hex(rec.back().y), gt_hex(0x009E0000u));
    // The children: 320-byte records run by the child routine, standing 56.0 above the fighter.
    EXPECT_EQ(gt_hex(f.get32(CHILD + 128)), gt_hex(0x009E0000u - 0x380000u));
    EXPECT_EQ(f.get8(CHILD + 263), 28u);

    // The end step: action 0, motion mode 1, state 2, the animation restarted and the speeds and the
    // counter cleared; no camera point.
    EXPECT_EQ(f.get8(A + 86), 0u);
    EXPECT_EQ(f.get8(A + 263), 1u);
    EXPECT_EQ(f.get16(A + 2), 2u);
    EXPECT_EQ(f.get8(CAMERA), 0u);
    EXPECT_EQ(f.get32(A + 156), 0u);
    EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
}

}  // namespace
