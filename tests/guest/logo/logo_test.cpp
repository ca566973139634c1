// The publisher and developer logo modules: their register contracts, whole runs against recorded
// kernel services (frame counts, the hold, START and the fast title flag, the reset), and the logo
// task's set-up and drawing.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/mova/module.h"
#include "guest/vnl/module.h"
#include "harness/guest_contract.h"

namespace {

// One row for each logo module, so that the tests run the same checks on both and only the numbers
// differ. The addresses bear each other out: 0x06060294 + 4480 * 4 = 0x06064894 and 0x0606027C +
// 1280 * 4 = 0x0606167C, so in both modules the descriptor lies directly behind the pattern data.
// If one of the three values changes, the others need a look too.
struct logo_module {
    const char *name;
    const sh2_module *m;
    const int *count;
    uint32_t task, state, level;
    uint32_t back, pattern, longwords, colours, colour_count, descriptor;
    uint16_t word2;
    // only_fast is true where START shortens the hold only with the fast title flag set. With
    // START held and the flag clear, such a row expects the full 128 hold frames and the other row
    // expects 10; both then fade out in steps of 16.
    bool bit20, only_fast;
};
const logo_module MODULES[] = {
    {"MOVA.BIN", &mova_module, &mova_func_count, 0x060601C4u, mova::STATE, mova::LEVEL, 0x0000, 0x06060294u,
     4480, 0x06064CACu, 256, 0x06064894u, 0, true, true},
    {"VNL.BIN", &vnl_module, &vnl_func_count, 0x060601BCu, vnl::STATE, vnl::LEVEL, 0x6318, 0x0606027Cu, 1280,
     0x06061A8Cu, 16, 0x0606167Cu, 1, false, false},
};

// Lets the reset poll answer 1 at once, so a contract run leaves the state machine after its first
// pass instead of going through the fades and the hold.
void reset_pressed(guest_fixture &f) {
    contract_live(0x06060004);
    f.stub_ret(k0::F_06007FF4, 1);
}
// The task takes its record in R4. The contract row allows the three set-up calls but not
// F_06005CCA, so it covers the set-up path; LogoTask below runs the other states.
void first_run(guest_fixture &f) {
    f.c.r[4] = GT_SCRATCH;
}

TEST(LogoContract, EveryTableEntry) {
    for (const logo_module &lm : MODULES) {
        SCOPED_TRACE(lm.name);
        const sh2_saves main{14, 13, 12, 11, 10, 9, 8, SH2_PR};
        const sh2_contract rows[] = {
            {.addr = 0x06060000,
             .saves = main,
             .setup = reset_pressed,
             .allow = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_060043DC,
                       k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A}},
            {.addr = 0x06060004,
             .shape = C_CHAIN,
             .saves = main,
             .pre = 2,
             .setup = reset_pressed,
             .allow = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_060043DC,
                       k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A}},
            {.addr = lm.task,
             .saves = {14, SH2_PR},
             .setup = first_run,
             .allow = {k0::F_06009908, k0::F_060098F4, k0::F_06005C82}},
        };
        contract_check(lm.m, rows, std::size(rows), *lm.count);
    }
}

// A whole run: the offsets shown per frame, the result, the frames of the state machine.
struct run_result {
    int32_t r0;
    int frames;  // state machine passes (task runs)
    std::vector<int32_t> offsets;
    uint32_t back;
    std::vector<call_rec> calls;
};

