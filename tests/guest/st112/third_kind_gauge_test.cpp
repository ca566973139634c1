// ST112.BIN's third kind, motion modes 44 (the spiral volley) and 45 (the companion and the summoned
// shots), in this stage's own frames: what each makes on which tick, the strength from the stat byte
// (unsigned for the volley, signed for the shots), the objects' fields from the tick's sine and
// cosine, and the entries inside the volley (its standing exit and its set-up from the second
// clearing call on) and past the shots' first two pushes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ME = GT_SCRATCH, REQ = game::SPAWN_REQUEST;
constexpr uint32_t X = 0x01000000u, Y = 0x02000000u, Z = 0x00300000u;
// Children are handed out from here in steps of 0x200, well clear of the 440 bytes that the rig
// zeroes for the fighter at GT_SCRATCH. Three slots get the filler, and a row here makes at most
// two children, the companion and one shot.
constexpr uint32_t FIRST_CHILD = GT_SCRATCH + 0x1000;

// One machine set up for one row. The stubs capture this, so a rig has to stay where it was
// constructed: a copy or a move would leave them writing to the vectors of the old object.
struct rig {
    guest_fixture f{&st112_module};
    std::vector<uint32_t> sounds, children, handlers, angles, effects;
    uint32_t next_child = FIRST_CHILD;
    // Read when the allocation is asked for, not when the rig is built, so a test can clear it any
    // time before the run.
    bool free_records = true;

