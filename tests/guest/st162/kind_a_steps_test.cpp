// Kind A's per-frame steps: the recognisers, the input step's decisions by the check flags, the motion
// step by the motion mode with its re-run, the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_recogniser_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct kind_rig {
    guest_fixture f{&st162_module};
    uint32_t special = 0, ground = 0;  // R0 of the special-move and ground-attack decisions
    kind_rig() {
        f.fill(A, A + 440, 0);
        f.stub_ret(st162::F_0609A7A2, 1);
        f.stub(st162::F_0609AB72, [this](sh2_ctx &c) { c.r[0] = special; });
        f.stub(st162::F_0609A952, [this](sh2_ctx &c) { c.r[0] = ground; });
        for (uint32_t a : {st162::F_0609AAC8, st162::F_06099ED8, st162::F_06099FF0, st162::F_0609A054,
                           st162::F_0609A2DC, game::F_0606943C, game::F_0606B144, game::F_06069540,
                           st162::F_06099C92, game::F_0606CE6E, game::F_0606925C})
            f.stub(a);
    }
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) {
            v.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        }
        return v;
    }
};

TEST(St162KindASteps, Recognisers) {
    stage_kind_a_recogniser_cases::recognisers(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

TEST(St162KindASteps, InputStep) {
    const uint32_t MV = st162::F_0609A7A2, SP = st162::F_0609AB72, GR = st162::F_0609A952,
                   AR = st162::F_0609AAC8;
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t special, ground;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"a reaction pending: nothing", 0x0F, 5, 0, 0, {}},
        {"all four in order", 0x0F, 0, 0, 0, {MV, SP, GR, AR}},
        {"a special started ends the step", 0x0F, 0, 1, 0, {MV, SP}},
        {"0x100 counts as nothing started", 0x0F, 0, 0x100, 0x100, {MV, SP, GR, AR}},
        {"a ground attack ends the step", 0x0A, 0, 0, 1, {GR}},
        {"the air attacks alone", 0x08, 0, 0, 0, {AR}},
        {"none", 0x00, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.special = w.special, r.ground = w.ground;
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        EXPECT_EQ(r.run(st162::F_0609ACD4), w.calls);
    }
}

TEST(St162KindASteps, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        uint8_t rerun_after;
        bool input;
    };
    const row rows[] = {
        {"26: the leap", 26, 0, st162::F_06099ED8, 0, false},
        {"27: the slide", 27, 0, st162::F_06099FF0, 0, false},
        {"28: the double shot", 28, 0, st162::F_0609A054, 0, false},
        {"29: the lightning", 29, 0, st162::F_0609A2DC, 0, false},
        {"25: GAME.BIN's", 25, 0, game::F_0606943C, 0, false},
        {"30: GAME.BIN's", 30, 0, game::F_0606943C, 0, false},
        {"the re-run flag 1: the input step, the flag cleared", 26, 1, st162::F_06099ED8, 0, true},
        {"the re-run flag 2 stays", 26, 2, st162::F_06099ED8, 2, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.put8(A + act::CHECKS, 0x08);  // the input step's air decisions show it ran
        std::vector<uint32_t> want = {w.routine};
        if (w.input) want.push_back(st162::F_0609AAC8);
        EXPECT_EQ(r.run(st162::F_0609AD2E), want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

TEST(St162KindASteps, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        bool brake;
        uint32_t to;
    };
    const row rows[] = {
        {"action 96 braking with button 4", 96, 0, -1, 4, true, game::F_06069540},
        {"action 98", 98, 0, -1, 4, true, game::F_06069540},
        {"action 95: no", 95, 0, -1, 4, false, game::F_06069540},
        {"action 99: no", 99, 0, -1, 4, false, game::F_06069540},
        {"not braking", 97, 0, 0, 4, false, game::F_06069540},
        {"without the button", 97, 0, -1, 1, false, game::F_06069540},
        {"its own reaction 184, after action 192", 97, 184, -1, 4, true, st162::F_06099C92},
        {"another reaction", 16, 183, 0, 0, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        std::vector<uint32_t> want;
        if (w.brake) want.push_back(game::F_0606B144);
        want.push_back(w.to);
        EXPECT_EQ(r.run(st162::F_0609AD98), want);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
    }
}

}  // namespace