// F_06007FF4 comes before the task run in a pass, so its calls serve as the clock for START and
// the reset. The clock reads 1 from the first poll on, which is why zeros for start_from, start_to
// and reset_at mean that the event does not happen.
run_result run(const logo_module &lm, bool fast, int start_from, int start_to, int reset_at) {
    guest_fixture f(lm.m);
    f.put8(k0::FAST_TITLE, fast);
    run_result out{};
    for (uint32_t a : {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600626A, k0::F_06006276,
                       k0::F_060071D4, k0::F_0600413A, k0::F_060043DC, k0::F_060094F4, k0::F_06009478})
        f.stub(a);
    f.stub(k0::F_06006314, [&](sh2_ctx &c) { out.back = c.r[5]; });
    int frame = 0;
    f.stub(k0::F_06007FF4, [&](sh2_ctx &c) { c.r[0] = ++frame == reset_at; });
    f.stub(k0::F_060071E4, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 99u);
        EXPECT_EQ(c.r[5], 0u);
        out.offsets.push_back((int32_t)c.r[6]);
    });
    f.stub(k0::F_06007F2C, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 12u);
        // Outside the START window a different bit is set rather than none, so a module that
        // tested the pad word for being nonzero, and not for bit 0x0008, would fail the run
        // without input.
        c.r[0] = frame >= start_from && frame <= start_to ? 0x0008 : 0x0004;
    });
    // Counted apart from the reset polls: the clock says when something is due, this count says
    // how many passes really ran the task.
    f.stub(k0::F_0600D730, [&](sh2_ctx &) { ++out.frames; });
    f.run(0x06060000u);
    out.r0 = (int32_t)f.c.r[0];
    out.calls = f.calls;
    return out;
}

TEST(LogoFlow, Runs) {
    for (const logo_module &lm : MODULES) {
        SCOPED_TRACE(lm.name);
        // The frame totals are sums over the states. The first four terms, 1 + 1 + 33 + 1 = 36,
        // end where the hold begins, so frame 46 is the hold's tenth and frames 2 to 35 lie before
        // it. Without input the total is 198. The reset at 180 comes after 36 + 128 + 1 = 165,
        // inside the fade-out, and its pass still runs the task, hence 180 and not 179.
        struct run_case {
            const char *name;
            bool fast;
            int start_from, start_to, reset_at;
            int32_t r0;
            int frames;
            int fade_out_step;
        } cases[] = {
            {"no input", false, 0, 0, 0, 0, 1 + 1 + 33 + 1 + 128 + 1 + 33, 8},
            {"START during the fade-in is not looked at", false, 2, 35, 0, 0, 1 + 1 + 33 + 1 + 128 + 1 + 33,
             8},
            {"START held from the hold's tenth frame", false, 46, 400, 0, 1,
             lm.only_fast ? 1 + 1 + 33 + 1 + 128 + 1 + 17 : 1 + 1 + 33 + 1 + 10 + 1 + 17, 16},
            {"START with the fast title flag", true, 46, 400, 0, 1, 1 + 1 + 33 + 1 + 10 + 1 + 17, 16},
            {"the reset in the fade-out", false, 0, 0, 180, -1, 180, 8},
        };
        for (const run_case &rc : cases) {
            SCOPED_TRACE(rc.name);
            run_result r = run(lm, rc.fast, rc.start_from, rc.start_to, rc.reset_at);
            EXPECT_EQ(r.r0, rc.r0);
            EXPECT_EQ(r.frames, rc.frames);
            EXPECT_EQ(r.back, lm.back);
            // The fade-in alone shows 1 + 32 + 1 = 34 offsets, in the reset run as well. The
            // assertion stops the test before the fixed indices below could reach past the end.
            ASSERT_GE(r.offsets.size(), 34u);
            // The fade-in: -256 with the display on, then -256 .. -8 by 8 and 0.
            EXPECT_EQ(r.offsets[0], -256);
            for (int n = 0; n < 32; ++n) EXPECT_EQ(r.offsets[1 + n], -256 + 8 * n);
            EXPECT_EQ(r.offsets[33], 0);
            // The set-up in order, then the task's allocation on the first frame.
            ASSERT_GE(r.calls.size(), 10u);
            const uint32_t SETUP[] = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C,
                                      k0::F_06006314, k0::F_060043DC, k0::F_06007FF4,
                                      k0::F_060094F4, k0::F_06009478, k0::F_0600D730};
            for (size_t n = 0; n < std::size(SETUP); ++n)
                EXPECT_EQ(gt_hex(r.calls[n].addr), gt_hex(SETUP[n])) << n;
            EXPECT_EQ(r.calls[1].r[4], 0u);
            // 68 is also the length of the record that LogoTask fills before it calls the task
            // directly.
            EXPECT_EQ(r.calls[6].r[4], 68u);
            EXPECT_EQ(r.calls[7].r[4], 0u);
            EXPECT_EQ(r.calls[7].r[5], 640u);
            EXPECT_EQ(gt_hex(r.calls[7].r[7]), gt_hex(lm.task));
            // The display goes off once: at the fade-out's end, or on the reset.
            int offs = 0;
            for (const call_rec &cr : r.calls) offs += cr.addr == k0::F_06006276;
            EXPECT_EQ(offs, 1);
            EXPECT_EQ(r.calls.back().addr, k0::F_0600413A);
            // A reset cuts the fade-out short, so the length and the last offset checked below
            // hold only for runs that reach their end.
            if (rc.reset_at) continue;
            // The fade-out: 0 down by the step, then -256.
            const size_t out = 34;
            // A step of 8 gives 32 offsets from 0 to -248, a step of 16 gives 16 from 0 to -240.
            // The closing -256 comes on top, which makes the 33 or 17 frames in the case table.
            const int steps = 256 / rc.fade_out_step;
            ASSERT_EQ(r.offsets.size(), out + steps + 1);
            for (int n = 0; n < steps; ++n) EXPECT_EQ(r.offsets[out + n], -rc.fade_out_step * n);
            EXPECT_EQ(r.offsets.back(), -256);
        }
    }
}

