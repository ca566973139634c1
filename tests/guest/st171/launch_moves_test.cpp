// The launching moves: the objects each creates on its trigger tick (handler, placement, fields,
// owner, stats, sound), the end actions, the triggers missed, the work-block table full; mode 30's
// gauge refill and effect request; mode 34's carried object and its labels; mode 29's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "guest/st171/st171.h"
#include "st171_rig.h"
#include "stage/type_b_rig.h"

namespace {

// Runs the launching moves in the guest module against stubbed callees, then checks the created
// objects, the spawn request and the recorded calls. world() stubs the allocator and clears the
// object slots O1 and O2; actor() fills the actor at A and puts it in R4; the run then changes
// guest memory, which get() reads back by offset and width. Tests that enter a routine past its
// head need its frame on the stack and the registers that the skipped code would have set. A
// further run on the same fixture needs R4 loaded again.
constexpr uint32_t A = 0x060C1000u, O1 = 0x060C4000u, O2 = 0x060C4200u;
// The actor's X, height and depth in 16.16 fixed point: 256.0, 128.0 and 32.0. AX is a position
// here, not the acceleration field act::AX. Heights grow downwards, so AH - 0x300000 lies 48 above
// the actor.
constexpr uint32_t AX = 0x01000000u, AH = 0x00800000u, AD = 0x00200000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

// One expected value: byte offset from the start of the object or request, width in bits, and the
// value zero-extended, so a 16-bit -1 is written 0xFFFF.
struct field {
    uint32_t off;
    uint8_t width;
    uint32_t value;
};

// An actor at (AX, AH, AD), scale 1.0 everywhere, draw order 10, side bytes 3 and 4.
void actor(guest_fixture &f, uint8_t facing, uint8_t frame, uint16_t tick) {
    // Zeroing first leaves the animation-end flag and the link at +12 at 0; a test that needs
    // either sets it after this call.
    f.fill(A, A + 440, 0);
    f.put32(A + act::X, AX);
    f.put32(A + act::HEIGHT, AH);
    f.put32(A + act::DEPTH, AD);
    for (uint32_t o : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + o, 0x100);
    f.put16(A + act::DEPTH_BIAS, 10);
    f.put16(A + act::COLOUR, 0x20);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 4);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, tick);
    f.c.r[4] = A;
}

// The allocator hands out O1, O2 while `room` lasts, then 0; the other callees are plain stubs.
void world(guest_fixture &f, int room) {
    // Shared pointers, because the stub runs after world() has returned and has to keep its count
    // between calls.
    auto left = std::make_shared<int>(room);
    auto next = std::make_shared<uint32_t>(O1);
    // One fill covers both objects and the gap between them, which the mirrored pair's byte
    // comparison also takes in.
    f.fill(O1, O2 + 320, 0);
    // This 3 must come back as R6 of the allocation calls, which shows that the routine passes the
    // count on.
    f.stub_ret(k0::F_060094F4, 3);
    f.stub(k0::F_06009478, [left, next](sh2_ctx &c) {
        c.r[0] = *left > 0 ? *next : 0;
        // After the first grant the address is O2 and stays O2, so a room above 2 would hand out
        // the same object twice.
        if (*left > 0) --*left, *next = O2;
    });
    // 0x0609EA5C is one of the stage's own addresses; stubbing it lets mode 30's jump there be
    // recorded instead of run.
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606AA36,
                       game::F_06077FFC, game::F_0606C5F0, game::F_0606C612, 0x0609EA5Cu})
        f.stub(a);
}

// A width other than 8 or 16 reads 32 bits.
uint32_t get(const guest_fixture &f, uint32_t a, uint8_t width) {
    return width == 8 ? f.get8(a) : width == 16 ? f.get16(a) : f.get32(a);
}

