// The fighting kind's check routine (the input routines the check flags admit, none while a reaction
// waits) and its motion routine (by the motion mode, with the re-check).
#include <gtest/gtest.h>

#include <vector>

#include "st282_rig.h"

namespace {

// Checks two dispatchers by the exact order of the calls they make on one zeroed actor record:
// F_0609B544, which reads the check flags, and F_0609B59E, which reads the motion mode. The
// routines below them are stubbed; those for special commands and dashes also answer in R0, since
// a nonzero answer ends the sequence early. run() clears the log, enters with the record in R4 and
// returns the addresses called.
constexpr uint32_t A = 0x060C1000;
// In the order the check routine tries them; the rows show bit 0x01 for GROUND, 0x04 for SPECIAL,
// 0x02 for DASH and 0x08 for AIR.
const uint32_t GROUND = st282::F_0609B012, SPECIAL = st282::F_0609B3E2, DASH = st282::F_0609B1C2,
               AIR = st282::F_0609B338;

struct steps_rig {
    guest_fixture f{&st282_module};
    uint32_t special = 0, dash = 0;  // the low bytes the two ending routines answer
    steps_rig() {
        f.fill(A, A + 440, 0);
        f.stub(GROUND);
        f.stub(AIR);
        // The upper bytes are set, so a test of all of R0 would take 0xFFFFFF00 for an action
        // although the low byte is 0.
        f.stub(SPECIAL, [this](sh2_ctx &c) { c.r[0] = 0xFFFFFF00u | special; });
        f.stub(DASH, [this](sh2_ctx &c) { c.r[0] = 0xFFFFFF00u | dash; });
        for (uint32_t m :
             {st282::F_0609A748, st282::F_0609A860, st282::F_0609A8C4, st282::F_0609AB4C, game::F_0606943C})
            f.stub(m);
    }
    std::vector<uint32_t> run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            v.push_back(c.addr);
        }
        return v;
    }
};

TEST(St282FighterSteps, CheckRoutineByItsFlags) {
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t special, dash;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a reaction pending: nothing", 0x0F, 2, 0, 0, {}},
        {"no flags", 0, 0, 0, 0, {}},
        {"all four, no action", 0x0F, 0, 0, 0, {GROUND, SPECIAL, DASH, AIR}},
        {"a special command ends it", 0x0F, 0, 1, 0, {GROUND, SPECIAL}},
        {"a dash ends it", 0x0F, 0, 0, 1, {GROUND, SPECIAL, DASH}},
        {"ground and air", 0x09, 0, 0, 0, {GROUND, AIR}},
        {"other bits select nothing", 0xF0, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r;
        r.special = w.special;
        r.dash = w.dash;
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        EXPECT_EQ(r.run(st282::F_0609B544), w.calls);
    }
    // Each flag read afresh: a ground routine that clears the special flag keeps the special commands out.
    steps_rig r;
    // Trace: 0x05 admits GROUND and SPECIAL; the stub then writes 0x02, so SPECIAL is passed over
    // and DASH runs.
    r.f.stub(GROUND, [&](sh2_ctx &) { r.f.put8(A + act::CHECKS, 0x02); });
    r.f.put8(A + act::CHECKS, 0x05);
    EXPECT_EQ(r.run(st282::F_0609B544), (std::vector<uint32_t>{GROUND, DASH}));
}

TEST(St282FighterSteps, MotionByModeThenTheRecheck) {
    struct row {
        const char *name;
        uint8_t mode, rerun, reaction;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, 0, {st282::F_0609A748}, 0},
        {"mode 27", 27, 0, 0, {st282::F_0609A860}, 0},
        {"mode 28", 28, 0, 0, {st282::F_0609A8C4}, 0},
        {"mode 29", 29, 0, 0, {st282::F_0609AB4C}, 0},
        {"mode 30: the common step", 30, 0, 0, {game::F_0606943C}, 0},
        {"mode 25: the common step", 25, 0, 0, {game::F_0606943C}, 0},
        {"the re-check", 0, 1, 0, {game::F_0606943C, GROUND}, 0},
        {"the re-check with a reaction pending", 0, 1, 1, {game::F_0606943C}, 0},
        {"re-check flag 2 left alone", 0, 2, 0, {game::F_0606943C}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.put8(A + act::REACTION, w.reaction);
        // Set in each row, so a re-check that goes through shows up as one GROUND call after the
        // motion routine.
        r.f.put8(A + act::CHECKS, 0x01);
        EXPECT_EQ(r.run(st282::F_0609B59E), w.calls);
        // The flag is used up even when a waiting reaction stops the re-check; the value 2 is
        // neither acted on nor cleared.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

}  // namespace
