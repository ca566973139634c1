// The frame hook's closing scenes, events 13 to 17: which blocks run for an event number and their cast
// steps, each event's script frame by frame (fades, framing, file load, counts, flashes, colour fill,
// exit requests), and the entries inside the routine with the registers they are entered with.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "guest/st082/st082.h"
#include "st082_rig.h"

namespace {

// The accessors below fix the layout the tests rely on: step byte at +11, a command byte per slot
// from +12, the timer at +52 and a 32-bit value per slot from +80. Slot 8's command is thus REC +
// 20 and its value REC + 112.
constexpr uint32_t REC = 0x060C3000u;     // the event record
constexpr uint32_t ACTOR8 = 0x060C4000u;  // slot 8's actor
constexpr uint32_t EFFECT = 0x060C4400u;  // the display-effect task
constexpr uint32_t TOP = GT_STACK_TOP;
// Four saved words (R10, R9, R8 and PR) take 16 bytes and the locals take 152. A frame word
// written as FRAME + n in the tests is what the routine reaches as R15 + n.
constexpr uint32_t FRAME = TOP - 16 - 152;     // R15 inside the hook
// Each slot number differs from its role number, so a routine that passed one where the other
// belongs would fail the comparisons of R4 and R6.
constexpr uint32_t CAST[5] = {3, 4, 5, 6, 7};  // the cast's slots, roles 1 to 5
constexpr uint32_t LIMIT_L = 0x0609788Cu, LIMIT_R = 0x06097890u, EDGE_R = 0x06097898u;
constexpr uint32_t MARK_DA = 0x0601D7DAu, MARK_E5 = 0x0601D7E5u;
// These addresses hold data that the routine reads through. NAME_PTR, SET_A and SET_B each contain
// a pointer, and SLOTS19 starts three 16-bit values spaced four bytes apart.
constexpr uint32_t NAME_PTR = 0x06092B10u, SLOTS19 = 0x06094438u, SET_A = 0x060955D0u, SET_B = 0x060955E0u;
constexpr uint32_t HOOK = 0x0609AEA2u;

// One rig is one scene. Guest memory persists from one run() to the next, so a script test steps
// frame by frame on the same record and changes only the answers or words it wants to vary. The
// handlers capture this, so a copied rig would still answer from the original; keep it in place.
struct rig {
    guest_fixture f{&st082_module};
    std::map<uint32_t, uint32_t> result;  // the command step's result per slot (default 0)
    // These are the answers of the polled services. They are read when a handler runs, so a test
    // can change them between frames without installing the handler again.
    uint32_t busy = 0, queue = 0, read_done = 0, handle = 0x4D;
    std::vector<call_rec> handed;  // the jumps to the event-2 test
    // The tests use T to see the outcome of the comparison with event 2: it is 1 when the event
    // byte is 2 and 0 for the other numbers tried.
    uint32_t handed_t = 0;         // T at the last of them

    // Words that the scripts overwrite start with recognisable values such as 0x11, 0x22 and 0x55.
    // Starting from zero would hide a missing write of zero, as for the left limit or the spawn
    // fields.
    rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(ACTOR8, ACTOR8 + 0x200, 0);
        // Actor pointers are four bytes each, so offset 32 is slot 8. Its X is what the framing
        // copies to REC + 56.
        f.put32(k0::STORY_ACTORS + 32, ACTOR8);
        f.put32(ACTOR8 + act::X, 0x01230000u);
        for (uint32_t n = 0; n < 5; ++n) f.put32(game::FIXED_SLOTS + 4 * n, CAST[n]);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put8(k0::DIFFICULTY, 1);
        f.put8(k0::STORY_END, 0);
        f.put32(LIMIT_L, 0x11);
        f.put32(LIMIT_R, 0x22);
        // The spawn position is this edge plus 0x01800000, so the first spawn is expected at
        // 0x03800000.
        f.put32(EDGE_R, 0x02000000u);
        f.put32(NAME_PTR, 0x06093000u);
        f.put16(SLOTS19, 0xFFF0);  // -16: the slots are sign-extended
        f.put16(SLOTS19 + 4, 0x0021);
        f.put16(SLOTS19 + 8, 0x8002);
        f.put32(SET_A, 0x06071000u);
        f.put32(SET_B, 0x06072000u);
        f.put8(game::SPAWN + 1, 0x55);
        f.put8(game::SPAWN + 6, 0x55);
        f.put16(game::SPAWN + 8, 0x5555);
        // The 16 bytes on either side of the 4096-byte table are guards: a fill that starts early
        // or runs long changes their 0x11 pattern.
        f.fill(k0::COLOURS - 16, k0::COLOURS + 4096 + 16, 0x11);
        // R4 carries the slot number. Giving each slot its own result lets a test hold back one
        // actor's step while the others stay at 0.
        f.stub(st082::F_0609C486, [this](sh2_ctx &c) {
            auto it = result.find(c.r[4]);
            c.r[0] = it == result.end() ? 0 : it->second;
        });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(k0::F_060092C2, [this](sh2_ctx &c) { c.r[0] = read_done; });
        f.stub(k0::F_0600920C, [this](sh2_ctx &c) { c.r[0] = handle; });
        // Each spawn moves the right screen edge on, so each reads it anew.
        f.stub(game::F_060620F6, [this](sh2_ctx &) { f.put32(EDGE_R, f.get32(EDGE_R) + 0x10000u); });
        // These services need no answer. The tests judge them by the registers recorded at each
        // call.
        for (uint32_t a : {game::F_06064B84, game::F_06063760, game::F_06063796, game::F_060635E0,
                           game::F_06062452, game::F_06060CFE, game::F_06063B00, game::F_060620D0,
                           k0::F_06008714, k0::F_060086D4, k0::F_060089BA, k0::F_06009262, k0::F_06009362})
            f.stub(a);
        // The event-2 test stands in for the rest of the hook: it releases the frame and returns.
        f.stub(st082::F_0609BD24, [this](sh2_ctx &c) {
            // This takes the newest entry of the call list, so it relies on the call being
            // recorded before its handler runs. The copy keeps the registers as they were before
            // the frame is released below.
            handed.push_back(f.calls.back());
            handed_t = c.t;
            c.r[15] += 152;
            // PR was pushed last and so lies lowest, at the new R15. R8, R9 and R10 follow at +4,
            // +8 and +12, which is what 4 * (r - 7) yields for 8, 9 and 10.
            c.pr = f.get32(c.r[15]);
            for (int r = 8; r <= 10; ++r) c.r[r] = f.get32(c.r[15] + 4 * (r - 7));
            c.r[15] += 16;
            // Going to the restored PR brings execution to the sentinel address, which is where
            // run() expects it to stop.
            c.next = c.pr;
        });
    }
    // The hook's frame built as its head does, then `entry` run with the registers `regs` sets.
    void run(uint32_t entry = HOOK, const std::function<void(sh2_ctx &)> &regs = nullptr) {
        // Both lists cover a single frame. After a loop of frames, services(), r4s() and count()
        // therefore describe the last frame only.
        f.calls.clear();
        handed.clear();
        f.c.r[15] = TOP;
        // The push order must mirror the release in the handler of the event-2 test: R10 first and
        // PR last. Changing one without the other would return through the wrong word.
        for (int r : {10, 9, 8}) f.push_arg(GT_CANARY + r);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[15] -= 152;
        // The frame word at 148 holds the record's address. Entries that are given R0 = 148 take
        // that offset from a register instead of loading it themselves.
        f.put32(f.c.r[15] + 148, REC);
        // The registers are set after the frame exists, so a setter can form frame addresses from
        // R15 and can overwrite frame words before the entry runs.
        if (regs) regs(f.c);
        const uint32_t next = f.run_raw(entry);
        EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(TOP));
        // A fatal assertion leaves only run(), not the calling test. It is needed here because
        // handed[0] is read next.
        ASSERT_EQ(handed.size(), 1u) << "the frame goes on to the event-2 test once";
        const call_rec &h = handed[0];
        EXPECT_EQ(gt_hex(h.r[3]), gt_hex(k0::STORY_EVENT));
        // The event byte is sign-extended before it is handed on: 0xF3 must arrive as 0xFFFFFFF3,
        // not as 0xF3.
        EXPECT_EQ(gt_hex(h.r[0]), gt_hex((uint32_t)(int32_t)(int8_t)f.get8(k0::STORY_EVENT)));
        EXPECT_EQ(h.r[15], FRAME) << "the frame is handed on unreleased";
    }
    // Only the event, the step and the timer are set. Commands, values and the other record words
    // keep what earlier frames left, so a test can jump to a step without clearing the rest.
    void at(uint8_t event, uint8_t step, uint32_t timer = 0) {
        f.put8(k0::STORY_EVENT, event);
        f.put8(REC + 11, step);
        f.put32(REC + 52, timer);
    }
    uint8_t step() { return (uint8_t)f.get8(REC + 11); }
    uint8_t cmd(uint32_t slot) { return (uint8_t)f.get8(REC + 12 + slot); }
    uint32_t value(uint32_t slot) { return f.get32(REC + 80 + 4 * slot); }
    uint32_t timer() { return f.get32(REC + 52); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The values come back in call order, so one comparison checks the arguments, their sequence
    // and the number of calls.
    std::vector<uint32_t> r4s(uint32_t a) const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, a)) v.push_back(c.r[4]);
        return v;
    }
    // Frames until the step leaves `from` (at most `limit`); the frame count.
    int until_step_leaves(uint8_t from, int limit) {
        // The frame is run before the step is looked at, so the frame that makes the change is
        // counted. A timer of 96 that drops by one per frame gives exactly 96.
        for (int n = 1; n <= limit; ++n) {
            run();
            if (step() != from) return n;
        }
        // Reaching the limit gives a count that no real run can give, so a script that is stuck
        // fails its comparison instead of looping for ever.
        return -1;
    }
};

