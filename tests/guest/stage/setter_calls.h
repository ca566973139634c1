// The calls of held action setters at a holder's shift: each setter's calls in order with their return
// points (model addresses; 0: a tail jump, which returns to the setter's caller), every service stubbed
// and R4 = the actor at each call.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/stage.h"
#include "harness/guest_fixture.h"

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
        for (uint32_t s : {stg::F_0606C62E, stg::F_0606C5F0, stg::F_0606C612, stg::F_0606C66E}) f.stub(s);
        f.stub_ret(stg::F_0606D428, 0);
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
