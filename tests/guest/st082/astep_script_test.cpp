// The scene director's actor step: the slot lookup and the idle bytes, one frame of each script command
// (its result, its follow-up and what it did), the counted sequences over many frames, and the inner
// entries continuing the step on its frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/st082/st082.h"
#include "runtime/sh2_mem.h"
#include "st082_rig.h"

namespace {

// The blocks from ACTOR to PARAMS sit 0x200 bytes apart in ascending order. The rig clears them
// with one fill from ACTOR to PARAMS + 64, so a new block has to stay inside that span or be
// cleared separately.
constexpr uint32_t REC = 0x060C6000u;     // the event record
constexpr uint32_t ACTOR = 0x060C6200u;   // the stepped actor
constexpr uint32_t FIRST = 0x060C6400u;   // the slot-0 actor while another slot is stepped
constexpr uint32_t SIXTH = 0x060C6600u;   // the slot-6 actor
constexpr uint32_t EIGHTH = 0x060C6800u;  // the slot-8 actor
constexpr uint32_t BLOCK = 0x060C6A00u;   // the 320-byte object the allocator hands out
constexpr uint32_t PART = 0x060C6C00u;    // the linked part record
constexpr uint32_t PARAMS = 0x060C6E00u;  // the actor's parameter block
// Positions are 16.16 fixed point, so this is 768.0, and the offsets in the tests read the same
// way: 0x00600000 is 96.0. Heights grow downward, which makes a negative height a point above
// floor 0.
constexpr uint32_t X0 = 0x03000000u;      // the record's target X
// The spawning commands fill this one fixed request in place and pass its address to F_06077FFC,
// so the tests read the fields back from here after the run.
constexpr uint32_t DESC = game::SPAWN_REQUEST;
// The table starts 12 bytes after BASE, but its offsets count from BASE. The first entry belongs
// to command 2, so command c is read at TABLE + 2 * (c - 2).
constexpr uint32_t TABLE = 0x0609C524u, BASE = 0x0609C518u;

// The handler offsets of commands 2 to 45, ascending in command order.
constexpr uint16_t OFFSETS[44] = {
    0x064, 0x078, 0x09C, 0x164, 0x1EA, 0x24C, 0x270, 0x290, 0x300, 0x35C, 0x3FA, 0x470, 0x4BE, 0x598, 0x5AE,
    0x612, 0x700, 0x728, 0x760, 0x824, 0x850, 0x864, 0x882, 0x8A8, 0x8DC, 0x910, 0x93C, 0x980, 0x9CA, 0x9F6,
    0xA30, 0xA90, 0xAC4, 0xC10, 0xC62, 0xCF2, 0xD50, 0xDAE, 0xE1C, 0xE88, 0xEE6, 0xF04, 0xF28, 0xF40};

// One guest machine set up for a single step, with knobs for what the stubbed callees return. The
// stubs capture this, so a rig has to stay where it was built; the case tables take it by
// reference for that reason.
struct rig {
    guest_fixture f{&st082_module};
    // Slot 9 differs from slots 0, 6 and 8, which hold actors of their own, and role 0xFF matches
    // none of the roles 0 to 5 that the cases select. A test that needs another slot sets it
    // before put_actor and command.
    uint32_t slot = 9, role = 0xFF;
    // The defaults describe a frame in which nothing finishes: the animation still runs, the walk
    // is still under way (0 means arrived), and both the allocator and the spawner return an
    // object.
    uint32_t anim_end = 0, walk = 1, block = BLOCK, spawned = 0x060C7000u, jump = 40;
    std::vector<uint32_t> heads;  // successive queue heads (then 0)
    std::vector<call_rec> all;    // the calls of every run
    size_t head_at = 0;

    // The actor pointer is left out here, because a test may still change the slot and the
    // empty-slot test needs the entry to stay null.
    rig() {
        // The 0x11 pattern stays in the bytes of the record that are not set below, so a step that
        // reads the wrong field gets a conspicuous value instead of a harmless zero.
        f.fill(REC, REC + 256, 0x11);
        f.fill(ACTOR, PARAMS + 64, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_PARTY, k0::STORY_PARTY + 32, 0);
        // Filled with a pattern so that a field the step writes as 0 can be told from one it
        // leaves alone; the owner word is expected to keep 0x22222222.
        f.fill(DESC, DESC + 56, 0x22);
        // The record holds one command byte per slot from +12 and one 32-bit parameter per slot
        // from +80. Thus slot 8's parameter is at +112, slot 9's at +116 and slot 9's command byte
        // at +21, the raw offsets used further down.
        for (uint32_t s = 0; s < 24; ++s) f.put8(REC + 12 + s, 0), f.put32(REC + 80 + 4 * s, 0);
        f.put32(REC + 56, X0);
        // Command 7 reads entry 5, 0x24C, and goes to 0x0609C518 + 0x24C = 0x0609C764. The last
        // entry, 0xF40, gives 0x0609D458, which InnerEntries also enters directly.
        for (int i = 0; i < 44; ++i) f.put16(TABLE + 2 * i, OFFSETS[i]);
        f.put32(ACTOR + act::PARAMS, PARAMS);
        // The low digits 7 and 9 leave remainders when the flight commands divide by 8. Rounding
        // toward zero and rounding down then give different results, and the tests can tell them
        // apart.
        f.put32(PARAMS + 16, 0x00050007);
        f.put32(PARAMS + 20, 0x00008009);
        // A width of 48.0 and, in the next word, a height of 96.0. Half of them, 24.0 and 48.0,
        // turn up in the particle ranges and the floor tests.
        f.put32(PARAMS + 24, 0x00300000);
        f.put32(PARAMS + 28, 0x00600000);
        // The actor starts at 512.0, which is 256.0 left of the target, on depth 96.0. Tests that
        // expect an unchanged position compare with these two values.
        f.put32(ACTOR + act::X, 0x02000000);
        f.put32(ACTOR + act::DEPTH, 0x00600000);
        f.put32(k0::STORY_ACTORS + 4 * 6, SIXTH);
        f.put32(k0::STORY_ACTORS + 4 * 8, EIGHTH);
        f.put32(k0::STORY_ACTORS + 0, FIRST);
        f.put32(FIRST + act::X, 0x02800000);
        // With the right edge at 1024.0 the actor is well inside the screen, so command 38 does
        // not remove it unless a case moves the edge.
        f.put32(game::CAMERA + cam::EDGE_R, 0x04000000);
        // Successive lookups within one step can see different queues: heads {0, 1} means empty at
        // the first look and a line showing at the second. Once the list is used up the queue
        // reads as empty.
        f.stub(game::F_06064C34,
               [this](sh2_ctx &c) { c.r[0] = head_at < heads.size() ? heads[head_at++] : 0; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = anim_end; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk; });
        f.stub(game::F_06062876, [this](sh2_ctx &c) { c.r[0] = jump; });
        // The 3 returned here has to reappear as the third argument of F_06009478, which ties the
        // two calls of command 9 together.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { c.r[0] = spawned; });
        // A quarter of the range replaces the random number, so the particle positions are
        // predictable: a range of 24.0 gives 6.0 and one of 48.0 gives 12.0.
        f.stub(game::F_06063504, [](sh2_ctx &c) { c.r[0] = c.r[4] / 4; });
        // These callees are recorded without setting a result. The tests judge them by their
        // arguments and by how often they were called.
        for (uint32_t a : {game::F_0606C5F0, game::F_060627F0, game::F_0606285C, game::F_06062810,
                           game::F_06062AE8, game::F_06064B84, game::F_06064BAA})
            f.stub(a);
    }
    // Overwrites whatever the slot held, so with slot 0 or 8 the stepped actor takes the place of
    // FIRST or EIGHTH.
    void put_actor() { f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR); }
    // Writes both halves of a command. It uses the current slot, so a later change of slot would
    // leave the command behind in the old one.
    void command(uint8_t c, uint32_t p) {
        f.put8(REC + 12 + slot, c);
        f.put32(REC + 80 + 4 * slot, p);
    }
    uint32_t cmd() const { return f.get8(REC + 12 + slot); }
    uint32_t param() const { return f.get32(REC + 80 + 4 * slot); }
    // Steps the slot once with the slot in R4, the record in R5 and the role in R6, and returns
    // R0. The command and parameter stay in guest memory, so calling it again plays the next frame
    // of the sequence.
    uint32_t run() {
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = role;
        f.run(st082::F_0609C486);
        // The fixture's call list covers the latest run alone, so it is appended here to let the
        // long sequences count calls over many frames.
        all.insert(all.end(), f.calls.begin(), f.calls.end());
        return f.c.r[0];
    }
    // The calls to `a` over every run so far.
    std::vector<call_rec> all_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &c : all)
            if (c.addr == a) v.push_back(c);
        return v;
    }
    // Counts the latest run only; all_to is the one to use for totals over a sequence.
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    uint32_t a8(uint32_t off) const { return f.get8(ACTOR + off); }
    uint32_t a16(uint32_t off) const { return f.get16(ACTOR + off); }
    std::string a32(uint32_t off) const { return gt_hex(f.get32(ACTOR + off)); }
    // The line numbers handed to F_06064B84 in the latest run, in the order they were queued.
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St082ActorStep, EmptySlotIdleBytesAndForeignOffsets) {
    {
        SCOPED_TRACE("empty slot: -1, nothing written");
        rig r;
        // Command 5 would normally start a walk. With a null actor pointer its byte and parameter
        // do not matter, because the pointer is tested before the command is acted on.
        r.command(5, 7);
        r.f.expect_ram_only({});
        EXPECT_EQ(gt_hex(r.run()), "FFFFFFFF");
        EXPECT_TRUE(r.f.calls.empty());
    }
    // 0, 1 and the negative values lie below the table and 46, 47 and 127 above it. Command 45 has
    // an entry, but its handler does nothing except return the byte. For -1 the result equals that
    // of an empty slot.
    for (int8_t c : {0, 1, -1, -128, 45, 46, 47, 127}) {
        SCOPED_TRACE(c);
        rig r;
        r.put_actor();
        r.command((uint8_t)c, 7);
        r.f.expect_ram_only({});
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)c) << "the byte, sign-extended";
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("an offset of no handler continues at the table base + offset");
        rig r;
        r.put_actor();
        r.command(7, 0);
        // Entry 5 is command 7's. The offset is taken as signed, so 0xFFF0 means -16 and the step
        // continues 16 bytes before BASE, where the stub below waits.
        r.f.put16(TABLE + 2 * 5, 0xFFF0);
        r.f.stub(BASE - 0x10);
        // The registers are loaded by hand because this test has to start the step through
        // run_raw, which the rig's run does not use.
        r.f.c.r[4] = r.slot, r.f.c.r[5] = REC, r.f.c.r[6] = 0;
        r.f.run_raw(st082::F_0609C486);
        EXPECT_EQ(r.count(BASE - 0x10), 1u);
        EXPECT_EQ(r.a16(act::COLOUR), 0u) << "command 7's handler did not run";
    }
}

