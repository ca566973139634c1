// Kind B's debris burst (mode 29) and throw (mode 34): when objects are made, their fields, no room in
// the task table, and the end of either move.
#include <vector>

#include "kind_b_rig.h"

namespace {

// Runs kind B's two object-making moves with their calls stubbed, then inspects the object they
// filled in. The rig offers one block at T as the allocator's answer, or 0 for a full table, and
// fills it with 0xEE so that a field nobody wrote is recognisable. Random draws are scripted,
// which makes every position and speed exact. Call order is compared as a list, since the moves
// must allocate before they clear and clear before they store.
constexpr uint32_t A = moves_kind_b_rig::A, T = 0x060C2000u;
using V = std::vector<uint32_t>;

// A kind B rig with an actor of known position and scale, and stubs for what the two moves call.
// The stubbed clearing routines do nothing, so a zero found in the object was stored by the move
// itself.
struct emit_rig : moves_kind_b_rig {
    // Passing 0 for taken makes the allocator stub report that there is no room.
    explicit emit_rig(uint32_t taken = T) {
        // 320 bytes is also the size the moves are expected to pass when they ask for an object.
        f.fill(T, T + 320, 0xEE);
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434})
            f.stub(s);
        // Absolute value of R4. Negating as unsigned keeps 0x80000000 defined; it comes back
        // unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The divisor is in R0 and the dividend in R1, so R1 = 7 with R0 = 2 gives 1.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The 3 is a marker that must turn up again in R6 of the allocation call.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, taken);
        // Positions are 16.16 fixed point: X is 256.0, height 128.0 and depth 48.0.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 0x21);
        f.put8(A + act::SAVED_SIDE, 0x43);
        // Not negative, so the end of a move leads to standing unless a test overrides it.
        f.put16(A + act::GAUGE, 10);
    }
    V order() const {
        V v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // Gives the first matching call, or null if there was none. The pointer refers into the rig's
    // own call list, so it must not outlive the rig.
    const call_rec *find(uint32_t a) const {
        for (const call_rec &c : f.calls)
            if (c.addr == a) return &c;
        return nullptr;
    }
};

// The order matters: the tests splice this list into the exact sequence of calls they expect.
const V CLEARERS = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8};

// The burst: a debris object on every even count of the move's counter before step 16, none on odd
// counts, none from step 16 on; the counter counts on in each case, and with no room as well.
TEST(St05vsKindBEmit, BurstEveryOtherFrameAndCounts) {
    struct row {
        const char *name;
        uint16_t counter;
        uint8_t step;
        uint32_t taken;
        bool object;
    };
    // Counter 6 at step 15 passes both tests, as 6 % 2 is 0 and 15 is below 16. Counter 8 is even
    // too, but step 16 alone rules the object out.
    const row rows[] = {{"first frame of the move", 0, 0, T, true},
                        {"odd count", 1, 3, T, false},
                        {"even count", 6, 15, T, true},
                        {"step 16", 8, 16, T, false},
                        {"no room", 2, 4, 0, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        emit_rig r(w.taken);
        r.f.random_script({0, 0, 0, 0});
        r.f.put16(A + act::MODE_TIMER, w.counter);
        r.f.put8(A + act::FRAME, w.step);
        r.run(0x0609EB9A);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.counter + 1u);
        // Without an object the parent field still holds 0xEEEEEEEE, which differs from A.
        EXPECT_EQ(r.f.get32(T + obj::PARENT) == A, w.object);
        // Four draws go into each object, and none is spent when the allocation fails.
        EXPECT_EQ(r.f.draws(), w.object ? 4 : 0);
        // The remainder is taken in every row, even at step 16, so the step limit does not cut it
        // short.
        const call_rec *rem = r.find(k0::F_0601B7A4);
        ASSERT_NE(rem, nullptr);
        EXPECT_EQ(rem->r[1], w.counter);
        EXPECT_EQ(rem->r[0], 2u);
        // Nothing may follow a failed allocation: clearing or storing would go through a null
        // object pointer.
        if (w.taken == 0) {
            EXPECT_EQ(r.order(), (V{k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478}));
        }
    }
}