// The halfword at +2 of the record selects the work: 0 loads colours and pattern and fills the
// object at +8, 1 only draws that object, 2 calls nothing. State 0 does not draw in the same run;
// it leaves 1 behind, so drawing starts with the next one.
TEST(LogoTask, SetUpThenDraw) {
    for (const logo_module &lm : MODULES) {
        SCOPED_TRACE(lm.name);
        for (uint16_t state : {0, 1, 2}) {
            SCOPED_TRACE(state);
            guest_fixture f(lm.m);
            constexpr uint32_t REC = 0x060C4000u;
            // The fill makes fields that the set-up must clear, such as the halfwords at +8 and
            // +34 of the object, differ from 0 beforehand.
            f.fill(REC, REC + 68, 0xAA);
            f.put16(REC + 2, state);
            for (uint32_t a : {k0::F_06009908, k0::F_060098F4, k0::F_06005C82, k0::F_06005CCA}) f.stub(a);
            f.c.r[4] = REC;
            f.run(lm.task);
            std::vector<uint32_t> calls;
            for (const call_rec &r : f.calls) calls.push_back(r.addr);
            if (state == 2) {
                EXPECT_TRUE(calls.empty());
                continue;
            }
            if (state == 1) {
                EXPECT_EQ(calls, std::vector<uint32_t>{k0::F_06005CCA});
                EXPECT_EQ(f.calls[0].r[4], REC + 8);
                continue;
            }
            EXPECT_EQ(calls, (std::vector<uint32_t>{k0::F_06009908, k0::F_060098F4, k0::F_06005C82}));
            EXPECT_EQ(f.calls[0].r[4], 0x0602943Cu);
            EXPECT_EQ(f.calls[0].r[5], lm.colours);
            EXPECT_EQ(f.calls[0].r[6], lm.colour_count);
            EXPECT_EQ(f.calls[1].r[4], 0x25C20000u);
            EXPECT_EQ(f.calls[1].r[5], lm.pattern);
            EXPECT_EQ(f.calls[1].r[6], lm.longwords);
            EXPECT_EQ(f.calls[2].r[4], REC + 8);
            const uint32_t o = REC + 8;
            EXPECT_EQ(f.get16(o + 2), lm.word2);
            EXPECT_EQ(f.get16(o + 8), 0u);
            EXPECT_EQ(f.get16(o + 12), 160u);
            EXPECT_EQ(f.get16(o + 14), 112u);
            EXPECT_EQ(f.get16(o + 28), 256u);
            EXPECT_EQ(f.get16(o + 32), lm.bit20 ? 0xAAAAu | 0x20u : 0xAAAAu);
            EXPECT_EQ(f.get16(o + 34), 0u);
            EXPECT_EQ(f.get32(o + 36), 0x20000u);
            EXPECT_EQ(f.get32(o + 40), lm.descriptor);
            EXPECT_EQ(f.get16(REC + 2), 1u);
        }
    }
}

}  // namespace
