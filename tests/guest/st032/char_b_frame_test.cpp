// The second character's button sequences, action step, re-run routine and motion step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Checks which routines the second character's per-frame code calls, in what order and with which
// arguments. Each test clears an actor at A, stubs the routines that may be reached, sets the few
// fields that steer the choice and runs one entry address. The recorded calls are then compared as
// a whole list, so a missing, extra or reordered call fails. Two tests enter a routine in the
// middle and must first build the registers and stack that its opening would have left.
constexpr uint32_t A = 0x060C5000u;
constexpr uint32_t SEQUENCES = 0x0609F5B8u, RERUN = 0x0609FE22u, MOTION = 0x0609FE98u, ACTION = 0x0609FF68u;
const uint32_t MOVE = st032::F_0609F636, COMMANDS = st032::F_0609FA26, EXTRA = st032::F_0609FD4C,
               ATTACK = st032::F_0609F7F6, AIR = st032::F_0609F9A0;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Clears the whole record, so it has to run before a test sets its own fields; those not set read
// as zero.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// Paired by index with TABLES, so an entry added to one needs its partner at the same place in the
// other. The numbers skip 9.
const std::vector<uint32_t> SLOTS = {8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// The last two addresses step back below the earlier ones, so the list cannot be sorted without
// breaking the pairing with slots 20 and 21.
const std::vector<uint32_t> TABLES = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52, 0x06092D82,
                                      0x06092E96, 0x06092EAE, 0x06092F4A, 0x06092F68, 0x06092FC2,
                                      0x06092FE0, 0x06092D3A, 0x06092D2E};

TEST(St032CharBFrame, ButtonSequences) {
    guest_fixture f(&st032_module);
    actor(f);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.run(SEQUENCES);
    // Asserted, not just expected, because the loop below indexes f.calls up to this size.
    ASSERT_EQ(f.calls.size(), 1 + SLOTS.size());
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    for (size_t i = 0; i < SLOTS.size(); ++i) {
        SCOPED_TRACE(SLOTS[i]);
        const call_rec &k = f.calls[1 + i];
        EXPECT_EQ(k.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(TABLES[i]));
        EXPECT_EQ(k.r[6], SLOTS[i]);
    }
    // R13 and R14 must come back with the values they held before the run, although the routine
    // uses them for the stepper and the actor.
    EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(GT_CANARY + 13));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(GT_CANARY + 14));
}

// From slot 16 on: the stepper in R13, the actor in R14, the frame on the stack.
TEST(St032CharBFrame, ButtonSequencesFromSlot16) {
    guest_fixture f(&st032_module);
    actor(f);
    f.stub(game::F_0606925C);
    // The last value pushed is popped first: 0x06004440 is the return address that run_raw
    // reports, and 0x0600E000, pushed first, ends up in R14.
    f.push_arg(0x0600E000u), f.push_arg(0x0600D000u), f.push_arg(0x06004440u);
    // R4 is zero on purpose: the calls can get the actor only from R14.
    f.c.r[14] = A, f.c.r[13] = game::F_0606925C, f.c.r[4] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609F5FC)), "06004440");
    ASSERT_EQ(f.calls.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
        // SLOTS[7] is 16, so the six calls cover slots 16 to 21.
        EXPECT_EQ(f.calls[i].r[6], SLOTS[7 + i]);
    }
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
}

