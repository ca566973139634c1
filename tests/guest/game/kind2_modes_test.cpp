// Kind B's motion routines of modes 26 to 31 (the throws, the standing move, the leap, the dive and the
// hop), run from GAME.BIN's table with the allocator, the block resets, the spawners and the setters
// stubbed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// RUN is the record the allocator stub hands out, and REQ is the block in which the modes describe
// an effect before they pass its address to a spawner in R4.
constexpr uint32_t A = GT_SCRATCH, RUN = GT_SCRATCH + 0x400, REQ = 0x060978D0;
constexpr uint32_t MODE26 = 0x060815E6, MODE27 = 0x060817E4, MODE28 = 0x06081830, MODE29 = 0x06081930,
                   MODE30 = 0x06081AC8, MODE31 = 0x06081C38;
constexpr uint32_t STAND = 0x0606AA00, RESET = 0x0606C5F0, DUST_PAIR = 0x0607862C, CLOUD = 0x060787A4,
                   SOUND = 0x060082B4, ALLOC = 0x06009478, STATS = 0x0606F434;

// Clears 0x600 bytes, which covers the actor and also the 320-byte record at +0x400. A test that
// fills the record with a pattern must therefore do so after this call. Positions are 16.16 fixed
// point, so +124 starts at 256.0, and a scale of 0x100 means 1.0.
void actor(guest_fixture &f, int free_runs = 1) {
    f.fill(A, A + 0x600, 0);
    f.put32(A + 124, 0x01000000);
    f.put32(A + 128, 0x00400000);
    f.put32(A + 132, 0x00030000);
    f.put16(A + 164, 0x0100);
    f.put16(A + 166, 0x0100);
    f.put16(A + 174, 40);
    f.put8(A + 259, 7);
    f.put8(A + 261, 2);
    f.stub(CLOUD, [](sh2_ctx &c) { c.r[4] = 0xDEAD0000; });  // a spawner keeps no argument register
    for (uint32_t a : {STAND, RESET, DUST_PAIR, SOUND, STATS, 0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au,
                       0x0606CD5Cu, 0x0606CDB8u})
        f.stub(a);
    // Signed division of R1 by R0 with the quotient in R0, rounded toward zero. A zero divisor
    // gives 0, since dividing by it on the host would be undefined.
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // The 3 returned here must turn up again as the allocator's third argument, which
    // expect_creation checks.
    f.stub_ret(0x060094F4, 3);
    auto left = std::make_shared<int>(free_runs);
    f.stub(ALLOC, [left](sh2_ctx &c) { c.r[0] = (*left)-- > 0 ? RUN : 0; });
    f.c.r[4] = A;
}

// Unlike the setters() helper of the control tests, this keeps every call, so a comparison with it
// also rules out unexpected allocations and resets.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}
// The creation of a 320-byte record with the large-object handler, and its block resets.
void expect_creation(const guest_fixture &f, uint32_t run) {
    // The whole sequence is compared, so order, number and arguments all count: the record size
    // goes in first, then the allocation, then the five resets at +0, +76, +100, +120 and +196 of
    // the new record.
    std::vector<std::vector<uint32_t>> seen,
        want{{0x060094F4, 320},       {ALLOC, 0xB0, 0x210, 3, 0x0607B5EA},
             {0x0606CCFC, run},       {0x0606CD04, run + 76},
             {0x0606CD3A, run + 100}, {0x0606CD5C, run + 120},
             {0x0606CDB8, run + 196}};
    for (auto &k : f.calls) {
        if (k.addr == ALLOC) seen.push_back({k.addr, k.r[4], k.r[5], k.r[6], k.r[7]});
        // The range takes in both ends and everything between them, so a stubbed reset called
        // twice or out of turn makes the lists differ. ALLOC lies outside it and is not added a
        // second time.
        if (k.addr == 0x060094F4 || (k.addr >= 0x0606CCFC && k.addr <= 0x0606CDB8))
            seen.push_back({k.addr, k.r[4]});
    }
    EXPECT_EQ(seen, want);
}
// The standing action and the action reset get the actor; the stat copy the actor and the record.
void expect_stand_on_actor(const guest_fixture &f) {
    // Passes when none of these routines was called. Whether they had to be called is checked
    // separately by each test.
    for (auto &k : f.calls) {
        if (k.addr == STAND || k.addr == RESET) {
            EXPECT_EQ(k.r[4], A);
        }
        if (k.addr == STATS) {
            EXPECT_EQ(k.r[4], A);
            EXPECT_EQ(k.r[5], RUN);
        }
    }
}

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (auto &k : f.calls) n += k.addr == a;
    return n;
}

