// The set-up of the shared cases of ST021.BIN's fighter kind D
// (guest/common/stage_held_st021_fighter_d*.cpp), which ST021.BIN holds at its own addresses and ST152.BIN
// (its character C) 0x68D8 lower: one actor record over a non-zero background, run with R4 = the actor at the
// module's address of a model address, and the calls it made.
#pragma once
#include <stdint.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

constexpr uint32_t FD_ACTOR = 0x060C1000u;

struct fd_rig {
    const stage_held_at &k;
    guest_fixture f;
    explicit fd_rig(const stage_held_at &held) : k(held), f(held.m) {
        f.fill(FD_ACTOR, FD_ACTOR + 440, 0xEE);
    }
    // Runs the model's entry `entry` at the module's address.
    void run(uint32_t entry) {
        f.c.r[4] = FD_ACTOR;
        f.run(k.at(entry));
    }
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The kernel's run-time division, remainder and shift.
inline void fd_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B944, [](sh2_ctx &c) {
        if ((int32_t)c.r[1] >= 0) c.r[0] = c.r[1] < 32 ? c.r[0] << c.r[1] : 0;
        c.r[1] = 0;
    });
}

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> fd_calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

inline const uint32_t FD_BASIC[] = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                                    game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                                    game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};

// One case of the movement check: the action, facing, stance and held word; the setter it tail-calls
// (0: nothing) and the facing it leaves.
struct fd_move_row {
    const char *name;
    uint8_t action, facing, stance;
    uint16_t held;
    uint32_t setter;
    uint8_t facing_after;
};
