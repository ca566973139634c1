// The stage entry: the chained resource loads with the character set of story flag 3.1, the colours and
// kind parameters, the music, the display parameter, the hooks and the jump to GAME.BIN's system tasks;
// and its second entry at the music.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// One expected call: the routine's address and the argument registers R4 to R7. How many registers
// are compared depends on the routine (see expect_calls), so a 0 in a register that is not
// compared for it is only a filler.
struct want {
    uint32_t addr, r4, r5, r6, r7;
};

// One run of the entry with its loaders stubbed: each resource ending 0x1000 x its number past its
// start, the flag bits as given, the hooks read at the set-up's call.
struct entry_run {
    guest_fixture f{&st292_module};
    // The hooks are copied inside the stub of F_06061778, at the moment of the jump. Reading them
    // after the run could not show that they were stored before the system tasks were set up.
    uint32_t hooks_at_tail[3] = {};
    uint16_t dim_at_tail = 0;
    // Builds the stubs and runs the entry at once, so a test only inspects the result. `pushed`
    // words go on the stack first for an entry that expects a register save already made.
    entry_run(bool set_b, bool set_b2, uint32_t base, uint32_t at = 0x06098000, int pushed = 0) {
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // The returned end address lets the next load's R4 show the chaining: resource 1 from S
        // ends at S + 0x1000, and resource 2 from there ends at S + 0x3000. A load that is
        // skipped, reordered or given a wrong start shifts the R4 of the loads after it.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        f.stub(game::F_06062428, [=](sh2_ctx &c) {
            c.r[0] = (c.r[4] == st292::FLAG_SET_B && set_b) || (c.r[4] == st292::FLAG_SET_B2 && set_b2);
        });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            dim_at_tail = (uint16_t)f.get16(game::DIM_LEVEL);
        });
        // Directory entries are 16 bytes with the checked word at +12. The 96 entries cover the
        // highest one the expectations use, 82, whose word is 0x06070000 + 0x5200 = 0x06075200.
        for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
        // Each word carries its push number, so a popped register tells which stack position it
        // came from.
        for (int k = 0; k < pushed; ++k) f.push_arg(0xA5A50000u + k);
        f.c.r[5] = base;
        if (pushed == 0)
            f.run(at);
        else
            f.run_raw(at);
    }
    // Compares the recorded calls with the expected ones in order, with no extra call allowed. The
    // size is asserted first because the loop indexes both lists by the same i.
    void expect_calls(const std::vector<want> &calls) const {
        ASSERT_EQ(f.calls.size(), calls.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            const call_rec &got = f.calls[i];
            const want &c = calls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got.addr), gt_hex(c.addr));
            EXPECT_EQ(gt_hex(got.r[4]), gt_hex(c.r4));
            // The flag test is identified by R4 alone; the higher registers hold leftovers from
            // earlier work and are not part of its contract here.
            if (c.addr == game::F_06062428) continue;
            EXPECT_EQ(gt_hex(got.r[5]), gt_hex(c.r5));
            if (c.addr == game::F_06060DFE || c.addr == k0::F_06008714) continue;
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(c.r6));
            // Only these two routines have R7 compared; for the kind parameters an expected 0
            // there is a real check.
            if (c.addr == game::F_06060EA2 || c.addr == game::F_060620D0) {
                EXPECT_EQ(got.r[7], c.r7);
            }
        }
    }
};

uint32_t dir(uint32_t k) {
    return DIR_WORDS + 0x100 * k;
}

