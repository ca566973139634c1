// The event routine's scene chain: scene 13's and scene 14's script steps and steps, the links for
// scenes 15 to 17 with each scene's first script step, the hand-over to the link for scene 3, and the
// entries inside the chain from their own addresses. The scenes' bodies past the links are recorders.
#include "event_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"

namespace {

using namespace st103_event;

// Short names for the addresses the steps call, used both to stub them and to write the expected
// call lists. The steps branch on what IDLE and POLL return, so those two get stubs whose answers
// a row can change.
constexpr uint32_t IDLE = game::F_060624B0, PUBLISH = game::F_06063760, RAMP = game::F_06063796;
constexpr uint32_t RAMP2 = game::F_060635E0, FLAG = game::F_06062452, OPEN = k0::F_0600920C;
constexpr uint32_t READ = k0::F_06009262, POLL = k0::F_060092C2, CLOSE = k0::F_06009362;
constexpr uint32_t REGISTER = game::F_06060CFE, COLOURS = game::F_06063B00, KIND = game::F_060620D0;
// EFFECT is what the rig makes DISPLAY_EFFECT_PTR point at; its halfword at +12 is the ramp's
// remaining count that several steps wait on. FILE_NAME goes behind EXTRA_NAME_PTR for scene 14's
// open.
constexpr uint32_t EFFECT = 0x060C2800u, FILE_NAME = 0x060C2900u;
constexpr uint32_t EDGE = game::CAMERA + cam::EDGE_R;

// One pass through the routine: the scene and step it starts from, what is changed beforehand, and
// what it must leave behind. In the rows REC + 11 is the step and REC + 52 the frame count, so
// where a row checks the step, the same number means it waited and the next one means it moved on.
struct chain_row {
    const char *name;
    uint8_t scene, step;
    std::function<void(rig &)> setup;
    std::vector<uint32_t> calls;  // besides the script steps; the link for scene 3 last
    // Address, width in bytes and expected value. A byte of the record that nothing wrote reads
    // 0x11, so an expected 0x11 says that a cue or the step was left alone.
    std::vector<field> fields;
};

// Adds to the event rig the stubs the chain needs and a state in which these two answers hold
// nothing back: the idle test answers 0, meaning idle, and the file poll 1, meaning done. Rows
// flip them to test a wait.
struct chain_rig : rig {
    uint32_t idle = 0, poll = 1;
    chain_rig() : rig(false) {
        for (uint32_t a : {PUBLISH, RAMP, RAMP2, FLAG, READ, CLOSE, REGISTER, COLOURS, KIND, LEVEL, PAUSE,
                           TRACK, MSG, SPAWN})
            f.stub(a);
        // These stubs capture this and read the members at call time, so a set-up that changes
        // idle or poll after construction still takes effect. It also ties them to this object, so
        // the rig must not be copied or moved.
        f.stub(IDLE, [this](sh2_ctx &c) { c.r[0] = idle; });
        f.stub(POLL, [this](sh2_ctx &c) { c.r[0] = poll; });
        // The handle an opened file gets. Scene 14's step 1 has to store it at REC + 176; scene
        // 3's file rows replace this stub to tell two files apart.
        f.stub(OPEN, [](sh2_ctx &c) { c.r[0] = 0x0000ABCD; });
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        // Zero means the ramp has finished, so scene 13's step 5 and scene 17's steps 4 and 5 go
        // on unless a row puts a count here.
        f.put16(EFFECT + 12, 0);
        // Slot 7's actor and its position. Step 0 of scenes 13, 14 and 15 copies this X into the
        // camera target at REC + 56, where the rows look for 0x00345678.
        f.put32(k0::STORY_ACTORS + 4 * 7, B);
        f.put32(B + act::X, 0x00345678);
        frame();
    }
};

// Runs the routine once per row on a new rig, so no row sees what another left. The row's set-up
// comes after the scene and step are written and before the run, so it can override those as well
// as the constructor's defaults.
void run_chain(const std::vector<chain_row> &rows) {
    for (const chain_row &w : rows) {
        SCOPED_TRACE(w.name);
        chain_rig r;
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.put8(REC + 11, w.step);
        w.setup(r);
        r.run(st103::F_0609AF38);
        // The order of the calls counts, not just their presence. The script steps are not part of
        // this list and are counted separately below.
        EXPECT_EQ(step_calls(r), w.calls);
        int scripts = 0;
        for (const call_rec &k : r.f.calls) scripts += k.addr == SCRIPT;
        // Scenes 14 and 3 run ten script steps, 13 and 15 to 17 run seven, and a scene without a
        // link runs none. The count applies to waiting rows too, so a step that waits must not
        // skip the actors' scripts.
        EXPECT_EQ(scripts, w.scene == 14 || w.scene == 3 ? 10 : w.scene >= 13 && w.scene <= 17 ? 7 : 0);
        expect_fields(r.f, w.fields);
    }
}

std::function<void(rig &)> nothing = [](rig &) {};
// Lets a set-up reach chain_rig's own members although chain_row takes a plain rig. The cast is
// unchecked and holds because run_chain builds a chain_rig for each row; a set-up made here must
// not be handed a bare rig. The function is captured by value, so it outlives this call.
std::function<void(rig &)> with(std::function<void(chain_rig &)> f) {
    return [=](rig &r) { f(static_cast<chain_rig &>(r)); };
}

// 0x8D is 13 with the top bit set, or -115 as a signed byte. The row shows that the scene number
// is compared whole: masked to seven bits it would start scene 13 and its script steps.
TEST(St103SceneChain, OtherScenesPassThrough) {
    run_chain({
        {"scene 4 (no link)", 4, 0, nothing, {}, {{REC + 11, 1, 0}}},
        {"a negative flag", 0x8D, 0, nothing, {}, {}},
    });
}

// The scene fades and waits for idle, sends a message, cues slot 7, waits for that slot, runs two
// ramps, fills the colours and rests. The fade's end costs no extra frame: with a count of 1 the
// same pass brings it to 0, tests idle and sets the cues. In step 3 the count moves while slot 7's
// script answers a negative value, so on an answer of 0 a count of 1 stays 1.
TEST(St103SceneChain, Scene13) {
    const std::vector<field> cues5 = {command_of(2, 5), command_of(1, 5), command_of(P, 5), command_of(0, 5)};
    run_chain({
        {"0: fading", 13, 0, counter(5), {LEVEL}, {{REC + 52, 4, 4}, {FRAME + 68, 4, 0}, {REC + 11, 1, 0}}},
        {"0: the last fade frame, idle: track 6, the camera, the cues",
         13,
         0,
         counter(1),
         {LEVEL, PAUSE, IDLE, TRACK},
         cat(cues5, {{REC + 52, 4, 0},
                     {game::CAMERA + cam::LIMIT_L, 4, 0},
                     {game::CAMERA + cam::LIMIT_R, 4, 0x70000000},
                     {REC + 56, 4, 0x00345678},
                     {REC + 76, 4, 0},
                     {FRAME + 148, 4, B},
                     {REC + 11, 1, 1}})},
        {"0: no fade left, not idle: only the test",
         13,
         0,
         counter(0, with([](chain_rig &r) { r.idle = 1; })),
         {IDLE},
         {{REC + 11, 1, 0}, command_of(0, 0x11)}},
        {"1: idle: message 26", 13, 1, nothing, {IDLE, MSG}, {{REC + 11, 1, 2}}},
        {"2: slot 7 cued, 128 frames",
         13,
         2,
         nothing,
         {QUEUE},
         {command_of(7, 52), {REC + 52, 4, 128}, {REC + 11, 1, 3}}},
        {"3: slot 7 answering 0 keeps the count",
         13,
         3,
         counter(1, [](rig &r) { r.result[7] = 0; }),
         {},
         {{REC + 52, 4, 1}}},
        {"3: negative, the last frame: message 27",
         13,
         3,
         counter(1, [](rig &r) { r.result[7] = 0xFFFFFFFF; }),
         {MSG},
         {{REC + 11, 1, 4}}},
        {"4: the ramps",
         13,
         4,
         nothing,
         {QUEUE, PUBLISH, RAMP, RAMP2, FLAG},
         {{k0::ZFX2_OFFSET_ENABLE, 2, 0x63}, {REC + 11, 1, 5}}},
        {"5: the ramp running waits",
         13,
         5,
         with([](chain_rig &r) { r.f.put16(EFFECT + 12, 3); }),
         {},
         {{REC + 11, 1, 5}}},
        {"5: the second ramp", 13, 5, nothing, {PUBLISH, RAMP}, {{REC + 11, 1, 6}}},
        {"6: difficulty 0: the fill, the end byte only",
         13,
         6,
         with([](chain_rig &r) {
             r.f.put8(k0::DIFFICULTY, 0);
             // 0x44 is a marker: at difficulty 0 the step must leave ENDING_A alone, and a value
             // that is neither 0 nor 1 shows a stray write of either.
             r.f.put8(k0::ENDING_A, 0x44);
         }),
         {},
         {command_of(2, 17),
          command_of(1, 17),
          command_of(P, 17),
          {k0::COLOURS, 2, 0x5210},
          {k0::COLOURS + 2 * 2047, 2, 0x5210},
          {FRAME + 96, 4, 2048},
          {k0::ENDING_A, 1, 0x44},
          {k0::STORY_END, 1, 0xFE},
          {REC + 11, 1, 7}}},
        {"6: difficulty 2: both bytes",
         13,
         6,
         with([](chain_rig &r) { r.f.put8(k0::DIFFICULTY, 2); }),
         {},
         {{k0::ENDING_A, 1, 1}, {k0::STORY_END, 1, 0xFE}}},
        {"7: the script steps only", 13, 7, nothing, {}, {{REC + 11, 1, 7}}},
    });
}

// The calls of scene 13's step 4 and the link's script step, with their registers.
TEST(St103SceneChain, Scene13RampArguments) {
    chain_rig r;
    r.f.put8(k0::STORY_EVENT, 13);
    r.f.put8(REC + 11, 4);
    r.run(st103::F_0609AF38);
    std::vector<call_rec> k;
    // Keeps the four routines under test, so that the queue call ahead of them does not shift the
    // indexes: k[0] is PUBLISH, k[1] RAMP, k[2] RAMP2 and k[3] FLAG.
    for (const call_rec &c : r.f.calls)
        if (c.addr == PUBLISH || c.addr == RAMP || c.addr == RAMP2 || c.addr == FLAG) k.push_back(c);
    // ASSERT rather than EXPECT, because the indexing below would run past the end of k if a call
    // were missing.
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].r[4], 110u);
    EXPECT_EQ(k[0].r[5], 110u);
    EXPECT_EQ(k[0].r[6], 130u);
    EXPECT_EQ(k[1].r[4], 0u);
    EXPECT_EQ(k[1].r[5], 60u);
    EXPECT_EQ(gt_hex(k[1].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
    EXPECT_EQ(gt_hex(k[1].r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
    // RAMP2 gets the same address in R5 and R6, whereas RAMP takes two different ones in R6 and
    // R7, so the register pairs of the two ramps must not be mixed up.
    EXPECT_EQ(gt_hex(k[2].r[5]), gt_hex(k0::COLOUR_OFFSET_BASE));
    EXPECT_EQ(gt_hex(k[2].r[6]), gt_hex(k0::COLOUR_OFFSET_BASE));
    EXPECT_EQ(gt_hex(k[3].r[4]), gt_hex(0x00030000u));
    // PR is the return address, so this pins the place in the routine the call was made from and
    // not just that it was made.
    EXPECT_EQ(k[3].pr, 0x0609B1ECu);
}

// Step 1 waits for idle, opens a file and starts the read; step 2 polls, closes, registers the
// entries, loads colours and spawns three actors; the rest waits on scripts and sets the ending
// bytes. Steps 3 and 4 read the scripts in opposite ways: step 3 goes on once slot 7 answers a
// negative value, while step 4 counts down as long as slot 11 does not.
TEST(St103SceneChain, Scene14) {
    // Plants what step 1 would have left. A row starts in the middle of the scene on a new rig, so
    // step 2 finds a handle and a load address only if they are put there.
    auto file = [](chain_rig &r) {
        r.f.put32(game::EXTRA_NAME_PTR, FILE_NAME);
        r.f.put32(REC + 176, 0x0000ABCD);
        r.f.put32(REC + 208, st103::PICTURES);
        // Directory numbers as halfwords four bytes apart. Directory entries are 16 bytes long, so
        // the fourth words of entries 38 and 39 lie at +12 and 16 + 12 = 28 from entry 38; the two
        // colour loads take their source from those words.
        r.f.put16(game::KIND19_SLOTS, 38), r.f.put16(game::KIND19_SLOTS + 4, 39);
        r.f.put16(game::KIND19_SLOTS + 8, 0);
        r.f.put32(game::DIR_ENTRY_38 + 12, 0x002CD100), r.f.put32(game::DIR_ENTRY_38 + 28, 0x002CD200);
        r.f.put32(EDGE, 0x01000000);
    };
    run_chain({
        {"0: fading: the chain at once", 14, 0, counter(2), {LEVEL}, {{REC + 52, 4, 1}, {REC + 11, 1, 0}}},
        {"0: the last fade frame, idle: no track",
         14,
         0,
         counter(1),
         {LEVEL, PAUSE, IDLE},
         {command_of(2, 5),
          command_of(1, 5),
          command_of(P, 5),
          command_of(0, 5),
          {REC + 56, 4, 0x00345678},
          {REC + 76, 4, 0},
          {game::CAMERA + cam::LIMIT_R, 4, 0x70000000},
          {REC + 11, 1, 1}}},
        {"1: not idle waits", 14, 1, with([](chain_rig &r) { r.idle = 1; }), {IDLE}, {command_of(7, 0x11)}},
        {"1: the file opened and read",
         14,
         1,
         with(file),
         {IDLE, OPEN, READ},
         {command_of(7, 52), {REC + 208, 4, st103::PICTURES}, {REC + 176, 4, 0xABCD}, {REC + 11, 1, 2}}},
        {"2: the read running waits",
         14,
         2,
         with([&](chain_rig &r) {
             file(r);
             // Everything else is as in the row that succeeds, so the wait comes from the poll's
             // answer of 0 alone, and the file must not be closed yet.
             r.poll = 0;
         }),
         {POLL},
         {{REC + 11, 1, 2}}},
        {"2: done: closed, track 9, registered, colours, kind 19 brought in",
         14,
         2,
         with(file),
         {POLL, CLOSE, TRACK, REGISTER, COLOURS, COLOURS, KIND, SPAWN, SPAWN, SPAWN},
         {{FRAME + 62, 2, 0x0260},
          {game::SPAWN + 1, 1, 0},
          {game::SPAWN + 6, 1, 20},
          {game::SPAWN + 8, 2, 0},
          command_of(10, 4),
          command_of(11, 4),
          command_of(12, 4),
          {REC + 11, 1, 3}}},
        {"3: slot 7 not negative waits", 14, 3, [](rig &r) { r.result[7] = 1; }, {}, {command_of(10, 0x11)}},
        {"3: slots 10 to 12 cued, 32 frames",
         14,
         3,
         [](rig &r) { r.result[7] = 0xFFFFFFFF; },
         {},
         {command_of(10, 5), command_of(11, 5), command_of(12, 5), {REC + 52, 4, 32}, {REC + 11, 1, 4}}},
        {"4: slot 11 empty keeps the count",
         14,
         4,
         counter(1, [](rig &r) { r.result[11] = 0xFFFFFFFF; }),
         {},
         {{REC + 52, 4, 1}}},
        {"4: at 0: message 30",
         14,
         4,
         counter(1, [](rig &r) { r.result[11] = 1; }),
         {MSG},
         {{REC + 11, 1, 5}}},
        {"5: the words and cues, 128 frames",
         14,
         5,
         nothing,
         {QUEUE},
         {param_of(12, 1),
          param_of(11, 32),
          param_of(10, 16),
          command_of(10, 53),
          command_of(11, 53),
          command_of(12, 53),
          {REC + 52, 4, 128},
          {REC + 11, 1, 6}}},
        {"6: difficulty 0: -1 only",
         14,
         6,
         counter(1, with([](chain_rig &r) {
                     r.f.put8(k0::DIFFICULTY, 0);
                     // Difficulty 0 must leave this byte as it is, and the marker 0x44 makes a
                     // stray write visible.
                     r.f.put8(k0::ENDING_A, 0x44);
                 })),
         {},
         {{k0::STORY_END, 1, 0xFF}, {k0::ENDING_A, 1, 0x44}, {k0::STORY_MARK_E5, 1, 0}, {REC + 11, 1, 7}}},
        {"6: difficulty 1: all three",
         14,
         6,
         counter(1, with([](chain_rig &r) { r.f.put8(k0::DIFFICULTY, 1); })),
         {},
         {{k0::STORY_END, 1, 0xFF}, {k0::ENDING_A, 1, 1}, {k0::STORY_MARK_E5, 1, 1}, {REC + 11, 1, 7}}},
    });
}

// Scene 14's step 2: the arguments of the registration, the colour loads, the kind's colours and the
// spawns at the right edge plus 384.0.
TEST(St103SceneChain, Scene14FileArguments) {
    chain_rig r;
    r.f.put8(k0::STORY_EVENT, 14);
    r.f.put8(REC + 11, 2);
    r.f.put32(REC + 208, 0x002CD000);
    r.f.put16(game::KIND19_SLOTS, 38), r.f.put16(game::KIND19_SLOTS + 4, 39);
    // The halfword 0xFFFF has to arrive in REGISTER's R7 as 0xFFFFFFFF, which shows that these
    // numbers are sign-extended. The 0 used in the rows above could not show that.
    r.f.put16(game::KIND19_SLOTS + 8, 0xFFFF);
    r.f.put32(game::DIR_ENTRY_38 + 12, 0x002CD100), r.f.put32(game::DIR_ENTRY_38 + 28, 0x002CD200);
    r.f.put32(EDGE, 0x01000000);
    // Step 2 writes 0x0260 to this halfword. The old 0x1111 would turn up in the arguments below
    // if one of them were taken from it before that store.
    r.f.put16(FRAME + 62, 0x1111);
    r.run(st103::F_0609AF38);
    std::vector<call_rec> k;
    // Leaves the order of the matching row in Scene14: k[0] POLL, k[1] CLOSE, k[2] TRACK, k[3]
    // REGISTER, k[4] and k[5] COLOURS, k[6] KIND, and k[7] to k[9] SPAWN.
    for (const call_rec &c : r.f.calls)
        if (c.addr != SCRIPT) k.push_back(c);
    ASSERT_EQ(k.size(), 10u);
    EXPECT_EQ(gt_hex(k[3].r[4]), gt_hex(0x002CD000u));
    EXPECT_EQ(k[3].r[5], 38u);
    EXPECT_EQ(k[3].r[6], 39u);
    EXPECT_EQ(gt_hex(k[3].r[7]), gt_hex(0xFFFFFFFFu));
    EXPECT_EQ(gt_hex(k[4].r[4]), gt_hex(0x002CD100u));
    // The colour loads and the kind's numbers belong together: 0x660 and 0x670 here are 0x400
    // above the 0x260 and 0x270 handed to KIND.
    EXPECT_EQ(k[4].r[5], 0x660u);
    EXPECT_EQ(k[4].r[6], 15u);
    EXPECT_EQ(gt_hex(k[5].r[4]), gt_hex(0x002CD200u));
    EXPECT_EQ(k[5].r[5], 0x670u);
    EXPECT_EQ(k[6].r[4], 19u);
    EXPECT_EQ(k[6].r[5], 0x260u);
    EXPECT_EQ(k[6].r[6], 0x270u);
    EXPECT_EQ(k[6].r[7], 0u);
    // Slots are filled from 12 down to 10, from three separate call sites 0x12 bytes apart, hence
    // three return addresses.
    const uint32_t slots[] = {12, 11, 10}, rets[] = {0x0609B62A, 0x0609B63C, 0x0609B64E};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k[7 + i].r[4], 19u);
        EXPECT_EQ(k[7 + i].r[5], slots[i]);
        // Positions are 16.16 fixed point. The right edge 0x01000000 is 256.0, and 384.0 more
        // makes 640.0, or 0x02800000, the same for all three actors.
        EXPECT_EQ(gt_hex(k[7 + i].r[6]), gt_hex(0x02800000u));
        EXPECT_EQ(k[7 + i].pr, rets[i]);
    }
}

// Scene 15: its seven script steps (the first by its link), then one step.
TEST(St103SceneChain, Scene15) {
    // Step 1 compares the camera target at REC + 56 with the word at REC + 68 and goes on when
    // they are equal. Step 3 counts while slot 7 answers a negative value, which is also what an
    // empty slot answers, so the scene can reach its end without that actor.
    run_chain({
        {"0: idle: the camera on slot 7's actor, four cues",
         15,
         0,
         nothing,
         {IDLE},
         {command_of(2, 5),
          command_of(1, 5),
          command_of(P, 5),
          command_of(0, 5),
          {REC + 56, 4, 0x00345678},
          {REC + 76, 4, 0},
          {game::CAMERA + cam::LIMIT_L, 4, 0},
          {game::CAMERA + cam::LIMIT_R, 4, 0x70000000},
          {REC + 11, 1, 1}}},
        {"0: not idle waits", 15, 0, with([](chain_rig &r) { r.idle = 1; }), {IDLE}, {command_of(0, 0x11)}},
        {"1: the camera not there waits",
         15,
         1,
         [](rig &r) {
             r.f.put32(REC + 56, 1);
             r.f.put32(REC + 68, 2);
         },
         {IDLE},
         {{REC + 11, 1, 1}}},
        {"1: there: message 33",
         15,
         1,
         [](rig &r) {
             r.f.put32(REC + 56, 1);
             r.f.put32(REC + 68, 1);
         },
         {IDLE, MSG},
         {{REC + 11, 1, 2}}},
        {"2: a message queued waits", 15, 2, [](rig &r) { r.queued = 4; }, {QUEUE}, {{REC + 11, 1, 2}}},
        {"2: slot 7 cued, 64 frames",
         15,
         2,
         nothing,
         {QUEUE},
         {command_of(7, 52), {REC + 52, 4, 64}, {REC + 11, 1, 3}}},
        {"3: slot 7 at 0 keeps the count",
         15,
         3,
         counter(1, [](rig &r) { r.result[7] = 0; }),
         {},
         {{REC + 52, 4, 1}}},
        {"3: empty slot 7 counts; difficulty 0: -1 only",
         15,
         3,
         counter(1, with([](chain_rig &r) {
                     r.result[7] = 0xFFFFFFFF;
                     r.f.put8(k0::DIFFICULTY, 0);
                     r.f.put8(k0::ENDING_A, 0x44);
                 })),
         {},
         {{k0::STORY_END, 1, 0xFF}, {k0::ENDING_A, 1, 0x44}, {REC + 11, 1, 4}}},
        {"3: difficulty 1: both",
         15,
         3,
         counter(1, with([](chain_rig &r) {
                     r.result[7] = 0xFFFFFFFF;
                     r.f.put8(k0::DIFFICULTY, 1);
                 })),
         {},
         {{k0::STORY_END, 1, 0xFF}, {k0::ENDING_A, 1, 1}}},
        {"4: the script steps only", 15, 4, nothing, {}, {{REC + 11, 1, 4}}},
    });
    // The script steps' slots, participants, return points and results.
    chain_rig r;
    r.f.put8(k0::STORY_EVENT, 15);
    // Step 9 matches no step of the scene, so the run makes the seven script calls and nothing
    // else, and they can be indexed directly.
    r.f.put8(REC + 11, 9);
    r.run(st103::F_0609AF38);
    // The slot goes in R4 and the lane in R6. The five participants take consecutive slots from P
    // with lanes 1 to 5, while slot 7 gets 255, outside that sequence.
    const uint32_t slots[] = {0, P, P + 1, P + 2, P + 3, P + 4, 7}, lanes[] = {0, 1, 2, 3, 4, 5, 255};
    // Frame offsets where the answers are kept. They fall by 4 from 120 to 100, then skip 96,
    // which the colour fill of scenes 13 and 17 uses as its counter, and end at 92 for slot 7.
    const uint32_t results[] = {120, 116, 112, 108, 104, 100, 92};
    const uint32_t rets[] = {0x0609B7DA, 0x0609B7EE, 0x0609B802, 0x0609B816,
                             0x0609B82A, 0x0609B83E, 0x0609B850};
    ASSERT_EQ(r.f.calls.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(r.f.calls[k].r[4], slots[k]);
        EXPECT_EQ(r.f.calls[k].r[6], lanes[k]);
        EXPECT_EQ(gt_hex(r.f.calls[k].r[5]), gt_hex(REC));
        EXPECT_EQ(r.f.calls[k].pr, rets[k]);
        // The script stub answers 0x100 plus the slot, so an answer stored in the wrong word shows
        // which slot it came from.
        EXPECT_EQ(r.f.get32(FRAME + results[k]), 0x100 + slots[k]);
    }
}

// Scene 15's entries from their own addresses (the flag 0: each ends through the routine's epilogue).
TEST(St103SceneChain, Scene15Entries) {
    // An entry in the middle of the code runs without what the instructions ahead of it would have
    // loaded, so regs supplies the registers, T and frame words by hand. Values such as 0x77
    // differ from what the stubs answer, which shows that the given register was the one used.
    struct entry_row {
        const char *name;
        uint32_t entry;
        std::function<void(chain_rig &)> regs;
        std::vector<uint32_t> calls;
        std::vector<field> fields;
    };
    const entry_row rows[] = {
        {"the first result stored at R1 + 120",
         0x0609B7E2,
         [](chain_rig &r) {
             // The entry lies just after the first script call, so R0 plays its answer and goes to
             // R1 + 120. R2, R3 and R6 carry the script routine, the pointer into the fixed slots
             // and the next lane, from which the remaining six steps run.
             r.f.c.r[0] = 0x77, r.f.c.r[1] = FRAME, r.f.c.r[2] = SCRIPT, r.f.c.r[3] = game::FIXED_SLOTS;
             r.f.c.r[6] = 1;
             r.f.put8(REC + 11, 9);
         },
         {},
         {{FRAME + 120, 4, 0x77}, {FRAME + 116, 4, 0x100 + P}, {FRAME + 92, 4, 0x107}}},
        {"from the third fixed actor",
         0x0609B80E,
         [](chain_rig &r) {
             // Fixed slots are words, so + 8 is the third one, and lane 3 goes with it. The 0x99
             // at FRAME + 116 must survive, because the first participant's answer is stored
             // before this entry.
             r.f.c.r[2] = SCRIPT, r.f.c.r[3] = game::FIXED_SLOTS + 8, r.f.c.r[6] = 3;
             r.f.put8(REC + 11, 9);
             r.f.put32(FRAME + 116, 0x99);
         },
         {},
         {{FRAME + 116, 4, 0x99}, {FRAME + 108, 4, 0x100 + P + 2}}},
        {"slot 7's result at R1",
         0x0609B854,
         [](chain_rig &r) {
             r.f.c.r[0] = 0x66, r.f.c.r[1] = FRAME + 92;
             r.f.put8(REC + 11, 9);
         },
         {},
         {{FRAME + 92, 4, 0x66}}},
        {"the switch at step 1",
         0x0609B858,
         [](chain_rig &r) {
             r.f.c.r[0] = 152;
             r.f.put8(REC + 11, 1);
             // Not idle makes step 1 stop at its first test, so a single IDLE call is enough to
             // show which step the switch picked.
             r.idle = 1;
         },
         {IDLE},
         {}},
        {"past steps 0 and 1: T picks step 2",
         0x0609B866,
         [](chain_rig &r) {
             // 7 is no step of this scene, so T alone picks step 2 here; the next row clears T and
             // lets R0 = 3 decide.
             r.f.c.r[0] = 7;
             r.f.c.t = 1;
         },
         {QUEUE},
         {{REC + 11, 1, 3}}},
        {"past steps 0 and 1: R0 = 3 without T",
         0x0609B866,
         [](chain_rig &r) {
             r.f.c.r[0] = 3;
             r.f.c.t = 0;
             // No script step runs from this entry, so slot 7's answer is placed in the frame by
             // hand. Being negative, it lets the count go from 5 to 4.
             r.f.put32(FRAME + 92, 0xFFFFFFFF);
             r.f.put32(REC + 52, 5);
         },
         {},
         {{REC + 52, 4, 4}}},
        {"step 0 from slot 7's actor",
         0x0609B8B6,
         [](chain_rig &r) { r.f.c.r[1] = 0, r.f.c.r[2] = k0::STORY_ACTORS + 28; },
         {},
         {{FRAME + 148, 4, B}, {REC + 56, 4, 0x00345678}, {REC + 11, 1, 1}}},
        {"step 0 from the target through R3",
         0x0609B8CA,
         [](chain_rig &r) {
             // R3 is the offset into the target's actor, so the word at B + 128 becomes the camera
             // point. The target comes from FRAME + 148, where the earlier part of step 0 puts it.
             r.f.c.r[0] = 152, r.f.c.r[3] = 128;
             r.f.put32(FRAME + 148, B);
             r.f.put32(B + 128, 0x00112233);
         },
         {},
         {{REC + 56, 4, 0x00112233}, {REC + 76, 4, 0}, {REC + 11, 1, 1}}},
        {"step 0's cues from R1 and R2",
         0x0609B8E8,
         [](chain_rig &r) { r.f.c.r[1] = 9, r.f.c.r[2] = REC; },
         {},
         {command_of(9, 5), command_of(2, 5), command_of(1, 5), command_of(0, 5), {REC + 11, 1, 1}}},
        {"step 0's cues from R3 and R0",
         0x0609B8FE,
         [](chain_rig &r) {
             // R0 and R3 are finished addresses of two cue bytes, REC + 12 + slot, and R8 is the
             // command for them, so slots 8 and 9 get 6. Slot 2's cue is set before this entry and
             // keeps 0x11, while slot 0 still gets 5.
             r.f.c.r[0] = REC + 12 + 9, r.f.c.r[2] = REC, r.f.c.r[3] = REC + 12 + 8, r.f.c.r[8] = 6;
         },
         {},
         {command_of(8, 6), command_of(9, 6), command_of(2, 0x11), command_of(0, 5)}},
        {"step 1's idle test, T clear",
         0x0609B91A,
         [](chain_rig &r) { r.f.c.t = 0; },
         {},
         {{REC + 11, 1, 0x11}}},
        {"step 1's camera test, T set",
         0x0609B92A,
         [](chain_rig &r) { r.f.c.t = 1; },
         {MSG},
         {{REC + 11, 1, 2}}},
        {"step 2's cue from R3",
         0x0609B94C,
         [](chain_rig &r) { r.f.c.r[3] = 61; },
         {},
         {command_of(7, 61), {REC + 52, 4, 64}, {REC + 11, 1, 3}}},
        {"step 3's count from R2 at R3",
         0x0609B998,
         [](chain_rig &r) { r.f.c.r[2] = 5, r.f.c.r[3] = REC; },
         {},
         {{REC + 52, 4, 5}, {REC + 11, 1, 0x11}}},
        {"the ending bytes, T clear",
         0x0609B9A4,
         [](chain_rig &r) { r.f.c.t = 0; },
         {},
         {{k0::ENDING_A, 1, 1}, {k0::STORY_END, 1, 0xFF}, {REC + 11, 1, 4}}},
    };
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        chain_rig r;
        // Scene 0 has no link, so after the entered code the remaining links pass and the run ends
        // at the epilogue instead of starting another scene.
        r.f.put8(k0::STORY_EVENT, 0);
        w.regs(r);
        r.run(w.entry);
        EXPECT_EQ(step_calls(r), w.calls);
        expect_fields(r.f, w.fields);
    }
}

