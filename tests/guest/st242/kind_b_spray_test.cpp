// Kind B's spray shot: the firing ticks of frame 4, the angle by the phase's sine and the facing, the
// projectile's speeds and fields, the phase stepping without a free block, the end in flight.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// Fires projectiles from a prepared actor at A into the object block at O, first through the whole
// routine and then from two places inside it. The stubbed allocator decides whether O is handed
// out, and the phase word at A + 180 must advance on a firing tick in either case. The tests then
// compare the block's fields with the actor's and look for the move to flight at the animation's
// end.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u;

TEST(St242KindBSpray, Ticks) {
    // A firing tick counts as such even without a free block. A null x says that no projectile is
    // to be checked.
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer;
        uint32_t object;
        bool fires;
        uint32_t angle, vx;
        const char *x;
    };
    // Ticks 0, 4 and 8 fire and 5 does not. The angles are in 1024ths of a turn, so the mirror of
    // 256 is 1024 - 256 = 768.
    const row rows[] = {
        {"tick 0, facing 0: angle 256", 4, 0, 0, 0, O, true, 256, 0x00018000, "00640000"},
        {"tick 8, facing 1: mirrored", 4, 1, 0, 8, O, true, 768, 0xFFFE8000, "001C0000"},
        {"tick 5: none", 4, 0, 0, 5, O, false, 0, 0, nullptr},
        {"no free block: the phase still moves", 4, 0, 0, 4, 0, true, 256, 0, nullptr},
        {"frame 3: none", 3, 0, 0, 0, O, false, 0, 0, nullptr},
        {"the end after a shot: flight", 4, 0, 1, 0, O, true, 256, 0x00018000, "00640000"},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s :
             {k0::F_060094F4, k0::F_060082B4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, st242::F_0609CF72})
            f.stub(s);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // The phase 0x0440 cut to its low 10 bits is 0x40, and only that argument gets -0.25. A
        // phase passed on uncut would get 0x1000 and lead to a different angle.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x40 ? 0xFFFFC000u : 0x1000u; });
        f.stub_ret(k0::F_06009772, 0x2000);
        // An object of 0 is the allocator's answer when no block is free.
        f.stub_ret(k0::F_06009478, w.object);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        f.put32(A + act::X, 0x00400000);
        // The shot starts 16.0 above this height, at 0x00400000, with the vertical scale at half,
        // and 36.0 to the side of X: 0x00640000 at facing 0, 0x001C0000 at facing 1.
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0080);
        f.put16(A + act::DEPTH_BIAS, 0x0021);
        f.put16(A + 180, 0x0440);  // only the low 10 bits are the phase
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 7);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.c.r[4] = A;
        f.run(0x0609F260);
        // A shot adds 32 to the phase and leaves the bits above the low 10 in place, hence 0x0460
        // and not 0x0060.
        EXPECT_EQ(f.get16(A + 180), w.fires ? 0x0460u : 0x0440u);
        uint32_t angle = 0;
        int sines = 0;
        bool sound = false, flight = false;
        for (const auto &k : f.calls) {
            // The first sine is taken of the phase and the second of the firing angle, so the
            // second call's argument is the angle. The count moves only on calls to the sine, and
            // the angle stays 0 when nothing fires.
            if (k.addr == k0::F_06009764 && ++sines == 2) angle = k.r[4];
            if (k.addr == k0::F_060082B4) sound = k.r[4] == 54;
            if (k.addr == st242::F_0609CF72) flight = true;
        }
        EXPECT_EQ(angle, w.angle);
        // The sound, number 54, needs both a firing tick and a block, unlike the phase, which
        // needs only the tick.
        EXPECT_EQ(sound, w.fires && w.object != 0);
        EXPECT_EQ(flight, w.end == 1);
        if (!w.x) continue;
        // The routine called here gets the actor and the projectile twice, as arguments in R4 and
        // R5 and in the working registers R13 and R14, so both pairs are compared.
        for (const auto &k : f.calls)
            if (k.addr == game::F_0606F434) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
                EXPECT_EQ(gt_hex(k.r[13]), gt_hex(A)) << "the actor in R13";
                EXPECT_EQ(gt_hex(k.r[14]), gt_hex(O)) << "the projectile in R14";
            }
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + act::ACTION), 1u);
        EXPECT_EQ(f.get8(O + act::MOTION), 10u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), w.x);
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), "00400000");
        EXPECT_EQ(gt_hex(f.get32(O + obj::DEPTH)), "00100000");
        // The speeds equal 24 times the stubbed sine and cosine: 0x1000 gives 0x00018000 sideways
        // and 0x2000 gives 0x00030000 upward, which is negative. Facing 1 negates the sideways
        // part.
        EXPECT_EQ(gt_hex(f.get32(O + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(O + act::VHEIGHT)), "FFFD0000");
        EXPECT_EQ(f.get8(O + obj::FACING), w.facing);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 0x0021u);
        // The projectile is half as large again as the actor: 0x0100 becomes 0x0180.
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x0180u);
        EXPECT_EQ(f.get8(O + act::BIT), 3u);
        EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 7u);
        EXPECT_EQ(f.get32(O + 8), 0u);  // no owner
    }
}