TEST(St171LaunchMoves, ObjectsOnTheTriggerTick) {
    // The handlers list holds requests, granted or not: with room for one, mode 28 still asks
    // twice. A sound of 0 demands that no sound call is made, while a tail of 0 just demands that
    // a sound, if the row has one, is an ordinary call.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing, frame;
        uint16_t tick;
        int room;
        std::vector<uint32_t> handlers;  // the allocations asked for, in order
        std::vector<field> first, second;
        bool owner, stats;
        uint32_t sound;  // 0: none
        uint32_t tail;   // the routine's last jump, 0: it returns
    };
    // What modes 27 and 28 share for an actor facing 0. The last entry is the facing at +187, so
    // the facing-1 row can't build on this list and names its own fields.
    const std::vector<field> effect27 = {{182, 16, 32}, {263, 8, 28},     {108, 8, 4}, {160, 16, 0x1850},
                                         {156, 32, 32}, {164, 16, 0x100}, {187, 8, 0}};
    // The list is taken by value, so effect27 stays unchanged. Fields are appended, not replaced:
    // an offset given twice would be checked against both values.
    auto with = [](std::vector<field> v, std::vector<field> more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    const uint32_t C074 = game::F_0607C074, D306 = game::F_0607D306;
    // The X offset changes sign with the facing: mode 33 places its object at AX + 0x240000 with
    // 0x40000 at +136 for facing 0, and at AX - 0x240000 with 0xFFFC0000, which is -0x40000, for
    // facing 1. Mode 28 makes one object of each sign. The last five rows miss their trigger by
    // one frame or tick with room left, so their empty lists come from the miss alone.
    const std::vector<row> rows = {
        {"27, facing 0",
         0x0609A6D6,
         0,
         2,
         0,
         1,
         {C074},
         with(effect27, {{124, 32, AX + 0x200000}, {128, 32, AH - 0x300000}, {132, 32, AD}, {136, 32, 0}}),
         {},
         false,
         false,
         0,
         0},
        {"27, facing 1",
         0x0609A6D6,
         1,
         2,
         0,
         1,
         {C074},
         {{124, 32, AX - 0x200000}, {187, 8, 1}},
         {},
         false,
         false,
         0,
         0},
        {"28: two, apart",
         0x0609A80C,
         0,
         2,
         0,
         2,
         {C074, C074},
         with(effect27, {{124, 32, AX + 0x200000}, {136, 32, 0x40000}}),
         with(effect27, {{124, 32, AX - 0x200000}, {136, 32, 0xFFFC0000}}),
         false,
         false,
         0,
         0},
        {"28: room for one",
         0x0609A80C,
         0,
         2,
         0,
         1,
         {C074, C074},
         {{136, 32, 0x40000}},
         {},
         false,
         false,
         0,
         0},
        {"28: no room", 0x0609A80C, 0, 2, 0, 0, {C074, C074}, {}, {}, false, false, 0, 0},
        {"31",
         0x0609AAEE,
         0,
         2,
         0,
         1,
         {D306},
         {{160, 16, 0x1860},
          {124, 32, AX + 0x300000},
          {128, 32, 0},
          {132, 32, AD},
          {174, 16, 11},
          {164, 16, 0x100},
          {180, 16, 32},
          {259, 8, 3},
          {261, 8, 4}},
         {},
         true,
         true,
         32,
         k0::F_060082B4},
        {"31: no room, no sound", 0x0609AAEE, 0, 2, 0, 0, {D306}, {}, {}, false, false, 0, 0},
        {"32: A at tick 0",
         0x0609ABFC,
         0,
         2,
         0,
         1,
         {D306},
         {{124, 32, AX + 0x300000},
          {128, 32, 0},
          {160, 16, 0x1860},
          {174, 16, 11},
          {180, 16, 16},
          {136, 32, 0},
          {261, 8, 4}},
         {},
         true,
         true,
         32,
         0},
        {"32: B at tick 16",
         0x0609ABFC,
         1,
         2,
         16,
         1,
         {game::F_0607DBEE},
         {{124, 32, AX - 0x300000}, {136, 32, 0x80000}, {180, 16, 48}, {187, 8, 1}, {259, 8, 3}},
         {},
         true,
         true,
         32,
         k0::F_060082B4},
        {"33, facing 1",
         0x0609AE52,
         1,
         1,
         0,
         1,
         {game::F_0607B5EA},
         {{86, 8, 7},
          {124, 32, AX - 0x240000},
          {128, 32, AH - 0x320000},
          {136, 32, 0xFFFC0000},
          {148, 32, 0x8000},
          {156, 32, 0x8000},
          {160, 16, 64},
          {182, 16, 64},
          {186, 8, 1},
          {263, 8, 5},
          {174, 16, 11}},
         {},
         true,
         true,
         29,
         game::F_06077FFC},
        {"33, facing 0",
         0x0609AE52,
         0,
         1,
         0,
         1,
         {game::F_0607B5EA},
         {{124, 32, AX + 0x240000}, {136, 32, 0x40000}},
         {},
         true,
         true,
         29,
         game::F_06077FFC},
        {"33: no room, no sound, no effect",
         0x0609AE52,
         0,
         1,
         0,
         0,
         {game::F_0607B5EA},
         {},
         {},
         false,
         false,
         0,
         0},
        {"35: stats but no owner",
         0x0609B17A,
         0,
         2,
         0,
         1,
         {C074},
         {{108, 8, 2},
          {124, 32, AX + 0x500000},
          {128, 32, AH},
          {156, 32, 8},
          {160, 16, 0x1850},
          {180, 16, 64},
          {182, 16, 0x0101},
          {263, 8, 21},
          {174, 16, 0},
          {8, 32, 0}},
         {},
         false,
         true,
         31,
         k0::F_060082B4},
        {"36: neither, no sound",
         0x0609B2D2,
         0,
         2,
         0,
         1,
         {game::F_0607BA42},
         {{86, 8, 71},
          {92, 8, 6},
          {124, 32, AX + 0x500000},
          {128, 32, AH},
          {136, 32, 0x40000},
          {160, 16, 0x1840},
          {164, 16, 0xC0},
          {174, 16, 10},
          {182, 16, 256},
          {263, 8, 6},
          {8, 32, 0}},
         {},
         false,
         false,
         0,
         0},
        {"27: tick 1", 0x0609A6D6, 0, 2, 1, 1, {}, {}, {}, false, false, 0, 0},
        {"31: frame 3", 0x0609AAEE, 0, 3, 0, 1, {}, {}, {}, false, false, 0, 0},
        {"32: tick 15", 0x0609ABFC, 0, 2, 15, 1, {}, {}, {}, false, false, 0, 0},
        {"33: frame 2", 0x0609AE52, 0, 2, 0, 1, {}, {}, {}, false, false, 0, 0},
        {"36: frame 1", 0x0609B2D2, 0, 1, 0, 1, {}, {}, {}, false, false, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        world(f, w.room);
        actor(f, w.facing, w.frame, w.tick);
        f.run(w.entry);
        std::vector<uint32_t> handlers;
        // The first three arguments are the same for all rows; only the handler in R7 varies.
        for (const call_rec &r : calls_to(f, k0::F_06009478)) {
            EXPECT_EQ(gt_hex(r.r[4]), "000000B0");
            EXPECT_EQ(gt_hex(r.r[5]), "00000210");
            EXPECT_EQ(r.r[6], 3u);
            handlers.push_back(r.r[7]);
        }
        EXPECT_EQ(handlers, w.handlers);
        // Mode 28 with room 1 makes min(1, 2) = 1 object; a missed trigger with room 1 makes
        // min(1, 0) = 0.
        const int made = std::min<int>(w.room, (int)w.handlers.size());
        EXPECT_EQ(calls_to(f, game::F_0606CDB8).size(), (size_t)made);
        // Just the first clear is checked, and it must begin 100 bytes into the object, past its
        // first fields.
        const auto clears = calls_to(f, game::F_0606CD3A);
        if (made > 0) {
            EXPECT_EQ(gt_hex(clears.at(0).r[4]), gt_hex(O1 + 100));
        }
        for (const field &x : w.first)
            EXPECT_EQ(gt_hex(get(f, O1 + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
        for (const field &x : w.second)
            EXPECT_EQ(gt_hex(get(f, O2 + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
        // world() zeroed O1, so a 0 at its X shows that no placement was written without an
        // object.
        if (made == 0) {
            EXPECT_EQ(f.get32(O1 + 124), 0u);
        }
        EXPECT_EQ(gt_hex(f.get32(O1 + obj::PARENT)), gt_hex(w.owner ? A : 0));
        const auto stats = calls_to(f, game::F_0606F434);
        // ASSERT stops the test here, since the next lines index the first call and an empty list
        // has none.
        ASSERT_EQ(stats.size(), w.stats ? 1u : 0u);
        if (w.stats) {
            EXPECT_EQ(gt_hex(stats[0].r[4]) + gt_hex(stats[0].r[5]), gt_hex(A) + gt_hex(O1));
        }
        const auto sounds = calls_to(f, k0::F_060082B4);
        ASSERT_EQ(sounds.size(), w.sound ? 1u : 0u);
        if (w.sound) {
            EXPECT_EQ(sounds[0].r[4], w.sound);
        }
        // A tail jump leaves PR as the caller set it, so the callee sees the sentinel; a call
        // would have put an address inside the routine there. Mode 32 shows both: at tick 0 it
        // calls sound 32 and then returns, at tick 16 it jumps to the sound.
        if (w.tail) {
            const auto t = calls_to(f, w.tail);
            ASSERT_EQ(t.size(), 1u);
            EXPECT_EQ(gt_hex(t[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        } else if (w.sound) {
            EXPECT_NE(gt_hex(sounds[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a call, then the return";
        }
        // The effect spawn may appear only in rows that end in it, so mode 33 without room must
        // not spawn its flash.
        EXPECT_TRUE(calls_to(f, game::F_06077FFC).empty() || w.tail == game::F_06077FFC);
    }
}

// The end of the animation: the end action by a tail call, nothing created, whatever the frame.
// 0609A860: mode 28 from its first allocation call on (R4 = 0xB0, R5 = 0x210, R6 = the count, R7 = the
// handler, R13 the actor, the frame pushed): the head's allocations and objects from there, no count
// asked first.
TEST(St171LaunchMoves, MirroredPairFromItsFirstAllocation) {
    // The run from the head is the reference: the inner entry must repeat its calls and leave the
    // same bytes in both objects.
    std::vector<uint32_t> head_calls;
    std::vector<uint8_t> head_objects;
    {
        guest_fixture f(&st171_module);
        world(f, 2);
        actor(f, 1, 2, 0);
        f.run(0x0609A80C);
        for (const call_rec &k : f.calls) head_calls.push_back(k.addr);
        head_objects = f.get_bytes(O1, O2 + 320 - O1);
    }
    // The comparison below drops the head's first call, which is valid only if that call is the
    // count request.
    ASSERT_FALSE(head_calls.empty());
    ASSERT_EQ(gt_hex(head_calls[0]), gt_hex(k0::F_060094F4));
    guest_fixture f(&st171_module);
    world(f, 2);
    actor(f, 1, 2, 0);
    f.c.macl = 0x4D41434Cu;
    // The saved registers go in the order in which the routine unwinds them: R14 down to R11, then
    // PR, then MACL on top. They must be pushed before R13 is loaded with the actor, or the R13
    // restored at the end would not be its canary.
    for (int n = 14; n >= 11; --n) f.push_arg(f.c.r[n]);
    f.push_arg(f.c.pr);
    f.push_arg(f.c.macl);
    f.c.r[13] = A;
    // R4 held the actor after actor() and now takes the first allocation argument. R6 is 3, the
    // count that the stub gave the head's run, so that both runs can match.
    f.c.r[4] = 0xB0, f.c.r[5] = 0x210, f.c.r[6] = 3, f.c.r[7] = 0x0607C074u;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609A860)), gt_hex(SH2_SENTINEL_PR));
    std::vector<uint32_t> got;
    for (const call_rec &k : f.calls) got.push_back(k.addr);
    EXPECT_EQ(got, std::vector<uint32_t>(head_calls.begin() + 1, head_calls.end()));
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.calls[0].r[6]), gt_hex(3));
    EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(0x0607C074u));
    EXPECT_EQ(f.get_bytes(O1, O2 + 320 - O1), head_objects);
    // The stack back at its top and the canaries back in R11 to R14 show that exactly the frame
    // pushed here was popped.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int n = 11; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
    EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x4D41434Cu));
}

// 0609AFD8: mode 33's flash, entered past the child's height load (R2 = the height, R0 = 128, R4 = the
// request) inside the routine's frame (R14, R13, R12, PR, MACL pushed; R13 the actor, R14 the child): the
// request from the child with R2 as its height, the frame popped, then on to GAME.BIN's spawn.
TEST(St171LaunchMoves, FlashPastTheChildsHeight) {
    guest_fixture f{&st171_module};
    world(f, 0);
    // The fill shows which request fields this path leaves alone: +0, +40 and +48 must keep it.
    f.fill(REQ, REQ + 56, 0xCC);
    f.put32(O1 + act::X, 0x01230000u);
    // The child's own height differs from the 0x00770000 in R2, so +8 of the request tells which
    // of the two was used.
    f.put32(O1 + act::HEIGHT, 0x00450000u);
    f.put32(O1 + act::DEPTH, 0x00600000u);
    f.put16(O1 + act::SCALE, 0x0180);
    f.put16(O1 + act::COLOUR, 64);
    f.put8(O1 + act::FACING, 1);
    f.put16(O1 + act::DEPTH_BIAS, 11);
    f.c.macl = 0x4D41434Cu;
    // R11 is not part of this frame; a fourth register here would put R12 to R14 and the stack out
    // of step when the frame is popped.
    for (int n = 14; n >= 12; --n) f.push_arg(f.c.r[n]);
    f.push_arg(f.c.pr);
    f.push_arg(f.c.macl);
    f.c.r[13] = A, f.c.r[14] = O1;
    f.c.r[0] = 128, f.c.r[2] = 0x00770000u, f.c.r[4] = REQ;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609AFD8)), gt_hex(SH2_SENTINEL_PR));
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_06077FFC));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(REQ));
    // PR is already the sentinel at the spawn, so the frame was popped before the jump and the
    // spawn returns straight to the caller.
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    // Scale, draw order and facing come from the child unchanged, but +50 must be 0x1840 although
    // the child's colour is 64 (0x40).
    const field want[] = {
        {4, 32, 0x01230000u}, {8, 32, 0x00770000u}, {12, 32, 0x00600000u}, {16, 32, 0}, {20, 32, 0},
        {24, 32, 0},          {28, 32, 0},          {32, 32, 0},           {36, 32, 0}, {42, 16, 0x0180},
        {46, 16, 11},         {50, 16, 0x1840},     {52, 8, 16},           {54, 8, 0},  {55, 8, 1},
        {0, 32, 0xCCCCCCCCu}, {40, 16, 0xCCCC},     {48, 16, 0xCCCC}};
    for (const field &w : want) EXPECT_EQ(gt_hex(get(f, REQ + w.off, w.width)), gt_hex(w.value)) << w.off;
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int n = 12; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
    EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x4D41434Cu));
}

