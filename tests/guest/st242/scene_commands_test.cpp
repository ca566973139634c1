// The scene commands: one frame of each command of a slot, its result, and the walk off that removes the
// actor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// The tests use three parts of it: a command byte per slot from +12, the scene's centre at +56 and
// a parameter word per slot from +80, which some commands also use as a counter.
constexpr uint32_t REC = 0x060C3C00u;  // the event record
// A is the actor that obeys the command. SIDE is put in slot 6, LEAD in slot 0, and PART is
// attached to A, in the rows that need a second record.
constexpr uint32_t A = 0x060C1000u, SIDE = 0x060C1400u, LEAD = 0x060C1800u, PART = 0x060C1C00u;
constexpr uint32_t PARAMS = 0x060C2000u;
constexpr uint32_t T = 0x03000000u;  // the scene's centre
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
constexpr uint32_t REG_0EC = k0::ZFX2_SHADOW + 0x0EC, REG_100 = k0::ZFX2_SHADOW + 0x100;
// Offsets from COMMAND_BASE for commands 2 to 14, so the entry is the command minus 2: command 5
// uses entry 3, offset 150. Commands 0, 1, 15, 16 and the negative ones lie outside the table.
constexpr int16_t CASES[13] = {30, 56, 94, 150, 180, 420, 536, 612, 654, 720, 754, 784, 1188};

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The routine with its callees stubbed: the walk answers `walk`, the animation test `ended`, the random
// values come from `draws`.
struct command_rig {
    guest_fixture f{&st242_module};
    // By default a walk is still under way and an animation has not ended, so a row must change
    // these to see a command finish.
    uint32_t walk = 1, ended = 0;
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    command_rig() {
        for (uint32_t a : {game::F_0606C5F0, game::F_060627F0, game::F_06062810, game::F_06062AE8,
                           game::F_06077FFC, st242::F_0609A556})
            f.stub(a);
        // These stubs read the rig's members when called, so a row can still set walk, ended or
        // draws after construction.
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = ended; });
        // Draws are used up in order; once they run out the answer is 0.
        f.stub(game::F_06063504, [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 0; });
        f.fill(REC, REC + 256, 0);
        for (uint32_t a : {A, SIDE, LEAD, PART}) f.fill(a, a + 440, 0);
        // A zero word means an empty slot. Each slot takes four bytes, so slot 6 is at
        // STORY_ACTORS + 24.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Filled with 0xEE so that request fields the routine does not write can be recognised.
        f.fill(SPAWN, SPAWN + 56, 0xEE);
        f.put32(REC + 56, T);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 28, 0x00400000);
        // The table is written into guest memory here, since the routine reads its case offsets
        // from there.
        for (int k = 0; k < 13; ++k) f.put16(st242::COMMAND_CASES + 2 * k, (uint16_t)CASES[k]);
    }
    // One frame of slot `slot`'s command in role `role`; R0 is its result.
    uint32_t run(uint32_t slot, uint32_t role) {
        // Puts A into the commanded slot unless a row has already filled it. Slot 3 is left empty
        // on purpose, as it serves the row without an actor.
        if (f.get32(k0::STORY_ACTORS + 4 * slot) == 0 && slot != 3) f.put32(k0::STORY_ACTORS + 4 * slot, A);
        f.calls.clear();
        // The routine takes the slot in R4, the event record in R5 and the role in R6. The command
        // itself is not an argument; it is read from the record.
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = role;
        f.run(st242::F_06099FD4);
        return f.c.r[0];
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// One frame of one command: set prepares the rig, calls is the exact sequence expected, and check
// looks at what was written. Both functions are plain pointers, so they can capture nothing and
// work through the rig they are given; either may be null.
struct row {
    const char *name;
    uint32_t slot, role;
    uint8_t cmd;
    uint32_t param;
    void (*set)(command_rig &);
    uint8_t cmd_after;
    std::vector<uint32_t> calls;  // in order
    void (*check)(command_rig &);
};

constexpr uint32_t RESET = game::F_0606C5F0, STOP = game::F_060627F0;

// Most commands that finish leave command 1, which holds the actor until the scene gives another.
// A row whose command is unchanged afterwards is either still waiting or does nothing.
const row rows[] = {
    {"no actor in the slot", 3, 0, 5, 0, nullptr, 5, {}, nullptr},
    {"command 0 does nothing", 1, 1, 0, 0, nullptr, 0, {}, nullptr},
    {"command 1 holds", 1, 1, 1, 0, nullptr, 1, {}, nullptr},
    {"command 15 does nothing", 1, 1, 15, 0, nullptr, 15, {}, nullptr},
    {"a negative command does nothing", 1, 1, 0xFF, 0, nullptr, 0xFF, {}, nullptr},
    {"command 16 does nothing", 1, 1, 16, 0, nullptr, 16, {}, nullptr},
    {"2: not standing waits", 1, 1, 2, 0x0123, nullptr, 2, {}, nullptr},
    {"2: standing faces the parameter",
     1,
     1,
     2,
     0x01230000,
     [](command_rig &h) { h.f.put8(A + act::ACTION, 16); },
     1,
     {game::F_06062810},
     [](command_rig &h) {
         const auto turn = calls_to(h.f, game::F_06062810);
         EXPECT_EQ(turn[0].r[4], A);
         // The parameter is handed over as the X to face.
         EXPECT_EQ(gt_hex(turn[0].r[5]), "01230000");
     }},
    {"3: walking starts action 3",
     1,
     1,
     3,
     0,
     [](command_rig &h) {
         h.f.put8(A + act::ACTION, 1);
         // Set beforehand so that the zero checked afterwards must come from the command.
         h.f.put8(A + act::CPU_PHASE, 1);
     },
     1,
     {RESET},
     [](command_rig &h) {
         EXPECT_EQ(h.f.get8(A + act::ACTION), 3u);
         EXPECT_EQ(h.f.get8(A + act::CPU_PHASE), 0u);
         EXPECT_EQ(h.f.get8(A + act::MOTION), 2u);
     }},
    {"3: another action is left",
     1,
     1,
     3,
     0,
     [](command_rig &h) { h.f.put8(A + act::ACTION, 16); },
     1,
     {},
     [](command_rig &h) { EXPECT_EQ(h.f.get8(A + act::ACTION), 16u); }},
    {"4: action 4 still playing",
     1,
     1,
     4,
     0,
     [](command_rig &h) { h.f.put8(A + act::ACTION, 4); },
     4,
     {game::F_0606EFB8},
     [](command_rig &h) { EXPECT_EQ(h.f.get8(A + act::ACTION), 4u); }},
    {"4: action 4 played out, role 0 stands",
     0,
     0,
     4,
     0,
     [](command_rig &h) {
         h.f.put8(A + act::ACTION, 4);
         // The low byte is 1, so the animation counts as ended. The next row's 0x100 has a low
         // byte of 0 and keeps command 4 waiting.
         h.ended = 0x100 | 1;
     },
     1,
     {game::F_0606EFB8, RESET, RESET, STOP},
     [](command_rig &h) { EXPECT_EQ(h.f.get8(A + act::ACTION), 16u); }},
    {"4: the end test's low byte only",
     1,
     1,
     4,
     0,
     [](command_rig &h) {
         h.f.put8(A + act::ACTION, 4);
         h.ended = 0x100;
     },
     4,
     {game::F_0606EFB8},
     nullptr},
    {"4: another action stands at once",
     2,
     2,
     4,
     0,
     [](command_rig &h) { h.f.put8(A + act::ACTION, 7); },
     1,
     {RESET, STOP, RESET, STOP},
     [](command_rig &h) { EXPECT_EQ(h.f.get8(A + act::ACTION), 1u); }},
    {"5: role 0 stands in action 16",
     0,
     0,
     5,
     0,
     nullptr,
     1,
     {RESET, STOP},
     [](command_rig &h) { EXPECT_EQ(h.f.get8(A + act::ACTION), 16u); }},
    {"5: another role in action 1",
     4,
     3,
     5,
     0,
     nullptr,
     1,
     {RESET, STOP},
     [](command_rig &h) { EXPECT_EQ(h.f.get8(A + act::ACTION), 1u); }},
    {"6: slot 0 left of the centre, walking in",
     0,
     0,
     6,
     0,
     nullptr,
     8,
     {RESET},
     [](command_rig &h) {
         // Slot 0's place is the centre less 0x02000000: 0x03000000 - 0x02000000 = 0x01000000.
         // Command 8 follows, which walks the actor in.
         EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), "01000000");
         EXPECT_EQ(h.f.get32(A + act::DEPTH), 0u);
     }},
    {"6: slot 2 on the second row",
     2,
     2,
     6,
     0,
     nullptr,
     8,
     {RESET},
     [](command_rig &h) {
         // Slot 2 stands at the centre less 0x01C00000, and its depth of 0x00600000 makes the
         // second row.
         EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), "01400000");
         EXPECT_EQ(gt_hex(h.f.get32(A + act::DEPTH)), "00600000");
     }},
    {"6: slot 8 right of the centre, facing left",
     8,
     255,
     6,
     0,
     [](command_rig &h) { h.f.put16(A + act::COLOUR, 0x0021); },
     1,
     {RESET},
     [](command_rig &h) {
         // Slots 7 and 8 are placed 0x00600000 and 0x00700000 beyond the centre. They do not walk
         // in, so the command goes straight to 1.
         EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), "03700000");
         EXPECT_EQ(gt_hex(h.f.get32(A + act::DEPTH)), "00600000");
         EXPECT_EQ(h.f.get8(A + act::ACTION), 1u);
         EXPECT_EQ(h.f.get8(A + act::FACING), 1u);
         // Bit 0x1000 is added to the colour and the low bits stay: 0x0021 becomes 0x1021.
         EXPECT_EQ(gt_hex(h.f.get16(A + act::COLOUR)), "00001021");
     }},
    {"6: slot 7",
     7,
     255,
     6,
     0,
     nullptr,
     1,
     {RESET},
     [](command_rig &h) {
         EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), "03600000");
         EXPECT_EQ(h.f.get32(A + act::DEPTH), 0u);
     }},
    {"6: the third character carries slot 6",
     4,
     3,
     6,
     0,
     [](command_rig &h) {
         h.f.put32(A + act::X, 0x00120000), h.f.put32(A + act::DEPTH, 0x00340000);
         // Slot 6 receives the position of slot 4's actor, here the values set on the line before.
         h.f.put32(k0::STORY_ACTORS + 24, SIDE);
     },
     1,
     {RESET},
     [](command_rig &h) {
         EXPECT_EQ(gt_hex(h.f.get32(SIDE + act::X)), "00120000");
         EXPECT_EQ(gt_hex(h.f.get32(SIDE + act::DEPTH)), "00340000");
     }},
    {"7: slot 4 walking to its place",
     4,
     3,
     7,
     0,
     nullptr,
     7,
     {game::F_06062970},
     [](command_rig &h) {
         const auto walk = calls_to(h.f, game::F_06062970);
         EXPECT_EQ(walk[0].r[4], A);
         // The target goes to the walk as X in R5 and depth in R6: 0x03000000 - 0x00800000 =
         // 0x02800000. While the walk answers non-zero the command stays 7.
         EXPECT_EQ(gt_hex(walk[0].r[5]), "02800000");
         EXPECT_EQ(gt_hex(walk[0].r[6]), "00600000");
     }},
    {"7: slot 7 arrived faces the centre",
     7,
     255,
     7,
     0,
     [](command_rig &h) { h.walk = 0; },
     2,
     {game::F_06062970},
     [](command_rig &h) {
         EXPECT_EQ(gt_hex(calls_to(h.f, game::F_06062970)[0].r[5]), "03600000");
         // On arrival the centre is stored as the slot's parameter and the command becomes 2, so
         // the next frame turns the actor toward it.
         EXPECT_EQ(gt_hex(h.f.get32(REC + 80 + 4 * 7)), "03000000");
     }},
    {"7: a slot without a place", 9, 255, 7, 0, nullptr, 7, {}, nullptr},
    {"8: walking in",
     1,
     1,
     8,
     0,
     [](command_rig &h) { h.f.put8(A + act::ACTION, 16); },
     8,
     {RESET, STOP},
     [](command_rig &h) {
         EXPECT_EQ(h.f.get8(A + act::ACTION), 2u);
         EXPECT_EQ(gt_hex(h.f.get32(A + act::VX)), "00014000");
     }},
    {"8: already walking", 1, 1, 8, 0, [](command_rig &h) { h.f.put8(A + act::ACTION, 2); }, 8, {}, nullptr},
    {"9: the action started once",
     7,
     255,
     9,
     0,
     nullptr,
     9,
     {st242::F_0609A556},
     [](command_rig &h) {
         EXPECT_EQ(calls_to(h.f, st242::F_0609A556)[0].r[4], A);
         // The parameter serves as a started flag. With it at 1, the next row makes no second
         // start and waits for motion mode 1 to finish the command.
         EXPECT_EQ(h.f.get32(REC + 80 + 28), 1u);
     }},
    {"9: back in motion mode 1",
     7,
     255,
     9,
     1,
     [](command_rig &h) { h.f.put8(A + act::MOTION, 1); },
     1,
     {},
     nullptr},
    {"10: above 127, four effects",
     7,
     255,
     10,
     200,
     nullptr,
     10,
     {game::F_06062AE8},
     [](command_rig &h) {
         const auto burst = calls_to(h.f, game::F_06062AE8);
         EXPECT_EQ(burst[0].r[5], 16u);
         // The third argument is the parameter over 32, limited to 3: 200 / 32 = 6 is cut to 3,
         // 100 gives 3, and 1 gives 0. For -40 the result is -1, where rounding down would give
         // -2.
         EXPECT_EQ(burst[0].r[6], 3u);
         EXPECT_EQ(h.f.get32(REC + 80 + 28), 199u);
     }},
    {"10: 100 gives 3",
     7,
     255,
     10,
     100,
     nullptr,
     10,
     {game::F_06062AE8},
     [](command_rig &h) { EXPECT_EQ(calls_to(h.f, game::F_06062AE8)[0].r[6], 3u); }},
    {"10: the last count",
     7,
     255,
     10,
     1,
     nullptr,
     1,
     {game::F_06062AE8},
     [](command_rig &h) {
         EXPECT_EQ(calls_to(h.f, game::F_06062AE8)[0].r[6], 0u);
         // The parameter drops by one each frame, and reaching exactly 0 ends the command.
         // Starting from 0 it goes to -1 instead and so passes the end.
         EXPECT_EQ(h.f.get32(REC + 80 + 28), 0u);
     }},
    {"10: from 0 it never ends",
     7,
     255,
     10,
     0,
     nullptr,
     10,
     {game::F_06062AE8},
     [](command_rig &h) { EXPECT_EQ(gt_hex(h.f.get32(REC + 80 + 28)), "FFFFFFFF"); }},
    {"10: negative, toward zero",
     7,
     255,
     10,
     (uint32_t)-40,
     nullptr,
     10,
     {game::F_06062AE8},
     [](command_rig &h) { EXPECT_EQ(gt_hex(calls_to(h.f, game::F_06062AE8)[0].r[6]), "FFFFFFFF"); }},
    {"11: the base colour back, slot 6's too",
     4,
     3,
     11,
     0,
     [](command_rig &h) {
         // The current colour differs from the base in its upper bits, so the check shows the
         // whole value being replaced.
         h.f.put16(A + act::COLOUR, 0x1111), h.f.put16(A + act::BASE_COLOUR, 0x0022);
         h.f.put16(SIDE + act::COLOUR, 0x1133), h.f.put16(SIDE + act::BASE_COLOUR, 0x0044);
         h.f.put32(k0::STORY_ACTORS + 24, SIDE);
     },
     1,
     {},
     [](command_rig &h) {
         EXPECT_EQ(h.f.get16(A + act::COLOUR), 0x22u);
         EXPECT_EQ(h.f.get16(SIDE + act::COLOUR), 0x44u);
     }},
    {"11: another role leaves slot 6",
     1,
     1,
     11,
     0,
     [](command_rig &h) {
         h.f.put16(SIDE + act::COLOUR, 0x1133);
         // Slot 6 is filled here too, but role 1 must leave its colour alone; in the row before,
         // role 3 restored both.
         h.f.put32(k0::STORY_ACTORS + 24, SIDE);
     },
     1,
     {},
     [](command_rig &h) { EXPECT_EQ(h.f.get16(SIDE + act::COLOUR), 0x1133u); }},
    {"12: the fifth character's part",
     5,
     5,
     12,
     0,
     [](command_rig &h) {
         h.f.put32(A + act::PART2, PART);
         // All bits set, so the result 0xE3FF shows exactly which ones the command clears: 0x1C00.
         h.f.put16(PART + act::COLOUR, 0xFFFF);
     },
     1,
     {},
     [](command_rig &h) { EXPECT_EQ(gt_hex(h.f.get16(PART + act::COLOUR)), "0000E3FF"); }},
    {"12: no part", 5, 5, 12, 0, nullptr, 1, {}, nullptr},
    {"12: another role",
     4,
     4,
     12,
     0,
     [](command_rig &h) {
         // The same part as before with role 4, which must leave it untouched.
         h.f.put32(A + act::PART2, PART);
         h.f.put16(PART + act::COLOUR, 0xFFFF);
     },
     1,
     {},
     [](command_rig &h) { EXPECT_EQ(h.f.get16(PART + act::COLOUR), 0xFFFFu); }},
    {"13: short of the mark, walking off",
     0,
     0,
     13,
     0,
     [](command_rig &h) {
         // One unit below the mark, which is the centre plus 0x00100000. The row at exactly that
         // sum goes on to action 88, so the comparison includes the mark.
         h.f.put32(A + act::X, T + 0x000FFFFF);
         h.f.put8(A + act::ACTION, 16);
         h.f.put8(A + act::MOTION, 3);
     },
     13,
     {RESET, STOP},
     [](command_rig &h) {
         EXPECT_EQ(h.f.get8(A + act::ACTION), 2u);
         EXPECT_EQ(h.f.get8(A + act::MOTION), 0u);
         EXPECT_EQ(gt_hex(h.f.get32(A + act::VX)), "000C0000");
     }},
    {"13: already walking off",
     0,
     0,
     13,
     0,
     [](command_rig &h) {
         h.f.put32(A + act::X, T);
         // Being in action 2 already keeps the walk from being restarted every frame, hence no
         // calls.
         h.f.put8(A + act::ACTION, 2);
     },
     13,
     {},
     nullptr},
    {"13: at the mark, action 88",
     0,
     0,
     13,
     0,
     [](command_rig &h) {
         h.f.put32(A + act::X, T + 0x00100000);
         h.f.put8(A + act::ACTION, 2);
         h.f.put16(A + act::COLOUR, 0x0005);
         // Values that show which bits change: 0xFFFF loses only 0x0100, and 0x561F loses its low
         // byte but keeps the 0x56 above it.
         h.f.put16(REG_0EC, 0xFFFF), h.f.put16(REG_100, 0x561F);
     },
     13,
     {RESET, STOP},
     [](command_rig &h) {
         EXPECT_EQ(h.f.get8(A + act::ACTION), 88u);
         EXPECT_EQ(gt_hex(h.f.get16(A + act::COLOUR)), "00001005");
         EXPECT_EQ(gt_hex(h.f.get16(REG_0EC)), "0000FEFF");
         EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "00005600");
     }},
    {"13: frame 15 waits",
     0,
     0,
     13,
     0,
     [](command_rig &h) {
         h.f.put32(A + act::X, T + 0x00200000);
         // In action 88 nothing is counted or spawned before frame 16; at 15 even the frame timer
         // stays at 3.
         h.f.put8(A + act::ACTION, 88), h.f.put8(A + act::FRAME, 15);
         h.f.put16(A + act::FRAME_TIMER, 3);
     },
     13,
     {},
     [](command_rig &h) { EXPECT_EQ(h.f.get16(A + act::FRAME_TIMER), 3u); }},
    {"13: the first particle",
     0,
     0,
     13,
     0,
     [](command_rig &h) {
         h.f.put32(A + act::X, 0x03200000);
         h.f.put32(A + act::HEIGHT, 0x00200000);
         h.f.put32(A + act::DEPTH, 0x00110000);
         h.f.put16(A + act::SCALE, 0x0180), h.f.put8(A + act::FACING, 1), h.f.put16(A + act::DEPTH_BIAS, 6);
         h.f.put8(A + act::ACTION, 88), h.f.put8(A + act::FRAME, 16);
         h.f.put16(A + act::FRAME_TIMER, 3);
         h.f.put16(REG_100, 0x561F);
         // The first draw goes into X and the second into the height. The height is 0x00200000 -
         // 0x00400000 + 0x00012345 = 0xFFE12345, a negative value.
         h.draws = {0xFFFFFFFFu, 0x00012345u};
     },
     13,
     {game::F_06063504, game::F_06063504, game::F_06077FFC},
     [](command_rig &h) {
         // From frame 16 on the timer is put back to 0, which holds the actor on that frame while
         // the count runs.
         EXPECT_EQ(h.f.get16(A + act::FRAME_TIMER), 0u);
         for (const call_rec &r : calls_to(h.f, game::F_06063504)) EXPECT_EQ(r.r[4], 0u) << "raw values";
         EXPECT_EQ(calls_to(h.f, game::F_06077FFC)[0].r[4], SPAWN);
         EXPECT_EQ(gt_hex(h.f.get32(SPAWN + 0)), "EEEEEEEE") << "the owner stays";
         // A draw of all ones lands 0x0017FFFF beyond the actor's X of 0x03200000.
         EXPECT_EQ(gt_hex(h.f.get32(SPAWN + 4)), "0337FFFF");
         EXPECT_EQ(gt_hex(h.f.get32(SPAWN + 8)), "FFE12345");
         EXPECT_EQ(gt_hex(h.f.get32(SPAWN + 12)), "00110000");
         for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(h.f.get32(SPAWN + o), 0u) << o;
         // The one speed word that is not zero, -0x2000.
         EXPECT_EQ(gt_hex(h.f.get32(SPAWN + 32)), "FFFFE000");
         EXPECT_EQ(gt_hex(h.f.get16(SPAWN + 40)), "0000EEEE");
         EXPECT_EQ(h.f.get16(SPAWN + 42), 0x180u);
         EXPECT_EQ(h.f.get16(SPAWN + 46), 7u);
         EXPECT_EQ(h.f.get16(SPAWN + 50), 80u);
         EXPECT_EQ(h.f.get8(SPAWN + 52), 22u);
         EXPECT_EQ(h.f.get8(SPAWN + 54), 1u);
         EXPECT_EQ(h.f.get8(SPAWN + 55), 1u);
         // The slot's parameter counts the frames of the fade. A particle appears with the count
         // at 0 but not at 15.
         EXPECT_EQ(h.f.get32(REC + 80), 1u);
         EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "00005600");
     }},
    {"13: no particle between eights",
     0,
     0,
     13,
     15,
     [](command_rig &h) {
         h.f.put32(A + act::X, T + 0x00200000);
         h.f.put8(A + act::ACTION, 88), h.f.put8(A + act::FRAME, 16);
         h.f.put16(REG_100, 0x5600);
     },
     13,
     {},
     [](command_rig &h) {
         EXPECT_EQ(h.f.get32(REC + 80), 16u);
         // The low byte of the register is the new count over 8: 15 steps to 16, and 16 / 8 = 2.
         // The upper byte is kept.
         EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "00005602");
     }},
    {"13: a negative count rounds toward zero",
     0,
     0,
     13,
     (uint32_t)-2,
     [](command_rig &h) {
         h.f.put32(A + act::X, T + 0x00200000);
         h.f.put8(A + act::ACTION, 88), h.f.put8(A + act::FRAME, 16);
         // The count goes from -2 to -1, and -1 / 8 is 0 when rounded toward zero, so 0xFF becomes
         // 0x00. An arithmetic shift would have given -1 and left 0xFF.
         h.f.put16(REG_100, 0x56FF);
     },
     13,
     {},
     [](command_rig &h) { EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "00005600"); }},
    {"13: at 256 the actor is removed",
     0,
     0,
     13,
     255,
     [](command_rig &h) {
         h.f.put32(A + act::X, T + 0x00200000);
         h.f.put8(A + act::ACTION, 88), h.f.put8(A + act::FRAME, 16);
         // State 1 becomes 2 when the count steps from 255 to 256, and the command becomes 15,
         // which does nothing from then on.
         h.f.put16(A + act::STATE, 1);
         h.f.put16(REG_100, 0x5600);
     },
     15,
     {},
     [](command_rig &h) {
         EXPECT_EQ(h.f.get16(A + act::STATE), 2u);
         // The removal comes before the register step, so the 256 is not written to it.
         EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "00005600") << "the register stays";
     }},
    {"14: watches slot 0",
     1,
     1,
     14,
     0,
     [](command_rig &h) {
         h.f.put32(k0::STORY_ACTORS, LEAD);
         // Slot 0's X is what the actor is turned toward. The command stays 14, so the turn is
         // repeated each frame and follows slot 0 as it moves.
         h.f.put32(LEAD + act::X, 0x00450000);
     },
     14,
     {game::F_06062810},
     [](command_rig &h) {
         const auto turn = calls_to(h.f, game::F_06062810);
         EXPECT_EQ(turn[0].r[4], A);
         EXPECT_EQ(gt_hex(turn[0].r[5]), "00450000");
     }},
    {"14: slot 0 empty", 1, 1, 14, 0, nullptr, 14, {}, nullptr},
};

