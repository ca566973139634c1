// VS.BIN's fighter type AE278: the action starters (their calls, fields and ends, the gauge spend), the
// checks on bits 2 and 1 of +273 (the order of their rows, the flags they clear, the box of the hop
// attack) and motion modes 26 to 29.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Every test lays the fighter record at this scratch address, passes it in R4, and reads fields as
// A plus an offset from act.
constexpr uint32_t A = GT_SCRATCH;
// All five helpers are stubbed in the starter tests, so the only writes seen there are those of
// the starter itself, not of the routines it calls.
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766,
               SPEND = vs::F_0606E520;

// Keeps the order and the repeats of the recorded calls, so one comparison with a list checks
// which routines ran, how many times and in what sequence.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
// Stub body that overwrites R0 to R4 with recognisable junk. The SH-2 calling convention lets a
// callee destroy these registers, so guest code has to reload the fighter into R4 before its next
// call, and code relying on a leftover value fails the R4 checks.
void spend(sh2_ctx &c) {
    for (int r = 0; r <= 4; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}
// Address of a command slot's done flag: slots are 4 bytes apart and the flag is the byte at +2,
// so slot 14 gives COMMANDS + 58. Only the value 1 counts as done.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// ---- The starters

struct field {
    uint32_t off, width, value;
};
// The field list works in two directions: each entry has to hold its value after the run, and the
// same entries form the whitelist of RAM that may change. A new write in a starter therefore needs
// a new entry here.
struct starter {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> calls;  // in order, each with R4 = the fighter; FACE last is the end's jump
    std::vector<field> fields;    // every byte written
};

// Put in the fighter's FLOOR before each run. The 184/2 starter has to copy it to HEIGHT, and as
// it differs from the 0x5A fill, a HEIGHT left alone cannot pass.
constexpr uint32_t FLOOR0 = 0x00B00000;

TEST(VsKindAE278Starters, Fields) {
    const uint32_t C = act::CROUCH, CARRY = act::CARRY;
    // Speeds and accelerations are signed 16.16 fixed point, as in 0x30000 for 3.0. In the 24/21
    // row VX 0xFFFA0000 is -6.0, VHEIGHT 0xFFFB8000 is -4.5 and AHEIGHT 0x6000 is 0.375. The four
    // rows that call KEEP first are also the ones that end in FACE.
    const starter rows[] = {
        {"23/19",
         vs::F_060AE286,
         {RESET, CLEAR},
         {{act::ACTION, 1, 23}, {act::MOTION, 1, 19}, {C, 1, 0}, {act::VX, 4, 0x60000}, {CARRY, 4, 0}}},
        {"24/21",
         vs::F_060AE2B8,
         {RESET, CLEAR},
         {{act::ACTION, 1, 24},
          {act::MOTION, 1, 21},
          {C, 1, 0},
          {act::VX, 4, 0xFFFA0000},
          {act::VHEIGHT, 4, 0xFFFB8000},
          {act::AHEIGHT, 4, 0x6000}}},
        {"161/21",
         vs::F_060AE2F2,
         {KEEP, RESET, CLEAR, FACE},
         {{act::ACTION, 1, 161},
          {act::MOTION, 1, 21},
          {C, 1, 0},
          {act::VX, 4, 0x30000},
          {act::VHEIGHT, 4, 0xFFFE0000},
          {act::AHEIGHT, 4, 0x1400},
          {act::AIR_JUMPS, 1, 0}}},
        {"184/2 onto the floor",
         vs::F_060AE33A,
         {RESET, CLEAR},
         {{act::ACTION, 1, 184}, {act::MOTION, 1, 2}, {act::HEIGHT, 4, FLOOR0}, {C, 1, 0}, {CARRY, 4, 0}}},
        {"216/26",
         vs::F_060AE36E,
         {KEEP, RESET, CLEAR, FACE},
         {{act::ACTION, 1, 216},
          {act::MOTION, 1, 26},
          {C, 1, 0},
          {act::VX, 4, 0x40000},
          {act::VHEIGHT, 4, 0xFFFB0000},
          {act::AX, 4, 0xFFFFC000},
          {act::AHEIGHT, 4, 0x4000}}},
        {"217/26",
         vs::F_060AE400,
         {KEEP, RESET, CLEAR, FACE},
         {{act::ACTION, 1, 217},
          {act::MOTION, 1, 26},
          {C, 1, 0},
          {act::VX, 4, 0x80000},
          {act::VHEIGHT, 4, 0xFFF80000},
          {act::AX, 4, 0xFFFFC000},
          {act::AHEIGHT, 4, 0x3800}}},
        {"218/27",
         vs::F_060AE44A,
         {RESET, CLEAR},
         {{act::ACTION, 1, 218},
          {act::MOTION, 1, 27},
          {C, 1, 0},
          {act::VX, 4, 0xC0000},
          {act::AX, 4, 0xFFFFC000}}},
        {"219/27",
         vs::F_060AE47E,
         {RESET, CLEAR},
         {{act::ACTION, 1, 219},
          {act::MOTION, 1, 27},
          {C, 1, 0},
          {act::VX, 4, 0xC0000},
          {act::AX, 4, 0xFFFFC000}}},
        {"222/28 at 3.0",
         vs::F_060AE4B2,
         {RESET, CLEAR},
         {{act::ACTION, 1, 222}, {act::MOTION, 1, 28}, {C, 1, 0}, {act::VX, 4, 0x30000}}},
        {"222/28 at 6.0",
         vs::F_060AE4E0,
         {RESET, CLEAR},
         {{act::ACTION, 1, 222}, {act::MOTION, 1, 28}, {C, 1, 0}, {act::VX, 4, 0x60000}}},
        {"221/29 spent",
         vs::F_060AE544,
         {SPEND, RESET, CLEAR},
         {{act::ACTION, 1, 221}, {act::MOTION, 1, 29}, {act::MOTION_WORD, 4, 0x40}, {C, 1, 0}}},
    };
    for (const starter &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
        f.stub_ret(SPEND, 0x100);  // spent: only the low byte counts
        f.stub(FACE);
        // The fill makes writes of zero visible: a CROUCH or CARRY that the starter forgot to
        // clear would still read 0x5A instead of 0.
        f.fill(A, A + 0x200, 0x5A);
        f.put32(A + act::FLOOR, FLOOR0);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (f.calls.back().addr == FACE) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // a jump with the frame popped
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        }
        // Only the gauge starter passes a second argument: R5 has to be 64 when the spend, its
        // first call, is entered.
        if (r.entry == vs::F_060AE544) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        std::vector<ram_range> ok;
        for (const field &w : r.fields) {
            const uint32_t got = w.width == 1 ? f.get8(A + w.off) : f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            ok.push_back({A + w.off, A + w.off + w.width});
        }
        // Catches stray writes: RAM changed outside the ranges gathered from the row fails, even
        // when every listed field is right.
        f.expect_ram_only(ok);
    }
}

