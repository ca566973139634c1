// The effect object's handler: set-up, the behaviour dispatch, the screen test and the end of life.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Runs the handler F_06076BB8 on a record built in guest memory and checks the fields it writes
// and the routines it calls. The effect struct stubs the callees and logs their addresses in one
// list, which the tests compare with the expected sequence. The state at +2 steers the flow: 0
// sets up and goes on into a frame, 1 runs a frame, 2 moves on to 3, and 3 frees the record. A
// frame calls F_0606D66E, runs the selected behaviour, places the sprite and draws it if it is on
// screen.
constexpr uint32_t E = 0x060C1000, P = 0x060C2000;

// A record, its stubbed callees and what they saw.
struct effect {
    guest_fixture f{&game_module};
    int16_t sx = 100, sy = 100;   // the screen position the placement writes
    std::vector<uint32_t> order;  // callee addresses in call order
    // Selector 40 runs no behaviour, as 33 already does not, so tests get a plain frame by
    // default. The factors of 0x100 give 0x100 * 0x100 / 256 = 0x100, an unchanged scale.
    effect(uint16_t state, uint8_t kind = 0, uint8_t selector = 40) {
        f.put16(E + 2, state);
        f.put8(E + 186, kind);
        f.put8(E + 196, selector);
        f.put16(E + 164, 0x100);
        f.put16(E + 170, 0x100);
        f.put16(E + 172, 0x100);
        f.put16(E + 160, 0x1234);
        for (uint32_t a : {k0::F_06005C04, k0::F_06005C82, k0::F_0600F0A8, k0::F_0600FC9C, k0::F_060093FA,
                           game::F_0606D66E, game::F_0606D6DE})
            f.stub(a, [this, a](sh2_ctx &c) {
                order.push_back(a);
                c.r[4] = c.r[5] = c.r[6] = 0xDEAD0000u;  // callees may change the argument registers
            });
        // Takes the divisor in R0 and the dividend in R1. It is not logged in order, so the
        // expected sequences leave divisions out.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {  // the run-time division, truncating toward zero
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        });
        // R4 is E + 16 here, so the position lands at E + 28 and E + 30. sx and sy are read at the
        // call, so a test may set them after construction.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            order.push_back(game::F_0606D2BC);
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
            c.r[4] = c.r[5] = c.r[6] = 0xDEAD0000u;
        });
    }
    void run() {
        f.c.r[4] = E;
        f.run(game::F_06076BB8);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (uint32_t o : order) n += o == a;
        return n;
    }
    // Meaningful for a running record: in state 3 a kind 3 record calls F_0600F0A8 as well, to
    // give back its slots.
    bool drawn() const { return count(k0::F_0600FC9C) + count(k0::F_0600F0A8) > 0; }
};

TEST(EffectObject, HoldInSetUpAndRunning) {
    {
        SCOPED_TRACE("state 0 under the hold");
        effect e(0);
        e.f.put8(k0::STORY_PAUSE, 1);
        e.f.fill(E + 16, E + 212, 0xEE);
        e.f.put16(E + 2, 0);
        e.run();
        EXPECT_EQ(e.f.get16(E + 2), 0u);
        EXPECT_TRUE(e.order.empty());
        e.f.expect_ram_only({});
    }
    {
        SCOPED_TRACE("state 1 under the hold");
        effect e(1, 0, 1);
        e.f.put16(game::EFFECT_STEPS + 2, 128);
        e.f.put8(k0::STORY_PAUSE, 1);
        e.run();
        EXPECT_EQ(e.count(game::F_0606D66E), 0);
        // The hold leaves out F_0606D66E, but the sprite is still placed and drawn, so a held
        // object stays visible.
        EXPECT_EQ(e.order, (std::vector<uint32_t>{game::F_0606D6DE, game::F_0606D2BC, k0::F_0600FC9C}));
        EXPECT_EQ(e.f.get16(E + 50), 0x1234u);
    }
}

