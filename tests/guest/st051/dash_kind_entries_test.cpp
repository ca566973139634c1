// The dash-charge kind's continuation entries entered on their own, with the frame their routine has
// built: each does the rest of its routine and returns to the routine's caller.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dash_kind_rig.h"

namespace {

using V = std::vector<uint32_t>;
constexpr uint32_t A = dashk_rig::A, B = dashk_rig::B, R = dashk_rig::R, M = dashk_rig::M;

// The frame `s` pushed as the routine pushes it, from the caller's registers; then `locals` bytes.
void push_frame(guest_fixture &f, const sh2_saves &s, uint32_t locals = 0) {
    // The registers are copied before the first push, so every saved word is the caller's value,
    // whatever the pushes do to the live context.
    const sh2_ctx caller = f.c;
    // The save list holds register numbers in push order, with SH2_PR as a special code for the
    // return address, which is not one of the general registers.
    for (int k = 0; k < s.n; ++k) f.push_arg(s.code[k] == SH2_PR ? caller.pr : caller.r[s.code[k]]);
    // The locals lie below the saved registers, because the stack grows downward. They are cleared
    // so that a row starts from known words.
    f.c.r[15] -= locals;
    f.fill(f.c.r[15], f.c.r[15] + locals, 0);
    f.c.pr = 0x0609FFF0u;  // the routine's own PR: the frame holds the caller's
}

// Describes one entry in the middle of a routine. The frame is null where no registers were saved,
// and locals is the byte count the routine reserves under them. The set function supplies the
// registers and memory which the skipped instructions would have prepared.
struct entry_case {
    const char *name;
    uint32_t entry;
    const sh2_saves *frame;
    uint32_t locals;
    std::function<void(dashk_rig &)> set;
    std::function<void(dashk_rig &)> check;
};

void run_entry(const entry_case &w) {
    SCOPED_TRACE(w.name);
    dashk_rig r;
    // Rows that reach the success roll need it to pass; a low byte of 0 would end the decision
    // there.
    r.f.stub_ret(game::F_0606EF58, 1);
    r.stubs({game::F_0606EEFE, game::F_0606C5F0, game::F_0606C612, game::F_06069540, st051::F_0609AE04,
             game::F_0606B144, st051::F_0609ADAC, st051::F_0609ADD8, st051::F_0609B240, st051::F_0609B3CC,
             game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CBF8,
             game::F_0606C8B4, game::F_0606AA36});
    r.f.stub_ret(game::F_0606EA28, 0);
    r.f.stub_ret(k0::F_060094F4, 2);
    // This service hands out the marker block, so whatever a routine writes through the returned
    // pointer lands in M, where a check can read it.
    r.f.stub_ret(k0::F_06009478, M);
    r.f.put32(R + ctl::ACTOR, A);
    r.f.put32(R + ctl::OPPONENT, B);
    r.f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 16, 0);
    // The frame goes in before the row's set function runs. In the other order, the working
    // registers of the row would be saved as if they were the caller's, and the locals written by
    // the decision rows would have no place yet.
    if (w.frame) push_frame(r.f, *w.frame, w.locals);
    w.set(r);
    const uint32_t next = r.f.run_raw(w.entry);
    // The entry must return through the PR kept in the frame. Had it used the live PR, the next
    // address would be 0x0609FFF0 instead of the sentinel.
    EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
    // The stack pointer back at the top shows that the entry released its locals and all saved
    // registers.
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    w.check(r);
}