// The gauge move refused (a non-zero low byte) changes nothing.
TEST(VsKindAE278Starters, GaugeRefused) {
    guest_fixture f(&vs_module);
    // Low byte 1 refuses although the accepted case returns 0x100, which is also non-zero as a
    // whole. Together the two values pin the test to the low byte: 0x0201 gives 1 and stops,
    // 0x0100 gives 0 and goes on.
    f.stub_ret(SPEND, 0x0201);
    f.fill(A, A + 0x200, 0x5A);
    f.c.r[4] = A;
    f.run(vs::F_060AE544);
    // The refusal has to return before the reset and the speed clear, so the spend is the sole
    // call.
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{SPEND});
    f.expect_ram_only({});
}

// Where the gauge move's calls return: the spend, the reset and the speed clear.
TEST(VsKindAE278Starters, GaugeReturnPoints) {
    guest_fixture f(&vs_module);
    for (uint32_t a : {RESET, CLEAR}) f.stub(a, spend);
    f.stub_ret(SPEND, 0x100);
    f.c.r[4] = A;
    f.run(vs::F_060AE544);
    // On the SH-2 a call leaves in PR the address after its delay slot, 4 bytes past the call
    // instruction. The first value, 0x060AE550, thus belongs to a call at 0x060AE54C.
    std::vector<uint32_t> prs;
    for (const call_rec &c : f.calls) prs.push_back(c.pr);
    EXPECT_EQ(prs, (std::vector<uint32_t>{0x060AE550, 0x060AE55C, 0x060AE562}));
}

// ---- The check on bit 2: the sequence moves

struct seq {
    const char *name;
    std::vector<uint32_t> done;  // slots whose done flag is 1
    uint16_t changed;
    uint32_t called;   // the starter, 0 for none
    uint32_t cleared;  // the slot whose flag goes to 0
    int facing;        // the facing written, -1 for none
};

