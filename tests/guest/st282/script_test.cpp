// The event-script step: one step of each command on a slot's actor, the formation points, the effect
// shower with its objects, the bursts and the fade, the appearance, the approach and the strike.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "st282_rig.h"

namespace {

// Drives the guest routine F_06099B9C one call at a time over guest memory laid out by hand, with
// the helpers it calls stubbed. The rig writes the handler table, one event record and one actor;
// a test then sets a slot's command byte and word, steps, and compares R0, guest memory and the
// recorded calls. What lasts between steps lives in guest memory: the command byte at REC + 12 +
// slot, its word at REC + 80 + 4 * slot, and the actor. Tests therefore either let one command
// lead into the next or write a command back to enter a chosen branch.
constexpr uint32_t REC = 0x060C3000;     // the event record
constexpr uint32_t ACTOR = 0x060C4000;   // the scripted actor
constexpr uint32_t OBJ = 0x060C5000;     // an object the step creates
constexpr uint32_t OTHER = 0x060C6000;   // the actor of another slot
constexpr uint32_t CENTRE = 0x01F00000;  // the scene centre X
constexpr uint32_t ZFX2_EC = 0x060288F4, ZFX2_100 = 0x06028908;

// The image's command table: the handlers of commands 2 to 22 from the table's base.
void command_table(guest_fixture &f) {
    // The order is the command number: entry 0 is command 2 and entry 20 is command 22, so an
    // address inserted or dropped here shifts the handlers of all later commands.
    const uint32_t at[] = {0x06099C2E, 0x06099C48, 0x06099C7A, 0x06099C98, 0x06099CBE, 0x06099D6A,
                           0x06099DE8, 0x06099E40, 0x06099E88, 0x06099F6C, 0x06099FD2, 0x0609A04A,
                           0x0609A0B0, 0x0609A104, 0x0609A13C, 0x0609A1FC, 0x0609A24C, 0x0609A2B2,
                           0x0609A334, 0x0609A3CE, 0x0609A3D4};
    for (uint32_t i = 0; i < 21; ++i)
        f.put16(st282::COMMANDS + 2 * i, (uint16_t)(at[i] - st282::COMMAND_BASE));
}

// Holds the fixture and the values the stubs hand back. The stubs capture this and read the fields
// when called, so a test can change walk_result, alloc, queue_head or finished between steps; a
// copied or moved rig would leave them reading the old object.
struct script_rig {
    guest_fixture f{&st282_module};
    // The defaults mean: still walking, allocation succeeds, queue free, action not finished. An
    // alloc of 0 stands for a failed allocation, and a non-zero queue_head for a busy queue.
    uint32_t walk_result = 1, alloc = OBJ, queue_head = 0, finished = 0;
    explicit script_rig(uint32_t slot = 0) {
        st282_runtime(f);
        command_table(f);
        for (uint32_t a : {game::F_06062810, game::F_0606C5F0, game::F_06062AE8, game::F_060627F0,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_06064B84, game::F_0606C15E, game::F_0606F434})
            f.stub(a);
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_result; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = finished; });
        // Halving the argument gives a predictable result, so the positions of the shower objects
        // can be worked out exactly.
        f.stub(game::F_06063504, [](sh2_ctx &c) { c.r[0] = c.r[4] / 2; });
        // The fixed 3 is recognisable later: the shower test expects it back in R6 of the
        // allocation call.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        f.fill(REC, REC + 128, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        // Clearing the whole actor table leaves the tested slot as the only filled entry. Tests
        // that need a second actor add it themselves, and the approach test relies on slot 8 being
        // empty at first.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        f.put32(REC + 56, CENTRE);
    }
    // Runs one step with the slot in R4, the record in R5 and the index in R6, and returns R0. The
    // call list is cleared first, so later checks see the calls of this step alone, while guest
    // memory carries over.
    uint32_t step(uint32_t slot, uint32_t index) {
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = index;
        f.run(st282::F_06099B9C);
        return f.c.r[0];
    }
    // Lists the called addresses in order. Calls to F_0601B6A0 are left out, so the expected lists
    // need not name them; f.calls still holds the full record with the registers.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B6A0) v.push_back(c.addr);
        return v;
    }
};

