// VS.BIN's character kind 060C4444: the set-up, the action starters (their calls, fields and the gauge
// refusal), the three checks, the reaction checks, the motion step's dispatch and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, SPEND = vs::F_0606E520;

// Each command slot takes 4 bytes and its done flag is the third: slot 14 gives COMMANDS + 58.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A callee that spends the scratch registers and R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    // R4 ends as 0x0600DE04, so a routine that relies on R4 after a call would pass that on
    // instead of the actor. R0 ends as 0x0600DE00, with a low byte of 0.
    for (int r = 0; r <= 7; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

// The set-up needs no callee. The values left in R0, R2 and R3 are pinned along with the two
// fields, so a change in leftover registers fails here even when the RAM is right.
TEST(VsKindC4444Control, SetUp) {
    guest_fixture f(&vs_module);
    f.c.r[4] = A;
    f.run(vs::F_060C4444);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(vs::KIND_C4444_PARAMS));
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x100u);
    EXPECT_EQ(gt_hex(f.c.r[3]), gt_hex(vs::KIND_C4444_PARAMS));
    EXPECT_TRUE(f.calls.empty());
    f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

struct field {
    uint32_t off, width, value;
};
// One action starter with its full effect. The calls are those of an accepted run; a refused run
// needs no list, since the spend is then the sole call.
struct starter {
    const char *name;
    uint32_t entry;
    uint32_t cost;  // R5 of the spend; 0: none
    std::vector<uint32_t> calls;
    // The list doubles as the set of ranges the starter may write, so a field left out of it shows
    // up as a stray write.
    std::vector<field> fields;  // every byte written
};

TEST(VsKindC4444Control, Starters) {
    const uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH, VX = act::VX, VY = act::VHEIGHT,
                   AX = act::AX, AY = act::AHEIGHT;
    // Names read action/motion. Speeds are signed 16.16: 0x40000 is 4.0 and 0xFFFD0000 is -3.0.
    // The two 219 starters differ in the AX word alone, 0 or 1, which there acts as a variant
    // number rather than an acceleration.
    const starter rows[] = {
        {"23/19",
         vs::F_060C4452,
         0,
         {RESET, CLEAR},
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {VX, 4, 0x40000}, {act::CARRY, 4, 0}}},
        {"24/21",
         vs::F_060C4484,
         0,
         {RESET, CLEAR},
         {{ACT, 1, 24}, {MOT, 1, 21}, {CR, 1, 0}, {VX, 4, 0xFFFD0000}, {VY, 4, 0xFFFD0000}, {AY, 4, 0x3000}}},
        {"216/26",
         vs::F_060C44BC,
         0,
         {KEEP, RESET, CLEAR},
         {{ACT, 1, 216}, {MOT, 1, 26}, {CR, 1, 0}, {VX, 4, 0}, {VY, 4, 0}}},
        {"217/26",
         vs::F_060C44F2,
         0,
         {KEEP, RESET, CLEAR},
         {{ACT, 1, 217}, {MOT, 1, 26}, {CR, 1, 0}, {VX, 4, 0}, {VY, 4, 0}}},
        {"218/27",
         vs::F_060C4528,
         0,
         {RESET, CLEAR},
         {{ACT, 1, 218},
          {MOT, 1, 27},
          {CR, 1, 0},
          {VX, 4, 0x60000},
          {VY, 4, 0xFFFA0000},
          {AX, 4, 0xFFFFE000},
          {AY, 4, 0x3000}}},
        {"219 variant 0",
         vs::F_060C459C,
         32,
         {SPEND, KEEP, RESET, CLEAR},
         {{ACT, 1, 219}, {MOT, 1, 28}, {CR, 1, 0}, {VX, 4, 0}, {VY, 4, 0}, {AX, 4, 0}}},
        {"219 variant 1",
         vs::F_060C45E4,
         32,
         {SPEND, KEEP, RESET, CLEAR},
         {{ACT, 1, 219}, {MOT, 1, 28}, {CR, 1, 0}, {VX, 4, 0}, {VY, 4, 0}, {AX, 4, 1}}},
        {"220/29, the cost word (negative)",
         vs::F_060C462E,
         0xFFFFFF9Cu,
         {SPEND, RESET, CLEAR},
         {{ACT, 1, 220}, {MOT, 1, 29}, {CR, 1, 0}, {act::MODE_TIMER, 2, 0}}},
    };
    for (const starter &r : rows)
        for (bool refused : {false, true}) {
            if (refused && r.cost == 0) continue;
            SCOPED_TRACE(testing::Message() << r.name << (refused ? ", refused" : ""));
            guest_fixture f(&vs_module);
            for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
            // The spend refuses with R0 = 0x201 (only its low byte counts) or accepts with 0x100.
            f.stub(SPEND, [refused](sh2_ctx &c) { c.r[0] = refused ? 0x201u : 0x100u; });
            // Filled before the gauge word is set. The pattern makes fields written as 0 visible,
            // which zeroed memory would hide.
            f.fill(A, A + 0x200, 0x5A);
            // Sign extension is under test: the 220 starter must pass 0xFFFFFF9C in R5, where a
            // zero-extended load would give 0x0000FF9C.
            f.put16(A + act::GAUGE_MAX, 0xFF9C);  // -100
            f.c.r[4] = A;
            f.run(r.entry);
            std::vector<uint32_t> want = r.calls;
            // The spend comes first, so a refusal leaves before the resets and before any field
            // write.
            if (refused) want = {SPEND};
            EXPECT_EQ(addrs(f), want);
            // Return addresses must climb from the entry on, which ties each call to a later point
            // of the code than the one before.
            uint32_t last = r.entry;
            for (const call_rec &c : f.calls) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_GT(c.pr, last) << gt_hex(c.addr);
                last = c.pr;
                if (c.addr == SPEND) {
                    EXPECT_EQ(gt_hex(c.r[5]), gt_hex(r.cost));
                }
            }
            if (refused) {
                EXPECT_EQ(f.c.r[0], 0x201u);
                f.expect_ram_only({});
                continue;
            }
            std::vector<ram_range> ok;
            for (const field &w : r.fields) {
                const uint32_t got = w.width == 1   ? f.get8(A + w.off)
                                     : w.width == 2 ? f.get16(A + w.off)
                                                    : f.get32(A + w.off);
                EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
                ok.push_back({A + w.off, A + w.off + w.width});
            }
            f.expect_ram_only(ok);
        }
}

