// The starters and choosers of ST101.BIN's fighter kind A (guest/common/stage_held_st101_kind_a.cpp), run
// at a holder's shift: each starter's action, mode and speeds, the recognisers' tables, and the choosers'
// picks by the completed slots, the held direction and the pressed buttons. Each holder's test calls the
// cases with its module and shift; GAME.BIN's services are stubbed, the kind's starters run as held.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace st101_kind_a_moves_cases {

constexpr uint32_t A = 0x060C1000u, K = 0x5555;

struct rig {
    guest_fixture f;
    uint32_t s;
    rig(const sh2_module *m, uint32_t shift) : f(m), s(shift) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E,
                           game::F_0606CE6E, game::F_0606925C, game::F_0606AF70, game::F_0606AF0C,
                           game::F_0606AFA2, game::F_0606AF3E, game::F_0606B058, game::F_0606E0E0,
                           game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC})
            f.stub(a);
        f.fill(A, A + 440, 0);
        for (uint32_t off : {136u, 140u, 148u, 152u, 212u}) f.put32(A + off, K);
        f.put32(A + act::FLOOR, 0x00200000);
        f.put32(A + act::HEIGHT, 0x00100000);
    }
    uint32_t run(uint32_t model) {
        f.c.r[4] = A;
        f.run(model + s);
        return f.c.r[0];
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The starters at a holder's addresses: `at` gives the holder's address of a model starter, 0 where it
// has none.
inline void starters_at(const sh2_module *m, const std::function<uint32_t(uint32_t)> &at) {
    constexpr uint32_t KEEP = 0xFFFFFFFF;
    struct row {
        uint32_t entry;
        bool carry;
        uint8_t action, mode, stance;
        uint32_t vx, vh, ax, ah, carried;
    };
    const row rows[] = {
        {0x0609965A, false, 23, 19, 0, 0x40000, 0, KEEP, KEEP, 0},
        {0x06099690, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, KEEP, 0x4000, KEEP},
        {0x060996CA, false, 32, 26, 0, 0x28000, KEEP, KEEP, KEEP, 0},
        {0x060996FC, false, 11, 2, 0, KEEP, KEEP, KEEP, KEEP, 0},
        {0x06099728, false, 64, 2, 0, KEEP, KEEP, KEEP, KEEP, 0},
        {0x060997B4, true, 168, 27, 1, 0x38000, KEEP, KEEP, KEEP, KEEP},
        {0x060997EC, true, 171, 27, 1, 0x30000, KEEP, KEEP, KEEP, KEEP},
        {0x06099824, true, 169, 28, 0, 0x40000, KEEP, 0xFFFFC000, KEEP, KEEP},
        {0x06099862, false, 216, 29, 0, 0x80000, KEEP, KEEP, KEEP, 0},
    };
    for (const row &w : rows) {
        const uint32_t e = at(w.entry);
        if (e == 0) continue;
        SCOPED_TRACE(gt_hex(e));
        rig r(m, e - w.entry);
        r.f.put8(A + act::CROUCH, 9);
        r.run(w.entry);
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (w.carry) want.push_back(game::F_0606C66E);
        EXPECT_EQ(r.order(), want);
        EXPECT_EQ(gt_hex(r.f.calls.at(0).pr), gt_hex(e + (w.entry == 0x06099862 ? 0x10 : 0x0A)))
            << "the return points shift (the dash stores +212 first)";
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(r.f.get32(A + 136)), gt_hex(w.vx == KEEP ? K : w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + 140)), gt_hex(w.vh == KEEP ? K : w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + 148)), gt_hex(w.ax == KEEP ? K : w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + 152)), gt_hex(w.ah == KEEP ? K : w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + 212)), gt_hex(w.carried == KEEP ? K : w.carried));
    }
    // Action 184 puts the actor on the floor.
    rig r(m, at(0x06099754) - 0x06099754);
    r.run(0x06099754);
    EXPECT_EQ(r.f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00200000");
}
inline void starters(const sh2_module *m, uint32_t s) {
    starters_at(m, [s](uint32_t model) { return model + s; });
}

