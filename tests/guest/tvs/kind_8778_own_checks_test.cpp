// Two checks TVS.BIN runs apart from its copies: kind 8778's ground attacks, whose collision box for the
// forward press of 0x04 ends with +22 = 8 (VS.BIN's and GAME.BIN's copies of the check write 0), with
// the box tail entered on the check's frame; and kind 87B8's flag check, which has no check of bit 0x10
// (VS.BIN's and GAME.BIN's copies call their do-nothing check there); and the chance test of the CPU
// players, whose range follows the difficulty byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"
#include "tvs/kernel_arith.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, BLOCK = GT_SCRATCH + 0x800;
constexpr uint32_t TVS_BOX = 0x060E2390u, GROUND = 0x06089F2Au, BOX_TAIL = 0x0608A0FEu, CHANCE = 0x06070428u;

struct module_case {
    const char *name;
    const sh2_module *module;
    const sh2_reloc *map;
    uint16_t box_last;  // halfword +22 of the forward attack's box
    bool bit4_check;    // the fifth kind's flag check calls a check of bit 0x10
};
const module_case MODULES[] = {
    {"TVS.BIN", &tvs_module, &tvs_reloc, 8, false},
    {"VS.BIN", &vs_module, &vs_reloc, 0, true},
    {"GAME.BIN", &game_module, &game_reloc, 0, true},
};

// The forward press of 0x04 (either facing direction held): the attack's starter, then the box request
// filled (bytes +0..+3 kept) and handed with the fighter to the box routine; R0 = 1.
TEST(TvsKind8778GroundAttacks, ForwardBoxByModule) {
    for (const module_case &mc : MODULES)
        for (uint16_t d : {0x80, 0x40}) {
            SCOPED_TRACE(std::string(mc.name) + ", held " + std::to_string(d));
            guest_fixture f(mc.module);
            const uint32_t box = bss(mc.map, vs::BOX_REQUEST), attack = img(mc.map, vs::F_06087064),
                           add = img(mc.map, vs::F_0606F1D8);
            f.stub(attack);
            f.stub(add, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], box);
            });
            f.fill(box, box + 24, 0xAA);
            f.put8(F + 86, 16);
            f.put16(F + 418, d);
            f.put16(F + 420, 0x04);
            f.c.r[4] = F;
            f.run(img(mc.map, vs::F_06089B52));
            f.expect_ram_only({{box + 4, box + 24}});
            ASSERT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.calls[0].addr, attack);
            EXPECT_EQ(f.calls[1].addr, add);
            EXPECT_EQ(f.get32(box), 0xAAAAAAAAu);
            EXPECT_EQ(f.get8(box + 4), 184u);
            EXPECT_EQ(f.get8(box + 5), 26u);
            const uint16_t want[9] = {8, 0xFFF8, 0, 32, 4, 8, 32, 0, mc.box_last};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(box + 6 + 2 * i), want[i]) << "+" << 6 + 2 * i;
            EXPECT_EQ(f.c.r[0], 1u);
        }
}