TEST(St282Script, OneStepPerCommand) {
    struct row {
        const char *name;
        uint32_t slot, index;
        int8_t cmd;
        uint8_t action;
        uint32_t word;
        // The commands are signed bytes, so the -2 row also shows that R0 comes back
        // sign-extended, as 0xFFFFFFFE rather than 0xFE.
        int8_t after;
        uint8_t action_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t TURN = game::F_06062810, RESET = game::F_0606C5F0, STOP = game::F_060627F0;
    const uint32_t QHEAD = game::F_06064C34, QUEUE = game::F_06064B84, END = game::F_0606EFB8;
    // clang-format off
    const row rows[] = {
        {"command 1: resting", 0, 0, 1, 16, 0, 1, 16, {}},
        {"command 0: resting", 0, 0, 0, 16, 0, 0, 16, {}},
        {"command 23: no handler", 0, 0, 23, 16, 0, 23, 16, {}},
        {"a negative command: no handler", 0, 0, -2, 16, 0, -2, 16, {}},
        {"2 standing: turned", 0, 0, 2, 16, 0x300000, 1, 16, {TURN}},
        {"2 not standing: waits", 0, 0, 2, 3, 0, 2, 3, {}},
        {"3: into action 4", 1, 1, 3, 16, 0, 3, 4, {RESET}},
        {"3 in action 4, not finished: waits", 1, 1, 3, 4, 0, 3, 4, {END}},
        {"4 for slot 0's index: standing", 0, 0, 4, 9, 0, 1, 16, {RESET, STOP}},
        {"4 for a character: action 1", 1, 2, 4, 9, 0, 1, 1, {RESET, STOP}},
        {"5 from action 1: action 3", 1, 1, 5, 1, 0, 1, 3, {RESET}},
        {"5 in another action: done anyway", 1, 1, 5, 4, 0, 1, 4, {}},
        {"8: walking", 0, 0, 8, 16, 0, 8, 2, {RESET, STOP}},
        {"8 already walking", 0, 0, 8, 2, 0, 8, 2, {}},
        {"13 with the queue free: the line", 2, 3, 13, 16, 0, 1, 16, {QHEAD, QUEUE}},
        {"13 for index 0: no line", 0, 0, 13, 16, 0, 1, 16, {QHEAD}},
        {"14 present: the later line", 2, 3, 14, 16, 0, 1, 16, {QHEAD, QUEUE}},
        {"15 first step: turned away", 7, 255, 15, 16, 0, 15, 16, {game::F_0606C15E}},
        {"15 standing again: the formation", 7, 255, 15, 16, 1, 7, 16, {}},
        {"15 not yet standing", 7, 255, 15, 107, 1, 15, 107, {}},
        {"17 without a hit: waits", 8, 255, 17, 16, 0, 17, 16, {}},
        {"21: held", 0, 0, 21, 16, 0, 21, 16, {}},
        {"22 for another index: done", 5, 4, 22, 16, 0, 1, 16, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row keeps the actor, the record and the calls of one row from leaking
        // into the next.
        script_rig r(w.slot);
        r.f.put8(REC + 12 + w.slot, (uint8_t)w.cmd);
        r.f.put32(REC + 80 + 4 * w.slot, w.word);
        r.f.put8(ACTOR + act::ACTION, w.action);
        r.f.put8(k0::STORY_PARTY + w.slot, 0);
        EXPECT_EQ((int32_t)r.step(w.slot, w.index), (int32_t)w.after) << "R0 = the command after";
        EXPECT_EQ((int8_t)r.f.get8(REC + 12 + w.slot), w.after);
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), w.action_after);
        EXPECT_EQ(r.called(), w.calls);
        // Apart from the two queue routines, which are not given an actor, each recorded call must
        // have the scripted actor in R4.
        for (const call_rec &c : r.f.calls)
            if (c.addr != QHEAD && c.addr != QUEUE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACTOR));
            }
        if (w.cmd == 2 && w.after == 1) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00300000") << "toward the word";
        }
        // calls[0] is the queue check and calls[1] the line itself. The index 0 row stops after
        // the check, so it has no second entry to look at.
        if (w.cmd == 13 && w.after == 1 && w.index == 3) {
            EXPECT_EQ(r.f.calls[1].r[4], 4u) << "index + 1";
        }
        if (w.cmd == 14 && w.index == 3) {
            EXPECT_EQ(r.f.calls[1].r[4], 12u) << "index + 9";
        }
        if (w.cmd == 8 && w.action == 16) {
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00014000");
        }
    }
    // An empty actor-table entry: -1, the command left.
    script_rig r(0);
    // With no actor the step must return before doing anything: the command 5 stays in the record,
    // and the raw call list, unfiltered here, is empty.
    r.f.put32(k0::STORY_ACTORS, 0);
    r.f.put8(REC + 12, 5);
    EXPECT_EQ(r.step(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(r.f.get8(REC + 12), 5u);
    EXPECT_TRUE(r.f.calls.empty());
}

// The one-shot lines are dropped while the queue is busy or the slot's character is absent.
TEST(St282Script, LinesDroppedWhenBusyOrAbsent) {
    struct row {
        const char *name;
        int8_t cmd;
        uint32_t head;
        int8_t party;
        size_t queued;
    } rows[] = {{"13 busy", 13, 5, 0, 0},
                {"14 busy", 14, 5, 0, 0},
                {"14 absent", 14, 0, -1, 0},
                {"14 free", 14, 0, 2, 1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r(3);
        r.queue_head = w.head;
        r.f.put8(k0::STORY_PARTY + 3, (uint8_t)w.party);
        r.f.put8(REC + 12 + 3, (uint8_t)w.cmd);
        // A dropped line is not retried: the command moves on to 1 whether or not it was queued,
        // so a script never stalls on a busy queue or an absent character.
        EXPECT_EQ(r.step(3, 2), 1u) << "done either way";
        EXPECT_EQ(calls_to(r.f, game::F_06064B84).size(), w.queued);
    }
}

TEST(St282Script, PlacementAndFormationBySlot) {
    struct row {
        uint32_t slot;
        int8_t place_after;
        // The subtraction may wrap: for slot 0, 0x01F00000 - 0x02000000 is 0xFFF00000, which is
        // -0x00100000 as a signed position.
        uint32_t x, z;    // the placement (0: unchanged)
        uint32_t wx, wz;  // the formation point
    } rows[] = {
        {0, 8, CENTRE - 0x02000000, 0, CENTRE - 0x00A00000, 0},
        {1, 8, CENTRE - 0x01C00000, 0, CENTRE - 0x00600000, 0},
        {2, 8, CENTRE - 0x01C00000, 0x00600000, CENTRE - 0x00400000, 0x00600000},
        {3, 1, 0x11, 0x22, CENTRE - 0x00800000, 0x00600000},
        {4, 1, 0x11, 0x22, CENTRE - 0x00300000, 0x00C00000},
        {5, 1, 0x11, 0x22, CENTRE - 0x00700000, 0x00C00000},
        {7, 1, CENTRE + 0x00600000, 0, CENTRE + 0x00800000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        script_rig r(w.slot);
        // These seeds tell a written position from an untouched one. Slots 3 to 5 expect 0x11 and
        // 0x22 back, so command 6 left them where they were, while a z of 0 is a depth really
        // written over 0x22.
        r.f.put32(ACTOR + act::X, 0x11);
        r.f.put32(ACTOR + act::DEPTH, 0x22);
        r.f.put8(ACTOR + act::ACTION, 9);
        r.f.put8(REC + 12 + w.slot, 6);
        EXPECT_EQ((int32_t)r.step(w.slot, w.slot), w.place_after);
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(w.z));
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), w.slot == 7 ? 0u : 9u) << "slot 7 reset into action 0";
        // Command 6 has just replaced itself with 8 or 1, so 7 is written by hand to test the walk
        // for the same slot and actor.
        r.f.put8(REC + 12 + w.slot, 7);
        r.walk_result = 1;
        EXPECT_EQ(r.step(w.slot, w.slot), 7u) << "still walking";
        const auto walk = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walk.size(), 1u);
        EXPECT_EQ(gt_hex(walk[0].r[5]), gt_hex(w.wx));
        EXPECT_EQ(gt_hex(walk[0].r[6]), gt_hex(w.wz));
        r.walk_result = 0;
        EXPECT_EQ(r.step(w.slot, w.slot), 2u) << "arrived: the turn next";
        // The centre goes into the word because command 2, which comes next, turns the actor
        // toward its word.
        EXPECT_EQ(gt_hex(r.f.get32(REC + 80 + 4 * w.slot)), gt_hex(CENTRE));
    }
    // The third character's placement takes slot 6's actor along.
    script_rig r(3);
    r.f.put32(k0::STORY_ACTORS + 4 * 6, OTHER);
    r.f.put32(ACTOR + act::X, 0x123);
    r.f.put32(ACTOR + act::DEPTH, 0x456);
    // REC + 15 is the command byte of slot 3. Command 6 does not move that slot's own actor, but
    // copies its X and depth to the actor in slot 6.
    r.f.put8(REC + 15, 6);
    r.step(3, 3);
    EXPECT_EQ(gt_hex(r.f.get32(OTHER + act::X)), "00000123");
    EXPECT_EQ(gt_hex(r.f.get32(OTHER + act::DEPTH)), "00000456");
}

