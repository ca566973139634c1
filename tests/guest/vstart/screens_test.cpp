// The start screens' loops and panel tasks: whole loops with every kernel service and the per-frame
// routine recorded, and the panels' draw calls with their arguments.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_fixture.h"

namespace {

// One row per screen loop, so the same five scenarios run against all seven loops. The per_frame
// address is replaced by a stub that counts the passes and decides when the screen finishes, while
// the state and result words are checked in guest memory.
struct loop_entry {
    const char *name;
    uint32_t addr, state, result, per_frame;
};
// Four of these need expectations of their own below: the start menu, the stage choice, the key
// assignment and the profile screen. The other three follow the common path only.
const loop_entry loops[] = {
    {"versus start menu", vst::F_06060140, vst::MENU_STATE, vst::MENU_RESULT, vst::F_060601DA},
    {"stage choice", vst::F_06064738, vst::CHOICE_STATE, vst::CHOICE_RESULT, vst::F_060647DC},
    {"key assignment", vst::F_06064B64, vst::KEYS_STATE, vst::KEYS_RESULT, vst::F_06064C0E},
    {"tally menu", vst::F_06065310, vst::TALLY_STATE, vst::TALLY_RESULT, vst::F_060653F0},
    {"entry records", vst::F_06065BD4, vst::ENTRY_REC_STATE, vst::ENTRY_REC_RESULT, vst::F_06065C6C},
    {"profile records", vst::F_06066414, vst::PROFILE_REC_STATE, vst::PROFILE_REC_RESULT, vst::F_060664AC},
    {"profile screen", vst::F_06066C0C, vst::PROFILE_PHASE, vst::PROFILE_RESULT, vst::F_06066CB0},
};

// Pass numbers count from 1 because the stubs raise their counters before comparing, so a 0 cannot
// match. When both numbers name the same pass the exit wins and R0 is 0xFFFFFFFF.
struct loop_case {
    const char *name;
    int exit_at;    // pass whose exit test answers 1 (0: never)
    int finish_at;  // pass whose per-frame routine answers 1 (0: never)
    uint32_t r0;
    int passes;  // per-frame calls
    int task_runs;
};
// A finishing pass leaves before the frame's tasks run, so finishing in pass 3 gives three
// per-frame calls but two task runs. An exit in pass 3 lets that pass run to its end and gives
// three. The start menu's extra run is not in these figures; the check adds it.
const loop_case loop_cases[] = {
    {"finished in pass 3", 0, 3, 0, 3, 2},           {"finished in pass 1", 0, 1, 0, 1, 0},
    {"exit held on entry", 1, 0, 0xFFFFFFFF, 1, 1},  {"exit in the finishing pass", 2, 2, 0xFFFFFFFF, 2, 1},
    {"exit after the fade", 3, 0, 0xFFFFFFFF, 3, 3},
};

constexpr uint32_t SETUP_B = k0::F_06004270, ZFX2 = k0::F_060060E8, CLEAR = k0::F_0600938C,
                   BACK = k0::F_06006314, FRAME = k0::F_060043DC, EXIT = k0::F_06007FF4, OFF = k0::F_06006276,
                   TASKS = k0::F_0600D730, COLOURS = k0::F_060071D4, SETUP_A = k0::F_0600413A,
                   KEYS_IN = k0::F_060081E0, KEYS_OUT = k0::F_06008246;

TEST(VstartScreens, LoopPasses) {
    for (const loop_entry &le : loops) {
        for (const loop_case &lc : loop_cases) {
            SCOPED_TRACE(std::string(le.name) + ": " + lc.name);
            // A new fixture for each pairing keeps one case's recorded calls and guest memory out
            // of the next.
            guest_fixture f(&vstart_module);
            const bool keys = le.addr == vst::F_06064B64, choice = le.addr == vst::F_06064738,
                       menu = le.addr == vst::F_06060140, profile = le.addr == vst::F_06066C0C;
            // the profile screen's player: only the low byte of R4 counts, signed
            f.c.r[4] = 0x123401FDu;
            f.put16(vst::PROFILE_PLAYER, 0x5555);
            // The same value must arrive in R4 of the BACK call, which shows that the loop reads
            // the pointer from memory.
            f.put32(k0::BACK_TABLE_PTR, 0x25E7FFFEu);
            // As a signed byte 0xFD is -3, so KEYS_IN and KEYS_OUT must receive 0xFFFFFFFD. A load
            // without sign extension would pass 0x000000FD.
            f.put8(k0::MAPPING_PLAYER, 0xFD);
            // 0x5555 is neither 0 nor 0xFFFF, the values expected in these words later, so a store
            // that is left out shows up in the checks.
            f.put16(le.state, 0x5555);
            f.put16(le.result, 0x5555);
            f.put16(vst::CHOICE_CURSOR, 0x5555);
            f.put8(k0::STAGE_NUMBER, 0x77);
            int exits = 0, passes = 0;
            uint32_t word20_at_clear = 0;
            for (uint32_t a : {SETUP_B, ZFX2, BACK, FRAME, OFF, TASKS, COLOURS, SETUP_A, KEYS_IN, KEYS_OUT})
                f.stub(a);
            // The word has to be 1 by the time of this call, so it is sampled here; a look after
            // the run could not tell when it was set.
            f.stub(CLEAR, [&](sh2_ctx &) { word20_at_clear = f.get16(k0::LAYER_ENABLE); });
            f.stub(EXIT, [&](sh2_ctx &c) { c.r[0] = ++exits == lc.exit_at ? 1 : 0; });
            f.stub(le.per_frame, [&](sh2_ctx &c) {
                ++passes;
                // The first pass sees what the set-up and the exit test left behind. An exit in
                // that same pass has already stored 0xFFFF in the result word before the per-frame
                // routine is called, and the routine is still called.
                if (passes == 1) {
                    EXPECT_EQ(f.get16(le.state), 0u);
                    EXPECT_EQ(f.get16(le.result), lc.exit_at == 1 ? 0xFFFFu : 0u);
                    if (choice) {
                        EXPECT_EQ(f.get16(vst::CHOICE_CURSOR), 0u);
                    }
                }
                // This stands for the player's choice. The high byte is set on purpose: of 0x0105
                // only the low byte, 0x05, may reach STAGE_NUMBER, and only on the stage choice.
                f.put16(vst::CHOICE_CURSOR, 0x0105);
                c.r[0] = passes == lc.finish_at ? 0xFFFF0001u : 0xFFFF0000u;  // only the low half counts
            });
            f.run(le.addr);
            EXPECT_EQ(f.c.r[0], lc.r0);
            EXPECT_EQ(passes, lc.passes);
            EXPECT_EQ(word20_at_clear, 1u);
            // the calls, in order
            std::vector<uint32_t> want = {SETUP_B, ZFX2, CLEAR, BACK, FRAME};
            // The key assignment brackets its loop with KEYS_IN and KEYS_OUT, while the profile
            // screen makes a single KEYS_IN call after its loop. Both come before SETUP_A.
            if (keys) want.push_back(KEYS_IN);
            // With exit and finish both in pass 2 this builds EXIT, per-frame, TASKS, COLOURS,
            // FRAME for pass 1, then EXIT, OFF, per-frame for pass 2, where all but the start menu
            // stop.
            for (int p = 1; p <= lc.passes; ++p) {
                want.push_back(EXIT);
                if (p == lc.exit_at) want.push_back(OFF);
                want.push_back(le.per_frame);
                // The finish is tested between the per-frame call and the three frame-end calls.
                // An exit alone does not skip them, so its last frame is completed.
                if (p == lc.finish_at && !menu) break;
                want.insert(want.end(), {TASKS, COLOURS, FRAME});
            }
            if (keys) want.push_back(KEYS_OUT);
            if (profile) want.push_back(KEYS_IN);
            want.push_back(SETUP_A);
            std::vector<uint32_t> got;
            for (const call_rec &r : f.calls) got.push_back(r.addr);
            EXPECT_EQ(got, want);
            // The runs are counted from the recorded calls and compared with the case's own
            // figure, so the list built above is not the only statement of the rule.
            int runs = 0;
            for (const call_rec &r : f.calls) {
                if (r.addr == TASKS) ++runs;
                if (r.addr == ZFX2) {
                    EXPECT_EQ(r.r[4], 3u);
                }
                if (r.addr == BACK) {
                    EXPECT_EQ(r.r[4], 0x25E7FFFEu);
                    EXPECT_EQ(r.r[5], 0u);
                    EXPECT_EQ(r.r[6], 0u);
                }
                if (r.addr == COLOURS) {
                    EXPECT_EQ(r.r[4], 0x06028C3Cu);
                }
                if (r.addr == KEYS_IN || r.addr == KEYS_OUT) {
                    EXPECT_EQ(r.r[4], 0xFFFFFFFDu);
                }
            }
            // the menu finishes its last frame; the other screens leave at once
            EXPECT_EQ(runs, lc.task_runs + (menu && lc.finish_at == lc.passes ? 1 : 0));
            // The word holds the low half of R0: 0xFFFF after an exit, 0 after a finish.
            EXPECT_EQ(f.get16(le.result), lc.r0 & 0xFFFF);
            EXPECT_EQ(f.get8(k0::STAGE_NUMBER), choice ? 0x05u : 0x77u);
            // The cursor word is allowed for every loop because the per-frame stub writes it. For
            // the six loops other than the profile screen the last range has equal ends and so
            // allows nothing.
            f.expect_ram_only(
                {{le.state, le.state + 2},
                 {le.result, le.result + 2},
                 {vst::CHOICE_CURSOR, vst::CHOICE_CURSOR + 2},
                 {k0::STAGE_NUMBER, k0::STAGE_NUMBER + 1},
                 {k0::LAYER_ENABLE, k0::LAYER_ENABLE + 2},
                 {vst::PROFILE_PLAYER, profile ? vst::PROFILE_PLAYER + 2 : vst::PROFILE_PLAYER}});
            // The low byte 0xFD of R4 is stored sign-extended to a word, which drops the 0x01
            // above it.
            EXPECT_EQ(f.get16(vst::PROFILE_PLAYER), profile ? 0xFFFDu : 0x5555u);
        }
    }
}

// The key assignment loop's inner entries, each with the registers it finds and the frame pushed.
TEST(VstartScreens, KeyLoopInnerEntries) {
    // Each row enters the routine partway, so its call list begins where the entry lies. SETUP_B
    // and ZFX2 come earlier in the set-up and appear in none of the rows.
    struct row {
        const char *name;
        uint32_t addr;
        bool done;  // R14 at the tail
        std::vector<uint32_t> calls;
    };
    // On the SH-2 the instruction in a delay slot runs before the called routine, so the first
    // entry still has CLEAR as its first call. At the tail, R14 decides: 0 goes round for another
    // pass, 1 goes straight to the closing calls.
    const row rows[] = {
        {"delay slot of the clear",
         vst::F_06064B84,
         false,
         {CLEAR, BACK, FRAME, KEYS_IN, EXIT, vst::F_06064C0E, KEYS_OUT, SETUP_A}},
        {"loop head", vst::F_06064BAA, false, {EXIT, vst::F_06064C0E, KEYS_OUT, SETUP_A}},
        {"loop tail, running", vst::F_06064BD6, false, {EXIT, vst::F_06064C0E, KEYS_OUT, SETUP_A}},
        {"loop tail, done", vst::F_06064BD6, true, {KEYS_OUT, SETUP_A}},
    };
    for (const row &rw : rows) {
        SCOPED_TRACE(rw.name);
        guest_fixture f(&vstart_module);
        for (uint32_t a : {CLEAR, BACK, FRAME, OFF, TASKS, COLOURS, SETUP_A, KEYS_IN, KEYS_OUT}) f.stub(a);
        // The exit test answers 0 and the per-frame routine finishes at once, so a row that
        // reaches the loop makes just one pass and TASKS and COLOURS stay out of the lists.
        f.stub_ret(EXIT, 0);
        f.stub_ret(vst::F_06064C0E, 1);
        // Since the exit test answers 0 here, this starting value is what the two tail entries
        // turn into 0xFFFFFFFF in R0.
        f.put16(vst::KEYS_RESULT, 0xFFFF);
        // These are the eight words the skipped opening would have pushed. Each is different, so a
        // register restored from the wrong place is noticed: R14 must come back as 0xA0000000 and
        // R8 as 0xA0000006.
        for (int k = 0; k < 8; ++k) f.push_arg(0xA0000000u + k);  // R14 .. R8, PR
        // Entering partway also skips the loads of these registers, so the test supplies them: the
        // exit test in R8, the COLOURS argument in R9, the frame end in R10 and the address of the
        // result word in R12.
        f.c.r[1] = 0;
        f.c.r[2] = vst::KEYS_STATE;
        f.c.r[3] = k0::LAYER_ENABLE;
        f.c.r[8] = k0::F_06007FF4;
        f.c.r[9] = 0x06028C3C;
        f.c.r[10] = k0::F_060043DC;
        f.c.r[11] = 0xFFFFFFFF;
        f.c.r[12] = vst::KEYS_RESULT;
        f.c.r[13] = 1;
        f.c.r[14] = rw.done ? 1 : 0;
        uint32_t next = f.run_raw(rw.addr);
        EXPECT_EQ(next, 0xA0000007u);  // the PR of the frame
        // A stack pointer back at the top shows that exactly the eight pushed words were taken
        // off.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], 0xA0000000u);
        EXPECT_EQ(f.c.r[8], 0xA0000006u);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, rw.calls);
        // the loop head and the clear set the result word to 0; the tail leaves it
        EXPECT_EQ(f.c.r[0], rw.addr == vst::F_06064BD6 ? 0xFFFFFFFFu : 0u);
    }
}

