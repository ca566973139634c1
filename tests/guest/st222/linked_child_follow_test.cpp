// The linked child's mode 0: the aim above the parent from the distances, the move by last frame's
// speeds, the steering inside +-2.0 on each axis, the one-in-768 switch to the attack mode of the
// action while the parent has gauge points; the inner entries with the frame in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Builds a child record and its parent in guest memory, runs the follow routine on them and checks
// the records and the logged calls afterwards. Each case makes a fresh follow_rig, whose
// constructor stubs the helper routines and seeds both records, then overrides the fields the case
// is about. Whole runs take the child in R4; entries in the middle go through run_inside, which
// first lays down the frame that the routine's exit will pop. Positions sit at +124 to +132,
// speeds at +136 to +144 and accelerations at +148 to +156.
constexpr uint32_t C = 0x060C1000u, P = 0x060C2000u, PARAMS = 0x060C3000u;
constexpr uint32_t FOLLOW = st222::F_060A1C24;

// The length stub captures this, so a rig has to stay where it was constructed; a copy would still
// log into the old object's lengths.
struct follow_rig {
    guest_fixture f{&st222_module};
    std::vector<std::vector<uint32_t>> lengths;
    follow_rig() {
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060115A6, [this](sh2_ctx &c) {
            lengths.push_back({c.r[4], c.r[5]});
            // A plain sum keeps the chain traceable: 0x200000 and 0x600000 give 0x800000, which
            // must turn up as the first argument of the second call.
            c.r[0] = c.r[4] + c.r[5];  // a stand-in length
        });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        for (uint32_t m : {st222::F_060A19DA, st222::F_060A1A10, st222::F_060A1A46, game::F_0606C612})
            f.stub(m, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], C); });
        f.fill(C, C + 320, 0);
        f.fill(P, P + 440, 0);
        f.put8(k0::STORY_EVENT, 0);
        f.put32(C + 8, P);
        f.put8(C + 187, 1);
        f.put32(C + 124, 0x100000), f.put32(C + 128, 0x200000), f.put32(C + 132, 0);
        f.put32(C + 136, 0x10000), f.put32(C + 140, 0), f.put32(C + 144, 0x1FFFF);
        for (uint32_t o : {148u, 152u, 156u}) f.put32(C + o, 0x2000);
        f.put32(P + 124, 0x300000), f.put32(P + 128, 0x800000), f.put32(P + 132, 0x100000);
        f.put32(P + 208, PARAMS);
        f.put32(PARAMS + 28, 0x400000);
        f.put16(P + 246, 10);
        // 5 % 768 is not 0, so by default no mode switch follows the draw and the steering is seen
        // alone.
        f.random_script({5});
    }
    std::vector<uint32_t> speeds() const { return {f.get32(C + 136), f.get32(C + 140), f.get32(C + 144)}; }
    // Keeps the order in which the calls were made, not that of the argument, so comparing the
    // result also checks the sequence.
    std::vector<uint32_t> calls_of(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

// Runs an inner entry with the frame of R14, R13, R12, PR and the three locals in place (L0 = 3.0, L1 =
// the aim's height 0xE0000, L2 = 0xAAAA), R14 = the child, R13 = the parent, R12 = the absolute value.
void run_inside(follow_rig &r, uint32_t entry, const std::function<void(guest_fixture &)> &regs) {
    // Taken before the pushes, so the later comparison proves that the entry released all seven
    // longwords.
    const uint32_t top = r.f.c.r[15];
    for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x06001234u, 0xAAAAu, 0xE0000u, 0x300000u}) r.f.push_arg(v);
    r.f.c.r[14] = C, r.f.c.r[13] = P, r.f.c.r[12] = k0::F_0601BBBC;
    regs(r.f);
    // Zeroed so that 0x06001234 can be in PR at the end only if the exit popped it from the frame.
    r.f.c.pr = 0;
    r.f.run_raw(entry);
    EXPECT_EQ(r.f.c.r[15], top);
    EXPECT_EQ(gt_hex(r.f.c.pr), "06001234");
}