// One frame of a command: the byte returned and left, and what it did.
struct cmd_case {
    const char *name;
    uint8_t cmd;
    uint32_t param;
    std::function<void(rig &)> given;
    // The command the step returns, which is also the byte it leaves in the record. 1 marks a
    // finished command, the command's own number means it goes on next frame, and another number
    // is the follow-up.
    uint32_t result;
    std::function<void(rig &)> check;
};

// Builds a fresh rig for each row, so no state passes from one case to the next and rows can be
// added or moved freely.
void run_cases(const std::vector<cmd_case> &rows) {
    for (const cmd_case &w : rows) {
        SCOPED_TRACE(std::string(w.name) + " (command " + std::to_string(w.cmd) + ")");
        rig r;
        // Runs before the actor and the command are stored, so a case may still change the slot or
        // role. A command byte or parameter written here for the slot would be overwritten just
        // below.
        if (w.given) w.given(r);
        r.put_actor();
        r.command(w.cmd, w.param);
        EXPECT_EQ(r.run(), w.result);
        // The returned value and the stored byte are checked separately, since the next frame
        // starts from the byte and not from R0.
        EXPECT_EQ(r.cmd(), w.result & 0xFFu);
        if (w.check) w.check(r);
    }
}

TEST(St082ActorStep, PlacementBySlotAndRole) {
    struct row {
        uint32_t slot, x, z;
    };
    // Command 4 sets X relative to the target and picks one of three depths, 0, 96.0 or 192.0.
    // Slot 10, for instance, lands at 768.0 + 320.0 on depth 192.0. Slot 5 has no place and keeps
    // the rig's 512.0 and 96.0.
    for (const row &w :
         {row{0, X0 - 0x00A00000u, 0}, row{1, X0 - 0x00600000u, 0}, row{2, X0 - 0x00600000u, 0x00600000u},
          row{8, X0, 0}, row{10, X0 + 0x01400000u, 0x00C00000u}, row{11, X0 + 0x01400000u, 0x00600000u},
          row{12, X0 + 0x01400000u, 0}, row{5, 0x02000000u, 0x00600000u}}) {
        SCOPED_TRACE("slot " + std::to_string(w.slot));
        rig r;
        r.slot = w.slot;
        r.put_actor();
        r.command(4, 0);
        r.f.put16(ACTOR + act::COLOUR, 0x0203);
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(r.a32(act::X), gt_hex(w.x));
        EXPECT_EQ(r.a32(act::DEPTH), gt_hex(w.z));
        // Slot 8 also has its colour word changed, from 0x0203 to 0x1203; the other slots in the
        // table keep theirs.
        EXPECT_EQ(r.a16(act::COLOUR), w.slot == 8 ? 0x1203u : 0x0203u);
        EXPECT_EQ(r.f.get32(SIXTH + act::X), 0u) << "not role 3";
    }
    {
        SCOPED_TRACE("role 3 brings the slot-6 actor along");
        rig r;
        r.slot = 1, r.role = 3;
        r.put_actor();
        r.command(4, 0);
        // A depth of 192.0 is set first so that the 0 expected afterwards must have been written.
        // Slot 1 stands on depth 0, and the slot-6 actor receives both its X and its depth.
        r.f.put32(SIXTH + act::DEPTH, 0x00C00000);
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(SIXTH + act::X)), gt_hex(X0 - 0x00600000u));
        EXPECT_EQ(gt_hex(r.f.get32(SIXTH + act::DEPTH)), "00000000");
    }
}

