// The beam kind: its action starters and its per-frame hooks (reaction step, command recognisers,
// input step, motion step).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"
#include "stage/beam_kind_cases.h"

namespace {

// Runs the shared beam-kind cases for this module at shift 0 and adds the input step's own test.
// That test stubs the four handlers, sets the pending reaction and the flag byte, and compares the
// exact call sequence and the final R0.
const stage_held_at ST042_BEAM{&st042_module, 0};

constexpr uint32_t B = 0x060C6000u;  // the beam fighter

struct beam_run {
    guest_fixture f{&st042_module};
    beam_run() { f.fill(B, B + 440, 0); }
    void run(uint32_t addr) {
        f.c.r[4] = B;
        f.run(addr);
    }
    std::string called() const {
        std::string s;
        for (const call_rec &r : f.calls) s += gt_hex(r.addr) + " ";
        return s;
    }
};

// Builds the same text as beam_run::called, trailing space included, so a comparison checks which
// routines ran, in which order and how often.
std::string names(std::initializer_list<uint32_t> v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

STAGE_BEAM_KIND_TESTS(St042Beam, ST042_BEAM)

TEST(St042Beam, InputStep) {
    const uint32_t MV = st042::F_0609D70E, CM = st042::F_0609DA72, AT = st042::F_0609D8AA,
                   A2 = st042::F_0609D9C6;
    struct row {
        const char *name;
        // Bits of checks: 1 movement, 2 attack, 4 command, 8 second attack. The calls do not
        // follow bit order, as the command comes before the attack: 0x0E with an attack that
        // returns 1 gives command, attack and then stops.
        uint8_t reaction, checks;
        uint32_t mv, cm, at, a2;  // R0 of each handler
        std::string calls;
        // R0 is whatever the last step left there. With checks 3 and an attack that returns 0 it
        // is the flag byte 3, and 0xF0 comes back sign-extended as 0xFFFFFFF0.
        uint32_t r0;
    };
    const row rows[] = {
        {"reaction pending", 7, 0x0F, 1, 1, 1, 1, "", 7},
        {"all four, none takes it", 0, 0x0F, 1, 0, 0, 0, names({MV, CM, AT, A2}), 0},
        {"the command ends it", 0, 0x0F, 0, 1, 1, 1, names({MV, CM}), 1},
        {"the attack ends it", 0, 0x0E, 0, 0, 1, 1, names({CM, AT}), 1},
        {"the second attack's result", 0, 0x08, 0, 0, 0, 5, names({A2}), 5},
        {"movement's result is ignored", 0, 0x03, 1, 0, 0, 0, names({MV, AT}), 3},
        {"no flags: R0 = the flags", 0, 0xF0, 1, 1, 1, 1, "", 0xFFFFFFF0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_run r;
        r.f.stub_ret(MV, w.mv);
        r.f.stub_ret(CM, w.cm);
        r.f.stub_ret(AT, w.at);
        r.f.stub_ret(A2, w.a2);
        r.f.put8(B + act::REACTION, w.reaction);
        r.f.put8(B + act::CHECKS, w.checks);
        r.run(0x0609DACC);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0));
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
    }
    // From the command's result on (the frame pushed, R14 = the fighter).
    for (uint32_t result : {0u, 1u}) {
        SCOPED_TRACE(result);
        beam_run r;
        r.f.stub_ret(AT, 0);
        r.f.stub_ret(A2, 0);
        // 0x0A selects both attacks: result 0 must reach them, while result 1 must return at once
        // with R0 unchanged.
        r.f.put8(B + act::CHECKS, 0x0A);
        const uint32_t sp = r.f.c.r[15];
        r.f.push_arg(0x14141414u);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.c.r[14] = B;
        r.f.c.r[0] = result;
        r.f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DAF0)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "14141414");
        EXPECT_EQ(r.called(), result ? "" : names({AT, A2}));
        EXPECT_EQ(r.f.c.r[0], result);
    }
}

}  // namespace
