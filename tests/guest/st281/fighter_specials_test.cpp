// The fighter kind's special-move selector: the rows in order by their completed flags and the buttons of
// the third pad word, the facing written first, the flag cleared only when its row fires, slot 9 whatever
// the buttons, and the entries inside the routine from their registers.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
const std::vector<uint32_t> SETTERS = {st281::F_060A0934, st281::F_060A0902, st281::F_060A09CC,
                                       st281::F_060A0994, st281::F_060A0A3C, st281::F_060A0A04,
                                       st281::F_060A0A74};
// Offsets of the completed flags in the actor, one for each of slots 8 to 13 in that order.
const uint32_t FLAGS[] = {322, 326, 330, 334, 338, 342};

struct special_rig {
    guest_fixture f{&st281_module};
    special_rig() {
        // The stub spoils R4, so a selector that went on using R4 as the actor after the setter
        // returns would clear the flag at the wrong place. The recorded R4 is the value at the
        // call, before the stub changes it.
        for (uint32_t a : SETTERS) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        // 7 is neither facing, so a row that leaves the facing alone can be told from one that
        // writes 0 or 1.
        f.put8(A + act::FACING, 7);
    }
    void flags(std::map<uint32_t, uint8_t> set) {
        for (auto &[off, v] : set) f.put8(A + off, v);
    }
};

TEST(St281FighterSpecials, Rows) {
    struct row {
        const char *name;
        std::map<uint32_t, uint8_t> flags;
        uint16_t buttons;
        uint32_t to;  // 0: none
        // 0 where no row fires. It matches none of the offsets in FLAGS, so the flags must then
        // all keep their values.
        uint32_t cleared;
        uint8_t facing;
    };
    // With flags 322 and 330 set and buttons 4, slot 8 fires first: 322 is cleared, 330 stays 1
    // and the facing stays 7. Slots 10 to 13 do write the facing, 0 for the even ones and 1 for
    // the odd ones. A flag counts when it is exactly 1, and of the button bits 1 and 4 are the
    // ones that matter, so 2 selects nothing.
    const row rows[] = {
        {"slot 8, both buttons: 216", {{322, 1}}, 5, st281::F_060A0934, 322, 7},
        {"slot 8, second: 217", {{322, 1}}, 4, st281::F_060A0902, 322, 7},
        {"slots 8 and 10 with the second: slot 8's 217 first, +330 kept",
         {{322, 1}, {330, 1}},
         4,
         st281::F_060A0902,
         322,
         7},
        {"slot 9 before slot 10", {{326, 1}, {330, 1}}, 4, st281::F_060A0A74, 326, 7},
        {"slot 9 whatever the buttons: 222", {{326, 1}}, 0, st281::F_060A0A74, 326, 7},
        {"slot 10, first: 218 facing 0", {{330, 1}}, 1, st281::F_060A09CC, 330, 0},
        {"slot 10, second: 219 facing 0 through the shared end", {{330, 1}}, 4, st281::F_060A0994, 330, 0},
        {"slot 11, first: 218 facing 1", {{334, 1}}, 1, st281::F_060A09CC, 334, 1},
        {"slot 11, second: 219 facing 1", {{334, 1}}, 4, st281::F_060A0994, 334, 1},
        {"slot 12, first: 220 facing 0", {{338, 1}}, 1, st281::F_060A0A3C, 338, 0},
        {"slot 12, second: 221 facing 0", {{338, 1}}, 4, st281::F_060A0A04, 338, 0},
        {"slot 13, first: 220 facing 1", {{342, 1}}, 1, st281::F_060A0A3C, 342, 1},
        {"slot 13, second: 221 facing 1", {{342, 1}}, 4, st281::F_060A0A04, 342, 1},
        {"a flag of 2 does not count", {{330, 2}}, 1, 0, 0, 7},
        {"no flag: nothing", {}, 5, 0, 0, 7},
        {"flags without buttons: nothing", {{322, 1}, {342, 1}}, 2, 0, 0, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        r.flags(w.flags);
        r.f.put16(A + act::CHANGED, w.buttons);
        r.f.c.r[4] = A;
        r.f.run(0x060A1474u);
        // R0 tells the caller whether a move was started: 1 when a row fired, 0 when none did.
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        for (uint32_t off : FLAGS) {
            // A flag the row does not list was zeroed by the rig, so 0 is its value before the
            // run.
            const uint8_t before = w.flags.count(off) ? w.flags.at(off) : 0;
            EXPECT_EQ(r.f.get8(A + off), off == w.cleared ? 0u : before) << off;
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
}

// The entries, inside the frame (R14 the actor, R13 = 0, R12 = 1).
TEST(St281FighterSpecials, Entries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r4, r5, r6;
        std::map<uint32_t, uint8_t> flags;
        uint32_t to, cleared, r0_after;
    };
    // The rows separate what an entry takes from registers from what it reads in memory. At
    // 060A1570 the flag is already in R0: with R0 = 1 the row fires although no flag is set in the
    // actor, and with R0 = 0 it does not although 342 is set. At 060A1522 the setter call is
    // already past, so what remains is clearing 334 and returning 1.
    const row rows[] = {
        {"1496: R4 = 4 masked by R6", 0x060A1496, 0, 4, 0, 0x0004, {{322, 1}}, st281::F_060A0902, 322, 1},
        {"1496: R6 without the bit: on to row 2",
         0x060A1496,
         0,
         4,
         0,
         0x0000,
         {{326, 1}},
         st281::F_060A0A74,
         326,
         1},
        {"14CA: row 3 on, row 1 not looked at",
         0x060A14CA,
         0,
         0,
         1,
         0,
         {{322, 1}, {330, 1}},
         st281::F_060A09CC,
         330,
         1},
        {"1522: row 4's end", 0x060A1522, 0, 0, 0, 0, {{334, 1}}, 0, 334, 1},
        {"1570: row 6 from R0", 0x060A1570, 1, 4, 0, 0, {}, st281::F_060A0A04, 342, 1},
        {"1570: R0 not 1: none", 0x060A1570, 0, 4, 0, 0, {{342, 1}}, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        r.flags(w.flags);
        // Saved in the order the routine pushes them, with PR last. These are the four long words
        // behind the sp + 16 below.
        const uint32_t canary[3] = {r.f.c.r[14], r.f.c.r[13], r.f.c.r[12]};
        for (uint32_t v : canary) r.f.push_arg(v);
        r.f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = r.f.c.r[15];
        // The code inside the frame relies on these: R14 to address the actor, R13 as the zero and
        // R12 as the one.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1;
        r.f.c.r[0] = w.r0, r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.r[6] = w.r6;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], sp + 16);
        EXPECT_EQ(r.f.c.r[14], canary[0]);
        EXPECT_EQ(r.f.c.r[0], w.r0_after);
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
        }
        // A row that fires nothing has no flag to check. The offset 0 would otherwise point at the
        // start of the actor.
        if (w.cleared) {
            EXPECT_EQ(r.f.get8(A + w.cleared), 0u);
        }
    }
}

}  // namespace
