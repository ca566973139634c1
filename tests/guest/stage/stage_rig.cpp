/*
 * Builds a stage image, gets it active by its hash, then runs the stage's entry, system frames and
 * actor frames on the guest fixture and checks the hooks, table entries and calls they leave.
 * Order matters: the image is filled before load() hashes it, and add_actor() copies the actor
 * hook from guest memory, so run_entry() or the test must have stored it first. Guest code is run
 * through run(), which appends the calls to `log` and fails on a resume that was not allowed.
 * Checks over several frames read `log`; those on a single run read the fixture's own call list.
 */
#include "stage/stage_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"

namespace {

// The services around the actors the rig stands in by default.
constexpr uint32_t WORLD[] = {k0::F_06005C04,   k0::F_060082B4,   k0::F_0600F0A8,   k0::F_060093FA,
                              game::F_0606D782, game::F_0606943C, game::F_0606D044, game::F_0606CEA6,
                              game::F_0606F0E8, game::F_0606F474, game::F_0606D66E, game::F_0606CF74};

}  // namespace

stage_rig::stage_rig(const sh2_module &stage, std::initializer_list<const sh2_module *> resident,
                     uint32_t image_end)
    : desc(stage) {
    // The descriptor's own size wins; `image_end` counts only when that is 0. An end at or below
    // the load address leaves the size 0, since the unsigned difference would wrap, and the check
    // below reports it.
    if (desc.size == 0 && image_end > desc.addr) desc.size = image_end - desc.addr;
    EXPECT_NE(desc.size, 0u) << "[stage rig] " << desc.name << ": no size (give the image's end)";
    image.assign(desc.size, 0);
    // Naming any resident module replaces the default, so a test that names one and also needs
    // GAME.BIN must list game_module too.
    if (resident.size() == 0)
        sh2_test_install(&game_module);
    else
        for (const sh2_module *m : resident) sh2_test_install(m);
}

void stage_rig::image8(uint32_t addr, uint8_t v) {
    // The lower bound is tested first because the subtraction is unsigned. The end is exclusive:
    // in an image of 0x100 bytes the last valid offset is 0xFF.
    if (addr < desc.addr || addr - desc.addr >= image.size()) {
        ADD_FAILURE() << "[stage rig] " << gt_hex(addr) << " lies outside " << desc.name;
        return;
    }
    image[addr - desc.addr] = v;
}
// High byte at the lower address, as the SH-2 reads it: 0x1234 becomes 12 34. Each byte is checked
// by itself, so a word across the image's end writes its first half and fails on the second.
void stage_rig::image16(uint32_t addr, uint16_t v) {
    image8(addr, (uint8_t)(v >> 8));
    image8(addr + 1, (uint8_t)v);
}
void stage_rig::image32(uint32_t addr, uint32_t v) {
    image16(addr, (uint16_t)(v >> 16));
    image16(addr + 2, (uint16_t)v);
}
// Writes consecutive words 2 bytes apart; a negative value is stored as its two's complement, -1
// as FF FF.
void stage_rig::image16s(uint32_t addr, std::initializer_list<int16_t> v) {
    for (int16_t w : v) image16(addr, (uint16_t)w), addr += 2;
}

// Sets only the descriptor's hash. The bytes are not kept, so the test must put the same ones into
// guest memory when it loads that overlay.
void stage_rig::hash_of(sh2_module &m, const std::vector<uint8_t> &bytes) {
    EXPECT_EQ(bytes.size(), m.size) << "[stage rig] " << m.name << ": an image of the descriptor's size";
    m.hash = sh2_fnv1a64(bytes.data(), bytes.size());
}

void stage_rig::load(std::initializer_list<sh2_module *> also) {
    // Hashed here, after the test's last image write. A later image8() changes neither this hash
    // nor the copy in guest memory.
    desc.hash = sh2_fnv1a64(image.data(), image.size());
    std::vector<const sh2_module *> list{&desc};
    for (sh2_module *m : also) list.push_back(m);
    // The list is handed over without a length, so the null marks its end.
    list.push_back(nullptr);
    sh2_overlay_register(list.data());
    // Checked before the bytes are written, so that the activation asserted below can only come
    // from this load.
    EXPECT_FALSE(sh2_overlay_is_active(&desc)) << "[stage rig] " << desc.name << " active before its load";
    f.put_bytes(desc.addr, image);
    sh2_overlay_loaded(desc.name, desc.addr, desc.size);
    ASSERT_TRUE(sh2_overlay_is_active(&desc)) << "[stage rig] " << desc.name << " not activated by its hash";
}

