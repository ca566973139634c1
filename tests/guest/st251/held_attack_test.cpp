// The character's held-button attack: mode 28's objects, rows and accumulator while the button is held,
// the release by the choice +152; modes 29 and 30: the burst at step 1's first tick, the child at its
// tick 16, the end; and the entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, CHILD = 0x060C2000u, REQ = game::SPAWN_REQUEST,
                   ROW = game::EFFECT_REQUEST;
// One in 16.16 fixed point, so 138 * M is 138.0, stored as 0x008A0000.
constexpr int32_t M = 0x10000;

// Counts the recorded calls to one address, so a result of 0 also proves that a branch was not
// taken.
size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

// An actor at A with every outside routine stubbed, ready for one run. The stubs copy fields out
// of the request block at each call, because the routine refills the same block for the next
// object and only the last one could be read after the run. They hold a pointer to this rig, so it
// must not be copied or moved once built.
struct attack_rig {
    guest_fixture f{&st251_module};
    // What the object allocator's stub returns. It is read at the call, so a test can still set it
    // to 0 after construction to act out a failed allocation.
    uint32_t child = CHILD;
    std::vector<uint32_t> object_x, object_h, object_action, object_bias, row_x0, row_h0;
    attack_rig() {
        for (uint32_t s :
             {st251::F_0609A320, st251::F_0609A342, game::F_0606AA00, k0::F_060082B4, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(s);
        // The divisor comes in R0 and the dividend in R1, with the signed quotient back in R0;
        // -512 / 512 must give -1 here, which an unsigned division would not.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Every draw gives the same number, so the particle speeds below can be worked out
        // exactly.
        f.stub_ret(k0::F_06012336, 400);  // angle 400; 400 % 384 = 16; 400 & 255 = 0x90
        f.stub_ret(k0::F_06009764, 1024);
        f.stub_ret(k0::F_06009772, 0xFFFFFE00u);  // -512
        // Divides by 128 rounding up: 128 gives 1, 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = child; });
        // Both spawners feed the same lists, so an index is the place in the overall order of
        // spawns, whichever routine was called.
        for (uint32_t spawner : {game::F_060780CA, game::F_06077FFC})
            f.stub(spawner, [this](sh2_ctx &c) {
                object_x.push_back(f.get32(c.r[4] + 4));
                object_h.push_back(f.get32(c.r[4] + 8));
                object_action.push_back(f.get8(c.r[4] + 52));
                object_bias.push_back(f.get16(c.r[4] + 46));
            });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            row_x0.push_back(f.get32(c.r[4] + 0));
            row_h0.push_back(f.get32(c.r[4] + 4));
        });
        // The actor starts zeroed, which makes it face +X: "in front" adds to X in the
        // expectations below.
        f.fill(A, A + 440, 0);
        // A pattern instead of zeros, so that a field the code leaves alone reads 0xEEEEEEEE and
        // differs from one it clears.
        f.fill(CHILD, CHILD + 320, 0xEE);
        f.put32(A + act::X, 100 * M);
        // Heights grow downwards: 40.0 up from 200.0 is 160.0.
        f.put32(A + act::HEIGHT, 200 * M);
        f.put32(A + act::DEPTH, 16 * M);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        // The expected biases are relative to this 9: 8 is one below the actor's, 10 one above.
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.c.r[4] = A;
    }
};

