// The beam fighter's motion modes 28 (the projectile pair) and 29 (the charge and the beam), ST032.BIN's
// first character's held 0x1974 lower: the launches at this stage's addresses, and each entry inside
// the frames starting where its registers say.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "guest/st153/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the two modes from their heads and from entries in the middle, over an actor at A and a
// record at P that the stubbed allocator hands out. P starts filled with a known pattern, so the
// fields that keep it show where an entry began. A run from the head needs just R4. A run from the
// middle first builds the stack frame and registers that the skipped code would have left, and the
// rig then checks that the routine unwinds them fully. Calls and sounds are read back from the
// fixture's call record.
constexpr uint32_t A = 0x060C1000u, P = 0x060C3000u;
// The 0xEE fill of P as read in one, two and four bytes; a field that still equals it was not
// written.
constexpr uint32_t UNTOUCHED8 = 0xEE, UNTOUCHED16 = 0xEEEE, UNTOUCHED32 = 0xEEEEEEEEu;

struct rig {
    guest_fixture f{&st153_module};
    // What the allocator stub returns; 0 plays the case of no free record.
    uint32_t taken = P;
    rig() {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // Absolute value. Negating as unsigned avoids signed overflow on the host, so 0x80000000
        // comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Fixed results for these helpers make the fields computed from them the same on each run.
        f.stub_ret(k0::F_06012336, 0x12345);
        f.stub_ret(k0::F_06009764, 0x200);
        f.stub_ret(k0::F_06009772, 0xFFFFFC00u);
        f.stub_ret(k0::F_060094F4, 3);
        // The stub reads the member through this at call time, so a test may change it after
        // construction; the rig must therefore stay where it was built.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = taken; });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606C4EC,
                           game::F_0606AA00, game::F_060780CA, game::F_0606F9C2, game::F_0606D428})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(P, P + 320, 0xEE);
        // Positions and speeds are 16.16 fixed point: X is 256.0, the height 64.0, the depth 48.0
        // and the speed 3.0.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::VX, 0x00030000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 5);
        f.put32(A + act::MOTION_WORD, 64);
        f.put8(A + 259, 7);
    }
    // Leaves out the division and absolute-value helpers, so the expected lists hold just the
    // calls with an effect.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060082B4) v.push_back(c.r[4]);
        return v;
    }
    // The frame of `saves` pushed (PR = the sentinel), then `local` bytes; R14 = the actor.
    void inside(const sh2_saves &saves, uint32_t local) {
        // The first saved register was pushed first and so has the highest address: with 3 saves
        // and 4 bytes of locals, entry 0 is at R15 + 12 and entry 2 at R15 + 4. PR gets the
        // sentinel and the other saved registers get 0.
        f.c.r[15] -= 4 * saves.n + local;
        for (int i = 0; i < saves.n; ++i)
            f.put32(f.c.r[15] + local + 4 * (saves.n - 1 - i), saves.code[i] == SH2_PR ? SH2_SENTINEL_PR : 0);
        f.c.r[14] = A;
    }
    void run(uint32_t entry) {
        // Reaching the sentinel with R15 back at the top shows that the routine released the
        // locals and the saved registers exactly once.
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
};

// The calls of one projectile in order: the first two obtain the record, the other five follow
// once there is one.
const std::vector<uint32_t> ALLOC_CLEAR = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                           game::F_0606CDB8};

