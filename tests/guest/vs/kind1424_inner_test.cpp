// VS.BIN's fighter kind of 060A1424 and its display child entered inside their frames: the delay
// slots entered alone, the pieces of the exits, the tests on T and R0 as found, and steps that go on
// from registers left by the step before.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// O lies 0x1000 past A, so filling 0x200 bytes from O leaves the fighter's fields at A untouched.
constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x1000, REQ = vs::SPAWN_REQUEST;

// The frame `s` on the stack as the routine's head pushes it (the caller's registers); the saved
// registers then hold other values.
void inside(guest_fixture &f, const sh2_saves &s) {
    // Codes are pushed in list order, so the last one listed is on top of the stack and is popped
    // first. A code that is neither R0 to R15 nor PR is pushed as MACL, so a frame used here may
    // name nothing else.
    for (int k = 0; k < s.n; ++k) {
        uint8_t code = s.code[k];
        f.push_arg(code < 16 ? f.c.r[code] : code == SH2_PR ? f.c.pr : f.c.macl);
    }
    // The overwriting waits until the whole frame is pushed. RAY_SLOT lists R14 twice, and in a
    // single loop its second push would store 0xA5A5000E in place of the caller's R14.
    for (int k = 0; k < s.n; ++k) {
        uint8_t code = s.code[k];
        if (code < 16) {
            f.c.r[code] = 0xA5A50000u + code;
            f.may_change |= 1u << code;
        }
    }
    // The pushes leave R15 below GT_STACK_TOP before the run starts, so it is marked like the
    // overwritten registers; popped checks where it ends.
    f.may_change |= 1u << 15;
}
// Shows that the entered code took exactly the frame pushed by inside. A general register left
// unpopped still holds its 0xA5A5 marker or the value the row gave it, not the caller's canary.
void popped(const guest_fixture &f, const sh2_saves &s) {
    for (int k = 0; k < s.n; ++k) {
        if (s.code[k] < 16) {
            EXPECT_EQ(f.c.r[s.code[k]], GT_CANARY + s.code[k]) << "R" << (int)s.code[k];
        }
    }
    // PR and MACL are not compared above, and inside does not overwrite them, so this is what
    // reveals a missed pop of either: one skipped pop leaves R15 four bytes short of the top.
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
}
// Every callee this file reaches, recorded; the allocation gives O.
void callees(guest_fixture &f) {
    // F_060A1A62 and F_060A2506 are routines that two of the delay slots run straight into;
    // stubbing them ends the run there and records the arrival as a call.
    for (uint32_t a :
         {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_0607052C,
          vs::F_0606BAF8, vs::F_060790F4, vs::F_060A1A62, vs::F_060A2506, vs::F_0606E766, vs::F_0606E7D6,
          vs::F_0606E3B4, k0::F_060082B4, k0::F_0600F0A8, k0::F_060093FA, k0::F_0601B6A0})
        f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, O);
}
// Tells a final jump from a call. A jump leaves PR at the sentinel, which is the return address
// the outer caller gave, while a subroutine call puts its own return address there. The result is
// 0 when nothing was called or the last callee was reached by a real call.
uint32_t jumped_to(const guest_fixture &f) {
    if (f.calls.empty() || f.calls.back().pr != SH2_SENTINEL_PR) return 0;
    return f.calls.back().addr;
}

// Frames are written in push order and popped from the right: PAIR_REGS gives back R11, R12, R13,
// then R14. Entering the pair's exit two instructions later, at 0x060A1D9E, finds only R14_R13
// left.
constexpr sh2_saves R14_ONLY{14}, R14_R13{14, 13}, PAIR_REGS{14, 13, 12, 11};
// The extra R14 on top belongs to the jump's delay slot; the plain exit that follows pops MACL,
// PR, R13 and R14.
constexpr sh2_saves RAY_SLOT{14, 13, SH2_PR, SH2_MACL, 14};