// One tick of mode 28 per row, each on a fresh rig. Letting go of the button or reaching the
// animation's end both count as the release, and the choice then picks the mode to jump to; a
// choice that is neither 0 nor 1 falls through to the held effects.
TEST(St251HeldAttack, Held) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t held;
        uint32_t choice;
        uint32_t jump;  // 0: none
        bool effects;
    };
    const row rows[] = {
        {"held on step 0: two objects, four rows", 0, 0, 0x0004, 0, 0, true},
        {"held on step 1: nothing", 0, 1, 0x0004, 0, 0, false},
        {"released, choice 0: mode 29", 0, 0, 0, 0, st251::F_0609A320, false},
        {"released, choice 1: mode 30", 0, 0, 0, 1, st251::F_0609A342, false},
        {"the end with the button held: released too", 1, 0, 0x0004, 1, st251::F_0609A342, false},
        {"released, choice 2: as held", 0, 0, 0, 2, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig h;
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put16(A + act::HELD, w.held);
        h.f.put32(A + act::AHEIGHT, w.choice);
        h.f.put32(A + act::MOTION_WORD, 0x200);
        h.f.run(st251::F_0609AA72);
        // The choice plays no part here: with choice 2 AX is stored as well, although no mode is
        // entered and the effects go on.
        const bool released = w.end == 1 || w.held == 0;
        EXPECT_EQ(h.f.get32(A + act::AX), released ? 0x240u : 0u);
        // The sum rules out both setters running in one tick; the check inside the branch then
        // tells which one it was.
        EXPECT_EQ(count(h.f, st251::F_0609A320) + count(h.f, st251::F_0609A342), w.jump ? 1u : 0u);
        if (w.jump) {
            EXPECT_EQ(count(h.f, w.jump), 1u);
            EXPECT_EQ(h.f.calls.back().r[4], A);
            EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr) << "a tail jump";
        }
        EXPECT_EQ(h.object_x.size(), w.effects ? 2u : 0u);
        EXPECT_EQ(h.row_x0.size(), w.effects ? 4u : 0u);
        // The accumulator grows by 2 only on a tick that spawns the effects, so step 1 and a real
        // release leave it at 0x200.
        EXPECT_EQ(h.f.get32(A + act::MOTION_WORD), w.effects ? 0x202u : 0x200u);
        // The lists are empty without effects, and the indexed checks below would read past their
        // end.
        if (!w.effects) continue;
        // The first point 38.0 in front, 40.0 up; size = 0x200 x 0x100 / 256 = 0x200.
        EXPECT_EQ(h.object_x[0], (uint32_t)(138 * M));
        EXPECT_EQ(h.object_h[0], (uint32_t)(160 * M));
        EXPECT_EQ(h.object_action, (std::vector<uint32_t>{11, 9}));
        EXPECT_EQ(h.object_bias, (std::vector<uint32_t>{8, 9}));
        // The second: k1 = 1024 / 512 = 2, k2 = -512 / 512 = -1.
        EXPECT_EQ(h.object_x[1], (uint32_t)(138 * M) + 0x200u * 2u * 256u);
        // k2 is -1 and is subtracted, so the height goes from 160.0 to 162.0, which is lower on
        // the screen.
        EXPECT_EQ(h.object_h[1], (uint32_t)(160 * M) + 0x200u * 256u);
        // 0x200 << 12 is 0x200000, or 32.0: the first two rows start at X 170.0, the last two at
        // height 128.0.
        const uint32_t wspread = 0x200u << 12;
        EXPECT_EQ(h.row_x0, (std::vector<uint32_t>{138 * M + wspread, 138 * M + wspread, 138 * M, 138 * M}));
        EXPECT_EQ(h.row_h0, (std::vector<uint32_t>{160 * M, 160 * M, 160 * M - wspread, 160 * M - wspread}));
        // Read after the run, so these two are the values of the last row.
        EXPECT_EQ(h.f.get16(ROW + 24), 0x18A4u);
        EXPECT_EQ(h.f.get16(ROW + 26), 4u);
    }
}

