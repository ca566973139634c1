// The actor command runner: one row per command path (the command byte and parameter before and after,
// the calls with their arguments, and what the row checks besides), then the runner's inner entries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_fixture.h"

namespace {

// The runner's record holds one command byte per slot from +12 and one 32-bit parameter per slot
// from +80. The word at +56 is the centre that commands 6 and 11 place actors around.
constexpr uint32_t REC = 0x060C3000u;
constexpr uint32_t ACTOR = 0x060C1000u;
constexpr uint32_t OTHER = 0x060C2000u;   // slot 6's actor
constexpr uint32_t LINKED = 0x060C4000u;  // the actor's linked object
constexpr uint32_t NEW = 0x060C5000u;     // the task records the allocator hands out
// Command 16 reads the fall's acceleration from +20 of this block.
constexpr uint32_t PARAMS = 0x060C6000u;  // the actor's parameter block
// One case offset per command from 2 to 18, so command 2 uses the first entry and command 18 the
// last. Commands 0 and 1 have no entry, and 19 is the first number past the end.
constexpr int16_t OFFSETS[17] = {38,  58,  96,  152,  164,  336,  402,  476, 510,
                                 568, 640, 856, 1000, 1088, 1192, 1252, 1360};

// A fresh guest with the callees stubbed and the actors laid out. The stubs capture this object
// and read its fields when they are called, so a row can change an answer after construction; for
// the same reason a runner must not be copied or moved.
struct runner {
    guest_fixture f{&st201_module};
    // The defaults are the easy answers: animation still running, queue empty, both allocations
    // succeeding. A row's before step overrides one of them to reach the waiting or retrying path.
    uint32_t ended = 0, head = 0, made = NEW, spawned = NEW;
    runner() {
        for (uint32_t a : {game::F_0606C5F0, game::F_06062810, game::F_0606285C, game::F_06062AE8,
                           game::F_06064B84, game::F_060627F0, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, k0::F_060093FA})
            f.stub(a);
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = ended; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        // Bytes rounded up to 128-byte units: the 212 bytes that command 12 asks for give (212 +
        // 127) / 128 = 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // A zero answer means no room, and commands 12 and 18 must then stay as they are and try
        // again next frame.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = made; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { c.r[0] = spawned; });
        // The absolute value, negated as unsigned so that even 0x80000000 stays defined.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The runner finds its case through this table in guest memory, so it has to be written
        // before any run.
        for (int k = 0; k < 17; ++k) f.put16(st201::COMMAND_CASES + 2 * k, (uint16_t)OFFSETS[k]);
        f.fill(REC, REC + 200, 0);
        for (uint32_t a : {ACTOR, OTHER, LINKED, NEW}) f.fill(a, a + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Only slot 6 is filled here. The test adds the row's own actor afterwards, so a row that
        // used slot 6 would replace OTHER.
        f.put32(k0::STORY_ACTORS + 4 * 6, OTHER);
        f.put32(ACTOR + act::PARAMS, PARAMS);
        // The long at +12 links the object that commands 12, 17 and 18 replace and command 13
        // waits for.
        f.put32(ACTOR + 12, LINKED);
        // The centre's X, with 0x1F0 in the high half. Expected positions are offsets from it,
        // such as 0x1F0 - 0x30 = 0x1C0 for actor 2.
        f.put32(REC + 56, 0x01F00000);
    }
};

// Fields left out of a row are checked too: with no calls given the runner must call nothing, and
// with no param_to the parameter must end at 0.
struct row {
    const char *name;
    uint8_t slot, command;
    int32_t param;
    uint8_t action = 0;
    uint32_t channel = 0;
    std::function<void(runner &)> before = nullptr;
    uint8_t command_to = 0;
    int32_t param_to = 0;
    std::vector<uint32_t> calls = {};               // the callees in order
    std::function<void(runner &)> after = nullptr;  // the row's other checks
};

TEST(St201Commands, EachCommandStepsItsActor) {
    // R6 of BURST is the burst's strength. Command 7 passes 3 at 320, and at 64 passes 64 / 32 =
    // 2. It then counts the parameter down and ends only when the result is exactly 0, so 1
    // finishes while 0 goes to -1 and carries on.
    const uint32_t C5F0 = game::F_0606C5F0, BURST = game::F_06062AE8, Q = game::F_06064B84;
    const uint32_t HEAD = game::F_06064C34, COUNT = k0::F_060094F4, ALLOC = k0::F_06009478;
    // clang-format off
    const std::vector<row> rows = {
        {.name = "no command", .slot = 3, .command = 0, .param = 5, .command_to = 0, .param_to = 5},
        {.name = "a finished command", .slot = 3, .command = 1, .param = 5, .command_to = 1, .param_to = 5},
        {.name = "past the table", .slot = 3, .command = 19, .param = 5, .command_to = 19, .param_to = 5},
        {.name = "2 waits for action 16", .slot = 3, .command = 2, .param = 5, .action = 15, .command_to = 2, .param_to = 5},
        {.name = "2: the turn", .slot = 3, .command = 2, .param = 0x123, .action = 16, .command_to = 1, .param_to = 0x123,
         .calls = {game::F_06062810}, .after = [](runner &r) { EXPECT_EQ(r.f.calls[0].r[5], 0x123u); }},
        {.name = "3 from action 1: the stance", .slot = 3, .command = 3, .param = 0, .action = 1, .command_to = 1,
         .calls = {C5F0}, .after = [](runner &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 3u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 2u);
         }},
        {.name = "3 from another action: done only", .slot = 3, .command = 3, .param = 0, .action = 2, .command_to = 1},
        {.name = "4 starts action 4", .slot = 3, .command = 4, .param = 0, .action = 0, .command_to = 4, .calls = {C5F0},
         .after = [](runner &r) { EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 4u); }},
        {.name = "4 waits for the animation", .slot = 3, .command = 4, .param = 0, .action = 4, .command_to = 4,
         .calls = {game::F_0606EFB8}},
        {.name = "4 ends", .slot = 3, .command = 4, .param = 0, .action = 4,
         .before = [](runner &r) { r.ended = 0x100 | 1; }, .command_to = 1, .calls = {game::F_0606EFB8, C5F0},
         .after = [](runner &r) { EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u); }},
        {.name = "5: slot 4 completed", .slot = 3, .command = 5, .param = 0, .command_to = 1, .calls = {game::F_0606285C},
         .after = [](runner &r) { EXPECT_EQ(r.f.calls[0].r[5], 4u); }},
        {.name = "6, actor 2 on channel 3: slot 6 follows", .slot = 2, .command = 6, .param = 0, .channel = 3,
         .command_to = 1, .calls = {C5F0}, .after = [](runner &r) {
             // 0x1F0 - 0x30 = 0x1C0 in the high half.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "01C00000");
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), "00600000");
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u);
             EXPECT_EQ(r.f.get16(ACTOR + act::COLOUR), 0x1000u);
             // On channel 3 the actor in slot 6 gets the same X and colour, although the command
             // was given to slot 2.
             EXPECT_EQ(gt_hex(r.f.get32(OTHER + act::X)), "01C00000");
             EXPECT_EQ(r.f.get16(OTHER + act::COLOUR), 0x1000u);
         }},
        {.name = "6, actor 0", .slot = 0, .command = 6, .param = 0, .command_to = 1, .calls = {C5F0},
         .after = [](runner &r) {
             // Actor 0 stands further out than actor 2: 0x1F0 - 0x70 = 0x180.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "01800000");
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 0u);
             EXPECT_EQ(r.f.get32(OTHER + act::X), 0u) << "not channel 3";
         }},
        {.name = "6, actor 3 is not moved", .slot = 3, .command = 6, .param = 0, .command_to = 1, .calls = {C5F0},
         .after = [](runner &r) { EXPECT_EQ(r.f.get16(ACTOR + act::COLOUR), 0u); }},
        {.name = "7 above 127: a burst of 4", .slot = 3, .command = 7, .param = 320, .command_to = 7, .param_to = 319,
         .calls = {BURST}, .after = [](runner &r) { EXPECT_EQ(r.f.calls[0].r[6], 3u); }},
        {.name = "7 at 64: parameter / 32", .slot = 3, .command = 7, .param = 64, .command_to = 7, .param_to = 63,
         .calls = {BURST}, .after = [](runner &r) { EXPECT_EQ(r.f.calls[0].r[6], 2u); }},
        {.name = "7 at 1: done", .slot = 3, .command = 7, .param = 1, .command_to = 1, .param_to = 0, .calls = {BURST}},
        {.name = "7 at 0 never ends", .slot = 3, .command = 7, .param = 0, .command_to = 7, .param_to = -1, .calls = {BURST}},
        {.name = "8 on channel 2: messages 3 and 9", .slot = 3, .command = 8, .param = 0, .channel = 2, .command_to = 1,
         .calls = {HEAD, Q, Q}, .after = [](runner &r) { EXPECT_EQ(r.f.calls[2].r[4], 9u); }},
        {.name = "8 on channel 255: message 3", .slot = 7, .command = 8, .param = 0, .channel = 255, .command_to = 1,
         .calls = {HEAD, Q}},
        {.name = "8 with the queue busy: done, nothing queued", .slot = 3, .command = 8, .param = 0, .channel = 2,
         .before = [](runner &r) { r.head = 0x10007; }, .command_to = 1, .calls = {HEAD}},
        {.name = "9 on channel 3: both colours restored", .slot = 3, .command = 9, .param = 0, .channel = 3,
         .before = [](runner &r) { r.f.put16(ACTOR + 162, 0x0042); r.f.put16(OTHER + 162, 0x0043); },
         .command_to = 1, .after = [](runner &r) {
             // The colours come back from each actor's own word at +162; the two differ so that a
             // mix-up between the actors would show.
             EXPECT_EQ(r.f.get16(ACTOR + act::COLOUR), 0x42u);
             EXPECT_EQ(r.f.get16(OTHER + act::COLOUR), 0x43u);
         }},
        {.name = "10 on channel 5: the part's bits 10-12 off", .slot = 3, .command = 10, .param = 0, .channel = 5,
         .before = [](runner &r) { r.f.put32(ACTOR + 432, OTHER); r.f.put16(OTHER + act::COLOUR, 0xFFFF); },
         .command_to = 1, .after = [](runner &r) { EXPECT_EQ(r.f.get16(OTHER + act::COLOUR), 0xE3FFu); }},
        {.name = "10 on channel 4: done only", .slot = 3, .command = 10, .param = 0, .channel = 4,
         .before = [](runner &r) { r.f.put32(ACTOR + 432, OTHER); r.f.put16(OTHER + act::COLOUR, 0xFFFF); },
         .command_to = 1, .after = [](runner &r) { EXPECT_EQ(r.f.get16(OTHER + act::COLOUR), 0xFFFFu); }},
        {.name = "11: high above the centre, then 12", .slot = 3, .command = 11, .param = 0, .command_to = 12,
         .param_to = 192, .calls = {C5F0, game::F_060627F0}, .after = [](runner &r) {
             // 0x1F0 + 0x40 = 0x230, to the other side of the centre from actors 0 and 2.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "02300000");
             // Heights grow downwards, so above is negative: 0xFFA0 in the high half is -0x60.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::HEIGHT)), "FFA00000");
             EXPECT_EQ(r.f.get16(ACTOR + act::COLOUR), 0x1000u);
         }},
        {.name = "12 counts down", .slot = 3, .command = 12, .param = 5, .command_to = 12, .param_to = 4, .calls = {BURST}},
        {.name = "12 without room: again next frame", .slot = 3, .command = 12, .param = 0,
         .before = [](runner &r) { r.made = 0; }, .command_to = 12, .calls = {BURST, COUNT, ALLOC}},
        {.name = "12: the linked object, then 13", .slot = 3, .command = 12, .param = 0,
         .before = [](runner &r) { r.f.put32(ACTOR + act::FLOOR, 0x00780000); r.f.put32(ACTOR + act::X, 0x00110000); },
         .command_to = 13, .calls = {BURST, COUNT, ALLOC, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C},
         .after = [](runner &r) {
             // The new object takes over the link, which is what command 13 watches on later
             // frames.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + 12)), gt_hex(NEW));
             // The actor's own height is 0 in this row, so 0x78 can only have come from its floor.
             EXPECT_EQ(gt_hex(r.f.get32(NEW + act::HEIGHT)), "00780000") << "at the actor's floor";
             EXPECT_EQ(gt_hex(r.f.get32(NEW + act::X)), "00110000");
             EXPECT_EQ(r.f.get16(NEW + act::COLOUR), 0x1450u);
             // -4 as a signed word.
             EXPECT_EQ(r.f.get16(NEW + act::DEPTH_BIAS), 0xFFFCu);
             // Call 0 is the burst, so the size request is call 1 and the allocation call 2.
             EXPECT_EQ(r.f.calls[1].r[4], 212u);
             EXPECT_EQ(gt_hex(r.f.calls[2].r[7]), "0607794C");
         }},
        {.name = "13 while the object runs", .slot = 3, .command = 13, .param = 0,
         .before = [](runner &r) { r.f.put16(LINKED + 0, 2); r.f.put16(LINKED + 2, 1); },
         .command_to = 13, .calls = {BURST}},
        {.name = "13: the dive once it ends", .slot = 3, .command = 13, .param = 0,
         .before = [](runner &r) { r.f.put16(LINKED + 0, 2); r.f.put16(LINKED + 2, 2); },
         .command_to = 14, .param_to = 127, .calls = {BURST, C5F0, game::F_060627F0}, .after = [](runner &r) {
             // With 2 in the linked object's first word, a second word of 1 keeps command 13
             // waiting and 2 lets it go on. An object whose words are all zero counts as ended
             // too, as the row after this one shows.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 100u);
             // -0x4000, the same size at which command 15 turns the acceleration round.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VHEIGHT)), "FFFFC000");
             EXPECT_EQ(r.f.get8(k0::ZFX2_SHADOW + 0x101), 0x1Fu);
         }},
        {.name = "13 with the object freed", .slot = 3, .command = 13, .param = 0, .command_to = 14, .param_to = 127,
         .calls = {BURST, C5F0, game::F_060627F0}},
        {.name = "14 at 2: the colour back, then the sway's burst", .slot = 3, .command = 14, .param = 2,
         .before = [](runner &r) { r.f.put16(ACTOR + 162, 0x77); }, .command_to = 14, .param_to = 1,
         .calls = {k0::F_0601BBBC, BURST}, .after = [](runner &r) {
             // The saved colour returns while the count goes from 2 to 1. In this row and the next
             // the burst's R6 equals the parameter after the countdown.
             EXPECT_EQ(r.f.get16(ACTOR + act::COLOUR), 0x77u);
             EXPECT_EQ(r.f.calls[1].r[6], 1u);
         }},
        {.name = "14 at 1: command 15, no burst of more than 0", .slot = 3, .command = 14, .param = 1, .command_to = 15,
         .param_to = 0, .calls = {k0::F_0601BBBC, BURST}, .after = [](runner &r) { EXPECT_EQ(r.f.calls[1].r[6], 0u); }},
        {.name = "15 below zero off the frame bits: no burst", .slot = 3, .command = 15, .param = -1,
         .before = [](runner &r) { r.f.put32(k0::STORY_FRAMES, 0x27); }, .command_to = 15, .param_to = -1,
         .calls = {k0::F_0601BBBC}},
        {.name = "15 below zero on the frame bits", .slot = 3, .command = 15, .param = -1,
         .before = [](runner &r) { r.f.put32(k0::STORY_FRAMES, 0x08); }, .command_to = 15, .param_to = -1,
         .calls = {k0::F_0601BBBC, BURST}},
        {.name = "15 turns the acceleration at 0x4000", .slot = 3, .command = 15, .param = 0,
         .before = [](runner &r) { r.f.put32(ACTOR + act::VHEIGHT, 0xFFFFC100); r.f.put32(ACTOR + act::AHEIGHT, 0xFFFFFF00); },
         .command_to = 15, .calls = {k0::F_0601BBBC, BURST}, .after = [](runner &r) {
             // The speed is stepped first: -0x3F00 - 0x100 = -0x4000. Its size has then reached
             // 0x4000, so the acceleration changes sign from -0x100 to 0x100.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::AHEIGHT)), "00000100");
             // The height started at 0 and moves by the new speed, -0x4000; the old speed would
             // have left 0xFFFFC100.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::HEIGHT)), "FFFFC000");
         }},
        {.name = "16: the fall", .slot = 3, .command = 16, .param = 0,
         .before = [](runner &r) { r.f.put32(PARAMS + 20, 0x2000); }, .command_to = 1, .calls = {C5F0},
         .after = [](runner &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 9u);
             // Copied from +20 of the parameter block, which the before step set to 0x2000.
             EXPECT_EQ(r.f.get32(ACTOR + act::AHEIGHT), 0x2000u);
         }},
        {.name = "17: the effect object", .slot = 3, .command = 17, .param = 0,
         .before = [](runner &r) { r.f.put16(ACTOR + act::SCALE, 0x180); }, .command_to = 1, .param_to = 19,
         .calls = {game::F_06077FFC}, .after = [](runner &r) {
             // Twice the actor's scale: 0x180 becomes 0x300.
             EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), 0x300u);
             EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 65u);
             // The link is made only on success. In the next row nothing is spawned, so command 17
             // stays, though its parameter has already become 19.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + 12)), gt_hex(NEW));
         }},
        {.name = "17 not made: again next frame", .slot = 3, .command = 17, .param = 0,
         .before = [](runner &r) { r.spawned = 0; }, .command_to = 17, .param_to = 19, .calls = {game::F_06077FFC}},
        {.name = "18: the old object freed, the new one linked, then 5", .slot = 3, .command = 18, .param = 0,
         .command_to = 5, .calls = {COUNT, ALLOC, k0::F_060093FA}, .after = [](runner &r) {
             // The old object is freed only after the new one has been allocated. Without room the
             // free is never reached and the actor keeps the object it had.
             EXPECT_EQ(gt_hex(r.f.calls[2].r[4]), gt_hex(LINKED));
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + 12)), gt_hex(NEW));
             // The new object points back at its actor, so the two are linked both ways.
             EXPECT_EQ(gt_hex(r.f.get32(NEW + obj::PARENT)), gt_hex(ACTOR));
             EXPECT_EQ(r.f.get16(NEW + act::COLOUR), 0x1870u);
             EXPECT_EQ(r.f.get16(NEW + 180), 30u);
         }},
        {.name = "18 with no old object: no free", .slot = 3, .command = 18, .param = 0,
         .before = [](runner &r) { r.f.put32(ACTOR + 12, 0); }, .command_to = 5, .calls = {COUNT, ALLOC}},
        {.name = "18 without room", .slot = 3, .command = 18, .param = 0, .before = [](runner &r) { r.made = 0; },
         .command_to = 18, .calls = {COUNT, ALLOC}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Every row starts from a new guest, so no memory or recorded call carries over.
        runner r;
        r.f.put32(k0::STORY_ACTORS + 4 * w.slot, ACTOR);
        r.f.put8(REC + 12 + w.slot, w.command);
        r.f.put32(REC + 80 + 4 * w.slot, (uint32_t)w.param);
        r.f.put8(ACTOR + act::ACTION, w.action);
        // Runs after the row's own values are in place, so it can replace them, but before the
        // registers are loaded and the runner starts.
        if (w.before) w.before(r);
        r.f.c.r[4] = w.slot, r.f.c.r[5] = REC, r.f.c.r[6] = w.channel;
        r.f.run(st201::F_06099840);
        EXPECT_EQ(r.f.get8(REC + 12 + w.slot), w.command_to);
        // The answer is the command byte sign-extended to 32 bits, which keeps it apart from the
        // -1 of an empty slot for the commands used here.
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex((uint32_t)(int32_t)(int8_t)w.command_to))
            << "R0 = the command after";
        EXPECT_EQ((int32_t)r.f.get32(REC + 80 + 4 * w.slot), w.param_to);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) {
            got.push_back(c.addr);
            // The callees listed here are exempt because their R4 is not checked as the actor:
            // sizes, messages, numbers or other objects may go there. A new callee that does not
            // take the actor has to be added to this list.
            if (c.addr != game::F_06064C34 && c.addr != k0::F_060094F4 && c.addr != k0::F_06009478 &&
                c.addr != k0::F_060093FA && c.addr != k0::F_0601BBBC && c.addr != game::F_06077FFC &&
                c.addr != game::F_0606CD04 && c.addr != game::F_0606CD3A && c.addr != game::F_0606CD5C &&
                c.addr != game::F_0606CCFC && c.addr != game::F_06064B84) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACTOR)) << gt_hex(c.addr) << " takes the actor";
            }
        }
        // Compares the whole sequence, so an extra call, a lost one or a changed order fails the
        // row.
        EXPECT_EQ(got, w.calls);
        if (w.after) w.after(r);
    }
}

// The constructor clears the actor table and fills only slot 6, so slot 4 holds a null pointer.
// Command 5 would finish in a single run for a present actor; that it stays at 5 with no calls
// shows the empty slot is noticed before the command is carried out.
TEST(St201Commands, AnEmptySlotAnswersMinusOne) {
    runner r;
    r.f.put8(REC + 12 + 4, 5);
    r.f.c.r[4] = 4, r.f.c.r[5] = REC, r.f.c.r[6] = 0;
    r.f.run(st201::F_06099840);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(r.f.get8(REC + 12 + 4), 5u);
}

}  // namespace