// The spend itself: 32 points are taken only when half of them (16) is below the gauge, so 17 to 31
// end negative; 16 refuses and nothing changes.
TEST(VsKindC4444Control, GaugeOf32) {
    struct row {
        int16_t gauge;
        bool paid;
        int16_t after;
    };
    for (const row &r :
         {row{16, false, 16}, row{32, true, 0}, row{33, true, 1}, row{17, true, -15}, row{63, true, 31}}) {
        SCOPED_TRACE(r.gauge);
        guest_fixture f(&vs_module);
        // The spend itself is not stubbed and runs for real; the arithmetic helpers it may reach
        // are replaced below.
        for (uint32_t a : {RESET, CLEAR, KEEP, vs::F_0606E5E0}) f.stub(a);
        // Signed quotient of R1 by R0; a divisor of 0 gives 0 here instead of faulting the host.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.random_script({7});
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.put8(A + 271, 1);
        // A paid start writes 0 here, so the field needs a nonzero value beforehand to show
        // whether the write took place.
        f.put32(A + act::AX, 0x12345678u);
        f.c.r[4] = A;
        f.run(vs::F_060C459C);
        // Read back as signed: 17 - 32 is stored as 0xFFF1 and must compare as -15.
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), r.after);
        EXPECT_EQ(f.get8(A + act::ACTION), r.paid ? 219u : 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(r.paid ? 0u : 0x12345678u));
    }
}

// The sequence moves: the done flags, the changed buttons they need, the facing, the starter, the
// flag cleared even when the starter refused.
struct seq_case {
    const char *name;
    std::vector<uint32_t> flags;  // done flags set to 1
    uint16_t changed;
    uint32_t starter;  // 0: none
    int facing;        // -1: kept (0x5A)
    uint32_t cleared;  // the flag cleared
};

