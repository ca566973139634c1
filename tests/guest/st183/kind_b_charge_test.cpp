// Fighter kind B's motion mode 29: the end by the points, the charge tick's objects, bursts, spending,
// power and recoil, the release test, the released object and the slide.
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ = 0x060C4000u;
constexpr uint32_t X = 0x01000000u, H = 0x00800000u;

// Stands in for the routines that the motion step calls, so a test sets actor fields, runs one
// tick and reads back the request blocks and the call log. The callbacks capture this, so a rig
// must stay where it was constructed. Setting object to 0 before the run makes the allocation come
// back empty, because the stub reads it at call time.
struct charge_rig {
    guest_fixture f{&st183_module};
    uint32_t object = OBJ;
    std::vector<uint32_t> kinds;  // the effect kinds requested, in order
    std::vector<uint32_t> xs;     // the objects' X in the description record at each spawn
    charge_rig() {
        for (uint32_t s :
             {game::F_0606AA00, game::F_0606C4EC, game::F_0606D428, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        // Signed divide of R1 by R0, rounding toward zero: R1 = -7 and R0 = 2 give -3. A zero
        // divisor returns 0, because dividing by it on the host would be undefined.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x7654; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x0400; });       // sine 1024: 2 after / 512
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFFC00u; });  // cosine -1024: -2
        // The second spawn reuses the same request block, so X has to be copied at the moment of
        // the call; after the run the block holds the last request alone.
        f.stub(game::F_060780CA, [this](sh2_ctx &) { xs.push_back(f.get32(game::SPAWN_REQUEST + 4)); });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) { kinds.push_back(f.get16(game::EFFECT_REQUEST + 24)); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        f.fill(A, A + 440, 0);
        // The non-zero fill makes a field expected to be 0, such as the object's VX, prove that it
        // was stored.
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, H);
        f.put16(A + act::SCALE, 0x100);
        f.put32(A + act::MOTION_WORD, 64);
        f.c.r[4] = A;
    }
    // The call log is cleared, but xs and kinds keep growing, so a second run on one rig would
    // append to them.
    void run() {
        f.calls.clear();
        f.run(0x0609A7FC);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St183KindBCharge, End) {
    for (int16_t points : {-1, 0}) {
        charge_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        // Frame 1 is the charging frame, yet a single call is expected below: the end is taken
        // before a charge tick is made.
        r.f.put8(A + act::FRAME, 1);
        // -1 is stored as 0xFFFF, so the routine must read the points as signed. 0 still takes the
        // ordinary end.
        r.f.put16(A + act::GAUGE, (uint16_t)points);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(points < 0 ? game::F_0606C4EC : game::F_0606AA00));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
}

TEST(St183KindBCharge, ChargeTick) {
    charge_rig r;
    r.f.put8(A + act::FRAME, 1);
    r.f.put16(A + act::FRAME_TIMER, 1);
    r.f.put16(A + act::PRESSED, 0x1005);
    r.f.put16(A + act::DEPTH_BIAS, 10);
    r.run();
    // G = 0x100 x 64 / 256 = 64; the point 60.0 ahead and 44.0 up.
    const uint32_t cx = X + 0x3C0000, cy = H - 0x2C0000;
    ASSERT_EQ(r.xs.size(), 2u);
    EXPECT_EQ(gt_hex(r.xs[0]), gt_hex(cx));
    // 64 is the power G and 2 the stubbed 1024 / 512, so the second object sits 0x8000, or 0.5,
    // past the point: 0x013C0000 becomes 0x013C8000.
    EXPECT_EQ(gt_hex(r.xs[1]), gt_hex(cx + 2 * 64 * 256));
    EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), gt_hex(cy + 2 * 64 * 256));
    EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), 64u);
    EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 9u);
    EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 10u);
    EXPECT_EQ(r.kinds, (std::vector<uint32_t>{0x1852, 0x1854, 0x1852, 0x1854}));
    // The effect's two heights lie 4.0 either side of the point for G = 64, since 64 x 4096 =
    // 0x40000.
    EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 4)), gt_hex(cy - 64 * 4096));
    EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 16)), gt_hex(cy + 64 * 4096));
    const std::vector<call_rec> spend = calls_to(r.f, game::F_0606D428);
    ASSERT_EQ(spend.size(), 1u);
    EXPECT_EQ(spend[0].r[5], 1u);
    EXPECT_EQ(gt_hex(spend[0].pr), "0609AA72");
    // The power grows by 4 after the objects were built, which is why they carry 64 and not 68.
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 1u) << "timer 1: no release";
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009772).at(0).r[4]), "00000254") << "the angle: the low 10 bits";
    // Timer 2 with a release button: frame 2, the timer -1.
    charge_rig g;
    g.f.put8(A + act::FRAME, 1);
    g.f.put16(A + act::FRAME_TIMER, 2);
    g.f.put16(A + act::PRESSED, 0x1000);
    g.run();
    EXPECT_EQ(g.f.get8(A + act::FRAME), 2u);
    // At -1, one more step of the timer brings it to 0, the value with which the release case
    // below starts frame 2.
    EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(g.count(k0::F_06009478), 0u) << "the release is next frame's";
}

TEST(St183KindBCharge, ReleaseAndSlide) {
    charge_rig r;
    r.f.put8(A + act::FRAME, 2);
    r.f.put32(A + act::VX, 0xFFFE0000);
    r.f.put32(A + act::MOTION_WORD, 128);
    r.f.put8(A + act::SAVED_SIDE, 4);
    r.run();
    EXPECT_EQ(r.f.get8(OBJ + obj::KIND), 1u);
    EXPECT_EQ(r.f.get8(OBJ + obj::ANIMATION), 15u);
    EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 43u);
    // Scale 0x100 times power 128, over 256, gives 128.
    EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 128u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), gt_hex(X + 0x3C0000));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::AX)), "00001000");
    EXPECT_EQ(r.f.get32(OBJ + obj::VX), 0u);
    EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 4u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::PARENT)), gt_hex(A));
    EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 29u);
    // The move uses the old speed of -2.0, and 0.25 is then taken off it, so a slide from -2.0
    // lasts eight steps.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X - 0x20000));
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE4000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 2u);
    // A later tick: no object; the last slide step ends the frame.
    charge_rig s;
    s.f.put8(A + act::FRAME, 2);
    s.f.put16(A + act::FRAME_TIMER, 3);
    // -0.25 is one step from rest: with facing 1 it moves the actor toward larger X, then the
    // speed reaches 0 and the frame advances.
    s.f.put32(A + act::VX, 0xFFFFC000);
    s.f.put8(A + act::FACING, 1);
    s.run();
    EXPECT_EQ(s.count(k0::F_06009478), 0u);
    EXPECT_EQ(gt_hex(s.f.get32(A + act::X)), gt_hex(X + 0x4000));
    EXPECT_EQ(s.f.get32(A + act::VX), 0u);
    EXPECT_EQ(s.f.get8(A + act::FRAME), 3u);
    EXPECT_EQ(s.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    // No free blocks: the slide still happens; frame 3 waits.
    charge_rig n;
    n.object = 0;
    n.f.put8(A + act::FRAME, 2);
    n.f.put32(A + act::VX, 0xFFFE0000);
    n.run();
    EXPECT_EQ(n.count(k0::F_060082B4), 0u);
    EXPECT_EQ(gt_hex(n.f.get32(A + act::VX)), "FFFE4000");
    charge_rig w;
    w.f.put8(A + act::FRAME, 3);
    w.run();
    EXPECT_TRUE(w.f.calls.empty());
}

}  // namespace
