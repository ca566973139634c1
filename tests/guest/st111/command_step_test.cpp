// The actor command step: each command's step by the slot's command byte and word, the registers of its
// calls, what it leaves in the command byte, the word and the actor, and the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Calls the command step once per case and compares all that it leaves behind. The slot number
// picks the actor from the STORY_ACTORS table, the command byte at RECORD + 12 + slot and the word
// at RECORD + 80 + 4 x slot, and the role in R6 matters to the message commands. Stubs replace the
// routines it calls and log their registers, so a case can state the exact calls in order. A
// command that takes several frames is covered by several rows, each starting from the state an
// earlier frame would have left.
constexpr uint32_t RECORD = 0x060C3000u, ACTOR = 0x060C1000u, BLOCK = 0x060C2000u;
constexpr uint32_t REF = 0x01000000u;                           // the reference X: 256.0
constexpr uint32_t EDGE = game::CAMERA + cam::EDGE_R;           // the right screen edge
constexpr uint32_t W = game::F_06062970, J = game::F_06062876;  // walk, jump

// One logged call as the table states it. The defaulted equality lets whole vectors be compared,
// so a missing, extra or reordered call fails the row. R7 is not part of it and is checked apart.
struct call {
    uint32_t addr, r4, r5, r6;
    bool operator==(const call &) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// call. Without it a mismatch would print the struct's raw bytes.
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ")";
}

