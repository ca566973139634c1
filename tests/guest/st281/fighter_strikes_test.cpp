// The fighter kind's striking modes 27 and 28: the child on the tick their frame begins (its set-up calls
// and fields, 16.0 times the horizontal scale ahead), the shake with or without a child, the ends of the
// animation, and the entries inside the routines.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, CH = 0x060C4000u;
// In the order the routines call them. The tests compare whole sequences, so this order is part of
// what is checked.
const std::vector<uint32_t> SET_UP = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                      game::F_0606CDB8};

struct strike_rig {
    guest_fixture f{&st281_module};
    explicit strike_rig(uint32_t child) {
        f.fill(A, A + 440, 0);
        // Filled with 0xEE rather than 0, so a zero found later in the child must have been
        // written by the routine.
        f.fill(CH, CH + 320, 0xEE);
        f.stub_ret(k0::F_060094F4, 3);
        // The allocation's answer, and 0 means that there is no room for a child.
        f.stub_ret(k0::F_06009478, child);
        for (uint32_t a : SET_UP) f.stub(a);
        for (uint32_t a : {game::F_0606F06C, game::F_0606AA36, game::F_0606AA00}) f.stub(a);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00300000);
        // 0x100 is a horizontal scale of 1.0, so the child is placed a full 16.0, or 0x00100000,
        // from the actor.
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE, 0x0123);
    }
    // Leaves out the two kernel calls of the allocation, which are made even when no child
    // results, so the rest can be compared as a plain sequence.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_060094F4 && k.addr != k0::F_06009478) v.push_back(k.addr);
        return v;
    }
    // Points into the list of calls, so it holds as long as nothing more is run on the same rig.
    const call_rec *shake() const {
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606F06C) return &k;
        return nullptr;
    }
};

TEST(St281FighterStrikes, ByFrame) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        int16_t tick;
        uint32_t child;
        bool made;
        // A strength of 0 means that no shake is expected. The value is what the child gets at
        // +156, and it is compared when a child is made.
        uint32_t strength, value, x;
        uint32_t tail;
    };
    const uint32_t M27 = st281::F_060A0B90, M28 = st281::F_060A0CAC;
    // Facing 0 puts the child at 0x01000000 + 0x00100000 = 0x01100000 and facing 1 at 0x00F00000.
    // The two modes share the set-up but differ in the frame, 4 against 3, the strength, 16
    // against 8, and the value, 64 against 32.
    const row rows[] = {
        {"27: frame 4 tick 0, facing 0", M27, 4, 0, 0, 0, CH, true, 16, 64, 0x01100000, 0},
        {"27: facing 1: 16.0 the other way", M27, 4, 1, 0, 0, CH, true, 16, 64, 0x00F00000, 0},
        {"27: frame 4 tick 1: nothing", M27, 4, 0, 0, 1, CH, false, 0, 0, 0, 0},
        {"27: frame 3: nothing", M27, 3, 0, 0, 0, CH, false, 0, 0, 0, 0},
        {"27: no room: the shake all the same", M27, 4, 0, 0, 0, 0, false, 16, 0, 0, 0},
        {"27: the end: action 18", M27, 4, 0, 1, 0, CH, false, 0, 0, 0, game::F_0606AA36},
        {"28: frame 3 tick 0", M28, 3, 0, 0, 0, CH, true, 8, 32, 0x01100000, 0},
        {"28: never at frame 4", M28, 4, 0, 0, 0, CH, false, 0, 0, 0, 0},
        {"28: the end: action 16", M28, 3, 0, 1, 0, CH, false, 0, 0, 0, game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        strike_rig r(w.child);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.tick);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        // The end of the animation comes before the frame test. Both of these rows also meet the
        // frame and tick for a child, yet the setter is the one call made, by a tail jump.
        if (w.tail) {
            EXPECT_EQ(r.called(), std::vector<uint32_t>{w.tail});
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(r.f.entry.pr));
            continue;
        }
        const call_rec *s = r.shake();
        ASSERT_EQ(s != nullptr, w.strength != 0);
        if (s) {
            EXPECT_EQ(gt_hex(s->r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(s->r[5], w.strength);
            EXPECT_EQ(s->r[6], 64u);
        }
        // The shake has been checked by now. Without a child there are no fields to look at.
        if (!w.made) continue;
        std::vector<uint32_t> want = SET_UP;
        want.push_back(game::F_0606F06C);
        EXPECT_EQ(r.called(), want);
        // Each set-up call gets its own block inside the child in R4, the first one the child
        // itself.
        const uint32_t blocks[] = {CH, CH + 76, CH + 100, CH + 120, CH + 196};
        // The first two recorded calls are the allocation, so the set-up calls begin at index 2.
        // The second of the pair carries the address of F_0607C074 in R7.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(r.f.calls[2 + i].r[4]), gt_hex(blocks[i]));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(game::F_0607C074));
        EXPECT_EQ(r.f.get8(CH + 108), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(CH + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(CH + act::HEIGHT)), gt_hex(0x00200000u));
        EXPECT_EQ(gt_hex(r.f.get32(CH + act::DEPTH)), gt_hex(0x00300000u));
        // Five long words that the routine clears itself, as the set-up calls are stubs and write
        // nothing.
        for (uint32_t off = 136; off <= 152; off += 4) EXPECT_EQ(r.f.get32(CH + off), 0u) << off;
        EXPECT_EQ(r.f.get32(CH + 156), w.value);
        EXPECT_EQ(r.f.get16(CH + 160), 0x1870u);
        EXPECT_EQ(r.f.get16(CH + 164), 0x0123u);
        EXPECT_EQ(r.f.get16(CH + 182), 32u);
        EXPECT_EQ(r.f.get8(CH + 186), 0u);
        EXPECT_EQ(r.f.get8(CH + 187), w.facing);
        // The same 27 is expected for the children of both modes.
        EXPECT_EQ(r.f.get8(CH + 263), 27u);
    }
}