// The object and the clouds appear only on frame 17 with the timer at 0 and no end flag. Its scale
// is three quarters of the actor's: 0x100 gives 0xC0, and -5 gives -3.75, rounded toward zero to
// -3 where rounding down would give -4.
TEST(Kind2Throws, Mode26CreatesAtFrame17) {
    struct {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t timer;
        int16_t scale;
        int free_runs;
        bool object, clouds, stands;
        int16_t object_scale;
    } rows[] = {
        {"facing 0: object and clouds in front", 17, 0, 0, 0, 0x100, 1, true, true, false, 0xC0},
        {"facing 1: to the left", 17, 0, 1, 0, 0x100, 1, true, true, false, 0xC0},
        {"scale -5 gives -3", 17, 0, 0, 0, -5, 1, true, true, false, -3},
        {"no free run: the clouds still come", 17, 0, 0, 0, 0x100, 0, false, true, false, 0},
        {"not the first tick", 17, 0, 0, 1, 0x100, 1, false, false, false, 0},
        {"another frame", 16, 0, 0, 0, 0x100, 1, false, false, false, 0},
        {"the end flag comes first", 17, 1, 0, 0, 0x100, 1, false, false, true, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.free_runs);
        f.put8(A + 87, r.frame);
        f.put8(A + 88, r.end);
        f.put8(A + 187, r.facing);
        f.put16(A + 84, r.timer);
        f.put16(A + 164, (uint16_t)r.scale);
        // Differs from +164, so a mode that took the object's scale from this field would give the
        // wrong result.
        f.put16(A + 166, 0x0200);
        // The pattern makes written zeros visible: +186 and the speed at +136 must be 0
        // afterwards, which a record left at zero would not prove.
        f.fill(RUN, RUN + 320, 0x77);
        // A marker in a request field that the mode must leave alone, next to a 9 at +54 that it
        // must clear.
        f.put32(REQ + 28, 0x12345678);
        f.put8(REQ + 54, 9);
        f.run(MODE26);
        expect_stand_on_actor(f);
        // 0xB00000 is 176.0, so the object and the clouds appear at 0x01B00000 for facing 0 and at
        // 0x00500000 for facing 1.
        const uint32_t front = r.facing ? 0x01000000u - 0xB00000u : 0x01000000u + 0xB00000u;
        EXPECT_EQ(count(f, STAND), r.stands ? 1 : 0);
        // All four clouds come even when the allocator fails, but the sound belongs to the object
        // and is left out with it.
        EXPECT_EQ(count(f, CLOUD), r.clouds ? 4 : 0);
        EXPECT_EQ(count(f, SOUND), r.object ? 1 : 0);
        if (r.object) {
            expect_creation(f, RUN);
            EXPECT_EQ(f.get8(RUN + 186), 0u);
            EXPECT_EQ(f.get8(RUN + 86), 71u);
            EXPECT_EQ(f.get8(RUN + 263), 6u);
            EXPECT_EQ(f.get16(RUN + 160), 0x1840u);
            EXPECT_EQ(gt_hex(f.get32(RUN + 124)), gt_hex(front));
            EXPECT_EQ(f.get32(RUN + 128), 0x00400000u);
            EXPECT_EQ(f.get8(RUN + 187), r.facing);
            EXPECT_EQ(f.get32(RUN + 136), 0u);
            EXPECT_EQ(f.get16(RUN + 164), (uint16_t)r.object_scale);
            EXPECT_EQ(f.get8(RUN + 259), 7u);
            EXPECT_EQ(f.get8(RUN + 261), 2u);
            for (auto &k : f.calls)
                if (k.addr == STATS) {
                    EXPECT_EQ(k.r[4], A);
                    EXPECT_EQ(k.r[5], RUN);
                }
        }
        if (r.clouds) {
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(front));
            EXPECT_EQ(f.get32(REQ + 16), 0x10000u);
            EXPECT_EQ(f.get32(REQ + 24), 0x10000u);
            // Twice the actor's scale from +164. The row with -5 expects -10, which could not come
            // from the 0x0200 at +166.
            EXPECT_EQ(f.get16(REQ + 42), (uint16_t)(2 * r.scale));
            EXPECT_EQ(f.get8(REQ + 52), 66u);
            EXPECT_EQ(f.get8(REQ + 54), 0u);
            EXPECT_EQ(f.get8(REQ + 55), r.facing);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
            EXPECT_EQ(f.get32(REQ + 28), 0x12345678u) << "what the mode does not write is kept";
            // The cloud stub destroys R4, so the mode passes this check only if it loads the
            // request's address again before each of the four calls.
            for (auto &k : f.calls)
                if (k.addr == CLOUD) {
                    EXPECT_EQ(k.r[4], REQ);
                }
        }
    }
}

