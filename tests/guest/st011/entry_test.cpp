// The stage entry: its calls in order with their arguments, the characters loaded by the two player
// slots, the three routines stored before the tail jump into GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t LOAD = 0x060B0000;   // the stage resource's load address
constexpr uint32_t FILE_SIZE = 0x1000;  // every resource load "reads" this much

// The rig swaps the routines the entry calls for logging stubs, so a test reads the entry's work
// from f.calls and guest RAM. One stub captures this, so a copied rig would still write to the
// first one's hooks_at_tail.
struct entry_rig {
    guest_fixture f{&st011_module};
    uint32_t hooks_at_tail[3] = {};
    entry_rig() {
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, game::F_06062D58, k0::F_06008714})
            f.stub(a);
        // Answers the address just past the loaded file, which the entry uses for its next load:
        // LOAD gives 0x060B1000, and loading there gives 0x060B2000.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + FILE_SIZE; });
        // Shifts R0 left by R1. A count of 32 or more is handled apart, because a C++ shift that
        // wide on a 32-bit value is undefined.
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[1] >= 32 ? 0 : c.r[0] << c.r[1]; });
        // Samples the three words while the tail call is being made, so a hook stored any later
        // would fail the test.
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // Each directory entry gets its own value at +12, so a logged argument tells which entry
        // it came from: entry 17 gives 0x06071100.
        for (uint32_t e = 0; e < 19; ++e) f.put32(game::RES_DIR + 16 * e + 12, 0x06070000 + 0x100 * e);
        // Starts non-zero, so the 0 read back later must have been written by the entry.
        f.put16(game::CAMERA_418, 0xFFFF);
    }
    void run(int8_t slot1, int8_t slot2, uint32_t colour = 0x20) {
        f.put8(k0::STORY_PARTY + 1, (uint8_t)slot1);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)slot2);
        f.c.r[4] = LOAD;
        f.c.r[5] = colour;
        f.run(0x06098000);
    }
    // The pointers lead into f.calls itself, so they hold only as long as the log is left
    // unchanged.
    std::vector<const call_rec *> calls_to(uint32_t a) const {
        std::vector<const call_rec *> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(&r);
        return v;
    }
};

TEST(St011Entry, CallsInOrderAndTheHooksBeforeTheTail) {
    entry_rig e;
    e.run(-1, -1, 0x30);
    struct step {
        uint32_t addr;
        std::vector<uint32_t> args;  // R4 on
    };
    // With both slots empty, characters 1 and 2 are both loaded, which gives the longest run:
    // resources 15, 1 and 7, then the rest at LOAD + 0x3000. The colour code 0x30 shows up in
    // 0x430, 0x440 and the first F_060620D0 call.
    const step want[] = {
        {game::F_060609EE, {st011::NAME_SPRITES, st011::STAGE_TABLE, st011::SPRITE_COLOURS}},
        {game::F_06060A58, {st011::NAME_CONTAINER, st011::NAME_SCREEN, 0x25E5B000}},
        {game::F_06060EA2, {0x060F0000, 0x0160, 0x0050, 4}},
        {game::F_06060DFE, {LOAD, 15}},
        {game::F_06063B00, {0x06071100, 0x430, 15}},  // directory entry 17 at the colour code + 0x400
        {game::F_06063B00, {0x06071200, 0x440, 15}},  // entry 18 at + 0x410
        {game::F_060620D0, {15, 0x30, 0x40, 0}},
        {game::F_06060DFE, {LOAD + FILE_SIZE, 1}},
        {game::F_06063B00, {0x06070200, 0x560, 15}},
        {game::F_06063B00, {0x06070300, 0x570, 15}},
        {game::F_060620D0, {1, 0x0160, 0x0170, 0}},
        {game::F_06060DFE, {LOAD + 2 * FILE_SIZE, 7}},
        {game::F_06063B00, {0x06070600, 0x580, 15}},
        {game::F_06063B00, {0x06070800, 0x590, 15}},
        {game::F_060620D0, {7, 0x0180, 0x0190, 0}},
        {game::F_060620D0, {2, 0x0180, 0x0190, 0}},
        {game::F_06062D58, {LOAD + 3 * FILE_SIZE, 0x00088800}},
        {k0::F_06008714, {4, 15}},
        {game::F_06061778, {st011::UNTRANSLATED, st011::PLACEMENT_VALUE, st011::MESSAGES}},
    };
    // Must stop the test on a wrong length, as the loop below indexes the log by position.
    ASSERT_EQ(e.f.calls.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i << " to " << gt_hex(want[i].addr));
        const call_rec &r = e.f.calls[i];
        EXPECT_EQ(gt_hex(r.addr), gt_hex(want[i].addr));
        // Compares just the registers listed for the step, so a call with two listed arguments
        // says nothing about R6 and R7.
        for (size_t k = 0; k < want[i].args.size(); ++k) {
            EXPECT_EQ(gt_hex(r.r[4 + k]), gt_hex(want[i].args[k])) << "R" << 4 + k;
        }
    }
    EXPECT_EQ(e.f.get16(game::CAMERA_418), 0u);
    // The tail jump returns to the entry's caller, the hooks already in place.
    EXPECT_EQ(gt_hex(e.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "060994F4");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609D280");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981F8");
    e.f.expect_ram_only(
        {{game::STAGE_ACTOR_ROUTINE, game::STAGE_FRAME_HOOK + 4}, {game::CAMERA_418, game::CAMERA_418 + 2}});
}

