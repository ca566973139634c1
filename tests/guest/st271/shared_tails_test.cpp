// Tails that pop their caller's frame: three this stage shares with other stages (a setter's speed
// stores, two checks' result 0) and three of its own (the far band's press, the store-and-jump, the
// satellites' mode-set stores).
#include <gtest/gtest.h>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000;

TEST(St271SharedTails, SpeedStoresAndResultZero) {
    struct row {
        const char *name;
        uint32_t entry, pushed;      // the words the caller pushed (the local longword counted)
        uint32_t r0_after, pr_word;  // pr_word: which pushed word is PR
    };
    const row rows[] = {
        {"the speed stores at R14 + R0, + 4 and + 76", 0x06099770, 2, 136, 1},
        {"the result 0", 0x0609F224, 5, 0, 3},
        {"the result 0 with PR, R13 and R14 popped", 0x0609F328, 3, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        f.fill(A, A + 448, 0xEE);
        f.c.r[14] = A;
        f.c.r[0] = 136;
        f.c.r[3] = 0x00040000;
        f.c.r[4] = 0;
        for (uint32_t k = 0; k < w.pushed; ++k) f.push_arg(0xA5A50000u + k);
        const uint32_t sp = f.c.r[15];
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4 * w.pushed)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(0xA5A50000u + w.pr_word)) << "returns to the PR popped";
        if (w.pushed == 3) {
            EXPECT_EQ(gt_hex(f.c.r[13]), "A5A50001");
            EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
        }
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.r0_after));
        const bool stores = w.entry == 0x06099770;
        EXPECT_EQ(gt_hex(f.get32(A + 136)), stores ? "00040000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 140)), stores ? "00000000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 212)), stores ? "00000000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(f.get32(A + 144)), "EEEEEEEE") << "nothing else";
    }
}

TEST(St271SharedTails, OwnTailsStoreThenPopTheirCallersFrame) {
    struct row {
        const char *name;
        uint32_t entry, pushed;  // the caller's words: R14 ... then PR last
        uint32_t r0, r2, r3;
        uint32_t jump;  // the tail jump's target, 0: a return
    };
    const uint32_t JUMP_TO = 0x06070000u;
    const row rows[] = {
        {"060A1CE0: R11 at R14 + 420, on to the turn", 0x060A1CE0u, 8, act::PRESSED, 0, 0, game::F_0606EEFE},
        {"060A2252: R2's byte at R14 + 272, on to R3", 0x060A2252u, 2, act::CROUCH, 0x101, JUMP_TO, JUMP_TO},
        {"060A5BE2: the mode-set stores", 0x060A5BE2u, 2, act::MODE_TIMER, 0x2000, 3, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        f.fill(A, A + 448, 0xEE);
        f.stub(w.jump ? w.jump : 0x06070100u, [](sh2_ctx &c) { c.r[0] = 0x55; });
        for (uint32_t k = 0; k + 1 < w.pushed; ++k) f.push_arg(0xA5A50000u + k);
        f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = f.c.r[15];
        f.c.r[14] = A;
        f.c.r[13] = 0x060C3000u;
        f.c.r[11] = 1;
        f.c.r[0] = w.r0;
        f.c.r[2] = w.r2;
        f.c.r[3] = w.r3;
        f.c.r[4] = 0;
        f.c.pr = 0x0F0F0F0Fu;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4 * w.pushed)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000") << "the caller's R14";
        if (w.jump) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, w.jump);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        if (w.entry == 0x060A1CE0u) {
            EXPECT_EQ(f.get16(A + act::PRESSED), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), "060C3000");
            EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50006") << "R8 popped before the jump";
        } else if (w.entry == 0x060A2252u) {
            EXPECT_EQ(f.get8(A + act::CROUCH), 1u) << "the low byte";
            EXPECT_EQ(f.get8(A + act::CROUCH + 1), 0xEEu);
        } else {
            EXPECT_EQ(f.get32(A + act::CARRY), 0u);
            EXPECT_EQ(f.get8(A + act::MOTION), 3u);
            for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(f.get32(A + off), 0x2000u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(f.get8(A + act::PHASE), 0u);
            EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0xEEEEu) << "the tail leaves +180";
        }
    }
}

}  // namespace