TEST(St051DashKindEntries, StepsAndChecks) {
    const entry_case rows[] = {
        {"0609B604 lowers the hitter's score", 0x0609B604, &st051::SAVES_0609B5CE, 0,
         [](dashk_rig &r) {
             r.f.put16(B + act::SCORE, 50);
             // R14 is the actor and R2 the hitter, with R0 as the offset of the score. The entry
             // takes 4 off: 50 becomes 46.
             r.f.c.r[14] = A, r.f.c.r[2] = B, r.f.c.r[0] = act::SCORE;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get16(B + act::SCORE), 46u);
             EXPECT_EQ(r.called(), V{game::F_06069540});
         }},
        {"0609B63A takes 184 by its low byte", 0x0609B63A, &st051::SAVES_0609B5CE, 0,
         [](dashk_rig &r) { r.f.c.r[14] = A, r.f.c.r[0] = 0xFFFFFFB8u, r.f.c.r[1] = 184; },
         [](dashk_rig &r) { EXPECT_EQ(r.called(), V{st051::F_0609AE04}); }},
        {"0609B4F2 pick 1", 0x0609B4F2, &st051::SAVES_0609B4A4, 0,
         [](dashk_rig &r) { r.f.c.r[14] = A, r.f.c.r[13] = 1; },
         [](dashk_rig &r) { EXPECT_EQ(r.called(), V{st051::F_0609ADAC}); }},
        {"0609B4F2 pick 2", 0x0609B4F2, &st051::SAVES_0609B4A4, 0,
         [](dashk_rig &r) { r.f.c.r[14] = A, r.f.c.r[13] = 2; },
         [](dashk_rig &r) { EXPECT_EQ(r.called(), V{st051::F_0609ADD8}); }},
        {"0609B526 goes on to bits 1 and 3", 0x0609B526, &st051::SAVES_0609B4A4, 0,
         [](dashk_rig &r) {
             // 0x0A has bits 1 and 3 set, so two checks are due, and the expected list also fixes
             // their order.
             r.f.put8(A + act::CHECKS, 0x0A);
             // The earlier result counts by its low byte: 0x100 is nonzero as a word but has a low
             // byte of 0, so the remaining checks still run.
             r.f.c.r[14] = A, r.f.c.r[0] = 0x100;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.called(), (V{st051::F_0609B240, st051::F_0609B3CC}));
         }},
        {"0609B526 stops on a result", 0x0609B526, &st051::SAVES_0609B4A4, 0,
         [](dashk_rig &r) {
             r.f.put8(A + act::CHECKS, 0x0A);
             // With the same check bits set, 0x101 has a nonzero low byte and ends the sequence
             // before either check is called.
             r.f.c.r[14] = A, r.f.c.r[0] = 0x101;
         },
         [](dashk_rig &r) { EXPECT_TRUE(r.called().empty()); }},
        {"0609B552 sets T for 0", 0x0609B552, &st051::SAVES_0609B4A4, 0,
         [](dashk_rig &r) { r.f.c.r[0] = 0, r.f.c.t = 0; }, [](dashk_rig &r) { EXPECT_EQ(r.f.c.t, 1u); }},
        {"0609B552 clears T otherwise", 0x0609B552, &st051::SAVES_0609B4A4, 0,
         [](dashk_rig &r) { r.f.c.r[0] = 0xFFFFFFFFu, r.f.c.t = 1; },
         [](dashk_rig &r) { EXPECT_EQ(r.f.c.t, 0u); }},
        {"0609B5C0 clears the rerun flag", 0x0609B5C0, &st051::SAVES_0609B570, 0,
         [](dashk_rig &r) {
             r.f.put8(A + act::RERUN, 1);
             r.f.c.r[14] = A;
         },
         [](dashk_rig &r) { EXPECT_EQ(r.f.get8(A + act::RERUN), 0u); }},
        {"0609AFD8 steps toward larger X", 0x0609AFD8, nullptr, 0,
         [](dashk_rig &r) {
             // The position comes from R5 and the step from R6, not from memory: 0x100000 +
             // 0x30000 = 0x130000 is then stored at offset R0 of the actor.
             r.f.c.r[4] = A, r.f.c.r[0] = act::X, r.f.c.r[5] = 0x100000, r.f.c.r[6] = 0x30000;
         },
         [](dashk_rig &r) { EXPECT_EQ(r.f.get32(A + act::X), 0x130000u); }},
        {"0609B03E stores X and ends", 0x0609B03E, nullptr, 0,
         [](dashk_rig &r) {
             // An end flag of 1 makes the entry call the animation-end service after storing R5 as
             // the new X.
             r.f.put8(A + act::ANIM_END, 1);
             r.f.c.r[4] = A, r.f.c.r[5] = 0x123456;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get32(A + act::X), 0x123456u);
             EXPECT_EQ(r.called(), V{game::F_0606AA36});
         }},
    };
    for (const entry_case &w : rows) run_entry(w);
}

// Inside the control routine: its working registers.
void ctl_regs(dashk_rig &r) {
    // These values must be set after the frame is pushed. Rows call this first and then replace
    // single registers, so their own assignments have to follow it.
    r.f.put16(R + ctl::STATE, 17);
    r.f.put16(A + act::STATE, 1);
    // The routine keeps constants, a service address and a table address in registers across its
    // whole body. An entry in its middle reads them without loading them, so each has to be
    // supplied here.
    r.f.c.r[8] = 48, r.f.c.r[9] = game::F_0606EA28, r.f.c.r[10] = k0::STORY_ACTORS;
    r.f.c.r[11] = 1, r.f.c.r[12] = 0, r.f.c.r[13] = R, r.f.c.r[14] = A;
}

