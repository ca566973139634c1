// The selection rules: the choice test, the selection check, the file total, the random character
// within the budget and the automatic letter; and the demo's match set-up that picks like them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the selection rules one at a time on a small set of guest tables and checks the answer in
// R0, the calls made and the RAM written. The choice test decides which cells count; the file
// total adds up the sizes of the characters chosen, and the selection check compares such a total
// with the budget. The random pick and the demo set-up draw a cell and walk on through the grid
// when its character is not available. Selection entries are 12 bytes apart, one per slot.
uint32_t row(uint32_t r) {
    return k0::SLOT_SELECTION + 12 * r;
}
constexpr uint32_t NAMES = 0x06072000u;  // file names of the ids: NAMES + 16 x id

// Ids of the grid: cell g holds id 50 - g, so positions and ids differ.
uint32_t id_at(uint32_t g) {
    // Cell 0 holds id 50 and cell 44 holds id 6; ids below 6 or above 50 have no cell.
    return 50 - g;
}

// The stubs capture this rig's address, so it must stay where it was built. File sizes come from a
// map by id, and the ids asked for are kept in order, which shows which characters a rule counted
// and whether it counted one twice.
struct rules_rig {
    guest_fixture f{&vstart_module};
    std::map<uint32_t, uint32_t> sizes;  // by id
    std::vector<uint32_t> asked;         // ids whose size was asked
    rules_rig() {
        // Both directions are needed: the walks go from an id to its cell by the inverse table,
        // then from cell to id by the first one.
        for (uint32_t g = 0; g < 45; ++g) {
            f.put16(k0::SOUND_SET_INDEX + 2 * g, id_at(g));
            f.put16(k0::ENTRY_INVERSE + 2 * id_at(g), g);
        }
        for (uint32_t id = 0; id < 64; ++id) f.put32(vst::ID_FILE_NAMES + 4 * id, NAMES + 16 * id);
        // The name pointer alone identifies the file: names lie 16 bytes apart, so the distance
        // from NAMES divided by 16 is the id. No name text is stored there.
        f.stub(k0::F_060090D2, [this](sh2_ctx &c) {
            uint32_t id = (c.r[4] - NAMES) / 16;
            asked.push_back(id);
            auto it = sizes.find(id);
            c.r[0] = it == sizes.end() ? 0xFFFFFFF7u : it->second;  // -9: no such file
        });
        // Unsigned remainder of R1 by R0, answering 0 for a zero divisor; the next stub is the
        // signed form and has no such guard.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    }
    void available(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) f.put8(k0::AVAILABLE + id, 1);
    }
    // The grid value is cut to 16 bits. The other fields of the entry are left as they were.
    void slot(uint32_t r, uint16_t mode, int grid, int letter) {
        f.put16(row(r) + vst::SEL_MODE, mode);
        f.put16(row(r) + vst::SEL_GRID, (uint16_t)grid);
        f.put16(row(r) + vst::SEL_LETTER, letter);
    }
};

// Cell 47 can always be chosen and cells 45 and 46 never, even with FREE_SELECT set. Cells 0 to 44
// pass if that flag is set or the cell's id is marked in AVAILABLE.
TEST(VstartRules, ChoiceTest) {
    struct choice_case {
        const char *name;
        int cell;
        bool all, avail;
        uint32_t r0;
    } cases[] = {
        {"random cell with nothing available", 47, false, false, 1},
        {"45 with every id", 45, true, true, 0},
        {"46 with every id", 46, true, true, 0},
        {"an available cell", 44, false, true, 1},
        {"an unavailable cell", 44, false, false, 0},
        {"an unavailable cell with every id", 0, true, false, 1},
        {"only the low half of R4 counts", 0x10000 + 47, false, false, 1},
    };
    for (const choice_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        rules_rig k;
        k.f.put8(k0::FREE_SELECT, cc.all);
        // Cells from 45 up have no id in the table, so the case's availability flag has no effect
        // on them.
        if (cc.avail && cc.cell < 45) k.available({id_at(cc.cell)});
        k.f.c.r[4] = (uint32_t)cc.cell;
        k.f.run(vst::F_060620A0);
        EXPECT_EQ(k.f.c.r[0], cc.r0);
        EXPECT_TRUE(k.f.calls.empty());
    }
    rules_rig k;
    k.f.run(vst::F_060620D0);
    EXPECT_EQ(k.f.c.r[0], 1u);
}

