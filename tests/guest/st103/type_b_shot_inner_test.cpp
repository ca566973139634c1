// The type B character's air shot (mode 38) and second flight attack (mode 40) entered inside their
// bodies: each entry is handed the registers the routine has there, runs the rest of the shot from
// that instruction on (the registers it reads decide what it stores) and removes the whole frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "harness/guest_fixture.h"
#include "inner_rig.h"

namespace {

using namespace st103_inner;

// Enters the two attack routines at inner instructions and checks the calls and stores that
// follow. Each row gives the depth of the frame already pushed, the registers, the full list of
// expected calls and the fields to compare. With these run_row prepares the actor at A, the object
// at P and the request at DESC, runs from the entry and compares. Handing over unusual register
// values shows which register an instruction really reads, and the fill patterns show which stores
// were skipped. The allocator stub gives nothing, so entries ahead of it stop short of building an
// object, and entries past it use P.
constexpr uint32_t A = 0x060C1000u, P = 0x060C2000u, DESC = game::SPAWN_REQUEST;
constexpr uint32_t RANDOM = k0::F_06012336, SINE = k0::F_06009764, COSINE = k0::F_06009772,
                   COUNT = k0::F_060094F4, ALLOC = k0::F_06009478, CCFC = game::F_0606CCFC,
                   CD04 = game::F_0606CD04, CD3A = game::F_0606CD3A, CD5C = game::F_0606CD5C,
                   CDB8 = game::F_0606CDB8, COPY = game::F_0606F434, SOUND = k0::F_060082B4,
                   SPAWN = game::F_06077FFC, LAND = game::F_0606ACC0;
constexpr uint32_t TO_FLIGHT = 0x060A0670u;  // the action setter back to free flight
// Used for both the actor's height and its floor; larger values are lower, so the object's
// expected heights are FLOOR less an offset.
constexpr uint32_t FLOOR = 0x00900000u;

// One entry: the words of the frame already on the stack, the registers it is handed, the calls it
// makes, and the fields it must write (or leave) afterwards.
struct row {
    const char *name;
    uint32_t entry;
    uint32_t pushed;
    // Applied after the defaults in run_row. T_BIT stands in the register place to hand over the T
    // flag, on which the 19EE rows branch.
    std::vector<std::pair<int, uint32_t>> regs;
    // The whole call list in order, compared exactly: one call too many, too few or out of place
    // fails the row.
    std::vector<uint32_t> calls;
    std::vector<field> fields;
    std::vector<field> before = {};  // the actor's fields set before the run
};

// The five block services in the order a new object gets them. Rows entering partway through spell
// out the services that are left.
const std::vector<uint32_t> CLEARS = {CCFC, CD04, CD3A, CD5C, CDB8};

void run_row(const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st103_module);
    f.fill(A, A + 440, 0);
    // An object field still reading 0x66 bytes, or a request field reading 0x44 bytes, was not
    // stored after the entry; many rows check this to pin down where the entry lies.
    f.fill(P, P + 320, 0x66);
    f.fill(DESC, DESC + 64, 0x44);
    f.put32(A + act::X, 0x01000000u);
    f.put32(A + act::HEIGHT, FLOOR);  // on its floor: the air shot lands
    f.put32(A + act::FLOOR, FLOOR);
    f.put32(A + act::DEPTH, 0x00300000u);
    // One step of movement adds this to X, so the 1796 row expects 0x01000000 + 0x00020000 =
    // 0x01020000, while 17EC enters past the move and keeps the old X.
    f.put32(A + act::VX, 0x00020000u);
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::SCALE_X, 0x0100);
    f.put16(A + act::SCALE_Y, 0x0100);
    // The object is expected one above the actor's value, hence 41 in the rows.
    f.put16(A + act::DEPTH_BIAS, 40);
    // Deliberately not a plain 0 or 1: the 1A74 row reads its side from this byte, and 1 - 2 x 7 =
    // -13 gives the factor in its expected X, which a facing of 0 could not produce.
    f.put8(A + act::BIT, 7);
    f.put8(A + act::SAVED_SIDE, 9);
    f.put8(A + act::FRAME, 1);  // not the shot's frame: only the entries past the test spawn
    f.stub(RANDOM, [](sh2_ctx &c) { c.r[0] = 0x41; });
    // The X speed is the sine times 32: 0x0123 x 32 = 0x2460.
    f.stub(SINE, [](sh2_ctx &c) { c.r[0] = 0x0123; });
    // As a signed word this is -256. The height speed is the negated cosine times 32, so the rows
    // expect +256 x 32 = 0x2000.
    f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = 0xFF00; });
    f.stub(COUNT, [](sh2_ctx &c) { c.r[0] = 3; });
    // Zero means no room: the rows that reach the allocation make no stores through a new object
    // and go straight to the routine's end.
    f.stub(ALLOC, [](sh2_ctx &c) { c.r[0] = 0; });
    // LAND and TO_FLIGHT are stubbed as well, so a run stops at the jump to them and the actor's
    // fields keep what the shot itself left.
    for (uint32_t a : {CCFC, CD04, CD3A, CD5C, CDB8, COPY, SOUND, SPAWN, LAND, TO_FLIGHT}) f.stub(a);
    for (uint32_t k = 0; k < w.pushed; ++k) f.push_arg(0x06001000u + k);
    // Counted from the words pushed here only. An entry at a depth of 3 or 4 may push more by
    // itself, but must take those off again too.
    const uint32_t sp = f.c.r[15] + 4 * w.pushed;
    // Only the seven-word frame has these two locals. They hold the same values the stubs return,
    // so an entry past the sine and cosine calls must reach the same speeds as one before them.
    if (w.pushed == 7) {
        f.put16(f.c.r[15] + 4, 0x0123);  // the sine
        f.put16(f.c.r[15], 0xFF00);      // the cosine
    }
    // After the general set-up, so a row can replace a default such as the frame number.
    for (const field &d : w.before) put_field(f, d);
    // The object is in both R14 and R5 because different stretches of the routines address it
    // through either one; R12 is the zero they store.
    f.c.r[13] = A, f.c.r[14] = P, f.c.r[5] = P, f.c.r[12] = 0;
    set_regs(f, w.regs);
    f.run_raw(w.entry);
    const std::vector<uint32_t> calls = callees(f);
    EXPECT_EQ(calls, w.calls);
    // The landing, the return to flight and the flight attack's spawn are jumps past the frame.
    const uint32_t last = f.calls.empty() ? 0 : f.calls.back().addr;
    // Entries from this address on belong to the flight attack, where the sound or the spawn may
    // be the final jump. In the air shot the landing follows both, so there they are ordinary
    // calls and are not held to the check below.
    const bool attack = w.entry >= 0x060A19DEu;
    if (last == LAND || last == TO_FLIGHT || (last == SPAWN && attack) || (last == SOUND && attack)) {
        EXPECT_EQ(gt_hex(f.calls.back().r[15]), gt_hex(sp)) << "the frame is removed before the last jump";
    }
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    expect_fields(f, w.fields);
}

