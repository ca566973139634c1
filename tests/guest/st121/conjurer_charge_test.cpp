// The conjurer's charge: the release by the button, the animation's end and the variant; the charging
// frame's glow, orbiting spark and cross of effects at the hand, and the counter's growth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs the guest routine at 0609E6CE on a prepared actor and compares its writes and calls with
// values worked out in the test. The rig fills the actor and the two request buffers with known
// bytes, puts stubs in place of the kernel and game routines, and copies a request at the moment
// it is handed over, because the next spawn overwrites the same buffer. Inputs are set after the
// rig is built and before run(); the copies, the call record and the actor are read afterwards.
// One test enters at 0609E818 instead and has to build registers and stack itself.
constexpr uint32_t A = 0x060C1000u, DESC = game::SPAWN_REQUEST, FX = game::EFFECT_REQUEST;
constexpr uint32_t X = 0x01000000u, Y = 0xFFF00000u, Z = 0x00600000u;

// A fresh rig charges instead of releasing: the zeroed actor has frame 0, no animation end and
// charge 0 at +156, while HELD has 0x04. The 0x22 and 0x33 fills make a request field that was not
// written stand out. The stubs capture this, so a rig must stay where it was built.
struct rig {
    guest_fixture f{&st121_module};
    uint32_t sine = 0xFFFFFC18u, cosine = 0x00000C00u;  // -1000 and 3072
    std::vector<std::vector<uint32_t>> spawned, effects;
    rig() {
        f.fill(A, A + 440, 0);
        f.fill(DESC, DESC + 56, 0x22);
        f.fill(FX, FX + 28, 0x33);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x1F0);
        f.put16(A + act::HELD, 0x04);
        // Bits above the low ten are set on purpose, so a missing mask would show: 0x7FFFF9A5 &
        // 0x3FF is 0x1A5.
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x7FFFF9A5u; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // Dividend in R1, divisor in R0, cut toward zero as C does: -1000 / 512 gives -1, where an
        // arithmetic shift would give -2.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // The member is read at the time of the call, so a test may still change sine and cosine
        // after construction.
        f.stub(k0::F_06009764, [this](sh2_ctx &c) { c.r[0] = sine; });
        f.stub(k0::F_06009772, [this](sh2_ctx &c) { c.r[0] = cosine; });
        f.stub(game::F_060780CA, [this](sh2_ctx &c) {
            spawned.push_back({f.get32(c.r[4] + 4), f.get32(c.r[4] + 8), f.get32(c.r[4] + 12),
                               f.get16(c.r[4] + 42), f.get16(c.r[4] + 46), f.get16(c.r[4] + 50),
                               f.get8(c.r[4] + 52), f.get8(c.r[4] + 54), f.get8(c.r[4] + 55)});
            if (spawned.size() == 1) f.put16(c.r[4] + 42, 0x7777);  // the spark stores its scale afresh
            // Junk in R0 and R4 on return exposes code that expects either register to survive the
            // call.
            c.r[0] = c.r[4] = 0x5A5A5A5Au;
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            std::vector<uint32_t> e;
            // Six longwords make two end points of X, height and depth; the two halfwords after
            // them are stored separately.
            for (uint32_t off = 0; off < 24; off += 4) e.push_back(f.get32(c.r[4] + off));
            e.push_back(f.get16(c.r[4] + 24));
            e.push_back(f.get16(c.r[4] + 26));
            effects.push_back(e);
            c.r[0] = c.r[4] = 0x5A5A5A5Au;
        });
        for (uint32_t a : {0x0609DF7Cu, 0x0609DF9Eu}) f.stub(a);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st121::F_0609E6CE);
    }
    size_t count(uint32_t a) const { return st121_calls_to(f, a).size(); }
};