    rig(uint8_t frame, uint8_t end, int16_t timer, uint8_t stat, uint8_t facing) {
        // A synthetic sine (the angle) and cosine (1000 - the angle), the run-time arithmetic.
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = c.r[4];
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 1000u - c.r[4]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Divisor in R0, dividend in R1, both signed, truncating toward zero as C++ does. A
        // counter of -20 therefore leaves 0 on division by 20, which the row with the negative
        // counter rests on. R0 must not be 0 in either stub.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // Rounds a size up to 128-byte records: 256 gives 2, 257 to 384 give 3. The allocation
        // stub insists on 3 in R6, so a size outside that range fails there.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127u) / 128u; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            // Noted before the free records are looked at, so a refused request still shows up in
            // handlers while children holds only what was granted. The row without a free record
            // needs both.
            handlers.push_back(c.r[7]);
            c.r[0] = free_records ? next_child : 0u;
            if (free_records) children.push_back(next_child), next_child += 0x200;
        });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { effects.push_back(c.r[4]); });
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // These have no effect of their own. They can be seen only in f.calls, which is why the
        // clears and the stats copy are checked there.
        for (uint32_t a : {game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        // The fills come before the single fields, which they would otherwise wipe. The child and
        // request blocks get a non-zero filler, so a field expected to be 0 proves that the
        // routine stored it.
        f.fill(ME, ME + 440, 0);
        f.fill(FIRST_CHILD, FIRST_CHILD + 0x600, 0x5A);
        f.fill(REQ, REQ + 56, 0xAA);
        f.put8(ME + act::FRAME, frame);
        f.put8(ME + act::ANIM_END, end);
        f.put16(ME + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(ME + act::STATS + 2, stat);
        f.put8(ME + act::FACING, facing);
        f.put32(ME + act::X, X);
        f.put32(ME + act::HEIGHT, Y);
        f.put32(ME + act::DEPTH, Z);
        f.put16(ME + act::SCALE, 0x120);
        f.put16(ME + act::SCALE_X, 0x100);
        f.put16(ME + act::SCALE_Y, 0x80);
        f.put16(ME + act::DEPTH_BIAS, 7);
        f.put8(ME + act::BIT, 9);
        f.put8(ME + act::SAVED_SIDE, 3);
        f.c.r[4] = ME;
    }
    // The volley's frame as its head pushes it, then the sine and the cosine.
    void volley_frame(uint32_t sine, uint32_t cosine) {
        // The registers have to go on the stack while they still hold their canaries, for the pops
        // to bring those back; R13 gets the fighter only afterwards. The sine is pushed last and
        // so lies at R15, with the cosine 4 above it.
        for (int reg = 14; reg >= 8; --reg) f.push_arg(f.c.r[reg]);
        f.push_arg(f.c.pr);
        f.push_arg(cosine);
        f.push_arg(sine);
        f.c.r[13] = ME;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // Null when the address was not called. The pointer leads into f.calls, so it holds only until
    // another call is recorded. Where a companion and a shot are both made, the last stats copy is
    // the shot's.
    const call_rec *last_call_to(uint32_t a) const {
        const call_rec *r = nullptr;
        for (auto &k : f.calls)
            if (k.addr == a) r = &k;
        return r;
    }
    // The five clearers of the object o from the `first`-th on, in order, each with its block.
    void expect_clears(uint32_t o, size_t first) const {
        const uint32_t fns[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                game::F_0606CDB8};
        // Where each of the five blocks starts inside an object, in the order of the clearers
        // above.
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        std::vector<uint32_t> want, got;
        for (size_t i = first; i < 5; ++i) want.push_back(o + offs[i]);
        // Calls whose R4 lies outside this object's 0x200 bytes are passed over, so a companion
        // and a shot made on the same tick are checked apart. Clearers before the `first`-th are
        // not looked at; a caller that needs them absent has to test that itself.
        for (auto &k : f.calls)
            for (size_t i = first; i < 5; ++i)
                if (k.addr == fns[i] && k.r[4] >= o && k.r[4] < o + 0x200) got.push_back(k.r[4]);
        EXPECT_EQ(got, want);
    }
};

// The volley's projectile of strength s from sine S and cosine C (scale words 0x100 and 0x80).
void expect_projectile(const rig &g, uint32_t o, uint32_t s, int32_t sine, int32_t cosine) {
    // The division comes first and drops the remainder: a strength of 356 gives 356 / 32 = 11,
    // then 44, not 356 / 8 = 44.5.
    const uint32_t q4 = (s / 32u) * 4u;
    EXPECT_EQ(g.f.get8(o + 86), 10u);
    // The signed product is divided before it is made unsigned, so a negative sine truncates
    // toward zero and then wraps. Sine -300 at strength 356 gives 44 * -300 = -13200, a place
    // 0x3390 below X. The depth goes the other way, minus the cosine's part: 44 * (200 * 0x80 /
    // 256) = 4400 is taken off Z.
    EXPECT_EQ(gt_hex(g.f.get32(o + 124)), gt_hex(X + q4 * (uint32_t)(sine * 0x100 / 256)));
    EXPECT_EQ(gt_hex(g.f.get32(o + 128)), gt_hex(Y));
    EXPECT_EQ(gt_hex(g.f.get32(o + 132)), gt_hex(Z - q4 * (uint32_t)(cosine * 0x80 / 256)));
    // Written as 0 - s * 1024 to stay in unsigned arithmetic: strength 356 gives 0xFFFA7000, which
    // is -0x59000.
    EXPECT_EQ(gt_hex(g.f.get32(o + 140)), gt_hex(0u - s * 1024u));
    for (uint32_t off : {136u, 144u, 148u, 152u, 156u}) EXPECT_EQ(g.f.get32(o + off), 0u) << off;
    EXPECT_EQ(g.f.get16(o + 160), 0x1880u);
    EXPECT_EQ(g.f.get16(o + 164), s & 0xFFFFu);
    EXPECT_EQ(g.f.get16(o + 174), 7u);
    EXPECT_EQ(g.f.get16(o + 176), 0u);
    EXPECT_EQ(g.f.get16(o + 182), 32u);
    EXPECT_EQ(g.f.get8(o + 186), 1u);
    EXPECT_EQ(g.f.get8(o + 187), g.f.get8(ME + act::FACING));
    EXPECT_EQ(g.f.get8(o + 259), 5u);
    EXPECT_EQ(g.f.get8(o + 261), 3u);
    EXPECT_EQ(g.f.get8(o + 263), 35u);
    const call_rec *t = g.last_call_to(game::F_0606F434);
    // A fatal failure here leaves only this helper; the calling test goes on with its next check.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(gt_hex(t->r[4]), gt_hex(ME));
    EXPECT_EQ(gt_hex(t->r[5]), gt_hex(o));
}

// Three things are decided apart from each other: the counter's multiple of 20 brings the effect,
// frame 2 with an even timer asks for a projectile, and the sound comes at timers 0 and 64 but not
// at 2. The rows mix these so that each shows up without the others at least once. The end flag
// overrides them and leads to the standing routine alone.
TEST(St112ThirdKindGauge, VolleyByFrameTimerAndCounter) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t counter;
        uint8_t stat;
        bool free;
        bool stand, effect, projectile;
        std::vector<uint32_t> sounds;
    };
    const row rows[] = {
        {"the end flag: standing only", 2, 1, 0, 0, 5, true, true, false, false, {}},
        {"frame 0 on a multiple of 20: the effect", 0, 0, 5, 40, 5, true, false, true, false, {}},
        {"frame 1 between multiples: the count only", 1, 0, 0, 41, 5, true, false, false, false, {}},
        {"frame 3: nothing at all", 3, 0, 0, 40, 5, true, false, false, false, {}},
        {"frame 2 at timer 64: effect, sound and projectile",
         2,
         0,
         64,
         20,
         5,
         true,
         false,
         true,
         true,
         {0x22}},
        {"frame 2 at an even timer: the projectile without sound",
         2,
         0,
         2,
         3,
         5,
         true,
         false,
         false,
         true,
         {}},
        {"frame 2 at an odd timer: no projectile", 2, 0, 65, 3, 5, true, false, false, false, {}},
        {"a negative multiple of 20 counts", 0, 0, 0, 0xFFFFFFECu, 5, true, false, true, false, {}},
        {"stat 255 read unsigned", 2, 0, 0, 1, 255, true, false, false, true, {0x22}},
        {"no free record: the rest as usual", 2, 0, 0, 0, 5, false, false, true, false, {0x22}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, r.end, r.timer, r.stat, 1);
        g.free_records = r.free;
        g.f.put32(ME + act::MOTION_WORD, r.counter);
        g.f.run(0x060A276A);
        // Stat 5 gives 356. Stat 255 gives 256 + 5100 = 5356; read as a signed byte it would be -1
        // and give 236, so that row settles how the byte is extended.
        const uint32_t s = 256u + 20u * r.stat;
        if (r.stand) {
            EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_0606AA00});
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(ME));
            g.f.expect_ram_only({});
            continue;
        }
        // Frames 0 to 2 advance the counter by one whether or not it stood on a multiple of 20;
        // frame 3 leaves it. The effect goes by the value before the step, as the row starting at
        // 40 shows, and 0xFFFFFFEC steps to 0xFFFFFFED.
        const uint32_t counted = r.frame < 3 ? 1u : 0u;
        EXPECT_EQ(gt_hex(g.f.get32(ME + act::MOTION_WORD)), gt_hex(r.counter + counted));
        EXPECT_EQ(g.sounds, r.sounds);
        // Fatal, because effects[0] is read next. It ends the whole test, so the rows after a
        // failing one are not run.
        ASSERT_EQ(g.effects.size(), r.effect ? 1u : 0u);
        if (r.effect) {
            EXPECT_EQ(g.effects[0], REQ);
            EXPECT_EQ(gt_hex(g.f.get32(REQ + 4)), gt_hex(X));
            EXPECT_EQ(gt_hex(g.f.get32(REQ + 8)), gt_hex(Y));
            EXPECT_EQ(gt_hex(g.f.get32(REQ + 12)), gt_hex(Z));
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(REQ + off), 0u) << off;
            // One and a half times the strength, the half rounded down: 356 gives 534.
            EXPECT_EQ(g.f.get16(REQ + 42), s + s / 2);
            EXPECT_EQ(g.f.get16(REQ + 46), 7u);
            EXPECT_EQ(g.f.get16(REQ + 50), 0x1880u);
            EXPECT_EQ(g.f.get8(REQ + 52), 65u);
            EXPECT_EQ(g.f.get8(REQ + 54), 0u);
            EXPECT_EQ(g.f.get8(REQ + 55), 1u);
        }
        // Not the same as r.projectile: with no free record the handler is still asked for and the
        // angle still drawn, but no child comes of it.
        const bool asked = r.frame == 2 && r.timer % 2 == 0;
        EXPECT_EQ(g.handlers, asked ? std::vector<uint32_t>{game::F_0607B5EA} : std::vector<uint32_t>{});
        ASSERT_EQ(g.children.size(), r.projectile ? 1u : 0u);
        if (asked) {
            // 32 angle steps a tick, wrapping at 1024, so the spiral closes after 32 ticks: timer
            // 2 gives 64, timer 64 gives 2048 and wraps to 0. The list holds a single entry
            // because the sine is drawn once for a request.
            const uint32_t a = ((uint32_t)r.timer << 5) & 1023u;
            EXPECT_EQ(g.angles, std::vector<uint32_t>{a});
        }
        if (r.projectile) {
            g.expect_clears(g.children[0], 0);
            const uint32_t a = ((uint32_t)r.timer << 5) & 1023u;
            expect_projectile(g, g.children[0], s, (int32_t)a, 1000 - (int32_t)a);
        } else {
            // Without a projectile there is nothing to copy the stats to, so the copy must not be
            // called even when the allocation was tried.
            EXPECT_EQ(g.last_call_to(game::F_0606F434), nullptr);
        }
    }
}

