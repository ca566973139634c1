// The event-script step: the empty slot, the command bytes that select nothing, the dispatch through
// the command table read from the image, and the two exits.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"
#include "stage/command_exit_cases.h"

namespace {

constexpr uint32_t RECORD = 0x060C3000u, ACTOR = 0x060C1000u;

struct step_rig {
    guest_fixture f{&st103_module};
    uint32_t slot;
    explicit step_rig(uint32_t s, int8_t command) : slot(s) {
        f.fill(RECORD, RECORD + 256, 0x5A);
        f.fill(ACTOR, ACTOR + 440, 0x33);
        f.put8(RECORD + 12 + slot, (uint8_t)command);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        // A table of another image: command c's case past every case of this stage's table (the
        // cases are stubbed below).
        for (uint32_t k = 0; k < 53; ++k) f.put16(st103::COMMANDS + 2 * k, 0x2000 + 4 * k);
        f.put16(st103::COMMANDS + 2 * 52, st103::F_0609EAF2 - st103::COMMAND_BASE);  // 54: nothing
        f.c.r[4] = slot, f.c.r[5] = RECORD, f.c.r[6] = 2;
    }
};

// A slot that is empty or holds no command of the table: the byte is answered and nothing is written.
TEST(St103ScriptStep, NothingToRun) {
    struct row {
        const char *name;
        bool empty;
        int8_t command;
        uint32_t r0;
    };
    const row rows[] = {
        {"empty slot whatever the byte", true, 5, 0xFFFFFFFFu},
        {"command 0", false, 0, 0},
        {"command 1, finished", false, 1, 1},
        {"command 55, left the scene", false, 55, 55},
        {"a negative byte", false, -1, 0xFFFFFFFFu},
        {"command 127", false, 127, 127},
        {"command 54 runs its empty case", false, 54, 54},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r(7, w.command);
        if (w.empty) r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
        r.f.run(st103::F_0609CD60);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0));
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
    }
}

// A table value that is no translated case (a case still in the guest code, or another image's table)
// is continued at its case, inside the step's frame: R0 = the table value, the slot, record, party
// position and actor in the frame.
TEST(St103ScriptStep, DispatchThroughTheTable) {
    struct row {
        const char *name;
        int8_t command;
        int16_t value;  // 0: as the rig's table has it
    };
    const row rows[] = {
        {"command 2, the first case", 2, 0},
        {"command 31", 31, 0},
        {"command 53, the last translated table row", 53, 0},
        {"a table value of another image", 9, 0x0400},
        {"a negative table value", 12, -0x20},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r(3, w.command);
        const uint32_t k = (uint32_t)(w.command - 2);
        if (w.value) r.f.put16(st103::COMMANDS + 2 * k, (uint16_t)w.value);
        const uint32_t v = (uint32_t)(int32_t)(int16_t)r.f.get16(st103::COMMANDS + 2 * k);
        const uint32_t at = st103::COMMAND_BASE + v;
        uint32_t sp = 0, r0 = 0;
        std::vector<uint32_t> frame;
        r.f.stub(at, [&](sh2_ctx &c) {
            sp = c.r[15], r0 = c.r[0];
            for (uint32_t o = 20; o <= 40; o += 4) frame.push_back(sh2_bus_rd32(c.r[15] + o));
        });
        const uint32_t entry_sp = r.f.c.r[15];
        r.f.run_raw(st103::F_0609CD60);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(at));
        EXPECT_EQ(gt_hex(r0), gt_hex(v));
        EXPECT_EQ(gt_hex(sp), gt_hex(entry_sp - 44));
        EXPECT_EQ(frame, (std::vector<uint32_t>{ACTOR, 2, RECORD, 3, SH2_SENTINEL_PR, frame[5]}));
    }
}

// The exits: a successor byte written at R2 then read back, or the byte as it stands; the frame
// released either way (ST122.BIN holds both).
TEST(St103ScriptStep, Exits) {
    stage_command_exit_cases::exits({&st103_module, st103::F_0609EAF0, st103::F_0609EAF2});
}

}  // namespace