// The offsets grow with the actor's scale: 64.0 forward and 56.0 up at 1.0. With scale -3 they
// become -0xC000 and -0xA800, so facing 1, which subtracts the forward part, gives X 0x0100C000
// and height 0x0040A800. The object's scale is one and a half times the actor's, rounded toward
// zero: -3 gives -4.
TEST(Kind2Throws, Mode30ThrowsWithTheActorsSpeed) {
    struct {
        const char *name;
        uint8_t facing, end;
        int16_t scale;
        int32_t speed;
        int free_runs;
        int16_t object_scale;
        uint32_t x, height;
        bool stands;
        // Rows that leave out the frame and the timer get 2 and 0, the one pair on which this mode
        // creates its object.
        uint8_t frame = 2;
        uint16_t timer = 0;
    } rows[] = {
        {"facing 0, scale 1.0", 0, 0, 0x100, 0x20000, 1, 0x180, 0x01400000, 0x00400000 - 0x380000, false},
        {"facing 1, scale -3", 1, 0, -3, 0, 1, -4, 0x0100C000, 0x0040A800, false},
        {"no free run", 0, 1, 0x100, 0x20000, 0, 0, 0, 0, true},
        {"another frame: nothing", 0, 0, 0x100, 0, 1, 0, 0, 0, false, 3},
        {"not the first tick: nothing", 0, 0, 0x100, 0, 1, 0, 0, 0, false, 2, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.free_runs);
        f.put8(A + 87, r.frame);
        f.put16(A + 84, r.timer);
        f.put8(A + 88, r.end);
        f.put8(A + 187, r.facing);
        f.put16(A + 164, (uint16_t)r.scale);
        f.put32(A + 136, (uint32_t)r.speed);
        f.fill(RUN, RUN + 320, 0x77);
        f.run(MODE30);
        expect_stand_on_actor(f);
        EXPECT_EQ(count(f, STAND), r.stands ? 1 : 0);
        // The end flag plays no part in the creation, and a failed allocation does not keep the
        // actor from standing, as the third row shows.
        const bool creates = r.frame == 2 && r.timer == 0 && r.free_runs;
        EXPECT_EQ(count(f, SOUND), creates ? 1 : 0);
        EXPECT_EQ(count(f, STATS), creates ? 1 : 0);
        // Without a new record there is nothing further to compare.
        if (!creates) continue;
        expect_creation(f, RUN);
        EXPECT_EQ(f.get8(RUN + 186), 1u);
        EXPECT_EQ(f.get8(RUN + 86), 10u);
        EXPECT_EQ(f.get8(RUN + 263), 35u);
        EXPECT_EQ(f.get16(RUN + 160), 0x1880u);
        EXPECT_EQ(gt_hex(f.get32(RUN + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(RUN + 128)), gt_hex(r.height));
        EXPECT_EQ(f.get32(RUN + 136), (uint32_t)r.speed);
        // The record was filled with 0x77, so each of these zeros must have been written by the
        // mode. Only the speed at +136 is taken over from the actor.
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(RUN + off), 0u) << off;
        EXPECT_EQ(f.get16(RUN + 164), (uint16_t)r.object_scale);
        EXPECT_EQ(f.get16(RUN + 176), 0x3C0u);
        EXPECT_EQ(f.get16(RUN + 182), 0x40u);
        EXPECT_EQ(f.get8(RUN + 259), 7u);
        EXPECT_EQ(f.get8(RUN + 261), 2u);
        // The record keeps the actor's address at +8.
        EXPECT_EQ(f.get32(RUN + 8), A);
        for (auto &k : f.calls)
            if (k.addr == SOUND) {
                EXPECT_EQ(k.r[4], 34u);
            }
    }
}

