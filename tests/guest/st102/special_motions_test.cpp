// The special fighter's motion modes 26 (rise, fall, landing with dust), 28 (the volley's two shots) and
// 29 (the charged blast: charge ticks, the release press, the blast and the backward slide, the end).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "guest/common/records.h"
#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

// Runs the three motion routines one call at a time on an actor record laid out in guest memory,
// then compares the record, the calls made and the spawned record with worked values. Each case
// builds its own rig, overrides some actor fields, runs an entry address and reads the results
// back, so no state passes between cases. The callees are stubs, and those handed a shared request
// record copy its fields on entry. Positions and speeds are 16.16 fixed point, a smaller height is
// higher up, and an actor with facing 1 looks toward -X.
constexpr uint32_t ACTOR = 0x060C1000u, SHOT = 0x060C3000u;
constexpr uint32_t Q = game::SPAWN_REQUEST, L = game::EFFECT_REQUEST;

// The stubs set in the constructor capture `this`, so a rig has to be used where it was built: the
// stubs of a copy would still write to the first object's vectors.
struct motion_rig {
    guest_fixture f{&st102_module};
    // The result of the stubbed F_06009478: SHOT gives the routine a record to fill, 0 stands for
    // no room. It is read at call time, so a case may change it after construction.
    uint32_t room = SHOT;
    std::vector<uint32_t> glow_sizes, glow_x, glow_z, glow_flag, effect_z;
    std::vector<std::array<uint32_t, 4>> effects;  // first X, first height, second X, second height
    motion_rig() {
        st102_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub_ret(k0::F_06012336, 0x1423);
        f.stub_ret(k0::F_06009764, 0x400);
        f.stub_ret(k0::F_06009772, 0xFFFFFE00u);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room; });
        // The two glows of a tick go through the same record at Q, so the fields are copied at
        // each call; after the run only the last request would be left to read.
        f.stub(game::F_060780CA, [this](sh2_ctx &) {
            glow_sizes.push_back(f.get16(Q + 42));
            glow_x.push_back(f.get32(Q + 4));
            glow_z.push_back(f.get32(Q + 12));
            glow_flag.push_back(f.get8(Q + 54));
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) {
            effects.push_back({f.get32(L + 0), f.get32(L + 4), f.get32(L + 12), f.get32(L + 16)});
            // The two ends of an effect must share one depth. If they differ, 0 is stored, which
            // cannot match the expected 0x00100000.
            effect_z.push_back(f.get32(L + 8) == f.get32(L + 20) ? f.get32(L + 20) : 0);
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00,
                           game::F_0606C4EC, game::F_0606D428, game::F_0607862C, st102::F_06099EC8})
            f.stub(a);
        f.fill(ACTOR, ACTOR + 440, 0);
        // Fields the routine leaves alone read back as 0x33, 0x3333 or 0x33333333. A 0 found in
        // the shot later therefore proves that it was stored.
        f.fill(SHOT, SHOT + 320, 0x33);
        f.put32(ACTOR + act::X, 0x01000000);
        f.put32(ACTOR + act::HEIGHT, 0x00800000);
        // Equal to HEIGHT, so the actor starts standing exactly on the floor.
        f.put32(ACTOR + act::FLOOR, 0x00800000);
        f.put32(ACTOR + act::DEPTH, 0x00100000);
        f.put16(ACTOR + act::SCALE, 0x100);
        f.put16(ACTOR + act::DEPTH_BIAS, 0x20);
        f.put8(ACTOR + act::FACING, 1);
    }
    // Returns the called addresses in order, jumps to a stub included. Comparing the result with a
    // one-element list thus also proves that nothing else was called.
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = ACTOR;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    uint32_t count(uint32_t addr) const {
        uint32_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
};

