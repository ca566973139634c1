// The event director's command step (one frame of each command, its results and follow-ups) and the
// second event's step endings entered inside the frame hook.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/st081/st081.h"
#include "st081_rig.h"

namespace {

// Runs the event director's command step on a simulated SH-2 machine and compares the returned R0,
// the event record, the actor and the recorded calls with fixed values. The rig puts the record,
// four objects and the two offset tables at fixed addresses and answers engine calls from its own
// fields, so a test sets those fields, places the actor and its command, then calls run(). The
// step leaves its result in the command byte, which chains commands over frames: 6 leads to 2, 9
// to 10, 18 to 19 and then 20. A second rig builds the frame hook's stack frame by hand and enters
// the hook at inner addresses.
constexpr uint32_t REC = 0x060C6000u;    // the event record
// ACTOR, SLOT7, COMP2 and BLOCK lie 0x200 bytes apart, so one fill from ACTOR to BLOCK + 212
// clears all four. An object added outside that range would need its own fill.
constexpr uint32_t ACTOR = 0x060C6200u;  // the stepped actor
constexpr uint32_t SLOT7 = 0x060C6400u;  // the slot-7 actor
constexpr uint32_t COMP2 = 0x060C6600u;  // character 2's actor (slot 3)
constexpr uint32_t BLOCK = 0x060C6800u;  // the effect object the allocator hands out
// Positions are 16.16 fixed point: 0x03000000 is 768.0, and an offset such as 0x00A00000 is 160.0.
constexpr uint32_t MARK = 0x03000000u;   // the event's mark (target X)

// The handler offsets of commands 2 to 28, in the table's ascending order.
constexpr int16_t OFFSETS[27] = {68,   90,   102,  178,  428,  558,  642,  650,  886,
                                 930,  964,  1046, 1136, 1204, 1264, 1318, 1362, 1510,
                                 1560, 1690, 1712, 1772, 1850, 1854, 1940, 1986, 2030};
// Indexed by slot, 0 to 15. Slots 3 to 7 share the entry 192; in StartPlacement slots 3, 6 and 7
// keep their X and depth. Slot 16 lies past the table and keeps them too.
constexpr int16_t PLACES[16] = {38, 46, 54, 192, 192, 192, 192, 192, 66, 80, 94, 102, 118, 134, 152, 172};

// One simulated machine for one frame of the step. The stubs capture this and read the fields when
// they are called, so a test may change a field up to run(), but the rig must not be copied or
// moved. Slot is different: put_actor() and command() use it at once, so both must be called again
// after it changes.
struct rig {
    guest_fixture f{&st081_module};
    // Speaker 0xFF stands for nobody here: the speech rows that pass it queue no line.
    uint32_t slot = 9, speaker = 0xFF;
    // The defaults describe an uneventful frame: the queue is empty, the animation has not ended,
    // the walk is still under way (0 means arrived), the allocator has a free record, and nobody
    // plays character 2.
    uint32_t queue = 0, anim_end = 0, walk = 1, block = BLOCK, player2 = 0;

    rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(ACTOR, BLOCK + 212, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(REC + 56, MARK);
        f.put32(k0::STORY_ACTORS + 4 * 7, SLOT7);
        f.put32(k0::STORY_ACTORS + 4 * 3, COMP2);
        // The second word of FIXED_SLOTS names slot 3, and word 3 of STORY_ACTORS is COMP2, so a
        // lookup of character 2 through both tables ends at COMP2.
        f.put32(game::FIXED_SLOTS + 4, 3);
        // The entries are 16 bits wide and start at command 2, so command c is entry c - 2:
        // command 5 reads entry 3, the offset 178.
        for (int i = 0; i < 27; ++i) f.put16(0x06099F30u + 2 * i, (uint16_t)OFFSETS[i]);
        for (int i = 0; i < 16; ++i) f.put16(0x06099FF8u + 2 * i, (uint16_t)PLACES[i]);
        // The actor starts at X 256.0 and depth 16.0 with its height equal to its floor, 128.0,
        // which counts as standing on the ground. Rows that need it in the air change only the
        // height.
        f.put32(ACTOR + act::X, 0x01000000);
        f.put32(ACTOR + act::HEIGHT, 0x00800000);
        f.put32(ACTOR + act::FLOOR, 0x00800000);
        f.put32(ACTOR + act::DEPTH, 0x00100000);
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = anim_end; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk; });
        f.stub(game::F_06062588, [this](sh2_ctx &c) { c.r[0] = player2; });
        // The 2 returned here turns up again as R6 of the allocation in command 9.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
        // Absolute value of R4. Negating as unsigned avoids signed overflow; 0x80000000 would come
        // back unchanged. Command 25 measures its distance to slot 7 with it.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_0606C5F0, game::F_060627F0, game::F_0606285C, game::F_06062810,
                           game::F_0606B786, game::F_06061B94, game::F_06064B84, game::F_06064BAA,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
    }
    // Kept out of the constructor so that a test can leave the slot empty, or choose another slot
    // first.
    void put_actor() { f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR); }
    // The record holds one command byte per slot from +12 and one 32-bit parameter per slot from
    // +80. For slot 9 these are +21 and +116.
    void command(uint8_t c, uint32_t param) {
        f.put8(REC + 12 + slot, c);
        f.put32(REC + 80 + 4 * slot, param);
    }
    uint32_t cmd() const { return f.get8(REC + 12 + slot); }
    uint32_t param() const { return f.get32(REC + 80 + 4 * slot); }
    // Passes the slot in R4, the record in R5 and the speaker in R6, and returns R0. One call is
    // one frame; nothing is reset afterwards, so cmd(), param() and a8() read the state the frame
    // left.
    uint32_t run() {
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = speaker;
        f.run(st081::F_06099E9C);
        return f.c.r[0];
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The lines queued in this frame, in call order, taken from R4 of the queueing calls. An empty
    // vector means that nothing was said.
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
    uint32_t a8(uint32_t off) const { return f.get8(ACTOR + off); }
};

TEST(St081Script, EmptySlotAndIdleBytes) {
    {
        SCOPED_TRACE("empty slot: -1, nothing written");
        rig r;
        r.command(5, 7);
        r.f.expect_ram_only({});
        EXPECT_EQ(gt_hex(r.run()), "FFFFFFFF");
        EXPECT_TRUE(r.f.calls.empty());
    }
    // The values just outside the handled range 2 to 28, and the extremes. 1 is what a finished
    // command leaves and 29 what command 28 leaves after removing the actor, so both must stay
    // idle on later frames. The byte -1 returns FFFFFFFF, the same as an empty slot.
    for (int8_t c : {0, 1, -1, 29, 30, 127}) {
        SCOPED_TRACE(c);
        rig r;
        r.put_actor();
        r.command((uint8_t)c, 7);
        r.f.expect_ram_only({});
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)c) << "the byte, sign-extended";
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// One frame of each command: the command byte returned and left, and what it did.
struct cmd_case {
    // A row of run_cases. The given step runs after the default actor and command are in place, so
    // it can override either; it and the check may be null. The result is compared with the full
    // R0, and its low byte with the command byte left in the record.
    const char *name;
    uint8_t cmd;
    uint32_t param;
    std::function<void(rig &)> given;
    uint32_t result;
    std::function<void(rig &)> check;
};

void run_cases(const std::vector<cmd_case> &rows) {
    for (const cmd_case &w : rows) {
        SCOPED_TRACE(std::string(w.name) + " (command " + std::to_string(w.cmd) + ")");
        // A fresh rig per row, because a frame changes the parameter, the actor and the call list,
        // and the next row must not inherit them.
        rig r;
        r.put_actor();
        r.command(w.cmd, w.param);
        // Runs last before the frame. A row that changes the slot here has to place the actor and
        // the command again; the earlier entries for slot 9 stay behind, but run() and cmd()
        // follow the new slot.
        if (w.given) w.given(r);
        EXPECT_EQ(r.run(), w.result);
        EXPECT_EQ(r.cmd(), w.result & 0xFFu);
        if (w.check) w.check(r);
    }
}

