// The stage's two effect objects (the appearance effect and the one the third kinds' moves spawn, which
// play their animation from two different sprite sets): the spawner (the object from the records 176 to 528
// with the effect's handler, the four clears on its blocks, then the request's fields in; a full record table
// gives 0 and writes nothing) and the handler's states, its set-up, its frame and its widened screen test.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the spawner and the per-frame handler of two effect objects that differ only in their
// addresses and sprite set, by running the same tables over both. The spawner turns a 56-byte
// request at REQ into a 212-byte object at OBJ: it asks for the record count, allocates, clears
// four blocks and only then copies the fields. The handler moves the object from set-up (0)
// through playing (1) to its end (3), where it is drawn once more and freed. Engine calls are
// stubbed, and the stubs write what the real ones would leave for the code that follows.
constexpr uint32_t REQ = 0x060C3000u, OBJ = 0x060C4000u;

struct copied {
    // Byte offsets, from in the request and to in the object. The list follows the request's
    // order, so the targets are not in order: 44 goes to 176 but 46 goes back to 174.
    uint32_t from, to;
    uint8_t width;
};
// The request's fields and where they land; halfwords and bytes as 16 and 8 bits.
const copied FIELDS[] = {
    {0, 8, 4},    {4, 124, 4},  {8, 128, 4},  {12, 132, 4}, {16, 136, 4}, {20, 140, 4},
    {24, 144, 4}, {28, 148, 4}, {32, 152, 4}, {36, 156, 4}, {42, 164, 2}, {44, 176, 2},
    {46, 174, 2}, {50, 160, 2}, {52, 86, 1},  {54, 196, 1}, {55, 187, 1},
};

// Each effect object: its spawner, its handler and the GAME.BIN sprite set it starts from.
struct effect_kind {
    const char *name;
    // sprites is the address of three longwords, which the set-up copies to PATTERN_TABLE, ANIM
    // and BOXES in that order.
    uint32_t spawner, handler, sprites;
};
const effect_kind KINDS[] = {
    {"the appearance effect", st211::F_0609AAFE, st211::F_0609A93C, game::EFFECT_LOOK},
    {"the moves' effect", st211::F_0609E4E0, st211::F_0609E300, 0x06095694u}};

uint32_t get(guest_fixture &f, uint32_t a, uint8_t width) {
    return width == 4 ? f.get32(a) : width == 2 ? f.get16(a) : f.get8(a);
}

TEST(St211EffectSpawn, ObjectFromTheRequestOrNone) {
    struct row {
        const char *name;
        uint32_t allocated;  // R0 of the allocation
    };
    const row rows[] = {{"a free run: the object", OBJ}, {"a full table: 0, nothing written", 0}};
    for (const effect_kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(w.name);
            guest_fixture f{&st211_module};
            // This call is given the object's size, 212, and its answer of 2 must reach the
            // allocation in R6.
            f.stub_ret(k0::F_060094F4, 2);
            f.stub_ret(k0::F_06009478, w.allocated);
            // The first clear empties the object's first two longwords, as GAME.BIN's does.
            f.stub(game::F_0606CCFC, [&](sh2_ctx &c) {
                // +8 is also where the request's first longword lands, so a copy made ahead of
                // this clear would be wiped and fail the field check.
                f.put32(c.r[4] + 8, 0);
                f.put32(c.r[4] + 12, 0);
                // The clears leave a stray value in R0, so the spawner must keep the object's
                // address through them and put it back as its result.
                c.r[0] = 0xDEAD;
            });
            for (uint32_t a : {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
                f.stub(a, [](sh2_ctx &c) { c.r[0] = 0xDEAD; });
            f.fill(OBJ, OBJ + 212, 0xA5);
            // Each request byte differs from the others, so a field read from a wrong offset
            // shows: bytes 42 and 43 hold 0xAA and 0xAB, and +164 must read 0xAAAB.
            for (uint32_t n = 0; n < 56; ++n) f.put8(REQ + n, (uint8_t)(0x80 + n));
            f.c.r[4] = REQ;
            // The first eight bytes of the object's records may not be written. When the
            // allocation gives 0, field writes through that pointer would land near address 0,
            // outside this range too.
            f.expect_ram_only({{OBJ + 8, OBJ + 212}});
            f.run(k.spawner);
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.allocated));
            const auto &alloc = f.calls.at(1);
            EXPECT_EQ(f.calls.at(0).r[4], 212u);
            EXPECT_EQ(alloc.r[4], 176u);
            EXPECT_EQ(alloc.r[5], 528u);
            EXPECT_EQ(alloc.r[6], 2u) << "the record count";
            EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(k.handler));
            if (w.allocated == 0) {
                EXPECT_EQ(f.calls.size(), 2u) << "no clears";
                EXPECT_EQ(f.get32(OBJ + 8), 0xA5A5A5A5u);
                continue;
            }
            std::vector<uint32_t> clears;
            for (size_t n = 2; n < f.calls.size(); ++n) clears.push_back(f.calls[n].r[4] - OBJ);
            EXPECT_EQ(clears, (std::vector<uint32_t>{0, 76, 100, 120}));
            for (const copied &c : FIELDS) {
                SCOPED_TRACE(c.to);
                EXPECT_EQ(gt_hex(get(f, OBJ + c.to, c.width)), gt_hex(get(f, REQ + c.from, c.width)));
            }
            EXPECT_EQ(f.get8(OBJ + 186), 0xA5u) << "the kind byte is left";
            EXPECT_EQ(f.get8(OBJ + 197), 0xA5u) << "the block at +196 past its first byte is left";
        }
}

