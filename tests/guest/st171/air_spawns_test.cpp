// The spawning moves of modes 37 to 39: the air step and the landing, the carried object's spawn,
// carry, let go and end, the shot's angle, speeds, effect and air jump, the dropped object and the way
// back to the flight; and the registers each inner label takes over.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "guest/st171/st171.h"
#include "st171_rig.h"

namespace {

// Runs three spawning routines whole, then enters them again at labels in their middle. A case
// calls world to stub the services and clear the object record, then actor to build the falling
// actor, and lastly writes its own inputs over those defaults; that order matters because both
// helpers overwrite what they set. The results are read as tables of offset, width and value,
// together with the calls made. For the inner labels, run_framed supplies the stack frame the
// routine would already have pushed, and decoy values in records or registers show which source
// the code uses.
constexpr uint32_t A = 0x060C1000u, O1 = 0x060C4000u, OLD = 0x060C4400u;
// Positions are 16.16 fixed point: AX is 256.0, AH 128.0 and AD 32.0. Heights grow downward, so
// the floor at 512.0 is far beneath the actor.
constexpr uint32_t AX = 0x01000000u, AH = 0x00800000u, AD = 0x00200000u, FLOOR_FAR = 0x02000000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

// One expected value at a byte offset in a record; the width is in bits, and get treats anything
// but 8 or 16 as 32.
struct field {
    uint32_t off;
    uint8_t width;
    uint32_t value;
};
uint32_t get(const guest_fixture &f, uint32_t a, uint8_t width) {
    return width == 8 ? f.get8(a) : width == 16 ? f.get16(a) : f.get32(a);
}

// An actor at (AX, AH, AD) falling at 1.0 plus 0.25 a frame, moving at 2.0, scale 1.0, on frame 2's
// first tick, its floor far below.
void actor(guest_fixture &f, uint8_t facing) {
    // The fill also leaves the frame timer, the end flag, the pressed buttons and the link at +12
    // at 0, so a case that sets none of them starts on the first tick with nothing held.
    f.fill(A, A + 440, 0);
    f.put32(A + act::X, AX);
    f.put32(A + act::HEIGHT, AH);
    f.put32(A + act::DEPTH, AD);
    f.put32(A + act::FLOOR, FLOOR_FAR);
    f.put32(A + act::VX, 0x20000);
    f.put32(A + act::VHEIGHT, 0x10000);
    f.put32(A + act::AHEIGHT, 0x4000);
    for (uint32_t o : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + o, 0x100);
    f.put16(A + act::DEPTH_BIAS, 10);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 4);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::FRAME, 2);
    // The inner-label cases may replace R4 afterwards; the routines entered at their heads find
    // the actor through it.
    f.c.r[4] = A;
}

// The allocator hands out O1 while `room`; the sine of angle a is 3a, its cosine -a.
void world(guest_fixture &f, bool room) {
    f.fill(O1, O1 + 320, 0);
    f.stub_ret(k0::F_060094F4, 3);
    // With `room` false each request fails, however often it is made.
    f.stub_ret(k0::F_06009478, room ? O1 : 0);
    // Both stubs are linear in the angle and have different factors, so a speed shows which of the
    // two it came from: angle 320 gives 960 and -320.
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] * 3); });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0u - c.r[4]; });
    // A script of 0 is the default; a case that needs another random number sets its own script
    // after this call.
    f.random_script({0});
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_06077FFC, game::F_0606ACC0,
                       game::F_0606ABD6, st171::F_0609A4E8})
        f.stub(a);
}

