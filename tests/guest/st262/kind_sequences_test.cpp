// The stage kind's sequence-move checks: the moves by completed slot and changed pad bit, the facing of
// the paired slots, the completion byte cleared, and the entries inside the checks.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

// Runs the two sequence-move checks on the actor record at A and records which setter each one
// calls. A row lists completed slots and changed pad bits. run_rows builds a fresh fixture from
// it, replaces the setters with stubs, passes the actor in R4, then compares R0, the call with its
// return point, the completion bytes and the facing. The last test skips the routines' beginnings,
// so it has to push their stack frame and load their registers itself.
constexpr uint32_t A = 0x060C1000u;
// Completion bytes lie four bytes apart from A + 290, so slot 9 is at A + 326 and slot 10 at A +
// 330. The inner entries below use those two offsets in R0.
uint32_t done(int slot) {
    return A + 290 + 4 * (uint32_t)slot;
}

// A row with fn 0 demands R0 = 0 and no call; otherwise R0 must be 1 with exactly one call.
struct seq_row {
    const char *name;
    std::vector<int> slots;  // completed
    uint16_t changed;
    uint32_t fn, ret;  // the move's setter and return point (0: none)
    // Rows without a move put 0 here; none of them lists slot 0, so each listed byte must then
    // stay 1.
    int cleared;       // the slot whose completion byte is cleared
    int facing;        // -1: untouched
};

void run_rows(uint32_t entry, const std::vector<seq_row> &rows) {
    for (const seq_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st262_module);
        f.fill(A, A + 440, 0);
        // The stubs return 0 and write nothing to the actor, so an R0 of 1, a cleared byte or a
        // new facing must come from the check itself.
        for (uint32_t a :
             {game::F_0606C55E, st262::F_0609A040, st262::F_06099F74, st262::F_06099EE0, st262::F_0609A076,
              st262::F_06099FAC, st262::F_06099FE4, st262::F_06099F2A, st262::F_0609A0B8, st262::F_0609A0F2})
            f.stub_ret(a, 0);
        for (int s : w.slots) f.put8(done(s), 1);
        f.put16(A + act::CHANGED, w.changed);
        // Rows expect 0 or 1 where the facing is written, so 7 tells an untouched byte from a
        // written 0.
        f.put8(A + act::FACING, 7);
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(f.c.r[0], w.fn ? 1u : 0u);
        // This must stop on failure because calls[0] is read next. It leaves run_rows altogether,
        // so the rows after a failing one do not run.
        ASSERT_EQ(f.calls.size(), w.fn ? 1u : 0u);
        if (w.fn) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.fn));
            // The return point tells call sites apart: slots 10 and 11 both reach F_0609A040 and
            // differ only here and in the facing.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.ret));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // Only the slot that won is consumed; other completed slots keep their 1.
        for (int s : w.slots) EXPECT_EQ(f.get8(done(s)), s == w.cleared ? 0u : 1u) << "slot " << s;
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
    }
}

// Rows with several candidates fix the priority. Slot 1 beats 10 and 14, and slots 10 and 11 need
// no pad bit. Changed 5 is bits 1 and 4 together: slot 14 then takes the bit 1 move, while slot 20
// has none there and falls through to bit 4.
TEST(St262KindSequences, SequenceMoveCheck) {
    // clang-format off
    run_rows(st262::F_0609B8A4, {
        {"slot 1 with others", {1, 10, 14}, 1, game::F_0606C55E, 0x0609B8C0, 1, -1},
        {"slots 10 and 11: 10", {10, 11}, 0, st262::F_0609A040, 0x0609B8DA, 10, 0},
        {"slot 11", {11}, 0, st262::F_0609A040, 0x0609B920, 11, 1},
        {"bits 1 and 4, slot 14: action 218", {14}, 5, st262::F_06099F74, 0x0609B96C, 14, 0},
        {"bit 1, slot 15", {15}, 1, st262::F_06099F74, 0x0609B984, 15, 1},
        {"bit 1, slot 8", {8}, 1, st262::F_06099EE0, 0x0609B998, 8, -1},
        {"bits 1 and 4, slot 20", {20}, 5, st262::F_0609A076, 0x0609B9B8, 20, 0},
        {"bit 4, slot 21", {21}, 4, st262::F_0609A076, 0x0609B9D2, 21, 1},
        {"bit 4, slot 14", {14}, 4, st262::F_06099FAC, 0x0609B9EA, 14, 0},
        {"bit 4, slot 15", {15}, 4, st262::F_06099FAC, 0x0609BA28, 15, 1},
        {"bit 4, slot 12", {12}, 4, st262::F_06099FE4, 0x0609BA42, 12, 0},
        {"bit 4, slot 13", {13}, 4, st262::F_06099FE4, 0x0609BA5C, 13, 1},
        {"bit 4, slot 8", {8}, 4, st262::F_06099F2A, 0x0609BA70, 8, -1},
        {"bit 0x1000, slots 8 and 9: slot 9", {8, 9}, 0x1000, st262::F_0609A0B8, 0x0609BA8C, 9, -1},
        {"bit 0x1000, slot 8", {8}, 0x1000, st262::F_0609A0F2, 0x0609BAA0, 8, -1},
        {"bit 0x1000, slot 14: nothing", {14}, 0x1000, 0, 0, 0, -1},
        {"slot 20 without bit 4", {20}, 1, 0, 0, 0, -1},
    });
    // clang-format on
}