TEST(VsKindAE278Checks, SequenceMoves) {
    // Rows with several slots done fix the priority. With 8 and 10 done and changed 0x05, slot 8
    // wins over slot 10 and bit 1 over bit 4, so F_060AE36E starts and slot 10 stays done. With 8
    // and 14 done and changed 0x1000, slot 8 finds neither of its buttons, so the check falls
    // through to slot 14, writes facing 0 and starts F_060AE544.
    const seq rows[] = {
        {"slot 1 first", {1, 8}, 0x01, vs::F_0606D656, 1, -1},
        {"slot 8 with 1", {8, 10}, 0x05, vs::F_060AE36E, 8, -1},
        {"slot 8 with 4", {8}, 0x04, vs::F_060AE400, 8, -1},
        {"slot 8, c = 0x1000: row 10, slot 8 kept", {8, 14}, 0x1000, vs::F_060AE544, 14, 0},
        {"slot 8, c = 0: slot 10 later rows", {8, 10}, 0x00, 0, 0, -1},
        {"slot 10 with 1", {10}, 0x01, vs::F_060AE44A, 10, -1},
        {"slot 10 with 4", {10}, 0x04, vs::F_060AE47E, 10, -1},
        {"slot 14 with 1: facing 0", {14, 15}, 0x01, vs::F_060AE4B2, 14, 0},
        {"slot 14 with 4", {14}, 0x04, vs::F_060AE4E0, 14, 0},
        {"slot 15 with 1: facing 1", {15}, 0x01, vs::F_060AE4B2, 15, 1},
        {"slot 15 with 4", {15}, 0x04, vs::F_060AE4E0, 15, 1},
        {"0x1000 with slot 14", {14, 15}, 0x1000, vs::F_060AE544, 14, 0},
        {"0x1000 with slot 15", {15}, 0x1000, vs::F_060AE544, 15, 1},
        {"0x1000 alone", {}, 0x1000, 0, 0, -1},
        {"slot 14 without a button", {14}, 0x02, 0, 0, -1},
        {"flag 2 is not done", {}, 0x01, 0, 0, -1},
    };
    for (const seq &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_0606D656, vs::F_060AE36E, vs::F_060AE400, vs::F_060AE44A, vs::F_060AE47E,
                           vs::F_060AE4B2, vs::F_060AE4E0, vs::F_060AE544})
            f.stub(a, spend);
        // 7 is neither of the facings the check writes, so a row with facing -1 proves that the
        // field was left alone.
        f.put8(A + act::FACING, 7);
        // The row's name drives this: only "flag 2 is not done" begins with f, and it gives slot 1
        // the flag value 2. A check for merely non-zero would then start F_0606D656. Renaming that
        // row, or starting another name with f, changes what is tested.
        f.put8(A + done_of(1), r.name[0] == 'f' ? 2 : 0);
        for (uint32_t s : r.done) f.put8(A + done_of(s), 1);
        f.put16(A + act::CHANGED, r.changed);
        f.c.r[4] = A;
        f.run(vs::F_060AF21A);
        // The stubbed starter leaves junk in R0, so the check has to set its result of 1 after the
        // call.
        EXPECT_EQ(f.c.r[0], r.called ? 1u : 0u);
        EXPECT_EQ(addrs(f), r.called ? std::vector<uint32_t>{r.called} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // A start consumes exactly one command. With slots 14 and 15 done and changed 0x01, slot
        // 14 goes to 0 while slot 15 remains 1 for a later check.
        for (uint32_t s : r.done) EXPECT_EQ(f.get8(A + done_of(s)), s == r.cleared ? 0u : 1u) << "slot " << s;
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 7u : (uint32_t)r.facing);
    }
}

