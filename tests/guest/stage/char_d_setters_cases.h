// ST231.BIN's character D's action setters, which ST231.BIN holds at the model's addresses, ST281.BIN
// 0x3AC4 higher as its fighter kind's, ST151.BIN 0x1088 lower as its character 3's and ST211.BIN 0x2164
// lower as its first stage character's (one body for all), by their rows: the calls and their return
// points, the fields written, the facing's tail call, the inner entries past the pushes, in a first
// call's delay slot, at the run 24's end and at the reaction's last step (where the holder has them), and
// the paid move without the points. The addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_char_d_setters_cases {

constexpr uint32_t A = 0x060C1000;
constexpr uint32_t K = 0x12345678;  // a carried speed left from before

// Whether the holder's table has a row at the model's address a.
inline bool cd_has(const stage_held_at &M, uint32_t a) {
    for (const sh2_func_entry *e = M.m->table; e->fn; ++e)
        if (e->addr == M.at(a)) return true;
    return false;
}

inline void by_their_rows(const stage_held_at &M) {
    struct row {
        uint32_t entry;
        bool carry_first, face, pushed;
        uint8_t action, mode;
        uint32_t vx, carry, height;
    };
    const uint32_t FLOOR = 0x00300000, H = 0x00100000;
    const row rows[] = {
        {0x0609CD72, false, false, false, 23, 19, 0x40000, 0, H},
        {0x0609CDA4, false, false, false, 24, 19, 0xFFFE0000, K, H},
        {0x0609CDD2, false, false, false, 184, 2, 0, 0, FLOOR},
        {0x0609CDD6, false, false, true, 184, 2, 0, 0, FLOOR},
        {0x0609CE06, true, true, false, 168, 26, 0x40000, K, H},
        {0x0609CE3E, true, true, false, 217, 27, 0, K, H},
        {0x0609CE70, true, true, false, 216, 28, 0, K, H},
        {0x0609CE74, true, true, true, 216, 28, 0, K, H},
        {0x0609CED0, true, true, false, 219, 29, 0x80000, K, H},
        {0x0609CF08, true, true, false, 218, 29, 0x80000, K, H},
        {0x0609CF40, true, true, false, 221, 29, 0x80000, K, H},
        {0x0609CF78, true, true, false, 220, 29, 0x80000, K, H},
        {0x0609CFB0, false, false, false, 222, 30, 0, 0, H},
    };
    for (const row &w : rows) {
        if (w.pushed && !cd_has(M, w.entry)) continue;  // a holder without the entry past the pushes
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{M.m};
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C62E, game::F_0606C66E}) f.stub(a);
        f.stub(game::F_0606C612, [&f](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub_ret(game::F_0606D428, 0x100);
        f.fill(A, A + 440, 0);
        f.put32(A + act::VX, 0x7777);
        f.put32(A + act::CARRY, K);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, H);
        f.put8(A + act::CROUCH, 5);
        f.c.r[4] = A;
        if (w.pushed) {
            f.push_arg(f.c.r[14]);
            f.push_arg(f.c.pr);
        }
        f.run_raw(M.at(w.entry));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        std::vector<uint32_t> want;
        if (w.action == 222) want.push_back(game::F_0606D428);
        if (w.carry_first) want.push_back(game::F_0606C62E);
        want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        if (w.face) want.push_back(game::F_0606C66E);
        ASSERT_EQ(f.calls.size(), want.size());
        const uint32_t start = M.at(w.pushed ? w.entry - 4 : w.entry);
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i]));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
            const bool tail = w.face && i + 1 == want.size();
            if (tail) {
                EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(SH2_SENTINEL_PR)) << "the facing by a tail call";
            } else if (w.action != 222) {
                EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(start + 0x0A + 8 * (uint32_t)i));
            }
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        if (w.action == 24) {  // the speed through the common store
            EXPECT_EQ(f.c.r[0], act::VX);
            EXPECT_EQ(gt_hex(f.c.r[2]), "FFFE0000");
        }
    }
    // Without the points the paid move changes nothing.
    guest_fixture f{M.m};
    f.stub_ret(game::F_0606D428, 0x001);
    f.fill(A, A + 440, 0x11);
    f.c.r[4] = A;
    f.run(M.at(0x0609CFB0u));
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[5], 64u);
    f.expect_ram_only({});
}

// The inner entries some holders have (each run where the holder's table has it): the runs in the delay
// slot of their first call (the frame pushed: only the speeds' reset, then the row), the run 24's end (R2
// at R14 + R0, the frame popped), the rise 216 past its push of R14 (PR pushed, then the row) and the
// reaction's last step (R14 popped, then the lunge 168 with a frame of its own).
inline void inner_entries(const stage_held_at &M) {
    struct row {
        const char *name;
        uint32_t entry, start;  // the entry and the start its calls' return points count from
        int pushed;             // saves on the stack: 2 = R14 and PR, 1 = R14
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        uint32_t vx;
    };
    const row rows[] = {
        {"run 23 in the slot", 0x0609CD7A, 0x0609CD72, 2, {game::F_0606C612}, 23, 19, 0x40000},
        {"run 24 in the slot", 0x0609CDAC, 0x0609CDA4, 2, {game::F_0606C612}, 24, 19, 0xFFFE0000},
        {"rise 216 past R14",
         0x0609CE72,
         0x0609CE70,
         1,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         216,
         28,
         0},
        {"the reaction's last step",
         0x0609CE04,
         0x0609CE06,
         1,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         168,
         26,
         0x40000},
    };
    for (const row &w : rows) {
        if (!cd_has(M, w.entry)) continue;
        SCOPED_TRACE(w.name);
        guest_fixture f{M.m};
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C62E, game::F_0606C66E}) f.stub(a);
        f.stub(game::F_0606C612, [&f](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.fill(A, A + 440, 0);
        f.put32(A + act::VX, 0x7777);
        f.put8(A + act::CROUCH, 5);
        const uint32_t r14 = f.c.r[14];
        f.c.r[4] = A;
        f.c.r[14] = 0x5A5A5A5A;  // the pushed R14 is what the routine leaves
        f.push_arg(r14);
        if (w.pushed == 2) f.push_arg(f.c.pr);
        f.run_raw(M.at(w.entry));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
        ASSERT_EQ(f.calls.size(), w.calls.size());
        for (size_t i = 0; i < w.calls.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(w.calls[i]));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
            const uint32_t pr = w.calls[i] == game::F_0606C66E ? SH2_SENTINEL_PR
                                : w.pushed == 2                ? M.at(w.start) + 0x12
                                                               : M.at(w.start) + 0x0A + 8 * (uint32_t)i;
            EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(pr));
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
    }
    if (cd_has(M, 0x0609CDCA)) {  // the run 24's end
        SCOPED_TRACE("the run 24's end");
        guest_fixture f{M.m};
        f.fill(A, A + 440, 0);
        const uint32_t r14 = f.c.r[14];
        f.push_arg(r14);
        f.push_arg(f.c.pr);
        f.c.r[14] = A;
        f.c.r[0] = act::VX;
        f.c.r[2] = 0x13572468;
        f.run_raw(M.at(0x0609CDCA));
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "13572468");
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace stage_char_d_setters_cases