// The calls other than the command steps, as {address, R4, R5, R6, R7}.
struct svc {
    uint32_t addr, r4, r5, r6, r7;
    // The defaulted comparison covers all five fields, which is why registers that a service does
    // not take must be zeroed by trimmed() first.
    bool operator==(const svc &) const = default;
};
// GoogleTest finds this function by its name and argument type and uses it to print a mismatch as
// hexadecimal calls instead of raw bytes.
void PrintTo(const svc &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ")";
}
// The command steps and the final hand-over happen around every script, so they are left out and
// an empty list means that the script itself called nothing. The registers are copied as they
// stood, including leftovers in ones the service ignores.
std::vector<svc> services(const rig &r) {
    std::vector<svc> v;
    for (const call_rec &c : r.f.calls)
        if (c.addr != st082::F_0609C486 && c.addr != st082::F_0609BD24)
            v.push_back({c.addr, c.r[4], c.r[5], c.r[6], c.r[7]});
    return v;
}
// The two flashes as their calls (R7 only where the call takes it).
std::vector<svc> flash1() {
    // The order is part of what is tested: the lists are compared element by element, and one
    // entry test drops the first call to check that the other three follow.
    return {{game::F_06063760, 0x6E, 0x6E, 0x82, 0},
            {game::F_06063796, 0, 60, 0x0601DE34u, 0x0601DE3Au},
            {game::F_060635E0, 0, 0x0601DE40u, 0x0601DE40u, 0},
            {game::F_06062452, 0x00030000u, 0, 0, 0}};
}
std::vector<svc> flash2() {
    return {{game::F_06063760, 0xF0, 0xF0, 0xFF, 0}, {game::F_06063796, 0, 15, 0x0601DE34u, 0x0601DE3Au}};
}
// Only the arguments each service takes are compared.
std::vector<svc> trimmed(std::vector<svc> v) {
    // The vector was taken by value, so the recorded calls stay untouched. An expected list must
    // hold 0 in each register that is cleared here.
    for (svc &s : v) {
        // The three flags nest: a service that takes R7 also takes R6 and R5. A service named in
        // none of them is compared on R4 alone, so a newly tested service with more arguments has
        // to be added here.
        const bool r7 = s.addr == game::F_06063796 || s.addr == game::F_06060CFE ||
                        s.addr == game::F_060620D0 || s.addr == game::F_060620F6;
        const bool r6 = r7 || s.addr == game::F_06063760 || s.addr == game::F_060635E0 ||
                        s.addr == game::F_06063B00 || s.addr == k0::F_06009262;
        const bool r5 =
            r6 || s.addr == k0::F_060086D4 || s.addr == k0::F_06008714 || s.addr == k0::F_060092C2;
        if (!r7) s.r7 = 0;
        if (!r6) s.r6 = 0;
        if (!r5) s.r5 = 0;
        // These three take no argument at all, so even R4 is only a leftover.
        if (s.addr == k0::F_060089BA || s.addr == game::F_060624B0 || s.addr == game::F_06064C34) s.r4 = 0;
    }
    return v;
}

TEST(St082Closings, BlocksByEventNumber) {
    using pass = std::vector<std::pair<uint32_t, uint32_t>>;  // {slot, role} in call order
    // Slot 0 comes first with role 0, then the five cast slots with roles 1 to 5, then slot 8 with
    // role 0xFF. The order matters because the frame words are checked by position.
    const pass cast = {{0, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 0xFF}};
    pass with_extra = cast;
    for (uint32_t s : {12u, 11u, 10u}) with_extra.push_back({s, 0xFF});
    struct row {
        const char *name;
        uint8_t event;
        pass steps;
    };
    // The numbers 0, 2, 8 and 18 lie outside the range of the closings. 0xF3 is -13 as a signed
    // byte and must not be taken for 13.
    const row rows[] = {
        {"no event", 0, {}},
        {"event 2 is the next block's", 2, {}},
        {"event 8", 8, {}},
        {"event 13", 13, cast},
        {"event 14 with slots 12, 11, 10", 14, with_extra},
        {"event 15", 15, cast},
        {"event 16", 16, cast},
        {"event 17", 17, cast},
        {"event 18", 18, {}},
        {"event -13", 0xF3, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // Each slot returns a value that names it, such as 0x103 for slot 3, so a result stored in
        // the wrong frame word shows up.
        for (uint32_t s = 0; s < 16; ++s) r.result[s] = 0x100 + s;
        r.at(w.event, 0x7F);  // past every script's last step
        r.run();
        pass got;
        for (const call_rec &c : calls_to(r.f, st082::F_0609C486)) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
            got.push_back({c.r[4], c.r[6]});
        }
        EXPECT_EQ(got, w.steps);
        EXPECT_TRUE(services(r).empty());
        // The frame is handed on for every event number. Only the comparison result in T tells the
        // next block whether the event is its own.
        EXPECT_EQ(r.handed_t, w.event == 2 ? 1u : 0u);
        // Each result in its frame word.
        const uint32_t words[] = {116, 112, 108, 104, 100, 96, 88, 84, 80, 76};
        // words follows the call order: slot 0 at 116, the cast from 112 down to 96, slot 8 at 88,
        // then slots 12, 11 and 10 at 84, 80 and 76. Offset 92 is skipped because the colour fill
        // keeps its counter there.
        for (size_t k = 0; k < w.steps.size(); ++k)
            EXPECT_EQ(gt_hex(r.f.get32(FRAME + words[k])), gt_hex(0x100 + w.steps[k].first)) << "step " << k;
        // Past the last step a closing may write nothing but its own frame and the saved words
        // above it, so the record and the globals must be unchanged.
        r.f.expect_ram_only({{FRAME, TOP}});
    }
}

