// Fighter kind 060A1056 entered at the points its listing names inside steps of the held routines (VS.BIN's
// code 0x3D8 lower): each runs its step again from the start, as that start's own entry does from the
// same state, or continues from the one point the listing's steps place (a head's pushes, a return point,
// a call through a register with its slot, a shared leaf).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"
#include "step_restarts.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x800, OTHER = GT_SCRATCH + 0x600;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, FLIGHT = 0x0609FF34, STAND = 0x0606BED0;
constexpr uint32_t LAND = 0x0606C190, EFFECT = 0x060794CC, COPY = 0x06070904;
constexpr uint32_t SWOOP_K = 0x060A00C4, SWOOP_L = 0x060A010C, BURST = 0x060A0028;
constexpr uint32_t CHANCE = 0x06070428, TURN = 0x060703CE;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// The saves of a frame pushed in order (R14 first), as canaries of their own, then `locals` zero longs.
void frame(guest_fixture &f, std::initializer_list<int> regs, int locals = 0) {
    for (int r : regs) f.push_arg(r == SH2_PR ? SH2_SENTINEL_PR : 0x1000u + (uint32_t)r);
    for (int i = 0; i < locals; ++i) f.push_arg(0);
    f.c.pr = 0x0BADBAD0;
}

void kernel(guest_fixture &f) {
    tvs_stub_arith(f);
    for (uint32_t a : {k0::F_060082B4, k0::F_06009764, k0::F_06009772, k0::F_060094F4}) f.stub_ret(a, 3);
    f.stub_ret(k0::F_06009478, P);
    for (uint32_t a : SETUPS) f.stub(a);
    for (uint32_t a : {RESTART, CLEAR, FLIGHT, STAND, LAND, EFFECT, COPY, SWOOP_K, SWOOP_L, BURST}) f.stub(a);
}

// A fighter in flight with some of everything set, so that the stores show.
void fighter(guest_fixture &f) {
    f.fill(A, A + 0x200, 0x11);
    f.fill(P, P + 0x200, 0x22);
    f.put8(A + act::FACING, 1);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + 166, 0x100);
    f.put16(A + 168, 0x100);
    f.put32(A + act::X, 100 * L);
    f.put32(A + act::HEIGHT, 50 * L);
    f.put32(A + act::DEPTH, 20 * L);
    f.put32(A + act::FLOOR, 200 * L);
    f.put32(A + act::VX, 0x18000);
    f.put32(A + act::VHEIGHT, 0xFFFE0000u);
    f.put32(A + act::VDEPTH, 0x30000);
    f.put16(A + act::HELD, 0x0040);
    f.put16(A + act::PRESSED, 0);
    f.put16(A + act::CHANGED, 0);
    f.put8(A + act::ANIM_END, 0);
}

}  // namespace

// The starters of actions 49 and 216: points inside their stores run them again from the action's store
// (the same constants into the same fields); 0609FFF8, the head of action 216's starter, pushes R14 and
// PR and goes on as 0609FFFC does with them pushed.
TEST(TvsKindA1056StepPoints, Starters) {
    const struct {
        uint32_t entry, start;
    } stores[] = {{0x0609FFBE, 0x0609FFAC},
                  {0x0609FFC0, 0x0609FFAC},
                  {0x060A0014, 0x060A0008},
                  {0x060A0016, 0x060A0008}};
    for (const auto &r : stores)
        expect_same_as_start(&tvs_module, r.entry, r.start, 0, [](guest_fixture &f, bool) {
            kernel(f);
            fighter(f);
            frame(f, {14, SH2_PR});
            f.c.r[14] = A;
            f.c.r[0] = 0x0BAD0000u;
        });
    expect_same_as_start(&tvs_module, 0x0609FFF8, 0x0609FFFC, 0, [](guest_fixture &f, bool at_start) {
        kernel(f);
        fighter(f);
        if (at_start) {
            f.push_arg(GT_CANARY + 14);
            f.push_arg(SH2_SENTINEL_PR);
        }
        f.c.r[4] = A;
    });
    // What the head's run leaves: action 216, mode 29, +180 = 0, stance 0, +212 = 0, after the two calls.
    guest_fixture f(&tvs_module);
    kernel(f);
    fighter(f);
    f.c.r[4] = A;
    f.run(0x0609FFF8);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, RESTART);
    EXPECT_EQ(f.calls[1].addr, CLEAR);
    EXPECT_EQ(f.get8(A + act::ACTION), 216u);
    EXPECT_EQ(f.get8(A + act::MOTION), 29u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
}