TEST(St081Script, MovementCommands) {
    // Heights grow downwards: 0x00700000 (112.0) is above the floor at 0x00800000 (128.0). The
    // landing test is therefore height >= floor, and 0x00900000, below the floor, also counts as
    // landed.
    const auto airborne = [](rig &r) { r.f.put32(ACTOR + act::HEIGHT, 0x00700000); };
    run_cases({
        {"2 airborne waits", 2, MARK, airborne, 2, [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"2 on the ground turns once", 2, MARK, nullptr, 1,
         [](rig &r) {
             const auto t = calls_to(r.f, game::F_06062810);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_EQ(gt_hex(t[0].r[4]), gt_hex(ACTOR));
             EXPECT_EQ(gt_hex(t[0].r[5]), gt_hex(MARK));
         }},
        {"2 below the floor counts as landed", 2, MARK,
         [](rig &r) { r.f.put32(ACTOR + act::HEIGHT, 0x00900000); }, 1, nullptr},
        {"6 slot 0 walking", 6, 0,
         [](rig &r) {
             r.slot = 0;
             r.put_actor();
             r.command(6, 0);
         },
         6,
         [](rig &r) {
             const auto w = calls_to(r.f, game::F_06062970);
             ASSERT_EQ(w.size(), 1u);
             // Command 6 sends slot 0 to 160.0 left of the mark at depth 0: 768.0 - 160.0 = 608.0.
             // The walk stub returns 1, so the command stays 6 and is repeated next frame.
             EXPECT_EQ(gt_hex(w[0].r[5]), gt_hex(MARK - 0x00A00000u));
             EXPECT_EQ(w[0].r[6], 0u);
         }},
        {"6 slot 2 arrives: command 2 on the mark", 6, 0,
         [](rig &r) {
             // A walk result of 0 means arrived.
             r.slot = 2, r.walk = 0;
             r.put_actor();
             r.command(6, 0);
         },
         2,
         [](rig &r) {
             const auto w = calls_to(r.f, game::F_06062970);
             ASSERT_EQ(w.size(), 1u);
             EXPECT_EQ(gt_hex(w[0].r[5]), gt_hex(MARK - 0x00400000u));
             EXPECT_EQ(gt_hex(w[0].r[6]), "00600000");
             // Arrival puts the mark into the parameter and hands over to command 2, which turns
             // the actor towards that X once it is on the ground. Without this the turn would use
             // the old parameter, 0.
             EXPECT_EQ(gt_hex(r.param()), gt_hex(MARK));
         }},
        {"7 slot 2 beside slot 7 at its depth", 7, 0,
         [](rig &r) {
             r.slot = 2, r.walk = 0;
             r.put_actor();
             r.command(7, 0);
             // A depth that differs from the actor's own 16.0, so the walk target shows which of
             // the two was read.
             r.f.put32(SLOT7 + act::DEPTH, 0x00280000);
         },
         2,
         [](rig &r) {
             const auto w = calls_to(r.f, game::F_06062970);
             ASSERT_EQ(w.size(), 1u);
             EXPECT_EQ(gt_hex(w[0].r[5]), gt_hex(MARK + 0x00700000u));
             EXPECT_EQ(gt_hex(w[0].r[6]), "00280000");
         }},
        {"25 first frame: turn, walk at 0.875", 25, 0, [](rig &r) { r.f.put32(SLOT7 + act::X, 0x02000000); },
         25,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 2u);
             // 0xE000 / 0x10000 = 0.875. The first frame is recognised by the action not yet being
             // 2; later frames find action 2 and do not turn again.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "0000E000");
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810).at(0).r[5]), "02000000");
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
         }},
        {"25 within 48.0: stands", 25, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 2);
             // Slot 7 at 304.0 and the actor at 256.0 are exactly 48.0 apart, and the limit is
             // inclusive: the actor stands and the command ends.
             r.f.put32(SLOT7 + act::X, 0x01300000);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 1u);
             EXPECT_EQ(r.count(game::F_06062810), 0u);
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
         }},
        {"25 just beyond 48.0 walks on", 25, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 2);
             // The difference is 0x01000000 - 0x00CFFFFF = 0x00300001, one unit over 48.0, and
             // from the other side, so this row also depends on the absolute value.
             r.f.put32(SLOT7 + act::X, 0x00CFFFFF);
         },
         25, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 2u); }},
        {"16 counting", 16, 3, nullptr, 16,
         [](rig &r) {
             // While the count runs the parameter drops by one per frame, here 3 to 2, and no
             // input is held.
             EXPECT_EQ(r.param(), 2u);
             EXPECT_EQ(r.f.get16(ACTOR + act::HELD), 0u);
         }},
        {"16 walks right", 16, 0, nullptr, 16,
         [](rig &r) {
             // At 0 the parameter stays 0 instead of wrapping, so the walk goes on in later
             // frames. The speed 0x00018000 is 1.5.
             EXPECT_EQ(r.param(), 0u);
             EXPECT_EQ(r.f.get16(ACTOR + act::HELD), 0x80u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00018000");
         }},
        {"8 holds 0x0008", 8, 0, nullptr, 8, [](rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::HELD), 8u); }},
        {"21 right and 4", 21, 0, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.f.get16(ACTOR + act::HELD), 0x80u);
             EXPECT_EQ(r.f.get16(ACTOR + act::PRESSED), 4u);
         }},
        {"24 holds", 24, 5, nullptr, 24, [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"27 joins character 2", 27, 0,
         [](rig &r) {
             // X and facing are copied from character 2, but the depth is not, so the actor ends
             // beside it in its own plane.
             r.f.put32(COMP2 + act::X, 0x02345678);
             r.f.put8(COMP2 + act::FACING, 1);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "02345678");
             EXPECT_EQ(r.a8(act::FACING), 1u);
             EXPECT_EQ(r.a8(act::ACTION), 64u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), "00100000") << "depth kept";
         }},
    });
}

