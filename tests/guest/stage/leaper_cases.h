// The character kind that ST013.BIN and ST021.BIN each bring at their own addresses with the same rules
// (guest/common/stage_leaper.h): its action setters, the charged move's setter, the jump arc (motion
// mode 26) and the two throws (motion mode 28). Each module's test names its entries and runs these
// cases.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// The setters in the order actions 23, 24, 161, 184, 216, 217, 218, 219, 222 (3.0), 222 (6.0).
struct stage_leaper {
    // The module's image and its entry addresses, already final, as no shift is applied here. The
    // cases index setters by position, so the order is part of the contract: row 2 expects action
    // 161 from the third entry.
    const sh2_module *m;
    uint32_t setters[10], charged, arc, throws;
};

namespace stage_leaper_cases {

constexpr uint32_t A = 0x060C1004u;  // the actor (a low byte that is not 0), over a background of 0xEE
constexpr uint32_t O = 0x060C2000u;  // a child object
// What an untouched 32-bit field reads. In the tables it means that the setter must leave the
// field alone.
constexpr uint32_t KEEP = 0xEEEEEEEEu;

// One machine for each case, with all 440 bytes of the actor at 0xEE. Fields that a body reads
// have to be set by the case, since the background counts as a large non-zero value.
struct rig {
    guest_fixture f;
    explicit rig(const sh2_module *m) : f(m) { f.fill(A, A + 440, 0xEE); }
    void stub_all(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    // The entry is used unchanged and the actor goes in r4.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// Runs each setter once and compares its calls and the fields it writes. Speeds are 16.16: row 4
// starts at 4.0 forward and -5.0 in height, with accelerations of -0.25 and 0.25.
inline void stage_leaper_Setters(const stage_leaper &K) {
    struct {
        int n;
        // carry adds F_0606C62E before the two clears, faces adds F_0606C66E after them.
        bool carry, faces;
        uint8_t action, mode;
        // A carried of 0 is a real write of 0, while KEEP means that the setter does not touch the
        // field.
        uint32_t vx, vh, ax, ah, carried;
        // True for action 184 alone, which copies FLOOR into HEIGHT; the other rows leave the
        // height as it was.
        bool on_floor;
    } rows[] = {
        {0, false, false, 23, 19, 0x60000, KEEP, KEEP, KEEP, 0, false},
        {1, false, false, 24, 21, 0xFFFA0000, 0xFFFB8000, KEEP, 0x6000, KEEP, false},
        {2, true, true, 161, 21, 0x30000, 0xFFFE0000, KEEP, 0x1400, KEEP, false},
        {3, false, false, 184, 2, KEEP, KEEP, KEEP, KEEP, 0, true},
        {4, true, true, 216, 26, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, KEEP, false},
        {5, true, true, 217, 26, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, KEEP, false},
        {6, false, false, 218, 27, 0xC0000, KEEP, 0xFFFFC000, KEEP, KEEP, false},
        {7, false, false, 219, 27, 0xC0000, KEEP, 0xFFFFC000, KEEP, KEEP, false},
        {8, false, false, 222, 28, 0x30000, KEEP, KEEP, KEEP, KEEP, false},
        {9, false, false, 222, 28, 0x60000, KEEP, KEEP, KEEP, KEEP, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(K.setters[r.n]));
        rig k(K.m);
        // The clears are stubbed: fields the row does not write keep the background.
        k.stub_all({game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E});
        // A value unlike the background, so the copy into HEIGHT can be told from an untouched
        // field.
        k.f.put32(A + act::FLOOR, 0x00500000);
        k.run(K.setters[r.n]);
        // The expected order is fixed: optional carry, the two clears, optional facing. A setter
        // that writes a speed before its clears would lose it in the real game, where they are not
        // stubs.
        std::vector<uint32_t> want;
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (r.faces) {
            EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the facing by a tail jump";
        }
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(k.f.get8(A + act::MOTION), r.mode);
        // Cleared by all ten setters, so it needs no column in the table.
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::CARRY)), gt_hex(r.carried));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), r.on_floor ? "00500000" : "EEEEEEEE");
        // The setter of action 161 alone zeroes this byte.
        EXPECT_EQ(k.f.get8(A + act::AIR_JUMPS), r.n == 2 ? 0u : 0xEEu);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), KEEP);
    }
}