// Command 10 counts 64 frames down with an object on every eighth frame, then 11 bursts until its word
// runs out and starts the fade, which 12 runs to its end.
TEST(St282Script, ShowerBurstsAndFade) {
    script_rig r(7);
    r.f.put8(REC + 19, 10);
    r.f.put32(ACTOR + act::X, 0x00500000);
    r.f.put32(ACTOR + act::DEPTH, 0x00300000);
    r.f.put8(ACTOR + act::BIT, 9);
    r.f.put16(ACTOR + 162, 0x0042);
    EXPECT_EQ(r.step(7, 255), 11u) << "word 0: 64 frames of shower next";
    EXPECT_EQ(r.f.get32(REC + 108), 64u);
    // The step with word 0 set the word to 64 and moved on to 11. Putting 10 back keeps the 64, so
    // the loop below goes through the countdown.
    r.f.put8(REC + 19, 10);
    size_t objects = 0;
    for (uint32_t frame = 0; frame < 64; ++frame) {
        r.f.put32(k0::STORY_FRAMES, frame);
        r.alloc = frame == 8 ? 0 : OBJ;  // one failed allocation
        // Refilling the object on each frame wipes the colour of the last one, so 0x1460 is
        // counted only when this very frame set up an object.
        r.f.fill(OBJ, OBJ + 320, 0xEE);
        r.step(7, 255);
        objects += r.f.get16(OBJ + act::COLOUR) == 0x1460;
        if (frame == 16) {
            const auto a = calls_to(r.f, k0::F_06009478);
            ASSERT_EQ(a.size(), 1u);
            EXPECT_EQ(a[0].r[4], 176u);
            EXPECT_EQ(a[0].r[5], 528u);
            EXPECT_EQ(a[0].r[6], 3u);
            EXPECT_EQ(gt_hex(a[0].r[7]), "0607D306");
            EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_060094F4)[0].r[4]), "00000140");
            // Frames 0 to 16 are 17 steps, so the word is 47. X is then 0x00500000 + 0x00178000 =
            // 0x00678000, and the depth 0x00300000 + 0x0007D555 = 0x0037D555; the offsets shrink
            // as the word runs down.
            const uint32_t wd = 64 - 17;  // the word after this frame's count
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x00500000 + (wd << 15)));
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), gt_hex(0x00300000 + ((wd << 16) / 3) / 2));
            EXPECT_EQ(r.f.get32(OBJ + act::HEIGHT), 0u);
            EXPECT_EQ(r.f.get8(OBJ + act::BIT), 9u);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(ACTOR));
            EXPECT_EQ(r.f.get16(OBJ + act::MODE_TIMER), 0x20u);
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
        }
    }
    // Frames 0, 8, 16 up to 56 make eight attempts, and the one at frame 8 is refused, which
    // leaves seven.
    EXPECT_EQ(objects, 7u) << "every eighth frame, one allocation failing";
    EXPECT_EQ(r.f.get32(REC + 108), 0u);
    EXPECT_EQ(r.step(7, 255), 11u) << "word 0 again: the bursts";
    // Shortens the 64 burst steps to two: the first leaves the word at 1 and stays in 11, the
    // second brings it to 0 and starts the fade.
    r.f.put32(REC + 108, 2);
    r.f.put16(ZFX2_EC, 0x0311);
    r.f.put16(ZFX2_100, 0xAB55);
    EXPECT_EQ(r.step(7, 255), 11u);
    EXPECT_EQ(calls_to(r.f, game::F_06062AE8)[0].r[6], 3u) << "four effects";
    EXPECT_EQ(r.step(7, 255), 12u) << "the word out: the fade";
    EXPECT_EQ(gt_hex(r.f.get16(ZFX2_EC)), "00000211");
    // Only the low byte changes, from 0x55 to 0x1F; the 0xAB above it must survive, as it must in
    // the fade rows below.
    EXPECT_EQ(gt_hex(r.f.get16(ZFX2_100)), "0000AB1F");
    EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u);
    EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
    EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::COLOUR)), "00001000");
    EXPECT_EQ(r.f.get32(REC + 108), 255u);
    // The fade: a 64th of the word in effects; the level a quarter of it below 128.
    struct fade_row {
        uint32_t w, effects_r6;
        // Both values come from the word before it is counted down. 128 gives 128 / 64 - 1 = 1 and
        // is not yet below 128, so no level is written; 127 gives 0 and level 127 / 4 = 31. Below
        // 64 the effect argument becomes -1.
        uint16_t level;  // 0xFFFF: not written
    } fades[] = {{255, 2, 0xFFFF}, {128, 1, 0xFFFF}, {127, 0, 31}, {63, 0xFFFFFFFF, 15}, {3, 0xFFFFFFFF, 0}};
    for (const fade_row &w : fades) {
        SCOPED_TRACE(w.w);
        r.f.put32(REC + 108, w.w);
        // Restoring 0x55 before each step lets an unwritten level show up as 0x55 instead of the
        // value left by the row before.
        r.f.put16(ZFX2_100, 0xAB55);
        EXPECT_EQ(r.step(7, 255), 12u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062AE8)[0].r[6]), gt_hex(w.effects_r6));
        EXPECT_EQ(gt_hex(r.f.get16(ZFX2_100)), gt_hex(w.level == 0xFFFF ? 0xAB55u : 0xAB00u | w.level));
    }
    r.f.put32(REC + 108, 1);
    EXPECT_EQ(r.step(7, 255), 1u) << "the fade's end";
    // The 0x0042 was put at ACTOR + 162 at the start of the test; the fade ran with colour 0x1000
    // in the meantime.
    EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::COLOUR)), "00000042") << "the saved colour back";
}