// Mode 26, one logic step each: rising forward (speed run down by +148), falling straight, landing only
// on a held frame.
TEST(St102SpecialMotions, RisingAttack) {
    struct row {
        const char *name;
        uint8_t step, phase, frame_len;
        uint32_t vx, vh, height;
        uint32_t to;
        uint32_t x, vx_after, vh_after, height_after;
        uint8_t step_after;
    };
    const uint32_t END = st102::F_06099EC8, DUST = game::F_0607862C;
    // The speed changes before the position does. Rising: VX 0x40000 + AX -0x4000 = 0x3C000, taken
    // off X for facing 1; VHEIGHT -0x50000 + 0x4000 = -0x4C000, added to the height. A VX already
    // below 0 becomes 0 and X stays. Falling: VX and X are left alone and VHEIGHT gains 0x3000,
    // not AHEIGHT's 0x4000, so 0x7F0000 + 0x13000 = 0x803000, which is 0x3000 past the floor. Only
    // with frame length 255 is that pulled back to 0x800000 and the step moved to 3.
    const row rows[] = {
        {"step 1: holds", 1, 0, 8, 0x40000, 0xFFFB0000, 0x800000, END, 0x01000000, 0x40000, 0xFFFB0000,
         0x800000, 1},
        {"landed before: end test only", 3, 1, 255, 0x40000, 0xFFFB0000, 0x800000, END, 0x01000000, 0x40000,
         0xFFFB0000, 0x800000, 3},
        {"rising, facing 1", 2, 0, 8, 0x40000, 0xFFFB0000, 0x800000, END, 0x01000000 - 0x3C000, 0x3C000,
         0xFFFB4000, 0x800000 - 0x4C000, 2},
        {"rising, speed spent: straight up", 2, 0, 8, 0xFFFFE000, 0xFFFB0000, 0x800000, END, 0x01000000, 0,
         0xFFFB4000, 0x800000 - 0x4C000, 2},
        {"rising, the speed may go below 0 once", 2, 0, 8, 0x2000, 0xFFFB0000, 0x800000, END, 0x01002000,
         0xFFFFE000, 0xFFFB4000, 0x800000 - 0x4C000, 2},
        {"falling past the floor on a frame not held", 2, 0, 8, 0x40000, 0x10000, 0x7F0000, END, 0x01000000,
         0x40000, 0x13000, 0x803000, 2},
        {"falling onto the floor on a held frame: lands", 2, 0, 255, 0x40000, 0x10000, 0x7F0000, DUST,
         0x01000000, 0x40000, 0x13000, 0x800000, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        r.f.put8(ACTOR + act::FRAME, w.step);
        r.f.put8(ACTOR + act::PHASE, w.phase);
        r.f.put8(ACTOR + act::FRAME_LEN, w.frame_len);
        r.f.put16(ACTOR + act::FRAME_TIMER, 5);
        r.f.put32(ACTOR + act::VX, w.vx);
        r.f.put32(ACTOR + act::VHEIGHT, w.vh);
        r.f.put32(ACTOR + act::AX, 0xFFFFC000u);
        r.f.put32(ACTOR + act::AHEIGHT, 0x4000);
        r.f.put32(ACTOR + act::HEIGHT, w.height);
        EXPECT_EQ(r.run(st102::F_06099DF0), std::vector<uint32_t>{w.to});
        // PR still holds the test's own return address, so the target returns straight to the
        // routine's caller.
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(r.f.get8(ACTOR + act::FRAME), w.step_after);
        // Landing sets the phase and restarts the frame timer from 5 to 0. The request carries the
        // height after the pull back to the floor, along with the actor's scale and depth bias.
        if (w.to == DUST) {
            EXPECT_EQ(r.f.get8(ACTOR + act::PHASE), 1u);
            EXPECT_EQ(r.f.get16(ACTOR + act::FRAME_TIMER), 0u);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(Q));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(Q));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), "00800000");
            EXPECT_EQ(r.f.get16(Q + 42), 0x100u);
            EXPECT_EQ(r.f.get16(Q + 46), 0x20u);
            EXPECT_EQ(r.f.get8(Q + 55), 1u);
        } else {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(ACTOR));
        }
    }
}