TEST(EffectObject, CalleeArguments) {
    effect e(1, 0, 40);
    e.run();
    struct want {
        uint32_t addr, r4, r5, r6;
    } wants[] = {
        {game::F_0606D66E, E + 76, 0, 0},
        {game::F_0606D6DE, E + 76, 0, 0},
        {game::F_0606D2BC, E + 16, E + 120, E + 76},
        {k0::F_0600FC9C, E + 16, 0, 0},
    };
    for (const want &w : wants) {
        SCOPED_TRACE(gt_hex(w.addr));
        int seen = 0;
        for (const call_rec &r : e.f.calls) {
            if (r.addr != w.addr) continue;
            ++seen;
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(w.r4));
            // A zero R5 in the table means that neither R5 nor R6 is compared.
            if (w.r5) {
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(w.r5));
                EXPECT_EQ(gt_hex(r.r[6]), gt_hex(w.r6));
            }
        }
        EXPECT_EQ(seen, 1);
    }
}

// The kind picks the source of the sprite data: 0 and 1 read two longs from their set and store a
// base at +52, 3 copies +56, +76 and +100 from the parent at +8, and 2 keeps what the creator
// wrote. An expected 0xEEEEEEEE is the fill, so that field was left alone.
TEST(EffectObject, SetUpBySource) {
    struct row {
        const char *name;
        uint8_t kind;
        uint32_t init, table, base, anim;
    } rows[] = {
        {"set 86", 0, k0::F_06005C82, 0x06111110, 0x48000, 0x06111114},
        {"set 87", 1, k0::F_06005C82, 0x06222220, 0x68000, 0x06222224},
        {"parent's sprite", 3, k0::F_06005C04, 0x06333330, 0xEEEEEEEE, 0x06333334},
        {"creator's own", 2, k0::F_06005C82, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(0, r.kind);
        e.f.fill(E + 16, E + 120, 0xEE);
        e.f.put32(E + 8, P);
        // Filled in pieces, because one run up to +190 would overwrite the scales at +164 to +172
        // and the kind at +186.
        e.f.fill(E + 120, E + 124, 0xEE);
        e.f.fill(E + 188, E + 190, 0xEE);
        e.f.put32(game::EFFECT_SET_0, 0x06111110);
        e.f.put32(game::EFFECT_SET_0 + 4, 0x06111114);
        e.f.put32(game::EFFECT_SET_1, 0x06222220);
        e.f.put32(game::EFFECT_SET_1 + 4, 0x06222224);
        e.f.put32(P + 56, 0x06333330);
        e.f.put32(P + 76, 0x06333334);
        e.f.put32(P + 100, 0x06333338);
        e.sy = 600;
        e.run();
        ASSERT_FALSE(e.order.empty());
        EXPECT_EQ(e.order[0], r.init);
        EXPECT_EQ(gt_hex(e.f.calls[0].r[4]), gt_hex(E + 16));
        EXPECT_EQ(e.f.get16(E + 2), 1u);
        EXPECT_EQ(e.f.get32(E + 56), r.table);
        EXPECT_EQ(e.f.get32(E + 52), r.base);
        EXPECT_EQ(e.f.get32(E + 76), r.anim);
        EXPECT_EQ(e.f.get32(E + 100), r.kind == 3 ? 0x06333338u : 0xEEEEEEEEu);
        EXPECT_EQ(e.f.get16(E + 84), 0xFFFFu);
        EXPECT_EQ(e.f.get8(E + 92), 8u);
        for (uint32_t o : {87u, 88u, 89u, 188u, 189u}) EXPECT_EQ(e.f.get8(E + o), 0u) << o;
        EXPECT_EQ(e.f.get32(E + 120), 0u);
        EXPECT_EQ(e.count(game::F_0606D66E), 1) << "the set-up call runs the frame";
    }
}

// Ending takes several calls: the step writes 2 and the frame is not drawn, the next call turns 2
// into 3 without calling anything, and the one after that frees the record through F_060093FA.
TEST(EffectObject, EndingAndFreeing) {
    {
        SCOPED_TRACE("a step that ends the record is not drawn; 3 next, freed after");
        effect e(1, 0, 5);
        e.f.put16(game::EFFECT_STEPS + 10, 136);
        e.f.stub(game::F_06076272, [&](sh2_ctx &c) {
            e.order.push_back(game::F_06076272);
            EXPECT_EQ(c.r[4], E);
            e.f.put16(E + 2, 2);
        });
        e.run();
        EXPECT_EQ(e.order, (std::vector<uint32_t>{game::F_0606D66E, game::F_06076272}));
        e.order.clear();
        e.run();
        EXPECT_EQ(e.f.get16(E + 2), 3u);
        EXPECT_TRUE(e.order.empty());
        e.run();
        EXPECT_EQ(e.order, (std::vector<uint32_t>{k0::F_060093FA}));
        EXPECT_EQ(e.f.calls.back().r[4], E);
    }
    {
        SCOPED_TRACE("kind 3 gives back its slots with pattern 0");
        effect e(3, 3);
        e.f.put16(E + 24, 7);
        e.f.stub(k0::F_0600F0A8, [&](sh2_ctx &c) {
            e.order.push_back(k0::F_0600F0A8);
            EXPECT_EQ(c.r[4], E + 16);
            EXPECT_EQ(e.f.get16(E + 24), 0u);
        });
        e.run();
        EXPECT_EQ(e.order, (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
    }
    {
        SCOPED_TRACE("value 112 with the animation finished: state 3");
        effect e(1, 0, 0);
        e.f.put16(game::EFFECT_STEPS, 112);
        e.f.put8(E + 88, 1);
        e.run();
        // This way out skips state 2. With the flag at +88 clear, value 112 leaves the state at 1
        // and the frame is drawn.
        EXPECT_EQ(e.f.get16(E + 2), 3u);
        EXPECT_FALSE(e.drawn());
    }
    {
        SCOPED_TRACE("another state does nothing");
        effect e(4);
        e.run();
        EXPECT_TRUE(e.order.empty());
        e.f.expect_ram_only({});
    }
}

// The selector indexes a table of halfwords, and the value there picks the routine: selector 3
// reads EFFECT_STEPS + 6, finds 128 and calls F_060761FC. Selector 32 still dispatches, while 33
// is ignored although its entry holds 128. Value 260 goes straight on to placing and drawing.
TEST(EffectObject, BehaviourDispatch) {
    struct row {
        const char *name;
        uint8_t selector;
        int16_t value;
        uint32_t routine;  // 0: none
        uint32_t ret;
    } rows[] = {
        {"128", 3, 128, game::F_060761FC, 0x06076D96},
        {"176", 7, 176, game::F_06076570, 0x06076DC6},
        {"216", 32, 216, game::F_06076AD0, 0x06076DEE},
        {"224", 9, 224, game::F_06062CBC, 0x06076DF8},
        {"234", 10, 234, game::F_06062CB4, 0x06076E02},
        {"254", 11, 254, game::F_06062CB8, 0x06076E16},
        {"260", 12, 260, 0, 0},
        {"selector 33", 33, 128, 0, 0},
        {"112, not finished", 2, 112, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(1, 0, r.selector);
        e.f.put16(game::EFFECT_STEPS + 2 * r.selector, (uint16_t)r.value);
        if (r.routine)
            e.f.stub(r.routine, [&](sh2_ctx &c) {
                e.order.push_back(r.routine);
                EXPECT_EQ(c.r[4], E);
                EXPECT_EQ(c.pr, r.ret);
            });
        e.run();
        std::vector<uint32_t> want{game::F_0606D66E};
        if (r.routine) want.push_back(r.routine);
        want.insert(want.end(), {game::F_0606D6DE, game::F_0606D2BC, k0::F_0600FC9C});
        EXPECT_EQ(e.order, want);
        EXPECT_EQ(e.f.get16(E + 2), 1u);
    }
    {
        SCOPED_TRACE("any other value continues at the table base plus the value");
        effect e(1, 0, 4);
        e.f.put16(game::EFFECT_STEPS + 8, 300);
        // The handler jumps here rather than calling, so the target must take down the handler's
        // frame itself. R0 still holds the table value, hence the 300 in the expected order.
        e.f.stub(game::EFFECT_STEP_BASE + 300, [&](sh2_ctx &c) {
            e.order.push_back(c.r[0]);
            EXPECT_EQ(c.r[14], E);
            EXPECT_EQ(c.r[13], 0u);
            // the code there ends the handler's frame: MACL, PR, R13, R14 from the lowest address
            c.macl = e.f.get32(c.r[15]);
            // The saved PR becomes the next address, which returns to the handler's caller and so
            // skips placing and drawing.
            c.next = e.f.get32(c.r[15] + 4);
            c.r[13] = e.f.get32(c.r[15] + 8);
            c.r[14] = e.f.get32(c.r[15] + 12);
            c.r[15] += 16;
        });
        e.run();
        EXPECT_EQ(e.order, (std::vector<uint32_t>{game::F_0606D66E, 300u}));
    }
}

// The limits are exclusive: X must lie between -128 - margin and 448 + margin, Y between -64 and
// 480. A margin of 53 makes -181 and 501 the first X values not drawn; Y does not widen.
TEST(EffectObject, ScreenTestWidened) {
    struct row {
        const char *name;
        int32_t wide;
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {"x -170, margin 53", 53, -170, 100, true},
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
    const int32_t saved = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(1);
        sh2_wide_x = r.wide;  // after the fixture's reset
        e.sx = r.x;
        e.sy = r.y;
        e.run();
        EXPECT_EQ(e.drawn(), r.drawn);
        if (r.drawn) {
            EXPECT_EQ(e.f.calls.back().r[4], E + 16);
        }
    }
    // The margin is global and must be put back for later tests. An ASSERT failing in the loop
    // would return before this line.
    sh2_wide_x = saved;
}

// Each axis is +164 times +170 or +172, divided by 256 toward zero: 1 * -0x17F is -383 and gives
// -1, where a shift would give -2. The bits at +36 are the sign-extended facing XOR flip, times
// 16: 0xFF is -1, -1 XOR 2 is -3, and -48 is stored as 0xFFD0. Facings 1 and 0xFF negate the
// offset at +80.
TEST(EffectObject, ScalesFlipAndPattern) {
    struct row {
        const char *name;
        int16_t scale, sx, sy;
        uint8_t facing, flip;
        uint16_t want_x, want_y, want_bits, want_off;
    } rows[] = {
        {"half scale", 0x80, 0x100, 0x200, 0, 1, 0x80, 0x100, 0x10, 0x0005},
        {"negative truncated toward zero", 1, -0x17F, 0x100, 1, 1, 0xFFFF, 1, 0x00, 0xFFFB},
        {"facing 2 keeps the offset", 0x100, 0x100, 0x100, 2, 0, 0x100, 0x100, 0x20, 0x0005},
        {"facing 0xFF", 0x100, 0x100, 0x100, 0xFF, 2, 0x100, 0x100, 0xFFD0, 0xFFFB},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        effect e(1, 0, 40);
        e.f.put16(E + 164, (uint16_t)r.scale);
        e.f.put16(E + 170, (uint16_t)r.sx);
        e.f.put16(E + 172, (uint16_t)r.sy);
        e.f.put8(E + 187, r.facing);
        e.f.stub(game::F_0606D6DE, [&](sh2_ctx &) {
            e.order.push_back(game::F_0606D6DE);
            e.f.put16(E + 80, 5);
            e.f.put8(E + 93, r.flip);
            e.f.put8(E + 91, 0x9A);
        });
        e.run();
        EXPECT_EQ(e.f.get16(E + 166), r.want_x);
        EXPECT_EQ(e.f.get16(E + 168), r.want_y);
        EXPECT_EQ(e.f.get16(E + 36), r.want_bits);
        EXPECT_EQ(e.f.get16(E + 80), r.want_off);
        EXPECT_EQ(e.f.get16(E + 24), 0x9Au);
    }
}

}  // namespace