// Command 16 creates the glow object (retried while the allocation fails) and grows for 64 frames; 17
// waits for a hit; 18 and 19 wait out their word, run at slot 8's actor and strike.
TEST(St282Script, AppearanceApproachAndStrike) {
    script_rig r(8);
    r.f.put8(REC + 20, 16);
    r.f.put16(ACTOR + act::DEPTH_BIAS, 10);
    r.f.put32(ACTOR + act::FLOOR, 0x00990000);
    r.alloc = 0;
    EXPECT_EQ(r.step(8, 255), 16u);
    // If the word counted on without an object, the growth would run with nothing created. Holding
    // it at 0 makes the next step try the allocation again.
    EXPECT_EQ(r.f.get32(REC + 112), 0u) << "the word waits for the object";
    r.alloc = OBJ;
    // 212 is 0xD4, the size the step asks for, so each field checked below must have been written
    // by the step and not left at zero by chance.
    r.f.fill(OBJ, OBJ + 212, 0xEE);
    EXPECT_EQ(r.step(8, 255), 16u);
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478)[0].r[7]), "06077D06");
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_060094F4)[0].r[4]), "000000D4");
    EXPECT_EQ(gt_hex(r.f.get32(ACTOR + 12)), gt_hex(OBJ));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(CENTRE));
    EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1450u);
    EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x180u);
    // Four less than the actor's own bias of 10.
    EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 6u);
    EXPECT_EQ(gt_hex(r.f.get32(ACTOR + 216)), gt_hex(CENTRE));
    EXPECT_EQ(gt_hex(r.f.get32(ACTOR + 224)), "00990000");
    EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.f.get32(REC + 112), 1u);
    EXPECT_EQ(r.f.get16(ACTOR + act::STRETCH_X), 4u);
    // One growing step is already done, so these 62 bring the word to 63 and the next step is the
    // 64th. The stretch gains 4 a step, from 4 at the first to 256 at the last.
    for (int i = 2; i < 64; ++i) {
        EXPECT_EQ(r.step(8, 255), 16u);
    }
    EXPECT_EQ(r.step(8, 255), 17u) << "grown at 64";
    EXPECT_EQ(r.f.get16(ACTOR + act::STRETCH_X), 256u);
    EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), 0u) << "one object only";
    EXPECT_EQ(r.step(8, 255), 17u);
    r.f.put8(ACTOR + act::REACTION, 3);
    EXPECT_EQ(r.step(8, 255), 1u) << "hit";
    EXPECT_EQ(r.f.get16(ACTOR + act::POINTS), 1u);
    // From here the slot's word is no longer a counter but the address of the created object.
    EXPECT_EQ(gt_hex(r.f.get32(REC + 112)), gt_hex(OBJ));

    struct row {
        const char *name;
        int8_t cmd;
        // The rows bracket the arrival distance: a gap of 0x00700000 to the target keeps the
        // approach going, and 0x00600000 ends it. Command 18 measures it from the right of the
        // target, 19 from the left.
        uint32_t x, tx;
        bool arrived;
    } rows[] = {{"18 still right of the target", 18, 0x01700000, 0x01000000, false},
                {"18 arrived", 18, 0x01600000, 0x01000000, true},
                {"19 still left of the target", 19, 0x00900000, 0x01000000, false},
                {"19 arrived", 19, 0x00A00000, 0x01000000, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig s(7);
        s.f.put8(REC + 19, (uint8_t)w.cmd);
        // A word of 1 splits the start in two: the first step only counts it to 0 and calls
        // nothing, and the second sets action 23 and the speed although slot 8 is still empty.
        s.f.put32(REC + 108, 1);
        s.f.put32(ACTOR + act::X, w.x);
        // A marker value: command 18 must copy it to the actor's SIDE on arrival, while 19 leaves
        // SIDE at 0 and sets HELD instead.
        s.f.put8(game::KINDS + 1, 0x42);
        EXPECT_EQ((int32_t)s.step(7, 255), w.cmd) << "the word's wait";
        EXPECT_EQ(s.f.get32(REC + 108), 0u);
        EXPECT_TRUE(s.called().empty());
        EXPECT_EQ((int32_t)s.step(7, 255), w.cmd) << "no target yet";
        EXPECT_EQ(s.f.get8(ACTOR + act::ACTION), 23u);
        EXPECT_EQ(gt_hex(s.f.get32(ACTOR + act::VX)), "00040000");
        s.f.put32(k0::STORY_ACTORS + 4 * 8, OTHER);
        s.f.put32(OTHER + act::X, w.tx);
        EXPECT_EQ((int32_t)s.step(7, 255), w.arrived ? 20 : w.cmd);
        // The actor is already in action 23, so the step must not enter it again; doing so on
        // every frame would restart the action.
        EXPECT_EQ(s.called().size(), 0u) << "action 23 kept";
        if (!w.arrived) continue;
        EXPECT_EQ(s.f.get8(ACTOR + act::BOX_MASK), 0x68u);
        EXPECT_EQ(s.f.get16(ACTOR + act::PRESSED), 4u);
        EXPECT_EQ(s.f.get8(ACTOR + act::SIDE), w.cmd == 18 ? 0x42u : 0u);
        EXPECT_EQ(s.f.get16(ACTOR + act::HELD), w.cmd == 19 ? 0x80u : 0u);
        // 20: the strike once contact is made, slot 7's companion with it.
        EXPECT_EQ(s.step(7, 255), 20u) << "no contact yet";
        s.f.put8(ACTOR + act::CONTACTS, 0x04);
        // A scale unlike the 0xEE filling and the other scales here, to show that the companion
        // takes its size from the actor.
        s.f.put16(ACTOR + act::SCALE, 0x140);
        s.f.fill(OBJ, OBJ + 320, 0xEE);
        EXPECT_EQ(s.step(7, 255), 21u);
        EXPECT_EQ(s.f.get8(ACTOR + act::MOTION), 3u);
        EXPECT_EQ(gt_hex(calls_to(s.f, k0::F_06009478)[0].r[7]), "0607CBDA");
        EXPECT_EQ(gt_hex(calls_to(s.f, game::F_0606CDB8)[0].r[4]), gt_hex(OBJ + 196));
        // The link runs both ways: the actor keeps the companion at +196, and the companion keeps
        // the actor at +8. The slot's word holds the companion's address as well.
        EXPECT_EQ(gt_hex(s.f.get32(ACTOR + 196)), gt_hex(OBJ));
        EXPECT_EQ(gt_hex(s.f.get32(OBJ + 8)), gt_hex(ACTOR));
        EXPECT_EQ(s.f.get16(OBJ + act::SCALE), 0x140u);
        EXPECT_EQ(s.f.get16(OBJ + act::FRAME_TIMER), 0x1000u);
        EXPECT_EQ(gt_hex(s.f.get32(REC + 108)), gt_hex(OBJ));
        const auto st = calls_to(s.f, game::F_0606F434);
        ASSERT_EQ(st.size(), 1u);
        EXPECT_EQ(gt_hex(st[0].r[5]), gt_hex(OBJ));
    }
}

}  // namespace
