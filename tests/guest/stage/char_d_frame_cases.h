// ST231.BIN's character D's command recognisers and check sequence, which ST231.BIN holds at the model's
// addresses and ST281.BIN 0x3AC4 higher as its fighter kind's (one body for both): the slots and tables in
// order, the checks by the flags and their stops, and the entries past the first steps where the holder
// has them. The addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_char_d_frame_cases {

constexpr uint32_t A = 0x060C1000;

// Whether the holder's table has a row at the model's address a.
inline bool cf_has(const stage_held_at &M, uint32_t a) {
    for (const sh2_func_entry *e = M.m->table; e->fn; ++e)
        if (e->addr == M.at(a)) return true;
    return false;
}

struct d_fixture {
    guest_fixture f;
    explicit d_fixture(const stage_held_at &M) : f(M.m) {
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

inline void recognisers(const stage_held_at &M) {
    for (uint32_t entry : {0x0609D5B4u, 0x0609D5C0u}) {
        if (!cf_has(M, entry)) continue;  // a holder without the entry past the standard slots
        SCOPED_TRACE(gt_hex(entry));
        d_fixture t(M);
        t.f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
        t.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
        const bool inner = entry == 0x0609D5C0u;
        const uint32_t saved[3] = {0x0E0E0E0E, 0x0D0D0D0D, t.f.c.pr};
        if (inner) {
            for (uint32_t v : saved) t.f.push_arg(v);
            t.f.c.r[14] = A;
        }
        t.f.run_raw(M.at(entry));
        const uint32_t tables[] = {0x06092CEC, 0x06092CFE, 0x06092E96, 0x06092EAE, 0x06092EEA, 0x06092F02};
        ASSERT_EQ(t.f.calls.size(), inner ? 6u : 7u);
        if (!inner) {
            EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(game::F_0606CE6E));
            EXPECT_EQ(gt_hex(t.f.calls[0].pr), gt_hex(M.at(0x0609D5C0u)));
        }
        for (int k = 0; k < 6; ++k) {
            const call_rec &r = t.f.calls[k + (inner ? 0 : 1)];
            EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.r[5]), gt_hex(tables[k]));
            EXPECT_EQ(r.r[6], 8u + k);
        }
        if (inner) {
            EXPECT_EQ(gt_hex(t.f.c.r[14]), "0E0E0E0E");
            EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
        }
    }
}

inline void check_sequence(const stage_held_at &M) {
    const uint32_t MOVE = M.at(0x0609D5FAu), CMD = M.at(0x0609D9B0u), ATK = M.at(0x0609D7A8u),
                   AIR = M.at(0x0609D91Au);
    struct row {
        const char *name;
        uint8_t flags, reaction;
        uint32_t r0_move, r0_cmd, r0_atk;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"all four in order", 0x1F, 0, 1, 0x100, 0x200, {MOVE, CMD, ATK, AIR}},
        {"a pending reaction: none", 0x0F, 1, 0, 0, 0, {}},
        {"the movement's result is not looked at", 0x09, 0, 1, 0, 0, {MOVE, AIR}},
        {"a command move stops", 0x0E, 0, 0, 1, 0, {CMD}},
        {"an attack stops", 0x0A, 0, 0, 0, 0x101, {ATK}},
        {"none selected", 0x10, 0, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        d_fixture t(M);
        t.f.stub_ret(MOVE, w.r0_move);
        t.f.stub_ret(CMD, w.r0_cmd);
        t.f.stub_ret(ATK, w.r0_atk);
        t.f.stub(AIR);
        t.f.put8(A + act::CHECKS, w.flags);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.run(M.at(0x0609DAE8u));
        EXPECT_EQ(t.called(), w.calls);
        for (const call_rec &r : t.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
    }
    // The body with R0 = 275 and the frame pushed.
    if (!cf_has(M, 0x0609DAF0u)) return;
    d_fixture t(M);
    t.f.stub(MOVE);
    for (uint32_t v : {0x0E0E0E0Eu, t.f.c.pr}) t.f.push_arg(v);
    t.f.c.r[14] = A;
    t.f.c.r[0] = act::REACTION;
    t.f.put8(A + act::CHECKS, 0x01);
    t.f.run_raw(M.at(0x0609DAF0u));
    EXPECT_EQ(t.called(), std::vector<uint32_t>{MOVE});
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "0E0E0E0E");
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace stage_char_d_frame_cases
