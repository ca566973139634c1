// The part objects' mode setters and knock-back reactions: each setter's mode, rates and phase, and the
// knock-back's speeds by strength and weight toward each side.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// Calls the mode setters and the two knock-back entries directly on one object and checks the
// fields they leave. Guest helpers that clear or compute speeds are replaced by small stubs that
// write the same object, so the result depends on the entry's own writes as well as theirs. The
// object is filled with 0x11 beforehand, which tells a cleared field from an untouched one.
constexpr uint32_t O = 0x060C2000u;

TEST(St301PartModes, SettersFromRest) {
    struct row {
        uint32_t entry;
        uint8_t mode;
        bool clears_phase;
    };
    for (const row &w : std::vector<row>{{st301::F_0609D8B6, 0, false},
                                         {st301::F_0609D8E6, 1, true},
                                         {st301::F_0609D91C, 2, true},
                                         {st301::F_0609D952, 3, true}}) {
        SCOPED_TRACE(w.mode);
        guest_fixture f{&st301_module};
        f.fill(O, O + 320, 0x11);
        f.stub(game::F_0606C612, [&f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            // Zeroes the six longwords from 136 to 156, the rates at 148, 152 and 156 among them.
            // A setter therefore has to write its 0x2000 after this call, or the rates would end
            // as 0.
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(O + o, 0);
        });
        f.c.r[4] = O;
        f.run(w.entry);
        EXPECT_EQ(f.get8(O + act::MOTION), w.mode);
        for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(f.get32(O + o), 0x2000u) << o;
        EXPECT_EQ(f.get32(O + act::VX), 0u);
        EXPECT_EQ(f.get16(O + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(O + 212), 0u);
        EXPECT_EQ(f.get8(O + 272), 0u);
        // Mode 0 leaves the phase at the planted 0x11, while modes 1 to 3 restart it at 0.
        EXPECT_EQ(f.get8(O + act::PHASE), w.clears_phase ? 0u : 0x11u);
    }
}

// With weight 0 the stubbed rate is 0x300000 / 128 = 0x6000, and strength 6 gives a speed of four
// times that, 0x18000. Weight 128 halves the rate to 0x3000, and strength 12 makes the speed eight
// times it, again 0x18000. AX ends with the sign opposite to the push, so it acts as a brake, and
// it is set even when strength 0 gives no speed.
TEST(St301PartModes, KnockBacks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t strength;
        uint32_t weight;
        uint32_t vx, vy, ax;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"toward -X, strength 6, weight 0", st301::F_0609D9DE, 6, 0, 0xFFFE8000, 0xFFFDC000, 0x6000},
        {"toward +X, strength 6, weight 0", st301::F_0609DA74, 6, 0, 0x00018000, 0xFFFDC000, 0xFFFFA000},
        {"strength 0: no speed, still mode 5", st301::F_0609DA74, 0, 0, 0, 0, 0xFFFFA000},
        {"toward -X, strength 12, weight 128", st301::F_0609D9DE, 12, 128, 0xFFFE8000, 0xFFFDC000, 0x3000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st301_module};
        st301_runtime(f);
        f.fill(O, O + 320, 0x11);
        f.put8(O + act::STRENGTH, w.strength);
        f.stub(game::F_0606C612, [&f](sh2_ctx &) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(O + o, 0);
        });
        f.stub(game::F_0606B4B4, [&f, &w](sh2_ctx &) {
            // Adding 128 keeps the divisor above zero for a weight of 0.
            f.put32(O + act::AX, 0x300000 / (w.weight + 128));
            f.put32(O + act::AHEIGHT, 0x480000 / (w.weight + 128));
        });
        f.c.r[4] = O;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(O + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(O + act::VHEIGHT)), gt_hex(w.vy));
        EXPECT_EQ(gt_hex(f.get32(O + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(f.get8(O + act::MOTION), 5u);
        EXPECT_EQ(f.get8(O + 272), 0u);
        EXPECT_EQ(f.get8(O + act::PHASE), 0x11u) << "the attack phase is not touched";
        EXPECT_EQ(f.get16(O + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(O + act::VDEPTH), 0u);
    }
}

}  // namespace
