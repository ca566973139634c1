// The object handler TVS.BIN shares with VS.BIN, run at TVS.BIN's addresses: the deferred set-up on
// TVS.BIN's kind records and routines, the state advance, the release (VS.BIN's code in both: the slot's
// panel, object and sub-task entries cleared) and the states that do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t O = 0x060C1000, PARAMS = 0x060C2000, CHILD = 0x060C3000, PANEL = 0x060C4000;
constexpr uint32_t TVS_HANDLER = 0x06069610, SLOT = 5;

struct module_case {
    const char *name;
    const sh2_module *module;
    const sh2_reloc *map;
};
const module_case MODULES[] = {{"TVS.BIN", &tvs_module, &tvs_reloc}, {"VS.BIN", &vs_module, &vs_reloc}};

// An object of slot 5 in the three kernel tables, in state `state`.
void place(guest_fixture &f, uint16_t state) {
    f.put16(O + act::STATE, state);
    f.put8(O + act::SLOT, SLOT);
    f.put16(O + act::PATTERN, 0x55);
    f.put32(k0::STORY_ACTORS + 4 * SLOT, O);
    f.put32(k0::STORY_SUBTASKS + 4 * SLOT, CHILD);
    f.put32(k0::STORY_PANEL_TABLE + 4 * SLOT, PANEL);
}

// State 2 only advances (nothing else of the handler runs); the next frame releases the object: the
// last draw with pattern 0, then the free as the handler's tail.
TEST(TvsObjectHandler, RemovalAdvancesThenReleases) {
    for (const module_case &mc : MODULES) {
        SCOPED_TRACE(mc.name);
        guest_fixture f(mc.module);
        f.stub(k0::F_0600F0A8, [&](sh2_ctx &c) { EXPECT_EQ(f.get16(c.r[4] + 8), 0u) << "pattern 0 drawn"; });
        f.stub(k0::F_060093FA);
        place(f, 2);
        f.c.r[4] = O;
        f.run(img(mc.map, vs::F_06069238));
        EXPECT_EQ(f.get16(O + act::STATE), 3u);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * SLOT), O) << "still listed during the advance";

        f.c.r[4] = O;
        f.run(img(mc.map, vs::F_06069238));
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].addr, k0::F_0600F0A8);
        EXPECT_EQ(f.calls[0].r[4], O + act::DRAW);
        EXPECT_EQ(f.calls[1].addr, k0::F_060093FA);
        EXPECT_EQ(f.calls[1].r[4], O);
        EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * SLOT), 0u);
        EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * SLOT), 0u);
        EXPECT_EQ(f.get32(k0::STORY_PANEL_TABLE + 4 * SLOT), 0u);
        EXPECT_EQ(f.get16(O + act::PATTERN), 0u);
    }
}

// States past 3 leave the object alone; state 0 waits while the freeze byte is set.
TEST(TvsObjectHandler, IdleStates) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t freeze;
    } rows[] = {{"state 4", 4, 0}, {"state 0xFFFF", 0xFFFF, 0}, {"set-up while frozen", 0, 1}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        place(f, r.state);
        f.put8(k0::STORY_PAUSE, r.freeze);
        f.c.r[4] = O;
        f.run(TVS_HANDLER);
        EXPECT_EQ(f.get16(O + act::STATE), r.state);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * SLOT), O);
    }
}

// The set-up of a type past the switch reads TVS.BIN's kind record, calls TVS.BIN's stats routine of
// a player's or a computer's object and ends in state 1.
TEST(TvsObjectHandler, SetUpOnTheModulesRecordsAndRoutines) {
    for (int8_t party : {0, -1}) {
        SCOPED_TRACE(party ? "computer" : "player");
        guest_fixture f(&tvs_module);
        const uint32_t stats = img(&tvs_reloc, party ? vs::F_0607056C : vs::F_060701E0);
        f.stub(k0::F_06005C04);
        f.stub(stats);
        place(f, 0);
        f.put8(O + act::KIND, 90);
        f.put32(O + act::PARAMS, PARAMS);
        f.put32(PARAMS + 60, 0x0123);
        f.put8(k0::STORY_PARTY + SLOT, static_cast<uint8_t>(party));
        const uint32_t rec = bss(&tvs_reloc, vs::OBJ_TYPE_RECORDS) + 16 * 90;
        f.put32(rec + 0, 0x06011110);
        f.put32(rec + 4, 0x06022220);
        f.put32(rec + 8, 0x06033330);
        f.c.r[4] = O;
        f.run(TVS_HANDLER);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].addr, k0::F_06005C04);
        EXPECT_EQ(f.calls[1].addr, stats);
        EXPECT_EQ(f.calls[1].r[4], O);
        EXPECT_EQ(f.get32(O + act::PATTERN_TABLE), 0x06011110u);
        EXPECT_EQ(f.get32(O + act::ANIM), 0x06022220u);
        EXPECT_EQ(f.get32(O + act::BOXES), 0x06033330u);
        EXPECT_EQ(f.get16(O + act::RESPONSE), 0x0123u);
        EXPECT_EQ(f.get16(O + act::STATE), 1u);
    }
}

}  // namespace