// TVS.BIN's ground attacks step by step: the action-52 object (made, or no free block), the dashes of
// slots 2 and 3 (not in action 23), the back step of slot 4 (not in action 24), then the presses by the
// held directions; the first rule that applies starts its action and clears its slot.
TEST(TvsKind8778GroundAttacks, RulesInOrder) {
    enum { NO_TASK, FREE, FULL };
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        std::vector<uint32_t> done;  // done flags set
        int block;
        std::vector<uint32_t> calls;
        int facing;        // written before the starter, -1: kept
        uint32_t cleared;  // the done flag cleared, 0: none
        uint32_t r0;
    };
    const std::vector<uint32_t> made = {k0::F_060094F4, k0::F_06009478, 0x0606E1CCu, 0x0606E1D4u,
                                        0x0606E20Au,    0x0606E22Cu,    0x0606DA52u};
    const std::vector<uint32_t> full_dash = {k0::F_060094F4, k0::F_06009478, 0x060872EEu};
    const std::vector<row> rows = {
        {"0x4000, an object made", 16, 0, 0x4001, {298}, FREE, made, -1, 0, 1},
        {"0x4000, no free block: the dash", 16, 0, 0x4000, {298}, FULL, full_dash, 0, 298, 1},
        {"0x4000 without the sub-task: the press", 16, 0, 0x4001, {}, NO_TASK, {0x0606C440u}, -1, 0, 1},
        {"slot 2: dash facing 0", 16, 0, 0, {298, 302}, NO_TASK, {0x060872EEu}, 0, 298, 1},
        {"slot 3: dash facing 1", 16, 0, 0, {302}, NO_TASK, {0x060872EEu}, 1, 302, 1},
        {"action 23: no dash, the back step", 23, 0, 0, {298, 306}, NO_TASK, {0x06087320u}, -1, 306, 1},
        {"action 24: the dash", 24, 0, 0, {298}, NO_TASK, {0x060872EEu}, 0, 298, 1},
        {"action 24: no back step", 24, 0, 0, {306}, NO_TASK, {}, -1, 0, 0},
        {"still, 0x05", 16, 0, 0x05, {}, NO_TASK, {0x0606C440u}, -1, 0, 1},
        {"still, 0x04", 16, 0, 0x04, {}, NO_TASK, {0x060873DCu}, -1, 0, 1},
        {"forward, 0x05: no box", 16, 0x40, 0x05, {}, NO_TASK, {0x060873AAu}, -1, 0, 1},
        {"down, 0x01", 16, 0x20, 0x01, {}, NO_TASK, {0x0606C528u}, -1, 0, 1},
        {"down, 0x04", 16, 0x20, 0x04, {}, NO_TASK, {0x0606C4A4u}, -1, 0, 1},
        {"down and up, 0x04", 16, 0x30, 0x04, {}, NO_TASK, {0x0608746Eu}, -1, 0, 1},
        {"down and forward, 0x01", 16, 0xA0, 0x01, {}, NO_TASK, {0x0606C528u}, -1, 0, 1},
        {"up, 0x04: nothing", 16, 0x10, 0x04, {}, NO_TASK, {}, -1, 0, 0},
    };
    for (const row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x060872EEu, 0x06087320u, 0x0606C440u, 0x060873DCu, 0x060873AAu, 0x0608743Cu,
                           0x0606C528u, 0x0606C4A4u, 0x0608746Eu, 0x0606F5B0u, 0x0606DA52u, 0x0606E1CCu,
                           0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(c.r[7], 0x060783DCu);
            c.r[0] = t.block == FREE ? BLOCK : 0;
        });
        if (t.block != NO_TASK) f.put32(k0::STORY_SUBTASKS, 0x06070000u);
        f.put8(F + 86, t.action);
        f.put8(F + 187, 5);
        f.put16(F + 168, 0x100);
        f.put16(F + 418, t.held);
        f.put16(F + 420, t.pressed);
        for (uint32_t s : t.done) f.put8(F + s, 1);
        f.c.r[4] = F;
        f.run(GROUND);
        std::vector<uint32_t> called;
        for (const auto &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, t.calls);
        EXPECT_EQ(f.get8(F + 187), t.facing < 0 ? 5u : (uint32_t)t.facing);
        EXPECT_EQ(f.c.r[0], t.r0);
        if (t.block == FREE) {
            EXPECT_EQ(f.get32(BLOCK + 8), F);
            EXPECT_EQ(f.get32(BLOCK + 12), 0x060D80ECu);
            EXPECT_EQ(f.get32(BLOCK + 140), 0xFFC80000u);
        }
        for (uint32_t d : t.done) EXPECT_EQ(f.get8(F + d), d == t.cleared ? 0u : 1u) << "+" << d;
    }
}

// The box tail entered on the check's frame (its six saves and the held-directions word pushed) with the
// registers the check leaves: byte +5 and the halfwords +6 to +22 written (+4 kept), the box of fighter
// R14 added, R0 = 1 and the frame popped.
TEST(TvsKind8778GroundAttacks, BoxTailOnTheFrame) {
    guest_fixture f(&tvs_module);
    f.stub(tvs::F_0606F5B0, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(c.r[5], TVS_BOX);
        EXPECT_EQ(f.get16(TVS_BOX + 22), 8u);
    });
    f.fill(TVS_BOX, TVS_BOX + 24, 0xAA);
    const uint32_t top = f.c.r[15], pr = f.c.pr;
    for (uint32_t w : {0x14u, 0x13u, 0x12u, 0x11u, pr, 0x77u, 0x00800000u}) f.push_arg(w);
    f.c.r[14] = F;
    f.c.r[4] = TVS_BOX;
    f.c.r[0] = 26;
    f.c.r[5] = 8;
    f.c.r[11] = 32;
    f.c.r[13] = 0;
    EXPECT_EQ(f.run_raw(BOX_TAIL), pr);
    f.expect_ram_only({{TVS_BOX + 5, TVS_BOX + 24}});
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, tvs::F_0606F5B0);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x14u);
    EXPECT_EQ(f.c.r[13], 0x13u);
    EXPECT_EQ(f.c.r[12], 0x12u);
    EXPECT_EQ(f.c.r[11], 0x11u);
    EXPECT_EQ(f.c.macl, 0x77u);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(TVS_BOX + 4), 0xAAu);
    EXPECT_EQ(f.get8(TVS_BOX + 5), 26u);
    const uint16_t want[9] = {8, 0xFFF8, 0, 32, 4, 8, 32, 0, 8};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(TVS_BOX + 6 + 2 * i), want[i]) << "+" << 6 + 2 * i;
}

