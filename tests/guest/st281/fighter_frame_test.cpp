// The fighter kind's frame: the command recogniser and the input dispatcher (ST231.BIN's character D's,
// held 0x3AC4 higher: the shared cases), then its own motion step and reaction step with their entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"
#include "stage/char_d_frame_cases.h"

namespace {

// Runs the fighter's frame routines against stubbed callees. The recogniser and the dispatcher go
// through the shared stage cases at this module's offset; the motion and reaction steps have their
// own tables here, each row with a fresh fighter_rig that zeroes the actor at A. The stubs add
// their addresses to `seen` in call order, while the fixture's call list keeps the registers
// passed. Entries part way into a routine need the stack and registers that its earlier code would
// have left, which run_pushed and the last case of the reaction test lay out.
const stage_held_at FIGHTER{&st281_module, 0x3AC4u};

TEST(St281FighterFrame, Recogniser) {
    stage_char_d_frame_cases::recognisers(FIGHTER);
}
TEST(St281FighterFrame, InputDispatcher) {
    stage_char_d_frame_cases::check_sequence(FIGHTER);
}

constexpr uint32_t A = 0x060C1000u;

struct fighter_rig {
    guest_fixture f{&st281_module};
    std::vector<uint32_t> seen;
    fighter_rig() { f.fill(A, A + 440, 0); }
    void stub(uint32_t addr) {
        // R4 is spoiled after the call is recorded, so a routine that makes a second call has to
        // load the actor into R4 again. The lambda holds this rig's address, so a rig must not be
        // copied or moved once it has stubs.
        f.stub(addr, [this, addr](sh2_ctx &c) {
            seen.push_back(addr);
            c.r[4] = 0xDEAD;
        });
    }
    // Runs `entry` with the frame's words pushed (`words`, R14 then PR), R14 = the actor; checks the frame
    // popped.
    void run_pushed(uint32_t entry, int words) {
        // Two layouts: with one word just R14 is on the stack, PR is still in its register and the
        // actor comes in R4; with two, R14 and then PR are pushed and the actor is already in R14.
        // The old R14 must be back at the end in both.
        const uint32_t canary14 = f.c.r[14];
        if (words == 2) f.push_arg(canary14);
        f.push_arg(words == 2 ? SH2_SENTINEL_PR : canary14);
        const uint32_t sp = f.c.r[15];
        if (words == 1) f.c.r[4] = A;
        if (words == 2) f.c.r[14] = A;
        if (words == 1) f.c.pr = SH2_SENTINEL_PR;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.c.r[15], sp + 4 * (uint32_t)words);
        EXPECT_EQ(f.c.r[14], canary14);
    }
};

const std::vector<uint32_t> MODES = {st281::F_060A0AAE, st281::F_060A0B90, st281::F_060A0CAC,
                                     st281::F_060A0DDE, st281::F_060A0EF4, game::F_0606943C,
                                     game::F_0606F06C,  st281::F_060A15AC};

// The shakes on their one tick, each mode's routine, then the dispatcher once more only at +274 = 1.
TEST(St281FighterFrame, MotionStep) {
    // Modes 26 to 30 each lead to a routine of their own. The rows with 25 and 31 test both sides
    // of that range, and they fall to the common step as mode 2 does.
    const uint32_t SHAKE = game::F_0606F06C, COMMON = game::F_0606943C, AGAIN = st281::F_060A15AC;
    struct row {
        const char *name;
        uint8_t action, frame;
        int16_t tick;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"action 161, frame 4, tick 3: the shake", 161, 4, 3, 2, 0, {SHAKE, COMMON}},
        {"action 161 at tick 2: none", 161, 4, 2, 2, 0, {COMMON}},
        {"action 161 at tick 4: none", 161, 4, 4, 2, 0, {COMMON}},
        {"action 168, frame 3, tick 7: the shake", 168, 3, 7, 26, 0, {SHAKE, st281::F_060A0AAE}},
        {"action 168 at frame 4: none", 168, 4, 7, 26, 0, {st281::F_060A0AAE}},
        {"mode 27", 16, 0, 0, 27, 0, {st281::F_060A0B90}},
        {"mode 28", 16, 0, 0, 28, 0, {st281::F_060A0CAC}},
        {"mode 29, then the re-run", 16, 0, 0, 29, 1, {st281::F_060A0DDE, AGAIN}},
        {"mode 30", 16, 0, 0, 30, 0, {st281::F_060A0EF4}},
        {"mode 25: the common step", 16, 0, 0, 25, 0, {COMMON}},
        {"mode 31: the common step", 16, 0, 0, 31, 0, {COMMON}},
        {"+274 = 2: no re-run", 16, 0, 0, 2, 2, {COMMON}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r;
        for (uint32_t a : MODES) r.stub(a);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.tick);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.c.r[4] = A;
        r.f.run(st281::F_060A1610);
        EXPECT_EQ(r.seen, w.calls);
        for (const call_rec &k : r.f.calls) {
            // The shake takes a fixed address with 8 and 16 in place of the actor. As its stub
            // spoils R4, the A expected in the next call cannot be a leftover.
            if (k.addr == SHAKE) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(game::SHAKE));
                EXPECT_EQ(k.r[5], 8u);
                EXPECT_EQ(k.r[6], 16u);
            } else {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            }
        }
        // The re-run routine is a stub that leaves the record alone, so the step itself must clear
        // the 1. A 2 causes no re-run and stays 2.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// 060A1616 (R14 pushed, R0 = 86, R2 = 161), 060A1646 (R2 = 168, R3 = the action byte) and 060A169C