// The contact value 1 is tested before the end flag, so with both set the actor falls and never
// reaches the standing action. The value 2 does not count as that contact and leaves the end flag
// to decide.
TEST(Kind2Moves, Mode27ContactBeforeEnd) {
    struct {
        const char *name;
        uint8_t contact, end;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
    } rows[] = {
        {"contact and end: the fall", 1, 1, {RESET}, 219, 2},
        {"end only: standing", 2, 1, {STAND}, 218, 27},
        {"neither", 0, 0, {}, 218, 27},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 86, 218);
        f.put8(A + 263, 27);
        // Values other than 0 at +272, +136 and +140, so that the clearing on the way into the
        // fall can be seen.
        f.put8(A + 272, 1);
        f.put32(A + 136, 5);
        f.put32(A + 140, 6);
        f.put8(A + 284, r.contact);
        f.put8(A + 88, r.end);
        f.run(MODE27);
        expect_stand_on_actor(f);
        // STAND is a stub, so in the row that ends standing the action and the mode keep their old
        // values and only the call shows the result.
        EXPECT_EQ(callees(f), r.calls);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        if (r.action == 219) {
            EXPECT_EQ(f.get8(A + 272), 0u);
            EXPECT_EQ(f.get32(A + 136), 0u);
            EXPECT_EQ(f.get32(A + 140), 0u);
        }
    }
}

// Height grows downward, with the floor at 0 here. While rising, the speeds change before the
// position: 0x50000 - 0x4000 = 0x4C000 is added to X, and -0x50000 + 0x4000 = -0x4C000 to the
// height. From a vertical speed of 0 on, gravity becomes 0x3000 and X stays. Only a held frame
// lands: it puts the height back from 0x13000 to 0, while other frames go on below the floor.
TEST(Kind2Moves, Mode28Leap) {
    struct {
        const char *name;
        int8_t frame;
        uint8_t landed, held;
        int32_t vx, vy, height;
        uint32_t x, vx_after, vy_after, gravity, height_after;
        uint8_t frame_after;
        std::vector<uint32_t> calls;
        uint8_t end = 0;
    } rows[] = {
        {"frame 1 does not move",
         1,
         0,
         0,
         0x50000,
         -0x50000,
         0,
         0x01000000,
         0x50000,
         (uint32_t)-0x50000,
         0x4000,
         0,
         1,
         {}},
        {"rising: slowed, moved",
         2,
         0,
         0,
         0x50000,
         -0x50000,
         0,
         0x0104C000,
         0x4C000,
         (uint32_t)-0x4C000,
         0x4000,
         (uint32_t)-0x4C000,
         2,
         {}},
        {"rising without forward speed",
         2,
         0,
         0,
         -1,
         -0x50000,
         0,
         0x01000000,
         0,
         (uint32_t)-0x4C000,
         0x4000,
         (uint32_t)-0x4C000,
         2,
         {}},
        {"falling: gravity 0x3000, X kept",
         2,
         0,
         0,
         0x50000,
         0,
         -0x100000,
         0x01000000,
         0x50000,
         0x3000,
         0x3000,
         (uint32_t)-0x100000 + 0x3000,
         2,
         {}},
        {"the floor without a held frame: below it",
         2,
         0,
         0,
         0x50000,
         0x10000,
         0,
         0x01000000,
         0x50000,
         0x13000,
         0x3000,
         0x13000,
         2,
         {}},
        {"landing on a held frame",
         3,
         0,
         0xFF,
         0x50000,
         0x10000,
         0,
         0x01000000,
         0x50000,
         0x13000,
         0x3000,
         0,
         4,
         {DUST_PAIR}},
        {"landed already", 3, 1, 0xFF, 0x50000, 0x10000, 0, 0x01000000, 0x50000, 0x10000, 0x4000, 0, 3, {}},
        {"landed, the end stands",
         3,
         1,
         0xFF,
         0x50000,
         0x10000,
         0,
         0x01000000,
         0x50000,
         0x10000,
         0x4000,
         0,
         3,
         {STAND},
         1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 87, (uint8_t)r.frame);
        f.put8(A + 282, r.landed);
        f.put8(A + 92, r.held);
        // The floor level that the height is compared with and set to on landing.
        f.put32(A + 120, 0);
        f.put32(A + 128, (uint32_t)r.height);
        f.put32(A + 136, (uint32_t)r.vx);
        f.put32(A + 140, (uint32_t)r.vy);
        // The change of the forward speed per tick while rising. A speed of -1 is set to 0 and X
        // does not move, so the slowing never turns the leap backward.
        f.put32(A + 148, (uint32_t)-0x4000);
        f.put32(A + 152, 0x4000);
        // A timer that is not 0, so that its restart on landing shows.
        f.put16(A + 84, 5);
        f.put8(REQ + 55, 0x99);
        f.put8(A + 88, r.end);
        f.run(MODE28);
        expect_stand_on_actor(f);
        EXPECT_EQ(callees(f), r.calls);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.x));
        if (r.vx >= 0) {
            EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.vx_after));
        }
        if (r.vx < 0) {
            EXPECT_EQ(f.get32(A + 136), 0u);
        }
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(r.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(r.gravity));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.height_after));
        EXPECT_EQ(f.get8(A + 87), r.frame_after);
        // Only the row that lands calls the dust. It must also set the landed byte at +282, which
        // keeps later ticks from moving the actor or spawning dust again.
        if (!r.calls.empty() && r.calls[0] == DUST_PAIR) {
            EXPECT_EQ(f.get8(A + 282), 1u);
            EXPECT_EQ(f.get16(A + 84), 0u);
            EXPECT_EQ(f.calls[0].r[4], REQ);
            EXPECT_EQ(f.get32(REQ + 4), 0x01000000u);
            EXPECT_EQ(f.get16(REQ + 42), 0x100u);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
            EXPECT_EQ(f.get8(REQ + 55), 0u);
        }
    }
}