// Each row enters the control routine at one inner address, all with the same save list and no
// locals. Most rows prove which register an entry reads by giving it a value that can be
// recognised in memory afterwards.
TEST(St051DashKindEntries, Control) {
    const sh2_saves *S = &st051::SAVES_0609B66E;
    const entry_case rows[] = {
        {"0609B6A8 returns while a scene runs", 0x0609B6A8, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             r.f.put16(A + act::HELD, 5);
             // This is the byte 0x80 as a sign-extending load leaves it in a register. The held
             // word keeps its 5, showing that the routine returned without rewriting the input.
             r.f.c.r[1] = 0xFFFFFF80u;
         },
         [](dashk_rig &r) { EXPECT_EQ(r.f.get16(A + act::HELD), 5u); }},
        {"0609B854 raises player 2 only", 0x0609B854, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             // The two table slots point at different blocks, so a raise of the wrong one shows
             // up: B goes from 3 to 11, while M must stay at 0.
             r.f.put32(k0::STORY_ACTORS + 4, M);
             r.f.put32(k0::STORY_ACTORS + 8, B);
             r.f.put16(B + act::SCORE, 3);
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get16(B + act::SCORE), 11u);
             EXPECT_EQ(r.f.get16(M + act::SCORE), 0u);
         }},
        {"0609B8CA wakes from another action", 0x0609B8CA, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             // R10 is redirected from the story table to the opponent, as this part of the routine
             // uses the register for another purpose.
             r.f.c.r[10] = B, r.f.c.r[0] = 0xFFFFFF80u;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(r.f.get16(R + ctl::STATE), 17u);
         }},
        {"0609B8E8 faces right, action 3", 0x0609B8E8, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             // Starting from 1 makes the change to 0 visible; the cleared actor would pass without
             // any write.
             r.f.put8(A + act::FACING, 1);
             r.f.c.r[10] = B, r.f.c.r[0] = act::FACING;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
             EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
         }},
        {"0609B998 writes +136 and on", 0x0609B998, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             // The 0xDD pattern separates written fields from untouched ones: +136 must turn to 0
             // while +140 keeps 0xDDDDDDDD, so the write at +136 covers exactly four bytes.
             r.f.fill(M, M + 212, 0xDD);
             // R13 points at the marker block instead of the control record, with R0 as the first
             // offset and R2 as the 256 that ends up at +164.
             r.f.c.r[13] = M, r.f.c.r[0] = 136, r.f.c.r[2] = 256;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get32(M + 136), 0u);
             EXPECT_EQ(r.f.get32(M + 140), 0xDDDDDDDDu);
             EXPECT_EQ(r.f.get16(M + 164), 256u);
             EXPECT_EQ(r.f.get8(M + 187), 0u);
             EXPECT_EQ(r.f.get16(M + 174), 4u);
         }},
        {"0609B9A4 writes R2 at R0", 0x0609B9A4, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             r.f.c.r[13] = M, r.f.c.r[0] = 174, r.f.c.r[2] = 4;
         },
         [](dashk_rig &r) { EXPECT_EQ(r.f.get16(M + 174), 4u); }},
        {"0609BA80 runs at R3", 0x0609BA80, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             // An arbitrary speed, so that finding it in the actor proves it was taken from R3.
             r.f.c.r[3] = 0x12345;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get32(A + act::VX), 0x12345u);
             EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
             EXPECT_EQ(r.f.get8(A + act::BOUNDS_OFF), 1u);
         }},
        {"0609BB5A stores R11 at R0", 0x0609BB5A, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             // The stored value is the 1 which ctl_regs leaves in R11; the facing field starts at
             // 0 and so shows the write.
             r.f.c.r[0] = act::FACING;
         },
         [](dashk_rig &r) { EXPECT_EQ(r.f.get8(A + act::FACING), 1u); }},
        {"0609B7E2 keeps the picked target", 0x0609B7E2, S, 0,
         [](dashk_rig &r) {
             ctl_regs(r);
             // The draw fills all 16 bits, yet the retarget time comes out as 0x4FF, so the
             // routine limits the random part before storing it.
             r.randoms = {0xFFFF};
             // R0 is the target already picked and R3 the address of the random service, through
             // which the entry draws. The rig leaves that service out of the called list, so two
             // calls remain there.
             r.f.c.r[0] = B, r.f.c.r[3] = k0::F_06012336;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(R + ctl::TARGET)), gt_hex(B));
             EXPECT_EQ(r.f.get16(R + ctl::RETARGET), 0x4FFu);
             EXPECT_EQ(r.called(), (V{game::F_0606C8B4, game::F_0606EA28}));
         }},
    };
    for (const entry_case &w : rows) run_entry(w);
}