// One tick of mode 29 or 30 per row. Both share the timing, step 1 at ticks 0 and 16, and differ
// in the look, the child's handler and some of its fields.
TEST(St251HeldAttack, Release) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, frame;
        uint16_t timer;
        bool burst, child;
        uint32_t look, handler;
    };
    const row rows[] = {
        {"mode 29, step 1 tick 0: the burst", st251::F_0609AD06, 0, 1, 0, true, false, 0x1850, 0},
        {"mode 30, step 1 tick 0: the burst", st251::F_0609AFDC, 0, 1, 0, true, false, 0x1840, 0},
        {"mode 29, tick 16: the child", st251::F_0609AD06, 0, 1, 16, false, true, 0x1850, game::F_0607D306},
        {"mode 30, tick 16: the child", st251::F_0609AFDC, 0, 1, 16, false, true, 0x1840, game::F_0607DBEE},
        {"mode 29, tick 5: nothing", st251::F_0609AD06, 0, 1, 5, false, false, 0, 0},
        {"mode 30, step 2 tick 0: nothing", st251::F_0609AFDC, 0, 2, 0, false, false, 0, 0},
        {"the end on a burst point: standing only", st251::F_0609AD06, 1, 1, 0, false, false, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig h;
        h.f.put8(A + act::ANIM_END, w.end);
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        // Mode 28 stores this field at the release; here 64 ends up in the child's +180 as 64 in
        // mode 29 and as 32 in mode 30.
        h.f.put32(A + act::AX, 64);
        h.f.run(w.entry);
        // The animation's end is tested first: on step 1 tick 0, which would otherwise burst, only
        // the return to standing happens.
        EXPECT_EQ(count(h.f, game::F_0606AA00), w.end ? 1u : 0u);
        EXPECT_EQ(h.object_x.size(), w.burst ? 7u : 0u);
        // Two draws for each of the six small particles; the large object takes none.
        EXPECT_EQ(count(h.f, k0::F_06012336), w.burst ? 12u : 0u);
        std::vector<uint32_t> sounds;
        for (const call_rec &c : h.f.calls)
            if (c.addr == k0::F_060082B4) sounds.push_back(c.r[4]);
        EXPECT_EQ(sounds, w.burst   ? std::vector<uint32_t>{40}
                          : w.child ? std::vector<uint32_t>{32}
                                    : std::vector<uint32_t>{});
        if (w.burst) {
            EXPECT_EQ(h.object_x[0], (uint32_t)(162 * M)) << "62.0 in front";
            EXPECT_EQ(h.object_h[0], (uint32_t)(130 * M)) << "70.0 up";
            EXPECT_EQ(h.object_action, (std::vector<uint32_t>{17, 22, 22, 22, 22, 22, 22}));
            EXPECT_EQ(h.object_bias[0], 8u);
            EXPECT_EQ(h.object_bias[1], 10u);
            EXPECT_EQ(h.f.get16(REQ + 50), w.look);
            // 400 % 384 is 16, less 192 gives -176, times 0x100 is 0xFFFF5000. The block still
            // holds the last particle, and with constant draws it matches the others.
            EXPECT_EQ(gt_hex(h.f.get32(REQ + 16)), gt_hex((16u - 192u) * 0x100u)) << "the X speed";
            // 400 & 255 is 0x90; the speed is negative because up is negative.
            EXPECT_EQ(gt_hex(h.f.get32(REQ + 20)), gt_hex(0u - 0x90u * 0x100u)) << "the upward speed";
            EXPECT_EQ(h.f.get32(REQ + 32), 0x1000u) << "the fall";
        }
        if (w.child) {
            EXPECT_EQ(h.f.calls.back().addr, k0::F_060082B4);
            EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr) << "sound 32 by a tail jump";
            // The handler is the allocator's argument in R7.
            uint32_t handler = 0;
            for (const call_rec &c : h.f.calls)
                if (c.addr == k0::F_06009478) handler = c.r[7];
            EXPECT_EQ(gt_hex(handler), gt_hex(w.handler));
            EXPECT_EQ(h.f.get16(CHILD + obj::COLOUR), w.look);
            EXPECT_EQ(gt_hex(h.f.get32(CHILD + obj::X)), gt_hex((uint32_t)(164 * M))) << "64.0 in front";
            // The child starts at height 0, not at the actor's 200.0, while its depth is the
            // actor's.
            EXPECT_EQ(h.f.get32(CHILD + obj::HEIGHT), 0u);
            EXPECT_EQ(h.f.get32(CHILD + obj::DEPTH), (uint32_t)(16 * M));
            const bool thirty = w.entry == st251::F_0609AFDC;
            // Mode 29 leaves this field and the next as the allocator gave them, so the fill
            // pattern survives; mode 30 stores 4.0 and 0.
            EXPECT_EQ(h.f.get32(CHILD + obj::VX), thirty ? 0x40000u : 0xEEEEEEEEu);
            EXPECT_EQ(h.f.get32(CHILD + obj::ADEPTH), thirty ? 0u : 0xEEEEEEEEu);
            EXPECT_EQ(h.f.get16(CHILD + 180), thirty ? 32u : 64u);
            EXPECT_EQ(h.f.get16(CHILD + 176), 0u);
            EXPECT_EQ(h.f.get16(CHILD + obj::DEPTH_BIAS), 10u);
            EXPECT_EQ(h.f.get16(CHILD + obj::SCALE), 0x100u);
            EXPECT_EQ(h.f.get8(CHILD + act::BIT), 3u);
            EXPECT_EQ(h.f.get8(CHILD + act::SAVED_SIDE), 4u);
            // The child keeps a link back to the actor that made it.
            EXPECT_EQ(h.f.get32(CHILD + 8), A);
            EXPECT_EQ(count(h.f, game::F_0606F434), 1u);
        }
    }
    // No child to be had: no stats, no sound.
    attack_rig h;
    // Without the null test, the routine would go on to write the child's fields through address
    // 0.
    h.child = 0;
    h.f.put8(A + act::FRAME, 1);
    h.f.put16(A + act::FRAME_TIMER, 16);
    h.f.run(st251::F_0609AFDC);
    EXPECT_EQ(count(h.f, game::F_0606F434), 0u);
    EXPECT_EQ(count(h.f, k0::F_060082B4), 0u);
}