// The handler over one frame by the object's state: the fields it writes, whether it draws (a tail jump
// to the drawer with R4 = the draw record) and whether it frees the object.
TEST(St211EffectHandler, StatesFrameAndWidenedWindow) {
    // One frame of the handler. The rows name their fields, which C++ requires to be in the order
    // declared here, so a new field has to go at the same place in both.
    struct row {
        const char *name;
        uint16_t state;
        bool frozen = false;
        bool ends = false;  // the frame timer's step sets the end flag
        int16_t x = 100, y = 100;
        // Widens the screen window. X passes strictly between -64 - wide and 384 + wide, so 53
        // admits -116 to 436. The lower end of Y moves in the same way, but its upper end stays at
        // 480.
        int32_t wide = 0;
        uint8_t facing = 0;
        uint16_t state_after;
        bool drawn, freed = false;
        uint16_t angle = 0x100;  // +38 from +176 = 0x100
    };
    // clang-format off
    const row rows[] = {
        {.name = "set-up waits while frozen", .state = 0, .frozen = true, .state_after = 0, .drawn = false},
        {.name = "set-up, then the first frame drawn", .state = 0, .state_after = 1, .drawn = true},
        {.name = "playing, drawn", .state = 1, .state_after = 1, .drawn = true},
        {.name = "frozen: still placed and drawn", .state = 1, .frozen = true, .state_after = 1, .drawn = true},
        {.name = "the end flag: state 3, not drawn", .state = 1, .ends = true, .state_after = 3, .drawn = false},
        {.name = "facing 1: the angle mirrored", .state = 1, .facing = 1, .state_after = 1, .drawn = true, .angle = 0x300},
        {.name = "X -64 is out", .state = 1, .x = -64, .state_after = 1, .drawn = false},
        {.name = "X -63 is in", .state = 1, .x = -63, .state_after = 1, .drawn = true},
        {.name = "X 383 is in", .state = 1, .x = 383, .state_after = 1, .drawn = true},
        {.name = "X 384 is out", .state = 1, .x = 384, .state_after = 1, .drawn = false},
        {.name = "wide: X -116 is in", .state = 1, .x = -116, .wide = 53, .state_after = 1, .drawn = true},
        {.name = "wide: X -117 is out", .state = 1, .x = -117, .wide = 53, .state_after = 1, .drawn = false},
        {.name = "wide: X 436 is in", .state = 1, .x = 436, .wide = 53, .state_after = 1, .drawn = true},
        {.name = "wide: X 437 is out", .state = 1, .x = 437, .wide = 53, .state_after = 1, .drawn = false},
        {.name = "wide: Y -116 is in", .state = 1, .y = -116, .wide = 53, .state_after = 1, .drawn = true},
        {.name = "wide: Y -117 is out", .state = 1, .y = -117, .wide = 53, .state_after = 1, .drawn = false},
        {.name = "wide: Y 480 is out", .state = 1, .y = 480, .wide = 53, .state_after = 1, .drawn = false},
        {.name = "Y 479 is in", .state = 1, .y = 479, .state_after = 1, .drawn = true},
        {.name = "state 2 ends", .state = 2, .state_after = 3, .drawn = false},
        {.name = "state 3: pattern 0 drawn once, then freed", .state = 3, .state_after = 3, .drawn = true, .freed = true},
        {.name = "another state: nothing", .state = 7, .state_after = 7, .drawn = false},
    };
    // clang-format on
    for (const effect_kind &k : KINDS)
        for (const row &w : rows) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(w.name);
            guest_fixture f{&st211_module};
            // Signed division of R1 by R0. The zero case is caught because dividing by zero is
            // undefined in C++ and could stop the whole test program.
            f.stub(k0::F_0601B6A0,
                   [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
            f.stub(k0::F_06005C04);
            f.stub(game::F_0606D66E, [&](sh2_ctx &) {
                if (w.ends) f.put8(OBJ + obj::ANIM_END, 1);
            });
            f.stub(game::F_0606D6DE);
            f.stub(game::F_0606D2BC, [&](sh2_ctx &) {
                f.put16(OBJ + obj::SCREEN_X, (uint16_t)w.x);
                f.put16(OBJ + obj::SCREEN_Y, (uint16_t)w.y);
            });
            f.stub(k0::F_0600F0A8);
            f.stub(k0::F_060093FA);
            f.fill(OBJ, OBJ + 212, 0);
            f.put16(OBJ + obj::STATE, w.state);
            f.put16(OBJ + obj::SCALE, 0x80);
            f.put16(OBJ + obj::STRETCH_X, 0x100);
            f.put16(OBJ + obj::STRETCH_Y, 0x200);
            f.put16(OBJ + obj::HEADING, 0x100);
            f.put16(OBJ + obj::COLOUR, 0x1234);
            // The frame loader is stubbed, so this 6 and the pattern 9 stand for a loaded frame.
            // PATTERN starts at 5, which lets both the 9 of a playing frame and the 0 of state 3
            // be seen as writes.
            f.put16(OBJ + obj::FRAME_X, 6);
            f.put8(OBJ + obj::FRAME_PATTERN, 9);
            f.put8(OBJ + obj::FACING, w.facing);
            f.put16(OBJ + obj::PATTERN, 5);
            for (uint32_t n = 0; n < 3; ++n) f.put32(k.sprites + 4 * n, 0x00200000u + n);
            f.put8(k0::STORY_PAUSE, w.frozen ? 1 : 0);
            // A global outside the fixture, so it is put back to 0 right after the run; otherwise
            // the width would carry over into later tests.
            sh2_wide_x = w.wide;
            f.c.r[4] = OBJ;
            f.run(k.handler);
            sh2_wide_x = 0;
            EXPECT_EQ(f.get16(OBJ + obj::STATE), w.state_after);
            size_t draws = 0, frees = 0, advances = 0, loads = 0;
            for (const call_rec &c : f.calls) {
                // The drawer is left out because it is reached by a tail jump, when the handler
                // has already given the caller's R12 and R13 back.
                if (c.addr != k0::F_0600F0A8 && c.addr != k0::F_060093FA) {
                    EXPECT_EQ(gt_hex(c.r[12]), "00000100") << "R12 = 0x100 and R13 = 0 from the head";
                    EXPECT_EQ(c.r[13], 0u);
                }
                if (c.addr == game::F_0606D6DE) {
                    ++loads;
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(OBJ + obj::ANIM));
                }
                if (c.addr == k0::F_0600F0A8) {
                    ++draws;
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(OBJ + obj::DRAW));
                }
                if (c.addr == k0::F_060093FA) {
                    ++frees;
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(OBJ));
                }
                if (c.addr == game::F_0606D66E) ++advances;
            }
            EXPECT_EQ(draws, w.drawn ? 1u : 0u);
            EXPECT_EQ(frees, w.freed ? 1u : 0u);
            if (w.state == 3) {
                EXPECT_EQ(f.get16(OBJ + obj::PATTERN), 0u);
            }
            // Only frames that end in state 1 go on. Rows outside the window are among them, so
            // the frame load, the scales, the angle and the pattern must be done even when nothing
            // is drawn.
            if (w.state_after != 1 || (w.state == 0 && w.frozen)) continue;
            EXPECT_EQ(advances, w.frozen ? 0u : 1u) << "the frame timer held while frozen";
            EXPECT_EQ(loads, 1u) << "the frame loaded";
            EXPECT_EQ(f.get16(OBJ + obj::SCALE_X), 0x80u);
            // While playing, 0x80 stretched by 0x200 gives 0x100, and by 0x100 stays 0x80, so a
            // stretch of 0x100 counts as one. The set-up frame shows 0x80 on both axes although
            // STRETCH_Y began at 0x200.
            EXPECT_EQ(f.get16(OBJ + obj::SCALE_Y), w.state == 0 ? 0x80u : 0x100u)
                << "the set-up's base scales";
            EXPECT_EQ(f.get16(OBJ + obj::ANGLE), w.angle);
            EXPECT_EQ((int16_t)f.get16(OBJ + obj::FRAME_X), w.facing ? -6 : 6);
            EXPECT_EQ(f.get16(OBJ + obj::PATTERN), 9u);
            EXPECT_EQ(f.get16(OBJ + obj::DRAW_WORD), 0x1234u);
            EXPECT_EQ(f.get16(OBJ + obj::FLIP), w.facing ? 0x10u : 0u);
            if (w.state == 0) {
                EXPECT_EQ(f.get16(OBJ + obj::DRAW_JOB), 1u);
                EXPECT_EQ(gt_hex(f.get32(OBJ + obj::PATTERN_TABLE)), "00200000");
                EXPECT_EQ(gt_hex(f.get32(OBJ + obj::ANIM)), "00200001");
                EXPECT_EQ(gt_hex(f.get32(OBJ + obj::BOXES)), "00200002");
                // The timer's step is stubbed and changes nothing here, so 0xFFFF is the value the
                // set-up itself wrote.
                EXPECT_EQ(f.get16(OBJ + obj::FRAME_TIMER), 0xFFFFu);
                EXPECT_EQ(f.get8(OBJ + obj::FRAME_LEN), 8u);
            }
        }
}

}  // namespace