void stage_rig::loaders(std::initializer_list<uint32_t> plain, std::initializer_list<stage_loader> ending) {
    for (uint32_t a : plain) f.stub(a);
    for (const stage_loader &l : ending) {
        // Copied by value because the stub's lambda outlives the loop and the caller's list. With
        // R4 = 0x00258000 and an offset of 0x1000 the loader answers R0 = 0x00259000.
        const uint32_t off = l.end_offset;
        f.stub(l.addr, [off](sh2_ctx &c) { c.r[0] = c.r[4] + off; });
    }
}

stage_hooks stage_rig::hooks() const {
    return {f.get32(game::STAGE_FRAME_HOOK), f.get32(game::STAGE_SUBTASK_TABLE),
            f.get32(game::STAGE_ACTOR_ROUTINE)};
}

void stage_rig::run_entry(uint32_t r4, uint32_t r5) {
    // The hooks are read before `on_setup` runs, so whatever the test does there cannot change the
    // snapshot. The stub holds `this`, so the rig must stay in place while it is in use.
    f.stub(game::F_06061778, [this](sh2_ctx &c) {
        hooks_at_setup = hooks();
        if (on_setup) on_setup(c);
    });
    // Zeroed so that a hook left by an earlier run cannot pass for one stored by this entry.
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    hooks_at_setup = {};
    f.c.r[4] = r4;
    f.c.r[5] = r5;
    // Taken before the run, since calls inside the entry overwrite PR; expect_setup_jump()
    // compares it with PR at the set-up's call.
    entry_pr_ = f.c.pr;
    run(desc.addr);
    // Kept apart because the fixture's call list covers only its last run and the next frame
    // replaces it.
    setup_calls = called(game::F_06061778);
}

void stage_rig::expect_hooks(const stage_hooks &want) const {
    const stage_hooks now = hooks();
    EXPECT_EQ(gt_hex(now.frame), gt_hex(want.frame)) << "the frame hook";
    EXPECT_EQ(gt_hex(now.subtasks), gt_hex(want.subtasks)) << "the sub-task table";
    EXPECT_EQ(gt_hex(now.actor), gt_hex(want.actor)) << "the actor hook";
    // An entry that never reached the set-up passes here on the final hooks alone;
    // expect_setup_jump() is the check that demands the call.
    if (setup_calls.empty()) return;
    EXPECT_EQ(gt_hex(hooks_at_setup.frame), gt_hex(want.frame)) << "the frame hook at the task set-up";
    EXPECT_EQ(gt_hex(hooks_at_setup.subtasks), gt_hex(want.subtasks))
        << "the sub-task table at the task set-up";
    EXPECT_EQ(gt_hex(hooks_at_setup.actor), gt_hex(want.actor)) << "the actor hook at the task set-up";
}

void stage_rig::expect_setup_jump(uint32_t r4, uint32_t r5, uint32_t r6) const {
    ASSERT_EQ(setup_calls.size(), 1u) << "GAME.BIN's system tasks set up once";
    EXPECT_EQ(gt_hex(setup_calls[0].r[4]), gt_hex(r4));
    EXPECT_EQ(gt_hex(setup_calls[0].r[5]), gt_hex(r5));
    EXPECT_EQ(gt_hex(setup_calls[0].r[6]), gt_hex(r6));
    EXPECT_EQ(gt_hex(setup_calls[0].pr), gt_hex(entry_pr_)) << "a jump: the set-up returns to the caller";
}

void stage_rig::system_frame(uint32_t task) {
    f.c.r[4] = task;
    run(game::F_06062238);
}

int stage_rig::system_frames(int n, const std::function<void(int)> &each, const std::function<bool()> &until,
                             uint32_t task) {
    // `k` counts completed frames, including the one after which `until` held: if it holds after
    // the first, `each` has seen 0 and the result is 1. `each` runs before `until`, so it can
    // prepare what `until` tests.
    int k = 0;
    while (k < n) {
        system_frame(task);
        if (each) each(k);
        ++k;
        if (until && until()) break;
    }
    return k;
}