// The charged move first asks F_0606D428 with 64 in r5 and starts when the low byte of the answer
// is 0. Both 1 and 0x101 refuse, since 0x101 & 0xFF is 1.
inline void stage_leaper_ChargedSetter(const stage_leaper &K) {
    for (uint32_t refused : {1u, 0x101u, 0u}) {
        SCOPED_TRACE(refused);
        rig k(K.m);
        k.stub_all({game::F_0606C5F0, game::F_0606C612});
        k.f.stub_ret(game::F_0606D428, refused);
        k.run(K.charged);
        const bool starts = (refused & 0xFF) == 0;
        ASSERT_GE(k.f.calls.size(), 1u);
        EXPECT_EQ(k.f.calls[0].addr, game::F_0606D428);
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(k.f.calls[0].r[5], 64u);
        // The question and two clears when it starts, the question alone when it is refused.
        EXPECT_EQ(k.f.calls.size(), starts ? 3u : 1u);
        if (!starts) {
            // A refusal must leave the actor exactly as it was.
            k.f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(k.f.get8(A + act::ACTION), 221u);
        EXPECT_EQ(k.f.get8(A + act::MOTION), 29u);
        // The same 64 that was passed in the question.
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 64u);
        EXPECT_EQ(k.f.get8(A + act::CROUCH), 0u);
    }
}

inline void stage_leaper_ArcTicks(const stage_leaper &K) {
    struct {
        const char *name;
        // landed goes into PHASE, and a non-zero value skips the motion. A len of 255 marks a
        // waiting frame, the kind on which the row set shows a landing.
        uint8_t landed, frame, len, end;
        // A negative vh is rising, where ax slows X. From 0 up it is falling: X stays put and ah
        // is replaced by 0x3000, so 0x3800 and 0x4000 both read 0x3000 afterwards.
        uint32_t vx, vh, ax, ah;
        uint8_t facing;
        // Slowing can carry a small speed past 0: 0x2000 - 0x4000 = -0x2000 moves X back to
        // 0x0FFE000. A speed of exactly 0 is not slowed and stays 0.
        uint32_t x, h, vx_after, vh_after, ah_after;
        // A landing adds 1 to both FRAME and PHASE and zeroes FRAME_TIMER, all checked from this
        // one flag.
        bool lands;
        uint32_t tail;  // 0: returns
    } rows[] = {
        {"frame 1 holds", 0, 1, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0x1000000, 0x400000,
         0x40000, 0xFFFB0000, 0x4000, false, 0},
        {"frame 0 holds, only the end test", 0, 0, 8, 1, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0,
         0x1000000, 0x400000, 0x40000, 0xFFFB0000, 0x4000, false, game::F_0606AA00},
        {"rising: X slows and moves", 0, 2, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0x103C000,
         0x3B4000, 0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising, facing 1, frame 200", 0, 200, 8, 0, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 1, 0x0FC4000,
         0x3B4000, 0x3C000, 0xFFFB4000, 0x4000, false, 0},
        {"rising with a speed below the slowing: backward", 0, 2, 8, 0, 0x2000, 0xFFFB0000, 0xFFFFC000,
         0x4000, 0, 0x0FFE000, 0x3B4000, 0xFFFFE000, 0xFFFB4000, 0x4000, false, 0},
        {"rising with speed 0: 0, no move", 0, 3, 8, 0, 0, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 0x1000000,
         0x3B4000, 0, 0xFFFB4000, 0x4000, false, 0},
        {"falling: gravity 0.1875, X stays", 0, 3, 8, 0, 0x40000, 0, 0xFFFFC000, 0x3800, 0, 0x1000000,
         0x403000, 0x40000, 0x3000, 0x3000, false, 0},
        {"below the floor, frame not waiting: no landing", 0, 3, 8, 0, 0x40000, 0x100000, 0, 0x4000, 0,
         0x1000000, 0x503000, 0x40000, 0x103000, 0x3000, false, 0},
        {"at the floor on a waiting frame: landing, no end test", 0, 3, 255, 1, 0x40000, 0x100000, 0, 0x4000,
         0, 0x1000000, 0x500000, 0x40000, 0x103000, 0x3000, true, game::F_0607862C},
        {"landed: only the end test", 1, 5, 255, 1, 0x40000, 0x100000, 0, 0x4000, 0, 0x1000000, 0x400000,
         0x40000, 0x100000, 0x4000, false, game::F_0606AA00},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(K.m);
        k.stub_all({game::F_0607862C, game::F_0606AA00});
        // A background of its own for the request block, so the fields the landing does not fill
        // can be checked as kept.
        k.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        k.f.put8(A + act::PHASE, r.landed);
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put8(A + act::FRAME_LEN, r.len);
        k.f.put8(A + act::ANIM_END, r.end);
        // Not 0, so the reset on landing is visible and its absence on the other rows is too.
        k.f.put16(A + act::FRAME_TIMER, 7);
        // The floor is 80.0 and the height below starts at 64.0, so crossing takes a step of at
        // least 16.0. A speed of 16.0 plus 0.1875 reaches 80.1875 (0x503000), which a landing cuts
        // back to 0x500000.
        k.f.put32(A + act::FLOOR, 0x500000);
        k.f.put32(A + act::X, 0x1000000);
        k.f.put32(A + act::HEIGHT, 0x400000);
        k.f.put32(A + act::DEPTH, 0x20000);
        k.f.put32(A + act::VX, r.vx);
        k.f.put32(A + act::VHEIGHT, r.vh);
        k.f.put32(A + act::AX, r.ax);
        k.f.put32(A + act::AHEIGHT, r.ah);
        k.f.put16(A + act::SCALE, 0x0120);
        k.f.put16(A + act::DEPTH_BIAS, 0x0033);
        k.f.put8(A + act::FACING, r.facing);
        k.run(K.arc);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), gt_hex(r.h));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), gt_hex(r.vh_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), gt_hex(r.ah_after));
        // At most one call for a tick. On the landing row the end flag is set as well, yet the
        // landing effect is the one call, so the end test is not reached.
        EXPECT_EQ(k.called(), r.tail ? std::vector<uint32_t>{r.tail} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.get8(A + act::FRAME), r.frame + (r.lands ? 1u : 0u));
        EXPECT_EQ(k.f.get8(A + act::PHASE), r.landed + (r.lands ? 1u : 0u));
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), r.lands ? 0u : 7u);
        if (!r.lands) continue;
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(q));
        EXPECT_EQ(gt_hex(k.f.get32(q + 4)), "01000000");
        // The floor and not 0x503000: the height is clamped before the request is filled.
        EXPECT_EQ(gt_hex(k.f.get32(q + 8)), "00500000");
        EXPECT_EQ(gt_hex(k.f.get32(q + 12)), "00020000");
        EXPECT_EQ(k.f.get16(q + 42), 0x0120u);
        EXPECT_EQ(k.f.get16(q + 46), 0x0033u);
        // Written as 0, since the background here is 0x77.
        EXPECT_EQ(k.f.get8(q + 55), 0u);
        EXPECT_EQ(k.f.get32(q + 0), 0x77777777u) << "other fields kept";
    }
}