TEST(St011Entry, CharactersOfThePlayerSlots) {
    struct row {
        const char *name;
        int8_t slot1, slot2;
        bool first, second;  // characters 1 and 2 loaded
        // Character n clears nibble n - 1 of 0x00088800: 3 takes 0x800, 4 takes 0x8000 and 5 takes
        // 0x80000, so slots 3 and 5 leave 0x00008000. Characters 1 and 2 have no bits here; they
        // show in the two flags instead.
        uint32_t mask;       // the rest, handed to 06062D58
    } rows[] = {
        {"both slots empty", -1, -1, true, true, 0x00088800},
        {"characters 1 and 2", 1, 2, false, false, 0x00088800},
        {"characters 3 and 5", 3, 5, true, true, 0x00008000},
        {"characters 1 and 4", 1, 4, false, true, 0x00080800},
        {"character 2 twice", 2, 2, true, false, 0x00088800},
        {"status 0 clears nothing", 0, 0, true, true, 0x00088800},
        {"characters 6 and 7 clear past nibble 4", 6, 7, true, true, 0x00088800},
        {"status 8 shifts out", 8, 127, true, true, 0x00088800},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_rig e;
        e.run(w.slot1, w.slot2);
        auto loads = e.calls_to(game::F_06060DFE);
        std::vector<uint32_t> resources;
        for (auto *r : loads) resources.push_back(r->r[5]);
        // Resource 15 is expected whatever the slots hold. The length of this list also gives the
        // address of the last load: one resource puts it at LOAD + 0x1000, three at LOAD + 0x3000.
        std::vector<uint32_t> want_res = {15};
        if (w.first) want_res.push_back(1);
        if (w.second) want_res.push_back(7);
        EXPECT_EQ(resources, want_res);
        auto rest = e.calls_to(game::F_06062D58);
        ASSERT_EQ(rest.size(), 1u);
        EXPECT_EQ(gt_hex(rest[0]->r[5]), gt_hex(w.mask));
        EXPECT_EQ(gt_hex(rest[0]->r[4]), gt_hex(LOAD + FILE_SIZE * (uint32_t)want_res.size()))
            << "each load follows the last";
        // Resource 15 and character 1 take one call each, character 2 takes two (for 7 and for 2),
        // so both loaded make 1 + 1 + 2 = 4.
        EXPECT_EQ(e.calls_to(game::F_060620D0).size(), 1u + w.first + 2u * w.second);
    }
}

}  // namespace
