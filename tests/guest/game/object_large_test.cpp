// The large object's handler: set-up by type, the step dispatch, the frame's hit flag and displacement,
// the widened screen test and the end of life.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// L is the record that the handler is run on, and P is the owner record from which a type 3 object
// takes its sprite, animation and box pointers.
constexpr uint32_t L = 0x060C1000, P = 0x060C2000;

// The steps by selector, with the return points of GAME.BIN's copy of the handler.
struct step_row {
    uint8_t value;
    uint32_t routine, ret;
};
// The values have gaps, and a selector without a row runs no step at all. StepDispatch compares
// the last column with PR on entry, which ties each selector to its own call in the handler rather
// than just to the routine reached.
const step_row steps[] = {
    {0, game::F_06078A10, 0x0607B7EA},  {1, game::F_06078A4E, 0x0607B7F4},
    {2, game::F_06078AF2, 0x0607B7FE},  {3, game::F_06078BB6, 0x0607B808},
    {4, game::F_06078BF2, 0x0607B812},  {5, game::F_06078E44, 0x0607B81C},
    {6, game::F_060791C2, 0x0607B826},  {7, game::F_06079254, 0x0607B830},
    {8, game::F_060794E4, 0x0607B83A},  {10, game::F_06079A20, 0x0607B844},
    {19, game::F_06079BC4, 0x0607B84E}, {20, game::F_06079E00, 0x0607B858},
    {22, game::F_0607A0FA, 0x0607B862}, {35, game::F_0607A28C, 0x0607B86C},
    {43, game::F_0607A44E, 0x0607B876}, {44, game::F_0607A87E, 0x0607B87E},
    {45, game::F_0607AB1A, 0x0607B886}, {51, game::F_0607AFAC, 0x0607B88E},
    {52, game::F_0607B0A6, 0x0607B896}, {59, game::F_0607B582, 0x0607B8DC},
};

// A record, its stubbed callees and what they saw.
struct large {
    // The handler's callees are replaced by stubs, so a test reads its result from the order of
    // calls, the registers at each call and the bytes left in the record. The stubs capture this,
    // so an instance must not be copied or moved.
    guest_fixture f{&game_module};
    int16_t sx = 100, sy = 100;   // the screen position the placement writes
    std::vector<uint32_t> order;  // callee addresses in call order
    // Selector 9 has no row in steps, so a frame runs without a step unless a test asks for one.
    // The three scales are set to 0x100, which is 1.0 in their 8.8 format.
    large(uint16_t state, uint8_t type = 0, uint8_t selector = 9) {
        f.put16(L + 2, state);
        f.put8(L + 186, type);
        f.put8(L + 263, selector);
        f.put16(L + 164, 0x100);
        f.put16(L + 170, 0x100);
        f.put16(L + 172, 0x100);
        f.put16(L + 160, 0x1234);
        f.put16(L + 84, 3);  // inside a frame: no hit flag, no displacement
        std::vector<uint32_t> plain{k0::F_06005C04, k0::F_06005C82,   k0::F_0600F0A8,   k0::F_0600FC9C,
                                    k0::F_060093FA, game::F_0606D66E, game::F_0606D6DE, game::F_0606D782};
        for (const step_row &s : steps) plain.push_back(s.routine);
        // A test that puts its own stub on one of these addresses replaces this one, and must push
        // the address to order itself or the call drops out of the sequence.
        for (uint32_t a : plain)
            f.stub(a, [this, a](sh2_ctx &c) {
                order.push_back(a);
                // A tail call hands control over for good, so the handler has to give its caller's
                // R14 back first; the record can be expected there only in the other calls.
                if (a != k0::F_0600FC9C && a != k0::F_0600F0A8 &&
                    a != k0::F_060093FA) {  // not the tail calls
                    EXPECT_EQ(c.r[14], L) << "the record survives in R14";
                }
                c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u;  // callees may change the argument registers
            });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {  // the run-time division, truncating toward zero
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        });
        // R4 is L + 16 here, so the position lands in L + 28 and L + 30, where the screen test
        // finds it. sx and sy are read at the time of the call, so a test can still change them
        // after construction.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            order.push_back(game::F_0606D2BC);
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
            c.r[4] = c.r[5] = c.r[6] = 0xDEAD0000u;
        });
    }
    void run() {
        f.c.r[4] = L;
        f.run(game::F_0607B5EA);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (uint32_t o : order) n += o == a;
        return n;
    }
    // Type 3 is drawn through F_0600F0A8 and the others through F_0600FC9C. Freeing a type 3
    // object calls F_0600F0A8 too, so this answers only for a set-up or running frame.
    bool drawn() const { return count(k0::F_0600FC9C) + count(k0::F_0600F0A8) > 0; }
};

