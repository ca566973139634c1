// The charge-attack kind's charge (motion mode 28) and its two releases (modes 29 and 30): the release
// test and its choice, the charge's effects and lines, the burst's flash and sparks, the projectile, the
// return points, and the inner entries entered with their frames pushed.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// OBJ is the work block that the slot search hands out for a projectile.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C3000u;
// The spawn request and the line request are fixed guest blocks, filled anew before each call, so
// the stubs copy them while the call is running.
constexpr uint32_t Q = game::SPAWN_REQUEST, L = game::EFFECT_REQUEST;
constexpr uint32_t BIAS = 0x20;

// What a spawn or a line draw found in its request.
struct spawn_seen {
    // The narrow members match the widths in the request, so the comparisons are made without sign
    // or upper bits in the way.
    uint32_t x, y, z;
    uint16_t scale, bias, colour;
    uint8_t action, flag, facing;
    uint32_t vx, vy, ay;
};
struct line_seen {
    // X, height and depth of one end, then the same of the other.
    std::array<uint32_t, 6> ends;
    uint16_t colour, modulus;
};

// A test changes the actor and the public members after construction and before the run. The stubs
// read those members when they are called, so a late change to the sine, the random list or the
// room still takes effect.
struct charge_rig {
    guest_fixture f{&st103_module};
    std::vector<spawn_seen> spawns;
    std::vector<line_seen> lines;
    uint32_t draws = 0;
    // The list is used round and round, so a test may give fewer numbers than are drawn. Of 0x1423
    // the low ten bits are 0x023, which makes the masking visible.
    std::vector<uint32_t> randoms{0x1423};
    // Setting room to 0 makes the slot search find nothing. The sine and cosine are fixed so that
    // the orbit point can be worked out by hand.
    uint32_t sine = 0x400, cosine = 0xFFFFFE00u, room = OBJ;

    charge_rig() {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Returning R4 as it is will do here, because the angle arrives already masked and cannot
        // be negative.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = randoms[draws++ % randoms.size()]; });
        f.stub(k0::F_06009764, [this](sh2_ctx &c) { c.r[0] = sine; });
        f.stub(k0::F_06009772, [this](sh2_ctx &c) { c.r[0] = cosine; });
        // The 3 is passed on as an argument to the slot search, where the projectile test looks
        // for it.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room; });
        // Both spawn routines share this capture, so spawns holds the objects in the order of the
        // calls whichever routine made them.
        const auto seen = [this](sh2_ctx &) {
            spawns.push_back({f.get32(Q + 4), f.get32(Q + 8), f.get32(Q + 12), (uint16_t)f.get16(Q + 42),
                              (uint16_t)f.get16(Q + 46), (uint16_t)f.get16(Q + 50), (uint8_t)f.get8(Q + 52),
                              (uint8_t)f.get8(Q + 54), (uint8_t)f.get8(Q + 55), f.get32(Q + 16),
                              f.get32(Q + 20), f.get32(Q + 32)});
        };
        f.stub(game::F_060780CA, seen);
        f.stub(game::F_06077FFC, seen);
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) {
            line_seen s{};
            for (uint32_t k = 0; k < 6; ++k) s.ends[k] = f.get32(L + 4 * k);
            s.colour = (uint16_t)f.get16(L + 24), s.modulus = (uint16_t)f.get16(L + 26);
            lines.push_back(s);
        });
        // These are only recorded. The two setters of modes 29 and 30 are among them, so a release
        // stops at its jump and the tests can look at the registers there.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, st103::F_060A5CAC, st103::F_060A5CCE})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // The block starts as 0x33 throughout, so a projectile field the routine leaves alone
        // reads 33333333.
        f.fill(OBJ, OBJ + 384, 0x33);
        f.fill(Q, Q + 56, 0xEE);
        f.fill(L, L + 28, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::DEPTH_BIAS, BIAS);
        f.put8(A + act::FACING, 1);
        // A nonzero word means the button is held, so unless a test clears it the charge is not
        // released.
        f.put16(A + act::HELD, 0x0004);
        // This and the saved side have values of their own because the projectile must take both
        // over from the actor.
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 1);
    }
    void at(uint8_t frame, int16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // The frame of mode 28 (8 words) or of the releases (9), then the local: R14's word is 0xA5A5000E ...,
    // PR's 0xA5A50001, MACL's 0xA5A500AA.
    uint32_t push_frame(int saves, uint32_t local) {
        for (int k = 0; k < saves - 2; ++k) f.push_arg(0xA5A5000Eu - (uint32_t)k);
        f.push_arg(0xA5A50001u);
        f.push_arg(0xA5A500AAu);
        const uint32_t sp = f.c.r[15];
        f.push_arg(local);
        return sp + 4u * (uint32_t)saves;
    }
    // Pairs each callee with its return point, so one comparison checks the callees, their order
    // and the places they were called from.
    std::vector<std::pair<uint32_t, uint32_t>> calls() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
    uint32_t count(uint32_t addr) const {
        uint32_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
};

// A release needs the button let go or the animation ended. The strength is then stored whatever
// the choice is, and only choices 0 and 1 leave for another mode. With any other choice the charge
// runs on, and frame 0 alone draws and adds to it.
TEST(St103ChargerCharge, ReleaseTestAndChoice) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t end, frame;
        uint32_t choice;
        uint32_t tail;  // 0: no jump
        uint32_t draws;
        bool stored;  // +148 = the charge + 64
    };
    const row rows[] = {
        {"let go, choice 0: mode 29 at once", 0, 0, 0, 0, st103::F_060A5CAC, 0, true},
        {"animation end with the button held, choice 1", 4, 1, 0, 1, st103::F_060A5CCE, 0, true},
        {"let go, other choice: the charge goes on", 0, 0, 0, 2, 0, 4, true},
        {"let go, other choice, frame 1", 0, 0, 1, 7, 0, 0, true},
        {"held on frame 0", 4, 0, 0, 0, 0, 4, false},
        {"held on frame 1: nothing", 4, 0, 1, 0, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put32(A + act::AHEIGHT, w.choice);
        // With the charge at 0, a stored strength is exactly 64, or 0x40.
        r.f.put32(A + act::MOTION_WORD, 0);
        // A marker that survives only if no release stored the strength.
        r.f.put32(A + act::AX, 0x12345678);
        r.run(st103::F_060A63FE);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), w.stored ? "00000040" : "12345678");
        // The draws column counts the lines of one charge tick, two across and two upright.
        EXPECT_EQ(r.lines.size(), w.draws);
        // Each tick that draws adds 2 to the charge.
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.draws ? 2u : 0u);
        if (w.tail) {
            // A single call shows that a release leaves before any effect is made.
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.tail));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
}

// Charge 100 at scale 1.0 facing -X: the base point 38.0 toward -X and 40.0 up, radius 100, the orbit
// point at sine 2 x 512 and cosine -512; then charge 0 at scale 2.0 facing +X: everything on the base.
TEST(St103ChargerCharge, EffectsAndLines) {
    struct row {
        uint16_t scale;
        uint8_t facing;
        uint32_t charge;
        uint32_t bx, by, orbit_x, orbit_y;
        uint16_t r;
    };
    // The first base point is 256 - 38 = 218 (0xDA) and 128 - 40 = 88 (0x58); at scale 2.0 facing
    // the other way it is 256 + 76 = 332 (0x14C) and 128 - 80 = 48 (0x30). The orbit offset is 100
    // x 256 x 2 = 0xC800 across, and for the cosine -1 x 100 x 256, subtracted, so 0x6400 down.
    const row rows[] = {
        {0x100, 1, 100, 0x00DA0000, 0x00580000, 0x00DAC800, 0x00586400, 100},
        {0x200, 0, 0, 0x014C0000, 0x00300000, 0x014C0000, 0x00300000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.scale);
        charge_rig r;
        r.f.put16(A + act::SCALE, w.scale);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::MOTION_WORD, w.charge);
        r.run(st103::F_060A63FE);
        ASSERT_EQ(r.spawns.size(), 2u);
        const spawn_seen &a = r.spawns[0], &b = r.spawns[1];
        EXPECT_EQ(gt_hex(a.x), gt_hex(w.bx));
        EXPECT_EQ(gt_hex(a.y), gt_hex(w.by));
        EXPECT_EQ(gt_hex(a.z), "00100000");
        EXPECT_EQ(a.scale, w.r);
        EXPECT_EQ(a.action, 11u);
        EXPECT_EQ(a.flag, 0u);
        EXPECT_EQ(a.bias, BIAS - 1) << "the first one sits behind the actor";
        EXPECT_EQ(a.colour, 0x18A0u);
        EXPECT_EQ(a.facing, w.facing);
        EXPECT_EQ(gt_hex(b.x), gt_hex(w.orbit_x));
        EXPECT_EQ(gt_hex(b.y), gt_hex(w.orbit_y));
        EXPECT_EQ(gt_hex(b.z), "00100000");
        EXPECT_EQ(b.action, 9u);
        EXPECT_EQ(b.bias, BIAS);
        EXPECT_EQ(b.flag, 0u);
        EXPECT_EQ(gt_hex(b.vx), "EEEEEEEE") << "the speeds as the last user left them";
        ASSERT_EQ(r.lines.size(), 4u);
        // A sixteenth of the radius in 16.16: for 100 this is 0x64000, or 6.25, to each side of
        // the base point.
        const uint32_t d = (uint32_t)w.r << 12;
        const std::array<uint32_t, 6> across{w.bx + d, w.by, 0x00100000, w.bx - d, w.by, 0x00100000};
        const std::array<uint32_t, 6> upright{w.bx, w.by - d, 0x00100000, w.bx, w.by + d, 0x00100000};
        for (int k = 0; k < 4; ++k) {
            // Each pair of lines shares its end points and differs in colour alone.
            EXPECT_EQ(r.lines[k].ends, k < 2 ? across : upright) << k;
            EXPECT_EQ(r.lines[k].colour, k % 2 ? 0x18A4u : 0x18A2u) << k;
            EXPECT_EQ(r.lines[k].modulus, 4u);
        }
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.charge + 2);
        // The button is held by default, so the strength word keeps the rig's zero.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), "00000000") << "no release";
    }
    // The calls and their return points; the angle is the random number's low ten bits.
    charge_rig r;
    r.f.put32(A + act::MOTION_WORD, 100);
    r.run(st103::F_060A63FE);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {k0::F_0601B6A0, 0x060A64E2},   {game::F_060780CA, 0x060A6512}, {k0::F_06012336, 0x060A6518},
        {k0::F_0601BBBC, 0x060A6520},   {k0::F_06009764, 0x060A6528},   {k0::F_06009772, 0x060A6530},
        {k0::F_0601B6A0, 0x060A6544},   {k0::F_0601B6A0, 0x060A6554},   {k0::F_0601B6A0, 0x060A656E},
        {game::F_060780CA, 0x060A65B0}, {game::F_0606F9C2, 0x060A65EE}, {game::F_0606F9C2, 0x060A65F6},
        {game::F_0606F9C2, 0x060A666E}, {game::F_0606F9C2, 0x060A6676}};
    EXPECT_EQ(r.calls(), want);
    // The charge times the scale 0x100, which the division brings back to the 100 seen in the
    // first object.
    EXPECT_EQ(r.f.calls[0].r[1], 100u * 256);
    // The same masked angle goes to the absolute value, the sine and the cosine.
    EXPECT_EQ(r.f.calls[3].r[4], 0x023u);
    EXPECT_EQ(r.f.calls[4].r[4], 0x023u);
    EXPECT_EQ(r.f.calls[5].r[4], 0x023u);
    // The sine and the cosine are divided one after the other, each by 512, before the orbit point
    // is formed.
    EXPECT_EQ(gt_hex(r.f.calls[7].r[1]), "00000400");
    EXPECT_EQ(gt_hex(r.f.calls[8].r[1]), "FFFFFE00");
    EXPECT_EQ(r.f.calls[8].r[0], 512u);
    for (int k = 10; k < 14; ++k) EXPECT_EQ(gt_hex(r.f.calls[k].r[4]), gt_hex(L));
}