// Events 13 and 14's step 0: the fade while the timer is positive, then the framing once the cast is
// idle (event 13 with track 6 first).
TEST(St082Closings, FadeThenFraming) {
    // level is signed so that -1 can mean no call at all, which differs from a call with level 0.
    struct row {
        const char *name;
        uint8_t event;
        int32_t timer;
        uint32_t busy;
        int level;  // the level set, -1 none
        bool pause, framed;
    };
    // The level is the timer before its decrement, shifted right by 4: 112 gives 7, 111 gives 6
    // and 15 gives 0. A timer of 1 reaches 0 in that frame, so the pause, the idle poll and the
    // framing can all follow in the same frame.
    const row rows[] = {
        {"13: timer 0 skips the fade", 13, 0, 0, -1, false, true},
        {"13: negative timer skips it", 13, -3, 0, -1, false, true},
        {"13: 112 gives level 7", 13, 112, 0, 7, false, false},
        {"13: 111 gives 6", 13, 111, 0, 6, false, false},
        {"13: 16 gives 1", 13, 16, 0, 1, false, false},
        {"13: 15 gives 0", 13, 15, 0, 0, false, false},
        {"13: 1 pauses and frames the same frame", 13, 1, 0, 0, true, true},
        {"13: 1 with the cast busy pauses only", 13, 1, 1, 0, true, false},
        {"13: timer 0, cast busy: nothing", 13, 0, 1, -1, false, false},
        {"14: timer 0 frames without music", 14, 0, 0, -1, false, true},
        {"14: 112 gives 7", 14, 112, 0, 7, false, false},
        {"14: 1 pauses and frames", 14, 1, 0, 0, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.busy = w.busy;
        r.at(w.event, 0, (uint32_t)w.timer);
        // The framing overwrites both words. These values show that a frame which is still fading,
        // or waiting for the cast, leaves them alone.
        r.f.put32(REC + 56, 0x77);
        r.f.put32(REC + 76, 0x99);
        r.run();
        std::vector<svc> want;
        if (w.level >= 0) want.push_back({k0::F_060086D4, (uint32_t)w.level, (uint32_t)w.level, 0, 0});
        if (w.pause) want.push_back({k0::F_060089BA, 0, 0, 0, 0});
        // The cast is polled only when the fade is over, either because the timer was not positive
        // at the start or because it ran out in this frame.
        if (w.timer <= 0 || w.pause) want.push_back({game::F_060624B0, 0, 0, 0, 0});
        if (w.framed && w.event == 13) want.push_back({k0::F_06008714, 6, 15, 0, 0});
        EXPECT_EQ(trimmed(services(r)), want);
        // The level is also kept in the frame word at 68, and the timer drops by exactly one. Rows
        // without a fade have no level to look for.
        if (w.level >= 0) {
            EXPECT_EQ(r.f.get32(FRAME + 68), (uint32_t)w.level);
            EXPECT_EQ(r.timer(), (uint32_t)(w.timer - 1));
        }
        EXPECT_EQ(r.step(), w.framed ? 1 : 0);
        // The target at REC + 56 comes from slot 8's actor, whose address is kept in the frame
        // word at 144. The limits are opened to 0 and 0x70000000 in the same step.
        EXPECT_EQ(r.f.get32(REC + 56), w.framed ? 0x01230000u : 0x77u);
        EXPECT_EQ(r.f.get32(REC + 76), w.framed ? 0u : 0x99u);
        EXPECT_EQ(r.f.get32(LIMIT_L), w.framed ? 0u : 0x11u);
        EXPECT_EQ(r.f.get32(LIMIT_R), w.framed ? 0x70000000u : 0x22u);
        EXPECT_EQ(r.f.get32(FRAME + 144), w.framed ? ACTOR8 : 0u);
        for (uint32_t s : {0u, 1u, 2u, CAST[0]}) EXPECT_EQ(r.cmd(s), w.framed ? 5 : 0) << "slot " << s;
        // Slot 8's actor supplies the position but does not receive command 5.
        EXPECT_EQ(r.cmd(8), 0);
    }
}

TEST(St082Closings, Event13Script) {
    rig r;
    r.at(13, 1);
    r.busy = 1;
    r.run();
    EXPECT_EQ(r.step(), 1);
    r.busy = 0;
    r.run();
    EXPECT_EQ(r.r4s(game::F_06064B84), std::vector<uint32_t>{26});
    EXPECT_EQ(r.step(), 2);
    // The low half is 0x8001, so the queue counts as occupied even though that half is negative as
    // a signed 16-bit number.
    r.queue = 0x8001;
    r.run();
    EXPECT_EQ(r.step(), 2);
    r.queue = 0x10000;  // only the low 16 bits count
    r.run();
    EXPECT_EQ(r.cmd(8), 43);
    EXPECT_EQ(r.timer(), 128u);
    EXPECT_EQ(r.step(), 3);
    // Step 3 counts only in frames in which slot 8 holds no actor.
    int counted = 0;
    for (int n = 0; n < 400 && r.step() == 3; ++n) {
        // A result of -1 means that slot 8 holds no actor. Every third frame returns 0 and must
        // not move the timer, so the 128 counts take 192 frames, well inside the limit of 400.
        r.result[8] = n % 3 == 0 ? 0 : 0xFFFFFFFFu;
        r.run();
        if (n % 3 != 0) ++counted;
        // Message 27 belongs to the frame in which the timer runs out. Sending it in an earlier
        // frame would go unnoticed if only the last frame were checked.
        if (r.step() == 3) {
            EXPECT_TRUE(r.r4s(game::F_06064B84).empty());
        }
    }
    EXPECT_EQ(counted, 128);
    EXPECT_EQ(r.r4s(game::F_06064B84), std::vector<uint32_t>{27});
    EXPECT_EQ(r.step(), 4);
    r.queue = 1;
    r.run();
    EXPECT_EQ(r.step(), 4);
    r.queue = 0;
    // The word is cleared first so that the 0x0063 found afterwards can only come from this frame.
    r.f.put16(k0::ZFX2_OFFSET_ENABLE, 0);
    r.run();
    std::vector<svc> want = {{game::F_06064C34, 0, 0, 0, 0}};
    for (const svc &s : flash1()) want.push_back(s);
    EXPECT_EQ(trimmed(services(r)), want);
    EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
    EXPECT_EQ(r.step(), 5);
    // A nonzero halfword at +12 of the effect task holds the script. The same wait stands before
    // the second flash and again before the colour fill.
    r.f.put16(EFFECT + 12, 3);
    r.run();
    EXPECT_EQ(r.step(), 5);
    r.f.put16(EFFECT + 12, 0);
    r.run();
    EXPECT_EQ(trimmed(services(r)), flash2());
    EXPECT_EQ(r.step(), 6);
    r.f.put16(EFFECT + 12, 1);
    r.run();
    EXPECT_EQ(r.step(), 6);
    r.f.put16(EFFECT + 12, 0);
    // The fill has to reset its counter. Continuing from 0x7FC would write only the last 4 of the
    // 2048 entries.
    r.f.put32(FRAME + 92, 0x7FC);  // the counter's stack word as an earlier call left it
    r.run();
    EXPECT_TRUE(services(r).empty());
    for (uint32_t s : {1u, 2u, CAST[0]}) EXPECT_EQ(r.cmd(s), 8) << "slot " << s;
    EXPECT_EQ(r.cmd(0), 0);
    for (uint32_t k = 0; k < 2048; ++k) ASSERT_EQ(r.f.get16(k0::COLOURS + 2 * k), 0x5210u) << k;
    EXPECT_EQ(r.f.get16(k0::COLOURS + 4096), 0x1111u);
    EXPECT_EQ(r.f.get8(MARK_DA), 1u);
    EXPECT_EQ(r.f.get8(MARK_E5), 0u);
    // This ending requests exit 0xFE, as event 17 does. Events 14, 15 and 16 end with 0xFF.
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
    EXPECT_EQ(r.step(), 7);
    // The request is cleared and one more frame is run, to show that step 7 does not repeat it.
    r.f.put8(k0::STORY_END, 0);
    r.run();
    EXPECT_TRUE(services(r).empty());
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
}

TEST(St082Closings, Event14Script) {
    rig r;
    r.at(14, 1);
    r.run();
    EXPECT_EQ(r.cmd(8), 43);
    // The file is opened by the name that NAME_PTR points to, and the handle returned, 0x4D, goes
    // on to the read together with the load address. Both are stored in the record because a later
    // frame needs them.
    EXPECT_EQ(trimmed(services(r)), (std::vector<svc>{{game::F_060624B0, 0, 0, 0, 0},
                                                      {k0::F_0600920C, 0x06093000u, 0, 0, 0},
                                                      {k0::F_06009262, 0x4D, 0x002CD000u, 0, 0}}));
    EXPECT_EQ(r.f.get32(REC + 176), 0x4Du);
    EXPECT_EQ(r.f.get32(REC + 208), 0x002CD000u);
    EXPECT_EQ(r.step(), 2);
    r.run();
    EXPECT_EQ(trimmed(services(r)), (std::vector<svc>{{k0::F_060092C2, 0x4D, 0, 0, 0}}));
    EXPECT_EQ(r.step(), 2);
    r.read_done = 1;
    // The stored handle is changed between frames. Seeing 0x4E in the poll and in the call after
    // it shows that the handle is read from the record and not remembered elsewhere.
    r.f.put32(REC + 176, 0x4E);
    r.run();
    // The three 16-bit slots arrive sign-extended: 0xFFF0 as 0xFFFFFFF0 and 0x8002 as 0xFFFF8002.
    // The spawns run from slot 12 down to 10, and their positions rise by 0x10000 because the edge
    // is read again before each one.
    EXPECT_EQ(trimmed(services(r)),
              (std::vector<svc>{{k0::F_060092C2, 0x4E, 0, 0, 0},
                                {k0::F_06009362, 0x4E, 0, 0, 0},
                                {k0::F_06008714, 9, 15, 0, 0},
                                {game::F_06060CFE, 0x002CD000u, 0xFFFFFFF0u, 0x21, 0xFFFF8002u},
                                {game::F_06063B00, 0x06071000u, 0x660, 15, 0},
                                {game::F_06063B00, 0x06072000u, 0x670, 15, 0},
                                {game::F_060620D0, 19, 0x260, 0x270, 0},
                                {game::F_060620F6, 19, 12, 0x03800000u, 0},
                                {game::F_060620F6, 19, 11, 0x03810000u, 0},
                                {game::F_060620F6, 19, 10, 0x03820000u, 0}}));
    // All three fields held 0x55 patterns before, so the two zeros are real writes.
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 20u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.cmd(s), 4);
    EXPECT_EQ(r.step(), 3);
    r.result[8] = 0;
    r.run();
    EXPECT_EQ(r.step(), 3);
    r.result[8] = 0xFFFFFFFFu;
    r.run();
    for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.cmd(s), 5);
    EXPECT_EQ(r.timer(), 32u);
    EXPECT_EQ(r.step(), 4);
    // Step 4 counts only in frames in which slot 11's command is 1.
    int counted = 0;
    for (int n = 0; n < 200 && r.step() == 4; ++n) {
        // Odd frames return 1 and even frames 2, so a test for any nonzero result would count too
        // fast. The 32nd counted frame is the 64th frame run.
        r.result[11] = n % 2 ? 1 : 2;
        r.run();
        counted += n % 2;
    }
    EXPECT_EQ(counted, 32);
    EXPECT_EQ(r.r4s(game::F_06064B84), std::vector<uint32_t>{30});
    EXPECT_EQ(r.step(), 5);
    r.queue = 1;
    r.run();
    EXPECT_EQ(r.step(), 5);
    r.queue = 0;
    r.run();
    // The three slots receive the same command 44 but different values, so each value is checked
    // against its own slot.
    EXPECT_EQ(r.value(12), 1u);
    EXPECT_EQ(r.value(11), 32u);
    EXPECT_EQ(r.value(10), 16u);
    for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.cmd(s), 44);
    EXPECT_EQ(r.timer(), 128u);
    // The timer set in the step before is 128, and the step is left in the frame in which it
    // reaches 0.
    EXPECT_EQ(r.until_step_leaves(6, 200), 128);
    EXPECT_EQ(r.f.get8(MARK_E5), 1u);
    EXPECT_EQ(r.f.get8(MARK_DA), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(r.step(), 7);
}