// The entries inside (R13 = the actor, R14 = the child, the four saves pushed): 060A0C18 from the last
// set-up call, 060A0C7E the common end with R3, 060A0D06 the frame test from R0, 060A0D16 the allocation.
TEST(St281FighterStrikes, Entries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r3;
        uint8_t frame;
        std::vector<uint32_t> calls;
        uint32_t value;
    };
    const std::vector<uint32_t> ALL = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                       game::F_0606CD5C, game::F_0606CDB8, game::F_0606F06C};
    // The value at +156 shows which path was taken. 060A0C18 leads to mode 27's 64, while 060A0D06
    // and 060A0D16 lead to mode 28's 32. 060A0C7E stores R3 as given, and the wrong frame leaves
    // the 0xEE filling. For the frame test R0 holds the offset of the frame, not its value.
    const row rows[] = {
        {"0C18: the last set-up call, then the fields",
         0x060A0C18,
         0,
         0,
         0,
         {game::F_0606CDB8, game::F_0606F06C},
         64},
        {"0C7E: +156 from R3", 0x060A0C7E, 0, 0x77, 0, {game::F_0606F06C}, 0x77},
        {"0D06: the frame test from R0", 0x060A0D06, act::FRAME, 0, 3, ALL, 32},
        {"0D06: another frame", 0x060A0D06, act::FRAME, 0, 2, {}, 0xEEEEEEEE},
        {"0D16: the allocation", 0x060A0D16, 0, 0, 0, ALL, 32},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        strike_rig r(CH);
        r.f.put8(A + act::FRAME, w.frame);
        const uint32_t canary[2] = {r.f.c.r[14], r.f.c.r[13]};
        // Four long words as the routines leave them: R14, R13, PR and one more, which is given as
        // 0. The return must take all four off again.
        r.f.push_arg(canary[0]);
        r.f.push_arg(canary[1]);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[13] = A, r.f.c.r[14] = CH, r.f.c.r[0] = w.r0, r.f.c.r[3] = w.r3;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], sp + 16);
        EXPECT_EQ(r.f.c.r[14], canary[0]);
        EXPECT_EQ(r.f.c.r[13], canary[1]);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(CH + 156)), gt_hex(w.value));
    }
}

}  // namespace