TEST(Kind2Moves, Mode29Dive) {
    struct {
        const char *name;
        uint8_t frame, held, contact, end;
        uint32_t variant;
        int32_t start, height;
        std::vector<uint32_t> calls;
        uint8_t action;
        uint32_t vy;
    } rows[] = {
        {"diving", 1, 0, 0, 0, 0, 0, -0x100000, {}, 220, 0x60000},
        {"another frame: no move", 2, 0, 0, 0, 0, 0, -0x100000, {}, 220, 0x60000},
        {"a contact turns the first variant back",
         1,
         0,
         4,
         0,
         0,
         0,
         -0x100000,
         {RESET},
         221,
         (uint32_t)-0x40000},
        {"the second variant ignores contacts", 1, 0, 4, 0, 1, 0, -0x100000, {}, 220, 0x60000},
        {"landing, then the end: dust first, standing",
         1,
         0,
         0,
         1,
         0,
         0,
         -0x10000,
         {DUST_PAIR, STAND},
         220,
         0x60000},
        {"rebound from -0x280000: exactly -2.0",
         3,
         0,
         0,
         1,
         1,
         -0x280000,
         0,
         {RESET, 0x0601B6A0},
         223,
         (uint32_t)-0x20000},
        {"rebound from -0x640000: -5.0",
         3,
         0,
         0,
         1,
         1,
         -0x640000,
         0,
         {RESET, 0x0601B6A0},
         223,
         (uint32_t)-0x50000},
        {"rebound from a positive height: -2.0",
         3,
         0,
         0,
         1,
         1,
         0x100000,
         0,
         {RESET, 0x0601B6A0},
         223,
         (uint32_t)-0x20000},
        {"rebound from -0x27FFFF: -2.0",
         3,
         0,
         0,
         1,
         1,
         -0x27FFFF,
         0,
         {RESET, 0x0601B6A0},
         223,
         (uint32_t)-0x20000},
        {"a held frame moves too", 4, 0xFF, 0, 0, 0, 0, -0x100000, {}, 220, 0x60000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 86, 220);
        f.put8(A + 87, r.frame);
        f.put8(A + 92, r.held);
        f.put8(A + 284, r.contact);
        f.put8(A + 88, r.end);
        f.put8(A + 278, 9);
        f.put8(A + 272, 1);
        // A leftover height in the request, which the landing must replace with 0.
        f.put32(REQ + 8, 0x99);
        f.put32(A + 120, 0);
        f.put32(A + 128, (uint32_t)r.height);
        f.put32(A + 136, 0x30000);
        f.put32(A + 140, 0x60000);
        f.put32(A + 148, r.variant);
        // During the dive +152 holds the start height, but the rebound needs the same field for
        // gravity 0x4000. The height therefore has to be read for the division before the field is
        // overwritten.
        f.put32(A + 152, (uint32_t)r.start);
        f.run(MODE29);
        expect_stand_on_actor(f);
        EXPECT_EQ(callees(f), r.calls);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(r.vy));
        // The actor moves on frame 1 or on a held frame. A contact that turns the first variant
        // back ends the tick before the move, so X stays at 0x01000000 and the 0x30000 is not
        // added.
        const bool moves = (r.frame == 1 || r.held == 0xFF) && !(r.contact && !r.variant);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(moves ? 0x01030000u : 0x01000000u));
        // The return replaces the whole motion: mode 5, a slower forward speed of 0x28000, an
        // upward speed of -0x40000 and gravity 0x4000.
        if (r.action == 221) {
            EXPECT_EQ(f.get8(A + 263), 5u);
            EXPECT_EQ(f.get8(A + 278), 0u);
            EXPECT_EQ(f.get8(A + 272), 0u);
            EXPECT_EQ(f.get32(A + 136), 0x28000u);
            EXPECT_EQ(f.get32(A + 152), 0x4000u);
        }
        if (r.action == 223) {
            EXPECT_EQ(f.get8(A + 263), 21u);
            EXPECT_EQ(f.get32(A + 136), 0x40000u);
            EXPECT_EQ(f.get32(A + 152), 0x4000u);
        }
        // Both the landing and the rebound make two calls, so the first address tells them apart.
        // The height would be -0x10000 + 0x60000 = 0x50000, below the floor, and is set to 0. The
        // end flag is handled in the same tick, after the dust.
        if (r.calls.size() == 2 && r.calls[0] == DUST_PAIR) {
            EXPECT_EQ(f.get32(A + 128), 0u);
            EXPECT_EQ(f.get8(A + 87), 2u);
            EXPECT_EQ(f.get32(REQ + 4), 0x01030000u) << "the dust at the landing point";
            EXPECT_EQ(f.get32(REQ + 8), 0u);
            EXPECT_EQ(f.calls[0].r[4], REQ);
        }
    }
}