TEST(St082Closings, Event15Script) {
    rig r;
    r.at(15, 0);
    r.busy = 1;
    r.run();
    EXPECT_EQ(r.step(), 0);
    r.busy = 0;
    r.run();
    EXPECT_EQ(r.f.get32(REC + 56), 0x01230000u);
    EXPECT_EQ(r.f.get32(LIMIT_R), 0x70000000u);
    for (uint32_t s : {0u, 1u, 2u, CAST[0]}) EXPECT_EQ(r.cmd(s), 5);
    EXPECT_EQ(r.step(), 1);
    // Step 1: idle actors are not enough while the camera has not arrived.
    r.f.put32(REC + 68, 0x01220000u);
    r.run();
    EXPECT_EQ(r.step(), 1);
    // REC + 68 now equals the target that the framing stored at REC + 56. Both conditions are
    // needed: the busy cast still holds the step in the next frame.
    r.f.put32(REC + 68, 0x01230000u);
    r.busy = 1;
    r.run();
    EXPECT_EQ(r.step(), 1);
    r.busy = 0;
    r.run();
    EXPECT_EQ(r.r4s(game::F_06064B84), std::vector<uint32_t>{33});
    EXPECT_EQ(r.step(), 2);
    r.queue = 1;
    r.run();
    EXPECT_EQ(r.step(), 2);
    r.queue = 0;
    r.run();
    EXPECT_EQ(r.cmd(8), 43);
    EXPECT_EQ(r.timer(), 64u);
    EXPECT_EQ(r.step(), 3);
    int counted = 0;
    for (int n = 0; n < 200 && r.step() == 3; ++n) {
        // One frame in four returns 1 and must not count. The other three return -1, the sign of
        // an empty slot.
        r.result[8] = n % 4 == 1 ? 1 : 0xFFFFFFFFu;
        r.run();
        counted += n % 4 != 1;
    }
    EXPECT_EQ(counted, 64);
    EXPECT_EQ(r.f.get8(MARK_DA), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(r.step(), 4);
    r.run();
    EXPECT_TRUE(services(r).empty());
}

TEST(St082Closings, Event16Script) {
    rig r;
    r.at(16, 0, 0x55);
    r.result[8] = 1;
    // This is slot 8's value word, preset so that the 0 expected after step 0 is a real write. The
    // timer of 0x55 is likewise replaced by 96.
    r.f.put32(REC + 112, 0x99);
    r.run();
    EXPECT_EQ(r.value(8), 0u);
    EXPECT_EQ(r.cmd(8), 17);
    EXPECT_EQ(r.timer(), 96u);
    EXPECT_EQ(r.step(), 1);
    EXPECT_EQ(r.until_step_leaves(1, 200), 96);
    EXPECT_EQ(r.value(8), 1u);
    EXPECT_EQ(r.timer(), 64u);
    // With slot 8's result at 0 the timer must stand still at 64. The full 64 frames are then
    // still needed once the result is 1 again.
    r.result[8] = 0;
    r.run();
    EXPECT_EQ(r.timer(), 64u);
    r.result[8] = 1;
    EXPECT_EQ(r.until_step_leaves(2, 200), 64);
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
    // The rig's difficulty is 1, at which events 13, 14 and 15 set this mark. Event 16 leaves it
    // alone.
    EXPECT_EQ(r.f.get8(MARK_DA), 0u);
    EXPECT_EQ(r.step(), 3);
    EXPECT_TRUE(services(r).empty());
}

TEST(St082Closings, Event17Script) {
    rig r;
    r.at(17, 0);
    r.result[8] = 1;
    r.run();
    EXPECT_EQ(r.value(8), 0u);
    EXPECT_EQ(r.cmd(8), 17);
    EXPECT_EQ(r.until_step_leaves(1, 200), 96);
    EXPECT_EQ(r.value(8), 1u);
    EXPECT_EQ(r.timer(), 112u);
    r.result[8] = 0;
    r.run();
    EXPECT_TRUE(services(r).empty());
    // The fade in the frames with slot 8's command at 1: the level is the timer before its count / 16.
    r.result[8] = 1;
    // Levels are gathered over the whole fade because each run() clears the call list.
    std::vector<uint32_t> levels;
    for (int n = 0; n < 200 && r.step() == 2; ++n) {
        r.run();
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) {
            EXPECT_EQ(c.r[5], c.r[4]);
            EXPECT_EQ(r.f.get32(FRAME + 68), c.r[4]) << "the level's frame word";
            levels.push_back(c.r[4]);
        }
        // The pause may come only in the frame that ends the fade, together with level 0 and
        // message 39.
        if (r.step() == 2) {
            EXPECT_EQ(r.count(k0::F_060089BA), 0u);
        }
    }
    ASSERT_EQ(levels.size(), 112u);
    // The first frame uses 112 and gives 7, the next sixteen use 111 to 96 and give 6, and the
    // last uses 1 and gives 0.
    for (uint32_t k = 0; k < 112; ++k) EXPECT_EQ(levels[k], (112 - k) >> 4) << k;
    EXPECT_EQ(trimmed(services(r)), (std::vector<svc>{{k0::F_060086D4, 0, 0, 0, 0},
                                                      {k0::F_060089BA, 0, 0, 0, 0},
                                                      {game::F_06064B84, 39, 0, 0, 0}}));
    EXPECT_EQ(r.timer(), 64u);
    // Step 3 counts the frames with an empty queue, then the first flash.
    int counted = 0;
    for (int n = 0; n < 200 && r.step() == 3; ++n) {
        r.queue = n % 2;
        r.run();
        // Only even frames find the queue empty, so the 64th count falls in a frame that polls the
        // queue and starts the flash at once.
        counted += r.queue == 0;
    }
    EXPECT_EQ(counted, 64);
    std::vector<svc> want = {{game::F_06064C34, 0, 0, 0, 0}};
    for (const svc &s : flash1()) want.push_back(s);
    EXPECT_EQ(trimmed(services(r)), want);
    EXPECT_EQ(r.step(), 4);
    r.f.put16(EFFECT + 12, 2);
    r.run();
    EXPECT_EQ(r.step(), 4);
    r.f.put16(EFFECT + 12, 0);
    r.run();
    EXPECT_EQ(trimmed(services(r)), flash2());
    EXPECT_EQ(r.step(), 5);
    r.f.put16(EFFECT + 12, 1);
    r.run();
    EXPECT_EQ(r.step(), 5);
    r.f.put16(EFFECT + 12, 0);
    // This old counter lies beyond the 2048 entries, so a fill that did not reset it would find
    // nothing left to do.
    r.f.put32(FRAME + 92, 0x900);  // the counter's stack word as an earlier call left it
    r.run();
    EXPECT_EQ(r.cmd(2), 8);
    EXPECT_EQ(r.cmd(1), 8);
    // Unlike event 13, this ending gives command 8 to slots 1 and 2 only, not to the first of the
    // cast.
    EXPECT_EQ(r.cmd(CAST[0]), 0);
    for (uint32_t k = 0; k < 2048; ++k) ASSERT_EQ(r.f.get16(k0::COLOURS + 2 * k), 0x5210u) << k;
    EXPECT_EQ(r.f.get16(k0::COLOURS - 2), 0x1111u);
    EXPECT_EQ(r.f.get16(k0::COLOURS + 4096), 0x1111u);
    EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
    EXPECT_EQ(r.f.get8(MARK_DA), 0u);
    EXPECT_EQ(r.step(), 6);
}

