// Character A's command recognisers, per-frame action selection and reaction step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/kind_c_steps_cases.h"

namespace {

const stage_kind_c KIND_C{&st152_module, 0u - 0x886Cu};

constexpr uint32_t A = 0x060C5400u;
const uint32_t GROUND = st152::F_060998C4, SPECIAL = st152::F_06099C4E, BUTTONS = st152::F_06099A50,
               AIR = st152::F_06099BDC;
const uint32_t R32 = st152::F_0609958A, R11 = st152::F_060995BC, R64 = st152::F_060995E8;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The command recognisers and the reaction step are ST032.BIN's third kind's, 0x886C lower.
TEST(St152CharASelect, CommandRecognisers) {
    stage_kind_c_cases::command_recognisers(KIND_C);
}

TEST(St152CharASelect, ReactionStep) {
    stage_kind_c_cases::reaction_step(KIND_C);
}

TEST(St152CharASelect, CheckStep) {
    struct row {
        const char *name;
        uint32_t action, checks, reaction, suppress;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> started;  // input steps that report a start
        std::vector<uint32_t> calls;
    };
    const uint32_t MOD = k0::F_0601B86C;
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 22, 0x0F, 1, 0, {}, {}, {}},
        {"walking, draw misses: the inputs", 22, 0x0F, 0, 0, {0x100}, {}, {GROUND, SPECIAL, BUTTONS, AIR}},
        {"walking, draw hits: action 32", 22, 0x0F, 0, 0, {0x400, 3}, {}, {MOD, R32}},
        {"dashing, draw hits: action 11", 23, 0x0F, 0, 0, {0, 4}, {}, {MOD, R11}},
        {"draw hits: action 64", 22, 0x0F, 0, 0, {0, 5}, {}, {MOD, R64}},
        {"in a scene: no draw", 22, 0x01, 0, 1, {}, {}, {GROUND}},
        {"standing: no draw", 16, 0x01, 0, 0, {}, {}, {GROUND}},
        {"turning: no draw", 24, 0x01, 0, 0, {}, {}, {GROUND}},
        {"ground result ignored, special ends it", 16, 0x07, 0, 0, {}, {GROUND, SPECIAL}, {GROUND, SPECIAL}},
        {"special fails: buttons", 16, 0x06, 0, 0, {}, {}, {SPECIAL, BUTTONS}},
        {"buttons fail: air", 16, 0x0A, 0, 0, {}, {}, {BUTTONS, AIR}},
        {"buttons start: no air", 16, 0x0A, 0, 0, {}, {BUTTONS}, {BUTTONS}},
        {"air alone", 16, 0x08, 0, 0, {}, {}, {AIR}},
        {"bit 4 alone: nothing", 16, 0x10, 0, 0, {}, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st152_module);
        actor(f);
        std::vector<uint32_t> draws(w.draws);
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &x) {
            ASSERT_LT(next, draws.size());
            x.r[0] = draws[next++];
            x.r[4] = 0x0601D6A0u;  // the generator leaves its seed's address in R4
        });
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(k0::STORY_EVENT, w.suppress);
        f.stub(MOD, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        for (uint32_t s : {GROUND, SPECIAL, BUTTONS, AIR, R32, R11, R64}) {
            const bool starts = std::find(w.started.begin(), w.started.end(), s) != w.started.end();
            f.stub(s, [starts](sh2_ctx &x) { x.r[0] = starts ? 0x0101u : 0x0100u; });
        }
        f.run(st152::F_06099CB4);
        std::vector<uint32_t> got;
        for (uint32_t a : order(f))
            if (a != k0::F_06012336) got.push_back(a);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(next, draws.size());  // no draw outside the walking actions
        for (const call_rec &c : f.calls) {
            if (c.addr == MOD) {
                EXPECT_EQ(gt_hex(c.r[1]), gt_hex(*(w.draws.begin() + 1)));
                EXPECT_EQ(c.r[0], 3u);
            } else if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        if (!w.calls.empty() && w.calls.back() == R64) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // action 64 as a tail call
        }
    }
}

}  // namespace