// Mode 28 entered inside, its frame pushed: from each entry the rest of the frame's work, and the pops.
TEST(St103ChargerCharge, InnerEntries) {
    struct row {
        uint32_t entry;
        int first;    // the index into the full call list of the first call made
        bool inside;  // the base-point registers live
        bool lines;   // R12/R9 the line request and emitter
    };
    const row rows[] = {
        {0x060A6414, 0, false, false}, {0x060A64AA, 0, true, false}, {0x060A64DC, 0, true, false},
        {0x060A650E, 1, true, false},  {0x060A6550, 7, true, false}, {0x060A658C, 9, true, false},
        {0x060A65B8, 10, true, true},  {0x060A65F6, 12, true, true}, {0x060A6662, 12, true, true},
    };
    // The return points of a full run in order. A run entered inside must make exactly the tail of
    // this list that starts at the row's index.
    const uint32_t ret[] = {0x060A64E2, 0x060A6512, 0x060A6518, 0x060A6520, 0x060A6528,
                            0x060A6530, 0x060A6544, 0x060A6554, 0x060A656E, 0x060A65B0,
                            0x060A65EE, 0x060A65F6, 0x060A666E, 0x060A6676};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        charge_rig r;
        r.f.put32(A + act::MOTION_WORD, 100);
        // A full run at charge 100 leaves this scale in the request, so the entries that skip the
        // store must find it there.
        r.f.put16(Q + 42, 100);
        const uint32_t top = r.push_frame(8, 0x04000000u);  // the local: sine 0x400
        // R5 holds the cosine, -512, for the entries that come after the call that returned it.
        r.f.c.r[14] = A, r.f.c.r[0] = act::ANIM_END, r.f.c.r[5] = 0xFFFFFE00u;
        // R13 is the request, R12 the scale 1.0, and R11 and R10 the base point of the first row
        // in the test above.
        if (w.inside) r.f.c.r[13] = Q, r.f.c.r[12] = 256, r.f.c.r[11] = 0x00DA0000, r.f.c.r[10] = 0x00580000;
        // Has to follow the line before it, because R12 changes from the scale to the line request
        // once the lines begin.
        if (w.lines) r.f.c.r[12] = L, r.f.c.r[9] = game::F_0606F9C2;
        // 88.0 + 6.25 = 94.25, the height of the second end, which this entry no longer works out
        // itself.
        if (w.entry == 0x060A6662) r.f.put32(L + 16, 0x005E4000);  // the end points written before it
        r.f.run_raw(w.entry);
        ASSERT_EQ(r.f.calls.size(), 14u - (size_t)w.first);
        for (size_t k = 0; k < r.f.calls.size(); ++k)
            EXPECT_EQ(gt_hex(r.f.calls[k].pr), gt_hex(ret[w.first + k]));
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 102u);
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(gt_hex(r.lines.back().ends[4]), "005E4000") << "the upright line's lower end";
        // Call 7 divides the sine. Entries beyond it do not form the orbit's X again, so there is
        // none to expect.
        if (w.first <= 7) {
            ASSERT_GE(r.spawns.size(), 1u);
            EXPECT_EQ(gt_hex(r.spawns.back().x), "00DAC800") << "the orbit point";
        }
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        // R9 is the lowest register mode 28 saves, and MACL comes back from the frame too.
        EXPECT_EQ(gt_hex(r.f.c.r[9]), "A5A50009");
        EXPECT_EQ(gt_hex(r.f.c.macl), "A5A500AA");
    }
    // 060A6446: the last two pops of the mode-29 release and its jump, R4 and PR as found.
    charge_rig r;
    r.f.push_arg(0xA5A5000Eu);
    r.f.push_arg(0xA5A5000Du);
    // Only R14 and R13 are still on the stack here, two words.
    const uint32_t top = r.f.c.r[15] + 8;
    r.f.c.r[4] = A;
    r.f.run_raw(0x060A6446);
    ASSERT_EQ(r.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(st103::F_060A5CAC));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[13]), "A5A5000D");
    EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(r.f.calls[0].r[15]), gt_hex(top));
}