// What a starter of the sequence check finds: R13 = 0 (what clears its flag), R12 = 1, R4 / R5 = c & 1
// / c & 4 until R4 takes the fighter, R7 / R11 the flags of slots 14 / 15 once read, and the scratch word
// under the frame holding the address of the last of those slots looked at.
TEST(VsKindAE278Checks, SequenceFrame) {
    // The rows show how far the check has read. Slot 14 with a button starts before slot 15 is
    // loaded, so R11 keeps its preset and the scratch word is A + 344. The 0x1000 rows come after
    // both loads, so even with slot 14 done R11 is 0 and the scratch word is A + 348.
    const struct {
        const char *name;
        std::vector<uint32_t> done;
        uint16_t changed;
        uint32_t r5, r7, r11, scratch;
    } rows[] = {
        {"slot 14 with 1", {14, 15}, 0x01, 0, 1, 0x5A5A, A + 344},
        {"slot 15 with 4", {15}, 0x04, 4, 0, 1, A + 348},
        {"0x1000 with slot 15", {15}, 0x1000, 0, 0, 1, A + 348},
        {"0x1000 with slot 14", {14}, 0x1000, 0, 1, 0, A + 348},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_060AE4B2, vs::F_060AE4E0, vs::F_060AE544}) f.stub(a);
        for (uint32_t s : r.done) f.put8(A + done_of(s), 1);
        f.put16(A + act::CHANGED, r.changed);
        // A preset that no flag load produces here; finding it in R11 at the call means slot 15
        // was not read yet.
        f.c.r[11] = 0x5A5A;
        f.c.r[4] = A;
        f.run(vs::F_060AF21A);
        // An assertion and not an expectation, because the next line indexes the first call.
        ASSERT_EQ(f.calls.size(), 1u);
        const call_rec &c = f.calls[0];
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.r[5], r.r5);
        EXPECT_EQ(c.r[7], r.r7);
        EXPECT_EQ(c.r[11], r.r11);
        EXPECT_EQ(c.r[12], 1u);
        EXPECT_EQ(c.r[13], 0u);
        EXPECT_EQ(c.r[14], A);
        // The frame is 24 bytes, or six longwords, and its lowest longword is the scratch word
        // read next. The stack pointer has to be back at the top after the run.
        EXPECT_EQ(c.r[15], GT_STACK_TOP - 24);
        EXPECT_EQ(gt_hex(f.get32(c.r[15])), gt_hex(r.scratch));
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

// ---- The check on bit 1: dashes, the back hop and the pad moves

struct padcase {
    const char *name;
    uint8_t action;
    std::vector<uint32_t> done;
    uint16_t held, pressed;
    uint32_t called;  // 0 for none
    uint32_t cleared;
    int facing;
};

TEST(VsKindAE278Checks, PadMoves) {
    // Actions 23 and 24 are those set by F_060AE286 and F_060AE2B8: during 23 slots 2 and 3 are
    // passed over, and during 24 slot 4 is, with the flag left at 1. Button 1 is tested before 4,
    // so 0x05 counts as 1. Held 0x20 takes the crouch moves even beside other directions, as in
    // 0xA0, while 0xC0 matches no rule.
    const padcase rows[] = {
        {"slot 2: dash facing 0", 16, {2, 3}, 0, 0, vs::F_060AE286, 2, 0},
        {"slot 3: dash facing 1", 16, {3}, 0, 0, vs::F_060AE286, 3, 1},
        {"dashing: slot 2 waits, slot 4 hops", 23, {2, 4}, 0, 0, vs::F_060AE2B8, 4, -1},
        {"dashing: slot 2 waits", 23, {2}, 0, 0, 0, 0, -1},
        {"back hop skips slot 4", 24, {4}, 0, 1, vs::F_0606C068, 0, -1},
        {"slot 4", 16, {4}, 0, 0, vs::F_060AE2B8, 4, -1},
        {"toward with 1", 16, {}, 0x80, 0x05, vs::F_0606C09A, 0, -1},
        {"away with 4: the hop attack", 16, {}, 0x40, 0x04, vs::F_060AE2F2, 0, -1},
        {"crouch with 1", 16, {}, 0x20, 0x01, vs::F_0606C150, 0, -1},
        {"crouch with 4", 16, {}, 0x20, 0x04, vs::F_0606C0CC, 0, -1},
        {"none with 1", 16, {}, 0x100, 0x01, vs::F_0606C068, 0, -1},
        {"none with 4", 16, {}, 0, 0x04, vs::F_0606C004, 0, -1},
        {"0xA0 with 4: crouch rule", 16, {}, 0xA0, 0x04, vs::F_0606C0CC, 0, -1},
        {"0xA0 with 1", 16, {}, 0xA0, 0x01, vs::F_0606C150, 0, -1},
        {"0xC0 with 1: nothing", 16, {}, 0xC0, 0x01, 0, 0, -1},
        {"toward, no button", 16, {}, 0x80, 0x02, 0, 0, -1},
        {"0x30 without a button", 16, {}, 0x30, 0x02, 0, 0, -1},
    };
    for (const padcase &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_060AE286, vs::F_060AE2B8, vs::F_060AE2F2, vs::F_0606C09A, vs::F_0606C150,
                           vs::F_0606C0CC, vs::F_0606C068, vs::F_0606C004, vs::F_0606F1D8})
            f.stub(a, spend);
        f.put8(A + act::FACING, 7);
        f.put8(A + act::ACTION, r.action);
        for (uint32_t s : r.done) f.put8(A + done_of(s), 1);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(vs::F_060AEFFA);
        EXPECT_EQ(f.c.r[0], r.called ? 1u : 0u);
        std::vector<uint32_t> want;
        if (r.called) want.push_back(r.called);
        // The hop attack alone makes a second call, handing over its box after the start. R4 has
        // to hold the fighter again there, although the starter's stub destroyed it.
        if (r.called == vs::F_060AE2F2) want.push_back(vs::F_0606F1D8);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        for (uint32_t s : r.done) EXPECT_EQ(f.get8(A + done_of(s)), s == r.cleared ? 0u : 1u) << "slot " << s;
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 7u : (uint32_t)r.facing);
    }
}

