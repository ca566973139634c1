// The computer-control tests' rig: a task record, its actor and the nearest opponent, the draws
// scripted (an empty script draws 0x5555: odd, every 1-in-16 roll failing), the choice services and
// the success roll stubbed, every other callee spoiling R0 and R4.
#pragma once
#include <deque>
#include <functional>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u;
constexpr uint32_t U = 0x00010000u;

struct cpu_rig {
    guest_fixture f{&st131_module};
    std::deque<uint32_t> draws;
    uint32_t roll = 1, nearest = O, target = 0;
    cpu_rig() {
        st131_runtime(f);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = draws.empty() ? 0x5555 : draws.front();
            if (!draws.empty()) draws.pop_front();
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        for (uint32_t a :
             {game::F_0606EEFE, game::F_0606C70E, game::F_0606CBF8, game::F_0606C5F0, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = 0xDEAD; });
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put32(T + ctl::OPPONENT, O);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, 1);
        f.put8(A + act::ACTION, 16);
    }
    void place(int32_t dx, int32_t dy, bool a_air, bool o_air) {
        f.put32(A + act::X, 0x01000000);
        f.put32(O + act::X, 0x01000000 + (uint32_t)dx);
        f.put32(A + act::FLOOR, 0x00800000);
        f.put32(O + act::FLOOR, 0x00800000);
        f.put32(A + act::HEIGHT, a_air ? 0x00400000 : 0x00800000);
        f.put32(O + act::HEIGHT, (a_air ? 0x00400000u : 0x00800000u) + (uint32_t)dy);
        if (!o_air) f.put32(O + act::FLOOR, rd_height());
    }
    uint32_t rd_height() { return f.get32(O + act::HEIGHT); }
};

}  // namespace