// Difficulty 0: the last steps write no kernel mark; the exit request still.
TEST(St082Closings, DifficultyZeroWritesNoMark) {
    struct row {
        const char *name;
        uint8_t event, step;
        uint32_t timer;
        uint8_t exit;
    };
    // Each row starts on the frame that finishes its script. Event 13 waits for the effect task
    // instead of the timer, so its timer is 0, while the other two have one count left.
    const row rows[] = {
        {"event 13", 13, 6, 0, 0xFE},
        {"event 14", 14, 6, 1, 0xFF},
        {"event 15", 15, 3, 1, 0xFF},
    };
    for (const row &w : rows)
        for (uint8_t d : {0, 2}) {
            SCOPED_TRACE(std::string(w.name) + (d ? ", difficulty 2" : ", difficulty 0"));
            rig r;
            r.f.put8(k0::DIFFICULTY, d);
            // Event 15's step 3 counts only while slot 8's result is negative. Without this its
            // exit request would not come in this frame.
            r.result[8] = 0xFFFFFFFFu;
            r.at(w.event, w.step, w.timer);
            r.run();
            EXPECT_EQ(r.f.get8(k0::STORY_END), w.exit);
            EXPECT_EQ(r.f.get8(MARK_DA), d ? 1u : 0u);
            EXPECT_EQ(r.f.get8(MARK_E5), d && w.event == 14 ? 1u : 0u);
        }
}