TEST(St082ActorStep, OneFrameCommands) {
    run_cases({
        {"3 in action 1: action 3 in motion mode 2", 3, 0, [](rig &r) { r.f.put8(ACTOR + act::ACTION, 1); },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 3u);
             EXPECT_EQ(r.a8(act::MOTION), 2u);
             // One call to F_0606C5F0 accompanies the new action. The case below, in another
             // action, expects no call at all, so the change happens only when action 1 is found.
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
         }},
        {"3 in another action: done only", 3, 0, [](rig &r) { r.f.put8(ACTOR + act::ACTION, 2); }, 1,
         [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"7 role 3: the base colour for both", 7, 0,
         [](rig &r) {
             r.role = 3;
             // Two different base colours show that each actor is given its own and not a copy of
             // the stepped actor's.
             r.f.put16(ACTOR + act::BASE_COLOUR, 0x1234);
             r.f.put16(SIXTH + act::BASE_COLOUR, 0x5678);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a16(act::COLOUR), 0x1234u);
             EXPECT_EQ(r.f.get16(SIXTH + act::COLOUR), 0x5678u);
         }},
        {"7 role 2: the actor's own only", 7, 0,
         [](rig &r) {
             r.role = 2;
             // The slot-6 actor has a base colour to copy, so a colour of 0 afterwards proves that
             // role 2 did not reach it.
             r.f.put16(SIXTH + act::BASE_COLOUR, 0x5678);
         },
         1, [](rig &r) { EXPECT_EQ(r.f.get16(SIXTH + act::COLOUR), 0u); }},
        {"8 role 5: the part's colour bits 10 to 12 cleared", 8, 0,
         [](rig &r) {
             r.role = 5;
             r.f.put32(ACTOR + act::PART2, PART);
             // With all bits set, the expected 0xE3FF shows exactly which bits go: 0xFFFF without
             // 0x1C00.
             r.f.put16(PART + act::COLOUR, 0xFFFF);
         },
         1, [](rig &r) { EXPECT_EQ(r.f.get16(PART + act::COLOUR), 0xE3FFu); }},
        {"8 role 4: the part untouched", 8, 0,
         [](rig &r) {
             r.role = 4;
             r.f.put32(ACTOR + act::PART2, PART);
             r.f.put16(PART + act::COLOUR, 0xFFFF);
         },
         1, [](rig &r) { EXPECT_EQ(r.f.get16(PART + act::COLOUR), 0xFFFFu); }},
        {"19 on depth 0", 19, 0, [](rig &r) { r.f.put32(ACTOR + act::DEPTH, 0); }, 20,
         [](rig &r) { EXPECT_EQ(r.a16(act::DEPTH_BIAS), 0x1F8u); }},
        {"19 on depth 96.0", 19, 0, nullptr, 20, [](rig &r) { EXPECT_EQ(r.a16(act::DEPTH_BIAS), 0x1F7u); }},
        {"19 on depth 192.0", 19, 0, [](rig &r) { r.f.put32(ACTOR + act::DEPTH, 0x00C00000); }, 20,
         [](rig &r) { EXPECT_EQ(r.a16(act::DEPTH_BIAS), 0x1F6u); }},
        {"19 on another depth keeps the bias", 19, 0,
         [](rig &r) {
             // The depth is compared exactly. 0 gives the bias 0x1F8, 96.0 gives 0x1F7 and 192.0
             // gives 0x1F6, but one unit beyond 96.0 matches none of them and the old bias stays.
             r.f.put32(ACTOR + act::DEPTH, 0x00600001);
             r.f.put16(ACTOR + act::DEPTH_BIAS, 7);
         },
         20, [](rig &r) { EXPECT_EQ(r.a16(act::DEPTH_BIAS), 7u); }},
        {"21: hung at the target X 64.0 up", 21, 0,
         [](rig &r) {
             // Values other than 0 are set first, so that the zeros expected for action and motion
             // show they were reset.
             r.f.put8(ACTOR + act::ACTION, 9);
             r.f.put8(ACTOR + act::MOTION, 5);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 0u);
             EXPECT_EQ(r.a8(act::MOTION), 0u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
             EXPECT_EQ(r.a32(act::X), gt_hex(X0));
             // -64.0 is stored as the floor as well as the height, so the actor hangs on a raised
             // floor of its own.
             EXPECT_EQ(r.a32(act::FLOOR), "FFC00000");
             EXPECT_EQ(r.a32(act::HEIGHT), "FFC00000");
             EXPECT_EQ(r.a16(act::DEPTH_BIAS), 0x1FAu);
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
         }},
        {"22: the parameter's low byte as the action", 22, 0x1234, nullptr, 1,
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 0x34u); }},
        {"23: the action, then 24", 23, 0x0155, nullptr, 24,
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 0x55u); }},
        {"24 while the animation runs", 24, 0, [](rig &r) { r.f.put8(ACTOR + act::ACTION, 0x55); }, 24,
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 0x55u); }},
        {"24 with the end flag in the high byte only waits", 24, 0, [](rig &r) { r.anim_end = 0x100; }, 24,
         [](rig &r) { EXPECT_EQ(r.count(game::F_0606C5F0), 0u) << "only the low byte counts"; }},
        {"24 once it has ended: action 0, then 21", 24, 0,
         [](rig &r) {
             // The end flag comes from the stubbed animation test, and only its low byte counts,
             // as the case before shows with 0x100. The follow-up is 21, which hangs the actor at
             // the target.
             r.anim_end = 1;
             r.f.put8(ACTOR + act::ACTION, 0x55);
         },
         21, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 0u); }},
        {"25: 192.0 above the floor, sinking", 25, 0,
         [](rig &r) { r.f.put32(ACTOR + act::FLOOR, 0x00100000); }, 26,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 3u);
             EXPECT_EQ(r.a32(act::X), gt_hex(X0 + 0x000C0000u));
             // The floor is at 16.0, so 192.0 above it is 16.0 - 192.0 = -176.0, or 0xFF500000.
             // The speed of 0x8000 is half a unit per frame downward, and command 26 takes over
             // from there.
             EXPECT_EQ(r.a32(act::HEIGHT), "FF500000");
             EXPECT_EQ(r.a32(act::VHEIGHT), "00008000");
             // The return address of this call is the inner entry that InnerEntries enters for
             // command 25, which ties the two tests to the same point in the handler.
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606C5F0).at(0).pr), "0609CDD6");
         }},
        {"29 parameter 0: before the target, facing +X", 29, 0,
         [](rig &r) {
             // Facing starts at 1 so that clearing it is visible, and the floor at 16.0 makes the
             // expected height 16.0 - 96.0 = -80.0, or 0xFFB00000.
             r.f.put8(ACTOR + act::FACING, 1);
             r.f.put32(ACTOR + act::FLOOR, 0x00100000);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 9u);
             EXPECT_EQ(r.a32(act::X), gt_hex(X0 - 0x00300000u));
             EXPECT_EQ(r.a8(act::FACING), 0u);
             EXPECT_EQ(r.a32(act::HEIGHT), "FFB00000");
         }},
        {"29 parameter 1: past the target, facing -X", 29, 1, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.a32(act::X), gt_hex(X0 + 0x00300000u));
             EXPECT_EQ(r.a8(act::FACING), 1u);
         }},
        {"42: the break-up, then 46", 42, 0, nullptr, 46,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 114u);
             EXPECT_EQ(r.a8(act::MOTION), 17u);
         }},
    });
}

TEST(St082ActorStep, WalksIntoFormation) {
    struct row {
        uint8_t cmd;
        uint32_t slot, x, z;
    };
    // The X of the slot-0 actor, which command 40 forms up on; command 5 measures from the
    // record's target X instead.
    const uint32_t p0 = 0x02800000u;
    // Each row gives the point that must reach F_06062970. Slot 1 under command 5 heads for 768.0
    // - 96.0 = 672.0, and under command 40 for 640.0 + 48.0 = 688.0.
    for (const row &w : {row{5, 0, X0 - 0x00A00000u, 0}, row{5, 1, X0 - 0x00600000u, 0},
                         row{5, 2, X0 - 0x00600000u, 0x00600000u}, row{5, 3, X0 - 0x00200000u, 0x00600000u},
                         row{5, 7, X0 + 0x00600000u, 0}, row{5, 10, X0 + 0x00300000u, 0x00C00000u},
                         row{5, 11, X0 + 0x00100000u, 0x00600000u}, row{5, 12, X0 + 0x00700000u, 0},
                         row{40, 1, p0 + 0x00300000u, 0}, row{40, 2, p0 + 0x00300000u, 0x00600000u},
                         row{40, 3, p0 + 0x00700000u, 0x00600000u}}) {
        for (uint32_t arrived : {0u, 1u}) {
            SCOPED_TRACE("command " + std::to_string(w.cmd) + " slot " + std::to_string(w.slot) +
                         (arrived ? " arrives" : " walks"));
            rig r;
            // Zero from the walk means arrived. A 2 stands for walking here, where the rig's
            // default is 1, so any nonzero result has to keep the command going.
            r.slot = w.slot, r.walk = arrived ? 0 : 2;
            r.put_actor();
            r.command(w.cmd, 0x0123);
            EXPECT_EQ(r.run(), arrived ? 2u : w.cmd);
            const auto v = calls_to(r.f, game::F_06062970);
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(v[0].r[5]), gt_hex(w.x));
            EXPECT_EQ(gt_hex(v[0].r[6]), gt_hex(w.z));
            // On arrival the parameter is replaced by the target X, since the follow-up, command
            // 2, turns the actor toward the X it finds there. While walking, the parameter stays
            // as it was.
            EXPECT_EQ(gt_hex(r.param()), arrived ? gt_hex(X0) : "00000123");
        }
    }
    for (uint8_t cmd : {5, 40}) {
        SCOPED_TRACE("command " + std::to_string(cmd) + ", a slot without a formation point");
        rig r;
        r.slot = 4;
        r.put_actor();
        r.command(cmd, 0x0123);
        r.run();
        const auto v = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(v.size(), 1u);
        // Slot 4 sets no point of its own, so the walk gets what its argument registers hold:
        // under 5 the parameter itself as X, under 40 the X that slots 1 and 2 use, and under both
        // the parameter's address as depth.
        EXPECT_EQ(gt_hex(v[0].r[5]), cmd == 5 ? "00000123" : gt_hex(p0 + 0x00300000u));
        EXPECT_EQ(gt_hex(v[0].r[6]), gt_hex(REC + 80 + 16)) << "the parameter's address";
    }
    {
        SCOPED_TRACE("slot 0 already in place: command 2 at once, then the turn to the target and 1");
        rig r;
        r.slot = 0, r.walk = 0;
        r.put_actor();
        r.command(5, 0);
        // Action 16 is standing. Command 2 turns the actor and finishes only in that action, so
        // without it the second run would stay at 2, as the next block shows with action 22.
        r.f.put8(ACTOR + act::ACTION, 16);
        EXPECT_EQ(r.run(), 2u);
        EXPECT_EQ(r.run(), 1u);
        const auto t = calls_to(r.f, game::F_06062810);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(gt_hex(t[0].r[5]), gt_hex(X0));
    }
    {
        SCOPED_TRACE("2 while not standing waits");
        rig r;
        r.put_actor();
        r.command(2, X0);
        r.f.put8(ACTOR + act::ACTION, 22);
        EXPECT_EQ(r.run(), 2u);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

TEST(St082ActorStep, FacesAndMeetsOtherActors) {
    run_cases({
        {"15 faces the slot-0 actor and stays", 15, 0, nullptr, 15,
         [](rig &r) { EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810).at(0).r[5]), "02800000"); }},
        {"16 walks to 80.0 before the slot-8 actor", 16, 0,
         [](rig &r) {
             r.f.put32(EIGHTH + act::X, 0x01000000);
             r.f.put32(EIGHTH + act::DEPTH, 0x00C00000);
         },
         16,
         [](rig &r) {
             const auto v = calls_to(r.f, game::F_06062970).at(0);
             // 256.0 - 80.0 = 176.0, or 0x00B00000, with the depth taken from the slot-8 actor.
             // The parameter stays 0 until the walk reports arrival, and that is what separates
             // the two phases of command 16.
             EXPECT_EQ(gt_hex(v.r[5]), "00B00000");
             EXPECT_EQ(gt_hex(v.r[6]), "00C00000");
             EXPECT_EQ(r.param(), 0u);
         }},
        {"16 arriving: parameter 1", 16, 0, [](rig &r) { r.walk = 0; }, 16,
         [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"16 there but not standing waits", 16, 1, [](rig &r) { r.f.put8(ACTOR + act::ACTION, 17); }, 16,
         [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"16 there and standing: the meeting, slot 8's parameter 1", 16, 1,
         [](rig &r) {
             // The second phase needs parameter 1 and the standing action together. The previous
             // row has the parameter without the action and makes no call.
             r.f.put8(ACTOR + act::ACTION, 16);
             r.f.put32(EIGHTH + act::X, 0x01000000);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810).at(0).r[5]), "01000000");
             EXPECT_EQ(calls_to(r.f, game::F_0606285C).at(0).r[5], 10u);
             EXPECT_EQ(r.a16(act::CHANGED), 1u);
             // This is slot 8's parameter, so the meeting signals the other actor through the
             // record and not through its actor block.
             EXPECT_EQ(r.f.get32(REC + 112), 1u);
             EXPECT_EQ(r.a8(act::ACTION), 16u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
         }},
    });
}