TEST(St102SpecialMotions, Volley) {
    struct row {
        const char *name;
        uint8_t step, end;
        uint16_t timer, scale;
        uint32_t room;
        uint32_t x, height;
        uint16_t shot_scale, far;
        std::vector<uint32_t> tail;
    };
    // Offsets grow with the actor's scale, 0x100 being 1.0. The first shot starts 48.0 ahead and
    // 56.0 up: 0x01000000 - 0x300000 = 0x00D00000 and 0x00800000 - 0x380000 = 0x00480000. The
    // second starts 64.0 ahead, so at scale 2.0 it is 128.0 ahead and 112.0 up. The shot's own
    // scale is 1.5 times the actor's, while the value at +176 depends on the shot alone, 0x80 or
    // 0x380.
    const row rows[] = {
        {"first shot", 4, 0, 0, 0x100, SHOT, 0x00D00000, 0x00480000, 0x180, 0x80, {k0::F_060082B4}},
        {"second shot, scale 2.0",
         6,
         0,
         0,
         0x200,
         SHOT,
         0x00800000,
         0x00100000,
         0x300,
         0x380,
         {k0::F_060082B4}},
        {"second shot, then the end",
         6,
         1,
         0,
         0x100,
         SHOT,
         0x00C00000,
         0x00480000,
         0x180,
         0x380,
         {k0::F_060082B4, game::F_0606AA00}},
        {"no room: no shot, no sound", 4, 0, 0, 0x100, 0, 0x33333333, 0x33333333, 0x3333, 0x3333, {}},
        {"step 4 past its first tick", 4, 0, 1, 0x100, SHOT, 0x33333333, 0x33333333, 0x3333, 0x3333, {}},
        {"step 5: the end only",
         5,
         1,
         0,
         0x100,
         SHOT,
         0x33333333,
         0x33333333,
         0x3333,
         0x3333,
         {game::F_0606AA00}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        r.room = w.room;
        r.f.put8(ACTOR + act::FRAME, w.step);
        r.f.put8(ACTOR + act::ANIM_END, w.end);
        r.f.put16(ACTOR + act::FRAME_TIMER, w.timer);
        r.f.put16(ACTOR + act::SCALE, w.scale);
        r.f.put32(ACTOR + act::VX, 0x30000);
        r.run(st102::F_06099F6C);
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(r.f.get16(SHOT + act::SCALE), w.shot_scale);
        EXPECT_EQ(r.f.get16(SHOT + 176), w.far);
        // Gathers which of the two routines ran, in the order of this list rather than the order
        // of the calls.
        std::vector<uint32_t> tail;
        for (uint32_t a : {k0::F_060082B4, game::F_0606AA00})
            if (r.count(a)) tail.push_back(a);
        EXPECT_EQ(tail, w.tail);
        // An X still holding the fill pattern means that no shot was set up, so there are no
        // fields to check.
        if (w.x != 0x33333333u) {
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::VX)), "00030000");
            EXPECT_EQ(r.f.get32(SHOT + act::AX), 0u);
            EXPECT_EQ(r.f.get8(SHOT + act::ACTION), 10u);
            EXPECT_EQ(r.f.get8(SHOT + act::MOTION), 35u);
            EXPECT_EQ(r.f.get16(SHOT + act::COLOUR), 0x1880u);
            EXPECT_EQ(r.f.get16(SHOT + 182), 0x40u);
            EXPECT_EQ(r.f.get8(SHOT + 186), 1u);
            EXPECT_EQ(r.f.get8(SHOT + act::BIT), 0u);
            EXPECT_EQ(r.f.get8(SHOT + act::SAVED_SIDE), 0u);
            // The shot keeps the address of the actor that fired it.
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + 8)), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
            EXPECT_EQ(r.f.calls[1].r[4], 0xB0u);
            EXPECT_EQ(r.f.calls[1].r[5], 0x210u);
            for (const call_rec &c : r.f.calls)
                if (c.addr == k0::F_060082B4) {
                    EXPECT_EQ(c.r[4], 0x22u);
                }
        }
    }
}