// This is the sequence of a visible frame without a step. A step comes right after the first call,
// before the calls for the animation frame and the boxes.
const std::vector<uint32_t> running{game::F_0606D66E, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC,
                                    k0::F_0600FC9C};

TEST(LargeObject, HoldInSetUpAndRunning) {
    {
        SCOPED_TRACE("state 0 under the hold");
        large o(0);
        o.f.put8(k0::STORY_PAUSE, 1);
        // Nothing may be written in this case, and the filler gives the record values that a
        // set-up going ahead would overwrite.
        o.f.fill(L + 16, L + 320, 0xEE);
        o.f.put16(L + 2, 0);
        o.run();
        EXPECT_EQ(o.f.get16(L + 2), 0u);
        EXPECT_TRUE(o.order.empty());
        o.f.expect_ram_only({});
    }
    {
        SCOPED_TRACE("state 1 under the hold: placed and drawn with its last frame");
        large o(1, 0, 0);
        o.f.put8(k0::STORY_PAUSE, 1);
        o.f.put8(L + 108, 0x21);
        // Tick 0, a hit frame and a displacement of 5 would earn both the flag and the movement in
        // a normal frame, so the zeros expected below show that the hold skipped them. Selector 0
        // does have a step, and its absence from the order shows that it was skipped as well.
        o.f.put16(L + 84, 0);
        o.f.put8(L + 90, 1);
        o.f.put8(L + 96, 5);
        o.run();
        EXPECT_EQ(o.order, (std::vector<uint32_t>{game::F_0606D2BC, k0::F_0600FC9C}));
        EXPECT_EQ(o.f.get16(L + 50), 0x1234u);
        EXPECT_EQ(o.f.get16(L + 24), 0x21u);
        EXPECT_EQ(o.f.get32(L + 228), 0u) << "no hit flag";
        EXPECT_EQ(o.f.get32(L + 124), 0u) << "no displacement";
    }
}

// The stubs spoil R4 to R7 on return, so these values come out right only if the handler loads its
// arguments afresh for each call.
TEST(LargeObject, CalleeArguments) {
    large o(1, 0, 9);
    o.run();
    EXPECT_EQ(o.order, running);
    struct want {
        uint32_t addr, r4, r5, r6, r7;
    } wants[] = {
        {game::F_0606D66E, L + 76, 0, 0, 0},
        {game::F_0606D6DE, L + 76, 0, 0, 0},
        {game::F_0606D782, L, L + 120, L + 76, L + 100},
        {game::F_0606D2BC, L + 16, L + 120, L + 76, 0},
        {k0::F_0600FC9C, L + 16, 0, 0, 0},
    };
    for (const want &w : wants) {
        SCOPED_TRACE(gt_hex(w.addr));
        int seen = 0;
        for (const call_rec &r : o.f.calls) {
            if (r.addr != w.addr) continue;
            ++seen;
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(w.r4));
            // A zero in the table means that the register is not compared. R6 is checked only
            // along with R5.
            if (w.r5) {
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(w.r5));
                EXPECT_EQ(gt_hex(r.r[6]), gt_hex(w.r6));
            }
            if (w.r7) {
                EXPECT_EQ(gt_hex(r.r[7]), gt_hex(w.r7));
            }
        }
        EXPECT_EQ(seen, 1);
    }
}