TEST(St153BeamModes, ProjectilePair) {
    struct row {
        const char *name;
        uint8_t frame, facing, ended;
        uint32_t taken;
        uint32_t x, h176;  // 0: no projectile
    };
    const row rows[] = {
        {"frame 4 facing right: 48.0 ahead", 4, 0, 0, P, 0x01300000, 0x80},
        {"frame 4 facing left: mirrored", 4, 1, 0, P, 0x00D00000, 0x80},
        {"frame 6: 64.0 ahead", 6, 0, 0, P, 0x01400000, 0x380},
        {"frame 6 with no free run: no sound, the end still runs", 6, 0, 1, 0, 0, 0},
        {"frame 5: nothing", 5, 0, 0, P, 0, 0},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        rig r;
        r.taken = x.taken;
        r.f.put8(A + act::FRAME, x.frame);
        r.f.put8(A + act::FACING, x.facing);
        r.f.put8(A + act::ANIM_END, x.ended);
        r.f.c.r[4] = A;
        r.f.run_raw(0x0609AB20);
        // A row's X doubles as the flag for a launch. From 256.0, facing right adds 48 and gives
        // 304, 0x0130; facing left subtracts it and gives 208, 0x00D0.
        if (x.x != 0) {
            EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(x.x));
            EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), "00080000");
            EXPECT_EQ(r.f.get16(P + 176), x.h176);
            // 0x180 is 1.5 where 0x100 is 1.0, and it differs from the actor's own scale, so a
            // plain copy would fail.
            EXPECT_EQ(r.f.get16(P + act::SCALE), 0x180u);
            EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), "00030000");
            // The projectile keeps a link back to the actor that launched it.
            EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
            EXPECT_EQ(r.sounds(), std::vector<uint32_t>{34});
        } else {
            EXPECT_TRUE(r.sounds().empty());
            EXPECT_EQ(r.f.get32(P + act::X), UNTOUCHED32);
        }
        // back() is undefined on an empty list, and a row may record no call, so emptiness is
        // tested first.
        const bool stands = !r.f.calls.empty() && r.f.calls.back().addr == game::F_0606AA00;
        EXPECT_EQ(stands, x.ended == 1);
    }
}

// Mode 28's entries: the first projectile from +174 on, the second at its allocation's result, from its
// height, from its scale; the fields before the entry keep what they held.
TEST(St153BeamModes, ProjectileEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        bool x, height, at174, scale;  // the fields the entry writes
        uint32_t h176;
        std::vector<uint32_t> calls;
    };
    const std::vector<uint32_t> tail = {game::F_0606F434, k0::F_060082B4};
    std::vector<uint32_t> full = ALLOC_CLEAR;
    // These entries start where the allocation has already returned, so its two calls must not
    // appear.
    full.erase(full.begin(), full.begin() + 2);
    full.insert(full.end(), tail.begin(), tail.end());
    const row rows[] = {
        {"0609AC00: from +174", 0x0609AC00, 0, false, false, true, true, UNTOUCHED16, tail},
        {"0609AC66 with R0 = 0: nothing", 0x0609AC66, 0, false, false, false, false, UNTOUCHED16, {}},
        {"0609AC66 with R0 = the record: the whole second", 0x0609AC66, P, true, true, true, true, 0x380,
         full},
        {"0609AD0C: from the height", 0x0609AD0C, 0, false, true, true, true, 0x380, tail},
        {"0609AD60: from the scale", 0x0609AD60, 0, false, false, false, true, UNTOUCHED16, tail},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        rig r;
        // Neither 4 nor 6, the frames that launch, so a projectile here is due to the entry point
        // and not to a frame test.
        r.f.put8(A + act::FRAME, 9);
        r.inside(st032::SAVES_0609C494, 0);
        // R0 plays the allocator's result and R13 the record in use; at 0609AC66 a zero in R0 must
        // skip the launch even though R13 points at a record.
        r.f.c.r[12] = 0, r.f.c.r[13] = P, r.f.c.r[0] = x.r0;
        r.run(x.entry);
        EXPECT_EQ(r.called(), x.calls);
        EXPECT_EQ(r.f.get32(P + act::X) != UNTOUCHED32, x.x);
        EXPECT_EQ(r.f.get32(P + act::HEIGHT) != UNTOUCHED32, x.height);
        // 5 is the actor's own depth bias, so this tests for a copy from the actor.
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS) == 5u, x.at174);
        EXPECT_EQ(r.f.get16(P + act::SCALE) == 0x180u, x.scale);
        EXPECT_EQ(r.f.get16(P + 176), x.h176);
        if (x.scale) {
            EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
        }
    }
}

TEST(St153BeamModes, ChargeFrame) {
    rig r;
    std::vector<uint32_t> effects;  // action, colour and order of each effect request
    // The request block is reused for the second effect, so its fields have to be copied at each
    // call; afterwards just the last request would be left.
    r.f.stub(game::F_060780CA, [&](sh2_ctx &) {
        for (uint32_t o : {52u, 50u, 46u})
            effects.push_back(o == 52 ? r.f.get8(game::SPAWN_REQUEST + o)
                                      : r.f.get16(game::SPAWN_REQUEST + o));
    });
    r.f.put8(A + act::FRAME, 1);
    // 2 is the lowest timer value at which the button releases the charge; the entry test below
    // holds it at 1 and stays on frame 1.
    r.f.put16(A + act::FRAME_TIMER, 2);
    r.f.put16(A + act::PRESSED, 0x0004);
    r.f.c.r[4] = A;
    r.f.run(0x0609ADA8);
    // The charge grows by 4 in the frame, from 64 to 68.
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 68u);
    // The speed of 3.0 is replaced by a recoil of -2.0.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
    EXPECT_EQ(r.f.get8(A + act::FRAME), 2u) << "released by button B from timer 2";
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(effects, (std::vector<uint32_t>{11, 0x1850, 4, 9, 0x1850, 5})) << "the glow, then the spark";
}

// Mode 29's entries: the recoil store from R0 and R2, the beam from +160 and from +156.
TEST(St153BeamModes, ChargeAndBeamEntries) {
    {
        SCOPED_TRACE("0609B03E: R2 stored at R14 + R0, then the release test");
        rig r;
        r.f.put8(A + act::FRAME, 1);
        r.f.put16(A + act::FRAME_TIMER, 1);
        r.f.put16(A + act::PRESSED, 0x1000);
        r.inside(st032::SAVES_0609C71C, 4);
        // The entry stores R2 at the actor plus R0, so the offset chosen here decides which field
        // changes: the vertical speed takes the value and the horizontal one keeps 3.0.
        r.f.c.r[9] = 256, r.f.c.r[8] = 0, r.f.c.r[0] = act::VHEIGHT, r.f.c.r[2] = 0x12345678u;
        r.run(0x0609B03E);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "12345678");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00030000");
        EXPECT_EQ(r.f.get8(A + act::FRAME), 1u) << "timer 1 does not release";
        EXPECT_TRUE(r.called().empty());
    }
    struct row {
        const char *name;
        uint32_t entry;
        bool front;
    };
    for (const row &x :
         {row{"0609B0E4: from +160", 0x0609B0E4, true}, row{"0609B138: from +156", 0x0609B138, false}}) {
        SCOPED_TRACE(x.name);
        rig r;
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + act::FRAME_TIMER, 0);
        r.f.put32(A + act::VX, 0xFFFE0000u);
        r.f.put32(A + act::MOTION_WORD, 96);
        r.inside(st032::SAVES_0609C71C, 4);
        r.f.c.r[9] = 256, r.f.c.r[8] = 0, r.f.c.r[13] = P;
        r.run(x.entry);
        // The kind is stored before both entries, so it must still hold the fill.
        EXPECT_EQ(r.f.get8(P + act::KIND), UNTOUCHED8);
        // The earlier entry also writes the colour, the position and the vertical acceleration;
        // the later one starts past them and leaves the fill.
        EXPECT_EQ(r.f.get16(P + act::COLOUR), x.front ? 0x1850u : UNTOUCHED16);
        // 60.0 ahead of the actor: 256 + 60 = 316, 0x013C.
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), x.front ? "013C0000" : "EEEEEEEE");
        EXPECT_EQ(r.f.get32(P + act::AHEIGHT), x.front ? 0u : UNTOUCHED32);
        EXPECT_EQ(r.f.get32(P + act::MOTION_WORD), 0u);
        EXPECT_EQ(r.f.get32(P + act::AX), 0x1000u);
        // One more than the actor's 5.
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 6u);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 96u) << "the charge at scale 1.0";
        EXPECT_EQ(r.f.get16(P + 182), 0x80u);
        EXPECT_EQ(r.sounds(), std::vector<uint32_t>{29});
        // The position moves by the speed held before this frame's change, 256.0 - 2.0 = 254.0,
        // and the speed then eases by 0.25 to -1.75, 0xFFFE4000.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00FE0000") << "the slide backward";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE4000");
    }
}

}  // namespace