// Answers are 0 for a valid selection, 1 for fewer than two rows in use, 2 when the rows in use
// all share one letter, 3 for a total of 0x100000 or more. Modes 1 and 2 both count as in use, and
// letters of rows out of use are ignored. Letter 6 is exempt from the shared-letter rule, so two
// rows on 6 pass. The total is compared as signed: 0xFFFFFFF7 is -9 and passes.
TEST(VstartRules, SelectionCheck) {
    struct check_case {
        const char *name;
        int modes[6], letters[6];
        uint32_t total;
        uint32_t r0;
        bool totalled;
    } cases[] = {
        {"no row in use", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 1, false},
        {"one row in use", {0, 0, 2, 0, 0, 0}, {0, 0, 6, 0, 0, 0}, 0, 1, false},
        {"B and B", {0, 1, 0, 0, 1, 0}, {0, 1, 3, 3, 1, 0}, 0, 2, false},
        {"B, B and B with a row out on C", {1, 1, 0, 0, 0, 1}, {1, 1, 2, 0, 0, 1}, 0, 2, false},
        {"two automatic letters", {1, 0, 0, 0, 0, 2}, {6, 0, 0, 0, 0, 6}, 0x1000, 0, true},
        {"B and the automatic letter", {1, 1, 0, 0, 0, 0}, {1, 6, 0, 0, 0, 0}, 0x1000, 0, true},
        {"mixed at the budget", {1, 1, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, 0x100000, 3, true},
        {"mixed just under it", {1, 1, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, 0xFFFFF, 0, true},
        {"a negative total", {1, 1, 1, 0, 0, 0}, {1, 1, 2, 0, 0, 0}, 0xFFFFFFF7u, 0, true},
    };
    for (const check_case &cc : cases) {
        SCOPED_TRACE(cc.name);
        rules_rig k;
        for (uint32_t r = 0; r < 6; ++r) k.slot(r, cc.modes[r], 0, cc.letters[r]);
        // The total is scripted, so the budget edge can be set exactly; the call count below then
        // shows that answers 1 and 2 are reached without asking for it.
        k.f.stub_ret(vst::F_06061810, cc.total);
        k.f.run(vst::F_06061708);
        EXPECT_EQ(k.f.c.r[0], cc.r0);
        EXPECT_EQ(k.f.calls.size(), cc.totalled ? 1u : 0u);
        k.f.expect_ram_only({});
    }
}

// Two of six rows add to the sum: cell 3 is id 47 with 0x30000 and cell 7 is id 43 with 0x7000,
// together 0x37000. Cell 9 has a size and is available, so its 0x900 would show if a row out of
// use were counted.
TEST(VstartRules, FileTotal) {
    rules_rig k;
    k.available({id_at(3), id_at(7), id_at(9)});
    k.sizes = {{id_at(3), 0x30000}, {id_at(7), 0x7000}, {id_at(9), 0x900}};
    k.slot(0, 1, 3, 0);
    k.slot(1, 2, 47, 0);  // random: not counted
    k.slot(2, 1, 3, 0);   // the same character again: counted once
    k.slot(3, 0, 9, 0);   // not in use
    k.slot(4, 1, 8, 0);   // a cell that cannot be chosen
    k.slot(5, 1, 7, 0);
    k.f.run(vst::F_06061810);
    EXPECT_EQ(k.f.c.r[0], 0x37000u);
    EXPECT_EQ(k.asked, (std::vector<uint32_t>{id_at(3), id_at(7)}));
    // the local word under the eight saves keeps the id of the last row that passed the choice test
    EXPECT_EQ(k.f.get32(GT_STACK_TOP - 4 * 8 - 4), id_at(7));
    // a file the size service cannot find adds its answer
    rules_rig m;
    m.f.put8(k0::FREE_SELECT, 1);
    m.sizes = {{id_at(1), 0x100}};
    m.slot(0, 1, 1, 0);
    m.slot(1, 1, 2, 0);
    m.f.run(vst::F_06061810);
    EXPECT_EQ(m.f.c.r[0], 0x100u - 9);
}

// The sizes of the characters already in the match are summed, each id once, and the pick's size
// is added. The draw modulo 45 gives the cell; if its id is unavailable, the walk starts one past
// the cell of the last filled slot. For last = 30 that is cell 20, so cells 21 and 22 are tried
// and id 28 is found. A total over the budget gives back the last filled slot's id.
TEST(VstartRules, RandomCharacter) {
    struct random_case {
        const char *name;
        std::vector<int> ids;  // match_id of slots 0..5 (-1 empty)
        std::vector<uint32_t> avail;
        bool all;
        uint32_t draw, pick_size, r0;
        std::vector<uint32_t> asked;
    } cases[] = {
        // 40 % 45 = 40: cell 40 holds id 10
        {"an available pick", {-1, 20, -1, -1, -1, -1}, {10}, false, 40, 0x100, 10, {20, 10}},
        {"every id with all ids", {-1, -1, -1, -1, -1, -1}, {}, true, 85, 0x100, 10, {10}},
        {"an unavailable pick walks on from last's cell",
         {30, 20, 30, -1, -1, -1},
         {28},
         false,
         40,
         0x100,
         28,
         {30, 20, 28}},
        {"the walk wraps past cell 44", {6, -1, -1, -1, -1, -1}, {50}, false, 40, 0x100, 50, {6, 50}},
        {"over the budget gives last", {30, 20, -1, -1, -1, -1}, {10}, false, 40, 0xF0000, 20, {30, 20, 10}},
        {"the same id again still adds its size",
         {10, 20, -1, -1, -1, -1},
         {10},
         false,
         40,
         0x80000,
         20,
         {10, 20, 10}},
        {"nothing available gives last after one round",
         {-1, -1, 33, -1, -1, -1},
         {},
         false,
         40,
         0x100,
         33,
         {33, 33}},
    };
    for (const random_case &rc : cases) {
        SCOPED_TRACE(rc.name);
        rules_rig k;
        for (uint32_t s = 0; s < 6; ++s) k.f.put8(k0::MATCH_ID + s, (uint32_t)rc.ids[s]);
        for (uint32_t id : rc.avail) k.f.put8(k0::AVAILABLE + id, 1);
        k.f.put8(k0::FREE_SELECT, rc.all);
        for (uint32_t id = 0; id < 64; ++id) k.sizes[id] = 0x40000;
        // In the repeated-id case both the held 10 and the picked 10 weigh 0x80000. With 0x40000
        // for id 20 the sum is 0x140000, over the budget; counted once it would be 0xC0000 and
        // pass.
        k.sizes[10] = k.sizes[28] = k.sizes[50] = k.sizes[33] = rc.pick_size;
        k.f.random_script({rc.draw});
        k.f.run(vst::F_06061324);
        EXPECT_EQ(k.f.c.r[0], rc.r0);
        EXPECT_EQ(k.asked, rc.asked);
        // The walk to a replacement must not draw again, or the random sequence would shift.
        EXPECT_EQ(k.f.draws(), 1);
        k.f.expect_ram_only({});
    }
}

// Zero bytes mean no letter. If the set letters all agree, the answer is that letter plus 2,
// wrapped into 1 to 6: 3 gives 5, and 5 gives 7 - 6 = 1. With none set or a mixture, the scripted
// 23 gives 23 % 6 + 1 = 6.
TEST(VstartRules, AutomaticLetter) {
    struct letter_case {
        const char *name;
        std::vector<uint8_t> letters;
        uint32_t r0;
        int draws;
    } cases[] = {
        {"all on 3", {0, 3, 3, 0, 3, 0}, 5, 0},
        {"1 gives 3", {1, 0, 0, 0, 0, 0}, 3, 0},
        {"4 gives 6", {0, 0, 0, 0, 0, 4}, 6, 0},
        {"5 gives 1", {5, 5, 0, 0, 0, 0}, 1, 0},
        {"6 gives 2", {6, 0, 0, 0, 0, 0}, 2, 0},
        {"none set: random", {0, 0, 0, 0, 0, 0}, 23 % 6 + 1, 1},
        {"mixed: random", {2, 0, 2, 4, 0, 0}, 23 % 6 + 1, 1},
    };
    for (const letter_case &lc : cases) {
        SCOPED_TRACE(lc.name);
        rules_rig k;
        k.f.put_bytes(k0::MATCH_LETTER, lc.letters);
        k.f.random_script({23});
        k.f.run(vst::F_060612A4);
        EXPECT_EQ(k.f.c.r[0], lc.r0);
        EXPECT_EQ(k.f.draws(), lc.draws);
    }
}

// Each slot draws a cell modulo 45, and the same id may come up twice. In the replacement case,
// draw 44 is id 6, unavailable, so the walk from cell 1 finds 48 in cell 2. Slot 1 walks on from
// there to 45 in cell 5. Slot 2 starts after cell 5, wraps and reaches 48 again; slot 3 draws cell
// 2 and keeps it.
TEST(VstartDemo, FourRandomSlots) {
    struct demo_case {
        const char *name;
        bool all;
        std::vector<uint32_t> avail;
        std::vector<uint32_t> draws;
        uint32_t ids[4];
    } cases[] = {
        // cells 0, 1, 2, 44 hold ids 50, 49, 48, 6
        {"every pick with all ids", true, {}, {0, 46, 2, 44}, {50, 49, 48, 6}},
        {"available picks stay", false, {50, 48, 6}, {0, 2, 45 + 2, 44}, {50, 48, 48, 6}},
        // the walk starts after id 0's cell (id 0 has no cell here: position 0, so cell 1), then after
        // the anchor's
        {"replacements walk on from the anchor", false, {48, 45}, {44, 1, 44, 2}, {48, 45, 48, 48}},
        {"nothing available keeps the random pick", false, {}, {3, 4, 5, 6}, {47, 46, 45, 44}},
    };
    for (const demo_case &dc : cases) {
        SCOPED_TRACE(dc.name);
        rules_rig k;
        k.f.put8(k0::FREE_SELECT, dc.all);
        for (uint32_t id : dc.avail) k.f.put8(k0::AVAILABLE + id, 1);
        // Each id gets its own byte, so the copied value proves that it was looked up by the final
        // id and not by the cell or the slot.
        for (uint32_t id = 0; id < 64; ++id) k.f.put8(vst::ID_CPU_BYTE + id, 0x80 + id);
        // All six slots are preset, so the check below can tell that slots 4 and 5 were left
        // alone.
        for (uint32_t s = 0; s < 6; ++s) {
            k.f.put8(k0::MATCH_ID + s, 0xFF);
            k.f.put8(k0::MATCH_LETTER + s, 0);
        }
        k.f.random_script({dc.draws[0], dc.draws[1], dc.draws[2], dc.draws[3]});
        k.f.run(vst::F_06060844);
        // One draw for each of the four slots, also when a replacement had to be searched for.
        EXPECT_EQ(k.f.draws(), 4);
        for (uint32_t s = 0; s < 4; ++s) {
            SCOPED_TRACE("slot " + std::to_string(s));
            EXPECT_EQ(k.f.get8(k0::MATCH_ID + s), dc.ids[s]);
            EXPECT_EQ(k.f.get8(k0::MATCH_CPU + s), 0x80 + dc.ids[s]);
            EXPECT_EQ(k.f.get8(k0::MATCH_LETTER + s), s + 1);
            EXPECT_EQ(k.f.get16(k0::MATCH_PALETTE + 2 * s), 16 * s);
        }
        for (uint32_t s = 4; s < 6; ++s) {
            EXPECT_EQ(k.f.get8(k0::MATCH_ID + s), 0xFFu);
            EXPECT_EQ(k.f.get8(k0::MATCH_LETTER + s), 0u);
        }
        // Four entries of each table may change; the palettes are 16-bit, hence 8 bytes.
        k.f.expect_ram_only({{k0::MATCH_ID, k0::MATCH_ID + 4},
                             {k0::MATCH_CPU, k0::MATCH_CPU + 4},
                             {k0::MATCH_LETTER, k0::MATCH_LETTER + 4},
                             {k0::MATCH_PALETTE, k0::MATCH_PALETTE + 8}});
    }
}

}  // namespace