// Scenes 16 and 17: their seven script steps (the first by the link), then one step.
TEST(St103SceneChain, Scenes16And17) {
    // Sets the ramp's count left. The steps test for zero and not for a positive count: -1, stored
    // as 0xFFFF, waits in step 4 just as 2 waits in step 5.
    auto ramp = [](int16_t left) {
        return with([=](chain_rig &r) { r.f.put16(EFFECT + 12, (uint16_t)left); });
    };
    // Both scenes open alike: slot 7 gets word 0, command 26 and 96 frames, then word 1 for 64
    // frames in scene 16 and 112 in scene 17. Scene 17 then takes its level from the count before
    // lowering it: 112 / 16 is 7 in the frame that ends at 111, whose own quotient would be 6. Two
    // ramps and a fill like scene 13's follow.
    run_chain({
        {"16, 0: slot 7 cued, 96 frames",
         16,
         0,
         nothing,
         {},
         {param_of(7, 0), command_of(7, 26), {REC + 52, 4, 96}, {REC + 11, 1, 1}}},
        {"16, 1: counting", 16, 1, counter(2), {}, {{REC + 52, 4, 1}, {REC + 11, 1, 1}}},
        {"16, 1: its word 1, 64 frames",
         16,
         1,
         counter(1),
         {},
         {param_of(7, 1), {REC + 52, 4, 64}, {REC + 11, 1, 2}}},
        {"16, 2: slot 7 not at 1 keeps the count",
         16,
         2,
         counter(1, [](rig &r) { r.result[7] = 2; }),
         {},
         {{REC + 52, 4, 1}}},
        {"16, 2: the ending byte",
         16,
         2,
         counter(1, [](rig &r) { r.result[7] = 1; }),
         {},
         {{k0::STORY_END, 1, 0xFF}, {REC + 11, 1, 3}}},
        {"16, 3: the script steps only", 16, 3, nothing, {}, {{REC + 11, 1, 3}}},
        {"17, 0: as 16's", 17, 0, nothing, {}, {param_of(7, 0), command_of(7, 26), {REC + 52, 4, 96}}},
        {"17, 1: 112 frames", 17, 1, counter(1), {}, {param_of(7, 1), {REC + 52, 4, 112}, {REC + 11, 1, 2}}},
        {"17, 2: the level before the count",
         17,
         2,
         counter(112, [](rig &r) { r.result[7] = 1; }),
         {LEVEL},
         {{FRAME + 68, 4, 7}, {REC + 52, 4, 111}}},
        {"17, 2: at 0 paused, message 39",
         17,
         2,
         counter(1, [](rig &r) { r.result[7] = 1; }),
         {LEVEL, PAUSE, MSG},
         {{FRAME + 68, 4, 0}, {REC + 52, 4, 64}, {REC + 11, 1, 3}}},
        {"17, 3: queued keeps the count",
         17,
         3,
         counter(1, [](rig &r) { r.queued = 5; }),
         {QUEUE},
         {{REC + 52, 4, 1}}},
        {"17, 3: the ramps",
         17,
         3,
         counter(1),
         {QUEUE, PUBLISH, RAMP, RAMP2, FLAG},
         {{k0::ZFX2_OFFSET_ENABLE, 2, 0x63}, {REC + 11, 1, 4}}},
        {"17, 4: a negative count left waits", 17, 4, ramp(-1), {}, {{REC + 11, 1, 4}}},
        {"17, 4: the second ramp", 17, 4, ramp(0), {PUBLISH, RAMP}, {{REC + 11, 1, 5}}},
        {"17, 5: waits for the ramp", 17, 5, ramp(2), {}, {{FRAME + 96, 4, 0}, {REC + 11, 1, 5}}},
        {"17, 5: cues, the fill, the ending byte",
         17,
         5,
         ramp(0),
         {},
         {command_of(2, 17),
          command_of(1, 17),
          {k0::COLOURS, 2, 0x5210},
          {k0::COLOURS + 2 * 2047, 2, 0x5210},
          {k0::COLOURS_BASE, 2, 0},
          {FRAME + 96, 4, 2048},
          {k0::STORY_END, 1, 0xFE},
          {REC + 11, 1, 6}}},
        {"17, 6: the script steps only", 17, 6, nothing, {}, {{REC + 11, 1, 6}}},
    });
}

