// Kind E's charge (motion mode 28): the release by the button or the animation's end and the choice,
// and a charge step's objects, effects and growth.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Checks a charging step that either goes on charging or, once the button is up or the animation
// has ended, jumps to one of two follow-up routines. charge_rig sets up a held button on frame 0
// and copies every spawn and effect request as it is made. One test covers the decision, the other
// the positions inside a single charge step. MOTION_WORD is the charge: it sets the radius of what
// is drawn and grows by 2 with each charge step.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t X = 0x01000000u, Y = 0x00800000u, Z = 0x00300000u;

struct charge_rig {
    guest_fixture f{&st052_module};
    // Bytes of the requests in call order. They are copied in the stubs, so a later request that
    // reuses the same memory cannot change an earlier entry.
    std::vector<std::vector<uint8_t>> objects, effects;
    charge_rig() {
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::HELD, 4);
        // The charge at the start, from which the tests expect 0x42 after a step and 0x80 in AX
        // after a release.
        f.put32(A + act::MOTION_WORD, 0x40);
        st052_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Sine and cosine are fixed whatever the angle, so the satellite's place can be computed
        // by hand although its angle is random.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x0400; });       // sine
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFFC00u; });  // cosine
        f.stub(game::F_060780CA, [this](sh2_ctx &c) { objects.push_back(f.get_bytes(c.r[4], 56)); });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) { effects.push_back(f.get_bytes(c.r[4], 28)); });
        for (uint32_t s : {st052::F_060A2414, st052::F_060A2436}) f.stub(s);
        // A single number is scripted, in line with the one draw expected of a charge step.
        f.random_script({0x00000123});
    }
    // Guest memory is big-endian, so the copied bytes are joined with the highest first.
    static uint32_t be32(const std::vector<uint8_t> &b, uint32_t o) {
        return (uint32_t)b[o] << 24 | (uint32_t)b[o + 1] << 16 | (uint32_t)b[o + 2] << 8 | b[o + 3];
    }
    void run() {
        f.c.r[4] = A;
        f.run(st052::F_060A2B66);
    }
};

TEST(St052KindECharge, ReleaseOrCharge) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t end, frame;
        uint32_t choice;
        uint32_t to;  // the release's tail jump (0: none)
        bool charges;
    };
    // clang-format off
    const row rows[] = {
        {"held on frame 0: a charge step", 4, 0, 0, 0, 0, true},
        {"held past frame 0: nothing", 4, 0, 1, 0, 0, false},
        {"released, choice 0: mode 29", 0, 0, 1, 0, st052::F_060A2414, false},
        {"released, choice 1: mode 30", 0, 0, 0, 1, st052::F_060A2436, false},
        {"the end while held: the release", 4, 1, 0, 0, st052::F_060A2414, false},
        {"released, another choice: the charge goes on", 0, 0, 0, 2, 0, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put32(A + act::AHEIGHT, w.choice);
        // A marker: it must survive while the button is held, and be replaced on a release.
        r.f.put32(A + act::AX, 0x5555);
        r.run();
        // With no jump expected, address 1 stands for a routine nobody calls, which gives an empty
        // list.
        const auto jumps = calls_to(r.f, w.to ? w.to : 1u);
        EXPECT_EQ(jumps.size(), w.to ? 1u : 0u);
        if (w.to) {
            // The sentinel return address means the follow-up routine returns directly to the
            // caller of this one.
            EXPECT_EQ(jumps[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(jumps[0].r[4]), gt_hex(A));
        }
        // Either condition counts as a release, but only choices 0 and 1 leave the routine. With
        // choice 2 AX is still written and the charge step still runs.
        const bool released = w.held == 0 || w.end == 1;
        // AX is the charge plus 64, 0x40 + 0x40 = 0x80. In the choice 2 row the charge ends at
        // 0x42 and AX is still 0x80, so it is taken before the growth.
        EXPECT_EQ(r.f.get32(A + act::AX), released ? 0x40u + 64u : 0x5555u);
        EXPECT_EQ(r.objects.size(), w.charges ? 2u : 0u);
        EXPECT_EQ(r.effects.size(), w.charges ? 4u : 0u);
        EXPECT_EQ(r.f.draws(), w.charges ? 1 : 0);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.charges ? 0x42u : 0x40u);
    }
}

TEST(St052KindECharge, WhereTheChargeStepPutsThings) {
    charge_rig r;
    // The rig's defaults are already a held button on frame 0, so this is a plain charge step.
    r.run();
    ASSERT_EQ(r.objects.size(), 2u);
    ASSERT_EQ(r.effects.size(), 4u);
    // Facing 1 (towards -X), scale 1.0: the core 38.0 ahead and 40.0 up; the radius 0x40 * 0x100 / 256.
    const uint32_t bx = X - 0x00260000u, by = Y - 0x00280000u, rr = 0x40;
    const std::vector<uint8_t> &core = r.objects[0], &sat = r.objects[1];
    EXPECT_EQ(gt_hex(charge_rig::be32(core, 4)), gt_hex(bx));
    EXPECT_EQ(gt_hex(charge_rig::be32(core, 8)), gt_hex(by));
    EXPECT_EQ(core[52], 11u);
    // One below the actor's depth bias of 7, while the satellite below keeps the 7.
    EXPECT_EQ((uint32_t)(core[46] << 8 | core[47]), 6u);
    EXPECT_EQ((uint32_t)(core[42] << 8 | core[43]), rr);
    // sine 0x400 / 512 = 2, cosine -0x400 / 512 = -2.
    EXPECT_EQ(gt_hex(charge_rig::be32(sat, 4)), gt_hex(bx + rr * 2 * 256));
    EXPECT_EQ(gt_hex(charge_rig::be32(sat, 8)), gt_hex(by + rr * 2 * 256));
    EXPECT_EQ(gt_hex(charge_rig::be32(sat, 12)), gt_hex(Z));
    EXPECT_EQ(sat[52], 9u);
    EXPECT_EQ((uint32_t)(sat[46] << 8 | sat[47]), 7u);
    // Half the length of an effect line: 0x40 << 12 is 0x40000, or 4.0.
    const uint32_t half = rr << 12;
    // Each row is X and height of one end, then of the other. The first two lines are level and
    // the last two upright, all crossing at the core; with X 218.0 the level ones run from 222.0
    // to 214.0.
    const uint32_t want[4][4] = {{bx + half, by, bx - half, by},
                                 {bx + half, by, bx - half, by},
                                 {bx, by - half, bx, by + half},
                                 {bx, by - half, bx, by + half}};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const std::vector<uint8_t> &e = r.effects[i];
        EXPECT_EQ(gt_hex(charge_rig::be32(e, 0)), gt_hex(want[i][0]));
        EXPECT_EQ(gt_hex(charge_rig::be32(e, 4)), gt_hex(want[i][1]));
        EXPECT_EQ(gt_hex(charge_rig::be32(e, 12)), gt_hex(want[i][2]));
        EXPECT_EQ(gt_hex(charge_rig::be32(e, 16)), gt_hex(want[i][3]));
        EXPECT_EQ(gt_hex(charge_rig::be32(e, 8)), gt_hex(Z));
        // The two lines of a pair share their ends and differ in colour, so the order of the
        // requests matters here.
        EXPECT_EQ((uint32_t)(e[24] << 8 | e[25]), i % 2 ? 0x18A4u : 0x18A2u);
        EXPECT_EQ((uint32_t)(e[26] << 8 | e[27]), 4u);
    }
}

}  // namespace