// The debris object's fields: the spread dx (-16..15) mirrored by the facing and dy (16..79) above the
// actor, in units of its scale, the random speeds, the copied bytes and the owner; the stat copy last.
TEST(St05vsKindBEmit, DebrisFields) {
    // With draws of 0, dx is -16 and dy is 16: X is 0x0100 - 0x10 = 0x00F0 whole units, or 0x0110
    // when facing 1 mirrors dx, and height is 0x80 - 0x10 = 0x70. In the last row 0x3F keeps its
    // low five bits, 31, so dx is 15 and X is 0x00F1. The X speed is the draw's low 19 bits minus
    // 0x40000, not mirrored; the vertical speed is minus the draw's low 18 bits, so it never
    // points down.
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t r1, r2, r3, r4;
        uint32_t x, height, vx, vheight;
    };
    // clang-format off
    const row rows[] = {
        {"facing 0, the lowest draws", 0, 0, 0, 0, 0, 0x00F00000, 0x00700000, 0xFFFC0000, 0},
        {"facing 1, the lowest draws", 1, 0, 0, 0, 0, 0x01100000, 0x00700000, 0xFFFC0000, 0},
        {"facing 0, masked high draws", 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x010F0000, 0x00310000, 0x0003FFFF, 0xFFFC0001},
        {"facing 1, masked high draws", 1, 0x0000003F, 0x000000C0, 0x00040000, 0x00010000, 0x00F10000, 0x00700000, 0, 0xFFFF0000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        emit_rig r;
        r.f.random_script({w.r1, w.r2, w.r3, w.r4});
        r.f.put8(A + act::FACING, w.facing);
        r.run(0x0609EB9A);
        V want = {k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478};
        want.insert(want.end(), CLEARERS.begin(), CLEARERS.end());
        // Each draw is followed by an absolute value. The mask has to come first: 0xFFFFFFFF made
        // absolute before masking would be 1, not the 31 that the third row needs.
        for (int i = 0; i < 4; ++i) want.insert(want.end(), {k0::F_06012336, k0::F_0601BBBC});
        want.push_back(game::F_0606F434);
        EXPECT_EQ(r.order(), want);
        const call_rec *alloc = r.find(k0::F_06009478);
        EXPECT_EQ(alloc->r[4], 176u);
        EXPECT_EQ(alloc->r[5], 528u);
        EXPECT_EQ(alloc->r[6], 3u);
        EXPECT_EQ(gt_hex(alloc->r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(r.find(k0::F_060094F4)->r[4], 320u);
        EXPECT_EQ(gt_hex(r.f.get32(T + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(T + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(T + act::DEPTH)), "00300000");
        EXPECT_EQ(gt_hex(r.f.get32(T + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(T + act::VHEIGHT)), gt_hex(w.vheight));
        for (uint32_t o : {act::VDEPTH, act::AX, act::MOTION_WORD}) EXPECT_EQ(r.f.get32(T + o), 0u) << o;
        EXPECT_EQ(r.f.get32(T + act::AHEIGHT), 0x4000u);
        EXPECT_EQ(r.f.get8(T + act::ACTION), 75u);
        EXPECT_EQ(r.f.get8(T + act::MOTION), 51u);
        EXPECT_EQ(r.f.get8(T + act::KIND), 0u);
        EXPECT_EQ(r.f.get16(T + act::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get16(T + act::SCALE), 0x200u);
        // One more than the actor's own bias of 7.
        EXPECT_EQ(r.f.get16(T + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(T + 182), 64u);
        EXPECT_EQ(r.f.get8(T + act::FACING), w.facing);
        // 0x21 and 0x43 match neither zero nor the 0xEE filling, so they can only have been copied
        // from the actor.
        EXPECT_EQ(r.f.get8(T + act::BIT), 0x21u);
        EXPECT_EQ(r.f.get8(T + act::SAVED_SIDE), 0x43u);
        EXPECT_EQ(gt_hex(r.f.get32(T + 8)), gt_hex(A));
        // Actor as source in R4 and object as destination in R5.
        const call_rec &stats = r.f.calls.back();
        EXPECT_EQ(stats.r[4], A);
        EXPECT_EQ(stats.r[5], T);
    }
}

// The throw: one object on the first frame of steps 3 and 5 only, 36.0 ahead of and above the thrower
// at half its scale, moving at 16.0; none when there is no room.
TEST(St05vsKindBEmit, ThrowOnStepsThreeAndFive) {
    struct row {
        const char *name;
        uint8_t step, facing;
        uint16_t tick;
        uint32_t taken;
        uint16_t scale;
        bool object;
        uint32_t x;
    };
    // 36.0 is 0x24, so X is 0x0100 + 0x24 = 0x0124 facing 0 and 0x0100 - 0x24 = 0x00DC facing 1.
    // The scale of 0x0101 leaves that distance alone and is there for the halving.
    const row rows[] = {{"step 3, facing 0", 3, 0, 0, T, 0x0100, true, 0x01240000},
                        {"step 5, facing 1", 5, 1, 0, T, 0x0101, true, 0x00DC0000},
                        {"step 3, later frame", 3, 0, 1, T, 0x0100, false, 0},
                        {"step 4", 4, 0, 0, T, 0x0100, false, 0},
                        {"no room", 5, 0, 0, 0, 0x0100, false, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        emit_rig r(w.taken);
        r.f.put8(A + act::FRAME, w.step);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, w.scale);
        // Planted so that the check at the end can tell whether the move writes the action byte.
        r.f.put8(T + act::ACTION, 0x5C);
        r.run(0x0609EE94);
        if (!w.object) {
            // Of the rows without an object, only the one with no room gets as far as asking for
            // it; the others must make no call at all.
            EXPECT_EQ(r.order(), w.tick == 0 && w.step == 5 ? (V{k0::F_060094F4, k0::F_06009478}) : V{});
            EXPECT_EQ(r.f.get32(T + act::X), 0xEEEEEEEEu);
            continue;
        }
        V want = {k0::F_060094F4, k0::F_06009478};
        want.insert(want.end(), CLEARERS.begin(), CLEARERS.end());
        EXPECT_EQ(r.order(), want);
        EXPECT_EQ(gt_hex(r.find(k0::F_06009478)->r[7]), gt_hex(game::F_0607C074));
        EXPECT_EQ(gt_hex(r.f.get32(T + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(T + act::HEIGHT)), "005C0000");
        EXPECT_EQ(gt_hex(r.f.get32(T + act::DEPTH)), "00300000");
        // The same positive speed for either facing: only the start position is mirrored.
        EXPECT_EQ(gt_hex(r.f.get32(T + act::VX)), "00100000");
        for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
            EXPECT_EQ(r.f.get32(T + o), 0u) << o;
        EXPECT_EQ(r.f.get32(T + act::MOTION_WORD), 32u);
        EXPECT_EQ(r.f.get16(T + 182), 16u);
        EXPECT_EQ(r.f.get8(T + act::KIND), 0u);
        EXPECT_EQ(r.f.get8(T + act::MOTION), 28u);
        EXPECT_EQ(r.f.get8(T + act::BOX_PAT), 4u);
        EXPECT_EQ(r.f.get16(T + act::COLOUR), 0x1870u);
        EXPECT_EQ(r.f.get8(T + act::FACING), w.facing);
        // The division drops the odd bit: 0x0101 / 2 is 0x80.
        EXPECT_EQ(r.f.get16(T + act::SCALE), w.scale / 2u);
        EXPECT_EQ(r.f.get8(T + act::ACTION), 0x5Cu) << "the action is the initialisers'";
        EXPECT_EQ(r.f.get32(T + 8), 0xEEEEEEEEu) << "no owner stored";
    }
}

// Either move at the end of its animation: action 9 when the points are negative (even with no object
// made), else standing; the counter does not count.
TEST(St05vsKindBEmit, EndStandsOrIsExhausted) {
    for (uint32_t entry : {0x0609EB9Au, 0x0609EE94u}) {
        // 0xFFF1 is -15 as a signed halfword. Zero points are not negative, so that row stands.
        for (const auto &[points, to] :
             {std::pair{uint16_t{0xFFF1}, game::F_0606C4EC}, std::pair{uint16_t{0}, game::F_0606AA00}}) {
            SCOPED_TRACE(gt_hex(entry) + " points " + std::to_string((int16_t)points));
            emit_rig r;
            r.f.put8(A + act::ANIM_END, 1);
            r.f.put8(A + act::FRAME, 3);
            r.f.put16(A + act::GAUGE, points);
            // Counter 4 at step 3 would otherwise make a debris object, so the single expected
            // call shows that the animation's end is tested first.
            r.f.put16(A + act::MODE_TIMER, 4);
            r.run(entry);
            EXPECT_EQ(r.order(), V{to});
            EXPECT_EQ(r.f.calls[0].r[4], A);
            // The return address is already the caller's again, so the frame was popped before the
            // jump.
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR) << "a tail call";
            EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 4u);
        }
    }
}

// The throw's inner entries, with the frame pushed: the object stores from +182 on (0609EF50) and the
// last stores alone (0609EFBA).
TEST(St05vsKindBEmit, ThrowInnerEntries) {
    for (uint32_t entry : {0x0609EF50u, 0x0609EFBAu}) {
        SCOPED_TRACE(gt_hex(entry));
        emit_rig r;
        // Copied before the pushes, to compare with the registers the exit restores.
        const sh2_ctx caller = r.f.c;
        // Pushes in the order of the routine's own save table; PR and MACL have codes of their own
        // because they are not general registers.
        for (int k = 0; k < st05vs::SAVES_0609EE94.n; ++k) {
            const uint8_t s = st05vs::SAVES_0609EE94.code[k];
            r.f.push_arg(s == SH2_PR ? caller.pr : s == SH2_MACL ? caller.macl : caller.r[s]);
        }
        // A decoy: the run can end at the sentinel only if the return address is taken from the
        // frame.
        r.f.c.pr = 0x0609FFF0u;
        // The values the skipped code would have left: actor, object, the offset used for the
        // speed store, a zero, and the 32 that ends up in the motion word.
        r.f.c.r[13] = A, r.f.c.r[14] = T, r.f.c.r[0] = act::VX, r.f.c.r[4] = 0, r.f.c.r[3] = 32;
        r.f.put8(A + act::FACING, 1);
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.c.r[13], caller.r[13]);
        EXPECT_EQ(r.f.c.r[14], caller.r[14]);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get32(T + act::MOTION_WORD), 32u);
        EXPECT_EQ(r.f.get8(T + act::FACING), 1u);
        EXPECT_EQ(r.f.get16(T + act::SCALE), 0x80u);
        // The later entry lies past this store and the speed store, so both fields keep their
        // filling.
        EXPECT_EQ(r.f.get16(T + 182), entry == 0x0609EF50u ? 16u : 0xEEEEu);
        EXPECT_EQ(r.f.get32(T + act::VX), entry == 0x0609EF50u ? 0x100000u : 0xEEEEEEEEu);
    }
}

}  // namespace
