// ST021.BIN's ground attack checks of its kind C (canonical 0609F408) and fighter kind B (060A0562, also
// entered at its rows 060A061C and 060A067A), held by ST021.BIN and by ST081.BIN (its kinds C and D,
// 0x1020 lower, which enters kind D's rows too). Run at the module's shift, each call goes to the
// module's own setter and returns to the module's own point.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"

namespace stage_kind_cd_attacks_cases {

constexpr uint32_t A = 0x060C1000u;

struct kind {
    const char *name;
    uint32_t check, nibble, nibble_down;  // canonical; the rows are 0 where the kind has none
    uint32_t past_head;                   // canonical; 0: none
    uint32_t setters[5];                  // dash, action 24, 168, 171, 169
    uint32_t ret[6];                      // dash (2, 3), action 24, plain setter, 161, box service
};

inline const kind KINDS[] = {
    {"C",
     0x0609F408u,
     0,
     0,
     0x0609F420u,
     {0x0609EED2u, 0x0609EF08u, 0x0609F02Cu, 0x0609F064u, 0x0609F09Cu},
     {0x0609F428u, 0x0609F440u, 0x0609F45Cu, 0x0609F4F6u, 0x0609F504u, 0x0609F54Au}},
    {"B",
     0x060A0562u,
     0x060A061Cu,
     0x060A067Au,
     0,
     {0x060A009Au, 0x060A00D0u, 0x060A0170u, 0x060A01E0u, 0x060A0218u},
     {0x060A0582u, 0x060A059Au, 0x060A05B6u, 0x060A0650u, 0x060A065Eu, 0x060A06A4u}},
};

struct row {
    const char *name;
    int entry;  // 0 the check, 1 the nibble row, 2 the nibble-0x20 row, 3 past the head (held in R7)
    uint8_t action, slot;
    uint16_t held, pressed;
    int setter;  // 0-4: the kind's setters; -1 nothing; else a GAME.BIN setter
    uint32_t game;
    int ret;  // index into kind::ret
};

inline const row ROWS[] = {
    {"slot 2: the dash", 0, 16, 2, 0, 0, 0, 0, 0},
    {"slot 3: the dash", 0, 16, 3, 0, 0, 0, 0, 1},
    {"dashing: slot 4, action 24", 0, 23, 4, 0, 0, 1, 0, 2},
    {"160", 0, 16, 0, 0, 4, -2, game::F_0606AF0C, 3},
    {"161 with the box", 0, 16, 0, 0x80, 4, -2, game::F_0606AF3E, 4},
    {"168", 0, 16, 0, 0x20, 4, 2, 0, 3},
    {"171", 0, 16, 0, 0xA0, 1, 3, 0, 3},
    {"169", 0, 16, 0, 0xA0, 4, 4, 0, 3},
    {"no button", 0, 16, 0, 0x20, 0, -1, 0, 0},
    {"the nibble row: 169", 1, 0, 0, 0xA0, 4, 4, 0, 3},
    {"the nibble row: 163", 1, 0, 0, 0x40, 1, -2, game::F_0606AFA2, 3},
    {"the nibble-0x20 row: 168", 2, 0, 0, 0, 4, 2, 0, 3},
    {"the nibble-0x20 row: nothing", 2, 0, 0, 0x20, 0, -1, 0, 0},
    {"past the head: slot 3, the dash", 3, 16, 3, 0, 0, 0, 0, 1},
    {"past the head: dashing, 169 from the held word in R7", 3, 23, 0, 0xA0, 4, 4, 0, 3},
    {"past the head: 161 with the box", 3, 16, 0, 0x40, 4, -2, game::F_0606AF3E, 4},
    {"past the head: no direction in R7, 160", 3, 16, 0, 0, 4, -2, game::F_0606AF0C, 3},
};

// The checks at canonical + `shift` in module `m`; `rows`: the module enters kind B's two rows; `kinds`:
// the first kinds of KINDS the module holds (1: kind C only); `past_head`: the module enters kind C past
// its head, where the held word is R7's (the actor's own +418 holds 0x40 there, which would start 163
// or 161).
inline void ground_attacks(const sh2_module *m, int32_t shift, bool rows, int kinds = 2,
                           bool past_head = false) {
    const auto at = [shift](uint32_t canonical) { return canonical + (uint32_t)shift; };
    for (int ki = 0; ki < kinds; ++ki) {
        const kind &k = KINDS[ki];
        for (const row &r : ROWS) {
            const uint32_t entry = r.entry == 0   ? k.check
                                   : r.entry == 1 ? k.nibble
                                   : r.entry == 2 ? k.nibble_down
                                                  : k.past_head;
            if (entry == 0 || (r.entry == 3 ? !past_head : r.entry != 0 && !rows)) continue;
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(m);
            f.fill(A, A + 440, 0);
            f.put8(A + act::ACTION, r.action);
            if (r.slot) f.put8(A + act::COMMANDS + 4 * r.slot + 2, 1);
            f.put16(A + act::HELD, r.held);
            f.put16(A + act::PRESSED, r.pressed);
            for (uint32_t s : k.setters) f.stub(at(s), [](sh2_ctx &c) { c.r[4] = 0; });
            for (uint32_t s : {game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
                               game::F_0606B058, game::F_0606E0E0})
                f.stub(s, [](sh2_ctx &c) { c.r[4] = 0; });
            f.c.r[4] = A;
            if (r.entry == 0) {
                f.run(at(entry));
            } else if (r.entry == 3) {
                for (uint32_t v : {f.c.r[14], f.c.r[13], f.c.r[12], f.c.r[11], f.c.pr}) f.push_arg(v);
                f.put16(A + act::HELD, 0x0040);
                f.c.r[14] = A;
                f.c.r[13] = 0;
                f.c.r[11] = 1;
                f.c.r[0] = act::ACTION;
                f.c.r[6] = 0xF0;
                f.c.r[7] = (uint32_t)(int32_t)(int16_t)r.held;
                f.c.r[4] = 0x5A5A5A5Au;  // not stated there: each call's actor is reloaded
                f.run_raw(at(entry));
            } else {
                for (uint32_t v : {f.c.r[14], f.c.r[13], f.c.r[12], f.c.r[11], f.c.pr}) f.push_arg(v);
                f.c.r[14] = A;
                f.c.r[13] = 0;
                f.c.r[12] = 1;
                f.c.r[4] = 0x5A5A5A5Au;  // not stated there: each call's actor is reloaded
                f.run_raw(at(entry));
            }
            const uint32_t want = r.setter >= 0 ? at(k.setters[r.setter]) : r.setter == -2 ? r.game : 0;
            if (!want) {
                EXPECT_TRUE(f.calls.empty());
                EXPECT_EQ(f.c.r[0], 0u);
                continue;
            }
            ASSERT_EQ(f.calls.size(), want == game::F_0606AF3E ? 2u : 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(want));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(at(k.ret[r.ret])));
            if (want == game::F_0606AF3E) {
                EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(game::F_0606E0E0));
                EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(at(k.ret[5])));
                EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            }
            EXPECT_EQ(f.c.r[0], 1u);
            if (r.slot) {
                EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * r.slot + 2), 0u);
            }
        }
    }
}

}  // namespace stage_kind_cd_attacks_cases