// Scenes 16's and 17's entries from their own addresses (the flag 0).
TEST(St103SceneChain, Scenes16And17Entries) {
    struct entry_row {
        const char *name;
        uint32_t entry;
        std::function<void(chain_rig &)> regs;
        std::vector<uint32_t> calls;
        std::vector<field> fields;
    };
    // Step 9 gives the step switch nothing to do, so the rows using this see the script steps
    // alone.
    auto past = [](chain_rig &r) { r.f.put8(REC + 11, 9); };
    const entry_row rows[] = {
        {"16's first result at R1",
         0x0609B9DC,
         [&](chain_rig &r) {
             past(r);
             r.f.c.r[0] = 0x71, r.f.c.r[1] = FRAME + 120, r.f.c.r[2] = SCRIPT, r.f.c.r[3] = game::FIXED_SLOTS;
             r.f.c.r[6] = 1;
         },
         {},
         {{FRAME + 120, 4, 0x71}, {FRAME + 116, 4, 0x100 + P}, {FRAME + 92, 4, 0x107}}},
        {"16's fourth at R1 + 108",
         0x0609BA12,
         [&](chain_rig &r) {
             past(r);
             // R1 is the frame itself, so the fourth answer goes to R1 + 108, and the pointer at
             // the fourth fixed slot makes P + 3 the next to run. FRAME + 116 keeps its 0x33
             // pattern, since the earlier stores are not passed.
             r.f.c.r[0] = 0x72, r.f.c.r[1] = FRAME, r.f.c.r[3] = game::FIXED_SLOTS + 12;
         },
         {},
         {{FRAME + 108, 4, 0x72}, {FRAME + 104, 4, 0x100 + P + 3}, {FRAME + 116, 4, 0x33333333}}},
        {"16's step 1 stored", 0x0609BA80, [](chain_rig &) {}, {}, {{REC + 11, 1, 1}}},
        {"17's first result",
         0x0609BB1C,
         [&](chain_rig &r) {
             past(r);
             r.f.c.r[0] = 0x73;
         },
         {},
         {{FRAME + 120, 4, 0x73}, {FRAME + 92, 4, 0x107}}},
        {"17's fourth result",
         0x0609BB5A,
         [&](chain_rig &r) {
             past(r);
             r.f.c.r[0] = 0x74, r.f.c.r[3] = game::FIXED_SLOTS + 12;
         },
         {},
         {{FRAME + 108, 4, 0x74}, {FRAME + 104, 4, 0x100 + P + 3}}},
        {"17's slot-7 step through R3",
         0x0609BB8A,
         [&](chain_rig &r) {
             past(r);
             r.f.c.r[3] = SCRIPT, r.f.c.r[6] = 255;
         },
         {},
         {{FRAME + 92, 4, 0x107}}},
        {"17's step 5", 0x0609BBBA, [](chain_rig &) {}, {}, {{REC + 11, 1, 6}, {FRAME + 96, 4, 2048}}},
        {"17's end", 0x0609BBE6, [](chain_rig &) {}, {}, {{REC + 11, 1, 0x11}}},
        {"17's level from R2 through R3",
         0x0609BC5C,
         [](chain_rig &r) {
             // R0 is the level's offset in the frame and R3 the routine to call. R2 and R5 hold a
             // level of 5 where the count of 3 would give 3 / 16 = 0, so the 5 found at FRAME + 68
             // must come from the registers.
             r.f.c.r[0] = 68, r.f.c.r[2] = r.f.c.r[5] = 5, r.f.c.r[3] = LEVEL;
             r.f.put32(REC + 52, 3);
         },
         {LEVEL},
         {{FRAME + 68, 4, 5}, {REC + 52, 4, 2}}},
        {"17's step 3",
         0x0609BC8E,
         [](chain_rig &r) { r.f.put32(REC + 52, 1); },
         {QUEUE, PUBLISH, RAMP, RAMP2, FLAG},
         {{REC + 11, 1, 4}}},
        {"17's ramps from the delay slot",
         0x0609BCC0,
         [](chain_rig &) {},
         {RAMP, RAMP2, FLAG},
         {{k0::ZFX2_OFFSET_ENABLE, 2, 0}, {REC + 11, 1, 4}}},
        {"17's step 4 at its test",
         0x0609BCF2,
         [](chain_rig &r) { r.f.c.r[0] = 0; },
         {PUBLISH, RAMP},
         {{REC + 11, 1, 5}}},
        {"17's step 5 from its cues",
         0x0609BD24,
         [](chain_rig &) {},
         {},
         {command_of(2, 17), {FRAME + 96, 4, 2048}, {REC + 11, 1, 6}}},
        {"17's fill from a fourth count",
         0x0609BDB4,
         [](chain_rig &r) {
             // The fill writes four entries per turn, and this entry comes at the last of the four
             // counts. R8 points at the counter; R1, R3 and R2 are byte offsets of entries 2046,
             // 2045 and 2044. Counting 2047 up to 2048 ends the loop, so the rows find entries
             // 2047 and 2044 filled and 2043 still 0.
             r.f.put32(FRAME + 96, 2047);
             r.f.c.r[8] = FRAME + 96, r.f.c.r[1] = 2 * 2046, r.f.c.r[2] = 2 * 2044, r.f.c.r[3] = 2 * 2045;
         },
         {},
         {{FRAME + 96, 4, 2048},
          {k0::COLOURS + 2 * 2047, 2, 0x5210},
          {k0::COLOURS + 2 * 2044, 2, 0x5210},
          {k0::COLOURS + 2 * 2043, 2, 0},
          {k0::STORY_END, 1, 0xFE},
          {REC + 11, 1, 6}}},
    };
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        chain_rig r;
        r.f.put8(k0::STORY_EVENT, 0);
        // A pattern over the words that hold the answers, so an expected 0x33333333 states that a
        // store did not happen.
        r.f.fill(FRAME + 60, FRAME + 124, 0x33);
        // 4096 bytes are the 2048 halfwords of the fill. Clearing them gives a partial fill an
        // edge that can be checked.
        r.f.fill(k0::COLOURS, k0::COLOURS + 4096, 0);
        w.regs(r);
        r.run(w.entry);
        EXPECT_EQ(step_calls(r), w.calls);
        expect_fields(r.f, w.fields);
    }
}

