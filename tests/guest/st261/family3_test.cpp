// Family 3's action starters and its motion modes 26 and 32: the shared cases of the held bodies, 0xA4
// lower than their model's addresses, with the tails of the flight and crouch starters at this stage's
// own addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "st261_rig.h"
#include "stage/char_c_actions_cases.h"

namespace {

constexpr stage_held_at FAMILY3{&st261_module, (uint32_t)-0xA4};

TEST(St261Family3, StartersByTheirRows) {
    stage_char_c_actions_cases::starters_by_their_rows(FAMILY3);
}
TEST(St261Family3, StarterInnerEntries) {
    stage_char_c_actions_cases::starter_inner_entries(FAMILY3);
}
TEST(St261Family3, RiseAndSwoop) {
    stage_char_c_actions_cases::rise_and_swoop(FAMILY3);
}
TEST(St261Family3, SwoopInnerEntries) {
    stage_char_c_actions_cases::swoop_inner_entries(FAMILY3);
}

// The roots under the second map reach the stage's own routines: the check step's checks in the order
// 0x01, 0x04, 0x10, 0x02, 0x08 (a started move ends it), the motion step's modes 26 to 32 and the re-run.
TEST(St261Family3, RootsReachTheStage) {
    constexpr uint32_t A = 0x060C1000u, CHECKS = 0x0609C4B4u, MOTION = 0x0609C51Au, RECOGNISERS = 0x0609BFF8u;
    constexpr uint32_t MOVE = 0x0609C02Eu, CMD = 0x0609C3A4u, CMD2 = 0x0609C458u, GROUND = 0x0609C214u,
                       AIR = 0x0609C2FCu;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t checks, reaction, motion, rerun;
        uint32_t starts;  // the check that returns 1, 0 = none
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"every check", CHECKS, 0x1F, 0, 0, 0, 0, {MOVE, CMD, CMD2, GROUND, AIR}},
        {"the second command check starts a move", CHECKS, 0x1A, 0, 0, 0, CMD2, {CMD2}},
        {"a pending reaction", CHECKS, 0x1F, 5, 0, 0, 0, {}},
        {"mode 26", MOTION, 0, 0, 26, 0, 0, {0x0609B648u}},
        {"mode 27", MOTION, 0, 0, 27, 0, 0, {0x0609B670u}},
        {"mode 28", MOTION, 0, 0, 28, 0, 0, {0x0609BCDCu}},
        {"mode 29", MOTION, 0, 0, 29, 0, 0, {0x0609B692u}},
        {"mode 30", MOTION, 0, 0, 30, 0, 0, {0x0609B8B4u}},
        {"mode 31", MOTION, 0, 0, 31, 0, 0, {0x0609BAD0u}},
        {"mode 32, re-run 1", MOTION, 0, 0, 32, 1, 0, {0x0609BC30u, CHECKS}},
        {"mode 33, re-run 2", MOTION, 0, 0, 33, 2, 0, {game::F_0606943C}},
        {"the recognisers",
         RECOGNISERS,
         0,
         0,
         0,
         0,
         0,
         {game::F_0606CE6E, game::F_0606925C, game::F_0606925C, game::F_0606925C, game::F_0606925C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::MOTION, w.motion);
        f.put8(A + act::RERUN, w.rerun);
        for (uint32_t a : {MOVE, CMD, CMD2, GROUND, AIR}) f.stub_ret(a, a == w.starts ? 1u : 0u);
        for (uint32_t a : {0x0609B648u, 0x0609B670u, 0x0609BCDCu, 0x0609B692u, 0x0609B8B4u, 0x0609BAD0u,
                           0x0609BC30u, game::F_0606943C, game::F_0606CE6E, game::F_0606925C})
            f.stub(a);
        if (w.entry != CHECKS) f.stub(CHECKS);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
        if (w.entry == RECOGNISERS) {
            const uint32_t slots[] = {8, 9, 10, 11},
                           tables[] = {0x06092C38u, 0x06092C50u, 0x06092E96u, 0x06092EAEu};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(f.calls[1 + k].r[6], slots[k]);
                EXPECT_EQ(gt_hex(f.calls[1 + k].r[5]), gt_hex(tables[k]));
            }
        }
    }
}

}  // namespace
