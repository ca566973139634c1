// The calls of held action setters at a holder's shift: each setter's calls in order with their return
// points (model addresses; 0: a tail jump, which returns to the setter's caller), every service stubbed
// and R4 = the actor at each call.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "harness/guest_fixture.h"

constexpr uint32_t SETTER_OWN_R14 = 0x0600E000u, SETTER_OWN_PR = 0x06004440u;

// Runs the piece at `addr` of a setter as the setter reaches it, the registers the piece takes set by the
// caller: R14 = the actor, R14 and PR pushed. It pops them and goes back to the pushed PR (not to its own
// PR), with R15 as the caller's.
inline void run_setter_piece(guest_fixture &f, uint32_t addr, uint32_t actor) {
    f.push_arg(SETTER_OWN_R14);
    f.push_arg(SETTER_OWN_PR);
    f.c.r[14] = actor;
    f.c.pr = 0x06001230u;
    EXPECT_EQ(gt_hex(f.run_raw(addr)), gt_hex(SETTER_OWN_PR));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SETTER_OWN_R14));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

struct setter_call {
    uint32_t fn, ret;
};
struct setter_calls_row {
    uint32_t entry;
    std::vector<setter_call> calls;
};

inline void expect_setter_calls(const sh2_module *m, uint32_t shift,
                                const std::vector<setter_calls_row> &rows) {
    constexpr uint32_t A = 0x060C1004u;
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(m);
        f.fill(A, A + 440, 0xEE);
        for (uint32_t s : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}) f.stub(s);
        f.stub_ret(game::F_0606D428, 0);
        f.c.r[4] = A;
        f.run(r.entry + shift);
        ASSERT_EQ(f.calls.size(), r.calls.size());
        for (size_t i = 0; i < r.calls.size(); i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(r.calls[i].fn));
            EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(r.calls[i].ret ? r.calls[i].ret + shift : f.entry.pr));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
        }
    }
}