TEST(St111CommandStep, CommandsBySlotAndRole) {
    struct row {
        const char *name;
        uint32_t slot, role;
        uint8_t cmd;
        // Its meaning depends on the command: an X to face for 2, a frame count for 7, 9, 15, 18
        // and 19, and for 16 a mark that the action has been started.
        uint32_t word;
        // Some commands use the actor's action to tell whether they have begun. Command 3 with
        // action 16 makes the starting calls and sets action 3; with action 3 already there it
        // runs the end test instead. Command 9 does the same with action 65.
        uint8_t action;
        // It is also the jump's result: 40 leaves 40 - 8 = 32 in the word for commands 15 and 17.
        // Two values probe how much of R0 counts: 0x100 must not end command 3, whose test looks
        // at the low byte, and 0x10000 must still read as an empty queue.
        uint32_t answer;  // R0 of the walk, the end test, the queue test and the allocation
        std::vector<call> calls;
        // Often the next command of a chain rather than 1. Command 10 on arrival becomes 2 with
        // the reference X in the word, so the next frame turns the actor to face that point; 15
        // becomes 19, which counts down and then becomes 20.
        uint8_t cmd_after;
        uint32_t word_after;
        uint8_t action_after;
        // 16.16 fixed point. Command 5 puts slot 2 at 256.0 - 384.0 = -128.0 and slot 9 at 256.0 +
        // 32.0 = 288.0, both at depth 96.0.
        uint32_t x_after, z_after;
    };
    const uint32_t Z = 0x00300000u;  // the actor's own depth
    const uint32_t X = 0x00500000u;  // its X
    // clang-format off
    const std::vector<row> rows = {
        {"no command (0)", 1, 0, 0, 5, 16, 0, {}, 0, 5, 16, X, Z},
        {"finished (1)", 1, 0, 1, 5, 16, 0, {}, 1, 5, 16, X, Z},
        {"removed (20)", 1, 0, 20, 5, 16, 0, {}, 20, 5, 16, X, Z},
        {"negative (0xFF)", 1, 0, 0xFF, 5, 16, 0, {}, 0xFF, 5, 16, X, Z},
        {"2 standing: faces the word's X", 1, 0, 2, 0x123, 16, 0, {{game::F_06062810, ACTOR, 0x123, 0}}, 1, 0x123, 16, X, Z},
        {"2 not standing: waits", 1, 0, 2, 0x123, 17, 0, {}, 2, 0x123, 17, X, Z},
        {"3 starts action 3", 1, 0, 3, 0, 16, 0, {{game::F_0606C5F0, ACTOR, 0, 0}, {game::F_060627F0, ACTOR, 0, 0}}, 3, 0, 3, X, Z},
        {"3 not ended", 1, 0, 3, 0, 3, 0, {{game::F_0606EFB8, ACTOR, 0, 0}}, 3, 0, 3, X, Z},
        {"3 ended: standing", 1, 0, 3, 0, 3, 1, {{game::F_0606EFB8, ACTOR, 0, 0}, {game::F_0606C5F0, ACTOR, 0, 0}}, 1, 0, 16, X, Z},
        {"3 ended by the low byte only", 1, 0, 3, 0, 3, 0x100, {{game::F_0606EFB8, ACTOR, 0, 0}}, 3, 0, 3, X, Z},
        {"4 marks input slot 4", 1, 0, 4, 0, 16, 0, {{game::F_0606285C, ACTOR, 4, 0}}, 1, 0, 16, X, Z},
        {"5 places slot 2", 2, 0, 5, 0, 16, 0, {{game::F_0606C5F0, ACTOR, 0, 0}}, 1, 0, 16, REF - 0x01800000u, 0x600000},
        {"5 places slot 9, turned", 9, 0, 5, 0, 16, 0, {{game::F_0606C5F0, ACTOR, 0, 0}}, 1, 0, 64, REF + 0x200000u, 0x600000},
        {"5 leaves slot 3", 3, 0, 5, 0, 16, 0, {{game::F_0606C5F0, ACTOR, 0, 0}}, 1, 0, 16, X, Z},
        {"6 jumps slot 1 to the left mark", 1, 0, 6, 0, 16, 0, {{J, ACTOR, REF - 0x400000u, 0}}, 2, REF, 16, X, Z},
        {"6 leaves slot 5", 5, 0, 6, 0, 16, 0, {}, 2, REF, 16, X, Z},
        {"7 counting", 1, 0, 7, 2, 16, 0, {}, 7, 1, 16, X, Z},
        {"7 no block free (word 1)", 1, 0, 7, 1, 16, 0, {{k0::F_060094F4, 212, 0, 0}, {k0::F_06009478, 176, 528, 3}}, 8, 1, 16, X, Z},
        {"7 no block free (word 0)", 1, 0, 7, 0, 16, 0, {{k0::F_060094F4, 212, 0, 0}, {k0::F_06009478, 176, 528, 3}}, 9, 0, 16, X, Z},
        {"7 word 0: the display, command 9", 1, 0, 7, 0, 16, BLOCK,
         {{k0::F_060094F4, 212, 0, 0}, {k0::F_06009478, 176, 528, 3}, {game::F_0606CCFC, BLOCK, 0, 0},
          {game::F_0606CD04, BLOCK + 76, 0, 0}, {game::F_0606CD3A, BLOCK + 100, 0, 0}, {game::F_0606CD5C, BLOCK + 120, 0, 0},
          {game::F_0606C5F0, ACTOR, 0, 0}}, 9, 32, 3, X, Z},
        {"8 standing: action 88", 1, 0, 8, 0, 16, 0, {{game::F_0606C5F0, ACTOR, 0, 0}}, 1, 0, 88, X, Z},
        {"9 counting", 1, 0, 9, 3, 16, 0, {}, 9, 2, 16, X, Z},
        {"9 starts leaving", 1, 0, 9, 0, 16, 0, {{game::F_0606C5F0, ACTOR, 0, 0}, {game::F_060627F0, ACTOR, 0, 0}}, 9, 0, 65, X, Z},
        {"9 already leaving, past the edge: removed", 1, 0, 9, 0, 65, 0, {}, 20, 0, 65, 0x01800000u, Z},
        {"10 walking", 1, 0, 10, 0, 16, 1, {{W, ACTOR, REF - 0x600000u, 0}}, 10, 0, 16, X, Z},
        {"10 arrived", 2, 0, 10, 0, 16, 0, {{W, ACTOR, REF - 0x600000u, 0x600000}}, 2, REF, 16, X, Z},
        {"10 slot 5 has no mark", 5, 0, 10, 0, 16, 0, {}, 10, 0, 16, X, Z},
        {"11 jumps slot 8 in at its depth", 8, 0, 11, 0, 16, 0, {{J, ACTOR, REF + 0x400000u, Z}}, 2, REF - 0x400000u, 16, X, Z},
        {"12 role 1", 1, 1, 12, 0, 16, 0, {{game::F_06064BAA, 2, 0, 0}, {game::F_06064B84, 8, 0, 0}, {game::F_06064B84, 10, 0, 0}, {game::F_06064B84, 11, 0, 0}}, 1, 0, 16, X, Z},
        {"12 role 2", 1, 2, 12, 0, 16, 0, {{game::F_06064BAA, 3, 0, 0}, {game::F_06064B84, 9, 0, 0}, {game::F_06064B84, 10, 0, 0}, {game::F_06064B84, 12, 0, 0}}, 1, 0, 16, X, Z},
        {"12 role 4, the queue empty", 1, 4, 12, 0, 16, 0x10000, {{game::F_06064C34, 0, 0, 0}, {game::F_06064B84, 5, 0, 0}, {game::F_06064B84, 7, 0, 0}, {game::F_06064B84, 10, 0, 0}}, 1, 0, 16, X, Z},
        {"12 role 3, a message pending", 1, 3, 12, 0, 16, 2, {{game::F_06064C34, 0, 0, 0}}, 1, 0, 16, X, Z},
        {"12 another role still finishes", 1, 255, 12, 0, 16, 0, {}, 1, 0, 16, X, Z},
        {"13 slot 10 to its mark at its depth", 10, 0, 13, 7, 16, 0, {{J, ACTOR, REF - 0x500000u, Z}}, 2, 7, 16, X, Z},
        {"14 role 2", 1, 2, 14, 0, 16, 0, {{game::F_06064BAA, 15, 0, 0}}, 17, 0, 16, X, Z},
        {"14 role 1, role 2's slot without a player", 1, 1, 14, 0, 16, 0, {{game::F_06064BAA, 14, 0, 0}}, 17, 0, 16, X, Z},
        {"14 role 5, the queue empty", 1, 5, 14, 0, 16, 0, {{game::F_06064C34, 0, 0, 0}, {game::F_06064B84, 13, 0, 0}}, 17, 0, 16, X, Z},
        {"14 a slot without a player", 2, 2, 14, 0, 16, 0, {}, 17, 0, 16, X, Z},
        {"15 counting", 1, 0, 15, 4, 16, 0, {}, 15, 3, 16, X, Z},
        {"15 jumps away", 1, 0, 15, 0, 16, 40, {{J, ACTOR, 0x01000000u + 0x01800000u, Z}}, 19, 32, 16, X, Z},
        {"17 jumps away", 1, 0, 17, 0, 16, 40, {{J, ACTOR, 0x01000000u + 0x01800000u, Z}}, 18, 32, 16, X, Z},
        {"16 starts action 107, not ended", 1, 0, 16, 0, 16, 0, {{vs::F_0606C15E, ACTOR, 0, 0}, {game::F_0606EFB8, ACTOR, 0, 0}}, 16, 1, 16, X, Z},
        {"16 ended", 1, 0, 16, 1, 107, 1, {{game::F_0606EFB8, ACTOR, 0, 0}, {game::F_0606C5F0, ACTOR, 0, 0}, {game::F_060627F0, ACTOR, 0, 0}}, 1, 1, 9, X, Z},
        {"18 counting", 1, 0, 18, 2, 16, 0, {}, 18, 1, 16, X, Z},
        {"18 stops", 1, 0, 18, 1, 16, 0, {{game::F_060627F0, ACTOR, 0, 0}}, 1, 0, 16, X, Z},
        {"19 counting", 1, 0, 19, 2, 16, 0, {}, 19, 1, 16, X, Z},
        {"19 removed", 1, 0, 19, 1, 16, 0, {}, 20, 0, 16, X, Z},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        f.fill(RECORD, RECORD + 240, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * w.slot, ACTOR);
        f.put8(RECORD + 12 + w.slot, w.cmd);
        f.put32(RECORD + 80 + 4 * w.slot, w.word);
        f.put32(RECORD + 56, REF);
        f.put8(ACTOR + act::ACTION, w.action);
        // No row expects 0x7F afterwards, so the motion checks further down prove a write even
        // where the result is 0.
        f.put8(ACTOR + act::MOTION, 0x7F);
        // The row's name takes part in the set-up: only the command 9 row with action 65 starts at
        // 384.0, which is 128.0 past the right edge set below. Renaming that row would put the
        // actor back at 80.0, inside the screen.
        f.put32(ACTOR + act::X, w.name[0] == '9' && w.action == 65 ? 0x01800000u : X);
        f.put32(ACTOR + act::DEPTH, Z);
        f.put32(ACTOR + act::HEIGHT, 0x00A00000u);
        // The jumps away in commands 15 and 17 aim 384.0 beyond this edge: 256.0 + 384.0 = 640.0.
        f.put32(EDGE, 0x01000000u);
        // Names slot 2 as the fixed slot that command 14 looks up for role 1. The next line gives
        // slot 2 a negative party byte, meaning no player, while slots 0 and 1 get zero. Both are
        // needed for role 1 to send message 14, and slot 2's own row relies on the negative byte
        // to send nothing.
        f.put32(game::FIXED_SLOTS + 4, 2);
        for (uint32_t s = 0; s < 3; ++s) f.put8(k0::STORY_PARTY + s, s == 2 ? 0x80 : 0);
        for (uint32_t a : {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_0606285C,
                           game::F_06064BAA, game::F_06064B84, vs::F_0606C15E, k0::F_060094F4,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });  // R4 is the callee's
        for (uint32_t a :
             {game::F_06062970, game::F_0606EFB8, game::F_06064C34, k0::F_06009478, game::F_06062876})
            f.stub_ret(a, w.answer);
        // This answer has to turn up as R6 of the F_06009478 call, which is the 3 in command 7's
        // rows.
        f.stub_ret(k0::F_060094F4, 3);
        f.c.r[4] = w.slot, f.c.r[5] = RECORD, f.c.r[6] = w.role;
        f.run(st111::F_06099D08);
        EXPECT_EQ(f.c.r[0], (uint32_t)(int32_t)(int8_t)w.cmd_after) << "the command byte, sign-extended";
        EXPECT_EQ(f.get8(RECORD + 12 + w.slot), w.cmd_after);
        EXPECT_EQ(gt_hex(f.get32(RECORD + 80 + 4 * w.slot)), gt_hex(w.word_after));
        EXPECT_EQ(f.get8(ACTOR + act::ACTION), w.action_after);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::DEPTH)), gt_hex(w.z_after));
        // Registers a routine does not take hold leftovers, so they are logged as 0 to match the
        // table. R5 is kept for five routines, R6 only for the walk, the jump and F_06009478, and
        // R4 is dropped for the queue test alone.
        std::vector<call> got;
        for (const call_rec &r : f.calls) {
            const bool args = r.addr == W || r.addr == J || r.addr == game::F_06062810 ||
                              r.addr == game::F_0606285C || r.addr == k0::F_06009478;
            got.push_back(
                {r.addr, r.addr == game::F_06064C34 ? 0 : r.r[4], args ? r.r[5] : 0,
                 r.addr == k0::F_06009478
                     ? r.r[6]
                     : (args && r.addr != game::F_06062810 && r.addr != game::F_0606285C ? r.r[6] : 0)});
            if (r.addr == J) {
                EXPECT_EQ(r.r[7], 0u) << "frames from the distance";
            }
            if (r.addr == k0::F_06009478) {
                EXPECT_EQ(gt_hex(r.r[7]), gt_hex(game::F_060776F8));
            }
        }
        EXPECT_EQ(got, w.calls);
        const std::string name = w.name;
        // These checks also go by row name, so a renamed row would silently lose its motion check.
        if (name == "16 ended" || name == "18 stops") {
            EXPECT_EQ(f.get8(ACTOR + act::MOTION), name == "16 ended" ? 1u : 0u);
        }
        // Only rows that reach 20 in this call are meant. The row that starts at 20 does nothing,
        // so its state stays 0.
        if (w.cmd_after == 20 && w.cmd != 20) {
            EXPECT_EQ(f.get16(ACTOR + act::STATE), 2u) << "the actor's task leaves";
        }
    }
}

