// The motion step of the stage's own kind: the burst of action 3 and its four part objects, the ground
// dust and its conditions, the move table's dispatch and the re-choice; the callees stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// A motion_rig clears one actor record, stubs the routines the motion step calls and answers
// random, sine, remainder and allocation calls with values simple enough to work out by hand; a
// test then adjusts the record and calls run(). The step handles the burst and the ground dust
// first, then dispatches the move by mode, and last may choose again. Most tests use mode 4, which
// reaches the common step without the move table, to look at the other parts alone. Effect
// requests go through the one shared record D, part objects into the memory at OBJ.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ = 0x060C4000u;  // the n-th allocation answers OBJ + 0x200 n
constexpr uint32_t D = game::SPAWN_REQUEST;

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

struct motion_rig {
    guest_fixture f{&st301_module};
    // Answers for the random routine, in order; when they run out it answers 0 and drawn stops
    // counting.
    std::vector<uint32_t> randoms;
    size_t drawn = 0;
    // fail_alloc is the number, from 0, of the allocation to refuse; -1 refuses none.
    int allocs = 0, fail_alloc = -1;
    explicit motion_rig(uint8_t mode = 0) {
        st301_runtime(f);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, mode);
        f.put8(A + act::ACTION, 1);  // no dust unless a test asks
        f.put8(A + act::KIND, 57);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::FRAME_TIMER, 5);
        for (uint32_t a :
             {game::F_0606943C, st301::F_0609C630, st301::F_0609D7CA, game::F_06077FFC, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(a);
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < randoms.size() ? randoms[drawn++] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Remainder of R1 by the divisor in R0; a zero divisor answers 0, as the host would
        // otherwise divide by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Sine and cosine: half the angle and 1000 less the angle, as signed halfwords.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)c.r[4] / 2; });
        f.stub(k0::F_06009772,
               [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(1000 - (int32_t)c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        // A refused request uses up its number too, so with fail_alloc = 1 the objects lie at OBJ,
        // OBJ + 0x400 and OBJ + 0x600.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            const int n = allocs++;
            c.r[0] = n == fail_alloc ? 0 : OBJ + 0x200 * n;
        });
    }
    void run() {
        f.c.r[4] = A;
        f.run(st301::F_0609C69A);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St301Motion, MoveTableDispatch) {
    struct row {
        const char *name;
        uint8_t mode;
        int16_t v;  // the table's value for the mode (not written for modes outside 5..41)
        // ret is the return address seen by the routine, and so tells apart call sites of the same
        // routine: the common step returns to 0x0609CE30 for modes outside the table and to
        // 0x0609CF70 from its own block.
        uint32_t routine, ret;
    };
    const uint32_t M = game::F_0606943C;
    const row rows[] = {
        {"mode 4: the common step, no table", 4, 124, M, 0x0609CE30},
        {"mode 42", 42, 124, M, 0x0609CE30},
        {"mode 0", 0, 124, M, 0x0609CE30},
        {"mode 255", 255, 124, M, 0x0609CE30},
        {"mode 5, the first block", 5, 124, st301::F_0609A4FC, 0x0609CEBC},
        {"mode 41, the beam", 41, 294, st301::F_0609BAF0, 0x0609CF66},
        {"a block of the common step falls into the re-choice", 20, 304, M, 0x0609CF70},
        {"the fan shot", 12, 164, st301::F_0609A99C, 0x0609CEE4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r(w.mode);
        // Mode 5 is entry 0 of a halfword table, so mode 12 uses entry 7 at +14. The values are
        // byte offsets of the call blocks: 294 - 124 = 0xAA, the distance from 0x0609CEBC to
        // 0x0609CF66.
        if (w.mode >= 5 && w.mode <= 41) r.f.put16(st301::MOVE_TABLE + 2 * (w.mode - 5), (uint16_t)w.v);
        if (w.routine != M) r.f.stub(w.routine);
        r.run();
        const auto got = calls_to(r.f, w.routine);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(gt_hex(got[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(got[0].pr), gt_hex(w.ret));
    }
    // A value that is not a call block continues at the table's base plus the value.
    motion_rig u(6);
    u.f.put16(st301::MOVE_TABLE + 2, 130);
    // The jump is expected to end in a miss, whose address is the result to check.
    u.f.allow_miss(st301::MOVE_BASE + 130);
    u.f.c.r[4] = A;
    u.f.run_raw(st301::F_0609C69A);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st301::MOVE_BASE + 130));
}

// The flag is used up: 1 runs the choice once and is reset to 0, while 0, 2 and -1 start nothing
// and stay as they were.
TEST(St301Motion, ReChoiceOnlyForFlagOne) {
    for (const int8_t flag : {1, 0, 2, -1}) {
        SCOPED_TRACE(flag);
        motion_rig r(4);
        r.f.put8(A + act::RERUN, (uint8_t)flag);
        r.run();
        EXPECT_EQ(r.count(st301::F_0609C630), flag == 1 ? 1u : 0u);
        EXPECT_EQ((int8_t)r.f.get8(A + act::RERUN), flag == 1 ? 0 : flag);
        const auto order = r.f.calls;
        if (flag == 1) {
            EXPECT_EQ(order.back().addr, st301::F_0609C630) << "after the move";
        }
    }
}

TEST(St301Motion, GroundDustConditionsAndRecord) {
    struct row {
        const char *name;
        int32_t above;  // floor - height
        uint8_t action;
        int16_t health, ticks;
        bool dust;
    };
    // Each condition is tried at its edge. The height limit is exclusive, 0x400000 fails and
    // 0x3FFFFF passes; action 15 fails and 16 passes; health 0 still passes; and ticks must be a
    // multiple of 4 of either sign, so -4 passes and -1 fails.
    const row rows[] = {
        {"on the floor", 0, 16, 0, 0, true},
        {"64.0 above: none", 0x400000, 16, 0, 0, false},
        {"just below 64.0 above", 0x3FFFFF, 16, 0, 0, true},
        {"action 15: none", 0, 15, 0, 0, false},
        {"defeated: none", 0, 16, -1, 0, false},
        {"ticks 4", 0, 20, 0, 4, true},
        {"ticks -4", 0, 20, 0, -4, true},
        {"ticks 3: none", 0, 20, 0, 3, false},
        {"ticks -1: none", 0, 20, 0, -1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r(4);
        r.f.put32(A + act::FLOOR, 0x01000000);
        r.f.put32(A + act::HEIGHT, 0x01000000 - w.above);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put32(A + act::DEPTH, 0x00300000);
        r.f.put8(A + act::FACING, 1);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::POINTS, (uint16_t)w.health);
        r.f.put16(A + act::TICKS, (uint16_t)w.ticks);
        r.f.fill(D, D + 56, 0xEE);
        // The upper half of the first draw must be dropped. The second is taken modulo 80, which
        // makes 79 the largest radius and turns the 80 of the last case into 0.
        r.randoms = {0xFFFF03FFu, 79};  // angle 0x3FF, radius 79
        r.run();
        EXPECT_EQ(r.drawn, w.dust ? 2u : 0u) << "two draws per dust object";
        EXPECT_EQ(r.count(game::F_06077FFC), w.dust ? 1u : 0u);
        if (!w.dust) continue;
        // s = 511, c = -23, q = 0x4000 / 79 = 207: sx = 2, cz = 0.
        EXPECT_EQ(gt_hex(r.f.get32(D + 4)), gt_hex(0x00500000 + (0x100 * 2 << 8)));
        EXPECT_EQ(gt_hex(r.f.get32(D + 8)), gt_hex(0x01000000 - w.above));
        EXPECT_EQ(gt_hex(r.f.get32(D + 12)), "00300000");
        for (uint32_t o = 16; o <= 28; o += 4) EXPECT_EQ(r.f.get32(D + o), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(D + 32)), "FFFFF000");
        EXPECT_EQ(r.f.get32(D + 36), 0u);
        EXPECT_EQ(r.f.get16(D + 40), 64u);
        EXPECT_EQ(r.f.get16(D + 42), 256u);
        EXPECT_EQ(r.f.get8(D + 52), 75u);
        EXPECT_EQ(r.f.get8(D + 54), 2u);
        // The actor's COLOUR is 0 in this rig, so the value is not a copy of it.
        EXPECT_EQ(r.f.get16(D + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(D + 55), 1u);
        EXPECT_EQ(r.f.get16(D + 46), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(D + 0)), "EEEEEEEE") << "the owner of the previous use";
        EXPECT_EQ(r.f.get8(D + 53), 0xEEu);
    }
    // A radius of 0: the quotients are 0 and the dust lies at the actor.
    motion_rig z(4);
    z.f.put8(A + act::ACTION, 16);
    z.f.put32(A + act::X, 0x00500000);
    z.f.put32(A + act::DEPTH, 0x00300000);
    z.randoms = {0x10, 80};
    z.run();
    EXPECT_EQ(gt_hex(z.f.get32(D + 4)), "00500000");
    EXPECT_EQ(gt_hex(z.f.get32(D + 12)), "00300000");
}

// The burst fires in action 3, frame 3, when the frame timer is 0. Kind 57 then also makes four
// part objects, and each keeps the action of its place: when the second allocation fails, 253 is
// missing and the later ones are not renumbered.
TEST(St301Motion, BurstAndThePartObjects) {
    struct row {
        const char *name;
        int16_t timer;
        uint8_t kind;
        int fail;
        size_t requests;
        std::vector<uint32_t> actions;  // of the objects made, in order
    };
    const row rows[] = {
        {"frame timer 1: nothing", 1, 57, -1, 0, {}},
        {"kind 56: only the request", 0, 56, -1, 1, {}},
        {"kind 57: the four objects", 0, 57, -1, 1, {252, 253, 254, 255}},
        {"the second allocation fails", 0, 57, 1, 1, {252, 254, 255}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r(4);
        r.fail_alloc = w.fail;
        r.f.put8(A + act::ACTION, 3);
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        r.f.put8(A + act::KIND, w.kind);
        r.f.put32(A + act::X, 0x00800000);
        r.f.put32(A + act::HEIGHT, 0x00A00000);
        r.f.put32(A + act::DEPTH, 0x00100000);
        r.f.put16(A + act::COLOUR, 0x1840);
        r.f.put16(A + act::SCALE, 0x180);
        r.f.put16(A + act::SCALE_X, 0x40);
        r.f.put16(A + act::SCALE_Y, 0x20);
        r.f.put16(A + act::DEPTH_BIAS, 7);
        r.f.put8(A + act::SLOT, 9);
        r.f.put8(A + act::BIT, 10);
        r.f.put8(A + 261, 11);
        r.f.put8(A + 265, 5);
        // Zeroed so that a non-zero ACTION below marks an object that was really set up.
        r.f.fill(OBJ, OBJ + 0x800, 0);
        r.f.fill(D, D + 56, 0xEE);
        r.run();
        EXPECT_EQ(r.count(st301::F_0609D7CA), w.requests);
        if (w.requests) {
            EXPECT_EQ(gt_hex(r.f.get32(D + 0)), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.get32(D + 16)), "FFFE0000");
            EXPECT_EQ(gt_hex(r.f.get32(D + 20)), "FFFF0000");
            EXPECT_EQ(r.f.get8(D + 52), 0xFFu);
            EXPECT_EQ(r.f.get16(D + 50), 0x1840u);
            EXPECT_EQ(r.f.get8(D + 53), 0xEEu) << "not written";
        }
        std::vector<uint32_t> made;
        for (int n = 0; n < 4; ++n) {
            const uint32_t o = OBJ + 0x200 * n;
            if (r.f.get8(o + act::ACTION) != 0) made.push_back(r.f.get8(o + act::ACTION));
        }
        EXPECT_EQ(made, w.actions);
        EXPECT_EQ(r.count(game::F_0606CCFC), w.actions.size()) << "a failed allocation is not cleared";
    }
    // The first object's fields: angle 128, s = 64, c = 872; the clearing routines stubbed, so every
    // field the set-up writes shows over a filled record.
    motion_rig r(4);
    r.f.put8(A + act::ACTION, 3);
    r.f.put8(A + act::FRAME, 3);
    r.f.put16(A + act::FRAME_TIMER, 0);
    r.f.put32(A + act::X, 0x00800000);
    r.f.put32(A + act::HEIGHT, 0x00A00000);
    r.f.put16(A + act::COLOUR, 0x1840);
    r.f.put16(A + act::SCALE_X, 0x40);
    r.f.put16(A + act::SCALE_Y, 0x20);
    r.f.put8(A + 265, 255);
    r.f.put8(A + act::BIT, 10);
    // A non-zero fill, so the fields expected to be 0 must have been written.
    r.f.fill(OBJ, OBJ + 0x800, 0xEE);
    r.run();
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::PARAMS)), "06093D4C");
    EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1850u);
    // 64 x 0x40 / 256 = 16, and 16 << 6 = 0x400, so the object starts at 0x00800400.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x00800000 + ((64 * 0x40 / 256) << 6)));
    // First 0x20 << 14, which is 8.0 up, then 872 x 0x20 / 256 = 109 and 109 << 6 = 0x1B40 more,
    // giving 0x0097E4C0.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)),
              gt_hex(0x00A00000 - (0x20 << 14) - ((872 * 0x20 / 256) << 6)));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), gt_hex(64 * 8));
    EXPECT_EQ(r.f.get32(OBJ + act::VDEPTH), 0u);
    EXPECT_EQ(r.f.get8(OBJ + act::BIT), 10u);
    EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 0u);
    EXPECT_EQ(r.f.get8(OBJ + act::FACING), 0u);
    // Speed uses the unscaled sine and cosine times 8; the minus sends the object up, since height
    // grows downwards.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VHEIGHT)), gt_hex((uint32_t) - (872 * 8)));
    for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(r.f.get32(OBJ + o), 0x2000u) << "+" << o;
    // The byte is read unsigned: as a signed byte 255 would be -1 and could not give 63 + 1.
    EXPECT_EQ(r.f.get8(OBJ + 265), 64u) << "255 / 4 + 1";
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A)) << "the owner";
    const auto alloc = calls_to(r.f, k0::F_06009478).at(0);
    EXPECT_EQ(alloc.r[4], 176u);
    EXPECT_EQ(alloc.r[5], 528u);
    EXPECT_EQ(alloc.r[6], 3u);
    EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(st301::F_0609EBD4));
}