// The frame's locals as a callee sees them: taken on entry, before the command runs.
TEST(St081Script, FrameLocals) {
    rig r;
    r.slot = 11, r.speaker = 4;
    r.put_actor();
    r.command(2, MARK);
    // The stub copies six words from R15 during the turn call, the one moment when the step's
    // frame is still on the stack; once run() returns it has been released.
    std::vector<uint32_t> seen;
    r.f.stub(game::F_06062810, [&](sh2_ctx &c) {
        for (uint32_t k = 0; k < 6; ++k) seen.push_back(r.f.get32(c.r[15] + 4 * k));
    });
    EXPECT_EQ(r.run(), 1u);
    // The first word is the slot's byte offset, 4 * 11 = 44, and the second the speaker. The two
    // words 0x00800000 match the height and floor of an actor on the ground. The last is the mark
    // less 160.0, 0x02600000, the X that command 6 gives slot 0; it is computed although command 2
    // does not use it.
    const std::vector<uint32_t> want = {44, 4, k0::STORY_ACTORS, 0x00800000, 0x00800000, MARK - 0x00A00000u};
    EXPECT_EQ(seen, want);
}

TEST(St081Script, StartPlacement) {
    // The expected place for one slot after command 5. X and depth are absolute, so the rows with
    // 0x01000000 and 0x00100000 are those where the rig's start values survive.
    struct row {
        uint32_t slot;
        uint32_t x, depth;
        int action;  // -1 unchanged
        bool panel;
    };
    // 320.0 left of the mark: 768.0 - 320.0 = 448.0, or 0x01C00000. Slots 0 and 2 share it and
    // differ in depth alone.
    const uint32_t base = MARK - 0x01400000u;
    const row rows[] = {
        {0, base, 0, -1, false},
        {2, base, 0x00600000, -1, false},
        {3, 0x01000000, 0x00100000, -1, false},
        {6, 0x01000000, 0x00100000, -1, false},
        {7, 0x01000000, 0x00100000, -1, true},
        {8, MARK - 0x00C00000u, 0, -1, true},
        {9, MARK - 0x00F00000u, 0, -1, true},
        {11, MARK - 0x00E00000u, 0x00600000, -1, true},
        {12, MARK - 0x01200000u, 0x00600000, -1, true},
        {13, MARK + 0x00200000u, 0, 0, true},
        {15, MARK + 0x00400000u, 0x00C00000, 0, true},
        {16, 0x01000000, 0x00100000, -1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        rig r;
        r.slot = w.slot;
        r.put_actor();
        r.command(5, 0);
        // 33 is a value the placement does not write, so a kept action can be told from the 0 that
        // slots 13 and 15 receive.
        r.f.put8(ACTOR + act::ACTION, 33);
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(w.depth));
        // The height equals the floor in all rows: placement moves the actor along X and depth and
        // leaves it standing.
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::HEIGHT)), "00800000");
        EXPECT_EQ(r.a8(act::ACTION), w.action < 0 ? 33u : (uint32_t)w.action);
        EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
        // The call is expected from slot 7 upwards, including slot 16, which has no placement
        // entry; it does not depend on the actor having been moved.
        EXPECT_EQ(r.count(game::F_06061B94), w.panel ? 1u : 0u);
    }
}