// The actor stands on its floor, so each row ends in LAND, whether or not a shot was built. The
// 18C8 row shows the sign change on its own: 0x1000 in R3 is stored as 0xFFFFF000. The 18A0 row
// takes R3 from the height, 0x00900000 - 0x30000 = 0x008D0000, and leaves X at its fill because
// that store lies before the entry.
TEST(St103TypeBShotInner, AirShot) {
    const std::vector<uint32_t> tail = {COPY, SOUND, SPAWN, LAND};
    const row rows[] = {
        {"1796 past four pushes: moves, no shot on frame 1, lands",
         0x060A1796u,
         4,
         {{0, act::X}},
         {LAND},
         {{A + act::X, 4, 0x01020000u}, {P + act::KIND, 1, 0x66}}},
        {"17EC the landing test only", 0x060A17ECu, 7, {}, {LAND}, {{A + act::X, 4, 0x01000000u}}},
        {"17FC the draw on, no room", 0x060A17FCu, 7, {}, {RANDOM, SINE, COSINE, COUNT, ALLOC, LAND}, {}},
        {"180A the angle from R14 + R3, no room",
         0x060A180Au,
         7,
         {{14, 5}, {3, 320}, {2, SINE}},
         {SINE, COSINE, COUNT, ALLOC, LAND},
         {}},
        {"1830 the object in R14",
         0x060A1830u,
         7,
         {},
         cat(CLEARS, tail),
         {{P + act::MOTION, 1, 4}, {P + act::X, 4, 0x01400000u}, {P + 8, 4, A}, {DESC + 4, 4, 0x01400000u}}},
        {"183C the first service's slot",
         0x060A183Cu,
         7,
         {},
         cat({CD04, CD3A, CD5C, CDB8}, tail),
         {{P + act::KIND, 1, 1}}},
        {"186E the mode from R2, the colour from R4",
         0x060A186Eu,
         7,
         {{2, 9}, {4, 0x77}},
         tail,
         {{P + act::MOTION, 1, 9}, {P + act::COLOUR, 2, 0x77}, {P + act::ACTION, 1, 0x66}}},
        {"1874 the colour from R4 at R0",
         0x060A1874u,
         7,
         {{0, act::COLOUR}, {4, 0x77}},
         tail,
         {{P + act::COLOUR, 2, 0x77}, {P + act::MOTION, 1, 0x66}, {P + act::X, 4, 0x01400000u}}},
        {"18A0 the height less R3",
         0x060A18A0u,
         7,
         {{0, act::SCALE_Y}, {3, 0x30000}},
         tail,
         {{P + act::HEIGHT, 4, FLOOR - 0x30000u},
          {P + act::DEPTH, 4, 0x00300000u},
          {P + act::VX, 4, 0x0123u * 32},
          {P + act::VHEIGHT, 4, 256u * 32},
          {P + act::X, 4, 0x66666666u}}},
        {"18A2 the X speed at R1",
         0x060A18A2u,
         7,
         {{0, act::SCALE_Y}, {3, 0}, {1, 200}},
         tail,
         {{P + 200, 4, 0x0123u * 32}, {P + act::VX, 4, 0x66666666u}, {P + act::HEIGHT, 4, FLOOR}}},
        {"18C8 the height speed from R3",
         0x060A18C8u,
         7,
         {{0, act::VHEIGHT}, {3, 0x1000}},
         tail,
         {{P + act::VHEIGHT, 4, 0xFFFFF000u}, {P + act::VX, 4, 0x66666666u}, {P + act::VDEPTH, 4, 0}}},
        {"18CE the zeros from R12",
         0x060A18CEu,
         7,
         {{0, act::VDEPTH}, {12, 0x12}, {4, 64}},
         tail,
         {{P + act::VDEPTH, 4, 0x12},
          {P + act::MOTION_WORD, 4, 0x12},
          {P + act::AX, 4, 0x12},
          {P + act::VHEIGHT, 4, 0x66666666u},
          {P + act::DEPTH_BIAS, 2, 41},
          {P + 182, 2, 64},
          {DESC + 16, 4, 0x12}}},
        {"18FA +259 from R3 at R5 + R0",
         0x060A18FAu,
         7,
         {{0, act::BIT}, {3, 0x5C}},
         tail,
         {{P + act::BIT, 1, 0x5C}, {P + act::SAVED_SIDE, 1, 9}, {P + 182, 2, 0x6666}}},
        {"1908 the stat copy's slot", 0x060A1908u, 7, {}, {SOUND, SPAWN, LAND}, {{P + 8, 4, 0x66666666u}}},
        {"1974 the request's depth from R3",
         0x060A1974u,
         7,
         {{4, DESC}, {3, 0xABCD}, {2, 16}, {0, act::SCALE}},
         {SPAWN, LAND},
         {{DESC + 12, 4, 0xABCD}, {DESC + 4, 4, 0x44444444u}, {DESC + 42, 2, 0x6666}, {DESC + 52, 1, 16}}},
        {"19AA the request's +46 from R2",
         0x060A19AAu,
         7,
         {{4, DESC}, {2, 0x55}, {0, 46}},
         {SPAWN, LAND},
         {{DESC + 46, 2, 0x55}, {DESC + 42, 2, 0x4444}}},
    };
    for (const row &w : rows) run_row(w);
}

