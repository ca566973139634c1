// The stage character's motion modes 29 (the column attack's second half), 30 (the fan shot) and 31 (the
// steerable beam).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Drives three motion modes for one tick each from a prepared animation frame and frame timer,
// then reads the request blocks, the spawned object and the list of calls. The allocator stub
// hands out OBJ, or 0 where a row wants no room, so whatever a mode writes to a new object can be
// read back there. DESC and REQ are shared request blocks filled just before a call, so after the
// run they show the last contents written. Positions are 16.16 fixed point, and a smaller height
// is higher up.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST;

struct modes_rig {
    guest_fixture f{&st291_module};
    uint32_t sp = 0;
    modes_rig() {
        st291_runtime(f);
        // Stand-alone sine and cosine: angle 256 is the quarter turn with sine 0x1000 (one) and
        // cosine 0, and any other angle acts like 0. A result therefore shows whether the code
        // arrived at exactly 256.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0x1000 : 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0 : 0x1000; });
        for (uint32_t s : {game::F_0606F9C2, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4,
                           game::F_06077FFC, game::F_0606AA00, game::F_0606FDA0, st291::F_0609C39E})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        // The slot search answers 3 and the allocator OBJ. Tests that need a full object list
        // override the allocator with 0 after construction.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = OBJ; });
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 384, 0);
        // 0x100 is a scale of one, so the offsets expected below are the plain distances.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x01000000);
    }
    // Enters inside the column attack with its 24-byte frame pushed (PR word 0xA5A50001).
    void enter(uint32_t entry) {
        // Pushed from 5 down to 0, so word 0 ends at sp and word 1, the return address, at sp + 4.
        for (int k = 5; k >= 0; --k) f.push_arg(0xA5A50000u + k);
        sp = f.c.r[15];
        // Entering partway skips the code that loads these registers, so they are set by hand.
        f.c.r[14] = A, f.c.r[13] = DESC, f.c.r[12] = REQ, f.c.r[11] = 256;
        f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 24));
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

TEST(St291CharModes, ColumnStrokesGrowthAndTheHeldObject) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        uint32_t held;  // the held object before
        uint16_t held_state;
        uint32_t length_after, held_after;
        size_t strokes, spawns;
    };
    // The length grows by 8 on tick 15 and not on tick 16. The object is spawned on frame 4's
    // first tick, later ticks only move it, and once its state is 2 it gets one last position
    // before the pointer at A + 12 is dropped.
    const row rows[] = {
        {"frame 3, tick 15: the strokes and the growth", 3, 15, 0, 0, 392, 0, 3, 0},
        {"frame 3, tick 16: no growth", 3, 16, 0, 0, 384, 0, 3, 0},
        {"frame 4, first tick: the held object", 4, 0, 0, 0, 384, OBJ, 3, 1},
        {"frame 4 later: kept at the hand", 4, 3, OBJ, 1, 384, OBJ, 3, 0},
        {"frame 4, the object done: positioned once more, forgotten", 4, 3, OBJ, 2, 384, 0, 3, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::MOTION_WORD, 384);
        r.f.put32(A + 12, w.held);
        r.f.put16(OBJ + act::STATE, w.held_state);
        r.f.put32(DESC + 4, 0x00500000);
        r.f.put32(DESC + 8, 0x00600000);
        r.f.put32(DESC + 12, 0x00700000);
        // Values carried over the entry point in registers; r3 repeats the word at DESC + 8.
        r.f.c.r[3] = 0x00600000, r.f.c.r[0] = 0x00100000;
        r.enter(0x0609D1E8);
        EXPECT_EQ(r.count(game::F_0606F9C2), w.strokes);
        EXPECT_EQ(r.f.get16(REQ + 24), 0x1896u);
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "00500000");
        // Stroke length at scale one: 0x100 * 384 / 256 is 384, shifted left by 13 gives 0x300000,
        // so the far end is at 0x00900000. The growth row expects the same number, so the strokes
        // use the length from before the growth.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 16)), gt_hex(0x00600000u + ((0x100 * 384 / 256) << 13)));
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.length_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(w.held_after));
        EXPECT_EQ(r.count(game::F_0606F434), w.spawns);
        // The hand is 12.0 in front (0x100 * 0xC00 is 0xC0000) and 72.0 up (0x100 * 0x4800 is
        // 0x480000). The row whose object is done is checked too, since it is moved before it is
        // forgotten.
        if (w.frame == 4) {
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x01000000u + 0x100 * 0xC00))
                << "12.0 in front";
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(0x01000000u - 0x100 * 0x4800));
        }
        if (w.spawns) {
            // r7 carries the routine that the new object will run.
            EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478)[0].r[7]), gt_hex(game::F_0607E040));
            EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1890u);
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x200u);
            EXPECT_EQ(r.f.get16(OBJ + 176), 256u);
            EXPECT_EQ(r.f.get16(OBJ + act::MODE_TIMER), 64u);
            // The object keeps a link back to the character that holds it.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
        }
    }
}