// Commands that reach another slot's actor or the linked part leave that part out while it is absent:
// nothing is read or written through the empty pointer.
TEST(St082ActorStep, AbsentOtherActorsAreLeftAlone) {
    struct row {
        const char *name;
        uint8_t cmd;
        // empty is the address of the pointer to be zeroed, either a slot entry or the actor's
        // part link. result shows two outcomes: 4, 7 and 8 finish without the other actor, while
        // 15, 16, 37 and 40 stay and try again next frame.
        uint32_t role, param, empty, result;
    };
    for (const row &w : {row{"4 role 3, no slot-6 actor", 4, 3, 0, k0::STORY_ACTORS + 24, 1},
                         row{"7 role 3, no slot-6 actor", 7, 3, 0, k0::STORY_ACTORS + 24, 1},
                         row{"8 role 5, no linked part", 8, 5, 0, ACTOR + act::PART2, 1},
                         row{"15 no slot-0 actor", 15, 0, 0, k0::STORY_ACTORS, 15},
                         row{"16 no slot-8 actor", 16, 0, 0, k0::STORY_ACTORS + 32, 16},
                         row{"37 no slot-0 actor", 37, 0, 0, k0::STORY_ACTORS, 37},
                         row{"40 no slot-0 actor", 40, 0, 0, k0::STORY_ACTORS, 40}}) {
        SCOPED_TRACE(w.name);
        rig r;
        r.role = w.role;
        r.put_actor();
        r.command(w.cmd, w.param);
        // Cleared last, after the rig and the command are in place, so that nothing puts a pointer
        // back before the step runs.
        r.f.put32(w.empty, 0);
        EXPECT_EQ(r.run(), w.result);
        // The counters rise when the step touches an address outside guest memory, which following
        // the cleared pointer could do without changing the result.
        EXPECT_EQ(sh2_unmapped_reads, 0u);
        EXPECT_EQ(sh2_unmapped_writes, 0u);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

TEST(St082ActorStep, Messages) {
    // Sets the party bytes of slots 1 and 2. They are signed, and a negative byte means no player.
    // The slot being stepped needs a player of its own, or nothing would be queued at all.
    const auto party = [](int8_t p1, int8_t p2) {
        return [=](rig &r) {
            r.f.put8(k0::STORY_PARTY + 1, (uint8_t)p1);
            r.f.put8(k0::STORY_PARTY + 2, (uint8_t)p2);
        };
    };
    struct row {
        const char *name;
        uint32_t slot, role;
        std::function<void(rig &)> given;
        std::vector<uint32_t> queued;
        int replaced;  // -1: no replacement
    };
    const std::vector<row> rows = {
        {"queue busy: nothing", 3, 2, [](rig &r) { r.heads = {0x8000 | 9}; }, {}, -1},
        {"a high bit alone is an empty queue", 3, 2, [](rig &r) { r.heads = {0x10000}; }, {1, 2, 3, 4}, -1},
        {"no player behind the slot: nothing",
         3,
         2,
         [](rig &r) { r.f.put8(k0::STORY_PARTY + 3, 0xFF); },
         {},
         -1},
        {"role 0: lines 1 to 3", 0, 0, nullptr, {1, 2, 3}, -1},
        {"role 2: line 4 after them", 3, 2, nullptr, {1, 2, 3, 4}, -1},
        {"role 3: line 5", 3, 3, nullptr, {1, 2, 3, 5}, -1},
        {"role 4: line 6", 3, 4, nullptr, {1, 2, 3, 6}, -1},
        {"role 5: line 7", 3, 5, nullptr, {1, 2, 3, 7}, -1},
        {"role 1 slot 1 with player 2: the queue replaced", 1, 1, party(0, 0), {1, 2, 3}, 0},
        {"role 1 slot 1 without player 2: kept", 1, 1, party(0, -1), {1, 2, 3}, -1},
        {"role 1 slot 2 with player 1: the queue replaced", 2, 1, party(0, 0), {1, 2, 3}, 0},
        {"role 1 slot 2 without player 1: kept", 2, 1, party(-1, 0), {1, 2, 3}, -1},
        {"role 1 slot 3: kept", 3, 1, nullptr, {1, 2, 3}, -1},
        {"a line showing afterwards: line 8 last",
         3,
         2,
         [](rig &r) {
             r.heads = {0, 1};
         },
         {1, 2, 3, 4, 8},
         -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.slot = w.slot, r.role = w.role;
        r.put_actor();
        r.command(11, 0);
        if (w.given) w.given(r);
        // Command 11 is finished after one frame in every row, even when the queue was busy or no
        // player was there, so a skipped message is not tried again.
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(r.queued(), w.queued);
        const auto rep = calls_to(r.f, game::F_06064BAA);
        EXPECT_EQ(rep.size(), w.replaced < 0 ? 0u : 1u);
        if (!rep.empty()) {
            EXPECT_EQ(rep[0].r[4], (uint32_t)w.replaced);
        }
    }
}

TEST(St082ActorStep, SpawnsTheWaveAndTheFlash) {
    run_cases({
        {"9 without a free record stays", 9, 0, [](rig &r) { r.block = 0; }, 9,
         [](rig &r) { EXPECT_EQ(r.count(game::F_0606285C), 0u); }},
        {"9: the ground wave from the actor, input slot 4 done", 9, 0,
         [](rig &r) {
             // The pattern lets fields written as 0, such as the height and the word at +176, be
             // told apart from untouched ones.
             r.f.fill(BLOCK, BLOCK + 320, 0x33);
             r.f.put8(ACTOR + act::FACING, 1);
             r.f.put16(ACTOR + act::DEPTH_BIAS, 0x1F7);
             r.f.put16(ACTOR + act::SCALE, 0x0180);
             r.f.put8(ACTOR + act::BIT, 5);
             r.f.put8(ACTOR + act::SIDE, 2);
             r.f.put32(ACTOR + act::HEIGHT, 0xFFF00000);
         },
         1,
         [](rig &r) {
             const auto a = calls_to(r.f, k0::F_06009478).at(0);
             EXPECT_EQ(a.r[4], 0xB0u);
             EXPECT_EQ(a.r[5], 0x210u);
             EXPECT_EQ(a.r[6], 3u);
             EXPECT_EQ(gt_hex(a.r[7]), "0607D306");
             // The size 0x140 is the 320 bytes of the object. Its result, 3 from the stub, is what
             // the allocation above received in R6.
             EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 0x140u);
             EXPECT_EQ(r.f.get16(BLOCK + obj::COLOUR), 0x50u);
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + obj::X)), "02000000");
             // The height is 0 although the actor is at -16.0, so it is not copied from the actor.
             EXPECT_EQ(r.f.get32(BLOCK + obj::HEIGHT), 0u);
             // The actor's depth less one unit of the fixed-point value: 0x00600000 - 1.
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + obj::DEPTH)), "005FFFFF");
             EXPECT_EQ(r.f.get8(BLOCK + obj::FACING), 1u);
             EXPECT_EQ(r.f.get16(BLOCK + obj::DEPTH_BIAS), 0x1F7u);
             EXPECT_EQ(r.f.get16(BLOCK + obj::SCALE), 0x180u);
             EXPECT_EQ(r.f.get16(BLOCK + 176), 0u);
             EXPECT_EQ(r.f.get8(BLOCK + 259), 5u);
             EXPECT_EQ(r.f.get8(BLOCK + 261), 2u);
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + 8)), gt_hex(ACTOR));
             EXPECT_EQ(r.f.get16(BLOCK + 180), 0x30u);
             const auto d = calls_to(r.f, game::F_0606285C).at(0);
             EXPECT_EQ(gt_hex(d.r[4]), gt_hex(ACTOR));
             // Input slot 4 is reported to F_0606285C once the object exists. Without a free
             // object the call is missing and the command stays 9, so the next frame tries again.
             EXPECT_EQ(d.r[5], 4u);
         }},
        {"17 parameter 0: sparks only", 17, 0, nullptr, 17,
         [](rig &r) {
             // Parameter 0 keeps command 17 waiting with sparks. A nonzero parameter lets it
             // spawn, and if that fails both command and parameter are kept for the next frame.
             const auto b = calls_to(r.f, game::F_06062AE8);
             ASSERT_EQ(b.size(), 1u);
             EXPECT_EQ(b[0].r[5], 0u);
             EXPECT_EQ(b[0].r[6], 2u);
             EXPECT_EQ(r.count(game::F_06077FFC), 0u);
         }},
        {"17 no object: stays", 17, 1, [](rig &r) { r.spawned = 0; }, 17,
         [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"17: the flash at the actor's middle, then 18 for 16 frames", 17, 1,
         [](rig &r) {
             r.f.put32(ACTOR + act::HEIGHT, 0xFFF00000);
             // -1 / 2 rounds toward zero to 0, so the flash sits at the actor's height,
             // 0xFFF00000. Rounding down would give -1 and move it by one unit.
             r.f.put32(PARAMS + 28, 0xFFFFFFFF);  // half of it rounds toward zero: 0
             r.f.put8(ACTOR + act::FACING, 1);
             r.f.put16(ACTOR + act::DEPTH_BIAS, 0x1F6);
         },
         18,
         [](rig &r) {
             // Command 18 counts this parameter down, so the 16 is the length of the sparks that
             // follow.
             EXPECT_EQ(r.param(), 16u);
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), "02000000");
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), "FFF00000");
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), "00600000");
             for (uint32_t k = 16; k <= 36; k += 4) EXPECT_EQ(r.f.get32(DESC + k), 0u) << k;
             EXPECT_EQ(r.f.get16(DESC + 42), 0x200u);
             EXPECT_EQ(r.f.get8(DESC + 55), 1u);
             EXPECT_EQ(r.f.get16(DESC + 46), 0x1F6u);
             EXPECT_EQ(r.f.get8(DESC + 54), 1u);
             EXPECT_EQ(r.f.get8(DESC + 52), 16u);
             EXPECT_EQ(r.f.get16(DESC + 50), 0x1440u);
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 0)), "22222222") << "the owner word is left";
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06077FFC).at(0).r[4]), gt_hex(DESC));
         }},
    });
}

