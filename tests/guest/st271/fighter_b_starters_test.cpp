// Fighter B's action starters: the calls each makes (the carried speed, the reset, the speed clear), the
// stores (the flag +272 included, the fields each leaves alone), the ends (a return or the facing by a
// tail jump, the store-and-jump tail), the four entries in their middle and the gauge starter.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t B = 0x060C3000u;
constexpr uint32_t K = 0xC0C0C0C0u;  // a speed field's value before the starter
// The starters call these four routines. The rig stubs each one, so a run executes only the
// starter's own code and leaves a record of every call.
constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACING = game::F_0606C66E;

// One fresh machine per case, with the actor at B passed in R4. Its memory holds known patterns
// before the run, so a field the starter leaves alone can be told from one it writes.
struct starter_rig {
    guest_fixture f{&st271_module};
    starter_rig() {
        // Each stub wrecks R4 before it returns. The starter has to load the actor again ahead of
        // its next call, or that call's record shows 0x0BADBAD0 instead of B.
        for (uint32_t a : {CARRY, RESET, CLEAR, FACING}) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0BADBAD0u; });
        // The fill must come first, because the stores after it overwrite parts of the same 448
        // bytes. A byte left at 0x5A reads 90, which no row of EveryStarter expects as action,
        // mode or flag, so a missing store shows up.
        f.fill(B, B + 448, 0x5A);
        for (uint32_t off : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) f.put32(B + off, K);
        f.put32(B + act::FLOOR, 0x00800000);
        f.put16(B + act::MODE_TIMER, 0x7777);
        f.c.r[4] = B;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St271FighterBStarters, EveryStarter) {
    const std::vector<uint32_t> PLAIN{RESET, CLEAR}, CARRYING{CARRY, RESET, CLEAR}, KEEP{RESET};
    struct row {
        uint32_t entry;
        const std::vector<uint32_t> *calls;
        uint8_t action, mode, flag;
        // K in a row means the starter must not write that field. 0x060A202C, for example, sets AX
        // to 0x6000 and CARRY to 0 and leaves VX, VHEIGHT and AHEIGHT at K.
        uint32_t vx, vh, ax, ah, carry;
        // 0x7777 is the rig's own value and so means an untouched timer; the rows with 0 expect
        // the starter to clear it.
        uint16_t timer;
        uint32_t tail;  // 0: returns
    };
    // The stubs leave the speeds alone: a cleared field reads K unless the starter writes it.
    const row rows[] = {
        {0x060A202C, &PLAIN, 23, 26, 0, K, K, 0x00006000, K, 0, 0x7777, 0},
        {0x060A205E, &PLAIN, 220, 27, 0, 0x00080000, K, K, K, 0, 0x7777, 0},
        {0x060A2090, &PLAIN, 24, 26, 0, K, K, 0xFFFFA000, K, 0, 0x7777, 0},
        {0x060A20F6, &CARRYING, 160, 28, 0, K, K, K, K, K, 0, FACING},
        {0x060A2160, &CARRYING, 161, 29, 0, K, K, K, K, K, 0x7777, FACING},
        {0x060A2192, &CARRYING, 162, 30, 0, K, K, K, K, K, 0x7777, FACING},
        {0x060A21C4, &CARRYING, 168, 31, 1, K, K, K, K, K, 0x7777, FACING},
        {0x060A21F6, &CARRYING, 169, 32, 1, K, K, K, K, K, 0x7777, FACING},
        {0x060A2228, &CARRYING, 170, 33, 1, K, K, K, K, K, 0x7777, FACING},
        {0x060A225A, &KEEP, 178, 34, 0, K, K, K, K, K, 0x7777, 0},
        {0x060A229C, &PLAIN, 216, 35, 0, 0x00080000, K, 0xFFFFC000, K, 0, 0, 0},
        {0x060A22D8, &PLAIN, 217, 36, 0, K, K, K, K, 0, 0x7777, 0},
        {0x060A2304, &PLAIN, 218, 37, 0, 0x00020000, 0xFFF80000, K, 0x00004000, K, 0, 0},
        {0x060A2342, &PLAIN, 219, 38, 0, 0x000C0000, 0xFFFD0000, K, 0x00003000, K, 0x7777, 0},
        {0x060A237C, &PLAIN, 221, 39, 0, 0x00060000, K, K, K, 0, 0x7777, 0},
        {0x060A23AE, &PLAIN, 221, 39, 0, 0x000C0000, K, K, K, 0, 0x7777, 0},
        {0x060A2414, &PLAIN, 222, 40, 0, K, K, 0, K, 0, 0x7777, 0},
        {0x060A2444, &PLAIN, 222, 40, 0, K, K, 1, K, 0, 0x7777, 0},
        {0x060A2476, &PLAIN, 222, 40, 0, K, K, 2, K, 0, 0x7777, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        starter_rig g;
        g.f.run(w.entry);
        // This is a copy because the rows share the three lists, and the tail is appended to it.
        std::vector<uint32_t> want = *w.calls;
        if (w.tail) want.push_back(w.tail);
        // The loop below tells the tail from the ordinary calls by index, so the lists have to
        // match first. A failure here ends the whole test, later rows included.
        ASSERT_EQ(g.addrs(), want);
        for (size_t i = 0; i < g.f.calls.size(); ++i) {
            const call_rec &r = g.f.calls[i];
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(B)) << i;
            // The record past the listed calls is the tail; with CARRYING it is record 3. PR must
            // hold the caller's value by then, so that the facing routine returns straight to the
            // caller. An ordinary call would leave an address inside the starter there.
            if (i >= w.calls->size() && w.tail == FACING) {
                EXPECT_EQ(gt_hex(r.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            }
        }
        EXPECT_EQ(g.f.get8(B + act::ACTION), w.action);
        EXPECT_EQ(g.f.get8(B + act::MOTION), w.mode);
        EXPECT_EQ(g.f.get8(B + act::CROUCH), w.flag);
        EXPECT_EQ(gt_hex(g.f.get32(B + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(g.f.get32(B + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(g.f.get32(B + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(g.f.get32(B + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(g.f.get32(B + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(g.f.get16(B + act::MODE_TIMER), w.timer);
    }
}

// 060A20C2 puts the actor on its floor.
TEST(St271FighterBStarters, OnTheFloor) {
    starter_rig g;
    // The height starts away from the floor's 0x00800000, so reading that value back proves the
    // store.
    g.f.put32(B + act::HEIGHT, 0x00100000);
    g.f.run(0x060A20C2);
    EXPECT_EQ(g.addrs(), (std::vector<uint32_t>{RESET, CLEAR}));
    EXPECT_EQ(g.f.get8(B + act::ACTION), 184u);
    EXPECT_EQ(g.f.get8(B + act::MOTION), 2u);
    EXPECT_EQ(g.f.get8(B + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(g.f.get32(B + act::HEIGHT)), "00800000");
    EXPECT_EQ(g.f.get32(B + act::CARRY), 0u);
}

// The four middle entries, each with the registers and the frame its head leaves.
TEST(St271FighterBStarters, MiddleEntries) {
    struct row {
        // The first row shows where the registers go: R2 = 0x1A5 gives action 0xA5, its low byte
        // alone, and R3 = 0x2F gives the mode. In the third row both bytes stay 0x5A, since that
        // entry lies past their stores.
        uint32_t entry, r0, r2, r3;
        uint8_t action, mode, flag;
        uint32_t vx, vh, ah, carry;
        bool facing;
    };
    const row rows[] = {
        {0x060A217C, 86, 0x1A5, 0x2F, 0xA5, 0x2F, 0, K, K, K, K, true},
        {0x060A21DE, 86, 168, 0, 168, 31, 1, K, K, K, K, true},
        {0x060A2360, 263, 0, 0, 0x5A, 0x5A, 0, 0x000C0000, 0xFFFD0000, 0x00003000, K, false},
        {0x060A23C0, 86, 0, 0, 221, 39, 0, 0x000C0000, K, K, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        starter_rig g;
        // This builds the frame the skipped head would have pushed: the caller's R14 first, then
        // PR on top. The end pops both, which is why R15 must come back 8 higher.
        g.f.push_arg(0x1111EEEEu);
        g.f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = g.f.c.r[15] + 8;
        g.f.c.r[14] = B;
        g.f.c.r[0] = w.r0;
        g.f.c.r[2] = w.r2;
        g.f.c.r[3] = w.r3;
        // R4 holds no actor here, so the entry has to take it from R14; the facing call is checked
        // for B in R4.
        g.f.c.r[4] = 0;
        // The live PR is junk, so a correct return can only come from the PR saved in the frame.
        g.f.c.pr = 0x0F0F0F0Fu;
        g.f.run_raw(w.entry);
        // The reset and the speed clear belong to the skipped head, so the facing jump is the only
        // call that may appear.
        EXPECT_EQ(g.addrs(), w.facing ? std::vector<uint32_t>{FACING} : std::vector<uint32_t>{});
        if (w.facing) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(B));
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(g.f.get8(B + act::ACTION), w.action);
        EXPECT_EQ(g.f.get8(B + act::MOTION), w.mode);
        EXPECT_EQ(g.f.get8(B + act::CROUCH), w.flag);
        EXPECT_EQ(gt_hex(g.f.get32(B + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(g.f.get32(B + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(g.f.get32(B + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(g.f.get32(B + act::CARRY)), gt_hex(w.carry));
    }
}

// 060A24A8 pays 64 points first; only a low byte 0 of the answer lets it run.
TEST(St271FighterBStarters, GaugeStarter) {
    struct row {
        const char *name;
        uint32_t answer;
        bool runs;
    };
    const row rows[] = {
        {"paid", 0, true}, {"refused", 1, false}, {"high bits only are a payment", 0x100, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        starter_rig g;
        g.f.stub_ret(game::F_0606D428, w.answer);
        g.f.put8(B + act::ACTION, 16);
        g.f.run(0x060A24A8);
        // Guards the indexing of record 0 in the checks that follow.
        ASSERT_GE(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, game::F_0606D428);
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(B));
        EXPECT_EQ(g.f.calls[0].r[5], 64u);
        // On a refusal the starter stops after the one call and returns 1 in R0. The action keeps
        // the 16 stored above and CARRY keeps K, so nothing of the start has happened.
        if (!w.runs) {
            EXPECT_EQ(g.addrs().size(), 1u);
            EXPECT_EQ(g.f.c.r[0], 1u);
            EXPECT_EQ(g.f.get8(B + act::ACTION), 16u);
            EXPECT_EQ(g.f.get32(B + act::CARRY), K);
            continue;
        }
        EXPECT_EQ(g.addrs(), (std::vector<uint32_t>{game::F_0606D428, RESET, CLEAR}));
        EXPECT_EQ(g.f.get8(B + act::ACTION), 223u);
        EXPECT_EQ(g.f.get8(B + act::MOTION), 41u);
        EXPECT_EQ(g.f.get8(B + act::CROUCH), 0u);
        EXPECT_EQ(g.f.get32(B + act::CARRY), 0u);
    }
}

}  // namespace