TEST(St032CharBFrame, ActionStep) {
    struct row {
        const char *name;
        uint32_t action, ax, pressed, reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t FALL = game::F_0606B144, R54 = st032::F_0609DCBE, R184 = st032::F_0609D80A,
                   COMMON = game::F_06069540;
    // F_0606B144 needs three things at once: action 96 to 98, a negative AX and bit 0x0004 among
    // the pressed buttons. 0x0005 still qualifies, 0x0001 does not. Whether or not it ran, the
    // reaction then picks the last call: 54 and 184 have their own routines, and 0 and 7 go to the
    // common one.
    const row rows[] = {
        {"96 slowing, button 4", 96, 0xFFFF0000u, 0x0004, 0, {FALL, COMMON}},
        {"98 slowing, reaction 54", 98, 0x80000000u, 0x0005, 54, {FALL, R54}},
        {"99 does not fall", 99, 0xFFFF0000u, 0x0004, 0, {COMMON}},
        {"95 does not fall", 95, 0xFFFF0000u, 0x0004, 0, {COMMON}},
        {"96 not slowing", 96, 0, 0x0004, 184, {R184}},
        {"97 another button", 97, 0xFFFF0000u, 0x0001, 7, {COMMON}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {FALL, R54, R184, COMMON}) f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.run(ACTION);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // the tail keeps the caller's PR
    }
}

TEST(St032CharBFrame, RerunRoutine) {
    struct row {
        const char *name;
        uint32_t checks, reaction;
        std::vector<uint32_t> started;  // the routines that report a start
        std::vector<uint32_t> calls;
    };
    // From the rows, bit 0x01 lets MOVE run, 0x02 ATTACK and 0x08 AIR. With 0x0A and no start, the
    // attack would be followed by the airborne routine; a start reported by the attack cuts the
    // chain there.
    const row rows[] = {
        {"all bits, nothing starts", 0x1F, 0, {}, {MOVE, COMMANDS, EXTRA, ATTACK, AIR}},
        {"a command move ends the chain", 0x1F, 0, {COMMANDS}, {MOVE, COMMANDS}},
        {"the movement result never stops it", 0x1F, 0, {MOVE}, {MOVE, COMMANDS, EXTRA, ATTACK, AIR}},
        {"an extra move ends it", 0x1E, 0, {EXTRA}, {COMMANDS, EXTRA}},
        {"an attack ends it", 0x0A, 0, {ATTACK}, {ATTACK}},
        {"airborne alone", 0x08, 0, {AIR}, {AIR}},
        {"a pending reaction: nothing", 0x1F, 184, {}, {}},
        {"other bits: nothing", 0xE0, 0, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {MOVE, COMMANDS, EXTRA, ATTACK, AIR})
            f.stub_ret(s, 0xFF00);  // only the low byte counts
        // Replaces the stubs set just above, so it has to come after them.
        for (uint32_t s : w.started) f.stub_ret(s, 1);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.run(RERUN);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The check byte is read again before each test: a routine that clears it stops the rest.
TEST(St032CharBFrame, RerunReadsTheChecksAfresh) {
    guest_fixture f(&st032_module);
    actor(f);
    f.stub(MOVE, [](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + act::CHECKS, 0x08); });
    f.stub_ret(AIR, 0);
    // 0x07 lacks the airborne bit and holds the attack bit. Working from a saved copy would call
    // ATTACK and leave out AIR, the opposite of the list expected below.
    f.put8(A + act::CHECKS, 0x07);
    f.run(RERUN);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{MOVE, AIR}));
}

TEST(St032CharBFrame, MotionStep) {
    struct row {
        uint32_t mode, routine;
    };
    // Modes 26 to 36 and 38 have routines of their own. The rows also take the neighbours 25, 37
    // and 39 and the largest byte, 255, which must fall back to the common routine and not run
    // past a table.
    const row rows[] = {
        {0, game::F_0606943C},   {25, game::F_0606943C},  {26, st032::F_0609DD70}, {27, st032::F_0609DF6C},
        {28, st032::F_0609DFB8}, {29, st032::F_0609E0C4}, {30, st032::F_0609E25C}, {31, st032::F_0609E3CC},
        {32, st032::F_0609E44E}, {33, st032::F_0609EA54}, {34, st032::F_0609ED58}, {35, st032::F_0609F058},
        {36, st032::F_0609F356}, {37, game::F_0606943C},  {38, st032::F_0609DCEA}, {39, game::F_0606943C},
        {255, game::F_0606943C},
    };
    for (const row &w : rows) {
        // The flag is compared with 1, not merely tested for nonzero: 2 neither calls the re-run
        // routine nor gets cleared.
        for (uint32_t rerun : {0u, 1u, 2u}) {
            SCOPED_TRACE(std::to_string(w.mode) + " rerun " + std::to_string(rerun));
            guest_fixture f(&st032_module);
            actor(f);
            f.stub(w.routine);
            f.stub(RERUN);
            f.put8(A + act::MOTION, w.mode);
            f.put8(A + act::RERUN, rerun);
            f.run(MOTION);
            std::vector<uint32_t> want{w.routine};
            if (rerun == 1) want.push_back(RERUN);
            EXPECT_EQ(order(f), want);
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

// After the mode's routine: the re-run flag and the return, with the frame on the stack.
TEST(St032CharBFrame, MotionStepAfterTheCall) {
    guest_fixture f(&st032_module);
    actor(f);
    f.stub(RERUN);
    f.put8(A + act::RERUN, 1);
    f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
    // The mode's routine may have changed R4, so the actor must be taken from R14 here; the check
    // on the call's R4 proves it.
    f.c.r[14] = A, f.c.r[4] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609FF02)), "06004440");
    EXPECT_EQ(order(f), std::vector<uint32_t>{RERUN});
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
}

}  // namespace