TEST(St291CharModes, FanShot) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer, counter;
        bool room;
        size_t shots;
        uint16_t counter_after;
        uint32_t vx, vh;
    };
    // Frames 2 and 5 fire on even ticks. The counter picks the angle and runs 0 to 3, so 3 wraps
    // to 0; it advances on a firing tick even when no object is free, which keeps the fan's
    // rhythm. At angle 256 the speed is 0x1000 * 32, or 2.0, all of it horizontal; at the stub's
    // other angles the same speed goes upward.
    const row rows[] = {
        {"frame 2, even tick, counter 2: the angle 256", 2, 0, 0, 4, 2, true, 1, 3, 0x1000 * 32, 0},
        {"frame 5, counter 3: wraps to 0", 5, 0, 0, 0, 3, true, 1, 0, 0, 0u - 0x1000 * 32},
        {"an odd tick: nothing", 2, 0, 0, 3, 1, true, 0, 1, 0, 0},
        {"frame 3: nothing", 3, 0, 0, 0, 1, true, 0, 1, 0, 0},
        {"no room: the counter still advances", 2, 0, 0, 0, 1, false, 0, 2, 0, 0},
        {"a shot and the end: standing too", 2, 1, 1, 0, 0, true, 1, 1, 0, 0u - 0x1000 * 32},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r;
        if (!w.room) r.f.stub_ret(k0::F_06009478, 0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::MODE_TIMER, w.counter);
        r.f.put16(A + act::DEPTH_BIAS, 3);
        r.run(0x0609D3B0);
        EXPECT_EQ(r.count(k0::F_060082B4), w.shots);
        EXPECT_EQ(r.count(game::F_06077FFC), w.shots);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.counter_after);
        // Here the animation's end does not cut the tick short: the last row both fires and
        // stands.
        EXPECT_EQ(r.count(game::F_0606AA00), w.end ? 1u : 0u);
        if (!w.shots) continue;
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 22u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 11u);
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 4u);
        // A third of the character's scale, rounded down: 256 / 3 is 85.
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u / 3);
        // One more than the character's bias of 3.
        EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 4u);
        EXPECT_EQ(r.f.get16(DESC + 50), 0x1840u);
        EXPECT_EQ(r.f.get16(DESC + 42), 0x80u);
        // The effect request takes its place from the shot, so both start at the same point.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(r.f.get32(OBJ + act::X)));
    }
    // The angle at counter 2, frame 2, facing 0: the sine 0x1000 puts the shot 0x1000 x 64 further.
    modes_rig p;
    p.f.put8(A + act::FRAME, 2);
    p.f.put16(A + act::MODE_TIMER, 2);
    p.run(0x0609D3B0);
    // 84.0 for the hand (0x540000) plus 4.0 along the angle (0x40000) gives 0x01580000.
    EXPECT_EQ(gt_hex(p.f.get32(OBJ + act::X)), gt_hex(0x01000000u + 0x100 * 0x5400 + 0x1000 * 64));
    // The cosine is 0 at this angle, so only the hand's 36.0 remains.
    EXPECT_EQ(gt_hex(p.f.get32(OBJ + act::HEIGHT)), gt_hex(0x01000000u - 0x100 * 0x2400));
}

TEST(St291CharModes, SteerableBeam) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer, held;
        uint32_t height, depth;
        size_t sounds, objects;
        uint32_t depth_after;
        uint32_t tail;
    };
    // The beam is drawn on every tick listed without the end flag; sound and projectile come on
    // ticks 0 and 6 but not 3, and the source just on tick 0. Bit 0x10 adds 24.0 to the depth
    // (0x180000) and 0x20 takes it away, but not below -256.0 (0xFF000000). With both bits the
    // depth stays.
    const row rows[] = {
        {"frame 2, first tick: sound, source and projectile", 2, 0, 0, 0, 0x01000000, 0, 1, 2, 0, 0},
        {"tick 3: the beam only, steered up", 2, 0, 3, 0x10, 0x01000000, 0, 0, 0, 0x180000, 0},
        {"tick 6: sound and projectile, down past the clamp", 2, 0, 6, 0x20, 0x01000000, 0xFF000000, 1, 1,
         0xFF000000, 0},
        {"both bits: the depth kept", 2, 0, 1, 0x30, 0x01000000, 0x100000, 0, 0, 0x100000, 0},
        {"the end on the floor: standing", 2, 1, 0, 0, 0x01000000, 0, 0, 0, 0, game::F_0606AA00},
        {"the end in the air: the fall", 2, 1, 0, 0, 0x00F00000, 0, 0, 0, 0, st291::F_0609C39E},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::FLOOR, 0x01000000);
        r.f.put32(A + act::HEIGHT, w.height);
        // During this mode the speed fields hold the beam's far point, not a speed: VX its x and
        // VDEPTH its depth.
        r.f.put32(A + act::VX, 0x01200000);
        r.f.put32(A + act::VDEPTH, w.depth);
        r.run(0x0609D6E8);
        EXPECT_EQ(r.count(k0::F_060082B4), w.sounds);
        EXPECT_EQ(r.count(game::F_0606F434) + r.count(game::F_0606CCFC) - r.count(game::F_0606F434),
                  w.objects);
        // At the end nothing else happens in the tick: one jump, to standing when the height
        // equals the floor, or to the fall when it is above (0x00F00000 against 0x01000000).
        if (w.tail) {
            EXPECT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.tail));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
            continue;
        }
        EXPECT_EQ(r.count(game::F_0606FDA0), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "01380000") << "24.0 on";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(w.depth_after));
        // The request is filled first and the far point moved afterwards, so the beam drawn lags
        // the field by one step of 24.0.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 12)), "01200000") << "the far point before its move";
        // The near end starts 20.0 in front of the character, and its depth below is 4.0 less than
        // the character's 0.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), gt_hex(0x01000000u + 0x100 * 0x1400));
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), gt_hex(0u - 0x40000));
        EXPECT_EQ(r.f.get16(REQ + 24), 0x1858u);
    }
}

}  // namespace