// Inside the attack decision: its working registers and the two direction words.
void dec_regs(dashk_rig &r) {
    // The two words occupy the 8 bytes of locals at the stack pointer, so a row using this must
    // reserve them. 0xA0 and 0x80 are the held words for an opponent to the right.
    r.f.put32(r.f.c.r[15], 0xA0);
    r.f.put32(r.f.c.r[15] + 4, 0x80);
    r.f.c.r[8] = 1, r.f.c.r[9] = 4, r.f.c.r[11] = game::F_0606EEFE, r.f.c.r[13] = B, r.f.c.r[14] = A;
}

// The outcomes agree with the full decision's rows, but each entry starts past the tests that lead
// to it, with the distance or the branch condition given in registers.
TEST(St051DashKindEntries, Decision) {
    const sh2_saves *S = &st051::SAVES_0609BB8C;
    const entry_case rows[] = {
        {"0609BC5C jumps on T", 0x0609BC5C, S, 8,
         [](dashk_rig &r) {
             dec_regs(r);
             // T carries the outcome of the comparison before this entry. Set, it leads to the
             // jump: 0x90 is the stack word 0x80 with 0x10 added, and the facing service is not
             // called.
             r.f.c.t = 1;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get16(A + act::HELD), 0x90u);
             EXPECT_TRUE(r.called().empty());
         }},
        {"0609BC8E fires R1 with 1", 0x0609BC8E, S, 8,
         [](dashk_rig &r) {
             dec_regs(r);
             r.f.c.r[0] = act::HELD, r.f.c.r[1] = 0x40;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get16(A + act::HELD), 0x40u);
             EXPECT_EQ(r.f.get16(A + act::PRESSED), 1u);
             EXPECT_EQ(r.called(), V{game::F_0606EEFE});
         }},
        {"0609BCC0 below 80.0 fires toward with 4", 0x0609BCC0, S, 8,
         [](dashk_rig &r) {
             dec_regs(r);
             // One unit below 80.0, which is 0x00500000, so this is the largest distance that
             // still attacks here.
             r.f.c.r[12] = 0x004FFFFFu;
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get16(A + act::HELD), 0x80u);
             EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u);
         }},
        {"0609BBE6 sets the words toward the left", 0x0609BBE6, S, 8,
         [](dashk_rig &r) {
             dec_regs(r);
             r.randoms = {0};
             r.f.put32(A + act::X, 0x100000);
             // The opponent's X is 0 and the actor's 0x100000, so the opponent is to the left. R12
             // holds a distance of 53.0, which with an even draw at level 2 falls between 48.0 and
             // 64.0 and gives 0x20 with 4.
             r.f.c.r[0] = act::X, r.f.c.r[1] = 0x100000, r.f.c.r[12] = 0x00350000u;
             r.f.put8(k0::DIFFICULTY, 2);
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.f.get16(A + act::HELD), 0x20u);
             EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u);
         }},
        {"0609BB8A reloads R14 and goes on", 0x0609BB8A, nullptr, 0,
         [](dashk_rig &r) {
             // Stubbing the decision itself stops the run where this entry passes into it, so its
             // registers can be read from the call record.
             r.stubs({st051::F_0609BB8C});
             // The actor is pushed first and therefore lies one word above the top, where the
             // entry finds the value for R14. The 0 above it in push order would expose a load
             // from the wrong slot.
             r.f.push_arg(A);
             r.f.push_arg(0);
         },
         [](dashk_rig &r) {
             EXPECT_EQ(r.called(), V{st051::F_0609BB8C});
             EXPECT_EQ(gt_hex(r.f.calls.back().r[14]), gt_hex(A));
         }},
    };
    for (const entry_case &w : rows) {
        // This row cannot use run_entry, which demands a stack pointer back at the top, whereas
        // here two words remain pushed.
        if (w.entry == 0x0609BB8A) {
            // Its stack words are the caller's: the run returns with them still pushed.
            SCOPED_TRACE(w.name);
            dashk_rig r;
            w.set(r);
            EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
            w.check(r);
            continue;
        }
        run_entry(w);
    }
}

}  // namespace