// Scene 3: its ten script steps, then one of its eight steps; the link for scene 2 after it.
TEST(St103SceneChain, Scene3) {
    constexpr uint32_t COPY = k0::F_06009908;
    // Prepares the pass in which step 5 loads its two files: the count at REC + 52 is 1 and
    // reaches 0 in this run, while REC + 48 is 0 so that the music's own countdown adds no calls.
    auto files = [](uint32_t size_a) {
        return with([=](chain_rig &r) {
            // Two handles told apart by the name in R4, so the row can see A's land at REC + 176
            // and B's at REC + 180.
            r.f.stub(OPEN, [](sh2_ctx &c) { c.r[0] = c.r[4] == st103::FILE_A_NAME ? 0xA : 0xB; });
            // The read answers the size, and A's size places B: 16 is added and the low four bits
            // are dropped. 0x123 gives 0x133 and then 0x130. 0x120 gives 0x130 as well, so a size
            // that is already a multiple of 16 still leaves 16 bytes between the files.
            r.f.stub(READ, [=](sh2_ctx &c) { c.r[0] = size_a; });
            r.f.put32(game::FILE_B_NAME, 0x060C2A00);
            r.f.put32(REC + 52, 1);
            r.f.put32(REC + 48, 0);
        });
    };
    // The scene brings in actors, moves the camera, sends messages, fades in step 5, loads two
    // files and hands over by writing 8 to STORY_EVENT. Step 5 runs two countdowns side by side,
    // the music's at REC + 48 and the picture's at REC + 52, and opens the files when the second
    // reaches 0.
    run_chain({
        {"0: idle: cues, the limits opened",
         3,
         0,
         nothing,
         {IDLE},
         {command_of(2, 5),
          command_of(1, 5),
          command_of(0, 5),
          {game::CAMERA + cam::LIMIT_R, 4, 0x70000000},
          {REC + 76, 4, 0},
          {REC + 11, 1, 1}}},
        {"1: three actors at the right edge plus 512.0",
         3,
         1,
         nothing,
         {IDLE, SPAWN, SPAWN, SPAWN},
         {{game::SPAWN + 6, 1, 30},
          command_of(12, 12),
          command_of(13, 12),
          command_of(8, 12),
          {REC + 11, 1, 2}}},
        {"2: slot 12 not negative waits", 3, 2, [](rig &r) { r.result[12] = 0; }, {}, {{REC + 11, 1, 2}}},
        {"2: the camera point at slot 8's actor",
         3,
         2,
         [](rig &r) {
             r.result[12] = 0xFFFFFFFF;
             r.f.put32(S8 + act::X, 0x00ABC000);
         },
         {},
         {command_of(0, 5), {REC + 56, 4, 0x00ABC000}, {FRAME + 148, 4, S8}, {REC + 11, 1, 3}}},
        {"3: messages 48 to 50",
         3,
         3,
         [](rig &r) { r.f.put32(REC + 56, 5), r.f.put32(REC + 68, 5); },
         {MSG, MSG, MSG},
         {{REC + 11, 1, 4}}},
        {"4: the fourth actor and the counters",
         3,
         4,
         [](rig &r) {
             // Both words are preset so that the untouched bits can be seen: SCREEN_BITS loses bit
             // 8 alone, 0xFFFF to 0xFEFF, and ZFX2_BLEND keeps its high byte 0x12 while the low
             // byte becomes 0x1F.
             r.f.put16(k0::SCREEN_BITS, 0xFFFF);
             r.f.put16(k0::ZFX2_BLEND, 0x1234);
         },
         {QUEUE, SPAWN},
         {{game::SPAWN + 1, 1, 2},
          {game::SPAWN + 5, 1, 24},
          command_of(7, 4),
          {k0::SCREEN_BITS, 2, 0xFEFF},
          {k0::ZFX2_BLEND, 2, 0x121F},
          command_of(0, 18),
          command_of(8, 14),
          command_of(13, 13),
          {REC + 52, 4, 0x100},
          param_of(7, 0x100),
          {REC + 72, 4, 0x00400000},
          {REC + 76, 4, 0x00A00000},
          {REC + 48, 4, 112},
          {REC + 11, 1, 5}}},
        {"5: the music's last frame, the level at 127",
         3,
         5,
         [](rig &r) {
             // Both countdowns act in this frame. The music's last step gives LEVEL and PAUSE, and
             // the second count, at 127, gives another LEVEL and the new blend.
             r.f.put32(REC + 48, 1);
             r.f.put32(REC + 52, 127);
             r.f.put16(k0::ZFX2_BLEND, 0x12FF);
         },
         {LEVEL, PAUSE, LEVEL},
         {{k0::ZFX2_BLEND, 2, 0x121F}, command_of(7, 15), {REC + 52, 4, 126}}},
        {"5: 128 leaves the level",
         3,
         5,
         [](rig &r) {
             r.f.put32(REC + 48, 0);
             // 128 is the boundary: the count still falls to 127, but the level and the blend are
             // left alone until the next frame.
             r.f.put32(REC + 52, 128);
             r.f.put16(k0::ZFX2_BLEND, 0x12FF);
         },
         {},
         {{k0::ZFX2_BLEND, 2, 0x12FF}, {REC + 52, 4, 127}}},
        {"5: at 0 the files: B after A's 0x123 bytes at the next 16",
         3,
         5,
         files(0x123),
         {LEVEL, OPEN, READ, OPEN, READ},
         {command_of(7, 16),
          {REC + 176, 4, 0xA},
          {REC + 180, 4, 0xB},
          {REC + 208, 4, st103::PICTURES},
          {REC + 212, 4, st103::PICTURES + 0x130},
          {REC + 11, 1, 6}}},
        {"5: A's 0x120 bytes: 16 further",
         3,
         5,
         files(0x120),
         {LEVEL, OPEN, READ, OPEN, READ},
         {{REC + 212, 4, st103::PICTURES + 0x130}}},
        {"6: a read running waits", 3, 6, with([](chain_rig &r) { r.poll = 0; }), {POLL}, {{REC + 11, 1, 6}}},
        {"6: done, the first fixed actor there",
         3,
         6,
         with([](chain_rig &r) {
             r.f.stub(COPY);
             r.f.put32(k0::STORY_ACTORS + 4 * P, A);
             r.f.put32(REC + 208, st103::PICTURES);
             // The first word of the loaded data is an offset from its start, so 0x40 has to come
             // out as PICTURES + 0x40 at FRAME + 64.
             r.f.put32(st103::PICTURES, 0x40);
         }),
         {POLL, POLL, CLOSE, CLOSE, TRACK, REGISTER, KIND, COPY, COPY},
         {{FRAME + 64, 4, st103::PICTURES + 0x40}, {REC + 52, 4, 64}, {REC + 11, 1, 7}}},
        {"6: the first fixed actor missing: brought in",
         3,
         6,
         with([](chain_rig &r) {
             r.f.stub(COPY);
             // A null pointer in the table means that the actor is absent. The step then spawns
             // it, cues it with 5 and counts 16 frames, where the row above has 64.
             r.f.put32(k0::STORY_ACTORS + 4 * P, 0);
         }),
         {POLL, POLL, CLOSE, CLOSE, TRACK, REGISTER, KIND, COPY, COPY, SPAWN},
         {{game::SPAWN + 6, 1, 35},
          {game::SPAWN + 8, 2, 2},
          command_of(P, 5),
          {REC + 52, 4, 16},
          {REC + 11, 1, 7}}},
        {"7: the hand-over to scene 8",
         3,
         7,
         counter(1, with([](chain_rig &r) {
                     // The limits lie 384.0 to either side of the target: 256.0 - 384.0 is -128.0,
                     // stored as 0xFF800000, and 256.0 + 384.0 is 640.0, or 0x02800000.
                     r.f.put32(REC + 56, 0x01000000);
                     r.f.put8(k0::DIFFICULTY, 1);
                 })),
         {IDLE},
         {{game::CAMERA + cam::LIMIT_L, 4, 0xFF800000},
          {game::CAMERA + cam::LIMIT_R, 4, 0x02800000},
          {k0::STORY_MARK_E9, 1, 1},
          {k0::STORY_EVENT, 1, 8},
          {REC + 11, 1, 8}}},
        {"7: difficulty 0 leaves the kernel's byte",
         3,
         7,
         counter(1, with([](chain_rig &r) { r.f.put8(k0::DIFFICULTY, 0); })),
         {IDLE},
         {{k0::STORY_MARK_E9, 1, 0}, {k0::STORY_EVENT, 1, 8}}},
        {"8: the script steps only", 3, 8, nothing, {}, {{REC + 11, 1, 8}}},
    });
}

