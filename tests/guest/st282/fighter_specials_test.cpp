// The fighting kind's special commands: the action each completed sequence and changed button starts,
// the facing, the flags left and R0; and the entries inside the routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "st282_rig.h"

namespace {

// Runs the routine at F_0609B3E2 on a zeroed actor record and checks which setter it calls, what
// R0 answers, the facing byte and which sequence flags survive. The rig stubs the setters, so the
// routine's choice shows in the fixture's call log, which called() turns into a list of addresses.
// The first test enters at the top and feeds the routine through memory; the second enters at
// inner addresses and has to build the registers and the stack frame by hand.
constexpr uint32_t A = 0x060C1000;
// Offsets of the slots' flag bytes, four apart: slot n is at 294 + 4 * (n - 1), so slot 8 is at
// 294 + 28 = 322.
constexpr uint32_t D1 = 294, D8 = 322, D10 = 330, D14 = 346, D15 = 350;

struct specials_rig {
    guest_fixture f{&st282_module};
    // The stubs spoil R4, so a second call made without reloading the record's address would fail
    // the R4 check in called().
    specials_rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t s : {game::F_0606C55E, st282::F_0609A536, st282::F_0609A5C8, st282::F_0609A612,
                           st282::F_0609A646, st282::F_0609A67A, st282::F_0609A6A8, st282::F_0609A70C})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Neither 0 nor 1, so a facing that was not written can be told from one written as 0.
        f.put8(A + act::FACING, 5);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            v.push_back(c.addr);
        }
        return v;
    }
};

TEST(St282FighterSpecials, TheActionBySequenceAndButton) {
    struct row {
        const char *name;
        std::vector<uint32_t> flags;  // the completed flags set
        uint16_t changed;
        uint32_t setter;  // 0: none
        uint32_t r0;
        int8_t facing;               // after (5: unchanged)
        std::vector<uint32_t> left;  // the flags still set after
    };
    // clang-format off
    const row rows[] = {
        {"slot 1 first", {D1, D8}, 0x0001, game::F_0606C55E, 1, 5, {D8}},
        {"slot 8, both buttons: 216", {D8}, 0x0005, st282::F_0609A536, 1, 5, {}},
        {"slot 8, button 4: 217", {D8}, 0x0004, st282::F_0609A5C8, 1, 5, {}},
        {"slot 8, only the trigger: kept, 0", {D8}, 0x1000, 0, 0, 5, {D8}},
        {"slot 10, button 1: 218", {D10}, 0x0001, st282::F_0609A612, 1, 5, {}},
        {"slot 10, button 4: 219", {D10}, 0x0004, st282::F_0609A646, 1, 5, {}},
        {"slots 14 and 15, button 4: fast, facing 0", {D14, D15}, 0x0004, st282::F_0609A6A8, 1, 0, {D15}},
        {"slot 14, button 1: slow, facing 0", {D14}, 0x0001, st282::F_0609A67A, 1, 0, {}},
        {"slot 15 with the trigger and button 1: slow, facing 1", {D15}, 0x1001, st282::F_0609A67A, 1, 1, {}},
        {"slot 15, button 4: fast, facing 1", {D15}, 0x0004, st282::F_0609A6A8, 1, 1, {}},
        {"slot 14, the trigger: the charged shot facing 0", {D14}, 0x1000, st282::F_0609A70C, 1, 0, {}},
        {"slot 15, the trigger: the charged shot facing 1", {D15}, 0x1000, st282::F_0609A70C, 1, 1, {}},
        {"both, the trigger: slot 14's", {D14, D15}, 0x1000, st282::F_0609A70C, 1, 0, {D15}},
        {"no sequence", {}, 0x1005, 0, 0, 5, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        specials_rig r;
        for (uint32_t k : w.flags) r.f.put8(A + k, 1);
        r.f.put16(A + 422, w.changed);
        r.f.c.r[4] = A;
        // Marks in four of the registers an SH-2 callee must preserve; they and the stack pointer
        // are compared after the run.
        for (int k = 11; k <= 14; ++k) r.f.c.r[k] = 0x0600E000u + k;
        const uint32_t sp = r.f.c.r[15];
        r.f.run(st282::F_0609B3E2);
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ((int8_t)r.f.get8(A + act::FACING), w.facing);
        // Only slot 15's rows expect facing 1, and each of them names a setter, so there is a
        // first call to look at.
        if (w.facing == 1) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[3]), gt_hex(A + 288)) << "R3 as slot 15's test takes it";
        }
        // All five are read, so a flag outside the taken sequence that was cleared or set also
        // fails: with slots 14 and 15 complete, 346 is cleared and 350 stays 1.
        for (uint32_t k : {D1, D8, D10, D14, D15}) {
            const bool left = std::find(w.left.begin(), w.left.end(), k) != w.left.end();
            EXPECT_EQ(r.f.get8(A + k), left ? 1u : 0u) << k;
        }
        for (int k = 11; k <= 14; ++k) EXPECT_EQ(gt_hex(r.f.c.r[k]), gt_hex(0x0600E000u + k));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    }
}

// The entries inside, each with the routine's frame (R14, R13, R12, R11, PR and the scratch word) and
// its registers.
TEST(St282FighterSpecials, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r6, r7, r11;  // the changed word, slot 14's and slot 15's flags
        uint8_t done15;        // slot 15's flag in the record
        uint32_t setter, r0;
    } rows[] = {
        {"the slow throw past the facing", 0x0609B480, 0x0001, 1, 0, 0, st282::F_0609A67A, 1},
        {"from slot 15's test", 0x0609B4C0, 0x0004, 0, 0, 1, st282::F_0609A6A8, 1},
        {"from the charged shot's test", 0x0609B4F2, 0x1000, 0, 1, 1, st282::F_0609A70C, 1},
        {"the charged shot's test, no flag", 0x0609B4F2, 0x1000, 0, 0, 0, 0, 0},
        {"none", 0x0609B526, 0x1001, 1, 1, 1, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        specials_rig r;
        r.f.put8(A + D15, w.done15);
        r.f.put8(A + D14, (uint8_t)w.r7);
        // Pushed from R14 down, so the scratch word ends on top and the routine's exit pops it
        // first, then the return address 06004440, then R11 up to R14.
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x06004440u, 0u})
            r.f.push_arg(v);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1;
        // R4 and R5 hold the button bits already masked from the changed word: 0x0004 gives R4 = 0
        // and R5 = 4.
        r.f.c.r[4] = w.r6 & 1, r.f.c.r[5] = w.r6 & 4, r.f.c.r[6] = w.r6;
        r.f.c.r[7] = w.r7, r.f.c.r[11] = w.r11;
        r.f.c.r[3] = A + 288;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600E00E");
        EXPECT_EQ(gt_hex(r.f.c.r[11]), "0600E00B");
    }
}

}  // namespace
