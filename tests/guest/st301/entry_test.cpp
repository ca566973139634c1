// The stage entry: its loaders, the character mask from the players' bytes, the two resources with their
// colours and kind parameters, the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/module.h"
#include "guest/st301/st301.h"
#include "harness/guest_fixture.h"

namespace {

// Each test builds an entry_run, whose constructor seeds the resource directory and the two party
// bytes, runs the entry to its end and leaves the fixture's call log for the test to read. One
// test varies the party bytes and takes the mask from the graphics load; the other keeps both at
// 0xFF and compares the whole call list for two load addresses and colour bases. The hook words
// are sampled inside the stub of the last call, so the order of storing them and jumping is tested
// as well.
constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The calls to `addr`, in order.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// One run of the entry with its loaders stubbed: the shift routine as the kernel's (15 << R1, 0 from 32
// on), each resource ending 0x1000 x its number past its start, the hooks read at the set-up's call.
struct entry_run {
    guest_fixture f{&st301_module};
    // Frame hook, sub-task table and actor routine, in that order; they stay 0 when the set-up is
    // not reached.
    uint32_t hooks_at_tail[3] = {};
    entry_run(uint8_t p1, uint8_t p2, uint32_t at = 0x00258000, uint32_t base = 0x220) {
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // The explicit 0 is needed because C++ leaves a shift by 32 or more undefined; byte 8 asks
        // for 4 x 8 = 32.
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[1] >= 32 ? 0 : c.r[0] << c.r[1]; });
        f.stub(game::F_06062D58, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x40000; });
        // The end depends on the resource number, so a wrong chain shows: resource 56 ends 0x38000
        // past its start, and resource 12 has to begin exactly there.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // A distinct word for each 16-byte entry tells which one was read: entry 79 holds
        // 0x06074F00 at its +12.
        for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
        f.put8(k0::STORY_PARTY + 1, p1);
        f.put8(k0::STORY_PARTY + 2, p2);
        f.c.r[4] = at;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
    // EXPECT is used since ASSERT cannot leave a function that returns a value; the empty case
    // then answers 0 instead of indexing an empty vector.
    uint32_t mask() const {
        const auto v = calls_to(f, game::F_06062D58);
        EXPECT_EQ(v.size(), 1u);
        return v.empty() ? 0 : v[0].r[5];
    }
};

// The cleared digit lies one place below the shifted one: byte 3 gives 15 << 12 = 0xF000, and
// 0x88888 loses the digit under 0xF00 to become 0x88088. That is why 0 clears nothing and 5 clears
// the top digit.
TEST(St301Entry, CharacterMaskFromThePlayersBytes) {
    struct row {
        const char *name;
        uint8_t p1, p2;
        uint32_t mask;
        size_t shifts;  // calls of the shift routine
    };
    const row rows[] = {
        {"both bytes negative: all five", 0xFF, 0x80, 0x88888, 0},
        {"both on character 3", 3, 3, 0x88088, 2},
        {"characters 1 and 5", 1, 5, 0x08880, 2},
        {"characters 2 and 4", 2, 4, 0x80808, 2},
        {"one negative, one character 4", 0xFF, 4, 0x80888, 1},
        {"0 and 6 clear none", 0, 6, 0x88888, 2},
        {"7 shifts to F0000000, kept by the arithmetic shift", 7, 7, 0x88888, 2},
        {"8 and above shift by 32 or more", 8, 0x7F, 0x88888, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(w.p1, w.p2);
        EXPECT_EQ(gt_hex(e.mask()), gt_hex(w.mask));
        const auto shifts = calls_to(e.f, k0::F_0601B944);
        ASSERT_EQ(shifts.size(), w.shifts);
        for (const call_rec &s : shifts) EXPECT_EQ(s.r[0], 15u);
        // A negative byte makes no call, so with a single call its place in the log no longer
        // tells which player it belongs to.
        if (w.shifts == 2) {
            EXPECT_EQ(shifts[0].r[1], 4u * w.p1);
            EXPECT_EQ(shifts[1].r[1], 4u * w.p2);
        }
        EXPECT_EQ(gt_hex(calls_to(e.f, game::F_06062D58).at(0).r[4]), "00258000")
            << "the graphics go where the dispatcher's R4 says";
    }
}

TEST(St301Entry, LoadsColoursMusicThenTheHooks) {
    struct row {
        const char *name;
        uint32_t at, base;
    };
    const row rows[] = {
        {"the dispatcher's values", 0x00258000, 0x220},
        {"another place and colour base", 0x00200000, 0x300},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(0xFF, 0xFF, w.at, w.base);
        struct want {
            uint32_t addr, r4, r5, r6, r7;
        };
        const uint32_t b = w.base, res = w.at + 0x40000;
        // A 0 can be a real argument or a filler; the register checks below skip the fillers of R6
        // and R7.
        const want calls[] = {
            {game::F_060609EE, 0x0609FA8D, 0x060A088C, 0x060A068C, 0},
            {game::F_06060A58, 0x0609FA78, 0x0609FA81, 0x25E58000, 0},
            {game::F_06060EA2, 0x060F0000, 384, 200, 16},
            {game::F_06062D58, w.at, 0x88888, 0, 0},
            {game::F_06060DFE, res, 56, 0, 0},
            {game::F_06060DFE, res + 0x1000 * 56, 12, 0, 0},
            {game::F_06063B00, DIR_WORDS + 0x100 * 57, b + 0x400, 15, 0},
            {game::F_06063B00, DIR_WORDS + 0x100 * 56, b + 0x410, 15, 0},
            {game::F_060620D0, 56, b, b + 16, 0},
            {game::F_06063B00, DIR_WORDS + 0x100 * 79, b + 0x420, 15, 0},
            {game::F_060620D0, 12, b + 32, 0, 0},
            {k0::F_06008714, 13, 15, 0, 0},
            {game::F_06061778, 0x0609FA6C, 0x060A0D9C, 0x060A0640, 0},
        };
        // Fatal, because the loop indexes both lists by the same i.
        ASSERT_EQ(e.f.calls.size(), std::size(calls));
        for (size_t i = 0; i < std::size(calls); ++i) {
            const call_rec &got = e.f.calls[i];
            const want &c = calls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got.addr), gt_hex(c.addr));
            EXPECT_EQ(gt_hex(got.r[4]), gt_hex(c.r4));
            EXPECT_EQ(gt_hex(got.r[5]), gt_hex(c.r5));
            if (c.addr != game::F_06062D58 && c.addr != game::F_06060DFE && c.addr != k0::F_06008714) {
                EXPECT_EQ(gt_hex(got.r[6]), gt_hex(c.r6));
            }
            if (c.addr == game::F_06060EA2 || c.addr == game::F_060620D0) {
                EXPECT_EQ(got.r[7], c.r7);
            }
        }
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099480") << "the per-frame stage routine";
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "060A0CD8") << "the sub-task handler table";
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098184") << "the actor routine";
        // The tail jump: the dispatcher's return and registers, the stack back at its entry value.
        const call_rec &tail = e.f.calls.back();
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
        // The callee-saved registers and the stack pointer R15: after a tail jump the entry has no
        // further chance to restore them.
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    }
}

}  // namespace