TEST(St081Script, ActionCommands) {
    // Builds a given step that sets only the action. The inner lambda takes the number by value,
    // because it runs after this helper has returned.
    const auto action = [](uint8_t a) { return [a](rig &r) { r.f.put8(ACTOR + act::ACTION, a); }; };
    run_cases({
        {"3 completes input slot 4", 3, 0, nullptr, 1,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, game::F_0606285C).at(0).r[5], 4u); }},
        {"4 starts action 4", 4, 0, action(7), 4,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 4u);
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
             // The action was 7, so this frame only starts action 4. Asking for the animation's
             // end now would test the previous animation and could finish the command at once.
             EXPECT_EQ(r.count(game::F_0606EFB8), 0u);
         }},
        {"4 waits for the animation", 4, 0, action(4), 4, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 4u); }},
        {"4: only the low byte of the end test counts", 4, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 4);
             r.anim_end = 0x0100;  // only the low byte counts
         },
         4, nullptr},
        {"4 ends in action 1, mode 1", 4, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 4);
             r.anim_end = 1;
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 1u);
             EXPECT_EQ(r.a8(act::MOTION), 1u);
         }},
        {"10 waits for standing", 10, 0, action(99), 10, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 99u); }},
        {"10 flees turned round", 10, 0,
         [](rig &r) {
             // Command 10 waits until the action is 16, as the row with action 99 shows, and only
             // then starts action 65.
             r.f.put8(ACTOR + act::ACTION, 16);
             r.f.put8(ACTOR + act::FACING, 1);
         },
         10,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 65u);
             EXPECT_EQ(r.a8(act::FACING), 0u);
             // The facing bit is flipped, 1 to 0, and the speed is 0x00028000, or 2.5. The command
             // stays 10, so it does not end by itself in this frame.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00028000");
         }},
        {"11 counting", 11, 2, nullptr, 11, [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"11 rises", 11, 1, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 12u);
             EXPECT_EQ(r.a8(act::MOTION), 2u);
         }},
        {"17 waits for the set-up", 17, 0x1234, nullptr, 17,
         [](rig &r) { EXPECT_EQ(r.a8(act::REACTION), 0u); }},
        {"17 forces reaction 14", 17, 0x1234, [](rig &r) { r.f.put16(ACTOR + act::STATE, 1); }, 1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::REACTION), 14u);
             // The strength is the low byte of the parameter: 0x1234 gives 0x34. Until the actor's
             // state is 1 the command waits and the reaction stays 0.
             EXPECT_EQ(r.a8(act::STRENGTH), 0x34u);
             EXPECT_EQ(r.f.get16(ACTOR + act::POINTS), 0xFFFFu);
         }},
        {"20 pauses", 20, 5, nullptr, 20, [](rig &r) { EXPECT_EQ(r.param(), 4u); }},
        {"20 rises once", 20, 0, action(16), 20, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 12u); }},
        {"20 stands at the animation's end", 20, 0,
         [](rig &r) {
             // Command 20 uses the action as its progress: 16 with the pause over means start
             // rising (action 12), and 12 means wait for the animation. Here it has ended, so the
             // actor goes back to 16 and the command finishes.
             r.f.put8(ACTOR + act::ACTION, 12);
             r.anim_end = 1;
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 16u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
         }},
        {"20 in action 12 waits for the animation", 20, 0, action(12), 20,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 12u);
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606EFB8).at(0).r[4]), gt_hex(ACTOR));
             EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
         }},
        {"22 follows and converts a reaction", 22, 0,
         [](rig &r) {
             r.f.put8(ACTOR + act::REACTION, 3);
             r.f.put8(ACTOR + act::ACTION, 113);
         },
         22,
         [](rig &r) {
             // Any hit is turned into reaction 14 with 0xFFFF points; here it arrived as reaction
             // 3. The mark is set to the actor's X, 256.0, in the same frame.
             EXPECT_EQ(r.a8(act::REACTION), 14u);
             EXPECT_EQ(r.f.get16(ACTOR + act::POINTS), 0xFFFFu);
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01000000") << "the mark follows";
         }},
        {"22 yields in action 114", 22, 0, action(114), 1,
         [](rig &r) {
             // Action 114 ends the command: action 101, mode 1 and no reaction. The mark is still
             // updated in this last frame.
             EXPECT_EQ(r.a8(act::ACTION), 101u);
             EXPECT_EQ(r.a8(act::MOTION), 1u);
             EXPECT_EQ(r.a8(act::REACTION), 0u);
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01000000");
         }},
        {"23 starts the break-up", 23, 0, nullptr, 23,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 114u);
             EXPECT_EQ(r.a8(act::MOTION), 17u);
             // The parameter serves as a started flag: 0 begins the break-up and leaves 1, and
             // with 1 the command only watches the mode. While mode 17 lasts it does not ask about
             // character 2.
             EXPECT_EQ(r.param(), 1u);
         }},
        {"23 waits in mode 17", 23, 1, [](rig &r) { r.f.put8(ACTOR + act::MOTION, 17); }, 23,
         [](rig &r) { EXPECT_EQ(r.count(game::F_06062588), 0u); }},
        {"23 over, nobody plays character 2", 23, 1, nullptr, 1,
         [](rig &r) {
             // Whether character 2 is played decides the ending: with 0 the action is left as it
             // is, with 1 it becomes 40. The command returns 1 in both cases.
             EXPECT_EQ(calls_to(r.f, game::F_06062588).at(0).r[4], 2u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
         }},
        {"23 over, character 2 played: action 40", 23, 1, [](rig &r) { r.player2 = 1; }, 1,
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 40u); }},
        {"26 action 64", 26, 0, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 64u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
         }},
        {"28 counting", 28, 2, nullptr, 28, [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"28 at 1: removed, 29", 28, 1, nullptr, 29,
         [](rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::STATE), 2u); }},
        {"28 from 0 counts on", 28, 0, nullptr, 28, [](rig &r) { EXPECT_EQ(r.param(), 0xFFFFFFFFu); }},
    });
}