// The fifth kind's flag check (kind 87B8 in TVS.BIN): bit 0x10 calls the do-nothing check in VS.BIN and
// GAME.BIN and nothing in TVS.BIN; either way the checks of bits 0x02 and 0x08 follow it, and a check of
// bit 0x10 that answers 1 ends the run. Only an answer's low byte counts; a pending reaction runs nothing.
TEST(TvsKind8778FlagCheck87B8, BitFourByModule) {
    struct row {
        const char *name;
        uint8_t flags;
        uint32_t r0_bit2, r0_bit4, r0_bit1;        // the answers of the checks of 0x04, 0x10 and 0x02
        std::vector<uint32_t> with_bit4, without;  // canonical checks called
        uint8_t reaction = 0;                      // the reaction byte +275
    };
    const uint32_t B0 = vs::F_0608AE62, B2 = vs::F_0608B1CA, B4 = vs::F_0608B1F2, B1 = vs::F_0608AFDE,
                   B3 = vs::F_0608B158;
    const std::vector<row> rows = {
        {"0x10 alone", 0x10, 0, 0, 0, {B4}, {}},
        {"0x10, 0x02 and 0x08", 0x1A, 0, 0, 0, {B4, B1, B3}, {B1, B3}},
        {"all five", 0x1F, 0, 0, 0, {B0, B2, B4, B1, B3}, {B0, B2, B1, B3}},
        {"0x10 answering 1, 0x02", 0x12, 0, 1, 0, {B4}, {B1}},
        {"0x10 answering 0x100 (low byte 0), 0x02", 0x12, 0, 0x100, 0, {B4, B1}, {B1}},
        {"0x04 answering 0x100, 0x02", 0x06, 0x100, 0, 0, {B2, B1}, {B2, B1}},
        {"0x04 answering 1, 0x02", 0x06, 1, 0, 0, {B2}, {B2}},
        {"0x02 answering 0x100, 0x08", 0x0A, 0, 0, 0x100, {B1, B3}, {B1, B3}},
        {"0x02 answering 1, 0x08", 0x0A, 0, 0, 1, {B1}, {B1}},
        {"a reaction pending: no check", 0x1F, 0, 0, 0, {}, {}, 54},
    };
    for (const module_case &mc : MODULES)
        for (const row &t : rows) {
            SCOPED_TRACE(std::string(mc.name) + ": " + t.name);
            guest_fixture f(mc.module);
            // each check answers its R0 and leaves R4 changed, as a callee may
            for (auto [a, r0] :
                 {std::pair{B0, 0u}, {B2, t.r0_bit2}, {B4, t.r0_bit4}, {B1, t.r0_bit1}, {B3, 0u}})
                f.stub(img(mc.map, a), [r0 = r0](sh2_ctx &c) {
                    c.r[0] = r0;
                    c.r[4] = 0;
                });
            f.put8(F + 273, t.flags);
            f.put8(F + 275, t.reaction);
            f.c.r[4] = F;
            f.run(img(mc.map, vs::F_0608B1F6));
            std::vector<uint32_t> want, called;
            for (uint32_t a : mc.bit4_check ? t.with_bit4 : t.without) want.push_back(img(mc.map, a));
            for (const auto &c : f.calls) {
                called.push_back(c.addr);
                EXPECT_EQ(c.r[4], F);
            }
            EXPECT_EQ(called, want);
        }
}

// The chance test of a CPU player's fighter: one draw, its unsigned remainder by 1024, 512 or 256 (the
// difficulty byte 0, 1 or 2) at most 4 x +268 + +265 (unsigned bytes) passes.
TEST(TvsKind8778ChanceTest, RangeByDifficulty) {
    struct row {
        const char *name;
        uint32_t draw;
        uint8_t stat, level;
        uint32_t pass[3];  // R0 at difficulty 0, 1, 2
    };
    const std::vector<row> rows = {
        {"remainder 10 at every range, bound 10", 1024 + 10, 2, 2, {1, 1, 1}},
        {"remainder 11, bound 10", 1024 + 11, 2, 2, {0, 0, 0}},
        {"522: 10 below 512 and 256", 522, 2, 2, {0, 1, 1}},
        {"266: 10 below 256 only", 266, 2, 2, {0, 0, 1}},
        {"a draw with the top bit: unsigned remainder", 0xFFFFFC0Au, 2, 2, {1, 1, 1}},
        {"stats of 200: read unsigned", 1000, 200, 200, {1, 1, 1}},
        {"bound 0: remainder 0 passes", 2048, 0, 0, {1, 1, 1}},
    };
    for (const row &t : rows)
        for (uint32_t d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(t.name) + ", difficulty " + std::to_string(d));
            guest_fixture f(&tvs_module);
            tvs_stub_arith(f);
            f.random_script({t.draw});
            f.put8(k0::DIFFICULTY, d);
            f.put8(F + 268, t.stat);
            f.put8(F + 265, t.level);
            f.c.r[4] = F;
            f.run(CHANCE);
            EXPECT_EQ(f.c.r[0], t.pass[d]);
            EXPECT_EQ(f.draws(), 1);
        }
}

}  // namespace
