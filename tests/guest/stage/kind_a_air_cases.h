// ST021.BIN's kind A's airborne attack check (canonical 0609D848, held by ST021.BIN and by ST081.BIN, its
// fighter B 0x1AC lower, which also enters its branches 0609D87E and 0609D8C4 with PR and the held word
// pushed; ST212.BIN, its second kind 0x38C lower, enters it past its frame at 0609D854 with R0 = the
// held word). Run at the module's shift, the setter's call returns to the module's own return point.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"

namespace stage_kind_a_air_cases {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t HEAD = 0x0609D848u, PAST = 0x0609D854u, DOWN = 0x0609D87Eu, LEVEL = 0x0609D8C4u;

struct row {
    const char *name;
    uint32_t entry;  // canonical
    uint16_t held, pressed;
    uint32_t setter;  // 0: nothing, R0 = 0
};

inline const row ROWS[] = {
    {"the guard bit is action 60 without a button", HEAD, 0x0002, 0, game::F_0606AED8},
    {"the guard bit wins over a button", HEAD, 0x0022, 1, game::F_0606AED8},
    {"button 1", HEAD, 0x0000, 1, game::F_0606B100},
    {"button 1 with down", HEAD, 0x0020, 5, game::F_0606B100},
    {"button 4 with down", HEAD, 0x0020, 4, game::F_0606B0DE},
    {"button 4", HEAD, 0x0080, 4, game::F_0606B0BC},
    {"nothing pressed", HEAD, 0x00F0, 0x1002, 0},
    {"the down branch reads no held word", DOWN, 0x0002, 4, game::F_0606B0DE},
    {"the down branch, button 1", DOWN, 0, 5, game::F_0606B100},
    {"the level branch ignores down held", LEVEL, 0x0020, 4, game::F_0606B0BC},
    {"the level branch, nothing", LEVEL, 0, 0x0002, 0},
    {"past the frame, the guard bit", PAST, 0x0002, 1, game::F_0606AED8},
    {"past the frame, button 4 with down", PAST, 0x0020, 4, game::F_0606B0DE},
    {"past the frame, button 4", PAST, 0x0040, 4, game::F_0606B0BC},
    {"past the frame, button 1 over 4", PAST, 0x0020, 5, game::F_0606B100},
    {"past the frame, nothing", PAST, 0x00F0, 2, 0},
};

// The check at canonical + `shift` in module `m`; `branches`: the module names the two branch entries;
// `past`: the entry past the frame.
inline void air_check(const sh2_module *m, int32_t shift, bool branches, bool past = false) {
    const auto at = [shift](uint32_t canonical) { return canonical + (uint32_t)shift; };
    for (const row &r : ROWS) {
        if (r.entry == PAST ? !past : (r.entry != HEAD && !branches)) continue;
        SCOPED_TRACE(r.name);
        guest_fixture f(m);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        for (uint32_t s : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC})
            f.stub(s, [](sh2_ctx &c) { c.r[0] = c.r[4] = 0; });
        f.c.r[4] = A;
        if (r.entry == HEAD) {
            f.run(at(HEAD));
        } else {
            const uint32_t sp = f.c.r[15], pr = f.c.pr;
            f.push_arg(pr);      // PR, pushed by the check
            f.push_arg(r.held);  // its word: the held word
            if (r.entry == PAST) f.c.r[0] = r.held;
            f.run_raw(at(r.entry));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(f.c.pr), gt_hex(pr));
        }
        std::vector<uint32_t> called;
        for (auto &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(at(0x0609D8E0u)));
        }
        EXPECT_EQ(f.c.r[0], r.setter ? 1u : 0u);
        f.expect_ram_only({});
    }
}

}  // namespace stage_kind_a_air_cases