// The entries inside with their frames and registers.
TEST(St251HeldAttack, EntriesInside) {
    // Each row starts in the middle of a routine, so the test must rebuild the stack frame and the
    // registers that the skipped part would have left.
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // the frame's words already on the stack, the local word included
        uint32_t r0, r3;
        size_t objects, rows;
        bool child_sound;
    };
    const row rows[] = {
        {"0609AC00: the second object, then the rows", 0x0609AC00, 9, 52, 9, 1, 4, false},
        {"0609AC66: the first row's second pass on", 0x0609AC66, 9, 0, 0, 0, 3, false},
        {"0609AD0C: mode 29 with R14 pushed", 0x0609AD0C, 1, act::ANIM_END, 0, 7, 0, false},
        {"0609AD60: the large object on", 0x0609AD60, 10, 0, 0, 7, 0, false},
        {"0609B0E4: mode 30's particles", 0x0609B0E4, 10, 52, 22, 6, 0, false},
        {"0609B138: the first particle's last store", 0x0609B138, 10, 0, 0, 6, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig h;
        // The first two entries belong to mode 28 and need step 0; the others belong to the burst,
        // at step 1 with the timer still 0.
        h.f.put8(A + act::FRAME, w.entry == 0x0609AC00 || w.entry == 0x0609AC66 ? 0 : 1);
        h.f.put16(A + act::HELD, 4);
        h.f.put32(A + act::MOTION_WORD, 0x200);
        h.f.put16(REQ + 42, 0x200);
        // The word pushed first is popped last, into R14, where the check after the run looks for
        // 0x0A000000. With one word pushed the loop does nothing and the separate push below
        // supplies it.
        for (int i = 0; i < w.pushed - 1; ++i)
            h.f.push_arg(i == 0 ? 0x0A000000u : i == w.pushed - 3 ? 0x06001230u : 0u);
        if (w.pushed > 1) h.f.push_arg(w.entry == 0x0609B138 ? 6 : 0);  // the local word: the counter
        if (w.pushed == 1) h.f.push_arg(0x0A000000u);
        // Values for mode 28 first: R11 and R10 hold the point 138.0, 160.0. From 0609B0E4 on the
        // same registers are replaced by -192 and 384, the offset and modulus of the X speed, with
        // 255 in R9 as the mask of the upward speed.
        h.f.c.r[14] = A, h.f.c.r[0] = w.r0, h.f.c.r[3] = w.r3, h.f.c.r[13] = REQ, h.f.c.r[11] = 138 * M;
        h.f.c.r[10] = 160 * M, h.f.c.r[9] = w.entry == 0x0609AC66 ? game::F_0606F9C2 : 255;
        h.f.c.r[12] = w.entry == 0x0609AC66 ? ROW : k0::F_06012336;
        h.f.c.r[8] = game::F_06077FFC, h.f.c.r[10] = w.entry >= 0x0609B0E4 ? 384u : h.f.c.r[10];
        h.f.c.r[11] = w.entry >= 0x0609B0E4 ? 0xFFFFFF40u : h.f.c.r[11];
        h.f.c.r[2] = 0x1000, h.f.c.r[4] = w.entry == 0x0609B138 ? REQ : A;
        h.f.run_raw(w.entry);
        // The stack is level only if the row's word count is exactly the frame that the routine
        // pops.
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
        EXPECT_EQ(h.object_x.size(), w.objects);
        EXPECT_EQ(h.row_x0.size(), w.rows);
        if (w.entry == 0x0609AC00) {
            // The first object captured has action 9, the second one's, so the entry did not
            // repeat the first.
            EXPECT_EQ(h.object_action[0], 9u);
            EXPECT_EQ(h.f.get32(A + act::MOTION_WORD), 0x202u);
        }
        if (w.entry == 0x0609B138) {
            EXPECT_EQ(count(h.f, k0::F_06012336), 10u) << "the first particle's draws were made before";
        }
    }
}

}  // namespace