// Scene 2: the link's first script step and eleven more, then one of its fifteen steps through the
// image's table; steps 0 and 10 go on in the entries of their ends.
TEST(St103SceneChain, Scene2) {
    // Step offsets the scene reads from the image, one halfword for each of steps 0 to 14, so the
    // test has to plant them before the run. Step 15 has no entry, and its row expects the script
    // steps and no more.
    const int16_t D2[] = {88, 252, 314, 574, 686, 766, 822, 858, 884, 934, 1022, 1150, 1228, 1258, 1310};
    struct s2_row {
        const char *name;
        uint8_t step;
        std::function<void(chain_rig &)> setup;
        std::vector<uint32_t> calls;
        std::vector<field> fields;
    };
    // Steps 0 and 10 carry on at END0 and END10. Stubbing those turns each jump into a recorded
    // call, so the rows check what is handed over and not what is done with it.
    constexpr uint32_t END0 = st103::F_0609C624, END10 = st103::F_0609C9FE, TASK = game::F_06061B94;
    constexpr uint32_t MARK = game::F_060625CC;
    // The three rows of step 14 fix how the limits follow the target. 512.0 gives 128.0 and 896.0,
    // which is 384.0 to each side, and 768.0 gives 384.0 and 1152.0. At 256.0 the left limit would
    // be -128.0, so the pair is held at 128.0 and 896.0, still 768.0 apart.
    const s2_row rows[] = {
        {"0: fading: the count's store in 0609C624",
         0,
         [](chain_rig &r) { r.f.put32(REC + 52, 17); },
         {LEVEL, END0},
         {{FRAME + 68, 4, 1}}},
        {"0: run out: the idle check in event 2's block",
         0,
         [](chain_rig &r) {
             r.f.put32(REC + 52, 0);
             r.f.put8(S8 + act::ACTION, 16);
         },
         {IDLE},
         {command_of(8, 5), command_of(0, 5), {REC + 11, 1, 1}}},
        {"1: slot 8 at 1: message 41", 1, [](chain_rig &r) { r.result[8] = 1; }, {MSG}, {{REC + 11, 1, 2}}},
        {"1: otherwise waits", 1, [](chain_rig &) {}, {}, {{REC + 11, 1, 1}}},
        {"2: five actors, three tasks, track 7",
         2,
         [](chain_rig &r) {
             // Step 2 saves this target at REC + 136 and moves it 128.0 left, to 0x00800000. Step
             // 10 later brings the saved value back.
             r.f.put32(REC + 56, 0x01000000);
             r.f.put32(EDGE, 0);
         },
         {QUEUE, SPAWN, SPAWN, TASK, SPAWN, TASK, SPAWN, TASK, SPAWN, TRACK},
         {command_of(13, 6),
          command_of(10, 7),
          command_of(12, 7),
          {REC + 136, 4, 0x01000000},
          {REC + 56, 4, 0x00800000},
          {REC + 52, 4, 96},
          {game::SPAWN + 8, 2, 0x1000},
          {REC + 11, 1, 3}}},
        {"3: at 0 slots 2, 1, 0 cued",
         3,
         [](chain_rig &r) { r.f.put32(REC + 52, 1); },
         {},
         {command_of(0, 19), {REC + 52, 4, 64}, {REC + 11, 1, 4}}},
        {"4: at 0 but slot 13 not at 1: the count runs below",
         4,
         [](chain_rig &r) { r.f.put32(REC + 52, 1); },
         {},
         {{REC + 52, 4, 0}, {REC + 11, 1, 4}}},
        {"4: at 0 with slot 13 at 1: the target left of its actor",
         4,
         [](chain_rig &r) {
             r.f.put32(REC + 52, 1);
             // A count of 0 is not enough: the step also waits for slot 13 to answer 1. The target
             // is then that actor's X less 96.0, 0x01000000 to 0x00A00000, while slot 8's word
             // gets the X unchanged.
             r.result[13] = 1;
             r.f.put32(k0::STORY_ACTORS + 4 * 13, A);
             r.f.put32(A + act::X, 0x01000000);
         },
         {},
         {param_of(8, 0x01000000), {REC + 56, 4, 0x00A00000}, {REC + 11, 1, 5}}},
        {"5: there: slot 8 cued, messages 42 to 44",
         5,
         [](chain_rig &r) { r.f.put32(REC + 56, 3), r.f.put32(REC + 68, 3); },
         {MSG, MSG, MSG},
         {command_of(8, 2), {REC + 11, 1, 6}}},
        {"6: slot 9 cued", 6, [](chain_rig &) {}, {QUEUE}, {command_of(9, 7), {REC + 11, 1, 7}}},
        {"7: slot 9 at 8: message 45", 7, [](chain_rig &r) { r.result[9] = 8; }, {MSG}, {{REC + 11, 1, 8}}},
        {"8: queued: slot 9's word all the same",
         8,
         [](chain_rig &r) { r.queued = 3; },
         {QUEUE},
         {param_of(9, 4), command_of(8, 0x11), {REC + 11, 1, 8}}},
        {"8: slot 8 cued, message 46",
         8,
         [](chain_rig &) {},
         {QUEUE, MSG},
         {command_of(8, 19), {REC + 11, 1, 9}}},
        {"9: the words of slots 13 and 8",
         9,
         [](chain_rig &) {},
         {QUEUE},
         {param_of(13, 32), command_of(13, 10), param_of(8, 16), command_of(8, 9), {REC + 11, 1, 10}}},
        {"10: slot 9 negative: the target back, on in 0609C9FE",
         10,
         [](chain_rig &r) {
             r.result[9] = 0xFFFFFFFF;
             r.f.put32(REC + 136, 0x00440000);
         },
         {END10},
         {{REC + 56, 4, 0x00440000},
          command_of(10, 3),
          command_of(11, 3),
          command_of(12, 3),
          command_of(2, 3),
          command_of(1, 3),
          command_of(0, 3),
          param_of(8, 0x00440000),
          param_of(10, 0x00440000)}},
        {"11: there: message 47, slot 13",
         11,
         [](chain_rig &r) { r.f.put32(REC + 56, 3), r.f.put32(REC + 68, 3); },
         {MSG},
         {command_of(10, 2), param_of(13, 4), command_of(13, 54), {REC + 11, 1, 12}}},
        {"12: slot 8 cued", 12, [](chain_rig &) {}, {QUEUE}, {command_of(8, 11), {REC + 11, 1, 13}}},
        {"13: slot 8 negative: 96.0 further left",
         13,
         [](chain_rig &r) {
             // A negative answer from slot 8 releases the step, which moves the target by 96.0:
             // 0x01000000 - 0x00600000 is 0x00A00000.
             r.result[8] = 0xFFFFFFFF;
             r.f.put32(REC + 56, 0x01000000);
         },
         {},
         {{REC + 56, 4, 0x00A00000}, {REC + 11, 1, 14}}},
        {"14: the limits either side",
         14,
         [](chain_rig &r) { r.f.put32(REC + 56, 0x02000000), r.f.put32(REC + 68, 0x02000000); },
         {MARK},
         {{game::CAMERA + cam::LIMIT_L, 4, 0x00800000},
          {game::CAMERA + cam::LIMIT_R, 4, 0x03800000},
          {k0::STORY_EVENT, 1, 0},
          {REC + 11, 1, 15}}},
        {"14: near the start: the limits 128.0 and 896.0",
         14,
         [](chain_rig &r) { r.f.put32(REC + 56, 0x01000000), r.f.put32(REC + 68, 0x01000000); },
         {MARK},
         {{game::CAMERA + cam::LIMIT_L, 4, 0x00800000}, {game::CAMERA + cam::LIMIT_R, 4, 0x03800000}}},
        {"14: further right",
         14,
         [](chain_rig &r) { r.f.put32(REC + 56, 0x03000000), r.f.put32(REC + 68, 0x03000000); },
         {MARK},
         {{game::CAMERA + cam::LIMIT_L, 4, 0x01800000}, {game::CAMERA + cam::LIMIT_R, 4, 0x04800000}}},
        {"15: the script steps only", 15, [](chain_rig &) {}, {}, {{REC + 11, 1, 15}}},
    };
    for (const s2_row &w : rows) {
        SCOPED_TRACE(w.name);
        chain_rig r;
        for (int k = 0; k < 15; ++k) r.f.put16(st103::SCENE2_STEPS + 2 * k, (uint16_t)D2[k]);
        // 99 is neither value of T, so a run that does not reach END0 cannot be taken for one with
        // T clear. The stub reads T at the moment of the jump.
        uint32_t t_at_end0 = 99;
        r.f.stub(END0, [&](sh2_ctx &c) { t_at_end0 = c.t; });
        for (uint32_t a : {END10, TASK, MARK}) r.f.stub(a);
        std::vector<uint32_t> spawn_words;  // the request's halfword +8 at each spawn
        // Sampled at each call, because after the run the memory shows just the last request.
        r.f.stub(SPAWN, [&](sh2_ctx &) { spawn_words.push_back(r.f.get16(game::SPAWN + 8)); });
        r.f.put8(k0::STORY_EVENT, 2);
        r.f.put8(REC + 11, w.step);
        r.f.put32(k0::STORY_ACTORS + 4 * 8, S8);
        // A value unlike both 0 and 0x1000, so that the clearing before step 2's first spawn can
        // be seen.
        r.f.put16(game::SPAWN + 8, 0x5555);
        w.setup(r);
        r.f.c.r[0] = 2, r.f.c.r[3] = k0::STORY_EVENT;
        r.run(st103::F_0609BDEA);
        int scripts = 0;
        for (const call_rec &k : r.f.calls) scripts += k.addr == SCRIPT;
        EXPECT_EQ(scripts, 12) << "the link's step and the eleven of the scene";
        EXPECT_EQ(step_calls(r), w.calls);
        expect_fields(r.f, w.fields);
        std::vector<uint32_t> messages;
        // The call lists hold addresses alone, so the message numbers are gathered here to check
        // the three that step 5 sends in a row.
        for (const call_rec &k : r.f.calls)
            if (k.addr == MSG) messages.push_back(k.r[4]);
        if (w.step == 5) {
            EXPECT_EQ(messages, (std::vector<uint32_t>{42, 43, 44}));
        }
        if (w.step == 2) {
            ASSERT_EQ(spawn_words.size(), 5u);
            EXPECT_EQ(spawn_words[0], 0u) << "the first spawn with the request's halfword cleared";
            EXPECT_EQ(spawn_words[1], 0x1000u);
        }
        // END10 receives its values in registers: R8 has the restored target, and R2 and R3 the
        // record. A change to step 10 has to keep all three.
        if (w.step == 10) {
            const call_rec &j = r.f.calls.back();
            EXPECT_EQ(gt_hex(j.r[8]), gt_hex(0x00440000u));
            EXPECT_EQ(gt_hex(j.r[2]), gt_hex(REC));
            EXPECT_EQ(gt_hex(j.r[3]), gt_hex(REC));
        }
        // Testing the step first keeps back() away from the empty lists of waiting rows, and the
        // second row of step 0 is left out because it makes no jump. R2 arrives as 17 - 1 = 16 and
        // is not stored yet; that store belongs to END0, which is why the row does not check REC +
        // 52.
        if (w.step == 0 && w.calls.back() == END0) {
            const call_rec &j = r.f.calls.back();
            EXPECT_EQ(j.r[2], 16u);
            EXPECT_EQ(t_at_end0, 0u) << "T: the count not yet 0";
            EXPECT_EQ(gt_hex(j.r[3]), gt_hex(REC));
        }
    }
}