TEST(St292Entry, LoadsByTheCharacterSetThenTheHooks) {
    struct row {
        const char *name;
        bool set_b, set_b2;
        uint32_t base;
    };
    // The bases differ between rows so that colour positions derived from R5 are told apart from
    // fixed ones: b + 0x400 is 0x620 for base 0x220 and 0x700 for 0x300.
    const row rows[] = {
        {"flag 3.1 clear: resource 2, entry 7's colours, no test of 3.2", false, false, 0x220},
        {"flag 3.1 clear, 3.2 set: the same", false, true, 0x300},
        {"flag 3.1 set: resource 7, entry 8's first colours, kind 7's parameters", true, false, 0x220},
        {"flags 3.1 and 3.2 set: entry 8's second 16 colours", true, true, 0x240},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(w.set_b, w.set_b2, w.base);
        const uint32_t b = w.base, r0 = st292::RESOURCES, second = w.set_b ? 7 : 2;
        uint32_t end = r0 + 0x1000;
        std::vector<want> calls = {
            {game::F_060609EE, 0x0609C535, 0x0609D098, 0x0609CE98, 0},
            {game::F_06060A58, 0x0609C520, 0x0609C529, 0x25E68000, 0},
            {game::F_06060EA2, 0x060F0000, 384, 200, 8},
            {game::F_06060DFE, r0, 1, 0, 0},
            {game::F_06062428, st292::FLAG_SET_B, 0, 0, 0},
        };
        // With flag 3.1 clear, resources 2, 3, 6, 4 start at r0 + 0x1000, 0x3000, 0x6000 and
        // 0xC000. With it set, resource 7 takes the place of 2 and resource 3 starts at r0 +
        // 0x8000 instead.
        for (uint32_t res : {second, 3u, 6u, 4u, 5u, 10u, 55u}) {
            calls.push_back({game::F_06060DFE, end, res, 0, 0});
            end += 0x1000 * res;
        }
        const std::vector<want> fixed = {
            {game::F_06063B00, dir(28), b + 0x400, 15, 0}, {game::F_06063B00, dir(29), b + 0x410, 15, 0},
            {game::F_060620D0, 10, b, b + 16, 0},          {game::F_06063B00, dir(82), b + 0x420, 15, 0},
            {game::F_060620D0, 55, b + 32, 0, 0},          {game::F_06063B00, dir(2), 0x560, 15, 0},
            {game::F_06063B00, dir(3), 0x570, 15, 0},      {game::F_060620D0, 1, 0x160, 0x170, 0},
            {game::F_06063B00, dir(6), 0x580, 15, 0},      {game::F_06062428, st292::FLAG_SET_B, 0, 0, 0},
        };
        calls.insert(calls.end(), fixed.begin(), fixed.end());
        if (w.set_b) {
            // Flag 3.2 is asked only after 3.1 has answered set. In the row with 3.2 alone set, a
            // second question would be an extra call and fail the size check.
            calls.push_back({game::F_06062428, st292::FLAG_SET_B2, 0, 0, 0});
            // Sixteen colours of two bytes each make the 32-byte step to the second set.
            calls.push_back({game::F_06063B00, dir(8) + (w.set_b2 ? 32 : 0), 0x590, 15, 0});
            calls.push_back({game::F_060620D0, 7, 384, 400, 0});
        } else {
            calls.push_back({game::F_06063B00, dir(7), 0x590, 15, 0});
        }
        const std::vector<want> rest = {
            {game::F_060620D0, 2, 384, 400, 0},
            {game::F_06063B00, dir(4), 0x5A0, 15, 0},
            {game::F_06063B00, dir(5), 0x5B0, 15, 0},
            {game::F_060620D0, 3, 0x1A0, 0x1B0, 0},
            {game::F_06063B00, dir(34), 0x5C0, 15, 0},
            {game::F_060620D0, 6, 0x1C0, 0, 0},
            {game::F_06063B00, dir(9), 0x5D0, 15, 0},
            {game::F_06063B00, dir(10), 0x5E0, 15, 0},
            {game::F_060620D0, 4, 0x1D0, 0x1E0, 0},
            {game::F_06063B00, dir(11), 0x5F0, 15, 0},
            {game::F_06063B00, dir(12), 0x600, 15, 0},
            {game::F_06063B00, dir(13), 0x610, 15, 0},
            {game::F_060620D0, 5, 0x1F0, 0x200, 0x210},
            {k0::F_06008714, 14, 15, 0, 0},
            {game::F_06061778, 0x0609C514, 0x0609D580, 0x0609CE60, 0},
        };
        calls.insert(calls.end(), rest.begin(), rest.end());
        e.expect_calls(calls);
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "0609959C") << "the per-frame stage routine";
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609D4BC") << "the sub-task handler table";
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060982A0") << "the actor routine";
        EXPECT_EQ(e.dim_at_tail, 0xA0FFu);
        // The tail jump: the caller's return and registers, the stack back at its entry value.
        const call_rec &tail = e.f.calls.back();
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
        // The set-up's return goes straight to the entry's own caller, not back into the entry.
        EXPECT_EQ(gt_hex(e.f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
}

// 0609820C, entered under the seven words 06098000 pushes: only the music, the hooks and the jump, the
// seven words popped into PR and R9 to R14.
TEST(St292Entry, SecondEntryStartsTheMusicOnly) {
    entry_run e(false, false, 0x220, 0x0609820C, 7);
    e.expect_calls(
        {{k0::F_06008714, 14, 15, 0, 0}, {game::F_06061778, 0x0609C514, 0x0609D580, 0x0609CE60, 0}});
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060982A0");
    const call_rec &tail = e.f.calls.back();
    EXPECT_EQ(gt_hex(tail.pr), "A5A50006") << "PR from the word pushed last";
    // The pops run from the last word pushed to the first: PR takes number 6, R9 number 5, and so
    // on to R14, which takes number 0.
    for (int n = 9; n <= 14; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(0xA5A50000u + 14 - n)) << "R" << n;
    EXPECT_EQ(gt_hex(tail.r[15]), gt_hex(e.f.entry.r[15] + 28)) << "the seven words popped";
}

}  // namespace
