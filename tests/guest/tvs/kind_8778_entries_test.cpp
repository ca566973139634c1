// Kind 8778's inner entries of its held checks (the move-input check from slot 17, the special moves
// past the prologue) and its copy of the first kind's basic-move check at 06089D72.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;

// Entries inside a routine: the frame pushed as the routine's prologue leaves it (R14 and R13 with their
// marks, the other saves 0, then `words` local words 0); each must pop it and return to PR.
struct mid_entry {
    const char *name;
    uint32_t addr;
    int saves;  // longwords the prologue pushed before R14's and R13's: PR last
    int words;
    std::function<void(guest_fixture &, std::vector<uint32_t> &)> arrange;
    std::vector<uint32_t> calls;  // the stubs' marks, in call order
    uint32_t r0;
    std::function<void(guest_fixture &)> check;
};

TEST(TvsKind8778Entries, InnerEntriesRunTheirRestAndPopTheFrame) {
    const std::vector<mid_entry> rows = {
        {"move-input check from slot 17",
         0x06089D50u,
         1,
         0,
         [](guest_fixture &f, std::vector<uint32_t> &calls) {
             f.stub(0x0606E33Eu, [&calls](sh2_ctx &) { calls.push_back(0xC0); });
             f.stub(0x06069430u, [&calls](sh2_ctx &c) {
                 EXPECT_EQ(c.r[4], F);
                 calls.push_back(c.r[6]);
             });
         },
         {17, 18, 19},
         0xFFFFFFFFu,
         nullptr},
        {"special moves past the prologue: slot 1",
         0x0608A24Cu,
         3,
         4,
         [](guest_fixture &f, std::vector<uint32_t> &calls) {
             f.stub(0x0606DA2Eu, [&calls](sh2_ctx &) { calls.push_back(1); });
             f.put8(F + 294, 1);
         },
         {1},
         1,
         [](guest_fixture &f) { EXPECT_EQ(f.get8(F + 294), 0); }},
        {"special moves past the prologue: group 1, slot 10",
         0x0608A24Cu,
         3,
         4,
         [](guest_fixture &f, std::vector<uint32_t> &calls) {
             f.stub(0x060875D4u, [&calls](sh2_ctx &) { calls.push_back(10); });
             f.put8(F + 330, 1);
             f.put16(F + 422, 0x01);
         },
         {10},
         1,
         [](guest_fixture &f) { EXPECT_EQ(f.get8(F + 330), 0); }},
        {"special moves past the prologue: nothing done", 0x0608A24Cu, 3, 4, nullptr, {}, 0, nullptr},
    };
    for (const mid_entry &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> calls;
        const uint32_t top = f.c.r[15], pr = f.c.pr;
        f.push_arg(0x14141414u);  // R14
        f.push_arg(0x13131313u);  // R13
        for (int i = 0; i < t.saves; ++i) f.push_arg(i == t.saves - 1 && t.saves == 1 ? pr : 0);
        if (t.saves > 1) {
            // PR sits before the last save (MACL) in these frames.
            f.put32(f.c.r[15] + 4, pr);
        }
        for (int i = 0; i < t.words; ++i) f.push_arg(0);
        f.c.r[14] = F;
        if (t.arrange) t.arrange(f, calls);
        EXPECT_EQ(f.run_raw(t.addr), pr);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x14141414u);
        EXPECT_EQ(f.c.r[13], 0x13131313u);
        EXPECT_EQ(calls, t.calls);
        if (t.r0 != 0xFFFFFFFFu) {
            EXPECT_EQ(f.c.r[0] & 0xFF, t.r0);
        }
        if (t.check) t.check(f);
    }
}

// 06089D72 is the first kind's basic-move check at a second address: each rule ends at the same starter.
TEST(TvsKind8778Entries, BasicMoveCopyEndsAtTheSameStarters) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
    };
    const std::vector<row> rows = {{"depth change", 0x8000, 0, 0, 0}, {"guard", 0x02, 0, 0, 0},
                                   {"guard low", 0x22, 0, 0, 0},      {"jump", 0x10, 0, 0, 0},
                                   {"turn", 0x80, 0, 1, 0},           {"low stance", 0x20, 0, 0, 0},
                                   {"rise", 0x00, 0, 0, 1},           {"walk", 0x80, 16, 0, 0},
                                   {"stop", 0x00, 22, 0, 0},          {"nothing", 0x00, 5, 0, 0}};
    const uint32_t starters[] = {0x0606D72Cu, 0x0606C2F0u, 0x0606C34Cu, 0x0606C294u, 0x0606C01Eu, 0x0606BF7Cu,
                                 0x0606BFC4u, 0x0606BF2Cu, 0x0606BF54u, 0x0606BFECu, 0x0606BED0u};
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        std::vector<uint32_t> seen[2];
        uint32_t r0[2] = {};
        const uint32_t entries[2] = {0x06084372u, 0x06089D72u};
        for (int e = 0; e < 2; ++e) {
            guest_fixture f(&tvs_module);
            for (uint32_t a : starters) f.stub(a, [&seen, e, a](sh2_ctx &) { seen[e].push_back(a); });
            f.put16(F + 418, t.held);
            f.put8(F + 86, t.action);
            f.put8(F + 187, t.facing);
            f.put8(F + 272, t.crouch);
            f.c.r[4] = F;
            f.run(entries[e]);
            r0[e] = f.c.r[0];
        }
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_EQ(seen[0].size(), t.action == 5 ? 0u : 1u);
        EXPECT_EQ(r0[1], r0[0]);
    }
}

}  // namespace