// Command 7's display above the actor, and an empty slot.
TEST(St111CommandStep, DisplayFieldsAndEmptySlot) {
    guest_fixture f{&st111_module};
    f.fill(RECORD, RECORD + 240, 0);
    f.fill(ACTOR, ACTOR + 440, 0);
    // The filler shows that the fields expected to be 0, such as the kind and the facing, are
    // really written and not just left over from a cleared block.
    f.fill(BLOCK, BLOCK + 212, 0xEE);
    f.put32(k0::STORY_ACTORS + 4, ACTOR);
    // Slot 1's command byte, 12 + 1. Its word stays 0 from the fill, so command 7 builds the
    // display at once instead of counting.
    f.put8(RECORD + 13, 7);
    f.put32(ACTOR + act::X, 0x00500000);
    f.put32(ACTOR + act::HEIGHT, 0x00A00000);
    f.put32(ACTOR + act::DEPTH, 0x00300000);
    for (uint32_t a : {game::F_0606C5F0, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                       game::F_0606CD5C})
        f.stub(a);
    // A non-zero answer is a free block. With 0 the step skips the display and the actor's action,
    // as the rows without a block show.
    f.stub_ret(k0::F_06009478, BLOCK);
    f.c.r[4] = 1, f.c.r[5] = RECORD, f.c.r[6] = 1;
    f.run(st111::F_06099D08);
    EXPECT_EQ(f.get8(BLOCK + act::KIND), 0u);
    EXPECT_EQ(f.get8(BLOCK + 91), 60u);
    EXPECT_EQ(f.get16(BLOCK + 180), 30u);
    EXPECT_EQ(f.get16(BLOCK + act::COLOUR), 144u);
    EXPECT_EQ(gt_hex(f.get32(BLOCK + act::X)), "00500000");
    EXPECT_EQ(gt_hex(f.get32(BLOCK + act::HEIGHT)), "00580000") << "72.0 above the actor";
    EXPECT_EQ(gt_hex(f.get32(BLOCK + act::DEPTH)), "00300000");
    EXPECT_EQ(f.get16(BLOCK + act::SCALE), 0x100u);
    EXPECT_EQ(f.get8(BLOCK + act::FACING), 0u);
    EXPECT_EQ(f.get16(BLOCK + act::DEPTH_BIAS), 4u);
    EXPECT_EQ(f.get8(ACTOR + act::MOTION), 2u);

    // Slot 4 has a null actor pointer. The record is filled with 0x33, so the command byte is not
    // 0 and the early way out must come from the pointer.
    guest_fixture e{&st111_module};
    e.fill(RECORD, RECORD + 240, 0x33);
    e.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    e.c.r[4] = 4, e.c.r[5] = RECORD, e.c.r[6] = 255;
    e.run(st111::F_06099D08);
    // -1 here is not a command byte: the byte in the record is 0x33 and stays so.
    EXPECT_EQ(e.c.r[0], 0xFFFFFFFFu);
    EXPECT_TRUE(e.calls.empty());
    // No range is allowed to change, so an empty slot must leave the record and the rest of RAM as
    // they were.
    e.expect_ram_only({});
}

}  // namespace