// The releases by frame: the end first, the burst on frame 1 tick 0, the projectile on tick 16.
TEST(St103ChargerRelease, WhatEachFrameDoes) {
    // The counts tell what each moment does: a burst makes the flash and six sparks from twelve
    // draws with one sound, a projectile makes one sound and one call of F_0606F434. A tail of 0
    // means that the routine returns normally.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        int16_t timer;
        uint32_t room;
        uint32_t spawns, draws, sounds, stats;
        uint32_t tail;
    };
    const uint32_t M29 = st103::F_060A6692, M30 = st103::F_060A6968;
    const row rows[] = {
        {"29 ends on a burst frame", M29, 1, 1, 0, OBJ, 0, 0, 0, 0, game::F_0606AA00},
        {"30 ends on a projectile frame", M30, 1, 1, 16, OBJ, 0, 0, 0, 0, game::F_0606AA00},
        {"29 burst", M29, 0, 1, 0, OBJ, 7, 12, 1, 0, 0},
        {"30 burst", M30, 0, 1, 0, OBJ, 7, 12, 1, 0, 0},
        {"29 projectile", M29, 0, 1, 16, OBJ, 0, 0, 1, 1, k0::F_060082B4},
        {"30 projectile", M30, 0, 1, 16, OBJ, 0, 0, 1, 1, k0::F_060082B4},
        {"30 with no room", M30, 0, 1, 16, 0, 0, 0, 0, 0, 0},
        {"29 frame 2", M29, 0, 2, 16, OBJ, 0, 0, 0, 0, 0},
        {"30 tick 8", M30, 0, 1, 8, OBJ, 0, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r;
        // Without a free block the projectile is dropped altogether, and neither the sound nor
        // F_0606F434 follows.
        r.room = w.room;
        r.f.put8(A + act::ANIM_END, w.end);
        r.at(w.frame, w.timer);
        // Markers in the saved registers show at the tail jump that every one was restored before
        // leaving.
        for (int k = 8; k <= 14; ++k) r.f.c.r[k] = 0xA5A50000u + (uint32_t)k;
        r.run(w.entry);
        EXPECT_EQ(r.spawns.size(), w.spawns);
        EXPECT_EQ(r.draws, w.draws);
        EXPECT_EQ(r.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(r.count(game::F_0606F434), w.stats);
        if (w.tail) {
            const call_rec &t = r.f.calls.back();
            EXPECT_EQ(gt_hex(t.addr), gt_hex(w.tail));
            EXPECT_EQ(gt_hex(t.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            for (int k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(t.r[k]), gt_hex(0xA5A50000u + (uint32_t)k)) << k;
            // The setter gets the actor, the projectile's sound the number 32.
            EXPECT_EQ(t.r[4], w.tail == game::F_0606AA00 ? A : 32u);
        }
    }
}

// The burst at scale 1.0 facing -X: the flash 62.0 ahead and 70.0 up, six sparks from twelve draws
// (X: % 384 - 192, Y: & 255), and every return point; mode 30 the same 0x304 higher but its colour.
TEST(St103ChargerRelease, Burst) {
    for (const uint32_t entry : {st103::F_060A6692, st103::F_060A6968}) {
        SCOPED_TRACE(gt_hex(entry));
        const bool m30 = entry == st103::F_060A6968;
        charge_rig r;
        // Two numbers for each spark, X then Y, picked at the edges: 383 gives the top speed 191,
        // 0 gives -192, 576 wraps to 192 and so to 0. For Y, 0x1FF is masked to 255 and the result
        // negated, so a spark rises or stands still.
        r.randoms = {383, 0x1FF, 0, 0, 384 + 192, 0x80, 1000, 255, 7, 1, 100, 2};
        r.at(1, 0);
        r.run(entry);
        ASSERT_EQ(r.spawns.size(), 7u);
        const spawn_seen &fl = r.spawns[0];
        EXPECT_EQ(gt_hex(fl.x), "00C20000");
        EXPECT_EQ(gt_hex(fl.y), "003A0000");
        EXPECT_EQ(fl.scale, 0x100u);
        EXPECT_EQ(fl.action, 17u);
        EXPECT_EQ(fl.flag, 0u);
        EXPECT_EQ(fl.colour, m30 ? 0x1840u : 0x1850u);
        EXPECT_EQ(fl.bias, BIAS - 1);
        EXPECT_EQ(fl.vx, 0u);
        EXPECT_EQ(fl.ay, 0u);
        const int32_t vx[] = {191, -192, 0, 1000 % 384 - 192, 7 - 192, 100 - 192};
        const int32_t vy[] = {-255, 0, -128, -255, -1, -2};
        for (int k = 0; k < 6; ++k) {
            const spawn_seen &s = r.spawns[1 + k];
            // The drawn whole numbers are scaled by 256, so the fastest sideways speed is 0.75 in
            // 16.16.
            EXPECT_EQ((int32_t)s.vx, vx[k] * 256) << k;
            EXPECT_EQ((int32_t)s.vy, vy[k] * 256) << k;
            // The sparks get a downward pull, while the flash has none.
            EXPECT_EQ(gt_hex(s.ay), "00001000") << k;
            EXPECT_EQ(s.action, 22u);
            EXPECT_EQ(s.flag, 1u);
            // The sparks are one step to the other side of the actor's depth bias than the flash.
            EXPECT_EQ(s.bias, BIAS + 1);
            EXPECT_EQ(s.colour, fl.colour);
            EXPECT_EQ(gt_hex(s.x), "00C20000") << "the position as for the flash";
        }
        // The code holds three sparks in a row, 0x40 bytes apart, and goes through them twice. The
        // same twelve return points therefore appear two times over, between the flash and the
        // sound.
        std::vector<std::pair<uint32_t, uint32_t>> want = {{game::F_06077FFC, 0x060A6766}};
        for (int pass = 0; pass < 2; ++pass)
            for (uint32_t k = 0; k < 3; ++k) {
                const uint32_t at = 0x060A678Cu + 0x40u * k;
                want.insert(want.end(), {{k0::F_06012336, at},
                                         {k0::F_0601B86C, at + 8},
                                         {k0::F_06012336, at + 0x18},
                                         {game::F_06077FFC, at + 0x36}});
            }
        want.push_back({k0::F_060082B4, 0x060A6852});
        // Mode 30's burst has the same layout 0x304 bytes further on, so every return point moves
        // by the same amount.
        if (m30)
            for (auto &[addr, pr] : want) pr += 0x304;
        EXPECT_EQ(r.calls(), want);
        EXPECT_EQ(r.f.calls.back().r[4], 40u);
        // Call 2 is the first remainder, and 384 is its divisor.
        EXPECT_EQ(r.f.calls[2].r[0], 384u);
    }
}

// The projectile: 64.0 behind the facing at release strength 64, height 0, the mode's handler, colour,
// speed and lifetime, and its return points.
TEST(St103ChargerRelease, Projectile) {
    struct row {
        uint32_t entry;
        uint8_t facing;
        uint32_t strength;
        uint16_t scale_x;
        uint32_t x;
    };
    // The distance is the strength times the horizontal scale: 256 - 64 = 192 (0xC0), 256 + 65 =
    // 321 (0x141), and at scale 2.0 256 - 128 = 128 (0x80). A strength of 64 is what a release
    // stores at charge 0.
    const row rows[] = {
        {st103::F_060A6692, 1, 64, 0x100, 0x00C00000},
        {st103::F_060A6692, 0, 65, 0x100, 0x01410000},
        {st103::F_060A6968, 1, 64, 0x200, 0x00800000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.x);
        const bool m30 = w.entry == st103::F_060A6968;
        charge_rig r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::AX, w.strength);
        r.f.put16(A + act::SCALE_X, w.scale_x);
        // The actor is given a height other than 0, so a zero in the projectile shows that the
        // height is not copied.
        r.f.put32(A + act::HEIGHT, 0x00500000);
        r.at(1, 16);
        r.run(w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get32(OBJ + act::HEIGHT), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), "00100000");
        // Only mode 30 writes the speeds and the motion word, with 4.0 as the forward speed. In
        // mode 29 the fill must remain.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), m30 ? "00040000" : "33333333");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VHEIGHT)), m30 ? "00000000" : "33333333");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::MOTION_WORD)), m30 ? "00000000" : "33333333");
        EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), m30 ? 0x1840u : 0x1850u);
        EXPECT_EQ(r.f.get16(OBJ + act::MODE_TIMER), m30 ? 32u : 64u);
        EXPECT_EQ(r.f.get16(OBJ + 176), 0u);
        EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), BIAS + 1);
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get8(OBJ + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(OBJ + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 1u);
        // Offset 8 of the projectile points back to the actor that fired it.
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
        const uint32_t s = m30 ? 0x304 : 0;
        // The return points are again 0x304 apart, except for the call of F_0606F434, which in
        // mode 30 lies 0x320 further on.
        const std::vector<std::pair<uint32_t, uint32_t>> want = {
            {k0::F_060094F4, 0x060A6896 + s},   {k0::F_06009478, 0x060A68A2 + s},
            {game::F_0606CCFC, 0x060A68AE + s}, {game::F_0606CD04, 0x060A68B6 + s},
            {game::F_0606CD3A, 0x060A68BE + s}, {game::F_0606CD5C, 0x060A68C6 + s},
            {game::F_0606CDB8, 0x060A68CE + s}, {game::F_0606F434, m30 ? 0x060A6C58u : 0x060A6938u},
            {k0::F_060082B4, SH2_SENTINEL_PR}};
        EXPECT_EQ(r.calls(), want);
        EXPECT_EQ(r.f.calls[0].r[4], 320u);
        EXPECT_EQ(r.f.calls[1].r[4], 176u);
        EXPECT_EQ(r.f.calls[1].r[5], 528u);
        EXPECT_EQ(r.f.calls[1].r[6], 3u);
        // The handler is the slot search's fourth argument, and it is what gives the two modes
        // different projectiles.
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(m30 ? game::F_0607DBEE : game::F_0607D306));
        EXPECT_EQ(r.f.calls[5].r[4], OBJ + 120);
        EXPECT_EQ(r.f.calls[7].r[4], A);
        EXPECT_EQ(r.f.calls[7].r[5], OBJ);
    }
}