TEST(St082ActorStep, FlightsAndLandings) {
    run_cases({
        {"20 first frame: action 27, an eighth of the speed and pull upward", 20, 0,
         [](rig &r) { r.f.put8(ACTOR + act::MOTION, 5); }, 20,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::MOTION), 0u);
             EXPECT_EQ(r.a8(act::ACTION), 27u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
             EXPECT_EQ(r.a8(act::FRAME), 1u);
             // 0x50007 / 8 is 0xA000 with remainder 7, and negated that is 0xFFFF6000. Rounding
             // down would have given 0xFFFF5FFF. The pull works the same way: 0x8009 / 8 = 0x1001,
             // negated 0xFFFFEFFF.
             EXPECT_EQ(r.a32(act::VHEIGHT), "FFFF6000") << "-(0x50007) / 8 toward zero";
             EXPECT_EQ(r.a32(act::AHEIGHT), "FFFFEFFF") << "-(0x8009) / 8 toward zero";
             EXPECT_EQ(r.a32(act::FLOOR), "FFE00000");
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
         }},
        {"20 at the floor - half the height: the turn", 20, 0,
         [](rig &r) {
             // Action 27 marks the flight as started. Presetting it skips the first-frame set-up,
             // so the speeds below reach the floor test as given.
             r.f.put8(ACTOR + act::ACTION, 27);
             r.f.put32(ACTOR + act::FLOOR, 0);
             // The limit is the floor less half the height: 0 - 48.0 = -48.0, or 0xFFD00000, and
             // reaching it exactly is enough. The next case is one unit lower at 0xFFD00001 and
             // goes on rising.
             r.f.put32(ACTOR + act::HEIGHT, 0xFFD00000);
             r.f.put32(ACTOR + act::VHEIGHT, 0xFFFFFFFF);
             r.f.put32(ACTOR + act::AHEIGHT, 0xFFFFFFFD);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a32(act::VHEIGHT), "00000000") << "-1 / 2 toward zero";
             EXPECT_EQ(r.a32(act::AHEIGHT), "00000001") << "-(-3), halved";
             EXPECT_EQ(r.a8(act::MOTION), 5u);
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"20 just below it goes on rising", 20, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 27);
             r.f.put32(ACTOR + act::FLOOR, 0);
             r.f.put32(ACTOR + act::HEIGHT, 0xFFD00001);
         },
         20, [](rig &r) { EXPECT_EQ(r.a8(act::MOTION), 0u); }},
        {"36 first frame: action 27, the bias 0", 36, 0,
         [](rig &r) {
             r.f.put16(ACTOR + act::DEPTH_BIAS, 9);
             // At 32.0 the actor has not reached 64.0 - 48.0 = 16.0, so the first frame stays in
             // command 36 instead of landing.
             r.f.put32(ACTOR + act::HEIGHT, 0x00200000);
             r.f.put8(ACTOR + act::MOTION, 5);
             r.f.put32(ACTOR + act::FLOOR, 0x00400000);
         },
         36,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 27u);
             EXPECT_EQ(r.a16(act::DEPTH_BIAS), 0u);
             EXPECT_EQ(r.a32(act::VHEIGHT), "FFFF6000");
             EXPECT_EQ(r.a32(act::FLOOR), "00400000") << "the floor is kept";
             EXPECT_EQ(r.a8(act::MOTION), 0u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
         }},
        {"36 at the floor - half the height: landing at floor 0", 36, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 27);
             r.f.put32(ACTOR + act::FLOOR, 0x00400000);
             r.f.put32(ACTOR + act::HEIGHT, 0x00100000);
             r.f.put32(ACTOR + act::VHEIGHT, 0x11);
             r.f.put32(ACTOR + act::AHEIGHT, 3);
         },
         1,
         [](rig &r) {
             // The pull is reversed and halved, 3 to -1 by rounding toward zero. Unlike the turn
             // of command 20, the speed is kept, and the floor goes back to 0.
             EXPECT_EQ(r.a32(act::AHEIGHT), "FFFFFFFF") << "-(3) / 2 toward zero";
             EXPECT_EQ(r.a32(act::VHEIGHT), "00000011");
             EXPECT_EQ(r.a32(act::FLOOR), "00000000");
             EXPECT_EQ(r.a8(act::MOTION), 5u);
         }},
        {"26 above 112.0 over the floor: nothing", 26, 0,
         [](rig &r) {
             // One unit above -112.0, with the floor at 0. Braking begins at exactly 112.0 over
             // the floor, as the next case shows.
             r.f.put32(ACTOR + act::HEIGHT, 0xFF8FFFFF);
             r.f.put32(ACTOR + act::VHEIGHT, 0x8000);
         },
         26, [](rig &r) { EXPECT_EQ(r.a32(act::VHEIGHT), "00008000"); }},
        {"26 at 112.0: slower", 26, 0,
         [](rig &r) {
             r.f.put32(ACTOR + act::HEIGHT, 0xFF900000);
             // Braking takes 0x100 off the speed per frame, so the 0x8000 that command 25 sets
             // lasts 128 frames. The step that brings it to 0 also stops the actor and finishes
             // the command.
             r.f.put32(ACTOR + act::VHEIGHT, 0x8000);
         },
         26, [](rig &r) { EXPECT_EQ(r.a32(act::VHEIGHT), "00007F00"); }},
        {"26 the last of the speed: stopped", 26, 0, [](rig &r) { r.f.put32(ACTOR + act::VHEIGHT, 0x100); },
         1, [](rig &r) { EXPECT_EQ(r.count(game::F_060627F0), 1u); }},
        {"31 first frame: action 12", 31, 0, nullptr, 31, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 12u); }},
        {"31 animation over: action 3 at 48.0 above the floor", 31, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 12);
             r.anim_end = 1;
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 3u);
             // 48.0 above floor 0 is -48.0, or 0xFFD00000.
             EXPECT_EQ(r.a32(act::HEIGHT), "FFD00000");
         }},
        {"10 first frame: action 97 and sparks", 10, 0, nullptr, 10,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 97u);
             EXPECT_EQ(calls_to(r.f, game::F_06062AE8).at(0).r[6], 3u);
         }},
        {"10 held at frame 2", 10, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 97);
             // Frame 3 is pulled back to 2 and the timer cleared, so the animation cannot run past
             // the hold. On frame 1 the timer is left alone, which lets the animation reach frame
             // 2 first.
             r.f.put8(ACTOR + act::FRAME, 3);
             r.f.put16(ACTOR + act::FRAME_TIMER, 5);
         },
         10,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::FRAME), 2u);
             EXPECT_EQ(r.a16(act::FRAME_TIMER), 0u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
         }},
        {"10 before frame 2 runs on", 10, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 97);
             r.f.put8(ACTOR + act::FRAME, 1);
             r.f.put16(ACTOR + act::FRAME_TIMER, 5);
         },
         10, [](rig &r) { EXPECT_EQ(r.a16(act::FRAME_TIMER), 5u); }},
    });
}