void stage_rig::expect_hook_frame(uint32_t hook) {
    f.stub(hook);
    // A zeroed record makes the task start at its own set-up. The same single frame must then
    // bring the word at +2 to 1 and call the hook.
    f.fill(STAGE_TASK, STAGE_TASK + 240, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    system_frame();
    EXPECT_EQ(f.get16(STAGE_TASK + 2), 1u) << "the system task set itself up";
    const std::vector<call_rec> hooked = called(hook);
    ASSERT_EQ(hooked.size(), 1u) << "the hook " << gt_hex(hook) << " called once";
    EXPECT_EQ(gt_hex(hooked[0].r[4]), gt_hex(STAGE_TASK)) << "with the task's record";
}

void stage_rig::actor_world(std::initializer_list<uint32_t> extra, uint8_t dx,
                            std::initializer_list<uint32_t> native) {
    // `native` spares only routines of the default set. Those in `extra`, the frame loader and the
    // placement are stubbed whether or not they are named there.
    for (uint32_t a : WORLD)
        if (std::find(native.begin(), native.end(), a) == native.end()) f.stub(a);
    for (uint32_t a : extra) f.stub(a);
    dx_ = dx;
    f.stub(game::F_0606D6DE, [this, dx](sh2_ctx &c) {
        // The loader gets the address of the animation part inside the record, so taking off
        // act::ANIM gives the record's start.
        const uint32_t a = c.r[4] - act::ANIM;
        f.put8(a + act::FRAME_DX, dx);
        f.put8(a + act::FRAME_DY, 0);
        f.put16(a + act::FRAME_TIMER, 0);
    });
    f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
        f.put16(c.r[4] + 12, 160);
        f.put16(c.r[4] + 14, 112);
    });
    for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE}) f.fill(t, t + 128, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_EVENT, 0);
}

// The handler is a copy of the actor hook at this moment; a hook stored later does not reach this
// record. Records lie 0x200 apart and 440 bytes are cleared, so neighbouring slots do not overlap.
uint32_t stage_rig::add_actor(const stage_cast &k) {
    const uint32_t a = stage_actor_at(k.slot);
    f.fill(a, a + 440, 0);
    f.put16(a + act::RUN, 4);
    f.put16(a + act::STATE, k.state);
    f.put32(a + act::HANDLER, f.get32(game::STAGE_ACTOR_ROUTINE));
    f.put8(a + act::SLOT, k.slot);
    f.put8(a + act::KIND, k.kind);
    f.put8(a + act::PAD, k.player ? 0 : 0xFF);
    f.put16(a + act::STUN, 100);
    f.put16(a + act::STUN_MAX, 100);
    if (k.points) f.put16(a + act::POINTS, k.points);
    f.put32(a + act::X, (uint32_t)k.x);
    if (k.params) f.put32(a + act::PARAMS, k.params);
    if (k.party) f.put8(k0::STORY_PARTY + k.slot, k.player ? 0 : 0x80);
    f.put32(k0::STORY_ACTORS + 4 * k.slot, a);
    // A placeholder that is not 0, so that expect_removal() can see the entry being cleared. The
    // panel's 060C7100 is also the value it expects when the panel entry is to stay, which
    // therefore needs a cast with `panel` set.
    f.put32(k0::STORY_SUBTASKS + 4 * k.slot, 0x060C7000);
    if (k.panel) f.put32(k0::STORY_PANEL_TABLE + 4 * k.slot, 0x060C7100);
    // The list drives actor_frame(), so adding a slot twice would run its record twice in each
    // frame.
    actors_.push_back(k);
    return a;
}

void stage_rig::actor_frame() {
    for (const stage_cast &k : actors_) {
        const uint32_t a = stage_actor_at(k.slot);
        // A removed actor stays in the list but is skipped once its table entry no longer holds
        // its record.
        if (f.get32(k0::STORY_ACTORS + 4 * k.slot) != a) continue;
        f.c.r[4] = a;
        run(f.get32(a + act::HANDLER));
    }
}

void stage_rig::actor_frames(int n, int frozen) {
    for (int k = 0; k < n; ++k) {
        // Frames count from 0, so `frozen` = 7 pauses the eighth frame, and -1 matches none.
        f.put8(k0::STORY_PAUSE, k == frozen ? 1 : 0);
        actor_frame();
    }
    f.put8(k0::STORY_PAUSE, 0);
}

// Meant for right after one actor_frame() from state 0: the draw count covers the whole log, so a
// running frame logged earlier would fail it.
void stage_rig::expect_set_up() const {
    for (const stage_cast &k : actors_) {
        const uint32_t a = stage_actor_at(k.slot);
        EXPECT_EQ(f.get16(a + act::STATE), 1u) << "slot " << k.slot << " after its set-up";
        EXPECT_EQ(f.get16(a + act::FRAME_TIMER), 0xFFFFu) << "slot " << k.slot << ": the frame timer reset";
    }
    EXPECT_EQ(count(k0::F_0600F0A8), 0u) << "the set-up frame draws nothing";
}