// Uses the same setters as the longer check but its own return points. The last row sets 0x1005,
// all three pad bits at once, to show that the listed slots have no move here.
TEST(St262KindSequences, ShortSequenceMoveCheck) {
    // clang-format off
    run_rows(st262::F_0609BAB6, {
        {"slots 10 and 11: 10", {10, 11}, 0, st262::F_0609A040, 0x0609BAD6, 10, 0},
        {"slot 11", {11}, 0, st262::F_0609A040, 0x0609BAF2, 11, 1},
        {"bit 1, slot 14", {14}, 5, st262::F_06099F74, 0x0609BB56, 14, 0},
        {"bit 1, slot 15", {15}, 1, st262::F_06099F74, 0x0609BB6E, 15, 1},
        {"bit 4, slot 14", {14}, 4, st262::F_06099FAC, 0x0609BB8C, 14, 0},
        {"bit 4, slot 15", {15}, 4, st262::F_06099FAC, 0x0609BBA4, 15, 1},
        {"slots 1, 8, 9, 12, 13, 20, 21 ignored", {1, 8, 9, 12, 13, 20, 21}, 0x1005, 0, 0, 0, -1},
    });
    // clang-format on
}

// Entries inside the checks, with frame F (R14, R13, R12, PR, three words) or frame G (one word).
TEST(St262KindSequences, EntriesInsideTheChecks) {
    // Pushes the saved registers with PR last, then the locals below them. The count must match
    // the routine's frame, three words for the long check and one for the short, or the wrong
    // words would be popped as PR and R14.
    auto enter = [](guest_fixture &f, uint32_t entry, int locals,
                    const std::function<void(sh2_ctx &)> &regs) {
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A50001u}) f.push_arg(v);
        for (int i = 0; i < locals; ++i) f.push_arg(0);
        // Defaults for the registers that the skipped beginning would have set; regs runs
        // afterwards and may replace them.
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 1;
        regs(f.c);
        EXPECT_EQ(gt_hex(f.run_raw(entry)), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        return f.c.r[0];
    };
    struct row {
        const char *name;
        uint32_t entry;
        int locals;
        std::function<void(sh2_ctx &)> regs;
        std::vector<int> slots;
        uint16_t changed;
        uint32_t fn;
        uint32_t r0;
    };
    // Several rows supply a result in a register instead of memory: BA80 has no slot set, yet R4 =
    // 1 stands for slot 8 and brings the call. B998 is the return point of the slot 8 setter call,
    // so it expects R0 = 1 with no call.
    const row rows[] = {
        {"B8B6 by T", 0x0609B8B6, 3, [](sh2_ctx &c) { c.t = 1; }, {}, 0, game::F_0606C55E, 1},
        {"B8CA slot 10", 0x0609B8CA, 3, [](sh2_ctx &c) { c.r[0] = 330; }, {10}, 0, st262::F_0609A040, 1},
        {"B91A",
         0x0609B91A,
         3,
         [](sh2_ctx &c) { c.r[0] = 187, c.r[3] = st262::F_0609A040; },
         {},
         0,
         st262::F_0609A040,
         1},
        {"B92A", 0x0609B92A, 3, [](sh2_ctx &c) { c.r[0] = 422; }, {15}, 1, st262::F_06099F74, 1},
        {"B94C",
         0x0609B94C,
         3,
         [](sh2_ctx &c) { c.r[3] = A + 288, c.r[5] = 1, c.r[6] = 0, c.r[7] = 0; },
         {8},
         0,
         st262::F_06099EE0,
         1},
        {"B998", 0x0609B998, 3, [](sh2_ctx &) {}, {8}, 0, 0, 1},
        {"B9A4 bit 4 clear, no 0x1000",
         0x0609B9A4,
         3,
         [](sh2_ctx &c) { c.t = 1, c.r[5] = 0; },
         {20},
         0,
         0,
         0},
        {"B9DC slot 14 in R0",
         0x0609B9DC,
         3,
         [](sh2_ctx &c) { c.r[0] = 1, c.r[4] = 0, c.r[7] = 0; },
         {},
         0,
         st262::F_06099FAC,
         1},
        {"BA80 slot 8 in R4",
         0x0609BA80,
         3,
         [](sh2_ctx &c) { c.r[0] = 326, c.r[4] = 1; },
         {},
         0,
         st262::F_0609A0F2,
         1},
        {"BADC slot 11", 0x0609BADC, 1, [](sh2_ctx &) {}, {11}, 0, st262::F_0609A040, 1},
        {"BB5A", 0x0609BB5A, 1, [](sh2_ctx &) {}, {}, 0, 0, 1},
        {"BB8A", 0x0609BB8A, 1, [](sh2_ctx &) {}, {14}, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st262_module);
        f.fill(A, A + 440, 0);
        // These are exactly the setters the rows name; a row expecting another one needs its stub
        // added here.
        for (uint32_t a : {game::F_0606C55E, st262::F_0609A040, st262::F_06099F74, st262::F_06099EE0,
                           st262::F_06099FAC, st262::F_0609A0F2})
            f.stub_ret(a, 0);
        for (int s : w.slots) f.put8(done(s), 1);
        f.put16(A + act::CHANGED, w.changed);
        EXPECT_EQ(enter(f, w.entry, w.locals, w.regs), w.r0);
        // An empty call list counts as 0 to match fn 0. Only the first call is compared.
        EXPECT_EQ(f.calls.empty() ? 0u : f.calls[0].addr, w.fn);
    }
}

}  // namespace
