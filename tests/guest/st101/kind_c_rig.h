// Shared set-up of fighter kind C's tests: one actor record over a non-zero background, run with R4 =
// the actor, the addresses of the calls it made, and the runs of its movement check, recognisers and
// attack choice over one case.
#pragma once
#include <stdint.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/module.h"
#include "harness/guest_fixture.h"

constexpr uint32_t KIND_ACTOR = 0x060C1000u;

struct kind_rig {
    guest_fixture f{&st101_module};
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

// One case of a computer control's attack choice: A on its floor 0x500000 at X 0x1000000 (or above it
// by ah), O placed relative to it, the record at KIND_CONTROL; the pad words and the flags expected
// (KIND_KEEP: not written; flag: the offset of the one completed flag set, 0 = none).
constexpr uint32_t KIND_OPPONENT = 0x060C2000u, KIND_CONTROL = 0x060C3000u;
constexpr uint16_t KIND_KEEP = 0xEEEE;
struct choice_case {
    uint32_t roll;
    int32_t ox, oh, odepth, ah;
    uint8_t action, facing;
    int16_t gauge;
    const std::vector<uint32_t> &randoms;
    uint16_t held, pressed, changed;
    uint32_t flag;
    bool turns;
};
inline void run_choice(uint32_t entry, const choice_case &r, std::initializer_list<uint32_t> flags) {
    constexpr uint32_t A = KIND_ACTOR, O = KIND_OPPONENT, C = KIND_CONTROL;
    kind_rig g;
    g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    g.f.stub_ret(game::F_0606EF58, r.roll);
    g.f.stub(game::F_0606EEFE);
    g.f.fill(C, C + 36, 0x99);
    g.f.put32(C + 8, A);
    g.f.put32(C + 16, O);
    g.f.fill(O, O + 440, 0xEE);
    g.f.put32(A + 120, 0x500000);
    g.f.put32(A + 128, 0x500000 + r.ah);
    g.f.put32(A + 124, 0x1000000);
    g.f.put32(A + 132, 0x200000);
    g.f.put8(A + 86, r.action);
    g.f.put8(A + 187, r.facing);
    g.f.put16(A + 246, (uint16_t)r.gauge);
    g.f.put32(O + 120, 0x500000);
    g.f.put32(O + 128, 0x500000 + r.oh);
    g.f.put32(O + 124, 0x1000000 + r.ox);
    g.f.put32(O + 132, 0x200000 + r.odepth);
    kind_script(g.f, r.randoms);
    g.f.c.r[4] = C;
    g.f.run(entry);
    EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
    EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(g.f.get16(A + 422)), gt_hex(r.changed));
    std::vector<ram_range> written{{A + 418, A + 424}};
    for (uint32_t off : flags) {
        EXPECT_EQ(g.f.get8(A + off), off == r.flag ? 1u : 0xEEu) << off;
        written.push_back({A + off, A + off + 1});
    }
    bool turned = false;
    for (auto &k : g.f.calls)
        if (k.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
        }
    EXPECT_EQ(turned, r.turns);
    g.f.expect_ram_only(written);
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