// Chooser B's last exit is the shared leaf's code: PR popped, return with R0 as found.
TEST(TvsKindA1056StepPoints, ChooserExit) {
    guest_fixture f(&tvs_module);
    f.push_arg(0x06071230u);
    f.c.r[0] = 0x77;
    EXPECT_EQ(f.run_raw(0x060A0EB8), 0x06071230u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.r[0], 0x77u);
    EXPECT_TRUE(f.calls.empty());
}

// The climb at its y step runs from its head: the frame test again, then the step and the end test.
TEST(TvsKindA1056StepPoints, Climb) {
    for (uint8_t frame_no : {3, 1}) {
        for (uint8_t end : {0, 1}) {
            SCOPED_TRACE(testing::Message() << int(frame_no) << " " << int(end));
            expect_same_as_start(&tvs_module, 0x060A0190, 0x060A0184, 0, [=](guest_fixture &f, bool) {
                kernel(f);
                fighter(f);
                f.put8(A + act::FRAME, frame_no);
                f.put8(A + act::ANIM_END, end);
                f.c.r[4] = A;
            });
        }
    }
}

// Mode 29's request: points inside it fill it again from its start, then the jump to the effect.
TEST(TvsKindA1056StepPoints, SingleShotRequest) {
    for (uint32_t entry : {0x060A03B8u, 0x060A03C8u})
        expect_same_as_start(&tvs_module, entry, 0x060A0330, 0, [](guest_fixture &f, bool) {
            kernel(f);
            fighter(f);
            f.fill(0x060E2324, 0x060E2324 + 60, 0x33);
            frame(f, {14, 13, 12, SH2_PR}, 0);
            f.push_arg(0x1000u + 0xAC);  // MACL
            f.push_arg(0x00400010u);     // the two angle words
            f.push_arg(0x00200030u);
            f.c.r[13] = A;
            f.c.r[14] = P;
            f.c.r[12] = 0;
        });
}

// Mode 28: points in the pad overwrite and the left key's tests, in the right key's test, in the x drag's
// test and in the depth ceiling's clamp run their step again from its start.
TEST(TvsKindA1056StepPoints, Flight) {
    const struct {
        uint32_t entry, start;
    } rows[] = {{0x060A0832, 0x060A0826}, {0x060A083A, 0x060A0826}, {0x060A0840, 0x060A0826},
                {0x060A085E, 0x060A0856}, {0x060A0904, 0x060A0900}, {0x060A09E2, 0x060A09DE}};
    for (uint16_t held : {0x0040, 0x0080, 0x0000}) {
        for (uint8_t event : {0, 1}) {
            for (const auto &r : rows) {
                SCOPED_TRACE(testing::Message() << std::hex << held << " " << int(event));
                expect_same_as_start(&tvs_module, r.entry, r.start, 0, [=](guest_fixture &f, bool) {
                    kernel(f);
                    fighter(f);
                    f.put16(A + act::HELD, held);
                    f.put32(A + act::DEPTH, 0x4100000);  // past the depth ceiling
                    f.put8(k0::STORY_EVENT, event);
                    frame(f, {14, 13, 12, SH2_PR}, 1);
                    f.c.r[14] = A;
                    f.c.r[12] = 1;
                    f.c.r[13] = 0;
                    f.c.r[4] = 0x4000;
                    f.c.r[5] = 0xFFFFC000u;
                    f.c.r[6] = r.start >= 0x060A0900 ? 0xFFFF0000u : 0x20;
                });
            }
        }
    }
}

// Mode 31: points in the frame and tick tests run them again from the frame's read; points in the
// object's fields run them again from their start.
TEST(TvsKindA1056StepPoints, GroundShot) {
    for (uint32_t entry : {0x060A064Cu, 0x060A064Eu, 0x060A0650u}) {
        for (uint8_t frame_no : {3, 2}) {
            SCOPED_TRACE(int(frame_no));
            expect_same_as_start(&tvs_module, entry, 0x060A0648, 0, [=](guest_fixture &f, bool) {
                kernel(f);
                fighter(f);
                f.put8(A + act::FRAME, frame_no);
                f.put16(A + act::FRAME_TIMER, 0);
                frame(f, {14, 13, SH2_PR});
                f.push_arg(0x1000u + 0xAC);  // MACL
                f.c.r[13] = A;
            });
        }
    }
    for (uint32_t entry : {0x060A0732u, 0x060A073Au, 0x060A073Cu, 0x060A074Au})
        expect_same_as_start(&tvs_module, entry, 0x060A069E, 0, [](guest_fixture &f, bool) {
            kernel(f);
            fighter(f);
            f.put16(A + act::SCALE, 0xFFFD);
            frame(f, {14, 13, SH2_PR});
            f.push_arg(0x1000u + 0xAC);
            f.c.r[13] = A;
            f.c.r[14] = P;
        });
}