TEST(St081Script, SpeechCommands) {
    // One speech command with a given speaker and queue state. The lines are those expected in
    // order; an empty list means silence, and the result is the same either way.
    struct row {
        uint8_t cmd;
        uint32_t speaker, queue;
        std::vector<uint32_t> lines;
        uint32_t result;
    };
    // A line needs an empty queue and, mostly, a matching speaker. The queue value 0xFFFF0000
    // still counts as empty, so its upper half is ignored. Command 13 queues 6 and 12 for speakers
    // 3 and 0 alike, but 9 for speaker 3 and not for 0. Command 15 chooses by speaker: 22 for 1,
    // 26 for 5, none for 2 or 6.
    const row rows[] = {
        {12, 1, 0, {1}, 16},    {12, 1, 0xFFFF0000, {1}, 16},
        {12, 1, 5, {}, 16},     {12, 0, 0, {}, 16},
        {12, 0xFF, 0, {}, 16},  {13, 3, 0, {6, 9, 12}, 1},
        {13, 0, 0, {6, 12}, 1}, {13, 3, 2, {}, 1},
        {14, 5, 0, {18}, 1},    {14, 0xFF, 0, {}, 1},
        {15, 1, 0, {22}, 1},    {15, 2, 0, {}, 1},
        {15, 5, 0, {26}, 1},    {15, 6, 0, {}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE("command " + std::to_string(w.cmd) + " speaker " + std::to_string(w.speaker));
        rig r;
        r.put_actor();
        r.speaker = w.speaker, r.queue = w.queue;
        r.command(w.cmd, 0);
        EXPECT_EQ(r.run(), w.result);
        EXPECT_EQ(r.queued(), w.lines);
        // The queue is asked once even when the speaker has no line, so this count holds for the
        // silent rows too.
        EXPECT_EQ(r.count(game::F_06064C34), 1u);
        if (w.cmd == 12) {
            // Command 12 hands over to 16, whose countdown this 48 becomes. A silent actor
            // therefore waits as long as a speaking one.
            EXPECT_EQ(r.param(), 48u) << "the wait set whatever the queue";
        }
    }
}

TEST(St081Script, EffectObjects) {
    run_cases({
        {"9 counting", 9, 2, nullptr, 9,
         [](rig &r) {
             // The parameter is a delay, and no record is requested while it runs. From 0 or 1 the
             // object is requested in the same frame; 0 does not wrap here as it does in command
             // 28.
             EXPECT_EQ(r.param(), 1u);
             EXPECT_EQ(r.count(k0::F_06009478), 0u);
         }},
        {"9 from 0: the object this frame", 9, 0, nullptr, 10,
         [](rig &r) {
             const auto al = calls_to(r.f, k0::F_06009478);
             ASSERT_EQ(al.size(), 1u);
             // The allocation takes 176 and 528, the 2 returned by the F_060094F4 stub, and the
             // routine's address in R7. The 212 given to F_060094F4 is also how much of BLOCK the
             // rig clears.
             EXPECT_EQ(al[0].r[4], 176u);
             EXPECT_EQ(al[0].r[5], 528u);
             EXPECT_EQ(al[0].r[6], 2u);
             EXPECT_EQ(gt_hex(al[0].r[7]), gt_hex(game::F_060776F8));
             EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 212u);
             EXPECT_EQ(calls_to(r.f, game::F_0606CD5C).at(0).r[4], BLOCK + 120);
             EXPECT_EQ(r.f.get8(BLOCK + act::FRAME_BOX), 60u);
             EXPECT_EQ(r.f.get16(BLOCK + act::MODE_TIMER), 40u);
             EXPECT_EQ(r.f.get16(BLOCK + act::COLOUR), 144u);
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::X)), "01000000");
             // X and depth are the actor's, while the height is 72.0 above it: 128.0 - 72.0 =
             // 56.0, or 0x00380000.
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), "00380000");
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::DEPTH)), "00100000");
             EXPECT_EQ(r.f.get16(BLOCK + act::SCALE), 256u);
             EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), 4u);
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606B786).at(0).r[4]), gt_hex(ACTOR));
         }},
        {"9 without a free record stays", 9, 1, [](rig &r) { r.block = 0; }, 9,
         [](rig &r) {
             EXPECT_EQ(r.param(), 0u);
             EXPECT_EQ(r.count(game::F_0606B786), 0u);
         }},
        {"18 drops from above", 18, 0, nullptr, 19,
         [](rig &r) {
             EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607794C));
             EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).pr), "0609A488");
             // The object must be placed before the actor is lifted. In the other order it would
             // take the actor's new height of -256.0 (FF000000) instead of the floor's 128.0.
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), "00800000") << "the height before the lift";
             EXPECT_EQ(r.f.get16(BLOCK + act::COLOUR), 5200u);
             EXPECT_EQ(r.f.get16(BLOCK + act::SCALE), 512u);
             // 0xFFFC is -4 in 16 bits, the opposite bias to the +4 used by command 9.
             EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), 0xFFFCu);
             EXPECT_EQ(r.a8(act::ACTION), 40u);
             EXPECT_EQ(r.a8(act::MOTION), 0u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::HEIGHT)), "FF000000");
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VHEIGHT)), "00010000");
             // The actor keeps the object's address at +12. The speed 0x00010000 is +1.0,
             // downwards, so the actor falls towards the floor, and command 19 waits for the
             // landing.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + 12)), gt_hex(BLOCK));
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
         }},
        {"18 without a free record stays", 18, 0, [](rig &r) { r.block = 0; }, 18,
         [](rig &r) { EXPECT_EQ(r.count(game::F_0606C5F0), 0u); }},
        {"19 in the air waits", 19, 0, [](rig &r) { r.f.put32(ACTOR + act::HEIGHT, 0xFF000000); }, 19,
         nullptr},
        {"19 landed: the queue emptied, a 32-frame pause", 19, 0, nullptr, 20,
         [](rig &r) {
             EXPECT_EQ(calls_to(r.f, game::F_06064BAA).at(0).r[4], 0u);
             // This parameter is the pause of command 20, which takes over with 19's result and
             // counts the 32 down before rising.
             EXPECT_EQ(r.param(), 32u);
         }},
    });
}