// The entries with the frame in place (R14, R13, PR, MACL, the sine and cosine below): 0609F282 the end
// test on R13 = the actor; 0609F328 the projectile's fields from R2 = 0x1840, R3 = 10, R4 = 1 and the
// locals, the phase, the end test.
TEST(St242KindBSpray, EntriesInside) {
    // The fields column tells whether the entry still passes through the writing of the projectile
    // and the phase step, or comes after both.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t end, facing;
        bool fields;
    };
    const row rows[] = {
        {"0609F282: the end test, not ended", 0x0609F282, 0, 0, false},
        {"0609F282: ended, on to flight", 0x0609F282, 1, 0, false},
        {"0609F328: the fields, facing 0", 0x0609F328, 0, 0, true},
        {"0609F328: facing 1, then flight", 0x0609F328, 1, 1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        f.stub(game::F_0606F434);
        f.stub(st242::F_0609CF72);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.fill(A, A + 440, 0);
        // Filled with 0xEE here, so the later entry is seen to write nothing and a zero such as
        // ADEPTH is seen to be written.
        f.fill(O, O + 320, 0xEE);
        f.put32(A + act::X, 0x00400000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + 180, 0x0440);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FACING, w.facing);
        // The frame is pushed in the order a prologue saves it, so it comes off in reverse: the
        // locals, MACL, the return address, R13 and R14. The marked values let the checks below
        // recognise each restored register.
        f.push_arg(0x0A000000u);
        f.push_arg(0x0A000001u);
        f.push_arg(0x06001230u);
        f.push_arg(0x00000777u);
        // Both locals share one longword, the sine in the upper half and the cosine in the lower.
        f.push_arg(0x10002000u);  // the sine 0x1000, the cosine 0x2000
        f.c.r[13] = A, f.c.r[14] = O, f.c.r[2] = 0x1840, f.c.r[3] = 10, f.c.r[4] = 1, f.c.t = 0;
        const uint32_t back = f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[13]), "0A000001");
        EXPECT_EQ(gt_hex(f.c.macl), "00000777");
        bool flight = false;
        for (const auto &k : f.calls)
            if (k.addr == st242::F_0609CF72) {
                flight = true;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                // The return address must be back in PR before the jump, so that the flight setter
                // returns straight to the caller.
                EXPECT_EQ(gt_hex(k.pr), "06001230") << "a tail call";
            }
        EXPECT_EQ(flight, w.end == 1);
        // With the animation ended the return address is checked on the flight call instead.
        if (!w.end) {
            EXPECT_EQ(gt_hex(back), "06001230");
        }
        EXPECT_EQ(f.get16(A + 180), w.fields ? 0x0460u : 0x0440u);
        if (!w.fields) {
            EXPECT_EQ(f.get8(O + obj::KIND), 0xEEu);
            continue;
        }
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + act::ACTION), 1u);
        EXPECT_EQ(f.get8(O + act::MOTION), 10u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), w.facing ? "001C0000" : "00640000");
        // 24 times the sine local, negated at facing 1, as in the run from the start.
        EXPECT_EQ(gt_hex(f.get32(O + obj::VX)), w.facing ? "FFFE8000" : "00018000");
        EXPECT_EQ(gt_hex(f.get32(O + obj::VHEIGHT)), "FFFD0000");
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x0180u);
        EXPECT_EQ(f.get32(O + obj::ADEPTH), 0u);
    }
}

}  // namespace