TEST(St082ActorStep, PadCommandsAndRemoval) {
    run_cases({
        {"37 counting", 37, 3, nullptr, 37,
         [](rig &r) {
             EXPECT_EQ(r.param(), 2u);
             EXPECT_EQ(r.a16(act::HELD), 0u);
         }},
        {"37 run out, still standing: the pad words", 37, 0,
         [](rig &r) { r.f.put8(ACTOR + act::ACTION, 16); }, 37,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::BOX_MASK), 0xFFu);
             // The command writes pad words and stays at 37 until the actor leaves the standing
             // action. The next case then hands over to command 2 with the slot-0 actor's X as the
             // point to face.
             EXPECT_EQ(r.a16(act::HELD), 0xA0u);
             EXPECT_EQ(r.a16(act::PRESSED), 4u);
         }},
        {"37 run out, moving: command 2 toward the slot-0 actor", 37, 0, nullptr, 2,
         [](rig &r) { EXPECT_EQ(gt_hex(r.param()), "02800000"); }},
        {"38 first frame: the box mask opened, parameter 1", 38, 0, nullptr, 38,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::BOX_MASK), 0xFFu);
             // The parameter serves as a first-frame flag. The box mask is opened while it is 0,
             // and the removal case below starts at 1 and keeps its mask of 7.
             EXPECT_EQ(r.param(), 1u);
             EXPECT_EQ(r.a16(act::HELD), 2u);
             EXPECT_EQ(r.a8(act::FACING), 1u);
         }},
        {"38 with a strength: the acceleration cleared, the strength raised", 38, 0,
         [](rig &r) {
             // A nonzero strength is raised by one and the acceleration is cleared on the same
             // frame.
             r.f.put8(ACTOR + act::STRENGTH, 26);
             r.f.put32(ACTOR + act::AX, 0x1234);
         },
         38,
         [](rig &r) {
             EXPECT_EQ(r.a32(act::AX), "00000000");
             EXPECT_EQ(r.a8(act::STRENGTH), 27u);
         }},
        {"38 at 48.0 past the right edge: removed, 46", 38, 1,
         [](rig &r) {
             // 464.0 + 48.0 = 512.0 is exactly the actor's X, which is enough for removal. One
             // unit more on the edge, in the next case, keeps the actor. The comparison is signed,
             // so an edge at -256.0 also counts as passed.
             r.f.put32(game::CAMERA + cam::EDGE_R, 0x01D00000);
             r.f.put8(ACTOR + act::BOX_MASK, 7);
         },
         46,
         [](rig &r) {
             EXPECT_EQ(r.a16(act::STATE), 2u);
             EXPECT_EQ(r.a8(act::BOX_MASK), 7u);
         }},
        {"38 just short of it goes on", 38, 1,
         [](rig &r) { r.f.put32(game::CAMERA + cam::EDGE_R, 0x01D00001); }, 38,
         [](rig &r) { EXPECT_EQ(r.a16(act::STATE), 0u); }},
        {"38 with the edge left of 0 (signed)", 38, 1,
         [](rig &r) { r.f.put32(game::CAMERA + cam::EDGE_R, 0xFF000000); }, 46, nullptr},
        {"41 with a player behind the slot: done only", 41, 0, nullptr, 1,
         [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"41 without: the jump back out past the left edge, then 45", 41, 0,
         [](rig &r) {
             // The top bit makes the party byte negative, so there is no player behind the slot.
             // The rig's zero bytes count as a player, and then the command finishes at once.
             r.f.put8(k0::STORY_PARTY + r.slot, 0x80);
             r.f.put32(game::CAMERA + cam::EDGE_L, 0x00800000);
             r.f.put32(ACTOR + act::VX, 0x00020000);
             r.jump = 5;
         },
         45,
         [](rig &r) {
             const auto j = calls_to(r.f, game::F_06062876).at(0);
             // The jump goes to 128.0 - 256.0 = -128.0, left of the edge, on the actor's own
             // depth.
             EXPECT_EQ(gt_hex(j.r[5]), "FF800000");
             EXPECT_EQ(gt_hex(j.r[6]), "00600000");
             EXPECT_EQ(j.r[7], 0u);
             EXPECT_EQ(r.a8(act::ACTION), 29u);
             EXPECT_EQ(r.a8(act::FACING), 1u);
             EXPECT_EQ(r.a32(act::VX), "FFFE0000");
             // The jump stub returned 5 and the parameter ends at -3, so a short jump gives a
             // negative value and is not held at 0.
             EXPECT_EQ(gt_hex(r.param()), "FFFFFFFD");
         }},
        {"44 counting", 44, 2, nullptr, 44, [](rig &r) { EXPECT_EQ(r.a16(act::STATE), 0u); }},
        {"44 run out: removed, 46", 44, 1, nullptr, 46, [](rig &r) { EXPECT_EQ(r.a16(act::STATE), 2u); }},
        {"44 from 0 counts on (wraps)", 44, 0, nullptr, 44,
         [](rig &r) { EXPECT_EQ(gt_hex(r.param()), "FFFFFFFF"); }},
    });
}

// Counted commands: the frame the count runs out does the change; one frame earlier nothing.
TEST(St082ActorStep, CountDowns) {
    struct row {
        uint8_t cmd;
        uint32_t action_before, action_after, motion, result;
    };
    // The two rows for 13 are its two phases: from action 5 the count starts action 88 and reloads
    // itself with 128, and from action 88 it ends in standing. 33 changes no action but sets slot
    // 8's parameter to 1.
    for (const row &w : {row{18, 5, 0, 0, 1}, row{28, 5, 7, 0, 1}, row{43, 5, 88, 2, 1}, row{33, 5, 5, 0, 1},
                         row{13, 5, 88, 0, 13}, row{13, 88, 16, 0, 1}}) {
        // Parameter 2 drops to 1 and changes nothing else; parameter 1 reaches 0 and makes the
        // change on that same frame.
        for (uint32_t p : {2u, 1u}) {
            SCOPED_TRACE("command " + std::to_string(w.cmd) + " from action " +
                         std::to_string(w.action_before) + " parameter " + std::to_string(p));
            rig r;
            r.put_actor();
            r.command(w.cmd, p);
            r.f.put8(ACTOR + act::ACTION, w.action_before);
            EXPECT_EQ(r.run(), p == 1 ? w.result : w.cmd);
            EXPECT_EQ(r.a8(act::ACTION), p == 1 ? w.action_after : w.action_before);
            EXPECT_EQ(r.a8(act::MOTION), p == 1 ? w.motion : 0u);
            if (w.cmd == 18) {
                // The sparks come on both frames, including the last one, so they do not depend on
                // the count running out.
                const auto b = calls_to(r.f, game::F_06062AE8);
                ASSERT_EQ(b.size(), 1u);
                EXPECT_EQ(b[0].r[5], 0u);
                EXPECT_EQ(b[0].r[6], 2u);
            }
            if (w.cmd == 33) {
                EXPECT_EQ(r.f.get32(REC + 112), p == 1 ? 1u : 0u);
            }
            if (w.cmd == 13 && w.action_before == 5) {
                EXPECT_EQ(r.param(), p == 1 ? 128u : 1u);
            }
        }
    }
}