// The 320-byte children's common preparation: the allocation and the five block clears.
inline void expect_child_made(const rig &k, size_t at) {
    ASSERT_GE(k.f.calls.size(), at + 7);
    EXPECT_EQ(k.f.calls[at].addr, k0::F_060094F4);
    EXPECT_EQ(k.f.calls[at].r[4], 320u);
    const call_rec &alloc = k.f.calls[at + 1];
    EXPECT_EQ(alloc.addr, k0::F_06009478);
    EXPECT_EQ(alloc.r[4], 176u);
    EXPECT_EQ(alloc.r[5], 528u);
    // The answer of the size question, for which the case's stub returns 3.
    EXPECT_EQ(alloc.r[6], 3u);
    EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607B5EA));
    // Each clear gets the start of its own block inside the child, in rising order.
    const uint32_t clears[5][2] = {{game::F_0606CCFC, O},
                                   {game::F_0606CD04, O + 76},
                                   {game::F_0606CD3A, O + 100},
                                   {game::F_0606CD5C, O + 120},
                                   {game::F_0606CDB8, O + 196}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(k.f.calls[at + 2 + i].addr, clears[i][0]);
        EXPECT_EQ(gt_hex(k.f.calls[at + 2 + i].r[4]), gt_hex(clears[i][1]));
    }
}