// The same floor position brings no landing here: the rows end in the spawn, in the failed
// allocation or in the return to flight. The 1C08 row scales its register, 0x4000 x 4 = 0x10000,
// for a height of 0x008F0000. The 1B98 row clears R14 to prove that the object is taken from R0.
TEST(St103TypeBShotInner, FlightAttack) {
    const std::vector<uint32_t> tail = {COPY, SOUND, SPAWN};
    const row rows[] = {
        {"1B04 back to flight", 0x060A1B04u, 7, {{4, A}}, {TO_FLIGHT}, {}},
        {"1B6E the angle from R0 and R3, no room: no landing",
         0x060A1B6Eu,
         7,
         {{0, 0x41}, {3, 320}},
         {SINE, COSINE, COUNT, ALLOC},
         {}},
        {"1B98 the object in R0",
         0x060A1B98u,
         7,
         {{0, P}, {14, 0}},
         cat(CLEARS, tail),
         {{P + act::KIND, 1, 1}, {P + act::HEIGHT, 4, FLOOR - 0x100000u}, {DESC + 55, 1, 0}}},
        {"1BC4 the last service through R3 on R4 past R14",
         0x060A1BC4u,
         7,
         {{3, CDB8}, {4, 196}},
         cat({CDB8}, tail),
         {{P + act::ACTION, 1, 7}}},
        {"1C08 the height less R3 x 4",
         0x060A1C08u,
         7,
         {{0, act::SCALE_Y}, {3, 0x4000}, {4, 64}},
         tail,
         {{P + act::HEIGHT, 4, FLOOR - 0x10000u}, {P + act::X, 4, 0x66666666u}, {P + act::VDEPTH, 4, 0}}},
        {"1C4C the facing from R3 at R5 + R0",
         0x060A1C4Cu,
         7,
         {{0, act::FACING}, {3, 1}, {4, 64}},
         tail,
         {{P + act::FACING, 1, 1}, {P + act::DEPTH_BIAS, 2, 41}, {P + act::AX, 4, 0x66666666u}}},
        {"1C78 the sound's slot",
         0x060A1C78u,
         7,
         {},
         {SPAWN},
         {{DESC + 4, 4, 0x66666666u}, {P + 8, 4, 0x66666666u}}},
        {"1CA0 the request's scale word from R3",
         0x060A1CA0u,
         7,
         {{4, DESC}, {3, 0x0120}, {2, 16}},
         {SPAWN},
         {{DESC + 42, 2, 0x0120}, {DESC + 52, 1, 16}, {DESC + 12, 4, 0x44444444u}}},
        {"1D16 the request's +46 from R2",
         0x060A1D16u,
         7,
         {{4, DESC}, {2, 0x55}, {0, 46}},
         {SPAWN},
         {{DESC + 46, 2, 0x55}, {DESC + 55, 1, 0x44}}},
    };
    for (const row &w : rows) run_row(w);
}

