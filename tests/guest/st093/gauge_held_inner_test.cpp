// The gauge fighter's held motion routines entered at points inside them that this stage names: the burst
// pair at its timer test and at its first child's placement, the single strike past its block services,
// and the orb spiral past its frame's pushes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "stage/type_b_rig.h"

namespace {

constexpr uint32_t SHIFT = 0u - 0x1654u;  // the model's addresses to this stage's

// The frame of a motion routine pushed as its head leaves it: `n` words, the saved PR `pr_at` words up.
void push_frame(guest_fixture &f, int n, int pr_at) {
    f.c.r[15] -= 4u * (uint32_t)n;
    for (int i = 0; i < n; ++i) f.put32(f.c.r[15] + 4u * (uint32_t)i, 0x0E0E0E00u + (uint32_t)i);
    f.put32(f.c.r[15] + 4u * (uint32_t)pr_at, f.c.pr);
}

// 0609EF50: the pair from its timer test (R0 = the timer's offset, R13 the actor): on the first tick
// both children, the first in front at 4.0 and the second behind at -4.0; on a later tick nothing.
// 0609EFBA: from the first child's placement (its life, kind, mode, box pattern and colour already
// written): only the placement and the rest of that child, then the second child whole.
TEST(St093GaugeHeldInner, BurstPairInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t timer;
        std::vector<uint32_t> children;
        bool first_whole;
    } rows[] = {
        {"0609EF50 first tick: both", 0x0609EF50, 0, {TB_C1, TB_C2}, true},
        {"0609EF50 a later tick: none", 0x0609EF50, 3, {TB_C1, TB_C2}, false},
        {"0609EFBA the first's placement, then the second", 0x0609EFBA, 0, {TB_C2}, false},
        {"0609EFBA no room for the second", 0x0609EFBA, 0, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st093_module);
        tb_rig(f, 0, 2, w.timer, w.children, SHIFT);
        push_frame(f, 6, 1);
        const uint32_t sp = f.c.r[15] + 24;
        f.c.r[13] = TB_A;
        if (w.entry == 0x0609EF50) {
            f.c.r[0] = act::FRAME_TIMER;
        } else {
            f.c.r[0] = act::FACING, f.c.r[11] = 32, f.c.r[12] = 0, f.c.r[14] = TB_C1;
        }
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[13]), "0E0E0E04");
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(f.entry.pr));
        if (w.timer != 0) {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.get32(TB_C1 + act::X), 0x5A5A5A5Au);
            continue;
        }
        std::vector<uint32_t> want = tb_child_calls();
        if (w.children.empty()) want.resize(2);  // the count and the allocation that fails
        if (w.first_whole) want.insert(want.end(), want.begin(), want.end());
        EXPECT_EQ(tb_names(f.calls), tb_names(want));
        EXPECT_EQ(gt_hex(f.get32(TB_C1 + act::X)), gt_hex(TB_X + 0x200000));
        EXPECT_EQ(gt_hex(f.get32(TB_C1 + act::VX)), "00040000");
        EXPECT_EQ(gt_hex(f.get32(TB_C1 + act::HEIGHT)), gt_hex(TB_H - 0x300000));
        EXPECT_EQ(f.get16(TB_C1 + act::SCALE), 0x0100u);
        EXPECT_EQ(f.get16(TB_C1 + 182), w.first_whole ? 32u : 0x5A5Au) << "the life before the placement";
        EXPECT_EQ(f.get16(TB_C1 + act::COLOUR), w.first_whole ? 0x1850u : 0x5A5Au);
        if (w.children.empty()) {
            EXPECT_EQ(f.get32(TB_C2 + act::X), 0x5A5A5A5Au);
            continue;
        }
        EXPECT_EQ(gt_hex(f.get32(TB_C2 + act::X)), gt_hex(TB_X - 0x200000));
        EXPECT_EQ(gt_hex(f.get32(TB_C2 + act::VX)), "FFFC0000");
        EXPECT_EQ(f.get16(TB_C2 + 182), 32u);
    }
}

// 0609F282: the single strike past its block services (R13 the actor, R14 the child, R4 whatever the
// last service left): the child's fields at the ground in front, its stats, then sound 32 by a jump
// with the frame popped.
TEST(St093GaugeHeldInner, StrikePastItsBlocks) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&st093_module);
        tb_rig(f, facing, 2, 0, {}, SHIFT);
        push_frame(f, 4, 1);
        const uint32_t sp = f.c.r[15] + 16;
        f.c.r[13] = TB_A, f.c.r[14] = TB_C1, f.c.r[4] = 0xDEADBEEFu;
        f.run_raw(0x0609F282);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E03");
        ASSERT_EQ(tb_names(f.calls), tb_names({game::F_0606F434, k0::F_060082B4}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(TB_A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(TB_C1));
        EXPECT_EQ(f.calls[1].r[4], 32u);
        EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(f.entry.pr)) << "a jump with the frame popped";
        EXPECT_EQ(f.get16(TB_C1 + act::COLOUR), 0x1860u);
        EXPECT_EQ(gt_hex(f.get32(TB_C1 + act::X)), gt_hex(facing ? TB_X - 0x300000 : TB_X + 0x300000));
        EXPECT_EQ(f.get32(TB_C1 + act::HEIGHT), 0u) << "the ground, R4 cleared";
        EXPECT_EQ(f.get32(TB_C1 + act::DEPTH), TB_D);
        EXPECT_EQ(f.get8(TB_C1 + act::FACING), facing);
        EXPECT_EQ(f.get16(TB_C1 + act::MODE_TIMER), 32u);
        EXPECT_EQ(gt_hex(f.get32(TB_C1 + 8)), gt_hex(TB_A));
    }
}

// 060A075C: the orb spiral past its frame's pushes (R13 the actor, R10 whatever the caller left): it sets
// R10 = 256 itself, so the run writes and calls what the run from the head does.
TEST(St093GaugeHeldInner, SpiralPastItsPushes) {
    struct run {
        std::vector<uint32_t> calls;
        std::vector<uint8_t> child, request;
    };
    auto once = [](bool inside) {
        guest_fixture f(&st093_module);
        tb_rig(f, 1, 2, 0, {TB_C1}, SHIFT);
        f.put8(TB_A + act::STATS + 2, 9);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (c.r[4] & 0x3FF) * 3; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 900 - (c.r[4] & 0x3FF); });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        if (inside) {
            push_frame(f, 8, 1);
            f.c.r[13] = TB_A, f.c.r[10] = 0x1234;
            f.run_raw(0x060A075C);
        } else {
            f.run_raw(0x060A074A);
        }
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(f.entry.pr));
        run r;
        for (const call_rec &c : f.calls) r.calls.push_back(c.addr);
        r.child = f.get_bytes(TB_C1, 320);
        r.request = f.get_bytes(game::SPAWN_REQUEST, 56);
        return r;
    };
    const run head = once(false), inside = once(true);
    EXPECT_FALSE(head.calls.empty());
    EXPECT_EQ(tb_names(inside.calls), tb_names(head.calls));
    EXPECT_EQ(inside.child, head.child);
    EXPECT_EQ(inside.request, head.request);
}

}  // namespace
