// ST071.BIN's kind B's reaction step and motion step at a holder's shift (ST071.BIN in place, ST111.BIN's
// second kind 0x70C higher): the calls each makes with their return points and the fields it changes,
// in model addresses.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "harness/guest_fixture.h"

namespace kind_b_frame_cases {

constexpr uint32_t A = 0x060C1000u, H = 0x060C2000u;

struct call {
    uint32_t addr;  // model address for the kind's own routines, else GAME.BIN's
    uint32_t ret;   // model return point; 0 for a tail call (the caller's PR)
};

inline void expect_calls(const guest_fixture &f, uint32_t shift, const std::vector<call> &calls) {
    ASSERT_EQ(f.calls.size(), calls.size());
    for (size_t k = 0; k < calls.size(); ++k) {
        const bool own = calls[k].addr >= 0x06098000u && calls[k].addr < 0x060A0000u;
        EXPECT_EQ(gt_hex(f.calls[k].addr), gt_hex(calls[k].addr + (own ? shift : 0)));
        EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[k].pr), gt_hex(calls[k].ret != 0 ? calls[k].ret + shift : SH2_SENTINEL_PR));
    }
}

// The reaction step: the hitter's score, the get-up press, then the reaction's tail call.
inline void reaction_step(const sh2_module *m, uint32_t shift) {
    constexpr uint32_t OWN_184 = st071::F_0609BCA8, COMMON = game::F_06069540, GET_UP = game::F_0606B144;
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t hitter, accel;
        uint16_t pressed;
        std::vector<call> calls;
        uint16_t score;
    };
    // clang-format off
    const row rows[] = {
        {"reaction 184 in action 65: the score, the own starter", 65, 184, H, 0, 0, {{OWN_184, 0}}, 46},
        {"no hitter", 66, 3, 0, 0, 0, {{COMMON, 0}}, 50},
        {"no reaction in action 64", 64, 0, H, 0, 0, {{COMMON, 0}}, 50},
        {"action 67", 67, 3, H, 0, 0, {{COMMON, 0}}, 50},
        {"the get-up in 97, then reaction 184", 97, 184, H, 0x80000000u, 4, {{GET_UP, 0x0609C4B6}, {OWN_184, 0}}, 50},
        {"not in 99", 99, 0, H, 0x80000000u, 4, {{COMMON, 0}}, 50},
        {"not with +148 = 0", 96, 0, H, 0, 4, {{COMMON, 0}}, 50},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::HITTER, w.hitter);
        f.put32(A + act::AX, w.accel);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(H + act::SCORE, 50);
        for (uint32_t a : {OWN_184 + shift, COMMON, GET_UP}) f.stub(a);
        f.c.r[4] = A;
        f.run(st071::F_0609C472 + shift);
        expect_calls(f, shift, w.calls);
        EXPECT_EQ(f.get16(H + act::SCORE), w.score);
    }
}

// The motion step by mode, then the input checks again on a re-run flag of 1.
inline void motion_step(const sh2_module *m, uint32_t shift) {
    constexpr uint32_t COMMON = game::F_0606943C, CHECKS = st071::F_0609C348;
    struct row {
        uint8_t mode, rerun;
        std::vector<call> calls;
        uint8_t rerun_after;
    };
    const std::vector<row> rows = {
        {26, 0, {{st071::F_0609BDEC, 0x0609C43C}}, 0},
        {27, 1, {{st071::F_0609BE60, 0x0609C43C}, {CHECKS, 0x0609C44C}}, 0},
        {28, 0, {{st071::F_0609BE96, 0x0609C43C}}, 0},
        {29, 0, {{st071::F_0609BEF8, 0x0609C43C}}, 0},
        {30, 2, {{COMMON, 0x0609C43C}}, 2},
        {0, 1, {{COMMON, 0x0609C43C}, {CHECKS, 0x0609C44C}}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f(m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        for (uint32_t a :
             {st071::F_0609BDEC, st071::F_0609BE60, st071::F_0609BE96, st071::F_0609BEF8, CHECKS})
            f.stub(a + shift);
        f.stub(COMMON);
        f.c.r[4] = A;
        f.run(st071::F_0609C414 + shift);
        expect_calls(f, shift, w.calls);
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

}  // namespace kind_b_frame_cases