TEST(St082ActorStep, LongSequences) {
    {
        SCOPED_TRACE("6 from 200: four sparks down to 128, then a 32nd; done on the 200th step");
        rig r;
        r.put_actor();
        r.command(6, 200);
        for (int i = 0; i < 199; ++i) ASSERT_EQ(r.run(), 6u) << i;
        EXPECT_EQ(r.run(), 1u);
        const auto b = r.all_to(game::F_06062AE8);
        ASSERT_EQ(b.size(), 200u);
        for (int i = 0; i < 200; ++i) {
            const uint32_t p = 200 - i;
            // The strength is the count divided by 32 but at most 3: 200 and 128 give 3, 95 gives
            // 2 and 31 gives 0. The count is read before it is lowered, so i = 0 sees 200.
            EXPECT_EQ(b[i].r[6], p >= 128 ? 3u : p / 32) << i;
            EXPECT_EQ(b[i].r[5], 16u);
        }
    }
    {
        SCOPED_TRACE("12 from 0: action 88, then after 127 more steps the run at 4.0");
        rig r;
        r.put_actor();
        r.command(12, 0);
        EXPECT_EQ(r.run(), 12u);
        EXPECT_EQ(r.a8(act::ACTION), 88u);
        EXPECT_EQ(r.a8(act::MOTION), 2u);
        EXPECT_EQ(r.param(), 1u);
        EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
        EXPECT_EQ(r.count(game::F_060627F0), 1u);
        // Turned after the first step, so that the 0 expected at the end must come from the last
        // step and not from the start.
        r.f.put8(ACTOR + act::FACING, 1);
        // 1 + 126 + 1 makes 128 steps in total, and the change to the run falls on the last one.
        for (int i = 0; i < 126; ++i) ASSERT_EQ(r.run(), 12u) << i;
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(r.a8(act::ACTION), 23u);
        EXPECT_EQ(r.a32(act::VX), "00040000");
        EXPECT_EQ(r.a8(act::FACING), 0u);
    }
    for (uint8_t cmd : {27, 30}) {
        SCOPED_TRACE("command " + std::to_string(cmd) + ": the stretch to 1.0 in 64 steps");
        rig r;
        r.put_actor();
        r.command(cmd, 0);
        // The old 0x80 is dropped at the start. The stretch begins at 0 and grows by 4 per step,
        // so 64 steps reach 0x100; going on from 0x80 would take 32.
        r.f.put16(ACTOR + act::STRETCH_X, 0x80);
        for (int i = 0; i < 63; ++i) ASSERT_EQ(r.run(), cmd) << i;
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(r.a16(act::STRETCH_X), 0x100u);
        EXPECT_EQ(r.a8(act::ACTION), cmd == 27 ? 5u : 11u);
        EXPECT_EQ(r.all_to(game::F_0606C5F0).size(), 1u);
    }
    {
        SCOPED_TRACE("27 given in action 5 continues from the stretch it finds");
        rig r;
        r.put_actor();
        r.command(27, 0);
        r.f.put8(ACTOR + act::ACTION, 5);
        // Already in action 5 the start is skipped and the stretch is kept, so 0xFC + 4 = 0x100
        // finishes in one step without any call.
        r.f.put16(ACTOR + act::STRETCH_X, 0xFC);
        EXPECT_EQ(r.run(), 1u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("32: the height stretch to 1.0, then the count; slots 10 to 12 get 21");
        rig r;
        r.put_actor();
        r.command(32, 2);
        r.f.put16(ACTOR + act::STRETCH_Y, 0x80);
        // 64 steps bring the stretch from 0 to 0x100, and the count starts on the next one: step
        // 65 lowers 2 to 1 and step 66 reaches 0.
        for (int i = 0; i < 65; ++i) ASSERT_EQ(r.run(), 32u) << i;
        EXPECT_EQ(r.a16(act::STRETCH_Y), 0x100u);
        EXPECT_EQ(r.param(), 1u);
        EXPECT_EQ(r.run(), 33u);
        // Command 21 is written straight into the bytes of three other slots. Slot 13 is checked
        // to show that the writing stops after slot 12.
        for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.f.get8(REC + 12 + s), 21u) << s;
        EXPECT_EQ(r.f.get8(REC + 12 + 13), 0u);
        // The follow-up, command 33, starts with a count of 192.
        EXPECT_EQ(r.param(), 0xC0u);
    }
    {
        SCOPED_TRACE("34 with parameter 0 never starts");
        rig r;
        r.put_actor();
        r.command(34, 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.run(), 34u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("34 with parameter 1: 16 particles, one every fourth step, done on the 64th");
        rig r;
        r.put_actor();
        r.command(34, 1);
        r.f.put8(ACTOR + act::ACTION, 3);
        // As with command 27, the old stretch is dropped and it grows from 0 by 4 per step, so the
        // command ends on step 64, the step of the sixteenth particle.
        r.f.put16(ACTOR + act::STRETCH_X, 0x80);
        r.f.put16(ACTOR + act::SCALE, 0x0120);
        r.f.put8(ACTOR + act::MOTION, 5);
        r.f.put8(ACTOR + act::FACING, 1);
        std::vector<int> at;
        for (int i = 1; i <= 64; ++i) {
            const uint32_t res = r.run();
            // Notes the steps that spawned something; afterwards they must be 4, 8 and so on up to
            // 64.
            if (r.count(game::F_06077FFC) != 0) at.push_back(i);
            ASSERT_EQ(res, i == 64 ? 1u : 34u) << i;
            if (i == 4) {
                EXPECT_EQ(r.a32(act::X), gt_hex(X0));
                EXPECT_EQ(r.a32(act::HEIGHT), "FFC00000");
                EXPECT_EQ(r.a16(act::DEPTH_BIAS), 0x1F8u);
                EXPECT_EQ(r.a8(act::MOTION), 0u);
                EXPECT_EQ(r.a32(act::FLOOR), "FFC00000");
                const auto rnd = calls_to(r.f, game::F_06063504);
                ASSERT_EQ(rnd.size(), 2u);
                EXPECT_EQ(gt_hex(rnd[0].r[4]), "00180000") << "half the width";
                EXPECT_EQ(gt_hex(rnd[1].r[4]), "00300000") << "half the height";
                EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(X0 + 0x00060000u));
                // The height is the actor's -64.0 less half its height plus the random part: -64.0
                // - 48.0 + 12.0 = -100.0. X is the target plus 6.0.
                EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0xFFC00000u - 0x00300000u + 0x000C0000u));
                EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), "00600000");
                for (uint32_t k : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(r.f.get32(DESC + k), 0u) << k;
                EXPECT_EQ(gt_hex(r.f.get32(DESC + 32)), "FFFFE000");
                EXPECT_EQ(r.f.get16(DESC + 42), 0x120u);
                EXPECT_EQ(r.f.get8(DESC + 52), 0x16u);
                EXPECT_EQ(r.f.get8(DESC + 54), 1u);
                EXPECT_EQ(r.f.get16(DESC + 50), 0x50u);
                EXPECT_EQ(r.f.get8(DESC + 55), 1u);
                // One more than the 0x1F8 the actor itself was given a few lines above.
                EXPECT_EQ(r.f.get16(DESC + 46), 0x1F9u);
                // The spawn call returns to 0x0609D088, the end test that InnerEntries enters on
                // its own.
                EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06077FFC).at(0).pr), "0609D088");
            }
        }
        ASSERT_EQ(at.size(), 16u);
        for (int k = 0; k < 16; ++k) EXPECT_EQ(at[k], 4 * (k + 1));
        EXPECT_EQ(r.all_to(game::F_0606C5F0).size(), 1u);
        EXPECT_EQ(r.all_to(game::F_060627F0).size(), 1u);
    }
    {
        SCOPED_TRACE("35: action 88 for 128 frames; slot 9 gets command 23 with 14 at 96");
        rig r;
        // A slot other than 9, because the command writes into slot 9's command byte and would
        // otherwise overwrite itself.
        r.slot = 3;
        r.put_actor();
        r.command(35, 0);
        EXPECT_EQ(r.run(), 35u);
        EXPECT_EQ(r.param(), 127u);
        for (int i = 0; i < 31; ++i) r.run();
        EXPECT_EQ(r.param(), 96u);
        EXPECT_EQ(r.f.get8(REC + 21), 0u);
        // The 33rd step finds 96 and gives slot 9 command 23 with 14, which that command takes as
        // its action. At the end of step 32 the count already shows 96, but slot 9 is still
        // untouched.
        r.run();
        EXPECT_EQ(r.f.get8(REC + 21), 23u);
        EXPECT_EQ(r.f.get32(REC + 116), 14u);
        for (int i = 0; i < 94; ++i) ASSERT_EQ(r.run(), 35u) << i;
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(r.a8(act::ACTION), 16u);
    }
    {
        SCOPED_TRACE("39: action 88 with sparks for 128 frames, then standing");
        rig r;
        r.put_actor();
        r.command(39, 0);
        for (int i = 0; i < 127; ++i) ASSERT_EQ(r.run(), 39u) << i;
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(r.a8(act::ACTION), 16u);
        const auto b = r.all_to(game::F_06062AE8);
        ASSERT_EQ(b.size(), 128u);
        // The first step is listed apart because 128 / 32 would be 4, while 3 is the strength
        // used. From i = 1 the division holds: 127 gives 3 and 95, at i = 33, gives 2.
        for (uint32_t i = 0; i < 128; ++i) EXPECT_EQ(b[i].r[6], i == 0 ? 3u : (128 - i) / 32) << i;
        EXPECT_EQ(gt_hex(b[0].pr), "0609D2FA");
    }
}

