// The flyer's frame: ground control, the commands and buttons and the reaction step (ST031.BIN's kind E's,
// held 0x4E64 higher: the shared cases), then its own input dispatcher, motion step and their entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"
#include "stage/kind_e_checks_cases.h"

namespace {

const stage_held_at FLYER{&st281_module, 0x4E64u};

TEST(St281FlyerChecks, GroundControl) {
    stage_kind_e_checks_cases::ground_control(FLYER);
}
TEST(St281FlyerChecks, CommandsAndButtons) {
    stage_kind_e_checks_cases::commands_and_buttons(FLYER);
}
TEST(St281FlyerChecks, ReactionStep) {
    stage_kind_e_checks_cases::reaction_step(FLYER);
}

constexpr uint32_t A = 0x060C1000u;

struct frame_rig {
    guest_fixture f{&st281_module};
    std::vector<uint32_t> seen;  // the stubbed routines in call order
    frame_rig() { f.fill(A, A + 440, 0); }
    // `addr` stubbed: logged, R4 checked, R0 = r0 and R4 spoiled on return.
    void stub(uint32_t addr, uint32_t r0 = 0) {
        f.stub(addr, [this, addr, r0](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            seen.push_back(addr);
            c.r[0] = r0;
            c.r[4] = 0xDEAD;
        });
    }
    // Runs a point inside the frame of the dispatcher or the motion step: R14 and PR pushed, R14 = the
    // actor; checks the frame popped and the return.
    void run_inside(uint32_t entry) {
        const uint32_t canary14 = f.c.r[14];
        f.push_arg(canary14);
        f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = f.c.r[15];
        f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.c.r[15], sp + 8);
        EXPECT_EQ(f.c.r[14], canary14);
    }
};

// The checks the flag bits ask for, in the order 0x01, 0x02 (the checks without effect call nothing);
// a pending reaction blocks all; an action started by ground control does not end the checks.
TEST(St281FlyerFrame, DispatcherRunsTheChecksTheFlagsAsk) {
    const uint32_t MOVE = st281::F_0609FB86, BUTTONS = st281::F_0609FC94;
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t buttons_r0;
        std::vector<uint32_t> calls;
        uint32_t r0;  // 0xFFFFFFFF: not looked at
    };
    const uint32_t ANY = 0xFFFFFFFFu;
    const row rows[] = {
        {"a pending reaction blocks movement too", 1, 0x1F, 0, {}, ANY},
        {"no flags", 0, 0, 0, {}, ANY},
        {"all flags", 0, 0x1F, 0, {MOVE, BUTTONS}, 0},
        {"an action from the buttons ends the checks", 0, 0x1F, 1, {MOVE, BUTTONS}, 1},
        {"the buttons' result by its low byte: bit 3's check runs", 0, 0x0A, 0x100, {BUTTONS}, 0},
        {"the empty checks only", 0, 0x1C, 0, {}, 0},
        {"movement alone", 0, 0x01, 0, {MOVE}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_rig r;
        r.stub(MOVE, 1);
        r.stub(BUTTONS, w.buttons_r0);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put16(A + act::CHANGED, 0x1000);
        r.f.c.r[4] = A;
        r.f.c.r[0] = 0x77;
        r.f.run(st281::F_0609FDF4);
        EXPECT_EQ(r.seen, w.calls);
        if (w.r0 != ANY) {
            EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0)) << "R0 as the last check left it";
        }
        r.f.expect_ram_only({});
    }
}

// Each motion mode's routine with R4 = the actor, the common ones in GAME.BIN; then the dispatcher once
// more only when the re-run flag is exactly 1, which it clears.
TEST(St281FlyerFrame, MotionStepByModeThenTheRerun) {
    struct row {
        uint8_t mode;
        uint32_t routine;
    };
    const row rows[] = {
        {17, st281::F_0609E6F4}, {28, st281::F_0609E9F8}, {32, st281::F_0609EEA8}, {34, st281::F_0609F1BA},
        {35, st281::F_0609F328}, {37, st281::F_0609EC04}, {40, st281::F_0609F628}, {2, game::F_0606943C},
        {26, game::F_0606943C},  {41, game::F_0606943C},
    };
    for (const row &w : rows) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(w.mode) + " rerun " + std::to_string(rerun));
            frame_rig r;
            r.stub(w.routine);
            r.stub(st281::F_0609FDF4);
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.f.c.r[4] = A;
            r.f.run(st281::F_0609FE68);
            std::vector<uint32_t> want = {w.routine};
            if (rerun == 1) want.push_back(st281::F_0609FDF4);
            EXPECT_EQ(r.seen, want);
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

// 0609FE90, the common modes' branch, and 0609FED0, the re-run check, inside the step's frame.
TEST(St281FlyerFrame, EntriesInsideTheMotionStep) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {"the common branch, whatever the mode", 0x0609FE90, 17, 0, {game::F_0606943C}, 0},
        {"the common branch, then the re-run", 0x0609FE90, 2, 1, {game::F_0606943C, st281::F_0609FDF4}, 0},
        {"the re-run check alone", 0x0609FED0, 17, 1, {st281::F_0609FDF4}, 0},
        {"the re-run check, flag 2 kept", 0x0609FED0, 2, 2, {}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_rig r;
        r.stub(game::F_0606943C);
        r.stub(st281::F_0609E6F4);
        r.stub(st281::F_0609FDF4);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run_inside(w.entry);
        EXPECT_EQ(r.seen, w.calls);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// 0609FF02, the reaction step's second store: R4 stored at R14 + R0, then the action test from R3 and the
// tail into GAME.BIN's reactions.
TEST(St281FlyerFrame, ReactionStepFromItsSecondStore) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t r3;
        bool starts;
    };
    const row rows[] = {
        {"action 96, R3 = 96", 96, 96, true},
        {"action 98, R3 = 96", 98, 96, true},
        {"action 95", 95, 96, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_rig r;
        r.stub(0x0609E472u);
        r.stub(game::F_06069540);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, 0xFFFF0000u);
        r.f.put16(A + act::PRESSED, 4);
        r.f.put8(A + act::REACTION, 6);
        r.f.put16(A + act::STUN_MAX, 7);
        const uint32_t canary14 = r.f.c.r[14];
        r.f.push_arg(canary14);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.c.r[14] = A, r.f.c.r[4] = 9999, r.f.c.r[0] = act::STUN, r.f.c.r[3] = w.r3;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609FF02u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 7u) << "the first store is not made again";
        std::vector<uint32_t> want;
        if (w.starts) want.push_back(0x0609E472u);
        want.push_back(game::F_06069540);
        EXPECT_EQ(r.seen, want);
        EXPECT_EQ(r.f.calls.back().r[0], 6u);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[14], canary14);
    }
}

}  // namespace