TEST(St103TypeBShotInner, FlightStrike) {
    // The distance is 0x0100 x 0x3000 = 0x00300000, giving 0x01300000. The 1A74 row goes -13 times
    // as far, and its unsigned result wraps to 0xFE900000.
    constexpr uint32_t X = 0x01000000u + 0x0100u * 0x3000u;  // facing 0: ahead in increasing X
    // The two 1A1E rows set R0 and the actor's frame to disagree, so passing them means the test
    // used R0 and did not read the record again. The strike ends in the sound and makes no spawn
    // request.
    const row rows[] = {
        {"19E6 past three pushes, the end flag set",
         0x060A19E6u,
         3,
         {{0, act::ANIM_END}, {4, A}},
         {TO_FLIGHT},
         {},
         {{A + act::ANIM_END, 1, 1}}},
        {"19EE T set: back to flight", 0x060A19EEu, 4, {{T_BIT, 1}}, {TO_FLIGHT}, {}},
        {"19EE T clear: on to the frame test",
         0x060A19EEu,
         4,
         {{T_BIT, 0}},
         {COUNT, ALLOC},
         {},
         {{A + act::FRAME, 1, 2}}},
        {"1A1E the frame test on R0, not the record", 0x060A1A1Eu, 4, {{0, 2}}, {COUNT, ALLOC}, {}},
        {"1A1E R0 not 2: nothing", 0x060A1A1Eu, 4, {{0, 1}}, {}, {}, {{A + act::FRAME, 1, 2}}},
        {"1A30 the count's slot: the allocation on", 0x060A1A30u, 4, {{0, 3}}, {ALLOC}, {}},
        {"1A62 the last block service on",
         0x060A1A62u,
         4,
         {},
         {CDB8, COPY, SOUND},
         {{P + act::COLOUR, 2, 0x1860}, {P + act::X, 4, X}, {P + act::HEIGHT, 4, 0}, {P + 8, 4, A}}},
        {"1A74 the side from the byte at R0, the height from R4",
         0x060A1A74u,
         4,
         {{0, act::BIT}, {4, 0x1234}},
         {COPY, SOUND},
         {{P + act::X, 4, 0x01000000u - 13u * 0x0100u * 0x3000u},
          {P + act::HEIGHT, 4, 0x1234},
          {P + 176, 2, 0x1234},
          {P + act::FACING, 1, 0},
          {P + act::COLOUR, 2, 0x6666}}},
        {"1AA4 the facing from R2 at R0, +176 from R4",
         0x060A1AA4u,
         4,
         {{0, act::FACING}, {2, 1}, {4, 5}},
         {COPY, SOUND},
         {{P + act::FACING, 1, 1},
          {P + 176, 2, 5},
          {P + act::MODE_TIMER, 2, 32},
          {P + act::DEPTH_BIAS, 2, 41},
          {P + act::X, 4, 0x66666666u}}},
        {"1AD4 the end: sound 32", 0x060A1AD4u, 4, {}, {SOUND}, {{P + 8, 4, 0x66666666u}}},
    };
    for (const row &w : rows) run_row(w);
}

}  // namespace
