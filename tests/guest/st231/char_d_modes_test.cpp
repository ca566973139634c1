// Character D's motion modes 26 to 30: the dashes' after-images, slowing and moves, the ground waves and
// their shakes, and the attached object of mode 30 with its placement, with the kernel's allocator and
// GAME.BIN's spawners stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// Guest addresses of the actor and of the object that the stubbed allocator hands out.
constexpr uint32_t A = 0x060C1000, OBJ = 0x060C4000;

// Prepares one actor and one blank object for a single run of a mode. The constructor's argument
// is the allocator's answer, so passing 0 plays the case in which no object can be had.
struct mode_fixture {
    guest_fixture f{&st231_module};
    uint32_t image_x = 0;  // the spawn request's X at the after-image's spawn
    explicit mode_fixture(uint32_t object = OBJ) {
        st231_runtime(f);
        for (uint32_t a :
             {game::F_0606AA00, game::F_0606AA36, game::F_0606F06C, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        // X is captured at the moment of the call, which proves that the request was filled in
        // before the spawner ran; reading it after the run would not show that order.
        f.stub(game::F_06078568, [this](sh2_ctx &) { image_x = f.get32(game::SPAWN_REQUEST + 4); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, object);
        f.fill(A, A + 440, 0);
        // The pattern 0xEE marks bytes the code has not touched. A later zero in the object must
        // have been written, and an X of EEEEEEEE means that the object was never placed.
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0180);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 10);
        // Positions are 16.16 fixed point: X is 256.0, the height 32.0 and the depth 48.0.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.c.r[4] = A;
    }
    // Tells only whether the routine was called at all; the order and number of calls are checked
    // separately where they matter.
    bool called(uint32_t a) const {
        for (const call_rec &r : f.calls)
            if (r.addr == a) return true;
        return false;
    }
};

TEST(St231CharDModes, Dashes) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, contacts;
        uint16_t timer;
        uint32_t vx, counter;
        bool image;
        uint32_t vx2;
        uint8_t frame2;
        int32_t dx;  // X after minus before
    };
    // clang-format off
    const row rows[] = {
        {"26: counter 6, 4.0: an after-image, no slowing in frame 1", 0x0609CFEA, 1, 0, 0, 0, 0x40000, 6, true, 0x40000, 1, 0x40000},
        {"26: exactly 2.0: no after-image", 0x0609CFEA, 1, 0, 0, 0, 0x20000, 0, false, 0x20000, 1, 0x20000},
        {"26: counter 5: none", 0x0609CFEA, 1, 0, 0, 0, 0x40000, 5, false, 0x40000, 1, 0x40000},
        {"26: frame 2 first tick: two thirds, facing 1 moves back", 0x0609CFEA, 2, 1, 0, 0, 0x40000, 1, false, 0x2AAAA, 2, -0x2AAAA},
        {"26: frame 2 later tick: no slowing", 0x0609CFEA, 2, 0, 0, 3, 0x40000, 1, false, 0x40000, 2, 0x40000},
        {"29: frame 0: nothing moves", 0x0609D31A, 0, 0, 0, 0, 0x80000, 4, false, 0x80000, 0, 0},
        {"29: frame 1, contact: frame 2 and slowed at once", 0x0609D31A, 1, 0, 0x08, 5, 0x60000, 1, false, 0x40000, 2, 0x40000},
        {"29: counter 8: an after-image", 0x0609D31A, 1, 0, 0, 0, 0x80000, 8, true, 0x80000, 1, 0x80000},
    };
    // clang-format on
    for (const row &w : rows) {
        // Slowing keeps two thirds of the speed, rounded down: 0x40000 becomes 0x2AAAA and 0x60000
        // becomes 0x40000. It belongs to the first tick of frame 2, so a timer of 3 leaves the
        // speed alone. An after-image needs a speed above 2.0 as well as a suitable counter: 6 and
        // 8 give one, 5 does not.
        SCOPED_TRACE(w.name);
        mode_fixture t;
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put8(A + act::CONTACTS, w.contacts);
        t.f.put16(A + act::FRAME_TIMER, w.timer);
        t.f.put32(A + act::VX, w.vx);
        t.f.put32(A + 148, w.counter);
        t.f.run(w.entry);
        EXPECT_EQ(t.called(game::F_06078568), w.image);
        if (w.image) {
            // The request carries the actor's position from before this tick's move, so the image
            // stays where the dash was while the actor goes on.
            EXPECT_EQ(gt_hex(t.image_x), "01000000");
            EXPECT_EQ(gt_hex(t.f.get32(game::SPAWN_REQUEST + 8)), "00200000");
            EXPECT_EQ(gt_hex(t.f.get32(game::SPAWN_REQUEST + 12)), "00300000");
            EXPECT_EQ(t.f.get16(game::SPAWN_REQUEST + 42), 0x0180u);
            EXPECT_EQ(t.f.get16(game::SPAWN_REQUEST + 46), 10u);
        }
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx2));
        EXPECT_EQ(t.f.get8(A + act::FRAME), w.frame2);
        // A change of frame resets the timer. In the contact row it falls from 5 to 0, which makes
        // the same tick the first of frame 2, and so the slowing applies at once.
        EXPECT_EQ(t.f.get16(A + act::FRAME_TIMER), w.frame2 != w.frame ? 0u : w.timer);
        // The slowed speed is already used for this tick's move. A negative dx works through
        // unsigned wrap-around: 0x01000000 - 0x2AAAA gives 0x00FD5556.
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(0x01000000u + (uint32_t)w.dx));
        // The counter at +148 goes up by one per tick, except in frame 0 of mode 29, where it
        // stands still along with the movement.
        EXPECT_EQ(t.f.get32(A + 148), w.frame == 0 && w.entry == 0x0609D31A ? w.counter : w.counter + 1);
    }
    // The ends of every mode, by a jump with the actor in R4 and the caller's registers back.
    const std::pair<uint32_t, uint32_t> ends[] = {{0x0609CFEAu, game::F_0606AA36},
                                                  {0x0609D0CCu, game::F_0606AA36},
                                                  {0x0609D1E8u, game::F_0606AA00},
                                                  {0x0609D31Au, game::F_0606AA00},
                                                  {0x0609D430u, game::F_0606AA00}};
    for (const auto &[entry, to] : ends) {
        SCOPED_TRACE(gt_hex(entry));
        mode_fixture t;
        t.f.put8(A + act::ANIM_END, 1);
        // Frame 4 with timer 0 would make mode 27 send out its wave and shake. The single call
        // expected below shows that the end of the animation is handled first and replaces the
        // frame's work.
        t.f.put8(A + act::FRAME, 4);
        t.f.run(entry);
        // An assertion, because the lines after it index the first call and must not run on an
        // empty list.
        ASSERT_EQ(t.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(to));
        EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(t.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        // R8 to R15 must hold the caller's values before the jump, since the mode's code does not
        // get control back to restore them. R15 among them shows that the stack is balanced.
        for (int n = 8; n <= 15; ++n)
            EXPECT_EQ(gt_hex(t.f.calls[0].r[n]), gt_hex(t.f.entry.r[n])) << "R" << n;
    }
    // The finishing entry of mode 26 with T clear: the move only.
    mode_fixture t;
    // Builds the stack that the prologue would have left, R14 first and PR on top, because this
    // entry starts past the prologue and its epilogue pops both.
    t.f.push_arg(t.f.c.r[14]);
    t.f.push_arg(t.f.c.pr);
    t.f.c.r[14] = A;
    t.f.c.t = 0;
    t.f.put32(A + act::VX, 0x30000);
    t.f.run_raw(0x0609D088);
    EXPECT_TRUE(t.f.calls.empty());
    EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), "01030000");
    // Back at the top, the stack shows that both pushed words were taken off.
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