TEST(St082ActorStep, ChargeOfCommand14) {
    {
        SCOPED_TRACE("from 0 standing: the reaction bytes, action 97, 192 steps, then command 10");
        rig r;
        r.put_actor();
        r.command(14, 0);
        r.f.put8(ACTOR + act::ACTION, 16);
        EXPECT_EQ(r.run(), 14u);
        EXPECT_EQ(r.a8(act::REACTION), 14u);
        EXPECT_EQ(r.a8(act::STRENGTH), 26u);
        EXPECT_EQ(r.a8(act::ACTION), 97u);
        EXPECT_EQ(r.a16(act::HELD), 0u);
        // Cleared by hand after the first step. If it is still 0 after the further 190 steps, the
        // reaction bytes are written only when the count stands at 0.
        r.f.put8(ACTOR + act::REACTION, 0);
        for (int i = 1; i < 191; ++i) ASSERT_EQ(r.run(), 14u) << i;
        EXPECT_EQ(r.a8(act::REACTION), 0u) << "only at 0";
        // Step 192 hands over to command 10 with action 97 already set, so command 10 goes on with
        // the hold instead of starting the action again.
        EXPECT_EQ(r.run(), 10u);
        EXPECT_EQ(r.param(), 192u);
        const auto b = r.all_to(game::F_06062AE8);
        ASSERT_EQ(b.size(), 192u);
        for (int i = 0; i < 192; ++i) EXPECT_EQ(b[i].r[6], (uint32_t)i / 64) << i;
        EXPECT_EQ(r.all_to(game::F_0606C5F0).size(), 1u);
    }
    {
        SCOPED_TRACE("negative: the pad words, the frame held at 2 in any action");
        rig r;
        r.put_actor();
        // -128. A negative count makes the command write pad words and hold the animation at frame
        // 2 even in action 40, while it climbs toward 0.
        r.command(14, 0xFFFFFF80u);
        r.f.put8(ACTOR + act::ACTION, 40);
        r.f.put8(ACTOR + act::FRAME, 2);
        r.f.put16(ACTOR + act::FRAME_TIMER, 9);
        EXPECT_EQ(r.run(), 14u);
        EXPECT_EQ(r.a16(act::HELD), 0x80u);
        EXPECT_EQ(r.a16(act::PRESSED), 4u);
        EXPECT_EQ(r.a16(act::FRAME_TIMER), 0u);
        EXPECT_EQ(calls_to(r.f, game::F_06062AE8).at(0).r[6], 0xFFFFFFFEu) << "-128 / 64";
        EXPECT_EQ(gt_hex(r.param()), "FFFFFF81");
    }
    {
        SCOPED_TRACE("positive in another action: no hold; at 192 without action 97 the command stays");
        rig r;
        r.put_actor();
        r.command(14, 191);
        r.f.put8(ACTOR + act::ACTION, 40);
        r.f.put8(ACTOR + act::FRAME, 2);
        r.f.put16(ACTOR + act::FRAME_TIMER, 9);
        EXPECT_EQ(r.run(), 14u);
        EXPECT_EQ(r.a16(act::FRAME_TIMER), 9u);
        EXPECT_EQ(r.param(), 192u);
        // The hand-over needs action 97 as well as a count of 192. In action 40 the command
        // repeats at 192 without counting further.
        EXPECT_EQ(r.run(), 14u);
        EXPECT_EQ(r.param(), 192u) << "held at 192";
    }
}

// The inner entries, entered on the step's frame with its registers.
struct inside_rig : rig {
    uint32_t sp = 0;
    // Builds by hand the stack frame and registers the step would have at this entry, runs from
    // there, and checks that the shared exit unwinds everything.
    void enter(uint32_t entry, uint8_t cmd, uint32_t p, uint32_t role_word = 0xFF) {
        put_actor();
        command(cmd, p);
        sp = f.c.r[15];
        // The saved words go on in the order R14 down to R8, then the return address. Each value
        // is tagged, so a word restored into the wrong register would show up in the checks.
        for (uint32_t w : {0xB0B0000Eu, 0xB0B0000Du, 0xB0B0000Cu, 0xB0B0000Bu, 0xB0B0000Au, 0xB0B00009u,
                           0xB0B00008u, 0xB0B00001u})
            f.push_arg(w);
        // Twelve bytes of locals lie below the saved words: the role, the target X and the
        // parameter block. An entry that reads the role takes it from here and not from R6.
        f.c.r[15] -= 12;
        f.put32(f.c.r[15], role_word), f.put32(f.c.r[15] + 4, X0), f.put32(f.c.r[15] + 8, PARAMS);
        // The registers the step keeps throughout: the actor, the record, the slot, the address of
        // its command byte, the constant 1, the address of its parameter and the slot table.
        f.c.r[14] = ACTOR, f.c.r[13] = REC, f.c.r[12] = slot, f.c.r[11] = REC + 12 + slot, f.c.r[10] = 1;
        f.c.r[9] = REC + 80 + 4 * slot, f.c.r[8] = k0::STORY_ACTORS;
        // A marker, so that an entry which does not set the result can be recognised by R0 coming
        // back unchanged.
        f.c.r[0] = 0x77;
        f.run_raw(entry);
        // Execution has to leave through the saved return address with the stack pointer back at
        // its starting value. R14 and R8 are the first and last registers saved, so they catch a
        // release that is off by a word.
        EXPECT_EQ(gt_hex(f.c.next), "B0B00001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "B0B0000E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "B0B00008");
    }
};

TEST(St082ActorStep, InnerEntries) {
    {
        SCOPED_TRACE("0609C624: the role-3 test alone");
        inside_rig r;
        r.f.put32(ACTOR + act::X, 0x01230000);
        r.enter(0x0609C624u, 4, 0, 3);
        EXPECT_EQ(gt_hex(r.f.get32(SIXTH + act::X)), "01230000");
        EXPECT_EQ(r.cmd(), 4u) << "the command byte was written before";
        EXPECT_EQ(r.f.c.r[0], 4u);
    }
    {
        SCOPED_TRACE("0609C9FE: past the pad words and the reaction bytes");
        inside_rig r;
        r.f.put8(ACTOR + act::ACTION, 16);
        r.enter(0x0609C9FEu, 14, 0xFFFFFFFFu);
        // Entered with -1, the full command would have written pad words as LongSequences'
        // neighbour test of command 14 shows; this entry lies after them. Standing still leads to
        // action 97, and the count goes from -1 to 0.
        EXPECT_EQ(r.a16(act::HELD), 0u);
        EXPECT_EQ(r.a8(act::ACTION), 97u);
        EXPECT_EQ(r.param(), 0u);
    }
    {
        SCOPED_TRACE("0609CCB0: the floor test without the start");
        inside_rig r;
        // -256.0 is far above the limit of -48.0, so the turn happens at once. The action stays 0
        // because the set-up that chooses action 27 lies before this entry.
        r.f.put32(ACTOR + act::HEIGHT, 0xFF000000);
        r.enter(0x0609CCB0u, 20, 0);
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(r.a8(act::MOTION), 5u);
        EXPECT_EQ(r.a8(act::ACTION), 0u);
    }
    {
        SCOPED_TRACE("0609CDD6: past the reset");
        inside_rig r;
        r.enter(0x0609CDD6u, 25, 0);
        EXPECT_EQ(r.f.c.r[0], 26u);
        EXPECT_EQ(r.a8(act::ACTION), 3u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("0609D088: the end test after the particle");
        inside_rig r;
        r.f.put16(ACTOR + act::STRETCH_X, 0x100);
        r.enter(0x0609D088u, 34, 1);
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("0609D1E8: the landing without the test");
        inside_rig r;
        r.f.put32(ACTOR + act::AHEIGHT, 8);
        r.f.put32(ACTOR + act::FLOOR, 5);
        r.enter(0x0609D1E8u, 36, 0);
        EXPECT_EQ(r.f.c.r[0], 1u);
        // 8 reversed and halved is -4. No height was set up for a landing, which shows that the
        // test was passed by.
        EXPECT_EQ(r.a32(act::AHEIGHT), "FFFFFFFC");
        EXPECT_EQ(r.a32(act::FLOOR), "00000000");
    }
    {
        SCOPED_TRACE("0609D24C: the count");
        inside_rig r;
        r.enter(0x0609D24Cu, 37, 0);
        // The full command with parameter 0 has run out and does not count. Entered here, past
        // that test, it lowers 0 to -1.
        EXPECT_EQ(gt_hex(r.param()), "FFFFFFFF");
        EXPECT_EQ(r.a16(act::HELD), 0u);
    }
    {
        SCOPED_TRACE("0609D2FA: the count after the sparks");
        inside_rig r;
        r.enter(0x0609D2FAu, 39, 1);
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(r.a8(act::ACTION), 16u);
        EXPECT_EQ(r.count(game::F_06062AE8), 0u);
    }
    {
        SCOPED_TRACE("0609D458: the result from the command byte");
        inside_rig r;
        // 0xF0 is no table command, but this entry just reads the byte back and sign-extends it.
        // It is also where command 45's table entry leads.
        r.enter(0x0609D458u, 0xF0, 0);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFF0");
    }
    {
        SCOPED_TRACE("0609D45E: the release alone, R0 kept");
        inside_rig r;
        r.enter(0x0609D45Eu, 3, 0);
        // Nothing is computed at this entry: the frame is released, the marker in R0 survives and
        // the command byte stays as it was.
        EXPECT_EQ(gt_hex(r.f.c.r[0]), "00000077");
        EXPECT_EQ(r.cmd(), 3u);
    }
}

}  // namespace