// One expected drawing call. Rectangle calls use rect, r5 and r6 and leave text at 0; text calls
// use text alone. BAR rows carry an r6 of 0 that is not compared.
struct draw {
    uint32_t addr;
    int16_t rect[4];  // the rectangle at R4 (rectangle calls)
    uint32_t r5, r6;
    uint32_t text;  // the record's offset in the task (text calls)
};

struct panel_case {
    const char *name;
    uint32_t addr;
    std::vector<draw> draws;
};

// The first four take a rectangle through R4 and the last two a text record. The stubs and the
// comparisons below are split along that line.
constexpr uint32_t FILL = k0::F_06005E26, LINE = k0::F_06005DC6, BOX = k0::F_06005D4C, BAR = k0::F_06005E98,
                   STR16 = k0::F_0600A076, STR8 = k0::F_0600A422;

const panel_case panel_cases[] = {
    {"stage choice",
     0x06064A10,
     {{FILL, {64, 12, 256, 36}, 0, 20, 0},
      {LINE, {64, 12, 256, 36}, 256, 2, 0},
      {BOX, {16, 60, 304, 172}, 0, 2, 0},
      {STR16, {}, 0, 0, 8}}},
    {"key assignment",
     0x06064EF0,
     {{FILL, {64, 12, 256, 36}, 0, 20, 0},
      {LINE, {64, 12, 256, 36}, 256, 2, 0},
      {BOX, {16, 44, 304, 204}, 0, 2, 0},
      {BAR, {80, 206, 240, 218}, 0, 0, 0},
      {STR16, {}, 0, 0, 8},
      {STR16, {}, 0, 0, 28},
      {STR8, {}, 0, 0, 48}}},
    {"tally menu",
     0x0606579C,
     {{FILL, {64, 12, 256, 36}, 0, 20, 0},
      {LINE, {64, 12, 256, 36}, 256, 2, 0},
      {BOX, {16, 60, 304, 164}, 0, 2, 0},
      {STR16, {}, 0, 0, 8},
      {BAR, {80, 206, 240, 218}, 0, 0, 0},
      {STR8, {}, 0, 0, 28}}},
};