TEST(St231CharDModes, GroundWaves) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        uint16_t timer;
        uint32_t object;
        bool spawn, shake;
        uint32_t word, strength;
    };
    // clang-format off
    const row rows[] = {
        {"27, frame 4: the wave ahead, the shake 16", 0x0609D0CC, 4, 0, 0, OBJ, true, true, 64, 16},
        {"27, facing 1: the wave at smaller X", 0x0609D0CC, 4, 1, 0, OBJ, true, true, 64, 16},
        {"27, no free run: the shake all the same", 0x0609D0CC, 4, 0, 0, 0, false, true, 64, 16},
        {"27, frame 4 later tick: nothing", 0x0609D0CC, 4, 0, 1, OBJ, false, false, 64, 16},
        {"27, frame 3: nothing", 0x0609D0CC, 3, 0, 0, OBJ, false, false, 64, 16},
        {"28, frame 3: the wave, the shake 8", 0x0609D1E8, 3, 0, 0, OBJ, true, true, 32, 8},
    };
    // clang-format on
    for (const row &w : rows) {
        // The wave and the shake share one trigger, the first tick of a given frame (4 in mode 27,
        // 3 in mode 28). A failed allocation drops only the wave; the shake still follows.
        SCOPED_TRACE(w.name);
        mode_fixture t(w.object);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put16(A + act::FRAME_TIMER, w.timer);
        t.f.run(w.entry);
        EXPECT_EQ(t.called(game::F_0606CDB8), w.spawn);
        EXPECT_EQ(t.called(game::F_0606F06C), w.shake);
        if (w.shake) {
            // The shake must be the very last call, after any work on the wave, because it is
            // reached by a jump that leaves the mode.
            const call_rec &s = t.f.calls.back();
            EXPECT_EQ(gt_hex(s.addr), gt_hex(game::F_0606F06C));
            EXPECT_EQ(gt_hex(s.r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(s.r[5], w.strength);
            EXPECT_EQ(s.r[6], 64u);
            EXPECT_EQ(gt_hex(s.pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        }
        // The remaining checks read the wave object, which is filled in only when one was
        // obtained.
        if (!w.spawn) continue;
        for (const call_rec &r : t.f.calls) {
            if (r.addr == k0::F_06009478) {
                EXPECT_EQ(r.r[4], 176u);
                EXPECT_EQ(r.r[5], 528u);
                EXPECT_EQ(gt_hex(r.r[7]), gt_hex(game::F_0607C074));
            }
        }
        EXPECT_EQ(t.f.get16(OBJ + 182), 32u);
        EXPECT_EQ(t.f.get8(OBJ + act::KIND), 0u);
        EXPECT_EQ(t.f.get8(OBJ + act::MOTION), 27u);
        EXPECT_EQ(t.f.get8(OBJ + 108), 1u);
        EXPECT_EQ(t.f.get16(OBJ + act::COLOUR), 0x1870u);
        // 0x180 / 16 = 24 pixels ahead.
        EXPECT_EQ(gt_hex(t.f.get32(OBJ + act::X)), gt_hex(w.facing ? 0x00E80000u : 0x01180000u));
        EXPECT_EQ(gt_hex(t.f.get32(OBJ + act::HEIGHT)), "00200000");
        EXPECT_EQ(gt_hex(t.f.get32(OBJ + act::DEPTH)), "00300000");
        // These words held 0xEE bytes before the run, so zero proves that the set-up clears them
        // and does not rely on fresh memory from the allocator.
        for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(t.f.get32(OBJ + o), 0u) << o;
        // The word at +156 differs by mode: 64 in mode 27 and 32 in mode 28, in both cases four
        // times the shake's strength.
        EXPECT_EQ(t.f.get32(OBJ + 156), w.word);
        EXPECT_EQ(t.f.get8(OBJ + act::FACING), w.facing);
        EXPECT_EQ(t.f.get16(OBJ + act::SCALE), 0x0180u);
    }
    // Mode 28 from the frame timer's test (R0 = 84, the frame known to be 3).
    mode_fixture t;
    // The frame from the top down is a free slot, PR, R13 and R14. The odd values for the two
    // registers make it visible below that the epilogue restores them from the stack.
    for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, t.f.c.pr, 0u}) t.f.push_arg(v);
    t.f.c.r[13] = A;
    t.f.c.r[0] = 84;
    t.f.run_raw(0x0609D24C);
    // The actor's frame was left at 0 here, so a wave can appear only because this entry lies past
    // the frame test.
    EXPECT_TRUE(t.called(game::F_0606CDB8));
    EXPECT_EQ(t.f.get32(OBJ + 156), 32u);
    EXPECT_EQ(t.f.calls.back().r[5], 8u);
    EXPECT_EQ(gt_hex(t.f.c.r[13]), "0D0D0D0D");
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    // Mode 28 from the wave's scale copy (R0 = 164, R14 = the wave): the scale word, then the shake 8
    // for 64 frames; nothing before it written.
    mode_fixture u;
    for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, u.f.c.pr, 0u}) u.f.push_arg(v);
    u.f.put16(A + act::SCALE, 0x0140);
    // A full set-up would write 27 here. The marker must survive, which shows that the run began
    // after that write.
    u.f.put8(OBJ + act::MOTION, 0x55);
    u.f.c.r[13] = A, u.f.c.r[14] = OBJ, u.f.c.r[0] = act::SCALE;
    u.f.run_raw(0x0609D2FA);
    EXPECT_EQ(u.f.get16(OBJ + act::SCALE), 0x0140u);
    EXPECT_EQ(u.f.get8(OBJ + act::MOTION), 0x55u);
    // One call in all: neither the allocator nor the spawner may run again from this entry.
    ASSERT_EQ(u.f.calls.size(), 1u);
    EXPECT_EQ(u.f.calls[0].addr, game::F_0606F06C);
    EXPECT_EQ(u.f.calls[0].r[5], 8u);
    EXPECT_EQ(u.f.calls[0].r[6], 64u);
    EXPECT_EQ(gt_hex(u.f.c.r[14]), "0E0E0E0E");
    EXPECT_EQ(gt_hex(u.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

TEST(St231CharDModes, AttachedObject) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        uint32_t object;   // the allocator's answer
        uint32_t held;     // +12 before
        uint16_t o_state;  // the object's state halfword
        bool spawn, placed;
        uint32_t held_after;
    };
    // clang-format off
    const row rows[] = {
        {"frame 2 first tick: spawned and placed", 2, 0, 0, OBJ, 0, 1, true, true, OBJ},
        {"no free run: +12 = 0, nothing placed", 2, 0, 0, 0, OBJ, 1, false, false, 0},
        {"frame 2 later: placed, timer 8 draws +176 down", 2, 1, 8, OBJ, OBJ, 1, false, true, OBJ},
        {"an ending object: placed once, +12 cleared", 2, 0, 3, OBJ, OBJ, 2, false, true, 0},
        {"frame 3: nothing", 3, 0, 0, OBJ, OBJ, 1, false, false, OBJ},
    };
    // clang-format on
    for (const row &w : rows) {
        // Frame 2's first tick stores the allocator's answer in the actor's +12 even when it is 0,
        // which replaces the old pointer. Later ticks only place the object held there. If its
        // state is 2 it is placed one last time and then let go, so the actor does not keep a
        // pointer to an object that is ending.
        SCOPED_TRACE(w.name);
        mode_fixture t(w.object);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put16(A + act::FRAME_TIMER, w.timer);
        t.f.put32(A + 12, w.held);
        // Two distinct values, so that the copy to the object's +259 and +261 would show a swap.
        t.f.put8(A + 259, 5), t.f.put8(A + 261, 6);
        t.f.put16(OBJ + tsk::STATE, w.o_state);
        // A known start for the later ticks: with timer 8 it drops by 2 to 98, with timer 3 it
        // stays at 100. A spawn overwrites it with 384.
        t.f.put16(OBJ + 176, 100);
        t.f.run(0x0609D430);
        EXPECT_EQ(t.called(game::F_0606F434), w.spawn);
        EXPECT_EQ(gt_hex(t.f.get32(A + 12)), gt_hex(w.held_after));
        if (w.spawn) {
            EXPECT_EQ(t.f.get16(OBJ + act::COLOUR), 0x1870u);
            EXPECT_EQ(t.f.get16(OBJ + act::DEPTH_BIAS), 6u);
            EXPECT_EQ(t.f.get16(OBJ + act::SCALE), 0x00C0u);
            EXPECT_EQ(t.f.get16(OBJ + act::MODE_TIMER), 64u);
            EXPECT_EQ(t.f.get16(OBJ + 176), 384u);
            EXPECT_EQ(t.f.get8(OBJ + 259), 5u);
            EXPECT_EQ(t.f.get8(OBJ + 261), 6u);
            // The link runs both ways: the object's +8 points to the actor, and the actor's +12 to
            // the object.
            EXPECT_EQ(gt_hex(t.f.get32(OBJ + 8)), gt_hex(A));
            for (const call_rec &r : t.f.calls) {
                if (r.addr == game::F_0606F434) {
                    EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
                    EXPECT_EQ(gt_hex(r.r[5]), gt_hex(OBJ));
                }
                if (r.addr == k0::F_06009478) {
                    EXPECT_EQ(gt_hex(r.r[7]), gt_hex(game::F_0607E040));
                }
            }
        }
        if (w.placed) {
            // The object sits 12 pixels ahead in the facing direction, at 268 or, for facing 1, at
            // 244.
            EXPECT_EQ(gt_hex(t.f.get32(OBJ + act::X)), gt_hex(w.facing ? 0x00F40000u : 0x010C0000u));
            // 80 pixels are taken off the height of 32, which gives -48, held as 0xFFD00000 in the
            // unsigned word.
            EXPECT_EQ(gt_hex(t.f.get32(OBJ + act::HEIGHT)), gt_hex(0x00200000u - 0x00500000u));
            EXPECT_EQ(gt_hex(t.f.get32(OBJ + act::DEPTH)), "00300000");
            // The spawn row is left out because its +176 was already checked against 384.
            if (!w.spawn) {
                EXPECT_EQ(t.f.get16(OBJ + 176), w.timer > 7 ? 98u : 100u);
            }
        } else if (w.object) {
            // The allocator had an object to give, but the mode neither placed nor touched its
            // position, so the fill pattern is still there.
            EXPECT_EQ(gt_hex(t.f.get32(OBJ + act::X)), "EEEEEEEE");
        }
    }
    // The set-up entry past the reset: R2 = the colour, R5 = R13 = the object, R14 = the actor.
    mode_fixture t;
    // The same four-word frame as the prologue leaves, needed because the entry below starts in
    // the middle of the routine and returns through the normal epilogue.
    for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, t.f.c.pr, 0u}) t.f.push_arg(v);
    t.f.c.r[14] = A;
    t.f.c.r[2] = 0x1870;
    t.f.c.r[5] = t.f.c.r[13] = OBJ;
    // The allocation has already happened at this point, so the actor must hold the object
    // beforehand; the placement that follows the set-up finds it through this pointer.
    t.f.put32(A + 12, OBJ);
    t.f.put8(A + act::FRAME, 2);
    // A state other than 2 keeps the object attached after its placement.
    t.f.put16(OBJ + tsk::STATE, 1);
    t.f.run_raw(0x0609D4C8);
    EXPECT_TRUE(t.called(game::F_0606F434));
    // The allocator lies before this entry, so a call to it would mean that the run had started
    // too early.
    EXPECT_FALSE(t.called(k0::F_06009478));
    EXPECT_EQ(gt_hex(t.f.get32(OBJ + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(t.f.get32(OBJ + act::X)), "010C0000");
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "0E0E0E0E");
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