// Gravity is added before the height moves: -0x60000 + 0x4000 = -0x5C000. Landing needs a downward
// speed as well as a height at or below the floor, so the third row goes from 0x10000 to 0xC000
// and stays in flight. A contact reverses the forward speed only after X has moved, so X still
// gains 0x10000 in that tick.
TEST(Kind2Moves, Mode31Hop) {
    struct {
        const char *name;
        uint8_t frame, contact, end;
        int32_t vy, height;
        uint32_t x, vx_after, height_after;
        uint8_t frame_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"rising", 0, 0, 0, -0x60000, 0, 0x01010000, 0x10000, (uint32_t)-0x5C000, 0, {}},
        {"a wall: this move with the old speed, then back",
         0,
         1,
         0,
         -0x60000,
         0,
         0x01010000,
         (uint32_t)-0x10000,
         (uint32_t)-0x5C000,
         0,
         {}},
        {"rising through the floor: no landing",
         0,
         0,
         0,
         -0x8000,
         0x10000,
         0x01010000,
         0x10000,
         0xC000,
         0,
         {}},
        {"falling onto the floor: frame 8", 0, 0, 0, 0, 0, 0x01010000, 0x10000, 0, 8, {}},
        {"frame 8 keeps still", 8, 0, 0, 0, -0x10000, 0x01000000, 0x10000, (uint32_t)-0x10000, 8, {}},
        {"the end stands", 3, 0, 1, 0, 0, 0x01000000, 0x10000, 0, 3, {STAND}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 87, r.frame);
        f.put8(A + 284, r.contact);
        f.put8(A + 88, r.end);
        f.put32(A + 120, 0);
        f.put32(A + 128, (uint32_t)r.height);
        f.put32(A + 136, 0x10000);
        f.put32(A + 140, (uint32_t)r.vy);
        f.put32(A + 152, 0x4000);
        // Starts at 3, so the value written on landing cannot be mistaken for the old one.
        f.put16(A + 84, 3);
        f.run(MODE31);
        expect_stand_on_actor(f);
        EXPECT_EQ(callees(f), r.calls);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.height_after));
        EXPECT_EQ(f.get8(A + 87), r.frame_after);
        // Leaves out the row that begins on frame 8, where no landing takes place. On the landing
        // tick the timer becomes 0xFFFF, which is -1 as a signed word, and not 0 as in mode 28.
        if (r.frame_after == 8 && r.frame == 0) {
            EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        }
    }
}

}  // namespace