TEST(VsKindC4444Control, SequenceMoves) {
    // In the pairs 10/11, 12/13 and 14/15 the even slot sets facing 0 and the odd one facing 1,
    // while slot 8 leaves the facing alone. Slot 14 is tried ahead of 8. With 0x0005 slot 13 still
    // starts the slow 219, so 0x0001 is looked at before 0x0004. Slot 12 needs a button too, so
    // "slot 8 unfit" ends with no start and both flags kept.
    const seq_case rows[] = {
        {"220 from slot 14, facing 0", {done_of(14)}, 0x05, vs::F_060C462E, 0, done_of(14)},
        {"220 from slot 15, facing 1", {done_of(15)}, 0x05, vs::F_060C462E, 1, done_of(15)},
        {"220 needs both buttons", {done_of(14)}, 0x04, 0, -1, 0},
        {"both 14 and 8 with 0x0005: only 220",
         {done_of(14), done_of(8)},
         0x05,
         vs::F_060C462E,
         0,
         done_of(14)},
        {"216 from slot 8, facing kept", {done_of(8)}, 0x01, vs::F_060C44BC, -1, done_of(8)},
        {"217 from slot 8 with 0x0004", {done_of(8)}, 0x04, vs::F_060C44F2, -1, done_of(8)},
        {"slot 8 without a button stays", {done_of(8)}, 0x00, 0, -1, 0},
        {"218 from slot 10 without a button", {done_of(10)}, 0x00, vs::F_060C4528, 0, done_of(10)},
        {"218 from slot 11", {done_of(11)}, 0x00, vs::F_060C4528, 1, done_of(11)},
        {"219 slow from slot 12", {done_of(12)}, 0x01, vs::F_060C459C, 0, done_of(12)},
        {"219 fast from slot 12", {done_of(12)}, 0x04, vs::F_060C45E4, 0, done_of(12)},
        {"219 slow from slot 13", {done_of(13)}, 0x05, vs::F_060C459C, 1, done_of(13)},
        {"219 fast from slot 13", {done_of(13)}, 0x04, vs::F_060C45E4, 1, done_of(13)},
        {"slot 8 unfit: slot 12 next", {done_of(8), done_of(12)}, 0x00, 0, -1, 0},
        {"none", {}, 0x05, 0, -1, 0},
    };
    // Each row runs with a starter that returns 0 and one that returns 1, as a refused spend
    // leaves R0 nonzero; the check must report 1 for a picked move in both runs.
    for (const seq_case &r : rows)
        for (uint32_t starter_r0 : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << r.name << ", starter R0 " << starter_r0);
            guest_fixture f(&vs_module);
            for (uint32_t s : {vs::F_060C462E, vs::F_060C44BC, vs::F_060C44F2, vs::F_060C4528, vs::F_060C459C,
                               vs::F_060C45E4})
                f.stub_ret(s, starter_r0);
            // 0x5A is neither facing, so a byte left alone can be told from one set to 0 or 1.
            f.put8(A + act::FACING, 0x5A);
            for (uint32_t d : r.flags) f.put8(A + d, 1);
            f.put16(A + act::CHANGED, r.changed);
            f.c.r[4] = A;
            f.run(vs::F_060C5B0C);
            EXPECT_EQ(f.c.r[0], r.starter != 0 ? 1u : 0u);
            EXPECT_EQ(addrs(f), r.starter != 0 ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
            if (!f.calls.empty()) {
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
                EXPECT_EQ(f.calls[0].r[14], A);
            }
            EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 0x5Au : (uint32_t)r.facing);
            // A flag that was not used stays 1: with 14 and 8 both set, only 14 is cleared.
            for (uint32_t d : r.flags) {
                EXPECT_EQ(f.get8(A + d), d == r.cleared ? 0u : 1u) << "+" << d;
            }
        }
}

// Check bit 1: the back hop of slot 4 (kept in action 24), then the ground attacks; and check bit 3.
struct press_case {
    const char *name;
    uint32_t entry;
    uint8_t action, hop;
    uint16_t held, pressed;
    uint32_t starter;  // 0: none
};