TEST(St171LaunchMoves, EndActions) {
    // The last two entries, modes 35 and 36, end in a different action from the six before them.
    const struct {
        uint32_t entry, action;
    } rows[] = {{0x0609A6D6, game::F_0606AA00}, {0x0609A80C, game::F_0606AA00},
                {0x0609AAEE, game::F_0606AA00}, {0x0609ABFC, game::F_0606AA00},
                {0x0609AE52, game::F_0606AA00}, {0x0609B034, game::F_0606AA00},
                {0x0609B17A, game::F_0606AA36}, {0x0609B2D2, game::F_0606AA36}};
    for (const auto &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st171_module);
        world(f, 2);
        // The actor stands on the tick that would launch, at frame 1 for mode 33 and frame 2 for
        // the others, so the end must be decided before the trigger.
        actor(f, 0, w.entry == 0x0609AE52 ? 1 : 2, 0);
        f.put8(A + act::ANIM_END, 1);
        f.run(w.entry);
        const auto end = calls_to(f, w.action);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_EQ(end[0].r[4], A);
        EXPECT_EQ(gt_hex(end[0].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_TRUE(calls_to(f, k0::F_06009478).empty());
    }
}

// Mode 30: the gauge's refill every frame (also on the end's tick), the end with the checks again,
// the effect request on the first tick only.
TEST(St171LaunchMoves, RecoveryRefillAndEffect) {
    // The rows fit a step of the maximum divided by 256, cut towards zero, or 1 where that gives
    // 0: 100 gives 1, 512 gives 2, 0x7FFF gives 127 and -300 gives -1. The result is then held to
    // the maximum from above only: 600 + 2 = 602 becomes 512 and 0 - 1 becomes -300, but -300 - 1
    // = -301 stays.
    const struct {
        const char *name;
        int16_t max, in, out;
        uint8_t frame, end;
        uint16_t tick;
        bool request;
    } rows[] = {
        {"max 100: by 1", 100, 50, 51, 1, 0, 0, false},
        {"max 512: by 2", 512, 10, 12, 1, 0, 0, false},
        {"max 0: clamped back", 0, 0, 0, 1, 0, 0, false},
        {"above the maximum", 512, 600, 512, 1, 0, 0, false},
        {"negative max: clamped", -300, 0, -300, 1, 0, 0, false},
        {"negative max: falls by 1", -300, -300, -301, 1, 0, 0, false},
        {"max 0x7FFF: by 127", 0x7FFF, 0, 127, 1, 0, 0, false},
        {"first tick: the effect", 100, 0, 1, 0, 0, 0, true},
        {"first tick, ended: no effect", 100, 0, 1, 0, 1, 0, false},
        {"later tick", 100, 0, 1, 0, 0, 2, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        world(f, 0);
        actor(f, 1, w.frame, w.tick);
        f.put16(A + act::GAUGE_MAX, (uint16_t)w.max);
        f.put16(A + act::GAUGE, (uint16_t)w.in);
        f.put8(A + act::ANIM_END, w.end);
        f.fill(REQ, REQ + 56, 0xEE);
        f.run(0x0609AA18);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), w.out);
        EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), w.end ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::RERUN), w.end ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), w.end ? 7u : 0u);
        const auto spawn = calls_to(f, 0x0609EA5Cu);
        ASSERT_EQ(spawn.size(), w.request ? 1u : 0u);
        // Without a request the fill must survive, checked at the X field, and there is no call to
        // index.
        if (!w.request) {
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "EEEEEEEE");
            continue;
        }
        EXPECT_EQ(gt_hex(spawn[0].r[4]), gt_hex(REQ));
        EXPECT_EQ(gt_hex(spawn[0].pr), gt_hex(SH2_SENTINEL_PR));
        // The draw order at +46 is 9, one below the actor's 10. Bytes +53 and +54 keep the fill,
        // so the spawn gets there whatever the last user of the request left.
        const field want[] = {{0, 32, 0xEEEEEEEE}, {4, 32, AX},   {8, 32, AH},      {12, 32, AD},
                              {16, 32, 0},         {36, 32, 0},   {40, 16, 0xEEEE}, {42, 16, 0x100},
                              {44, 16, 0},         {46, 16, 9},   {48, 16, 0xEEEE}, {50, 16, 0x1830},
                              {52, 8, 255},        {53, 8, 0xEE}, {54, 8, 0xEE},    {55, 8, 1}};
        for (const field &x : want)
            EXPECT_EQ(gt_hex(get(f, REQ + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
    }
}

// Mode 34 over a pass of frame 2: the launch (hold point, a quarter of the scale), the carry, the let
// go at state 2 with one last placement, no move afterwards, the end keeping the link; a full table.
TEST(St171LaunchMoves, HeldObject) {
    guest_fixture f(&st171_module);
    world(f, 1);
    actor(f, 1, 2, 0);
    // -5 / 4 is -1.25, cut towards zero to -1 (0xFFFF); an arithmetic shift would give -2, so this
    // scale tells the two apart.
    f.put16(A + act::SCALE, 0xFFFB);  // -5: a quarter is -1
    f.run(0x0609B034);
    // The actor keeps the held object's address at +12, and the later runs reach the object
    // through it.
    EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(O1));
    EXPECT_EQ(calls_to(f, k0::F_06009478).at(0).r[7], game::F_0607E040);
    const field made[] = {
        {160, 16, 0x1870},        {187, 8, 1},  {174, 16, 6}, {164, 16, 0xFFFF}, {180, 16, 16},
        {176, 16, 0x120},         {259, 8, 3},  {261, 8, 4},  {8, 32, A},        {124, 32, AX - 0x240000},
        {128, 32, AH - 0x320000}, {132, 32, AD}};
    for (const field &x : made)
        EXPECT_EQ(gt_hex(get(f, O1 + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
    EXPECT_EQ(calls_to(f, game::F_0606F434).size(), 1u);
    EXPECT_TRUE(calls_to(f, k0::F_060082B4).empty());

    // Carried along while frame 2 lasts.
    f.put32(A + act::X, AX + 0x10000);
    // Tick 1 takes the actor off the trigger, so this run carries the object instead of launching
    // another.
    f.put16(A + act::FRAME_TIMER, 1);
    f.c.r[4] = A;
    f.run(0x0609B034);
    EXPECT_EQ(gt_hex(f.get32(O1 + 124)), gt_hex(AX + 0x10000 - 0x240000));
    // State 2: let go, placed once more.
    f.put16(O1 + obj::STATE, 2);
    f.put32(A + act::X, AX + 0x20000);
    f.c.r[4] = A;
    f.run(0x0609B034);
    EXPECT_EQ(f.get32(A + 12), 0u);
    EXPECT_EQ(gt_hex(f.get32(O1 + 124)), gt_hex(AX + 0x20000 - 0x240000));
    f.put32(A + act::X, AX + 0x30000);
    f.c.r[4] = A;
    f.run(0x0609B034);
    // The actor is at AX + 0x30000 now, but with the link at 0 the object stays where the run
    // before put it.
    EXPECT_EQ(gt_hex(f.get32(O1 + 124)), gt_hex(AX + 0x20000 - 0x240000));
    EXPECT_TRUE(calls_to(f, k0::F_06009478).empty()) << "one launch a pass";

    // Frame 3 leaves a held object alone; the end keeps the link.
    f.put32(A + 12, O1);
    f.put16(O1 + obj::STATE, 1);
    f.put8(A + act::FRAME, 3);
    f.c.r[4] = A;
    f.run(0x0609B034);
    EXPECT_EQ(gt_hex(f.get32(O1 + 124)), gt_hex(AX + 0x20000 - 0x240000));
    f.put8(A + act::ANIM_END, 1);
    f.put8(A + act::FRAME, 2);
    f.c.r[4] = A;
    f.run(0x0609B034);
    EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(O1));
    EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), 1u);

    // No room: the link 0, nothing written.
    guest_fixture g(&st171_module);
    world(g, 0);
    actor(g, 0, 2, 0);
    // A stale link is planted so that the 0 expected afterwards proves a write.
    g.put32(A + 12, 0x12345678);
    g.run(0x0609B034);
    EXPECT_EQ(g.get32(A + 12), 0u);
    EXPECT_TRUE(calls_to(g, game::F_0606CCFC).empty());
}