// Mode 37: the air step, the spawn placed at once at the hold point, the carry's let go and the end
// on landing, a failed allocation dropping the link.
TEST(St171AirSpawns, CarriedObject) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t tick, scale, state;
        bool room;
        uint32_t floor, link;  // the link before the call (0: none)
        uint32_t link_after, x_after, h_after;
        std::vector<field> object;
        bool lands;
    };
    // The acceleration is added to the speed first and the new speed moves the actor: 0x10000 +
    // 0x4000 = 0x14000. Moving by the old speed would give AH + 0x10000.
    const uint32_t H1 = AH + 0x14000;  // the height after the air step
    // The held object sits 64.0 ahead of the actor and 16.0 above it, measured from the position
    // after the air step. Halving the scale rounds toward zero: -3 gives -1 (0xFFFF), where a
    // plain arithmetic shift would give -2. State 2 clears the link but still places the object
    // that tick, while landing writes state 2 and keeps the link.
    const std::vector<row> rows = {
        {"spawn, facing 0",
         0,
         0,
         0x100,
         0,
         true,
         FLOOR_FAR,
         0,
         O1,
         AX + 0x20000,
         H1,
         {{124, 32, AX + 0x20000 + 0x400000},
          {128, 32, H1 - 0x100000},
          {132, 32, AD},
          {160, 16, 0x1870},
          {164, 16, 0x80},
          {174, 16, 6},
          {176, 16, 0x160},
          {180, 16, 64},
          {187, 8, 0},
          {259, 8, 3},
          {261, 8, 4},
          {8, 32, A}},
         false},
        {"spawn, facing 1",
         1,
         0,
         0x100,
         0,
         true,
         FLOOR_FAR,
         0,
         O1,
         AX - 0x20000,
         H1,
         {{124, 32, AX - 0x20000 - 0x400000}, {187, 8, 1}},
         false},
        {"scale -3 halves to -1",
         0,
         0,
         0xFFFD,
         0,
         true,
         FLOOR_FAR,
         0,
         O1,
         AX + 0x20000,
         H1,
         {{164, 16, 0xFFFF}},
         false},
        {"scale 0x101 halves to 0x80",
         0,
         0,
         0x101,
         0,
         true,
         FLOOR_FAR,
         0,
         O1,
         AX + 0x20000,
         H1,
         {{164, 16, 0x80}},
         false},
        {"no room: the old link dropped",
         0,
         0,
         0x100,
         0,
         false,
         FLOOR_FAR,
         OLD,
         0,
         AX + 0x20000,
         H1,
         {},
         false},
        {"carried",
         0,
         3,
         0x100,
         1,
         true,
         FLOOR_FAR,
         O1,
         O1,
         AX + 0x20000,
         H1,
         {{124, 32, AX + 0x20000 + 0x400000}, {2, 16, 1}},
         false},
        {"state 2: let go, placed once more",
         0,
         3,
         0x100,
         2,
         true,
         FLOOR_FAR,
         O1,
         0,
         AX + 0x20000,
         H1,
         {{124, 32, AX + 0x20000 + 0x400000}, {2, 16, 2}},
         false},
        {"landing on the floor exactly, holding: ended",
         0,
         3,
         0x100,
         1,
         true,
         H1,
         O1,
         O1,
         AX + 0x20000,
         H1,
         {{2, 16, 2}, {124, 32, AX + 0x20000 + 0x400000}},
         true},
        {"landing below it, nothing held", 0, 3, 0x100, 0, true, H1 - 1, 0, 0, AX + 0x20000, H1, {}, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        world(f, w.room);
        actor(f, w.facing);
        f.put16(A + act::FRAME_TIMER, w.tick);
        f.put16(A + act::SCALE, w.scale);
        f.put32(A + act::FLOOR, w.floor);
        f.put32(A + 12, w.link);
        // The state is written to O1 even when the link is 0 or OLD; it matters only where the
        // actor's link points at O1.
        f.put16(O1 + obj::STATE, w.state);
        f.run(0x0609B424u);
        EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(w.link_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.h_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "00014000");
        // The list holds just the fields a row is about, so an empty one checks nothing in the
        // object.
        for (const field &x : w.object)
            EXPECT_EQ(gt_hex(get(f, O1 + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
        // The allocation belongs to the first tick alone; on later ticks the object is found
        // through the link at +12.
        EXPECT_EQ(calls_to(f, k0::F_06009478).size(), w.tick == 0 ? 1u : 0u);
        if (w.tick == 0) {
            EXPECT_EQ(calls_to(f, k0::F_06009478)[0].r[7], game::F_0607E040);
        }
        // Landing includes equality: H1 against a floor of H1 lands, and so does a floor one unit
        // above H1.
        const auto land = calls_to(f, game::F_0606ACC0);
        ASSERT_EQ(land.size(), w.lands ? 1u : 0u);
        if (w.lands) {
            EXPECT_EQ(land[0].r[4], A);
            // PR still holds the harness's return address, so the landing routine was reached by a
            // jump.
            EXPECT_EQ(gt_hex(land[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// Mode 38: the angle from the random number's low six bits, the speeds from its sine and cosine, the
// shot's fields, sound 29 and its effect; the air jump; no room.
TEST(St171AirSpawns, Shot) {
    const struct {
        const char *name;
        uint32_t random;
        bool room;
        uint16_t pressed;
        uint8_t jumps;
        uint32_t angle;  // 0: no shot
        // The angle is 320 plus the low six bits of the random number: 0xFFC0 adds 0, 0x003F adds
        // 63 and 0x0001 gives 321. Pressing 0x10 without a jump left changes nothing, so that row
        // still fires.
        bool jump;
    } rows[] = {
        {"low bits 0: 320", 0xFFC0, true, 0, 0, 320, false},
        {"low bits 63: 383", 0x003F, true, 0, 0, 383, false},
        {"0x10 pressed, no jumps left", 0x0001, true, 0x10, 0, 321, false},
        {"0x10 pressed: the jump restarts the animation", 0x0001, true, 0x10, 1, 0, true},
        {"no room", 0x0001, false, 0, 0, 0, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        world(f, w.room);
        f.random_script({w.random});
        // This replaces the plain stub from world. It puts the frame back to 0 as the restarted
        // animation would, and that is what keeps the shot from firing on the same tick, though
        // there is room for it.
        f.stub(game::F_0606ABD6, [&f](sh2_ctx &c) { f.put8(c.r[4] + act::FRAME, 0); });
        actor(f, 1);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::AIR_JUMPS, w.jumps);
        f.put16(A + act::DEPTH_BIAS, 10);
        // With the request prefilled, the words still 0xEE afterwards are those the routine leaves
        // alone, and a request that was not made shows at +4.
        f.fill(REQ, REQ + 56, 0xEE);
        f.run(0x0609B602u);
        EXPECT_EQ(calls_to(f, game::F_0606ABD6).size(), w.jump ? 1u : 0u);
        // The air step happens in each row, also when the jump is taken or no shot is made. Facing
        // 1 moves the actor toward smaller X.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(AH + 0x14000));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(AX - 0x20000));
        const bool shot = w.angle != 0 && w.room;
        EXPECT_EQ(calls_to(f, k0::F_060082B4).size(), shot ? 1u : 0u);
        EXPECT_EQ(calls_to(f, game::F_06077FFC).size(), shot ? 1u : 0u);
        if (w.angle != 0) {
            // Both functions must receive the same angle, so the random number is drawn once and
            // shared.
            EXPECT_EQ(calls_to(f, k0::F_06009764).at(0).r[4], w.angle);
            EXPECT_EQ(calls_to(f, k0::F_06009772).at(0).r[4], w.angle);
        }
        if (!shot) {
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "EEEEEEEE");
            continue;
        }
        EXPECT_EQ(calls_to(f, k0::F_06009478).at(0).r[7], game::F_0607B5EA);
        // The shot starts 16.0 above the actor's height after the step, not above the height
        // before it.
        const uint32_t h = AH + 0x14000 - 0x100000;
        // The speeds are the stubbed results times 32: for angle 320 the X speed is 960 * 32 =
        // 0x7800, and the height speed is the negated cosine, 320 * 32 = 0x2800. The depth bias is
        // the actor's 10 plus 1.
        const field want[] = {{124, 32, AX - 0x20000 - 0x400000},
                              {128, 32, h},
                              {132, 32, AD},
                              {136, 32, w.angle * 3 * 32},
                              {140, 32, w.angle * 32},
                              {160, 16, 64},
                              {86, 8, 7},
                              {263, 8, 4},
                              {186, 8, 1},
                              {174, 16, 11},
                              {164, 16, 0x100},
                              {182, 16, 64},
                              {187, 8, 1},
                              {259, 8, 3},
                              {261, 8, 4},
                              {8, 32, A}};
        for (const field &x : want)
            EXPECT_EQ(gt_hex(get(f, O1 + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
        // The position comes from the new shot. The words at +0, +40 and +48 must keep their 0xEE,
        // while those at +16 and +36 must be cleared.
        const field req[] = {{0, 32, 0xEEEEEEEE}, {4, 32, AX - 0x20000 - 0x400000},
                             {8, 32, h},          {12, 32, AD},
                             {16, 32, 0},         {36, 32, 0},
                             {40, 16, 0xEEEE},    {42, 16, 0x100},
                             {46, 16, 11},        {48, 16, 0xEEEE},
                             {50, 16, 0x1840},    {52, 8, 16},
                             {54, 8, 0},          {55, 8, 1}};
        for (const field &x : req)
            EXPECT_EQ(gt_hex(get(f, REQ + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
        EXPECT_EQ(calls_to(f, k0::F_060082B4)[0].r[4], 29u);
        // PR differs from the harness's address, so control comes back to the routine, which still
        // has its frame and locals to remove.
        EXPECT_NE(gt_hex(calls_to(f, game::F_06077FFC)[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a call";
    }
}

// Mode 39: the end back to the flight, the drop with sound 32 as the tail, no room, a later tick.
TEST(St171AirSpawns, DroppedObject) {
    const struct {
        const char *name;
        uint8_t end;
        uint16_t tick;
        bool room, dropped;
    } rows[] = {
        {"the end wins over the spawn", 1, 0, true, false},
        {"the drop", 0, 0, true, true},
        {"no room", 0, 0, false, false},
        {"tick 1", 0, 1, true, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        world(f, w.room);
        actor(f, 0);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, w.tick);
        f.run(st171::F_0609B856);
        // Unlike the other two routines this one makes no air step, so X is unchanged on every
        // path.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(AX)) << "not moved";
        const auto back = calls_to(f, st171::F_0609A4E8);
        ASSERT_EQ(back.size(), w.end ? 1u : 0u);
        // At the end the only thing expected is the way back to the flight, with the actor as its
        // argument.
        if (w.end) {
            EXPECT_EQ(back[0].r[4], A);
        }
        const auto sound = calls_to(f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), w.dropped ? 1u : 0u);
        if (!w.dropped) continue;
        EXPECT_EQ(sound[0].r[4], 32u);
        // The sound is reached by a jump after the frame has been removed, so it returns straight
        // to the caller.
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the tail";
        // PR here is the address after the call, which pins the place in the routine that makes
        // the copy and shows it is not a jump.
        EXPECT_EQ(gt_hex(calls_to(f, game::F_0606F434).at(0).pr), "0609B94C");
        // The object appears 48.0 ahead at height 0 whatever the actor's height. It takes the
        // actor's scale whole, 0x100, where the carried object takes half.
        const field want[] = {{160, 16, 0x1860}, {124, 32, AX + 0x300000},
                              {128, 32, 0},      {132, 32, AD},
                              {187, 8, 0},       {174, 16, 11},
                              {164, 16, 0x100},  {180, 16, 32},
                              {176, 16, 0},      {259, 8, 3},
                              {261, 8, 4},       {8, 32, A}};
        for (const field &x : want)
            EXPECT_EQ(gt_hex(get(f, O1 + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
    }
}

// Entered at a label with a frame of `words` words pushed (PR `pr_index` words above R15; the shot's two
// locals, sine at +4 and cosine at +0, below its saves): the frame is removed and the routine returns.
void run_framed(guest_fixture &f, uint32_t addr, int words, int pr_index, uint16_t sine, uint16_t cosine) {
    // The caller's stack pointer and return address are kept here, because both have to be back in
    // place once the routine is through.
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 4u * (uint32_t)words;
    // Recognisable filler stands in for the saved registers; none of it may end up as the return
    // address.
    for (int i = 0; i < words; ++i) f.put32(f.c.r[15] + 4u * (uint32_t)i, 0x0E0E0E00u + (uint32_t)i);
    // This has to follow the filler loop, which would otherwise overwrite the return address.
    f.put32(f.c.r[15] + 4u * (uint32_t)pr_index, pr);
    // Seven words mark the shot's frame, the only one with locals. They sit at +4 and +0, below
    // the PR slot at +12, so they do not disturb it.
    if (words == 7) {
        f.put16(f.c.r[15] + 4, sine);
        f.put16(f.c.r[15], cosine);
    }
    // A decoy: the routine can come back to `pr` only by loading it from the frame, so ending at
    // the right address proves the frame layout.
    f.c.pr = 0x06001234u;
    EXPECT_EQ(gt_hex(f.run_raw(addr)), gt_hex(pr));
    // Equality shows that exactly `words` words were removed, no more and no fewer.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}
// Joining the addresses into one string compares number and order of the calls at once, and a
// mismatch prints both sequences in hex.
std::string names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// Each label of the three routines from the registers it takes over: what lies before it is not done
// again, what the registers hold is used as held (not read again from the records).
TEST(St171AirSpawns, InnerLabels) {
    constexpr uint32_t COPY = game::F_0606F434, SOUND = k0::F_060082B4, SPAWN = game::F_06077FFC;
    const std::vector<uint32_t> BLOCKS = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                          game::F_0606CD5C, game::F_0606CDB8};
    // The complete sequence after a successful allocation: five block services, the copy, then the
    // sound.
    const std::vector<uint32_t> DROP = {game::F_0606CCFC,
                                        game::F_0606CD04,
                                        game::F_0606CD3A,
                                        game::F_0606CD5C,
                                        game::F_0606CDB8,
                                        COPY,
                                        SOUND};
    // `set` runs after world and actor and overrides their defaults, registers included; `calls`
    // is the full expected sequence and `check` looks at the records afterwards.
    struct row {
        const char *name;
        uint32_t addr;
        int words;  // 0: entered with nothing pushed
        std::function<void(guest_fixture &)> set;
        std::vector<uint32_t> calls;
        std::function<void(guest_fixture &)> check;
    };
    auto regs = [](guest_fixture &f, std::initializer_list<std::pair<int, uint32_t>> r) {
        for (const auto &x : r) f.c.r[x.first] = x.second;
    };
    const row rows[] = {
        // Mode 37: R14 the actor, R13 the companion.
        {"B480: the height speed, the X not stepped again",
         0x0609B480,
         4,
         [&](guest_fixture &f) {
             // R0 carries 124, the offset of X, as the code before the label would have left it.
             regs(f, {{14, A}, {0, 124}});
             // Tick 1 keeps the spawn out of the way, so the empty call list tests the air step
             // alone.
             f.put16(A + act::FRAME_TIMER, 1);
         },
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(AX));
             EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0x14000u));
             EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(AH + 0x14000));
         }},
        {"B4C0: the companion in R13, its link not stored again",
         0x0609B4C0,
         4,
         [&](guest_fixture &f) {
             // The link names OLD while R13 names O1, so the two sources can be told apart: the
             // set-up goes to O1 by the register, the placing to OLD by the link.
             regs(f, {{14, A}, {13, O1}, {0, 0}});
             f.put16(A + act::FRAME_TIMER, 1);
             f.put32(A + 12, OLD);
         },
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, COPY},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(OLD));
             EXPECT_EQ(f.get16(O1 + act::COLOUR), 0x1870u);
             EXPECT_EQ(gt_hex(f.get32(OLD + act::X)), gt_hex(AX + 0x400000)) << "the linked one placed";
         }},
        {"B4C0: R13 = 0, no companion set up",
         0x0609B4C0,
         4,
         [&](guest_fixture &f) {
             // R0 holds a usable address while R13 is 0; the untouched colour word shows the test
             // is made on R13.
             regs(f, {{14, A}, {13, 0}, {0, O1}});
         },
         {},
         [](guest_fixture &f) { EXPECT_EQ(f.get16(O1 + act::COLOUR), 0u); }},
        {"B4F2: from the facing, the colour word left",
         0x0609B4F2,
         4,
         [&](guest_fixture &f) {
             // R5 holds the object too, since the stores after this label go through both
             // registers' values as the code before it left them.
             regs(f, {{14, A}, {13, O1}, {5, O1}, {0, 160}});
             f.put16(A + act::FRAME_TIMER, 1);
             // A fill that none of the expected values shares marks the fields written ahead of
             // the label, such as the colour word.
             f.fill(O1, O1 + 320, 0x5A);
         },
         {COPY},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(O1 + act::COLOUR), 0x5A5Au);
             EXPECT_EQ(f.get8(O1 + act::FACING), 0u);
             EXPECT_EQ(f.get16(O1 + act::DEPTH_BIAS), 6u);
             EXPECT_EQ(f.get16(O1 + act::SCALE), 0x80u);
             EXPECT_EQ(f.get16(O1 + 180), 64u);
             EXPECT_EQ(f.get16(O1 + 176), 0x160u);
             EXPECT_EQ(f.get8(O1 + act::SAVED_SIDE), 4u);
             EXPECT_EQ(gt_hex(f.get32(O1 + 8)), gt_hex(A));
         }},
        {"B526: from the owner, the marks left",
         0x0609B526,
         4,
         [&](guest_fixture &f) {
             regs(f, {{14, A}, {13, O1}, {5, O1}});
             f.put16(A + act::FRAME_TIMER, 1);
             // Only the owner link and the copy remain after this label, so the two marks must
             // keep the fill.
             f.fill(O1, O1 + 320, 0x5A);
         },
         {COPY},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(O1 + act::BIT), 0x5Au);
             EXPECT_EQ(f.get8(O1 + act::SAVED_SIDE), 0x5Au);
             EXPECT_EQ(gt_hex(f.get32(O1 + 8)), gt_hex(A));
             // The copy goes from actor to object: R4 is the source side's record A and R5 the new
             // object O1.
             const call_rec k = calls_to(f, COPY).at(0);
             EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
             EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O1));
         }},
        {"B552: X by the facing in R3, the release test not made again",
         0x0609B552,
         4,
         [&](guest_fixture &f) {
             // R3 says facing 1 while the actor's own byte says 0; X moving to the smaller side
             // shows that the register decides.
             regs(f, {{14, A}, {4, O1}, {5, 2}, {3, 1}, {0, 187}});
             f.put32(A + 12, O1);
             // State 2 would make the routine clear the link, but that test lies before the label,
             // so the link must survive.
             f.put16(O1 + tsk::STATE, 2);
         },
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(O1 + act::X)), gt_hex(AX - 0x400000));
             EXPECT_EQ(gt_hex(f.get32(O1 + act::HEIGHT)), gt_hex(AH - 0x100000));
             EXPECT_EQ(f.get32(O1 + act::DEPTH), AD);
             EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(O1));
         }},
        {"B552: landing ends the companion with R5",
         0x0609B552,
         4,
         [&](guest_fixture &f) {
             // The actor's link is 0 here, so the object can be found only through R4, and the
             // state stored in it on landing is the 2 held in R5.
             regs(f, {{14, A}, {4, O1}, {5, 2}, {3, 0}, {0, 187}});
             // The floor equals the actor's height, and with no air step after this label that
             // equality is enough to land.
             f.put32(A + act::FLOOR, AH);
         },
         {game::F_0606ACC0},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(O1 + tsk::STATE), 2u);
             EXPECT_EQ(gt_hex(calls_to(f, game::F_0606ACC0).at(0).r[4]), gt_hex(A));
         }},
        // Mode 38: R13 the actor, R14 the shot, the locals below the saves.
        {"B604: the whole step past the head's R0",
         0x0609B604,
         0,
         [&](guest_fixture &f) {
             // The label lies before the frame is pushed, hence 0 words; R4 still holds the actor
             // from the actor helper.
             regs(f, {{0, 0}});
             f.put16(A + act::FRAME_TIMER, 1);
         },
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(AX + 0x20000));
             EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(AH + 0x14000));
         }},
        {"B63A: the height by R3, the speed not updated again",
         0x0609B63A,
         7,
         [&](guest_fixture &f) {
             // R3 is three times the speed in the record. The height moving by 0x30000 while the
             // stored speed stays 0x10000 shows the register is used and not written back.
             regs(f, {{13, A}, {0, 128}, {3, 0x30000}});
             f.put16(A + act::FRAME_TIMER, 1);
         },
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(AX));
             EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0x10000u));
             EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(AH + 0x30000));
         }},
        {"B704: X from R2 and R3, speeds from the locals",
         0x0609B704,
         7,
         [&](guest_fixture &f) {
             // R2 differs from the actor's X, so the source is visible: 0x01230000 less 64.0 gives
             // 0x00E30000, the offset coming from the 0x10000 in R3.
             regs(f, {{13, A}, {14, O1}, {12, 0}, {0, 124}, {2, 0x01230000}, {3, 0x10000}, {4, 64}});
         },
         {COPY, SOUND, SPAWN},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(O1 + act::X)), gt_hex(0x01230000u - 0x400000u));
             EXPECT_EQ(gt_hex(f.get32(O1 + act::HEIGHT)), gt_hex(AH - 0x100000));
             // The locals passed to run_framed are sine 7 and cosine 0xFFFE. The cosine is
             // sign-extended to -2 and negated, so the height speed is 2 * 32 = 64.
             EXPECT_EQ(gt_hex(f.get32(O1 + act::VX)), gt_hex(0x7u * 32));
             EXPECT_EQ(gt_hex(f.get32(O1 + act::VHEIGHT)), gt_hex(0u - 0xFFFFFFFEu * 32));
             EXPECT_EQ(f.get8(O1 + act::KIND), 0u) << "the type byte is written before";
         }},
        {"B744: from the depth speed, the height speed left",
         0x0609B744,
         7,
         [&](guest_fixture &f) {
             // R0 starts at 140, the offset of the height speed just written; the code goes on
             // from there to the four words that follow.
             regs(f, {{13, A}, {14, O1}, {12, 0}, {0, 140}, {4, 64}});
             f.fill(O1, O1 + 320, 0x5A);
         },
         {COPY, SOUND, SPAWN},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(O1 + act::VHEIGHT)), "5A5A5A5A");
             // The 0x5A fill makes these zeros meaningful: they were written after the label.
             for (uint32_t off : {144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(O1 + off), 0u) << off;
             EXPECT_EQ(f.get16(O1 + act::DEPTH_BIAS), 11u);
             EXPECT_EQ(f.get16(O1 + 182), 64u);
             EXPECT_EQ(gt_hex(f.get32(O1 + 8)), gt_hex(A));
         }},
        {"B782: the sound, the stat copy not made again",
         0x0609B782,
         7,
         [&](guest_fixture &f) {
             regs(f, {{13, A}, {14, O1}, {12, 0}});
             // An X that no calculation here produces, so finding it in the request proves it was
             // read from the shot's record.
             f.put32(O1 + act::X, 0x00777777);
         },
         {SOUND, SPAWN},
         [](guest_fixture &f) {
             EXPECT_EQ(calls_to(f, SOUND).at(0).r[4], 29u);
             EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "00777777");
         }},
        {"B7E2: the request's height from R2, its X left",
         0x0609B7E2,
         7,
         [&](guest_fixture &f) {
             // R2 already holds the height loaded before the label, and R4 the request; the marker
             // in the request's X shows that store is behind.
             regs(f, {{13, A}, {14, O1}, {12, 0}, {4, REQ}, {0, 128}, {2, 0x00ABCDEF}});
             f.put32(REQ + 4, 0x11111111);
             // Different from the actor's depth, so the value in the request must come from the
             // shot.
             f.put32(O1 + act::DEPTH, 0x00333333);
         },
         {SPAWN},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "11111111");
             EXPECT_EQ(gt_hex(f.get32(REQ + 8)), "00ABCDEF");
             EXPECT_EQ(gt_hex(f.get32(REQ + 12)), "00333333");
             EXPECT_EQ(f.get8(REQ + 52), 16u);
         }},
        {"B80E: the request's colour word from R2 | R3, its scale left",
         0x0609B80E,
         7,
         [&](guest_fixture &f) {
             // The colour word is put together from two registers, 0x0040 | 0x1800 = 0x1840, and
             // not from the shot's own colour, set to 0x5A5A as a decoy.
             regs(f, {{13, A}, {14, O1}, {12, 0}, {4, REQ}, {2, 0x0040}, {3, 0x1800}});
             f.put16(O1 + act::COLOUR, 0x5A5A);
             f.put16(REQ + 42, 0x4242);
             // The actor's facing is 0 and its bias 10; the 1 and the 9 set here show that both
             // are copied from the shot.
             f.put8(O1 + act::FACING, 1);
             f.put16(O1 + act::DEPTH_BIAS, 9);
         },
         {SPAWN},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
             EXPECT_EQ(f.get16(REQ + 42), 0x4242u);
             EXPECT_EQ(f.get8(REQ + 55), 1u);
             EXPECT_EQ(f.get16(REQ + 46), 9u);
         }},
        // Mode 39: R13 the actor, R14 the dropped object.
        {"B858: the end flag at R0, back to the flight",
         0x0609B858,
         0,
         [&](guest_fixture &f) {
             // R0 is the offset at which the end flag is read, so it has to be 88 for the label to
             // find the byte.
             regs(f, {{0, 88}});
             f.put8(A + act::ANIM_END, 1);
         },
         {st171::F_0609A4E8},
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(calls_to(f, st171::F_0609A4E8).at(0).r[4]), gt_hex(A)); }},
        {"B858: frame 2's first tick drops",
         0x0609B858,
         0,
         [&](guest_fixture &f) {
             // The defaults from actor, frame 2 and timer 0, are enough to drop, so the whole
             // sequence from the allocation on is expected.
             regs(f, {{0, 88}});
         },
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, COPY, SOUND},
         [](guest_fixture &f) { EXPECT_EQ(f.get16(O1 + act::COLOUR), 0x1860u); }},
        {"B898: T clear, nothing",
         0x0609B898,
         4,
         [&](guest_fixture &f) {
             // The branch at this label relies on the T bit left by the comparison before it; the
             // default frame and timer would otherwise allow the drop.
             regs(f, {{13, A}});
             f.c.t = 0;
         },
         {},
         [](guest_fixture &) {}},
        {"B898: T set, the frame byte not read again",
         0x0609B898,
         4,
         [&](guest_fixture &f) {
             regs(f, {{13, A}});
             f.c.t = 1;
             // Frame 3 would refuse the drop if it were tested again; the allocation goes ahead
             // because T is already set.
             f.put8(A + act::FRAME, 3);
         },
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, COPY, SOUND},
         [](guest_fixture &f) {
             const call_rec k = calls_to(f, k0::F_06009478).at(0);
             EXPECT_EQ(k.r[4], 0xB0u);
             EXPECT_EQ(k.r[5], 0x210u);
             // The same 3 that the stub of F_060094F4 returns just before.
             EXPECT_EQ(k.r[6], 3u);
             EXPECT_EQ(gt_hex(k.r[7]), gt_hex(game::F_0607D306));
         }},
        {"B8B6: the object from R0", 0x0609B8B6, 4,
         [&](guest_fixture &f) {
             regs(f, {{13, A}, {0, O1}});
         },
         DROP, [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(O1 + 8)), gt_hex(A)); }},
        {"B8B6: R0 = 0, nothing",
         0x0609B8B6,
         4,
         [&](guest_fixture &f) {
             // A failed allocation: the routine must remove its frame and return without setting
             // anything up or playing the sound.
             regs(f, {{13, A}, {0, 0}});
         },
         {},
         [](guest_fixture &) {}},
        {"B8CA: from the third block service",
         0x0609B8CA,
         4,
         [&](guest_fixture &f) {
             regs(f, {{13, A}, {14, O1}});
         },
         {game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, COPY, SOUND},
         [](guest_fixture &f) {
             // The first two services lie before the label, so the list opens with the third,
             // which gets the block at +100 of the object in R14.
             EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CD3A).at(0).r[4]), gt_hex(O1 + 100));
         }},
        {"B8E8: the colour word from R2",
         0x0609B8E8,
         4,
         [&](guest_fixture &f) {
             // The colour is stored from R2, so an arbitrary 0x1234 replaces the usual 0x1860; R4
             // supplies the 0 that later stores use.
             regs(f, {{13, A}, {14, O1}, {0, 160}, {2, 0x1234}, {4, 0}});
         },
         {COPY, SOUND},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(O1 + act::COLOUR), 0x1234u);
             EXPECT_EQ(gt_hex(f.get32(O1 + act::X)), gt_hex(AX + 0x300000));
         }},
        {"B8FE: X from R1 and R3, height from R4",
         0x0609B8FE,
         4,
         [&](guest_fixture &f) {
             // R1 is the base for X and R3 gives the offset: -256 yields 48.0 ahead, so 0x00500000
             // becomes 0x00800000, with the actor's own X playing no part.
             regs(f, {{13, A}, {14, O1}, {0, 124}, {1, 0x00500000}, {3, 0xFFFFFF00u}, {4, 0}});
             f.fill(O1, O1 + 320, 0x5A);
         },
         {COPY, SOUND},
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(O1 + act::X)), gt_hex(0x00800000u));
             // Over the 0x5A fill this zero proves the height was written, from the 0 in R4.
             EXPECT_EQ(f.get32(O1 + act::HEIGHT), 0u);
             EXPECT_EQ(f.get32(O1 + act::DEPTH), AD);
             EXPECT_EQ(f.get16(O1 + act::COLOUR), 0x5A5Au);
             EXPECT_EQ(f.get8(O1 + act::FACING), 0u);
         }},
        {"B91A: from the facing's load (R0 = 187), X left",
         0x0609B91A,
         4,
         [&](guest_fixture &f) {
             // R0 is 187, the offset of the facing byte. R2 holds a marker that would appear in X
             // if its store were made after the label.
             regs(f, {{13, A}, {14, O1}, {0, 187}, {2, 0x0BADBAD0u}, {4, 0}});
             f.fill(O1, O1 + 320, 0x5A);
             f.put8(A + act::FACING, 1);
         },
         {COPY, SOUND},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(O1 + act::FACING), 1u);
             EXPECT_EQ(f.get16(O1 + act::DEPTH_BIAS), f.get16(A + act::DEPTH_BIAS) + 1u);
             EXPECT_EQ(gt_hex(f.get32(O1 + act::X)), gt_hex(0x5A5A5A5Au));
             EXPECT_EQ(f.get16(O1 + act::SCALE), 0x100u);
             EXPECT_EQ(f.get16(O1 + 176), 0u);
             EXPECT_EQ(gt_hex(f.get32(O1 + 8)), gt_hex(A));
         }},
        {"B92A: from the scale word, the facing and order left",
         0x0609B92A,
         4,
         [&](guest_fixture &f) {
             // R0 is 164, the offset of the scale word, where this label resumes; facing and depth
             // bias are stored earlier and so keep the fill.
             regs(f, {{13, A}, {14, O1}, {5, O1}, {0, 164}, {4, 0}});
             f.fill(O1, O1 + 320, 0x5A);
         },
         {COPY, SOUND},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(O1 + act::FACING), 0x5Au);
             EXPECT_EQ(f.get16(O1 + act::DEPTH_BIAS), 0x5A5Au);
             EXPECT_EQ(f.get16(O1 + act::SCALE), 0x100u);
             EXPECT_EQ(f.get16(O1 + 180), 32u);
             EXPECT_EQ(f.get16(O1 + 176), 0u);
             EXPECT_EQ(f.get8(O1 + act::SAVED_SIDE), 4u);
             EXPECT_EQ(gt_hex(f.get32(O1 + 8)), gt_hex(A));
             EXPECT_EQ(calls_to(f, SOUND).at(0).r[4], 32u);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st171_module);
        world(f, true);
        actor(f, 0);
        // Set last, so that a row's registers and fields are not overwritten by the two helpers.
        w.set(f);
        // The return address lies three words up in the shot's seven-word frame and one word up in
        // the four-word frames of the other two routines; a wrong index would send the routine
        // back to the filler.
        if (w.words)
            run_framed(f, w.addr, w.words, w.words == 7 ? 3 : 1, 7, 0xFFFE);
        else
            f.run(w.addr);
        EXPECT_EQ(names(f.calls), names(w.calls));
        w.check(f);
    }
}

}  // namespace