inline void recognisers(const sh2_module *m, uint32_t s) {
    rig r(m, s);
    r.run(0x060999E2);
    std::vector<call_rec> v;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_0606925C) v.push_back(c);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(gt_hex(v[0].r[5]), "06092E1E");
    EXPECT_EQ(v[0].r[6], 8u);
    EXPECT_EQ(gt_hex(v[1].r[5]), "06092E42");
    EXPECT_EQ(v[1].r[6], 9u);
}

// The attack chooser (by completed slots, held direction and pressed buttons), the momentum chooser and
// the special-command chooser: the first call each makes (a model address of the kind, or GAME.BIN's),
// and R0.
inline void choosers(const sh2_module *m, uint32_t s) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint32_t slot;  // a completed-slot byte offset set to 1, or 0
        uint16_t held, pressed;
        uint32_t first;  // 0: nothing started
        bool model;      // `first` is an address of the kind (shifted)
    };
    const row rows[] = {
        {"slot 2: the run", 0x06099B90, 16, 298, 0, 0, 0x0609965A, true},
        {"slot 4 in action 24 ignored", 0x06099B90, 24, 306, 0, 0, 0, false},
        {"slot 4: the hop back", 0x06099B90, 23, 306, 0, 0, 0x06099690, true},
        {"button 1 still", 0x06099B90, 16, 0, 0, 1, game::F_0606AF70, false},
        {"button 4 on 0x20", 0x06099B90, 16, 0, 0x20, 4, 0x060997B4, true},
        {"button 1 on a diagonal", 0x06099B90, 16, 0, 0xA0, 1, 0x060997EC, true},
        {"button 4 on a diagonal", 0x06099B90, 16, 0, 0x60, 4, 0x06099824, true},
        {"nothing on 0x10", 0x06099B90, 16, 0, 0x10, 5, 0, false},
        {"momentum, lower held", 0x06099D1C, 16, 0, 0x20, 1, game::F_0606B122, false},
        {"momentum, button 4", 0x06099D1C, 16, 0, 0, 4, game::F_0606B0BC, false},
        {"slot 8: the dash", 0x06099D8E, 16, 322, 0, 0, 0x06099862, true},
        {"no command", 0x06099D8E, 16, 0, 0, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(m, s);
        if (w.model) r.f.stub(w.first + s);
        r.f.put8(A + act::ACTION, w.action);
        if (w.slot) r.f.put8(A + w.slot, 1);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        const uint32_t r0 = r.run(w.entry);
        EXPECT_EQ(r0, w.first ? 1u : 0u);
        if (w.first == 0) {
            EXPECT_TRUE(r.f.calls.empty());
        } else {
            ASSERT_FALSE(r.f.calls.empty());
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.model ? w.first + s : w.first));
        }
        if (w.slot && w.first) {
            EXPECT_EQ(r.f.get8(A + w.slot), 0u) << "the completed slot is cleared";
        }
    }
    // Button 4 held forward starts the attack, then registers its box for the actor; both calls
    // return inside the kind's own (shifted) code.
    rig r(m, s);
    r.f.put16(A + act::HELD, 0x80);
    r.f.put16(A + act::PRESSED, 4);
    r.f.stub(game::F_0606AF3E, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // R4 is the callee's to change
    EXPECT_EQ(r.run(0x06099B90), 1u);
    ASSERT_EQ(r.order(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(0x06099C6Cu + s));
    EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(0x06099CACu + s));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A)) << "the box is the actor's";
}

}  // namespace st101_kind_a_moves_cases

#define ST101_KIND_A_MOVES_TESTS(suite, module, shift)                                                       \
    TEST(suite, Starters) {                                                                                  \
        st101_kind_a_moves_cases::starters(module, shift);                                                   \
    }                                                                                                        \
    TEST(suite, Recognisers) {                                                                               \
        st101_kind_a_moves_cases::recognisers(module, shift);                                                \
    }                                                                                                        \
    TEST(suite, Choosers) {                                                                                  \
        st101_kind_a_moves_cases::choosers(module, shift);                                                   \
    }