// What a starter of the pad check finds: R13 = 0, R11 = 1 (0x20 once d is not 0), R12 = d and R7 the new
// presses at the pad moves, d as a word below the frame.
TEST(VsKindAE278Checks, PadFrame) {
    // Here d is held & 0xF0, so 0x8000 gives 0 and 0x80A0 gives 0xA0. In the slot 2 row R12 still
    // has its preset, as d reaches R12 only at the pad moves, yet the word below the frame already
    // holds 0xA0.
    const struct {
        const char *name;
        std::vector<uint32_t> done;
        uint16_t held, pressed;
        uint32_t r11, r12;
    } rows[] = {
        {"slot 2", {2}, 0x80A0, 0, 1, 0x5A5A},
        {"d 0, 1", {}, 0x8000, 1, 1, 0},
        {"d 0x80, 1", {}, 0x8080, 1, 0x20, 0x80},
        {"d 0x20, 4", {}, 0x0020, 4, 0x20, 0x20},
        {"d 0xA0, 1: crouch", {}, 0x00A0, 1, 0x20, 0xA0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_060AE286, vs::F_0606C068, vs::F_0606C09A, vs::F_0606C0CC, vs::F_0606C150})
            f.stub(a);
        for (uint32_t s : r.done) f.put8(A + done_of(s), 1);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::ACTION, 16);
        f.c.r[12] = 0x5A5A;
        f.c.r[4] = A;
        f.run(vs::F_060AEFFA);
        ASSERT_EQ(f.calls.size(), 1u);
        const call_rec &c = f.calls[0];
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.r[11], r.r11);
        EXPECT_EQ(c.r[12], r.r12);
        EXPECT_EQ(c.r[13], 0u);
        // R7 is compared only when no slot is done, since a slot's start comes before the new
        // presses are loaded into it.
        if (r.done.empty()) {
            EXPECT_EQ(c.r[7], r.pressed);
        }
        EXPECT_EQ(c.r[15], GT_STACK_TOP - 24);
        EXPECT_EQ(f.get16(c.r[15]), r.held & 0xF0u);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