inline void stage_leaper_Throws(const stage_leaper &K) {
    struct {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        bool alloc;
        uint8_t end;
        // turn does not depend on facing: 0x80 for frame 4 and 0x380 for frame 6, which add up to
        // 0x400.
        uint32_t x, turn;  // x 0: no child
    } rows[] = {
        {"frame 4, facing 0", 4, 0, 0, true, 0, 0x1300000, 0x80},
        {"frame 4, facing 1", 4, 1, 0, true, 0, 0x0D00000, 0x80},
        {"frame 6, facing 0, then standing", 6, 0, 0, true, 1, 0x1400000, 0x380},
        {"frame 6, facing 1", 6, 1, 0, true, 0, 0x0C00000, 0x380},
        {"frame 4 past its first tick", 4, 0, 1, true, 0, 0, 0},
        {"frame 5", 5, 0, 0, true, 0, 0, 0},
        {"no free records: no stats, no sound", 6, 0, 0, false, 1, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(K.m);
        // The child's background is 0x55 and the actor's 0xEE, so a stray copy of an unset actor
        // field would show in the child.
        k.f.fill(O, O + 320, 0x55);
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, r.alloc ? O : 0);
        k.stub_all({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                    game::F_0606F434, k0::F_060082B4, game::F_0606AA00});
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put8(A + act::ANIM_END, r.end);
        k.f.put8(A + act::FACING, r.facing);
        k.f.put32(A + act::X, 0x1000000);
        k.f.put32(A + act::HEIGHT, 0x500000);
        k.f.put32(A + act::DEPTH, 0x30000);
        // Set so that two things can be checked: the actor stays where it is, and the child
        // receives the speed at +136.
        k.f.put32(A + act::VX, 0x60000);
        k.f.put16(A + act::SCALE, 0x100);
        k.f.put16(A + act::DEPTH_BIAS, 0x21);
        k.f.put8(A + act::BIT, 3);
        k.f.put8(A + act::SAVED_SIDE, 4);
        k.run(K.throws);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "01000000") << "the speed does not move the actor";
        std::vector<uint32_t> want;
        // A tick that tries makes the two allocator calls even if no record is free.
        const bool tries = r.timer == 0 && (r.frame == 4 || r.frame == 6);
        if (tries) want = {k0::F_060094F4, k0::F_06009478};
        if (r.x)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                     game::F_0606CDB8, game::F_0606F434, k0::F_060082B4});
        // The end test comes after the throw, so one tick can do both; a failed allocation does
        // not skip it either.
        if (r.end == 1) want.push_back(game::F_0606AA00);
        EXPECT_EQ(k.called(), want);
        if (r.end == 1) {
            EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A)) << "standing, by a tail jump";
        }
        if (!r.x) {
            // The child's X keeps its background when nothing was spawned.
            EXPECT_EQ(k.f.get32(O + 124), 0x55555555u);
            continue;
        }
        expect_child_made(k, 0);
        // Calls 7 and 8 follow the seven of the preparation: first F_0606F434 with actor and
        // child, then the sound, number 34.
        EXPECT_EQ(gt_hex(k.f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[7].r[5]), gt_hex(O));
        EXPECT_EQ(k.f.calls[8].r[4], 34u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(k.f.get8(O + 86), 10u);
        EXPECT_EQ(k.f.get8(O + 186), 1u);
        EXPECT_EQ(k.f.get8(O + 263), 35u);
        EXPECT_EQ(k.f.get16(O + 160), 0x1880u);
        EXPECT_EQ(gt_hex(k.f.get32(O + 124)), gt_hex(r.x));
        // 24.0, which is 56.0 less than the actor's 80.0.
        EXPECT_EQ(gt_hex(k.f.get32(O + 128)), "00180000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 132)), "00030000");
        EXPECT_EQ(gt_hex(k.f.get32(O + 136)), "00060000");
        // The clears are stubbed, so these zeros are written by the throw itself.
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(k.f.get32(O + off), 0u) << off;
        // 1.5, where the actor's scale is 1.0.
        EXPECT_EQ(k.f.get16(O + 164), 0x180u);
        EXPECT_EQ(k.f.get16(O + 174), 0x21u);
        EXPECT_EQ(k.f.get16(O + 176), r.turn);
        EXPECT_EQ(k.f.get16(O + 182), 64u);
        EXPECT_EQ(k.f.get8(O + 187), r.facing);
        // This and +261 are the actor's BIT and SAVED_SIDE, given different values above so that a
        // swap would fail.
        EXPECT_EQ(k.f.get8(O + 259), 3u);
        EXPECT_EQ(k.f.get8(O + 261), 4u);
    }
}

}  // namespace stage_leaper_cases