// The frame hook's step endings of the second event, entered with the hook's frame and registers.
struct ending_rig {
    // A smaller set-up for code in the middle of the hook, without offset tables or command stubs.
    // The saved X at +156 is 0x05000000, different from the mark, so a copy from one to the other
    // can be seen.
    guest_fixture f{&st081_module};
    uint32_t sp = 0;
    ending_rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(ACTOR, BLOCK + 212, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put8(k0::STORY_EVENT, 2);
        f.put32(REC + 56, MARK);
        f.put32(REC + 156, 0x05000000);
        f.stub_ret(game::F_06061B94, BLOCK);
    }
    // Enters the hook past its prologue. The caller sets R0 and R2 to R4 as the entry needs them,
    // since enter() does not assign those, and the frame is built here to match what the hook's
    // ending pops.
    void enter(uint32_t entry) {
        // Taken before the pushes: it is the stack pointer the ending has to restore.
        sp = f.c.r[15];
        // Eight recognisable words, pushed from R14 down to R8 and then the return address, so the
        // return address ends up lowest. The order must mirror the pops, or the final checks would
        // find a value in the wrong register.
        for (uint32_t w : {0xB0B0000Eu, 0xB0B0000Du, 0xB0B0000Cu, 0xB0B0000Bu, 0xB0B0000Au, 0xB0B00009u,
                           0xB0B00008u, 0xB0B00001u})
            f.push_arg(w);
        // Two local words below the saved registers. The frame is then 8 * 4 + 8 = 40 bytes, so
        // the first local is at sp - 40.
        f.c.r[15] -= 8;
        f.put32(f.c.r[15], 0), f.put32(f.c.r[15] + 4, 0);
        f.c.r[14] = REC, f.c.r[13] = 1, f.c.r[12] = 0xFF, f.c.r[11] = 0, f.c.r[8] = k0::STORY_EVENT;
        f.c.r[9] = game::SPAWN, f.c.r[10] = game::F_060620F6;
        f.run_raw(entry);
        // The routine must leave through its own ending: execution continues at the pushed return
        // address, R15 is back at its start, and R14 and R8 hold their saved words.
        EXPECT_EQ(gt_hex(f.c.next), "B0B00001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "B0B0000E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "B0B00008");
        EXPECT_TRUE(calls_to(f, st081::F_06099E9C).empty()) << "the flag is 2: no opening event";
    }
};

TEST(St081Script, SecondEventStepEndings) {
    {
        SCOPED_TRACE("0609996C: the party's command 12, the saved X, step 2");
        ending_rig r;
        // Changed from the rig's 0x05000000 because the expected result, the mark plus 512.0, is
        // that same value; without this a missing store would go unnoticed.
        r.f.put32(REC + 156, 0x07000000);
        r.f.c.r[0] = 12, r.f.c.r[4] = REC + 12;
        r.enter(st081::F_0609996C);
        // The command goes into three bytes from R4, slots 0 to 2. The zero at +15 shows that the
        // loop stops before slot 3.
        for (uint32_t s = 0; s <= 2; ++s) EXPECT_EQ(r.f.get8(REC + 12 + s), 12u) << s;
        EXPECT_EQ(r.f.get8(REC + 15), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 156)), gt_hex(MARK + 0x02000000u));
        EXPECT_EQ(r.f.get8(REC + 11), 2u);
    }
    {
        SCOPED_TRACE("06099AF0: the new actor's box mask and action, step 7");
        ending_rig r;
        r.f.put8(ACTOR + act::ACTION, 9);
        r.f.c.r[0] = ACTOR;
        r.enter(st081::F_06099AF0);
        EXPECT_EQ(r.f.get8(ACTOR + 116), 0xFFu);
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 0u);
        EXPECT_EQ(r.f.get8(REC + 11), 7u);
    }
    // R3 is the remaining count, stored at +52. With 5 left the mark and step 9 stay; at 0 the
    // saved X replaces the mark and the step becomes 10.
    for (uint32_t left : {5u, 0u}) {
        SCOPED_TRACE("06099B48 with R3 = " + std::to_string(left));
        ending_rig r;
        r.f.put8(REC + 11, 9);
        r.f.c.r[3] = left;
        r.enter(st081::F_06099B48);
        EXPECT_EQ(r.f.get32(REC + 52), left);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), left ? gt_hex(MARK) : "05000000");
        EXPECT_EQ(r.f.get8(REC + 11), left ? 9u : 10u);
    }
    {
        SCOPED_TRACE("06099BCA: the camera limits, slot 7's panel and framing, step 12");
        ending_rig r;
        r.f.put8(k0::STORY_EVENT, 0);
        r.f.put32(k0::STORY_ACTORS + 28, ACTOR);
        r.f.put32(0x06097898, 0x03000000);
        // Two bits are set so that the result 0x0002 shows bit 0 alone being cleared.
        r.f.put16(BLOCK + 128, 0x0003);
        r.f.put8(ACTOR + act::LIMITS, 0xC0);
        r.f.c.r[0] = 0x0609788C, r.f.c.r[2] = 0x02400000, r.f.c.r[3] = 0xFE000000;
        r.enter(st081::F_06099BCA);
        // R2 + R3 with the carry dropped: 0x02400000 + 0xFE000000 = 0x00400000, that is 576.0 -
        // 512.0 = 64.0, stored at the address in R0.
        EXPECT_EQ(gt_hex(r.f.get32(0x0609788C)), "00400000");
        EXPECT_EQ(gt_hex(r.f.get32(0x06097890)), "05000000");
        const auto p = calls_to(r.f, game::F_06061B94);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(gt_hex(p[0].r[4]), gt_hex(ACTOR));
        EXPECT_EQ(r.f.get16(BLOCK + 128), 0x0002u);
        EXPECT_EQ(r.f.get8(ACTOR + act::CAMERA_MARK), 1u);
        EXPECT_EQ(r.f.get8(ACTOR + act::LIMITS), 0u);
        EXPECT_EQ(r.f.get8(REC + 11), 12u);
        EXPECT_EQ(gt_hex(r.f.get32(r.sp - 40)), gt_hex(ACTOR)) << "the actor kept in local0";
    }
}

}  // namespace