TEST(VsKindC4444Control, ButtonMoves) {
    const uint32_t B1 = vs::F_060C5976, B3 = vs::F_060C5A78;
    // The hop is tested before the pad, so "hop from slot 4" ignores the 0x01 press. On the pad
    // 0x0001 wins over 0x0004, on the ground and in the air. The low four held bits are no
    // direction (0x000F acts like 0), and adding 0x0080 to 0x0020 changes only the 0x0004 attack:
    // 0x0001 gives the same starter as plain down.
    const press_case rows[] = {
        {"hop from slot 4", B1, 16, 1, 0, 0x01, vs::F_060C4484},
        {"slot 4 kept in action 24: the pad", B1, 24, 1, 0, 0x01, vs::F_0606C09A},
        {"slot 4 kept in action 24, no press", B1, 24, 1, 0, 0, 0},
        {"no direction: 0x0001", B1, 16, 0, 0x0000, 0x05, vs::F_0606C09A},
        {"no direction: 0x0004", B1, 16, 0, 0x000F, 0x04, vs::F_0606C004},
        {"forward: 0x0004", B1, 16, 0, 0x0080, 0x04, vs::F_0606C036},
        {"back: 0x0004", B1, 16, 0, 0x0040, 0x04, vs::F_0606C036},
        {"back: 0x0001", B1, 16, 0, 0x0040, 0x01, vs::F_0606C09A},
        {"down: 0x0001", B1, 16, 0, 0x0020, 0x01, vs::F_0606C182},
        {"down: 0x0004", B1, 16, 0, 0x0020, 0x04, vs::F_0606C0CC},
        {"down-forward: 0x0004", B1, 16, 0, 0x00A0, 0x04, vs::F_0606C0FE},
        {"down-forward: 0x0001", B1, 16, 0, 0x00A0, 0x01, vs::F_0606C182},
        {"up-forward: nothing", B1, 16, 0, 0x0090, 0x05, 0},
        {"no press", B1, 16, 0, 0x0000, 0x02, 0},
        {"air: 0x0001", B3, 16, 0, 0x0020, 0x05, vs::F_0606C1F8},
        {"air: 0x0004 down", B3, 16, 0, 0x0020, 0x04, vs::F_0606C1D6},
        {"air: 0x0004", B3, 24, 0, 0x00D0, 0x04, vs::F_0606C1B4},
        {"air: nothing", B3, 16, 0, 0x0020, 0x02, 0},
    };
    for (const press_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t s : {vs::F_060C4484, vs::F_0606C09A, vs::F_0606C004, vs::F_0606C036, vs::F_0606C182,
                           vs::F_0606C0CC, vs::F_0606C0FE, vs::F_0606C1F8, vs::F_0606C1D6, vs::F_0606C1B4})
            f.stub(s, spend);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + done_of(4), r.hop);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(r.entry);
        // The stub leaves 0x0600DE00 in R0, so the 1 has to be set by the check itself after the
        // call.
        EXPECT_EQ(f.c.r[0], r.starter != 0 ? 1u : 0u);
        EXPECT_EQ(addrs(f), r.starter != 0 ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        if (!f.calls.empty()) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // Only the hop uses up the flag; in action 24 it survives the check even when an attack
        // starts.
        EXPECT_EQ(f.get8(A + done_of(4)), r.starter == vs::F_060C4484 ? 0u : r.hop);
    }
}

// The reaction checks: none while a reaction is pending or with no flag; the order bit 0, 2, 1, 3; a
// move started (R0's low byte) ends them; the flags read afresh before each test.
struct checks_case {
    const char *name;
    uint8_t reaction, flags;
    // Values returned by the stubs for bits 2 and 1; the low byte alone decides whether the chain
    // stops.
    uint32_t r0_bit2, r0_bit1;
    std::vector<uint32_t> calls;
};

TEST(VsKindC4444Control, ReactionChecks) {
    const uint32_t MOVE = vs::F_060C57E6, SEQ = vs::F_060C5B0C, GROUND = vs::F_060C5976, AIR = vs::F_060C5A78;
    // 0x100 has a low byte of 0 and lets the chain run on, while 0x301 ends it. With flags 0x0E
    // the check of bit 0 is skipped.
    const checks_case rows[] = {
        {"+275 set: nothing", 3, 0x0F, 0, 0, {}},
        {"+273 = 0: nothing", 0, 0x00, 0, 0, {}},
        {"all, in order", 0, 0x0F, 0, 0, {MOVE, SEQ, GROUND, AIR}},
        {"0x100 is no move", 0, 0x0F, 0x100, 0x100, {MOVE, SEQ, GROUND, AIR}},
        {"a sequence move ends them", 0, 0x0F, 1, 0, {MOVE, SEQ}},
        {"a ground attack ends them", 0, 0x0E, 0, 0x301, {SEQ, GROUND}},
        {"bit 3 alone", 0, 0x08, 1, 1, {AIR}},
    };
    for (const checks_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(MOVE);
        f.stub_ret(SEQ, r.r0_bit2);
        f.stub_ret(GROUND, r.r0_bit1);
        f.stub_ret(AIR, 1);
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.flags);
        f.c.r[4] = A;
        f.run(vs::F_060C5C70);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
    }
    // A check that changes the flags: the later tests read the new ones.
    guest_fixture f(&vs_module);
    // The first check swaps 0x07 for 0x08. A copy of the flags taken at the start would lead to
    // SEQ and GROUND; reading them afresh skips both and reaches AIR, whose bit was not set at
    // first.
    f.stub(MOVE, [&f](sh2_ctx &) { f.put8(A + act::CHECKS, 0x08); });
    f.stub_ret(SEQ, 0);
    f.stub_ret(GROUND, 0);
    f.stub_ret(AIR, 0);
    f.put8(A + act::CHECKS, 0x07);
    f.c.r[4] = A;
    f.run(vs::F_060C5C70);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{MOVE, AIR}));
}

