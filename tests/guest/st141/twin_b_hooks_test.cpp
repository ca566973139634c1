// Twin fighter B's frame hooks: the checks with their idle event (one draw in 2,048) and the choosers'
// order and stop rule, the motion step's modes and re-run, motion mode 29, and the reaction step's
// break-out and hand-over.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st141/st141.h"
#include "st141_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct twin_rig {
    guest_fixture f{&st141_module};
    uint32_t stop = 0;  // the choosers' R0
    twin_rig() {
        for (uint32_t a : {st141::F_0609B1D2, st141::F_0609B4BE, st141::F_0609B7D8, st141::F_0609B354,
                           st141::F_0609B392, st141::F_0609B3FC, st141::F_0609B204, game::F_0606943C,
                           game::F_06069540, game::F_0606B144, game::F_0606AA00})
            f.stub(a);
        for (uint32_t a : {st141::F_0609B84A, st141::F_0609B654})
            f.stub(a, [this](sh2_ctx &c) { c.r[0] = stop; });
        f.fill(A, A + 440, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run(uint32_t at) {
        f.c.r[4] = A;
        f.run(at);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
};

TEST(St141TwinBHooks, Checks) {
    const uint32_t G = st141::F_0609B4BE, S = st141::F_0609B84A, K = st141::F_0609B654, M = st141::F_0609B7D8;
    struct row {
        const char *name;
        uint8_t action, event, reaction, flags;
        int draws;
        uint32_t random, stop;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"a pending reaction", 22, 0, 3, 0x0F, 0, 0, 0, {}},
        {"the idle event", 22, 0, 0, 0x0F, 1, 0x800, 0, {st141::F_0609B1D2}},
        {"no idle hit", 23, 0, 0, 0x0F, 1, 0x7FF, 0, {G, S, K, M}},
        {"in an event", 22, 1, 0, 0x0F, 0, 0, 0, {G, S, K, M}},
        {"standing: no draw", 16, 0, 0, 0x0D, 0, 0, 0, {G, S, M}},
        {"the special command stops", 16, 0, 0, 0x0F, 0, 0, 1, {G, S}},
        {"the attack stops", 16, 0, 0, 0x0A, 0, 0, 1, {K}},
        {"the result's low byte only", 16, 0, 0, 0x0A, 0, 0, 0x100, {K, M}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        twin_rig r;
        r.stop = w.stop;
        r.f.random_script({w.random});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(st141::F_0609B894);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.draws(), w.draws);
    }
}

TEST(St141TwinBHooks, MotionStep) {
    const std::pair<uint8_t, uint32_t> rows[] = {
        {26, st141::F_0609B354}, {27, st141::F_0609B392}, {28, st141::F_0609B3FC}, {30, game::F_0606943C}};
    for (const auto &[mode, to] : rows) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(mode * 10 + rerun);
            twin_rig r;
            r.f.stub(st141::F_0609B894);
            r.f.put8(A + act::MOTION, mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st141::F_0609B944);
            std::vector<uint32_t> want{to};
            if (rerun == 1) want.push_back(st141::F_0609B894);
            EXPECT_EQ(r.order(), want);
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

TEST(St141TwinBHooks, Mode29) {
    struct row {
        uint8_t frame, facing, end;
        int32_t x_after;
        bool stands;
    };
    const row rows[] = {{1, 0, 0, 0x00210000, false},
                        {2, 1, 0, 0x001F0000, false},
                        {3, 0, 1, 0x00200000, true},
                        {0, 0, 0, 0x00200000, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.frame * 10 + w.facing);
        twin_rig r;
        r.f.put8(A + act::MOTION, 29);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::X, 0x00200000);
        r.f.put32(A + act::VX, 0x10000);
        r.run(st141::F_0609B944);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex((uint32_t)w.x_after));
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), w.stands ? 1u : 0u);
    }
}

TEST(St141TwinBHooks, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"the break-out", 96, 0, 0xFFFF0000, 4, {game::F_0606B144, game::F_06069540}},
        {"action 95", 95, 0, 0xFFFF0000, 4, {game::F_06069540}},
        {"action 99", 99, 0, 0xFFFF0000, 4, {game::F_06069540}},
        {"no acceleration", 98, 0, 0, 4, {game::F_06069540}},
        {"button 1", 98, 0, 0xFFFF0000, 1, {game::F_06069540}},
        {"reaction 184: the kind's own", 16, 184, 0, 0, {st141::F_0609B204}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        twin_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st141::F_0609B9AC);
        EXPECT_EQ(r.order(), w.calls);
    }
}

}  // namespace