TEST(St121ConjurerCharge, Release) {
    // Held 0x00FB sets the other seven bits of the low byte, so that row shows that 0x04 alone
    // counts as holding.
    struct row {
        const char *name;
        uint8_t ended;
        uint16_t held;
        uint32_t variant, charge, setter;  // setter 0: no release, the charge goes on
    } rows[] = {
        {"let go on the first frame, variant 0", 0, 0, 0, 0, 0x0609DF7Cu},
        {"let go, variant 1", 0, 0x00FB, 1, 0x10, 0x0609DF9Eu},
        {"held but the animation ended", 1, 0x04, 0, 0x30, 0x0609DF7Cu},
        {"variant 2 never releases", 0, 0, 2, 0x30, 0},
        {"variant -1 never releases", 1, 0x04, 0xFFFFFFFFu, 0x30, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::ANIM_END, w.ended);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + 152, w.variant);
        r.f.put32(A + 156, w.charge);
        r.run();
        // Checked whether or not a setter follows: the end of the hold writes +148 even for a
        // variant that cannot release. Variant 2 with charge 0x30 leaves 0x70 here and still
        // charges on to 0x32.
        EXPECT_EQ(gt_hex(r.f.get32(A + 148)), gt_hex(w.charge + 64));
        if (w.setter) {
            const auto s = st121_calls_to(r.f, w.setter);
            ASSERT_EQ(s.size(), 1u);
            EXPECT_EQ(gt_hex(s[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(s[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            // The setter is the single call, so a releasing frame makes no random draw and spawns
            // nothing.
            EXPECT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(r.f.get32(A + 156), w.charge);
        } else {
            EXPECT_EQ(r.spawned.size(), 2u) << "charging instead";
            EXPECT_EQ(r.f.get32(A + 156), w.charge + 2);
        }
    }
}

TEST(St121ConjurerCharge, ChargingFrame) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale;
        uint32_t charge, sine, cosine;
    } rows[] = {
        {"facing back, scale 1.0", 1, 0x100, 0x20, 0xFFFFFC18u, 0x00000C00u},
        {"facing forward, scale 1.5, the quotients toward zero", 0, 0x180, 0x33, 0x000001FFu, 0xFFFFFDFFu},
        {"negative scale, the glow's quotient toward zero", 0, 0xFF80, 0x03, 0x00000400u, 0xFFFFFC00u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.sine = w.sine, r.cosine = w.cosine;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, w.scale);
        r.f.put32(A + 156, w.charge);
        r.f.put32(A + 148, 0x77);
        r.run();
        // The scale is a signed halfword: 0xFF80 is -128, which moves the charge point to the
        // opposite side and turns the radius negative.
        const int32_t s = (int16_t)w.scale, f = w.facing;
        // Facing 1 subtracts the X offset and facing 0 adds it. With facing 1 and scale 256 the
        // offsets are 0x260000 and 0x280000, so the point is 0x00DA0000, 0xFFC80000.
        const uint32_t px = X - (uint32_t)((2 * f - 1) * s * 0x2600), py = Y - (uint32_t)(s * 0x2800);
        // Cut toward zero after the product: 0x33 * 384 / 256 is 76.5 and gives 76; 3 * -128 / 256
        // is -1.5 and gives -1, not -2.
        const int32_t rr = (int32_t)(w.charge * (uint32_t)s) / 256;
        const uint32_t r16 = (uint32_t)(int16_t)rr;
        ASSERT_EQ(r.spawned.size(), 2u);
        EXPECT_EQ(r.spawned[0],
                  (std::vector<uint32_t>{px, py, Z, (uint16_t)rr, 0x1EF, 0x18A0, 11, 0, w.facing}))
            << "the glow";
        // The sine is divided by 512 before it is multiplied, so its fraction is lost. In the
        // first row -1000 / 512 is -1, and radius 32 moves the spark by -0x2000; in the second 511
        // / 512 is 0 and X does not move.
        const uint32_t sx = px + r16 * (uint32_t)((int32_t)w.sine / 512) * 256;
        const uint32_t sy = py - r16 * (uint32_t)((int32_t)w.cosine / 512) * 256;
        EXPECT_EQ(r.spawned[1],
                  (std::vector<uint32_t>{sx, sy, Z, (uint16_t)rr, 0x1F0, 0x18A0, 9, 0, w.facing}))
            << "the spark";
        const auto ang = st121_calls_to(r.f, k0::F_0601BBBC);
        ASSERT_EQ(ang.size(), 1u);
        EXPECT_EQ(gt_hex(ang[0].r[4]), "000001A5") << "the random draw's low ten bits";
        EXPECT_EQ(gt_hex(st121_calls_to(r.f, k0::F_06009772).at(0).r[4]), "000001A5");
        // Radius 32 gives arms of 0x20000. A radius of -1 gives 0xFFFFF000, so the two ends swap
        // sides through unsigned wraparound.
        const uint32_t d = r16 << 12;
        const std::vector<std::vector<uint32_t>> cross = {{px + d, py, Z, px - d, py, Z, 0x18A2, 4},
                                                          {px + d, py, Z, px - d, py, Z, 0x18A4, 4},
                                                          {px, py - d, Z, px, py + d, Z, 0x18A2, 4},
                                                          {px, py - d, Z, px, py + d, Z, 0x18A4, 4}};
        ASSERT_EQ(r.effects.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(r.effects[k], cross[k]);
        }
        EXPECT_EQ(r.f.get32(A + 156), w.charge + 2);
        EXPECT_EQ(r.f.get32(A + 148), 0x77u) << "no release";
        EXPECT_EQ(r.f.get32(DESC + 16), 0x22222222u) << "the motion longwords left as they were";
        EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// 0609E818: the charging frame's second half inside its frame, at the spark scale's return: the scale
// from R0, the offsets from the sine in the frame's first word and the cosine in R5 (the frame's second
// word is not read), the charge point R10/R11; no glow, no draw, no sine or cosine call.
TEST(St121ConjurerCharge, SecondHalfOfTheChargingFrame) {
    rig r;
    r.f.put32(A + 156, 0x40);
    constexpr uint32_t PX = 0x01230000u, PY = 0xFFE00000u, SINE = 0xFFFFFC18u, COSINE = 0x00000C00u;
    // The pushes copy the routine's own frame: R14 down to R9, the return address, then two local
    // words with the sine on top. These nine words are the 36 bytes that must be released by the
    // end.
    for (uint32_t k = 14; k >= 9; --k) r.f.push_arg(0x0A000000u + k);
    r.f.push_arg(SH2_SENTINEL_PR);
    r.f.push_arg(0x0BADu), r.f.push_arg(SINE);
    const uint32_t sp = r.f.c.r[15];
    sh2_ctx &c = r.f.c;
    c.r[14] = A, c.r[13] = DESC, c.r[12] = 256, c.r[0] = 0x30, c.r[5] = COSINE, c.r[9] = 0x1A5;
    c.r[10] = PX, c.r[11] = PY;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609E818u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(c.r[14]), "0A00000E");
    EXPECT_EQ(gt_hex(c.r[15]), gt_hex(sp + 36));
    EXPECT_EQ(r.count(k0::F_06012336) + r.count(k0::F_06009764) + r.count(k0::F_06009772), 0u);
    ASSERT_EQ(r.spawned.size(), 1u) << "the spark alone";
    const uint32_t sx = PX + 0x30u * (uint32_t)((int32_t)SINE / 512) * 256;
    const uint32_t sy = PY - 0x30u * (uint32_t)((int32_t)COSINE / 512) * 256;
    EXPECT_EQ(r.spawned[0], (std::vector<uint32_t>{sx, sy, Z, 0x30, 0x1F0, 0x18A0, 9, 0, 0}));
    ASSERT_EQ(r.effects.size(), 4u);
    // The spark is the first spawn here, so the stub has put 0x7777 at +42. The arms must follow
    // that value and not 0x30, which shows that the radius is read back from the request after the
    // spawn.
    const uint32_t d = (uint32_t)(int16_t)r.f.get16(DESC + 42) << 12;  // +42 as the spark's spawn left it
    EXPECT_EQ(r.effects[0], (std::vector<uint32_t>{PX + d, PY, Z, PX - d, PY, Z, 0x18A2, 4}));
    EXPECT_EQ(r.f.get32(A + 156), 0x42u);
}

TEST(St121ConjurerCharge, OtherFramesWait) {
    rig r;
    // The button is held and the animation has not ended, so the frame number is the only reason
    // for the routine to do nothing.
    r.f.put8(A + act::FRAME, 1);
    r.f.put32(A + 156, 0x40);
    r.run();
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(r.f.get32(A + 156), 0x40u);
    EXPECT_EQ(r.f.get32(A + 148), 0u);
}

}  // namespace