// The entries inside the routine, entered with the registers the code before them leaves (other values
// where that shows which register the entry uses).
TEST(St082Closings, EntriesInsideTheRoutine) {
    using fn = std::function<void(rig &)>;
    // regs prepares the registers after the frame is built, and a null regs leaves them as they
    // are. check then looks at the same rig after the one frame.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t event, step;
        uint32_t timer;
        std::function<void(sh2_ctx &)> regs;
        fn check;
    };
    const uint32_t F = FRAME;
    const row rows[] = {
        {"0609AFD8 the level R3 through R2", 0x0609AFD8, 13, 0, 2,
         [](sh2_ctx &c) { c.r[0] = 68, c.r[2] = k0::F_060086D4, c.r[3] = c.r[5] = 3; },
         [F](rig &r) {
             // The timer of 2 would give level 0, so the 3 found in the call and in the frame word
             // must come from the register. One count remains, so no pause follows.
             EXPECT_EQ(trimmed(services(r)), (std::vector<svc>{{k0::F_060086D4, 3, 3, 0, 0}}));
             EXPECT_EQ(r.f.get32(F + 68), 3u);
             EXPECT_EQ(r.timer(), 1u);
         }},
        {"0609B03E the walk through R2's slot", 0x0609B03E, 13, 0, 0,
         [](sh2_ctx &c) { c.r[0] = 148, c.r[2] = game::FIXED_SLOTS + 4; },
         [](rig &r) {
             // R2 points at the second entry of the fixed slots, so slot 4 takes the command in
             // place of slot 3.
             for (uint32_t s : {0u, 1u, 2u, CAST[1]}) EXPECT_EQ(r.cmd(s), 5);
             EXPECT_EQ(r.cmd(CAST[0]), 0);
             EXPECT_EQ(r.step(), 1);
             EXPECT_TRUE(services(r).empty());
         }},
        {"0609B138 the rest of the first flash", 0x0609B138, 13, 4, 0, nullptr,
         [](rig &r) {
             std::vector<svc> want = flash1();
             want.erase(want.begin());
             EXPECT_EQ(trimmed(services(r)), want);
             EXPECT_EQ(r.step(), 5);
         }},
        {"0609B480 load address, open, read", 0x0609B480, 14, 1, 0,
         [](sh2_ctx &c) { c.r[4] = NAME_PTR, c.r[8] = 176; },
         [](rig &r) {
             EXPECT_EQ(r.f.get32(REC + 208), 0x002CD000u);
             EXPECT_EQ(trimmed(services(r)), (std::vector<svc>{{k0::F_0600920C, 0x06093000u, 0, 0, 0},
                                                               {k0::F_06009262, 0x4D, 0x002CD000u, 0, 0}}));
             EXPECT_EQ(r.step(), 2);
         }},
        {"0609B48E open [R4] through R3, handle at R8", 0x0609B48E, 14, 1, 0,
         [](sh2_ctx &c) { c.r[0] = 148, c.r[3] = k0::F_0600920C, c.r[4] = SET_A, c.r[8] = 180; },
         [](rig &r) {
             // The load address is written before this entry, so it stays 0. R8 = 180 moves the
             // handle to REC + 180, and the name comes from the pointer at SET_A.
             EXPECT_EQ(r.f.get32(REC + 208), 0u);
             EXPECT_EQ(r.f.get32(REC + 180), 0x4Du);
             EXPECT_EQ(r.r4s(k0::F_0600920C), std::vector<uint32_t>{0x06071000u});
             EXPECT_EQ(r.r4s(k0::F_06009262), std::vector<uint32_t>{0x4D});
             EXPECT_EQ(r.step(), 2);
         }},
        {"0609B4F2 the poll", 0x0609B4F2, 14, 2, 0,
         [](sh2_ctx &c) {
             c.r[0] = 148;
             // The handle is put straight into the record because this setter receives only the
             // registers and has no rig to write through.
             sh2_bus_wr32(REC + 176, 0x4D);
         },
         [](rig &r) {
             EXPECT_EQ(trimmed(services(r)), (std::vector<svc>{{k0::F_060092C2, 0x4D, 0, 0, 0}}));
             EXPECT_EQ(r.step(), 2);
         }},
        {"0609B526 registration with [R5], R6, R7", 0x0609B526, 14, 2, 0,
         [](sh2_ctx &c) { c.r[0] = 148, c.r[5] = SLOTS19 + 4, c.r[6] = 0x31, c.r[7] = 0x32; },
         [](rig &r) {
             const auto v = calls_to(r.f, game::F_06060CFE);
             ASSERT_EQ(v.size(), 1u);
             // The fourth register argument stays whatever the caller gave: only R5 is loaded
             // through a pointer here, while 0x31 and 0x32 pass through unchanged.
             EXPECT_EQ(v[0].r[5], 0x21u);
             EXPECT_EQ(v[0].r[6], 0x31u);
             EXPECT_EQ(v[0].r[7], 0x32u);
             EXPECT_EQ(r.count(game::F_060620F6), 3u);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609B552 the second set at the base + R3", 0x0609B552, 14, 2, 0,
         [](sh2_ctx &c) {
             c.r[3] = 0x10;
             sh2_bus_wr16(c.r[15] + 62, 0x240);
         },
         [](rig &r) {
             // The base 0x240 comes from the frame word at 62, and adding R3 = 0x10 gives 0x250.
             // The first set is registered before this entry, so only one such call is seen.
             EXPECT_EQ(trimmed(services(r))[0], (svc{game::F_06063B00, 0x06072000u, 0x250, 15, 0}));
             EXPECT_EQ(trimmed(services(r))[1], (svc{game::F_060620D0, 19, 0x240, 0x250, 0}));
             EXPECT_EQ(r.count(game::F_06063B00), 1u);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609B5C0 command 4 from R3 + R8", 0x0609B5C0, 14, 2, 0,
         [](sh2_ctx &c) { c.r[3] = REC, c.r[8] = 20; },
         [](rig &r) {
             // REC + 20 is slot 8's command byte. The two further writes go to the next bytes, so
             // slots 8, 9 and 10 are set and 11 is not.
             for (uint32_t s : {8u, 9u, 10u}) EXPECT_EQ(r.cmd(s), 4);
             EXPECT_EQ(r.cmd(11), 0);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609B604 command R0 to [R1] and R3 + R2", 0x0609B604, 14, 3, 0,
         [](sh2_ctx &c) { c.r[0] = 5, c.r[1] = REC + 23, c.r[2] = 24, c.r[3] = REC; },
         [](rig &r) {
             // REC + 23 and REC + 24 are the command bytes of slots 11 and 12. Slot 10 is served
             // before this entry and so stays 0.
             EXPECT_EQ(r.cmd(10), 0);
             EXPECT_EQ(r.cmd(11), 5);
             EXPECT_EQ(r.cmd(12), 5);
             EXPECT_EQ(r.timer(), 32u);
             EXPECT_EQ(r.step(), 4);
         }},
        {"0609B6A8 step 5", 0x0609B6A8, 14, 5, 0, [](sh2_ctx &c) { c.r[0] = 148, c.r[3] = 1; },
         [](rig &r) {
             EXPECT_EQ(r.count(game::F_06064C34), 1u);
             EXPECT_EQ(r.cmd(10), 44);
             EXPECT_EQ(r.step(), 6);
         }},
        {"0609B704 step 6 on the record R2", 0x0609B704, 14, 6, 1, [](sh2_ctx &c) { c.r[2] = REC; },
         [](rig &r) {
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(r.step(), 7);
         }},
        {"0609B744 slot 0's result R0, then roles 1 to 5 and slot 8", 0x0609B744, 15, 9, 0,
         [](sh2_ctx &c) { c.r[0] = 0x55; },
         [F](rig &r) {
             EXPECT_EQ(r.f.get32(F + 116), 0x55u);
             EXPECT_EQ(r.r4s(st082::F_0609C486), (std::vector<uint32_t>{3, 4, 5, 6, 7, 8}));
         }},
        {"0609B782 R0 to [R1], role R6 in slot [R3]", 0x0609B782, 15, 9, 0,
         [](sh2_ctx &c) { c.r[0] = 0x66, c.r[1] = c.r[15] + 104, c.r[3] = game::FIXED_SLOTS + 8, c.r[6] = 9; },
         [F](rig &r) {
             // The result is stored first, then the slot that R3 points at is stepped where slot 6
             // would come. The steps are therefore 5, 7 and 8, the first with the odd role 9.
             EXPECT_EQ(r.f.get32(F + 104), 0x66u);
             const auto v = calls_to(r.f, st082::F_0609C486);
             ASSERT_EQ(v.size(), 3u);
             EXPECT_EQ(v[0].r[4], 5u);
             EXPECT_EQ(v[0].r[6], 9u);
             EXPECT_EQ(v[1].r[4], 7u);
             EXPECT_EQ(v[2].r[4], 8u);
         }},
        {"0609B7B2 slot 8's result R0 to [R1] before step 3", 0x0609B7B2, 15, 3, 1,
         [](sh2_ctx &c) { c.r[0] = 0xFFFFFFFFu, c.r[1] = c.r[15] + 88; },
         [](rig &r) {
             // The -1 comes from the register, and step 3 reads it back from the frame word at 88.
             // That lets the timer count from 1 to 0 and finish the script.
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(r.step(), 4);
         }},
        {"0609B80E the framing", 0x0609B80E, 15, 0, 0, nullptr,
         [](rig &r) {
             EXPECT_TRUE(services(r).empty());
             EXPECT_EQ(r.f.get32(REC + 56), 0x01230000u);
             for (uint32_t s : {0u, 1u, 2u, CAST[0]}) EXPECT_EQ(r.cmd(s), 5);
             EXPECT_EQ(r.step(), 1);
         }},
        {"0609B854 R8 to [R9], R1 + R3, [R0], R2's slot 0", 0x0609B854, 15, 0, 0,
         [](sh2_ctx &c) { c.r[0] = REC + 20, c.r[1] = c.r[2] = c.r[3] = REC, c.r[8] = 6, c.r[9] = REC + 15; },
         [](rig &r) {
             // R9 and R0 are complete addresses: REC + 15 is slot 3's command and REC + 20 is slot
             // 8's. Slot 2 is named by no register here and stays 0.
             for (uint32_t s : {0u, 1u, 3u, 8u}) EXPECT_EQ(r.cmd(s), 6) << s;
             EXPECT_EQ(r.cmd(2), 0);
             EXPECT_EQ(r.step(), 1);
         }},
        {"0609B858 R8 to R1 + R3, [R0], R2's slot 0", 0x0609B858, 15, 0, 0,
         [](sh2_ctx &c) { c.r[0] = REC + 20, c.r[1] = c.r[2] = REC, c.r[3] = 14, c.r[8] = 7; },
         [](rig &r) {
             // R1 + R3 gives REC + 14, slot 2's command byte, so the offset in R3 picks the slot.
             for (uint32_t s : {0u, 2u, 8u}) EXPECT_EQ(r.cmd(s), 7) << s;
             EXPECT_EQ(r.cmd(1), 0);
             EXPECT_EQ(r.step(), 1);
         }},
        {"0609B866 step 1 in R3", 0x0609B866, 15, 0, 0, [](sh2_ctx &c) { c.r[3] = REC; },
         [](rig &r) {
             EXPECT_EQ(r.step(), 1);
             EXPECT_EQ(r.cmd(0), 0);
         }},
        {"0609B884 R1 = R2: message 33", 0x0609B884, 15, 1, 0, [](sh2_ctx &c) { c.r[1] = c.r[2] = 9; },
         [](rig &r) {
             // Equal registers stand for the camera having arrived, whatever the record holds. The
             // message is the only call, so the cast is not polled again after this point.
             EXPECT_EQ(trimmed(services(r)), (std::vector<svc>{{game::F_06064B84, 33, 0, 0, 0}}));
             EXPECT_EQ(r.step(), 2);
         }},
        {"0609B884 R1 != R2: nothing", 0x0609B884, 15, 1, 0,
         [](sh2_ctx &c) { c.r[1] = 9, c.r[2] = 8; },
         [](rig &r) {
             EXPECT_TRUE(services(r).empty());
             EXPECT_EQ(r.step(), 1);
         }},
        {"0609B898 step 2", 0x0609B898, 15, 2, 0, nullptr,
         [](rig &r) {
             EXPECT_EQ(r.cmd(8), 43);
             EXPECT_EQ(r.timer(), 64u);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609B8B6 the timer R3 in R2", 0x0609B8B6, 15, 2, 0, [](sh2_ctx &c) { c.r[2] = REC, c.r[3] = 40; },
         [](rig &r) {
             EXPECT_EQ(r.timer(), 40u);
             EXPECT_EQ(r.cmd(8), 0);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609B8E8 a negative R2 counts", 0x0609B8E8, 15, 3, 1, [](sh2_ctx &c) { c.r[2] = 0x80000000u; },
         [](rig &r) {
             // The test is on the sign: the most negative number counts as an empty slot just as
             // -1 does.
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(r.step(), 4);
         }},
        {"0609B8E8 R2 = 0 does not", 0x0609B8E8, 15, 3, 1, [](sh2_ctx &c) { c.r[2] = 0; },
         [](rig &r) {
             EXPECT_EQ(r.timer(), 1u);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609B8FE R0 = 0: no mark", 0x0609B8FE, 15, 3, 0, [](sh2_ctx &c) { c.r[0] = 0; },
         [](rig &r) {
             // The memory byte for the difficulty is 1 here, so the missing mark shows that the
             // decision rests on R0.
             EXPECT_EQ(r.f.get8(MARK_DA), 0u);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(r.step(), 4);
         }},
        {"0609B8FE R0 = -1: the mark", 0x0609B8FE, 15, 3, 0, [](sh2_ctx &c) { c.r[0] = 0xFFFFFFFFu; },
         [](rig &r) { EXPECT_EQ(r.f.get8(MARK_DA), 1u); }},
        {"0609B91A R0 = 16 runs event 16", 0x0609B91A, 15, 9, 0, [](sh2_ctx &c) { c.r[0] = 16; },
         [](rig &r) {
             // The event byte says 15, yet event 16's cast steps run because the number is taken
             // from R0. The return address confirms that the first step was called from that
             // block.
             const auto v = calls_to(r.f, st082::F_0609C486);
             ASSERT_EQ(v.size(), 7u);
             EXPECT_EQ(v[0].r[4], 0u);
             EXPECT_EQ(v[0].r[6], 0u);
             EXPECT_EQ(gt_hex(v[0].pr), gt_hex(0x0609B92Cu));
         }},
        {"0609B91A R0 = 15 does not", 0x0609B91A, 15, 9, 0, [](sh2_ctx &c) { c.r[0] = 15; },
         [](rig &r) { EXPECT_EQ(r.count(st082::F_0609C486), 0u); }},
        {"0609B92A R4 = R6, slot 0's result R0", 0x0609B92A, 16, 9, 0,
         [](sh2_ctx &c) { c.r[0] = 0x12, c.r[6] = 0; },
         [F](rig &r) {
             EXPECT_EQ(r.f.get32(F + 116), 0x12u);
             EXPECT_EQ(r.r4s(st082::F_0609C486), (std::vector<uint32_t>{3, 4, 5, 6, 7, 8}));
         }},
        {"0609B94C role R6 in slot [R3], record R5", 0x0609B94C, 16, 9, 0,
         [](sh2_ctx &c) { c.r[3] = game::FIXED_SLOTS + 12, c.r[5] = REC, c.r[6] = 2; },
         [](rig &r) {
             const auto v = calls_to(r.f, st082::F_0609C486);
             ASSERT_EQ(v.size(), 5u);
             // The pointer leads to the fourth of the cast, slot 6, which is stepped in place of
             // slot 4. Slots 5, 6, 7 and 8 follow as usual, making five calls.
             EXPECT_EQ(v[0].r[4], 6u);
             EXPECT_EQ(v[0].r[6], 2u);
             EXPECT_EQ(v[1].r[4], 5u);
         }},
        {"0609B998 R0 at R1 + 88, step 0", 0x0609B998, 16, 0, 0,
         [](sh2_ctx &c) { c.r[0] = 0x33, c.r[1] = c.r[15] - 8; },
         [F](rig &r) {
             // R1 is 8 below R15, so the result lands at 80 and not at 88, where slot 8's result
             // normally goes.
             EXPECT_EQ(r.f.get32(F + 80), 0x33u);
             EXPECT_EQ(r.cmd(8), 17);
             EXPECT_EQ(r.step(), 1);
         }},
        {"0609B9A4 T set: step 0 whatever R0", 0x0609B9A4, 16, 2, 0,
         [](sh2_ctx &c) { c.r[0] = 2, c.t = 1; },
         [](rig &r) {
             // R0 = 2 would select the last step, but T already carries the outcome of the
             // comparison with 0 and decides first.
             EXPECT_EQ(r.cmd(8), 17);
             EXPECT_EQ(r.step(), 1);
         }},
        {"0609B9A4 T clear, R0 = 2", 0x0609B9A4, 16, 0, 1,
         [](sh2_ctx &c) {
             c.r[0] = 2, c.t = 0;
             // This entry lies past slot 8's command step, so its result is placed in the frame
             // word by hand. Step 2 needs the 1 to count its timer.
             sh2_bus_wr32(c.r[15] + 88, 1);
         },
         [](rig &r) {
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609B9A4 T clear, R0 = 3: nothing", 0x0609B9A4, 16, 0, 1, [](sh2_ctx &c) { c.r[0] = 3, c.t = 0; },
         [](rig &r) {
             // No step matches 3, so neither the timer nor the step moves.
             EXPECT_EQ(r.timer(), 1u);
             EXPECT_EQ(r.step(), 0);
         }},
        {"0609B9DC step 1", 0x0609B9DC, 16, 1, 1, [](sh2_ctx &c) { c.r[0] = 148; },
         [](rig &r) {
             EXPECT_EQ(r.value(8), 1u);
             EXPECT_EQ(r.timer(), 64u);
             EXPECT_EQ(r.step(), 2);
         }},
        {"0609BA80 R0 to [R1], role R6 in slot [R3]", 0x0609BA80, 17, 9, 0,
         [](sh2_ctx &c) { c.r[0] = 0x21, c.r[1] = c.r[15] + 112, c.r[3] = game::FIXED_SLOTS + 4, c.r[6] = 2; },
         [F](rig &r) {
             EXPECT_EQ(r.f.get32(F + 112), 0x21u);
             EXPECT_EQ(r.r4s(st082::F_0609C486), (std::vector<uint32_t>{4, 5, 6, 7, 8}));
         }},
        {"0609BADC step R0", 0x0609BADC, 17, 1, 0, [](sh2_ctx &c) { c.r[0] = 0; },
         [](rig &r) {
             // The record says step 1, but the register says 0 and step 0 is what runs.
             EXPECT_EQ(r.cmd(8), 17);
             EXPECT_EQ(r.timer(), 96u);
             EXPECT_EQ(r.step(), 1);
         }},
        {"0609BADC R0 = -1: nothing", 0x0609BADC, 17, 0, 0, [](sh2_ctx &c) { c.r[0] = 0xFFFFFFFFu; },
         [](rig &r) {
             EXPECT_TRUE(services(r).empty());
             EXPECT_EQ(r.cmd(8), 0);
         }},
        {"0609BB1C step 1", 0x0609BB1C, 17, 0, 7, nullptr,
         [](rig &r) {
             // The timer keeps its 7 because it was set before this entry.
             EXPECT_EQ(r.step(), 1);
             EXPECT_EQ(r.timer(), 7u);
         }},
        {"0609BB8A the level of R2 through R3", 0x0609BB8A, 17, 2, 1,
         [](sh2_ctx &c) { c.r[0] = 68, c.r[2] = 0x35, c.r[3] = k0::F_060086D4; },
         [F](rig &r) {
             // 0x35 is 53, and shifted right by 4 it gives 3. The timer was 1, so the fade also
             // ends in this frame with the pause and message 39.
             EXPECT_EQ(trimmed(services(r)), (std::vector<svc>{{k0::F_060086D4, 3, 3, 0, 0},
                                                               {k0::F_060089BA, 0, 0, 0, 0},
                                                               {game::F_06064B84, 39, 0, 0, 0}}));
             EXPECT_EQ(r.f.get32(F + 68), 3u);
             EXPECT_EQ(r.timer(), 64u);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609BBBA timer 64, step 3", 0x0609BBBA, 17, 2, 9, [](sh2_ctx &c) { c.r[0] = 148; },
         [](rig &r) {
             EXPECT_TRUE(services(r).empty());
             EXPECT_EQ(r.timer(), 64u);
             EXPECT_EQ(r.step(), 3);
         }},
        {"0609BBE6 the hand-over only", 0x0609BBE6, 2, 0, 9, nullptr,
         [](rig &r) {
             EXPECT_TRUE(r.f.calls.size() == 1);
             EXPECT_EQ(r.handed_t, 1u);
             // The hand-over must read the event and pass on without touching memory, so the list
             // of permitted writes is empty.
             r.f.expect_ram_only({});
         }},
        {"0609BC2C T set: the second flash", 0x0609BC2C, 17, 4, 0, [](sh2_ctx &c) { c.t = 1; },
         [](rig &r) {
             // T alone decides whether the wait is over, since the halfword of the effect task has
             // been tested before this entry.
             EXPECT_EQ(trimmed(services(r)), flash2());
             EXPECT_EQ(r.step(), 5);
         }},
        {"0609BC2C T clear: nothing", 0x0609BC2C, 17, 4, 0, [](sh2_ctx &c) { c.t = 0; },
         [](rig &r) {
             EXPECT_TRUE(services(r).empty());
             EXPECT_EQ(r.step(), 4);
         }},
        {"0609BC5C step 5", 0x0609BC5C, 17, 5, 0, nullptr,
         [](rig &r) {
             EXPECT_EQ(r.f.get16(k0::COLOURS + 4094), 0x5210u);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
             EXPECT_EQ(r.step(), 6);
         }},
        {"0609BCC0 the last pass from the counter", 0x0609BCC0, 17, 5, 0,
         [](sh2_ctx &c) {
             c.r[0] = 92, c.r[9] = k0::COLOURS;
             sh2_bus_wr32(c.r[15] + 92, 0x7F8);
         },
         [F](rig &r) {
             // A counter of 0x7F8 leaves the last eight entries to fill. The eight before them
             // must keep the 0x1111 pattern.
             for (uint32_t k = 0x7F0; k < 0x800; ++k)
                 EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * k), k < 0x7F8 ? 0x1111u : 0x5210u) << k;
             EXPECT_EQ(r.f.get32(F + 92), 0x800u);
             // The commands are given before the fill begins, so entering at this point leaves
             // slot 2 without one.
             EXPECT_EQ(r.cmd(2), 0);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
             EXPECT_EQ(r.step(), 6);
         }},
        {"0609BCF2 entries at R2, R3, R1 and past it, the counter R0 at R8", 0x0609BCF2, 17, 5, 0,
         [](sh2_ctx &c) {
             // The registers hold byte offsets from the table's start, hence twice the entry
             // number. They are set to scattered entries, so the pattern left in the table shows
             // which register each store uses.
             c.r[0] = 0x7FC, c.r[2] = 2 * 0x7F0, c.r[3] = 2 * 0x7F2, c.r[1] = 2 * 0x7F4;
             c.r[8] = c.r[15] + 92, c.r[9] = k0::COLOURS;
         },
         [F](rig &r) {
             for (uint32_t k = 0x7F0; k < 0x800; ++k) {
                 // Entry 0x7F5 is the store just past R1. The fill then goes on from the counter
                 // 0x7FC to the end, which leaves 0x7F6 to 0x7FB untouched.
                 const bool set = k == 0x7F0 || k == 0x7F2 || k == 0x7F4 || k == 0x7F5 || k >= 0x7FC;
                 EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * k), set ? 0x5210u : 0x1111u) << k;
             }
             EXPECT_EQ(r.f.get32(F + 92), 0x800u);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.at(w.event, w.step, w.timer);
        // An empty slot 8 is the common starting point, because several of the entries run its
        // command step or a wait on its result. A fresh rig for each row keeps one entry's writes
        // out of the next.
        r.result[8] = 0xFFFFFFFFu;
        r.run(w.entry, w.regs);
        w.check(r);
    }
}

}  // namespace