// Scene 3's entries from their own addresses (the flag 0).
TEST(St103SceneChain, Scene3Entries) {
    struct entry_row {
        const char *name;
        uint32_t entry;
        std::function<void(chain_rig &)> regs;
        std::vector<uint32_t> calls;
        std::vector<field> fields;
    };
    const entry_row rows[] = {
        {"the link with R0 = 3 runs scene 3",
         0x0609BDEA,
         [](chain_rig &r) {
             // The flag in memory is 0, so it is R0 that makes the link run the scene. Step 9
             // leaves the script steps alone to be seen.
             r.f.c.r[0] = 3, r.f.c.r[3] = k0::STORY_EVENT;
             r.f.put8(REC + 11, 9);
         },
         {},
         {{FRAME + 84, 4, 0x10C}, {FRAME + 88, 4, 0x10D}, {FRAME + 96, 4, 0x108}}},
        {"the link with R0 = 1 does not",
         0x0609BDEA,
         [](chain_rig &r) { r.f.c.r[0] = 1; },
         {},
         {{FRAME + 84, 4, 0x33333333}}},
        {"step 2 from slot 0's cue: R0 at R3 + 12",
         0x0609BFF4,
         [](chain_rig &r) { r.f.c.r[0] = 9, r.f.c.r[3] = REC; },
         {},
         {command_of(0, 9), {REC + 11, 1, 3}}},
        {"step 3's messages", 0x0609C058, [](chain_rig &) {}, {MSG, MSG, MSG}, {{REC + 11, 1, 4}}},
        {"step 5 from file A's read",
         0x0609C24C,
         [](chain_rig &r) {
             // A size of 0x10 at 0x002CE000 puts B at 0x002CE020, since 0x10 + 0x10 is already a
             // multiple of 16. R8 = 212 is where in the record that address goes.
             r.f.stub(READ, [](sh2_ctx &c) { c.r[0] = 0x10; });
             r.f.put32(REC + 208, 0x002CE000);
             r.f.c.r[0] = 208, r.f.c.r[3] = r.f.c.r[4] = REC, r.f.c.r[6] = 0, r.f.c.r[8] = 212;
         },
         {READ, OPEN, READ},
         {{REC + 212, 4, 0x002CE020}, {REC + 11, 1, 6}}},
        {"step 6's spawn through R3",
         0x0609C3CC,
         [](chain_rig &r) {
             // R3 points at the first fixed slot, from which the spawn has to get P in R5.
             r.f.c.r[3] = game::FIXED_SLOTS, r.f.c.r[6] = 0x00100000, r.f.c.r[7] = 0x00600000;
         },
         {SPAWN},
         {command_of(P, 5), {REC + 52, 4, 16}, {REC + 11, 1, 7}}},
    };
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        chain_rig r;
        r.f.put8(k0::STORY_EVENT, 0);
        r.f.fill(FRAME + 60, FRAME + 124, 0x33);
        w.regs(r);
        r.run(w.entry);
        EXPECT_EQ(step_calls(r), w.calls);
        expect_fields(r.f, w.fields);
        // The spawn is the single call of this row, so calls[0] is the one to look at.
        if (w.entry == 0x0609C3CC) {
            EXPECT_EQ(r.f.calls[0].r[4], 1u);
            EXPECT_EQ(r.f.calls[0].r[5], P);
        }
    }
}

}  // namespace
