// Shared set-up of the stage kinds' tests: one actor record over a non-zero background, run with R4 =
// the actor, and the addresses of the calls it made.
#pragma once
#include <stdint.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/module.h"
#include "harness/guest_fixture.h"
#include "stage/st021_kind_b_control_cases.h"

constexpr uint32_t KIND_ACTOR = 0x060C1000u;

struct kind_rig {
    guest_fixture f{&st021_module};
    kind_rig() { f.fill(KIND_ACTOR, KIND_ACTOR + 440, 0xEE); }
    void run(uint32_t entry) {
        f.c.r[4] = KIND_ACTOR;
        f.run(entry);
    }
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// The random generator scripted with up to five values.
inline void kind_script(guest_fixture &f, const std::vector<uint32_t> &v) {
    switch (v.size()) {
    case 1: f.random_script({v[0]}); break;
    case 2: f.random_script({v[0], v[1]}); break;
    case 3: f.random_script({v[0], v[1], v[2]}); break;
    case 4: f.random_script({v[0], v[1], v[2], v[3]}); break;
    case 5: f.random_script({v[0], v[1], v[2], v[3], v[4]}); break;
    default: break;
    }
}

// One case of a computer control's attack choice (stage/st021_kind_b_control_cases.h) in ST021.BIN.
constexpr uint32_t KIND_OPPONENT = STAGE_CHOICE_OPPONENT, KIND_CONTROL = STAGE_CHOICE_CONTROL;
constexpr uint16_t KIND_KEEP = 0xEEEE;
using choice_case = stage_choice_case;
inline void run_choice(uint32_t entry, const choice_case &r, std::initializer_list<uint32_t> flags) {
    stage_run_choice(&st021_module, entry, r, flags);
}

inline const uint32_t BASIC[] = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                                 game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                                 game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};

struct move_row {
    const char *name;
    uint8_t action, facing, stance;
    uint16_t held;
    uint32_t setter;  // 0: nothing
    uint8_t facing_after;
};

// The movement check at `entry` over one case: the setter it tail-calls and the facing it leaves.
inline void run_movement(uint32_t entry, const move_row &r) {
    constexpr uint32_t A = KIND_ACTOR;
    SCOPED_TRACE(r.name);
    kind_rig g;
    g.f.put8(A + 86, r.action);
    g.f.put8(A + 187, r.facing);
    g.f.put8(A + 272, r.stance);
    g.f.put16(A + 418, r.held);
    for (uint32_t s : BASIC) g.f.stub(s);
    g.run(entry);
    EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
    if (r.setter) {
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));  // a tail call
    }
    EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
    g.f.expect_ram_only({{A + 187, A + 188}});
}

// The command recognisers at `entry`: GAME.BIN's standard ones first, then game_0606925C per table and
// slot in order (the last a tail call when `tail`).
inline void check_recognisers(uint32_t entry, const std::vector<std::pair<uint32_t, uint32_t>> &slots,
                              bool tail) {
    kind_rig g;
    g.f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });
    g.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
    g.run(entry);
    ASSERT_EQ(g.f.calls.size(), slots.size() + 1);
    EXPECT_EQ(g.f.calls[0].addr, game::F_0606CE6E);
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(slots[i].second);
        const call_rec &k = g.f.calls[1 + i];
        EXPECT_EQ(k.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KIND_ACTOR));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(slots[i].first));
        EXPECT_EQ(k.r[6], slots[i].second);
    }
    EXPECT_EQ(g.f.calls.back().pr == g.f.entry.pr, tail);
    g.f.expect_ram_only({});
}