namespace {

// The close-range choice inside its ladders: the frame and the two longs on the stack, own and the
// opponent both on their floors, own left of it by `dx` whole units.
void combat(guest_fixture &f, int32_t dx) {
    kernel(f);
    f.stub(TURN);
    f.stub_ret(CHANCE, 1);
    f.fill(A, A + 0x200, 0);
    f.put32(A + act::FLOOR, 100 * L);
    f.put32(A + act::HEIGHT, 100 * L);
    f.put32(OTHER + act::FLOOR, 100 * L);
    f.put32(OTHER + act::HEIGHT, 100 * L);
    f.put32(A + act::X, 500 * L);
    f.put32(OTHER + act::X, (uint32_t)(500 + dx) * L);
    frame(f, {14, 13, 12, 11, 10, 9, 8, SH2_PR}, 2);
    f.put32(f.c.r[15], 0x80);
    f.put32(f.c.r[15] + 4, 0xA0);
    f.c.r[14] = A;
    f.c.r[13] = OTHER;
    f.c.r[12] = (uint32_t)(dx < 0 ? -dx : dx) * L;
    f.c.r[9] = 0;
    f.c.r[8] = 0x600000;
    f.c.r[10] = TURN;
    f.c.r[11] = 1;
}

}  // namespace

// The close-range choice: 060A134C (in the floor tests) runs them again from 060A1346, 060A135E and
// 060A1364 (the raised step's band test and its draw's call) run the step again from 060A135C; 060A1368
// is that draw's return, going on as the start does once its draw has returned the same value; 060A1414
// calls the third odd row's draw through R1 with R4 = 15 in its slot and 060A1416 is that slot alone,
// both on into 060A1418 with the draw in R0.
TEST(TvsKindA1056StepPoints, CloseRangeChoice) {
    for (uint32_t draw : {0x30u, 0x31u}) {
        for (int32_t dx : {200, 300, 150}) {
            SCOPED_TRACE(testing::Message() << draw << " " << dx);
            auto rig = [=](guest_fixture &f, bool) {
                combat(f, dx);
                f.random_script({draw, 0x10, 0x21, 0x40});
            };
            expect_same_as_start(&tvs_module, 0x060A134C, 0x060A1346, 0, rig);
            expect_same_as_start(&tvs_module, 0x060A135E, 0x060A135C, 0, rig);
            expect_same_as_start(&tvs_module, 0x060A1364, 0x060A135C, 0, rig);
        }
        // The raised step's draw's return against the step's start making the draw (R12 inside the band).
        expect_same_as_start(&tvs_module, 0x060A1368, 0x060A135C, 1, [=](guest_fixture &f, bool at_start) {
            combat(f, 200);
            if (at_start) {
                f.random_script({draw, 0x10, 0x21, 0x40});
            } else {
                f.random_script({0x10, 0x21, 0x40});
                f.c.r[0] = draw;
            }
        });
        // The far slot draw: 060A1418 with the draw in R0 and R4 = 15 is what 060A1414 runs after its call,
        // and what 060A1416 runs without it.
        expect_same_as_start(&tvs_module, 0x060A1418, 0x060A1414, 1, [=](guest_fixture &f, bool at_start) {
            combat(f, 200);
            if (at_start) {
                f.random_script({draw, 0x10, 0x21, 0x40});
                f.c.r[1] = k0::F_06012336;
            } else {
                f.random_script({0x10, 0x21, 0x40});
                f.c.r[0] = draw;
                f.c.r[4] = 15;
            }
        });
        expect_same_as_start(&tvs_module, 0x060A1416, 0x060A1418, 0, [=](guest_fixture &f, bool at_start) {
            combat(f, 200);
            f.random_script({0x10, 0x21, 0x40});
            f.c.r[0] = draw;
            f.c.r[4] = at_start ? 15u : 0x0BAD0004u;
        });
    }
    // The held word the raised step stores when its draw passes: the toward bit with 0x10 (own left).
    guest_fixture f(&tvs_module);
    combat(f, 200);
    f.c.r[0] = 0x30;
    f.run_raw(0x060A1368);
    EXPECT_EQ(f.get16(A + act::HELD), 0x90u);
}