// The inner entries: the fourth object's bytes on (R11, R0 = 259), and the dust's depth on.
TEST(St301Motion, InnerEntries) {
    motion_rig r(4);
    r.f.put8(A + act::BIT, 10);
    r.f.put8(A + act::SLOT, 9);
    r.f.put8(A + 261, 11);
    r.f.put8(A + 265, 4);
    r.f.fill(OBJ, OBJ + 320, 0);
    // These entries lie past the prologue, so its frame is built by hand: nine saved words with 8
    // bytes of locals below them. Each word differs, and 0xA5A50001 as the return address proves
    // that the stack pointer was unwound to the right place.
    for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
    r.f.c.r[15] -= 8;
    r.f.c.r[14] = A, r.f.c.r[11] = OBJ, r.f.c.r[0] = 259;
    r.f.c.r[12] = 0, r.f.c.r[10] = 256, r.f.c.r[13] = D;
    r.f.run_raw(0x0609CCB0);
    EXPECT_EQ(r.f.get8(OBJ + act::BIT), 10u);
    EXPECT_EQ(r.f.get8(OBJ + act::SLOT), 9u);
    EXPECT_EQ(r.f.get8(OBJ + 261), 11u);
    EXPECT_EQ(r.f.get8(OBJ + 265), 2u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001") << "the rest of the routine, then the return";
    EXPECT_EQ(r.count(game::F_0606943C), 1u);

    motion_rig d(4);
    d.f.put32(A + act::DEPTH, 0x00300000);
    for (int k = 8; k >= 0; --k) d.f.push_arg(0xA5A50000u + k);
    d.f.c.r[15] -= 8;
    // R0 and R2 are the two factors of the depth shift and R3 the offset of the field to read, as
    // the code before this address would leave them.
    d.f.c.r[14] = A, d.f.c.r[0] = 3, d.f.c.r[2] = 0x100, d.f.c.r[3] = act::DEPTH;
    d.f.c.r[12] = 0, d.f.c.r[13] = D;
    d.f.run_raw(0x0609CDD6);
    // The depth shift is subtracted: 3 x 0x100 << 8 is 0x30000, so 0x00300000 becomes 0x002D0000.
    EXPECT_EQ(gt_hex(d.f.get32(D + 12)), gt_hex(0x00300000 - (0x300 << 8)));
    EXPECT_EQ(d.f.get8(D + 52), 75u);
    EXPECT_EQ(d.count(game::F_06077FFC), 1u);
    EXPECT_EQ(gt_hex(d.f.c.next), "A5A50001");
}

}  // namespace