// The filler tells a pointer that was set from one left alone. Types 0 and 1 take three pointers
// from their effect set and a fixed base, type 3 takes the pointers from its owner and leaves the
// base, and type 2 keeps all four as its creator left them.
TEST(LargeObject, SetUpByType) {
    struct row {
        const char *name;
        uint8_t type;
        uint32_t init, table, base, anim, boxes;
    } rows[] = {
        {"set 86", 0, k0::F_06005C82, 0x06111110, 0x48000, 0x06111114, 0x06111118},
        {"set 87", 1, k0::F_06005C82, 0x06222220, 0x68000, 0x06222224, 0x06222228},
        {"owner's sprite", 3, k0::F_06005C04, 0x06333330, 0xEEEEEEEE, 0x06333334, 0x06333338},
        {"creator's own", 2, k0::F_06005C82, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large o(0, r.type);
        o.f.fill(L + 16, L + 120, 0xEE);
        o.f.fill(L + 120, L + 124, 0xEE);
        o.f.fill(L + 188, L + 190, 0xEE);
        o.f.fill(L + 284, L + 285, 0xEE);
        o.f.put32(L + 8, P);
        o.f.put8(L + 261, 2);
        o.f.put8(L + 262, 0);
        o.f.put16(L + 162, 0);
        // A set is three consecutive 32-bit entries, for +56, +76 and +100 in that order.
        for (uint32_t i = 0; i < 3; ++i) {
            o.f.put32(game::EFFECT_SET_0 + 4 * i, 0x06111110 + 4 * i);
            o.f.put32(game::EFFECT_SET_1 + 4 * i, 0x06222220 + 4 * i);
        }
        o.f.put32(P + 56, 0x06333330);
        o.f.put32(P + 76, 0x06333334);
        o.f.put32(P + 100, 0x06333338);
        // A height of 600 is beyond the limit of 480, so the set-up call runs its frame but must
        // not draw.
        o.sy = 600;
        o.run();
        ASSERT_FALSE(o.order.empty());
        EXPECT_EQ(o.order[0], r.init);
        EXPECT_EQ(gt_hex(o.f.calls[0].r[4]), gt_hex(L + 16));
        EXPECT_EQ(o.f.get16(L + 2), 1u);
        EXPECT_EQ(o.f.get32(L + 56), r.table);
        EXPECT_EQ(o.f.get32(L + 52), r.base);
        EXPECT_EQ(o.f.get32(L + 76), r.anim);
        EXPECT_EQ(o.f.get32(L + 100), r.boxes);
        EXPECT_EQ(gt_hex(o.f.get32(L + 208)), gt_hex(game::LARGE_PARAMS));
        EXPECT_EQ(o.f.get16(L + 84), 0xFFFFu);
        EXPECT_EQ(o.f.get8(L + 92), 8u);
        EXPECT_EQ(o.f.get8(L + 116), 0xFFu);
        // The byte at +261 is copied to +262 and the word at +160 to +162. The targets were
        // cleared beforehand, so the values can only come from the set-up.
        EXPECT_EQ(o.f.get8(L + 262), 2u);
        EXPECT_EQ(o.f.get16(L + 162), 0x1234u);
        for (uint32_t off : {87u, 88u, 188u, 189u, 284u}) EXPECT_EQ(o.f.get8(L + off), 0u) << off;
        EXPECT_EQ(o.f.get32(L + 120), 0u);
        EXPECT_EQ(o.count(game::F_0606D66E), 1) << "the set-up call runs the frame";
        EXPECT_FALSE(o.drawn());
    }
}

// A step may count on the record in R4 and R14, 0 in R13 and -1 in R12. The second loop takes
// values between and beyond the known selectors, for which the frame must run as if no step
// existed.
TEST(LargeObject, StepDispatch) {
    for (const step_row &s : steps) {
        SCOPED_TRACE(testing::Message() << "selector " << int(s.value));
        large o(1, 0, s.value);
        o.f.stub(s.routine, [&](sh2_ctx &c) {
            o.order.push_back(s.routine);
            EXPECT_EQ(c.r[4], L);
            EXPECT_EQ(c.r[14], L);
            EXPECT_EQ(c.r[13], 0u);
            EXPECT_EQ(c.r[12], 0xFFFFFFFFu);
            EXPECT_EQ(gt_hex(c.pr), gt_hex(s.ret));
        });
        o.run();
        std::vector<uint32_t> want(running.begin(), running.begin() + 1);
        want.push_back(s.routine);
        want.insert(want.end(), running.begin() + 1, running.end());
        EXPECT_EQ(o.order, want);
    }
    for (uint8_t v : {9, 11, 21, 53, 58, 60, 255}) {
        SCOPED_TRACE(testing::Message() << "selector " << int(v) << " has no step");
        large o(1, 0, v);
        o.run();
        EXPECT_EQ(o.order, running);
    }
}

// The state is read again after the step: once it is 2, the animation, box and placement calls of
// that frame are skipped. The next call only moves 2 to 3, and the one after that frees the
// record, so an object takes three calls from ending to being gone.
TEST(LargeObject, EndingAndFreeing) {
    {
        SCOPED_TRACE("a step writes 2: gone that frame, 3 the next, freed after");
        large o(1, 0, 1);
        o.f.stub(game::F_06078A4E, [&](sh2_ctx &) {
            o.order.push_back(game::F_06078A4E);
            o.f.put16(L + 2, 2);
        });
        o.run();
        EXPECT_EQ(o.order, (std::vector<uint32_t>{game::F_0606D66E, game::F_06078A4E}));
        o.order.clear();
        o.run();
        EXPECT_EQ(o.f.get16(L + 2), 3u);
        EXPECT_TRUE(o.order.empty());
        o.run();
        EXPECT_EQ(o.order, (std::vector<uint32_t>{k0::F_060093FA}));
        EXPECT_EQ(o.f.calls.back().r[4], L);
    }
    {
        SCOPED_TRACE("type 3 gives back its slots with pattern 0");
        // The draw routine has to run with pattern 0 before the record is freed; the 7 written
        // next proves that the handler clears the pattern itself.
        large o(3, 3);
        o.f.put16(L + 24, 7);
        o.f.stub(k0::F_0600F0A8, [&](sh2_ctx &c) {
            o.order.push_back(k0::F_0600F0A8);
            EXPECT_EQ(c.r[4], L + 16);
            EXPECT_EQ(o.f.get16(L + 24), 0u);
        });
        o.run();
        EXPECT_EQ(o.order, (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
    }
    for (uint16_t st : {4, 0xFFFF}) {
        SCOPED_TRACE(testing::Message() << "state " << st << " does nothing");
        large o(st);
        o.run();
        EXPECT_TRUE(o.order.empty());
        o.f.expect_ram_only({});
    }
}

// The flag and the displacement need tick 0 and a hold counter of 0 at +238, and the flag also a
// hit frame. Facing 1 negates the X step and the offset at +80 in the record even when nothing is
// moved: under the hold counter 3 becomes 0xFD and 5 becomes 0xFFFB while X stays 0. The step is
// in whole pixels, so -4 adds 0xFFFC0000.
TEST(LargeObject, HitFlagAndDisplacement) {
    struct row {
        const char *name;
        uint8_t hit, facing;
        uint16_t tick, hold;
        int8_t dx, dy;
        uint32_t want_flags, want_x, want_y;
        uint8_t want_dx;
        uint16_t want_off;
    } rows[] = {
        {"first tick of a hit frame", 1, 0, 0, 0, 3, -2, 0xFFFFFFFF, 0x00030000, 0xFFFE0000, 3, 5},
        {"facing left mirrors X", 0, 1, 0, 0, 3, 2, 0, 0xFFFD0000, 0x00020000, 0xFD, 0xFFFB},
        {"hold counter: no flag, no step", 1, 1, 0, 1, 3, 2, 0, 0, 0, 0xFD, 0xFFFB},
        {"later tick: no flag, no step", 1, 0, 2, 0, 3, 2, 0, 0, 0, 3, 5},
        {"facing 2 is not left", 0, 2, 0, 0, -4, 0, 0, 0xFFFC0000, 0, 0xFC, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large o(1, 0, 9);
        o.f.put8(L + 187, r.facing);
        o.f.put16(L + 238, r.hold);
        // The fields are written from inside the stub because the handler uses them only after
        // this call has brought in the new frame.
        o.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            o.order.push_back(game::F_0606D6DE);
            o.f.put8(L + 90, r.hit);
            o.f.put16(L + 84, r.tick);
            o.f.put8(L + 96, (uint8_t)r.dx);
            o.f.put8(L + 97, (uint8_t)r.dy);
            o.f.put16(L + 80, 5);
        });
        o.f.stub(game::F_0606D782, [&](sh2_ctx &) {
            o.order.push_back(game::F_0606D782);
            EXPECT_EQ(gt_hex(o.f.get32(L + 124)), gt_hex(r.want_x)) << "displaced before the boxes";
        });
        o.run();
        EXPECT_EQ(gt_hex(o.f.get32(L + 228)), gt_hex(r.want_flags));
        EXPECT_EQ(gt_hex(o.f.get32(L + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(o.f.get32(L + 128)), gt_hex(r.want_y));
        EXPECT_EQ(o.f.get8(L + 96), r.want_dx);
        EXPECT_EQ(o.f.get16(L + 80), r.want_off);
    }
}

// All four limits are exclusive: X must lie between -128 - wide and 448 + wide, Y between -64 and
// 480. With a margin of 53, -128 - 53 = -181 is out and -180 is in. The margin widens X only, as
// the Y rows show with the same margin.
TEST(LargeObject, ScreenTestWidened) {
    struct row {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"x -180, margin 53", 53, -180, 100, true},
        {"x -181, margin 53", 53, -181, 100, false},
        {"x 500, margin 53", 53, 500, 100, true},
        {"x 501, margin 53", 53, 501, 100, false},
        {"x -128, no margin", 0, -128, 100, false},
        {"x -127, no margin", 0, -127, 100, true},
        {"x 447, no margin", 0, 447, 100, true},
        {"x 448, no margin", 0, 448, 100, false},
        {"y -64, margin 53", 53, 100, -64, false},
        {"y -63", 53, 100, -63, true},
        {"y 479", 53, 100, 479, true},
        {"y 480, margin 53", 53, 100, 480, false},
    };
    // The margin is a global that outlives the fixture, so it is put back at the end for the tests
    // that follow.
    const int32_t saved = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        for (uint8_t type : {0, 3}) {
            SCOPED_TRACE(testing::Message() << "type " << int(type));
            large o(1, type);
            sh2_wide_x = r.wide;  // after the fixture's reset
            o.sx = r.x;
            o.sy = r.y;
            o.run();
            EXPECT_EQ(o.drawn(), r.drawn);
            if (r.drawn) {
                EXPECT_EQ(o.order.back(), type == 3 ? k0::F_0600F0A8 : k0::F_0600FC9C);
                EXPECT_EQ(o.f.calls.back().r[4], L + 16);
            }
        }
    }
    sh2_wide_x = saved;
}

// Each axis scale is multiplied by the common one and divided by 0x100, so 0x80 * 0x200 / 0x100 =
// 0x100. The division truncates: -0x17F / 0x100 gives -1, or 0xFFFF, where a right shift would
// give -2. The flip word is facing XOR flip, shifted left by 4, with the whole byte kept: 0xFF ^ 2
// = 0xFD becomes 0xFD0.
TEST(LargeObject, ScalesAndFlipBits) {
    struct row {
        const char *name;
        int16_t scale, sx, sy;
        uint8_t facing, flip;
        uint16_t want_x, want_y, want_bits;
    } rows[] = {
        {"half scale", 0x80, 0x100, 0x200, 0, 1, 0x80, 0x100, 0x10},
        {"negative truncated toward zero", 1, -0x17F, 0x100, 1, 1, 0xFFFF, 1, 0x00},
        {"facing left, flip 0", 0x100, 0x100, 0x100, 1, 0, 0x100, 0x100, 0x10},
        {"facing 0xFF, flip 2", 0x100, 0x100, 0x100, 0xFF, 2, 0x100, 0x100, 0xFD0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        large o(1, 0, 9);
        o.f.put16(L + 164, (uint16_t)r.scale);
        o.f.put16(L + 170, (uint16_t)r.sx);
        o.f.put16(L + 172, (uint16_t)r.sy);
        o.f.put8(L + 187, r.facing);
        o.f.put8(L + 93, r.flip);
        o.run();
        EXPECT_EQ(o.f.get16(L + 166), r.want_x);
        EXPECT_EQ(o.f.get16(L + 168), r.want_y);
        EXPECT_EQ(o.f.get16(L + 36), r.want_bits);
    }
}

}  // namespace

// Declared at file scope so that the emitter test can run the kernel's own routine behind a stub,
// which makes the dropped object a real record in guest memory.
void m_0krnl_06009478(sh2_ctx *);

namespace {

constexpr uint32_t EMITTER = 0x0607BA42;

// The period at +92 is 3, and an object is dropped when the tick is a multiple of it, so seven
// frames drop at ticks 0, 3 and 6. The fields below are given distinct values so that the copy
// into the dropped object can be checked one by one.
TEST(LargeObjectEmitter, DropsEveryPeriod) {
    guest_fixture f{&game_module};
    const uint32_t em = k0::TASKS + 176 * k0::TASK_SIZE;
    f.put16(em + 0, 3);
    f.put16(em + 2, 0);
    f.put32(em + 4, EMITTER);
    f.put8(em + 92, 3);
    f.put16(em + 182, 30);
    f.put16(em + 164, 0x120);
    f.put8(em + 186, 3);
    f.put8(em + 86, 9);
    f.put8(em + 263, 1);
    f.put16(em + 160, 0x4321);
    f.put32(em + 124, 0x00100000);
    f.put32(em + 136, 0x00010000);
    f.put32(em + 148, 0x00008000);
    f.put8(em + 261, 2);
    f.put8(em + 259, 6);
    f.put8(em + 187, 1);
    f.stub(k0::F_06009478, [](sh2_ctx &c) { m_0krnl_06009478(&c); });
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_060082B4);
    f.stub(0x0606F434);
    std::vector<int> drops;
    for (int frame = 0; frame < 7; ++frame) {
        SCOPED_TRACE(frame);
        // The call list keeps growing over the frames, so counting starts from its length before
        // this run. A drop is recognised by its sound.
        const size_t before = f.calls.size();
        f.c.r[4] = em;
        f.run(EMITTER);
        int sounds = 0;
        for (size_t i = before; i < f.calls.size(); ++i) sounds += f.calls[i].addr == k0::F_060082B4;
        drops.push_back(sounds);
    }
    EXPECT_EQ(drops, (std::vector<int>{1, 0, 0, 1, 0, 0, 1})) << "at once, then every third frame";
    // The first object dropped is expected three task slots after the emitter. Its handler is the
    // one tested above, so from then on it runs as a large object of its own.
    const uint32_t child = em + 3 * k0::TASK_SIZE;
    EXPECT_EQ(f.get16(child + 0), 3u);
    EXPECT_EQ(gt_hex(f.get32(child + 4)), gt_hex(game::F_0607B5EA));
    EXPECT_EQ(f.get8(child + 186), 3u);
    EXPECT_EQ(f.get8(child + 86), 9u);
    EXPECT_EQ(f.get8(child + 263), 1u);
    EXPECT_EQ(f.get16(child + 160), 0x4321u);
    // The emitter accelerates before it moves: 0x10000 + 0x8000 = 0x18000, taken off X because its
    // facing is 1. The dropped object starts there with no velocity of its own.
    EXPECT_EQ(gt_hex(f.get32(child + 124)), gt_hex(0x00100000u - 0x18000u))
        << "the emitter's place after its move";
    EXPECT_EQ(f.get32(child + 136), 0u);
    EXPECT_EQ(f.get32(child + 8), 0u) << "no owner";
    EXPECT_EQ(f.get8(child + 259), 6u);
    EXPECT_EQ(f.get8(child + 261), 2u);
    EXPECT_EQ(f.get8(em + 262), 2u);
    EXPECT_EQ(f.get16(em + 84), 7u);
    EXPECT_EQ(f.get16(em + 182), 23u);
}

}  // namespace