// (mode 29's branch): each from its point on, the frame popped.
TEST(St281FighterFrame, MotionStepEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int words;
        uint32_t r0, r2, r3;
        uint8_t action, frame;
        int16_t tick;
        uint8_t mode;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"1616: step 1 from R0 and R2",
         0x060A1616,
         1,
         act::ACTION,
         161,
         0,
         161,
         4,
         3,
         2,
         {game::F_0606F06C, game::F_0606943C}},
        {"1616: another action in R2", 0x060A1616, 1, act::ACTION, 160, 0, 161, 4, 3, 2, {game::F_0606943C}},
        {"1646: step 2 compares R3 with R2",
         0x060A1646,
         2,
         0,
         168,
         168,
         16,
         3,
         7,
         2,
         {game::F_0606F06C, game::F_0606943C}},
        {"1646: the action byte is R3, not re-read",
         0x060A1646,
         2,
         0,
         168,
         16,
         168,
         3,
         7,
         2,
         {game::F_0606943C}},
        {"169C: mode 29's routine whatever the mode",
         0x060A169C,
         2,
         0,
         0,
         0,
         16,
         0,
         0,
         2,
         {st281::F_060A0DDE}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r;
        for (uint32_t a : MODES) r.stub(a);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.tick);
        r.f.put8(A + act::MOTION, w.mode);
        // The junk in R4 survives for the two-word entries, as run_pushed replaces it just for one
        // word; those must take the actor from R14. Where register and record disagree, the
        // register decides: R2 = 160 with action byte 161 gives no shake, while R3 = 168 with
        // action byte 16 gives one.
        r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3, r.f.c.r[4] = 0x0BADu;
        r.run_pushed(w.entry, w.words);
        EXPECT_EQ(r.seen, w.calls);
        for (const call_rec &k : r.f.calls) {
            if (k.addr != game::F_0606F06C) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << gt_hex(k.addr);
            }
        }
    }
}

// Action 192 from actions 96 to 98 with a negative +148 and 0x0004 pressed; reaction 184 to the kind's
// setter with the frame popped, any other through the tail 060A172C with R14 still pushed.
TEST(St281FighterFrame, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        bool starts;
    };
    const row rows[] = {
        {"action 97, -1, 0x0004: action 192", 97, 0, -1, 4, true},
        {"action 99: none", 99, 0, -1, 4, false},
        {"action 95: none", 95, 0, -1, 4, false},
        {"+148 = 0 is not negative", 96, 0, 0, 4, false},
        {"0x0001 pressed: none", 98, 0, -1, 1, false},
        {"reaction 184: the kind's own", 16, 184, 0, 0, false},
        {"action 192, then reaction 184", 96, 184, -5, 4, true},
        {"reaction 255: the common one", 16, 255, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r;
        for (uint32_t a : {game::F_0606B144, st281::F_060A0896, st281::F_060A172C}) r.stub(a);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        const uint32_t canary14 = r.f.c.r[14], sp = r.f.c.r[15];
        r.f.c.r[4] = A;
        r.f.run_raw(st281::F_060A16E0);
        // The two checks are independent: action 96 with -5, 0x0004 pressed and reaction 184 makes
        // both calls in one step, the action's start first.
        std::vector<uint32_t> want;
        if (w.starts) want.push_back(game::F_0606B144);
        want.push_back(w.reaction == 184 ? st281::F_060A0896 : st281::F_060A172C);
        EXPECT_EQ(r.seen, want);
        const call_rec &tail = r.f.calls.back();
        EXPECT_EQ(gt_hex(tail.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(r.f.entry.pr));
        // Both exits carry the caller's PR, but the stack differs: reaction 184's setter sees R15
        // as it was at entry, while the common tail sees it 4 lower, with the old R14 stored at
        // that address.
        if (w.reaction == 184) {
            EXPECT_EQ(tail.r[15], sp) << "the whole frame popped";
            EXPECT_EQ(tail.r[14], canary14);
        } else {
            EXPECT_EQ(tail.r[15], sp - 4) << "R14 left for the tail";
            EXPECT_EQ(r.f.get32(tail.r[15]), canary14);
        }
    }
    // 060A16FC: the sign test on R2, not on +148.
    fighter_rig r;
    for (uint32_t a : {game::F_0606B144, st281::F_060A172C}) r.stub(a);
    r.f.put8(A + act::ACTION, 96);
    // With action 96 and 0x0004 pressed, this -1 would start action 192 if it were read again. R2
    // = 0 is not negative, so the tail must be the one call made.
    r.f.put32(A + act::AX, 0xFFFFFFFFu);
    r.f.put16(A + act::PRESSED, 4);
    const uint32_t canary14 = r.f.c.r[14];
    r.f.push_arg(canary14);
    r.f.push_arg(r.f.c.pr);
    r.f.c.r[14] = A, r.f.c.r[2] = 0;
    r.f.run_raw(0x060A16FCu);
    EXPECT_EQ(r.seen, std::vector<uint32_t>{st281::F_060A172C});
}

}  // namespace