// Where each start's call returns in both checks: every start has a call of its own.
TEST(VsKindAE278Checks, CallReturnPoints) {
    // Return addresses separate paths that the called routine cannot. Held 0x20 and held 0xA0 with
    // button 1 both start F_0606C150, but return to 0x060AF12C and 0x060AF14E. The hop attack
    // lists two addresses, one for the starter and one for the box call.
    const struct {
        const char *name;
        uint32_t entry;
        uint8_t action;
        std::vector<uint32_t> done;
        uint16_t held, pressed, changed;
        std::vector<uint32_t> prs;
    } rows[] = {
        {"slot 1", vs::F_060AF21A, 16, {1}, 0, 0, 0x01, {0x060AF238}},
        {"slot 8 with 1", vs::F_060AF21A, 16, {8}, 0, 0, 0x01, {0x060AF260}},
        {"slot 8 with 4", vs::F_060AF21A, 16, {8}, 0, 0, 0x04, {0x060AF270}},
        {"slot 10 with 1", vs::F_060AF21A, 16, {10}, 0, 0, 0x01, {0x060AF288}},
        {"slot 10 with 4", vs::F_060AF21A, 16, {10}, 0, 0, 0x04, {0x060AF298}},
        {"slot 14 with 1", vs::F_060AF21A, 16, {14}, 0, 0, 0x01, {0x060AF2BC}},
        {"slot 14 with 4", vs::F_060AF21A, 16, {14}, 0, 0, 0x04, {0x060AF2EC}},
        {"slot 15 with 1", vs::F_060AF21A, 16, {15}, 0, 0, 0x01, {0x060AF310}},
        {"slot 15 with 4", vs::F_060AF21A, 16, {15}, 0, 0, 0x04, {0x060AF324}},
        {"0x1000, slot 14", vs::F_060AF21A, 16, {14}, 0, 0, 0x1000, {0x060AF340}},
        {"0x1000, slot 15", vs::F_060AF21A, 16, {15}, 0, 0, 0x1000, {0x060AF356}},
        {"slot 2", vs::F_060AEFFA, 16, {2}, 0, 0, 0, {0x060AF032}},
        {"slot 3", vs::F_060AEFFA, 16, {3}, 0, 0, 0, {0x060AF04A}},
        {"slot 4", vs::F_060AEFFA, 16, {4}, 0, 0, 0, {0x060AF064}},
        {"none with 1", vs::F_060AEFFA, 16, {}, 0, 0x01, 0, {0x060AF08C}},
        {"none with 4", vs::F_060AEFFA, 16, {}, 0, 0x04, 0, {0x060AF09A}},
        {"side with 1", vs::F_060AEFFA, 16, {}, 0x80, 0x01, 0, {0x060AF0B8}},
        {"side with 4, the box", vs::F_060AEFFA, 16, {}, 0x40, 0x04, 0, {0x060AF0E4, 0x060AF118}},
        {"crouch with 1", vs::F_060AEFFA, 16, {}, 0x20, 0x01, 0, {0x060AF12C}},
        {"crouch with 4", vs::F_060AEFFA, 16, {}, 0x20, 0x04, 0, {0x060AF13A}},
        {"crouch among others with 1", vs::F_060AEFFA, 16, {}, 0xA0, 0x01, 0, {0x060AF14E}},
        {"crouch among others with 4", vs::F_060AEFFA, 16, {}, 0x30, 0x04, 0, {0x060AF15C}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Starters of both checks are stubbed together, so a row can name either entry without a
        // set-up of its own.
        for (uint32_t a :
             {vs::F_0606D656, vs::F_060AE36E, vs::F_060AE400, vs::F_060AE44A, vs::F_060AE47E, vs::F_060AE4B2,
              vs::F_060AE4E0, vs::F_060AE544, vs::F_060AE286, vs::F_060AE2B8, vs::F_060AE2F2, vs::F_0606C09A,
              vs::F_0606C150, vs::F_0606C0CC, vs::F_0606C068, vs::F_0606C004, vs::F_0606F1D8})
            f.stub(a, spend);
        f.put8(A + act::ACTION, r.action);
        for (uint32_t s : r.done) f.put8(A + done_of(s), 1);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.put16(A + act::CHANGED, r.changed);
        f.c.r[4] = A;
        f.run(r.entry);
        std::vector<uint32_t> prs;
        for (const call_rec &c : f.calls) prs.push_back(c.pr);
        EXPECT_EQ(prs, r.prs);
    }
}

// The hop attack's box: kind 184, class 26, three triples; bytes +0..+3 of the request untouched.
TEST(VsKindAE278Checks, AttackBox) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_060AE2F2, spend);
    f.stub(vs::F_0606F1D8);
    f.fill(vs::BOX_REQUEST, vs::BOX_REQUEST + 24, 0x77);
    // Held 0x80 reaches the hop attack as well as the 0x40 used in the pad rows, so both sides are
    // covered between the two tests.
    f.put16(A + act::HELD, 0x80);
    f.put16(A + act::PRESSED, 0x04);
    f.c.r[4] = A;
    f.run(vs::F_060AEFFA);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[1].r[5], vs::BOX_REQUEST);
    EXPECT_EQ(f.get32(vs::BOX_REQUEST), 0x77777777u);
    EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(f.get8(vs::BOX_REQUEST + 5), 26u);
    // Nine signed 16-bit words from +6, the last at +22, which fills the request to its end at
    // +24. Negative values are stored in two's complement, -48 as 0xFFD0, and the cast turns them
    // back before comparing.
    const int16_t words[] = {8, -48, 0, 32, 8, -48, 32, 0, -48};
    for (unsigned i = 0; i < 9; ++i) EXPECT_EQ((int16_t)f.get16(vs::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
    // With the starter stubbed, this also shows that the check writes no fighter field on this
    // path: no facing and no done flag.
    f.expect_ram_only({{vs::BOX_REQUEST + 4, vs::BOX_REQUEST + 24}});
}

}  // namespace
