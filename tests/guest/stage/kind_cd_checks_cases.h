// ST021.BIN's kind C's and fighter kind B's command recognisers, air attack and special checks, which
// ST021.BIN holds at the model's addresses and ST081.BIN 0x1020 lower as its kinds C and D (one body
// each): the recognisers' calls and hand-overs, the air checks' choice by pressed button and held down,
// the special checks' slots. Each module's test names its module, shift and whether it is entered at the
// kind C check's exit; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"

struct stage_kind_cd_checks {
    const sh2_module *m;
    uint32_t shift;       // the module's address of a model address a is a + shift
    bool exit_c;          // entered at 0609F5FC
    bool c_only = false;  // holds kind C's checks only (not fighter kind B's at 060A03D4 on)
    uint32_t at(uint32_t a) const { return a + shift; }
    bool holds(uint32_t a) const { return !c_only || a < st021::F_060A03D4; }
};

namespace stage_kind_cd_checks_cases {

constexpr uint32_t A = 0x060C1004u;

// GAME.BIN's standard recognisers, then slot 8's table, then slot 9's by a tail jump with R14 popped.
inline void recognisers(const stage_kind_cd_checks &K) {
    for (uint32_t entry : {st021::F_0609F25A, st021::F_060A03D4}) {
        if (!K.holds(entry)) continue;
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(K.m);
        f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0; });  // a callee leaves R4 changed
        f.stub(game::F_0606925C);
        f.c.r[4] = A;
        f.run(K.at(entry));
        ASSERT_EQ(f.calls.size(), 3u);
        EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(K.at(entry + 0x0A)));
        for (int i : {1, 2}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.calls[i].addr, game::F_0606925C);
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[i].r[5]), gt_hex(i == 1 ? game::ST061_B_SLOT8 : game::ST061_B_SLOT9));
            EXPECT_EQ(f.calls[i].r[6], i == 1 ? 8u : 9u);
        }
        EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(K.at(entry + 0x14)));
        EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(f.entry.pr)) << "slot 9 by a tail jump";
        EXPECT_EQ(gt_hex(f.calls[2].r[14]), gt_hex(f.entry.r[14]));
    }
}

// The air checks: a newly pressed 0x0001 before 0x0004, the down bit of the held word choosing the
// crouched variant; nothing else starts one. R0 = 1 when one was started; the actor is not written.
inline void air_checks(const stage_kind_cd_checks &K) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;  // 0: none
    } rows[] = {
        {"0x0001", 0x0000, 0x0001, game::F_0606B100},
        {"0x0001 down", 0x0020, 0x0001, game::F_0606B122},
        {"0x0004", 0x00C0, 0x0004, game::F_0606B0BC},
        {"0x0004 down among others", 0x80F0, 0x0004, game::F_0606B0DE},
        {"both: 0x0001 first", 0x0020, 0x0005, game::F_0606B122},
        {"another button", 0x0020, 0x0002, 0},
        {"nothing pressed", 0xFFFF, 0x0000, 0},
    };
    for (const auto &[entry, ret] :
         {std::pair{st021::F_0609F594, 0x0609F5EEu}, std::pair{st021::F_060A06E2, 0x060A0740u}}) {
        if (!K.holds(entry)) continue;
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            guest_fixture f(K.m);
            for (uint32_t s : {game::F_0606B100, game::F_0606B122, game::F_0606B0BC, game::F_0606B0DE})
                f.stub(s);
            f.put16(A + act::HELD, r.held);
            f.put16(A + act::PRESSED, r.pressed);
            f.c.r[4] = A;
            f.run(K.at(entry));
            EXPECT_EQ(f.c.r[0], r.setter ? 1u : 0u);
            ASSERT_EQ(f.calls.size(), r.setter ? 1u : 0u);
            if (r.setter) {
                EXPECT_EQ(f.calls[0].addr, r.setter);
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(K.at(ret)));
            }
            f.expect_ram_only({});
        }
    }
}

// The special checks: a completed slot 8 starts the kind's action 216 setter facing 0 (slot 8 first when
// both are done), else slot 9 facing 1; the slot's done byte cleared. R0 = 1 when one was taken.
inline void specials(const stage_kind_cd_checks &K) {
    struct {
        const char *name;
        bool done8, done9;
        int facing;  // -1: none taken
    } rows[] = {
        {"slot 8", true, false, 0},
        {"slot 9", false, true, 1},
        {"both: slot 8", true, true, 0},
        {"neither", false, false, -1},
    };
    for (const auto &[entry, setter, ret] : {std::tuple{st021::F_0609F606, st021::F_0609F0DA, 0x0609F61Cu},
                                             std::tuple{st021::F_060A0754, st021::F_060A0256, 0x060A076Eu}}) {
        if (!K.holds(entry)) continue;
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            guest_fixture f(K.m);
            f.fill(A, A + 440, 0xEE);
            f.stub(K.at(setter));
            const uint32_t d8 = A + act::COMMANDS + 4 * 8 + 2, d9 = A + act::COMMANDS + 4 * 9 + 2;
            f.put8(d8, r.done8 ? 1 : 2);
            f.put8(d9, r.done9 ? 1 : 0);
            f.c.r[4] = A;
            f.run(K.at(entry));
            EXPECT_EQ(f.c.r[0], r.facing >= 0 ? 1u : 0u);
            if (r.facing < 0) {
                EXPECT_TRUE(f.calls.empty());
                f.expect_ram_only({});
                continue;
            }
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(K.at(r.facing == 0 ? ret : ret + 0x1E)));
            EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)r.facing);
            EXPECT_EQ(f.get8(r.facing == 0 ? d8 : d9), 0u);
            EXPECT_EQ(f.get8(r.facing == 0 ? d9 : d8), r.facing == 0 ? (r.done9 ? 1u : 0u) : 2u);
        }
    }
}

// Kind C's exit without an attack, entered on its own (the frame and the word pushed): R0 = 0, the word
// dropped, PR popped.
inline void exit_c(const stage_kind_cd_checks &K) {
    ASSERT_TRUE(K.exit_c) << "run only where the module is entered there";
    guest_fixture f(K.m);
    f.push_arg(0x06004440u);
    f.push_arg(0x00001234u);
    f.c.r[0] = 7;
    f.c.pr = 0x06001230u;
    EXPECT_EQ(gt_hex(f.run_raw(K.at(st021::F_0609F5FC))), "06004440");
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace stage_kind_cd_checks_cases