constexpr uint32_t TASK = 0x06033000u;

TEST(VstartScreens, PanelDraws) {
    for (const panel_case &pc : panel_cases) {
        // State 0 sets up the records and draws in the same call, state 1 only draws, and state 2
        // makes no call and writes nothing.
        for (uint32_t state : {0u, 1u, 2u}) {
            SCOPED_TRACE(std::string(pc.name) + ", state " + std::to_string(state));
            guest_fixture f(&vstart_module);
            f.fill(TASK, TASK + 128, 0xEE);
            f.put16(TASK + 2, state);
            f.put8(k0::MAPPING_PLAYER, 2);
            // The name pointers are 4 bytes each, so player 2 finds his at offset 8. The same
            // pointer must turn up in the panel's second text record.
            f.put32(vst::KEYS_PLAYER_NAMES + 8, 0x06071234u);
            std::vector<std::vector<int16_t>> rects;
            for (uint32_t a : {FILL, LINE, BOX, BAR})
                f.stub(a, [&](sh2_ctx &c) {
                    std::vector<int16_t> r;
                    // The corners are copied during the call because the comparison comes after
                    // the run, when the memory behind R4 may hold something else.
                    for (int i = 0; i < 4; ++i) r.push_back((int16_t)f.get16(c.r[4] + 2 * i));
                    rects.push_back(r);
                    // The recorded registers were taken before this stub ran, otherwise R5 would
                    // read 0xDEAD0005 in the checks. A panel that counted on R4 to R7 surviving a
                    // call would pass wrong arguments to the next one.
                    for (int k = 1; k <= 7; ++k) c.r[k] = 0xDEAD0000u + k;  // callees may change R0-R7
                });
            f.stub(STR16);
            f.stub(STR8);
            std::vector<uint32_t> measured;
            f.stub(k0::F_0600A19A, [&](sh2_ctx &c) {  // the titles: five codes
                measured.push_back(c.r[4]);
                // Titles are centred on x 160 at four pixels to each side per code: 160 - 4 * 5 =
                // 140.
                c.r[0] = 5;
            });
            f.stub(k0::F_0600A49C, [&](sh2_ctx &c) {  // the bottom lines: seven characters
                measured.push_back(c.r[4]);
                // The same rule places the bottom line at 160 - 4 * 7 = 132.
                c.r[0] = 7;
            });
            f.c.r[4] = TASK;
            f.run(pc.addr);
            // The measuring calls are left out of this list so that one table of draws serves both
            // state 0 and state 1.
            std::vector<uint32_t> got;
            for (const call_rec &r : f.calls)
                if (r.addr != k0::F_0600A19A && r.addr != k0::F_0600A49C) got.push_back(r.addr);
            if (state == 2) {
                EXPECT_TRUE(f.calls.empty());
                f.expect_ram_only({});
                continue;
            }
            // The loop below indexes the table once per draw, so a wrong count has to stop the
            // test here.
            ASSERT_EQ(got.size(), pc.draws.size());
            // ri counts rectangles only, since text calls add nothing to rects, while k counts
            // every draw. k is raised before the messages are built, so they number the draws from
            // 1.
            size_t ri = 0, k = 0;
            for (const call_rec &r : f.calls) {
                if (r.addr == k0::F_0600A19A || r.addr == k0::F_0600A49C) continue;
                const draw &d = pc.draws[k++];
                EXPECT_EQ(r.addr, d.addr) << "draw " << k;
                if (d.addr == STR16 || d.addr == STR8) {
                    EXPECT_EQ(r.r[4], TASK + d.text) << "draw " << k;
                } else {
                    EXPECT_EQ(rects[ri++], std::vector<int16_t>(d.rect, d.rect + 4)) << "draw " << k;
                    EXPECT_EQ(r.r[5], d.r5) << "draw " << k;
                    if (d.addr != BAR) {
                        EXPECT_EQ(r.r[6], d.r6) << "draw " << k;
                    }
                }
            }
            if (state == 1) {
                f.expect_ram_only({});  // drawing only
                continue;
            }
            // the set-up: the records and the state word
            EXPECT_EQ(f.get16(TASK + 2), 1u);
            const bool keys = pc.addr == 0x06064EF0, tally = pc.addr == 0x0606579C;
            // The key assignment's title sits at a fixed x of 80 and is not measured, so only its
            // bottom line is listed. The stage choice has no bottom line.
            const std::vector<uint32_t> want_measured = keys ? std::vector<uint32_t>{0x06069880u}
                                                        : tally
                                                            ? std::vector<uint32_t>{0x06069A14u, 0x06069A2Eu}
                                                            : std::vector<uint32_t>{0x06069730u};
            EXPECT_EQ(measured, want_measured);
            EXPECT_EQ(f.get16(TASK + 8), keys ? 80u : 160u - 20u);
            EXPECT_EQ(f.get16(TASK + 10), 16u);
            EXPECT_EQ(f.get16(TASK + 12), 256u);
            EXPECT_EQ(f.get16(TASK + 14), 0u);
            EXPECT_EQ(f.get32(TASK + 16), 0x10000u);
            EXPECT_EQ(f.get32(TASK + 20), keys ? 0x0606985Cu : tally ? 0x06069A14u : 0x06069730u);
            EXPECT_EQ(f.get16(TASK + 24), 1u);
            // The title record fills 18 bytes from offset 8: x, y, two words, a long, the text
            // pointer and a last word. The state word is the only other part of the task the stage
            // choice may change.
            std::vector<ram_range> allowed = {{TASK + 2, TASK + 4}, {TASK + 8, TASK + 26}};
            // Two more records follow: the player's name at 28, laid out like the title, and the
            // bottom line at 48, a shorter form with x, y, two words and the pointer.
            if (keys) {
                EXPECT_EQ(f.get16(TASK + 28), 224u);
                EXPECT_EQ(f.get16(TASK + 30), 16u);
                EXPECT_EQ(f.get32(TASK + 36), 0x10400u);
                EXPECT_EQ(f.get32(TASK + 40), 0x06071234u);
                EXPECT_EQ(f.get16(TASK + 44), 1u);
                EXPECT_EQ(f.get16(TASK + 48), 160u - 28u);
                EXPECT_EQ(f.get16(TASK + 50), 208u);
                EXPECT_EQ(f.get16(TASK + 52), 256u);
                EXPECT_EQ(f.get16(TASK + 54), 0u);
                EXPECT_EQ(f.get32(TASK + 56), 0x06069880u);
                allowed.push_back({TASK + 28, TASK + 60});
            }
            // With no name record in between, the bottom line's 12-byte record starts at 28 and
            // ends at 40.
            if (tally) {
                EXPECT_EQ(f.get16(TASK + 28), 160u - 28u);
                EXPECT_EQ(f.get16(TASK + 30), 208u);
                EXPECT_EQ(f.get16(TASK + 32), 256u);
                EXPECT_EQ(f.get16(TASK + 34), 0u);
                EXPECT_EQ(f.get32(TASK + 36), 0x06069A2Eu);
                allowed.push_back({TASK + 28, TASK + 40});
            }
            f.expect_ram_only(allowed);
        }
    }
}

}  // namespace