// The releases entered inside, the frame and the count local pushed.
TEST(St103ChargerRelease, InnerEntries) {
    struct row {
        uint32_t entry;
        uint32_t count;      // the local
        uint32_t first_ret;  // of the first call
        uint32_t spawns;     // the flash included where made
        uint32_t tail;       // 0: returns to the frame's PR
    };
    // The first three rows enter before the flash and so see seven objects, while 060A6A6A starts
    // at the sparks. At 060A6A98 a count of 3 leaves one pass of three to go.
    const row rows[] = {
        {0x060A66F8, 0, 0x060A6766, 7, 0},
        {0x060A672A, 0, 0x060A6766, 7, 0},
        {0x060A675C, 0, 0x060A6766, 7, 0},
        {0x060A6988, 0, 0xA5A50001, 0, game::F_0606AA00},  // the frame's PR
        {0x060A6A6A, 0, 0x060A6A90, 6, 0},
        {0x060A6A98, 3, 0x060A6AA8, 3, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        charge_rig r;
        r.at(1, 0);
        const uint32_t top = r.push_frame(9, w.count);
        // The registers the spark loop keeps: the spawn and random routines, the Y mask 255, the
        // divisor 384 and the offset -192. Every row gets them, whether or not it sets them again
        // itself.
        r.f.c.r[14] = A, r.f.c.r[13] = Q, r.f.c.r[8] = game::F_06077FFC;
        r.f.c.r[12] = k0::F_06012336, r.f.c.r[9] = 255, r.f.c.r[10] = 384, r.f.c.r[11] = 0xFFFFFF40u;
        // Stands for the remainder of the first X draw, since the last row enters after that
        // division and its first call is the Y draw.
        r.f.c.r[0] = 100;
        r.f.run_raw(w.entry);
        ASSERT_FALSE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.first_ret));
        EXPECT_EQ(r.spawns.size(), w.spawns);
        if (w.entry == 0x060A6A98) {
            EXPECT_EQ((int32_t)r.spawns[0].vx, (100 - 192) * 256) << "the draw found in R0";
        }
        // With a tail jump the registers are read from the recorded call, which shows them as the
        // setter would receive them.
        const uint32_t r14 = w.tail ? r.f.calls.back().r[14] : r.f.c.r[14];
        const uint32_t sp = w.tail ? r.f.calls.back().r[15] : r.f.c.r[15];
        EXPECT_EQ(gt_hex(r14), "A5A5000E");
        // The frame and the count must both be off the stack, by either way out.
        EXPECT_EQ(gt_hex(sp), gt_hex(top));
        if (w.tail) {
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(w.tail));
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        } else {
            EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
            EXPECT_EQ(r.count(k0::F_060082B4), 1u) << "sound 40 after the last spark";
        }
    }
    // Mode 29's standing exit ends in the shared pops of R11 to R14 (060A66C0), R2 the setter.
    charge_rig r;
    r.f.put8(A + act::ANIM_END, 1);
    for (int k = 8; k <= 14; ++k) r.f.c.r[k] = 0xA5A50000u + (uint32_t)k;
    r.run(st103::F_060A6692);
    ASSERT_EQ(r.f.calls.size(), 1u);
    // R2 still holds the address the jump went through.
    EXPECT_EQ(gt_hex(r.f.calls[0].r[2]), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[11]), "A5A5000B");
}

}  // namespace