// dx 2.0, dh 6.0, dz 1.0: the lengths of (dx, dh) and of (8.0, dz); the aim 8.0 - 2.0 - 9.0 / 8 - 64.0
// above; moved by last frame's speeds, then X toward the aim, the height away (past it), depth by a
// speed just below 2.0.
TEST(St222LinkedChildFollow, AimMoveAndSteer) {
    follow_rig r;
    r.f.c.r[4] = C;
    r.f.run(FOLLOW);
    EXPECT_EQ(r.f.get8(C + 187), 0u);
    EXPECT_EQ(r.lengths, (std::vector<std::vector<uint32_t>>{{0x200000, 0x600000}, {0x800000, 0x100000}}));
    // The move uses the speed found at entry: 0x100000 + 0x10000. Steering first would have added
    // 0x12000 and given 0x112000.
    EXPECT_EQ(gt_hex(r.f.get32(C + 124)), "00110000");
    EXPECT_EQ(gt_hex(r.f.get32(C + 128)), "00200000");
    EXPECT_EQ(gt_hex(r.f.get32(C + 132)), "0001FFFF");
    // The aim's height is 0x800000 - 0x200000 - 0x120000 - 0x400000 = 0xE0000, less than the
    // child's 0x200000, so that speed drops by 0x2000. The limit is compared before the step is
    // added, which lets the depth speed 0x1FFFF end at 0x21FFF, beyond 0x20000.
    EXPECT_EQ(r.speeds(), (std::vector<uint32_t>{0x12000, 0xFFFFE000u, 0x21FFF}));
    EXPECT_EQ(r.f.draws(), 1);

    // The X axis's step entered with its registers: the aim in R3, the speed in R4.
    struct row {
        const char *name;
        uint32_t aim, vx;
        uint32_t vx_after;
    } rows[] = {
        {"short of the aim, slower than 2.0: raised", 0x300000, 0x1FFFF, 0x21FFF},
        {"short of the aim at 2.0: kept", 0x300000, 0x20000, 0x20000},
        {"at the aim: lowered", 0x100000, 0, 0xFFFFE000u},
        {"past the aim at -2.0: kept", 0, 0xFFFE0000u, 0xFFFE0000u},
        {"past the aim above -2.0: lowered", 0, 0xFFFE0001u, 0xFFFDE001u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        follow_rig q;
        q.f.put32(C + 136, w.vx);
        run_inside(q, 0x060A1CE0u, [&w](guest_fixture &f) {
            f.c.r[0] = 148, f.c.r[3] = w.aim, f.c.r[4] = w.vx, f.c.r[5] = 0x20000, f.c.r[6] = 0xFFFE0000u;
            f.c.r[7] = 0x100000;
        });
        // Equality with the aim counts as past it, so a speed of 0 there becomes 0xFFFFE000: there
        // is no dead zone in which the child comes to rest.
        EXPECT_EQ(gt_hex(q.f.get32(C + 136)), gt_hex(w.vx_after));
    }
}

TEST(St222LinkedChildFollow, ModeSwitch) {
    struct row {
        const char *name;
        uint8_t action, story;
        int16_t gauge;
        uint32_t draw;
        std::vector<uint32_t> calls;
        int draws;
    };
    const uint32_t M1 = st222::F_060A19DA, M2 = st222::F_060A1A10, M3 = st222::F_060A1A46,
                   CLR = game::F_0606C612;
    // The draw is made whatever the action and the gauge hold, as the rows expecting one draw and
    // no call show. Making it depend on them would shift the random sequence for later draws.
    const row rows[] = {
        {"252 on a zero draw: mode 1", 252, 0, 10, 768 * 5, {M1}, 1},
        {"253: mode 2", 253, 0, 10, 0, {M2}, 1},
        {"254: mode 3", 254, 0, 10, 768, {M3}, 1},
        {"255: mode 4 by the whole reset", 255, 0, 10, 0, {CLR}, 1},
        {"another action: none", 7, 0, 10, 0, {}, 1},
        {"a draw of 1: none", 252, 0, 10, 769, {}, 1},
        {"the parent without points: none", 252, 0, 0, 0, {}, 1},
        {"a scene running: no draw", 252, 1, 10, 0, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        follow_rig r;
        // Replaces the rig's 5. Only a remainder of 0 switches, so 0, 768 and 3840 do and 769 does
        // not.
        r.f.random_script({w.draw});
        r.f.put8(C + 86, w.action);
        r.f.put8(k0::STORY_EVENT, w.story);
        r.f.put16(P + 246, (uint16_t)w.gauge);
        r.f.put8(C + 282, 0xEE);
        r.f.c.r[4] = C;
        r.f.run(FOLLOW);
        EXPECT_EQ(r.calls_of({M1, M2, M3, CLR}), w.calls);
        EXPECT_EQ(r.f.draws(), w.draws);
        // On the 255 path only the clearing call is stubbed, so the reset's own stores really
        // happen and can be checked; the other three resets are stubbed whole.
        if (w.action == 255 && !w.calls.empty()) {
            EXPECT_EQ(r.f.get8(C + 263), 4u);
            EXPECT_EQ(gt_hex(r.f.get32(C + 148)), "00008000");
            EXPECT_EQ(r.f.get8(C + 282), 0u);
        }
    }
}

// The inner entries, each from the registers it finds.
TEST(St222LinkedChildFollow, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(guest_fixture &)> regs;  // the registers and locals the entry finds
        std::function<void(follow_rig &)> check;
    };
    const row rows[] = {
        {"060A1C4C: the height difference from R4 - R3", 0x060A1C4Cu,
         [](guest_fixture &f) { f.c.r[4] = 0x200000, f.c.r[3] = 0x800000; },
         [](follow_rig &r) {
             // 0x200000 - 0x800000 is negative and goes in as its absolute value. 0xAAAA comes
             // from the frame's L2, which shows the first argument is read back from the stack.
             EXPECT_EQ(r.lengths.at(0), (std::vector<uint32_t>{0xAAAA, 0x600000}));
         }},
        {"060A1C78: the distance from R0", 0x060A1C78u, [](guest_fixture &f) { f.c.r[0] = 0xFF700000u; },
         [](follow_rig &r) {
             EXPECT_TRUE(r.lengths.empty());
             EXPECT_EQ(gt_hex(r.f.get32(C + 140)), "FFFFE000");
         }},
        {"060A1CA0: the aim from R4 and R1", 0x060A1CA0u,
         [](guest_fixture &f) { f.c.r[4] = 0x480000, f.c.r[1] = 0x600000; },
         [](follow_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(C + 140)), "FFFFE000"); }},
        {"060A1CE0: the X step from R3 and R4", 0x060A1CE0u,
         [](guest_fixture &f) {
             f.c.r[0] = 148, f.c.r[3] = 0x300000, f.c.r[4] = 0x1F000, f.c.r[5] = 0x20000,
             f.c.r[6] = 0xFFFE0000u;
             f.c.r[7] = 0x100000;
         },
         [](follow_rig &r) {
             // 0x1F000 + 0x2000: the speed comes from R4, since the record's 0x10000 would have
             // given 0x12000.
             EXPECT_EQ(gt_hex(r.f.get32(C + 136)), "00021000");
             EXPECT_EQ(gt_hex(r.f.get32(C + 124)), "00100000") << "no move from here";
         }},
        {"060A1D16: the height speed raised", 0x060A1D16u, [](guest_fixture &f) { f.c.r[7] = 0x100000; },
         [](follow_rig &r) {
             // The frame's aim height 0xE0000 would call for lowering; this entry lies past that
             // comparison, in the raising branch, and the depth step still follows.
             EXPECT_EQ(gt_hex(r.f.get32(C + 140)), "00002000");
             EXPECT_EQ(gt_hex(r.f.get32(C + 144)), "00021FFF");
         }},
        {"060A1D82: R0 = 768 drawn, action 253", 0x060A1D82u,
         [](guest_fixture &f) { f.c.r[0] = 768, f.c.r[3] = k0::F_0601B86C, f.put8(C + 86, 253); },
         [](follow_rig &r) { EXPECT_EQ(r.calls_of({st222::F_060A1A10}).size(), 1u); }},
        {"060A1DA4: R2 = 252 against R3", 0x060A1DA4u,
         [](guest_fixture &f) { f.c.r[2] = 252, f.c.r[3] = 252; },
         [](follow_rig &r) { EXPECT_EQ(r.calls_of({st222::F_060A19DA}).size(), 1u); }},
        {"060A1DBE: 255 into mode 4", 0x060A1DBEu,
         [](guest_fixture &f) { f.c.r[2] = 254, f.put8(C + 86, 255); },
         [](follow_rig &r) { EXPECT_EQ(r.f.get8(C + 263), 4u); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        follow_rig r;
        // Where a value exists in both places, the register can decide: the action byte is 0 in
        // the 060A1DA4 row, yet R2 and R3 at 252 select mode 1.
        run_inside(r, w.entry, w.regs);
        w.check(r);
    }
}

}  // namespace