TEST(St242SceneCommands, OneFramePerCommand) {
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig h;
        h.f.put8(REC + 12 + w.slot, w.cmd);
        h.f.put32(REC + 80 + 4 * w.slot, w.param);
        // Runs after the command, parameter and default values are in place, so a row can override
        // them, and before the frame, so its changes count.
        if (w.set) w.set(h);
        const uint32_t r0 = h.run(w.slot, w.role);
        EXPECT_EQ(h.f.get8(REC + 12 + w.slot), w.cmd_after);
        // An empty slot returns -1. The command byte 0xFF gives the same R0 once sign-extended, so
        // the result alone does not tell the two apart.
        const bool empty = w.slot == 3;
        EXPECT_EQ(gt_hex(r0), gt_hex(empty ? 0xFFFFFFFFu : (uint32_t)(int32_t)(int8_t)w.cmd_after))
            << "the command byte, sign-extended";
        EXPECT_EQ(h.order(), w.calls);
        // The random routine and the spawn are excepted, because they take a zero and the request
        // record in R4 instead of the actor.
        for (const call_rec &r : h.f.calls)
            if (r.addr != game::F_06063504 && r.addr != game::F_06077FFC) {
                EXPECT_EQ(r.r[4], A) << "the actor";
            }
        if (w.check) w.check(h);
    }
}