// The volley's two entries inside its frame: each pops the frame it finds, and the set-up takes the
// sine and cosine from the locals without drawing them again or clearing the first block.
TEST(St112ThirdKindGauge, VolleyInnerEntries) {
    {
        SCOPED_TRACE("060A2798: the standing exit with R13 the fighter");
        rig g(2, 1, 0, 5, 0);
        // A wrong fighter in R4: the standing routine must still be handed ME, which at this point
        // can come only from R13.
        g.f.c.r[4] = 0x1234u;
        g.volley_frame(0, 0);
        g.f.run_raw(0x060A2798);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        for (int reg = 8; reg <= 14; ++reg) EXPECT_EQ(gt_hex(g.f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
        EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_0606AA00});
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(ME));
        g.f.expect_ram_only({});
    }
    {
        SCOPED_TRACE("060A28DE: from the second clearing call on");
        rig g(2, 0, 2, 5, 0);
        const uint32_t o = FIRST_CHILD;
        // Timer 2 would give a sine of 64 and a cosine of 936, so the values -300 and 200 show up
        // in the projectile only if the locals are used.
        g.volley_frame((uint32_t)-300, 200);
        g.f.c.r[14] = o;
        g.f.run_raw(0x060A28DE);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        for (int reg = 8; reg <= 14; ++reg) EXPECT_EQ(gt_hex(g.f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
        EXPECT_TRUE(g.angles.empty()) << "no sine or cosine drawn";
        EXPECT_TRUE(g.handlers.empty()) << "no allocation";
        EXPECT_TRUE(g.sounds.empty());
        EXPECT_EQ(g.last_call_to(game::F_0606CCFC), nullptr);
        g.expect_clears(o, 1);
        expect_projectile(g, o, 256u + 20u * 5u, -300, 200);
        // The rig starts the counter at 0 and this entry lies past the step, so 0 must remain.
        EXPECT_EQ(g.f.get32(ME + act::MOTION_WORD), 0u) << "the counter not advanced again";
    }
    {
        SCOPED_TRACE("060A298E: among the fields, run from their start");
        rig g(2, 0, 2, 5, 0);
        const uint32_t o = FIRST_CHILD;
        g.volley_frame((uint32_t)-300, 200);
        g.f.c.r[14] = o;
        // The junk goes in after the frame is pushed; put in earlier it would be popped back and
        // fail the canary check below. R8 and R9 are skipped and keep their canaries.
        for (int reg = 0; reg <= 12; ++reg)
            if (reg < 8 || reg > 9) g.f.c.r[reg] = 0x0BAD0000u + (uint32_t)reg;  // none but R13, R14 known
        g.f.run_raw(0x060A298E);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        for (int reg = 8; reg <= 14; ++reg) EXPECT_EQ(gt_hex(g.f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
        EXPECT_TRUE(g.angles.empty()) << "no sine or cosine drawn";
        EXPECT_TRUE(g.handlers.empty()) << "no allocation";
        g.expect_clears(o, 5);
        expect_projectile(g, o, 256u + 20u * 5u, -300, 200);
        EXPECT_EQ(g.called().back(), game::F_0606F434) << "the stats copy last";
    }
}

// On frame 2 the companion is made at timer 0 alone and a shot at each multiple of 4, the
// companion first when both fall together. Unlike the volley, a refused allocation here also
// silences the sound.
TEST(St112ThirdKindGauge, ShotsByFrameAndTimer) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        int16_t timer;
        uint8_t stat, facing;
        bool free;
        bool stand, companion;
        int shots;
    };
    const row rows[] = {
        {"the end flag: standing only", 0x060A2A32, 2, 1, 0, 4, 0, true, true, false, 0},
        {"frame 1: nothing", 0x060A2A32, 1, 0, 0, 4, 0, true, false, false, 0},
        {"timer 0: the companion and the first shot", 0x060A2A32, 2, 0, 0, 4, 0, true, false, true, 1},
        {"timer 4: a shot", 0x060A2A32, 2, 0, 4, 4, 0, true, false, false, 1},
        {"timer 6: nothing", 0x060A2A32, 2, 0, 6, 4, 0, true, false, false, 0},
        {"facing 1: the shot on the -X side", 0x060A2A32, 2, 0, 8, 4, 1, true, false, false, 1},
        {"stat 0xF0 read signed", 0x060A2A32, 2, 0, 12, 0xF0, 0, true, false, false, 1},
        {"no free record: no sound", 0x060A2A32, 2, 0, 0, 4, 0, false, false, false, 0},
        {"past the first two pushes", 0x060A2A36, 2, 0, 0, 4, 1, true, false, true, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, r.end, r.timer, r.stat, r.facing);
        g.free_records = r.free;
        if (r.entry == 0x060A2A36) {
            // The entry lies 4 bytes, two SH-2 instructions, past the head, so the test makes
            // those two pushes itself, R14 then R13. This path checks the stack and R8 to R14 by
            // hand.
            g.f.push_arg(g.f.c.r[14]), g.f.push_arg(g.f.c.r[13]);
            g.f.run_raw(r.entry);
            EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
            for (int reg = 8; reg <= 14; ++reg)
                EXPECT_EQ(gt_hex(g.f.c.r[reg]), gt_hex(GT_CANARY + reg)) << reg;
        } else {
            g.f.run(r.entry);
        }
        if (r.stand) {
            EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_0606AA00});
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(ME));
            g.f.expect_ram_only({});
            continue;
        }
        std::vector<uint32_t> want_handlers;
        // Both handlers are expected even when no record is free, since the stub notes them before
        // it refuses; a failed companion does not stop the shot from being asked for.
        if (r.frame == 2 && r.timer == 0) want_handlers.push_back(game::F_0607CBDA);
        if (r.frame == 2 && r.timer % 4 == 0) want_handlers.push_back(game::F_0607DBEE);
        EXPECT_EQ(g.handlers, want_handlers);
        // One sound for the tick, also at timer 0 where two objects are made.
        EXPECT_EQ(g.sounds, r.shots ? std::vector<uint32_t>{0x20} : std::vector<uint32_t>{});
        if (r.shots) {
            EXPECT_EQ(g.called().back(), k0::F_060082B4) << "the sound is the last call";
        }
        ASSERT_EQ(g.children.size(), (r.companion ? 1u : 0u) + (uint32_t)r.shots);
        if (r.companion) {
            const uint32_t o = g.children[0];
            g.expect_clears(o, 0);
            EXPECT_EQ(gt_hex(g.f.get32(o + 8)), gt_hex(ME));
            EXPECT_EQ(g.f.get16(o + 84), 64u);
            EXPECT_EQ(g.f.get16(o + 164), 0x120u);
            EXPECT_EQ(g.f.get16(o + 174), 7u);
            EXPECT_EQ(g.f.get8(o + 187), r.facing);
            EXPECT_EQ(g.f.get8(o + 259), 9u);
            EXPECT_EQ(g.f.get8(o + 261), 3u);
            // The fighter keeps a link to the companion but not to the shot; in the rows without a
            // companion the field stays 0.
            EXPECT_EQ(gt_hex(g.f.get32(ME + act::STATUS_OBJ)), gt_hex(o));
        } else {
            EXPECT_EQ(g.f.get32(ME + act::STATUS_OBJ), 0u);
        }
        if (r.shots) {
            const uint32_t o = g.children.back();
            g.expect_clears(o, 0);
            // Stat 4 gives 208. Stat 0xF0 is -16 and gives 176 - 128 = 48; unsigned it would be
            // 240 and give 2096.
            const uint32_t s = 176u + 8u * (uint32_t)(int32_t)(int8_t)r.stat;
            const int32_t a = (int32_t)(((uint32_t)r.timer << 5) & 1023u);
            // The cast binds before the product, so the left side is a wrapped unsigned number,
            // 0xFFDC0000. Either way the shot starts 0x240000 from the fighter, which is 36 units
            // with 16 fraction bits.
            const uint32_t side = r.facing ? (uint32_t)-9216 * 0x100 : 9216u * 0x100;
            EXPECT_EQ(gt_hex(g.f.get32(o + 8)), gt_hex(ME));
            EXPECT_EQ(gt_hex(g.f.get32(o + 124)), gt_hex(X + side));
            // The shot's height is a plain 0, not the fighter's Y as for the volley's projectile.
            EXPECT_EQ(g.f.get32(o + 128), 0u);
            EXPECT_EQ(gt_hex(g.f.get32(o + 132)), gt_hex(Z));
            // At timer 4 the angle is 128, so the sine's part is 128 * 32 / 256 = 16 and the speed
            // 208 * 16 = 3328. The cosine 872 gives 109, and 208 * 109 = 22672. The division comes
            // before the product with the strength, so its remainder is lost.
            EXPECT_EQ(gt_hex(g.f.get32(o + 136)), gt_hex(s * (uint32_t)(a * 32 / 256)));
            EXPECT_EQ(gt_hex(g.f.get32(o + 144)), gt_hex(s * (uint32_t)((1000 - a) * 32 / 256)));
            for (uint32_t off : {140u, 148u, 152u, 156u}) EXPECT_EQ(g.f.get32(o + off), 0u) << off;
            EXPECT_EQ(g.f.get16(o + 160), 0x1850u);
            EXPECT_EQ(g.f.get16(o + 164), s & 0xFFFFu);
            // One more than the fighter's 7; the companion takes the 7 unchanged.
            EXPECT_EQ(g.f.get16(o + 174), 8u);
            EXPECT_EQ(g.f.get16(o + 176), 0u);
            EXPECT_EQ(g.f.get16(o + 180), 16u);
            EXPECT_EQ(g.f.get8(o + 187), r.facing);
            EXPECT_EQ(g.f.get8(o + 259), 9u);
            EXPECT_EQ(g.f.get8(o + 261), 3u);
            const call_rec *t = g.last_call_to(game::F_0606F434);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(gt_hex(t->r[5]), gt_hex(o));
        }
    }
}

}  // namespace