// The pieces of the exits: what each finds on the stack, where it goes and with what.
TEST(VsKind1424Inner, ExitPieces) {
    struct row {
        const char *name;
        uint32_t entry;
        const sh2_saves &frame;
        // R2 matters where the entry lies after the load of the jump's target, so those rows
        // supply the target themselves and the others give 0.
        uint32_t r2, r4;
        uint32_t jump;
        // Needed where the piece loads R4 itself: the tether row enters with 0x1234 in R4 and A in
        // R14, and must jump with A.
        uint32_t r4_at_jump = 0;  // 0: R4 as given
    } rows[] = {
        {"pose chain's delay slot: into the single release", 0x060A1A60, R14_ONLY, 0, A, vs::F_060A1A62},
        {"single release: the standing jump from MACL popped", 0x060A1A78, vs::SAVES_0606DF66, 0, A,
         vs::F_0606BAF8},
        {"pair: the pops of R11 and R12", 0x060A1D9A, PAIR_REGS, 0, A, 0},
        {"pair: the last two pops", 0x060A1D9E, R14_R13, 0, A, 0},
        {"ray: the jump's delay slot, then the plain exit", 0x060A1F7C, RAY_SLOT, 0, A, 0},
        {"rays: the sound with MACL popped", 0x060A21C6, vs::SAVES_0606FE9C, 0, 32, k0::F_060082B4},
        {"rays: the sound with R12-R14 left, R2 the service", 0x060A21CA, vs::SAVES_0606D78A, k0::F_060082B4,
         32, k0::F_060082B4},
        {"launch: the standing jump with R14 left", 0x060A21FE, R14_ONLY, vs::F_0606BAF8, A, vs::F_0606BAF8},
        {"launch: the spawner's jump with R13, R14 left", 0x060A23AE, R14_R13, vs::F_060790F4, REQ,
         vs::F_060790F4},
        {"launch: the plain exit with MACL popped", 0x060A23B6, vs::SAVES_0606FE9C, 0, A, 0},
        {"tether: the standing jump with R14 left", 0x060A23DC, R14_ONLY, vs::F_0606BAF8, A, vs::F_0606BAF8},
        {"tether: the standing jump's pops, R4 from R14", 0x060A23D2, vs::SAVES_0606E520, 0, 0x1234,
         vs::F_0606BAF8, A},
        {"tether: the exit", 0x060A24FC, vs::SAVES_0606E520, 0, A, 0},
        {"tether: the last two pops", 0x060A2500, R14_R13, 0, A, 0},
        {"tether: the return's delay slot, into the next routine", 0x060A2504, R14_ONLY, 0, A,
         vs::F_060A2506},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        // The registers are set after this call because it overwrites those the frame saves. R14
        // is A while the piece runs, and popped then expects the caller's R14 back.
        inside(f, r.frame);
        f.c.r[2] = r.r2;
        f.c.r[4] = r.r4;
        f.c.r[14] = A;
        f.run(r.entry);
        popped(f, r.frame);
        EXPECT_EQ(gt_hex(jumped_to(f)), gt_hex(r.jump));
        if (r.jump) {
            // The jump must be the only call, so a piece that did some earlier step of its routine
            // fails here.
            EXPECT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls.back().r[4], r.r4_at_jump ? r.r4_at_jump : r.r4);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// Entries that begin with a delay slot or go on from a register left by the step before: the first
// call each makes (or none), and the field it writes first.
TEST(VsKind1424Inner, StepsFromTheirRegisters) {
    struct row {
        const char *name;
        uint32_t entry;
        const sh2_saves &frame;
        // Runs after the frame is pushed and O is filled, so it may replace both the saved
        // registers' markers and the fill.
        std::function<void(guest_fixture &)> set;
        // A first_call of 0 demands that no call is made at all, while a first_r4 of 0 only leaves
        // R4 unchecked.
        uint32_t first_call, first_r4;
        std::function<void(const guest_fixture &)> check;
    } rows[] = {
        {"single: the last set-up's delay slot, R0 = 182 and R4 = 0", 0x060A1AD2, vs::SAVES_0606E520,
         [](guest_fixture &f) {
             f.c.r[13] = A;
             f.c.r[14] = O;
             // A stale value: the zeros expected in KIND and VX show that R4 was cleared on the
             // way and not used as found.
             f.c.r[4] = 0x77;
         },
         0, 0,
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get16(O + 182), 32u);
             EXPECT_EQ(f.get8(O + act::KIND), 0u);
             EXPECT_EQ(f.get32(O + act::VX), 0u);
         }},
        {"pair: the test's delay slot, R12 = 0, into the first set-up", 0x060A1BFA, vs::SAVES_0607045C,
         [](guest_fixture &f) {
             f.c.r[13] = A;
             f.c.r[14] = O;
             f.c.r[11] = 32;
             // The delay slot must replace this with 0 before the set-up uses it, which the zero
             // in KIND confirms.
             f.c.r[12] = 0x55;
         },
         vs::F_0606DDF4, O, [](const guest_fixture &f) { EXPECT_EQ(f.get8(O + act::KIND), 0u); }},
        {"pair: the third set-up's delay slot, into the fourth", 0x060A1C10, vs::SAVES_0607045C,
         [](guest_fixture &f) {
             f.c.r[13] = A;
             f.c.r[14] = O;
             f.c.r[11] = 32;
             f.c.r[12] = 0;
         },
         vs::F_0606DE54, O + 120, nullptr},
        {"pair: the exit on T clear", 0x060A1BCC, vs::SAVES_0607045C, [](guest_fixture &f) { f.c.t = 0; }, 0,
         0, nullptr},
        {"pair: the exit", 0x060A1BDA, vs::SAVES_0607045C, [](guest_fixture &f) { f.c.t = 1; }, 0, 0,
         nullptr},
        {"rays: the fourth set-up's delay slot, into the fifth", 0x060A20F6, vs::SAVES_0606E5E0,
         [](guest_fixture &f) {
             f.c.r[13] = O;
             f.c.r[14] = A;
             f.c.r[12] = 0;
         },
         vs::F_0606DEB0, O + 196, [](const guest_fixture &f) { EXPECT_EQ(f.get32(O + act::VX), 0x80000u); }},
        {"launch: entered by nothing, the allocation", 0x060A221A, vs::SAVES_0606E5E0,
         [](guest_fixture &f) {
             f.c.r[13] = A;
             f.c.r[12] = 0;
         },
         k0::F_060094F4, 320, nullptr},
        {"launch: the end branch on T", 0x060A21F0, vs::SAVES_0606E5E0,
         [](guest_fixture &f) {
             // The row leaves R4 unset, so the A expected there at the jump has to come from R13.
             f.c.r[13] = A;
             f.c.t = 1;
         },
         vs::F_0606BAF8, A, nullptr},
        {"refill: the tick's branch on T clear", 0x060A1E16, vs::SAVES_0606BAF8,
         [](guest_fixture &f) {
             f.c.r[14] = A;
             f.c.t = 0;
         },
         0, 0, [](const guest_fixture &f) { EXPECT_EQ(f.get8(REQ + 52), 0u); }},
        {"tether: the state's zero-extension (0xFFFF0002 is 2)", 0x060A24B6, vs::SAVES_0606E520,
         [](guest_fixture &f) {
             f.c.r[14] = A;
             f.c.r[4] = O;
             // Entered at the extension, R0 becomes 0x0002, which reaches the 2 in R3, and the
             // fighter's pointer at +12 is cleared.
             f.c.r[0] = 0xFFFF0002u;
             f.c.r[3] = 2;
             f.put32(A + 12, O);
         },
         0, 0, [](const guest_fixture &f) { EXPECT_EQ(f.get32(A + 12), 0u); }},
        {"tether: the holding step alone places the held child", 0x060A24A0, vs::SAVES_0606E520,
         [](guest_fixture &f) {
             f.c.r[14] = A;
             f.put8(A + act::FRAME, 2);
             f.put32(A + act::X, 0x640000);
             f.put32(A + 12, O);
             // Replaces the 0xEEEE left by the fill. A state of 1 is below 2, so the child takes
             // the fighter's x and the pointer to it is kept.
             f.put16(O + 2, 1);
         },
         0, 0,
         [](const guest_fixture &f) {
             EXPECT_EQ(f.get32(O + act::X), 0x640000u);
             EXPECT_EQ(f.get32(A + 12), O);
         }},
        {"tether: the state's compare is signed", 0x060A24B8, vs::SAVES_0606E520,
         [](guest_fixture &f) {
             f.c.r[14] = A;
             f.c.r[4] = O;
             // Entered one instruction after the extension, the same R0 is compared whole. Signed,
             // it is -65534, below 2, so the pointer stays; an unsigned compare would clear it.
             f.c.r[0] = 0xFFFF0002u;
             f.c.r[3] = 2;
             f.put32(A + 12, O);
         },
         0, 0, [](const guest_fixture &f) { EXPECT_EQ(f.get32(A + 12), O); }},
        {"child: the first division's delay slot, +166 = R12", 0x060A5CB8, vs::SAVES_0606E5E0,
         [](guest_fixture &f) {
             f.c.r[14] = O;
             f.c.r[12] = 256;
             f.c.r[13] = 0;
         },
         k0::F_0601B6A0, 0, [](const guest_fixture &f) { EXPECT_EQ(f.get16(O + obj::SCALE_X), 256u); }},
        {"child: the placement's delay slot, no placing", 0x060A5D36, vs::SAVES_0606E5E0,
         [](guest_fixture &f) {
             f.c.r[14] = O;
             f.c.r[4] = O;
             f.c.r[12] = 256;
             f.c.r[13] = 0;
             f.put16(O + obj::COLOUR, 0x1234);
             // The placing call is skipped, so the screen position is given here; the fill's
             // 0xEEEE would be -4370 as a signed halfword, and the draw depends on bounds tests.
             f.put16(O + obj::SCREEN_X, 100);
             f.put16(O + obj::SCREEN_Y, 100);
         },
         k0::F_0600F0A8, O + 16,
         [](const guest_fixture &f) { EXPECT_EQ(f.get16(O + obj::DRAW_WORD), 0x1234u); }},
        {"child: the height bound's T set, no draw", 0x060A5D72, vs::SAVES_0606E5E0,
         [](guest_fixture &f) {
             f.c.r[14] = O;
             f.c.t = 1;
         },
         0, 0, nullptr},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        // The non-zero fill makes a written 0 visible, as in the checks of KIND, and keeps
        // unwritten fields from passing as cleared.
        f.fill(O, O + 0x200, 0xEE);
        inside(f, r.frame);
        r.set(f);
        f.run(r.entry);
        popped(f, r.frame);
        if (r.first_call == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            // Guards calls[0] below; a failure here ends the whole test, so the later rows are not
            // run.
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.first_call));
            if (r.first_r4) {
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(r.first_r4));
            }
        }
        if (r.check) r.check(f);
    }
}

}  // namespace