// A command whose case offset the image gives otherwise goes on in the interpreter.
TEST(St242SceneCommands, UnknownCaseOffset) {
    command_rig h;
    // Entry 3 belongs to command 5. The offset 40 is not among CASES, so the routine has no case
    // of its own for it.
    h.f.put16(st242::COMMAND_CASES + 2 * 3, 40);
    h.f.put8(REC + 12 + 1, 5);
    h.f.put32(k0::STORY_ACTORS + 4, A);
    // The miss is expected here and has to be announced before the run; its address is the base
    // plus the altered offset.
    h.f.allow_miss(st242::COMMAND_BASE + 40);
    h.f.c.r[4] = 1, h.f.c.r[5] = REC, h.f.c.r[6] = 1;
    h.f.run_raw(st242::F_06099FD4);
    ASSERT_EQ(h.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(h.f.misses[0]), gt_hex(st242::COMMAND_BASE + 40));
}

// 0609A488: the walk off's particle from the facing field on, entered with the routine's frame (its
// saves and the role word) and registers: the facing and +46 written, the fields before them left, the
// spawn, the count and the register 0x100 step.
TEST(St242SceneCommands, ParticleFromTheFacing) {
    command_rig t;
    t.f.put32(k0::STORY_ACTORS + 4 * 2, A);
    t.f.put8(REC + 12 + 2, 13);
    // A count of 7 steps to 8, the first value whose eighth is not 0, so the register's low byte
    // becomes 1.
    t.f.put32(REC + 80 + 4 * 2, 7);
    t.f.put8(A + act::FACING, 1);
    t.f.put16(A + act::DEPTH_BIAS, 0x0040);
    t.f.put16(REG_100, 0xAB00);
    // The saved frame in push order: R14 down to R8, then the return address, then the role word,
    // which ends up on top of the stack.
    const uint32_t words[] = {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x0600E00Au,
                              0x0600E009u, 0x0600E008u, 0x06001230u, 0xFFu};
    for (uint32_t v : words) t.f.push_arg(v);
    // The registers the routine would hold at this point: the actor, the record, the addresses of
    // slot 2's command byte and parameter, the request, the slot, and in R0 the offset of the
    // facing field about to be read.
    t.f.c.r[14] = A, t.f.c.r[13] = REC, t.f.c.r[12] = REC + 12 + 2, t.f.c.r[11] = REC + 80 + 4 * 2;
    t.f.c.r[10] = SPAWN, t.f.c.r[9] = 2, t.f.c.r[0] = act::FACING;
    // Returning to the pushed address, with the stack pointer back at its top and R8 restored,
    // proves that the nine words were taken off in the right order.
    EXPECT_EQ(gt_hex(t.f.run_raw(0x0609A488u)), "06001230");
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(t.f.c.r[8]), "0600E008");
    EXPECT_EQ(t.f.get8(SPAWN + 55), 1u);
    EXPECT_EQ(t.f.get16(SPAWN + 46), 0x41u);
    EXPECT_EQ(gt_hex(t.f.get32(SPAWN + 4)), "EEEEEEEE") << "the fields before the facing are not written";
    EXPECT_EQ(t.f.get8(SPAWN + 52), 0xEEu);
    ASSERT_EQ(calls_to(t.f, game::F_06077FFC).size(), 1u);
    EXPECT_EQ(calls_to(t.f, game::F_06077FFC)[0].r[4], SPAWN);
    EXPECT_EQ(t.f.get32(REC + 80 + 4 * 2), 8u);
    EXPECT_EQ(t.f.get16(REG_100), 0xAB01u);
    // The command is still 13, since a count of 8 is far from the 256 that ends it.
    EXPECT_EQ(t.f.c.r[0], 13u);
}

}  // namespace
