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

constexpr uint32_t A = 0x060C1000u, O1 = 0x060C4000u, OLD = 0x060C4400u;
constexpr uint32_t AX = 0x01000000u, AH = 0x00800000u, AD = 0x00200000u, FLOOR_FAR = 0x02000000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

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
    f.c.r[4] = A;
}

// The allocator hands out O1 while `room`; the sine of angle a is 3a, its cosine -a.
void world(guest_fixture &f, bool room) {
    f.fill(O1, O1 + 320, 0);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, room ? O1 : 0);
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] * 3); });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0u - c.r[4]; });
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
    const uint32_t H1 = AH + 0x14000;  // the height after the air step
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
        f.put16(O1 + obj::STATE, w.state);
        f.run(0x0609B424u);
        EXPECT_EQ(gt_hex(f.get32(A + 12)), gt_hex(w.link_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.h_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "00014000");
        for (const field &x : w.object)
            EXPECT_EQ(gt_hex(get(f, O1 + x.off, x.width)), gt_hex(x.value)) << "+" << x.off;
        EXPECT_EQ(calls_to(f, k0::F_06009478).size(), w.tick == 0 ? 1u : 0u);
        if (w.tick == 0) {
            EXPECT_EQ(calls_to(f, k0::F_06009478)[0].r[7], game::F_0607E040);
        }
        const auto land = calls_to(f, game::F_0606ACC0);
        ASSERT_EQ(land.size(), w.lands ? 1u : 0u);
        if (w.lands) {
            EXPECT_EQ(land[0].r[4], A);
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
        f.stub(game::F_0606ABD6, [&f](sh2_ctx &c) { f.put8(c.r[4] + act::FRAME, 0); });
        actor(f, 1);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::AIR_JUMPS, w.jumps);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.fill(REQ, REQ + 56, 0xEE);
        f.run(0x0609B602u);
        EXPECT_EQ(calls_to(f, game::F_0606ABD6).size(), w.jump ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(AH + 0x14000));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(AX - 0x20000));
        const bool shot = w.angle != 0 && w.room;
        EXPECT_EQ(calls_to(f, k0::F_060082B4).size(), shot ? 1u : 0u);
        EXPECT_EQ(calls_to(f, game::F_06077FFC).size(), shot ? 1u : 0u);
        if (w.angle != 0) {
            EXPECT_EQ(calls_to(f, k0::F_06009764).at(0).r[4], w.angle);
            EXPECT_EQ(calls_to(f, k0::F_06009772).at(0).r[4], w.angle);
        }
        if (!shot) {
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "EEEEEEEE");
            continue;
        }
        EXPECT_EQ(calls_to(f, k0::F_06009478).at(0).r[7], game::F_0607B5EA);
        const uint32_t h = AH + 0x14000 - 0x100000;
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
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(AX)) << "not moved";
        const auto back = calls_to(f, st171::F_0609A4E8);
        ASSERT_EQ(back.size(), w.end ? 1u : 0u);
        if (w.end) {
            EXPECT_EQ(back[0].r[4], A);
        }
        const auto sound = calls_to(f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), w.dropped ? 1u : 0u);
        if (!w.dropped) continue;
        EXPECT_EQ(sound[0].r[4], 32u);
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the tail";
        EXPECT_EQ(gt_hex(calls_to(f, game::F_0606F434).at(0).pr), "0609B94C");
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

}  // namespace