void stage_rig::run_frames_with_a_frozen_one() {
    log.clear();
    // Index 7 of 16 frames is paused, which leaves 15 running; the extra frame makes 16 running
    // and 17 in all. Those two numbers are the factors in the counts below.
    actor_frames(16, 7);
    actor_frame();
    size_t players = 0;
    for (const stage_cast &k : actors_) {
        players += k.player;
        const uint32_t a = stage_actor_at(k.slot);
        // X holds pixels in its upper 16 bits and must still be the cast's value when this starts.
        // With `dx` 2 the move is 15 * 2 = 30 pixels, 0x001E0000, so a start of 0x01000000 ends at
        // 0x011E0000.
        EXPECT_EQ(gt_hex(f.get32(a + act::X)), gt_hex((uint32_t)k.x + 15u * ((uint32_t)dx_ << 16)))
            << "slot " << k.slot << ": 15 sub-steps in 16 running frames";
    }
    EXPECT_EQ(count(k0::F_0600F0A8), 17 * actors_.size())
        << "every actor drawn every frame, the frozen one too";
    EXPECT_EQ(count(game::F_0606D782), 16 * actors_.size()) << "no boxes in the frozen frame";
    EXPECT_EQ(count(game::F_0606CEA6), 16 * players) << "a player's pad, not in the frozen frame";
}

void stage_rig::expect_removal(uint32_t slot, std::initializer_list<uint32_t> stays, bool clears_panel) {
    const uint32_t a = stage_actor_at(slot);
    // The state is set from outside and two frames follow: the first only moves it from 2 to 3 and
    // keeps the table entry, the second clears the entries and frees the record.
    f.put16(a + act::STATE, 2);
    log.clear();
    actor_frame();
    EXPECT_EQ(f.get16(a + act::STATE), 3u) << "slot " << slot << ": the quiet frame";
    EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 4 * slot)), gt_hex(a)) << "not removed in the quiet frame";
    actor_frame();
    EXPECT_EQ(f.get32(k0::STORY_ACTORS + 4 * slot), 0u) << "slot " << slot << ": the actor table";
    EXPECT_EQ(f.get32(k0::STORY_SUBTASKS + 4 * slot), 0u) << "slot " << slot << ": the sub-task table";
    if (clears_panel)
        EXPECT_EQ(f.get32(k0::STORY_PANEL_TABLE + 4 * slot), 0u) << "slot " << slot << ": the panel table";
    else
        EXPECT_EQ(gt_hex(f.get32(k0::STORY_PANEL_TABLE + 4 * slot)), "060C7100")
            << "slot " << slot << ": no panel entry cleared";
    for (uint32_t s : stays)
        EXPECT_EQ(gt_hex(f.get32(k0::STORY_ACTORS + 4 * s)), gt_hex(stage_actor_at(s)))
            << "slot " << s << " stays";
    // Read from `log`, which was cleared above and spans both frames; the fixture's list would
    // hold only the last actor's run.
    const std::vector<call_rec> freed = logged(k0::F_060093FA);
    ASSERT_EQ(freed.size(), 1u) << "the record freed once";
    EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(a));
}

size_t stage_rig::count(uint32_t addr) const {
    return (size_t)std::count_if(log.begin(), log.end(),
                                 [addr](const call_rec &r) { return r.addr == addr; });
}

std::vector<call_rec> stage_rig::logged(uint32_t addr) const {
    std::vector<call_rec> v;
    for (const call_rec &r : log)
        if (r.addr == addr) v.push_back(r);
    return v;
}

std::vector<call_rec> stage_rig::called(uint32_t addr) const {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

void stage_rig::run(uint32_t addr) {
    f.run(addr);
    // Appended before the resume check, so `log` has the run's calls even when it fails. The log
    // grows until a test or a check clears it, and system frames add to it as well.
    log.insert(log.end(), f.calls.begin(), f.calls.end());
    for (uint32_t pc : f.resumes)
        if (std::find(allowed_resumes.begin(), allowed_resumes.end(), pc) == allowed_resumes.end())
            ADD_FAILURE() << "[stage rig] " << gt_hex(addr) << " resumed at " << gt_hex(pc)
                          << ": the rest of the routine would run in the interpreter";
}