namespace {

// Enters the column attack at its start and lets it run on into the second half, which the earlier
// test entered directly. The exact call list fixes the order: sound, head object, strokes, child.
TEST(St291CharModes, ColumnHeadObjectThenTheSecondHalf) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        int32_t size;
        std::vector<uint32_t> calls;  // the routines called, the run-time division left out
    };
    const uint32_t SND = k0::F_060082B4, OBJ_FX = game::F_060780CA, FX = game::F_0606F9C2;
    // The child's creation in order: slot search, allocation, then the set-up routines.
    const std::vector<uint32_t> child = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                         game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                         game::F_0606CDB8, game::F_0606F434};
    std::vector<uint32_t> frame4 = {OBJ_FX, FX, FX, FX};
    frame4.insert(frame4.end(), child.begin(), child.end());
    const row rows[] = {
        {"frame 3, tick 0: the sound, the object, three strokes", 3, 0, 0x40, {SND, OBJ_FX, FX, FX, FX}},
        {"frame 3, tick 1: the object and strokes", 3, 1, 0x40, {OBJ_FX, FX, FX, FX}},
        {"frame 4, tick 0: the object, strokes, then the child", 4, 0, 0x40, frame4},
        {"frame 4 with a size of 0", 4, 2, 0, {OBJ_FX, FX, FX, FX}},
        {"frame 5: nothing", 5, 0, 0x40, {}},
        {"frame 2: nothing", 2, 0, 0x40, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        modes_rig r;
        // Checked at the moment of the call, because the request block is shared and later steps
        // of the same tick may refill it.
        r.f.stub(OBJ_FX, [&](sh2_ctx &) {
            EXPECT_EQ((int16_t)r.f.get16(DESC + 42), w.size == 0 ? 0 : 0x40) << "the size word";
        });
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::MOTION_WORD, (uint32_t)w.size);
        r.f.put8(A + act::FACING, 1);
        r.f.put16(A + act::DEPTH_BIAS, 3);
        r.run(0x0609D0A4);
        std::vector<uint32_t> got;
        // The division helper is run-time support, so how often it is called is not part of the
        // behaviour being fixed.
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_0601B6A0) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        if (w.calls.empty() || w.calls.back() == SND) continue;
        // Facing 1 mirrors the offset: 12.0 is subtracted, giving 0x00F40000, while the height
        // offset stays the same.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x01000000u - 0x000C0000u));  // 12.0 ahead
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x01000000u - 0x00480000u));
        EXPECT_EQ(r.f.get8(DESC + 52), 11u);
        EXPECT_EQ(r.f.get8(DESC + 54), 0u);
        EXPECT_EQ(r.f.get16(DESC + 50), 0x1890u);
        EXPECT_EQ(r.f.get8(DESC + 55), 1u);
        EXPECT_EQ(r.f.get16(DESC + 46), 4u);
        // The strokes start at the head object's position.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), gt_hex(r.f.get32(DESC + 4)));
        if (!calls_to(r.f, SND).empty()) {
            EXPECT_EQ(calls_to(r.f, SND)[0].r[4], 46u);
        }
    }
    // The animation's end: the standing action as a tail call.
    modes_rig e;
    // Frame 3 at tick 0 would play the sound and draw, so a single call proves that the end flag
    // is tested before the frame.
    e.f.put8(A + act::ANIM_END, 1);
    e.f.put8(A + act::FRAME, 3);
    e.f.c.r[4] = A;
    e.f.run_raw(0x0609D0A4);
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(e.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(e.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    // The stack frame must be released before the jump, since the standing action returns directly
    // to the caller.
    EXPECT_EQ(gt_hex(e.f.c.r[15]), gt_hex(e.f.entry.r[15]));
}

}  // namespace