TEST(St102SpecialMotions, ChargedBlast) {
    // A charge tick at scale 1.0 from 64: glows of size 64, effects 4.0 either side (the size is taken
    // before the charge grows), one point paid, the charge 68 and the recoil -2.0.
    {
        motion_rig r;
        r.f.put8(ACTOR + act::FRAME, 1);
        r.f.put32(ACTOR + act::MOTION_WORD, 64);
        r.f.put16(ACTOR + act::PRESSED, 0x1005);
        r.f.put16(ACTOR + act::FRAME_TIMER, 1);
        // Filled with a pattern so that the zero flags expected at Q + 54 must come from the
        // routine.
        r.f.fill(Q, Q + 56, 0xEE);
        r.f.fill(L, L + 28, 0xEE);
        r.run(st102::F_0609A1F4);
        EXPECT_EQ(r.glow_sizes, (std::vector<uint32_t>{64, 64}));
        EXPECT_EQ(r.glow_z, (std::vector<uint32_t>{0x00100000, 0x00100000}));
        EXPECT_EQ(r.glow_flag, (std::vector<uint32_t>{0, 0}));
        EXPECT_EQ(r.effect_z, (std::vector<uint32_t>(4, 0x00100000)));
        // The charge point is 60.0 ahead of the actor and 44.0 above it. The effects reach a
        // sixteenth of the charge to either side: 64 << 12 = 0x40000, or 4.0.
        const uint32_t px = 0x01000000 - 0x3C0000, py = 0x00800000 - 0x2C0000, d = 64 << 12;
        EXPECT_EQ(gt_hex(r.glow_x[0]), gt_hex(px)) << "60.0 ahead";
        EXPECT_EQ(gt_hex(r.glow_x[1]), gt_hex(px + 64 * 2 * 256)) << "on the circle";
        ASSERT_EQ(r.effects.size(), 4u);
        EXPECT_EQ(r.effects[0], (std::array<uint32_t, 4>{px + d, py, px - d, py}));
        EXPECT_EQ(r.effects[3], (std::array<uint32_t, 4>{px, py - d, px, py + d}));
        EXPECT_EQ(r.f.get16(L + 24), 0x1854u);
        EXPECT_EQ(r.count(game::F_0606D428), 1u);
        EXPECT_EQ(r.f.get32(ACTOR + act::MOTION_WORD), 68u);
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "FFFE0000");
        EXPECT_EQ(r.f.get8(ACTOR + act::FRAME), 1u) << "a press at timer 1 is ignored";
    }
    struct row {
        const char *name;
        uint32_t charge;
        uint16_t timer, pressed;
        uint32_t recoil;
        uint8_t step_after;
    };
    // The recoil is one whole unit per 32 of charge, taken after the tick's growth of 4: 92
    // becomes 96 and gives 3, 120 becomes 124 and still gives 3, 124 becomes 128 and gives 4. A
    // press of 0x0002 does not release.
    const row rows[] = {
        {"a release press at timer 2", 92, 2, 0x1000, 0xFFFD0000, 2},
        {"124 still -3.0, no press", 120, 5, 0x0002, 0xFFFD0000, 1},
        {"128 gives -4.0", 124, 5, 0x0001, 0xFFFC0000, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        r.f.put8(ACTOR + act::FRAME, 1);
        r.f.put32(ACTOR + act::MOTION_WORD, w.charge);
        r.f.put16(ACTOR + act::FRAME_TIMER, w.timer);
        r.f.put16(ACTOR + act::PRESSED, w.pressed);
        r.run(st102::F_0609A1F4);
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(w.recoil));
        EXPECT_EQ(r.f.get8(ACTOR + act::FRAME), w.step_after);
        // A release leaves the timer at 0xFFFF, one 16-bit increment short of 0, the value at
        // which step 2 fires the blast in the rows below.
        EXPECT_EQ(r.f.get16(ACTOR + act::FRAME_TIMER), w.step_after == 2 ? 0xFFFFu : w.timer);
    }
    // The release: the blast on the first tick of step 2 at the charge point, then the slide back.
    struct release_row {
        const char *name;
        uint16_t timer;
        uint32_t recoil, room;
        bool blast;
        uint8_t step_after;
    };
    // The slide ends when the recoil reaches 0: -0x4000 + 0x4000 = 0 moves to step 3, while
    // -0x20000 becomes -0x1C000 and stays in step 2.
    const release_row releases[] = {
        {"first tick: the blast", 0, 0xFFFE0000, SHOT, true, 2},
        {"no room: no blast, the slide", 0, 0xFFFE0000, 0, false, 2},
        {"later tick", 3, 0xFFFE0000, SHOT, false, 2},
        {"the recoil spent", 3, 0xFFFFC000, SHOT, false, 3},
    };
    for (const release_row &w : releases) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        r.room = w.room;
        r.f.put8(ACTOR + act::FRAME, 2);
        r.f.put16(ACTOR + act::FRAME_TIMER, w.timer);
        r.f.put32(ACTOR + act::MOTION_WORD, 68);
        r.f.put32(ACTOR + act::VX, w.recoil);
        r.run(st102::F_0609A1F4);
        // The slide uses the recoil from before its decay: -2.0 takes X from 0x01000000 to
        // 0x01020000, and only then is 0x4000 added to the speed.
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(0x01000000u - w.recoil))
            << "facing 1: backward, toward +X";
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(w.recoil + 0x4000));
        EXPECT_EQ(r.f.get8(ACTOR + act::FRAME), w.step_after);
        EXPECT_EQ(r.count(k0::F_060082B4), w.blast ? 1u : 0u);
        if (w.blast) {
            // Measured from the X before the slide, so the blast has to be placed before the actor
            // moves.
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::X)), gt_hex(0x01000000u - 0x3C0000));
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::HEIGHT)), gt_hex(0x00800000u - 0x2C0000));
            // The charge itself becomes the blast's scale, not grown any further in step 2.
            EXPECT_EQ(r.f.get16(SHOT + act::SCALE), 68u);
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::AX)), "00001000");
            EXPECT_EQ(r.f.get32(SHOT + act::VX), 0u);
            EXPECT_EQ(r.f.get8(SHOT + act::ACTION), 15u);
            EXPECT_EQ(r.f.get8(SHOT + act::MOTION), 43u);
            // One more than the actor's own depth bias of 0x20.
            EXPECT_EQ(r.f.get16(SHOT + act::DEPTH_BIAS), 0x21u);
            EXPECT_EQ(r.f.get16(SHOT + 182), 0x80u);
            EXPECT_EQ(r.f.calls.back().r[4], 0x1Du);
            EXPECT_EQ(r.count(game::F_0606F434), 1u);
        }
    }
    // The tick's end at 0609A488, the frame pushed, R0 = 136, R2 = the recoil's magnitude: the recoil
    // stored negated, the release test on the state there, the frame popped; nothing else runs.
    struct end_row {
        const char *name;
        uint32_t magnitude;
        uint16_t timer, pressed;
        uint8_t step_after;
    };
    const end_row ends[] = {
        {"-2.0, no press", 0x20000, 5, 0, 1},
        {"-3.0, a release press", 0x30000, 2, 0x0004, 2},
        {"a press at timer 1", 0x30000, 1, 0x1000, 1},
    };
    for (const end_row &w : ends) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        r.f.put8(ACTOR + act::FRAME, 1);
        r.f.put32(ACTOR + act::MOTION_WORD, 200);
        r.f.put16(ACTOR + act::FRAME_TIMER, w.timer);
        r.f.put16(ACTOR + act::PRESSED, w.pressed);
        // Builds the frame that the exit pops: R14 is pushed first and R8 last, then PR, then MACL
        // at the lowest address. A different order would put the wrong words into the registers
        // and the return address.
        for (int k = 14; k >= 8; --k) r.f.push_arg(GT_CANARY + (uint32_t)k);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0x4D41434Cu);
        r.f.c.r[14] = ACTOR, r.f.c.r[0] = act::VX, r.f.c.r[2] = w.magnitude;
        // Starts in the middle of the routine, so the registers and the frame it relies on must
        // already be in place.
        r.f.run_raw(0x0609A488);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(0u - w.magnitude));
        EXPECT_EQ(r.f.get8(ACTOR + act::FRAME), w.step_after);
        EXPECT_EQ(r.f.get16(ACTOR + act::FRAME_TIMER), w.step_after == 2 ? 0xFFFFu : w.timer);
        EXPECT_EQ(r.f.get32(ACTOR + act::MOTION_WORD), 200u) << "the charge is not grown again";
        // The stack pointer is back at the top, so all nine words were popped.
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(r.f.c.macl, 0x4D41434Cu);
    }
    // Steps 0 and 3: nothing.
    for (const uint8_t step : {0, 3}) {
        motion_rig r;
        r.f.put8(ACTOR + act::FRAME, step);
        EXPECT_EQ(r.run(st102::F_0609A1F4), std::vector<uint32_t>{});
    }
    // The end: action 9 with negative points, else standing.
    for (const auto &[points, to] : {std::pair{0xFFFFu, game::F_0606C4EC}, std::pair{0u, game::F_0606AA00}}) {
        motion_rig r;
        r.f.put8(ACTOR + act::ANIM_END, 1);
        // In step 1 a charge tick would call the glow and effect routines. The single call
        // expected below shows that the animation's end is tested first and skips the tick.
        r.f.put8(ACTOR + act::FRAME, 1);
        r.f.put16(ACTOR + act::GAUGE, points);
        EXPECT_EQ(r.run(st102::F_0609A1F4), std::vector<uint32_t>{to});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(ACTOR));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace
