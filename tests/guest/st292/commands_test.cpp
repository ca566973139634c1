// The command interpreter of the scripted event: each command's frame, the placements by slot, the
// growth of the slot-8 actor, the empty slot and the commands outside the table, and the shared tail.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime.h"

namespace {

// The event record holds the centre's X at +56, one command byte per slot from +12 and one 32-bit
// parameter per slot from +80. Positions are 16.16 fixed point, so the centre 0x01F00000 is 496.0.
constexpr uint32_t REC = 0x060C3000u, CENTRE = 0x01F00000u;
constexpr uint32_t ACT = 0x060C4000u;  // the actor of slot s at ACT + 0x200 s
// Offsets of the command cases from COMMAND_BASE. Entry k belongs to command k + 2, so the table
// covers commands 2 to 25; 1, 26 and -1 fall outside it and do nothing.
const int16_t COMMAND_OFFSETS[24] = {50,   70,   124,  164,  186,  514,  598,  710,  744,  948,  1070, 1108,
                                     1134, 1202, 1284, 1290, 1320, 1402, 1440, 1458, 1496, 1536, 1574, 1594};

uint32_t actor(uint32_t slot) {
    return ACT + 0x200 * slot;
}

// Ten slots with an actor each, a cleared event record and stubbed callees. run() writes a slot's
// command and parameter and makes one frame of the interpreter; the tests then look at the record,
// the actors and the recorded calls.
struct command_rig {
    guest_fixture f{&st292_module};
    command_rig() {
        // By default these answer 0 and spoil R4. From F_06062970 a 0 means that the actor has
        // arrived, from F_0606EFB8 that the animation still runs, so rows that need the other
        // answer stub them again.
        for (uint32_t a : {game::F_06062810, game::F_06062876, game::F_06062970, game::F_06062AE8,
                           game::F_0606C5F0, game::F_060627F0, game::F_0606285C, game::F_0606EFB8,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0, c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = 0x060C8000u; });
        f.fill(REC, REC + 240, 0);
        f.put32(REC + 56, CENTRE);
        // The interpreter reads its case offsets from guest memory, so the table has to be there
        // before the first run; a test may then change an entry.
        for (uint32_t k = 0; k < 24; ++k) f.put16(st292::COMMAND_CASES + 2 * k, (uint16_t)COMMAND_OFFSETS[k]);
        for (uint32_t s = 0; s < 10; ++s) {
            f.fill(actor(s), actor(s) + 440, 0);
            // The interpreter finds a slot's actor through this pointer table; a null entry makes
            // the slot empty.
            f.put32(k0::STORY_ACTORS + 4 * s, actor(s));
        }
    }
    // Slot s's command c with parameter L for role `role`; R0 the command byte after.
    uint32_t run(uint32_t s, uint8_t cmd, uint32_t l, uint32_t role = 255) {
        f.put8(REC + 12 + s, cmd);
        f.put32(REC + 80 + 4 * s, l);
        // Slot, record and role go in registers. The default role 255 is neither 3 nor 5, the
        // roles that add work to commands 6, 9 and 25.
        f.c.r[4] = s, f.c.r[5] = REC, f.c.r[6] = role;
        f.run(st292::F_06099E60);
        // The byte comes back sign-extended, so 0xFF must read as 0xFFFFFFFF.
        EXPECT_EQ(f.c.r[0], (uint32_t)(int32_t)(int8_t)f.get8(REC + 12 + s)) << "R0 = the command byte";
        return f.c.r[0];
    }
    uint32_t par(uint32_t s) const { return f.get32(REC + 80 + 4 * s); }
    std::vector<uint32_t> routines() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// One frame of one command: the state before it, the state after and the exact calls in order. set
// runs last before the frame and may replace stubs; check runs after the common comparisons. A
// check that reads calls[0] needs a row that expects at least one call.
struct row {
    const char *name;
    uint32_t slot;
    uint8_t cmd;
    uint32_t l;
    uint8_t action;
    uint8_t after;
    uint32_t l_after;
    std::vector<uint32_t> calls;
    std::function<void(command_rig &)> set = nullptr;
    std::function<void(command_rig &)> check = nullptr;
    uint32_t role = 255;
};

// A command is repeated frame by frame until it changes its own byte; 1 is the state in which
// nothing more happens. Action 16 is standing and 22 the walk. The effect counts expected from
// command 8 equal (L - 1) / 32 rounded down: 128 gives 127 / 32 = 3, 95 gives 2 and 31 gives 0.
// Commands 6 and 10 have tests of their own below.
TEST(St292Commands, OneFrameOfEachCommand) {
    // This routine goes with a change of action: it is expected in the rows where commands 3, 4
    // and 15 write a new action, and not where the action stays.
    const uint32_t RESET = game::F_0606C5F0;
    const uint32_t A1 = actor(1);
    // clang-format off
    const std::vector<row> rows = {
        {"2 standing: a turn toward L, done", 1, 2, 0x00300000, 16, 1, 0x00300000, {game::F_06062810},
         nullptr, [](command_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00300000"); }},
        {"2 not standing: nothing", 1, 2, 0, 22, 2, 0, {}},
        {"3 from another action: action 4", 1, 3, 0, 1, 3, 0, {RESET},
         nullptr, [=](command_rig &r) { EXPECT_EQ(r.f.get8(A1 + act::ACTION), 4u); }},
        {"3 in action 4, the animation running", 1, 3, 0, 4, 3, 0, {game::F_0606EFB8}},
        {"3 in action 4, the animation over: action 1, done", 1, 3, 0, 4, 1, 0, {game::F_0606EFB8, RESET},
         [](command_rig &r) { r.f.stub_ret(game::F_0606EFB8, 0x100 | 1); },
         [=](command_rig &r) { EXPECT_EQ(r.f.get8(A1 + act::ACTION), 1u); }},
        {"3: only the result's low byte counts", 1, 3, 0, 4, 3, 0, {game::F_0606EFB8},
         [](command_rig &r) { r.f.stub_ret(game::F_0606EFB8, 0x100); }},
        {"4 from action 1: action 3 in mode 2, done", 1, 4, 0, 1, 1, 0, {RESET}, 
         [=](command_rig &r) { r.f.put8(A1 + 285, 7); },
         [=](command_rig &r) {
             EXPECT_EQ(r.f.get8(A1 + act::ACTION), 3u);
             // The row put 7 here beforehand, so 0 shows a store and not the rig's clearing.
             EXPECT_EQ(r.f.get8(A1 + 285), 0u);
             EXPECT_EQ(r.f.get8(A1 + act::MOTION), 2u);
         }},
        {"4 from another action: done only", 1, 4, 0, 16, 1, 0, {}},
        {"5 standing: input-command slot 4 done", 1, 5, 0, 16, 1, 0, {game::F_0606285C},
         nullptr, [](command_rig &r) { EXPECT_EQ(r.f.calls[0].r[5], 4u); }},
        {"5 not standing", 1, 5, 0, 22, 5, 0, {}},
        {"7 slot 0: a jump 128.0 left of the centre", 0, 7, 0, 16, 2, CENTRE, {game::F_06062876},
         nullptr, [](command_rig &r) {
             // The target is 0x01F0 - 0x80 = 0x0170 in whole pixels. Command 7 then becomes
             // command 2 with L at the centre, so the actor turns toward the centre once it stands
             // again.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "01700000");
             EXPECT_EQ(r.f.calls[0].r[6], 0u);
             EXPECT_EQ(r.f.calls[0].r[7], 0u);
         }},
        {"7 slot 2: 64.0 left, depth 96.0", 2, 7, 0, 16, 2, CENTRE, {game::F_06062876},
         nullptr, [](command_rig &r) {
             // 0x01F0 - 0x40 = 0x01B0, and the depth goes in R6: 0x60 is 96.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "01B00000");
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), "00600000");
         }},
        {"7 slot 3: no jump", 3, 7, 0, 16, 2, CENTRE, {}},
        {"8 at 128: three effects", 1, 8, 128, 16, 8, 127, {game::F_06062AE8},
         nullptr, [](command_rig &r) { EXPECT_EQ(r.f.calls[0].r[6], 3u); EXPECT_EQ(r.f.calls[0].r[5], 16u); }},
        {"8 at 127: three", 1, 8, 127, 16, 8, 126, {game::F_06062AE8},
         nullptr, [](command_rig &r) { EXPECT_EQ(r.f.calls[0].r[6], 3u); }},
        {"8 at 95: two", 1, 8, 95, 16, 8, 94, {game::F_06062AE8},
         nullptr, [](command_rig &r) { EXPECT_EQ(r.f.calls[0].r[6], 2u); }},
        {"8 at 31: none", 1, 8, 31, 16, 8, 30, {game::F_06062AE8},
         nullptr, [](command_rig &r) { EXPECT_EQ(r.f.calls[0].r[6], 0u); }},
        {"8 at 1: done", 1, 8, 1, 16, 1, 0, {game::F_06062AE8}},
        {"9: the saved display word back", 1, 9, 0, 16, 1, 0, {},
         [=](command_rig &r) { r.f.put16(A1 + act::BASE_COLOUR, 0x1234); r.f.put16(actor(6) + act::BASE_COLOUR, 0x4321); },
         [=](command_rig &r) {
             EXPECT_EQ(r.f.get16(A1 + act::COLOUR), 0x1234u);
             EXPECT_EQ(r.f.get16(actor(6) + act::COLOUR), 0u) << "slot 6 only with role 3";
         }},
        {"9 with role 3: slot 6's too", 1, 9, 0, 16, 1, 0, {},
         [=](command_rig &r) { r.f.put16(actor(6) + act::BASE_COLOUR, 0x4321); },
         [=](command_rig &r) { EXPECT_EQ(r.f.get16(actor(6) + act::COLOUR), 0x4321u); }, 3},
        {"11: 1000 / 8 x 5", 8, 11, 5, 16, 11, 5, {},
         [](command_rig &r) { r.f.put16(actor(8) + act::POINTS_MAX, 1000); },
         [](command_rig &r) { EXPECT_EQ(r.f.get16(actor(8) + act::POINTS), 625u); }},
        {"11: -20 / 8 rounds toward 0", 8, 11, 3, 16, 11, 3, {},
         [](command_rig &r) { r.f.put16(actor(8) + act::POINTS_MAX, 0xFFEC); },
         [](command_rig &r) { EXPECT_EQ((int16_t)r.f.get16(actor(8) + act::POINTS), -6); }},
        {"11 at level 0: the object for command 12", 8, 11, 0, 16, 12, 0x060C8000, {},
         [](command_rig &r) { r.f.put32(actor(8) + 12, 0x060C8000); r.f.put16(actor(8) + act::POINTS, 9); },
         [](command_rig &r) { EXPECT_EQ(r.f.get16(actor(8) + act::POINTS), 0u); }},
        {"12 while L holds: no points", 8, 12, 0x060C8000, 16, 12, 0x060C8000, {},
         [](command_rig &r) { r.f.put16(actor(8) + act::POINTS, 9); },
         [](command_rig &r) { EXPECT_EQ(r.f.get16(actor(8) + act::POINTS), 0u); EXPECT_EQ(r.f.get16(actor(8) + 2), 0u); }},
        {"12 at L 0: the removal", 8, 12, 0, 16, 26, 0, {},
         nullptr, [](command_rig &r) { EXPECT_EQ(r.f.get16(actor(8) + 2), 2u); }},
        {"13: a turn toward slot 0", 1, 13, 0, 16, 1, 0, {game::F_06062810},
         [](command_rig &r) { r.f.put32(actor(0) + act::X, 0x00120000); },
         [](command_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00120000"); }},
        {"14 right of slot 8: 80.0 to its right", 1, 14, 0, 16, 14, 0, {game::F_06062970},
         [=](command_rig &r) { r.f.put32(A1 + act::X, 0x02000000); r.f.put32(actor(8) + act::X, 0x01000000);
                               // The answer 2 says that the actor is not there yet, so the command
                               // stays at 14; the next row leaves the answer at 0 and moves on.
                               r.f.put32(actor(8) + act::DEPTH, 0x00300000); r.f.stub_ret(game::F_06062970, 2); },
         [](command_rig &r) {
             // The actor at 0x0200 stands right of slot 8 at 0x0100, so it is sent to 0x0100 +
             // 0x50 = 0x0150 at slot 8's depth. From 0x0080 the next row gives 0x0100 - 0x50 =
             // 0x00B0.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "01500000");
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), "00300000");
         }},
        {"14 left of slot 8 and there", 1, 14, 0, 16, 2, CENTRE, {game::F_06062970},
         [=](command_rig &r) { r.f.put32(A1 + act::X, 0x00800000); r.f.put32(actor(8) + act::X, 0x01000000); },
         [=](command_rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00B00000");
             EXPECT_EQ(r.f.get8(A1 + act::BOX_MASK), 0x44u);
         }},
        {"15 from standing: the walk starts", 1, 15, 0, 16, 15, 0, {RESET, game::F_060627F0},
         [=](command_rig &r) { r.f.put32(actor(8) + act::X, 0x01000000); },
         [=](command_rig &r) {
             // Slot 8 lies at larger X, so bit 0x80 is held and the speed is +1.0. The walk ends
             // 64 pixels short: from 0x00C0 to 0x0100 is 64 and leads to command 16, from 0x00BF
             // it is 65 and the command stays.
             EXPECT_EQ(r.f.get16(A1 + act::HELD), 0x80u);
             EXPECT_EQ(r.f.get8(A1 + act::ACTION), 22u);
             EXPECT_EQ(gt_hex(r.f.get32(A1 + act::VX)), "00010000");
         }},
        {"15 walking, 64.0 short: command 16", 1, 15, 0, 22, 16, 0, {},
         [=](command_rig &r) { r.f.put32(A1 + act::X, 0x00C00000); r.f.put32(actor(8) + act::X, 0x01000000); },
         [=](command_rig &r) { EXPECT_EQ(r.f.get8(A1 + act::BOX_MASK), 0x44u); }},
        {"15 walking, farther", 1, 15, 0, 22, 15, 0, {},
         [=](command_rig &r) { r.f.put32(A1 + act::X, 0x00BF0000); r.f.put32(actor(8) + act::X, 0x01000000); }},
        {"16: the button, repeated", 1, 16, 0, 22, 16, 0, {},
         nullptr, [=](command_rig &r) { EXPECT_EQ(r.f.get16(A1 + act::PRESSED), 4u); }},
        {"17 standing: slot 10 and the third button", 1, 17, 0, 16, 17, 0, {game::F_0606285C},
         nullptr, [=](command_rig &r) { EXPECT_EQ(r.f.calls[0].r[5], 10u); EXPECT_EQ(r.f.get16(A1 + act::CHANGED), 4u); }},
        {"17 off standing: done", 1, 17, 0, 3, 1, 0, {game::F_0606285C}},
        {"18: up and the button", 1, 18, 0, 3, 1, 0, {},
         nullptr, [=](command_rig &r) { EXPECT_EQ(r.f.get16(A1 + act::HELD), 0x20u); EXPECT_EQ(r.f.get16(A1 + act::PRESSED), 4u); }},
        {"19 facing 0: toward larger X", 1, 19, 0, 16, 19, 0, {},
         nullptr, [=](command_rig &r) { EXPECT_EQ(r.f.get16(A1 + act::HELD), 0x80u); }},
        {"21 facing 1, off standing: done", 1, 21, 0, 5, 1, 0, {},
         [=](command_rig &r) { r.f.put8(A1 + act::FACING, 1); },
         [=](command_rig &r) { EXPECT_EQ(r.f.get16(A1 + act::HELD), 0x40u); EXPECT_EQ(r.f.get16(A1 + act::PRESSED), 4u); }},
        {"20 standing", 1, 20, 0, 16, 20, 0, {}},
        {"20 off standing: done", 1, 20, 0, 9, 1, 0, {}},
        {"22: a jump 80.0 left of the centre", 7, 22, 5, 16, 23, 0, {game::F_06062876},
         nullptr, [](command_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "01A00000"); EXPECT_EQ(r.f.calls[0].r[7], 0u); }},
        {"23 in the air: waits", 7, 23, 0, 50, 23, 0, {},
         nullptr, [](command_rig &r) { EXPECT_EQ(r.f.get16(actor(7) + act::PRESSED), 0u); }},
        {"23 landed: the button, not done", 7, 23, 0, 16, 23, 1, {},
         nullptr, [](command_rig &r) { EXPECT_EQ(r.f.get16(actor(7) + act::PRESSED), 4u); }},
        {"23 acting: done", 7, 23, 1, 40, 1, 1, {}},
        {"24: a turn toward slot 7, repeated", 1, 24, 0, 16, 24, 0, {game::F_06062810},
         [](command_rig &r) { r.f.put32(actor(7) + act::X, 0x00440000); },
         [](command_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00440000"); }},
        {"25 with role 5: the linked part's display word", 5, 25, 0, 16, 1, 0, {},
         [](command_rig &r) { r.f.put32(actor(5) + act::PART2, actor(9)); r.f.put16(actor(9) + act::COLOUR, 0xFFFF); },
         [](command_rig &r) { EXPECT_EQ(gt_hex(r.f.get16(actor(9) + act::COLOUR)), "0000E3FF"); }, 5},
        {"25 with another role", 5, 25, 0, 16, 1, 0, {},
         [](command_rig &r) { r.f.put32(actor(5) + act::PART2, actor(9)); r.f.put16(actor(9) + act::COLOUR, 0xFFFF); },
         [](command_rig &r) { EXPECT_EQ(gt_hex(r.f.get16(actor(9) + act::COLOUR)), "0000FFFF"); }, 4},
        {"1: nothing", 1, 1, 0, 16, 1, 0, {}},
        {"26: nothing", 1, 26, 0, 16, 26, 0, {}},
        {"-1: nothing", 1, 0xFF, 0, 16, 0xFF, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.put8(actor(w.slot) + act::ACTION, w.action);
        if (w.set) w.set(r);
        r.run(w.slot, w.cmd, w.l, w.role);
        EXPECT_EQ(r.f.get8(REC + 12 + w.slot), w.after);
        EXPECT_EQ(gt_hex(r.par(w.slot)), gt_hex(w.l_after));
        // Compares the whole list, so an extra call, a missing one or a change of order fails the
        // row.
        EXPECT_EQ(r.routines(), w.calls);
        // The stubs spoil R4, so in a row with two calls the actor has to be loaded again for the
        // second.
        for (const call_rec &k : r.f.calls)
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(actor(w.slot))) << "R4 = the actor";
        if (w.check) w.check(r);
    }
}

// 6: the placement by slot: done (or command 8), action 1 (16 for slots 0 and 7), the display word's bit
// 12, X from the centre and the depth; with role 3 the slot-6 actor beside it.
TEST(St292Commands, PlacementBySlot) {
    struct place {
        uint32_t slot;
        uint32_t x, depth;
        uint8_t facing, action, after;
    };
    // In pixels from the centre 0x01F0, slot 0 goes to -160, 1 to -96, 2 to +96, 3 to -128, 4 to
    // +128, 5 to +64 and 7 to -256. Those left of the centre get facing 0 and those right of it
    // facing 1, so they look inward. Slot 9 has no place of its own and keeps X and depth. Slots 2
    // to 5 go on with command 8; the others are done.
    const place rows[] = {
        {0, 0x01500000, 0, 0, 16, 1},         {1, 0x01900000, 0, 0, 1, 1},
        {2, 0x02500000, 0, 1, 1, 8},          {3, 0x01700000, 0x00600000, 0, 1, 8},
        {4, 0x02700000, 0x00600000, 1, 1, 8}, {5, 0x02300000, 0x00C00000, 1, 1, 8},
        {7, 0x00F00000, 0, 0, 16, 1},         {9, 0x11110000, 0x22220000, 0, 1, 1},
    };
    for (const place &w : rows) {
        SCOPED_TRACE(w.slot);
        command_rig r;
        const uint32_t a = actor(w.slot);
        r.f.put32(a + act::X, 0x11110000);
        r.f.put32(a + act::DEPTH, 0x22220000);
        // 0x0203 with bit 12 set is 0x1203. Slot 7 keeps 0x0203 and gets the box mask 0x44 in
        // place of the 0x11 put in here.
        r.f.put16(a + act::COLOUR, 0x0203);
        r.f.put8(a + act::BOX_MASK, 0x11);
        r.run(w.slot, 6, 0, 3);
        EXPECT_EQ(r.f.get8(REC + 12 + w.slot), w.after);
        EXPECT_EQ(gt_hex(r.f.get32(a + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(a + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(r.f.get8(a + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(a + act::ACTION), w.action);
        EXPECT_EQ(gt_hex(r.f.get16(a + act::COLOUR)), w.slot == 7 ? "00000203" : "00001203");
        EXPECT_EQ(r.f.get8(a + act::BOX_MASK), w.slot == 7 ? 0x44u : 0x11u);
        EXPECT_EQ(r.routines(), std::vector<uint32_t>{game::F_0606C5F0});
        // Slot 6 takes the X and depth that the placed actor ends with, so beside slot 9 it gets
        // that slot's unchanged position.
        EXPECT_EQ(gt_hex(r.f.get32(actor(6) + act::X)), gt_hex(w.x)) << "role 3: slot 6 beside it";
        EXPECT_EQ(gt_hex(r.f.get32(actor(6) + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(gt_hex(r.f.get16(actor(6) + act::COLOUR)), "00001000");
    }
    command_rig q;
    q.run(1, 6, 0, 2);
    EXPECT_EQ(q.f.get32(actor(6) + act::X), 0u) << "slot 6 only with role 3";
}

// 10: the growth: the object on the first frame (tried again without room), the width by 4 a frame, after
// 64 frames command 11 at level 8.
TEST(St292Commands, Growth) {
    // One rig goes through a frame without room for the object, the frame that gets it, and later
    // frames started by hand at L 62 and 63. L counts the frames grown, and the width is 4 times
    // the new L.
    command_rig r;
    const uint32_t a = actor(8), o = 0x060C8000u;
    // With 0xEE throughout the object, a field expected as 0 must have been written by the command
    // itself: the four clearing routines are stubs here and clear nothing.
    r.f.fill(o, o + 384, 0xEE);
    r.f.put16(a + act::DEPTH_BIAS, 20);
    r.f.put32(a + act::FLOOR, 0x00280000);
    r.f.put32(a + act::DEPTH, 0x00100000);
    // On a null answer the command must leave L at 0, since L 0 is what makes the next frame ask
    // again.
    r.f.stub_ret(k0::F_06009478, 0);
    r.run(8, 10, 0);
    EXPECT_EQ(r.par(8), 0u) << "no room: tried again next frame";
    EXPECT_EQ(r.f.get8(REC + 12 + 8), 10u);
    EXPECT_EQ(r.f.get16(a + act::STRETCH_X), 0u);
    const auto alloc = calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 0xB0u);
    EXPECT_EQ(alloc[0].r[5], 0x210u);
    EXPECT_EQ(alloc[0].r[6], 2u) << "the count for 212 bytes";
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_06077D06));
    EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 212u);

    // The calls of the failed frame stay in the list. The clearing routines run only once there is
    // an object, so at(0) below finds their calls for this one.
    r.f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = 0x060C8000u; });
    r.run(8, 10, 0);
    EXPECT_EQ(gt_hex(r.f.get32(a + 12)), "060C8000");
    const std::vector<uint32_t> clears = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                          game::F_0606CD5C};
    const uint32_t at[] = {o, o + 76, o + 100, o + 120};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(gt_hex(calls_to(r.f, clears[i]).at(0).r[4]), gt_hex(at[i]));
    EXPECT_EQ(gt_hex(r.f.get32(o + obj::X)), gt_hex(CENTRE));
    EXPECT_EQ(r.f.get32(o + obj::HEIGHT), 0u);
    EXPECT_EQ(r.f.get32(o + obj::DEPTH), 0u);
    EXPECT_EQ(r.f.get8(o + obj::FACING), 0u);
    EXPECT_EQ(r.f.get16(o + obj::SCALE), 0x180u);
    EXPECT_EQ(r.f.get16(o + obj::COLOUR), 0x1450u);
    // The object's bias is the actor's less 4: 20 - 4 = 16.
    EXPECT_EQ(r.f.get16(o + obj::DEPTH_BIAS), 16u);
    EXPECT_EQ(r.f.get16(o + obj::COUNTER), 0xFFFFu);
    EXPECT_EQ(gt_hex(r.f.get32(a + act::X)), gt_hex(CENTRE));
    EXPECT_EQ(gt_hex(r.f.get32(a + 216)), gt_hex(CENTRE));
    EXPECT_EQ(gt_hex(r.f.get32(a + 224)), "00280000");
    EXPECT_EQ(r.f.get32(a + act::DEPTH), 0u);
    EXPECT_EQ(r.f.get8(a + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.par(8), 1u);
    EXPECT_EQ(r.f.get16(a + act::STRETCH_X), 4u);

    // Later frames grow only; the 64th ends at level 8.
    r.f.calls.clear();
    // The width jumps from 4 to 63 x 4 = 252, so it is worked out from L and not added to. The
    // empty call list shows that no second object is asked for once L is above 0.
    r.run(8, 10, 62);
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(r.par(8), 63u);
    EXPECT_EQ(r.f.get16(a + act::STRETCH_X), 252u);
    EXPECT_EQ(r.f.get8(REC + 12 + 8), 10u);
    // 64 x 4 = 256 is the full width. L changes meaning here, from a frame count to the level with
    // which command 11 starts; at level 8 an eighth of the maximum times 8 gives full points.
    r.run(8, 10, 63);
    EXPECT_EQ(r.par(8), 8u);
    EXPECT_EQ(r.f.get16(a + act::STRETCH_X), 256u);
    EXPECT_EQ(r.f.get8(REC + 12 + 8), 11u);
}

// An empty slot answers -1 and touches nothing; a table entry outside the 24 goes on at the base plus it;
// the shared tail of commands 19 and 21 entered with its frame.
TEST(St292Commands, EmptySlotUnknownCaseAndTheSharedTail) {
    command_rig r;
    // A null pointer in place of an actor. The command byte stays 2, so the answer -1 cannot be
    // the byte that a run otherwise returns.
    r.f.put32(k0::STORY_ACTORS + 4 * 3, 0);
    r.f.put8(REC + 12 + 3, 2);
    r.f.c.r[4] = 3, r.f.c.r[5] = REC, r.f.c.r[6] = 3;
    r.f.run(st292::F_06099E60);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
    EXPECT_TRUE(r.f.calls.empty());
    r.f.expect_ram_only({});

    command_rig u;
    // Entry 3 is that of command 5, as 5 - 2 = 3. 2000 is the offset of no case, so the jump has
    // to come out at COMMAND_BASE + 2000, where a stub waits.
    u.f.put16(st292::COMMAND_CASES + 2 * 3, 2000);
    u.f.stub(st292::COMMAND_BASE + 2000, [](sh2_ctx &) {});
    u.f.put8(REC + 12 + 1, 5);
    u.f.c.r[4] = 1, u.f.c.r[5] = REC, u.f.c.r[6] = 1;
    u.f.run_raw(st292::F_06099E60);
    EXPECT_EQ(gt_hex(u.f.calls.back().addr), gt_hex(st292::COMMAND_BASE + 2000));

    struct tail_row {
        const char *name;
        uint8_t action, after;
    };
    for (const tail_row &w : {tail_row{"standing: not done", 16, 19}, tail_row{"acting: done", 3, 1}}) {
        SCOPED_TRACE(w.name);
        command_rig t;
        const uint32_t a = actor(2);
        // Nine saved words with word 0 at the lowest address; word 1 is where the exit finds the
        // PR. Popping all nine moves the stack pointer by 36 bytes.
        for (int k = 8; k >= 0; --k) t.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = t.f.c.r[15];
        // Two locals lie below the saved words: the address of slot 2's parameter, 80 + 4 x 2 past
        // the record, and the value 4. The exit has to drop them before it pops the registers, so
        // sp is noted before they are pushed.
        t.f.push_arg(REC + 80 + 8);
        t.f.push_arg(4);
        t.f.put8(REC + 12 + 2, 19);
        t.f.c.r[14] = a, t.f.c.r[13] = REC, t.f.c.r[12] = 2, t.f.c.r[11] = 1, t.f.c.r[8] = 4;
        // R9 decides the outcome, as the actor's own action byte is 0 here: 16 leaves the command
        // at 19, 3 makes it 1. R2 brings the direction bit that ends up in HELD.
        t.f.c.r[9] = w.action, t.f.c.r[10] = 0, t.f.c.r[2] = 0x40;
        t.f.run_raw(0x0609A488);
        EXPECT_EQ(gt_hex(t.f.c.next), "A5A50001") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(t.f.get16(a + act::HELD), 0x40u);
        EXPECT_EQ(t.f.get16(a + act::PRESSED), 4u);
        EXPECT_EQ(t.f.get8(REC + 12 + 2), w.after);
        EXPECT_EQ(t.f.c.r[0], w.after);
    }
}

}  // namespace