// Mode 34 from its head (R14 the actor, R13 the object at every call) and from each label with the
// registers it takes over, the frame pushed: what lies before a label is not done again.
TEST(St171LaunchMoves, HeldObjectLabels) {
    // The same callee that the tests above count as the stats call; it takes the actor in R4 and
    // the object in R5.
    const uint32_t COPY = game::F_0606F434;
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t frame;
        std::vector<std::pair<int, uint32_t>> regs;
        uint32_t link;        // actor +12 before
        uint16_t state;       // the linked object's task state
        uint32_t link_after;  // actor +12 after
        std::vector<uint32_t> calls;
        uint16_t colour, scale;  // O1's after
        uint32_t x;              // O1's X after (0: not placed)
    };
    // B138 begins with state 2 and still ends with the link at O1, because the release lies before
    // that label. Scales are quarters cut towards zero: 0x100 / 4 = 0x40 from the actor's scale at
    // B03E, and -7 / 4 = -1 (0xFFFF) from R3 at B0E4.
    const row rows[] = {
        {"B03E: the tests past the head's set-up (R0 = 88), the object launched and placed",
         0x0609B03E,
         2,
         {{14, A}, {0, 88}, {4, 0x0BADBAD0u}},
         0,
         0,
         O1,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, COPY},
         0x1870,
         0x40,
         AX + 0x240000},
        {"B0E4: the scale from R3, the fields before it left",
         0x0609B0E4,
         3,
         {{14, A}, {13, O1}, {3, 0xFFFFFFF9u}, {4, 0x0BADBAD0u}},
         0,
         0,
         0,
         {COPY},
         0x5A5A,
         0xFFFF,
         0},
        {"B138: X by the facing in R3, the release test not made again",
         0x0609B138,
         2,
         {{14, A}, {4, O1}, {3, 1}, {0, 187}},
         O1,
         2,
         O1,
         {},
         0x5A5A,
         0x5A5A,
         AX - 0x240000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        world(f, 1);
        actor(f, 0, w.frame, 0);
        // This replaces world()'s zeros, so 0x5A5A in an expected colour or scale means that the
        // code from the label on did not write it.
        f.fill(O1, O1 + 320, 0x5A);
        f.put32(A + 12, w.link);
        f.put16(O1 + obj::STATE, w.state);
        // Loaded after actor(), which sets R4 itself. Two rows put junk there to show that the
        // actor is not taken from R4.
        for (const auto &r : w.regs) f.c.r[r.first] = r.second;
        tb_run_inner(f, w.addr, 4, 1);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(tb_names(got), tb_names(w.calls));
        EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(w.link_after));
        EXPECT_EQ(f.get16(O1 + act::COLOUR), w.colour);
        EXPECT_EQ(f.get16(O1 + act::SCALE), w.scale);
        // In the B138 row the actor faces 0 while R3 holds 1, and X must come out at AX -
        // 0x240000: the register decides, not the field. An x of 0 just skips the check.
        if (w.x) {
            EXPECT_EQ(gt_hex(f.get32(O1 + act::X)), gt_hex(w.x));
            EXPECT_EQ(gt_hex(f.get32(O1 + act::HEIGHT)), gt_hex(AH - 0x320000));
        }
        // The object was filled with 0x5A, so the actor's address at +8 must have been written
        // during the run, also when it starts at B0E4.
        for (const call_rec &k : f.calls) {
            if (k.addr == COPY) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O1));
                EXPECT_EQ(gt_hex(f.get32(O1 + 8)), gt_hex(A));
            }
        }
    }
    // From the head the actor is in R14 and the object in R13 at every call after the allocation, as the
    // labels take them over.
    guest_fixture f(&st171_module);
    world(f, 1);
    actor(f, 0, 2, 0);
    // Junk in both registers means that the head has to load them itself for the checks below to
    // hold.
    f.c.r[13] = f.c.r[14] = 0x0BADBAD0u;
    f.run(0x0609B034);
    for (const call_rec &k : f.calls) {
        SCOPED_TRACE(gt_hex(k.addr));
        EXPECT_EQ(gt_hex(k.r[14]), gt_hex(A));
        // At the count and allocation calls there is no object yet, so R13 is checked from the
        // later calls on.
        if (k.addr != k0::F_060094F4 && k.addr != k0::F_06009478) {
            EXPECT_EQ(gt_hex(k.r[13]), gt_hex(O1));
        }
    }
}

// Mode 29: at the end action 114 under motion mode 17; before it nothing.
TEST(St171LaunchMoves, ChargeEnd) {
    // The loop value is both the flag put in memory and the number of calls expected of each
    // callee: 0 or 1.
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end);
        guest_fixture f(&st171_module);
        world(f, 0);
        actor(f, 0, 2, 0);
        f.put8(A + act::ANIM_END, end);
        // The starting values differ from 114, 17 and 0, so the end's writes are visible and,
        // without the end, 64, 29 and 5 must survive.
        f.put8(A + act::ACTION, 64);
        f.put8(A + act::MOTION, 29);
        f.put8(A + act::CROUCH, 5);
        f.run(0x0609A6A4);
        EXPECT_EQ(f.get8(A + act::ACTION), end ? 114u : 64u);
        EXPECT_EQ(f.get8(A + act::MOTION), end ? 17u : 29u);
        EXPECT_EQ(f.get8(A + act::CROUCH), end ? 0u : 5u);
        EXPECT_EQ(calls_to(f, game::F_0606C5F0).size(), end);
        EXPECT_EQ(calls_to(f, game::F_0606C612).size(), end);
    }
}

}  // namespace