TEST(VsKindC4444Control, MotionStep) {
    struct row {
        uint8_t mode;
        uint32_t callee;
    };
    // Modes 17 and 26 to 29 have their own handlers. Modes 18, 25 and 30 sit right beside them and
    // must go to the shared one, so a range test one too wide fails here.
    const row rows[] = {{17, vs::F_060C4684}, {26, vs::F_060C4A56}, {27, vs::F_060C4AF0},
                        {28, vs::F_060C4B78}, {29, vs::F_060C5258}, {0, vs::F_0606A534},
                        {25, vs::F_0606A534}, {30, vs::F_0606A534}, {18, vs::F_0606A534}};
    // The rerun byte counts at exactly 1: the reaction checks then follow the motion and the byte
    // is cleared. A 2 is neither acted on nor cleared, so a plain test for nonzero would fail.
    for (const row &r : rows)
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << (int)r.mode << " rerun " << (int)rerun);
            guest_fixture f(&vs_module);
            for (uint32_t a : {vs::F_060C4684, vs::F_060C4A56, vs::F_060C4AF0, vs::F_060C4B78, vs::F_060C5258,
                               vs::F_0606A534, vs::F_060C5C70})
                f.stub(a, spend);
            f.put8(A + act::MOTION, r.mode);
            f.put8(A + act::RERUN, rerun);
            f.c.r[4] = A;
            f.run(vs::F_060C5CDC);
            std::vector<uint32_t> want{r.callee};
            if (rerun == 1) want.push_back(vs::F_060C5C70);
            EXPECT_EQ(addrs(f), want);
            // The motion stub spoils R4, so the reaction checks get the actor only if the step
            // reloads it.
            for (const call_rec &c : f.calls) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            EXPECT_EQ(f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
}

// The reaction step: 9999 into both words every frame, action 192 from 96..98 with a negative +148
// and a new 0x0004, then the shared dispatch by a tail jump.
TEST(VsKindC4444Control, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        bool start;
    };
    // The start needs all three: action 96 to 98, AX below 0 and bit 0x0004 in the new presses.
    // Rows 95 and 99 miss the range, "+148 = 0" the sign and 0x0B the button; the standing row
    // misses all three.
    const row rows[] = {
        {"96", 96, 0x80000000u, 0x04, true},  {"98", 98, 0xFFFFFFFFu, 0x0F, true},
        {"95", 95, 0xFFFFFFFFu, 0x04, false}, {"99", 99, 0xFFFFFFFFu, 0x04, false},
        {"+148 = 0", 97, 0, 0x04, false},     {"no 0x0004", 97, 0xFFFFFFFFu, 0x0B, false},
        {"standing", 16, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606C23C, spend);
        f.stub(vs::F_0606A638);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(vs::F_060C5D4E);
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
        std::vector<uint32_t> want;
        if (r.start) want.push_back(vs::F_0606C23C);
        want.push_back(vs::F_0606A638);
        EXPECT_EQ(addrs(f), want);
        const call_rec &tail = f.calls.back();
        EXPECT_EQ(gt_hex(tail.r[4]), gt_hex(A));
        // The untouched return address and a stack pointer back at the top mean the step gave up
        // its frame before jumping, so the shared dispatch returns to the step's caller.
        EXPECT_EQ(tail.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(tail.r[15], GT_STACK_TOP);
    }
}

// The move-input check: the shared sequences, then the kind's slots with their tables in order.
TEST(VsKindC4444Control, MoveInput) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606DF66, spend);
    f.stub(vs::F_06069058, spend);
    f.c.r[4] = A;
    f.run(vs::F_060C5798);
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
    // Pairs of slot number and table address. These are the slots whose done flags the sequence
    // moves use up; slot 9 is not among them.
    const uint32_t tables[7][2] = {{8, 0x060D7880},  {10, 0x060D7976}, {11, 0x060D7994}, {12, 0x060D7A2A},
                                   {13, 0x060D7A42}, {14, 0x060D7B1A}, {15, 0x060D7B38}};
    for (int k = 0; k < 7; ++k) {
        const call_rec &c = f.calls[k + 1];
        EXPECT_EQ(c.addr, vs::F_06069058);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[k][1]));
        EXPECT_EQ(c.r[6] & 0xFFu, tables[k][0]);
    }
    // With both callees stubbed, a change in RAM would be the routine's own, so it sets no done
    // flag itself.
    f.expect_ram_only({});
}

}  // namespace
